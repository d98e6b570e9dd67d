#include "season/screens/Ranking.h"

#include "core/Letture.h"
#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "playoffs/screens/Celle.h"

#include <QFrame>
#include <QLabel>

namespace corvana {

namespace ranking {
namespace {

constexpr int kLarghezza = 7200, kAltezza = 7020, kBanda = 600;
constexpr int kPrimaRiga = 1050, kRiga = 300;
int topRiga(int k) { return kPrimaRiga + kRiga * k; }

const QString kScuro = QStringLiteral("rgb(20, 28, 40)");
// its heading, and so its title
const QString kTitolo = QStringLiteral("Ranking europeo");

QLabel* testo(QWidget* padre, int l, int t, int w, int h, bool grassetto = false,
              Qt::Alignment allinea = Qt::AlignLeft | Qt::AlignVCenter) {
    return EtichettaTabellone(padre, QRect(l, t, w, h), grassetto, allinea, 8.25, kScuro);
}

// A label wrapped at its width and made as tall as its lines (never less
// than designed); its height in twips.
int altezzaTesto(QLabel* l) {
    l->setWordWrap(true);
    l->ensurePolished();
    l->resize(l->width(), std::max(l->height(), l->heightForWidth(l->width())));
    return l->height() * 15;  // its pixels back in twips
}

// The legend: how a season's points are earned.
const std::array<std::pair<const char*, const char*>, 5> kPunti{
    {{"- Vincitrice Campionato", "15 pts."},
     {"- Finalista Playoff", "8 pts."},
     {"- Semifinalista Playoff", "3 pts."},
     {"- Regular Season", "da 8 pts. (1ma) a 1 pt. (8va)"},
     {"- Final Eight Coppa di Lega", "5 pts. (1ma), 3 pts. (2da), 1 pt. (3ze)"}}};

}  // namespace
}  // namespace ranking

Ranking::Ranking(QWidget* parent)
    : PaginaStoria("Ranking", ranking::kLarghezza, ranking::kAltezza, ranking::kTitolo, ranking::kBanda, parent) {
    ranking::testo(this, 1290, 720, 3600, 270, true)->setText(QStringLiteral("Squadra"));
    ranking::testo(this, 5520, 720, 900, 270, true, Qt::AlignRight | Qt::AlignVCenter)->setText(QStringLiteral("Pts"));
    for (int k = 0; k < kRighe; ++k) {
        const size_t s = static_cast<size_t>(k);
        if (k % 2 == 0) bande_.emplace_back(240, ranking::topRiga(k), ranking::kLarghezza - 480, ranking::kRiga);
        // The places of the first cup (green) and of the second (gold).
        if (k < 6) {
            auto* segno = new QFrame(this);
            segno->setGeometry(TwRect(240, ranking::topRiga(k), 90, ranking::kRiga));
            segno->setStyleSheet(k < 4 ? QStringLiteral("background: rgb(0, 160, 80);") : QStringLiteral("background: rgb(230, 180, 0);"));
        }
        Label1[s] = ranking::testo(this, 390, ranking::topRiga(k), 360, ranking::kRiga, true, Qt::AlignRight | Qt::AlignVCenter);
        Label1[s]->setText(QString::number(k + 1));
        Logo[s] = LogoTabellone(this, QRect(840, ranking::topRiga(k) + 15, 390, 270));
        lblSquadra[s] = ranking::testo(this, 1290, ranking::topRiga(k), 4170, ranking::kRiga);  // a blank and more after the logo
        Punti[s] = ranking::testo(this, 5520, ranking::topRiga(k), 900, ranking::kRiga, true, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The explanation and the legend's lines as tall as their text takes in
    // the font at hand, one below the other, the page as long as they need.
    QLabel* spiega = ranking::testo(this, 240, 4800, ranking::kLarghezza - 480, 720);
    spiega->setText(
        QStringLiteral("Le prime quattro squadre accedono alla Coppa dei Club Europei, le successive due al Trofeo Continentale. "
                       "Vengono conteggiati i punti accumulati nelle ultime tre stagioni di campionato, con i seguenti metodi:"));
    int top = 4800 + ranking::altezzaTesto(spiega) + 60;
    for (size_t i = 0; i < ranking::kPunti.size(); ++i) {
        QLabel* voce = ranking::testo(this, 360, top, 2700, 270, true);
        voce->setText(QString::fromUtf8(ranking::kPunti[i].first));
        QLabel* punti = ranking::testo(this, 3240, top, 3720, 270);  // a blank and more after the longest line, in any face
        punti->setText(QString::fromUtf8(ranking::kPunti[i].second));
        top += std::max(ranking::altezzaTesto(voce), ranking::altezzaTesto(punti));
    }
    resize(width(), std::max(height(), Tw(top + 180)));
    CentraForm(this);
    Carica();
}

void Ranking::Carica() {
    try {
        classifica_ = ClassificaRanking(AnnoRanking());
    } catch (const ErroreDb& e) {
        classifica_.clear();
        MostraLetturaFallita(QStringLiteral("il ranking"), e, TitoloDelloSchermo(this));
    }
    for (size_t k = 0; k < static_cast<size_t>(kRighe); ++k) {
        const bool c = k < classifica_.size();
        const int id = c ? classifica_[k].squadra : 0;
        MostraClub({id, c ? LeggiNomeCompletoSquadra(id).toString() : QString(), {}, c ? LeggiLogoSquadra(id).toString() : QString()},
                   Logo[k], lblSquadra[k], nullptr, true);
        Punti[k]->setText(c ? QString::number(classifica_[k].punti) : QString());
        lblSquadra[k]->setVisible(c);
        Punti[k]->setVisible(c);
    }
}

void RegistraRanking() { RegistroSchermi::istanza().registra(QStringLiteral("Ranking"), ranking::kTitolo, RegistroSchermi::Di<Ranking>()); }

}  // namespace corvana
