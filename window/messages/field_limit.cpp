#include "window/messages/field_limit.h"

#include "window/messages/dialogs.h"

#include <QCoreApplication>

namespace sealwright {

namespace {

// The translation context of the messages below.
class FieldLimit {
    Q_DECLARE_TR_FUNCTIONS(FieldLimit)

public:
    static QString too_long_input(qsizetype would_hold) {
        return tr("That is too long for this field: with it, the field would hold %L1 "
                  "characters, and a field holds at most %L2 characters (about %3 MB of plain "
                  "text).\nNothing was added; the field keeps what it had.")
            .arg(would_hold)
            .arg(max_field_length)
            .arg(max_field_length / 1'000'000);
    }
    static QString too_long_token(qsizetype token_size) {
        return tr("The token of this text would be %L1 characters long, and a field holds at "
                  "most %L2 characters (about %3 MB of plain text).\nEncrypt a shorter text. "
                  "Nothing was changed.")
            .arg(token_size)
            .arg(max_field_length)
            .arg(max_field_length / 1'000'000);
    }
    static QString too_long_title() { return tr("Too Long"); }
    static QString token_too_long_title() { return tr("Token Too Long"); }
};

} // namespace

void show_too_long_input(Dialogs& dialogs, qsizetype would_hold) {
    dialogs.error(FieldLimit::too_long_title(), FieldLimit::too_long_input(would_hold));
}

void show_too_long_token(Dialogs& dialogs, qsizetype token_size) {
    dialogs.error(FieldLimit::token_too_long_title(), FieldLimit::too_long_token(token_size));
}

} // namespace sealwright
