#include "addresses/WImprDireccLibre.h"

#include <QLabel>
#include <QLineEdit>

#include "core/Textos.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/VB.h"

using namespace direcc;

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

}  // namespace

WImprDireccLibre::WImprDireccLibre() : WSobre(QStringLiteral("WImprDireccLibre")) {
    SetSize(6375, 6510);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterScreen);
    LIndicativo1 = Add<QLabel>("LIndicativo1", 120, 240, 825, 240);
    TBIndicativo = Add<QLineEdit>("TBIndicativo", 960, 240, 1095, 285);
    LNombre1 = Add<QLabel>("LNombre1", 2280, 240, 795, 240);
    TBNombre = Add<QLineEdit>("TBNombre", 3000, 240, 3135, 285);
    LLinea11 = Add<QLabel>("LLinea11", 135, 630, 705, 240);
    TBLinea1 = Add<QLineEdit>("TBLinea1", 960, 600, 5145, 285);
    LLinea21 = Add<QLabel>("LLinea21", 135, 1020, 705, 240);
    TBLinea2 = Add<QLineEdit>("TBLinea2", 960, 990, 5145, 285);
    LLinea31 = Add<QLabel>("LLinea31", 120, 1425, 705, 240);
    TBLinea3 = Add<QLineEdit>("TBLinea3", 960, 1395, 5145, 285);
    LPais1 = Add<QLabel>("LPais1", 120, 1830, 705, 240);
    TBPais = Add<QLineEdit>("TBPais", 960, 1800, 2295, 285);
    const int largos[kElementos] = {50, 100, 100, 100, 100, 50};
    const auto cajas = Cajas();
    for (int e = 0; e < kElementos; ++e) {
        QLineEdit* caja = cajas[size_t(e)];
        caja->setMaxLength(largos[e]);
        vb::OnChange(caja, [this] {
            if (!cargando_) ComponerMuestraDireccion();
        });
        vb::OnGotFocus(caja, [caja] { vb::SelectAllText(caja); });
    }
    CrearSobre(QRectF(120, 2280, 6135, 3135), QPointF(240, 5640), QPointF(2400, 5640), QPointF(4560, 5655));
}

std::array<QLineEdit*, kElementos> WImprDireccLibre::Cajas() const {
    return {TBIndicativo, TBNombre, TBLinea1, TBLinea2, TBLinea3, TBPais};
}

std::array<QLabel*, kElementos> WImprDireccLibre::Rotulos() const {
    return {LIndicativo1, LNombre1, LLinea11, LLinea21, LLinea31, LPais1};
}

void WImprDireccLibre::Form_Load() {
    cargando_ = true;
    muestra_ = MuestraInicial();
    TopIndicativo = vb::CInt(muestra_[Lindicativo].top);
    SetCaption(T("WImprDireccLibre"));
    LIndicativo1->setText(T("Indicativo:"));
    LNombre1->setText(T("Nombre:"));
    LLinea11->setText(T("WDatosEstacionLLinea1"));
    LLinea21->setText(T("WDatosEstacionLLinea2"));
    LLinea31->setText(T("WDatosEstacionLLinea3"));
    LPais1->setText(T("WDatosEstacionLPais"));
    TextosSobre("TTTBCancelar");
    const char* tips[kElementos] = {"TTTIndicativoPGen", "TTTNombreGen", "TTTLinea1Gen",
                                    "TTTLinea2Gen",      "TTTLinea3Gen", "TTTPaisGen"};
    const auto cajas = Cajas();
    for (int e = 0; e < kElementos; ++e) {
        cajas[size_t(e)]->setToolTip(T(tips[e]));
        cajas[size_t(e)]->clear();
    }
    SetHelpContextID(55);
    cargando_ = false;
    CargarFormatoSobre();
    HabilitarCajasSobre();
    ComponerMuestraDireccion();
}

void WImprDireccLibre::CargarFormatoSobre() { formato_ = CargarFormatoDireccion(Prefijo::Sobre, true).formato; }

void WImprDireccLibre::HabilitarCajasSobre() {
    const auto cajas = Cajas();
    const auto rotulos = Rotulos();
    for (int e = 0; e < kElementos; ++e) {
        cajas[size_t(e)]->setEnabled(formato_[e].YdImpr);
        rotulos[size_t(e)]->setEnabled(formato_[e].YdImpr);
    }
}

EntradaMuestra WImprDireccLibre::Entrada() const {
    EntradaMuestra in;
    in.imprimir = formato_.Flags();
    std::array<QString, kElementos> textos;
    const auto cajas = Cajas();
    for (int e = 0; e < kElementos; ++e) textos[size_t(e)] = cajas[size_t(e)]->text();
    in.tecleados = textos;
    in.indicativo = TBIndicativo->text();
    in.topIndicativo = TopIndicativo;
    return in;
}

void WImprDireccLibre::Recargar() {
    CargarFormatoSobre();
    HabilitarCajasSobre();
    ComponerMuestraDireccion();
}
