/*
 * Shows every injured player of the user's team in a scrolling list, with one row per injury
 * holding the flags, surname, description, recovery bar and return date. The constructor lays out
 * the fixed titles, the scroll area and the continue button, then calls `Carica`. `Carica` reads
 * `infortunati_` and rebuilds `Righe` and the row widget in the same order, so a row index is also
 * an index into `infortunati_`. A row's therapy button passes its index to `Terapia`, which asks
 * in the modal `MsgTerapia`, starts the therapy and reloads the list. `Continua` closes the screen
 * and opens the panel update.
 */
#include "squad/screens/Infortuni.h"

#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"
#include "platform/ui/Twips.h"
#include "squad/screens/ControlliSquadra.h"

#include <QLabel>
#include <QScrollArea>

namespace corvana {

namespace {
// Height of one row, in twips; both the row tops and the list's size are multiples of it.
constexpr int kAltezzaRiga = 360;
// Full width of the recovery bar's background; the bar itself starts at the same left.
constexpr int kBarra = 1425;
}  // namespace

Infortuni::Infortuni(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Infortuni"));
    resize(Tw(9600), Tw(5400));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Infortuni.gif"));
    QFont grassetto = CarattereSquadra();
    grassetto.setBold(true);
    const std::pair<int, const char*> titoli[] = {{900, "Giocatore"}, {2760, "Infortunio"}, {5880, "Stato Recupero"}, {7440, "Rientro"}};
    for (const auto& [left, testo] : titoli)
        Etichetta(this, QStringLiteral("Label10"), left, 600, 1600, 300, QLatin1String(testo))->setFont(grassetto);
    Elenco = new QScrollArea(this);
    Elenco->setObjectName(QStringLiteral("Elenco"));
    // The viewport holds exactly five rows plus the 60-twip top inset: 5 * 360 + 60 = 1860 twips.
    Elenco->setGeometry(TwRect(120, 960, 9360, 5 * kAltezzaRiga + 60));
    Elenco->setFrameShape(QFrame::NoFrame);
    Elenco->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    Elenco->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RotellaPerRighe(Elenco, Tw(kAltezzaRiga));
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(8880, 4740, 480, 480));
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &Infortuni::Continua);
    CentraForm(this);
    // This must come after `Elenco` exists, because `Carica` sizes the rows from its viewport.
    Carica();
}

void Infortuni::Carica() {
    EseguiAzione([this] { infortunati_ = CaricaInfortunati(); }, TitoloDelloSchermo(this));
    // Every injured player has his row: the list grows and scrolls.
    righe_ = new QWidget;
    // The height is never less than five rows, so a short list still fills the viewport: 3 players
    // give 1800 twips, while 8 give 2880 and scroll.
    righe_->resize(Elenco->viewport()->width(), Tw(kAltezzaRiga * std::max<int>(5, static_cast<int>(infortunati_.size()))));
    Righe.assign(infortunati_.size(), Riga{});
    for (size_t r = 0; r < infortunati_.size(); ++r) {
        const Infortunato& i = infortunati_[r];
        Riga& w = Righe[r];
        // The row top is a 60-twip inset plus the row's share; for example, row 2 starts at 780.
        const int t = static_cast<int>(r) * kAltezzaRiga + 60;
        const QString n = QString::number(r);
        w.Flag = Figura(righe_, QStringLiteral("Flag_") + n, 240, t, 240, 240);
        w.Flag2 = Figura(righe_, QStringLiteral("Flag2_") + n, 480, t, 240, 240);
        // The second flag appears only for a birth country that is given and differs from `stato`.
        // Otherwise the single flag moves to 360, midway across the 240–720 span of the pair.
        const bool due = !i.nascita.isEmpty() && i.nascita != i.stato;
        ImpostaBandiera(w.Flag, i.stato);
        if (!due) w.Flag->move(Tw(360), w.Flag->y());
        ImpostaBandiera(w.Flag2, i.nascita);
        w.Flag2->setVisible(due);
        w.Nome = Etichetta(righe_, QStringLiteral("Nome_") + n, 780, t, 1900, 240, i.cognome);
        w.Tipo = Etichetta(righe_, QStringLiteral("Tipo_") + n, 2640, t, 3100, 240, i.descrizione);
        w.Sfondo = Etichetta(righe_, QStringLiteral("Sfondo_") + n, 5760, t + 30, kBarra, 180);
        w.Sfondo->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 40);"));
        // The bar lies over `Sfondo` at the same left and top, and `ImpostaLarghezza` gives it the
        // width read from `i.barra`.
        w.Perc = Barra(righe_, QStringLiteral("Perc_") + n, QStringLiteral("GRAPHICS\\Form\\Recupero.gif"), 5760, t + 30, 180);
        ImpostaLarghezza(w.Perc, i.barra);
        w.DataI = Etichetta(righe_, QStringLiteral("DataI_") + n, 7320, t, 1000, 240, i.rientro.testo());
        w.ImgInf = new PulsanteImmagine(QStringLiteral("GRAPHICS\\Form\\Inf.gif"), righe_);
        w.ImgInf->setObjectName(QStringLiteral("ImgInf_") + n);
        w.ImgInf->setGeometry(TwRect(8520, t, 240, 240));
        w.ImgInf->setToolTip(QStringLiteral("Piano di recupero intensivo"));
        // The button is hidden once a therapy is running, so clicks on `Terapia` come only from
        // rows without one.
        w.ImgInf->setVisible(!i.terapia);
        Collega(w.ImgInf, &Immagine::cliccato, this, [this, r] { Terapia(static_cast<int>(r)); });
    }
    // The old list may hold the button being clicked: it goes once the click is over.
    if (QWidget* vecchio = Elenco->takeWidget()) vecchio->deleteLater();
    Elenco->setWidget(righe_);
}

void Infortuni::Terapia(int riga) {
    if (riga < 0 || riga >= static_cast<int>(infortunati_.size())) return;
    // This is a copy, so the id and surname stay valid even though `Carica` later replaces
    // `infortunati_`.
    const Infortunato i = infortunati_[static_cast<size_t>(riga)];
    if (i.terapia) return;
    MsgTerapia d(DomandaTerapia(i.cognome, i.tipo), this);
    d.exec();
    // Only the Yes button sets `EsitoDialogo`; No or a close leaves it false, and nothing is
    // started.
    if (!d.EsitoDialogo) return;
    EseguiAzione([&] { AvviaTerapia(i.id); }, TitoloDelloSchermo(this));
    // Reloading rebuilds the rows, so the row just treated loses its therapy button.
    Carica();
}

void Infortuni::Continua() {
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big_over.gif"));
    // The pressed image is painted at once, before `close` takes the screen away.
    SSCommand10->repaint();
    close();
    ApriSchermo(QStringLiteral("AggiornaPannelli"));
}

// ---- the confirm dialog ------------------------------------------------------------

MsgTerapia::MsgTerapia(const QString& domanda, QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("MsgTerapia"));
    setModal(true);
    // This size is in pixels, unlike the twips used on the screen.
    setFixedSize(400, 173);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\MsgBox.gif"));
    Titolo = TitoloSchermo(this, QStringLiteral("Terapia di recupero"), QRect(12, 4, 376, 20));
    msg = new QLabel(domanda, this);
    msg->setObjectName(QStringLiteral("msg"));
    msg->setGeometry(20, 34, 360, 80);
    msg->setWordWrap(true);
    msg->setFont(CarattereSquadra());
    ColoreTesto(msg, ColoreTestoNormale());
    Command1 = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Si.gif"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(52, 124, 138, 36);
    Command2 = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\no.gif"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(210, 124, 138, 36);
    Collega(Command1, &Immagine::cliccato, this, [this] {
        EsitoDialogo = true;
        accept();
    });
    Collega(Command2, &Immagine::cliccato, this, &QDialog::reject);
    // The dialog is centred on the parent in global coordinates; for example, a parent centre at
    // (500, 300) puts the dialog at (300, 214).
    if (parent) {
        const QPoint centro = parent->mapToGlobal(parent->rect().center());
        move(centro - QPoint(width() / 2, height() / 2));
    }
}

}  // namespace corvana
