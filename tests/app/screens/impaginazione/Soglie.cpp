#include "app/screens/impaginazione/Soglie.h"

#include "platform/ui/Immagine.h"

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

// The strength bars at all their stars, screen by screen (52 on eight
// screens when these floors were set): a screen no longer shown with its
// widest stars falls under.
const std::map<QString, int>& SoglieStelle() {
    static const std::map<QString, int> s{
        {QStringLiteral("Carriera"), 1}, {QStringLiteral("Cerca"), 10},   {QStringLiteral("Contratti"), 1}, {QStringLiteral("DatiGioc"), 3},
        {QStringLiteral("DatiTeam"), 1}, {QStringLiteral("Mercato"), 25}, {QStringLiteral("Offerte"), 1},   {QStringLiteral("Rosa"), 3}};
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

// How many captions and table cells of screen `s`, row `nome` of the
// table, show each kind of figure at its widest: added to `viste`, by kind.
void ContaCifreLarghe(QWidget* s, const QString& nome, std::map<QString, int>& viste) {
    std::vector<QString> testi;
    for (QLabel* l : s->findChildren<QLabel*>())
        if (test::impaginazione::Visibile(l, s)) testi.push_back(l->text().trimmed());
    for (QTableWidget* t : s->findChildren<QTableWidget*>()) {
        if (!test::impaginazione::Visibile(t, s)) continue;
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->item(r, c)) testi.push_back(t->item(r, c)->text().trimmed());
    }
    for (const CifraLarga& k : CifreLarghe()) {
        if (!k.schermi.isEmpty() && !k.schermi.contains(nome)) continue;
        QStringList forme;
        for (const QString& t : k.testi) forme << Forma(t);
        int& n = viste[k.cosa];
        for (const QString& t : testi) n += k.perForma ? forme.contains(Forma(t)) : k.testi.contains(t);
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

}  // namespace

std::vector<CifraLarga>& CifreLarghe() {
    static std::vector<CifraLarga> c;
    return c;
}

std::map<QString, int> Conta(QWidget* s, const QString& nome, Visti& visti) {
    std::map<QString, int> larghe;
    ContaCifreLarghe(s, nome, larghe);
    for (const auto& [cosa, n] : larghe) visti.cifreLarghe[cosa] += n;
    visti.stellePiene[nome] += StellePiene(s);
    return larghe;
}

void ControllaSoglie(const Visti& visti) {
    // the tables the walk looked at (14905 cells and 833 headers when these
    // floors were set)
    EXPECT_GE(visti.tabelle.celle, 14000) << "table cells looked at";
    EXPECT_GE(visti.tabelle.intestazioni, 780) << "table headers looked at";
    // each kind of widest figure the career made, and each floor's kind made
    const auto visto = [](const std::map<QString, int>& m, const QString& k) {
        const auto it = m.find(k);
        return it == m.end() ? 0 : it->second;
    };
    for (const CifraLarga& k : CifreLarghe()) {
        const auto soglia = SoglieCifre().find(k.cosa);
        if (soglia == SoglieCifre().end()) ADD_FAILURE() << "a kind of widest figure without its floor: " << k.cosa.toStdString();
        else EXPECT_GE(visto(visti.cifreLarghe, k.cosa), soglia->second) << "seen at their widest: " << k.cosa.toStdString();
    }
    for (const auto& [cosa, soglia] : SoglieCifre())
        if (std::none_of(CifreLarghe().begin(), CifreLarghe().end(), [&](const CifraLarga& k) { return k.cosa == cosa; }))
            ADD_FAILURE() << "a floor whose kind of figure the career no longer makes: " << cosa.toStdString();
    for (const auto& [nome, soglia] : SoglieStelle())
        EXPECT_GE(visto(visti.stellePiene, nome), soglia) << "strength bars at all their stars on " << nome.toStdString();
    if (qEnvironmentVariableIsSet("CORVANA_IMPAGINAZIONE_TRACCIA")) {
        qInfo("table cells %d, headers %d", visti.tabelle.celle, visti.tabelle.intestazioni);
        for (const auto& [cosa, n] : visti.cifreLarghe) qInfo("%s: %d", qPrintable(cosa), n);
        for (const auto& [nome, n] : visti.stellePiene) qInfo("bars at all their stars on %s: %d", qPrintable(nome), n);
    }
}

}  // namespace corvana::impaginazione
