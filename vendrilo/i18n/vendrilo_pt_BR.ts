<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="es">
<context>
    <name>LineaOrdenes</name>
    <message>
        <source>Muestra esta ayuda y termina.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Muestra la versión y termina.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>valor</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Uso: %1 [opciones]

Vendrilo, juego de siembra y captura en un tablero de dos filas contra el ordenador.
Sin opciones abre la ventana del juego.

Opciones:
</source>
        <translation>Uso: %1 [opções]

Vendrilo, jogo de semeadura e captura num tabuleiro de duas fileiras contra o computador.
Sem opções, abre a janela do jogo.

Opções:
</translation>
    </message>
    <message>
        <source>
Acepta también las opciones comunes de Qt, como -style o -platform.
</source>
        <translation>
Aceita também as opções comuns do Qt, como -style ou -platform.
</translation>
    </message>
    <message>
        <source>opción desconocida «%1»</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>argumento inesperado «%1»</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>%1: %2
Prueba «%1 --help» para ver las opciones.
</source>
        <translation>%1: %2
Experimente “%1 --help” para ver as opções.
</translation>
    </message>
</context>
<context>
    <name>Plataforma</name>
    <message>
        <source>Ejecútalo desde una sesión gráfica (X11 o Wayland), o indica la pantalla, por ejemplo «DISPLAY=:0 %1».
</source>
        <translation>Execute-o a partir de uma sessão gráfica (X11 ou Wayland) ou indique a tela, por exemplo “DISPLAY=:0 %1”.
</translation>
    </message>
    <message>
        <source>%1: no hay ninguna pantalla gráfica donde abrir la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas).
</source>
        <translation>%1: não há nenhuma tela gráfica onde abrir a janela (DISPLAY e WAYLAND_DISPLAY não estão definidas).
</translation>
    </message>
    <message>
        <source>la pantalla X11 «%1» (DISPLAY)</source>
        <translation>a tela X11 “%1” (DISPLAY)</translation>
    </message>
    <message>
        <source>la pantalla Wayland «%1» (WAYLAND_DISPLAY)</source>
        <translation>a tela Wayland “%1” (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>la plataforma «%1» (QT_QPA_PLATFORM)</source>
        <translation>a plataforma “%1” (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2.
</source>
        <extracomment>%2 is one of &quot;the X11 display&quot;, &quot;the Wayland display&quot;, &quot;the platform&quot;.</extracomment>
        <translation>%1: não foi possível abrir %2.
</translation>
    </message>
    <message>
        <source>X11 «%1»</source>
        <translation>X11 “%1”</translation>
    </message>
    <message>
        <source>Wayland «%1»</source>
        <translation>Wayland “%1”</translation>
    </message>
    <message>
        <source>la plataforma «%1»</source>
        <translation>a plataforma “%1”</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2; se usa %3.
</source>
        <extracomment>%2 is one of &quot;the X11 display&quot;, &quot;the Wayland display&quot;, &quot;the platform&quot;; %3 the display that opened instead (&quot;Wayland «wayland-0»&quot;, &quot;X11 «:0»&quot;).</extracomment>
        <translation>%1: não foi possível abrir %2; usando %3 no lugar.
</translation>
    </message>
</context>
<context>
    <name>TAplicacion</name>
    <message>
        <source>Error</source>
        <extracomment>What a screen reader says of the error sign in the box of an unexpected error.</extracomment>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>TEntornoReal</name>
    <message>
        <source>Confirm</source>
        <extracomment>The title of the leave question, as the desktop titles a confirmation.</extracomment>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Pregunta</source>
        <extracomment>What a screen reader says of the question mark beside the leave question.</extracomment>
        <translation>Pergunta</translation>
    </message>
</context>
<context>
    <name>TFormTolvara</name>
    <message>
        <source>Tablero de juego</source>
        <translation>Tabuleiro do jogo</translation>
    </message>
    <message>
        <source>Máquina</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Vez</translation>
    </message>
    <message>
        <source>Casillas</source>
        <translation>Casas</translation>
    </message>
    <message>
        <source>Arriba las casillas de la máquina, abajo las del usuario. Las cifras 1 a 6 juegan la casilla del usuario de ese número. Las flechas mueven la casilla actual y la juegan; Intro o Espacio juegan la casilla actual.</source>
        <translation>Em cima as casas do computador, embaixo as do jogador. Os algarismos de 1 a 6 jogam a casa do jogador com esse número. As setas movem a casa atual e a jogam; Enter ou Espaço jogam a casa atual.</translation>
    </message>
    <message>
        <source>Menú</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Juego</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>Empieza &amp;jugador</source>
        <translation>Começa o &amp;jogador</translation>
    </message>
    <message>
        <source>Empieza &amp;maquina</source>
        <translation>Começa o &amp;computador</translation>
    </message>
    <message>
        <source>&amp;Retardo</source>
        <translation>&amp;Atraso</translation>
    </message>
    <message>
        <source>&amp;Sí</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Ni&amp;vel</source>
        <translation>Ní&amp;vel</translation>
    </message>
    <message>
        <source>&amp;1 Principiante</source>
        <translation>&amp;1 Iniciante</translation>
    </message>
    <message>
        <source>&amp;2 Normal</source>
        <translation>&amp;2 Normal</translation>
    </message>
    <message>
        <source>&amp;3 Medio</source>
        <translation>&amp;3 Médio</translation>
    </message>
    <message>
        <source>&amp;4 Alto</source>
        <translation>&amp;4 Avançado</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Paso atrás</source>
        <translation>&amp;Voltar jogada</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Ajuda</translation>
    </message>
</context>
<context>
    <name>Textos</name>
    <message>
        <source>             TOLVARA


&gt;&gt;&gt;Objetivo: Capturar el máximo número de semillas. El ganador
   será el que más capturas haya hecho al final de la partida.

&gt;&gt;&gt;Movimientos: Un movimiento para un jugador consiste en retirar
   todas las semillas de una de sus casillas(con un clic) y depo-
   sitar una en cada una de las siguientes en sentido contrario 
   a las agujas del reloj(esto es automático). Cada vez mueve un
   jugador excepto si no tiene ninguna casilla suya con semillas

&gt;&gt;&gt;Capturas: Si al hacer un movimiento la última semilla cae en
   una casilla contraria que contiene 2 ó 3 semillas(antes de mover
   tenía 1 ó 2) entonces se vacía la casilla y suben al marcador
   del que ha movido el número de semillas de la casilla. Si
   además la casilla anterior también tiene 2ó 3, ésta también son
   capturadas independientemente del campo en que esté esa casilla.

&gt;&gt;&gt;Final: O bien cuando quedan 0 ó 1 semillas, o bien cuando que-
   dando 2 semillas en el tablero, el jugador al que le toca mover
   no puede hacer ninguna captura en el siguiente movimiento.</source>
        <translation>             TOLVARA


&gt;&gt;&gt;Objetivo: Capturar o maior número de sementes. Vence quem
   tiver feito mais capturas no fim da partida.

&gt;&gt;&gt;Jogadas: Uma jogada consiste em tirar todas as sementes de
   uma das suas casas (com um clique) e colocar uma em cada uma
   das casas seguintes, no sentido anti-horário (isso é
   automático). Os jogadores se alternam, a não ser que um deles
   não tenha nenhuma casa sua com sementes.

&gt;&gt;&gt;Capturas: Se, numa jogada, a última semente cair numa casa
   do adversário que fique com 2 ou 3 sementes (antes da jogada
   tinha 1 ou 2), a casa é esvaziada e as sementes vão para o
   placar de quem jogou. Se a casa anterior também tiver 2 ou 3,
   elas também são capturadas, não importa de que lado do
   tabuleiro essa casa esteja.

&gt;&gt;&gt;Fim: Ou quando restam 0 ou 1 semente, ou quando, restando 2
   sementes no tabuleiro, o jogador da vez não pode fazer
   nenhuma captura na jogada seguinte.</translation>
    </message>
    <message>
        <source>Casilla %1 de la máquina</source>
        <translation>Casa %1 do computador</translation>
    </message>
    <message>
        <source>Casilla %1 del usuario</source>
        <translation>Casa %1 do jogador</translation>
    </message>
    <message>
        <source>1 semilla</source>
        <translation>1 semente</translation>
    </message>
    <message numerus="yes">
        <source>%n semillas</source>
        <translation>
            <numerusform>%n semente</numerusform>
            <numerusform>%n sementes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A pit or a score named, then what it holds: &quot;Pit 3: 4 seeds&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Turno: sin partida</source>
        <translation>Vez: sem partida</translation>
    </message>
    <message>
        <source>Turno: juega el usuario</source>
        <translation>Vez: joga o jogador</translation>
    </message>
    <message>
        <source>Turno: juega la máquina</source>
        <translation>Vez: joga o computador</translation>
    </message>
    <message>
        <source>Turno: partida terminada</source>
        <translation>Vez: partida encerrada</translation>
    </message>
    <message>
        <source>Puntos de la máquina</source>
        <translation>Pontos do computador</translation>
    </message>
    <message>
        <source>Puntos del usuario</source>
        <translation>Pontos do jogador</translation>
    </message>
    <message>
        <source>Juego TOLVARA</source>
        <translation>Jogo TOLVARA</translation>
    </message>
    <message>
        <source>Voy a mover las semillas de mi casilla </source>
        <extracomment>The number of the computer&apos;s pit, 1 to 6 from the left, follows the text.</extracomment>
        <translation>Vou mover as sementes da minha casa </translation>
    </message>
    <message>
        <source>****Fin de la partida****

      ¡¡¡ENHORABUENA!!!
La máquina no ha podido contigo</source>
        <translation>****Fim da partida****

      PARABÉNS!!!
O computador não conseguiu te vencer</translation>
    </message>
    <message>
        <source>****Fin de la partida****

         Ota vez será  :-(
¡Practica un poco más que te hace falta!</source>
        <translation>****Fim da partida****

         Fica para a próxima  :-(
Treine mais um pouco, que você está precisando!</translation>
    </message>
    <message>
        <source>**** Error de movimiento: ****

Esa casilla es del contrincante
Haga clic en una de sus casillas</source>
        <translation>**** Erro de jogada: ****

Essa casa é do adversário
Clique em uma das suas casas</translation>
    </message>
    <message>
        <source>**** Error de movimiento: ****

Esa casilla no tiene semillas para mover
Haga clic en otra casilla</source>
        <translation>**** Erro de jogada: ****

Essa casa não tem sementes para mover
Clique em outra casa</translation>
    </message>
    <message>
        <source>Método abreviado de Paso Atrás
      Ctrl+P</source>
        <translation>Atalho de Voltar jogada
      Ctrl+P</translation>
    </message>
    <message>
        <source>****Error en funcionalidad****

No hay ninguna jugada anterior!!!!</source>
        <translation>****Erro de funcionamento****

Não há nenhuma jogada anterior!!!!</translation>
    </message>
    <message>
        <source>¿Te quieres ir en serio?</source>
        <translation>Quer mesmo sair?</translation>
    </message>
    <message>
        <source>Hasta otro juego!

pasa un buen día  ;-)</source>
        <translation>Até o próximo jogo!

tenha um bom dia  ;-)</translation>
    </message>
    <message>
        <source>Excepción desconocida</source>
        <translation>Exceção desconhecida</translation>
    </message>
    <message>
        <source>última jugada de la máquina</source>
        <translation>última jogada do computador</translation>
    </message>
</context>
</TS>
