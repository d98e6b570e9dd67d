#include "matchday/Giornata.h"

#include "aftermath/Conseguenze.h"
#include "aftermath/Cronaca.h"
#include "aftermath/Vincitore.h"
#include "clubupdate/GiornataClub.h"
#include "core/Agganci.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/FineGiornata.h"
#include "core/GaraUtente.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "core/Parametri.h"
#include "core/Porte.h"
#include "core/Preferenze.h"
#include "core/Record.h"
#include "cups/CoppaItaliaB.h"
#include "engine/CaricaPartita.h"
#include "engine/Partita.h"
#include "frame/Ricostruzione.h"
#include "league/Classifica.h"
#include "league/Risultati.h"
#include "market/RispostaOfferta.h"
#include "matchday/AgganciGiornata.h"
#include "platform/base/Stato.h"
#include "platform/files/Percorsi.h"
#include "squad/Numeri.h"

#include <QFile>
#include <QMultiHash>
#include <filesystem>
#include <utility>
#include <vector>

namespace corvana {

StatoGiornata& statoGiornata() {
    static StatoGiornata s;
    return s;
}

// A hook, set by the wiring: not state, no reset.
AgganciGiornata& agganciGiornata() {
    static AgganciGiornata a;
    return a;
}

void GiocaSenzaFinestra(Partita& p) { p.GiocaTutta(); }
void NessunDeskDaRicostruire() {}
void NessunaPartitaDaOsservare(const Partita&) {}
void NessunRiepilogoDaAttendere() {}

namespace {

bool esiste(const QString& sql, const Parametri& p = {}) { return !DbSav().scalar(sql, p).isEmpty(); }

void chiudiAttese() {
    PortaProg().fine(QStringLiteral("Wait"));
    PortaProg().fine(QStringLiteral("WaitLight"));
}

bool inizia(const QString& s, const char* prefisso) { return s.startsWith(QLatin1String(prefisso), Qt::CaseInsensitive); }
bool finisce(const QString& s, const char* suffisso) { return s.endsWith(QLatin1String(suffisso), Qt::CaseInsensitive); }
bool uguale(const QString& s, const char* codice) { return s.compare(QLatin1String(codice), Qt::CaseInsensitive) == 0; }
template <class... C>
bool unoDi(const QString& s, C... codici) {
    return (uguale(s, codici) || ...);
}

// The report of the user's match, once per day on which the user played.
bool cronacaPubblicata = false;
void pubblicaCronaca() {
    StatoGiornata& s = statoGiornata();
    if (!s.PartitaUtenteGiocata) return;
    PubblicaCronacaPartita();
    s.PartitaUtenteGiocata = false;
    cronacaPubblicata = true;
}

// Whether the user's club had a game today: only then can its run of
// results have moved.
bool squadraUtenteInCampo = false;

// The daily club update of the day just played, once per day.
bool giornataElaborata = false;
void elaboraGiornata() {
    if (giornataElaborata) return;
    giornataElaborata = true;
    GiornoGiocato g = GiornoDaCalendario(statoGiornata().DataGiornata.valida() ? statoGiornata().DataGiornata : ctx().DataCorrente);
    g.partitaUtente = cronacaPubblicata;
    g.inCampo = statoGiornata().InCampo;
    const EsitoGiornata e = ElaboraGiornata(g);
    if (e.bloccoMensile) statoGiornata().blocchiMensili << g.data.testo().mid(3);
    if (e.fermaAvanzamento) statoFrame().ContinuaFinoAllaFine = false;
}

// The standings take the league games of the date once, whatever
// competition the day is decided on.
void aggiornaClassificaDelGiorno() {
    StatoGiornata& s = statoGiornata();
    if (s.ClassificaAggiornata) return;
    const QString gironi = QStringLiteral("'") + GironiCampionato().join(QStringLiteral("','")) + u'\'';
    if (!esiste(QStringLiteral("SELECT 1 FROM %1 WHERE Data = ? AND PF <> 0 AND Serie IN (%2) LIMIT 1").arg(TabCalendario(), gironi),
                {ctx().DataCorrente.iso()}))
        return;
    AggiornaClassifica();
    s.ClassificaAggiornata = true;
}

// The day's own closing work: the daily update and the standings.
void chiudiGiornata() {
    elaboraGiornata();
    aggiornaClassificaDelGiorno();
}

// The roll-of-honour row of the winner of the last played game of `serie`
// (the honours code `codiceAlbo`, season year + `scartoAnno`). True when the
// row is new: its announcement is then due.
bool scriviVincitore(const QString& serie, const QString& codiceAlbo, int scartoAnno) {
    Cursore q = DbSav().query(QStringLiteral("SELECT Data, Casa, Ospiti, PF, PS FROM %1 WHERE Serie = ? AND PF <> 0 "
                                             "ORDER BY Data DESC, rowid DESC LIMIT 1")
                                  .arg(TabCalendario()),
                              {serie});
    if (!q.next()) return false;
    if (const auto data = Data::daIso(q["Data"].toString())) ctx().AnnoStagione = data->anno();
    const int vincitore = q["PF"].toDouble() > q["PS"].toDouble() ? q["Casa"].toInt() : q["Ospiti"].toInt();
    return ScriviAlbo(codiceAlbo, QString::number(ctx().AnnoStagione + scartoAnno), vincitore);
}

// ---- the day's games ----------------------------------------------------------

void giocaPartiteRadio() {
    StatoGiornata& s = statoGiornata();
    GaraUtente& u = garaUtente();
    StatoFrame& f = statoFrame();
    Database& db = DbSav();
    u.SerieRadio = ctx().SerieCorrente;
    if (f.InizioGiornataRadio) {
        s.DataGiornata = ctx().DataCorrente;
        s.NumeroPartiteRadio = db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Vista = 0 AND Data = ? AND PF < 1 "
                                                        "AND Serie = ?")
                                             .arg(TabCalendario()),
                                         {ctx().DataCorrente.iso(), u.SerieRadio})
                                   .toInt();
        s.IndiceRadio = 0;
        f.InizioGiornataRadio = false;
    }
    PortaProg().inizio(QStringLiteral("WaitLight"), QString());
    struct Gara {
        int casa, ospiti;
        QString serie;
    };
    std::vector<Gara> gare;
    {
        Cursore q = db.query(QStringLiteral("SELECT Casa, Ospiti, Serie FROM %1 WHERE Data = ? AND Vista = 0 AND PF = 0 "
                                            "AND Serie = ? ORDER BY rowid")
                                 .arg(TabCalendario()),
                             {ctx().DataCorrente.iso(), u.SerieRadio});
        while (q.next()) gare.push_back({q.valore(0).toInt(), q.valore(1).toInt(), q.valore(2).toString()});
    }
    for (const Gara& g : gare) {
        if (s.DataGiornata != ctx().DataCorrente) break;
        ctx().SerieCorrente = g.serie;
        if (s.IndiceRadio < static_cast<int>(u.RisultatiRadio.size())) {
            u.RisultatiRadio[static_cast<size_t>(s.IndiceRadio)].casa = g.casa;
            u.RisultatiRadio[static_cast<size_t>(s.IndiceRadio)].ospiti = g.ospiti;
        }
        GiocaPartita(g.casa, g.ospiti, false);
    }
    s.IndiceRadio = 0;
    PortaProg().fine(QStringLiteral("WaitLight"));
}

void giocaPartiteDelGiorno() {
    StatoGiornata& s = statoGiornata();
    StatoFrame& f = statoFrame();
    Database& db = DbSav();
    if (f.InizioGiornataBatch) {
        s.DataGiornata = ctx().DataCorrente;
        s.NumeroPartiteRadio =
            db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Vista = 0 AND Data = ? AND PF < 1").arg(TabCalendario()),
                      {ctx().DataCorrente.iso()})
                .toInt();
        s.IndiceRadio = 0;
        f.InizioGiornataBatch = false;
    }
    if (!s.DataGiornata.valida()) s.DataGiornata = ctx().DataCorrente;
    s.ClassificaAggiornata = false;
    s.PartiteRestanti =
        db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Data = ? AND PF < 1").arg(TabCalendario()), {ctx().DataCorrente.iso()})
            .toInt();
    struct Gara {
        int casa, ospiti, vista, gio;
        QString serie;
        Valore gioGrezzo;
    };
    std::vector<Gara> gare;
    {
        Cursore q = db.query(QStringLiteral("SELECT Casa, Ospiti, Vista, Serie, Gio FROM %1 WHERE Data = ? AND PF = 0 "
                                            "ORDER BY Vista DESC, rowid")
                                 .arg(TabCalendario()),
                             {ctx().DataCorrente.iso()});
        while (q.next()) {
            const Valore gio = q.valore(4);
            gare.push_back({q.valore(0).toInt(), q.valore(1).toInt(), q.valore(2).toInt(), gio.toInt(), q.valore(3).toString(), gio});
        }
    }
    for (const Gara& g : gare) {
        if (s.DataGiornata != ctx().DataCorrente) break;  // the date moved under us
        ctx().SerieCorrente = g.serie;
        s.DataPartita = ctx().DataCorrente;
        s.GiornataPartita = g.gioGrezzo.vuoto() ? QStringLiteral("99") : QString::number(g.gio);
        GiocaPartita(g.casa, g.ospiti, g.vista != 0);
    }
    ctx().MusicaSospesa = false;
    s.ModoRadio = false;
}

// ---- the dispatch --------------------------------------------------------------

// Regular-season triggers, in their order; several may fire on one day.
void triggerStagioneRegolare(const QString& S, int gio) {
    StatoGiornata& s = statoGiornata();
    const AgganciGiornata& a = agganciGiornata();
    const bool altreLeghe = uguale(S, "A2") || inizia(S, "B1") || inizia(S, "B2");
    const bool postStagione = finisce(S, "QP") || finisce(S, "O1") || finisce(S, "O2") || finisce(S, "SP") || finisce(S, "FP");
    if (gio == 3 && (uguale(S, "A") || altreLeghe) && !postStagione) ChiamaAggancio("sorteggiEuropei", a.sorteggiEuropei);
    if (inizia(S, "EU") && gio == 7) {
        chiudiAttese();
        ChiamaAggancio("convocaAllStar", a.convocaAllStar);
    }
    const bool meta = (uguale(S, "A") && gio == 17) || (gio == 15 && altreLeghe);
    if (meta) {
        s.ClassificaAggiornata = true;
        AggiornaClassifica();
        ChiamaAggancio("turniCoppeMeta", a.turniCoppeMeta);
    }
    // Squad balancing of the computer clubs (rounds 8 and 17 of Serie A, 7 and 15 of the others).
    if (((uguale(S, "A") && gio == 8) || (gio == 7 && altreLeghe)) || meta)
        BilanciamentoDelGiorno(GiornoDaCalendario(s.DataGiornata.valida() ? s.DataGiornata : ctx().DataCorrente));
    if (meta) ChiamaAggancio("rassegnaStampa", a.rassegnaStampa, 1);
    if ((uguale(S, "A") && gio == 31) || (uguale(S, "A2") && gio == 29)) {
        s.ClassificaAggiornata = true;
        AggiornaClassifica();
        ChiamaAggancio("playoutPrimoTurno", a.playoutPrimoTurno);
        ChiamaAggancio("rassegnaStampa", a.rassegnaStampa, 2);
    }
    if ((uguale(S, "A") && gio == 33) || (gio == 30 && altreLeghe)) {
        s.ClassificaAggiornata = true;
        AggiornaClassifica();
        ChiamaAggancio("quartiPlayoff", a.quartiPlayoff);
        ChiamaAggancio("rassegnaStampa", a.rassegnaStampa, 3);
    }
    if (uguale(S, "A") && gio == 34) {
        s.ClassificaAggiornata = true;
        AggiornaClassifica();
        ChiamaAggancio("avanzaPlayoffA", a.avanzaPlayoffA);
        for (int fase : {4, 5, 6}) ChiamaAggancio("rassegnaStampa", a.rassegnaStampa, fase);
        statoFrame().ContinuaFinoAllaFine = false;  // the regular season is over
    }
}

// A day of the lower-series cup ends with its screen, unless hidden.
void fineCoppaB() {
    chiudiGiornata();
    if (preferenze().NascondiCOB) AggiornaPannelliAFineGiornata();
    else MostraAFineGiornata(QStringLiteral("CoppaItaliaB"));
}

// The lower-series cup: the next phase after each of its days. True when
// the day was one of the cup's.
bool giornataCoppaB(const QString& S, int gio) {
    if (uguale(S, "CBEL") && gio >= 1 && gio <= 3) {
        if (gio < 3) CreaTurnoCoppaB(gio + 1);
        else CreaGironiCoppaB();
    } else if (inizia(S, "CBG")) {
        ImpostaEsitiCalendario();
        if (gio == 3) CreaSemifinaliCoppaB();
    } else if (uguale(S, "CBSE")) {
        CreaFinaleCoppaB();
    } else {
        return false;
    }
    fineCoppaB();
    return true;
}

void fineOrdinaria(const QString& S, int gio) {
    if (unoDi(S, "FRIE", "STAR")) {
        AggiornaPannelliAFineGiornata();
        return;
    }
    // The same work whether the day's screens show or not; they only show it.
    if (unoDi(S, "A24F", "A24S")) ChiamaAggancio("avanzaFinalFour", agganciGiornata().avanzaFinalFour);
    if (unoDi(S, "CIS", "CIQ", "CIF")) ChiamaAggancio("avanzaFinalEight", agganciGiornata().avanzaFinalEight);
    chiudiGiornata();
    if (!GiornataNascosta(S, gio, statoFrame().SerieUtente, preferenze()) && !ctx().ModalitaNazionale)
        MostraAFineGiornata(QStringLiteral("Risultati"), {{QStringLiteral("serie"), statoFrame().SerieUtente}});
    else if (!ctx().StagioneFinita) AggiornaPannelliAFineGiornata();
}

// Set by the dispatch on the day the season ends.
bool fineStagioneOggi = false;

// Every part of the day's state: the shared state's fields and the flags of
// this file.
auto partiGiornata(const StatoGiornata& s, const bool& cronaca, const bool& inCampo, const bool& elaborata, const bool& fineStagione) {
    const auto& [data, radio, indiceRadio, partiteRadio, restanti, dataPartita, giornataPartita, classifica, utenteGiocata, serieIncontro,
                 opzioni, giocate, attacco, blocchi, inCampoGiornata] = s;
    return std::tie(data, radio, indiceRadio, partiteRadio, restanti, dataPartita, giornataPartita, classifica, utenteGiocata,
                    serieIncontro, opzioni, giocate, attacco, blocchi, inCampoGiornata, cronaca, inCampo, elaborata, fineStagione);
}

const AzzeraStato azzeraGiornata(
    "giornata",
    [] {
        statoGiornata() = StatoGiornata{};
        cronacaPubblicata = squadraUtenteInCampo = giornataElaborata = fineStagioneOggi = false;
    },
    [] {
        StatoGiornata& s = statoGiornata();
        s.DataGiornata = s.DataPartita = Data(2007, 10, 7);
        s.ModoRadio = true;
        s.SerieIncontro = QStringLiteral("A");
        s.IndiceRadio = 1;
        s.NumeroPartiteRadio = s.PartiteRestanti = 8;
        s.GiornataPartita = QStringLiteral("3");
        s.ClassificaAggiornata = s.PartitaUtenteGiocata = true;
        s.OpzioniUtente.TrePunti = true;
        s.partiteGiocate = 5;
        s.SquadraInAttacco = 12;
        s.blocchiMensili = QStringList{QStringLiteral("10/2007")};
        s.InCampo = {SquadraInCampo{3, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}};
        cronacaPubblicata = squadraUtenteInCampo = giornataElaborata = fineStagioneOggi = true;
    },
    [] {
        const StatoGiornata nuovo;
        const bool no = false;
        return ConfrontaParti({"DataGiornata", "ModoRadio", "IndiceRadio", "NumeroPartiteRadio", "PartiteRestanti", "DataPartita",
                               "GiornataPartita", "ClassificaAggiornata", "PartitaUtenteGiocata", "SerieIncontro", "OpzioniUtente",
                               "partiteGiocate", "SquadraInAttacco", "blocchiMensili", "InCampo", "cronacaPubblicata",
                               "squadraUtenteInCampo", "giornataElaborata", "fineStagioneOggi"},
                              partiGiornata(statoGiornata(), cronacaPubblicata, squadraUtenteInCampo, giornataElaborata, fineStagioneOggi),
                              partiGiornata(nuovo, no, no, no, no));
    });

void dispatch() {
    Database& db = DbSav();
    Cursore q =
        db.query(QStringLiteral("SELECT Serie, Data, Gio FROM %1 WHERE PF <> 0 ORDER BY Data DESC, rowid LIMIT 1").arg(TabCalendario()));
    if (!q.next()) {
        AggiornaPannelliAFineGiornata();
        return;
    }
    const QString S = q["Serie"].toString();
    const int gio = q["Gio"].toInt();
    if (const auto d = Data::daIso(q["Data"].toString())) ctx().AnnoStagione = d->anno();
    ctx().SerieCorrente = S;
    const AgganciGiornata& a = agganciGiornata();

    triggerStagioneRegolare(S, gio);
    if (ChiamaAggancio("playoff", a.playoff, S, gio)) {
        // The last final: no report, no results screen, no daily update.
        chiudiAttese();
        fineStagioneOggi = true;
        return;
    }
    if (uguale(S, "SUP")) {
        chiudiAttese();
        const bool nuovo = scriviVincitore(S, QStringLiteral("SUP"), 0);
        chiudiGiornata();  // the day's update comes before the winner's pop-up and news
        if (nuovo) MostraVincitore(QStringLiteral("SUP"));
        pubblicaCronaca();
        AggiornaPannelliAFineGiornata();
        return;
    }
    if (ChiamaAggancio("nazionali", a.nazionali, S, gio)) return;
    if (ChiamaAggancio("coppeEuropee", a.coppeEuropee, S, gio)) return;
    // Opening steps of every other day.
    chiudiAttese();
    pubblicaCronaca();
    if (giornataCoppaB(S, gio)) return;
    fineOrdinaria(S, gio);
}

}  // namespace

bool GiornataNascosta(const QString& S, int gio, const QString& serieUtente, const FlagPreferenze& p) {
    if (unoDi(S, "A", "A2", "B1A", "B1B", "B2A", "B2B", "B2C", "B2D") && (p.NascondiRSA1 || p.NascondiRSALTRI)) {
        if (p.NascondiRSA1 && uguale(S, "A") && (gio == 4 || gio == 14 || gio == 32 || gio == 34)) return true;
        if (p.NascondiRSALTRI && !p.NascondiRSA1) return false;
        if (p.NascondiRSALTRI && p.NascondiRSA1) return true;
        return uguale(serieUtente, "A");
    }
    if (inizia(S, "C1") && S.size() == 3) return p.NascondiRSC1;
    if (unoDi(S, "A24F", "A24S") && p.NascondiCOA2) return true;
    if (unoDi(S, "CIS", "CIQ", "CIF") && p.NascondiCOA1) return true;
    if (unoDi(S, "OP", "QP", "SP", "FP") && p.NascondiPLA1) return true;
    if (unoDi(S, "A2QP", "A2SP", "A2FP", "B1QP", "B1SP", "B1FP", "B1RP", "B1XP", "B2QP", "B2SP", "B2FP", "C1QP", "C1SP", "C1FP", "B1O1",
              "B1O2", "B2O1", "B2O2") &&
        p.NascondiPLALTRI)
        return true;
    return false;
}

// ---- the match step ------------------------------------------------------------

void GiocaPartita(int idCasa, int idOspiti, bool utente) {
    StatoGiornata& s = statoGiornata();
    GaraUtente& u = garaUtente();
    Contesto& c = ctx();
    SchedaPartita scheda = CaricaSchedaPartita(DbSav(), c.SlotCarriera, idCasa, idOspiti, utente, c.IdSquadraUtente, c.SerieCorrente);
    // The ball keeps alternating from one match to the next.
    scheda.SquadraInAttacco = s.SquadraInAttacco;
    Partita p;
    if (utente) p.Opzioni = s.OpzioniUtente;
    // The other games of the user's competition report their quarters to the
    // radio page; the user's own live match offers the page at its breaks.
    p.Opzioni.ModoRadio = s.ModoRadio && c.SerieCorrente == u.SerieRadio;
    p.Prepara(scheda);
    ConseguenzeCarriera conseguenze;
    conseguenze.PreparaPartita(scheda);
    p.Conseguenze = &conseguenze;
    if (utente) {
        u.Incassi = conseguenze.Incassi();
        if (agganciGiornata().partitaLive) {
            agganciGiornata().partitaLive(p);
        } else {
            AggancioMancante("partitaLive");
            p.GiocaTutta();  // the user's match is played all the same
        }
        s.PartitaUtenteGiocata = true;
    } else {
        ++s.IndiceRadio;
        if (s.NumeroPartiteRadio == 0) s.NumeroPartiteRadio = 1;
        PortaProg().avanzamento(s.IndiceRadio, s.NumeroPartiteRadio, p.TitoloPartita);
        p.GiocaTutta();
        if (s.ModoRadio && c.SerieCorrente == u.SerieRadio && s.IndiceRadio >= 1 &&
            s.IndiceRadio <= static_cast<int>(u.RisultatiRadio.size()))
            for (int i = 0; i < 4; ++i)
                u.RisultatiRadio[static_cast<size_t>(s.IndiceRadio - 1)].parziali[static_cast<size_t>(i)] =
                    p.RisultatiRadio[static_cast<size_t>(i + 3)];
    }
    s.SquadraInAttacco = p.SquadraInAttacco;
    s.InCampo.push_back(p.InCampo(0));
    s.InCampo.push_back(p.InCampo(12));
    ++s.partiteGiocate;
    if (idCasa == c.IdSquadraUtente || idOspiti == c.IdSquadraUtente) squadraUtenteInCampo = true;
    ChiamaAggancio("partitaFinita", agganciGiornata().partitaFinita, p);
}

// ---- the driver -------------------------------------------------------------------

void ChiudiGiornataInCorso() { chiudiGiornata(); }
void PubblicaCronacaInCorso() { pubblicaCronaca(); }

void GiocaGiornata() {
    Database& db = DbSav();
    StatoGiornata& s = statoGiornata();
    cronacaPubblicata = false;
    giornataElaborata = false;
    squadraUtenteInCampo = false;
    fineStagioneOggi = false;
    fineGiornata() = FineGiornata{};
    s.InCampo.clear();
    // A day that does not commit leaves the day's own state as it found it,
    // so that it replays from the same start.
    struct Ripristino {
        StatoGiornata giornata = statoGiornata();
        GaraUtente gara = garaUtente();
        QString serie = ctx().SerieCorrente;
        int anno = ctx().AnnoStagione;
        bool finita = ctx().StagioneFinita;
        bool confermato = false;
        ~Ripristino() {
            if (confermato) return;
            statoGiornata() = giornata;
            garaUtente() = gara;
            ctx().SerieCorrente = serie;
            ctx().AnnoStagione = anno;
            ctx().StagioneFinita = finita;
        }
    } ripristino;
    {
        Transazione t(db);
        // The referees the pre-match screen drew for the user's match, and
        // the mark that its fine is paid, are forgotten as the day plays it,
        // with the day: a day rolled back keeps them for the match played
        // again.
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave IN ('ARBITRO', 'MULTA')").arg(TabImpostazioni()));
        const int giocatePrima = s.partiteGiocate;
        if (s.ModoRadio) giocaPartiteRadio();
        giocaPartiteDelGiorno();
        // Every game of the date is played: the progress windows close (the
        // summary of the user's match stays until the player closes it, and
        // whatever the day shows next comes after it).
        chiudiAttese();
        if (s.partiteGiocate == giocatePrima) {
            // Nothing left to play on this date: the day ends without
            // dispatching an old game again.
            AggiornaPannelliAFineGiornata();
        } else if (uguale(ctx().SerieCorrente, "STAR")) {
            // The All-Star game's end has sent everyone home: no report, update or results.
            AggiornaPannelliAFineGiornata();
        } else {
            if (uguale(ctx().SerieCorrente, "CBFI")) {
                if (scriviVincitore(QStringLiteral("CBFI"), QStringLiteral("CB"), 1)) MostraVincitore(QStringLiteral("CB"));
                pubblicaCronaca();
                fineCoppaB();
            } else {
                dispatch();
            }
        }
        // The user's run of results as the day leaves it (the desk counted
        // it before the day), and no shirt number kept for a player who
        // left his club today.
        if (squadraUtenteInCampo) AggiornaSerieRisultati();
        if (!ctx().ModalitaNazionale) PulisciNumeriMaglia();
        t.conferma();
    }
    ripristino.confermato = true;
    // The day is committed whole: what follows only shows it.
    ChiamaAggancio("giornataConfermata", agganciGiornata().giornataConfermata);
    const FineGiornata fine = std::exchange(fineGiornata(), FineGiornata{});
    for (const auto& [nome, parametri] : fine.modali) PortaSch().apri(nome, parametri);
    if (fineStagioneOggi) {
        ctx().StagioneFinita = true;
        statoFrame().ContinuaFinoAllaFine = false;
        ChiamaAggancio("fineStagione", agganciGiornata().fineStagione);
    } else if (!fine.schermo.isEmpty()) {
        PortaSch().apri(fine.schermo, fine.parametri);
    } else if (fine.pannelli) {
        ChiamaAggancio("aggiornaPannelli", agganciGiornata().aggiornaPannelli);
    }
}

// ---- the advance action -------------------------------------------------------------

bool CopiaDiSicurezza(bool* senzaSpazio) {
    const QString copia = PercorsoFile(QStringLiteral("DATA/corvana.bak"));
    const QString temporanea = copia + QStringLiteral(".tmp");
    // What an interrupted backup left behind is never reused.
    const auto rimuoviTemporanea = [&] {
        QFile::remove(temporanea);
        for (const char* accanto : {"-journal", "-wal", "-shm"}) QFile::remove(temporanea + QLatin1String(accanto));
    };
    rimuoviTemporanea();
    try {
        // The online backup: the live connection stays open.
        DbSav().copia(temporanea, ctx().PasswordDb.isEmpty() ? PasswordGioco() : ctx().PasswordDb);
    } catch (const ErroreDb& e) {
        rimuoviTemporanea();
        if (senzaSpazio) *senzaSpazio = e.discoPieno();
        MostraErrore(QStringLiteral("Impossibile creare la copia di sicurezza: %1"), e, QStringLiteral("Copia di sicurezza"));
        return false;
    }
    // The complete copy takes the old one's place in one step: at every
    // moment there is a whole backup, the old one or the new.
    std::error_code errore;
    std::filesystem::rename(QFile::encodeName(temporanea).toStdString(), QFile::encodeName(copia).toStdString(), errore);
    if (errore) {
        rimuoviTemporanea();
        MostraMessaggio(QStringLiteral("Impossibile scrivere la copia di sicurezza DATA/corvana.bak."), QStringLiteral("att"),
                        QStringLiteral("Copia di sicurezza"));
        return false;
    }
    return true;
}

void PagaMultaStranieri() {
    Database& db = DbSav();
    Transazione t(db);
    RegistraMovimento(QStringLiteral("Multe"), -250);
    db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('MULTA', ?)").arg(TabImpostazioni()), {ctx().DataCorrente.iso()});
    t.conferma();
}

bool MultaStranieriPagata() {
    return esiste(QStringLiteral("SELECT 1 FROM %1 WHERE Chiave = 'MULTA' AND Valore = ?").arg(TabImpostazioni()),
                  {ctx().DataCorrente.iso()});
}

void DimenticaMultaStranieri() { DbSav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'MULTA'").arg(TabImpostazioni())); }

LimitiStranieri ContaLimitiStranieri(int squadra) {
    Database& db = DbSav();
    // Each nationality's class (a country listed twice counts twice, as a
    // join of the two tables would count it).
    QMultiHash<QString, QString> classi;
    {
        Cursore c = db.query(QStringLiteral("SELECT Valore, Formula FROM %1 WHERE Chiave = 'STATI'").arg(TabImpostazioni()));
        while (c.next()) classi.insert(c["Valore"].toString(), c["Formula"].toString());
    }
    LimitiStranieri n;
    for (const GiocatoreScheda& g : LeggiGiocatoriInCampo(db, ctx().SlotCarriera, squadra)) {
        if (g.Stato == QLatin1String("ITA")) ++n.italiani;
        for (auto it = classi.constFind(g.Stato); it != classi.cend() && it.key() == g.Stato; ++it) {
            if (it.value() == QLatin1String("C")) ++n.comunitari;
            else if (it.value() == QLatin1String("X")) ++n.extracomunitari;
        }
    }
    return n;
}

namespace {
bool giornoGiocato(const Data& giorno) {
    return DbSav()
               .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Data = ? AND PF < 1").arg(TabCalendario()), {giorno.iso()})
               .toInt() == 0;
}
}  // namespace

EsitoProsegui ProseguiGiornata() {
    Contesto& c = ctx();
    StatoGiornata& s = statoGiornata();
    StatoFrame& f = statoFrame();
    Database& db = DbSav();
    const ProssimaPartita& pp = f.partita;
    const QString serie = pp.serie;
    const bool gioca = pp.giocaOggi;
    const bool allStar = uguale(serie, "STAR");
    const bool amichevole = uguale(serie, "FRIE");
    const int utente = c.IdSquadraUtente;
    const QString g = TabGiocatori();

    // No day runs while the friendlies are being planned, nor before the
    // summer's tournament is drawn: the screen they wait on comes back in front.
    if (f.AmichevoliAperte || !f.TorneoInAttesa.isEmpty()) {
        PortaSch().apri(f.AmichevoliAperte ? QStringLiteral("Amichevoli") : f.TorneoInAttesa, {});
        return EsitoProsegui::Fermato;
    }
    // The season's end comes first: its steps, screens and questions.
    if (ChiamaAggancio("fineStagionePrimaDelGiorno", agganciGiornata().fineStagionePrimaDelGiorno)) return EsitoProsegui::Fermato;

    s.PartitaUtenteGiocata = false;
    f.InizioGiornataBatch = true;
    f.InizioGiornataRadio = true;

    // Fit starters: none of the first k places (k = fit players, at most 12)
    // may be unfit.
    if (gioca && !allStar) {
        const int tutti = db.scalar(QStringLiteral("SELECT count(Id) FROM %1 WHERE Squadra = ?").arg(g), {utente}).toInt();
        const QString nonInForma = QStringLiteral("(Forma = 0 OR DATAINF IS NOT NULL) AND Squadra = ?");
        const int k =
            std::min(12, tutti - db.scalar(QStringLiteral("SELECT count(Id) FROM %1 WHERE %2").arg(g, nonInForma), {utente}).toInt());
        if (esiste(QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND Posiz >= 1 AND Posiz < ?").arg(g, nonInForma), {utente, k + 1})) {
            MostraMessaggio(QStringLiteral("Un giocatore del quintetto non è in forma per la prossima gara! Non schierarlo tra i primi ") +
                                QString::number(k),
                            QStringLiteral("Info"), QStringLiteral("Infortunio!"));
            PortaSch().apri(QStringLiteral("Rosa"), {{QStringLiteral("ModoRosa"), 0}});  // where the line-up is set
            return EsitoProsegui::Fermato;
        }
    }
    // The season's contracts.
    if (gioca && !c.ModalitaNazionale) {
        // Each refusal opens the screen where that contract is signed.
        struct Controllo {
            TabellaDiCarriera tabella;
            const char* testo;
            const char* tipo;
            const char* schermo;
        };
        const Controllo controlli[] = {
            {TabTv, "E' necessario stipulare il contratto per i diritti televisivi!", "TV", "DirittiTV"},
            {TabSponsor, "E' necessario stipulare il contratto per le Sponsorizzazioni!", "Merc", "Sponsor"},
            {TabTecnico, "E' necessario stipulare il contratto con lo Sponsor Tecnico!", "Merc", "Tecnico"},
        };
        for (const Controllo& k : controlli) {
            if (!esiste(QStringLiteral("SELECT 1 FROM %1 WHERE Scelto = 1").arg(k.tabella()))) {
                MostraMessaggio(QString::fromUtf8(k.testo), QLatin1String(k.tipo), QStringLiteral("Finanze"));
                PortaSch().apri(QLatin1String(k.schermo), {});
                return EsitoProsegui::Fermato;
            }
        }
    }
    // The backup before game 1 of the Serie A final, whoever plays it. A disk
    // without room for it stops the day, which the player plays once he has
    // made room, the copy taken first; any other failure is told, and the
    // day goes on without a new copy.
    if (uguale(serie, "FP") && pp.giornata == 1) {
        bool senzaSpazio = false;
        if (!CopiaDiSicurezza(&senzaSpazio) && senzaSpazio) return EsitoProsegui::Fermato;
    }

    if (!gioca) {
        GiocaGiornata();
        return EsitoProsegui::Giocato;
    }
    if (!allStar && !c.ModalitaNazionale) {
        PulisciNumeriMaglia();
        if (!GiocatoriSenzaNumero().empty()) {
            MostraMessaggio(QStringLiteral("E' necessario assegnare tutti i numeri di maglia!"), QStringLiteral("Nume"),
                            QStringLiteral("Numeri di Maglia"));
            PortaSch().apri(QStringLiteral("Numeri"), {});
            return EsitoProsegui::Fermato;
        }
        // An open offer is answered on the contracts screen, which the refusal opens.
        if (!RichiesteAperte().empty()) {
            MostraMessaggio(QStringLiteral("Un giocatore ha ricevuto un'offerta di mercato, è necessario rispondere!"),
                            QStringLiteral("Merc"), QStringLiteral("Offerta di Mercato"));
            PortaSch().apri(QStringLiteral("Contratti"), {{QStringLiteral("ChiamanteContratti"), QStringLiteral("P")}});
            return EsitoProsegui::Fermato;
        }
    }
    // The limits on Italian, European-Union and other players of the twelve
    // the match fields, unless the fine for this match is already paid (its
    // mark is in the career). The fine the player accepts is booked with the
    // pre-match screen's opening: an opening that cannot be written leaves
    // it unpaid, and the advance asks again.
    bool multa = false;
    if (!amichevole && !allStar && !c.ModalitaNazionale && LeggiLimiteStranieri(serie).toInt() == 1 && !MultaStranieriPagata()) {
        const LimitiStranieri conti = ContaLimitiStranieri(utente);
        bool fuoriRegola = false;
        const auto avviso = [&](const char* testo) {
            MostraMessaggio(QString::fromUtf8(testo), QStringLiteral("Merc"), QStringLiteral("Gestione Contratti"));
            fuoriRegola = true;
        };
        if (conti.italiani < 6) avviso("E' necessario convocare alla partita almeno 6 giocatori italiani!");
        if (conti.comunitari > 4) avviso("Non è possibile mettere sotto contratto più di 4 giocatori comunitari!");
        if (conti.extracomunitari > 4) avviso("Non è possibile mettere sotto contratto più di 4 giocatori extracomunitari!");
        if (fuoriRegola) {
            MostraMessaggio(QStringLiteral("Si desidera continuare ugualmente e pagare una multa di 250.000€"), QStringLiteral("MercSiNo"),
                            QStringLiteral("Gestione Contratti"));
            if (c.RispostaMsg != QLatin1String("SI")) {
                PortaSch().apri(QStringLiteral("Rosa"), {{QStringLiteral("ModoRosa"), 0}});  // where the twelve are chosen
                return EsitoProsegui::Fermato;
            }
            multa = true;
        }
    }
    // The pre-match screen; its Continue plays the day.
    s.SerieIncontro = serie;
    const Data oggi = c.DataCorrente;
    PortaSch().apri(QStringLiteral("PrePartita"), {{QStringLiteral("casa"), pp.idCasa},
                                                   {QStringLiteral("ospiti"), pp.idOspiti},
                                                   {QStringLiteral("serie"), serie},
                                                   {QStringLiteral("multa"), multa}});
    return giornoGiocato(oggi) ? EsitoProsegui::Giocato : EsitoProsegui::PrePartita;
}

int ContinuaFinoAllaProssimaPartita() {
    AvviaContinuaFino();
    int giorni = 0;
    for (;;) {
        const Data prima = ctx().DataCorrente;
        const EsitoProsegui e = ProseguiGiornata();
        if (e != EsitoProsegui::Giocato) break;
        ++giorni;
        const Pannelli p = RicostruisciPannelli();
        if (!p.continua || !p.dataTrovata || ctx().DataCorrente == prima) break;
    }
    statoFrame().ContinuaFinoAllaFine = false;
    return giorni;
}

void CollegaAutopilotaGiornata() {
    Autopilota& a = autopilota();
    a.registraSchermo(QStringLiteral("PrePartita"), {"casa", "ospiti", "serie", "multa"}, [](const ParametriSchermo& p) {
        if (Parametro<bool>(p, "multa")) PagaMultaStranieri();
        GiocaGiornata();
    });
    a.registraSchermo(QStringLiteral("Risultati"), {"serie"},
                      [](const ParametriSchermo& p) { ContinuaRisultati(Parametro<QString>(p, "serie")); });
}

}  // namespace corvana
