#include "stats/screens/DatiGioc.h"

#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/db/Database.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"
#include "platform/ui/Twips.h"
#include "stats/screens/CelleSchede.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>
#include <numeric>
#include <vector>

namespace corvana {

namespace datigioc {
namespace {

QWidget* pannello(QWidget* padre, int left, int top, int width, int height) {
    auto* p = new QWidget(padre);
    p->setGeometry(TwRect(left, top, width, height));
    p->setStyleSheet(QStringLiteral(".QWidget { background: rgb(255,255,224); border: 1px solid rgb(160,150,110); }"));
    p->setAttribute(Qt::WA_StyledBackground);
    return p;
}

// The strength, form and skills panel, at the right of the header: the
// skills in two columns of four, each a caption, its figure (four figures
// at the most, bold) and its bar. Every bar, at its widest (all its
// stars), starts a gap after its figure and ends a gap before what follows
// it on its line (the form, the right-hand column) and inside the panel; the
// card is as wide as the panel needs.
constexpr int kMargine = 75;                                              // the panel's inner margin: past its border, a blank
constexpr int kStacco = 90;                                               // wider than a blank
constexpr int kDidascalia = 960, kCifra = 450;                            // "Resistenza"; "1824" in bold
constexpr int kBarraAbilita = kDidascalia + kCifra + kStacco;             // from its column's left
constexpr int kColonna = kBarraAbilita + LarghezzaStellePiene + kStacco;  // from a column's left to the next one's
constexpr int kPannello = kMargine + 2 * kColonna - kStacco + kMargine;   // the panel's width
constexpr int kSinistraPannello = 4980;
constexpr int kLarghezza = kSinistraPannello + kPannello + 120;
// the strength's bar on the first line, before the form over the right-hand column
constexpr int kBarraForza = 1080;
static_assert(kBarraForza + LarghezzaStellePiene + kStacco <= kMargine + kColonna);
// The career's table and its arrows across the card, the club's column
// taking what the figures and the table's frame leave.
constexpr int kTabella = kLarghezza - 675, kFrecce = kLarghezza - 465;
const std::vector<int> kColonneCarriera{38, 26, 34, 38, 38, 38, 31, 31, 30, 34, 34};

const char* kTrofei[8] = {"Graphics\\Competizioni\\Blank_A1.gif",  "Graphics\\Competizioni\\Blank_F8.gif",
                          "Graphics\\Competizioni\\Blank_Sup.gif", "Graphics\\Competizioni\\Blank_F4.gif",
                          "Graphics\\Competizioni\\Blank_CB.gif",  "Graphics\\Competizioni\\Blank_UL.gif",
                          "Graphics\\Competizioni\\Blank_EU.gif",  "Graphics\\Competizioni\\Comp_FEC.gif"};

}  // namespace
}  // namespace datigioc

DatiGioc::DatiGioc(TestataGiocatore t, CarrieraGiocatore c, QWidget* parent)
    : ConBordo<QDialog>(parent, Qt::Dialog | Qt::FramelessWindowHint), testata_(std::move(t)), carriera_(std::move(c)) {
    PreparaScheda(this, "DatiGioc", datigioc::kLarghezza, 6615);
    TitoloDellaBanda(this, QStringLiteral("Scheda Giocatore"), TwRect(120, 0, 6000, 420), 2);

    Image1 = ChiusuraScheda(this, datigioc::kLarghezza - 330);

    // Header: photo, name and flags, class, birth country, build, role and age, salary, loan.
    QWidget* SSPanel2 = datigioc::pannello(this, 120, 480, 4755, 2400);
    PlayPic = ImmagineScheda(SSPanel2, "PlayPic", 120, 120, 720, 950);
    nd = EtichettaScheda(SSPanel2, QStringLiteral("n.d."), 120, 480, 720);
    nd->setAlignment(Qt::AlignCenter);
    nd->hide();
    SpecialistaDue = ImmagineScheda(SSPanel2, "SpecialistaDue", 240, 1140, 240, 240);
    Specialista = ImmagineScheda(SSPanel2, "Specialista", 540, 1140, 240, 240);
    Flag = ImmagineScheda(SSPanel2, "Flag", 960, 120, 240, 240);
    lblNome = EtichettaScheda(SSPanel2, {}, 1260, 120, 3450, true);
    Comunitario = EtichettaScheda(SSPanel2, QStringLiteral("Extracomunitario"), 960, 420, 3000);
    EtichettaScheda(SSPanel2, QStringLiteral("Stato Nascita"), 960, 720, 1560);
    FlagNasc = ImmagineScheda(SSPanel2, "FlagNasc", 2580, 720, 240, 240);
    EtichettaScheda(SSPanel2, QStringLiteral("Altezza e Peso"), 960, 1020, 1560);
    lblPeso = EtichettaScheda(SSPanel2, {}, 2580, 1020, 2160, true);
    EtichettaScheda(SSPanel2, QStringLiteral("Ruolo"), 960, 1320, 600);
    Ruolo = EtichettaScheda(SSPanel2, {}, 1560, 1320, 900, true);
    EtichettaScheda(SSPanel2, QStringLiteral("Età"), 2580, 1320, 450);
    Eta = EtichettaScheda(SSPanel2, {}, 3030, 1320, 600, true);
    EtichettaScheda(SSPanel2, QStringLiteral("Stipendio Attuale"), 960, 1620, 1560);
    Stip = EtichettaScheda(SSPanel2, {}, 2580, 1620, 1800, true);
    imgPrestito = ImmagineScheda(SSPanel2, "imgPrestito", 120, 2040, 240, 240);
    imgPrestito->impostaImmagine(QStringLiteral("Graphics\\Form\\Prestato.gif"));
    imgPrestito->hide();
    lblPrestito = EtichettaScheda(SSPanel2, {}, 420, 2040, 4300);

    // Strength, form and the eight attributes.
    QWidget* SSPanel1 = datigioc::pannello(this, datigioc::kSinistraPannello, 480, datigioc::kPannello, 2400);
    EtichettaScheda(SSPanel1, QStringLiteral("Forza"), datigioc::kMargine, 120, 540, true);
    Forza = EtichettaScheda(SSPanel1, {}, 660, 120, 420);
    ForzaImg = BarraImmagine(SSPanel1, QStringLiteral("GRAPHICS\\Form\\Forza50.gif"), 0);
    ForzaImg->move(Tw(datigioc::kBarraForza), Tw(150));
    ForzaImg->setFixedHeight(Tw(195));
    const int destra = datigioc::kMargine + datigioc::kColonna;
    EtichettaScheda(SSPanel1, QStringLiteral("Forma"), destra, 120, 600, true);
    Forma = EtichettaScheda(SSPanel1, {}, destra + 660, 120, 360);
    BarraStato = ImmagineScheda(SSPanel1, "BarraStato", destra + 1020, 150, 570, 180);
    BarraStato->setStyleSheet(QStringLiteral("background: rgb(0,160,0);"));
    BarraStato->hide();
    for (size_t k = 0; k < 8; ++k) {
        const int left = k % 2 == 0 ? datigioc::kMargine : destra;
        const int top = 480 + 330 * static_cast<int>(k / 2);
        EtichettaScheda(SSPanel1, QString::fromUtf8(AttributiScheda()[k].Didascalia), left, top, datigioc::kDidascalia);
        lblStat[k] = EtichettaScheda(SSPanel1, {}, left + datigioc::kDidascalia, top, datigioc::kCifra, true);
        imgStat[k] = BarraImmagine(SSPanel1, QStringLiteral("GRAPHICS\\Form\\Forza50.gif"), 0);
        imgStat[k]->move(Tw(left + datigioc::kBarraAbilita), Tw(top + 30));
        imgStat[k]->setFixedHeight(Tw(195));
    }
    ImgInf = ImmagineScheda(SSPanel1, "ImgInf", 60, 2040, 240, 240);
    ImgInf->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Inf.gif"));
    ImgInf->hide();
    // the injury and the date of the return whole, across the panel
    lblInf = EtichettaScheda(SSPanel1, {}, 360, 2040, datigioc::kPannello - 360 - datigioc::kMargine);
    lblInf->setStyleSheet(QStringLiteral("color: rgb(192,0,0);"));
    lblInf->hide();

    // Career and trophies.
    // two-figure assists and rebounds a game whole
    std::vector<int> colonne = datigioc::kColonneCarriera;
    colonne.insert(colonne.begin() + 1, Tw(datigioc::kTabella) - std::accumulate(colonne.begin(), colonne.end(), 4));
    Carriera = NuovaTabella(this, {"Anno", "Squadra", "Pg", "Pts", "T2", "T3", "Tl", "A", "Ri", "Pr", "Val", "Min"}, colonne);
    Carriera->setObjectName(QStringLiteral("Carriera"));
    Carriera->setGeometry(TwRect(120, 3000, datigioc::kTabella, 2700));
    Carriera->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Carriera->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // ten rows of their own height, every one in view
    Carriera->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Carriera->verticalHeader()->setMinimumSectionSize(Tw(240));
    Carriera->verticalHeader()->setDefaultSectionSize(Tw(240));
    Carriera->setRowCount(10);
    Image2 = NuovoPulsante(this, "Image2", "Scroll_verde_alto.gif", TwRect(datigioc::kFrecce, 3000, 390, 435));
    Image3 = NuovoPulsante(this, "Image3", "Scroll_verde_basso.gif", TwRect(datigioc::kFrecce, 5265, 390, 435));
    Collega(Image2, &Immagine::cliccato, this, &DatiGioc::Su);
    Collega(Image3, &Immagine::cliccato, this, &DatiGioc::Giu);
    RotellaPerFrecce(Image2, Image3, this, Carriera->geometry(), [this](int n) { Scorri(n); });
    EtichettaScheda(this, QStringLiteral("Palmares"), 120, 5880, 900, true);
    for (size_t k = 0; k < 8; ++k) {
        auto* t = ImmagineScheda(this, "", 1080 + 960 * static_cast<int>(k), 5820, 360, 360);
        t->impostaImmagine(QLatin1String(datigioc::kTrofei[k]));
        t->setToolTip(QString::fromUtf8(TrofeiGiocatore()[k].Didascalia));
        Trofei[k] = EtichettaScheda(this, QStringLiteral("0"), 1500 + 960 * static_cast<int>(k), 5880, 390, true);  // a blank after it
    }

    mostraTestata();
    // The card opens on the most recent seasons.
    massimo_ = MassimoPagina(carriera_);
    valore_ = massimo_;
    Carica();
    CentraScheda(this);
}

void DatiGioc::mostraTestata() {
    const TestataGiocatore& t = testata_;
    lblNome->setText(t.Nome);
    if (!t.Bandiera.isEmpty()) Flag->impostaImmagine(t.Bandiera);
    if (!t.BandieraNascita.isEmpty()) FlagNasc->impostaImmagine(t.BandieraNascita);
    Comunitario->setText(t.Classe);
    lblPeso->setText(t.Peso);
    if (!t.Foto.isEmpty()) PlayPic->impostaImmagine(t.Foto);
    nd->setVisible(t.Foto.isEmpty());
    Ruolo->setText(t.Ruolo);
    Eta->setText(t.Eta);
    Stip->setText(t.Stipendio);
    MostraSpecialita(Specialista, SpecialistaDue, t.Spec);
    imgPrestito->setVisible(t.IconaPrestito);
    lblPrestito->setText(t.Prestito);
    Forza->setText(QString::number(t.Forza));
    ForzaImg->setFixedWidth(Tw(t.LarghezzaForza));
    Forma->setText(QString::number(t.Forma));
    BarraStato->setFixedWidth(Tw(t.LarghezzaForma));
    BarraStato->setVisible(t.LarghezzaForma > 0);
    for (size_t k = 0; k < 8; ++k) {
        lblStat[k]->setText(QString::number(t.Attributi[static_cast<size_t>(AttributiScheda()[k].Valore)]));
        imgStat[k]->setFixedWidth(Tw(t.LarghezzeAttributi[k]));
    }
    ImgInf->setVisible(!t.Infortunio.isEmpty());
    lblInf->setVisible(!t.Infortunio.isEmpty());
    lblInf->setText(t.Infortunio);
    for (size_t k = 0; k < 8; ++k) Trofei[k]->setText(QString::number(carriera_.Trofei[k]));
}

void DatiGioc::Carica() {
    Carriera->clearContents();
    const std::vector<LineaPagina> pagina = PaginaCarriera(carriera_, valore_);
    for (int i = 0; i < static_cast<int>(pagina.size()); ++i) {
        const RigaCarriera& r = *pagina[static_cast<size_t>(i)].Riga;
        CellaTesto(Carriera, i, 0, pagina[static_cast<size_t>(i)].Anno, Qt::AlignCenter, true);
        auto* squadra = new QWidget;
        auto* bandiera = new Immagine(squadra);
        bandiera->setGeometry(2, 0, 16, 16);
        if (!r.BandieraSquadra.isEmpty()) bandiera->impostaImmagine(r.BandieraSquadra);
        auto* nome = new QLabel(squadra);
        nome->setGeometry(22, 0, Carriera->columnWidth(1) - 24, 16);
        TestoAccorciato(nome, r.Squadra);  // a long name cut at its end, whole in its tooltip
        Carriera->setCellWidget(i, 1, squadra);
        const QString celle[] = {r.PG, r.Pts, r.T2, r.T3, r.TL, r.AS, r.R, r.PR, r.VALU, r.MINU};
        for (int c = 0; c < 10; ++c) CellaTesto(Carriera, i, 2 + c, celle[c]);
    }
    for (int i = static_cast<int>(pagina.size()); i < 10; ++i) Carriera->removeCellWidget(i, 1);
    Image2->setVisible(valore_ != 0);
    Image3->setVisible(valore_ != massimo_);
}

void DatiGioc::Su() { Scorri(-1); }

void DatiGioc::Giu() { Scorri(1); }

void DatiGioc::Scorri(int righe) {
    if (SpostaPagina(valore_, righe, massimo_)) Carica();
}

void DatiGioc::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 192));
    p.fillRect(QRect(0, 0, width(), Tw(420)), QColor(38, 52, 74));
    p.setPen(QColor(20, 28, 40));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

QWidget* ApriDatiGioc(int id, bool daRinnovi, QWidget* parent) {
    try {
        TestataGiocatore t = CaricaTestataGiocatore(id);
        if (!t.Esiste) return nullptr;  // nobody to show
        return new DatiGioc(std::move(t), CaricaCarrieraGiocatore(id, daRinnovi), parent);
    } catch (const ErroreDb& e) {
        ProseguiSenzaLettura(e);
        MostraLetturaFallita(QStringLiteral("la scheda del giocatore"), e, RegistroSchermi::istanza().titolo(QStringLiteral("DatiGioc")));
        return nullptr;
    }
}

}  // namespace corvana
