#pragma once
// The heading the player reads on a screen, found as he finds it, the
// screens the architecture page lets tell their failures under another
// title, and those whose heading is read from the career. A screen's heading is, in this order:
// - the title its background picture draws in its title band (the
//   manifest's `sfondo … titolo=`; the background: a picture from the
//   screen's top left corner across its whole width);
// - else, within its title band (the background's `striscia=`, the top 48
//   pixels of a screen without one), the largest bold caption that is no
//   control, the first in reading order among the largest (a shadow under
//   it says the same);
// - else a heading's picture there (the manifest's `intestazione "…"`).
// A screen that shows none of them shows no heading.
//
// For the screen programs only: they link the pictures' generator, whose
// manifest this reads (CORVANA_ASSETS_DATA, the folder of
// data/assets/manifesto.txt).
#include "Manifesto.h"
#include "platform/ui/Immagine.h"
#include "support/Impaginazione.h"

#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace corvana::test {

// A picture the manifest draws with a heading's words: a background with
// its title band, or a heading's plate.
struct FiguraConTitolo {
    QString testo;
    int banda = 0;  // a background's title band, in its pixels
    bool sfondo = false;
};

inline const QHash<QString, FiguraConTitolo>& FigureConTitolo() {
    static const QHash<QString, FiguraConTitolo> figure = [] {
        QHash<QString, FiguraConTitolo> f;
        assets::Manifesto m;
        QString errore;
        if (!assets::Manifesto::leggi(QStringLiteral(CORVANA_ASSETS_DATA "/manifesto.txt"), m, errore)) {
            ADD_FAILURE() << "the pictures' manifest does not read: " << errore.toStdString();
            return f;
        }
        for (const assets::Voce& v : m.voci) {
            if (v.tipo == u"sfondo")
                f.insert(v.relativo().toLower(),
                         {v.valore(QStringLiteral("titolo")), v.valore(QStringLiteral("striscia"), QStringLiteral("0")).toInt(), true});
            else if (v.tipo == u"intestazione" && !v.testo.isEmpty()) f.insert(v.relativo().toLower(), {v.testo, 0, false});
        }
        return f;
    }();
    return figure;
}

// The heading the player reads on screen `s` (see above), or an empty text.
inline QString IntestazioneMostrata(QWidget* s) {
    using namespace impaginazione;
    const auto figura = [](const Immagine* i) -> const FiguraConTitolo* {
        const auto& figure = FigureConTitolo();
        const auto it = figure.constFind(QString(i->immagine()).replace(u'\\', u'/').toLower());
        return it == figure.constEnd() || i->pixmap().isNull() ? nullptr : &*it;
    };
    int banda = 48;
    for (Immagine* i : s->findChildren<Immagine*>(Qt::FindDirectChildrenOnly)) {
        const FiguraConTitolo* f = figura(i);
        if (!f || !f->sfondo || !Visibile(i, s) || i->pos() != QPoint(0, 0) || i->width() < s->width()) continue;
        if (!f->testo.isEmpty()) return f->testo;
        if (f->banda > 0) banda = f->banda;
    }
    QLabel* scelta = nullptr;
    int corpo = 0;
    QPoint dove;
    for (QLabel* l : s->findChildren<QLabel*>()) {
        if (!Visibile(l, s) || Cliccabile(l) || TestoMostrato(l).trimmed().isEmpty()) continue;
        if (const auto* i = qobject_cast<const Immagine*>(l); i && !i->pixmap().isNull()) continue;
        const QPoint p = l->mapTo(s, QPoint(0, 0));
        l->ensurePolished();
        if (p.y() >= banda || !(l->font().bold() || l->styleSheet().contains(QLatin1String("bold")))) continue;
        const int c = QFontInfo(l->font()).pixelSize();
        if (!scelta || c > corpo || (c == corpo && (p.y() < dove.y() || (p.y() == dove.y() && p.x() < dove.x())))) {
            scelta = l;
            corpo = c;
            dove = p;
        }
    }
    if (scelta) return TestoMostrato(scelta).trimmed();
    for (Immagine* i : s->findChildren<Immagine*>())
        if (const FiguraConTitolo* f = figura(i); f && !f->sfondo && Visibile(i, s) && i->mapTo(s, QPoint(0, 0)).y() < banda)
            return f->testo;
    return {};
}

// A screen of the registry that tells its failures under its registered
// title, not under the heading it shows, and why, as the architecture page
// states it.
struct TitoloSenzaIntestazione {
    const char* nome;
    const char* intestazione;  // what it shows as IntestazioneMostrata finds it ("": none)
    const char* perche;
};

inline const std::vector<TitoloSenzaIntestazione>& TitoliSenzaIntestazione() {
    static const std::vector<TitoloSenzaIntestazione> v{
        {"Menu", "", "the game's menu: its buttons name what they open, and no heading"},
        {"SottoMenuNaz", "", "a menu of the side bar: its entries name what they open, and no heading"},
        {"SottoMenu2Naz", "", "a menu of the side bar: its entries name what they open, and no heading"},
        {"News", "", "the inbox shows no heading"},
        {"Amichevoli", "", "the friendlies planner's top holds the competitions' buttons, and no heading"},
        {"Nuovo", "", "the free choice's top holds the leagues' buttons, and no heading"},
        {"NuovaCarriera", "Squadre disponibili", "the new career's title band heads its two columns, not the screen"},
    };
    return v;
}

inline const TitoloSenzaIntestazione* SenzaIntestazione(const QString& nome) {
    for (const TitoloSenzaIntestazione& t : TitoliSenzaIntestazione())
        if (nome == QLatin1String(t.nome)) return &t;
    return nullptr;
}

// The screens whose heading names what they read from the career, not the
// view their parameters ask for, and what they read: what fails before one
// is made, and so before it has read its heading, is told under its
// registered title, as the architecture page states it.
struct IntestazioneLetta {
    const char* nome;
    const char* letta;
};

inline const std::vector<IntestazioneLetta>& IntestazioniDellaCarriera() {
    static const std::vector<IntestazioneLetta> v{
        {"Calendario", "the competition and the round it shows"},
        {"ClassificaOld", "the user's competition's name in the base"},
        {"Migliori", "the user's competition and the category shown"},
        {"Playout", "the user's league and group"},
        {"PrePartita", "the day's competition and round"},
        {"Risultati", "the competition's name and the round"},
        {"TabPlayoff", "the competition's name in the base"},
    };
    return v;
}

inline bool IntestazioneDellaCarriera(const QString& nome) {
    for (const IntestazioneLetta& i : IntestazioniDellaCarriera())
        if (nome == QLatin1String(i.nome)) return true;
    return false;
}

}  // namespace corvana::test
