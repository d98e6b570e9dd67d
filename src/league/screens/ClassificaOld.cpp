/*
 * Builds the standings screen. It has a header with icon, title and round, a vertical series
 * selector beside an eighteen-column table, a zone legend, and a bottom bar with four group tabs
 * and Continue. Carica loads a VistaClassifica for a series code, reads which group tabs that
 * series has and rebuilds every table row; the selector, the tabs and the constructor all go
 * through it. Zone colours and captions come from two static mappings shared by the place badges
 * and the legend.
 */
#include "league/screens/ClassificaOld.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Schermi.h"
#include "league/screens/SelettoreSerie.h"
#include "platform/db/Database.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvana {

namespace {
// Column indexes in display order; cNumero is the column count, 18, and intestazioni must list one
// header per column in the same order.
enum Col { cPos, cLogo, cSquadra, cPunti, cG, cV, cP, cPF, cPS, cDiff, cSerie, cIco, cGC, cVC, cPC, cGF, cVF, cPEF, cNumero };
const QStringList intestazioni{"",     "",      "Squadra", "Pts",    "G", "V", "P",       "PF", "PS",
                               "Diff", "Serie", "",        "Casa G", "V", "P", "Fuori G", "V",  "P"};
}  // namespace

QColor ClassificaOld::ColoreZona(ZonaClassifica z) {
    switch (z) {
    case ZonaClassifica::Promozione:
        return QColor(40, 160, 60);
    case ZonaClassifica::Playoff:
        return QColor(40, 90, 200);
    case ZonaClassifica::Nessuna:
        return QColor(230, 200, 40);
    case ZonaClassifica::Playout:
        return QColor(240, 140, 30);
    case ZonaClassifica::Retrocessione:
        return QColor(200, 30, 30);
    }
    // Reached only for a value outside the five zones.
    return Qt::gray;
}

QString ClassificaOld::DidascaliaZona(ZonaClassifica z) {
    switch (z) {
    case ZonaClassifica::Promozione:
        return QStringLiteral("Promozione diretta");
    case ZonaClassifica::Playoff:
        return QStringLiteral("Accesso ai PlayOff");
    case ZonaClassifica::Nessuna:
        return QStringLiteral("Nessuna Post-Season");
    case ZonaClassifica::Playout:
        return QStringLiteral("Accesso ai PlayOut");
    case ZonaClassifica::Retrocessione:
        return QStringLiteral("Retrocessione diretta");
    }
    return {};
}

ClassificaOld::ClassificaOld(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ClassificaOld"));
    SchermoScuro(this);  // light text on the dark desk
    auto* v = new QVBoxLayout(this);
    auto* testa = new QHBoxLayout;
    IconaVerdeUno = new Immagine(this);
    TitoloVerde = new QLabel(this);
    Giornata = new QLabel(this);
    // The title uses the default font four points larger, in bold.
    QFont f = TitoloVerde->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    TitoloVerde->setFont(f);
    testa->addWidget(IconaVerdeUno);
    testa->addWidget(TitoloVerde, 1);
    testa->addWidget(Giornata);
    v->addLayout(testa);
    auto* corpo = new QHBoxLayout;
    Selettore = new SelettoreSerie(
        Qt::Vertical, [this](const QString& s) { Carica(s); }, this);
    corpo->addWidget(Selettore);
    Tabella = new QTableWidget(0, cNumero, this);
    Tabella->setHorizontalHeaderLabels(intestazioni);
    Tabella->verticalHeader()->hide();
    Tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabella->setSelectionMode(QAbstractItemView::NoSelection);
    // room for four-figure points and a signed three-figure difference
    for (int c = 0; c < cNumero; ++c)
        Tabella->setColumnWidth(c, c == cSquadra                        ? 220
                                   : c == cLogo                         ? 36
                                   : c == cSerie                        ? 52
                                   : c == cGC || c == cGF               ? 56
                                   : c == cPF || c == cPS || c == cDiff ? 46
                                                                        : 36);
    // eighteen clubs without scrolling
    Tabella->verticalHeader()->setDefaultSectionSize(26);
    Tabella->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on a filled row opens the club screen with that row's club id, but only if
    // DatiTeam can be opened. A click below the last row or outside any cell does nothing.
    Collega(Tabella, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex i = Tabella->indexAt(pos);
        if (!i.isValid() || i.row() >= static_cast<int>(vista_.Righe.size())) return;
        if (SchermoDisponibile(QStringLiteral("DatiTeam")))
            ApriSchermo(QStringLiteral("DatiTeam"), {{QStringLiteral("id"), vista_.Righe[static_cast<size_t>(i.row())].Id}});
    });
    corpo->addWidget(Tabella, 1);
    v->addLayout(corpo, 1);
    // The legend under the table, on a line of its own; below it the group
    // tabs and Continue: the tabs of a B1 or B2 group take no room from it.
    auto* legenda = new QHBoxLayout;
    // The legend lists the zones from best to worst, each as a round badge in the zone's colour
    // followed by its caption.
    for (ZonaClassifica z : {ZonaClassifica::Promozione, ZonaClassifica::Playoff, ZonaClassifica::Nessuna, ZonaClassifica::Playout,
                             ZonaClassifica::Retrocessione}) {
        auto* badge = new QLabel(this);
        badge->setFixedSize(14, 14);
        badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 7px;").arg(ColoreZona(z).name()));
        legenda->addWidget(badge);
        legenda->addWidget(new QLabel(DidascaliaZona(z), this));
        legenda->addSpacing(12);
    }
    legenda->addStretch(1);
    v->addLayout(legenda);
    auto* basso = new QHBoxLayout;
    basso->addStretch(1);
    // Four tab slots, hidden until Carica shows the ones the series has; slot i always calls
    // Girone(i).
    for (int i = 0; i < 4; ++i) {
        auto* t = new Immagine(this);
        t->setCursor(Qt::PointingHandCursor);
        t->hide();
        Giri[static_cast<size_t>(i)] = t;
        basso->addWidget(t);
        Collega(t, &Immagine::cliccato, this, [this, i] { Girone(i); });
    }
    SSCommand10 = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big.gif"), this);
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &ClassificaOld::Continua);
    basso->addWidget(SSCommand10);
    v->addLayout(basso);
    resize(1000, 700);
    CentraForm(this);
    // Opens on the series chosen from the user's next-match series and the user's club's league or
    // group.
    Carica(SerieInizialeClassifica(statoFrame().SerieUtente, LeggiSerieSquadra(ctx().IdSquadraUtente).toString()));
}

void ClassificaOld::Carica(const QString& serie) {
    // The groups are read from vista_.Serie, the code the view actually shows, which may differ
    // from the code asked for.
    vista_ = CaricaClassifica(DbSav(), serie);
    gironi_ = GironiClassifica(vista_.Serie);
    // B1: the lower pair serves groups A and B; B2: all four.
    const char* lettere = gironi_.B1 ? "  AB" : "ABCD";
    for (int i = 0; i < 4; ++i) {
        Immagine* t = Giri[static_cast<size_t>(i)];
        // B2 shows all four tabs, B1 the right-hand two, and any other series none.
        const bool visibile = gironi_.B2 || (gironi_.B1 && i >= 2);
        t->setVisible(visibile);
        if (!visibile) continue;
        t->impostaImmagine(QStringLiteral("Graphics\\Button\\Gir%1Blu.gif").arg(QLatin1Char(lettere[i])));
        if (!t->pixmap().isNull()) t->setFixedSize(t->pixmap().size());  // the tab at its picture's own shape
    }
    TitoloVerde->setText(vista_.Titolo);
    Giornata->setText(vista_.Giornata);
    IconaVerdeUno->impostaImmagine(vista_.Icona);
    // The contents are cleared and the row count set to the new view, one row for each place.
    Tabella->clearContents();
    Tabella->setRowCount(static_cast<int>(vista_.Righe.size()));
    // Every text cell is centred except the name, and is black unless a colour is given.
    const auto testo = [&](int r, int c, const QString& s, const QColor& colore = Qt::black) {
        auto* it = new QTableWidgetItem(s);
        it->setForeground(colore);
        if (c != cSquadra) it->setTextAlignment(Qt::AlignCenter);
        Tabella->setItem(r, c, it);
    };
    for (int r = 0; r < static_cast<int>(vista_.Righe.size()); ++r) {
        const RigaClassifica& x = vista_.Righe[static_cast<size_t>(r)];
        // The place is the row number plus one, drawn on its zone's colour with the zone caption
        // as its tooltip.
        auto* pos = new QTableWidgetItem(QString::number(r + 1));
        pos->setBackground(ColoreZona(x.Zona));
        pos->setForeground(Qt::white);
        pos->setTextAlignment(Qt::AlignCenter);
        pos->setToolTip(DidascaliaZona(x.Zona));
        Tabella->setItem(r, cPos, pos);
        auto* logo = new Immagine(Tabella);
        logo->impostaImmagine(QStringLiteral("GRAPHICS\\Loghi\\Small\\") + x.Logo);
        logo->setScaledContents(false);  // the small logo at its own shape, centred in its cell
        logo->setAlignment(Qt::AlignCenter);
        Tabella->setCellWidget(r, cLogo, logo);
        // The user's club has its name and points in dark red.
        const QColor colore = x.Utente ? QColor(192, 0, 0) : QColor(Qt::black);
        testo(r, cSquadra, x.Nome, colore);
        testo(r, cPunti, QString::number(x.Punti), colore);
        testo(r, cG, QString::number(x.G));
        testo(r, cV, QString::number(x.V));
        testo(r, cP, QString::number(x.P));
        testo(r, cPF, QString::number(x.PF));
        testo(r, cPS, QString::number(x.PS));
        testo(r, cDiff, x.TestoDiff());
        testo(r, cSerie, x.Ultime);
        // A streak of four wins shows the win icon and four defeats the defeat icon; otherwise no
        // icon is set.
        if (x.Striscia != 0) {
            auto* ico = new Immagine(Tabella);
            ico->impostaImmagine(x.Striscia > 0 ? QStringLiteral("Graphics\\Form\\Clas_v.gif")
                                                : QStringLiteral("Graphics\\Form\\Clas_p.gif"));
            Tabella->setCellWidget(r, cIco, ico);
        }
        testo(r, cGC, QString::number(x.GC));
        testo(r, cVC, QString::number(x.VC));
        testo(r, cPC, QString::number(x.PC));
        testo(r, cGF, QString::number(x.GF));
        testo(r, cVF, QString::number(x.VF));
        testo(r, cPEF, QString::number(x.PEF));
    }
}

void ClassificaOld::Girone(int i) {
    // B1 maps tabs 2 and 3 to groups A and B: tab 3 gives 'A' + 1, series "B1B". B2 maps tab i to
    // the i-th letter, so tab 2 gives "B2C". Any other series does nothing.
    if (gironi_.B1 && i >= 2) Carica(QStringLiteral("B1") + QChar('A' + i - 2));
    else if (gironi_.B2) Carica(QStringLiteral("B2") + QChar('A' + i));
}

void ClassificaOld::Continua() {
    // chiuso_ makes a second Continue do nothing, so the panels screen is opened only once.
    if (chiuso_) return;
    chiuso_ = true;
    close();
    ApriSchermo(QStringLiteral("AggiornaPannelli"));
}

}  // namespace corvana
