// What the main window shows about the typed call: earlier contacts, the
// voted locator, distances and bearings, the address book, the commands on
// the station on screen and the new-square and new-entity notices.

#include <QAction>
#include <QLabel>

#include "PruebaPrincipal.h"
#include "VentanaPrincipalDePrueba.h"
#include "core/Textos.h"
#include "platform/FlexGrid.h"
#include "platform/SSTab.h"
#include "radio/FormularioRegistro.h"

namespace {

void Contacto(const QString& fecha, const QString& estacion, const QString& locator, const QString& nombre = {},
              const QString& poblacion = {}) {
    // SoloIndicativo is the call up to its first '/', so "EA3XYZ/P" is stored under "EA3XYZ" and
    // listed with the plain call.
    const QString solo = estacion.section('/', 0, 0);
    BDLog.execute(QStringLiteral("INSERT INTO Log (FechaHora, Estacion, SoloIndicativo, Frecuencia, Modo, Locator, "
                                 "Nombre, Poblacion, TipoPropa, QSLE, QSLR, Completado) "
                                 "VALUES (?, ?, ?, 144.3, 'SSB', ?, ?, ?, '', '', '', 'SI')"),
                  {fecha + QStringLiteral(" 10:00:00"), estacion, solo, locator, nombre, poblacion});
}

// Types a call into the call box and leaves it, as the operator does.
void Salir(WPrincipal& w, const QString& indicativo) {
    auto* caja = w.Control<QLineEdit>("TBIndicativo");
    caja->setFocus();
    caja->clear();
    // Typing key by key runs the box's per-key handling.
    QTest::keyClicks(caja, indicativo);
    // Moving focus away runs what the window does when the call box is left.
    Campo(w, "TBControlEnv")->setFocus();
}

// Row 0 is the header, so callers take mid(1) or value(1) for the first contact.
QStringList Columna(WPrincipal& w, int col) {
    auto* g = w.Control<vb::FlexGrid>("FGQSOs");
    QStringList c;
    for (int r = 0; r < g->Rows(); ++r) c << g->TextMatrix(r, col);
    return c;
}

// Looks the key up in the current language, so expectations follow Idioma.
QString T(const char* k) { return ObtenerTexto(QString::fromLatin1(k)); }

}  // namespace

class TestBusquedas : public QObject {
    Q_OBJECT

    EntornoPrincipal e_;

private slots:
    // Drops hooks, window instances and databases so each test's Abrir starts from fresh files.
    void cleanup() { e_.Cerrar(); }

    void contactosAnterioresYLocatorAsumido() {
        e_.Abrir();
        // EA3XYZ and its /P and /QRP forms get five contacts; EA3XYZA, one letter longer, is
        // another station.
        Contacto("2024-01-02", "EA3XYZ", "JN11AA", "Pere");
        Contacto("2023-05-01", "EA3XYZ/P", "JN12AA", "", "Girona");
        Contacto("2024-03-01", "EA3XYZ/QRP", "JN12AA");
        Contacto("2024-04-01", "EA3XYZ", "JN11AA");
        Contacto("2022-01-01", "EA3XYZ", "JN01");
        Contacto("2024-05-01", "EA3XYZA", "JN99");
        WPrincipal& w = e_.Mostrar();
        Poner(w, "TBLocator", "");
        Poner(w, "TBNombre", "");
        Poner(w, "TBPoblacion", "");
        // Typed in small letters: the search is case-blind, and the grid lists the contacts oldest
        // first.
        Salir(w, "ea3xyz");
        QCOMPARE(Columna(w, 0),
                 (QStringList{"Fecha", "01/01/2022", "01/05/2023", "02/01/2024", "01/03/2024", "01/04/2024"}
                      .replaceInStrings("Fecha", T("Fecha"))));
        QCOMPARE(Columna(w, 2).mid(1), (QStringList{"EA3XYZ", "EA3XYZ/P", "EA3XYZ", "EA3XYZ/QRP", "EA3XYZ"}));
        QCOMPARE(Columna(w, 3).value(1), QStringLiteral("144.3"));
        // Grid row 1 holds the 2022 contact, the fifth inserted, whose record number is 5.
        QCOMPARE(w.NroRegistroFila().value(1), 5);
        // JN11AA and JN12AA each appear twice; the expected one, JN11AA, is also the latest
        // contact's locator.
        QCOMPARE(w.LocatorLog, QStringLiteral("JN11AA"));
        QCOMPARE(Leer(w, "TBLocator"), QStringLiteral("JN11AA"));
        QCOMPARE(LocatorAsumido, QStringLiteral("JN11AA"));
        // The name comes from the only contact that has one and the town from the /P contact, so
        // fields are gathered from different rows.
        QCOMPARE(Leer(w, "TBNombre"), QStringLiteral("Pere"));
        QCOMPARE(Leer(w, "TBPoblacion"), QStringLiteral("Girona"));
        // A locator filled in from earlier contacts gives the Estim. mark; a typed six-character
        // one with a full own locator gives none.
        QVERIFY(Leer(w, "LVDistancia").endsWith(" " + T("Estim.")));
        QVERIFY(w.VHFDBAccQSO->isEnabled());

        // One more letter withdraws what was assumed.
        auto* caja = w.Control<QLineEdit>("TBIndicativo");
        caja->setFocus();
        caja->end(false);
        // One key while still in the box clears every assumed field.
        QTest::keyClicks(caja, "a");
        QCOMPARE(Leer(w, "TBLocator"), QString());
        QCOMPARE(Leer(w, "TBNombre"), QString());
        QCOMPARE(Leer(w, "TBPoblacion"), QString());
        Campo(w, "TBControlEnv")->setFocus();
        QCOMPARE(Columna(w, 2).mid(1), QStringList{"EA3XYZA"});

        // A locator the operator typed survives a change of call.
        Poner(w, "TBLocator", "");
        // Typed key by key, the locator counts as the operator's own rather than assumed.
        Teclear(w, "TBLocator", "jn55");
        Salir(w, "EA3XYZ");
        // The typed "jn55" is kept in capitals, although EA3XYZ's contacts would assume JN11AA.
        QCOMPARE(Leer(w, "TBLocator"), QStringLiteral("JN55"));
        caja->setFocus();
        QTest::keyClick(caja, Qt::Key_Backspace);
        QCOMPARE(Leer(w, "TBLocator"), QStringLiteral("JN55"));

        // A blank call empties the panel and disables the station commands.
        caja->clear();
        // Not even a header row remains.
        QCOMPARE(w.Control<vb::FlexGrid>("FGQSOs")->Rows(), 0);
        QVERIFY(!w.VHFDBAccQSO->isEnabled());
        QVERIFY(!w.Control<QWidget>("CBDXCC(0)")->isEnabled());
    }

    void ningunContactoYLlamadasCortas() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        // A call without contacts gets one row with the NingunQSO text, and the entity box is
        // enabled.
        Salir(w, "F6ABC");
        QCOMPARE(Columna(w, 0), QStringList{T("NingunQSO")});
        QVERIFY(Campo(w, "CBDXCC(0)")->isEnabled());
        // "F6" gets no rows at all, and the entity box goes disabled.
        Salir(w, "F6");
        QCOMPARE(w.Control<vb::FlexGrid>("FGQSOs")->Rows(), 0);
        QVERIFY(!Campo(w, "CBDXCC(0)")->isEnabled());
    }

    void marcasDeDistancia_data() {
        QTest::addColumn<QString>("locator");
        QTest::addColumn<QString>("miLocator");
        QTest::addColumn<QString>("marca");  // "-" : no distance at all
        QTest::addColumn<QString>("destino");
        QTest::newRow("typed square") << "JN12"
                                      << "JN11CK"
                                      << "Aprox."
                                      << "JN12";
        // An empty marca means an exact distance with nothing after the number.
        QTest::newRow("typed locator, own locator") << "JN12AB"
                                                    << "JN11CK"
                                                    << ""
                                                    << "JN12AB";
        QTest::newRow("own square only") << "JN12AB"
                                         << "JN11"
                                         << "Aprox."
                                         << "JN12AB";
        QTest::newRow("own box invalid") << "JN12AB"
                                         << "JN1"
                                         << "-"
                                         << "";
        QTest::newRow("partial locator") << "JN1"
                                         << ""
                                         << "-"
                                         << "";
        // With no locator the distance comes from the call's entity, and LLocDest shows the call
        // instead of a square.
        QTest::newRow("entity position") << ""
                                         << ""
                                         << "Estim."
                                         << "DL1ABC";
    }
    void marcasDeDistancia() {
        QFETCH(QString, locator);
        QFETCH(QString, miLocator);
        QFETCH(QString, marca);
        QFETCH(QString, destino);
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        Poner(w, "TBLocator", "");
        // The call is left with a blank locator first, so the row's values are put in afterwards.
        Salir(w, "DL1ABC");
        Poner(w, "TBLocator", locator);
        Poner(w, "TBMiLocator", miLocator);
        const QString distancia = Leer(w, "LVDistancia");
        if (marca == "-") {
            QCOMPARE(distancia, QString());
            QCOMPARE(Leer(w, "LP(22)"), T("LRumboInverso"));
            QVERIFY(!w.Control<QWidget>("LFondo")->isVisible());
            return;
        }
        // section(' ', 1) is everything after the first space, so a distance with its mark yields
        // the mark and an exact one yields empty.
        QCOMPARE(distancia.section(' ', 1), marca.isEmpty() ? QString() : T(marca.toLatin1()));
        QCOMPARE(Leer(w, "LLocDest"), destino);
        // With a distance, the reverse-bearing title names where it is measured from.
        QCOMPARE(Leer(w, "LP(22)"), T("LRumboInverso") + " (" + T("Desde") + " " + destino + ")");
        // The long path goes round the rest of the earth.
        const double corto = distancia.section(' ', 0, 0).toDouble();
        const double largo = Leer(w, "LVDistanciaPL").section(' ', 0, 0).toDouble();
        QVERIFY(qAbs(corto + largo - 40076.6) < 0.11);
    }

    void locatorPropioGuardadoNoValido() {
        // Deliberate mend: a stored own locator that names no square blanks the
        // distances, as an invalid own-locator box does, instead of failing.
        e_.Abrir(QStringLiteral("UPDATE Configuracion SET Locator = ''"));
        WPrincipal& w = e_.Mostrar();
        Poner(w, "TBMiLocator", "");
        Poner(w, "TBLocator", "JN12AB");
        QCOMPARE(Leer(w, "LVDistancia"), QString());
        QCOMPARE(Leer(w, "LP(22)"), T("LRumboInverso"));
        // No message box was shown.
        QVERIFY(e_.mensajes.isEmpty());
    }

    void entidadElegidaMueveLaDistancia() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        Poner(w, "TBLocator", "");
        Poner(w, "TBFrecuencia", "144.3");
        Salir(w, "DL1ABC");
        QVERIFY(!Leer(w, "LVZona").isEmpty());
        QVERIFY(CodDXCCAuto != 0);
        const QString antes = Leer(w, "LVDistancia");
        auto* entidad = w.Control<vb::ComboBox>("CBDXCC(0)");
        int otra = -1;
        for (int i = 0; i < entidad->ListCount() && otra < 0; ++i)
            if (entidad->List(i).startsWith("JA ")) otra = i;
        entidad->SetListIndex(otra);
        // Emitting activated runs the window's handling of a user's pick.
        emit entidad->activated(otra);
        QVERIFY(Leer(w, "LVDistancia") != antes);
        // The zone clears for a hand-chosen entity, and the entity notice is judged for it.
        QCOMPARE(Leer(w, "LVZona"), QString());
        QVERIFY(Leer(w, "LAvisoDXCC").startsWith(T("NuevoDXCC")));
    }

    void avisos_data() {
        QTest::addColumn<QString>("filas");  // locators rows: band,square,class,confirmations;...
        QTest::addColumn<QString>("propa");
        QTest::addColumn<QString>("aviso");
        // aviso "key|count|key2|band" means T(key) + " (#count) " + T(key2) + band; "key|band"
        // means T(key) + band; empty means no notice.
        QTest::newRow("first square, terrestrial") << ""
                                                   << ""
                                                   << "NuevoLoc|1|NuevoLoc2| 2 m.";
        QTest::newRow("second square on the band") << "2 m.,JN01,T,0;6 m.,JN02,T,0"
                                                   << ""
                                                   << "NuevoLoc|2|NuevoLoc2| 2 m.";
        QTest::newRow("worked, not confirmed") << "2 m.,JN12,T,0"
                                               << "TR"
                                               << "NoConf| 2 m.";
        QTest::newRow("worked and confirmed") << "2 m.,JN12,T,1"
                                              << ""
                                              << "";
        // JN12 is confirmed only by EME, so terrestrially it is new, second after JN01; JN02 is
        // EME-only and not counted.
        QTest::newRow("only by EME: new terrestrially") << "2 m.,JN12,E,1;2 m.,JN01,T,0;2 m.,JN02,E,0"
                                                        << ""
                                                        << "NuevoLocTerr|2|NuevoLocTerr2| 2 m.";
        QTest::newRow("confirmed only by EME") << "2 m.,JN12,T,0;2 m.,JN12,E,1"
                                               << ""
                                               << "NoConfTerr| 2 m.";
        QTest::newRow("EME counts terrestrial work") << "2 m.,JN12,T,0"
                                                     << "EME"
                                                     << "NoConf| 2 m.";
        // With EME the ordinal counts both classes on the band: JN01, JN02 and the new one make
        // #3.
        QTest::newRow("EME, new, ordinal of both") << "2 m.,JN01,T,0;2 m.,JN02,E,0"
                                                   << "EME"
                                                   << "NuevoLoc|3|NuevoLoc2| 2 m.";
        QTest::newRow("satellite on another band") << "70 cm.,JN12,S,0"
                                                   << "SAT"
                                                   << "NoConfSat|";
        // For satellite the band does not matter: JN01 on 70 cm counts, JN12 worked terrestrially
        // does not, so the new square is #2.
        QTest::newRow("satellite, new, any band") << "70 cm.,JN01,S,0;2 m.,JN12,T,0"
                                                  << "SAT"
                                                  << "NuevoLocSat|2|NuevoLocSat2|";
    }
    void avisos() {
        QFETCH(QString, filas);
        QFETCH(QString, propa);
        QFETCH(QString, aviso);
        e_.Abrir();
        // Each square's row has its entity's twin: JN12 is the call's entity (230, DL).
        const QMap<QString, QString> entidades = {{"JN12", "230"}, {"JN01", "1"}, {"JN02", "2"}};
        for (const QString& f : filas.split(';', Qt::SkipEmptyParts)) {
            const QStringList c = f.split(',');
            // Columns: band, square, class, 1, confirmations; each row is copied into
            // EntidadesDXCC with the square swapped for its entity code.
            BDLog.execute("INSERT INTO locators VALUES (?, ?, ?, 1, ?)", {c[0], c[1], c[2], c[3].toInt()});
            BDLog.execute("INSERT INTO EntidadesDXCC VALUES (?, ?, ?, 1, ?)",
                          {c[0], entidades.value(c[1]), c[2], c[3].toInt()});
        }
        WPrincipal& w = e_.Mostrar();
        Poner(w, "TBFrecuencia", "144.3");
        Poner(w, "CTipoPropa", propa);
        Salir(w, "DL1ABC");
        // Beeps from leaving the call are dropped, so only the locator's count.
        e_.pitidos = 0;
        Poner(w, "TBLocator", "");
        Teclear(w, "TBLocator", "JN12");
        // Words from keys, the count and the band: "NuevoLoc|2|NuevoLoc2| 2 m."
        QString esperado;
        const QStringList partes = aviso.split('|');
        // Satellite rows carry an empty band, and "NoConfSat|" splits into two parts with an empty
        // second; a single empty part leaves esperado empty.
        if (partes.size() == 4)
            esperado = T(partes[0].toLatin1()) + " (#" + partes[1] + ") " + T(partes[2].toLatin1()) + partes[3];
        else if (partes.size() == 3)
            esperado = T(partes[0].toLatin1()) + " (#" + partes[1] + ") " + T(partes[2].toLatin1());
        else if (partes.size() == 2)
            esperado = T(partes[0].toLatin1()) + partes[1];
        QCOMPARE(Leer(w, "LP(19)"), esperado);
        QCOMPARE(e_.pitidos, esperado.isEmpty() ? 0 : 1);
        // A notice brings tab 0 of SSTab1 to the front.
        if (!esperado.isEmpty()) QCOMPARE(w.Control<vb::SSTab>("SSTab1")->Tab(), 0);
        // The entity notice follows the same table (DL is entity 230).
        QString entidad = esperado;
        // Each locator key's text is swapped for its entity counterpart, the suffixed key first
        // and longer keys before the keys they begin with.
        for (const auto& [loc, dxcc] : {std::pair{"NuevoLocTerr", "NuevoDXCCTerr"},
                                        {"NuevoLocSat", "NuevoDXCCSat"},
                                        {"NuevoLoc", "NuevoDXCC"},
                                        {"NoConfTerr", "DXCCNoConfTerr"},
                                        {"NoConfSat", "NoConfDXCCSat"},
                                        {"NoConf", "DXCCNoConf"}}) {
            for (const QString& sufijo : {QStringLiteral("2"), QString()})
                entidad.replace(T((QByteArray(loc) + sufijo.toLatin1()).constData()),
                                T((QByteArray(dxcc) + sufijo.toLatin1()).constData()));
        }
        w.CTipoPropa_Click();
        QCOMPARE(Leer(w, "LAvisoDXCC"), entidad);
        // The same notice again: silent.
        const int pitidos = e_.pitidos;
        w.CTipoPropa_Click();
        // Repeating the same notice adds no beep.
        QCOMPARE(e_.pitidos, pitidos);
    }

    void locatorLetraALetra() {
        e_.Abrir();
        // JN12 is worked and confirmed on 70 cm only, so on 2 m it is new, the first there.
        BDLog.execute("INSERT INTO locators VALUES ('70 cm.', 'JN12', 'T', 1, 1)");
        WPrincipal& w = e_.Mostrar();
        Poner(w, "TBFrecuencia", "144.3");
        Salir(w, "DL1ABC");
        Poner(w, "TBLocator", "");
        e_.pitidos = 0;
        const QString nuevo = T("NuevoLoc") + " (#1) " + T("NuevoLoc2") + " 2 m.";
        // Nothing shows until the fourth key completes the square; the notice then stays through
        // "JN12AB".
        const QStringList despues = {"", "", "", nuevo, nuevo, nuevo};
        const QString tecleado = "JN12AB";
        for (int i = 0; i < tecleado.size(); ++i) {
            QTest::keyClicks(Campo(w, "TBLocator"), tecleado.mid(i, 1));
            QCOMPARE(Leer(w, "LP(19)"), despues[i]);
        }
        QCOMPARE(e_.pitidos, 1);
        // Deliberate mend: a hand-typed six-character locator is judged again
        // when the frequency changes, so the notice never speaks of another band.
        Poner(w, "TBFrecuencia", "432.2");
        w.TBFrecuencia_LostFocus();
        // 432.2 lies on 70 cm, where JN12 has its confirmed row, so the square notice clears.
        QCOMPARE(Leer(w, "LP(19)"), QString());
        // Only the entity notice, new on the new band, beeps.
        QVERIFY(Leer(w, "LAvisoDXCC").startsWith(T("NuevoDXCC")));
        QCOMPARE(e_.pitidos, 2);
    }

    void avisoTrasGuardar() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        Rellenar(w, "DL1ABC");
        // Retyping the call and leaving the box is what makes the window judge the notices.
        Salir(w, "DL1ABC");
        QVERIFY(Leer(w, "LP(19)").startsWith(T("NuevoLoc")));
        QVERIFY(Leer(w, "LAvisoDXCC").startsWith(T("NuevoDXCC")));
        // Saves the contact.
        w.BAceptar_Click();
        // Carried over and counted: the square is worked now.
        QCOMPARE(Leer(w, "LP(19)"), T("NoConf") + " 2 m.");
        QCOMPARE(Leer(w, "LAvisoDXCC"), T("DXCCNoConf") + " 2 m.");
    }

    void parpadeo() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        auto* cuadricula = w.Control<QLabel>("LP(19)");
        auto* entidad = w.Control<QLabel>("LAvisoDXCC");
        auto* destino = w.Control<QLabel>("LLocDest");
        auto* timer = w.findChild<vb::Timer*>("Timer2");
        Rellenar(w, "DL1ABC");
        Salir(w, "DL1ABC");
        QVERIFY(timer->Enabled());
        QCOMPARE(timer->Interval(), 300);
        // Ticks are called directly rather than waited for; each one flips the visibility of the
        // three labels.
        w.Timer2_Timer();
        QVERIFY(!vb::Visible(cuadricula) && !vb::Visible(destino) && !vb::Visible(entidad));
        w.Timer2_Timer();
        QVERIFY(vb::Visible(cuadricula) && vb::Visible(destino) && vb::Visible(entidad));
        cuadricula->clear();
        entidad->clear();
        // With both notices empty, the next tick stops the timer and leaves the labels shown.
        w.Timer2_Timer();
        QVERIFY(!timer->Enabled());
        QVERIFY(vb::Visible(entidad) && vb::Visible(destino));
    }

    void comandosDeLaEstacion() {
        e_.Abrir();
        BDDirecc.execute("INSERT INTO Direcc (Indicativo, Nombre, Linea1) VALUES ('EA3XYZ', 'Pere', 'Girona')");
        BDDirecc.execute("INSERT INTO Direcc (Indicativo, Nombre) VALUES ('XX9XX', 'Marel')");
        WPrincipal& w = e_.Mostrar();
        QVERIFY(!w.MapaQSO->isEnabled());
        Salir(w, "EA3XYZ/P");
        // /P still finds the book record of the plain call.
        QVERIFY(w.DirAccQSO->isEnabled());  // the address-book record window is there
        QStringList vistos;
        // Replacing the hooks records each request as "mode|call|name" instead of opening a
        // window.
        w.MostrarDatosDirecc = [&](const QString& a, const QString& i, const QString& n) {
            vistos << a + "|" + i + "|" + n;
        };
        w.MostrarMapaQSO = [&](const QString& e, const QString& l, const QString& m) {
            vistos << e + "|" + l + "|" + m;
        };
        w.HabilitarComandosEstacion(true);
        Poner(w, "TBLocator", "JN12");
        QVERIFY(w.DirAccQSO->isEnabled());
        QVERIFY(w.MapaQSO->isEnabled());
        // The action and DirAccQSO_Click both lead to the same request.
        w.DirAccQSO->trigger();
        Salir(w, "XX9XX/M");
        w.DirAccQSO_Click();
        Salir(w, "F6ZZZ/P");
        Poner(w, "TBNombre", "Jean");
        w.DirAccQSO_Click();
        // The map of a contact with no call, from the typed locator.
        Poner(w, "TBIndicativo", "");
        Poner(w, "TBLocator", "JN12");
        Poner(w, "TBMiLocator", "JN1");
        w.MapaQSO_Click();
        // EA3XYZ/P modifies the plain call's record, XX9XX/M is only viewed, and F6ZZZ/P is added
        // with its full call and the typed name. The map with no call gets "?" and, the own box
        // being invalid, the stored JN11CK.
        QCOMPARE(vistos, (QStringList{"Modificar|EA3XYZ|Pere", "Consultar|XX9XX|Marel", "Anyadir|F6ZZZ/P|Jean",
                                      "?|JN12|JN11CK"}));
        // Double-clicking an address label opens the record too.
        vistos.clear();
        QTest::mouseDClick(Campo(w, "LPVPais"), Qt::LeftButton);
        // The call box is empty by now, so the request carries no call, only the typed name.
        QCOMPARE(vistos, QStringList{"Anyadir||Jean"});
    }

    void cambioDeIdiomaRehaceLaRejilla() {
        e_.Abrir();
        Contacto("2024-01-02", "EA3XYZ", "JN11AA");
        WPrincipal& w = e_.Mostrar();
        Salir(w, "EA3XYZ");
        Idioma = 2;
        // Leaving the call box rebuilds the grid, header included, in the language just set.
        w.TBIndicativo_LostFocus();
        QCOMPARE(Columna(w, 0).value(0), ObtenerTexto("Fecha"));
        QCOMPARE(ObtenerTexto("Fecha"), QStringLiteral("Date"));
    }

private:
    static void Teclear(WPrincipal& w, const char* nombre, const QString& texto) {
        // Focus comes first so the keys reach the box as the operator's typing.
        Campo(w, nombre)->setFocus();
        QTest::keyClicks(Campo(w, nombre), texto);
    }
};

MAREL_TEST_MAIN(TestBusquedas)
#include "tst_busquedas.moc"
