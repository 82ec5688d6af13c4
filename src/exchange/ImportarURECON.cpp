/*
 * Imports URECON contest tables into the log. FicheroAjustesURECON finds the ".CFG" file beside a
 * table, and LeerAjustesURECON takes the own call and the contest name from it.
 * ImportarFicheroURECON then opens the dBase table and hands MapeoURECON to
 * importacion::ImportarFuente, which uses it to turn each row into log fields. MapeoURECON looks
 * up its eight column indices once, when it is built, and caches band frequencies by code across
 * rows. ListarConcursosURECON fills the window with the folder's tables, and
 * ImportarConcursoURECON imports the table of a chosen line and lets SeguirTrasEntrada decide
 * whether the run goes on.
 */
#include "exchange/ImportarURECON.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>

#include <array>

#include "core/Texto8Bits.h"
#include "platform/Error.h"
#include "exchange/CarpetasImportacion.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorDbf.h"
#include "exchange/WImport2.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "radio/Indicativos.h"

namespace {

// The value of a settings line: the line less its first 17 characters.
QString ValorDeLinea(const QString& linea) { return linea.mid(17); }

// Compares the contest code in capitals, so "sm-rey" also gives "C.Su Majestad el Rey". Any other
// code gives the empty text, and then the import names its question by the file name and adds no
// contest to the remarks.
QString NombreDeConcurso(const QString& valor) {
    const QString v = vb::UCase(valor);
    if (v == QLatin1String("NACIONAL")) return QStringLiteral("C.Nacional de CW");
    if (v == QLatin1String("SM-REY")) return QStringLiteral("C.Su Majestad el Rey");
    return QString("");
}

}  // namespace

QString FicheroAjustesURECON(const QString& concurso) {
    // For "C:/U/NAC.V2.DBF" the path is "C:/U" and the complete base name is "NAC.V2", so the file
    // looked for is "NAC.V2.CFG" in that folder.
    const QFileInfo info(concurso);
    // Only the last extension goes: a folder or name with a further "." still
    // names its own settings file.
    return BuscarSinMayusculas(info.path(), info.completeBaseName() + QStringLiteral(".CFG"));
}

AjustesURECON LeerAjustesURECON(const QString& fichero) {
    // Both fields start as empty, non-null text, and they stay that way for any key the file
    // lacks.
    AjustesURECON ajustes{QString(""), QString("")};
    QFile f(fichero);
    // An empty name means no settings file was found; it, like a file that cannot be opened,
    // yields empty settings rather than an error.
    if (fichero.isEmpty() || !f.open(QIODevice::ReadOnly)) return ajustes;
    QByteArray bytes;
    // The settings are read up to a line too long to hold one.
    while (LeerLineaDeAjustes(f, bytes)) {
        // Each line is decoded from 8-bit text before its key is matched.
        const QString linea = Texto8BitsAUnicode(bytes);
        // Keys are matched on the line's first characters in capitals. INDICATIVO is tested first,
        // and a later line with the same key overwrites the earlier value. The value is not
        // trimmed.
        if (vb::UCase(linea.left(10)) == QLatin1String("INDICATIVO"))
            ajustes.indicativo = ValorDeLinea(linea);
        else if (vb::UCase(linea.left(8)) == QLatin1String("CONCURSO"))
            ajustes.concurso = NombreDeConcurso(ValorDeLinea(linea));
    }
    return ajustes;
}

double QRGBandaURECON(const QString& codigo) {
    // Only the code "16" is widened. Any other code is used as it reads, so "40" looks up the band
    // "40 m.".
    const QString banda = codigo == QLatin1String("16") ? QStringLiteral("160") : codigo;
    return ObtenerQRGInicio(banda + QStringLiteral(" m."));
}

// ---- the import ------------------------------------------------------------

namespace {

// Maps whichever row the table's reader stands on when it is called. It keeps references to the
// source's reader and to the settings, so both must outlive it.
class MapeoURECON {
public:
    MapeoURECON(const importacion::FuenteDbf& fuente, const AjustesURECON& ajustes)
        : lector_(fuente.Lector()), ajustes_(ajustes) {
        // Index i of indices_ is the column of the i-th name in CamposURECON. That list's order
        // must match the enum Campo, or Valor would read the wrong column.
        for (int i = 0; i < int(indices_.size()); ++i) indices_[size_t(i)] = lector_.fieldIndex(CamposURECON()[i]);
    }

    // The same list goes into imp.camposLeidos, so it names every column the import reads.
    static const QStringList& CamposURECON() {
        static const QStringList campos{QStringLiteral("FECHA"),      QStringLiteral("HORA"),
                                        QStringLiteral("INDICATIVO"), QStringLiteral("TX"),
                                        QStringLiteral("RX"),         QStringLiteral("BANDA"),
                                        QStringLiteral("MODO"),       QStringLiteral("PROVINCIA")};
        return campos;
    }

    void operator()(DestinoImportacion& d) const {
        const QVariant fecha = Valor(cFecha);
        const QString hora = vb::NzText(Valor(cHora));
        const QDate dia = fecha.toDate();
        const QDateTime inicio = importacion::InicioContacto(dia, hora);
        // A row whose date and hour give no valid start is reported, but it is still written, with
        // the invalid start.
        if (!inicio.isValid())
            d.ValorNoValido(QStringLiteral("FECHA, HORA"),
                            vb::NzText(importacion::ComoTexto(fecha)) + QLatin1Char(' ') + hora);
        // With the contest "C.Nacional de CW" and province "M", the result is "C.Nacional de CW /
        // TPEA: M". Without a contest name it is just "TPEA: M". The province is added untrimmed;
        // only the emptiness test trims it.
        QString observaciones = ajustes_.concurso;
        const QString provincia = vb::NzText(Valor(cProvincia));
        if (!vb::Trim(provincia).isEmpty()) {
            if (!observaciones.isEmpty()) observaciones += QStringLiteral(" / ");
            observaciones += QStringLiteral("TPEA: ") + provincia;
        }
        const QString vacio("");

        d.Poner(QStringLiteral("FechaHora"), inicio);
        d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(vb::NzText(Valor(cIndicativo))));
        d.Poner(QStringLiteral("SuRST"), importacion::ComoTexto(Valor(cTx)));
        d.Poner(QStringLiteral("MiRST"), importacion::ComoTexto(Valor(cRx)));
        // Frequencies come from the band code through the cache, not from a frequency column.
        d.Poner(QStringLiteral("Frecuencia"), Frecuencia());
        d.Poner(QStringLiteral("FrecDown"), 0.0);
        d.Poner(QStringLiteral("Modo"), importacion::ComoTexto(Valor(cModo)));
        d.Poner(QStringLiteral("SWL"), false);
        d.Poner(QStringLiteral("QSLE"), vacio);
        d.Poner(QStringLiteral("QSLR"), vacio);
        d.Poner(QStringLiteral("TipoPropa"), vacio);
        d.Poner(QStringLiteral("Locator"), vacio);
        d.Poner(QStringLiteral("Observacio"), observaciones);
        d.Poner(QStringLiteral("IndUsado"), ajustes_.indicativo);
        // The end is the contact day's midnight in UTC, not a time taken from the hour.
        d.Poner(QStringLiteral("HoraFin"), QDateTime(dia, QTime(0, 0), Qt::UTC));
        d.Poner(QStringLiteral("Random"), false);
    }

private:
    enum Campo { cFecha, cHora, cIndicativo, cTx, cRx, cBanda, cModo, cProvincia };

    QVariant Valor(Campo c) const { return lector_.field(indices_[size_t(c)]); }

    // The first row with a given band code computes QRGBandaURECON, and later rows reuse it. An
    // unknown code caches and returns 0 as well.
    double Frecuencia() const {
        const QString codigo = vb::NzText(importacion::ComoTexto(Valor(cBanda)));
        auto it = bandas_.find(codigo);
        if (it == bandas_.end()) it = bandas_.insert(codigo, QRGBandaURECON(codigo));
        return it.value();
    }

    const LectorDbf& lector_;
    const AjustesURECON& ajustes_;
    std::array<int, 8> indices_{};
    // Mutable so that the const operator() can fill the cache.
    mutable QHash<QString, double> bandas_;
};

}  // namespace

importacion::Resultado ImportarFicheroURECON(const QString& fichero) {
    // The settings are read before the table is opened.
    const AjustesURECON ajustes = LeerAjustesURECON(FicheroAjustesURECON(fichero));
    importacion::FuenteDbf fuente(fichero);
    importacion::Importador imp;
    imp.camposLeidos = MapeoURECON::CamposURECON();
    imp.pruebaConModo = true;
    imp.columnas = importacion::ColumnasEstandar();
    // mapeo, fuente and ajustes are locals that the lambda passed below reaches by reference. All
    // of them live until ImportarFuente returns.
    const MapeoURECON mapeo(fuente, ajustes);
    importacion::Pregunta pregunta;
    // The duplicate-import question names the contest when the settings give one, and otherwise
    // the table's file name.
    pregunta.nombre = ajustes.concurso.isEmpty() ? QFileInfo(fichero).fileName() : ajustes.concurso;
    return importacion::ImportarFuente(
        imp, fichero, fuente, [&mapeo](DestinoImportacion& d) { mapeo(d); }, pregunta,
        /*finalizar=*/false);
}

void ListarConcursosURECON(WImport2& w) {
    // Names are compared after conversion to capitals, so "dat0.dbf" is skipped too. Listing is in
    // name order.
    static const QStringList comunes{QStringLiteral("DAT0.DBF"), QStringLiteral("DAT1.DBF"), QStringLiteral("DAT2.DBF"),
                                     QStringLiteral("DAT3.DBF")};
    // The program's own tables DAT0 to DAT3 hold no contest.
    for (const QString& f : QDir(w.Path).entryList({QStringLiteral("*.dbf")}, QDir::Files, QDir::Name))
        if (!comunes.contains(vb::UCase(f))) w.AnyadirLinea(f);
    // An empty list box after the scan means no contest table was found.
    if (w.LBConcursos->count() == 0) w.SinConcursos();
}

bool ImportarConcursoURECON(WImport2& w, int linea) {
    // The line's path is imported, and SeguirTrasEntrada turns the result into whether the run
    // continues.
    return SeguirTrasEntrada(w, ImportarFicheroURECON(w.RutaLinea(linea)), /*noDetiene=*/false);
}
