// What a screen reader announces: every image, button, field and tab has a name, and each page
// field the name of what it holds.
#include "tests/window/window_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QTabBar>
#include <QTest>

class AccessibleNamesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void every_item_has_a_name();
    void images_are_described();
    void fields_are_named_data();
    void fields_are_named();
};

namespace {

QString accessible_name(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

void AccessibleNamesTest::every_item_has_a_name() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    int named = 0;
    const auto check = [&named](QObject* object, const QString& name) {
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(object->objectName()));
        ++named;
    };
    for (QLabel* label : window_->findChildren<QLabel*>()) {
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
    auto* tabs = item<QTabBar>("qt_tabwidget_tabbar");
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs);
    QVERIFY(bar != nullptr);
    int pages = 0;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* child = bar->child(i);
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
    QFETCH(QString, accessible_name);
    QFETCH(bool, read_only);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    fields::LineField* shown = field(qPrintable(name));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), accessible_name);
    QCOMPARE(bool(accessible->state().readOnly), read_only);
}

SEALWRIGHT_TEST_CLASS(AccessibleNamesTest)

#include "accessible_names_test.moc"
