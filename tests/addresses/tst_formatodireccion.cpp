/*
 * Tests the loading and saving of the address format settings for the envelope and label prefixes
 * against a test configuration database. Before each test, init opens fresh test databases in a
 * new ProgramFolder, records message boxes instead of showing them, and makes program end throw
 * ProgramaTerminado so a fatal path can be asserted. cleanup undoes these steps in reverse order.
 * Tests write single columns with PonerAjuste, read them back through CargarFormatoDireccion or
 * Columnas, and compare.
 */
#include <QtTest>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "PruebaPrincipal.h"
#include "addresses/FormatoDireccion.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "db/Statement.h"
#include "platform/MsgBox.h"

using namespace direcc;

namespace {

// The 48 columns of a prefix as stored, by name.
QVariantList Columnas(Prefijo p) {
    // Values come in ColumnasFormato order, so two lists taken at different times compare element
    // by element; the save test uses this to show the other prefix is untouched.
    QVariantList v;
    for (const QString& n : ColumnasFormato(p)) v << LeerAjuste(n);
    return v;
}


}  // namespace

class TestFormatoDireccion : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> carpeta_;
    // Every message box raised during a test, cleared in init so counts start from zero.
    QList<vb::MessageRecord> mensajes_;

private slots:
    void init() {
        carpeta_ = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta_);
        mensajes_.clear();
        // The responder answers vbOK, so code waiting on a box carries on and the box's text,
        // title and style stay available for checking.
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes_ << m;
            return int(vb::vbOK);
        });
        // Turning program end into an exception lets aMissingRowEndsTheProgram catch it with
        // QVERIFY_THROWS_EXCEPTION instead of the test process exiting.
        EstablecerFinPrograma([] { throw ProgramaTerminado(); });
    }

    void cleanup() {
        // Teardown runs in reverse of init: the end hook and responder are cleared first, and the
        // databases are closed before carpeta_ is released.
        EstablecerFinPrograma(nullptr);
        vb::SetMessageResponder({});
        CerrarBasesDePrueba();
        carpeta_.reset();
    }

    // The columns are laid out eight per element in element order; within an element, position 0
    // is YdImpr, 1 FontName and 2 FontSize, so 8 * 3 + 2 is Linea2's size.
    void columnsStandByPosition() {
        const QStringList sobre = ColumnasFormato(Prefijo::Sobre);
        QCOMPARE(sobre.size(), 48);
        QCOMPARE(sobre[0], QString("CIDIndicativoYdImpr"));
        QCOMPARE(sobre[8], QString("CIDNombreYdImpr"));
        QCOMPARE(sobre[8 * 3 + 2], QString("CIDLinea2FontSize"));
        QCOMPARE(sobre[47], QString("CIDPaisFontColor"));
        QCOMPARE(ColumnasFormato(Prefijo::Etiqueta)[47], QString("CIEDPaisFontColor"));
    }

    void readsBothPrefixesAndBothAddresses() {
        PonerAjuste("IndicativoPrincipal", "EA4XYZ");
        PonerAjuste("DirPcpalLinea1", "Calle Mayor 1");
        PonerAjuste("DirSecLinea1", "Apartado 7");
        PonerAjuste("DirSecPais", "Spain");
        PonerAjuste("CIDLinea3FontColor", 0x0000FF);
        PonerAjuste("CIEDLinea3FontColor", 0x00FF00);
        PonerAjuste("CIEDTipoEtiq", 2);
        PonerAjuste("CIEDUltimaLinea", 1);
        // Only the country's flag is cleared, so the envelope read must show it off while Linea3,
        // never touched, keeps the database row's value.
        PonerAjuste("CIDPaisYdImpr", 0);
        // The true argument picks the DirPcpal columns and false the DirSec ones, as the texts
        // read at 76 and 84 show; Arial, 14 and bold are never set here, so they come from the
        // test database row.
        const FilaFormato s = CargarFormatoDireccion(Prefijo::Sobre, true);
        QCOMPARE(s.textos[EIndicativo], QString("EA4XYZ"));
        QCOMPARE(s.textos[ELinea1], QString("Calle Mayor 1"));
        QCOMPARE(s.formato[ELinea3].FontColor, 0x0000FF);
        QCOMPARE(s.formato[EIndicativo].FontName, QString("Arial"));
        QCOMPARE(s.formato[EIndicativo].FontSize, qint16(14));
        QVERIFY(s.formato[EIndicativo].FontBold);
        QVERIFY(!s.formato[EPais].YdImpr);
        QVERIFY(s.formato[ELinea3].YdImpr);
        const FilaFormato e = CargarFormatoDireccion(Prefijo::Etiqueta, false);
        QCOMPARE(e.textos[ELinea1], QString("Apartado 7"));
        QCOMPARE(e.textos[EPais], QString("Spain"));
        QCOMPARE(e.formato[ELinea3].FontColor, 0x00FF00);
        QCOMPARE(e.TipoEtiq, qint16(2));
        QVERIFY(e.UltimaLinea);
        QVERIFY(e.formato[EPais].YdImpr);
    }

    // Halves go to the even neighbour (10.5 to 10, 11.5 to 12), and other fractions round to
    // nearest (9.75 to 10).
    void sizesRoundHalfToEven_data() {
        QTest::addColumn<double>("guardado");
        QTest::addColumn<int>("leido");
        QTest::newRow("10.5 to 10") << 10.5 << 10;
        QTest::newRow("11.5 to 12") << 11.5 << 12;
        QTest::newRow("9.75 to 10") << 9.75 << 10;
        QTest::newRow("whole") << 14.0 << 14;
    }

    void sizesRoundHalfToEven() {
        QFETCH(double, guardado);
        QFETCH(int, leido);
        QCOMPARE(int(RedondearTamanyo(guardado)), leido);
        // A fractional value found in the row (stored as it stands, past the
        // recordset's conversion to the column's type) is read the same way.
        BDConfig.execute(QStringLiteral("UPDATE Configuracion SET CIDNombreFontSize = ?"), {guardado});
        QCOMPARE(int(CargarFormatoDireccion(Prefijo::Sobre, true).formato[ENombre].FontSize), leido);
    }

    // Deliberate mend: Null columns read as empty or 0 instead of failing
    // (the Yes/No columns cannot hold one).
    void nullColumnsReadAsEmptyOrZero() {
        // One text column, one address line and the name's font name, size and colour cover each
        // column type that can hold a Null.
        for (const char* c :
             {"IndicativoPrincipal", "DirPcpalLinea2", "CIDNombreFontName", "CIDNombreFontSize", "CIDNombreFontColor"})
            PonerAjuste(c, QVariant());
        const FilaFormato f = CargarFormatoDireccion(Prefijo::Sobre, true);
        QCOMPARE(f.textos[EIndicativo], QString());
        QCOMPARE(f.textos[ELinea2], QString());
        QCOMPARE(f.formato[ENombre].FontName, QString());
        QCOMPARE(f.formato[ENombre].FontSize, qint16(0));
        QCOMPARE(f.formato[ENombre].FontColor, 0);
    }

    void saveWritesAll48AndNeverTheOtherPrefix_data() {
        QTest::addColumn<bool>("sobre");
        QTest::newRow("envelope") << true;
        QTest::newRow("address label") << false;
    }

    // Each prefix in turn is saved, then read back; FontName, FontSize and FontColor are first set
    // to Null in the row so that a non-Null after saving proves the column was written.
    void saveWritesAll48AndNeverTheOtherPrefix() {
        QFETCH(bool, sobre);
        const Prefijo propio = sobre ? Prefijo::Sobre : Prefijo::Etiqueta;
        const Prefijo otro = sobre ? Prefijo::Etiqueta : Prefijo::Sobre;
        // Nulls where the row takes them show that every column is written.
        for (const QString& c : ColumnasFormato(propio))
            if (c.endsWith("FontName") || c.endsWith("FontSize") || c.endsWith("FontColor")) PonerAjuste(c, QVariant());
        const QVariantList antes = Columnas(otro);
        FormatoDireccion f;
        for (int e = 0; e < kElementos; ++e) {
            f[e].FontName = e == ELinea2 ? QString() : QStringLiteral("Times New Roman");
            f[e].FontSize = qint16(10 + e);
            f[e].FontItalic = e == ENombre;
            f[e].FontUnderline = e == ELinea1;
            f[e].FontStrikethru = e == EPais;
            // A different colour for each element, 0 for the first, so values written to the wrong
            // element would not compare equal.
            f[e].FontColor = 0x102030 * e;
            f[e].YdImpr = true;  // the saved flags are the boxes, not these
        }
        // Alternating boxes differ from the all-true YdImpr above, so the read-back shows which of
        // the two the save used.
        std::array<bool, kElementos> cajas{true, false, true, false, true, false};
        GuardarFormatoDireccion(propio, f, cajas);
        const QVariantList v = Columnas(propio);
        QCOMPARE(v.size(), 48);
        for (const QVariant& x : v) QVERIFY(!x.isNull());
        // The font name sits at position 1 of its element's eight columns.
        QCOMPARE(v[8 * ELinea2 + 1].toString(), QString());  // an empty font name stays empty
        QCOMPARE(Columnas(otro), antes);
        const FilaFormato leida = CargarFormatoDireccion(propio, true);
        for (int e = 0; e < kElementos; ++e) {
            // The expected value is the saved element with YdImpr replaced by its box.
            FormatoElemento esperado = f[e];
            esperado.YdImpr = cajas[size_t(e)];
            QCOMPARE(leida.formato[e], esperado);
        }
    }

    // With the row gone, LeerFormatoDireccion reports the absence without ending the program,
    // while CargarFormatoDireccion ends it; only one critical message is raised across both calls.
    void aMissingRowEndsTheProgram() {
        BDConfig.execute("DELETE FROM Configuracion");
        QVERIFY(!LeerFormatoDireccion(Prefijo::Sobre, true));
        QVERIFY_THROWS_EXCEPTION(ProgramaTerminado, CargarFormatoDireccion(Prefijo::Etiqueta, true));
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(mensajes_[0].text, QString("Configuration data record not found"));
        QCOMPARE(mensajes_[0].title, QString("Configuration error"));
        QCOMPARE(mensajes_[0].style, vb::vbCritical | vb::vbOKOnly);
    }
};

MAREL_TEST_MAIN(TestFormatoDireccion)
#include "tst_formatodireccion.moc"
