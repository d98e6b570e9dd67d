#include "app/screens/impaginazione/Percorso.h"
#include "aftermath/Vincitore.h"
#include "app/screens/impaginazione/Carriera.h"
#include "app/screens/impaginazione/Difetti.h"
#include "career/screens/Continua.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "cups/screens/AllStar.h"
#include "engine/Partita.h"
#include "engine/screens/AzioneGara.h"
#include "eurocups/screens/Sorteggio.h"
#include "frame/screens/Attesa.h"
#include "frame/screens/Gironi.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/SottoMenu.h"
#include "market/Offerta.h"
#include "market/screens/MsgOfferta.h"
#include "market/screens/MsgVendi.h"
#include "platform/base/Formato.h"
#include "platform/db/Database.h"
#include "season/FineStagione.h"
#include "stats/screens/AlboVincitore.h"
#include "support/AppSchermi.h"
#include "support/Caratteri.h"
#include "support/StagioneGiocata.h"

#include <QDialog>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace corvana::impaginazione {

void Percorso::guarda(const SchermoDaLeggere& r, QWidget* s, const QString& vista) {
    const QString nome = vista.isEmpty() ? Vista(r) : vista;
    QStringList d = Difetti(s, desk_, r, &visti.tabelle);
    for (const auto& [cosa, n] : Conta(s, QLatin1String(r.nome), visti))
        if (n && qEnvironmentVariableIsSet("CORVANA_IMPAGINAZIONE_TRACCIA")) qInfo("%s: %d of %s", qPrintable(nome), n, qPrintable(cosa));
    if (test::SchermateRichieste())
        test::SalvaSchermata(s->isWindow() ? s : g_->frame(),
                             QStringLiteral("impaginazione_%1.png").arg(QString(nome).replace(u'/', u'_').replace(u' ', u'_')));
    difetti[nome] << d;
}

// A group picker or a drop-down list opened while a view waits for its
// choice: answered with it as the player does (the letter clicked, the
// list's row under the mouse and clicked), or closed when it has no such
// choice.
bool Percorso::scegli(QWidget* m) {
    if (!scelta_) return false;
    const int k = *scelta_;
    if (auto* g = qobject_cast<Gironi*>(m)) {
        sceltaAperta_ = true;
        const auto lettere = g->findChildren<Immagine*>(QRegularExpression(QStringLiteral("^Giron\\d+$")));
        if (k >= lettere.size()) {
            sceltaOltre_ = true;
            g->reject();
            return true;
        }
        Clic(g->Giron(k));
        sceltaFatta_ = g->scelta().value_or(QString());
        return true;
    }
    if (auto* t = qobject_cast<Tendina*>(m)) {
        sceltaAperta_ = true;
        if (k >= static_cast<int>(t->lblCombo.size())) {
            sceltaOltre_ = true;
            t->reject();
            return true;
        }
        sceltaFatta_ = t->lblCombo[static_cast<size_t>(k)]->text().trimmed();
        if (sceltaFatta_.isEmpty()) sceltaFatta_ = QStringLiteral("vuota");
        t->sopra(k);
        test::Clic(t->lblCombo[static_cast<size_t>(k)]);
        return true;
    }
    return false;
}

// A modal window in front: looked at when a row waits for it (the opened
// row's, or a row of the walk by its name); the live match at its start and
// at its end. A window the player's steps do not answer is closed here.
bool Percorso::modale(QWidget* m) {
    if (scegli(m)) return true;
    // the amount offered for a player: the widest the game takes, typed and confirmed
    if (auto* o = qobject_cast<MsgOfferta*>(m)) {
        o->Text1->setText(FormatoNumero(kOffertaMassima));
        Clic(o->Command1);
        return true;
    }
    const QString nome = m->objectName().isEmpty() ? QLatin1String(m->metaObject()->className()) : m->objectName();
    if (auto* g = qobject_cast<Gara*>(m)) {
        if (gara_ != g) {
            gara_ = g;
            test::Elabora();
            inizioGara_ = test::PosizioniDi(g);
        } else if (g->terminata() && !difetti.count(QStringLiteral("Gara"))) {
            // at the end of its widest game, and the summary of that game;
            // the match's own figures back once looked at
            Partita& p = g->partita();
            const Partita giocata = p;
            PartitaPiuLarga(p);
            p.AggiornaSchermo();
            riepilogoLargo_ = CreaRiepilogo(p);
            BandiereDiOgniRiga(*riepilogoLargo_);
            for (QTableWidget* t : g->Tabellino)
                if (const QTableWidgetItem* totale = t->item(12, 6); !totale || totale->text() != QString::number(kPuntiPiuLarghi))
                    difetti[QStringLiteral("Gara")] << QStringLiteral("the widest points of a side not in its box score: %1")
                                                           .arg(totale ? totale->text() : QStringLiteral("no cell"));
            for (const SchermoDaLeggere& r : Schermi())
                if (QLatin1String(r.nome) == QLatin1String("Gara")) guarda(r, g);
            difetti[QStringLiteral("Gara")] << test::PosizioniCambiate(g, inizioGara_);
            difetti[QStringLiteral("Gara")] << OrologioAOgniMinuto(g, visti.misure);
            p.TabellaGara = giocata.TabellaGara;
            p.PuntiCasa = giocata.PuntiCasa;
            p.PuntiOspiti = giocata.PuntiOspiti;
            p.Quarti = giocata.Quarti;
            p.AggiornaSchermo();
        }
        return false;
    }
    const bool rispostaDalGiocatore = qobject_cast<MsgBoxxo*>(m) || qobject_cast<AzioneGara*>(m) || qobject_cast<MsgVendi*>(m) ||
                                      qobject_cast<AlboVincitore*>(m) || qobject_cast<AllStar*>(m) || qobject_cast<Sorteggio*>(m);
    // the draw once every club is placed
    if (auto* d = qobject_cast<Sorteggio*>(m); d && !d->finito()) return false;
    if (ultimaModale_ != m) {
        ultimaModale_ = m;
        const SchermoDaLeggere* r = attesa_;
        if (!r)
            for (const SchermoDaLeggere& x : Schermi())
                if (x.quando == Quando::Percorso && nome == QLatin1String(x.nome) && !difetti.count(Vista(x))) r = &x;
        if (r) {
            if (qEnvironmentVariableIsSet("CORVANA_IMPAGINAZIONE_TRACCIA"))
                qInfo("modale %s %d,%d %dx%d in %d,%d %dx%d", qPrintable(nome), m->frameGeometry().x(), m->frameGeometry().y(),
                      m->frameGeometry().width(), m->frameGeometry().height(), desk_->window()->geometry().x(),
                      desk_->window()->geometry().y(), desk_->window()->geometry().width(), desk_->window()->geometry().height());
            attesa_ = nullptr;
            if (r->modale && r->prepara && (r->quando == Quando::FineStagione || r->quando == Quando::NuovaStagione) &&
                nome != QLatin1String(r->nome)) {
                // a window the row's clicks opened: as it shows
            } else if (r->modale && r->prepara) {
                r->prepara(m);
            }
            guarda(*r, m);
        }
    }
    if (rispostaDalGiocatore) return false;
    static_cast<QDialog*>(m)->done(QDialog::Rejected);
    return true;
}

namespace {

// The windows on the desk now, to tell the ones a screen opens from them.
std::vector<QPointer<QWidget>> SulDesk(QWidget* desk) {
    std::vector<QPointer<QWidget>> v;
    for (QWidget* w : desk->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible()) v.emplace_back(w);
    return v;
}

}  // namespace

// Row `r`'s screen opened by name, with its parameters and its clicks (a
// modal row's window is looked at by modale() meanwhile).
QPointer<QWidget> Percorso::apri(const SchermoDaLeggere& r) {
    ParametriSchermo p = r.parametri;
    // the season that ends
    if (p.contains(QStringLiteral("anno"))) p.insert(QStringLiteral("anno"), ctx().DataCorrente.anno());
    // a player of the user's club: the card and the career of the first of the roster
    for (const char* chiave : {"id", "IdGiocatoreCarriera"})
        if (p.contains(QLatin1String(chiave)) && p.value(QLatin1String(chiave)).toInt() == 0)
            p.insert(QLatin1String(chiave),
                     DbSav()
                         .scalar(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Posiz, Id LIMIT 1").arg(TabGiocatori()),
                                 {ctx().IdSquadraUtente})
                         .toInt());
    if (r.finestra.isValid()) g_->frame()->resize(r.finestra);
    test::Elabora();
    attesa_ = r.modale ? &r : nullptr;
    QPointer<QWidget> s;
    if (QLatin1String(r.nome) == QLatin1String("AlboVincitore")) MostraVincitore(QStringLiteral("A"));
    else if (QLatin1String(r.nome) == QLatin1String("AllStarRisu")) ApriSchermo(QStringLiteral("AllStarRisu"), p);
    else s = RegistroSchermi::istanza().crea(QLatin1String(r.nome), p);
    test::Elabora();
    if (s && r.prepara) r.prepara(s);
    test::Elabora();
    return s;
}

// Closes the screen `s` and every window it opened on the desk in its place
// or beside it (Staff, Offerte): those not among `prima`.
void Percorso::chiudi(QPointer<QWidget> s, const std::vector<QPointer<QWidget>>& prima) {
    attesa_ = nullptr;
    delete s;
    g_->frame()->resize(1280, 1024);
    for (QWidget* w : desk_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && std::find(prima.begin(), prima.end(), w) == prima.end() && !qobject_cast<SottoMenu*>(w)) delete w;
    test::Elabora();
}

// Every other view of row `r`'s screen: each control of the row's views
// clicked in turn, on the screen opened afresh for each (`afresco`; else on
// the screen `s` itself, one click after the other), each choice of the picker a click
// opens a view of its own. A click that closes the screen, or opens another
// one in its place, opens no view of it.
void Percorso::viste(const SchermoDaLeggere& r, QWidget* s, bool afresco) {
    if (!r.viste) return;
    QStringList nomi;
    {
        const auto prima = SulDesk(desk_);
        QPointer<QWidget> primo = afresco ? apri(r) : QPointer<QWidget>(s);
        if (!primo) return;
        for (QWidget* c : r.viste(primo)) {
            QString n = c->toolTip().isEmpty() ? test::impaginazione::Nome(c) : c->toolTip();
            n.replace(u'/', u'-');
            while (nomi.contains(n)) n += u'+';
            nomi << n;
        }
        if (afresco) chiudi(primo, prima);
    }
    for (int k = 0; k < nomi.size(); ++k)
        for (int scelta = 0;; ++scelta) {
            const auto prima = SulDesk(desk_);
            QPointer<QWidget> vista = afresco ? apri(r) : QPointer<QWidget>(s);
            if (!vista) return;
            const std::vector<QWidget*> controlli = r.viste(vista);
            if (k >= static_cast<int>(controlli.size())) {
                difetti[Vista(r)] << QStringLiteral("a view's control went missing: %1").arg(nomi[k]);
                if (afresco) chiudi(vista, prima);
                return;
            }
            scelta_ = scelta;
            sceltaAperta_ = sceltaOltre_ = false;
            sceltaFatta_.clear();
            if (qEnvironmentVariableIsSet("CORVANA_IMPAGINAZIONE_TRACCIA"))
                qInfo("%s/%s #%d", qPrintable(Vista(r)), qPrintable(nomi[k]), scelta);
            const test::Caratteri caratteri = test::CaratteriDi(vista);
            Clic(controlli[static_cast<size_t>(k)]);
            test::Elabora();
            scelta_.reset();
            const QList<QWidget*> ora = desk_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            const bool altro = std::any_of(ora.cbegin(), ora.cend(), [&](QWidget* w) {
                return w != vista && w->isVisible() && !qobject_cast<SottoMenu*>(w) &&
                       std::find(prima.begin(), prima.end(), w) == prima.end();
            });
            if (!sceltaOltre_ && vista && vista->isVisible() && !altro) {
                const QString nome = Vista(r) + u'/' + nomi[k] + (sceltaAperta_ ? u'/' + sceltaFatta_ : QString());
                guarda(r, vista, nome);
                // its captions in the fonts they were first shown in
                difetti[nome] << test::CaratteriCambiati(vista, caratteri, QStringLiteral("a click on ") + nomi[k]);
            }
            if (afresco) chiudi(vista, prima);
            if (!afresco && (!vista || !vista->isVisible())) return;
            if (!sceltaAperta_ || sceltaOltre_) break;
        }
}

// The rows opened by name (while the season's summary waits, or on the
// desk of the next season), each looked at in every view and closed.
void Percorso::perNome(Quando quando) {
    for (const SchermoDaLeggere& r : Schermi()) {
        if (r.quando != quando) continue;
        if (qEnvironmentVariableIsSet("CORVANA_IMPAGINAZIONE_TRACCIA")) qInfo("%s", qPrintable(Vista(r)));
        const auto prima = SulDesk(desk_);
        QPointer<QWidget> s = apri(r);
        if (s && !r.modale) guarda(r, s);
        if (attesa_) difetti[Vista(r)] << QStringLiteral("no modal window opened");
        if (!s && !r.modale) difetti[Vista(r)] << QStringLiteral("the screen did not open, or closed itself");
        attesa_ = nullptr;
        chiudi(s, prima);
        if (!r.modale) viste(r, nullptr, true);
    }
}

// The desk of the next season, its figures and the clubs' histories at
// their widest (CifrePiuLargheNuovaStagione, StoriePiuLarghe): its bars, then each submenu of the side bar
// opened (its slide run to its end) and closed; then the rows opened by name
// there.
void Percorso::scrivania() {
    MDIMain* f = g_->frame();
    CifrePiuLargheNuovaStagione();
    StoriePiuLarghe();
    f->AggiornaAlto();
    for (const SchermoDaLeggere& r : Schermi())
        if (r.quando == Quando::Scrivania && QLatin1String(r.nome) == QLatin1String("Scrivania")) guarda(r, f->desk());
    for (int k = 0; k < 4; ++k) {
        Clic(f->lato()->Image1[static_cast<size_t>(k)]);
        auto* m = f->desk()->findChild<SottoMenu*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(m, nullptr) << k;
        Aperto(m);
        for (const SchermoDaLeggere& r : Schermi())
            if (r.quando == Quando::Scrivania && m->objectName() == QLatin1String(r.nome)) guarda(r, m);
        QPointer<SottoMenu> chiuso(m);
        Clic(m->chiusura());
        m->Timer2->setInterval(0);
        while (chiuso) test::Elabora();
    }
    perNome(Quando::NuovaStagione);
}

void Percorso::cammina() {
    g_ = std::make_unique<test::Giocatore>(kSeme);
    test::Giocatore& g = *g_;
    // the coach stays at his club, of the base's widest town: the planner's
    // friendly at home is played there
    test::StradeDelNo resta;
    resta.restaNelClub = true;
    g.prendi(resta);
    ASSERT_TRUE(test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), kClub));
    NomiPiuLunghi(g.cartella().percorso());
    CifrePiuLarghe(g.cartella().percorso());
    if (::testing::Test::HasFatalFailure()) return;
    g.frame()->resize(1280, 1024);
    desk_ = g.frame()->desk();
    g.osservaModali([this](QWidget* m) { return modale(m); });

    // The career loaded from the menu's load screen, the first one listed.
    g.passo(QStringLiteral("Menu"), [](QWidget* s) { Clic(s->findChild<QWidget*>(QStringLiteral("SSCommand2"))); });
    g.passo(QStringLiteral("Continua"), [](QWidget* s) {
        auto* c = static_cast<Continua*>(s);
        Clic(c->CasaImg[0]);
        Clic(c->SSCommand10);
    });
    // The national team's call-ups: the walker's own step (the strongest of
    // each role in turn, until the twelve are called).
    g.osservaSchermi([&](QWidget* s) {
        for (const SchermoDaLeggere& r : Schermi())
            if (r.quando == Quando::Percorso && s->objectName() == QLatin1String(r.nome) && !difetti.count(Vista(r))) {
                auto* w = qobject_cast<Wait*>(s);
                if (w && riepilogoLargo_) w->riempi(*riepilogoLargo_);
                guarda(r, s);
                if (w) difetti[Vista(r)] << BandiereInColonna(w, visti.misure);
                viste(r, s, false);
            }
    });
    g.avvia();
    g.giocaFinoA(QStringLiteral("Riepilogo"), 50);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    ASSERT_EQ(LeggiSerieSquadra(ctx().IdSquadraUtente).toString(), "A");
    g.visita([this](MDIMain& f) {
        SoldiPiuLarghi();
        const StatiPiuLarghi stati;
        f.AggiornaAlto();
        perNome(Quando::FineStagione);
    });

    // The season's end by its screens, the summer's call-ups and draw, and
    // the new season to its first matches, from the tournament's first (or,
    // in a summer without one, the season's) a player of each team out of
    // them; then its desk.
    const auto fineStagione = [] { return LeggiStatoFineStagione().esiste && !FineStagioneDaCompletare() && !ctx().StagioneFinita; };
    g.gioca([&] { return TorneoConvocato() || fineStagione(); }, 20000);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    g.visita([](MDIMain&) { IndisponibiliDellEstate(); });
    g.gioca(fineStagione, 20000);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    g.giocaGiorni(20, 2000);
    EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    g.visita([this](MDIMain&) { scrivania(); });
    g_.reset();
}

}  // namespace corvana::impaginazione
