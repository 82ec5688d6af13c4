// Printing a queue of 1,000 QSL labels to a PDF file from the queue window,
// on A4 sheets of 2 x 11 labels (46 pages), then removing them all.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "qsl/ColaQSL.h"
#include "qsl/WColaQSLs.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // 1,000 labels unless the first argument gives another number.
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;
    qint64 pregunta = 0;
    QElapsedTimer t;
    // Each message box stores the time since the timer's last start and answers Yes, so pregunta
    // ends up holding the last question's time.
    vb::SetMessageResponder([&](const vb::MessageRecord&) {
        pregunta = t.elapsed();
        return int(vb::vbYes);
    });
    ProgramFolder carpeta;
    AbrirBasesDePrueba(carpeta);
    // Both settings are written before the queue is built, so every run uses the same label
    // layout.
    BDConfig.execute("UPDATE ConfigQSL SET CIEQTipoEtiq = 3, CIEQUltimaLinea = 1");
    std::vector<ContactoCola> contactos;
    for (int i = 0; i < n; ++i)
        contactos.push_back({QStringLiteral("EA%1XY%2").arg(i % 10).arg(i % 26 + 10, 0, 36).toUpper(),
                             QDate(2020, 1, 1).addDays(i).toString("dd/MM/yyyy"), "12:34", i % 3 ? "" : "12:50",
                             "59 " + QString::number(i % 500), QString::number(1.8 + i % 400), "", "SSB", "JN11CK",
                             "JN01", i % 2 ? "T" : "SAT", "tnx for the qso"});
    AnyadirAColaQSLs(contactos);

    QTemporaryDir dir;
    // A second argument keeps the PDF there, to look at.
    const QString pdf = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath("cola.pdf");
    // Set before the window opens, so the printing goes to the file.
    vb::PrintToPdf(pdf);
    WColaQSLs& w = vb::Instance<WColaQSLs>();
    t.start();
    w.Show();
    // restart returns the opening time and starts the clock again, so pregunta and total are
    // counted from the print action.
    const qint64 apertura = t.restart();
    // Prints every queued label; the report treats the part after pregunta as removing the printed
    // labels and refilling the list.
    w.ImprimirTodas->trigger();
    const qint64 total = t.elapsed();
    std::printf(
        "Queue window with %d labels opened in %lld ms; all sheets printed to PDF (%lld KB) in %lld ms, the "
        "printed labels removed and the list refilled in %lld ms more; %lld rows left\n",
        n, apertura, QFileInfo(pdf).size() / 1024, pregunta, total - pregunta,
        BDLog.scalar("SELECT count(*) FROM ColaQSLs").toLongLong());
    return 0;
}
