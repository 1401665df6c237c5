// The one fold of words looked up in the common words: what each script of the window's
// languages writes two ways comes out one way, the fold of a fold changes nothing, and the
// strength_fold tool that the list maker runs folds each line exactly as the program does.
#include "tests/qt/test_classes.h"
#include "tests/strength/strength_words.h"

#include "strength/lookup_fold.h"

#include <QProcess>
#include <QTest>

class LookupFoldTest : public QObject {
    Q_OBJECT

private slots:
    void folds_what_is_written_two_ways_data();
    void folds_what_is_written_two_ways();
    void folding_again_changes_nothing_data();
    void folding_again_changes_nothing();
    void tool_folds_each_line_as_the_program();
};

void LookupFoldTest::folds_what_is_written_two_ways_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    // Case, and the letters that Latin-script languages write with and without accents.
    QTest::newRow("capitals") << QStringLiteral("PassWORD") << QStringLiteral("password");
    QTest::newRow("de ß and ẞ") << QStringLiteral("Straße STRAẞE")
                                << QStringLiteral("strasse strasse");
    QTest::newRow("de umlauts") << QStringLiteral("Grüße Ärger") << QStringLiteral("grusse arger");
    QTest::newRow("fr accents, œ")
        << QStringLiteral("Cœur éléphant ça") << QStringLiteral("coeur elephant ca");
    QTest::newRow("es ñ, accents")
        << QStringLiteral("Contraseña CORAZÓN") << QStringLiteral("contrasena corazon");
    QTest::newRow("pl ogonek, ł") << QStringLiteral("Żółć ŁÓDŹ ąę")
                                  << QStringLiteral("zolc lodz ae");
    QTest::newRow("pt_BR tilde, cedilla")
        << QStringLiteral("Coração ão") << QStringLiteral("coracao ao");
    QTest::newRow("it grave") << QStringLiteral("Perché più") << QStringLiteral("perche piu");
    QTest::newRow("æ ø") << QStringLiteral("Æble Øl") << QStringLiteral("aeble ol");
    // The same accents typed as marks of their own.
    QTest::newRow("combining marks")
        << QString::fromUtf8("Cafe\xcc\x81 n\xcc\x83") << QStringLiteral("cafe n");
    // Greek and Cyrillic.
    QTest::newRow("el final sigma, tonos")
        << QStringLiteral("ΣΟΦΌΣ σοφός") << QStringLiteral("σοφοσ σοφοσ");
    QTest::newRow("ru ё, й") << QStringLiteral("Ёлка ЁЖИК Йогурт")
                             << QStringLiteral("елка ежик иогурт");
    QTest::newRow("ru capitals") << QStringLiteral("ПАРОЛЬ") << QStringLiteral("пароль");
    // Japanese: katakana, half-width katakana and their voicing marks, as hiragana.
    QTest::newRow("ja katakana") << QStringLiteral("パスワード") << QStringLiteral("ぱすわーど");
    QTest::newRow("ja half-width") << QStringLiteral("ﾊﾟｽﾜｰﾄﾞ") << QStringLiteral("ぱすわーど");
    QTest::newRow("ja voicing mark of its own")
        << QString::fromUtf8("\xe3\x81\x8b\xe3\x82\x99") << QStringLiteral("が");
    QTest::newRow("ja hiragana stays")
        << QStringLiteral("ありがとう") << QStringLiteral("ありがとう");
    // Chinese and Japanese input methods type full-width Latin letters and digits.
    QTest::newRow("full-width") << QStringLiteral("ＰＡＳＳｗｏｒｄ１２３")
                                << QStringLiteral("password123");
    QTest::newRow("zh_CN ideographs stay") << QStringLiteral("我爱你") << QStringLiteral("我爱你");
    QTest::newRow("ideographic space") << QStringLiteral("我\u3000你") << QStringLiteral("我 你");
    // Arabic: short vowels, shadda, sukun, tatweel, the hamza and madda of alef, waw and yaa,
    // alef wasla, taa marbuta, alef maqsura, the Persian letters, presentation forms, digits.
    QTest::newRow("ar short vowels") << QStringLiteral("مَرْحَبًا") << QStringLiteral("مرحبا");
    QTest::newRow("ar shadda") << QStringLiteral("السِّرّ") << QStringLiteral("السر");
    QTest::newRow("ar tatweel") << QStringLiteral("الـــحمد") << QStringLiteral("الحمد");
    QTest::newRow("ar alef forms")
        << QStringLiteral("أحمد إسلام آمن ٱلله") << QStringLiteral("احمد اسلام امن الله");
    QTest::newRow("ar hamza on waw and yaa")
        << QStringLiteral("مسؤول شاطئ") << QStringLiteral("مسوول شاطي");
    QTest::newRow("ar taa marbuta, alef maqsura")
        << QStringLiteral("مدرسة على") << QStringLiteral("مدرسه علي");
    QTest::newRow("ar Persian kaf and yaa") << QStringLiteral("کتاب ی") << QStringLiteral("كتاب ي");
    QTest::newRow("ar presentation forms") << QStringLiteral("ﻻ ﺳﻼﻡ") << QStringLiteral("لا سلام");
    QTest::newRow("ar digits") << QStringLiteral("٢٠٢٤ ۱۳۹۹") << QStringLiteral("2024 1399");
    // Characters that don't show: joiners, direction marks, variation selectors, soft hyphen.
    QTest::newRow("invisible") << QStringLiteral("pa\u200Bss\u00ADw\u200Dord\u200F\uFE0F")
                               << QStringLiteral("password");
    QTest::newRow("no-break space") << QStringLiteral("a\u00A0b") << QStringLiteral("a b");
    // What is one character stays one: symbols, emoji, a dead key's accent alone, a lone
    // surrogate.
    QTest::newRow("symbols, emoji") << QStringLiteral("p@$$ 😀 ´¨") << QStringLiteral("p@$$ 😀 ´¨");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QString(QChar(0xD800));
    QTest::newRow("empty") << QString() << QString();
}

void LookupFoldTest::folds_what_is_written_two_ways() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(sealwright::fold_for_lookup(text), folded);
}

void LookupFoldTest::folding_again_changes_nothing_data() {
    folds_what_is_written_two_ways_data();
}

void LookupFoldTest::folding_again_changes_nothing() {
    QFETCH(QString, text);
    const QString once = sealwright::fold_for_lookup(text);
    QCOMPARE(sealwright::fold_for_lookup(once), once);
}

void LookupFoldTest::tool_folds_each_line_as_the_program() {
    const QStringList lines{QStringLiteral("Straße"),    QStringLiteral("ﾊﾟｽﾜｰﾄﾞ"),
                            QStringLiteral("مَرْحَبًا"),     QStringLiteral(""),
                            QStringLiteral("ЁЛКА 2024"), QStringLiteral("ＡＢＣ 😀")};
    QByteArray input;
    for (const QString& line : lines) {
        input += line.toUtf8() + '\n';
    }
    // A line that isn't UTF-8 comes out empty, and the lines after it still come out.
    input += QByteArray("\xff\xfe broken\n") + QByteArray("Łódź\n");
    QProcess tool;
    tool.start(QStringLiteral(SEALWRIGHT_STRENGTH_FOLD), {});
    QVERIFY(tool.waitForStarted());
    tool.write(input);
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished(30'000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);
    QStringList expected;
    for (const QString& line : lines) {
        expected << sealwright::fold_for_lookup(line);
    }
    expected << QString() << QStringLiteral("lodz");
    const QString output = QString::fromUtf8(tool.readAllStandardOutput());
    QVERIFY(output.endsWith(QLatin1Char('\n')));
    QCOMPARE(output.chopped(1).split(QLatin1Char('\n')), expected);
}

SEALWRIGHT_TEST_CLASS(LookupFoldTest)

#include "lookup_fold_test.moc"
