#include "career/screens/Continua.h"
#include "career/Avvio.h"
#include "platform/base/Numeri.h"

#include "career/Carriere.h"
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "core/Schema.h"
#include "frame/screens/Schermi.h"
#include "platform/base/CasualeVista.h"
#include "platform/db/Valore.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"

#include <QLabel>
#include <QScrollBar>

namespace corvana {

namespace {
const QString kTitolo = QStringLiteral("Partite Salvate");

QString SquadraECitta(const CarrieraSalvata& c) { return c.nomeSquadra + u' ' + c.citta; }
}  // namespace

Continua::Continua(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Corvana"));
    setFixedSize(760, 540);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Continua.gif"));
    auto titolo = [this](const QString& t, const QRect& r) { return TitoloSchermo(this, t, r); };
    titolo(kTitolo, QRect(20, 10, 300, 20));
    titolo(QStringLiteral("Partita Selezionata"), QRect(500, 10, 240, 20));

    // the first row and the selected career a little below the title band's
    // edge, so that the line does not seem to cut the logos' flat tops
    constexpr int alto = 50;
    for (int k = 0; k < kRighe; ++k) {
        const int y = alto + k * 70;
        const QRect logo = k == 6 ? QRect(500, alto, 60, 36) : QRect(20, y, 60, 36);
        if (k < 6) {
            Grigio[k] = new QLabel(this);
            Grigio[k]->setGeometry(15, y - 4, 440, 62);
            Grigio[k]->setStyleSheet(QStringLiteral("background: rgba(128, 128, 128, 90);"));
        }
        OmbraImg[k] = new Immagine(this);
        OmbraImg[k]->setGeometry(logo.translated(3, 3));
        OmbraImg[k]->impostaImmagine(QStringLiteral("Graphics\\Form\\Ombra.gif"));
        CasaImg[k] = new Immagine(this);
        CasaImg[k]->setObjectName(QStringLiteral("CasaImg_%1").arg(k));
        CasaImg[k]->setGeometry(logo);
        CasaImg[k]->setScaledContents(true);
        CasaImg[k]->setCursor(Qt::PointingHandCursor);
        SquadraL[k] = new QLabel(this);
        SquadraL[k]->setObjectName(QStringLiteral("SquadraL_%1").arg(k));
        SquadraL[k]->setGeometry(k == 6 ? QRect(570, alto, 180, 20) : QRect(90, y, 260, 20));
        SquadraL[k]->setStyleSheet(QStringLiteral("color: white;"));
        COACH[k] = new QLabel(this);
        COACH[k]->setObjectName(QStringLiteral("COACH_%1").arg(k));
        // a row's coach ends clear of its save time
        COACH[k]->setGeometry(k == 6 ? QRect(570, alto + 22, 180, 20) : QRect(90, y + 22, 200, 20));
        COACH[k]->setStyleSheet(QStringLiteral("color: #ffd43b;"));
        Id[k] = new QLabel(this);
        Id[k]->setObjectName(QStringLiteral("Id_%1").arg(k));
        Id[k]->hide();
        if (k < 6) {
            Tempo[k] = new QLabel(this);
            Tempo[k]->setObjectName(QStringLiteral("Tempo_%1").arg(k));
            Tempo[k]->setGeometry(300, y + 22, 150, 20);
            Tempo[k]->setStyleSheet(QStringLiteral("color: #c8d2e0;"));
            Carr[k] = new Immagine(this);
            Carr[k]->setObjectName(QStringLiteral("Carr_%1").arg(k));
            Carr[k]->setGeometry(420, y, 24, 24);
            Carr[k]->impostaImmagine(QStringLiteral("Graphics\\Form\\Carriera.gif"));
            RigaSelezionabile(CasaImg[k], {Grigio[k], OmbraImg[k], SquadraL[k], COACH[k], Tempo[k], Carr[k]}, [this, k] { scegli(k); });
        }
    }
    Id[6]->setText(QStringLiteral("0"));

    Barra = new QScrollBar(Qt::Vertical, this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setGeometry(460, 60, 16, 380);
    Barra->setRange(0, 0);
    Collega(Barra, &QScrollBar::valueChanged, this, [this] { Carica(); });

    auto pulsante = [this](const char* nome, const char* immagine, const QRect& r) { return NuovoPulsante(this, nome, immagine, r); };
    Image2 = pulsante("Image2", "Scroll_verde_alto.gif", QRect(456, 34, 24, 24));
    Image3 = pulsante("Image3", "Scroll_verde_basso.gif", QRect(456, 444, 24, 24));
    RotellaPerRighe(Barra, this, QRect(15, alto - 4, 440, 6 * 70), {Image2, Image3});  // the wheel over the six rows' bands and the arrows
    SSCommand10 = pulsante("SSCommand10", "Continua.gif", QRect(630, 480, 110, 40));
    SSCommand4 = pulsante("SSCommand4", "Indietro.gif", QRect(580, 480, 40, 40));  // round, at its own shape
    SSCommand5 = pulsante("SSCommand5", "Delete.gif", QRect(500, 110, 200, 40));   // the picture's own proportions
    SSCommand5->setToolTip(QStringLiteral("Elimina la partita selezionata"));

    Collega(Image2, &Immagine::cliccato, this, [this] {
        if (Barra->value() > 0) Barra->setValue(Barra->value() - 1);
    });
    Collega(Image3, &Immagine::cliccato, this, [this] {
        if (Barra->value() < Barra->maximum()) Barra->setValue(Barra->value() + 1);
    });
    Collega(SSCommand10, &Immagine::cliccato, this, [this] { carica(); });
    Collega(SSCommand4, &Immagine::cliccato, this, [this] {
        close();
        ApriSchermo(QStringLiteral("Menu"));
    });
    Collega(SSCommand5, &Immagine::cliccato, this, [this] { elimina(); });
    CasaImg[6]->hide();
    OmbraImg[6]->hide();
    CentraForm(this);
    Carica();
}

void Continua::Carica() {
    for (int k = 0; k < kRighe; ++k) {
        CasaImg[k]->hide();
        OmbraImg[k]->hide();
        if (k < 6) {
            TestoAccorciato(SquadraL[k], QString());
            TestoAccorciato(COACH[k], QString());
            Grigio[k]->hide();
            Carr[k]->hide();
            Tempo[k]->clear();
            Id[k]->clear();
        }
    }
    if (Id[6]->text().toInt() != 0) {
        CasaImg[6]->show();
        OmbraImg[6]->show();
    }
    std::vector<CarrieraSalvata> elenco;
    try {
        elenco = ElencoCarriere();
    } catch (const ErroreDb& e) {
        // A file damaged since the start: its message, and an empty list.
        const QString difetti = DifettiFileGioco();
        if (difetti.isEmpty()) MostraLetturaFallita(QStringLiteral("l'elenco delle partite salvate"), e, TitoloDelloSchermo(this));
        else MostraMessaggio(difetti, QStringLiteral("att"), TitoloDelloSchermo(this));
    }
    {
        const QSignalBlocker blocco(Barra);
        Barra->setMaximum(elenco.size() > 6 ? static_cast<int>(elenco.size()) - 6 : 0);
    }
    const int da = Barra->value();
    int k = 0;
    for (int p = da; p < static_cast<int>(elenco.size()) && k < 6; ++p, ++k) {
        const CarrieraSalvata& c = righe_[static_cast<size_t>(k)] = elenco[static_cast<size_t>(p)];
        CasaImg[k]->impostaImmagine(QStringLiteral("GRAPHICS\\Loghi\\") + c.logo);
        CasaImg[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        CasaImg[k]->show();
        OmbraImg[k]->show();
        Grigio[k]->show();
        Grigio[k]->stackUnder(OmbraImg[k]);  // behind its row, over the background
        // a long club or coach (the coach takes fifty letters) cut at its end, whole in its tooltip
        TestoAccorciato(SquadraL[k], SquadraECitta(c));
        TestoAccorciato(COACH[k], c.allenatore);
        Id[k]->setText(QString::number(c.id));
        Tempo[k]->setText(TempoSalvataggio(c.salva));
        Carr[k]->setVisible(c.modalitaCarriera());
        Carr[k]->setToolTip(c.modalitaCarriera() ? QStringLiteral("Modalità Carriera") : QString());
    }
}

void Continua::scegli(int k) {
    if (!CasaImg[k]->isVisible()) return;
    CasaImg[6]->impostaImmagine(CasaImg[k]->immagine());
    CasaImg[6]->setFrameStyle(QFrame::Box | QFrame::Plain);
    CasaImg[6]->show();
    OmbraImg[6]->show();
    // the panel narrower than the list: a long club or coach cut at its end, whole in its tooltip
    const CarrieraSalvata& c = righe_[static_cast<size_t>(k)];
    TestoAccorciato(SquadraL[6], SquadraECitta(c));
    TestoAccorciato(COACH[6], c.allenatore);
    Id[6]->setText(Id[k]->text());
}

void Continua::carica() {
    const int n = Satura<int>(std::trunc(Val(Id[6]->text())));
    if (n == 0) return;
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Continua_Over.gif"));
    SSCommand10->repaint();
    EsitoCaricamento esito = EsitoCaricamento::Rifiutata;
    // the load is the game's own work, though the button's handler runs it
    const LavoroDelGioco lavoro;
    try {
        // The screen goes out of sight once the career is loaded, before
        // the desk and what the career waits on (the winner card, the season
        // summary); it closes when the load is over.
        esito = CaricaCarriera(n, [this] { hide(); });
    } catch (const ErroreDb& e) {
        MostraErrore(TestoCaricamentoFallito(), e, TitoloDelloSchermo(this));
        // Failed after it went, with no desk come in its place: back in
        // sight, the career still selected, for the player to load again.
        if (isHidden()) {
            show();
            raise();
        }
    }
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Continua.gif"));
    if (esito == EsitoCaricamento::Caricata) close();
}

void Continua::elimina() {
    const int n = Satura<int>(std::trunc(Val(Id[6]->text())));
    if (n == 0) return;  // nothing selected: nothing to ask, the button as it was
    SSCommand5->impostaImmagine(QString());
    MostraMessaggio(QStringLiteral("Siete sicuri di voler cancellare la partita?"), QStringLiteral("attSiNo"),
                    QStringLiteral("Corvana 2008"));
    if (ctx().RispostaMsg != QLatin1String("SI")) {
        SSCommand5->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Delete.gif"));
        return;
    }
    EseguiAzione([n] { EliminaCarriera(n); }, TitoloDelloSchermo(this));
    SSCommand5->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Delete.gif"));
    Id[6]->setText(QStringLiteral("0"));
    TestoAccorciato(SquadraL[6], QString());
    TestoAccorciato(COACH[6], QString());
    CasaImg[6]->hide();
    OmbraImg[6]->hide();
    Carica();
}

}  // namespace corvana
