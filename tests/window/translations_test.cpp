// The window in the user's language: which languages the environment asks for, the ten
// translations with Qt's own standard buttons, mirroring for Arabic, and English unchanged.
#include "tests/window/window_fixture.h"
#include "window/translations/translations.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <optional>

class TranslationsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void message_languages_data();
    void message_languages();
    void every_language_data();
    void every_language();
    void arabic_mirrors_the_window();
    void english_unchanged_data();
    void english_unchanged();
};

namespace {

const char* const locale_variables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

// The folder where the build puts the images and the translations, beside the program.
QStringList built_resource_dirs() {
    return {QFileInfo(QStringLiteral(SEALWRIGHT_EXECUTABLE)).dir().filePath(QStringLiteral("res"))};
}

// Qt's standard Cancel button, as the key prompt shows it.
QString standard_cancel_text() {
    QInputDialog prompt;
    prompt.show(); // which lays the prompt out with its buttons
    auto* buttons = prompt.findChild<QDialogButtonBox*>();
    return buttons != nullptr && buttons->button(QDialogButtonBox::Cancel) != nullptr
               ? buttons->button(QDialogButtonBox::Cancel)->text()
               : QString();
}

// The window as the program starts it under LANG and LANGUAGE (the other locale variables
// unset): the translations that the environment asks for are loaded, then the window is built
// with fake dialogs. The environment is restored, and the translations removed, at the end.
class TranslatedWindow {
public:
    TranslatedWindow(const QByteArray& lang, const QByteArray& language) {
        for (const char* name : locale_variables) {
            saved_[name] =
                qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
            qunsetenv(name);
        }
        qputenv("LANG", lang);
        if (!language.isEmpty()) {
            qputenv("LANGUAGE", language);
        }
        translations_ = sealwright::load_translations(
            sealwright::message_languages_of_this_process(), built_resource_dirs());
        auto dialogs = std::make_unique<FakeDialogs>();
        dialogs_ = dialogs.get();
        window_ = std::make_unique<sealwright::MainWindow>(test_resources(), std::move(dialogs));
    }
    ~TranslatedWindow() {
        window_.reset();
        translations_.reset();
        for (const auto& [name, value] : saved_) {
            if (value) {
                qputenv(name.constData(), *value);
            } else {
                qunsetenv(name.constData());
            }
        }
    }
    TranslatedWindow(const TranslatedWindow&) = delete;
    TranslatedWindow& operator=(const TranslatedWindow&) = delete;

    [[nodiscard]] const QString& language() const { return translations_->language(); }
    [[nodiscard]] sealwright::MainWindow& window() const { return *window_; }
    [[nodiscard]] FakeDialogs& dialogs() const { return *dialogs_; }

private:
    std::map<QByteArray, std::optional<QByteArray>> saved_;
    std::unique_ptr<sealwright::Translations> translations_;
    std::unique_ptr<sealwright::MainWindow> window_;
    FakeDialogs* dialogs_ = nullptr;
};

// Every text of the window: menu, tabs, labels, buttons, accessible names.
QStringList window_texts(const sealwright::MainWindow& window) {
    QStringList texts{window.windowTitle()};
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        texts.append(menu->title());
        for (const QAction* action : menu->actions()) {
            texts.append(action->text());
        }
    }
    if (const auto* notebook = window.findChild<QTabWidget*>(QStringLiteral("tab_control"))) {
        for (int i = 0; i < notebook->count(); ++i) {
            texts.append(notebook->tabText(i));
        }
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        texts.append(label->text());
        texts.append(label->accessibleName());
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        texts.append(button->text());
    }
    for (const fields::LineField* field : window.findChildren<fields::LineField*>()) {
        texts.append(field->accessibleName());
    }
    return texts;
}

} // namespace

void TranslationsTest::message_languages_data() {
    QTest::addColumn<QString>("lc_all");
    QTest::addColumn<QString>("lc_messages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("LANG alone") << ""
                                << ""
                                << "de_DE.UTF-8"
                                << "" << QStringList{"de_DE"};
    QTest::newRow("LANGUAGE first") << ""
                                    << ""
                                    << "de_DE.UTF-8"
                                    << "fr:ja" << QStringList{"fr", "ja", "de_DE"};
    QTest::newRow("LC_ALL over LANG") << "pl_PL.UTF-8"
                                      << ""
                                      << "de_DE.UTF-8"
                                      << "" << QStringList{"pl_PL"};
    QTest::newRow("LC_MESSAGES over LANG") << ""
                                           << "ru_RU.UTF-8"
                                           << "de_DE"
                                           << "" << QStringList{"ru_RU"};
    QTest::newRow("modifier") << ""
                              << ""
                              << "de_DE.UTF-8@euro"
                              << "" << QStringList{"de_DE"};
    QTest::newRow("C") << ""
                       << ""
                       << "C"
                       << "" << QStringList{};
    QTest::newRow("C.UTF-8 ignores LANGUAGE") << ""
                                              << ""
                                              << "C.UTF-8"
                                              << "de" << QStringList{};
    QTest::newRow("POSIX") << ""
                           << ""
                           << "POSIX"
                           << "" << QStringList{};
    QTest::newRow("LC_ALL=C over LANG") << "C"
                                        << ""
                                        << "ar_EG.UTF-8"
                                        << "ar" << QStringList{};
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << "de" << QStringList{};
}

void TranslationsTest::message_languages() {
    QFETCH(QString, lc_all);
    QFETCH(QString, lc_messages);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QStringList, languages);
    QCOMPARE(sealwright::message_languages(lc_all, lc_messages, lang, language), languages);
}

void TranslationsTest::every_language_data() {
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("file_menu");
    QTest::addColumn<QString>("aborted_title");
    QTest::addColumn<QStringList>("cancel"); // as Qt's own translation words it
    QTest::addColumn<Qt::LayoutDirection>("direction");
    const auto row = [](const char* name, const char* lang, const char* language,
                        const char* loaded, const char* file_menu, const char* aborted,
                        QStringList cancel, Qt::LayoutDirection direction) {
        QTest::newRow(name) << QByteArray(lang) << QByteArray(language) << QString::fromUtf8(loaded)
                            << QString::fromUtf8(file_menu) << QString::fromUtf8(aborted) << cancel
                            << direction;
    };
    const auto ltr = Qt::LeftToRight;
    row("German", "de_DE.UTF-8", "de", "de", "&Datei", "Abgebrochen!", {"Abbrechen"}, ltr);
    row("French", "fr_FR.UTF-8", "fr", "fr", "&Fichier", "Annulé\u00a0!", {"Annuler"}, ltr);
    row("Spanish", "es_ES.UTF-8", "es", "es", "&Archivo", "¡Cancelado!", {"Cancelar"}, ltr);
    row("Brazilian Portuguese", "pt_BR.UTF-8", "pt_BR", "pt_BR", "&Arquivo", "Cancelado!",
        {"Cancelar"}, ltr);
    row("Italian", "it_IT.UTF-8", "it", "it", "&File", "Annullato!", {"Annulla"}, ltr);
    row("Polish", "pl_PL.UTF-8", "pl", "pl", "&Plik", "Przerwano!", {"Anuluj"}, ltr);
    row("Russian", "ru_RU.UTF-8", "ru", "ru", "&Файл", "Отменено!", {"Отмена"}, ltr);
    row("Simplified Chinese", "zh_CN.UTF-8", "zh_CN", "zh_CN", "文件(&F)", "已中止！", {"取消"},
        ltr);
    row("Japanese", "ja_JP.UTF-8", "ja", "ja", "ファイル(&F)", "中止しました", {"キャンセル"}, ltr);
    row("Arabic", "ar_EG.UTF-8", "ar", "ar", "&ملف", "أُلغي!", {"ألغِ", "إلغاء"}, Qt::RightToLeft);
}

void TranslationsTest::every_language() {
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, language);
    QFETCH(QString, loaded);
    QFETCH(QString, file_menu);
    QFETCH(QString, aborted_title);
    QFETCH(QStringList, cancel);
    QFETCH(Qt::LayoutDirection, direction);
    const QStringList english = window_texts(*window_); // built before any translation
    const TranslatedWindow translated_window(lang, language);
    auto* window = &translated_window.window();
    FakeDialogs& dialogs = translated_window.dialogs();
    QCOMPARE(translated_window.language(), loaded);

    // A window text, a dialog text and a standard button.
    QCOMPARE(window->findChild<QMenu*>(QStringLiteral("new_item"))->title(), file_menu);
    dialogs.answers.push_back({true, {}});
    window->findChild<QAction*>(QStringLiteral("keygen"))->trigger();
    QCOMPARE(dialogs.shown.size(), std::size_t(1));
    QCOMPARE(dialogs.shown.front().title, aborted_title);
    QVERIFY2(cancel.contains(standard_cancel_text()), qPrintable(standard_cancel_text()));
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    QCOMPARE(window->layoutDirection(), direction);

    // Every menu text has one mnemonic, and no two items of the File menu share one.
    auto* file_menu_item = window->findChild<QMenu*>(QStringLiteral("new_item"));
    QCOMPARE(QKeySequence::mnemonic(file_menu_item->title()).count(), 1);
    QSet<QKeySequence> mnemonics;
    int items = 0;
    for (const QAction* action : file_menu_item->actions()) {
        if (!action->isSeparator()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            QVERIFY2(mnemonic.count() == 1, qPrintable(action->text()));
            mnemonics.insert(mnemonic);
            ++items;
        }
    }
    QCOMPARE(mnemonics.size(), items);
    // The result fields are labelled by their labels, in every language, and their names don't
    // say the label's words again.
    for (const auto& [label_name, output] : {std::pair("decrypt_lbl", "decrypt_output_txt"),
                                             std::pair("encrypt_lbl", "encrypt_output_txt")}) {
        const auto* result = window->findChild<fields::LineField*>(QLatin1String(output));
        const auto* label = window->findChild<QLabel*>(QLatin1String(label_name));
        QVERIFY(result != nullptr && label != nullptr);
        QCOMPARE(label->buddy(), result);
        QVERIFY(!result->accessibleName().isEmpty());
        QVERIFY2(!result->accessibleName().startsWith(label->text().trimmed()),
                 qPrintable(result->accessibleName()));
    }

    // Every other text is translated too: at most one word (Italian's "File") stays as in
    // English, besides the title and the name-and-version label, which are names.
    const QStringList translated = window_texts(*window);
    QCOMPARE(translated.size(), english.size());
    QStringList unchanged;
    for (qsizetype i = 0; i < english.size(); ++i) {
        if (!english[i].isEmpty() && translated[i] == english[i] &&
            !english[i].contains(QStringLiteral("Sealwright"))) {
            unchanged.append(english[i]);
        }
    }
    QVERIFY2(unchanged.size() <= 1, qPrintable(unchanged.join(QStringLiteral(" | "))));
}

void TranslationsTest::arabic_mirrors_the_window() {
    const TranslatedWindow translated_window("ar_EG.UTF-8", "ar");
    auto* window = &translated_window.window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto x_of = [&](const char* name) {
        const auto* widget = window->findChild<QWidget*>(QLatin1String(name));
        return widget != nullptr ? widget->mapTo(window, QPoint(0, 0)).x() : -1;
    };
    // The bottom strip: the Exit button on the left, the logo on the right.
    QVERIFY(x_of("btnExit") < x_of("lbl"));
    QVERIFY(x_of("lbl") < x_of("icon_lbl"));
    QVERIFY(x_of("icon_lbl") < x_of("logo_lbl"));
    // Each page: the action button left of its field.
    QVERIFY(x_of("decrypt_input_btn") < x_of("decrypt_input_txt"));
    // The tabs run from the right: Decrypt, the first, is right of Encrypt.
    auto* notebook = window->findChild<QTabWidget*>(QStringLiteral("tab_control"));
    QVERIFY(notebook != nullptr);
    QVERIFY(notebook->tabBar()->tabRect(0).x() > notebook->tabBar()->tabRect(1).x());
}

void TranslationsTest::english_unchanged_data() {
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << QByteArray();
    QTest::newRow("C") << QByteArray("C") << QByteArray();
    QTest::newRow("POSIX") << QByteArray("POSIX") << QByteArray();
    QTest::newRow("C.UTF-8, LANGUAGE=de") << QByteArray("C.UTF-8") << QByteArray("de");
    QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << QByteArray();
    QTest::newRow("en_GB before German") << QByteArray("de_DE.UTF-8") << QByteArray("en_GB:de");
    QTest::newRow("a language without translation")
        << QByteArray("nl_NL.UTF-8") << QByteArray("nl");
}

void TranslationsTest::english_unchanged() {
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, language);
    const QStringList design = window_texts(*window_); // built before any translation
    const TranslatedWindow translated_window(lang, language);
    auto* window = &translated_window.window();
    FakeDialogs& dialogs = translated_window.dialogs();
    QCOMPARE(translated_window.language(), QString());
    QCOMPARE(window_texts(*window), design);
    QCOMPARE(window->findChild<QMenu*>(QStringLiteral("new_item"))->title(),
             QStringLiteral("&File"));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("tablbl1"))->text(),
             QStringLiteral("Enter the encrypted string that you have\n in the text field below, "
                            "and press \"DeCrypt\""));
    dialogs.answers.push_back({true, {}});
    window->findChild<QAction*>(QStringLiteral("keygen"))->trigger();
    QCOMPARE(dialogs.shown.size(), std::size_t(1));
    QCOMPARE(dialogs.shown.front().title, QStringLiteral("Aborted!"));
    QCOMPARE(dialogs.shown.front().text, QStringLiteral("User aborted the keygen."));
    QCOMPARE(standard_cancel_text(), QStringLiteral("Cancel"));
    QCOMPARE(window->layoutDirection(), Qt::LeftToRight);
}

SEALWRIGHT_TEST_CLASS(TranslationsTest)

#include "translations_test.moc"
