// Reading one of the program's translation files (.qm), checked before the toolkit sees it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>

namespace sealwright {

// The largest translation file read: 1 MiB, far above the real ones (about 16 kB each).
inline constexpr qsizetype max_translation_file_size = 1024 * 1024;

// The contents of a .qm file as the toolkit may load them, or nullopt when the file is damaged.
// The toolkit trusts every offset and length in a .qm file when it looks a text up, so each one
// that a look-up can follow is checked here to stay inside its block. What comes back holds only
// the blocks a look-up reads (contexts, hashes, messages, plural rules, language): a list of
// other files to load along with it is dropped, so that loading it never opens another file.
[[nodiscard]] std::optional<QByteArray> checked_translation(const QByteArray& file);

// A translator over checked contents that it keeps for as long as it lives.
class CheckedTranslator final : public QTranslator {
public:
    CheckedTranslator() = default;
    ~CheckedTranslator() override;
    CheckedTranslator(const CheckedTranslator&) = delete;
    CheckedTranslator& operator=(const CheckedTranslator&) = delete;
    CheckedTranslator(CheckedTranslator&&) = delete;
    CheckedTranslator& operator=(CheckedTranslator&&) = delete;

    // Loads contents from checked_translation; false when the toolkit refuses them.
    [[nodiscard]] bool load_checked(QByteArray contents);

private:
    QByteArray contents_;
};

// The translation in the file at path, or nullptr when it can't be read, is larger than
// max_translation_file_size, is damaged, or holds no text.
[[nodiscard]] std::unique_ptr<QTranslator> load_translation_file(const QString& path);

} // namespace sealwright
