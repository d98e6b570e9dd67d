/*
 * Supplies the market screens with their player and club lists from the save database. Every list
 * of other clubs' players goes through elencoGiocatori. It adds the filter conditions and a row
 * limit, reads each row with leggiRiga, then sets the deal kind from the player's market flag and
 * club size, and the price from that kind. The league mapping turns a Lega into series codes and
 * back. The remaining functions read the user's roster, its nationality counts and its cash.
 */
#include "market/Mercato.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/SquadreRiservate.h"
#include "market/TrattativeInCorso.h"
#include "market/ValoreGiocatore.h"
#include "squad/Rosa.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace corvana {

namespace {

// A club of a domestic league shows its league statistics; any other its cups'.
bool clubDiLega(const QString& serie) {
    // The prefixes cover every group of B1, B2 and C1. Any other series code, the cups' included,
    // answers false.
    return serie == QLatin1String("A") || serie == QLatin1String("A2") || serie.startsWith(QLatin1String("B1")) ||
           serie.startsWith(QLatin1String("B2")) || serie.startsWith(QLatin1String("C1"));
}

// The columns every list reads, the player table aliased G and the club S.
const QString kColonne = QStringLiteral(
    "G.Id, G.Cognome, G.Ruolo, G.Stato, G.Nascita, G.spec, G.Forza, G.Forma, G.Eta, G.DATAINF, G.Squadra, G.Stipendio, G.Mercato, "
    "S.Squadra AS NomeSq, S.Citta, S.Stato AS StatoSq");

// Reads only kColonne; the caller sets the deal kind and price.
RigaMercato leggiRiga(const Cursore& c) {
    RigaMercato r;
    r.id = c["Id"].toInt();
    r.cognome = c["Cognome"].toString();
    r.ruolo = c["Ruolo"].toString();
    r.stato = c["Stato"].toString();
    r.nascita = c["Nascita"].toString();
    r.spec = c["spec"].toString();
    r.forza = c["Forza"].toDouble();
    r.forma = c["Forma"].toInt();
    r.eta = c["Eta"].toInt();
    r.dataInfortunio = c["DATAINF"];
    r.squadra = c["Squadra"].toInt();
    r.nomeSquadra = c["NomeSq"].toString() + u' ' + c["Citta"].toString();
    r.statoSquadra = c["StatoSq"].toString();
    r.stipendioAnnuo = StipendioAnnuo(c["Stipendio"].toDouble());
    return r;
}

// The kind of deal a player of another club allows, by his market flag and
// the size of his club (a club of 12 or fewer sells only by exchange).
TipoAffare tipoAffare(int squadra, int mercato, long long giocatoriClub) {
    // The free-agent club is checked first, whatever the flag. Flag 2 gives a loan at any club
    // size. Example: flag 1 at a club of 12 gives CedibileScambio; at 13, Cedibile.
    if (squadra == kSvincolatiOfferti) return TipoAffare::Svincolato;
    const bool corta = giocatoriClub <= 12;
    if (mercato == 2) return TipoAffare::Prestito;
    if (mercato == 1) return corta ? TipoAffare::CedibileScambio : TipoAffare::Cedibile;
    return corta ? TipoAffare::TrattativaScambio : TipoAffare::Trattativa;
}

// A loan's price is derived from the asking price and the season fraction; every club-sold kind
// uses the asking price.
double prezzo(TipoAffare t, double forza, double eta, const Valore& frazione) {
    switch (t) {
    case TipoAffare::Svincolato:
        return PrezzoSvincolato(forza, eta);
    case TipoAffare::Prestito:
        return PrezzoPrestito(PrezzoRichiesto(forza, eta), frazione);
    default:
        break;
    }
    return PrezzoRichiesto(forza, eta);
}

// Players of the lists: `condizioni` on G and S, the filters, strongest first.
std::vector<RigaMercato> elencoGiocatori(const QString& condizioni, Parametri p, const FiltriMercato& filtri, int righe) {
    // p arrives by value because it grows here. The caller's condition values come first, then the
    // filter values, then the LIMIT, matching their order in the SQL text. Conteg counts every
    // player of the same club, for tipoAffare's size test.
    const QString f = CondizioniFiltri(filtri, TabImpostazioni(), p);
    p.push_back(righe);
    Cursore c =
        DbSav().query(QStringLiteral("SELECT %1, (SELECT COUNT(*) FROM %2 X WHERE X.Squadra = G.Squadra) AS Conteg "
                                     "FROM %2 G JOIN %3 S ON S.Id = G.Squadra WHERE %4%5 ORDER BY G.Forza DESC, G.Id LIMIT ?")
                          .arg(kColonne, TabGiocatori(), TabSquadre(), condizioni, f.isEmpty() ? QString() : QStringLiteral(" AND ") + f),
                      p);
    // Read once per list and shared by every loan price in it.
    const Valore frazione = CalcolaFrazioneStagione();
    std::vector<RigaMercato> v;
    while (c.next()) {
        RigaMercato r = leggiRiga(c);
        r.tipo = tipoAffare(r.squadra, c["Mercato"].toInt(), c["Conteg"].toLong());
        r.prezzo = prezzo(r.tipo, r.forza, r.eta, frazione);
        v.push_back(r);
    }
    return v;
}

}  // namespace

std::vector<QString> SerieLega(Lega l) {
    switch (l) {
    case Lega::A:
        return {QStringLiteral("A")};
    case Lega::A2:
        return {QStringLiteral("A2")};
    case Lega::B1:
        return {QStringLiteral("B1A"), QStringLiteral("B1B")};
    case Lega::B2:
        return {QStringLiteral("B2A"), QStringLiteral("B2B"), QStringLiteral("B2C"), QStringLiteral("B2D")};
    case Lega::C1: {
        std::vector<QString> v;
        for (char g = 'A'; g <= 'H'; ++g) v.push_back(QStringLiteral("C1") + QLatin1Char(g));
        return v;
    }
    case Lega::Euro:
        return {QStringLiteral("EU")};
    case Lega::Uleb:
        return {QStringLiteral("ULE")};
    case Lega::Fiba:
        break;
    }
    return {QStringLiteral("FIBA"), QStringLiteral("FEC")};
}

Lega LegaDellaSerie(const QString& serie) {
    // Fiba is not tried, so any unknown series code, empty included, maps to Fiba.
    for (Lega l : {Lega::A, Lega::A2, Lega::B1, Lega::B2, Lega::C1, Lega::Euro, Lega::Uleb}) {
        const std::vector<QString> v = SerieLega(l);
        if (std::find(v.begin(), v.end(), serie) != v.end()) return l;
    }
    return Lega::Fiba;
}

std::vector<SquadraMercato> SquadreLega(Lega l) {
    // The user's club id fills the first placeholder, then the series codes in the order SerieLega
    // gives them; the user's own club is never listed.
    Parametri p{ctx().IdSquadraUtente};
    QStringList segni;
    for (const QString& s : SerieLega(l)) {
        segni << QStringLiteral("?");
        p.push_back(s);
    }
    Cursore c =
        DbSav().query(QStringLiteral("SELECT Id, Squadra, Citta, Logo, Serie FROM %1 WHERE Id <> ? AND Serie IN (%2) ORDER BY Squadra, Id")
                          .arg(TabSquadre(), segni.join(u',')),
                      p);
    std::vector<SquadraMercato> v;
    // Read by position, so the field order must match the SELECT.
    while (c.next())
        v.push_back({c.valore(0).toInt(), c.valore(1).toString(), c.valore(2).toString(), c.valore(3).toString(), c.valore(4).toString()});
    return v;
}

QString EtichettaAffare(TipoAffare t) {
    switch (t) {
    case TipoAffare::Trattativa:
        return QStringLiteral("TRAT");
    case TipoAffare::TrattativaScambio:
        return QStringLiteral("TRATSC");
    case TipoAffare::Cedibile:
        return QStringLiteral("CEDI");
    case TipoAffare::CedibileScambio:
        return QStringLiteral("CEDISC");
    case TipoAffare::Prestito:
        return QStringLiteral("PRES");
    case TipoAffare::Svincolato:
        break;
    }
    return QStringLiteral("FREE");
}

QString SegniAffare(TipoAffare t) {
    switch (t) {
    case TipoAffare::Trattativa:
        return {};
    case TipoAffare::TrattativaScambio:
        return QStringLiteral(" (NECESSARIO SCAMBIO)");
    case TipoAffare::Cedibile:
        return QStringLiteral(" (CEDIBILE)");
    case TipoAffare::CedibileScambio:
        return QStringLiteral(" (CEDIBILE) (NECESSARIO SCAMBIO)");
    case TipoAffare::Prestito:
        return QStringLiteral(" (DISPONIBILE PER PRESTITO)");
    case TipoAffare::Svincolato:
        break;
    }
    return QStringLiteral(" (FREE AGENT - SOLO RISCATTO)");
}

// True for Cedibile, CedibileScambio, Prestito and Svincolato.
bool AffareImmediato(TipoAffare t) { return t != TipoAffare::Trattativa && t != TipoAffare::TrattativaScambio; }
bool SoloConScambio(TipoAffare t) { return t == TipoAffare::TrattativaScambio || t == TipoAffare::CedibileScambio; }

std::vector<RigaMercato> GiocatoriSquadra(int idSquadra) {
    // Picks the statistics source by the club's series: league clubs read the player table G,
    // others the cup table C joined to each player.
    const bool lega = clubDiLega(LeggiSerieSquadra(idSquadra).toString());
    // A player without a cup row has no cup statistics (all Null).
    const QString s = lega ? QStringLiteral("G") : QStringLiteral("C");
    Cursore c =
        DbSav().query(QStringLiteral("SELECT %1, %2.PG AS sPG, %2.PT AS sPT, %2.VAL AS sVAL, %2.MINU AS sMINU, %2.A AS sA, %2.PR AS sPR, "
                                     "%2.RI AS sRI, %2.T2 AS sT2, %2.S2 AS sS2, %2.T3 AS sT3, %2.S3 AS sS3, %2.TLT AS sTLT, %2.TLS AS sTLS "
                                     "FROM %3 G JOIN %4 S ON S.Id = G.Squadra LEFT JOIN %5 C ON C.Id = G.Id "
                                     "WHERE G.Squadra = ? ORDER BY G.Posiz, G.Id")
                          .arg(kColonne, s, TabGiocatori(), TabSquadre(), TabGiocatoriCoppe()),
                      {idSquadra});
    std::vector<RigaMercato> v;
    while (c.next()) {
        RigaMercato r = leggiRiga(c);
        // A club's own listing ignores the market flag: every player shows as a plain negotiation
        // at the asking price.
        r.tipo = TipoAffare::Trattativa;
        r.prezzo = PrezzoRichiesto(r.forza, r.eta);
        const Valore pg = c["sPG"];
        // With 0 games, the games count is kept and the averages are left as they are.
        if (!pg.isNull() && !pg.isEmpty()) {
            const int n = pg.toInt();
            r.partite = n;
            if (n > 0) {
                r.punti = c["sPT"].toDouble() / n;
                r.valutazione = c["sVAL"].toDouble() / n;
                r.minuti = c["sMINU"].toDouble() / n;
                r.assist = c["sA"].toDouble() / n;
                r.palleRubate = c["sPR"].toDouble() / n;
                r.rimbalzi = c["sRI"].toDouble() / n;
            }
        }
        // Shooting ratios as fractions, not percentages: 15 made of 20 attempted gives 0.75. No
        // attempts gives no value.
        const auto perc = [&c](const char* fatti, const char* tentati) -> std::optional<double> {
            const double t = c[QLatin1String(tentati)].toDouble();
            if (t <= 0) return std::nullopt;
            return c[QLatin1String(fatti)].toDouble() / t;
        };
        r.perc2 = perc("sS2", "sT2");
        r.perc3 = perc("sS3", "sT3");
        r.percTl = perc("sTLS", "sTLT");
        v.push_back(r);
    }
    return v;
}

std::vector<RigaMercato> ListaMercato(ListaVendita lista, const FiltriMercato& filtri) {
    const int utente = ctx().IdSquadraUtente;
    switch (lista) {
    // Both lists leave out the free-agent pool and the user's club; only the market flag tells
    // them apart.
    case ListaVendita::Cedibili:
        return elencoGiocatori(QStringLiteral("G.Mercato = 1 AND G.Squadra <> ? AND G.Squadra <> ?"), {kSvincolatiOfferti, utente}, filtri,
                               kRigheVendita);
    case ListaVendita::Prestiti:
        return elencoGiocatori(QStringLiteral("G.Mercato = 2 AND G.Squadra <> ? AND G.Squadra <> ?"), {kSvincolatiOfferti, utente}, filtri,
                               kRigheVendita);
    case ListaVendita::Svincolati:
        break;
    }
    // The free-agent pool, limited to players whose Mercato flag is 1.
    return elencoGiocatori(QStringLiteral("G.Mercato = 1 AND G.Squadra = ?"), {kSvincolatiOfferti}, filtri, kRigheVendita);
}

std::vector<RigaMercato> RicercaMercato(const FiltriMercato& filtri) {
    // Searches every other club but leaves out players with a SqPrestito, those with Nascosto set
    // and those with Ritiro 1.
    return elencoGiocatori(QStringLiteral("G.SqPrestito = 0 AND G.Nascosto = 0 AND G.Ritiro <> 1 AND G.Squadra <> ?"),
                           {ctx().IdSquadraUtente}, filtri, kRigheRicerca);
}

std::vector<RigaPropria> RosaPropria() {
    const QSet<int> inTrattativa = GiocatoriInTrattativa();
    Cursore c = DbSav().query(
        QStringLiteral(
            "SELECT Id, Cognome, Ruolo, Forza, Eta, EtaMax, RO, SqPrestito, Mercato FROM %1 WHERE Squadra = ? ORDER BY Posiz, Id")
            .arg(TabGiocatori()),
        {ctx().IdSquadraUtente});
    std::vector<RigaPropria> v;
    while (c.next()) {
        RigaPropria r;
        r.id = c["Id"].toInt();
        r.cognome = c["Cognome"].toString();
        r.ruolo = c["Ruolo"].toString();
        r.forza = c["Forza"].toDouble();
        r.eta = c["Eta"].toInt();
        r.valore = ValoreScambio(r.forza, r.eta);
        const Valore etaMax = c["EtaMax"];
        // Retirement is tested before the bound flag, as in the contract rows.
        if (!etaMax.vuoto() && r.eta >= etaMax.toInt()) r.blocco = StatoContratto::Ritiro;
        else if (c["RO"].toInt() == 99) r.blocco = StatoContratto::Vincolato;
        // on loan here: that shows over a lock
        if (c["SqPrestito"].toInt() != 0 && c["Mercato"].toInt() == 0) r.blocco = StatoContratto::InPrestito;
        r.inTrattativa = inTrattativa.contains(r.id);
        v.push_back(r);
    }
    return v;
}

QString ParametriRosa() {
    Database& db = DbSav();
    const int utente = ctx().IdSquadraUtente;
    // Italians are counted by Stato alone; the other two classes go through the STATI settings
    // rows. The limits appear only in the text and are not checked here.
    const long long italiani =
        db.scalar(QStringLiteral("SELECT COUNT(Id) FROM %1 WHERE Stato = 'ITA' AND Squadra = ?").arg(TabGiocatori()), {utente}).toLong();
    const auto classe = [&](const char* formula) {
        return db
            .scalar(QStringLiteral("SELECT COUNT(G.Id) FROM %1 G JOIN %2 T ON T.Chiave = 'STATI' AND T.Valore = G.Stato "
                                   "WHERE T.Formula = ? AND G.Squadra = ?")
                        .arg(TabGiocatori(), TabImpostazioni()),
                    {QLatin1String(formula), utente})
            .toLong();
    };
    return QStringLiteral("Situazione attuale parametri: %1 Italiani (min 6), %2 Comunitari (max 4), %3 Extracomunitari (max 4)")
        .arg(italiani)
        .arg(classe("C"))
        .arg(classe("X"));
}

double CassaSquadra() {
    // The Soldi column of the user's club row, as stored.
    return DbSav().scalar(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = ?").arg(TabSquadre()), {ctx().IdSquadraUtente}).toDouble();
}

}  // namespace corvana
