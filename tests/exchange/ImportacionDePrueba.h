#pragma once

// Shared set-up of the import tests: a program folder with fresh databases,
// the file dialog answered with a chosen file (Cancel when none), every
// message recorded and questions answered as the test says, and readers of
// what an import left in the log. The kill test of an importer is in
// ImportacionMatada.h, the dBase formats' tables in FormatosDbfDePrueba.h.

#include <QDateTime>
#include <QString>
#include <QTest>
#include <QVariantMap>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "radio/Contadores.h"

struct EntornoImportacion {
    std::unique_ptr<ProgramFolder> carpeta;
    QString elegido;  // the file dialog's answer; empty: Cancel
    QList<vb::MessageRecord> mensajes;
    int respuesta = vb::vbYes;  // to Yes/No and Yes/No/Cancel questions

    void Abrir() {
        carpeta = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta);
        respuesta = vb::vbYes;
        vb::SetDialogResponder([this](const vb::DialogRecord&) {
            return elegido.isEmpty() ? vb::DialogAnswer::Cancel() : vb::DialogAnswer::Path(elegido);
        });
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes << m;
            const int botones = m.style & 7;
            return botones == vb::vbYesNo || botones == vb::vbYesNoCancel ? respuesta : int(vb::vbOK);
        });
    }

    void Cerrar() {
        WEstado::SetObserver({});
        vb::SetDialogResponder({});
        vb::SetMessageResponder({});
        vb::FreeInstances();
        CerrarBasesDePrueba();
        carpeta.reset();
    }

    // Runs a command under the windows' guard, so that a failure is shown
    // (and recorded) as the program shows it.
    void Ejecutar(void (*comando)()) {
        mensajes.clear();
        vb::RunGuarded(comando);
    }

    QStringList Textos() const {
        QStringList t;
        for (const auto& m : mensajes) t << m.text;
        return t;
    }
};

inline int Contactos() { return BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log")).toInt(); }

// The n-th contact (from 0) in record-number order, column by column.
inline QVariantMap Contacto(int n) {
    db::Statement st(BDLog.connection(), QStringLiteral("SELECT * FROM Log ORDER BY NroRegistro LIMIT 1 OFFSET ?"));
    st.bind(1, n);
    QVariantMap fila;
    if (st.step())
        for (int i = 0; i < st.columnCount(); ++i) fila.insert(st.columnName(i), st.value(i));
    return fila;
}

// Checks a stored contact's columns against what a rule gives: a null
// expects Null, any other value a value equal to it (dates, flags and
// numbers by value, the rest as text).
inline void CompararContacto(const QVariantMap& contacto, const QVariantMap& esperado) {
    for (auto it = esperado.cbegin(); it != esperado.cend(); ++it) {
        const QVariant v = contacto.value(it.key());
        const QByteArray columna = it.key().toUtf8();
        if (it.value().isNull()) {
            QVERIFY2(v.isNull(), columna.constData());
            continue;
        }
        QVERIFY2(!v.isNull(), columna.constData());
        switch (it.value().typeId()) {
        case QMetaType::QDateTime:
            QCOMPARE(v.toDateTime().isValid() ? v.toDateTime() : db::parseStoredDate(v.toString()),
                     it.value().toDateTime());
            break;
        case QMetaType::Double:
        case QMetaType::Int: QCOMPARE(v.toDouble(), it.value().toDouble()); break;
        case QMetaType::Bool: QVERIFY2(v.toBool() == it.value().toBool(), columna.constData()); break;
        default:
            QVERIFY2(v.toString() == it.value().toString(),
                     qPrintable(QStringLiteral("%1: %2 instead of %3").arg(it.key(), v.toString(), it.value().toString())));
        }
    }
}

// A moment of a contact, in UTC.
inline QDateTime Momento(int a, int m, int d, int h = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(a, m, d), QTime(h, min, s), Qt::UTC);
}

// The counter tables as text, to compare them with a recount's.
inline QString Contadores() {
    return BDLog
        .scalar(QStringLiteral("SELECT group_concat(t, ';') FROM (SELECT Banda || Locator || TipoPropa || NroQSOs || "
                               "'/' || NroConfirmaciones AS t FROM locators UNION ALL SELECT Banda || DXCC || TipoPropa "
                               "|| NroQSOs || '/' || NroConfirmaciones FROM EntidadesDXCC ORDER BY 1)"))
        .toString();
}

// The counters after a recount of the log.
inline QString Recuento() {
    RecalcularContadores();
    return Contadores();
}
