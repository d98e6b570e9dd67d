/*
 * Reads the user's injured players and runs the paid recovery therapy. CaricaInfortunati reads
 * each injured player's row, and BarraRecupero turns the days left before return into a bar
 * measured against the nominal length. AvviaTerapia moves the return date earlier by GiorniTerapia
 * days and books PrezzoTerapia as an expense, both in one transaction. DomandaTerapia builds the
 * confirm text that the caller shows before AvviaTerapia.
 */
#include "squad/Infortuni.h"

#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Letture.h"
#include "core/Staff.h"
#include "platform/base/Formato.h"
#include "platform/base/Numeri.h"
#include "platform/db/Database.h"

#include <algorithm>
#include <cmath>

namespace corvana {

namespace {

// Today in the calendar: the first date with an unplayed game.
Data oggi() {
    // When the first unplayed date is not a valid ISO date, the context's current date stands in
    // for today.
    const auto d = Data::daIso(PrimaDataNonGiocata().toString());
    return d ? *d : ctx().DataCorrente;
}

}  // namespace

std::vector<Infortunato> CaricaInfortunati() {
    Database& db = DbSav();
    const Data giorno = oggi();
    std::vector<Infortunato> r;
    // The injury name is taken from the first INFO settings row, by rowid, whose value equals the
    // integer part of TIPOINF.
    Cursore c = db.query(QStringLiteral("SELECT G.Id, G.Cognome, G.Stato, G.Nascita, G.TIPOINF, G.DATAINF, G.TERAPIA, "
                                        "(SELECT Formula FROM %2 T WHERE T.Chiave = 'INFO' AND Val(T.Valore) = Int(G.TIPOINF) "
                                        "ORDER BY T.rowid LIMIT 1) AS Nome "
                                        "FROM %1 G WHERE G.Squadra = ? AND G.DATAINF IS NOT NULL ORDER BY G.Id")
                             .arg(TabGiocatori(), TabImpostazioni()),
                         {ctx().IdSquadraUtente});
    while (c.next()) {
        Infortunato i;
        i.id = c["Id"].toInt();
        i.cognome = c["Cognome"].toString();
        i.stato = c["Stato"].toString();
        i.nascita = c["Nascita"].toString();
        i.tipo = static_cast<int>(Int(c["TIPOINF"].toDouble()));
        // The day count shown is always the nominal 5 × tipo, even when a therapy has moved the
        // return date.
        i.descrizione = QStringLiteral("%1 (%2gg.)").arg(c["Nome"].toString()).arg(5 * i.tipo);
        // A return date that does not parse leaves rientro at its default value.
        if (const auto d = Data::daIso(c["DATAINF"].toString())) i.rientro = *d;
        i.terapia = c["TERAPIA"].toInt() == 1;
        i.barra = BarraRecupero(i.tipo, i.rientro, giorno);
        r.push_back(i);
    }
    return r;
}

// For example, with tipo 3 the total is 15; a return 10 days ahead gives 5 days behind, so 1425 ×
// 5 / 15 = 475. A return more than 15 days ahead gives 0, and a past return is capped at 1425.
int BarraRecupero(int tipo, const Data& rientro, const Data& oggi) {
    if (tipo == 0) return 1000;
    const int totale = 5 * tipo;
    const int trascorsi = totale - oggi.giorniFino(rientro);
    if (trascorsi < 0) return 0;
    return std::min(1425, static_cast<int>(1425.0f * static_cast<float>(trascorsi) / static_cast<float>(totale)));
}

double PrezzoTerapia(int tipo) { return 35.0 * tipo; }

// For example, 2 stars and tipo 3 give 2 / 4 × 15 = 7.5, which floors to 7 days.
int GiorniTerapia(int tipo, int stelleFisio) { return static_cast<int>(std::floor(stelleFisio / 4.0 * 5 * tipo)); }

QString DomandaTerapia(const QString& cognome, int tipo) {
    return QStringLiteral("Volete avviare la terapia di recupero per %1 pagando una somma di %2?")
        .arg(cognome, FormatoNumero(PrezzoTerapia(tipo) * 1000));
}

bool AvviaTerapia(int idGiocatore) {
    Database& db = DbSav();
    int tipo = 0;
    std::optional<Data> rientro;
    {
        // The query accepts only an injured player of the user's team who has no therapy yet, so a
        // second call for the same injury returns false.
        Cursore c = db.query(QStringLiteral("SELECT TIPOINF, DATAINF FROM %1 WHERE Id = ? AND Squadra = ? AND DATAINF IS NOT NULL "
                                            "AND (TERAPIA IS NULL OR TERAPIA <> 1) LIMIT 1")
                                 .arg(TabGiocatori()),
                             {idGiocatore, ctx().IdSquadraUtente});
        if (!c.next()) return false;
        tipo = static_cast<int>(Int(c.valore(0).toDouble()));
        rientro = Data::daIso(c.valore(1).toString());
    }
    if (!rientro) return false;
    Transazione t(db);
    // The return date moves earlier by the therapy days, and TERAPIA = 1 blocks a repeat. The
    // price is booked as a negative amount: tipo 3 books -105.
    db.exec(QStringLiteral("UPDATE %1 SET DATAINF = ?, TERAPIA = 1 WHERE Id = ?").arg(TabGiocatori()),
            {rientro->piuGiorni(-GiorniTerapia(tipo, staff().StelleFisio)).iso(), idGiocatore});
    RegistraMovimento(QStringLiteral("Terapie Recupero"), -PrezzoTerapia(tipo));
    t.conferma();
    return true;
}

}  // namespace corvana
