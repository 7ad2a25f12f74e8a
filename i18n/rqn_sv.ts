<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Användning: %1 [alternativ]</translation>
    </message>
    <message>
        <source>Reads an RQN+ drive&apos;s product information over its serial link, and puts a frame-B drive&apos;s brake switch back to Fitted.</source>
        <translation>Läser produktinformationen från en RQN+-frekvensomriktare via serieporten och ställer tillbaka bromschoppern på en frekvensomriktare med ramstorlek B till Monterad.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>%1, %2 or %3: show this help</source>
        <translation>%1, %2 eller %3: visa den här hjälpen</translation>
    </message>
    <message>
        <source>%1: show this help and what Qt takes</source>
        <translation>%1: visa den här hjälpen och de alternativ som Qt tar emot</translation>
    </message>
    <message>
        <source>%1 or %2: show the version</source>
        <translation>%1 eller %2: visa versionen</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as %1 and %2, are taken as well.</source>
        <translation>Qt:s egna alternativ, till exempel %1 och %2, tas också emot.</translation>
    </message>
    <message>
        <source>%1 lists the options.</source>
        <translation>%1 visar alternativen.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Okänt alternativ ”%1”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
    <message>
        <source>Commands, without a window:</source>
        <translation>Kommandon, utan fönster:</translation>
    </message>
    <message>
        <source>%1: read the drive on PORT (COM3, or a device such as /dev/ttyUSB0); without PORT, on the port the COM1 button stands for</source>
        <translation>%1: läs av frekvensomriktaren på PORT (COM3, eller en enhet som /dev/ttyUSB0); utan PORT på porten som knappen COM1 använder</translation>
    </message>
    <message>
        <source>%1: ask every serial port at once, and list those where an RQN+ drive answered</source>
        <translation>%1: fråga alla serieportar samtidigt och lista dem där en RQN+-frekvensomriktare svarade</translation>
    </message>
    <message>
        <source>%1: put a frame-B drive&apos;s brake switch back to Fitted, as the window&apos;s button does; without %2 nothing is written</source>
        <translation>%1: ställ tillbaka bromschoppern på en frekvensomriktare med ramstorlek B till Monterad, som knappen i fönstret gör; utan %2 skrivs ingenting</translation>
    </message>
    <message>
        <source>%1: write the service log to FILE, as CSV, or as a PDF report where FILE ends in .pdf</source>
        <translation>%1: skriv serviceloggen till FILE, som CSV, eller som PDF-rapport om FILE slutar på .pdf</translation>
    </message>
    <message>
        <source>%1: print one JSON object on standard output instead of lines for a person</source>
        <translation>%1: skriv ett enda JSON-objekt till standard ut i stället för rader avsedda att läsas av en människa</translation>
    </message>
    <message>
        <source>%1: give the service log&apos;s entry this note (the site, the drive&apos;s serial number, the job)</source>
        <translation>%1: ge posten i serviceloggen den här anteckningen (platsen, frekvensomriktarens serienummer, uppdraget)</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Slutstatus:</translation>
    </message>
    <message>
        <source>0: done (read; corrected and confirmed; a search that found a drive)</source>
        <translation>0: klart (avläst; korrigerat och bekräftat; en sökning som hittade en frekvensomriktare)</translation>
    </message>
    <message>
        <source>1: a mistake on the command line (--fix without --yes included)</source>
        <translation>1: fel på kommandoraden (även --fix utan --yes)</translation>
    </message>
    <message>
        <source>2: no RQN+ drive answered (silence, another device, nothing found)</source>
        <translation>2: ingen RQN+-frekvensomriktare svarade (tystnad, en annan enhet, ingenting hittades)</translation>
    </message>
    <message>
        <source>3: the port could not be opened (missing, in use, no permission, not opened in time), or its line failed</source>
        <translation>3: porten kunde inte öppnas (saknas, används, ingen behörighet, öppnades inte i tid), eller förbindelsen bröts</translation>
    </message>
    <message>
        <source>4: a correction the drive did not confirm (its parameters may be left unlocked)</source>
        <translation>4: en korrigering som frekvensomriktaren inte bekräftade (dess parametrar kan ha lämnats upplåsta)</translation>
    </message>
    <message>
        <source>5: nothing to correct (the drive is not a frame-B drive reading Not Fitted)</source>
        <translation>5: ingenting att korrigera (frekvensomriktaren har inte ramstorlek B, eller dess bromschopper visar inte Ej monterad)</translation>
    </message>
    <message>
        <source>6: the correction did not start, as its record could not be kept (nothing was written)</source>
        <translation>6: korrigeringen startade inte, eftersom uppgifterna om den inte kunde sparas (ingenting skrevs)</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 och %2 kan inte anges samtidigt.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <translation>%1 kan bara användas med %2.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 eller %2</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1, %2 eller %3</translation>
    </message>
    <message>
        <source>%1 writes to the drive, so it is run only with %2: nothing was written.</source>
        <translation>%1 skriver till frekvensomriktaren och körs därför bara med %2: ingenting skrevs.</translation>
    </message>
    <message>
        <source>Nothing was written: the drive on %1 needs no brake switch correction, which is only for a frame-B drive whose brake switch reads Not Fitted.</source>
        <translation>Ingenting skrevs: frekvensomriktaren på %1 behöver ingen korrigering av bromschoppern, som bara görs på en frekvensomriktare med ramstorlek B vars bromschopper visar Ej monterad.</translation>
    </message>
    <message>
        <source>The service log was written to %1.</source>
        <translation>Serviceloggen skrevs till %1.</translation>
    </message>
    <message>
        <source>130: stopped by Ctrl+C or a signal before anything was written (a correction whose writes had begun runs them to their end, and ends with its own status)</source>
        <translation>130: avbröts med Ctrl+C eller en signal innan något skrevs (en korrigering vars skrivningar redan hade börjat slutför dem och avslutas med sin egen slutstatus)</translation>
    </message>
    <message>
        <source>The correction&apos;s writes have begun: they run to their end first, so that the drive&apos;s parameters are not left unlocked. What the drive made of them follows.</source>
        <translation>Korrigeringens skrivningar har börjat: de slutförs först, så att frekvensomriktarens parametrar inte lämnas upplåsta. Frekvensomriktarens svar följer.</translation>
    </message>
    <message>
        <source>Stopped before it was done: nothing was written to the drive.</source>
        <translation>Avbröts innan kommandot var klart: ingenting skrevs till frekvensomriktaren.</translation>
    </message>
</context>
<context>
    <name>CorrectionReport</name>
    <message>
        <source>confirmed (ACK)</source>
        <translation>bekräftad (ACK)</translation>
    </message>
    <message>
        <source>refused (NAK)</source>
        <translation>avvisad (NAK)</translation>
    </message>
    <message>
        <source>refused (EOT)</source>
        <translation>avvisad (EOT)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>inget svar</translation>
    </message>
    <message>
        <source>an answer that could not be read</source>
        <translation>ett svar som inte kunde läsas</translation>
    </message>
    <message>
        <source>a data reply, no confirmation</source>
        <translation>ett datasvar, ingen bekräftelse</translation>
    </message>
    <message>
        <source>the line failed before an answer came</source>
        <translation>förbindelsen bröts innan något svar kom</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>ej skickad</translation>
    </message>
    <message>
        <source>The drive confirmed %1.</source>
        <translation>Frekvensomriktaren bekräftade %1.</translation>
    </message>
    <message>
        <source>It confirmed %1.</source>
        <translation>Den bekräftade %1.</translation>
    </message>
    <message>
        <source>The drive refused %1.</source>
        <translation>Frekvensomriktaren avvisade %1.</translation>
    </message>
    <message>
        <source>It refused %1.</source>
        <translation>Den avvisade %1.</translation>
    </message>
    <message>
        <source>The drive did not answer %1.</source>
        <translation>Frekvensomriktaren svarade inte på %1.</translation>
    </message>
    <message>
        <source>It did not answer %1.</source>
        <translation>Den svarade inte på %1.</translation>
    </message>
    <message>
        <source>The drive&apos;s answers to %1 could not be read.</source>
        <translation>Frekvensomriktarens svar på %1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>The drive&apos;s answer to %1 could not be read.</source>
        <translation>Frekvensomriktarens svar på %1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>The drive answered %1 with something other than a confirmation.</source>
        <translation>Frekvensomriktaren svarade på %1 med något annat än en bekräftelse.</translation>
    </message>
    <message>
        <source>It answered %1 with something other than a confirmation.</source>
        <translation>Den svarade på %1 med något annat än en bekräftelse.</translation>
    </message>
    <message>
        <source>The line failed before the drive answered %1.</source>
        <translation>Förbindelsen bröts innan frekvensomriktaren svarade på %1.</translation>
    </message>
    <message>
        <source>These steps were not sent: %1.</source>
        <translation>De här stegen skickades inte: %1.</translation>
    </message>
    <message>
        <source>This step was not sent: %1.</source>
        <translation>Det här steget skickades inte: %1.</translation>
    </message>
    <message>
        <source>The correction&apos;s writes and the drive&apos;s answers:</source>
        <translation>Korrigeringens skrivningar och frekvensomriktarens svar:</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>Reading the drive again afterwards failed: %1</source>
        <translation>Avläsningen av frekvensomriktaren efteråt misslyckades: %1</translation>
    </message>
    <message>
        <source>But when the drive was read again afterwards, its brake switch still read %1.</source>
        <translation>Men när frekvensomriktaren lästes av igen efteråt visade bromschoppern fortfarande %1.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its brake switch read %1.</source>
        <translation>När frekvensomriktaren lästes av igen efteråt visade bromschoppern %1.</translation>
    </message>
    <message>
        <source>%1

The brake switch correction did not start: nothing was written to the drive. Check the cable and the adapter, then press Refresh.</source>
        <translation>%1

Korrigeringen av bromschoppern startade inte: ingenting skrevs till frekvensomriktaren. Kontrollera kabeln och adaptern och tryck sedan på Uppdatera.</translation>
    </message>
    <message>
        <source>The drive on %1 gave no usable answer when the tool checked it before the brake switch correction, so nothing was written to it.

Check the cable, that the drive is switched on, and that this is its port. Then press Refresh.</source>
        <translation>Frekvensomriktaren på %1 gav inget användbart svar när programmet kontrollerade den före korrigeringen av bromschoppern, så ingenting skrevs till den.

Kontrollera kabeln, att frekvensomriktaren är påslagen och att den är ansluten till den här porten. Tryck sedan på Uppdatera.</translation>
    </message>
    <message>
        <source>The brake switch correction did not start: nothing went out to the drive, and it was not changed. Check the cable, then press Refresh.</source>
        <translation>Korrigeringen av bromschoppern startade inte: ingenting skickades till frekvensomriktaren, och den ändrades inte. Kontrollera kabeln och tryck sedan på Uppdatera.</translation>
    </message>
    <message>
        <source>The brake switch correction stopped after %1 of its %2 steps.</source>
        <translation>Korrigeringen av bromschoppern avbröts efter %1 av sina %2 steg.</translation>
    </message>
    <message>
        <source>The brake switch correction stopped before the drive answered the last of its %1 steps.</source>
        <translation>Korrigeringen av bromschoppern avbröts innan frekvensomriktaren hade svarat på det sista av de %1 stegen.</translation>
    </message>
    <message>
        <source>The drive on %1 confirmed every step of the brake switch correction.</source>
        <translation>Frekvensomriktaren på %1 bekräftade alla steg i korrigeringen av bromschoppern.</translation>
    </message>
    <message>
        <source>Check the cable, then press Refresh to see its brake switch.</source>
        <translation>Kontrollera kabeln och tryck sedan på Uppdatera för att se vad bromschoppern visar.</translation>
    </message>
    <message>
        <source>The brake switch correction did not start: nothing was written to the drive on %1. The tool could not keep its record of the correction, which it needs to warn you later should the drive not confirm it: %2

Make sure the tool can write there, then run the correction again.</source>
        <translation>Korrigeringen av bromschoppern startade inte: ingenting skrevs till frekvensomriktaren på %1. Programmet kunde inte spara sina uppgifter om korrigeringen, som det behöver för att senare kunna varna dig om frekvensomriktaren inte bekräftar den: %2

Se till att programmet kan skriva där och kör sedan korrigeringen igen.</translation>
    </message>
    <message>
        <source>Check the cable and the drive&apos;s power, press Refresh, and run the correction again. If the drive still does not confirm it, contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Kontrollera kabeln och frekvensomriktarens strömförsörjning, tryck på Uppdatera och kör korrigeringen igen. Om frekvensomriktaren fortfarande inte bekräftar den, kontakta RQN+:s service (F1 i fönstret visar hur) och ge dem det här meddelandet med detaljerna.</translation>
    </message>
    <message>
        <source>Press Refresh, and run the correction again. If the drive refuses it again, it does not take this correction: contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Tryck på Uppdatera och kör korrigeringen igen. Om frekvensomriktaren avvisar den igen tar den inte emot den här korrigeringen: kontakta RQN+:s service (F1 i fönstret visar hur) och ge dem det här meddelandet med detaljerna.</translation>
    </message>
    <message>
        <source>The parameters of the drive on %1 may be left unlocked, that is, open to changes, until a correction that the drive confirms locks them again.</source>
        <translation>Parametrarna i frekvensomriktaren på %1 kan ha lämnats upplåsta, det vill säga öppna för ändringar, tills en korrigering som frekvensomriktaren bekräftar låser dem igen.</translation>
    </message>
    <message>
        <source>The brake switch setting may not have been made on the drive on %1: the drive locked its parameters again, but did not confirm the new setting.</source>
        <translation>Inställningen av bromschoppern kanske inte har gjorts i frekvensomriktaren på %1: frekvensomriktaren låste sina parametrar igen men bekräftade inte den nya inställningen.</translation>
    </message>
    <message>
        <source>The drive on %1 locked its parameters again, but did not confirm that it saved the new setting.</source>
        <translation>Frekvensomriktaren på %1 låste sina parametrar igen men bekräftade inte att den sparade den nya inställningen.</translation>
    </message>
    <message>
        <source>The drive on %1 locked its parameters again, but did not confirm every step of the brake switch correction.</source>
        <translation>Frekvensomriktaren på %1 låste sina parametrar igen men bekräftade inte alla steg i korrigeringen av bromschoppern.</translation>
    </message>
    <message>
        <source>unlocking its parameters</source>
        <translation>upplåsningen av parametrarna</translation>
    </message>
    <message>
        <source>setting its brake switch to Fitted</source>
        <translation>inställningen av bromschoppern till Monterad</translation>
    </message>
    <message>
        <source>locking its parameters again</source>
        <translation>återlåsningen av parametrarna</translation>
    </message>
    <message>
        <source>saving the new setting</source>
        <translation>lagringen av den nya inställningen</translation>
    </message>
    <message>
        <source>Run the correction again. If the brake switch still reads Not Fitted afterwards, the drive does not keep the setting: contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Kör korrigeringen igen. Om bromschoppern fortfarande visar Ej monterad efteråt behåller frekvensomriktaren inte inställningen: kontakta RQN+:s service (F1 i fönstret visar hur) och ge dem det här meddelandet med detaljerna.</translation>
    </message>
</context>
<context>
    <name>DriveCommands</name>
    <message>
        <source>The port chosen for the %1 button is not plugged in now (%2).</source>
        <translation>Porten som valts för knappen %1 är inte ansluten nu (%2).</translation>
    </message>
    <message>
        <source>Plug it in again, then press Refresh; or press Search for the drive.</source>
        <translation>Anslut den igen och tryck sedan på Uppdatera, eller tryck på Sök efter frekvensomriktaren.</translation>
    </message>
    <message>
        <source>%1 was counted afresh as it opened, and led to another adapter than the one chosen: nothing was sent.</source>
        <translation>När %1 öppnades lästes portlistan in på nytt, och porten ledde då till en annan adapter än den som valts: ingenting skickades.</translation>
    </message>
    <message>
        <source>Press Refresh again.</source>
        <translation>Tryck på Uppdatera igen.</translation>
    </message>
    <message>
        <source>%1 is not a serial port of this computer.</source>
        <translation>%1 är inte en serieport på den här datorn.</translation>
    </message>
    <message>
        <source>This computer has no serial port now.</source>
        <translation>Den här datorn har ingen serieport just nu.</translation>
    </message>
    <message>
        <source>The serial ports this computer has now:%1</source>
        <translation>Serieportarna som den här datorn har just nu:%1</translation>
    </message>
    <message>
        <source>The %1 button has no port of its own: the other button stands for %2, and this computer has no other serial port.</source>
        <translation>Knappen %1 har ingen egen port: den andra knappen använder %2, och den här datorn har ingen annan serieport.</translation>
    </message>
    <message>
        <source>Use the other button, or plug in another port.</source>
        <translation>Använd den andra knappen, eller anslut ytterligare en port.</translation>
    </message>
</context>
<context>
    <name>DriveSearch</name>
    <message>
        <source>%1: an RQN+ drive answered</source>
        <translation>%1: en RQN+-frekvensomriktare svarade</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <translation>%1: inget svar</translation>
    </message>
    <message>
        <source>%1: characters, but no readable answer</source>
        <translation>%1: tecken, men inget läsbart svar</translation>
    </message>
    <message>
        <source>%1: another device answered, with %2</source>
        <translation>%1: en annan enhet svarade med %2</translation>
    </message>
    <message>
        <source>%1: in use by another program, so it was left alone</source>
        <translation>%1: används av ett annat program och lämnades därför orörd</translation>
    </message>
    <message>
        <source>%1: did not open in time, so it was given up</source>
        <translation>%1: öppnades inte i tid, så försöket avbröts</translation>
    </message>
    <message>
        <source>%1 of 1 port has answered.</source>
        <translation>%1 av 1 port har svarat.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ports have answered.</source>
        <translation>
            <numerusform>%1 av %n port har svarat.</numerusform>
            <numerusform>%1 av %n portar har svarat.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Waiting for:%2</source>
        <translation>%1 Väntar på:%2</translation>
    </message>
    <message>
        <source>No RQN+ drive was found: this computer has no serial port now.

Plug the adapter in, then search again.</source>
        <translation>Ingen RQN+-frekvensomriktare hittades: den här datorn har ingen serieport just nu.

Anslut adaptern och sök sedan igen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No RQN+ drive answered on any serial port of this computer:%1

Check the cable, and that the drive is switched on. A port in use is free once the program holding it is closed. Then search again.</source>
        <translation>Ingen RQN+-frekvensomriktare svarade på någon av den här datorns serieportar:%1

Kontrollera kabeln och att frekvensomriktaren är påslagen. En upptagen port blir ledig när programmet som använder den har stängts. Sök sedan igen.</translation>
    </message>
    <message>
        <source>No RQN+ drive answered on any serial port of this computer:%1

Check the cable, and that the drive is switched on. Then search again.</source>
        <translation>Ingen RQN+-frekvensomriktare svarade på någon av den här datorns serieportar:%1

Kontrollera kabeln och att frekvensomriktaren är påslagen. Sök sedan igen.</translation>
    </message>
    <message>
        <source>%1: still opening from the last attempt, so it was not asked</source>
        <translation>%1: öppnas fortfarande sedan förra försöket och tillfrågades därför inte</translation>
    </message>
</context>
<context>
    <name>DriveValues</name>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>Language 8</source>
        <translation>Språk 8</translation>
    </message>
    <message>
        <source>Language 9</source>
        <translation>Språk 9</translation>
    </message>
    <message>
        <source>Language 10</source>
        <translation>Språk 10</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Monterad</translation>
    </message>
    <message>
        <source>Not Fitted</source>
        <translation>Ej monterad</translation>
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
        <translation>%1 databitar</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>ingen paritet</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>jämn paritet</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>udda paritet</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>markparitet</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>spaceparitet</translation>
    </message>
    <message>
        <source>the stop bits</source>
        <translation>stoppbitarna</translation>
    </message>
</context>
<context>
    <name>LogExport</name>
    <message>
        <source>Correction</source>
        <translation>Korrigering</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Avläsning</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>bekräftad</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>ingenting skrivet</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>ej bekräftad</translation>
    </message>
    <message>
        <source>read</source>
        <translation>avläst</translation>
    </message>
    <message>
        <source>read in part</source>
        <translation>delvis avläst</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>inget svar</translation>
    </message>
    <message>
        <source>garbled answer</source>
        <translation>förvrängt svar</translation>
    </message>
    <message>
        <source>another device</source>
        <translation>annan enhet</translation>
    </message>
    <message>
        <source>line failed</source>
        <translation>förbindelsen bröts</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Tidpunkt</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ramstorlek</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Märkeffekt</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Standardspråk</translation>
    </message>
    <message>
        <source>Default Frequency</source>
        <translation>Standardfrekvens</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Bromschopper</translation>
    </message>
    <message>
        <source>Brake switch before</source>
        <translation>Bromschopper före</translation>
    </message>
    <message>
        <source>Writes and answers</source>
        <translation>Skrivningar och svar</translation>
    </message>
    <message>
        <source>What answered</source>
        <translation>Vad som svarade</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Tool version</source>
        <translation>Programversion</translation>
    </message>
    <message>
        <source>Recorded by</source>
        <translation>Registrerad av</translation>
    </message>
    <message>
        <source>Service log</source>
        <translation>Servicelogg</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Inga poster</translation>
    </message>
    <message>
        <source>Entries holding: %1</source>
        <translation>Poster som innehåller: %1</translation>
    </message>
    <message>
        <source>Brake switch before: %1</source>
        <translation>Bromschopper före: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Anteckning: %1</translation>
    </message>
    <message>
        <source>The page size was refused.</source>
        <translation>Sidstorleken godtogs inte.</translation>
    </message>
    <message>
        <source>RQN+ drive</source>
        <translation>RQN+-frekvensomriktare</translation>
    </message>
    <message>
        <source>another device (%1)</source>
        <translation>annan enhet (%1)</translation>
    </message>
    <message>
        <source>line failed: %1</source>
        <translation>förbindelsen bröts: %1</translation>
    </message>
    <message>
        <source>not read whole</source>
        <translation>ofullständigt avläst</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>avbruten</translation>
    </message>
    <message>
        <source>the check before the writes failed</source>
        <translation>kontrollen före skrivningarna misslyckades</translation>
    </message>
    <message>
        <source>not started: its record could not be kept</source>
        <translation>inte startad: uppgifterna om den kunde inte sparas</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>inte nödvändig</translation>
    </message>
    <message>
        <source>written</source>
        <translation>skriven</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>avbruten i förtid</translation>
    </message>
    <message>
        <source>window</source>
        <translation>fönstret</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>kommandoraden</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2, %n entries</source>
        <translation>
            <numerusform>Från %1 till %2, %n post</numerusform>
            <numerusform>Från %1 till %2, %n poster</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what came of it, then what failed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, not confirmed by the drive: its parameters may be left unlocked</source>
        <translation>%1, inte bekräftad av frekvensomriktaren: dess parametrar kan ha lämnats upplåsta</translation>
    </message>
    <message>
        <source>From %1 to %2, 1 entry</source>
        <translation>Från %1 till %2, 1 post</translation>
    </message>
</context>
<context>
    <name>OnShow</name>
    <message>
        <source>The drive did not confirm the brake switch correction made through %1 on %2: its parameters may be left unlocked. Press the button below to run the correction again.</source>
        <translation>Frekvensomriktaren bekräftade inte korrigeringen av bromschoppern som gjordes via %1 den %2: dess parametrar kan ha lämnats upplåsta. Tryck på knappen nedan för att köra korrigeringen igen.</translation>
    </message>
</context>
<context>
    <name>PendingOpenings</name>
    <message>
        <source>%1 is still opening from the last attempt: the system has not finished opening it, so it was not opened again.</source>
        <translation>%1 öppnas fortfarande sedan förra försöket: systemet har inte öppnat klart porten, så den öppnades inte igen.</translation>
    </message>
    <message>
        <source>Wait until it has opened, or choose another port.</source>
        <translation>Vänta tills den har öppnats, eller välj en annan port.</translation>
    </message>
</context>
<context>
    <name>PortChoice</name>
    <message>
        <source>The port chosen for this button is not plugged in now (%1).</source>
        <translation>Porten som valts för den här knappen är inte ansluten nu (%1).</translation>
    </message>
    <message>
        <source>This computer has no %1, so this button stands for its first other port: %2</source>
        <translation>Den här datorn har ingen %1, så knappen använder i stället den första av datorns övriga portar: %2</translation>
    </message>
    <message>
        <source>The port chosen for this button (%1) is not plugged in, so it stands for %2.</source>
        <translation>Porten som valts för den här knappen (%1) är inte ansluten, så knappen använder %2 så länge.</translation>
    </message>
    <message>
        <source>The other button stands for %1, and this computer has no other serial port for this one.</source>
        <translation>Den andra knappen använder %1, och den här datorn har ingen annan serieport för den här knappen.</translation>
    </message>
</context>
<context>
    <name>PortDirectory</name>
    <message>
        <source>%1: no such serial port on this computer</source>
        <translation>%1: det finns ingen sådan serieport på den här datorn</translation>
    </message>
    <message>
        <source>This computer has no other serial port now. %1</source>
        <translation>Den här datorn har ingen annan serieport just nu. %1</translation>
    </message>
    <message>
        <source>The serial ports this computer has now:%1

%2</source>
        <translation>Serieportarna som den här datorn har just nu:%1

%2</translation>
    </message>
    <message>
        <source>Press Search for the drive to try each of them, or right-click a port button (or give it the focus and press the Menu key) to choose the port the drive is on.</source>
        <translation>Tryck på Sök efter frekvensomriktaren för att prova var och en av dem, eller högerklicka på en portknapp (eller ge den fokus och tryck på menytangenten) för att välja den port som frekvensomriktaren är ansluten till.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such serial port on this computer.</source>
        <translation>%1 kan inte öppnas: det finns ingen sådan serieport på den här datorn.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>serienummer %1</translation>
    </message>
</context>
<context>
    <name>QtMSComm</name>
    <message>
        <source>Check the cable and the adapter, then try again.</source>
        <translation>Kontrollera kabeln och adaptern och försök sedan igen.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: another program is using it. Close that program and try again.</source>
        <translation>%1 kan inte öppnas: ett annat program använder den. Stäng det programmet och försök igen.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Systemets meddelande: %1</translation>
    </message>
    <message>
        <source>%1 is open; the port number cannot change now.</source>
        <translation>%1 är öppen; portnumret kan inte ändras nu.</translation>
    </message>
    <message>
        <source>There is no serial port number %1.</source>
        <translation>Det finns ingen serieport med nummer %1.</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>%1 är redan öppen.</translation>
    </message>
    <message>
        <source>%1 did not close cleanly.</source>
        <translation>%1 stängdes inte korrekt.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its adapter has gone since it last opened (it was pulled out, or stopped working). Plug it back in, then try again.</source>
        <translation>%1 kan inte öppnas: dess adapter har försvunnit sedan porten senast öppnades (den drogs ut eller slutade fungera). Anslut den igen och försök sedan på nytt.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. %2</source>
        <translation>%1 kan inte öppnas: åtkomst nekad. %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it does not take the line settings the drive talks with.</source>
        <translation>%1 kan inte öppnas: den stöder inte de kommunikationsinställningar som frekvensomriktaren använder.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: no working serial port answers to that name. %2</source>
        <translation>%1 kan inte öppnas: ingen fungerande serieport har det namnet. %2</translation>
    </message>
    <message>
        <source>its settings cannot be read back</source>
        <translation>dess inställningar kan inte läsas tillbaka</translation>
    </message>
    <message>
        <source>%1 cannot be opened: the device does not take the line settings the drive talks with (%2).</source>
        <translation>%1 kan inte öppnas: enheten stöder inte de kommunikationsinställningar som frekvensomriktaren använder (%2).</translation>
    </message>
    <message>
        <source>Line settings asked for: %1.</source>
        <translation>Begärda kommunikationsinställningar: %1.</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter or the line went away.</source>
        <translation>%1 slutade fungera medan programmet skickade till frekvensomriktaren: adaptern eller förbindelsen försvann.</translation>
    </message>
    <message>
        <source>%1 stopped working: the adapter or the line went away.</source>
        <translation>%1 slutade fungera: adaptern eller förbindelsen försvann.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 är inte öppen.</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter did not pass it on.</source>
        <translation>%1 slutade fungera medan programmet skickade till frekvensomriktaren: adaptern skickade inte data vidare.</translation>
    </message>
    <message>
        <source>Your user must be in the group that may open serial devices (dialout on Debian: sudo adduser $USER dialout, then log out and in again).</source>
        <translation>Ditt användarkonto måste vara medlem i den grupp som får öppna seriella enheter (dialout i Debian: sudo adduser $USER dialout, logga sedan ut och in igen).</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter did not take what was sent.</source>
        <translation>%1 slutade fungera medan programmet skickade till frekvensomriktaren: adaptern tog inte emot det som skickades.</translation>
    </message>
    <message>
        <source>%1 (system error %2)</source>
        <translation>%1 (systemfel %2)</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>the identity &quot;%1&quot;</source>
        <translation>ID-koden ”%1”</translation>
    </message>
    <message>
        <source>only control characters</source>
        <translation>bara styrtecken</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>characters a device sent, quoted</comment>
        <translation>”%1”</translation>
    </message>
</context>
<context>
    <name>ReadoutReport</name>
    <message>
        <source>Unknown</source>
        <translation>Okänt</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Okänt (%1)</translation>
    </message>
    <message>
        <source>RQN+ Frame %1</source>
        <translation>RQN+ ramstorlek %1</translation>
    </message>
    <message>
        <source>Unknown board %1</source>
        <translation>Okänt kort %1</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>ej avläst</translation>
    </message>
    <message>
        <source>Read %1 on %2</source>
        <translation>Avläst den %1 på %2</translation>
    </message>
    <message>
        <source>Frame: %1</source>
        <translation>Ramstorlek: %1</translation>
    </message>
    <message>
        <source>Power rating: %1</source>
        <translation>Märkeffekt: %1</translation>
    </message>
    <message>
        <source>Default Language: %1</source>
        <translation>Standardspråk: %1</translation>
    </message>
    <message>
        <source>Default Frequency: %1</source>
        <translation>Standardfrekvens: %1</translation>
    </message>
    <message>
        <source>Brake Switch: %1</source>
        <translation>Bromschopper: %1</translation>
    </message>
    <message>
        <source>Correction %1 through %2: %3 → %4, confirmed by the drive</source>
        <translation>Korrigering den %1 via %2: %3 → %4, bekräftad av frekvensomriktaren</translation>
    </message>
    <message>
        <source>Correction %1: %2 → %3, confirmed by the drive</source>
        <translation>Korrigering den %1: %2 → %3, bekräftad av frekvensomriktaren</translation>
    </message>
    <message>
        <source>power board</source>
        <translation>effektkort</translation>
    </message>
    <message>
        <source>default language</source>
        <translation>standardspråk</translation>
    </message>
    <message>
        <source>default frequency</source>
        <translation>standardfrekvens</translation>
    </message>
    <message>
        <source>brake switch</source>
        <translation>bromschopper</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 och %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, it did not answer.</source>
        <translation>När frekvensomriktaren lästes av igen efteråt svarade den inte.</translation>
    </message>
    <message>
        <source>The readout is not complete: it did not answer.</source>
        <translation>Avläsningen är inte fullständig: frekvensomriktaren svarade inte.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its answer was garbled.</source>
        <translation>När frekvensomriktaren lästes av igen efteråt var dess svar förvrängt.</translation>
    </message>
    <message>
        <source>The readout is not complete: its answer was garbled.</source>
        <translation>Avläsningen är inte fullständig: frekvensomriktarens svar var förvrängt.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, a device that is not an RQN+ drive answered, with %1.</source>
        <translation>När frekvensomriktaren lästes av igen efteråt svarade en enhet som inte är en RQN+-frekvensomriktare med %1.</translation>
    </message>
    <message>
        <source>The readout is not complete: a device that is not an RQN+ drive answered, with %1.</source>
        <translation>Avläsningen är inte fullständig: en enhet som inte är en RQN+-frekvensomriktare svarade med %1.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its %1 could not be read.</source>
        <translation>När frekvensomriktaren lästes av igen efteråt kunde dess %1 inte läsas.</translation>
    </message>
    <message>
        <source>The readout is not complete: its %1 could not be read.</source>
        <translation>Avläsningen är inte fullständig: frekvensomriktarens %1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>Parameters that gave no value: %1.</source>
        <translation>Parametrar som inte gav något värde: %1.</translation>
    </message>
    <message>
        <source>Nothing was read from the drive.</source>
        <translation>Ingenting lästes av från frekvensomriktaren.</translation>
    </message>
    <message>
        <source>Check the cable and the adapter, then press Refresh.</source>
        <translation>Kontrollera kabeln och adaptern och tryck sedan på Uppdatera.</translation>
    </message>
    <message>
        <source>No drive answered on %1.

Check the cable, and that the drive is switched on, then press Refresh. If the cable may be on another port, press Search for the drive to try every port, or right-click a port button to choose one.</source>
        <translation>Ingen frekvensomriktare svarade på %1.

Kontrollera kabeln och att frekvensomriktaren är påslagen, och tryck sedan på Uppdatera. Om kabeln kan sitta i en annan port, tryck på Sök efter frekvensomriktaren för att prova alla portar, eller högerklicka på en portknapp för att välja en port.</translation>
    </message>
    <message>
        <source>Characters came back on %1, but no readable answer: the drive&apos;s line settings, the wiring or noise garbled them.

Check the cable, and that the drive talks at 19200 baud, 7 data bits, even parity and 1 stop bit. Then press Refresh.</source>
        <translation>Tecken kom tillbaka på %1, men inget läsbart svar: frekvensomriktarens kommunikationsinställningar, kabeldragningen eller störningar förvrängde dem.

Kontrollera kabeln och att frekvensomriktaren kommunicerar med 19200 baud, 7 databitar, jämn paritet och 1 stoppbit. Tryck sedan på Uppdatera.</translation>
    </message>
    <message>
        <source>Line settings used: %1.</source>
        <translation>Kommunikationsinställningar som användes: %1.</translation>
    </message>
    <message>
        <source>The device on %1 answered, but it is not an RQN+ drive: it answered with %2.

If the drive is on another port, press Search for the drive to try every port, or right-click a port button to choose one.</source>
        <translation>Enheten på %1 svarade, men den är inte en RQN+-frekvensomriktare: den svarade med %2.

Om frekvensomriktaren sitter på en annan port, tryck på Sök efter frekvensomriktaren för att prova alla portar, eller högerklicka på en portknapp för att välja en port.</translation>
    </message>
    <message>
        <source>The drive on %1 gave no usable answer when asked for its %2, so what the window shows for those is not the drive&apos;s.

Check the cable, then press Refresh.</source>
        <translation>Frekvensomriktaren på %1 gav inget användbart svar när dess %2 efterfrågades, så det som fönstret visar för dessa värden kommer inte från frekvensomriktaren.

Kontrollera kabeln och tryck sedan på Uppdatera.</translation>
    </message>
    <message>
        <source>Correction %1 through %2: %3 → %4, not confirmed: its parameters may be left unlocked</source>
        <translation>Korrigering den %1 via %2: %3 → %4, ej bekräftad: frekvensomriktarens parametrar kan ha lämnats upplåsta</translation>
    </message>
    <message>
        <source>Correction %1: %2 → %3, not confirmed: its parameters may be left unlocked</source>
        <translation>Korrigering den %1: %2 → %3, ej bekräftad: frekvensomriktarens parametrar kan ha lämnats upplåsta</translation>
    </message>
</context>
<context>
    <name>Remembered</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Mappen %1 kan inte skapas.</translation>
    </message>
    <message>
        <source>Another copy of the tool kept its settings in %1 locked for too long.</source>
        <translation>En annan instans av programmet höll inställningarna i %1 låsta för länge.</translation>
    </message>
    <message>
        <source>The tool cannot write in the folder %1 (it may be read-only, or the disk full).</source>
        <translation>Programmet kan inte skriva i mappen %1 (den kan vara skrivskyddad, eller så är disken full).</translation>
    </message>
    <message>
        <source>The tool cannot write its settings to %1 (the folder may be read-only, or the disk full).</source>
        <translation>Programmet kan inte spara sina inställningar i %1 (mappen kan vara skrivskyddad, eller så är disken full).</translation>
    </message>
</context>
<context>
    <name>SerialPortScan</name>
    <message>
        <source>USB device %1:%2</source>
        <translation>USB-enhet %1:%2</translation>
    </message>
</context>
<context>
    <name>ServiceLog</name>
    <message>
        <source>the disk that holds %1 is full.</source>
        <translation>disken där %1 finns är full.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>%1 kan inte skrivas (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>mappen %1 kan inte skapas.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>%1 kan inte öppnas (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged, and cannot be set aside to start a new one.</source>
        <translation>%1 är skadad och kan inte flyttas undan så att en ny kan påbörjas.</translation>
    </message>
    <message>
        <source>%1 was damaged. It was kept aside, unchanged, as %2, and a new service log was started.</source>
        <translation>%1 var skadad. Den har sparats undan oförändrad som %2, och en ny servicelogg har påbörjats.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 är inte öppen.</translation>
    </message>
    <message>
        <source>The service log cannot be kept: %1 Readouts and corrections go on, but are not recorded.</source>
        <translation>Serviceloggen kan inte föras: %1 Avläsningar och korrigeringar fungerar som vanligt men registreras inte.</translation>
    </message>
    <message>
        <source>The service log cannot be kept: %1</source>
        <translation>Serviceloggen kan inte föras: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>%1 kan inte läsas (%2).</translation>
    </message>
    <message>
        <source>The service log cannot be read: %1</source>
        <translation>Serviceloggen kan inte läsas: %1</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>den är inte öppen</translation>
    </message>
    <message>
        <source>Nothing was exported: the service log was damaged and has been started anew. Its entries are in the file kept aside.</source>
        <translation>Ingenting exporterades: serviceloggen var skadad och en ny har påbörjats. Dess poster finns i filen som sparats undan.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The tool could not remember your choice for its next start: %1</source>
        <translation>Programmet kunde inte spara ditt val till nästa start: %1</translation>
    </message>
</context>
<context>
    <name>SystemPorts</name>
    <message>
        <source>Plug the adapter in, then press Refresh.</source>
        <translation>Anslut adaptern och tryck sedan på Uppdatera.</translation>
    </message>
    <message>
        <source>Plug the adapter in, then press Search for the drive, or right-click a port button to choose the COM number Windows gave it.</source>
        <translation>Anslut adaptern och tryck sedan på Sök efter frekvensomriktaren, eller högerklicka på en portknapp för att välja det COM-nummer som Windows gav adaptern.</translation>
    </message>
</context>
<context>
    <name>rqn::AboutDialog</name>
    <message>
        <source>About RQN+ Product Info</source>
        <translation>Om RQN+ Product Info</translation>
    </message>
    <message>
        <source>Reads an RQN+ drive&apos;s product information over its serial link, and puts a frame-B drive&apos;s brake switch back to Fitted.</source>
        <translation>Läser produktinformationen från en RQN+-frekvensomriktare via serieporten och ställer tillbaka bromschoppern på en frekvensomriktare med ramstorlek B till Monterad.</translation>
    </message>
    <message>
        <source>Support: ask the supplier you received the tool from; they pass on what they cannot answer to RQN+ service.</source>
        <translation>Support: vänd dig till leverantören som du fick programmet från; det som leverantören inte kan svara på förs vidare till RQN+:s service.</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Support: %1</translation>
    </message>
    <message>
        <source>Your settings (the port each button stands for, the language, and any correction a drive did not confirm) are kept in %1.</source>
        <translation>Dina inställningar (porten som varje knapp använder, språket och eventuella korrigeringar som en frekvensomriktare inte har bekräftat) sparas i %1.</translation>
    </message>
    <message>
        <source>The service log is kept on this computer only, in %1. Nothing leaves the computer. Deleting that file, while the tool is closed, deletes the log.</source>
        <translation>Serviceloggen sparas bara på den här datorn, i %1. Ingenting lämnar datorn. Om du tar bort den filen medan programmet är stängt raderas loggen.</translation>
    </message>
    <message>
        <source>Terms of use:</source>
        <translation>Användarvillkor:</translation>
    </message>
</context>
<context>
    <name>rqn::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemspråk</translation>
    </message>
</context>
<context>
    <name>rqn::LogModel</name>
    <message>
        <source>When</source>
        <translation>Tidpunkt</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Bromschopper</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
</context>
<context>
    <name>rqn::LogWindow</name>
    <message>
        <source>Service log</source>
        <translation>Servicelogg</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Holding:</source>
        <translation>Innehåller:</translation>
    </message>
    <message>
        <source>a note, a port, a value</source>
        <translation>en anteckning, en port, ett värde</translation>
    </message>
    <message>
        <source>Note of this entry:</source>
        <translation>Postens anteckning:</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Spara anteckning</translation>
    </message>
    <message>
        <source>Note for the next entries:</source>
        <translation>Anteckning för kommande poster:</translation>
    </message>
    <message>
        <source>the site, the job</source>
        <translation>platsen, uppdraget</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Använd</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportera CSV…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportera PDF…</translation>
    </message>
    <message>
        <source>Kept on this computer only, in %1. Deleting that file deletes the log.</source>
        <translation>Sparas bara på den här datorn, i %1. Om du tar bort den filen raderas loggen.</translation>
    </message>
    <message>
        <source>Service log entries</source>
        <translation>Serviceloggens poster</translation>
    </message>
    <message>
        <source>The entry&apos;s details</source>
        <translation>Postens detaljer</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n post</numerusform>
            <numerusform>%n poster</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose an entry to see it whole.</source>
        <translation>Välj en post för att se den i sin helhet.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>What answered</source>
        <translation>Vad som svarade</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ramstorlek</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Märkeffekt</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Standardspråk</translation>
    </message>
    <message>
        <source>Default Frequency</source>
        <translation>Standardfrekvens</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Bromschopper</translation>
    </message>
    <message>
        <source>Brake switch before</source>
        <translation>Bromschopper före</translation>
    </message>
    <message>
        <source>Write %1</source>
        <translation>Skrivning %1</translation>
    </message>
    <message>
        <source>What came of it</source>
        <translation>Utfall</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Export the entries on show as a PDF report</source>
        <translation>Exportera de visade posterna som PDF-rapport</translation>
    </message>
    <message>
        <source>Export the entries on show as CSV</source>
        <translation>Exportera de visade posterna som CSV</translation>
    </message>
    <message>
        <source>PDF report (*.pdf)</source>
        <translation>PDF-rapport (*.pdf)</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV för kalkylprogram (*.csv)</translation>
    </message>
    <message>
        <source>The entries on show were written to %1.</source>
        <translation>De visade posterna skrevs till %1.</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 post</translation>
    </message>
</context>
<context>
    <name>rqn::Messages</name>
    <message>
        <source>An RQN+ drive answered on each of these ports. Choose the one to read:</source>
        <translation>En RQN+-frekvensomriktare svarade på var och en av de här portarna. Välj den som ska läsas av:</translation>
    </message>
    <message>
        <source>Read this drive</source>
        <translation>Läs av den här frekvensomriktaren</translation>
    </message>
    <message>
        <source>Search for the drive</source>
        <translation>Sök efter frekvensomriktaren</translation>
    </message>
    <message>
        <source>Choose a port…</source>
        <translation>Välj en port…</translation>
    </message>
</context>
<context>
    <name>rqn::PortButtons</name>
    <message>
        <source>Port for the %1 button</source>
        <translation>Port för knappen %1</translation>
    </message>
    <message>
        <source>Its menu (the Menu key) chooses another port, or searches for the drive.</source>
        <translation>I knappens meny (menytangenten) kan du välja en annan port eller söka efter frekvensomriktaren.</translation>
    </message>
    <message>
        <source>No serial port on this computer</source>
        <translation>Ingen serieport på den här datorn</translation>
    </message>
    <message>
        <source>Search for the drive…</source>
        <translation>Sök efter frekvensomriktaren…</translation>
    </message>
</context>
<context>
    <name>rqn::WaitDialog</name>
    <message>
        <source>Counting the serial ports…</source>
        <translation>Kontrollerar vilka serieportar som finns…</translation>
    </message>
    <message>
        <source>%1 is still opening from the last attempt: waiting for it to open…
To use another port instead, press Cancel and choose one from a port button&apos;s menu.</source>
        <translation>%1 öppnas fortfarande sedan förra försöket: väntar på att den ska öppnas…
Om du vill använda en annan port i stället, tryck på Avbryt och välj en i menyn på en portknapp.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Öppnar %1…</translation>
    </message>
    <message>
        <source>Waiting for the drive on %1…</source>
        <translation>Väntar på frekvensomriktaren på %1…</translation>
    </message>
    <message>
        <source>Writing to the drive on %1. The four writes run to their end, so that its parameters are locked again…</source>
        <translation>Skriver till frekvensomriktaren på %1. Alla fyra skrivningarna slutförs, så att frekvensomriktarens parametrar blir låsta igen…</translation>
    </message>
    <message>
        <source>Search for the drive</source>
        <translation>Sök efter frekvensomriktaren</translation>
    </message>
</context>
<context>
    <name>rqn::frmMain</name>
    <message>
        <source>Writes the brake switch parameter DB back to Fitted on the drive, between the commands that unlock its parameters and lock them again, then reads the drive again.</source>
        <translation>Skriver tillbaka bromschopperparametern DB till Monterad i frekvensomriktaren, mellan kommandona som låser upp dess parametrar och låser dem igen, och läser sedan av frekvensomriktaren på nytt.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Default Language:</source>
        <translation>Standardspråk:</translation>
    </message>
    <message>
        <source>Default Frequency:</source>
        <translation>Standardfrekvens:</translation>
    </message>
    <message>
        <source>Brake Switch:</source>
        <translation>Bromschopper:</translation>
    </message>
    <message>
        <source>Brake Switch Always Fitted on Frame B. Press to Fix</source>
        <translation>Ramstorlek B har alltid bromschopper. Korrigera</translation>
    </message>
    <message>
        <source>Copy readout</source>
        <translation>Kopiera avläsningen</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ramstorlek</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Märkeffekt</translation>
    </message>
    <message>
        <source>Service log…</source>
        <translation>Servicelogg…</translation>
    </message>
    <message>
        <source>About RQN+ Product Info…</source>
        <translation>Om RQN+ Product Info…</translation>
    </message>
</context>
</TS>
