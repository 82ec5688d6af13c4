#pragma once

// Shared set-up of the main-window tests: a program folder with fresh
// databases, the start-up's settings, and the main window shown at its
// design size with every message box and beep recorded.

#include <QLineEdit>
#include <QtTest>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "entry/DisenyoPrincipal.h"
#include "entry/WPrincipal.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"

struct EntornoPrincipal {
    std::unique_ptr<ProgramFolder> carpeta;
    QList<vb::MessageRecord> mensajes;
    int pitidos = 0;
    // The answer to the next question boxes (Yes/No/Cancel), OK otherwise.
    int respuesta = vb::vbYes;

    // Opens the databases; `ajustes` may change the settings row before the
    // start-up reads it.
    void Abrir(const QString& ajustes = QString()) {
        mensajes.clear();
        pitidos = 0;
        respuesta = vb::vbYes;
        carpeta = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta);
        BDVhf = db::Database::open(carpeta->file(QStringLiteral("vhf.mdb")), db::OpenMode::Exclusive);
        BDConfig.execute(
            QStringLiteral(
                "UPDATE Configuracion SET IndicativoPrincipal = 'EA3AAA', Locator = 'JN11CK', Indicativo50 = '', "
                "AnchoVentana = ?, AltoVentana = ?, EstadoReloj = 0, TabSeleccionado = 0, CamposAArrastrar = 0, "
                "ConfirmacionAlAnyadir = 0, SenyalAcustica = 3, AsumirMiIndicativo = 0, AsumirMiLocator = 0, "
                "AsumirHora = 0, AsumirLocator = 1, AsumirNombre = 1, AsumirPoblacion = 1"),
            {disenyo::kAnchoExterior, disenyo::kAltoExterior});
        if (!ajustes.isEmpty()) BDConfig.execute(ajustes);
        SecuenciaFinalArranque();
        EstablecerFinPrograma([] { throw ProgramaTerminado{}; });
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes << m;
            const int botones = m.style & 7;
            return botones == vb::vbYesNo || botones == vb::vbYesNoCancel ? respuesta : int(vb::vbOK);
        });
        vb::SetBeepHook([this] { ++pitidos; });
    }

    // Opens the databases with the program in language `idioma` (1 to 3),
    // its texts read afresh; `ajustes` as for Abrir.
    void AbrirEnIdioma(int idioma, const QString& ajustes = QString()) {
        Abrir(QStringLiteral("UPDATE Configuracion SET Idioma = %1").arg(idioma));
        if (!ajustes.isEmpty()) BDConfig.execute(ajustes);
        Idioma = idioma;
        VaciarCacheTextos();
        SecuenciaFinalArranque();
    }

    WPrincipal& Mostrar() {
        WPrincipal& w = vb::Instance<WPrincipal>();
        w.Show();
        w.activateWindow();
        QTest::qWaitForWindowActive(&w);
        return w;
    }

    void Cerrar() {
        vb::SetMessageResponder({});
        vb::SetBeepHook({});
        vb::SetModalHook({});
        vb::FreeInstances();
        CerrarBasesDePrueba();
        carpeta.reset();
    }

    QStringList Textos() const {
        QStringList t;
        for (const auto& m : mensajes) t << m.text;
        return t;
    }
};

inline QWidget* Campo(WPrincipal& w, const QString& nombre) { return w.Control<QWidget>(nombre); }
inline QString Leer(WPrincipal& w, const QString& nombre) { return vb::Text(Campo(w, nombre)); }
inline void Poner(WPrincipal& w, const QString& nombre, const QString& texto) { vb::SetText(Campo(w, nombre), texto); }

// A complete contact typed into the entry frame, manual clock.
inline void Rellenar(WPrincipal& w, const QString& indicativo = QStringLiteral("EA3XYZ"),
                     const QString& frecuencia = QStringLiteral("144.3")) {
    Poner(w, "MEFecha", "05/06/2024");
    Poner(w, "MEHora", "10:00");
    Poner(w, "TBIndicativo", indicativo);
    Poner(w, "TBControlEnv", "59");
    Poner(w, "TBControlRec", "57");
    Poner(w, "TBFrecuencia", frecuencia);
    Poner(w, "CModo", "SSB");
    Poner(w, "CTipoPropa", "");
    Poner(w, "TBLocator", "JN12");
    Poner(w, "CQSOCompleto", "SI");
    Poner(w, "TBMiIndicativo", "EA3AAA");
    Poner(w, "TBMiLocator", "JN11CK");
}
