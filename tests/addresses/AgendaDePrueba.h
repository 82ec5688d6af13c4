#pragma once

// What the address-book window tests share: a program folder with its
// databases open, message boxes, modal windows and beeps answered and
// recorded by the test, and a small address book.

#include <QtTest>

#include <functional>
#include <map>
#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "addresses/TraspasoDirecc.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/Beep.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"

class AgendaDePrueba {
public:
    AgendaDePrueba() {
        carpeta_ = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta_);
        SenyalAcustica = 3;
        AccionDirecc.clear();
        IndicativoDirecc.clear();
        NombreDirecc.clear();
        IdDirecc = 0;
        DirAccPorIndicativo = true;
        EstablecerFinPrograma([] { throw ProgramaTerminado{}; });
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes << m;
            auto it = respuestas.find(m.text);
            return it != respuestas.end() ? it->second : int(vb::vbOK);
        });
        vb::SetModalHook([this](vb::Form& f) {
            abiertas << f.Name() + QLatin1Char(' ') + AccionDirecc;
            auto it = modales.find(f.Name());
            if (it != modales.end()) it->second(f);
            if (f.isVisible()) f.Unload();
        });
        vb::SetBeepHook([this] { ++pitidos; });
    }

    ~AgendaDePrueba() {
        vb::FreeInstances();
        vb::SetMessageResponder({});
        vb::SetModalHook({});
        vb::SetBeepHook({});
        CerrarBasesDePrueba();
    }

    // An entry with call sign, name and first address line; the other
    // columns empty texts. Returns its row.
    static qint64 Entrada(const QString& indicativo, const QString& nombre, const QString& linea1 = QString()) {
        BDDirecc.execute(QStringLiteral("INSERT INTO Direcc (Indicativo, Nombre, QSQ, Linea1, Linea2, Linea3, Pais, "
                                        "Nota, Telefono, Fax, CorreoE, URL) VALUES (?, ?, '', ?, '', '', '', '', '', "
                                        "'', '', '')"),
                         {indicativo, nombre, db::nonNullText(linea1)});
        return BDDirecc.lastInsertId();
    }

    // The small book: the built-in entry that comes with the file, twin
    // entries of one call sign and name, a name with an apostrophe, a call
    // sign stored in lower case and a longer call sign.
    void LibroPequenyo() {
        gemeloA = Entrada(QStringLiteral("EA3XYZ"), QStringLiteral("Pere"), QStringLiteral("Girona"));
        gemeloB = Entrada(QStringLiteral("EA3XYZ"), QStringLiteral("Pere"), QStringLiteral("Figueres"));
        oneil = Entrada(QStringLiteral("EI2ABC"), QStringLiteral("Pat O'Neil"), QStringLiteral("Cork"));
        minusculas = Entrada(QStringLiteral("ea5qq"), QStringLiteral("Joan"), QStringLiteral("Alacant"));
        largo = Entrada(QStringLiteral("VP2EXYZ/QRP"), QStringLiteral("Ana"), QStringLiteral("Anguilla"));
    }

    // Every row of the book, in stored order, as "rowid|col|col|...".
    static QStringList Filas() {
        QStringList filas;
        db::Statement st(BDDirecc.connection(),
                         QStringLiteral("SELECT rowid, Indicativo, Nombre, QSQ, Linea1, Linea2, Linea3, Pais, Nota, "
                                        "Telefono, Fax, CorreoE, URL FROM Direcc ORDER BY rowid"));
        while (st.step()) {
            QStringList c;
            for (int i = 0; i < 13; ++i) c << (st.isNull(i) ? QStringLiteral("<null>") : st.value(i).toString());
            filas << c.join(QLatin1Char('|'));
        }
        return filas;
    }

    // Where the row of an id stands in Filas(); -1 when it is not there.
    static int IndiceFila(const QStringList& filas, qint64 id) {
        const QString inicio = QString::number(id) + QLatin1Char('|');
        for (int i = 0; i < filas.size(); ++i)
            if (filas[i].startsWith(inicio)) return i;
        return -1;
    }

    QStringList Textos() const {
        QStringList t;
        for (const auto& m : mensajes) t << m.text;
        return t;
    }

    qint64 gemeloA = 0, gemeloB = 0, oneil = 0, minusculas = 0, largo = 0;
    QList<vb::MessageRecord> mensajes;
    std::map<QString, int> respuestas;
    QStringList abiertas;
    std::map<QString, std::function<void(vb::Form&)>> modales;
    int pitidos = 0;

private:
    std::unique_ptr<ProgramFolder> carpeta_;
};
