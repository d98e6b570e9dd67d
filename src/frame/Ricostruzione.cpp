#include "frame/Ricostruzione.h"

#include "core/Agganci.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Preferenze.h"
#include "core/Record.h"
#include "core/Schema.h"
#include "eurocups/ClassificaGirone.h"
#include "platform/base/Diagnostica.h"
#include "platform/base/Formato.h"
#include "platform/base/Stato.h"
#include "platform/db/Database.h"

#include <algorithm>
#include <optional>

namespace corvana {

StatoFrame& statoFrame() {
    static StatoFrame s;
    return s;
}
namespace {
auto campi(const StatoFrame& s) {
    const auto& [finoAllaFine, batch, radio, sorteggio, amichevoli, torneo, serie, casa, ospiti, partita] = s;
    return std::tie(finoAllaFine, batch, radio, sorteggio, amichevoli, torneo, serie, casa, ospiti, partita);
}
const AzzeraStato azzeraFrame(
    "statoFrame", [] { statoFrame() = StatoFrame{}; },
    [] {
        StatoFrame& s = statoFrame();
        s.ContinuaFinoAllaFine = s.InizioGiornataBatch = s.InizioGiornataRadio = s.SorteggioEurolegaFatto = s.AmichevoliAperte = true;
        s.TorneoInAttesa = QStringLiteral("SorteggioOlimpiadi");
        s.SerieUtente = QStringLiteral("A");
        s.IdCasa = 3;
        s.IdOspiti = 4;
        s.partita.giocaOggi = true;
    },
    [] {
        const StatoFrame nuovo;
        return ConfrontaParti({"ContinuaFinoAllaFine", "InizioGiornataBatch", "InizioGiornataRadio", "SorteggioEurolegaFatto",
                               "AmichevoliAperte", "TorneoInAttesa", "SerieUtente", "IdCasa", "IdOspiti", "partita"},
                              campi(statoFrame()), campi(nuovo));
    });
}

// A hook, set by the wiring: not state, no reset.
AgganciFrame& agganciFrame() {
    static AgganciFrame a;
    return a;
}

int LarghezzaForzaPannello(double media) {
    if (media <= 500) return 0;
    const double w = (media - 500) * 4;
    return static_cast<int>(std::min(2130.0, std::round(w)));
}

bool ForzaMediaSquadra(int idSquadra, double& media) {
    const Valore v = DbSav().scalar(
        QStringLiteral("SELECT AVG(Forza) FROM %1 WHERE DATAINF IS NULL AND FORMA <> 0 AND Squadra = ? AND Posiz < 13").arg(TabGiocatori()),
        {idSquadra});
    if (v.vuoto()) return false;
    media = v.toDouble();
    return true;
}

namespace {

bool codiceCampionato(const QString& s) {
    const QString d = s.left(2).toUpper();
    return s.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("A2"), Qt::CaseInsensitive) == 0 ||
           d == QLatin1String("B1") || d == QLatin1String("B2") || d == QLatin1String("C1");
}

bool codiceGironeEuropeo(const QString& s) {
    const QString t = s.left(3).toUpper();
    return t == QLatin1String("UL1") || t == QLatin1String("EU1") || t == QLatin1String("EU2");
}

QString nomeCompleto(const Valore& squadra, const Valore& citta) { return squadra.toString() + u' ' + citta.toString(); }

LatoPartita leggiLato(int id, bool trasferta, bool conMaglia) {
    LatoPartita l;
    l.id = id;
    if (id == 0) return l;
    auto c = DbSav().query(QStringLiteral("SELECT Id, Squadra, Citta, Logo, Maglia FROM %1 WHERE Id = ?").arg(TabSquadre()), {id});
    if (!c.next()) return l;
    l.trovata = true;
    l.nome = nomeCompleto(c["Squadra"], c["Citta"]);
    const QString logo = c["Logo"].toString();
    if (!logo.isEmpty()) l.logo = QStringLiteral("GRAPHICS\\Loghi\\") + logo;
    if (conMaglia)
        l.maglia =
            QStringLiteral("GRAPHICS\\JERSEY\\") + c["Maglia"].toString() + (trasferta ? QStringLiteral(".ICO") : QStringLiteral("_H.ICO"));
    l.haForza = ForzaMediaSquadra(id, l.forzaMedia);
    l.larghezzaForza = l.haForza ? LarghezzaForzaPannello(l.forzaMedia) : 0;
    return l;
}

}  // namespace

std::array<RigaClassificaLato, 18> ClassificaLato(const QString& serie) {
    std::array<RigaClassificaLato, 18> r{};
    const int utente = ctx().IdSquadraUtente;
    if (codiceCampionato(serie)) {
        auto c = DbSav().query(QStringLiteral("SELECT Id, Squadra, Citta, Vinte + VinteF AS Punti FROM %1 WHERE Serie = ? "
                                              "ORDER BY Vinte + VinteF DESC, (PF + PFF) - (PS + PSF) DESC, rowid")
                                   .arg(TabSquadre()),
                               {serie});
        for (size_t i = 0; i < r.size() && c.next(); ++i) {
            r[i].nome = nomeCompleto(c["Squadra"], c["Citta"]);
            r[i].punti = 2 * c["Punti"].toInt();
            r[i].utente = c["Id"].toInt() == utente;
        }
    } else if (codiceGironeEuropeo(serie)) {
        const std::vector<RigaGirone> girone = ClassificaGirone(serie);
        for (size_t i = 7, k = 0; i < r.size() && k < girone.size(); ++i, ++k) {
            r[i].nome = girone[k].nome();
            r[i].punti = girone[k].punti();
            r[i].utente = girone[k].id == utente;
        }
    }
    return r;
}

namespace {

// `primaData`: the first date of a game still to play, when already read.
// Without `conPartita` the user's match is not looked for: the competition
// and round of the first game still to play only.
ProssimaPartita partitaUtente(const Data& data, const Valore* primaData, bool conPartita = true) {
    Database& db = DbSav();
    const QString cal = TabCalendario();
    const int utente = ctx().IdSquadraUtente;
    // The user's match of that date: the lowest competition code first.
    ProssimaPartita m;
    m.data = data;
    if (conPartita) {
        auto c = db.query(QStringLiteral("SELECT Serie, Gio, Casa, Ospiti FROM %1 WHERE Data = ? AND Vista = ? "
                                         "ORDER BY Serie, rowid")
                              .arg(cal),
                          {data.iso(), utente});
        if (c.next()) {
            m.giocaOggi = true;
            m.serie = c["Serie"].toString();
            m.giornata = c["Gio"].toInt();
            m.idCasa = c["Casa"].toInt();
            m.idOspiti = c["Ospiti"].toInt();
        }
    }
    if (!m.giocaOggi) {
        // The first game still to play, in order of date, competition and
        // row: one without a date comes first, as in any order by date.
        const Valore prima = primaData ? *primaData : PrimaDataNonGiocata();
        const auto primaDel = [&](const Valore& giorno) {
            auto c = db.query(QStringLiteral("SELECT Serie, Gio FROM %1 WHERE Data IS ? AND PF < 1 ORDER BY Serie, rowid LIMIT 1").arg(cal),
                              {giorno});
            if (!c.next()) return false;
            m.serie = c.valore(0).toString();
            m.giornata = c.valore(1).toInt();
            return true;
        };
        if (!primaDel(Valore::null()) && !prima.vuoto()) primaDel(prima);
        m.idCasa = utente;
        m.idOspiti = 0;
    }
    return m;
}

// The desk's match: the user's of `data`, the first day with a game to play
// (`primaData`); none when no game is left (the season over, the next one's
// calendars not made yet), whatever the date.
ProssimaPartita partitaDelDesk(const Data& data, const Valore& primaData) { return partitaUtente(data, &primaData, !primaData.vuoto()); }

// The date the desk shows: the first day with a game to play (`primaData`,
// into `giorno`), or the last day played when none is left.
void dataDelDesk(Pannelli& p, const Valore& primaData, std::optional<Data>& giorno) {
    if (!primaData.vuoto()) giorno = Data::daIso(primaData.toString());
    p.dataTrovata = giorno.has_value();
    const Data mostrata = giorno ? *giorno : UltimaDataGiocata();
    if (!mostrata.valida()) return;
    p.data = DataEstesa(mostrata);
    p.giornoSettimana = NomeGiorno(mostrata);
}

// Both sides of the top bar for the desk's match; the away side reads
// "Nessuna Partita!" without one.
void latiDelDesk(Pannelli& p) {
    const ProssimaPartita& m = p.partita;
    p.casa = leggiLato(m.idCasa, false, true);
    p.ospiti = leggiLato(m.idOspiti, true, m.giocaOggi);
    if (!m.giocaOggi) p.ospiti.nome = QStringLiteral("Nessuna Partita!");
}

// Whether no day may start now: the season is over and its end under way
// (its steps, its screens), the summer's tournament waits for its draw, or
// the friendlies planner is open. The game's present stays the last day
// played meanwhile, whatever the next season's calendars, which those steps
// make, already hold.
bool soloAlto() {
    const StatoFrame& st = statoFrame();
    return st.AmichevoliAperte || !st.TorneoInAttesa.isEmpty() ||
           (ctx().StagioneFinita && ChiamaAggancio("fineStagioneInCorso", agganciFrame().fineStagioneInCorso));
}

// The first day with a game to play as the desk counts it: none while no
// day may start.
Valore primaDataDelDesk(bool fermo) { return fermo ? Valore() : PrimaDataNonGiocata(); }

}  // namespace

ProssimaPartita PartitaUtenteDel(const Data& data) { return partitaUtente(data, nullptr); }

Pannelli LeggiPannelloAlto() {
    const Contesto& cx = ctx();
    Pannelli p;
    p.coach = cx.NomeAllenatore;
    p.nazionale = cx.ModalitaNazionale;
    const Valore minimo = primaDataDelDesk(soloAlto());
    std::optional<Data> giorno;
    dataDelDesk(p, minimo, giorno);
    p.partita = partitaDelDesk(giorno.value_or(cx.DataCorrente), minimo);
    latiDelDesk(p);
    p.cassa = CassaUtente();
    p.fineStagioneFermata = FineStagioneFermata();
    return p;
}

QString CaptionGiornata(const QString& serie, int giornata) {
    const Valore tipo = LeggiTipoGioco(serie);
    return tipo.vuoto() ? QString() : tipo.toString().replace(u'%', QString::number(giornata));
}

QString LuogoPartita(const QString& serie, int idCasa) {
    if (LeggiCampoNeutro(serie).toString() != QLatin1String("N")) return QStringLiteral("Campo neutro");
    return DbSav().scalar(QStringLiteral("SELECT Luogo FROM %1 WHERE Id = ?").arg(TabSquadre()), {idCasa}).toString();
}

QString CassaUtente() {
    if (ctx().ModalitaNazionale) return QStringLiteral("n.d.");
    return FormatoSoldi(
        DbSav().scalar(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = ?").arg(TabSquadre()), {ctx().IdSquadraUtente}).toDouble());
}

Pannelli RicostruisciPannelli() {
    Contesto& cx = ctx();
    StatoFrame& st = statoFrame();
    Database& db = DbSav();
    const QString cal = TabCalendario();
    Pannelli p;

    st.InizioGiornataBatch = false;
    st.InizioGiornataRadio = false;
    st.SorteggioEurolegaFatto = false;
    AggiornaSerieRisultati();
    p.coach = cx.NomeAllenatore;
    p.nazionale = cx.ModalitaNazionale;

    // The current date: the first date with an unplayed game (none left, or
    // no day may start now: the date stays, the desk shows the last day
    // played).
    p.soloAlto = soloAlto();
    const Valore minimo = primaDataDelDesk(p.soloAlto);
    std::optional<Data> giorno;
    dataDelDesk(p, minimo, giorno);
    if (giorno) cx.DataCorrente = *giorno;

    // Second-level play-off: the semi-finals follow the fourth decided quarter-final.
    const QString po = TabSeriePlayoff();
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Serie = 'A2QP' AND Passa <> 0").arg(po)).toInt() == 4 &&
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Serie = 'A2SP' AND Passa <> 0").arg(po)).toInt() == 0)
        ChiamaAggancio("creaSemifinaliA2", agganciFrame().creaSemifinaliA2);

    ProssimaPartita& m = p.partita;
    m = partitaDelDesk(cx.DataCorrente, minimo);
    cx.SerieCorrente = m.serie;

    m.captionGiornata = CaptionGiornata(m.serie, m.giornata);

    // Both sides; the away side stays on "Nessuna Partita!" without a match.
    latiDelDesk(p);
    if (m.giocaOggi) m.luogo = LuogoPartita(m.serie, m.idCasa);

    // Competition of the bottom bar.
    if (cx.DbBase) {
        auto c = DbBas().query(QStringLiteral("SELECT DESCRIZIONE, LOGO_BL FROM T_serie WHERE ID = ?"), {m.serie});
        if (c.next()) {
            m.descrizioneSerie = c["DESCRIZIONE"].toString();
            const QString logo = c["LOGO_BL"].toString();
            if (!logo.isEmpty()) p.logoSerie = QStringLiteral("GRAPHICS\\Competizioni\\") + logo;
        }
    }

    p.cassa = CassaUtente();

    st.SerieUtente = m.serie;
    st.IdCasa = m.idCasa;
    st.IdOspiti = m.idOspiti;

    // Standings only on the user's match day.
    if (m.giocaOggi) p.classifica = ClassificaLato(m.serie);

    p.giornataG = m.captionGiornata;
    p.luogo = m.luogo;
    if (p.giornataG.isEmpty()) {
        p.giornataG = p.luogo;
        p.luogo.clear();
    }

    // Continue-until goes on unless it was switched off or the user plays;
    // no day at all while the friendlies are being planned or the summer's
    // tournament is being drawn, nor while the season is over and its end
    // under way (their screens wait for the person, however the desk came
    // back: the last day played, a career loaded at its season's end, the
    // top bar clicked, a stopped season end taken up).
    if (preferenze().SaltoDisattivato || m.giocaOggi || p.soloAlto) st.ContinuaFinoAllaFine = false;
    p.continua = st.ContinuaFinoAllaFine;
    p.mostraContinuaFino = !m.giocaOggi && !cx.ModalitaNazionale;
    // a season end stopped on an error: the top bar says how to take it up
    p.fineStagioneFermata = FineStagioneFermata();

    st.partita = m;

    // The career was on the desk now, stamped last: a stamp that cannot be
    // written (told, unless the disk is full) leaves the frame's state read
    // whole, so the next click goes on from it. A stamp already there, of this same
    // second, is not written again: the write would be a commit of its own.
    // A stamp the full disk has no room for waits for a later desk: this one
    // comes all the same, and what the player does next, which needs the
    // room, tells him why (a stopped season end, its top bar's click).
    if (db.scalar(QStringLiteral("SELECT SALVA FROM UTENTI WHERE ID = ?"), {cx.SlotCarriera}).toString() != TimbroSalvataggio()) {
        try {
            TimbraSalvataggio(cx.SlotCarriera);
        } catch (const ErroreDb& e) {
            if (!e.discoPieno()) throw;
            qCWarning(logDatabase).noquote() << QStringLiteral("Ora del salvataggio non scritta: ") + e.perGiocatore();
        }
    }
    return p;
}

void AvviaContinuaFino() { statoFrame().ContinuaFinoAllaFine = true; }

}  // namespace corvana
