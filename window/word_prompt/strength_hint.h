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

// Makes the hint look up common words in the list in the program's own folders
// (program_word_list_dirs_of_this_process in resources/data_folders.h). Call it once at start-up,
// with the application object made; the list itself is opened when a hint first needs it.
void look_for_common_words_in_program_folders();

} // namespace sealwright
