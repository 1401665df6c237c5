// Input methods: text being composed shows at the cursor without being part of the text, a
// commit goes in as typed text, an input method may replace text near the cursor and select;
// and it is told of a bounded stretch of the text around the cursor, never of megabytes.
#include "tests/fields/field_fixture.h"

#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>

class InputMethodTest : public FieldFixture {
    Q_OBJECT

private slots:
    void composes_and_commits();
    void is_told_a_bounded_stretch();
};

void InputMethodTest::composes_and_commits() {
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    QSignalSpy changes(field, &fields::LineField::textChanged);
    field->setText(QStringLiteral("ab"));
    changes.clear();

    // Text being composed shows in the field but is not part of its text yet.
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    QInputMethodEvent compose(QStringLiteral("ni"),
                              {{QInputMethodEvent::TextFormat, 0, 2, underline},
                               {QInputMethodEvent::Cursor, 2, 1, QVariant()}});
    QCoreApplication::sendEvent(field, &compose);
    QCOMPARE(field->text(), QStringLiteral("ab"));
    QVERIFY(changes.isEmpty());
    QVERIFY(field->cursorRect().left() >
            field->characterRect(1).right()); // the cursor sits after the composed text

    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(text_of(u"\u4F60"));
    QCoreApplication::sendEvent(field, &commit);
    QCOMPARE(field->text(), text_of(u"ab\u4F60"));
    QCOMPARE(changes.size(), 1);

    // An input method may replace text before the cursor, and select.
    QInputMethodEvent replace(QString(), {});
    replace.setCommitString(QStringLiteral("X"), -2, 1);
    QCoreApplication::sendEvent(field, &replace);
    QCOMPARE(field->text(), text_of(u"aX\u4F60"));
    QInputMethodEvent select(QString(), {{QInputMethodEvent::Selection, 0, 2, QVariant()}});
    QCoreApplication::sendEvent(field, &select);
    QCOMPARE(field->selectedText(), QStringLiteral("aX"));
}

void InputMethodTest::is_told_a_bounded_stretch() {
    fields::LineField* field = make_field(123'456);
    QVERIFY(show_focused(field));
    QString text;
    for (int i = 0; i < 100'000; ++i) {
        text += QString::number(i % 10);
    }
    field->setText(text);
    field->setCursorPosition(50'000);

    QInputMethodQueryEvent query(Qt::ImSurroundingText | Qt::ImCursorPosition |
                                 Qt::ImAnchorPosition | Qt::ImEnabled | Qt::ImMaximumTextLength);
    QCoreApplication::sendEvent(field, &query);
    const QString surrounding = query.value(Qt::ImSurroundingText).toString();
    const int cursor = query.value(Qt::ImCursorPosition).toInt();
    QVERIFY(surrounding.size() <= 2002);
    QVERIFY(cursor >= 10 && cursor <= surrounding.size() - 10);
    QCOMPARE(surrounding.mid(cursor - 10, 20), text.mid(50'000 - 10, 20));
    QCOMPARE(query.value(Qt::ImAnchorPosition).toInt(), cursor);
    QVERIFY(query.value(Qt::ImEnabled).toBool());
    QCOMPARE(query.value(Qt::ImMaximumTextLength).toLongLong(), 123'456LL);
}

SEALWRIGHT_TEST_CLASS(InputMethodTest)

#include "input_method_test.moc"
