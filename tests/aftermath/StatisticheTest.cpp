// Statistics after a match: season rows by competition, career rows and the
// report values of the user's match, grades, strength, form and injuries.
#include "aftermath/Statistiche.h"
#include "SupportoDopoGara.h"
#include "aftermath/Condizione.h"
#include "aftermath/Cronaca.h"
#include "core/Contesto.h"
#include "engine/CaricaPartita.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

namespace corvana {
namespace {

using test::Estrazioni;
using test::FixtureCarriera;
using test::Metti;
using test::PartitaFinita;

// Club 3 (players 1-6, starters 1-5) at home to club 4 (players 7-10; 10 on
// the bench at depth 13), won 80-70.
Partita Campionato(const QString& serie = "A") {
    Partita p = PartitaFinita(3, 4, serie, 80, 70);
    RigaGara& a = Metti(p, 1, 1, 30, 20, 18);
    a.S2 = 6;
    a.T2 = 10;
    a.S3 = 2;
    a.T3 = 5;
    a.TLS = 0;
    a.TLT = 2;
    a.RI = 4;
    a.A = 3;
    a.PR = 1;
    a.PP = 2;
    a.F = 2;
    a.Fs = 3;
    a.ST = 1;
    Metti(p, 2, 2, 25, 8, 10);
    Metti(p, 6, 6, 0);  // sat on the bench all match
    Metti(p, 13, 7, 35, 15, 20);
    Metti(p, 14, 10, 12, -3, 2);
    p.SlotMVP = 1;
    p.IdMVP = 1;
    return p;
}

TEST(Statistiche, PartitaDiCampionatoScriveLeStagioniDiEntrambe) {
    FixtureCarriera f;
    Estrazioni e({}, 0.1);  // no form loss
    ctx().DataCorrente = Data(2007, 10, 21);
    const Partita p = Campionato();
    SalvaStatistiche(p);
    Cursore c =
        f.sav().query("SELECT PG, MINU, PT, VAL, T2, S2, T3, S3, TLT, TLS, A, RI, PR, PP, F, FS, ST, VOTO FROM Giocatori_7 WHERE Id = 1");
    ASSERT_TRUE(c.next());
    const double attesi[] = {1, 30, 18, 20, 10, 6, 5, 2, 2, 0, 3, 4, 1, 2, 2, 3, 1, 7.5};
    for (int i = 0; i < 18; ++i) EXPECT_DOUBLE_EQ(c.valore(i).toDouble(), attesi[i]) << qPrintable(c.nomeColonna(i));
    EXPECT_EQ(f.valore("SELECT PG FROM Giocatori_7 WHERE Id = 7").toInt(), 1);
    EXPECT_EQ(f.valore("SELECT PT FROM Giocatori_7 WHERE Id = 7").toInt(), 20);
    // The bench player who never entered: no game played, no grade.
    EXPECT_EQ(f.valore("SELECT PG + VOTO + MINU FROM Giocatori_7 WHERE Id = 6").toInt(), 0);
    EXPECT_EQ(f.conta(TabGiocatoriCoppe(7)), 0);
    // A match of two computer clubs: no career rows, no report.
    EXPECT_EQ(f.conta(TabGiocatoriCarriera(7)), 0);
}

// A starter of the match is graded as one wherever his rows are and
// whatever their places: at one of the two clubs, at another club (a
// national team's player) on its bench, or with a later copy of the row
// elsewhere or at his club; every row of his gets the match. The rows of
// the match sheet, read before the match, give the same.
TEST(Statistiche, OgniRigaDelTitolareHaLaPartitaQualunqueSiaIlSuoPosto) {
    struct Caso {
        const char* prima;
        bool copia;
        bool primaAltrove;
        const char* atteso;
    };
    const Caso casi[] = {
        {"", false, false, "7.5/18"},  // starter at his club
        {"UPDATE Giocatori_7 SET Squadra = 9 WHERE Id = 1", false, false, "7.5/18"},
        {"UPDATE Giocatori_7 SET Squadra = 9, Posiz = 8 WHERE Id = 1", false, false, "7.5/18"},  // a bench place
        {"", true, false, "7.5/18,7.5/18"},
        // His first row on another club's bench, the later one a starter at his club.
        {"", true, true, "7.5/18,7.5/18"},
    };
    for (const bool conScheda : {false, true})
        for (const Caso& c : casi) {
            FixtureCarriera f;
            Estrazioni e({}, 0.1);
            ctx().DataCorrente = Data(2007, 10, 21);
            if (*c.prima) f.sav().exec(c.prima);
            if (c.copia) {
                f.sav().exec("INSERT INTO Giocatori_7 SELECT * FROM Giocatori_7 WHERE Id = 1");
                f.sav().exec(
                    QStringLiteral(
                        "UPDATE Giocatori_7 SET Squadra = 9, Posiz = 8 WHERE rowid = (SELECT %1(rowid) FROM Giocatori_7 WHERE Id = 1)")
                        .arg(c.primaAltrove ? "MIN" : "MAX"));
            }
            PostiGiocatori posti;
            for (int club : {3, 4})
                for (const GiocatoreScheda& g : LeggiSquadraScheda(f.sav(), 7, club, {}, false).Giocatori) posti.push_back({g.Id, g.Riga});
            SalvaStatistiche(Campionato(), false, conScheda ? &posti : nullptr);
            EXPECT_EQ(f.valore("SELECT group_concat(VOTO || '/' || PT) FROM (SELECT VOTO, PT FROM Giocatori_7 WHERE Id = 1 ORDER BY rowid)")
                          .toString(),
                      QString::fromLatin1(c.atteso))
                << c.prima << " copia " << c.copia << c.primaAltrove << " scheda " << conScheda;
        }
}

TEST(Statistiche, CoppeNazionaliNienteStagioneCoppeEuropeeLaLoro) {
    for (const char* serie : {"CIQ", "SUP", "A24F", "EU1A"}) {
        FixtureCarriera f;
        Estrazioni e({}, 0.1);
        ctx().DataCorrente = Data(2007, 10, 21);
        SalvaStatistiche(Campionato(serie));
        const bool europea = QString(serie) == "EU1A";
        EXPECT_EQ(f.valore("SELECT SUM(PG) FROM Giocatori_7").toInt(), 0) << serie;
        EXPECT_EQ(f.conta(TabGiocatoriCoppe(7)), europea ? 5 : 0) << serie;
        if (europea) {
            EXPECT_EQ(f.valore("SELECT PT FROM Giocatori_Coppe_7 WHERE Id = 1").toInt(), 18);
            EXPECT_EQ(f.valore("SELECT PG FROM Giocatori_Coppe_7 WHERE Id = 6").toInt(), 0);
            // The second cup game adds to the same rows.
            SalvaStatistiche(Campionato(serie));
            EXPECT_EQ(f.conta(TabGiocatoriCoppe(7)), 5);
            EXPECT_EQ(f.valore("SELECT PT || ' ' || PG FROM Giocatori_Coppe_7 WHERE Id = 1").toString(), QStringLiteral("36 2"));
        }
    }
}

TEST(Statistiche, PartitaUtenteRigheCarrieraEResoconto) {
    FixtureCarriera f;
    Estrazioni e({}, 0.1);
    ctx().DataCorrente = Data(2007, 10, 21);
    f.sav().exec("UPDATE Calendario_7 SET Gio = 5 WHERE Data = '2007-10-21'");
    Partita p = Campionato();
    p.PartitaLive = true;
    p.SquadraScelta = 1;
    p.IdSquadraUtente = 3;
    p.Quarti = {{{20, 20, 20, 20}, {15, 20, 15, 20}}};
    SalvaStatistiche(p);

    // One career row per player of the user's side, the bench player too.
    EXPECT_EQ(f.conta(TabGiocatoriCarriera(7)), 3);
    Cursore c = f.sav().query("SELECT Serie, Giornata, Anno, PG, VOTO, MVP, PT FROM Giocatori_Carriera_7 WHERE Id = 1");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.valore(0).toString(), QStringLiteral("A"));
    EXPECT_EQ(c.valore(1).toInt(), 5);
    EXPECT_EQ(c.valore(2).toInt(), 2007);
    EXPECT_EQ(c.valore(3).toInt(), 1);
    EXPECT_DOUBLE_EQ(c.valore(4).toDouble(), 7.5);
    EXPECT_EQ(c.valore(5).toInt(), 1);
    EXPECT_EQ(c.valore(6).toInt(), 18);
    EXPECT_EQ(f.valore("SELECT PG + VOTO FROM Giocatori_Carriera_7 WHERE Id = 6").toInt(), 0);

    const ResocontoPartita& r = resoconto();
    EXPECT_TRUE(r.PartitaUtenteGiocata);
    EXPECT_EQ(r.PunteggioUtente, QStringLiteral("80-70"));
    EXPECT_EQ(r.RisultatoPartita, QStringLiteral("Casa3-Ospiti4 80-70"));
    EXPECT_DOUBLE_EQ(r.ScartoUtente, 10);
    EXPECT_TRUE(r.CittaPartita.isEmpty());
    EXPECT_EQ(r.MvpUtente, QStringLiteral("Giocatore 1 Nome"));
    EXPECT_EQ(r.MarcatoriUtente, QStringLiteral("Casa3: Giocatore 1 Nome 18, Giocatore 2 Nome 10, Giocatore 6 Nome , "));
    EXPECT_TRUE(r.MarcatoriAvversari.startsWith(QStringLiteral("Ospiti4: Giocatore 7 Nome 20, Giocatore 10 Nome 2,  , ")));
    EXPECT_EQ(r.PeriodiAvversari[2], 15);
    EXPECT_EQ(r.VotiPartita[6].Id, 6);
    EXPECT_FALSE(r.VotiPartita[6].Voto.has_value());
    EXPECT_DOUBLE_EQ(*r.VotiPartita[13].Voto, 5.5);  // a losing starter: 6 − 1 + 0.5 × ((15 − 10) / 3)
}

struct CasoVoto {
    double val, minuti;
    bool titolare, sconfitta;
    double atteso;
};

TEST(Statistiche, Voti) {
    const CasoVoto casi[] = {
        {31, 30, true, false, 9},    // 9.5 lowered to 9
        {40, 30, true, false, 10},   // 11, 10.5, then 10
        {-5, 20, false, true, 3.5},  // 5 + 0.5 × (−9 / 3)
        {25, 3, true, false, 6},     // under 4 minutes
        {12, 20, true, true, 5},     // (12 − 10) / 3 = 0
        {-2, 20, true, false, 4},    // −12 / 3 = −4
        {-1, 20, true, false, 4.5},  // −11 / 3 truncates to −3
    };
    for (const CasoVoto& c : casi) EXPECT_DOUBLE_EQ(VotoGiocatore(c.val, c.minuti, c.titolare, c.sconfitta), c.atteso) << c.val;
}

struct CasoForza {
    double val;
    const char* spec;
    bool vinta;
    int atteso;
};

TEST(Forza, VariazionePerValutazioneERisultato) {
    const CasoForza casi[] = {{25, "", false, 0}, {25, "R", true, 1}, {21, "", true, 2},  {28, "M3", false, 0},
                              {0, "", true, 1},   {-1, "", true, -1}, {-3, "", false, -3}};
    for (const CasoForza& c : casi) EXPECT_EQ(VariazioneForza(c.val, c.spec, c.vinta), c.atteso) << c.val << c.spec;
}

TEST(Forza, LimitiEPanchina) {
    FixtureCarriera f;
    struct Caso {
        int id;
        bool titolare;
        double forzaGara;
        int var;
        double attesa;
    };
    // Players 1 (820, starter) and 6 (700, bench).
    const Caso casi[] = {{1, true, 820, -1, 819}, {6, false, 700, -3, 700}, {6, false, 700, 1, 701},
                         {1, true, 989, 1, 820},  {1, true, 501, -1, 820},  {1, true, 502, -1, 819}};
    for (const Caso& c : casi) {
        f.sav().exec("UPDATE Giocatori_7 SET Forza = CASE Id WHEN 1 THEN 820 ELSE 700 END WHERE Id IN (1, 6)");
        ApplicaVariazioneForza(c.id, c.titolare, c.forzaGara, c.var);
        EXPECT_DOUBLE_EQ(f.valore("SELECT Forza FROM Giocatori_7 WHERE Id = ?", {c.id}).toDouble(), c.attesa)
            << c.forzaGara << " " << c.var;
    }
}

TEST(Forma, PerditaInfortunioENotizia) {
    FixtureCarriera f;
    ctx().DataCorrente = Data(2007, 10, 21);
    f.sav().exec("UPDATE Calendario_7 SET PF = 80, PS = 70 WHERE Data = '2007-10-21'");
    {
        Estrazioni e({0.95});  // draw 950: loses (50 / 4) = 12 form points, not injured
        FormaEInfortunio(1, false, true);
    }
    EXPECT_EQ(f.valore("SELECT Forma FROM Giocatori_7 WHERE Id = 1").toInt(), 88);
    EXPECT_TRUE(f.valore("SELECT DataInf FROM Giocatori_7 WHERE Id = 1").isNull());
    {
        Estrazioni e({0.3, 0.7});  // injured during the match: 991, type 1, 5 days
        FormaEInfortunio(2, true, true);
    }
    Cursore c = f.sav().query("SELECT Forma, TipoInf, DataInf FROM Giocatori_7 WHERE Id = 2");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.valore(0).toInt(), 0);
    EXPECT_EQ(c.valore(1).toInt(), 1);
    EXPECT_EQ(c.valore(2).toString(), QStringLiteral("2007-10-26"));
    EXPECT_EQ(f.conta(TabNews(7),
                      "Tipo = 5 AND Oggetto = 'Infortunio Giocatore' AND Descrizione = 'Il giocatore Giocatore 2 ha subito un infortunio'"),
              1);
    {
        Estrazioni e({0.999});  // a computer club's player: injured for 45 days, no news
        FormaEInfortunio(7, false, false);
    }
    EXPECT_EQ(f.valore("SELECT DataInf FROM Giocatori_7 WHERE Id = 7").toString(), QStringLiteral("2007-12-05"));
    EXPECT_EQ(f.valore("SELECT TipoInf FROM Giocatori_7 WHERE Id = 7").toInt(), 9);
    EXPECT_EQ(f.conta(TabNews(7), "Tipo = 5"), 1);
    // A loss of 20 from 15, and one of 20 from 20: the form stops at 0.
    f.sav().exec("UPDATE Giocatori_7 SET Forma = CASE Id WHEN 8 THEN 15 ELSE 20 END WHERE Id IN (8, 9)");
    for (const int id : {8, 9}) {
        Estrazioni e({0.98});
        FormaEInfortunio(id, false, false);
    }
    EXPECT_EQ(f.valore("SELECT Forma FROM Giocatori_7 WHERE Id = 8").toInt(), 0);
    EXPECT_EQ(f.valore("SELECT Forma FROM Giocatori_7 WHERE Id = 9").toInt(), 0);
}

TEST(Forma, RecuperoDiChiNonHaGiocato) {
    FixtureCarriera f;
    f.sav().exec("UPDATE Giocatori_7 SET Forma = CASE Id WHEN 1 THEN 79 WHEN 2 THEN 80 ELSE 50 END WHERE Id IN (1, 2, 3)");
    f.sav().exec("UPDATE Giocatori_7 SET DataInf = '2007-11-01' WHERE Id = 3");
    for (int id : {1, 2, 3}) RecuperoRiposo(id);
    EXPECT_EQ(f.valore("SELECT group_concat(Forma) FROM (SELECT Forma FROM Giocatori_7 WHERE Id IN (1, 2, 3) ORDER BY Id)").toString(),
              QStringLiteral("99,80,50"));
}

TEST(Statistiche, InfortunioNellaPartitaUtenteConNotizia) {
    FixtureCarriera f;
    ctx().DataCorrente = Data(2007, 10, 21);
    Partita p = Campionato();
    p.PartitaLive = true;
    p.IdSquadraUtente = 3;
    p.TabellaGara[2].InfortunatoInGara = 1;
    p.TabellaGara[13].InfortunatoInGara = 1;  // the opponent's: no news
    Estrazioni e({0.1, 0.1, 0.9, 0.1, 0.1, 0.9}, 0.1);
    SalvaStatistiche(p);
    EXPECT_EQ(f.valore("SELECT TipoInf FROM Giocatori_7 WHERE Id = 2").toInt(), 1);
    EXPECT_EQ(f.valore("SELECT TipoInf FROM Giocatori_7 WHERE Id = 7").toInt(), 1);
    EXPECT_EQ(f.conta(TabNews(7), "Tipo = 5"), 1);
    EXPECT_EQ(f.conta(TabNews(7), "Descrizione LIKE '%Giocatore 2 %'"), 1);
}

TEST(Statistiche, UnaScritturaPerGiocatoreConForzaPerditaDiFormaERiposo) {
    struct Caso {
        double estrazione;
        int formaPrima, forma;
        bool infortunato;
    };
    // The bench player (6) sat out: a loss of form first, then his rest back
    // unless the same draw injured him.
    const Caso casi[] = {{0.95, 85, 93, false}, {0.95, 60, 68, false}, {0.5, 85, 85, false}, {0.999, 85, 0, true}};
    for (const Caso& c : casi) {
        FixtureCarriera f;
        ctx().DataCorrente = Data(2007, 10, 21);
        f.sav().exec("UPDATE Giocatori_7 SET Forma = ? WHERE Id = 6", {c.formaPrima});
        int aggiornamenti = 0;
        sqlite3_trace_v2(
            f.sav().handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* n, void*, void* x) {
                if (QByteArray(static_cast<const char*>(x)).startsWith("UPDATE Giocatori_7 ")) ++*static_cast<int*>(n);
                return 0;
            },
            &aggiornamenti);
        {
            Estrazioni e({0.1, 0.1, c.estrazione}, 0.1);
            SalvaStatistiche(Campionato());
        }
        sqlite3_trace_v2(f.sav().handle(), 0, nullptr, nullptr);
        EXPECT_EQ(aggiornamenti, 5) << c.estrazione;  // one per player, an injury in the same write
        EXPECT_EQ(f.valore("SELECT Forma FROM Giocatori_7 WHERE Id = 6").toInt(), c.forma) << c.estrazione;
        EXPECT_EQ(f.valore("SELECT DataInf IS NOT NULL FROM Giocatori_7 WHERE Id = 6").toInt(), c.infortunato ? 1 : 0);
        // The same write holds the starter's counters and his strength (+1 for the win: 820 → 821).
        EXPECT_EQ(f.valore("SELECT PT FROM Giocatori_7 WHERE Id = 1").toInt(), 18);
        EXPECT_DOUBLE_EQ(f.valore("SELECT Forza FROM Giocatori_7 WHERE Id = 1").toDouble(), 821);
    }
}

TEST(Statistiche, NazionaleSenzaForzaNeRigheCarriera) {
    FixtureCarriera f;
    ctx().ModalitaNazionale = true;
    ctx().DataCorrente = Data(2007, 10, 21);
    Partita p = Campionato("NE1A");
    p.PartitaLive = true;
    p.IdSquadraUtente = 3;
    p.TabellaGara[2].InfortunatoInGara = 1;
    Estrazioni e({0.1, 0.1, 0.9}, 0.1);
    SalvaStatistiche(p);
    EXPECT_EQ(f.valore("SELECT PG FROM Giocatori_7 WHERE Id = 1").toInt(), 1);                 // season row written
    EXPECT_DOUBLE_EQ(f.valore("SELECT Forza FROM Giocatori_7 WHERE Id = 1").toDouble(), 820);  // no strength change
    EXPECT_EQ(f.valore("SELECT TipoInf FROM Giocatori_7 WHERE Id = 2").toInt(), 1);            // injuries still happen
    EXPECT_EQ(f.conta(TabNews(7)), 0);
    EXPECT_EQ(f.conta(TabGiocatoriCarriera(7)), 0);
    EXPECT_TRUE(resoconto().PartitaUtenteGiocata);
    EXPECT_EQ(resoconto().MarcatoriUtente, QStringLiteral("Casa3: "));
    ctx().ModalitaNazionale = false;
}

}  // namespace
}  // namespace corvana
