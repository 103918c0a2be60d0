<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>Baraja</name>
    <message>
        <source>Dupliko: no encuentro los dibujos en %1 (hay %2 seguidos y hacen falta %3): </source>
        <translation>Dupliko: non trovo le figure in %1 (ce ne sono %2 di seguito e ne servono %3): </translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>non è una cartella</translation>
    </message>
</context>
<context>
    <name>EstructuraGif</name>
    <message>
        <source>correcto</source>
        <translation>valido</translation>
    </message>
    <message>
        <source>no es un GIF</source>
        <translation>non è un GIF</translation>
    </message>
    <message>
        <source>GIF truncado</source>
        <translation>GIF troncato</translation>
    </message>
    <message>
        <source>GIF con un bloque desconocido</source>
        <translation>GIF con un blocco sconosciuto</translation>
    </message>
    <message>
        <source>GIF de tamaño nulo o mayor que el permitido</source>
        <translation>GIF di dimensione nulla o più grande del consentito</translation>
    </message>
    <message>
        <source>GIF con un cuadro nulo o mayor que el permitido</source>
        <translation>GIF con un fotogramma nullo o più grande del consentito</translation>
    </message>
    <message>
        <source>GIF con datos comprimidos no válidos</source>
        <translation>GIF con dati compressi non validi</translation>
    </message>
    <message>
        <source>GIF con demasiados cuadros</source>
        <translation>GIF con troppi fotogrammi</translation>
    </message>
    <message>
        <source>GIF animado con demasiados píxeles en total</source>
        <translation>GIF animato con troppi pixel in totale</translation>
    </message>
    <message>
        <source>GIF sin ningún cuadro</source>
        <translation>GIF senza nessun fotogramma</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Selecciona el número de parejas</source>
        <translation>Scegli il numero di coppie</translation>
    </message>
    <message>
        <source>%1 PAREJAS</source>
        <translation>%1 COPPIE</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>NO ENCUENTRO LOS DIBUJOS</source>
        <translation>NON TROVO LE FIGURE</translation>
    </message>
    <message>
        <source>Puntos del jugador %1</source>
        <translation>Punti del giocatore %1</translation>
    </message>
    <message>
        <source>Puntos de %1</source>
        <translation>Punti di %1</translation>
    </message>
    <message>
        <source>Parejas encontradas</source>
        <translation>Coppie trovate</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Tus datos son</source>
        <translation>I tuoi dati</translation>
    </message>
    <message>
        <source>1 jugador</source>
        <translation>1 giocatore</translation>
    </message>
    <message>
        <source>2 jugadores</source>
        <translation>2 giocatori</translation>
    </message>
    <message>
        <source>Un jugador</source>
        <translation>Un giocatore</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Dos jugadores</source>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>Nombre 1</source>
        <translation>Nome 1</translation>
    </message>
    <message>
        <source>Nombre 2</source>
        <translation>Nome 2</translation>
    </message>
    <message>
        <source>ACEPTAR</source>
        <translation>CONFERMA</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Fin juego</source>
        <translation>Fine gioco</translation>
    </message>
    <message>
        <source>SEGUIR JUGANDO</source>
        <translation>GIOCA ANCORA</translation>
    </message>
    <message>
        <source>FIN JUEGO</source>
        <translation>FINE GIOCO</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Dibujo de presentación</source>
        <translation>Immagine iniziale</translation>
    </message>
    <message>
        <source>QUOR - ABRIL 2001</source>
        <translation>QUOR - APRILE 2001</translation>
    </message>
    <message>
        <source>CONTINUAR</source>
        <translation>CONTINUA</translation>
    </message>
</context>
<context>
    <name>LecturaDibujo</name>
    <message>
        <source>no existe</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>se puede leer</source>
        <translation>si può leggere</translation>
    </message>
    <message>
        <source>es un enlace roto</source>
        <translation>è un collegamento interrotto</translation>
    </message>
    <message>
        <source>no hay permiso para leerlo</source>
        <translation>manca il permesso di leggerlo</translation>
    </message>
    <message>
        <source>no es un archivo</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>pasa de %1 MB</source>
        <translation>supera %1 MB</translation>
    </message>
</context>
<context>
    <name>LineaDeOrdenes</name>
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

Dupliko, juego de parejas de dibujos para uno o dos jugadores.
Sin opciones abre la ventana de inicio del juego.

Opciones:
</source>
        <translation>Uso: %1 [opzioni]

Dupliko, gioco di coppie di figure per uno o due giocatori.
Senza opzioni apre la finestra iniziale del gioco.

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
    <name>Marco</name>
    <message>
        <source>Pareja encontrada</source>
        <translation>Coppia trovata</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message numerus="yes">
        <source>%1 has acabado el brindol con  %2 intentos</source>
        <translation>
            <numerusform>%1, hai finito il BRINDOL in %2 tentativo</numerusform>
            <numerusform>%1, hai finito il BRINDOL in %2 tentativi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tiene %2 puntos</source>
        <translation>
            <numerusform>%1 ha %2 punto</numerusform>
            <numerusform>%1 ha %2 punti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> tiene %1 puntos</source>
        <extracomment>The first player typed no name: the line begins where the name would be.</extracomment>
        <translation>
            <numerusform>Il giocatore 1 ha %1 punto</numerusform>
            <numerusform>Il giocatore 1 ha %1 punti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NombresDibujos</name>
    <message>
        <source>perro</source>
        <translation>cane</translation>
    </message>
    <message>
        <source>gato</source>
        <translation>gatto</translation>
    </message>
    <message>
        <source>cerdo</source>
        <translation>maiale</translation>
    </message>
    <message>
        <source>rana</source>
        <translation>rana</translation>
    </message>
    <message>
        <source>león</source>
        <translation>leone</translation>
    </message>
    <message>
        <source>pollito</source>
        <translation>pulcino</translation>
    </message>
    <message>
        <source>pulpo</source>
        <translation>polpo</translation>
    </message>
    <message>
        <source>elefante</source>
        <translation>elefante</translation>
    </message>
    <message>
        <source>tortuga</source>
        <translation>tartaruga</translation>
    </message>
    <message>
        <source>mariquita</source>
        <translation>coccinella</translation>
    </message>
    <message>
        <source>pingüino</source>
        <translation>pinguino</translation>
    </message>
    <message>
        <source>pez</source>
        <translation>pesce</translation>
    </message>
    <message>
        <source>caracol</source>
        <translation>lumaca</translation>
    </message>
    <message>
        <source>mariposa</source>
        <translation>farfalla</translation>
    </message>
    <message>
        <source>jirafa</source>
        <translation>giraffa</translation>
    </message>
    <message>
        <source>cangrejo</source>
        <translation>granchio</translation>
    </message>
    <message>
        <source>ballena</source>
        <translation>balena</translation>
    </message>
    <message>
        <source>cebra</source>
        <translation>zebra</translation>
    </message>
    <message>
        <source>conejo</source>
        <translation>coniglio</translation>
    </message>
    <message>
        <source>pato</source>
        <translation>anatra</translation>
    </message>
    <message>
        <source>manzana</source>
        <translation>mela</translation>
    </message>
    <message>
        <source>plátano</source>
        <translation>banana</translation>
    </message>
    <message>
        <source>fresa</source>
        <translation>fragola</translation>
    </message>
    <message>
        <source>uvas</source>
        <translation>uva</translation>
    </message>
    <message>
        <source>sandía</source>
        <translation>anguria</translation>
    </message>
    <message>
        <source>piña</source>
        <translation>ananas</translation>
    </message>
    <message>
        <source>cerezas</source>
        <translation>ciliegie</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>arancia</translation>
    </message>
    <message>
        <source>zanahoria</source>
        <translation>carota</translation>
    </message>
    <message>
        <source>brócoli</source>
        <translation>broccoli</translation>
    </message>
    <message>
        <source>helado</source>
        <translation>gelato</translation>
    </message>
    <message>
        <source>coche</source>
        <translation>macchina</translation>
    </message>
    <message>
        <source>autobús</source>
        <translation>autobus</translation>
    </message>
    <message>
        <source>avión</source>
        <translation>aereo</translation>
    </message>
    <message>
        <source>velero</source>
        <translation>barca a vela</translation>
    </message>
    <message>
        <source>cohete</source>
        <translation>razzo</translation>
    </message>
    <message>
        <source>bicicleta</source>
        <translation>bicicletta</translation>
    </message>
    <message>
        <source>tren</source>
        <translation>treno</translation>
    </message>
    <message>
        <source>helicóptero</source>
        <translation>elicottero</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>trattore</translation>
    </message>
    <message>
        <source>balón</source>
        <translation>pallone</translation>
    </message>
    <message>
        <source>paraguas</source>
        <translation>ombrello</translation>
    </message>
    <message>
        <source>despertador</source>
        <translation>sveglia</translation>
    </message>
    <message>
        <source>regalo</source>
        <translation>regalo</translation>
    </message>
    <message>
        <source>casa</source>
        <translation>casa</translation>
    </message>
    <message>
        <source>estrella</source>
        <translation>stella</translation>
    </message>
    <message>
        <source>arcoíris</source>
        <translation>arcobaleno</translation>
    </message>
    <message>
        <source>zapatilla</source>
        <translation>scarpa da ginnastica</translation>
    </message>
    <message>
        <source>gafas de sol</source>
        <translation>occhiali da sole</translation>
    </message>
    <message>
        <source>Carta %1: boca abajo</source>
        <translation>Carta %1: coperta</translation>
    </message>
    <message>
        <source>dibujo %1</source>
        <translation>figura %1</translation>
    </message>
    <message>
        <source>Carta %1: %2</source>
        <translation>Carta %1: %2</translation>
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
        <translation>%1: impossibile aprire %2; si usa %3.
</translation>
    </message>
</context>
<context>
    <name>Tablero</name>
    <message>
        <source>juegas %1</source>
        <translation>tocca a %1</translation>
    </message>
    <message>
        <source>juegas </source>
        <extracomment>The player on turn has no name.</extracomment>
        <translation>tocca a te</translation>
    </message>
</context>
</TS>
