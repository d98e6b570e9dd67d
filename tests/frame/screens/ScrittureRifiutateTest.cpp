// The desk's buttons that write, each with its write refused once, as the
// player meets it: on the main frame of a small career, reached by clicks
// from the side bar and its menus (the inbox, the club's screens, the
// options, the market, the squad's contracts and a player's career, and the
// dialogs they open). The refused click is told under the screen's own title in the
// game's words, nothing of it is written and the desk stays as it was (the
// screen that was clicked, or the one that asked for a screen that could not
// open); clicked again once it can be written, it ends as the click without
// the refusal: the same tables, messages, screens and draws to come.
#include "club/screens/Finanze.h"
#include "club/screens/Merchandising.h"
#include "club/screens/Palazzetto.h"
#include "club/screens/SchermiClub.h"
#include "club/screens/SchermiContratti.h"
#include "club/screens/Sponsor.h"
#include "club/screens/Staff.h"
#include "club/screens/StaffChange.h"
#include "club/screens/Tecnico.h"
#include "core/Autopilota.h"
#include "core/News.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/News.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SchermiFrame.h"
#include "frame/screens/SottoMenu.h"
#include "market/screens/Allunga.h"
#include "market/screens/Contratti.h"
#include "market/screens/Mercato.h"
#include "market/screens/MsgTaglio.h"
#include "market/screens/MsgVendi.h"
#include "market/screens/Offerte.h"
#include "market/screens/SchermiMercato.h"
#include "matchday/screens/Preferenze.h"
#include "matchday/screens/SchermiGiornata.h"
#include "platform/base/Casuale.h"
#include "platform/ui/Immagine.h"
#include "squad/screens/Rosa.h"
#include "squad/screens/SchermiSquadra.h"
#include "stats/screens/Carriera.h"
#include "stats/screens/SchermiStatistiche.h"
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/FixtureSchermi.h"
#include "support/Modali.h"
#include "support/PercorsoContratti.h"
#include "support/PercorsoMercato.h"
#include "support/PercorsoSocieta.h"
#include "support/ScritturaRifiutata.h"
#include "support/StatoCarriera.h"

#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>

using namespace corvana;
using test::FixtureCarriera;

namespace scritturerifiutate {
namespace {

// The one visible screen of that name on the frame's desk, or nullptr.
template <class S = QWidget>
S* Schermo(MDIMain& frame, const char* nome) {
    return test::SchermoSulDesk<S>(frame, nome);
}

// The side bar's menu `menu` opened, its entry `voce` clicked.
void DalMenu(MDIMain& frame, int menu, int voce) {
    test::Clicca(frame.lato()->Image1[static_cast<size_t>(menu)]);
    for (SottoMenu* m : frame.desk()->findChildren<SottoMenu*>(QString(), Qt::FindDirectChildrenOnly))
        if (m->isVisible()) test::Clicca(m->pulsante(voce));
}

// What is not as it was, as a text; empty when all is.
std::string Diverso(bool come, const char* cosa) { return come ? std::string() : std::string(cosa) + "; "; }

// The screens the desk shows, by name, in order.
QString SchermiVisibili(MDIMain& frame) {
    QStringList r;
    for (QWidget* w : frame.desk()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible()) r << w->objectName();
    std::sort(r.begin(), r.end());
    return r.join(u',');
}

struct Caso {
    const char* nome;
    const char* titolo;  // the screen's, over what the refused click tells
    // the write refused: the statement, the career's table, when
    const char* evento;
    TabellaDiCarriera tabella;
    const char* quando;
    void (*prima)(FixtureCarriera&);  // the career before the road, or nothing
    // the clicks up to where the refused one is made; returns the screen it is made on
    QWidget* (*apri)(MDIMain&);
    void (*clic)(MDIMain&, QWidget*);
    // right after the refused click: what is not as it was
    std::string (*comeEra)(MDIMain&, QWidget*);
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

QWidget* ApriNews(MDIMain& frame) {
    test::Clicca(frame.lato()->Image1[4]);
    return Schermo(frame, "News");
}
std::string NewsNonLetta(MDIMain& frame, QWidget* w) {
    auto* n = static_cast<News*>(w);
    return Diverso(Schermo(frame, "News") == n, "the inbox gone") +
           Diverso(n->Icona[0]->immagine() == QLatin1String("GRAPHICS\\MSGBOX\\Mail_nuova.gif"), "the item shown as read") +
           Diverso(!n->Mitt->isVisible(), "the item opened");
}
void UnaNews(FixtureCarriera&) { InserisciNews(1, QStringLiteral("Lavori di ampliamento"), QStringLiteral("I lavori sono terminati")); }

QWidget* ApriFinanze(MDIMain& frame) { return test::ApriDallaSocieta<Finanze>(frame, 1, "Finanze"); }
// The ledger asked for a contract screen that could not open: the ledger stays.
std::string ResteLeFinanze(MDIMain& frame, QWidget* w) {
    return Diverso(Schermo(frame, "Finanze") == w, "the ledger gone") +
           Diverso(!Schermo(frame, "Sponsor") && !Schermo(frame, "Tecnico") && !Schermo(frame, "DirittiTV"), "a contract screen opened");
}
QWidget* ApriSponsor(MDIMain& frame) {
    auto* f = test::ApriDallaSocieta<Finanze>(frame, 1, "Finanze");
    if (!f) return nullptr;
    test::Clicca(f->SSCommand4);
    auto* s = Schermo<Sponsor>(frame, "Sponsor");
    if (s)
        for (int i : {0, 3, 5}) test::Clicca(s->chkSponsor[static_cast<size_t>(i)]);
    return s;
}
QWidget* ApriDirittiTV(MDIMain& frame) {
    auto* f = test::ApriDallaSocieta<Finanze>(frame, 1, "Finanze");
    if (!f) return nullptr;
    test::Clicca(f->SSCommand3);
    auto* tv = Schermo<SceltaOfferta>(frame, "DirittiTV");
    if (tv) test::Clicca(tv->SSRibbon1[3]);
    return tv;
}

// The menu's entry could not open its screen: the desk as the menu's closing leaves it.
std::string DeskComeEra(MDIMain& frame, QWidget*) {
    bool menu = false;
    for (SottoMenu* m : frame.desk()->findChildren<SottoMenu*>(QString(), Qt::FindDirectChildrenOnly)) menu |= m->isVisible();
    return Diverso(!Schermo(frame, "Staff"), "the staff screen opened") + Diverso(!menu, "the menu left open") +
           Diverso(frame.lato()->isVisible() && frame.lato()->isEnabled(), "no side bar to click") +
           Diverso(frame.bottom()->isVisible() && frame.bottom()->isEnabled(), "no bottom bar to click");
}

using test::ApriContratti;
using test::ApriRosa;
using test::DallaRiga;
using test::RigaContratti;

// The contracts as they were: still open, player `id` still on them.
std::string ContrattiComeEra(MDIMain& frame, QWidget* w, int id) {
    return Diverso(Schermo(frame, "Contratti") == w, "the contracts gone") + Diverso(RigaContratti(w, id) != nullptr, "the player gone");
}
// An offer for player 2 from club 4, its amount already fixed.
void OffertaPerIlDue(FixtureCarriera& f) {
    f.sav().exec(QStringLiteral("UPDATE %1 SET Mercato = 4 WHERE Id = 2").arg(f.tab(TabGiocatori)));
    f.impostazione(QStringLiteral("OFFERTA"), QStringLiteral("2"), QStringLiteral("1500"));
}
// Whether the extension's dialog stayed open after its refused proposal.
bool& ProlungamentoRimasto() {
    static bool rimasto = false;
    return rimasto;
}

const Caso kCasi[] = {
    {"SegnaLetta", "News", "UPDATE OF letto", TabNews, nullptr, UnaNews, ApriNews,
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<News*>(w)->Oggetto[0]); }, NewsNonLetta},
    {"SegnaTutte", "News", "UPDATE OF letto", TabNews, nullptr, UnaNews, ApriNews,
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<News*>(w)->Label1); }, NewsNonLetta},
    {"Produzione", "Merchandising", "INSERT", TabMerch, nullptr, nullptr,
     [](MDIMain& frame) -> QWidget* { return test::ApriDallaSocieta<Merchandising>(frame, 5, "Merchandising"); },
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<Merchandising*>(w)->Image3[0]); },
     [](MDIMain& frame, QWidget* w) {
         return Diverso(Schermo(frame, "Merchandising") == w, "the screen gone") +
                Diverso(static_cast<Merchandising*>(w)->qt_prod[0]->text() == QLatin1String("0"), "the batch shown as made");
     }},
    {"Lavori", "Palazzetto", "INSERT", TabLavori, nullptr, nullptr,
     [](MDIMain& frame) -> QWidget* {
         auto* p = test::ApriDallaSocieta<Palazzetto>(frame, 2, "Palazzetto");
         if (p) test::Clicca(p->SSCommand2);
         return p;
     },
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<Palazzetto*>(w)->SSCommand3); },
     [](MDIMain& frame, QWidget* w) {
         auto* p = static_cast<Palazzetto*>(w);
         return Diverso(Schermo(frame, "Palazzetto") == p, "the screen gone") +
                Diverso(p->SSCommand3->isEnabled(), "no way to order again") +
                Diverso(p->SSPanel14->text() == QLatin1String("Nessun lavoro in corso"), "works shown as ordered");
     }},
    {"Prezzi", "Palazzetto", "UPDATE OF Prezzo", TabSquadre, nullptr, nullptr,
     [](MDIMain& frame) -> QWidget* {
         auto* p = test::ApriDallaSocieta<Palazzetto>(frame, 2, "Palazzetto");
         if (p) test::Clicca(p->Frecce[Curva][0]);
         return p;
     },
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<Palazzetto*>(w)->SSCommand10); },
     [](MDIMain& frame, QWidget* w) {
         return Diverso(Schermo(frame, "Palazzetto") == w, "the screen gone") +
                Diverso(static_cast<Palazzetto*>(w)->Prezzo[Curva]->text() == QLatin1String("21"), "the price set lost");
     }},
    {"Ingaggio", "Gestione Staff", "UPDATE OF Scelto", TabStaff, nullptr, nullptr,
     [](MDIMain& frame) -> QWidget* {
         auto* s = test::ApriDallaSocieta<Staff>(frame, 4, "Staff");
         if (!s) return nullptr;
         test::Clicca(s->Image1[0]);
         return Schermo(frame, "StaffChange");
     },
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<StaffChange*>(w)->DettGio[0]); },
     [](MDIMain& frame, QWidget* w) {
         return Diverso(Schermo(frame, "StaffChange") == w && !Schermo(frame, "Staff"), "the candidates gone") +
                Diverso(static_cast<StaffChange*>(w)->DettGio[0]->isVisible(), "the candidate gone");
     }},
    // The staff screen draws its candidates as it opens, none being left.
    {"AperturaStaff", "Staff della Società", "INSERT", TabStaff, nullptr,
     [](FixtureCarriera& f) { f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Scelto = 0").arg(f.tab(TabStaff))); },
     [](MDIMain& frame) { return frame.desk(); }, [](MDIMain& frame, QWidget*) { DalMenu(frame, 2, 4); }, DeskComeEra},
    // The contract screens draw the season's offers as they open.
    {"AperturaSponsor", "Sponsor", "INSERT", TabSponsor, nullptr, nullptr, ApriFinanze,
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<Finanze*>(w)->SSCommand4); }, ResteLeFinanze},
    {"AperturaTecnico", "Sponsor tecnico", "INSERT", TabTecnico, nullptr, nullptr, ApriFinanze,
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<Finanze*>(w)->Image1); }, ResteLeFinanze},
    {"AperturaDirittiTV", "Diritti televisivi", "INSERT", TabTv, nullptr, nullptr, ApriFinanze,
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<Finanze*>(w)->SSCommand3); }, ResteLeFinanze},
    // The day's button with no TV contract signed: the day stops on the
    // screen where it is signed, which draws its offers as it opens.
    {"GiornoSenzaDirittiTV", "Diritti televisivi", "INSERT", TabTv, nullptr, nullptr, [](MDIMain& frame) { return frame.desk(); },
     [](MDIMain& frame, QWidget*) { test::Clicca(frame.bottom()->Image3); },
     [](MDIMain& frame, QWidget*) {
         return Diverso(!Schermo(frame, "DirittiTV"), "the contract screen opened") +
                Diverso(frame.lato()->isVisible() && frame.bottom()->isVisible(), "the desk's bars gone");
     }},
    {"FirmaSponsor", "Sponsor", "UPDATE OF Scelto", TabSponsor, nullptr, nullptr, ApriSponsor,
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<Sponsor*>(w)->SSCommand10); },
     [](MDIMain& frame, QWidget* w) {
         auto* s = static_cast<Sponsor*>(w);
         return Diverso(Schermo(frame, "Sponsor") == s, "the screen gone") +
                Diverso(s->chkSponsor[3]->tag() == QLatin1String("1") && s->chkSponsor[3]->isEnabled(), "the ticks lost");
     }},
    {"FirmaDirittiTV", "Diritti televisivi", "UPDATE OF Scelto", TabTv, nullptr, nullptr, ApriDirittiTV,
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<SceltaOfferta*>(w)->SSCommand10); },
     [](MDIMain& frame, QWidget* w) {
         auto* tv = static_cast<SceltaOfferta*>(w);
         return Diverso(Schermo(frame, "DirittiTV") == tv, "the screen gone") + Diverso(tv->scelta() == 3, "the offer chosen lost");
     }},
    {"Opzioni", "Opzioni", "INSERT", TabImpostazioni, "NEW.Chiave = 'BATCH'", nullptr,
     [](MDIMain& frame) -> QWidget* {
         DalMenu(frame, 3, 5);
         auto* p = Schermo<Preferenze>(frame, "Preferenze");
         if (p) test::Clicca(p->casella(QStringLiteral("COB")));
         return p;
     },
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<Preferenze*>(w)->SSCommand1); },
     [](MDIMain& frame, QWidget* w) {
         return Diverso(Schermo(frame, "Preferenze") == w, "the options gone") +
                Diverso(static_cast<Preferenze*>(w)->casella(QStringLiteral("COB"))->tag() == QLatin1String("0"), "the option set lost");
     }},
    // The market's offer for another club's player, stored as a negotiation.
    {"Offerta", "Mercato", "INSERT", TabMercato, nullptr, nullptr,
     [](MDIMain& frame) -> QWidget* {
         auto* m = test::ApriDalMenuSocieta<Mercato>(frame, 0, "Mercato");
         if (m) test::Clicca(m->Rosa[1].Nome);
         return m;
     },
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<Mercato*>(w)->Picture6); },
     [](MDIMain& frame, QWidget* w) {
         return Diverso(Schermo(frame, "Mercato") == w, "the market gone") +
                Diverso(static_cast<Mercato*>(w)->affare().obiettivo != 0, "the player chosen lost");
     }},
    {"AnnullaTrattativa", "Trattative in corso", "DELETE", TabMercato, nullptr,
     [](FixtureCarriera& f) {
         f.inserisci(f.tab(TabMercato), {{"Giocatore1", 0}, {"Giocatore2", 9}, {"conguaglio", 700}, {"Settimane", 3}});
     },
     [](MDIMain& frame) -> QWidget* {
         auto* m = test::ApriDalMenuSocieta<Mercato>(frame, 0, "Mercato");
         if (!m) return nullptr;
         test::Clicca(m->Image8);
         return Schermo(frame, "Offerte");
     },
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<Offerte*>(w)->Righe[0].SSCommand5); },
     [](MDIMain& frame, QWidget* w) {
         return Diverso(Schermo(frame, "Offerte") == w, "the negotiations gone") +
                Diverso(static_cast<Offerte*>(w)->Righe[0].Nome->text() == QLatin1String("Giocatore 9"),
                        "the negotiation shown as called off");
     }},
    // A club's offer for a player of the squad: its amount fixed as the
    // player first opens it, then weighed.
    {"ImportoDellOfferta", "Contratti della rosa", "INSERT", TabImpostazioni, "NEW.Chiave = 'OFFERTA'",
     [](FixtureCarriera& f) { f.sav().exec(QStringLiteral("UPDATE %1 SET Mercato = 4 WHERE Id = 2").arg(f.tab(TabGiocatori))); },
     ApriContratti,
     [](MDIMain&, QWidget* w) { DallaRiga<MsgVendi>(w, 2, &Contratti::RigaRoster::Lock, [](MsgVendi* d) { test::Clicca(d->Command3); }); },
     [](MDIMain& frame, QWidget* w) { return ContrattiComeEra(frame, w, 2); }},
    {"CessioneAccettata", "Offerta di Mercato", "INSERT", TabTrasferimenti, nullptr, OffertaPerIlDue, ApriContratti,
     [](MDIMain&, QWidget* w) { DallaRiga<MsgVendi>(w, 2, &Contratti::RigaRoster::Lock, [](MsgVendi* d) { test::Clicca(d->Command1); }); },
     [](MDIMain& frame, QWidget* w) { return ContrattiComeEra(frame, w, 2); }},
    {"CessioneRifiutata", "Offerta di Mercato", "UPDATE OF Mercato", TabGiocatori, nullptr, OffertaPerIlDue, ApriContratti,
     [](MDIMain&, QWidget* w) { DallaRiga<MsgVendi>(w, 2, &Contratti::RigaRoster::Lock, [](MsgVendi* d) { test::Clicca(d->Command2); }); },
     [](MDIMain& frame, QWidget* w) { return ContrattiComeEra(frame, w, 2); }},
    {"Taglio", "Taglio Giocatore", "INSERT", TabFinanze, nullptr,
     [](FixtureCarriera& f) { f.sav().exec(QStringLiteral("UPDATE %1 SET Stipendio = 10000 WHERE Id = 4").arg(f.tab(TabGiocatori))); },
     ApriContratti,
     [](MDIMain&, QWidget* w) {
         DallaRiga<MsgTaglio>(w, 4, &Contratti::RigaRoster::Taglio, [](MsgTaglio* d) { test::Clicca(d->Command1); });
     },
     [](MDIMain& frame, QWidget* w) { return ContrattiComeEra(frame, w, 4); }},
    // The extension proposed: a refused one leaves its dialog open, which the
    // player then closes to think it over.
    {"Prolungamento", "Contrattazione proglungamento contratto", "INSERT", TabImpostazioni, "NEW.Chiave LIKE 'PROLUNG%'", nullptr,
     ApriContratti,
     [](MDIMain&, QWidget* w) {
         ProlungamentoRimasto() = false;
         DallaRiga<Allunga>(w, 4, &Contratti::RigaRoster::Rinnovo, [](Allunga* d) {
             d->txtStip->setText(QStringLiteral("600.000"));
             test::Clicca(d->Command1);
             ProlungamentoRimasto() = d->isVisible();
             if (d->isVisible()) test::Clicca(d->Command3);
         });
     },
     [](MDIMain& frame, QWidget* w) {
         return ContrattiComeEra(frame, w, 4) + Diverso(ProlungamentoRimasto(), "the proposal's dialog gone");
     }},
    // A player of the squad listed for sale from his career's card.
    {"Cedibile", "Carriera Giocatore", "UPDATE OF Cedibile", TabGiocatori, nullptr, nullptr,
     [](MDIMain& frame) -> QWidget* {
         Rosa* r = ApriRosa(frame);
         if (!r) return nullptr;
         test::Clicca(r->Righe[0].DettGio);
         auto* c = Schermo<Carriera>(frame, "Carriera");
         if (c) test::Clicca(c->chkCedibile);
         return c;
     },
     [](MDIMain&, QWidget* w) { test::Clicca(static_cast<Carriera*>(w)->SSCommand10); },
     [](MDIMain& frame, QWidget* w) {
         return Diverso(Schermo(frame, "Carriera") == w, "the career gone") +
                Diverso(static_cast<Carriera*>(w)->chkCedibile->tag() == QLatin1String("1"), "the tick lost");
     }},
};

// What a road left: the messages of its clicks ("Title: text"), the tables,
// the screens on the desk and the draws to come; with the refusal, right
// after the refused click, whether the tables were as before it and what was
// not as it was.
struct Esito {
    QString errore;
    QStringList rifiutato, delClic;
    bool tabelleComePrima = false;
    std::string comeEra;
    QMap<QString, QByteArray> tabelle;
    QString schermi;
    std::array<double, 4> prossime{};
};

QStringList DettiDa(qsizetype primo) {
    QStringList r;
    const QList<MessaggioRegistrato>& m = autopilota().messaggi();
    for (qsizetype k = primo; k < m.size(); ++k) r << m[k].titolo + QStringLiteral(": ") + m[k].testo;
    return r;
}

// The case's road on a fresh career: its screen reached by clicks, its click
// made (refused once first, with `rifiuto`).
Esito Percorri(const Caso& c, bool rifiuto) {
    Esito e;
    FixtureCarriera f;
    test::DeskDiProva desk;
    test::RegistraSchermiDellaSocieta();
    RegistraSchermiStatistiche();
    if (c.prima) c.prima(f);
    auto frame = test::FrameSulDesk();
    const QPointer<QWidget> w = c.apri(*frame);
    const auto clic = [&] {
        const qsizetype primo = autopilota().messaggi().size();
        c.clic(*frame, w);
        return DettiDa(primo);
    };
    if (!w) {
        e.errore = QStringLiteral("the screen of the click does not open");
    } else if (rifiuto) {
        test::RifiutaScrittura(f.sav(), QLatin1String(c.evento), f.tab(c.tabella), c.quando ? QLatin1String(c.quando) : QString());
        const QMap<QString, QByteArray> prima = test::ImpronteTabelle(f.sav());
        e.rifiutato = clic();
        e.tabelleComePrima = test::ImpronteTabelle(f.sav()) == prima;
        e.comeEra = w ? c.comeEra(*frame, w) : std::string("the screen clicked is gone");
        test::AmmettiScrittura(f.sav());
    }
    if (w) {
        e.delClic = clic();
        e.tabelle = test::ImpronteTabelle(f.sav());
        e.schermi = SchermiVisibili(*frame);
        for (double& x : e.prossime) x = Rnd();
    }
    frame.reset();
    RegistroSchermi::istanza().impostaDesk(desk.desk());
    test::RicollegaLogica();
    return e;
}

class ScrittureRifiutate : public ::testing::TestWithParam<Caso> {};

TEST_P(ScrittureRifiutate, TheRefusedClickIsToldAndChangesNothingAndAgainEndsAsWithoutTheRefusal) {
    const Caso& c = GetParam();
    const Esito intero = Percorri(c, false);
    ASSERT_TRUE(intero.errore.isEmpty()) << intero.errore.toStdString();
    const Esito ritentato = Percorri(c, true);
    ASSERT_TRUE(ritentato.errore.isEmpty()) << ritentato.errore.toStdString();

    // What the click asked before its write, then the failure in the game's words.
    EXPECT_EQ(ritentato.rifiutato,
              intero.delClic + QStringList{QString::fromUtf8(c.titolo) +
                                           QStringLiteral(": Operazione non riuscita, nulla è stato modificato: Errore interno "
                                                          "del database (codice 19).")});
    EXPECT_TRUE(ritentato.tabelleComePrima);
    EXPECT_EQ(ritentato.comeEra, "");

    EXPECT_EQ(ritentato.delClic, intero.delClic);
    EXPECT_EQ(test::TabelleDiverse(ritentato.tabelle, intero.tabelle), "");
    EXPECT_EQ(ritentato.schermi, intero.schermi);
    EXPECT_EQ(ritentato.prossime, intero.prossime);
}

INSTANTIATE_TEST_SUITE_P(Desk, ScrittureRifiutate, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace

}  // namespace scritturerifiutate
