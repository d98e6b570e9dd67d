/*
 * Builds the player card from the save and base databases. CaricaTestataGiocatore reads the
 * player's row into the header and works out the bar widths. CaricaCarrieraGiocatore reads
 * temp.TmpStoricoGiocatore, after PreparaStoricoGiocatore has run for the player: it groups the
 * rows into stint lines and counts titles from the season-end rows. PaginaCarriera then cuts those
 * lines into pages of ten. The two static tables fix the screen order of attributes and trophies,
 * and crediti names trophies by their position in TrofeiGiocatore, so the two must change
 * together.
 */
#include "stats/SchedaGiocatore.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "engine/Partita.h"
#include "platform/base/Data.h"
#include "platform/base/Formato.h"
#include "platform/db/Database.h"
#include "platform/files/Percorsi.h"
#include "stats/FigureStatistiche.h"
#include "stats/StoricoGiocatore.h"

#include <QRegularExpression>
#include <algorithm>

namespace corvana {

// The screen order differs from the profile's order, and each second value is the ValoriAttributi
// index. For example, Difesa (index 2) is shown fifth, after the two shooting attributes.
const std::array<AttributoScheda, 8>& AttributiScheda() {
    static const std::array<AttributoScheda, 8> a{{{"Passaggio", 0},
                                                   {"Velocità", 1},
                                                   {"Tiro da 2", 3},
                                                   {"Tiro da 3", 4},
                                                   {"Difesa", 2},
                                                   {"Rimbalzi", 5},
                                                   {"Resistenza", 6},
                                                   {"Esperienza", 7}}};
    return a;
}

// Each code is compared with the Serie column of the roll of honour. An entry's position is the
// index that crediti returns, so reordering this table changes which title is counted in which
// slot.
const std::array<TrofeoGiocatore, 8>& TrofeiGiocatore() {
    static const std::array<TrofeoGiocatore, 8> t{{{"Scudetti", "A"},
                                                   {"Coppa di Lega", "CI"},
                                                   {"Supercoppa", "SUP"},
                                                   {"Final Four Serie A2", "F4"},
                                                   {"Coppa Serie B", "CB"},
                                                   {"Trofeo Continentale", "ULE"},
                                                   {"Coppa dei Club Europei", "EUR"},
                                                   {"Coppa FEC", "FEC"}}};
    return t;
}

namespace {

// Reads the STATI row of the base table for this nationality. No row gives "", formula "I" gives
// Italiano, "C" gives Comunitario, and any other formula gives Extracomunitario.
QString classe(const QString& stato) {
    const Valore f = DbBas().scalar(QStringLiteral("SELECT Formula FROM Tab_Base WHERE Chiave = 'STATI' AND Valore = ? LIMIT 1"), {stato});
    if (f.isEmpty()) return {};
    const QString k = f.toString();
    if (k == QLatin1String("I")) return QStringLiteral("Italiano");
    if (k == QLatin1String("C")) return QStringLiteral("Comunitario");
    return QStringLiteral("Extracomunitario");
}

// A picture of the player's own, named by id, wins. Otherwise the portrait is used, made relative
// by cutting the installation prefix, but only if it resolves to a file; when neither resolves the
// result is "".
QString foto(int id) {
    const QString propria = QStringLiteral("GRAPHICS\\PLAYERS\\%1.JPG").arg(id);
    if (!RisolviFile(propria).isEmpty()) return propria;
    // the portrait, under the installation folder
    QString ritratto = LeggiFotoGiocatore(id);
    if (ritratto.startsWith(PercorsoGioco())) ritratto = ritratto.mid(PercorsoGioco().size());
    return !ritratto.isEmpty() && !RisolviFile(ritratto).isEmpty() ? ritratto : QString();
}

// The competition named beside a club on a career line: for a club of the
// game's leagues, the league of that stint as its row archived it (the club
// may have gone up or down since); the running season's row holds today's.
QString etichetta(int team, int anno, QString lega) {
    // The club's current series decides the kind of label. A "NAZ" prefix marks a national team,
    // an "EU", "UL" or "FI" prefix marks a foreign club, and anything else is a league club.
    const QString s = LeggiSerieSquadra(team).toString();
    QString e;
    if (s.startsWith(QLatin1String("NAZ"))) {
        // the summer tournament before the season the line is dated
        e = DbSav()
                .scalar(QStringLiteral("SELECT Formula FROM %1 WHERE Chiave = 'NAZIO' AND Valore = ? ORDER BY rowid LIMIT 1")
                            .arg(TabImpostazioni()),
                        {QString::number(anno - 1)})
                .toString();
        // The setting for year anno - 1 is mapped by its prefix, and a value with none of these
        // prefixes is shown raw. A line dated Y therefore reads the setting stored for Y - 1.
        if (e.startsWith(QLatin1String("EU"))) e = QStringLiteral("Europei");
        else if (e.startsWith(QLatin1String("OL"))) e = QStringLiteral("Olimpiadi");
        else if (e.startsWith(QLatin1String("MO"))) e = QStringLiteral("Mondiali");
    } else if (s.startsWith(QLatin1String("EU")) || s.startsWith(QLatin1String("UL")) || s.startsWith(QLatin1String("FI"))) {
        // a foreign club: the cup of its earliest game of that year
        const QString codice =
            DbSav()
                .scalar(QStringLiteral("SELECT Serie FROM %1 WHERE substr(Data, 1, 4) = ?1 AND (Casa = ?2 OR Ospiti = ?2) "
                                       "ORDER BY Data, rowid LIMIT 1")
                            .arg(TabCalendario()),
                        {QString::number(anno), team})
                .toString();
        // An unknown cup code is shown raw, and a club with no game that year gives "", which
        // becomes "n.d." below.
        if (codice.startsWith(QLatin1String("UL"))) e = QStringLiteral("Trofeo Continentale");
        else if (codice.startsWith(QLatin1String("EU"))) e = QStringLiteral("Coppa dei Club Europei");
        else if (codice.startsWith(QLatin1String("FE"))) e = QStringLiteral("Coppa FEC");
        else e = codice;
    } else {
        // The archived league carries the season-end "_@" suffix, so "A2_@" is shown as "A2". A
        // line with no league (cup rows only) falls back to the club's current series.
        if (lega.endsWith(QLatin1String("_@"))) lega.chop(2);
        e = lega.isEmpty() ? s : lega;
    }
    return e.isEmpty() ? QStringLiteral("n.d.") : e;
}

// The titles a season-end row credits: the competition, and the year of its
// roll-of-honour row relative to the row's season (the Supercup is played in
// the October that opens the season, a year earlier).
struct Credito {
    int trofeo;
    // This offset is added to the row's Anno to find the roll-of-honour year; it is -1 only for
    // the Supercup.
    int scarto;
};
std::vector<Credito> crediti(const QString& serie) {
    // Matches groups A to H of B1, B2 and C1 at season end: "B2D_@" matches, while "B3A_@" or
    // "C1J_@" do not.
    static const QRegularExpression gruppo(QStringLiteral("^(B1|B2|C1)[A-H]_@$"));
    // A Serie A season-end row of year Y credits the Y Scudetto and league cup and the Y - 1
    // Supercup. Season-end rows of any other series credit nothing.
    if (serie == QLatin1String("A_@")) return {{0, 0}, {1, 0}, {2, -1}};
    if (serie == QLatin1String("A2_@")) return {{3, 0}};
    if (gruppo.match(serie).hasMatch()) return {{4, 0}};
    if (serie == QLatin1String("COP_@")) return {{5, 0}, {6, 0}, {7, 0}};
    return {};
}

}  // namespace

TestataGiocatore CaricaTestataGiocatore(int id) {
    TestataGiocatore t;
    t.Id = id;
    // Only the first row with this Id is read. Without one, the header keeps Esiste false and
    // every field except Id empty.
    Cursore c = DbSav().query(QStringLiteral("SELECT * FROM %1 WHERE Id = ?").arg(TabGiocatori()), {id});
    if (!c.next()) return t;
    t.Esiste = true;
    t.Nome = c[QStringLiteral("Cognome")].toString();
    const QString stato = c[QStringLiteral("Stato")].toString();
    t.Bandiera = ImmagineBandiera(stato);
    t.BandieraNascita = ImmagineBandiera(c[QStringLiteral("Nascita")].toString());
    t.Classe = classe(stato);
    t.Peso = c[QStringLiteral("cm")].toString() + QStringLiteral("cm, ") + c[QStringLiteral("kg")].toString() + QStringLiteral("kg");
    t.Foto = foto(id);
    t.Ruolo = c[QStringLiteral("Ruolo")].toString();
    t.Eta = c[QStringLiteral("Eta")].toString();
    // the yearly salary, in hundreds of euro
    t.Stipendio = FormatoNumero(static_cast<double>(Valore(c[QStringLiteral("Stipendio")].toDouble() * 36).toLong() / 100 * 100));
    t.Spec = c[QStringLiteral("spec")].toString();
    const int prestito = c[QStringLiteral("SqPrestito")].toInt();
    if (prestito != 0) {
        const QString club = LeggiNomeCompletoSquadra(prestito).toString().trimmed();
        // In national-team mode SqPrestito names his club rather than a lender. So the line is
        // worded differently and the loan icon stays off.
        t.IconaPrestito = !ctx().ModalitaNazionale;
        t.Prestito = (ctx().ModalitaNazionale ? QStringLiteral("Squadra di Club: ") : QStringLiteral("In prestito da: ")) + club;
    }
    // Only a DATAINF that parses as an ISO date gives the injury line; an empty value leaves him
    // shown as fit.
    if (const auto d = Data::daIso(c[QStringLiteral("DATAINF")].toString()))
        t.Infortunio = QStringLiteral("attualmente infortunato (rientro previsto ") + d->testo() + u')';
    t.Forza = static_cast<int>(c[QStringLiteral("Forza")].toLong());
    t.LarghezzaForza = LarghezzaForzaRosa(t.Forza);
    t.Forma = static_cast<int>(c[QStringLiteral("Forma")].toLong());
    // Form 100 fills 570 twips and form 80 gives 456; zero or negative form hides the bar.
    t.LarghezzaForma = t.Forma > 0 ? 570 * t.Forma / 100 : 0;
    t.Attributi = CalcolaProfiloGiocatore(id);
    for (size_t k = 0; k < AttributiScheda().size(); ++k) {
        const int v = t.Attributi[static_cast<size_t>(AttributiScheda()[k].Valore)];
        // Values up to 400 draw no bar. Above 400, each point adds 0.75 twips, truncated and
        // capped at LarghezzaStellePiene, so 800 gives 300.
        t.LarghezzeAttributi[k] = v > 400 ? std::min(static_cast<int>((v - 400) * 0.75), LarghezzaStellePiene) : 0;
    }
    return t;
}

CarrieraGiocatore CaricaCarrieraGiocatore(int id, bool daRinnovi) {
    CarrieraGiocatore r;
    // Both queries below read temp.TmpStoricoGiocatore for this player, so this call must come
    // before them; daRinnovi is passed straight on.
    PreparaStoricoGiocatore(id, daRinnovi);
    // One line per stint: the league and cup rows of one archiving share Progr.
    Cursore c = DbSav().query(QStringLiteral("SELECT Anno, Team, Progr, SUM(PG) AS QPG, SUM(PT) AS QPT, SUM(T2) AS QT2, SUM(S2) AS QS2, "
                                             "SUM(T3) AS QT3, SUM(S3) AS QS3, SUM(TLT) AS QTLT, SUM(TLS) AS QTLS, SUM(A) AS QA, "
                                             "SUM(PR) AS QPR, SUM(RI) AS QRI, SUM(VAL) AS QVAL, SUM(MINU) AS QMIN, "
                                             "MAX(CASE WHEN Serie NOT LIKE 'COP%' THEN Serie END) AS Lega "
                                             "FROM temp.TmpStoricoGiocatore GROUP BY Anno, Team, Progr ORDER BY Anno, Progr, Team"));
    // Lines come in year order, then archiving order. Lega is the largest non-cup Serie of the
    // stint and is NULL when the stint has only cup rows, in which case etichetta uses the club's
    // current series.
    while (c.next()) {
        RigaCarriera x;
        const auto v = [&](const char* n) { return c[QLatin1String(n)].toDouble(); };
        x.Anno = c[QStringLiteral("Anno")].toInt();
        const int team = c[QStringLiteral("Team")].toInt();
        x.Squadra = LeggiNomeCompletoSquadra(team).toString().trimmed() + QStringLiteral(" (") +
                    etichetta(team, x.Anno, c[QStringLiteral("Lega")].toString()) + u')';
        x.BandieraSquadra = ImmagineBandiera(LeggiStatoSquadra(team).toString());
        const double pg = v("QPG");
        x.PG = QString::number(static_cast<long long>(pg));
        // A line with no games keeps its year, club and "0" games and leaves every figure blank,
        // which also avoids dividing by zero.
        if (pg > 0) {
            x.Pts = MediaPartita(v("QPT"), pg);
            x.AS = MediaPartita(v("QA"), pg);
            x.PR = MediaPartita(v("QPR"), pg);
            x.R = MediaPartita(v("QRI"), pg);
            x.VALU = MediaPartita(v("QVAL"), pg);
            x.MINU = MediaPartita(v("QMIN"), pg);
            x.T2 = TestoPercentuale(PercentualeTiro(v("QS2"), v("QT2")));
            x.T3 = TestoPercentuale(PercentualeTiro(v("QS3"), v("QT3")));
            x.TL = TestoPercentuale(PercentualeTiro(v("QTLS"), v("QTLT")));
        }
        r.Righe.push_back(std::move(x));
    }

    // Titles: through the season-end rows, to the club he ended that season with.
    Cursore s =
        DbSav().query(QStringLiteral("SELECT Serie, Anno, Team FROM temp.TmpStoricoGiocatore WHERE Serie LIKE '%@' ORDER BY rowid"));
    // Each season-end row is credited to its own Team and shifted year, so a title counts only
    // when the roll of honour lists that club for that competition and year. Several rows add up.
    while (s.next()) {
        for (const Credito& k : crediti(s.valore(0).toString())) {
            r.Trofei[static_cast<size_t>(k.trofeo)] += static_cast<int>(
                DbSav()
                    .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Serie = ? AND Anno = ? AND Id = ?").arg(TabAlbo()),
                            {QLatin1String(TrofeiGiocatore()[static_cast<size_t>(k.trofeo)].Codice),
                             QString::number(s.valore(1).toInt() + k.scarto), s.valore(2)})
                    .toLong());
        }
    }
    return r;
}

int MassimoPagina(const CarrieraGiocatore& c) { return MassimoScorrimento(static_cast<int>(c.Righe.size()), 10); }

std::vector<LineaPagina> PaginaCarriera(const CarrieraGiocatore& c, int inizio) {
    std::vector<LineaPagina> p;
    // A negative start is treated as 0, and a start past the end gives an empty page.
    for (int i = std::max(0, inizio); i < static_cast<int>(c.Righe.size()) && p.size() < 10; ++i) {
        const RigaCarriera& r = c.Righe[static_cast<size_t>(i)];
        const QString anno = QString::number(r.Anno);
        const size_t n = p.size();
        // The test reads years already blanked on this page, so within a run of one year the year
        // reappears every third line: four lines of one year show the year, blank, blank, the
        // year.
        const bool scritto = (n >= 1 && p[n - 1].Anno == anno) || (n >= 2 && p[n - 2].Anno == anno);
        // The pointer refers into c.Righe, so the page is valid only while c lives and stays
        // unchanged.
        p.push_back({scritto ? QString() : anno, &r});
    }
    return p;
}

}  // namespace corvana
