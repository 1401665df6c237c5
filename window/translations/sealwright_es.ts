<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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

Lenguaje de programación:
%2

Escrito por:
%3

%4</translation>
    </message>
    <message>
        <source>About this Software!</source>
        <translation>Acerca de este programa</translation>
    </message>
</context>
<context>
    <name>ActionGuard</name>
    <message>
        <source>Out of Memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>There isn&apos;t enough memory to finish that.
Close other programs, then try that again.</source>
        <translation>No hay suficiente memoria para terminar la operación.
Cierre otros programas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Unexpected Error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>That could not be finished.
Please try that again.</source>
        <translation>No se pudo terminar la operación.
Vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>The crypto library %1 (OpenSSL 3) can&apos;t be loaded!
Without it, this program can&apos;t make keys or tokens, and nothing was changed.
Install OpenSSL 3&apos;s libcrypto, then start the program again.</source>
        <extracomment>%1 is the crypto library&apos;s file name, libcrypto.so.3.</extracomment>
        <translation>¡No se puede cargar la biblioteca criptográfica %1 (OpenSSL 3)!
Sin ella, este programa no puede crear claves ni tokens, y no se ha cambiado nada.
Instale la libcrypto de OpenSSL 3 y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>Crypto Library Missing</source>
        <translation>Falta la biblioteca criptográfica</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>That is too long for this field: with it, the field would hold %L1 characters, and a field holds at most %L2 characters (about %3 MB of plain text).
Nothing was added; the field keeps what it had.</source>
        <translation>Es demasiado largo para este campo: con ello, el campo tendría %L1 caracteres, y un campo admite como máximo %L2 caracteres (unos %3 MB de texto sin formato).
No se ha añadido nada; el campo conserva lo que tenía.</translation>
    </message>
    <message>
        <source>The token of this text would be %L1 characters long, and a field holds at most %L2 characters (about %3 MB of plain text).
Encrypt a shorter text. Nothing was changed.</source>
        <translation>El token de este texto tendría %L1 caracteres, y un campo admite como máximo %L2 caracteres (unos %3 MB de texto sin formato).
Cifre un texto más corto. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Too Long</source>
        <translation>Demasiado largo</translation>
    </message>
    <message>
        <source>Token Too Long</source>
        <translation>Token demasiado largo</translation>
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
        <translation>Su archivo de clave secreta (crypter.key)
se ha creado correctamente a partir de la palabra.

¡IMPORTANTE! ¡NO OLVIDE LA PALABRA!
Si la olvida, no podrá
descifrar ningún texto cifrado.</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Clave secreta</translation>
    </message>
    <message>
        <source>Enter a personal Key</source>
        <translation>Introduzca una palabra clave personal</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>¡Cancelado!</translation>
    </message>
    <message>
        <source>User aborted the keygen.</source>
        <translation>Se ha cancelado la generación de la clave.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>I can&apos;t make a key out of nothing..
Please try that again.</source>
        <translation>No puedo crear una clave de la nada.
Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>¡Completado!</translation>
    </message>
    <message>
        <source>Keygen Error</source>
        <translation>Error al generar la clave</translation>
    </message>
    <message>
        <source>Unable to make a key out of the word.
Your key file is unchanged. Please try that again.</source>
        <translation>No se pudo crear una clave a partir de la palabra.
Su archivo de clave no ha cambiado. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>KeyFile Not Saved</source>
        <translation>Archivo de clave no guardado</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key in this folder!
Your old key file, if any, is unchanged.
The folder isn&apos;t writable for you, or it is on a read-only disk. Start the program in a folder of your own, then try that again.</source>
        <translation>¡No se puede guardar el archivo de clave crypter.key en esta carpeta!
Su archivo de clave anterior, si existe, no ha cambiado.
No tiene permiso de escritura en la carpeta, o está en un disco de solo lectura. Inicie el programa en una carpeta propia y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: you may not write it!
Your old key file is unchanged.
It is read-only, or it belongs to someone else. Make it writable for you, then try that again.</source>
        <translation>¡No se puede reemplazar el archivo de clave crypter.key: no tiene permiso para escribirlo!
Su archivo de clave anterior no ha cambiado.
Es de solo lectura o pertenece a otra persona. Permita que usted pueda escribirlo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is not a file!
What is there (a folder, a device or the like) is left as it is.
Move it out of the way, then try that again.</source>
        <translation>¡No se puede guardar el archivo de clave: crypter.key no es un archivo en esta carpeta!
Lo que hay allí (una carpeta, un dispositivo o similar) se deja como está.
Quítelo de en medio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key where it stands: it is mounted there from another place!
Your old key file is unchanged.
Generate the key in the folder the file comes from, then try that again.</source>
        <translation>¡No se puede reemplazar el archivo de clave crypter.key donde está: está montado allí desde otro lugar!
Su archivo de clave anterior no ha cambiado.
Genere la clave en la carpeta de la que procede el archivo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk!
Your old key file, if any, is unchanged.
The disk may be full, or a limit on file sizes was reached. Free some space, then try that again.</source>
        <translation>¡No se puede escribir la nueva clave en el disco!
Su archivo de clave anterior, si existe, no ha cambiado.
Puede que el disco esté lleno o que se haya alcanzado un límite de tamaño de archivo. Libere espacio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is a link that another user made!
The key is not written where it leads, and that file is unchanged.
Remove the link, or start the program in a folder of your own, then try that again.</source>
        <translation>¡No se puede guardar el archivo de clave: crypter.key en esta carpeta es un enlace creado por otro usuario!
La clave no se escribe adonde apunta, y ese archivo no ha cambiado.
Elimine el enlace, o inicie el programa en una carpeta propia, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it belongs to another user!
The key is not written into another user&apos;s file, and that file is unchanged.
Move it out of the way, or start the program in a folder of your own, then try that again.</source>
        <translation>¡No se puede reemplazar el archivo de clave crypter.key: pertenece a otro usuario!
La clave no se escribe en el archivo de otro usuario, y ese archivo no ha cambiado.
Quítelo de en medio, o inicie el programa en una carpeta propia, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it has other names (hard links), and this folder belongs to another user!
The key is not written into a file that someone else may have linked here, and your old key file is unchanged.
Start the program in a folder of your own, then try that again.</source>
        <translation>¡No se puede reemplazar el archivo de clave crypter.key: tiene otros nombres (enlaces duros) y esta carpeta pertenece a otro usuario!
La clave no se escribe en un archivo que otra persona pudo haber enlazado aquí, y su archivo de clave anterior no ha cambiado.
Inicie el programa en una carpeta propia y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key into the key file crypter.key where it stands!
Your old key file is unchanged.
Other users may read it, another program has it open, or it is too large to be a key file; and no new file can take its place in this folder. Make it readable by you alone and close the programs that use it, or start the program in a folder of your own, then try that again.</source>
        <translation>¡No se puede escribir la nueva clave en el archivo de clave crypter.key donde está!
Su archivo de clave anterior no ha cambiado.
Otros usuarios pueden leerlo, otro programa lo tiene abierto o es demasiado grande para ser un archivo de clave; y ningún archivo nuevo puede ocupar su lugar en esta carpeta. Hágalo legible solo para usted y cierre los programas que lo usan, o inicie el programa en una carpeta propia, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key: the folder the program works in no longer exists!
It was deleted while the program ran, and nothing was saved.
Start the program in a folder that exists, then try that again.</source>
        <translation>No se puede guardar el archivo de clave crypter.key: ¡la carpeta en la que trabaja el programa ya no existe!
Se eliminó mientras el programa se ejecutaba, y no se guardó nada.
Inicie el programa en una carpeta que exista y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk, and the old key could not be put back!
The key file crypter.key may hold neither key now.
The disk may be full or failing. Once it works again, generate the key again: the same word always makes the same key.</source>
        <translation>¡No se puede escribir la nueva clave en el disco, y no se pudo restaurar la clave anterior!
Puede que el archivo de clave crypter.key no contenga ahora ninguna de las dos claves.
El disco puede estar lleno o averiado. Cuando vuelva a funcionar, genere la clave de nuevo: la misma palabra siempre da la misma clave.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Decrypt</source>
        <comment>notebook page</comment>
        <translation>Descifrar</translation>
    </message>
    <message>
        <source>Enter the encrypted string that you have
 in the text field below, and press &quot;DeCrypt&quot;</source>
        <translation>Introduzca abajo la cadena cifrada
 y pulse «Descifrar»</translation>
    </message>
    <message>
        <source>Token to decrypt</source>
        <translation>Token que descifrar</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Descifrar</translation>
    </message>
    <message>
        <source>Decrypted text</source>
        <translation>Texto descifrado</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <comment>notebook page</comment>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Enter some text in the text field below.
Press &quot;EnCrypt&quot; to encrypt the text.</source>
        <translation>Introduzca un texto en el campo de abajo.
Pulse «Cifrar» para cifrarlo.</translation>
    </message>
    <message>
        <source>Text to encrypt</source>
        <translation>Texto que cifrar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Encrypted token</source>
        <translation>Token cifrado</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Generate New Key</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Generar clave nueva</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <comment>File menu</comment>
        <extracomment>Two dots, not three. The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Acerca de…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <extracomment>Read out by screen readers after Copy to Clipboard; never shown.</extracomment>
        <translation>Copiado al portapapeles.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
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
Versión %2</translation>
    </message>
    <message>
        <source>Sealwright logo: an envelope closed with a red wax seal</source>
        <translation>Logotipo de Sealwright: un sobre cerrado con un sello de lacre rojo</translation>
    </message>
    <message>
        <source>Sealwright icon: a red wax seal with a keyhole</source>
        <translation>Icono de Sealwright: un sello de lacre rojo con el ojo de una cerradura</translation>
    </message>
</context>
<context>
    <name>PageActions</name>
    <message>
        <source>Missing KeyFile</source>
        <translation>Falta el archivo de clave</translation>
    </message>
    <message>
        <source>Can&apos;t find any encryption keys!
You need to generate a KEY first in File Menu..</source>
        <translation>¡No se encuentra ninguna clave de cifrado!
Primero debe generar una clave en el menú Archivo.</translation>
    </message>
    <message>
        <source>Unreadable KeyFile</source>
        <translation>Archivo de clave ilegible</translation>
    </message>
    <message>
        <source>Can&apos;t read the key file crypter.key!
Check that it is a readable file, then try that again.</source>
        <translation>¡No se puede leer el archivo de clave crypter.key!
Compruebe que es un archivo legible y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Invalid KeyFile</source>
        <translation>Archivo de clave no válido</translation>
    </message>
    <message>
        <source>The key file crypter.key doesn&apos;t hold a valid key!
Generate the KEY again from your personal word in File Menu..</source>
        <translation>¡El archivo de clave crypter.key no contiene una clave válida!
Vuelva a generar la clave a partir de su palabra personal en el menú Archivo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>I would need at least something to encrypt..
Please try that again.</source>
        <translation>Necesito al menos algo que cifrar.
Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Encryption Error</source>
        <translation>Error de cifrado</translation>
    </message>
    <message>
        <source>Unable to EnCrypt the text: the system&apos;s secure random source or its cipher failed.
Nothing was changed. Please try that again.</source>
        <translation>No se pudo cifrar el texto: ha fallado la fuente aleatoria segura del sistema o su cifrado.
No se ha cambiado nada. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>I would need at least something to be able to decrypt..
Please try that again.</source>
        <translation>Necesito al menos algo que descifrar.
Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Decryption Error!!

Unable to DeCrypt the input with the secret key stored in crypter.key

The current KEY does not match..</source>
        <translation>¡Error de descifrado!

No se puede descifrar la entrada con la clave secreta guardada en crypter.key

La clave actual no coincide.</translation>
    </message>
    <message>
        <source>Not a Text</source>
        <translation>No es un texto</translation>
    </message>
    <message>
        <source>The token is valid, but what it holds is not text (it isn&apos;t UTF-8).
It was made by another program and can&apos;t be shown here.</source>
        <translation>El token es válido, pero su contenido no es texto (no es UTF-8).
Lo ha creado otro programa y no se puede mostrar aquí.</translation>
    </message>
</context>
<context>
    <name>WordStrengthHint</name>
    <message>
        <source>very weak</source>
        <translation>muy débil</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>aceptable</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>muy fuerte</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>menos de un segundo</translation>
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
        <translation>días</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>siglos</translation>
    </message>
    <message>
        <source>more than a million years</source>
        <translation>más de un millón de años</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <extracomment>%1 is how strong the personal word is: very weak, weak, fair, strong or very strong.</extracomment>
        <translation>Fortaleza: %1</translation>
    </message>
    <message>
        <source>Time to guess it with one graphics card: %1</source>
        <extracomment>%1 is a span of time: less than a second, seconds, minutes, ... centuries.</extracomment>
        <translation>Tiempo para adivinarla con una tarjeta gráfica: %1</translation>
    </message>
</context>
<context>
    <name>fields::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
</TS>
