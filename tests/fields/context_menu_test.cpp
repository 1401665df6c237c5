// The context menu offers what applies to the field's state, and its items do what they say.
#include "tests/fields/field_fixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

class ContextMenuTest : public FieldFixture {
    Q_OBJECT

private slots:
    void offers_what_applies();
};

void ContextMenuTest::offers_what_applies() {
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    field->setText(QStringLiteral("menu text"));
    field->setSelection(0, 4);
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QContextMenuEvent open(QContextMenuEvent::Mouse, field->rect().center(),
                           field->mapToGlobal(field->rect().center()));
    QCoreApplication::sendEvent(field, &open);
    auto* menu = field->findChild<QMenu*>(QStringLiteral("line_field_menu"));
    QVERIFY(menu != nullptr);
    QStringList enabled;
    for (const QAction* action : menu->actions()) {
        if (action->isEnabled() && !action->isSeparator()) {
            enabled.append(action->objectName());
        }
    }
    // Nothing to undo or redo yet (the text was set by the program), and all is not selected.
    QCOMPARE(enabled,
             (QStringList{"edit-cut", "edit-copy", "edit-paste", "edit-delete", "select-all"}));
    QAction* cut = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-cut")) {
            cut = action;
        }
    }
    QVERIFY(cut != nullptr);
    cut->trigger();
    QCOMPARE(field->text(), QStringLiteral(" text"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("menu"));
    menu->close();
}

SEALWRIGHT_TEST_CLASS(ContextMenuTest)

#include "context_menu_test.moc"
