<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>LineaOrdenes</name>
    <message>
        <source>Muestra esta ayuda y termina.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Muestra la versión y termina.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>valor</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>Uso: %1 [opciones]

Vendrilo, juego de siembra y captura en un tablero de dos filas contra el ordenador.
Sin opciones abre la ventana del juego.

Opciones:
</source>
        <translation>Utilisation&#xa0;: %1 [options]

Vendrilo, jeu de semailles et de prises sur un plateau de deux rangées contre l&apos;ordinateur.
Sans option, ouvre la fenêtre du jeu.

Options&#xa0;:
</translation>
    </message>
    <message>
        <source>
Acepta también las opciones comunes de Qt, como -style o -platform.
</source>
        <translation>
Accepte aussi les options communes de Qt, comme -style ou -platform.
</translation>
    </message>
    <message>
        <source>opción desconocida «%1»</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>argumento inesperado «%1»</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2
Prueba «%1 --help» para ver las opciones.
</source>
        <translation>%1: %2
Essayez «&#xa0;%1 --help&#xa0;» pour voir les options.
</translation>
    </message>
</context>
<context>
    <name>Plataforma</name>
    <message>
        <source>Ejecútalo desde una sesión gráfica (X11 o Wayland), o indica la pantalla, por ejemplo «DISPLAY=:0 %1».
</source>
        <translation>Lancez-le depuis une session graphique (X11 ou Wayland), ou indiquez l&apos;écran, par exemple «&#xa0;DISPLAY=:0 %1&#xa0;».
</translation>
    </message>
    <message>
        <source>%1: no hay ninguna pantalla gráfica donde abrir la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas).
</source>
        <translation>%1: aucun écran graphique où ouvrir la fenêtre (DISPLAY et WAYLAND_DISPLAY ne sont pas définies).
</translation>
    </message>
    <message>
        <source>la pantalla X11 «%1» (DISPLAY)</source>
        <translation>l&apos;écran X11 «&#xa0;%1&#xa0;» (DISPLAY)</translation>
    </message>
    <message>
        <source>la pantalla Wayland «%1» (WAYLAND_DISPLAY)</source>
        <translation>l&apos;écran Wayland «&#xa0;%1&#xa0;» (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>la plataforma «%1» (QT_QPA_PLATFORM)</source>
        <translation>la plateforme «&#xa0;%1&#xa0;» (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2.
</source>
        <extracomment>%2 is one of &quot;the X11 display&quot;, &quot;the Wayland display&quot;, &quot;the platform&quot;.</extracomment>
        <translation>%1: impossible d&apos;ouvrir %2.
</translation>
    </message>
    <message>
        <source>X11 «%1»</source>
        <translation>X11 «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Wayland «%1»</source>
        <translation>Wayland «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>la plataforma «%1»</source>
        <translation>la plateforme «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2; se usa %3.
</source>
        <extracomment>%2 is one of &quot;the X11 display&quot;, &quot;the Wayland display&quot;, &quot;the platform&quot;; %3 the display that opened instead (&quot;Wayland «wayland-0»&quot;, &quot;X11 «:0»&quot;).</extracomment>
        <translation>%1: impossible d&apos;ouvrir %2&#xa0;; utilisation de %3 à la place.
</translation>
    </message>
</context>
<context>
    <name>TAplicacion</name>
    <message>
        <source>Error</source>
        <extracomment>What a screen reader says of the error sign in the box of an unexpected error.</extracomment>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TEntornoReal</name>
    <message>
        <source>Confirm</source>
        <extracomment>The title of the leave question, as the desktop titles a confirmation.</extracomment>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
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
        <translation>Plateau de jeu</translation>
    </message>
    <message>
        <source>Máquina</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Casillas</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Arriba las casillas de la máquina, abajo las del usuario. Las cifras 1 a 6 juegan la casilla del usuario de ese número. Las flechas mueven la casilla actual y la juegan; Intro o Espacio juegan la casilla actual.</source>
        <translation>En haut les cases de l&apos;ordinateur, en bas celles du joueur. Les chiffres 1 à 6 jouent la case du joueur de ce numéro. Les flèches déplacent la case courante et la jouent&#xa0;; Entrée ou Espace jouent la case courante.</translation>
    </message>
    <message>
        <source>Menú</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Juego</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Empieza &amp;jugador</source>
        <translation>Le &amp;joueur commence</translation>
    </message>
    <message>
        <source>Empieza &amp;maquina</source>
        <translation>L&apos;&amp;ordinateur commence</translation>
    </message>
    <message>
        <source>&amp;Retardo</source>
        <translation>&amp;Ralenti</translation>
    </message>
    <message>
        <source>&amp;Sí</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Ni&amp;vel</source>
        <translation>Ni&amp;veau</translation>
    </message>
    <message>
        <source>&amp;1 Principiante</source>
        <translation>&amp;1 Débutant</translation>
    </message>
    <message>
        <source>&amp;2 Normal</source>
        <translation>&amp;2 Normal</translation>
    </message>
    <message>
        <source>&amp;3 Medio</source>
        <translation>&amp;3 Moyen</translation>
    </message>
    <message>
        <source>&amp;4 Alto</source>
        <translation>&amp;4 Avancé</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Paso atrás</source>
        <translation>&amp;Retour en arrière</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Aide</translation>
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


&gt;&gt;&gt;But&#xa0;: Capturer le plus de graines possible. Le gagnant est
   celui qui a fait le plus de prises à la fin de la partie.

&gt;&gt;&gt;Coups&#xa0;: Jouer un coup, c&apos;est prendre toutes les graines de
   l&apos;une de ses cases (d&apos;un clic) et en déposer une dans chacune
   des cases suivantes, dans le sens inverse des aiguilles d&apos;une
   montre (c&apos;est automatique). Les joueurs jouent à tour de rôle,
   sauf si l&apos;un d&apos;eux n&apos;a plus aucune case avec des graines.

&gt;&gt;&gt;Prises&#xa0;: Si la dernière graine d&apos;un coup tombe dans une case
   adverse qui contient alors 2 ou 3 graines (elle en avait 1 ou
   2 avant le coup), la case est vidée et ses graines vont au
   score du joueur qui a joué. Si la case précédente contient
   aussi 2 ou 3 graines, elles sont prises elles aussi, quel que
   soit le camp de cette case.

&gt;&gt;&gt;Fin&#xa0;: Soit quand il reste 0 ou 1 graine, soit quand il reste
   2 graines sur le plateau et que le joueur dont c&apos;est le tour
   ne peut faire aucune prise au coup suivant.</translation>
    </message>
    <message>
        <source>Casilla %1 de la máquina</source>
        <translation>Case %1 de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Casilla %1 del usuario</source>
        <translation>Case %1 du joueur</translation>
    </message>
    <message>
        <source>1 semilla</source>
        <translation>1 graine</translation>
    </message>
    <message numerus="yes">
        <source>%n semillas</source>
        <translation>
            <numerusform>%n graine</numerusform>
            <numerusform>%n graines</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A pit or a score named, then what it holds: &quot;Pit 3: 4 seeds&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Turno: sin partida</source>
        <translation>Tour&#xa0;: pas de partie</translation>
    </message>
    <message>
        <source>Turno: juega el usuario</source>
        <translation>Tour&#xa0;: au joueur</translation>
    </message>
    <message>
        <source>Turno: juega la máquina</source>
        <translation>Tour&#xa0;: à l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Turno: partida terminada</source>
        <translation>Tour&#xa0;: partie terminée</translation>
    </message>
    <message>
        <source>Puntos de la máquina</source>
        <translation>Points de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Puntos del usuario</source>
        <translation>Points du joueur</translation>
    </message>
    <message>
        <source>Juego TOLVARA</source>
        <translation>Jeu TOLVARA</translation>
    </message>
    <message>
        <source>Voy a mover las semillas de mi casilla </source>
        <extracomment>The number of the computer&apos;s pit, 1 to 6 from the left, follows the text.</extracomment>
        <translation>Je vais semer les graines de ma case </translation>
    </message>
    <message>
        <source>****Fin de la partida****

      ¡¡¡ENHORABUENA!!!
La máquina no ha podido contigo</source>
        <translation>****Fin de la partie****

      FÉLICITATIONS&#xa0;!!!
L&apos;ordinateur n&apos;a rien pu contre toi</translation>
    </message>
    <message>
        <source>****Fin de la partida****

         Ota vez será  :-(
¡Practica un poco más que te hace falta!</source>
        <translation>****Fin de la partie****

         Ce sera pour une autre fois  :-(
Entraîne-toi encore un peu, tu en as besoin&#xa0;!</translation>
    </message>
    <message>
        <source>**** Error de movimiento: ****

Esa casilla es del contrincante
Haga clic en una de sus casillas</source>
        <translation>**** Coup impossible&#xa0;: ****

Cette case appartient à l&apos;adversaire
Cliquez sur l&apos;une de vos cases</translation>
    </message>
    <message>
        <source>**** Error de movimiento: ****

Esa casilla no tiene semillas para mover
Haga clic en otra casilla</source>
        <translation>**** Coup impossible&#xa0;: ****

Cette case n&apos;a pas de graines à jouer
Cliquez sur une autre case</translation>
    </message>
    <message>
        <source>Método abreviado de Paso Atrás
      Ctrl+P</source>
        <translation>Raccourci de Retour en arrière
      Ctrl+P</translation>
    </message>
    <message>
        <source>****Error en funcionalidad****

No hay ninguna jugada anterior!!!!</source>
        <translation>****Erreur de fonctionnement****

Il n&apos;y a aucun coup précédent&#xa0;!!!!</translation>
    </message>
    <message>
        <source>¿Te quieres ir en serio?</source>
        <translation>Tu veux vraiment partir&#xa0;?</translation>
    </message>
    <message>
        <source>Hasta otro juego!

pasa un buen día  ;-)</source>
        <translation>À la prochaine partie&#xa0;!

bonne journée  ;-)</translation>
    </message>
    <message>
        <source>Excepción desconocida</source>
        <translation>Exception inconnue</translation>
    </message>
    <message>
        <source>última jugada de la máquina</source>
        <translation>dernier coup de l&apos;ordinateur</translation>
    </message>
</context>
</TS>
