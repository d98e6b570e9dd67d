/*
 * Turns a finished Partita into texts the summary window can show. It builds two team sides
 * through lato, an MVP card when SlotMVP names an occupied slot among 1 to 24, and twelve table
 * rows for the user's side, each marked green or red by EvidenzeRiga. Rows 1 to 12 belong to the
 * home club and 13 to 24 to the away club, so an offset of 0 or 12 picks a side throughout. Every
 * figure leaves here already rounded or formatted, so the window only writes strings.
 */
#include "frame/RiepilogoGara.h"

#include "core/Letture.h"
#include "engine/Partita.h"

#include <algorithm>
#include <cmath>

namespace corvana {

namespace {
// Rounds half away from zero through llround, so 2.5 gives "3" and -2.5 gives "-3".
QString intero(double v) { return QString::number(static_cast<long long>(std::llround(v))); }

// One fixed decimal with a dot as separator, so 3.333 gives "3.3".
QString decimale(double v) { return QString::number(v, 'f', 1).replace(u',', u'.'); }

// An empty code gives an empty path, and the window hides a flag whose path is empty.
QString bandiera(const QString& codice) {
    return codice.isEmpty() ? QString() : QStringLiteral("Graphics\\Flags\\") + codice + QStringLiteral(".ico");
}

QString logo(int idSquadra) {
    const QString l = LeggiLogoSquadra(idSquadra).toString();
    return l.isEmpty() ? QString() : QStringLiteral("GRAPHICS\\Loghi\\") + l;
}

// The birth flag is set only when a birth country is given and differs from the nationality
// regardless of case, so "ITA" and "ita" give one flag.
void bandiere(int id, QString& naz, QString& nascita) {
    const QString s = LeggiStatoGiocatore(id).toString();
    const QString n = LeggiNascitaGiocatore(id).toString();
    naz = bandiera(s);
    nascita = (!n.isEmpty() && n.compare(s, Qt::CaseInsensitive) != 0) ? bandiera(n) : QString();
}

// Offset 0 reads home rows 1 to 12 and quarter row 0; offset 12 reads away rows 13 to 24 and
// quarter row 1.
LatoRiepilogo lato(const Partita& p, int offset, int idSquadra, const QString& nome, double punti) {
    LatoRiepilogo l;
    l.nome = nome;
    l.logo = logo(idSquadra);
    l.punti = intero(punti);
    const size_t s = offset == 0 ? 0 : 1;
    for (size_t q = 0; q < 4; ++q) l.quarti[q] = intero(p.Quarti[s][q]);
    double S2 = 0, T2 = 0, S3 = 0, T3 = 0, TLS = 0, TLT = 0, RI = 0, A = 0, PR = 0, PP = 0, ST = 0, F = 0, FS = 0, VAL = 0;
    for (int k = 1 + offset; k <= 12 + offset; ++k) {
        const RigaGara& r = p.Riga(k);
        // Absent slots add nothing, so an empty bench leaves every sum at zero.
        if (!r.Presente) continue;
        S2 += r.S2;
        T2 += r.T2;
        S3 += r.S3;
        T3 += r.T3;
        TLS += r.TLS;
        TLT += r.TLT;
        RI += r.RI;
        A += r.A;
        PR += r.PR;
        PP += r.PP;
        ST += r.ST;
        F += r.F;
        FS += r.Fs;
        VAL += r.VAL;
    }
    // Sums are rounded only after all twelve rows are added.
    l.due = intero(S2) + u'/' + intero(T2);
    l.tre = intero(S3) + u'/' + intero(T3);
    l.tl = intero(TLS) + u'/' + intero(TLT);
    l.percDue = PercentualeRiepilogo(S2, T2);
    l.percTre = PercentualeRiepilogo(S3, T3);
    l.percTl = PercentualeRiepilogo(TLS, TLT);
    l.rimbalzi = intero(RI);
    l.assist = intero(A);
    l.palle = RapportoPalle(PR, PP);
    // Drawn fouls go first, so the ratio is drawn over committed.
    l.falli = RapportoFalli(FS, F);
    l.stoppate = intero(ST);
    l.valutazione = intero(VAL);
    return l;
}
}  // namespace

// The live box score's rule, so that the two agree.
QString PercentualeRiepilogo(double fatti, double tentati) { return TestoPercentualeSquadra(PercentualeTiro(fatti, tentati)); }

// With no turnovers the divisor is 0.01, so 3 steals give "300.0"; 10 steals against 3 turnovers
// give "3.3".
QString RapportoPalle(double recuperate, double perse) { return decimale(recuperate / (perse != 0 ? perse : 0.01)); }

// With 5 fouls drawn and 2 committed this gives "2.5"; with none committed the text is "0" with no
// decimal.
QString RapportoFalli(double subiti, double fatti) { return fatti != 0 ? decimale(subiti / fatti) : QStringLiteral("0"); }

int LarghezzaForzaMvp(double forza) { return std::clamp(static_cast<int>(std::lround((forza - 700) * 4)), 0, 2130); }

// A made/attempted pair turns green when every attempt went in and the made count reaches the
// threshold (3/3 twos, not 2/2); it turns red for 0 made on 4 or more attempts; 0/0 gets neither.
std::array<Evidenza, NumeroColonne> EvidenzeRiga(const std::array<double, NumeroColonne>& v) {
    std::array<Evidenza, NumeroColonne> e{};
    auto coppia = [&](int fatti, int tentati, double soglia) {
        if (v[fatti] == v[tentati] && v[fatti] >= soglia) e[fatti] = e[tentati] = Evidenza::Verde;
        else if (v[fatti] == 0 && v[tentati] >= 4) e[fatti] = e[tentati] = Evidenza::Rossa;
    };
    coppia(cS2, cT2, 3);
    coppia(cS3, cT3, 3);
    coppia(cTLS, cTLT, 6);
    if (v[cPT] >= 20) e[cPT] = Evidenza::Verde;
    if (v[cA] >= 6) e[cA] = Evidenza::Verde;
    if (v[cRI] >= 10) e[cRI] = Evidenza::Verde;
    if (v[cPR] >= 4) e[cPR] = Evidenza::Verde;
    if (v[cPP] >= 4) e[cPP] = Evidenza::Rossa;
    if (v[cST] >= 3) e[cST] = Evidenza::Verde;
    if (v[cFS] >= 5) e[cFS] = Evidenza::Verde;
    if (v[cF] >= 5) e[cF] = Evidenza::Rossa;
    // The valuation is the one figure marked for being low: any negative value is red.
    if (v[cVAL] >= 20) e[cVAL] = Evidenza::Verde;
    else if (v[cVAL] < 0) e[cVAL] = Evidenza::Rossa;
    return e;
}

RiepilogoGara CreaRiepilogo(const Partita& p) {
    RiepilogoGara r;
    r.casa = lato(p, 0, p.IdCasa, p.NomeSquadraCasa, p.PuntiCasa);
    r.ospiti = lato(p, 12, p.IdOspiti, p.NomeSquadraOspiti, p.PuntiOspiti);

    // The player of the game.
    if (p.SlotMVP >= 1 && p.SlotMVP <= 24 && p.Occupato(p.SlotMVP)) {
        // Without a valid occupied slot presente stays false and the card is left empty.
        const RigaGara& g = p.Riga(p.SlotMVP);
        CartaMvp& c = r.mvp;
        c.presente = true;
        c.slot = p.SlotMVP;
        c.nome = g.NomeGiocatore;
        c.foto = FotoGiocatore(g.Id);
        // Slots 1 to 12 are home rows, so the card takes the home logo; 13 to 24 take the away
        // one.
        c.logo = p.SlotMVP <= 12 ? r.casa.logo : r.ospiti.logo;
        bandiere(g.Id, c.bandiera, c.bandieraNascita);
        c.altezza = intero(g.cm) + QStringLiteral(" cm");
        c.peso = intero(g.kg) + QStringLiteral(" kg");
        c.larghezzaForza = LarghezzaForzaMvp(LeggiForzaGiocatore(g.Id).toDouble());
        c.punti = intero(g.pt);
        c.due = intero(g.S2) + u'/' + intero(g.T2);
        c.tre = intero(g.S3) + u'/' + intero(g.T3);
        c.tl = intero(g.TLS) + u'/' + intero(g.TLT);
        c.rimbalzi = intero(g.RI);
        // Assists and steals share one text, for example "5 - 2".
        c.assistRecuperi = intero(g.A) + QStringLiteral(" - ") + intero(g.PR);
        c.valutazione = intero(g.VAL);
        c.subiti = intero(g.Fs);
        c.stoppate = intero(g.ST);
        c.eta = LeggiEtaGiocatore(g.Id).toString() + QStringLiteral(" Anni");
        c.ruolo = LeggiRuoloGiocatore(g.Id).toString();
    }

    // The user's players: the home rows unless the user directs the away side.
    const int offset = p.SquadraScelta == 1 ? 0 : 12;
    // SquadraScelta 1 reads the home rows; any other value reads the away rows.
    for (int i = 0; i < 12; ++i) {
        const RigaGara& g = p.Riga(i + 1 + offset);
        RigaRiepilogo& riga = r.righe[static_cast<size_t>(i)];
        // An absent slot keeps vuota true and empty texts, and the window leaves its flags hidden.
        if (!g.Presente) continue;
        riga.vuota = false;
        riga.nome = g.NomeGiocatore;
        // The order must match ColonnaRiepilogo, because EvidenzeRiga and the window index these
        // values by those columns.
        const std::array<double, NumeroColonne> v{g.S2, g.T2, g.S3, g.T3, g.TLS, g.TLT, g.pt, g.Min,
                                                  g.A,  g.RI, g.PR, g.PP, g.ST,  g.F,   g.Fs, g.VAL};
        for (size_t k = 0; k < v.size(); ++k) riga.valori[k] = intero(v[k]);
        // A cleared cell shows blank, yet EvidenzeRiga below still reads the number kept in v.
        if (!g.ptScritto) riga.valori[cPT].clear();
        if (!g.valScritto) riga.valori[cVAL].clear();
        riga.evidenza = EvidenzeRiga(v);
        bandiere(g.Id, riga.bandiera, riga.bandieraNascita);
    }
    return r;
}

}  // namespace corvana
