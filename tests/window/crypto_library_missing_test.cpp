// Every action that needs the crypto library, where the libcrypto.so.3 the loader finds is not
// the library: one message that names it and says that no key or token can be made until it is
// installed, and nothing changed. ctest runs this class with a wrong library first on
// LD_LIBRARY_PATH; elsewhere it is skipped.
#include "core/crypto_library_available.h"
#include "tests/window/window_fixture.h"

#include <QAction>
#include <QDir>
#include <QTest>

class CryptoLibraryMissingTest : public WindowFixture {
    Q_OBJECT

private slots:
    void actions_name_the_library_data();
    void actions_name_the_library();
};

SEALWRIGHT_TEST_CLASS(CryptoLibraryMissingTest)

void CryptoLibraryMissingTest::actions_name_the_library_data() {
    QTest::addColumn<QString>("item"); // a menu item's or button's name
    QTest::newRow("Generate New Key") << "keygen";
    QTest::newRow("Encrypt") << "encrypt_input_btn";
    QTest::newRow("Decrypt") << "decrypt_input_btn";
    QTest::newRow("Generate New Key, a second time") << "keygen";
}

void CryptoLibraryMissingTest::actions_name_the_library() {
    QFETCH(QString, item);
    if (sealwright::crypto_library_available()) {
        QSKIP("the crypto library loads here (run through ctest for the wrong one)");
    }
    // A key text made elsewhere: no key can be derived here.
    const QByteArray old_key("cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4=");
    write_file(QStringLiteral("crypter.key"), old_key);
    window_->encrypt_page().input->setText(QStringLiteral("some text"));
    window_->decrypt_page().input->setText(QStringLiteral("gAAAAABnot-a-token"));
    dialogs_->answers.push_back({false, QStringLiteral("new word")});
    if (auto* action = window_->findChild<QAction*>(item)) {
        action->trigger();
    } else {
        press(item.toLatin1().constData());
    }

    QCOMPARE(dialogs_->shown.size(), 1u);
    QCOMPARE(dialogs_->shown[0].kind, DialogKind::error);
    QCOMPARE(dialogs_->shown[0].title, QStringLiteral("Crypto Library Missing"));
    QCOMPARE(dialogs_->shown[0].text,
             QStringLiteral("The crypto library libcrypto.so.3 (OpenSSL 3) can't be loaded!\n"
                            "Without it, this program can't make keys or tokens, and nothing was "
                            "changed.\nInstall OpenSSL 3's libcrypto, then start the program "
                            "again."));
    QCOMPARE(read_file(QStringLiteral("crypter.key")), old_key);
    QVERIFY(!window_->encrypt_page().output->isEnabled());
    QVERIFY(!window_->decrypt_page().output->isEnabled());
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"crypter.key"});
}

#include "crypto_library_missing_test.moc"
