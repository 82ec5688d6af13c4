#include "core/Programa.h"

#include <cstdio>
#include <cstdlib>

#include "core/Globales.h"

namespace {

std::function<void()>& fin() {
    static std::function<void()> f;
    return f;
}

}  // namespace

void EstablecerFinPrograma(std::function<void()> f) { fin() = std::move(f); }

void TerminarPrograma() {
    // Every error is ignored from here on.
    for (db::Database* d : {&BDConfig, &BDTablas, &BDLog, &BDVhf, &BDDirecc}) {
        try {
            d->close();
        } catch (...) {
            // The program is ending: a file that will not close is closed by
            // the system with the process.
        }
    }
    if (fin()) fin()();
    std::fflush(nullptr);
    std::_Exit(0);
}
