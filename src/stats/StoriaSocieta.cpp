/*
 * Assembles the club history page from the save database, issuing only SELECT queries.
 * CaricaCarrieraAllenatore walks the roll of honour's league rows season by season. For each
 * season it adds the European cup, play-off and national columns. It then weighs the title counts
 * into the rating. CaricaRecordSocieta ranks players over a union of current, cup and archived
 * figures, and picks extreme margins from the calendar. CaricaSerieRisultati sets the current run
 * against the stored records, and MessaggioDirigenza ranks the league by mean strength before
 * TestoDirigenza picks the sentence.
 */
#include "stats/StoriaSocieta.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Record.h"
#include "platform/base/Data.h"
#include "platform/base/Formato.h"
#include "platform/db/Database.h"
#include "stats/StoriaSquadra.h"

#include <cmath>

namespace corvana {

namespace {

// The league caption of a coach row's code; "" for a code without one.
QString testoLega(const QString& serie) {
    // Only "X_A" and "X_A2" must match exactly; B2 and C1 match by prefix, so "X_B2C" gives "Serie
    // B2, pos ". A code that passes the caller's filter but matches none here, such as "X_A3",
    // gives "" and is kept out of the rating.
    if (serie == QLatin1String("X_A")) return QStringLiteral("Serie A, pos ");
    if (serie == QLatin1String("X_A2")) return QStringLiteral("Serie A2, pos ");
    if (serie == QLatin1String("X_B1A") || serie == QLatin1String("X_B1B")) return QStringLiteral("Serie B1, pos ");
    if (serie.startsWith(QLatin1String("X_B2"))) return QStringLiteral("Serie B2, pos ");
    if (serie.startsWith(QLatin1String("X_C1"))) return QStringLiteral("Serie C1, pos ");
    return {};
}

// Maps the Id of an X_PO roll-of-honour row to the round reached. Any other id gives "", which the
// caller skips.
QString testoPlayOff(int id) {
    switch (id) {
    case 99:
        return QStringLiteral("Non disputati");
    case 4:
        return QStringLiteral("Quarti di Finale");
    case 2:
        return QStringLiteral("Semifinali");
    case 1:
        return QStringLiteral("Finale");
    case 0:
        return QStringLiteral("Vincitore");
    default:
        return {};
    }
}

// A national tournament's name by its archive kind, and the phase its last game was.
QString testoNazionale(const QString& comp, const QString& piaz) {
    // A comp other than NO, NM or NE leaves the name empty, but the phase and champion suffixes
    // are still appended to it.
    QString t = comp == QLatin1String("NO")   ? QStringLiteral("OLIM")
                : comp == QLatin1String("NM") ? QStringLiteral("MOND")
                : comp == QLatin1String("NE") ? QStringLiteral("EURO")
                                              : QString();
    // The phase is read from the last two characters of piaz. "WIN" ends in "IN", which matches no
    // group, so a winner gets only " - Campione".
    const QString fine = piaz.right(2);
    static const QList<QPair<QStringList, QString>> fasi{{{"1A", "1B", "1C", "1D"}, " - Fase 1"},
                                                         {{"2E", "2F", "2I"}, " - Fase 2"},
                                                         {{"OT"}, " - Ottavi"},
                                                         {{"QU"}, " - Quarti"},
                                                         {{"SE"}, " - Semifinali"},
                                                         {{"FI"}, " - Finale"}};
    // The groups share no ending, so at most one suffix is appended; the break stops at the first
    // match.
    for (const auto& [fini, testo] : fasi)
        if (fini.contains(fine)) {
            t += testo;
            break;
        }
    if (piaz == QLatin1String("WIN")) t += QStringLiteral(" - Campione");
    return t;
}

// The summer tournament of a year by its kind in the settings.
QString testoNazio(const QString& formula) {
    // Only the first two letters of the settings' Formula decide; any other kind leaves the column
    // empty.
    if (formula.startsWith(QLatin1String("EU"))) return QStringLiteral("EURO");
    if (formula.startsWith(QLatin1String("OL"))) return QStringLiteral("OLIM");
    if (formula.startsWith(QLatin1String("MO"))) return QStringLiteral("MOND");
    return {};
}

// The national column of a season closing in `anno`: the tournament of the
// September before, which opened that season.
void colonnaNazionale(StagioneAllenatore& s, int anno) {
    // The Vista value of the earliest national-series game dated in the year before is used as the
    // national team's id. For a season closing in 2008, games dated 2007 are searched.
    Database& db = DbSav();
    const Valore nazionale =
        db.scalar(QStringLiteral("SELECT Vista FROM %1 WHERE Serie LIKE 'N%' AND substr(Data, 1, 4) = ? AND Vista <> 0 "
                                 "ORDER BY Data, rowid LIMIT 1")
                      .arg(TabCalendario()),
                  {QString::number(anno - 1)});
    // Once a national game exists, the column comes only from the archive. If no archive row
    // exists, Nazion stays "" and the settings fallback below is not tried.
    if (!nazionale.vuoto()) {
        const QString stato = LeggiStatoSquadra(nazionale).toString();
        if (!stato.isEmpty()) s.Bandiera = QStringLiteral("Graphics\\Flags\\") + stato + QStringLiteral(".ICO");
        Cursore c =
            db.query(QStringLiteral("SELECT Comp, piaz FROM %1 WHERE Id = ? AND Anno = ? ORDER BY rowid LIMIT 1").arg(TabSquadreStorico()),
                     {nazionale, anno});
        if (c.next()) {
            const QString piaz = c.valore(1).toString();
            s.Nazion = testoNazionale(c.valore(0).toString(), piaz);
            s.Campione = piaz == QLatin1String("WIN");
        }
        return;
    }
    // Fallback without a coached national game: the NAZIO setting of that year names the
    // tournament only, so Bandiera and Campione stay unset.
    const Valore formula = db.scalar(
        QStringLiteral("SELECT Formula FROM %1 WHERE Chiave = 'NAZIO' AND Valore = ? ORDER BY rowid LIMIT 1").arg(TabImpostazioni()),
        {QString::number(anno - 1)});
    s.Nazion = testoNazio(formula.toString());
}

// The titles: the roll of honour's rows counted for each, and their weight in the rating.
struct Titolo {
    // The trophy slot in CarrieraAllenatore::Trofei, a WHERE fragment pasted into the count query
    // as text, and the weight added per title.
    TrofeoAllenatore trofeo;
    const char* condizione;
    int peso;
};
// Each count is multiplied by its weight, so two Scudetti add 8 and one Olympic title adds 11.
const Titolo kTitoli[] = {{Scud, "Serie = 'A' AND Player = 1", 4},         {ItaB, "Serie = 'CB' AND Player = 1", 1},
                          {Ital, "Serie = 'CI' AND Player = 1", 2},        {SuperC, "Serie = 'SUP' AND Player = 1", 1},
                          {FinalFour, "Serie = 'F4' AND Player = 1", 2},   {Uleb, "Serie = 'X_CO' AND Id = 200", 3},
                          {EuroCup, "Serie = 'X_CO' AND Id = 300", 2},     {Euro, "Serie = 'X_CO' AND Id = 100", 5},
                          {Europei, "Serie = 'NAEU' AND Player = 1", 8},   {Mondiali, "Serie = 'NAMO' AND Player = 1", 11},
                          {Olimpiadi, "Serie = 'NAOL' AND Player = 1", 11}};

// Gives text like "12V 8P"; zeroes still print as "0V 0P".
QString vinteperse(int v, int p) { return QStringLiteral("%1V %2P").arg(v).arg(p); }

// A game's line in the records: the opponent, the score home first, the date.
QString risultato(const Cursore& c, const char* avversario) {
    // Dates that fail to parse as ISO are shown as the raw stored text. PF and PS are printed in
    // stored order, home score first.
    const QString iso = c[QStringLiteral("Data")].toString();
    const auto data = Data::daIso(iso);
    return QStringLiteral("vs. ") + LeggiNomeCompletoSquadra(c[QLatin1String(avversario)]).toString().trimmed() + u' ' +
           c[QStringLiteral("PF")].toString() + u'-' + c[QStringLiteral("PS")].toString() + QStringLiteral(" (") +
           (data ? data->testo() : iso) + u')';
}

}  // namespace

// Builds the seasons in roll-of-honour order. The rating is the sum of per-season place points and
// weighted title counts, divided by the number of captioned seasons.
CarrieraAllenatore CaricaCarrieraAllenatore() {
    CarrieraAllenatore r;
    Database& db = DbSav();
    const QString albo = TabAlbo();
    int somma = 0, stagioni = 0;
    {
        // The Id column holds the final place and Player holds the club; rowid keeps rows of one
        // year in stored order.
        Cursore c = db.query(QStringLiteral("SELECT Serie, Anno, Id, Player FROM %1 WHERE substr(Serie, 1, 3) IN ('X_A', 'X_B') "
                                            "OR substr(Serie, 1, 4) = 'X_C1' ORDER BY Anno, rowid")
                                 .arg(albo));
        while (c.next()) {
            StagioneAllenatore s;
            const QString serie = c.valore(0).toString();
            s.Anno = c.valore(1).toString();
            const int anno = s.Anno.toInt();
            const int posto = static_cast<int>(c.valore(2).toLong());
            const Valore club = c.valore(3);
            s.Team = LeggiNomeCompletoSquadra(club).toString().trimmed();
            const QString lega = testoLega(serie);
            // Only captioned seasons count toward the rating, each adding 20 minus the place.
            // Place 5 adds 15; a place beyond 20 subtracts.
            if (!lega.isEmpty()) {
                s.Posizione = lega + QString::number(posto);
                somma += 20 - posto;
                ++stagioni;
            }
            // The default stays when the club has no UL or EU archive row for that year.
            s.Coppe = QStringLiteral("Non disputate");
            Cursore e = db.query(
                QStringLiteral("SELECT Comp, piaz FROM %1 WHERE Anno = ? AND Id = ? AND Comp IN ('UL', 'EU') ORDER BY rowid LIMIT 1")
                    .arg(TabSquadreStorico()),
                {anno, club});
            if (e.next()) s.Coppe = TestoCoppaEuropea(e.valore(0).toString(), e.valore(1).toString());
            // Play-off rows are matched by year alone, not by club. Every X_PO row of the year is
            // read, and the last one with a known id sets the column.
            Cursore p = db.query(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'X_PO' AND Anno = ? ORDER BY rowid").arg(albo), {s.Anno});
            while (p.next())
                if (const QString t = testoPlayOff(static_cast<int>(p.valore(0).toLong())); !t.isEmpty()) s.PlayOff = t;
            // The season's year is taken as its closing year, so the national tournament is looked
            // up in the year before.
            colonnaNazionale(s, anno);
            r.Stagioni.push_back(std::move(s));
        }
    }
    // Titles are counted over the whole roll of honour with no year filter. Example: places 1 and
    // 4 add 19 and 16, and one Scudetto adds 4, giving 39 over 2 seasons, shown as "19.5".
    for (const Titolo& t : kTitoli) {
        const int n =
            static_cast<int>(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(albo, QLatin1String(t.condizione))).toLong());
        r.Trofei[t.trofeo] = n;
        somma += t.peso * n;
    }
    // Every coached season counts, whichever page the table shows.
    if (somma != 0 && stagioni != 0) r.Valutazione = QString::number(std::round(10.0 * somma / stagioni) / 10.0, 'f', 1);

    const int id = ctx().IdSquadraUtente;
    // Counts calendar rows of the user's club outside friendlies. An unplayed 0-0 is neither won
    // nor lost, so it counts nowhere.
    const auto conta = [&](const char* condizione) {
        return static_cast<int>(
            db.scalar(
                  QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND Serie <> 'FRIE'").arg(TabCalendario(), QLatin1String(condizione)),
                  {id})
                .toLong());
    };
    r.VinteCasa = conta("Casa = ? AND PF > PS");
    r.PerseCasa = conta("Casa = ? AND PF < PS");
    // PF is the home side's score, so the club wins away when PF is below PS.
    r.VinteFuori = conta("Ospiti = ? AND PF < PS");
    r.PerseFuori = conta("Ospiti = ? AND PF > PS");
    r.RecordCasa = vinteperse(r.VinteCasa, r.PerseCasa);
    r.RecordFuori = vinteperse(r.VinteFuori, r.PerseFuori);
    // Totals add home and away, so they always equal the two partial records combined.
    r.RecordTot = vinteperse(r.VinteCasa + r.VinteFuori, r.PerseCasa + r.PerseFuori);
    return r;
}

RecordSocieta CaricaRecordSocieta() {
    RecordSocieta r;
    Database& db = DbSav();
    const int id = ctx().IdSquadraUtente;
    // The ?1 parameter is reused by every branch of the union. The cup branch joins to the players
    // table, so cup figures count only for players currently at the club.
    const QString giocatori = TabGiocatori();
    // Everyone who played for the club: this season's league and cup figures
    // of its players, and every season archived with it.
    const QString figure = QStringLiteral("SELECT Id, PT, PG FROM %1 WHERE Squadra = ?1 "
                                          "UNION ALL SELECT Id, PT, PG FROM %2 WHERE Team = ?1 "
                                          "UNION ALL SELECT c.Id, c.PT, c.PG FROM %3 c JOIN %1 g ON g.Id = c.Id WHERE g.Squadra = ?1")
                               .arg(giocatori, TabGiocatoriStorico(), TabGiocatoriCoppe());
    // Sums the column per player over the union and takes the top total, with the lowest Id
    // breaking ties. With attuali, only players now at the club remain; migliaia formats with
    // FormatoNumero, otherwise the sum is truncated to an integer.
    const auto primo = [&](const char* colonna, bool attuali, const QString& unita, bool migliaia) {
        Cursore c =
            db.query(QStringLiteral("SELECT f.Id, SUM(f.%1), g.Cognome FROM (%2) f LEFT JOIN %3 g ON g.Id = f.Id %4 "
                                    "GROUP BY f.Id ORDER BY SUM(f.%1) DESC, f.Id LIMIT 1")
                         .arg(QLatin1String(colonna), figure, giocatori, attuali ? QStringLiteral("WHERE g.Squadra = ?1") : QString()),
                     {id});
        if (!c.next()) return QString();
        const double somma = c.valore(1).toDouble();
        return c.valore(2).toString() + QStringLiteral(", ") +
               (migliaia ? FormatoNumero(somma) : QString::number(static_cast<long long>(somma))) + unita;
    };
    r.Punti = primo("PT", false, QStringLiteral(" punti"), true);
    // Without any figures the current-player leaders cannot exist either, so every other field is
    // left empty.
    if (r.Punti.isEmpty()) return r;  // nobody ever played for the club
    r.PuntiAtt = primo("PT", true, QStringLiteral(" punti"), true);
    r.Presenze = primo("PG", false, QStringLiteral(" presenze"), false);
    r.PresenzeAtt = primo("PG", true, QStringLiteral(" presenze"), false);

    // Reads the first settings row under the key; a missing key gives an empty Valore.
    const auto tab = [&](const char* chiave) {
        return db.scalar(QStringLiteral("SELECT Valore FROM %1 WHERE Chiave = ? ORDER BY rowid LIMIT 1").arg(TabImpostazioni()),
                         {QLatin1String(chiave)});
    };
    // A missing crowd or takings key leaves its field empty rather than "0".
    if (const Valore v = tab("HI_SP"); !v.vuoto()) r.HighSpett = FormatoNumero(v.toDouble());
    if (const Valore v = tab("HI_IN"); !v.vuoto()) r.HighIncasso = FormatoNumero(v.toDouble()) + QStringLiteral(" €");

    // Results of played games only: an unplayed 0-0 is no result.
    const auto gara = [&](const char* lato, const char* ordine, const char* avversario) {
        // Rows are ordered by the margin expression, then the earliest date, then rowid. The PF/PS
        // filter drops games still at 0-0.
        Cursore c = db.query(QStringLiteral("SELECT * FROM %1 WHERE Serie <> 'FRIE' AND %2 = ? AND (PF <> 0 OR PS <> 0) "
                                            "ORDER BY %3, Data, rowid LIMIT 1")
                                 .arg(TabCalendario(), QLatin1String(lato), QLatin1String(ordine)),
                             {id});
        return c.next() ? risultato(c, avversario) : QString();
    };
    // At home PF is the club's score: best is the largest PF - PS, worst the largest PS - PF.
    r.BestCasa = gara("Casa", "PF - PS DESC", "Ospiti");
    r.WorstCasa = gara("Casa", "PS - PF DESC", "Ospiti");
    // Away the club scores PS, so a 70-90 game has PF - PS = -20 and heads BestFuori under ASC.
    r.BestFuori = gara("Ospiti", "PF - PS ASC", "Casa");
    r.WorstFuori = gara("Ospiti", "PF - PS DESC", "Casa");
    return r;
}

StrisceRisultati CaricaSerieRisultati() {
    StrisceRisultati r;
    // The run as the desk counts it.
    const SerieCorrenteRisultati s = SerieRisultatiAttuale();
    // A run kind other than V or P leaves both current fields at their "0" defaults.
    if (s.Tipo == u'V') {
        r.AttV = QString::number(s.Conta);
        r.AttN = QStringLiteral("-");
    } else if (s.Tipo == u'P') {
        r.AttV = QStringLiteral("-");
        r.AttN = QString::number(s.Conta);
    }
    // The records are the days' to keep, as each game of the club is
    // played: a current run longer than the one kept is the record all the
    // same. A stored text that is not a number reads as 0 against it.
    const auto record = [&s](const char* chiave, QChar tipo) {
        // A current run of the same kind that exceeds the stored number is shown instead. Example:
        // stored "7" and 9 straight wins shows "9".
        const Valore v =
            DbSav().scalar(QStringLiteral("SELECT Valore FROM %1 WHERE Chiave = ? ORDER BY rowid LIMIT 1").arg(TabImpostazioni()),
                           {QLatin1String(chiave)});
        if (s.Tipo == tipo && s.Conta > v.toDouble()) return QString::number(s.Conta);
        // An existing stored value is shown as its text even when it is not numeric.
        return v.vuoto() ? QStringLiteral("0") : v.toString();
    };
    r.HighV = record("SER_V", u'V');
    r.HighN = record("SER_N", u'P');
    return r;
}

// d compares the league place with the strength rank; negative means placed higher than the
// roster's strength. Place 3 against strength rank 12 gives d = -9, the "ottimo" band; a rank of 0
// makes d the place itself.
QString TestoDirigenza(int posizione, int rangoForza) {
    if (posizione == 0)
        return QStringLiteral(
            "La Dirigenza della società ti fa i migliori auguri per la prossima stagione, e attende con trepidazione i primi risultati.");
    const int d = posizione - rangoForza;
    const char* corpo;
    if (d <= -10) corpo = " ritiene che la squadra stia facendo un campionato strepitoso, al di là di ogni aspettativa.";
    else if (d <= -7)
        corpo = " ritiene che la squadra stia facendo un ottimo campionato, difficilmente ci si poteva aspettare un simile risultato.";
    else if (d <= -4) corpo = " è molto soddisfatta del risultato fin qui ottenuto, e l'organico si sta esprimendo ai massimi livelli.";
    else if (d <= -2) corpo = " è sicura che la squadra stia giocando molto bene, in linea con le potenzialità del roster a disposizione.";
    else if (d <= 2)
        corpo =
            " ritiente che la squadra si stia comportando secondo le aspettative, e si augura che l'andamento rimanga costante nelle prossime partite";
    else if (d <= 5) corpo = " è sicura che la squadra possa ottenere qualcosa di più, tenuto presente l'organico a disposizione.";
    else if (d <= 9) corpo = " non è convita al 100% del gioco fin qui espresso, è necessario un diverso approccio alle partite.";
    else if (d <= 13)
        corpo = " non è per nulla contenta del lavoro svolto fin qui, gli sforzi economici fatti meritano risultati migliori.";
    else corpo = " è imbarazzata di fronte ai risultati della squadra, la mancanza di gioco del team è sconcertante.";
    // Every sentence after the opening one is this prefix plus a body; fromUtf8 keeps the accented
    // letters of the literals.
    return QStringLiteral("La Dirigenza della società ") + QString::fromUtf8(corpo);
}

QString MessaggioDirigenza() {
    Database& db = DbSav();
    const int id = ctx().IdSquadraUtente;
    const QString squadre = TabSquadre();
    // Without the club's row, the result is "".
    Cursore c = db.query(QStringLiteral("SELECT Posizione, Serie FROM %1 WHERE Id = ?").arg(squadre), {id});
    if (!c.next()) return {};
    const int posizione = static_cast<int>(c.valore(0).toLong());
    // Place 0 gives the season-opening sentence without ranking anything.
    if (posizione == 0) return TestoDirigenza(0, 0);
    // The clubs of the league or group by the mean strength of their listed
    // players (slots under 13), strongest first; equal means by club id.
    Cursore f = db.query(QStringLiteral("SELECT s.Id FROM %1 s JOIN %2 g ON g.Squadra = s.Id WHERE s.Serie = ? AND g.Posiz < 13 "
                                        "GROUP BY s.Id ORDER BY AVG(g.Forza) DESC, s.Id")
                             .arg(squadre, TabGiocatori()),
                         {c.valore(1)});
    // Stays 0 when the club is missing from the ranking, for example without any player in slots
    // under 13, and TestoDirigenza then treats it as not ranked.
    int rango = 0;
    // k counts from 1, so the strongest club of the league or group is rank 1.
    for (int k = 1; f.next(); ++k)
        if (f.valore(0).toLong() == id) {
            rango = k;
            break;
        }
    return TestoDirigenza(posizione, rango);
}

}  // namespace corvana
