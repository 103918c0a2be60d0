#pragma once

// The locale settings both games are tried under, each with the language the
// game must speak there, for a game that speaks Spanish and the languages of
// IdiomasDeLosJuegos. The order of preference is the C library's: LANGUAGE's
// list, then the locale of messages (LC_ALL, else LC_MESSAGES, else LANG);
// under "C" or "POSIX" LANGUAGE is ignored. A language is taken with any
// region, a catalogue of one region (pt_BR) only for that region.

#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

/// The languages the games speak with a catalogue; Spanish needs none.
inline const QStringList IdiomasDeLosJuegos{QStringLiteral("ca"), QStringLiteral("en"),
                                            QStringLiteral("fr"), QStringLiteral("it"),
                                            QStringLiteral("pt_BR")};

/// Adds the columns "variables" ("NAME=value") and "idioma" and a row per setting.
inline void FilasDeLocales() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("idioma");
    struct TFila {
        const char* caso;
        QStringList variables;
        const char* idioma;
    };
    const TFila filas[] = {
        {"Spanish", {"LANG=es_ES.UTF-8"}, "es"},
        {"Mexican Spanish", {"LANG=es_MX.UTF-8"}, "es"},
        {"English", {"LANG=en_US.UTF-8"}, "en"},
        {"British English", {"LANG=en_GB.UTF-8"}, "en"},
        {"Catalan", {"LANG=ca_ES.UTF-8"}, "ca"},
        {"Valencian", {"LANG=ca_ES.UTF-8@valencia"}, "ca"},
        {"French", {"LANG=fr_FR.UTF-8"}, "fr"},
        {"Canadian French", {"LANG=fr_CA.UTF-8"}, "fr"},
        {"Italian", {"LANG=it_IT.UTF-8"}, "it"},
        {"Swiss Italian", {"LANG=it_CH.UTF-8"}, "it"},
        {"Brazilian Portuguese", {"LANG=pt_BR.UTF-8"}, "pt_BR"},
        {"European Portuguese is not Brazilian", {"LANG=pt_PT.UTF-8"}, "es"},
        {"plain pt is not Brazilian", {"LANG=pt_PT.UTF-8", "LANGUAGE=pt"}, "es"},
        {"Brazilian Portuguese after European",
         {"LANG=pt_PT.UTF-8", "LANGUAGE=pt_PT:pt_BR"},
         "pt_BR"},
        {"German, not spoken", {"LANG=de_DE.UTF-8"}, "es"},
        {"nothing set", {}, "es"},
        {"C", {"LANG=C"}, "es"},
        {"POSIX", {"LANG=POSIX"}, "es"},
        {"C.UTF-8 ignores LANGUAGE", {"LC_ALL=C.UTF-8", "LANGUAGE=en"}, "es"},
        {"LANGUAGE alone asks nothing", {"LANGUAGE=fr"}, "es"},
        {"LC_MESSAGES=C over English LANG", {"LANG=en_US.UTF-8", "LC_MESSAGES=C"}, "es"},
        {"Spanish before English in LANGUAGE", {"LANG=en_US.UTF-8", "LANGUAGE=es:en"}, "es"},
        {"LANGUAGE before LANG", {"LANG=es_MX.UTF-8", "LANGUAGE=it"}, "it"},
        {"unspoken languages skipped", {"LANG=de_DE.UTF-8", "LANGUAGE=de:nl:fr_CA:en"}, "fr"},
        {"LANG after LANGUAGE", {"LANG=en_GB.UTF-8", "LANGUAGE=de:nl"}, "en"},
        {"empty entries of LANGUAGE", {"LANG=de_DE.UTF-8", "LANGUAGE=:de::ca"}, "ca"},
        {"LC_ALL over LC_MESSAGES and LANG",
         {"LC_ALL=it_IT.UTF-8", "LC_MESSAGES=fr_FR.UTF-8", "LANG=en_US.UTF-8"},
         "it"},
        {"LC_MESSAGES over LANG", {"LC_MESSAGES=ca_ES.UTF-8", "LANG=en_US.UTF-8"}, "ca"},
        {"an empty LC_ALL counts as unset", {"LC_ALL=", "LANG=fr_FR.UTF-8"}, "fr"},
    };
    for (const TFila& fila : filas)
        QTest::newRow(fila.caso) << fila.variables << QString::fromLatin1(fila.idioma);
}

/// An environment holding only `variables`, "NAME=value" each.
inline QProcessEnvironment EntornoDeLocale(const QStringList& variables) {
    QProcessEnvironment entorno;
    for (const QString& variable : variables)
        entorno.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return entorno;
}
