/*
 * Builds and runs the friendlies planner: a grid of up to 32 clubs from the chosen competition
 * list, five rows that take the picked opponents on the free dates, and the Continue that hands
 * them on. The constructor lays out every widget once; after that the list buttons only call
 * Carica, which refills the grid, and a click on a club's logo calls scegli, which fills the next
 * free row. NumeroAmichevoli counts the filled rows from row 0 upward and RigheOfferte caps it.
 * Each row keeps its place in its town label's "luogo" property and the opponent's town in
 * "citta", and continua turns them into home or away.
 */
#include "prematch/screens/Amichevoli.h"

#include <algorithm>
#include <tuple>

#include "core/Contesto.h"
#include "core/Letture.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"
#include "prematch/Amichevoli.h"

#include <QLabel>

namespace corvana {

Amichevoli::Amichevoli(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Corvana"));
    setFixedSize(820, 640);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Amichevoli.gif"));

    Titolo = new QLabel(TitoloElencoAmichevoli({"A"}), this);
    Titolo->setObjectName(QStringLiteral("Titolo"));
    Titolo->setGeometry(20, 60, 500, 20);
    Titolo->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));

    for (int k = 0; k < kPosti; ++k) {
        // Three columns 170 pixels apart and rows 30 apart: place k = 31 falls in column 1, row
        // 10, at (190, 385).
        const int x = 20 + (k % 3) * 170, y = 85 + (k / 3) * 30;
        ImgOmbra[k] = new Immagine(this);
        // the small logos at their own shape (31 x 18), in the middle of the row
        ImgOmbra[k]->setGeometry(x + 2, y + 6, 31, 18);
        ImgOmbra[k]->impostaImmagine(QStringLiteral("Graphics\\Form\\Ombra.gif"));
        Logo[k] = new Immagine(this);
        Logo[k]->setObjectName(QStringLiteral("Logo_%1").arg(k));
        Logo[k]->setGeometry(x, y + 4, 31, 18);
        Logo[k]->setScaledContents(true);
        Logo[k]->setCursor(Qt::PointingHandCursor);
        Team[k] = new QLabel(this);
        Team[k]->setObjectName(QStringLiteral("Team_%1").arg(k));
        Team[k]->setGeometry(x + 35, y, 133, 26);
        Team[k]->setStyleSheet(QStringLiteral("color: white; font-size: 10px;"));
        Team[k]->setWordWrap(true);
        // Only the place index is captured; scegli reads the club from Team[k]'s "id" property at
        // click time, so after Carica refills the grid the same logo picks the new club.
        Collega(Logo[k], &Immagine::cliccato, this, [this, k] { scegli(k); });
    }
    // The extra Team slot at index kPosti is the fixed hint line, not a club place; the loops over
    // places stop before it, so Carica never hides or refills it.
    Team[kPosti] = new QLabel(QStringLiteral("Premere sul logo della squadra per aggiungerla al calendario delle partite"), this);
    Team[kPosti]->setGeometry(20, 420, 520, 20);
    Team[kPosti]->setStyleSheet(QStringLiteral("color: #c8d2e0;"));

    // One heading over each column of the list below.
    const std::tuple<const char*, const char*, int, int> intestazioni[] = {
        {"Label10", "Data", 20, 90}, {"Label10_Avversario", "Avversario", 176, 276}, {"Label10_Luogo", "Luogo", 456, 180}};
    for (const auto& [nome, testo, x, larghezza] : intestazioni) {
        auto* intestazione = new QLabel(QLatin1String(testo), this);
        intestazione->setObjectName(QLatin1String(nome));
        intestazione->setGeometry(x, 450, larghezza, 20);
        intestazione->setStyleSheet(QStringLiteral("color: white;"));
    }
    for (int r = 0; r < kRighe; ++r) {
        const int y = 475 + r * 30;
        Dat[r] = new QLabel(this);
        Dat[r]->setObjectName(QStringLiteral("Dat_%1").arg(r));
        Dat[r]->setGeometry(20, y, 90, 26);
        Dat[r]->setStyleSheet(QStringLiteral("color: white;"));
        Elimina[r] = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Elimina.gif"), this);
        Elimina[r]->setObjectName(QStringLiteral("Elimina_%1").arg(r));
        Elimina[r]->setGeometry(112, y, 24, 24);
        // Row shadows follow the 32 club shadows in the same array, at index kPosti + r, and
        // mostraRiga shows and hides them with their row.
        ImgOmbra[kPosti + r] = new Immagine(this);
        ImgOmbra[kPosti + r]->setGeometry(142, y + 6, 31, 18);
        ImgOmbra[kPosti + r]->impostaImmagine(QStringLiteral("Graphics\\Form\\Ombra.gif"));
        LogoScelto[r] = new Immagine(this);
        LogoScelto[r]->setGeometry(140, y + 4, 31, 18);
        LogoScelto[r]->setScaledContents(true);
        TeamScelto[r] = new QLabel(this);
        TeamScelto[r]->setObjectName(QStringLiteral("TeamScelto_%1").arg(r));
        TeamScelto[r]->setGeometry(176, y, 276, 26);
        TeamScelto[r]->setStyleSheet(QStringLiteral("color: white;"));
        Localit[r] = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\CasaFuori.gif"), this);
        Localit[r]->setObjectName(QStringLiteral("Localit_%1").arg(r));
        Localit[r]->setGeometry(456, y, 24, 24);
        NomeLocalit[r] = new QLabel(this);
        NomeLocalit[r]->setObjectName(QStringLiteral("NomeLocalit_%1").arg(r));
        NomeLocalit[r]->setGeometry(486, y, 150, 26);
        NomeLocalit[r]->setStyleSheet(QStringLiteral("color: #ffd43b;"));
        // Toggles home and away: a row not showing the user's town switches to it, and one showing
        // it goes back to the opponent's town kept in "citta"; when both clubs share a town the
        // row stays at home either way.
        Collega(Localit[r], &Immagine::cliccato, this,
                [this, r] { mostraLuogo(r, Luogo(r) != CittaUtente ? CittaUtente : NomeLocalit[r]->property("citta").toString()); });
        // Only the last filled row can be removed, so the filled rows stay contiguous from row 0;
        // the delete button of the new last row, hidden by scegli, is shown again.
        Collega(Elimina[r], &Immagine::cliccato, this, [this, r] {
            if (r != NumeroAmichevoli - 1) return;
            mostraRiga(r, false);
            --NumeroAmichevoli;
            if (NumeroAmichevoli > 0) Elimina[NumeroAmichevoli - 1]->show();
        });
    }

    auto pulsante = [this](const char* nome, const char* immagine, const QRect& r) { return NuovoPulsante(this, nome, immagine, r); };
    // the league pictures square, as drawn
    Command1 = pulsante("Command1", "A.gif", QRect(28, 15, 40, 40));
    Command4 = pulsante("Command4", "A2.gif", QRect(88, 15, 40, 40));
    Image2 = pulsante("Image2", "B1.gif", QRect(148, 15, 40, 40));
    Command6 = pulsante("Command6", "B2.gif", QRect(208, 15, 40, 40));
    Image1 = pulsante("Image1", "C1.gif", QRect(268, 15, 40, 40));
    cmdEuro = pulsante("cmdEuro", "Euro.gif", QRect(328, 15, 40, 40));
    cmdUleb = pulsante("cmdUleb", "Uleb.gif", QRect(388, 15, 40, 40));
    Image11 = pulsante("Image11", "Fiba.gif", QRect(448, 15, 40, 40));
    ab = pulsante("ab", "AB.gif", QRect(560, 85, 50, 30));
    CD = pulsante("CD", "cd.gif", QRect(615, 85, 50, 30));
    EF = pulsante("EF", "EF.gif", QRect(670, 85, 50, 30));
    GH = pulsante("GH", "GH.gif", QRect(725, 85, 50, 30));
    SSCommand1 = pulsante("SSCommand1", "Precedente.gif", QRect(560, 380, 100, 30));
    SSCommand2 = pulsante("SSCommand2", "Successiva.gif", QRect(670, 380, 100, 30));
    SSCommand10 = pulsante("SSCommand10", "Continua.gif", QRect(690, 585, 110, 40));

    // Each list is captioned with its competition's name in the base data;
    // the last one gathers two tiers of clubs.
    const std::tuple<PulsanteImmagine*, QStringList, const char*> liste[] = {
        {Command1, {"A"}, nullptr},        {Command4, {"A2"}, nullptr},
        {Image2, {"B1A", "B1B"}, nullptr}, {Command6, {"B2A", "B2B"}, nullptr},
        {Image1, {"C1A", "C1B"}, nullptr}, {cmdEuro, {"EU"}, nullptr},
        {cmdUleb, {"ULE"}, nullptr},       {Image11, {"FIBA", "FEC"}, "Altre Squadre Europee"},
    };
    for (const auto& [b, l, t] : liste) {
        const QString titolo = t ? QString::fromUtf8(t) : TitoloElencoAmichevoli(l);
        Collega(b, &Immagine::cliccato, this, [this, l = l, titolo] {
            Carica(l);
            Titolo->setText(titolo);
        });
    }
    // Evaluated at each click from elenco_: a B2 list makes ab and CD load the B2 group pairs, any
    // other list the C1 ones.
    const auto gruppiB2 = [this] { return elenco_.join(u',').contains(QLatin1String("B2")); };
    Collega(ab, &Immagine::cliccato, this, [this, gruppiB2] {
        Carica(gruppiB2() ? QStringList{"B2A", "B2B"} : QStringList{"C1A", "C1B"});
    });
    Collega(CD, &Immagine::cliccato, this, [this, gruppiB2] {
        Carica(gruppiB2() ? QStringList{"B2C", "B2D"} : QStringList{"C1C", "C1D"});
    });
    Collega(EF, &Immagine::cliccato, this, [this] { Carica({"C1E", "C1F"}); });
    Collega(GH, &Immagine::cliccato, this, [this] { Carica({"C1G", "C1H"}); });
    Collega(SSCommand1, &Immagine::cliccato, this, [this] { giraPagina(-1); });
    Collega(SSCommand2, &Immagine::cliccato, this, [this] { giraPagina(1); });
    // the European clubs' two pages turn under the wheel over the clubs as under their arrows
    const QRect club(20, 85, 3 * 170, (kPosti + 2) / 3 * 30);
    const auto gira = [this](int pagine) { giraPagina(pagine); };
    RotellaPerFrecce(SSCommand1, SSCommand2, this, club, gira, Pressione::Pagina);
    Collega(SSCommand10, &Immagine::cliccato, this, [this] { continua(); });

    CentraForm(this);
    // All rows start hidden; scegli shows them one at a time as friendlies are picked.
    for (int r = 0; r < kRighe; ++r) mostraRiga(r, false);
    // the rows take the dates still ahead of the career, in order
    const auto date = DateAmichevoliLibere();
    // With fewer than five dates ahead only that many rows can be filled, and scegli refuses more;
    // with no dates at all no friendly can be picked.
    RigheOfferte = std::min<int>(kRighe, static_cast<int>(date.size()));
    for (int r = 0; r < RigheOfferte; ++r) Dat[r]->setText(date[static_cast<size_t>(r)].data.testo());
    // The user's town is what the place toggle and continua compare a row's place against to tell
    // a home friendly.
    CittaUtente = LeggiCittaSquadra(ctx().IdSquadraUtente).toString();
    Carica({"A"});
}

void Amichevoli::giraPagina(int pagine) {
    if (elenco_ != QStringList{"ULE"}) return;  // the other lists hold one page
    // PaginaElenco is 1-based while SpostaPagina is handed the 0-based page; when it reports no
    // move, the list is not reloaded.
    int prima = PaginaElenco - 1;
    if (!SpostaPagina(prima, pagine, 1)) return;
    PaginaElenco = prima + 1;
    Carica({"ULE"});
}

void Amichevoli::mostraRiga(int r, bool visibile) {
    for (QWidget* w : std::initializer_list<QWidget*>{Dat[r], Elimina[r], LogoScelto[r], TeamScelto[r], Localit[r], NomeLocalit[r],
                                                      ImgOmbra[kPosti + r]})
        w->setVisible(visibile);
}

QString Amichevoli::Luogo(int r) const { return NomeLocalit[r]->property("luogo").toString(); }

// A long town cut at its end, whole in its tooltip.
void Amichevoli::mostraLuogo(int r, const QString& luogo) {
    NomeLocalit[r]->setProperty("luogo", luogo);
    TestoAccorciato(NomeLocalit[r], luogo);
}

void Amichevoli::Carica(const QStringList& elencoSerie) {
    elenco_ = elencoSerie;
    const bool uleb = elencoSerie == QStringList{"ULE"};
    for (int k = 0; k < kPosti; ++k) {
        Logo[k]->hide();
        ImgOmbra[k]->hide();
        Team[k]->hide();
        // Cleared so that a hidden place carries no club from the previous list.
        Team[k]->setProperty("id", 0);
    }
    // On page 1 only the next arrow shows, on any other page only the previous one; outside the
    // European list neither shows.
    SSCommand1->setVisible(uleb && PaginaElenco != 1);
    SSCommand2->setVisible(uleb && PaginaElenco == 1);
    const QString tutte = elencoSerie.join(u',');
    const bool gruppiB2 = tutte.contains(QLatin1String("B2"));
    // B2 lists come in two group pairs and C1 lists in four; a list naming B2 counts as B2 even if
    // it also names C1.
    const bool gruppiC1 = !gruppiB2 && tutte.contains(QLatin1String("C1"));
    ab->setVisible(gruppiB2 || gruppiC1);
    CD->setVisible(gruppiB2 || gruppiC1);
    EF->setVisible(gruppiC1);
    GH->setVisible(gruppiC1);
    // With only two group buttons they take the two right-hand places.
    ab->move(gruppiB2 ? 670 : 560, ab->y());
    CD->move(gruppiB2 ? 725 : 615, CD->y());

    int k = 0;
    for (const SquadraAmichevole& s : SquadreAmichevoli(elencoSerie, PaginaElenco)) {
        // Clubs beyond the 32 places are not shown.
        if (k >= kPosti) break;
        Logo[k]->impostaImmagine(QStringLiteral("Graphics\\Loghi\\Small\\") + s.logo);
        Team[k]->setText(s.squadra + u' ' + s.citta);
        Team[k]->setProperty("id", s.id);
        Team[k]->setProperty("citta", s.citta);
        Logo[k]->show();
        ImgOmbra[k]->show();
        Team[k]->show();
        ++k;
    }
}

void Amichevoli::scegli(int posto) {
    // Once every offered row is filled, further clicks on logos do nothing.
    if (NumeroAmichevoli >= RigheOfferte) return;
    const int r = NumeroAmichevoli;
    mostraRiga(r, true);
    LogoScelto[r]->impostaImmagine(QStringLiteral("Graphics\\Loghi\\Small\\") +
                                   LeggiLogoSquadra(Valore(Team[posto]->property("id").toInt())).toString());
    TeamScelto[r]->setText(Team[posto]->text());
    TeamScelto[r]->setProperty("id", Team[posto]->property("id"));
    // The town is read again by the club's id, and the new friendly starts at it, so it is away
    // unless both clubs share a town.
    const QString citta = LeggiCittaSquadra(Team[posto]->property("id").toInt()).toString();
    NomeLocalit[r]->setProperty("citta", citta);
    mostraLuogo(r, citta);
    // Earlier rows lose their delete buttons, keeping removal to the last filled row.
    for (int i = 0; i < r; ++i) Elimina[i]->hide();
    ++NumeroAmichevoli;
}

void Amichevoli::continua() {
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Continua_over.gif"));
    // Repainted at once so the pressed picture shows before the window closes and the writing
    // runs.
    SSCommand10->repaint();
    std::vector<Amichevole> scelte;
    // Each row becomes the opponent's id and whether it is played at home, compared on the whole
    // stored place rather than the label's possibly shortened text.
    for (int r = 0; r < NumeroAmichevoli; ++r) scelte.push_back({TeamScelto[r]->property("id").toInt(), Luogo(r) == CittaUtente});
    // The screen closes before the writing; when nothing was written, MostraAmichevoli opens the
    // planner again rather than this screen coming back.
    close();
    const EsitoAzione esito = EseguiAzioneConEsito([&] { ConfermaAmichevoli(scelte); }, TitoloDelloSchermo(this));
    // Nothing written: no day may start yet, the planner again. The
    // friendlies written, what failed after them has been told: the game
    // goes on from them, on the desk their hand-over was to give.
    if (esito == EsitoAzione::NullaScritto) MostraAmichevoli();
    else if (esito == EsitoAzione::ScrittaInParte) TornaAlDeskDopoErrore();
}

}  // namespace corvana
