// Draws the five map pictures of the map window from Natural Earth outlines:
// sea, land, coastlines and country borders, in the projection in which
// longitude and latitude are both linear, at the pixel size of each map.
//
// Source: world-atlas (npm), countries-50m.json, which holds the objects
// "land" (the merged land outline) and "countries" in one topology, so that
// the arcs two countries share are their common border.
//
// usage: mkmapas WORLD_ATLAS_DIR OUTPUT_DIR
// Writes europa.png, mundo.png, usa.png, asia.png and australia.png.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Punto {
    double lon;
    double lat;
};
using Linea = std::vector<Punto>;

// One map: the picture's upper-left corner in degrees, the degrees it spans
// and its size in pixels.
struct Mapa {
    const char* fichero;
    double oeste;
    double norte;
    double anchoGrados;
    double altoGrados;
    int anchoPixeles;
    int altoPixeles;
};

const Mapa kMapas[] = {
    {"europa.png", -26, 72, 76, 44.6, 760, 495},    {"mundo.png", -180, 90, 360, 180, 720, 540},
    {"usa.png", -132, 64, 76, 44.6, 760, 495},      {"asia.png", 76, 60, 76, 44.6, 760, 495},
    {"australia.png", 106, -4, 76, 44.6, 760, 495},
};

const QColor kMar(204, 226, 244);
const QColor kTierra(240, 234, 208);
const QColor kCosta(70, 104, 140);
const QColor kFrontera(196, 146, 120);

class Topologia {
public:
    explicit Topologia(const QJsonObject& t) : objetos_(t.value("objects").toObject()) {
        const QJsonObject transform = t.value("transform").toObject();
        const QJsonArray scale = transform.value("scale").toArray();
        const QJsonArray translate = transform.value("translate").toArray();
        const double sx = scale.at(0).toDouble(), sy = scale.at(1).toDouble();
        const double tx = translate.at(0).toDouble(), ty = translate.at(1).toDouble();
        for (const QJsonValue& a : t.value("arcs").toArray()) {
            Linea linea;
            double x = 0, y = 0;
            for (const QJsonValue& p : a.toArray()) {
                x += p.toArray().at(0).toDouble();
                y += p.toArray().at(1).toDouble();
                linea.push_back({x * sx + tx, y * sy + ty});
            }
            arcos_.push_back(std::move(linea));
        }
    }

    const Linea& Arco(int i) const { return arcos_[i]; }
    int NumArcos() const { return static_cast<int>(arcos_.size()); }
    QJsonArray Geometrias(const char* objeto) const {
        return objetos_.value(objeto).toObject().value("geometries").toArray();
    }

    // The rings of a polygon or multipolygon geometry.
    std::vector<Linea> Anillos(const QJsonObject& geometria) const {
        std::vector<Linea> anillos;
        auto anillo = [&](const QJsonArray& indices) {
            Linea r;
            for (const QJsonValue& v : indices) {
                const int i = v.toInt();
                Linea a = i >= 0 ? arcos_[i] : Linea(arcos_[~i].rbegin(), arcos_[~i].rend());
                r.insert(r.end(), r.empty() ? a.begin() : a.begin() + 1, a.end());
            }
            anillos.push_back(std::move(r));
        };
        const QString tipo = geometria.value("type").toString();
        const QJsonArray arcs = geometria.value("arcs").toArray();
        if (tipo == "Polygon")
            for (const QJsonValue& r : arcs) anillo(r.toArray());
        if (tipo == "MultiPolygon")
            for (const QJsonValue& p : arcs)
                for (const QJsonValue& r : p.toArray()) anillo(r.toArray());
        return anillos;
    }

    // Every arc index a geometry uses, once per use.
    static void ArcosDe(const QJsonValue& v, std::vector<int>& salida) {
        if (v.isArray()) {
            for (const QJsonValue& e : v.toArray()) ArcosDe(e, salida);
        } else if (v.isDouble()) {
            const int i = v.toInt();
            salida.push_back(i >= 0 ? i : ~i);
        }
    }

private:
    QJsonObject objetos_;
    std::vector<Linea> arcos_;
};

// Longitudes made continuous where a line crosses the date line, where the
// data jumps from +180 to -180.
Linea Desenrollar(const Linea& linea) {
    Linea r;
    for (Punto p : linea) {
        if (!r.empty()) {
            while (p.lon - r.back().lon > 180) p.lon -= 360;
            while (r.back().lon - p.lon > 180) p.lon += 360;
        }
        r.push_back(p);
    }
    return r;
}

// A ring that goes once round a pole (Antarctica) ends 360 degrees away
// from where it began; it is closed along the pole.
Linea CerrarPorElPolo(Linea anillo) {
    const double salto = anillo.back().lon - anillo.front().lon;
    if (std::abs(salto) < 180) return anillo;
    double suma = 0;
    for (const Punto& p : anillo) suma += p.lat;
    const double polo = suma < 0 ? -90 : 90;
    anillo.push_back({anillo.back().lon, polo});
    anillo.push_back({anillo.front().lon, polo});
    return anillo;
}

class Lienzo {
public:
    explicit Lienzo(const Mapa& m) : m_(m), imagen_(m.anchoPixeles, m.altoPixeles, QImage::Format_RGB32) {
        imagen_.fill(kMar);
        // Screen resolution, so that the picture is the same on every machine.
        imagen_.setDotsPerMeterX(3780);
        imagen_.setDotsPerMeterY(3780);
    }

    QPointF Pixel(const Punto& p, double desplazamiento) const {
        return {(p.lon + desplazamiento - m_.oeste) * m_.anchoPixeles / m_.anchoGrados,
                (m_.norte - p.lat) * m_.altoPixeles / m_.altoGrados};
    }

    // The three copies of the world side by side, for maps that reach past
    // the date line.
    static constexpr double kCopias[] = {-360, 0, 360};

    void Tierra(const std::vector<Linea>& anillos) {
        QPainterPath camino;
        camino.setFillRule(Qt::OddEvenFill);
        for (double d : kCopias)
            for (const Linea& r : anillos) {
                QPolygonF pol;
                for (const Punto& p : r) pol << Pixel(p, d);
                camino.addPolygon(pol);
                camino.closeSubpath();
            }
        QPainter pintor(&imagen_);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.fillPath(camino, kTierra);
    }

    void Lineas(const std::vector<Linea>& lineas, const QColor& color, double ancho) {
        QPainter pintor(&imagen_);
        pintor.setRenderHint(QPainter::Antialiasing);
        QPen pluma(color, ancho);
        pluma.setCapStyle(Qt::RoundCap);
        pluma.setJoinStyle(Qt::RoundJoin);
        pintor.setPen(pluma);
        for (double d : kCopias)
            for (const Linea& l : lineas) {
                QPolygonF pol;
                for (const Punto& p : l) pol << Pixel(p, d);
                pintor.drawPolyline(pol);
            }
    }

    bool Guardar(const QString& ruta) const { return imagen_.save(ruta, "PNG"); }

private:
    const Mapa& m_;
    QImage imagen_;
};

// The outline of the land without the pieces that only close a ring: along
// the date line and along the poles.
std::vector<Linea> Costas(const Topologia& t, const std::vector<int>& arcos) {
    std::vector<Linea> costas;
    for (int i : arcos) {
        Linea tramo;
        const Linea& a = t.Arco(i);
        for (size_t k = 0; k < a.size(); ++k) {
            const bool corte = k > 0 && ((std::abs(a[k].lon) >= 179.999 && std::abs(a[k - 1].lon) >= 179.999) ||
                                         (std::abs(a[k].lat) >= 89.99 && std::abs(a[k - 1].lat) >= 89.99));
            if (corte) {
                if (tramo.size() > 1) costas.push_back(Desenrollar(tramo));
                tramo.clear();
            }
            tramo.push_back(a[k]);
        }
        if (tramo.size() > 1) costas.push_back(Desenrollar(tramo));
    }
    return costas;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkmapas WORLD_ATLAS_DIR OUTPUT_DIR\n");
        return 2;
    }
    QFile f(QString::fromLocal8Bit(argv[1]) + "/countries-50m.json");
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(f.fileName()));
        return 1;
    }
    const Topologia t(QJsonDocument::fromJson(f.readAll()).object());

    std::vector<Linea> tierra;
    std::vector<int> arcosTierra;
    for (const QJsonValue& g : t.Geometrias("land")) {
        for (const Linea& r : t.Anillos(g.toObject())) tierra.push_back(CerrarPorElPolo(Desenrollar(r)));
        Topologia::ArcosDe(g.toObject().value("arcs"), arcosTierra);
    }

    // An arc that two countries use is the border between them.
    std::map<int, int> usos;
    for (const QJsonValue& g : t.Geometrias("countries")) {
        std::vector<int> arcos;
        Topologia::ArcosDe(g.toObject().value("arcs"), arcos);
        for (int i : arcos) ++usos[i];
    }
    std::vector<Linea> fronteras;
    for (const auto& [i, n] : usos)
        if (n >= 2) fronteras.push_back(Desenrollar(t.Arco(i)));
    const std::vector<Linea> costas = Costas(t, arcosTierra);

    for (const Mapa& m : kMapas) {
        Lienzo lienzo(m);
        lienzo.Tierra(tierra);
        const bool mundo = m.anchoGrados > 300;
        lienzo.Lineas(fronteras, kFrontera, mundo ? 0.5 : 0.8);
        lienzo.Lineas(costas, kCosta, mundo ? 0.6 : 0.9);
        const QString ruta = QString::fromLocal8Bit(argv[2]) + "/" + m.fichero;
        if (!lienzo.Guardar(ruta)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
            return 1;
        }
    }
    return 0;
}
