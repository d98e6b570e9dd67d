/*
 * Assembles the radio page for the user's competition. Before the match it reads the next unplayed
 * date's games and prices each from its clubs' average strength; live, it takes the driver's radio
 * rows and shows their score at the current break. The day's club count then switches off bands
 * and sets how many European group places the first column holds, and the standings are read last.
 * Each read runs through `parte`, which catches a database error, clears that part, names it in
 * NonLette and keeps the first error.
 */
#include "league/PaginaRadio.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "eurocups/ClassificaGirone.h"
#include "platform/base/CasualeVista.h"
#include "platform/db/Database.h"

#include <cmath>
#include <functional>

namespace corvana {

namespace {

// Two decimals with a point, as the odds are written ("2.00", "0.40").
double dueDecimali(double x) { return std::round(x * 100.0) / 100.0; }
QString testoQuota(double x) { return QString::number(dueDecimali(x), 'f', 2); }
// A sum of two odds: no trailing zeros ("2.1", "2.98", "2").
QString testoSomma(double x) {
    // Trailing zeros go first, then a bare point: 2.10 becomes "2.1" and 2.00 becomes "2".
    QString t = QString::number(dueDecimali(x), 'f', 2);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    return t;
}

bool europea(const QString& serie) {
    return serie.startsWith(QLatin1String("EU"), Qt::CaseInsensitive) || serie.startsWith(QLatin1String("UL"), Qt::CaseInsensitive);
}

// Band of row `riga` (1, 3, 5, 7, 9) in column `colonna` (0 games, 1 and 2 standings).
size_t fascia(int colonna, int riga) { return static_cast<size_t>(colonna * 5 + (riga - 1) / 2); }

Valore mediaForza(int squadra) {
    // Unlike the strength screen, this query has no DATAINF condition; with no matching player the
    // average is null, which QuoteIncontro turns into "-".
    return DbSav().scalar(QStringLiteral("SELECT AVG(Forza) FROM %1 WHERE Squadra = ? AND Posiz < 13 AND Forma <> 0").arg(TabGiocatori()),
                          {squadra});
}

GaraRadio gara(int casa, int ospiti) {
    GaraRadio g;
    g.Casa = casa;
    g.Ospiti = ospiti;
    g.NomeCasa = LeggiNomeCompletoSquadra(casa).toString();
    g.NomeOspiti = LeggiNomeCompletoSquadra(ospiti).toString();
    g.LogoCasa = LeggiLogoSquadra(casa).toString();
    g.LogoOspiti = LeggiLogoSquadra(ospiti).toString();
    g.UtenteCasa = casa == ctx().IdSquadraUtente;
    g.UtenteOspiti = ospiti == ctx().IdSquadraUtente;
    return g;
}

PostoRadio posto(int indice, int id, const QString& nome, int vittorie) {
    // Points are two per win.
    return {indice, id, nome, LeggiLogoSquadra(id).toString(), vittorie * 2, id == ctx().IdSquadraUtente};
}

}  // namespace

std::pair<QString, QString> QuoteIncontro(const Valore& mediaCasa, const Valore& mediaOspiti) {
    // A club without a fit player among its first twelve has no strength to price.
    if (mediaCasa.vuoto() || mediaOspiti.vuoto()) return {QStringLiteral("-"), QStringLiteral("-")};
    double h = mediaCasa.toDouble() + 10;  // the home bonus
    const double a = mediaOspiti.toDouble();
    // Example: home average 40 and away 50 give h = 50 and a = 50, equal floors, so h becomes 51
    // and the home side is favoured.
    if (std::floor(h) == std::floor(a)) h += 1;  // level: the home side is the favourite
    // The favourite's odds are fixed, and the other side's are the gap over five. Example: home
    // 40, away 48 gives h = 50 > a, so casa = 1.25 and ospiti = 0.40.
    const double casa = h > a ? 1.25 : dueDecimali((a - h) / 5);
    const double ospiti = h < a ? 1.50 : dueDecimali((h - a) / 5);
    QString q1 = testoQuota(casa), q2 = testoQuota(ospiti);
    // An underdog's odds below the favourite's fixed value are lifted by it: home 35, away 50
    // gives h = 45, casa = 1.00, so q1 = "2.5".
    if (casa < 1.5 && h < a) q1 = testoSomma(casa + 1.50);
    // Continuing the 40-48 example: 0.40 < 1.25 with h > a, so q2 becomes "1.65".
    if (ospiti < 1.25 && h > a) q2 = testoSomma(1.25 + ospiti);
    return {q1, q2};
}

QString PunteggioRadio(const QString& punteggio, int periodo) {
    if (periodo >= 6) return punteggio + QStringLiteral(" (Finale)");
    // The minute is only shown: it draws apart from the game.
    const int minuto = (periodo - 2) * 10 - 2 + static_cast<int>(std::floor(RndVista() * 4));
    return punteggio + QStringLiteral(" (%1')").arg(minuto);
}

VistaRadio CaricaPaginaRadio(bool live, const QString& serie, const std::array<RigaRadio, 20>& radio, int periodo) {
    VistaRadio v;
    v.Live = live;
    v.ColonneQuote = !live;
    v.TitoloClassifica = live ? QStringLiteral("Classifica prima dell'attuale giornata") : QStringLiteral("Classifica Attuale");
    // Every band starts on; the day's club count and the series turn some off below.
    v.Fasce.fill(true);
    const QString cal = TabCalendario();

    // Each part read whole or left out, the page showing the others.
    const auto parte = [&v](const char* nome, const std::function<void()>& leggi, const std::function<void()>& lascia) {
        try {
            leggi();
        } catch (const ErroreDb& e) {
            ProseguiSenzaLettura(e);
            // `lascia` clears the part before its name is recorded, so a half-read part never
            // shows.
            lascia();
            v.NonLette << QString::fromUtf8(nome);
            if (!v.Errore) v.Errore = e;
        }
    };

    if (live)
        parte(
            "il nome della competizione", [&] { v.Titolo = LeggiDescrizioneSerie(serie).toString(); }, [&] { v.Titolo.clear(); });

    parte(
        "le partite della giornata",
        [&] {
            if (live) {
                for (const RigaRadio& r : radio) {
                    // Rows end at the first one without a home club, and at most nine games are
                    // kept.
                    if (r.casa == 0 || v.Gare.size() >= 9) break;
                    GaraRadio g = gara(r.casa, r.ospiti);
                    // `parziali` holds one score per break, with break 3 at index 0.
                    if (periodo >= 3 && periodo <= 6) g.Punteggio = PunteggioRadio(r.parziali[static_cast<size_t>(periodo - 3)], periodo);
                    v.Gare.push_back(g);
                }
                return;
            }
            Database& db = DbSav();
            // The day is the earliest date of `serie` with an unplayed game (PF = 0); with none,
            // the games stay empty.
            const Valore giorno = db.scalar(QStringLiteral("SELECT MIN(Data) FROM %1 WHERE PF = 0 AND Serie = ?").arg(cal), {serie});
            if (giorno.vuoto()) return;
            Cursore c = db.query(QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Data = ? AND Serie = ? ORDER BY rowid").arg(cal),
                                 {giorno.toString(), serie});
            while (c.next() && v.Gare.size() < 9) {
                GaraRadio g = gara(c.valore(0).toInt(), c.valore(1).toInt());
                std::tie(g.Quota1, g.Quota2) = QuoteIncontro(mediaForza(g.Casa), mediaForza(g.Ospiti));
                v.Gare.push_back(g);
            }
        },
        [&] { v.Gare.clear(); });

    // The clubs of the day (the user's own game is not among the radio rows).
    const int n = 2 * static_cast<int>(v.Gare.size()) + (live ? 2 : 0);
    int perColonna = 0;  // European groups: places in the first column (0: no jump)
    // Eight clubs or fewer drop rows 5 and 7 in all three columns, six or fewer only narrow the
    // European split to three, and four or fewer also drop row 3.
    if (n <= 8) {
        for (int c = 0; c < 3; ++c) v.Fasce[fascia(c, 5)] = v.Fasce[fascia(c, 7)] = false;
        perColonna = 4;
    }
    if (n <= 6) perColonna = 3;
    if (n <= 4) {
        for (int c = 0; c < 3; ++c) v.Fasce[fascia(c, 3)] = false;
        perColonna = 2;
    }
    // Row 9's band stays only for Serie A.
    if (serie.compare(QLatin1String("A"), Qt::CaseInsensitive) != 0)
        for (int c = 0; c < 3; ++c) v.Fasce[fascia(c, 9)] = false;

    parte(
        "la classifica",
        [&] {
            int indice = 0;
            if (!europea(serie)) {
                // Serie A fills both columns of nine; the other leagues eight and eight.
                const bool serieA = serie.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0;
                Cursore c = DbSav().query(QStringLiteral("SELECT Id, VINTE + VINTEF FROM %1 WHERE Serie = ? "
                                                         "ORDER BY VINTE + VINTEF DESC, (PF + PFF) - (PS + PSF) DESC, Id")
                                              .arg(TabSquadre()),
                                          {serie});
                while (c.next() && indice < 18) {
                    // Outside Serie A, slot 8 is left empty, so the ninth club opens the second
                    // column at slot 9.
                    if (!serieA && indice == 8) ++indice;
                    const int id = c.valore(0).toInt();
                    v.Classifica.push_back(posto(indice++, id, LeggiNomeCompletoSquadra(id).toString(), c.valore(1).toInt()));
                }
                return;
            }
            // A European group's table from its games since the season start.
            int nellaColonna = 0;
            for (const RigaGirone& g : ClassificaGirone(serie)) {
                if (indice >= 18) break;
                v.Classifica.push_back(posto(indice++, g.id, g.nome(), g.vinte));
                // With perColonna 3, the first three places take slots 0-2 and the fourth jumps to
                // slot 9; with perColonna 0, slots fill in order.
                if (perColonna > 0 && ++nellaColonna == perColonna && indice < 9) indice = 9;
            }
        },
        [&] { v.Classifica.clear(); });
    return v;
}

}  // namespace corvana
