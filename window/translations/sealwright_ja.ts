<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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

プログラミング言語:
%2

作者:
%3

%4</translation>
    </message>
    <message>
        <source>About this Software!</source>
        <translation>このソフトウェアについて</translation>
    </message>
</context>
<context>
    <name>ActionGuard</name>
    <message>
        <source>Out of Memory</source>
        <translation>メモリ不足</translation>
    </message>
    <message>
        <source>There isn&apos;t enough memory to finish that.
Close other programs, then try that again.</source>
        <translation>この操作を完了するためのメモリが足りません。
ほかのプログラムを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Unexpected Error</source>
        <translation>予期しないエラー</translation>
    </message>
    <message>
        <source>That could not be finished.
Please try that again.</source>
        <translation>操作を完了できませんでした。
もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>The crypto library %1 (OpenSSL 3) can&apos;t be loaded!
Without it, this program can&apos;t make keys or tokens, and nothing was changed.
Install OpenSSL 3&apos;s libcrypto, then start the program again.</source>
        <extracomment>%1 is the crypto library&apos;s file name, libcrypto.so.3.</extracomment>
        <translation>暗号ライブラリ %1 (OpenSSL 3) を読み込めません。
これがないと、このプログラムは鍵もトークンも作れません。何も変更されていません。
OpenSSL 3 の libcrypto をインストールしてから、プログラムを起動し直してください。</translation>
    </message>
    <message>
        <source>Crypto Library Missing</source>
        <translation>暗号ライブラリがありません</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>That is too long for this field: with it, the field would hold %L1 characters, and a field holds at most %L2 characters (about %3 MB of plain text).
Nothing was added; the field keeps what it had.</source>
        <translation>このフィールドには長すぎます。追加するとフィールドは %L1 文字になりますが、フィールドに入るのは最大 %L2 文字（プレーンテキストで約 %3 MB）です。
何も追加されていません。フィールドの内容はそのままです。</translation>
    </message>
    <message>
        <source>The token of this text would be %L1 characters long, and a field holds at most %L2 characters (about %3 MB of plain text).
Encrypt a shorter text. Nothing was changed.</source>
        <translation>このテキストのトークンは %L1 文字になりますが、フィールドに入るのは最大 %L2 文字（プレーンテキストで約 %3 MB）です。
もっと短いテキストを暗号化してください。何も変更されていません。</translation>
    </message>
    <message>
        <source>Too Long</source>
        <translation>長すぎます</translation>
    </message>
    <message>
        <source>Token Too Long</source>
        <translation>トークンが長すぎます</translation>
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
        <translation>秘密鍵ファイル (crypter.key) が
その単語から正常に作成されました。

重要: この単語を忘れないでください。
忘れると、暗号化したテキストを
復号できなくなります。</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>秘密鍵</translation>
    </message>
    <message>
        <source>Enter a personal Key</source>
        <translation>個人用のキーワードを入力してください</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>中止しました</translation>
    </message>
    <message>
        <source>User aborted the keygen.</source>
        <translation>鍵の生成を中止しました。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>I can&apos;t make a key out of nothing..
Please try that again.</source>
        <translation>何もないところから鍵は作れません。
もう一度お試しください。</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Keygen Error</source>
        <translation>鍵の生成エラー</translation>
    </message>
    <message>
        <source>Unable to make a key out of the word.
Your key file is unchanged. Please try that again.</source>
        <translation>単語から鍵を作成できませんでした。
鍵ファイルは変更されていません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>KeyFile Not Saved</source>
        <translation>鍵ファイルを保存できません</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key in this folder!
Your old key file, if any, is unchanged.
The folder isn&apos;t writable for you, or it is on a read-only disk. Start the program in a folder of your own, then try that again.</source>
        <translation>このフォルダーに鍵ファイル crypter.key を保存できません。
以前の鍵ファイルがあれば、変更されていません。
このフォルダーへの書き込み権限がないか、読み取り専用のディスク上にあります。自分のフォルダーでプログラムを起動して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: you may not write it!
Your old key file is unchanged.
It is read-only, or it belongs to someone else. Make it writable for you, then try that again.</source>
        <translation>鍵ファイル crypter.key を置き換えられません。書き込む権限がありません。
以前の鍵ファイルは変更されていません。
ファイルが読み取り専用か、ほかのユーザーの所有です。書き込めるようにしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is not a file!
What is there (a folder, a device or the like) is left as it is.
Move it out of the way, then try that again.</source>
        <translation>鍵ファイルを保存できません。このフォルダーの crypter.key はファイルではありません。
そこにあるもの（フォルダーやデバイスなど）はそのままです。
それを移動してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key where it stands: it is mounted there from another place!
Your old key file is unchanged.
Generate the key in the folder the file comes from, then try that again.</source>
        <translation>鍵ファイル crypter.key をその場所で置き換えられません。別の場所からマウントされています。
以前の鍵ファイルは変更されていません。
ファイルの元のフォルダーで鍵を生成して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk!
Your old key file, if any, is unchanged.
The disk may be full, or a limit on file sizes was reached. Free some space, then try that again.</source>
        <translation>新しい鍵をディスクに書き込めません。
以前の鍵ファイルがあれば、変更されていません。
ディスクがいっぱいか、ファイルサイズの上限に達した可能性があります。空き容量を増やして、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is a link that another user made!
The key is not written where it leads, and that file is unchanged.
Remove the link, or start the program in a folder of your own, then try that again.</source>
        <translation>鍵ファイルを保存できません。このフォルダーの crypter.key は、ほかのユーザーが作ったリンクです。
鍵はリンク先には書き込まれず、そのファイルは変更されていません。
リンクを削除するか、自分のフォルダーでプログラムを起動して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it belongs to another user!
The key is not written into another user&apos;s file, and that file is unchanged.
Move it out of the way, or start the program in a folder of your own, then try that again.</source>
        <translation>鍵ファイル crypter.key を置き換えられません。ほかのユーザーの所有です。
鍵はほかのユーザーのファイルには書き込まれず、そのファイルは変更されていません。
ファイルを移動するか、自分のフォルダーでプログラムを起動して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it has other names (hard links), and this folder belongs to another user!
The key is not written into a file that someone else may have linked here, and your old key file is unchanged.
Start the program in a folder of your own, then try that again.</source>
        <translation>鍵ファイル crypter.key を置き換えられません。ほかの名前 (ハードリンク) があり、このフォルダーはほかのユーザーの所有です。
ほかの人がここにリンクしたかもしれないファイルには鍵を書き込まず、以前の鍵ファイルは変更されていません。
自分のフォルダーでプログラムを起動して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key into the key file crypter.key where it stands!
Your old key file is unchanged.
Other users may read it, another program has it open, or it is too large to be a key file; and no new file can take its place in this folder. Make it readable by you alone and close the programs that use it, or start the program in a folder of your own, then try that again.</source>
        <translation>鍵ファイル crypter.key に、その場で新しい鍵を書き込めません。
以前の鍵ファイルは変更されていません。
他のユーザーが読める状態か、別のプログラムが開いているか、鍵ファイルとしては大きすぎます。また、このフォルダーでは新しいファイルで置き換えられません。自分だけが読めるようにして、使用中のプログラムを閉じるか、自分のフォルダーでプログラムを起動して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key: the folder the program works in no longer exists!
It was deleted while the program ran, and nothing was saved.
Start the program in a folder that exists, then try that again.</source>
        <translation>鍵ファイル crypter.key を保存できません。プログラムが作業しているフォルダーはもう存在しません。
プログラムの実行中に削除されたため、何も保存されていません。
存在するフォルダーでプログラムを起動して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk, and the old key could not be put back!
The key file crypter.key may hold neither key now.
The disk may be full or failing. Once it works again, generate the key again: the same word always makes the same key.</source>
        <translation>新しい鍵をディスクに書き込めず、以前の鍵も元に戻せませんでした。
鍵ファイル crypter.key には、今どちらの鍵も入っていない可能性があります。
ディスクがいっぱいか、故障している可能性があります。再び使えるようになったら、鍵をもう一度生成してください。同じ言葉からは常に同じ鍵が作られます。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Decrypt</source>
        <comment>notebook page</comment>
        <translation>復号</translation>
    </message>
    <message>
        <source>Enter the encrypted string that you have
 in the text field below, and press &quot;DeCrypt&quot;</source>
        <translation>お持ちの暗号化された文字列を
 下のテキスト欄に入力し、「復号」を押してください</translation>
    </message>
    <message>
        <source>Token to decrypt</source>
        <translation>復号するトークン</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>復号</translation>
    </message>
    <message>
        <source>Decrypted text</source>
        <translation>復号されたテキスト</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <comment>notebook page</comment>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Enter some text in the text field below.
Press &quot;EnCrypt&quot; to encrypt the text.</source>
        <translation>下のテキスト欄にテキストを入力してください。
「暗号化」を押すとテキストを暗号化します。</translation>
    </message>
    <message>
        <source>Text to encrypt</source>
        <translation>暗号化するテキスト</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Encrypted token</source>
        <translation>暗号化されたトークン</translation>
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
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Generate New Key</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>新しい鍵を生成(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <comment>File menu</comment>
        <extracomment>Two dots, not three. The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>バージョン情報(&amp;A)…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <extracomment>Read out by screen readers after Copy to Clipboard; never shown.</extracomment>
        <translation>クリップボードにコピーしました。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>
Result:</source>
        <extracomment>The empty first line sets the label off from the field above.</extracomment>
        <translation>
結果:</translation>
    </message>
    <message>
        <source>%1
Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version.</extracomment>
        <translation>%1
バージョン %2</translation>
    </message>
    <message>
        <source>Sealwright logo: an envelope closed with a red wax seal</source>
        <translation>Sealwright のロゴ: 赤い封蝋で閉じられた封筒</translation>
    </message>
    <message>
        <source>Sealwright icon: a red wax seal with a keyhole</source>
        <translation>Sealwright のアイコン: 鍵穴のある赤い封蝋</translation>
    </message>
</context>
<context>
    <name>PageActions</name>
    <message>
        <source>Missing KeyFile</source>
        <translation>鍵ファイルがありません</translation>
    </message>
    <message>
        <source>Can&apos;t find any encryption keys!
You need to generate a KEY first in File Menu..</source>
        <translation>暗号鍵が見つかりません。
先に「ファイル」メニューで鍵を生成してください。</translation>
    </message>
    <message>
        <source>Unreadable KeyFile</source>
        <translation>鍵ファイルを読み込めません</translation>
    </message>
    <message>
        <source>Can&apos;t read the key file crypter.key!
Check that it is a readable file, then try that again.</source>
        <translation>鍵ファイル crypter.key を読み込めません。
読み取り可能なファイルか確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Invalid KeyFile</source>
        <translation>無効な鍵ファイル</translation>
    </message>
    <message>
        <source>The key file crypter.key doesn&apos;t hold a valid key!
Generate the KEY again from your personal word in File Menu..</source>
        <translation>鍵ファイル crypter.key に有効な鍵がありません。
「ファイル」メニューで個人用の単語から鍵を生成し直してください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>I would need at least something to encrypt..
Please try that again.</source>
        <translation>暗号化するものが少なくとも何か必要です。
もう一度お試しください。</translation>
    </message>
    <message>
        <source>Encryption Error</source>
        <translation>暗号化エラー</translation>
    </message>
    <message>
        <source>Unable to EnCrypt the text: the system&apos;s secure random source or its cipher failed.
Nothing was changed. Please try that again.</source>
        <translation>テキストを暗号化できません: システムの安全な乱数源または暗号処理が失敗しました。
何も変更されていません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>I would need at least something to be able to decrypt..
Please try that again.</source>
        <translation>復号するものが少なくとも何か必要です。
もう一度お試しください。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Decryption Error!!

Unable to DeCrypt the input with the secret key stored in crypter.key

The current KEY does not match..</source>
        <translation>復号エラー

crypter.key に保存された秘密鍵で入力を復号できません

現在の鍵が一致しません。</translation>
    </message>
    <message>
        <source>Not a Text</source>
        <translation>テキストではありません</translation>
    </message>
    <message>
        <source>The token is valid, but what it holds is not text (it isn&apos;t UTF-8).
It was made by another program and can&apos;t be shown here.</source>
        <translation>トークンは有効ですが、中身はテキストではありません (UTF-8 ではありません)。
別のプログラムで作成されたため、ここには表示できません。</translation>
    </message>
</context>
<context>
    <name>WordStrengthHint</name>
    <message>
        <source>very weak</source>
        <translation>非常に弱い</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>弱い</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>強い</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>非常に強い</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>1秒未満</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>数秒</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>数分</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>数時間</translation>
    </message>
    <message>
        <source>days</source>
        <translation>数日</translation>
    </message>
    <message>
        <source>months</source>
        <translation>数か月</translation>
    </message>
    <message>
        <source>years</source>
        <translation>数年</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>数世紀</translation>
    </message>
    <message>
        <source>more than a million years</source>
        <translation>100万年以上</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <extracomment>%1 is how strong the personal word is: very weak, weak, fair, strong or very strong.</extracomment>
        <translation>強度: %1</translation>
    </message>
    <message>
        <source>Time to guess it with one graphics card: %1</source>
        <extracomment>%1 is a span of time: less than a second, seconds, minutes, ... centuries.</extracomment>
        <translation>グラフィックカード1枚で推測するのにかかる時間: %1</translation>
    </message>
</context>
<context>
    <name>fields::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
</TS>
