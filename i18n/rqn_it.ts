<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Reads an RQN+ drive&apos;s product information over its serial link, and puts a frame-B drive&apos;s brake switch back to Fitted.</source>
        <translation>Legge i dati di prodotto di un inverter RQN+ tramite la linea seriale e riporta a Montato il chopper di frenatura di un inverter taglia B.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>%1, %2 or %3: show this help</source>
        <translation>%1, %2 o %3: mostra questo aiuto</translation>
    </message>
    <message>
        <source>%1: show this help and what Qt takes</source>
        <translation>%1: mostra questo aiuto e le opzioni accettate da Qt</translation>
    </message>
    <message>
        <source>%1 or %2: show the version</source>
        <translation>%1 o %2: mostra la versione</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as %1 and %2, are taken as well.</source>
        <translation>Sono accettate anche le opzioni proprie di Qt, come %1 e %2.</translation>
    </message>
    <message>
        <source>%1 lists the options.</source>
        <translation>%1 elenca le opzioni.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Commands, without a window:</source>
        <translation>Comandi, senza finestra:</translation>
    </message>
    <message>
        <source>%1: read the drive on PORT (COM3, or a device such as /dev/ttyUSB0); without PORT, on the port the COM1 button stands for</source>
        <translation>%1: legge l&apos;inverter su PORT (COM3, o un dispositivo come /dev/ttyUSB0); senza PORT, sulla porta a cui corrisponde il pulsante COM1</translation>
    </message>
    <message>
        <source>%1: ask every serial port at once, and list those where an RQN+ drive answered</source>
        <translation>%1: interroga contemporaneamente tutte le porte seriali ed elenca quelle su cui ha risposto un inverter RQN+</translation>
    </message>
    <message>
        <source>%1: put a frame-B drive&apos;s brake switch back to Fitted, as the window&apos;s button does; without %2 nothing is written</source>
        <translation>%1: riporta a Montato il chopper di frenatura di un inverter taglia B, come il pulsante della finestra; senza %2 non viene scritto nulla</translation>
    </message>
    <message>
        <source>%1: write the service log to FILE, as CSV, or as a PDF report where FILE ends in .pdf</source>
        <translation>%1: esporta il registro interventi in FILE, in formato CSV, oppure come rapporto PDF se FILE termina con .pdf</translation>
    </message>
    <message>
        <source>%1: print one JSON object on standard output instead of lines for a person</source>
        <translation>%1: scrive sullo standard output un solo oggetto JSON invece di righe di testo leggibili</translation>
    </message>
    <message>
        <source>%1: give the service log&apos;s entry this note (the site, the drive&apos;s serial number, the job)</source>
        <translation>%1: assegna questa nota alla voce del registro interventi (l&apos;impianto, il numero di serie dell&apos;inverter, la commessa)</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Codici di uscita:</translation>
    </message>
    <message>
        <source>0: done (read; corrected and confirmed; a search that found a drive)</source>
        <translation>0: operazione riuscita (lettura eseguita; correzione eseguita e confermata; ricerca che ha trovato un inverter)</translation>
    </message>
    <message>
        <source>1: a mistake on the command line (--fix without --yes included)</source>
        <translation>1: errore nella riga di comando (compreso --fix senza --yes)</translation>
    </message>
    <message>
        <source>2: no RQN+ drive answered (silence, another device, nothing found)</source>
        <translation>2: nessun inverter RQN+ ha risposto (nessuna risposta, un altro dispositivo, nessun inverter trovato)</translation>
    </message>
    <message>
        <source>3: the port could not be opened (missing, in use, no permission, not opened in time), or its line failed</source>
        <translation>3: impossibile aprire la porta (assente, in uso, permesso negato, non aperta in tempo), oppure la linea seriale si è interrotta</translation>
    </message>
    <message>
        <source>4: a correction the drive did not confirm (its parameters may be left unlocked)</source>
        <translation>4: correzione non confermata dall&apos;inverter (i suoi parametri potrebbero essere rimasti sbloccati)</translation>
    </message>
    <message>
        <source>5: nothing to correct (the drive is not a frame-B drive reading Not Fitted)</source>
        <translation>5: nulla da correggere (l&apos;inverter non è un inverter taglia B con il chopper di frenatura Non montato)</translation>
    </message>
    <message>
        <source>6: the correction did not start, as its record could not be kept (nothing was written)</source>
        <translation>6: la correzione non è iniziata perché non è stato possibile salvarne la registrazione (non è stato scritto nulla)</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 e %2 non possono essere usati insieme.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <translation>%1 si usa solo con %2.</translation>
    </message>
    <message>
        <source>%1 writes to the drive, so it is run only with %2: nothing was written.</source>
        <translation>%1 scrive sull&apos;inverter, quindi viene eseguito solo con %2: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Nothing was written: the drive on %1 needs no brake switch correction, which is only for a frame-B drive whose brake switch reads Not Fitted.</source>
        <translation>Non è stato scritto nulla: l&apos;inverter su %1 non richiede la correzione del chopper di frenatura, prevista solo per un inverter taglia B il cui chopper di frenatura risulta Non montato.</translation>
    </message>
    <message>
        <source>The service log was written to %1.</source>
        <translation>Il registro interventi è stato esportato in %1.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1, %2 o %3</translation>
    </message>
    <message>
        <source>130: stopped by Ctrl+C or a signal before anything was written (a correction whose writes had begun runs them to their end, and ends with its own status)</source>
        <translation>130: arrestato con Ctrl+C o un segnale prima di qualsiasi scrittura (una correzione le cui scritture erano già iniziate le esegue fino in fondo e termina con il proprio codice)</translation>
    </message>
    <message>
        <source>The correction&apos;s writes have begun: they run to their end first, so that the drive&apos;s parameters are not left unlocked. What the drive made of them follows.</source>
        <translation>Le scritture della correzione sono iniziate: vengono prima eseguite fino in fondo, così che i parametri dell&apos;inverter non restino sbloccati. Seguono le risposte dell&apos;inverter.</translation>
    </message>
    <message>
        <source>Stopped before it was done: nothing was written to the drive.</source>
        <translation>Arrestato prima della fine: non è stato scritto nulla sull&apos;inverter.</translation>
    </message>
</context>
<context>
    <name>CorrectionReport</name>
    <message>
        <source>confirmed (ACK)</source>
        <translation>confermato (ACK)</translation>
    </message>
    <message>
        <source>refused (NAK)</source>
        <translation>rifiutato (NAK)</translation>
    </message>
    <message>
        <source>refused (EOT)</source>
        <translation>rifiutato (EOT)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>an answer that could not be read</source>
        <translation>una risposta non leggibile</translation>
    </message>
    <message>
        <source>a data reply, no confirmation</source>
        <translation>una risposta con dati, nessuna conferma</translation>
    </message>
    <message>
        <source>the line failed before an answer came</source>
        <translation>la linea seriale si è interrotta prima della risposta</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>non inviato</translation>
    </message>
    <message>
        <source>The drive confirmed %1.</source>
        <translation>L&apos;inverter ha confermato %1.</translation>
    </message>
    <message>
        <source>It confirmed %1.</source>
        <translation>Ha confermato %1.</translation>
    </message>
    <message>
        <source>The drive refused %1.</source>
        <translation>L&apos;inverter ha rifiutato %1.</translation>
    </message>
    <message>
        <source>It refused %1.</source>
        <translation>Ha rifiutato %1.</translation>
    </message>
    <message>
        <source>The drive did not answer %1.</source>
        <translation>L&apos;inverter non ha dato risposta per %1.</translation>
    </message>
    <message>
        <source>It did not answer %1.</source>
        <translation>Non ha dato risposta per %1.</translation>
    </message>
    <message>
        <source>The drive&apos;s answers to %1 could not be read.</source>
        <translation>Non è stato possibile leggere le risposte dell&apos;inverter per %1.</translation>
    </message>
    <message>
        <source>The drive&apos;s answer to %1 could not be read.</source>
        <translation>Non è stato possibile leggere la risposta dell&apos;inverter per %1.</translation>
    </message>
    <message>
        <source>The drive answered %1 with something other than a confirmation.</source>
        <translation>Per %1 l&apos;inverter ha risposto con qualcosa di diverso da una conferma.</translation>
    </message>
    <message>
        <source>It answered %1 with something other than a confirmation.</source>
        <translation>Per %1 ha risposto con qualcosa di diverso da una conferma.</translation>
    </message>
    <message>
        <source>The line failed before the drive answered %1.</source>
        <translation>La linea seriale si è interrotta prima della risposta dell&apos;inverter per %1.</translation>
    </message>
    <message>
        <source>These steps were not sent: %1.</source>
        <translation>Questi passi non sono stati inviati: %1.</translation>
    </message>
    <message>
        <source>This step was not sent: %1.</source>
        <translation>Questo passo non è stato inviato: %1.</translation>
    </message>
    <message>
        <source>The correction&apos;s writes and the drive&apos;s answers:</source>
        <translation>Scritture della correzione e risposte dell&apos;inverter:</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>Reading the drive again afterwards failed: %1</source>
        <translation>La rilettura dell&apos;inverter dopo la correzione non è riuscita: %1</translation>
    </message>
    <message>
        <source>But when the drive was read again afterwards, its brake switch still read %1.</source>
        <translation>Però, alla rilettura dell&apos;inverter dopo la correzione, il chopper di frenatura risultava ancora %1.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its brake switch read %1.</source>
        <translation>Alla rilettura dell&apos;inverter dopo la correzione, il chopper di frenatura risultava %1.</translation>
    </message>
    <message>
        <source>%1

The brake switch correction did not start: nothing was written to the drive. Check the cable and the adapter, then press Refresh.</source>
        <translation>%1

La correzione del chopper di frenatura non è iniziata: non è stato scritto nulla sull&apos;inverter. Controllare il cavo e l&apos;adattatore USB-seriale, quindi premere Aggiorna.</translation>
    </message>
    <message>
        <source>The drive on %1 gave no usable answer when the tool checked it before the brake switch correction, so nothing was written to it.

Check the cable, that the drive is switched on, and that this is its port. Then press Refresh.</source>
        <translation>L&apos;inverter su %1 non ha dato una risposta utilizzabile al controllo eseguito prima della correzione del chopper di frenatura, quindi non è stato scritto nulla sull&apos;inverter.

Controllare il cavo, che l&apos;inverter sia acceso e che questa sia la sua porta. Quindi premere Aggiorna.</translation>
    </message>
    <message>
        <source>The brake switch correction did not start: nothing went out to the drive, and it was not changed. Check the cable, then press Refresh.</source>
        <translation>La correzione del chopper di frenatura non è iniziata: non è stato inviato nulla all&apos;inverter, che non è stato modificato. Controllare il cavo, quindi premere Aggiorna.</translation>
    </message>
    <message>
        <source>The brake switch correction stopped after %1 of its %2 steps.</source>
        <translation>La correzione del chopper di frenatura si è interrotta dopo %1 dei suoi %2 passi.</translation>
    </message>
    <message>
        <source>The brake switch correction stopped before the drive answered the last of its %1 steps.</source>
        <translation>La correzione del chopper di frenatura si è interrotta prima che l&apos;inverter rispondesse all&apos;ultimo dei suoi %1 passi.</translation>
    </message>
    <message>
        <source>The drive on %1 confirmed every step of the brake switch correction.</source>
        <translation>L&apos;inverter su %1 ha confermato tutti i passi della correzione del chopper di frenatura.</translation>
    </message>
    <message>
        <source>Check the cable, then press Refresh to see its brake switch.</source>
        <translation>Controllare il cavo, quindi premere Aggiorna per vedere lo stato del chopper di frenatura.</translation>
    </message>
    <message>
        <source>The brake switch correction did not start: nothing was written to the drive on %1. The tool could not keep its record of the correction, which it needs to warn you later should the drive not confirm it: %2

Make sure the tool can write there, then run the correction again.</source>
        <translation>La correzione del chopper di frenatura non è iniziata: non è stato scritto nulla sull&apos;inverter collegato a %1. Il programma non ha potuto salvare la registrazione della correzione, che gli serve per avvisare l&apos;utente in seguito se l&apos;inverter non dovesse confermarla: %2

Verificare che il programma possa scrivere in quella posizione, quindi eseguire di nuovo la correzione.</translation>
    </message>
    <message>
        <source>Check the cable and the drive&apos;s power, press Refresh, and run the correction again. If the drive still does not confirm it, contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Controllare il cavo e l&apos;alimentazione dell&apos;inverter, premere Aggiorna ed eseguire di nuovo la correzione. Se l&apos;inverter continua a non confermarla, contattare l&apos;assistenza RQN+ (per sapere come, premere F1 nella finestra) e inoltrare questo messaggio con i relativi dettagli.</translation>
    </message>
    <message>
        <source>Press Refresh, and run the correction again. If the drive refuses it again, it does not take this correction: contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Premere Aggiorna ed eseguire di nuovo la correzione. Se l&apos;inverter la rifiuta di nuovo, non accetta questa correzione: contattare l&apos;assistenza RQN+ (per sapere come, premere F1 nella finestra) e inoltrare questo messaggio con i relativi dettagli.</translation>
    </message>
    <message>
        <source>The parameters of the drive on %1 may be left unlocked, that is, open to changes, until a correction that the drive confirms locks them again.</source>
        <translation>I parametri dell&apos;inverter su %1 potrebbero essere rimasti sbloccati, cioè modificabili, finché una correzione confermata dall&apos;inverter non li bloccherà di nuovo.</translation>
    </message>
    <message>
        <source>The brake switch setting may not have been made on the drive on %1: the drive locked its parameters again, but did not confirm the new setting.</source>
        <translation>Il chopper di frenatura dell&apos;inverter su %1 potrebbe non essere stato impostato su Montato: l&apos;inverter ha bloccato di nuovo i suoi parametri, ma non ha confermato il nuovo valore.</translation>
    </message>
    <message>
        <source>The drive on %1 locked its parameters again, but did not confirm that it saved the new setting.</source>
        <translation>L&apos;inverter su %1 ha bloccato di nuovo i suoi parametri, ma non ha confermato di aver salvato il nuovo valore.</translation>
    </message>
    <message>
        <source>The drive on %1 locked its parameters again, but did not confirm every step of the brake switch correction.</source>
        <translation>L&apos;inverter su %1 ha bloccato di nuovo i suoi parametri, ma non ha confermato tutti i passi della correzione del chopper di frenatura.</translation>
    </message>
    <message>
        <source>unlocking its parameters</source>
        <translation>lo sblocco dei parametri</translation>
    </message>
    <message>
        <source>setting its brake switch to Fitted</source>
        <translation>l&apos;impostazione del chopper di frenatura su Montato</translation>
    </message>
    <message>
        <source>locking its parameters again</source>
        <translation>il ripristino del blocco dei parametri</translation>
    </message>
    <message>
        <source>saving the new setting</source>
        <translation>il salvataggio del nuovo valore</translation>
    </message>
    <message>
        <source>Run the correction again. If the brake switch still reads Not Fitted afterwards, the drive does not keep the setting: contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Eseguire di nuovo la correzione. Se in seguito il chopper di frenatura risulta ancora Non montato, l&apos;inverter non mantiene il nuovo valore: contattare l&apos;assistenza RQN+ (per sapere come, premere F1 nella finestra) e inoltrare questo messaggio con i relativi dettagli.</translation>
    </message>
</context>
<context>
    <name>DriveCommands</name>
    <message>
        <source>The port chosen for the %1 button is not plugged in now (%2).</source>
        <translation>La porta scelta per il pulsante %1 ora non è collegata (%2).</translation>
    </message>
    <message>
        <source>Plug it in again, then press Refresh; or press Search for the drive.</source>
        <translation>Ricollegarla, quindi premere Aggiorna; oppure premere Cerca l&apos;inverter.</translation>
    </message>
    <message>
        <source>%1 was counted afresh as it opened, and led to another adapter than the one chosen: nothing was sent.</source>
        <translation>All&apos;apertura le porte seriali sono state rilevate di nuovo e %1 corrisponde ora a un adattatore USB-seriale diverso da quello scelto: non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Press Refresh again.</source>
        <translation>Premere di nuovo Aggiorna.</translation>
    </message>
    <message>
        <source>%1 is not a serial port of this computer.</source>
        <translation>%1 non è una porta seriale di questo computer.</translation>
    </message>
    <message>
        <source>This computer has no serial port now.</source>
        <translation>Al momento questo computer non ha porte seriali.</translation>
    </message>
    <message>
        <source>The serial ports this computer has now:%1</source>
        <translation>Porte seriali presenti ora su questo computer:%1</translation>
    </message>
    <message>
        <source>The %1 button has no port of its own: the other button stands for %2, and this computer has no other serial port.</source>
        <translation>Il pulsante %1 non ha una porta propria: l&apos;altro pulsante corrisponde a %2 e questo computer non ha altre porte seriali.</translation>
    </message>
    <message>
        <source>Use the other button, or plug in another port.</source>
        <translation>Usare l&apos;altro pulsante oppure collegare un&apos;altra porta.</translation>
    </message>
</context>
<context>
    <name>DriveSearch</name>
    <message>
        <source>%1: an RQN+ drive answered</source>
        <translation>%1: ha risposto un inverter RQN+</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <translation>%1: nessuna risposta</translation>
    </message>
    <message>
        <source>%1: characters, but no readable answer</source>
        <translation>%1: caratteri ricevuti, ma nessuna risposta leggibile</translation>
    </message>
    <message>
        <source>%1: another device answered, with %2</source>
        <translation>%1: ha risposto un altro dispositivo, con %2</translation>
    </message>
    <message>
        <source>%1: in use by another program, so it was left alone</source>
        <translation>%1: in uso da parte di un altro programma, quindi è stata saltata</translation>
    </message>
    <message>
        <source>%1: did not open in time, so it was given up</source>
        <translation>%1: non si è aperta in tempo, quindi il tentativo è stato abbandonato</translation>
    </message>
    <message>
        <source>%1 of 1 port has answered.</source>
        <translation>Porte che hanno risposto: %1 su 1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ports have answered.</source>
        <translation>
            <numerusform>Porte che hanno risposto: %1 su %n.</numerusform>
            <numerusform>Porte che hanno risposto: %1 su %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Waiting for:%2</source>
        <translation>%1 In attesa di:%2</translation>
    </message>
    <message>
        <source>No RQN+ drive was found: this computer has no serial port now.

Plug the adapter in, then search again.</source>
        <translation>Nessun inverter RQN+ trovato: al momento questo computer non ha porte seriali.

Collegare l&apos;adattatore USB-seriale, quindi ripetere la ricerca.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No RQN+ drive answered on any serial port of this computer:%1

Check the cable, and that the drive is switched on. A port in use is free once the program holding it is closed. Then search again.</source>
        <translation>Nessun inverter RQN+ ha risposto sulle porte seriali di questo computer:%1

Controllare il cavo e che l&apos;inverter sia acceso. Una porta in uso si libera quando si chiude il programma che la occupa. Quindi ripetere la ricerca.</translation>
    </message>
    <message>
        <source>No RQN+ drive answered on any serial port of this computer:%1

Check the cable, and that the drive is switched on. Then search again.</source>
        <translation>Nessun inverter RQN+ ha risposto sulle porte seriali di questo computer:%1

Controllare il cavo e che l&apos;inverter sia acceso. Quindi ripetere la ricerca.</translation>
    </message>
    <message>
        <source>%1: still opening from the last attempt, so it was not asked</source>
        <translation>%1: ancora in apertura dal tentativo precedente, quindi non è stata interrogata</translation>
    </message>
</context>
<context>
    <name>DriveValues</name>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Language 8</source>
        <translation>Lingua 8</translation>
    </message>
    <message>
        <source>Language 9</source>
        <translation>Lingua 9</translation>
    </message>
    <message>
        <source>Language 10</source>
        <translation>Lingua 10</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Montato</translation>
    </message>
    <message>
        <source>Not Fitted</source>
        <translation>Non montato</translation>
    </message>
</context>
<context>
    <name>LineSettings</name>
    <message>
        <source>%1 baud</source>
        <translation>%1 baud</translation>
    </message>
    <message>
        <source>%1 data bits</source>
        <translation>%1 bit di dati</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>nessuna parità</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>parità pari</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>parità dispari</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>parità mark</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>parità space</translation>
    </message>
    <message>
        <source>the stop bits</source>
        <translation>i bit di stop</translation>
    </message>
</context>
<context>
    <name>LogExport</name>
    <message>
        <source>Correction</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>confermata</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nessuna scrittura</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>non confermata</translation>
    </message>
    <message>
        <source>read</source>
        <translation>completa</translation>
    </message>
    <message>
        <source>read in part</source>
        <translation>parziale</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>garbled answer</source>
        <translation>risposta alterata</translation>
    </message>
    <message>
        <source>another device</source>
        <translation>altro dispositivo</translation>
    </message>
    <message>
        <source>line failed</source>
        <translation>linea interrotta</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Potenza nominale</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Lingua predefinita</translation>
    </message>
    <message>
        <source>Default Frequency</source>
        <translation>Frequenza predefinita</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Chopper di frenatura</translation>
    </message>
    <message>
        <source>Brake switch before</source>
        <translation>Chopper di frenatura prima della correzione</translation>
    </message>
    <message>
        <source>Writes and answers</source>
        <translation>Scritture e risposte</translation>
    </message>
    <message>
        <source>What answered</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Tool version</source>
        <translation>Versione del programma</translation>
    </message>
    <message>
        <source>Recorded by</source>
        <translation>Registrato da</translation>
    </message>
    <message>
        <source>Service log</source>
        <translation>Registro interventi</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Nessuna voce</translation>
    </message>
    <message>
        <source>Entries holding: %1</source>
        <translation>Voci contenenti: %1</translation>
    </message>
    <message>
        <source>Brake switch before: %1</source>
        <translation>Chopper di frenatura prima della correzione: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>The page size was refused.</source>
        <translation>Il formato della pagina non è stato accettato.</translation>
    </message>
    <message>
        <source>RQN+ drive</source>
        <translation>inverter RQN+</translation>
    </message>
    <message>
        <source>another device (%1)</source>
        <translation>altro dispositivo (%1)</translation>
    </message>
    <message>
        <source>line failed: %1</source>
        <translation>linea interrotta: %1</translation>
    </message>
    <message>
        <source>not read whole</source>
        <translation>incompleta</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrestata</translation>
    </message>
    <message>
        <source>the check before the writes failed</source>
        <translation>controllo prima delle scritture non riuscito</translation>
    </message>
    <message>
        <source>not started: its record could not be kept</source>
        <translation>non iniziata: impossibile salvarne la registrazione</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>non necessaria</translation>
    </message>
    <message>
        <source>written</source>
        <translation>scritture inviate</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>interrotta prima del termine</translation>
    </message>
    <message>
        <source>window</source>
        <translation>finestra</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>riga di comando</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2, %n entries</source>
        <translation>
            <numerusform>Dal %1 al %2, %n voce</numerusform>
            <numerusform>Dal %1 al %2, %n voci</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what came of it, then what failed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, not confirmed by the drive: its parameters may be left unlocked</source>
        <translation>%1, senza conferma dell&apos;inverter: i suoi parametri potrebbero essere rimasti sbloccati</translation>
    </message>
    <message>
        <source>From %1 to %2, 1 entry</source>
        <translation>Dal %1 al %2, 1 voce</translation>
    </message>
</context>
<context>
    <name>OnShow</name>
    <message>
        <source>The drive did not confirm the brake switch correction made through %1 on %2: its parameters may be left unlocked. Press the button below to run the correction again.</source>
        <translation>L&apos;inverter non ha confermato la correzione del chopper di frenatura eseguita tramite %1 il %2: i suoi parametri potrebbero essere rimasti sbloccati. Premere il pulsante qui sotto per eseguire di nuovo la correzione.</translation>
    </message>
</context>
<context>
    <name>PendingOpenings</name>
    <message>
        <source>%1 is still opening from the last attempt: the system has not finished opening it, so it was not opened again.</source>
        <translation>La porta %1 è ancora in apertura dal tentativo precedente: il sistema non ha finito di aprirla, quindi non è stata riaperta.</translation>
    </message>
    <message>
        <source>Wait until it has opened, or choose another port.</source>
        <translation>Attendere che sia aperta oppure scegliere un&apos;altra porta.</translation>
    </message>
</context>
<context>
    <name>PortChoice</name>
    <message>
        <source>The port chosen for this button is not plugged in now (%1).</source>
        <translation>La porta scelta per questo pulsante ora non è collegata (%1).</translation>
    </message>
    <message>
        <source>This computer has no %1, so this button stands for its first other port: %2</source>
        <translation>Questo computer non ha la porta %1, quindi questo pulsante corrisponde alla prima delle sue altre porte: %2</translation>
    </message>
    <message>
        <source>The port chosen for this button (%1) is not plugged in, so it stands for %2.</source>
        <translation>La porta scelta per questo pulsante (%1) non è collegata, quindi il pulsante corrisponde a %2.</translation>
    </message>
    <message>
        <source>The other button stands for %1, and this computer has no other serial port for this one.</source>
        <translation>L&apos;altro pulsante corrisponde a %1 e questo computer non ha un&apos;altra porta seriale per questo pulsante.</translation>
    </message>
</context>
<context>
    <name>PortDirectory</name>
    <message>
        <source>%1: no such serial port on this computer</source>
        <translation>%1: porta seriale non presente su questo computer</translation>
    </message>
    <message>
        <source>This computer has no other serial port now. %1</source>
        <translation>Al momento questo computer non ha altre porte seriali. %1</translation>
    </message>
    <message>
        <source>The serial ports this computer has now:%1

%2</source>
        <translation>Porte seriali presenti ora su questo computer:%1

%2</translation>
    </message>
    <message>
        <source>Press Search for the drive to try each of them, or right-click a port button (or give it the focus and press the Menu key) to choose the port the drive is on.</source>
        <translation>Premere Cerca l&apos;inverter per provarle tutte, oppure fare clic con il tasto destro su un pulsante di porta (o dargli il focus e premere il tasto Menu) per scegliere la porta a cui è collegato l&apos;inverter.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such serial port on this computer.</source>
        <translation>Impossibile aprire %1: questa porta seriale non esiste su questo computer.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>n. di serie %1</translation>
    </message>
</context>
<context>
    <name>QtMSComm</name>
    <message>
        <source>Check the cable and the adapter, then try again.</source>
        <translation>Controllare il cavo e l&apos;adattatore USB-seriale, quindi riprovare.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: another program is using it. Close that program and try again.</source>
        <translation>Impossibile aprire %1: la porta è in uso da parte di un altro programma. Chiudere quel programma e riprovare.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Messaggio del sistema: %1</translation>
    </message>
    <message>
        <source>%1 is open; the port number cannot change now.</source>
        <translation>La porta %1 è aperta: ora non è possibile cambiarne il numero.</translation>
    </message>
    <message>
        <source>There is no serial port number %1.</source>
        <translation>Non esiste una porta seriale numero %1.</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>La porta %1 è già aperta.</translation>
    </message>
    <message>
        <source>%1 did not close cleanly.</source>
        <translation>La porta %1 non si è chiusa correttamente.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its adapter has gone since it last opened (it was pulled out, or stopped working). Plug it back in, then try again.</source>
        <translation>Impossibile aprire %1: il suo adattatore USB-seriale non è più presente dall&apos;ultima apertura (è stato scollegato o ha smesso di funzionare). Ricollegarlo, quindi riprovare.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. %2</source>
        <translation>Impossibile aprire %1: permesso negato. %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it does not take the line settings the drive talks with.</source>
        <translation>Impossibile aprire %1: la porta non accetta i parametri di comunicazione dell&apos;inverter.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: no working serial port answers to that name. %2</source>
        <translation>Impossibile aprire %1: nessuna porta seriale funzionante corrisponde a questo nome. %2</translation>
    </message>
    <message>
        <source>its settings cannot be read back</source>
        <translation>non è possibile rileggerne i parametri di comunicazione</translation>
    </message>
    <message>
        <source>%1 cannot be opened: the device does not take the line settings the drive talks with (%2).</source>
        <translation>Impossibile aprire %1: il dispositivo non accetta i parametri di comunicazione dell&apos;inverter (%2).</translation>
    </message>
    <message>
        <source>Line settings asked for: %1.</source>
        <translation>Parametri di comunicazione richiesti: %1.</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter or the line went away.</source>
        <translation>La porta %1 ha smesso di funzionare durante l&apos;invio all&apos;inverter: l&apos;adattatore USB-seriale si è scollegato o la linea è caduta.</translation>
    </message>
    <message>
        <source>%1 stopped working: the adapter or the line went away.</source>
        <translation>La porta %1 ha smesso di funzionare: l&apos;adattatore USB-seriale si è scollegato o la linea è caduta.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>La porta %1 non è aperta.</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter did not pass it on.</source>
        <translation>La porta %1 ha smesso di funzionare durante l&apos;invio all&apos;inverter: l&apos;adattatore USB-seriale non ha inoltrato i dati.</translation>
    </message>
    <message>
        <source>Your user must be in the group that may open serial devices (dialout on Debian: sudo adduser $USER dialout, then log out and in again).</source>
        <translation>L&apos;utente deve appartenere al gruppo autorizzato ad aprire i dispositivi seriali (dialout su Debian: sudo adduser $USER dialout, quindi uscire dalla sessione e rientrare).</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter did not take what was sent.</source>
        <translation>La porta %1 ha smesso di funzionare durante l&apos;invio all&apos;inverter: l&apos;adattatore USB-seriale non ha accettato i dati inviati.</translation>
    </message>
    <message>
        <source>%1 (system error %2)</source>
        <translation>%1 (errore di sistema %2)</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>the identity &quot;%1&quot;</source>
        <translation>il codice identificativo «%1»</translation>
    </message>
    <message>
        <source>only control characters</source>
        <translation>solo caratteri di controllo</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>characters a device sent, quoted</comment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>ReadoutReport</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Sconosciuto (%1)</translation>
    </message>
    <message>
        <source>RQN+ Frame %1</source>
        <translation>RQN+ Taglia %1</translation>
    </message>
    <message>
        <source>Unknown board %1</source>
        <translation>Scheda sconosciuta %1</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non letto</translation>
    </message>
    <message>
        <source>Read %1 on %2</source>
        <translation>Letto il %1 su %2</translation>
    </message>
    <message>
        <source>Frame: %1</source>
        <translation>Taglia: %1</translation>
    </message>
    <message>
        <source>Power rating: %1</source>
        <translation>Potenza nominale: %1</translation>
    </message>
    <message>
        <source>Default Language: %1</source>
        <translation>Lingua predefinita: %1</translation>
    </message>
    <message>
        <source>Default Frequency: %1</source>
        <translation>Frequenza predefinita: %1</translation>
    </message>
    <message>
        <source>Brake Switch: %1</source>
        <translation>Chopper di frenatura: %1</translation>
    </message>
    <message>
        <source>Correction %1 through %2: %3 → %4, confirmed by the drive</source>
        <translation>Correzione del %1 tramite %2: %3 → %4, confermata dall&apos;inverter</translation>
    </message>
    <message>
        <source>Correction %1: %2 → %3, confirmed by the drive</source>
        <translation>Correzione del %1: %2 → %3, confermata dall&apos;inverter</translation>
    </message>
    <message>
        <source>power board</source>
        <translation>la scheda di potenza</translation>
    </message>
    <message>
        <source>default language</source>
        <translation>la lingua predefinita</translation>
    </message>
    <message>
        <source>default frequency</source>
        <translation>la frequenza predefinita</translation>
    </message>
    <message>
        <source>brake switch</source>
        <translation>il chopper di frenatura</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, it did not answer.</source>
        <translation>Alla rilettura dopo la correzione, l&apos;inverter non ha risposto.</translation>
    </message>
    <message>
        <source>The readout is not complete: it did not answer.</source>
        <translation>La lettura non è completa: l&apos;inverter non ha risposto.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its answer was garbled.</source>
        <translation>Alla rilettura dopo la correzione, la risposta dell&apos;inverter era alterata.</translation>
    </message>
    <message>
        <source>The readout is not complete: its answer was garbled.</source>
        <translation>La lettura non è completa: la risposta dell&apos;inverter era alterata.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, a device that is not an RQN+ drive answered, with %1.</source>
        <translation>Alla rilettura dopo la correzione, ha risposto un dispositivo che non è un inverter RQN+, con %1.</translation>
    </message>
    <message>
        <source>The readout is not complete: a device that is not an RQN+ drive answered, with %1.</source>
        <translation>La lettura non è completa: ha risposto un dispositivo che non è un inverter RQN+, con %1.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its %1 could not be read.</source>
        <translation>Alla rilettura dell&apos;inverter dopo la correzione, non è stato possibile leggere %1.</translation>
    </message>
    <message>
        <source>The readout is not complete: its %1 could not be read.</source>
        <translation>La lettura non è completa: non è stato possibile leggere %1.</translation>
    </message>
    <message>
        <source>Parameters that gave no value: %1.</source>
        <translation>Parametri che non hanno restituito alcun valore: %1.</translation>
    </message>
    <message>
        <source>Nothing was read from the drive.</source>
        <translation>Non è stato letto nulla dall&apos;inverter.</translation>
    </message>
    <message>
        <source>Check the cable and the adapter, then press Refresh.</source>
        <translation>Controllare il cavo e l&apos;adattatore USB-seriale, quindi premere Aggiorna.</translation>
    </message>
    <message>
        <source>No drive answered on %1.

Check the cable, and that the drive is switched on, then press Refresh. If the cable may be on another port, press Search for the drive to try every port, or right-click a port button to choose one.</source>
        <translation>Nessun inverter ha risposto su %1.

Controllare il cavo e che l&apos;inverter sia acceso, quindi premere Aggiorna. Se il cavo fosse collegato a un&apos;altra porta, premere Cerca l&apos;inverter per provare tutte le porte, oppure fare clic con il tasto destro su un pulsante di porta per sceglierne una.</translation>
    </message>
    <message>
        <source>Characters came back on %1, but no readable answer: the drive&apos;s line settings, the wiring or noise garbled them.

Check the cable, and that the drive talks at 19200 baud, 7 data bits, even parity and 1 stop bit. Then press Refresh.</source>
        <translation>Su %1 sono arrivati dei caratteri, ma nessuna risposta leggibile: i parametri di comunicazione dell&apos;inverter, il cablaggio o dei disturbi li hanno alterati.

Controllare il cavo e che l&apos;inverter comunichi a 19200 baud, 7 bit di dati, parità pari e 1 bit di stop. Quindi premere Aggiorna.</translation>
    </message>
    <message>
        <source>Line settings used: %1.</source>
        <translation>Parametri di comunicazione usati: %1.</translation>
    </message>
    <message>
        <source>The device on %1 answered, but it is not an RQN+ drive: it answered with %2.

If the drive is on another port, press Search for the drive to try every port, or right-click a port button to choose one.</source>
        <translation>Il dispositivo su %1 ha risposto, ma non è un inverter RQN+: ha risposto con %2.

Se l&apos;inverter è collegato a un&apos;altra porta, premere Cerca l&apos;inverter per provare tutte le porte, oppure fare clic con il tasto destro su un pulsante di porta per sceglierne una.</translation>
    </message>
    <message>
        <source>The drive on %1 gave no usable answer when asked for its %2, so what the window shows for those is not the drive&apos;s.

Check the cable, then press Refresh.</source>
        <translation>L&apos;inverter su %1 non ha dato una risposta utilizzabile per %2, quindi i valori che la finestra mostra per questi parametri non provengono dall&apos;inverter.

Controllare il cavo, quindi premere Aggiorna.</translation>
    </message>
    <message>
        <source>Correction %1 through %2: %3 → %4, not confirmed: its parameters may be left unlocked</source>
        <translation>Correzione del %1 tramite %2: %3 → %4, non confermata: i parametri potrebbero essere rimasti sbloccati</translation>
    </message>
    <message>
        <source>Correction %1: %2 → %3, not confirmed: its parameters may be left unlocked</source>
        <translation>Correzione del %1: %2 → %3, non confermata: i parametri potrebbero essere rimasti sbloccati</translation>
    </message>
</context>
<context>
    <name>Remembered</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Another copy of the tool kept its settings in %1 locked for too long.</source>
        <translation>Un&apos;altra istanza del programma ha tenuto bloccate troppo a lungo le impostazioni in %1.</translation>
    </message>
    <message>
        <source>The tool cannot write in the folder %1 (it may be read-only, or the disk full).</source>
        <translation>Il programma non può scrivere nella cartella %1 (potrebbe essere di sola lettura, o il disco potrebbe essere pieno).</translation>
    </message>
    <message>
        <source>The tool cannot write its settings to %1 (the folder may be read-only, or the disk full).</source>
        <translation>Il programma non può salvare le proprie impostazioni in %1 (la cartella potrebbe essere di sola lettura, o il disco potrebbe essere pieno).</translation>
    </message>
</context>
<context>
    <name>SerialPortScan</name>
    <message>
        <source>USB device %1:%2</source>
        <translation>dispositivo USB %1:%2</translation>
    </message>
</context>
<context>
    <name>ServiceLog</name>
    <message>
        <source>the disk that holds %1 is full.</source>
        <translation>il disco che contiene %1 è pieno.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>%1 non è scrivibile (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>non è possibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>%1 non può essere aperto (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged, and cannot be set aside to start a new one.</source>
        <translation>%1 è danneggiato e non può essere messo da parte per iniziarne uno nuovo.</translation>
    </message>
    <message>
        <source>%1 was damaged. It was kept aside, unchanged, as %2, and a new service log was started.</source>
        <translation>%1 era danneggiato. È stato conservato a parte, senza modifiche, come %2, ed è stato iniziato un nuovo registro interventi.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 non è aperto.</translation>
    </message>
    <message>
        <source>The service log cannot be kept: %1 Readouts and corrections go on, but are not recorded.</source>
        <translation>Impossibile aggiornare il registro interventi: %1 Le letture e le correzioni funzionano comunque, ma non vengono registrate.</translation>
    </message>
    <message>
        <source>The service log cannot be kept: %1</source>
        <translation>Impossibile aggiornare il registro interventi: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>%1 non è leggibile (%2).</translation>
    </message>
    <message>
        <source>The service log cannot be read: %1</source>
        <translation>Impossibile leggere il registro interventi: %1</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>non è aperto</translation>
    </message>
    <message>
        <source>Nothing was exported: the service log was damaged and has been started anew. Its entries are in the file kept aside.</source>
        <translation>Non è stato esportato nulla: il registro interventi era danneggiato ed è stato iniziato un nuovo registro. Le sue voci sono nel file conservato a parte.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The tool could not remember your choice for its next start: %1</source>
        <translation>Il programma non ha potuto memorizzare la scelta per il prossimo avvio: %1</translation>
    </message>
</context>
<context>
    <name>SystemPorts</name>
    <message>
        <source>Plug the adapter in, then press Refresh.</source>
        <translation>Collegare l&apos;adattatore USB-seriale, quindi premere Aggiorna.</translation>
    </message>
    <message>
        <source>Plug the adapter in, then press Search for the drive, or right-click a port button to choose the COM number Windows gave it.</source>
        <translation>Collegare l&apos;adattatore USB-seriale, quindi premere Cerca l&apos;inverter, oppure fare clic con il tasto destro su un pulsante di porta per scegliere il numero COM che Windows gli ha assegnato.</translation>
    </message>
</context>
<context>
    <name>rqn::AboutDialog</name>
    <message>
        <source>About RQN+ Product Info</source>
        <translation>Informazioni su RQN+ Product Info</translation>
    </message>
    <message>
        <source>Reads an RQN+ drive&apos;s product information over its serial link, and puts a frame-B drive&apos;s brake switch back to Fitted.</source>
        <translation>Legge i dati di prodotto di un inverter RQN+ tramite la linea seriale e riporta a Montato il chopper di frenatura di un inverter taglia B.</translation>
    </message>
    <message>
        <source>Support: ask the supplier you received the tool from; they pass on what they cannot answer to RQN+ service.</source>
        <translation>Assistenza: rivolgersi al fornitore da cui si è ricevuto il programma, che inoltra all&apos;assistenza RQN+ le domande a cui non può rispondere.</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Assistenza: %1</translation>
    </message>
    <message>
        <source>Your settings (the port each button stands for, the language, and any correction a drive did not confirm) are kept in %1.</source>
        <translation>Le impostazioni del programma (la porta a cui corrisponde ciascun pulsante, la lingua e ogni correzione non confermata da un inverter) sono conservate in %1.</translation>
    </message>
    <message>
        <source>The service log is kept on this computer only, in %1. Nothing leaves the computer. Deleting that file, while the tool is closed, deletes the log.</source>
        <translation>Il registro interventi è conservato solo su questo computer, in %1. Nessun dato lascia il computer. Eliminando quel file, a programma chiuso, si elimina il registro.</translation>
    </message>
    <message>
        <source>Terms of use:</source>
        <translation>Condizioni d&apos;uso:</translation>
    </message>
</context>
<context>
    <name>rqn::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua del sistema</translation>
    </message>
</context>
<context>
    <name>rqn::LogModel</name>
    <message>
        <source>When</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Chopper di frenatura</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>rqn::LogWindow</name>
    <message>
        <source>Service log</source>
        <translation>Registro interventi</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Holding:</source>
        <translation>Contiene:</translation>
    </message>
    <message>
        <source>a note, a port, a value</source>
        <translation>una nota, una porta, un valore</translation>
    </message>
    <message>
        <source>Note of this entry:</source>
        <translation>Nota di questa voce:</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Salva nota</translation>
    </message>
    <message>
        <source>Note for the next entries:</source>
        <translation>Nota per le prossime voci:</translation>
    </message>
    <message>
        <source>the site, the job</source>
        <translation>l&apos;impianto, la commessa</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Esporta CSV…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Esporta PDF…</translation>
    </message>
    <message>
        <source>Kept on this computer only, in %1. Deleting that file deletes the log.</source>
        <translation>Conservato solo su questo computer, in %1. Eliminando quel file si elimina il registro.</translation>
    </message>
    <message>
        <source>Service log entries</source>
        <translation>Voci del registro interventi</translation>
    </message>
    <message>
        <source>The entry&apos;s details</source>
        <translation>Dettagli della voce</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n voce</numerusform>
            <numerusform>%n voci</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose an entry to see it whole.</source>
        <translation>Scegliere una voce per vederla per intero.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>What answered</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Potenza nominale</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Lingua predefinita</translation>
    </message>
    <message>
        <source>Default Frequency</source>
        <translation>Frequenza predefinita</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Chopper di frenatura</translation>
    </message>
    <message>
        <source>Brake switch before</source>
        <translation>Chopper di frenatura prima della correzione</translation>
    </message>
    <message>
        <source>Write %1</source>
        <translation>Scrittura %1</translation>
    </message>
    <message>
        <source>What came of it</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Export the entries on show as a PDF report</source>
        <translation>Esporta le voci visualizzate come rapporto PDF</translation>
    </message>
    <message>
        <source>Export the entries on show as CSV</source>
        <translation>Esporta le voci visualizzate in formato CSV</translation>
    </message>
    <message>
        <source>PDF report (*.pdf)</source>
        <translation>Rapporto PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV per foglio di calcolo (*.csv)</translation>
    </message>
    <message>
        <source>The entries on show were written to %1.</source>
        <translation>Le voci visualizzate sono state esportate in %1.</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 voce</translation>
    </message>
</context>
<context>
    <name>rqn::Messages</name>
    <message>
        <source>An RQN+ drive answered on each of these ports. Choose the one to read:</source>
        <translation>Su ciascuna di queste porte ha risposto un inverter RQN+. Scegliere quella da leggere:</translation>
    </message>
    <message>
        <source>Read this drive</source>
        <translation>Leggi questo inverter</translation>
    </message>
    <message>
        <source>Search for the drive</source>
        <translation>Cerca l&apos;inverter</translation>
    </message>
    <message>
        <source>Choose a port…</source>
        <translation>Scegli una porta…</translation>
    </message>
</context>
<context>
    <name>rqn::PortButtons</name>
    <message>
        <source>Port for the %1 button</source>
        <translation>Porta per il pulsante %1</translation>
    </message>
    <message>
        <source>Its menu (the Menu key) chooses another port, or searches for the drive.</source>
        <translation>Il suo menu (tasto Menu) permette di scegliere un&apos;altra porta o di cercare l&apos;inverter.</translation>
    </message>
    <message>
        <source>No serial port on this computer</source>
        <translation>Nessuna porta seriale su questo computer</translation>
    </message>
    <message>
        <source>Search for the drive…</source>
        <translation>Cerca l&apos;inverter…</translation>
    </message>
</context>
<context>
    <name>rqn::WaitDialog</name>
    <message>
        <source>Counting the serial ports…</source>
        <translation>Rilevamento delle porte seriali…</translation>
    </message>
    <message>
        <source>%1 is still opening from the last attempt: waiting for it to open…
To use another port instead, press Cancel and choose one from a port button&apos;s menu.</source>
        <translation>La porta %1 è ancora in apertura dal tentativo precedente: in attesa che si apra…
Per usare un&apos;altra porta, premere Annulla e sceglierne una dal menu di un pulsante di porta.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Apertura di %1…</translation>
    </message>
    <message>
        <source>Waiting for the drive on %1…</source>
        <translation>In attesa dell&apos;inverter su %1…</translation>
    </message>
    <message>
        <source>Search for the drive</source>
        <translation>Cerca l&apos;inverter</translation>
    </message>
    <message>
        <source>Writing to the drive on %1. The four writes run to their end, so that its parameters are locked again…</source>
        <translation>Scrittura in corso sull&apos;inverter collegato a %1. Le quattro scritture vengono eseguite fino in fondo, così che i suoi parametri vengano bloccati di nuovo…</translation>
    </message>
</context>
<context>
    <name>rqn::frmMain</name>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Default Language:</source>
        <translation>Lingua predefinita:</translation>
    </message>
    <message>
        <source>Default Frequency:</source>
        <translation>Frequenza predefinita:</translation>
    </message>
    <message>
        <source>Brake Switch:</source>
        <translation>Chopper di frenatura:</translation>
    </message>
    <message>
        <source>Brake Switch Always Fitted on Frame B. Press to Fix</source>
        <translation>Taglia B: chopper di frenatura sempre montato. Correggi</translation>
    </message>
    <message>
        <source>Copy readout</source>
        <translation>Copia la lettura</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Potenza nominale</translation>
    </message>
    <message>
        <source>Service log…</source>
        <translation>Registro interventi…</translation>
    </message>
    <message>
        <source>About RQN+ Product Info…</source>
        <translation>Informazioni su RQN+ Product Info…</translation>
    </message>
    <message>
        <source>Writes the brake switch parameter DB back to Fitted on the drive, between the commands that unlock its parameters and lock them again, then reads the drive again.</source>
        <translation>Riporta a Montato il parametro DB del chopper di frenatura dell&apos;inverter, tra il comando che sblocca i suoi parametri e quello che li blocca di nuovo, quindi rilegge l&apos;inverter.</translation>
    </message>
</context>
</TS>
