/*
 * Lays out the ledger screen and fills it from CaricaSituazioneAnnuale. The constructor builds two
 * read-only tables and the total labels, wires the buttons, then calls Carica. Carica can be
 * called again to refresh every figure from the database. The three lead-on buttons go through
 * apri, which leaves for the named screen; Continue leaves for "AggiornaPannelli". chiuso_ is
 * handed to every LasciaSchermo call, and apri does nothing once it is set.
 */
#include "club/screens/Finanze.h"

#include "frame/screens/Schermi.h"
#include "platform/base/Formato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace corvana {

namespace {

constexpr int kAltezzaRiga = 22;

QTableWidget* elenco(QWidget* padre, const char* nome, const QRect& r) {
    auto* t = new QTableWidget(0, 2, padre);
    t->setObjectName(QLatin1String(nome));
    t->setGeometry(r);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    // A fixed row height lets the constructor size each list to exactly kRigheVisibili rows: 10 ×
    // 22 plus 2 for the border gives 222.
    t->verticalHeader()->setDefaultSectionSize(kAltezzaRiga);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setShowGrid(false);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RotellaPerRighe(t, 1);  // the table scrolls by rows
    // The amount column gets the remaining 150 pixels and is stretched to the edge.
    t->setColumnWidth(0, r.width() - 150);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setStyleSheet(QStringLiteral("QTableWidget { background: rgba(255, 255, 255, 215); color: black; border: 1px solid #5a6b80; }"));
    return t;
}

// Amounts in euro: the ledger keeps thousands.
QString euroDaMigliaia(double migliaia) { return FormatoNumero(migliaia * 1000); }

void riempi(QTableWidget* t, const std::vector<VoceBilancio>& voci) {
    // Clearing before resizing drops the items of the previous load; the new items are handed to
    // the table.
    t->clearContents();
    t->setRowCount(static_cast<int>(voci.size()));
    for (int r = 0; r < static_cast<int>(voci.size()); ++r) {
        const VoceBilancio& v = voci[static_cast<size_t>(r)];
        t->setItem(r, 0, new QTableWidgetItem(v.tipo));
        // The trailing space keeps the right-aligned amount off the border.
        auto* importo = new QTableWidgetItem(euroDaMigliaia(v.importo) + u' ');
        importo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(r, 1, importo);
    }
}

// An empty optional shows as blank text rather than as 0.
QString totale(const std::optional<double>& v) { return v ? euroDaMigliaia(*v) : QString(); }

}  // namespace

Finanze::Finanze(QWidget* parent) : QWidget(parent) {
    setFixedSize(760, 540);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Finanze.gif"));
    Label1 = EtichettaSchermo(this, "Label1", QStringLiteral("Situazione Annuale"), QRect(20, 50, 400, 24),
                              "color: white; font-weight: bold; font-size: 16px;");
    // altoElenco comes to 222 pixels, so the totals row sits at sotto = 110 + 222 + 6 = 338.
    const int alto = 110, largo = 350, altoElenco = kRigheVisibili * kAltezzaRiga + 2;
    // Label2 is indexed 1 for income, on the left, and 0 for expenses, on the right.
    Label2[1] =
        EtichettaSchermo(this, "Label2_1", QStringLiteral("Entrate"), QRect(20, 84, largo, 22), "color: #9be29b; font-weight: bold;");
    Label2[0] =
        EtichettaSchermo(this, "Label2_0", QStringLiteral("Uscite"), QRect(390, 84, largo, 22), "color: #ff9c8a; font-weight: bold;");
    Entrate = elenco(this, "Entrate", QRect(20, alto, largo, altoElenco));
    Uscite = elenco(this, "Uscite", QRect(390, alto, largo, altoElenco));
    const int sotto = alto + altoElenco + 6;
    EtichettaSchermo(this, "LabelTotEntrate", QStringLiteral("Totale entrate"), QRect(20, sotto, 200, 22));
    TotEntrate = EtichettaSchermo(this, "TotEntrate", {}, QRect(220, sotto, 146, 22), "color: white; font-weight: bold;");
    EtichettaSchermo(this, "LabelTotUscite", QStringLiteral("Totale uscite"), QRect(390, sotto, 200, 22));
    TotUscite = EtichettaSchermo(this, "TotUscite", {}, QRect(590, sotto, 146, 22), "color: white; font-weight: bold;");
    TotEntrate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotUscite->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = EtichettaSchermo(this, "Label3", QStringLiteral("Saldo Annuale"), QRect(20, sotto + 40, 200, 24),
                              "color: white; font-weight: bold;");
    Saldo = EtichettaSchermo(this, "Saldo", {}, QRect(220, sotto + 40, 146, 24), "color: #ffd43b; font-weight: bold;");
    Label4 = EtichettaSchermo(this, "Label4", QStringLiteral("Disponibilità"), QRect(20, sotto + 70, 200, 24),
                              "color: white; font-weight: bold;");
    SSPanel2 = EtichettaSchermo(this, "SSPanel2_6", {}, QRect(220, sotto + 70, 146, 24), "color: #ffd43b; font-weight: bold;");
    Saldo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SSPanel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Image1 = NuovoPulsante(this, "Image1", "Tecnico.gif", QRect(390, sotto + 36, 138, 36));
    SSCommand4 = NuovoPulsante(this, "SSCommand4", "Sponsor.gif", QRect(540, sotto + 36, 138, 36));
    SSCommand3 = NuovoPulsante(this, "SSCommand3", "Tv.gif", QRect(390, sotto + 80, 138, 36));
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", QRect(692, 476, 48, 48));
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    // Each lead-on button passes its pressed picture and its target screen name to apri.
    Collega(Image1, &PulsanteImmagine::cliccato, this,
            [this] { apri(Image1, QStringLiteral("GRAPHICS\\BUTTON\\tecnico_over.gif"), QStringLiteral("Tecnico")); });
    Collega(SSCommand3, &PulsanteImmagine::cliccato, this,
            [this] { apri(SSCommand3, QStringLiteral("GRAPHICS\\BUTTON\\Tv.gif"), QStringLiteral("DirittiTV")); });
    Collega(SSCommand4, &PulsanteImmagine::cliccato, this,
            [this] { apri(SSCommand4, QStringLiteral("GRAPHICS\\BUTTON\\Sponsor.gif"), QStringLiteral("Sponsor")); });
    Collega(SSCommand10, &PulsanteImmagine::cliccato, this, [this] { LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli")); });
    CentraForm(this);
    Carica();
}

void Finanze::Carica() {
    // The whole situation is kept in situazione_, so callers can read the loaded figures back
    // through situazione().
    situazione_ = CaricaSituazioneAnnuale();
    SSPanel2->setText(FormatoSoldi(situazione_.soldi));
    riempi(Entrate, situazione_.entrate);
    riempi(Uscite, situazione_.uscite);
    TotEntrate->setText(totale(situazione_.totaleEntrate));
    TotUscite->setText(totale(situazione_.totaleUscite));
    Saldo->setText(totale(situazione_.saldo));
}

void Finanze::apri(PulsanteImmagine* pulsante, const QString& immagine, const QString& schermo) {
    // An unavailable screen is skipped before the picture changes, so a refused click leaves the
    // button as it was.
    if (chiuso_ || !SchermoDisponibile(schermo)) return;
    pulsante->impostaImmagine(immagine);
    // Repainting at once shows the new picture before the screen is left.
    pulsante->repaint();
    LasciaSchermo(this, chiuso_, schermo);
}

}  // namespace corvana
