#include "aftermath/Statistiche.h"

#include "aftermath/Comune.h"
#include "aftermath/Condizione.h"
#include "aftermath/Cronaca.h"
#include "aftermath/Risultato.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Schema.h"
#include "engine/CopiaRosa.h"
#include "engine/Partita.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace corvana {

namespace {

QString testoPunti(const RigaGara& r) { return r.ptScritto ? TestoCifra(r.pt) : QString(); }

// Adds the match to a season row: the sixteen counters, the grade, and a game
// played when the player has minutes.
void SommaStagione(Assegnazioni& a, const RigaGara& r, double voto) {
    a.aggiungi(Assegnazioni::Statistiche, r.S2, r.T2, r.S3, r.T3, r.TLS, r.TLT, r.ptScritto ? r.pt : 0.0, r.Min, r.A, r.PR, r.PP, r.RI,
               r.ST, r.F, r.Fs, r.valScritto ? r.VAL : 0.0, voto, r.Min > 0 ? 1 : 0);
}

// One update of a player's row with what the match changed in it.
// A player's rows in Giocatori_: the first one by rowid, as a look-up by Id
// reads it, and how many there are.
struct RigheGiocatore {
    int id = 0;
    long long rowid = 0;
    int righe = 0;
};

const PostoGiocatore* postoInScheda(const PostiGiocatori* posti, int id) {
    if (!posti) return nullptr;
    const auto it = std::find_if(posti->begin(), posti->end(), [id](const PostoGiocatore& p) { return p.id == id; });
    return it == posti->end() ? nullptr : &*it;
}

// The rows as the match sheet read them, when it read every player's only
// row: each of them is on the sheet, and the index by Id holds one row for
// each (the sheet's, nothing having moved a player since).
bool righeDallaScheda(Database& db, const QString& tabella, std::vector<RigheGiocatore>& righe, const Parametri& ids,
                      const PostiGiocatori& posti) {
    std::vector<int> numeri;
    numeri.reserve(righe.size());
    for (RigheGiocatore& g : righe) {
        const PostoGiocatore* scheda = postoInScheda(&posti, g.id);
        if (!scheda) return false;
        g = {g.id, scheda->riga, 1};
        numeri.push_back(g.id);
    }
    // The line-ups' copy of the table knows, when they hold one.
    if (const std::optional<bool> una = UnaRigaPerGiocatore(db, tabella, numeri)) return *una;
    const Valore n = db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Id IN (%2)").arg(tabella, Segnaposti(ids.size())), ids);
    return n.toLong() == static_cast<long long>(righe.size());
}

// The rows found in the index by Id.
void cercaRighe(Database& db, const QString& tabella, std::vector<RigheGiocatore>& righe, const Parametri& ids) {
    for (RigheGiocatore& g : righe) g = {g.id, 0, 0};
    {
        Cursore c = db.query(QStringLiteral("SELECT Id, rowid FROM %1 WHERE Id IN (%2)").arg(tabella, Segnaposti(ids.size())), ids);
        while (c.next()) {
            const int id = c.valore(0).toInt();
            const auto g = std::find_if(righe.begin(), righe.end(), [id](const RigheGiocatore& r) { return r.id == id; });
            if (g == righe.end()) continue;
            const long long rowid = c.valore(1).toLong();
            if (g->righe++ == 0 || rowid < g->rowid) g->rowid = rowid;
        }
    }
}

// The update of a player's season row: straight to the row when he has
// exactly one, by Id (every row of his) otherwise.
void scriviGiocatore(const QString& tabella, int id, const RigheGiocatore& g, Assegnazioni& a) {
    if (g.righe != 1) return a.scriviPerId(tabella, id);
    ScriviRigaRosa(DbSav(), tabella, g.rowid, a);
}

void RigaCarriera(const Partita& p, const RigaGara& r, double voto, int giornata, int anno) {
    const int pg = r.Min > 0 ? 1 : 0;
    const QHash<QString, Valore> valori{{"PG", pg},
                                        {"MINU", r.Min},
                                        {"PT", r.ptScritto ? r.pt : 0.0},
                                        {"VAL", r.valScritto ? r.VAL : 0.0},
                                        {"T2", r.T2},
                                        {"S2", r.S2},
                                        {"T3", r.T3},
                                        {"S3", r.S3},
                                        {"TLT", r.TLT},
                                        {"TLS", r.TLS},
                                        {"A", r.A},
                                        {"RI", r.RI},
                                        {"PR", r.PR},
                                        {"PP", r.PP},
                                        {"F", r.F},
                                        {"FS", r.Fs},
                                        {"ST", r.ST},
                                        {"VOTO", pg ? voto : 0.0},
                                        {"MVP", r.Id == p.IdMVP ? 1 : 0}};
    QStringList nomi{QStringLiteral("Id")}, segni{QStringLiteral("?")};
    Parametri par{r.Id};
    for (const QString& c : ColonneStatistiche()) {
        nomi << c;
        segni << QStringLiteral("?");
        par.push_back(valori.value(c, 0));
    }
    nomi << QStringLiteral("Anno") << QStringLiteral("Serie") << QStringLiteral("Giornata");
    segni << QStringLiteral("?") << QStringLiteral("?") << QStringLiteral("?");
    par.push_back(anno);
    par.push_back(p.SerieCorrente);
    par.push_back(giornata);
    DbSav().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(TabGiocatoriCarriera(), nomi.join(u','), segni.join(u',')), par);
}

// The report values of the user's match, taken from the final state.
void PreparaResoconto(const Partita& p) {
    ResocontoPartita& r = resoconto();
    const bool casa = p.LatoUtente() == 0;
    const QString pc = TestoCifra(p.PuntiCasa), po = TestoCifra(p.PuntiOspiti);
    r.PartitaUtenteGiocata = true;
    r.UtenteInCasa = casa;
    r.IdCasaPartitaUtente = p.IdCasa;
    r.IdOspitiPartitaUtente = p.IdOspiti;
    r.RisultatoPartita = p.NomeSquadraCasa + u'-' + p.NomeSquadraOspiti + u' ' + pc + u'-' + po;
    r.PunteggioUtente = casa ? pc + u'-' + po : po + u'-' + pc;
    r.ScartoUtente = casa ? p.PuntiCasa - p.PuntiOspiti : p.PuntiOspiti - p.PuntiCasa;
    r.CittaPartita = casa ? QString() : LeggiCittaSquadra(p.IdCasa).toString();
    r.SquadraUtentePartita = casa ? p.NomeSquadraCasa : p.NomeSquadraOspiti;
    r.MarcatoriUtente = r.SquadraUtentePartita + QStringLiteral(": ");
    r.MarcatoriAvversari = (casa ? p.NomeSquadraOspiti : p.NomeSquadraCasa) + QStringLiteral(": ");
    const int avversari = casa ? 12 : 0;
    for (int i = avversari + 1; i <= avversari + 12; ++i) {
        const RigaGara& g = p.TabellaGara[i];
        r.MarcatoriAvversari += g.NomeGiocatore + u' ' + testoPunti(g) + QStringLiteral(", ");
    }
    for (int q = 0; q < 4; ++q) {
        r.PeriodiUtente[q] = p.Quarti[casa ? 0 : 1][q];
        r.PeriodiAvversari[q] = p.Quarti[casa ? 1 : 0][q];
    }
    r.MvpUtente.clear();
    if (p.PuntiCasa > p.PuntiOspiti && casa && p.SlotMVP >= 1 && p.SlotMVP <= 12) r.MvpUtente = p.TabellaGara[p.SlotMVP].NomeGiocatore;
    if (p.PuntiOspiti > p.PuntiCasa && !casa && p.SlotMVP >= 13 && p.SlotMVP <= 24) r.MvpUtente = p.TabellaGara[p.SlotMVP].NomeGiocatore;
    r.VotiPartita = {};
}

}  // namespace

double VotoGiocatore(double valutazione, double minuti, bool titolare, bool sconfitta) {
    if (minuti < 4) return 6;
    const long long base = titolare ? 10 : 4;
    const long long differenza = static_cast<long long>(valutazione) - base;
    double v = 6 - (sconfitta ? 1 : 0) + 0.5 * static_cast<double>(differenza / 3);
    if (v > 8) v -= 0.5;
    if (v > 10) v = 10;
    return v;
}

int AnnoStagioneDi(int anno, int mese) { return mese >= 9 ? anno : anno - 1; }

bool SalvaStatistiche(const Partita& p, bool conMvp, const PostiGiocatori* posti) {
    conMvp = conMvp && DoveMvp(p) == RigaMvp::Giocatori;
    Database& db = DbSav();
    Transazione t(db, Transazione::Annidata::Unita);
    const bool nazionale = ctx().ModalitaNazionale;
    const QString& serie = p.SerieCorrente;
    const bool live = p.PartitaLive;
    const int latoUtente = p.LatoUtente();
    if (live) PreparaResoconto(p);

    int giornata = 99, anno = 0;
    if (live && !nazionale) {
        const Valore g = db.scalar(
            QStringLiteral("SELECT Gio FROM %1 WHERE Data = ? AND Casa = ? AND Ospiti = ? ORDER BY rowid LIMIT 1").arg(TabCalendario()),
            {ctx().DataCorrente.iso(), p.IdCasa, p.IdOspiti});
        if (!g.vuoto()) giornata = g.toInt();
        anno = AnnoStagioneDi(ctx().DataCorrente.anno(), ctx().DataCorrente.mese());
    }

    const bool stagione = CodiceStatisticheStagione(serie);
    const bool coppe = !stagione && CodiceCoppaEuropea(serie);
    const QString tabGiocatori = TabGiocatori();
    const QString tabCoppe = TabGiocatoriCoppe();

    // The match's players' rows (nothing below moves a player or adds one):
    // the sheet's when it read each one's only row, found by Id otherwise.
    std::vector<RigheGiocatore> righe;
    Parametri ids;
    righe.reserve(24);
    for (int i = 1; i <= 24; ++i) {
        const int id = p.TabellaGara[i].Id;
        if (!p.TabellaGara[i].Presente || std::any_of(righe.begin(), righe.end(), [id](const RigheGiocatore& g) { return g.id == id; }))
            continue;
        righe.push_back({id});
        ids.emplace_back(id);
    }
    if (!righe.empty() && !(posti && righeDallaScheda(db, tabGiocatori, righe, ids, *posti))) cercaRighe(db, tabGiocatori, righe, ids);
    for (int i = 1; i <= 24; ++i) {
        const RigaGara& r = p.TabellaGara[i];
        if (!r.Presente) continue;
        const bool casa = i <= 12;
        const bool vinta = casa ? p.PuntiCasa > p.PuntiOspiti : p.PuntiOspiti > p.PuntiCasa;
        const bool lato = i > latoUtente && i <= latoUtente + 12;
        const RigheGiocatore& giocatore = *std::find_if(righe.begin(), righe.end(), [&r](const RigheGiocatore& g) { return g.id == r.Id; });
        // A starter is one of the five on the court at the tip-off, whatever
        // his place.
        const bool titolare = r.PostoQuintetto != 0;

        // The grade: only a player with a valuation has one.
        double voto = 0;
        if (r.valScritto) voto = VotoGiocatore(r.VAL, r.Min, titolare, !vinta);
        if (live) {
            VotoPartita& v = resoconto().VotiPartita[i];
            v.Id = r.Id;
            if (r.valScritto) {
                v.Valutazione = r.VAL;
                v.Voto = voto;
            }
        }

        if (r.Id != 0) {
            if (live && !nazionale && lato) {
                resoconto().MarcatoriUtente += r.NomeGiocatore + u' ' + testoPunti(r) + QStringLiteral(", ");
                RigaCarriera(p, r, voto, giornata, anno);
            }
            if (coppe) {
                // A player's first cup game makes his cup row first.
                Assegnazioni c;
                SommaStagione(c, r, voto);
                c.scriviPerId(tabCoppe, r.Id);
                if (db.righeModificate() == 0) {
                    AssicuraRigaCoppe(r.Id);
                    c.scriviPerId(tabCoppe, r.Id);
                }
            }
            // The season's counters, strength and form: one write of his row.
            Assegnazioni a;
            if (stagione) SommaStagione(a, r, voto);
            if (!nazionale)
                AssegnaForza(a, VariazioneDaApplicare(titolare, r.Forza, VariazioneForza(r.valScritto ? r.VAL : 0.0, r.Spec, vinta)));
            const float estrazione = EstrazioneForma(r.InfortunatoInGara == 1);
            // An injured player gets no rest back: his return date is set.
            AssegnaForma(a, estrazione, r.Min == 0 && estrazione <= 990);
            if (conMvp && i == p.SlotMVP) a.aggiungi(Assegnazioni::Mvp);
            scriviGiocatore(tabGiocatori, r.Id, giocatore, a);
            if (estrazione > 990 && live && !nazionale && lato) NotiziaInfortunio(r.Id);
        }
    }
    t.conferma();
    return conMvp;
}

}  // namespace corvana
