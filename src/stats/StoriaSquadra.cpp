/*
 * Builds the history tab of a club card: one row per closed season, from the year after the
 * career's base year up to, but excluding, the calendar's last year. Each row starts from the
 * season's first league or national archive record and goes through lega or rigaNazionale.
 * Domestic rows then add the play-off or play-out outcome and the cup trophies from the roll of
 * honour. Every row finally checks for a European cup record. The helpers fill the RigaStoria
 * captions, styles and trophy pictures; rigaNazionale also increments the national title counters
 * on the StoriaSquadra. TestoCoppaEuropea is also used by the coach career page.
 */
#include "stats/StoriaSquadra.h"

#include "aftermath/Vincitore.h"
#include "core/Contesto.h"
#include "platform/db/Database.h"
#include "stats/FigureStatistiche.h"
#include "stats/SchedaSquadra.h"

namespace corvana {

namespace {

// Style with the flag set and colour 0x000000, used for plain captions that carry no outcome.
const StileStoria kNero{true, 0x000000};

// Icons of the national titles, in the places of the first three trophies.
const char* kOlimpiadi = "Graphics\\Competizioni\\Blank_Olimpiadi.gif";
const char* kMondiali = "Graphics\\Competizioni\\Blank_Mondiali.gif";
const char* kEuropei = "Graphics\\Competizioni\\Blank_Europei.gif";

// Trophy picture by card slot: 0 Scudetti, 1 Coppa di Lega, 2 Supercoppa, 3 Final Four, 4 Coppa
// Serie B, 5 Coppa dei Club Europei, 6 Trofeo Continentale.
QString trofeo(int k) { return QLatin1String(TrofeiSquadra()[static_cast<size_t>(k)].Immagine); }

// The first archive record of the club's season among `condizione`.
bool primoArchivio(int id, int anno, const QString& condizione, QString& comp, QString& piaz) {
    // The condition is pasted into the SQL as text. When no record matches, comp and piaz keep
    // their previous contents.
    Cursore c = DbSav().query(QStringLiteral("SELECT Comp, piaz FROM %1 WHERE Anno = ? AND Id = ? AND %2 ORDER BY rowid LIMIT 1")
                                  .arg(TabSquadreStorico(), condizione),
                              {anno, id});
    if (!c.next()) return false;
    comp = c.valore(0).toString();
    piaz = c.valore(1).toString();
    return true;
}

// League record: the league and group, the place, promotion or relegation.
void lega(RigaStoria& r, const QString& comp, const QString& piaz, QString& codiceLega) {
    // A three-character comp is a group: "B1A" gives "Serie B1 Gir. A" and leaves codiceLega
    // empty. As a result, no promotion or relegation test here passes, and a post-season "WIN"
    // reads as promotion.
    if (comp.size() == 3) {
        r.Serie = QStringLiteral("Serie %1 Gir. %2").arg(comp.left(2), comp.right(1));
    } else {
        r.Serie = QStringLiteral("Serie ") + comp.left(2);
        codiceLega = comp;
    }
    r.StileSerie = kNero;
    r.Pos = piaz;
    const int posto = piaz.toInt();
    // Both tests run; in A2, place 1 and places 15 or lower cannot both hold, so at most one sets
    // Post.
    if (codiceLega == QLatin1String("A2") && posto == 1) {
        r.Post = QStringLiteral("Promozione");
        r.StilePost = {true, ctx().ColoreEvidenza};
    }
    if ((codiceLega == QLatin1String("A") && posto > 16) || (codiceLega == QLatin1String("A2") && posto >= 15)) {
        r.Post = QStringLiteral("Retrocessione");
        r.StilePost = {true, ColoreRetrocessione};
    }
}

// Play-off or play-out record.
void postStagione(RigaStoria& r, const QString& comp, const QString& piaz, const QString& codiceLega) {
    // "OFF" gives "Playoff" and "OUT" gives "Playout", replacing any promotion or relegation
    // caption set by lega.
    r.Post = QStringLiteral("Play") + comp.toLower();
    const QString fine = piaz.right(2);
    if (piaz == QLatin1String("S")) {
        r.Post += QStringLiteral(" - Salvezza");
    } else if (piaz == QLatin1String("R")) {
        r.Post += QStringLiteral(" - Retrocessione");
        r.StilePost = {true, ColoreRetrocessione};
    } else if (piaz == QLatin1String("WIN") && codiceLega != QLatin1String("A")) {
        r.Post += QStringLiteral(" - Promozione");
        r.StilePost = {true, ctx().ColoreEvidenza};
    } else if (piaz == QLatin1String("WIN")) {
        r.Post = QStringLiteral("Campione d'Italia");
        r.StilePost = {true, ctx().ColoreEvidenza};
        r.Trofei[0] = trofeo(0);
    } else if (fine == QLatin1String("FP") || fine == QLatin1String("XP") || fine == QLatin1String("RP")) {
        r.Post += QStringLiteral(" - Finale");
    } else if (fine == QLatin1String("SP")) {
        r.Post += QStringLiteral(" - Semifinale");
    } else if (fine == QLatin1String("QP")) {
        r.Post += QStringLiteral(" - Quarti di finale");
    }
}

// National-team tournament record.
void rigaNazionale(RigaStoria& r, const QString& comp, const QString& piaz, StoriaSquadra& s) {
    // A national-team season has no league, so the league style is reset to its default.
    r.Serie = QStringLiteral("n.d.");
    r.SenzaLega = true;
    r.StileSerie = {};
    r.StileFiba = kNero;
    if (comp == QLatin1String("NO")) r.Fiba = QStringLiteral("Olimpiadi");
    else if (comp == QLatin1String("NM")) r.Fiba = QStringLiteral("Mondiali");
    else if (comp == QLatin1String("NE")) r.Fiba = QStringLiteral("Europei");
    static const QList<QPair<QStringList, QString>> fasi{{{"1A", "1B", "1C", "1D"}, " - Prima Fase"},
                                                         {{"2E", "2F", "2I"}, " - Fase 2"},
                                                         {{"OT"}, " - Ottavi di Finale"},
                                                         {{"QU"}, " - Quarti di Finale"},
                                                         {{"SE"}, " - Semifinali"},
                                                         {{"FI"}, " - Finale"}};
    // Same phase groups as the coach page, with longer captions; "WIN" matches none of them.
    for (const auto& [fini, testo] : fasi)
        if (fini.contains(piaz.right(2))) {
            r.Fiba += testo;
            break;
        }
    if (piaz != QLatin1String("WIN")) return;
    r.Fiba += QStringLiteral(" - Campione");
    r.StileFiba = {true, ctx().ColoreEvidenza};
    // National titles reuse trophy slots 0 to 2 with their own icons.
    if (comp == QLatin1String("NO")) {
        r.Trofei[0] = QLatin1String(kOlimpiadi);
        ++s.WinOlim;
    } else if (comp == QLatin1String("NM")) {
        r.Trofei[1] = QLatin1String(kMondiali);
        ++s.WinMond;
    } else if (comp == QLatin1String("NE")) {
        r.Trofei[2] = QLatin1String(kEuropei);
        ++s.WinEuro;
    }
}

// European cup record.
void europa(RigaStoria& r, const QString& comp, const QString& piaz) {
    r.StileFiba = kNero;
    r.Fiba = TestoCoppaEuropea(comp, piaz);
    if (piaz == QLatin1String("WIN")) {
        // EU takes slot 5; any other comp takes slot 6.
        const int k = comp == QLatin1String("EU") ? 5 : 6;
        r.StileFiba = {true, ctx().ColoreEvidenza};
        r.Trofei[static_cast<size_t>(k)] = trofeo(k);
    }
}

}  // namespace

// The three-character prefixes are tested first, so "EU2" followed by anything gives Top 16. An
// unknown piaz leaves only the cup name, and any comp other than EU is named Trofeo Continentale.
QString TestoCoppaEuropea(const QString& comp, const QString& piaz) {
    QString t = comp == QLatin1String("EU") ? QStringLiteral("Coppa dei Club Europei") : QStringLiteral("Trofeo Continentale");
    const QString inizio = piaz.left(3);
    if (inizio == QLatin1String("UL1") || inizio == QLatin1String("EU1")) t += QStringLiteral(" - Prima fase");
    else if (inizio == QLatin1String("EU2")) t += QStringLiteral(" - Top 16");
    else if (piaz == QLatin1String("ULP16")) t += QStringLiteral(" - 16mi di finale");
    else if (piaz == QLatin1String("ULP8")) t += QStringLiteral(" - Ottavi di finale");
    else if (piaz == QLatin1String("ULP4") || piaz == QLatin1String("EUQU")) t += QStringLiteral(" - Quarti di finale");
    else if (piaz == QLatin1String("ULP2") || piaz == QLatin1String("EUF2")) t += QStringLiteral(" - Semifinali");
    else if (piaz == QLatin1String("ULP1") || piaz == QLatin1String("EUF1")) t += QStringLiteral(" - Finale");
    else if (piaz == QLatin1String("WIN")) t += QStringLiteral(" - Vincitrice");
    return t;
}

StoriaSquadra CaricaStoriaSquadra(int id) {
    StoriaSquadra s;
    // Every season closed since the career began; the one being played ends
    // in the year of the calendar's last date.
    const int ultimo = AnnoUltimaData();
    const QString albo = TabAlbo();
    // When the last calendar year is at most one past AnnoBase, no row is built.
    for (int anno = ctx().AnnoBase + 1; anno < ultimo; ++anno) {
        RigaStoria r;
        r.Anno = anno;
        QString comp, piaz, codiceLega;
        // ND records are excluded; without a match, the row keeps only "n.d." and the European
        // check below.
        if (!primoArchivio(id, anno,
                           QStringLiteral("Comp <> 'ND' AND (Comp LIKE 'A%' OR Comp LIKE 'B%' OR Comp LIKE 'C%' OR Comp LIKE 'N%')"), comp,
                           piaz)) {
            r.Serie = QStringLiteral("n.d.");
            r.SenzaLega = true;
        } else if (comp.startsWith(u'N')) {
            rigaNazionale(r, comp, piaz, s);
        } else {
            lega(r, comp, piaz, codiceLega);
            // The play-off or play-out lookup overwrites comp and piaz, which is why it runs only
            // after lega has used them.
            if (primoArchivio(id, anno, QStringLiteral("Comp IN ('OFF', 'OUT')"), comp, piaz)) postStagione(r, comp, piaz, codiceLega);
            // Cups of the season: the league cup and the final four of its
            // closing year, the lower-series cup stored under that year too,
            // and the Supercup of the October that opened it.
            Cursore c =
                DbSav().query(QStringLiteral("SELECT DISTINCT Serie FROM %1 WHERE Id = ? AND ((Anno = ? AND Serie IN ('CI', 'F4', 'CB')) "
                                             "OR (Anno = ? AND Serie = 'SUP'))")
                                  .arg(albo),
                              {id, QString::number(anno), QString::number(anno - ScartoAnnoAlbo(QStringLiteral("SUP")))});
            // DISTINCT keeps one hit per cup. CI maps to 1, SUP to 2 and F4 to 3; anything else,
            // which the query limits to CB, maps to 4.
            while (c.next()) {
                const QString k = c.valore(0).toString();
                const int i = k == QLatin1String("CI") ? 1 : k == QLatin1String("SUP") ? 2 : k == QLatin1String("F4") ? 3 : 4;
                r.Trofei[static_cast<size_t>(i)] = trofeo(i);
            }
        }
        // Runs for every row, national and "n.d." ones included, reusing comp and piaz as scratch.
        if (primoArchivio(id, anno, QStringLiteral("Comp IN ('UL', 'EU')"), comp, piaz)) europa(r, comp, piaz);
        s.Righe.push_back(std::move(r));
    }
    return s;
}

}  // namespace corvana
