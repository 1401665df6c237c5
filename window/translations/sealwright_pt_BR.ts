<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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

Linguagem de programação:
%2

Escrito por:
%3

%4</translation>
    </message>
    <message>
        <source>About this Software!</source>
        <translation>Sobre este programa</translation>
    </message>
</context>
<context>
    <name>ActionGuard</name>
    <message>
        <source>Out of Memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>There isn&apos;t enough memory to finish that.
Close other programs, then try that again.</source>
        <translation>Não há memória suficiente para concluir a operação.
Feche outros programas e tente novamente.</translation>
    </message>
    <message>
        <source>Unexpected Error</source>
        <translation>Erro inesperado</translation>
    </message>
    <message>
        <source>That could not be finished.
Please try that again.</source>
        <translation>Não foi possível concluir a operação.
Tente novamente.</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>The crypto library %1 (OpenSSL 3) can&apos;t be loaded!
Without it, this program can&apos;t make keys or tokens, and nothing was changed.
Install OpenSSL 3&apos;s libcrypto, then start the program again.</source>
        <extracomment>%1 is the crypto library&apos;s file name, libcrypto.so.3.</extracomment>
        <translation>Não é possível carregar a biblioteca criptográfica %1 (OpenSSL 3)!
Sem ela, este programa não pode criar chaves nem tokens, e nada foi alterado.
Instale a libcrypto do OpenSSL 3 e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>Crypto Library Missing</source>
        <translation>Biblioteca criptográfica ausente</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>That is too long for this field: with it, the field would hold %L1 characters, and a field holds at most %L2 characters (about %3 MB of plain text).
Nothing was added; the field keeps what it had.</source>
        <translation>Isso é longo demais para este campo: com isso, o campo teria %L1 caracteres, e um campo comporta no máximo %L2 caracteres (cerca de %3 MB de texto simples).
Nada foi adicionado; o campo mantém o que tinha.</translation>
    </message>
    <message>
        <source>The token of this text would be %L1 characters long, and a field holds at most %L2 characters (about %3 MB of plain text).
Encrypt a shorter text. Nothing was changed.</source>
        <translation>O token deste texto teria %L1 caracteres, e um campo comporta no máximo %L2 caracteres (cerca de %3 MB de texto simples).
Criptografe um texto mais curto. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Too Long</source>
        <translation>Longo demais</translation>
    </message>
    <message>
        <source>Token Too Long</source>
        <translation>Token longo demais</translation>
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
        <translation>Seu arquivo de chave secreta (crypter.key)
foi criado com sucesso a partir da palavra.

IMPORTANTE! NÃO ESQUEÇA A PALAVRA!
Se esquecer, você não conseguirá
descriptografar nenhum texto criptografado!</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Chave secreta</translation>
    </message>
    <message>
        <source>Enter a personal Key</source>
        <translation>Digite uma palavra-chave pessoal</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Cancelado!</translation>
    </message>
    <message>
        <source>User aborted the keygen.</source>
        <translation>A geração da chave foi cancelada.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>I can&apos;t make a key out of nothing..
Please try that again.</source>
        <translation>Não consigo criar uma chave a partir do nada.
Tente novamente.</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>Concluído!</translation>
    </message>
    <message>
        <source>Keygen Error</source>
        <translation>Erro ao gerar a chave</translation>
    </message>
    <message>
        <source>Unable to make a key out of the word.
Your key file is unchanged. Please try that again.</source>
        <translation>Não foi possível criar uma chave a partir da palavra.
Seu arquivo de chave não foi alterado. Tente novamente.</translation>
    </message>
    <message>
        <source>KeyFile Not Saved</source>
        <translation>Arquivo de chave não salvo</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key in this folder!
Your old key file, if any, is unchanged.
The folder isn&apos;t writable for you, or it is on a read-only disk. Start the program in a folder of your own, then try that again.</source>
        <translation>Não é possível salvar o arquivo de chave crypter.key nesta pasta!
Seu arquivo de chave anterior, se houver, não foi alterado.
Você não tem permissão de gravação na pasta, ou ela está em um disco somente leitura. Inicie o programa em uma pasta sua e tente novamente.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: you may not write it!
Your old key file is unchanged.
It is read-only, or it belongs to someone else. Make it writable for you, then try that again.</source>
        <translation>Não é possível substituir o arquivo de chave crypter.key: você não tem permissão para gravá-lo!
Seu arquivo de chave anterior não foi alterado.
Ele é somente leitura ou pertence a outra pessoa. Torne-o gravável para você e tente novamente.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is not a file!
What is there (a folder, a device or the like) is left as it is.
Move it out of the way, then try that again.</source>
        <translation>Não é possível salvar o arquivo de chave: crypter.key nesta pasta não é um arquivo!
O que está lá (uma pasta, um dispositivo ou algo assim) é mantido como está.
Tire-o do caminho e tente novamente.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key where it stands: it is mounted there from another place!
Your old key file is unchanged.
Generate the key in the folder the file comes from, then try that again.</source>
        <translation>Não é possível substituir o arquivo de chave crypter.key onde ele está: ele foi montado ali a partir de outro local!
Seu arquivo de chave anterior não foi alterado.
Gere a chave na pasta de onde o arquivo vem e tente novamente.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk!
Your old key file, if any, is unchanged.
The disk may be full, or a limit on file sizes was reached. Free some space, then try that again.</source>
        <translation>Não é possível gravar a nova chave no disco!
Seu arquivo de chave anterior, se houver, não foi alterado.
O disco pode estar cheio, ou um limite de tamanho de arquivo foi atingido. Libere espaço e tente novamente.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is a link that another user made!
The key is not written where it leads, and that file is unchanged.
Remove the link, or start the program in a folder of your own, then try that again.</source>
        <translation>Não é possível salvar o arquivo de chave: crypter.key nesta pasta é um link criado por outro usuário!
A chave não é gravada no destino dele, e esse arquivo não foi alterado.
Remova o link, ou inicie o programa em uma pasta sua, e tente novamente.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it belongs to another user!
The key is not written into another user&apos;s file, and that file is unchanged.
Move it out of the way, or start the program in a folder of your own, then try that again.</source>
        <translation>Não é possível substituir o arquivo de chave crypter.key: ele pertence a outro usuário!
A chave não é gravada no arquivo de outro usuário, e esse arquivo não foi alterado.
Tire-o do caminho, ou inicie o programa em uma pasta sua, e tente novamente.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it has other names (hard links), and this folder belongs to another user!
The key is not written into a file that someone else may have linked here, and your old key file is unchanged.
Start the program in a folder of your own, then try that again.</source>
        <translation>Não é possível substituir o arquivo de chave crypter.key: ele tem outros nomes (links físicos), e esta pasta pertence a outro usuário!
A chave não é gravada em um arquivo que outra pessoa pode ter vinculado aqui, e seu arquivo de chave anterior não foi alterado.
Inicie o programa em uma pasta sua e tente novamente.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key into the key file crypter.key where it stands!
Your old key file is unchanged.
Other users may read it, another program has it open, or it is too large to be a key file; and no new file can take its place in this folder. Make it readable by you alone and close the programs that use it, or start the program in a folder of your own, then try that again.</source>
        <translation>Não é possível gravar a nova chave no arquivo de chave crypter.key onde ele está!
Seu arquivo de chave antigo não foi alterado.
Outros usuários podem lê-lo, outro programa o mantém aberto ou ele é grande demais para ser um arquivo de chave; e nenhum arquivo novo pode ocupar o lugar dele nesta pasta. Torne-o legível só para você e feche os programas que o usam, ou inicie o programa em uma pasta sua, e tente novamente.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key: the folder the program works in no longer exists!
It was deleted while the program ran, and nothing was saved.
Start the program in a folder that exists, then try that again.</source>
        <translation>Não é possível salvar o arquivo de chave crypter.key: a pasta em que o programa trabalha não existe mais!
Ela foi excluída enquanto o programa rodava, e nada foi salvo.
Inicie o programa em uma pasta que exista e tente novamente.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk, and the old key could not be put back!
The key file crypter.key may hold neither key now.
The disk may be full or failing. Once it works again, generate the key again: the same word always makes the same key.</source>
        <translation>Não é possível gravar a nova chave no disco, e a chave antiga não pôde ser restaurada!
O arquivo de chave crypter.key talvez não contenha agora nenhuma das duas chaves.
O disco pode estar cheio ou com defeito. Quando ele voltar a funcionar, gere a chave novamente: a mesma palavra sempre gera a mesma chave.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Decrypt</source>
        <comment>notebook page</comment>
        <translation>Descriptografar</translation>
    </message>
    <message>
        <source>Enter the encrypted string that you have
 in the text field below, and press &quot;DeCrypt&quot;</source>
        <translation>Digite abaixo o texto criptografado
 e clique em “Descriptografar”</translation>
    </message>
    <message>
        <source>Token to decrypt</source>
        <translation>Token a descriptografar</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Descriptografar</translation>
    </message>
    <message>
        <source>Decrypted text</source>
        <translation>Texto descriptografado</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <comment>notebook page</comment>
        <translation>Criptografar</translation>
    </message>
    <message>
        <source>Enter some text in the text field below.
Press &quot;EnCrypt&quot; to encrypt the text.</source>
        <translation>Digite um texto abaixo.
Clique em “Criptografar” para criptografá-lo.</translation>
    </message>
    <message>
        <source>Text to encrypt</source>
        <translation>Texto a criptografar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Criptografar</translation>
    </message>
    <message>
        <source>Encrypted token</source>
        <translation>Token criptografado</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Generate New Key</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Gerar nova chave</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <comment>File menu</comment>
        <extracomment>Two dots, not three. The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>S&amp;obre…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <extracomment>Read out by screen readers after Copy to Clipboard; never shown.</extracomment>
        <translation>Copiado para a área de transferência.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>
Result:</source>
        <extracomment>The empty first line sets the label off from the field above.</extracomment>
        <translation>
Resultado:</translation>
    </message>
    <message>
        <source>%1
Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version.</extracomment>
        <translation>%1
Versão %2</translation>
    </message>
    <message>
        <source>Sealwright logo: an envelope closed with a red wax seal</source>
        <translation>Logotipo do Sealwright: um envelope fechado com um selo de cera vermelho</translation>
    </message>
    <message>
        <source>Sealwright icon: a red wax seal with a keyhole</source>
        <translation>Ícone do Sealwright: um selo de cera vermelho com um buraco de fechadura</translation>
    </message>
</context>
<context>
    <name>PageActions</name>
    <message>
        <source>Missing KeyFile</source>
        <translation>Arquivo de chave ausente</translation>
    </message>
    <message>
        <source>Can&apos;t find any encryption keys!
You need to generate a KEY first in File Menu..</source>
        <translation>Nenhuma chave de criptografia encontrada!
Primeiro você precisa gerar uma chave no menu Arquivo.</translation>
    </message>
    <message>
        <source>Unreadable KeyFile</source>
        <translation>Arquivo de chave ilegível</translation>
    </message>
    <message>
        <source>Can&apos;t read the key file crypter.key!
Check that it is a readable file, then try that again.</source>
        <translation>Não é possível ler o arquivo de chave crypter.key!
Verifique se é um arquivo legível e tente novamente.</translation>
    </message>
    <message>
        <source>Invalid KeyFile</source>
        <translation>Arquivo de chave inválido</translation>
    </message>
    <message>
        <source>The key file crypter.key doesn&apos;t hold a valid key!
Generate the KEY again from your personal word in File Menu..</source>
        <translation>O arquivo de chave crypter.key não contém uma chave válida!
Gere a chave novamente a partir da sua palavra pessoal no menu Arquivo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>I would need at least something to encrypt..
Please try that again.</source>
        <translation>Preciso de pelo menos alguma coisa para criptografar.
Tente novamente.</translation>
    </message>
    <message>
        <source>Encryption Error</source>
        <translation>Erro de criptografia</translation>
    </message>
    <message>
        <source>Unable to EnCrypt the text: the system&apos;s secure random source or its cipher failed.
Nothing was changed. Please try that again.</source>
        <translation>Não foi possível criptografar o texto: a fonte aleatória segura do sistema ou a sua cifra falhou.
Nada foi alterado. Tente novamente.</translation>
    </message>
    <message>
        <source>I would need at least something to be able to decrypt..
Please try that again.</source>
        <translation>Preciso de pelo menos alguma coisa para descriptografar.
Tente novamente.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>Decryption Error!!

Unable to DeCrypt the input with the secret key stored in crypter.key

The current KEY does not match..</source>
        <translation>Erro de descriptografia!

Não é possível descriptografar a entrada com a chave secreta armazenada em crypter.key

A chave atual não corresponde.</translation>
    </message>
    <message>
        <source>Not a Text</source>
        <translation>Não é um texto</translation>
    </message>
    <message>
        <source>The token is valid, but what it holds is not text (it isn&apos;t UTF-8).
It was made by another program and can&apos;t be shown here.</source>
        <translation>O token é válido, mas o conteúdo não é texto (não é UTF-8).
Ele foi criado por outro programa e não pode ser exibido aqui.</translation>
    </message>
</context>
<context>
    <name>WordStrengthHint</name>
    <message>
        <source>very weak</source>
        <translation>muito fraca</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>fraca</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>razoável</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>muito forte</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>menos de um segundo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>years</source>
        <translation>anos</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>séculos</translation>
    </message>
    <message>
        <source>more than a million years</source>
        <translation>mais de um milhão de anos</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <extracomment>%1 is how strong the personal word is: very weak, weak, fair, strong or very strong.</extracomment>
        <translation>Força: %1</translation>
    </message>
    <message>
        <source>Time to guess it with one graphics card: %1</source>
        <extracomment>%1 is a span of time: less than a second, seconds, minutes, ... centuries.</extracomment>
        <translation>Tempo para adivinhá-la com uma placa de vídeo: %1</translation>
    </message>
</context>
<context>
    <name>fields::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
</TS>
