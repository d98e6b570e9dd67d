/*
 * Builds the club card from the save database in four independent parts. The summary covers the
 * series and logo, the standing with points and strength place, the season record, the best
 * player, trophies, the head-to-head record with the user's club, and the strength figure and bar.
 * The squad part adds each player's league and cup figures together and works out club totals. The
 * other two parts are the newest transfers in and out, and the history loaded by
 * CaricaStoriaSquadra. CaricaRosaSquadra drops and rebuilds temp.TmpDatiTeam on every call before
 * reading it, and FiguraForza gives both the club's strength and its ranking within its series.
 */
#include "stats/SchedaSquadra.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/SquadreRiservate.h"
#include "engine/Partita.h"
#include "platform/base/Data.h"
#include "platform/base/Formato.h"
#include "platform/db/Database.h"
#include "stats/FigureStatistiche.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace corvana {

// Each code is compared with the Serie column of the roll of honour. Roll-of-honour rows whose
// code is not in this table are never counted on the card.
const std::array<TrofeoSquadra, 7>& TrofeiSquadra() {
    static const std::array<TrofeoSquadra, 7> t{{
        {"Scudetti", "A", "Graphics\\Competizioni\\Blank_A1.gif"},
        {"Coppa di Lega", "CI", "Graphics\\Competizioni\\Blank_F8.gif"},
        {"Supercoppa", "SUP", "Graphics\\Competizioni\\Blank_Sup.gif"},
        {"Final Four Serie A2", "F4", "Graphics\\Competizioni\\Blank_F4.gif"},
        {"Coppa Serie B", "CB", "Graphics\\Competizioni\\Blank_CB.gif"},
        {"Coppa dei Club Europei", "EUR", "Graphics\\Competizioni\\Blank_EU.gif"},
        {"Trofeo Continentale", "ULE", "Graphics\\Competizioni\\Blank_UL.gif"},
    }};
    return t;
}

// The divisor is never below ten, which lowers the figure for short squads: eight players summing
// 6400 give 640, not 800, while twelve summing 9600 give 800. The result is rounded to the nearest
// integer.
int FiguraForza(double somma, int quanti) { return static_cast<int>(std::lround(somma / (quanti > 10 ? quanti : 10))); }

namespace {

QString testoNome(const Valore& id) { return LeggiNomeCompletoSquadra(id).toString().trimmed(); }

QString vintePerse(long long v, long long p) { return QStringLiteral("%1 Vinte, %2 Perse").arg(v).arg(p); }

// The club's series: its logo and its group.
void serie(const QString& codice, RiepilogoSquadra& r) {
    static const QList<QPair<QString, QString>> loghi{
        {"A", "Comp_A1"},           {"A2", "Comp_A2"},          {"B1A", "Comp_B1"},         {"B1B", "Comp_B1"},
        {"B2A", "Comp_B2"},         {"B2B", "Comp_B2"},         {"B2C", "Comp_B2"},         {"B2D", "Comp_B2"},
        {"EU", "Comp_EU"},          {"ULE", "Comp_UL"},         {"FEC", "Comp_FEC"},        {"FIBA", "Comp_FIBA"},
        {"NAZ_EU_AL", "Comp_FIBA"}, {"NAZ_EU_HI", "Comp_FIBA"}, {"NAZ_WO_HI", "Comp_FIBA"}, {"NAZ_WO_AL", "Comp_FIBA"}};
    QString logo;
    for (const auto& [c, l] : loghi)
        if (c == codice) logo = l;
    // Codes "C1A" through "C1H" share the C1 logo without being listed. A code matched by neither
    // test leaves LogoSerie untouched.
    if (codice.size() == 3 && codice.startsWith(QLatin1String("C1")) && codice[2] >= u'A' && codice[2] <= u'H')
        logo = QStringLiteral("Comp_C1");
    if (!logo.isEmpty()) r.LogoSerie = QStringLiteral("Graphics\\Competizioni\\") + logo + QStringLiteral(".gif");
    // Any code that is neither national nor one of the four foreign codes counts as domestic,
    // including "" and unknown codes, and only domestic clubs get the standing line.
    if (codice.startsWith(QLatin1String("NAZ"))) r.Gruppo = GruppoSerie::Nazionale;
    else if (codice == QLatin1String("EU") || codice == QLatin1String("ULE") || codice == QLatin1String("FEC") ||
             codice == QLatin1String("FIBA"))
        r.Gruppo = GruppoSerie::Estero;
    else r.Gruppo = GruppoSerie::Domestico;
}

// Available players: in the match squad's slots, fit and not injured.
const char* kDisponibili = "Posiz < 13 AND Forma <> 0 AND DATAINF IS NULL";

// The strength place of the club among the clubs of its series with available players.
std::optional<int> posizioneForza(int id, const QString& codice) {
    // Clubs with no available player form no group and are left out of the ranking; if this club
    // is one of them it gets no place.
    Cursore c = DbSav().query(QStringLiteral("SELECT S.Id, SUM(G.Forza), COUNT(G.Forza) FROM %1 S JOIN %2 G ON G.Squadra = S.Id "
                                             "WHERE G.%3 AND S.Serie = ? GROUP BY S.Id")
                                  .arg(TabSquadre(), TabGiocatori(), QLatin1String(kDisponibili)),
                              {codice});
    std::vector<std::pair<int, int>> forze;  // figure, club
    while (c.next()) forze.emplace_back(FiguraForza(c.valore(1).toDouble(), c.valore(2).toInt()), c.valore(0).toInt());
    // Highest figure first, with equal figures ordered by the lower club id. Two clubs at 820 with
    // ids 3 and 5 therefore take places 1 and 2 in that order.
    std::sort(forze.begin(), forze.end(),
              [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    for (size_t i = 0; i < forze.size(); ++i)
        if (forze[i].second == id) return static_cast<int>(i) + 1;
    return std::nullopt;
}

// Wins and losses since the season began: 1 September of the newest Serie A
// title's year, or the template season's start.
QString recordStagione(int id) {
    const Valore anno = DbSav().scalar(QStringLiteral("SELECT Anno FROM %1 WHERE Serie = 'A' ORDER BY Anno DESC LIMIT 1").arg(TabAlbo()));
    // The newest year with any Serie A title sets the start: a title in year Y gives 1 September
    // of Y. With no title at all, the context's start date is used.
    const Data inizio = anno.vuoto() ? ctx().DataInizio : Data(anno.toInt(), 9, 1);
    // Games with level scores, unplayed 0-0 rows among them, count as neither a win nor a loss.
    Cursore c =
        DbSav().query(QStringLiteral("SELECT SUM(CASE WHEN (Casa = ?1 AND PF > PS) OR (Ospiti = ?1 AND PF < PS) THEN 1 ELSE 0 END), "
                                     "SUM(CASE WHEN (Casa = ?1 AND PF < PS) OR (Ospiti = ?1 AND PF > PS) THEN 1 ELSE 0 END) "
                                     "FROM %1 WHERE Data >= ?2 AND (Casa = ?1 OR Ospiti = ?1)")
                          .arg(TabCalendario()),
                      {id, inizio.iso()});
    c.next();
    return vintePerse(c.valore(0).toLong(), c.valore(1).toLong());
}

// The best valuation per game: league figures, or for a foreign club its
// European cup figures while it is entered in a cup this season.
QString migliore(int id, GruppoSerie gruppo) {
    // For a foreign club the query uses cup figures and finds nobody unless the club is in the cup
    // table; any other club uses league figures. Ties on valuation per game go to the lower player
    // id.
    const QString sql =
        gruppo == GruppoSerie::Estero
            ? QStringLiteral("SELECT G.Cognome, G.Nome, 1.0 * S.VAL / S.PG AS PI FROM %1 G JOIN %2 S ON S.Id = G.Id "
                             "WHERE G.Squadra = ?1 AND S.PG > 0 AND G.Squadra IN (SELECT Id FROM %3) ORDER BY PI DESC, G.Id LIMIT 1")
                  .arg(TabGiocatori(), TabGiocatoriCoppe(), TabCoppe())
            : QStringLiteral(
                  "SELECT Cognome, Nome, 1.0 * VAL / PG AS PI FROM %1 WHERE Squadra = ?1 AND PG <> 0 ORDER BY PI DESC, Id LIMIT 1")
                  .arg(TabGiocatori());
    Cursore c = DbSav().query(sql, {id});
    // When no player has games the result is "", so the line stays empty.
    if (!c.next()) return {};
    // Trimming means an empty first name leaves no stray space before the bracketed valuation.
    return (c.valore(0).toString() + u' ' + c.valore(1).toString()).trimmed() + QStringLiteral(" (") + UnDecimale(c.valore(2).toDouble()) +
           QStringLiteral(" Val)");
}

}  // namespace

RiepilogoSquadra CaricaRiepilogoSquadra(int id) {
    RiepilogoSquadra r;
    Database& db = DbSav();
    // Set even when the club's row is missing, as are the record, best player and head-to-head
    // lines below, which need only the id.
    r.TitoloPrecedenti = QStringLiteral("Precedenti con ") + testoNome(ctx().IdSquadraUtente);

    Cursore q =
        db.query(QStringLiteral("SELECT Squadra, Citta, Coach, Stato, Maglia, Logo, Serie, Posizione, Vinte, VinteF FROM %1 WHERE Id = ?")
                     .arg(TabSquadre()),
                 {id});
    QString codice;
    if (q.next()) {
        r.Esiste = true;
        r.Nome = q[QStringLiteral("Squadra")].toString();
        r.Citta = q[QStringLiteral("Citta")].toString();
        r.Coach = q[QStringLiteral("Coach")].toString();
        r.Bandiera = ImmagineBandiera(q[QStringLiteral("Stato")].toString());
        if (!q[QStringLiteral("Maglia")].toString().isEmpty())
            r.Maglia = QStringLiteral("GRAPHICS\\JERSEY\\") + q[QStringLiteral("Maglia")].toString() + QStringLiteral(".ICO");
        if (!q[QStringLiteral("Logo")].toString().isEmpty())
            r.Logo = QStringLiteral("Graphics\\Loghi\\") + q[QStringLiteral("Logo")].toString();
        codice = q[QStringLiteral("Serie")].toString();
        serie(codice, r);
        r.Serie = r.Gruppo == GruppoSerie::Nazionale ? QStringLiteral("Selezione Nazionale") : LeggiDescrizioneSerie(codice).toString();
        // Points are two per win, counting Vinte plus VinteF: 10 and 2 give "(24 punti) - ". The
        // strength place follows only when the club has one, otherwise the line ends with the
        // dash.
        if (r.Gruppo == GruppoSerie::Domestico) {
            const std::optional<int> pos = posizioneForza(id, codice);
            r.Posizione = QStringLiteral("%1 Posizione (%2 punti) - ")
                              .arg(q[QStringLiteral("Posizione")].toLong())
                              .arg(2 * (q[QStringLiteral("Vinte")].toLong() + q[QStringLiteral("VinteF")].toLong())) +
                          (pos ? QStringLiteral("Forza Pos. %1").arg(*pos) : QString());
        }
    }
    r.Record = recordStagione(id);
    // Uses Gruppo as set above, or its default when the club's row is missing; this decides which
    // query migliore runs.
    r.Mvp = migliore(id, r.Gruppo);

    // Each per-code count is added to the matching trophy slot, and codes outside TrofeiSquadra
    // are dropped.
    Cursore t = db.query(QStringLiteral("SELECT Serie, COUNT(*) FROM %1 WHERE Id = ? GROUP BY Serie").arg(TabAlbo()), {id});
    while (t.next())
        for (size_t k = 0; k < TrofeiSquadra().size(); ++k)
            if (t.valore(0).toString() == QLatin1String(TrofeiSquadra()[k].Codice)) r.Trofei[k] += t.valore(1).toInt();

    // At home a win is PF > PS, and away it is PF < PS. Level scores, unplayed games among them,
    // count in neither column.
    Cursore p = db.query(
        QStringLiteral(
            "SELECT SUM(CASE WHEN Casa = ?1 AND PF > PS THEN 1 ELSE 0 END), SUM(CASE WHEN Casa = ?1 AND PF < PS THEN 1 ELSE 0 END), "
            "SUM(CASE WHEN Ospiti = ?1 AND PF < PS THEN 1 ELSE 0 END), SUM(CASE WHEN Ospiti = ?1 AND PF > PS THEN 1 ELSE 0 END) "
            "FROM %1 WHERE (Casa = ?1 AND Ospiti = ?2) OR (Casa = ?2 AND Ospiti = ?1)")
            .arg(TabCalendario()),
        {id, ctx().IdSquadraUtente});
    p.next();
    r.PrecCasa = vintePerse(p.valore(0).toLong(), p.valore(1).toLong());
    r.PrecFuori = vintePerse(p.valore(2).toLong(), p.valore(3).toLong());

    Cursore f = db.query(
        QStringLiteral("SELECT SUM(Forza), COUNT(Forza) FROM %1 WHERE Squadra = ? AND %2").arg(TabGiocatori(), QLatin1String(kDisponibili)),
        {id});
    // Without an available player, Forza and LarghezzaBarra keep their defaults. The figure
    // divides by at least ten, while the bar uses the plain mean.
    if (f.next() && f.valore(1).toInt() > 0) {
        const double somma = f.valore(0).toDouble();
        const int quanti = f.valore(1).toInt();
        r.Forza = FiguraForza(somma, quanti);
        // the bar shows the plain mean: 750 fills 1000 twips, 1000 fills 2000
        r.LarghezzaBarra = std::max(0, static_cast<int>(4 * (somma / quanti - 500)));
    }
    return r;
}

RosaSquadra CaricaRosaSquadra(int id) {
    RosaSquadra r;
    Database& db = DbSav();
    // TmpDatiTeam: the club's players with their cup figures added to the league's.
    static const QStringList somme{"PG", "PT", "RI", "A", "PR", "S2", "S3", "TLS", "T2", "T3", "TLT", "VAL", "MINU"};
    QStringList campi;
    // IFNULL lets a player with no cup row keep his league figures instead of getting NULL sums.
    for (const QString& s : somme) campi << QStringLiteral("IFNULL(g.%1, 0) + IFNULL(c.%1, 0) AS %1").arg(s);
    // Dropping first lets every call rebuild the table for the club asked; the query below reads
    // it straight away.
    db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.TmpDatiTeam"));
    db.exec(QStringLiteral("CREATE TEMP TABLE TmpDatiTeam AS SELECT g.Id AS Id, g.Cognome AS Cognome, g.Eta AS Eta, g.Ruolo AS Ruolo, "
                           "g.Stato AS Stato, g.Nascita AS Nascita, g.Forza AS Forza, g.DATAINF AS DATAINF, g.spec AS spec, "
                           "g.Posiz AS Posiz, %1 FROM %2 g LEFT JOIN %3 c ON c.Id = g.Id WHERE g.Squadra = ?")
                .arg(campi.join(QStringLiteral(", ")), TabGiocatori(), TabGiocatoriCoppe()),
            {id});

    double pg = 0, pt = 0, val = 0, ri = 0, as = 0, pr = 0, mi = 0, s2 = 0, t2 = 0, s3 = 0, t3 = 0, tls = 0, tlt = 0;
    // Squad order follows Posiz, then Id for equal slots.
    Cursore c = db.query(QStringLiteral("SELECT * FROM temp.TmpDatiTeam ORDER BY Posiz, Id"));
    while (c.next()) {
        RigaRosa x;
        x.Id = c[QStringLiteral("Id")].toInt();
        x.Stato = c[QStringLiteral("Stato")].toString();
        if (DueBandiere(x.Stato, c[QStringLiteral("Nascita")])) x.Nascita = c[QStringLiteral("Nascita")].toString();
        x.Nome = QStringLiteral("%1 (%2)").arg(c[QStringLiteral("Cognome")].toString(), c[QStringLiteral("Eta")].toString());
        x.Spec = c[QStringLiteral("spec")].toString();
        x.Ruolo = c[QStringLiteral("Ruolo")].toString();
        // Strength 700 draws nothing, and each point above it adds 4 twips, so 950 gives 1000;
        // lower strength gives 0.
        x.LarghezzaForza = std::max(0, static_cast<int>((c[QStringLiteral("Forza")].toDouble() - 700) * 4));
        if (const auto d = Data::daIso(c[QStringLiteral("DATAINF")].toString()))
            x.Infortunio = QStringLiteral("Infortunato fino al ") + d->testo();
        const double qpg = c[QStringLiteral("PG")].toDouble();
        // Players without games keep blank figures and add nothing to the club totals.
        if (qpg > 0) {
            const auto cifra = [&](const char* col, double& somma) {
                const double v = c[QLatin1String(col)].toDouble();
                somma += v;
                return MediaPartita(v, qpg);
            };
            const auto tiro = [&](const char* fatti, const char* tentati, double& sf, double& st) {
                const double f = c[QLatin1String(fatti)].toDouble(), t = c[QLatin1String(tentati)].toDouble();
                // A player with no attempts of this kind adds nothing to the club's made or
                // attempted shots.
                if (t > 0) {
                    sf += f;
                    st += t;
                }
                return TestoPercentuale(PercentualeTiro(f, t));
            };
            x.PG = QString::number(static_cast<long long>(qpg));
            pg = std::max(pg, qpg);
            x.Pts = cifra("PT", pt);
            x.VAL = cifra("VAL", val);
            x.RI = cifra("RI", ri);
            x.AS = cifra("A", as);
            x.PR = cifra("PR", pr);
            x.T2 = tiro("S2", "T2", s2, t2);
            x.T3 = tiro("S3", "T3", s3, t3);
            x.TL = tiro("TLS", "TLT", tls, tlt);
            x.MIN = cifra("MINU", mi);
        }
        r.Righe.push_back(std::move(x));
    }
    // Club totals: per game of the club, its games being the most of any player.
    RigaRosa& t = r.Totali;
    t.Nome = QStringLiteral("TOTALI DI SQUADRA");
    t.PG = QString::number(static_cast<long long>(pg));
    if (pg > 0) {
        // Example: 1600 points in all over a squad whose most-used player played 20 games gives 80
        // points per game.
        t.Pts = MediaPartita(pt, pg);
        t.VAL = MediaPartita(val, pg);
        t.RI = MediaPartita(ri, pg);
        t.AS = MediaPartita(as, pg);
        t.PR = MediaPartita(pr, pg);
        t.MIN = MediaPartita(mi, pg);
        t.T2 = TestoPercentuale(PercentualeTiro(s2, t2));
        t.T3 = TestoPercentuale(PercentualeTiro(s3, t3));
        t.TL = TestoPercentuale(PercentualeTiro(tls, tlt));
    }

    // The next match is the club's earliest calendar game with PF still 0. If its date does not
    // parse, the line starts with an empty date before ": ".
    Cursore p = db.query(
        QStringLiteral("SELECT Data, Casa, Ospiti, Serie FROM %1 WHERE (Casa = ?1 OR Ospiti = ?1) AND PF = 0 ORDER BY Data, rowid LIMIT 1")
            .arg(TabCalendario()),
        {id});
    if (p.next()) {
        const auto d = Data::daIso(p[QStringLiteral("Data")].toString());
        r.Prossima = (d ? d->testo() : QString()) + QStringLiteral(": ") + testoNome(p[QStringLiteral("Casa")]) + u'-' +
                     testoNome(p[QStringLiteral("Ospiti")]) + QStringLiteral(" (") +
                     LeggiDescrizioneSerie(p[QStringLiteral("Serie")].toString()).toString() + u')';
    }
    return r;
}

TrasferimentiSquadra CaricaTrasferimentiSquadra(int id) {
    TrasferimentiSquadra r;
    // lista reads the nine newest rows where colonna is this club and shows the club found in
    // altra. Purchases match A and show Da, and sales do the reverse.
    const auto lista = [&](const char* colonna, const char* altra, std::vector<RigaTrasferimento>& righe) {
        Cursore c = DbSav().query(
            QStringLiteral("SELECT Data, Gioc, %1 AS Altra, Cifra FROM %2 WHERE %3 = ? ORDER BY Data DESC, rowid DESC LIMIT 9")
                .arg(QLatin1String(altra), TabTrasferimenti(), QLatin1String(colonna)),
            {id});
        while (c.next()) {
            RigaTrasferimento x;
            const QString data = c[QStringLiteral("Data")].toString();
            // Data is read as "YYYY-MM..." text and shown as "MM/YYYY".
            x.Mese = data.mid(5, 2) + u'/' + data.left(4);
            const Valore g = c[QStringLiteral("Gioc")];
            x.Stato = LeggiStatoGiocatore(g).toString();
            if (const Valore n = LeggiNascitaGiocatore(g); DueBandiere(x.Stato, n)) x.Nascita = n.toString();
            x.Nome = LeggiCognomeGiocatore(g).toString();
            const int altraSquadra = c[QStringLiteral("Altra")].toInt();
            x.Squadra = testoNome(altraSquadra);
            // the pools of free agents are no club of any country
            if (!Svincolati(altraSquadra)) x.BandieraSquadra = ImmagineBandiera(LeggiStatoSquadra(altraSquadra).toString());
            // Cifra is stored in thousands, so 250 is shown as 250000 formatted, followed by "€".
            x.Importo = FormatoNumero(c[QStringLiteral("Cifra")].toDouble() * 1000) + QStringLiteral("€");
            righe.push_back(std::move(x));
        }
    };
    lista("A", "Da", r.Acquisti);
    lista("Da", "A", r.Cessioni);
    return r;
}

// Each part is loaded on its own from the id.
SchedaSquadra CaricaSchedaSquadra(int id) {
    SchedaSquadra s;
    s.Id = id;
    s.Riepilogo = CaricaRiepilogoSquadra(id);
    s.Rosa = CaricaRosaSquadra(id);
    s.Storia = CaricaStoriaSquadra(id);
    s.Trasferimenti = CaricaTrasferimentiSquadra(id);
    return s;
}

}  // namespace corvana
