#include "entry/ReglasEntrada.h"

#include <utility>
#include <vector>

QDateTime HoraUTCDeReloj(const QDateTime& lectura, bool horaUTC, int diferenciaUTC, bool horarioVerano) {
    const QDateTime reloj(lectura.date(), lectura.time(), Qt::UTC);
    if (horaUTC) return reloj;
    return reloj.addSecs(-3600LL * (diferenciaUTC + (horarioVerano ? 1 : 0)));
}

QString VotarLocator(const QStringList& locators) {
    constexpr int kCandidatos = 100;
    std::vector<std::pair<QString, int>> candidatos;
    for (const QString& locator : locators) {
        auto it = candidatos.begin();
        while (it != candidatos.end() && it->first != locator) ++it;
        if (it != candidatos.end())
            ++it->second;
        else if (static_cast<int>(candidatos.size()) < kCandidatos)
            candidatos.emplace_back(locator, 1);
    }
    QString mejor;
    int votos = 0;
    for (const auto& [locator, n] : candidatos) {
        if (n > votos) {
            mejor = locator;
            votos = n;
        }
    }
    return mejor;
}

