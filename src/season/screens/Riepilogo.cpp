/*
 * The season summary board, laid out in twips: a column of honours boxes (the champion, then the
 * codes of kCodiciBox), two panels of promotions and relegations, and the Italian European
 * entrants below them. The constructor builds every widget and reads a RiepilogoStagione for the
 * given year, or for the season end's current year. Carica then copies that summary into the
 * widgets; a failed read is reported and Carica still shows whatever r_ holds. Continue concludes
 * the summary step, and the board closes only when the stored season-end state shows that step
 * done.
 */
#include "season/screens/Riepilogo.h"

#include "aftermath/Vincitore.h"
#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/db/Database.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "playoffs/screens/Celle.h"
#include "season/FineStagione.h"
#include "stats/AlboOnore.h"
#include "stats/FigureStatistiche.h"

#include <QFrame>
#include <QLabel>

namespace corvana {

namespace riepilogo {
namespace {

// All positions and sizes here are twips, turned into pixels by Tw and TwRect.
constexpr int kLarghezza = 15000, kAltezza = 9000;
constexpr int kColonna = 4650;              // the honours column
constexpr int kPannello = 4800;             // each of the two panels of moves
// The honours column ends at 180 + 4650 = 4830, so the promotions panel starts 270 twips to its
// right.
const int kSinistra[] = {5100, 10050};      // promotions, relegations
constexpr int kRiga = 285, kTestata = 360;  // a club's row, a band's heading

// The honours boxes below the champion's, and where the summary keeps each.
const std::array<const char*, 6> kCodiciBox{"EUR", "ULE", "SUP", "CI", "F4", "CB"};
// A linear search by code. A code that is not found falls back to index 0, so that box shows the
// first honour held.
size_t indiceOnore(const RiepilogoStagione& r, const QString& codice) {
    for (size_t i = 0; i < r.onori.size(); ++i)
        if (r.onori[i].codice == codice) return i;
    return 0;
}

// The bands of a panel: the level the clubs move into, its logo, and how many rows.
struct Banda {
    const char* titolo;
    const char* logo;
    int righe;
};
// The bands hold 2 + 2 + 4 + 8 = 16 rows per panel. The rows are numbered across both panels in
// this order, promotions first, and r_.movimenti is read in that same order.
const std::array<Banda, 4> kPromozioni{{{"Serie A", "Graphics\\Loghi\\Serie\\A.gif", 2},
                                        {"Serie A2", "Graphics\\Loghi\\Serie\\A2.gif", 2},
                                        {"Serie B1", "Graphics\\Loghi\\Serie\\B1.gif", 4},
                                        {"Serie B2", "Graphics\\Loghi\\Serie\\B2.gif", 8}}};
const std::array<Banda, 4> kRetrocessioni{{{"Serie A2", "Graphics\\Loghi\\Serie\\A2.gif", 2},
                                           {"Serie B1", "Graphics\\Loghi\\Serie\\B1.gif", 2},
                                           {"Serie B2", "Graphics\\Loghi\\Serie\\B2.gif", 4},
                                           {"Serie C1", "Graphics\\Loghi\\Serie\\C1.gif", 8}}};

// A translucent framed panel. It is created before its contents so that the widgets made after it
// stack on top.
QFrame* riquadro(QWidget* padre, int l, int t, int w, int h) {
    auto* f = new QFrame(padre);
    f->setGeometry(TwRect(l, t, w, h));
    f->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 14); border: 1px solid rgba(255, 255, 255, 40); border-radius: 4px;"));
    return f;
}

QLabel* testo(QWidget* padre, int l, int t, int w, int h, bool grassetto = false, double punti = 8.25,
              Qt::Alignment allinea = Qt::AlignLeft | Qt::AlignVCenter, const QString& colore = QStringLiteral("white")) {
    return EtichettaTabellone(padre, QRect(l, t, w, h), grassetto, allinea, punti, colore);
}

// Adapts a summary club to the form MostraClub takes.
ClubTabellone club(const SquadraRiepilogo& s) { return {s.id, s.nome, s.citta, s.logo}; }

const QString kTitoli = QStringLiteral("rgb(244, 164, 96)");

}  // namespace
}  // namespace riepilogo

Riepilogo::Riepilogo(const ParametriSchermo& p, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Riepilogo"));
    setFixedSize(Tw(riepilogo::kLarghezza), Tw(riepilogo::kAltezza));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Riepilogo.gif"));

    // The honours column: the champion, then the season's other winners.
    for (size_t k = 0; k < Onori.size(); ++k) {
        // Boxes are 1080 tall with a 60 gap, so box 0 starts at 720 and box 1 at 1860.
        const int top = 720 + 1140 * static_cast<int>(k);
        riepilogo::riquadro(this, 180, top, riepilogo::kColonna, 1080);
        Box& b = Onori[k];
        // Box 0 uses code "A" and takes its title from TitoloDaCodice; the others take their code
        // from kCodiciBox and their title from TitoloAlbo.
        const QString codice = k == 0 ? QStringLiteral("A") : QLatin1String(riepilogo::kCodiciBox[k - 1]);
        b.titolo = riepilogo::testo(this, 300, top + 30, riepilogo::kColonna - 240, 255, true, 8, Qt::AlignLeft | Qt::AlignVCenter,
                                    riepilogo::kTitoli);
        b.titolo->setText(k == 0 ? TitoloDaCodice(codice).Titolo : TitoloAlbo(codice));
        b.logo = LogoTabellone(this, QRect(300, top + 300, 720, 720));
        b.nome = riepilogo::testo(this, 1140, top + 330, 2700, 270, true, 9);
        b.citta = riepilogo::testo(this, 1140, top + 630, 2700, 255);
        b.titoli = riepilogo::testo(this, 3960, top + 420, 720, 360, true, 13, Qt::AlignRight | Qt::AlignVCenter);
        // Only the two European cups get a flag, which stays hidden until Carica finds one.
        if (codice == QLatin1String("EUR") || codice == QLatin1String("ULE")) {
            b.bandiera = new Immagine(this);
            b.bandiera->setGeometry(TwRect(3600, top + 480, 240, 240));
            b.bandiera->setScaledContents(true);
            b.bandiera->hide();
        }
    }
    Onori[0].titoli->setToolTip(QStringLiteral("Scudetti vinti"));

    // The two panels of moves, band by band, rows filled from the top.
    int posto = 0;
    for (int pannello = 0; pannello < 2; ++pannello) {
        const int left = riepilogo::kSinistra[pannello];
        riepilogo::riquadro(this, left, 690, riepilogo::kPannello, 6420);
        riepilogo::testo(this, left + 120, 720, riepilogo::kPannello - 240, 300, true, 10, Qt::AlignLeft | Qt::AlignVCenter,
                         riepilogo::kTitoli)
            ->setText(pannello == 0 ? QStringLiteral("Promozioni") : QStringLiteral("Retrocessioni"));
        int top = 1080;
        for (const riepilogo::Banda& banda : pannello == 0 ? riepilogo::kPromozioni : riepilogo::kRetrocessioni) {
            auto* logo = new Immagine(this);
            logo->setGeometry(TwRect(left + 120, top + 15, 360, 324));
            logo->setScaledContents(true);
            logo->impostaImmagine(QLatin1String(banda.logo));
            riepilogo::testo(this, left + 600, top, 3000, riepilogo::kTestata, true, 9)->setText(QLatin1String(banda.titolo));
            top += riepilogo::kTestata;
            // The rows fit the panel: 1080 + 4 × 360 + 16 × 285 = 7080, which is inside the frame
            // that ends at 690 + 6420 = 7110.
            for (int i = 0; i < banda.righe; ++i, ++posto, top += riepilogo::kRiga) {
                const size_t s = static_cast<size_t>(posto);
                LogoMovimento[s] = LogoTabellone(this, QRect(left + 240, top + 15, 390, 255));
                Movimento[s] = riepilogo::testo(this, left + 720, top, riepilogo::kPannello - 840, riepilogo::kRiga);
            }
        }
    }

    // Next season's Italian entrants of the two European cups.
    riepilogo::testo(this, riepilogo::kSinistra[0] + 120, 7200, riepilogo::kPannello - 240, 285, true, 9, Qt::AlignLeft | Qt::AlignVCenter,
                     riepilogo::kTitoli)
        ->setText(TitoloAlbo(QStringLiteral("EUR")));
    riepilogo::testo(this, riepilogo::kSinistra[1] + 120, 7200, riepilogo::kPannello - 240, 285, true, 9, Qt::AlignLeft | Qt::AlignVCenter,
                     riepilogo::kTitoli)
        ->setText(TitoloAlbo(QStringLiteral("ULE")));
    // The first four entrants go under the first cup's heading and the rest under the second's:
    // entry 5 is row 1 of the right panel, at 7785.
    for (size_t i = 0; i < Europa.size(); ++i) {
        const int pannello = i < 4 ? 0 : 1;
        const int riga = i < 4 ? static_cast<int>(i) : static_cast<int>(i) - 4;
        Europa[i] = riepilogo::testo(this, riepilogo::kSinistra[pannello] + 240, 7500 + riepilogo::kRiga * riga, riepilogo::kPannello - 360,
                                     riepilogo::kRiga);
    }

    SSCommand10 = NuovoPulsante(this, "SSCommand10", "Continua.gif", TwRect(13200, 8280, 1650, 600));
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &Riepilogo::Continua);

    CentraForm(this);
    try {
        // The year is the "anno" parameter when one is passed, else the year recorded in the
        // season-end state.
        r_ = LeggiRiepilogoStagione(p.contains(QStringLiteral("anno")) ? Parametro<int>(p, "anno") : LeggiStatoFineStagione().anno);
    } catch (const ErroreDb& e) {
        // On failure r_ keeps whatever it held, and Carica still runs.
        MostraLetturaFallita(QStringLiteral("il riepilogo della stagione"), e, TitoloDelloSchermo(this));
    }
    Carica();
}

void Riepilogo::Carica() {
    // A box nobody won this season stays empty.
    const auto box = [](Box& b, const SquadraRiepilogo& s, int titoli) {
        MostraClub(riepilogo::club(s), b.logo, b.nome, b.citta);
        // An id of 0 means nobody holds the box, so the count is left blank.
        b.titoli->setText(s.id != 0 ? QString::number(titoli) : QString());
        if (b.bandiera) {
            // The flag is shown only when ImmagineBandiera returns a non-empty path for the club's
            // country.
            const QString bandiera = s.id != 0 ? ImmagineBandiera(s.stato) : QString();
            b.bandiera->setVisible(!bandiera.isEmpty());
            if (!bandiera.isEmpty()) b.bandiera->impostaImmagine(bandiera);
        }
    };
    box(Onori[0], r_.campione, r_.scudetti);
    for (size_t k = 1; k < Onori.size(); ++k) {
        // Honours are found by code, so their order in r_.onori does not matter.
        const OnoreRiepilogo& o = r_.onori[riepilogo::indiceOnore(r_, QLatin1String(riepilogo::kCodiciBox[k - 1]))];
        box(Onori[k], o.squadra, o.titoli);
    }
    for (size_t i = 0; i < Movimento.size(); ++i) {
        // r_.movimenti is read in step with the row numbering built in the constructor.
        const SquadraRiepilogo& s = r_.movimenti[i];
        MostraClub(riepilogo::club(s), LogoMovimento[i], nullptr, nullptr, true);
        Movimento[i]->setText(s.id != 0 ? s.nomeCompleto() : QString());
    }
    for (size_t i = 0; i < Europa.size(); ++i) {
        const PostoEuropeoRiepilogo& e = r_.europa[i];
        // A filled entry reads as the club's full name followed by its ranking points in brackets.
        Europa[i]->setText(e.squadra.id != 0 ? QStringLiteral("%1 (%2)").arg(e.squadra.nomeCompleto()).arg(e.punti) : QString());
    }
}

void Riepilogo::Continua() {
    if (chiuso_) return;
    chiuso_ = true;
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Continua_Over.gif"));
    SSCommand10->repaint();
    SSCommand10->setEnabled(false);
    // The action's result is not used; whether the step is done is judged from the stored state
    // below.
    EseguiAzione([] { ConcludiPasso(PassoFineStagione::Riepilogo); }, TitoloDelloSchermo(this));
    // Once the summary's step is done the season end goes on without it;
    // when it could not be written, Continue can be pressed again.
    bool fatto = true;
    try {
        const StatoFineStagione s = LeggiStatoFineStagione();
        // Done when no season end is in progress, or when its recorded step has reached the
        // summary; a failed read counts as not done.
        fatto = !s.inCorso() || s.fatto >= PassoFineStagione::Riepilogo;
    } catch (const ErroreDb&) {
        fatto = false;
    }
    if (fatto) {
        close();
        return;
    }
    chiuso_ = false;
    SSCommand10->impostaNormale(QStringLiteral("GRAPHICS\\BUTTON\\Continua.gif"));
    SSCommand10->setEnabled(true);
}

// registra is given a factory that hands back a summary already visible and not yet closed,
// instead of building a second one.
void RegistraRiepilogo() {
    RegistroSchermi::istanza().registra(QStringLiteral("Riepilogo"), QStringLiteral("Riepilogo della stagione"), {"anno"},
                                        [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
                                            // Taken up again while it is on show: the same window.
                                            for (Riepilogo* aperto : desk ? desk->findChildren<Riepilogo*>() : QList<Riepilogo*>())
                                                if (aperto->isVisible() && !aperto->chiuso()) {
                                                    aperto->raise();
                                                    return aperto;
                                                }
                                            return new Riepilogo(p, desk);
                                        });
}

}  // namespace corvana
