/*
 * Builds the fixed-size search window and fills its result list from the text box. The players
 * button or Enter runs CercaGiocatore, and the clubs button runs Cerca_Team; each asks for results
 * and hands them, with three column titles, to mostra. mostra keeps the results, places the
 * titles, shows either the list or the nothing-found panel, and rebuilds every row inside a fresh
 * container. The Nome and Squadra arrays point at the current rows' cells and are reset on each
 * search.
 */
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

namespace {
// Where the results' columns stand in the list: the name (a player's, a
// club's), the player's club or the club's strength bar, the role or the
// league.
constexpr Cerca::Colonna kGiocatore{40, 160}, kSquadra{40, 220}, kClub{210, 240}, kForza{270, 180}, kTerza{460, 60};
}  // namespace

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
    // Caps what can be typed at kLunghezzaRicerca characters, so a query passed to the searches
    // never exceeds it.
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

    // Titles start empty; mostra gives them text and position on each search, so before the first
    // search the header shows nothing.
    for (QLabel*& t : Titoli) {
        t = new QLabel(this);
        t->setStyleSheet(QStringLiteral("color: #FFD27F;"));
    }
    pnlElenco = new QWidget(this);
    pnlElenco->setObjectName(QStringLiteral("pnlElenco"));
    // Room for twelve rows at the 21-pixel pitch mostra uses for each row.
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
    // An empty box does nothing: the previous results and panels stay as they were.
    if (Text1->text().isEmpty()) return;
    mostra(CercaGiocatori(Text1->text()), {{{"Giocatore", kGiocatore}, {"Squadra", kClub}, {"Ruolo", kTerza}}});
}

void Cerca::Cerca_Team() {
    if (Text1->text().isEmpty()) return;
    mostra(CercaSquadre(Text1->text()), {{{"Squadra", kSquadra}, {"Forza", kForza}, {"Serie", kTerza}}});
}

void Cerca::mostra(std::vector<RisultatoRicerca> r, const std::array<Titolo, 3>& titoli) {
    risultati_ = std::move(r);
    // each title over its column
    for (size_t k = 0; k < titoli.size(); ++k) {
        Titoli[k]->setText(QString::fromUtf8(titoli[k].testo));
        Titoli[k]->setGeometry(pnlElenco->x() + titoli[k].colonna.x, 90, titoli[k].colonna.w, 20);
    }
    pnlElenco->setVisible(!risultati_.empty());
    pnlNiente->setVisible(risultati_.empty());
    // every row afresh: fewer results leave nothing behind
    delete righe_;
    righe_ = new QWidget(pnlElenco);
    righe_->setGeometry(pnlElenco->rect());
    // Slots beyond the new result count stay null, and for a club row the Squadra slot stays null
    // too, since clubs get a strength bar instead of a club cell.
    Nome.fill(nullptr);
    Squadra.fill(nullptr);
    for (int i = 0; i < static_cast<int>(risultati_.size()); ++i) {
        const RisultatoRicerca& x = risultati_[static_cast<size_t>(i)];
        const int y = i * 21;
        auto* f = new Immagine(righe_);
        f->impostaImmagine(ImmagineBandiera(x.stato));
        // A player row gets two flags when its birth country is given and differs from stato,
        // ignoring case; they then sit at x 0 and 16. A single player flag is centred at x 8, and
        // a club flag sits at 0.
        const bool due = !x.squadra && !x.nascita.isEmpty() && x.nascita.compare(x.stato, Qt::CaseInsensitive) != 0;
        f->setGeometry(due || x.squadra ? 0 : 8, y + 2, 16, 16);
        if (due) {
            auto* f2 = new Immagine(righe_);
            f2->impostaImmagine(ImmagineBandiera(x.nascita));
            f2->setGeometry(16, y + 2, 16, 16);
        }
        auto* nome = new Cella(righe_);
        const Colonna& n = x.squadra ? kSquadra : kGiocatore;
        nome->setGeometry(n.x, y, n.w, 20);
        nome->setText(x.nome);
        // The lambda holds its own copy of the result, so a later search that replaces risultati_
        // leaves this handler's data intact.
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
            // Bar width: forzaMedia 750 gives (750 - 500) * 4 = 1000, passed to Tw; 450 is clamped
            // to 0 before the multiply; a result with no forzaMedia gets width 0.
            b->setGeometry(kForza.x, y + 4, x.forzaMedia ? Tw(std::max(0, static_cast<int>(*x.forzaMedia) - 500) * 4) : 0, 13);
        } else {
            auto* sq = new Cella(righe_);
            sq->setGeometry(kClub.x, y, kClub.w, 20);
            sq->setText(x.nomeClub);
            Collega(sq, &Cella::destro, this, [c = x.club] {
                // The club card opens only for clubs that SquadraConScheda accepts; otherwise the
                // right click does nothing.
                if (SquadraConScheda(c)) ApriSchermo(QStringLiteral("DatiTeam"), {{QStringLiteral("id"), c}});
            });
            Squadra[static_cast<size_t>(i)] = sq;
        }
        auto* terza = new QLabel(x.terza, righe_);
        terza->setGeometry(kTerza.x, y, kTerza.w, 20);
        terza->setStyleSheet(QStringLiteral("color: white;"));
    }
    // Qt does not show widgets created after their parent is already visible, so the new container
    // must be shown explicitly.
    righe_->show();
}

}  // namespace corvana
