/*
 * The window that lists the contests or logbooks found in a folder and imports the ones the user
 * selects. kProgramas ties each program's code to a lister and an importer, and tests can replace
 * either one through SustituirProgramaConcursos. Form_Load resets the lines, fills the tables only
 * some programs use, and calls the lister, which adds lines through AnyadirLinea. AnyadirLinea
 * keeps the parallel lists of ids, callsigns and tables aligned with the rows. Accepting calls the
 * importer for each selected row in order, and SeguirTrasEntrada turns each result into go on or
 * stop. FinalizarImportacion runs once at the end when anything was imported.
 */
#include "exchange/WImport2.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <exception>
#include <map>
#include <optional>
#include <tuple>

#include "core/Textos.h"
#include "core/WEstado.h"
#include "exchange/Importacion.h"
#include "exchange/ImportarCLog.h"
#include "exchange/ImportarEasyLog.h"
#include "exchange/ImportarFastLog.h"
#include "exchange/ImportarHamIII.h"
#include "exchange/ImportarStnMst.h"
#include "exchange/ImportarSwissLog.h"
#include "exchange/ImportarTACLog.h"
#include "exchange/ImportarTCC.h"
#include "exchange/ImportarUKWTest.h"
#include "exchange/ImportarURECON.h"
#include "exchange/ImportarURELOC.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Error.h"
#include "platform/Events.h"
#include "radio/Registros.h"

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// What the window knows of a program: its caption, whether it lists
// logbooks or contests, its help page, its lister and its importer (none
// yet for a program whose import is not built).
struct ProgramaConcursos {
    const char* codigo;
    const char* claveTitulo;
    // Chooses between the label and checkbox texts for logbooks and those for contests.
    bool libros;
    int ayuda;
    // Called by Form_Load with the window, to fill its lines.
    Lister listar;
    // Called for each selected row with the window and the row's index. It returns whether the
    // remaining rows should still be imported.
    ImportadorConcurso importar;
};

const ProgramaConcursos kProgramas[] = {
    {"TCC", "WImportTCC", false, 29, ListarConcursosTCC, ImportarConcursoTCC},
    {"TACLog", "WImportTACLog", false, 93, ListarConcursosTACLog, ImportarConcursoTACLog},
    {"URELOC", "WImportURELOC", false, 87, ListarConcursosURELOC, ImportarConcursoURELOC},
    {"URECON", "WImportURECON", false, 136, ListarConcursosURECON, ImportarConcursoURECON},
    {"FastLog", "WImportFASTLOG", true, 115, ListarConcursosFastLog, ImportarConcursoFastLog},
    {"SwissLog", "WImportSwissLog", true, 118, ListarConcursosSwissLog, ImportarSwissLog},
    {"CLog", "WImportCLog", false, 119, ListarConcursosCLog, ImportarCLog},
    {"EasyLog", "WImportEasyLog", true, 122, ListarConcursosEasyLog, ImportarConcursoEasyLog},
    {"UKWTest", "WImportUKWTest", false, 123, ListarConcursosUKWTest, ImportarConcursoUKWTest},
    {"StnMst", "WImportStnMst", true, 131, ListarConcursosStnMst, ImportarLogStnMst},
    {"HamIII", "WImportHamIII", false, 148, ListarConcursosHamIII, ImportarConcursoHamIII},
};

// The lister and importer that tests put in place of a program's.
std::map<QString, std::pair<Lister, ImportadorConcurso>>& sustitutos() {
    // A function-local static, so a substitution stays in force until it is removed.
    static std::map<QString, std::pair<Lister, ImportadorConcurso>> s;
    return s;
}

// The program of a code, with the lister and importer in force; nullopt
// for a code the window does not know.
std::optional<ProgramaConcursos> Buscar(const QString& codigo) {
    // The entry is copied, so a substitute changes only the returned value and never the table.
    // std::tie replaces both functions, and a substitute that gives only one of them leaves the
    // other null.
    for (ProgramaConcursos p : kProgramas)
        if (codigo == QLatin1String(p.codigo)) {
            const auto s = sustitutos().find(codigo);
            if (s != sustitutos().end()) std::tie(p.listar, p.importar) = s->second;
            return p;
        }
    return std::nullopt;
}

// The description of an error escaping a lister or an importer.
QString Causa(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const vb::Error& e) {
        return e.description();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return T("ErrorDesconocidoEntrada");
    }
}

constexpr double kAncho = 7065;
// With this margin on both sides, the lines and the checkbox are 7065 - 480 = 6585 wide.
constexpr double kMargen = 240;

}  // namespace

// Passing both functions null removes the substitution. Passing one null stores it that way, and
// ProgramaDisponible then reports the program as unavailable.
void SustituirProgramaConcursos(const QString& programa, Lister listar, ImportadorConcurso importar) {
    if (!listar && !importar)
        sustitutos().erase(programa);
    else
        sustitutos()[programa] = {listar, importar};
}

// A program counts as available only when it has both a lister and an importer.
bool ProgramaDisponible(const QString& programa) {
    const std::optional<ProgramaConcursos> p = Buscar(programa);
    return p && p->listar && p->importar;
}

// WEstado is unloaded first if loaded, and the message then gets the entry as its first argument
// and the cause as its second.
void AvisarFalloEntrada(const QString& entrada, const QString& causa) {
    if (WEstado::Instancia().Loaded()) WEstado::Instancia().Unload();
    vb::MsgBox(T("ImportacionEntradaFallida").arg(entrada, causa), vb::vbExclamation, T("Atencion"));
}

WImport2::WImport2() : vb::Form(QStringLiteral("WImport2")) {
    SetSize(kAncho, 5490);
    const double dentro = kAncho - 2 * kMargen;
    LSeleccione = Add<QLabel>(QStringLiteral("LSeleccione"), kMargen, 180, dentro, 435);
    LSeleccione->setWordWrap(true);
    LBConcursos = Add<QListWidget>(QStringLiteral("LBConcursos"), kMargen, 660, dentro, 3360);
    // Lets several lines be selected at once, each to be imported in turn.
    LBConcursos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CBTodos = Add<vb::CheckBox>(QStringLiteral("CBTodos"), kMargen, 4110, dentro, 315);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), kAncho / 2 - 1515 - 180, 4575, 1515, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), kAncho / 2 + 180, 4575, 1515, 675);
    SetOkCancelButtons(BAceptar, BCancelar);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterOwner);
    connect(BAceptar, &QPushButton::clicked, this, &WImport2::BAceptar_Click);
    connect(BCancelar, &QPushButton::clicked, this, &WImport2::BCancelar_Click);
    vb::OnClick(CBTodos, [this] { CBTodos_Click(); });
}

// Everything is reset here rather than in the constructor, because the window is unloaded and
// loaded again for each folder.
void WImport2::Form_Load() {
    const std::optional<ProgramaConcursos> p = Buscar(Programa);
    const bool libros = p && p->libros;
    if (p) SetCaption(ObtenerTexto(QLatin1String(p->claveTitulo)));
    LSeleccione->setText(T(libros ? "SeleccioneLibrosFastLog" : "SeleccioneConcursosTCC"));
    CBTodos->setText(T(libros ? "TodosLibrosFastLog" : "TodosConcursosTCC"));
    BAceptar->setText(T("BAceptar"));
    BCancelar->setText(T("BCancelar"));
    LBConcursos->setToolTip(LSeleccione->text());
    CBTodos->setToolTip(T("TTTTodosConcursosTCC"));
    BAceptar->setToolTip(T("TTTBAceptarImport"));
    BCancelar->setToolTip(T("TTTBCancelarSolo"));
    SetHelpContextID(p ? p->ayuda : 0);

    // A window loaded again starts afresh.
    LBConcursos->clear();
    IdConcurso.clear();
    IndicativoConcurso.clear();
    TablaParticipantes.clear();
    CBTodos->setChecked(false);
    BAceptar->setEnabled(true);
    HayImportacion = false;

    // The program tables are emptied for every program and filled only for the one they belong to.
    // A window loaded for another program therefore keeps nothing from the last one.
    BandasTACLog = {};
    QRGTACLog = {};
    QRGUKWTest = {};
    ModosHamIII = {};
    if (Programa == QLatin1String("TACLog")) {
        static const char* const bandas[16] = {"50 MHz",  "70 MHz", "144 MHz", "220 MHz", "432 MHz", "902 MHz",
                                               "1.3 GHz", "2.3 GHz", "3.4 GHz", "5.7 GHz", "10 GHz", "24 GHz",
                                               "47 GHz",  "76 GHz", "120 GHz", "144 GHz"};
        // The same index as `bandas`: "1.3 GHz" is 1296 and "10 GHz" is 10000.
        static const double qrg[16] = {50,   70,    144,   220,   432,   902,   1296,   2300,
                                       3400, 5700, 10000, 24000, 47000, 76000, 120000, 144000};
        for (int i = 0; i < 16; ++i) {
            BandasTACLog[size_t(i)] = QString::fromLatin1(bandas[i]);
            QRGTACLog[size_t(i)] = qrg[i];
        }
    } else if (Programa == QLatin1String("UKWTest")) {
        QRGUKWTest = {144, 432, 1296, 2300, 3400, 5700, 10000, 24000};
    } else if (Programa == QLatin1String("HamIII")) {
        // Index 0 holds the empty text and the others hold mode names, so a mode number can index
        // the list directly.
        ModosHamIII = {QString(),          QStringLiteral("SSB"), QStringLiteral("CW"),  QStringLiteral("AM"),
                       QStringLiteral("FM"), QStringLiteral("RTTY"), QStringLiteral("AMTO"), QStringLiteral("PKT"),
                       QStringLiteral("FAX"), QStringLiteral("SSTV")};
    }

    // A program with no lister gets SinConcursos with its default key and icon, and accepting is
    // disabled.
    if (!p || !p->listar) {
        SinConcursos();
        return;
    }
    try {
        p->listar(*this);
    } catch (...) {
        // A folder that cannot be read: said once, and nothing to import.
        LBConcursos->clear();
        vb::MsgBox(T("ImportacionCarpetaIlegible").arg(Path, Causa(std::current_exception())), vb::vbExclamation,
                   T("Atencion"));
        // Disabling the button also keeps the check below from adding a second message about an
        // empty list.
        BAceptar->setEnabled(false);
        return;
    }
    // A lister that has already disabled accepting, for example by calling SinConcursos itself,
    // gets no second message.
    if (LBConcursos->count() == 0 && BAceptar->isEnabled()) SinConcursos();
}

void WImport2::AnyadirLinea(const QString& texto, const QString& id, const QString& indicativo,
                            const QString& tabla) {
    // The new line's row. The three lists are padded up to it, so that entry i always belongs to
    // row i: with empty lists and i = 2, two empty texts go first.
    const int i = LBConcursos->count();
    LBConcursos->addItem(texto);
    auto poner = [i](QStringList& lista, const QString& valor) {
        while (lista.size() <= i) lista << QString();
        lista[i] = valor;
    };
    poner(IdConcurso, id);
    poner(IndicativoConcurso, indicativo);
    poner(TablaParticipantes, tabla);
}

// Shows the message for the key and disables accepting, so the user can only cancel.
void WImport2::SinConcursos(const QString& clave, int icono) {
    vb::MsgBox(ObtenerTexto(clave), icono, T("Atencion"));
    BAceptar->setEnabled(false);
}

// Joins the folder and the line's text with one slash. EasyLog lines show names without their
// extension, so ".log" is added. A row that does not exist gives the folder alone.
QString WImport2::RutaLinea(int i) const {
    const QListWidgetItem* linea = LBConcursos->item(i);
    QString ruta = Path;
    if (!ruta.endsWith(QLatin1Char('/'))) ruta += QLatin1Char('/');
    ruta += linea ? linea->text() : QString();
    if (Programa == QLatin1String("EasyLog")) ruta += QStringLiteral(".log");
    return ruta;
}

void WImport2::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    // Reset here, and set only through SeguirTrasEntrada by an importer that stored something.
    HayImportacion = false;
    const std::optional<ProgramaConcursos> p = Buscar(Programa);
    if (!p || !p->importar) return;
    for (int i = 0; i < LBConcursos->count(); ++i) {
        if (!LBConcursos->item(i)->isSelected()) continue;
        bool seguir = false;
        try {
            seguir = p->importar(*this, i);
        } catch (...) {
            // The entry's own transaction was rolled back: it is not in the
            // log, the entries before it stay.
            AvisarFalloEntrada(LBConcursos->item(i)->text(), Causa(std::current_exception()));
            seguir = false;
        }
        // An importer that returns false, or throws, stops the loop. Selected rows after it are
        // not imported.
        if (!seguir) break;
    }
    // If nothing was imported, the window stays open with its selection so that the user can try
    // again or cancel.
    if (HayImportacion) {
        FinalizarImportacion();
        Unload();
    }
}

void WImport2::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}

// Selects or deselects every line together. Selections the user made afterwards are not reflected
// in the checkbox.
void WImport2::CBTodos_Click() {
    const bool todos = CBTodos->isChecked();
    for (int i = 0; i < LBConcursos->count(); ++i) LBConcursos->item(i)->setSelected(todos);
}

// The program tables are left as they are, because Form_Load resets them at the next loading.
void WImport2::Form_Unload(bool&) {
    // The listers read their folder's files as they need them and keep
    // nothing open: only the lines and their values go.
    LBConcursos->clear();
    IdConcurso.clear();
    IndicativoConcurso.clear();
    TablaParticipantes.clear();
}

// Importado records the import and goes on, and Vacio goes on. No goes on only when `noDetiene` is
// set. Cancelado and FormatoMal stop, as does any value outside the enumeration.
bool SeguirTrasEntrada(WImport2& w, importacion::Resultado resultado, bool noDetiene) {
    switch (resultado) {
    case importacion::Resultado::Importado: w.HayImportacion = true; return true;
    case importacion::Resultado::Vacio: return true;
    case importacion::Resultado::No: return noDetiene;
    case importacion::Resultado::Cancelado:
    case importacion::Resultado::FormatoMal: break;
    }
    return false;
}
