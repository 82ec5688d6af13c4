#include <QApplication>
#include <QDialog>
#include <QFontDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QtTest>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/Dialogs.h"

namespace {

// What a person sees in the font dialog while it is open.
struct Vista {
    QString titulo;
    bool selectorVisible = false;
    int listas = 0;  // family, style and size lists shown
    QStringList familias;
    QStringList tamanyos;
    QStringList botones;
    QStringList rotulos;  // the captions of the lists and boxes
};

QStringList Filas(const QListView* lista) {
    QStringList filas;
    const QAbstractItemModel* m = lista->model();
    for (int i = 0; m && i < m->rowCount(); ++i) filas << m->index(i, 0).data().toString();
    return filas;
}

}  // namespace

class TestDialogoFuente : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> carpeta_;

    // Opens the real dialog with a preset and, once it shows, reads it and
    // presses the button whose text is `boton`.
    std::optional<vb::FontEffects> Elegir(const QString& boton, Vista& vista) {
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            vista.titulo = d->windowTitle();
            const QFontDialog* selector = d->findChild<QFontDialog*>();
            vista.selectorVisible = selector && selector->isVisible();
            // The three lists are the family list, the style list and the
            // size list, in this order.
            QList<QListView*> listas;
            for (QListView* l : d->findChildren<QListView*>())
                if (l->isVisible()) listas << l;
            vista.listas = int(listas.size());
            if (listas.size() == 3) {
                vista.familias = Filas(listas[0]);
                vista.tamanyos = Filas(listas[2]);
            }
            for (const QLabel* l : d->findChildren<QLabel*>())
                if (l->isVisible() && !l->text().isEmpty()) vista.rotulos << l->text();
            QPushButton* pulsar = nullptr;
            for (QPushButton* b : d->findChildren<QPushButton*>()) {
                if (!b->isVisible()) continue;
                vista.botones << b->text();
                if (b->text() == boton) pulsar = b;
            }
            if (pulsar)
                pulsar->click();
            else
                d->reject();
        });
        return vb::ChooseFontEffects(vb::FontEffects{QFont(QStringLiteral("DejaVu Serif"), 14), QColor(Qt::red)},
                                     QStringLiteral("LNombre"));
    }

private slots:
    void init() {
        carpeta_ = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta_);
        vb::SetDialogResponder({});
    }
    void cleanup() {
        Idioma = 1;
        CerrarBasesDePrueba();
        carpeta_.reset();
    }

    // The real dialog, not the responder: the font chooser's lists are shown
    // and filled, and the buttons speak the program's language.
    void elDialogoMuestraSusListas_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("aceptar");
        QTest::addColumn<QString>("cancelar");
        QTest::addColumn<QString>("color");
        QTest::newRow("Spanish") << 1 << "&Aceptar"
                                 << "&Cancelar"
                                 << "&Color...";
        QTest::newRow("English") << 2 << "&OK"
                                 << "&Cancel"
                                 << "&Colour...";
        QTest::newRow("Catalan") << 3 << "&Acceptar"
                                 << "&Cancel·lar"
                                 << "&Color...";
    }
    void elDialogoMuestraSusListas() {
        QFETCH(int, idioma);
        QFETCH(QString, aceptar);
        QFETCH(QString, cancelar);
        QFETCH(QString, color);
        Idioma = idioma;
        Vista vista;
        const std::optional<vb::FontEffects> elegida = Elegir(aceptar, vista);
        QCOMPARE(vista.titulo, QStringLiteral("LNombre"));
        QVERIFY(vista.selectorVisible);
        QCOMPARE(vista.listas, 3);
        QVERIFY2(vista.familias.size() > 1, qPrintable(vista.familias.join(',')));
        QVERIFY(vista.familias.contains(QStringLiteral("DejaVu Serif")));
        QVERIFY(vista.tamanyos.contains(QStringLiteral("14")));
        QVERIFY(vista.tamanyos.contains(QStringLiteral("8")));
        QVERIFY2(vista.botones.contains(aceptar) && vista.botones.contains(cancelar) && vista.botones.contains(color),
                 qPrintable(vista.botones.join('|')));
        // The chooser's own captions come from Qt in the same language.
        QVERIFY2(vista.rotulos.size() >= 3, qPrintable(vista.rotulos.join('|')));
        QVERIFY(elegida.has_value());
        QCOMPARE(elegida->font.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(elegida->font.pointSize(), 14);
        QCOMPARE(elegida->color, QColor(Qt::red));
    }

    // The captions of the chooser change with the language.
    void losRotulosSiguenElIdioma() {
        QStringList porIdioma;
        for (int idioma : {1, 2, 3}) {
            Idioma = idioma;
            Vista vista;
            Elegir(ObtenerTexto(QStringLiteral("BCancelar")), vista);
            porIdioma << vista.rotulos.join(QLatin1Char('|'));
        }
        QVERIFY2(porIdioma[0] != porIdioma[1] && porIdioma[2] != porIdioma[1], qPrintable(porIdioma.join(" / ")));
    }

    // Cancel comes back as no choice.
    void cancelar() {
        Idioma = 1;
        Vista vista;
        QVERIFY(!Elegir(QStringLiteral("&Cancelar"), vista).has_value());
        QCOMPARE(vista.listas, 3);
    }
};

QTEST_MAIN(TestDialogoFuente)
#include "tst_dialogofuente.moc"
