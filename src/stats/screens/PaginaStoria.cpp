/*
 * Builds the frame shared by the history pages: a fixed-size panel with a dark title band, a close
 * area at the top right, and a list position kept between 0 and a maximum. A subclass sets the
 * list length with imposta, then moves with vaiA, the arrows or the wheel. Each move that changes
 * the position calls the subclass's Carica to refill its rows. PulsantiCompetizioni builds the ten
 * competition buttons for any parent.
 */
#include "stats/screens/PaginaStoria.h"

#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"
#include "platform/ui/Twips.h"
#include "stats/AlboOnore.h"
#include "stats/screens/CelleSchede.h"

#include <QPainter>
#include <algorithm>

namespace corvana {

PaginaStoria::PaginaStoria(const char* nome, int larghezza, int altezza, const QString& titolo, int altezzaBanda, QWidget* parent)
    : ConBordo<QWidget>(parent), altezzaBanda_(altezzaBanda) {
    setObjectName(QLatin1String(nome));
    resize(Tw(larghezza), Tw(altezza));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    // The title area starts 240 in and stops 1200 short of the right edge, which leaves room for
    // the close area.
    TitoloDellaBanda(this, titolo, QRect(Tw(240), 0, width() - Tw(1200), Tw(altezzaBanda)), 3);
    SSCommand10 = new Immagine(this);
    SSCommand10->setObjectName(QStringLiteral("SSCommand10"));
    // The height is capped at the band height: a 690 band gives a 690 square, a 500 band gives 690
    // wide by 500 high.
    SSCommand10->setGeometry(TwRect(larghezza - 690, 0, 690, std::min(690, altezzaBanda)));
    SSCommand10->setText(QStringLiteral("✕"));
    SSCommand10->setAlignment(Qt::AlignCenter);
    SSCommand10->setStyleSheet(QStringLiteral("color: rgb(230,60,50); font-weight: bold; font-size: 16px;"));
    SSCommand10->setCursor(Qt::PointingHandCursor);
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &PaginaStoria::Continua);
}

void PaginaStoria::frecce(int left, int topSu, int topGiu, const QRect& righe) {
    Image2 = NuovoPulsante(this, "Image2", "Scroll_verde_alto.gif", TwRect(left, topSu, 390, 435));
    Image3 = NuovoPulsante(this, "Image3", "Scroll_verde_basso.gif", TwRect(left, topGiu, 390, 435));
    Collega(Image2, &Immagine::cliccato, this, &PaginaStoria::Su);
    Collega(Image3, &Immagine::cliccato, this, &PaginaStoria::Giu);
    RotellaPerFrecce(Image2, Image3, this, righe, [this](int n) { Scorri(n); });
}

void PaginaStoria::imposta(int righe, int pagina) {
    // For 25 rows on a 10-row page the maximum is 15; with 8 rows it is 0 and the arrows cannot
    // move.
    massimo_ = righe > pagina ? righe - pagina : 0;
    // Keeps an old position valid after the list shrinks, for example 15 becomes 3, without
    // reloading.
    valore_ = std::clamp(valore_, 0, massimo_);
}

void PaginaStoria::vaiA(int valore) {
    // Reloads even when the position does not change.
    valore_ = std::clamp(valore, 0, massimo_);
    Carica();
}

void PaginaStoria::Su() { Scorri(-1); }

void PaginaStoria::Giu() { Scorri(1); }

void PaginaStoria::Scorri(int righe) {
    // Carica runs only when SpostaPagina reports a move.
    if (SpostaPagina(valore_, righe, massimo_)) Carica();
}

void PaginaStoria::Continua() { LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli")); }

void PaginaStoria::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(250, 250, 246));
    p.fillRect(QRect(0, 0, width(), Tw(altezzaBanda_)), QColor(38, 52, 74));
    // Subclass bands are painted after the background and title band but before the border.
    for (const QRect& r : bande_) p.fillRect(TwRect(r.x(), r.y(), r.width(), r.height()), QColor(224, 224, 224));
    p.setPen(QColor(20, 28, 40));
    // Shrinking by one keeps the right and bottom border lines inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

std::array<PulsanteImmagine*, 10> PulsantiCompetizioni(QWidget* padre, const std::array<QPoint, 10>& posti,
                                                       const std::function<void(const QString&)>& scelta) {
    std::array<PulsanteImmagine*, 10> b{};
    for (size_t k = 0; k < 10; ++k) {
        const CompetizioneAlbo& c = CompetizioniAlbo()[k];
        // Takes the first ten entries of CompetizioniAlbo, so that list must hold at least ten.
        b[k] = NuovoPulsante(padre, c.Pulsante, c.Immagine, TwRect(posti[k].x(), posti[k].y(), 690, 690));
        b[k]->setToolTip(QString::fromUtf8(c.Titolo));
        Collega(b[k], &Immagine::cliccato, padre, [scelta, codice = QString::fromLatin1(c.Codice)] { scelta(codice); });
    }
    return b;
}

}  // namespace corvana
