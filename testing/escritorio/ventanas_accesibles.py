#!/usr/bin/python3
"""Prints the top-level windows that screen readers see, one per line:
application name, role name, window name, and "activa" when the window is
the active one (it has the keyboard) or nothing, separated by tabs.

Reads the accessibility bus of the session named by DBUS_SESSION_BUS_ADDRESS,
as a screen reader does. Prints nothing when no application is registered."""

import sys

import pyatspi


def main():
    escritorio = pyatspi.Registry.getDesktop(0)
    for i in range(escritorio.childCount):
        try:
            aplicacion = escritorio.getChildAtIndex(i)
            if aplicacion is None:
                continue
            for j in range(aplicacion.childCount):
                ventana = aplicacion.getChildAtIndex(j)
                if ventana is None:
                    continue
                activa = ventana.getState().contains(pyatspi.STATE_ACTIVE)
                linea = "\t".join(
                    t.replace("\t", " ").replace("\n", " ")
                    for t in (aplicacion.name, ventana.getRoleName(), ventana.name,
                              "activa" if activa else ""))
                print(linea)
        except Exception as error:  # an application that went away meanwhile
            print("# " + str(error), file=sys.stderr)
    sys.stdout.flush()


if __name__ == "__main__":
    main()
