/*
 * Builds the bracket views from the playoff series table and the calendar. Each loader reads one
 * round's series by slot and maps each slot to a cell or row by subtracting the round's slot base.
 * Clubs come from the club table through club(). riga() turns one series and its games into a row
 * whose first club is the host of its earliest game. Games are matched to a series by round code
 * and the pair of clubs, and only games dated after inizioStagione() count, so earlier meetings of
 * the same clubs are left out. superiore() picks the upper club of a Serie A or A2 pair from the
 * previous round's series.
 */
#include "playoffs/Tabellone.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "playoffs/TurniPlayoff.h"
#include "prematch/InfoPrePartita.h"

namespace corvana {

namespace tabellone {
namespace {

// One row of the series table: progr is the slot, v and p are the wins of casa and ospiti as
// vinte() reads them, and passa is the club that went through, or 0.
struct SerieLetta {
    int progr = 0, casa = 0, ospiti = 0, v = 0, p = 0, passa = 0;
    // Returns false for id 0, so an empty club never matches a series with an empty side.
    bool conClub(int id) const { return id != 0 && (id == casa || id == ospiti); }
};

struct GaraLetta {
    int gio = 0, casa = 0, ospiti = 0, pf = 0, ps = 0;
    // A game counts as played once the home points are nonzero; a row with 0 home points is an
    // unplayed date.
    bool giocata() const { return pf != 0; }
    // The points of `id` first.
    QString punteggio(int id, const QString& trattino) const {
        // The score is reversed when id is the visitor: for a game that casa won 85-78,
        // punteggio(ospiti) gives 78-85.
        return id == casa ? QString::number(pf) + trattino + QString::number(ps) : QString::number(ps) + trattino + QString::number(pf);
    }
};

// The series of one round in slot order (only slots from `dal` to `al` when given).
std::vector<SerieLetta> leggiSerie(const QString& codice, int dal = 0, int al = 1 << 30) {
    std::vector<SerieLetta> r;
    // The default range from 0 to 2^30 takes every slot; rowid breaks ties, so duplicate slots
    // keep their insertion order.
    Cursore c = DbSav().query(QStringLiteral("SELECT Progr, Casa, Ospiti, V, P, Passa FROM %1 WHERE Serie = ? AND Progr BETWEEN ? AND ? "
                                             "ORDER BY Progr, rowid")
                                  .arg(TabSeriePlayoff()),
                              {codice, dal, al});
    while (c.next())
        r.push_back(
            {c.valore(0).toInt(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toInt(), c.valore(4).toInt(), c.valore(5).toInt()});
    return r;
}

// The season's start: only games after it are this season's.
QString inizioStagione() { return InizioStagioneConfronto(DbSav()).iso(); }

// This season's games of a series, by date.
std::vector<GaraLetta> leggiGare(const QString& codice, const SerieLetta& s, const QString& inizio) {
    std::vector<GaraLetta> r;
    // Both IN tests accept either club at home, so all the games of the pair are found in both
    // directions; the Data > inizio test drops meetings from earlier seasons.
    Cursore c =
        DbSav().query(QStringLiteral("SELECT Gio, Casa, Ospiti, PF, PS FROM %1 WHERE Serie = ? AND Casa IN (?, ?) AND Ospiti IN (?, ?) "
                                     "AND Data > ? ORDER BY Data, rowid")
                          .arg(TabCalendario()),
                      {codice, s.casa, s.ospiti, s.casa, s.ospiti, inizio});
    while (c.next()) r.push_back({c.valore(0).toInt(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toInt(), c.valore(4).toInt()});
    return r;
}

ClubTabellone club(int id) {
    ClubTabellone c;
    // Id 0 is an empty cell and skips the query.
    if (id == 0) return c;
    Cursore q = DbSav().query(QStringLiteral("SELECT Squadra, Citta, Logo FROM %1 WHERE Id = ?").arg(TabSquadre()), {id});
    c.id = id;
    // When no club row exists, the cell keeps the id with an empty name, city and logo.
    if (q.next()) c = {id, q.valore(0).toString(), q.valore(1).toString(), q.valore(2).toString()};
    return c;
}

// The returned pointer points into serie and is valid only while that vector lives.
const SerieLetta* inSlot(const std::vector<SerieLetta>& serie, int progr) {
    for (const SerieLetta& s : serie)
        if (s.progr == progr) return &s;
    return nullptr;
}

// The club of series `s` (round `t`) that came through the series its
// pairing's first source names: the upper cell of its pair.
int superiore(const TurnoPlayoff& t, const SerieLetta& s, const std::vector<SerieLetta>& precedenti) {
    const TurnoPlayoff* prec = TurnoDiCodice(t.precedente);
    for (const CoppiaTurno& c : t.coppie) {
        // Only the pairing whose slot is s's own is considered; with no previous round, casa stays
        // the upper club.
        if (t.base(0) + c.slot != s.progr || !prec) continue;
        const SerieLetta* da = inSlot(precedenti, prec->base(0) + c.a.n);
        // Ospiti is upper when it, and not casa, played in the series that the first source names;
        // any other case, including a missing series, keeps casa.
        if (da && !da->conClub(s.casa) && da->conClub(s.ospiti)) return s.ospiti;
    }
    return s.casa;
}

// The series' wins, the upper club's first.
QString vinte(const SerieLetta& s, int upper) {
    // v is taken as casa's wins: with v 2 and p 1 and ospiti as the upper club, the result reads 1
    // - 2.
    return upper == s.casa ? QStringLiteral("%1 - %2").arg(s.v).arg(s.p) : QStringLiteral("%1 - %2").arg(s.p).arg(s.v);
}

// One series as a row: the host of game 1 first.
RigaTabellone riga(const QString& codice, const SerieLetta& s, const QString& inizio, int* vintePrimo = nullptr,
                   int* vinteSecondo = nullptr) {
    RigaTabellone r;
    const std::vector<GaraLetta> gare = leggiGare(codice, s, inizio);
    // Games are ordered by date, so the host of the earliest game is first; with no games, the
    // series' casa is first.
    const int primo = gare.empty() ? s.casa : gare.front().casa;
    const int secondo = primo == s.casa ? s.ospiti : s.casa;
    r.primo = club(primo);
    r.secondo = club(secondo);
    int a = 0, b = 0;
    for (const GaraLetta& g : gare) {
        // Unplayed games and game numbers outside 1 to 5 are skipped, so they neither fill a cell
        // nor count as a win.
        if (!g.giocata() || g.gio < 1 || g.gio > static_cast<int>(r.gare.size())) continue;
        r.gare[static_cast<size_t>(g.gio - 1)] = g.punteggio(primo, QStringLiteral("-"));
        // Primo wins when it hosts and the home side scored more, or when it visits and the home
        // side scored less: primo away in a 78-85 game gives false == false, which is a win.
        const bool vincePrimo = (g.casa == primo) == (g.pf > g.ps);
        (vincePrimo ? a : b) += 1;
    }
    // The score stays empty until the earliest game is played, even if a later game already has a
    // result.
    if (!gare.empty() && gare.front().giocata()) r.serie = QStringLiteral("%1-%2").arg(a).arg(b);
    // -1 tells the caller that the series has no score yet.
    if (vintePrimo) *vintePrimo = !r.serie.isEmpty() ? a : -1;
    if (vinteSecondo) *vinteSecondo = !r.serie.isEmpty() ? b : -1;
    return r;
}

}  // namespace
}  // namespace tabellone

QString SerieTabelloneIniziale(const QString& serie) {
    QString v = serie.toUpper();
    // Any code starting with a level prefix collapses to that prefix: A2QP gives A2 and b2c gives
    // B2.
    for (const char* l : {"A2", "B1", "B2", "C1"})
        if (v.startsWith(QLatin1String(l))) v = QLatin1String(l);
    // Serie A rounds and codes starting with EU or UL open the Serie A bracket; any other code is
    // returned upper-cased as it is.
    if (v == QLatin1String("SP") || v == QLatin1String("QP") || v == QLatin1String("FP")) v = QStringLiteral("A");
    if (v.startsWith(QLatin1String("EU")) || v.startsWith(QLatin1String("UL"))) v = QStringLiteral("A");
    return v;
}

QString SistemaSerieTabellone(const QString& valore) {
    const QString v = valore.toUpper();
    if (v == QLatin1String("A") || v == QLatin1String("A2") || v == QLatin1String("B1")) return v;
    const QString livello = v.left(2);
    // Anything other than A, A2, B1 or a code of level B2 or C1 falls back to A.
    if (livello != QLatin1String("B2") && livello != QLatin1String("C1")) return QStringLiteral("A");
    // A bare level opens the user's own group only when the user's club plays in that level.
    if (v == livello) {
        const QString girone = LeggiSerieSquadra(ctx().IdSquadraUtente).toString().toUpper();
        if (girone.startsWith(livello) && IndiceGirone(girone) >= 0) return girone;
    }
    // A group code that is not valid for its level gives group A: C1Z becomes C1A and B2QP becomes
    // B2A.
    return IndiceGirone(v) >= 0 ? v : livello + u'A';
}

QString TitoloTabellone(const QString& s) {
    if (s == QLatin1String("A") || s == QLatin1String("A2") || s == QLatin1String("B1"))
        return QStringLiteral("Tabellone Playoff Serie ") + s;
    // For a group code, the level and the group letter fill the title: B2C gives Girone C of B2.
    return QStringLiteral("Tabellone Playoff %1 Girone %2").arg(s.left(2), s.right(1));
}

VistaTabelloneA CaricaTabelloneA(const QString& livello) {
    VistaTabelloneA v;
    // Serie A round codes carry no prefix, so any level other than A2 reads the Serie A rounds.
    const QString pre = livello.toUpper() == QLatin1String("A2") ? QStringLiteral("A2") : QString();
    const TurnoPlayoff& tq = *TurnoDiCodice(pre + QStringLiteral("QP"));
    const TurnoPlayoff& ts = *TurnoDiCodice(pre + QStringLiteral("SP"));
    const TurnoPlayoff& tf = *TurnoDiCodice(pre + QStringLiteral("FP"));
    const std::vector<tabellone::SerieLetta> qp = tabellone::leggiSerie(tq.codice), sp = tabellone::leggiSerie(ts.codice),
                                             fp = tabellone::leggiSerie(tf.codice);
    for (const tabellone::SerieLetta& s : qp) {
        // Slots count from the round's base: slot base+1 fills cells 0 and 1 and slot base+4 fills
        // cells 6 and 7; any other slot is ignored.
        const int k = s.progr - tq.base(0) - 1;
        if (k < 0 || k >= 4) continue;
        v.quarti[static_cast<size_t>(2 * k)] = tabellone::club(s.casa);
        v.quarti[static_cast<size_t>(2 * k + 1)] = tabellone::club(s.ospiti);
        // In the quarter-finals, casa is always the upper club.
        v.punteggiQuarti[static_cast<size_t>(k)] = tabellone::vinte(s, s.casa);
    }
    for (const tabellone::SerieLetta& s : sp) {
        const int k = s.progr - ts.base(0) - 1;
        if (k < 0 || k >= 2) continue;
        // A semi-final's upper club comes from the quarter-final that its pairing's first source
        // names.
        const int su = tabellone::superiore(ts, s, qp);
        v.semifinali[static_cast<size_t>(2 * k)] = tabellone::club(su);
        v.semifinali[static_cast<size_t>(2 * k + 1)] = tabellone::club(su == s.casa ? s.ospiti : s.casa);
        v.punteggiSemifinali[static_cast<size_t>(k)] = tabellone::vinte(s, su);
    }
    // Only the first final series is shown.
    if (!fp.empty()) {
        const tabellone::SerieLetta& s = fp.front();
        const int su = tabellone::superiore(tf, s, sp);
        v.finale[0] = tabellone::club(su);
        v.finale[1] = tabellone::club(su == s.casa ? s.ospiti : s.casa);
        v.punteggioFinale = tabellone::vinte(s, su);
        // Game cells are written from the upper club's side with spaced dashes, unlike the group
        // rows.
        for (const tabellone::GaraLetta& g : tabellone::leggiGare(tf.codice, s, tabellone::inizioStagione()))
            if (g.giocata() && g.gio >= 1 && g.gio <= static_cast<int>(v.gareFinale.size()))
                v.gareFinale[static_cast<size_t>(g.gio - 1)] = g.punteggio(su, QStringLiteral(" - "));
    }
    return v;
}

std::array<RigaTabellone, 15> CaricaTabelloneB1() {
    std::array<RigaTabellone, 15> r;
    const QString inizio = tabellone::inizioStagione();
    const auto riempi = [&](const char* codice, int primaRiga, int righe) {
        const TurnoPlayoff& t = *TurnoDiCodice(QLatin1String(codice));
        for (const tabellone::SerieLetta& s : tabellone::leggiSerie(t.codice)) {
            // Rows follow the slots counted from group 0's base, so the slots of later groups
            // continue the band: with primaRiga 8, the first B1SP slot after the base lands in row
            // 8; slots outside the band are dropped.
            const int i = primaRiga + s.progr - t.base(0) - 1;
            if (i < primaRiga || i >= primaRiga + righe) continue;
            RigaTabellone& x = r[static_cast<size_t>(i)];
            x = tabellone::riga(t.codice, s, inizio);
            // The finals' winners promoted to A2 (not the B1RP winner, who goes on).
            if (s.passa != 0 && (t.codice == QLatin1String("B1FP") || t.codice == QLatin1String("B1XP"))) {
                // Bold marks the club whose id equals passa; both clubs stay plain while the
                // series is open.
                x.primoGrassetto = s.passa == x.primo.id;
                x.secondoGrassetto = s.passa == x.secondo.id;
            }
        }
    };
    riempi("B1QP", 0, 8);
    riempi("B1SP", 8, 4);
    riempi("B1FP", 12, 1);
    riempi("B1RP", 13, 1);
    riempi("B1XP", 14, 1);
    return r;
}

VistaTabelloneGirone CaricaTabelloneGirone(const QString& girone) {
    VistaTabelloneGirone v;
    const int g = IndiceGirone(girone);
    const QString livello = girone.left(2).toUpper();
    if (g < 0 || (livello != QLatin1String("B2") && livello != QLatin1String("C1"))) return v;
    const QString inizio = tabellone::inizioStagione();
    const std::pair<const char*, int> turni[] = {{"QP", 0}, {"SP", 4}, {"FP", 6}};
    for (const auto& [suffisso, primaRiga] : turni) {
        const TurnoPlayoff& t = *TurnoDiCodice(livello + QLatin1String(suffisso));
        const int base = t.base(g);
        // Only this group's slots are read, from base+1 to base plus the number of pairings.
        for (const tabellone::SerieLetta& s : tabellone::leggiSerie(t.codice, base + 1, base + static_cast<int>(t.coppie.size()))) {
            const size_t k = static_cast<size_t>(primaRiga + s.progr - base - 1);
            int a = -1, b = -1;
            v.righe[k] = tabellone::riga(t.codice, s, inizio, &a, &b);
            // The win counts stay empty strings until riga reports a score.
            if (a >= 0) v.vinte[2 * k] = QString::number(a);
            if (b >= 0) v.vinte[2 * k + 1] = QString::number(b);
            QStringList fatte;
            for (const QString& x : v.righe[k].gare)
                if (!x.isEmpty()) fatte << x;
            // Only played games are joined, so an unfinished series lists just the results so far.
            v.risultati[k] = fatte.join(QStringLiteral("; "));
        }
    }
    return v;
}

QString GironePlayoutIniziale() {
    const QString s = LeggiSerieSquadra(ctx().IdSquadraUtente).toString().toUpper();
    return (s.startsWith(QLatin1String("B1")) || s.startsWith(QLatin1String("B2"))) && IndiceGirone(s) >= 0 ? s : QStringLiteral("B1A");
}

VistaPlayout CaricaPlayout(const QString& girone) {
    VistaPlayout v;
    const QString gr = girone.toUpper();
    // The title is set even for a code that is rejected below.
    v.titolo = LeggiDescrizioneSerie(gr).toString();
    const int i = IndiceGirone(gr);
    const QString livello = gr.left(2);
    // Only B1 and B2 groups have play-outs; any other code returns the view with just its title.
    if (i < 0 || (livello != QLatin1String("B1") && livello != QLatin1String("B2"))) return v;
    const QString inizio = tabellone::inizioStagione();
    bool primoTurno = false;
    for (int turno = 0; turno < 2; ++turno) {
        const TurnoPlayoff& t = *TurnoDiCodice(livello + (turno == 0 ? QStringLiteral("O1") : QStringLiteral("O2")));
        const int base = t.base(i);
        const std::vector<tabellone::SerieLetta> serie =
            tabellone::leggiSerie(t.codice, base + 1, base + static_cast<int>(t.coppie.size()));
        for (const tabellone::SerieLetta& s : serie) {
            // Round 0 fills slots 0-1 and round 1 fills slots 2-3, one slot per pairing.
            SlotPlayout& x = v.slot[static_cast<size_t>(2 * turno + s.progr - base - 1)];
            x.casa = tabellone::club(s.casa);
            x.ospiti = tabellone::club(s.ospiti);
            x.vinteCasa = QString::number(s.v);
            x.vinteOspiti = QString::number(s.p);
            QStringList punti;
            for (const tabellone::GaraLetta& g : tabellone::leggiGare(t.codice, s, inizio))
                if (g.giocata()) punti << g.punteggio(g.casa, QStringLiteral("-"));
            x.punteggi = punti.join(QStringLiteral("; "));
        }
        // Records whether the first round exists, for the placeholder below.
        if (turno == 0) primoTurno = !serie.empty();
        // Before the second round, the clubs placed 14th and 13th wait for the losers.
        if (turno == 1 && serie.empty() && primoTurno) {
            // The descending order puts the 14th-placed club in slot 2 and the 13th in slot 3, as
            // casa only.
            Cursore c = DbSav().query(
                QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? AND Posizione IN (13, 14) ORDER BY Posizione DESC").arg(TabSquadre()),
                {gr});
            for (size_t k = 2; k < 4 && c.next(); ++k) v.slot[k].casa = tabellone::club(c.valore(0).toInt());
        }
    }
    return v;
}

}  // namespace corvana
