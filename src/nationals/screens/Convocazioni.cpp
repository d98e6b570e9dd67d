/*
 * Builds and drives the call-up screen: a left list of up to Righe available players of the chosen
 * role, and a right column of kConvocati call-up slots. A role picked from the drop-down is loaded
 * by the extract button through GiocatoriDisponibili, which leaves out every player already in a
 * slot. mostrati_ keeps the shown players row by row, and convocati_ keeps the called-up players
 * slot by slot. Each add or removal rewrites a slot and reloads the list, and then mostraConteggio
 * swaps the cover for Continue once every slot is filled. Continue hands the list to
 * ConfermaConvocazioni and closes the screen only if that succeeds.
 */
#include "nationals/screens/Convocazioni.h"

#include "core/Contesto.h"
#include "frame/screens/Gironi.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "squad/screens/ControlliSquadra.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace corvana {

namespace {
// A list's header at the height `top`: each title over its column (left, width).
struct Titolo {
    const char* testo;
    int left, width;
};
// Each title becomes a label 240 twips high, named after nome and its position; for example, the
// second title of "Label3_0" is named "Label3_0_1".
void intestazione(QWidget* padre, const QString& nome, int top, std::initializer_list<Titolo> titoli) {
    int k = 0;
    for (const Titolo& t : titoli)
        Etichetta(padre, QStringLiteral("%1_%2").arg(nome).arg(k++), t.left, top, t.width, 240, QString::fromUtf8(t.testo));
}
}  // namespace

Convocazioni::Convocazioni(QWidget* parent) : ConBordo<QWidget>(parent) {
    setObjectName(QStringLiteral("Convocazioni"));
    setFixedSize(Tw(11400), Tw(7560));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Convocazioni.gif"));
    if (MDIMain* f = MDIMain::corrente()) f->NascondiPannelli();

    Etichetta(this, QStringLiteral("Serie"), 240, 600, 5400, 300, QStringLiteral("Giocatori a disposizione"))
        ->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 10pt;"));
    Label15[0] = Etichetta(this, QStringLiteral("Label15_0"), 240, 990, 1800, 270, QStringLiteral("Ruolo da visualizzare"));
    // the drop-down a little narrower, so that its caption stands whole beside it
    cmbImmag = Figura(this, QStringLiteral("cmbImmag"), 2100, 990, 1680, 270);
    cmbImmag->setScaledContents(true);
    cmbImmag->impostaImmagine(QStringLiteral("Graphics\\Button\\Combo.gif"));
    cmbImmag->setCursor(Qt::PointingHandCursor);
    // the chosen role written on the drop-down's plate, clear of its arrow;
    // a click on it is the drop-down's
    lblCombo = Etichetta(this, QStringLiteral("lblCombo"), 2160, 990, 1260, 270);
    lblCombo->setAttribute(Qt::WA_TransparentForMouseEvents);
    Collega(cmbImmag, &Immagine::cliccato, this, &Convocazioni::ApriTendina);
    cmdEstrai = NuovoPulsante(this, "cmdEstrai", "Estrai.gif", TwRect(3900, 945, 1260, 360));
    cmdEstrai->setToolTip(QStringLiteral("Visualizza i giocatori del ruolo"));
    Collega(cmdEstrai, &Immagine::cliccato, this, &Convocazioni::CaricaDisponibili);
    intestazione(this, QStringLiteral("Label3_0"), 1350,
                 {{"Giocatore", 540, 2400}, {"Età", 3510, 420}, {"Ruolo", 3960, 660}, {"Forza", 4650, 540}});
    // Rows stand 255 twips apart from 1620, so the last of the 20 rows starts at 1620 + 255 × 19 =
    // 6465.
    for (int i = 0; i < Righe; ++i) {
        Riga& r = righe[static_cast<size_t>(i)];
        const int t = 1620 + 255 * i;
        const QString n = QString::number(i);
        r.Agg = NuovoPulsante(this, "Agg", "Aggiungi.gif", TwRect(240, t, 240, 240));
        r.Agg->setObjectName(QStringLiteral("Agg_") + n);
        // i is captured by value, so each button adds its own row.
        Collega(r.Agg, &Immagine::cliccato, this, [this, i] { Aggiungi(i); });
        r.Nome = Etichetta(this, QStringLiteral("Nome_") + n, 540, t, 2400);
        // The name labels pass their events through filtra, where a right-click opens the player's
        // card.
        r.Nome->installEventFilter(this);
        r.SpecialistaDue = Figura(this, QStringLiteral("SpecialistaDue_") + n, 2940, t, 240, 240);
        r.Specialista = Figura(this, QStringLiteral("Specialista_") + n, 3210, t, 240, 240);
        r.Forma = Etichetta(this, QStringLiteral("Forma_") + n, 3510, t, 420);
        r.Ruolo = Etichetta(this, QStringLiteral("Ruolo_") + n, 3960, t, 660);
        r.Forza = Etichetta(this, QStringLiteral("Forza_") + n, 4650, t, 420);
        r.ForzaImg = Barra(this, QStringLiteral("ForzaImg_") + n, QStringLiteral("GRAPHICS\\Form\\Forza50.gif"), 5100, t + 22, 195);
    }

    Etichetta(this, QStringLiteral("Label1"), 6240, 600, 4800, 300, QStringLiteral("Giocatori Convocati"))
        ->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 10pt;"));
    Label15[1] = Etichetta(this, QStringLiteral("Label15_1"), 6240, 990, 3000, 270);
    intestazione(this, QStringLiteral("Label3_1"), 1350, {{"Giocatore", 6600, 2400}, {"Ruolo", 9570, 660}, {"Forza", 10230, 900}});
    // Slots stand 330 twips apart. The remove button starts 30 twips higher and is 300 tall, so it
    // spans the 240-twip line beside it.
    for (int k = 0; k < kConvocati; ++k) {
        Slot& s = slot[static_cast<size_t>(k)];
        const int t = 1620 + 330 * k;
        const QString n = QString::number(k);
        s.Eli = NuovoPulsante(this, "Eli", "Elimina.gif", TwRect(6240, t - 30, 300, 300));
        s.Eli->setObjectName(QStringLiteral("Eli_") + n);
        Collega(s.Eli, &Immagine::cliccato, this, [this, k] { Elimina(k); });
        s.NomeCo = Etichetta(this, QStringLiteral("NomeCo_") + n, 6600, t, 2400);
        s.SpecialistaDueCo = Figura(this, QStringLiteral("SpecialistaDueCo_") + n, 9000, t, 240, 240);
        s.SpecialistaCo = Figura(this, QStringLiteral("SpecialistaCo_") + n, 9270, t, 240, 240);
        s.RuoloCo = Etichetta(this, QStringLiteral("RuoloCo_") + n, 9570, t, 660);
        s.ForzaImgCo = Barra(this, QStringLiteral("ForzaImgCo_") + n, QStringLiteral("GRAPHICS\\Form\\Forza50.gif"), 10230, t + 22, 195);
    }

    const QRect continua = TwRect(10440, 6660, 720, 720);
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", continua);
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &Convocazioni::Continua);
    // Verdino lies on exactly Continue's rectangle and covers it until every slot is filled;
    // mostraConteggio keeps the two opposite.
    Verdino = Figura(this, QStringLiteral("Verdino"), 10440, 6660, 720, 720);
    Verdino->setScaledContents(true);
    Verdino->impostaImmagine(QStringLiteral("Graphics\\Form\\Verdino.gif"));
    SSCommand10->hide();

    PulisciDisponibili();
    // Emptying every slot through Elimina hides the remove buttons that ContaConvocati counts and
    // sets the cover for a count of 0; the reload inside does nothing yet, because no role is
    // chosen.
    for (int k = 0; k < kConvocati; ++k) Elimina(k);
    Label15[1]->clear();  // the count shows from the first add or removal
    CentraForm(this);
}

bool Convocazioni::filtra(QObject* o, QEvent* e) {
    // Only a right press on a name row whose shown player has a nonzero id is consumed; a row
    // cleared by PulisciDisponibili has id 0, so its event goes on.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        for (size_t i = 0; i < righe.size(); ++i)
            if (o == righe[i].Nome && mostrati_[i].id != 0) {
                ApriSchermo(QStringLiteral("DatiGioc"), {{QStringLiteral("id"), mostrati_[i].id}});
                return true;
            }
    }
    return QWidget::eventFilter(o, e);
}

void Convocazioni::ScegliRuolo(int r) {
    // Choosing only records the role and names it on the plate; the list changes only when the
    // extract button is pressed.
    ruolo_ = r;
    lblCombo->setText(NomeRuoloConvocazioni(r));
}

void Convocazioni::ApriTendina() {
    // The drop-down is modal and sits right under the plate, 30 twips in from its left edge.
    Tendina t([this](int k) { ScegliRuolo(k); }, this);
    t.move(cmbImmag->mapToGlobal(QPoint(Tw(30), cmbImmag->height())));
    t.exec();
}

void Convocazioni::PulisciDisponibili() {
    for (size_t i = 0; i < righe.size(); ++i) {
        Riga& r = righe[i];
        // The row's player is reset too, so Aggiungi and the right-click both ignore a blank row.
        mostrati_[i] = Disponibile{};
        r.Agg->hide();
        for (QLabel* l : {r.Nome, r.Forma, r.Ruolo, r.Forza}) l->clear();
        ImpostaSpecialita(r.Specialista, {});
        ImpostaSpecialita(r.SpecialistaDue, {});
        r.ForzaImg->hide();
    }
}

// These are the ids of the filled slots, so the list never offers a player who is already called
// up.
std::vector<int> Convocazioni::esclusi() const {
    std::vector<int> r;
    for (const Convocato& c : convocati_)
        if (c.giocatore != 0) r.push_back(c.giocatore);
    return r;
}

void Convocazioni::CaricaDisponibili() {
    // Nothing chosen, or the empty item: nothing to load.
    if (ruolo_ < 0 || ruolo_ >= kTuttiIRuoli) return;
    PulisciDisponibili();
    std::vector<Disponibile> lista;
    // The rows were cleared before the query, so a failing query leaves the list empty rather than
    // stale; at most Righe players are asked for.
    if (!EseguiAzione([&] { lista = GiocatoriDisponibili(ctx().IdSquadraUtente, ruolo_, esclusi(), Righe); }, TitoloDelloSchermo(this)))
        return;
    for (size_t i = 0; i < lista.size() && i < righe.size(); ++i) {
        const Disponibile& d = lista[i];
        Riga& r = righe[i];
        mostrati_[i] = d;
        r.Agg->show();
        r.Nome->setText(d.cognome);
        r.Forma->setText(QString::number(d.eta));
        r.Ruolo->setText(d.ruolo);
        r.Forza->setText(QString::number(d.forza));
        ImpostaLarghezza(r.ForzaImg, LarghezzaBarraForza(d.forza));
        r.ForzaImg->show();
        // spec holds up to two specialty letters: "XY" puts X on the first icon and Y on the
        // second, while a one-letter spec leaves the second icon empty.
        ImpostaSpecialita(r.Specialista, d.spec.left(1));
        ImpostaSpecialita(r.SpecialistaDue, d.spec.size() == 2 ? d.spec.right(1) : QString());
    }
}

void Convocazioni::Aggiungi(int riga) {
    // A blank row (id 0) or an index out of range adds nothing.
    if (riga < 0 || riga >= Righe || mostrati_[static_cast<size_t>(riga)].id == 0) return;
    // The player goes into the first free slot; when every slot is filled, the loop finds none and
    // nothing is added.
    for (size_t k = 0; k < convocati_.size(); ++k) {
        if (convocati_[k].giocatore != 0) continue;
        const Disponibile& d = mostrati_[static_cast<size_t>(riga)];
        const Riga& r = righe[static_cast<size_t>(riga)];
        Slot& s = slot[k];
        convocati_[k] = {d.id, d.squadra};
        s.Eli->show();
        s.NomeCo->setText(d.cognome);
        s.RuoloCo->setText(d.ruolo);
        ImpostaLarghezza(s.ForzaImgCo, LarghezzaBarraForza(d.forza));
        s.ForzaImgCo->show();
        // The slot's icons copy the row's, taking a tag only from an icon that is showing.
        ImpostaSpecialita(s.SpecialistaCo, r.Specialista->isVisible() ? r.Specialista->tag() : QString());
        ImpostaSpecialita(s.SpecialistaDueCo, r.SpecialistaDue->isVisible() ? r.SpecialistaDue->tag() : QString());
        // The reload comes last because it clears mostrati_, which d refers to; it also drops the
        // new call-up from the list.
        CaricaDisponibili();
        break;
    }
    mostraConteggio();
}

void Convocazioni::Elimina(int k) {
    if (k < 0 || k >= kConvocati) return;
    Slot& s = slot[static_cast<size_t>(k)];
    s.Eli->hide();
    s.NomeCo->clear();
    s.RuoloCo->clear();
    ImpostaSpecialita(s.SpecialistaCo, {});
    ImpostaSpecialita(s.SpecialistaDueCo, {});
    s.ForzaImgCo->hide();
    // The emptied slot's player becomes 0, so esclusi no longer holds that player and the reload
    // can offer them again.
    convocati_[static_cast<size_t>(k)] = Convocato{};
    CaricaDisponibili();
    mostraConteggio();
}

int Convocazioni::ContaConvocati() const {
    int n = 0;
    // The count reads the remove buttons, which Aggiungi shows and Elimina hides in step with
    // convocati_.
    for (const Slot& s : slot) n += !s.Eli->isHidden();
    return n;
}

void Convocazioni::mostraConteggio() {
    const int n = ContaConvocati();
    Label15[1]->setText(QStringLiteral("Numero convocati: %1").arg(n));
    // Continue shows only when the list is full; at any lower count its cover shows instead.
    SSCommand10->setVisible(n == kConvocati);
    Verdino->setVisible(n != kConvocati);
}

void Convocazioni::Continua() {
    // chiuso_ blocks a second press while the confirmation runs, and a list that is not full is
    // ignored.
    if (chiuso_ || ContaConvocati() != kConvocati) return;
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big_over.gif"));
    SSCommand10->repaint();
    // The call-ups are copied before the screen hides.
    const std::vector<Convocato> lista(convocati_.begin(), convocati_.end());
    bool ok = false;
    // The screen closes first: the draw opens in its place.
    chiuso_ = true;
    hide();
    if (!EseguiAzione([&] { ok = ConfermaConvocazioni(lista); }, TitoloDelloSchermo(this)) || !ok) {
        chiuso_ = false;  // refused: the list stays to be mended
        show();
        SSCommand10->impostaNormale(QStringLiteral("Graphics\\Button\\continua_big.gif"));
        return;
    }
    // This is reached only after a successful confirmation.
    close();
}

}  // namespace corvana
