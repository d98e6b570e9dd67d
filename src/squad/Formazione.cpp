#include "squad/Formazione.h"
#include "engine/CopiaRosa.h"

#include "clubupdate/GiocatoriGenerati.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/SquadreRiservate.h"
#include "core/Svincoli.h"
#include "engine/Partita.h"
#include "platform/base/Stato.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace corvana {

namespace {

// Roles each starting place accepts, pass by pass (index 0 = place 1).
using Ruoli = std::array<QStringList, 5>;
const Ruoli kPrimoPasso{QStringList{"PM", "PM/G"}, {"G", "PM/G", "G/AP"}, {"AP", "G/AP", "AP/AG"}, {"AG", "AG/C", "AP/AG"}, {"C", "AG/C"}};
const Ruoli kSecondoPasso{QStringList{"PM/G", "G", "AP"},
                          {"PM", "PM/G", "AP", "G/AP"},
                          {"G", "PM/G", "AP/AG", "G/AP", "PM"},
                          {"C", "AP/AG", "AG/C"},
                          {"AG", "AG/C"}};
const Ruoli kTerzoPasso{QStringList{"PM/G", "G", "AP"},
                        {"PM", "PM/G", "AP", "G/AP"},
                        {"G", "PM/G", "AP/AG", "G/AP", "PM"},
                        {"C", "AP/AG", "AG/C"},
                        {"AG", "AG/C", "AP/AG"}};
// The first pass tries the centre before the power forward.
constexpr std::array<int, 5> kOrdinePrimo{1, 2, 3, 5, 4};
constexpr std::array<int, 5> kOrdineAltri{1, 2, 3, 4, 5};
// Role index of a generated player for each starting place.
constexpr std::array<int, 5> kRuoloGenerato{0, 2, 4, 6, 8};

// The most restarts a run may take: the surplus players are shed before, so
// only one restore of form and a few rounds of generated players remain.
constexpr int kMassimoRipartenze = 24;

// What a run ends with: the places are set, or the club needs its form
// restored or generated players for its empty starting places, and a new run.
enum class Esito { Fatto, CuraForma, Genera };

struct Corsa {
    int squadra;
    QString statoSquadra;
    std::vector<copiarosa::Voce> voci;  // by strength, strongest first; at most 18
    std::array<bool, 6> occupato{};     // 1..5
    int titolari = 0;
    int nazionali = 0;

    void assegna(copiarosa::Voce& v, int posto) {
        v.posiz = posto;
        occupato[static_cast<size_t>(posto)] = true;
        ++titolari;
        if (v.stato == statoSquadra) ++nazionali;
    }

    void passo(const Ruoli& ruoli, const std::array<int, 5>& ordine) {
        for (copiarosa::Voce& v : voci) {
            if (!v.abile() || v.posiz != 0) continue;
            for (int posto : ordine) {
                if (!occupato[static_cast<size_t>(posto)] && ruoli[static_cast<size_t>(posto - 1)].contains(v.ruolo)) {
                    assegna(v, posto);
                    break;
                }
            }
        }
    }

    // The line-up worked out in memory; nothing is read or written here.
    Esito calcola(bool ultima) {
        passo(kPrimoPasso, kOrdinePrimo);
        if (titolari < 5) passo(kSecondoPasso, kOrdineAltri);
        if (titolari < 5) passo(kTerzoPasso, kOrdineAltri);

        if (titolari < 5 && !ultima) {
            const Contesto& x = ctx();
            if (!x.SquadraCurata) {
                if (squadra != x.IdSquadraUtente) return Esito::CuraForma;
            } else if (voci.size() < copiarosa::kMassimoRosa) {
                return Esito::Genera;
            }
        }

        // Bench and rest: keep six players of the club's nationality in the
        // first twelve whenever the roster has them.
        int prossimo = 6;
        for (copiarosa::Voce& v : voci) {
            if (!v.abile() || v.posiz != 0) continue;
            if (v.stato == statoSquadra) {
                if (prossimo <= 12) ++nazionali;
                v.posiz = prossimo++;
            } else if (prossimo <= 6 + nazionali) {
                v.posiz = prossimo++;
            } else {
                v.scartato = true;
            }
        }
        for (copiarosa::Voce& v : voci)
            if (v.scartato) v.posiz = prossimo++;
        for (copiarosa::Voce& v : voci)
            if (!v.abile()) v.posiz = prossimo++;

        // A centre playing power forward and a power forward playing centre swap.
        copiarosa::Voce* ag = nullptr;
        copiarosa::Voce* ce = nullptr;
        for (copiarosa::Voce& v : voci) {
            if (v.posiz == 4) ag = &v;
            if (v.posiz == 5) ce = &v;
        }
        if (ag && ce && ag->ruolo.contains(QLatin1String("C")) && ce->ruolo.contains(QLatin1String("AG"))) std::swap(ag->posiz, ce->posiz);
        return Esito::Fatto;
    }

    // Writes the places that differ from the stored ones: every player of
    // the club ends with his new place. `sql` is the statement of
    // scriviPosto().
    void scrivi(Database& db, const QString& sql) const {
        for (const copiarosa::Voce& v : voci)
            if (v.scritto != v.posiz) db.exec(sql, {v.posiz, v.id});
    }
};

int quanti(int squadra) {
    return static_cast<int>(
        DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {squadra}).toLong());
}

QString scriviPosto() { return QStringLiteral("UPDATE %1 SET Posiz = ? WHERE Id = ?").arg(TabGiocatori()); }

// The club's strongest 18 players, strongest first (on equal strength in
// the players' Id order). They are sorted here; a strength that is not a
// number leaves the order to the database.
std::vector<copiarosa::Voce> rosa(Database& db, int squadra) {
    std::vector<copiarosa::Voce> righe;
    bool numeri = true;
    {
        Cursore r =
            db.query(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE Squadra = ?").arg(copiarosa::colonneVoce(), TabGiocatori()), {squadra});
        while (numeri && r.next()) {
            const Valore forza = r.valore(2);
            numeri = forza.isNumero();
            righe.push_back(copiarosa::voce(r, 1, forza));
            righe.back().rowid = r.valore(0).toLong();
        }
    }
    if (!numeri) {
        std::vector<copiarosa::Voce> voci;
        Cursore r = db.query(
            QStringLiteral("SELECT %1 FROM %2 WHERE Squadra = ? ORDER BY Forza DESC, Id").arg(copiarosa::colonneVoce(), TabGiocatori()),
            {squadra});
        while (r.next() && voci.size() < copiarosa::kMassimoRosa) voci.push_back(copiarosa::voce(r, 0));
        return voci;
    }
    std::sort(righe.begin(), righe.end(), [](const copiarosa::Voce& a, const copiarosa::Voce& b) {
        return a.forza > b.forza || (a.forza == b.forza && copiarosa::primaPerId(a, b));
    });
    if (righe.size() > copiarosa::kMassimoRosa) righe.resize(copiarosa::kMassimoRosa);
    return righe;
}

// One run on the stored roster: the places written, or the club's form
// restored or players generated for a new run.
Esito corsa(int squadra, const QString& statoSquadra, bool ultima) {
    Database& db = DbSav();
    Corsa c{squadra, statoSquadra, rosa(db, squadra), {}, 0, 0};
    if (c.voci.empty()) return Esito::Fatto;
    const Esito e = c.calcola(ultima);
    if (e == Esito::Fatto) {
        c.scrivi(db, scriviPosto());
        return e;
    }
    db.exec(QStringLiteral("UPDATE %1 SET Posiz = 0 WHERE Squadra = ?").arg(TabGiocatori()), {squadra});
    if (e == Esito::CuraForma) {
        db.exec(QStringLiteral("UPDATE %1 SET Forma = 100, DATAINF = NULL WHERE Squadra = ?").arg(TabGiocatori()), {squadra});
        ctx().SquadraCurata = true;
    } else {
        for (int posto = 1; posto <= 5; ++posto)
            if (!c.occupato[static_cast<size_t>(posto)]) CreaGiocatore(kRuoloGenerato[static_cast<size_t>(posto - 1)], squadra);
    }
    return e;
}

}  // namespace

void SvincolaPiuDebole(int squadra) {
    Database& db = DbSav();
    Valore rowid;
    int id = 0;
    QString nome;
    {
        Cursore c = db.query(
            QStringLiteral("SELECT rowid, Id, Cognome, Nome FROM %1 WHERE Squadra = ? ORDER BY Forza ASC, Id LIMIT 1").arg(TabGiocatori()),
            {squadra});
        if (!c.next()) return;
        rowid = c.valore(0);
        id = c.valore(1).toInt();
        nome = (c.valore(2).toString() + u' ' + c.valore(3).toString()).trimmed();
    }
    // The reserved clubs (national teams, the All-Star squads) only lend
    // their places: nobody is signed or released there.
    if (SquadraRiservata(squadra)) {
        db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Posiz = 0 WHERE rowid = ?").arg(TabGiocatori()), {kSvincolatiOfferti, rowid});
        return;
    }
    SvincolaGiocatore(id, squadra, QStringLiteral("Giocatore svincolato"),
                      QStringLiteral("Il giocatore ") + nome +
                          QString::fromUtf8(" è stato svincolato per fare posto in rosa: la squadra non può avere più di 18 giocatori."));
}

void ImpostaFormazione(int squadra) {
    if (Svincolati(squadra)) return;
    Database& db = DbSav();
    Transazione t(db, Transazione::Annidata::Unita);
    const QString stato = LeggiStatoSquadra(squadra).toString();
    // A roster above 18 loses its weakest players first.
    for (int n = quanti(squadra); n > 18; --n) SvincolaPiuDebole(squadra);
    for (int i = 0; i <= kMassimoRipartenze; ++i) {
        if (corsa(squadra, stato, i == kMassimoRipartenze) == Esito::Fatto) break;
        for (int n = quanti(squadra); n > 18; --n) SvincolaPiuDebole(squadra);
    }
    t.conferma();
}

void ImpostaFormazioni(const std::vector<int>& squadre) {
    Database& db = DbSav();
    copiarosa::Specchio& m = copiarosa::specchio(db);
    // A strength that is not a number leaves the order of every roster to
    // the database, read at once before anything is written.
    const bool numeri = m.nonNumeri == 0;
    QHash<int, std::vector<copiarosa::Voce>> ordinate;
    if (!numeri) {
        for (int squadra : squadre) ordinate[squadra];
        Cursore r = db.query(
            QStringLiteral("SELECT Squadra, %1 FROM %2 ORDER BY Squadra, Forza DESC, Id").arg(copiarosa::colonneVoce(), TabGiocatori()));
        while (r.next()) {
            const auto rosa = ordinate.find(r.valore(0).toInt());
            if (rosa != ordinate.end()) rosa->push_back(copiarosa::voce(r, 1));
        }
    }
    Transazione t(db, Transazione::Annidata::Unita);
    const QString posto = scriviPosto();
    QSet<int> fatte;
    fatte.reserve(static_cast<qsizetype>(squadre.size()));
    for (int squadra : squadre) {
        if (Svincolati(squadra)) continue;
        const auto club = m.club.find(squadra);
        const size_t giocatori = club == m.club.end() ? 0 : club->righe.size();
        if (giocatori == 0 && !fatte.contains(squadra)) continue;  // no players, no line-up
        // A roster to cut, a club seen twice or a run that restarts: the
        // club's own line-up, which reads its roster again.
        if (giocatori > copiarosa::kMassimoRosa || fatte.contains(squadra)) {
            if (club != m.club.end()) club->corrente = false;
            ImpostaFormazione(squadra);
            continue;
        }
        fatte.insert(squadra);
        const QString stato = m.stati.value(squadra);
        if (numeri && club->corrente && club->stato == stato && m.alPosto(*club)) continue;  // its places are its line-up
        Corsa c{squadra, stato, numeri ? m.rosa(*club) : std::move(ordinate[squadra]), {}, 0, 0};
        club->corrente = false;
        if (c.calcola(false) != Esito::Fatto) {
            ImpostaFormazione(squadra);
            continue;
        }
        if (!numeri) {
            c.scrivi(db, posto);
            continue;
        }
        // A place written to its own row alone is known without reading it again.
        for (const copiarosa::Voce& v : c.voci) {
            if (v.scritto == v.posiz) continue;
            const size_t segno = db.righeNominate(m.tabella);
            db.exec(posto, {v.posiz, v.id});
            if (db.ritiraRiga(m.tabella, segno, v.rowid)) {
                copiarosa::Riga& r = m.righe.at(v.rowid);
                r.voce.scritto = v.posiz;
                r.scheda.posiz = v.posiz;
            }
        }
        // Worked out on the players alone (every starting place taken), the
        // line-up stands while its rows and the club's nationality stay.
        if (c.titolari == 5) {
            club->corrente = true;
            club->stato = stato;
            for (const copiarosa::Voce& v : c.voci) m.righe.at(v.rowid).voce.posiz = v.posiz;
        }
    }
    t.conferma();
}

}  // namespace corvana
