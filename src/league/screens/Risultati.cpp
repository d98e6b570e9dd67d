/*
 * Builds the results screen with Qt layouts: a title, a horizontal series selector, a grid of nine
 * game rows, and a bottom row of four group tabs beside Continue. The constructor hides selector
 * buttons according to the opening series, then calls Carica. Carica reads a VistaRisultati from
 * the save database and either fills the rows or, when the view names another screen, hides this
 * one, closes it and runs the hand-over. The selector and the tabs reload through Carica, and
 * Continue hands over for the series shown. chiuso_ is shared by both hand-over paths.
 */
#include "league/screens/Risultati.h"

#include "core/Contesto.h"
#include "frame/screens/Schermi.h"
#include "league/Classifica.h"
#include "league/Risultati.h"
#include "league/screens/SelettoreSerie.h"
#include "platform/db/Database.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Carattere.h"
#include "platform/ui/Immagine.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace corvana {

Risultati::Risultati(const QString& serie, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Risultati"));
    SchermoScuro(this);  // light text on the dark desk
    auto* v = new QVBoxLayout(this);
    TitoloVerde = new QLabel(this);
    QFont f = TitoloVerde->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    TitoloVerde->setFont(f);
    TitoloVerde->setAlignment(Qt::AlignRight);
    v->addWidget(TitoloVerde);
    Selettore = new SelettoreSerie(
        Qt::Horizontal, [this](const QString& s) { Carica(s); }, this);
    Selettore->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);  // the buttons' row, right under the title
    v->addWidget(Selettore, 0, Qt::AlignHCenter);
    auto* g = new QGridLayout;
    for (int i = 0; i < 9; ++i) {
        const size_t k = static_cast<size_t>(i);
        CasaImg[k] = new Immagine(this);
        FuoriImg[k] = new Immagine(this);
        for (Immagine* im : {CasaImg[k], FuoriImg[k]}) {
            im->setFixedSize(28, 28);
            im->inProporzione();  // a club's logo at its own shape in its square
        }
        Label1[k] = new QLabel(this);
        Label5[k] = new QLabel(this);
        Label2[k] = new QLabel(this);
        Label6[k] = new QLabel(this);
        Label3[k] = new QLabel(this);
        Label4[k] = new QLabel(this);
        lblNome[k] = new QLabel(this);
        DescrMVP[k] = new QLabel(this);
        Flag[k] = new Immagine(this);
        // Flag[k] and Flag[k + 9] both belong to row k and sit side by side before the MVP's name.
        Flag[k + 9] = new Immagine(this);
        for (Immagine* im : {Flag[k], Flag[k + 9]}) {
            im->setFixedSize(16, 16);
            im->setScaledContents(true);
        }
        auto* casa = new QVBoxLayout;
        casa->addWidget(Label1[k]);
        casa->addWidget(Label5[k]);
        auto* fuori = new QVBoxLayout;
        fuori->addWidget(Label2[k]);
        fuori->addWidget(Label6[k]);
        auto* mvp = new QVBoxLayout;
        auto* nm = new QHBoxLayout;
        nm->addWidget(Flag[k]);
        nm->addWidget(Flag[k + 9]);
        nm->addWidget(lblNome[k], 1);
        mvp->addLayout(nm);
        mvp->addWidget(DescrMVP[k]);
        // each club's logo beside its own name; the player of the game apart, in his own column
        g->addWidget(CasaImg[k], i, 0);
        g->addLayout(casa, i, 1);
        // Grid columns: 0 is the home logo, 1 the home name and city, 2 and 3 the scores, 4 the
        // away logo, 5 the away name and city, and 7 the MVP. Column 6 stays empty as a gap.
        g->addWidget(Label3[k], i, 2);
        g->addWidget(Label4[k], i, 3);
        g->addWidget(FuoriImg[k], i, 4);
        g->addLayout(fuori, i, 5);
        g->addLayout(mvp, i, 7);
        for (QLabel* l : {Label3[k], Label4[k]}) {
            QFont b = l->font();
            b.setBold(true);
            b.setPointSize(b.pointSize() + 2);
            l->setFont(b);
        }
    }
    // Only the name columns and the MVP column stretch, so logos and scores keep their width.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(5, 1);
    g->setColumnMinimumWidth(6, 24);
    g->setColumnStretch(7, 1);
    v->addLayout(g);
    v->addStretch(1);  // the games right under the buttons, the room left above Continue
    auto* basso = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* t = new Immagine(this);
        t->impostaImmagine(QStringLiteral("Graphics\\Button\\Gir%1Blu.gif").arg(QChar('A' + i)));
        t->setToolTip(QStringLiteral("Girone %1").arg(QChar('A' + i)));
        // The tabs start hidden; Carica shows those that the view's groups call for.
        t->hide();
        Giri[static_cast<size_t>(i)] = t;
        basso->addWidget(t);
        // Each tab passes its index 0–3, standing for A–D, to Girone.
        Collega(t, &Immagine::cliccato, this, [this, i] { Girone(i); });
    }
    basso->addStretch(1);
    SSCommand10 = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big.gif"), this);
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    SSCommand10->setFixedSize(48, 48);  // round, as drawn
    Collega(SSCommand10, &Immagine::cliccato, this, &Risultati::Continua);
    basso->addWidget(SSCommand10);
    v->addLayout(basso);
    resize(900, 700);
    CentraForm(this);

    // The series buttons the opening code offers.
    const QString s = serie;
    // A series starting with C1 that is also a championship hides buttons 0–3. A, A2, B1… or B2…
    // as a championship hides button 4. Any other series not ending in O1 or O2 hides the whole
    // selector, and one ending in O1 or O2 keeps every button. For "A", both flags hold, so only
    // button 4 is hidden.
    const bool lega =
        s == QLatin1String("A") || s == QLatin1String("A2") || s.startsWith(QLatin1String("B1")) || s.startsWith(QLatin1String("B2"));
    const bool campionato = SerieCampionato(s) || s == QLatin1String("A") || s == QLatin1String("A2");
    if (s.startsWith(QLatin1String("C1")) && campionato) {
        for (int i = 0; i < 4; ++i) Selettore->Pulsanti[static_cast<size_t>(i)]->hide();
    } else if (lega && campionato) {
        Selettore->Pulsanti[4]->hide();
    } else if (!s.endsWith(QLatin1String("O1")) && !s.endsWith(QLatin1String("O2"))) {
        Selettore->hide();
    }
    // The result is ignored. If the first load hands over, the widget is still returned, already
    // hidden and closing.
    Carica(serie);
}

bool Risultati::Carica(const QString& serie) {
    // The view is read from DbSav() again on every call, including calls from the selector and the
    // tabs.
    vista_ = CaricaRisultati(DbSav(), serie);
    TitoloVerde->setText(vista_.Titolo);
    if (vista_.Consegna != ConsegnaRisultati::Nessuna) {
        // Play-outs, or a group without games: the bracket screen instead
        // (the code given routes the Continue to it).
        chiuso_ = true;
        hide();
        Rinvia(0, this, &QWidget::close);
        // The hand-over code is the view's own series for play-outs. Otherwise it is "C1QP" when
        // the groups are C1, and "B2QP" in every other case.
        const QString codice = vista_.Consegna == ConsegnaRisultati::Playout ? vista_.Serie
                               : vista_.Gironi.C1                            ? QStringLiteral("C1QP")
                                                                             : QStringLiteral("B2QP");
        EseguiAzione([codice] { ContinuaRisultati(codice); }, TitoloDelloSchermo(this));
        return false;
    }
    // Group tabs.
    const bool tab = vista_.Serie == QLatin1String("A") || vista_.Serie == QLatin1String("A2") ||
                     vista_.Serie.startsWith(QLatin1String("B1")) || vista_.Serie.startsWith(QLatin1String("B2")) ||
                     vista_.Serie.startsWith(QLatin1String("C1"));
    // Tabs appear only for A, A2, B1…, B2… or C1… series. With B1 groups the first two (A, B)
    // show, with B2 groups all four, and with neither, none.
    for (int i = 0; i < 4; ++i) Giri[static_cast<size_t>(i)]->setVisible(tab && ((vista_.Gironi.B1 && i < 2) || vista_.Gironi.B2));
    for (int i = 0; i < 9; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Every row has its text, colour and images reset before the count check, so rows beyond
        // the view are left blank.
        for (QLabel* l : {Label1[k], Label2[k], Label3[k], Label4[k], Label5[k], Label6[k], lblNome[k], DescrMVP[k]}) {
            l->clear();
            ColoreTesto(l, {});
        }
        for (Immagine* im : {CasaImg[k], FuoriImg[k], Flag[k], Flag[k + 9]}) im->hide();
        if (i >= static_cast<int>(vista_.Righe.size())) continue;
        const RigaRisultato& r = vista_.Righe[k];
        Label1[k]->setText(r.NomeCasa);
        Label5[k]->setText(r.CittaCasa);
        Label2[k]->setText(r.NomeOspiti);
        Label6[k]->setText(r.CittaOspiti);
        const QColor rosso(0xff, 0x7a, 0x7a);  // the user's club, light enough for the dark desk
        if (r.UtenteCasa)
            for (QLabel* l : {Label1[k], Label5[k]}) ColoreTesto(l, rosso);
        if (r.UtenteOspiti)
            for (QLabel* l : {Label2[k], Label6[k]}) ColoreTesto(l, rosso);
        Label3[k]->setText(QString::number(r.PF));
        Label4[k]->setText(QString::number(r.PS));
        CasaImg[k]->impostaImmagine(QStringLiteral("GRAPHICS\\Loghi\\") + r.LogoCasa);
        FuoriImg[k]->impostaImmagine(QStringLiteral("GRAPHICS\\Loghi\\") + r.LogoOspiti);
        CasaImg[k]->show();
        FuoriImg[k]->show();
        // The flags, name and description of the MVP are filled only when DesMvp is not empty.
        if (!r.DesMvp.isEmpty()) {
            Flag[k]->impostaImmagine(QStringLiteral("Graphics\\Flags\\") + r.StatoMvp + QStringLiteral(".ICO"));
            Flag[k]->show();
            // The second flag appears only when NascitaMvp is set and differs from StatoMvp, so
            // one country never shows twice.
            if (!r.NascitaMvp.isEmpty() && r.NascitaMvp != r.StatoMvp) {
                Flag[k + 9]->impostaImmagine(QStringLiteral("Graphics\\Flags\\") + r.NascitaMvp + QStringLiteral(".ICO"));
                Flag[k + 9]->show();
            }
            lblNome[k]->setText(r.NomeMvp);
            DescrMVP[k]->setText(r.DesMvp);
        }
    }
    return true;
}

void Risultati::Girone(int i) {
    const QChar l('A' + i);
    // With B1 groups, i 0 or 1 loads "B1A" or "B1B". Otherwise, B2 groups load "B2" plus the
    // letter, so i 2 gives "B2C". With neither kind of group, nothing loads.
    if (vista_.Gironi.B1 && i < 2) Carica(QStringLiteral("B1") + l);
    else if (vista_.Gironi.B2) Carica(QStringLiteral("B2") + l);
}

void Risultati::Continua() {
    // A second click, or a click after Carica has handed over, finds chiuso_ set and does nothing.
    if (chiuso_) return;
    chiuso_ = true;
    // The series and title are read before the screen closes, and the series is captured by value,
    // so the action reads nothing from the screen.
    const QString s = vista_.Serie, titolo = TitoloDelloSchermo(this);
    hide();
    close();
    EseguiAzione([s] { ContinuaRisultati(s); }, titolo);
}

}  // namespace corvana
