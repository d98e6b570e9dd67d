/*
 * Builds each national-tournament phase after the first round by inserting calendar rows, and
 * tells the day driver which phase comes next. AvanzaGiornataNazionale asks PassoGiornataNazionale
 * for the step, sets the result flags and closes the day, then calls CreaSecondaFaseEuropei,
 * CreaPrimoTurnoEliminatorio or CreaTurnoEliminatorio depending on the next code. Each builder
 * first checks esisteFase for its code and year, so a repeated call writes nothing. Games are
 * inserted unplayed, and the user's national games are then marked through Vista. Rankings come
 * from TabellaGirone over the year's games, and knockout winners are read back from PF and PS.
 */
#include "nationals/FasiNazionali.h"

#include "core/Contesto.h"
#include "core/FineGiornata.h"
#include "core/Porte.h"
#include "core/SquadreRiservate.h"
#include "league/Classifica.h"
#include "league/TabellaGirone.h"
#include "matchday/AgganciGiornata.h"
#include "nationals/TorneoNazionale.h"
#include "platform/base/Data.h"

#include <algorithm>
#include <array>
#include <vector>

namespace corvana {

namespace {

// True when any game of code `serie` is dated in `anno`; the year is the first four characters of
// the stored ISO date.
bool esisteFase(const QString& serie, int anno) {
    return !DbSav()
                .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie = ? AND substr(Data, 1, 4) = ? LIMIT 1").arg(TabCalendario()),
                        {serie, QString::number(anno)})
                .isEmpty();
}

// Every result column and Vista start at zero; segnaGareUtente later sets Vista on the user's
// rows.
void scriviGara(const Data& data, int gio, const QString& serie, int casa, int ospiti) {
    DbSav().exec(
        QStringLiteral("INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, V, P, PF, PS, Vista) VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0, 0)")
            .arg(TabCalendario()),
        {data.iso(), gio, serie, casa, ospiti});
}

// The new games of the user's national team carry its id in Vista.
void segnaGareUtente(const QString& serie) {
    const int u = ctx().IdSquadraUtente;
    if (!Nazionale(u)) return;
    // Only rows of this code still at PF = 0 are touched, and only when the user coaches a
    // national team.
    DbSav().exec(QStringLiteral("UPDATE %1 SET Vista = ? WHERE PF = 0 AND Serie = ? AND (Casa = ? OR Ospiti = ?)").arg(TabCalendario()),
                 {u, serie, u, u});
}

// The ids of a table's first `quanti` places (fewer when the table is shorter).
std::vector<int> primi(const std::vector<RigaGirone>& tabella, size_t quanti) {
    std::vector<int> r;
    for (size_t i = 0; i < tabella.size() && i < quanti; ++i) r.push_back(tabella[i].id);
    return r;
}

// The teams of a group's games of the year, in the order of the games.
std::vector<int> squadreDelGirone(const QString& serie, int anno) {
    std::vector<int> r;
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Serie = ? AND substr(Data, 1, 4) = ? ORDER BY Data, rowid").arg(TabCalendario()),
        {serie, QString::number(anno)});
    // A team is added the first time it appears, home before away, so its later games add nothing;
    // no games that year gives an empty list.
    while (c.next())
        for (int i = 0; i < 2; ++i)
            if (std::find(r.begin(), r.end(), c.valore(i).toInt()) == r.end()) r.push_back(c.valore(i).toInt());
    return r;
}

// Place p (1-based) of group g (0-based).
struct Posto {
    int girone, posto;
};
struct Accoppiamento {
    Posto casa, ospiti;
};

// The first knockout round of each tournament, game by game.
struct PrimoTurno {
    // Compared with Torneo::formula by primoTurno.
    const char* formula;
    // The round's calendar code, which turniSuccessivi also uses as `precedente`.
    const char* codice;
    int giorno, mese;
    // In bracket order: entry k (1-based) is written with Gio k.
    std::vector<Accoppiamento> gare;
};
const std::vector<PrimoTurno>& primiTurni() {
    // For EURO the groups index the two second-round tables, so its first game is E's first
    // against F's fourth; for MOND and OLIM they index first-round groups A, B, ….
    static const std::vector<PrimoTurno> t{
        {"EURO", "NEQU", 7, 9, {{{0, 1}, {1, 4}}, {{0, 2}, {1, 3}}, {{0, 3}, {1, 2}}, {{0, 4}, {1, 1}}}},
        {"MOND",
         "NMOT",
         5,
         9,
         {{{0, 1}, {1, 4}},
          {{2, 2}, {3, 3}},
          {{1, 1}, {0, 4}},
          {{3, 2}, {2, 3}},
          {{2, 1}, {3, 4}},
          {{0, 2}, {1, 3}},
          {{3, 1}, {2, 4}},
          {{1, 2}, {0, 3}}}},
        {"OLIM", "NOQU", 6, 9, {{{0, 1}, {1, 4}}, {{1, 2}, {0, 3}}, {{1, 1}, {0, 4}}, {{0, 2}, {1, 3}}}},
    };
    return t;
}

// Each later knockout round: the round it follows, its code, date and game numbers.
struct TurnoSuccessivo {
    const char* precedente;
    const char* codice;
    int giorno, mese;
    std::vector<int> numeri;
};
const std::vector<TurnoSuccessivo>& turniSuccessivi() {
    // For example, the four NEQU winners pair as games 1-2 and 3-4 into NESE games 1 and 3, whose
    // two winners make NEFI game 1; the eight NMOT games give four NMQU games.
    static const std::vector<TurnoSuccessivo> t{
        {"NEQU", "NESE", 8, 9, {1, 3}}, {"NESE", "NEFI", 9, 9, {1}}, {"NMOT", "NMQU", 6, 9, {1, 2, 3, 4}},
        {"NMQU", "NMSE", 8, 9, {1, 3}}, {"NMSE", "NMFI", 9, 9, {1}}, {"NOQU", "NOSE", 8, 9, {1, 3}},
        {"NOSE", "NOFI", 9, 9, {1}},
    };
    return t;
}

// nullptr when no bracket entry has the tournament's formula.
const PrimoTurno* primoTurno(const Torneo& t) {
    for (const PrimoTurno& p : primiTurni())
        if (QLatin1String(p.formula) == QLatin1String(t.formula)) return &p;
    return nullptr;
}

bool europei(const Torneo& t) { return QLatin1String(t.formula) == QLatin1String("EURO"); }

}  // namespace

void CreaSecondaFaseEuropei() {
    const int anno = AnnoTorneo();
    // anno 0 means there is no national game yet. Finding either second-round code already in the
    // year stops the whole call, so neither group is written twice.
    if (anno == 0 || esisteFase(QStringLiteral("NE2E"), anno) || esisteFase(QStringLiteral("NE2F"), anno)) return;
    // EURO is one of Tornei(), so this lookup finds it.
    const Torneo& t = *TorneoDaFormula(QStringLiteral("EURO"));
    // Rounds 4, 5 and 6, games 1 to 3: home slot against away slot (1-based).
    static const int accoppiamenti[3][3][2] = {{{1, 6}, {2, 5}, {3, 4}}, {{1, 5}, {2, 4}, {3, 6}}, {{1, 4}, {2, 6}, {3, 5}}};
    for (int gruppo = 0; gruppo < 2; ++gruppo) {
        // Slots 1-3: the first three of group A (C); 4-6: of group B (D); 0 for a place nobody holds.
        std::vector<int> slot;
        for (int g = 2 * gruppo; g <= 2 * gruppo + 1; ++g) {
            std::vector<int> tre = primi(TabellaGirone({PartiteDellAnno(t.girone(g), anno)}), 3);
            // Padding with 0 keeps slots 1-6 at fixed positions when a group table has fewer than
            // three rows; a pairing that reaches a 0 slot is skipped below.
            tre.resize(3, 0);
            slot.insert(slot.end(), tre.begin(), tre.end());
        }
        const QString serie = gruppo == 0 ? QStringLiteral("NE2E") : QStringLiteral("NE2F");
        for (int turno = 0; turno < 3; ++turno)
            for (const auto& gara : accoppiamenti[turno]) {
                // Slots are 1-based, hence the −1. For example, round 5's third game {3, 6} takes
                // slot[2] (the third of A or C) against slot[5] (the third of B or D).
                const int casa = slot[static_cast<size_t>(gara[0] - 1)], ospiti = slot[static_cast<size_t>(gara[1] - 1)];
                // Round 4 + turno is dated 4 + turno September: rounds 4, 5 and 6 fall on the 4th,
                // 5th and 6th.
                if (casa != 0 && ospiti != 0) scriviGara(Data(anno, 9, 4 + turno), 4 + turno, serie, casa, ospiti);
            }
        segnaGareUtente(serie);
    }
}

std::vector<RigaGirone> TabellaSecondaFaseEuropei(int gruppo) {
    const int anno = AnnoTorneo();
    const QString serie = gruppo == 0 ? QStringLiteral("NE2E") : QStringLiteral("NE2F");
    const std::vector<int> squadre = squadreDelGirone(serie, anno);
    if (squadre.empty()) return {};  // no second round yet: nothing to count
    const Torneo& t = *TorneoDaFormula(QStringLiteral("EURO"));
    // Group 0 draws on first-round groups 0 and 1 and group 1 on groups 2 and 3. Passing `squadre`
    // narrows those games to the qualifiers, and the second-round games of `serie` come last.
    return TabellaGirone({PartiteDellAnno(t.girone(2 * gruppo), anno, squadre), PartiteDellAnno(t.girone(2 * gruppo + 1), anno, squadre),
                          PartiteDellAnno(serie, anno)});
}

void CreaPrimoTurnoEliminatorio(const Torneo& t) {
    const int anno = AnnoTorneo();
    const PrimoTurno* turno = primoTurno(t);
    // Returns early for a formula with no bracket, for a career with no national game, or when the
    // round's code already has games that year.
    if (!turno || anno == 0 || esisteFase(QLatin1String(turno->codice), anno)) return;
    // The groups ranked: the European second round's two, else the first round's.
    std::vector<std::vector<int>> posti;
    if (europei(t)) {
        // Here Posto.girone 0 and 1 mean second-round groups E and F, each ranked over its mixed
        // table.
        for (int gruppo = 0; gruppo < 2; ++gruppo) posti.push_back(primi(TabellaSecondaFaseEuropei(gruppo), 4));
    } else {
        // One table per first-round group (MOND's four, OLIM's two), indexed as in primiTurni.
        for (int g = 0; g < t.gironi; ++g) posti.push_back(primi(TabellaGirone({PartiteDellAnno(t.girone(g), anno)}), 4));
    }
    const auto squadra = [&](const Posto& p) {
        const std::vector<int>& g = posti[static_cast<size_t>(p.girone)];
        // p.posto is 1-based; a place beyond the table's length yields 0, and that game is not
        // written.
        return p.posto <= static_cast<int>(g.size()) ? g[static_cast<size_t>(p.posto - 1)] : 0;
    };
    const QString codice = QLatin1String(turno->codice);
    int numero = 0;
    for (const Accoppiamento& a : turno->gare) {
        // Skipped entries are counted too, so each written game keeps its bracket number as Gio
        // and the next round pairs by that order.
        ++numero;
        const int casa = squadra(a.casa), ospiti = squadra(a.ospiti);
        if (casa != 0 && ospiti != 0) scriviGara(Data(anno, turno->mese, turno->giorno), numero, codice, casa, ospiti);
    }
    segnaGareUtente(codice);
}

void CreaTurnoEliminatorio(const QString& precedente) {
    const TurnoSuccessivo* turno = nullptr;
    for (const TurnoSuccessivo& x : turniSuccessivi())
        if (precedente.compare(QLatin1String(x.precedente), Qt::CaseInsensitive) == 0) turno = &x;
    const int anno = AnnoTorneo();
    if (!turno || anno == 0 || esisteFase(QLatin1String(turno->codice), anno)) return;
    std::vector<int> vincitori;
    {
        // Queries with the table's own spelling of the previous code, so a lower-case argument
        // still finds its games, ordered by game number.
        Cursore c = DbSav().query(
            QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE Serie = ? AND substr(Data, 1, 4) = ? ORDER BY Gio, rowid")
                .arg(TabCalendario()),
            {QLatin1String(turno->precedente), QString::number(anno)});
        while (c.next()) vincitori.push_back(c.valore(2).toDouble() > c.valore(3).toDouble() ? c.valore(0).toInt() : c.valore(1).toInt());
    }
    const QString codice = QLatin1String(turno->codice);
    // Winners 2k and 2k+1 meet; a shortfall or an odd winner left over only means fewer games. For
    // example, four winners and numeri {1, 3} give games 1 and 3.
    for (size_t k = 0; k < turno->numeri.size() && 2 * k + 1 < vincitori.size(); ++k)
        scriviGara(Data(anno, turno->mese, turno->giorno), turno->numeri[k], codice, vincitori[2 * k], vincitori[2 * k + 1]);
    segnaGareUtente(codice);
}

// Classifies `serie` by prefix: first round, European second round, final, then any earlier
// knockout round. A code matching none of these returns nothing.
std::optional<PassoNazionale> PassoGiornataNazionale(const QString& serie, int gio) {
    const Torneo* t = TorneoDaSerie(serie);
    if (!t) return std::nullopt;
    // Upper-cased because codice() and the tables yield upper-case codes, and the comparisons
    // below are case-sensitive.
    const QString S = serie.toUpper();
    PassoNazionale p;
    p.schermo = QLatin1String(t->calendario);
    const auto inizia = [&](const char* fase) { return S.startsWith(t->codice(fase)); };
    if (inizia("1")) {
        // The first round's last round: four teams play three, six play five.
        if (gio == t->perGirone - 1) p.prossimaFase = europei(*t) ? t->codice("2") : QLatin1String(primoTurno(*t)->codice);
        return p;
    }
    if (europei(*t) && inizia("2")) {
        // Round 6 is the last of the second round's rounds 4 to 6.
        if (gio == 6) p.prossimaFase = QStringLiteral("NEQU");
        return p;
    }
    // The final is tested before the knockout loop: it sets no next phase, only the finale flag.
    if (S == t->codice("FI")) {
        p.finale = true;
        return p;
    }
    // A knockout round needs no round check, since each one is written on a single date.
    for (const TurnoSuccessivo& x : turniSuccessivi())
        if (S == QLatin1String(x.precedente)) {
            p.prossimaFase = QLatin1String(x.codice);
            return p;
        }
    return std::nullopt;
}

bool AvanzaGiornataNazionale(const QString& serie, int gio) {
    const std::optional<PassoNazionale> passo = PassoGiornataNazionale(serie, gio);
    // A code with no step leaves the day untouched for the caller's other branches.
    if (!passo) return false;
    PortaProg().fine(QStringLiteral("Wait"));
    PortaProg().fine(QStringLiteral("WaitLight"));
    // The knockout rounds and the group tables read the flags of every played game.
    ImpostaEsitiCalendario();
    ChiudiGiornataInCorso();
    MostraAFineGiornata(passo->schermo);
    const QString& fase = passo->prossimaFase;
    // Creation follows the day's close, so the builders read the just-played results. "NE2" builds
    // both second-round groups.
    if (fase == QLatin1String("NE2")) CreaSecondaFaseEuropei();
    else if (fase == QLatin1String("NEQU") || fase == QLatin1String("NMOT") || fase == QLatin1String("NOQU"))
        CreaPrimoTurnoEliminatorio(*TorneoDaSerie(fase));
    else if (!fase.isEmpty()) CreaTurnoEliminatorio(serie);
    return true;
}

}  // namespace corvana
