/*
 * The season-end screen where the coach keeps his club or takes one of the offers. The constructor
 * builds nine identical rows and hides them all. It then fills row 0 with the user's current club
 * and the next rows with the offers from the game's ElencoCambioSquadra, so any rows left over
 * stay hidden and blank. A click on a row shows only that row's tick, and scelta reads the tick
 * back as a club id. Continue first lets the current club make its counter-offer once for the
 * year; otherwise it hands the choice to ContinuaDecisione, which runs ConcludiCambioSquadra.
 */
#include "season/screens/CambiaSquadra.h"

#include "career/CreazioneCarriera.h"
#include "career/screens/NuovaCarriera.h"
#include "career/screens/RigaSquadra.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "frame/screens/Schermi.h"
#include "platform/base/Casuale.h"
#include "platform/base/CasualeVista.h"
#include "platform/base/Formato.h"
#include "platform/base/Numeri.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "season/screens/ContinuaDecisione.h"

#include <QLabel>

namespace corvana {

namespace cambiasquadra {
namespace {
const QString kTitolo = QStringLiteral("Elenco delle squadre in ricerca di un manager");

// Amounts are held in thousands: 1500 is formatted as FormatoNumero(1500000) followed by the euro
// sign.
QString soldi(double migliaia) { return FormatoNumero(migliaia * 1000) + QStringLiteral("€"); }

}  // namespace
}  // namespace cambiasquadra

CambiaSquadra::CambiaSquadra(const ParametriSchermo& p, QWidget* parent) : QWidget(parent), anno_(Parametro<int>(p, "anno")) {
    setObjectName(QStringLiteral("CambiaSquadra"));
    setFixedSize(880, 640);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\CambiaSquadra.gif"));
    TitoloSchermo(this, cambiasquadra::kTitolo, QRect(20, 10, 600, 20));

    for (int k = 0; k < kRighe; ++k) {
        // Rows are 58 pixels apart, and every row after the first is pushed down 12 more: row 0
        // sits at 52, row 1 at 122, row 2 at 180.
        const int y = 52 + k * 58 + (k > 0 ? 12 : 0);  // the offers a little apart from the user's club
        ok[k] = new Immagine(this);
        ok[k]->setObjectName(QStringLiteral("ok_%1").arg(k));
        ok[k]->setGeometry(14, y + 8, 20, 20);
        ok[k]->impostaImmagine(QStringLiteral("Graphics\\Form\\Spunta.gif"));
        ombraSerie[k] = new Immagine(this);
        ombraSerie[k]->setGeometry(45, y + 3, 40, 36);
        ombraSerie[k]->impostaImmagine(QStringLiteral("Graphics\\Form\\Ombra.gif"));
        LogoTeam[k] = new Immagine(this);
        LogoTeam[k]->setObjectName(QStringLiteral("LogoTeam_%1").arg(k));
        LogoTeam[k]->setGeometry(42, y, 40, 36);
        LogoTeam[k]->setScaledContents(true);
        // The row's shadow, logo, name, strength bar and id label come from CreaRigaSquadra and
        // are kept in the per-row arrays, so riempi and the click handlers reach them by row
        // index.
        const RigaSquadra riga = CreaRigaSquadra(this, k, QRect(96, y, 60, 36), QRect(168, y, 270, 20), QRect(168, y + 23, 0, 13));
        ImgOmbra[k] = riga.ombra;
        CasaImg[k] = riga.logo;
        SquadraL[k] = riga.nome;
        ForzaImg[k] = riga.forza;
        Id[k] = riga.id;
        Forza[k] = EtichettaSchermo(this, QStringLiteral("Forza_%1").arg(k), QString(), QRect(448, y, 50, 20), "color: #ffd43b;");
        Money[k] = EtichettaSchermo(this, QStringLiteral("Money_%1").arg(k), QString(), QRect(510, y, 160, 20),
                                    "color: #FFD27F; font-weight: bold;");
        Money[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DettGio[k] = new PulsanteImmagine(QStringLiteral("Graphics\\Button\\Dettaglio.gif"), this);
        DettGio[k]->setObjectName(QStringLiteral("DettGio_%1").arg(k));
        DettGio[k]->setGeometry(690, y + 2, 16, 16);
        DettGio[k]->setCursor(Qt::PointingHandCursor);
        Label1[k] = EtichettaSchermo(this, QStringLiteral("Label1_%1").arg(k), QStringLiteral("Visualizza Roster"), QRect(712, y, 140, 20));
        // any part of the row chooses it as its logo does (the club card's icon opens the card)
        RigaSelezionabile(CasaImg[k], {ImgOmbra[k], LogoTeam[k], ombraSerie[k], SquadraL[k], Forza[k], ForzaImg[k], Money[k]},
                          [this, k] { CasaImg_Click(k); });
        Collega(DettGio[k], &Immagine::cliccato, this, [this, k] { DettGio_Click(k); });
    }
    Verdino = new QLabel(this);
    Verdino->setObjectName(QStringLiteral("Verdino"));
    Verdino->setGeometry(742, 582, 126, 50);
    Verdino->setStyleSheet(QStringLiteral("background: #2f8f4f; border-radius: 6px;"));
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "Continua.gif", QRect(750, 587, 110, 40));
    Collega(SSCommand10, &Immagine::cliccato, this, &CambiaSquadra::SSCommand10_Click);
    CentraForm(this);

    // Every row starts hidden and blank. An empty Id text is what marks a row as unfilled, and
    // both CasaImg_Click and scelta test it.
    for (int k = 0; k < kRighe; ++k) {
        ok[k]->hide();
        CasaImg[k]->hide();
        ImgOmbra[k]->hide();
        LogoTeam[k]->hide();
        ombraSerie[k]->hide();
        ForzaImg[k]->hide();
        DettGio[k]->hide();
        Label1[k]->hide();
        SquadraL[k]->clear();
        Forza[k]->clear();
        Money[k]->clear();
        Id[k]->clear();
    }
    // This starts from ControffertaFatta(anno_) rather than false, so a counter-offer already
    // recorded for this year blocks a second one in SSCommand10_Click.
    controfferta_ = ControffertaFatta(anno_);
    elenco_ = DelGioco(ElencoCambioSquadra);  // the clubs that make an offer, drawn by the game itself
    // Row 0 always holds the user's current club; the offers take rows 1, 2, ... in list order.
    riempi(0, elenco_.attuale);
    for (size_t i = 0; i < elenco_.offerte.size(); ++i) riempi(static_cast<int>(i) + 1, elenco_.offerte[i]);
}

// Shows row k's widgets and fills them from s. The strength bar and figure are set only when
// s.forza holds a value. Writing the Id text is what makes the row choosable.
void CambiaSquadra::riempi(int k, const SquadraCambio& s) {
    CasaImg[k]->impostaImmagine(QStringLiteral("GRAPHICS\\Loghi\\") + s.logo);
    CasaImg[k]->show();
    ImgOmbra[k]->show();
    ombraSerie[k]->show();
    LogoTeam[k]->impostaImmagine(LogoLivelloSerie(LivelloSerie(s.serie)));
    LogoTeam[k]->setToolTip(LeggiDescrizioneSerie(s.serie).toString());
    LogoTeam[k]->show();
    Money[k]->setText(cambiasquadra::soldi(s.soldi));
    DettGio[k]->impostaTag(QString::number(s.id));
    DettGio[k]->show();
    Label1[k]->show();
    SquadraL[k]->setText(s.squadra + u' ' + s.citta);
    if (s.forza) {
        ForzaImg[k]->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Forza100.gif"));
        // The bar image is cut to the width LarghezzaBarra gives for this strength, keeping its
        // height.
        ForzaImg[k]->resize(NuovaCarriera::LarghezzaBarra(*s.forza), ForzaImg[k]->height());
        ForzaImg[k]->show();
        Forza[k]->setText(QString::number(Int(*s.forza)));
    }
    Id[k]->setText(QString::number(s.id));
}

// A click on an unfilled row does nothing. Otherwise only row k's tick is shown, so there is a
// single choice, and the green Verdino plate behind Continue is hidden.
void CambiaSquadra::CasaImg_Click(int k) {
    if (Id[k]->text().isEmpty()) return;
    for (int i = 0; i < kRighe; ++i) ok[i]->setVisible(i == k);
    Verdino->hide();
}

// Opens the club card with the id stored as the button's tag in riempi, but only when a screen
// named DatiTeam is registered.
void CambiaSquadra::DettGio_Click(int k) {
    if (SchermoDisponibile(QStringLiteral("DatiTeam")))
        ApriSchermo(QStringLiteral("DatiTeam"), {{QStringLiteral("id"), DettGio[k]->tag().toInt()}});
}

// The first ticked row with an id wins. isVisibleTo(this) judges the tick relative to the screen,
// so the answer does not depend on whether the screen itself is shown.
int CambiaSquadra::scelta() const {
    for (int k = 0; k < kRighe; ++k)
        if (ok[k]->isVisibleTo(this) && !Id[k]->text().isEmpty()) return Id[k]->text().toInt();
    return ctx().IdSquadraUtente;  // no tick: he stays
}

void CambiaSquadra::SSCommand10_Click() {
    if (chiuso_) return;
    // The club's answer to a move (no counter-offer drawn) and the move are
    // one action: a move that cannot be written puts that draw back too.
    const Tentativo clic;
    // The choice is read once and captured by value for the decision below.
    const int s = scelta();
    // A counter-offer is tried only when the coach is leaving and none has been made yet. If the
    // attempt itself fails, the screen stays as it is.
    if (s != ctx().IdSquadraUtente && !controfferta_) {
        bool fatta = false;
        if (!EseguiAzione([&] { fatta = ProponiControfferta(anno_); }, TitoloDelloSchermo(this))) return;
        // When the club counter-offers, the screen stays open so the person can choose again, and
        // the next Continue skips this branch.
        if (fatta) {
            // The club's money as it stands now, the million included.
            controfferta_ = true;
            // The += changes the held offer in place, and the new figure is shown: 2500 becomes
            // 3500 thousand.
            Money[0]->setText(cambiasquadra::soldi(elenco_.attuale.soldi += 1000));
            return;
        }
    }
    // If the chosen id equals the user's club, the coach stays.
    ContinuaDecisione(this, SSCommand10, chiuso_, PassoFineStagione::CambioSquadra, TitoloDelloSchermo(this),
                      [s] { ConcludiCambioSquadra(s); });
}

void RegistraCambiaSquadra() {
    RegistroSchermi::istanza().registraUnica(
        QStringLiteral("CambiaSquadra"), cambiasquadra::kTitolo, {"anno"},
        [](QWidget* desk, const ParametriSchermo& p) -> QWidget* { return new CambiaSquadra(p, desk); });
}

}  // namespace corvana
