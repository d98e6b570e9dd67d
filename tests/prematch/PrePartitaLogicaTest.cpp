// The pre-match logic: the preferences file, the options handed to the
// engine, the runs of results, the head-to-head count, the comparison and
// the referees.
#include "career/Avvio.h"
#include "career/CreazioneCarriera.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "platform/base/Casuale.h"
#include "platform/base/CasualeVista.h"
#include "platform/base/Stato.h"
#include "platform/db/Database.h"
#include "prematch/InfoPrePartita.h"
#include "prematch/PreferenzeGara.h"
#include "support/ScritturaRifiutata.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

QString scriviFile(const QTemporaryDir& d, const QByteArray& testo) {
    const QString p = d.filePath("pref.vrn");
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(testo);
    return p;
}

TEST(PreferenzePrePartita, MissingShortGarbledAndStoredFiles) {
    QTemporaryDir d;
    struct Caso {
        const char* nome;
        QByteArray testo;  // empty: no file
        bool tv, azioni;
        int riga;
        const char* soloQui;
        const char* radio;
    };
    const Caso casi[] = {
        {"missing", {}, false, true, 7, "Falso", ""},
        {"stored", "Vero\r\nFalso\r\n2\r\nVero\r\nFalso\r\n", true, false, 2, "Vero", "Falso"},
        {"short", "Vero\r\n", true, true, 7, "Falso", ""},
        {"blanks around the row", "Falso\r\nVero\r\n  3 \r\nFalso\r\nVero\r\n", false, true, 3, "Falso", "Vero"},
        {"row not a number", "Falso\r\nVero\r\nxx\r\nboh\r\n?\r\n", false, true, 5, "Falso", ""},
        {"row out of range", "Falso\r\nVero\r\n9\r\n", false, true, 5, "Falso", ""},
        {"row zero", "Falso\r\nVero\r\n0\r\n", false, true, 5, "Falso", ""},
        {"binary garbage", QByteArray("\x00\xff\xfe\x01\n\n\n", 7), false, true, 7, "Falso", ""},
    };
    for (const Caso& c : casi) {
        const QString p = c.testo.isEmpty() ? d.filePath("nessuno.vrn") : scriviFile(d, c.testo);
        const PreferenzePrePartita r = LeggiPreferenzePrePartita(p);
        EXPECT_EQ(r.ModoTV, c.tv) << c.nome;
        EXPECT_EQ(r.AzioniLive, c.azioni) << c.nome;
        EXPECT_EQ(r.IndiceDurata, c.riga) << c.nome;
        EXPECT_EQ(r.SoloQui, QLatin1String(c.soloQui)) << c.nome;
        EXPECT_EQ(r.Radio, QLatin1String(c.radio)) << c.nome;
    }
    // Written whole, five CR LF lines, read back the same.
    PreferenzePrePartita w;
    w.ModoTV = true;
    w.AzioniLive = false;
    w.IndiceDurata = 8;
    w.SoloQui = "Vero";
    w.Radio = "Falso";
    const QString p = d.filePath("sub/pref.vrn");
    ASSERT_TRUE(ScriviPreferenzePrePartita(w, p));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Vero\r\nFalso\r\n8\r\nVero\r\nFalso\r\n"));
    const PreferenzePrePartita r = LeggiPreferenzePrePartita(p);
    EXPECT_TRUE(r.ModoTV);
    EXPECT_FALSE(r.AzioniLive);
    EXPECT_EQ(r.IndiceDurata, 8);
    // A folder that cannot be written: reported, nothing thrown.
    EXPECT_FALSE(ScriviPreferenzePrePartita(w, d.filePath("pref.vrn/dentro/x")));
}

TEST(PreferenzePrePartita, OptionsHandedToTheEngine) {
    OpzioniGara base;
    base.LivelloVelocita = 1;
    SceltePrePartita tv;
    tv.ModoTV = true;
    tv.IndiceVelocita = 2;
    tv.AzioniLive = true;
    OpzioniGara o = OpzioniDaScelte(tv, base);
    EXPECT_EQ(o.VelocitaPartita, 99);
    EXPECT_EQ(o.LivelloVelocita, 2);
    EXPECT_FALSE(o.ModalitaStep);  // whatever the replays option
    SceltePrePartita step;
    step.IndiceDurata = 6;
    step.AzioniLive = true;
    step.SoloQui = true;
    step.Radio = true;
    step.RadioDisponibile = false;
    o = OpzioniDaScelte(step, base);
    EXPECT_EQ(o.VelocitaPartita, 32);
    EXPECT_EQ(o.LivelloVelocita, 1);  // untouched in interval mode
    EXPECT_TRUE(o.ModalitaStep);
    EXPECT_TRUE(o.CambiAutomatici);
    EXPECT_FALSE(o.ModoRadio);  // not offered
    step.RadioDisponibile = true;
    EXPECT_TRUE(OpzioniDaScelte(step, base).ModoRadio);
    const int passi[] = {4, 8, 10, 16, 20, 32, 40, 80};
    for (int r = 1; r <= 8; ++r) {
        step.IndiceDurata = r;
        EXPECT_EQ(OpzioniDaScelte(step).VelocitaPartita, passi[r - 1]);
    }
    EXPECT_TRUE(SerieConRadio("C1H"));
    EXPECT_TRUE(SerieConRadio("UL1I"));
    EXPECT_FALSE(SerieConRadio("FRIE"));
    EXPECT_FALSE(SerieConRadio("CIS"));
}

TEST(Arbitri, ClassFromTheLogoName) {
    const std::pair<const char*, const char*> casi[] = {{"logo_a1.gif", "A1"},  {"STAR.gif", "A1"},      {"sup.jpg", "A1"},
                                                        {"coppa_f8.gif", "A1"}, {"a2.gif", "A2"},        {"F4.gif", "A2"},
                                                        {"eu_a2.gif", "INT"},   {"mondiali.gif", "INT"}, {"c1.gif", ""}};
    for (const auto& [logo, classe] : casi) EXPECT_EQ(ClasseArbitri(logo), QLatin1String(classe)) << logo;
}

class PrePartitaCarriera : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStato();
        ImpostaSeme(5);
        AvviaGioco();
        utente = DbSav().scalar("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = 'A' ORDER BY Id LIMIT 1").toInt();
        ctx().SlotCarriera = CreaCarriera({"Allenatore", QString::number(utente), "C", false});
        ASSERT_GT(ctx().SlotCarriera, 0);
    }
    void TearDown() override {
        ChiudiDatabase();
        ResetStato();
    }
    // A played game between two made-up ids.
    void gara(const char* data, int casa, int ospiti, int pf, int ps, const char* serie = "A") {
        DbSav().exec(
            QStringLiteral("INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, PF, PS) VALUES (?, 1, ?, ?, ?, ?, ?)").arg(TabCalendario()),
            {data, serie, casa, ospiti, pf, ps});
    }
    test::CartellaGioco cartella{true};
    int utente = 0;
};

TEST_F(PrePartitaCarriera, RunsOfResultsAndHeadToHead) {
    Database& db = DbSav();
    EXPECT_EQ(SerieRisultati(db, 9001), QStringLiteral("Serie: 0"));
    gara("2007-10-01", 9001, 9002, 70, 80);          // defeat
    gara("2007-10-08", 9002, 9001, 70, 80);          // win
    gara("2007-10-15", 9001, 9003, 90, 60, "FRIE");  // a friendly: not in the run
    gara("2007-10-22", 9001, 9003, 90, 60);          // win
    EXPECT_EQ(SerieRisultati(db, 9001), QStringLiteral("Serie: 2 Vittorie"));
    EXPECT_EQ(SerieRisultati(db, 9002), QStringLiteral("Serie: 1 Sconfitte"));
    // Friendlies count between the two clubs, whoever was at home.
    gara("2007-11-01", 9003, 9001, 75, 74, "FRIE");
    EXPECT_EQ(ContaPrecedenti(db, 9001, 9003), (std::array<int, 2>{2, 1}));
    EXPECT_EQ(ContaPrecedenti(db, 9003, 9001), (std::array<int, 2>{1, 2}));
    EXPECT_EQ(ContaPrecedenti(db, 9001, 9004), (std::array<int, 2>{0, 0}));
}

TEST_F(PrePartitaCarriera, ComparisonWithoutGamesWithoutAttemptsAndWithCupRows) {
    Database& db = DbSav();
    const int altro =
        db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'A' AND Id <> ? ORDER BY Id LIMIT 1").arg(TabSquadre()), {utente})
            .toInt();
    ConfrontoSquadre c = CalcolaConfronto(db, utente, altro);
    EXPECT_EQ(c.Record[0], QStringLiteral("0-0 in casa"));
    EXPECT_EQ(c.Record[1], QStringLiteral("0-0 in trasferta"));
    EXPECT_EQ(c.Due[0], QStringLiteral("--"));
    EXPECT_EQ(c.Assist[0], QStringLiteral("0"));
    const QString g = TabGiocatori();
    db.exec(QStringLiteral("UPDATE %1 SET PG = 0, S2 = 0, T2 = 0, S3 = 0, T3 = 0, TLS = 0, TLT = 0, RI = 0, A = 0 WHERE Squadra IN (?, ?)")
                .arg(g),
            {utente, altro});
    const int uno = db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Id LIMIT 1").arg(g), {utente}).toInt();
    db.exec(
        QStringLiteral("UPDATE %1 SET PG = 10, S2 = 30, T2 = 61, S3 = 0, T3 = 0, TLS = 9, TLT = 12, RI = 50, A = 142 WHERE Id = ?").arg(g),
        {uno});
    // His cup games add to his league games.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Id = ?").arg(TabGiocatoriCoppe()), {uno});
    db.exec(QStringLiteral("INSERT INTO %1 (Id, PG, S2, T2, RI, A) VALUES (?, 2, 0, 0, 10, 0)").arg(TabGiocatoriCoppe()), {uno});
    // From the season start on: a cup game counts, a friendly does not.
    const QByteArray inizio = InizioStagioneConfronto(db).iso().toLatin1();
    gara(inizio.constData(), utente, altro, 80, 70, "CIQ");
    gara(inizio.constData(), utente, altro, 80, 70, "FRIE");
    c = CalcolaConfronto(db, utente, altro);
    EXPECT_EQ(c.Record[0], QStringLiteral("1-0 in casa"));
    EXPECT_EQ(c.Record[1], QStringLiteral("0-1 in trasferta"));
    EXPECT_EQ(c.Due[0], QStringLiteral("49,2%"));
    EXPECT_EQ(c.Tre[0], QStringLiteral("--"));  // no attempts
    EXPECT_EQ(c.Liberi[0], QStringLiteral("75,0%"));
    EXPECT_EQ(c.Rimbalzi[0], QStringLiteral("5,0 rpg"));
    EXPECT_EQ(c.Assist[0], QStringLiteral("11,8 apg"));
    EXPECT_EQ(c.Due[1], QStringLiteral("--"));
}

TEST_F(PrePartitaCarriera, RefereesAreDrawnOnceAndForgottenWhenTheDayPlaysTheMatch) {
    Database& db = DbSav();
    const QString logo = LeggiLogoSerie("A").toString();
    const QString classe = ClasseArbitri(logo);
    const auto a = VerificaArbitri(db, "A");
    for (const QString& n : a) EXPECT_FALSE(n.isEmpty());
    if (!classe.isEmpty()) {
        EXPECT_TRUE(a[0] != a[1] && a[0] != a[2] && a[1] != a[2]);
        for (const QString& n : a)
            EXPECT_EQ(db.scalar("SELECT count(*) FROM base.Arbitri_Base WHERE Tipo = ? AND Nome = ?", {classe, n}).toInt(), 1)
                << n.toStdString();
    }
    EXPECT_EQ(VerificaArbitri(db, "A"), a);  // back and again: the same crew
    QTemporaryDir d;
    ConfermaPrePartita(SceltePrePartita{}, d.filePath("pref.vrn"), QStringLiteral("Serie A"));
    EXPECT_TRUE(QFile::exists(d.filePath("pref.vrn")));
    // Kept until the day plays the match, with the day.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'ARBITRO'").arg(TabImpostazioni())).toInt(), 1);
    CollegaLogicaGioco();
    GiocaGiornata();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'ARBITRO'").arg(TabImpostazioni())).toInt(), 0);
    // A competition without a logo has no referees and stores none.
    const auto nessuno = VerificaArbitri(db, "XXXX");
    EXPECT_TRUE(nessuno[0].isEmpty());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'ARBITRO'").arg(TabImpostazioni())).toInt(), 0);
}

}  // namespace

namespace {

// The referees are only shown: the opening draws them apart from the game,
// whose draws to come are those of no opening at all, whether the crew is
// drawn from the competition's pool or made of generated names.
TEST_F(PrePartitaCarriera, TheRefereesMoveNoneOfTheGamesDraws) {
    Database& db = DbSav();
    const int altro = db.scalar("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = 'A' AND Id <> ? ORDER BY Id LIMIT 1", {utente}).toInt();
    for (const char* serie : {"A", "B1A"}) {
        ImpostaSeme(9);
        const double senzaApertura = Rnd();
        ImpostaSeme(9);
        const auto arbitri = CaricaPrePartita(utente, altro, QLatin1String(serie)).Arbitri;
        for (const QString& n : arbitri) EXPECT_FALSE(n.isEmpty()) << serie;
        EXPECT_EQ(Rnd(), senzaApertura) << serie;
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'ARBITRO'").arg(TabImpostazioni()));
    }
}

// The opening whose write is refused writes nothing (the opponent's line-up
// neither) and puts its draws back: opened again once it can write (a song
// chosen meanwhile), it shows the crew it shows opened once, and the draws
// to come are the same.
TEST_F(PrePartitaCarriera, AnOpeningThatCannotBeWrittenLeavesNothingAndDrawsTheSameCrewAgain) {
    Database& db = DbSav();
    const int altro = db.scalar("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = 'A' AND Id <> ? ORDER BY Id LIMIT 1", {utente}).toInt();
    const auto apri = [&] {
        std::pair<std::array<QString, 3>, double> r{CaricaPrePartita(utente, altro, "A").Arbitri, 0};
        r.second = Rnd();
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'ARBITRO'").arg(TabImpostazioni()));
        return r;
    };
    // The game's draws and those of what is only shown, both from the start.
    const auto daCapo = [] {
        ImpostaSeme(9);
        ImpostaSorgenteVista([m = casuale::Motore(9)]() mutable { return casuale::Uniforme(m()); });
    };
    daCapo();
    const auto unaVolta = apri();
    daCapo();
    test::RifiutaScrittura(db, QStringLiteral("INSERT"), TabImpostazioni(), QStringLiteral("NEW.Chiave = 'ARBITRO'"));
    const QByteArray prima = test::ImprontaSalvataggio(db);
    EXPECT_THROW(CaricaPrePartita(utente, altro, "A"), ErroreDb);
    EXPECT_EQ(test::ImprontaSalvataggio(db), prima);
    test::AmmettiScrittura(db);
    RndVista();  // a song
    EXPECT_EQ(apri(), unaVolta);
}

}  // namespace
