// TACLog contest files: the mode codes, the contact lines and what an import
// of one file stores.

#include <QDate>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <QListWidget>
#include <QPushButton>

#include "ImportacionDePrueba.h"
#include "ListaConcursosDePrueba.h"
#include "ImportacionMatada.h"
#include "core/Arranque.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "exchange/Importacion.h"
#include "exchange/ImportarTACLog.h"
#include "exchange/WImport2.h"

// Registered so that yaImportado_data can make a column of this type and yaImportado can fetch it
// with QFETCH.
Q_DECLARE_METATYPE(importacion::Resultado)

namespace {

// The band frequencies by letter A to Q.
const QRGsTACLog kQRG{50,   70,    144,   220,   432,   902,    1296,   2300, 3400,
                      5700, 10000, 24000, 47000, 76000, 120000, 144000, 0};

// Builds the settings section, with each line ending in CR LF. A null argument leaves its key out,
// while an empty one writes the key with no value. The defaults give band C, which is the third
// letter and so maps to kQRG[2] = 144 MHz, as the contacto test expects.
QByteArray Ajustes(const QByteArray& comentario = "Field Day", const QByteArray& banda = "C") {
    QByteArray s = "[TACLog Data]\r\nOwnCall=EA1ABC\r\nOwnWWL=IN52PEXX\r\n";
    // isNull separates QByteArray(), where the key is left out, from "", where it is written
    // empty. The rows "no band" and "empty band" rely on this difference.
    if (!comentario.isNull()) s += "Comment=" + comentario + "\r\n";
    if (!banda.isNull()) s += "Band=" + banda + "\r\n";
    return s;
}

// A contact line of 18 fields.
QByteArray Contacto(const char* hora = "1425", const char* indicativo = "DL1XX", const char* modo = "2",
                    const char* enviado = "599", const char* qsl = "") {
    // The fields are date, time, call, mode code, sent report, 001, 579, 002, x, an 8-character
    // grid, seven fillers and the QSL mark as the 18th field. The import stores the 5th field as
    // SuRST and the 7th as MiRST, and cuts the grid to its first six characters.
    return QByteArray("19990523;") + hora + ";" + indicativo + ";" + modo + ";" + enviado + ";001;579;002;x;JO31ABCD;" +
           "11;12;13;14;15;16;17;" + qsl + "\r\n";
}

}  // namespace

// Tests ModoTACLog, ImportarFicheroTACLog on one file and the contests window. Each test starts
// from a fresh temporary program folder, and every import reads kQRG.
class TstImportarTACLog : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    // Held by a pointer so that init can make a new, empty folder for each test and cleanup can
    // delete it.
    std::unique_ptr<QTemporaryDir> dir_;

    // The contest folder and its file share one name. When the settings have no comment, the
    // already-imported question shows that name, "TL990523".
    QString Fichero() const { return dir_->filePath(QStringLiteral("TL990523/TL990523.dat")); }

    void Escribir(const QByteArray& bytes) {
        // QFile does not create folders, so the contest folder must exist before the open.
        QDir(dir_->path()).mkpath(QStringLiteral("TL990523"));
        QFile f(Fichero());
        // Truncate lets a later write replace the file whole, as segundaLineaNueva needs.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write");
        f.write(bytes);
    }

    importacion::Resultado Importar() {
        // The messages are cleared first, so each check sees only what this import said.
        e_.mensajes.clear();
        return ImportarFicheroTACLog(Fichero(), kQRG);
    }

    // A contest file at group/contest/contest.dat below the program folder.
    void Concurso(const QString& grupo, const QString& concurso, const QByteArray& bytes) {
        const QString carpeta = dir_->filePath(grupo + QLatin1Char('/') + concurso);
        QDir().mkpath(carpeta);
        // Null bytes leave a contest folder with no .dat file inside. The window still lists that
        // contest, but importing it fails.
        if (bytes.isNull()) return;
        QFile f(carpeta + QLatin1Char('/') + concurso + QStringLiteral(".dat"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write");
        f.write(bytes);
    }

    // The window scans dir_ as the program folder for the group and contest folders.
    WImport2& Ventana() { return VentanaConcursos(e_, QStringLiteral("TACLog"), dir_->path()); }

private slots:
    void init() {
        e_.Abrir();
        dir_ = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        // The folder is removed before the environment is closed.
        dir_.reset();
        e_.Cerrar();
    }

    // The rows show that code 0 chooses by the sent report: 599 or 5NN gives CW, while 59, an
    // empty report and 5999 give SSB. Codes 1, 2 and 6 give SSB, CW and FM whatever the report.
    // Code 3, " 2" with a blank and an empty code give an empty mode.
    void modos_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("enviado");
        QTest::addColumn<QString>("modo");
        QTest::newRow("0 with 599") << "0"
                                    << "599"
                                    << "CW";
        QTest::newRow("0 with 5NN") << "0"
                                    << "5NN"
                                    << "CW";
        QTest::newRow("0 with 59") << "0"
                                   << "59"
                                   << "SSB";
        QTest::newRow("0 without report") << "0"
                                          << ""
                                          << "SSB";
        QTest::newRow("0 with 5999") << "0"
                                     << "5999"
                                     << "SSB";
        QTest::newRow("1") << "1"
                           << "599"
                           << "SSB";
        QTest::newRow("2") << "2"
                           << "59"
                           << "CW";
        QTest::newRow("6") << "6"
                           << "59"
                           << "FM";
        QTest::newRow("3") << "3"
                           << "59"
                           << "";
        QTest::newRow("blank around 2") << " 2"
                                        << "59"
                                        << "";
        QTest::newRow("empty") << ""
                               << "59"
                               << "";
    }

    void modos() {
        QFETCH(QString, codigo);
        QFETCH(QString, enviado);
        QFETCH(QString, modo);
        QCOMPARE(ModoTACLog(codigo, enviado), modo);
    }

    void contacto() {
        Escribir(Ajustes() + "[QSORecords]\r\n" + Contacto() + Contacto("1426", "ea2-bb/p", "0", "59"));
        // barra stays true only if the progress bar was visible at every update. vistas proves
        // that at least one update happened.
        bool barra = true;
        int vistas = 0;
        WEstado::SetObserver([&](const WEstado& w) {
            ++vistas;
            barra = barra && w.ProgressBar1->isVisible();
        });
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        QVERIFY(e_.mensajes.isEmpty());
        // The lines are not counted beforehand: the label alone is shown.
        QVERIFY(vistas > 0);
        QVERIFY(!barra);
        QCOMPARE(Contactos(), 2);
        const QVariantMap c = ::Contacto(0);
        // The date field and the time 1425 give 14:25 UTC, while HoraFin is midnight of the same
        // day.
        QCOMPARE(c.value("FechaHora").toDateTime(), QDateTime(QDate(1999, 5, 23), QTime(14, 25), Qt::UTC));
        QCOMPARE(c.value("HoraFin").toDateTime(), QDateTime(QDate(1999, 5, 23), QTime(0, 0), Qt::UTC));
        QCOMPARE(c.value("Estacion").toString(), QStringLiteral("DL1XX"));
        QCOMPARE(c.value("SuRST").toString(), QStringLiteral("599"));
        QCOMPARE(c.value("MiRST").toString(), QStringLiteral("579"));
        QCOMPARE(c.value("Modo").toString(), QStringLiteral("CW"));
        QCOMPARE(c.value("Frecuencia").toDouble(), 144.0);
        // JO31ABCD is stored cut to six characters, and IN52PEXX from OwnWWL likewise becomes
        // IN52PE.
        QCOMPARE(c.value("Locator").toString(), QStringLiteral("JO31AB"));
        QCOMPARE(c.value("MiLocator").toString(), QStringLiteral("IN52PE"));
        QCOMPARE(c.value("IndUsado").toString(), QStringLiteral("EA1ABC"));
        QCOMPARE(c.value("Observacio").toString(), QStringLiteral("Field Day"));
        const QVariantMap d = ::Contacto(1);
        // The hyphen in "ea2-bb/p" becomes a slash, and the letter case is kept.
        QCOMPARE(d.value("Estacion").toString(), QStringLiteral("ea2/bb/p"));
        // deliberate mend: the base call comes from the stored (normalised) call
        QCOMPARE(d.value("SoloIndicativo").toString(), QStringLiteral("bb"));
        // Code 0 with the report 59 gives SSB.
        QCOMPARE(d.value("Modo").toString(), QStringLiteral("SSB"));
        // Contadores must equal a recount taken from the stored contacts.
        QCOMPARE(Contadores(), Recuento());
    }

    // The rows show that S sets only QSLE, R and a backslash set only QSLR, and X sets both. A
    // lower-case s sets neither. A mark in the 17th field of a 17-field line is ignored, while
    // fields after the 18th do not stop the mark being read.
    void qsl_data() {
        QTest::addColumn<QByteArray>("linea");
        QTest::addColumn<QString>("qsle");
        QTest::addColumn<QString>("qslr");
        QTest::newRow("S") << Contacto("1425", "DL1XX", "2", "599", "S") << "B"
                           << "";
        QTest::newRow("R") << Contacto("1425", "DL1XX", "2", "599", "R") << ""
                           << "B";
        QTest::newRow("X") << Contacto("1425", "DL1XX", "2", "599", "X") << "B"
                           << "B";
        QTest::newRow("backslash") << Contacto("1425", "DL1XX", "2", "599", "\\") << ""
                                   << "B";
        QTest::newRow("lower-case s") << Contacto("1425", "DL1XX", "2", "599", "s") << ""
                                      << "";
        QTest::newRow("17 fields") << QByteArray("19990523;1425;DL1XX;2;599;1;579;2;x;JO31;11;12;13;14;15;16;X\n") << ""
                                   << "";
        QTest::newRow("more fields after the mark")
            << QByteArray("19990523;1425;DL1XX;2;599;1;579;2;x;JO31;11;12;13;14;15;16;17;X;19;20\n") << "B"
            << "B";
    }

    void qsl() {
        QFETCH(QByteArray, linea);
        QFETCH(QString, qsle);
        QFETCH(QString, qslr);
        Escribir(Ajustes() + "[QSORecords]\n" + linea);
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        QCOMPARE(::Contacto(0).value("QSLE").toString(), qsle);
        QCOMPARE(::Contacto(0).value("QSLR").toString(), qslr);
    }

    void ajustesQueFaltan_data() {
        QTest::addColumn<QByteArray>("ajustes");
        QTest::addColumn<double>("frecuencia");
        QTest::addColumn<QString>("observacio");
        // Q is the 17th letter, so it maps to kQRG[16] = 0. P maps to kQRG[15] = 144000.
        QTest::newRow("band letter Q") << Ajustes("K", "Q") << 0.0 << "K";
        QTest::newRow("band letter P") << Ajustes("K", "P") << 144000.0 << "K";
        QTest::newRow("no band") << Ajustes("K", QByteArray()) << 0.0 << "K";
        QTest::newRow("band outside A to Q") << Ajustes("K", "Z") << 0.0 << "K";
        QTest::newRow("lower-case band letter") << Ajustes("K", "c") << 0.0 << "K";
        QTest::newRow("empty band") << Ajustes("K", "") << 0.0 << "K";
        // Band E maps to kQRG[4] = 432. With no Comment key, Observacio is stored empty.
        QTest::newRow("no comment") << Ajustes(QByteArray(), "E") << 432.0 << "";
        // The file begins straight at [QSORecords] and still imports, with no frequency and no
        // comment.
        QTest::newRow("no settings at all") << QByteArray() << 0.0 << "";
    }

    void ajustesQueFaltan() {
        QFETCH(QByteArray, ajustes);
        QFETCH(double, frecuencia);
        QFETCH(QString, observacio);
        Escribir(ajustes + "[QSORecords]\n" + Contacto());
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        QCOMPARE(::Contacto(0).value("Frecuencia").toDouble(), frecuencia);
        QCOMPARE(::Contacto(0).value("Observacio").toString(), observacio);
    }

    // Where the contacts end, and files with none.
    void lineas_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<int>("contactos");
        // The empty line stops the reading, so the 1426 contact after it is not stored.
        QTest::newRow("a blank line ends the contacts")
            << Ajustes() + "[QSORecords]\n" + Contacto("1425") + "\n" + Contacto("1426") << 1;
        // The "[Other]" line ends the contacts, so only the first two are stored.
        QTest::newRow("a line not beginning with a digit")
            << Ajustes() + "[QSORecords]\n" + Contacto("1425") + Contacto("1426") + "[Other]\n" + Contacto("1427") << 2;
        QTest::newRow("last line without an end") << Ajustes() + "[QSORecords]\n" + Contacto("1425").trimmed() << 1;
        QTest::newRow("no [QSORecords]") << Ajustes() + Contacto() << 0;
        QTest::newRow("[QSORecords] the last line") << Ajustes() + "[QSORecords]" << 0;
        // The section header is matched with its case, so "[qsorecords]" finds no contacts.
        QTest::newRow("[qsorecords] in lower case") << Ajustes() + "[qsorecords]\n" + Contacto() << 0;
        QTest::newRow("nothing but a blank after it") << Ajustes() + "[QSORecords]\n\n" + Contacto() << 0;
        // Text after the header on the same line does not stop the contacts below it from being
        // read.
        QTest::newRow("[QSORecords] followed by more") << Ajustes() + "[QSORecords] v2\n" + Contacto() << 1;
        QTest::newRow("empty file") << QByteArray() << 0;
    }

    void lineas() {
        QFETCH(QByteArray, contenido);
        QFETCH(int, contactos);
        Escribir(contenido);
        // A file that yields no contacts gives Vacio with no message.
        QCOMPARE(Importar(), contactos ? importacion::Resultado::Importado : importacion::Resultado::Vacio);
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(Contactos(), contactos);
    }

    void ficheroQueFalta() {
        // No file was written, so the import throws vb::Error.
        QVERIFY_THROWS_EXCEPTION(vb::Error, Importar());
        QCOMPARE(Contactos(), 0);
    }

    void fechaIlegible() {
        // A line whose date or time cannot be read stops the file: nothing of
        // it is stored.
        Escribir(Ajustes() + "[QSORecords]\n" + Contacto() + "19991340;1425;DL2XX;2;599\n");
        QVERIFY_THROWS_EXCEPTION(vb::Error, Importar());
        // Month 13 fails, and the valid contact before it is not kept either.
        QCOMPARE(Contactos(), 0);
        QCOMPARE(Contadores(), Recuento());
    }

    void yaImportado_data() {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<importacion::Resultado>("resultado");
        QTest::addColumn<int>("contactos");
        // Yes stores the file a second time, giving 2 contacts. No and Cancel keep 1 contact but
        // return different results.
        QTest::newRow("Yes") << int(vb::vbYes) << importacion::Resultado::Importado << 2;
        QTest::newRow("No") << int(vb::vbNo) << importacion::Resultado::No << 1;
        QTest::newRow("Cancel") << int(vb::vbCancel) << importacion::Resultado::Cancelado << 1;
    }

    void yaImportado() {
        QFETCH(int, respuesta);
        QFETCH(importacion::Resultado, resultado);
        QFETCH(int, contactos);
        Escribir(Ajustes("K") + "[QSORecords]\n" + Contacto());
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        e_.respuesta = respuesta;
        QCOMPARE(Importar(), resultado);
        QCOMPARE(e_.mensajes.size(), 1);
        // The text is the question followed by two spaces and the settings comment in parentheses.
        QCOMPARE(e_.mensajes[0].text, ObtenerTexto("LogYaImport") + "  (K)");
        // Masking with 7 keeps the button bits, which must be Yes, No and Cancel.
        QCOMPARE(e_.mensajes[0].style & 7, int(vb::vbYesNoCancel));
        QCOMPARE(Contactos(), contactos);
    }

    void yaImportadoSinComentario() {
        Escribir(Ajustes(QByteArray()) + "[QSORecords]\n" + Contacto());
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        e_.respuesta = vb::vbNo;
        QCOMPARE(Importar(), importacion::Resultado::No);
        // With no comment, the question names the contest folder instead.
        QCOMPARE(e_.mensajes.value(0).text, ObtenerTexto("LogYaImport") + "  (TL990523)");
    }

    // The list of a folder tree: group folders TL_x_..., contest folders
    // TLYYMMDD, each line with its file's path.
    void lista() {
        // The settings give "C - K [144 MHz]", and the date "(23/05/99)" is read from the folder
        // name TL990523.
        const QByteArray c = "[TACLog Data]\nOwnCall=C\nComment=K\nBand=C\n[QSORecords]\n";
        Concurso("TL_V_1999", "TL990523", c);
        // With no comment the folder name stands as the title, and with no band the frequency
        // shows as "[?]".
        Concurso("TL_V_1999", "TL990601", "[TACLog Data]\nOwnCall=EA1ABC\n");  // no comment, no band
        Concurso("TL_V_1999", "TL990702", QByteArray());                       // no contest file
        // Band Q gives a frequency of 0, shown as empty brackets, while the unknown letter Z shows
        // "[?]".
        Concurso("TL_V_1999", "TL990801", "[TACLog Data]\nOwnCall=C\nComment=Q band\nBand=Q\n");
        Concurso("TL_V_1999", "TL990901", "[TACLog Data]\nOwnCall=C\nComment=Odd\nBand=Z\n");
        Concurso("TL_2000", "TL000101", c);        // fifth character 0
        Concurso("TL_V_1999.OLD", "TL990101", c);  // a point
        Concurso("XL_V_1999", "TL990102", c);      // not TL_
        WImport2& w = Ventana();
        // Only the five contests of TL_V_1999 are listed, in folder order.
        QCOMPARE(LineasConcursos(w),
                 (QStringList{"C - K [144 MHz] (23/05/99)", "EA1ABC - TL990601 [?] (01/06/99)",
                              "? - TL990702 [?] (02/07/99)", "C - Q band [] (01/08/99)", "C - Odd [?] (01/09/99)"}));
        // IdConcurso follows the list's order and holds each contest's path.
        QVERIFY(w.IdConcurso.value(0).endsWith(QLatin1String("/TL_V_1999/TL990523/TL990523.dat")));
        QVERIFY(QFileInfo::exists(w.IdConcurso.value(0)));
        // The contest with no file still has the path its file would have.
        QVERIFY(w.IdConcurso.value(2).endsWith(QLatin1String("/TL990702/TL990702.dat")));
        QVERIFY(e_.mensajes.isEmpty());
        QVERIFY(w.BAceptar->isEnabled());
        w.Unload();
    }

    void listaVacia() {
        // Neither contest passes the folder filters, so the list stays empty, a message is shown
        // and Accept is disabled.
        Concurso("TL_2000", "TL000101", "[TACLog Data]\n");
        Concurso("TL_V_1999", "XX990101", "[TACLog Data]\n");
        WImport2& w = Ventana();
        QCOMPARE(w.LBConcursos->count(), 0);
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("NoConcursosTCC")});
        QVERIFY(!w.BAceptar->isEnabled());
        w.Unload();
    }

    // A run over the window: No goes on with the next contest, Cancel ends
    // the run, a missing contest file stops it with a message naming it.
    void ventana_data() {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<bool>("faltaFichero");
        QTest::addColumn<int>("preguntas");
        QTest::addColumn<int>("contactos");
        QTest::addColumn<bool>("cierra");
        // In the second run all three contests are chosen. Yes re-imports the first two and adds
        // the third, giving 2+2+1 = 5. No skips both and adds only the third, giving 3. Cancel at
        // the first question stops the run with 2 contacts and leaves the window open.
        QTest::newRow("Yes to both") << int(vb::vbYes) << false << 2 << 5 << true;
        QTest::newRow("No goes on with the next") << int(vb::vbNo) << false << 2 << 3 << true;
        QTest::newRow("Cancel ends the run") << int(vb::vbCancel) << false << 1 << 2 << false;
        // Without the first run nothing is imported. The missing file stops the run before any
        // question and leaves the window open.
        QTest::newRow("a missing file stops the run") << int(vb::vbYes) << true << 0 << 0 << false;
    }

    void ventana() {
        QFETCH(int, respuesta);
        QFETCH(bool, faltaFichero);
        QFETCH(int, preguntas);
        QFETCH(int, contactos);
        QFETCH(bool, cierra);
        Concurso("TL_V_1999", "TL990522",
                 faltaFichero ? QByteArray() : Ajustes("A") + "[QSORecords]\n" + Contacto("1425"));
        Concurso("TL_V_1999", "TL990523", Ajustes("B", "E") + "[QSORecords]\n" + Contacto("1430"));
        Concurso("TL_V_1999", "TL990524", Ajustes("C", "G") + "[QSORecords]\n" + Contacto("1435"));
        // A pointer, because a successful run closes the window and a new one is opened for the
        // second run.
        WImport2* w = &Ventana();
        QCOMPARE(w->LBConcursos->count(), 3);
        if (!faltaFichero) {
            // The first two come in, and a second run finds them.
            w->LBConcursos->item(0)->setSelected(true);
            w->LBConcursos->item(1)->setSelected(true);
            w->BAceptar_Click();
            QCOMPARE(Contactos(), 2);
            QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("ImportOK")});
            QVERIFY(!w->isVisible());
            w = &Ventana();
        }
        e_.respuesta = respuesta;
        for (int i = 0; i < 3; ++i) w->LBConcursos->item(i)->setSelected(true);
        w->BAceptar_Click();
        int vistas = 0;
        // The bool from startsWith adds 1 for each already-imported question among the messages.
        for (const auto& m : e_.mensajes) vistas += m.text.startsWith(ObtenerTexto("LogYaImport"));
        QCOMPARE(vistas, preguntas);
        QCOMPARE(Contactos(), contactos);
        QCOMPARE(w->isVisible(), !cierra);
        if (faltaFichero) {
            QCOMPARE(e_.mensajes.size(), 1);
            // The single message contains the first contest's list text.
            QVERIFY(e_.mensajes[0].text.contains(w->LBConcursos->item(0)->text()));
        }
        QCOMPARE(Contadores(), Recuento());
        if (w->isVisible()) w->Unload();
    }

    // A child killed while it imports a file of 100,000 contacts leaves the
    // log as it was or with all of them, and its counters a recount's.
    void matadoAMitad() {
        QByteArray b = Ajustes() + "[QSORecords]\r\n";
        // Line i falls on day i/100, so the file spans 1000 days. For i = 0 this gives
        // "20000101;0000;EA1X0;0;599;…;JN10AB;…;X". Every fourth line carries the mark X.
        for (int i = 0; i < 100000; ++i)
            b += QStringLiteral("%1;%2%3;EA%4X%5;%6;599;1;579;2;x;JN%7AB;11;12;13;14;15;16;17;%8\r\n")
                     .arg(QDate(2000, 1, 1).addDays(i / 100).toString(QStringLiteral("yyyyMMdd")))
                     .arg(i % 24, 2, 10, QLatin1Char('0'))
                     .arg(i % 60, 2, 10, QLatin1Char('0'))
                     .arg(1 + i % 9)
                     .arg(i)
                     .arg(i % 3)
                     .arg(10 + i % 80)
                     .arg(i % 4 ? "" : "X")
                     .toLatin1();
        Escribir(b);
        // The program folder, the file and the 100,000 expected contacts are passed along with the
        // list {0, 300, 1000, 2500, -1}.
        importacion_matada::Comprobar(e_.carpeta->path(), Fichero(), 100000, {0, 300, 1000, 2500, -1});
    }

    void segundaLineaNueva() {
        Escribir(Ajustes() + "[QSORecords]\n" + Contacto("1425"));
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        // The same file with one more line raises no question. Its two lines are stored again,
        // giving 1 + 2 = 3.
        Escribir(Ajustes() + "[QSORecords]\n" + Contacto("1425") + Contacto("1430"));
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(Contactos(), 3);
    }
};

// The same executable serves as the child process for matadoAMitad.
int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    int codigo;
    // In the child, EsHijo imports the given file and main returns its exit code instead of
    // running the tests.
    if (importacion_matada::EsHijo(argc, argv, [](const QString& f, const QString&) { ImportarFicheroTACLog(f, kQRG); }, codigo))
        return codigo;
    // Fixes the windows at 96 DPI for the tests.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstImportarTACLog t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_importartaclog.moc"
