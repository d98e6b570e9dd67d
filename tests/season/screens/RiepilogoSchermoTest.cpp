// The season summary on screen: opened by the season end's chain after its
// steps, it shows the champion, the honours, the 32 moves and the six
// European entrants; taken up again on a career whose summary steps are
// committed it shows the same; Continue goes on with the season end (and a
// Continue that could not be written can be pressed again).
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Porte.h"
#include "frame/screens/MsgBoxxo.h"
#include "platform/db/Database.h"
#include "platform/files/Percorsi.h"
#include "platform/ui/Immagine.h"
#include "season/FineStagione.h"
#include "season/StagioneGiocata.h"
#include "season/screens/Ranking.h"
#include "season/screens/Riepilogo.h"
#include "support/AppSchermi.h"
#include "support/Modali.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace corvana;
using P = PassoFineStagione;

namespace {

// What the player reads on the summary.
QStringList Testi(Riepilogo* r) {
    QStringList t;
    for (const Riepilogo::Box& b : r->Onori) t << b.titolo->text() << b.nome->text() << b.citta->text() << b.titoli->text();
    for (QLabel* l : r->Movimento) t << l->text();
    for (QLabel* l : r->Europa) t << l->text();
    return t;
}

class RiepilogoSchermo : public ::testing::Test {
protected:
    RiepilogoSchermo() : s(t) {
        RegistraRiepilogo();
        s.tabellone();
        s.coppa();
        t.f.inserisci(t.f.tab(TabAlbo), {{"Serie", "SUP"}, {"Anno", "2007"}, {"Id", s.c("A", 2)}});
        ctx().IdSquadraUtente = s.c("A", 3);
        ImpostaPercorsoGioco(test::CartellaGiocoCostruita());
        AzzeraImmaginiMancanti();
    }
    Riepilogo* aperto() { return qobject_cast<Riepilogo*>(desk.schermo(QStringLiteral("Riepilogo"))); }
    QString nome(int id) {
        return t.f.valore(QStringLiteral("SELECT Squadra || ' ' || Citta FROM %1 WHERE Id = ?").arg(t.f.tab(TabSquadre)), {id}).toString();
    }

    test::FixturePlayoff t;
    test::Stagione s;
    test::DeskDiProva desk;
};

TEST_F(RiepilogoSchermo, MostraLaStagioneEDopoLaRipresaLoStesso) {
    const std::vector<test::Stagione::Movimento> attesi = s.attesi();
    const int campione = s.c("A", 3), coppa = s.c("A", 1), supercoppa = s.c("A", 2);
    ProseguiFineStagione();
    Riepilogo* r = aperto();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(LeggiStatoFineStagione().fatto, P::PremiSponsor);

    // The champion and its titles, this one included.
    EXPECT_EQ(r->Onori[0].titolo->text(), "Campione d'Italia");
    EXPECT_EQ(r->Onori[0].nome->text() + u' ' + r->Onori[0].citta->text(), nome(campione));
    const int titoli = static_cast<int>(t.f.conta(t.f.tab(TabAlbo), "Serie = 'A' AND Id = ?", {campione}));
    EXPECT_EQ(r->Onori[0].titoli->text(), QString::number(titoli));
    EXPECT_TRUE(r->Onori[0].logo->isVisible());
    // The Supercup of the October before and the Serie A cup; no European winner on record.
    EXPECT_EQ(r->Onori[3].titolo->text(), "Supercoppa");
    EXPECT_EQ(r->Onori[3].nome->text() + u' ' + r->Onori[3].citta->text(), nome(supercoppa));
    EXPECT_EQ(r->Onori[4].nome->text() + u' ' + r->Onori[4].citta->text(), nome(coppa));
    for (size_t k : {size_t{1}, size_t{2}}) {
        EXPECT_TRUE(r->Onori[k].nome->text().isEmpty());
        EXPECT_FALSE(r->Onori[k].logo->isVisible());
        EXPECT_FALSE(r->Onori[k].bandiera->isVisible());
    }

    // Every one of the 32 moves in its slot, with its small logo.
    for (const test::Stagione::Movimento& m : attesi) {
        const size_t i = static_cast<size_t>(IndicePostoMovimento(m.posto));
        EXPECT_EQ(r->Movimento[i]->text(), nome(m.club)) << m.posto.toStdString();
        EXPECT_TRUE(r->LogoMovimento[i]->isVisible());
    }
    // The six Italian entrants with their three-season points.
    for (size_t i = 0; i < 6; ++i) {
        const PostoEuropeoRiepilogo& e = r->riepilogo().europa[i];
        ASSERT_NE(e.squadra.id, 0);
        EXPECT_EQ(r->Europa[i]->text(), QStringLiteral("%1 (%2)").arg(nome(e.squadra.id)).arg(e.punti));
    }
    EXPECT_TRUE(test::NessunaImmagineMancante());
    if (test::SchermateRichieste()) test::SalvaSchermata(r, QStringLiteral("Riepilogo.png"));

    // The career quit with the summary on show and taken up again: the same summary.
    const QStringList prima = Testi(r);
    r->close();
    test::Elabora();
    ASSERT_EQ(aperto(), nullptr);
    ProseguiFineStagione();
    r = aperto();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Testi(r), prima);
    EXPECT_EQ(desk.visibili(), 1);
    // Taken up again while it is on show: still one summary.
    ProseguiFineStagione();
    EXPECT_EQ(desk.visibili(), 1);

    // The European ranking of the new three seasons names the entrants' points.
    RegistraRanking();
    ApriSchermo(QStringLiteral("Ranking"));
    auto* k = qobject_cast<Ranking*>(desk.schermo(QStringLiteral("Ranking")));
    ASSERT_NE(k, nullptr);
    const PuntiRanking primo = ClassificaRanking(2008).front();
    EXPECT_EQ(k->lblSquadra[0]->text(), nome(primo.squadra));
    EXPECT_EQ(k->Punti[0]->text(), QString::number(primo.punti));
    EXPECT_TRUE(test::NessunaImmagineMancante());
    if (test::SchermateRichieste()) test::SalvaSchermata(k, QStringLiteral("Ranking_dopo_la_stagione.png"));
}

TEST_F(RiepilogoSchermo, ContinuaProsegueLaFineStagione) {
    ProseguiFineStagione();
    Riepilogo* r = aperto();
    ASSERT_NE(r, nullptr);

    // The summary's step cannot be written: the message, the summary stays and can be continued again.
    ImpostaGuastoFineStagione(P::Riepilogo, [] { throw ErroreDb(QStringLiteral("disco pieno")); });
    test::Clicca(r->SSCommand10);
    ASSERT_EQ(aperto(), r);
    EXPECT_TRUE(r->SSCommand10->isEnabled());
    EXPECT_EQ(LeggiStatoFineStagione().fatto, P::PremiSponsor);
    ASSERT_FALSE(autopilota().messaggi().isEmpty());
    EXPECT_TRUE(autopilota().messaggi().back().testo.contains(QStringLiteral("disco pieno")));

    // Written: the season end goes on without the summary (stopped here at
    // the rollover's first step, which is not this screen's business).
    ImpostaGuastoFineStagione(P::Pulizia, [] { throw ErroreDb(QStringLiteral("fermo")); });
    test::Clicca(r->SSCommand10);
    EXPECT_EQ(aperto(), nullptr);
    EXPECT_EQ(LeggiStatoFineStagione().fatto, P::Riepilogo);
}

// The log's lines of one category while it lives (the lines still go on
// where they went).
class RigheLog {
public:
    explicit RigheLog(const char* categoria) {
        categoria_ = categoria;
        righe_.clear();
        precedente_ = qInstallMessageHandler(&annota);
    }
    ~RigheLog() { qInstallMessageHandler(precedente_); }
    QString testo() const { return righe_.join(u'\n'); }

private:
    static void annota(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
        if (contesto.category && categoria_ == QLatin1String(contesto.category)) righe_ << testo;
        if (precedente_) precedente_(tipo, contesto, testo);
    }
    static inline QString categoria_;
    static inline QStringList righe_;
    static inline QtMessageHandler precedente_ = nullptr;
};

// The disk fills while the summary's step is written: the player reads in
// the game's words, in the game's message box under the summary's title, that the disk is full, that
// nothing is lost and what to do, never the engine's message or a
// statement; the log keeps the engine's. The summary stays, and goes on
// once there is room again.
TEST_F(RiepilogoSchermo, ADiskThatFillsIsToldInTheGamesWords) {
    ProseguiFineStagione();
    Riepilogo* r = aperto();
    ASSERT_NE(r, nullptr);
    const QString tab = t.f.tab(TabImpostazioni);
    ImpostaGuastoFineStagione(P::Riepilogo, [tab] {
        // The file may grow no more: the engine's own full disk.
        DbSav().scalar(QStringLiteral("PRAGMA max_page_count = 1"));
        DbSav().exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('PIENO', hex(randomblob(200000)))").arg(tab));
    });
    PortaMessaggiGui box;
    porte().messaggi = &box;
    QString titolo, detto;
    const auto risposta = test::RispostaModale::quando<MsgBoxxo>([&](MsgBoxxo* b) {
        titolo = b->Titolo->text();
        detto = b->msg->text();
        if (test::SchermateRichieste()) test::SalvaSchermata(b, QStringLiteral("Disco_pieno.png"));
        test::Clicca(b->Command1);
    });
    const RigheLog log("corvana.database");
    test::Clicca(r->SSCommand10);
    porte().messaggi = &autopilota();
    ASSERT_EQ(risposta->risposte(), 1);
    EXPECT_EQ(titolo, QStringLiteral("Riepilogo della stagione"));  // the summary's own title
    EXPECT_EQ(detto, QStringLiteral("Operazione non riuscita, nulla è stato modificato: Il disco è pieno. Non si è perso nulla di "
                                    "quanto già salvato: liberare spazio sul disco e proseguire."));
    for (const char* motore : {"database", "disk", "INSERT", "RELEASE", "(13)"})
        EXPECT_FALSE(detto.contains(QLatin1String(motore))) << motore;
    EXPECT_TRUE(log.testo().contains(QStringLiteral("database or disk is full"))) << log.testo().toStdString();
    EXPECT_TRUE(log.testo().contains(detto)) << log.testo().toStdString();
    ASSERT_EQ(aperto(), r);
    EXPECT_EQ(LeggiStatoFineStagione().fatto, P::PremiSponsor);

    // Room again: Continue goes on with the season end.
    DbSav().scalar(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    ImpostaGuastoFineStagione(P::Pulizia, [] { throw ErroreDb(QStringLiteral("fermo")); });
    test::Clicca(r->SSCommand10);
    EXPECT_EQ(aperto(), nullptr);
    EXPECT_EQ(LeggiStatoFineStagione().fatto, P::Riepilogo);
}

}  // namespace
