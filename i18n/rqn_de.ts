<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Reads an RQN+ drive&apos;s product information over its serial link, and puts a frame-B drive&apos;s brake switch back to Fitted.</source>
        <translation>Liest die Produktinformationen eines RQN+-Umrichters über seine serielle Schnittstelle aus und setzt bei einem Umrichter der Baugröße B den Bremschopper wieder auf „Eingebaut“.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>%1, %2 or %3: show this help</source>
        <translation>%1, %2 oder %3: diese Hilfe anzeigen</translation>
    </message>
    <message>
        <source>%1: show this help and what Qt takes</source>
        <translation>%1: diese Hilfe und die Optionen von Qt anzeigen</translation>
    </message>
    <message>
        <source>%1 or %2: show the version</source>
        <translation>%1 oder %2: die Version anzeigen</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as %1 and %2, are taken as well.</source>
        <translation>Auch die Optionen von Qt selbst, etwa %1 und %2, werden akzeptiert.</translation>
    </message>
    <message>
        <source>%1 lists the options.</source>
        <translation>%1 listet die Optionen auf.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Commands, without a window:</source>
        <translation>Befehle ohne Fenster:</translation>
    </message>
    <message>
        <source>%1: read the drive on PORT (COM3, or a device such as /dev/ttyUSB0); without PORT, on the port the COM1 button stands for</source>
        <translation>%1: den Umrichter an PORT auslesen (COM3 oder ein Gerät wie /dev/ttyUSB0); ohne PORT an der Schnittstelle, für die die Schaltfläche COM1 steht</translation>
    </message>
    <message>
        <source>%1: ask every serial port at once, and list those where an RQN+ drive answered</source>
        <translation>%1: alle seriellen Schnittstellen gleichzeitig abfragen und die auflisten, an denen ein RQN+-Umrichter geantwortet hat</translation>
    </message>
    <message>
        <source>%1: put a frame-B drive&apos;s brake switch back to Fitted, as the window&apos;s button does; without %2 nothing is written</source>
        <translation>%1: bei einem Umrichter der Baugröße B den Bremschopper wieder auf „Eingebaut“ setzen, wie es die Schaltfläche im Fenster tut; ohne %2 wird nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: write the service log to FILE, as CSV, or as a PDF report where FILE ends in .pdf</source>
        <translation>%1: das Serviceprotokoll in FILE schreiben, als CSV oder, wenn FILE auf .pdf endet, als PDF-Bericht</translation>
    </message>
    <message>
        <source>%1: print one JSON object on standard output instead of lines for a person</source>
        <translation>%1: statt lesbarer Textzeilen ein einziges JSON-Objekt auf der Standardausgabe ausgeben</translation>
    </message>
    <message>
        <source>%1: give the service log&apos;s entry this note (the site, the drive&apos;s serial number, the job)</source>
        <translation>%1: den Eintrag im Serviceprotokoll mit dieser Bemerkung versehen (Standort, Seriennummer des Umrichters, Auftrag)</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Exit-Status:</translation>
    </message>
    <message>
        <source>0: done (read; corrected and confirmed; a search that found a drive)</source>
        <translation>0: erledigt (ausgelesen; korrigiert und bestätigt; Suche, die einen Umrichter gefunden hat)</translation>
    </message>
    <message>
        <source>1: a mistake on the command line (--fix without --yes included)</source>
        <translation>1: ein Fehler in der Befehlszeile (auch --fix ohne --yes)</translation>
    </message>
    <message>
        <source>2: no RQN+ drive answered (silence, another device, nothing found)</source>
        <translation>2: kein RQN+-Umrichter hat geantwortet (keine Antwort, ein anderes Gerät, nichts gefunden)</translation>
    </message>
    <message>
        <source>3: the port could not be opened (missing, in use, no permission, not opened in time), or its line failed</source>
        <translation>3: die Schnittstelle ließ sich nicht öffnen (nicht vorhanden, belegt, keine Berechtigung, nicht rechtzeitig geöffnet), oder die Verbindung brach ab</translation>
    </message>
    <message>
        <source>4: a correction the drive did not confirm (its parameters may be left unlocked)</source>
        <translation>4: eine Korrektur, die der Umrichter nicht bestätigt hat (seine Parameter sind möglicherweise noch entsperrt)</translation>
    </message>
    <message>
        <source>5: nothing to correct (the drive is not a frame-B drive reading Not Fitted)</source>
        <translation>5: nichts zu korrigieren (kein Umrichter der Baugröße B, dessen Bremschopper-Wert „Nicht eingebaut“ lautet)</translation>
    </message>
    <message>
        <source>6: the correction did not start, as its record could not be kept (nothing was written)</source>
        <translation>6: die Korrektur wurde nicht gestartet, da sie nicht aufgezeichnet werden konnte (es wurde nichts geschrieben)</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 und %2 können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <translation>%1 gilt nur zusammen mit %2.</translation>
    </message>
    <message>
        <source>%1 writes to the drive, so it is run only with %2: nothing was written.</source>
        <translation>%1 schreibt in den Umrichter und wird daher nur mit %2 ausgeführt: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Nothing was written: the drive on %1 needs no brake switch correction, which is only for a frame-B drive whose brake switch reads Not Fitted.</source>
        <translation>Es wurde nichts geschrieben: Der Umrichter an %1 braucht keine Bremschopper-Korrektur. Sie ist nur für einen Umrichter der Baugröße B vorgesehen, dessen Bremschopper-Wert „Nicht eingebaut“ lautet.</translation>
    </message>
    <message>
        <source>The service log was written to %1.</source>
        <translation>Das Serviceprotokoll wurde in %1 geschrieben.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1, %2 oder %3</translation>
    </message>
    <message>
        <source>130: stopped by Ctrl+C or a signal before anything was written (a correction whose writes had begun runs them to their end, and ends with its own status)</source>
        <translation>130: vor dem ersten Schreibbefehl durch Strg+C oder ein Signal abgebrochen (eine Korrektur, die bereits mit ihren Schreibbefehlen begonnen hat, führt sie bis zum Ende aus und endet mit ihrem eigenen Exit-Status)</translation>
    </message>
    <message>
        <source>The correction&apos;s writes have begun: they run to their end first, so that the drive&apos;s parameters are not left unlocked. What the drive made of them follows.</source>
        <translation>Die Korrektur hat bereits mit den Schreibbefehlen begonnen: Sie laufen zuerst bis zum Ende durch, damit die Parameter des Umrichters nicht entsperrt bleiben. Es folgen die Antworten des Umrichters.</translation>
    </message>
    <message>
        <source>Stopped before it was done: nothing was written to the drive.</source>
        <translation>Abgebrochen, bevor der Befehl fertig war: In den Umrichter wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>CorrectionReport</name>
    <message>
        <source>confirmed (ACK)</source>
        <translation>bestätigt (ACK)</translation>
    </message>
    <message>
        <source>refused (NAK)</source>
        <translation>abgelehnt (NAK)</translation>
    </message>
    <message>
        <source>refused (EOT)</source>
        <translation>abgelehnt (EOT)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>an answer that could not be read</source>
        <translation>eine Antwort, die nicht gelesen werden konnte</translation>
    </message>
    <message>
        <source>a data reply, no confirmation</source>
        <translation>eine Datenantwort, keine Bestätigung</translation>
    </message>
    <message>
        <source>the line failed before an answer came</source>
        <translation>die Verbindung brach ab, bevor eine Antwort kam</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>nicht gesendet</translation>
    </message>
    <message>
        <source>The drive confirmed %1.</source>
        <translation>Der Umrichter hat %1 bestätigt.</translation>
    </message>
    <message>
        <source>It confirmed %1.</source>
        <translation>Er hat %1 bestätigt.</translation>
    </message>
    <message>
        <source>The drive refused %1.</source>
        <translation>Der Umrichter hat %1 abgelehnt.</translation>
    </message>
    <message>
        <source>It refused %1.</source>
        <translation>Er hat %1 abgelehnt.</translation>
    </message>
    <message>
        <source>The drive did not answer %1.</source>
        <translation>Der Umrichter hat auf %1 nicht geantwortet.</translation>
    </message>
    <message>
        <source>It did not answer %1.</source>
        <translation>Er hat auf %1 nicht geantwortet.</translation>
    </message>
    <message>
        <source>The drive&apos;s answers to %1 could not be read.</source>
        <translation>Die Antworten des Umrichters auf %1 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The drive&apos;s answer to %1 could not be read.</source>
        <translation>Die Antwort des Umrichters auf %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The drive answered %1 with something other than a confirmation.</source>
        <translation>Der Umrichter hat auf %1 mit etwas anderem als einer Bestätigung geantwortet.</translation>
    </message>
    <message>
        <source>It answered %1 with something other than a confirmation.</source>
        <translation>Er hat auf %1 mit etwas anderem als einer Bestätigung geantwortet.</translation>
    </message>
    <message>
        <source>The line failed before the drive answered %1.</source>
        <translation>Die Verbindung brach ab, bevor der Umrichter auf %1 antwortete.</translation>
    </message>
    <message>
        <source>These steps were not sent: %1.</source>
        <translation>Diese Schritte wurden nicht gesendet: %1.</translation>
    </message>
    <message>
        <source>This step was not sent: %1.</source>
        <translation>Dieser Schritt wurde nicht gesendet: %1.</translation>
    </message>
    <message>
        <source>The correction&apos;s writes and the drive&apos;s answers:</source>
        <translation>Schreibbefehle der Korrektur und Antworten des Umrichters:</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>Reading the drive again afterwards failed: %1</source>
        <translation>Das erneute Auslesen des Umrichters danach ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>But when the drive was read again afterwards, its brake switch still read %1.</source>
        <translation>Beim erneuten Auslesen danach lautete der Bremschopper-Wert aber immer noch: %1.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its brake switch read %1.</source>
        <translation>Beim erneuten Auslesen danach lautete der Bremschopper-Wert: %1.</translation>
    </message>
    <message>
        <source>%1

The brake switch correction did not start: nothing was written to the drive. Check the cable and the adapter, then press Refresh.</source>
        <translation>%1

Die Bremschopper-Korrektur wurde nicht gestartet: Es wurde nichts in den Umrichter geschrieben. Prüfen Sie das Kabel und den Adapter und klicken Sie dann auf „Aktualisieren“.</translation>
    </message>
    <message>
        <source>The drive on %1 gave no usable answer when the tool checked it before the brake switch correction, so nothing was written to it.

Check the cable, that the drive is switched on, and that this is its port. Then press Refresh.</source>
        <translation>Der Umrichter an %1 gab bei der Prüfung vor der Bremschopper-Korrektur keine verwertbare Antwort, daher wurde nichts in ihn geschrieben.

Prüfen Sie das Kabel, ob der Umrichter eingeschaltet ist und ob er an dieser Schnittstelle angeschlossen ist. Klicken Sie dann auf „Aktualisieren“.</translation>
    </message>
    <message>
        <source>The brake switch correction did not start: nothing went out to the drive, and it was not changed. Check the cable, then press Refresh.</source>
        <translation>Die Bremschopper-Korrektur wurde nicht gestartet: Es wurde nichts an den Umrichter gesendet, und er wurde nicht verändert. Prüfen Sie das Kabel und klicken Sie dann auf „Aktualisieren“.</translation>
    </message>
    <message>
        <source>The brake switch correction stopped after %1 of its %2 steps.</source>
        <translation>Die Bremschopper-Korrektur brach nach %1 von %2 Schritten ab.</translation>
    </message>
    <message>
        <source>The brake switch correction stopped before the drive answered the last of its %1 steps.</source>
        <translation>Die Bremschopper-Korrektur brach ab, bevor der Umrichter auf den letzten ihrer %1 Schritte antwortete.</translation>
    </message>
    <message>
        <source>The drive on %1 confirmed every step of the brake switch correction.</source>
        <translation>Der Umrichter an %1 hat jeden Schritt der Bremschopper-Korrektur bestätigt.</translation>
    </message>
    <message>
        <source>Check the cable, then press Refresh to see its brake switch.</source>
        <translation>Prüfen Sie das Kabel und klicken Sie dann auf „Aktualisieren“, um den Bremschopper-Wert zu sehen.</translation>
    </message>
    <message>
        <source>The brake switch correction did not start: nothing was written to the drive on %1. The tool could not keep its record of the correction, which it needs to warn you later should the drive not confirm it: %2

Make sure the tool can write there, then run the correction again.</source>
        <translation>Die Bremschopper-Korrektur wurde nicht gestartet: Es wurde nichts in den Umrichter an %1 geschrieben. Das Programm konnte die Korrektur nicht aufzeichnen. Diese Aufzeichnung braucht es, um Sie später warnen zu können, falls der Umrichter die Korrektur nicht bestätigt: %2

Sorgen Sie dafür, dass das Programm dort schreiben kann, und führen Sie die Korrektur dann erneut aus.</translation>
    </message>
    <message>
        <source>Check the cable and the drive&apos;s power, press Refresh, and run the correction again. If the drive still does not confirm it, contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Prüfen Sie das Kabel und die Stromversorgung des Umrichters, klicken Sie auf „Aktualisieren“ und führen Sie die Korrektur erneut aus. Bestätigt der Umrichter sie weiterhin nicht, wenden Sie sich an den RQN+-Service (F1 im Fenster zeigt, wie) und übermitteln Sie ihm diese Meldung mit ihren Details.</translation>
    </message>
    <message>
        <source>Press Refresh, and run the correction again. If the drive refuses it again, it does not take this correction: contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Klicken Sie auf „Aktualisieren“ und führen Sie die Korrektur erneut aus. Lehnt der Umrichter sie wieder ab, nimmt er diese Korrektur nicht an: Wenden Sie sich an den RQN+-Service (F1 im Fenster zeigt, wie) und übermitteln Sie ihm diese Meldung mit ihren Details.</translation>
    </message>
    <message>
        <source>The parameters of the drive on %1 may be left unlocked, that is, open to changes, until a correction that the drive confirms locks them again.</source>
        <translation>Die Parameter des Umrichters an %1 sind möglicherweise noch entsperrt, also änderbar, bis eine vom Umrichter bestätigte Korrektur sie wieder sperrt.</translation>
    </message>
    <message>
        <source>The brake switch setting may not have been made on the drive on %1: the drive locked its parameters again, but did not confirm the new setting.</source>
        <translation>Der Bremschopper-Wert wurde im Umrichter an %1 möglicherweise nicht gesetzt: Der Umrichter hat seine Parameter wieder gesperrt, den neuen Wert aber nicht bestätigt.</translation>
    </message>
    <message>
        <source>The drive on %1 locked its parameters again, but did not confirm that it saved the new setting.</source>
        <translation>Der Umrichter an %1 hat seine Parameter wieder gesperrt, aber nicht bestätigt, dass er den neuen Wert gespeichert hat.</translation>
    </message>
    <message>
        <source>The drive on %1 locked its parameters again, but did not confirm every step of the brake switch correction.</source>
        <translation>Der Umrichter an %1 hat seine Parameter wieder gesperrt, aber nicht jeden Schritt der Bremschopper-Korrektur bestätigt.</translation>
    </message>
    <message>
        <source>unlocking its parameters</source>
        <translation>das Entsperren der Parameter</translation>
    </message>
    <message>
        <source>setting its brake switch to Fitted</source>
        <translation>das Setzen des Bremschoppers auf „Eingebaut“</translation>
    </message>
    <message>
        <source>locking its parameters again</source>
        <translation>das Wiederaktivieren der Parametersperre</translation>
    </message>
    <message>
        <source>saving the new setting</source>
        <translation>das Speichern des neuen Werts</translation>
    </message>
    <message>
        <source>Run the correction again. If the brake switch still reads Not Fitted afterwards, the drive does not keep the setting: contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Führen Sie die Korrektur erneut aus. Lautet der Bremschopper-Wert danach immer noch „Nicht eingebaut“, behält der Umrichter den Wert nicht: Wenden Sie sich an den RQN+-Service (F1 im Fenster zeigt, wie) und übermitteln Sie ihm diese Meldung mit ihren Details.</translation>
    </message>
</context>
<context>
    <name>DriveCommands</name>
    <message>
        <source>The port chosen for the %1 button is not plugged in now (%2).</source>
        <translation>Die für die Schaltfläche %1 gewählte Schnittstelle ist zurzeit nicht eingesteckt (%2).</translation>
    </message>
    <message>
        <source>Plug it in again, then press Refresh; or press Search for the drive.</source>
        <translation>Stecken Sie sie wieder ein und klicken Sie dann auf „Aktualisieren“, oder klicken Sie auf „Umrichter suchen“.</translation>
    </message>
    <message>
        <source>%1 was counted afresh as it opened, and led to another adapter than the one chosen: nothing was sent.</source>
        <translation>%1 wurde beim Öffnen neu ermittelt und führte zu einem anderen Adapter als dem gewählten: Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Press Refresh again.</source>
        <translation>Klicken Sie erneut auf „Aktualisieren“.</translation>
    </message>
    <message>
        <source>%1 is not a serial port of this computer.</source>
        <translation>%1 ist keine serielle Schnittstelle dieses Computers.</translation>
    </message>
    <message>
        <source>This computer has no serial port now.</source>
        <translation>Dieser Computer hat zurzeit keine serielle Schnittstelle.</translation>
    </message>
    <message>
        <source>The serial ports this computer has now:%1</source>
        <translation>Die seriellen Schnittstellen, die dieser Computer zurzeit hat:%1</translation>
    </message>
    <message>
        <source>The %1 button has no port of its own: the other button stands for %2, and this computer has no other serial port.</source>
        <translation>Die Schaltfläche %1 hat keine eigene Schnittstelle: Die andere Schaltfläche steht für %2, und dieser Computer hat keine weitere serielle Schnittstelle.</translation>
    </message>
    <message>
        <source>Use the other button, or plug in another port.</source>
        <translation>Verwenden Sie die andere Schaltfläche, oder schließen Sie eine weitere Schnittstelle an.</translation>
    </message>
</context>
<context>
    <name>DriveSearch</name>
    <message>
        <source>%1: an RQN+ drive answered</source>
        <translation>%1: ein RQN+-Umrichter hat geantwortet</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <translation>%1: keine Antwort</translation>
    </message>
    <message>
        <source>%1: characters, but no readable answer</source>
        <translation>%1: Zeichen empfangen, aber keine lesbare Antwort</translation>
    </message>
    <message>
        <source>%1: another device answered, with %2</source>
        <translation>%1: ein anderes Gerät hat mit %2 geantwortet</translation>
    </message>
    <message>
        <source>%1: in use by another program, so it was left alone</source>
        <translation>%1: von einem anderen Programm belegt, daher übergangen</translation>
    </message>
    <message>
        <source>%1: did not open in time, so it was given up</source>
        <translation>%1: ließ sich nicht rechtzeitig öffnen, daher aufgegeben</translation>
    </message>
    <message>
        <source>%1 of 1 port has answered.</source>
        <translation>Geantwortet: %1 von 1 Schnittstelle.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ports have answered.</source>
        <translation>
            <numerusform>Geantwortet: %1 von %n Schnittstelle.</numerusform>
            <numerusform>Geantwortet: %1 von %n Schnittstellen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Waiting for:%2</source>
        <translation>%1 Ausstehend:%2</translation>
    </message>
    <message>
        <source>No RQN+ drive was found: this computer has no serial port now.

Plug the adapter in, then search again.</source>
        <translation>Es wurde kein RQN+-Umrichter gefunden: Dieser Computer hat zurzeit keine serielle Schnittstelle.

Stecken Sie den Adapter ein und suchen Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No RQN+ drive answered on any serial port of this computer:%1

Check the cable, and that the drive is switched on. A port in use is free once the program holding it is closed. Then search again.</source>
        <translation>An keiner seriellen Schnittstelle dieses Computers hat ein RQN+-Umrichter geantwortet:%1

Prüfen Sie das Kabel und ob der Umrichter eingeschaltet ist. Eine belegte Schnittstelle wird frei, sobald das Programm geschlossen ist, das sie belegt. Suchen Sie dann erneut.</translation>
    </message>
    <message>
        <source>No RQN+ drive answered on any serial port of this computer:%1

Check the cable, and that the drive is switched on. Then search again.</source>
        <translation>An keiner seriellen Schnittstelle dieses Computers hat ein RQN+-Umrichter geantwortet:%1

Prüfen Sie das Kabel und ob der Umrichter eingeschaltet ist. Suchen Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1: still opening from the last attempt, so it was not asked</source>
        <translation>%1: Öffnen aus dem letzten Versuch läuft noch, daher nicht abgefragt</translation>
    </message>
</context>
<context>
    <name>DriveValues</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Language 8</source>
        <translation>Sprache 8</translation>
    </message>
    <message>
        <source>Language 9</source>
        <translation>Sprache 9</translation>
    </message>
    <message>
        <source>Language 10</source>
        <translation>Sprache 10</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <source>Not Fitted</source>
        <translation>Nicht eingebaut</translation>
    </message>
</context>
<context>
    <name>LineSettings</name>
    <message>
        <source>%1 baud</source>
        <translation>%1 Baud</translation>
    </message>
    <message>
        <source>%1 data bits</source>
        <translation>%1 Datenbits</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>keine Parität</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>gerade Parität</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>ungerade Parität</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>Mark-Parität</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>Space-Parität</translation>
    </message>
    <message>
        <source>the stop bits</source>
        <translation>die Stoppbits</translation>
    </message>
</context>
<context>
    <name>LogExport</name>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nichts geschrieben</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>nicht bestätigt</translation>
    </message>
    <message>
        <source>read</source>
        <translation>ausgelesen</translation>
    </message>
    <message>
        <source>read in part</source>
        <translation>teilweise ausgelesen</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>garbled answer</source>
        <translation>verstümmelte Antwort</translation>
    </message>
    <message>
        <source>another device</source>
        <translation>anderes Gerät</translation>
    </message>
    <message>
        <source>line failed</source>
        <translation>Verbindung abgebrochen</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Baugröße</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Nennleistung</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Standardsprache</translation>
    </message>
    <message>
        <source>Default Frequency</source>
        <translation>Standardfrequenz</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Bremschopper</translation>
    </message>
    <message>
        <source>Brake switch before</source>
        <translation>Bremschopper vorher</translation>
    </message>
    <message>
        <source>Writes and answers</source>
        <translation>Schreibbefehle und Antworten</translation>
    </message>
    <message>
        <source>What answered</source>
        <translation>Antwort von</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Tool version</source>
        <translation>Programmversion</translation>
    </message>
    <message>
        <source>Recorded by</source>
        <translation>Aufgezeichnet von</translation>
    </message>
    <message>
        <source>Service log</source>
        <translation>Serviceprotokoll</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Keine Einträge</translation>
    </message>
    <message>
        <source>Entries holding: %1</source>
        <translation>Einträge, die „%1“ enthalten</translation>
    </message>
    <message>
        <source>Brake switch before: %1</source>
        <translation>Bremschopper vorher: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Bemerkung: %1</translation>
    </message>
    <message>
        <source>The page size was refused.</source>
        <translation>Das Seitenformat wurde nicht angenommen.</translation>
    </message>
    <message>
        <source>RQN+ drive</source>
        <translation>RQN+-Umrichter</translation>
    </message>
    <message>
        <source>another device (%1)</source>
        <translation>anderes Gerät (%1)</translation>
    </message>
    <message>
        <source>line failed: %1</source>
        <translation>Verbindung abgebrochen: %1</translation>
    </message>
    <message>
        <source>not read whole</source>
        <translation>nicht vollständig ausgelesen</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the check before the writes failed</source>
        <translation>Prüfung vor dem Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>not started: its record could not be kept</source>
        <translation>nicht gestartet: konnte nicht aufgezeichnet werden</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>nicht erforderlich</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2, %n entries</source>
        <translation>
            <numerusform>Vom %1 bis %2, %n Eintrag</numerusform>
            <numerusform>Vom %1 bis %2, %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what came of it, then what failed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, not confirmed by the drive: its parameters may be left unlocked</source>
        <translation>%1, vom Umrichter nicht bestätigt: Seine Parameter sind möglicherweise noch entsperrt</translation>
    </message>
    <message>
        <source>From %1 to %2, 1 entry</source>
        <translation>Vom %1 bis %2, 1 Eintrag</translation>
    </message>
</context>
<context>
    <name>OnShow</name>
    <message>
        <source>The drive did not confirm the brake switch correction made through %1 on %2: its parameters may be left unlocked. Press the button below to run the correction again.</source>
        <translation>Der Umrichter hat die am %2 über %1 ausgeführte Bremschopper-Korrektur nicht bestätigt: Seine Parameter sind möglicherweise noch entsperrt. Klicken Sie auf die Schaltfläche unten, um die Korrektur erneut auszuführen.</translation>
    </message>
</context>
<context>
    <name>PendingOpenings</name>
    <message>
        <source>%1 is still opening from the last attempt: the system has not finished opening it, so it was not opened again.</source>
        <translation>Das Öffnen von %1 aus dem letzten Versuch läuft noch: Das System hat es noch nicht abgeschlossen, daher wurde die Schnittstelle nicht erneut geöffnet.</translation>
    </message>
    <message>
        <source>Wait until it has opened, or choose another port.</source>
        <translation>Warten Sie, bis die Schnittstelle geöffnet ist, oder wählen Sie eine andere Schnittstelle.</translation>
    </message>
</context>
<context>
    <name>PortChoice</name>
    <message>
        <source>The port chosen for this button is not plugged in now (%1).</source>
        <translation>Die für diese Schaltfläche gewählte Schnittstelle ist zurzeit nicht eingesteckt (%1).</translation>
    </message>
    <message>
        <source>This computer has no %1, so this button stands for its first other port: %2</source>
        <translation>Dieser Computer hat keine Schnittstelle %1, daher steht diese Schaltfläche für seine erste andere Schnittstelle: %2</translation>
    </message>
    <message>
        <source>The port chosen for this button (%1) is not plugged in, so it stands for %2.</source>
        <translation>Die für diese Schaltfläche gewählte Schnittstelle (%1) ist nicht eingesteckt, daher steht die Schaltfläche für %2.</translation>
    </message>
    <message>
        <source>The other button stands for %1, and this computer has no other serial port for this one.</source>
        <translation>Die andere Schaltfläche steht für %1, und dieser Computer hat keine weitere serielle Schnittstelle für diese Schaltfläche.</translation>
    </message>
</context>
<context>
    <name>PortDirectory</name>
    <message>
        <source>%1: no such serial port on this computer</source>
        <translation>%1: diese serielle Schnittstelle gibt es an diesem Computer nicht</translation>
    </message>
    <message>
        <source>This computer has no other serial port now. %1</source>
        <translation>Dieser Computer hat zurzeit keine andere serielle Schnittstelle. %1</translation>
    </message>
    <message>
        <source>The serial ports this computer has now:%1

%2</source>
        <translation>Die seriellen Schnittstellen, die dieser Computer zurzeit hat:%1

%2</translation>
    </message>
    <message>
        <source>Press Search for the drive to try each of them, or right-click a port button (or give it the focus and press the Menu key) to choose the port the drive is on.</source>
        <translation>Klicken Sie auf „Umrichter suchen“, um alle Schnittstellen zu durchsuchen, oder klicken Sie mit der rechten Maustaste auf eine Schnittstellen-Schaltfläche (oder setzen Sie den Fokus darauf und drücken Sie die Menütaste), um die Schnittstelle zu wählen, an der der Umrichter angeschlossen ist.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such serial port on this computer.</source>
        <translation>%1 kann nicht geöffnet werden: Diese serielle Schnittstelle gibt es an diesem Computer nicht.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
</context>
<context>
    <name>QtMSComm</name>
    <message>
        <source>Check the cable and the adapter, then try again.</source>
        <translation>Prüfen Sie das Kabel und den Adapter und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: another program is using it. Close that program and try again.</source>
        <translation>%1 kann nicht geöffnet werden: Ein anderes Programm verwendet die Schnittstelle. Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Meldung des Systems: %1</translation>
    </message>
    <message>
        <source>%1 is open; the port number cannot change now.</source>
        <translation>%1 ist geöffnet; die Schnittstellennummer kann jetzt nicht geändert werden.</translation>
    </message>
    <message>
        <source>There is no serial port number %1.</source>
        <translation>Es gibt keine serielle Schnittstelle mit der Nummer %1.</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>%1 ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>%1 did not close cleanly.</source>
        <translation>%1 wurde nicht sauber geschlossen.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its adapter has gone since it last opened (it was pulled out, or stopped working). Plug it back in, then try again.</source>
        <translation>%1 kann nicht geöffnet werden: Der zugehörige Adapter ist seit dem letzten Öffnen nicht mehr vorhanden (er wurde abgezogen oder funktioniert nicht mehr). Stecken Sie ihn wieder ein und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. %2</source>
        <translation>%1 kann nicht geöffnet werden: Zugriff verweigert. %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it does not take the line settings the drive talks with.</source>
        <translation>%1 kann nicht geöffnet werden: Die Schnittstelle unterstützt die Übertragungsparameter des Umrichters nicht.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: no working serial port answers to that name. %2</source>
        <translation>%1 kann nicht geöffnet werden: Unter diesem Namen meldet sich keine funktionierende serielle Schnittstelle. %2</translation>
    </message>
    <message>
        <source>its settings cannot be read back</source>
        <translation>seine Übertragungsparameter lassen sich nicht zurücklesen</translation>
    </message>
    <message>
        <source>%1 cannot be opened: the device does not take the line settings the drive talks with (%2).</source>
        <translation>%1 kann nicht geöffnet werden: Das Gerät unterstützt die Übertragungsparameter des Umrichters nicht (%2).</translation>
    </message>
    <message>
        <source>Line settings asked for: %1.</source>
        <translation>Angeforderte Übertragungsparameter: %1.</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter or the line went away.</source>
        <translation>%1 funktionierte nicht mehr, während das Programm an den Umrichter sendete: Der Adapter oder die Verbindung ist weggefallen.</translation>
    </message>
    <message>
        <source>%1 stopped working: the adapter or the line went away.</source>
        <translation>%1 funktionierte nicht mehr: Der Adapter oder die Verbindung ist weggefallen.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter did not pass it on.</source>
        <translation>%1 funktionierte nicht mehr, während das Programm an den Umrichter sendete: Der Adapter hat die Daten nicht weitergegeben.</translation>
    </message>
    <message>
        <source>Your user must be in the group that may open serial devices (dialout on Debian: sudo adduser $USER dialout, then log out and in again).</source>
        <translation>Ihr Benutzerkonto muss zu der Gruppe gehören, die serielle Geräte öffnen darf (unter Debian dialout: sudo adduser $USER dialout, danach ab- und wieder anmelden).</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter did not take what was sent.</source>
        <translation>%1 funktionierte nicht mehr, während das Programm an den Umrichter sendete: Der Adapter hat die gesendeten Daten nicht angenommen.</translation>
    </message>
    <message>
        <source>%1 (system error %2)</source>
        <translation>%1 (Systemfehler %2)</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>the identity &quot;%1&quot;</source>
        <translation>der Kennung „%1“</translation>
    </message>
    <message>
        <source>only control characters</source>
        <translation>nur Steuerzeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>characters a device sent, quoted</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>ReadoutReport</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>RQN+ Frame %1</source>
        <translation>RQN+ Baugröße %1</translation>
    </message>
    <message>
        <source>Unknown board %1</source>
        <translation>Unbekannte Platine %1</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nicht ausgelesen</translation>
    </message>
    <message>
        <source>Read %1 on %2</source>
        <translation>Ausgelesen am %1 an %2</translation>
    </message>
    <message>
        <source>Frame: %1</source>
        <translation>Baugröße: %1</translation>
    </message>
    <message>
        <source>Power rating: %1</source>
        <translation>Nennleistung: %1</translation>
    </message>
    <message>
        <source>Default Language: %1</source>
        <translation>Standardsprache: %1</translation>
    </message>
    <message>
        <source>Default Frequency: %1</source>
        <translation>Standardfrequenz: %1</translation>
    </message>
    <message>
        <source>Brake Switch: %1</source>
        <translation>Bremschopper: %1</translation>
    </message>
    <message>
        <source>Correction %1 through %2: %3 → %4, confirmed by the drive</source>
        <translation>Korrektur am %1 über %2: %3 → %4, vom Umrichter bestätigt</translation>
    </message>
    <message>
        <source>Correction %1: %2 → %3, confirmed by the drive</source>
        <translation>Korrektur am %1: %2 → %3, vom Umrichter bestätigt</translation>
    </message>
    <message>
        <source>power board</source>
        <translation>Leistungsplatine</translation>
    </message>
    <message>
        <source>default language</source>
        <translation>Standardsprache</translation>
    </message>
    <message>
        <source>default frequency</source>
        <translation>Standardfrequenz</translation>
    </message>
    <message>
        <source>brake switch</source>
        <translation>Bremschopper</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, it did not answer.</source>
        <translation>Beim erneuten Auslesen danach hat der Umrichter nicht geantwortet.</translation>
    </message>
    <message>
        <source>The readout is not complete: it did not answer.</source>
        <translation>Das Auslesen ist unvollständig: Der Umrichter hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its answer was garbled.</source>
        <translation>Beim erneuten Auslesen danach war die Antwort des Umrichters verstümmelt.</translation>
    </message>
    <message>
        <source>The readout is not complete: its answer was garbled.</source>
        <translation>Das Auslesen ist unvollständig: Die Antwort des Umrichters war verstümmelt.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, a device that is not an RQN+ drive answered, with %1.</source>
        <translation>Beim erneuten Auslesen danach hat ein Gerät geantwortet, das kein RQN+-Umrichter ist, und zwar mit %1.</translation>
    </message>
    <message>
        <source>The readout is not complete: a device that is not an RQN+ drive answered, with %1.</source>
        <translation>Das Auslesen ist unvollständig: Ein Gerät, das kein RQN+-Umrichter ist, hat geantwortet, und zwar mit %1.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its %1 could not be read.</source>
        <translation>Beim erneuten Auslesen danach konnte Folgendes nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The readout is not complete: its %1 could not be read.</source>
        <translation>Das Auslesen ist unvollständig. Folgendes konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Parameters that gave no value: %1.</source>
        <translation>Parameter, die keinen Wert lieferten: %1.</translation>
    </message>
    <message>
        <source>Nothing was read from the drive.</source>
        <translation>Aus dem Umrichter wurde nichts ausgelesen.</translation>
    </message>
    <message>
        <source>Check the cable and the adapter, then press Refresh.</source>
        <translation>Prüfen Sie das Kabel und den Adapter und klicken Sie dann auf „Aktualisieren“.</translation>
    </message>
    <message>
        <source>No drive answered on %1.

Check the cable, and that the drive is switched on, then press Refresh. If the cable may be on another port, press Search for the drive to try every port, or right-click a port button to choose one.</source>
        <translation>An %1 hat kein Umrichter geantwortet.

Prüfen Sie das Kabel und ob der Umrichter eingeschaltet ist, und klicken Sie dann auf „Aktualisieren“. Falls das Kabel an einer anderen Schnittstelle stecken könnte, klicken Sie auf „Umrichter suchen“, um alle Schnittstellen zu durchsuchen, oder klicken Sie mit der rechten Maustaste auf eine Schnittstellen-Schaltfläche, um eine Schnittstelle zu wählen.</translation>
    </message>
    <message>
        <source>Characters came back on %1, but no readable answer: the drive&apos;s line settings, the wiring or noise garbled them.

Check the cable, and that the drive talks at 19200 baud, 7 data bits, even parity and 1 stop bit. Then press Refresh.</source>
        <translation>An %1 kamen Zeichen zurück, aber keine lesbare Antwort: Die Übertragungsparameter des Umrichters, die Verdrahtung oder Störungen haben sie verfälscht.

Prüfen Sie das Kabel und ob der Umrichter mit 19200 Baud, 7 Datenbits, gerader Parität und 1 Stoppbit arbeitet. Klicken Sie dann auf „Aktualisieren“.</translation>
    </message>
    <message>
        <source>Line settings used: %1.</source>
        <translation>Verwendete Übertragungsparameter: %1.</translation>
    </message>
    <message>
        <source>The device on %1 answered, but it is not an RQN+ drive: it answered with %2.

If the drive is on another port, press Search for the drive to try every port, or right-click a port button to choose one.</source>
        <translation>Das Gerät an %1 hat geantwortet, ist aber kein RQN+-Umrichter: Es hat mit %2 geantwortet.

Falls der Umrichter an einer anderen Schnittstelle angeschlossen ist, klicken Sie auf „Umrichter suchen“, um alle Schnittstellen zu durchsuchen, oder klicken Sie mit der rechten Maustaste auf eine Schnittstellen-Schaltfläche, um eine Schnittstelle zu wählen.</translation>
    </message>
    <message>
        <source>The drive on %1 gave no usable answer when asked for its %2, so what the window shows for those is not the drive&apos;s.

Check the cable, then press Refresh.</source>
        <translation>Der Umrichter an %1 gab keine verwertbare Antwort, als er nach Folgendem gefragt wurde: %2. Was das Fenster dafür anzeigt, stammt daher nicht vom Umrichter.

Prüfen Sie das Kabel und klicken Sie dann auf „Aktualisieren“.</translation>
    </message>
    <message>
        <source>Correction %1 through %2: %3 → %4, not confirmed: its parameters may be left unlocked</source>
        <translation>Korrektur am %1 über %2: %3 → %4, nicht bestätigt: Die Parameter des Umrichters sind möglicherweise noch entsperrt</translation>
    </message>
    <message>
        <source>Correction %1: %2 → %3, not confirmed: its parameters may be left unlocked</source>
        <translation>Korrektur am %1: %2 → %3, nicht bestätigt: Die Parameter des Umrichters sind möglicherweise noch entsperrt</translation>
    </message>
</context>
<context>
    <name>Remembered</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Another copy of the tool kept its settings in %1 locked for too long.</source>
        <translation>Eine andere Instanz des Programms hielt die Einstellungen in %1 zu lange gesperrt.</translation>
    </message>
    <message>
        <source>The tool cannot write in the folder %1 (it may be read-only, or the disk full).</source>
        <translation>Das Programm kann im Ordner %1 nicht schreiben (er ist möglicherweise schreibgeschützt, oder der Datenträger ist voll).</translation>
    </message>
    <message>
        <source>The tool cannot write its settings to %1 (the folder may be read-only, or the disk full).</source>
        <translation>Das Programm kann seine Einstellungen nicht in %1 speichern (der Ordner ist möglicherweise schreibgeschützt, oder der Datenträger ist voll).</translation>
    </message>
</context>
<context>
    <name>SerialPortScan</name>
    <message>
        <source>USB device %1:%2</source>
        <translation>USB-Gerät %1:%2</translation>
    </message>
</context>
<context>
    <name>ServiceLog</name>
    <message>
        <source>the disk that holds %1 is full.</source>
        <translation>Der Datenträger mit %1 ist voll.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>%1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>%1 kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged, and cannot be set aside to start a new one.</source>
        <translation>%1 ist beschädigt und kann nicht beiseitegelegt werden, um ein neues Serviceprotokoll zu beginnen.</translation>
    </message>
    <message>
        <source>%1 was damaged. It was kept aside, unchanged, as %2, and a new service log was started.</source>
        <translation>%1 war beschädigt. Die Datei wurde unverändert als %2 aufbewahrt, und ein neues Serviceprotokoll wurde begonnen.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The service log cannot be kept: %1 Readouts and corrections go on, but are not recorded.</source>
        <translation>Das Serviceprotokoll kann nicht geführt werden: %1 Auslesen und Korrigieren sind weiterhin möglich, werden aber nicht protokolliert.</translation>
    </message>
    <message>
        <source>The service log cannot be kept: %1</source>
        <translation>Das Serviceprotokoll kann nicht geführt werden: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>%1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The service log cannot be read: %1</source>
        <translation>Das Serviceprotokoll kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>Nothing was exported: the service log was damaged and has been started anew. Its entries are in the file kept aside.</source>
        <translation>Es wurde nichts exportiert: Das Serviceprotokoll war beschädigt, und ein neues wurde begonnen. Seine Einträge stehen in der aufbewahrten Datei.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The tool could not remember your choice for its next start: %1</source>
        <translation>Das Programm konnte sich Ihre Auswahl für den nächsten Start nicht merken: %1</translation>
    </message>
</context>
<context>
    <name>SystemPorts</name>
    <message>
        <source>Plug the adapter in, then press Refresh.</source>
        <translation>Stecken Sie den Adapter ein und klicken Sie dann auf „Aktualisieren“.</translation>
    </message>
    <message>
        <source>Plug the adapter in, then press Search for the drive, or right-click a port button to choose the COM number Windows gave it.</source>
        <translation>Stecken Sie den Adapter ein und klicken Sie dann auf „Umrichter suchen“, oder klicken Sie mit der rechten Maustaste auf eine Schnittstellen-Schaltfläche, um die COM-Nummer zu wählen, die Windows dem Adapter gegeben hat.</translation>
    </message>
</context>
<context>
    <name>rqn::AboutDialog</name>
    <message>
        <source>About RQN+ Product Info</source>
        <translation>Über RQN+ Product Info</translation>
    </message>
    <message>
        <source>Reads an RQN+ drive&apos;s product information over its serial link, and puts a frame-B drive&apos;s brake switch back to Fitted.</source>
        <translation>Liest die Produktinformationen eines RQN+-Umrichters über seine serielle Schnittstelle aus und setzt bei einem Umrichter der Baugröße B den Bremschopper wieder auf „Eingebaut“.</translation>
    </message>
    <message>
        <source>Support: ask the supplier you received the tool from; they pass on what they cannot answer to RQN+ service.</source>
        <translation>Support: Wenden Sie sich an den Lieferanten, von dem Sie das Programm erhalten haben; was er nicht beantworten kann, gibt er an den RQN+-Service weiter.</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Support: %1</translation>
    </message>
    <message>
        <source>Your settings (the port each button stands for, the language, and any correction a drive did not confirm) are kept in %1.</source>
        <translation>Ihre Einstellungen (die Schnittstelle, für die jede Schaltfläche steht, die Sprache und jede Korrektur, die ein Umrichter nicht bestätigt hat) werden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The service log is kept on this computer only, in %1. Nothing leaves the computer. Deleting that file, while the tool is closed, deletes the log.</source>
        <translation>Das Serviceprotokoll wird nur auf diesem Computer gespeichert, in %1. Nichts davon verlässt den Computer. Wenn Sie diese Datei bei geschlossenem Programm löschen, löschen Sie damit das Protokoll.</translation>
    </message>
    <message>
        <source>Terms of use:</source>
        <translation>Nutzungsbedingungen:</translation>
    </message>
</context>
<context>
    <name>rqn::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>rqn::LogModel</name>
    <message>
        <source>When</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Bremschopper</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Bemerkung</translation>
    </message>
</context>
<context>
    <name>rqn::LogWindow</name>
    <message>
        <source>Service log</source>
        <translation>Serviceprotokoll</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Holding:</source>
        <translation>Enthält:</translation>
    </message>
    <message>
        <source>a note, a port, a value</source>
        <translation>Bemerkung, Schnittstelle, Wert</translation>
    </message>
    <message>
        <source>Note of this entry:</source>
        <translation>Bemerkung zu diesem Eintrag:</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Bemerkung speichern</translation>
    </message>
    <message>
        <source>Note for the next entries:</source>
        <translation>Bemerkung für die nächsten Einträge:</translation>
    </message>
    <message>
        <source>the site, the job</source>
        <translation>Standort, Auftrag</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF exportieren…</translation>
    </message>
    <message>
        <source>Kept on this computer only, in %1. Deleting that file deletes the log.</source>
        <translation>Nur auf diesem Computer gespeichert, in %1. Wenn Sie diese Datei löschen, löschen Sie damit das Protokoll.</translation>
    </message>
    <message>
        <source>Service log entries</source>
        <translation>Einträge des Serviceprotokolls</translation>
    </message>
    <message>
        <source>The entry&apos;s details</source>
        <translation>Details des Eintrags</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose an entry to see it whole.</source>
        <translation>Wählen Sie einen Eintrag, um ihn vollständig zu sehen.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>What answered</source>
        <translation>Antwort von</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Baugröße</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Nennleistung</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Standardsprache</translation>
    </message>
    <message>
        <source>Default Frequency</source>
        <translation>Standardfrequenz</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Bremschopper</translation>
    </message>
    <message>
        <source>Brake switch before</source>
        <translation>Bremschopper vorher</translation>
    </message>
    <message>
        <source>Write %1</source>
        <translation>Schreibbefehl %1</translation>
    </message>
    <message>
        <source>What came of it</source>
        <translation>Ergebnis im Einzelnen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Export the entries on show as a PDF report</source>
        <translation>Angezeigte Einträge als PDF-Bericht exportieren</translation>
    </message>
    <message>
        <source>Export the entries on show as CSV</source>
        <translation>Angezeigte Einträge als CSV exportieren</translation>
    </message>
    <message>
        <source>PDF report (*.pdf)</source>
        <translation>PDF-Bericht (*.pdf)</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV für Tabellenkalkulation (*.csv)</translation>
    </message>
    <message>
        <source>The entries on show were written to %1.</source>
        <translation>Die angezeigten Einträge wurden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
</context>
<context>
    <name>rqn::Messages</name>
    <message>
        <source>An RQN+ drive answered on each of these ports. Choose the one to read:</source>
        <translation>An jeder dieser Schnittstellen hat ein RQN+-Umrichter geantwortet. Wählen Sie den Umrichter, der ausgelesen werden soll:</translation>
    </message>
    <message>
        <source>Read this drive</source>
        <translation>Diesen Umrichter auslesen</translation>
    </message>
    <message>
        <source>Search for the drive</source>
        <translation>Umrichter suchen</translation>
    </message>
    <message>
        <source>Choose a port…</source>
        <translation>Schnittstelle wählen…</translation>
    </message>
</context>
<context>
    <name>rqn::PortButtons</name>
    <message>
        <source>Port for the %1 button</source>
        <translation>Schnittstelle für die Schaltfläche %1</translation>
    </message>
    <message>
        <source>Its menu (the Menu key) chooses another port, or searches for the drive.</source>
        <translation>Über ihr Menü (Menütaste) wählen Sie eine andere Schnittstelle oder suchen den Umrichter.</translation>
    </message>
    <message>
        <source>No serial port on this computer</source>
        <translation>Keine serielle Schnittstelle an diesem Computer</translation>
    </message>
    <message>
        <source>Search for the drive…</source>
        <translation>Umrichter suchen…</translation>
    </message>
</context>
<context>
    <name>rqn::WaitDialog</name>
    <message>
        <source>Counting the serial ports…</source>
        <translation>Serielle Schnittstellen werden ermittelt…</translation>
    </message>
    <message>
        <source>%1 is still opening from the last attempt: waiting for it to open…
To use another port instead, press Cancel and choose one from a port button&apos;s menu.</source>
        <translation>Das Öffnen von %1 aus dem letzten Versuch läuft noch: Warten, bis die Schnittstelle geöffnet ist…
Um stattdessen eine andere Schnittstelle zu verwenden, klicken Sie auf „Abbrechen“ und wählen Sie im Menü einer Schnittstellen-Schaltfläche eine aus.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet…</translation>
    </message>
    <message>
        <source>Waiting for the drive on %1…</source>
        <translation>Warten auf den Umrichter an %1…</translation>
    </message>
    <message>
        <source>Search for the drive</source>
        <translation>Umrichter suchen</translation>
    </message>
    <message>
        <source>Writing to the drive on %1. The four writes run to their end, so that its parameters are locked again…</source>
        <translation>Schreiben in den Umrichter an %1. Die vier Schreibbefehle laufen bis zum Ende durch, damit seine Parameter wieder gesperrt sind…</translation>
    </message>
</context>
<context>
    <name>rqn::frmMain</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Default Language:</source>
        <translation>Standardsprache:</translation>
    </message>
    <message>
        <source>Default Frequency:</source>
        <translation>Standardfrequenz:</translation>
    </message>
    <message>
        <source>Brake Switch:</source>
        <translation>Bremschopper:</translation>
    </message>
    <message>
        <source>Brake Switch Always Fitted on Frame B. Press to Fix</source>
        <translation>Baugröße B: Bremschopper immer eingebaut. Korrigieren</translation>
    </message>
    <message>
        <source>Copy readout</source>
        <translation>Ausgelesene Daten kopieren</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Baugröße</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Nennleistung</translation>
    </message>
    <message>
        <source>Service log…</source>
        <translation>Serviceprotokoll…</translation>
    </message>
    <message>
        <source>About RQN+ Product Info…</source>
        <translation>Über RQN+ Product Info…</translation>
    </message>
    <message>
        <source>Writes the brake switch parameter DB back to Fitted on the drive, between the commands that unlock its parameters and lock them again, then reads the drive again.</source>
        <translation>Setzt den Bremschopper-Parameter DB im Umrichter zwischen den Befehlen, die seine Parameter entsperren und wieder sperren, wieder auf „Eingebaut“ und liest den Umrichter danach erneut aus.</translation>
    </message>
</context>
</TS>
