/*
 * Tests the carry-over dialog WSelecArrastre, whose 24 boxes map one to one onto the Arr columns
 * in kColumnas order. The boxes load from the Configuracion row, and Aceptar writes every column
 * and its global variable. Guardadas and Variables render the row and the globals as 24-character
 * strings of '0' and '1', so a whole choice compares in one QCOMPARE against the boxes. Tests
 * cover texts in each language, the save question, a refused write and a missing row.
 */
#include <QPushButton>
#include <QtTest>

#include "../entry/VentanaPrincipalDePrueba.h"
#include "PruebaPrincipal.h"
#include "core/Configuracion.h"
#include "core/Textos.h"
#include "settings/WSelecArrastre.h"

namespace {

// The carry-over columns in field-list order, and their caption keys (none
// for the three with a caption of their own).
const char* const kColumnas[] = {"ArrFecha",    "ArrHora",    "ArrIndic", "ArrRST_E",      "ArrRST_R",  "ArrFrec",
                                 "ArrFrecDown", "ArrModo",    "ArrSWL",   "ArrQSL_E",      "ArrQSL_R",  "ArrPropa",
                                 "ArrLoc",      "ArrNom",     "ArrPob",   "ArrObs",        "ArrQSO_C",  "ArrHoraFin",
                                 "ArrRnd",      "ArrMiIndic", "ArrMiLoc", "ArrQSLManager", "ArrOutPwr", "ArrRig"};
// Parallel to kColumnas index for index; the null entries at 6, 8 and 18 are the boxes that textos
// checks against fixed captions.
const char* const kClaves[] = {"LFecha",         "LHora",        "LIndicativo", "LControlEnv", "LControlRec",
                               "LFrecuencia",    nullptr,        "LModo",       nullptr,       "LQSLE",
                               "LQSLR",          "LTipoPropa",   "LLocator",    "LNombre",     "LPoblacion",
                               "LObservaciones", "LQSOCompleto", "LHoraFin",    nullptr,       "LMiIndicativo",
                               "LMiLocator",     "LQSLManager",  "LOutPwr",     "LRig"};

QString Guardadas() {
    QStringList columnas;
    for (const char* c : kColumnas) columnas << QLatin1String(c);
    // The columns are joined with SQL "||" into one string, one character per column, which works
    // while each column holds 0 or 1.
    return BDConfig.scalar(QStringLiteral("SELECT %1 FROM Configuracion").arg(columnas.join(" || "))).toString();
}

QString Variables() {
    const bool v[] = {ArrFecha, ArrHora,    ArrIndic, ArrRST_E,   ArrRST_R, ArrFrec,       ArrFrecDown, ArrModo,
                      ArrSWL,   ArrQSL_E,   ArrQSL_R, ArrPropa,   ArrLoc,   ArrNom,        ArrPob,      ArrObs,
                      ArrQSO_C, ArrHoraFin, ArrRnd,   ArrMiIndic, ArrMiLoc, ArrQSLManager, ArrOutPwr,   ArrRig};
    QString s;
    // Same order as kColumnas, so the string lines up with Guardadas character for character.
    for (bool b : v) s += b ? '1' : '0';
    return s;
}

}  // namespace

class TestWSelecArrastre : public QObject {
    Q_OBJECT

    EntornoPrincipal e_;

    WSelecArrastre& Abrir() {
        WSelecArrastre& w = vb::Instance<WSelecArrastre>();
        w.Show();
        return w;
    }

private slots:
    void init() { e_.Abrir(); }
    void cleanup() { e_.Cerrar(); }

    void textos_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("aleatorio");
        QTest::newRow("es") << 1 << "Aleatorio";
        QTest::newRow("en") << 2 << "Random";
        QTest::newRow("ca") << 3 << "Aleatori";
    }
    void textos() {
        QFETCH(int, idioma);
        QFETCH(QString, aleatorio);
        Idioma = idioma;
        WSelecArrastre& w = Abrir();
        const QString titulo = ObtenerTexto("WSelecArrastre");
        QVERIFY(!titulo.isEmpty());
        QCOMPARE(w.Caption(), titulo);
        QCOMPARE(w.HelpContextID(), 113);
        // Every box shares the dialog title as its tool tip.
        for (int i = 0; i < 24; ++i) {
            QCOMPARE(w.Casilla(i)->toolTip(), titulo);
            if (kClaves[i]) QCOMPARE(w.Casilla(i)->text(), ObtenerTexto(kClaves[i]));
        }
        QCOMPARE(w.Casilla(6)->text(), QStringLiteral("\u2193"));
        QCOMPARE(w.Casilla(8)->text(), QStringLiteral("SWL"));
        QCOMPARE(w.Casilla(18)->text(), aleatorio);
        QCOMPARE(w.BAceptar->toolTip(), ObtenerTexto("TTTBAceptar"));
    }

    // Each box shows its own column, and Aceptar
    // writes all 24 and their variables, whatever changed.
    void cargaYGuarda() {
        BDConfig.execute(
            "UPDATE Configuracion SET ArrFecha = 1, ArrHora = 0, ArrIndic = 0, ArrModo = 1, "
            "ArrQSL_R = 1, ArrRnd = 1, ArrRig = 1, ArrFrec = 0");
        // Loads the globals from the updated row, so the globals match what the boxes show.
        CargarConfiguracion();
        const QString antes = Guardadas();
        WSelecArrastre& w = Abrir();
        QString marcadas;
        for (int i = 0; i < 24; ++i) marcadas += w.Casilla(i)->Value() ? '1' : '0';
        QCOMPARE(marcadas, antes);
        // Loading the boxes doesn't count as a change, yet Aceptar still writes all 24.
        QVERIFY(!w.Modificado());
        w.BAceptar->click();
        QVERIFY(!w.isVisible());
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(Guardadas(), marcadas);
        QCOMPARE(Variables(), marcadas);

        // Any choice is stored, none ticked included.
        Abrir();
        // Clearing every box is a change, since some were ticked, and all zeros is stored like any
        // other choice.
        for (int i = 0; i < 24; ++i) w.Casilla(i)->SetValue(0);
        QVERIFY(w.Modificado());
        w.BAceptar->click();
        QCOMPARE(Guardadas(), QString(24, '0'));
        QCOMPARE(Variables(), QString(24, '0'));
    }

    void marcarYDesmarcarPregunta() {
        WSelecArrastre& w = Abrir();
        const QString antes = Guardadas();
        // Ticking and unticking the same box still counts as a change, so Cancel asks.
        w.Casilla(13)->click();
        w.Casilla(13)->click();
        QVERIFY(w.Modificado());
        // Cancel keeps the dialog open; No then closes it without saving, which makes two
        // questions.
        e_.respuesta = vb::vbCancel;
        w.BCancelar->click();
        QVERIFY(w.isVisible());
        e_.respuesta = vb::vbNo;
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(e_.Textos(), QStringList(2, ObtenerTexto("DatosModificados")));
        QCOMPARE(Guardadas(), antes);
        // Yes at the question saves.
        Abrir();
        w.Casilla(0)->click();
        e_.respuesta = vb::vbYes;
        w.close();
        QVERIFY(!w.isVisible());
        // Box 0 is flipped from its stored value, so the saved first character is the opposite of
        // before.
        QCOMPARE(Guardadas().at(0) == '1', !antes.startsWith('1'));
    }

    // Deliberate mend: a refused write is told and the dialog keeps its
    // choice; the variables stay as stored.
    void escrituraFallida() {
        // The trigger aborts every update of the row, so Aceptar's write fails.
        BDConfig.executeScript(
            "CREATE TRIGGER lleno BEFORE UPDATE ON Configuracion BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        WSelecArrastre& w = Abrir();
        const QString antes = Variables();
        w.Casilla(2)->click();
        w.BAceptar->click();
        QVERIFY(w.isVisible());
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY(e_.mensajes[0].text.startsWith(ObtenerTexto("ErrorGuardarConfig")));
        // The failed write leaves the globals as they were, while the dialog keeps the new tick
        // and stays modified.
        QCOMPARE(Variables(), antes);
        QVERIFY(w.Modificado());
    }

    void sinFilaDeConfiguracion() {
        BDConfig.execute("DELETE FROM Configuracion");
        // With no row, Show stops with ProgramaTerminado after a fixed English message.
        QVERIFY_THROWS_EXCEPTION(ProgramaTerminado, vb::Instance<WSelecArrastre>().Show());
        QCOMPARE(e_.Textos(), QStringList{"Configuration data record not found"});
    }
};

MAREL_TEST_MAIN(TestWSelecArrastre)
#include "tst_wselecarrastre.moc"
