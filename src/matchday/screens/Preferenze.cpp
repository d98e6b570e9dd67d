/*
 * Builds the options window: a fixed table of check boxes with captions, laid out in twips under a
 * dark title band. The constructor creates one box per table row, keys it by its code in caselle_,
 * and then calls Carica. Each box keeps its on/off state in its tag: "1" is on and "0" is off.
 * Carica writes that tag and Salva reads it. Continue runs Salva and CaricaPreferenze as one
 * action, and it closes the window only when that action succeeds.
 */
#include "matchday/screens/Preferenze.h"

#include "core/Letture.h"
#include "core/Preferenze.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace corvana {

namespace {
// One row of the option table. `codice` is the key in the stored off-list. `testo` is the caption;
// when it is null, the caption is read from the base by the code. `left` and `top` are twips below
// the title band. A row that is not visible still gets a box and is still saved.
struct Casella {
    const char* codice;
    const char* nome;
    const char* testo;
    int left, top;
    bool visibile;
};
// General options, then the two columns of competitions.
const Casella caselle[] = {
    {"NAZIO", "chkNazionali", "Includi competizioni Nazionali nel gioco (Europei, Mondialii ed Olimpiadi)", 360, 840, true},
    {"ELABB", "chkBatch", "Abilita possibilità di saltare le partite delle competizioni non disputate", 360, 1200, true},
    {"RIGE", "chkRigenera", "Giocatori Rigenerati", 360, 1560, true},
    {"RSA1", "chkRSA1", "Regular Season Serie A", 360, 3480, true},
    {"RSALTRI", "chkRSAltri", "Regular Season Serie A2, B1 e B2", 360, 3840, true},
    {"RSC1", "chkRSC1", "Regular Season Serie C1", 360, 4200, true},
    {"PLA1", "chkPLA1", "Playoff Serie A", 360, 4560, true},
    {"PLALTRI", "chkPLAltri", "Playoff/Playout Serie A2, B1, B2 e C1", 360, 4920, true},
    {"PLC1", "chkPLC1", "Playoff Serie C1", 360, 5280, false},
    {"COA1", "chkCOA1", "Final Eight Coppa di Lega", 3960, 3480, true},
    {"COA2", "chkCOA2", "Final Four Serie A2", 3960, 3840, true},
    {"COB", "chkCOB", "Coppa Serie B (B1 e B2)", 3960, 4200, true},
    {"EU", "chkEU", "Coppa dei Club Europei", 3960, 4560, true},
    {"UL", "chkUL", "Trofeo Continentale", 3960, 4920, true},
    {"FEC", "chkFEC", nullptr, 3960, 5280, false},  // captioned with the base's name of that level
};

// The title band along the top, as the desk's other pages have it; the
// options below it.
constexpr int kBanda = 540;

// Callers give `top` relative to the options area, and kBanda is added here. The check boxes
// instead add kBanda themselves, so a label and its box at the same `top` line up.
QLabel* testo(QWidget* p, const QString& t, int l, int top, int w, int h, bool grassetto = false) {
    auto* e = new QLabel(t, p);
    e->setGeometry(TwRect(l, kBanda + top, w, h));
    e->setWordWrap(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    f.setBold(grassetto);
    e->setFont(f);
    return e;
}
}  // namespace

// The height is the band plus 6420 twips of options.
Preferenze::Preferenze(QWidget* parent) : ConBordo<QWidget>(parent) {
    resize(Tw(7050), Tw(kBanda + 6420));
    QLabel* titolo = TitoloSchermo(this, QStringLiteral("Opzioni"), TwRect(240, 0, 6000, kBanda));
    titolo->setObjectName(QStringLiteral("Titolo"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(15);
    f.setBold(true);
    titolo->setFont(f);
    testo(this, QStringLiteral("Opzioni generali"), 240, 360, 6500, 300, true)->setObjectName(QStringLiteral("Label1"));
    testo(this, QStringLiteral("Competizioni da visualizzare"), 240, 3000, 6500, 300, true)->setObjectName(QStringLiteral("Label2"));
    testo(this,
          QStringLiteral("Rigenerando i giocatori, una volta raggiunta l'età del ritiro il giocatore tornerà ad avere 18 anni. "
                         "In alternativa, verranno creati dei giovani automaticamente dal gioco"),
          360, 1920, 6360, 720);
    testo(this,
          QStringLiteral("Selezionare le competizioni da visualizzare durante la stagione. Le competizioni non selezionate "
                         "verranno unicamente simulate, e non verranno visualizzati al termine della giornata i risultati "
                         "e le classifiche"),
          360, 5400, 6000, 720);
    // The boxes must all exist and be in caselle_ before Carica runs at the end of the
    // constructor, because Carica finds them only through that hash.
    for (const Casella& c : caselle) {
        auto* b = new Immagine(this);
        b->setObjectName(QLatin1String(c.nome));
        b->setGeometry(TwRect(c.left, kBanda + c.top, 240, 240));
        // Every box starts on. Carica only turns off the codes it reads, so a code missing from
        // the stored list stays on.
        b->impostaTag(QStringLiteral("1"));
        ImpostaCheck(b, false, false);
        b->setCursor(Qt::PointingHandCursor);
        Collega(b, &Immagine::cliccato, this, [b] { ImpostaCheck(b, true, false); });
        // Only the FEC row has a null caption, so it takes the description of its code from the
        // base.
        const QString didascalia = c.testo ? QString::fromUtf8(c.testo) : LeggiDescrizioneSerie(QLatin1String(c.codice)).toString();
        // The width depends on the column and section. For example, RIGE (360, 1560) is in the
        // left column above 3000 and gets 6200. RSA1 (360, 3480) is in the left competitions and
        // gets 3180. COA1 (3960, 3480) is in the right column and gets 2700.
        QLabel* l = testo(this, didascalia, c.left + 360, c.top, c.left < 1000 && c.top < 3000 ? 6200 : c.left < 1000 ? 3180 : 2700, 300);
        // Hidden rows stay in caselle_, so Salva still writes them. Since they cannot be clicked,
        // their tag changes only through Carica.
        if (!c.visibile) {
            b->hide();
            l->hide();
        }
        caselle_.insert(QLatin1String(c.codice), b);
    }
    SSCommand1 = new PulsanteImmagine(QStringLiteral("Graphics\\Button\\continua_big.gif"), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand1->setGeometry(TwRect(6480, kBanda + 5940, 360, 360));
    Collega(SSCommand1, &Immagine::cliccato, this, &Preferenze::continua);
    CentraForm(this);
    Carica();
}

// An unknown code in the stored list is skipped, because value() returns null for it. This method
// never turns a box on.
void Preferenze::Carica() {
    for (const QString& codice : LeggiOpzioniSpente()) {
        if (Immagine* b = caselle_.value(codice)) {
            b->impostaTag(QStringLiteral("0"));
            ImpostaCheck(b, false, false);
        }
    }
}

// The std::set keeps the codes sorted and without duplicates. A tag that is not a number reads as
// 0 through toInt(), so that box counts as off.
void Preferenze::Salva() {
    std::set<QString> spente;
    for (auto it = caselle_.cbegin(); it != caselle_.cend(); ++it)
        if (it.value()->tag().toInt() == 0) spente.insert(it.key());
    SalvaPreferenze(spente);
}

void Preferenze::continua() {
    // The hover image is shown, and repaint() paints it right away, before the action below runs.
    SSCommand1->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big_over.gif"));
    SSCommand1->repaint();
    // not written: the options stay on screen as the player left them
    if (!EseguiAzione(
            [this] {
                // Both steps run inside the same action, so a failure in either one reaches the
                // check below.
                Salva();
                CaricaPreferenze();
            },
            TitoloDelloSchermo(this))) {
        SSCommand1->impostaImmagine(QStringLiteral("Graphics\\Button\\continua_big.gif"));
        return;
    }
    // The window closes first, and then the desk's panels are rebuilt.
    close();
    if (MDIMain* f = MDIMain::corrente()) f->AggiornaPannelli();
}

void Preferenze::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 125, 135), 1));
    p.setBrush(QColor(250, 250, 245));
    // The half-pixel inset puts the 1-pixel pen on pixel centres.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // the title band, square below, under the panel's rounded top corners
    QPainterPath banda;
    banda.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // The clip makes the band's top corners follow the panel's rounding, while its bottom edge
    // stays straight.
    p.setClipPath(banda);
    p.fillRect(QRect(0, 0, width(), Tw(kBanda)), QColor(38, 52, 74));
    p.setClipping(false);
    // This translucent strip sits behind "Opzioni generali" (top 360), starting 60 twips above it
    // and 360 twips tall.
    p.fillRect(QRect(Tw(120), Tw(kBanda + 300), width() - Tw(240), Tw(360)), QColor(38, 52, 74, 40));
    // The same kind of strip sits behind "Competizioni da visualizzare" (top 3000).
    p.fillRect(QRect(Tw(120), Tw(kBanda + 2940), width() - Tw(240), Tw(360)), QColor(38, 52, 74, 40));
}

}  // namespace corvana
