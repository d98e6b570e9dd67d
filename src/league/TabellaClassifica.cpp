/*
 * Builds the standings screen for one league or group: the code to open on, each position's zone,
 * and the table rows. Each row carries split totals, points and the last four results per club.
 * CaricaClassifica maps play-off codes to group A and labels the latest played round. It picks the
 * club count and icon by level and reads at most eighteen clubs by wins, then points difference,
 * then rowid.
 */
#include "league/TabellaClassifica.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "league/Risultati.h"
#include "platform/base/Data.h"
#include "platform/db/Database.h"

namespace corvana {

namespace {
bool inizia(const QString& s, const char* p) { return s.startsWith(QLatin1String(p), Qt::CaseInsensitive); }
bool uguale(const QString& s, const char* p) { return s.compare(QLatin1String(p), Qt::CaseInsensitive) == 0; }
}  // namespace

// Positive differences get a plus sign: 12 gives "+12", -5 gives "-5" and 0 gives "0".
QString RigaClassifica::TestoDiff() const { return Diff > 0 ? QStringLiteral("+%1").arg(Diff) : QString::number(Diff); }

QString SerieInizialeClassifica(const QString& serieUtente, const QString& serieSquadra) {
    QString s = serieUtente;
    if (inizia(s, "A2")) s = QStringLiteral("A2");
    // Any code outside A, A2, B1A, B1B and the B2 and C1 families opens on Serie A, as does a B1
    // code naming neither group.
    if (!uguale(s, "A") && !uguale(s, "A2") && !uguale(s, "B1A") && !uguale(s, "B1B") && !inizia(s, "B2") && !inizia(s, "C1"))
        s = QStringLiteral("A");
    // A B2 or C1 round that names no group and is no play-off round (the B2
    // play-outs): the league table of the user's own group of that level,
    // rather than a table of no club.
    const auto girone = [](const QString& c) {
        const QChar l = c.size() == 3 ? c.at(2).toUpper() : QChar();
        return (inizia(c, "B2") && l >= u'A' && l <= u'D') || (inizia(c, "C1") && l >= u'A' && l <= u'H');
    };
    // Example: "B2" with the user's club in "B2C" gives "B2C"; with the user's club in "C1D" it
    // gives "B2A"; "B2P" keeps its P code.
    if ((inizia(s, "B2") || inizia(s, "C1")) && !girone(s) && !s.endsWith(QLatin1Char('P'), Qt::CaseInsensitive))
        s = girone(serieSquadra) && serieSquadra.startsWith(s.left(2), Qt::CaseInsensitive) ? serieSquadra.toUpper()
                                                                                            : s.left(2).toUpper() + u'A';
    return s;
}

ZonaClassifica ZonaPosizione(const QString& s, int pos) {
    // Serie A: places 1-8 are play-off, 9-16 no zone, and 17 onward relegation.
    if (uguale(s, "A")) return pos <= 8 ? ZonaClassifica::Playoff : pos <= 16 ? ZonaClassifica::Nessuna : ZonaClassifica::Retrocessione;
    if (uguale(s, "A2"))
        return pos == 1    ? ZonaClassifica::Promozione
               : pos <= 9  ? ZonaClassifica::Playoff
               : pos <= 14 ? ZonaClassifica::Nessuna
                           : ZonaClassifica::Retrocessione;
    // Any B1 or B2 place past eight is play-out; C1 and every other code has no lower zone.
    if (inizia(s, "B1") || inizia(s, "B2")) return pos <= 8 ? ZonaClassifica::Playoff : ZonaClassifica::Playout;
    return pos <= 8 ? ZonaClassifica::Playoff : ZonaClassifica::Nessuna;
}

VistaClassifica CaricaClassifica(Database& db, const QString& serieRichiesta) {
    VistaClassifica v;
    QString s = serieRichiesta;
    const GironiSerie g = GironiClassifica(s);
    // A B2 or C1 code ending in P shows group A's table.
    if (g.B2 && s.endsWith(QLatin1Char('P'), Qt::CaseInsensitive)) s = QStringLiteral("B2A");
    if (g.C1 && s.endsWith(QLatin1Char('P'), Qt::CaseInsensitive)) s = QStringLiteral("C1A");
    v.Serie = s;
    const QString cal = TabCalendario();
    // The latest played round, by date then rowid; no played game gives 0 and the label "Nessuna
    // partita giocata".
    const int gio =
        db.scalar(QStringLiteral("SELECT Gio FROM %1 WHERE Serie = ? AND PF <> 0 ORDER BY Data DESC, rowid DESC LIMIT 1").arg(cal), {s})
            .toInt();
    v.Giornata = gio < 1 ? QStringLiteral("Nessuna partita giocata") : QStringLiteral("%1 Giornata").arg(gio);
    const QString lettera = s.right(1).toUpper();
    // The competition's name as the base data gives it.
    v.Titolo = LeggiDescrizioneSerie(s).toString();
    if (uguale(s, "A")) {
        v.Squadre = 18;
        v.Icona = QStringLiteral("GRAPHICS\\Competizioni\\Classifica_A.gif");
    } else if (uguale(s, "A2")) {
        v.Squadre = 16;
        v.Icona = QStringLiteral("GRAPHICS\\Competizioni\\Classifica_A2.gif");
    } else if (inizia(s, "B1")) {
        v.Squadre = 14;
        v.Icona = QStringLiteral("GRAPHICS\\Competizioni\\Classifica_B.gif");
    } else if (inizia(s, "B2")) {
        v.Squadre = 14;
        v.Icona = QStringLiteral("GRAPHICS\\Competizioni\\Classifica_B2.gif");
    } else {
        v.Squadre = 16;
        v.Icona = QStringLiteral("GRAPHICS\\Competizioni\\Classifica_C1.gif");
    }
    // A play-out code names no group: the table stays empty.
    if (!(uguale(s, "A") || uguale(s, "A2") ||
          ((inizia(s, "B1") || inizia(s, "B2") || inizia(s, "C1")) && s.size() == 3 && lettera >= QLatin1String("A") &&
           lettera <= QLatin1String("H"))))
        return v;

    // The season start is 1 September of the latest Serie A year in TabAlbo; with none, or a year
    // of 0 or below, the context's start date is used.
    const Valore anno =
        db.scalar(QStringLiteral("SELECT Anno FROM %1 WHERE Serie = 'A' ORDER BY CAST(Anno AS INTEGER) DESC LIMIT 1").arg(TabAlbo()));
    const Data inizio = !anno.vuoto() && anno.toInt() > 0 ? Data(anno.toInt(), 9, 1) : ctx().DataInizio;

    Cursore q =
        db.query(QStringLiteral("SELECT * FROM %1 WHERE Serie = ? ORDER BY Vinte + VinteF DESC, (PF + PFF) - (PS + PSF) DESC, rowid")
                     .arg(TabSquadre()),
                 {s});
    // Ties on wins and difference break on rowid, where the radio page breaks them on Id.
    while (q.next() && static_cast<int>(v.Righe.size()) < 18) {
        RigaClassifica r;
        const auto n = [&](const char* c) { return q[QLatin1String(c)].toInt(); };
        r.Id = n("Id");
        r.Nome = q["Squadra"].toString() + QLatin1Char(' ') + (q["Citta"].vuoto() ? QString() : q["Citta"].toString());
        r.Logo = q["Logo"].vuoto() ? QString() : q["Logo"].toString();
        // V, P, PF and PS add the plain and F-suffixed columns, while GC/VC/PC and GF/VF/PEF keep
        // each part apart.
        r.V = n("Vinte") + n("VinteF");
        r.P = n("Perse") + n("PERSEF");
        r.G = r.V + r.P;
        r.GC = n("Vinte") + n("Perse");
        r.VC = n("Vinte");
        r.PC = n("Perse");
        r.GF = n("VinteF") + n("PERSEF");
        r.VF = n("VinteF");
        r.PEF = n("PERSEF");
        r.PF = n("PF") + n("PFF");
        r.PS = n("PS") + n("PSF");
        r.Diff = r.PF - r.PS;
        // Two points a win; losses add none.
        r.Punti = 2 * r.V;
        r.Utente = r.Id == ctx().IdSquadraUtente;
        // The zone comes from the row's 1-based place in reading order.
        r.Zona = ZonaPosizione(s, static_cast<int>(v.Righe.size()) + 1);
        // The club's four latest played games of this series since the season start, newest first.
        Cursore u = db.query(QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE Data >= ? AND (Casa = ? OR Ospiti = ?) AND PF <> 0 "
                                            "AND Serie = ? ORDER BY Data DESC, rowid DESC LIMIT 4")
                                 .arg(cal),
                             {inizio.iso(), r.Id, r.Id, s});
        int vinte = 0, perse = 0;
        while (u.next()) {
            const bool casa = u["Casa"].toInt() == r.Id;
            const bool vinta = casa ? u["PF"].toInt() > u["PS"].toInt() : u["PF"].toInt() < u["PS"].toInt();
            QString l = vinta ? QStringLiteral("v") : QStringLiteral("p");
            if (casa) l = l.toUpper();
            // Prepending turns the newest-first rows into oldest-first text, with capitals for
            // home games: newest-first V, p, V, v reads "vVpV".
            r.Ultime.prepend(l);
            (vinta ? vinte : perse)++;
        }
        // Four wins out of four gives 1 and four losses -1; a mix, or fewer than four games, gives
        // 0.
        r.Striscia = vinte >= 4 ? 1 : perse >= 4 ? -1 : 0;
        v.Righe.push_back(r);
    }
    return v;
}

}  // namespace corvana
