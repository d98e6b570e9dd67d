/*
 * Runs the user's decisions at the season end: staff departures, loan buy-outs in both directions,
 * closing the loans still open, ageing and the contract countdown, renewal and retirement data,
 * and cutting the roster down to kMassimoTesserati. Questions are shown through MostraMessaggio
 * and their answers read back from ctx().RispostaMsg. Each answered buy-out is written in its own
 * transaction by scrivi. Ageing stores the aged players' ids under ChiaveGiaInvecchiati for the
 * later steps. ConcludiTesseramento runs Tessera inside its season-end step, and
 * CollegaAutopilotaDecisioni gives the autopilot fixed answers for the club-change and roster
 * screens.
 */
#include "season/DecisioniFineStagione.h"

#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "core/Nomi.h"
#include "core/SquadreRiservate.h"
#include "market/RinnovoContratti.h"
#include "market/ValoreGiocatore.h"
#include "platform/base/Casuale.h"
#include "platform/base/Formato.h"
#include "platform/base/Numeri.h"
#include "season/CambioSquadra.h"
#include "season/FineStagione.h"

#include <QSet>

namespace corvana {

namespace {

// An unknown type is shown as its raw code.
QString ruoloStaff(const QString& tipo) {
    if (tipo == QLatin1String("GM")) return QStringLiteral("General Manager");
    if (tipo == QLatin1String("FISIO")) return QStringLiteral("Fisioterapista");
    if (tipo == QLatin1String("PREP")) return QStringLiteral("Preparatore Atletico");
    if (tipo == QLatin1String("VICE")) return QStringLiteral("Vice Allenatore");
    return tipo;
}

// A buy-out amount as the loan questions show it: "1.234.000€".
QString euro(double migliaia) { return FormatoNumero(migliaia * 1000) + QStringLiteral("€"); }

struct Prestito {
    int id = 0;
    int squadra = 0;       // where he played this season
    int proprietaria = 0;  // who owns him
    double forza = 0, eta = 0;
    bool daSvincolati = false;  // signed from the free agents this season
};

// `condizione` is pasted into the SQL, with its ? placeholders bound from `p`. RO 99 marks a
// player signed from the free agents.
std::vector<Prestito> prestiti(const QString& condizione, const Parametri& p) {
    std::vector<Prestito> r;
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Id, Squadra, SqPrestito, Forza, Eta, RO FROM %1 WHERE %2 ORDER BY Id").arg(TabGiocatori(), condizione), p);
    while (c.next())
        r.push_back({c.valore(0).toInt(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toDouble(), c.valore(4).toDouble(),
                     c.valore(5).toInt() == 99});
    return r;
}

double soldiUtente() {
    return DbSav().scalar(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = ?").arg(TabSquadre()), {ctx().IdSquadraUtente}).toDouble();
}

bool chiedi(const QString& testo) {
    // Cleared first so that an answer left from an earlier question cannot count. Only exactly SI
    // counts as a yes.
    ctx().RispostaMsg.clear();
    MostraMessaggio(testo, QStringLiteral("MercSiNo"), QStringLiteral("Riscatto Prestito"));
    return ctx().RispostaMsg == QLatin1String("SI");
}

// One answer, one transaction.
void scrivi(const std::function<void()>& f) {
    // Each answer commits on its own, so the answers already given stay written if a later
    // question fails.
    Transazione t(DbSav());
    f();
    t.conferma();
}

void avvisoTesseramenti() {
    const int u = ctx().IdSquadraUtente;
    // A player counts when the club owns him or he plays there; a player who is both counts once.
    const long long n =
        DbSav().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SqPrestito = ? OR Squadra = ?").arg(TabGiocatori()), {u, u}).toLong();
    // Warns only above kMassimoTesserati and changes nothing.
    if (n <= kMassimoTesserati) return;
    MostraMessaggio(
        QStringLiteral(
            "Avete attualmente sotto contratto %1 giocatori. Il regolamento ne prevede 18, al termine dei rinnovi contrattuali vi "
            "verrà data la possibilità di convocare solo il massimo consentito.")
            .arg(n),
        QStringLiteral("att"), QStringLiteral("Tesseramenti"));
}

}  // namespace

QStringList TurnoverStaff() {
    Database& db = DbSav();
    const QString staffTab = TabStaff();
    struct Membro {
        long long rowid;
        QString tipo, nome;
        int stelle;
    };
    std::vector<Membro> membri;
    {
        // Every chosen member is read first, in its own block, before any row is updated.
        Cursore c = db.query(QStringLiteral("SELECT rowid, Tipo, Nome, stelle FROM %1 WHERE Scelto = 1 ORDER BY rowid").arg(staffTab));
        while (c.next()) membri.push_back({c.valore(0).toLong(), c.valore(1).toString(), c.valore(2).toString(), c.valore(3).toInt()});
    }
    QStringList partenze;
    for (const Membro& m : membri) {
        // A member leaves only when Rnd() * 1000 > 800, and his row is reused for the newcomer.
        if (Rnd() * 1000 <= 800) continue;
        const QString nuovo = GeneraNome(QStringLiteral("ITA"));
        // One star fewer, never below 1: 3 becomes 2, and 1 stays 1.
        const int stelle = m.stelle > 1 ? m.stelle - 1 : 1;
        db.exec(QStringLiteral("UPDATE %1 SET Nome = ?, stelle = ? WHERE rowid = ?").arg(staffTab), {nuovo, stelle, m.rowid});
        partenze << m.nome + QStringLiteral(" ha deciso di abbandonare lo Staff societario. La posizione di ") + ruoloStaff(m.tipo) +
                        QStringLiteral(" sarà occupata da ") + nuovo + QStringLiteral(".");
    }
    return partenze;
}

double ImportoRiscatto(double forza, double eta, bool daSvincolati) {
    // The amount is 55% of the player's value, and a third of that (× 0.33) for a player signed
    // from the free agents: a value of 1000 gives 550, then 181.5.
    const double importo = ValoreGiocatore(forza, eta) * 0.55;
    return daSvincolati ? importo * 0.33 : importo;
}

void RiscattiPrestiti() {
    avvisoTesseramenti();
    Database& db = DbSav();
    const int u = ctx().IdSquadraUtente;

    // The user's players out on loan: the holding club offers to buy them.
    for (const Prestito& p : prestiti(QStringLiteral("SqPrestito = ? AND Squadra <> ?"), {u, u})) {
        const double importo = ImportoRiscatto(p.forza, p.eta, p.daSvincolati);
        const QString nome = LeggiCognomeGiocatore(p.id).toString();
        const bool si = chiedi(QStringLiteral("La società ") + LeggiNomeCompletoSquadra(p.squadra).toString() +
                               QStringLiteral(" vi propone il riscatto del cartellino del vostro giocatore ") + nome +
                               QStringLiteral(" a ") + euro(importo) + QStringLiteral(", desiderate accettare l'offerta?"));
        if (si) {
            scrivi([&] {
                // Accepted: the loan ends at the club where he plays, and the money comes in.
                db.exec(QStringLiteral("UPDATE %1 SET SqPrestito = 0 WHERE Id = ?").arg(TabGiocatori()), {p.id});
                RegistraMovimento(QStringLiteral("Riscatto prestiti"), importo);
            });
        } else {
            scrivi([&] {
                // Refused: he returns to the user's club.
                db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, SqPrestito = 0 WHERE Id = ?").arg(TabGiocatori()), {u, p.id});
            });
            MostraMessaggio(QStringLiteral("Il giocatore ") + nome + QStringLiteral(" rientra in squadra dopo il prestito."),
                            QStringLiteral("Merc"), QStringLiteral("Fine Prestito"));
        }
    }

    // Players on loan at the user's club: the user may buy them while the
    // money, read afresh for each, is more than the amount.
    for (const Prestito& p :
         prestiti(QStringLiteral("Squadra = ? AND SqPrestito <> ? AND SqPrestito IS NOT NULL AND SqPrestito <> 0"), {u, u})) {
        // The money is read again for each player, so earlier buy-outs lower it. The free-agent
        // discount never applies here.
        const double soldi = soldiUtente();
        const double importo = ImportoRiscatto(p.forza, p.eta, false);
        const QString nome = LeggiCognomeGiocatore(p.id).toString();
        // Equal money is not enough. Nothing is written, so the player's row keeps its loan.
        if (!(soldi > importo)) {
            MostraMessaggio(QStringLiteral("Data la mancanza di fondi per il riscatto, il giocatore ") + nome +
                                QStringLiteral(" lascia la squadra dopo la stagione in prestito."),
                            QStringLiteral("Merc"), QStringLiteral("Fine Prestito"));
            continue;
        }
        const bool si = chiedi(QStringLiteral("La società ") + LeggiNomeCompletoSquadra(p.proprietaria).toString() +
                               QStringLiteral(" vi propone il riscatto per ") + nome + QStringLiteral(" a ") + euro(importo) +
                               QStringLiteral(".\r\nLe finanze societarie ammontano a ") + euro(soldi) +
                               QStringLiteral(", desiderate accettare l'offerta?"));
        if (si) {
            scrivi([&] {
                // Accepted: he stays at the user's club, now owned by it, and the amount is paid.
                db.exec(QStringLiteral("UPDATE %1 SET SqPrestito = 0 WHERE Id = ?").arg(TabGiocatori()), {p.id});
                RegistraMovimento(QStringLiteral("Riscatto prestiti"), -importo);
            });
        } else {
            // Refused: he goes back to the club that owns him at once.
            scrivi([&] {
                db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, SqPrestito = 0 WHERE Id = ?").arg(TabGiocatori()),
                        {p.proprietaria, p.id});
            });
            MostraMessaggio(QStringLiteral("Il giocatore ") + nome + QStringLiteral(" lascia la squadra dopo il prestito."),
                            QStringLiteral("Merc"), QStringLiteral("Fine Prestito"));
        }
    }
}

void ChiudiPrestiti() {
    Database& db = DbSav();
    // Any loan still open goes home. Squadra takes the owner first and the marker is cleared
    // after; the reverse order would lose the owner.
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = SqPrestito WHERE SqPrestito <> 0").arg(TabGiocatori()));
    // IS NOT 0 also turns a NULL into 0.
    db.exec(QStringLiteral("UPDATE %1 SET SqPrestito = 0 WHERE SqPrestito IS NOT 0").arg(TabGiocatori()));
}

const QString& ChiaveGiaInvecchiati() {
    static const QString k = QStringLiteral("INVECCHIATO");
    return k;
}

void ContoRovesciaContratti() {
    Database& db = DbSav();
    const int u = ctx().IdSquadraUtente;
    // Only the user's club ages here.
    db.exec(QStringLiteral("UPDATE %1 SET Eta = Eta + 1 WHERE Squadra = ?").arg(TabGiocatori()), {u});
    // Those who leave the club before the others age (renewals,
    // registration) must not age twice: they are remembered until then.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = ?").arg(TabImpostazioni()), {ChiaveGiaInvecchiati()});
    // Each aged player's id is stored as text under the same key, one row per player. The delete
    // above drops last season's list.
    db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) SELECT ?, CAST(Id AS TEXT) FROM %2 WHERE Squadra = ?")
                .arg(TabImpostazioni(), TabGiocatori()),
            {ChiaveGiaInvecchiati(), u});
    // Contracts count down by one season. A Durata of 0 or less is what ProssimoRinnovo reads as
    // due.
    db.exec(QStringLiteral("UPDATE %1 SET Durata = Durata - 1 WHERE Squadra = ?").arg(TabGiocatori()), {u});
    db.exec(QStringLiteral("UPDATE %1 SET Cedibile = 0 WHERE Squadra = ?").arg(TabGiocatori()), {u});
}

std::optional<int> ProssimoRinnovo() {
    // Lowest id first; empty when no contract of the club is due.
    const Valore id =
        DbSav().scalar(QStringLiteral("SELECT Id FROM %1 WHERE Durata <= 0 AND Squadra = ? ORDER BY Id LIMIT 1").arg(TabGiocatori()),
                       {ctx().IdSquadraUtente});
    if (id.vuoto()) return std::nullopt;
    return id.toInt();
}

bool DeveRitirarsi(int idGiocatore) {
    // True once the age has reached the player's own EtaMax, and false for an unknown id.
    return !DbSav().scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Id = ? AND Eta >= EtaMax").arg(TabGiocatori()), {idGiocatore}).isEmpty();
}

QString VerificaRitiro(int idGiocatore) {
    Database& db = DbSav();
    // The surname is read before the player is moved.
    const QString cognome = LeggiCognomeGiocatore(idGiocatore).toString();
    // An unknown id gives an empty text and writes nothing.
    if (db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Id = ?").arg(TabGiocatori()), {idGiocatore}).isEmpty()) return {};
    // The player is marked retired and moved to kSvincolatiOfferti, and a young prospect is signed
    // in his place.
    db.exec(QStringLiteral("UPDATE %1 SET Ritiro = 1, Squadra = ? WHERE Id = ?").arg(TabGiocatori()), {kSvincolatiOfferti, idGiocatore});
    const QString giovane = FirmaGiovanePromessa(idGiocatore, 34);
    return QStringLiteral("Il giocatore ") + cognome +
           QStringLiteral(" abbandona l'attività cestistica.\r\nAvete messo sotto contratto la giovane promessa ") + giovane;
}

ParametriSchermo ParametriRinnovo(int idGiocatore) {
    // These defaults are returned even when the player is missing: the id and a one-year term.
    ParametriSchermo p{{QStringLiteral("id"), idGiocatore}, {QStringLiteral("anni"), 1}};
    Cursore c =
        DbSav().query(QStringLiteral("SELECT Eta, Forza, PG, PT, Stipendio FROM %1 WHERE Id = ?").arg(TabGiocatori()), {idGiocatore});
    if (!c.next()) return p;
    const double stipendio = c.valore(4).toDouble();
    const double r = Rnd();
    double attuale = 0, richiesta = 0;
    // With a negative salary, the current pay is 18000 and the request is drawn in float: r = 0.5
    // gives (500 + 500) × 36 = 36000.
    if (stipendio < 0) {
        attuale = 18000;
        richiesta = static_cast<float>((static_cast<float>(r) * 1000.0f + 500.0f) * 36.0f);
    } else {
        // The current pay is 36 salaries cut to hundreds: 1234.5 gives 44442, then 44400. The
        // request adds r × 1000 to the salary: 1000 with r = 0.5 asks 1500 × 36 = 54000.
        attuale = static_cast<double>(CLng(stipendio * 36) / 100 * 100);
        richiesta = (stipendio + r * 1000) * 36;
    }
    p.insert(QStringLiteral("eta"), c.valore(0).toInt());
    p.insert(QStringLiteral("forza"), c.valore(1).toDouble());
    p.insert(QStringLiteral("partite"), c.valore(2).toInt());
    p.insert(QStringLiteral("punti"), c.valore(3).toDouble());
    p.insert(QStringLiteral("stipendioAttuale"), attuale);
    p.insert(QStringLiteral("richiesta"), richiesta);
    return p;
}

bool TesseramentoNecessario() {
    // Counts only the players at the club, not those it owns out on loan.
    return DbSav()
               .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {ctx().IdSquadraUtente})
               .toLong() > kMassimoTesserati;
}

std::vector<GiocatoreTesserabile> RosaDaTesserare() {
    std::vector<GiocatoreTesserabile> r;
    // Strongest first, with ties broken by id; the autopilot relies on this order.
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Id, Cognome, Ruolo, Forza, Eta FROM %1 WHERE Squadra = ? ORDER BY Forza DESC, Id").arg(TabGiocatori()),
        {ctx().IdSquadraUtente});
    while (c.next())
        r.push_back({c.valore(0).toInt(), c.valore(1).toString(), c.valore(2).toString(), c.valore(3).toDouble(), c.valore(4).toInt()});
    return r;
}

QString DescriviTesserabile(const GiocatoreTesserabile& g) {
    return g.cognome + QStringLiteral(" (") + g.ruolo + QStringLiteral(", Forza ") + QString::number(Int(g.forza)) +
           QStringLiteral(", Età ") + QString::number(g.eta) + QStringLiteral(")");
}

void Tessera(const std::vector<int>& tenuti) {
    // Every check runs before any write: the size, then membership, then duplicates.
    if (static_cast<int>(tenuti.size()) > kMassimoTesserati) throw ErroreDb(MessaggioTroppiTesserati());
    Database& db = DbSav();
    const int u = ctx().IdSquadraUtente;
    QSet<int> rosa;
    for (const GiocatoreTesserabile& g : RosaDaTesserare()) rosa.insert(g.id);
    QSet<int> scelti;
    for (int id : tenuti) {
        if (!rosa.contains(id)) throw ErroreDb(QStringLiteral("Il giocatore %1 non fa parte della rosa da tesserare.").arg(id));
        if (scelti.contains(id)) throw ErroreDb(QStringLiteral("Il giocatore %1 è indicato due volte fra i tesserati.").arg(id));
        scelti.insert(id);
    }
    // Every roster player who is not kept is released to kSvincolatiOfferti, so an empty list
    // releases the whole roster. The Squadra = ? condition leaves alone a player who is no longer
    // at the club.
    for (int id : rosa)
        if (!scelti.contains(id))
            db.exec(QStringLiteral("UPDATE %1 SET Squadra = ? WHERE Id = ? AND Squadra = ?").arg(TabGiocatori()),
                    {kSvincolatiOfferti, id, u});
}

QString MessaggioTroppiTesserati() { return QStringLiteral("Attenzione! E' consentito il tesseramento di massimo 18 giocatori!"); }

void ConcludiTesseramento(const std::vector<int>& tenuti) {
    // Tessera runs inside ConcludiPasso for the Tesseramento step, so an invalid list throws from
    // there.
    ConcludiPasso(PassoFineStagione::Tesseramento, [&tenuti] { Tessera(tenuti); });
}

bool DecisioneAttesa(PassoFineStagione passo) {
    try {
        const StatoFineStagione s = LeggiStatoFineStagione();
        // The step is due only when a season end is under way and this step comes right after the
        // last one done.
        return s.inCorso() && PassoDopo(s.fatto) == passo;
    } catch (const ErroreDb&) {
        // Not known to be written: its screen's Continue runs the step again
        // only if it is still due (ConcludiPasso reads the stage first).
        return true;
    }
}

void CollegaAutopilotaDecisioni() {
    Autopilota& a = autopilota();
    // The autopilot stays at its club.
    a.registraSchermo(QStringLiteral("CambiaSquadra"), [](const ParametriSchermo&) { ConcludiCambioSquadra(ctx().IdSquadraUtente); });
    // It keeps the 18 strongest.
    a.registraSchermo(QStringLiteral("ConvocazioniRoster"), [](const ParametriSchermo&) {
        // The first kMassimoTesserati players of the strongest-first roster are kept, so Tessera's
        // size check always passes.
        std::vector<int> tenuti;
        for (const GiocatoreTesserabile& g : RosaDaTesserare()) {
            if (static_cast<int>(tenuti.size()) >= kMassimoTesserati) break;
            tenuti.push_back(g.id);
        }
        ConcludiTesseramento(tenuti);
    });
}

}  // namespace corvana
