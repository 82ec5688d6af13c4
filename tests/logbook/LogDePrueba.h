/*
 * Builds, for each log window test, a program folder whose databases are open as at start-up:
 * vhf.mdb is opened exclusively, the table lists are loaded, and the prompt and beep settings are
 * fixed. Message boxes are answered by exact text from respuestas, with OK as the default, and
 * each box is recorded in mensajes. Each modal form is recorded by name in abiertas, handed to its
 * entry in modales, and unloaded if it is still visible afterwards. Contacto writes a contact into
 * Log and updates the counters, and Contadores reads both counter tables back as one string. The
 * destructor frees the form instances and clears all three hooks before closing the databases.
 */
#pragma once

// What the log window tests share: a program folder with its databases open
// as the start-up leaves them, message boxes and modal windows answered by
// the test, and contacts written straight into the log.

#include <QtTest>

#include <functional>
#include <map>
#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "platform/Beep.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "radio/Contadores.h"
#include "radio/Indicativos.h"

class LogDePrueba {
public:
    // The test bases are opened first, then vhf.mdb is opened from the same folder and the table
    // lists are loaded.
    LogDePrueba() {
        carpeta_ = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta_);
        BDVhf = db::Database::open(carpeta_->file(QStringLiteral("vhf.mdb")), db::OpenMode::Exclusive);
        CargarListasTablas();
        // Fixed settings: no confirmation on change or delete, a set beep setting, and
        // UltimoNroRegistro set to zero.
        SenyalAcustica = 3;
        ConfirmacionAlModificar = false;
        ConfirmacionAlBorrar = false;
        UltimoNroRegistro = 0;
        // A text not found in respuestas is answered with vbOK. A test fills respuestas before the
        // box appears to choose another button.
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes << m;
            auto it = respuestas.find(m.text);
            return it != respuestas.end() ? it->second : int(vb::vbOK);
        });
        // The test's handler acts on the form first. Any form still visible afterwards is
        // unloaded, so the code that opened it carries on.
        vb::SetModalHook([this](vb::Form& f) {
            abiertas << f.Name();
            auto it = modales.find(f.Name());
            if (it != modales.end()) it->second(f);
            if (f.isVisible()) f.Unload();
        });
        vb::SetBeepHook([this] { ++pitidos; });
    }

    // Form instances are freed before the hooks are cleared and the bases closed.
    ~LogDePrueba() {
        vb::FreeInstances();
        vb::SetMessageResponder({});
        vb::SetModalHook({});
        vb::SetBeepHook({});
        CerrarBasesDePrueba();
    }

    // A complete contact on 20 m from JN11CK; the columns given replace the
    // defaults. Returns its record number.
    qint32 Contacto(const QString& estacion, const QVariantMap& columnas = {}) {
        // Defaults: 1 May 2024 at 10:00 UTC, 14.2 MHz SSB, marked completed, with SoloIndicativo
        // derived from the call.
        QVariantMap c{{"FechaHora", QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC)},
                      {"Estacion", estacion},
                      {"SuRST", "59"},
                      {"MiRST", "57"},
                      {"Frecuencia", 14.2},
                      {"FrecDown", 0.0},
                      {"Modo", "SSB"},
                      {"SWL", false},
                      {"QSLE", ""},
                      {"QSLR", ""},
                      {"TipoPropa", ""},
                      {"Locator", "JN11AB"},
                      {"Nombre", ""},
                      {"Poblacion", ""},
                      {"Observacio", ""},
                      {"Completado", "SI"},
                      {"IndUsado", "EA3QQQ"},
                      {"MiLocator", "JN11CK"},
                      {"Random", false},
                      {"SoloIndicativo", ObtenerSoloIndicativo(estacion)}};
        // Given columns overwrite the defaults by name. A name that is not among the defaults is
        // added and set as well.
        for (auto it = columnas.begin(); it != columnas.end(); ++it) c[it.key()] = it.value();
        // A query that should match no row, opened only to add a new record to Log.
        db::Recordset rs = BDLog.openRecordset(QStringLiteral("SELECT * FROM Log WHERE NroRegistro = 0"));
        rs.addNew();
        for (auto it = c.begin(); it != c.end(); ++it) rs.setField(it.key(), it.value());
        // The counters are updated from the new record before update() writes it.
        ActualizarContadoresAlAnyadir(rs);
        rs.update();
        // The record number returned is the largest in Log, which is the new record's number only
        // while numbers grow with each insert.
        return static_cast<qint32>(BDLog.scalar(QStringLiteral("SELECT max(NroRegistro) FROM Log")).toLongLong());
    }

    // Both counter tables as one text, row by row in key order.
    static QString Contadores() {
        QStringList filas;
        // Each row reads "L " or "E ", then band, locator or DXCC, propagation type and
        // QSOs/confirmations. ORDER BY 1 sorts on that whole text.
        for (const char* sql :
             {"SELECT 'L ' || Banda || ' ' || Locator || ' ' || TipoPropa || ' ' || NroQSOs || '/' || "
              "NroConfirmaciones FROM locators",
              "SELECT 'E ' || Banda || ' ' || DXCC || ' ' || TipoPropa || ' ' || NroQSOs || '/' || "
              "NroConfirmaciones FROM EntidadesDXCC"}) {
            db::Recordset rs = BDLog.openRecordset(QString::fromLatin1(sql) + QStringLiteral(" ORDER BY 1"));
            for (; !rs.eof(); rs.moveNext()) filas << rs.field(0).toString();
        }
        return filas.join(QLatin1String("; "));
    }

    QStringList Textos() const {
        QStringList t;
        for (const auto& m : mensajes) t << m.text;
        return t;
    }

    QString carpeta() const { return carpeta_->path(); }

    QList<vb::MessageRecord> mensajes;
    // Keyed by the exact message text.
    std::map<QString, int> respuestas;
    QStringList abiertas;
    // Keyed by form name. The function runs while the form is modal, before it is unloaded.
    std::map<QString, std::function<void(vb::Form&)>> modales;
    int pitidos = 0;

private:
    std::unique_ptr<ProgramFolder> carpeta_;
};
