<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Reads an RQN+ drive&apos;s product information over its serial link, and puts a frame-B drive&apos;s brake switch back to Fitted.</source>
        <translation>Lee la información de producto de un variador RQN+ por su enlace serie y vuelve a poner en Montado el chopper de frenado de un variador de tamaño B.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>%1, %2 or %3: show this help</source>
        <translation>%1, %2 o %3: muestra esta ayuda</translation>
    </message>
    <message>
        <source>%1: show this help and what Qt takes</source>
        <translation>%1: muestra esta ayuda y las opciones que admite Qt</translation>
    </message>
    <message>
        <source>%1 or %2: show the version</source>
        <translation>%1 o %2: muestra la versión</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as %1 and %2, are taken as well.</source>
        <translation>También se admiten las opciones propias de Qt, como %1 y %2.</translation>
    </message>
    <message>
        <source>%1 lists the options.</source>
        <translation>%1 muestra las opciones.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida: «%1».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: «%1».</translation>
    </message>
    <message>
        <source>Commands, without a window:</source>
        <translation>Comandos, sin ventana:</translation>
    </message>
    <message>
        <source>%1: read the drive on PORT (COM3, or a device such as /dev/ttyUSB0); without PORT, on the port the COM1 button stands for</source>
        <translation>%1: lee el variador conectado a PORT (COM3, o un dispositivo como /dev/ttyUSB0); sin PORT, el conectado al puerto que corresponde al botón COM1</translation>
    </message>
    <message>
        <source>%1: ask every serial port at once, and list those where an RQN+ drive answered</source>
        <translation>%1: consulta todos los puertos serie a la vez y muestra aquellos en los que respondió un variador RQN+</translation>
    </message>
    <message>
        <source>%1: put a frame-B drive&apos;s brake switch back to Fitted, as the window&apos;s button does; without %2 nothing is written</source>
        <translation>%1: vuelve a poner en Montado el chopper de frenado de un variador de tamaño B, como hace el botón de la ventana; sin %2 no se escribe nada</translation>
    </message>
    <message>
        <source>%1: write the service log to FILE, as CSV, or as a PDF report where FILE ends in .pdf</source>
        <translation>%1: exporta el historial de servicio a FILE, en CSV, o como informe PDF si FILE termina en .pdf</translation>
    </message>
    <message>
        <source>%1: print one JSON object on standard output instead of lines for a person</source>
        <translation>%1: escribe un único objeto JSON en la salida estándar en lugar de líneas pensadas para una persona</translation>
    </message>
    <message>
        <source>%1: give the service log&apos;s entry this note (the site, the drive&apos;s serial number, the job)</source>
        <translation>%1: pone esta nota en la entrada del historial de servicio (la instalación, el número de serie del variador, el trabajo)</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Código de salida:</translation>
    </message>
    <message>
        <source>0: done (read; corrected and confirmed; a search that found a drive)</source>
        <translation>0: terminado (lectura realizada; corrección realizada y confirmada; búsqueda que encontró un variador)</translation>
    </message>
    <message>
        <source>1: a mistake on the command line (--fix without --yes included)</source>
        <translation>1: error en la línea de comandos (incluido --fix sin --yes)</translation>
    </message>
    <message>
        <source>2: no RQN+ drive answered (silence, another device, nothing found)</source>
        <translation>2: no respondió ningún variador RQN+ (sin respuesta, otro dispositivo, ningún variador encontrado)</translation>
    </message>
    <message>
        <source>3: the port could not be opened (missing, in use, no permission, not opened in time), or its line failed</source>
        <translation>3: no se pudo abrir el puerto (no existe, está en uso, falta permiso, no se abrió a tiempo) o falló su línea</translation>
    </message>
    <message>
        <source>4: a correction the drive did not confirm (its parameters may be left unlocked)</source>
        <translation>4: corrección no confirmada por el variador (puede que sus parámetros hayan quedado desbloqueados)</translation>
    </message>
    <message>
        <source>5: nothing to correct (the drive is not a frame-B drive reading Not Fitted)</source>
        <translation>5: nada que corregir (el variador no es de tamaño B con el chopper de frenado en No montado)</translation>
    </message>
    <message>
        <source>6: the correction did not start, as its record could not be kept (nothing was written)</source>
        <translation>6: la corrección no se inició porque no se pudo guardar su registro (no se escribió nada)</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 y %2 no se pueden usar juntos.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <translation>%1 solo se usa con %2.</translation>
    </message>
    <message>
        <source>%1 writes to the drive, so it is run only with %2: nothing was written.</source>
        <translation>%1 escribe en el variador, por lo que solo se ejecuta con %2: no se escribió nada.</translation>
    </message>
    <message>
        <source>Nothing was written: the drive on %1 needs no brake switch correction, which is only for a frame-B drive whose brake switch reads Not Fitted.</source>
        <translation>No se escribió nada: el variador conectado a %1 no necesita la corrección del chopper de frenado, que solo es para un variador de tamaño B cuyo chopper de frenado indica No montado.</translation>
    </message>
    <message>
        <source>The service log was written to %1.</source>
        <translation>El historial de servicio se guardó en %1.</translation>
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
        <translation>130: detenido con Ctrl+C o una señal antes de escribir nada (una corrección cuyas escrituras ya habían empezado las ejecuta hasta el final y termina con su propio código)</translation>
    </message>
    <message>
        <source>The correction&apos;s writes have begun: they run to their end first, so that the drive&apos;s parameters are not left unlocked. What the drive made of them follows.</source>
        <translation>Las escrituras de la corrección ya han empezado: primero se ejecutan hasta el final, para que los parámetros del variador no queden desbloqueados. A continuación, las respuestas del variador.</translation>
    </message>
    <message>
        <source>Stopped before it was done: nothing was written to the drive.</source>
        <translation>Detenido antes de terminar: no se escribió nada en el variador.</translation>
    </message>
</context>
<context>
    <name>CorrectionReport</name>
    <message>
        <source>confirmed (ACK)</source>
        <translation>confirmado (ACK)</translation>
    </message>
    <message>
        <source>refused (NAK)</source>
        <translation>rechazado (NAK)</translation>
    </message>
    <message>
        <source>refused (EOT)</source>
        <translation>rechazado (EOT)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>an answer that could not be read</source>
        <translation>una respuesta que no se pudo leer</translation>
    </message>
    <message>
        <source>a data reply, no confirmation</source>
        <translation>una respuesta con datos, sin confirmación</translation>
    </message>
    <message>
        <source>the line failed before an answer came</source>
        <translation>la línea falló antes de que llegara una respuesta</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>no enviado</translation>
    </message>
    <message>
        <source>The drive confirmed %1.</source>
        <translation>El variador confirmó %1.</translation>
    </message>
    <message>
        <source>It confirmed %1.</source>
        <translation>Confirmó %1.</translation>
    </message>
    <message>
        <source>The drive refused %1.</source>
        <translation>El variador rechazó %1.</translation>
    </message>
    <message>
        <source>It refused %1.</source>
        <translation>Rechazó %1.</translation>
    </message>
    <message>
        <source>The drive did not answer %1.</source>
        <translation>El variador no respondió a %1.</translation>
    </message>
    <message>
        <source>It did not answer %1.</source>
        <translation>No respondió a %1.</translation>
    </message>
    <message>
        <source>The drive&apos;s answers to %1 could not be read.</source>
        <translation>No se pudieron leer las respuestas del variador tras enviar %1.</translation>
    </message>
    <message>
        <source>The drive&apos;s answer to %1 could not be read.</source>
        <translation>No se pudo leer la respuesta del variador tras enviar %1.</translation>
    </message>
    <message>
        <source>The drive answered %1 with something other than a confirmation.</source>
        <translation>Tras enviar %1, el variador respondió con algo distinto de una confirmación.</translation>
    </message>
    <message>
        <source>It answered %1 with something other than a confirmation.</source>
        <translation>Tras enviar %1, respondió con algo distinto de una confirmación.</translation>
    </message>
    <message>
        <source>The line failed before the drive answered %1.</source>
        <translation>La línea falló tras enviar %1, antes de que el variador respondiera.</translation>
    </message>
    <message>
        <source>These steps were not sent: %1.</source>
        <translation>Estos pasos no se enviaron: %1.</translation>
    </message>
    <message>
        <source>This step was not sent: %1.</source>
        <translation>Este paso no se envió: %1.</translation>
    </message>
    <message>
        <source>The correction&apos;s writes and the drive&apos;s answers:</source>
        <translation>Escrituras de la corrección y respuestas del variador:</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>Reading the drive again afterwards failed: %1</source>
        <translation>Falló la nueva lectura del variador tras la corrección: %1</translation>
    </message>
    <message>
        <source>But when the drive was read again afterwards, its brake switch still read %1.</source>
        <translation>Pero al volver a leer el variador tras la corrección, su chopper de frenado seguía indicando %1.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its brake switch read %1.</source>
        <translation>Al volver a leer el variador tras la corrección, su chopper de frenado indicaba %1.</translation>
    </message>
    <message>
        <source>%1

The brake switch correction did not start: nothing was written to the drive. Check the cable and the adapter, then press Refresh.</source>
        <translation>%1

La corrección del chopper de frenado no se inició: no se escribió nada en el variador. Compruebe el cable y el adaptador, y después pulse Actualizar.</translation>
    </message>
    <message>
        <source>The drive on %1 gave no usable answer when the tool checked it before the brake switch correction, so nothing was written to it.

Check the cable, that the drive is switched on, and that this is its port. Then press Refresh.</source>
        <translation>El variador conectado a %1 no dio una respuesta útil cuando el programa lo comprobó antes de la corrección del chopper de frenado, así que no se escribió nada en él.

Compruebe el cable, que el variador esté encendido y que este sea su puerto. Después pulse Actualizar.</translation>
    </message>
    <message>
        <source>The brake switch correction did not start: nothing went out to the drive, and it was not changed. Check the cable, then press Refresh.</source>
        <translation>La corrección del chopper de frenado no se inició: no se envió nada al variador y este no se modificó. Compruebe el cable y después pulse Actualizar.</translation>
    </message>
    <message>
        <source>The brake switch correction stopped after %1 of its %2 steps.</source>
        <translation>La corrección del chopper de frenado se detuvo después de %1 de sus %2 pasos.</translation>
    </message>
    <message>
        <source>The brake switch correction stopped before the drive answered the last of its %1 steps.</source>
        <translation>La corrección del chopper de frenado se detuvo antes de que el variador respondiera al último de sus %1 pasos.</translation>
    </message>
    <message>
        <source>The drive on %1 confirmed every step of the brake switch correction.</source>
        <translation>El variador conectado a %1 confirmó todos los pasos de la corrección del chopper de frenado.</translation>
    </message>
    <message>
        <source>Check the cable, then press Refresh to see its brake switch.</source>
        <translation>Compruebe el cable y después pulse Actualizar para ver el chopper de frenado del variador.</translation>
    </message>
    <message>
        <source>The brake switch correction did not start: nothing was written to the drive on %1. The tool could not keep its record of the correction, which it needs to warn you later should the drive not confirm it: %2

Make sure the tool can write there, then run the correction again.</source>
        <translation>La corrección del chopper de frenado no se inició: no se escribió nada en el variador conectado a %1. El programa no pudo guardar su registro de la corrección, que necesita para avisarle más adelante si el variador no la confirma: %2

Asegúrese de que el programa pueda escribir allí y después vuelva a ejecutar la corrección.</translation>
    </message>
    <message>
        <source>Check the cable and the drive&apos;s power, press Refresh, and run the correction again. If the drive still does not confirm it, contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Compruebe el cable y la alimentación del variador, pulse Actualizar y vuelva a ejecutar la corrección. Si el variador sigue sin confirmarla, póngase en contacto con el servicio técnico de RQN+ (pulse F1 en la ventana para saber cómo) y facilíteles este mensaje con sus detalles.</translation>
    </message>
    <message>
        <source>Press Refresh, and run the correction again. If the drive refuses it again, it does not take this correction: contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Pulse Actualizar y vuelva a ejecutar la corrección. Si el variador vuelve a rechazarla, es que no admite esta corrección: póngase en contacto con el servicio técnico de RQN+ (pulse F1 en la ventana para saber cómo) y facilíteles este mensaje con sus detalles.</translation>
    </message>
    <message>
        <source>The parameters of the drive on %1 may be left unlocked, that is, open to changes, until a correction that the drive confirms locks them again.</source>
        <translation>Puede que los parámetros del variador conectado a %1 hayan quedado desbloqueados, es decir, abiertos a cambios, y sigan así hasta que una corrección que el variador confirme vuelva a bloquearlos.</translation>
    </message>
    <message>
        <source>The brake switch setting may not have been made on the drive on %1: the drive locked its parameters again, but did not confirm the new setting.</source>
        <translation>Puede que el nuevo valor del chopper de frenado no se haya aplicado en el variador conectado a %1: el variador volvió a bloquear sus parámetros, pero no confirmó el nuevo valor.</translation>
    </message>
    <message>
        <source>The drive on %1 locked its parameters again, but did not confirm that it saved the new setting.</source>
        <translation>El variador conectado a %1 volvió a bloquear sus parámetros, pero no confirmó que hubiera guardado el nuevo valor.</translation>
    </message>
    <message>
        <source>The drive on %1 locked its parameters again, but did not confirm every step of the brake switch correction.</source>
        <translation>El variador conectado a %1 volvió a bloquear sus parámetros, pero no confirmó todos los pasos de la corrección del chopper de frenado.</translation>
    </message>
    <message>
        <source>unlocking its parameters</source>
        <translation>la orden de desbloquear sus parámetros</translation>
    </message>
    <message>
        <source>setting its brake switch to Fitted</source>
        <translation>la orden de poner su chopper de frenado en Montado</translation>
    </message>
    <message>
        <source>locking its parameters again</source>
        <translation>la orden de volver a bloquear sus parámetros</translation>
    </message>
    <message>
        <source>saving the new setting</source>
        <translation>la orden de guardar el nuevo valor</translation>
    </message>
    <message>
        <source>Run the correction again. If the brake switch still reads Not Fitted afterwards, the drive does not keep the setting: contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Vuelva a ejecutar la corrección. Si después el chopper de frenado sigue indicando No montado, es que el variador no conserva el valor: póngase en contacto con el servicio técnico de RQN+ (pulse F1 en la ventana para saber cómo) y facilíteles este mensaje con sus detalles.</translation>
    </message>
</context>
<context>
    <name>DriveCommands</name>
    <message>
        <source>The port chosen for the %1 button is not plugged in now (%2).</source>
        <translation>El puerto elegido para el botón %1 no está conectado ahora (%2).</translation>
    </message>
    <message>
        <source>Plug it in again, then press Refresh; or press Search for the drive.</source>
        <translation>Vuelva a conectarlo y pulse Actualizar, o pulse Buscar el variador.</translation>
    </message>
    <message>
        <source>%1 was counted afresh as it opened, and led to another adapter than the one chosen: nothing was sent.</source>
        <translation>Al abrir %1 se volvieron a detectar los puertos, y ese puerto correspondía ahora a un adaptador distinto del elegido: no se envió nada.</translation>
    </message>
    <message>
        <source>Press Refresh again.</source>
        <translation>Vuelva a pulsar Actualizar.</translation>
    </message>
    <message>
        <source>%1 is not a serial port of this computer.</source>
        <translation>%1 no es un puerto serie de este ordenador.</translation>
    </message>
    <message>
        <source>This computer has no serial port now.</source>
        <translation>Este ordenador no tiene ahora ningún puerto serie.</translation>
    </message>
    <message>
        <source>The serial ports this computer has now:%1</source>
        <translation>Puertos serie que tiene ahora este ordenador:%1</translation>
    </message>
    <message>
        <source>The %1 button has no port of its own: the other button stands for %2, and this computer has no other serial port.</source>
        <translation>El botón %1 no tiene un puerto propio: el otro botón corresponde a %2 y este ordenador no tiene ningún otro puerto serie.</translation>
    </message>
    <message>
        <source>Use the other button, or plug in another port.</source>
        <translation>Use el otro botón o conecte otro puerto.</translation>
    </message>
</context>
<context>
    <name>DriveSearch</name>
    <message>
        <source>%1: an RQN+ drive answered</source>
        <translation>%1: respondió un variador RQN+</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <translation>%1: sin respuesta</translation>
    </message>
    <message>
        <source>%1: characters, but no readable answer</source>
        <translation>%1: llegaron caracteres, pero ninguna respuesta legible</translation>
    </message>
    <message>
        <source>%1: another device answered, with %2</source>
        <translation>%1: respondió otro dispositivo, con %2</translation>
    </message>
    <message>
        <source>%1: in use by another program, so it was left alone</source>
        <translation>%1: en uso por otro programa, por lo que se dejó sin tocar</translation>
    </message>
    <message>
        <source>%1: did not open in time, so it was given up</source>
        <translation>%1: no se abrió a tiempo, por lo que se descartó</translation>
    </message>
    <message>
        <source>%1 of 1 port has answered.</source>
        <translation>Puertos que han respondido: %1 de 1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ports have answered.</source>
        <translation>
            <numerusform>Puertos que han respondido: %1 de %n.</numerusform>
            <numerusform>Puertos que han respondido: %1 de %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Waiting for:%2</source>
        <translation>%1 En espera de:%2</translation>
    </message>
    <message>
        <source>No RQN+ drive was found: this computer has no serial port now.

Plug the adapter in, then search again.</source>
        <translation>No se encontró ningún variador RQN+: este ordenador no tiene ahora ningún puerto serie.

Conecte el adaptador USB-serie y vuelva a buscar.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No RQN+ drive answered on any serial port of this computer:%1

Check the cable, and that the drive is switched on. A port in use is free once the program holding it is closed. Then search again.</source>
        <translation>Ningún variador RQN+ respondió en los puertos serie de este ordenador:%1

Compruebe el cable y que el variador esté encendido. Un puerto en uso queda libre en cuanto se cierra el programa que lo ocupa. Después vuelva a buscar.</translation>
    </message>
    <message>
        <source>No RQN+ drive answered on any serial port of this computer:%1

Check the cable, and that the drive is switched on. Then search again.</source>
        <translation>Ningún variador RQN+ respondió en los puertos serie de este ordenador:%1

Compruebe el cable y que el variador esté encendido. Después vuelva a buscar.</translation>
    </message>
    <message>
        <source>%1: still opening from the last attempt, so it was not asked</source>
        <translation>%1: seguía abriéndose desde el intento anterior, por lo que no se consultó</translation>
    </message>
</context>
<context>
    <name>DriveValues</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Language 8</source>
        <translation>Idioma 8</translation>
    </message>
    <message>
        <source>Language 9</source>
        <translation>Idioma 9</translation>
    </message>
    <message>
        <source>Language 10</source>
        <translation>Idioma 10</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Montado</translation>
    </message>
    <message>
        <source>Not Fitted</source>
        <translation>No montado</translation>
    </message>
</context>
<context>
    <name>LineSettings</name>
    <message>
        <source>%1 baud</source>
        <translation>%1 baudios</translation>
    </message>
    <message>
        <source>%1 data bits</source>
        <translation>%1 bits de datos</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>sin paridad</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>paridad par</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>paridad impar</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>paridad de marca</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>paridad de espacio</translation>
    </message>
    <message>
        <source>the stop bits</source>
        <translation>los bits de parada</translation>
    </message>
</context>
<context>
    <name>LogExport</name>
    <message>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>confirmada</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nada escrito</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>no confirmada</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leída</translation>
    </message>
    <message>
        <source>read in part</source>
        <translation>leída en parte</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>garbled answer</source>
        <translation>respuesta ilegible</translation>
    </message>
    <message>
        <source>another device</source>
        <translation>otro dispositivo</translation>
    </message>
    <message>
        <source>line failed</source>
        <translation>fallo de la línea</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Potencia nominal</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Idioma por defecto</translation>
    </message>
    <message>
        <source>Default Frequency</source>
        <translation>Frecuencia por defecto</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Chopper de frenado</translation>
    </message>
    <message>
        <source>Brake switch before</source>
        <translation>Chopper de frenado antes de la corrección</translation>
    </message>
    <message>
        <source>Writes and answers</source>
        <translation>Escrituras y respuestas</translation>
    </message>
    <message>
        <source>What answered</source>
        <translation>Qué respondió</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Tool version</source>
        <translation>Versión del programa</translation>
    </message>
    <message>
        <source>Recorded by</source>
        <translation>Registrado por</translation>
    </message>
    <message>
        <source>Service log</source>
        <translation>Historial de servicio</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Sin entradas</translation>
    </message>
    <message>
        <source>Entries holding: %1</source>
        <translation>Entradas que contienen: %1</translation>
    </message>
    <message>
        <source>Brake switch before: %1</source>
        <translation>Chopper de frenado antes de la corrección: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>The page size was refused.</source>
        <translation>No se aceptó el tamaño de página.</translation>
    </message>
    <message>
        <source>RQN+ drive</source>
        <translation>variador RQN+</translation>
    </message>
    <message>
        <source>another device (%1)</source>
        <translation>otro dispositivo (%1)</translation>
    </message>
    <message>
        <source>line failed: %1</source>
        <translation>fallo de la línea: %1</translation>
    </message>
    <message>
        <source>not read whole</source>
        <translation>no leída por completo</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>the check before the writes failed</source>
        <translation>falló la comprobación previa a las escrituras</translation>
    </message>
    <message>
        <source>not started: its record could not be kept</source>
        <translation>no iniciada: no se pudo guardar su registro</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>no necesaria</translation>
    </message>
    <message>
        <source>written</source>
        <translation>escrita</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>interrumpida</translation>
    </message>
    <message>
        <source>window</source>
        <translation>ventana</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>línea de comandos</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2, %n entries</source>
        <translation>
            <numerusform>Del %1 al %2, %n entrada</numerusform>
            <numerusform>Del %1 al %2, %n entradas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what came of it, then what failed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, not confirmed by the drive: its parameters may be left unlocked</source>
        <translation>%1, sin confirmación del variador: puede que sus parámetros hayan quedado desbloqueados</translation>
    </message>
    <message>
        <source>From %1 to %2, 1 entry</source>
        <translation>Del %1 al %2, 1 entrada</translation>
    </message>
</context>
<context>
    <name>OnShow</name>
    <message>
        <source>The drive did not confirm the brake switch correction made through %1 on %2: its parameters may be left unlocked. Press the button below to run the correction again.</source>
        <translation>El variador no confirmó la corrección del chopper de frenado realizada a través de %1 el %2: puede que sus parámetros hayan quedado desbloqueados. Pulse el botón de abajo para volver a ejecutar la corrección.</translation>
    </message>
</context>
<context>
    <name>PendingOpenings</name>
    <message>
        <source>%1 is still opening from the last attempt: the system has not finished opening it, so it was not opened again.</source>
        <translation>%1 sigue abriéndose desde el intento anterior: el sistema no ha terminado de abrirlo, así que no se volvió a abrir.</translation>
    </message>
    <message>
        <source>Wait until it has opened, or choose another port.</source>
        <translation>Espere a que se abra o elija otro puerto.</translation>
    </message>
</context>
<context>
    <name>PortChoice</name>
    <message>
        <source>The port chosen for this button is not plugged in now (%1).</source>
        <translation>El puerto elegido para este botón no está conectado ahora (%1).</translation>
    </message>
    <message>
        <source>This computer has no %1, so this button stands for its first other port: %2</source>
        <translation>Este ordenador no tiene el puerto %1, así que este botón corresponde al primero de sus otros puertos: %2</translation>
    </message>
    <message>
        <source>The port chosen for this button (%1) is not plugged in, so it stands for %2.</source>
        <translation>El puerto elegido para este botón (%1) no está conectado, así que el botón corresponde ahora a %2.</translation>
    </message>
    <message>
        <source>The other button stands for %1, and this computer has no other serial port for this one.</source>
        <translation>El otro botón corresponde a %1 y este ordenador no tiene ningún otro puerto serie para este.</translation>
    </message>
</context>
<context>
    <name>PortDirectory</name>
    <message>
        <source>%1: no such serial port on this computer</source>
        <translation>%1: este ordenador no tiene ese puerto serie</translation>
    </message>
    <message>
        <source>This computer has no other serial port now. %1</source>
        <translation>Este ordenador no tiene ahora ningún otro puerto serie. %1</translation>
    </message>
    <message>
        <source>The serial ports this computer has now:%1

%2</source>
        <translation>Puertos serie que tiene ahora este ordenador:%1

%2</translation>
    </message>
    <message>
        <source>Press Search for the drive to try each of them, or right-click a port button (or give it the focus and press the Menu key) to choose the port the drive is on.</source>
        <translation>Pulse Buscar el variador para probar cada uno de ellos, o haga clic con el botón derecho en un botón de puerto (o dele el foco y pulse la tecla Menú) para elegir el puerto al que está conectado el variador.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such serial port on this computer.</source>
        <translation>No se puede abrir %1: este ordenador no tiene ese puerto serie.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>n.º de serie %1</translation>
    </message>
</context>
<context>
    <name>QtMSComm</name>
    <message>
        <source>Check the cable and the adapter, then try again.</source>
        <translation>Compruebe el cable y el adaptador, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: another program is using it. Close that program and try again.</source>
        <translation>No se puede abrir %1: otro programa lo está usando. Cierre ese programa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Mensaje del sistema: %1</translation>
    </message>
    <message>
        <source>%1 is open; the port number cannot change now.</source>
        <translation>%1 está abierto; el número de puerto no se puede cambiar ahora.</translation>
    </message>
    <message>
        <source>There is no serial port number %1.</source>
        <translation>No existe el puerto serie número %1.</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>%1 ya está abierto.</translation>
    </message>
    <message>
        <source>%1 did not close cleanly.</source>
        <translation>%1 no se cerró correctamente.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its adapter has gone since it last opened (it was pulled out, or stopped working). Plug it back in, then try again.</source>
        <translation>No se puede abrir %1: su adaptador ha desaparecido desde la última vez que se abrió (se desconectó o dejó de funcionar). Conéctelo de nuevo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. %2</source>
        <translation>No se puede abrir %1: permiso denegado. %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it does not take the line settings the drive talks with.</source>
        <translation>No se puede abrir %1: no admite los parámetros de comunicación que usa el variador.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: no working serial port answers to that name. %2</source>
        <translation>No se puede abrir %1: ningún puerto serie en funcionamiento responde a ese nombre. %2</translation>
    </message>
    <message>
        <source>its settings cannot be read back</source>
        <translation>no se pueden volver a leer sus parámetros de comunicación</translation>
    </message>
    <message>
        <source>%1 cannot be opened: the device does not take the line settings the drive talks with (%2).</source>
        <translation>No se puede abrir %1: el dispositivo no admite los parámetros de comunicación que usa el variador (%2).</translation>
    </message>
    <message>
        <source>Line settings asked for: %1.</source>
        <translation>Parámetros de comunicación solicitados: %1.</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter or the line went away.</source>
        <translation>%1 dejó de funcionar mientras el programa enviaba datos al variador: se desconectó el adaptador o se cortó la línea.</translation>
    </message>
    <message>
        <source>%1 stopped working: the adapter or the line went away.</source>
        <translation>%1 dejó de funcionar: se desconectó el adaptador o se cortó la línea.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 no está abierto.</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter did not pass it on.</source>
        <translation>%1 dejó de funcionar mientras el programa enviaba datos al variador: el adaptador no los transmitió.</translation>
    </message>
    <message>
        <source>Your user must be in the group that may open serial devices (dialout on Debian: sudo adduser $USER dialout, then log out and in again).</source>
        <translation>Su usuario debe pertenecer al grupo que puede abrir dispositivos serie (dialout en Debian: sudo adduser $USER dialout; después cierre la sesión y vuelva a iniciarla).</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter did not take what was sent.</source>
        <translation>%1 dejó de funcionar mientras el programa enviaba datos al variador: el adaptador no aceptó los datos enviados.</translation>
    </message>
    <message>
        <source>%1 (system error %2)</source>
        <translation>%1 (error del sistema %2)</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>the identity &quot;%1&quot;</source>
        <translation>el identificador «%1»</translation>
    </message>
    <message>
        <source>only control characters</source>
        <translation>solo caracteres de control</translation>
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
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
    <message>
        <source>RQN+ Frame %1</source>
        <translation>RQN+ Tamaño %1</translation>
    </message>
    <message>
        <source>Unknown board %1</source>
        <translation>Placa desconocida %1</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>sin leer</translation>
    </message>
    <message>
        <source>Read %1 on %2</source>
        <translation>Leído el %1 en %2</translation>
    </message>
    <message>
        <source>Frame: %1</source>
        <translation>Tamaño: %1</translation>
    </message>
    <message>
        <source>Power rating: %1</source>
        <translation>Potencia nominal: %1</translation>
    </message>
    <message>
        <source>Default Language: %1</source>
        <translation>Idioma por defecto: %1</translation>
    </message>
    <message>
        <source>Default Frequency: %1</source>
        <translation>Frecuencia por defecto: %1</translation>
    </message>
    <message>
        <source>Brake Switch: %1</source>
        <translation>Chopper de frenado: %1</translation>
    </message>
    <message>
        <source>Correction %1 through %2: %3 → %4, confirmed by the drive</source>
        <translation>Corrección realizada el %1 a través de %2: %3 → %4, confirmada por el variador</translation>
    </message>
    <message>
        <source>Correction %1: %2 → %3, confirmed by the drive</source>
        <translation>Corrección realizada el %1: %2 → %3, confirmada por el variador</translation>
    </message>
    <message>
        <source>power board</source>
        <translation>la placa de potencia</translation>
    </message>
    <message>
        <source>default language</source>
        <translation>el idioma por defecto</translation>
    </message>
    <message>
        <source>default frequency</source>
        <translation>la frecuencia por defecto</translation>
    </message>
    <message>
        <source>brake switch</source>
        <translation>el chopper de frenado</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, it did not answer.</source>
        <translation>Al volver a leer el variador tras la corrección, el variador no respondió.</translation>
    </message>
    <message>
        <source>The readout is not complete: it did not answer.</source>
        <translation>La lectura no está completa: el variador no respondió.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its answer was garbled.</source>
        <translation>Al volver a leer el variador tras la corrección, su respuesta llegó ilegible.</translation>
    </message>
    <message>
        <source>The readout is not complete: its answer was garbled.</source>
        <translation>La lectura no está completa: la respuesta del variador llegó ilegible.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, a device that is not an RQN+ drive answered, with %1.</source>
        <translation>Al volver a leer el variador tras la corrección, respondió un dispositivo que no es un variador RQN+, con %1.</translation>
    </message>
    <message>
        <source>The readout is not complete: a device that is not an RQN+ drive answered, with %1.</source>
        <translation>La lectura no está completa: respondió un dispositivo que no es un variador RQN+, con %1.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its %1 could not be read.</source>
        <translation>Al volver a leer el variador tras la corrección, no se pudo leer %1.</translation>
    </message>
    <message>
        <source>The readout is not complete: its %1 could not be read.</source>
        <translation>La lectura no está completa: no se pudo leer %1.</translation>
    </message>
    <message>
        <source>Parameters that gave no value: %1.</source>
        <translation>Parámetros que no dieron ningún valor: %1.</translation>
    </message>
    <message>
        <source>Nothing was read from the drive.</source>
        <translation>No se leyó nada del variador.</translation>
    </message>
    <message>
        <source>Check the cable and the adapter, then press Refresh.</source>
        <translation>Compruebe el cable y el adaptador, y después pulse Actualizar.</translation>
    </message>
    <message>
        <source>No drive answered on %1.

Check the cable, and that the drive is switched on, then press Refresh. If the cable may be on another port, press Search for the drive to try every port, or right-click a port button to choose one.</source>
        <translation>Ningún variador respondió en %1.

Compruebe el cable y que el variador esté encendido, y después pulse Actualizar. Si el cable puede estar en otro puerto, pulse Buscar el variador para probar todos los puertos, o haga clic con el botón derecho en un botón de puerto para elegir uno.</translation>
    </message>
    <message>
        <source>Characters came back on %1, but no readable answer: the drive&apos;s line settings, the wiring or noise garbled them.

Check the cable, and that the drive talks at 19200 baud, 7 data bits, even parity and 1 stop bit. Then press Refresh.</source>
        <translation>Llegaron caracteres por %1, pero ninguna respuesta legible: los parámetros de comunicación del variador, el cableado o el ruido eléctrico los distorsionaron.

Compruebe el cable y que el variador use 19200 baudios, 7 bits de datos, paridad par y 1 bit de parada. Después pulse Actualizar.</translation>
    </message>
    <message>
        <source>Line settings used: %1.</source>
        <translation>Parámetros de comunicación usados: %1.</translation>
    </message>
    <message>
        <source>The device on %1 answered, but it is not an RQN+ drive: it answered with %2.

If the drive is on another port, press Search for the drive to try every port, or right-click a port button to choose one.</source>
        <translation>El dispositivo conectado a %1 respondió, pero no es un variador RQN+: respondió con %2.

Si el variador está en otro puerto, pulse Buscar el variador para probar todos los puertos, o haga clic con el botón derecho en un botón de puerto para elegir uno.</translation>
    </message>
    <message>
        <source>The drive on %1 gave no usable answer when asked for its %2, so what the window shows for those is not the drive&apos;s.

Check the cable, then press Refresh.</source>
        <translation>El variador conectado a %1 no dio una respuesta útil al pedirle %2, así que lo que muestra la ventana para esos valores no procede del variador.

Compruebe el cable y después pulse Actualizar.</translation>
    </message>
    <message>
        <source>Correction %1 through %2: %3 → %4, not confirmed: its parameters may be left unlocked</source>
        <translation>Corrección realizada el %1 a través de %2: %3 → %4, no confirmada: puede que sus parámetros hayan quedado desbloqueados</translation>
    </message>
    <message>
        <source>Correction %1: %2 → %3, not confirmed: its parameters may be left unlocked</source>
        <translation>Corrección realizada el %1: %2 → %3, no confirmada: puede que sus parámetros hayan quedado desbloqueados</translation>
    </message>
</context>
<context>
    <name>Remembered</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Another copy of the tool kept its settings in %1 locked for too long.</source>
        <translation>Otra instancia del programa mantuvo bloqueada su configuración en %1 durante demasiado tiempo.</translation>
    </message>
    <message>
        <source>The tool cannot write in the folder %1 (it may be read-only, or the disk full).</source>
        <translation>El programa no puede escribir en la carpeta %1 (puede que sea de solo lectura o que el disco esté lleno).</translation>
    </message>
    <message>
        <source>The tool cannot write its settings to %1 (the folder may be read-only, or the disk full).</source>
        <translation>El programa no puede guardar su configuración en %1 (puede que la carpeta sea de solo lectura o que el disco esté lleno).</translation>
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
        <translation>el disco que contiene %1 está lleno.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>%1 no se puede escribir (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>%1 no se puede abrir (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged, and cannot be set aside to start a new one.</source>
        <translation>%1 está dañado y no se puede apartar para empezar un historial nuevo.</translation>
    </message>
    <message>
        <source>%1 was damaged. It was kept aside, unchanged, as %2, and a new service log was started.</source>
        <translation>%1 estaba dañado. Se ha conservado aparte, sin cambios, como %2, y se ha empezado un nuevo historial de servicio.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 no está abierto.</translation>
    </message>
    <message>
        <source>The service log cannot be kept: %1 Readouts and corrections go on, but are not recorded.</source>
        <translation>No se puede guardar el historial de servicio: %1 Las lecturas y las correcciones siguen funcionando, pero no quedan registradas.</translation>
    </message>
    <message>
        <source>The service log cannot be kept: %1</source>
        <translation>No se puede guardar el historial de servicio: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>%1 no se puede leer (%2).</translation>
    </message>
    <message>
        <source>The service log cannot be read: %1</source>
        <translation>No se puede leer el historial de servicio: %1</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>no está abierto</translation>
    </message>
    <message>
        <source>Nothing was exported: the service log was damaged and has been started anew. Its entries are in the file kept aside.</source>
        <translation>No se ha exportado nada: el historial de servicio estaba dañado y se ha empezado uno nuevo. Sus entradas están en el archivo conservado aparte.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The tool could not remember your choice for its next start: %1</source>
        <translation>El programa no pudo guardar su elección para el próximo inicio: %1</translation>
    </message>
</context>
<context>
    <name>SystemPorts</name>
    <message>
        <source>Plug the adapter in, then press Refresh.</source>
        <translation>Conecte el adaptador USB-serie y después pulse Actualizar.</translation>
    </message>
    <message>
        <source>Plug the adapter in, then press Search for the drive, or right-click a port button to choose the COM number Windows gave it.</source>
        <translation>Conecte el adaptador USB-serie y después pulse Buscar el variador, o haga clic con el botón derecho en un botón de puerto para elegir el número COM que le asignó Windows.</translation>
    </message>
</context>
<context>
    <name>rqn::AboutDialog</name>
    <message>
        <source>About RQN+ Product Info</source>
        <translation>Acerca de RQN+ Product Info</translation>
    </message>
    <message>
        <source>Reads an RQN+ drive&apos;s product information over its serial link, and puts a frame-B drive&apos;s brake switch back to Fitted.</source>
        <translation>Lee la información de producto de un variador RQN+ por su enlace serie y vuelve a poner en Montado el chopper de frenado de un variador de tamaño B.</translation>
    </message>
    <message>
        <source>Support: ask the supplier you received the tool from; they pass on what they cannot answer to RQN+ service.</source>
        <translation>Asistencia técnica: consulte al proveedor que le suministró el programa, que trasladará al servicio técnico de RQN+ lo que no pueda resolver.</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Asistencia técnica: %1</translation>
    </message>
    <message>
        <source>Your settings (the port each button stands for, the language, and any correction a drive did not confirm) are kept in %1.</source>
        <translation>Su configuración (el puerto que corresponde a cada botón, el idioma y cualquier corrección que un variador no haya confirmado) se guarda en %1.</translation>
    </message>
    <message>
        <source>The service log is kept on this computer only, in %1. Nothing leaves the computer. Deleting that file, while the tool is closed, deletes the log.</source>
        <translation>El historial de servicio se guarda solo en este ordenador, en %1. Nada sale del ordenador. Si se borra ese archivo con el programa cerrado, se borra el historial.</translation>
    </message>
    <message>
        <source>Terms of use:</source>
        <translation>Condiciones de uso:</translation>
    </message>
</context>
<context>
    <name>rqn::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>rqn::LogModel</name>
    <message>
        <source>When</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Chopper de frenado</translation>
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
        <translation>Historial de servicio</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Holding:</source>
        <translation>Contiene:</translation>
    </message>
    <message>
        <source>a note, a port, a value</source>
        <translation>una nota, un puerto, un valor</translation>
    </message>
    <message>
        <source>Note of this entry:</source>
        <translation>Nota de esta entrada:</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Guardar nota</translation>
    </message>
    <message>
        <source>Note for the next entries:</source>
        <translation>Nota para las próximas entradas:</translation>
    </message>
    <message>
        <source>the site, the job</source>
        <translation>la instalación, el trabajo</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Kept on this computer only, in %1. Deleting that file deletes the log.</source>
        <translation>Se guarda solo en este ordenador, en %1. Si se borra ese archivo, se borra el historial.</translation>
    </message>
    <message>
        <source>Service log entries</source>
        <translation>Entradas del historial de servicio</translation>
    </message>
    <message>
        <source>The entry&apos;s details</source>
        <translation>Detalles de la entrada</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose an entry to see it whole.</source>
        <translation>Elija una entrada para verla completa.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>What answered</source>
        <translation>Qué respondió</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Potencia nominal</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Idioma por defecto</translation>
    </message>
    <message>
        <source>Default Frequency</source>
        <translation>Frecuencia por defecto</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Chopper de frenado</translation>
    </message>
    <message>
        <source>Brake switch before</source>
        <translation>Chopper de frenado antes de la corrección</translation>
    </message>
    <message>
        <source>Write %1</source>
        <translation>Escritura %1</translation>
    </message>
    <message>
        <source>What came of it</source>
        <translation>Resultado de la corrección</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Export the entries on show as a PDF report</source>
        <translation>Exportar las entradas mostradas como informe PDF</translation>
    </message>
    <message>
        <source>Export the entries on show as CSV</source>
        <translation>Exportar las entradas mostradas como CSV</translation>
    </message>
    <message>
        <source>PDF report (*.pdf)</source>
        <translation>Informe PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV para hoja de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>The entries on show were written to %1.</source>
        <translation>Las entradas mostradas se guardaron en %1.</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entrada</translation>
    </message>
</context>
<context>
    <name>rqn::Messages</name>
    <message>
        <source>An RQN+ drive answered on each of these ports. Choose the one to read:</source>
        <translation>Un variador RQN+ respondió en cada uno de estos puertos. Elija el que desea leer:</translation>
    </message>
    <message>
        <source>Read this drive</source>
        <translation>Leer este variador</translation>
    </message>
    <message>
        <source>Search for the drive</source>
        <translation>Buscar el variador</translation>
    </message>
    <message>
        <source>Choose a port…</source>
        <translation>Elegir un puerto…</translation>
    </message>
</context>
<context>
    <name>rqn::PortButtons</name>
    <message>
        <source>Port for the %1 button</source>
        <translation>Puerto para el botón %1</translation>
    </message>
    <message>
        <source>Its menu (the Menu key) chooses another port, or searches for the drive.</source>
        <translation>Su menú (tecla Menú) permite elegir otro puerto o buscar el variador.</translation>
    </message>
    <message>
        <source>No serial port on this computer</source>
        <translation>Este ordenador no tiene puertos serie</translation>
    </message>
    <message>
        <source>Search for the drive…</source>
        <translation>Buscar el variador…</translation>
    </message>
</context>
<context>
    <name>rqn::WaitDialog</name>
    <message>
        <source>Counting the serial ports…</source>
        <translation>Detectando los puertos serie…</translation>
    </message>
    <message>
        <source>%1 is still opening from the last attempt: waiting for it to open…
To use another port instead, press Cancel and choose one from a port button&apos;s menu.</source>
        <translation>%1 sigue abriéndose desde el intento anterior: esperando a que se abra…
Para usar otro puerto, pulse Cancelar y elija uno en el menú de un botón de puerto.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Abriendo %1…</translation>
    </message>
    <message>
        <source>Waiting for the drive on %1…</source>
        <translation>Esperando al variador en %1…</translation>
    </message>
    <message>
        <source>Search for the drive</source>
        <translation>Buscar el variador</translation>
    </message>
    <message>
        <source>Writing to the drive on %1. The four writes run to their end, so that its parameters are locked again…</source>
        <translation>Escribiendo en el variador conectado a %1. Las cuatro escrituras se ejecutan hasta el final para que sus parámetros vuelvan a quedar bloqueados…</translation>
    </message>
</context>
<context>
    <name>rqn::frmMain</name>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Default Language:</source>
        <translation>Idioma por defecto:</translation>
    </message>
    <message>
        <source>Default Frequency:</source>
        <translation>Frecuencia por defecto:</translation>
    </message>
    <message>
        <source>Brake Switch:</source>
        <translation>Chopper:</translation>
    </message>
    <message>
        <source>Brake Switch Always Fitted on Frame B. Press to Fix</source>
        <translation>Tamaño B lleva siempre chopper de frenado. Corregir</translation>
    </message>
    <message>
        <source>Copy readout</source>
        <translation>Copiar lectura</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Potencia nominal</translation>
    </message>
    <message>
        <source>Service log…</source>
        <translation>Historial de servicio…</translation>
    </message>
    <message>
        <source>About RQN+ Product Info…</source>
        <translation>Acerca de RQN+ Product Info…</translation>
    </message>
    <message>
        <source>Writes the brake switch parameter DB back to Fitted on the drive, between the commands that unlock its parameters and lock them again, then reads the drive again.</source>
        <translation>Vuelve a escribir Montado en el parámetro DB del chopper de frenado, entre las órdenes que desbloquean los parámetros del variador y las que vuelven a bloquearlos; después lee de nuevo el variador.</translation>
    </message>
</context>
</TS>
