#include "cups/screens/PremiAnnuali.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "cups/PremiStagione.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "playoffs/screens/Celle.h"
#include "season/FineStagione.h"

#include <QLabel>

namespace corvana {

namespace premiannuali {
namespace {

const QString kColoreTesto = QStringLiteral("white");
const QString kTitolo = QStringLiteral("Premi della stagione");

// The competitions' names over their blocks, by index k - 1.
const std::array<const char*, 8> kTitoli{"Serie A", "Serie A2", "Serie B1", "Serie B2", "Trofeo Continentale", "Coppa dei Club Europei",
                                         "",        "Serie C1"};
// Where each block stands: column (0-3) and row (0 top, 1 bottom).
const std::array<std::pair<int, int>, 8> kPosti{{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 1}, {0, 1}, {2, 1}, {3, 1}}};
// Four columns with a gap between one block's logos and the next block's
// captions, the last one's logos clear of the window's frame.
const std::array<int, 4> kColonne{1920, 5580, 9240, 12900};
constexpr int kAllargamento = 480;  // beyond the designed width

QLabel* testo(QWidget* padre, int l, int t, int w, bool grassetto = false) {
    return EtichettaTabellone(padre, QRect(l, t, w, 255), grassetto, Qt::AlignLeft | Qt::AlignVCenter, 8.25, kColoreTesto);
}

Immagine* figura(QWidget* padre, int l, int t, int w, int h) {
    auto* i = new Immagine(padre);
    i->setGeometry(TwRect(l, t, w, h));
    i->setScaledContents(true);
    return i;
}

void logo(Immagine* i, int squadra) {
    const QString file = squadra != 0 ? LeggiLogoSquadra(squadra).toString() : QString();
    i->setVisible(!file.isEmpty());
    i->setToolTip(squadra != 0 ? LeggiNomeCompletoSquadra(squadra).toString() : QString());
    if (!file.isEmpty()) i->impostaImmagine(QStringLiteral("Graphics\\Loghi\\Small\\") + file);
}

}  // namespace
}  // namespace premiannuali

PremiAnnuali::PremiAnnuali(const ParametriSchermo& p, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PremiAnnuali"));
    setFixedSize(Tw(15000 + premiannuali::kAllargamento), Tw(7500));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\PremiAnnuali.gif"));
    const std::array<std::array<QLabel*, 8>*, 7> nomi{&PM, &G, &AP, &AG, &C, &MVP, &COACH};
    const std::array<std::array<Immagine*, 8>*, 6> bandiere{&Flag_PM, &Flag_G, &Flag_AP, &Flag_AG, &Flag_C, &Flag_MVP};
    const std::array<std::array<Immagine*, 8>*, 7> loghi{&Logo_PM, &Logo_G, &Logo_AP, &Logo_AG, &Logo_C, &Logo_MVP, &Logo_COACH};
    const char* righe[] = {"PM", "G", "AP", "AG", "C", "MVP", "Coach"};
    for (size_t k = 0; k < 8; ++k) {
        const auto [colonna, riga] = premiannuali::kPosti[k];
        // The block is a panel of its own, from the caption column to the logos.
        const int left = premiannuali::kColonne[static_cast<size_t>(colonna)] - 1200, top = riga == 0 ? 850 : 3745;
        auto* b = new QWidget(this);
        b->setGeometry(TwRect(left, top, 3540, 2760));
        Blocco[k] = b;
        premiannuali::testo(b, 0, 0, 3500, true)->setText(QLatin1String(premiannuali::kTitoli[k]));
        for (size_t i = 0; i < 7; ++i) {
            const int t = 360 + 300 * static_cast<int>(i) + (i >= 5 ? 180 : 0);
            premiannuali::testo(b, 0, t, 600, true)->setText(QLatin1String(righe[i]));
            if (i < 6) (*bandiere[i])[k] = premiannuali::figura(b, 870, t, 240, 240);
            (*nomi[i])[k] = premiannuali::testo(b, 1200, t, 1900);
            (*loghi[i])[k] = premiannuali::figura(b, 3120, t - 15, 390, 270);
            (*loghi[i])[k]->inProporzione();
        }
    }
    Blocco[6]->hide();  // the third European cup has no awards

    StoricP = new QWidget(this);
    StoricP->setGeometry(TwRect(9720 + premiannuali::kAllargamento, 6490, 3495, 615));
    StoricP->setStyleSheet(QStringLiteral("background: rgb(240, 240, 236);"));
    QLabel* didascalia = premiannuali::testo(StoricP, 150, 0, 3300);
    didascalia->setText(QStringLiteral("Aggiornamento Giocatori in corso...."));
    didascalia->setStyleSheet(QStringLiteral("color: rgb(32, 40, 48); background: transparent;"));
    Perc = premiannuali::figura(StoricP, 150, 255, kLarghezzaBarra, 165);
    Perc->impostaImmagine(QStringLiteral("Graphics\\Form\\PercPremi.gif"));
    Verdino = new QLabel(this);
    Verdino->setGeometry(TwRect(13920 + premiannuali::kAllargamento, 6690, 690, 690));
    Verdino->setStyleSheet(QStringLiteral("background: rgb(96, 176, 96); border-radius: 23px;"));
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(13920 + premiannuali::kAllargamento, 6690, 690, 690));
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &PremiAnnuali::Continua);

    CentraForm(this);
    for (int k : {1, 2, 3, 4, 5, 6, 8}) Carica(k);
    // Opened once the rollover is over, the bar is full at once.
    impostaBarra(Parametro<bool>(p, "InCorso") ? 0 : kLarghezzaBarra);
}

void PremiAnnuali::Carica(int k) {
    const PremiCompetizione c = LeggiPremiStagione()[k];
    const size_t i = static_cast<size_t>(k - 1);
    const std::array<QLabel*, 6> nomi{PM[i], G[i], AP[i], AG[i], C[i], MVP[i]};
    const std::array<Immagine*, 6> bandiere{Flag_PM[i], Flag_G[i], Flag_AP[i], Flag_AG[i], Flag_C[i], Flag_MVP[i]};
    const std::array<Immagine*, 6> loghi{Logo_PM[i], Logo_G[i], Logo_AP[i], Logo_AG[i], Logo_C[i], Logo_MVP[i]};
    for (size_t s = 0; s < 6; ++s) {
        const Premiato& x = c.giocatori[s];
        // A slot nobody qualified for stays blank.
        nomi[s]->setText(x.giocatore != 0 ? LeggiCognomeGiocatore(x.giocatore).toString() : QString());
        const QString stato = x.giocatore != 0 ? LeggiStatoGiocatore(x.giocatore).toString() : QString();
        bandiere[s]->setVisible(!stato.isEmpty());
        if (!stato.isEmpty()) bandiere[s]->impostaImmagine(QStringLiteral("Graphics\\Flags\\") + stato + QStringLiteral(".ico"));
        premiannuali::logo(loghi[s], x.squadra);
    }
    COACH[i]->setText(c.coach);
    premiannuali::logo(Logo_COACH[i], c.squadraCoach);
}

void PremiAnnuali::impostaBarra(int twips) {
    barra_ = std::clamp(twips, 0, kLarghezzaBarra);
    Perc->resize(Tw(barra_), Perc->height());
    const bool pieno = barra_ >= kLarghezzaBarra;
    SSCommand10->setVisible(pieno);
    SSCommand10->setEnabled(pieno);
    Verdino->setVisible(!pieno);
    // the progress panel goes with the work it shows
    StoricP->setVisible(!pieno);
}

// The rollover's stages each open their own progress: the bar, empty when
// the window opened, keeps what it shows.
void PremiAnnuali::inizioProgresso() {}

void PremiAnnuali::avanzamentoProgresso(int fatto, int totale) {
    if (totale > 0) impostaBarra(static_cast<int>(static_cast<long long>(kLarghezzaBarra) * fatto / totale));
}

// The rollover's work is over: done, the awards' Continue follows (the
// window is opened again, full); stopped on an error, the window gives way
// to the desk, whose top bar takes the season end up.
void PremiAnnuali::fineProgresso() {
    if (chiuso_ || !FineStagioneFermata()) return;
    chiuso_ = true;
    setObjectName(QString());  // going away: the take-up's window is a new one
    close();
}

void PremiAnnuali::Continua() {
    if (chiuso_ || barra_ < kLarghezzaBarra) return;
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Continua_Over.gif"));
    // Out of sight while the summer starts. A start that failed and left no
    // stop for the top bar to take up brings the awards back, their
    // Continue to be clicked again: the desk behind them offers nothing else.
    chiuso_ = true;
    hide();
    if (EseguiAzione(ContinuaDopoPremi, TitoloDelloSchermo(this)) || FineStagioneFermata()) {
        close();
        return;
    }
    chiuso_ = false;
    SSCommand10->impostaNormale(QStringLiteral("GRAPHICS\\BUTTON\\continua_big.gif"));
    show();
    raise();
}

void PremiAnnuali::completa() { impostaBarra(kLarghezzaBarra); }

void RegistraPremiAnnuali() {
    RegistroSchermi::istanza().registra(
        QStringLiteral("PremiAnnuali"), premiannuali::kTitolo, {"InCorso"}, [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
            // The rollover's progress window, once the rollover is over, stays
            // the same window: its bar fills and its Continue shows.
            for (PremiAnnuali* aperto : desk ? desk->findChildren<PremiAnnuali*>() : QList<PremiAnnuali*>()) {
                if (!aperto->isVisible() || aperto->chiuso()) continue;
                if (!Parametro<bool>(p, "InCorso")) aperto->completa();
                return aperto;
            }
            return new PremiAnnuali(p, desk);
        });
}

}  // namespace corvana
