// Texts of megabytes: the field keeps the whole text, its own copy, cut and paste move all of
// it, and it lays out no more than a short stretch around the cursor, which stays in view.
#include "tests/fields/field_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

class LongTextTest : public FieldFixture {
    Q_OBJECT

private slots:
    void copy_cut_and_paste_the_whole_text();
    void only_a_stretch_around_the_cursor_is_laid_out_data();
    void only_a_stretch_around_the_cursor_is_laid_out();
};

void LongTextTest::copy_cut_and_paste_the_whole_text() {
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    const QString text = mixed_long_text();
    field->setText(text);

    // Select all and copy, cut, paste back: the whole text goes round, not the part in view.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text() == text);
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(field->text().isEmpty());
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text().size(), 2 * text.size());
    QVERIFY(field->text() == text + text);
    // One undo takes back one paste, whole.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(field->text() == text);

    // A read-only field is copied from too.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    fields::LineField read_only(roomy);
    read_only.setReadOnly(true);
    read_only.setText(text);
    QVERIFY(show_focused(&read_only));
    QTest::keyClick(&read_only, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&read_only, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text() == text);
}

void LongTextTest::only_a_stretch_around_the_cursor_is_laid_out_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("mixed scripts and emoji") << mixed_long_text();
    QTest::newRow("ten million letters") << QString(10'000'000, u'x');
}

void LongTextTest::only_a_stretch_around_the_cursor_is_laid_out() {
    QFETCH(QString, text);
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    field->setText(text);

    // The stretch holds the cursor and a few thousand characters at most, and the cursor is
    // drawn inside the field, wherever in the text it is.
    const auto check_stretch = [&](qsizetype cursor) {
        const auto [start, end] = field->laidOutStretch();
        QVERIFY2(start <= cursor && cursor <= end,
                 qPrintable(QStringLiteral("%1 in %2 to %3").arg(cursor).arg(start).arg(end)));
        QVERIFY2(end - start <= 4096, qPrintable(QStringLiteral("%1").arg(end - start)));
        QVERIFY(field->rect().contains(field->cursorRect().center()));
    };
    QTest::keyClick(field, Qt::Key_Home);
    QCOMPARE(field->cursorPosition(), qsizetype(0));
    check_stretch(0);
    QTest::keyClick(field, Qt::Key_End);
    QCOMPARE(field->cursorPosition(), text.size());
    check_stretch(text.size());
    // A few thousand steps left from the end move into text that wasn't laid out before.
    for (int i = 0; i < 3000; ++i) {
        QTest::keyClick(field, Qt::Key_Left);
    }
    QVERIFY(field->cursorPosition() < text.size() - 2000);
    check_stretch(field->cursorPosition());
    // A click at the field's left edge puts the cursor at the first character in view, near
    // where it was.
    const qsizetype before_click = field->cursorPosition();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
    QVERIFY(field->cursorPosition() <= before_click);
    QVERIFY(field->cursorPosition() > before_click - 200);
    check_stretch(field->cursorPosition());
    QVERIFY(field->text() == text);
}

SEALWRIGHT_TEST_CLASS(LongTextTest)

#include "long_text_test.moc"
