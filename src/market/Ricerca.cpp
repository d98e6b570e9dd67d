/*
 * Answers the search window from the save database. Both searches turn the typed text into an
 * escaped substring pattern, return at most kRisultatiRicerca rows and add full club names by
 * separate lookups. The transfer log builds its IN list from the series codes, binding parameters
 * in the order their placeholders appear in the SQL, and turns each row's date and ids into
 * display text.
 */
#include "market/Ricerca.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/SquadreRiservate.h"
#include "market/Mercato.h"
#include "platform/db/Database.h"

#include <QStringList>

namespace corvana {

namespace {

// The text is cut to kLunghezzaRicerca characters, escaped so that a typed % or _ matches itself,
// and wrapped in % to match anywhere: "ross" becomes %ross%. The ESCAPE '\\' clauses below rely on
// this escaping.
QString modello(const QString& testo) { return u'%' + EscapeLike(testo.left(kLunghezzaRicerca)) + u'%'; }

// "?, ?" for the codes, appended to `p`.
QString segni(const std::vector<QString>& codici, Parametri& p) {
    // One placeholder per code, each code appended to p in the same order, so p must already hold
    // every parameter that comes earlier in the statement.
    QStringList s;
    for (const QString& c : codici) {
        s << QStringLiteral("?");
        p.push_back(c);
    }
    return s.join(QStringLiteral(", "));
}

}  // namespace

std::vector<RisultatoRicerca> CercaGiocatori(const QString& testo) {
    // The join drops players whose Squadra has no club row. Ordering by Id returns the same twelve
    // for the same text.
    Cursore c = DbSav().query(
        QStringLiteral("SELECT G.Id, G.Cognome, G.Stato, G.Nascita, G.Squadra, G.Ruolo FROM %1 G JOIN %2 S ON S.Id = G.Squadra "
                       "WHERE S.Serie <> 'DALT' AND G.Ritiro = 0 AND G.Cognome LIKE ? ESCAPE '\\' ORDER BY G.Id LIMIT ?")
            .arg(TabGiocatori(), TabSquadre()),
        {modello(testo), kRisultatiRicerca});
    std::vector<RisultatoRicerca> v;
    while (c.next()) {
        RisultatoRicerca r;
        r.id = c.valore(0).toInt();
        r.nome = c.valore(1).toString();
        r.stato = c.valore(2).toString();
        r.nascita = c.valore(3).toString();
        r.club = c.valore(4).toInt();
        // One lookup per row for the full club name, at most twelve.
        r.nomeClub = LeggiNomeCompletoSquadra(r.club).toString();
        r.terza = c.valore(5).toString();
        v.push_back(r);
    }
    return v;
}

std::vector<RisultatoRicerca> CercaSquadre(const QString& testo) {
    const bool nazionale = ctx().ModalitaNazionale;
    const QString giocatori = TabGiocatori();
    // Out of national mode, the clubs of the leagues and the European cups:
    // no reserved club.
    Parametri p;
    // Parameters follow statement order. The reserved-club bound is added only outside national
    // mode, where S.Id < ? comes before the two patterns and the limit.
    if (!nazionale) p.push_back(kPrimaSquadraRiservata);
    // National mode keeps series starting with NAZ_, with the underscore escaped to stay literal.
    // Otherwise it keeps ids below the first reserved club whose series does not begin with X.
    const QString filtro =
        nazionale ? QStringLiteral("S.Serie LIKE 'NAZ\\_%' ESCAPE '\\'") : QStringLiteral("S.Id < ? AND S.Serie NOT LIKE 'X%'");
    p.insert(p.end(), {modello(testo), modello(testo), kRisultatiRicerca});
    Cursore c = DbSav().query(
        QStringLiteral("SELECT S.Id, S.Squadra, S.Citta, S.Stato, S.Serie, (SELECT AVG(G.Forza) FROM %1 G WHERE G.Squadra = S.Id) "
                       "FROM %2 S WHERE %3 AND (S.Squadra LIKE ? ESCAPE '\\' OR S.Citta LIKE ? ESCAPE '\\') "
                       "ORDER BY S.rowid LIMIT ?")
            .arg(giocatori, TabSquadre(), filtro),
        p);
    std::vector<RisultatoRicerca> v;
    while (c.next()) {
        RisultatoRicerca r;
        r.squadra = true;
        r.id = c.valore(0).toInt();
        r.nome = c.valore(1).toString() + u' ' + c.valore(2).toString();
        r.stato = c.valore(3).toString();
        r.terza = nazionale ? QStringLiteral("NAZ") : c.valore(4).toString();
        // a club without players has no average: an empty bar
        if (!c.valore(5).vuoto()) r.forzaMedia = c.valore(5).toDouble();
        v.push_back(r);
    }
    return v;
}

// Ids of 0 or below are refused before SquadraFittizia is asked.
bool SquadraConScheda(int id) { return id > 0 && !SquadraFittizia(id); }

// A one-element list, so the log can take it like any other set of series.
std::vector<QString> SerieUtente() { return {LeggiSerieSquadra(ctx().IdSquadraUtente).toString()}; }

std::vector<QString> SerieEstere() {
    // The Euro codes come first, then the Uleb and Fiba codes, each in the order SerieLega returns
    // them.
    std::vector<QString> v = SerieLega(Lega::Euro);
    for (Lega l : {Lega::Uleb, Lega::Fiba})
        for (const QString& s : SerieLega(l)) v.push_back(s);
    return v;
}

std::vector<RigaRegistroTrasferimenti> RigheTrasferimenti(const std::vector<QString>& serie, bool tagli) {
    Parametri p;
    // Pushed before the IN codes because T.A = ? precedes IN (...) in the cuts query; the limit
    // always comes last.
    if (tagli) p.push_back(kSvincolatiOfferti);  // the cuts: moves to the pool
    const QString in = segni(serie, p);
    p.push_back(kRigheTrasferimenti);
    // Cuts join the series on T.Da, the releasing club, and keep only moves to kSvincolatiOfferti.
    // Other moves join on T.A, the receiving club.
    const QString sql =
        tagli ? QStringLiteral(
                    "SELECT T.Data, T.Gioc, T.Da, T.A, T.Cifra FROM %1 T JOIN %2 S ON S.Id = T.Da WHERE T.A = ? AND S.Serie IN (%3) "
                    "ORDER BY T.Data DESC, T.rowid DESC LIMIT ?")
              : QStringLiteral("SELECT T.Data, T.Gioc, T.Da, T.A, T.Cifra FROM %1 T JOIN %2 S ON S.Id = T.A WHERE S.Serie IN (%3) "
                               "ORDER BY T.Data DESC, T.rowid DESC LIMIT ?");
    Cursore c = DbSav().query(sql.arg(TabTrasferimenti(), TabSquadre(), in), p);
    std::vector<RigaRegistroTrasferimenti> v;
    while (c.next()) {
        RigaRegistroTrasferimenti r;
        const QString data = c.valore(0).toString();  // YYYY-MM-DD
        // Example: "2006-05-14" becomes "05/2006".
        r.mese = data.mid(5, 2) + u'/' + data.left(4);
        r.giocatore = c.valore(1).toInt();
        r.da = c.valore(2).toInt();
        r.a = c.valore(3).toInt();
        r.cifra = c.valore(4).toDouble();
        // Names, flags and births are read by id for every row: seven lookups for each of up to 26
        // rows.
        r.cognome = LeggiCognomeGiocatore(r.giocatore).toString();
        r.stato = LeggiStatoGiocatore(r.giocatore).toString();
        r.nascita = LeggiNascitaGiocatore(r.giocatore).toString();
        r.nomeA = LeggiNomeCompletoSquadra(r.a).toString();
        r.statoA = LeggiStatoSquadra(r.a).toString();
        r.nomeDa = LeggiNomeCompletoSquadra(r.da).toString();
        r.statoDa = LeggiStatoSquadra(r.da).toString();
        v.push_back(r);
    }
    return v;
}

}  // namespace corvana
