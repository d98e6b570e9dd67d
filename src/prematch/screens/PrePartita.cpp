#include "prematch/screens/PrePartita.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "frame/screens/Musica.h"
#include "frame/screens/Schermi.h"
#include "matchday/Giornata.h"
#include "platform/base/Formato.h"
#include "platform/base/Interruzione.h"
#include "platform/db/Database.h"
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
    b->setScaledContents(false);  // the row of stars is cut at the width, never squeezed
    b->setFixedHeight(13);
    b->setFixedWidth(std::max(0, Tw(larghezzaTwips)));
    b->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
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

PrePartita::PrePartita(int idCasa, int idOspiti, const QString& serie, QWidget* parent)
    : QWidget(parent), idCasa_(idCasa), idOspiti_(idOspiti), serie_(serie) {
    setObjectName(QStringLiteral("PrePartita"));
    SchermoScuro(this);  // light text on the dark desk
    ctx().MusicaSospesa = true;
    SfumaMusica();
    dati_ = CaricaPrePartita(idCasa, idOspiti, serie);

    auto* v = new QVBoxLayout(this);
    TitoloVerde = new QLabel(this);
    QFont f = TitoloVerde->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    TitoloVerde->setFont(f);
    const QString descr = testo(LeggiDescrizioneSerie(serie));
    const int gio = dati_.Giornata;
    TitoloVerde->setText(gio > 0 ? QStringLiteral("%1 - %2ª giornata").arg(descr.isEmpty() ? serie : descr).arg(gio) : (descr.isEmpty() ? serie : descr));
    Luogo = new QLabel(testo(LeggiCittaSquadra(idCasa)) + QStringLiteral(" - ") + DataEstesaConGiorno(ctx().DataCorrente), this);
    auto* testa = new QHBoxLayout;
    testa->addWidget(TitoloVerde, 1);
    testa->addWidget(Luogo);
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
    Image11 = new Immagine(this);
    Image11->setText(QStringLiteral("Programma"));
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
    for (QWidget* w : std::initializer_list<QWidget*>{cmdScore, Label2, meno, lblMinuti, lblDuePunti, lblSecondi,
                                                      lblVelocita, piu, CmdAzioni, SoloQui, cmdRadio, Image11})
        opz->addWidget(w);
    opz->addStretch(1);
    opz->addWidget(SSCommand1);
    opz->addWidget(SSCommand10);
    v->addLayout(opz);
    connect(cmdScore, &Immagine::cliccato, this, &PrePartita::CambiaModo);
    connect(CmdAzioni, &Immagine::cliccato, this, &PrePartita::CambiaAzioni);
    connect(SoloQui, &Immagine::cliccato, this, &PrePartita::CambiaSoloQui);
    connect(cmdRadio, &Immagine::cliccato, this, &PrePartita::CambiaRadio);
    connect(meno, &Immagine::cliccato, this, &PrePartita::Meno);
    connect(piu, &Immagine::cliccato, this, &PrePartita::Piu);
    connect(SSCommand10, &Immagine::cliccato, this, &PrePartita::Continua);
    connect(SSCommand1, &Immagine::cliccato, this, &PrePartita::Indietro);
    connect(Image11, &Immagine::cliccato, this, [this] {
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
    resize(1180, 720);
    CentraForm(this);
}

QWidget* PrePartita::pannello(int lato, const PannelloSquadra& s) {
    auto* w = new QFrame(this);
    w->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(w);
    Pannello& p = Pannelli[static_cast<size_t>(lato)];
    p.Nome = new QLabel(QStringLiteral("<b>%1</b> %2").arg(s.Nome.toHtmlEscaped(), s.Citta.toHtmlEscaped()), w);
    p.Nome->setProperty("Tag", s.Id);
    p.Nome->installEventFilter(this);
    auto* testa = new QHBoxLayout;
    testa->addWidget(bandiera(w, s.Stato));
    testa->addWidget(p.Nome, 1);
    g->addLayout(testa, 0, 0, 1, 4);
    p.Forza = barra(w, QStringLiteral("GRAPHICS\\Form\\Forza100.gif"), s.BarraForza());
    p.Forza->setToolTip(QStringLiteral("Forza media %1").arg(FormatoNumero(s.Media, 0)));
    g->addWidget(p.Forza, 1, 0, 1, 4);
    p.Serie = new QLabel(s.Serie, w);
    g->addWidget(p.Serie, 2, 0, 1, 4);
    // The five court spots: photo (or portrait, or the jersey), surname, bar.
    auto* campo = new QHBoxLayout;
    const QString maglia = QStringLiteral("GRAPHICS\\JERSEY\\") + s.Maglia + (lato == 0 ? QStringLiteral("_H.ICO") : QStringLiteral(".ICO"));
    for (int r = 0; r < 12; ++r) p.Disponibili.push_back(new QLabel(w));
    for (int r = 0; r < 5; ++r) {
        auto* spot = new QVBoxLayout;
        auto* m = new Immagine(w);
        m->setFixedSize(40, 52);
        m->setScaledContents(true);
        QString figura = maglia;
        if (r < static_cast<int>(s.Disponibili.size())) {
            const GiocatorePannello& gp = s.Disponibili[static_cast<size_t>(r)];
            m->impostaTag(QString::number(gp.Id));
            const QString foto = FotoGiocatore(gp.Id);
            if (!foto.isEmpty()) figura = foto;
            p.Disponibili[static_cast<size_t>(r)]->setText(gp.Cognome);
        }
        m->impostaImmagine(figura);
        m->installEventFilter(this);
        p.Maglie.push_back(m);
        spot->addWidget(m, 0, Qt::AlignHCenter);
        spot->addWidget(p.Disponibili[static_cast<size_t>(r)], 0, Qt::AlignHCenter);
        if (r < static_cast<int>(s.Disponibili.size()))
            spot->addWidget(barra(w, QStringLiteral("GRAPHICS\\Form\\Forza50.gif"), s.Disponibili[static_cast<size_t>(r)].Barra()), 0, Qt::AlignHCenter);
        campo->addLayout(spot);
    }
    g->addLayout(campo, 3, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("<b>A disposizione</b>"), w), 4, 0, 1, 4);
    for (int r = 5; r < 12; ++r) {
        QLabel* nome = p.Disponibili[static_cast<size_t>(r)];
        auto* riga = new QHBoxLayout;
        if (r < static_cast<int>(s.Disponibili.size())) {
            const GiocatorePannello& gp = s.Disponibili[static_cast<size_t>(r)];
            nome->setText(gp.Cognome);
            riga->addWidget(bandiera(w, gp.Stato));
            if (gp.DueBandiere()) riga->addWidget(bandiera(w, gp.Nascita));
            riga->addWidget(nome);
            riga->addWidget(barra(w, QStringLiteral("GRAPHICS\\Form\\Forza50.gif"), gp.Barra()));
            for (const QChar c : gp.Spec) {
                auto* sp = new Immagine(w);
                sp->impostaImmagine(QStringLiteral("Graphics\\MsgBox\\") + c + QStringLiteral(".gif"));
                sp->setToolTip(testo(DescriviSpecialita(QString(c))));
                sp->setFixedSize(16, 16);
                sp->setScaledContents(true);
                riga->addWidget(sp);
            }
        } else {
            riga->addWidget(nome);
        }
        riga->addStretch(1);
        g->addLayout(riga, r, 0, 1, 4);
    }
    g->addWidget(new QLabel(QStringLiteral("<b>Indisponibili</b>"), w), 17, 0, 1, 4);
    for (int u = 0; u < 5; ++u) {
        auto* nome = new QLabel(w);
        auto* inf = new Immagine(w);
        inf->setFixedSize(16, 16);
        inf->setScaledContents(true);
        p.Indisponibili.push_back(nome);
        p.Infortuni.push_back(inf);
        auto* riga = new QHBoxLayout;
        if (u < static_cast<int>(s.Indisponibili.size())) {
            const GiocatorePannello& gp = s.Indisponibili[static_cast<size_t>(u)];
            nome->setText(gp.Cognome);
            riga->addWidget(bandiera(w, gp.Stato));
            if (gp.DueBandiere()) riga->addWidget(bandiera(w, gp.Nascita));
            if (gp.Rientro) {
                inf->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Inf.gif"));
                inf->setToolTip(QStringLiteral("Infortunato fino al ") + gp.Rientro->testo());
            }
            riga->addWidget(nome);
            riga->addWidget(inf);
            riga->addWidget(barra(w, QStringLiteral("GRAPHICS\\Form\\Forza50.gif"), gp.Barra()));
        } else {
            riga->addWidget(nome);
        }
        riga->addStretch(1);
        g->addLayout(riga, 18 + u, 0, 1, 4);
    }
    p.Coach = new QLabel(QStringLiteral("Coach: ") + s.Coach, w);
    g->addWidget(p.Coach, 23, 0, 1, 4);
    g->setRowStretch(24, 1);
    return w;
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
    CmdAzioni->impostaImmagine(azioniLive_ ? QStringLiteral("GRAPHICS\\BUTTON\\prep_live.gif") : QStringLiteral("GRAPHICS\\BUTTON\\prep_blank.gif"));
    const bool solo = SoloQui->tag() == QLatin1String("Vero");
    SoloQui->impostaImmagine(solo ? QStringLiteral("Graphics\\Button\\prep_soloqui.gif") : QStringLiteral("Graphics\\Button\\prep_soloquino.gif"));
    SoloQui->setToolTip(solo ? QStringLiteral("Cambi automatici: OFF") : QStringLiteral("Cambi automatici: ON"));
    if (radioDisponibile_) {
        cmdRadio->impostaImmagine(cmdRadio->tag() == QLatin1String("Vero") ? QStringLiteral("Graphics\\Button\\prep_radio.gif")
                                                                           : QStringLiteral("Graphics\\Button\\prep_blank.gif"));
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
    ConfermaPrePartita(scelte(), PercorsoPreferenzePrePartita());
    hide();
    close();
    // The crowd goes on into the live match.
    try {
        GiocaGiornata();
    } catch (const Interruzione&) {
        // The game is ending during the day: the day has been rolled back.
    } catch (const std::exception& ex) {
        // The day has been rolled back whole.
        MostraMessaggio(QString::fromUtf8(ex.what()), QStringLiteral("att"), QStringLiteral("Corvana"));
    }
}

void PrePartita::Indietro() {
    if (avviata_) return;
    avviata_ = true;
    ctx().MusicaSospesa = false;
    FermaFolla();
    close();
    ApriSchermo(QStringLiteral("AggiornaPannelli"));
}

void PrePartita::schedaGiocatore(Immagine* c) {
    // A spot without a player has no card.
    bool ok = false;
    const int id = c->tag().toInt(&ok);
    if (!ok || id <= 0) return;
    if (SchermoDisponibile(QStringLiteral("DatiGioc"))) ApriSchermo(QStringLiteral("DatiGioc"), {{QStringLiteral("id"), id}});
}

bool PrePartita::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        if (auto* m = qobject_cast<Immagine*>(o)) {
            schedaGiocatore(m);
            return true;
        }
        if (auto* l = qobject_cast<QLabel*>(o); l && l->property("Tag").isValid()) {
            if (SchermoDisponibile(QStringLiteral("DatiTeam"))) ApriSchermo(QStringLiteral("DatiTeam"), {{QStringLiteral("id"), l->property("Tag")}});
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace corvana
