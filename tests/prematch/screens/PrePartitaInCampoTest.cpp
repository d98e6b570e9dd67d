// The pre-match screen lists the twelve the live match fields. A Serie A
// career loaded from the menu and played by clicks to the desk of a league
// day (the autopilot off, the game's own message box); there a club's offer
// for one of the user's starters, which the player accepts on the contracts
// screen the day's button opens: the sold player's place in the line-up is
// left empty, and the fit player beyond the twelfth place moves up into the
// twelve. The advance opens the pre-match screen, whose Continue plays the
// match live on TV: each club's available players on the screen (court and
// bench) are the players on the live match's box score.
//
// The same twelve answer every other question of who plays: the
// nationality limits the advance checks are counted on the twelve who play
// (a player beyond the twelfth place who moves up counts, an unfit one at
// the twelfth who does not play does not), and the five on the squad
// screen's court and on the pre-match's are the five who start the live
// match, after two starters left and after an arrival not yet placed; and
// the line-up the player sets on the squad screen (a swap of two rows, the
// automatic ordering) is the one the screen, the pre-match and the match
// show. After the match, the player who took a sold starter's place in the
// five is graded as the starter he was.
#include "aftermath/Condizione.h"
#include "aftermath/Statistiche.h"
#include "core/Contesto.h"
#include "engine/Partita.h"
#include "engine/screens/Gara.h"
#include "market/screens/Contratti.h"
#include "market/screens/MsgTaglio.h"
#include "matchday/Giornata.h"
#include "platform/base/Formato.h"
#include "platform/db/Database.h"
#include "prematch/screens/PrePartita.h"
#include "prematch/screens/StagioneDiCantu.h"
#include "squad/screens/Rosa.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/StagioneGiocata.h"

#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace corvana;

namespace {

using prepartita::kClub;
using prepartita::kGiorni;
using prepartita::kSeme;

int Conta(const QString& sql, const Parametri& p) { return DbSav().scalar(sql, p).toInt(); }

// A label's whole text: a name cut to its place keeps it in its tooltip.
QString Intero(const QLabel* l) { return l->toolTip().isEmpty() ? l->text() : l->toolTip(); }

TEST(PrePartitaInCampo, AfterTheSaleOfAStarterTheScreenListsTheTwelveOfTheBoxScore) {
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, kClub, kGiorni).isEmpty()) << errore.toStdString();
    test::Giocatore g(kSeme);
    ASSERT_TRUE(test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), kClub, kGiorni));
    g.caricaLaPrimaCarriera();
    // By club: the surnames the screen lists, and the names on the box score.
    std::map<int, QStringList> sulloSchermo, nelTabellino;
    g.passo(QStringLiteral("PrePartita"), [&](QWidget* s) {
        auto* p = static_cast<PrePartita*>(s);
        for (const PrePartita::Pannello& lato : p->Pannelli) {
            QStringList& nomi = sulloSchermo[lato.Nome->property("Tag").toInt()];
            for (const QLabel* l : lato.Disponibili)
                if (!Intero(l).isEmpty()) nomi << Intero(l);
        }
        if (p->Label2->text() != QLatin1String("Tv")) test::Clicca(p->cmdScore);  // the match on TV
        test::Clicca(p->SSCommand10);
    });
    g.osservaSchermi([&](QWidget* s) {
        auto* gara = qobject_cast<Gara*>(s);
        if (!gara || !gara->terminata()) return;
        for (int lato = 0; lato < 2; ++lato) {
            const QTableWidget* t = gara->Tabellino[static_cast<size_t>(lato)];
            QStringList& nomi = nelTabellino[lato == 0 ? gara->partita().IdCasa : gara->partita().IdOspiti];
            for (int r = 0; r < 12; ++r)  // the players' rows, the team's totals below them
                if (const QTableWidgetItem* it = t->item(r, 1); it && !it->text().isEmpty()) nomi << it->text();
        }
    });
    g.avvia();
    ASSERT_TRUE(g.giocaFinoAllaPartita([](const QString& serie) { return serie == QLatin1String("A"); }, 300)) << g.errore().toStdString();
    const Data giorno = ctx().DataCorrente;
    const int utente = ctx().IdSquadraUtente;
    const QString gio = TabGiocatori();

    // A club with room makes an offer for the starter of the third place,
    // as the market's monthly round leaves it.
    const int venduto = Conta(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? AND Posiz = 3").arg(gio), {utente});
    const int compratore = Conta(QStringLiteral("SELECT S.Id FROM %1 S WHERE S.Id > 2 AND S.Id < 900 AND S.Id <> ? AND "
                                                "(SELECT count(*) FROM %2 G WHERE G.Squadra = S.Id) < 17 ORDER BY S.Id LIMIT 1")
                                     .arg(TabSquadre(), gio),
                                 {utente});
    ASSERT_GT(venduto, 0);
    ASSERT_GT(compratore, 0);
    // the squad keeps more than thirteen players, so that the player sells
    ASSERT_GT(Conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(gio), {utente}), 13);
    DbSav().exec(QStringLiteral("UPDATE %1 SET Mercato = ? WHERE Id = ?").arg(gio), {compratore, venduto});

    g.gioca([&] { return ctx().DataCorrente > giorno; }, 100);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    // Sold, his place left empty: eleven fit players in the first twelve
    // places, and fit ones beyond them.
    ASSERT_EQ(Conta(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(gio), {venduto}), compratore);
    const QString inForma = QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ? AND DATAINF IS NULL AND Forma <> 0 AND ").arg(gio);
    ASSERT_EQ(Conta(inForma + QStringLiteral("Posiz BETWEEN 1 AND 12"), {utente}), 11);
    ASSERT_GT(Conta(inForma + QStringLiteral("Posiz > 12"), {utente}), 0);

    // Each club's twelve, on the screen as on the box score ("Cognome Nome").
    ASSERT_EQ(nelTabellino.size(), 2u);
    ASSERT_TRUE(nelTabellino.count(utente));
    for (const auto& [club, nomi] : nelTabellino) {
        SCOPED_TRACE(club == utente ? "the user's club" : "the opponent");
        const QStringList& visti = sulloSchermo[club];
        EXPECT_EQ(nomi.size(), 12);
        EXPECT_EQ(visti.size(), nomi.size()) << visti.join(u',').toStdString() << " | " << nomi.join(u',').toStdString();
        for (const QString& cognome : visti) {
            const bool inCampo = std::any_of(nomi.begin(), nomi.end(), [&](const QString& n) { return n.startsWith(cognome + u' '); });
            EXPECT_TRUE(inCampo) << cognome.toStdString() << " on the screen is not on the box score: " << nomi.join(u',').toStdString();
        }
    }
}

// ---- who plays, wherever the game says it ------------------------------------

using prepartita::kDomandaMulta;

using prepartita::Multe;

// The user's players by line-up place (places from 1 on, then the order
// they were written), the place-0 ones left out: element k holds place k + 1
// as the squad shows it.
std::vector<int> PerPosto() {
    std::vector<int> ids;
    Cursore c = DbSav().query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? AND Posiz >= 1 ORDER BY Posiz, Id").arg(TabGiocatori()),
                              {ctx().IdSquadraUtente});
    while (c.next()) ids.push_back(c.valore(0).toInt());
    return ids;
}

// A nationality of the settings' class `classe` ("C" the European Union,
// "X" outside it).
QString Paese(const char* classe) {
    return DbSav()
        .scalar(QStringLiteral("SELECT Valore FROM %1 WHERE Chiave = 'STATI' AND Formula = ? AND Valore <> 'ITA' ORDER BY Valore LIMIT 1")
                    .arg(TabImpostazioni()),
                {QLatin1String(classe)})
        .toString();
}

// A club with room makes an offer for the user's player `id`, as the
// market's monthly round leaves it: the day's button opens the contracts,
// where the player accepts it. The buyer, 0 when none has room.
int OffertaPer(int id) {
    const int compratore = Conta(QStringLiteral("SELECT S.Id FROM %1 S WHERE S.Id > 2 AND S.Id < 900 AND S.Id <> ? AND "
                                                "(SELECT count(*) FROM %2 G WHERE G.Squadra = S.Id) < 17 ORDER BY S.Id LIMIT 1")
                                     .arg(TabSquadre(), TabGiocatori()),
                                 {ctx().IdSquadraUtente});
    if (compratore > 0) DbSav().exec(QStringLiteral("UPDATE %1 SET Mercato = ? WHERE Id = ?").arg(TabGiocatori()), {compratore, id});
    return compratore;
}

bool NellaSquadra(int id) {
    return Conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Id = ? AND Squadra = ?").arg(TabGiocatori()), {id, ctx().IdSquadraUtente}) ==
           1;
}

// The road to a league day of the Serie A career, loaded from the menu.
struct AlGiornoDiLega {
    test::Giocatore g{kSeme};
    QString errore;
    Data giorno;
    // The user's names on the live match's box score, row by row, as the
    // match began (the first five start) and as it ended; the pre-match
    // screen's five on court and twelve.
    QStringList inizio, tabellino, campoPrePartita, prePartita;
    // The user's lines of the live match's box score at its final whistle,
    // and whether he won.
    std::vector<RigaGara> righe;
    bool vinta = false;

    AlGiornoDiLega() {
        if (test::StagioneGiocata(kSeme, &errore, kClub, kGiorni).isEmpty()) return;
        if (!test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), kClub, kGiorni)) {
            errore = QStringLiteral("la stagione giocata non si copia");
            return;
        }
        g.caricaLaPrimaCarriera();
        g.osservaSchermi([this](QWidget* s) {
            if (auto* p = qobject_cast<PrePartita*>(s)) {
                for (const PrePartita::Pannello& lato : p->Pannelli) {
                    if (lato.Nome->property("Tag").toInt() != ctx().IdSquadraUtente) continue;
                    prePartita.clear();
                    campoPrePartita.clear();
                    for (const QLabel* l : lato.Disponibili)
                        if (!Intero(l).isEmpty()) prePartita << Intero(l);
                    for (const Immagine* m : lato.Maglie)
                        if (!m->tag().isEmpty()) campoPrePartita << Nome(m->tag().toInt());
                }
                if (p->Label2->text() != QLatin1String("Tv")) test::Clicca(p->cmdScore);  // the match on TV
            }
            auto* gara = qobject_cast<Gara*>(s);
            if (!gara || !gara->terminata()) return;
            tabellino = Tabellino(gara);
            const Partita& p = gara->partita();
            righe.clear();
            for (int slot = p.LatoUtente() + 1; slot <= p.LatoUtente() + 12; ++slot)
                if (p.Riga(slot).Presente) righe.push_back(p.Riga(slot));
            vinta = p.LatoUtente() == 0 ? p.PuntiCasa > p.PuntiOspiti : p.PuntiOspiti > p.PuntiCasa;
        });
        // The live match as it shows first, before its first possession:
        // the five who start on the first rows of the box score. The cut's
        // question is answered yes.
        g.osservaModali([this](QWidget* m) {
            if (auto* gara = qobject_cast<Gara*>(m); gara && gara->partita().PassiGiocati == 0) inizio = Tabellino(gara);
            auto* d = qobject_cast<MsgTaglio*>(m);
            if (!d) return false;
            QTimer::singleShot(0, [b = QPointer<QWidget>(d->Command1)] { test::Clicca(b); });
            return true;
        });
        g.avvia();
        if (!g.giocaFinoAllaPartita([](const QString& serie) { return serie == QLatin1String("A"); }, 300)) errore = g.errore();
        giorno = ctx().DataCorrente;
    }

    static QStringList Tabellino(Gara* gara) {
        const int lato = gara->partita().IdCasa == ctx().IdSquadraUtente ? 0 : 1;
        const QTableWidget* t = gara->Tabellino[static_cast<size_t>(lato)];
        QStringList nomi;
        for (int r = 0; r < 12; ++r)
            if (const QTableWidgetItem* it = t->item(r, 1); it && !it->text().isEmpty()) nomi << it->text();
        return nomi;
    }

    static QString Nome(int id) {
        Cursore c = DbSav().query(QStringLiteral("SELECT Cognome, Nome FROM %1 WHERE Id = ?").arg(TabGiocatori()), {id});
        return c.next() ? c.valore(0).toString() + u' ' + c.valore(1).toString() : QString();
    }

    // The day played on by clicks, to the day after.
    void giocaIlGiorno() {
        g.gioca([this] { return ctx().DataCorrente > giorno; }, 150);
        if (errore.isEmpty()) errore = g.errore();
    }
};

// After the sale of the starter of the third place, the player of the sixth
// starts the live match: the day grades him as the starter he was, not as
// his place would, and so changes his strength (the monthly block's
// training aside).
TEST(PrePartitaInCampo, AfterTheSaleOfAStarterThePlayerWhoTookHisPlaceInTheFiveIsGradedAsAStarter) {
    AlGiornoDiLega s;
    ASSERT_TRUE(s.errore.isEmpty()) << s.errore.toStdString();
    DbSav().exec(QStringLiteral("UPDATE %1 SET Forma = 100, DATAINF = NULL WHERE Squadra = ?").arg(TabGiocatori()),
                 {ctx().IdSquadraUtente});
    const std::vector<int> posti = PerPosto();
    ASSERT_GE(posti.size(), 14u);
    const int venduto = posti[2], sesto = posti[5];
    ASSERT_GT(OffertaPer(venduto), 0);
    const auto campo = [](int id, const char* nome) { return DbSav().cerca(TabGiocatori(), id, nome).toDouble(); };
    const double voto = campo(sesto, "VOTO"), forza = campo(sesto, "Forza");
    const QStringList blocchi = statoGiornata().blocchiMensili;

    s.giocaIlGiorno();
    ASSERT_TRUE(s.errore.isEmpty()) << s.errore.toStdString();
    ASSERT_FALSE(NellaSquadra(venduto));
    ASSERT_TRUE(s.inizio.mid(0, 5).contains(AlGiornoDiLega::Nome(sesto))) << s.inizio.join(u',').toStdString();
    const auto r = std::find_if(s.righe.begin(), s.righe.end(), [&](const RigaGara& g) { return g.Id == sesto; });
    ASSERT_NE(r, s.righe.end());
    const auto votoDa = [&](bool titolare) { return r->valScritto ? VotoGiocatore(r->VAL, r->Min, titolare, !s.vinta) : 0.0; };
    ASSERT_NE(votoDa(true), votoDa(false)) << "this match grades a starter as a bench player";
    EXPECT_DOUBLE_EQ(campo(sesto, "VOTO") - voto, votoDa(true));
    if (statoGiornata().blocchiMensili == blocchi) {
        EXPECT_DOUBLE_EQ(campo(sesto, "Forza") - forza,
                         VariazioneDaApplicare(true, r->Forza, VariazioneForza(r->valScritto ? r->VAL : 0.0, r->Spec, s.vinta)));
    }
}

// The nationality limits, counted on the twelve who play. Each case makes
// the user's line-up on the desk of a league day, every player fit and
// Italian but those it names by place; with `vendita` the starter of the
// third place (an Italian) is sold by clicks from the contracts screen,
// and the player of the thirteenth place moves up into the twelve.
struct CasoLimiti {
    const char* nome;
    bool vendita;
    std::vector<int> extracomunitari, comunitari;  // places
    int nonInForma;                                // a place left unfit, 0 none
    bool senzaRiserve;                             // the players beyond the twelfth place released
    bool chiede;                                   // the advance asks for the fine
};

void PrintTo(const CasoLimiti& c, std::ostream* os) { *os << c.nome; }

class LimitiStranieriInCampo : public ::testing::TestWithParam<CasoLimiti> {};

TEST_P(LimitiStranieriInCampo, TheAdvanceCountsTheTwelveWhoPlay) {
    const CasoLimiti& caso = GetParam();
    AlGiornoDiLega s;
    ASSERT_TRUE(s.errore.isEmpty()) << s.errore.toStdString();
    const int utente = ctx().IdSquadraUtente;
    const QString extra = Paese("X"), ue = Paese("C");
    ASSERT_FALSE(extra.isEmpty());
    ASSERT_FALSE(ue.isEmpty());

    if (caso.senzaRiserve)
        DbSav().exec(
            QStringLiteral("UPDATE %1 SET Squadra = 999, Posiz = 0 WHERE Squadra = ? AND (Posiz > 12 OR Posiz < 1)").arg(TabGiocatori()),
            {utente});
    DbSav().exec(
        QStringLiteral("UPDATE %1 SET Stato = 'ITA', Nascita = 'ITA', Forma = 100, DATAINF = NULL WHERE Squadra = ?").arg(TabGiocatori()),
        {utente});
    const std::vector<int> posti = PerPosto();
    ASSERT_GE(posti.size(), caso.senzaRiserve ? 12u : 14u);
    const auto metti = [&](const std::vector<int>& quali, const QString& stato) {
        for (int k : quali)
            DbSav().exec(QStringLiteral("UPDATE %1 SET Stato = ?, Nascita = ? WHERE Id = ?").arg(TabGiocatori()),
                         {stato, stato, posti[static_cast<size_t>(k - 1)]});
    };
    metti(caso.extracomunitari, extra);
    metti(caso.comunitari, ue);
    if (caso.nonInForma)
        DbSav().exec(QStringLiteral("UPDATE %1 SET Forma = 0 WHERE Id = ?").arg(TabGiocatori()),
                     {posti[static_cast<size_t>(caso.nonInForma - 1)]});
    const int venduto = posti[2], tredicesimo = caso.senzaRiserve ? 0 : posti[12];
    if (caso.vendita) {
        ASSERT_GT(OffertaPer(venduto), 0);
    }
    const int multe = Multe();
    const qsizetype detti = s.g.messaggi().size();

    s.giocaIlGiorno();
    ASSERT_TRUE(s.errore.isEmpty()) << s.errore.toStdString();
    const QStringList messaggi = s.g.messaggi().mid(detti);

    // The twelve who played are the twelve the case meant.
    if (caso.vendita) {
        EXPECT_FALSE(NellaSquadra(venduto));
        EXPECT_TRUE(s.tabellino.contains(AlGiornoDiLega::Nome(tredicesimo))) << s.tabellino.join(u',').toStdString();
    }
    if (caso.nonInForma) {
        EXPECT_FALSE(s.tabellino.contains(AlGiornoDiLega::Nome(posti[static_cast<size_t>(caso.nonInForma - 1)])));
    }
    EXPECT_EQ(messaggi.count(kDomandaMulta), caso.chiede ? 1 : 0) << messaggi.join(u'\n').toStdString();
    EXPECT_EQ(Multe() - multe, caso.chiede ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Casi, LimitiStranieriInCampo,
                         ::testing::Values(
                             // Four from outside the Union in the first twelve, a fifth at the
                             // thirteenth place, who plays once the starter is sold: asked, fined once.
                             CasoLimiti{"ExtracomunitarioAlTredicesimo", true, {4, 6, 8, 10, 13}, {}, 0, false, true},
                             // Six Italians among the first twelve, the sold starter one of them,
                             // and an Italian at the thirteenth place, who plays: six Italians
                             // play, three from the Union, three from outside it; nothing asked.
                             CasoLimiti{"ItalianoAlTredicesimo", true, {4, 6, 8}, {10, 11, 12}, 0, false, false},
                             // A short squad of twelve, the twelfth unfit and from outside the
                             // Union: he does not play, and four from outside it do; nothing asked.
                             CasoLimiti{"StranieroNonInFormaAlDodicesimo", false, {4, 6, 8, 10, 12}, {}, 12, true, false}),
                         [](const ::testing::TestParamInfo<CasoLimiti>& i) { return std::string(i.param.nome); });

// The five on the squad screen's court and on the pre-match screen are the
// five who start the live match: after the starters of the third and fifth
// places left (one sold from the contracts screen, one released there), and
// after a player arrived at place 0, not yet placed in the line-up (the
// match fields him first). A third change keeps the players of the first
// twelve places alone, the first of them injured.
enum class Cambio { DueTitolariVia, ArrivoAlPostoZero, TitolareInfortunato };

// What the player does on the squad screen once the squad changed: nothing,
// a swap of the fifth starter's row with the first bench row (two clicks on
// their names), or the automatic ordering.
enum class Gesto { Nessuno, Scambio, Ordinamento };

// The squad screen as it shows: its list (row by row, the empty rows left
// out), its court and the averages beside the court.
struct SchermoRosa {
    QStringList lista, campo;
    QString mediaQuintetto, mediaPanchina;

    explicit SchermoRosa(const Rosa* r) {
        for (const Rosa::Riga& w : r->Righe)
            if (!Intero(w.Nome).trimmed().isEmpty()) lista << Intero(w.Nome).trimmed();
        for (const Rosa::Posto& p : r->Posti) campo << Intero(p.NomeH).trimmed();
        mediaQuintetto = r->Label7->text();
        mediaPanchina = r->Label8->text();
    }
};

// One user's player as the squad stands before the day: his strength, and
// whether he is fit to play.
struct Scheda {
    double forza = 0;
    bool inForma = false;
};

// The road: the league day's desk, the change, the squad screen opened from
// the desk (where the fifth place's starter is released through the
// contracts, and the gesture is made), then the squad screen opened once
// more, and the day played by clicks.
struct StradaDellaRosa {
    AlGiornoDiLega s;
    int venduto = 0, tagliato = 0, arrivato = 0;
    // The squad screen before the gesture, after it, and opened again.
    std::optional<SchermoRosa> prima, dopo, riaperta;
    // The line-up the player set: the stored order once the gesture is made
    // (by place, then by Id, as the grid orders them), and each player by
    // name.
    QStringList ordineSalvato;
    std::map<QString, Scheda> schede;
    // Places held by more than one of the club's players, as the squad
    // screen was opened again.
    int postiCondivisi = -1;
    // The fifth place's starter is to be released; the squad screen was read.
    bool taglia = false, letto = false;

    StradaDellaRosa(Cambio cambio, Gesto gesto) {
        if (!s.errore.isEmpty()) return;
        const int utente = ctx().IdSquadraUtente;
        DbSav().exec(QStringLiteral("UPDATE %1 SET Forma = 100, DATAINF = NULL WHERE Squadra = ?").arg(TabGiocatori()), {utente});
        if (cambio == Cambio::TitolareInfortunato) {
            DbSav().exec(QStringLiteral("UPDATE %1 SET Squadra = 999, Posiz = 0 WHERE Squadra = ? AND (Posiz > 12 OR Posiz < 1)")
                             .arg(TabGiocatori()),
                         {utente});
            // injured as a match leaves him: no form left, a type and a return date
            DbSav().exec(
                QStringLiteral("UPDATE %1 SET Forma = 0, TIPOINF = 1, DATAINF = ? WHERE Squadra = ? AND Posiz = 1").arg(TabGiocatori()),
                {s.giorno.piuGiorni(30).iso(), utente});
        }
        const std::vector<int> posti = PerPosto();
        if (posti.size() < (cambio == Cambio::TitolareInfortunato ? 12u : 14u)) {
            s.errore = QStringLiteral("la rosa ha %1 giocatori").arg(posti.size());
            return;
        }
        venduto = posti[2];
        tagliato = posti[4];

        s.g.passo(QStringLiteral("Rosa"), [this, gesto](QWidget* w) {
            auto* r = static_cast<Rosa*>(w);
            if (taglia && NellaSquadra(tagliato)) {
                test::Clicca(r->SSCommand11);
                return;
            }
            if (r->sezione() != Rosa::Campo) test::Clicca(r->Sezioni[3]);
            if (!prima) {
                prima.emplace(r);
                if (gesto == Gesto::Scambio) {
                    test::Clicca(r->Righe[4].Nome);
                    test::Clicca(r->Righe[5].Nome);
                } else if (gesto == Gesto::Ordinamento) {
                    test::Clicca(r->SSCommand1);
                }
                dopo.emplace(r);
                leggiLaFormazione();
            } else {
                riaperta.emplace(r);
                postiCondivisi =
                    Conta(QStringLiteral("SELECT count(*) - count(DISTINCT Posiz) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()),
                          {ctx().IdSquadraUtente});
            }
            letto = true;
            test::Clicca(r->SSCommand10);
        });
        s.g.passo(QStringLiteral("Contratti"), [this](QWidget* w) {
            auto* c = static_cast<Contratti*>(w);
            for (size_t k = 0; k < c->righe().size(); ++k)
                if (taglia && c->righe()[k].id == tagliato && NellaSquadra(tagliato)) {
                    test::Clicca(c->Roster[k].Taglio);
                    return;
                }
            for (size_t k = 0; k < c->righe().size(); ++k)
                if (c->righe()[k].statoContratto == StatoContratto::Offerta) {
                    test::Clicca(c->Roster[k].Lock);
                    return;
                }
            test::Clicca(c->SSCommand10);
        });
        if (cambio == Cambio::DueTitolariVia) {
            // Sold from the contracts the day's button opens (the squad keeps
            // more than thirteen players, so that he sells), then released
            // from the contracts the squad screen opens.
            if (Conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {utente}) <= 13 ||
                OffertaPer(venduto) == 0) {
                s.errore = QStringLiteral("nessuna offerta possibile");
                return;
            }
            s.g.gioca([this] { return !NellaSquadra(venduto); }, 60);
            if (!s.g.errore().isEmpty() || NellaSquadra(venduto)) {
                s.errore = QStringLiteral("la vendita non si è fatta: ") + s.g.errore();
                return;
            }
            taglia = true;
        } else if (cambio == Cambio::ArrivoAlPostoZero) {
            // Another club's strongest player joins the club, written as the
            // game writes a player's move to a club that has not placed him.
            arrivato =
                Conta(QStringLiteral("SELECT Id FROM %1 WHERE Squadra BETWEEN 1 AND 899 AND Squadra <> ? ORDER BY Forza DESC, Id LIMIT 1")
                          .arg(TabGiocatori()),
                      {utente});
            DbSav().exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Posiz = 0, Forma = 100, DATAINF = NULL, TIPOINF = 0, TERAPIA = 0, "
                                        "Mercato = 0, SqPrestito = 0 WHERE Id = ?")
                             .arg(TabGiocatori()),
                         {utente, arrivato});
        }
        // The squad screen from the desk, and again once it closed after a gesture.
        for (int volta = 0; volta < (gesto == Gesto::Nessuno ? 1 : 2); ++volta) {
            letto = false;
            s.g.apriRosa();
            s.g.gioca([this] { return letto; }, 40);
            if (!s.g.errore().isEmpty() || !letto) {
                s.errore = QStringLiteral("la rosa non si legge: ") + s.g.errore();
                return;
            }
        }
        if (cambio == Cambio::DueTitolariVia && NellaSquadra(tagliato)) {
            s.errore = QStringLiteral("il taglio non si è fatto");
            return;
        }
        s.giocaIlGiorno();
    }

    void leggiLaFormazione() {
        Cursore c = DbSav().query(
            QStringLiteral("SELECT Cognome, Nome, Forza, Forma <> 0 AND DATAINF IS NULL FROM %1 WHERE Squadra = ? ORDER BY Posiz, Id")
                .arg(TabGiocatori()),
            {ctx().IdSquadraUtente});
        while (c.next()) {
            const QString nome = c.valore(0).toString() + u' ' + c.valore(1).toString();
            ordineSalvato << nome;
            schede[nome] = {c.valore(2).toDouble(), c.valore(3).toInt() != 0};
        }
    }

    // The players of `ordine` the match fields, in its order: the fit ones,
    // the first twelve of them.
    QStringList inCampo(const QStringList& ordine) const {
        QStringList r;
        for (const QString& n : ordine)
            if (r.size() < 12 && schede.count(n) && schede.at(n).inForma) r << n;
        return r;
    }

    // The average strength of `nomi` as the squad screen shows it: over the
    // players named, "n.d." without any.
    QString media(const QStringList& nomi) const {
        if (nomi.isEmpty()) return QStringLiteral("n.d.");
        double somma = 0;
        for (const QString& n : nomi) somma += schede.count(n) ? schede.at(n).forza : 0;
        return FormatoNumero(somma / static_cast<double>(nomi.size()), 0);
    }
};

struct CasoQuintetto {
    const char* nome;
    Cambio cambio;
};

void PrintTo(const CasoQuintetto& c, std::ostream* os) { *os << c.nome; }

class QuintettoInCampo : public ::testing::TestWithParam<CasoQuintetto> {};

TEST_P(QuintettoInCampo, TheSquadsCourtAndThePreMatchShowTheFiveWhoStartTheMatch) {
    StradaDellaRosa r(GetParam().cambio, Gesto::Nessuno);
    ASSERT_TRUE(r.s.errore.isEmpty()) << r.s.errore.toStdString();
    ASSERT_TRUE(r.dopo);
    ASSERT_GE(r.s.inizio.size(), 5);
    const QStringList titolari = r.s.inizio.mid(0, 5);
    EXPECT_EQ(r.dopo->campo, titolari);
    EXPECT_EQ(r.s.campoPrePartita, titolari);
    if (r.arrivato) {
        EXPECT_EQ(titolari.value(0), AlGiornoDiLega::Nome(r.arrivato));
    } else {
        EXPECT_FALSE(titolari.contains(AlGiornoDiLega::Nome(r.venduto)));
        EXPECT_FALSE(titolari.contains(AlGiornoDiLega::Nome(r.tagliato)));
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, QuintettoInCampo,
                         ::testing::Values(CasoQuintetto{"DueTitolariVia", Cambio::DueTitolariVia},
                                           CasoQuintetto{"ArrivoAlPostoZero", Cambio::ArrivoAlPostoZero}),
                         [](const ::testing::TestParamInfo<CasoQuintetto>& i) { return std::string(i.param.nome); });

// The line-up the player sets on the squad screen once the squad changed is
// the one every place shows and the match fields: the screen's list at once
// and on a new opening, its court and the averages beside it, the
// pre-match's court and the live match's box score as it opens; and no two
// of the club's players share a place. A swap of the fifth starter's row
// with the first bench row after a sale and a release left two places empty,
// and after an arrival at place 0; the automatic ordering with an injured
// starter and twelve players, the injured one then the twelfth, who does
// not play.
struct CasoFormazione {
    const char* nome;
    Cambio cambio;
    Gesto gesto;
};

void PrintTo(const CasoFormazione& c, std::ostream* os) { *os << c.nome; }

class FormazioneInCampo : public ::testing::TestWithParam<CasoFormazione> {};

TEST_P(FormazioneInCampo, WhatThePlayerSetsOnTheSquadScreenIsWhatEveryPlaceShowsAndTheMatchFields) {
    const CasoFormazione& caso = GetParam();
    StradaDellaRosa r(caso.cambio, caso.gesto);
    ASSERT_TRUE(r.s.errore.isEmpty()) << r.s.errore.toStdString();
    ASSERT_TRUE(r.prima && r.dopo && r.riaperta);

    // What the player set: the list as it stood with the two rows swapped,
    // or the order the automatic ordering wrote.
    QStringList atteso = r.prima->lista;
    if (caso.gesto == Gesto::Scambio) {
        ASSERT_GE(atteso.size(), 6);
        atteso.swapItemsAt(4, 5);
    } else {
        atteso = r.ordineSalvato;
        // the ordering changed who starts: the court had to be read again
        ASSERT_NE(r.prima->campo, r.inCampo(atteso).mid(0, 5));
    }
    const QStringList dodici = r.inCampo(atteso), cinque = dodici.mid(0, 5);
    ASSERT_EQ(cinque.size(), 5);

    for (const SchermoRosa* schermo : {&*r.dopo, &*r.riaperta}) {
        SCOPED_TRACE(schermo == &*r.dopo ? "the squad screen after the gesture" : "the squad screen opened again");
        EXPECT_EQ(schermo->lista, atteso);
        EXPECT_EQ(schermo->campo, cinque);
        EXPECT_EQ(schermo->mediaQuintetto, r.media(cinque));
        EXPECT_EQ(schermo->mediaPanchina, r.media(dodici.mid(5)));
    }
    EXPECT_EQ(r.ordineSalvato, atteso);
    EXPECT_EQ(r.postiCondivisi, 0);
    EXPECT_EQ(r.s.campoPrePartita, cinque);
    EXPECT_EQ(r.s.inizio, dodici);
}

INSTANTIATE_TEST_SUITE_P(Casi, FormazioneInCampo,
                         ::testing::Values(CasoFormazione{"ScambioDopoVenditaETaglio", Cambio::DueTitolariVia, Gesto::Scambio},
                                           CasoFormazione{"ScambioConArrivoAlPostoZero", Cambio::ArrivoAlPostoZero, Gesto::Scambio},
                                           CasoFormazione{"OrdinamentoConTitolareInfortunato", Cambio::TitolareInfortunato,
                                                          Gesto::Ordinamento}),
                         [](const ::testing::TestParamInfo<CasoFormazione>& i) { return std::string(i.param.nome); });

}  // namespace
