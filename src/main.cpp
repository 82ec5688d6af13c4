/*
 * Creates the application object and passes it to IniciarPrograma, whose result becomes the exit
 * code.
 */
#include "platform/Application.h"

#include "core/Arranque.h"

int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    return IniciarPrograma(app);
}
