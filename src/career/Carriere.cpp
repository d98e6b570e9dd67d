#include "career/Carriere.h"
#include "career/Avvio.h"
#include "career/IstantaneaCarriera.h"

#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "core/Preferenze.h"
#include "core/Schema.h"
#include "core/Schemi.h"
#include "core/Staff.h"
#include "nationals/RipresaTorneo.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"
#include "prematch/Amichevoli.h"
#include "season/FineStagione.h"
#include "squad/Formazione.h"

namespace corvana {

namespace {

const QString kTitolo = QStringLiteral("Corvana 2008");

// Lookup indexes rebuilt at every load: the table and the index's name.
struct IndiceCaricamento {
    TabellaDiCarriera tabella;
    const char* indice;
};
const IndiceCaricamento kIndiciCaricamento[] = {{TabGiocatori, "PrimaryKey"},
                                                {TabGiocatori, "SoloId"},
                                                {TabGiocatori, "Svincolati"},
                                                {TabGiocatori, "Prestiti"},
                                                {TabSquadre, "SoloId"},
                                                {TabGiocatoriCoppe, "PrimaryKey"},
                                                {TabGiocatoriStorico, "Stagione"},
                                                {TabCalendario, "PrimaryKey"},
                                                {TabCalendario, "Giocate"},
                                                {TabCalendario, "Serie"},
                                                {TabCalendario, "DaGiocare"},
                                                {TabCalendario, "NonGiocate"},
                                                {TabCalendario, "Segnaposto"},
                                                {TabCalendario, "SegnapostoOspiti"},
                                                {TabImpostazioni, "Chiave"},
                                                {TabNews, "Prog"},
                                                {TabTrasferimenti, "Data"}};

void riparaGiocatori(Database& db) {
    const QString g = TabGiocatori();
    struct Riga {
        int64_t rowid;
        int eta, etaMax, anno;
        double stipendio, forza;
    };
    std::vector<Riga> righe;
    {
        Cursore c = db.query(QStringLiteral("SELECT rowid, Eta, EtaMax, Anno, Stipendio, Forza FROM %1 "
                                            "WHERE Stipendio = 0 OR EtaMax = 0 OR Eta < 16 ORDER BY Id")
                                 .arg(g));
        while (c.next())
            righe.push_back({c.valore(0).toLong(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toInt(), c.valore(4).toDouble(),
                             c.valore(5).toDouble()});
    }
    for (Riga& r : righe) {
        if (r.etaMax == 0) r.etaMax = static_cast<int>(Int(Rnd() * 5)) + 33;
        if (r.eta < 16) r.eta = ctx().AnnoBase - r.anno;
        if (r.eta > r.etaMax) r.etaMax = r.eta;
        if (r.stipendio == 0) {
            r.stipendio = (r.forza - 600) / 20.0 * 1000;
            if (r.stipendio <= 0) r.stipendio = 200;
        }
        db.exec(QStringLiteral("UPDATE %1 SET Eta = ?, EtaMax = ?, Stipendio = ? WHERE rowid = ?").arg(g),
                {r.eta, r.etaMax, r.stipendio, static_cast<long long>(r.rowid)});
    }
}

}  // namespace

std::vector<CarrieraSalvata> ElencoCarriere() {
    std::vector<CarrieraSalvata> r;
    Cursore c =
        DbSav().query(QStringLiteral("SELECT U.ID, U.GIOCATORE, U.SALVA, U.TIPO, U.SQUADRA, S.Squadra, S.Citta, S.Logo FROM UTENTI U "
                                     "JOIN base.SQUADRE_BASE S ON S.Id = U.SQUADRA "
                                     "WHERE EXISTS (SELECT 1 FROM base.GIOCATORI_BASE G WHERE G.Squadra = S.Id) "
                                     "GROUP BY U.ID ORDER BY U.ID, S.Squadra, S.Citta"));
    while (c.next())
        r.push_back({c.valore(0).toInt(), c.valore(1).toString(), c.valore(2).toString(), c.valore(3).toString(), c.valore(4).toInt(),
                     c.valore(5).toString(), c.valore(6).toString(), c.valore(7).toString()});
    return r;
}

QStringList TabelleMancanti(int slot) {
    QStringList r;
    for (const DefTabella& t : TabelleCarriera())
        if (!DbSav().esisteTabella(NomeTabella(t.nome, slot))) r << t.nome;
    return r;
}

EsitoCaricamento CaricaCarriera(int slot, const std::function<void()>& caricata) {
    Database& db = DbSav();
    if (slot <= 0) return EsitoCaricamento::NonSelezionata;
    // A file damaged since the start is refused before anything is read or written.
    if (const QString difetti = DifettiFileGioco(); !difetti.isEmpty()) {
        MostraMessaggio(difetti, QStringLiteral("att"), kTitolo);
        return EsitoCaricamento::Rifiutata;
    }
    int squadra = 0;
    QString allenatore, tipo;
    {
        Cursore c = db.query(QStringLiteral("SELECT SQUADRA, GIOCATORE, TIPO FROM UTENTI WHERE ID = ?"), {slot});
        if (!c.next()) return EsitoCaricamento::NonSelezionata;
        squadra = c.valore(0).toInt();
        allenatore = c.valore(1).toString();
        tipo = c.valore(2).toString();
    }
    // Checks first: the context is set only for a career that can be loaded.
    if (!TabelleMancanti(slot).isEmpty()) {
        MostraMessaggio(QStringLiteral("Questa partita è danneggiata (mancano alcune tabelle) e non può essere caricata!"),
                        QStringLiteral("att"), kTitolo);
        return EsitoCaricamento::Rifiutata;
    }
    bool nazionale = false;
    {
        Cursore c = db.query(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(TabGiocatori(slot)));
        nazionale = c.haColonna(QStringLiteral("Nazionale"));
    }
    if (!nazionale) {
        MostraMessaggio(QStringLiteral("Questa partita è stata creata con una versione precedente di Corvana e non può essere caricata!"),
                        QStringLiteral("att"), kTitolo);
        return EsitoCaricamento::Rifiutata;
    }

    Contesto& x = ctx();
    const IstantaneaCarriera prima = IstantaneaCarriera::prendi();
    try {
        Transazione t(db);
        x.IdSquadraUtente = squadra;
        x.SlotCarriera = slot;
        x.NomeAllenatore = allenatore;
        x.TipoCarriera = tipo;
        x.CarrieraAttiva = true;
        x.ModalitaNazionale = false;
        CaricaStaff();
        CaricaPreferenze();
        CreaSchemi();
        for (const auto& [tabella, indice] : kIndiciCaricamento) db.exec(SqlEliminaIndice(QLatin1String(indice), tabella()));
        for (const auto& [tabella, indice] : kIndiciCaricamento)
            db.exec(SqlCreaIndice(tabella.definizione(), QLatin1String(indice), tabella()));
        db.exec(QStringLiteral("DELETE FROM main.T_SERIE"));
        const QString colSerie = TabellaTSerie().nomiColonne().join(u',');
        db.exec(QStringLiteral("INSERT INTO main.T_SERIE (%1) SELECT %1 FROM base.T_serie ORDER BY rowid").arg(colSerie));
        const QString tab = TabImpostazioni();
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave IN ('INFO', 'STATI', 'NAZIO')").arg(tab));
        db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore, Formula, Descr) SELECT Chiave, Valore, Formula, Descr FROM base.Tab_Base "
                               "WHERE Chiave IN ('INFO', 'STATI', 'NAZIO') ORDER BY rowid")
                    .arg(tab));
        riparaGiocatori(db);

        // A national-team tournament in progress ('SQUADRA' row) gives the
        // user the side he manages; otherwise the clubs get their line-ups.
        if (!RipristinaTorneoAlCaricamento()) {
            std::vector<int> senza;
            {
                Cursore c = db.query(
                    QStringLiteral(
                        "SELECT DISTINCT S.Id FROM %1 S JOIN %2 G ON S.Id = G.Squadra WHERE S.Id <> ? AND G.Posiz = 0 ORDER BY S.Id")
                        .arg(TabSquadre(), TabGiocatori()),
                    {x.IdSquadraUtente});
                while (c.next()) senza.push_back(c.valore(0).toInt());
            }
            for (int id : senza) {
                x.SquadraCurata = false;
                ImpostaFormazione(id);
            }
        }
        t.conferma();
    } catch (...) {
        prima.ripristina();
        throw;
    }
    // Compaction in place: VACUUM rebuilds the file through the save's log,
    // so the only copy of the careers is never at risk.
    db.svuotaCache();
    try {
        db.exec(QStringLiteral("VACUUM"));
    } catch (const ErroreDb&) {
        // A file that cannot be compacted now is still whole: it is loaded as it is.
    }
    if (caricata) caricata();
    // The season is over, its end not past, while one is due or under way:
    // the context as the last day played leaves it, before the desk comes
    // (which then shows no day's button). An unreadable stage is reported
    // below, where the season end is taken up.
    try {
        x.StagioneFinita = FineStagioneDaCompletare();
    } catch (const ErroreDb&) {
        x.StagioneFinita = false;
    }
    x.SlotFineStagioneFermata = 0;
    PassaAlFrame();
    // A season end due or under way is taken up where it stopped; a
    // tournament's call-ups or its end, on their screens. The career is
    // loaded whatever happens to it: a step that fails is rolled back, and
    // the season end stays stopped there until the player takes it up.
    try {
        if (FineStagioneDaCompletare()) ProseguiFineStagione();
        else RiapriTorneoNazionale();
    } catch (const ErroreDb& e) {
        if (FineStagioneFermata()) MostraFineStagioneFermata(e);
        else MostraErrore(QStringLiteral("La chiusura della stagione si è interrotta: %1"), e, kTitolo);
    }
    return EsitoCaricamento::Caricata;
}

QString TestoCaricamentoFallito() { return QStringLiteral("Impossibile caricare la partita: %1"); }

void EliminaCarriera(int slot) {
    if (slot <= 0) return;
    Database& db = DbSav();
    {
        Transazione t(db);
        db.exec(QStringLiteral("DELETE FROM UTENTI WHERE ID = ?"), {slot});
        for (const DefTabella& def : TabelleCarriera())
            db.exec(QStringLiteral("DROP TABLE IF EXISTS main.%1").arg(NomeTabella(def.nome, slot)));
        t.conferma();
    }
    db.svuotaCache();
    Contesto& x = ctx();
    if (x.CarrieraAttiva && x.SlotCarriera == slot) {
        x.SlotCarriera = 0;
        x.IdSquadraUtente = 0;
        x.NomeAllenatore.clear();
        x.TipoCarriera.clear();
        x.CarrieraAttiva = false;
        x.ModalitaNazionale = false;
        ResetStaff();
    }
}

}  // namespace corvana
