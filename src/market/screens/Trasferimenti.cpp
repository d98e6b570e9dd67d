/*
 * Shows the transfer register of one league, of the foreign clubs or of the user's own series,
 * listing either transfers or releases. The league buttons set serie_ and Image3 flips tagli_;
 * both then call Carica. Carica reads RigheTrasferimenti for that pair and rebuilds the whole list
 * in a new container, deleting the old one along with its cells. In each row, the player's name
 * and the two clubs open their data through their cells' destro signal.
 */
#include "market/screens/Trasferimenti.h"

#include "frame/screens/Schermi.h"
#include "market/Mercato.h"
#include "market/screens/Cella.h"
#include "market/screens/PezziDelleListe.h"
#include "platform/base/Formato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "stats/FigureStatistiche.h"

#include <QLabel>

namespace corvana {

namespace trasferimenti {
namespace {
// Every row of the register is 18 pixels high, for stripes, cells and icons alike.
constexpr int kRiga = 18;
}  // namespace
}  // namespace trasferimenti

Trasferimenti::Trasferimenti(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Trasferimenti"));
    // the longest clubs' names whole beside the amount, and the most an offer books
    setFixedSize(900, 620);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Trasferimenti.gif"));
    TitoloSchermo(this, QStringLiteral("Trasferimenti"), QRect(20, 8, 300, 24));
    const char* pulsanti[] = {"A.gif", "A2.gif", "B1.gif", "B2.gif", "C1.gif", "Fiba.gif"};
    const char* nomi[] = {"Command1", "Command4", "Command6", "Image1", "ImageC1", "cmdEuro"};
    for (int i = 0; i < 6; ++i) {
        // the league pictures square, as drawn (as the market's tabs)
        Leghe[static_cast<size_t>(i)] = NuovoPulsante(this, nomi[i], pulsanti[i], QRect(20 + i * 60, 42, 38, 38));
        // i is captured by value: buttons 0 to 4 pick a league, 5 the foreign clubs.
        Collega(Leghe[static_cast<size_t>(i)], &Immagine::cliccato, this, [this, i] { Lega_Click(i); });
    }
    Image3 = NuovoPulsante(this, "Image3", "Tagli.gif", QRect(740, 40, 138, 36));
    Image3->setToolTip(QStringLiteral("Trasferimenti o tagli"));
    Collega(Image3, &Immagine::cliccato, this, &Trasferimenti::Image3_Click);
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "Continua.gif", QRect(770, 570, 110, 40));
    Collega(SSCommand10, &Immagine::cliccato, this, [this] { LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli")); });
    const char* titoli[] = {"Data", "Squadra", "Giocatore", "Provenienza", "Importo"};
    const int xs[] = {20, 100, 360, 520, 780};
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(QLatin1String(titoli[i]), this);
        l->setGeometry(xs[i], 84, 120, 18);
        l->setStyleSheet(QStringLiteral("color: #FFD27F;"));
    }
    CentraForm(this);
    // The first load shows the user's series before any button is pressed.
    serie_ = SerieUtente();  // the user's own league or group
    Carica();
}

void Trasferimenti::Lega_Click(int i) {
    static const Lega leghe[] = {Lega::A, Lega::A2, Lega::B1, Lega::B2, Lega::C1};
    // Index 5 lies past the table of five leagues, so it takes SerieEstere instead.
    serie_ = i < 5 ? SerieLega(leghe[i]) : SerieEstere();
    Carica();
}

void Trasferimenti::Image3_Click() {
    // The picture names the other list, the one a further click switches to.
    tagli_ = !tagli_;
    Image3->impostaNormale(tagli_ ? QStringLiteral("GRAPHICS\\BUTTON\\Trasferimenti_acq.gif")
                                  : QStringLiteral("GRAPHICS\\BUTTON\\Tagli.gif"));
    Carica();
}

void Trasferimenti::Carica() {
    righe_ = RigheTrasferimenti(serie_, tagli_);
    // Deleting the old container removes its cells and icons too, so reloads do not pile up; Nome
    // is cleared with it because its cells are gone.
    delete elenco_;
    elenco_ = new QWidget(this);
    // The height is fixed at kRigheTrasferimenti rows, whatever the number of rows read.
    elenco_->setGeometry(20, 104, 860, kRigheTrasferimenti * trasferimenti::kRiga);
    Nome.clear();
    for (int k = 0; k < static_cast<int>(righe_.size()); ++k) {
        const RigaRegistroTrasferimenti& r = righe_[static_cast<size_t>(k)];
        const int y = k * trasferimenti::kRiga;
        // Even rows get a faint band: rows 0, 2 and 4 are striped.
        if (k % 2 == 0) {
            auto* banda = new QWidget(elenco_);
            banda->setGeometry(0, y, 860, trasferimenti::kRiga);
            banda->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 22);"));
        }
        // Captures y by reference, so each cell lands on the current row.
        const auto cella = [&](const QString& t, int x, int w) {
            auto* c = new Cella(elenco_);
            c->setText(t);
            c->setGeometry(x, y, w, trasferimenti::kRiga);
            return c;
        };
        cella(r.mese, 0, 70);
        IconaDiRiga(elenco_, QRect(62, y + 1, 16, 16), ImmagineBandiera(r.statoA));
        // a club's name a blank and more after its flag
        Cella* a = cella(r.nomeA, 82, 218);
        Collega(a, &Cella::destro, this, [id = r.a] {
            // A club opens its data only when SquadraConScheda allows it; a player always opens
            // his.
            if (SquadraConScheda(id)) ApriSchermo(QStringLiteral("DatiTeam"), {{QStringLiteral("id"), id}});
        });
        // Two flags when the birth country is known and differs, ignoring case; a lone flag moves
        // from 302 to 310.
        const bool due = !r.nascita.isEmpty() && r.nascita.compare(r.stato, Qt::CaseInsensitive) != 0;
        IconaDiRiga(elenco_, QRect(due ? 302 : 310, y + 1, 16, 16), ImmagineBandiera(r.stato));
        if (due) IconaDiRiga(elenco_, QRect(320, y + 1, 16, 16), ImmagineBandiera(r.nascita));
        Cella* n = cella(r.cognome, 340, 140);
        Collega(n, &Cella::destro, this, [id = r.giocatore] { ApriSchermo(QStringLiteral("DatiGioc"), {{QStringLiteral("id"), id}}); });
        Nome.push_back(n);
        IconaDiRiga(elenco_, QRect(482, y + 1, 16, 16), ImmagineBandiera(r.statoDa));
        Cella* da = cella(r.nomeDa, 502, 218);
        Collega(da, &Cella::destro, this, [id = r.da] {
            if (SquadraConScheda(id)) ApriSchermo(QStringLiteral("DatiTeam"), {{QStringLiteral("id"), id}});
        });
        // The amount is in thousands: 250 becomes 250000 before formatting.
        Cella* impo = cella(FormatoNumero(r.cifra * 1000) + QString::fromUtf8("€"), 724, 132);
        impo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    elenco_->show();
}

}  // namespace corvana
