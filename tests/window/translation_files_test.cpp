// The translation files as the program reads them: only the one file found for a language,
// never a file it names, and a damaged or oversized one passed over; and whatever a translation
// holds, the window shows it as text.
#include "tests/window/window_fixture.h"
#include "window/translations/translation_file.h"
#include "window/translations/translations.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QtEndian>

class TranslationFilesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void named_files_are_never_loaded_data();
    void named_files_are_never_loaded();
    void damaged_file_is_passed_over_data();
    void damaged_file_is_passed_over();
    void markup_in_a_translation_shows_as_text_data();
    void markup_in_a_translation_shows_as_text();
};

namespace {

QString built_translation(const char* language) {
    return QFileInfo(QStringLiteral(SEALWRIGHT_EXECUTABLE))
        .dir()
        .filePath(QStringLiteral("res/sealwright_%1.qm").arg(QLatin1String(language)));
}

constexpr unsigned char contexts_tag = 0x2f;
constexpr unsigned char hashes_tag = 0x42;
constexpr unsigned char messages_tag = 0x69;
constexpr unsigned char dependencies_tag = 0x96;

QByteArray block(unsigned char tag, const QByteArray& contents) {
    QByteArray header(5, '\0');
    header[0] = char(tag);
    qToBigEndian<quint32>(quint32(contents.size()), header.data() + 1);
    return header + contents;
}

// A block that names other translation files to load along with the one that holds it, as a
// list of strings in Qt's data stream format (a 32-bit byte count, then UTF-16).
QByteArray dependencies(const QStringList& files) {
    QByteArray list;
    for (const QString& file : files) {
        QByteArray length(4, '\0');
        qToBigEndian<quint32>(quint32(file.size() * 2), length.data());
        list += length;
        for (const QChar c : file) {
            list += char(c.unicode() >> 8);
            list += char(c.unicode() & 0xff);
        }
    }
    return block(dependencies_tag, list);
}

// Where the block with tag starts in a .qm file (at its tag byte), or -1.
qsizetype find_block(const QByteArray& qm, unsigned char tag) {
    qsizetype at = 16;
    while (qm.size() - at > 5) {
        const auto length = qFromBigEndian<quint32>(qm.constData() + at + 1);
        if (static_cast<unsigned char>(qm[at]) == tag) {
            return at;
        }
        at += 5 + qsizetype(length);
    }
    return -1;
}

void set32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToBigEndian<quint32>(value, bytes.data() + at);
}

// Loads the translations for LANGUAGE=language from dir alone, for as long as it lives.
class LoadedTranslations {
public:
    LoadedTranslations(const QString& language, const QString& dir)
        : translations_(sealwright::load_translations(language.split(u':'), {dir})) {}

    [[nodiscard]] const QString& language() const { return translations_->language(); }

private:
    std::unique_ptr<sealwright::Translations> translations_;
};

// The File menu's title, without its mnemonic mark.
QString file_menu_of(const sealwright::MainWindow& window) {
    const auto* menu = window.findChild<QMenu*>(QStringLiteral("new_item"));
    return menu != nullptr ? QString(menu->title()).remove(u'&') : QString();
}

// A translation that gives every text as markup.
class MarkupTranslator final : public QTranslator {
public:
    explicit MarkupTranslator(QString markup) : markup_(std::move(markup)) {}
    [[nodiscard]] bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* source_text,
                      const char* /*disambiguation*/, int /*n*/) const override {
        return markup_.arg(QString::fromUtf8(source_text));
    }

private:
    QString markup_;
};

} // namespace

void TranslationFilesTest::named_files_are_never_loaded_data() {
    // The file found for German, with a list of files to load along with it ("@self" is its own
    // path); the language loaded then and the File menu's title.
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("file_menu");
    const QByteArray german = read_file(built_translation("de"));
    // A file without a single text, which only names others: there is nothing to load.
    const QByteArray empty = german.left(16);
    QTest::newRow("names itself") << german
                                  << QStringList{QStringLiteral("@self"),
                                                 QStringLiteral("sealwright_de")}
                                  << "de"
                                  << "Datei";
    QTest::newRow("names itself, and nothing else in it")
        << empty << QStringList{QStringLiteral("@self")} << ""
        << "File";
    QTest::newRow("names another file by its path")
        << empty << QStringList{built_translation("fr")} << ""
        << "File";
    QTest::newRow("names a file beside it")
        << empty << QStringList{QStringLiteral("sealwright_fr")} << ""
        << "File";
}

void TranslationFilesTest::named_files_are_never_loaded() {
    // Loading a file that named itself recursed until the stack overflowed; loading one that
    // named another file loaded that one too.
    QFETCH(QByteArray, base);
    QFETCH(QStringList, named);
    QFETCH(QString, loaded);
    QFETCH(QString, file_menu);
    const QString dir = work_path(QStringLiteral("res"));
    QVERIFY(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/sealwright_de.qm");
    named.replaceInStrings(QStringLiteral("@self"), path);
    write_file(dir + QStringLiteral("/sealwright_fr.qm"), read_file(built_translation("fr")));
    write_file(path, base + dependencies(named));
    QVERIFY(QDir::setCurrent(dir)); // where a file named without a folder would be looked for

    const LoadedTranslations translations(QStringLiteral("de"), dir);
    QCOMPARE(translations.language(), loaded);
    const sealwright::MainWindow window(test_resources(), std::make_unique<FakeDialogs>());
    QCOMPARE(file_menu_of(window), file_menu);
}

void TranslationFilesTest::damaged_file_is_passed_over_data() {
    // The German file, changed; the languages asked for, and the one then loaded.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("languages");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("file_menu");
    const QByteArray german = read_file(built_translation("de"));
    QVERIFY(find_block(german, hashes_tag) > 0 && find_block(german, messages_tag) > 0);
    const auto row = [](const char* name, const QByteArray& file) {
        QTest::newRow(name) << file << "de"
                            << ""
                            << "File";
    };

    row("not a translation", QByteArray("sealwright"));
    row("cut short", german.left(german.size() / 2));
    row("larger than 1 MiB",
        german + QByteArray(sealwright::max_translation_file_size + 1 - german.size(), '\0'));
    QByteArray far_hash = german;
    // The last entry of the hashes block leads far past the messages.
    const qsizetype hashes = find_block(german, hashes_tag);
    const auto hashes_size = qFromBigEndian<quint32>(german.constData() + hashes + 1);
    set32(far_hash, hashes + 5 + qsizetype(hashes_size) - 4, 0x7ffffff0);
    row("a message past the messages", far_hash);
    // The first message's first field (its translation) claims 2 GB.
    QByteArray long_field = german;
    const qsizetype messages = find_block(german, messages_tag);
    QCOMPARE(int(german[messages + 5]), 3);
    set32(long_field, messages + 6, 0x7ffffffe);
    row("a translation past its block", long_field);
    // The messages, cut off after their first byte: no message ends.
    QByteArray unended = german.left(messages) + block(messages_tag, german.mid(messages + 5, 1)) +
                         german.mid(find_block(german, 0x88));
    row("messages without an end", unended);
    // Context tables, which the look-up reads before any message.
    row("a context table of no entries", german + block(contexts_tag, QByteArray(2, '\0')));
    row("a context list past its block",
        german + block(contexts_tag, QByteArray::fromHex("0001"
                                                         "0001"
                                                         "0005616263")));
    // One look-up would read a message as often as entries lead to it: a hash table whose every
    // entry leads to the same long message, or into the middle of another's.
    const QByteArray magic = german.left(16);
    QByteArray same_message_hashes;
    for (int i = 0; i < 65536; ++i) {
        same_message_hashes += QByteArray::fromHex("00000000"
                                                   "00000000");
    }
    QByteArray long_message;
    for (int i = 0; i < 104000; ++i) {
        long_message += QByteArray::fromHex("05"
                                            "00000000"); // an obsolete field
    }
    long_message += '\1';
    row("65,536 hash entries leading to one message of 104,000 fields",
        magic + block(hashes_tag, same_message_hashes) + block(messages_tag, long_message));
    row("a second hash entry leading into the middle of the first one's message",
        magic +
            block(hashes_tag, QByteArray::fromHex("00000001"
                                                  "00000000"
                                                  "00000002"
                                                  "00000005")) +
            block(messages_tag, long_message.right(5 * 3 + 1)));
    // 1,000 context entries leading to one list of 1,000 names.
    QByteArray contexts(2, '\0');
    qToBigEndian<quint16>(1000, contexts.data());
    for (int i = 0; i < 1000; ++i) {
        contexts += QByteArray::fromHex("0001");
    }
    for (int i = 0; i < 1000; ++i) {
        contexts += QByteArray::fromHex("0161");
    }
    contexts += '\0';
    row("1,000 context entries leading to one list", german + block(contexts_tag, contexts));
    QTest::newRow("damaged German, then French") << german.left(german.size() / 2) << "de:fr"
                                                 << "fr"
                                                 << "Fichier";
}

void TranslationFilesTest::damaged_file_is_passed_over() {
    QFETCH(QByteArray, file);
    QFETCH(QString, languages);
    QFETCH(QString, loaded);
    QFETCH(QString, file_menu);
    const QString dir = work_path(QStringLiteral("res"));
    QVERIFY(QDir().mkpath(dir));
    write_file(dir + QStringLiteral("/sealwright_de.qm"), file);
    write_file(dir + QStringLiteral("/sealwright_fr.qm"), read_file(built_translation("fr")));

    const LoadedTranslations translations(languages, dir);
    QCOMPARE(translations.language(), loaded);
    const sealwright::MainWindow window(test_resources(), std::make_unique<FakeDialogs>());
    QCOMPARE(file_menu_of(window), file_menu);
}

void TranslationFilesTest::markup_in_a_translation_shows_as_text_data() {
    QTest::addColumn<QString>("markup");
    QTest::newRow("bold") << "<b>%1</b>";
    // An image that can't be read: it would only leave a gap, where one that can (or a FIFO)
    // would be read, or hang the start.
    QTest::newRow("image") << "<img src=\"/sealwright-none/x.png\">%1";
    QTest::newRow("link") << "<a href=\"https://example.org/\">%1</a>";
}

void TranslationFilesTest::markup_in_a_translation_shows_as_text() {
    QFETCH(QString, markup);
    MarkupTranslator translator(markup);
    QCoreApplication::installTranslator(&translator);
    const sealwright::MainWindow window(test_resources(), std::make_unique<FakeDialogs>());
    QCoreApplication::removeTranslator(&translator);

    int text_labels = 0;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue; // an image
        }
        ++text_labels;
        QVERIFY2(label->text().startsWith(markup.section(QStringLiteral("%1"), 0, 0)),
                 qPrintable(label->text()));
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }
    QCOMPARE(text_labels, 5); // two instructions, two "Result:" and the name and version
}

SEALWRIGHT_TEST_CLASS(TranslationFilesTest)

#include "translation_files_test.moc"
