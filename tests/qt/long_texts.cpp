#include "tests/qt/long_texts.h"

QString mixed_long_text() {
    const QString piece = QString::fromUtf16(
        u"Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144 \U0001F44D\U0001F3FD "
        u"\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1F5\U0001F1F1\U0001F1E9\U0001F1EA "
        u"e\u0301 \u0395\u03BB\u03BB\u03AC\u03B4\u03B1 \u4E16\u754C "
        u"\u05E9\u05DC\u05D5\u05DD\n\uFEFF| ");
    QString text = piece.repeated(1'000'000 / piece.size() + 1);
    text.chop(text.size() - 1'000'000);
    // Cut on a surrogate's first half, the text would end in half a character.
    if (text.back().isHighSurrogate()) {
        text.chop(1);
    }
    return text;
}
