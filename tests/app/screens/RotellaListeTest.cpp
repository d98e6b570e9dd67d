// Every list of the game that scrolls, turned with the mouse wheel as a
// player turns it: three rows a notch over its rows as over its scroll bar,
// back again, and no further than its ends. Each list is filled past its
// window on a career of the real base, its screen opened and shown by
// clicks as the player reaches the list.
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/Rotella.h"

#include "app/Registrazione.h"
#include "career/screens/Continua.h"
#include "career/screens/Nuovo.h"
#include "club/screens/Finanze.h"
#include "core/Contesto.h"
#include "core/Staff.h"
#include "market/Mercato.h"
#include "market/screens/Cella.h"
#include "market/screens/Contratti.h"
#include "market/screens/Mercato.h"
#include "season/screens/ConvocazioniRoster.h"
#include "squad/screens/Infortuni.h"
#include "stats/screens/DatiTeam.h"

#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// A list as the player finds it: its bar, a part of its rows where the mouse
// rests, one row in the bar's units and, for rows that a screen fills
// afresh as the bar moves, the caption of its row `k` on the screen.
struct Lista {
    QScrollBar* barra = nullptr;
    QWidget* righe = nullptr;
    int riga = 1;
    std::function<QString(int)> testoRiga = {};
};

class Liste {
public:
    Liste()
        : fx_([] {
              FixtureCarriera::Opzioni o;
              o.baseCostruita = true;
              return o;
          }()) {
        fx_.cartella().collegaGrafica();
        CollegaLogicaGioco();
        RegistraTuttiGliSchermi();
        CaricaStaff();
        desk_.desk()->resize(1280, 1024);
    }
    ~Liste() {
        RicollegaLogica();
        Elabora();
    }
    FixtureCarriera& fx() { return fx_; }
    QString tab(const char* t) { return fx_.tab(QLatin1String(t)); }
    // `n` free agents of the pool moved to club `id`, under the conditions `come` ("Mercato = 1").
    void aggiungi(int id, int n, const QString& come = QStringLiteral("Id = Id")) {
        fx_.sav().exec(
            QStringLiteral("UPDATE %1 SET Squadra = ?, %2 WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = 999 ORDER BY Id LIMIT ?)")
                .arg(tab("Giocatori_"), come),
            {id, n});
    }
    template <class S>
    S* apri(const QString& nome, const ParametriSchermo& p = {}) {
        ApriSchermo(nome, p);
        return qobject_cast<S*>(desk_.schermo(nome));
    }

private:
    FixtureCarriera fx_;
    DeskDiProva desk_;
};

// Where the mouse rests over the rows of a scroll area: the middle of its window.
QWidget* Vista(QAbstractScrollArea* a) { return a->viewport(); }

struct ListaDaScorrere {
    const char* nome;
    std::function<Lista(Liste&)> apri;
};

const ListaDaScorrere kListe[] = {
    {"the free mode's clubs of a series",
     [](Liste& l) {
         auto* s = l.apri<Nuovo>(QStringLiteral("Nuovo"));  // the 18 Serie A clubs, six a page
         if (!s) return Lista{};
         return Lista{s->Barra, s->SquadraL[2], 1, [s](int k) { return s->SquadraL[static_cast<size_t>(k)]->text(); }};
     }},
    {"the stored careers",
     [](Liste& l) {
         for (int k = 1; k <= 15; ++k)
             l.fx().sav().exec(QStringLiteral("INSERT INTO UTENTI (GIOCATORE, SQUADRA, ALLENAMENTO, SALVA, TIPO) "
                                              "SELECT ?, SQUADRA, ALLENAMENTO, SALVA, TIPO FROM UTENTI WHERE ID = ?"),
                               {QStringLiteral("Allenatore %1").arg(k, 2, 10, QLatin1Char('0')), l.fx().slot()});
         auto* s = l.apri<Continua>(QStringLiteral("Continua"));
         if (!s) return Lista{};
         return Lista{s->Barra, s->COACH[2], 1, [s](int k) { return s->COACH[static_cast<size_t>(k)]->text(); }};
     }},
    {"the market's club roster",
     [](Liste& l) {
         l.aggiungi(SquadreLega(Lega::A).at(0).id, 30);  // the first club the market browses
         auto* m = l.apri<Mercato>(QStringLiteral("Mercato"));
         if (!m) return Lista{};
         return Lista{m->scorriRosa->verticalScrollBar(), Vista(m->scorriRosa), 20};
     }},
    {"the market's free agents",
     [](Liste& l) {
         auto* m = l.apri<Mercato>(QStringLiteral("Mercato"));
         if (!m) return Lista{};
         Clicca(m->Puls[Mercato::Svincolati]);
         return Lista{m->scorriVendita->verticalScrollBar(), Vista(m->scorriVendita), 20};
     }},
    {"the market's search",
     [](Liste& l) {
         auto* m = l.apri<Mercato>(QStringLiteral("Mercato"));
         if (!m) return Lista{};
         Clicca(m->Puls[Mercato::Ricerca]);
         Clicca(m->Image20);
         return Lista{m->scorriRicerca->verticalScrollBar(), Vista(m->scorriRicerca), 20};
     }},
    {"the contracts' roster",
     [](Liste& l) {
         l.aggiungi(ctx().IdSquadraUtente, 30);
         auto* c = l.apri<Contratti>(QStringLiteral("Contratti"), {{QStringLiteral("ChiamanteContratti"), QStringLiteral("R")}});
         if (!c) return Lista{};
         return Lista{c->scorriRoster->verticalScrollBar(), Vista(c->scorriRoster), 24};
     }},
    {"the contracts' loans",
     [](Liste& l) {
         l.aggiungi(SquadreLega(Lega::A).at(0).id, 30, QStringLiteral("SqPrestito = %1").arg(ctx().IdSquadraUtente));
         auto* c = l.apri<Contratti>(QStringLiteral("Contratti"), {{QStringLiteral("ChiamanteContratti"), QStringLiteral("R")}});
         if (!c) return Lista{};
         Clicca(c->lblPresta);
         return Lista{c->scorriPresta->verticalScrollBar(), Vista(c->scorriPresta), 24};
     }},
    {"the infirmary",
     [](Liste& l) {
         l.aggiungi(ctx().IdSquadraUtente, 20, QStringLiteral("TIPOINF = 2, DATAINF = '2007-12-01'"));
         auto* s = l.apri<Infortuni>(QStringLiteral("Infortuni"));
         if (!s) return Lista{};
         return Lista{s->Elenco->verticalScrollBar(), Vista(s->Elenco), 24};
     }},
    {"the squad registration",
     [](Liste& l) {
         l.aggiungi(ctx().IdSquadraUtente, 50);
         auto* s = l.apri<ConvocazioniRoster>(QStringLiteral("ConvocazioniRoster"), {{QStringLiteral("anno"), 2008}});
         if (!s) return Lista{};
         return Lista{s->Elenco->verticalScrollBar(), Vista(s->Elenco), 26};
     }},
    {"the ledger's income",
     [](Liste& l) {
         for (int k = 1; k <= 20; ++k)
             l.fx().inserisci(l.tab("Finanze_"),
                              {{"Tipo", QStringLiteral("Entrata %1").arg(k, 2, 10, QLatin1Char('0'))}, {"Importo", 10 * k}});
         auto* s = l.apri<Finanze>(QStringLiteral("Finanze"));
         if (!s) return Lista{};
         return Lista{s->Entrate->verticalScrollBar(), Vista(s->Entrate), 1};
     }},
    {"the ledger's expenses",
     [](Liste& l) {
         for (int k = 1; k <= 20; ++k)
             l.fx().inserisci(l.tab("Finanze_"),
                              {{"Tipo", QStringLiteral("Uscita %1").arg(k, 2, 10, QLatin1Char('0'))}, {"Importo", -10 * k}});
         auto* s = l.apri<Finanze>(QStringLiteral("Finanze"));
         if (!s) return Lista{};
         return Lista{s->Uscite->verticalScrollBar(), Vista(s->Uscite), 1};
     }},
    {"a club card's roster",
     [](Liste& l) {
         l.aggiungi(ctx().IdSquadraUtente, 40);
         auto* s = l.apri<DatiTeam>(QStringLiteral("DatiTeam"), {{QStringLiteral("id"), ctx().IdSquadraUtente}});
         if (!s) return Lista{};
         return Lista{s->Rosa->verticalScrollBar(), Vista(s->Rosa), 1};
     }},
};

// The list of `caso` turned over its rows and its bar: each notch three rows
// on, or back, up to its ends.
void Scorri(const ListaDaScorrere& caso) {
    Liste ambiente;
    const Lista l = caso.apri(ambiente);
    ASSERT_NE(l.barra, nullptr) << "the screen did not open";
    ASSERT_TRUE(l.righe && l.righe->isVisible());
    ASSERT_TRUE(l.barra->isVisible()) << "no scroll bar: the list is not long enough";
    ASSERT_GE(l.barra->maximum(), l.riga);
    ASSERT_EQ(l.barra->value(), 0);  // each list opens at its top
    QStringList prima;
    if (l.testoRiga)
        for (int k = 0; k < 6; ++k) prima << l.testoRiga(k);

    int dove = 0;  // where the list should stand, in the bar's units
    const auto gira = [&](QWidget* sopra, int scatti, const char* cosa) {
        GiraRotella(sopra, scatti);
        dove = std::clamp(dove + 3 * scatti * l.riga, 0, l.barra->maximum());
        EXPECT_EQ(l.barra->value(), dove) << cosa << " (a row is " << l.riga << ", the end " << l.barra->maximum() << ")";
    };
    gira(l.righe, 1, "a notch over the rows");
    if (l.testoRiga) {
        EXPECT_EQ(l.testoRiga(0), prima[3]) << "the fourth row on top";
    }
    gira(l.barra, 2, "two notches over the bar");
    gira(l.barra, -1, "a notch back over the bar");
    gira(l.righe, -1, "a notch back over the rows");
    gira(l.righe, 100, "to the list's end and no further");
    gira(l.barra, -100, "back to its start");
    if (l.testoRiga) {
        EXPECT_EQ(l.testoRiga(0), prima[0]);
    }
}

TEST(RotellaListe, OgniElencoCheScorreSiMuoveDiTreRigheAScattoSopraLeRigheESullaBarra) {
    if (!QFileInfo::exists(CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn"))) GTEST_SKIP() << "the base database is not built";
    Applicazione();
    ASSERT_EQ(QApplication::wheelScrollLines(), 3);  // the desktop's three lines a notch
    for (const ListaDaScorrere& caso : kListe) {
        SCOPED_TRACE(caso.nome);
        Scorri(caso);
    }
}

}  // namespace
}  // namespace corvana::test
