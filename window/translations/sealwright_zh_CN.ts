<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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

编程语言：
%2

作者：
%3

%4</translation>
    </message>
    <message>
        <source>About this Software!</source>
        <translation>关于本软件</translation>
    </message>
</context>
<context>
    <name>ActionGuard</name>
    <message>
        <source>Out of Memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>There isn&apos;t enough memory to finish that.
Close other programs, then try that again.</source>
        <translation>内存不足，无法完成此操作。
请关闭其他程序，然后重试。</translation>
    </message>
    <message>
        <source>Unexpected Error</source>
        <translation>意外错误</translation>
    </message>
    <message>
        <source>That could not be finished.
Please try that again.</source>
        <translation>无法完成此操作。
请重试。</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>The crypto library %1 (OpenSSL 3) can&apos;t be loaded!
Without it, this program can&apos;t make keys or tokens, and nothing was changed.
Install OpenSSL 3&apos;s libcrypto, then start the program again.</source>
        <extracomment>%1 is the crypto library&apos;s file name, libcrypto.so.3.</extracomment>
        <translation>无法加载加密库 %1（OpenSSL 3）！
没有它，本程序无法生成密钥或令牌，未做任何更改。
请安装 OpenSSL 3 的 libcrypto，然后重新启动程序。</translation>
    </message>
    <message>
        <source>Crypto Library Missing</source>
        <translation>缺少加密库</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>That is too long for this field: with it, the field would hold %L1 characters, and a field holds at most %L2 characters (about %3 MB of plain text).
Nothing was added; the field keeps what it had.</source>
        <translation>内容太长，此字段无法容纳：加入后字段将有 %L1 个字符，而一个字段最多容纳 %L2 个字符（约 %3 MB 纯文本）。
未添加任何内容；字段保留原有内容。</translation>
    </message>
    <message>
        <source>The token of this text would be %L1 characters long, and a field holds at most %L2 characters (about %3 MB of plain text).
Encrypt a shorter text. Nothing was changed.</source>
        <translation>此文本的令牌将长达 %L1 个字符，而一个字段最多容纳 %L2 个字符（约 %3 MB 纯文本）。
请加密较短的文本。未做任何更改。</translation>
    </message>
    <message>
        <source>Too Long</source>
        <translation>内容太长</translation>
    </message>
    <message>
        <source>Token Too Long</source>
        <translation>令牌太长</translation>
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
        <translation>您的密钥文件 (crypter.key)
已根据该词语成功创建。

重要提示！请勿忘记该词语！
否则，您将无法
解密任何已加密的文本！</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>密钥</translation>
    </message>
    <message>
        <source>Enter a personal Key</source>
        <translation>请输入个人密钥词语</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>已中止！</translation>
    </message>
    <message>
        <source>User aborted the keygen.</source>
        <translation>已中止密钥生成。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>I can&apos;t make a key out of nothing..
Please try that again.</source>
        <translation>无法凭空生成密钥。
请重试。</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>Keygen Error</source>
        <translation>密钥生成错误</translation>
    </message>
    <message>
        <source>Unable to make a key out of the word.
Your key file is unchanged. Please try that again.</source>
        <translation>无法根据该词语生成密钥。
您的密钥文件未被更改。请重试。</translation>
    </message>
    <message>
        <source>KeyFile Not Saved</source>
        <translation>密钥文件未保存</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key in this folder!
Your old key file, if any, is unchanged.
The folder isn&apos;t writable for you, or it is on a read-only disk. Start the program in a folder of your own, then try that again.</source>
        <translation>无法在此文件夹中保存密钥文件 crypter.key！
原有的密钥文件（如有）未被更改。
您无权写入该文件夹，或者它位于只读磁盘上。请在您自己的文件夹中启动程序，然后重试。</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: you may not write it!
Your old key file is unchanged.
It is read-only, or it belongs to someone else. Make it writable for you, then try that again.</source>
        <translation>无法替换密钥文件 crypter.key：您无权写入该文件！
原有的密钥文件未被更改。
该文件为只读，或者属于其他人。请使其对您可写，然后重试。</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is not a file!
What is there (a folder, a device or the like) is left as it is.
Move it out of the way, then try that again.</source>
        <translation>无法保存密钥文件：此文件夹中的 crypter.key 不是文件！
该位置的内容（文件夹、设备等）保持原样。
请将其移走，然后重试。</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key where it stands: it is mounted there from another place!
Your old key file is unchanged.
Generate the key in the folder the file comes from, then try that again.</source>
        <translation>无法在原位置替换密钥文件 crypter.key：它是从其他位置挂载到此处的！
原有的密钥文件未被更改。
请在该文件所在的原始文件夹中生成密钥，然后重试。</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk!
Your old key file, if any, is unchanged.
The disk may be full, or a limit on file sizes was reached. Free some space, then try that again.</source>
        <translation>无法将新密钥写入磁盘！
原有的密钥文件（如有）未被更改。
磁盘可能已满，或已达到文件大小限制。请释放一些空间，然后重试。</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is a link that another user made!
The key is not written where it leads, and that file is unchanged.
Remove the link, or start the program in a folder of your own, then try that again.</source>
        <translation>无法保存密钥文件：此文件夹中的 crypter.key 是其他用户创建的链接！
密钥不会写入它指向的位置，该文件未被更改。
请删除该链接，或在您自己的文件夹中启动程序，然后重试。</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it belongs to another user!
The key is not written into another user&apos;s file, and that file is unchanged.
Move it out of the way, or start the program in a folder of your own, then try that again.</source>
        <translation>无法替换密钥文件 crypter.key：它属于其他用户！
密钥不会写入其他用户的文件，该文件未被更改。
请将它移走，或在您自己的文件夹中启动程序，然后重试。</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it has other names (hard links), and this folder belongs to another user!
The key is not written into a file that someone else may have linked here, and your old key file is unchanged.
Start the program in a folder of your own, then try that again.</source>
        <translation>无法替换密钥文件 crypter.key：它还有其他名称（硬链接），且此文件夹属于其他用户！
密钥不会写入可能由他人链接到此处的文件，原有的密钥文件未被更改。
请在您自己的文件夹中启动程序，然后重试。</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key into the key file crypter.key where it stands!
Your old key file is unchanged.
Other users may read it, another program has it open, or it is too large to be a key file; and no new file can take its place in this folder. Make it readable by you alone and close the programs that use it, or start the program in a folder of your own, then try that again.</source>
        <translation>无法在原位置将新密钥写入密钥文件 crypter.key！
您原来的密钥文件没有改变。
其他用户可以读取它，另一个程序正打开着它，或者它太大，不是密钥文件；而且在此文件夹中无法用新文件替换它。请将其设为仅您自己可读并关闭使用它的程序，或在您自己的文件夹中启动程序，然后再试一次。</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key: the folder the program works in no longer exists!
It was deleted while the program ran, and nothing was saved.
Start the program in a folder that exists, then try that again.</source>
        <translation>无法保存密钥文件 crypter.key：程序工作的文件夹已不存在！
它在程序运行期间被删除，没有保存任何内容。
请在一个存在的文件夹中启动程序，然后再试一次。</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk, and the old key could not be put back!
The key file crypter.key may hold neither key now.
The disk may be full or failing. Once it works again, generate the key again: the same word always makes the same key.</source>
        <translation>无法将新密钥写入磁盘，也无法恢复旧密钥！
密钥文件 crypter.key 现在可能两个密钥都不包含。
磁盘可能已满或出现故障。待其恢复正常后，请重新生成密钥：同一个词总是生成同一个密钥。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Decrypt</source>
        <comment>notebook page</comment>
        <translation>解密</translation>
    </message>
    <message>
        <source>Enter the encrypted string that you have
 in the text field below, and press &quot;DeCrypt&quot;</source>
        <translation>请将您的加密字符串输入
 下方的文本框，然后点击“解密”</translation>
    </message>
    <message>
        <source>Token to decrypt</source>
        <translation>要解密的令牌</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>解密</translation>
    </message>
    <message>
        <source>Decrypted text</source>
        <translation>解密后的文本</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <comment>notebook page</comment>
        <translation>加密</translation>
    </message>
    <message>
        <source>Enter some text in the text field below.
Press &quot;EnCrypt&quot; to encrypt the text.</source>
        <translation>请在下方的文本框中输入文本。
点击“加密”即可加密该文本。</translation>
    </message>
    <message>
        <source>Text to encrypt</source>
        <translation>要加密的文本</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Encrypted token</source>
        <translation>加密后的令牌</translation>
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
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Generate New Key</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>生成新密钥(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <comment>File menu</comment>
        <extracomment>Two dots, not three. The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>关于(&amp;A)…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <extracomment>Read out by screen readers after Copy to Clipboard; never shown.</extracomment>
        <translation>已复制到剪贴板。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>
Result:</source>
        <extracomment>The empty first line sets the label off from the field above.</extracomment>
        <translation>
结果：</translation>
    </message>
    <message>
        <source>%1
Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version.</extracomment>
        <translation>%1
版本 %2</translation>
    </message>
    <message>
        <source>Sealwright logo: an envelope closed with a red wax seal</source>
        <translation>Sealwright 标志：一个用红色火漆封口的信封</translation>
    </message>
    <message>
        <source>Sealwright icon: a red wax seal with a keyhole</source>
        <translation>Sealwright 图标：一枚带钥匙孔的红色火漆印</translation>
    </message>
</context>
<context>
    <name>PageActions</name>
    <message>
        <source>Missing KeyFile</source>
        <translation>缺少密钥文件</translation>
    </message>
    <message>
        <source>Can&apos;t find any encryption keys!
You need to generate a KEY first in File Menu..</source>
        <translation>找不到任何加密密钥！
请先在“文件”菜单中生成密钥。</translation>
    </message>
    <message>
        <source>Unreadable KeyFile</source>
        <translation>无法读取密钥文件</translation>
    </message>
    <message>
        <source>Can&apos;t read the key file crypter.key!
Check that it is a readable file, then try that again.</source>
        <translation>无法读取密钥文件 crypter.key！
请检查它是否为可读文件，然后重试。</translation>
    </message>
    <message>
        <source>Invalid KeyFile</source>
        <translation>密钥文件无效</translation>
    </message>
    <message>
        <source>The key file crypter.key doesn&apos;t hold a valid key!
Generate the KEY again from your personal word in File Menu..</source>
        <translation>密钥文件 crypter.key 中没有有效的密钥！
请在“文件”菜单中用您的个人词语重新生成密钥。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>I would need at least something to encrypt..
Please try that again.</source>
        <translation>至少需要输入一些要加密的内容。
请重试。</translation>
    </message>
    <message>
        <source>Encryption Error</source>
        <translation>加密错误</translation>
    </message>
    <message>
        <source>Unable to EnCrypt the text: the system&apos;s secure random source or its cipher failed.
Nothing was changed. Please try that again.</source>
        <translation>无法加密文本：系统的安全随机源或其加密算法出错。
未作任何更改。请重试。</translation>
    </message>
    <message>
        <source>I would need at least something to be able to decrypt..
Please try that again.</source>
        <translation>至少需要输入一些要解密的内容。
请重试。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Decryption Error!!

Unable to DeCrypt the input with the secret key stored in crypter.key

The current KEY does not match..</source>
        <translation>解密错误！

无法使用 crypter.key 中保存的密钥解密输入内容

当前密钥不匹配。</translation>
    </message>
    <message>
        <source>Not a Text</source>
        <translation>不是文本</translation>
    </message>
    <message>
        <source>The token is valid, but what it holds is not text (it isn&apos;t UTF-8).
It was made by another program and can&apos;t be shown here.</source>
        <translation>该令牌有效，但其内容不是文本（不是 UTF-8）。
它由其他程序生成，无法在此显示。</translation>
    </message>
</context>
<context>
    <name>WordStrengthHint</name>
    <message>
        <source>very weak</source>
        <translation>非常弱</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>强</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>非常强</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>不到一秒</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>数秒</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>数分钟</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>数小时</translation>
    </message>
    <message>
        <source>days</source>
        <translation>数天</translation>
    </message>
    <message>
        <source>months</source>
        <translation>数月</translation>
    </message>
    <message>
        <source>years</source>
        <translation>数年</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>数百年</translation>
    </message>
    <message>
        <source>more than a million years</source>
        <translation>超过一百万年</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <extracomment>%1 is how strong the personal word is: very weak, weak, fair, strong or very strong.</extracomment>
        <translation>强度：%1</translation>
    </message>
    <message>
        <source>Time to guess it with one graphics card: %1</source>
        <extracomment>%1 is a span of time: less than a second, seconds, minutes, ... centuries.</extracomment>
        <translation>用一块显卡猜出它所需的时间：%1</translation>
    </message>
</context>
<context>
    <name>fields::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
</TS>
