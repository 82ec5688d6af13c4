#include "entry/WPrincipal.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "core/WArranque.h"
#include "core/WIdioma.h"

WPrincipal::WPrincipal() : vb::Form(QStringLiteral("WPrincipal")) {
    SetBorderStyle(Border::Sizable);
    SetStartUpPosition(StartUp::CenterScreen);
    SetSize(11400, 7800);
    Menu = new QMenuBar(this);
    Menu->setObjectName(QStringLiteral("Menu"));
    Menu->setNativeMenuBar(false);
    Archivo = Menu->addMenu(QString());
    Archivo->setObjectName(QStringLiteral("Archivo"));
    Salir = Archivo->addAction(QString());
    Salir->setObjectName(QStringLiteral("Salir"));
    Salir->setShortcut(QKeySequence(Qt::Key_F3));
    Configuracion = Menu->addMenu(QString());
    Configuracion->setObjectName(QStringLiteral("Configuracion"));
    OpcIdioma = Configuracion->addAction(QString());
    OpcIdioma->setObjectName(QStringLiteral("OpcIdioma"));
    connect(Salir, &QAction::triggered, this, &WPrincipal::Salir_Click);
    connect(OpcIdioma, &QAction::triggered, this, &WPrincipal::OpcIdioma_Click);
}

void WPrincipal::Form_Load() {
    vb::Instance<WArranque>().Hide();
    AplicarTextosPrincipal();
    ActualizarTituloPrincipal();
}

void WPrincipal::Form_Unload(bool&) { TerminarPrograma(); }

void WPrincipal::Salir_Click() { TerminarPrograma(); }

void WPrincipal::AplicarTextosPrincipal() {
    Archivo->setTitle(ObtenerTexto(QStringLiteral("PrincipalMenuArchivo")));
    Salir->setText(ObtenerTexto(QStringLiteral("PrincipalMenuArchivoSalir")));
    Configuracion->setTitle(ObtenerTexto(QStringLiteral("PrincipalMenuConfiguracion")));
    OpcIdioma->setText(ObtenerTexto(QStringLiteral("PrincipalMenuConfiguracionIdioma")));
}

void WPrincipal::OpcIdioma_Click() {
    const int antes = Idioma;
    vb::Instance<WIdioma>().ShowModal();
    if (Idioma == antes) return;
    AplicarTextosPrincipal();
    ActualizarTituloPrincipal();
    EstablecerFicheroAyuda();
    CargarListasTablas();
    TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
    TextoTodasMenos50Mhz = ObtenerTexto(QStringLiteral("TodasMenos50Mhz"));
    TextoNoWarc = ObtenerTexto(QStringLiteral("NoWarc"));
}

void ActualizarTituloPrincipal() {
    vb::Instance<WPrincipal>().SetCaption(ObtenerTexto(QStringLiteral("WPrincipal")) + QLatin1Char(' ') +
                                          LeerIndicativoPrincipal());
}
