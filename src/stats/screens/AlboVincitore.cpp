/*
 * Builds the winner announcement from the named parameters the screen registry passes in. These
 * cover the trophy picture, the season, the title, the club with its logo and flag, the coach, and
 * one row per player. Every widget is created and filled once in the constructor, and the Continue
 * button is wired to accept the dialog. RegistraAlboVincitore binds the screen's name and
 * parameter list to a factory that centres the dialog and runs it modally. It also registers the
 * Titolo parameter as the screen's heading, shown through TitoloVerde.
 */
#include "stats/screens/AlboVincitore.h"

#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Modale.h"
#include "platform/ui/Twips.h"

#include <QLabel>

namespace corvana {

namespace albovincitore {
namespace {
// Makes a child label with its text, geometry and style sheet in one call. The parent widget owns
// it and deletes it along with itself.
QLabel* etichetta(QWidget* padre, const QString& testo, const QRect& r, const char* stile) {
    auto* l = new QLabel(testo, padre);
    l->setGeometry(r);
    l->setStyleSheet(QLatin1String(stile));
    return l;
}

Immagine* figura(QWidget* padre, const QString& percorso, const QRect& r) {
    auto* i = new Immagine(padre);
    i->setGeometry(r);
    // An empty path leaves the picture blank. The player rows rely on this to create their flags
    // first and load them afterwards.
    if (!percorso.isEmpty()) i->impostaImmagine(percorso);
    return i;
}
}  // namespace
}  // namespace albovincitore

AlboVincitore::AlboVincitore(const ParametriSchermo& p, QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("AlboVincitore"));
    setModal(true);
    setFixedSize(Tw(7320), Tw(6240));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\AlboVincitore.gif"));
    Logo = albovincitore::figura(this, Parametro<QString>(p, "Trofeo"), TwRect(450, 1020, 750, 750));
    Stagione = albovincitore::etichetta(this, Parametro<QString>(p, "Stagione"), TwRect(300, 360, 3000, 300),
                                        "color: #7bd88f; font-weight: bold;");
    TitoloVerde = albovincitore::etichetta(this, Parametro<QString>(p, "Titolo"), TwRect(1440, 360, 5000, 360),
                                           "color: white; font-weight: bold; font-size: 15px;");
    TitoloVerde->setAlignment(Qt::AlignCenter);
    LogoTeam = albovincitore::figura(this, Parametro<QString>(p, "LogoSquadra"), TwRect(2770, 1100, 855, 465));
    // The club logo is stretched to its 855 × 465 twip box.
    LogoTeam->setScaledContents(true);
    FlagCasa = albovincitore::figura(this, Parametro<QString>(p, "BandieraSquadra"), TwRect(3720, 1200, 240, 240));
    // a long name and town on two lines
    SquadraH =
        albovincitore::etichetta(this, Parametro<QString>(p, "Squadra"), TwRect(4080, 1050, 3000, 570), "color: white; font-weight: bold;");
    SquadraH->setWordWrap(true);
    albovincitore::etichetta(this, QStringLiteral("Coach"), TwRect(360, 2160, 1800, 270), "color: white; font-weight: bold;");
    CoachH = albovincitore::etichetta(this, Parametro<QString>(p, "Coach"), TwRect(360, 2460, 2200, 270), "color: white;");

    // Giocatori is a list of maps, one per player, each read for Ruolo, Nome, Bandiera and
    // BandieraNascita.
    const QVariantList giocatori = Parametro<QVariantList>(p, "Giocatori");
    for (int i = 0; i < kRighe; ++i) {
        // Row i's top: 2280 + 240·i, so the fifteenth row starts at 5640.
        const int top = 2280 + i * 240;
        FlagGio[i] = albovincitore::figura(this, QString(), TwRect(2640, top, 240, 240));
        // FlagGio keeps two flags per row: index i is the first, at 2640, and index i + kRighe is
        // the birth flag, at 2880.
        FlagGio[i + kRighe] = albovincitore::figura(this, QString(), TwRect(2880, top, 240, 240));
        Ruolo[i] = albovincitore::etichetta(this, QString(), TwRect(3195, top, 615, 240), "color: white;");
        Nome[i] = albovincitore::etichetta(this, QString(), TwRect(3795, top, 2535, 240), "color: white;");
        FlagGio[i + kRighe]->hide();
        // Rows beyond the list's length keep their empty labels and flags, so a list longer than
        // fifteen shows only its first fifteen players.
        if (i >= giocatori.size()) continue;  // rows past the last player stay empty
        const QVariantMap g = giocatori[i].toMap();
        Ruolo[i]->setText(Parametro<QString>(g, "Ruolo"));
        Nome[i]->setText(Parametro<QString>(g, "Nome"));
        FlagGio[i]->impostaImmagine(Parametro<QString>(g, "Bandiera"));
        const QString nascita = Parametro<QString>(g, "BandieraNascita");
        if (nascita.isEmpty()) {
            // With no birth flag, the single flag moves from 2640 to 2760, which centres its 240
            // twips in the pair's 480-twip span (2640 to 3120).
            FlagGio[i]->move(Tw(2760), FlagGio[i]->y());  // one flag, in the middle of the pair's place
        } else {
            // Only a player with a birth flag shows the second picture; it stays hidden on every
            // other row.
            FlagGio[i + kRighe]->impostaImmagine(nascita);
            FlagGio[i + kRighe]->show();
        }
    }
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(6660, 60, 600, 600));
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    // Accepting is the only way the dialog closes, because reject does nothing.
    Collega(SSCommand10, &Immagine::cliccato, this, &QDialog::accept);
}

void RegistraAlboVincitore() {
    // The names listed here are the parameters the constructor reads; Codice and IdSquadra are
    // registered but not read by it.
    RegistroSchermi::istanza().registra(
        QStringLiteral("AlboVincitore"), QStringLiteral("Albo d'Oro"),
        {"Codice", "Titolo", "Trofeo", "Stagione", "IdSquadra", "Coach", "Squadra", "BandieraSquadra", "LogoSquadra", "Giocatori"},
        [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
            // the title's code goes on once the player has closed it; the game
            // ending meanwhile abandons the day that opened it
            AlboVincitore a(p, desk);
            CentraForm(&a);
            EseguiModale(a);
            return nullptr;
        });
    // titled by its heading: the title won, the view asked for
    RegistroSchermi::istanza().registraIntestazione(QStringLiteral("AlboVincitore"), &AlboVincitore::TitoloVerde,
                                                    [](const ParametriSchermo& p) { return Parametro<QString>(p, "Titolo"); });
}

}  // namespace corvana
