#include "core/Svincoli.h"
#include "core/Agganci.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/News.h"
#include "core/Offerte.h"
#include "core/Porte.h"
#include "core/SquadreRiservate.h"
#include "core/Trasferimenti.h"
#include "platform/base/Casuale.h"

#include <algorithm>
#include <vector>

namespace corvana {

namespace {

// A hook, set by the wiring: not state, no reset.
ArchiviaGiocatore& archiviatore() {
    static ArchiviaGiocatore f;
    return f;
}

const QString kPiccoli = QStringLiteral("'PM','G','AP','PM/G','G/AP'");
const QString kGrandi = QStringLiteral("'C','AG','AG/C','AP/AG'");

bool piccolo(const QString& ruolo) {
    static const QStringList r{QStringLiteral("PM"), QStringLiteral("G"), QStringLiteral("AP"), QStringLiteral("PM/G"),
                               QStringLiteral("G/AP")};
    return r.contains(ruolo.trimmed(), Qt::CaseInsensitive);
}

// How far below its squad's mean a player must be for his club to let him go.
constexpr double kSottoLaMedia = 20;

}  // namespace

bool TrattenutoDalClub(int club, double forza) {
    const Valore media = DbSav().scalar(QStringLiteral("SELECT AVG(Forza) FROM %1 WHERE Squadra = ? AND (Nascosto = 0 OR Nascosto IS NULL) "
                                                       "AND (Ritiro = 0 OR Ritiro IS NULL)")
                                            .arg(TabGiocatori()),
                                        {club});
    return !media.vuoto() && forza > media.toDouble() - kSottoLaMedia;
}

void ImpostaArchiviaGiocatore(ArchiviaGiocatore f) { archiviatore() = std::move(f); }
bool ArchiviaGiocatoreImpostato() { return static_cast<bool>(archiviatore()); }

void ArchiviaStatisticheGiocatore(int idGiocatore, int fineStagione, int anno) {
    ChiamaAggancio("archiviaGiocatore", archiviatore(), idGiocatore, fineStagione, anno);
}

int ClubUtente() {
    if (ctx().ModalitaNazionale) {
        const Valore v =
            DbSav().scalar(QStringLiteral("SELECT Valore FROM %1 WHERE Chiave = 'SQUADRA' ORDER BY rowid LIMIT 1").arg(TabImpostazioni()));
        if (!v.vuoto()) return v.toInt();
    }
    return ctx().IdSquadraUtente;
}

void SvincolaGiocatore(int idGiocatore, int squadra, const QString& oggetto, const QString& descrizione) {
    Database& db = DbSav();
    Transazione t(db);
    ArchiviaStatisticheGiocatore(idGiocatore, 0, 0);
    CancellaOfferta(idGiocatore);
    // A request for him lapses with his leaving: Mercato 0, and the loan
    // club it named in SqPrestito with it.
    db.exec(
        QStringLiteral("UPDATE %1 SET Squadra = ?, Posiz = 0, "
                       "SqPrestito = CASE WHEN Mercato <> 0 AND SqPrestito = Mercato THEN 0 ELSE SqPrestito END, Mercato = 0 WHERE Id = ?")
            .arg(TabGiocatori()),
        {kSvincolatiOfferti, idGiocatore});
    RegistraTrasferimento(idGiocatore, squadra, kSvincolatiOfferti, 0);
    if (squadra == ctx().IdSquadraUtente || squadra == ClubUtente()) InserisciNews(4, oggetto, descrizione);
    t.conferma();
}

void SvincolaEccedenti(bool fineStagione) {
    Database& db = DbSav();
    const QString giocatori = TabGiocatori();
    const int utente = ctx().IdSquadraUtente;
    // While the user coaches a national team, his club is the one kept in the SQUADRA row.
    const int clubUtente = ClubUtente();

    // The walk reads a private list of the players' ids, taken before any
    // release; a player's club and role are read when his draw picks him.
    // The walk goes in order of id, whatever order the table keeps its rows
    // in: read as the table lies and put in order of id here; an id that is
    // not a whole number leaves the order to the database.
    std::vector<int> elenco;
    const QString candidati = QStringLiteral("SELECT Id FROM %1 WHERE Squadra <> ? AND Squadra <> ? AND Squadra <> ? AND Squadra <> ? "
                                             "AND (SqPrestito = 0 OR SqPrestito IS NULL)")
                                  .arg(giocatori);
    const Parametri esclusi{utente, clubUtente, kSvincolatiOfferti, kSvincolatiNascosti};
    bool interi = true;
    {
        Cursore c = db.query(candidati, esclusi);
        while (interi && c.next()) {
            const Valore id = c.valore(0);
            elenco.push_back(id.toInt());
            interi = id.tipo() == Valore::Tipo::Intero && id.toLong() == elenco.back();
        }
    }
    if (interi) {
        if (!std::is_sorted(elenco.begin(), elenco.end())) std::sort(elenco.begin(), elenco.end());
    } else {
        elenco.clear();
        Cursore c = db.query(candidati + QStringLiteral(" ORDER BY Id"), esclusi);
        while (c.next()) elenco.push_back(c.valore(0).toInt());
    }

    // At the season's end the awards screen's bar shows the walk over its
    // first fifth (the summer market and the retirements take the rest), in
    // steps of 5 % of the walk.
    struct Progresso {
        bool attivo;
        int passo = -1;
        const QString finestra = QStringLiteral("PremiAnnuali");
        explicit Progresso(bool a) : attivo(a) {
            if (attivo) PortaProg().inizio(finestra, QString());
        }
        ~Progresso() {
            if (attivo) PortaProg().fine(finestra);
        }
        void segna(int fatto, int totale) {
            if (!attivo || totale <= 0) return;
            const int p = fatto * 20 / totale;
            if (p == passo) return;
            passo = p;
            PortaProg().avanzamento(fatto, 5 * totale, QString());
        }
    } progresso(fineStagione);

    Transazione t(db);
    const QString data = DataTrasferimento().iso();  // the month of the latest played game
    const double soglia = fineStagione ? 940 : 995;
    const int totale = static_cast<int>(elenco.size());
    const QString riga = QStringLiteral("SELECT Squadra, Ruolo, Forza FROM %1 WHERE Id = ? LIMIT 1").arg(giocatori);
    for (int i = 0; i < totale; ++i) {
        const int id = elenco[static_cast<size_t>(i)];
        progresso.segna(i, totale);
        if (Rnd() * 1000 <= soglia) continue;

        Valore squadra;
        QString ruolo;
        double forza = 0;
        {
            Cursore c = db.query(riga, {id});
            if (c.next()) {
                squadra = c.valore(0);
                ruolo = c.valore(1).toString();
                forza = c.valore(2).toDouble();
            }
        }
        if (squadra.vuoto() || TrattenutoDalClub(squadra.toInt(), forza)) continue;
        if (LeggiSerieSquadra(squadra).toString().compare(QLatin1String("DALT"), Qt::CaseInsensitive) == 0) continue;
        const QString conta = QStringLiteral("SELECT count(Id) FROM %1 WHERE Squadra = ?").arg(giocatori);
        if (db.scalar(conta, {squadra}).toLong() <= 11) continue;
        const bool gruppoPiccolo = piccolo(ruolo);
        const int limite = gruppoPiccolo ? 6 : 4;
        const QString inGruppo = conta + QStringLiteral(" AND Ruolo IN (%1)").arg(gruppoPiccolo ? kPiccoli : kGrandi);
        if (db.scalar(inGruppo, {squadra}).toLong() <= limite) continue;

        if (!fineStagione) ArchiviaStatisticheGiocatore(id, 0, 0);
        db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Mercato = 0 WHERE Id = ?").arg(giocatori), {kSvincolatiOfferti, id});
        db.exec(QStringLiteral("INSERT INTO %1 (Data, Gioc, Da, A, Cifra) VALUES (?, ?, ?, ?, 0)").arg(TabTrasferimenti()),
                {data, id, squadra, kSvincolatiOfferti});
    }
    t.conferma();
    progresso.segna(totale, totale);
}

}  // namespace corvana
