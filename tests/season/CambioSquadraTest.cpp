// The change of club at the season end: the coach's record, the offer
// limit, the clubs listed, the counter-offer, and the move or the stay
// written with the step's marker.
#include "season/SupportoDecisioni.h"

#include "season/CambioSquadra.h"

namespace corvana::test {
namespace {

class CambioSquadraLogica : public FineStagioneDiProva {
protected:
    void record(int posizione, const QString& serie, const QString& anno) {
        fx.inserisci(fx.tab(TabAlbo), {{"Id", posizione}, {"Serie", serie}, {"Anno", anno}});
    }
    std::vector<int> offerte(const ElencoCambio& e) {
        std::vector<int> r;
        for (const SquadraCambio& s : e.offerte) r.push_back(s.id);
        return r;
    }
    int vista(const QString& data, int casa) {
        return fx.valore(QStringLiteral("SELECT Vista FROM %1 WHERE Data = ? AND Casa = ?").arg(fx.tab(TabCalendario)), {data, casa})
            .toInt();
    }
    QString coach(int club) {
        return fx.valore(QStringLiteral("SELECT Coach FROM %1 WHERE Id = ?").arg(fx.tab(TabSquadre)), {club}).toString();
    }
    int squadraCarriera() { return fx.valore(QStringLiteral("SELECT SQUADRA FROM UTENTI WHERE ID = ?"), {fx.slot()}).toInt(); }
};

TEST_F(CambioSquadraLogica, TheLimitGrowsWithThePlaceFromTheWeakestClubOrTheLevelsBase) {
    struct Caso {
        const char* livello;
        int posizione;
        double piuDebole;
        std::optional<int> limite;
    };
    const Caso casi[] = {
        {"A2", 1, 700, 811},   // 740 + 3.75 × 15 = 796.25
        {"A", 1, 800, 860},    // the weakest above the floor counts
        {"A", 18, 790, 799},   // a place below 16 lowers it
        {"B1", 16, 600, 695},  // sixteenth adds nothing
        {"B2", 3, 640, 695},   // 640 + 3.1 × 13 = 680.3
        {"C1", 16, 575, 585},  // C1's base is 570, not 575 or 580
        {"C1", 16, 580, 585},  // the floor itself is not above it
        {"C1", 16, 580.5, 595}, {"D", 1, 700, std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.livello) + " " + std::to_string(c.posizione));
        EXPECT_EQ(LimiteOfferta(QLatin1String(c.livello), c.posizione, c.piuDebole), c.limite);
    }
}

TEST_F(CambioSquadraLogica, TheRecordIsTheLatestLeagueRowOfTheCoach) {
    EXPECT_FALSE(UltimoRecordAllenatore());
    record(5, "X_A2", "2007");
    record(1, "X_B1A", "2008");
    record(2, "X_PO", "2009");   // the play-off record is not a league's
    record(3, "XAB1A", "2010");  // nor a code that only looks like one
    const std::optional<RecordAllenatore> r = UltimoRecordAllenatore();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->posizione, 1);
    EXPECT_EQ(r->livello, "B1");
}

// First in A2 with the weakest A2 club at 660: the limit is 811, and
// clubs of any level below it are offered.
TEST_F(CambioSquadraLogica, FirstInA2GivesTheLimit811AndEveryLevelBelowItIsOffered) {
    record(1, "X_A2", "2008");
    SquadraConGiocatori(fx, 50, "A2", 100, 3, 1, 812);                          // at the limit's side: not offered
    SquadraConGiocatori(fx, 51, "B1A", 110, 3, 1, 810.9);                       // just below
    fx.giocatore(120, 4, "C", 300, {{"Posiz", 4}, {"DATAINF", "2008-06-01"}});  // injured: not counted
    fx.giocatore(121, 4, "C", 300, {{"Posiz", 5}, {"Forma", 0}});               // unfit: not counted
    EXPECT_EQ(LimiteOfferte(), 811);
    ElencoCambio e;
    {
        // 51 kept, 4 passed over (8 is not below 8), 21 and 443 kept
        Estrazioni x({0.0, 0.8, 0.79, 0.5});
        e = ElencoCambioSquadra();
    }
    EXPECT_EQ(e.limite, 811);
    EXPECT_EQ(offerte(e), std::vector<int>({51, 21, 443}));
    EXPECT_NEAR(*e.offerte[0].forza, 810.9, 1e-9);
    EXPECT_EQ(e.offerte[0].serie, "B1A");
    EXPECT_EQ(e.attuale.id, 3);
    EXPECT_EQ(e.attuale.squadra, "Aquile");
    EXPECT_DOUBLE_EQ(e.attuale.soldi, 5000);
    EXPECT_NEAR(*e.attuale.forza, (820 + 780 + 760 + 740 + 800 + 700) / 6.0, 1e-9);
}

TEST_F(CambioSquadraLogica, AtMostEightOffersStrongestFirst) {
    record(4, "X_A", "2008");
    for (int i = 0; i < 10; ++i) SquadraConGiocatori(fx, 60 + i, "C1B", 200 + 3 * i, 3, 1, 700 + i);
    Estrazioni x({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const ElencoCambio e = ElencoCambioSquadra();
    EXPECT_EQ(offerte(e), std::vector<int>({4, 69, 68, 67, 66, 65, 64, 63}));
    EXPECT_EQ(x.usate(), 8u);  // the walk stops at the eighth
}

TEST_F(CambioSquadraLogica, WithoutARecordOrAStrengthOnlyTheCurrentClubIsListed) {
    struct Caso {
        const char* nome;
        const char* serie;  // of the record; empty: none
        bool senzaForzaPropria;
    };
    const Caso casi[] = {
        {"no record", "", false},
        {"no club of that level has a strength", "X_B2A", false},
        {"the user's club has no strength of its own", "X_A", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        fx.sav().exec(QStringLiteral("DELETE FROM %1").arg(fx.tab(TabAlbo)));
        if (*c.serie) record(3, QLatin1String(c.serie), "2008");
        if (c.senzaForzaPropria) fx.sav().exec(QStringLiteral("UPDATE %1 SET Forma = 0 WHERE Squadra = 3").arg(fx.tab(TabGiocatori)));
        Estrazioni x({0, 0, 0, 0});
        const ElencoCambio e = ElencoCambioSquadra();
        EXPECT_EQ(e.attuale.id, 3);
        EXPECT_EQ(e.attuale.squadra, "Aquile");
        EXPECT_EQ(e.attuale.forza.has_value(), !c.senzaForzaPropria);
        if (c.senzaForzaPropria) {
            EXPECT_FALSE(e.offerte.empty());  // the others are still offered
        } else {
            EXPECT_FALSE(e.limite);
            EXPECT_TRUE(e.offerte.empty());
            EXPECT_EQ(x.usate(), 0u);
        }
    }
}

TEST_F(CambioSquadraLogica, TheCounterOfferIsDrawnOnceAndItsMillionStays) {
    {
        Estrazioni x({0.5});  // 500 is not above 500
        EXPECT_FALSE(ProponiControfferta(2008));
    }
    EXPECT_DOUBLE_EQ(soldi(3), 5000);
    EXPECT_FALSE(ControffertaFatta(2008));
    EXPECT_TRUE(autopilota().messaggi().isEmpty());
    {
        Estrazioni x({0.50001});
        EXPECT_TRUE(ProponiControfferta(2008));
    }
    EXPECT_DOUBLE_EQ(soldi(3), 6000);
    EXPECT_EQ(ContaMovimenti(fx, "Controfferta"), 0);  // straight into the club's money
    ASSERT_EQ(autopilota().messaggi().size(), 1);
    EXPECT_EQ(autopilota().messaggi()[0].testo,
              "La Società vi propone 1.000.000 € di Budget aggiuntivo per trattenervi al comando della squadra!");
    EXPECT_EQ(autopilota().messaggi()[0].tipo, "att");
    EXPECT_EQ(autopilota().messaggi()[0].titolo, "Rinnovo Contratto");
    {
        // once only, even when asked again (a screen opened again after a quit)
        Estrazioni x({0.99});
        EXPECT_FALSE(ProponiControfferta(2008));
        EXPECT_EQ(x.usate(), 0u);
    }
    EXPECT_DOUBLE_EQ(soldi(3), 6000);
    EXPECT_TRUE(ControffertaFatta(2008));
    EXPECT_FALSE(ControffertaFatta(2009));
}

struct CasoCambio {
    const char* nome;
    int scelta;
    PassoFineStagione guasto;  // where the run stops
    bool errore;               // the choice is refused
    int squadraDopo;
};
void PrintTo(const CasoCambio& c, std::ostream* os) {
    *os << c.nome << ": scelta " << c.scelta << ", fermata a ";
    PrintTo(c.guasto, os);
    *os << (c.errore ? ", scelta rifiutata" : "") << ", squadra dopo " << c.squadraDopo;
}

class CambioSquadraScritto : public CambioSquadraLogica, public ::testing::WithParamInterface<CasoCambio> {};

TEST_P(CambioSquadraScritto, TheStayOrTheMoveIsWrittenWithTheStep) {
    const CasoCambio& c = GetParam();
    fx.partita("2008-10-12", "A2", 21, 50);
    fx.partita("2008-05-04", "A2", 21, 50, 80, 70);
    fx.inserisci(fx.tab(TabNews), {{"prog", 1}, {"Data", "2008-05-04"}, {"Oggetto", "Vecchia"}, {"Descrizione", "x"}, {"letto", 0}});
    fx.inserisci(fx.tab(TabGiocatoriCarriera), {{"Id", 1}, {"Anno", 2008}, {"Serie", "A"}, {"Giornata", 1}});
    fx.impostazione("CONTROFFERTA", "2008");
    segna(PassoFineStagione::Staff);
    fermaA(c.guasto);
    if (c.errore) EXPECT_THROW(ConcludiCambioSquadra(c.scelta), ErroreDb);
    else EXPECT_THROW(ConcludiCambioSquadra(c.scelta), Fermata);

    const bool scritto = c.guasto != PassoFineStagione::CambioSquadra && !c.errore;
    const bool mossa = scritto && c.scelta != 3;
    EXPECT_EQ(fatto(), scritto ? PassoFineStagione::CambioSquadra : PassoFineStagione::Staff);
    EXPECT_EQ(ctx().IdSquadraUtente, c.squadraDopo);
    EXPECT_EQ(squadraCarriera(), c.squadraDopo);
    EXPECT_EQ(fx.conta(fx.tab(TabImpostazioni), "Chiave = 'CONTROFFERTA'"), scritto ? 0 : 1);
    EXPECT_EQ(fx.conta(fx.tab(TabNews)), mossa ? 0 : 1);
    EXPECT_EQ(fx.conta(fx.tab(TabGiocatoriCarriera)), mossa ? 0 : 1);
    // the unplayed games of the club he coaches are his; the played ones stay as they were
    EXPECT_EQ(vista("2007-10-21", 3), mossa ? 0 : 3);
    EXPECT_EQ(vista("2008-10-12", 21), mossa ? 21 : 0);
    EXPECT_EQ(vista("2008-05-04", 21), 0);
    EXPECT_EQ(vista("2007-10-07", 3), 3);
    // his name goes with him; every other club has its own coach again
    EXPECT_EQ(coach(21), mossa ? "Bianchi Sandro" : "Allenatore 21");
    EXPECT_EQ(coach(3), "Allenatore 3");
}

INSTANTIATE_TEST_SUITE_P(Casi, CambioSquadraScritto,
                         ::testing::Values(CasoCambio{"Resta", 3, PassoFineStagione::Prestiti, false, 3},
                                           CasoCambio{"Cambia", 21, PassoFineStagione::Prestiti, false, 21},
                                           // a move that fails inside its own step: nothing changed
                                           CasoCambio{"CambioAnnullato", 21, PassoFineStagione::CambioSquadra, false, 3},
                                           // a pool is no club to coach
                                           CasoCambio{"Svincolati", 999, PassoFineStagione::Prestiti, true, 3}),
                         [](const ::testing::TestParamInfo<CasoCambio>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace corvana::test
