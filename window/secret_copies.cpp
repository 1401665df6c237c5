#include "window/secret_copies.h"

#include "fields/line_field.h"
#include "fields/wiped_text.h"
#include "window/page_actions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

namespace sealwright {

namespace {

// Clipboard managers keep a history of what is copied, unless it carries this mark.
constexpr auto secret_mark_format = "x-kde-passwordManagerHint";

enum class Secrecy { public_text, secret };

void copy_result(const PageFields& page, Secrecy secrecy) {
    // The copy is wiped when the clipboard lets go of it, unless the field still shows it.
    auto data = std::make_unique<fields::WipingMimeData>();
    data->setText(page.output->text());
    if (secrecy == Secrecy::secret) {
        mark_as_secret(*data);
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setMimeData(data.release()); // the clipboard owns it from here
}

} // namespace

void mark_as_secret(QMimeData& data) {
    data.setData(QLatin1String(secret_mark_format), QByteArrayLiteral("secret"));
}

void keep_plaintexts_secret(const PageFields& decrypt_page, const PageFields& encrypt_page) {
    for (fields::LineField* plaintext : {decrypt_page.output, encrypt_page.input}) {
        plaintext->setMimeDataDecorator(mark_as_secret);
        plaintext->setOffersPrimarySelection(false);
    }
}

void copy_decrypted_text_to_clipboard(const PageFields& page) {
    copy_result(page, Secrecy::secret);
}

void copy_encrypted_text_to_clipboard(const PageFields& page) {
    // A token is made to be passed on, so clipboard history may keep it.
    copy_result(page, Secrecy::public_text);
}

} // namespace sealwright
