/*
 * Derives eight skill values from a player's role, age, height, weight, specialities and strength.
 * CalcolaProfilo builds a raw score for each skill. Each skill is the strength times that score
 * plus 20, over one eighth of the total, truncated. CalcolaProfiloGiocatore reads one player row
 * into DatiProfilo and passes it in.
 */
#include "core/Profilo.h"
#include "core/Contesto.h"

#include <cmath>

namespace corvana {

namespace {

double intero(double x) { return std::trunc(x); }  // integer part, toward zero

double basePassaggio(const QString& ruolo) {
    static const QStringList ruoli{QStringLiteral("PM"),   QStringLiteral("PM/G"), QStringLiteral("G"),
                                   QStringLiteral("G/AP"), QStringLiteral("AP"),   QStringLiteral("AP/AG"),
                                   QStringLiteral("AG"),   QStringLiteral("AG/C"), QStringLiteral("C")};
    const int i = static_cast<int>(ruoli.indexOf(ruolo));
    // PM gives 50 and each later role gives 5 less, down to 10 for C. An unknown role gives 0.
    return i < 0 ? 0 : 50 - 5 * i;
}

}  // namespace

ValoriAttributi CalcolaProfilo(const DatiProfilo& d) {
    const double a = d.eta - 25;
    double b = 0;
    if (d.cm > 0 && d.kg > 0) {
        const double rapporto = d.cm / d.kg;
        // For example, 200 cm and 90 kg give a ratio of 2.22, so the bonus is 8. A missing height
        // or weight leaves the bonus at 0.
        if (rapporto > 2.1) b = 8;
        else if (rapporto < 1.9) b = -8;
    }
    auto bonus = [&](QChar lettera, double punti) { return d.spec.contains(lettera) ? punti : 0.0; };

    double grezzi[8];
    grezzi[0] = basePassaggio(d.ruolo) + a + bonus(u'A', 15);
    grezzi[1] = 85 - (d.cm - 150) + b - a;
    grezzi[2] = 30 + b + a + bonus(u'S', 15);
    grezzi[3] = intero(grezzi[1] / 1.9) + intero((d.cm - 160) / 1.75) + bonus(u'M', 10);
    grezzi[4] = 85 - (d.cm - 150) + bonus(u'3', 15);
    if (d.ruolo == QLatin1String("C")) grezzi[4] = intero(grezzi[4] * 0.45);
    grezzi[5] = intero((d.cm - 170) / 0.8) + bonus(u'R', 15);
    grezzi[6] = 25 + b - a;
    grezzi[7] = 25 + (d.eta - 20) + bonus(u'M', 3);

    // The base of 160 is 20 for each of the eight scores, so the eight shares average 1 and,
    // before truncation, the skills average the strength.
    double totale = 160;
    for (double g : grezzi) totale += g;

    ValoriAttributi v{};
    for (size_t i = 0; i < v.size(); ++i) {
        // Scores that sum to nothing leave every skill at the strength itself.
        const double quota = totale == 0 ? 1.0 : (grezzi[i] + 20) / (totale / 8);
        v[i] = static_cast<int>(intero(d.forza * quota));
    }
    return v;
}

ValoriAttributi CalcolaProfiloGiocatore(double id) {
    Cursore c =
        DbSav().query(QStringLiteral("SELECT Ruolo, Eta, cm, kg, spec, Forza FROM %1 WHERE Id = ? LIMIT 1").arg(TabGiocatori()), {id});
    // A missing player yields a value-initialised result.
    if (!c.next()) return {};
    DatiProfilo d;
    d.ruolo = c.valore(0).toString();
    d.eta = c.valore(1).toDouble();
    d.cm = c.valore(2).toDouble();
    d.kg = c.valore(3).toDouble();
    d.spec = c.valore(4).toString();
    d.forza = c.valore(5).toDouble();
    return CalcolaProfilo(d);
}

}  // namespace corvana
