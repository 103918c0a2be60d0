<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>LineaOrdenes</name>
    <message>
        <source>Muestra esta ayuda y termina.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Muestra la versión y termina.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>valor</source>
        <translation>valore</translation>
    </message>
    <message>
        <source>Uso: %1 [opciones]

Vendrilo, juego de siembra y captura en un tablero de dos filas contra el ordenador.
Sin opciones abre la ventana del juego.

Opciones:
</source>
        <translation>Uso: %1 [opzioni]

Vendrilo, gioco di semina e cattura su un tavoliere di due file contro il computer.
Senza opzioni apre la finestra del gioco.

Opzioni:
</translation>
    </message>
    <message>
        <source>
Acepta también las opciones comunes de Qt, como -style o -platform.
</source>
        <translation>
Accetta anche le opzioni comuni di Qt, come -style o -platform.
</translation>
    </message>
    <message>
        <source>opción desconocida «%1»</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>argumento inesperado «%1»</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>%1: %2
Prueba «%1 --help» para ver las opciones.
</source>
        <translation>%1: %2
Prova «%1 --help» per vedere le opzioni.
</translation>
    </message>
</context>
<context>
    <name>Plataforma</name>
    <message>
        <source>Ejecútalo desde una sesión gráfica (X11 o Wayland), o indica la pantalla, por ejemplo «DISPLAY=:0 %1».
</source>
        <translation>Avvialo da una sessione grafica (X11 o Wayland), oppure indica lo schermo, per esempio «DISPLAY=:0 %1».
</translation>
    </message>
    <message>
        <source>%1: no hay ninguna pantalla gráfica donde abrir la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas).
</source>
        <translation>%1: non c&apos;è nessuno schermo grafico su cui aprire la finestra (DISPLAY e WAYLAND_DISPLAY non sono definite).
</translation>
    </message>
    <message>
        <source>la pantalla X11 «%1» (DISPLAY)</source>
        <translation>lo schermo X11 «%1» (DISPLAY)</translation>
    </message>
    <message>
        <source>la pantalla Wayland «%1» (WAYLAND_DISPLAY)</source>
        <translation>lo schermo Wayland «%1» (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>la plataforma «%1» (QT_QPA_PLATFORM)</source>
        <translation>la piattaforma «%1» (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2.
</source>
        <extracomment>%2 is one of &quot;the X11 display&quot;, &quot;the Wayland display&quot;, &quot;the platform&quot;.</extracomment>
        <translation>%1: impossibile aprire %2.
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
        <translation>la piattaforma «%1»</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2; se usa %3.
</source>
        <extracomment>%2 is one of &quot;the X11 display&quot;, &quot;the Wayland display&quot;, &quot;the platform&quot;; %3 the display that opened instead (&quot;Wayland «wayland-0»&quot;, &quot;X11 «:0»&quot;).</extracomment>
        <translation>%1: impossibile aprire %2; si usa %3.
</translation>
    </message>
</context>
<context>
    <name>TAplicacion</name>
    <message>
        <source>Error</source>
        <extracomment>What a screen reader says of the error sign in the box of an unexpected error.</extracomment>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>TEntornoReal</name>
    <message>
        <source>Confirm</source>
        <extracomment>The title of the leave question, as the desktop titles a confirmation.</extracomment>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Pregunta</source>
        <extracomment>What a screen reader says of the question mark beside the leave question.</extracomment>
        <translation>Domanda</translation>
    </message>
</context>
<context>
    <name>TFormTolvara</name>
    <message>
        <source>Tablero de juego</source>
        <translation>Tavoliere di gioco</translation>
    </message>
    <message>
        <source>Máquina</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Casillas</source>
        <translation>Buche</translation>
    </message>
    <message>
        <source>Arriba las casillas de la máquina, abajo las del usuario. Las cifras 1 a 6 juegan la casilla del usuario de ese número. Las flechas mueven la casilla actual y la juegan; Intro o Espacio juegan la casilla actual.</source>
        <translation>In alto le buche del computer, in basso quelle del giocatore. Le cifre da 1 a 6 giocano la buca del giocatore con quel numero. Le frecce spostano la buca attuale e la giocano; Invio o Spazio giocano la buca attuale.</translation>
    </message>
    <message>
        <source>Menú</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Juego</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>Empieza &amp;jugador</source>
        <translation>Inizia il &amp;giocatore</translation>
    </message>
    <message>
        <source>Empieza &amp;maquina</source>
        <translation>Inizia il &amp;computer</translation>
    </message>
    <message>
        <source>&amp;Retardo</source>
        <translation>&amp;Ritardo</translation>
    </message>
    <message>
        <source>&amp;Sí</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Ni&amp;vel</source>
        <translation>&amp;Livello</translation>
    </message>
    <message>
        <source>&amp;1 Principiante</source>
        <translation>&amp;1 Principiante</translation>
    </message>
    <message>
        <source>&amp;2 Normal</source>
        <translation>&amp;2 Normale</translation>
    </message>
    <message>
        <source>&amp;3 Medio</source>
        <translation>&amp;3 Medio</translation>
    </message>
    <message>
        <source>&amp;4 Alto</source>
        <translation>&amp;4 Avanzato</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Paso atrás</source>
        <translation>&amp;Torna indietro</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Aiuto</translation>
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


&gt;&gt;&gt;Scopo: Catturare il maggior numero di semi. Vince chi ha
   fatto più catture alla fine della partita.

&gt;&gt;&gt;Mosse: Una mossa consiste nel togliere tutti i semi da una
   delle proprie buche (con un clic) e lasciarne uno in ognuna
   delle buche successive, in senso antiorario (questo avviene
   da solo). I giocatori muovono a turno, tranne quando uno dei
   due non ha nessuna buca propria con dei semi.

&gt;&gt;&gt;Catture: Se con una mossa l&apos;ultimo seme cade in una buca
   avversaria che ne contiene 2 o 3 (prima della mossa ne aveva
   1 o 2), la buca viene svuotata e i suoi semi vanno al
   punteggio di chi ha mosso. Se anche la buca precedente ne
   contiene 2 o 3, anche quelli vengono catturati, in qualunque
   campo si trovi quella buca.

&gt;&gt;&gt;Fine: Quando restano 0 o 1 semi, oppure quando, con 2 semi
   sul tavoliere, il giocatore di turno non può fare nessuna
   cattura con la mossa successiva.</translation>
    </message>
    <message>
        <source>Casilla %1 de la máquina</source>
        <translation>Buca %1 del computer</translation>
    </message>
    <message>
        <source>Casilla %1 del usuario</source>
        <translation>Buca %1 del giocatore</translation>
    </message>
    <message>
        <source>1 semilla</source>
        <translation>1 seme</translation>
    </message>
    <message numerus="yes">
        <source>%n semillas</source>
        <translation>
            <numerusform>%n seme</numerusform>
            <numerusform>%n semi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A pit or a score named, then what it holds: &quot;Pit 3: 4 seeds&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Turno: sin partida</source>
        <translation>Turno: nessuna partita</translation>
    </message>
    <message>
        <source>Turno: juega el usuario</source>
        <translation>Turno: tocca al giocatore</translation>
    </message>
    <message>
        <source>Turno: juega la máquina</source>
        <translation>Turno: tocca al computer</translation>
    </message>
    <message>
        <source>Turno: partida terminada</source>
        <translation>Turno: partita finita</translation>
    </message>
    <message>
        <source>Puntos de la máquina</source>
        <translation>Punti del computer</translation>
    </message>
    <message>
        <source>Puntos del usuario</source>
        <translation>Punti del giocatore</translation>
    </message>
    <message>
        <source>Juego TOLVARA</source>
        <translation>Gioco TOLVARA</translation>
    </message>
    <message>
        <source>Voy a mover las semillas de mi casilla </source>
        <extracomment>The number of the computer&apos;s pit, 1 to 6 from the left, follows the text.</extracomment>
        <translation>Muovo i semi della mia buca </translation>
    </message>
    <message>
        <source>****Fin de la partida****

      ¡¡¡ENHORABUENA!!!
La máquina no ha podido contigo</source>
        <translation>****Fine della partita****

      COMPLIMENTI!!!
Il computer non ce l&apos;ha fatta contro di te</translation>
    </message>
    <message>
        <source>****Fin de la partida****

         Ota vez será  :-(
¡Practica un poco más que te hace falta!</source>
        <translation>****Fine della partita****

         Sarà per la prossima volta  :-(
Esercitati ancora un po&apos;, ne hai bisogno!</translation>
    </message>
    <message>
        <source>**** Error de movimiento: ****

Esa casilla es del contrincante
Haga clic en una de sus casillas</source>
        <translation>**** Errore di mossa: ****

Quella buca è dell&apos;avversario
Fai clic su una delle tue buche</translation>
    </message>
    <message>
        <source>**** Error de movimiento: ****

Esa casilla no tiene semillas para mover
Haga clic en otra casilla</source>
        <translation>**** Errore di mossa: ****

Quella buca non ha semi da muovere
Fai clic su un&apos;altra buca</translation>
    </message>
    <message>
        <source>Método abreviado de Paso Atrás
      Ctrl+P</source>
        <translation>Scorciatoia di Torna indietro
      Ctrl+P</translation>
    </message>
    <message>
        <source>****Error en funcionalidad****

No hay ninguna jugada anterior!!!!</source>
        <translation>****Errore di funzionamento****

Non c&apos;è nessuna mossa precedente!!!!</translation>
    </message>
    <message>
        <source>¿Te quieres ir en serio?</source>
        <translation>Vuoi davvero andartene?</translation>
    </message>
    <message>
        <source>Hasta otro juego!

pasa un buen día  ;-)</source>
        <translation>Alla prossima partita!

buona giornata  ;-)</translation>
    </message>
    <message>
        <source>Excepción desconocida</source>
        <translation>Eccezione sconosciuta</translation>
    </message>
    <message>
        <source>última jugada de la máquina</source>
        <translation>ultima mossa del computer</translation>
    </message>
</context>
</TS>
