#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "platform/Form.h"
#include "platform/MsgBox.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// The second window of an import from a contest or logging program: the
// contests or logbooks found in the program's folder, of which the operator
// selects some and imports them one after the other. The folder dialog
// WImport sets `Programa` and `Path` and shows it modeless.
//
// Each program brings a lister, which fills the list when the window loads
// (with the per-line values its importer needs, at the line's index), and an
// importer of one line, which returns true to go on with the next selected
// line and false to stop the run. An importer sets HayImportacion when its
// import ran to its end; it never shows the final message: the window shows
// it once for the whole run and closes.
class WImport2 : public vb::Form {
    Q_OBJECT
public:
    WImport2();

    // "TCC", "TACLog", "URELOC", "URECON", "FastLog", "SwissLog", "CLog",
    // "EasyLog", "UKWTest", "StnMst", "HamIII" (letter case counts).
    QString Programa;
    // The program's folder, without a trailing separator (but for "/").
    QString Path;

    QLabel* LSeleccione;
    QListWidget* LBConcursos;
    QCheckBox* CBTodos;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    // The values of each line that its importer reads, at the line's index.
    QStringList IdConcurso;
    QStringList IndicativoConcurso;
    QStringList TablaParticipantes;

    // Set by an importer whose import ran to its end.
    bool HayImportacion = false;

    // The fixed tables of three importers, filled by the load for their
    // program: the bands and frequencies (MHz) of a TACLog band letter
    // (A = 0 ... P = 15, 16 empty), the UKWTest bands, the HamIII modes.
    std::array<QString, 17> BandasTACLog;
    std::array<double, 17> QRGTACLog{};
    std::array<double, 8> QRGUKWTest{};
    std::array<QString, 10> ModosHamIII;

    // For listers: adds a line with the values its importer reads.
    void AnyadirLinea(const QString& texto, const QString& id = {}, const QString& indicativo = {},
                      const QString& tabla = {});
    // For listers: nothing to import. Shows the text of `clave` and leaves
    // only Cancelar. A lister that adds no line and says nothing gets the
    // message "NoConcursosTCC" all the same.
    void SinConcursos(const QString& clave = QStringLiteral("NoConcursosTCC"), int icono = vb::vbInformation);
    // The file of line i: Path, a separator and the line's text (with
    // ".log" after it for EasyLog).
    QString RutaLinea(int i) const;

    void BAceptar_Click();
    void BCancelar_Click();
    void CBTodos_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
};

// One line's lister and importer, as the table of programs holds them.
using Lister = void (*)(WImport2&);
using ImportadorConcurso = bool (*)(WImport2&, int linea);

// Whether the window can import from a program yet: its lister and its
// importer are there.
bool ProgramaDisponible(const QString& programa);

// Tests put a lister and an importer of their own in place of a program's;
// both null: the program's own again.
void SustituirProgramaConcursos(const QString& programa, Lister listar, ImportadorConcurso importar);

// The message of a failure inside one entry (a source that cannot be read,
// a value the log refuses): the entry's name and the cause, the progress
// window closed. Importers call it at their edge, then stop the run.
void AvisarFalloEntrada(const QString& entrada, const QString& causa);
