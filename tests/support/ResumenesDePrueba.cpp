/*
 * Sets up summary tests: it opens the databases, loads the lists and pseudo-band texts, builds the
 * window's options from those texts, and reads a summary file back as lines.
 */
#include "ResumenesDePrueba.h"

#include <QFile>

#include "BasesDePrueba.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Texto8Bits.h"
#include "core/Textos.h"

void AbrirBasesParaResumenes(const ProgramFolder& carpeta) {
    AbrirBasesDePrueba(carpeta);
    CargarListasTablas();
    TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
    TextoTodasMenos50Mhz = ObtenerTexto(QStringLiteral("TodasMenos50Mhz"));
    TextoNoWarc = ObtenerTexto(QStringLiteral("NoWarc"));
    TextoSatelite = ObtenerTexto(QStringLiteral("Satelite"));
}

OpcionesResumen OpcionesDePrueba(const QString& resumen) {
    OpcionesResumen o;
    o.Resumen = resumen;
    o.Desde = QStringLiteral("01/01/1990");
    o.Hasta = QStringLiteral("31/12/2030");
    o.TextoFonia = QStringLiteral("Fonía");
    o.TextoMixto = QStringLiteral("Mixto");
    o.TextoTodoModo = QStringLiteral("Todos");
    o.TextoTerrestre = QStringLiteral("Terrestre");
    o.TextoTerrestreEME = QStringLiteral("Terrestre y EME");
    o.Modo = o.TextoTodoModo;
    // TextoTodas is set by AbrirBasesParaResumenes, so that function must run before this one.
    o.Banda = TextoTodas;
    o.Propa = TextoTodas;
    return o;
}

QStringList LineasDeResumen(const QString& path, QByteArray* bytes) {
    QFile f(path);
    // An unreadable file gives an empty list and leaves bytes untouched.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray datos = f.readAll();
    if (bytes) *bytes = datos;
    QStringList lineas = Texto8BitsAUnicode(datos).split(QStringLiteral("\r\n"));
    // A file ending in CR LF splits into an empty last item: "a\r\nb\r\n" gives a, b and an empty
    // string, and only that last empty string is dropped.
    if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
    return lineas;
}
