/*
 * Builds and drives the player career screen. It shows a header with the player's card, a bar
 * chart of his game ratings, a paged table of ten seasons with fixed average and best rows
 * beneath, and two contract checkboxes. Mostra loads the card, table and chart, redraws the header
 * and chart, and gives the pager the season count, opening on the last page. Carica fills the
 * visible seasons and the two summary rows. Continua saves the checkboxes for an existing player,
 * closes the screen only once and brings back whatever opened it. ApriCarriera reuses a visible
 * career screen on the desk before building a new one.
 */
#include "stats/screens/Carriera.h"

#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/db/Database.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "stats/screens/CelleSchede.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QValueAxis>

namespace corvana {

namespace {
constexpr int kStagioni = 10;
const QString kTitolo = QStringLiteral("Carriera Giocatore");
}  // namespace

Carriera::Carriera(int id, const QString& chiamante, QWidget* parent) : PaginaStoria("Carriera", 8970, 9615, kTitolo, 690, parent) {
    // The inherited SSCommand10 button is moved to the bottom right and drawn as a text button.
    SSCommand10->setGeometry(TwRect(7800, 8880, 960, 480));
    SSCommand10->setText(QStringLiteral("Continua"));  // a blank inside its plate
    SSCommand10->setStyleSheet(
        QStringLiteral("background: rgb(38,52,74); color: white; font-weight: bold; border-radius: 4px; padding: 0 4px;"));

    // Header.
    PlayPic = ImmagineScheda(this, "PlayPic", 240, 840, 990, 1320);
    // The "n.d." caption lies over the lower part of the photo's box. mostraTestata shows it only
    // when there is no photo.
    nd = EtichettaScheda(this, QStringLiteral("n.d."), 240, 1380, 990);
    nd->setAlignment(Qt::AlignCenter);
    nd->hide();
    Maglia = ImmagineScheda(this, "Maglia", 1320, 840, 480, 480);
    // The shirt number is laid over the 480 × 480 shirt picture, centred, in white.
    Numero = EtichettaScheda(this, {}, 1320, 960, 480, true);
    Numero->setAlignment(Qt::AlignCenter);
    Numero->setStyleSheet(QStringLiteral("font-family: 'Comic Sans MS'; font-weight: bold; color: white;"));
    Specialista = ImmagineScheda(this, "Specialista", 1320, 1440, 240, 240);
    SpecialistaDue = ImmagineScheda(this, "SpecialistaDue", 1560, 1440, 240, 240);
    TitoloVerde = EtichettaScheda(this, {}, 1920, 840, 5800, true);
    TitoloVerde->setStyleSheet(QStringLiteral("color: rgb(0,128,64); font-weight: bold; font-size: 13px;"));
    CasaImg = ImmagineScheda(this, "CasaImg", 7845, 840, 720, 720);
    // "Giocatore Extracomunitario" whole, as far as the big flag's right edge
    lblComunitario = EtichettaScheda(this, {}, 5700, 1560, 7845 + 720 - 5700);
    EtichettaScheda(this, QStringLiteral("Altezza"), 1920, 1140, 660);
    cm = EtichettaScheda(this, {}, 2580, 1140, 800, true);
    EtichettaScheda(this, QStringLiteral("Peso"), 3480, 1140, 600);
    kg = EtichettaScheda(this, {}, 4080, 1140, 800, true);
    EtichettaScheda(this, QStringLiteral("Forma"), 5100, 1140, 600);
    Forma = EtichettaScheda(this, {}, 5700, 1140, 600, true);
    EtichettaScheda(this, QStringLiteral("Forza"), 1920, 1380, 660);
    Forza = EtichettaScheda(this, {}, 2580, 1380, 540, true);
    // The strength bar starts 0 wide; mostraTestata sets its width from LarghezzaForza.
    ForzaImg = BarraImmagine(this, QStringLiteral("GRAPHICS\\Form\\Forza50.gif"), 0);
    ForzaImg->move(Tw(3120), Tw(1410));
    ForzaImg->setFixedHeight(Tw(195));
    EtichettaScheda(this, QStringLiteral("Ruolo"), 1920, 1620, 660);
    Ruolo = EtichettaScheda(this, {}, 2580, 1620, 800, true);
    EtichettaScheda(this, QStringLiteral("Età"), 3480, 1620, 600);
    Eta = EtichettaScheda(this, {}, 4080, 1620, 500, true);
    EtichettaScheda(this, QStringLiteral("Stato Nascita"), 5100, 1860, 1100);
    Flag = ImmagineScheda(this, "Flag", 6240, 1860, 240, 240);
    EtichettaScheda(this, QStringLiteral("Stipendio Attuale"), 1920, 1860, 1500);
    Stip = EtichettaScheda(this, {}, 3480, 1860, 1500, true);
    EtichettaScheda(this, QStringLiteral("Presenze Totali"), 1920, 2100, 1500);
    TotPres = EtichettaScheda(this, {}, 3480, 2100, 600, true);
    EtichettaScheda(this, QStringLiteral("Punti Realizzati"), 4200, 2100, 1500);
    TotPts = EtichettaScheda(this, {}, 5700, 2100, 900, true);

    // The chart.
    QLabel* titolo = EtichettaScheda(this, QStringLiteral("  Rendimento Stagionale (valutazione)"), 240, 2355, 8415, true);
    titolo->setStyleSheet(QStringLiteral("background: rgb(0,128,64); color: white; font-family: Verdana; font-weight: bold;"));

    // The career table.
    Tabella = NuovaTabella(
        this, {"Anno", "", "Pg", "Pts", "T2", "T3", "Tl", "A", "Pr", "Pp", "Ri", "Ff", "Fs", "St", "Val", "Min", "Voto", "MVP"},
        // "100%" and a match's "10/22", three-figure games, two-figure assists and rebounds a game, the star and "Voto"
        // and "MVP" whole; "Medie" and "High" across the year and the star
        {36, 20, 27, 31, 38, 38, 38, 31, 24, 24, 31, 24, 24, 24, 31, 31, 32, 31});
    Tabella->setObjectName(QStringLiteral("Tabella"));
    QFont piccolo = font();
    piccolo.setPointSizeF(7.5);
    Tabella->setFont(piccolo);
    Tabella->setTextElideMode(Qt::ElideNone);
    Tabella->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Tabella->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Tabella->verticalHeader()->setMinimumSectionSize(Tw(240));
    Tabella->verticalHeader()->setDefaultSectionSize(Tw(240));
    // Twelve rows: the ten visible seasons, then Medie at row 10 and High at row 11.
    Tabella->setRowCount(kStagioni + 2);
    // The height fits the header plus twelve 240-twip rows, plus 2 pixels, so every row shows with
    // the vertical scroll bar turned off.
    Tabella->setGeometry(Tw(240), Tw(4695), Tw(8040), Tabella->horizontalHeader()->height() + (kStagioni + 2) * Tw(240) + 2);
    // In the two summary rows, the label spans the year and star columns.
    for (int r : {kStagioni, kStagioni + 1}) Tabella->setSpan(r, 0, 1, 2);
    Tabella->horizontalHeaderItem(17)->setToolTip(QStringLiteral("MVP"));
    // The arrows sit beside the table and scroll its area through the pager.
    frecce(8400, 4950, 6930, Tabella->geometry());

    EtichettaScheda(this, QStringLiteral("Status Contrattuale:"), 240, 8760, 2100, true);
    chkCedibile = ImmagineScheda(this, "chkCedibile", 2400, 8760, 240, 240);
    EtichettaScheda(this, QStringLiteral("Giocatore Cedibile"), 2700, 8760, 3000);
    chkPrestito = ImmagineScheda(this, "chkPrestito", 2400, 9060, 240, 240);
    EtichettaScheda(this, QStringLiteral("Giocatore disponibile per Prestito"), 2700, 9060, 3000);
    for (Immagine* c : {chkCedibile, chkPrestito}) c->setCursor(Qt::PointingHandCursor);
    Collega(chkCedibile, &Immagine::cliccato, this, &Carriera::CliccaCedibile);
    Collega(chkPrestito, &Immagine::cliccato, this, &Carriera::CliccaPrestito);

    // Centred across, a little below the middle.
    CentraForm(this);
    // After centring, the screen moves down by half of 440 twips.
    move(x(), y() + Tw(440) / 2);
    Mostra(id, chiamante);
}

void Carriera::Mostra(int id, const QString& chiamante) {
    id_ = id;
    chiamante_ = chiamante;
    // Everything is reset before loading. Each later assignment happens only if its load succeeds,
    // so a failure in the table read keeps the card already read and leaves the table and chart
    // empty, instead of showing the previous player's data.
    scheda_ = {};
    tabella_ = {};
    grafico_ = {};
    try {
        scheda_ = CaricaSchedaCarriera(id);
        tabella_ = CaricaTabellaCarriera(id);
        grafico_ = CaricaGraficoValutazioni(id);
    } catch (const ErroreDb& e) {
        MostraLetturaFallita(QStringLiteral("la carriera del giocatore"), e, TitoloDelloSchermo(this));
    }
    // Header and chart are drawn even after a failure, from whatever was loaded.
    mostraTestata();
    creaGrafico();
    // The pager gets the season count with ten per page, so Carica's posizione() counts seasons.
    imposta(static_cast<int>(tabella_.Stagioni.size()), kStagioni);
    vaiA(massimo());  // the latest seasons, this one on the bottom line
    // Raising matters when ApriCarriera reuses a screen that may lie behind others.
    raise();
}

void Carriera::mostraTestata() {
    const TestataGiocatore& t = scheda_.Testata;
    TitoloVerde->setText(t.Nome);
    PlayPic->clear();
    if (!t.Foto.isEmpty()) PlayPic->impostaImmagine(t.Foto);
    nd->setVisible(t.Foto.isEmpty());
    Maglia->clear();
    if (!scheda_.Maglia.isEmpty()) Maglia->impostaImmagine(scheda_.Maglia);
    Numero->setText(scheda_.Numero);
    CasaImg->clear();
    if (!scheda_.BandieraGrande.isEmpty()) CasaImg->impostaImmagine(scheda_.BandieraGrande);
    Flag->clear();
    if (!t.BandieraNascita.isEmpty()) Flag->impostaImmagine(t.BandieraNascita);
    lblComunitario->setText(scheda_.Classe);
    // Height, weight, strength and form are blanked when Testata.Esiste is false. Name, role, age
    // and salary are shown as loaded either way.
    cm->setText(t.Esiste ? scheda_.Altezza : QString());
    kg->setText(t.Esiste ? scheda_.Peso : QString());
    MostraSpecialita(Specialista, SpecialistaDue, t.Spec);
    Forza->setText(t.Esiste ? QString::number(t.Forza) : QString());
    ForzaImg->setFixedWidth(Tw(t.LarghezzaForza));
    Forma->setText(t.Esiste ? QString::number(t.Forma) : QString());
    Ruolo->setText(t.Ruolo);
    Eta->setText(t.Eta);
    Stip->setText(t.Stipendio);
    TotPres->setText(tabella_.TotPres);
    TotPts->setText(tabella_.TotPts);
    // The tag holds the checked state as "1" or "0"; Continua reads it back to save.
    chkCedibile->impostaTag(scheda_.Cedibile ? QStringLiteral("1") : QStringLiteral("0"));
    chkPrestito->impostaTag(scheda_.Prestito ? QStringLiteral("1") : QStringLiteral("0"));
    ImpostaCheck(chkCedibile, false, false);
    ImpostaCheck(chkPrestito, false, false);
    // A disabled box ignores clicks, because CliccaCedibile and CliccaPrestito check isEnabled
    // first.
    chkCedibile->setEnabled(scheda_.Attive.Cedibile);
    chkPrestito->setEnabled(scheda_.Attive.Prestito);
}

void Carriera::creaGrafico() {
    // Any earlier chart is deleted first, so a reused screen never stacks two charts. With
    // Visibile false, the area stays empty.
    delete Grafico;
    Grafico = nullptr;
    if (!grafico_.Visibile) return;
    auto* serie = new QBarSeries;
    auto* valori = new QBarSet(QStringLiteral("Valutazione"));
    valori->setColor(QColor(0, 128, 64));
    QStringList etichette;
    for (size_t i = 0; i < grafico_.Punti.size(); ++i) {
        *valori << grafico_.Punti[i];
        // Bars are labelled by their order from 1: five ratings give the labels 1 to 5.
        etichette << QString::number(i + 1);
    }
    serie->append(valori);
    auto* chart = new QChart;
    chart->addSeries(serie);
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    auto* asseGare = new QBarCategoryAxis;
    asseGare->append(etichette);
    QFont piccolo = asseGare->labelsFont();
    piccolo.setPointSize(6);
    asseGare->setLabelsFont(piccolo);
    asseGare->setTruncateLabels(false);
    auto* asse = new QValueAxis;
    asse->setRange(grafico_.Asse.minimo, grafico_.Asse.massimo);
    // N divisions need N + 1 ticks. For example, a range of 0 to 40 with 4 divisions labels 0, 10,
    // 20, 30 and 40.
    asse->setTickCount(grafico_.Asse.divisioni + 1);
    asse->setLabelFormat(QStringLiteral("%d"));
    asse->setLabelsFont(piccolo);
    asse->setTruncateLabels(false);
    chart->addAxis(asseGare, Qt::AlignBottom);
    chart->addAxis(asse, Qt::AlignLeft);
    // Both axes are added to the chart before the series is attached to them.
    serie->attachAxis(asseGare);
    serie->attachAxis(asse);
    // The view takes the chart and is parented to this screen, so deleting Grafico on the next
    // redraw removes both.
    Grafico = new QChartView(chart, this);
    Grafico->setObjectName(QStringLiteral("Grafico"));
    Grafico->setRenderHint(QPainter::Antialiasing);
    Grafico->setGeometry(TwRect(240, 2670, 8415, 1935));
    Grafico->show();
}

void Carriera::Carica() {
    Tabella->clearContents();
    const auto riga = [this](int r, const LineaCarriera& l, bool grassetto) {
        for (int c = 0; c < carriera::NumColonneCarriera; ++c) {
            // The year goes to column 0 and every other field moves one column right, leaving
            // column 1 free for the star.
            const int colonna = c == carriera::cAnno ? 0 : c + 1;  // the star stands after the year
            // The year cell is always bold; the summary rows make every cell bold.
            CellaTesto(Tabella, r, colonna, l.Celle[static_cast<size_t>(c)], Qt::AlignCenter, grassetto || c == carriera::cAnno);
        }
    };
    for (int r = 0; r < kStagioni; ++r) {
        // Each row's star widget is removed before refilling, so a line whose season has no star
        // shows none.
        Tabella->removeCellWidget(r, 1);
        const size_t k = static_cast<size_t>(posizione() + r);
        // Lines past the last season stay empty, for example when a player has fewer than ten
        // seasons.
        if (k >= tabella_.Stagioni.size()) continue;
        const LineaCarriera& l = tabella_.Stagioni[k];
        riga(r, l, false);
        if (l.Stella != ColoreStella::Nessuna) Tabella->setCellWidget(r, 1, CellaIcone({{ImmagineStella(l.Stella), QString()}}));
    }
    // The Medie and High rows are redrawn on every page whatever posizione() is.
    riga(kStagioni, tabella_.Medie, true);
    riga(kStagioni + 1, tabella_.High, true);
    // These labels are written after riga, so they replace the year-column cell riga wrote for the
    // summary rows.
    CellaTesto(Tabella, kStagioni, 0, QStringLiteral("Medie"), Qt::AlignCenter, true, QColor(0, 128, 64));
    CellaTesto(Tabella, kStagioni + 1, 0, QStringLiteral("High"), Qt::AlignCenter, true, QColor(0, 128, 64));
}

void Carriera::CliccaCedibile() {
    // Only an enabled box reacts to a click.
    if (chkCedibile->isEnabled()) ImpostaCheck(chkCedibile, true, false);
}

void Carriera::CliccaPrestito() {
    if (chkPrestito->isEnabled()) ImpostaCheck(chkPrestito, true, false);
}

void Carriera::Continua() {
    // chiuso_ makes any call after the first successful close do nothing, so the save and the
    // return to the opener happen only once.
    if (chiuso_) return;
    const bool cedibile = chkCedibile->tag() == QLatin1String("1");
    const bool prestito = chkPrestito->tag() == QLatin1String("1");
    // Only an existing player's contract state is saved. When EseguiAzione returns false, the
    // screen stays open and nothing below runs.
    if (scheda_.Testata.Esiste &&
        !EseguiAzione([this, cedibile, prestito] { SalvaStatoContrattuale(id_, cedibile, prestito); }, TitoloDelloSchermo(this)))
        return;
    chiuso_ = true;
    // The desk is read before close() so the lookup below does not go through the closed screen.
    QWidget* desk = parentWidget();
    close();
    // Back to the opener: the roster stood hidden behind (its screen shows the
    // open one again), the contracts stayed open.
    if (chiamante_ == QLatin1String("R")) {
        ApriSchermo(QStringLiteral("Rosa"));
        return;
    }
    // Otherwise, a visible contracts screen directly on the desk is brought forward. If there is
    // none, the panels are refreshed.
    if (desk)
        for (QWidget* w : desk->findChildren<QWidget*>(QStringLiteral("Contratti"), Qt::FindDirectChildrenOnly))
            if (w->isVisible()) {
                w->raise();
                return;
            }
    ApriSchermo(QStringLiteral("AggiornaPannelli"));
}

QWidget* ApriCarriera(int id, const QString& chiamante, QWidget* desk) {
    // A visible career screen directly on the desk is reloaded with the new player and returned,
    // so at most one such screen is reused instead of stacking another.
    if (desk)
        for (Carriera* c : desk->findChildren<Carriera*>(QStringLiteral("Carriera"), Qt::FindDirectChildrenOnly))
            if (c->isVisible()) {
                c->Mostra(id, chiamante);
                return c;
            }
    // With no desk, or no visible career screen on it, a new screen is built, parented to the
    // desk.
    return new Carriera(id, chiamante, desk);
}

}  // namespace corvana
