// Queueing QSL labels for 10,000 contacts of the log in one call, as the
// summaries' label selection does, with the texts the log look-up gives.

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

#include "BasesDePrueba.h"
#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Utilidades.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "qsl/ColaQSL.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Every message is answered OK, so no dialog waits for a person.
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbOK); });
    // The contact count comes from the first argument, 10,000 by default. atoi gives 0 for text
    // that is not a number.
    const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
    ProgramFolder carpeta;
    AbrirBasesDePrueba(carpeta);
    GenerarLog(BDLog, n);

    QElapsedTimer t;
    // The timer first covers reading the log into ContactoCola rows. restart later splits that
    // time from the queueing.
    t.start();
    std::vector<ContactoCola> contactos;
    contactos.reserve(n);
    db::Statement st(BDLog.connection(),
                     "SELECT Estacion, FechaHora, HoraFin, SuRST, Frecuencia, FrecDown, Modo, Locator, MiLocator, "
                     "TipoPropa, Observacio FROM Log ORDER BY NroRegistro");
    while (st.step()) {
        const QDateTime fecha = st.value(1).toDateTime();
        const QVariant fin = st.value(2);
        // Each row becomes texts. The date is formatted DD/MM/YYYY, the times HH:MM, and an empty
        // end time is given when HoraFin is null. Frequencies get three decimals, so 144.3 becomes
        // "144.300".
        contactos.push_back({st.value(0).toString(), FechaATexto(fecha, "DD/MM/YYYY"), vb::Format(fecha, "HH:MM"),
                             fin.isNull() ? QString() : vb::Format(fin.toDateTime(), "HH:MM"), st.value(3).toString(),
                             vb::Format(st.value(4).toDouble(), "0.000"), vb::Format(st.value(5).toDouble(), "0.000"),
                             st.value(6).toString(), st.value(7).toString(), st.value(8).toString(),
                             st.value(9).toString(), st.value(10).toString()});
    }
    const qint64 lectura = t.restart();
    AnyadirAColaQSLs(contactos);
    const qint64 cola = t.elapsed();
    // The count of ColaQSLs shows how many rows the single AnyadirAColaQSLs call stored.
    std::printf(
        "AnyadirAColaQSLs of %d contacts in one call: %lld ms (reading them from the log: %lld ms); "
        "%lld rows queued\n",
        n, cola, lectura, BDLog.scalar("SELECT count(*) FROM ColaQSLs").toLongLong());
    return 0;
}
