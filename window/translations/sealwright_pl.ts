<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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

Język programowania:
%2

Autor:
%3

%4</translation>
    </message>
    <message>
        <source>About this Software!</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>ActionGuard</name>
    <message>
        <source>Out of Memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>There isn&apos;t enough memory to finish that.
Close other programs, then try that again.</source>
        <translation>Za mało pamięci, aby to dokończyć.
Zamknij inne programy i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Unexpected Error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>That could not be finished.
Please try that again.</source>
        <translation>Nie udało się tego dokończyć.
Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>The crypto library %1 (OpenSSL 3) can&apos;t be loaded!
Without it, this program can&apos;t make keys or tokens, and nothing was changed.
Install OpenSSL 3&apos;s libcrypto, then start the program again.</source>
        <extracomment>%1 is the crypto library&apos;s file name, libcrypto.so.3.</extracomment>
        <translation>Nie można załadować biblioteki kryptograficznej %1 (OpenSSL 3)!
Bez niej ten program nie może tworzyć kluczy ani tokenów; nic nie zostało zmienione.
Zainstaluj libcrypto z OpenSSL 3, a następnie uruchom program ponownie.</translation>
    </message>
    <message>
        <source>Crypto Library Missing</source>
        <translation>Brak biblioteki kryptograficznej</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>That is too long for this field: with it, the field would hold %L1 characters, and a field holds at most %L2 characters (about %3 MB of plain text).
Nothing was added; the field keeps what it had.</source>
        <translation>To za długie dla tego pola: pole zawierałoby wtedy %L1 znaków, a pole mieści najwyżej %L2 znaków (około %3 MB zwykłego tekstu).
Nic nie dodano; pole zachowuje dotychczasową zawartość.</translation>
    </message>
    <message>
        <source>The token of this text would be %L1 characters long, and a field holds at most %L2 characters (about %3 MB of plain text).
Encrypt a shorter text. Nothing was changed.</source>
        <translation>Token tego tekstu miałby %L1 znaków, a pole mieści najwyżej %L2 znaków (około %3 MB zwykłego tekstu).
Zaszyfruj krótszy tekst. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Too Long</source>
        <translation>Za długie</translation>
    </message>
    <message>
        <source>Token Too Long</source>
        <translation>Token za długi</translation>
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
        <translation>Twój plik tajnego klucza (crypter.key)
został pomyślnie utworzony ze słowa.

WAŻNE! NIE ZAPOMNIJ TEGO SŁOWA!
W przeciwnym razie nie odszyfrujesz
żadnego zaszyfrowanego tekstu!</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Tajny klucz</translation>
    </message>
    <message>
        <source>Enter a personal Key</source>
        <translation>Wpisz osobiste słowo-klucz</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Przerwano!</translation>
    </message>
    <message>
        <source>User aborted the keygen.</source>
        <translation>Generowanie klucza zostało przerwane.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>I can&apos;t make a key out of nothing..
Please try that again.</source>
        <translation>Nie mogę utworzyć klucza z niczego.
Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>Keygen Error</source>
        <translation>Błąd generowania klucza</translation>
    </message>
    <message>
        <source>Unable to make a key out of the word.
Your key file is unchanged. Please try that again.</source>
        <translation>Nie udało się utworzyć klucza ze słowa.
Twój plik klucza nie został zmieniony. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>KeyFile Not Saved</source>
        <translation>Nie zapisano pliku klucza</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key in this folder!
Your old key file, if any, is unchanged.
The folder isn&apos;t writable for you, or it is on a read-only disk. Start the program in a folder of your own, then try that again.</source>
        <translation>Nie można zapisać pliku klucza crypter.key w tym folderze!
Dotychczasowy plik klucza, jeśli istnieje, nie został zmieniony.
Nie masz prawa zapisu w tym folderze albo znajduje się on na dysku tylko do odczytu. Uruchom program we własnym folderze, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: you may not write it!
Your old key file is unchanged.
It is read-only, or it belongs to someone else. Make it writable for you, then try that again.</source>
        <translation>Nie można zastąpić pliku klucza crypter.key: nie masz prawa go zapisywać!
Dotychczasowy plik klucza nie został zmieniony.
Jest on tylko do odczytu albo należy do kogoś innego. Nadaj sobie prawo zapisu, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is not a file!
What is there (a folder, a device or the like) is left as it is.
Move it out of the way, then try that again.</source>
        <translation>Nie można zapisać pliku klucza: crypter.key w tym folderze nie jest plikiem!
To, co się tam znajduje (folder, urządzenie lub coś podobnego), pozostaje bez zmian.
Usuń to z drogi, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key where it stands: it is mounted there from another place!
Your old key file is unchanged.
Generate the key in the folder the file comes from, then try that again.</source>
        <translation>Nie można zastąpić pliku klucza crypter.key w miejscu, w którym się znajduje: jest tam zamontowany z innego miejsca!
Dotychczasowy plik klucza nie został zmieniony.
Wygeneruj klucz w folderze, z którego pochodzi plik, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk!
Your old key file, if any, is unchanged.
The disk may be full, or a limit on file sizes was reached. Free some space, then try that again.</source>
        <translation>Nie można zapisać nowego klucza na dysku!
Dotychczasowy plik klucza, jeśli istnieje, nie został zmieniony.
Dysk może być pełny albo osiągnięto limit rozmiaru plików. Zwolnij miejsce, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is a link that another user made!
The key is not written where it leads, and that file is unchanged.
Remove the link, or start the program in a folder of your own, then try that again.</source>
        <translation>Nie można zapisać pliku klucza: crypter.key w tym folderze jest dowiązaniem utworzonym przez innego użytkownika!
Klucz nie jest zapisywany tam, dokąd ono prowadzi, a tamten plik nie został zmieniony.
Usuń dowiązanie albo uruchom program we własnym folderze, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it belongs to another user!
The key is not written into another user&apos;s file, and that file is unchanged.
Move it out of the way, or start the program in a folder of your own, then try that again.</source>
        <translation>Nie można zastąpić pliku klucza crypter.key: należy on do innego użytkownika!
Klucz nie jest zapisywany do pliku innego użytkownika, a tamten plik nie został zmieniony.
Przenieś go w inne miejsce albo uruchom program we własnym folderze, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it has other names (hard links), and this folder belongs to another user!
The key is not written into a file that someone else may have linked here, and your old key file is unchanged.
Start the program in a folder of your own, then try that again.</source>
        <translation>Nie można zastąpić pliku klucza crypter.key: ma on inne nazwy (dowiązania twarde), a ten folder należy do innego użytkownika!
Klucz nie jest zapisywany do pliku, który ktoś inny mógł tu dowiązać, a dotychczasowy plik klucza nie został zmieniony.
Uruchom program we własnym folderze, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key into the key file crypter.key where it stands!
Your old key file is unchanged.
Other users may read it, another program has it open, or it is too large to be a key file; and no new file can take its place in this folder. Make it readable by you alone and close the programs that use it, or start the program in a folder of your own, then try that again.</source>
        <translation>Nie można zapisać nowego klucza w pliku klucza crypter.key w jego miejscu!
Twój dotychczasowy plik klucza pozostał bez zmian.
Inni użytkownicy mogą go czytać, inny program ma go otwartego albo jest za duży na plik klucza; a żaden nowy plik nie może zająć jego miejsca w tym folderze. Ustaw go jako czytelny tylko dla siebie i zamknij programy, które go używają, albo uruchom program we własnym folderze, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key: the folder the program works in no longer exists!
It was deleted while the program ran, and nothing was saved.
Start the program in a folder that exists, then try that again.</source>
        <translation>Nie można zapisać pliku klucza crypter.key: folder, w którym działa program, już nie istnieje!
Został usunięty podczas działania programu i nic nie zostało zapisane.
Uruchom program w istniejącym folderze, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk, and the old key could not be put back!
The key file crypter.key may hold neither key now.
The disk may be full or failing. Once it works again, generate the key again: the same word always makes the same key.</source>
        <translation>Nie można zapisać nowego klucza na dysku, a starego klucza nie udało się przywrócić!
Plik klucza crypter.key może teraz nie zawierać żadnego z kluczy.
Dysk może być pełny lub uszkodzony. Gdy znów zadziała, wygeneruj klucz ponownie: to samo słowo zawsze daje ten sam klucz.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Decrypt</source>
        <comment>notebook page</comment>
        <translation>Odszyfrowywanie</translation>
    </message>
    <message>
        <source>Enter the encrypted string that you have
 in the text field below, and press &quot;DeCrypt&quot;</source>
        <translation>Wpisz poniżej zaszyfrowany ciąg znaków
 i naciśnij „Odszyfruj”</translation>
    </message>
    <message>
        <source>Token to decrypt</source>
        <translation>Token do odszyfrowania</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Odszyfruj</translation>
    </message>
    <message>
        <source>Decrypted text</source>
        <translation>Odszyfrowany tekst</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <comment>notebook page</comment>
        <translation>Szyfrowanie</translation>
    </message>
    <message>
        <source>Enter some text in the text field below.
Press &quot;EnCrypt&quot; to encrypt the text.</source>
        <translation>Wpisz tekst w polu tekstowym poniżej.
Naciśnij „Zaszyfruj”, aby go zaszyfrować.</translation>
    </message>
    <message>
        <source>Text to encrypt</source>
        <translation>Tekst do zaszyfrowania</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Zaszyfruj</translation>
    </message>
    <message>
        <source>Encrypted token</source>
        <translation>Zaszyfrowany token</translation>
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
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Generate New Key</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Wygeneruj nowy klucz</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <comment>File menu</comment>
        <extracomment>Two dots, not three. The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;O programie…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <extracomment>Read out by screen readers after Copy to Clipboard; never shown.</extracomment>
        <translation>Skopiowano do schowka.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>
Result:</source>
        <extracomment>The empty first line sets the label off from the field above.</extracomment>
        <translation>
Wynik:</translation>
    </message>
    <message>
        <source>%1
Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version.</extracomment>
        <translation>%1
Wersja %2</translation>
    </message>
    <message>
        <source>Sealwright logo: an envelope closed with a red wax seal</source>
        <translation>Logo Sealwright: koperta zamknięta czerwoną pieczęcią lakową</translation>
    </message>
    <message>
        <source>Sealwright icon: a red wax seal with a keyhole</source>
        <translation>Ikona Sealwright: czerwona pieczęć lakowa z dziurką od klucza</translation>
    </message>
</context>
<context>
    <name>PageActions</name>
    <message>
        <source>Missing KeyFile</source>
        <translation>Brak pliku klucza</translation>
    </message>
    <message>
        <source>Can&apos;t find any encryption keys!
You need to generate a KEY first in File Menu..</source>
        <translation>Nie znaleziono żadnego klucza szyfrowania!
Najpierw wygeneruj klucz w menu Plik.</translation>
    </message>
    <message>
        <source>Unreadable KeyFile</source>
        <translation>Nieczytelny plik klucza</translation>
    </message>
    <message>
        <source>Can&apos;t read the key file crypter.key!
Check that it is a readable file, then try that again.</source>
        <translation>Nie można odczytać pliku klucza crypter.key!
Sprawdź, czy można go odczytać, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Invalid KeyFile</source>
        <translation>Nieprawidłowy plik klucza</translation>
    </message>
    <message>
        <source>The key file crypter.key doesn&apos;t hold a valid key!
Generate the KEY again from your personal word in File Menu..</source>
        <translation>Plik klucza crypter.key nie zawiera prawidłowego klucza!
Wygeneruj klucz ponownie ze swojego osobistego słowa w menu Plik.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>I would need at least something to encrypt..
Please try that again.</source>
        <translation>Potrzebuję przynajmniej czegoś do zaszyfrowania.
Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Encryption Error</source>
        <translation>Błąd szyfrowania</translation>
    </message>
    <message>
        <source>Unable to EnCrypt the text: the system&apos;s secure random source or its cipher failed.
Nothing was changed. Please try that again.</source>
        <translation>Nie udało się zaszyfrować tekstu: zawiodło bezpieczne źródło losowości systemu lub jego szyfr.
Nic nie zostało zmienione. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>I would need at least something to be able to decrypt..
Please try that again.</source>
        <translation>Potrzebuję przynajmniej czegoś do odszyfrowania.
Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>Decryption Error!!

Unable to DeCrypt the input with the secret key stored in crypter.key

The current KEY does not match..</source>
        <translation>Błąd odszyfrowywania!

Nie można odszyfrować danych wejściowych tajnym kluczem zapisanym w crypter.key

Bieżący klucz nie pasuje.</translation>
    </message>
    <message>
        <source>Not a Text</source>
        <translation>To nie jest tekst</translation>
    </message>
    <message>
        <source>The token is valid, but what it holds is not text (it isn&apos;t UTF-8).
It was made by another program and can&apos;t be shown here.</source>
        <translation>Token jest prawidłowy, ale jego zawartość nie jest tekstem (nie jest w UTF-8).
Został utworzony przez inny program i nie może być tu wyświetlony.</translation>
    </message>
</context>
<context>
    <name>WordStrengthHint</name>
    <message>
        <source>very weak</source>
        <translation>bardzo słaba</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>słaba</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>średnia</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>silna</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>bardzo silna</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>mniej niż sekunda</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuty</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godziny</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dni</translation>
    </message>
    <message>
        <source>months</source>
        <translation>miesiące</translation>
    </message>
    <message>
        <source>years</source>
        <translation>lata</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>stulecia</translation>
    </message>
    <message>
        <source>more than a million years</source>
        <translation>ponad milion lat</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <extracomment>%1 is how strong the personal word is: very weak, weak, fair, strong or very strong.</extracomment>
        <translation>Siła: %1</translation>
    </message>
    <message>
        <source>Time to guess it with one graphics card: %1</source>
        <extracomment>%1 is a span of time: less than a second, seconds, minutes, ... centuries.</extracomment>
        <translation>Czas odgadnięcia jedną kartą graficzną: %1</translation>
    </message>
</context>
<context>
    <name>fields::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
</TS>
