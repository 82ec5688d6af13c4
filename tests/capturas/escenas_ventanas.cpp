// Every command of the main window's menus, one after the other: each window
// and box it opens is photographed and, under an X window manager, checked
// to stand in front of the window that opened it (the window manager's
// stacking order and WM_TRANSIENT_FOR, read with xprop; the focus with
// xdotool). A box found behind its owner makes the scene fail.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "Capturas.h"
#include "entry/WPrincipal.h"
#include "maps/AbrirMapa.h"
#include "platform/Form.h"

namespace {

bool HayX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

QString Ejecutar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(5000)) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QList<quint64> Ventanas(const QString& salida) {
    QList<quint64> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(salida); it.hasNext();) ids << it.next().captured().toULongLong(nullptr, 16);
    return ids;
}

// The program's windows as the window manager stacks them, the lowest first.
QList<quint64> Apiladas() {
    return Ventanas(Ejecutar(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                                       QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
}

quint64 TransitoriaDe(quint64 id) {
    const QList<quint64> ids =
        Ventanas(Ejecutar(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id),
                                                    QStringLiteral("-notype"), QStringLiteral("WM_TRANSIENT_FOR")}));
    return ids.isEmpty() ? 0 : ids.first();
}

// The children of the root window, the lowest first: the window manager's
// frames and the menus, which no window manager frames.
QList<quint64> HijasDeLaRaiz() {
    const QString arbol = Ejecutar(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    QList<quint64> ids;
    static const QRegularExpression linea(QStringLiteral("^\\s+(0x[0-9a-fA-F]+)"), QRegularExpression::MultilineOption);
    for (auto it = linea.globalMatch(arbol); it.hasNext();) ids << it.next().captured(1).toULongLong(nullptr, 16);
    // xwininfo lists the topmost first.
    std::reverse(ids.begin(), ids.end());
    return ids;
}

// The child of the root that holds window `id`: its frame under a window
// manager.
quint64 Marco(quint64 id) {
    static const QRegularExpression raiz(QStringLiteral("Root window id: (0x[0-9a-fA-F]+)"));
    static const QRegularExpression padre(QStringLiteral("Parent window id: (0x[0-9a-fA-F]+)"));
    for (int i = 0; i < 10; ++i) {
        const QString arbol =
            Ejecutar(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id), QStringLiteral("-tree")});
        const QString r = raiz.match(arbol).captured(1), p = padre.match(arbol).captured(1);
        if (p.isEmpty() || p == r) return id;
        id = p.toULongLong(nullptr, 16);
    }
    return id;
}

quint64 Activa() {
    return Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed().toULongLong();
}

QString Nombre(const QWidget* w) {
    const QString titulo = w->windowTitle();
    return QStringLiteral("%1 \"%2\"").arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                     : w->objectName(),
                                           titulo);
}

// A file name of a window's picture.
QString Foto(const QString& orden, int n) {
    QString s = orden;
    s.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return QStringLiteral("ventana-%1-%2").arg(s).arg(n);
}

// The items of a menu and of its submenus, in menu order.
void Items(QMenu* menu, QList<QAction*>& items) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu())
            Items(a->menu(), items);
        else
            items << a;
    }
}

class Comprobador {
public:
    explicit Comprobador(capturas::Escenario& e) : e_(e) {}

    // What stands wrong, one line each.
    QStringList fallos;
    int comprobadas = 0;

    // Whether `w` stands in front of `duenyo` and is transient for it.
    void Comprobar(QWidget* w, QWidget* duenyo, bool transitoria, const QString& orden) {
        ++comprobadas;
        if (!HayX11()) return;
        const quint64 id = w->window()->winId();
        const quint64 idDuenyo = duenyo->window()->winId();
        QList<quint64> pila;
        for (int i = 0; i < 40; ++i) {
            pila = Apiladas();
            if (pila.contains(id) && (Activa() == id || i > 20)) break;
            e_.Esperar(100);
        }
        const QString que = QStringLiteral("%1: %2 over %3").arg(orden, Nombre(w), Nombre(duenyo));
        if (!pila.contains(id)) {
            fallos << que + QStringLiteral(": not mapped by the window manager");
            return;
        }
        if (pila.indexOf(id) < pila.indexOf(idDuenyo)) fallos << que + QStringLiteral(": behind its owner");
        if (pila.last() != id) fallos << que + QStringLiteral(": not the topmost window");
        if (transitoria && TransitoriaDe(id) != idDuenyo) fallos << que + QStringLiteral(": not transient for it");
        if (Activa() != id) fallos << que + QStringLiteral(": does not have the focus");
    }

    // Opens each menu of the window's menu bar and checks that it stands
    // above the window.
    void Menus(QWidget* ventana) {
        auto* barra = ventana->findChild<QMenuBar*>(QStringLiteral("Menu"));
        if (!barra) return;
        for (QAction* a : barra->actions()) {
            QMenu* menu = a->menu();
            if (!menu || !a->isVisible()) continue;
            menu->popup(barra->mapToGlobal(barra->actionGeometry(a).bottomLeft()));
            e_.Esperar(300);
            ++comprobadas;
            const QString que = QStringLiteral("menu %1 of %2").arg(menu->objectName(), Nombre(ventana));
            if (HayX11()) {
                const QList<quint64> hijas = HijasDeLaRaiz();
                const qsizetype menuEn = hijas.indexOf(menu->winId());
                const qsizetype ventanaEn = hijas.indexOf(Marco(ventana->window()->winId()));
                if (!menu->isVisible() || menuEn < 0)
                    fallos << que + QStringLiteral(": not on screen");
                else if (menuEn < ventanaEn)
                    fallos << que + QStringLiteral(": behind the window");
            }
            e_.FotoPantalla(QStringLiteral("menu-%1-%2").arg(ventana->objectName(), menu->objectName()));
            menu->hide();
            e_.Esperar(100);
        }
    }

    // Runs one menu command, with every modal window it opens checked,
    // photographed and closed, and every other window it opens checked and
    // closed afterwards.
    // The menus of `ventana` and every command in them.
    void Todo(QWidget* ventana) {
        if (enCurso_.contains(ventana)) return;
        enCurso_ << ventana;
        Menus(ventana);
        QList<QAction*> items;
        for (QAction* a : ventana->findChild<QMenuBar*>(QStringLiteral("Menu"))->actions())
            if (a->menu()) Items(a->menu(), items);
        // The end of the program or of the window, and the commands that
        // need a person at the mouse, are left out.
        static const QSet<QString> fuera{QStringLiteral("Salir"), QStringLiteral("ImprimirArea"),
                                         QStringLiteral("SalvarArea"), QStringLiteral("CopiarArea")};
        QPointer<QWidget> guardia(ventana);
        for (QAction* a : items) {
            if (!a->isEnabled() || fuera.contains(a->objectName())) continue;
            Orden(a, ventana);
            if (!guardia || !ventana->isVisible()) throw std::runtime_error("a window closed under its own menu");
        }
        enCurso_.remove(ventana);
    }

    void Orden(QAction* a, QWidget* principal) {
        Orden(a->objectName(), [a] { a->trigger(); }, principal);
    }

    // Runs `abrir` as Orden runs a menu command.
    void Orden(const QString& orden, const std::function<void()>& abrir, QWidget* principal) {
        std::printf("  %s\n", qPrintable(orden));
        std::fflush(stdout);
        QSet<QWidget*> antes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) antes << w;
        QList<QPointer<QWidget>> pila;
        int fotos = 0;
        bool ocupado = false;
        QTimer sondeo;
        sondeo.setInterval(150);
        QObject::connect(&sondeo, &QTimer::timeout, [&] {
            if (ocupado) return;
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible() || pila.contains(w) || antes.contains(w)) return;
            ocupado = true;
            QWidget* duenyo = principal;
            for (auto it = pila.crbegin(); it != pila.crend(); ++it)
                if (*it && (*it)->isVisible()) {
                    duenyo = *it;
                    break;
                }
            pila << w;
            e_.Esperar(300);
            Comprobar(w, duenyo, true, orden);
            e_.Foto(w, Foto(orden, ++fotos));
            // A window with menus of its own: its menus and their commands too.
            if (w->findChild<QMenuBar*>(QStringLiteral("Menu"))) Todo(w);
            Cerrar(w);
            ocupado = false;
        });
        sondeo.start();
        abrir();
        e_.Esperar(400);
        sondeo.stop();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || antes.contains(w) || w == principal->window() || w->windowType() == Qt::Popup ||
                w->windowType() == Qt::ToolTip)
                continue;
            Comprobar(w, principal, false, orden);
            e_.Foto(w, Foto(orden, ++fotos));
            if (w->findChild<QMenuBar*>(QStringLiteral("Menu"))) Todo(w);
            Cerrar(w);
        }
    }

    static void Cerrar(QWidget* w) {
        if (auto* form = qobject_cast<vb::Form*>(w)) {
            form->Unload();
            if (form->isVisible()) form->Hide();
        } else if (auto* dialogo = qobject_cast<QDialog*>(w)) {
            dialogo->reject();
        } else {
            w->close();
        }
    }

private:
    capturas::Escenario& e_;
    QSet<QWidget*> enCurso_;
};

}  // namespace

ESCENA(ventanas) {
    e.LogDeEjemplo(60);
    WPrincipal& w = vb::Instance<WPrincipal>();
    w.Show();
    e.Esperar(800);
    Comprobador c(e);
    struct SinVigilancia {
        SinVigilancia() { capturas::VigilarModales(false); }
        ~SinVigilancia() { capturas::VigilarModales(true); }
    } sinVigilancia;
    c.Todo(&w);
    // The contact map, with its own menus.
    c.Orden(
        QStringLiteral("MapaQSO"),
        [] { MostrarMapaQSO(QStringLiteral("EA3XYZ"), QStringLiteral("JN12AB"), {}, QStringLiteral("JN11CK")); }, &w);
    std::printf("windows checked: %d%s\n", c.comprobadas, HayX11() ? "" : " (no X server: stacking not read)");
    for (const QString& f : c.fallos) std::fprintf(stderr, "%s\n", qPrintable(f));
    if (!c.fallos.isEmpty()) throw std::runtime_error(qPrintable(QStringLiteral("%1 windows out of place").arg(c.fallos.size())));
}
