<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es">
<context>
    <name>LineaOrdenes</name>
    <message>
        <source>Muestra esta ayuda y termina.</source>
        <translation>Mostra aquesta ajuda i surt.</translation>
    </message>
    <message>
        <source>Muestra la versión y termina.</source>
        <translation>Mostra la versió i surt.</translation>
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
        <translation>Ús: %1 [opcions]

Vendrilo, joc de sembra i captura en un tauler de dues files contra l&apos;ordinador.
Sense opcions obre la finestra del joc.

Opcions:
</translation>
    </message>
    <message>
        <source>
Acepta también las opciones comunes de Qt, como -style o -platform.
</source>
        <translation>
Accepta també les opcions comunes de Qt, com ara -style o -platform.
</translation>
    </message>
    <message>
        <source>opción desconocida «%1»</source>
        <translation>opció desconeguda «%1»</translation>
    </message>
    <message>
        <source>argumento inesperado «%1»</source>
        <translation>argument inesperat «%1»</translation>
    </message>
    <message>
        <source>%1: %2
Prueba «%1 --help» para ver las opciones.
</source>
        <translation>%1: %2
Prova «%1 --help» per veure les opcions.
</translation>
    </message>
</context>
<context>
    <name>Plataforma</name>
    <message>
        <source>Ejecútalo desde una sesión gráfica (X11 o Wayland), o indica la pantalla, por ejemplo «DISPLAY=:0 %1».
</source>
        <translation>Executa&apos;l des d&apos;una sessió gràfica (X11 o Wayland), o indica la pantalla, per exemple «DISPLAY=:0 %1».
</translation>
    </message>
    <message>
        <source>%1: no hay ninguna pantalla gráfica donde abrir la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas).
</source>
        <translation>%1: no hi ha cap pantalla gràfica on obrir la finestra (DISPLAY i WAYLAND_DISPLAY no estan definides).
</translation>
    </message>
    <message>
        <source>la pantalla X11 «%1» (DISPLAY)</source>
        <translation>la pantalla X11 «%1» (DISPLAY)</translation>
    </message>
    <message>
        <source>la pantalla Wayland «%1» (WAYLAND_DISPLAY)</source>
        <translation>la pantalla Wayland «%1» (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>la plataforma «%1» (QT_QPA_PLATFORM)</source>
        <translation>la plataforma «%1» (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2.
</source>
        <extracomment>%2 is one of &quot;the X11 display&quot;, &quot;the Wayland display&quot;, &quot;the platform&quot;.</extracomment>
        <translation>%1: no s&apos;ha pogut obrir %2.
</translation>
    </message>
    <message>
        <source>X11 «%1»</source>
        <translation>X11 «%1»</translation>
    </message>
    <message>
        <source>Wayland «%1»</source>
        <translation>Wayland «%1»</translation>
    </message>
    <message>
        <source>la plataforma «%1»</source>
        <translation>la plataforma «%1»</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2; se usa %3.
</source>
        <extracomment>%2 is one of &quot;the X11 display&quot;, &quot;the Wayland display&quot;, &quot;the platform&quot;; %3 the display that opened instead (&quot;Wayland «wayland-0»&quot;, &quot;X11 «:0»&quot;).</extracomment>
        <translation>%1: no s&apos;ha pogut obrir %2; s&apos;utilitza %3.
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
        <translation>Confirmació</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Pregunta</source>
        <extracomment>What a screen reader says of the question mark beside the leave question.</extracomment>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>TFormTolvara</name>
    <message>
        <source>Tablero de juego</source>
        <translation>Tauler de joc</translation>
    </message>
    <message>
        <source>Máquina</source>
        <translation>Màquina</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Torn</translation>
    </message>
    <message>
        <source>Casillas</source>
        <translation>Caselles</translation>
    </message>
    <message>
        <source>Arriba las casillas de la máquina, abajo las del usuario. Las cifras 1 a 6 juegan la casilla del usuario de ese número. Las flechas mueven la casilla actual y la juegan; Intro o Espacio juegan la casilla actual.</source>
        <translation>A dalt, les caselles de la màquina; a baix, les del jugador. Les xifres de l&apos;1 al 6 juguen la casella del jugador d&apos;aquest número. Les fletxes mouen la casella actual i la juguen; Retorn o Espai juguen la casella actual.</translation>
    </message>
    <message>
        <source>Menú</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>&amp;Juego</source>
        <translation>&amp;Joc</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>Empieza &amp;jugador</source>
        <translation>Comença el &amp;jugador</translation>
    </message>
    <message>
        <source>Empieza &amp;maquina</source>
        <translation>Comença la &amp;màquina</translation>
    </message>
    <message>
        <source>&amp;Retardo</source>
        <translation>&amp;Retard</translation>
    </message>
    <message>
        <source>&amp;Sí</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Ni&amp;vel</source>
        <translation>Ni&amp;vell</translation>
    </message>
    <message>
        <source>&amp;1 Principiante</source>
        <translation>&amp;1 Principiant</translation>
    </message>
    <message>
        <source>&amp;2 Normal</source>
        <translation>&amp;2 Normal</translation>
    </message>
    <message>
        <source>&amp;3 Medio</source>
        <translation>&amp;3 Mitjà</translation>
    </message>
    <message>
        <source>&amp;4 Alto</source>
        <translation>&amp;4 Alt</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Paso atrás</source>
        <translation>&amp;Pas enrere</translation>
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


&gt;&gt;&gt;Objectiu: Capturar el màxim nombre de llavors. Guanya qui
   hagi fet més captures al final de la partida.

&gt;&gt;&gt;Moviments: Un moviment consisteix a treure totes les llavors
   d&apos;una de les teves caselles (amb un clic) i deixar-ne una a
   cadascuna de les següents en sentit contrari a les agulles
   del rellotge (això és automàtic). Els jugadors mouen per
   torns, llevat que un no tingui cap casella seva amb llavors.

&gt;&gt;&gt;Captures: Si en fer un moviment l&apos;última llavor cau en una
   casella contrària que conté 2 o 3 llavors (abans de moure en
   tenia 1 o 2), es buida la casella i les seves llavors passen
   al marcador de qui ha mogut. Si la casella anterior també en
   té 2 o 3, també es capturen, sigui quin sigui el camp on és
   aquesta casella.

&gt;&gt;&gt;Final: O bé quan queden 0 o 1 llavors, o bé quan, amb 2
   llavors al tauler, el jugador a qui toca moure no pot fer
   cap captura en el moviment següent.</translation>
    </message>
    <message>
        <source>Casilla %1 de la máquina</source>
        <translation>Casella %1 de la màquina</translation>
    </message>
    <message>
        <source>Casilla %1 del usuario</source>
        <translation>Casella %1 del jugador</translation>
    </message>
    <message>
        <source>1 semilla</source>
        <translation>1 llavor</translation>
    </message>
    <message numerus="yes">
        <source>%n semillas</source>
        <translation>
            <numerusform>%n llavor</numerusform>
            <numerusform>%n llavors</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A pit or a score named, then what it holds: &quot;Pit 3: 4 seeds&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Turno: sin partida</source>
        <translation>Torn: sense partida</translation>
    </message>
    <message>
        <source>Turno: juega el usuario</source>
        <translation>Torn: juga el jugador</translation>
    </message>
    <message>
        <source>Turno: juega la máquina</source>
        <translation>Torn: juga la màquina</translation>
    </message>
    <message>
        <source>Turno: partida terminada</source>
        <translation>Torn: partida acabada</translation>
    </message>
    <message>
        <source>Puntos de la máquina</source>
        <translation>Punts de la màquina</translation>
    </message>
    <message>
        <source>Puntos del usuario</source>
        <translation>Punts del jugador</translation>
    </message>
    <message>
        <source>Juego TOLVARA</source>
        <translation>Joc TOLVARA</translation>
    </message>
    <message>
        <source>Voy a mover las semillas de mi casilla </source>
        <extracomment>The number of the computer&apos;s pit, 1 to 6 from the left, follows the text.</extracomment>
        <translation>Mouré les llavors de la meva casella </translation>
    </message>
    <message>
        <source>****Fin de la partida****

      ¡¡¡ENHORABUENA!!!
La máquina no ha podido contigo</source>
        <translation>****Fi de la partida****

      ENHORABONA!!!
La màquina no ha pogut amb tu</translation>
    </message>
    <message>
        <source>****Fin de la partida****

         Ota vez será  :-(
¡Practica un poco más que te hace falta!</source>
        <translation>****Fi de la partida****

         Una altra vegada serà  :-(
Practica una mica més, que et fa falta!</translation>
    </message>
    <message>
        <source>**** Error de movimiento: ****

Esa casilla es del contrincante
Haga clic en una de sus casillas</source>
        <translation>**** Error de moviment: ****

Aquesta casella és del contrincant
Feu clic en una de les vostres caselles</translation>
    </message>
    <message>
        <source>**** Error de movimiento: ****

Esa casilla no tiene semillas para mover
Haga clic en otra casilla</source>
        <translation>**** Error de moviment: ****

Aquesta casella no té llavors per moure
Feu clic en una altra casella</translation>
    </message>
    <message>
        <source>Método abreviado de Paso Atrás
      Ctrl+P</source>
        <translation>Drecera de Pas enrere
      Ctrl+P</translation>
    </message>
    <message>
        <source>****Error en funcionalidad****

No hay ninguna jugada anterior!!!!</source>
        <translation>****Error de funcionament****

No hi ha cap jugada anterior!!!!</translation>
    </message>
    <message>
        <source>¿Te quieres ir en serio?</source>
        <translation>De debò que te&apos;n vols anar?</translation>
    </message>
    <message>
        <source>Hasta otro juego!

pasa un buen día  ;-)</source>
        <translation>Fins a una altra partida!

que passis un bon dia  ;-)</translation>
    </message>
    <message>
        <source>Excepción desconocida</source>
        <translation>Excepció desconeguda</translation>
    </message>
    <message>
        <source>última jugada de la máquina</source>
        <translation>darrera jugada de la màquina</translation>
    </message>
</context>
</TS>
