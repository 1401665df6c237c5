// The field tests' shared fixture.
#include "tests/fields/field_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

void FieldFixture::init() {
    make_field();
    QGuiApplication::clipboard()->setText(QStringLiteral("left on the clipboard before"));
}

void FieldFixture::cleanup() {
    field_.reset();
}

fields::LineField* FieldFixture::make_field(qsizetype max_length) {
    field_.reset();
    field_ = std::make_unique<fields::LineField>(max_length);
    field_->setObjectName(QStringLiteral("field"));
    return field_.get();
}

bool FieldFixture::show_focused(QWidget* widget, int width) {
    widget->resize(width, widget->sizeHint().height());
    widget->show();
    widget->activateWindow();
    if (!QTest::qWaitForWindowActive(widget)) {
        QTest::qFail("the field's window did not become active", __FILE__, __LINE__);
        return false;
    }
    widget->setFocus();
    if (!widget->hasFocus()) {
        QTest::qFail("the field did not take the focus", __FILE__, __LINE__);
        return false;
    }
    return true;
}
