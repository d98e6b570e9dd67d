#include "matchday/Giornata.h"
#include "aftermath/Condizione.h"
#include "aftermath/Statistiche.h"
#include "career/Avvio.h"
#include "career/CreazioneCarriera.h"
#include "club/ContrattiStagione.h"
#include "clubupdate/GiornataClub.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "engine/CaricaPartita.h"
#include "engine/Partita.h"
#include "frame/Ricostruzione.h"
#include "league/Risultati.h"
#include "matchday/AgganciGiornata.h"
#include "matchday/CollegaGioco.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/base/Casuale.h"
#include "platform/base/Interruzione.h"
#include "squad/Numeri.h"
#include "support/AgganciDiProva.h"
#include "support/CarrieraDiProva.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"

#include <QFile>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <sqlcipher/sqlite3.h>
#include <vector>

using namespace corvana;

namespace {

// A new career-mode career on the generated base database, with a C1 club.
class GiornataTest : public ::testing::Test {
protected:
    void SetUp() override {
        utente = test::AvviaCarrieraDiProva();
        ASSERT_GT(ctx().SlotCarriera, 0);
    }
    void TearDown() override { test::ChiudiCarrieraDiProva(); }
    int conta(const QString& sql, const Parametri& p = {}) { return DbSav().scalar(sql, p).toInt(); }
    // Plays until the user's club has a league match today.
    void giocaFinoAPartitaDiCampionato() {
        for (int i = 0; i < 200; ++i) {
            const Pannelli p = RicostruisciPannelli();
            if (p.partita.giocaOggi && p.partita.serie.startsWith("C1") && p.partita.serie.size() == 3) return;
            if (p.partita.giocaOggi) PreparaPartitaUtente();
            ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
        }
        FAIL() << "no league match of the user's club";
    }
    // The user's next match date, and the dates with games from today up to it.
    std::pair<Data, int> primaDellaPartitaUtente() {
        const Valore d = DbSav().scalar(
            QStringLiteral("SELECT min(Data) FROM %1 WHERE PF = 0 AND (Casa = ? OR Ospiti = ?)").arg(TabCalendario()), {utente, utente});
        const Data prossima = Data::daIso(d.toString()).value_or(Data());
        return {prossima, conta(QStringLiteral("SELECT count(DISTINCT Data) FROM %1 WHERE PF = 0 AND Data < ?").arg(TabCalendario()),
                                {prossima.iso()})};
    }
    // Plays day by day until today is not the user's match day, at least `n`
    // dates with games come before his next match, and they all lie in a
    // month whose market session has been held (it would stop the run).
    void giocaFinoADateLibere(int n) {
        for (int i = 0; i < 200; ++i) {
            const Pannelli p = RicostruisciPannelli();
            const auto [prossima, date] = primaDellaPartitaUtente();
            const Data oggi = ctx().DataCorrente;
            const bool meseFatto = statoGiornata().blocchiMensili.contains(oggi.testo().mid(3));
            if (!p.partita.giocaOggi && date >= n && meseFatto && prossima.mese() == oggi.mese()) return;
            if (p.partita.giocaOggi) PreparaPartitaUtente();
            ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
        }
        FAIL() << "no stretch of " << n << " dates before the user's next match";
    }
    test::CartellaGioco cartella{true};
    int utente = 0;
};

TEST_F(GiornataTest, ADayPlaysEveryGameOfItsDateAndTheDateMovesOn) {
    const Data primo = ctx().DataCorrente;
    const int daGiocare = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Data = ? AND PF = 0").arg(TabCalendario()), {primo.iso()});
    ASSERT_GT(daGiocare, 0);
    statoGiornata().partiteGiocate = 0;
    if (statoFrame().partita.giocaOggi) PreparaPartitaUtente();
    EXPECT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    EXPECT_EQ(statoGiornata().partiteGiocate, daGiocare);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Data = ? AND PF = 0").arg(TabCalendario()), {primo.iso()}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Data = ? AND PF = PS").arg(TabCalendario()), {primo.iso()}), 0);
    RicostruisciPannelli();
    EXPECT_GT(ctx().DataCorrente, primo);
    EXPECT_GT(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Data = ? AND PF = 0").arg(TabCalendario()), {ctx().DataCorrente.iso()}),
              0);
}

TEST_F(GiornataTest, ADateWithoutGamesEndsTheDayWithoutRunningTheLastRoundAgain) {
    giocaFinoAPartitaDiCampionato();
    PreparaPartitaUtente();
    ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);  // a C1 round, with its results screen
    RicostruisciPannelli();
    // A date between two match days, with nothing to play.
    const Data ultima =
        Data::daIso(DbSav().scalar(QStringLiteral("SELECT max(Data) FROM %1 WHERE PF <> 0").arg(TabCalendario())).toString()).value();
    const auto senzaGare = [&](const Data& d) {
        return conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Data = ?").arg(TabCalendario()), {d.iso()}) == 0;
    };
    Data vuota = ultima.piuGiorni(1);
    while (vuota < ctx().DataCorrente && !senzaGare(vuota)) vuota = vuota.piuGiorni(1);
    if (vuota >= ctx().DataCorrente)
        for (vuota = ultima.piuGiorni(-1); !senzaGare(vuota);) vuota = vuota.piuGiorni(-1);
    ctx().DataCorrente = vuota;
    autopilota().svuota();
    const auto modifiche = sqlite3_total_changes(DbSav().handle());
    const QStringList blocchi = statoGiornata().blocchiMensili;
    GiocaGiornata();
    // No results screen, no daily update, no standings: nothing written.
    EXPECT_TRUE(autopilota().schermi().isEmpty()) << autopilota().schermi().front().nome.toStdString();
    EXPECT_EQ(sqlite3_total_changes(DbSav().handle()), modifiche);
    EXPECT_EQ(statoGiornata().blocchiMensili, blocchi);
    RicostruisciPannelli();
    EXPECT_GT(ctx().DataCorrente, vuota);
}

TEST_F(GiornataTest, TheSeasonOpeningRunsCupSupercupAndTheFirstLeagueDay) {
    QMap<QString, QString> stagioni;  // each winner's card: the season it names
    autopilota().registraSchermo(
        "AlboVincitore", [&](const ParametriSchermo& p) { stagioni[p.value("Codice").toString()] = p.value("Stagione").toString(); });
    ASSERT_TRUE(test::GiocaFinoA(Data(2007, 10, 7))) << ctx().DataCorrente.testo().toStdString();
    autopilota().registraSchermo("AlboVincitore", nullptr);
    // The lower-series cup of September and the Supercup of October belong
    // to one season, and their cards say so.
    EXPECT_EQ(stagioni.value("CB").toStdString(), "Stagione 2008");
    EXPECT_EQ(stagioni.value("SUP").toStdString(), "Stagione 2008");
    // The lower-series cup ran through every phase and has its winner.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie LIKE 'CB%' AND PF = 0").arg(TabCalendario())), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'CBFI'").arg(TabCalendario())), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'CB' AND Anno = '2008'").arg(TabAlbo())), 1);
    // The Supercup winner enters the roll of honour.
    Cursore sup = DbSav().query(QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE Serie = 'SUP'").arg(TabCalendario()));
    ASSERT_TRUE(sup.next());
    ASSERT_GT(sup["PF"].toInt(), 0);
    const int vincitore = sup["PF"].toInt() > sup["PS"].toInt() ? sup["Casa"].toInt() : sup["Ospiti"].toInt();
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'SUP' AND Anno = '2007'").arg(TabAlbo())).toInt(), vincitore);
    // The first C1 round (06/10) is in the standings once: every C1A club played one game.
    EXPECT_EQ(conta(QStringLiteral("SELECT sum(Vinte + VinteF + Perse + PERSEF) FROM %1 WHERE Serie = 'C1A'").arg(TabSquadre())), 16);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(DISTINCT Posizione) FROM %1 WHERE Serie = 'C1A' AND Posizione BETWEEN 1 AND 16")
                        .arg(TabSquadre())),
              16);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE PF <> 0 AND V + P <> 1 AND Serie LIKE 'C1%'").arg(TabCalendario())), 0);
}

// A month's wages are booked once: the lower-series cup's days in September
// run no daily club update, so the first monthly block (wages, market
// session, training results) of a season is the Supercup day's, 2 October,
// not a cup day's followed by October's two weeks later.
TEST_F(GiornataTest, TheFirstWagesArePaidOnceOnTheSupercupDayNotOnTheCupDaysBefore) {
    const auto stipendi = [&] {
        return conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Tipo = 'Stipendi Giocatori'").arg(TabFinanze()));
    };
    ASSERT_TRUE(test::GiocaFinoA(Data(2007, 9, 27))) << ctx().DataCorrente.testo().toStdString();
    ASSERT_GT(conta(QStringLiteral("SELECT count(DISTINCT Data) FROM %1 WHERE Serie LIKE 'CB%' AND PF <> 0").arg(TabCalendario())), 5);
    EXPECT_TRUE(statoGiornata().blocchiMensili.isEmpty()) << statoGiornata().blocchiMensili.join(' ').toStdString();
    EXPECT_EQ(stipendi(), 0);

    ASSERT_TRUE(test::GiocaFinoA(Data(2007, 10, 16))) << ctx().DataCorrente.testo().toStdString();
    EXPECT_EQ(statoGiornata().blocchiMensili.join(' ').toStdString(), "10/2007");
    EXPECT_EQ(stipendi(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Tipo = 'Stipendi Staff'").arg(TabFinanze())), 1);
}

// The final of `serie` is played today by the user's club against a club
// with nobody fit to play: the user wins it.
void FinaleVintaDallUtente(const char* serie, int utente) {
    Database& db = DbSav();
    const QString cal = TabCalendario();
    Cursore f = db.query(QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Serie = ? AND Data = ? AND PF = 0").arg(cal),
                         {QString::fromLatin1(serie), ctx().DataCorrente.iso()});
    ASSERT_TRUE(f.next()) << serie;
    const int avversario = f["Casa"].toInt() == utente ? f["Ospiti"].toInt() : f["Casa"].toInt();
    db.exec(QStringLiteral("UPDATE %1 SET Casa = ?, Ospiti = ?, Vista = ? WHERE Serie = ?").arg(cal),
            {utente, avversario, utente, QString::fromLatin1(serie)});
    db.exec(QStringLiteral("UPDATE %1 SET Forma = 0 WHERE Squadra = ?").arg(TabGiocatori()), {avversario});
    RicostruisciPannelli();
    ASSERT_TRUE(statoFrame().partita.giocaOggi) << serie;
}

TEST_F(GiornataTest, TheUsersCupTitlesAreHisAndTheSupercupDayUpdatesBeforeItsWinnerIsShown) {
    // The lower-series cup final.
    ASSERT_TRUE(test::GiocaFinoA(Data(2007, 9, 26)));
    ASSERT_EQ(ctx().DataCorrente, Data(2007, 9, 26));
    ASSERT_NO_FATAL_FAILURE(FinaleVintaDallUtente("CBFI", utente));
    ASSERT_TRUE(test::GiocaFinoA(Data(2007, 9, 27)));
    const QString albo = TabAlbo();
    const auto titolo = [&](const char* serie, const char* anno) {
        Cursore c = DbSav().query(QStringLiteral("SELECT Id, Player FROM %1 WHERE Serie = ? AND Anno = ?").arg(albo),
                                  {QString::fromLatin1(serie), QString::fromLatin1(anno)});
        return c.next() ? std::make_pair(c["Id"].toInt(), c["Player"]) : std::make_pair(0, Valore());
    };
    EXPECT_EQ(titolo("CB", "2008").first, utente);
    EXPECT_EQ(titolo("CB", "2008").second.toInt(), 1);

    // The Supercup. A pending proposal of the user counts one day down in
    // the daily update: by the winner's pop-up it must have done so.
    ASSERT_TRUE(test::GiocaFinoA(Data(2007, 10, 2)));
    ASSERT_EQ(ctx().DataCorrente, Data(2007, 10, 2));
    ASSERT_NO_FATAL_FAILURE(FinaleVintaDallUtente("SUP", utente));
    const QString mercato = TabMercato();
    DbSav().exec(QStringLiteral("INSERT INTO %1 (Giocatore1, Giocatore2, conguaglio, Settimane) VALUES (0, 0, 0, 5)").arg(mercato));
    int settimane = -1;
    autopilota().registraSchermo("AlboVincitore", [&](const ParametriSchermo& p) {
        if (p.value("Codice").toString() == "SUP")
            settimane = DbSav().scalar(QStringLiteral("SELECT Settimane FROM %1 WHERE Giocatore1 = 0").arg(mercato)).toInt();
    });
    ASSERT_TRUE(test::GiocaFinoA(Data(2007, 10, 3)));
    autopilota().registraSchermo("AlboVincitore", nullptr);
    EXPECT_EQ(settimane, 4);
    EXPECT_EQ(titolo("SUP", "2007").first, utente);
    EXPECT_EQ(titolo("SUP", "2007").second.toInt(), 1);
    // Titles of other clubs are not the user's.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Player = 1 AND Id <> ?").arg(albo), {utente}), 0);
}

TEST_F(GiornataTest, TheChecksBeforeTheUsersMatchRefuseWithTheirMessages) {
    giocaFinoAPartitaDiCampionato();
    const Data oggi = ctx().DataCorrente;
    // Each refusal opens the screen where the player puts it right.
    const auto rifiuta = [&](const char* testo, const char* schermo) {
        autopilota().svuota();
        RicostruisciPannelli();
        EXPECT_EQ(ProseguiGiornata(), EsitoProsegui::Fermato) << testo;
        ASSERT_FALSE(autopilota().messaggi().isEmpty()) << testo;
        EXPECT_TRUE(autopilota().messaggi().back().testo.startsWith(QString::fromUtf8(testo)))
            << autopilota().messaggi().back().testo.toStdString();
        ASSERT_EQ(autopilota().schermi().size(), 1) << testo;
        EXPECT_EQ(autopilota().schermi().back().nome, QLatin1String(schermo)) << testo;
        EXPECT_EQ(ctx().DataCorrente, oggi);
        EXPECT_GT(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Data = ? AND PF = 0").arg(TabCalendario()), {oggi.iso()}), 0);
    };
    Database& db = DbSav();
    const QString g = TabGiocatori();
    // An unfit starter.
    db.exec(QStringLiteral("UPDATE %1 SET Forma = 0 WHERE Squadra = ? AND Posiz = 1").arg(g), {utente});
    rifiuta("Un giocatore del quintetto non è in forma per la prossima gara! Non schierarlo tra i primi ", "Rosa");
    db.exec(QStringLiteral("UPDATE %1 SET Forma = 100 WHERE Squadra = ? AND Posiz = 1").arg(g), {utente});
    // The season's contracts, in order.
    db.exec(QStringLiteral("UPDATE %1 SET Scelto = 0").arg(TabTv()));
    db.exec(QStringLiteral("UPDATE %1 SET Scelto = 0").arg(TabSponsor()));
    db.exec(QStringLiteral("UPDATE %1 SET Scelto = 0").arg(TabTecnico()));
    rifiuta("E' necessario stipulare il contratto per i diritti televisivi!", "DirittiTV");
    PreparaOfferteTV();
    FirmaTV(0);
    rifiuta("E' necessario stipulare il contratto per le Sponsorizzazioni!", "Sponsor");
    PreparaOfferteSponsor();
    FirmaSponsor({0, 1, 2});
    rifiuta("E' necessario stipulare il contratto con lo Sponsor Tecnico!", "Tecnico");
    PreparaOfferteTecnico();
    FirmaTecnico(0);
    // Shirt numbers.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'NUM'").arg(TabImpostazioni()));
    rifiuta("E' necessario assegnare tutti i numeri di maglia!", "Numeri");
    NumeraAutomaticamente();
    // A pending market offer.
    // (a listing flag is no offer: only a bidding club's id stops the day)
    const int offerente = conta(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'C1B' ORDER BY Id LIMIT 1").arg(TabSquadre()));
    db.exec(QStringLiteral("UPDATE %1 SET Mercato = ? WHERE Squadra = ? AND Posiz = 3").arg(g), {offerente, utente});
    db.exec(QStringLiteral("UPDATE %1 SET Mercato = 1 WHERE Squadra = ? AND Posiz = 4").arg(g), {utente});
    rifiuta("Un giocatore ha ricevuto un'offerta di mercato, è necessario rispondere!", "Contratti");
    EXPECT_EQ(autopilota().schermi().back().parametri.value("ChiamanteContratti").toString(), "P");
    // the offers answered, the listing flag left: it does not stop the day (played below)
    db.exec(QStringLiteral("UPDATE %1 SET Mercato = 0 WHERE Squadra = ? AND Mercato > 2").arg(g), {utente});
    // Too few Italians among the twelve: refused without the fine, played with it.
    db.exec(QStringLiteral("UPDATE %1 SET Stato = 'USA' WHERE Squadra = ? AND Posiz BETWEEN 1 AND 7").arg(g), {utente});
    autopilota().impostaRisposta("NO");
    const double soldi = db.cerca(TabSquadre(), utente, "Soldi").toDouble();
    rifiuta("Si desidera continuare ugualmente e pagare una multa di 250.000€", "Rosa");
    EXPECT_EQ(db.cerca(TabSquadre(), utente, "Soldi").toDouble(), soldi);
    bool italiani = false, extra = false;
    for (const auto& m : autopilota().messaggi()) {
        italiani |= m.testo == "E' necessario convocare alla partita almeno 6 giocatori italiani!";
        extra |= m.testo == "Non è possibile mettere sotto contratto più di 4 giocatori extracomunitari!";
    }
    EXPECT_TRUE(italiani);
    EXPECT_TRUE(extra);
    autopilota().impostaRisposta("SI");
    RicostruisciPannelli();
    EXPECT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Tipo = 'Multe' AND Importo = -250").arg(TabFinanze())), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Data = ? AND PF = 0").arg(TabCalendario()), {oggi.iso()}), 0);
}

TEST_F(GiornataTest, ContinueUntilStopsOnTheUsersNextMatchDay) {
    // Continue-until from a day that is not the user's, with other dates
    // before his next match and no monthly session on the way.
    ASSERT_NO_FATAL_FAILURE(giocaFinoADateLibere(2));
    const Data inizio = ctx().DataCorrente;
    const Data prossima = primaDellaPartitaUtente().first;
    const int giorni = ContinuaFinoAllaProssimaPartita();
    // every date up to his match, those the day's phases wrote on the way included
    EXPECT_EQ(giorni, conta(QStringLiteral("SELECT count(DISTINCT Data) FROM %1 WHERE Data >= ? AND Data < ?").arg(TabCalendario()),
                            {inizio.iso(), prossima.iso()}));
    EXPECT_GE(giorni, 2);
    const Pannelli p = RicostruisciPannelli();
    EXPECT_EQ(ctx().DataCorrente, prossima);
    EXPECT_TRUE(p.partita.giocaOggi);
    EXPECT_FALSE(statoFrame().ContinuaFinoAllaFine);

    // With skipping switched off, a single day is played.
    preferenze().SaltoDisattivato = true;
    ASSERT_NO_FATAL_FAILURE(giocaFinoADateLibere(2));
    const Data oggi = ctx().DataCorrente;
    const Data prossimaPartita = primaDellaPartitaUtente().first;
    EXPECT_EQ(ContinuaFinoAllaProssimaPartita(), 1);
    RicostruisciPannelli();
    EXPECT_GT(ctx().DataCorrente, oggi);
    EXPECT_LT(ctx().DataCorrente, prossimaPartita);
}

TEST_F(GiornataTest, OnlyTheSideOfTheLastPossessionPassesFromOneMatchToTheNext) {
    giocaFinoAPartitaDiCampionato();
    std::vector<int> finali;  // the side in attack at the end of every match
    const test::AggancioSostituito fine(agganciGiornata().partitaFinita, [&](const Partita& p) { finali.push_back(p.SquadraInAttacco); });
    int ingresso = -1;
    double punti = -1, passi = -1;
    const test::AggancioSostituito live(agganciGiornata().partitaLive, [&](Partita& p) {
        ingresso = p.SquadraInAttacco;
        punti = p.PuntiCasa + p.PuntiOspiti;
        passi = p.PassiGiocati;
        p.GiocaTutta();
    });
    // As if the match before ended with the away side in attack: the user's
    // match, the day's first, takes it over; nothing else of it.
    statoGiornata().SquadraInAttacco = 12;
    PreparaPartitaUtente();
    ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    EXPECT_EQ(ingresso, 12);
    EXPECT_EQ(punti, 0);
    EXPECT_EQ(passi, 0);
    ASSERT_GT(finali.size(), 1u);
    EXPECT_EQ(statoGiornata().SquadraInAttacco, finali.back());
    // Days later the user's next match starts from the last match played before it.
    ingresso = -1;
    const size_t giocate = finali.size();
    giocaFinoAPartitaDiCampionato();
    ASSERT_GT(finali.size(), giocate);
    const int ultimo = finali.back();
    PreparaPartitaUtente();
    ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    EXPECT_EQ(ingresso, ultimo);
}

TEST_F(GiornataTest, TheBackupCopyOpensWithThePasswordAndHoldsTheCareer) {
    ASSERT_TRUE(CopiaDiSicurezza()) << (autopilota().messaggi().isEmpty() ? std::string()
                                                                          : autopilota().messaggi().back().testo.toStdString());
    const QString copia = cartella.file("DATA/corvana.bak");
    ASSERT_TRUE(QFile::exists(copia));
    auto db = Database::apri(copia, PasswordGioco());
    EXPECT_EQ(db->scalar("SELECT count(*) FROM UTENTI").toInt(), 1);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(TabCalendario())).toInt(),
              DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(TabCalendario())).toInt());
    EXPECT_EQ(DbSav().scalar("SELECT count(*) FROM UTENTI").toInt(), 1);  // the live database is untouched
    // Taken from a save that writes ahead to its log, the copy is one file.
    EXPECT_EQ(DbSav().scalar("PRAGMA main.journal_mode").toString(), "wal");
    EXPECT_EQ(db->scalar("PRAGMA main.journal_mode").toString(), "delete");
    EXPECT_FALSE(QFile::exists(copia + "-wal"));
}

// What a killed backup left beside its temporary file (its log among them)
// is cleared, and a backup that cannot be taken (asked inside a transaction)
// is reported, leaves nothing behind and keeps the old backup as it was.
TEST_F(GiornataTest, ABackupClearsWhatAKilledOneLeftAndAFailedOneKeepsTheOldBackup) {
    const QString copia = cartella.file("DATA/corvana.bak");
    QStringList accanto;
    for (const char* f : {"", "-journal", "-wal", "-shm"}) {
        cartella.scrivi(QStringLiteral("DATA/corvana.bak.tmp%1").arg(QLatin1String(f)), QByteArray(4096, 'x'));
        accanto << cartella.file(QStringLiteral("DATA/corvana.bak.tmp%1").arg(QLatin1String(f)));
    }
    ASSERT_TRUE(CopiaDiSicurezza());
    for (const QString& f : accanto) EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    EXPECT_EQ(Database::apri(copia, PasswordGioco())->difetti(), QString());
    QFile vecchia(copia);
    ASSERT_TRUE(vecchia.open(QIODevice::ReadOnly));
    const QByteArray byte = vecchia.readAll();
    vecchia.close();

    const auto messaggi = autopilota().messaggi().size();
    {
        Transazione t(DbSav());
        DbSav().exec("CREATE TABLE ProvaCopia (x)");
        EXPECT_FALSE(CopiaDiSicurezza());
    }
    ASSERT_EQ(autopilota().messaggi().size(), messaggi + 1);
    EXPECT_TRUE(autopilota().messaggi().back().testo.startsWith("Impossibile creare la copia di sicurezza: "))
        << autopilota().messaggi().back().testo.toStdString();
    for (const QString& f : accanto) EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    ASSERT_TRUE(vecchia.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchia.readAll(), byte);
}

TEST_F(GiornataTest, TheDayCommitsWholeBeforeItsResultsScreenShowsAndTheScreensWriteNothing) {
    giocaFinoAPartitaDiCampionato();
    PreparaPartitaUtente();
    const Data oggi = ctx().DataCorrente;
    bool aperto = false, transazioneAperta = true;
    QString classifica = QStringLiteral("non controllata");
    QByteArray primaDelContinua, dopoIlContinua;
    autopilota().registraSchermo(QStringLiteral("Risultati"), [&](const ParametriSchermo& p) {
        aperto = true;
        transazioneAperta = !sqlite3_get_autocommit(DbSav().handle());
        classifica = test::DifferenzeClassifica(DbSav(), ctx().SlotCarriera);
        primaDelContinua = test::ImprontaSalvataggio(DbSav());
        ContinuaRisultati(p.value(QStringLiteral("serie")).toString());
        dopoIlContinua = test::ImprontaSalvataggio(DbSav());
    });
    autopilota().svuota();
    ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    ASSERT_TRUE(aperto);
    // Every game, the daily update and the standings are committed when the
    // results screen opens; its Continue only opens the standings.
    EXPECT_FALSE(transazioneAperta);
    EXPECT_EQ(classifica, QString());
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Data = ? AND PF = 0").arg(TabCalendario()), {oggi.iso()}), 0);
    EXPECT_EQ(primaDelContinua, dopoIlContinua);
    ASSERT_FALSE(autopilota().schermi().isEmpty());
    EXPECT_EQ(autopilota().schermi().back().nome, QStringLiteral("ClassificaOld"));
}

TEST_F(GiornataTest, AFailureInsideTheDayRollsItBackWholeAndTheDayReplays) {
    giocaFinoAPartitaDiCampionato();
    PreparaPartitaUtente();
    const Data oggi = ctx().DataCorrente;
    const auto prima = test::ImpronteTabelle(DbSav());
    const int giocatePrima = statoGiornata().partiteGiocate;
    // The user's match is played, then the day fails.
    {
        const test::AggancioSostituito guasto(agganciGiornata().partitaLive, [](Partita& p) {
            p.GiocaTutta();
            throw ErroreDb(QStringLiteral("guasto di prova"));
        });
        EXPECT_THROW(ProseguiGiornata(), ErroreDb);
    }
    EXPECT_TRUE(sqlite3_get_autocommit(DbSav().handle()));  // no transaction left open
    EXPECT_EQ(test::TabelleDiverse(test::ImpronteTabelle(DbSav()), prima), "");
    EXPECT_EQ(statoGiornata().partiteGiocate, giocatePrima);
    // The connection still works, and the same day plays whole.
    RicostruisciPannelli();
    EXPECT_EQ(ctx().DataCorrente, oggi);
    ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Data = ? AND PF = 0").arg(TabCalendario()), {oggi.iso()}), 0);
    EXPECT_EQ(test::DifferenzeClassifica(DbSav(), ctx().SlotCarriera), QString());
}

TEST_F(GiornataTest, EachCupDayRunsTheDailyUpdateAndTheGameEndingAtTheWinnerPopUpRollsTheFinalBack) {
    // One of the user's players is back from injury on the day: the daily update heals him.
    const QString g = TabGiocatori();
    const int infortunato = conta(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Posiz DESC LIMIT 1").arg(g), {utente});
    const auto rientraOggi = [&] {
        DbSav().exec(QStringLiteral("UPDATE %1 SET DATAINF = ?, TIPOINF = 1 WHERE Id = ?").arg(g), {ctx().DataCorrente.iso(), infortunato});
    };
    // Up to the lower-series cup final; each of the cup's days runs the daily update.
    int giorniCoppa = 0;
    for (int i = 0; i < 40; ++i) {
        const Pannelli p = RicostruisciPannelli();
        const QString oggi = ctx().DataCorrente.iso();
        if (conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'CBFI' AND Data = ? AND PF = 0").arg(TabCalendario()), {oggi}))
            break;
        if (p.partita.giocaOggi) PreparaPartitaUtente();
        const bool coppa =
            conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie LIKE 'CB%' AND Data = ? AND PF = 0").arg(TabCalendario()), {oggi}) >
            0;
        if (coppa) rientraOggi();
        ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
        if (!coppa) continue;
        ++giorniCoppa;
        EXPECT_TRUE(DbSav().cerca(g, infortunato, "DATAINF").isNull()) << qPrintable(oggi);
    }
    EXPECT_GE(giorniCoppa, 7);  // the rounds before the final
    const Data finale = ctx().DataCorrente;
    ASSERT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'CBFI' AND Data = ?").arg(TabCalendario()), {finale.iso()}), 1);
    if (statoFrame().partita.giocaOggi) PreparaPartitaUtente();
    rientraOggi();
    const QByteArray prima = test::ImprontaSalvataggio(DbSav());
    autopilota().registraSchermo(QStringLiteral("AlboVincitore"), [](const ParametriSchermo&) { throw Interruzione{}; });
    EXPECT_THROW(ProseguiGiornata(), Interruzione);
    EXPECT_TRUE(sqlite3_get_autocommit(DbSav().handle()));
    EXPECT_EQ(test::ImprontaSalvataggio(DbSav()), prima);
    // Played again, the day ends whole: the winner, and the day's update on a cup day.
    autopilota().registraSchermo(QStringLiteral("AlboVincitore"), [](const ParametriSchermo&) {});
    RicostruisciPannelli();
    if (statoFrame().partita.giocaOggi) PreparaPartitaUtente();
    ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'CB' AND Anno = '2008'").arg(TabAlbo())), 1);
    EXPECT_TRUE(DbSav().cerca(g, infortunato, "DATAINF").isNull());
}

// A Serie B career, whose league days run the form rules after the user's
// match.
class GiornataSerieB : public GiornataTest {
protected:
    void SetUp() override {
        utente = test::AvviaCarrieraDiProva("B1A");
        ASSERT_GT(ctx().SlotCarriera, 0);
    }
};

// The day's rules after the user's match ask who the match started, not the
// places: the player's swap on the live match before its tip-off puts a big
// man from the bench at the second place of the five. He is graded and
// developed as a starter and tires out of position; the player he replaced
// is graded and developed as the bench player he became, and does not tire.
TEST_F(GiornataSerieB, TheUsersSwapBeforeTheTipOffMakesTheStarterTheDaysRulesSee) {
    // A league match day of the user's club in a month whose market session
    // is held (it would train the players).
    for (int i = 0;; ++i) {
        ASSERT_LT(i, 300) << "no league match of the user's club";
        const Pannelli p = RicostruisciPannelli();
        const bool meseFatto = statoGiornata().blocchiMensili.contains(ctx().DataCorrente.testo().mid(3));
        if (p.partita.giocaOggi && p.partita.serie == QLatin1String("B1A") && meseFatto) break;
        if (p.partita.giocaOggi) PreparaPartitaUtente();
        ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    }
    PreparaPartitaUtente();
    // Each of the user's players' strength and grades before the day.
    const QString g = TabGiocatori();
    std::map<int, std::pair<double, double>> prima;
    {
        Cursore c = DbSav().query(QStringLiteral("SELECT Id, Forza, COALESCE(VOTO, 0) FROM %1 WHERE Squadra = ?").arg(g), {utente});
        while (c.next()) prima[c.valore(0).toInt()] = {c.valore(1).toDouble(), c.valore(2).toDouble()};
    }
    struct Visto {
        int id = 0;
        bool titolare = false;
        RigaGara riga;  // his line of the box score at the final whistle
        double formaDopoLaGara = 0;
    };
    std::array<Visto, 2> visti;  // the big man who came in, the player who went out
    bool vinta = false;
    const test::AggancioSostituito live(agganciGiornata().partitaLive, [&](Partita& p) {
        const int lato = p.LatoUtente();
        for (int s = lato + 6; s <= lato + 12; ++s) {
            const QString ruolo = p.Riga(s).Ruolo;
            if (p.Occupato(s) && (ruolo == QLatin1String("AG") || ruolo == QLatin1String("C") || ruolo == QLatin1String("AG/C"))) {
                visti = {Visto{p.Riga(s).Id, true, {}, 0}, Visto{p.Riga(lato + 2).Id, false, {}, 0}};
                p.Scambia(lato + 2, s);
                break;
            }
        }
        p.GiocaTutta();
    });
    const test::AggancioSostituito fine(agganciGiornata().partitaFinita, [&](const Partita& p) {
        if (!p.PartitaLive) return;
        vinta = p.LatoUtente() == 0 ? p.PuntiCasa > p.PuntiOspiti : p.PuntiOspiti > p.PuntiCasa;
        for (Visto& v : visti) {
            for (int s = 1; s <= 24; ++s)
                if (p.Riga(s).Presente && p.Riga(s).Id == v.id) v.riga = p.Riga(s);
            v.formaDopoLaGara = DbSav().cerca(g, v.id, "Forma").toDouble();
        }
    });
    const QStringList blocchi = statoGiornata().blocchiMensili;
    ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    ASSERT_NE(visti[0].id, 0) << "no big man on the bench";
    ASSERT_EQ(statoGiornata().blocchiMensili, blocchi);

    for (const Visto& v : visti) {
        SCOPED_TRACE(v.titolare ? "the big man who came in" : "the player who went out");
        const RigaGara& r = v.riga;
        ASSERT_EQ(r.Id, v.id);
        const double voto = r.valScritto ? VotoGiocatore(r.VAL, r.Min, v.titolare, !vinta) : 0;
        const int forza = VariazioneDaApplicare(v.titolare, r.Forza, VariazioneForza(r.valScritto ? r.VAL : 0.0, r.Spec, vinta));
        EXPECT_DOUBLE_EQ(DbSav().cerca(g, v.id, "VOTO").toDouble(), prima.at(v.id).second + voto);
        EXPECT_DOUBLE_EQ(DbSav().cerca(g, v.id, "Forza").toDouble(), prima.at(v.id).first + forza);
        if (r.InfortunatoInGara == 0 && v.formaDopoLaGara >= 0 && v.formaDopoLaGara <= 100) {
            EXPECT_DOUBLE_EQ(DbSav().cerca(g, v.id, "Forma").toDouble(), v.formaDopoLaGara - (v.titolare ? 20 : 0));
        }
    }
}

// The day driver hands the daily update what each match of the day fielded:
// after every other club's match, before the update, that club's first
// starter and a fit player it left out swap places (both at 50 of form).
// The one who sat out rests and gets 25 back though his place is now in the
// five; the starter, now beyond the twelve, played and does not.
TEST_F(GiornataSerieB, TheDaysRestGoesByWhatEachMatchFieldedNotByThePlacesAfterIt) {
    // A league day in a month whose market session is held (it would train
    // the players), without the user's match (its random club events).
    const QString cal = TabCalendario();
    for (int i = 0;; ++i) {
        ASSERT_LT(i, 300) << "no league day without the user's match";
        const Pannelli p = RicostruisciPannelli();
        const bool meseFatto = statoGiornata().blocchiMensili.contains(ctx().DataCorrente.testo().mid(3));
        bool campionato = false;
        Cursore c =
            DbSav().query(QStringLiteral("SELECT DISTINCT Serie FROM %1 WHERE Data = ? AND PF = 0").arg(cal), {ctx().DataCorrente.iso()});
        while (c.next()) campionato = campionato || GiornataCampionato(c.valore(0).toString());
        if (!p.partita.giocaOggi && campionato && meseFatto) break;
        if (p.partita.giocaOggi) PreparaPartitaUtente();
        ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    }
    const QString g = TabGiocatori();
    struct Scambio {
        int squadra = 0, titolare = 0, fuori = 0;
    };
    std::vector<Scambio> scambi;
    const test::AggancioSostituito fine(agganciGiornata().partitaFinita, [&](const Partita& p) {
        for (const int lato : {0, 12}) {
            const SquadraInCampo c = p.InCampo(lato);
            if (c.Squadra == utente || c.Quintetto[0] == 0) continue;
            Cursore r =
                DbSav().query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? AND DATAINF IS NULL ORDER BY Id").arg(g), {c.Squadra});
            while (r.next())
                if (!c.Schierato(r.valore(0).toInt())) {
                    const Scambio s{c.Squadra, c.Quintetto[0], r.valore(0).toInt()};
                    const Valore postoTitolare = DbSav().cerca(g, s.titolare, "Posiz");
                    DbSav().exec(QStringLiteral("UPDATE %1 SET Posiz = ?, Forma = 50 WHERE Id = ?").arg(g),
                                 {DbSav().cerca(g, s.fuori, "Posiz"), s.titolare});
                    DbSav().exec(QStringLiteral("UPDATE %1 SET Posiz = ?, Forma = 50 WHERE Id = ?").arg(g), {postoTitolare, s.fuori});
                    // The places now start the player who sat out.
                    EXPECT_EQ(LeggiSquadraInCampo(DbSav(), ctx().SlotCarriera, s.squadra).Quintetto[0], s.fuori) << "club " << s.squadra;
                    scambi.push_back(s);
                    break;
                }
        }
    });
    const QStringList blocchi = statoGiornata().blocchiMensili;
    ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    ASSERT_EQ(statoGiornata().blocchiMensili, blocchi);
    ASSERT_GE(scambi.size(), 4u) << "too few clubs left a fit player out";
    for (const Scambio& s : scambi) {
        SCOPED_TRACE(testing::Message() << "club " << s.squadra);
        EXPECT_EQ(DbSav().cerca(g, s.fuori, "Forma").toDouble(), 75);
        EXPECT_EQ(DbSav().cerca(g, s.titolare, "Forma").toDouble(), 50);
    }
}

TEST(GiornataNascosta, HiddenDayRules) {
    struct Caso {
        const char* serie;
        int gio;
        const char* utente;
        const char* spente;
        bool nascosto;
    };
    const Caso casi[] = {
        {"A", 10, "A", "", false},
        {"A", 14, "A2", "RSA1", true},   // a midweek Serie A round
        {"A", 10, "A2", "RSA1", false},  // only Serie A hidden, the user is in A2
        {"A", 10, "A", "RSA1", true},
        {"A2", 10, "A", "RSA1", true},       // the rule looks at the user's series
        {"A2", 10, "A2", "RSALTRI", false},  // the other leagues' flag alone shows them
        {"B2C", 10, "A2", "RSA1 RSALTRI", true},
        {"C1D", 5, "C1D", "RSC1", true},
        {"C1D", 5, "C1D", "RSA1", false},
        {"A24S", 0, "A2", "COA2", true},
        {"CIQ", 0, "A", "COA1", true},
        {"QP", 1, "A", "PLA1", true},
        {"B1O2", 1, "B1A", "PLALTRI", true},
        {"C1FP", 1, "C1A", "PLA1", false},
        {"EU1A", 3, "A", "RSA1 RSALTRI RSC1 PLA1 PLALTRI COA1 COA2", false},
    };
    for (const Caso& c : casi) {
        FlagPreferenze p;
        const QString spente = QString::fromLatin1(c.spente);
        p.NascondiRSA1 = spente.split(' ').contains("RSA1");
        p.NascondiRSALTRI = spente.contains("RSALTRI");
        p.NascondiRSC1 = spente.contains("RSC1");
        p.NascondiPLA1 = spente.contains("PLA1");
        p.NascondiPLALTRI = spente.contains("PLALTRI");
        p.NascondiCOA1 = spente.contains("COA1");
        p.NascondiCOA2 = spente.contains("COA2");
        EXPECT_EQ(GiornataNascosta(c.serie, c.gio, c.utente, p), c.nascosto) << c.serie << " " << c.gio << " " << c.spente;
    }
}

}  // namespace
