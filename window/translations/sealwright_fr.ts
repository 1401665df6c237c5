<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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

Langage de programmation&#xa0;:
%2

Écrit par&#xa0;:
%3

%4</translation>
    </message>
    <message>
        <source>About this Software!</source>
        <translation>À propos de ce logiciel</translation>
    </message>
</context>
<context>
    <name>ActionGuard</name>
    <message>
        <source>Out of Memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>There isn&apos;t enough memory to finish that.
Close other programs, then try that again.</source>
        <translation>Il n’y a pas assez de mémoire pour terminer cette opération.
Fermez d’autres programmes, puis réessayez.</translation>
    </message>
    <message>
        <source>Unexpected Error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>That could not be finished.
Please try that again.</source>
        <translation>L’opération n’a pas pu être terminée.
Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>The crypto library %1 (OpenSSL 3) can&apos;t be loaded!
Without it, this program can&apos;t make keys or tokens, and nothing was changed.
Install OpenSSL 3&apos;s libcrypto, then start the program again.</source>
        <extracomment>%1 is the crypto library&apos;s file name, libcrypto.so.3.</extracomment>
        <translation>La bibliothèque cryptographique %1 (OpenSSL 3) ne peut pas être chargée&#xa0;!
Sans elle, ce programme ne peut créer ni clés ni jetons, et rien n’a été modifié.
Installez la libcrypto d’OpenSSL 3, puis relancez le programme.</translation>
    </message>
    <message>
        <source>Crypto Library Missing</source>
        <translation>Bibliothèque cryptographique absente</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>That is too long for this field: with it, the field would hold %L1 characters, and a field holds at most %L2 characters (about %3 MB of plain text).
Nothing was added; the field keeps what it had.</source>
        <translation>C’est trop long pour ce champ&#xa0;: le champ contiendrait alors %L1 caractères, alors qu’un champ en contient au plus %L2 (environ %3 Mo de texte brut).
Rien n’a été ajouté&#xa0;; le champ garde son contenu.</translation>
    </message>
    <message>
        <source>The token of this text would be %L1 characters long, and a field holds at most %L2 characters (about %3 MB of plain text).
Encrypt a shorter text. Nothing was changed.</source>
        <translation>Le jeton de ce texte ferait %L1 caractères, alors qu’un champ en contient au plus %L2 (environ %3 Mo de texte brut).
Chiffrez un texte plus court. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Too Long</source>
        <translation>Trop long</translation>
    </message>
    <message>
        <source>Token Too Long</source>
        <translation>Jeton trop long</translation>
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
        <translation>Votre fichier de clé secrète (crypter.key)
a été créé avec succès à partir du mot.

IMPORTANT&#xa0;! NE L’OUBLIEZ PAS&#xa0;!
Sinon, vous ne pourrez plus
déchiffrer aucun texte chiffré&#xa0;!</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Clé secrète</translation>
    </message>
    <message>
        <source>Enter a personal Key</source>
        <translation>Saisissez un mot-clé personnel</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Annulé&#xa0;!</translation>
    </message>
    <message>
        <source>User aborted the keygen.</source>
        <translation>La génération de la clé a été annulée.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>I can&apos;t make a key out of nothing..
Please try that again.</source>
        <translation>Impossible de créer une clé à partir de rien.
Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>Terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Keygen Error</source>
        <translation>Erreur de génération de clé</translation>
    </message>
    <message>
        <source>Unable to make a key out of the word.
Your key file is unchanged. Please try that again.</source>
        <translation>Impossible de créer une clé à partir du mot.
Votre fichier de clé n’a pas été modifié. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>KeyFile Not Saved</source>
        <translation>Fichier de clé non enregistré</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key in this folder!
Your old key file, if any, is unchanged.
The folder isn&apos;t writable for you, or it is on a read-only disk. Start the program in a folder of your own, then try that again.</source>
        <translation>Impossible d’enregistrer le fichier de clé crypter.key dans ce dossier&#xa0;!
Votre ancien fichier de clé, s’il existe, n’a pas été modifié.
Vous ne pouvez pas écrire dans ce dossier, ou il se trouve sur un disque en lecture seule. Lancez le programme dans un dossier qui vous appartient, puis réessayez.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: you may not write it!
Your old key file is unchanged.
It is read-only, or it belongs to someone else. Make it writable for you, then try that again.</source>
        <translation>Impossible de remplacer le fichier de clé crypter.key&#xa0;: vous n’avez pas le droit de le modifier&#xa0;!
Votre ancien fichier de clé n’a pas été modifié.
Il est en lecture seule, ou il appartient à quelqu’un d’autre. Rendez-le modifiable pour vous, puis réessayez.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is not a file!
What is there (a folder, a device or the like) is left as it is.
Move it out of the way, then try that again.</source>
        <translation>Impossible d’enregistrer le fichier de clé&#xa0;: crypter.key n’est pas un fichier dans ce dossier&#xa0;!
Ce qui s’y trouve (un dossier, un périphérique ou autre) est laissé tel quel.
Déplacez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key where it stands: it is mounted there from another place!
Your old key file is unchanged.
Generate the key in the folder the file comes from, then try that again.</source>
        <translation>Impossible de remplacer le fichier de clé crypter.key à son emplacement&#xa0;: il y est monté depuis un autre endroit&#xa0;!
Votre ancien fichier de clé n’a pas été modifié.
Générez la clé dans le dossier d’où vient le fichier, puis réessayez.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk!
Your old key file, if any, is unchanged.
The disk may be full, or a limit on file sizes was reached. Free some space, then try that again.</source>
        <translation>Impossible d’écrire la nouvelle clé sur le disque&#xa0;!
Votre ancien fichier de clé, s’il existe, n’a pas été modifié.
Le disque est peut-être plein, ou une limite de taille de fichier a été atteinte. Libérez de l’espace, puis réessayez.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is a link that another user made!
The key is not written where it leads, and that file is unchanged.
Remove the link, or start the program in a folder of your own, then try that again.</source>
        <translation>Impossible d’enregistrer le fichier de clé&#xa0;: crypter.key dans ce dossier est un lien créé par un autre utilisateur&#xa0;!
La clé n’est pas écrite là où il mène, et ce fichier n’a pas été modifié.
Supprimez le lien, ou lancez le programme dans un dossier qui vous appartient, puis réessayez.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it belongs to another user!
The key is not written into another user&apos;s file, and that file is unchanged.
Move it out of the way, or start the program in a folder of your own, then try that again.</source>
        <translation>Impossible de remplacer le fichier de clé crypter.key&#xa0;: il appartient à un autre utilisateur&#xa0;!
La clé n’est pas écrite dans le fichier d’un autre utilisateur, et ce fichier n’a pas été modifié.
Déplacez-le, ou lancez le programme dans un dossier qui vous appartient, puis réessayez.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it has other names (hard links), and this folder belongs to another user!
The key is not written into a file that someone else may have linked here, and your old key file is unchanged.
Start the program in a folder of your own, then try that again.</source>
        <translation>Impossible de remplacer le fichier de clé crypter.key&#xa0;: il a d’autres noms (liens physiques), et ce dossier appartient à un autre utilisateur&#xa0;!
La clé n’est pas écrite dans un fichier que quelqu’un d’autre a pu lier ici, et votre ancien fichier de clé n’a pas été modifié.
Lancez le programme dans un dossier qui vous appartient, puis réessayez.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key into the key file crypter.key where it stands!
Your old key file is unchanged.
Other users may read it, another program has it open, or it is too large to be a key file; and no new file can take its place in this folder. Make it readable by you alone and close the programs that use it, or start the program in a folder of your own, then try that again.</source>
        <translation>Impossible d&apos;écrire la nouvelle clé dans le fichier de clé crypter.key là où il se trouve !
Votre ancien fichier de clé est inchangé.
D&apos;autres utilisateurs peuvent le lire, un autre programme l&apos;a ouvert, ou il est trop grand pour être un fichier de clé ; et aucun nouveau fichier ne peut prendre sa place dans ce dossier. Rendez-le lisible par vous seul et fermez les programmes qui l&apos;utilisent, ou démarrez le programme dans un dossier à vous, puis réessayez.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key: the folder the program works in no longer exists!
It was deleted while the program ran, and nothing was saved.
Start the program in a folder that exists, then try that again.</source>
        <translation>Impossible d&apos;enregistrer le fichier de clé crypter.key : le dossier dans lequel le programme travaille n&apos;existe plus !
Il a été supprimé pendant que le programme tournait, et rien n&apos;a été enregistré.
Démarrez le programme dans un dossier qui existe, puis réessayez.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk, and the old key could not be put back!
The key file crypter.key may hold neither key now.
The disk may be full or failing. Once it works again, generate the key again: the same word always makes the same key.</source>
        <translation>Impossible d&apos;écrire la nouvelle clé sur le disque, et l&apos;ancienne clé n&apos;a pas pu être remise en place !
Le fichier de clé crypter.key ne contient peut-être plus aucune des deux clés.
Le disque est peut-être plein ou défaillant. Dès qu&apos;il fonctionne de nouveau, générez la clé à nouveau : le même mot donne toujours la même clé.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Decrypt</source>
        <comment>notebook page</comment>
        <translation>Déchiffrer</translation>
    </message>
    <message>
        <source>Enter the encrypted string that you have
 in the text field below, and press &quot;DeCrypt&quot;</source>
        <translation>Saisissez la chaîne chiffrée ci-dessous,
 puis cliquez sur «&#xa0;Déchiffrer&#xa0;»</translation>
    </message>
    <message>
        <source>Token to decrypt</source>
        <translation>Jeton à déchiffrer</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Déchiffrer</translation>
    </message>
    <message>
        <source>Decrypted text</source>
        <translation>Texte déchiffré</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <comment>notebook page</comment>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Enter some text in the text field below.
Press &quot;EnCrypt&quot; to encrypt the text.</source>
        <translation>Saisissez un texte ci-dessous.
Cliquez sur «&#xa0;Chiffrer&#xa0;» pour le chiffrer.</translation>
    </message>
    <message>
        <source>Text to encrypt</source>
        <translation>Texte à chiffrer</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Encrypted token</source>
        <translation>Jeton chiffré</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Generate New Key</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Générer une nouvelle clé</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <comment>File menu</comment>
        <extracomment>Two dots, not three. The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <extracomment>Read out by screen readers after Copy to Clipboard; never shown.</extracomment>
        <translation>Copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>
Result:</source>
        <extracomment>The empty first line sets the label off from the field above.</extracomment>
        <translation>
Résultat&#xa0;:</translation>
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
        <translation>Logo de Sealwright&#xa0;: une enveloppe fermée par un cachet de cire rouge</translation>
    </message>
    <message>
        <source>Sealwright icon: a red wax seal with a keyhole</source>
        <translation>Icône de Sealwright&#xa0;: un cachet de cire rouge percé d’un trou de serrure</translation>
    </message>
</context>
<context>
    <name>PageActions</name>
    <message>
        <source>Missing KeyFile</source>
        <translation>Fichier de clé manquant</translation>
    </message>
    <message>
        <source>Can&apos;t find any encryption keys!
You need to generate a KEY first in File Menu..</source>
        <translation>Aucune clé de chiffrement trouvée&#xa0;!
Vous devez d’abord générer une clé dans le menu Fichier.</translation>
    </message>
    <message>
        <source>Unreadable KeyFile</source>
        <translation>Fichier de clé illisible</translation>
    </message>
    <message>
        <source>Can&apos;t read the key file crypter.key!
Check that it is a readable file, then try that again.</source>
        <translation>Impossible de lire le fichier de clé crypter.key&#xa0;!
Vérifiez qu’il s’agit d’un fichier lisible, puis réessayez.</translation>
    </message>
    <message>
        <source>Invalid KeyFile</source>
        <translation>Fichier de clé non valide</translation>
    </message>
    <message>
        <source>The key file crypter.key doesn&apos;t hold a valid key!
Generate the KEY again from your personal word in File Menu..</source>
        <translation>Le fichier de clé crypter.key ne contient pas de clé valide&#xa0;!
Générez de nouveau la clé à partir de votre mot personnel dans le menu Fichier.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>I would need at least something to encrypt..
Please try that again.</source>
        <translation>Il me faut au moins quelque chose à chiffrer.
Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Encryption Error</source>
        <translation>Erreur de chiffrement</translation>
    </message>
    <message>
        <source>Unable to EnCrypt the text: the system&apos;s secure random source or its cipher failed.
Nothing was changed. Please try that again.</source>
        <translation>Impossible de chiffrer le texte&#xa0;: la source aléatoire sécurisée du système ou son chiffrement a échoué.
Rien n’a été modifié. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>I would need at least something to be able to decrypt..
Please try that again.</source>
        <translation>Il me faut au moins quelque chose à déchiffrer.
Veuillez réessayer.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Decryption Error!!

Unable to DeCrypt the input with the secret key stored in crypter.key

The current KEY does not match..</source>
        <translation>Erreur de déchiffrement&#xa0;!

Impossible de déchiffrer l’entrée avec la clé secrète enregistrée dans crypter.key

La clé actuelle ne correspond pas.</translation>
    </message>
    <message>
        <source>Not a Text</source>
        <translation>Pas un texte</translation>
    </message>
    <message>
        <source>The token is valid, but what it holds is not text (it isn&apos;t UTF-8).
It was made by another program and can&apos;t be shown here.</source>
        <translation>Le jeton est valide, mais son contenu n’est pas du texte (ce n’est pas de l’UTF-8).
Il a été créé par un autre programme et ne peut pas être affiché ici.</translation>
    </message>
</context>
<context>
    <name>WordStrengthHint</name>
    <message>
        <source>very weak</source>
        <translation>très faible</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>très forte</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>moins d’une seconde</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>quelques secondes</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>quelques minutes</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>quelques heures</translation>
    </message>
    <message>
        <source>days</source>
        <translation>quelques jours</translation>
    </message>
    <message>
        <source>months</source>
        <translation>quelques mois</translation>
    </message>
    <message>
        <source>years</source>
        <translation>quelques années</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>des siècles</translation>
    </message>
    <message>
        <source>more than a million years</source>
        <translation>plus d’un million d’années</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <extracomment>%1 is how strong the personal word is: very weak, weak, fair, strong or very strong.</extracomment>
        <translation>Robustesse : %1</translation>
    </message>
    <message>
        <source>Time to guess it with one graphics card: %1</source>
        <extracomment>%1 is a span of time: less than a second, seconds, minutes, ... centuries.</extracomment>
        <translation>Temps pour le deviner avec une carte graphique : %1</translation>
    </message>
</context>
<context>
    <name>fields::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
</TS>
