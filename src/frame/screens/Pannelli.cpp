/*
 * Builds and fills the four desk panels: the top bar, the bottom bar, the side bar of main buttons
 * and the standings panel. Each constructor lays out labels and pictures at fixed twip positions
 * through the two local helpers, and each riempi copies a Pannelli snapshot into those widgets.
 * The panels hold no game data beyond what their widgets show, and clicks leave only as signals,
 * so the panels run no game work themselves. The side bar keeps its hover state in each button's
 * Tag ("0" normal, "1" highlighted) and the unread-news mark in the hidden Taggo label's Tag;
 * AggiornaPulsantiLato redraws the buttons from those. Every panel paints its own rounded plate
 * through sfondo.
 */
#include "frame/screens/Pannelli.h"

#include "core/Contesto.h"
#include "frame/Posta.h"
#include "frame/Ricostruzione.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Carattere.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvana {

namespace pannelli {
namespace {

// A label at twip geometry in 11-pixel Tahoma, bold on request; the default height of 255 twips
// holds one line of text, and the object name lets it be found by name.
QLabel* etichetta(QWidget* p, const char* nome, int l, int t, int w, int h = 255, bool grassetto = false) {
    auto* e = new QLabel(p);
    e->setObjectName(QLatin1String(nome));
    e->setGeometry(TwRect(l, t, w, h));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    f.setBold(grassetto);
    e->setFont(f);
    return e;
}

// The picture is loaded only when a file is given; an empty path leaves the Immagine blank for a
// later riempi to fill.
Immagine* immagine(QWidget* p, const char* nome, int l, int t, int w, int h, const QString& file = {}) {
    auto* i = new Immagine(p);
    i->setObjectName(QLatin1String(nome));
    i->setGeometry(TwRect(l, t, w, h));
    if (!file.isEmpty()) i->impostaImmagine(file);
    return i;
}

// The panels are drawn: a light card with a thin frame.
// The panel's plate over `r` (the whole panel when null).
void sfondo(QWidget* w, const QColor& colore, const QColor& bordo, const QRect& r = {}) {
    QPainter p(w);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(bordo, 1));
    p.setBrush(colore);
    // The half-pixel inset puts the 1-pixel pen on pixel centres inside the widget, so the frame
    // is not clipped at its edges; a null rect means the whole widget, and the corners have a
    // radius of 6.
    p.drawRoundedRect(QRectF(r.isNull() ? w->rect() : r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

// File-name stems for the side buttons by index, e.g. k = 1 gives
// "Graphics\Button\princ_team_norm.gif"; button 4 takes its pictures from the unread-mark branches
// instead.
const QString Pulsanti[] = {QStringLiteral("calen"), QStringLiteral("team"), QStringLiteral("cassa"), QStringLiteral("desk"),
                            QStringLiteral("news")};

}  // namespace
}  // namespace pannelli

// ---- top bar ----------------------------------------------------------------

Alto::Alto(QWidget* parent) : ConBordo<QWidget>(parent) {
    setObjectName(QStringLiteral("Alto"));
    resize(Tw(14430), Tw(1395));
    Image1 = pannelli::immagine(this, "Image1", 240, 300, 480, 480, QStringLiteral("Graphics\\MsgBox\\sorteggio.gif"));
    Data = pannelli::etichetta(this, "Data", 840, 300, 1695, 255);
    Weekday = pannelli::etichetta(this, "Weekday", 840, 540, 1575);
    Image2 = pannelli::immagine(this, "Image2", 2520, 270, 300, 300, QStringLiteral("Graphics\\Form\\Staff_GM.gif"));
    NomeCoach = pannelli::etichetta(this, "NomeCoach", 2880, 300, 2055, 255, true);
    // the cash against its money sign, room for the widest a club holds (in debt, with its sign)
    Cassa = pannelli::etichetta(this, "Cassa", 2520, 540, 1890);
    Cassa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Image5 = pannelli::immagine(this, "Image5", 4440, 510, 300, 300, QStringLiteral("Graphics\\MsgBox\\money.gif"));
    Image10 = pannelli::immagine(this, "Image10", 4920, 135, 1140, 855);
    Image3 = pannelli::immagine(this, "Image3", 5055, 315, 870, 480);
    JerseyHome = pannelli::immagine(this, "JerseyHome", 6090, 315, 480, 480);
    txtCasa = pannelli::etichetta(this, "txtCasa", 6630, 315, 3135, 255, true);
    ForzaImg[0] = pannelli::immagine(this, "ForzaImg0", 6600, 540, 2130, 195);
    txtOspiti = pannelli::etichetta(this, "txtOspiti", 7800, 315, 4575, 255, true);
    txtOspiti->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ForzaImg[1] = pannelli::immagine(this, "ForzaImg1", 10245, 600, 2130, 195);
    JerseyAway = pannelli::immagine(this, "JerseyAway", 12440, 300, 480, 480);
    Image11 = pannelli::immagine(this, "Image11", 12950, 135, 1140, 855);
    Image4 = pannelli::immagine(this, "Image4", 13080, 315, 870, 480);
    // the club names share the middle: the home name left of the centre, the away name right of it
    txtCasa->setGeometry(TwRect(6630, 315, 2800, 255));
    // These replace the geometries set above: home spans 6630 to 9430 twips and away 9500 to
    // 12375, leaving 70 twips between them.
    txtOspiti->setGeometry(TwRect(9500, 315, 2875, 255));
    for (Immagine* f : ForzaImg) {
        BarraTagliata(f, Qt::AlignTop);
    }
    // Under the match, while a season end stopped on an error waits for a click here.
    Ripresa = pannelli::etichetta(this, "Ripresa", 840, 1020, 12600, 255, true);
    Ripresa->setText(QStringLiteral("La chiusura della stagione si è interrotta: fare clic sulla barra per riprenderla."));
    Ripresa->setStyleSheet(QStringLiteral("color: #a61b1b;"));
    // Stays hidden until riempi sees a stopped season end.
    Ripresa->hide();
}

void Alto::riempi(const Pannelli& p) {
    // Date and weekday change only when a date is given, so an empty one keeps the text shown
    // before.
    if (!p.data.isEmpty()) {
        Data->setText(p.data);
        Weekday->setText(p.giornoSettimana);
    }
    NomeCoach->setText(p.coach);
    Cassa->setText(p.cassa);
    // On a day without a match the away name is still written, but its tag, jersey, logo and
    // strength bar are left out.
    const bool partita = p.partita.giocaOggi;

    JerseyHome->impostaImmagine(p.casa.maglia);
    // Without a jersey picture the home jersey is hidden rather than drawn blank.
    JerseyHome->setVisible(!p.casa.maglia.isEmpty());
    TestoAccorciato(txtCasa, p.casa.nome);  // a long name cut at its end, whole in its tooltip
    txtCasa->setProperty("Tag", p.casa.id);
    // An empty logo keeps the previous picture; the tag carries the club id as text.
    if (!p.casa.logo.isEmpty()) {
        Image3->impostaImmagine(p.casa.logo);
        Image3->impostaTag(QString::number(p.casa.id));
    }

    TestoAccorciato(txtOspiti, p.ospiti.nome);
    if (partita) {
        txtOspiti->setProperty("Tag", p.ospiti.id);
        JerseyAway->impostaImmagine(p.ospiti.maglia);
        JerseyAway->show();
        if (!p.ospiti.logo.isEmpty()) {
            Image4->impostaImmagine(p.ospiti.logo);
            Image4->impostaTag(QString::number(p.ospiti.id));
            Image4->show();
            // The frame behind the away logo appears only when that logo exists.
            Image11->show();
        } else {
            Image11->hide();
        }
    } else {
        JerseyAway->hide();
        Image4->hide();
        Image11->hide();
    }

    // Strength bars: the picture is cut, not stretched; the away bar keeps its right edge.
    const LatoPartita* lati[2] = {&p.casa, &p.ospiti};
    for (int i = 0; i < 2; ++i) {
        Immagine* b = ForzaImg[static_cast<size_t>(i)];
        const int w = lati[i]->larghezzaForza;
        b->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Forza100.GIF"));
        // The home bar grows right from 6600; the away bar keeps its right edge at 10245 + 2130 =
        // 12375, so a width of 1065 starts it at 11310.
        const int sinistra = i == 0 ? 6600 : 10245 + 2130 - w;
        b->setGeometry(TwRect(sinistra, i == 0 ? 540 : 600, w, 195));
        // The width in twips stays on the widget as a property, apart from its pixel geometry.
        b->setProperty("larghezzaTwips", w);
        // The home bar is always visible, the away bar only on match day.
        b->setVisible(i == 0 || partita);
    }

    // A season end stopped on an error is taken up by a click on the bar.
    Ripresa->setVisible(p.fineStagioneFermata);
    // Tooltip and pointing cursor exist only while the stop waits; otherwise both are cleared, so
    // the bar reads as inert.
    setToolTip(p.fineStagioneFermata ? QStringLiteral("Fare clic per riprendere la chiusura della stagione") : QString());
    setCursor(p.fineStagioneFermata ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Alto::mousePressEvent(QMouseEvent* e) {
    // Every press emits attivato, stopped season end or not; the receiver decides what a click
    // means, then the base handler runs.
    Q_EMIT attivato();
    QWidget::mousePressEvent(e);
}

void Alto::paintEvent(QPaintEvent*) { pannelli::sfondo(this, QColor(250, 250, 247), QColor(160, 165, 175)); }

// ---- bottom bar -------------------------------------------------------------

Bottom::Bottom(QWidget* parent) : ConBordo<QWidget>(parent) {
    setObjectName(QStringLiteral("Bottom"));
    resize(Tw(9345), Tw(1320));
    Logo = pannelli::immagine(this, "Logo", 480, 232, 750, 750);
    lblSerie = pannelli::etichetta(this, "lblSerie", 1440, 240, 5055, 255, true);
    GiornataG = pannelli::etichetta(this, "GiornataG", 1440, 480, 4575);
    Luogo = pannelli::etichetta(this, "Luogo", 1440, 720, 4695);
    Image1 = pannelli::immagine(this, "Image1", 6600, 240, 720, 720, QStringLiteral("Graphics\\Button\\continuatillend.gif"));
    Image1->setToolTip(QStringLiteral("Simula fino alla prossima partita della tua squadra"));
    // Hidden until riempi finds continue-until allowed.
    Image1->hide();
    Image2 = pannelli::immagine(this, "Image2", 7440, 240, 720, 720, QStringLiteral("Graphics\\Button\\menu.gif"));
    Image3 = pannelli::immagine(this, "Image3", 8280, 240, 720, 720, QStringLiteral("Graphics\\Button\\continua_big.gif"));
    Image3->setToolTip(QStringLiteral("Avanza alla prossima giornata di calendario"));
    for (Immagine* b : {Image1, Image2, Image3}) b->setCursor(Qt::PointingHandCursor);
    // Each button swaps to its _over picture and repaint() draws it at once, so the pressed look
    // shows before the signal's handlers run.
    Collega(Image1, &Immagine::cliccato, this, [this] {
        Image1->impostaImmagine(QStringLiteral("Graphics\\Button\\continuatillend_over.gif"));
        repaint();
        Q_EMIT continuaFino();
    });
    Collega(Image2, &Immagine::cliccato, this, [this] {
        Image2->impostaImmagine(QStringLiteral("Graphics\\Button\\menu_over.gif"));
        repaint();
        Q_EMIT menu();
    });
    Collega(Image3, &Immagine::cliccato, this, [this] {
        Image3->impostaImmagine(QStringLiteral("Graphics\\Button\\continua_big_over.gif"));
        repaint();
        Q_EMIT avanza();
    });
}

void Bottom::riempi(const Pannelli& p) {
    lblSerie->setText(p.partita.descrizioneSerie);
    // The series code rides along as the label's Tag property.
    lblSerie->setProperty("Tag", p.partita.serie);
    Logo->impostaImmagine(p.logoSerie);
    GiornataG->setText(p.giornataG);
    Luogo->setText(p.luogo);
    GiornataG->show();
    // While p.continua is set the buttons keep their last layout. Otherwise with continue-until
    // shown the order is menu 6600, advance 7440, continue-until 8280; without it menu 7440,
    // advance 8280.
    if (!p.continua) {
        if (p.mostraContinuaFino) {
            Image1->show();
            Image2->move(Tw(6600), Tw(240));
            Image3->move(Tw(7440), Tw(240));
            Image1->move(Tw(8280), Tw(240));
        } else {
            Image1->hide();
            Image2->move(Tw(7440), Tw(240));
            Image3->move(Tw(8280), Tw(240));
        }
    }
}

void Bottom::paintEvent(QPaintEvent*) { pannelli::sfondo(this, QColor(250, 250, 247), QColor(160, 165, 175)); }

// ---- side bar ---------------------------------------------------------------

Lato::Lato(QWidget* parent) : ConBordo<QWidget>(parent) {
    setObjectName(QStringLiteral("Lato"));
    resize(Tw(1800), Tw(6435));
    // Mouse tracking brings move events without a pressed button, which lets motion over the
    // background reset the hover.
    setMouseTracking(true);
    const char* nomi[] = {"Image1_0", "Image1_1", "Image1_2", "Image1_3", "Image1_4"};
    const QString suggerimenti[] = {QStringLiteral("Calendario e Risultati"), QStringLiteral("Gestione Squadra"), QStringLiteral("Finanze"),
                                    QStringLiteral("Società"), QStringLiteral("News")};
    for (int k = 0; k < 5; ++k) {
        // Buttons are stacked 1080 twips apart: k = 4 starts at 240 + 4320 = 4560.
        Immagine* b = pannelli::immagine(this, nomi[k], 240, 240 + 1080 * k, 1140, 1080);
        b->setToolTip(suggerimenti[k]);
        // Tag "0" marks a button as showing its normal picture.
        b->impostaTag(QStringLiteral("0"));
        b->setCursor(Qt::PointingHandCursor);
        b->setMouseTracking(true);
        Image1[static_cast<size_t>(k)] = b;
        Collega(b, &Immagine::entrato, this, [this, k] { hover(k); });
        Collega(b, &Immagine::cliccato, this, [this, k] { Q_EMIT pulsante(k); });
    }
    // Never shown: only its Tag is used, holding "ASTER" when unread news exists and "BLANK"
    // otherwise.
    Taggo = pannelli::etichetta(this, "Taggo", 1200, 4560, 375);
    Taggo->hide();
    Taggo->setProperty("Tag", QStringLiteral("BLANK"));
    ImgVolume = pannelli::immagine(this, "ImgVolume", 370, 6000, 240, 240);
    ImgVolume->setToolTip(QStringLiteral("Abilita/Disabilità Suono"));
    Image3 = pannelli::immagine(this, "Image3", 690, 6000, 240, 240,
                                QStringLiteral("Graphics\\Form\\Cerca.gif"));  // the sign alone, at its own size
    Image3->setToolTip(QStringLiteral("Ricerca giocatori e squadre"));
    Image2 = pannelli::immagine(this, "Image2", 970, 6000, 240, 240, QStringLiteral("Graphics\\TipoNews\\Rosa.gif"));
    Image2->setToolTip(QStringLiteral("Vai direttamente alla rosa della squadra"));
    Collega(ImgVolume, &Immagine::cliccato, this, &Lato::volume);
    Collega(Image3, &Immagine::cliccato, this, &Lato::cerca);
    Collega(Image2, &Immagine::cliccato, this, &Lato::rosa);
    // Sets the unread mark and volume first, so the first button pictures already reflect them.
    aggiornaSegnali();
    AggiornaPulsantiLato();
}

void Lato::aggiornaSegnali() {
    bool nonLette = false;
    try {
        // Without a save database no query is made; any std::exception from the check counts as no
        // unread news.
        nonLette = ctx().DbSalvataggio && NewsNonLette();
    } catch (const std::exception&) {
        nonLette = false;
    }
    Taggo->setProperty("Tag", nonLette ? QStringLiteral("ASTER") : QStringLiteral("BLANK"));
    // Only a non-hovered news button is redrawn here, so a highlighted one keeps its over picture.
    if (Image1[4]->tag() == QLatin1String("0"))
        Image1[4]->impostaImmagine(nonLette ? QStringLiteral("Graphics\\Button\\princ_news!_norm.gif")
                                            : QStringLiteral("Graphics\\Button\\princ_news_norm.gif"));
    const bool attiva = ctx().MusicaAttiva;
    ImgVolume->impostaImmagine(attiva ? QStringLiteral("Graphics\\Form\\volume.gif") : QStringLiteral("Graphics\\Form\\volume_no.gif"));
    // The Tag "SI"/"NO" records the music state the icon shows.
    ImgVolume->impostaTag(attiva ? QStringLiteral("SI") : QStringLiteral("NO"));
}

void Lato::AggiornaPulsantiLato() {
    const bool aster = Taggo->property("Tag").toString() == QLatin1String("ASTER");
    for (int k = 0; k < 5; ++k) {
        Immagine* b = Image1[static_cast<size_t>(k)];
        // Hovered buttons (any nonzero Tag) keep their over picture.
        if (b->tag().toInt() != 0) continue;
        if (k == 4)
            b->impostaImmagine(aster ? QStringLiteral("Graphics\\Button\\Princ_news!_norm.gif")
                                     : QStringLiteral("Graphics\\Button\\Princ_news_norm.gif"));
        else b->impostaImmagine(QStringLiteral("Graphics\\Button\\princ_") + pannelli::Pulsanti[k] + QStringLiteral("_norm.gif"));
    }
}

void Lato::hover(int k) {
    // All tags are cleared first, so only one button at a time is highlighted; the call at the end
    // puts every other button back to normal.
    for (Immagine* b : Image1) b->impostaTag(QStringLiteral("0"));
    Immagine* b = Image1[static_cast<size_t>(k)];
    QString over;
    if (k == 4)
        over = Taggo->property("Tag").toString() == QLatin1String("ASTER") ? QStringLiteral("Graphics\\Button\\Princ_news!_over.gif")
                                                                           : QStringLiteral("Graphics\\Button\\Princ_news_over.gif");
    else over = QStringLiteral("Graphics\\Button\\Princ_") + pannelli::Pulsanti[k] + QStringLiteral("_over.gif");
    b->impostaImmagine(over);
    b->impostaTag(QStringLiteral("1"));
    AggiornaPulsantiLato();
}

void Lato::nascondiNazionale() {
    // Indices 2 (finances) and 4 (news); they are also disabled, so a hidden button cannot take a
    // click.
    for (int k : {2, 4}) {
        Image1[static_cast<size_t>(k)]->hide();
        Image1[static_cast<size_t>(k)]->setEnabled(false);
    }
}

void Lato::mouseMoveEvent(QMouseEvent* e) {
    // over the background: every button back to normal
    if (!childAt(e->position().toPoint())) {
        bool cambiato = false;
        for (Immagine* b : Image1) {
            cambiato |= b->tag() != QLatin1String("0");
            b->impostaTag(QStringLiteral("0"));
        }
        if (cambiato) AggiornaPulsantiLato();
    }
    QWidget::mouseMoveEvent(e);
}

void Lato::showEvent(QShowEvent* e) {
    // Refreshed on each show, since unread news and music may have changed while the bar was
    // hidden.
    aggiornaSegnali();
    AggiornaPulsantiLato();
    QWidget::showEvent(e);
}

void Lato::paintEvent(QPaintEvent*) { pannelli::sfondo(this, QColor(38, 52, 74), QColor(20, 28, 40)); }

// ---- standings panel --------------------------------------------------------

ClassLato::ClassLato(QWidget* parent) : ConBordo<QWidget>(parent) {
    setObjectName(QStringLiteral("ClassLato"));
    resize(Tw(3285), Tw(4500));
    for (int i = 0; i < 18; ++i) {
        const QByteArray nome = "ClassificaLbl" + QByteArray::number(i);
        ClassificaLbl[static_cast<size_t>(i)] = pannelli::etichetta(this, nome.constData(), 120, 120 + 240 * i, 3015, 255);
    }
}

void ClassLato::svuota() {
    for (QLabel* l : ClassificaLbl) {
        l->clear();
        l->setToolTip(QString());
        // The colour is reset so the user's red line does not linger on another club.
        ColoreTesto(l, Qt::black);
    }
    update();
}

void ClassLato::riempi(const Pannelli& p) {
    svuota();
    for (size_t i = 0; i < ClassificaLbl.size(); ++i) {
        // p.classifica is read by the same index as the labels, so it must hold at least 18 rows;
        // a row with an empty name leaves its line blank, which lets a table start lower down.
        const RigaClassificaLato& r = p.classifica[i];
        if (r.nome.isEmpty()) continue;
        // the points always whole: a long name gives way, cut at its end and whole in the tooltip
        TestoAccorciato(ClassificaLbl[i], r.nome, u' ' + QString::number(r.punti));
        // The user's club is the only line in red.
        if (r.utente) ColoreTesto(ClassificaLbl[i], Qt::red);
    }
    update();
}

// The plate stands behind the lines the panel holds (a league's from the
// top, a European group's from line 7), a margin around them; on a day
// without a table to show (no match, a cup game, the All-Star game, a
// national tournament) the panel stands on the desk with nothing drawn,
// never as an empty box.
void ClassLato::paintEvent(QPaintEvent*) {
    QRect righe;
    for (QLabel* l : ClassificaLbl)
        if (!l->text().isEmpty()) righe |= l->geometry();
    // No line with text means no plate at all.
    if (righe.isNull()) return;
    const int margine = Tw(120);
    const int alto = std::max(0, righe.top() - margine), basso = std::min(height(), righe.bottom() + 1 + margine);
    // The plate is slightly translucent (alpha 235) and spans the full width, only its height
    // following the lines.
    pannelli::sfondo(this, QColor(250, 250, 247, 235), QColor(160, 165, 175), QRect(0, alto, width(), basso - alto));
}

}  // namespace corvana
