/*
 * Lays out the club history page on the PaginaStoria frame, with all geometry in twips. On the
 * left is a ten-row table of the coach's seasons; on the right are his rating, runs, record with
 * three win-loss charts and a counter per trophy; below are the club records and the board's
 * message. The constructor builds every widget first, then reads the data inside one try block and
 * writes it into the labels. Finally it sizes the list to the seasons and jumps to the end, and
 * Carica refills the ten rows from carriera_ at each position.
 */
#include "stats/screens/Palmares.h"

#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/db/Database.h"
#include "platform/ui/Carattere.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QValueAxis>

namespace corvana {

namespace palmares {
namespace {

constexpr int kRighe = 10;
// Row 0 stands at 1440 twips and each row is 240 lower, so row 9 is at 3600 and the table ends at
// 3840.
int topRiga(int r) { return 1440 + 240 * r; }

// The default height of 255 is a little more than the 240 row step, so stacked labels overlap by
// 15 twips.
QLabel* etichetta(QWidget* padre, const QString& testo, int left, int top, int width, bool grassetto = false, int height = 255) {
    auto* l = new QLabel(testo, padre);
    l->setGeometry(TwRect(left, top, width, height));
    if (grassetto) Grassetto(l, true);
    return l;
}

// A green section bar with its bold title.
void barra(QWidget* padre, const QString& testo, int left, int top, int width) {
    QLabel* l = etichetta(padre, testo, left, top, width, false, 270);
    l->setStyleSheet(
        QStringLiteral("background: rgb(0,128,64); color: white; font-family: Verdana; font-weight: bold; padding-left: 4px;"));
}

// Wins and defeats as two bars, green and red.
QChartView* grafico(QWidget* padre, const char* nome, int left, int vinte, int perse) {
    auto* serie = new QBarSeries;
    // This local barra shadows the section-bar function; each set holds one value, so the chart
    // shows two bars side by side.
    const auto barra = [serie](int valore, const QColor& colore) {
        auto* s = new QBarSet(QString());
        *s << valore;
        s->setColor(colore);
        serie->append(s);
    };
    barra(vinte, QColor(0, 160, 0));
    barra(perse, QColor(200, 30, 30));
    auto* chart = new QChart;
    chart->addSeries(serie);
    chart->legend()->hide();
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setBackgroundRoundness(0);
    auto* asse = new QValueAxis;
    // The top is the larger count, at least 1, so a coach with no games still gets a valid range;
    // with 12 wins and 5 losses the scale runs 0 to 12 and the win bar fills the height.
    asse->setRange(0, std::max(1, std::max(vinte, perse)));
    asse->setLabelsVisible(false);
    asse->setTickCount(2);
    chart->addAxis(asse, Qt::AlignLeft);
    serie->attachAxis(asse);
    auto* v = new QChartView(chart, padre);
    v->setObjectName(QLatin1String(nome));
    v->setRenderHint(QPainter::Antialiasing);
    // All three charts share top and size; only the left edge tells them apart.
    v->setGeometry(TwRect(left, 2760, 1095, 1050));
    return v;
}

// This table, kNomiTrofei and kPostiTrofei are read with the same index k as carriera_.Trofei, so
// their orders must agree.
const char* kImmaginiTrofei[NumTrofeiAllenatore] = {
    "Graphics\\Competizioni\\Blank_A1.gif",       "Graphics\\Competizioni\\Blank_CB.gif",       "Graphics\\Competizioni\\Blank_F8.gif",
    "Graphics\\Competizioni\\Blank_Sup.gif",      "Graphics\\Competizioni\\Blank_F4.gif",       "Graphics\\Competizioni\\Blank_UL.gif",
    "Graphics\\Competizioni\\Comp_FEC.gif",       "Graphics\\Competizioni\\Blank_EU.gif",       "Graphics\\Competizioni\\Blank_Europei.gif",
    "Graphics\\Competizioni\\Blank_Mondiali.gif", "Graphics\\Competizioni\\Blank_Olimpiadi.gif"};
const char* kNomiTrofei[NumTrofeiAllenatore] = {"Scudetti",
                                                "Coppa Serie B",
                                                "Coppa di Lega",
                                                "Supercoppa",
                                                "Final Four Serie A2",
                                                "Trofeo Continentale",
                                                "Coppa FEC",
                                                "Coppa dei Club Europei",
                                                "Campionati Europei",
                                                "Campionati Mondiali",
                                                "Olimpiadi"};
// Where each title stands: three rows under "Trofei".
const QPoint kPostiTrofei[NumTrofeiAllenatore] = {{12150, 4440}, {15150, 5300}, {14150, 5300}, {12150, 5300}, {13150, 5300}, {14150, 4440},
                                                  {15150, 4440}, {13150, 4440}, {12150, 6160}, {14150, 6160}, {13150, 6160}};

}  // namespace
}  // namespace palmares

Palmares::Palmares(QWidget* parent) : PaginaStoria("Palmares", 16200, 7800, QStringLiteral("Palmares"), 690, parent) {
    // The coach's career: its columns a blank inside the green bar their
    // titles are written on.
    palmares::barra(this, QString(), 240, 1095, 11040);
    // Shifts every column's text 60 twips in from the bar edge, for titles and rows alike.
    constexpr int x = 60;
    struct Colonna {
        const char* titolo;
        int left;
        int width;
    };
    // These lefts must match the row labels built below; the Nazionali title spans both the flag
    // and the name.
    const Colonna colonne[] = {{"Anno", 240 + x, 540},
                               {"Squadra", 780 + x, 2280},
                               {"Posizione", 3060 + x, 1380},
                               {"Playoff", 4440 + x, 1260},
                               {"Competizioni internazionali", 5700 + x, 3400},
                               {"Nazionali", 9120 + x, 2220}};
    for (const Colonna& c : colonne) {
        QLabel* l = palmares::etichetta(this, QLatin1String(c.titolo), c.left, 1100, c.width, true);
        l->setStyleSheet(QStringLiteral("color: white; font-family: Verdana; font-weight: bold;"));
    }
    for (int r = 0; r < palmares::kRighe; ++r) {
        const size_t s = static_cast<size_t>(r);
        // Odd rows (1, 3, 5, 7 and 9) get a light band painted behind them by
        // PaginaStoria::paintEvent.
        if (r % 2 == 1) bande_.emplace_back(240, palmares::topRiga(r), 11040, 240);
        Anno[s] = palmares::etichetta(this, {}, 240 + x, palmares::topRiga(r), 540, true);
        Team[s] =
            palmares::etichetta(this, {}, 780 + x, palmares::topRiga(r), 2220);  // a name cut with "…" ends clear of the position beside it
        Posizione[s] = palmares::etichetta(this, {}, 3060 + x, palmares::topRiga(r), 1380);
        PlayOff[s] = palmares::etichetta(this, {}, 4440 + x, palmares::topRiga(r), 1260);
        Coppe[s] = palmares::etichetta(this, {}, 5700 + x, palmares::topRiga(r), 3400);
        // Hidden until Carica finds a flag for the season shown in this row.
        Flag[s] = new Immagine(this);
        Flag[s]->setGeometry(TwRect(9120 + x, palmares::topRiga(r), 240, 240));
        Flag[s]->hide();
        // Starts 280 twips after the flag's left edge, clear of its 240-wide box.
        Nazion[s] = palmares::etichetta(this, {}, 9400 + x, palmares::topRiga(r), 1820);
    }
    // The up arrow sits at row 0's top and the down arrow at 3480, whose 435 height ends at 3915,
    // just past the last row; the wheel rectangle covers the ten rows, 1440 to 3840.
    frecce(11340, 1440, 3480, TwRect(240, palmares::topRiga(0), 11040, palmares::kRighe * 240));

    // Right: the coach's figures, the record and its charts, the titles.
    palmares::barra(this, QStringLiteral("Carriera Coach"), 12150, 1080, 3840);
    palmares::etichetta(this, QStringLiteral("Indice complessivo di Valutazione"), 12150, 1560, 3000);
    ValuMan = palmares::etichetta(this, QStringLiteral("n.d."), 15200, 1560, 800, true);
    palmares::etichetta(this, QStringLiteral("Miglior serie positiva"), 12150, 1800, 2000);
    HighSerieV = palmares::etichetta(this, QStringLiteral("0"), 14150, 1800, 400, true);
    palmares::etichetta(this, QStringLiteral("Attuale"), 14600, 1800, 700);
    AttSerieV = palmares::etichetta(this, QStringLiteral("0"), 15300, 1800, 400, true);
    palmares::etichetta(this, QStringLiteral("Peggior serie negativa"), 12150, 2040, 2000);
    HighSerieN = palmares::etichetta(this, QStringLiteral("0"), 14150, 2040, 400, true);
    palmares::etichetta(this, QStringLiteral("Attuale"), 14600, 2040, 700);
    AttSerieN = palmares::etichetta(this, QStringLiteral("0"), 15300, 2040, 400, true);
    palmares::etichetta(this, QStringLiteral("Casa"), 12150, 2280, 1100);
    palmares::etichetta(this, QStringLiteral("Trasferta"), 13350, 2280, 1100);
    palmares::etichetta(this, QStringLiteral("Totale"), 14550, 2280, 1100);
    RecordCasa = palmares::etichetta(this, {}, 12150, 2520, 1150, true);
    RecordFuori = palmares::etichetta(this, {}, 13350, 2520, 1150, true);
    RecordTot = palmares::etichetta(this, {}, 14550, 2520, 1150, true);
    palmares::barra(this, QStringLiteral("Trofei"), 12150, 3990, 3840);
    for (size_t k = 0; k < NumTrofeiAllenatore; ++k) {
        auto* i = new Immagine(this);
        i->setGeometry(TwRect(palmares::kPostiTrofei[k].x(), palmares::kPostiTrofei[k].y(), 540, 540));
        i->impostaImmagine(QLatin1String(palmares::kImmaginiTrofei[k]));
        i->setToolTip(QString::fromUtf8(palmares::kNomiTrofei[k]));
        // Each counter sits 600 right and 150 below its trophy picture and shares its tooltip.
        Trofei[k] =
            palmares::etichetta(this, QStringLiteral("0"), palmares::kPostiTrofei[k].x() + 600, palmares::kPostiTrofei[k].y() + 150, 360,
                                true);  // a blank after it
        Trofei[k]->setToolTip(i->toolTip());
    }

    // Left: the club's records, then the board.
    palmares::barra(this, QStringLiteral("Un po' di storia Societaria...."), 360, 3990, 10920);
    struct Riga {
        const char* didascalia;
        QLabel** valore;
    };
    // Each caption is paired with the address of its member, so the loop below creates the value
    // label straight into that member.
    const Riga righe[] = {{"Maggior n. di presenze in assoluto", &Presenze}, {"Maggior n. di presenze attuale", &PresenzeAtt},
                          {"Maggior n. di punti in assoluto", &Punti},       {"Maggior n. di punti attuale", &PuntiAtt},
                          {"Miglior Risultato Casalingo", &BestCasa},        {"Peggior Risultato Casalingo", &WorstCasa},
                          {"Miglior Risultato Esterno", &BestFuori},         {"Peggior Risultato Esterno", &WorstFuori}};
    // Eight rows from 4440 in steps of 240 end at 6120, leaving 6360 for the crowd and takings
    // line.
    int top = 4440;
    for (const Riga& r : righe) {
        palmares::etichetta(this, QString::fromUtf8(r.didascalia), 360, top, 3200);
        *r.valore = palmares::etichetta(this, {}, 3660, top, 7500, true);
        top += 240;
    }
    palmares::etichetta(this, QStringLiteral("Maggior numero di spettatori in una gara"), 360, 6360, 3800);
    HighSpett = palmares::etichetta(this, {}, 4200, 6360, 900, true);
    palmares::etichetta(this, QStringLiteral("Incasso Record"), 5280, 6360, 1400);
    HighIncasso = palmares::etichetta(this, {}, 6720, 6360, 2400, true);
    palmares::barra(this, QStringLiteral("Dirigenza"), 360, 6720, 10920);
    // 540 twips high with word wrap, so the message can run over more than one line.
    Dirigenza = palmares::etichetta(this, {}, 360, 7020, 10920, false, 540);
    Dirigenza->setWordWrap(true);

    // Defaults stay for anything not read: the loads run in order, so a throw in
    // CaricaRecordSocieta leaves carriera_ filled but the records, runs and board message empty.
    RecordSocieta record;
    StrisceRisultati serie;
    QString dirigenza;
    try {
        carriera_ = CaricaCarrieraAllenatore();
        record = CaricaRecordSocieta();
        serie = CaricaSerieRisultati();
        dirigenza = MessaggioDirigenza();
    } catch (const ErroreDb& e) {
        // The error is shown and construction goes on, so the page still opens with whatever was
        // read before the throw.
        MostraLetturaFallita(QStringLiteral("la storia della società"), e, TitoloDelloSchermo(this));
    }
    ValuMan->setText(carriera_.Valutazione);
    RecordCasa->setText(carriera_.RecordCasa);
    RecordFuori->setText(carriera_.RecordFuori);
    RecordTot->setText(carriera_.RecordTot);
    Grafico = palmares::grafico(this, "Grafico", 12150, carriera_.VinteCasa, carriera_.PerseCasa);
    GraficoF = palmares::grafico(this, "GraficoF", 13350, carriera_.VinteFuori, carriera_.PerseFuori);
    // The third chart sums home and away: 8-3 at home and 5-6 away give 13 wins and 9 losses.
    GraficoT =
        palmares::grafico(this, "GraficoT", 14550, carriera_.VinteCasa + carriera_.VinteFuori, carriera_.PerseCasa + carriera_.PerseFuori);
    for (size_t k = 0; k < NumTrofeiAllenatore; ++k) Trofei[k]->setText(QString::number(carriera_.Trofei[k]));
    Presenze->setText(record.Presenze);
    PresenzeAtt->setText(record.PresenzeAtt);
    Punti->setText(record.Punti);
    PuntiAtt->setText(record.PuntiAtt);
    BestCasa->setText(record.BestCasa);
    WorstCasa->setText(record.WorstCasa);
    BestFuori->setText(record.BestFuori);
    WorstFuori->setText(record.WorstFuori);
    HighSpett->setText(record.HighSpett);
    HighIncasso->setText(record.HighIncasso);
    AttSerieV->setText(serie.AttV);
    AttSerieN->setText(serie.AttN);
    HighSerieV->setText(serie.HighV);
    HighSerieN->setText(serie.HighN);
    Dirigenza->setText(dirigenza);

    // Fourteen seasons on a ten-row page give a maximum of 4.
    imposta(static_cast<int>(carriera_.Stagioni.size()), palmares::kRighe);
    CentraForm(this);
    // vaiA always reloads, so this is the rows' first fill; with 14 seasons it shows seasons 4 to
    // 13.
    vaiA(massimo());  // the latest seasons, the newest at the bottom
}

// Row r shows season posizione()+r; every row is cleared first, so rows past the end of the list
// stay blank, as rows 6 to 9 do with six seasons.
void Palmares::Carica() {
    for (int r = 0; r < palmares::kRighe; ++r) {
        const size_t s = static_cast<size_t>(r);
        const size_t k = static_cast<size_t>(posizione() + r);
        for (QLabel* l : {Anno[s], Team[s], Posizione[s], PlayOff[s], Coppe[s], Nazion[s]}) l->clear();
        // TestoAccorciato may leave the full name as a tooltip, so the tooltip is reset before a
        // blank or shorter row.
        Team[s]->setToolTip(QString());
        // Undoes a champion highlight left by the season this row showed before scrolling.
        StileTesto(Nazion[s], false, {});
        Flag[s]->hide();
        if (k >= carriera_.Stagioni.size()) continue;
        const StagioneAllenatore& x = carriera_.Stagioni[k];
        Anno[s]->setText(x.Anno);
        TestoAccorciato(Team[s], x.Team);  // a long name cut at its end, whole in its tooltip
        Posizione[s]->setText(x.Posizione);
        PlayOff[s]->setText(x.PlayOff);
        Coppe[s]->setText(x.Coppe);
        Nazion[s]->setText(x.Nazion);
        // A champion season's national result is set off in the context's highlight colour.
        if (x.Campione) StileTesto(Nazion[s], true, QColor::fromRgb(ctx().ColoreEvidenza));
        if (!x.Bandiera.isEmpty()) {
            Flag[s]->impostaImmagine(x.Bandiera);
            Flag[s]->show();
        }
    }
}

}  // namespace corvana
