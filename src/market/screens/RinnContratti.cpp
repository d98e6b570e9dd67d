/*
 * Runs the renewal talks for one expiring contract, set up from the screen's parameters. The
 * constructor shows the player's fixed data and the two buttons that move the years; each goes
 * through CambiaAnni on t_ and then mostra. A proposal that ends the talks, or a confirmed stop,
 * ends in fine. fine marks the window closed, closes it, tells the outcome and then moves the
 * season end on through DopoRinnovo. chiuso_ makes every later click on propose or stop do
 * nothing, so the outcome is told and the season end advanced only once.
 */
#include "market/screens/RinnContratti.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/base/Formato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "stats/FigureStatistiche.h"

#include <QLabel>

namespace corvana {

namespace rinncontratti {
namespace {

QLabel* etichetta(QWidget* padre, const QString& t, const QRect& r, bool valore = false) {
    auto* l = new QLabel(t, padre);
    l->setGeometry(r);
    l->setStyleSheet(valore ? QStringLiteral("color: #FFD27F; font-weight: bold;") : QStringLiteral("color: white;"));
    return l;
}
}  // namespace
}  // namespace rinncontratti

// t_ is built from the parameters before the body runs, because the labels read its id.
RinnContratti::RinnContratti(const ParametriSchermo& p, QWidget* parent) : QWidget(parent), t_(TrattativaRinnovo::daParametri(p)) {
    setObjectName(QStringLiteral("RinnContratti"));
    setFixedSize(560, 360);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\RinnContratti.gif"));
    const QString stato = LeggiStatoGiocatore(t_.id).toString();
    auto* flag = new Immagine(this);
    flag->impostaImmagine(ImmagineBandiera(stato));
    flag->setGeometry(24, 54, 16, 16);
    Nome = rinncontratti::etichetta(this, LeggiCognomeGiocatore(t_.id).toString(), QRect(48, 50, 300, 24), true);
    DettGio = new Immagine(this);
    DettGio->setObjectName(QStringLiteral("DettGio"));
    DettGio->impostaImmagine(QStringLiteral("Graphics\\Button\\Dx.gif"));
    DettGio->setGeometry(360, 52, 20, 20);
    DettGio->setToolTip(QStringLiteral("Visualizza Carriera del Giocatore"));
    DettGio->setCursor(Qt::PointingHandCursor);
    Collega(DettGio, &Immagine::cliccato, this, [this] {
        if (SchermoDisponibile(QStringLiteral("DatiGioc")))
            ApriSchermo(QStringLiteral("DatiGioc"), {{QStringLiteral("id"), t_.id}, {QStringLiteral("DaRinnovi"), true}});
    });

    // forza and partite are read once and used both for their labels and for the bar and the
    // average.
    const double forza = Parametro<double>(p, "forza");
    const int partite = Parametro<int>(p, "partite");
    rinncontratti::etichetta(this, QStringLiteral("Forza"), QRect(24, 84, 200, 20));
    // The strength is shown truncated: 812.7 reads 812.
    Forza = rinncontratti::etichetta(this, QString::number(static_cast<int>(forza)), QRect(240, 84, 50, 20), true);
    auto* barra = new Immagine(this);
    barra->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Forza50.gif"));
    BarraTagliata(barra);
    // A strength of 700 or less leaves the bar at zero width; 760 gives (760 - 700) * 4 = 240
    // before Tw.
    barra->setGeometry(290, 88, Tw(static_cast<int>((std::max(forza, 700.0) - 700) * 4)), 13);
    rinncontratti::etichetta(this, QStringLiteral("Ruolo"), QRect(24, 106, 200, 20));
    Ruolo = rinncontratti::etichetta(this, LeggiRuoloGiocatore(t_.id).toString(), QRect(240, 106, 100, 20), true);
    rinncontratti::etichetta(this, QString::fromUtf8("Età"), QRect(24, 128, 200, 20));
    Eta = rinncontratti::etichetta(this, QString::number(Parametro<int>(p, "eta")), QRect(240, 128, 100, 20), true);
    rinncontratti::etichetta(this, QStringLiteral("Partite giocate ultima stagione"), QRect(24, 150, 210, 20));
    PG = rinncontratti::etichetta(this, QString::number(partite), QRect(240, 150, 100, 20), true);
    rinncontratti::etichetta(this, QStringLiteral("Media Punti ultima stagione"), QRect(24, 172, 210, 20));
    // Points per game with one decimal, left blank when no match was played so there is no
    // division by zero: 120 points over 30 games show 4 with one decimal.
    Pts = rinncontratti::etichetta(this, partite > 0 ? FormatoNumero(Parametro<double>(p, "punti") / partite, 1) : QString(),
                                   QRect(240, 172, 100, 20), true);
    rinncontratti::etichetta(this, QStringLiteral("Stipendio Attuale"), QRect(24, 204, 200, 20));
    Stip = rinncontratti::etichetta(this, FormatoNumero(Parametro<double>(p, "stipendioAttuale")), QRect(240, 204, 120, 20), true);
    rinncontratti::etichetta(this, QStringLiteral("Proposta Anni"), QRect(24, 234, 200, 20));
    Image1 = NuovoPulsante(this, "Image1", "Scroll_Sinistra.gif", QRect(236, 230, 28, 28));
    Anni = rinncontratti::etichetta(this, QString(), QRect(270, 234, 30, 20), true);
    Anni->setAlignment(Qt::AlignCenter);
    Image2 = NuovoPulsante(this, "Image2", "Scroll_Destra.gif", QRect(304, 230, 28, 28));
    rinncontratti::etichetta(this, QStringLiteral("Stipendio Richiesto"), QRect(24, 266, 200, 20));
    Soldi = rinncontratti::etichetta(this, QString(), QRect(240, 266, 120, 20), true);
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "Proponi.gif", QRect(120, 308, 138, 36));
    SSCommand3 = NuovoPulsante(this, "SSCommand3", "Interrompi.gif", QRect(300, 308, 138, 36));
    Collega(Image1, &Immagine::cliccato, this, &RinnContratti::Image1_Click);
    Collega(Image2, &Immagine::cliccato, this, &RinnContratti::Image2_Click);
    Collega(SSCommand10, &Immagine::cliccato, this, &RinnContratti::SSCommand10_Click);
    Collega(SSCommand3, &Immagine::cliccato, this, &RinnContratti::SSCommand3_Click);
    CentraForm(this);
    mostra();
}

// Only the years and the asked salary change during the talks, so only they are refreshed.
void RinnContratti::mostra() {
    Anni->setText(QString::number(t_.anni));
    Soldi->setText(FormatoNumero(t_.richiesta));
}

void RinnContratti::Image1_Click() {
    // CambiaAnni updates t_ in place; mostra then shows its years and asked salary.
    CambiaAnni(t_, -1);
    mostra();
}

void RinnContratti::Image2_Click() {
    CambiaAnni(t_, +1);
    mostra();
}

void RinnContratti::SSCommand10_Click() {
    if (chiuso_) return;
    // One action: the player's answer, the question of a retry and the end
    // of the talks. When its write fails the talks stand as before the
    // click, and so do the draws: the same click brings the same answer.
    // An outcome is told once it is written (the question of a retry is
    // asked on the way, its answer deciding what is written).
    TrattativaRinnovo t = t_;
    RispostaRinnovo r = RispostaRinnovo::Rifiuto;
    bool ritratta = false;
    QString giovane;
    const bool fatta = EseguiAzione(
        [&] {
            r = ProponiAccordo(t);
            if (r == RispostaRinnovo::Accordo) return;
            // A plain refusal offers a retry; a definitive refusal, or a retry that is declined,
            // goes straight to ending the talks.
            if (r == RispostaRinnovo::Rifiuto && ChiediRitratta(t.id)) {
                Ritratta(t);
                ritratta = true;
                return;
            }
            giovane = InterrompiTrattativa(t.id);
        },
        TitoloDelloSchermo(this));
    if (!fatta) return;
    // Reached only when the write succeeded, so only then does the working copy replace the talks
    // on screen.
    t_ = t;
    if (r == RispostaRinnovo::Accordo) return fine([id = t_.id, anni = t_.anni] { AnnunciaAccordo(id, anni); });
    // After a retry the window stays open with the revised terms.
    if (ritratta) return mostra();
    // The announcements capture their values rather than the window's members, since they run
    // after close.
    fine([id = t_.id, definitivo = r == RispostaRinnovo::RifiutoDefinitivo, giovane] {
        if (definitivo) AnnunciaRifiutoDefinitivo(id);
        AnnunciaGiovane(giovane);
    });
}

void RinnContratti::SSCommand3_Click() {
    if (chiuso_) return;
    // Cleared before asking so a stale answer cannot count as a yes; anything but SI leaves the
    // talks open.
    ctx().RispostaMsg.clear();
    MostraMessaggio(QStringLiteral("Siete sicuri di voler interrompere le trattative?"), QStringLiteral("MercSiNo"),
                    QStringLiteral("Rinnovo Contratto"));
    if (ctx().RispostaMsg != QLatin1String("SI")) return;
    lascia();
}

void RinnContratti::lascia() {
    QString giovane;
    // When ending the talks cannot be written, the window stays open and nothing is told.
    if (EseguiAzione([&] { giovane = InterrompiTrattativa(t_.id); }, TitoloDelloSchermo(this)))
        fine([giovane] { AnnunciaGiovane(giovane); });
}

void RinnContratti::fine(const std::function<void()>& esito) {
    // Set before closing so no further click on propose or stop reaches the talks again.
    chiuso_ = true;
    close();
    esito();  // over the desk: the next talks open after it
    // the season end goes on; a step that cannot be written says so
    EseguiAzione([] { DopoRinnovo(); }, TitoloDelloSchermo(this));
}

}  // namespace corvana
