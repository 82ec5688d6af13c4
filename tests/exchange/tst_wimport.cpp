// The folder dialog of the contest and logbook programs: the folder it
// proposes, what a folder must hold to be handed on, and a drive that
// cannot be read.

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ImportacionDePrueba.h"
#include "PruebaPrincipal.h"
#include "core/Textos.h"
#include "exchange/WImport.h"
#include "exchange/WImport2.h"
#include "platform/DriveList.h"

namespace {

// Lister installed in init for every program: it adds the single line "una", so a folder that is
// handed on leaves WImport2 with exactly one entry, which aceptar checks through
// LBConcursos->count().
void Lista(WImport2& w) { w.AnyadirLinea(QStringLiteral("una")); }
// Importer installed next to Lista. It imports nothing and returns true, so no test in this file
// runs an import.
bool Nada(WImport2&, int) { return true; }

// Creates a file (or, ending in "/", a folder) below `raiz`.
void Crear(const QString& raiz, const QString& ruta) {
    // ruta is joined to raiz. carpetaPropuesta passes absolute paths with raiz "/", and
    // QDir::filePath returns an absolute ruta unchanged.
    const QString completa = QDir(raiz).filePath(ruta);
    // A trailing slash makes a folder. For example, "V2001.LOG/" becomes an empty folder named
    // V2001.LOG, which lets aceptar check the programs that count a folder as a log.
    if (ruta.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir().mkpath(completa));
        return;
    }
    // Parents are created first, so a nested path such as "Radio/URELOC/URELOC.EXE" needs only one
    // call.
    QVERIFY(QDir().mkpath(QFileInfo(completa).path()));
    QFile f(completa);
    // Opening for writing creates an empty file. Only its name matters to the dialog, and f closes
    // when it goes out of scope.
    QVERIFY(f.open(QIODevice::WriteOnly));
}

}  // namespace

// Every test runs with HOME and WINEPREFIX pointed into a new temporary folder, so the folder the
// dialog proposes depends only on what that test creates there. init and cleanup save and restore
// both variables around each test.
class TstWImport : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    // Created in init and destroyed in cleanup, which removes every file the test made. Casa and
    // DriveC are valid only while it is set.
    std::unique_ptr<QTemporaryDir> casa_;
    // The values of HOME and WINEPREFIX before init, put back by cleanup. An empty WINEPREFIX is
    // treated as unset, so it is removed rather than set to an empty value.
    QByteArray home_, prefijo_;

    QString Casa() const { return casa_->path() + QStringLiteral("/casa"); }
    // drive_c under the test WINEPREFIX. It exists only when a test creates it, which is how the
    // cases without Wine are set up.
    QString DriveC() const { return casa_->path() + QStringLiteral("/wine/drive_c"); }

    // Shows the dialog through MostrarWImport and returns the instance that vb::Instance hands
    // out, so later lookups in the same test reach the same window.
    WImport& Abrir(const QString& programa) {
        MostrarWImport(programa);
        WImport& w = vb::Instance<WImport>();
        return w;
    }

    // Goes to a folder as the user does: a double click on each line down
    // from the folder shown.
    static void IrA(WImport& w, const QString& carpeta) {
        // Each pass goes one level deeper. The limit of 64 passes stops a folder the list never
        // reaches from looping forever; the final QCOMPARE then fails.
        for (int vueltas = 0; w.DLB->Path() != carpeta && vueltas < 64; ++vueltas) {
            int fila = -1;
            // Keeps the last line whose folder is the target itself or one of its ancestors.
            for (int i = 0; i < w.DLB->count(); ++i) {
                const QString f = w.DLB->FolderAt(i);
                // The root is matched as "/" itself, because "/" plus "/" prefixes nothing. Other
                // folders get a trailing slash, so /home/a does not match /home/ab.
                if (carpeta == f || carpeta.startsWith(f == QLatin1String("/") ? f : f + QLatin1Char('/')))
                    fila = i;
            }
            QVERIFY2(fila >= 0, qPrintable(carpeta));
            // The line is scrolled into view first, so the centre of its rectangle lies on the
            // viewport and the clicks land on it.
            w.DLB->scrollToItem(w.DLB->item(fila));
            const QPoint punto = w.DLB->visualItemRect(w.DLB->item(fila)).center();
            // A single click selects the line before the double click opens it, the way a user's
            // clicks arrive.
            QTest::mouseClick(w.DLB->viewport(), Qt::LeftButton, {}, punto);
            QTest::mouseDClick(w.DLB->viewport(), Qt::LeftButton, {}, punto);
        }
        QCOMPARE(w.DLB->Path(), carpeta);
    }

private slots:
    void init() {
        e_.Abrir();
        e_.mensajes.clear();
        casa_ = std::make_unique<QTemporaryDir>();
        // Saved before being overwritten, so cleanup can restore them.
        home_ = qgetenv("HOME");
        prefijo_ = qgetenv("WINEPREFIX");
        QVERIFY(QDir().mkpath(Casa()));
        qputenv("HOME", Casa().toUtf8());
        qputenv("WINEPREFIX", (casa_->path() + QStringLiteral("/wine")).toUtf8());
        // Every program the dialog knows gets Lista and Nada, so accepting a folder never reaches
        // that program's own lister or importer.
        for (const ItemWImport& i : ItemsWImport())
            SustituirProgramaConcursos(QLatin1String(i.programa), Lista, Nada);
    }
    void cleanup() {
        // Undoes the replacements made in init, for the same set of programs.
        for (const ItemWImport& i : ItemsWImport())
            SustituirProgramaConcursos(QLatin1String(i.programa), nullptr, nullptr);
        // An empty provider clears the drive list that unidadIlegible installs.
        vb::SetDriveProvider({});
        qputenv("HOME", home_);
        if (prefijo_.isEmpty())
            qunsetenv("WINEPREFIX");
        else
            qputenv("WINEPREFIX", prefijo_);
        e_.Cerrar();
        // Destroying the QTemporaryDir deletes the test home and drive_c, with everything the test
        // created in them.
        casa_.reset();
    }

    // The folder proposed: the program's usual folders in their order, on
    // Wine's C: drive before the home folder, in any letter case; without
    // one, the root of the first of them.
    void carpetaPropuesta_data() {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QStringList>("ficheros");  // "c:" on drive_c, "~" in home
        QTest::addColumn<QString>("propuesta");
        // Both TCC/ and AURO2/ hold CLOG.DBF. Expecting AURO2 shows that TCC's own order of usual
        // folders decides, not the alphabetical order.
        QTest::newRow("the first usual folder wins")
            << "TCC" << QStringList{"c:TCC/CLOG.DBF", "c:AURO2/CLOG.DBF"} << "c:AURO2";
        QTest::newRow("below RADIO, in small letters") << "TCC" << QStringList{"~radio/tcc/clog.dbf"} << "~radio/tcc";
        // The same folder exists in both places. drive_c's copy wins even though the home copy
        // comes first in the data and its file name differs in case.
        QTest::newRow("drive_c before home")
            << "URELOC" << QStringList{"~URELOC/URELOC.EXE", "c:URELOC/ureloc.exe"} << "c:URELOC";
        QTest::newRow("a folder without the program's file is no usual folder")
            << "StnMst" << QStringList{"c:StnMst/notas.txt", "~RADIO/StnMst/StnMst.exe"} << "~RADIO/StnMst";
        // The trailing slash makes GENERAL.LOG a folder, and its parent LOG is the folder
        // proposed.
        QTest::newRow("EasyLog counts a folder of a matching name")
            << "EasyLog" << QStringList{"c:EL4/LOG/GENERAL.LOG/"} << "c:EL4/LOG";
        // "c:" alone creates only an empty drive_c, with no program folder in it.
        QTest::newRow("nothing: drive_c's root") << "CLog" << QStringList{"c:"} << "c:";
        // With no files and no drive_c, the proposal falls back to the home folder itself.
        QTest::newRow("nothing and no Wine: the home folder") << "HamIII" << QStringList{} << "~";
    }
    void carpetaPropuesta() {
        QFETCH(QString, programa);
        QFETCH(QStringList, ficheros);
        QFETCH(QString, propuesta);
        // Turns the short forms into real paths: "c:X" becomes X below DriveC and "~X" becomes X
        // below Casa. cleanPath drops the trailing slash, so "c:" gives DriveC itself and "~"
        // gives Casa.
        auto ruta = [this](QString r) {
            if (r.startsWith(QLatin1String("c:"))) return QDir::cleanPath(DriveC() + QLatin1Char('/') + r.mid(2));
            return QDir::cleanPath(Casa() + QLatin1Char('/') + r.mid(1));
        };
        for (const QString& f : ficheros) {
            if (f == QLatin1String("c:"))
                QVERIFY(QDir().mkpath(DriveC()));
            else
                Crear(QStringLiteral("/"), ruta(f));
        }
        WImport& w = Abrir(programa);
        QCOMPARE(w.DLB->Path(), ruta(propuesta));
        // The drive list must show the drive that holds the proposed folder: drive_c for "c:"
        // cases, the home folder otherwise.
        QCOMPARE(w.DRLB->Drive(), propuesta.startsWith(QLatin1String("c:")) ? DriveC() : Casa());
        // Proposing a folder must not raise a message box, not even when nothing is found.
        QVERIFY(e_.mensajes.isEmpty());
    }

    // Aceptar hands the folder on when it holds one of the program's files
    // (in any letter case); otherwise it says so and stays open.
    void aceptar_data() {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QStringList>("ficheros");
        QTest::addColumn<bool>("acepta");
        // Each program accepts its own set of files. For example, TCC takes LOG.DBF alone but
        // refuses tcc.exe with qso.dbf.
        QTest::newRow("TCC with log.dbf alone") << "TCC" << QStringList{"LOG.DBF"} << true;
        QTest::newRow("TCC without its tables") << "TCC" << QStringList{"tcc.exe", "qso.dbf"} << false;
        QTest::newRow("URELOC with medpart.dbf alone") << "URELOC" << QStringList{"medpart.dbf"} << true;
        QTest::newRow("URELOC with a contest's other tables") << "URELOC" << QStringList{"MARVHFFO.DBF"} << false;
        QTest::newRow("CLog with a KLog file alone") << "CLog" << QStringList{"1999.KLG"} << true;
        QTest::newRow("StnMst without a logbook") << "StnMst" << QStringList{"StnMst.exe"} << false;
        // Names ending in "/" are created as folders by Crear. These rows check which programs
        // count a folder as a log.
        QTest::newRow("HamIII counts a folder") << "HamIII" << QStringList{"V2001.LOG/"} << true;
        QTest::newRow("FastLog does not count a folder") << "FastLog" << QStringList{"libro.log/"} << false;
        QTest::newRow("TACLog with a log folder") << "TACLog" << QStringList{"tl_cqww/"} << true;
    }
    void aceptar() {
        QFETCH(QString, programa);
        QFETCH(QStringList, ficheros);
        QFETCH(bool, acepta);
        // Every row uses the same folder below the test home, reached through IrA the way a user
        // would reach it.
        const QString carpeta = Casa() + QStringLiteral("/programa");
        QVERIFY(QDir().mkpath(carpeta));
        for (const QString& f : ficheros) Crear(carpeta, f);
        WImport& w = Abrir(programa);
        IrA(w, carpeta);
        QTest::mouseClick(w.BAceptar, Qt::LeftButton);
        // Fetched in both branches, so a refusal can check that the list window was never loaded.
        WImport2& lista = vb::Instance<WImport2>();
        // When accepted, the dialog unloads and WImport2 shows with the program, the folder and
        // the one line that Lista adds.
        if (acepta) {
            QVERIFY(e_.mensajes.isEmpty());
            QVERIFY(!w.Loaded());
            QVERIFY(lista.isVisible());
            QCOMPARE(lista.Programa, programa);
            QCOMPARE(lista.Path, carpeta);
            QCOMPARE(lista.LBConcursos->count(), 1);
        } else {
            // The refusal text is looked up as "NoHay" plus the program name, for example
            // NoHayTCC, and it must be the only message.
            QCOMPARE(e_.Textos(), QStringList{ObtenerTexto(QStringLiteral("NoHay") + programa)});
            QVERIFY(w.isVisible());
            QCOMPARE(w.DLB->Path(), carpeta);
            QVERIFY(!lista.Loaded());
            // Only the StnMst row is extended: once log.mdb appears, the same dialog accepts
            // without being reopened.
            if (programa == QLatin1String("StnMst")) {
                // A second Aceptar checks again.
                Crear(carpeta, QStringLiteral("log.mdb"));
                QTest::mouseClick(w.BAceptar, Qt::LeftButton);
                QVERIFY(!w.Loaded());
                QCOMPARE(lista.Path, carpeta);
            }
        }
    }

    // The system's root is handed on as "/".
    void raiz() {
        WImport& w = Abrir(QStringLiteral("TCC"));
        // IrA picks the line whose folder is "/" itself, because no other folder is a prefix of
        // the root.
        IrA(w, QStringLiteral("/"));
        QCOMPARE(w.DLB->Path(), QStringLiteral("/"));
        QTest::mouseClick(w.BAceptar, Qt::LeftButton);
        // The root holds no TCC table.
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto(QStringLiteral("NoHayTCC"))});
    }

    // A drive that cannot be read asks whether to try again: Yes once the
    // medium is there shows it, No goes back to the drive that worked.
    void unidadIlegible_data() {
        QTest::addColumn<bool>("reintenta");
        QTest::newRow("No goes back") << false;
        QTest::newRow("Yes once the medium is in") << true;
    }
    void unidadIlegible() {
        QFETCH(bool, reintenta);
        // The medium is listed as a drive but its folder is not created, so reading it fails until
        // the responder makes the folder.
        const QString medio = casa_->path() + QStringLiteral("/media/USB");
        // Two drives: index 0 is the test home, which holds the proposed folder, and index 1 is
        // the missing medium.
        vb::SetDriveProvider([this, medio] { return QStringList{Casa(), medio}; });
        WImport& w = Abrir(QStringLiteral("TCC"));
        QCOMPARE(w.DLB->Path(), Casa());
        int preguntas = 0;
        // Installed after the dialog has opened, so only the question about the drive is counted.
        vb::SetMessageResponder([&](const vb::MessageRecord& m) {
            ++preguntas;
            e_.mensajes << m;
            // Answering No leaves the medium missing, so the dialog goes back to index 0.
            if (!reintenta) return int(vb::vbNo);
            // The folder is created before the answer Yes, so the retry succeeds and one question
            // is enough.
            QDir().mkpath(medio);
            return int(vb::vbYes);
        });
        // Choosing the medium runs the read and asks the question before this call returns, which
        // is why the checks can follow at once.
        w.DRLB->SetListIndex(1);
        QCOMPARE(preguntas, 1);
        // The low three bits of style hold the button set, and they must be Yes/No.
        QCOMPARE(e_.mensajes[0].style & 7, int(vb::vbYesNo));
        // The message is the error text, a space and the drive path, with the retry question at
        // its end.
        QVERIFY(e_.mensajes[0].text.startsWith(ObtenerTexto(QStringLiteral("ErrorAccediendoUnidad")) +
                                                QLatin1Char(' ') + medio));
        QVERIFY(e_.mensajes[0].text.endsWith(ObtenerTexto(QStringLiteral("QuiereReintentar?"))));
        // After No, both the drive list and the folder list are back on the home drive. After Yes,
        // both show the medium.
        QCOMPARE(w.DRLB->ListIndex(), reintenta ? 1 : 0);
        QCOMPARE(w.DLB->Path(), reintenta ? medio : Casa());
    }

    // As a new user would: the menu command, the folder found, Enter.
    void comoUnUsuario() {
        // The folder holds the executable and a table that URELOC accepts, so Enter can go
        // straight through.
        Crear(DriveC(), QStringLiteral("Radio/URELOC/URELOC.EXE"));
        Crear(DriveC(), QStringLiteral("Radio/URELOC/MARPART.DBF"));
        // Opened through the menu handler rather than MostrarWImport, to check the caption and
        // help context that the handler sets.
        ImportURELOC_Click();
        WImport& w = vb::Instance<WImport>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.Caption(), ObtenerTexto(QStringLiteral("WImportURELOC")));
        QCOMPARE(w.HelpContextID(), 87);
        QCOMPARE(w.DLB->Path(), DriveC() + QStringLiteral("/Radio/URELOC"));
        // Return acts as Aceptar: the proposed folder is accepted without any navigation.
        QTest::keyClick(&w, Qt::Key_Return);
        WImport2& lista = vb::Instance<WImport2>();
        QVERIFY(lista.isVisible());
        QCOMPARE(lista.Path, DriveC() + QStringLiteral("/Radio/URELOC"));
        // The list window takes the same caption as the folder dialog.
        QCOMPARE(lista.Caption(), ObtenerTexto(QStringLiteral("WImportURELOC")));
        QVERIFY(!w.Loaded());
    }
};

MAREL_TEST_MAIN(TstWImport)
#include "tst_wimport.moc"
