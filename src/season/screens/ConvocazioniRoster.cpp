/*
 * The squad-registration screen at the season end. Each player from RosaDaTesserare gets a tick
 * image whose tag, "1" or "0", holds its state, laid out column by column in a scrolled two-column
 * grid. tesserati reads the tags back as player ids in list order. Continue refuses more than
 * kMassimoTesserati ticks with a message, and otherwise passes the ids to ConcludiTesseramento
 * through ContinuaDecisione.
 */
#include "season/screens/ConvocazioniRoster.h"

#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"
#include "season/screens/ContinuaDecisione.h"

#include <QLabel>
#include <QScrollArea>

namespace corvana {

namespace convocazioniroster {
namespace {

// the title its picture shows, over what it tells
const QString kTitolo = QStringLiteral("Tesseramento");
// One row's height in pixels; the mouse wheel also scrolls by this step.
constexpr int kAltezzaRiga = 26;
constexpr int kLarghezzaColonna = 340;

}  // namespace
}  // namespace convocazioniroster

ConvocazioniRoster::ConvocazioniRoster(const ParametriSchermo&, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ConvocazioniRoster"));
    setFixedSize(760, 520);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\ConvocazioniRoster.gif"));
    auto* Image8 = new Immagine(this);
    Image8->setObjectName(QStringLiteral("Image8"));
    Image8->setGeometry(20, 8, 360, 24);
    Image8->impostaImmagine(QStringLiteral("Graphics\\Form\\Tesseramento.gif"));
    Label1 = EtichettaSchermo(
        this, QStringLiteral("Label1"),
        QStringLiteral("Avete attualmente più di 18 giocatori sotto contratto, il limite massimo consentito dal regolamento, è quindi "
                       "necessario selezionare gli atleti da tesserare per la prossima stagione e quelli da escludere."),
        QRect(20, 48, 720, 54));
    Label1->setWordWrap(true);

    rosa_ = RosaDaTesserare();
    // With 20 players, perColonna is max(12, 10) = 12, so the second column holds 8. With 30
    // players it is 15, and 15 rows fill each column.
    const int n = static_cast<int>(rosa_.size());
    // Two columns of twelve; a longer list makes both columns longer.
    const int perColonna = std::max(kRigheColonna, (n + 1) / 2);
    Elenco = new QScrollArea(this);
    Elenco->setObjectName(QStringLiteral("Elenco"));
    // The visible height is fixed at twelve rows plus 4 pixels whatever the list's length, so
    // longer columns are reached by scrolling.
    Elenco->setGeometry(20, 112, 720, kRigheColonna * convocazioniroster::kAltezzaRiga + 4);
    Elenco->setFrameShape(QFrame::NoFrame);
    Elenco->setStyleSheet(QStringLiteral("background: transparent;"));
    Elenco->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RotellaPerRighe(Elenco, convocazioniroster::kAltezzaRiga);
    auto* righe = new QWidget;
    righe->setStyleSheet(QStringLiteral("background: transparent;"));
    // The inner widget is two columns with a 20-pixel gap, as tall as perColonna rows.
    righe->resize(2 * convocazioniroster::kLarghezzaColonna + 20, perColonna * convocazioniroster::kAltezzaRiga);
    for (int k = 0; k < n; ++k) {
        const GiocatoreTesserabile& g = rosa_[static_cast<size_t>(k)];
        // Players fill the first column before the second: with perColonna 12, player 13 lands at
        // x 360, y 26.
        const int x = (k / perColonna) * (convocazioniroster::kLarghezzaColonna + 20),
                  y = (k % perColonna) * convocazioniroster::kAltezzaRiga;
        auto* chk = new Immagine(righe);
        chk->setObjectName(QStringLiteral("chkPlayer_%1").arg(k));
        chk->setGeometry(x, y + 4, 16, 16);
        chk->setCursor(Qt::PointingHandCursor);
        // The 18 strongest start ticked.
        chk->impostaTag(k < kMassimoTesserati ? QStringLiteral("1") : QStringLiteral("0"));
        ImpostaCheck(chk, false, false);
        Collega(chk, &Immagine::cliccato, this, [this, k] { chkPlayer_Click(k); });
        auto* nome = new QLabel(DescriviTesserabile(g), righe);
        nome->setObjectName(QStringLiteral("lblNome_%1").arg(k));
        nome->setGeometry(x + 24, y, convocazioniroster::kLarghezzaColonna - 24, convocazioniroster::kAltezzaRiga);
        nome->setStyleSheet(QStringLiteral("color: white;"));
        chkPlayer.push_back(chk);
        lblNome.push_back(nome);
    }
    Elenco->setWidget(righe);

    SSCommand10 = NuovoPulsante(this, "SSCommand10", "Continua.gif", QRect(630, 462, 110, 40));
    Collega(SSCommand10, &Immagine::cliccato, this, &ConvocazioniRoster::SSCommand10_Click);
    CentraForm(this);
}

// A tick's state lives in its tag, which tesserati reads back.
void ConvocazioniRoster::chkPlayer_Click(int k) { ImpostaCheck(chkPlayer[static_cast<size_t>(k)], true, false); }

std::vector<int> ConvocazioniRoster::tesserati() const {
    std::vector<int> r;
    for (size_t k = 0; k < chkPlayer.size(); ++k)
        if (chkPlayer[k]->tag() != QLatin1String("0")) r.push_back(rosa_[k].id);
    return r;
}

void ConvocazioniRoster::SSCommand10_Click() {
    if (chiuso_) return;
    const std::vector<int> tenuti = tesserati();
    // Only the upper bound is checked; fewer ticks, even none, go through.
    if (static_cast<int>(tenuti.size()) > kMassimoTesserati) {
        MostraMessaggio(MessaggioTroppiTesserati(), QStringLiteral("att"), TitoloDelloSchermo(this));
        return;
    }
    // The ids are captured by value, so the decision uses the list as it stood at the click.
    ContinuaDecisione(this, SSCommand10, chiuso_, PassoFineStagione::Tesseramento, TitoloDelloSchermo(this),
                      [tenuti] { ConcludiTesseramento(tenuti); });
}

// The screen is registered with an "anno" parameter, which the constructor does not read.
void RegistraConvocazioniRoster() {
    RegistroSchermi::istanza().registraUnica(
        QStringLiteral("ConvocazioniRoster"), convocazioniroster::kTitolo, {"anno"},
        [](QWidget* desk, const ParametriSchermo& p) -> QWidget* { return new ConvocazioniRoster(p, desk); });
}

}  // namespace corvana
