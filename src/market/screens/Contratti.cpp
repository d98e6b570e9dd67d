/*
 * Shows the user's club contracts as two pages, switched by the Roster and Prestiti tab labels;
 * each page is a scroll area of fixed-height rows rebuilt from scratch by riempiLista. carica
 * redraws the roster page and the wage bill, and runs at construction and after the icon clicks
 * that may change contracts. Roster rows keep their data in righe_, which the icon handlers index
 * by row number. Loan rows store player and club ids as widget properties, which the event filter
 * reads on a right press to open the matching card. Continua leaves for the squad screen or the
 * desk, depending on chiamante_.
 */
#include "market/screens/Contratti.h"

#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "market/Ricerca.h"
#include "market/RispostaOfferta.h"
#include "market/screens/Allunga.h"
#include "market/screens/MsgTaglio.h"
#include "market/screens/MsgVendi.h"
#include "market/screens/PezziDelleListe.h"
#include "platform/base/Formato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace corvana {

namespace {

// Shared by the row geometry and by AreaDiRighe, so the rows and the scroll step line up.
constexpr int kAltezzaRiga = 24;

// A scrolling list of `righe` rows (at least `minimo`) built afresh by `riga`.
template <class F>
void riempiLista(QScrollArea* area, int righe, int minimo, F riga) {
    // Built without a parent; setWidget below hands it to the scroll area.
    auto* lista = new QWidget;
    // Short lists are padded with empty rows: 3 contracts with minimo 18 give 18 rows, of which
    // rows 3 to 17 get widgets but no data.
    const int n = std::max(righe, minimo);
    // The width leaves room for the vertical scroll bar, so rows never need horizontal scrolling;
    // a padded roster is 18 * 24 = 432 pixels high.
    lista->setFixedSize(area->width() - area->verticalScrollBar()->sizeHint().width(), n * kAltezzaRiga);
    for (int k = 0; k < n; ++k) riga(lista, k, k * kAltezzaRiga);
    // the old list goes once the click that asked for the new one is over
    if (QWidget* vecchia = area->takeWidget()) vecchia->deleteLater();
    area->setWidget(lista);
}

}  // namespace

Contratti::Contratti(const QString& chiamante, QWidget* parent) : ConBordo<QWidget>(parent), chiamante_(chiamante) {
    setWindowTitle(QStringLiteral("Corvana"));
    setFixedSize(780, 620);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Contratti.gif"));
    ImgAlto = new Immagine(this);
    ImgAlto->setObjectName(QStringLiteral("ImgAlto"));
    ImgAlto->setGeometry(20, 14, 300, 24);
    lblRoster = EtichettaBianca(this, QStringLiteral("Roster"), QRect(460, 16, 120, 22), Qt::AlignCenter);
    lblPresta = EtichettaBianca(this, QStringLiteral("Prestiti"), QRect(590, 16, 120, 22), Qt::AlignCenter);
    // Both tab labels pass their mouse events to filtra, which switches the pages.
    for (QLabel* l : {lblRoster, lblPresta}) {
        ComeComando(l);  // drawn as tabs on a plate, as the market's
        l->installEventFilter(this);
    }

    pnlRoster = new QWidget(this);
    pnlRoster->setObjectName(QStringLiteral("pnlRoster"));
    pnlRoster->setGeometry(20, 50, 740, 500);
    EtichettaBianca(pnlRoster, QStringLiteral("Roster Squadra"), QRect(60, 0, 180, 20));
    EtichettaBianca(pnlRoster, QStringLiteral("Ruo"), QRect(250, 0, 45, 20));
    EtichettaBianca(pnlRoster, QStringLiteral("Val"), QRect(300, 0, 40, 20));
    EtichettaBianca(pnlRoster, QString::fromUtf8("Età"), QRect(425, 0, 30, 20));
    EtichettaBianca(pnlRoster, QStringLiteral("Stipendio"), QRect(460, 0, 90, 20), Qt::AlignRight | Qt::AlignVCenter);
    EtichettaBianca(pnlRoster, QStringLiteral("Anni"), QRect(556, 0, 36, 20), Qt::AlignCenter);
    // The visible height is kRigheRoster rows plus 2 pixels: 18 * 24 + 2 = 434.
    scorriRoster = AreaDiRighe(pnlRoster, QRect(0, 22, 740, kRigheRoster * kAltezzaRiga + 2), kAltezzaRiga);
    EtichettaBianca(pnlRoster, QStringLiteral("Totale Stipendi Annuali"), QRect(240, 470, 210, 22), Qt::AlignRight | Qt::AlignVCenter);
    Prezzo98 = EtichettaBianca(pnlRoster, QString(), QRect(460, 470, 90, 22), Qt::AlignRight | Qt::AlignVCenter);
    Prezzo98->setObjectName(QStringLiteral("Prezzo98"));
    EtichettaBianca(pnlRoster, QString::fromUtf8("€"), QRect(556, 470, 20, 22));

    pnlPresta = new QWidget(this);
    pnlPresta->setObjectName(QStringLiteral("pnlPresta"));
    pnlPresta->setGeometry(20, 50, 740, 500);
    EtichettaBianca(pnlPresta, QStringLiteral("Giocatore"), QRect(60, 0, 150, 20));
    EtichettaBianca(pnlPresta, QStringLiteral("Squadra"), QRect(220, 0, 230, 20));
    EtichettaBianca(pnlPresta, QStringLiteral("Pts"), QRect(460, 0, 50, 20), Qt::AlignRight | Qt::AlignVCenter);
    EtichettaBianca(pnlPresta, QStringLiteral("Val"), QRect(520, 0, 50, 20), Qt::AlignRight | Qt::AlignVCenter);
    EtichettaBianca(pnlPresta, QStringLiteral("Min"), QRect(580, 0, 50, 20), Qt::AlignRight | Qt::AlignVCenter);
    EtichettaBianca(pnlPresta, QStringLiteral("Voto"), QRect(640, 0, 50, 20), Qt::AlignRight | Qt::AlignVCenter);
    scorriPresta = AreaDiRighe(pnlPresta, QRect(0, 22, 740, kRighePrestiti * kAltezzaRiga + 2), kAltezzaRiga);

    SSCommand10 = NuovoPulsante(this, "SSCommand10", "Continua.gif", QRect(650, 565, 110, 40));
    Collega(SSCommand10, &Immagine::cliccato, this, &Contratti::Continua);
    // The window opens on the roster page with the wage bill filled in.
    carica();
}

// Always returns to the roster page, even when called while the loans page was showing.
void Contratti::carica() {
    CentraForm(this);
    Carica_Roster();
    Prezzo98->setText(FormatoNumero(MonteIngaggi()));
}

void Contratti::Carica_Roster() {
    ImgAlto->impostaImmagine(QStringLiteral("Graphics\\Form\\Contratti_Rooster.gif"));
    ImgAlto->setAccessibleName(QStringLiteral("Contratti della rosa"));  // the words the heading's picture shows
    pnlRoster->show();
    pnlPresta->hide();
    // Kept as a member because the lock, release and extension handlers look the row up by index
    // after the list is built.
    righe_ = RigheContratti();
    Roster.clear();
    // riempiLista calls this lambda synchronously for every row, padding rows included, so Roster
    // ends with one entry per displayed row.
    riempiLista(scorriRoster, static_cast<int>(righe_.size()), kRigheRoster, [this](QWidget* lista, int k, int y) {
        RigaRoster r{};
        r.DettGio = IconaDiRiga(lista, QRect(0, y + 4, 16, 16));
        r.DettGio->setToolTip(QStringLiteral("Visualizza Carriera del Giocatore"));
        r.DettGio->setCursor(Qt::PointingHandCursor);
        // Hidden until the row has a player; it then shows only if the Carriera screen is
        // available.
        r.DettGio->hide();
        std::tie(r.Flag, r.Flag2) = IconeBandiere(lista, 22, y + 4);
        r.Nome = EtichettaBianca(lista, QString(), QRect(60, y, 185, kAltezzaRiga));
        r.Ruolo = EtichettaBianca(lista, QString(), QRect(250, y, 45, kAltezzaRiga));
        r.Forza = EtichettaBianca(lista, QString(), QRect(300, y, 40, kAltezzaRiga));
        r.ForzaImg = new Immagine(lista);
        BarraTagliata(r.ForzaImg);
        r.ForzaImg->setGeometry(340, y + 5, 0, 13);
        r.Eta = EtichettaBianca(lista, QString(), QRect(425, y, 30, kAltezzaRiga));
        r.Prezzo = EtichettaBianca(lista, QString(), QRect(460, y, 90, kAltezzaRiga), Qt::AlignRight | Qt::AlignVCenter);
        r.Anni = EtichettaBianca(lista, QString(), QRect(556, y, 36, kAltezzaRiga), Qt::AlignCenter);
        r.Lock = IconaDiRiga(lista, QRect(604, y + 4, 16, 16));
        r.Taglio = IconaDiRiga(lista, QRect(634, y + 4, 16, 16));
        r.Rinnovo = IconaDiRiga(lista, QRect(664, y + 4, 16, 16));
        for (Immagine* b : {r.Lock, r.Taglio, r.Rinnovo}) b->setCursor(Qt::PointingHandCursor);
        // Padding rows get these connections too; the handlers ignore any index beyond righe_.
        Collega(r.Lock, &Immagine::cliccato, this, [this, k] { CliccaLock(k); });
        Collega(r.Taglio, &Immagine::cliccato, this, [this, k] { CliccaTaglio(k); });
        Collega(r.Rinnovo, &Immagine::cliccato, this, [this, k] { CliccaRinnovo(k); });
        if (k < static_cast<int>(righe_.size())) {
            const RigaContratto& g = righe_[static_cast<size_t>(k)];
            // the player's career card, once that screen is in the game
            r.DettGio->impostaImmagine(QStringLiteral("Graphics\\Button\\Dx.gif"));
            r.DettGio->setVisible(SchermoDisponibile(QStringLiteral("Carriera")));
            Collega(r.DettGio, &Immagine::cliccato, this, [id = g.id] {
                ApriSchermo(QStringLiteral("Carriera"),
                            {{QStringLiteral("ChiamanteCarriera"), QStringLiteral("C")}, {QStringLiteral("IdGiocatoreCarriera"), id}});
            });
            MostraBandiere(r.Flag, r.Flag2, g.stato, g.nascita);
            r.Nome->setText(g.cognome);
            r.Nome->setProperty("id", g.id);
            r.Ruolo->setText(g.ruolo);
            r.Forza->setText(QString::number(g.forza));
            r.Eta->setText(QString::number(g.eta));
            r.ForzaImg->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Forza50.gif"));
            // Bar width: forza 750 gives (750 - 700) * 4 = 200, passed to Tw; forza 650 gives a
            // negative width that max clamps to 0 after Tw.
            r.ForzaImg->resize(std::max(0, Tw((g.forza - 700) * 4)), r.ForzaImg->height());
            r.Prezzo->setText(FormatoNumero(g.stipendioAnnuo));
            r.Anni->setText(QString::number(g.anni));
            // A player with no contract status keeps an empty icon, though the tooltip is still
            // set from DidascaliaStato.
            if (g.statoContratto != StatoContratto::Nessuno) r.Lock->impostaImmagine(ImmagineStato(g.statoContratto));
            r.Lock->setToolTip(DidascaliaStato(g.statoContratto));
            // The release and extension icons get a picture only when the row allows them; the
            // click handlers check the same flags.
            if (g.taglio) {
                r.Taglio->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\cut.gif"));
                r.Taglio->setToolTip(QStringLiteral("Taglia il giocatore"));
            }
            if (g.rinnovo) {
                r.Rinnovo->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Rinnovo.gif"));
                r.Rinnovo->setToolTip(QStringLiteral("Proponi il rinnovo del contratto"));
            }
        }
        Roster.push_back(r);
    });
}

void Contratti::Carica_Presta() {
    ImgAlto->impostaImmagine(QStringLiteral("Graphics\\Form\\Contratti_Prestito.gif"));
    ImgAlto->setAccessibleName(QStringLiteral("Giocatori in prestito"));
    pnlRoster->hide();
    pnlPresta->show();
    // A local copy is enough: the loan rows read it only while riempiLista runs, and keep ids as
    // widget properties afterwards.
    const std::vector<RigaPrestito> prestiti = RighePrestiti();
    Presta.clear();
    riempiLista(scorriPresta, static_cast<int>(prestiti.size()), kRighePrestiti, [this, &prestiti](QWidget* lista, int k, int y) {
        RigaPresta r{};
        std::tie(r.FlagP, r.FlagP2) = IconeBandiere(lista, 22, y + 4);
        r.Cognome = EtichettaBianca(lista, QString(), QRect(60, y, 150, kAltezzaRiga));
        r.Team = EtichettaBianca(lista, QString(), QRect(220, y, 230, kAltezzaRiga));
        r.Pts = EtichettaBianca(lista, QString(), QRect(460, y, 50, kAltezzaRiga), Qt::AlignRight | Qt::AlignVCenter);
        r.VALU = EtichettaBianca(lista, QString(), QRect(520, y, 50, kAltezzaRiga), Qt::AlignRight | Qt::AlignVCenter);
        r.Min = EtichettaBianca(lista, QString(), QRect(580, y, 50, kAltezzaRiga), Qt::AlignRight | Qt::AlignVCenter);
        r.VOTO = EtichettaBianca(lista, QString(), QRect(640, y, 50, kAltezzaRiga), Qt::AlignRight | Qt::AlignVCenter);
        if (k < static_cast<int>(prestiti.size())) {
            const RigaPrestito& g = prestiti[static_cast<size_t>(k)];
            MostraBandiere(r.FlagP, r.FlagP2, g.stato, g.nascita);
            r.Cognome->setText(g.cognome);
            // apriScheda reads these properties on a right press to open the player or club card.
            r.Cognome->setProperty("giocatore", g.id);
            r.Team->setText(g.nomeSquadra);
            r.Team->setProperty("squadra", g.squadra);
            for (QLabel* l : {r.Cognome, r.Team}) l->installEventFilter(this);
            // a player without games there shows no averages
            if (g.partite != 0) {
                r.Pts->setText(FormatoNumero(g.punti, 1));
                r.VALU->setText(FormatoNumero(g.valutazione, 1));
                r.Min->setText(FormatoNumero(g.minuti, 1));
                r.VOTO->setText(FormatoNumero(g.voto, 1));
            }
        }
        Presta.push_back(r);
    });
}

void Contratti::CliccaLock(int i) {
    if (i < 0 || i >= static_cast<int>(righe_.size())) return;
    const RigaContratto g = righe_[static_cast<size_t>(i)];
    // Only an incoming sale offer or loan request opens a dialog; any other status just reloads
    // the roster page.
    if (g.statoContratto == StatoContratto::Offerta || g.statoContratto == StatoContratto::RichiestaPrestito) {
        // Offerta maps to a sale request and RichiestaPrestito to a loan request, which selects
        // both the amount looked up and the dialog's kind.
        const TipoRichiesta tipo = g.statoContratto == StatoContratto::Offerta ? TipoRichiesta::Vendita : TipoRichiesta::Prestito;
        double importo = 0;
        // The amount is fetched inside EseguiAzione under this screen's title; MsgVendi opens only
        // when that call reports success, so a failed lookup shows no dialog.
        if (EseguiAzione([&] { importo = ImportoRichiesta(g.id, tipo); }, TitoloDelloSchermo(this))) {
            MsgVendi d(g.id, tipo, importo, this);
            d.exec();
        }
    }
    // The roster and the wage bill are reloaded after every lock click, whatever the status or the
    // dialog's outcome.
    carica();
}

void Contratti::CliccaTaglio(int i) {
    // Out-of-range indexes (padding rows) and players that cannot be released are ignored before
    // any dialog opens.
    if (i < 0 || i >= static_cast<int>(righe_.size()) || !righe_[static_cast<size_t>(i)].taglio) return;
    MsgTaglio d(righe_[static_cast<size_t>(i)].id, this);
    d.exec();
    // A declined release leaves the screen untouched.
    if (!d.esito()) return;
    // the squad, without the player, once the squad screen is in the game
    if (SchermoDisponibile(QStringLiteral("Rosa"))) {
        // Leaves this screen for the squad screen in ModoRosa 0 and returns at once; carica runs
        // only when that screen is unavailable.
        LasciaSchermo(this, chiuso_, QStringLiteral("Rosa"), {{QStringLiteral("ModoRosa"), 0}});
        return;
    }
    carica();
}

void Contratti::CliccaRinnovo(int i) {
    if (i < 0 || i >= static_cast<int>(righe_.size())) return;
    const RigaContratto g = righe_[static_cast<size_t>(i)];
    // Both RinnovoProponibile and the row's rinnovo flag must allow the extension before the
    // Allunga dialog opens, with the current salary as the starting offer.
    if (!RinnovoProponibile(g.id) || !g.rinnovo) return;
    Allunga d(g.id, g.cognome, g.stipendioAnnuo, this);
    d.exec();
}

void Contratti::Continua() {
    // Only a caller of "R" goes back to the squad screen, and only if that screen exists; every
    // other case returns to the desk through AggiornaPannelli.
    if (chiamante_ == QLatin1String("R") && SchermoDisponibile(QStringLiteral("Rosa")))
        LasciaSchermo(this, chiuso_, QStringLiteral("Rosa"), {{QStringLiteral("ModoRosa"), 0}});
    else LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli"));
}

// Either or both cards may open: a player id opens DatiGioc, and a club id opens DatiTeam only
// when SquadraConScheda accepts it. Objects without these properties, such as the tab labels, open
// nothing.
void Contratti::apriScheda(QObject* o) {
    const QVariant giocatore = o->property("giocatore");
    const QVariant squadra = o->property("squadra");
    if (giocatore.isValid() && SchermoDisponibile(QStringLiteral("DatiGioc")))
        ApriSchermo(QStringLiteral("DatiGioc"), {{QStringLiteral("id"), giocatore}});
    if (squadra.isValid() && SquadraConScheda(squadra.toInt()) && SchermoDisponibile(QStringLiteral("DatiTeam")))
        ApriSchermo(QStringLiteral("DatiTeam"), {{QStringLiteral("id"), squadra}});
}

bool Contratti::filtra(QObject* o, QEvent* e) {
    // A left release on a tab label rebuilds that page from fresh data each time it is clicked.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == lblRoster) Carica_Roster();
        if (o == lblPresta) Carica_Presta();
    }
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) apriScheda(o);
    // QObject's default eventFilter returns false, so the labels still receive every event.
    return QWidget::eventFilter(o, e);
}

}  // namespace corvana
