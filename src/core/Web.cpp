/*
 * Gives the program's links to the desktop and the web: it opens addresses in the browser, looks
 * up Help-menu addresses in ayuda/web.tsv, answers every registry read with an empty text, and
 * asks for the name of a picture file to save. ElegirFicheroImagen reads the last picture folder
 * from the DirImagenes field of BDConfig's Configuracion table and writes the chosen folder back,
 * so the next call starts there.
 */
#include "core/Web.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>

#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "db/Recordset.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Help.h"
#include "platform/MsgBox.h"
#include "platform/Process.h"

void AbrirPaginaWeb(const QString& direccion) {
    // A blank or whitespace-only address does nothing and shows no message.
    if (direccion.trimmed().isEmpty()) return;
    // A desktop without a browser says so, with the address to copy.
    if (!vb::OpenDocument(QUrl::fromUserInput(direccion)))
        vb::MsgBox(ObtenerTexto(QStringLiteral("PaginaWebNoAbierta")) + QLatin1Char('\n') + direccion,
                   vb::vbExclamation, ObtenerTexto(QStringLiteral("Atencion")));
}

QString DireccionWeb(const QString& clave) {
    QFile fichero(QDir(CarpetaPrograma()).filePath(QStringLiteral("ayuda/web.tsv")));
    if (!fichero.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    QTextStream entrada(&fichero);
    entrada.setEncoding(QStringConverter::Utf8);
    while (!entrada.atEnd()) {
        const QString linea = entrada.readLine();
        // Lines starting with '#' are comments in the file.
        if (linea.startsWith(QLatin1Char('#'))) continue;
        const QStringList campos = linea.split(QLatin1Char('\t'));
        // The key is matched without regard to case against the trimmed first column; the first
        // matching line decides, even when its address is empty.
        if (campos.first().trimmed().compare(clave, Qt::CaseInsensitive) != 0) continue;
        QString direccion = campos.value(1).trimmed();
        // The English address, where there is one.
        if (Idioma == 2 && !campos.value(2).trimmed().isEmpty()) direccion = campos.value(2).trimmed();
        if (direccion.isEmpty()) return QString();
        if (QUrl(direccion).scheme().size() > 1) return direccion;
        return QUrl::fromLocalFile(QDir(vb::HelpFolder(CarpetaPrograma(), Idioma)).filePath(direccion)).toString();
    }
    return QString();
}

QString LeerValorRegistro(const QString&, const QString&) { return QString(); }

QString ElegirFicheroImagen(vb::Form& ventana, const QString& tipo, const QStringList& otrosTipos) {
    db::Recordset rs = BDConfig.openRecordset(QStringLiteral("SELECT DirImagenes FROM Configuracion"));
    // No Configuracion row, or an empty or null folder, starts in the program folder.
    QString inicio = rs.eof() || rs.field(0).isNull() || rs.field(0).toString().isEmpty() ? CarpetaPrograma()
                                                                                          : rs.field(0).toString();
    // A folder that is gone or holds no files is no help: start in the
    // program folder instead.
    if (QDir(inicio).entryList(QDir::Files).isEmpty()) inicio = CarpetaPrograma();

    vb::FileDialog dialogo;
    const QString extension = tipo == QLatin1String("BMP")   ? QStringLiteral("bmp")
                              : tipo == QLatin1String("WMF") ? QStringLiteral("wmf")
                              : tipo == QLatin1String("SVG") ? QStringLiteral("svg")
                                                             : QString();
    if (!extension.isEmpty()) {
        dialogo.FileName = QDir(inicio).filePath(QStringLiteral("*.") + extension);
        dialogo.Filter = QStringLiteral("Imagenes (*.%1)|*.%1").arg(extension);
    }
    for (const QString& otro : otrosTipos)
        dialogo.Filter += QStringLiteral("|%1 (*.%2)|*.%2").arg(otro, otro.toLower());
    dialogo.InitDir = inicio;
    dialogo.OverwritePrompt = true;
    const QString fichero = dialogo.ShowSave(&ventana);
    // On cancel the stored folder is left unchanged.
    if (fichero.isEmpty()) return QString();
    // Without a Configuracion row there is nowhere to remember the folder, so nothing is written.
    if (!rs.eof()) {
        rs.edit();
        // A picture saved in the root folder keeps that folder, which has no
        // name of its own to store.
        const QString carpetaElegida = ExtraerDir(fichero);
        rs.setField(0, carpetaElegida.isEmpty() ? QFileInfo(fichero).absolutePath() : carpetaElegida);
        rs.update();
    }
    return fichero;
}
