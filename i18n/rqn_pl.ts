<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Reads an RQN+ drive&apos;s product information over its serial link, and puts a frame-B drive&apos;s brake switch back to Fitted.</source>
        <translation>Odczytuje informacje o produkcie z falownika RQN+ przez łącze szeregowe, a w falowniku w obudowie B przywraca czoperowi hamowania wartość „Zamontowany”.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>%1, %2 or %3: show this help</source>
        <translation>%1, %2 lub %3: wyświetla tę pomoc</translation>
    </message>
    <message>
        <source>%1: show this help and what Qt takes</source>
        <translation>%1: wyświetla tę pomoc i opcje przyjmowane przez Qt</translation>
    </message>
    <message>
        <source>%1 or %2: show the version</source>
        <translation>%1 lub %2: wyświetla wersję</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as %1 and %2, are taken as well.</source>
        <translation>Przyjmowane są również własne opcje Qt, takie jak %1 i %2.</translation>
    </message>
    <message>
        <source>%1 lists the options.</source>
        <translation>%1 wyświetla listę opcji.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Commands, without a window:</source>
        <translation>Polecenia (bez okna):</translation>
    </message>
    <message>
        <source>%1: read the drive on PORT (COM3, or a device such as /dev/ttyUSB0); without PORT, on the port the COM1 button stands for</source>
        <translation>%1: odczytuje falownik na porcie PORT (COM3 lub urządzenie, np. /dev/ttyUSB0); bez PORT – na porcie przypisanym do przycisku COM1</translation>
    </message>
    <message>
        <source>%1: ask every serial port at once, and list those where an RQN+ drive answered</source>
        <translation>%1: odpytuje jednocześnie wszystkie porty szeregowe i wyświetla listę tych, na których odpowiedział falownik RQN+</translation>
    </message>
    <message>
        <source>%1: put a frame-B drive&apos;s brake switch back to Fitted, as the window&apos;s button does; without %2 nothing is written</source>
        <translation>%1: przywraca czoperowi hamowania falownika w obudowie B wartość „Zamontowany”, tak jak przycisk w oknie; bez %2 niczego nie zapisuje</translation>
    </message>
    <message>
        <source>%1: write the service log to FILE, as CSV, or as a PDF report where FILE ends in .pdf</source>
        <translation>%1: zapisuje dziennik serwisowy do pliku FILE w formacie CSV albo jako raport PDF, jeśli nazwa FILE kończy się na .pdf</translation>
    </message>
    <message>
        <source>%1: print one JSON object on standard output instead of lines for a person</source>
        <translation>%1: wypisuje na standardowe wyjście jeden obiekt JSON zamiast tekstu przeznaczonego dla człowieka</translation>
    </message>
    <message>
        <source>%1: give the service log&apos;s entry this note (the site, the drive&apos;s serial number, the job)</source>
        <translation>%1: dodaje do wpisu w dzienniku serwisowym notatkę TEXT (miejsce instalacji, numer seryjny falownika, zlecenie)</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Kod wyjścia:</translation>
    </message>
    <message>
        <source>0: done (read; corrected and confirmed; a search that found a drive)</source>
        <translation>0: wykonano (odczyt; korekta potwierdzona przez falownik; wyszukiwanie, które znalazło falownik)</translation>
    </message>
    <message>
        <source>1: a mistake on the command line (--fix without --yes included)</source>
        <translation>1: błąd w wierszu poleceń (w tym --fix bez --yes)</translation>
    </message>
    <message>
        <source>2: no RQN+ drive answered (silence, another device, nothing found)</source>
        <translation>2: nie odpowiedział żaden falownik RQN+ (brak odpowiedzi, inne urządzenie, nic nie znaleziono)</translation>
    </message>
    <message>
        <source>3: the port could not be opened (missing, in use, no permission, not opened in time), or its line failed</source>
        <translation>3: nie udało się otworzyć portu (brak portu, port zajęty, brak uprawnień, port nie otworzył się w wyznaczonym czasie) lub nastąpiła awaria łącza</translation>
    </message>
    <message>
        <source>4: a correction the drive did not confirm (its parameters may be left unlocked)</source>
        <translation>4: korekta niepotwierdzona przez falownik (jego parametry mogą pozostać odblokowane)</translation>
    </message>
    <message>
        <source>5: nothing to correct (the drive is not a frame-B drive reading Not Fitted)</source>
        <translation>5: nie ma czego korygować (falownik nie ma obudowy B albo jego czoper hamowania nie ma wartości „Niezamontowany”)</translation>
    </message>
    <message>
        <source>6: the correction did not start, as its record could not be kept (nothing was written)</source>
        <translation>6: korekta nie rozpoczęła się, ponieważ nie udało się zapisać danych o niej (do falownika niczego nie zapisano)</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>Opcji %1 i %2 nie można podać jednocześnie.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <translation>Opcji %1 można użyć tylko razem z %2.</translation>
    </message>
    <message>
        <source>%1 writes to the drive, so it is run only with %2: nothing was written.</source>
        <translation>Opcja %1 zapisuje dane w falowniku, dlatego działa tylko razem z %2: niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Nothing was written: the drive on %1 needs no brake switch correction, which is only for a frame-B drive whose brake switch reads Not Fitted.</source>
        <translation>Niczego nie zapisano: falownik na porcie %1 nie wymaga korekty czopera hamowania, która dotyczy tylko falownika w obudowie B, którego czoper hamowania ma wartość „Niezamontowany”.</translation>
    </message>
    <message>
        <source>The service log was written to %1.</source>
        <translation>Dziennik serwisowy zapisano w pliku %1.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1, %2 lub %3</translation>
    </message>
    <message>
        <source>130: stopped by Ctrl+C or a signal before anything was written (a correction whose writes had begun runs them to their end, and ends with its own status)</source>
        <translation>130: zatrzymano klawiszami Ctrl+C lub sygnałem, zanim cokolwiek zapisano (korekta, której zapisy już się rozpoczęły, wykonuje je do końca i kończy się własnym kodem)</translation>
    </message>
    <message>
        <source>The correction&apos;s writes have begun: they run to their end first, so that the drive&apos;s parameters are not left unlocked. What the drive made of them follows.</source>
        <translation>Zapisy korekty już się rozpoczęły: najpierw zostaną wykonane do końca, aby parametry falownika nie pozostały odblokowane. Poniżej odpowiedzi falownika.</translation>
    </message>
    <message>
        <source>Stopped before it was done: nothing was written to the drive.</source>
        <translation>Zatrzymano przed zakończeniem: do falownika niczego nie zapisano.</translation>
    </message>
</context>
<context>
    <name>CorrectionReport</name>
    <message>
        <source>confirmed (ACK)</source>
        <translation>potwierdzono (ACK)</translation>
    </message>
    <message>
        <source>refused (NAK)</source>
        <translation>odrzucono (NAK)</translation>
    </message>
    <message>
        <source>refused (EOT)</source>
        <translation>odrzucono (EOT)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>an answer that could not be read</source>
        <translation>odpowiedź, której nie udało się odczytać</translation>
    </message>
    <message>
        <source>a data reply, no confirmation</source>
        <translation>odpowiedź z danymi, bez potwierdzenia</translation>
    </message>
    <message>
        <source>the line failed before an answer came</source>
        <translation>awaria łącza przed nadejściem odpowiedzi</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>nie wysłano</translation>
    </message>
    <message>
        <source>The drive confirmed %1.</source>
        <translation>Falownik potwierdził %1.</translation>
    </message>
    <message>
        <source>It confirmed %1.</source>
        <translation>Potwierdził %1.</translation>
    </message>
    <message>
        <source>The drive refused %1.</source>
        <translation>Falownik odrzucił %1.</translation>
    </message>
    <message>
        <source>It refused %1.</source>
        <translation>Odrzucił %1.</translation>
    </message>
    <message>
        <source>The drive did not answer %1.</source>
        <translation>Falownik nie odpowiedział na %1.</translation>
    </message>
    <message>
        <source>It did not answer %1.</source>
        <translation>Nie odpowiedział na %1.</translation>
    </message>
    <message>
        <source>The drive&apos;s answers to %1 could not be read.</source>
        <translation>Odpowiedzi falownika na %1 były nieczytelne.</translation>
    </message>
    <message>
        <source>The drive&apos;s answer to %1 could not be read.</source>
        <translation>Odpowiedź falownika na %1 była nieczytelna.</translation>
    </message>
    <message>
        <source>The drive answered %1 with something other than a confirmation.</source>
        <translation>Falownik odpowiedział na %1 czymś innym niż potwierdzenie.</translation>
    </message>
    <message>
        <source>It answered %1 with something other than a confirmation.</source>
        <translation>Odpowiedział na %1 czymś innym niż potwierdzenie.</translation>
    </message>
    <message>
        <source>The line failed before the drive answered %1.</source>
        <translation>Łącze uległo awarii, zanim falownik odpowiedział na %1.</translation>
    </message>
    <message>
        <source>These steps were not sent: %1.</source>
        <translation>Nie wysłano tych kroków: %1.</translation>
    </message>
    <message>
        <source>This step was not sent: %1.</source>
        <translation>Nie wysłano tego kroku: %1.</translation>
    </message>
    <message>
        <source>The correction&apos;s writes and the drive&apos;s answers:</source>
        <translation>Zapisy korekty i odpowiedzi falownika:</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>Reading the drive again afterwards failed: %1</source>
        <translation>Ponowny odczyt falownika po korekcie nie powiódł się: %1</translation>
    </message>
    <message>
        <source>But when the drive was read again afterwards, its brake switch still read %1.</source>
        <translation>Jednak przy ponownym odczycie falownika po korekcie czoper hamowania nadal miał wartość „%1”.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its brake switch read %1.</source>
        <translation>Przy ponownym odczycie falownika po korekcie czoper hamowania miał wartość „%1”.</translation>
    </message>
    <message>
        <source>%1

The brake switch correction did not start: nothing was written to the drive. Check the cable and the adapter, then press Refresh.</source>
        <translation>%1

Korekta czopera hamowania nie rozpoczęła się: do falownika niczego nie zapisano. Należy sprawdzić przewód i adapter, a następnie nacisnąć „Odśwież”.</translation>
    </message>
    <message>
        <source>The drive on %1 gave no usable answer when the tool checked it before the brake switch correction, so nothing was written to it.

Check the cable, that the drive is switched on, and that this is its port. Then press Refresh.</source>
        <translation>Falownik na porcie %1 nie udzielił użytecznej odpowiedzi, gdy program sprawdzał go przed korektą czopera hamowania, dlatego niczego do niego nie zapisano.

Należy sprawdzić przewód oraz to, czy falownik jest włączony i czy jest podłączony do tego portu. Następnie należy nacisnąć „Odśwież”.</translation>
    </message>
    <message>
        <source>The brake switch correction did not start: nothing went out to the drive, and it was not changed. Check the cable, then press Refresh.</source>
        <translation>Korekta czopera hamowania nie rozpoczęła się: do falownika niczego nie wysłano i nie został on zmieniony. Należy sprawdzić przewód, a następnie nacisnąć „Odśwież”.</translation>
    </message>
    <message>
        <source>The brake switch correction stopped after %1 of its %2 steps.</source>
        <translation>Korekta czopera hamowania została przerwana po %1 z %2 kroków.</translation>
    </message>
    <message>
        <source>The brake switch correction stopped before the drive answered the last of its %1 steps.</source>
        <translation>Korekta czopera hamowania została przerwana, zanim falownik odpowiedział na ostatni z jej %1 kroków.</translation>
    </message>
    <message>
        <source>The drive on %1 confirmed every step of the brake switch correction.</source>
        <translation>Falownik na porcie %1 potwierdził wszystkie kroki korekty czopera hamowania.</translation>
    </message>
    <message>
        <source>Check the cable, then press Refresh to see its brake switch.</source>
        <translation>Należy sprawdzić przewód, a następnie nacisnąć „Odśwież”, aby zobaczyć wartość czopera hamowania.</translation>
    </message>
    <message>
        <source>The brake switch correction did not start: nothing was written to the drive on %1. The tool could not keep its record of the correction, which it needs to warn you later should the drive not confirm it: %2

Make sure the tool can write there, then run the correction again.</source>
        <translation>Korekta czopera hamowania nie rozpoczęła się: do falownika na porcie %1 niczego nie zapisano. Program nie mógł zapisać danych o tej korekcie, potrzebnych mu, aby później ostrzec użytkownika, gdyby falownik jej nie potwierdził: %2

Należy upewnić się, że program może zapisywać w tym miejscu, a następnie ponownie wykonać korektę.</translation>
    </message>
    <message>
        <source>Check the cable and the drive&apos;s power, press Refresh, and run the correction again. If the drive still does not confirm it, contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Należy sprawdzić przewód i zasilanie falownika, nacisnąć „Odśwież” i ponownie wykonać korektę. Jeśli falownik nadal jej nie potwierdzi, należy skontaktować się z serwisem RQN+ (dane kontaktowe wyświetla klawisz F1 w oknie programu) i przekazać ten komunikat wraz ze szczegółami.</translation>
    </message>
    <message>
        <source>Press Refresh, and run the correction again. If the drive refuses it again, it does not take this correction: contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Należy nacisnąć „Odśwież” i ponownie wykonać korektę. Jeśli falownik znowu ją odrzuci, oznacza to, że nie przyjmuje tej korekty: należy skontaktować się z serwisem RQN+ (dane kontaktowe wyświetla klawisz F1 w oknie programu) i przekazać ten komunikat wraz ze szczegółami.</translation>
    </message>
    <message>
        <source>The parameters of the drive on %1 may be left unlocked, that is, open to changes, until a correction that the drive confirms locks them again.</source>
        <translation>Parametry falownika na porcie %1 mogą pozostać odblokowane, czyli dostępne do zmiany, dopóki korekta potwierdzona przez falownik nie zablokuje ich ponownie.</translation>
    </message>
    <message>
        <source>The brake switch setting may not have been made on the drive on %1: the drive locked its parameters again, but did not confirm the new setting.</source>
        <translation>Nowa wartość czopera hamowania mogła nie zostać ustawiona w falowniku na porcie %1: falownik ponownie zablokował swoje parametry, ale nie potwierdził nowej wartości.</translation>
    </message>
    <message>
        <source>The drive on %1 locked its parameters again, but did not confirm that it saved the new setting.</source>
        <translation>Falownik na porcie %1 ponownie zablokował swoje parametry, ale nie potwierdził zapisania nowej wartości.</translation>
    </message>
    <message>
        <source>The drive on %1 locked its parameters again, but did not confirm every step of the brake switch correction.</source>
        <translation>Falownik na porcie %1 ponownie zablokował swoje parametry, ale nie potwierdził wszystkich kroków korekty czopera hamowania.</translation>
    </message>
    <message>
        <source>unlocking its parameters</source>
        <translation>odblokowanie parametrów</translation>
    </message>
    <message>
        <source>setting its brake switch to Fitted</source>
        <translation>ustawienie czopera hamowania na wartość „Zamontowany”</translation>
    </message>
    <message>
        <source>locking its parameters again</source>
        <translation>ponowne zablokowanie parametrów</translation>
    </message>
    <message>
        <source>saving the new setting</source>
        <translation>zapisanie nowej wartości</translation>
    </message>
    <message>
        <source>Run the correction again. If the brake switch still reads Not Fitted afterwards, the drive does not keep the setting: contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Należy ponownie wykonać korektę. Jeśli po niej czoper hamowania nadal będzie miał wartość „Niezamontowany”, oznacza to, że falownik nie zachowuje tej wartości: należy skontaktować się z serwisem RQN+ (dane kontaktowe wyświetla klawisz F1 w oknie programu) i przekazać ten komunikat wraz ze szczegółami.</translation>
    </message>
</context>
<context>
    <name>DriveCommands</name>
    <message>
        <source>The port chosen for the %1 button is not plugged in now (%2).</source>
        <translation>Port wybrany dla przycisku %1 nie jest teraz podłączony (%2).</translation>
    </message>
    <message>
        <source>Plug it in again, then press Refresh; or press Search for the drive.</source>
        <translation>Należy go ponownie podłączyć i nacisnąć „Odśwież” albo nacisnąć „Wyszukaj falownik”.</translation>
    </message>
    <message>
        <source>%1 was counted afresh as it opened, and led to another adapter than the one chosen: nothing was sent.</source>
        <translation>Przy otwieraniu portu %1 lista portów została odczytana na nowo i ten numer należy teraz do innego adaptera niż wybrany: niczego nie wysłano.</translation>
    </message>
    <message>
        <source>Press Refresh again.</source>
        <translation>Należy ponownie nacisnąć „Odśwież”.</translation>
    </message>
    <message>
        <source>%1 is not a serial port of this computer.</source>
        <translation>%1 nie jest portem szeregowym tego komputera.</translation>
    </message>
    <message>
        <source>This computer has no serial port now.</source>
        <translation>Ten komputer nie ma teraz żadnego portu szeregowego.</translation>
    </message>
    <message>
        <source>The serial ports this computer has now:%1</source>
        <translation>Porty szeregowe dostępne teraz w tym komputerze:%1</translation>
    </message>
    <message>
        <source>The %1 button has no port of its own: the other button stands for %2, and this computer has no other serial port.</source>
        <translation>Przycisk %1 nie ma własnego portu: drugi przycisk jest przypisany do portu %2, a ten komputer nie ma innego portu szeregowego.</translation>
    </message>
    <message>
        <source>Use the other button, or plug in another port.</source>
        <translation>Należy użyć drugiego przycisku albo podłączyć kolejny port.</translation>
    </message>
</context>
<context>
    <name>DriveSearch</name>
    <message>
        <source>%1: an RQN+ drive answered</source>
        <translation>%1: odpowiedział falownik RQN+</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <translation>%1: brak odpowiedzi</translation>
    </message>
    <message>
        <source>%1: characters, but no readable answer</source>
        <translation>%1: odebrano znaki, ale brak czytelnej odpowiedzi</translation>
    </message>
    <message>
        <source>%1: another device answered, with %2</source>
        <translation>%1: odpowiedziało inne urządzenie (odpowiedź: %2)</translation>
    </message>
    <message>
        <source>%1: in use by another program, so it was left alone</source>
        <translation>%1: używany przez inny program, więc go pominięto</translation>
    </message>
    <message>
        <source>%1: did not open in time, so it was given up</source>
        <translation>%1: nie otworzył się w wyznaczonym czasie, więc go pominięto</translation>
    </message>
    <message>
        <source>%1 of 1 port has answered.</source>
        <translation>Odpowiedziało portów: %1 z 1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ports have answered.</source>
        <translation>
            <numerusform>Odpowiedziało portów: %1 z %n.</numerusform>
            <numerusform>Odpowiedziało portów: %1 z %n.</numerusform>
            <numerusform>Odpowiedziało portów: %1 z %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Waiting for:%2</source>
        <translation>%1 Oczekiwanie na:%2</translation>
    </message>
    <message>
        <source>No RQN+ drive was found: this computer has no serial port now.

Plug the adapter in, then search again.</source>
        <translation>Nie znaleziono falownika RQN+: ten komputer nie ma teraz żadnego portu szeregowego.

Należy podłączyć adapter, a następnie ponownie wyszukać falownik.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No RQN+ drive answered on any serial port of this computer:%1

Check the cable, and that the drive is switched on. A port in use is free once the program holding it is closed. Then search again.</source>
        <translation>Na żadnym porcie szeregowym tego komputera nie odpowiedział falownik RQN+:%1

Należy sprawdzić przewód oraz to, czy falownik jest włączony. Port używany przez inny program zostanie zwolniony po zamknięciu tego programu. Następnie należy ponownie wyszukać falownik.</translation>
    </message>
    <message>
        <source>No RQN+ drive answered on any serial port of this computer:%1

Check the cable, and that the drive is switched on. Then search again.</source>
        <translation>Na żadnym porcie szeregowym tego komputera nie odpowiedział falownik RQN+:%1

Należy sprawdzić przewód oraz to, czy falownik jest włączony. Następnie należy ponownie wyszukać falownik.</translation>
    </message>
    <message>
        <source>%1: still opening from the last attempt, so it was not asked</source>
        <translation>%1: wciąż trwa otwieranie rozpoczęte przy poprzedniej próbie, więc go nie odpytano</translation>
    </message>
</context>
<context>
    <name>DriveValues</name>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Language 8</source>
        <translation>Język 8</translation>
    </message>
    <message>
        <source>Language 9</source>
        <translation>Język 9</translation>
    </message>
    <message>
        <source>Language 10</source>
        <translation>Język 10</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Zamontowany</translation>
    </message>
    <message>
        <source>Not Fitted</source>
        <translation>Niezamontowany</translation>
    </message>
</context>
<context>
    <name>LineSettings</name>
    <message>
        <source>%1 baud</source>
        <translation>%1 bodów</translation>
    </message>
    <message>
        <source>%1 data bits</source>
        <translation>%1 bitów danych</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>brak parzystości</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>parzystość parzysta</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>parzystość nieparzysta</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>parzystość mark</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>parzystość space</translation>
    </message>
    <message>
        <source>the stop bits</source>
        <translation>bity stopu</translation>
    </message>
</context>
<context>
    <name>LogExport</name>
    <message>
        <source>Correction</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>potwierdzona</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>niczego nie zapisano</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>niepotwierdzona</translation>
    </message>
    <message>
        <source>read</source>
        <translation>odczytano</translation>
    </message>
    <message>
        <source>read in part</source>
        <translation>odczytano częściowo</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>garbled answer</source>
        <translation>zniekształcona odpowiedź</translation>
    </message>
    <message>
        <source>another device</source>
        <translation>inne urządzenie</translation>
    </message>
    <message>
        <source>line failed</source>
        <translation>awaria łącza</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Obudowa</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Moc znamionowa</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Język domyślny</translation>
    </message>
    <message>
        <source>Default Frequency</source>
        <translation>Częstotliwość domyślna</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Czoper hamowania</translation>
    </message>
    <message>
        <source>Brake switch before</source>
        <translation>Czoper hamowania przed korektą</translation>
    </message>
    <message>
        <source>Writes and answers</source>
        <translation>Zapisy i odpowiedzi</translation>
    </message>
    <message>
        <source>What answered</source>
        <translation>Co odpowiedziało</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Tool version</source>
        <translation>Wersja programu</translation>
    </message>
    <message>
        <source>Recorded by</source>
        <translation>Źródło wpisu</translation>
    </message>
    <message>
        <source>Service log</source>
        <translation>Dziennik serwisowy</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Brak wpisów</translation>
    </message>
    <message>
        <source>Entries holding: %1</source>
        <translation>Wpisy zawierające: %1</translation>
    </message>
    <message>
        <source>Brake switch before: %1</source>
        <translation>Czoper hamowania przed korektą: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Notatka: %1</translation>
    </message>
    <message>
        <source>The page size was refused.</source>
        <translation>Nie można ustawić rozmiaru strony.</translation>
    </message>
    <message>
        <source>RQN+ drive</source>
        <translation>falownik RQN+</translation>
    </message>
    <message>
        <source>another device (%1)</source>
        <translation>inne urządzenie (%1)</translation>
    </message>
    <message>
        <source>line failed: %1</source>
        <translation>awaria łącza: %1</translation>
    </message>
    <message>
        <source>not read whole</source>
        <translation>nie odczytano w całości</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymana</translation>
    </message>
    <message>
        <source>the check before the writes failed</source>
        <translation>sprawdzenie przed zapisami nie powiodło się</translation>
    </message>
    <message>
        <source>not started: its record could not be kept</source>
        <translation>nierozpoczęta: nie udało się zapisać danych o niej</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>niepotrzebna</translation>
    </message>
    <message>
        <source>written</source>
        <translation>zapisano</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>przerwana</translation>
    </message>
    <message>
        <source>window</source>
        <translation>okno</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>wiersz poleceń</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2, %n entries</source>
        <translation>
            <numerusform>Od %1 do %2, %n wpis</numerusform>
            <numerusform>Od %1 do %2, %n wpisy</numerusform>
            <numerusform>Od %1 do %2, %n wpisów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what came of it, then what failed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, not confirmed by the drive: its parameters may be left unlocked</source>
        <translation>%1; falownik nie potwierdził: jego parametry mogą pozostać odblokowane</translation>
    </message>
    <message>
        <source>From %1 to %2, 1 entry</source>
        <translation>Od %1 do %2, 1 wpis</translation>
    </message>
</context>
<context>
    <name>OnShow</name>
    <message>
        <source>The drive did not confirm the brake switch correction made through %1 on %2: its parameters may be left unlocked. Press the button below to run the correction again.</source>
        <translation>Falownik nie potwierdził korekty czopera hamowania wykonanej na porcie %1 dnia %2: jego parametry mogą pozostać odblokowane. Aby ponownie wykonać korektę, należy nacisnąć przycisk poniżej.</translation>
    </message>
</context>
<context>
    <name>PendingOpenings</name>
    <message>
        <source>%1 is still opening from the last attempt: the system has not finished opening it, so it was not opened again.</source>
        <translation>Wciąż trwa otwieranie portu %1 rozpoczęte przy poprzedniej próbie: system jeszcze go nie zakończył, więc port nie został otwarty ponownie.</translation>
    </message>
    <message>
        <source>Wait until it has opened, or choose another port.</source>
        <translation>Należy poczekać, aż port zostanie otwarty, albo wybrać inny port.</translation>
    </message>
</context>
<context>
    <name>PortChoice</name>
    <message>
        <source>The port chosen for this button is not plugged in now (%1).</source>
        <translation>Port wybrany dla tego przycisku nie jest teraz podłączony (%1).</translation>
    </message>
    <message>
        <source>This computer has no %1, so this button stands for its first other port: %2</source>
        <translation>Ten komputer nie ma portu %1, więc ten przycisk jest przypisany do pierwszego z pozostałych portów: %2</translation>
    </message>
    <message>
        <source>The port chosen for this button (%1) is not plugged in, so it stands for %2.</source>
        <translation>Port wybrany dla tego przycisku (%1) nie jest podłączony, więc przycisk jest teraz przypisany do portu %2.</translation>
    </message>
    <message>
        <source>The other button stands for %1, and this computer has no other serial port for this one.</source>
        <translation>Drugi przycisk jest przypisany do portu %1, a ten komputer nie ma innego portu szeregowego dla tego przycisku.</translation>
    </message>
</context>
<context>
    <name>PortDirectory</name>
    <message>
        <source>%1: no such serial port on this computer</source>
        <translation>%1: brak takiego portu szeregowego w tym komputerze</translation>
    </message>
    <message>
        <source>This computer has no other serial port now. %1</source>
        <translation>Ten komputer nie ma teraz innego portu szeregowego. %1</translation>
    </message>
    <message>
        <source>The serial ports this computer has now:%1

%2</source>
        <translation>Porty szeregowe dostępne teraz w tym komputerze:%1

%2</translation>
    </message>
    <message>
        <source>Press Search for the drive to try each of them, or right-click a port button (or give it the focus and press the Menu key) to choose the port the drive is on.</source>
        <translation>Należy nacisnąć „Wyszukaj falownik”, aby sprawdzić każdy z nich, albo kliknąć prawym przyciskiem myszy przycisk portu (lub ustawić na nim fokus i nacisnąć klawisz Menu), aby wybrać port, do którego jest podłączony falownik.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such serial port on this computer.</source>
        <translation>Nie można otworzyć portu %1: w tym komputerze nie ma takiego portu szeregowego.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>nr seryjny %1</translation>
    </message>
</context>
<context>
    <name>QtMSComm</name>
    <message>
        <source>Check the cable and the adapter, then try again.</source>
        <translation>Należy sprawdzić przewód i adapter, a następnie spróbować ponownie.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: another program is using it. Close that program and try again.</source>
        <translation>Nie można otworzyć portu %1: używa go inny program. Należy zamknąć ten program i spróbować ponownie.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Komunikat systemu: %1</translation>
    </message>
    <message>
        <source>%1 is open; the port number cannot change now.</source>
        <translation>Port %1 jest otwarty; nie można teraz zmienić numeru portu.</translation>
    </message>
    <message>
        <source>There is no serial port number %1.</source>
        <translation>Nie ma portu szeregowego o numerze %1.</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>Port %1 jest już otwarty.</translation>
    </message>
    <message>
        <source>%1 did not close cleanly.</source>
        <translation>Port %1 nie został poprawnie zamknięty.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its adapter has gone since it last opened (it was pulled out, or stopped working). Plug it back in, then try again.</source>
        <translation>Nie można otworzyć portu %1: od ostatniego otwarcia jego adapter przestał być dostępny (został odłączony lub przestał działać). Należy ponownie podłączyć adapter, a następnie spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. %2</source>
        <translation>Nie można otworzyć portu %1: brak uprawnień. %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it does not take the line settings the drive talks with.</source>
        <translation>Nie można otworzyć portu %1: nie obsługuje on parametrów transmisji, których używa falownik.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: no working serial port answers to that name. %2</source>
        <translation>Nie można otworzyć portu %1: pod tą nazwą nie ma działającego portu szeregowego. %2</translation>
    </message>
    <message>
        <source>its settings cannot be read back</source>
        <translation>nie można odczytać jego parametrów transmisji</translation>
    </message>
    <message>
        <source>%1 cannot be opened: the device does not take the line settings the drive talks with (%2).</source>
        <translation>Nie można otworzyć portu %1: urządzenie nie obsługuje parametrów transmisji, których używa falownik (%2).</translation>
    </message>
    <message>
        <source>Line settings asked for: %1.</source>
        <translation>Żądane parametry transmisji: %1.</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter or the line went away.</source>
        <translation>Port %1 przestał działać podczas wysyłania danych do falownika: adapter został odłączony lub łącze zostało przerwane.</translation>
    </message>
    <message>
        <source>%1 stopped working: the adapter or the line went away.</source>
        <translation>Port %1 przestał działać: adapter został odłączony lub łącze zostało przerwane.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>Port %1 nie jest otwarty.</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter did not pass it on.</source>
        <translation>Port %1 przestał działać podczas wysyłania danych do falownika: adapter nie przekazał ich dalej.</translation>
    </message>
    <message>
        <source>Your user must be in the group that may open serial devices (dialout on Debian: sudo adduser $USER dialout, then log out and in again).</source>
        <translation>Użytkownik musi należeć do grupy uprawnionej do otwierania urządzeń szeregowych (w systemie Debian jest to grupa dialout: sudo adduser $USER dialout, a następnie należy się wylogować i zalogować ponownie).</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter did not take what was sent.</source>
        <translation>Port %1 przestał działać podczas wysyłania danych do falownika: adapter nie przyjął wysłanych danych.</translation>
    </message>
    <message>
        <source>%1 (system error %2)</source>
        <translation>%1 (błąd systemu %2)</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>the identity &quot;%1&quot;</source>
        <translation>identyfikator „%1”</translation>
    </message>
    <message>
        <source>only control characters</source>
        <translation>wyłącznie znaki sterujące</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>characters a device sent, quoted</comment>
        <translation>„%1”</translation>
    </message>
</context>
<context>
    <name>ReadoutReport</name>
    <message>
        <source>Unknown</source>
        <translation>Nieznana wartość</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Nieznana wartość (%1)</translation>
    </message>
    <message>
        <source>RQN+ Frame %1</source>
        <translation>RQN+ obudowa %1</translation>
    </message>
    <message>
        <source>Unknown board %1</source>
        <translation>Nieznana płytka %1</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nie odczytano</translation>
    </message>
    <message>
        <source>Read %1 on %2</source>
        <translation>Odczytano dnia %1 na porcie %2</translation>
    </message>
    <message>
        <source>Frame: %1</source>
        <translation>Obudowa: %1</translation>
    </message>
    <message>
        <source>Power rating: %1</source>
        <translation>Moc znamionowa: %1</translation>
    </message>
    <message>
        <source>Default Language: %1</source>
        <translation>Język domyślny: %1</translation>
    </message>
    <message>
        <source>Default Frequency: %1</source>
        <translation>Częstotliwość domyślna: %1</translation>
    </message>
    <message>
        <source>Brake Switch: %1</source>
        <translation>Czoper hamowania: %1</translation>
    </message>
    <message>
        <source>Correction %1 through %2: %3 → %4, confirmed by the drive</source>
        <translation>Korekta z dnia %1 na porcie %2: %3 → %4, potwierdzona przez falownik</translation>
    </message>
    <message>
        <source>Correction %1: %2 → %3, confirmed by the drive</source>
        <translation>Korekta z dnia %1: %2 → %3, potwierdzona przez falownik</translation>
    </message>
    <message>
        <source>power board</source>
        <translation>płytka mocy</translation>
    </message>
    <message>
        <source>default language</source>
        <translation>język domyślny</translation>
    </message>
    <message>
        <source>default frequency</source>
        <translation>częstotliwość domyślna</translation>
    </message>
    <message>
        <source>brake switch</source>
        <translation>czoper hamowania</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, it did not answer.</source>
        <translation>Przy ponownym odczycie po korekcie falownik nie odpowiedział.</translation>
    </message>
    <message>
        <source>The readout is not complete: it did not answer.</source>
        <translation>Odczyt jest niepełny: falownik nie odpowiedział.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its answer was garbled.</source>
        <translation>Przy ponownym odczycie po korekcie odpowiedź falownika była zniekształcona.</translation>
    </message>
    <message>
        <source>The readout is not complete: its answer was garbled.</source>
        <translation>Odczyt jest niepełny: odpowiedź falownika była zniekształcona.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, a device that is not an RQN+ drive answered, with %1.</source>
        <translation>Przy ponownym odczycie po korekcie odpowiedziało urządzenie, które nie jest falownikiem RQN+ (odpowiedź: %1).</translation>
    </message>
    <message>
        <source>The readout is not complete: a device that is not an RQN+ drive answered, with %1.</source>
        <translation>Odczyt jest niepełny, ponieważ odpowiedziało urządzenie, które nie jest falownikiem RQN+ (odpowiedź: %1).</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its %1 could not be read.</source>
        <translation>Przy ponownym odczycie po korekcie nie udało się odczytać parametrów: %1.</translation>
    </message>
    <message>
        <source>The readout is not complete: its %1 could not be read.</source>
        <translation>Odczyt jest niepełny – nie udało się odczytać parametrów: %1.</translation>
    </message>
    <message>
        <source>Parameters that gave no value: %1.</source>
        <translation>Parametry, które nie zwróciły wartości: %1.</translation>
    </message>
    <message>
        <source>Nothing was read from the drive.</source>
        <translation>Z falownika niczego nie odczytano.</translation>
    </message>
    <message>
        <source>Check the cable and the adapter, then press Refresh.</source>
        <translation>Należy sprawdzić przewód i adapter, a następnie nacisnąć „Odśwież”.</translation>
    </message>
    <message>
        <source>No drive answered on %1.

Check the cable, and that the drive is switched on, then press Refresh. If the cable may be on another port, press Search for the drive to try every port, or right-click a port button to choose one.</source>
        <translation>Na porcie %1 nie odpowiedział żaden falownik.

Należy sprawdzić przewód oraz to, czy falownik jest włączony, a następnie nacisnąć „Odśwież”. Jeśli przewód może być podłączony do innego portu, należy nacisnąć „Wyszukaj falownik”, aby sprawdzić wszystkie porty, albo kliknąć prawym przyciskiem myszy przycisk portu, aby wybrać port.</translation>
    </message>
    <message>
        <source>Characters came back on %1, but no readable answer: the drive&apos;s line settings, the wiring or noise garbled them.

Check the cable, and that the drive talks at 19200 baud, 7 data bits, even parity and 1 stop bit. Then press Refresh.</source>
        <translation>Na porcie %1 odebrano znaki, ale nie było wśród nich czytelnej odpowiedzi: zniekształciły je parametry transmisji falownika, okablowanie lub zakłócenia.

Należy sprawdzić przewód oraz to, czy falownik używa parametrów transmisji: 19200 bodów, 7 bitów danych, parzystość parzysta, 1 bit stopu. Następnie należy nacisnąć „Odśwież”.</translation>
    </message>
    <message>
        <source>Line settings used: %1.</source>
        <translation>Użyte parametry transmisji: %1.</translation>
    </message>
    <message>
        <source>The device on %1 answered, but it is not an RQN+ drive: it answered with %2.

If the drive is on another port, press Search for the drive to try every port, or right-click a port button to choose one.</source>
        <translation>Urządzenie na porcie %1 odpowiedziało, ale nie jest falownikiem RQN+. Jego odpowiedź: %2.

Jeśli falownik jest podłączony do innego portu, należy nacisnąć „Wyszukaj falownik”, aby sprawdzić wszystkie porty, albo kliknąć prawym przyciskiem myszy przycisk portu, aby wybrać port.</translation>
    </message>
    <message>
        <source>The drive on %1 gave no usable answer when asked for its %2, so what the window shows for those is not the drive&apos;s.

Check the cable, then press Refresh.</source>
        <translation>Falownik na porcie %1 nie udzielił użytecznej odpowiedzi na zapytanie o parametry: %2. Wartości pokazane w oknie dla tych parametrów nie pochodzą więc z falownika.

Należy sprawdzić przewód, a następnie nacisnąć „Odśwież”.</translation>
    </message>
    <message>
        <source>Correction %1 through %2: %3 → %4, not confirmed: its parameters may be left unlocked</source>
        <translation>Korekta z dnia %1 na porcie %2: %3 → %4, niepotwierdzona: parametry falownika mogą pozostać odblokowane</translation>
    </message>
    <message>
        <source>Correction %1: %2 → %3, not confirmed: its parameters may be left unlocked</source>
        <translation>Korekta z dnia %1: %2 → %3, niepotwierdzona: parametry falownika mogą pozostać odblokowane</translation>
    </message>
</context>
<context>
    <name>Remembered</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Another copy of the tool kept its settings in %1 locked for too long.</source>
        <translation>Inna uruchomiona kopia programu zbyt długo blokowała dostęp do ustawień w %1.</translation>
    </message>
    <message>
        <source>The tool cannot write in the folder %1 (it may be read-only, or the disk full).</source>
        <translation>Program nie może zapisywać w folderze %1 (folder może być tylko do odczytu lub dysk może być pełny).</translation>
    </message>
    <message>
        <source>The tool cannot write its settings to %1 (the folder may be read-only, or the disk full).</source>
        <translation>Program nie może zapisać swoich ustawień w %1 (folder może być tylko do odczytu lub dysk może być pełny).</translation>
    </message>
</context>
<context>
    <name>SerialPortScan</name>
    <message>
        <source>USB device %1:%2</source>
        <translation>urządzenie USB %1:%2</translation>
    </message>
</context>
<context>
    <name>ServiceLog</name>
    <message>
        <source>the disk that holds %1 is full.</source>
        <translation>Dysk, na którym znajduje się plik %1, jest pełny.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>Nie można zapisać pliku %1 (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>Nie można otworzyć pliku %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged, and cannot be set aside to start a new one.</source>
        <translation>Plik %1 jest uszkodzony i nie można go zachować pod inną nazwą, aby założyć nowy dziennik.</translation>
    </message>
    <message>
        <source>%1 was damaged. It was kept aside, unchanged, as %2, and a new service log was started.</source>
        <translation>Plik %1 był uszkodzony. Zachowano go bez zmian jako %2 i założono nowy dziennik serwisowy.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>Plik %1 nie jest otwarty.</translation>
    </message>
    <message>
        <source>The service log cannot be kept: %1 Readouts and corrections go on, but are not recorded.</source>
        <translation>Nie można prowadzić dziennika serwisowego. %1 Odczyty i korekty są nadal wykonywane, ale nie są rejestrowane.</translation>
    </message>
    <message>
        <source>The service log cannot be kept: %1</source>
        <translation>Nie można prowadzić dziennika serwisowego. %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>Nie można odczytać pliku %1 (%2).</translation>
    </message>
    <message>
        <source>The service log cannot be read: %1</source>
        <translation>Nie można odczytać dziennika serwisowego. %1</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>plik nie jest otwarty</translation>
    </message>
    <message>
        <source>Nothing was exported: the service log was damaged and has been started anew. Its entries are in the file kept aside.</source>
        <translation>Niczego nie wyeksportowano: dziennik serwisowy był uszkodzony i założono nowy. Jego wpisy są w zachowanym pliku.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The tool could not remember your choice for its next start: %1</source>
        <translation>Program nie mógł zapamiętać dokonanego wyboru na następne uruchomienie: %1</translation>
    </message>
</context>
<context>
    <name>SystemPorts</name>
    <message>
        <source>Plug the adapter in, then press Refresh.</source>
        <translation>Należy podłączyć adapter, a następnie nacisnąć „Odśwież”.</translation>
    </message>
    <message>
        <source>Plug the adapter in, then press Search for the drive, or right-click a port button to choose the COM number Windows gave it.</source>
        <translation>Należy podłączyć adapter, a następnie nacisnąć „Wyszukaj falownik” albo kliknąć prawym przyciskiem myszy przycisk portu, aby wybrać numer COM nadany mu przez system Windows.</translation>
    </message>
</context>
<context>
    <name>rqn::AboutDialog</name>
    <message>
        <source>About RQN+ Product Info</source>
        <translation>O programie RQN+ Product Info</translation>
    </message>
    <message>
        <source>Reads an RQN+ drive&apos;s product information over its serial link, and puts a frame-B drive&apos;s brake switch back to Fitted.</source>
        <translation>Odczytuje informacje o produkcie z falownika RQN+ przez łącze szeregowe, a w falowniku w obudowie B przywraca czoperowi hamowania wartość „Zamontowany”.</translation>
    </message>
    <message>
        <source>Support: ask the supplier you received the tool from; they pass on what they cannot answer to RQN+ service.</source>
        <translation>Pomoc techniczna: należy zwrócić się do dostawcy, od którego otrzymano program; pytania, na które dostawca nie potrafi odpowiedzieć, przekazuje serwisowi RQN+.</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Pomoc techniczna: %1</translation>
    </message>
    <message>
        <source>Your settings (the port each button stands for, the language, and any correction a drive did not confirm) are kept in %1.</source>
        <translation>Ustawienia programu (port przypisany do każdego z przycisków, język oraz korekty niepotwierdzone przez falownik) są przechowywane w %1.</translation>
    </message>
    <message>
        <source>The service log is kept on this computer only, in %1. Nothing leaves the computer. Deleting that file, while the tool is closed, deletes the log.</source>
        <translation>Dziennik serwisowy jest przechowywany tylko na tym komputerze, w pliku %1. Żadne dane nie są wysyłane poza komputer. Usunięcie tego pliku przy zamkniętym programie usuwa dziennik.</translation>
    </message>
    <message>
        <source>Terms of use:</source>
        <translation>Warunki użytkowania:</translation>
    </message>
</context>
<context>
    <name>rqn::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
</context>
<context>
    <name>rqn::LogModel</name>
    <message>
        <source>When</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Czoper hamowania</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
</context>
<context>
    <name>rqn::LogWindow</name>
    <message>
        <source>Service log</source>
        <translation>Dziennik serwisowy</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Holding:</source>
        <translation>Zawiera:</translation>
    </message>
    <message>
        <source>a note, a port, a value</source>
        <translation>notatka, port, wartość</translation>
    </message>
    <message>
        <source>Note of this entry:</source>
        <translation>Notatka do tego wpisu:</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Zapisz notatkę</translation>
    </message>
    <message>
        <source>Note for the next entries:</source>
        <translation>Notatka do kolejnych wpisów:</translation>
    </message>
    <message>
        <source>the site, the job</source>
        <translation>miejsce instalacji, zlecenie</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Eksportuj CSV…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Eksportuj PDF…</translation>
    </message>
    <message>
        <source>Kept on this computer only, in %1. Deleting that file deletes the log.</source>
        <translation>Dziennik jest przechowywany tylko na tym komputerze, w pliku %1. Usunięcie tego pliku usuwa dziennik.</translation>
    </message>
    <message>
        <source>Service log entries</source>
        <translation>Wpisy dziennika serwisowego</translation>
    </message>
    <message>
        <source>The entry&apos;s details</source>
        <translation>Szczegóły wpisu</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n wpis</numerusform>
            <numerusform>%n wpisy</numerusform>
            <numerusform>%n wpisów</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose an entry to see it whole.</source>
        <translation>Należy wybrać wpis, aby wyświetlić go w całości.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>What answered</source>
        <translation>Co odpowiedziało</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Obudowa</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Moc znamionowa</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Język domyślny</translation>
    </message>
    <message>
        <source>Default Frequency</source>
        <translation>Częstotliwość domyślna</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Czoper hamowania</translation>
    </message>
    <message>
        <source>Brake switch before</source>
        <translation>Czoper hamowania przed korektą</translation>
    </message>
    <message>
        <source>Write %1</source>
        <translation>Zapis %1</translation>
    </message>
    <message>
        <source>What came of it</source>
        <translation>Wynik korekty</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Export the entries on show as a PDF report</source>
        <translation>Eksportuj wyświetlane wpisy jako raport PDF</translation>
    </message>
    <message>
        <source>Export the entries on show as CSV</source>
        <translation>Eksportuj wyświetlane wpisy do pliku CSV</translation>
    </message>
    <message>
        <source>PDF report (*.pdf)</source>
        <translation>Raport PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV dla arkusza kalkulacyjnego (*.csv)</translation>
    </message>
    <message>
        <source>The entries on show were written to %1.</source>
        <translation>Wyświetlane wpisy zapisano w pliku %1.</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 wpis</translation>
    </message>
</context>
<context>
    <name>rqn::Messages</name>
    <message>
        <source>An RQN+ drive answered on each of these ports. Choose the one to read:</source>
        <translation>Na każdym z tych portów odpowiedział falownik RQN+. Należy wybrać falownik do odczytu:</translation>
    </message>
    <message>
        <source>Read this drive</source>
        <translation>Odczytaj ten falownik</translation>
    </message>
    <message>
        <source>Search for the drive</source>
        <translation>Wyszukaj falownik</translation>
    </message>
    <message>
        <source>Choose a port…</source>
        <translation>Wybierz port…</translation>
    </message>
</context>
<context>
    <name>rqn::PortButtons</name>
    <message>
        <source>Port for the %1 button</source>
        <translation>Port dla przycisku %1</translation>
    </message>
    <message>
        <source>Its menu (the Menu key) chooses another port, or searches for the drive.</source>
        <translation>Jego menu (klawisz Menu) pozwala wybrać inny port lub wyszukać falownik.</translation>
    </message>
    <message>
        <source>No serial port on this computer</source>
        <translation>Brak portu szeregowego w tym komputerze</translation>
    </message>
    <message>
        <source>Search for the drive…</source>
        <translation>Wyszukaj falownik…</translation>
    </message>
</context>
<context>
    <name>rqn::WaitDialog</name>
    <message>
        <source>Counting the serial ports…</source>
        <translation>Sprawdzanie dostępnych portów szeregowych…</translation>
    </message>
    <message>
        <source>%1 is still opening from the last attempt: waiting for it to open…
To use another port instead, press Cancel and choose one from a port button&apos;s menu.</source>
        <translation>Wciąż trwa otwieranie portu %1 rozpoczęte przy poprzedniej próbie: oczekiwanie na jego otwarcie…
Aby użyć innego portu, należy nacisnąć „Anuluj” i wybrać port z menu przycisku portu.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Otwieranie portu %1…</translation>
    </message>
    <message>
        <source>Waiting for the drive on %1…</source>
        <translation>Oczekiwanie na falownik na porcie %1…</translation>
    </message>
    <message>
        <source>Search for the drive</source>
        <translation>Wyszukaj falownik</translation>
    </message>
    <message>
        <source>Writing to the drive on %1. The four writes run to their end, so that its parameters are locked again…</source>
        <translation>Zapisywanie danych w falowniku na porcie %1. Wszystkie cztery zapisy zostaną wykonane do końca, aby parametry falownika zostały ponownie zablokowane…</translation>
    </message>
</context>
<context>
    <name>rqn::frmMain</name>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Default Language:</source>
        <translation>Język domyślny:</translation>
    </message>
    <message>
        <source>Default Frequency:</source>
        <translation>Częstotliwość domyślna:</translation>
    </message>
    <message>
        <source>Brake Switch:</source>
        <translation>Czoper hamowania:</translation>
    </message>
    <message>
        <source>Brake Switch Always Fitted on Frame B. Press to Fix</source>
        <translation>Obudowa B ma zawsze czoper hamowania. Skoryguj</translation>
    </message>
    <message>
        <source>Copy readout</source>
        <translation>Kopiuj odczyt</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Obudowa</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Moc znamionowa</translation>
    </message>
    <message>
        <source>Service log…</source>
        <translation>Dziennik serwisowy…</translation>
    </message>
    <message>
        <source>About RQN+ Product Info…</source>
        <translation>O programie RQN+ Product Info…</translation>
    </message>
    <message>
        <source>Writes the brake switch parameter DB back to Fitted on the drive, between the commands that unlock its parameters and lock them again, then reads the drive again.</source>
        <translation>Przywraca parametrowi czopera hamowania DB wartość „Zamontowany”, zapisując ją w falowniku między poleceniami, które odblokowują parametry falownika i ponownie je blokują, a następnie odczytuje falownik jeszcze raz.</translation>
    </message>
</context>
</TS>
