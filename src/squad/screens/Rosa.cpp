#include "squad/screens/Rosa.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "frame/screens/Gironi.h"
#include "frame/screens/Schermi.h"
#include "platform/base/Formato.h"
#include "platform/db/Database.h"
#include "platform/gui/Inchiostro.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Carattere.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "squad/screens/ControlliSquadra.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <span>

namespace corvana {

namespace rosa {
namespace {

// The right-hand block is wide enough for four-digit attributes, heights and
// weights with their units, each with a gap to its neighbours.
constexpr int kLarghezzaBlocco = 6195;
// The name column holds the base's longest surname and first name.
constexpr int kNome = 360;
// The grid's columns after the name stand a blank (three pixels) clear of
// the picture or bar beside them: the morale's face, the strength's figure,
// the form's bar with its figure written on it (as wide as the bar at its
// longest), the role, the age; the right-hand block moves right by as much.
constexpr int kStacchi = 45;
constexpr int kAllargamento = kLarghezzaBlocco - 5655 + kNome + kStacchi;  // beyond the designed width
constexpr int kLarghezza = 12480 + kAllargamento, kAltezza = 7440;
constexpr int kDestra = 6720 + kNome + kStacchi;  // left of the right-hand block
constexpr int kMorale = 3705 + kNome, kForza = 3990 + kNome, kForma = 4335 + kNome, kRuolo = 4890 + kNome, kEta = 5445 + kNome;
// The grid's stars: a gap after the age, so that they read apart from it
// ("29 ★★★★", not "29★★★★"), and the widest end before the right-hand
// block (the court, the attributes, the statistics).
constexpr int kStelle = 5685 + kNome;
static_assert(kStelle + LarghezzaMassimaForzaRosa <= kDestra);

// Groups of rows: first row, rows, top of the header, top of the first row.
struct Gruppo {
    int prima, righe, testata, alto;
    const char* nome;
};
constexpr Gruppo kGruppi[3] = {
    {0, 5, 855, 1200, "Giocatori in quintetto"}, {5, 7, 2550, 2880, "Giocatori in panchina"}, {12, 6, 4710, 5040, "Altri giocatori"}};

int gruppo(int r) { return r < 5 ? 0 : (r < 12 ? 1 : 2); }
int altoRiga(int r) { return kGruppi[gruppo(r)].alto + 240 * (r - kGruppi[gruppo(r)].prima); }

// Attribute columns: left inside the block, width, title.
struct Colonna {
    int left, width;
    const char* titolo;
};
constexpr Colonna kInfo[12] = {{0, 690, "Alt"},    {690, 600, "Peso"}, {1290, 480, "Pas"},        {1770, 480, "Vel"},
                               {2250, 480, "Dif"}, {2730, 480, "T2"},  {3210, 480, "T3"},         {3690, 480, "Rim"},
                               {4170, 480, "Res"}, {4650, 480, "Exp"}, {5130, 1065, "Stip/Anni"}, {5985, 210, ""}};
// the percentages wide enough for "100%" beside "100%"
constexpr Colonna kStat[13] = {{0, 360, "PG"},    {360, 480, "Pts"}, {840, 480, "Val"},  {1320, 480, "Min"}, {1800, 480, "Voto"},
                               {2280, 600, "%2"}, {2880, 600, "%3"}, {3480, 600, "%tl"}, {4080, 360, "As"},  {4440, 360, "Pr"},
                               {4800, 360, "Pp"}, {5160, 360, "St"}, {5520, 495, "Ri"}};

// The five places on the court (twips inside the court panel): the shirt,
// the name and the strength bar under it, the flags over it, the two
// specialities beside it.
struct PostoCampo5 {
    int jl, jt, mt, bl, bt, fl, ft, f2l, il, it, i2l, i2t;
};
constexpr PostoCampo5 kPosti[5] = {{4380, 2340, 2840, 4095, 3060, 4335, 2100, 4575, 4860, 2520, 4860, 2280},
                                   {2460, 1980, 2480, 2175, 2700, 2415, 1740, 2655, 2940, 2160, 2940, 1920},
                                   {4740, 780, 1280, 4455, 1500, 4700, 540, 4940, 5220, 960, 5220, 720},
                                   {3420, 540, 1040, 3128, 1260, 3410, 300, 3630, 3900, 720, 3900, 480},
                                   {1860, 900, 1400, 1575, 1620, 1845, 660, 2070, 2340, 1080, 2340, 840}};
// The shirts at their picture's own size (32 pixels): a number on a smaller
// one is too small to read at a glance.
constexpr int kMagliaCampo = 480;

// The shirt picture's plain chest, where its number stands, in the
// picture's pixels (as tools/assets draws it): between its side panels, a
// fifth of its width in from either side, and from below its armholes, a
// third of its height down, to its hem at nine tenths; its whole pixels.
QRect PettoMaglia(const QRect& maglia) {
    const int lato = maglia.width();
    return QRect(QPoint((lato * 20 + 99) / 100, (lato * 34 + 99) / 100), QPoint(lato * 80 / 100 - 1, lato * 90 / 100 - 1))
        .translated(maglia.topLeft());
}

const char* const kSezioni[4] = {"Informazioni Principali", "Statistiche Campionato", "Statistiche Coppa", "Disposizione in campo"};
const char* const kTitoliSezione[4] = {"Disposizione di Gioco", "Statistiche Campionato", "Statistiche Coppa", "Disposizione in campo"};
const char* const kFigureSezione[4] = {"Rosa_Disp.gif", "Rosa_Stat.gif", "Rosa_Coppe.gif", "Rosa_Campo.gif"};

// Two flags side by side, or the first alone a little to the right.
void bandiere(Immagine* prima, Immagine* seconda, const QString& stato, const QString& nascita, int leftCoppia, int leftSola,
              int leftSeconda) {
    ImpostaBandiera(prima, stato);
    prima->impostaTag(stato);
    seconda->impostaTag(nascita);
    const bool due = !nascita.isEmpty() && nascita != stato;
    prima->move(Tw(due ? leftCoppia : leftSola), prima->y());
    if (due) {
        ImpostaBandiera(seconda, nascita);
        seconda->move(Tw(leftSeconda), seconda->y());
    }
    seconda->setVisible(due);
    prima->setVisible(!stato.isEmpty());
}

}  // namespace
}  // namespace rosa

Rosa::Rosa(int modoRosa, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Rosa"));
    resize(Tw(rosa::kLarghezza), Tw(rosa::kAltezza));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Rosa.gif"));
    vista_ = ScegliVistaRosa(modoRosa);
    const bool propria = !vista_.avversaria;

    Titolo = TitoloSchermo(this, Intestazione(vista_.avversaria), TwRect(360, 90, 6000, 300));

    // Headers of the three groups: the group on the left, the column titles
    // of the right-hand block over their columns; each group's columns in
    // a panel of their own.
    const auto blocco = [this](const char* nome, int g, int top, int altezza) {
        auto* w = new QWidget(this);
        w->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(g));
        w->setGeometry(TwRect(rosa::kDestra, top, rosa::kLarghezzaBlocco, altezza));
        return w;
    };
    for (int g = 0; g < 3; ++g) {
        const rosa::Gruppo& k = rosa::kGruppi[g];
        const size_t i = static_cast<size_t>(g);
        Gruppi[i] = Etichetta(this, QStringLiteral("Label10_%1").arg(g), 360, k.testata, 6000, 300, QLatin1String(k.nome));
        QFont f = Gruppi[i]->font();
        f.setBold(true);
        Gruppi[i]->setFont(f);
        TitoliInfo[i] = blocco("TitoliInfo", g, k.testata, 300);
        TitoliStat[i] = blocco("TitoliStat", g, k.testata, 300);
        for (QWidget* titoli : {TitoliInfo[i], TitoliStat[i]})
            for (const rosa::Colonna& c :
                 titoli == TitoliInfo[i] ? std::span<const rosa::Colonna>(rosa::kInfo) : std::span<const rosa::Colonna>(rosa::kStat)) {
                QLabel* l = Etichetta(titoli, QString(), c.left, 0, c.width, 300, QLatin1String(c.titolo));
                l->setFont(f);
                l->setAlignment(Qt::AlignCenter);
            }
        PanelInfo[i] = blocco("PanelInfo", g, k.alto, 240 * k.righe);
        PanelStat[i] = blocco("PanelStat", g, k.alto, 240 * k.righe);
    }
    TitoloCampo = Etichetta(this, QStringLiteral("TitoloCampo"), rosa::kDestra, rosa::kGruppi[0].testata, rosa::kLarghezzaBlocco, 300);
    TitoloCampo->setFont(Gruppi[0]->font());
    for (int r = 0; r < RigheRosa; ++r) creaRiga(r);
    creaCampo();

    TitoloSezione = Etichetta(this, QStringLiteral("Label10_3"), rosa::kDestra, 6540, rosa::kLarghezzaBlocco, 300);
    TitoloSezione->setFont(Gruppi[0]->font());
    TitoloSezione->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int s = 0; s < 4; ++s) {
        auto* b = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\") + QLatin1String(rosa::kFigureSezione[s]), this);
        b->setObjectName(QStringLiteral("Sezione_%1").arg(s));
        b->setGeometry(TwRect(360 + 2460 * s, 6900, 2400, 360));
        b->setToolTip(QLatin1String(rosa::kSezioni[s]));
        Collega(b, &Immagine::cliccato, this, [this, s] { MostraSezione(static_cast<Sezione>(s)); });
        Sezioni[static_cast<size_t>(s)] = b;
    }
    SSCommand1 = NuovoPulsante(this, "SSCommand1", "Ordina.gif", TwRect(10950 + rosa::kAllargamento, 6900, 360, 360));
    SSCommand1->setToolTip(QStringLiteral("Ordinamento Automatico Squadra"));
    SSCommand11 = NuovoPulsante(this, "SSCommand11", "Contratti.gif", TwRect(11445 + rosa::kAllargamento, 6900, 360, 360));
    SSCommand11->setToolTip(QStringLiteral("Situazione Contratti"));
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(11940 + rosa::kAllargamento, 6900, 360, 360));
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Verdino = Etichetta(this, QStringLiteral("Verdino"), 10920 + rosa::kAllargamento, 6900, 960, 360);
    // a flat patch where the buttons of the own squad stand: nothing to press
    Verdino->setStyleSheet(QStringLiteral("background: rgba(47, 143, 79, 90); border: none;"));
    Collega(SSCommand1, &Immagine::cliccato, this, &Rosa::Ordina);
    Collega(SSCommand11, &Immagine::cliccato, this, &Rosa::Contratti);
    Collega(SSCommand10, &Immagine::cliccato, this, &Rosa::Continua);
    Collega(this, &Rosa::txtRosa, this, &Rosa::RicaricaRosa);
    Collega(this, &Rosa::lblCambia, this, [this] {
        lblCombo->setText(tattica_.offensivo >= 0 && tattica_.offensivo <= 4
                              ? QLatin1String(RuoliTerminale[static_cast<size_t>(tattica_.offensivo)])
                              : QString());
    });

    // The view decides what the screen offers.
    Verdino->setVisible(!propria);
    SSCommand1->setVisible(propria);
    SSCommand11->setVisible(propria && !ctx().ModalitaNazionale);
    BoxTattica->setVisible(propria);
    pnlPrec->setVisible(!propria);
    TitoloTattica->setText(propria ? QStringLiteral("Tattica di Gioco") : QStringLiteral("Ultime partite"));
    if (!propria) CaricaPrec();

    const Valore maglia = LeggiMagliaSquadra(vista_.squadra);
    for (Posto& p : Posti)
        if (!maglia.vuoto())
            p.JerseyHome->impostaImmagine(QStringLiteral("GRAPHICS\\JERSEY\\") + maglia.toString() + QStringLiteral("_H.ICO"));
    inchiostroNumeri();
    lblCoach->setText(LeggiAllenatoreSquadra(vista_.squadra).toString());
    TitoloCampo->setText(LeggiNomeCompletoSquadra(vista_.squadra).toString());
    if (propria) {
        azione([this] { tattica_ = CaricaTattica(); });
        mostraTattica();
    }
    MostraSezione(Campo);
    CaricaGiocatori();
    CentraForm(this);
}

QString Rosa::Intestazione(bool avversaria) {
    return avversaria ? QStringLiteral("Squadra Avversaria") : QStringLiteral("Gestione Squadra");
}

void Rosa::creaRiga(int r) {
    Riga& w = Righe[static_cast<size_t>(r)];
    const int t = rosa::altoRiga(r);
    const QString n = QString::number(r);
    w.DettGio = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Dettaglio.gif"), this);
    w.DettGio->setObjectName(QStringLiteral("DettGio_") + n);
    w.DettGio->setGeometry(TwRect(240, t, 240, 240));
    w.DettGio->setToolTip(QStringLiteral("Carriera del giocatore"));
    Collega(w.DettGio, &Immagine::cliccato, this, [this, r] { Carriera(r); });
    w.Flag = Figura(this, QStringLiteral("Flag_") + n, 555, t, 240, 240);
    w.Flag2 = Figura(this, QStringLiteral("Flag2_") + n, 780, t, 240, 240);
    w.Nome = new Immagine(this);
    w.Nome->setObjectName(QStringLiteral("Nome_") + n);
    w.Nome->setGeometry(TwRect(1080, t, 1900 + rosa::kNome, 240));
    w.Nome->setFont(CarattereSquadra());
    w.Nome->setCursor(Qt::PointingHandCursor);
    Collega(w.Nome, &Immagine::cliccato, this, [this, r] { ClicNome(r); });
    w.ImgInf = Figura(this, QStringLiteral("ImgInf_") + n, 3000 + rosa::kNome, t, 240, 240);
    w.SpecialistaDue = Figura(this, QStringLiteral("SpecialistaDue_") + n, 3240 + rosa::kNome, t, 225, 240);
    w.Specialista = Figura(this, QStringLiteral("Specialista_") + n, 3480 + rosa::kNome, t, 225, 240);
    w.Morale = Figura(this, QStringLiteral("Morale_") + n, rosa::kMorale, t, 240, 240);
    w.Forza = Etichetta(this, QStringLiteral("Forza_") + n, rosa::kForza, t, 300);
    w.Forza->setAlignment(Qt::AlignCenter);
    w.BarraStato = Barra(this, QStringLiteral("BarraStato_") + n, QStringLiteral("GRAPHICS\\Form\\Forma.gif"), rosa::kForma, t + 30, 180);
    w.PercForma = Etichetta(this, QStringLiteral("PercForma_") + n, rosa::kForma, t, 500);
    w.PercForma->setAlignment(Qt::AlignCenter);
    // room for a double role ("AP/AG") and a gap before the age; the stars
    // after a gap of their own (kStelle)
    w.Ruolo = Etichetta(this, QStringLiteral("Ruolo_") + n, rosa::kRuolo, t, 525);
    w.Eta = Etichetta(this, QStringLiteral("Forma_") + n, rosa::kEta, t, 210);
    w.ForzaImg = Barra(this, QStringLiteral("ForzaImg_") + n, QStringLiteral("GRAPHICS\\Form\\Forza50.gif"), rosa::kStelle, t + 22, 195);
    const int g = rosa::gruppo(r);
    const int tp = 240 * (r - rosa::kGruppi[g].prima);
    for (size_t c = 0; c < w.Info.size(); ++c) {
        // The salary shares its title with the years beside it.
        const int larghezza = c == 10 ? rosa::kInfo[11].left - rosa::kInfo[10].left : rosa::kInfo[c].width;
        w.Info[c] =
            Etichetta(PanelInfo[static_cast<size_t>(g)], QStringLiteral("Info_%1_%2").arg(n).arg(c), rosa::kInfo[c].left, tp, larghezza);
        w.Info[c]->setAlignment(c == 10 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    }
    for (size_t c = 0; c < w.Stat.size(); ++c) {
        w.Stat[c] = Etichetta(PanelStat[static_cast<size_t>(g)], QStringLiteral("Stat_%1_%2").arg(n).arg(c), rosa::kStat[c].left, tp,
                              rosa::kStat[c].width);
        w.Stat[c]->setAlignment(Qt::AlignCenter);
    }
}

// A name under its shirt, centred on it, at most kNomeCampo wide, inside
// the court and a gap clear of the widest stars of another place whose bar
// stands on the name's line (the fourth place's beside the third's name),
// those stars centred in their place's span (BarraQuintetto): half its
// width.
constexpr int kLarghezzaCampo = 5785, kNomeCampo = 1700, kStaccoStelle = 60;
constexpr int MetaNomeCampo(const rosa::PostoCampo5& p) {
    const int centro = p.jl + rosa::kMagliaCampo / 2;
    int meta = std::min({kNomeCampo / 2, centro, kLarghezzaCampo - centro});
    for (const rosa::PostoCampo5& q : rosa::kPosti) {
        if (&q == &p || q.bt + 195 <= p.mt || p.mt + 240 <= q.bt) continue;  // another line
        const int stelle = q.bl + LarghezzaPostoCampo / 2;
        const int distanza = centro < stelle ? stelle - centro : centro - stelle;
        meta = std::min(meta, distanza - (LarghezzaMassimaForzaRosa + 1) / 2 - kStaccoStelle);
    }
    return meta;
}
// Its widest place (the plate under it hugs the name itself).
QRect PostoNomeCampo(const rosa::PostoCampo5& p) {
    const int meta = MetaNomeCampo(p);
    return TwRect(p.jl + rosa::kMagliaCampo / 2 - meta, p.mt, 2 * meta, 240);
}

void Rosa::creaCampo() {
    pnlCampo = new QWidget(this);
    pnlCampo->setObjectName(QStringLiteral("pnlCampo"));
    // under the club's name, at the right-hand block's left
    pnlCampo->setGeometry(TwRect(rosa::kDestra, 1200, kLarghezzaCampo, 5250));
    Image2 = Figura(pnlCampo, QStringLiteral("Image2"), 0, 0, kLarghezzaCampo, 3630);
    Image2->impostaImmagine(QStringLiteral("Graphics\\Form\\Campo.gif"));
    for (int k = 0; k < 5; ++k) {
        const rosa::PostoCampo5& c = rosa::kPosti[k];
        Posto& p = Posti[static_cast<size_t>(k)];
        const QString n = QString::number(k + 1);
        p.JerseyHome = Figura(pnlCampo, QStringLiteral("JerseyHome_") + n, c.jl, c.jt, rosa::kMagliaCampo, rosa::kMagliaCampo);
        // The number on the chest, bold and narrowed, as large as two
        // figures fit there; the middle of its figures (not of its line,
        // whose ascent and descent stand unequal about them) on the
        // chest's. Its ink follows the shirt's colour (inchiostroNumeri).
        const QRect petto = rosa::PettoMaglia(p.JerseyHome->geometry());
        QFont numero = CarattereSquadra();
        numero.setBold(true);
        numero.setStretch(QFont::Condensed);
        numero.setPixelSize(petto.height());
        numero = CarattereNumeriMaglia(numero, petto.size());
        const QFontMetrics fm(numero);
        const int centroCifre = fm.ascent() + fm.tightBoundingRect(QStringLiteral("0123456789")).center().y();  // below the line's top
        p.Numero = Etichetta(pnlCampo, QStringLiteral("Numero_") + n, 0, 0, 0, 0);
        p.Numero->setFont(numero);
        p.Numero->setGeometry(petto.left(), petto.center().y() - centroCifre, petto.width(), fm.height());
        p.Numero->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // a long name cut at its end (whole in its tooltip), on a plate of
        // the court's colour (ScrittaSullaFigura)
        p.NomeH = Etichetta(pnlCampo, QStringLiteral("NomeH_") + n, 0, c.mt, 0, 240);
        p.NomeH->setGeometry(PostoNomeCampo(c));
        p.NomeH->setAlignment(Qt::AlignCenter);
        p.ForzaImgH = Barra(pnlCampo, QStringLiteral("ForzaImgH_") + n, QStringLiteral("GRAPHICS\\Form\\Forza50.gif"), c.bl, c.bt, 195);
        p.Flag = Figura(pnlCampo, QStringLiteral("FlagQui_%1").arg(10 + k + 1), c.fl, c.ft, 240, 240);
        p.Flag2 = Figura(pnlCampo, QStringLiteral("FlagQui_%1").arg(15 + k + 1), c.f2l, c.ft, 240, 240);
        p.Specialista = Figura(pnlCampo, QStringLiteral("Specialista_%1").arg(100 + k + 1), c.il, c.it, 225, 240);
        p.Specialista2 = Figura(pnlCampo, QStringLiteral("Specialista_%1").arg(105 + k + 1), c.i2l, c.i2t, 225, 240);
    }
    // The averages at the court's foot, the last one at its widest ("n.d."
    // or three figures) a blank and more clear of the court's side line.
    lblCoach = Etichetta(pnlCampo, QStringLiteral("lblCoach"), 240, 3360, 2810);
    Etichetta(pnlCampo, QStringLiteral("Label6"), 3150, 3360, 900, 240, QStringLiteral("Quintetto:"));
    Label7 = Etichetta(pnlCampo, QStringLiteral("Label7"), 4050, 3360, 420);
    Etichetta(pnlCampo, QStringLiteral("Label11"), 4470, 3360, 840, 240, QStringLiteral("Panchina:"));
    Label8 = Etichetta(pnlCampo, QStringLiteral("Label8"), 5310, 3360, 380);
    TitoloTattica = Etichetta(pnlCampo, QStringLiteral("Label10_4"), 240, 3780, 4000, 300);
    QFont f = TitoloTattica->font();
    f.setBold(true);
    TitoloTattica->setFont(f);
    creaTattica();

    pnlPrec = new QWidget(pnlCampo);
    pnlPrec->setObjectName(QStringLiteral("pnlPrec"));
    pnlPrec->setGeometry(TwRect(120, 4140, 5640, 1095));
    for (int k = 0; k < 2; ++k) {
        Dat[static_cast<size_t>(k)] = Etichetta(pnlPrec, QStringLiteral("Dat_%1").arg(k), 0, 480 * k, 975);
        Comp[static_cast<size_t>(k)] = Etichetta(pnlPrec, QStringLiteral("Comp_%1").arg(k), 1080, 480 * k, 4455);
        Part[static_cast<size_t>(k)] = Etichetta(pnlPrec, QStringLiteral("Part_%1").arg(k), 480, 480 * k + 240, 5055);
    }
}

void Rosa::creaTattica() {
    BoxTattica = new QWidget(pnlCampo);
    BoxTattica->setObjectName(QStringLiteral("BoxTattica"));
    BoxTattica->setGeometry(TwRect(0, 4140, kLarghezzaCampo, 1110));
    // Positions inside the box: the court panel's minus its top.
    constexpr int dy = 4140;
    ChkTrePunti = Figura(BoxTattica, QStringLiteral("ChkTrePunti"), 240, 4215 - dy, 240, 240);
    ChkTrePunti->setCursor(Qt::PointingHandCursor);
    // each box's or option's caption a blank and more after its picture
    constexpr int kDopoLaCasella = 60;
    Etichetta(BoxTattica, QStringLiteral("lblTrePunti"), 480 + kDopoLaCasella, 4230 - dy, 1560, 240, QStringLiteral("Forza il gioco da 3"));
    Etichetta(BoxTattica, QStringLiteral("Label12"), 2220, 4230 - dy, 1740, 240, QStringLiteral("Terminale Offensivo"));
    cmbImmag = Figura(BoxTattica, QStringLiteral("cmbImmag"), 3960, 4200 - dy, 1800, 270);
    cmbImmag->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Combo.gif"));
    cmbImmag->setCursor(Qt::PointingHandCursor);
    lblCombo = Etichetta(BoxTattica, QStringLiteral("lblCombo"), 4080, 4230 - dy, 1400, 240);
    lblCombo->setAttribute(Qt::WA_TransparentForMouseEvents);
    Collega(ChkTrePunti, &Immagine::cliccato, this, [this] {
        ImpostaCheck(ChkTrePunti, true, false);
        tattica_.trePunti = ChkTrePunti->tag() == QLatin1String("1");
    });
    Collega(cmbImmag, &Immagine::cliccato, this, &Rosa::ApriTendina);
    const int pos[4][2] = {{240, 4680}, {2220, 4680}, {240, 4920}, {2220, 4920}};
    const char* testi[4] = {"Difesa a Uomo", "Difesa a Zona 3-2", "Difesa a Zona 2-3", "Box-and-one"};
    for (int i = 0; i < 4; ++i) {
        Immagine* o = Figura(BoxTattica, QStringLiteral("Option%1").arg(i + 1), pos[i][0], pos[i][1] - dy, 240, 240);
        o->setCursor(Qt::PointingHandCursor);
        o->impostaTag(QStringLiteral("False"));
        Collega(o, &Immagine::cliccato, this, [this, i] { VerificaOption(i + 1); });
        Etichetta(BoxTattica, QStringLiteral("lblOption%1").arg(i + 1), pos[i][0] + 240 + kDopoLaCasella, pos[i][1] - dy, 1560, 240,
                  QLatin1String(testi[i]));
        Option[static_cast<size_t>(i)] = o;
    }
}

// Each number in white or black, whichever reads better on the colour its
// shirt's chest shows most: every club's colours hold one of them at 4.5:1
// and more. Without a shirt's picture, the screen's own.
void Rosa::inchiostroNumeri() {
    for (Posto& p : Posti) {
        const QColor petto = ColoreSotto(p.JerseyHome, pnlCampo, rosa::PettoMaglia(p.JerseyHome->geometry()));
        ColoreTesto(p.Numero, petto.isValid() ? InchiostroLeggibile(petto) : ColoreTestoNormale());
    }
}

// ---- the grid ---------------------------------------------------------------

bool Rosa::azione(const std::function<void()>& f) { return EseguiAzione(f, TitoloDelloSchermo(this)); }

void Rosa::CaricaGiocatori() {
    azione([this] { righe_ = CaricaRosa(vista_.squadra, !vista_.avversaria); });
    for (int r = 0; r < RigheRosa; ++r) mostraRiga(r);
    mostraSelezione();
    CaricaStatistiche();
}

void Rosa::mostraRiga(int r) {
    Riga& w = Righe[static_cast<size_t>(r)];
    const bool piena = r < static_cast<int>(righe_.size());
    const GiocatoreRosa g = piena ? righe_[static_cast<size_t>(r)] : GiocatoreRosa{};
    for (QWidget* x :
         std::initializer_list<QWidget*>{w.Flag, w.Flag2, w.Morale, w.BarraStato, w.ForzaImg, w.DettGio, w.Specialista, w.SpecialistaDue})
        x->setVisible(piena);
    w.Nome->setText(piena ? g.cognome + u' ' + g.nome : QString());
    w.Nome->impostaTag(piena ? QString::number(g.id) : QString());
    w.Forza->setText(piena ? QString::number(g.forza) : QString());
    w.Ruolo->setText(g.ruolo);
    w.Eta->setText(piena ? QString::number(g.eta) : QString());
    w.PercForma->setText(piena ? QString::number(std::max(0, g.forma)) : QString());
    if (!piena) {
        for (QLabel* l : w.Info) l->clear();
        return;
    }
    ImpostaLarghezza(w.BarraStato, LarghezzaFormaRosa(g.forma));
    w.BarraStato->setToolTip(QString::number(g.forma));
    ImpostaLarghezza(w.ForzaImg, LarghezzaForzaRosa(g.forza));
    rosa::bandiere(w.Flag, w.Flag2, g.stato, g.nascita, 555, 660, 780);
    ImpostaSpecialita(w.Specialista, g.spec.left(1));
    ImpostaSpecialita(w.SpecialistaDue, g.spec.size() == 2 ? g.spec.mid(1, 1) : QString());
    w.Morale->setVisible(!vista_.avversaria);
    if (!vista_.avversaria) ImpostaMorale(w.Morale, g.morale);
    w.DettGio->setVisible(!vista_.avversaria && !ctx().ModalitaNazionale);
    const QString profilo[8] = {QString::number(g.profilo[0]), QString::number(g.profilo[1]), QString::number(g.profilo[2]),
                                QString::number(g.profilo[3]), QString::number(g.profilo[4]), QString::number(g.profilo[5]),
                                QString::number(g.profilo[6]), QString::number(g.profilo[7])};
    w.Info[0]->setText(QStringLiteral("%1 cm").arg(g.cm));
    w.Info[1]->setText(g.kg ? QStringLiteral("%1 kg").arg(*g.kg) : QString());
    for (int i = 0; i < 8; ++i) w.Info[static_cast<size_t>(2 + i)]->setText(profilo[i]);
    w.Info[10]->setText(FormatoNumero(g.stipendio));
    w.Info[11]->setText(QString::number(g.durata));
}

void Rosa::CaricaStatistiche() {
    std::vector<StatisticheRosa> s;
    azione([&] { s = corvana::CaricaStatistiche(vista_.squadra, sezione_ == Coppa); });
    for (int r = 0; r < RigheRosa; ++r) {
        Riga& w = Righe[static_cast<size_t>(r)];
        const int id = r < static_cast<int>(righe_.size()) ? righe_[static_cast<size_t>(r)].id : 0;
        const auto it = std::find_if(s.begin(), s.end(), [id](const StatisticheRosa& x) { return x.id == id; });
        const bool trovato = id != 0 && it != s.end();
        for (size_t c = 0; c < w.Stat.size(); ++c) w.Stat[c]->setText(trovato ? it->celle[c] : QString());
        if (trovato && it->infortunatoFino) {
            w.ImgInf->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Inf.gif"));
            w.ImgInf->setToolTip(QStringLiteral("Infortunato fino al ") + it->infortunatoFino->testo());
            w.ImgInf->show();
        } else {
            w.ImgInf->clear();
            w.ImgInf->setToolTip(QString());
            w.ImgInf->hide();
        }
    }
}

void Rosa::MostraSezione(Sezione s) {
    sezione_ = s;
    for (int i = 0; i < 4; ++i) {
        const QString figura = QStringLiteral("GRAPHICS\\BUTTON\\") + QLatin1String(rosa::kFigureSezione[i]);
        Sezioni[static_cast<size_t>(i)]->impostaNormale(i == s ? PulsanteImmagine::variante(figura, QStringLiteral("_giu")) : figura);
    }
    TitoloSezione->setText(QLatin1String(rosa::kTitoliSezione[s]));
    const bool stat = s == Campionato || s == Coppa;
    for (size_t g = 0; g < 3; ++g) {
        PanelInfo[g]->setVisible(s == Disposizione);
        PanelStat[g]->setVisible(stat);
        TitoliStat[g]->setVisible(stat);
        // On the court section the club's name stands over the court.
        TitoliInfo[g]->setVisible(s == Disposizione);
    }
    TitoloCampo->setVisible(s == Campo);
    pnlCampo->setVisible(s == Campo);
    if (s == Campo) {
        pnlCampo->raise();
        CaricaQuintetto();
    } else if (stat) {
        CaricaStatistiche();
    }
}

// ---- the court --------------------------------------------------------------

void Rosa::CaricaQuintetto() {
    CampoRosa campo;
    azione([&] { campo = corvana::CaricaQuintetto(vista_.squadra); });
    // The averages beside the court: the five who start, the rest of the
    // twelve; "n.d." where nobody is there.
    const auto media = [](const std::optional<double>& m) { return m ? FormatoNumero(*m, 0) : QStringLiteral("n.d."); };
    Label7->setText(media(campo.mediaQuintetto));
    Label8->setText(media(campo.mediaPanchina));
    for (int k = 0; k < 5; ++k) {
        const PostoCampo& p = campo.quintetto[static_cast<size_t>(k)];
        const rosa::PostoCampo5& c = rosa::kPosti[k];
        Posto& w = Posti[static_cast<size_t>(k)];
        // A place without a starter shows nothing but the jersey.
        ScrittaSullaFigura(w.NomeH, p.occupato ? u' ' + p.nome : QString(), PostoNomeCampo(c), Image2);
        w.Numero->setText(p.numero);
        w.ForzaImgH->setVisible(p.occupato);
        const BarraCampo b = BarraQuintetto(p.forza);
        w.ForzaImgH->move(Tw(c.bl + b.spostamento), w.ForzaImgH->y());
        ImpostaLarghezza(w.ForzaImgH, p.occupato ? b.larghezza : 0);
        if (p.occupato) {
            rosa::bandiere(w.Flag, w.Flag2, p.stato, p.nascita, c.fl, c.fl + 120, c.f2l);
        } else {
            w.Flag->hide();
            w.Flag2->hide();
        }
        ImpostaSpecialita(w.Specialista, p.spec.left(1));
        ImpostaSpecialita(w.Specialista2, p.spec.size() == 2 ? p.spec.mid(1, 1) : QString());
    }
}

// ---- head-to-head -------------------------------------------------------------

void Rosa::CaricaPrec() {
    for (size_t k = 0; k < 2; ++k) {
        Dat[k]->clear();
        Comp[k]->clear();
        Part[k]->clear();
    }
    std::vector<Incontro> v;
    azione([&] { v = UltimiIncontri(vista_.squadra, ctx().IdSquadraUtente); });
    if (v.empty()) {
        Dat[0]->setText(QStringLiteral("n.d."));
        return;
    }
    for (size_t k = 0; k < v.size() && k < 2; ++k) {
        Dat[k]->setText(v[k].data);
        Comp[k]->setText(v[k].competizione);
        Part[k]->setText(v[k].partita);
    }
}

// ---- tactics ------------------------------------------------------------------

void Rosa::mostraTattica() {
    ChkTrePunti->impostaTag(tattica_.trePunti ? QStringLiteral("1") : QStringLiteral("0"));
    ImpostaCheck(ChkTrePunti, false, false);
    const int scelta = IndiceDifesa(tattica_.difesa);
    for (int i = 0; i < 4; ++i) {
        Option[static_cast<size_t>(i)]->impostaTag(i == scelta ? QStringLiteral("True") : QStringLiteral("False"));
        ImpostaOpzione(Option[static_cast<size_t>(i)], false, false);
    }
    Q_EMIT lblCambia();
}

void Rosa::VerificaOption(int quale) {
    if (quale < 1 || quale > 4) return;
    tattica_.difesa = QLatin1String(CodiciDifesa[static_cast<size_t>(quale - 1)]);
    for (int i = 0; i < 4; ++i) {
        Option[static_cast<size_t>(i)]->impostaTag(i == quale - 1 ? QStringLiteral("True") : QStringLiteral("False"));
        ImpostaOpzione(Option[static_cast<size_t>(i)], false, false);
    }
}

void Rosa::ScegliTerminale(int voce) {
    if (voce < 0 || voce > 5) return;
    tattica_.offensivo = voce < 5 ? voce : NessunTerminale;
    Q_EMIT lblCambia();
}

void Rosa::ApriTendina() {
    Tendina t([this](int k) { ScegliTerminale(k); }, this);
    t.move(cmbImmag->mapToGlobal(QPoint(Tw(30), cmbImmag->height())));
    t.exec();
}

// ---- line-up changes ------------------------------------------------------------

void Rosa::mostraSelezione() {
    for (int r = 0; r < RigheRosa; ++r)
        ColoreTesto(Righe[static_cast<size_t>(r)].Nome, r == selezionata_ ? ColoreTestoEvidenza() : ColoreTestoNormale());
}

void Rosa::ClicNome(int riga) {
    if (vista_.avversaria || riga < 0 || riga >= RigheRosa) return;
    if (riga == selezionata_ || riga >= static_cast<int>(righe_.size())) {
        // A click on the chosen name (or on an empty row) leaves nothing chosen.
        if (riga == selezionata_) selezionata_ = -1;
        mostraSelezione();
        return;
    }
    if (selezionata_ < 0 || selezionata_ >= static_cast<int>(righe_.size())) {
        selezionata_ = riga;
        mostraSelezione();
        return;
    }
    const int a = selezionata_;
    const int idA = righe_[static_cast<size_t>(a)].id, idB = righe_[static_cast<size_t>(riga)].id;
    bool fatto = false;
    if (!azione([&] { fatto = ScambiaGiocatori(idA, a, idB, riga); })) return;
    selezionata_ = -1;
    // The club placed anew, or refused as the grid no longer held it: the
    // grid and the court read it again together, and a refusal is told over
    // the squad as it now stands.
    RicaricaRosa();
    if (!fatto) MostraMessaggio(MessaggioRosaCambiata(), QStringLiteral("Stop"), TitoloDelloSchermo(this));
}

void Rosa::RicaricaRosa() {
    CaricaGiocatori();
    CaricaQuintetto();
}

void Rosa::Ordina() {
    if (vista_.avversaria) return;
    SSCommand1->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Ordina_Over.gif"));
    SSCommand1->repaint();
    azione(OrdinaRosaUtente);
    RicaricaRosa();
    SSCommand1->impostaNormale(QStringLiteral("GRAPHICS\\BUTTON\\Ordina.gif"));
}

// ---- leaving ------------------------------------------------------------------

void Rosa::Contratti() {
    if (vista_.avversaria || ctx().ModalitaNazionale || !SchermoDisponibile(QStringLiteral("Contratti"))) return;
    hide();
    ApriSchermo(QStringLiteral("Contratti"), {{QStringLiteral("ChiamanteContratti"), QStringLiteral("R")}});
}

void Rosa::Carriera(int riga) {
    if (vista_.avversaria || ctx().ModalitaNazionale || riga < 0 || riga >= static_cast<int>(righe_.size()) ||
        !SchermoDisponibile(QStringLiteral("Carriera")))
        return;
    hide();
    ApriSchermo(QStringLiteral("Carriera"), {{QStringLiteral("IdGiocatoreCarriera"), righe_[static_cast<size_t>(riga)].id},
                                             {QStringLiteral("ChiamanteCarriera"), QStringLiteral("R")}});
}

void Rosa::Continua() {
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big_over.gif"));
    SSCommand10->repaint();
    if (!vista_.avversaria && !azione([this] { SalvaTattica(tattica_); })) {
        SSCommand10->impostaNormale(QStringLiteral("GRAPHICS\\BUTTON\\continua_big.gif"));
        return;
    }
    setObjectName(QString());  // going: a new opening makes a new screen
    close();
    ApriSchermo(QStringLiteral("AggiornaPannelli"));
}

}  // namespace corvana
