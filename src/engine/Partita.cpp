/*
 * Simulates a basketball match between two team sheets, one possession per step, over a table of
 * 25 rows where slots 1-12 hold the home side and 13-24 the away side. Prepara resets the object,
 * fills the table, picks specialists and go-to scorers and shifts strengths by the teams' level;
 * Passo must follow it. Each Passo flips the attacking side and picks a ball handler. GiocaAzione
 * then sorts a draw into a turnover, a shot, a foul or free throws. EseguiTiro and Scegli credit
 * the players' counters. The clock, rotations, quarter boxes and period ends follow each step, and
 * ChiudiPartita hands the finished match to the consequences object. Commentary rows are written
 * only while CronacaAttiva is set.
 */
#include "engine/Partita.h"

#include "core/SquadreRiservate.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string_view>

namespace corvana {

namespace {

// The slot a draw picks from bench and court bands: the first band whose
// upper bound the draw is below, otherwise `altrimenti`.
struct Banda {
    // Exclusive upper bound: a draw equal to it belongs to the next band.
    double fino;
    int slot;
};
// The bounds rise, so the band is the count of bounds at or below R: worked
// out without a branch, since R is a fresh draw and no guess holds.
int SlotDaBande(double R, const std::array<Banda, 9>& bande, int altrimenti) {
    // Example with the block bands {30,60,90,96,100,340,570,800,900}: R = 75 has two bounds at or
    // below it, so sotto = 2 and the slot is bande[2].slot = 8; R = 950 passes all nine bounds and
    // gets `altrimenti`.
    int sotto = 0;
    for (const Banda& b : bande) sotto += R >= b.fino;
    // Only a draw at or above the last bound counts all nine bands and falls through to the
    // fallback slot.
    return sotto < static_cast<int>(bande.size()) ? bande[sotto].slot : altrimenti;
}

// Used to find a speciality letter in a player's letter code, so 'm' and 'M' both match.
bool Contiene(const QString& testo, QChar lettera) { return testo.contains(lettera, Qt::CaseInsensitive); }

// The size group read from the role's text: the roles the game writes,
// without regard to case. They are short plain-letter texts, compared in
// capitals; any other text goes through Qt's case folding.
int GruppoDaTesto(const QString& ruolo) {
    // A match in `piccoli` gives group 1 and a match in `lunghi` gives group 2; "AP" alone is
    // small, while "AP/AG" is long.
    static constexpr std::string_view piccoli[] = {"PM", "G", "AP", "PM/G", "G/AP"};
    static constexpr std::string_view lunghi[] = {"AG", "C", "AG/C", "AP/AG"};
    // Blanks around the role are rare: the text is trimmed only when it has them.
    const auto piena = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 127; };
    // A view, so the role text is not copied unless it must be trimmed.
    QStringView r(ruolo);
    // The two ends are tested for printable ASCII. A blank or a non-ASCII end triggers trimming,
    // which removes only whitespace.
    if (!r.isEmpty() && !(piena(r.front()) && piena(r.back()))) r = r.trimmed();
    // Five letters is the longest listed role, so longer text can match nothing, and the check
    // keeps the five-char buffer from being overrun.
    if (r.size() > 5) return 0;
    char maiuscolo[5];
    bool ascii = true;
    // Only a-z are raised. A char at or above 128 is truncated into the buffer, but it clears
    // `ascii`, so the buffer is then not used for the comparison.
    for (qsizetype i = 0; i < r.size(); ++i) {
        const char16_t c = r[i].unicode();
        ascii = ascii && c < 128;
        maiuscolo[i] = static_cast<char>(c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c);
    }
    // The view covers only the chars just written, so the buffer's unwritten tail is never read.
    const std::string_view testo(maiuscolo, static_cast<size_t>(r.size()));
    const auto tra = [&](const auto& ruoli) {
        return std::any_of(std::begin(ruoli), std::end(ruoli), [&](std::string_view t) {
            // ASCII text is compared byte for byte in capitals; otherwise Qt's case-insensitive
            // compare runs on the trimmed view. Example: " pm " trims to "pm", becomes "PM" and
            // returns group 1.
            return ascii ? testo == t : r.compare(QLatin1StringView(t.data(), t.size()), Qt::CaseInsensitive) == 0;
        });
    };
    if (tra(piccoli)) return 1;
    if (tra(lunghi)) return 2;
    return 0;
}

// The draw every threshold in the engine is compared against: Rnd() scaled by 1000.
double Draw1000() { return Rnd() * 1000.0; }

// The shortest decimal text of a number (82, not 82.0).
QString TestoNumero(double v) { return QString::number(v, 'g', 15); }

// Condition below which the computer takes a tired player off.
double SogliaStanchezza(int tempo, int minuto) {
    // `minuto` is the step counter of the period (80 steps in a half), so 40 splits each half in
    // two. Example: step 56 of the second half gives 50; overtime periods always give 50.
    if (tempo == 1) return minuto < 40 ? 70 : 65;
    if (tempo == 2) return minuto < 40 ? 56 : 50;
    return 50;
}

}  // namespace

// Public entry to the role parser, used by substitutions to match a bench player's group.
int GruppoDiTaglia(const QString& ruolo) { return GruppoDaTesto(ruolo); }

// ---- commentary -------------------------------------------------------------------
// Written only while a commentary is kept (the user's match): kept out of the
// possession's own steps, which the other matches play without it.
namespace {

// A play-by-play row of the current step; `testo` as the row's text.
void Riga(Partita& p, int lato, double id, const QString& codice, QString testo) {
    // The step number is passed as is; RegistraEvento adds one. `testo` is taken by value so
    // RegistraEvento can append the scorer's points to this copy.
    p.RegistraEvento(p.PeriodoCorrente, p.MinutoGara, lato, id, codice, testo);
}

[[gnu::cold, gnu::noinline]] void CronacaFalloAttacco(Partita& p, const RigaGara& att, int A) {
    // Sets all four latest-action fields shown by the live screen, then writes an "F" row with the
    // attacker's running foul count.
    p.TitoloAzione = "Fallo in attacco!";
    p.CodiceAzione = "FA";
    p.IdGiocatoreAzione = att.Id;
    p.TestoAzione = "ha commesso un fallo in attacco (" + TestoNumero(att.F) + ")";
    Riga(p, A, att.Id, "F", p.TestoAzione);
}

[[gnu::cold, gnu::noinline]] void CronacaFalloDifesa(Partita& p, const RigaGara& dif, int D) {
    // Only the text changes: the title and code of the action under way stay as they were.
    p.TestoAzione = "ha commesso un fallo difensivo (" + TestoNumero(dif.F) + ")";
    Riga(p, D, dif.Id, "F", p.TestoAzione);
}

[[gnu::cold, gnu::noinline]] void CronacaRimbalzo(Partita& p, const RigaGara& g, int D) {
    // CambioPossesso is set when a rebound draw hands the ball to the other side, and a rebound
    // row after that in the same step is labelled offensive.
    Riga(p, D, g.Id, "R", (p.CambioPossesso ? "rimbalzo offensivo (" : "rimbalzo difensivo (") + TestoNumero(g.RI) + ")");
}

[[gnu::cold, gnu::noinline]] void CronacaStoppata(Partita& p, const RigaGara& g, int D) {
    p.TestoAzione = "ha stoppato il tiro! (" + TestoNumero(g.ST) + ")";
    Riga(p, D, g.Id, "ST", p.TestoAzione);
}

[[gnu::cold, gnu::noinline]] void CronacaPallaRecuperata(Partita& p, const RigaGara& g, int D) {
    // The steal overwrites the latest action with the defender's name and the "PPR" code, while
    // the row itself is coded "PR".
    p.TitoloAzione = " palla persa in attacco! recuperata da " + g.NomeGiocatore + "!";
    p.IdGiocatoreAzione = g.Id;
    p.TestoAzione = "Ha recuperato palla.";
    p.CodiceAzione = "PPR";
    Riga(p, D, g.Id, "PR", "recupera palla");
}

// `e` the slot that lost the ball, possibly empty.
[[gnu::cold, gnu::noinline]] void CronacaPallaPersa(Partita& p, int e, int A) {
    // An empty slot gives an empty name, id 0 and a count of 0, so the row is still written.
    const QString nome = p.Occupato(e) ? p.TabellaGara[e].NomeGiocatore : QString();
    const int id = p.Occupato(e) ? p.TabellaGara[e].Id : 0;
    p.TitoloAzione = " palla persa in attacco da " + nome + "!";
    p.IdGiocatoreAzione = id;
    p.TestoAzione = "Ha perso palla.";
    p.CodiceAzione = "PPA";
    Riga(p, A, id, "PP", "perde palla (" + TestoNumero(p.Occupato(e) ? p.TabellaGara[e].PP : 0) + ")");
}

[[gnu::cold, gnu::noinline]] void CronacaAssist(Partita& p, const RigaGara& g, int A) {
    Riga(p, A, g.Id, "A", "assist (" + TestoNumero(g.A) + ")");
}

// A field goal, made or missed: the latest action and its row.
[[gnu::cold, gnu::noinline]] void CronacaTiro(Partita& p, const RigaGara& g, int A, const char* cod, const char* titolo, const char* testo,
                                              const char* commento) {
    p.IdGiocatoreAzione = g.Id;
    // The title is the player's name followed by the fixed suffix; the row's code is the same as
    // the action code.
    p.TitoloAzione = g.NomeGiocatore + QString::fromUtf8(titolo);
    p.TestoAzione = QString::fromUtf8(testo);
    p.CodiceAzione = QLatin1String(cod);
    Riga(p, A, g.Id, QLatin1String(cod), QString::fromUtf8(commento));
}

// A free throw: the second one adds to the first one's title and code.
[[gnu::cold, gnu::noinline]] void CronacaTiroLibero(Partita& p, const RigaGara& g, int A, bool primo, bool segnato) {
    const QString& nome = g.NomeGiocatore;
    p.IdGiocatoreAzione = g.Id;
    if (segnato) {
        // The second throw extends the title the first one left. Example: made then missed gives
        // code "TLS" then "TLS_TLT".
        p.TitoloAzione = primo ? nome + " 1° tiro libero segnato" : p.TitoloAzione + ", segna il secondo";
        p.TestoAzione = "Ha realizzato un tiro libero.";
        p.CodiceAzione = primo ? QString("TLS") : p.CodiceAzione + "_TLS";
        Riga(p, A, g.Id, "TLS", primo ? "realizza il primo tiro libero" : "realizza il secondo tiro libero");
    } else {
        p.TitoloAzione = primo ? nome + " 1° tiro libero sbagliato" : p.TitoloAzione + ", sbaglia il secondo";
        p.TestoAzione = "Ha sbagliato un tiro libero.";
        p.CodiceAzione = primo ? QString("TLT") : p.CodiceAzione + "_TLT";
        Riga(p, A, g.Id, "TLT", primo ? "sbaglia il primo tiro libero" : "sbaglia il secondo tiro libero");
    }
}

}  // namespace

std::optional<double> PercentualeTiro(double fatti, double tentati) {
    // No attempts gives no percentage at all, rather than a division by zero. Example: 7 made of
    // 10 gives 70.
    if (tentati <= 0) return std::nullopt;
    return fatti * 100.0 / tentati;
}

QString TestoPercentuale(const std::optional<double>& p) {
    // No attempts gives an empty text; 66.5 gives floor(67.0) = "67%".
    if (!p) return QString();
    // Pattern "0": a half rounds away from zero.
    return QString::number(static_cast<long long>(std::floor(*p + 0.5))) + QLatin1Char('%');
}

// A team with no attempts shows "0" instead of an empty cell.
QString TestoPercentualeSquadra(const std::optional<double>& p) { return p ? TestoPercentuale(p) : QStringLiteral("0"); }

int DifesaDaTattica(const QString& difesa) {
    // Codes 1-4 pick the defence block in ImpostaSoglie and the scheme level read in EseguiTiro;
    // any other text gives 0, no chosen defence.
    const QString d = difesa.trimmed().toUpper();
    if (d == "UO") return 1;
    if (d == "32") return 2;
    if (d == "23") return 3;
    if (d == "BX") return 4;
    return 0;
}

OpzioniGara OpzioniDaTattica(const TatticaUtente& t) {
    // Only the three-point switch and the defence come from the tactics; every other option keeps
    // its default.
    OpzioniGara o;
    o.TrePunti = t.TrePunti;
    o.Difesa = DifesaDaTattica(t.Difesa);
    return o;
}

TipoCompetizione ClassificaCompetizione(const QString& serie) {
    // The tests run in order, so a league name ending in a play-off mark falls to Spareggio.
    // Example: "B1P" is not Campionato because it ends in "P", and it is Spareggio; "SUP" also
    // ends in "P" but is sent to Coppa.
    const QStringView s = serie, primo2 = s.left(2), ultimo = s.right(1), ultimi2 = s.right(2);
    const bool finePlayOff = ultimo == u"P" || ultimi2 == u"O1" || ultimi2 == u"O2";
    if ((s == u"A" || s == u"A2" || primo2 == u"B1" || primo2 == u"B2" || primo2 == u"C1") && !finePlayOff)
        return TipoCompetizione::Campionato;
    if ((ultimo == u"P" && s != u"SUP") || ultimi2 == u"O1" || ultimi2 == u"O2") return TipoCompetizione::Spareggio;
    if (primo2 == u"CI" || primo2 == u"CB" || s == u"SUP" || s == u"A24F" || s == u"A24S") return TipoCompetizione::Coppa;
    if (primo2 == u"EU" || primo2 == u"UL" || primo2 == u"FE") return TipoCompetizione::CoppaEuropea;
    if (s.left(1) == u"N") return TipoCompetizione::Nazionali;
    if (s == u"FRIE") return TipoCompetizione::Amichevole;
    if (s == u"STAR") return TipoCompetizione::AllStar;
    return TipoCompetizione::Altro;
}

// ---- set-up -------------------------------------------------------------------

Partita::Partita() = default;

std::vector<const GiocatoreScheda*> GiocatoriInCampo(const SquadraScheda& sq) {
    // Fit players with form, in depth-chart order (on equal places in stored
    // order: an insertion keeps it).
    std::vector<const GiocatoreScheda*> disponibili;
    disponibili.reserve(sq.Giocatori.size());
    for (const auto& g : sq.Giocatori) {
        // Injured players and those with zero form never take a slot.
        if (g.Infortunato || g.Forma == 0) continue;
        // Walks back past entries whose place is strictly greater, so an equal place lands after
        // the ones already in: the sort is stable.
        auto i = disponibili.end();
        while (i != disponibili.begin() && (*(i - 1))->Posiz > g.Posiz) --i;
        disponibili.insert(i, &g);
    }
    // Beyond MassimoInCampo the list keeps only the best-placed players.
    if (disponibili.size() > MassimoInCampo) disponibili.resize(MassimoInCampo);
    return disponibili;
}

// A linear search over the listed ids.
bool SquadraInCampo::Schierato(int id) const { return std::find(Giocatori.begin(), Giocatori.end(), id) != Giocatori.end(); }

SquadraInCampo InCampoDaScheda(const SquadraScheda& sq) {
    SquadraInCampo c;
    c.Squadra = sq.Id;
    const std::vector<const GiocatoreScheda*> inCampo = GiocatoriInCampo(sq);
    for (size_t k = 0; k < inCampo.size(); ++k) {
        c.Giocatori.push_back(inCampo[k]->Id);
        // The first entries in depth-chart order also fill the starting five, up to the size of
        // Quintetto.
        if (k < c.Quintetto.size()) c.Quintetto[k] = inCampo[k]->Id;
    }
    return c;
}

SquadraInCampo Partita::InCampo(int lato) const {
    SquadraInCampo c;
    c.Squadra = lato == 0 ? IdCasa : IdOspiti;
    // `lato` must be 0 or 12: the loop reads that side's twelve slots and skips the empty ones.
    for (int s = lato + 1; s <= lato + 12; ++s) {
        const RigaGara& r = TabellaGara[s];
        if (!r.Presente) continue;
        c.Giocatori.push_back(r.Id);
        // Only starting places 1..TitolariInCampo go into Quintetto, at index place - 1.
        if (r.PostoQuintetto >= 1 && r.PostoQuintetto <= TitolariInCampo) c.Quintetto[static_cast<size_t>(r.PostoQuintetto - 1)] = r.Id;
    }
    return c;
}

void Partita::SegnaQuintetti() {
    for (int s = 1; s <= 24; ++s) {
        // Both sides map onto places 1-12. Example: slot 14 is place 2, so it starts whenever
        // place 2 is within TitolariInCampo and the slot is filled.
        const int posto = (s - 1) % 12 + 1;
        TabellaGara[s].PostoQuintetto = TabellaGara[s].Presente && posto <= TitolariInCampo ? posto : 0;
    }
}

// `nomi` holds the name texts of the match before, by slot (none for a new
// match table): a slot's new name is written into the same buffer.
void Partita::CaricaLato(const SquadraScheda& sq, int offset, bool morale, std::array<QString, 25>& nomi) {
    // Slot offset + k takes the k-th fit player in depth-chart order, so the table's order is the
    // sheet's.
    const std::vector<const GiocatoreScheda*> inCampo = GiocatoriInCampo(sq);
    // References to the chosen side's running total and head count, read later for the level
    // balance.
    double& totale = offset == 0 ? TotaleCasa : TotaleOspiti;
    double& conta = offset == 0 ? ContaCasa : ContaOspiti;
    for (int k = 1; k <= static_cast<int>(inCampo.size()); ++k) {
        const GiocatoreScheda& g = *inCampo[static_cast<size_t>(k - 1)];
        RigaGara& r = TabellaGara[offset + k];  // cleared by the set-up
        r.Presente = true;
        if (PartitaLive) {
            // Flag file names are built only for the user's live match.
            r.Bandiere = g.Stato + ".ICO";
            if (!g.Nascita.isEmpty() && g.Nascita != g.Stato) r.Bandiere += "_" + g.Nascita + ".ico";
        }
        // The name is "Cognome Nome": both lengths plus the one space.
        const qsizetype lunghezza = g.Cognome.size() + 1 + g.Nome.size();
        // A slot with no earlier buffer gets an uninitialized string of the exact length.
        // Otherwise the earlier buffer is swapped in and resized, so its memory is reused; each
        // char is overwritten by the copies below.
        if (nomi[offset + k].isNull()) {
            r.NomeGiocatore = QString(lunghezza, Qt::Uninitialized);
        } else {
            r.NomeGiocatore.swap(nomi[offset + k]);
            r.NomeGiocatore.resize(lunghezza);
        }
        QChar* nome = std::copy(g.Cognome.cbegin(), g.Cognome.cend(), r.NomeGiocatore.data());
        *nome++ = u' ';
        std::copy(g.Nome.cbegin(), g.Nome.cend(), nome);
        r.Forza = g.Forza;
        // Form sets the starting condition at a quarter of its gap from 100. Example: form 60
        // gives 100 - 40 / 4 = 90.
        r.Condizione = 100 - (100 - g.Forma) / 4;
        r.Eta = g.Eta;
        r.cm = g.cm;
        r.kg = g.kg;
        r.Ruolo = g.Ruolo;
        r.InfortunatoInGara = 0;
        r.Spec = g.Spec;
        r.Id = g.Id;
        if (morale) {
            // Morale moves the match strength by 2.5%. Example: 800 becomes 820 with '+' and 780
            // with '-'.
            if (g.Morale == QLatin1Char('+')) r.Forza = r.Forza * 1.025;
            else if (g.Morale == QLatin1Char('-')) r.Forza = r.Forza * 0.975;
        }
        // The team total uses the sheet strength, before the morale change.
        totale += g.Forza;
        conta += 1;
    }
}

void Partita::Prepara(const SchedaPartita& s) {
    // The options and the consequences object are the only fields that survive the reset.
    const OpzioniGara opzioni = Opzioni;
    ConseguenzePartita* const conseguenze = Conseguenze;
    // The buffers of the names and of the period scores are kept for this match.
    std::array<QString, 25> nomi;
    // The name buffers are swapped out before the reset and handed to CaricaLato, which reuses
    // them.
    for (size_t i = 0; i < nomi.size(); ++i) nomi[i].swap(TabellaGara[i].NomeGiocatore);
    std::array<std::vector<double>, 2> periodi = std::move(PuntiPeriodi);
    *this = Partita();
    Opzioni = opzioni;
    Conseguenze = conseguenze;
    PuntiPeriodi = std::move(periodi);

    IdCasa = s.Casa.Id;
    IdOspiti = s.Ospiti.Id;
    IdSquadraUtente = s.IdSquadraUtente;
    // Any value other than 12 becomes 0. Passo flips the side before the first possession, so 12
    // here means the home side attacks first.
    SquadraInAttacco = s.SquadraInAttacco == 12 ? 12 : 0;
    SerieCorrente = s.SerieCorrente;
    PartitaLive = s.PartitaUtente;
    if (PartitaLive) {
        CronacaAttiva = true;
        ProgressivoCronaca = 0;
        CronacaGara.clear();
    }
    UtenteInAttacco = UtenteInDifesa = false;

    // Specialists: the first player by depth chart (on equal places the one
    // stored first) with form whose letters hold the speciality (injured
    // players and those beyond the twelve included).
    const std::pair<std::array<int, 13>*, QChar> lettere[] = {
        {&Realizzatori, 'M'}, {&Rimbalzisti, 'R'}, {&Stoppatori, 'B'}, {&AssistMen, 'A'}, {&Difensori, 'S'}};
    // Fills index `lato` (0 or 12) of each specialist array with the chosen player's id, or 0 when
    // no player qualifies.
    auto specialisti = [&lettere](const SquadraScheda& sq, int lato) {
        std::array<const GiocatoreScheda*, std::size(lettere)> primi{};
        for (const auto& g : sq.Giocatori) {
            // Zero form or no letters rules a player out of every speciality; an injured player
            // with form still qualifies.
            if (g.Forma == 0 || g.Spec.isEmpty()) continue;
            for (size_t i = 0; i < primi.size(); ++i)
                if (Contiene(g.Spec, lettere[i].second) && (!primi[i] || g.Posiz < primi[i]->Posiz)) primi[i] = &g;
        }
        for (size_t i = 0; i < primi.size(); ++i) (*lettere[i].first)[lato] = primi[i] ? primi[i]->Id : 0;
    };
    specialisti(s.Casa, 0);
    specialisti(s.Ospiti, 12);

    NomeSquadraCasa = s.Casa.Nome;
    NomeSquadraOspiti = s.Ospiti.Nome;
    TitoloPartita = NomeSquadraCasa + QStringLiteral(" - ") + NomeSquadraOspiti;
    TerminaleCasa = TerminaleOspiti = 0;
    TotaleCasa = TotaleOspiti = ContaCasa = ContaOspiti = 0;
    // Every match starts from 0-0: the score never carries over from the match before.
    PuntiCasa = PuntiOspiti = 0;

    // 1 is the home side and 2 the away side; when neither team is the user's, the value stays as
    // the reset left it, except for the selection team at home.
    if (IdSquadraUtente == IdCasa) SquadraScelta = 1;
    else if (IdSquadraUtente == IdOspiti) SquadraScelta = 2;
    else if (IdCasa == kSelezioneStranieri) SquadraScelta = 1;

    // Team sheets (the table was cleared above).
    CaricaLato(s.Casa, 0, PartitaLive && s.Casa.Id == IdSquadraUtente, nomi);
    // Morale counts only in the live match and only for the user's team.
    CaricaLato(s.Ospiti, 12, PartitaLive && s.Ospiti.Id == IdSquadraUtente, nomi);

    // Default go-to scorer: the depth-chart position of the strongest player
    // placed at 5 or above, whether he plays today or not.
    // On equal strength the one stored first.
    auto terminale = [](const SquadraScheda& sq) {
        // Keeps the strongest player placed below 6; a strictly greater strength is needed to
        // replace him, so the one stored first wins ties.
        const GiocatoreScheda* primo = nullptr;
        for (const auto& g : sq.Giocatori)
            if (g.Posiz < 6 && (!primo || g.Forza > primo->Forza)) primo = &g;
        return primo ? primo->Posiz : 0;
    };
    TerminaleCasa = terminale(s.Casa);
    TerminaleOspiti = terminale(s.Ospiti);

    if (PartitaLive) {
        LivelliSchemi = s.Tattica.LivelliSchemi;
        int& t = SquadraScelta == 1 ? TerminaleCasa : TerminaleOspiti;
        // The user's tactic 0-4 names go-to slot 1-5; 99 keeps the default unless none was found,
        // and then slot 1.
        if (s.Tattica.Offensivo >= 0 && s.Tattica.Offensivo <= 4) t = s.Tattica.Offensivo + 1;
        else if (s.Tattica.Offensivo == 99 && t == 0) t = 1;
        // The switches the live screen loads from the tactics row; the action
        // animations are on in step-by-step mode only.
        Opzioni.TrePunti = s.Tattica.TrePunti;
        Opzioni.Difesa = DifesaDaTattica(s.Tattica.Difesa);
        Opzioni.LiveAction = Opzioni.ModalitaStep;
    }
    // A side with nobody placed below 6 falls back to slot 1.
    if (TerminaleCasa == 0) TerminaleCasa = 1;
    if (TerminaleOspiti == 0) TerminaleOspiti = 1;

    // Strength balance by the level of the two teams and the gap between them.
    const double mediaCasa = ContaCasa > 10 ? TotaleCasa / ContaCasa : TotaleCasa / 10;
    const double mediaOspiti = ContaOspiti > 10 ? TotaleOspiti / ContaOspiti : TotaleOspiti / 10;
    double scartoCasa = 0, scartoOspiti = 0;
    // A gap of more than 10 shifts both sides. Example: averages 820 and 790 give d = 30 and h =
    // 15, so home gets -5 and away -15.
    if (mediaOspiti + 10 < mediaCasa || mediaCasa + 10 < mediaOspiti) {
        const double d = CInt(mediaCasa - mediaOspiti);
        const double h = static_cast<double>(Fix(std::abs(d) / 2));
        scartoCasa = h - 20;
        scartoOspiti = -h;
    }
    const double m = std::min(mediaCasa, mediaOspiti);
    double livello;
    // The level comes from the weaker average. Example: a weaker side at 790 gives +30; in the
    // live match that drops to 0 and no strength changes.
    if (m > 880) livello = -40;
    else if (m >= 850) livello = 0;
    else if (m >= 800) livello = -10;
    else if (m >= 750) livello = 30;
    else if (m >= 720) livello = 100;
    else if (m >= 700) livello = 110;
    else if (m >= 680) livello = 130;
    else if (m >= 640) livello = 145;
    else livello = 180;
    if (PartitaLive) livello -= 30;
    if (livello != 0)
        for (int slot = 1; slot <= 24; ++slot)
            if (TabellaGara[slot].Presente) TabellaGara[slot].Forza += livello + (slot <= 12 ? scartoCasa : scartoOspiti);

    // The clock starts at period 1, step 1, and Passo starts the period on its first call.
    TempoCorrente = TempoProssimo = 1;
    PeriodoCorrente = 1;
    MinutoGara = 1;
    Supplementare = false;
    PeriodoDaIniziare = true;
    Quarti = {};
    PuntiPeriodi[0].clear();
    PuntiPeriodi[1].clear();
}

// ---- small helpers ------------------------------------------------------------

inline bool Partita::UtenteAttacca() const {
    // Slot 0 attacking is the home side and 12 the away side, matched against SquadraScelta 1 or
    // 2.
    return (SquadraScelta == 1 && SquadraInAttacco == 0) || (SquadraScelta == 2 && SquadraInAttacco == 12);
}
inline bool Partita::UtenteDifende() const {
    return (SquadraScelta == 1 && SquadraInAttacco == 12) || (SquadraScelta == 2 && SquadraInAttacco == 0);
}

// A slot whose side the computer directs: both sides outside the user's match.
inline bool Partita::DirettoDalComputer(int slot) const {
    // Outside the live match every slot is the computer's. In it, only the side that is not the
    // user's team is.
    if (!PartitaLive) return true;
    return slot <= 12 ? IdSquadraUtente != IdCasa : IdSquadraUtente != IdOspiti;
}

// A player with five fouls leaves the court when the computer directs his side.
inline void Partita::QuintoFallo(int slot) {
    // Only a court player (index 1-5) at exactly five fouls leaves, and the user's live side is
    // left to the user.
    const int k = slot <= 12 ? slot : slot - 12;
    if (Occupato(slot) && TabellaGara[slot].F == 5 && k >= 1 && k <= 5 && DirettoDalComputer(slot)) SostituisciGiocatore(slot);
}

QString Partita::TestoPunteggio() const { return TestoNumero(PuntiCasa) + "-" + TestoNumero(PuntiOspiti); }

double Partita::PunteggioDaCanestri(int lato) const {
    // `lato` is 0 or 12; the score is rebuilt from the made shots of that side's filled slots.
    double p = 0;
    for (int k = 1; k <= 12; ++k)
        if (TabellaGara[lato + k].Presente) p += TabellaGara[lato + k].PuntiDaCanestri();
    return p;
}

QString Partita::TestoRisultato() const { return TitoloPartita + " " + TestoNumero(PuntiCasa) + "-" + TestoNumero(PuntiOspiti); }

int Partita::Minuti() const {
    // Four steps make a minute. Example: period 2 at step 50 gives 12 + 20 = 32; overtime period 3
    // at step 10 gives 2 + 40 = 42.
    const int M = MinutoGara, p = TempoCorrente;
    if (p == 1) return M / 4;
    if (p == 2) return M / 4 + 20;
    return M / 4 + 40 + 5 * (p - 3);
}
// Each step is 15 seconds: step 6 shows 30 seconds.
int Partita::Secondi() const { return (MinutoGara % 4) * 15; }
int Partita::QuartoOrologio() const {
    // Overtime minutes are above 40, so they stay in quarter 4.
    const int m = Minuti();
    if (m > 30) return 4;
    if (m > 20) return 3;
    if (m > 10) return 2;
    if (m > 0) return 1;
    return 0;
}

TotaliSquadra Partita::Totali(int lato) const {
    TotaliSquadra t;
    for (int k = 1; k <= 12; ++k) {
        const RigaGara& r = TabellaGara[lato + k];
        if (!r.Presente) continue;
        t.S2 += r.S2;
        t.T2 += r.T2;
        t.S3 += r.S3;
        t.T3 += r.T3;
        t.TLS += r.TLS;
        t.TLT += r.TLT;
        t.pt += r.pt;
        t.A += r.A;
        t.PR += r.PR;
        t.PP += r.PP;
        t.RI += r.RI;
        t.ST += r.ST;
        t.F += r.F;
        t.Fs += r.Fs;
        t.VAL += r.VAL;
    }
    // Each percentage is empty when the side had no attempts of that kind.
    t.Perc2 = PercentualeTiro(t.S2, t.T2);
    t.Perc3 = PercentualeTiro(t.S3, t.T3);
    t.PercTL = PercentualeTiro(t.TLS, t.TLT);
    return t;
}

// ---- the clock step -------------------------------------------------------------

void Partita::InizioPeriodo() {
    TempoCorrente = TempoProssimo;
    ContatoreRotazione = 1;
    PartitaFinita = false;
    // Stops in the live match fall every PassoAttesa steps; 99 in the live match and anything
    // below 1 both give a stop at every step.
    PassoAttesa = CInt(Opzioni.VelocitaPartita);
    PartitaInCorso = true;
    PeriodoCorrente = TempoCorrente;
    if (PartitaLive && Opzioni.VelocitaPartita == 99) PassoAttesa = 1;
    if (PassoAttesa < 1) PassoAttesa = 1;
    // A regular half lasts 80 steps (20 minutes) and an overtime 20 steps.
    LunghezzaPeriodo = Supplementare ? 20 : 80;
    MinutoGara = 1;
    PeriodoDaIniziare = false;
}

// Quarter boxes. At a stop (or at the period's end outside the user's match)
// the box of the quarter just ended is written; at step 41 the first and third
// are written again, including the first possession of the next quarter.
void Partita::CatturaQuarto(bool fineQuarto) {
    // Each half holds two quarters, closing at steps 40 and 80. Example: 22 home points at step 40
    // of period 1 give q[0] = 22, and 45 at step 80 give q[1] = 23.
    for (int lato = 0; lato < 2; ++lato) {
        const double punti = PunteggioDaCanestri(lato * 12);
        auto& q = Quarti[lato];
        if (!fineQuarto) {
            // The mid-period call at step 41 writes q[0] in the first half and q[2] in the second.
            if (TempoCorrente == 1) q[0] = punti;
            else if (TempoCorrente == 2) q[2] = punti - q[0] - q[1];
            continue;
        }
        if (TempoCorrente == 1 && MinutoGara == 40) q[0] = punti;
        else if (TempoCorrente == 1 && MinutoGara == 80) q[1] = punti - q[0];
        else if (TempoCorrente == 2 && MinutoGara == 40) q[2] = punti - q[1] - q[0];
        else if (TempoCorrente == 2 && MinutoGara == 80) q[3] = punti - q[2] - q[1] - q[0];
    }
    // Quarter ends in the live match mark the radio period: steps 40 and 80 of period 1 give 3 and
    // 4, of period 2 give 5 and 6.
    if (fineQuarto && PartitaLive && TempoCorrente <= 2 && (MinutoGara == 40 || MinutoGara == 80))
        PeriodoRadio = 3 + (TempoCorrente - 1) * 2 + (MinutoGara == 80 ? 1 : 0);
}

void Partita::SegnaMarcatore(int slot, int punti) {
    if (!PartitaLive) return;
    // The scorer is kept only for the live screen and is cleared at the next step.
    MarcatoreSlot = slot;
    MarcatorePunti = punti;
    MarcatoreNome = Riga(slot).NomeGiocatore;
}

bool Partita::Passo() {
    if (PartitaFinita) return false;
    // A period is started lazily, so the first Passo after Prepara or after a period end sets up
    // the clock.
    if (PeriodoDaIniziare) InizioPeriodo();
    Sosta = false;
    Animazione = false;
    MarcatoreSlot = MarcatorePunti = 0;
    MarcatoreNome.clear();
    if (PartitaLive) {
        // The event of the step before stays readable until the next step.
        TitoloAzione.clear();
        TestoAzione.clear();
        CodiceAzione.clear();
    }

    // Starting places are marked once, before the first possession of the match.
    if (PassiGiocati == 0) SegnaQuintetti();
    if (MinutoGara == 41) CatturaQuarto(false);
    // The attack alternates every step, then the ball handler for this possession is drawn before
    // GiocaAzione reads it.
    SquadraInAttacco = SquadraInAttacco == 0 ? 12 : 0;
    Scegli<CodiceRimbalzo::G>();
    CambioPossesso = false;
    GiocaAzione();

    if (PartitaLive) {
        const int M = MinutoGara + 1;
        Animazione = Opzioni.LiveMatch && Opzioni.ModalitaStep && Opzioni.LiveAction &&
                     ((TempoCorrente == 2 && M >= 71) || TempoCorrente == 3 || TempoCorrente == 4);
        AggiornaTabellino();
    } else if (TempoCorrente > 1 && MinutoGara > 40) {
        // The same sums as the box score's, counted as the points came.
        TotaleCasa = PuntiCasa = PuntiSegnati[0];
        TotaleOspiti = PuntiOspiti = PuntiSegnati[1];
    }

    ++MinutoGara;
    ++ContatoreRotazione;
    // The counter starts at 1 for each period, so the first rotation comes after three steps and
    // then one every four.
    if (ContatoreRotazione == 4) GestisciCambi();

    if (PartitaLive) {
        // The live match pauses every PassoAttesa steps and at the period's end, writing the
        // quarter box there.
        if (MinutoGara % PassoAttesa == 0 || MinutoGara == LunghezzaPeriodo) {
            Sosta = true;
            CatturaQuarto(true);
        }
        CronacaAttiva = true;
        // Late in the second half and in overtime, the live match pauses at every step.
        if (Opzioni.LiveMatch && ((TempoCorrente == 2 && MinutoGara >= 69) || TempoCorrente >= 3)) PassoAttesa = 1;
    } else if (MinutoGara == LunghezzaPeriodo) {
        CatturaQuarto(true);
    }
    if (!PartitaLive && Opzioni.ModoRadio && MinutoGara == 40) {
        CalcolaPunteggio();
        if (TempoCorrente == 1) RisultatiRadio[3] = TestoNumero(TotaleCasa) + "-" + TestoNumero(TotaleOspiti);
        else if (TempoCorrente == 2) RisultatiRadio[5] = TestoNumero(TotaleCasa) + "-" + TestoNumero(TotaleOspiti);
    }
    ++PassiGiocati;

    // Reaching the period length closes the period inside this same call, so the return value
    // already tells whether play goes on.
    if (MinutoGara >= LunghezzaPeriodo) FinePeriodo();
    return !PartitaFinita;
}

void Partita::FinePeriodo() {
    CronacaAttiva = false;
    // The live match updates the box score every step; others update it only here.
    if (!PartitaLive) AggiornaTabellino();
    for (int lato = 0; lato < 2; ++lato) {
        const double punti = PunteggioDaCanestri(lato * 12);
        // Each period's points are its side's score less the score at the previous period's end.
        PuntiPeriodi[lato].push_back(punti - PuntiFinePeriodoPrecedente[lato]);
        PuntiFinePeriodoPrecedente[lato] = punti;
    }
    // The first half always leads to the second, whatever the score.
    if (TempoCorrente == 1) {
        CalcolaPunteggio();
        if (!PartitaLive && Opzioni.ModoRadio) RisultatiRadio[4] = TestoNumero(TotaleCasa) + "-" + TestoNumero(TotaleOspiti);
        Supplementare = false;
        TempoProssimo = 2;
        PeriodoDaIniziare = true;
        return;
    }
    // A tie after the second half or an overtime adds one more overtime period.
    if (PuntiCasa == PuntiOspiti) {
        Supplementare = true;
        TempoProssimo = TempoCorrente + 1;
        PeriodoDaIniziare = true;
        return;
    }
    if (!PartitaLive && Opzioni.ModoRadio) RisultatiRadio[6] = TestoNumero(TotaleCasa) + "-" + TestoNumero(TotaleOspiti);
    PartitaFinita = true;
    if (PartitaLive) {
        // The live match resets these options for whatever is played next.
        Opzioni.ModoRadio = false;
        Opzioni.VelocitaPartita = 10;
    }
    ChiudiPartita();
}

void Partita::GiocaTutta() {
    while (!PartitaFinita) {
        // Before each step of the live match, the user's fouled-out or injured starters leave, and
        // the tired ones are checked on every eighth step.
        if (PartitaLive) CambiObbligatoriUtente(true);
        if (!Passo()) break;
    }
}

std::vector<int> Partita::GiocatoriDaSostituireUtente() const {
    std::vector<int> v;
    const int lato = LatoUtente();
    for (int k = 1; k <= 5; ++k) {
        const int s = lato + k;
        // Only the user's five on the court are checked: five fouls or an injury in this match.
        if (Occupato(s) && (TabellaGara[s].F >= 5 || TabellaGara[s].InfortunatoInGara == 1)) v.push_back(s);
    }
    return v;
}

void Partita::CambiObbligatoriUtente(bool ancheStanchi) {
    for (int s : GiocatoriDaSostituireUtente()) SostituisciGiocatore(s);
    // Tired players are checked only on every eighth step after the first, and not while a period
    // waits to start.
    if (!ancheStanchi || PassiGiocati == 0 || MinutoGara % 8 != 0 || PeriodoDaIniziare) return;
    const double soglia = SogliaStanchezza(TempoCorrente, MinutoGara);
    const int lato = LatoUtente();
    for (int k = 1; k <= 5; ++k)
        if (Occupato(lato + k) && TabellaGara[lato + k].Condizione < soglia) SostituisciGiocatore(lato + k);
}

// ---- the possession -------------------------------------------------------------

inline void Partita::ImpostaSoglie() {
    // The draw of GiocaAzione is sorted by these bounds. Outside the live match: up to 45 a
    // turnover, 46-90 an offensive foul, 91-640 a two, 641-889 a three, and above 890 a fouled
    // shot.
    SogliaPallaPersa = 45;
    SogliaFalloAttacco = 90;
    SogliaTiroDa3 = 890;
    if (!PartitaLive) {
        DifesaZona = DifesaTiroDa2 = DifesaTiroDa3 = 0;
        SogliaTiroDa2 = 640;
        return;
    }
    // The user's three-point option lowers the two-point bound, so draws from 551 become threes.
    SogliaTiroDa2 = UtenteAttacca() ? (Opzioni.TrePunti ? 550 : 650) : 650;
    if (Opzioni.Contropiede) {
        SogliaPallaPersa = 120;
        SogliaFalloAttacco = 270;
        SogliaTiroDa3 = 900;
        DifesaTiroDa2 = DifesaTiroDa3 = 1;
        SogliaTiroDa2 = Opzioni.TrePunti ? 600 : 700;
    }
    if (UtenteDifende()) {
        // Without a chosen defence the switches keep the values they had.
        switch (Opzioni.Difesa) {
        case 1:
            DifesaZona = 0;
            DifesaTiroDa2 = 0;
            DifesaTiroDa3 = 0;
            break;
        case 2:
            DifesaZona = 1;
            DifesaTiroDa2 = 1;
            DifesaTiroDa3 = 99;
            break;
        case 3:
            DifesaZona = 1;
            DifesaTiroDa2 = 99;
            DifesaTiroDa3 = 1;
            break;
        case 4:
            DifesaZona = 0;
            DifesaTiroDa2 = 99;
            DifesaTiroDa3 = 1;
            break;
        default:
            break;
        }
        // Pressing and the systematic defence override the chosen defence, the later one last.
        if (Opzioni.Pressing) {
            SogliaPallaPersa = 70;
            SogliaFalloAttacco = 120;
            SogliaTiroDa2 = 620;
            SogliaTiroDa3 = 820;
            DifesaZona = 0;
            DifesaTiroDa2 = 1;
            DifesaTiroDa3 = 1;
        }
        if (Opzioni.Sistematico) {
            SogliaPallaPersa = 70;
            SogliaFalloAttacco = 0;
            SogliaTiroDa2 = 999;
            SogliaTiroDa3 = 70;
            DifesaZona = 999;
            DifesaTiroDa2 = 0;
            DifesaTiroDa3 = 0;
        }
    } else {
        DifesaZona = DifesaTiroDa2 = DifesaTiroDa3 = 0;
    }
}

void Partita::GiocaAzione() {
    // An offensive foul drawn by an empty slot plays the possession again; the
    // replays are bounded for a side that has nobody at all.
    for (int tentativo = 0; tentativo < MaxTentativi; ++tentativo) {
        // The bounds are set again on each try, since they depend on which side attacks.
        ImpostaSoglie();
        const float R = static_cast<float>(Rnd() * 1000.0);
        const int A = SquadraInAttacco;
        if (R <= SogliaPallaPersa) {
            Scegli<CodiceRimbalzo::R>();
        } else if (R > SogliaTiroDa3) {
            // A zone defence turns the lowest draws of the fouled-shot band into a plain two.
            if (DifesaZona == 1 && R > 850 && R < 901) {
                EseguiTiro(CodiceTiro::Due);
            } else {
                Scegli<CodiceRimbalzo::G>();
                // A second draw is made when the first gave no ball handler.
                if (GiocatoreAzione == 0) Scegli<CodiceRimbalzo::G>();
                // The handler is restored after the foul so that the free throws go to the fouled
                // player.
                const int salvato = GiocatoreAzione;
                RegistraFallo();
                GiocatoreAzione = salvato;
                // A draw above 80 gives two free throws; otherwise the foul comes with a two-point
                // attempt.
                if (Draw1000() > 80) {
                    EseguiTiro(CodiceTiro::TL1);
                    EseguiTiro(CodiceTiro::TL2);
                } else {
                    EseguiTiro(CodiceTiro::Due);
                }
            }
        } else if (R > SogliaFalloAttacco && R <= SogliaTiroDa2) {
            if (GiocatoreAzione == 0) Scegli<CodiceRimbalzo::G>();
            TiroSegnato = false;
            // In 175 draws of 1000, a defensive foul precedes the shot.
            if (Draw1000() < 175) RegistraFallo();
            CodiceTiro codice = CodiceTiro::Due;
            // A three-point specialist takes a two on draws below 600 and a three otherwise, so
            // about four shots in ten are threes.
            if (Occupato(A + GiocatoreAzione) && GiocatoreAzione > 0 && TabellaGara[A + GiocatoreAzione].Spec.TiratoreDa3())
                codice = Draw1000() < 600 ? CodiceTiro::Due : CodiceTiro::Tre;
            EseguiTiro(codice);
            // An assist is drawn only for a made shot whose possession draw fell between 380 and
            // the two-point bound.
            if (TiroSegnato && R > 380 && R < SogliaTiroDa2) Scegli<CodiceRimbalzo::A>();
        } else if (R > SogliaTiroDa2 && R < SogliaTiroDa3) {
            EseguiTiro(CodiceTiro::Tre);
        } else if (R > SogliaPallaPersa && R < SogliaFalloAttacco + 1) {
            // Offensive foul.
            const int s = A + GiocatoreAzione;
            // An empty or missing attacker plays the possession again with a fresh draw.
            if (GiocatoreAzione < 1 || !Occupato(s)) continue;
            RigaGara& att = TabellaGara[s];
            // A player already at five fouls or injured gets no foul; the counts and the
            // commentary are skipped.
            if (att.F < 5 && att.InfortunatoInGara == 0) {
                att.Conta(&RigaGara::F);
                att.Conta(&RigaGara::PP);
                int indice = GiocatoreAzione;
                // In the live match, a bench attacker facing the user's defence gets a defender
                // from 1 plus a draw over four.
                if (PartitaLive && GiocatoreAzione > 5 && UtenteInDifesa) indice = 1 + static_cast<int>(Int(Rnd() * 4));
                // The same index on the other side: `12 - A` is the defending side's offset.
                const int d = indice + (12 - A);
                if (Occupato(d)) {
                    TabellaGara[d].Conta(&RigaGara::Fs);
                    TabellaGara[d].Conta(&RigaGara::PR);
                }
                if (CronacaAttiva) CronacaFalloAttacco(*this, att, A);
                QuintoFallo(s);
            }
        }
        return;
    }
}

void Partita::RegistraFallo() {
    const int A = SquadraInAttacco, D = 12 - A;
    if (GiocatoreAzione < 1) return;
    // The defender facing the ball handler has the same index on the defending side.
    const int facing = GiocatoreAzione + D;
    if (!Occupato(facing)) return;
    int C = facing;
    // The live match replaces a bench index with a random court defender when the user defends, as
    // for offensive fouls.
    if (PartitaLive && GiocatoreAzione > 5 && UtenteInDifesa) C = D + 1 + static_cast<int>(Int(Rnd() * 4));
    if (!Occupato(C)) return;
    RigaGara& dif = TabellaGara[C];
    const int att = A + GiocatoreAzione;
    // The foul counts only for a defender under five fouls and not injured, but the commentary and
    // the fifth-foul check run either way.
    if (dif.F < 5 && dif.InfortunatoInGara == 0) {
        dif.Conta(&RigaGara::F);
        if (Occupato(att)) {
            TabellaGara[att].Conta(&RigaGara::Fs);
            IdGiocatoreAzione = TabellaGara[att].Id;
        }
    }
    if (CronacaAttiva) CronacaFalloDifesa(*this, dif, D);
    QuintoFallo(C);
}

// ---- ball handler, rebounds, blocks, steals, assists ------------------------------

inline int Partita::Scorciatoia(int idSpecialista, int lato, double limite, double& R) {
    // No specialist leaves the caller's draw untouched. Otherwise R is replaced, and the caller's
    // bands then use the new draw. Example: the scorer limit 105 picks the specialist on about one
    // draw in ten, when he is on the court and available.
    if (idSpecialista == 0) return 0;
    R = Draw1000();
    if (R < limite)
        for (int k = 1; k <= 5; ++k)
            if (Occupato(lato + k) && TabellaGara[lato + k].Id == idSpecialista && Disponibile(lato + k)) return k;
    return 0;
}

// Weights by height of the five on the court, as the bounds of the draw.
inline const Partita::LimitiRimbalzo& Partita::LimitiDiRimbalzo(int lato) {
    // One cache per side. It is rebuilt only when the presence or height of slots 1-5 has changed.
    LimitiRimbalzo& l = Limiti[lato == 0 ? 0 : 1];
    bool uguali = l.pronti;
    // (the five slots of a side on the court, 1-5 or 13-17, always exist)
    for (int i = 1; i <= 5 && uguali; ++i)
        uguali =
            TabellaGara[lato + i].Presente == l.presenti[i - 1] && (!l.presenti[i - 1] || TabellaGara[lato + i].cm == l.altezze[i - 1]);
    if (uguali) return l;
    double w[6] = {0, 0, 0, 0, 0, 0};
    double somma = 0;
    for (int i = 1; i <= 5; ++i) {
        l.presenti[i - 1] = Occupato(lato + i);
        if (!l.presenti[i - 1]) continue;
        const double h = TabellaGara[lato + i].cm;
        l.altezze[i - 1] = h;
        // Height weighs heavily. Example: 200 cm gives 20 * 30 + 50 = 650, while 180 cm gives 245.
        const double grezzo = 20 * (h - 170) + h / 4;
        w[i] = CInt(grezzo);
        somma += grezzo;
    }
    // The weights are scaled to share 900, and slot 5's band starts at 0. Example: five players of
    // 200 cm weigh 180 each, so C5 = 180, C4 = 360, C3 = 540, C2 = 720, and slot 1 takes 720-880.
    for (int i = 1; i <= 5; ++i) w[i] = somma > 0 ? CInt(900 * w[i] / somma) : 0;
    l.C5 = w[5];
    l.C4 = l.C5 + w[4];
    l.C3 = l.C4 + w[3];
    l.C2 = l.C3 + w[2];
    // A height below 170 gives a negative weight and breaks the rising order, so the band is then
    // found by the explicit ladder.
    l.crescenti = 0 <= l.C5 && l.C5 <= l.C4 && l.C4 <= l.C3 && l.C3 <= l.C2 && l.C2 <= 880;
    l.pronti = true;
    return l;
}

void Partita::GestisciRimbalzo(CodiceRimbalzo codice) {
    // Turns a code known only at run time into the matching template choice.
    switch (codice) {
    case CodiceRimbalzo::G:
        return Scegli<CodiceRimbalzo::G>();
    case CodiceRimbalzo::RI:
        return Scegli<CodiceRimbalzo::RI>();
    case CodiceRimbalzo::ST:
        return Scegli<CodiceRimbalzo::ST>();
    case CodiceRimbalzo::R:
        return Scegli<CodiceRimbalzo::R>();
    case CodiceRimbalzo::A:
        return Scegli<CodiceRimbalzo::A>();
    }
}

// One choice of its own for each code: each is a small loop of its own.
template <CodiceRimbalzo codice>
void Partita::Scegli() {
    // Each try draws the choice again (a slot nobody can take, the user's
    // bench): a return ends the choice, a continue draws it again.
    // The defender `k` of side `D` drawn for a rebound or a block: credited
    // with `conteggio`; true when he must be drawn again.
    const auto alDifensore = [this](int k, int D, double CifreRiga::*conteggio, void (*cronaca)(Partita&, const RigaGara&, int)) {
        // Returns true for a redraw: a bench index while the user defends live, or an unavailable
        // defender. An empty slot credits nobody and ends the choice.
        GiocatoreRimbalzo = k;
        if (PartitaLive && k > 5 && UtenteInDifesa) return true;
        const int d = k + D;
        if (!Occupato(d)) return false;
        if (!Disponibile(d)) return true;
        RigaGara& g = TabellaGara[d];
        g.Conta(conteggio);
        if (CronacaAttiva) cronaca(*this, g, D);
        return false;
    };
    for (int tentativo = 0; tentativo < MaxTentativi; ++tentativo) {
        // With automatic changes in the live match, the user's attack and defence flags are
        // refreshed on each try.
        if (PartitaLive && Opzioni.CambiAutomatici) {
            UtenteInAttacco = UtenteAttacca();
            UtenteInDifesa = UtenteDifende();
        }
        double R = Draw1000();
        // All three picks start empty, so a path that returns early leaves the others at 0.
        GiocatoreAzione = GiocatoreDifesa = GiocatoreRimbalzo = 0;

        switch (codice) {
        case CodiceRimbalzo::G: {
            const int A = SquadraInAttacco;
            // The scorer specialist takes the ball on a draw below 105 when he is on the court.
            int k = Scorciatoia(Realizzatori[A], A, 105, R);
            if (k) {
                GiocatoreAzione = k;
                return;
            }
            double L1 = 210, L3 = 630, L4 = 825;
            if (PartitaLive && UtenteAttacca()) {
                if (Opzioni.Isolamento) L1 = 225;
                else if (Opzioni.PickRoll) {
                    L3 = 600;
                    L4 = 810;
                }
            }
            // The bounds rise (L1 < 420 < L3 < L4 whatever the options), so
            // each choice counts the bounds at or below the draw, without a
            // branch a fresh draw would make a guess of.
            if (R < 660) {
                // A fresh draw picks one of the five. Example: R = 500 passes 210 and 420 but not
                // 630, so k = 3.
                R = Draw1000();
                k = 1 + (R >= L1) + (R >= 420) + (R >= L3) + (R >= L4);
            } else if (R <= 910) {
                R = Draw1000();
                static constexpr int panchina[] = {9, 10, 6, 7, 8};
                // Draws 660-910 go to the bench. Example: R = 450 passes 51, 100 and 400, giving
                // index 3 and slot 7.
                k = panchina[(R >= 51) + (R >= 100) + (R >= 400) + (R >= 700)];
            } else {
                // The top draws give the ball to the go-to scorer.
                GiocatoreAzione = Terminale(A);
                return;
            }
            // In the live match the user's bench is never drawn in attack: the draw is made again.
            if (PartitaLive && k > 5 && UtenteInAttacco) continue;
            // An unavailable player's ball goes to the go-to scorer, then only a filled slot takes
            // it.
            if (!Disponibile(A + k)) k = Terminale(A);
            if (!Occupato(A + k)) continue;
            GiocatoreAzione = k;
            return;
        }
        case CodiceRimbalzo::RI: {
            const double r = Draw1000();
            // In 80 draws of 1000 the rebound changes hands: the attacking side flips and D
            // becomes the side that shot.
            if (r > 920) {
                CambioPossesso = true;
                SquadraInAttacco = 12 - SquadraInAttacco;
                if (Opzioni.CambiAutomatici) UtenteInDifesa = true;
            }
            const int D = 12 - SquadraInAttacco;
            int k = Scorciatoia(Rimbalzisti[D], D, 150, R);
            if (!k) {
                const LimitiRimbalzo& l = LimitiDiRimbalzo(D);
                const double C5 = l.C5, C4 = l.C4, C3 = l.C3, C2 = l.C2;
                // Rising bounds (the usual case: no weight below zero) give
                // the band as the count of bounds at or below the draw.
                static constexpr int perBanda[] = {5, 4, 3, 2, 1, 6, 7, 8, 9, 10};
                // Example with the five at 200 cm: R = 600 passes C5, C4 and C3, giving index 3
                // and slot 2; R = 950 passes seven bounds and gives slot 7.
                if (l.crescenti && R >= 0)
                    k = perBanda[(R >= C5) + (R >= C4) + (R >= C3) + (R >= C2) + (R >= 880) + (R >= 930) + (R >= 960) + (R >= 990) +
                                 (R >= 996)];
                else if (R >= 0 && R < C5) k = 5;
                else if (R >= C5 && R < C4) k = 4;
                else if (R >= C4 && R < C3) k = 3;
                else if (R >= C3 && R < C2) k = 2;
                else if (R >= C2 && R < 880) k = 1;
                else if (R >= 880 && R < 930) k = 6;
                else if (R >= 930 && R < 960) k = 7;
                else if (R >= 960 && R < 990) k = 8;
                else if (R >= 990 && R < 996) k = 9;
                else if (R >= 996) k = 10;
                else k = 1;
            }
            if (alDifensore(k, D, &RigaGara::RI, CronacaRimbalzo)) continue;
            return;
        }
        case CodiceRimbalzo::ST: {
            const int D = 12 - SquadraInAttacco;
            int k = Scorciatoia(Stoppatori[D], D, 150, R);
            // Block bands: 0-29 slot 6, up to bench slot 10 below 100; then 5, 4, 3 and 2 up to
            // 900; 900 and above give slot 1.
            if (!k) k = SlotDaBande(R, {{{30, 6}, {60, 7}, {90, 8}, {96, 9}, {100, 10}, {340, 5}, {570, 4}, {800, 3}, {900, 2}}}, 1);
            if (alDifensore(k, D, &RigaGara::ST, CronacaStoppata)) continue;
            return;
        }
        case CodiceRimbalzo::R:
        case CodiceRimbalzo::A: {
            const int A = SquadraInAttacco, D = 12 - A;
            // An assist looks for the passing specialist on the attacking side; a steal looks for
            // the steal specialist on the defending side.
            int k = codice == CodiceRimbalzo::A ? Scorciatoia(AssistMen[A], A, 200, R) : Scorciatoia(Difensori[D], D, 200, R);
            // Below 100 the bench is drawn, then slots 1-4 up to 900, and slot 5 above that.
            if (!k) k = SlotDaBande(R, {{{30, 6}, {60, 7}, {90, 8}, {96, 9}, {100, 10}, {400, 1}, {600, 2}, {800, 3}, {900, 4}}}, 5);
            GiocatoreDifesa = k;
            if (PartitaLive && k > 5 && UtenteInAttacco) continue;
            if (codice == CodiceRimbalzo::R) {
                // The stealer and the player who loses the ball share the same index on their two
                // sides.
                const int d = k + D, e = k + A;
                if (!Occupato(d)) return;
                // An available stealer gets the steal and his opposite number the turnover; an
                // unavailable one credits nobody, and only the lost ball is told.
                if (Disponibile(d)) {
                    TabellaGara[d].Conta(&RigaGara::PR);
                    if (Occupato(e)) TabellaGara[e].Conta(&RigaGara::PP);
                    if (CronacaAttiva) CronacaPallaRecuperata(*this, TabellaGara[d], D);
                } else if (CronacaAttiva) {
                    CronacaPallaPersa(*this, e, A);
                }
                return;
            }
            const int p = k + A;
            // The assist goes to the attacking slot of the drawn index when he is available.
            if (Disponibile(p)) {
                TabellaGara[p].Conta(&RigaGara::A);
                if (CronacaAttiva) CronacaAssist(*this, TabellaGara[p], A);
            }
            return;
        }
        }
        return;
    }
    // Nobody could be drawn: nothing is credited.
    GiocatoreAzione = GiocatoreDifesa = GiocatoreRimbalzo = 0;
}

// ---- shots -----------------------------------------------------------------------

void Partita::EseguiTiro(CodiceTiro codice) {
    double R = Draw1000();
    const int A = SquadraInAttacco;
    // A scheme level of 80 gives (80 - 60) / 4 = 5 points of shift.
    auto livello = [this](int schema) { return (LivelliSchemi[schema] - 60) / 4; };
    // A made shot needs a draw below the player's bound, so the user's defensive schemes raise the
    // draw and his attacking schemes lower it.
    if (PartitaLive && UtenteDifende()) {
        static const int schemaDifesa[5] = {-1, 0, 2, 1, 3};
        const int d = Opzioni.Difesa >= 1 && Opzioni.Difesa <= 4 ? schemaDifesa[Opzioni.Difesa] : -1;
        double a = d >= 0 ? livello(d) : 0;
        if (Opzioni.Pressing) a += livello(4);
        R += a;
    }
    if (PartitaLive && UtenteAttacca()) {
        double a = Opzioni.TrePunti ? livello(6) : livello(5);
        if (Opzioni.Contropiede) a += livello(7);
        if (Opzioni.Isolamento) a += livello(8);
        if (Opzioni.PickRoll) a += livello(9);
        R -= a;
    }
    R -= 50;
    const double totale = PuntiCasa + PuntiOspiti;
    // A high combined score raises the draw, so fewer shots go in: above 205 points by 350.
    if (totale > 205) R += 350;
    else if (totale > 180) R += 200;
    // A low-scoring second half lowers the draw, so more shots go in.
    if (TempoCorrente > 1 && MinutoGara > 68 && (PuntiCasa < 60 || PuntiOspiti < 60)) R -= 300;
    else if (TempoCorrente > 1 && MinutoGara > 58 && (PuntiCasa < 50 || PuntiOspiti < 50)) R -= 500;
    // The fifth slot gets 12 extra on twos and never shoots threes.
    const double B = GiocatoreAzione == 5 ? 12 : 0;
    if (GiocatoreAzione == 0) Scegli<CodiceRimbalzo::G>();
    if (GiocatoreAzione < 1) return;
    const int S = GiocatoreAzione + A;
    if (!Occupato(S)) return;
    RigaGara& g = TabellaGara[S];
    const int lato = S <= 12 ? 0 : 1;
    // Lost condition lowers the bound in proportion to strength. Example: condition 90 and
    // strength 800 give 10 * 800 / 500 = 16.
    const double P = CInt((100 - g.Condizione) * g.Forza / 500);
    // The home side (A = 0) gets 12 points of edge on field goals; the away side gets none.
    const double H = 12 - A;
    // A field goal, made or missed, in the commentary.
    auto tiro = [&](const char* cod, const char* titolo, const char* testo, const char* commento) {
        if (CronacaAttiva) CronacaTiro(*this, g, A, cod, titolo, testo, commento);
    };

    switch (codice) {
    case CodiceTiro::TL1:
    case CodiceTiro::TL2: {
        const bool primo = codice == CodiceTiro::TL1;
        g.Conta(&RigaGara::TLT);
        // The away side loses 12 on free throws. Example: strength 800, P = 16 at home gives a
        // make on a draw plus 100 below 784.
        const bool segnato = R + 100 < g.Forza - A - P;
        if (segnato) {
            g.TLS += 1;
            PuntiSegnati[lato] += 1;
            SegnaMarcatore(S, 1);
        }
        if (CronacaAttiva) CronacaTiroLibero(*this, g, A, primo, segnato);
        // Only a missed second throw leads to a rebound; a missed first is followed by the second.
        if (!segnato && !primo) Scegli<CodiceRimbalzo::RI>();
        return;
    }
    case CodiceTiro::Due: {
        if (DifesaTiroDa2 == 1) R -= 20;
        else if (DifesaTiroDa2 == 99) R += 10;
        g.Conta(&RigaGara::T2);
        // Example: strength 850 at home, not slot 5, with P = 10 scores on a draw below 500 + 12 -
        // 10 = 502.
        if (R < g.Forza / 1.7 + H + B - P) {
            g.S2 += 1;
            PuntiSegnati[lato] += 2;
            TiroSegnato = true;
            tiro("2S", " tiro da 2 Punti segnato", "Ha realizzato un tiro da due punti.", "realizza un canestro da due punti");
            SegnaMarcatore(S, 2);
        } else {
            TiroSegnato = false;
            tiro("2T", " tiro da 2 Punti sbagliato", "Ha sbagliato un tiro da due punti.", "sbaglia un tiro da due punti.");
            // A missed two is blocked on 120 draws of 1000; otherwise it leads to a rebound.
            if (Draw1000() >= 120) Scegli<CodiceRimbalzo::RI>();
            else Scegli<CodiceRimbalzo::ST>();
        }
        return;
    }
    case CodiceTiro::Tre: {
        if (DifesaTiroDa3 == 1) R -= 20;
        else if (DifesaTiroDa3 == 99) R += 10;
        // The fifth man's attempt is replayed as a two with a new draw.
        if (B == 12) {
            // The fifth man does not shoot threes: he takes a two instead.
            EseguiTiro(CodiceTiro::Due);
            return;
        }
        // A three-point specialist's draw is lowered by 30.
        if (g.Spec.TiratoreDa3()) R -= 30;
        g.Conta(&RigaGara::T3);
        if (R < g.Forza / 2 + H - P) {
            g.S3 += 1;
            PuntiSegnati[lato] += 3;
            TiroSegnato = true;
            tiro("3S", " tiro da 3 Punti segnato", "Ha realizzato un tiro da tre punti.", "realizza un canestro da tre punti!");
            SegnaMarcatore(S, 3);
        } else {
            TiroSegnato = false;
            tiro("3T", " tiro da 3 Punti sbagliato", "Ha sbagliato un tiro da tre punti.", "sbaglia un tiro da tre punti.");
            Scegli<CodiceRimbalzo::RI>();
        }
        return;
    }
    }
}

// ---- rotation and substitutions ----------------------------------------------------

void Partita::GestisciCambi() {
    ContatoreRotazione = 0;
    // Each side's five most active slots since the last rotation, the most
    // active first, on equal gains the lower slot: one whole-number key per
    // slot (gain, then slot reversed).
    const auto slotDi = [](int64_t chiave) { return 31 - static_cast<int>(chiave & 31); };
    // Keys order the slots by gain and then by slot, lower first. The low five bits hold 31 less
    // the slot, so slotDi recovers the slot even from a negative key. Example: gain -1 in slot 3
    // gives -32 + 28 = -4, and -4 & 31 = 28 gives slot 3.
    for (int lato : {0, 12}) {
        int64_t chiavi[12];
        RigaGara* g = &TabellaGara[lato + 1];
        for (int i = 0; i < 12; ++i, ++g) {
            const bool presente = g->Presente;
            const int azioni = g->Azioni;
            // An injured player's gain is -1, so he ranks below every healthy one; an empty slot's
            // gain is 0, and its baseline is left as it was.
            int aumento = g->InfortunatoInGara == 0 ? azioni - g->AzioniAlCambio : -1;
            aumento = presente ? aumento : 0;
            g->AzioniAlCambio = presente ? azioni : g->AzioniAlCambio;
            // Example: gain 3 in slot 2 gives 96 + 29 = 125, ahead of gain 3 in slot 5 at 122.
            chiavi[i] = static_cast<int64_t>(aumento) * 32 + (30 - lato - i);  // 31 less the slot, lato + 1 + i
        }
        // The first five slots are the five on the court, in no order: they
        // are sorted without a branch (p0 > p1 > ... > p4, in registers).
        int64_t p0 = chiavi[0], p1 = chiavi[1], p2 = chiavi[2], p3 = chiavi[3], p4 = chiavi[4];
        const auto ordina = [](int64_t& a, int64_t& b) {
            const int64_t alta = std::max(a, b);
            b = std::min(a, b);
            a = alta;
        };
        // Each exchange leaves the larger key in the first argument.
        ordina(p0, p1), ordina(p3, p4), ordina(p2, p4), ordina(p2, p3), ordina(p1, p4);
        ordina(p0, p3), ordina(p0, p2), ordina(p1, p3), ordina(p1, p2);
        // A later key above the fifth takes the place of the first one below
        // it, which moves down with the ones after it.
        for (int i = 5; i < 12; ++i) {
            const int64_t chiave = chiavi[i];
            // Only a key of at least the fifth largest enters, pushing the smaller ones down one
            // place; the loop keeps the top five in order.
            if (chiave < p4) continue;
            if (chiave < p3) {
                p4 = chiave;
                continue;
            }
            p4 = p3;
            if (chiave < p2) {
                p3 = chiave;
                continue;
            }
            p3 = p2;
            if (chiave < p1) {
                p2 = chiave;
                continue;
            }
            p2 = p1;
            if (chiave < p0) {
                p1 = chiave;
                continue;
            }
            p1 = p0;
            p0 = chiave;
        }
        const std::array<int64_t, 5> primi{p0, p1, p2, p3, p4};
        const bool latoUtente = PartitaLive && lato == LatoUtente();
        const double pressing = latoUtente && Opzioni.Pressing ? 1 : 0;
        uint32_t inCampo = 0;
        for (int i = 0; i < 5; ++i) {
            const int s = slotDi(primi[i]);
            inCampo |= 1u << s;
            // The draw is made even for an empty slot, so the number of draws per rotation does
            // not depend on who is present.
            const float r = static_cast<float>(Rnd() * 4000.0);
            if (!TabellaGara[s].Presente) continue;
            // An injury strikes about twice in 4000 draws. The user's live side keeps the injured
            // player for the user to replace.
            if (r > 3998) {
                TabellaGara[s].InfortunatoInGara = 1;
                TabellaGara[s].Condizione = 0;
                TabellaGara[s].Forza = 0;
                if (!latoUtente) SostituisciGiocatore(s);
            }
            // After a substitution the slot holds the newcomer, who is charged this minute and its
            // fatigue.
            RigaGara& g = TabellaGara[s];
            if (!g.Presente) continue;
            g.Min += 1;
            // Players under 24 lose 2 of condition per rotation and older ones 3, plus 1 under the
            // user's pressing; condition stays at or above 0.
            g.Condizione = std::max(0.0, g.Condizione - ((g.Eta < 24 ? 2 : 3) + pressing));
        }
        // The other seven rest.
        const uint32_t lati = 0xFFFu << (lato + 1);
        // The mask covers the side's twelve slots. Example: side 12 sets bits 13-24. Each slot not
        // among the five regains 2 of condition, up to 100.
        for (uint32_t riposo = lati & ~inCampo; riposo != 0; riposo &= riposo - 1) {
            RigaGara& g = TabellaGara[std::countr_zero(riposo)];
            if (g.Presente) g.Condizione = std::min(100.0, g.Condizione + 2);
        }
    }
    // Tired players are swapped on every eighth step; in the live match only the side that is not
    // the user's is checked.
    if (MinutoGara % 8 != 0) return;
    const double soglia = SogliaStanchezza(TempoCorrente, MinutoGara);
    int da = 1, a = 24;
    if (PartitaLive) {
        da = SquadraScelta == 1 ? 13 : 1;
        a = da + 11;
    }
    for (int s = da; s <= a; ++s)
        if (TabellaGara[s].Presente && TabellaGara[s].Condizione < soglia) SostituisciGiocatore(s);
}

void Partita::SostituisciGiocatore(int slot) {
    if (slot < 1 || slot > 24) return;
    // Group 1 stays 1; any other group, 0 included, looks for group 2 on the bench.
    const int gruppo = TabellaGara[slot].Ruolo.gruppo() == 1 ? 1 : 2;
    const int primo = slot <= 12 ? 6 : 18;
    int scelto = 0;
    double migliore = 0;
    // The bench is slots 6-12 or 18-24; a candidate must be present, in the group, under five
    // fouls and not injured.
    for (int c = primo; c <= primo + 6; ++c) {
        const RigaGara& g = TabellaGara[c];
        if (!g.Presente || g.Ruolo.gruppo() != gruppo || g.F >= 5 || g.InfortunatoInGara != 0) continue;
        // A candidate is scored as his strength less 1.5 per point of lost condition. Example:
        // strength 700 at condition 80 gives 670. His plain strength is then kept as the mark to
        // beat.
        if (g.Forza - 1.5 * (100 - g.Condizione) > migliore) {
            scelto = c;
            migliore = g.Forza;
        }
    }
    // No suitable bench player leaves the slot as it is.
    if (scelto == 0) return;
    Scambia(slot, scelto);
}

void Partita::Scambia(int a, int b) {
    if (a < 1 || a > 24 || b < 1 || b > 24 || a == b) return;
    if ((a <= 12) != (b <= 12)) {
        // A player moved to the other side takes his points with him.
        const int spostati = static_cast<int>(TabellaGara[b].PuntiDaCanestri() - TabellaGara[a].PuntiDaCanestri());
        PuntiSegnati[a <= 12 ? 0 : 1] += spostati;
        PuntiSegnati[b <= 12 ? 0 : 1] -= spostati;
    }
    swap(TabellaGara[a], TabellaGara[b]);
}

// ---- points, box score, play-by-play -------------------------------------------------

void Partita::CalcolaPunteggio() {
    const auto lato = [this](int primo) {
        double totale = 0;
        for (int s = primo; s < primo + 12; ++s) {
            RigaGara& g = TabellaGara[s];
            // A row's points are rewritten only when it has a made shot; the other rows keep
            // whatever pt they already hold.
            if (g.Presente && g.S2 + g.S3 + g.TLS != 0) {
                g.pt = g.PuntiDaCanestri();
                g.ptScritto = true;
            }
            totale += g.pt;
        }
        return totale;
    };
    TotaleCasa = lato(1);
    TotaleOspiti = lato(13);
    PuntiCasa = TotaleCasa;
    PuntiOspiti = TotaleOspiti;
}

void Partita::AggiornaTabellino() {
    double casa = 0, ospiti = 0;
    for (int s = 1; s <= 24; ++s) {
        RigaGara& g = TabellaGara[s];
        if (g.Presente && g.Attivita() != 0) {
            g.pt = g.PuntiDaCanestri();
            // Valuation adds the plus counts and the made shots, then takes away the attempts,
            // turnovers and fouls. Example: pt 8, 4 rebounds, 1 assist, 5 made of 8 attempts, 2
            // turnovers and 3 fouls give 8 + 4 + 1 + 5 - 8 - 2 - 3 = 5.
            g.VAL = g.pt + g.RI + g.A + g.PR + g.ST + g.Fs + (g.S2 + g.S3 + g.TLS) - (g.T2 + g.T3 + g.TLT) - g.PP - g.F;
            // Only rows with some activity are recomputed; each row's pt still adds to its side's
            // score.
            g.ptScritto = g.valScritto = true;
        }
        (s <= 12 ? casa : ospiti) += g.pt;
    }
    PuntiCasa = casa;
    PuntiOspiti = ospiti;
}

void Partita::RegistraEvento(int periodo, int minuto, int lato, double idGiocatore, const QString& codice, QString& testo) {
    // The score is recomputed first, so the row's score already includes this event.
    CalcolaPunteggio();
    RigaCronaca r;
    r.Periodo = periodo;
    // Rows count steps from 1, while MinutoGara is passed as it stood during the step.
    r.Minuto = minuto + 1;
    r.Lato = lato;
    r.IdGiocatore = idGiocatore;
    r.Codice = codice;
    // Scoring rows get the scorer's match points appended, read from the slot of the current ball
    // handler on the row's side.
    if (codice == "2S" || codice == "TLS" || codice == "3S") {
        const int s = lato + GiocatoreAzione;
        const double punti = s >= 1 && s <= 24 ? TabellaGara[s].pt : 0;
        testo = testo + " (" + TestoNumero(punti) + "pt)";
    }
    r.Testo = testo;
    r.Punteggio = TestoPunteggio();
    // Rows are numbered in the order they are written, from the value Prepara set.
    r.Progressivo = ProgressivoCronaca;
    CronacaGara.push_back(std::move(r));
    ProgressivoCronaca += 1;
}

// ---- the close ---------------------------------------------------------------------

void Partita::ScegliMvp() {
    // The best valuation of the match; on equal valuations the earlier slot.
    // When nobody has a positive valuation the best one still wins.
    ValutazioneMVP = IdMVP = SlotMVP = 0;
    double migliore = 0;
    for (int s = 1; s <= 24; ++s) {
        const RigaGara& g = TabellaGara[s];
        if (!g.Presente) continue;
        // The first filled slot is taken whatever its valuation, and later ones replace it only
        // with a strictly higher valuation.
        if (SlotMVP == 0 || g.VAL > migliore) {
            migliore = g.VAL;
            IdMVP = g.Id;
            ValutazioneMVP = CInt(g.VAL);
            SlotMVP = s;
        }
    }
}

void Partita::ChiudiPartita() {
    ScegliMvp();
    // The live screen is refreshed before the results are written.
    if (PartitaLive && AggiornaSchermo) AggiornaSchermo();
    if (!Conseguenze) return;
    ConseguenzePartita& c = *Conseguenze;
    if (PartitaLive) c.RiepilogoLive(*this);
    c.ScriviRisultato(*this);
    // The award comes after the statistics, so that a player's first game of
    // a competition has its statistics row when his award is counted.
    const bool premio = SlotMVP != 0;
    // The competition type decides which records are written. A play-off game also updates its
    // series, and friendlies write no statistics and no award.
    switch (ClassificaCompetizione(SerieCorrente)) {
    case TipoCompetizione::Spareggio:
        c.AggiornaSerie(*this);
        [[fallthrough]];
    case TipoCompetizione::Campionato:
    case TipoCompetizione::Coppa:
    case TipoCompetizione::CoppaEuropea:
    case TipoCompetizione::Nazionali:
        c.SalvaStatistiche(*this);
        if (premio) c.AssegnaMvp(*this);
        c.ChiudiSchermo(*this);
        break;
    case TipoCompetizione::Amichevole:
        c.ChiudiSchermo(*this);
        break;
    case TipoCompetizione::AllStar:
        c.FineAllStar(*this);
        break;
    case TipoCompetizione::Altro:
        if (premio) c.AssegnaMvp(*this);
        break;
    }
}

}  // namespace corvana
