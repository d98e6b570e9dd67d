#include "squad/Formazione.h"

#include "clubupdate/GiocatoriGenerati.h"
#include "core/Contesto.h"
#include "core/Letture.h"

#include <QStringList>
#include <array>
#include <vector>

namespace corvana {

namespace {

struct Voce {
    int id = 0;
    double forza = 0;
    QString ruolo;
    int posiz = 0;
    int forma = 0;
    QString stato;
    bool scartato = false;
    bool abile() const { return forma != 0; }
};

// Roles each starting place accepts, pass by pass (index 0 = place 1).
using Ruoli = std::array<QStringList, 5>;
const Ruoli kPrimoPasso{QStringList{"PM", "PM/G"}, {"G", "PM/G", "G/AP"}, {"AP", "G/AP", "AP/AG"}, {"AG", "AG/C", "AP/AG"}, {"C", "AG/C"}};
const Ruoli kSecondoPasso{QStringList{"PM/G", "G", "AP"}, {"PM", "PM/G", "AP", "G/AP"}, {"G", "PM/G", "AP/AG", "G/AP", "PM"},
                          {"C", "AP/AG", "AG/C"}, {"AG", "AG/C"}};
const Ruoli kTerzoPasso{QStringList{"PM/G", "G", "AP"}, {"PM", "PM/G", "AP", "G/AP"}, {"G", "PM/G", "AP/AG", "G/AP", "PM"},
                        {"C", "AP/AG", "AG/C"}, {"AG", "AG/C", "AP/AG"}};
// The first pass tries the centre before the power forward.
constexpr std::array<int, 5> kOrdinePrimo{1, 2, 3, 5, 4};
constexpr std::array<int, 5> kOrdineAltri{1, 2, 3, 4, 5};
// Role index of a generated player for each starting place.
constexpr std::array<int, 5> kRuoloGenerato{0, 2, 4, 6, 8};

// The most restarts a run may take: the surplus players are shed before, so
// only one restore of form and a few rounds of generated players remain.
constexpr int kMassimoRipartenze = 24;

enum class Esito { Fatto, Riparti };

struct Corsa {
    int squadra;
    QString statoSquadra;
    std::vector<Voce> voci;
    std::array<bool, 6> occupato{};  // 1..5
    int titolari = 0;
    int nazionali = 0;
    bool piena = false;

    void assegna(Voce& v, int posto) {
        v.posiz = posto;
        occupato[static_cast<size_t>(posto)] = true;
        ++titolari;
        if (v.stato == statoSquadra) ++nazionali;
    }

    void passo(const Ruoli& ruoli, const std::array<int, 5>& ordine) {
        for (Voce& v : voci) {
            if (!v.abile() || v.posiz != 0) continue;
            for (int posto : ordine) {
                if (!occupato[static_cast<size_t>(posto)] && ruoli[static_cast<size_t>(posto - 1)].contains(v.ruolo)) {
                    assegna(v, posto);
                    break;
                }
            }
        }
    }
};

QString giocatori() { return Tab(QStringLiteral("Giocatori_")); }

int quanti(int squadra) {
    return static_cast<int>(DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(giocatori()), {squadra}).toLong());
}

Esito corsa(int squadra, const QString& statoSquadra, bool ultima) {
    Database& db = DbSav();
    Corsa c{squadra, statoSquadra, {}, {}, 0, 0, false};
    {
        Cursore r = db.query(QStringLiteral("SELECT Id, Forza, Ruolo, Forma, Stato FROM %1 WHERE Squadra = ? ORDER BY Forza DESC, rowid").arg(giocatori()),
                             {squadra});
        while (r.next() && c.voci.size() < 18)
            c.voci.push_back({r.valore(0).toInt(), r.valore(1).toDouble(), r.valore(2).toString(), 0, r.valore(3).toInt(),
                              r.valore(4).toString(), false});
    }
    if (c.voci.empty()) return Esito::Fatto;
    c.piena = c.voci.size() == 18;
    db.exec(QStringLiteral("UPDATE %1 SET Posiz = 0 WHERE Squadra = ?").arg(giocatori()), {squadra});

    c.passo(kPrimoPasso, kOrdinePrimo);
    if (c.titolari < 5) c.passo(kSecondoPasso, kOrdineAltri);
    if (c.titolari < 5) c.passo(kTerzoPasso, kOrdineAltri);

    if (c.titolari < 5 && !ultima) {
        Contesto& x = ctx();
        if (!x.SquadraCurata) {
            if (squadra != x.IdSquadraUtente) {
                db.exec(QStringLiteral("UPDATE %1 SET Forma = 100, DATAINF = NULL WHERE Squadra = ?").arg(giocatori()), {squadra});
                x.SquadraCurata = true;
                return Esito::Riparti;
            }
        } else if (!c.piena) {
            for (int posto = 1; posto <= 5; ++posto)
                if (!c.occupato[static_cast<size_t>(posto)]) CreaGiocatore(kRuoloGenerato[static_cast<size_t>(posto - 1)], squadra);
            return Esito::Riparti;
        }
    }

    // Bench and rest: keep six players of the club's nationality in the first
    // twelve whenever the roster has them.
    int prossimo = 6;
    for (Voce& v : c.voci) {
        if (!v.abile() || v.posiz != 0) continue;
        if (v.stato == statoSquadra) {
            if (prossimo <= 12) ++c.nazionali;
            v.posiz = prossimo++;
        } else if (prossimo <= 6 + c.nazionali) {
            v.posiz = prossimo++;
        } else {
            v.scartato = true;
        }
    }
    for (Voce& v : c.voci)
        if (v.scartato) v.posiz = prossimo++;
    for (Voce& v : c.voci)
        if (!v.abile()) v.posiz = prossimo++;

    // A centre playing power forward and a power forward playing centre swap.
    Voce* ag = nullptr;
    Voce* ce = nullptr;
    for (Voce& v : c.voci) {
        if (v.posiz == 4) ag = &v;
        if (v.posiz == 5) ce = &v;
    }
    if (ag && ce && ag->ruolo.contains(QLatin1String("C")) && ce->ruolo.contains(QLatin1String("AG"))) std::swap(ag->posiz, ce->posiz);

    for (const Voce& v : c.voci) db.exec(QStringLiteral("UPDATE %1 SET Posiz = ? WHERE Id = ?").arg(giocatori()), {v.posiz, v.id});
    return Esito::Fatto;
}

}  // namespace

void SvincolaPiuDebole(int squadra) {
    Database& db = DbSav();
    const Valore id = db.scalar(QStringLiteral("SELECT rowid FROM %1 WHERE Squadra = ? ORDER BY Forza ASC, rowid LIMIT 1").arg(giocatori()), {squadra});
    if (id.isEmpty()) return;
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = 999, Posiz = 0 WHERE rowid = ?").arg(giocatori()), {id});
}

void ImpostaFormazione(int squadra, bool /*controlloNazionalita*/) {
    if (squadra == 999 || squadra == 995) return;
    Database& db = DbSav();
    Transazione t(db);
    const QString stato = LeggiStatoSquadra(squadra).toString();
    // A roster above 18 loses its weakest players first.
    for (int n = quanti(squadra); n > 18; --n) SvincolaPiuDebole(squadra);
    for (int i = 0; i <= kMassimoRipartenze; ++i) {
        if (corsa(squadra, stato, i == kMassimoRipartenze) == Esito::Fatto) break;
        for (int n = quanti(squadra); n > 18; --n) SvincolaPiuDebole(squadra);
    }
    t.conferma();
}

}  // namespace corvana
