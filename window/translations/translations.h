// The window's language: the program's own translation and Qt's, for the user's language.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace sealwright {

// The languages the user asks for messages in, most wanted first, as the C library's message
// catalogues read them: LANGUAGE (a colon-separated list), then the messages locale, which is
// LC_ALL, else LC_MESSAGES, else LANG ("de_DE.UTF-8", "pt_BR"). As gettext does, LANGUAGE
// counts only when the messages locale is not C or POSIX; a C or POSIX locale, or none at all,
// gives an empty list, which means the program's own English.
[[nodiscard]] QStringList message_languages(const QString& lc_all, const QString& lc_messages,
                                            const QString& lang, const QString& language);

// message_languages of this process's environment.
[[nodiscard]] QStringList message_languages_of_this_process();

// The translations in use while it lives: the program's own and Qt's for the same language (so
// that standard buttons such as OK and Cancel speak the same language as the window), and the
// layout direction of that language. Ending it removes both translators and restores the
// direction. Make the windows after it, since they take their texts when they are built.
class Translations {
public:
    Translations() = default;
    Translations(std::unique_ptr<QTranslator> own, std::unique_ptr<QTranslator> qt,
                 const QString& language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;
    Translations(Translations&&) = delete;
    Translations& operator=(Translations&&) = delete;

    // The program translation's language ("de", "pt_BR"), or empty for English.
    [[nodiscard]] const QString& language() const noexcept { return language_; }

private:
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
    QString language_;
    Qt::LayoutDirection previous_direction_ = Qt::LeftToRight;
};

// The file name of the program's translation into language: "sealwright_de.qm".
[[nodiscard]] QString translation_file(const QString& language);

// Installs the translation for the first of languages (see message_languages) that the program
// has: it looks for sealwright_<language>.qm in dirs (the program's own folders, see
// program_resource_dirs; never the working directory, whose files anyone may have put there) the
// way the images are looked for (see find_resource), trying each language with its territory
// ("pt_BR") and then without ("pt"). Only that one file is read (see load_translation_file): one
// that can't be read, is too large or is damaged is passed over as a missing one is. Qt's own
// translation (qtbase_<language>.qm) comes from Qt's translations folder when it is installed.
// English, or no language the program has, leaves everything in English. Needs the application
// object.
[[nodiscard]] std::unique_ptr<Translations> load_translations(const QStringList& languages,
                                                              const QStringList& dirs);

} // namespace sealwright
