<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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

لغة البرمجة:
%2

المؤلف:
%3

%4</translation>
    </message>
    <message>
        <source>About this Software!</source>
        <translation>حول هذا البرنامج</translation>
    </message>
</context>
<context>
    <name>ActionGuard</name>
    <message>
        <source>Out of Memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>There isn&apos;t enough memory to finish that.
Close other programs, then try that again.</source>
        <translation>لا تتوفر ذاكرة كافية لإتمام العملية.
أغلق البرامج الأخرى ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Unexpected Error</source>
        <translation>خطأ غير متوقع</translation>
    </message>
    <message>
        <source>That could not be finished.
Please try that again.</source>
        <translation>تعذّر إتمام العملية.
يُرجى إعادة المحاولة.</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>The crypto library %1 (OpenSSL 3) can&apos;t be loaded!
Without it, this program can&apos;t make keys or tokens, and nothing was changed.
Install OpenSSL 3&apos;s libcrypto, then start the program again.</source>
        <extracomment>%1 is the crypto library&apos;s file name, libcrypto.so.3.</extracomment>
        <translation>تعذّر تحميل مكتبة التشفير %1 (OpenSSL 3)!
من دونها لا يستطيع هذا البرنامج إنشاء مفاتيح ولا رموز، ولم يتغير شيء.
ثبّت مكتبة libcrypto من OpenSSL 3، ثم أعد تشغيل البرنامج.</translation>
    </message>
    <message>
        <source>Crypto Library Missing</source>
        <translation>مكتبة التشفير مفقودة</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>That is too long for this field: with it, the field would hold %L1 characters, and a field holds at most %L2 characters (about %3 MB of plain text).
Nothing was added; the field keeps what it had.</source>
        <translation>هذا أطول مما يتسع له هذا الحقل: سيحوي الحقل معه %L1 حرفًا، والحقل يتسع لـ %L2 حرفًا على الأكثر (نحو %3 ميغابايت من النص العادي).
لم يُضف شيء؛ يحتفظ الحقل بما كان فيه.</translation>
    </message>
    <message>
        <source>The token of this text would be %L1 characters long, and a field holds at most %L2 characters (about %3 MB of plain text).
Encrypt a shorter text. Nothing was changed.</source>
        <translation>سيكون طول الرمز المميز لهذا النص %L1 حرفًا، والحقل يتسع لـ %L2 حرفًا على الأكثر (نحو %3 ميغابايت من النص العادي).
شفّر نصًا أقصر. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>Too Long</source>
        <translation>طويل جدًا</translation>
    </message>
    <message>
        <source>Token Too Long</source>
        <translation>الرمز المميز طويل جدًا</translation>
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
        <translation>تم إنشاء ملف مفتاحك السري (crypter.key)
من الكلمة بنجاح.

هام! لا تنسَ هذه الكلمة!
إن نسيتها فلن تتمكن
من فك تشفير أي نص مشفّر!</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>المفتاح السري</translation>
    </message>
    <message>
        <source>Enter a personal Key</source>
        <translation>أدخل كلمة مفتاح شخصية</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>أُلغي!</translation>
    </message>
    <message>
        <source>User aborted the keygen.</source>
        <translation>ألغى المستخدم توليد المفتاح.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>I can&apos;t make a key out of nothing..
Please try that again.</source>
        <translation>لا يمكنني إنشاء مفتاح من لا شيء.
يُرجى إعادة المحاولة.</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>اكتمل!</translation>
    </message>
    <message>
        <source>Keygen Error</source>
        <translation>خطأ في توليد المفتاح</translation>
    </message>
    <message>
        <source>Unable to make a key out of the word.
Your key file is unchanged. Please try that again.</source>
        <translation>تعذّر إنشاء مفتاح من الكلمة.
لم يتغير ملف المفتاح. يُرجى إعادة المحاولة.</translation>
    </message>
    <message>
        <source>KeyFile Not Saved</source>
        <translation>لم يُحفظ ملف المفتاح</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key in this folder!
Your old key file, if any, is unchanged.
The folder isn&apos;t writable for you, or it is on a read-only disk. Start the program in a folder of your own, then try that again.</source>
        <translation>تعذّر حفظ ملف المفتاح crypter.key في هذا المجلد!
لم يتغير ملف المفتاح السابق إن وُجد.
لا يحق لك الكتابة في هذا المجلد، أو أنه على قرص للقراءة فقط. شغّل البرنامج في مجلد خاص بك، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: you may not write it!
Your old key file is unchanged.
It is read-only, or it belongs to someone else. Make it writable for you, then try that again.</source>
        <translation>تعذّر استبدال ملف المفتاح crypter.key: لا يحق لك الكتابة فيه!
لم يتغير ملف المفتاح السابق.
الملف للقراءة فقط، أو أنه يخص شخصًا آخر. اجعله قابلًا للكتابة لك، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is not a file!
What is there (a folder, a device or the like) is left as it is.
Move it out of the way, then try that again.</source>
        <translation>تعذّر حفظ ملف المفتاح: crypter.key في هذا المجلد ليس ملفًا!
ما يوجد هناك (مجلد أو جهاز أو ما شابه) يبقى كما هو.
انقله من مكانه، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key where it stands: it is mounted there from another place!
Your old key file is unchanged.
Generate the key in the folder the file comes from, then try that again.</source>
        <translation>تعذّر استبدال ملف المفتاح crypter.key في مكانه: إنه مركَّب هناك من مكان آخر!
لم يتغير ملف المفتاح السابق.
ولّد المفتاح في المجلد الذي يأتي منه الملف، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk!
Your old key file, if any, is unchanged.
The disk may be full, or a limit on file sizes was reached. Free some space, then try that again.</source>
        <translation>تعذّرت كتابة المفتاح الجديد على القرص!
لم يتغير ملف المفتاح السابق إن وُجد.
قد يكون القرص ممتلئًا، أو بلغ حجم الملف الحد المسموح. حرّر بعض المساحة، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is a link that another user made!
The key is not written where it leads, and that file is unchanged.
Remove the link, or start the program in a folder of your own, then try that again.</source>
        <translation>تعذّر حفظ ملف المفتاح: crypter.key في هذا المجلد رابط أنشأه مستخدم آخر!
لا يُكتب المفتاح حيث يشير الرابط، ولم يتغير ذلك الملف.
احذف الرابط، أو شغّل البرنامج في مجلد خاص بك، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it belongs to another user!
The key is not written into another user&apos;s file, and that file is unchanged.
Move it out of the way, or start the program in a folder of your own, then try that again.</source>
        <translation>تعذّر استبدال ملف المفتاح crypter.key: إنه يخص مستخدمًا آخر!
لا يُكتب المفتاح في ملف مستخدم آخر، ولم يتغير ذلك الملف.
انقله من مكانه، أو شغّل البرنامج في مجلد خاص بك، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it has other names (hard links), and this folder belongs to another user!
The key is not written into a file that someone else may have linked here, and your old key file is unchanged.
Start the program in a folder of your own, then try that again.</source>
        <translation>تعذّر استبدال ملف المفتاح crypter.key: له أسماء أخرى (روابط صلبة)، وهذا المجلد يخص مستخدمًا آخر!
لا يُكتب المفتاح في ملف ربما ربطه شخص آخر هنا، ولم يتغير ملف المفتاح السابق.
شغّل البرنامج في مجلد خاص بك، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key into the key file crypter.key where it stands!
Your old key file is unchanged.
Other users may read it, another program has it open, or it is too large to be a key file; and no new file can take its place in this folder. Make it readable by you alone and close the programs that use it, or start the program in a folder of your own, then try that again.</source>
        <translation>لا يمكن كتابة المفتاح الجديد في ملف المفتاح crypter.key في مكانه!
ملف المفتاح القديم لم يتغير.
قد يتمكن مستخدمون آخرون من قراءته، أو يفتحه برنامج آخر، أو أنه أكبر من أن يكون ملف مفتاح؛ ولا يمكن لملف جديد أن يحل محله في هذا المجلد. اجعله مقروءًا لك وحدك وأغلق البرامج التي تستخدمه، أو شغّل البرنامج في مجلد خاص بك، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key: the folder the program works in no longer exists!
It was deleted while the program ran, and nothing was saved.
Start the program in a folder that exists, then try that again.</source>
        <translation>لا يمكن حفظ ملف المفتاح crypter.key: المجلد الذي يعمل فيه البرنامج لم يعد موجودًا!
لقد حُذف أثناء تشغيل البرنامج، ولم يُحفظ شيء.
شغّل البرنامج في مجلد موجود، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk, and the old key could not be put back!
The key file crypter.key may hold neither key now.
The disk may be full or failing. Once it works again, generate the key again: the same word always makes the same key.</source>
        <translation>لا يمكن كتابة المفتاح الجديد على القرص، وتعذّرت إعادة المفتاح القديم!
قد لا يحتوي ملف المفتاح crypter.key الآن على أي من المفتاحين.
قد يكون القرص ممتلئًا أو معطلًا. عندما يعمل مجددًا، أنشئ المفتاح مرة أخرى: الكلمة نفسها تعطي دائمًا المفتاح نفسه.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Decrypt</source>
        <comment>notebook page</comment>
        <translation>فك التشفير</translation>
    </message>
    <message>
        <source>Enter the encrypted string that you have
 in the text field below, and press &quot;DeCrypt&quot;</source>
        <translation>أدخل النص المشفّر الذي لديك
 في حقل النص أدناه، ثم اضغط «فك التشفير»</translation>
    </message>
    <message>
        <source>Token to decrypt</source>
        <translation>الرمز المميز المراد فك تشفيره</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>فك التشفير</translation>
    </message>
    <message>
        <source>Decrypted text</source>
        <translation>النص بعد فك التشفير</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <comment>notebook page</comment>
        <translation>التشفير</translation>
    </message>
    <message>
        <source>Enter some text in the text field below.
Press &quot;EnCrypt&quot; to encrypt the text.</source>
        <translation>أدخل نصًا في حقل النص أدناه.
اضغط «تشفير» لتشفير النص.</translation>
    </message>
    <message>
        <source>Text to encrypt</source>
        <translation>النص المراد تشفيره</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>تشفير</translation>
    </message>
    <message>
        <source>Encrypted token</source>
        <translation>الرمز المميز المشفّر</translation>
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
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Generate New Key</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;توليد مفتاح جديد</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <comment>File menu</comment>
        <extracomment>Two dots, not three. The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;حول…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <extracomment>Read out by screen readers after Copy to Clipboard; never shown.</extracomment>
        <translation>نُسخ إلى الحافظة.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>
Result:</source>
        <extracomment>The empty first line sets the label off from the field above.</extracomment>
        <translation>
النتيجة:</translation>
    </message>
    <message>
        <source>%1
Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version.</extracomment>
        <translation>%1
الإصدار %2</translation>
    </message>
    <message>
        <source>Sealwright logo: an envelope closed with a red wax seal</source>
        <translation>شعار Sealwright: ظرف مغلق بختم شمعي أحمر</translation>
    </message>
    <message>
        <source>Sealwright icon: a red wax seal with a keyhole</source>
        <translation>أيقونة Sealwright: ختم شمعي أحمر فيه ثقب مفتاح</translation>
    </message>
</context>
<context>
    <name>PageActions</name>
    <message>
        <source>Missing KeyFile</source>
        <translation>ملف المفتاح مفقود</translation>
    </message>
    <message>
        <source>Can&apos;t find any encryption keys!
You need to generate a KEY first in File Menu..</source>
        <translation>لم يُعثر على أي مفتاح تشفير!
عليك أولًا توليد مفتاح من قائمة «ملف».</translation>
    </message>
    <message>
        <source>Unreadable KeyFile</source>
        <translation>تعذّرت قراءة ملف المفتاح</translation>
    </message>
    <message>
        <source>Can&apos;t read the key file crypter.key!
Check that it is a readable file, then try that again.</source>
        <translation>تعذّرت قراءة ملف المفتاح crypter.key!
تحقق من أنه ملف قابل للقراءة، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Invalid KeyFile</source>
        <translation>ملف المفتاح غير صالح</translation>
    </message>
    <message>
        <source>The key file crypter.key doesn&apos;t hold a valid key!
Generate the KEY again from your personal word in File Menu..</source>
        <translation>لا يحتوي ملف المفتاح crypter.key على مفتاح صالح!
ولّد المفتاح مجددًا من كلمتك الشخصية في قائمة «ملف».</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>I would need at least something to encrypt..
Please try that again.</source>
        <translation>أحتاج على الأقل إلى شيء لتشفيره.
يُرجى إعادة المحاولة.</translation>
    </message>
    <message>
        <source>Encryption Error</source>
        <translation>خطأ في التشفير</translation>
    </message>
    <message>
        <source>Unable to EnCrypt the text: the system&apos;s secure random source or its cipher failed.
Nothing was changed. Please try that again.</source>
        <translation>تعذّر تشفير النص: فشل مصدر العشوائية الآمن في النظام أو خوارزمية التشفير.
لم يتغير شيء. يُرجى إعادة المحاولة.</translation>
    </message>
    <message>
        <source>I would need at least something to be able to decrypt..
Please try that again.</source>
        <translation>أحتاج على الأقل إلى شيء لفك تشفيره.
يُرجى إعادة المحاولة.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Decryption Error!!

Unable to DeCrypt the input with the secret key stored in crypter.key

The current KEY does not match..</source>
        <translation>خطأ في فك التشفير!

تعذّر فك تشفير المُدخل بالمفتاح السري المحفوظ في crypter.key

المفتاح الحالي غير مطابق.</translation>
    </message>
    <message>
        <source>Not a Text</source>
        <translation>ليس نصًا</translation>
    </message>
    <message>
        <source>The token is valid, but what it holds is not text (it isn&apos;t UTF-8).
It was made by another program and can&apos;t be shown here.</source>
        <translation>الرمز المميز صالح، لكن محتواه ليس نصًا (ليس UTF-8).
أنشأه برنامج آخر ولا يمكن عرضه هنا.</translation>
    </message>
</context>
<context>
    <name>WordStrengthHint</name>
    <message>
        <source>very weak</source>
        <translation>ضعيفة جدًا</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>ضعيفة</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>مقبولة</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>قوية</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>قوية جدًا</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>أقل من ثانية</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>days</source>
        <translation>أيام</translation>
    </message>
    <message>
        <source>months</source>
        <translation>أشهر</translation>
    </message>
    <message>
        <source>years</source>
        <translation>سنوات</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>قرون</translation>
    </message>
    <message>
        <source>more than a million years</source>
        <translation>أكثر من مليون سنة</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <extracomment>%1 is how strong the personal word is: very weak, weak, fair, strong or very strong.</extracomment>
        <translation>القوة: %1</translation>
    </message>
    <message>
        <source>Time to guess it with one graphics card: %1</source>
        <extracomment>%1 is a span of time: less than a second, seconds, minutes, ... centuries.</extracomment>
        <translation>الوقت اللازم لتخمينها ببطاقة رسومات واحدة: %1</translation>
    </message>
</context>
<context>
    <name>fields::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>ت&amp;راجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
</TS>
