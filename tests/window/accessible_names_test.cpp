// What a screen reader announces: every image, button, field and tab has a name, and each page
// field the name of what it holds.
#include "tests/window/window_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QTabBar>
#include <QTest>

// Asks Qt's accessibility interfaces what they report for the window's widgets and compares that
// with what a listener should hear. Two tests sweep over the widgets found by type, so that an
// item added later is covered too; the others look up single widgets by object name and check
// exact names, roles, states and relations. Tests that depend on the window being on screen show
// it first and wait until it is exposed.
class AccessibleNamesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void every_item_has_a_name();
    void images_are_described();
    // Qt Test finds a test's rows by name: the slot ending in _data runs first, then the test once
    // for each row, so the two names must change together.
    void fields_are_named_data();
    void fields_are_named();
    void labels_are_tied_to_their_fields_data();
    void labels_are_tied_to_their_fields();
    void no_name_starts_with_a_line_break();
};

namespace {

// An object without an interface gives an empty name, which the callers' checks then report as a
// failure instead of a null pointer being followed.
QString accessible_name(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

void AccessibleNamesTest::every_item_has_a_name() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    int named = 0;
    // QVERIFY2 returns from the lambda, not from the test: an unnamed item is recorded as a
    // failure and left out of the count, while the loops go on to the next. A name of spaces alone
    // counts as none.
    const auto check = [&named](QObject* object, const QString& name) {
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(object->objectName()));
        ++named;
    };
    for (QLabel* label : window_->findChildren<QLabel*>()) {
        // Labels that hold only text are no images and stay out of the count.
        if (!label->pixmap().isNull()) {
            check(label, accessible_name(label));
        }
    }
    for (QPushButton* button : window_->findChildren<QPushButton*>()) {
        check(button, accessible_name(button));
    }
    for (fields::LineField* field : window_->findChildren<fields::LineField*>()) {
        check(field, accessible_name(field));
    }
    // This is the object name that QTabWidget gives its own tab bar. Single tabs are not widgets,
    // so findChildren can't reach them; they are children of the bar's interface.
    auto* tabs = item<QTabBar>("qt_tabwidget_tabbar");
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs);
    QVERIFY(bar != nullptr);
    int pages = 0;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* child = bar->child(i);
        // The bar's children also include its scroll buttons, which the role filters out.
        if (child != nullptr && child->role() == QAccessible::PageTab) {
            QVERIFY(!child->text(QAccessible::Name).isEmpty());
            ++pages;
        }
    }
    QCOMPARE(pages, 2);
    // 2 images, 7 buttons and 4 fields.
    QCOMPARE(named, 13);
}

void AccessibleNamesTest::images_are_described() {
    QCOMPARE(accessible_name(item<QLabel>("logo_lbl")),
             QStringLiteral("Sealwright logo: an envelope closed with a red wax seal"));
    QCOMPARE(accessible_name(item<QLabel>("icon_lbl")),
             QStringLiteral("Sealwright icon: a red wax seal with a keyhole"));
}

void AccessibleNamesTest::fields_are_named_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessible_name");
    QTest::addColumn<bool>("read_only");
    QTest::newRow("decrypt_input_txt") << "decrypt_input_txt"
                                       << "Token to decrypt" << false;
    QTest::newRow("decrypt_output_txt") << "decrypt_output_txt"
                                        << "Decrypted text" << true;
    QTest::newRow("encrypt_input_txt") << "encrypt_input_txt"
                                       << "Text to encrypt" << false;
    QTest::newRow("encrypt_output_txt") << "encrypt_output_txt"
                                        << "Encrypted token" << true;
}

void AccessibleNamesTest::fields_are_named() {
    QFETCH(QString, name);
    // This local variable hides the helper function of the same name, so the interface is queried
    // directly below.
    QFETCH(QString, accessible_name);
    QFETCH(bool, read_only);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    fields::LineField* shown = field(qPrintable(name));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(accessible != nullptr);
    // Result fields have this role as well; what sets them apart is the read-only state.
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), accessible_name);
    // The state is a one-bit field, converted so that QCOMPARE gets two values of type bool.
    QCOMPARE(bool(accessible->state().readOnly), read_only);
}

void AccessibleNamesTest::labels_are_tied_to_their_fields_data() {
    QTest::addColumn<QString>("result_label");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("input");
    QTest::newRow("Decrypt page") << "decrypt_lbl"
                                  << "decrypt_output_txt"
                                  << "tablbl1"
                                  << "decrypt_input_txt";
    QTest::newRow("Encrypt page") << "encrypt_lbl"
                                  << "encrypt_output_txt"
                                  << "tablbl2"
                                  << "encrypt_input_txt";
}

// Each "Result:" label is its result field's label, both ways. It is spoken as "Result:" and the
// field's name, for screen readers that read a labelled field by its label alone, while the
// field's name says only what it holds, for those that read the label and then the name; the
// instruction describes the input field.
void AccessibleNamesTest::labels_are_tied_to_their_fields() {
    QFETCH(QString, result_label);
    QFETCH(QString, output);
    QFETCH(QString, instruction);
    QFETCH(QString, input);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* label = item<QLabel>(qPrintable(result_label));
    fields::LineField* result = field(qPrintable(output));
    QCOMPARE(label->buddy(), result);

    QAccessibleInterface* label_accessible = QAccessible::queryAccessibleInterface(label);
    QAccessibleInterface* result_accessible = QAccessible::queryAccessibleInterface(result);
    QVERIFY(label_accessible != nullptr && result_accessible != nullptr);
    // On the Decrypt page the field is named "Decrypted text", so the label must be "Result:
    // Decrypted text".
    QCOMPARE(label_accessible->text(QAccessible::Name),
             QStringLiteral("Result: ") + result_accessible->text(QAccessible::Name));
    // Each pair holds the related interface first, and the flag says what that one is to the
    // object asked: Label gives the field's label, Labelled gives the label's field. The size is
    // compared before constFirst(), which needs a list that isn't empty.
    const auto labelled_by = result_accessible->relations(QAccessible::Label);
    QCOMPARE(labelled_by.size(), 1);
    QCOMPARE(labelled_by.constFirst().first->object(), label);
    const auto labels = label_accessible->relations(QAccessible::Labelled);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.constFirst().first->object(), result);
    // A field named "Result: x" with a label "Result: Result: x" would pass the name comparison
    // above; this rules it out.
    QVERIFY(!result_accessible->text(QAccessible::Name).contains(u':'));
    QAccessibleInterface* input_accessible =
        QAccessible::queryAccessibleInterface(field(qPrintable(input)));
    QVERIFY(input_accessible != nullptr);
    // simplified() trims the label's text and turns line breaks and runs of spaces into single
    // spaces, so the description is expected as one line.
    QCOMPARE(input_accessible->text(QAccessible::Description),
             item<QLabel>(qPrintable(instruction))->text().simplified());
}

void AccessibleNamesTest::no_name_starts_with_a_line_break() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    int checked = 0;
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible == nullptr) {
            continue;
        }
        const QString name = accessible->text(QAccessible::Name);
        // Empty names pass here, and testing for them first keeps front() from being called on an
        // empty string. isSpace() also catches leading spaces and tabs.
        QVERIFY2(name.isEmpty() || !name.front().isSpace(),
                 qPrintable(widget->objectName() + QStringLiteral(": ") + name));
        ++checked;
    }
    // Widgets with empty names are counted too, so this shows only that the sweep reached the
    // window's contents and did not pass on an almost empty list.
    QVERIFY(checked > 20);
}

SEALWRIGHT_TEST_CLASS(AccessibleNamesTest)

#include "accessible_names_test.moc"
