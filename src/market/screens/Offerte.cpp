/*
 * Lists the user's pending negotiations in up to four fixed rows and lets each be called off, or
 * the list be left. The constructor builds every row's labels and buttons once. Carica reads
 * TrattativeAperte into trattative_ and fills the rows from it, rebuilding each filled row's flags
 * and strength bar in a fresh child widget. A call-off asks for confirmation, runs
 * AnnullaTrattativa and reloads, so the rows and trattative_ stay in step. Leaving reloads the
 * market's own players when the market is a direct child of the parent, and otherwise goes back
 * through LasciaSchermo.
 */
#include "market/screens/Offerte.h"

#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "market/screens/Mercato.h"
#include "platform/base/Formato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "stats/FigureStatistiche.h"

#include <QLabel>

namespace corvana {

namespace offerte {
namespace {
const QString kTitolo = QStringLiteral("Trattative in corso");

// Every text on this screen is a white label placed and aligned at construction; the caller fills
// it in later.
QLabel* testo(QWidget* padre, const QRect& r, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(padre);
    l->setGeometry(r);
    l->setAlignment(a);
    l->setStyleSheet(QStringLiteral("color: white;"));
    return l;
}
}  // namespace
}  // namespace offerte

Offerte::Offerte(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Offerte"));
    setFixedSize(940, 400);  // the call-off button at its picture's own size
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Offerte.gif"));
    TitoloSchermo(this, offerte::kTitolo, QRect(20, 8, 400, 24));
    const char* titoli[] = {"Giocatore", "Ruo", "Età", "Squadra", "Offerta"};
    const int xs[] = {60, 220, 270, 310, 540};
    for (int i = 0; i < 5; ++i) offerte::testo(this, QRect(xs[i], 52, 120, 20))->setText(QString::fromUtf8(titoli[i]));
    for (int n = 0; n < kRighe; ++n) {
        // Rows sit 64 pixels apart from y 80: row 3 starts at 272.
        const int y = 80 + n * 64;
        Riga& r = Righe[static_cast<size_t>(n)];
        r.Shape1 = new QWidget(this);
        r.Shape1->setGeometry(20, y, 900, 56);
        r.Shape1->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 30); border-radius: 6px;"));
        r.pezzi = nullptr;
        r.Nome = offerte::testo(this, QRect(60, y, 160, 28));
        r.Nome->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
        r.Ruolo = offerte::testo(this, QRect(220, y, 48, 28));
        r.Forma = offerte::testo(this, QRect(270, y, 36, 28));
        r.Team = offerte::testo(this, QRect(310, y, 230, 28));
        // the most an offer books whole, up to the call-off button
        r.Soldi = offerte::testo(this, QRect(540, y, 132, 28), Qt::AlignRight | Qt::AlignVCenter);
        r.Cong = offerte::testo(this, QRect(540, y + 26, 132, 24), Qt::AlignRight | Qt::AlignVCenter);
        // "Elimina" written whole, as the load screen shows it
        r.SSCommand5 = NuovoPulsante(this, "SSCommand5", "Delete.gif", QRect(676, y + 4, 240, 48));
        r.SSCommand5->setObjectName(QStringLiteral("SSCommand5_%1").arg(n));
        r.SSCommand5->setToolTip(QStringLiteral("Elimina la trattativa"));
        // n is captured by value so each button calls off its own row.
        Collega(r.SSCommand5, &Immagine::cliccato, this, [this, n] { SSCommand5_Click(n); });
    }
    Image1 = NuovoPulsante(this, "Image1", "Continua.gif", QRect(810, 350, 110, 40));
    Collega(Image1, &Immagine::cliccato, this, &Offerte::Image1_Click);
    CentraForm(this);
    Carica();
}

void Offerte::Carica() {
    trattative_ = TrattativeAperte();
    for (int n = 0; n < kRighe; ++n) {
        Riga& r = Righe[static_cast<size_t>(n)];
        // The previous load's flags and bar go with their holder, so an emptied row keeps no stale
        // pieces.
        delete r.pezzi;
        r.pezzi = nullptr;
        // Only the first kRighe negotiations get a row; the empty-row shape marks the rows left
        // over.
        const bool piena = n < static_cast<int>(trattative_.size());
        r.Shape1->setVisible(!piena);
        r.SSCommand5->setVisible(piena);
        for (QLabel* l : {r.Nome, r.Ruolo, r.Forma, r.Team, r.Soldi, r.Cong}) l->clear();
        if (!piena) continue;
        const TrattativaAperta& t = trattative_[static_cast<size_t>(n)];
        const int y = 80 + n * 64;
        r.pezzi = new QWidget(this);
        r.pezzi->setGeometry(20, y, 200, 56);
        auto* f = new Immagine(r.pezzi);
        f->impostaImmagine(ImmagineBandiera(t.stato));
        // A second flag only when the birth country is known and differs, ignoring case; the lone
        // flag then sits further right.
        const bool due = !t.nascita.isEmpty() && t.nascita.compare(t.stato, Qt::CaseInsensitive) != 0;
        f->setGeometry(due ? 2 : 12, 6, 16, 16);
        if (due) {
            auto* f2 = new Immagine(r.pezzi);
            f2->impostaImmagine(ImmagineBandiera(t.nascita));
            f2->setGeometry(20, 6, 16, 16);
        }
        auto* barra = new Immagine(r.pezzi);
        barra->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Forza50.gif"));
        BarraTagliata(barra);
        // A strength below 700 gives a zero-width bar; 750 gives (750 - 700) * 4 = 200 before Tw.
        barra->setGeometry(40, 32, Tw(static_cast<int>((std::max(t.forza, 700.0) - 700) * 4)), 13);
        r.pezzi->show();
        r.Nome->setText(t.cognome);
        r.Ruolo->setText(t.ruolo);
        r.Forma->setText(QString::number(t.eta));
        r.Team->setText(t.squadra);
        // The amount is held in thousands: 1500 is shown as 1500000 euro in FormatoNumero's
        // notation.
        r.Soldi->setText(FormatoNumero(t.conguaglio * 1000) + QString::fromUtf8(" €"));
        if (t.scambio != 0) r.Cong->setText(QStringLiteral("+ ") + t.cognomeScambio);
    }
}

void Offerte::SSCommand5_Click(int riga) {
    if (riga < 0 || riga >= static_cast<int>(trattative_.size())) return;
    // Cleared first so an answer left over from an earlier message cannot pass for a yes.
    ctx().RispostaMsg.clear();
    MostraMessaggio(QStringLiteral("Siete sicuri di voler annullare la trattativa?"), QStringLiteral("attSiNo"), QStringLiteral("Mercato"));
    if (ctx().RispostaMsg != QLatin1String("SI")) return;
    const int id = trattative_[static_cast<size_t>(riga)].obiettivo;
    EseguiAzione([id] { AnnullaTrattativa(id); }, TitoloDelloSchermo(this));
    Carica();
}

void Offerte::Image1_Click() {
    // the market hid itself to show this list
    if (parentWidget())
        if (auto* m = parentWidget()->findChild<Mercato*>(QString(), Qt::FindDirectChildrenOnly)) {
            // chiuso_ keeps a second click from closing and reloading twice.
            if (chiuso_) return;
            chiuso_ = true;
            close();
            m->RicaricaPropri();
            return;
        }
    LasciaSchermo(this, chiuso_, QStringLiteral("Mercato"));
}

}  // namespace corvana
