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
#include "platform/Names.h"
#include "radio/ListaVHF.h"
#include "radio/WAccesoVHFDB.h"
#include "radio/WActBd.h"
#include "radio/WHojearVHFDB.h"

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
    CrearMenuBDVHF();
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
    AplicarTextosBDVHF();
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

void WPrincipal::CrearMenuBDVHF() {
    BDVHF = Menu->addMenu(QString());
    BDVHF->setObjectName(QStringLiteral("BDVHF"));
    auto item = [this](const char* name, void (WPrincipal::*handler)(), const QKeySequence& shortcut = {}) {
        QAction* a = BDVHF->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    VHFDBAccQSO = item("VHFDBAccQSO", &WPrincipal::VHFDBAccQSO_Click, QKeySequence(Qt::CTRL | Qt::Key_F11));
    // Enabled by the call box once it holds a call.
    VHFDBAccQSO->setEnabled(false);
    AcIndicativo = item("AcIndicativo", &WPrincipal::AcIndicativo_Click, QKeySequence(Qt::CTRL | Qt::Key_F5));
    AcLocator = item("AcLocator", &WPrincipal::AcLocator_Click, QKeySequence(Qt::CTRL | Qt::Key_F8));
    BDVHF->addSeparator();
    HojearIndicativoBDVHF = item("HojearIndicativoBDVHF", &WPrincipal::HojearIndicativoBDVHF_Click);
    HojearCuadriculaBDVHF = item("HojearCuadriculaBDVHF", &WPrincipal::HojearCuadriculaBDVHF_Click);
    BDVHF->addSeparator();
    ActBd = item("ActBd", &WPrincipal::ActBd_Click);
}

void WPrincipal::AplicarTextosBDVHF() {
    BDVHF->setTitle(ObtenerTexto(QStringLiteral("PrincipalMenuBDVHF")));
    VHFDBAccQSO->setText(ObtenerTexto(QStringLiteral("PrincipalMenuDireccionesDirAccQSO")));
    AcIndicativo->setText(ObtenerTexto(QStringLiteral("PrincipalMenuArchivoAccesoPorIndicativo")));
    AcLocator->setText(ObtenerTexto(QStringLiteral("PrincipalMenuArchivoAccesoPorCuadricula")));
    HojearIndicativoBDVHF->setText(ObtenerTexto(QStringLiteral("PrincipalMenuArchivoAccesoBDVHFHojearIndicativo")));
    HojearCuadriculaBDVHF->setText(ObtenerTexto(QStringLiteral("PrincipalMenuArchivoAccesoBDVHFHojearCuadricula")));
    ActBd->setText(ObtenerTexto(QStringLiteral("PrincipalMenuBDVHFActBd")));
}

void WPrincipal::VHFDBAccQSO_Click() {
    auto* caja = findChild<QWidget*>(QStringLiteral("TBIndicativo"));
    MostrarEntradaVHF(caja ? vb::Text(caja) : QString());
}

void WPrincipal::AcIndicativo_Click() {
    vb::Instance<WAccesoVHFDB>().TipoAcceso = QStringLiteral("Indicativo");
    vb::Instance<WAccesoVHFDB>().Show();
}

void WPrincipal::AcLocator_Click() {
    vb::Instance<WAccesoVHFDB>().TipoAcceso = QStringLiteral("Cuadricula");
    vb::Instance<WAccesoVHFDB>().Show();
}

void WPrincipal::HojearIndicativoBDVHF_Click() {
    WHojearVHFDB& w = vb::Instance<WHojearVHFDB>();
    w.Indicativo.clear();
    w.OrdenadoPor = QStringLiteral("Indicativo");
    w.ShowModal();
}

void WPrincipal::HojearCuadriculaBDVHF_Click() {
    WHojearVHFDB& w = vb::Instance<WHojearVHFDB>();
    w.Locator.clear();
    w.OrdenadoPor = QStringLiteral("Locator");
    w.ShowModal();
}

void WPrincipal::ActBd_Click() { vb::Instance<WActBd>().Show(); }
