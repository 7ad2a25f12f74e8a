<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Reads an RQN+ drive&apos;s product information over its serial link, and puts a frame-B drive&apos;s brake switch back to Fitted.</source>
        <translation>Lit les informations produit d&apos;un variateur RQN+ par sa liaison série et remet à Monté le hacheur de freinage d&apos;un variateur de taille B.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>%1, %2 or %3: show this help</source>
        <translation>%1, %2 ou %3&#xa0;: afficher cette aide</translation>
    </message>
    <message>
        <source>%1: show this help and what Qt takes</source>
        <translation>%1&#xa0;: afficher cette aide et les options acceptées par Qt</translation>
    </message>
    <message>
        <source>%1 or %2: show the version</source>
        <translation>%1 ou %2&#xa0;: afficher la version</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as %1 and %2, are taken as well.</source>
        <translation>Les options propres à Qt, comme %1 et %2, sont également acceptées.</translation>
    </message>
    <message>
        <source>%1 lists the options.</source>
        <translation>%1 affiche la liste des options.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Commands, without a window:</source>
        <translation>Commandes, sans fenêtre&#xa0;:</translation>
    </message>
    <message>
        <source>%1: read the drive on PORT (COM3, or a device such as /dev/ttyUSB0); without PORT, on the port the COM1 button stands for</source>
        <translation>%1&#xa0;: lire le variateur sur PORT (COM3, ou un périphérique tel que /dev/ttyUSB0); sans PORT, sur le port associé au bouton COM1</translation>
    </message>
    <message>
        <source>%1: ask every serial port at once, and list those where an RQN+ drive answered</source>
        <translation>%1&#xa0;: interroger tous les ports série à la fois et lister ceux sur lesquels un variateur RQN+ a répondu</translation>
    </message>
    <message>
        <source>%1: put a frame-B drive&apos;s brake switch back to Fitted, as the window&apos;s button does; without %2 nothing is written</source>
        <translation>%1&#xa0;: remettre à Monté le hacheur de freinage d&apos;un variateur de taille B, comme le fait le bouton de la fenêtre&#xa0;; sans %2, rien n&apos;est écrit</translation>
    </message>
    <message>
        <source>%1: write the service log to FILE, as CSV, or as a PDF report where FILE ends in .pdf</source>
        <translation>%1&#xa0;: exporter le journal des interventions dans FILE, en CSV, ou en rapport PDF si FILE se termine par .pdf</translation>
    </message>
    <message>
        <source>%1: print one JSON object on standard output instead of lines for a person</source>
        <translation>%1&#xa0;: écrire un seul objet JSON sur la sortie standard, au lieu de lignes lisibles par une personne</translation>
    </message>
    <message>
        <source>%1: give the service log&apos;s entry this note (the site, the drive&apos;s serial number, the job)</source>
        <translation>%1&#xa0;: associer cette note à l&apos;entrée du journal des interventions (le site, le numéro de série du variateur, l&apos;intervention)</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Codes de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>0: done (read; corrected and confirmed; a search that found a drive)</source>
        <translation>0&#xa0;: terminé (lecture faite&#xa0;; correction faite et confirmée&#xa0;; recherche qui a trouvé un variateur)</translation>
    </message>
    <message>
        <source>1: a mistake on the command line (--fix without --yes included)</source>
        <translation>1&#xa0;: erreur dans la ligne de commande (y compris --fix sans --yes)</translation>
    </message>
    <message>
        <source>2: no RQN+ drive answered (silence, another device, nothing found)</source>
        <translation>2&#xa0;: aucun variateur RQN+ n&apos;a répondu (silence, autre appareil, rien trouvé)</translation>
    </message>
    <message>
        <source>3: the port could not be opened (missing, in use, no permission, not opened in time), or its line failed</source>
        <translation>3&#xa0;: le port n&apos;a pas pu être ouvert (absent, déjà utilisé, sans autorisation, pas ouvert à temps), ou sa liaison a été interrompue</translation>
    </message>
    <message>
        <source>4: a correction the drive did not confirm (its parameters may be left unlocked)</source>
        <translation>4&#xa0;: correction non confirmée par le variateur (ses paramètres sont peut-être restés déverrouillés)</translation>
    </message>
    <message>
        <source>5: nothing to correct (the drive is not a frame-B drive reading Not Fitted)</source>
        <translation>5&#xa0;: rien à corriger (le variateur n&apos;est pas un variateur de taille B dont le hacheur de freinage est indiqué Non monté)</translation>
    </message>
    <message>
        <source>6: the correction did not start, as its record could not be kept (nothing was written)</source>
        <translation>6&#xa0;: la correction n&apos;a pas démarré, faute d&apos;avoir pu en conserver la trace (rien n&apos;a été écrit)</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>Impossible d&apos;utiliser %1 et %2 ensemble.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <translation>%1 s&apos;utilise avec %2.</translation>
    </message>
    <message>
        <source>%1 writes to the drive, so it is run only with %2: nothing was written.</source>
        <translation>%1 écrit dans le variateur et ne s&apos;exécute donc qu&apos;avec %2&#xa0;: rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Nothing was written: the drive on %1 needs no brake switch correction, which is only for a frame-B drive whose brake switch reads Not Fitted.</source>
        <translation>Rien n&apos;a été écrit&#xa0;: le variateur sur %1 n&apos;a pas besoin de la correction du hacheur de freinage, réservée aux variateurs de taille B dont le hacheur de freinage est indiqué Non monté.</translation>
    </message>
    <message>
        <source>The service log was written to %1.</source>
        <translation>Le journal des interventions a été exporté dans %1.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1, %2 ou %3</translation>
    </message>
    <message>
        <source>130: stopped by Ctrl+C or a signal before anything was written (a correction whose writes had begun runs them to their end, and ends with its own status)</source>
        <translation>130&#xa0;: arrêté par Ctrl+C ou un signal avant toute écriture (une correction dont les écritures avaient commencé les mène jusqu&apos;au bout et se termine avec son propre code)</translation>
    </message>
    <message>
        <source>The correction&apos;s writes have begun: they run to their end first, so that the drive&apos;s parameters are not left unlocked. What the drive made of them follows.</source>
        <translation>Les écritures de la correction ont commencé&#xa0;: elles vont d&apos;abord jusqu&apos;au bout, pour que les paramètres du variateur ne restent pas déverrouillés. Les réponses du variateur suivent.</translation>
    </message>
    <message>
        <source>Stopped before it was done: nothing was written to the drive.</source>
        <translation>Arrêté avant la fin&#xa0;: rien n&apos;a été écrit dans le variateur.</translation>
    </message>
</context>
<context>
    <name>CorrectionReport</name>
    <message>
        <source>confirmed (ACK)</source>
        <translation>confirmée (ACK)</translation>
    </message>
    <message>
        <source>refused (NAK)</source>
        <translation>refusée (NAK)</translation>
    </message>
    <message>
        <source>refused (EOT)</source>
        <translation>refusée (EOT)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>an answer that could not be read</source>
        <translation>une réponse illisible</translation>
    </message>
    <message>
        <source>a data reply, no confirmation</source>
        <translation>une réponse de données, sans confirmation</translation>
    </message>
    <message>
        <source>the line failed before an answer came</source>
        <translation>la liaison a été interrompue avant toute réponse</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>non envoyée</translation>
    </message>
    <message>
        <source>The drive confirmed %1.</source>
        <translation>Le variateur a confirmé %1.</translation>
    </message>
    <message>
        <source>It confirmed %1.</source>
        <translation>Il a confirmé %1.</translation>
    </message>
    <message>
        <source>The drive refused %1.</source>
        <translation>Le variateur a refusé %1.</translation>
    </message>
    <message>
        <source>It refused %1.</source>
        <translation>Il a refusé %1.</translation>
    </message>
    <message>
        <source>The drive did not answer %1.</source>
        <translation>Le variateur n&apos;a donné aucune réponse pour %1.</translation>
    </message>
    <message>
        <source>It did not answer %1.</source>
        <translation>Il n&apos;a donné aucune réponse pour %1.</translation>
    </message>
    <message>
        <source>The drive&apos;s answers to %1 could not be read.</source>
        <translation>Les réponses du variateur pour %1 n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The drive&apos;s answer to %1 could not be read.</source>
        <translation>La réponse du variateur pour %1 n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The drive answered %1 with something other than a confirmation.</source>
        <translation>Pour %1, le variateur a répondu autre chose qu&apos;une confirmation.</translation>
    </message>
    <message>
        <source>It answered %1 with something other than a confirmation.</source>
        <translation>Pour %1, il a répondu autre chose qu&apos;une confirmation.</translation>
    </message>
    <message>
        <source>The line failed before the drive answered %1.</source>
        <translation>La liaison a été interrompue avant la réponse du variateur pour %1.</translation>
    </message>
    <message>
        <source>These steps were not sent: %1.</source>
        <translation>Ces étapes n&apos;ont pas été envoyées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This step was not sent: %1.</source>
        <translation>Cette étape n&apos;a pas été envoyée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The correction&apos;s writes and the drive&apos;s answers:</source>
        <translation>Écritures de la correction et réponses du variateur&#xa0;:</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Reading the drive again afterwards failed: %1</source>
        <translation>Le variateur n&apos;a pas pu être relu ensuite&#xa0;: %1</translation>
    </message>
    <message>
        <source>But when the drive was read again afterwards, its brake switch still read %1.</source>
        <translation>Mais quand le variateur a ensuite été relu, son hacheur de freinage était toujours indiqué %1.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its brake switch read %1.</source>
        <translation>Quand le variateur a ensuite été relu, son hacheur de freinage était indiqué %1.</translation>
    </message>
    <message>
        <source>%1

The brake switch correction did not start: nothing was written to the drive. Check the cable and the adapter, then press Refresh.</source>
        <translation>%1

La correction du hacheur de freinage n&apos;a pas démarré&#xa0;: rien n&apos;a été écrit dans le variateur. Vérifiez le câble et l&apos;adaptateur USB-série, puis cliquez sur Actualiser.</translation>
    </message>
    <message>
        <source>The drive on %1 gave no usable answer when the tool checked it before the brake switch correction, so nothing was written to it.

Check the cable, that the drive is switched on, and that this is its port. Then press Refresh.</source>
        <translation>Le variateur sur %1 n&apos;a donné aucune réponse exploitable lors de la vérification faite avant la correction du hacheur de freinage&#xa0;: rien n&apos;y a donc été écrit.

Vérifiez le câble, assurez-vous que le variateur est sous tension et qu&apos;il est bien raccordé à ce port. Cliquez ensuite sur Actualiser.</translation>
    </message>
    <message>
        <source>The brake switch correction did not start: nothing went out to the drive, and it was not changed. Check the cable, then press Refresh.</source>
        <translation>La correction du hacheur de freinage n&apos;a pas démarré&#xa0;: rien n&apos;a été envoyé au variateur, qui n&apos;a pas été modifié. Vérifiez le câble, puis cliquez sur Actualiser.</translation>
    </message>
    <message>
        <source>The brake switch correction stopped after %1 of its %2 steps.</source>
        <translation>La correction du hacheur de freinage s&apos;est arrêtée après l&apos;étape %1 sur %2.</translation>
    </message>
    <message>
        <source>The brake switch correction stopped before the drive answered the last of its %1 steps.</source>
        <translation>La correction du hacheur de freinage s&apos;est arrêtée avant que le variateur ait répondu à la dernière de ses %1 étapes.</translation>
    </message>
    <message>
        <source>The drive on %1 confirmed every step of the brake switch correction.</source>
        <translation>Le variateur sur %1 a confirmé toutes les étapes de la correction du hacheur de freinage.</translation>
    </message>
    <message>
        <source>Check the cable, then press Refresh to see its brake switch.</source>
        <translation>Vérifiez le câble, puis cliquez sur Actualiser pour voir l&apos;état de son hacheur de freinage.</translation>
    </message>
    <message>
        <source>The brake switch correction did not start: nothing was written to the drive on %1. The tool could not keep its record of the correction, which it needs to warn you later should the drive not confirm it: %2

Make sure the tool can write there, then run the correction again.</source>
        <translation>La correction du hacheur de freinage n&apos;a pas démarré&#xa0;: rien n&apos;a été écrit dans le variateur sur %1. L&apos;outil n&apos;a pas pu conserver la trace de cette correction, dont il a besoin pour vous avertir plus tard au cas où le variateur ne la confirmerait pas&#xa0;: %2

Assurez-vous que l&apos;outil peut écrire à cet emplacement, puis relancez la correction.</translation>
    </message>
    <message>
        <source>Check the cable and the drive&apos;s power, press Refresh, and run the correction again. If the drive still does not confirm it, contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Vérifiez le câble et l&apos;alimentation du variateur, cliquez sur Actualiser, puis relancez la correction. Si le variateur ne la confirme toujours pas, contactez le service technique RQN+ (la touche F1 dans la fenêtre indique comment) et transmettez-lui ce message avec ses détails.</translation>
    </message>
    <message>
        <source>Press Refresh, and run the correction again. If the drive refuses it again, it does not take this correction: contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Cliquez sur Actualiser, puis relancez la correction. Si le variateur la refuse encore, c&apos;est qu&apos;il n&apos;accepte pas cette correction&#xa0;: contactez le service technique RQN+ (la touche F1 dans la fenêtre indique comment) et transmettez-lui ce message avec ses détails.</translation>
    </message>
    <message>
        <source>The parameters of the drive on %1 may be left unlocked, that is, open to changes, until a correction that the drive confirms locks them again.</source>
        <translation>Les paramètres du variateur sur %1 sont peut-être restés déverrouillés, c&apos;est-à-dire modifiables, jusqu&apos;à ce qu&apos;une correction confirmée par le variateur les verrouille à nouveau.</translation>
    </message>
    <message>
        <source>The brake switch setting may not have been made on the drive on %1: the drive locked its parameters again, but did not confirm the new setting.</source>
        <translation>La valeur du hacheur de freinage n&apos;a peut-être pas été modifiée dans le variateur sur %1&#xa0;: le variateur a verrouillé à nouveau ses paramètres, mais n&apos;a pas confirmé la nouvelle valeur.</translation>
    </message>
    <message>
        <source>The drive on %1 locked its parameters again, but did not confirm that it saved the new setting.</source>
        <translation>Le variateur sur %1 a verrouillé à nouveau ses paramètres, mais n&apos;a pas confirmé l&apos;enregistrement de la nouvelle valeur.</translation>
    </message>
    <message>
        <source>The drive on %1 locked its parameters again, but did not confirm every step of the brake switch correction.</source>
        <translation>Le variateur sur %1 a verrouillé à nouveau ses paramètres, mais n&apos;a pas confirmé toutes les étapes de la correction du hacheur de freinage.</translation>
    </message>
    <message>
        <source>unlocking its parameters</source>
        <translation>le déverrouillage de ses paramètres</translation>
    </message>
    <message>
        <source>setting its brake switch to Fitted</source>
        <translation>la remise à Monté de son hacheur de freinage</translation>
    </message>
    <message>
        <source>locking its parameters again</source>
        <translation>le reverrouillage de ses paramètres</translation>
    </message>
    <message>
        <source>saving the new setting</source>
        <translation>l&apos;enregistrement de la nouvelle valeur</translation>
    </message>
    <message>
        <source>Run the correction again. If the brake switch still reads Not Fitted afterwards, the drive does not keep the setting: contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Relancez la correction. Si le hacheur de freinage est ensuite toujours indiqué Non monté, c&apos;est que le variateur ne conserve pas la nouvelle valeur&#xa0;: contactez le service technique RQN+ (la touche F1 dans la fenêtre indique comment) et transmettez-lui ce message avec ses détails.</translation>
    </message>
</context>
<context>
    <name>DriveCommands</name>
    <message>
        <source>The port chosen for the %1 button is not plugged in now (%2).</source>
        <translation>Le port choisi pour le bouton %1 n&apos;est pas branché actuellement (%2).</translation>
    </message>
    <message>
        <source>Plug it in again, then press Refresh; or press Search for the drive.</source>
        <translation>Rebranchez-le, puis cliquez sur Actualiser, ou bien cliquez sur Rechercher le variateur.</translation>
    </message>
    <message>
        <source>%1 was counted afresh as it opened, and led to another adapter than the one chosen: nothing was sent.</source>
        <translation>%1 a été détecté à nouveau à son ouverture et correspondait à un autre adaptateur USB-série que celui choisi&#xa0;: rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Press Refresh again.</source>
        <translation>Cliquez à nouveau sur Actualiser.</translation>
    </message>
    <message>
        <source>%1 is not a serial port of this computer.</source>
        <translation>%1 n&apos;est pas un port série de cet ordinateur.</translation>
    </message>
    <message>
        <source>This computer has no serial port now.</source>
        <translation>Cet ordinateur n&apos;a actuellement aucun port série.</translation>
    </message>
    <message>
        <source>The serial ports this computer has now:%1</source>
        <translation>Ports série actuellement présents sur cet ordinateur&#xa0;:%1</translation>
    </message>
    <message>
        <source>The %1 button has no port of its own: the other button stands for %2, and this computer has no other serial port.</source>
        <translation>Le bouton %1 n&apos;a pas de port à lui&#xa0;: l&apos;autre bouton correspond à %2, et cet ordinateur n&apos;a pas d&apos;autre port série.</translation>
    </message>
    <message>
        <source>Use the other button, or plug in another port.</source>
        <translation>Utilisez l&apos;autre bouton, ou branchez un autre port.</translation>
    </message>
</context>
<context>
    <name>DriveSearch</name>
    <message>
        <source>%1: an RQN+ drive answered</source>
        <translation>%1&#xa0;: un variateur RQN+ a répondu</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <translation>%1&#xa0;: pas de réponse</translation>
    </message>
    <message>
        <source>%1: characters, but no readable answer</source>
        <translation>%1&#xa0;: des caractères, mais aucune réponse lisible</translation>
    </message>
    <message>
        <source>%1: another device answered, with %2</source>
        <translation>%1&#xa0;: un autre appareil a répondu par %2</translation>
    </message>
    <message>
        <source>%1: in use by another program, so it was left alone</source>
        <translation>%1&#xa0;: utilisé par un autre programme, donc laissé de côté</translation>
    </message>
    <message>
        <source>%1: did not open in time, so it was given up</source>
        <translation>%1&#xa0;: ne s&apos;est pas ouvert à temps, donc abandonné</translation>
    </message>
    <message>
        <source>%1 of 1 port has answered.</source>
        <translation>Port ayant répondu&#xa0;: %1 sur 1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ports have answered.</source>
        <translation>
            <numerusform>Port ayant répondu&#xa0;: %1 sur %n.</numerusform>
            <numerusform>Ports ayant répondu&#xa0;: %1 sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Waiting for:%2</source>
        <translation>%1 En attente de&#xa0;:%2</translation>
    </message>
    <message>
        <source>No RQN+ drive was found: this computer has no serial port now.

Plug the adapter in, then search again.</source>
        <translation>Aucun variateur RQN+ n&apos;a été trouvé&#xa0;: cet ordinateur n&apos;a actuellement aucun port série.

Branchez l&apos;adaptateur USB-série, puis relancez la recherche.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No RQN+ drive answered on any serial port of this computer:%1

Check the cable, and that the drive is switched on. A port in use is free once the program holding it is closed. Then search again.</source>
        <translation>Aucun variateur RQN+ n&apos;a répondu sur les ports série de cet ordinateur&#xa0;:%1

Vérifiez le câble et assurez-vous que le variateur est sous tension. Un port utilisé se libère dès que le programme qui l&apos;occupe est fermé. Relancez ensuite la recherche.</translation>
    </message>
    <message>
        <source>No RQN+ drive answered on any serial port of this computer:%1

Check the cable, and that the drive is switched on. Then search again.</source>
        <translation>Aucun variateur RQN+ n&apos;a répondu sur les ports série de cet ordinateur&#xa0;:%1

Vérifiez le câble et assurez-vous que le variateur est sous tension. Relancez ensuite la recherche.</translation>
    </message>
    <message>
        <source>%1: still opening from the last attempt, so it was not asked</source>
        <translation>%1&#xa0;: encore en cours d&apos;ouverture depuis la tentative précédente, donc non interrogé</translation>
    </message>
</context>
<context>
    <name>DriveValues</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Language 8</source>
        <translation>Langue 8</translation>
    </message>
    <message>
        <source>Language 9</source>
        <translation>Langue 9</translation>
    </message>
    <message>
        <source>Language 10</source>
        <translation>Langue 10</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Monté</translation>
    </message>
    <message>
        <source>Not Fitted</source>
        <translation>Non monté</translation>
    </message>
</context>
<context>
    <name>LineSettings</name>
    <message>
        <source>%1 baud</source>
        <translation>%1 bauds</translation>
    </message>
    <message>
        <source>%1 data bits</source>
        <translation>%1 bits de données</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>sans parité</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>parité paire</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>parité impaire</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>parité marque</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>parité espace</translation>
    </message>
    <message>
        <source>the stop bits</source>
        <translation>les bits d&apos;arrêt</translation>
    </message>
</context>
<context>
    <name>LogExport</name>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>confirmée</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>aucune écriture</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>non confirmée</translation>
    </message>
    <message>
        <source>read</source>
        <translation>complète</translation>
    </message>
    <message>
        <source>read in part</source>
        <translation>incomplète</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>garbled answer</source>
        <translation>réponse brouillée</translation>
    </message>
    <message>
        <source>another device</source>
        <translation>autre appareil</translation>
    </message>
    <message>
        <source>line failed</source>
        <translation>liaison interrompue</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Puissance nominale</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Langue par défaut</translation>
    </message>
    <message>
        <source>Default Frequency</source>
        <translation>Fréquence par défaut</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Hacheur de freinage</translation>
    </message>
    <message>
        <source>Brake switch before</source>
        <translation>Hacheur de freinage avant correction</translation>
    </message>
    <message>
        <source>Writes and answers</source>
        <translation>Écritures et réponses</translation>
    </message>
    <message>
        <source>What answered</source>
        <translation>Réponse obtenue</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Tool version</source>
        <translation>Version de l&apos;outil</translation>
    </message>
    <message>
        <source>Recorded by</source>
        <translation>Enregistré par</translation>
    </message>
    <message>
        <source>Service log</source>
        <translation>Journal des interventions</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Aucune entrée</translation>
    </message>
    <message>
        <source>Entries holding: %1</source>
        <translation>Entrées contenant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Brake switch before: %1</source>
        <translation>Hacheur de freinage avant correction&#xa0;: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Note&#xa0;: %1</translation>
    </message>
    <message>
        <source>The page size was refused.</source>
        <translation>Le format de page a été refusé.</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2, %n entries</source>
        <translation>
            <numerusform>Du %1 au %2, %n entrée</numerusform>
            <numerusform>Du %1 au %2, %n entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>RQN+ drive</source>
        <translation>variateur RQN+</translation>
    </message>
    <message>
        <source>another device (%1)</source>
        <translation>autre appareil (%1)</translation>
    </message>
    <message>
        <source>line failed: %1</source>
        <translation>liaison interrompue&#xa0;: %1</translation>
    </message>
    <message>
        <source>not read whole</source>
        <translation>incomplète</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêtée</translation>
    </message>
    <message>
        <source>the check before the writes failed</source>
        <translation>échec de la vérification avant les écritures</translation>
    </message>
    <message>
        <source>not started: its record could not be kept</source>
        <translation>non démarrée&#xa0;: sa trace n&apos;a pas pu être conservée</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>non nécessaire</translation>
    </message>
    <message>
        <source>written</source>
        <translation>écrite</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>interrompue</translation>
    </message>
    <message>
        <source>window</source>
        <translation>fenêtre</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>ligne de commande</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what came of it, then what failed</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, not confirmed by the drive: its parameters may be left unlocked</source>
        <translation>%1, sans confirmation du variateur&#xa0;: ses paramètres sont peut-être restés déverrouillés</translation>
    </message>
    <message>
        <source>From %1 to %2, 1 entry</source>
        <translation>Du %1 au %2, 1 entrée</translation>
    </message>
</context>
<context>
    <name>OnShow</name>
    <message>
        <source>The drive did not confirm the brake switch correction made through %1 on %2: its parameters may be left unlocked. Press the button below to run the correction again.</source>
        <translation>Le variateur n&apos;a pas confirmé la correction du hacheur de freinage faite via %1 le %2&#xa0;: ses paramètres sont peut-être restés déverrouillés. Cliquez sur le bouton ci-dessous pour relancer la correction.</translation>
    </message>
</context>
<context>
    <name>PendingOpenings</name>
    <message>
        <source>%1 is still opening from the last attempt: the system has not finished opening it, so it was not opened again.</source>
        <translation>%1 est encore en cours d&apos;ouverture depuis la tentative précédente&#xa0;: le système n&apos;a pas fini de l&apos;ouvrir, il n&apos;a donc pas été rouvert.</translation>
    </message>
    <message>
        <source>Wait until it has opened, or choose another port.</source>
        <translation>Attendez qu&apos;il soit ouvert, ou choisissez un autre port.</translation>
    </message>
</context>
<context>
    <name>PortChoice</name>
    <message>
        <source>The port chosen for this button is not plugged in now (%1).</source>
        <translation>Le port choisi pour ce bouton n&apos;est pas branché actuellement (%1).</translation>
    </message>
    <message>
        <source>This computer has no %1, so this button stands for its first other port: %2</source>
        <translation>Cet ordinateur n&apos;a pas de port %1, ce bouton correspond donc au premier de ses autres ports&#xa0;: %2</translation>
    </message>
    <message>
        <source>The port chosen for this button (%1) is not plugged in, so it stands for %2.</source>
        <translation>Le port choisi pour ce bouton (%1) n&apos;est pas branché&#xa0;: le bouton correspond donc à %2.</translation>
    </message>
    <message>
        <source>The other button stands for %1, and this computer has no other serial port for this one.</source>
        <translation>L&apos;autre bouton correspond à %1, et cet ordinateur n&apos;a pas d&apos;autre port série pour celui-ci.</translation>
    </message>
</context>
<context>
    <name>PortDirectory</name>
    <message>
        <source>%1: no such serial port on this computer</source>
        <translation>%1&#xa0;: ce port série n&apos;existe pas sur cet ordinateur</translation>
    </message>
    <message>
        <source>This computer has no other serial port now. %1</source>
        <translation>Cet ordinateur n&apos;a actuellement aucun autre port série. %1</translation>
    </message>
    <message>
        <source>The serial ports this computer has now:%1

%2</source>
        <translation>Ports série actuellement présents sur cet ordinateur&#xa0;:%1

%2</translation>
    </message>
    <message>
        <source>Press Search for the drive to try each of them, or right-click a port button (or give it the focus and press the Menu key) to choose the port the drive is on.</source>
        <translation>Cliquez sur Rechercher le variateur pour les essayer tous, ou faites un clic droit sur un bouton de port (ou donnez-lui le focus et appuyez sur la touche Menu) pour choisir le port auquel le variateur est raccordé.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such serial port on this computer.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: ce port série n&apos;existe pas sur cet ordinateur.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>n° de série %1</translation>
    </message>
</context>
<context>
    <name>QtMSComm</name>
    <message>
        <source>Check the cable and the adapter, then try again.</source>
        <translation>Vérifiez le câble et l&apos;adaptateur USB-série, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: another program is using it. Close that program and try again.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: un autre programme l&apos;utilise. Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Message du système&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is open; the port number cannot change now.</source>
        <translation>%1 est ouvert&#xa0;; le numéro de port ne peut pas changer maintenant.</translation>
    </message>
    <message>
        <source>There is no serial port number %1.</source>
        <translation>Il n&apos;existe pas de port série numéro %1.</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>%1 est déjà ouvert.</translation>
    </message>
    <message>
        <source>%1 did not close cleanly.</source>
        <translation>%1 ne s&apos;est pas fermé correctement.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its adapter has gone since it last opened (it was pulled out, or stopped working). Plug it back in, then try again.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: son adaptateur USB-série a disparu depuis sa dernière ouverture (il a été débranché ou ne fonctionne plus). Rebranchez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: autorisation refusée. %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it does not take the line settings the drive talks with.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: il n&apos;accepte pas les paramètres de communication du variateur.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: no working serial port answers to that name. %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: aucun port série en état de marche ne porte ce nom. %2</translation>
    </message>
    <message>
        <source>its settings cannot be read back</source>
        <translation>ses paramètres de communication ne peuvent pas être relus</translation>
    </message>
    <message>
        <source>%1 cannot be opened: the device does not take the line settings the drive talks with (%2).</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le périphérique n&apos;accepte pas les paramètres de communication du variateur (%2).</translation>
    </message>
    <message>
        <source>Line settings asked for: %1.</source>
        <translation>Paramètres de communication demandés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter or the line went away.</source>
        <translation>%1 a cessé de fonctionner pendant un envoi au variateur&#xa0;: l&apos;adaptateur USB-série ou la liaison a disparu.</translation>
    </message>
    <message>
        <source>%1 stopped working: the adapter or the line went away.</source>
        <translation>%1 a cessé de fonctionner&#xa0;: l&apos;adaptateur USB-série ou la liaison a disparu.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter did not pass it on.</source>
        <translation>%1 a cessé de fonctionner pendant un envoi au variateur&#xa0;: l&apos;adaptateur USB-série n&apos;a pas transmis les données.</translation>
    </message>
    <message>
        <source>Your user must be in the group that may open serial devices (dialout on Debian: sudo adduser $USER dialout, then log out and in again).</source>
        <translation>Votre compte utilisateur doit faire partie du groupe autorisé à ouvrir les périphériques série (dialout sous Debian&#xa0;: sudo adduser $USER dialout, puis fermez la session et rouvrez-la).</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter did not take what was sent.</source>
        <translation>%1 a cessé de fonctionner pendant un envoi au variateur&#xa0;: l&apos;adaptateur USB-série n&apos;a pas accepté les données envoyées.</translation>
    </message>
    <message>
        <source>%1 (system error %2)</source>
        <translation>%1 (erreur système %2)</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>the identity &quot;%1&quot;</source>
        <translation>l&apos;identifiant «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>only control characters</source>
        <translation>des caractères de contrôle uniquement</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>characters a device sent, quoted</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ReadoutReport</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
    <message>
        <source>RQN+ Frame %1</source>
        <translation>RQN+ Taille %1</translation>
    </message>
    <message>
        <source>Unknown board %1</source>
        <translation>Carte inconnue %1</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non lu</translation>
    </message>
    <message>
        <source>Read %1 on %2</source>
        <translation>Lu le %1 sur %2</translation>
    </message>
    <message>
        <source>Frame: %1</source>
        <translation>Taille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Power rating: %1</source>
        <translation>Puissance nominale&#xa0;: %1</translation>
    </message>
    <message>
        <source>Default Language: %1</source>
        <translation>Langue par défaut&#xa0;: %1</translation>
    </message>
    <message>
        <source>Default Frequency: %1</source>
        <translation>Fréquence par défaut&#xa0;: %1</translation>
    </message>
    <message>
        <source>Brake Switch: %1</source>
        <translation>Hacheur de freinage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Correction %1 through %2: %3 → %4, confirmed by the drive</source>
        <translation>Correction du %1 via %2&#xa0;: %3 → %4, confirmée par le variateur</translation>
    </message>
    <message>
        <source>Correction %1: %2 → %3, confirmed by the drive</source>
        <translation>Correction du %1&#xa0;: %2 → %3, confirmée par le variateur</translation>
    </message>
    <message>
        <source>power board</source>
        <translation>la carte de puissance</translation>
    </message>
    <message>
        <source>default language</source>
        <translation>la langue par défaut</translation>
    </message>
    <message>
        <source>default frequency</source>
        <translation>la fréquence par défaut</translation>
    </message>
    <message>
        <source>brake switch</source>
        <translation>le hacheur de freinage</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, it did not answer.</source>
        <translation>Quand le variateur a ensuite été relu, il n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The readout is not complete: it did not answer.</source>
        <translation>La lecture est incomplète&#xa0;: le variateur n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its answer was garbled.</source>
        <translation>Quand le variateur a ensuite été relu, sa réponse était brouillée.</translation>
    </message>
    <message>
        <source>The readout is not complete: its answer was garbled.</source>
        <translation>La lecture est incomplète&#xa0;: la réponse du variateur était brouillée.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, a device that is not an RQN+ drive answered, with %1.</source>
        <translation>Quand le variateur a ensuite été relu, un appareil qui n&apos;est pas un variateur RQN+ a répondu par %1.</translation>
    </message>
    <message>
        <source>The readout is not complete: a device that is not an RQN+ drive answered, with %1.</source>
        <translation>La lecture est incomplète&#xa0;: un appareil qui n&apos;est pas un variateur RQN+ a répondu par %1.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its %1 could not be read.</source>
        <translation>Quand le variateur a ensuite été relu, il a été impossible de lire %1.</translation>
    </message>
    <message>
        <source>The readout is not complete: its %1 could not be read.</source>
        <translation>La lecture est incomplète&#xa0;: impossible de lire %1.</translation>
    </message>
    <message>
        <source>Parameters that gave no value: %1.</source>
        <translation>Paramètres qui n&apos;ont renvoyé aucune valeur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nothing was read from the drive.</source>
        <translation>Rien n&apos;a pu être lu dans le variateur.</translation>
    </message>
    <message>
        <source>Check the cable and the adapter, then press Refresh.</source>
        <translation>Vérifiez le câble et l&apos;adaptateur USB-série, puis cliquez sur Actualiser.</translation>
    </message>
    <message>
        <source>No drive answered on %1.

Check the cable, and that the drive is switched on, then press Refresh. If the cable may be on another port, press Search for the drive to try every port, or right-click a port button to choose one.</source>
        <translation>Aucun variateur n&apos;a répondu sur %1.

Vérifiez le câble et assurez-vous que le variateur est sous tension, puis cliquez sur Actualiser. Si le câble est peut-être branché sur un autre port, cliquez sur Rechercher le variateur pour essayer tous les ports, ou faites un clic droit sur un bouton de port pour en choisir un.</translation>
    </message>
    <message>
        <source>Characters came back on %1, but no readable answer: the drive&apos;s line settings, the wiring or noise garbled them.

Check the cable, and that the drive talks at 19200 baud, 7 data bits, even parity and 1 stop bit. Then press Refresh.</source>
        <translation>Des caractères ont été reçus sur %1, mais aucune réponse lisible&#xa0;: les paramètres de communication du variateur, le câblage ou des parasites les ont brouillés.

Vérifiez le câble et assurez-vous que le variateur communique à 19200 bauds, 7 bits de données, parité paire et 1 bit d&apos;arrêt. Cliquez ensuite sur Actualiser.</translation>
    </message>
    <message>
        <source>Line settings used: %1.</source>
        <translation>Paramètres de communication utilisés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The device on %1 answered, but it is not an RQN+ drive: it answered with %2.

If the drive is on another port, press Search for the drive to try every port, or right-click a port button to choose one.</source>
        <translation>L&apos;appareil sur %1 a répondu, mais ce n&apos;est pas un variateur RQN+&#xa0;: il a répondu par %2.

Si le variateur est raccordé à un autre port, cliquez sur Rechercher le variateur pour essayer tous les ports, ou faites un clic droit sur un bouton de port pour en choisir un.</translation>
    </message>
    <message>
        <source>The drive on %1 gave no usable answer when asked for its %2, so what the window shows for those is not the drive&apos;s.

Check the cable, then press Refresh.</source>
        <translation>Le variateur sur %1 n&apos;a donné aucune réponse exploitable quand l&apos;outil lui a demandé %2&#xa0;: ce que la fenêtre affiche pour ces valeurs ne vient donc pas du variateur.

Vérifiez le câble, puis cliquez sur Actualiser.</translation>
    </message>
    <message>
        <source>Correction %1 through %2: %3 → %4, not confirmed: its parameters may be left unlocked</source>
        <translation>Correction du %1 via %2&#xa0;: %3 → %4, non confirmée&#xa0;: ses paramètres sont peut-être restés déverrouillés</translation>
    </message>
    <message>
        <source>Correction %1: %2 → %3, not confirmed: its parameters may be left unlocked</source>
        <translation>Correction du %1&#xa0;: %2 → %3, non confirmée&#xa0;: ses paramètres sont peut-être restés déverrouillés</translation>
    </message>
</context>
<context>
    <name>Remembered</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Another copy of the tool kept its settings in %1 locked for too long.</source>
        <translation>Une autre instance de l&apos;outil a gardé trop longtemps sa configuration verrouillée dans %1.</translation>
    </message>
    <message>
        <source>The tool cannot write in the folder %1 (it may be read-only, or the disk full).</source>
        <translation>L&apos;outil ne peut pas écrire dans le dossier %1 (il est peut-être en lecture seule, ou le disque est plein).</translation>
    </message>
    <message>
        <source>The tool cannot write its settings to %1 (the folder may be read-only, or the disk full).</source>
        <translation>L&apos;outil ne peut pas enregistrer sa configuration dans %1 (le dossier est peut-être en lecture seule, ou le disque est plein).</translation>
    </message>
</context>
<context>
    <name>SerialPortScan</name>
    <message>
        <source>USB device %1:%2</source>
        <translation>périphérique USB %1:%2</translation>
    </message>
</context>
<context>
    <name>ServiceLog</name>
    <message>
        <source>the disk that holds %1 is full.</source>
        <translation>le disque qui contient %1 est plein.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>%1 ne peut pas être écrit (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>%1 ne peut pas être ouvert (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged, and cannot be set aside to start a new one.</source>
        <translation>%1 est endommagé et ne peut pas être mis de côté pour en commencer un nouveau.</translation>
    </message>
    <message>
        <source>%1 was damaged. It was kept aside, unchanged, as %2, and a new service log was started.</source>
        <translation>%1 était endommagé. Il a été mis de côté, tel quel, sous le nom %2, et un nouveau journal des interventions a été commencé.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The service log cannot be kept: %1 Readouts and corrections go on, but are not recorded.</source>
        <translation>Le journal des interventions ne peut pas être tenu&#xa0;: %1 Les lectures et les corrections restent possibles, mais ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The service log cannot be kept: %1</source>
        <translation>Le journal des interventions ne peut pas être tenu&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>%1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>The service log cannot be read: %1</source>
        <translation>Le journal des interventions ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>il n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>Nothing was exported: the service log was damaged and has been started anew. Its entries are in the file kept aside.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: le journal des interventions était endommagé et un nouveau journal a été commencé. Ses entrées sont dans le fichier mis de côté.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The tool could not remember your choice for its next start: %1</source>
        <translation>L&apos;outil n&apos;a pas pu mémoriser votre choix pour son prochain démarrage&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SystemPorts</name>
    <message>
        <source>Plug the adapter in, then press Refresh.</source>
        <translation>Branchez l&apos;adaptateur USB-série, puis cliquez sur Actualiser.</translation>
    </message>
    <message>
        <source>Plug the adapter in, then press Search for the drive, or right-click a port button to choose the COM number Windows gave it.</source>
        <translation>Branchez l&apos;adaptateur USB-série, puis cliquez sur Rechercher le variateur, ou faites un clic droit sur un bouton de port pour choisir le numéro COM que Windows lui a attribué.</translation>
    </message>
</context>
<context>
    <name>rqn::AboutDialog</name>
    <message>
        <source>About RQN+ Product Info</source>
        <translation>À propos de RQN+ Product Info</translation>
    </message>
    <message>
        <source>Reads an RQN+ drive&apos;s product information over its serial link, and puts a frame-B drive&apos;s brake switch back to Fitted.</source>
        <translation>Lit les informations produit d&apos;un variateur RQN+ par sa liaison série et remet à Monté le hacheur de freinage d&apos;un variateur de taille B.</translation>
    </message>
    <message>
        <source>Support: ask the supplier you received the tool from; they pass on what they cannot answer to RQN+ service.</source>
        <translation>Assistance&#xa0;: adressez-vous au fournisseur qui vous a remis l&apos;outil&#xa0;; il transmet au service technique RQN+ les questions auxquelles il ne peut pas répondre.</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Assistance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your settings (the port each button stands for, the language, and any correction a drive did not confirm) are kept in %1.</source>
        <translation>Votre configuration (le port associé à chaque bouton, la langue et toute correction qu&apos;un variateur n&apos;a pas confirmée) est conservée dans %1.</translation>
    </message>
    <message>
        <source>The service log is kept on this computer only, in %1. Nothing leaves the computer. Deleting that file, while the tool is closed, deletes the log.</source>
        <translation>Le journal des interventions est conservé uniquement sur cet ordinateur, dans %1. Rien ne quitte l&apos;ordinateur. Supprimer ce fichier, l&apos;outil étant fermé, supprime le journal.</translation>
    </message>
    <message>
        <source>Terms of use:</source>
        <translation>Conditions d&apos;utilisation&#xa0;:</translation>
    </message>
</context>
<context>
    <name>rqn::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>rqn::LogModel</name>
    <message>
        <source>When</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Hacheur de freinage</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>rqn::LogWindow</name>
    <message>
        <source>Service log</source>
        <translation>Journal des interventions</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Holding:</source>
        <translation>Contenant&#xa0;:</translation>
    </message>
    <message>
        <source>a note, a port, a value</source>
        <translation>une note, un port, une valeur</translation>
    </message>
    <message>
        <source>Note of this entry:</source>
        <translation>Note de cette entrée&#xa0;:</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Enregistrer la note</translation>
    </message>
    <message>
        <source>Note for the next entries:</source>
        <translation>Note des prochaines entrées&#xa0;:</translation>
    </message>
    <message>
        <source>the site, the job</source>
        <translation>le site, l&apos;intervention</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Kept on this computer only, in %1. Deleting that file deletes the log.</source>
        <translation>Conservé uniquement sur cet ordinateur, dans %1. Supprimer ce fichier supprime le journal.</translation>
    </message>
    <message>
        <source>Service log entries</source>
        <translation>Entrées du journal des interventions</translation>
    </message>
    <message>
        <source>The entry&apos;s details</source>
        <translation>Détails de l&apos;entrée</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose an entry to see it whole.</source>
        <translation>Choisissez une entrée pour l&apos;afficher en entier.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>What answered</source>
        <translation>Réponse obtenue</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Puissance nominale</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Langue par défaut</translation>
    </message>
    <message>
        <source>Default Frequency</source>
        <translation>Fréquence par défaut</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Hacheur de freinage</translation>
    </message>
    <message>
        <source>Brake switch before</source>
        <translation>Hacheur de freinage avant correction</translation>
    </message>
    <message>
        <source>Write %1</source>
        <translation>Écriture %1</translation>
    </message>
    <message>
        <source>What came of it</source>
        <translation>Déroulement</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>Export the entries on show as a PDF report</source>
        <translation>Exporter les entrées affichées en rapport PDF</translation>
    </message>
    <message>
        <source>Export the entries on show as CSV</source>
        <translation>Exporter les entrées affichées en CSV</translation>
    </message>
    <message>
        <source>PDF report (*.pdf)</source>
        <translation>Rapport PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV pour tableur (*.csv)</translation>
    </message>
    <message>
        <source>The entries on show were written to %1.</source>
        <translation>Les entrées affichées ont été exportées dans %1.</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entrée</translation>
    </message>
</context>
<context>
    <name>rqn::Messages</name>
    <message>
        <source>An RQN+ drive answered on each of these ports. Choose the one to read:</source>
        <translation>Un variateur RQN+ a répondu sur chacun de ces ports. Choisissez celui à lire&#xa0;:</translation>
    </message>
    <message>
        <source>Read this drive</source>
        <translation>Lire ce variateur</translation>
    </message>
    <message>
        <source>Search for the drive</source>
        <translation>Rechercher le variateur</translation>
    </message>
    <message>
        <source>Choose a port…</source>
        <translation>Choisir un port…</translation>
    </message>
</context>
<context>
    <name>rqn::PortButtons</name>
    <message>
        <source>Port for the %1 button</source>
        <translation>Port du bouton %1</translation>
    </message>
    <message>
        <source>Its menu (the Menu key) chooses another port, or searches for the drive.</source>
        <translation>Son menu (touche Menu) permet de choisir un autre port ou de rechercher le variateur.</translation>
    </message>
    <message>
        <source>No serial port on this computer</source>
        <translation>Aucun port série sur cet ordinateur</translation>
    </message>
    <message>
        <source>Search for the drive…</source>
        <translation>Rechercher le variateur…</translation>
    </message>
</context>
<context>
    <name>rqn::WaitDialog</name>
    <message>
        <source>Counting the serial ports…</source>
        <translation>Détection des ports série…</translation>
    </message>
    <message>
        <source>%1 is still opening from the last attempt: waiting for it to open…
To use another port instead, press Cancel and choose one from a port button&apos;s menu.</source>
        <translation>%1 est encore en cours d&apos;ouverture depuis la tentative précédente&#xa0;: en attente de son ouverture…
Pour utiliser un autre port, cliquez sur Annuler et choisissez-en un dans le menu d&apos;un bouton de port.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Ouverture de %1…</translation>
    </message>
    <message>
        <source>Waiting for the drive on %1…</source>
        <translation>En attente du variateur sur %1…</translation>
    </message>
    <message>
        <source>Search for the drive</source>
        <translation>Rechercher le variateur</translation>
    </message>
    <message>
        <source>Writing to the drive on %1. The four writes run to their end, so that its parameters are locked again…</source>
        <translation>Écriture dans le variateur sur %1. Les quatre écritures vont jusqu&apos;au bout, pour que ses paramètres soient verrouillés à nouveau…</translation>
    </message>
</context>
<context>
    <name>rqn::frmMain</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Default Language:</source>
        <translation>Langue par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Default Frequency:</source>
        <translation>Fréquence par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Brake Switch:</source>
        <translation>Hacheur de freinage&#xa0;:</translation>
    </message>
    <message>
        <source>Brake Switch Always Fitted on Frame B. Press to Fix</source>
        <translation>Taille B&#xa0;: hacheur de freinage toujours monté. Corriger</translation>
    </message>
    <message>
        <source>Copy readout</source>
        <translation>Copier la lecture</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Puissance nominale</translation>
    </message>
    <message>
        <source>Service log…</source>
        <translation>Journal des interventions…</translation>
    </message>
    <message>
        <source>About RQN+ Product Info…</source>
        <translation>À propos de RQN+ Product Info…</translation>
    </message>
    <message>
        <source>Writes the brake switch parameter DB back to Fitted on the drive, between the commands that unlock its parameters and lock them again, then reads the drive again.</source>
        <translation>Remet à Monté le paramètre DB du hacheur de freinage dans le variateur, entre les commandes qui déverrouillent ses paramètres puis les verrouillent à nouveau, et relit ensuite le variateur.</translation>
    </message>
</context>
</TS>
