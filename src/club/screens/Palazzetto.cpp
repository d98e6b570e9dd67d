/*
 * Builds the arena screen and keeps its editable state in two members: prezzi_, a working copy of
 * the prices loaded once with the arena view, and postiOrdine_, the seat count of the works order
 * being composed. Arrow clicks go through cambiaPrezzo and the ±100 buttons through
 * cambiaPostiLavori; each updates its member and the matching plate. The works panel is enabled
 * only while CaricaLavori finds no works in progress, and ordinaLavori reloads it after a written
 * order. Prices are stored only by continua, which leaves the screen only once storing succeeds.
 */
#include "club/screens/Palazzetto.h"

#include "frame/screens/Schermi.h"
#include "platform/base/Formato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QValueAxis>

namespace corvana {

namespace {

// Indexed by sector; nomiPrezzi holds the object names of the price plates, not text.
const char* const nomiSettori[kSettori] = {" Settore Curva", " Settore Gradinata", " Settore Distinti", " Settore Parterre"};
const char* const nomiPrezzi[kSettori] = {"SSPanel3", "Label5", "Label7", "Label9"};
// The arrow buttons of each sector: +1, −1, +5, −5.
const char* const nomiFrecce[kSettori][4] = {{"SSCommand5", "SSCommand4", "Image3", "Image10"},
                                             {"Image4", "Image2", "Image11", "Image12"},
                                             {"Image6", "Image5", "Image13", "Image14"},
                                             {"Image8", "Image7", "Image15", "Image16"}};
const char* const immaginiFrecce[4] = {"Piu1.gif", "Meno1.gif", "Piu5.gif", "Meno5.gif"};
// Index f means the same button in immaginiFrecce, in passiFrecce and in each row of nomiFrecce,
// so f picks both the picture and the price step.
constexpr int passiFrecce[4] = {1, -1, 5, -5};

// The leading space matches the sector names, which also start with a blank.
QString postiDisponibili(long long posti) { return QStringLiteral(" Posti disponibili: ") + FormatoNumero(static_cast<double>(posti)); }

}  // namespace

Palazzetto::Palazzetto(QWidget* parent) : QWidget(parent) {
    setFixedSize(960, 680);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Palazzetto.gif"));
    vista_ = CaricaPalazzetto();
    // Edits go to this copy only; vista_.prezzi keeps the loaded values.
    prezzi_ = vista_.prezzi;

    // a long arena's name goes on to a second line
    SSPanel10 = EtichettaSchermo(this, QStringLiteral("SSPanel10"), QStringLiteral("Luogo di Gioco: ") + vista_.luogo,
                                 QRect(20, 42, 330, 40), "color: white; font-weight: bold;");
    SSPanel10->setWordWrap(true);
    SSPanel10->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label3 = EtichettaSchermo(this, QStringLiteral("Label3"),
                              QStringLiteral("Numero di posti a sedere: ") + FormatoNumero(static_cast<double>(vista_.capienza)),
                              QRect(20, 82, 320, 22));
    Image1 = new Immagine(this);
    Image1->setObjectName(QStringLiteral("Image1_1"));
    Image1->setGeometry(20, 106, 320, 200);
    if (!vista_.immagine.isEmpty()) Image1->impostaImmagine(vista_.immagine);

    // Ticket prices by sector.
    EtichettaSchermo(this, QStringLiteral("Label10_2"), QStringLiteral("Prezzo d'ingresso"), QRect(360, 48, 300, 22),
                     "color: #ffd43b; font-weight: bold;");
    for (int s = 0; s < kSettori; ++s) {
        // Rows are 56 px apart, so sector 2 starts at y = 188.
        const int y = 76 + s * 56;
        // A sector whose index is at or above vista_.settori reads "n.d." and "--" and has its
        // arrows hidden; the arrows are still created, so Frecce holds no null entries.
        const bool aperto = s < vista_.settori;
        Label4[s] = EtichettaSchermo(this, QStringLiteral("Label4_%1").arg(s), QLatin1String(nomiSettori[s]), QRect(360, y, 180, 22),
                                     "color: white; font-weight: bold;");
        // The second half of Label4 holds the seat lines, sector s at index 4 + s.
        Label4[4 + s] = EtichettaSchermo(this, QStringLiteral("Label4_%1").arg(4 + s),
                                         aperto ? postiDisponibili(vista_.posti[s]) : QStringLiteral(" n.d."), QRect(360, y + 24, 200, 22));
        Prezzo[s] =
            EtichettaSchermo(this, QLatin1String(nomiPrezzi[s]), aperto ? QString::number(prezzi_[s]) : QStringLiteral("--"),
                             QRect(560, y + 10, 44, 26), "color: black; background: white; font-weight: bold; border: 1px solid #5a6b80;");
        Prezzo[s]->setAlignment(Qt::AlignCenter);
        EtichettaSchermo(this, QStringLiteral("Euro_%1").arg(s), QStringLiteral("€"), QRect(608, y + 10, 16, 26));
        for (int f = 0; f < 4; ++f) {
            // f / 2 picks the column and f % 2 the row: f = 3 (−5) lands at x = 672, y + 24, under
            // +5.
            auto* b = NuovoPulsante(this, nomiFrecce[s][f], immaginiFrecce[f], QRect(632 + (f / 2) * 40, y + (f % 2) * 24, 34, 20));
            b->setVisible(aperto);
            // s and f are captured by value, so each button keeps its own sector and step after
            // the loop ends.
            Collega(b, &PulsanteImmagine::cliccato, this, [this, s, f] { cambiaPrezzo(s, passiFrecce[f]); });
            Frecce[s][f] = b;
        }
    }

    // Expansion works.
    EtichettaSchermo(this, QStringLiteral("Label10_1"), QStringLiteral("Lavori di Ampliamento"), QRect(730, 48, 220, 22),
                     "color: #ffd43b; font-weight: bold;");
    EtichettaSchermo(this, QStringLiteral("Label1"), QStringLiteral("N° posti da realizzare:"), QRect(730, 76, 150, 22));
    // the figures a blank inside their white plates
    SSPanel11 = EtichettaSchermo(this, QStringLiteral("SSPanel11"), QStringLiteral("0"), QRect(880, 76, 64, 22),
                                 "color: black; background: white; font-weight: bold; padding: 0 4px;");
    SSPanel11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SSCommand2 = NuovoPulsante(this, "SSCommand2", "Piu100.gif", QRect(730, 104, 48, 20));
    SSCommand1 = NuovoPulsante(this, "SSCommand1", "Meno100.gif", QRect(784, 104, 48, 20));
    EtichettaSchermo(this, QStringLiteral("Label12"), QStringLiteral("Costo dei lavori:"), QRect(730, 132, 120, 22));
    SSPanel13 = EtichettaSchermo(this, QStringLiteral("SSPanel13"), QStringLiteral("0"), QRect(850, 132, 94, 22),
                                 "color: black; background: white; font-weight: bold; padding: 0 4px;");
    SSPanel13->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SSPanel14 = EtichettaSchermo(this, QStringLiteral("SSPanel14"), QStringLiteral("Nessun lavoro in corso"), QRect(730, 160, 214, 22));
    SSCommand3 = NuovoPulsante(this, "SSCommand3", "Lavori.gif", QRect(730, 190, 138, 36));
    Collega(SSCommand2, &PulsanteImmagine::cliccato, this, [this] { cambiaPostiLavori(+1); });
    Collega(SSCommand1, &PulsanteImmagine::cliccato, this, [this] { cambiaPostiLavori(-1); });
    Collega(SSCommand3, &PulsanteImmagine::cliccato, this, &Palazzetto::ordinaLavori);

    EtichettaSchermo(this, QStringLiteral("Label10_0"), QStringLiteral("Andamento affluenza pubblico"), QRect(20, 312, 400, 22),
                     "color: #ffd43b; font-weight: bold;");
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", QRect(896, 620, 48, 48));
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &PulsanteImmagine::cliccato, this, &Palazzetto::continua);

    // CaricaLavori runs after the works panel exists, because it writes its plates and enables or
    // disables its buttons.
    CentraForm(this);
    CaricaLavori();
    CreaGrafico();
}

void Palazzetto::cambiaPrezzo(int settore, int passo) {
    // CambiaPrezzo receives the sector, the current price and the step; the plate shows whatever
    // it returns.
    prezzi_[settore] = CambiaPrezzo(settore, prezzi_[settore], passo);
    Prezzo[settore]->setText(QString::number(prezzi_[settore]));
}

void Palazzetto::AbilitaLavori(bool abilita) {
    for (PulsanteImmagine* b : {SSCommand1, SSCommand2, SSCommand3}) b->setEnabled(abilita);
}

void Palazzetto::CaricaLavori() {
    // The qualified name reaches the free function; unqualified, it would name this member and
    // call itself.
    const std::optional<LavoriInCorso> l = corvana::CaricaLavori();
    // Works in progress disable all three works buttons, and their figures replace the zeros.
    // Without works the buttons stay enabled and the plates keep their values.
    AbilitaLavori(!l);
    if (!l) return;
    SSPanel11->setText(FormatoNumero(l->posti));
    // importo is formatted as a figure in thousands and ".000" is appended. cambiaPostiLavori
    // instead multiplies by 1000 before formatting.
    SSPanel13->setText(FormatoNumero(l->importo) + QStringLiteral(".000"));
    SSPanel14->setText(QStringLiteral("Settimane al termine dei lavori: ") + QString::number(l->settimane));
}

void Palazzetto::cambiaPostiLavori(int passo) {
    // The buttons pass only +1 or −1; how many seats a step adds is decided by CambiaPostiLavori.
    postiOrdine_ = CambiaPostiLavori(postiOrdine_, passo);
    SSPanel11->setText(QString::number(postiOrdine_));
    SSPanel13->setText(FormatoNumero(CostoLavori(postiOrdine_) * 1000));
}

void Palazzetto::ordinaLavori() {
    // While works are in progress the button is disabled, so an order cannot be placed.
    if (!SSCommand3->isEnabled()) return;
    // The pressed picture is repainted at once, so it shows while the order is written.
    SSCommand3->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Lavori_Giu.gif"));
    SSCommand3->repaint();
    EsitoLavori esito = EsitoLavori::NessunPosto;
    // EseguiAzione reports whether the action was written. esito is meaningful only then, and
    // keeps NessunPosto otherwise.
    const bool scritto = EseguiAzione([&] { esito = OrdinaLavori(postiOrdine_); }, TitoloDelloSchermo(this));
    if (scritto && esito != EsitoLavori::Ordinati) return;  // nothing to order: the button stays pressed
    // ordered, or not written (to be ordered again)
    if (scritto) CaricaLavori();
    SSCommand3->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Lavori.gif"));
    SSCommand3->repaint();
}

void Palazzetto::CreaGrafico() {
    // Kept in grafico_ so the grafico() getter returns the data the chart was built from.
    grafico_ = CaricaGraficoAffluenza();
    auto* serie = new QBarSeries;
    auto* valori = new QBarSet(QStringLiteral("Spettatori"));
    valori->setColor(QColor(232, 119, 46));
    QStringList categorie;
    // One bar value and one category name per slot.
    for (int i = 0; i < kSlotAffluenza; ++i) {
        *valori << grafico_.spettatori[i];
        // The axis wants distinct names: empty slots all read "0", told apart
        // by invisible zero-width spaces.
        QString c = grafico_.etichette[i];
        // Slot 0 stays "0" and slot 3 becomes "0" plus three zero-width spaces. Each length
        // differs, so every name is unique.
        if (c == QLatin1String("0")) c += QString(i, QChar(0x200B));
        categorie << c;
    }
    serie->append(valori);
    serie->setBarWidth(0.8);
    // The chart takes the series and axes, and the view created below takes the chart; the view is
    // a child of the screen.
    auto* chart = new QChart;
    chart->addSeries(serie);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    AsseDate = new QBarCategoryAxis;
    AsseDate->append(categorie);
    // Vertical labels let the date names fit under narrow bars.
    AsseDate->setLabelsAngle(-90);
    AsseDate->setTruncateLabels(false);
    QFont piccolo = AsseDate->labelsFont();
    piccolo.setPointSize(7);
    AsseDate->setLabelsFont(piccolo);
    AsseSpettatori = new QValueAxis;
    AsseSpettatori->setLabelFormat(QStringLiteral("%d"));
    AsseSpettatori->setRange(grafico_.scala.minimo, grafico_.scala.massimo);
    // n divisions need n + 1 ticks, so 4 divisions give 5 ticks. Without a value Qt keeps its
    // default tick count.
    if (grafico_.scala.divisioni) AsseSpettatori->setTickCount(*grafico_.scala.divisioni + 1);
    chart->addAxis(AsseDate, Qt::AlignBottom);
    chart->addAxis(AsseSpettatori, Qt::AlignLeft);
    serie->attachAxis(AsseDate);
    serie->attachAxis(AsseSpettatori);
    Grafico = new QChartView(chart, this);
    Grafico->setObjectName(QStringLiteral("Grafico"));
    Grafico->setRenderHint(QPainter::Antialiasing);
    Grafico->setGeometry(20, 338, 860, 330);
    // The chart is built even when hidden, so AsseDate, AsseSpettatori and Grafico are never null
    // after construction.
    Grafico->setVisible(grafico_.visibile);
}

void Palazzetto::continua() {
    // chiuso_ is handed to LasciaSchermo. Once it is set, further clicks do nothing, so the prices
    // are not stored twice.
    if (chiuso_) return;
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big_over.gif"));
    SSCommand10->repaint();
    // not stored: the screen stays with the prices the player set
    if (!EseguiAzione([this] { SalvaPrezzi(prezzi_); }, TitoloDelloSchermo(this))) {
        // The normal picture comes back, so the player can press Continue again after the failure.
        SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big.gif"));
        return;
    }
    LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli"));
}

}  // namespace corvana
