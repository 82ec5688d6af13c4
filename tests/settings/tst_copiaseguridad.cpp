// Backup copies of the log and the address book: taken while the databases
// stay open, whole or absent, asked about when they fail, and good enough
// to start the program from.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "BasesDePrueba.h"
#include "LocalesDePrueba.h"
#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Backup.h"
#include "db/Database.h"
#include "platform/Application.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/DriveList.h"
#include "platform/MsgBox.h"
#include "settings/WCopiaSeguridad.h"

namespace {

qint64 Filas(db::Database& d, const char* tabla) {
    return d.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabla))).toLongLong();
}

// A copy as a restore would find it: sound, and with its rows counted.
struct Copia {
    bool existe = false;
    QStringList problemas;
    qint64 filas = -1;
};

Copia LeerCopia(const QString& fichero, const char* tabla) {
    Copia c;
    c.existe = QFileInfo(fichero).isFile();
    if (!c.existe) return c;
    db::Database d = db::Database::open(fichero, db::OpenMode::ReadOnly);
    c.problemas = d.integrityProblems();
    c.filas = Filas(d, tabla);
    return c;
}

void AnyadirDirecciones(db::Database& d, int desde, int n) {
    for (int i = desde; i < desde + n; ++i)
        d.execute("INSERT INTO Direcc (Indicativo, Nombre, Linea1, Pais) VALUES (?, ?, ?, ?)",
                  {QStringLiteral("EA%1ABC").arg(i), QStringLiteral("Nombre %1").arg(i),
                   QStringLiteral("Calle %1").arg(i), QStringLiteral("Spain")});
}

void AnyadirContacto(db::Database& d, const QString& estacion) {
    d.execute("INSERT INTO Log (FechaHora, Estacion, SoloIndicativo, Modo, Frecuencia) VALUES (?, ?, ?, 'CW', 7.01)",
              {QStringLiteral("2026-12-15 12:00:00"), estacion, estacion});
}

// Every file of a folder tree, by path below it.
QStringList Ficheros(const QString& carpeta) {
    QStringList f;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) f << QDir(carpeta).relativeFilePath(it.next());
    f.sort();
    return f;
}

}  // namespace

class TestCopiaSeguridad : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFolder> carpeta_;
    std::unique_ptr<QTemporaryDir> unidad_;  // the drive the copies go to
    QList<vb::MessageRecord> mensajes_;
    QList<int> respuestas_;  // answers to the next boxes, in order; OK when none is left
    std::function<void(const vb::MessageRecord&)> alPreguntar_;
    QStringList unidades_;
    int pitidos_ = 0;
    qint64 direcciones_ = 0;  // the address book's rows, the staged one's included

    QString Unidad() const { return unidad_->path(); }
    QString Dia() const { return QDir(Unidad()).filePath(NombreCarpetaCopia(QDate::currentDate())); }
    // The closing message of a run that went well into `dia`.
    QString Efectuada(const QString& dia = {}) const {
        return ObtenerTexto("CopiaEfectuada") + "\n" + ObtenerTexto("CopiaEnCarpeta").arg(dia.isEmpty() ? Dia() : dia);
    }

    static void GuardarOpciones(const QVariant& carpeta, bool log, bool agenda) {
        BDConfig.execute("UPDATE Configuracion SET PathCopia = ?, CopiarLog = ?, CopiarAgenda = ?",
                         {carpeta, log, agenda});
    }
    WCopiaSeguridad& Abrir() {
        WCopiaSeguridad& w = vb::Instance<WCopiaSeguridad>();
        w.Show();
        return w;
    }
    QList<vb::MessageRecord> Mensajes(int estilo) const {
        QList<vb::MessageRecord> m;
        for (const auto& r : mensajes_)
            if (r.style == estilo) m << r;
        return m;
    }

private slots:
    void init() {
        carpeta_ = std::make_unique<ProgramFolder>();
        unidad_ = std::make_unique<QTemporaryDir>();
        AbrirBasesDePrueba(*carpeta_);
        GenerarLog(BDLog, 3000, 7);
        AnyadirDirecciones(BDDirecc, 0, 40);
        direcciones_ = Filas(BDDirecc, "Direcc");
        mensajes_.clear();
        respuestas_.clear();
        alPreguntar_ = {};
        pitidos_ = 0;
        SenyalAcustica = 0;
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes_ << m;
            if (alPreguntar_) alPreguntar_(m);
            return respuestas_.isEmpty() ? int(vb::vbOK) : respuestas_.takeFirst();
        });
        vb::SetBeepHook([this] { ++pitidos_; });
        unidades_ = {Unidad(), carpeta_->path()};
        vb::SetDriveProvider([this] { return unidades_; });
        GuardarOpciones(Unidad(), true, true);
    }

    void cleanup() {
        vb::FreeInstances();
        WEstado::SetObserver({});
        vb::SetDriveProvider({});
        vb::SetBeepHook({});
        vb::SetMessageResponder({});
        CerrarBasesDePrueba();
        unidad_.reset();
        carpeta_.reset();
        QLocale::setDefault(QLocale::system());
    }

    void nombreDeLaCarpeta_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("fecha");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("English") << "en_GB" << QDate(2000, 1, 5) << "05Jan2000";
        QTest::newRow("Spanish") << "es_ES" << QDate(2026, 12, 15) << "15dic2026";
        QTest::newRow("C") << "C" << QDate(1999, 10, 31) << "31Oct1999";
    }

    void nombreDeLaCarpeta() {
        QFETCH(QString, locale);
        QFETCH(QDate, fecha);
        QFETCH(QString, nombre);
        QCOMPARE(NombreCarpetaCopia(fecha, QLocale(locale)), nombre);
        // The program's language, which Qt's default locale follows, does
        // not rename the day's folder.
        QLocale::setDefault(QLocale(locale == QLatin1String("es_ES") ? "en_GB" : "es_ES"));
        QCOMPARE(NombreCarpetaCopia(fecha), NombreCarpetaCopia(fecha, QLocale::system()));
    }

    void abreConLoGuardado_data() {
        QTest::addColumn<QString>("guardada");  // "<null>" for Null
        QTest::addColumn<bool>("log");
        QTest::addColumn<bool>("agenda");
        QTest::addColumn<int>("unidad");  // the drive selected: 0 the copies' drive, 1 the program's
        QTest::addColumn<QString>("carpeta");  // the folder shown, below the drive selected
        QTest::newRow("stored folder") << "copias/2026" << true << false << 0 << "copias/2026";
        QTest::newRow("folder gone: its drive's root") << "ya-no-esta" << false << true << 0 << "";
        QTest::newRow("null: the program's drive") << "<null>" << true << true << 1 << "";
        QTest::newRow("empty: the program's drive") << "<empty>" << false << false << 1 << "";
        QTest::newRow("on no drive: the program's drive") << "/no/es/unidad" << true << true << 1 << "";
    }

    void abreConLoGuardado() {
        QFETCH(QString, guardada);
        QFETCH(bool, log);
        QFETCH(bool, agenda);
        QFETCH(int, unidad);
        QFETCH(QString, carpeta);
        QVERIFY(QDir(Unidad()).mkpath("copias/2026"));
        QVariant valor = guardada == "<null>"    ? QVariant()
                         : guardada == "<empty>" ? QVariant(QString(""))
                         : guardada.startsWith('/') ? QVariant(guardada)
                                                     : QVariant(QDir(Unidad()).filePath(guardada));
        GuardarOpciones(valor, log, agenda);
        WCopiaSeguridad& w = Abrir();
        QCOMPARE(w.DRLB->ListIndex(), unidad);
        QCOMPARE(w.DLB->Path(), QDir::cleanPath(QDir(unidades_[unidad]).filePath(carpeta)));
        QCOMPARE(w.CBLog->Value(), log ? 1 : 0);
        QCOMPARE(w.CBAgenda->Value(), agenda ? 1 : 0);
        QVERIFY(mensajes_.isEmpty());
        QCOMPARE(w.Caption(), ObtenerTexto("WCopiaSeguridad"));
        QCOMPARE(w.DLB->toolTip(), ObtenerTexto("SeleccioneDirCopia"));
        QCOMPARE(w.HelpContextID(), 76);
        // The folder list shows the way down and the subfolders.
        if (carpeta == "copias/2026") QCOMPARE(w.DLB->FolderAt(w.DLB->count() - 1), w.DLB->Path());
        // Cancelar stores nothing.
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(BDConfig.scalar("SELECT PathCopia FROM Configuracion"), valor);
    }

    void unidadIlegiblePreguntaYVuelve() {
        unidades_ = {Unidad(), "/no/hay/tal/unidad"};
        WCopiaSeguridad& w = Abrir();
        QCOMPARE(w.DLB->Path(), Unidad());
        respuestas_ = {vb::vbYes, vb::vbNo};
        w.DRLB->SetListIndex(1);
        QCOMPARE(mensajes_.size(), 2);
        QCOMPARE(mensajes_[0].text, ObtenerTexto("ErrorAccediendoUnidad") + " /no/hay/tal/unidad\n" +
                                        QString::fromLocal8Bit(strerror(ENOENT)) + "\n" +
                                        ObtenerTexto("QuiereReintentar?"));
        QCOMPARE(mensajes_[0].style, 52);
        QCOMPARE(mensajes_[0].title, ObtenerTexto("Atencion"));
        QCOMPARE(mensajes_[1].text, mensajes_[0].text);
        QCOMPARE(w.DRLB->ListIndex(), 0);
        QCOMPARE(w.DLB->Path(), Unidad());
    }

    void sinCasillasSoloPita() {
        WCopiaSeguridad& w = Abrir();
        w.CBLog->SetValue(0);
        w.CBAgenda->SetValue(0);
        GuardarOpciones("sin tocar", true, true);
        w.BAceptar->click();
        QCOMPARE(pitidos_, 1);
        QVERIFY(w.isVisible());
        QVERIFY(mensajes_.isEmpty());
        QVERIFY(Ficheros(Unidad()).isEmpty());
        QVERIFY(QDir(Unidad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        QCOMPARE(BDConfig.scalar("SELECT PathCopia FROM Configuracion").toString(), QString("sin tocar"));
        SenyalAcustica = 3;
        w.BAceptar->click();
        QCOMPARE(pitidos_, 1);
    }

    void soloLaAgenda() {
        sqlite3* log = BDLog.handle();
        sqlite3* agenda = BDDirecc.handle();
        WCopiaSeguridad& w = Abrir();
        w.CBLog->SetValue(0);
        w.BAceptar->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(Ficheros(Unidad()), QStringList{QDir(Unidad()).relativeFilePath(Dia() + "/direcc.mdb")});
        // Neither database was closed or opened again.
        QCOMPARE(BDLog.handle(), log);
        QCOMPARE(BDDirecc.handle(), agenda);
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(mensajes_[0].text, Efectuada());
        QCOMPARE(mensajes_[0].style, vb::vbInformation);
        QCOMPARE(BDConfig.scalar("SELECT PathCopia FROM Configuracion").toString(), Unidad());
        QCOMPARE(BDConfig.scalar("SELECT CopiarLog FROM Configuracion").toBool(), false);
        QCOMPARE(BDConfig.scalar("SELECT CopiarAgenda FROM Configuracion").toBool(), true);
    }

    void copiasSanasConLasFilasVivas() {
        QStringList textos;
        QList<QPair<int, int>> barra;  // value and maximum at every refresh
        WEstado::SetObserver([&](const WEstado& e) {
            textos << e.Label1->text();
            if (e.ProgressBar1->isVisible()) barra << qMakePair(e.ProgressBar1->value(), e.ProgressBar1->maximum());
        });
        GenerarLog(BDLog, 30000, 8);
        const qint64 contactos = Filas(BDLog, "Log");
        WCopiaSeguridad& w = Abrir();
        w.BAceptar->click();
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(mensajes_[0].text, Efectuada());
        QVERIFY(!WEstado::Instancia().isVisible());
        QCOMPARE(textos.first(), ObtenerTexto("EfectuandoCopia"));
        QVERIFY(std::all_of(textos.begin(), textos.end(), [&](const QString& t) { return t == textos.first(); }));
        // The bar went up in slices and reached the end of each copy.
        QVERIFY(barra.size() >= 4);
        QVERIFY(std::count_if(barra.begin(), barra.end(), [](auto p) { return p.first > 0 && p.first < p.second; }) >
                0);
        QVERIFY(std::count_if(barra.begin(), barra.end(), [](auto p) { return p.second > 1 && p.first == p.second; }) ==
                2);

        const Copia log = LeerCopia(Dia() + "/log.mdb", "Log");
        const Copia agenda = LeerCopia(Dia() + "/direcc.mdb", "Direcc");
        QVERIFY(log.problemas.isEmpty());
        QVERIFY(agenda.problemas.isEmpty());
        QCOMPARE(log.filas, contactos);
        QCOMPARE(agenda.filas, direcciones_);
        QCOMPARE(Ficheros(Unidad()).size(), 2);
        // The program goes on with its open log: a contact stored now is kept.
        AnyadirContacto(BDLog, "EA3NEW");
        QCOMPARE(Filas(BDLog, "Log"), contactos + 1);
        QCOMPARE(LeerCopia(Dia() + "/log.mdb", "Log").filas, contactos);
    }

    void dosCopiasElMismoDia() {
        WCopiaSeguridad& w = Abrir();
        w.BAceptar->click();
        AnyadirContacto(BDLog, "EA1SEG");
        AnyadirDirecciones(BDDirecc, 100, 3);
        Abrir();
        w.BAceptar->click();
        QCOMPARE(mensajes_.size(), 2);
        QCOMPARE(mensajes_[1].text, Efectuada());
        QCOMPARE(LeerCopia(Dia() + "/log.mdb", "Log").filas, Filas(BDLog, "Log"));
        QCOMPARE(LeerCopia(Dia() + "/direcc.mdb", "Direcc").filas, direcciones_ + 3);
        QCOMPARE(Ficheros(Unidad()).size(), 2);
    }

    void copiaFallida_data() {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<int>("preguntas");
        QTest::addColumn<bool>("bien");
        QTest::addColumn<bool>("enlace");
        QTest::newRow("Abort: the address book is not tried") << int(vb::vbAbort) << 1 << false << false;
        QTest::newRow("Ignore: the address book is tried") << int(vb::vbIgnore) << 2 << false << false;
        QTest::newRow("Retry once the way is clear") << int(vb::vbRetry) << 1 << true << false;
        // The folder cannot be made because a name is there, though what it
        // names is not: the reason is still that one, not the look that
        // followed.
        QTest::newRow("a link to nowhere in the way") << int(vb::vbAbort) << 1 << false << true;
    }

    // A plain file where the day's folder goes, or a link to nothing: the
    // copies cannot be made (tests run as root, so no permission can refuse
    // them).
    void copiaFallida() {
        QFETCH(int, respuesta);
        QFETCH(int, preguntas);
        QFETCH(bool, bien);
        QFETCH(bool, enlace);
        if (enlace) {
            QVERIFY(QFile::link(QDir(Unidad()).filePath("no-such-folder"), Dia()));
        } else {
            QFile estorbo(Dia());
            QVERIFY(estorbo.open(QIODevice::WriteOnly));
            estorbo.write("not a folder");
            estorbo.close();
        }
        if (respuesta == vb::vbRetry) {
            alPreguntar_ = [this](const vb::MessageRecord& m) {
                if (m.style & vb::vbAbortRetryIgnore) QFile::remove(Dia());
            };
            respuestas_ = {vb::vbRetry};
        } else {
            respuestas_ = {respuesta, respuesta};
        }
        WCopiaSeguridad& w = Abrir();
        w.BAceptar->click();
        QVERIFY(!w.isVisible());
        QVERIFY(!WEstado::Instancia().isVisible());

        const QList<vb::MessageRecord> errores = Mensajes(vb::vbAbortRetryIgnore | vb::vbCritical);
        QCOMPARE(errores.size(), preguntas);
        const QString motivo = QString::fromLocal8Bit(strerror(EEXIST));
        QCOMPARE(errores[0].text, ObtenerTexto("ErrorCopia") + " / " + motivo);
        QCOMPARE(errores[0].title, ObtenerTexto("Atencion"));
        QCOMPARE(mensajes_.size(), preguntas + 1);
        const vb::MessageRecord final = mensajes_.last();
        if (bien) {
            QCOMPARE(final.text, Efectuada());
            QCOMPARE(LeerCopia(Dia() + "/log.mdb", "Log").filas, Filas(BDLog, "Log"));
            QCOMPARE(LeerCopia(Dia() + "/direcc.mdb", "Direcc").filas, direcciones_);
        } else {
            // Deliberate mend: the reason is told with the failure.
            QCOMPARE(final.text, ObtenerTexto("CopiaMal") + "\n" + motivo);
            QCOMPARE(final.style, vb::vbCritical);
            QCOMPARE(Ficheros(Unidad()), enlace ? QStringList() : QStringList{QFileInfo(Dia()).fileName()});
        }
        // The settings are stored whatever the outcome.
        QCOMPARE(BDConfig.scalar("SELECT PathCopia FROM Configuracion").toString(), Unidad());
        // The program works on with its databases.
        AnyadirContacto(BDLog, "EA2POS");
        AnyadirDirecciones(BDDirecc, 200, 1);
    }

    // A copy that meets the size limit of a file fails with the system's
    // reason and is asked about; the program is not ended by the signal.
    void limiteDeTamanyoDeFichero() {
        struct rlimit antes {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &antes), 0);
        struct Restaurar {
            const struct rlimit& limite;
            ~Restaurar() { ::setrlimit(RLIMIT_FSIZE, &limite); }
        } restaurar{antes};
        struct rlimit corto = antes;
        corto.rlim_cur = 64 * 1024;
        WCopiaSeguridad& w = Abrir();
        w.CBAgenda->SetValue(0);
        respuestas_ = {vb::vbIgnore};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &corto), 0);
        w.BAceptar->click();
        ::setrlimit(RLIMIT_FSIZE, &antes);
        const QString motivo = QString::fromLocal8Bit(strerror(EFBIG));
        const QList<vb::MessageRecord> errores = Mensajes(vb::vbAbortRetryIgnore | vb::vbCritical);
        QCOMPARE(errores.size(), 1);
        QCOMPARE(errores[0].text, ObtenerTexto("ErrorCopia") + " / " + motivo);
        QCOMPARE(mensajes_.last().text, ObtenerTexto("CopiaMal") + "\n" + motivo);
        QVERIFY(!QFileInfo::exists(Dia() + "/log.mdb"));
        QVERIFY(!QFileInfo::exists(db::backupScratchPath(Dia() + "/log.mdb")));
        // The log goes on being written.
        AnyadirContacto(BDLog, "EA5BIG");
    }

    // The copy goes into the folder highlighted in the list, as a folder
    // dialog's OK takes it, and the closing message says where. The real
    // window and box, in each language. Deliberate mend: the copy used the
    // folder open in the list and its message named no folder.
    void laCarpetaResaltadaEnCadaIdioma_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("aceptar");
        QTest::newRow("Spanish") << 1 << "&Aceptar";
        QTest::newRow("English") << 2 << "&OK";
        QTest::newRow("Catalan") << 3 << "&Acceptar";
    }
    void laCarpetaResaltadaEnCadaIdioma() {
        QFETCH(int, idioma);
        QFETCH(QString, aceptar);
        Idioma = idioma;
        QVERIFY(QDir(Unidad()).mkpath("tmp"));
        QVERIFY(QDir(Unidad()).mkpath("otra"));
        vb::SetMessageResponder({});
        WCopiaSeguridad& w = Abrir();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), ObtenerTexto("WCopiaSeguridad"));
        QCOMPARE(w.LSeleccione->text(), ObtenerTexto("SeleccioneDirCopia"));
        QCOMPARE(w.CBLog->text(), ObtenerTexto("CBCopiaLog"));
        QCOMPARE(w.CBAgenda->text(), ObtenerTexto("CBCopiaAgenda"));
        QCOMPARE(w.BAceptar->text(), aceptar);
        QCOMPARE(w.BCancelar->text(), ObtenerTexto("BCancelar"));
        QCOMPARE(w.DRLB->count(), 2);
        QCOMPARE(w.DRLB->currentText(), QDir::toNativeSeparators(Unidad()));
        QStringList lineas;
        for (int i = 0; i < w.DLB->count(); ++i) lineas << w.DLB->item(i)->text();
        QCOMPARE(lineas.mid(lineas.size() - 2), (QStringList{"otra", "tmp"}));
        QCOMPARE(w.DLB->FolderAt(w.DLB->currentRow()), Unidad());

        w.DLB->setCurrentRow(w.DLB->count() - 1);
        const QString dia = QDir(Unidad()).filePath("tmp/" + NombreCarpetaCopia(QDate::currentDate()));
        QString visto, titulo;
        QTimer buscar;
        connect(&buscar, &QTimer::timeout, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caja) return;
            visto = caja->text();
            titulo = caja->windowTitle();
            caja->accept();
        });
        buscar.start(20);
        w.BAceptar->click();
        buscar.stop();
        QCOMPARE(visto, Efectuada(dia));
        QVERIFY(visto.contains(dia));
        QCOMPARE(titulo, ObtenerTexto("Atencion"));
        QCOMPARE(Ficheros(Unidad()), (QStringList{QDir(Unidad()).relativeFilePath(dia + "/direcc.mdb"),
                                                  QDir(Unidad()).relativeFilePath(dia + "/log.mdb")}));
        // The folder list's own folder is what is remembered.
        QCOMPARE(BDConfig.scalar("SELECT PathCopia FROM Configuracion").toString(), Unidad());
        Idioma = 1;
    }

    void unaCopiaFallidaNoDejaRastro() {
        // A copy that fails half-way (a target whose scratch file cannot be
        // renamed over it: a folder of that name) leaves the target as it was.
        QVERIFY(QDir(Unidad()).mkpath("log.mdb/dentro"));
        const QString destino = QDir(Unidad()).filePath("log.mdb");
        QVERIFY(NumeroDeError([&] { db::backupTo(BDLog, destino); }) != 0);
        QVERIFY(QFileInfo(destino).isDir());
        QVERIFY(!QFileInfo::exists(db::backupScratchPath(destino)));
        QCOMPARE(Ficheros(Unidad()), QStringList());
    }

    // A copy put back over a closed program folder starts a program with
    // every contact and address of the copy.
    void restaurarLaCopia() {
        const qint64 contactos = Filas(BDLog, "Log");
        WCopiaSeguridad& w = Abrir();
        w.BAceptar->click();
        QCOMPARE(mensajes_.last().text, Efectuada());
        // Work done after the copy is what the restore gives up.
        AnyadirContacto(BDLog, "EA4TARDE");
        AnyadirDirecciones(BDDirecc, 300, 5);
        vb::FreeInstances();
        CerrarBasesDePrueba();
        for (const char* f : {"log.mdb", "direcc.mdb"}) {
            QVERIFY(QFile::remove(carpeta_->file(f)));
            QVERIFY(QFile::copy(QDir(Dia()).filePath(f), carpeta_->file(f)));
        }
        EstablecerCarpetaPrograma(carpeta_->path());
        QVERIFY(vb::RunGuarded([] {
            SecuenciaCargaArranque([](const QString&) {});
            SecuenciaFinalArranque();
        }));
        QCOMPARE(Filas(BDLog, "Log"), contactos);
        QCOMPARE(Filas(BDDirecc, "Direcc"), direcciones_);
        QCOMPARE(BDLog.scalar("SELECT count(*) FROM Log WHERE Estacion = 'EA4TARDE'").toInt(), 0);
        QVERIFY(BDLog.integrityProblems().isEmpty());
    }

    // A program killed while it copies a large log leaves its own folder as
    // it was and, under the copy's name, either no copy or the previous
    // whole one.
    void matadoMientrasCopia() {
        const qint64 contactos = 120000;
        GenerarLog(BDLog, int(contactos - Filas(BDLog, "Log")), 9);
        CerrarBasesDePrueba();
        const QString log = Dia() + "/log.mdb";

        for (int corte : {1, 4}) {
            QProcess hijo;
            hijo.start(QCoreApplication::applicationFilePath(),
                       {"--copiar-sin-fin", carpeta_->path(), Unidad(), QString::number(corte)});
            QVERIFY(hijo.waitForStarted());
            // The child tells each copy's start; in the second copy it stops
            // after `corte` slices and says so.
            QHash<QString, QByteArray> antes;
            int copias = 0;
            bool listo = false;
            QByteArray pendiente;
            while (!listo) {
                QVERIFY2(hijo.waitForReadyRead(60000), hijo.readAllStandardError().constData());
                pendiente += hijo.readAllStandardOutput();
                for (int fin; !listo && (fin = pendiente.indexOf('\n')) >= 0; pendiente.remove(0, fin + 1)) {
                    const QByteArray linea = pendiente.left(fin);
                    // The first run is over, its settings stored: from here
                    // on nothing may change in the program folder.
                    if (linea == "copia" && ++copias == 2) {
                        antes = ContenidoCarpeta(carpeta_->path());
                        antes.remove("copia-en-curso");
                    }
                    listo = linea == "listo";
                }
            }
            QVERIFY(QFileInfo::exists(db::backupScratchPath(log)));  // killed in the middle of a copy
            ::kill(pid_t(hijo.processId()), SIGKILL);
            QVERIFY(hijo.waitForFinished(10000));
            QCOMPARE(hijo.exitStatus(), QProcess::CrashExit);

            // Only the note of the copy under way is new.
            QHash<QString, QByteArray> despues = ContenidoCarpeta(carpeta_->path());
            despues.remove("copia-en-curso");
            QCOMPARE(despues, antes);
            const Copia c = LeerCopia(log, "Log");
            QVERIFY(c.existe);  // the first run's copy, whole
            QVERIFY(c.problemas.isEmpty());
            QCOMPARE(c.filas, contactos);
        }
        // Opening the window clears what the killed copy left, though no
        // copy is made.
        AbrirBasesDePrueba(*carpeta_);
        QCOMPARE(Ficheros(QFileInfo(log).absolutePath()), (QStringList{"log.mdb", "log.mdb.tmp"}));
        Abrir();
        QCOMPARE(Ficheros(QFileInfo(log).absolutePath()), QStringList{"log.mdb"});
        QVERIFY(!ContenidoCarpeta(carpeta_->path()).contains("copia-en-curso"));
    }
};

// The child of the kill test: opens the program folder's databases and
// copies the log into the drive over and over through the dialog. Its output
// tells each copy's start; in the second copy it stops after `corte` slices,
// says "listo" and waits to be killed.
static int CopiarSinFin(const QString& programa, const QString& unidad, int corte) {
    EstablecerCarpetaPrograma(programa);
    BDConfig = db::Database::open(QDir(programa).filePath("config.mdb"), db::OpenMode::Exclusive);
    BDTablas = db::Database::open(QDir(programa).filePath("tablas.mdb"), db::OpenMode::Exclusive);
    BDDirecc = db::Database::open(QDir(programa).filePath("direcc.mdb"), db::OpenMode::Exclusive);
    BDLog = db::Database::open(QDir(programa).filePath("log.mdb"), db::OpenMode::Exclusive);
    Idioma = 1;
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbOK); });
    vb::SetDriveProvider([unidad] { return QStringList{unidad}; });
    BDConfig.execute("UPDATE Configuracion SET PathCopia = ?, CopiarLog = 1, CopiarAgenda = 0", {unidad});
    int copias = 0, pasos = 0;
    auto decir = [](const char* linea) {
        std::fputs(linea, stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    WEstado::SetObserver([&](const WEstado& e) {
        if (copias != 2 || !e.ProgressBar1->isVisible() || e.ProgressBar1->maximum() <= 1) return;
        if (++pasos < corte) return;
        decir("listo");
        for (;;) ::pause();
    });
    for (;;) {
        ++copias;
        decir("copia");
        WCopiaSeguridad& w = vb::Instance<WCopiaSeguridad>();
        w.Show();
        w.BAceptar->click();
    }
}

int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--copiar-sin-fin")
        return CopiarSinFin(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    TestCopiaSeguridad t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_copiaseguridad.moc"
