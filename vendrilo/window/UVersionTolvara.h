#pragma once

// Version information of the program, shared by the Windows version resource
// (vendrilo.rc) and the application object.
#define TOLVARA_VERSION_NUMEROS 1, 3, 3, 3
#define TOLVARA_VERSION_ARCHIVO "1.3.3.3"
#define TOLVARA_VERSION_PRODUCTO "1.0.0.0"
#define TOLVARA_PRODUCTO "Tolvara"
#define TOLVARA_NOMBRE_INTERNO "Vendrilo"
#define TOLVARA_DESCRIPCION "exe"
