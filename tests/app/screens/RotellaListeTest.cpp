// Every list of the game that scrolls, turned with the mouse wheel as a
// player turns it: three rows a notch over its rows as over its scroll bar,
// back again, and no further than its ends; and every list paged by two
// arrows, whose arrows the wheel presses as a player would, three presses a
// notch over its rows as over its arrows, to its ends and back. Each list is
// filled past its window on a career of the real base, its screen opened and
// shown by clicks as the player reaches the list.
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
#include "frame/screens/News.h"
#include "league/screens/Schedule.h"
#include "market/Mercato.h"
#include "market/screens/Cella.h"
#include "market/screens/Contratti.h"
#include "market/screens/Mercato.h"
#include "season/screens/ConvocazioniRoster.h"
#include "squad/screens/Infortuni.h"
#include "stats/AiutoStatistiche.h"
#include "stats/screens/Albo.h"
#include "stats/screens/AlboTop.h"
#include "stats/screens/Carriera.h"
#include "stats/screens/DatiGioc.h"
#include "stats/screens/DatiTeam.h"
#include "stats/screens/Palmares.h"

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
    QString tab(const TabellaDiCarriera& t) { return fx_.tab(t); }
    // `n` free agents of the pool moved to club `id`, under the conditions `come` ("Mercato = 1").
    void aggiungi(int id, int n, const QString& come = QStringLiteral("Id = Id")) {
        fx_.sav().exec(
            QStringLiteral("UPDATE %1 SET Squadra = ?, %2 WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = 999 ORDER BY Id LIMIT ?)")
                .arg(tab(TabGiocatori), come),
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
             l.fx().inserisci(l.tab(TabFinanze),
                              {{"Tipo", QStringLiteral("Entrata %1").arg(k, 2, 10, QLatin1Char('0'))}, {"Importo", 10 * k}});
         auto* s = l.apri<Finanze>(QStringLiteral("Finanze"));
         if (!s) return Lista{};
         return Lista{s->Entrate->verticalScrollBar(), Vista(s->Entrate), 1};
     }},
    {"the ledger's expenses",
     [](Liste& l) {
         for (int k = 1; k <= 20; ++k)
             l.fx().inserisci(l.tab(TabFinanze),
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
void ScorriLista(const ListaDaScorrere& caso) {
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

// ---- lists paged by two arrows

// A paged list as the player finds it: a part of its rows where the mouse
// rests, its two arrows, where it stands (its first row shown), what its
// page shows, and where its end stands (its last row on the last line, or
// for a list the arrows take past it, its last row on the first).
struct Pagine {
    QWidget* righe = nullptr;
    QWidget *su = nullptr, *giu = nullptr;
    std::function<int()> posizione = {};
    std::function<QString()> pagina = {};
    std::function<int()> fine = {};
};

struct ListaAPagine {
    const char* nome;
    std::function<Pagine(Liste&)> apri;
};

template <size_t N>
QString Testi(const std::array<QLabel*, N>& righe) {
    QStringList t;
    for (const QLabel* l : righe) t << l->text();
    return t.join(u'|');
}
QString Colonna(const QTableWidget* t, int colonna) {
    QStringList r;
    for (int k = 0; k < t->rowCount(); ++k) r << (t->item(k, colonna) ? t->item(k, colonna)->text() : QString());
    return r.join(u'|');
}
// The first of the user's players, with `n` seasons in his career.
int GiocatoreConStagioni(Liste& l, int n) {
    const int id =
        l.fx().valore(QStringLiteral("SELECT MIN(Id) FROM %1 WHERE Squadra = ?").arg(l.tab(TabGiocatori)), {ctx().IdSquadraUtente}).toInt();
    for (int k = 0; k < n; ++k)
        Archivio(l.fx(), id, QStringLiteral("A_@"), 1970 + k, ctx().IdSquadraUtente, k + 1, {{"PG", 30}, {"PT", 100 + k}});
    return id;
}
// `n` winners of the Serie A title, year after year, on the clubs `club(k)`.
void Vincitori(Liste& l, int n, const std::function<int(int)>& club) {
    for (int k = 0; k < n; ++k)
        l.fx().inserisci(l.tab(TabAlbo), {{"Serie", "A"}, {"Anno", QString::number(1900 + k)}, {"Id", club(k)}, {"Player", 0}});
}

const ListaAPagine kPagine[] = {
    {"the news",
     [](Liste& l) {
         for (int k = 1; k <= 40; ++k)
             l.fx().inserisci(l.tab(TabNews), {{"Data", "2007-09-01"},
                                               {"Tipo", 13},
                                               {"Mittente", "Ufficio Stampa"},
                                               {"Oggetto", QStringLiteral("Notizia %1").arg(k)},
                                               {"Descrizione", "Testo"},
                                               {"letto", 0}});
         auto* n = l.apri<News>(QStringLiteral("News"));
         if (!n) return Pagine{};
         return Pagine{n->Oggetto[4],    n->ScorriSu, n->ScorriGiu, [n] { return n->primaRiga(); }, [n] { return Testi(n->Oggetto); },
                       [] { return 30; }};
     }},
    {"the roll of honour",
     [](Liste& l) {
         Vincitori(l, 60, [](int) { return ctx().IdSquadraUtente; });
         auto* a = l.apri<Albo>(QStringLiteral("Albo"));
         if (!a) return Pagine{};
         return Pagine{
             a->A[7], a->Image2, a->Image3, [a] { return a->posizione(); }, [a] { return Testi(a->Anno); }, [a] { return a->massimo(); }};
     }},
    {"the most titled clubs",
     [](Liste& l) {
         // each of thirty clubs a title more than the one before
         std::vector<int> club;
         for (Cursore c =
                  l.fx().sav().query(QStringLiteral("SELECT Id FROM %1 WHERE Id < 900 ORDER BY Id LIMIT 30").arg(l.tab(TabSquadre)));
              c.next();)
             club.push_back(c.valore(0).toInt());
         std::vector<int> vittorie;
         for (size_t k = 0; k < club.size(); ++k) vittorie.insert(vittorie.end(), k + 1, club[k]);
         Vincitori(l, static_cast<int>(vittorie.size()), [&vittorie](int k) { return vittorie[static_cast<size_t>(k)]; });
         auto* t = l.apri<AlboTop>(QStringLiteral("AlboTop"));
         if (!t) return Pagine{};
         return Pagine{t->Squadra[3],
                       t->Image2,
                       t->Image3,
                       [t] { return t->posizione(); },
                       [t] { return Testi(t->Vitt); },
                       [t] { return t->massimo(); }};
     }},
    {"the coach's seasons",
     [](Liste& l) {
         for (int k = 0; k < 40; ++k)
             l.fx().inserisci(
                 l.tab(TabAlbo),
                 {{"Serie", "X_A"}, {"Anno", QString::number(1960 + k)}, {"Id", k % 18 + 1}, {"Player", ctx().IdSquadraUtente}});
         auto* p = l.apri<Palmares>(QStringLiteral("Palmares"));
         if (!p) return Pagine{};
         return Pagine{p->Team[4],
                       p->Image2,
                       p->Image3,
                       [p] { return p->posizione(); },
                       [p] { return Testi(p->Anno); },
                       [p] { return p->massimo(); }};
     }},
    {"a player's career",
     [](Liste& l) {
         const int id = GiocatoreConStagioni(l, 40);
         auto* c = l.apri<Carriera>(QStringLiteral("Carriera"), {{QStringLiteral("IdGiocatoreCarriera"), id},
                                                                 {QStringLiteral("ChiamanteCarriera"), QStringLiteral("R")}});
         if (!c) return Pagine{};
         return Pagine{
             c->Tabella->viewport(),      c->Image2, c->Image3, [c] { return c->posizione(); }, [c] { return Colonna(c->Tabella, 0); },
             [c] { return c->massimo(); }};
     }},
    {"a player's card",
     [](Liste& l) {
         const int id = GiocatoreConStagioni(l, 40);
         auto* g = l.apri<DatiGioc>(QStringLiteral("DatiGioc"), {{QStringLiteral("id"), id}, {QStringLiteral("DaRinnovi"), false}});
         if (!g) return Pagine{};
         return Pagine{
             g->Carriera->viewport(),     g->Image2, g->Image3, [g] { return g->posizione(); }, [g] { return Colonna(g->Carriera, 0); },
             [g] { return g->massimo(); }};
     }},
    {"the season's schedule",
     [](Liste& l) {
         // forty more games of the user's club, none played yet
         const int altro =
             l.fx().valore(QStringLiteral("SELECT MIN(Id) FROM %1 WHERE Id <> ?").arg(l.tab(TabSquadre)), {ctx().IdSquadraUtente}).toInt();
         for (int k = 0; k < 40; ++k)
             l.fx().partita(ctx().DataInizio.piuGiorni(k + 1).iso(), QStringLiteral("A"), ctx().IdSquadraUtente, altro);
         const int partite = static_cast<int>(l.fx().conta(l.tab(TabCalendario), QStringLiteral("Vista <> 0")));
         auto* s = l.apri<Schedule>(QStringLiteral("Schedule"));
         if (!s) return Pagine{};
         return Pagine{s->lblSquadra[10],
                       s->Up,
                       s->Down,
                       [s] { return s->inizioElenco(); },
                       [s] { return Testi(s->lblData); },
                       [partite] { return partite - RigheSchedule; }};  // the last full page
     }},
};

// The paged list of `caso` turned over its rows and its arrows from the end
// it opens at: each notch three presses of its arrows, the page they show,
// up to its other end and back.
void Sfoglia(const ListaAPagine& caso) {
    Liste ambiente;
    const Pagine p = caso.apri(ambiente);
    ASSERT_NE(p.righe, nullptr) << "the screen did not open";
    ASSERT_TRUE(p.righe->isVisible());
    const int inizio = p.posizione();
    const QString primaPagina = p.pagina();
    // toward the other end: down from the top, up from the bottom
    const int verso = inizio == 0 ? 1 : -1;
    QWidget* avanti = verso > 0 ? p.giu : p.su;
    QWidget* indietro = verso > 0 ? p.su : p.giu;

    GiraRotella(p.righe, verso);
    ASSERT_EQ(p.posizione(), inizio + 3 * verso) << "a notch over the rows";
    const QString dopoUnoScatto = p.pagina();
    EXPECT_NE(dopoUnoScatto, primaPagina);
    for (int k = 0; k < 3; ++k) Clicca(indietro);
    EXPECT_EQ(p.posizione(), inizio);
    EXPECT_EQ(p.pagina(), primaPagina);
    for (int k = 0; k < 3; ++k) Clicca(avanti);
    EXPECT_EQ(p.pagina(), dopoUnoScatto) << "three presses of the arrow show another page than a notch";

    GiraRotella(avanti, 2 * verso);
    EXPECT_EQ(p.posizione(), inizio + 9 * verso) << "two notches over the arrow";
    GiraRotella(indietro, -verso);
    EXPECT_EQ(p.posizione(), inizio + 6 * verso) << "a notch back over the other arrow";
    GiraRotella(p.righe, 100 * verso);
    EXPECT_EQ(p.posizione(), verso > 0 ? p.fine() : 0) << "to the list's other end and no further";
    GiraRotella(p.righe, -100 * verso);
    EXPECT_EQ(p.posizione(), inizio) << "back to where it opened";
    EXPECT_EQ(p.pagina(), primaPagina);
}

TEST(RotellaListe, OgniElencoAPagineGiraComeLeSueFrecceTrePressioniAScatto) {
    if (!QFileInfo::exists(CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn"))) GTEST_SKIP() << "the base database is not built";
    Applicazione();
    ASSERT_EQ(QApplication::wheelScrollLines(), 3);
    for (const ListaAPagine& caso : kPagine) {
        SCOPED_TRACE(caso.nome);
        Sfoglia(caso);
    }
}

TEST(RotellaListe, OgniElencoCheScorreSiMuoveDiTreRigheAScattoSopraLeRigheESullaBarra) {
    if (!QFileInfo::exists(CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn"))) GTEST_SKIP() << "the base database is not built";
    Applicazione();
    ASSERT_EQ(QApplication::wheelScrollLines(), 3);  // the desktop's three lines a notch
    for (const ListaDaScorrere& caso : kListe) {
        SCOPED_TRACE(caso.nome);
        ScorriLista(caso);
    }
}

}  // namespace
}  // namespace corvana::test
