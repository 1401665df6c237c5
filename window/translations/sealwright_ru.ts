<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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

Язык программирования:
%2

Автор:
%3

%4</translation>
    </message>
    <message>
        <source>About this Software!</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>ActionGuard</name>
    <message>
        <source>Out of Memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>There isn&apos;t enough memory to finish that.
Close other programs, then try that again.</source>
        <translation>Недостаточно памяти для завершения операции.
Закройте другие программы и повторите попытку.</translation>
    </message>
    <message>
        <source>Unexpected Error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
    <message>
        <source>That could not be finished.
Please try that again.</source>
        <translation>Не удалось завершить операцию.
Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>The crypto library %1 (OpenSSL 3) can&apos;t be loaded!
Without it, this program can&apos;t make keys or tokens, and nothing was changed.
Install OpenSSL 3&apos;s libcrypto, then start the program again.</source>
        <extracomment>%1 is the crypto library&apos;s file name, libcrypto.so.3.</extracomment>
        <translation>Не удаётся загрузить криптографическую библиотеку %1 (OpenSSL 3)!
Без неё программа не может создавать ключи и токены; ничего не изменено.
Установите libcrypto из OpenSSL 3 и запустите программу снова.</translation>
    </message>
    <message>
        <source>Crypto Library Missing</source>
        <translation>Нет криптографической библиотеки</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>That is too long for this field: with it, the field would hold %L1 characters, and a field holds at most %L2 characters (about %3 MB of plain text).
Nothing was added; the field keeps what it had.</source>
        <translation>Это слишком длинно для этого поля: тогда в поле было бы %L1 символов, а поле вмещает не более %L2 символов (около %3 МБ простого текста).
Ничего не добавлено; в поле осталось то, что было.</translation>
    </message>
    <message>
        <source>The token of this text would be %L1 characters long, and a field holds at most %L2 characters (about %3 MB of plain text).
Encrypt a shorter text. Nothing was changed.</source>
        <translation>Токен этого текста имел бы длину %L1 символов, а поле вмещает не более %L2 символов (около %3 МБ простого текста).
Зашифруйте более короткий текст. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Too Long</source>
        <translation>Слишком длинно</translation>
    </message>
    <message>
        <source>Token Too Long</source>
        <translation>Слишком длинный токен</translation>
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
        <translation>Ваш файл секретного ключа (crypter.key)
успешно создан из слова.

ВАЖНО! НЕ ЗАБУДЬТЕ ЭТО СЛОВО!
Иначе вы не сможете
расшифровать ни один зашифрованный текст!</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Секретный ключ</translation>
    </message>
    <message>
        <source>Enter a personal Key</source>
        <translation>Введите личное ключевое слово</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Отменено!</translation>
    </message>
    <message>
        <source>User aborted the keygen.</source>
        <translation>Создание ключа отменено.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>I can&apos;t make a key out of nothing..
Please try that again.</source>
        <translation>Я не могу создать ключ из ничего.
Повторите попытку.</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Keygen Error</source>
        <translation>Ошибка создания ключа</translation>
    </message>
    <message>
        <source>Unable to make a key out of the word.
Your key file is unchanged. Please try that again.</source>
        <translation>Не удалось создать ключ из слова.
Файл ключа не изменён. Повторите попытку.</translation>
    </message>
    <message>
        <source>KeyFile Not Saved</source>
        <translation>Файл ключа не сохранён</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key in this folder!
Your old key file, if any, is unchanged.
The folder isn&apos;t writable for you, or it is on a read-only disk. Start the program in a folder of your own, then try that again.</source>
        <translation>Не удаётся сохранить файл ключа crypter.key в этой папке!
Прежний файл ключа, если он был, не изменён.
У вас нет права записи в эту папку, или она находится на диске, доступном только для чтения. Запустите программу в своей папке и повторите попытку.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: you may not write it!
Your old key file is unchanged.
It is read-only, or it belongs to someone else. Make it writable for you, then try that again.</source>
        <translation>Не удаётся заменить файл ключа crypter.key: у вас нет права на запись в него!
Прежний файл ключа не изменён.
Он доступен только для чтения или принадлежит другому пользователю. Разрешите себе запись в него и повторите попытку.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is not a file!
What is there (a folder, a device or the like) is left as it is.
Move it out of the way, then try that again.</source>
        <translation>Не удаётся сохранить файл ключа: crypter.key в этой папке не является файлом!
То, что там находится (папка, устройство и т. п.), остаётся как есть.
Уберите это и повторите попытку.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key where it stands: it is mounted there from another place!
Your old key file is unchanged.
Generate the key in the folder the file comes from, then try that again.</source>
        <translation>Не удаётся заменить файл ключа crypter.key на его месте: он подключён туда из другого места!
Прежний файл ключа не изменён.
Создайте ключ в папке, откуда взят файл, и повторите попытку.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk!
Your old key file, if any, is unchanged.
The disk may be full, or a limit on file sizes was reached. Free some space, then try that again.</source>
        <translation>Не удаётся записать новый ключ на диск!
Прежний файл ключа, если он был, не изменён.
Возможно, диск заполнен или достигнут предел размера файлов. Освободите место и повторите попытку.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is a link that another user made!
The key is not written where it leads, and that file is unchanged.
Remove the link, or start the program in a folder of your own, then try that again.</source>
        <translation>Не удаётся сохранить файл ключа: crypter.key в этой папке — ссылка, созданная другим пользователем!
Ключ не записывается туда, куда она ведёт, и тот файл не изменён.
Удалите ссылку или запустите программу в своей папке и повторите попытку.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it belongs to another user!
The key is not written into another user&apos;s file, and that file is unchanged.
Move it out of the way, or start the program in a folder of your own, then try that again.</source>
        <translation>Не удаётся заменить файл ключа crypter.key: он принадлежит другому пользователю!
Ключ не записывается в файл другого пользователя, и тот файл не изменён.
Уберите его или запустите программу в своей папке и повторите попытку.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it has other names (hard links), and this folder belongs to another user!
The key is not written into a file that someone else may have linked here, and your old key file is unchanged.
Start the program in a folder of your own, then try that again.</source>
        <translation>Не удаётся заменить файл ключа crypter.key: у него есть другие имена (жёсткие ссылки), а эта папка принадлежит другому пользователю!
Ключ не записывается в файл, который кто-то другой мог сюда привязать, и прежний файл ключа не изменён.
Запустите программу в своей папке и повторите попытку.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key into the key file crypter.key where it stands!
Your old key file is unchanged.
Other users may read it, another program has it open, or it is too large to be a key file; and no new file can take its place in this folder. Make it readable by you alone and close the programs that use it, or start the program in a folder of your own, then try that again.</source>
        <translation>Не удаётся записать новый ключ в файл ключа crypter.key на его месте!
Ваш прежний файл ключа не изменён.
Другие пользователи могут его читать, другая программа держит его открытым, или он слишком велик для файла ключа; а новый файл не может занять его место в этой папке. Сделайте его доступным для чтения только вам и закройте программы, которые его используют, или запустите программу в своей папке, затем попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key: the folder the program works in no longer exists!
It was deleted while the program ran, and nothing was saved.
Start the program in a folder that exists, then try that again.</source>
        <translation>Не удаётся сохранить файл ключа crypter.key: папка, в которой работает программа, больше не существует!
Она была удалена во время работы программы, и ничего не сохранено.
Запустите программу в существующей папке, затем попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk, and the old key could not be put back!
The key file crypter.key may hold neither key now.
The disk may be full or failing. Once it works again, generate the key again: the same word always makes the same key.</source>
        <translation>Не удаётся записать новый ключ на диск, и прежний ключ не удалось вернуть!
Файл ключа crypter.key теперь может не содержать ни одного из ключей.
Диск может быть переполнен или неисправен. Когда он снова заработает, создайте ключ заново: одно и то же слово всегда даёт один и тот же ключ.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Decrypt</source>
        <comment>notebook page</comment>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Enter the encrypted string that you have
 in the text field below, and press &quot;DeCrypt&quot;</source>
        <translation>Введите ниже зашифрованную строку
 и нажмите «Расшифровать»</translation>
    </message>
    <message>
        <source>Token to decrypt</source>
        <translation>Токен для расшифровки</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Расшифровать</translation>
    </message>
    <message>
        <source>Decrypted text</source>
        <translation>Расшифрованный текст</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <comment>notebook page</comment>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>Enter some text in the text field below.
Press &quot;EnCrypt&quot; to encrypt the text.</source>
        <translation>Введите текст в поле ниже.
Нажмите «Зашифровать» для шифрования.</translation>
    </message>
    <message>
        <source>Text to encrypt</source>
        <translation>Текст для шифрования</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Зашифровать</translation>
    </message>
    <message>
        <source>Encrypted token</source>
        <translation>Зашифрованный токен</translation>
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
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Generate New Key</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Создать новый ключ</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <comment>File menu</comment>
        <extracomment>Two dots, not three. The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;О программе…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <extracomment>Read out by screen readers after Copy to Clipboard; never shown.</extracomment>
        <translation>Скопировано в буфер обмена.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>
Result:</source>
        <extracomment>The empty first line sets the label off from the field above.</extracomment>
        <translation>
Результат:</translation>
    </message>
    <message>
        <source>%1
Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version.</extracomment>
        <translation>%1
Версия %2</translation>
    </message>
    <message>
        <source>Sealwright logo: an envelope closed with a red wax seal</source>
        <translation>Логотип Sealwright: конверт, запечатанный красной сургучной печатью</translation>
    </message>
    <message>
        <source>Sealwright icon: a red wax seal with a keyhole</source>
        <translation>Значок Sealwright: красная сургучная печать с замочной скважиной</translation>
    </message>
</context>
<context>
    <name>PageActions</name>
    <message>
        <source>Missing KeyFile</source>
        <translation>Нет файла ключа</translation>
    </message>
    <message>
        <source>Can&apos;t find any encryption keys!
You need to generate a KEY first in File Menu..</source>
        <translation>Ключи шифрования не найдены!
Сначала создайте ключ в меню «Файл».</translation>
    </message>
    <message>
        <source>Unreadable KeyFile</source>
        <translation>Файл ключа не читается</translation>
    </message>
    <message>
        <source>Can&apos;t read the key file crypter.key!
Check that it is a readable file, then try that again.</source>
        <translation>Не удаётся прочитать файл ключа crypter.key!
Убедитесь, что файл доступен для чтения, и повторите попытку.</translation>
    </message>
    <message>
        <source>Invalid KeyFile</source>
        <translation>Недопустимый файл ключа</translation>
    </message>
    <message>
        <source>The key file crypter.key doesn&apos;t hold a valid key!
Generate the KEY again from your personal word in File Menu..</source>
        <translation>Файл ключа crypter.key не содержит допустимого ключа!
Создайте ключ заново из своего личного слова в меню «Файл».</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>I would need at least something to encrypt..
Please try that again.</source>
        <translation>Мне нужно хоть что-нибудь для шифрования.
Повторите попытку.</translation>
    </message>
    <message>
        <source>Encryption Error</source>
        <translation>Ошибка шифрования</translation>
    </message>
    <message>
        <source>Unable to EnCrypt the text: the system&apos;s secure random source or its cipher failed.
Nothing was changed. Please try that again.</source>
        <translation>Не удалось зашифровать текст: сбой надёжного системного источника случайных чисел или шифра.
Ничего не изменено. Повторите попытку.</translation>
    </message>
    <message>
        <source>I would need at least something to be able to decrypt..
Please try that again.</source>
        <translation>Мне нужно хоть что-нибудь для расшифровки.
Повторите попытку.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ОШИБКА</translation>
    </message>
    <message>
        <source>Decryption Error!!

Unable to DeCrypt the input with the secret key stored in crypter.key

The current KEY does not match..</source>
        <translation>Ошибка расшифровки!

Не удаётся расшифровать входные данные секретным ключом из crypter.key

Текущий ключ не подходит.</translation>
    </message>
    <message>
        <source>Not a Text</source>
        <translation>Это не текст</translation>
    </message>
    <message>
        <source>The token is valid, but what it holds is not text (it isn&apos;t UTF-8).
It was made by another program and can&apos;t be shown here.</source>
        <translation>Токен действителен, но его содержимое — не текст (не UTF-8).
Он создан другой программой и не может быть показан здесь.</translation>
    </message>
</context>
<context>
    <name>WordStrengthHint</name>
    <message>
        <source>very weak</source>
        <translation>очень низкая</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>низкая</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>средняя</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>высокая</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>очень высокая</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>меньше секунды</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минуты</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>часы</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дни</translation>
    </message>
    <message>
        <source>months</source>
        <translation>месяцы</translation>
    </message>
    <message>
        <source>years</source>
        <translation>годы</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>века</translation>
    </message>
    <message>
        <source>more than a million years</source>
        <translation>больше миллиона лет</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <extracomment>%1 is how strong the personal word is: very weak, weak, fair, strong or very strong.</extracomment>
        <translation>Надёжность: %1</translation>
    </message>
    <message>
        <source>Time to guess it with one graphics card: %1</source>
        <extracomment>%1 is a span of time: less than a second, seconds, minutes, ... centuries.</extracomment>
        <translation>Время подбора на одной видеокарте: %1</translation>
    </message>
</context>
<context>
    <name>fields::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
</TS>
