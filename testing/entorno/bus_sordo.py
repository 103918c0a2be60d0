#!/usr/bin/python3
"""A session bus that never answers, for running the suite from a hostile
caller's shell: it listens on the given Unix socket, takes every connection
and the client's authentication, then reads what the client sends and
answers nothing, as a frozen or overloaded dbus-daemon does (a client waits
for its reply timeout on each call). With --sin-autenticar it does not answer
the authentication either (a client waits for ever).

    bus_sordo.py [--sin-autenticar] <socket>

Prints the bus's address (unix:path=<socket>) once it listens, then runs
until it is killed."""

import os
import selectors
import socket
import sys


def main():
    argumentos = sys.argv[1:]
    sin_autenticar = "--sin-autenticar" in argumentos
    rutas = [a for a in argumentos if not a.startswith("--")]
    if len(rutas) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    ruta = rutas[0]
    if os.path.exists(ruta):
        os.unlink(ruta)
    escucha = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    escucha.bind(ruta)
    escucha.listen(64)
    print("unix:path=" + ruta, flush=True)

    selector = selectors.DefaultSelector()
    selector.register(escucha, selectors.EVENT_READ, None)
    pendiente = {}  # connection -> the part of an authentication line not ended yet
    while True:
        for clave, _ in selector.select():
            if clave.fileobj is escucha:
                conexion, _ = escucha.accept()
                pendiente[conexion] = b""
                selector.register(conexion, selectors.EVENT_READ, None)
                continue
            conexion = clave.fileobj
            datos = conexion.recv(65536)
            if not datos:
                selector.unregister(conexion)
                pendiente.pop(conexion, None)
                conexion.close()
                continue
            if sin_autenticar or pendiente.get(conexion) is None:
                continue  # read, and never answered
            lineas = (pendiente[conexion] + datos).split(b"\r\n")
            pendiente[conexion] = lineas.pop()
            for linea in lineas:
                orden = linea.lstrip(b"\0")
                if orden.startswith(b"AUTH"):
                    conexion.sendall(b"OK 0123456789abcdef0123456789abcdef\r\n")
                elif orden.startswith(b"NEGOTIATE_UNIX_FD"):
                    conexion.sendall(b"AGREE_UNIX_FD\r\n")
                elif orden.startswith(b"BEGIN"):
                    pendiente[conexion] = None  # the messages follow: none is answered
                    break


if __name__ == "__main__":
    sys.exit(main())
