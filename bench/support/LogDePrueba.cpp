#include "LogDePrueba.h"

#include <QElapsedTimer>

#include <cstdlib>

#include "BasesDePrueba.h"
#include "LogGenerado.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/MsgBox.h"

LogDePrueba::LogDePrueba(int argc, char* argv[], int porDefecto) : n(argc > 1 ? std::atoi(argv[1]) : porDefecto) {
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbOK); });
    AbrirBasesDePrueba(carpeta);
}

void LogDePrueba::CargarListas() {
    CargarListasTablas();
    TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
    LocatorHabitual = QStringLiteral("JN11CK");
}

qint64 LogDePrueba::Llenar() {
    QElapsedTimer t;
    t.start();
    GenerarLog(BDLog, n);
    return t.elapsed();
}

OpcionesResumen OpcionesDeBanco(const QString& resumen) {
    OpcionesResumen o;
    o.Resumen = resumen;
    o.Desde = QStringLiteral("01/01/1990");
    o.Hasta = QStringLiteral("31/12/2030");
    o.TextoFonia = ObtenerTexto(QStringLiteral("Fonia"));
    o.TextoMixto = ObtenerTexto(QStringLiteral("Mixto"));
    o.TextoTodoModo = ObtenerTexto(QStringLiteral("TodoModo"));
    o.TextoTerrestre = ObtenerTexto(QStringLiteral("Terrestre"));
    o.TextoTerrestreEME = ObtenerTexto(QStringLiteral("Terrestre+EME"));
    o.Modo = o.TextoTodoModo;
    o.Banda = TextoTodas;
    o.Propa = TextoTodas;
    return o;
}
