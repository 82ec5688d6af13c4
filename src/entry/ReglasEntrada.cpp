/*
 * Converts a clock reading to UTC: it relabels the reading as UTC, then shifts back by the local
 * offset.
 */
#include "entry/ReglasEntrada.h"

QDateTime HoraUTCDeReloj(const QDateTime& lectura, bool horaUTC, int diferenciaUTC, bool horarioVerano) {
    const QDateTime reloj(lectura.date(), lectura.time(), Qt::UTC);
    if (horaUTC) return reloj;
    return reloj.addSecs(-3600LL * (diferenciaUTC + (horarioVerano ? 1 : 0)));
}
