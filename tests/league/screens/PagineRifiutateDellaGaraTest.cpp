// A page opened during the live match whose read is refused, as the player
// meets it: a career of the real base loaded from the menu on the eve of a
// Serie A day, its match watched on TV with the other games by radio, played
// by clicks alone (the game's own application object, the autopilot off,
// the game's own message box). At the breaks the player opens the radio page
// (at 10', 20' and 30'), a player's card and the detail panel; on one road
// each of them meets a read the database refuses, on the other nothing is
// refused. A page that only shows never ends the match: the radio page says
// once, under its own title, what it could not read and shows the rest, the
// card says it cannot open, the panel shows what the match itself knows; the
// match goes on, and the day ends as on the road without the refusals.
// A read the disk refuses is another matter: SQLite answers it by ending
// the day's whole transaction, so the day cannot go on; it fails whole at
// once, nothing of it on the disk, and the player is told why.
#include "core/Contesto.h"
#include "engine/Partita.h"
#include "engine/screens/Gara.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/MsgBoxxo.h"
#include "league/screens/Programma.h"
#include "prematch/screens/PrePartita.h"
#include "stats/screens/DatiGioc.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/LetturaRifiutata.h"
#include "support/StagioneGiocata.h"
#include "support/StatoCarriera.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <span>

using namespace corvana;

namespace {

// A home match of Serie A on 13 January 2008 (the played season of seed 7,
// club 20, loaded after 61 days, the game's generator at 7), on TV.
constexpr int kSeme = 7, kSquadra = 20, kGiorni = 61;
constexpr int kAzioni = 400;

enum class Pagina { Radio, Scheda, Pannello };

// What the player opens, at which break, and which read is refused there.
struct Apertura {
    const char* nome;
    const char* sosta;  // the match's clock
    Pagina pagina;
    bool base;            // the refused table is the base's (the competitions), else the save's
    const char* tabella;  // with %1 for the career's slot
    // The refused rows: %1 the user's club, %2 the player opened (empty: every row).
    const char* righe;
    // The player reads, once, under this title, a text that starts so (none: nothing told).
    const char* titolo;
    const char* detto;
    test::Rifiuto come = test::Rifiuto::Motore;
};

const Apertura kAperture[] = {
    {"radio_senza_squadre", "10:00", Pagina::Radio, false, "Squadre_%1", "", "Serie A",
     "Impossibile leggere le partite della giornata e la classifica: la lettura non ha modificato nulla. "},
    {"scheda", "10:00", Pagina::Scheda, false, "Giocatori_%1", "Id = %2", "Scheda Giocatore",
     "Impossibile leggere la scheda del giocatore: la lettura non ha modificato nulla. "},
    {"radio_senza_classifica", "20:00", Pagina::Radio, false, "Squadre_%1", "Id = %1", "Serie A",
     "Impossibile leggere la classifica: la lettura non ha modificato nulla. "},
    {"radio_senza_nome", "30:00", Pagina::Radio, true, "T_serie", "", "Risultati in tempo reale",
     "Impossibile leggere il nome della competizione: la lettura non ha modificato nulla. "},
    {"pannello", "30:00", Pagina::Pannello, false, "Giocatori_%1", "Id = %2", nullptr, nullptr},
};

// The radio page as it showed: its heading, its games (without the minute,
// which is only shown) and its standings.
struct PaginaVista {
    QString titolo;
    QStringList gare, classifica;
};

// What one opening showed and told.
struct Visto {
    bool aperta = false;  // the page, the card or the panel came on screen
    PaginaVista radio;
    QStringList detti;  // the messages while it opened
};

QString Orologio(const Partita& p) {
    return QStringLiteral("%1:%2").arg(p.Minuti(), 2, 10, QLatin1Char('0')).arg(p.Secondi(), 2, 10, QLatin1Char('0'));
}

// The cell of a player's name on the box score, in its viewport.
QPoint CellaNome(Gara* g, int slot, QTableWidget** tabella) {
    *tabella = g->Tabellino[slot <= 12 ? 0 : 1];
    return (*tabella)->visualRect((*tabella)->model()->index((slot - 1) % 12, 1)).center();
}

// A disk that fails as the radio page reads the clubs, at the first break.
const Apertura kDisco[] = {
    {"radio_disco", "10:00", Pagina::Radio, false, "Squadre_%1", "", nullptr, nullptr, test::Rifiuto::Disco},
};

// The player: at each break, the openings of the plan, one at a time.
class Curioso {
public:
    Curioso(bool rifiuta, std::span<const Apertura> piano) : rifiuta_(rifiuta), piano_(piano) {}

    bool guarda(QWidget* m) {
        if (auto* b = qobject_cast<MsgBoxxo*>(m)) {
            if (corrente_) visti[corrente_->nome].detti << b->Titolo->text() + QStringLiteral(": ") + b->msg->text();
            return false;  // answered as the player answers it
        }
        if (auto* r = qobject_cast<Programma*>(m)) {
            if (ultima_) {
                Visto& v = visti[ultima_->nome];
                v.aperta = true;
                v.radio.titolo = r->titolino->text();
                for (const GaraRadio& g : r->vista().Gare)
                    v.radio.gare << g.NomeCasa + QStringLiteral(" - ") + g.NomeOspiti + u' ' + g.Punteggio.section(u' ', 0, 0);
                for (const PostoRadio& p : r->vista().Classifica) v.radio.classifica << p.Nome + u' ' + QString::number(p.Punti);
            }
            test::Clicca(r->SSCommand1);
            return true;
        }
        if (auto* d = qobject_cast<DatiGioc*>(m)) {
            if (ultima_) visti[ultima_->nome].aperta = true;
            test::Clicca(d->Image1);
            return true;
        }
        auto* g = qobject_cast<Gara*>(m);
        if (g && inAttesa_) return true;
        if (!g || g->terminata() || g->occupato() || g->orologioInCorso()) return false;
        const Partita& p = g->partita();
        if (!p.GiocatoriDaSostituireUtente().empty()) return false;  // the change that is due, first, as the walker makes it
        if (prossima_ == piano_.size() || Orologio(p) != QLatin1String(piano_[prossima_].sosta)) return false;
        // Opened from the event loop, as the player's click comes: what the
        // opening tells in turn is answered too. The match waits meanwhile.
        const Apertura& a = piano_[prossima_++];
        inAttesa_ = true;
        QTimer::singleShot(0, [this, g = QPointer<Gara>(g), &a] {
            if (g) apri(g, a);
            inAttesa_ = false;
        });
        return true;
    }

    std::map<std::string, Visto> visti;

private:
    void apri(Gara* g, const Apertura& a) {
        const Partita& p = g->partita();
        const int slot = p.LatoUtente() + (a.pagina == Pagina::Pannello ? 2 : 1);
        const int id = p.Riga(slot).Id;
        Database& db = a.base ? DbBas() : DbSav();
        const QString tabella = QString::fromLatin1(a.tabella).replace(QLatin1String("%1"), QString::number(ctx().SlotCarriera));
        const QString righe = QString::fromLatin1(a.righe)
                                  .replace(QLatin1String("%1"), QString::number(ctx().IdSquadraUtente))
                                  .replace(QLatin1String("%2"), QString::number(id));
        if (rifiuta_) test::RifiutaLettura(db, tabella, righe, a.come);
        // what is told while it opens is its own; what it opens may come in front later
        visti[a.nome];
        ultima_ = corrente_ = &a;
        QTableWidget* t = nullptr;
        const QPoint nome = CellaNome(g, slot, &t);
        switch (a.pagina) {
        case Pagina::Radio:
            test::Clicca(g->cmdRadio);
            break;
        case Pagina::Scheda: {
            QContextMenuEvent e(QContextMenuEvent::Mouse, nome, t->viewport()->mapToGlobal(nome));
            QApplication::sendEvent(t->viewport(), &e);
            break;
        }
        case Pagina::Pannello: {
            // the pointer left on the name until the panel's timer runs out
            QMouseEvent e(QEvent::MouseMove, nome, t->viewport()->mapToGlobal(nome), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(t->viewport(), &e);
            if (g->TimerDett->isActive()) QMetaObject::invokeMethod(g->TimerDett, "timeout");
            visti[a.nome].aperta = g->PiccDett->isVisible();
            break;
        }
        }
        corrente_ = nullptr;
        // a refusal of the disk went with the transaction it ended
        if (rifiuta_ && !db.transazioneCaduta()) test::AmmettiLettura(db, tabella);
    }

    bool rifiuta_;
    std::span<const Apertura> piano_;
    bool inAttesa_ = false;  // an opening on its way
    size_t prossima_ = 0;
    const Apertura* corrente_ = nullptr;
    const Apertura* ultima_ = nullptr;
};

struct Esito {
    QString errore;
    Data giorno;
    QStringList partita;  // the score and the quarters at the end of the match
    QStringList letti;    // every message read
    QMap<QString, QByteArray> impronta;
    std::map<std::string, Visto> visti;
    // The save as the day first began (the pre-match's Continue), and as it
    // was when the player was first told that the day failed.
    QMap<QString, QByteArray> primaDelGiorno, alFallimento;
    QString fallimento;        // that message
    QString titoloPrePartita;  // the title of the screen whose Continue began the day
};

constexpr const char* kNonRiuscita = "Operazione non riuscita, nulla è stato modificato: ";

// The career loaded from the menu and its next day played by clicks, the
// match on TV with the other games by radio; the pages of the plan opened at
// their breaks, their reads refused when `rifiuta`.
Esito Percorri(bool rifiuta, std::span<const Apertura> piano = kAperture) {
    Esito e;
    test::Giocatore g(kSeme);
    if (!test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), kSquadra, kGiorni)) {
        e.errore = QStringLiteral("la stagione giocata non si copia");
        return e;
    }
    g.frame()->resize(1280, 1024);
    g.caricaLaPrimaCarriera();
    g.passo(QStringLiteral("PrePartita"), [&e](QWidget* s) {
        auto* pre = static_cast<PrePartita*>(s);
        if (e.primaDelGiorno.isEmpty()) {
            e.primaDelGiorno = test::ImpronteTabelle(DbSav(), test::Righe::InOrdine);
            e.titoloPrePartita = pre->TitoloVerde->text();
        }
        if (pre->cmdRadio->isEnabled() && pre->cmdRadio->tag() == QLatin1String("Falso")) test::Clicca(pre->cmdRadio);
        if (pre->Label2->text() != QLatin1String("Tv")) test::Clicca(pre->cmdScore);
        test::Clicca(pre->SSCommand10);
    });
    Curioso chi(rifiuta, piano);
    g.osservaModali([&chi, &e](QWidget* m) {
        auto* b = qobject_cast<MsgBoxxo*>(m);
        const QString detto = b ? b->Titolo->text() + QStringLiteral(": ") + b->msg->text() : QString();
        if (e.fallimento.isEmpty() && b && b->msg->text().startsWith(QString::fromUtf8(kNonRiuscita))) {
            e.fallimento = detto;
            e.alFallimento = test::ImpronteTabelle(DbSav(), test::Righe::InOrdine);
        }
        return chi.guarda(m);
    });
    g.osservaSchermi([&e](QWidget* s) {
        auto* gara = qobject_cast<Gara*>(s);
        if (!gara || !gara->terminata()) return;
        e.partita = QStringList{gara->Label7->text() + u'-' + gara->Label8->text()};
        for (size_t q = 0; q < gara->Casa.size(); ++q) e.partita << gara->Casa[q]->text() + u'-' + gara->Fuori[q]->text();
    });

    g.avvia();
    g.gioca([] { return true; }, 50);
    if (statoFrame().partita.giocaOggi) g.preparaPartita();
    if (!g.errore().isEmpty() || !statoFrame().partita.giocaOggi || statoFrame().partita.serie != QLatin1String("A")) {
        e.errore = g.errore().isEmpty() ? QStringLiteral("nessuna partita di serie A il ") + ctx().DataCorrente.testo() : g.errore();
        return e;
    }
    e.giorno = ctx().DataCorrente;
    g.scrivania(true);
    g.gioca([&e] { return ctx().DataCorrente > e.giorno; }, kAzioni);
    e.errore = g.errore();
    e.letti = g.messaggi();
    e.impronta = test::ImpronteTabelle(DbSav(), test::Righe::InOrdine);
    e.visti = chi.visti;
    return e;
}

// The day played on both roads, from the event loop: without the refusals
// of `piano`, then with them; `confronta` compares what each left.
void SuEntrambeLeStrade(std::span<const Apertura> piano, const std::function<void(const Esito& senza, const Esito& con)>& confronta) {
    test::Applicazione();
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, kSquadra, kGiorni).isEmpty()) << errore.toStdString();
    test::NelCicloDegliEventi([&] {
        const Esito senza = Percorri(false, piano);
        ASSERT_TRUE(senza.errore.isEmpty()) << senza.errore.toStdString();
        const Esito con = Percorri(true, piano);
        ASSERT_TRUE(con.errore.isEmpty()) << con.errore.toStdString();
        ASSERT_EQ(con.giorno, senza.giorno);
        confronta(senza, con);
    });
}

TEST(PagineRifiutateDellaGara, AReadRefusedOnAPageOfTheLiveMatchIsToldOnceTheRestShownAndTheDayEndsAsWithoutIt) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    SuEntrambeLeStrade(kAperture, [](const Esito& senza, const Esito& con) {
        QStringList detti;
        for (const Apertura& a : kAperture) {
            SCOPED_TRACE(a.nome);
            ASSERT_EQ(senza.visti.count(a.nome), 1u) << "never opened: the match no longer has its break at " << a.sosta;
            ASSERT_EQ(con.visti.count(a.nome), 1u) << "never opened: the match ended at its refusal?";
            const Visto& s = senza.visti.at(a.nome);
            const Visto& c = con.visti.at(a.nome);
            EXPECT_TRUE(s.aperta);
            EXPECT_TRUE(s.detti.isEmpty()) << s.detti.join(u'\n').toStdString();
            // Told once, under the page's own title, or not at all.
            if (a.detto) {
                ASSERT_EQ(c.detti.size(), 1) << c.detti.join(u'\n').toStdString();
                EXPECT_TRUE(c.detti.front().startsWith(QLatin1String(a.titolo) + QStringLiteral(": ") + QString::fromUtf8(a.detto)))
                    << c.detti.front().toStdString();
                detti << c.detti;
            } else {
                EXPECT_TRUE(c.detti.isEmpty()) << c.detti.join(u'\n').toStdString();
            }
        }
        // What each showed of the rest.
        const auto radio = [](const Esito& e, const char* nome) { return e.visti.at(nome).radio; };
        const PaginaVista tutta = radio(senza, "radio_senza_squadre");
        EXPECT_EQ(tutta.titolo, "Serie A");
        EXPECT_FALSE(tutta.gare.isEmpty());
        EXPECT_FALSE(tutta.classifica.isEmpty());
        const PaginaVista vuota = radio(con, "radio_senza_squadre");
        EXPECT_TRUE(con.visti.at("radio_senza_squadre").aperta);
        EXPECT_EQ(vuota.titolo, "Serie A");
        EXPECT_EQ(vuota.gare, QStringList());
        EXPECT_EQ(vuota.classifica, QStringList());
        const PaginaVista senzaClassifica = radio(con, "radio_senza_classifica");
        EXPECT_EQ(senzaClassifica.titolo, "Serie A");
        EXPECT_EQ(senzaClassifica.gare, radio(senza, "radio_senza_classifica").gare);
        EXPECT_EQ(senzaClassifica.classifica, QStringList());
        const PaginaVista senzaNome = radio(con, "radio_senza_nome");
        EXPECT_EQ(senzaNome.titolo, "Risultati in tempo reale");
        EXPECT_EQ(senzaNome.gare, radio(senza, "radio_senza_nome").gare);
        EXPECT_EQ(senzaNome.classifica, radio(senza, "radio_senza_nome").classifica);
        EXPECT_FALSE(con.visti.at("scheda").aperta);   // the card says it cannot open
        EXPECT_TRUE(con.visti.at("pannello").aperta);  // the panel shows what the match knows

        // The match went on, and the day ended as without the refusals.
        ASSERT_FALSE(senza.partita.isEmpty());
        EXPECT_EQ(con.partita, senza.partita);
        QStringList letti = con.letti;
        for (const QString& d : detti) letti.removeOne(d);
        EXPECT_EQ(letti, senza.letti);
        EXPECT_EQ(test::TabelleDiverse(con.impronta, senza.impronta), "");
    });
}

// The same day with the disk failing as the radio page reads: SQLite ends
// the day's transaction with the read, so the page does not go on without
// it; the match's window closes, the day fails whole (the save as before
// it), and the player reads once why. The same day played again ends as on
// the road without the failure.
TEST(PagineRifiutateDellaGara, AReadTheDiskRefusesEndsTheDaysTransactionAndTheDayFailsWholeAndIsTold) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    SuEntrambeLeStrade(kDisco, [](const Esito& senza, const Esito& con) {
        EXPECT_TRUE(senza.fallimento.isEmpty()) << senza.fallimento.toStdString();
        ASSERT_EQ(con.visti.count("radio_disco"), 1u) << "never opened: the match no longer has its break at 10:00";

        // Failed at once and whole: no page, nothing of the day on the disk.
        const Visto& radio = con.visti.at("radio_disco");
        EXPECT_FALSE(radio.aperta);
        EXPECT_TRUE(radio.detti.isEmpty()) << radio.detti.join(u'\n').toStdString();
        // under the title of the pre-match, whose Continue the day failed
        ASSERT_FALSE(con.titoloPrePartita.isEmpty());
        EXPECT_EQ(con.fallimento, con.titoloPrePartita + QStringLiteral(": ") + QString::fromUtf8(kNonRiuscita) +
                                      QStringLiteral("Il disco non ha letto o scritto i file del gioco. Non si è perso "
                                                     "nulla di quanto già salvato: controllare il disco e proseguire."));
        ASSERT_FALSE(con.primaDelGiorno.isEmpty());
        EXPECT_EQ(test::TabelleDiverse(con.alFallimento, con.primaDelGiorno), "");
        // Told once; played again, the day ends as without the failure.
        QStringList letti = con.letti;
        EXPECT_EQ(letti.removeAll(con.fallimento), 1) << con.letti.join(u'\n').toStdString();
        EXPECT_EQ(letti, senza.letti);
        ASSERT_FALSE(senza.partita.isEmpty());
        EXPECT_EQ(con.partita, senza.partita);
        EXPECT_EQ(test::TabelleDiverse(con.impronta, senza.impronta), "");
    });
}

}  // namespace
