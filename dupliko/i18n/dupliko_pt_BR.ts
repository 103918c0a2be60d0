<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="es">
<context>
    <name>Baraja</name>
    <message>
        <source>Dupliko: no encuentro los dibujos en %1 (hay %2 seguidos y hacen falta %3): </source>
        <translation>Dupliko: não encontro as figuras em %1 (há %2 seguidas e são necessárias %3): </translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>não é uma pasta</translation>
    </message>
</context>
<context>
    <name>EstructuraGif</name>
    <message>
        <source>correcto</source>
        <translation>válido</translation>
    </message>
    <message>
        <source>no es un GIF</source>
        <translation>não é um GIF</translation>
    </message>
    <message>
        <source>GIF truncado</source>
        <translation>GIF truncado</translation>
    </message>
    <message>
        <source>GIF con un bloque desconocido</source>
        <translation>GIF com um bloco desconhecido</translation>
    </message>
    <message>
        <source>GIF de tamaño nulo o mayor que el permitido</source>
        <translation>GIF de tamanho nulo ou maior que o permitido</translation>
    </message>
    <message>
        <source>GIF con un cuadro nulo o mayor que el permitido</source>
        <translation>GIF com um quadro nulo ou maior que o permitido</translation>
    </message>
    <message>
        <source>GIF con datos comprimidos no válidos</source>
        <translation>GIF com dados comprimidos inválidos</translation>
    </message>
    <message>
        <source>GIF con demasiados cuadros</source>
        <translation>GIF com quadros demais</translation>
    </message>
    <message>
        <source>GIF animado con demasiados píxeles en total</source>
        <translation>GIF animado com pixels demais no total</translation>
    </message>
    <message>
        <source>GIF sin ningún cuadro</source>
        <translation>GIF sem nenhum quadro</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Selecciona el número de parejas</source>
        <translation>Escolha o número de pares</translation>
    </message>
    <message>
        <source>%1 PAREJAS</source>
        <translation>%1 PARES</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>NO ENCUENTRO LOS DIBUJOS</source>
        <translation>NÃO ENCONTRO AS FIGURAS</translation>
    </message>
    <message>
        <source>Puntos del jugador %1</source>
        <translation>Pontos do jogador %1</translation>
    </message>
    <message>
        <source>Puntos de %1</source>
        <translation>Pontos de %1</translation>
    </message>
    <message>
        <source>Parejas encontradas</source>
        <translation>Pares encontrados</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Tus datos son</source>
        <translation>Seus dados</translation>
    </message>
    <message>
        <source>1 jugador</source>
        <translation>1 jogador</translation>
    </message>
    <message>
        <source>2 jugadores</source>
        <translation>2 jogadores</translation>
    </message>
    <message>
        <source>Un jugador</source>
        <translation>Um jogador</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Dos jugadores</source>
        <translation>Dois jogadores</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Fin juego</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>SEGUIR JUGANDO</source>
        <translation>SEGUIR JOGANDO</translation>
    </message>
    <message>
        <source>FIN JUEGO</source>
        <translation>FIM DE JOGO</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Dibujo de presentación</source>
        <translation>Figura de abertura</translation>
    </message>
    <message>
        <source>QUOR - ABRIL 2001</source>
        <translation>QUOR - ABRIL 2001</translation>
    </message>
    <message>
        <source>CONTINUAR</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>LecturaDibujo</name>
    <message>
        <source>no existe</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>se puede leer</source>
        <translation>pode ser lido</translation>
    </message>
    <message>
        <source>es un enlace roto</source>
        <translation>é um link quebrado</translation>
    </message>
    <message>
        <source>no hay permiso para leerlo</source>
        <translation>sem permissão para lê-lo</translation>
    </message>
    <message>
        <source>no es un archivo</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>pasa de %1 MB</source>
        <translation>passa de %1 MB</translation>
    </message>
</context>
<context>
    <name>LineaDeOrdenes</name>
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

Dupliko, juego de parejas de dibujos para uno o dos jugadores.
Sin opciones abre la ventana de inicio del juego.

Opciones:
</source>
        <translation>Uso: %1 [opções]

Dupliko, jogo de pares de figuras para um ou dois jogadores.
Sem opções, abre a janela inicial do jogo.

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
    <name>Marco</name>
    <message>
        <source>Pareja encontrada</source>
        <translation>Par encontrado</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message numerus="yes">
        <source>%1 has acabado el brindol con  %2 intentos</source>
        <translation>
            <numerusform>%1 fez o BRINDOL em %2 tentativa</numerusform>
            <numerusform>%1 fez o BRINDOL em %2 tentativas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tiene %2 puntos</source>
        <translation>
            <numerusform>%1 tem %2 ponto</numerusform>
            <numerusform>%1 tem %2 pontos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> tiene %1 puntos</source>
        <extracomment>The first player typed no name: the line begins where the name would be.</extracomment>
        <translation>
            <numerusform>O jogador 1 tem %1 ponto</numerusform>
            <numerusform>O jogador 1 tem %1 pontos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NombresDibujos</name>
    <message>
        <source>perro</source>
        <translation>cachorro</translation>
    </message>
    <message>
        <source>gato</source>
        <translation>gato</translation>
    </message>
    <message>
        <source>cerdo</source>
        <translation>porco</translation>
    </message>
    <message>
        <source>rana</source>
        <translation>sapo</translation>
    </message>
    <message>
        <source>león</source>
        <translation>leão</translation>
    </message>
    <message>
        <source>pollito</source>
        <translation>pintinho</translation>
    </message>
    <message>
        <source>pulpo</source>
        <translation>polvo</translation>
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
        <translation>joaninha</translation>
    </message>
    <message>
        <source>pingüino</source>
        <translation>pinguim</translation>
    </message>
    <message>
        <source>pez</source>
        <translation>peixe</translation>
    </message>
    <message>
        <source>caracol</source>
        <translation>caracol</translation>
    </message>
    <message>
        <source>mariposa</source>
        <translation>borboleta</translation>
    </message>
    <message>
        <source>jirafa</source>
        <translation>girafa</translation>
    </message>
    <message>
        <source>cangrejo</source>
        <translation>caranguejo</translation>
    </message>
    <message>
        <source>ballena</source>
        <translation>baleia</translation>
    </message>
    <message>
        <source>cebra</source>
        <translation>zebra</translation>
    </message>
    <message>
        <source>conejo</source>
        <translation>coelho</translation>
    </message>
    <message>
        <source>pato</source>
        <translation>pato</translation>
    </message>
    <message>
        <source>manzana</source>
        <translation>maçã</translation>
    </message>
    <message>
        <source>plátano</source>
        <translation>banana</translation>
    </message>
    <message>
        <source>fresa</source>
        <translation>morango</translation>
    </message>
    <message>
        <source>uvas</source>
        <translation>uvas</translation>
    </message>
    <message>
        <source>sandía</source>
        <translation>melancia</translation>
    </message>
    <message>
        <source>piña</source>
        <translation>abacaxi</translation>
    </message>
    <message>
        <source>cerezas</source>
        <translation>cerejas</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>zanahoria</source>
        <translation>cenoura</translation>
    </message>
    <message>
        <source>brócoli</source>
        <translation>brócolis</translation>
    </message>
    <message>
        <source>helado</source>
        <translation>sorvete</translation>
    </message>
    <message>
        <source>coche</source>
        <translation>carro</translation>
    </message>
    <message>
        <source>autobús</source>
        <translation>ônibus</translation>
    </message>
    <message>
        <source>avión</source>
        <translation>avião</translation>
    </message>
    <message>
        <source>velero</source>
        <translation>veleiro</translation>
    </message>
    <message>
        <source>cohete</source>
        <translation>foguete</translation>
    </message>
    <message>
        <source>bicicleta</source>
        <translation>bicicleta</translation>
    </message>
    <message>
        <source>tren</source>
        <translation>trem</translation>
    </message>
    <message>
        <source>helicóptero</source>
        <translation>helicóptero</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>trator</translation>
    </message>
    <message>
        <source>balón</source>
        <translation>bola</translation>
    </message>
    <message>
        <source>paraguas</source>
        <translation>guarda-chuva</translation>
    </message>
    <message>
        <source>despertador</source>
        <translation>despertador</translation>
    </message>
    <message>
        <source>regalo</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>casa</source>
        <translation>casa</translation>
    </message>
    <message>
        <source>estrella</source>
        <translation>estrela</translation>
    </message>
    <message>
        <source>arcoíris</source>
        <translation>arco-íris</translation>
    </message>
    <message>
        <source>zapatilla</source>
        <translation>tênis</translation>
    </message>
    <message>
        <source>gafas de sol</source>
        <translation>óculos de sol</translation>
    </message>
    <message>
        <source>Carta %1: boca abajo</source>
        <translation>Carta %1: virada para baixo</translation>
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
        <translation>%1: não foi possível abrir %2; usando %3 no lugar.
</translation>
    </message>
</context>
<context>
    <name>Tablero</name>
    <message>
        <source>juegas %1</source>
        <translation>sua vez, %1</translation>
    </message>
    <message>
        <source>juegas </source>
        <extracomment>The player on turn has no name.</extracomment>
        <translation>sua vez</translation>
    </message>
</context>
</TS>
