#include "prematch/screens/PrePartita.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Musica.h"
#include "frame/screens/Schermi.h"
#include "matchday/Giornata.h"
#include "matchday/screens/SchermiGiornata.h"
#include "platform/base/CasualeVista.h"
#include "platform/base/Formato.h"
#include "platform/base/Interruzione.h"
#include "platform/db/Database.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace corvana {

namespace {

QString testo(const Valore& v) { return v.vuoto() ? QString() : v.toString(); }

Immagine* barra(QWidget* parent, const QString& figura, int larghezzaTwips) {
    auto* b = new Immagine(parent);
    b->impostaImmagine(figura);
    BarraTagliata(b);  // the row of stars is cut at the width, never squeezed
    b->setFixedHeight(13);
    b->setFixedWidth(std::max(0, Tw(larghezzaTwips)));
    return b;
}

Immagine* bandiera(QWidget* parent, const QString& stato) {
    auto* f = new Immagine(parent);
    if (!stato.isEmpty()) f->impostaImmagine(QStringLiteral("GRAPHICS\\FLAGS\\") + stato + QStringLiteral(".ICO"));
    f->setFixedSize(16, 16);
    f->setScaledContents(true);
    return f;
}

}  // namespace

PrePartita::PrePartita(int idCasa, int idOspiti, const QString& serie, QWidget* parent, bool multa)
    : ConBordo<QWidget>(parent), idCasa_(idCasa), idOspiti_(idOspiti), serie_(serie) {
    setObjectName(QStringLiteral("PrePartita"));
    // What the screen shows first, and what it writes: when that cannot be
    // written the screen is not made and nothing else has changed, the fine
    // unpaid (the music goes on; the day's button is the caller's to tell
    // and give back). The game's own work, the opponent's line-up drawn
    // with the game's draws.
    dati_ = DelGioco([&] { return CaricaPrePartita(idCasa, idOspiti, serie, multa); });
    SchermoScuro(this);  // light text on the dark desk
    ctx().MusicaSospesa = true;
    SfumaMusica();

    auto* v = new QVBoxLayout(this);
    const IntestazionePrePartita intestazione = CaricaIntestazione(idCasa, serie, dati_.Giornata, ctx().DataCorrente);
    TitoloVerde = new QLabel(intestazione.TitoloVerde, this);
    QFont f = TitoloVerde->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    TitoloVerde->setFont(f);
    Luogo = new QLabel(intestazione.Luogo, this);
    DatP = new QLabel(intestazione.DatP, this);
    auto* testa = new QHBoxLayout;
    testa->addWidget(TitoloVerde, 1);
    testa->addWidget(Luogo);
    testa->addSpacing(Tw(300));
    testa->addWidget(DatP);
    v->addLayout(testa);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(pannello(0, dati_.Casa), 1);
    // The middle: head-to-head, comparison and referees.
    auto* centro = new QGridLayout;
    Precedenti = new QLabel(QStringLiteral("Precedenti: %1 - %2").arg(dati_.Precedenti[0]).arg(dati_.Precedenti[1]), this);
    centro->addWidget(Precedenti, 0, 0, 1, 3, Qt::AlignHCenter);
    const QStringList righe{"Record", "% da 2", "% da 3", "% Tiri Liberi", "Rimbalzi", "Assist"};
    const ConfrontoSquadre& c = dati_.Confronto;
    const std::array<const std::array<QString, 2>*, 6> valori{&c.Record, &c.Due, &c.Tre, &c.Liberi, &c.Rimbalzi, &c.Assist};
    for (int i = 0; i < 6; ++i) {
        ConfrontoCasa[static_cast<size_t>(i)] = new QLabel((*valori[static_cast<size_t>(i)])[0], this);
        ConfrontoOspiti[static_cast<size_t>(i)] = new QLabel((*valori[static_cast<size_t>(i)])[1], this);
        centro->addWidget(ConfrontoCasa[static_cast<size_t>(i)], 1 + i, 0, Qt::AlignRight);
        centro->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(righe[i]), this), 1 + i, 1, Qt::AlignHCenter);
        centro->addWidget(ConfrontoOspiti[static_cast<size_t>(i)], 1 + i, 2, Qt::AlignLeft);
    }
    centro->addWidget(new QLabel(QStringLiteral("<b>Arbitri</b>"), this), 8, 0, 1, 3, Qt::AlignHCenter);
    for (int i = 0; i < 3; ++i) {
        Arbitro[static_cast<size_t>(i)] = new QLabel(dati_.Arbitri[static_cast<size_t>(i)], this);
        centro->addWidget(Arbitro[static_cast<size_t>(i)], 9 + i, 0, 1, 3, Qt::AlignHCenter);
    }
    centro->setRowStretch(12, 1);
    corpo->addLayout(centro);
    corpo->addWidget(pannello(1, dati_.Ospiti), 1);
    v->addLayout(corpo, 1);

    // The options of the live match and the two buttons.
    auto* opz = new QHBoxLayout;
    cmdScore = new Immagine(this);
    Label2 = new QLabel(this);
    CmdAzioni = new Immagine(this);
    CmdAzioni->setToolTip(QStringLiteral("Abilita o disabilita il Live Action"));
    SoloQui = new Immagine(this);
    cmdRadio = new Immagine(this);
    // the radio page's button: a picture of its own, never one of an option's
    Image11 = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Programma.gif"), this);
    Image11->setToolTip(QStringLiteral("Programma della Giornata"));
    auto* meno = new Immagine(this);
    meno->setText(QStringLiteral(" − "));
    auto* piu = new Immagine(this);
    piu->setText(QStringLiteral(" + "));
    lblMinuti = new QLabel(this);
    lblSecondi = new QLabel(this);
    lblDuePunti = new QLabel(QStringLiteral(":"), this);
    lblVelocita = new QLabel(this);
    SSCommand10 = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big.gif"), this);
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    SSCommand1 = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Indietro.gif"), this);
    SSCommand1->setToolTip(QStringLiteral("Indietro"));
    // picture buttons at their pictures' size
    for (Immagine* b : {cmdScore, CmdAzioni, SoloQui, cmdRadio}) b->setFixedSize(32, 32);
    SSCommand1->setFixedSize(32, 32);
    SSCommand10->setFixedSize(48, 48);
    Image11->setFixedSize(48, 48);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdScore, Label2, meno, lblMinuti, lblDuePunti, lblSecondi, lblVelocita, piu,
                                                      CmdAzioni, SoloQui, cmdRadio, Image11})
        opz->addWidget(w);
    opz->addStretch(1);
    opz->addWidget(SSCommand1);
    opz->addWidget(SSCommand10);
    v->addLayout(opz);
    Collega(cmdScore, &Immagine::cliccato, this, &PrePartita::CambiaModo);
    Collega(CmdAzioni, &Immagine::cliccato, this, &PrePartita::CambiaAzioni);
    Collega(SoloQui, &Immagine::cliccato, this, &PrePartita::CambiaSoloQui);
    Collega(cmdRadio, &Immagine::cliccato, this, &PrePartita::CambiaRadio);
    Collega(meno, &Immagine::cliccato, this, &PrePartita::Meno);
    Collega(piu, &Immagine::cliccato, this, &PrePartita::Piu);
    Collega(SSCommand10, &Immagine::cliccato, this, &PrePartita::Continua);
    Collega(SSCommand1, &Immagine::cliccato, this, &PrePartita::Indietro);
    Collega(Image11, &Immagine::cliccato, this, [this] {
        ApriSchermo(QStringLiteral("Programma"), {{QStringLiteral("chiamante"), QStringLiteral("P")},
                                                  {QStringLiteral("serie"), serie_},
                                                  {QStringLiteral("titolo"), TitoloVerde->text()}});
    });

    // The stored preferences.
    const PreferenzePrePartita pref = LeggiPreferenzePrePartita(PercorsoPreferenzePrePartita());
    modoTV_ = pref.ModoTV;
    azioniLive_ = pref.AzioniLive;
    indiceDurata_ = pref.IndiceDurata;
    indiceVelocita_ = 3;
    SoloQui->impostaTag(pref.SoloQui);
    radioDisponibile_ = SerieConRadio(serie);
    // Offered: the option starts as it was left at the last match start (on
    // when the file does not say); not offered: off and disabled.
    cmdRadio->impostaTag(radioDisponibile_ && pref.Radio != QLatin1String("Falso") ? QStringLiteral("Vero") : QStringLiteral("Falso"));
    cmdRadio->setEnabled(radioDisponibile_);
    Image11->setVisible(radioDisponibile_);
    mostraModo();

    if (ctx().MusicaAttiva) {
        MescolaFolla();
        SuonaFolla();
    }
    resize(1240, 720);  // both half courts and their bench columns whole
    CentraForm(this);
}

namespace {

// The court drawing of one club's half and the five spots on it (twips).
constexpr int kCampoLargo = 4200, kCampoAlto = 3000;
// The anchor (the jersey's top left corner) of the spot of each starter row:
// the playmaker at the top of the arc, guard and small forward on the wings,
// power forward and centre under the basket.
constexpr std::array<QPoint, 5> kPosti{QPoint(1740, 1900), QPoint(480, 1750), QPoint(3000, 1750), QPoint(1110, 420), QPoint(2370, 420)};
constexpr int kMaglia = 480, kScatola = 1000;
// The surname under a jersey: wider than the bar's box, as wide as the spots allow.
constexpr int kCognome = 1220;
// The column of the bench and of the unavailable players along the outer edge.
constexpr int kColonnaLarga = 2400, kRiga = 480, kTitolo = 300;

QLabel* cognome(QWidget* parent, const QRect& r, Qt::Alignment allineamento, const QString& testo) {
    auto* l = new QLabel(parent);
    l->setGeometry(r);
    l->setAlignment(allineamento | Qt::AlignVCenter);
    if (!testo.isEmpty()) TestoAccorciato(l, testo);
    return l;
}

void specialita(QWidget* parent, const QString& spec, const std::array<QPoint, 2>& posti) {
    for (int k = 0; k < std::min<int>(2, static_cast<int>(spec.size())); ++k) {
        auto* sp = new Immagine(parent);
        sp->impostaImmagine(QStringLiteral("Graphics\\MsgBox\\") + spec[k] + QStringLiteral(".gif"));
        sp->setToolTip(testo(DescriviSpecialita(QString(spec[k]))));
        sp->setGeometry(QRect(posti[static_cast<size_t>(k)], QSize(Tw(240), Tw(240))));
    }
}

// The nationality flag at `nazionale` and, when it differs, the birth-country
// flag at `nascita`; a lone flag stands half a flag toward the empty place.
void bandiere(QWidget* parent, const GiocatorePannello& g, QPoint nazionale, QPoint nascita) {
    if (!g.DueBandiere()) nazionale.rx() += (nascita.x() - nazionale.x()) / 2;
    bandiera(parent, g.Stato)->move(nazionale);
    if (g.DueBandiere()) bandiera(parent, g.Nascita)->move(nascita);
}

}  // namespace

QWidget* PrePartita::pannello(int lato, const PannelloSquadra& s) {
    auto* w = new QFrame(this);
    w->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(w);
    Pannello& p = Pannelli[static_cast<size_t>(lato)];
    const Qt::Alignment fuori = lato == 0 ? Qt::AlignLeft : Qt::AlignRight;
    p.Nome = new QLabel(QStringLiteral("<b>%1</b> %2").arg(s.Nome.toHtmlEscaped(), s.Citta.toHtmlEscaped()), w);
    p.Nome->setProperty("Tag", s.Id);
    p.Nome->installEventFilter(this);
    auto* testa = new QHBoxLayout;
    p.Bandiera = bandiera(w, s.Stato);
    testa->addWidget(p.Bandiera);
    testa->addWidget(p.Nome, 1);
    v->addLayout(testa);
    p.Forza = barra(w, QStringLiteral("GRAPHICS\\Form\\Forza100.gif"), s.BarraForza());
    p.Forza->setToolTip(QStringLiteral("Forza media %1").arg(FormatoNumero(s.Media, 0)));
    v->addWidget(p.Forza, 0, fuori);
    p.Serie = new QLabel(s.Serie, w);
    v->addWidget(p.Serie, 0, fuori);

    auto* corpo = new QHBoxLayout;
    auto* campo = new QVBoxLayout;
    campo->addWidget(this->campo(w, lato, s));
    p.Coach = new QLabel(QStringLiteral("Coach: ") + s.Coach, w);
    campo->addWidget(p.Coach, 0, Qt::AlignHCenter);
    campo->addStretch(1);
    auto* colonna = new QVBoxLayout;
    colonna->addWidget(panchina(w, lato, s));
    colonna->addStretch(1);
    if (lato == 0) {
        corpo->addLayout(colonna);
        corpo->addLayout(campo);
    } else {
        corpo->addLayout(campo);
        corpo->addLayout(colonna);
    }
    v->addLayout(corpo, 1);
    return w;
}

// The court drawing with the five first fit players of the line-up on their
// spots: the jersey, the photo at its left, the flags above it, the
// specialities at its right, the surname and the strength bar under it.
Immagine* PrePartita::campo(QWidget* padre, int lato, const PannelloSquadra& s) {
    Pannello& p = Pannelli[static_cast<size_t>(lato)];
    p.Campo = new Immagine(padre);
    p.Campo->impostaImmagine(QStringLiteral("Graphics\\Form\\Campo.gif"));
    p.Campo->setFixedSize(Tw(kCampoLargo), Tw(kCampoAlto));
    const QString maglia =
        QStringLiteral("GRAPHICS\\JERSEY\\") + s.Maglia + (lato == 0 ? QStringLiteral("_H.ICO") : QStringLiteral(".ICO"));
    p.Disponibili.assign(12, nullptr);  // rows 0-4 on the court, 5-11 on the bench
    for (int r = 0; r < 5; ++r) {
        const QPoint a = kPosti[static_cast<size_t>(r)];
        auto* m = new Immagine(p.Campo);
        m->impostaImmagine(maglia);
        m->setGeometry(TwRect(a.x(), a.y(), kMaglia, kMaglia));
        auto* foto = new Immagine(p.Campo);
        foto->setGeometry(TwRect(a.x() - 375 - 30, a.y() - 15, 375, 495));
        const QRect scatola = TwRect(a.x() + kMaglia / 2 - kScatola / 2, a.y() + kMaglia, kScatola, 225);  // the bar's
        const bool giocatore = r < static_cast<int>(s.Disponibili.size());
        const QRect sotto = TwRect(a.x() + kMaglia / 2 - kCognome / 2, a.y() + kMaglia, kCognome, 225);
        // on a plate of the court's own colour: no line of it runs under the name
        QLabel* nome = cognome(p.Campo, sotto, Qt::AlignHCenter, QString());
        ScrittaSullaFigura(nome, giocatore ? s.Disponibili[static_cast<size_t>(r)].Cognome : QString(), sotto, p.Campo);
        p.Disponibili[static_cast<size_t>(r)] = nome;
        if (giocatore) {
            const GiocatorePannello& g = s.Disponibili[static_cast<size_t>(r)];
            m->impostaTag(QString::number(g.Id));
            foto->impostaTag(QString::number(g.Id));
            foto->impostaImmagine(FotoGiocatore(g.Id));
            bandiere(p.Campo, g, QPoint(Tw(a.x()), Tw(a.y() - 255)), QPoint(Tw(a.x() + 240), Tw(a.y() - 255)));
            specialita(p.Campo, g.Spec, {QPoint(Tw(a.x() + kMaglia + 15), Tw(a.y() + 240)), QPoint(Tw(a.x() + kMaglia + 15), Tw(a.y()))});
            // centred in its box, a bar wider than the box sticks out on both sides
            Immagine* b = barra(p.Campo, QStringLiteral("GRAPHICS\\Form\\Forza50.gif"), g.Barra());
            b->move(scatola.left() + (scatola.width() - b->width()) / 2, Tw(a.y() + kMaglia + 240));
        }
        m->installEventFilter(this);
        foto->installEventFilter(this);
        p.Maglie.push_back(m);
        p.Foto.push_back(foto);
    }
    return p.Campo;
}

// The bench (rows 5 to 11 of the line-up) under "A disposizione" and the
// unavailable players under "Indisponibili", one row every 480 twips on two
// lines: the surname, then the flags, the strength bar and the specialities.
// Home bars grow to the right from a fixed edge, away bars to the left.
QWidget* PrePartita::panchina(QWidget* padre, int lato, const PannelloSquadra& s) {
    Pannello& p = Pannelli[static_cast<size_t>(lato)];
    auto* c = new QWidget(padre);
    c->setFixedSize(Tw(kColonnaLarga), Tw(2 * kTitolo + 12 * kRiga));
    const bool casa = lato == 0;
    const Qt::Alignment fuori = casa ? Qt::AlignLeft : Qt::AlignRight;
    const int barraCasa = 540, fineBarraOspiti = kColonnaLarga - 540;
    const auto riga = [&](int y, const GiocatorePannello& g, bool panchina, QLabel*& nome, Immagine* infortunio) {
        const int icona = infortunio ? 270 : 0;
        nome = cognome(c, TwRect(casa ? 0 : icona, y, kColonnaLarga - icona, 240), fuori, g.Cognome);
        if (infortunio) infortunio->setGeometry(TwRect(casa ? kColonnaLarga - 240 : 0, y, 240, 240));
        const int w = g.Barra();
        Immagine* b = barra(c, QStringLiteral("GRAPHICS\\Form\\Forza50.gif"), w);
        const int yb = y + 240;
        if (casa) {
            bandiere(c, g, QPoint(0, Tw(yb)), QPoint(Tw(240), Tw(yb)));
            b->move(Tw(barraCasa), Tw(yb + 22));
            if (panchina) specialita(c, g.Spec, {QPoint(Tw(barraCasa + w + 25), Tw(yb)), QPoint(Tw(barraCasa + w + 280), Tw(yb))});
        } else {
            // away bench: the nationality flag outermost; away unavailable: innermost
            const QPoint esterna(Tw(kColonnaLarga - 240), Tw(yb)), interna(Tw(kColonnaLarga - 480), Tw(yb));
            bandiere(c, g, panchina ? esterna : interna, panchina ? interna : esterna);
            b->move(Tw(fineBarraOspiti - w), Tw(yb + 22));
            if (panchina)
                specialita(c, g.Spec, {QPoint(Tw(fineBarraOspiti - w - 250), Tw(yb)), QPoint(Tw(fineBarraOspiti - w - 500), Tw(yb))});
        }
    };
    cognome(c, TwRect(0, 0, kColonnaLarga, kTitolo), fuori, QString())->setText(QStringLiteral("<b>A disposizione</b>"));
    for (int r = 5; r < 12; ++r) {
        const int y = kTitolo + (r - 5) * kRiga;
        QLabel*& nome = p.Disponibili[static_cast<size_t>(r)];
        if (r < static_cast<int>(s.Disponibili.size())) riga(y, s.Disponibili[static_cast<size_t>(r)], true, nome, nullptr);
        else nome = cognome(c, TwRect(0, y, kColonnaLarga, 240), fuori, QString());
    }
    const int y0 = kTitolo + 7 * kRiga;
    cognome(c, TwRect(0, y0, kColonnaLarga, kTitolo), fuori, QString())->setText(QStringLiteral("<b>Indisponibili</b>"));
    for (int u = 0; u < 5; ++u) {
        const int y = y0 + kTitolo + u * kRiga;
        auto* inf = new Immagine(c);
        inf->setGeometry(TwRect(0, y, 240, 240));
        QLabel* nome = nullptr;
        if (u < static_cast<int>(s.Indisponibili.size())) {
            const GiocatorePannello& g = s.Indisponibili[static_cast<size_t>(u)];
            riga(y, g, false, nome, inf);
            if (g.Rientro) {
                inf->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Inf.gif"));
                inf->setToolTip(QStringLiteral("Infortunato fino al ") + g.Rientro->testo());
            }
        } else {
            nome = cognome(c, TwRect(0, y, kColonnaLarga, 240), fuori, QString());
        }
        p.Indisponibili.push_back(nome);
        p.Infortuni.push_back(inf);
    }
    return c;
}

void PrePartita::mostraModo() {
    if (modoTV_) {
        cmdScore->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\prep_tv.gif"));
        cmdScore->setToolTip(QStringLiteral("Modalità Televisiva"));
        Label2->setText(QStringLiteral("Tv"));
    } else {
        cmdScore->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\prep_step.gif"));
        cmdScore->setToolTip(QStringLiteral("Modalità ad Intervalli di minuti"));
        Label2->setText(QStringLiteral("Step"));
    }
    lblMinuti->setVisible(!modoTV_);
    lblDuePunti->setVisible(!modoTV_);
    lblSecondi->setVisible(!modoTV_);
    lblVelocita->setVisible(modoTV_);
    lblVelocita->setText(NomiVelocita()[indiceVelocita_ - 1]);
    Carica_Tempo();
    CmdAzioni->impostaImmagine(azioniLive_ ? QStringLiteral("GRAPHICS\\BUTTON\\prep_live.gif")
                                           : QStringLiteral("GRAPHICS\\BUTTON\\prep_blank.gif"));
    const bool solo = SoloQui->tag() == QLatin1String("Vero");
    SoloQui->impostaImmagine(solo ? QStringLiteral("Graphics\\Button\\prep_soloqui.gif")
                                  : QStringLiteral("Graphics\\Button\\prep_soloquino.gif"));
    SoloQui->setToolTip(solo ? QStringLiteral("Cambi automatici: OFF") : QStringLiteral("Cambi automatici: ON"));
    if (radioDisponibile_) {
        // switched off: the radio unlit (the blank picture is the replays' camera)
        cmdRadio->impostaImmagine(cmdRadio->tag() == QLatin1String("Vero") ? QStringLiteral("Graphics\\Button\\prep_radio.gif")
                                                                           : QStringLiteral("Graphics\\Button\\prep_radio_off.gif"));
        cmdRadio->setToolTip(QStringLiteral("Risultati in tempo reale delle partite del girone"));
    } else {
        cmdRadio->impostaImmagine(QStringLiteral("Graphics\\Button\\Prep_radio_no.gif"));
        cmdRadio->setToolTip(QStringLiteral("VudizUvuvid non disponibile per questo evento"));
    }
}

void PrePartita::Carica_Tempo() {
    const QString e = QLatin1String(Durate()[static_cast<size_t>(indiceDurata_ - 1)].etichetta);
    lblMinuti->setText(e.left(2));
    lblSecondi->setText(e.right(2));
}

void PrePartita::CambiaModo() {
    modoTV_ = !modoTV_;
    mostraModo();
}

void PrePartita::CambiaAzioni() {
    azioniLive_ = !azioniLive_;
    mostraModo();
}

void PrePartita::CambiaSoloQui() {
    SoloQui->impostaTag(SoloQui->tag() == QLatin1String("Falso") ? QStringLiteral("Vero") : QStringLiteral("Falso"));
    mostraModo();
}

void PrePartita::CambiaRadio() {
    if (!radioDisponibile_) return;
    cmdRadio->impostaTag(cmdRadio->tag() == QLatin1String("Falso") ? QStringLiteral("Vero") : QStringLiteral("Falso"));
    mostraModo();
}

void PrePartita::Meno() {
    if (modoTV_) {
        if (indiceVelocita_ > 1) --indiceVelocita_;
    } else if (indiceDurata_ > 1) {
        --indiceDurata_;
    }
    mostraModo();
}

void PrePartita::Piu() {
    if (modoTV_) {
        if (indiceVelocita_ < 3) ++indiceVelocita_;
    } else if (indiceDurata_ < 8) {
        ++indiceDurata_;
    }
    mostraModo();
}

SceltePrePartita PrePartita::scelte() const {
    SceltePrePartita s;
    s.ModoTV = modoTV_;
    s.AzioniLive = azioniLive_;
    s.IndiceDurata = indiceDurata_;
    s.IndiceVelocita = indiceVelocita_;
    s.SoloQui = SoloQui->tag() == QLatin1String("Vero");
    s.Radio = cmdRadio->tag() == QLatin1String("Vero");
    s.RadioDisponibile = radioDisponibile_;
    return s;
}

void PrePartita::Continua() {
    // One start per showing: a second click finds the screen closing.
    if (avviata_) return;
    avviata_ = true;
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big_over.gif"));
    const QString titolo = TitoloDelloSchermo(this);
    ConfermaPrePartita(scelte(), PercorsoPreferenzePrePartita(), titolo);
    hide();
    close();
    // The crowd goes on into the live match. A day that could not be written
    // is told and leaves the desk as Back does: the day's button opens this
    // screen again, the same referees on it.
    try {
        if (!EseguiGiorno(GiocaGiornata, titolo)) TornaAlDesk(true);
    } catch (const Interruzione&) {
        // The game is ending during the day: the day has been rolled back.
    }
}

void PrePartita::Indietro() {
    if (avviata_) return;
    avviata_ = true;
    // The match is left for now: the mark that its fine is paid is
    // forgotten, and the next advance asks again. A write that fails is told
    // under the screen's title and leaves the screen, and the fine paid, as
    // they were.
    if (!EseguiAzione(DimenticaMultaStranieri, TitoloDelloSchermo(this))) {
        avviata_ = false;
        return;
    }
    close();
    TornaAlDesk();
}

void PrePartita::TornaAlDesk(bool dopoErrore) {
    ctx().MusicaSospesa = false;
    FermaFolla();
    if (dopoErrore) TornaAlDeskDopoErrore();
    else ApriSchermo(QStringLiteral("AggiornaPannelli"));
}

void PrePartita::schedaGiocatore(Immagine* c) {
    // A spot without a player has no card.
    bool ok = false;
    const int id = c->tag().toInt(&ok);
    if (!ok || id <= 0) return;
    if (SchermoDisponibile(QStringLiteral("DatiGioc"))) ApriSchermo(QStringLiteral("DatiGioc"), {{QStringLiteral("id"), id}});
}

bool PrePartita::filtra(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        if (auto* m = qobject_cast<Immagine*>(o)) {
            schedaGiocatore(m);
            return true;
        }
        if (auto* l = qobject_cast<QLabel*>(o); l && l->property("Tag").isValid()) {
            if (SchermoDisponibile(QStringLiteral("DatiTeam")))
                ApriSchermo(QStringLiteral("DatiTeam"), {{QStringLiteral("id"), l->property("Tag")}});
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace corvana
