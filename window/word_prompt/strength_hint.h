// The strength hint under the word prompt's field, in the language loaded: how strong the word is
// (strength/word_strength.h) and how long one graphics card takes to guess it.
#pragma once

#include <QString>
#include <QStringList>

namespace sealwright {

// The hint shown under the word prompt's field: the rating in words and the time to guess, on
// two lines; empty for an empty word. It never holds any part of the word.
[[nodiscard]] QString strength_hint(const QString& word);

// Every hint that strength_hint can give, in the language loaded, so that room can be kept for
// the longest.
[[nodiscard]] QStringList every_strength_hint();

} // namespace sealwright
