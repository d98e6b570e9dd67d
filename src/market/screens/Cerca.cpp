#include "market/screens/Cerca.h"

#include "frame/screens/Schermi.h"
#include "market/screens/Cella.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "stats/FigureStatistiche.h"

#include <QLabel>
#include <QLineEdit>

namespace corvana {

namespace {}  // namespace

Cerca::Cerca(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Cerca"));
    setFixedSize(560, 420);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Cerca.gif"));
    TitoloSchermo(this, QStringLiteral("Ricerca"), QRect(20, 8, 300, 24));
    auto* l = new QLabel(QStringLiteral("Nome "), this);
    l->setGeometry(20, 50, 50, 26);
    l->setStyleSheet(QStringLiteral("color: white;"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(70, 50, 190, 26);
    Text1->setMaxLength(kLunghezzaRicerca);
    // the two buttons at their pictures' own size, their captions alike
    DettGio = NuovoPulsante(this, "DettGio", "Cerca.gif", QRect(268, 45, 138, 36));
    DettGio->setToolTip(QStringLiteral("Cerca Giocatore"));
    Image3 = NuovoPulsante(this, "Image3", "CercaSquadra.gif", QRect(414, 46, 120, 34));
    Image3->setToolTip(QStringLiteral("Ricerca Squadra"));
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "Continua.gif", QRect(430, 370, 110, 40));
    Collega(DettGio, &Immagine::cliccato, this, &Cerca::CercaGiocatore);
    Collega(Text1, &QLineEdit::returnPressed, this, &Cerca::CercaGiocatore);  // Enter: players only
    Collega(Image3, &Immagine::cliccato, this, &Cerca::Cerca_Team);
    Collega(SSCommand10, &Immagine::cliccato, this, &QWidget::close);

    Label10 = new QLabel(this);
    Label10->setGeometry(20, 90, 520, 20);
    Label10->setStyleSheet(QStringLiteral("color: #FFD27F;"));
    pnlElenco = new QWidget(this);
    pnlElenco->setObjectName(QStringLiteral("pnlElenco"));
    pnlElenco->setGeometry(20, 112, 520, 12 * 21);
    pnlNiente = new QWidget(this);
    pnlNiente->setObjectName(QStringLiteral("pnlNiente"));
    pnlNiente->setGeometry(20, 112, 520, 60);
    auto* n = new QLabel(QStringLiteral("Nessun dato trovato!!"), pnlNiente);
    n->setGeometry(0, 0, 520, 40);
    n->setAlignment(Qt::AlignCenter);
    n->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    pnlElenco->hide();
    pnlNiente->hide();
    CentraForm(this);
}

void Cerca::CercaGiocatore() {
    if (Text1->text().isEmpty()) return;
    mostra(CercaGiocatori(Text1->text()), QStringLiteral("Giocatore%1Squadra%2Ru").arg(QString(22, u' '), QString(30, u' ')));
}

void Cerca::Cerca_Team() {
    if (Text1->text().isEmpty()) return;
    mostra(CercaSquadre(Text1->text()), QStringLiteral("Squadra%1Forza%2Ser").arg(QString(31, u' '), QString(28, u' ')));
}

void Cerca::mostra(std::vector<RisultatoRicerca> r, const QString& intestazione) {
    risultati_ = std::move(r);
    Label10->setText(intestazione);
    pnlElenco->setVisible(!risultati_.empty());
    pnlNiente->setVisible(risultati_.empty());
    // every row afresh: fewer results leave nothing behind
    delete righe_;
    righe_ = new QWidget(pnlElenco);
    righe_->setGeometry(pnlElenco->rect());
    Nome.fill(nullptr);
    Squadra.fill(nullptr);
    for (int i = 0; i < static_cast<int>(risultati_.size()); ++i) {
        const RisultatoRicerca& x = risultati_[static_cast<size_t>(i)];
        const int y = i * 21;
        auto* f = new Immagine(righe_);
        f->impostaImmagine(ImmagineBandiera(x.stato));
        const bool due = !x.squadra && !x.nascita.isEmpty() && x.nascita.compare(x.stato, Qt::CaseInsensitive) != 0;
        f->setGeometry(due || x.squadra ? 0 : 8, y + 2, 16, 16);
        if (due) {
            auto* f2 = new Immagine(righe_);
            f2->impostaImmagine(ImmagineBandiera(x.nascita));
            f2->setGeometry(16, y + 2, 16, 16);
        }
        auto* nome = new Cella(righe_);
        nome->setGeometry(40, y, x.squadra ? 220 : 160, 20);
        nome->setText(x.nome);
        Collega(nome, &Cella::destro, this, [x] {
            if (x.squadra) ApriSchermo(QStringLiteral("DatiTeam"), {{QStringLiteral("id"), x.id}});
            else ApriSchermo(QStringLiteral("DatiGioc"), {{QStringLiteral("id"), x.id}});
        });
        Nome[static_cast<size_t>(i)] = nome;
        if (x.squadra) {
            // no players, no average: the bar stays empty
            auto* b = new Immagine(righe_);
            b->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Forza50.gif"));
            BarraTagliata(b);
            b->setGeometry(270, y + 4, x.forzaMedia ? Tw(std::max(0, static_cast<int>(*x.forzaMedia) - 500) * 4) : 0, 13);
        } else {
            auto* sq = new Cella(righe_);
            sq->setGeometry(210, y, 240, 20);
            sq->setText(x.nomeClub);
            Collega(sq, &Cella::destro, this, [c = x.club] {
                if (SquadraConScheda(c)) ApriSchermo(QStringLiteral("DatiTeam"), {{QStringLiteral("id"), c}});
            });
            Squadra[static_cast<size_t>(i)] = sq;
        }
        auto* terza = new QLabel(x.terza, righe_);
        terza->setGeometry(460, y, 60, 20);
        terza->setStyleSheet(QStringLiteral("color: white;"));
    }
    righe_->show();
}

}  // namespace corvana
