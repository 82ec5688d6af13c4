/*
 * Turns the options dialog's sign and hour box into a signed difference from UTC, then hands it
 * with the other clock settings to HoraUTCDeReloj.
 */
#include "settings/ReglasOpciones.h"

#include "entry/ReglasEntrada.h"
#include "platform/VB.h"

int DiferenciaDeSigno(const QString& signo, const QString& horas) {
    const int h = static_cast<int>(vb::Val(horas));
    return signo == QLatin1String("-") ? -h : h;
}

QDateTime HoraPrograma(const QDateTime& pc, bool horaUTC, const QString& signo, const QString& horas,
                       bool horarioVerano) {
    return HoraUTCDeReloj(pc, horaUTC, DiferenciaDeSigno(signo, horas), horarioVerano);
}
