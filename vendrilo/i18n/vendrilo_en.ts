<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>LineaOrdenes</name>
    <message>
        <source>Muestra esta ayuda y termina.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Muestra la versión y termina.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>valor</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Uso: %1 [opciones]

Vendrilo, juego de siembra y captura en un tablero de dos filas contra el ordenador.
Sin opciones abre la ventana del juego.

Opciones:
</source>
        <translation>Usage: %1 [options]

Vendrilo, a sowing and capturing game on a two-row board against the computer.
Without options it opens the game window.

Options:
</translation>
    </message>
    <message>
        <source>
Acepta también las opciones comunes de Qt, como -style o -platform.
</source>
        <translation>
Qt&apos;s common options, such as -style or -platform, are accepted too.
</translation>
    </message>
    <message>
        <source>opción desconocida «%1»</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>argumento inesperado «%1»</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: %2
Prueba «%1 --help» para ver las opciones.
</source>
        <translation>%1: %2
Try &apos;%1 --help&apos; to see the options.
</translation>
    </message>
</context>
<context>
    <name>Plataforma</name>
    <message>
        <source>Ejecútalo desde una sesión gráfica (X11 o Wayland), o indica la pantalla, por ejemplo «DISPLAY=:0 %1».
</source>
        <translation>Run it from a graphical session (X11 or Wayland), or name the display, for example &apos;DISPLAY=:0 %1&apos;.
</translation>
    </message>
    <message>
        <source>%1: no hay ninguna pantalla gráfica donde abrir la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas).
</source>
        <translation>%1: there is no graphical display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set).
</translation>
    </message>
    <message>
        <source>la pantalla X11 «%1» (DISPLAY)</source>
        <translation>the X11 display &apos;%1&apos; (DISPLAY)</translation>
    </message>
    <message>
        <source>la pantalla Wayland «%1» (WAYLAND_DISPLAY)</source>
        <translation>the Wayland display &apos;%1&apos; (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>la plataforma «%1» (QT_QPA_PLATFORM)</source>
        <translation>the platform &apos;%1&apos; (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2.
</source>
        <extracomment>%2 is one of &quot;the X11 display&quot;, &quot;the Wayland display&quot;, &quot;the platform&quot;.</extracomment>
        <translation>%1: could not open %2.
</translation>
    </message>
    <message>
        <source>X11 «%1»</source>
        <translation>X11 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Wayland «%1»</source>
        <translation>Wayland &apos;%1&apos;</translation>
    </message>
    <message>
        <source>la plataforma «%1»</source>
        <translation>the platform &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2; se usa %3.
</source>
        <extracomment>%2 is one of &quot;the X11 display&quot;, &quot;the Wayland display&quot;, &quot;the platform&quot;; %3 the display that opened instead (&quot;Wayland «wayland-0»&quot;, &quot;X11 «:0»&quot;).</extracomment>
        <translation>%1: could not open %2; using %3 instead.
</translation>
    </message>
</context>
<context>
    <name>TAplicacion</name>
    <message>
        <source>Error</source>
        <extracomment>What a screen reader says of the error sign in the box of an unexpected error.</extracomment>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TEntornoReal</name>
    <message>
        <source>Confirm</source>
        <extracomment>The title of the leave question, as the desktop titles a confirmation.</extracomment>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Pregunta</source>
        <extracomment>What a screen reader says of the question mark beside the leave question.</extracomment>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>TFormTolvara</name>
    <message>
        <source>Tablero de juego</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Máquina</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Casillas</source>
        <translation>Pits</translation>
    </message>
    <message>
        <source>Arriba las casillas de la máquina, abajo las del usuario. Las cifras 1 a 6 juegan la casilla del usuario de ese número. Las flechas mueven la casilla actual y la juegan; Intro o Espacio juegan la casilla actual.</source>
        <translation>The computer&apos;s pits on top, the player&apos;s below. The digits 1 to 6 play the player&apos;s pit of that number. The arrow keys move the current pit and play it; Enter or Space plays the current pit.</translation>
    </message>
    <message>
        <source>Menú</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Juego</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Empieza &amp;jugador</source>
        <translation>&amp;Player starts</translation>
    </message>
    <message>
        <source>Empieza &amp;maquina</source>
        <translation>&amp;Computer starts</translation>
    </message>
    <message>
        <source>&amp;Retardo</source>
        <translation>&amp;Delay</translation>
    </message>
    <message>
        <source>&amp;Sí</source>
        <translation>&amp;On</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>O&amp;ff</translation>
    </message>
    <message>
        <source>Ni&amp;vel</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;1 Principiante</source>
        <translation>&amp;1 Beginner</translation>
    </message>
    <message>
        <source>&amp;2 Normal</source>
        <translation>&amp;2 Normal</translation>
    </message>
    <message>
        <source>&amp;3 Medio</source>
        <translation>&amp;3 Intermediate</translation>
    </message>
    <message>
        <source>&amp;4 Alto</source>
        <translation>&amp;4 Advanced</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Paso atrás</source>
        <translation>&amp;Step back</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Help</translation>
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


&gt;&gt;&gt;Goal: Capture as many seeds as you can. The winner is the
   one who has made the most captures by the end of the game.

&gt;&gt;&gt;Moves: A move consists of taking all the seeds out of one of
   your own pits (with a click) and dropping one into each of
   the following pits, counter-clockwise (this is automatic).
   The players take turns, except when one of them has no pit
   of their own with seeds in it.

&gt;&gt;&gt;Captures: If the last seed of a move falls into an opposing
   pit that then holds 2 or 3 seeds (it held 1 or 2 before the
   move), that pit is emptied and its seeds go to the score of
   the player who moved. If the pit before it also holds 2 or 3
   seeds, those are captured too, whichever side of the board
   that pit is on.

&gt;&gt;&gt;End: Either when 0 or 1 seeds are left, or when 2 seeds are
   left on the board and the player whose turn it is cannot
   make any capture with the next move.</translation>
    </message>
    <message>
        <source>Casilla %1 de la máquina</source>
        <translation>Computer&apos;s pit %1</translation>
    </message>
    <message>
        <source>Casilla %1 del usuario</source>
        <translation>Player&apos;s pit %1</translation>
    </message>
    <message>
        <source>1 semilla</source>
        <translation>1 seed</translation>
    </message>
    <message numerus="yes">
        <source>%n semillas</source>
        <translation>
            <numerusform>%n seed</numerusform>
            <numerusform>%n seeds</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A pit or a score named, then what it holds: &quot;Pit 3: 4 seeds&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Turno: sin partida</source>
        <translation>Turn: no game</translation>
    </message>
    <message>
        <source>Turno: juega el usuario</source>
        <translation>Turn: player to move</translation>
    </message>
    <message>
        <source>Turno: juega la máquina</source>
        <translation>Turn: computer to move</translation>
    </message>
    <message>
        <source>Turno: partida terminada</source>
        <translation>Turn: game over</translation>
    </message>
    <message>
        <source>Puntos de la máquina</source>
        <translation>Computer&apos;s score</translation>
    </message>
    <message>
        <source>Puntos del usuario</source>
        <translation>Player&apos;s score</translation>
    </message>
    <message>
        <source>Juego TOLVARA</source>
        <translation>TOLVARA Game</translation>
    </message>
    <message>
        <source>Voy a mover las semillas de mi casilla </source>
        <extracomment>The number of the computer&apos;s pit, 1 to 6 from the left, follows the text.</extracomment>
        <translation>I&apos;m going to move the seeds from my pit </translation>
    </message>
    <message>
        <source>****Fin de la partida****

      ¡¡¡ENHORABUENA!!!
La máquina no ha podido contigo</source>
        <translation>****Game over****

      CONGRATULATIONS!!!
The computer couldn&apos;t beat you</translation>
    </message>
    <message>
        <source>****Fin de la partida****

         Ota vez será  :-(
¡Practica un poco más que te hace falta!</source>
        <translation>****Game over****

         Better luck next time  :-(
You could do with a bit more practice!</translation>
    </message>
    <message>
        <source>**** Error de movimiento: ****

Esa casilla es del contrincante
Haga clic en una de sus casillas</source>
        <translation>**** Move error: ****

That pit belongs to your opponent
Click one of your own pits</translation>
    </message>
    <message>
        <source>**** Error de movimiento: ****

Esa casilla no tiene semillas para mover
Haga clic en otra casilla</source>
        <translation>**** Move error: ****

That pit has no seeds to move
Click another pit</translation>
    </message>
    <message>
        <source>Método abreviado de Paso Atrás
      Ctrl+P</source>
        <translation>Keyboard shortcut for Step Back
      Ctrl+P</translation>
    </message>
    <message>
        <source>****Error en funcionalidad****

No hay ninguna jugada anterior!!!!</source>
        <translation>****Cannot step back****

There is no move to take back.</translation>
    </message>
    <message>
        <source>¿Te quieres ir en serio?</source>
        <translation>Do you really want to leave?</translation>
    </message>
    <message>
        <source>Hasta otro juego!

pasa un buen día  ;-)</source>
        <translation>See you next game!

Have a nice day  ;-)</translation>
    </message>
    <message>
        <source>Excepción desconocida</source>
        <translation>Unknown exception</translation>
    </message>
    <message>
        <source>última jugada de la máquina</source>
        <translation>the computer&apos;s last move</translation>
    </message>
</context>
</TS>
