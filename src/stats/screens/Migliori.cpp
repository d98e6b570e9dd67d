/*
 * Shows the ten leaders of a competition in one statistical category, for players or for clubs.
 * Three pieces of state drive what is shown: serie_, categoria_ and individuale_. Each button
 * changes one of them and calls ricarica, which reads the ranking into classifica_ and then calls
 * mostra to redraw the ten fixed rows. The constructor builds every row widget once, and mostra
 * only moves, clears and refills them. A right click on a name reaches filtra, and SchedaRiga then
 * opens that row's player or club card.
 */
#include "stats/screens/Migliori.h"

#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "frame/screens/Gironi.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "platform/db/Database.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "stats/FigureStatistiche.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace corvana {

namespace migliori {
namespace {
// Category buttons from left to right: valuation stands last.
constexpr int kOrdineCategorie[10] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 7};
// Row pitch. topRiga gives a row's top edge; for example, row 3 starts at 2250 + 3 × 285 = 3105.
constexpr int kRiga = 285;
int topRiga(int i) { return 2250 + kRiga * i; }
}  // namespace
}  // namespace migliori

Migliori::Migliori(QWidget* parent) : ConBordo<QWidget>(parent) {
    setObjectName(QStringLiteral("Migliori"));
    resize(Tw(9270), Tw(6225));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);

    // The shadow title is created first, so the white title created next is drawn above it. Both
    // are right-aligned, and the shadow's right edge and top sit 40 and 30 further out, which
    // shows it as an offset shadow.
    TitoloOmbra = new QLabel(this);
    TitoloOmbra->setGeometry(TwRect(1360, 390, 4575, 285));
    TitoloOmbra->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TitoloOmbra->setStyleSheet(QStringLiteral("color: rgb(64,64,64); font-weight: bold;"));
    TitoloVerde = new QLabel(this);
    TitoloVerde->setObjectName(QStringLiteral("TitoloVerde"));
    TitoloVerde->setGeometry(TwRect(1200, 360, 4695, 285));
    TitoloVerde->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TitoloVerde->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));

    for (int pos = 0; pos < 10; ++pos) {
        const int k = migliori::kOrdineCategorie[pos];
        // Buttons are placed by position but stored and named by category. With the order table,
        // category 8 sits at position 7 (x 5400), and category 7 takes the last slot.
        auto* b = NuovoPulsante(this, "", CategorieMigliori()[static_cast<size_t>(k)].Immagine, TwRect(360 + 720 * pos, 1080, 690, 690));
        b->setObjectName(QStringLiteral("Stat%1").arg(k));
        b->setToolTip(QString::fromUtf8(CategorieMigliori()[static_cast<size_t>(k)].Didascalia));
        Collega(b, &Immagine::cliccato, this, [this, k] { Categoria(k); });
        Stat[static_cast<size_t>(k)] = b;
    }
    Tipo = new Immagine(this);
    Tipo->setObjectName(QStringLiteral("Tipo"));
    Tipo->setGeometry(TwRect(8280, 1080, 690, 690));
    Tipo->impostaImmagine(QStringLiteral("Graphics\\Button\\Singolo.gif"));
    Tipo->setToolTip(QStringLiteral("Statistiche Individuali"));
    Tipo->setCursor(Qt::PointingHandCursor);
    Collega(Tipo, &Immagine::cliccato, this, &Migliori::CambiaTipo);

    SSCommand10 = new Immagine(this);
    SSCommand10->setObjectName(QStringLiteral("SSCommand10"));
    SSCommand10->setGeometry(TwRect(8520, 0, 690, 690));
    SSCommand10->setText(QStringLiteral("✕"));
    SSCommand10->setAlignment(Qt::AlignCenter);
    SSCommand10->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 14px;"));
    SSCommand10->setCursor(Qt::PointingHandCursor);
    SSCommand10->setToolTip(QStringLiteral("Chiudi"));
    Collega(SSCommand10, &Immagine::cliccato, this, &Migliori::Chiudi);

    // The three column headings start at 3840, 4440 and 5040, the same lefts as Label2, Label3 and
    // Label4.
    for (int j = 0; j < 3; ++j) {
        Tit[static_cast<size_t>(j)] = new QLabel(this);
        Tit[static_cast<size_t>(j)]->setGeometry(TwRect(3900 + 600 * j - 60, 1920, 495, 240));
        Tit[static_cast<size_t>(j)]->setAlignment(Qt::AlignCenter);
        Tit[static_cast<size_t>(j)]->setStyleSheet(QStringLiteral("font-weight: bold;"));
    }
    for (int i = 0; i < 10; ++i) {
        const size_t s = static_cast<size_t>(i);
        // Each row has two flags: Flag[i] for the first nation and Flag[i+10] for the second. Both
        // start hidden at the same place, and mostra positions them.
        for (int b : {i, i + 10}) {
            auto* fl = new Immagine(this);
            fl->setObjectName(QStringLiteral("Flag%1").arg(b));
            fl->setGeometry(TwRect(360, migliori::topRiga(i), 240, 240));
            fl->hide();
            Flag[static_cast<size_t>(b)] = fl;
        }
        const auto etichetta = [&](int left, int width, Qt::Alignment a) {
            auto* l = new QLabel(this);
            l->setGeometry(TwRect(left, migliori::topRiga(i), width, 255));
            l->setAlignment(a | Qt::AlignVCenter);
            return l;
        };
        Label1[s] = etichetta(880, 2595, Qt::AlignLeft);
        Label1[s]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        // Only the name label is filtered, so a right click opens a card only when it lands on a
        // name.
        Label1[s]->installEventFilter(this);
        Label2[s] = etichetta(3840, 495, Qt::AlignHCenter);
        Label3[s] = etichetta(4440, 495, Qt::AlignHCenter);
        Label4[s] = etichetta(5040, 495, Qt::AlignHCenter);
        Label4[s]->setStyleSheet(QStringLiteral("color: rgb(0,128,0); font-weight: bold;"));
        Logo[s] = new Immagine(this);
        // The logo starts 15 above its row's text and is 270 tall, slightly taller than the row's
        // 255-high labels.
        Logo[s]->setGeometry(TwRect(5640, 2235 + migliori::kRiga * i, 465, 270));
        Logo[s]->hide();
        lblSquadra[s] = etichetta(6240, 2805, Qt::AlignLeft);
    }

    struct Comp {
        PulsanteImmagine** b;
        const char* nome;
        const char* immagine;
        int left;
        const char* serie;
    };
    const Comp comp[] = {{&Command1, "Command1", "A.gif", 1920, "A"},    {&Command2, "Command2", "A2.gif", 2655, "A2"},
                         {&cmdEuro, "cmdEuro", "Euro.gif", 3405, "EUR"}, {&cmdUleb, "cmdUleb", "Uleb.gif", 4140, "ULE"},
                         {&Command6, "Command6", "B1.gif", 4875, "B1"},  {&Command7, "Command7", "B2.gif", 5625, "B2"},
                         {&ImageC1, "ImageC1", "C1.gif", 6360, "C1"}};
    for (const Comp& c : comp) {
        *c.b = NuovoPulsante(this, c.nome, c.immagine, TwRect(c.left, 5325, 690, 690));
        const QString serie = QLatin1String(c.serie);
        // A two-letter code starting with B or C (B1, B2, C1) first asks for a group. A, A2, EUR
        // and ULE load directly.
        if (serie.size() == 2 && (serie.startsWith(u'B') || serie.startsWith(u'C')))
            Collega(*c.b, &Immagine::cliccato, this, [this, serie] { Livello(serie); });
        else Collega(*c.b, &Immagine::cliccato, this, [this, serie] { Competizione(serie); });
    }

    // National mode fixes the competition to "NAZ" and hides all seven competition buttons.
    if (ctx().ModalitaNazionale) {
        serie_ = QStringLiteral("NAZ");
        for (PulsanteImmagine* b : {Command1, Command2, cmdEuro, cmdUleb, Command6, Command7, ImageC1}) b->hide();
    }
    titolo_ = TitoloMigliori(serie_);
    CentraForm(this);
    // Sets the headings for category 3 and triggers the first load. This needs titolo_ and serie_
    // set above.
    Categoria(3);
}

// A category outside 0 to 9 is ignored, and the ranking is not reloaded.
void Migliori::Categoria(int k) {
    if (k < 0 || k > 9) return;
    categoria_ = k;
    const CategoriaMigliori& c = CategorieMigliori()[static_cast<size_t>(k)];
    for (int j = 0; j < 3; ++j) Tit[static_cast<size_t>(j)]->setText(QLatin1String(c.Intestazioni[static_cast<size_t>(j)]));
    ricarica();
}

void Migliori::Competizione(const QString& serie) {
    serie_ = serie;
    titolo_ = TitoloMigliori(serie);
    ricarica();
}

void Migliori::Livello(const QString& livello) {
    // B1 and B2 pick their own buttons and group letters. Any other level uses ImageC1 and
    // "ABCDEFGH". The chosen group is appended to the level, so B2 with "C" loads "B2C".
    PulsanteImmagine* b = livello == QLatin1String("B1") ? Command6 : livello == QLatin1String("B2") ? Command7 : ImageC1;
    const QString picker = livello == QLatin1String("B1")   ? QStringLiteral("ab")
                           : livello == QLatin1String("B2") ? QStringLiteral("ABCD")
                                                            : QStringLiteral("ABCDEFGH");
    // The group picker opens below and to the right of the pressed button's top-left corner.
    const std::optional<QString> g = ScegliGirone(picker, b->geometry().topLeft() + QPoint(Tw(400), Tw(600)), this);
    if (!g) return;  // closed without a choice: the table stays as it was
    Competizione(livello + *g);
}

void Migliori::CambiaTipo() {
    individuale_ = !individuale_;
    Tipo->impostaImmagine(individuale_ ? QStringLiteral("Graphics\\Button\\Singolo.gif") : QStringLiteral("Graphics\\Button\\Squadra.gif"));
    Tipo->setToolTip(individuale_ ? QStringLiteral("Statistiche individuali") : QStringLiteral("Statistiche di Squadra"));
    ricarica();
}

// The wait cursor is restored before mostra and before the message box, on both paths. On ErroreDb
// the ranking is emptied, so all ten rows come out blank under the new title.
void Migliori::ricarica() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        classifica_ = individuale_ ? ClassificaGiocatori(serie_, categoria_) : ClassificaSquadre(serie_, categoria_);
    } catch (const ErroreDb& e) {
        classifica_ = {};
        QApplication::restoreOverrideCursor();
        mostra();
        MostraLetturaFallita(QStringLiteral("la classifica"), e, TitoloDelloSchermo(this));
        return;
    }
    QApplication::restoreOverrideCursor();
    mostra();
}

// Every call resets all ten rows before refilling the ones the ranking has, so nothing from the
// previous ranking remains. With players, the flag is at 360, the name at 880 and the logo at
// 5640. With clubs, the logo takes the flag's place at 360, the flag moves to 880 and the name to
// 1185.
void Migliori::mostra() {
    TitoloVerde->setText(titolo_ + QString::fromUtf8(CategorieMigliori()[static_cast<size_t>(categoria_)].Didascalia));
    TitoloOmbra->setText(TitoloVerde->text());
    // the name a blank and more after its flag
    const int leftFlag = individuale_ ? 360 : 880, leftNome = individuale_ ? 880 : 1185, leftLogo = individuale_ ? 5640 : 360;
    for (int i = 0; i < 10; ++i) {
        const size_t s = static_cast<size_t>(i);
        QLabel* nome = Label1[s];
        Immagine* f1 = Flag[s];
        Immagine* f2 = Flag[s + 10];
        f1->hide();
        f2->hide();
        f1->move(Tw(leftFlag), Tw(migliori::topRiga(i)));
        f2->move(Tw(600), Tw(migliori::topRiga(i)));
        nome->move(Tw(leftNome), Tw(migliori::topRiga(i)));
        Logo[s]->move(Tw(leftLogo), Tw(2235 + migliori::kRiga * i));
        Logo[s]->hide();
        Logo[s]->setToolTip({});
        for (QLabel* l : {nome, Label2[s], Label3[s], Label4[s], lblSquadra[s]}) l->clear();
        nome->setToolTip({});
        if (s >= classifica_.Righe.size()) continue;

        const RigaMigliori& r = classifica_.Righe[s];
        TestoAccorciato(nome, r.Nome);  // a long club's name and town cut at its end, whole in its tooltip
        f1->impostaImmagine(ImmagineBandiera(r.Stato));
        if (individuale_ && !r.Nascita.isEmpty()) {
            f2->impostaImmagine(ImmagineBandiera(r.Nascita));
            f2->show();
        } else if (individuale_) {
            // A player without a second nation shows his one flag at 480, between the pair's
            // places at 360 and 600.
            f1->move(Tw(480), Tw(migliori::topRiga(i)));  // one flag, in the middle of the pair's place
        }
        f1->setVisible(!r.Stato.isEmpty());
        if (!r.Logo.isEmpty()) {
            Logo[s]->impostaImmagine(QStringLiteral("GRAPHICS\\Loghi\\Small\\") + r.Logo);
            Logo[s]->show();
        }
        // The club-name column and the logo's tooltip are filled only for players. For clubs the
        // name itself is the club.
        if (individuale_) {
            Logo[s]->setToolTip(r.NomeSquadra);
            lblSquadra[s]->setText(r.NomeSquadra);
        }
        Label2[s]->setText(r.TestoUno);
        Label3[s]->setText(r.TestoDue);
        Label4[s]->setText(r.TestoTre);
    }
}

// The row's id opens the player card in players mode and the club card in clubs mode, but only
// when that screen is available.
void Migliori::SchedaRiga(int i) {
    // a blank row names nobody
    if (i < 0 || i >= static_cast<int>(classifica_.Righe.size())) return;
    const int id = classifica_.Righe[static_cast<size_t>(i)].Id;
    const QString scheda = individuale_ ? QStringLiteral("DatiGioc") : QStringLiteral("DatiTeam");
    if (SchermoDisponibile(scheda)) ApriSchermo(scheda, {{QStringLiteral("id"), id}});
}

// A right-button press on one of the ten name labels opens that row's card and is consumed. Other
// events go on to QWidget's filter.
bool Migliori::filtra(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        for (int i = 0; i < 10; ++i)
            if (o == Label1[static_cast<size_t>(i)]) {
                SchedaRiga(i);
                return true;
            }
    }
    return QWidget::eventFilter(o, e);
}

// After closing, the current main window, if there is one, shows its bars again.
void Migliori::Chiudi() {
    close();
    if (MDIMain* f = MDIMain::corrente()) f->MostraBarre();
}

void Migliori::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(246, 243, 234));
    p.fillRect(QRect(0, 0, width(), Tw(900)), QColor(38, 52, 74));
    p.fillRect(QRect(0, Tw(5200), width(), height() - Tw(5200)), QColor(38, 52, 74));
    // Five grey stripes spaced two rows apart shade rows 0, 2, 4, 6 and 8. For example, k 1 starts
    // at 2235 + 570 = 2805.
    for (int k = 0; k < 5; ++k) p.fillRect(TwRect(360, 2235 + 2 * migliori::kRiga * k, 8535, migliori::kRiga), QColor(224, 224, 224));
    p.setPen(QColor(64, 64, 64));
    // The line at 2160 runs along the bottom of the column headings, which span 1920 to 2160.
    p.drawLine(Tw(360), Tw(2160), Tw(8880), Tw(2160));
    p.setPen(QColor(20, 28, 40));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace corvana
