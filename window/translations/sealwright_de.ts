<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>%1

Code Language:
%2

Written by:
%3

%4</source>
        <extracomment>%1 is the program&apos;s name, %2 the language it is written in, %3 its author and %4 its maker&apos;s web address.</extracomment>
        <translation>%1

Programmiersprache:
%2

Geschrieben von:
%3

%4</translation>
    </message>
    <message>
        <source>About this Software!</source>
        <translation>Über dieses Programm</translation>
    </message>
</context>
<context>
    <name>ActionGuard</name>
    <message>
        <source>Out of Memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>There isn&apos;t enough memory to finish that.
Close other programs, then try that again.</source>
        <translation>Für diesen Vorgang ist nicht genug Speicher frei.
Schließen Sie andere Programme und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Unexpected Error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>That could not be finished.
Please try that again.</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden.
Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>The crypto library %1 (OpenSSL 3) can&apos;t be loaded!
Without it, this program can&apos;t make keys or tokens, and nothing was changed.
Install OpenSSL 3&apos;s libcrypto, then start the program again.</source>
        <extracomment>%1 is the crypto library&apos;s file name, libcrypto.so.3.</extracomment>
        <translation>Die Kryptobibliothek %1 (OpenSSL 3) kann nicht geladen werden!
Ohne sie kann dieses Programm weder Schlüssel noch Tokens erzeugen; es wurde nichts geändert.
Installieren Sie die libcrypto von OpenSSL 3 und starten Sie das Programm dann neu.</translation>
    </message>
    <message>
        <source>Crypto Library Missing</source>
        <translation>Kryptobibliothek fehlt</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>That is too long for this field: with it, the field would hold %L1 characters, and a field holds at most %L2 characters (about %3 MB of plain text).
Nothing was added; the field keeps what it had.</source>
        <translation>Das ist zu lang für dieses Feld: Damit enthielte das Feld %L1 Zeichen, ein Feld fasst aber höchstens %L2 Zeichen (etwa %3 MB reinen Text).
Es wurde nichts eingefügt; das Feld behält seinen Inhalt.</translation>
    </message>
    <message>
        <source>The token of this text would be %L1 characters long, and a field holds at most %L2 characters (about %3 MB of plain text).
Encrypt a shorter text. Nothing was changed.</source>
        <translation>Das Token dieses Textes wäre %L1 Zeichen lang, ein Feld fasst aber höchstens %L2 Zeichen (etwa %3 MB reinen Text).
Verschlüsseln Sie einen kürzeren Text. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Too Long</source>
        <translation>Zu lang</translation>
    </message>
    <message>
        <source>Token Too Long</source>
        <translation>Token zu lang</translation>
    </message>
</context>
<context>
    <name>Keygen</name>
    <message>
        <source>Your secret key file (crypter.key)
have been successfully created out of the word

IMPORTANT! DO NOT FORGET THIS!
If you do, you won&apos;t be able to
decrypt any encrypted text!</source>
        <translation>Ihre geheime Schlüsseldatei (crypter.key)
wurde erfolgreich aus dem Wort erzeugt.

WICHTIG! VERGESSEN SIE DAS WORT NICHT!
Sonst können Sie keinen verschlüsselten
Text mehr entschlüsseln!</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Geheimer Schlüssel</translation>
    </message>
    <message>
        <source>Enter a personal Key</source>
        <translation>Geben Sie Ihr persönliches Schlüsselwort ein</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Abgebrochen!</translation>
    </message>
    <message>
        <source>User aborted the keygen.</source>
        <translation>Die Schlüsselerzeugung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>I can&apos;t make a key out of nothing..
Please try that again.</source>
        <translation>Aus nichts kann ich keinen Schlüssel erzeugen.
Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Keygen Error</source>
        <translation>Fehler bei der Schlüsselerzeugung</translation>
    </message>
    <message>
        <source>Unable to make a key out of the word.
Your key file is unchanged. Please try that again.</source>
        <translation>Aus dem Wort konnte kein Schlüssel erzeugt werden.
Ihre Schlüsseldatei ist unverändert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>KeyFile Not Saved</source>
        <translation>Schlüsseldatei nicht gespeichert</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key in this folder!
Your old key file, if any, is unchanged.
The folder isn&apos;t writable for you, or it is on a read-only disk. Start the program in a folder of your own, then try that again.</source>
        <translation>Die Schlüsseldatei crypter.key kann in diesem Ordner nicht gespeichert werden!
Ihre bisherige Schlüsseldatei ist, falls vorhanden, unverändert.
Sie dürfen in diesen Ordner nicht schreiben, oder er liegt auf einem schreibgeschützten Datenträger. Starten Sie das Programm in einem eigenen Ordner und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: you may not write it!
Your old key file is unchanged.
It is read-only, or it belongs to someone else. Make it writable for you, then try that again.</source>
        <translation>Die Schlüsseldatei crypter.key kann nicht ersetzt werden: Sie dürfen sie nicht ändern!
Ihre bisherige Schlüsseldatei ist unverändert.
Sie ist schreibgeschützt oder gehört jemand anderem. Machen Sie sie für sich beschreibbar und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is not a file!
What is there (a folder, a device or the like) is left as it is.
Move it out of the way, then try that again.</source>
        <translation>Die Schlüsseldatei kann nicht gespeichert werden: crypter.key ist in diesem Ordner keine Datei!
Was dort steht (ein Ordner, ein Gerät oder Ähnliches), bleibt unverändert.
Räumen Sie es aus dem Weg und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key where it stands: it is mounted there from another place!
Your old key file is unchanged.
Generate the key in the folder the file comes from, then try that again.</source>
        <translation>Die Schlüsseldatei crypter.key kann an ihrem Ort nicht ersetzt werden: Sie ist von einem anderen Ort dorthin eingehängt!
Ihre bisherige Schlüsseldatei ist unverändert.
Erzeugen Sie den Schlüssel in dem Ordner, aus dem die Datei stammt, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk!
Your old key file, if any, is unchanged.
The disk may be full, or a limit on file sizes was reached. Free some space, then try that again.</source>
        <translation>Der neue Schlüssel kann nicht auf den Datenträger geschrieben werden!
Ihre bisherige Schlüsseldatei ist, falls vorhanden, unverändert.
Der Datenträger ist vielleicht voll, oder eine Grenze für Dateigrößen wurde erreicht. Geben Sie Speicherplatz frei und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is a link that another user made!
The key is not written where it leads, and that file is unchanged.
Remove the link, or start the program in a folder of your own, then try that again.</source>
        <translation>Die Schlüsseldatei kann nicht gespeichert werden: crypter.key in diesem Ordner ist ein Link, den ein anderer Benutzer angelegt hat!
Der Schlüssel wird nicht dorthin geschrieben, wohin er zeigt, und jene Datei ist unverändert.
Entfernen Sie den Link oder starten Sie das Programm in einem eigenen Ordner, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it belongs to another user!
The key is not written into another user&apos;s file, and that file is unchanged.
Move it out of the way, or start the program in a folder of your own, then try that again.</source>
        <translation>Die Schlüsseldatei crypter.key kann nicht ersetzt werden: Sie gehört einem anderen Benutzer!
Der Schlüssel wird nicht in die Datei eines anderen Benutzers geschrieben, und jene Datei ist unverändert.
Schaffen Sie sie beiseite oder starten Sie das Programm in einem eigenen Ordner, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it has other names (hard links), and this folder belongs to another user!
The key is not written into a file that someone else may have linked here, and your old key file is unchanged.
Start the program in a folder of your own, then try that again.</source>
        <translation>Die Schlüsseldatei crypter.key kann nicht ersetzt werden: Sie hat weitere Namen (harte Links), und dieser Ordner gehört einem anderen Benutzer!
Der Schlüssel wird nicht in eine Datei geschrieben, die jemand anderes hierher verlinkt haben könnte, und Ihre bisherige Schlüsseldatei ist unverändert.
Starten Sie das Programm in einem eigenen Ordner und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key into the key file crypter.key where it stands!
Your old key file is unchanged.
Other users may read it, another program has it open, or it is too large to be a key file; and no new file can take its place in this folder. Make it readable by you alone and close the programs that use it, or start the program in a folder of your own, then try that again.</source>
        <translation>Der neue Schlüssel kann nicht an Ort und Stelle in die Schlüsseldatei crypter.key geschrieben werden!
Ihre bisherige Schlüsseldatei ist unverändert.
Andere Benutzer dürfen sie lesen, ein anderes Programm hat sie geöffnet, oder sie ist zu groß für eine Schlüsseldatei; und keine neue Datei kann in diesem Ordner an ihre Stelle treten. Machen Sie sie nur für sich lesbar und schließen Sie die Programme, die sie verwenden, oder starten Sie das Programm in einem eigenen Ordner, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key: the folder the program works in no longer exists!
It was deleted while the program ran, and nothing was saved.
Start the program in a folder that exists, then try that again.</source>
        <translation>Die Schlüsseldatei crypter.key kann nicht gespeichert werden: Der Ordner, in dem das Programm arbeitet, existiert nicht mehr!
Er wurde gelöscht, während das Programm lief, und nichts wurde gespeichert.
Starten Sie das Programm in einem Ordner, der existiert, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk, and the old key could not be put back!
The key file crypter.key may hold neither key now.
The disk may be full or failing. Once it works again, generate the key again: the same word always makes the same key.</source>
        <translation>Der neue Schlüssel kann nicht auf den Datenträger geschrieben werden, und der alte Schlüssel konnte nicht wiederhergestellt werden!
Die Schlüsseldatei crypter.key enthält jetzt vielleicht keinen der beiden Schlüssel.
Der Datenträger ist vielleicht voll oder defekt. Sobald er wieder funktioniert, erzeugen Sie den Schlüssel erneut: Dasselbe Wort ergibt immer denselben Schlüssel.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Decrypt</source>
        <comment>notebook page</comment>
        <translation>Entschlüsseln</translation>
    </message>
    <message>
        <source>Enter the encrypted string that you have
 in the text field below, and press &quot;DeCrypt&quot;</source>
        <translation>Geben Sie den verschlüsselten Text unten
 ein und klicken Sie auf „Entschlüsseln“</translation>
    </message>
    <message>
        <source>Token to decrypt</source>
        <translation>Zu entschlüsselndes Token</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Entschlüsseln</translation>
    </message>
    <message>
        <source>Decrypted text</source>
        <translation>Entschlüsselter Text</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <comment>notebook page</comment>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Enter some text in the text field below.
Press &quot;EnCrypt&quot; to encrypt the text.</source>
        <translation>Geben Sie unten einen Text ein.
„Verschlüsseln“ verschlüsselt den Text.</translation>
    </message>
    <message>
        <source>Text to encrypt</source>
        <translation>Zu verschlüsselnder Text</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Encrypted token</source>
        <translation>Verschlüsseltes Token</translation>
    </message>
    <message>
        <source>Sealwright - Tarnvale</source>
        <extracomment>The window&apos;s title: the program&apos;s name and its maker&apos;s.</extracomment>
        <translation>Sealwright - Tarnvale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>menu bar</comment>
        <extracomment>The menu&apos;s mnemonic follows &quot;&amp;&quot;.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Generate New Key</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Neuen Schlüssel erzeugen</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <comment>File menu</comment>
        <extracomment>Two dots, not three. The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Über …</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <extracomment>Read out by screen readers after Copy to Clipboard; never shown.</extracomment>
        <translation>In die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>
Result:</source>
        <extracomment>The empty first line sets the label off from the field above.</extracomment>
        <translation>
Ergebnis:</translation>
    </message>
    <message>
        <source>%1
Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version.</extracomment>
        <translation>%1
Version %2</translation>
    </message>
    <message>
        <source>Sealwright logo: an envelope closed with a red wax seal</source>
        <translation>Sealwright-Logo: ein mit rotem Wachssiegel verschlossener Briefumschlag</translation>
    </message>
    <message>
        <source>Sealwright icon: a red wax seal with a keyhole</source>
        <translation>Sealwright-Symbol: ein rotes Wachssiegel mit Schlüsselloch</translation>
    </message>
</context>
<context>
    <name>PageActions</name>
    <message>
        <source>Missing KeyFile</source>
        <translation>Schlüsseldatei fehlt</translation>
    </message>
    <message>
        <source>Can&apos;t find any encryption keys!
You need to generate a KEY first in File Menu..</source>
        <translation>Es wurde kein Schlüssel gefunden!
Erzeugen Sie zuerst einen Schlüssel im Menü „Datei“.</translation>
    </message>
    <message>
        <source>Unreadable KeyFile</source>
        <translation>Schlüsseldatei nicht lesbar</translation>
    </message>
    <message>
        <source>Can&apos;t read the key file crypter.key!
Check that it is a readable file, then try that again.</source>
        <translation>Die Schlüsseldatei crypter.key kann nicht gelesen werden!
Prüfen Sie, ob sie eine lesbare Datei ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Invalid KeyFile</source>
        <translation>Ungültige Schlüsseldatei</translation>
    </message>
    <message>
        <source>The key file crypter.key doesn&apos;t hold a valid key!
Generate the KEY again from your personal word in File Menu..</source>
        <translation>Die Schlüsseldatei crypter.key enthält keinen gültigen Schlüssel!
Erzeugen Sie den Schlüssel im Menü „Datei“ erneut aus Ihrem persönlichen Wort.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>I would need at least something to encrypt..
Please try that again.</source>
        <translation>Ich brauche wenigstens etwas zum Verschlüsseln.
Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Encryption Error</source>
        <translation>Fehler beim Verschlüsseln</translation>
    </message>
    <message>
        <source>Unable to EnCrypt the text: the system&apos;s secure random source or its cipher failed.
Nothing was changed. Please try that again.</source>
        <translation>Der Text konnte nicht verschlüsselt werden: Die sichere Zufallsquelle des Systems oder seine Verschlüsselung ist ausgefallen.
Es wurde nichts geändert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>I would need at least something to be able to decrypt..
Please try that again.</source>
        <translation>Ich brauche wenigstens etwas zum Entschlüsseln.
Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Decryption Error!!

Unable to DeCrypt the input with the secret key stored in crypter.key

The current KEY does not match..</source>
        <translation>Fehler beim Entschlüsseln!

Die Eingabe kann mit dem in crypter.key gespeicherten geheimen Schlüssel nicht entschlüsselt werden.

Der aktuelle Schlüssel passt nicht.</translation>
    </message>
    <message>
        <source>Not a Text</source>
        <translation>Kein Text</translation>
    </message>
    <message>
        <source>The token is valid, but what it holds is not text (it isn&apos;t UTF-8).
It was made by another program and can&apos;t be shown here.</source>
        <translation>Das Token ist gültig, aber sein Inhalt ist kein Text (kein UTF-8).
Es wurde von einem anderen Programm erzeugt und kann hier nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>WordStrengthHint</name>
    <message>
        <source>very weak</source>
        <translation>sehr schwach</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>sehr stark</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>weniger als eine Sekunde</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>Jahrhunderte</translation>
    </message>
    <message>
        <source>more than a million years</source>
        <translation>mehr als eine Million Jahre</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <extracomment>%1 is how strong the personal word is: very weak, weak, fair, strong or very strong.</extracomment>
        <translation>Stärke: %1</translation>
    </message>
    <message>
        <source>Time to guess it with one graphics card: %1</source>
        <extracomment>%1 is a span of time: less than a second, seconds, minutes, ... centuries.</extracomment>
        <translation>Zeit zum Erraten mit einer Grafikkarte: %1</translation>
    </message>
</context>
<context>
    <name>fields::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
</TS>
