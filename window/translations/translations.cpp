#include "window/translations/translations.h"

#include "resources/data_folders.h"
#include "window/translations/translation_file.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <optional>

namespace sealwright {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE".
QString without_codeset(const QString& locale) {
    QString name = locale;
    for (const QChar end : {u'.', u'@'}) {
        const qsizetype at = name.indexOf(end);
        if (at >= 0) {
            name.truncate(at);
        }
    }
    return name;
}

bool is_c_locale(const QString& locale) {
    const QString name = without_codeset(locale);
    return name.isEmpty() || name == u"C" || name == u"POSIX";
}

// The file names to try for one requested language, best first: with its territory, then
// without. Empty for English, the program's own language, which needs no translation.
std::optional<QStringList> candidates_for(const QString& requested) {
    const QLocale locale(without_codeset(requested));
    if (locale.language() == QLocale::C) {
        return QStringList{}; // not a language: try the next one
    }
    if (locale.language() == QLocale::English) {
        return std::nullopt;
    }
    // QLocale fills in the usual territory: "pt" is pt_BR, "zh" zh_CN, "de" de_DE.
    const QString with_territory = locale.name();
    const QString language_only = with_territory.section(u'_', 0, 0);
    QStringList names{with_territory};
    if (language_only != with_territory) {
        names.append(language_only);
    }
    return names;
}

} // namespace

QStringList message_languages(const QString& lc_all, const QString& lc_messages,
                              const QString& lang, const QString& language) {
    const QString locale =
        !lc_all.isEmpty() ? lc_all : (!lc_messages.isEmpty() ? lc_messages : lang);
    if (is_c_locale(locale)) {
        return {};
    }
    QStringList languages = language.split(u':', Qt::SkipEmptyParts);
    languages.append(without_codeset(locale));
    return languages;
}

QStringList message_languages_of_this_process() {
    return message_languages(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                             qEnvironmentVariable("LANG"), qEnvironmentVariable("LANGUAGE"));
}

QString translation_file(const QString& language) {
    return QStringLiteral("sealwright_%1.qm").arg(language);
}

Translations::Translations(std::unique_ptr<QTranslator> own, std::unique_ptr<QTranslator> qt,
                           const QString& language)
    : own_(std::move(own)), qt_(std::move(qt)), language_(language) {
    if (qt_) {
        QCoreApplication::installTranslator(qt_.get());
    }
    if (own_) {
        QCoreApplication::installTranslator(own_.get());
        // Right-to-left languages mirror the whole window.
        previous_direction_ = QGuiApplication::layoutDirection();
        QGuiApplication::setLayoutDirection(QLocale(language_).textDirection());
    }
}

Translations::~Translations() {
    if (own_) {
        QCoreApplication::removeTranslator(own_.get());
        QGuiApplication::setLayoutDirection(previous_direction_);
    }
    if (qt_) {
        QCoreApplication::removeTranslator(qt_.get());
    }
}

std::unique_ptr<Translations> load_translations(const QStringList& languages,
                                                const QStringList& dirs) {
    for (const QString& requested : languages) {
        const auto names = candidates_for(requested);
        if (!names) {
            break; // English is wanted before any translation
        }
        for (const QString& name : *names) {
            const QString path = find_resource(dirs, translation_file(name));
            auto own = path.isEmpty() ? nullptr : load_translation_file(path);
            if (!own) {
                continue; // missing, too large or damaged: as if there were none
            }
            auto qt = std::make_unique<QTranslator>();
            if (!qt->load(QStringLiteral("qtbase_") + name,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                qt.reset(); // the standard buttons stay in English
            }
            return std::make_unique<Translations>(std::move(own), std::move(qt), name);
        }
    }
    return std::make_unique<Translations>();
}

} // namespace sealwright
