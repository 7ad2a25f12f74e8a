<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilização: %1 [opções]</translation>
    </message>
    <message>
        <source>Reads an RQN+ drive&apos;s product information over its serial link, and puts a frame-B drive&apos;s brake switch back to Fitted.</source>
        <translation>Lê as informações de produto de um variador RQN+ através da ligação série e repõe em «Montado» o chopper de travagem de um variador de tamanho B.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>%1, %2 or %3: show this help</source>
        <translation>%1, %2 ou %3: mostrar esta ajuda</translation>
    </message>
    <message>
        <source>%1: show this help and what Qt takes</source>
        <translation>%1: mostrar esta ajuda e as opções que o Qt aceita</translation>
    </message>
    <message>
        <source>%1 or %2: show the version</source>
        <translation>%1 ou %2: mostrar a versão</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as %1 and %2, are taken as well.</source>
        <translation>As opções próprias do Qt, como %1 e %2, também são aceites.</translation>
    </message>
    <message>
        <source>%1 lists the options.</source>
        <translation>%1 mostra as opções.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida «%1».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Commands, without a window:</source>
        <translation>Comandos, sem janela:</translation>
    </message>
    <message>
        <source>%1: read the drive on PORT (COM3, or a device such as /dev/ttyUSB0); without PORT, on the port the COM1 button stands for</source>
        <translation>%1: ler o variador em PORT (COM3 ou um dispositivo como /dev/ttyUSB0); sem PORT, na porta a que corresponde o botão COM1</translation>
    </message>
    <message>
        <source>%1: ask every serial port at once, and list those where an RQN+ drive answered</source>
        <translation>%1: consultar todas as portas série ao mesmo tempo e listar aquelas em que respondeu um variador RQN+</translation>
    </message>
    <message>
        <source>%1: put a frame-B drive&apos;s brake switch back to Fitted, as the window&apos;s button does; without %2 nothing is written</source>
        <translation>%1: repor em «Montado» o chopper de travagem de um variador de tamanho B, como faz o botão da janela; sem %2, nada é escrito</translation>
    </message>
    <message>
        <source>%1: write the service log to FILE, as CSV, or as a PDF report where FILE ends in .pdf</source>
        <translation>%1: gravar o registo de assistência em FILE, em CSV, ou como relatório PDF se FILE terminar em .pdf</translation>
    </message>
    <message>
        <source>%1: print one JSON object on standard output instead of lines for a person</source>
        <translation>%1: escrever um único objeto JSON na saída padrão, em vez de linhas de texto para leitura humana</translation>
    </message>
    <message>
        <source>%1: give the service log&apos;s entry this note (the site, the drive&apos;s serial number, the job)</source>
        <translation>%1: atribuir esta nota à entrada do registo de assistência (o local, o número de série do variador, o trabalho)</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Códigos de saída:</translation>
    </message>
    <message>
        <source>0: done (read; corrected and confirmed; a search that found a drive)</source>
        <translation>0: concluído (leitura feita; correção feita e confirmada; procura que encontrou um variador)</translation>
    </message>
    <message>
        <source>1: a mistake on the command line (--fix without --yes included)</source>
        <translation>1: erro na linha de comandos (incluindo --fix sem --yes)</translation>
    </message>
    <message>
        <source>2: no RQN+ drive answered (silence, another device, nothing found)</source>
        <translation>2: nenhum variador RQN+ respondeu (silêncio, outro dispositivo, nada encontrado)</translation>
    </message>
    <message>
        <source>3: the port could not be opened (missing, in use, no permission, not opened in time), or its line failed</source>
        <translation>3: não foi possível abrir a porta (inexistente, em uso, sem permissão, não abriu a tempo) ou a linha falhou</translation>
    </message>
    <message>
        <source>4: a correction the drive did not confirm (its parameters may be left unlocked)</source>
        <translation>4: correção que o variador não confirmou (os parâmetros do variador podem ter ficado desbloqueados)</translation>
    </message>
    <message>
        <source>5: nothing to correct (the drive is not a frame-B drive reading Not Fitted)</source>
        <translation>5: nada a corrigir (o variador não é de tamanho B com o chopper de travagem em «Não montado»)</translation>
    </message>
    <message>
        <source>6: the correction did not start, as its record could not be kept (nothing was written)</source>
        <translation>6: a correção não começou porque não foi possível guardar o seu registo (nada foi escrito)</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 e %2 não podem ser usados em conjunto.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <translation>%1 só pode ser usado com %2.</translation>
    </message>
    <message>
        <source>%1 writes to the drive, so it is run only with %2: nothing was written.</source>
        <translation>%1 escreve no variador, por isso só é executado com %2: nada foi escrito.</translation>
    </message>
    <message>
        <source>Nothing was written: the drive on %1 needs no brake switch correction, which is only for a frame-B drive whose brake switch reads Not Fitted.</source>
        <translation>Nada foi escrito: o variador em %1 não precisa da correção do chopper de travagem, que só se aplica a um variador de tamanho B cujo chopper de travagem indique «Não montado».</translation>
    </message>
    <message>
        <source>The service log was written to %1.</source>
        <translation>O registo de assistência foi gravado em %1.</translation>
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
        <translation>130: cancelado com Ctrl+C ou um sinal antes de qualquer escrita (uma correção cujos comandos de escrita já tinham começado envia-os até ao fim e termina com o seu próprio código)</translation>
    </message>
    <message>
        <source>The correction&apos;s writes have begun: they run to their end first, so that the drive&apos;s parameters are not left unlocked. What the drive made of them follows.</source>
        <translation>Os comandos de escrita da correção já começaram: primeiro são enviados até ao fim, para que os parâmetros do variador não fiquem desbloqueados. Seguem-se as respostas do variador.</translation>
    </message>
    <message>
        <source>Stopped before it was done: nothing was written to the drive.</source>
        <translation>Cancelado antes de terminar: nada foi escrito no variador.</translation>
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
        <translation>recusado (NAK)</translation>
    </message>
    <message>
        <source>refused (EOT)</source>
        <translation>recusado (EOT)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>an answer that could not be read</source>
        <translation>uma resposta ilegível</translation>
    </message>
    <message>
        <source>a data reply, no confirmation</source>
        <translation>uma resposta com dados, sem confirmação</translation>
    </message>
    <message>
        <source>the line failed before an answer came</source>
        <translation>a linha falhou antes de chegar uma resposta</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>não enviado</translation>
    </message>
    <message>
        <source>The drive confirmed %1.</source>
        <translation>O variador confirmou %1.</translation>
    </message>
    <message>
        <source>It confirmed %1.</source>
        <translation>Confirmou %1.</translation>
    </message>
    <message>
        <source>The drive refused %1.</source>
        <translation>O variador recusou %1.</translation>
    </message>
    <message>
        <source>It refused %1.</source>
        <translation>Recusou %1.</translation>
    </message>
    <message>
        <source>The drive did not answer %1.</source>
        <translation>O variador não respondeu quando o programa lhe pediu %1.</translation>
    </message>
    <message>
        <source>It did not answer %1.</source>
        <translation>Não respondeu quando o programa lhe pediu %1.</translation>
    </message>
    <message>
        <source>The drive&apos;s answers to %1 could not be read.</source>
        <translation>Não foi possível ler as respostas do variador a estes passos: %1.</translation>
    </message>
    <message>
        <source>The drive&apos;s answer to %1 could not be read.</source>
        <translation>Não foi possível ler a resposta do variador a este passo: %1.</translation>
    </message>
    <message>
        <source>The drive answered %1 with something other than a confirmation.</source>
        <translation>Em vez de confirmar %1, o variador respondeu com outra coisa.</translation>
    </message>
    <message>
        <source>It answered %1 with something other than a confirmation.</source>
        <translation>Em vez de confirmar %1, respondeu com outra coisa.</translation>
    </message>
    <message>
        <source>The line failed before the drive answered %1.</source>
        <translation>O programa pediu %1 ao variador, mas a linha falhou antes de chegar a resposta.</translation>
    </message>
    <message>
        <source>These steps were not sent: %1.</source>
        <translation>Estes passos não foram enviados: %1.</translation>
    </message>
    <message>
        <source>This step was not sent: %1.</source>
        <translation>Este passo não foi enviado: %1.</translation>
    </message>
    <message>
        <source>The correction&apos;s writes and the drive&apos;s answers:</source>
        <translation>Comandos de escrita da correção e respostas do variador:</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>Reading the drive again afterwards failed: %1</source>
        <translation>A nova leitura do variador após a correção falhou: %1</translation>
    </message>
    <message>
        <source>But when the drive was read again afterwards, its brake switch still read %1.</source>
        <translation>No entanto, na nova leitura do variador após a correção, o chopper de travagem continuava a indicar «%1».</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its brake switch read %1.</source>
        <translation>Na nova leitura do variador após a correção, o chopper de travagem indicava «%1».</translation>
    </message>
    <message>
        <source>%1

The brake switch correction did not start: nothing was written to the drive. Check the cable and the adapter, then press Refresh.</source>
        <translation>%1

A correção do chopper de travagem não começou: nada foi escrito no variador. Verificar o cabo e o adaptador e depois premir «Atualizar».</translation>
    </message>
    <message>
        <source>The drive on %1 gave no usable answer when the tool checked it before the brake switch correction, so nothing was written to it.

Check the cable, that the drive is switched on, and that this is its port. Then press Refresh.</source>
        <translation>O variador em %1 não deu nenhuma resposta utilizável quando o programa o verificou antes da correção do chopper de travagem, por isso nada foi escrito nele.

Verificar o cabo, se o variador está ligado e se esta é a porta dele. Depois, premir «Atualizar».</translation>
    </message>
    <message>
        <source>The brake switch correction did not start: nothing went out to the drive, and it was not changed. Check the cable, then press Refresh.</source>
        <translation>A correção do chopper de travagem não começou: nada foi enviado ao variador, que não foi alterado. Verificar o cabo e depois premir «Atualizar».</translation>
    </message>
    <message>
        <source>The brake switch correction stopped after %1 of its %2 steps.</source>
        <translation>A correção do chopper de travagem parou após %1 dos seus %2 passos.</translation>
    </message>
    <message>
        <source>The brake switch correction stopped before the drive answered the last of its %1 steps.</source>
        <translation>A correção do chopper de travagem parou antes de o variador responder ao último dos seus %1 passos.</translation>
    </message>
    <message>
        <source>The drive on %1 confirmed every step of the brake switch correction.</source>
        <translation>O variador em %1 confirmou todos os passos da correção do chopper de travagem.</translation>
    </message>
    <message>
        <source>Check the cable, then press Refresh to see its brake switch.</source>
        <translation>Verificar o cabo e depois premir «Atualizar» para ver o chopper de travagem do variador.</translation>
    </message>
    <message>
        <source>The brake switch correction did not start: nothing was written to the drive on %1. The tool could not keep its record of the correction, which it needs to warn you later should the drive not confirm it: %2

Make sure the tool can write there, then run the correction again.</source>
        <translation>A correção do chopper de travagem não começou: nada foi escrito no variador em %1. O programa não conseguiu guardar o registo da correção, de que precisa para avisar o utilizador mais tarde caso o variador não a confirme: %2

Garantir que o programa pode escrever nesse local e depois executar novamente a correção.</translation>
    </message>
    <message>
        <source>Check the cable and the drive&apos;s power, press Refresh, and run the correction again. If the drive still does not confirm it, contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Verificar o cabo e a alimentação do variador, premir «Atualizar» e executar novamente a correção. Se o variador continuar a não a confirmar, contactar a assistência técnica RQN+ (a tecla F1 na janela indica como) e enviar-lhe esta mensagem com os detalhes.</translation>
    </message>
    <message>
        <source>Press Refresh, and run the correction again. If the drive refuses it again, it does not take this correction: contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Premir «Atualizar» e executar novamente a correção. Se o variador a voltar a recusar, é porque não aceita esta correção: contactar a assistência técnica RQN+ (a tecla F1 na janela indica como) e enviar-lhe esta mensagem com os detalhes.</translation>
    </message>
    <message>
        <source>The parameters of the drive on %1 may be left unlocked, that is, open to changes, until a correction that the drive confirms locks them again.</source>
        <translation>Os parâmetros do variador em %1 podem ter ficado desbloqueados, ou seja, abertos a alterações, até que uma correção confirmada pelo variador os volte a bloquear.</translation>
    </message>
    <message>
        <source>The brake switch setting may not have been made on the drive on %1: the drive locked its parameters again, but did not confirm the new setting.</source>
        <translation>O novo valor do chopper de travagem pode não ter sido aplicado no variador em %1: o variador voltou a bloquear os parâmetros, mas não confirmou o novo valor.</translation>
    </message>
    <message>
        <source>The drive on %1 locked its parameters again, but did not confirm that it saved the new setting.</source>
        <translation>O variador em %1 voltou a bloquear os parâmetros, mas não confirmou que gravou o novo valor.</translation>
    </message>
    <message>
        <source>The drive on %1 locked its parameters again, but did not confirm every step of the brake switch correction.</source>
        <translation>O variador em %1 voltou a bloquear os parâmetros, mas não confirmou todos os passos da correção do chopper de travagem.</translation>
    </message>
    <message>
        <source>unlocking its parameters</source>
        <translation>o desbloqueio dos parâmetros</translation>
    </message>
    <message>
        <source>setting its brake switch to Fitted</source>
        <translation>a mudança do chopper de travagem para «Montado»</translation>
    </message>
    <message>
        <source>locking its parameters again</source>
        <translation>a reposição do bloqueio dos parâmetros</translation>
    </message>
    <message>
        <source>saving the new setting</source>
        <translation>a gravação do novo valor</translation>
    </message>
    <message>
        <source>Run the correction again. If the brake switch still reads Not Fitted afterwards, the drive does not keep the setting: contact RQN+ service (F1 in the window says how) and give them this message with its details.</source>
        <translation>Executar novamente a correção. Se depois o chopper de travagem continuar a indicar «Não montado», o variador não guarda o novo valor: contactar a assistência técnica RQN+ (a tecla F1 na janela indica como) e enviar-lhe esta mensagem com os detalhes.</translation>
    </message>
</context>
<context>
    <name>DriveCommands</name>
    <message>
        <source>The port chosen for the %1 button is not plugged in now (%2).</source>
        <translation>A porta escolhida para o botão %1 não está ligada neste momento (%2).</translation>
    </message>
    <message>
        <source>Plug it in again, then press Refresh; or press Search for the drive.</source>
        <translation>Voltar a ligá-la e depois premir «Atualizar», ou premir «Procurar o variador».</translation>
    </message>
    <message>
        <source>%1 was counted afresh as it opened, and led to another adapter than the one chosen: nothing was sent.</source>
        <translation>Ao abrir, a porta %1 foi detetada de novo e correspondia a outro adaptador que não o escolhido: nada foi enviado.</translation>
    </message>
    <message>
        <source>Press Refresh again.</source>
        <translation>Premir novamente «Atualizar».</translation>
    </message>
    <message>
        <source>%1 is not a serial port of this computer.</source>
        <translation>%1 não é uma porta série deste computador.</translation>
    </message>
    <message>
        <source>This computer has no serial port now.</source>
        <translation>Este computador não tem neste momento nenhuma porta série.</translation>
    </message>
    <message>
        <source>The serial ports this computer has now:%1</source>
        <translation>Portas série que este computador tem neste momento:%1</translation>
    </message>
    <message>
        <source>The %1 button has no port of its own: the other button stands for %2, and this computer has no other serial port.</source>
        <translation>O botão %1 não tem uma porta própria: o outro botão corresponde a %2 e este computador não tem nenhuma outra porta série.</translation>
    </message>
    <message>
        <source>Use the other button, or plug in another port.</source>
        <translation>Usar o outro botão ou ligar outra porta.</translation>
    </message>
</context>
<context>
    <name>DriveSearch</name>
    <message>
        <source>%1: an RQN+ drive answered</source>
        <translation>%1: respondeu um variador RQN+</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <translation>%1: sem resposta</translation>
    </message>
    <message>
        <source>%1: characters, but no readable answer</source>
        <translation>%1: chegaram caracteres, mas nenhuma resposta legível</translation>
    </message>
    <message>
        <source>%1: another device answered, with %2</source>
        <translation>%1: respondeu outro dispositivo, com %2</translation>
    </message>
    <message>
        <source>%1: in use by another program, so it was left alone</source>
        <translation>%1: em uso por outro programa, por isso foi ignorada</translation>
    </message>
    <message>
        <source>%1: did not open in time, so it was given up</source>
        <translation>%1: não abriu a tempo, por isso foi posta de parte</translation>
    </message>
    <message>
        <source>%1 of 1 port has answered.</source>
        <translation>Portas que já responderam: %1 de 1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ports have answered.</source>
        <translation>
            <numerusform>Portas que já responderam: %1 de %n.</numerusform>
            <numerusform>Portas que já responderam: %1 de %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Waiting for:%2</source>
        <translation>%1 A aguardar:%2</translation>
    </message>
    <message>
        <source>No RQN+ drive was found: this computer has no serial port now.

Plug the adapter in, then search again.</source>
        <translation>Não foi encontrado nenhum variador RQN+: este computador não tem neste momento nenhuma porta série.

Ligar o adaptador e procurar novamente.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No RQN+ drive answered on any serial port of this computer:%1

Check the cable, and that the drive is switched on. A port in use is free once the program holding it is closed. Then search again.</source>
        <translation>Nenhum variador RQN+ respondeu nas portas série deste computador:%1

Verificar o cabo e se o variador está ligado. Uma porta em uso fica livre quando se fecha o programa que a ocupa. Depois, procurar novamente.</translation>
    </message>
    <message>
        <source>No RQN+ drive answered on any serial port of this computer:%1

Check the cable, and that the drive is switched on. Then search again.</source>
        <translation>Nenhum variador RQN+ respondeu nas portas série deste computador:%1

Verificar o cabo e se o variador está ligado. Depois, procurar novamente.</translation>
    </message>
    <message>
        <source>%1: still opening from the last attempt, so it was not asked</source>
        <translation>%1: ainda a abrir desde a tentativa anterior, por isso não foi consultada</translation>
    </message>
</context>
<context>
    <name>DriveValues</name>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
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
        <translation>Português</translation>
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
        <translation>Não montado</translation>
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
        <translation>%1 bits de dados</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>sem paridade</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>paridade par</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>paridade ímpar</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>paridade mark</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>paridade space</translation>
    </message>
    <message>
        <source>the stop bits</source>
        <translation>os bits de paragem</translation>
    </message>
</context>
<context>
    <name>LogExport</name>
    <message>
        <source>Correction</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Leitura</translation>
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
        <translation>não confirmada</translation>
    </message>
    <message>
        <source>read</source>
        <translation>completa</translation>
    </message>
    <message>
        <source>read in part</source>
        <translation>incompleta</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>garbled answer</source>
        <translation>resposta corrompida</translation>
    </message>
    <message>
        <source>another device</source>
        <translation>outro dispositivo</translation>
    </message>
    <message>
        <source>line failed</source>
        <translation>falha da linha</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Data e hora</translation>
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
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Potência nominal</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Idioma predefinido</translation>
    </message>
    <message>
        <source>Default Frequency</source>
        <translation>Frequência predefinida</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Chopper de travagem</translation>
    </message>
    <message>
        <source>Brake switch before</source>
        <translation>Chopper de travagem antes da correção</translation>
    </message>
    <message>
        <source>Writes and answers</source>
        <translation>Comandos de escrita e respostas</translation>
    </message>
    <message>
        <source>What answered</source>
        <translation>Quem respondeu</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Tool version</source>
        <translation>Versão do programa</translation>
    </message>
    <message>
        <source>Recorded by</source>
        <translation>Registado por</translation>
    </message>
    <message>
        <source>Service log</source>
        <translation>Registo de assistência</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Sem entradas</translation>
    </message>
    <message>
        <source>Entries holding: %1</source>
        <translation>Entradas que contêm: %1</translation>
    </message>
    <message>
        <source>Brake switch before: %1</source>
        <translation>Chopper de travagem antes da correção: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>The page size was refused.</source>
        <translation>O formato da página foi recusado.</translation>
    </message>
    <message>
        <source>RQN+ drive</source>
        <translation>variador RQN+</translation>
    </message>
    <message>
        <source>another device (%1)</source>
        <translation>outro dispositivo (%1)</translation>
    </message>
    <message>
        <source>line failed: %1</source>
        <translation>falha da linha: %1</translation>
    </message>
    <message>
        <source>not read whole</source>
        <translation>incompleta</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>the check before the writes failed</source>
        <translation>a verificação antes dos comandos de escrita falhou</translation>
    </message>
    <message>
        <source>not started: its record could not be kept</source>
        <translation>não iniciada: não foi possível guardar o seu registo</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>desnecessária</translation>
    </message>
    <message>
        <source>written</source>
        <translation>comandos de escrita enviados</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>interrompida durante a escrita</translation>
    </message>
    <message>
        <source>window</source>
        <translation>janela</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>linha de comandos</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2, %n entries</source>
        <translation>
            <numerusform>De %1 a %2, %n entrada</numerusform>
            <numerusform>De %1 a %2, %n entradas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what came of it, then what failed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, not confirmed by the drive: its parameters may be left unlocked</source>
        <translation>%1; o variador não confirmou: os parâmetros do variador podem ter ficado desbloqueados</translation>
    </message>
    <message>
        <source>From %1 to %2, 1 entry</source>
        <translation>De %1 a %2, 1 entrada</translation>
    </message>
</context>
<context>
    <name>OnShow</name>
    <message>
        <source>The drive did not confirm the brake switch correction made through %1 on %2: its parameters may be left unlocked. Press the button below to run the correction again.</source>
        <translation>O variador não confirmou a correção do chopper de travagem feita em %2 através da porta %1: os parâmetros do variador podem ter ficado desbloqueados. Premir o botão abaixo para executar novamente a correção.</translation>
    </message>
</context>
<context>
    <name>PendingOpenings</name>
    <message>
        <source>%1 is still opening from the last attempt: the system has not finished opening it, so it was not opened again.</source>
        <translation>%1 ainda está a abrir desde a tentativa anterior: o sistema ainda não terminou de a abrir, por isso não foi aberta novamente.</translation>
    </message>
    <message>
        <source>Wait until it has opened, or choose another port.</source>
        <translation>Aguardar até que esteja aberta ou escolher outra porta.</translation>
    </message>
</context>
<context>
    <name>PortChoice</name>
    <message>
        <source>The port chosen for this button is not plugged in now (%1).</source>
        <translation>A porta escolhida para este botão não está ligada neste momento (%1).</translation>
    </message>
    <message>
        <source>This computer has no %1, so this button stands for its first other port: %2</source>
        <translation>Este computador não tem a porta %1, por isso este botão corresponde à primeira das suas outras portas: %2</translation>
    </message>
    <message>
        <source>The port chosen for this button (%1) is not plugged in, so it stands for %2.</source>
        <translation>A porta escolhida para este botão (%1) não está ligada, por isso o botão corresponde a %2.</translation>
    </message>
    <message>
        <source>The other button stands for %1, and this computer has no other serial port for this one.</source>
        <translation>O outro botão corresponde a %1 e este computador não tem nenhuma outra porta série para este.</translation>
    </message>
</context>
<context>
    <name>PortDirectory</name>
    <message>
        <source>%1: no such serial port on this computer</source>
        <translation>%1: esta porta série não existe neste computador</translation>
    </message>
    <message>
        <source>This computer has no other serial port now. %1</source>
        <translation>Este computador não tem neste momento nenhuma outra porta série. %1</translation>
    </message>
    <message>
        <source>The serial ports this computer has now:%1

%2</source>
        <translation>Portas série que este computador tem neste momento:%1

%2</translation>
    </message>
    <message>
        <source>Press Search for the drive to try each of them, or right-click a port button (or give it the focus and press the Menu key) to choose the port the drive is on.</source>
        <translation>Premir «Procurar o variador» para experimentar cada uma delas, ou clicar com o botão direito num botão de porta (ou dar-lhe o foco e premir a tecla Menu) para escolher a porta onde está o variador.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such serial port on this computer.</source>
        <translation>Não é possível abrir %1: esta porta série não existe neste computador.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>n.º de série %1</translation>
    </message>
</context>
<context>
    <name>QtMSComm</name>
    <message>
        <source>Check the cable and the adapter, then try again.</source>
        <translation>Verificar o cabo e o adaptador e tentar novamente.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: another program is using it. Close that program and try again.</source>
        <translation>Não é possível abrir %1: outro programa está a usá-la. Fechar esse programa e tentar novamente.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Mensagem do sistema: %1</translation>
    </message>
    <message>
        <source>%1 is open; the port number cannot change now.</source>
        <translation>%1 está aberta; o número da porta não pode ser alterado agora.</translation>
    </message>
    <message>
        <source>There is no serial port number %1.</source>
        <translation>Não existe nenhuma porta série com o número %1.</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>%1 já está aberta.</translation>
    </message>
    <message>
        <source>%1 did not close cleanly.</source>
        <translation>%1 não fechou corretamente.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its adapter has gone since it last opened (it was pulled out, or stopped working). Plug it back in, then try again.</source>
        <translation>Não é possível abrir %1: o adaptador desapareceu desde a última abertura (foi desligado ou deixou de funcionar). Voltar a ligá-lo e tentar novamente.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. %2</source>
        <translation>Não é possível abrir %1: permissão negada. %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it does not take the line settings the drive talks with.</source>
        <translation>Não é possível abrir %1: a porta não aceita os parâmetros de comunicação do variador.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: no working serial port answers to that name. %2</source>
        <translation>Não é possível abrir %1: não existe nenhuma porta série funcional com esse nome. %2</translation>
    </message>
    <message>
        <source>its settings cannot be read back</source>
        <translation>não é possível reler a configuração da porta</translation>
    </message>
    <message>
        <source>%1 cannot be opened: the device does not take the line settings the drive talks with (%2).</source>
        <translation>Não é possível abrir %1: o dispositivo não aceita os parâmetros de comunicação do variador (%2).</translation>
    </message>
    <message>
        <source>Line settings asked for: %1.</source>
        <translation>Parâmetros de comunicação pedidos: %1.</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter or the line went away.</source>
        <translation>%1 deixou de funcionar durante o envio para o variador: o adaptador ou a linha já não está disponível.</translation>
    </message>
    <message>
        <source>%1 stopped working: the adapter or the line went away.</source>
        <translation>%1 deixou de funcionar: o adaptador ou a linha já não está disponível.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 não está aberta.</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter did not pass it on.</source>
        <translation>%1 deixou de funcionar durante o envio para o variador: o adaptador não transmitiu os dados.</translation>
    </message>
    <message>
        <source>Your user must be in the group that may open serial devices (dialout on Debian: sudo adduser $USER dialout, then log out and in again).</source>
        <translation>O utilizador atual tem de pertencer ao grupo que pode abrir dispositivos série (dialout no Debian: sudo adduser $USER dialout; depois, terminar a sessão e voltar a iniciá-la).</translation>
    </message>
    <message>
        <source>%1 stopped working while the tool was sending to the drive: the adapter did not take what was sent.</source>
        <translation>%1 deixou de funcionar durante o envio para o variador: o adaptador não aceitou os dados enviados.</translation>
    </message>
    <message>
        <source>%1 (system error %2)</source>
        <translation>%1 (erro do sistema %2)</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>the identity &quot;%1&quot;</source>
        <translation>o código de identificação «%1»</translation>
    </message>
    <message>
        <source>only control characters</source>
        <translation>apenas caracteres de controlo</translation>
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
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconhecido (%1)</translation>
    </message>
    <message>
        <source>RQN+ Frame %1</source>
        <translation>RQN+ tamanho %1</translation>
    </message>
    <message>
        <source>Unknown board %1</source>
        <translation>Placa %1 desconhecida</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>não lido</translation>
    </message>
    <message>
        <source>Read %1 on %2</source>
        <translation>Leitura feita em %1 na porta %2</translation>
    </message>
    <message>
        <source>Frame: %1</source>
        <translation>Tamanho: %1</translation>
    </message>
    <message>
        <source>Power rating: %1</source>
        <translation>Potência nominal: %1</translation>
    </message>
    <message>
        <source>Default Language: %1</source>
        <translation>Idioma predefinido: %1</translation>
    </message>
    <message>
        <source>Default Frequency: %1</source>
        <translation>Frequência predefinida: %1</translation>
    </message>
    <message>
        <source>Brake Switch: %1</source>
        <translation>Chopper de travagem: %1</translation>
    </message>
    <message>
        <source>Correction %1 through %2: %3 → %4, confirmed by the drive</source>
        <translation>Correção feita em %1 através da porta %2: %3 → %4, confirmada pelo variador</translation>
    </message>
    <message>
        <source>Correction %1: %2 → %3, confirmed by the drive</source>
        <translation>Correção feita em %1: %2 → %3, confirmada pelo variador</translation>
    </message>
    <message>
        <source>power board</source>
        <translation>a placa de potência</translation>
    </message>
    <message>
        <source>default language</source>
        <translation>o idioma predefinido</translation>
    </message>
    <message>
        <source>default frequency</source>
        <translation>a frequência predefinida</translation>
    </message>
    <message>
        <source>brake switch</source>
        <translation>o chopper de travagem</translation>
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
        <translation>Na nova leitura após a correção, o variador não respondeu.</translation>
    </message>
    <message>
        <source>The readout is not complete: it did not answer.</source>
        <translation>A leitura está incompleta: o variador não respondeu.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its answer was garbled.</source>
        <translation>Na nova leitura após a correção, a resposta do variador chegou corrompida.</translation>
    </message>
    <message>
        <source>The readout is not complete: its answer was garbled.</source>
        <translation>A leitura está incompleta: a resposta do variador chegou corrompida.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, a device that is not an RQN+ drive answered, with %1.</source>
        <translation>Na nova leitura após a correção, respondeu um dispositivo que não é um variador RQN+, com %1.</translation>
    </message>
    <message>
        <source>The readout is not complete: a device that is not an RQN+ drive answered, with %1.</source>
        <translation>A leitura está incompleta: respondeu um dispositivo que não é um variador RQN+, com %1.</translation>
    </message>
    <message>
        <source>When the drive was read again afterwards, its %1 could not be read.</source>
        <translation>Na nova leitura após a correção, não foi possível ler %1 do variador.</translation>
    </message>
    <message>
        <source>The readout is not complete: its %1 could not be read.</source>
        <translation>A leitura está incompleta: não foi possível ler %1 do variador.</translation>
    </message>
    <message>
        <source>Parameters that gave no value: %1.</source>
        <translation>Parâmetros que não devolveram nenhum valor: %1.</translation>
    </message>
    <message>
        <source>Nothing was read from the drive.</source>
        <translation>Nada foi lido do variador.</translation>
    </message>
    <message>
        <source>Check the cable and the adapter, then press Refresh.</source>
        <translation>Verificar o cabo e o adaptador e depois premir «Atualizar».</translation>
    </message>
    <message>
        <source>No drive answered on %1.

Check the cable, and that the drive is switched on, then press Refresh. If the cable may be on another port, press Search for the drive to try every port, or right-click a port button to choose one.</source>
        <translation>Nenhum variador respondeu em %1.

Verificar o cabo e se o variador está ligado. Depois, premir «Atualizar». Se o cabo puder estar noutra porta, premir «Procurar o variador» para experimentar todas as portas, ou clicar com o botão direito num botão de porta para escolher uma.</translation>
    </message>
    <message>
        <source>Characters came back on %1, but no readable answer: the drive&apos;s line settings, the wiring or noise garbled them.

Check the cable, and that the drive talks at 19200 baud, 7 data bits, even parity and 1 stop bit. Then press Refresh.</source>
        <translation>Chegaram caracteres em %1, mas nenhuma resposta legível: os parâmetros de comunicação do variador, a cablagem ou o ruído corromperam-nos.

Verificar o cabo e se o variador comunica a 19200 baud, 7 bits de dados, paridade par e 1 bit de paragem. Depois, premir «Atualizar».</translation>
    </message>
    <message>
        <source>Line settings used: %1.</source>
        <translation>Parâmetros de comunicação usados: %1.</translation>
    </message>
    <message>
        <source>The device on %1 answered, but it is not an RQN+ drive: it answered with %2.

If the drive is on another port, press Search for the drive to try every port, or right-click a port button to choose one.</source>
        <translation>O dispositivo em %1 respondeu, mas não é um variador RQN+: respondeu com %2.

Se o variador estiver noutra porta, premir «Procurar o variador» para experimentar todas as portas, ou clicar com o botão direito num botão de porta para escolher uma.</translation>
    </message>
    <message>
        <source>The drive on %1 gave no usable answer when asked for its %2, so what the window shows for those is not the drive&apos;s.

Check the cable, then press Refresh.</source>
        <translation>O variador em %1 não deu nenhuma resposta utilizável quando o programa lhe pediu %2, por isso o que a janela mostra para esses valores não vem do variador.

Verificar o cabo e depois premir «Atualizar».</translation>
    </message>
    <message>
        <source>Correction %1 through %2: %3 → %4, not confirmed: its parameters may be left unlocked</source>
        <translation>Correção feita em %1 através da porta %2: %3 → %4, não confirmada: os parâmetros do variador podem ter ficado desbloqueados</translation>
    </message>
    <message>
        <source>Correction %1: %2 → %3, not confirmed: its parameters may be left unlocked</source>
        <translation>Correção feita em %1: %2 → %3, não confirmada: os parâmetros do variador podem ter ficado desbloqueados</translation>
    </message>
</context>
<context>
    <name>Remembered</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Another copy of the tool kept its settings in %1 locked for too long.</source>
        <translation>Outra instância do programa manteve a configuração em %1 bloqueada durante demasiado tempo.</translation>
    </message>
    <message>
        <source>The tool cannot write in the folder %1 (it may be read-only, or the disk full).</source>
        <translation>O programa não consegue escrever na pasta %1 (pode ser só de leitura, ou o disco pode estar cheio).</translation>
    </message>
    <message>
        <source>The tool cannot write its settings to %1 (the folder may be read-only, or the disk full).</source>
        <translation>O programa não consegue guardar a configuração em %1 (a pasta pode ser só de leitura, ou o disco pode estar cheio).</translation>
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
        <translation>o disco onde está %1 está cheio.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>%1 não pode ser gravado (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>%1 não pode ser aberto (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged, and cannot be set aside to start a new one.</source>
        <translation>%1 está danificado e não é possível pô-lo de parte para começar um novo.</translation>
    </message>
    <message>
        <source>%1 was damaged. It was kept aside, unchanged, as %2, and a new service log was started.</source>
        <translation>%1 estava danificado. Foi guardado à parte, sem alterações, como %2, e foi iniciado um novo registo de assistência.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 não está aberto.</translation>
    </message>
    <message>
        <source>The service log cannot be kept: %1 Readouts and corrections go on, but are not recorded.</source>
        <translation>Não é possível manter o registo de assistência: %1 As leituras e as correções continuam, mas não ficam registadas.</translation>
    </message>
    <message>
        <source>The service log cannot be kept: %1</source>
        <translation>Não é possível manter o registo de assistência: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>%1 não pode ser lido (%2).</translation>
    </message>
    <message>
        <source>The service log cannot be read: %1</source>
        <translation>Não é possível ler o registo de assistência: %1</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>não está aberto</translation>
    </message>
    <message>
        <source>Nothing was exported: the service log was damaged and has been started anew. Its entries are in the file kept aside.</source>
        <translation>Nada foi exportado: o registo de assistência estava danificado e foi iniciado um novo. As suas entradas estão no ficheiro guardado à parte.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The tool could not remember your choice for its next start: %1</source>
        <translation>O programa não conseguiu guardar a escolha para o próximo arranque: %1</translation>
    </message>
</context>
<context>
    <name>SystemPorts</name>
    <message>
        <source>Plug the adapter in, then press Refresh.</source>
        <translation>Ligar o adaptador e depois premir «Atualizar».</translation>
    </message>
    <message>
        <source>Plug the adapter in, then press Search for the drive, or right-click a port button to choose the COM number Windows gave it.</source>
        <translation>Ligar o adaptador e depois premir «Procurar o variador», ou clicar com o botão direito num botão de porta para escolher o número COM que o Windows lhe atribuiu.</translation>
    </message>
</context>
<context>
    <name>rqn::AboutDialog</name>
    <message>
        <source>About RQN+ Product Info</source>
        <translation>Acerca do RQN+ Product Info</translation>
    </message>
    <message>
        <source>Reads an RQN+ drive&apos;s product information over its serial link, and puts a frame-B drive&apos;s brake switch back to Fitted.</source>
        <translation>Lê as informações de produto de um variador RQN+ através da ligação série e repõe em «Montado» o chopper de travagem de um variador de tamanho B.</translation>
    </message>
    <message>
        <source>Support: ask the supplier you received the tool from; they pass on what they cannot answer to RQN+ service.</source>
        <translation>Suporte: contactar o fornecedor do programa, que encaminha para a assistência técnica RQN+ as questões a que não souber responder.</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Suporte: %1</translation>
    </message>
    <message>
        <source>Your settings (the port each button stands for, the language, and any correction a drive did not confirm) are kept in %1.</source>
        <translation>A configuração do programa (a porta a que corresponde cada botão, o idioma e qualquer correção que um variador não tenha confirmado) é guardada em %1.</translation>
    </message>
    <message>
        <source>The service log is kept on this computer only, in %1. Nothing leaves the computer. Deleting that file, while the tool is closed, deletes the log.</source>
        <translation>O registo de assistência é guardado apenas neste computador, em %1. Nada sai do computador. Apagar esse ficheiro, com o programa fechado, apaga o registo.</translation>
    </message>
    <message>
        <source>Terms of use:</source>
        <translation>Termos de utilização:</translation>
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
        <translation>Idioma do sistema</translation>
    </message>
</context>
<context>
    <name>rqn::LogModel</name>
    <message>
        <source>When</source>
        <translation>Data e hora</translation>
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
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Chopper de travagem</translation>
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
        <translation>Registo de assistência</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Holding:</source>
        <translation>Contém:</translation>
    </message>
    <message>
        <source>a note, a port, a value</source>
        <translation>uma nota, uma porta, um valor</translation>
    </message>
    <message>
        <source>Note of this entry:</source>
        <translation>Nota desta entrada:</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Guardar nota</translation>
    </message>
    <message>
        <source>Note for the next entries:</source>
        <translation>Nota para as próximas entradas:</translation>
    </message>
    <message>
        <source>the site, the job</source>
        <translation>o local, o trabalho</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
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
        <translation>Guardado apenas neste computador, em %1. Apagar esse ficheiro apaga o registo.</translation>
    </message>
    <message>
        <source>Service log entries</source>
        <translation>Entradas do registo de assistência</translation>
    </message>
    <message>
        <source>The entry&apos;s details</source>
        <translation>Detalhes da entrada</translation>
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
        <translation>Escolher uma entrada para a ver completa.</translation>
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
        <translation>Quem respondeu</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Potência nominal</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Idioma predefinido</translation>
    </message>
    <message>
        <source>Default Frequency</source>
        <translation>Frequência predefinida</translation>
    </message>
    <message>
        <source>Brake Switch</source>
        <translation>Chopper de travagem</translation>
    </message>
    <message>
        <source>Brake switch before</source>
        <translation>Chopper de travagem antes da correção</translation>
    </message>
    <message>
        <source>Write %1</source>
        <translation>Comando de escrita %1</translation>
    </message>
    <message>
        <source>What came of it</source>
        <translation>Resultado da correção</translation>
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
        <translation>Exportar as entradas apresentadas como relatório PDF</translation>
    </message>
    <message>
        <source>Export the entries on show as CSV</source>
        <translation>Exportar as entradas apresentadas como CSV</translation>
    </message>
    <message>
        <source>PDF report (*.pdf)</source>
        <translation>Relatório PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV para folha de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>The entries on show were written to %1.</source>
        <translation>As entradas apresentadas foram gravadas em %1.</translation>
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
        <translation>Respondeu um variador RQN+ em cada uma destas portas. Escolher o variador a ler:</translation>
    </message>
    <message>
        <source>Read this drive</source>
        <translation>Ler este variador</translation>
    </message>
    <message>
        <source>Search for the drive</source>
        <translation>Procurar o variador</translation>
    </message>
    <message>
        <source>Choose a port…</source>
        <translation>Escolher uma porta…</translation>
    </message>
</context>
<context>
    <name>rqn::PortButtons</name>
    <message>
        <source>Port for the %1 button</source>
        <translation>Porta do botão %1</translation>
    </message>
    <message>
        <source>Its menu (the Menu key) chooses another port, or searches for the drive.</source>
        <translation>O menu do botão (tecla Menu) permite escolher outra porta ou procurar o variador.</translation>
    </message>
    <message>
        <source>No serial port on this computer</source>
        <translation>Nenhuma porta série neste computador</translation>
    </message>
    <message>
        <source>Search for the drive…</source>
        <translation>Procurar o variador…</translation>
    </message>
</context>
<context>
    <name>rqn::WaitDialog</name>
    <message>
        <source>Counting the serial ports…</source>
        <translation>A detetar as portas série…</translation>
    </message>
    <message>
        <source>%1 is still opening from the last attempt: waiting for it to open…
To use another port instead, press Cancel and choose one from a port button&apos;s menu.</source>
        <translation>%1 ainda está a abrir desde a tentativa anterior: a aguardar que abra…
Para usar outra porta, premir «Cancelar» e escolher uma no menu de um botão de porta.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>A abrir %1…</translation>
    </message>
    <message>
        <source>Waiting for the drive on %1…</source>
        <translation>A aguardar o variador em %1…</translation>
    </message>
    <message>
        <source>Search for the drive</source>
        <translation>Procurar o variador</translation>
    </message>
    <message>
        <source>Writing to the drive on %1. The four writes run to their end, so that its parameters are locked again…</source>
        <translation>A escrever no variador em %1. Os quatro comandos de escrita são enviados até ao fim, para que os parâmetros do variador voltem a ficar bloqueados…</translation>
    </message>
</context>
<context>
    <name>rqn::frmMain</name>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Default Language:</source>
        <translation>Idioma predefinido:</translation>
    </message>
    <message>
        <source>Default Frequency:</source>
        <translation>Frequência predefinida:</translation>
    </message>
    <message>
        <source>Brake Switch:</source>
        <translation>Chopper de travagem:</translation>
    </message>
    <message>
        <source>Brake Switch Always Fitted on Frame B. Press to Fix</source>
        <translation>Tamanho B tem sempre chopper de travagem. Corrigir</translation>
    </message>
    <message>
        <source>Copy readout</source>
        <translation>Copiar leitura</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Power rating</source>
        <translation>Potência nominal</translation>
    </message>
    <message>
        <source>Service log…</source>
        <translation>Registo de assistência…</translation>
    </message>
    <message>
        <source>About RQN+ Product Info…</source>
        <translation>Acerca do RQN+ Product Info…</translation>
    </message>
    <message>
        <source>Writes the brake switch parameter DB back to Fitted on the drive, between the commands that unlock its parameters and lock them again, then reads the drive again.</source>
        <translation>Repõe em «Montado» o parâmetro DB do chopper de travagem no variador, entre os comandos que desbloqueiam e voltam a bloquear os parâmetros do variador, e depois volta a ler o variador.</translation>
    </message>
</context>
</TS>
