/*
 * Shows the inbox: a page of ten rows (sender, date, subject) read by CaricaPaginaNews from
 * PrimaRiga on, and a detail area below for the item opened. Row pictures act through their click
 * signal, and filtra turns a mouse release on a row's labels or on the mark-all label into the
 * same actions. Opening an item first marks it read through EseguiAzione, and shows nothing when
 * that fails. Vedi opens the screen tied to the item's kind and closes the inbox; closing it
 * instead brings the desk's bars back.
 */
#include "frame/screens/News.h"

#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace corvana {

namespace news {
namespace {

// Every label here is Tahoma at a pixel size of 10, not a point size, placed in twips; the height
// defaults to one 255-twip line.
QLabel* etichetta(QWidget* p, const QString& nome, int l, int t, int w, int h = 255, const QString& testo = {}) {
    auto* e = new QLabel(testo, p);
    e->setObjectName(nome);
    e->setGeometry(TwRect(l, t, w, h));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(10);
    e->setFont(f);
    return e;
}
}  // namespace
}  // namespace news

News::News(QWidget* parent) : ConBordo<QWidget>(parent) {
    resize(Tw(10740), Tw(7365));
    news::etichetta(this, QStringLiteral("Label10_0"), 840, 970, 2000, 255, QStringLiteral("Mittente"));
    news::etichetta(this, QStringLiteral("Label10_1"), 3240, 970, 1000, 255, QStringLiteral("Data"));
    news::etichetta(this, QStringLiteral("Label10_2"), 4320, 970, 2000, 255, QStringLiteral("Oggetto"));
    for (int i = 0; i < 10; ++i) {
        const size_t k = static_cast<size_t>(i);
        // The top of row i is 1320 + 240·i twips, so row 9 starts at 3480 and the list ends at
        // 3720, the bottom of the wheel area given below.
        const int top = 1320 + 240 * i;
        Icona[k] = new Immagine(this);
        Icona[k]->setObjectName(QStringLiteral("Icona%1").arg(i));
        Icona[k]->setGeometry(TwRect(480, top, 240, 240));
        Mittente[k] = news::etichetta(this, QStringLiteral("Mittente%1").arg(i), 840, top, 2175);
        Data[k] = news::etichetta(this, QStringLiteral("Data%1").arg(i), 3360, top, 855);
        Oggetto[k] = news::etichetta(this, QStringLiteral("Oggetto%1").arg(i), 4440, top, 5895);
        for (QWidget* w : {static_cast<QWidget*>(Icona[k]), static_cast<QWidget*>(Mittente[k]), static_cast<QWidget*>(Data[k]),
                           static_cast<QWidget*>(Oggetto[k])}) {
            w->setCursor(Qt::PointingHandCursor);
            w->installEventFilter(this);
        }
        // Each lambda captures its row's index. The labels of the row reach apriVoce through
        // filtra instead.
        Collega(Icona[k], &Immagine::cliccato, this, [this, i] { apriVoce(i); });
    }
    ScorriSu = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Scroll_Verde_alto.gif"), this);
    ScorriSu->setObjectName(QStringLiteral("ScorriSu"));
    ScorriSu->setGeometry(TwRect(9960, 1320, 390, 435));
    ScorriGiu = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Scroll_Verde_basso.gif"), this);
    ScorriGiu->setObjectName(QStringLiteral("ScorriGiu"));
    ScorriGiu->setGeometry(TwRect(9960, 3285, 390, 435));
    Collega(ScorriSu, &Immagine::cliccato, this, [this] { scorri(-1); });
    Collega(ScorriGiu, &Immagine::cliccato, this, [this] { scorri(1); });
    // The wheel over the list's area scrolls by n rows, going through the same scorri as the
    // arrows' single steps.
    RotellaPerFrecce(ScorriSu, ScorriGiu, this, TwRect(480, 1320, 9870, 2400), [this](int n) { scorri(n); });
    Label1 = news::etichetta(this, QStringLiteral("Label1"), 8160, 630, 2220, 300, QStringLiteral("Segna tutte come già lette"));
    Label1->setAlignment(Qt::AlignCenter);
    // a frame shows the player a control, not a heading
    Label1->setStyleSheet(QStringLiteral("border: 1px solid #5a6b80; border-radius: 3px;"));
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->installEventFilter(this);
    IconaB = new Immagine(this);
    IconaB->setObjectName(QStringLiteral("IconaB"));
    IconaB->setGeometry(TwRect(7920, 660, 240, 240));
    IconaB->impostaImmagine(QStringLiteral("GRAPHICS\\MSGBOX\\Mail.gif"));
    Collega(IconaB, &Immagine::cliccato, this, &News::segnaTutte);
    Image1 = new Immagine(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(TwRect(9960, 120, 615, 495));
    Image1->setText(QStringLiteral("✕"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setCursor(Qt::PointingHandCursor);
    Collega(Image1, &Immagine::cliccato, this, &News::chiudi);

    news::etichetta(this, QStringLiteral("lblDa"), 600, 4110, 360, 255, QStringLiteral("da:"));
    Mitt = news::etichetta(this, QStringLiteral("Mitt"), 960, 4110, 3375);
    news::etichetta(this, QStringLiteral("lblData"), 7800, 4110, 600, 255, QStringLiteral("data:"));
    Dat = news::etichetta(this, QStringLiteral("Dat"), 8400, 4110, 1500);
    news::etichetta(this, QStringLiteral("lblOgg"), 600, 4320, 840, 255, QStringLiteral("oggetto:"));
    OggDett = news::etichetta(this, QStringLiteral("OggDett"), 1440, 4320, 8535);
    RefNews = new Immagine(this);
    RefNews->setObjectName(QStringLiteral("RefNews"));
    RefNews->setGeometry(TwRect(480, 4680, 480, 480));
    msg = news::etichetta(this, QStringLiteral("msg"), 1080, 4680, 9015, 1695);
    msg->setWordWrap(true);
    msg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCordiali = news::etichetta(this, QStringLiteral("lblCordiali"), 1080, 6360, 1575, 255, QStringLiteral("Cordiali Saluti,"));
    Firma = news::etichetta(this, QStringLiteral("Firma"), 1080, 6600, 2535);
    DETTLBL = news::etichetta(this, QStringLiteral("DETTLBL"), 9000, 6480, 735, 255, QStringLiteral("Vedi"));
    DettGio = new Immagine(this);
    DettGio->setObjectName(QStringLiteral("DettGio"));
    DettGio->setGeometry(TwRect(9840, 6480, 240, 240));
    DettGio->impostaImmagine(QStringLiteral("Graphics\\Button\\Dx.gif"));
    DettGio->setCursor(Qt::PointingHandCursor);
    Collega(DettGio, &Immagine::cliccato, this, &News::vedi);
    // The detail fields stay hidden until an item is opened.
    for (QWidget* w : {static_cast<QWidget*>(Mitt), static_cast<QWidget*>(Dat), static_cast<QWidget*>(OggDett),
                       static_cast<QWidget*>(lblCordiali), static_cast<QWidget*>(DETTLBL), static_cast<QWidget*>(DettGio)})
        w->hide();

    CentraForm(this);
    // The inbox opens centred at the first row, and its first page is loaded at once.
    PrimaRiga = 0;
    TotaleNews = 0;
    Carica_News();
}

void News::Carica_News() {
    pagina_ = CaricaPaginaNews(PrimaRiga);
    TotaleNews = pagina_.totale;
    // The arrows are set from the page only when there are items; with none, they keep the
    // visibility they already had.
    if (TotaleNews > 0) {
        ScorriSu->setVisible(pagina_.su);
        ScorriGiu->setVisible(pagina_.giu);
    }
    for (size_t i = 0; i < 10; ++i) {
        const VoceNews& v = pagina_.righe[i];
        // every row refilled: an empty row keeps nothing of the item it showed before
        Icona[i]->impostaImmagine(
            v.prog ? (v.letto ? QStringLiteral("GRAPHICS\\MSGBOX\\Mail.gif") : QStringLiteral("GRAPHICS\\MSGBOX\\Mail_nuova.gif"))
                   : QString());
        if (!v.prog) Icona[i]->clear();
        Mittente[i]->setText(v.mittente);
        Data[i]->setText(v.data);
        Oggetto[i]->setText(v.oggetto);
    }
}

void News::apriVoce(int i) {
    if (i < 0 || i >= 10) return;
    // A copy of the row, taken before it is marked read below.
    const VoceNews v = pagina_.righe[static_cast<size_t>(i)];
    if (!v.prog) return;
    // not marked: the item stays unread and unopened
    if (!EseguiAzione([&v] { SegnaNewsLetta(v.prog); }, TitoloDelloSchermo(this))) return;
    // The row is marked read in place rather than by reloading the page. tipoAperto_ keeps the
    // kind for vedi.
    pagina_.righe[static_cast<size_t>(i)].letto = true;
    Icona[static_cast<size_t>(i)]->impostaImmagine(QStringLiteral("GRAPHICS\\MSGBOX\\Mail.gif"));
    tipoAperto_ = v.tipo;
    RefNews->impostaImmagine(IconaNews(v.tipo));
    // A kind with no icon clears the picture, so the icon of the previously opened item does not
    // stay.
    if (IconaNews(v.tipo).isEmpty()) RefNews->clear();
    RefNews->impostaTag(QString::number(v.tipo));
    // The Vedi link shows only for kinds that map to a screen.
    const bool vedi = !SchermoNews(v.tipo).isEmpty();
    DettGio->setVisible(vedi);
    DETTLBL->setVisible(vedi);
    msg->setText(v.descrizione);
    OggDett->setText(v.oggetto);
    Firma->setText(v.mittente);
    Mitt->setText(v.mittente);
    Dat->setText(v.data);
    // Every kind except 14 shows the closing greeting.
    lblCordiali->setVisible(v.tipo != 14);
    OggDett->show();
    Mitt->show();
    Dat->show();
}

void News::scorri(int righe) {
    // the last page ends with the oldest item, as the down arrow leaves it
    if (SpostaPagina(PrimaRiga, righe, TotaleNews - static_cast<int>(pagina_.righe.size()))) Carica_News();
}

void News::segnaTutte() {
    // Marking and reloading run in one action, so the rows show the new read state as soon as it
    // is committed.
    EseguiAzione(
        [this] {
            SegnaTutteLeNewsLette();
            Carica_News();
        },
        TitoloDelloSchermo(this));
}

void News::vedi() {
    const QString schermo = SchermoNews(tipoAperto_);
    if (schermo.isEmpty() || !SchermoDisponibile(schermo)) return;  // that screen is not in the game yet
    ParametriSchermo par;
    // Kind 6 passes ModoRosa 0, and kinds 3, 4 and 8 pass ChiamanteContratti "P" to the screen
    // they open.
    if (tipoAperto_ == 6) par.insert(QStringLiteral("ModoRosa"), 0);
    if (tipoAperto_ == 3 || tipoAperto_ == 4 || tipoAperto_ == 8) par.insert(QStringLiteral("ChiamanteContratti"), QStringLiteral("P"));
    // The inbox hides before the new screen opens and shows again only if that screen fails to
    // open.
    hide();
    // a screen that could not open leaves the inbox as it was
    if (!ApriSchermo(schermo, par)) {
        show();
        return;
    }
    // Once the screen is open, the desk's panels are hidden for it and the inbox is closed, not
    // just hidden.
    if (MDIMain* f = MDIMain::corrente()) f->NascondiPannelli();
    close();
}

void News::chiudi() {
    close();
    // Closing without opening a screen brings back the side and bottom bars the inbox stood over.
    if (MDIMain* f = MDIMain::corrente()) f->MostraBarre();
}

bool News::filtra(QObject* o, QEvent* e) {
    // Acts on the release, not the press. The event always goes on to QWidget::eventFilter, so
    // nothing is consumed here.
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == Label1) segnaTutte();
        for (int i = 0; i < 10; ++i) {
            const size_t k = static_cast<size_t>(i);
            if (o == Mittente[k] || o == Data[k] || o == Oggetto[k]) apriVoce(i);
        }
    }
    return QWidget::eventFilter(o, e);
}

void News::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 125, 135), 1));
    p.setBrush(QColor(252, 250, 243));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.setPen(QColor(200, 200, 190));
    // The line at 3900 twips sits between the list's end at 3720 and the detail fields at 4110.
    p.drawLine(Tw(480), Tw(3900), width() - Tw(480), Tw(3900));
}

}  // namespace corvana
