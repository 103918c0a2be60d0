#pragma once

#include <QString>
#include <QTranslator>

/// texto of contexto as catalogo translates it, or texto itself (UTF-8) when it has no
/// translation or there is no catalogue. For texts needed before the application object
/// exists, when tr() cannot translate yet; lupdate finds them marked QT_TRANSLATE_NOOP.
inline QString TextoTraducido(const QTranslator* catalogo, const char* contexto,
                              const char* texto) {
    const QString traducido = catalogo ? catalogo->translate(contexto, texto) : QString();
    return traducido.isEmpty() ? QString::fromUtf8(texto) : traducido;
}
