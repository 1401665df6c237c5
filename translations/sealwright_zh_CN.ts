<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
    <name>KeygenAbout</name>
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
        <source>Can&apos;t write the key file crypter.key in this folder!
Your old key file, if any, is unchanged.
Check that the folder is writable and that crypter.key, if there, is a file you may write, then try that again.</source>
        <translation>无法在此文件夹中写入密钥文件 crypter.key！
原有的密钥文件（如有）未被更改。
请检查该文件夹是否可写，以及您是否有权写入现有的 crypter.key，然后重试。</translation>
    </message>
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
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Generate New Key</source>
        <translation>生成新密钥</translation>
    </message>
    <message>
        <source>About..</source>
        <extracomment>Two dots, not three.</extracomment>
        <translation>关于…</translation>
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
</TS>
