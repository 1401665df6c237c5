// What every field test class shares: a fresh LineField for each test, alone in a window of its
// own, and helpers to show it with the focus. A test class derives from FieldFixture, lives in a
// file of its own and registers itself with SEALWRIGHT_TEST_CLASS.
#pragma once

#include "fields/line_field.h"
#include "tests/qt/long_texts.h"
#include "tests/qt/test_classes.h"

#include <QObject>
#include <QString>
#include <QTextBoundaryFinder>
#include <memory>

class FieldFixture : public QObject {
    Q_OBJECT

protected slots:
    // Qt Test finds these by name in the derived class too and runs them around each test; a
    // class with an init or cleanup of its own calls these from it.
    void init();
    void cleanup();

protected:
    // The most the test's field takes unless a test asks for another limit: room for texts of
    // megabytes.
    static constexpr qsizetype roomy = 20'000'000;

    // Makes the test's field anew, taking at most max_length characters.
    fields::LineField* make_field(qsizetype max_length = roomy);
    // Shows the test's field at width pixels, active and with the focus; false (and a failure)
    // when the platform wouldn't.
    [[nodiscard]] bool show_focused(QWidget* widget, int width = 300);

    std::unique_ptr<fields::LineField> field_;
};

// A text from UTF-16 written in the source.
inline QString text_of(const char16_t* text) {
    return QString::fromUtf16(text);
}

// Whether position stands between whole characters (grapheme clusters) of text.
inline bool is_whole(const QString& text, qsizetype position) {
    if (position <= 0 || position >= text.size()) {
        return position == 0 || position == text.size();
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(position);
    return characters.isAtBoundary();
}
