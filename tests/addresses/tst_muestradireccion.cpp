#include <QtTest>

#include "PruebaPrincipal.h"
#include "addresses/MuestraDireccion.h"

using namespace direcc;

namespace {

FormatoDireccion Formato(int tamIndicativo, int tamNombre) {
    FormatoDireccion f;
    for (int e = 0; e < kElementos; ++e) {
        f[e].YdImpr = true;
        f[e].FontName = QStringLiteral("Arial");
        f[e].FontSize = 12;
    }
    f[EIndicativo].FontSize = qint16(tamIndicativo);
    f[EIndicativo].FontBold = true;
    f[ENombre].FontSize = qint16(tamNombre);
    return f;
}

std::array<bool, kElementos> Flags(const QString& unos) {
    std::array<bool, kElementos> f{};
    for (int i = 0; i < kElementos; ++i) f[size_t(i)] = unos[i] == QLatin1Char('1');
    return f;
}

// A sample whose labels hold the texts a stored-address window loads.
MuestraDireccion Cargada() {
    MuestraDireccion m = MuestraInicial();
    const char* textos[] = {"", "Ana Ruiz", "Calle Mayor 1", "28001 Madrid", "Apartado 7", "Spain"};
    for (int e = ENombre; e <= EPais; ++e) PonerTexto(m[e], QString::fromLatin1(textos[e]));
    return m;
}

double Alto(const FormatoElemento& f, const QString& texto) { return vb::TextSizeTwips(FuenteDe(f), texto).height(); }
double AnchoTexto(const FormatoElemento& f, const QString& texto) {
    return vb::TextSizeTwips(FuenteDe(f), texto).width();
}

}  // namespace

class TestMuestraDireccion : public QObject {
    Q_OBJECT

private slots:
    // One row per case of the first row and the flow below it. "arriba" is
    // where the name and the separator start: "top" on the call's top,
    // "bottom" with their bottom on the call's, "design" where they stood.
    // "base" is the row whose bottom line 1 follows.
    void layout_data() {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("tamIndicativo");
        QTest::addColumn<int>("tamNombre");
        QTest::addColumn<QString>("arriba");
        QTest::addColumn<QString>("base");
        QTest::newRow("call sign taller: bottoms level") << "111111" << 18 << 10 << "bottom"
                                                         << "call";
        QTest::newRow("call sign shorter: tops level") << "111111" << 10 << 18 << "top"
                                                       << "name";
        QTest::newRow("as tall: one top") << "111111" << 12 << 12 << "top"
                                          << "call";
        QTest::newRow("call sign not printed") << "011111" << 18 << 10 << "design"
                                               << "name";
        QTest::newRow("name not printed") << "101111" << 18 << 10 << "design"
                                          << "call";
        QTest::newRow("neither: line 1 at the call's top + 25") << "001111" << 18 << 10 << "design"
                                                                << "none";
        QTest::newRow("line 2 hidden") << "110111" << 14 << 14 << "top"
                                       << "call";
        QTest::newRow("no address line: the country follows the first row") << "110001" << 14 << 10 << "bottom"
                                                                            << "call";
    }

    void layout() {
        QFETCH(QString, flags);
        QFETCH(int, tamIndicativo);
        QFETCH(int, tamNombre);
        QFETCH(QString, arriba);
        QFETCH(QString, base);
        const FormatoDireccion f = Formato(tamIndicativo, tamNombre);
        MuestraDireccion m = Cargada();
        EntradaMuestra in;
        in.imprimir = Flags(flags);
        in.indicativo = QStringLiteral("EA4XYZ");
        ComponerMuestraDireccion(m, f, in);

        const bool conInd = in.imprimir[EIndicativo], conNom = in.imprimir[ENombre];
        const double hInd = Alto(f[EIndicativo], conInd ? "EA4XYZ" : "");
        const double hNom = Alto(f[ENombre], "Ana Ruiz");
        // Captions and visibility.
        QCOMPARE(m[Lindicativo].caption, conInd ? QString("EA4XYZ") : QString());
        QCOMPARE(m[LGuion].caption, conInd ? QString(" - ") : QString());
        QCOMPARE(m[Lindicativo].visible, conInd);
        QCOMPARE(m[LGuion].visible, conNom);  // empty when the call sign is hidden
        // Deliberate mend: the separator is drawn as it prints, in the name's
        // font and black, not in the window's small font.
        if (conInd) {
            QCOMPARE(m[LGuion].font, FuenteDe(f[ENombre]));
            QCOMPARE(m[LGuion].color, 0);
            QCOMPARE(m[LGuion].width, AnchoTexto(f[ENombre], " - "));
        }
        for (int e = ENombre; e <= EPais; ++e) QCOMPARE(m[e].visible, in.imprimir[size_t(e)]);
        QCOMPARE(m[LNombre].caption, QString("Ana Ruiz"));  // a hidden element keeps its text
        // Every label measures its text in its font.
        QCOMPARE(m[Lindicativo].height, hInd);
        QCOMPARE(m[LNombre].height, hNom);
        QCOMPARE(m[LNombre].font.Size, double(tamNombre));
        // Left edges: the separator 15 after the call, the name after the separator.
        QCOMPARE(m[Lindicativo].left, 240.0);
        QCOMPARE(m[LPais].left, 840.0);
        for (int e : {LLinea1, LLinea2, LLinea3}) QCOMPARE(m[e].left, 240.0);
        if (conInd) {
            const double wInd = AnchoTexto(f[EIndicativo], "EA4XYZ");
            QCOMPARE(m[LGuion].left, 240 + wInd + 15);
            QCOMPARE(m[LNombre].left, 240 + wInd + m[LGuion].width + 15);
        } else {
            QCOMPARE(m[LNombre].left, 240.0);
        }
        // Tops of the first row.
        QCOMPARE(m[Lindicativo].top, 360.0);
        const double esperado = arriba == "bottom" ? 360 + hInd - hNom : 360.0;
        QCOMPARE(m[LNombre].top, esperado);
        QCOMPARE(m[LGuion].top, esperado);
        // The flow: 25 twips under each printed row, hidden ones take no room.
        double y = base == "call" ? 360 + hInd : base == "name" ? esperado + hNom : 360;
        if (base == "call" && conNom) y = std::max(y, esperado + hNom);
        for (int e : {LLinea1, LLinea2, LLinea3}) {
            QCOMPARE(m[e].top, y + 25);
            if (in.imprimir[size_t(e)]) y = m[e].top + m[e].height;
        }
        QCOMPARE(m[LPais].top, y + 25);
    }

    // A typed address shows the separator only once there is a call sign
    // or a name to separate (deliberate mend: a lone "-" stood in the empty
    // sample).
    void typedAddressSeparator_data() {
        QTest::addColumn<QString>("indicativo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("guion");
        QTest::newRow("nothing typed") << ""
                                       << ""
                                       << "";
        QTest::newRow("call sign only") << "EA4XYZ"
                                        << ""
                                        << " - ";
        QTest::newRow("name only") << ""
                                   << "Ana Ruiz"
                                   << " - ";
        QTest::newRow("both") << "EA4XYZ"
                              << "Ana Ruiz"
                              << " - ";
    }
    void typedAddressSeparator() {
        QFETCH(QString, indicativo);
        QFETCH(QString, nombre);
        QFETCH(QString, guion);
        MuestraDireccion m = MuestraInicial();
        EntradaMuestra in;
        in.imprimir = Flags("111111");
        in.indicativo = indicativo;
        in.tecleados = std::array<QString, kElementos>{indicativo, nombre};
        ComponerMuestraDireccion(m, Formato(12, 12), in);
        QCOMPARE(m[LGuion].caption, guion);
    }

    void nameFontGrownBackRisesToTheCallsTop() {
        MuestraDireccion m = Cargada();
        EntradaMuestra in;
        in.imprimir = Flags("111111");
        in.indicativo = QStringLiteral("EA4XYZ");
        ComponerMuestraDireccion(m, Formato(18, 10), in);
        QVERIFY(m[LNombre].top > 360);
        ComponerMuestraDireccion(m, Formato(18, 24), in);
        QCOMPARE(m[LNombre].top, 360.0);
        QCOMPARE(m[LGuion].top, 360.0);
        // Hiding the call sign afterwards leaves name and separator where they were.
        ComponerMuestraDireccion(m, Formato(18, 10), in);
        const double top = m[LNombre].top;
        in.imprimir = Flags("011111");
        ComponerMuestraDireccion(m, Formato(18, 10), in);
        QCOMPARE(m[LNombre].top, top);
        // And the call text comes back from the input when it is printed again.
        in.imprimir = Flags("111111");
        ComponerMuestraDireccion(m, Formato(18, 10), in);
        QCOMPARE(m[Lindicativo].caption, QString("EA4XYZ"));
    }

    void anElementWithoutFontNameKeepsItsLabelsFont() {
        MuestraDireccion m = Cargada();
        FormatoDireccion f = Formato(14, 14);
        f[ELinea2].FontName.clear();
        f[ELinea2].FontSize = 30;
        f[ELinea2].FontColor = 0xFF;
        f[ELinea1].FontStrikethru = true;
        f[ELinea1].FontColor = 0x00FF00;
        EntradaMuestra in;
        in.imprimir = Flags("111111");
        ComponerMuestraDireccion(m, f, in);
        QCOMPARE(m[LLinea2].font, FuenteVentana());
        QCOMPARE(m[LLinea2].color, 0);
        // The sample shows strikethrough and colour.
        QVERIFY(m[LLinea1].font.Strikethru);
        QCOMPARE(m[LLinea1].color, 0x00FF00);
        // A font an earlier layout gave stays when the name is emptied later.
        f[ELinea1].FontName.clear();
        f[ELinea1].FontSize = 40;
        ComponerMuestraDireccion(m, f, in);
        QCOMPARE(m[LLinea1].font.Size, 12.0);
        QCOMPARE(m[LLinea1].font.Name, QString("Arial"));
        // Deliberate mend: the separator takes the name's font, as it prints.
        QCOMPARE(m[LGuion].font, m[LNombre].font);
    }

    void typedTextsFollowOnlyPrintedElements() {
        MuestraDireccion m = MuestraInicial();
        EntradaMuestra in;
        in.imprimir = Flags("111111");
        in.tecleados = std::array<QString, kElementos>{"EA1", "Pep", "L1", "L2", "L3", "Andorra"};
        in.indicativo = "EA1";
        ComponerMuestraDireccion(m, Formato(12, 12), in);
        QCOMPARE(m[LPais].caption, QString("Andorra"));
        const double nombre = m[LNombre].left;
        in.imprimir = Flags("111110");
        in.tecleados = std::array<QString, kElementos>{"EA1ABC", "Pep", "L1", "L2", "L3", "France"};
        in.indicativo = "EA1ABC";
        ComponerMuestraDireccion(m, Formato(12, 12), in);
        QCOMPARE(m[LPais].caption, QString("Andorra"));
        QVERIFY(!m[LPais].visible);
        QVERIFY(m[LNombre].left > nombre);  // the name moves right as the call grows
    }

    void addressLabelFramesFollowTheLabel() {
        MuestraDireccion m = Cargada();
        EntradaMuestra in;
        in.imprimir = Flags("111111");
        in.anchoEtiq = 3969;
        in.altoEtiq = 1984.5;
        ComponerMuestraDireccion(m, Formato(12, 12), in);
        QCOMPARE(m.ancho, 4469.0);
        QCOMPARE(m.alto, 2484.5);
        // Envelope windows keep the designed frame.
        MuestraDireccion s = Cargada();
        ComponerMuestraDireccion(s, Formato(40, 40), EntradaMuestra{});
        QCOMPARE(s.ancho, 6135.0);
        QCOMPARE(s.alto, 3135.0);
    }
};

MAREL_TEST_MAIN(TestMuestraDireccion)
#include "tst_muestradireccion.moc"
