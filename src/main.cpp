#include <QApplication>

#include "core/Arranque.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return IniciarPrograma(app);
}
