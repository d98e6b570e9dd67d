#include "clubupdate/GiornataClub.h"

#include "club/ContrattiStagione.h"
#include "clubupdate/Bilanciamento.h"
#include "clubupdate/BloccoMensile.h"
#include "clubupdate/EventiClub.h"
#include "clubupdate/Trattative.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Impostazioni.h"
#include "core/Letture.h"
#include "core/News.h"
#include "core/SquadreRiservate.h"
#include "core/Staff.h"
#include "engine/CaricaPartita.h"
#include "engine/CopiaRosa.h"
#include "platform/base/Formato.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <unordered_map>

namespace corvana {

namespace {

// The season a date belongs to, by the year in which it starts (July on).
int annoStagione(const Data& d) { return d.mese() >= 7 ? d.anno() : d.anno() - 1; }

// Payments made once per season are remembered in the settings ('INCASSO'
// rows: Valore the payment, Formula the season's first year).
bool giaIncassato(const QString& voce, const Data& giorno) {
    return !DbSav()
                .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Chiave = 'INCASSO' AND Valore = ? AND Formula = ? LIMIT 1")
                            .arg(TabImpostazioni()),
                        {voce, QString::number(annoStagione(giorno))})
                .isEmpty();
}

void segnaIncasso(const QString& voce, const Data& giorno) {
    AggiungiImpostazione(QStringLiteral("INCASSO"), voce, QString::number(annoStagione(giorno)));
}

int ordine(const QString& serie) {
    if (GiornataCampionato(serie)) return 0;
    if (GiornataC1Regolare(serie)) return 1;
    return 2;
}

bool giocata(const GiornoGiocato& g, const std::function<bool(const CompetizioneGiocata&)>& prova) {
    return std::any_of(g.competizioni.begin(), g.competizioni.end(), prova);
}

// The user's injured players whose return date has come are back.
void rientriInfortunati(const Data& giorno) {
    Database& db = DbSav();
    const QString giocatori = TabGiocatori();
    std::vector<int> ids;
    {
        Cursore c = db.query(
            QStringLiteral("SELECT Id FROM %1 WHERE DATAINF <= ? AND DATAINF IS NOT NULL AND Squadra = ? ORDER BY Id").arg(giocatori),
            {giorno.iso(), ctx().IdSquadraUtente});
        while (c.next()) ids.push_back(c.valore(0).toInt());
    }
    for (int id : ids) {
        db.exec(QStringLiteral("UPDATE %1 SET DATAINF = NULL, TERAPIA = 0, TIPOINF = 0 WHERE Id = ?").arg(giocatori), {id});
        InserisciNews(6, QStringLiteral("Infortunio recuperato"),
                      QStringLiteral("Il giocatore ") + LeggiCognomeGiocatore(id).toString() +
                          QStringLiteral(" è rientrato dall'infortunio"));
    }
}

double somma(const QString& campo, const QString& tabella) {
    const double s = DbSav().scalar(QStringLiteral("SELECT SUM(%1) FROM %2 WHERE Scelto = 1").arg(campo, tabella)).toDouble();
    return std::isfinite(s) ? s : 0;
}

void incassoSponsor(const Data& giorno) {
    if (giaIncassato(QStringLiteral("SPONSOR"), giorno)) return;
    segnaIncasso(QStringLiteral("SPONSOR"), giorno);
    const double totale = somma(QStringLiteral("base_inc"), TabSponsor());
    if (totale == 0) return;
    RegistraMovimento(QStringLiteral("Sponsorizzazioni"), totale);
    InserisciNews(2, QStringLiteral("Incasso dagli sponsor"),
                  QStringLiteral("Avete ricevuto ") + FormatoNumero(totale) +
                      QStringLiteral(".000 dagli Sponsor come da contratto stipulato"));
}

void incassoTecnico(const Data& giorno) {
    if (giaIncassato(QStringLiteral("TECNICO"), giorno)) return;
    segnaIncasso(QStringLiteral("TECNICO"), giorno);
    const double totale = somma(QStringLiteral("contratto"), TabTecnico());
    if (totale == 0) return;
    RegistraMovimento(QStringLiteral("Sponsor Tecnico"), totale);
    InserisciNews(2, QStringLiteral("Incasso sponsor tecnico"),
                  QStringLiteral("Avete ricevuto ") + FormatoNumero(totale) +
                      QStringLiteral(".000 dallo Sponsor Tecnico come da contratto stipulato"));
}

// Who each club fields on a league day: a club that played, what its match
// fielded and started (the latest of its matches); any other, what it will
// field and start in its next match, as the line-ups' copy of the roster
// gives it. Each club is asked once.
class InCampoDelGiorno {
public:
    InCampoDelGiorno(const GiornoGiocato& giorno, const copiarosa::Specchio& copia) : copia_(copia) {
        for (const SquadraInCampo& c : giorno.inCampo) giocato_[c.Squadra] = &c;
    }
    const SquadraInCampo& di(int squadra) {
        if (const auto g = giocato_.find(squadra); g != giocato_.end()) return *g->second;
        auto it = letti_.find(squadra);
        if (it == letti_.end()) {
            std::optional<SquadraInCampo> c = InCampoDallaCopia(copia_, squadra);
            if (!c) c = LeggiSquadraInCampo(DbSav(), ctx().SlotCarriera, squadra);
            it = letti_.emplace(squadra, std::move(*c)).first;
        }
        return it->second;
    }

private:
    const copiarosa::Specchio& copia_;
    std::unordered_map<int, const SquadraInCampo*> giocato_;
    std::unordered_map<int, SquadraInCampo> letti_;
};

// The rows the league day's form rules may write, by rowid in increasing
// order, from the copy of the roster: whom the rest reaches, and every row
// the checks after it may change. The statements still test each row for
// what they change: the second list only needs to hold them all.
struct RigheDellaForma {
    // The healthy players below full form whom their club does not field:
    // a pool's (nobody fields them), one of no club, or one his club's match
    // did not field or its next one will not.
    std::vector<int64_t> riposo;
    // Those, and the rows whose form is out of 0-100 or not a number, whose
    // MVP counter may be empty, or who have a return date.
    std::vector<int64_t> daVedere;
};

RigheDellaForma righeDellaForma(const copiarosa::Specchio& copia, InCampoDelGiorno& inCampo) {
    struct Candidato {
        int64_t rowid;
        int squadra, id;
    };
    std::vector<Candidato> candidati;
    RigheDellaForma r;
    for (const auto& [rowid, g] : copia.righe) {
        const copiarosa::DatiScheda& d = g.scheda;
        if (!d.infortunato && d.formaNumero && d.forma < 100) candidati.push_back({rowid, g.squadra, g.voce.id});
        if (d.infortunato || !d.formaNumero || d.forma > 100 || d.forma < 0 || d.mvpVuoto) r.daVedere.push_back(rowid);
    }
    // Asked once the walk of the copy is over: a club the copy cannot tell
    // of is read from the database, which may bring the copy up to date.
    for (const Candidato& c : candidati)
        if (c.squadra == copiarosa::kNessunClub || Svincolati(c.squadra) || !inCampo.di(c.squadra).Schierato(c.id)) {
            r.riposo.push_back(c.rowid);
            r.daVedere.push_back(c.rowid);
        }
    std::sort(r.riposo.begin(), r.riposo.end());
    std::sort(r.daVedere.begin(), r.daVedere.end());
    r.daVedere.erase(std::unique(r.daVedere.begin(), r.daVedere.end()), r.daVedere.end());
    return r;
}

// Runs `testo` on the rows `righe`, a part at a time: its lowest place
// marker left (QString::arg) takes the rows' marks, bound after the values
// `prima`. The marks are as many as the next power of two, 16 at least, the
// ones left over Null, which no rowid matches: a few texts serve every
// count.
void suRighe(Database& db, const QString& testo, const Parametri& prima, const std::vector<int64_t>& righe) {
    constexpr size_t kPerVolta = 512;  // well within the engine's bound on a statement's values
    for (size_t i = 0; i < righe.size(); i += kPerVolta) {
        const size_t n = std::min(kPerVolta, righe.size() - i);
        size_t segni = 16;
        while (segni < n) segni *= 2;
        Parametri p = prima;
        p.reserve(prima.size() + segni);
        for (size_t k = 0; k < n; ++k) p.emplace_back(static_cast<long long>(righe[i + k]));
        p.resize(prima.size() + segni, Valore::null());
        db.exec(testo.arg(Segnaposti(segni)), p);
    }
}

// The user's starters out of position tire: big men in the first three
// places of his five `u`, small players in the last two.
void fuoriRuolo(const SquadraInCampo& u) {
    const int utente = ctx().IdSquadraUtente;
    const auto stanca = [&](size_t da, size_t a, const char* ruoli) {
        Parametri p;
        for (size_t k = da; k < a; ++k)
            if (u.Quintetto[k] != 0) p.emplace_back(u.Quintetto[k]);
        if (p.empty()) return;
        const size_t n = p.size();
        p.emplace_back(utente);
        DbSav().exec(QStringLiteral("UPDATE %1 SET Forma = Forma - 20 WHERE Id IN (%2) AND Ruolo IN (%3) AND Squadra = ?")
                         .arg(TabGiocatori(), Segnaposti(n), QLatin1String(ruoli)),
                     p);
    };
    stanca(0, 3, "'AG', 'C', 'AG/C'");
    stanca(3, 5, "'AP', 'PM', 'G', 'PM/G', 'G/AP'");
}

// Form, MVP counters and other clubs' injuries on a league day. Who plays
// is asked before anything is written. Then the rested players' form, and
// on every row: every form kept from 0 to 100; no MVP counter left empty;
// the other clubs' injured players whose return date has come back at full
// form (never one who rested: he has no return date). Then the user's
// starters out of position, who are never among those back. The copy of
// the roster names the rows each statement may write, so that none walks
// the whole table.
void bloccoCampionato(const GiornoGiocato& giorno) {
    Database& db = DbSav();
    const QString g = TabGiocatori();
    const copiarosa::Specchio& copia = copiarosa::righeAggiornate(db, g);
    InCampoDelGiorno inCampo(giorno, copia);
    const RigheDellaForma righe = righeDellaForma(copia, inCampo);
    const SquadraInCampo& utente = inCampo.di(ctx().IdSquadraUtente);
    suRighe(db, QStringLiteral("UPDATE %1 SET Forma = Forma + 25 WHERE rowid IN (%2) AND DATAINF IS NULL AND Forma < 100").arg(g), {},
            righe.riposo);
    const QString rientro = QStringLiteral("(DATAINF <= ?1 AND Squadra <> ?2)");
    suRighe(db,
            QStringLiteral("UPDATE %1 SET Forma = CASE WHEN %2 THEN 100 WHEN Forma > 100 THEN 100 WHEN Forma < 0 THEN 0 ELSE Forma END, "
                           "MVP = COALESCE(MVP, 0), DATAINF = CASE WHEN %2 THEN NULL ELSE DATAINF END, "
                           "TERAPIA = CASE WHEN %2 THEN 0 ELSE TERAPIA END, TIPOINF = CASE WHEN %2 THEN 0 ELSE TIPOINF END "
                           "WHERE rowid IN (%3) AND (MVP IS NULL OR Forma > 100 OR Forma < 0 OR %2)")
                .arg(g, rientro),
            {giorno.data.iso(), ctx().IdSquadraUtente}, righe.daVedere);
    db.exec(QStringLiteral("UPDATE %1 SET MVP = 0 WHERE MVP IS NULL").arg(TabGiocatoriCoppe()));
    fuoriRuolo(utente);
}

// The Serie A round that times the half-season premium: that of the latest
// played Serie A date, or of the first Serie A date before any is played.
int giornataSerieA() {
    Database& db = DbSav();
    const QString cal = TabCalendario();
    Valore d = UltimaDataGiocataSerieA();
    if (d.vuoto()) d = db.scalar(QStringLiteral("SELECT MIN(Data) FROM %1 WHERE Serie = 'A' AND PF = 0").arg(cal));
    if (d.vuoto()) return 0;
    return db.scalar(QStringLiteral("SELECT Gio FROM %1 WHERE Serie = 'A' AND Data = ? ORDER BY rowid LIMIT 1").arg(cal), {d}).toInt();
}

void premioMetaStagione(const GiornoGiocato& giorno) {
    Database& db = DbSav();
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(TabSeriePlayoff())).isEmpty()) return;
    if (!giocata(giorno, [](const CompetizioneGiocata& c) { return GiornataAoB(c.serie) && GiornataCampionato(c.serie); })) return;
    if (giornataSerieA() != 17) return;
    if (giaIncassato(QStringLiteral("PREMIO"), giorno.data)) return;
    segnaIncasso(QStringLiteral("PREMIO"), giorno.data);
    const Valore posizione = db.scalar(QStringLiteral("SELECT Posizione FROM %1 WHERE Id = ?").arg(TabSquadre()), {ctx().IdSquadraUtente});
    const double totale = PremioPosizioneSponsor(posizione.toInt());
    if (totale == 0) return;
    RegistraMovimento(QStringLiteral("Sponsorizzazioni"), totale);
    InserisciNews(2, QStringLiteral("Incasso dagli Sponsor"),
                  QStringLiteral("Avete ricevuto ") + FormatoNumero(totale) +
                      QStringLiteral(".000 dagli Sponsor per la posizione in campionato al termine del girone d'andata"));
}

void lavoriPalazzetto() {
    Database& db = DbSav();
    const QString lavori = TabLavori();
    db.exec(QStringLiteral("UPDATE %1 SET Settimane = Settimane - 1").arg(lavori));
    Cursore c = db.query(QStringLiteral("SELECT Settimane, Importo, Posti FROM %1 ORDER BY rowid LIMIT 1").arg(lavori));
    if (!c.next()) return;
    if (c.valore(0).isNull() || c.valore(0).toDouble() > 0) return;
    const double importo = c.valore(1).toDouble();
    const int64_t posti = c.valore(2).toLong();
    InserisciNews(1, QStringLiteral("Lavori di ampliamento"), QStringLiteral("I lavori di ampliamento del Palazzetto sono terminati"));
    RegistraMovimento(QStringLiteral("Lavori Palazzetto"), -importo);
    db.exec(QStringLiteral("UPDATE %1 SET Capienza = Capienza + ? WHERE Id = ?").arg(TabSquadre()),
            {static_cast<long long>(posti), ctx().IdSquadraUtente});
    db.exec(QStringLiteral("DELETE FROM %1").arg(lavori));
}

void manutenzione() {
    const QString serie = LeggiSerieSquadra(ctx().IdSquadraUtente).toString().toUpper();
    double fattore = 0;
    if (serie.startsWith(QLatin1String("A2"))) fattore = 9;
    else if (serie.startsWith(u'A')) fattore = 10;
    else if (serie.startsWith(QLatin1String("B1"))) fattore = 7;
    else if (serie.startsWith(QLatin1String("B2"))) fattore = 5;
    else if (serie.startsWith(QLatin1String("C1"))) fattore = 3;
    const double capienza =
        DbSav().scalar(QStringLiteral("SELECT Capienza FROM %1 WHERE Id = ?").arg(TabSquadre()), {ctx().IdSquadraUtente}).toDouble();
    RegistraMovimento(QStringLiteral("Manutenzione"), 0.0 - capienza / 2500 * fattore);
}

}  // namespace

bool GiornataC1Regolare(const QString& s) {
    const QString u = s.toUpper();
    return u.startsWith(QLatin1String("C1")) && u != QLatin1String("C1FP") && u != QLatin1String("C1SP") && u != QLatin1String("C1QP");
}

bool GiornataCampionato(const QString& s) {
    const QString u = s.toUpper();
    return u.startsWith(u'N') || u == QLatin1String("A") || u == QLatin1String("A2") || u.startsWith(QLatin1String("B1")) ||
           u.startsWith(QLatin1String("B2")) || u.endsWith(u'P') || u == QLatin1String("SUP");
}

bool GiornataAoB(const QString& s) {
    const QString u = s.toUpper();
    return u.startsWith(u'A') || u.startsWith(u'B');
}

QString SerieDelGiorno(const GiornoGiocato& giorno) {
    QString migliore;
    for (const CompetizioneGiocata& c : giorno.competizioni) {
        if (c.serie.isEmpty()) continue;
        if (migliore.isEmpty() || std::pair(ordine(c.serie), c.serie.toUpper()) < std::pair(ordine(migliore), migliore.toUpper()))
            migliore = c.serie;
    }
    return migliore;
}

GiornoGiocato GiornoDaCalendario(const Data& data) {
    GiornoGiocato g;
    g.data = data;
    Cursore c = DbSav().query(QStringLiteral("SELECT Serie, Gio FROM %1 WHERE Data = ? AND PF <> 0 ORDER BY rowid").arg(TabCalendario()),
                              {data.iso()});
    while (c.next()) {
        const QString serie = c.valore(0).toString();
        const bool presente = std::any_of(g.competizioni.begin(), g.competizioni.end(),
                                          [&](const CompetizioneGiocata& x) { return x.serie.compare(serie, Qt::CaseInsensitive) == 0; });
        if (!presente) g.competizioni.push_back({serie, c.valore(1).toInt()});
    }
    return g;
}

GiornoGiocato UltimoGiornoGiocato() {
    const Data d = UltimaDataGiocata();
    if (!d.valida()) return {};
    return GiornoDaCalendario(d);
}

EsitoGiornata ElaboraGiornata(const GiornoGiocato& giorno) {
    Database& db = DbSav();
    Transazione t(db, Transazione::Annidata::Unita);
    CaricaStaff();
    EsitoGiornata esito;
    esito.serie = SerieDelGiorno(giorno);
    ctx().SerieCorrente = esito.serie;
    const bool nazionale = ctx().ModalitaNazionale;

    if (!nazionale) rientriInfortunati(giorno.data);

    // The user's proposals come one day closer to their answer.
    db.exec(QStringLiteral("UPDATE %1 SET Settimane = Settimane - 1").arg(TabMercato()));
    db.exec(QStringLiteral("UPDATE %1 SET Descr = CASE Descr WHEN '2' THEN '1' ELSE '0' END WHERE Chiave LIKE 'PROLUNG\\_%' ESCAPE '\\' "
                           "AND Descr IN ('1', '2')")
                .arg(TabImpostazioni()));
    VerificaOfferte();
    VerificaRinnovi();

    // The C1 regular season is the clock of the sponsors' payments.
    if (giocata(giorno, [](const CompetizioneGiocata& c) { return GiornataC1Regolare(c.serie) && c.gio == 4; }))
        incassoSponsor(giorno.data);
    if (giocata(giorno, [](const CompetizioneGiocata& c) { return GiornataC1Regolare(c.serie) && c.gio == 1; }))
        incassoTecnico(giorno.data);

    if (giocata(giorno, [](const CompetizioneGiocata& c) { return GiornataCampionato(c.serie); })) {
        bloccoCampionato(giorno);
        if (!nazionale) {
            premioMetaStagione(giorno);
            lavoriPalazzetto();
            manutenzione();
        }
    }

    // The lower-series cup's days, in September before the league, run the
    // daily steps but not the monthly block: a season's first wages and
    // market session come with the Supercup, on 2 October, and are not paid
    // again a fortnight after a cup day's.
    const bool coppaSerieMinori =
        giocata(giorno, [](const CompetizioneGiocata& c) { return c.serie.startsWith(QLatin1String("CB"), Qt::CaseInsensitive); });
    if (!nazionale && !coppaSerieMinori && giorno.data.valida() && MeseDaElaborare(giorno.data)) {
        EseguiBloccoMensile(giorno.data);
        esito.bloccoMensile = true;
        esito.fermaAvanzamento = true;
    }

    if (giorno.partitaUtente) EventiCasualiClub();
    AggiornaFormazioniAltriClub();
    t.conferma();
    return esito;
}

bool BilanciamentoDelGiorno(const GiornoGiocato& giorno) {
    const bool turno = giocata(giorno, [](const CompetizioneGiocata& c) {
        const QString s = c.serie.toUpper();
        if (s == QLatin1String("A")) return c.gio == 8 || c.gio == 17;
        if (s == QLatin1String("A2") || s.startsWith(QLatin1String("B1")) || s.startsWith(QLatin1String("B2")))
            return c.gio == 7 || c.gio == 15;
        return false;
    });
    if (!turno) return false;
    Transazione t(DbSav());
    BilanciaSquadre(false);
    t.conferma();
    return true;
}

}  // namespace corvana
