/*
 * Builds the modal radio page in twips and fills it from a VistaRadio. The constructor lays out
 * fixed cells for nine games (name, logo and odds for the home and away sides) and two standings
 * columns of nine places each. It then reads the view once through CaricaPaginaRadio and hands it
 * to Carica, which clears every cell and fills what the view holds through nome. After the page is
 * centred, any read failure is reported with the unreadable parts named.
 */
#include "league/screens/Programma.h"

#include "core/GaraUtente.h"
#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Carattere.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "stats/screens/CelleSchede.h"

#include <QLabel>

namespace corvana {

namespace programma {
namespace {
constexpr int kRiga = 300;
constexpr int kTesta = 1140;
// Row r's top in twips: row 0 is at 1140 and row 3 at 2040.
int topRiga(int r) { return kTesta + kRiga * r; }
// Left edges of the two standings columns.
constexpr int kColonna[2] = {7440, 10440};
}  // namespace
}  // namespace programma

Programma::Programma(const QString& chiamante, const QString& serie, const QString& titolo, int periodo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    PreparaScheda(this, "Programma", 13560, 4380);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QDialog#Programma { background: rgb(246,243,234); border: 1px solid rgb(20,28,40); }"));
    // Any caller other than "P" gets the live layout, not only "D".
    const bool live = chiamante != QLatin1String("P");

    auto* testa = new QLabel(this);
    testa->setGeometry(TwRect(0, 0, 13560, 600));
    testa->setStyleSheet(QStringLiteral("background: rgb(38,52,74);"));
    titolino = new QLabel(this);
    titolino->setObjectName(QStringLiteral("titolino"));
    titolino->setGeometry(TwRect(900, 120, 11000, 360));
    titolino->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 13px;"));
    Image1 = ImmagineScheda(this, "Image1", 240, 180, 600, 240);
    Image1->setScaledContents(true);
    SSCommand1 = ChiusuraScheda(this, 13140);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));

    for (int c = 0; c < 3; ++c) {
        for (int k = 0; k < 5; ++k) {
            auto* b = new QLabel(this);
            // For c 0 the band is 7080 wide from 180, behind the games. For c 1 and 2 the band
            // starts 60 twips left of its standings column. k picks the even rows 0–8, and the
            // band's index c*5+k is the order in which Carica reads vista_.Fasce.
            b->setGeometry(c == 0 ? TwRect(180, programma::topRiga(2 * k), 7080, programma::kRiga)
                                  : TwRect(programma::kColonna[c - 1] - 60, programma::topRiga(2 * k), 2940, programma::kRiga));
            b->setStyleSheet(QStringLiteral("background: rgb(224,224,224);"));
            Shape1[static_cast<size_t>(c * 5 + k)] = b;
        }
    }
    // the odds' heads, each over its column
    for (int lato = 0; lato < 2; ++lato) {
        Label1[static_cast<size_t>(lato)] = EtichettaScheda(this, {}, 5760 + 660 * lato, 780, 600, true);
        Label1[static_cast<size_t>(lato)]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        Label1[static_cast<size_t>(lato)]->setObjectName(QStringLiteral("Label1_%1").arg(lato));
    }
    // The standings heading starts at the first standings column and, at 5700 wide, runs to 13140,
    // across both columns.
    Label1[2] = EtichettaScheda(this, {}, programma::kColonna[0], 780, 5700, true);
    Label1[2]->setObjectName(QStringLiteral("Label1_2"));

    const auto etichetta = [this](int left, int t, int width, Qt::Alignment a) {
        auto* l = new QLabel(this);
        l->setGeometry(TwRect(left, t, width, programma::kRiga));
        l->setAlignment(a | Qt::AlignVCenter);
        return l;
    };
    // a club's small logo at its own shape, as wide as it is drawn
    const auto logo = [this](int left, int t) {
        Immagine* i = ImmagineScheda(this, "", left, t, 420, 240);
        i->inProporzione();
        return i;
    };
    for (int r = 0; r < 9; ++r) {
        for (int lato = 0; lato < 2; ++lato) {
            // Home cells take indices 0–8 and away cells 9–17. For example, row 4 away is index
            // 13, named with suffix 113.
            const size_t i = static_cast<size_t>(r + 9 * lato);
            LogoUl[i] = logo(240 + 2760 * lato, programma::topRiga(r) + 30);
            LogoUl[i]->setObjectName(QStringLiteral("LogoUl%1").arg(100 + i));
            lblSquadraUl[i] = etichetta(720 + 2760 * lato, programma::topRiga(r), 2220, Qt::AlignLeft);
            lblSquadraUl[i]->setObjectName(QStringLiteral("lblSquadraUl%1").arg(100 + i));
            Quota[i] = etichetta(5760 + 660 * lato, programma::topRiga(r), 600, Qt::AlignHCenter);
            Quota[i]->setObjectName(QStringLiteral("Quota%1").arg(100 + i));
        }
    }
    for (int p = 0; p < 18; ++p) {
        const size_t i = static_cast<size_t>(18 + p);
        // Places 0–8 go in the left column and 9–17 in the right, each at row p % 9. Place 10
        // lands at 10440, row 1 (top 1440), index 28.
        const int left = programma::kColonna[p / 9];
        LogoUl[i] = logo(left, programma::topRiga(p % 9) + 30);
        LogoUl[i]->setObjectName(QStringLiteral("LogoUl%1").arg(200 + p));
        lblSquadraUl[i] = etichetta(left + 480, programma::topRiga(p % 9), 1920, Qt::AlignLeft);
        lblSquadraUl[i]->setObjectName(QStringLiteral("lblSquadraUl%1").arg(200 + p));
        Pts[static_cast<size_t>(p)] = etichetta(left + 2400, programma::topRiga(p % 9), 420, Qt::AlignRight);
        Pts[static_cast<size_t>(p)]->setObjectName(QStringLiteral("Pts%1").arg(200 + p));
        Pts[static_cast<size_t>(p)]->setStyleSheet(QStringLiteral("color: rgb(0,128,0); font-weight: bold;"));
    }

    // In live mode each home cell is widened to 1260, running from 5760 to 7020 over the away odds
    // cell. Carica then writes only the home cell.
    if (live) {
        Image1->impostaImmagine(QStringLiteral("Graphics\\Form\\vudizuvuvid.gif"));
        titolino->setText(QStringLiteral("Risultati in tempo reale"));
        // The live score stands across both odds columns.
        for (int r = 0; r < 9; ++r) Quota[static_cast<size_t>(r)]->setGeometry(TwRect(5760, programma::topRiga(r), 1260, programma::kRiga));
    }
    vista_ = CaricaPaginaRadio(live, serie, garaUtente().RisultatiRadio, periodo);
    Carica();
    // The opener's title, or live the competition's name, takes the place
    // of the page's own.
    if (!titolo.isEmpty()) titolino->setText(titolo);
    else if (!vista_.Titolo.isEmpty()) titolino->setText(vista_.Titolo);
    CentraScheda(this);
    // The page only shows: what it could not read is told under its title,
    // and the rest is shown (the live match goes on behind it).
    if (vista_.Errore) {
        QString cosa = vista_.NonLette.join(QStringLiteral(", "));
        // The last ", " becomes " e ", so ["A", "B", "C"] gives "A, B e C". A single name has no
        // separator and stays as it is.
        if (const qsizetype ultima = cosa.lastIndexOf(QLatin1String(", ")); ultima >= 0) cosa.replace(ultima, 2, QStringLiteral(" e "));
        MostraLetturaFallita(cosa, *vista_.Errore, TitoloDelloSchermo(this));
    }
}

void Programma::nome(int indice, const QString& testo, const QString& logo, bool utente) {
    QLabel* l = lblSquadraUl[static_cast<size_t>(indice)];
    // StileTesto receives the user flag, plus dark red (192, 0, 0) for the user's club and a
    // default-constructed QColor for the others.
    StileTesto(l, utente, utente ? QColor(192, 0, 0) : QColor());
    // a long name cut at its end, whole in its tooltip
    TestoAccorciato(l, testo);
    Immagine* g = LogoUl[static_cast<size_t>(indice)];
    // The logo cell is shown only here, once it has a picture, because Carica hides every logo
    // first.
    g->impostaImmagine(QStringLiteral("Graphics\\Loghi\\Small\\") + logo);
    g->show();
}

void Programma::Carica() {
    // The heads read "1" and "2" only when the view has odds columns; otherwise they are emptied.
    Label1[0]->setText(vista_.ColonneQuote ? QStringLiteral("1") : QString());
    Label1[1]->setText(vista_.ColonneQuote ? QStringLiteral("2") : QString());
    Label1[2]->setText(vista_.TitoloClassifica);
    // Every cell is cleared first, tooltips included, so any cell the view does not fill stays
    // blank.
    for (QLabel* l : lblSquadraUl) {
        l->clear();
        l->setToolTip(QString());
    }
    for (QLabel* l : Quota) l->clear();
    for (QLabel* l : Pts) l->clear();
    for (Immagine* g : LogoUl) g->hide();
    // At most nine games are shown; any further games in the view are dropped.
    for (size_t r = 0; r < vista_.Gare.size() && r < 9; ++r) {
        const GaraRadio& g = vista_.Gare[r];
        nome(static_cast<int>(r), g.NomeCasa, g.LogoCasa, g.UtenteCasa);
        nome(static_cast<int>(r) + 9, g.NomeOspiti, g.LogoOspiti, g.UtenteOspiti);
        // In live mode the score goes in the widened home cell and the away cell stays empty.
        // Before the match, both odds are written.
        if (vista_.Live) {
            Quota[r]->setText(g.Punteggio);
        } else {
            Quota[r]->setText(g.Quota1);
            Quota[r + 9]->setText(g.Quota2);
        }
    }
    for (const PostoRadio& p : vista_.Classifica) {
        // p.Indice places the club at label 18 + Indice and at Pts[Indice], so it must lie in
        // 0–17.
        nome(18 + p.Indice, p.Nome, p.Logo, p.Utente);
        Pts[static_cast<size_t>(p.Indice)]->setText(QString::number(p.Punti));
    }
    // vista_.Fasce is read by the same index as Shape1, so it needs at least 15 entries.
    for (size_t b = 0; b < Shape1.size(); ++b) Shape1[b]->setVisible(vista_.Fasce[b]);
}

}  // namespace corvana
