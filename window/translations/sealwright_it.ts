<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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

Linguaggio di programmazione:
%2

Scritto da:
%3

%4</translation>
    </message>
    <message>
        <source>About this Software!</source>
        <translation>Informazioni su questo programma</translation>
    </message>
</context>
<context>
    <name>ActionGuard</name>
    <message>
        <source>Out of Memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>There isn&apos;t enough memory to finish that.
Close other programs, then try that again.</source>
        <translation>Memoria insufficiente per completare l&apos;operazione.
Chiudi altri programmi e riprova.</translation>
    </message>
    <message>
        <source>Unexpected Error</source>
        <translation>Errore imprevisto</translation>
    </message>
    <message>
        <source>That could not be finished.
Please try that again.</source>
        <translation>Impossibile completare l&apos;operazione.
Riprova.</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>The crypto library %1 (OpenSSL 3) can&apos;t be loaded!
Without it, this program can&apos;t make keys or tokens, and nothing was changed.
Install OpenSSL 3&apos;s libcrypto, then start the program again.</source>
        <extracomment>%1 is the crypto library&apos;s file name, libcrypto.so.3.</extracomment>
        <translation>Impossibile caricare la libreria crittografica %1 (OpenSSL 3)!
Senza di essa questo programma non può creare chiavi né token, e non è stato modificato nulla.
Installa la libcrypto di OpenSSL 3, quindi riavvia il programma.</translation>
    </message>
    <message>
        <source>Crypto Library Missing</source>
        <translation>Libreria crittografica mancante</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>That is too long for this field: with it, the field would hold %L1 characters, and a field holds at most %L2 characters (about %3 MB of plain text).
Nothing was added; the field keeps what it had.</source>
        <translation>È troppo lungo per questo campo: con esso il campo conterrebbe %L1 caratteri, mentre un campo ne contiene al massimo %L2 (circa %3 MB di testo semplice).
Non è stato aggiunto nulla; il campo mantiene ciò che aveva.</translation>
    </message>
    <message>
        <source>The token of this text would be %L1 characters long, and a field holds at most %L2 characters (about %3 MB of plain text).
Encrypt a shorter text. Nothing was changed.</source>
        <translation>Il token di questo testo sarebbe lungo %L1 caratteri, mentre un campo ne contiene al massimo %L2 (circa %3 MB di testo semplice).
Cifra un testo più breve. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Too Long</source>
        <translation>Troppo lungo</translation>
    </message>
    <message>
        <source>Token Too Long</source>
        <translation>Token troppo lungo</translation>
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
        <translation>Il file della chiave segreta (crypter.key)
è stato creato correttamente dalla parola.

IMPORTANTE! NON DIMENTICARE LA PAROLA!
Altrimenti non potrai più
decifrare nessun testo cifrato!</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Chiave segreta</translation>
    </message>
    <message>
        <source>Enter a personal Key</source>
        <translation>Inserisci una parola chiave personale</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Annullato!</translation>
    </message>
    <message>
        <source>User aborted the keygen.</source>
        <translation>La generazione della chiave è stata annullata.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>I can&apos;t make a key out of nothing..
Please try that again.</source>
        <translation>Non posso creare una chiave dal nulla.
Riprova.</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>Completato!</translation>
    </message>
    <message>
        <source>Keygen Error</source>
        <translation>Errore di generazione della chiave</translation>
    </message>
    <message>
        <source>Unable to make a key out of the word.
Your key file is unchanged. Please try that again.</source>
        <translation>Impossibile creare una chiave dalla parola.
Il file della chiave non è stato modificato. Riprova.</translation>
    </message>
    <message>
        <source>KeyFile Not Saved</source>
        <translation>File della chiave non salvato</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key in this folder!
Your old key file, if any, is unchanged.
The folder isn&apos;t writable for you, or it is on a read-only disk. Start the program in a folder of your own, then try that again.</source>
        <translation>Impossibile salvare il file della chiave crypter.key in questa cartella!
Il file della chiave precedente, se presente, non è stato modificato.
Non hai i permessi di scrittura sulla cartella, oppure si trova su un disco di sola lettura. Avvia il programma in una tua cartella, quindi riprova.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: you may not write it!
Your old key file is unchanged.
It is read-only, or it belongs to someone else. Make it writable for you, then try that again.</source>
        <translation>Impossibile sostituire il file della chiave crypter.key: non hai i permessi per scriverlo!
Il file della chiave precedente non è stato modificato.
È di sola lettura, oppure appartiene a qualcun altro. Rendilo scrivibile per te, quindi riprova.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is not a file!
What is there (a folder, a device or the like) is left as it is.
Move it out of the way, then try that again.</source>
        <translation>Impossibile salvare il file della chiave: crypter.key in questa cartella non è un file!
Ciò che vi si trova (una cartella, un dispositivo o simili) resta com&apos;è.
Spostalo altrove, quindi riprova.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key where it stands: it is mounted there from another place!
Your old key file is unchanged.
Generate the key in the folder the file comes from, then try that again.</source>
        <translation>Impossibile sostituire il file della chiave crypter.key nella sua posizione: vi è montato da un&apos;altra posizione!
Il file della chiave precedente non è stato modificato.
Genera la chiave nella cartella da cui proviene il file, quindi riprova.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk!
Your old key file, if any, is unchanged.
The disk may be full, or a limit on file sizes was reached. Free some space, then try that again.</source>
        <translation>Impossibile scrivere la nuova chiave sul disco!
Il file della chiave precedente, se presente, non è stato modificato.
Il disco potrebbe essere pieno, oppure è stato raggiunto un limite sulla dimensione dei file. Libera spazio, quindi riprova.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file: crypter.key in this folder is a link that another user made!
The key is not written where it leads, and that file is unchanged.
Remove the link, or start the program in a folder of your own, then try that again.</source>
        <translation>Impossibile salvare il file della chiave: crypter.key in questa cartella è un collegamento creato da un altro utente!
La chiave non viene scritta dove punta, e quel file non è stato modificato.
Rimuovi il collegamento, oppure avvia il programma in una tua cartella, quindi riprova.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it belongs to another user!
The key is not written into another user&apos;s file, and that file is unchanged.
Move it out of the way, or start the program in a folder of your own, then try that again.</source>
        <translation>Impossibile sostituire il file della chiave crypter.key: appartiene a un altro utente!
La chiave non viene scritta nel file di un altro utente, e quel file non è stato modificato.
Spostalo altrove, oppure avvia il programma in una tua cartella, quindi riprova.</translation>
    </message>
    <message>
        <source>Can&apos;t replace the key file crypter.key: it has other names (hard links), and this folder belongs to another user!
The key is not written into a file that someone else may have linked here, and your old key file is unchanged.
Start the program in a folder of your own, then try that again.</source>
        <translation>Impossibile sostituire il file della chiave crypter.key: ha altri nomi (collegamenti fisici), e questa cartella appartiene a un altro utente!
La chiave non viene scritta in un file che qualcun altro potrebbe aver collegato qui, e il file della chiave precedente non è stato modificato.
Avvia il programma in una tua cartella, quindi riprova.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key into the key file crypter.key where it stands!
Your old key file is unchanged.
Other users may read it, another program has it open, or it is too large to be a key file; and no new file can take its place in this folder. Make it readable by you alone and close the programs that use it, or start the program in a folder of your own, then try that again.</source>
        <translation>Impossibile scrivere la nuova chiave nel file della chiave crypter.key dove si trova!
Il tuo vecchio file della chiave è invariato.
Altri utenti possono leggerlo, un altro programma lo tiene aperto, o è troppo grande per essere un file della chiave; e nessun nuovo file può prenderne il posto in questa cartella. Rendilo leggibile solo da te e chiudi i programmi che lo usano, oppure avvia il programma in una cartella tua, poi riprova.</translation>
    </message>
    <message>
        <source>Can&apos;t save the key file crypter.key: the folder the program works in no longer exists!
It was deleted while the program ran, and nothing was saved.
Start the program in a folder that exists, then try that again.</source>
        <translation>Impossibile salvare il file della chiave crypter.key: la cartella in cui lavora il programma non esiste più!
È stata eliminata mentre il programma era in esecuzione, e non è stato salvato nulla.
Avvia il programma in una cartella che esiste, poi riprova.</translation>
    </message>
    <message>
        <source>Can&apos;t write the new key to the disk, and the old key could not be put back!
The key file crypter.key may hold neither key now.
The disk may be full or failing. Once it works again, generate the key again: the same word always makes the same key.</source>
        <translation>Impossibile scrivere la nuova chiave sul disco, e non è stato possibile ripristinare la vecchia chiave!
Il file della chiave crypter.key potrebbe ora non contenere nessuna delle due chiavi.
Il disco potrebbe essere pieno o guasto. Quando funziona di nuovo, genera di nuovo la chiave: la stessa parola dà sempre la stessa chiave.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Decrypt</source>
        <comment>notebook page</comment>
        <translation>Decifra</translation>
    </message>
    <message>
        <source>Enter the encrypted string that you have
 in the text field below, and press &quot;DeCrypt&quot;</source>
        <translation>Inserisci qui sotto la stringa cifrata
 e premi «Decifra»</translation>
    </message>
    <message>
        <source>Token to decrypt</source>
        <translation>Token da decifrare</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Decifra</translation>
    </message>
    <message>
        <source>Decrypted text</source>
        <translation>Testo decifrato</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <comment>notebook page</comment>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Enter some text in the text field below.
Press &quot;EnCrypt&quot; to encrypt the text.</source>
        <translation>Inserisci un testo nel campo qui sotto.
Premi «Cifra» per cifrarlo.</translation>
    </message>
    <message>
        <source>Text to encrypt</source>
        <translation>Testo da cifrare</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Encrypted token</source>
        <translation>Token cifrato</translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Generate New Key</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Genera nuova chiave</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <comment>File menu</comment>
        <extracomment>Two dots, not three. The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Informazioni…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <extracomment>The item&apos;s mnemonic follows &quot;&amp;&quot;; it differs from the other items&apos; in the File menu.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <extracomment>Read out by screen readers after Copy to Clipboard; never shown.</extracomment>
        <translation>Copiato negli appunti.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>
Result:</source>
        <extracomment>The empty first line sets the label off from the field above.</extracomment>
        <translation>
Risultato:</translation>
    </message>
    <message>
        <source>%1
Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version.</extracomment>
        <translation>%1
Versione %2</translation>
    </message>
    <message>
        <source>Sealwright logo: an envelope closed with a red wax seal</source>
        <translation>Logo di Sealwright: una busta chiusa con un sigillo di ceralacca rossa</translation>
    </message>
    <message>
        <source>Sealwright icon: a red wax seal with a keyhole</source>
        <translation>Icona di Sealwright: un sigillo di ceralacca rossa con il buco di una serratura</translation>
    </message>
</context>
<context>
    <name>PageActions</name>
    <message>
        <source>Missing KeyFile</source>
        <translation>File della chiave mancante</translation>
    </message>
    <message>
        <source>Can&apos;t find any encryption keys!
You need to generate a KEY first in File Menu..</source>
        <translation>Nessuna chiave di cifratura trovata!
Devi prima generare una chiave dal menu File.</translation>
    </message>
    <message>
        <source>Unreadable KeyFile</source>
        <translation>File della chiave illeggibile</translation>
    </message>
    <message>
        <source>Can&apos;t read the key file crypter.key!
Check that it is a readable file, then try that again.</source>
        <translation>Impossibile leggere il file della chiave crypter.key!
Verifica che sia un file leggibile, quindi riprova.</translation>
    </message>
    <message>
        <source>Invalid KeyFile</source>
        <translation>File della chiave non valido</translation>
    </message>
    <message>
        <source>The key file crypter.key doesn&apos;t hold a valid key!
Generate the KEY again from your personal word in File Menu..</source>
        <translation>Il file della chiave crypter.key non contiene una chiave valida!
Genera di nuovo la chiave dalla tua parola personale nel menu File.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>I would need at least something to encrypt..
Please try that again.</source>
        <translation>Mi serve almeno qualcosa da cifrare.
Riprova.</translation>
    </message>
    <message>
        <source>Encryption Error</source>
        <translation>Errore di cifratura</translation>
    </message>
    <message>
        <source>Unable to EnCrypt the text: the system&apos;s secure random source or its cipher failed.
Nothing was changed. Please try that again.</source>
        <translation>Impossibile cifrare il testo: la sorgente casuale sicura del sistema o il suo cifrario non ha funzionato.
Non è stato modificato nulla. Riprova.</translation>
    </message>
    <message>
        <source>I would need at least something to be able to decrypt..
Please try that again.</source>
        <translation>Mi serve almeno qualcosa da decifrare.
Riprova.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Decryption Error!!

Unable to DeCrypt the input with the secret key stored in crypter.key

The current KEY does not match..</source>
        <translation>Errore di decifratura!

Impossibile decifrare l&apos;input con la chiave segreta salvata in crypter.key

La chiave attuale non corrisponde.</translation>
    </message>
    <message>
        <source>Not a Text</source>
        <translation>Non è un testo</translation>
    </message>
    <message>
        <source>The token is valid, but what it holds is not text (it isn&apos;t UTF-8).
It was made by another program and can&apos;t be shown here.</source>
        <translation>Il token è valido, ma il contenuto non è testo (non è UTF-8).
È stato creato da un altro programma e non può essere mostrato qui.</translation>
    </message>
</context>
<context>
    <name>WordStrengthHint</name>
    <message>
        <source>very weak</source>
        <translation>molto debole</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>discreta</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>molto forte</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>meno di un secondo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mesi</translation>
    </message>
    <message>
        <source>years</source>
        <translation>anni</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>secoli</translation>
    </message>
    <message>
        <source>more than a million years</source>
        <translation>più di un milione di anni</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <extracomment>%1 is how strong the personal word is: very weak, weak, fair, strong or very strong.</extracomment>
        <translation>Robustezza: %1</translation>
    </message>
    <message>
        <source>Time to guess it with one graphics card: %1</source>
        <extracomment>%1 is a span of time: less than a second, seconds, minutes, ... centuries.</extracomment>
        <translation>Tempo per indovinarla con una scheda grafica: %1</translation>
    </message>
</context>
<context>
    <name>fields::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
</TS>
