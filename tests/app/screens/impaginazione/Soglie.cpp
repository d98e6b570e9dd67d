#include "app/screens/impaginazione/Soglie.h"

#include "platform/ui/Immagine.h"

#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace corvana::impaginazione {

namespace {

// How many captions and table cells of each kind of widest figure the walk
// must see: a floor, a little under what the walk saw when it was set.
const std::map<QString, int>& SoglieCifre() {
    static const std::map<QString, int> s{
        {QStringLiteral("the widest averages of a season"), 240},
        {QStringLiteral("the skills at four figures and all their stars"), 2},
        {QStringLiteral("the players' widest salaries"), 15},
        {QStringLiteral("the widest amount offered"), 1},
        {QStringLiteral("the most an offer books"), 34},
        {QStringLiteral("the contracts on offer at the most their draws give"), 76},
        {QStringLiteral("the largest works"), 3},
        {QStringLiteral("the results' scores at three figures"), 126},
        {QStringLiteral("the widest game's points"), 6},
        {QStringLiteral("the club's money in debt by the most a club holds"), 15},
        {QStringLiteral("the season's ledger at twelve figures"), 11},
        {QStringLiteral("the season's loss"), 1},
        {QStringLiteral("the merchandising at the most a club holds"), 38},
    };
    return s;
}

// How many captions, table cells and tooltips of each state the walk must
// see: a floor, a little under what the walk saw when it was set.
const std::map<QString, int>& SoglieStati() {
    static const std::map<QString, int> s{
        {QStringLiteral("a player transfer-listed at a club short of players"), 1},
        {QStringLiteral("a negotiation with a player in exchange"), 4},
        {QStringLiteral("an injured player's return on his card"), 1},
        {QStringLiteral("an injured player's return beside his name"), 23},
        {QStringLiteral("an injured player in the infirmary"), 9},
        {QStringLiteral("a player on loan on his card"), 1},
        {QStringLiteral("a player lent out on the loans' list"), 1},
        {QStringLiteral("a player of two nations on his club's lists"), 5},
        {QStringLiteral("an extra-EU player on his cards"), 2},
        {QStringLiteral("a player who retires at his contract's end"), 1},
        {QStringLiteral("a player bound to the club for a season"), 6},
        {QStringLiteral("an offer for a player of the user's"), 1},
        {QStringLiteral("a loan request for a player of the user's"), 1},
        {QStringLiteral("a player on loan at the user's club"), 12},
        {QStringLiteral("a player listed for loan"), 1},
        {QStringLiteral("a player injured in the game"), 2},
        {QStringLiteral("an unavailable player before the match"), 1},
        {QStringLiteral("a club relegated, and a European cup won, in its history"), 2},
        {QStringLiteral("a club promoted, at a European cup's widest round, in its history"), 2},
        {QStringLiteral("a club in a league's group in its history"), 2},
        {QStringLiteral("a club without a league's record in its history"), 1},
    };
    return s;
}

// The strength bars at all their stars, screen by screen (52 on eight
// screens when these floors were set): a screen no longer shown with its
// widest stars falls under.
const std::map<QString, int>& SoglieStelle() {
    static const std::map<QString, int> s{
        {QStringLiteral("Carriera"), 1}, {QStringLiteral("Cerca"), 10},   {QStringLiteral("Contratti"), 1}, {QStringLiteral("DatiGioc"), 3},
        {QStringLiteral("DatiTeam"), 1}, {QStringLiteral("Mercato"), 25}, {QStringLiteral("Offerte"), 1},   {QStringLiteral("Rosa"), 3}};
    return s;
}

// What the walk measures of a screen's own (Difetti.h), each reading or
// row counted: the table of the clock's times, each a reading, and the
// summary's rows with two flags, one and none, one of each at least.
const std::map<QString, int>& SoglieMisure() {
    static const std::map<QString, int> s{
        {QStringLiteral("the live match's clock read in regulation time"), 13},
        {QStringLiteral("the live match's clock read in overtime"), 5},
        {QStringLiteral("a row of the match's summary with two flags"), 1},
        {QStringLiteral("a row of the match's summary with one flag"), 1},
        {QStringLiteral("a row of the match's summary with no flag"), 1},
    };
    return s;
}

// A text with each of its digits a nine: the shape of a figure, as wide as
// any other figure of that shape in the game's fonts, whose digits are all
// as wide.
QString Forma(QString testo) {
    for (QChar& c : testo)
        if (c.isDigit()) c = u'9';
    return testo;
}

// The texts screen `s` writes as the player sees them: its visible
// captions and its visible tables' cells, trimmed; with `suggerimenti`, the
// tooltips of its visible controls too.
std::vector<QString> TestiMostrati(QWidget* s, bool suggerimenti) {
    std::vector<QString> testi;
    for (QLabel* l : s->findChildren<QLabel*>())
        if (test::impaginazione::Visibile(l, s)) testi.push_back(l->text().trimmed());
    for (QTableWidget* t : s->findChildren<QTableWidget*>()) {
        if (!test::impaginazione::Visibile(t, s)) continue;
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->item(r, c)) testi.push_back(t->item(r, c)->text().trimmed());
    }
    if (suggerimenti)
        for (QWidget* w : s->findChildren<QWidget*>())
            if (!w->toolTip().isEmpty() && test::impaginazione::Visibile(w, s)) testi.push_back(w->toolTip().trimmed());
    return testi;
}

// How many captions and table cells of screen `s`, row `nome` of the
// table, show each kind of figure at its widest: added to `viste`, by kind.
void ContaCifreLarghe(QWidget* s, const QString& nome, std::map<QString, int>& viste) {
    const std::vector<QString> testi = TestiMostrati(s, false);
    for (const CifraLarga& k : CifreLarghe()) {
        if (!k.schermi.isEmpty() && !k.schermi.contains(nome)) continue;
        QStringList forme;
        for (const QString& t : k.testi) forme << Forma(t);
        int& n = viste[k.cosa];
        for (const QString& t : testi) n += k.perForma ? forme.contains(Forma(t)) : k.testi.contains(t);
    }
}

// How many captions, table cells, tooltips and pictures of screen `s`, row
// `nome` of the table, show each state the career holds: added to `viste`,
// by state.
void ContaStatiLarghi(QWidget* s, const QString& nome, std::map<QString, int>& viste) {
    const std::vector<QString> testi = TestiMostrati(s, true);
    QStringList figure;
    for (Immagine* i : s->findChildren<Immagine*>())
        if (!i->pixmap().isNull() && test::impaginazione::Visibile(i, s))
            figure << QFileInfo(QString(i->immagine()).replace(u'\\', u'/')).fileName().toLower();
    for (const StatoLargo& k : StatiLarghi()) {
        if (!k.schermi.isEmpty() && !k.schermi.contains(nome)) continue;
        int& n = viste[k.cosa];
        for (const QString& t : testi)
            n += std::any_of(k.testi.begin(), k.testi.end(), [&](const QString& x) { return k.parte ? t.contains(x) : t == x; });
        for (const QString& f : k.figure) n += static_cast<int>(figure.count(f.toLower()));
    }
}

// The strength bars of screen `s` cut to their widths that show all their
// stars: the whole picture drawn.
int StellePiene(QWidget* s) {
    int n = 0;
    for (Immagine* b : s->findChildren<Immagine*>()) {
        if (!test::impaginazione::Visibile(b, s) || !test::BarraDiStelle(b) || b->pixmap().isNull() || b->hasScaledContents()) continue;
        n += (test::DoveDisegnata(b, s) & test::impaginazione::AreaVisibile(b, s)).width() >= b->pixmap().width();
    }
    return n;
}

// Each kind of `fatti` (figures or states, as the career made them) seen
// at least its floor of `soglie` times in `visti`, and each floor's kind
// made: a kind without its floor, or a floor whose kind the career no
// longer makes, fails as a floor not reached would.
template <class Kind>
void Controlla(const std::vector<Kind>& fatti, const std::map<QString, int>& soglie, const std::map<QString, int>& visti,
               const char* cosa) {
    for (const Kind& k : fatti) {
        const auto soglia = soglie.find(k.cosa);
        const auto visto = visti.find(k.cosa);
        if (soglia == soglie.end()) ADD_FAILURE() << cosa << " without its floor: " << k.cosa.toStdString();
        else EXPECT_GE(visto == visti.end() ? 0 : visto->second, soglia->second) << "seen at its widest: " << k.cosa.toStdString();
    }
    for (const auto& [nome, soglia] : soglie)
        if (std::none_of(fatti.begin(), fatti.end(), [&](const Kind& k) { return k.cosa == nome; }))
            ADD_FAILURE() << "a floor of " << cosa << " the career no longer makes: " << nome.toStdString();
}

}  // namespace

std::vector<CifraLarga>& CifreLarghe() {
    static std::vector<CifraLarga> c;
    return c;
}

std::vector<StatoLargo>& StatiLarghi() {
    static std::vector<StatoLargo> s;
    return s;
}

std::map<QString, int> Conta(QWidget* s, const QString& nome, Visti& visti) {
    std::map<QString, int> cifre, stati;
    ContaCifreLarghe(s, nome, cifre);
    ContaStatiLarghi(s, nome, stati);
    for (const auto& [cosa, n] : cifre) visti.cifreLarghe[cosa] += n;
    for (const auto& [cosa, n] : stati) visti.statiLarghi[cosa] += n;
    visti.stellePiene[nome] += StellePiene(s);
    cifre.merge(stati);
    return cifre;
}

void ControllaSoglie(const Visti& visti) {
    // the tables the walk looked at (14905 cells and 833 headers when these
    // floors were set)
    EXPECT_GE(visti.tabelle.celle, 14000) << "table cells looked at";
    EXPECT_GE(visti.tabelle.intestazioni, 780) << "table headers looked at";
    // each kind of widest figure and each state the career made, and each
    // floor's kind made
    Controlla(CifreLarghe(), SoglieCifre(), visti.cifreLarghe, "a kind of widest figure");
    Controlla(StatiLarghi(), SoglieStati(), visti.statiLarghi, "a state");
    for (const auto& [nome, soglia] : SoglieStelle()) {
        const auto visto = visti.stellePiene.find(nome);
        EXPECT_GE(visto == visti.stellePiene.end() ? 0 : visto->second, soglia)
            << "strength bars at all their stars on " << nome.toStdString();
    }
    for (const auto& [cosa, soglia] : SoglieMisure()) {
        const auto visto = visti.misure.find(cosa);
        EXPECT_GE(visto == visti.misure.end() ? 0 : visto->second, soglia) << "measured: " << cosa.toStdString();
    }
    for (const auto& [cosa, n] : visti.misure)
        if (!SoglieMisure().count(cosa)) ADD_FAILURE() << "measured without its floor: " << cosa.toStdString();
    if (qEnvironmentVariableIsSet("CORVANA_IMPAGINAZIONE_TRACCIA")) {
        qInfo("table cells %d, headers %d", visti.tabelle.celle, visti.tabelle.intestazioni);
        for (const auto& [cosa, n] : visti.cifreLarghe) qInfo("%s: %d", qPrintable(cosa), n);
        for (const auto& [cosa, n] : visti.statiLarghi) qInfo("%s: %d", qPrintable(cosa), n);
        for (const auto& [nome, n] : visti.stellePiene) qInfo("bars at all their stars on %s: %d", qPrintable(nome), n);
        for (const auto& [cosa, n] : visti.misure) qInfo("%s: %d", qPrintable(cosa), n);
    }
}

}  // namespace corvana::impaginazione
