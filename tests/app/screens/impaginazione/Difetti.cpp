#include "app/screens/impaginazione/Difetti.h"
#include "Disegni.h"
#include "Generatore.h"
#include "Manifesto.h"
#include "Stile.h"
#include "engine/Partita.h"
#include "platform/ui/Rotella.h"
#include "support/AppSchermi.h"
#include "support/Rotella.h"
#include "support/Suggerimenti.h"

#include <QAbstractScrollArea>
#include <QFileInfo>
#include <QHash>
#include <QScrollBar>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace corvana::impaginazione {

namespace {

// ---- the caption sizes the pictures draw ---------------------------------------

// The size, in the screen's pixels, at which the picture button `i` writes
// its caption (the size its row of the manifest gives, or its own); 0 for a
// picture without a caption or not drawn by the manifest.
double CorpoMostrato(const Immagine* i) {
    static const QHash<QString, assets::Voce> voci = [] {
        QHash<QString, assets::Voce> v;
        assets::Manifesto m;
        QString errore;
        if (!assets::Manifesto::leggi(QStringLiteral(CORVANA_ASSETS_DATA "/manifesto.txt"), m, errore)) return v;
        for (const assets::Voce& voce : assets::VociDaDisegnare(m)) {
            if (voce.tipo != u"pulsante" || voce.testo.isEmpty()) continue;
            v.insert((voce.cartella + u'/' + voce.nome).toLower(), voce);
            for (const QString& s : voce.varianti) v.insert((voce.cartella + u'/' + assets::NomeVariante(voce.nome, s)).toLower(), voce);
        }
        return v;
    }();
    const auto it = voci.constFind(QString(i->immagine()).replace(u'\\', u'/').toLower());
    if (it == voci.constEnd() || i->pixmap().isNull()) return 0;
    const double corpo = assets::CorpoDidascalia(*it);
    const QSize d = it->dimensione;
    return i->hasScaledContents() ? corpo * std::min(double(i->width()) / d.width(), double(i->height()) / d.height()) : corpo;
}

// The picture buttons of a screen write their captions no smaller than the
// smallest type the pictures are drawn with: a picture drawn much smaller
// than its own size leaves its caption unreadable.
QStringList DidascalieIllegibili(QWidget* s) {
    QStringList difetti;
    for (Immagine* i : s->findChildren<Immagine*>()) {
        if (!test::impaginazione::Visibile(i, s)) continue;
        const double c = CorpoMostrato(i);
        if (c > 0 && c < assets::corpo::Minimo - 0.5)
            difetti << QStringLiteral("caption too small to read: %1 \"%2\" picture %3x%4 drawn at %5x%6, its caption at %7 px")
                           .arg(test::impaginazione::Nome(i), QFileInfo(QString(i->immagine()).replace(u'\\', u'/')).fileName())
                           .arg(i->pixmap().width())
                           .arg(i->pixmap().height())
                           .arg(i->width())
                           .arg(i->height())
                           .arg(c, 0, 'f', 1);
    }
    return difetti;
}

// The picture buttons of one row (or one column) of a screen, side by side,
// write their captions at one size.
QStringList DidascalieDiverse(QWidget* s) {
    QStringList difetti;
    std::map<std::tuple<QWidget*, char, int, int>, std::vector<std::pair<Immagine*, double>>> file;
    for (Immagine* i : s->findChildren<Immagine*>()) {
        if (!test::impaginazione::Visibile(i, s)) continue;
        const double c = CorpoMostrato(i);
        if (c <= 0) continue;
        file[{i->parentWidget(), 'r', i->y(), i->height()}].emplace_back(i, c);
        file[{i->parentWidget(), 'c', i->x(), i->width()}].emplace_back(i, c);
    }
    std::set<std::pair<Immagine*, Immagine*>> detti;
    for (const auto& [chiave, fila] : file) {
        const auto [piccolo, grande] =
            std::minmax_element(fila.begin(), fila.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        if (grande->second - piccolo->second > 0.5 && detti.insert({piccolo->first, grande->first}).second)
            difetti << QStringLiteral("captions of different sizes in one %1: %2 at %3 px, %4 at %5 px")
                           .arg(std::get<1>(chiave) == 'r' ? QStringLiteral("row") : QStringLiteral("column"))
                           .arg(QFileInfo(QString(piccolo->first->immagine()).replace(u'\\', u'/')).fileName())
                           .arg(piccolo->second, 0, 'f', 1)
                           .arg(QFileInfo(QString(grande->first->immagine()).replace(u'\\', u'/')).fileName())
                           .arg(grande->second, 0, 'f', 1);
    }
    return difetti;
}

// An arrow that moves a list up or down: its picture, or its sign.
bool FrecciaDiElenco(const Immagine* i) {
    const QString figura = QFileInfo(QString(i->immagine()).replace(u'\\', u'/')).fileName();
    return figura.startsWith(QLatin1String("Scroll_verde_"), Qt::CaseInsensitive) || i->text() == QStringLiteral("▲") ||
           i->text() == QStringLiteral("▼");
}

// The lists of screen `s` that scroll, turned with the mouse wheel: a notch
// over the bar, and over the rows of a scroll area, moves each by three of
// its rows, as the wheel moves every list of the game. Each list is put back
// where it stood. A list paged by arrows takes the wheel too, over its rows
// and over each arrow shown.
QStringList ListeFuoriRotella(QWidget* s) {
    QStringList d;
    for (Immagine* i : s->findChildren<Immagine*>())
        if (test::impaginazione::Visibile(i, s) && FrecciaDiElenco(i) && !SottoRotella(i))
            d << QStringLiteral("a list paged by arrows that the mouse wheel does not turn: %1 in %2")
                     .arg(test::impaginazione::Nome(i), test::impaginazione::Nome(i->parentWidget()));
    for (QScrollBar* b : s->findChildren<QScrollBar*>()) {
        if (b->orientation() != Qt::Vertical || b->maximum() <= b->minimum() || !test::impaginazione::Visibile(b, s)) continue;
        QAbstractScrollArea* area = nullptr;
        for (QWidget* p = b->parentWidget(); p && p != s && !area; p = p->parentWidget())
            if (auto* a = qobject_cast<QAbstractScrollArea*>(p); a && a->verticalScrollBar() == b) area = a;
        QWidget* lista = area ? static_cast<QWidget*>(area) : b;
        const QString nome = test::impaginazione::Nome(lista) + QStringLiteral(" in ") + test::impaginazione::Nome(lista->parentWidget());
        const int riga = RigaRotella(b);
        if (riga == 0) {
            d << QStringLiteral("a list the mouse wheel does not scroll by rows: %1").arg(nome);
            continue;
        }
        const int prima = b->value();
        std::vector<std::pair<QWidget*, const char*>> sopra{{b, "its bar"}};
        if (area) sopra.emplace_back(area->viewport(), "its rows");
        for (const auto& [w, dove] : sopra) {
            b->setValue(b->minimum());
            test::GiraRotella(w, 1);
            const int atteso = std::min(b->maximum(), b->minimum() + 3 * riga);
            if (b->value() != atteso)
                d << QStringLiteral("a notch of the wheel over %1 of %2 scrolls it %3, not three rows (%4)")
                         .arg(QLatin1String(dove), nome)
                         .arg(b->value() - b->minimum())
                         .arg(atteso - b->minimum());
        }
        b->setValue(prima);
    }
    return d;
}

// The columns of screen `s` where the captions `parti` draw their texts,
// side by side, as runs of columns from left to right (in `s`'s
// coordinates): a column inks where a pixel of it changes, by a contrast of
// 1.5 and more, when the captions' texts are taken away.
std::vector<std::pair<int, int>> ColonneDInchiostro(QWidget* s, const std::vector<QLabel*>& parti) {
    QRect posto;
    for (QLabel* l : parti) posto |= QRect(l->mapTo(s, QPoint(0, 0)), l->size());
    const QImage con = s->grab(posto).toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<QString> testi;
    for (QLabel* l : parti) {
        testi.push_back(l->text());
        l->setText(QString());
    }
    const QImage senza = s->grab(posto).toImage().convertToFormat(QImage::Format_RGB32);
    for (size_t k = 0; k < parti.size(); ++k) parti[k]->setText(testi[k]);
    std::vector<std::pair<int, int>> colonne;
    for (int x = 0; x < con.width(); ++x) {
        bool inchiostro = false;
        for (int y = 0; y < con.height() && !inchiostro; ++y)
            inchiostro = test::Contrasto(con.pixelColor(x, y), senza.pixelColor(x, y)) >= 1.5;
        if (!inchiostro) continue;
        if (!colonne.empty() && colonne.back().second == posto.left() + x - 1) colonne.back().second = posto.left() + x;
        else colonne.emplace_back(posto.left() + x, posto.left() + x);
    }
    return colonne;
}

}  // namespace

QStringList OrologioAOgniMinuto(Gara* g, std::map<QString, int>& misure) {
    struct Ora {
        int tempo, minuto;  // the engine's period and its step, a quarter of a minute each
    };
    // minutes 0 to 10, their seconds in turn; the second half's start and
    // its closing minutes; in overtime (five minutes each), the first's
    // start and end, the second's middle, the third's and the fifth's end
    const std::vector<Ora> regolamentari = [] {
        std::vector<Ora> v;
        for (int m = 0; m <= 10; ++m) v.push_back({1, 4 * m + m % 4});
        v.push_back({2, 0});
        v.push_back({2, 69});
        return v;
    }();
    const std::vector<Ora> supplementari{{3, 3}, {3, 20}, {4, 10}, {5, 20}, {7, 20}};
    Partita& p = g->partita();
    const int tempo = p.TempoCorrente, minuto = p.MinutoGara;
    QLabel* orologio = g->lblTempo;
    const int bianco = QFontMetrics(orologio->font()).horizontalAdvance(u' ');
    QStringList difetti;
    for (const auto& [ore, cosa] : {std::pair{&regolamentari, "the live match's clock read in regulation time"},
                                    std::pair{&supplementari, "the live match's clock read in overtime"}})
        for (const Ora& o : *ore) {
            p.TempoCorrente = o.tempo;
            p.MinutoGara = o.minuto;
            p.AggiornaSchermo();
            const QString ora = QStringLiteral("%1:%2").arg(p.Minuti(), 2, 10, QLatin1Char('0')).arg(p.Secondi(), 2, 10, QLatin1Char('0'));
            // the figures and the colon, each a run of inked columns
            const auto colonne = ColonneDInchiostro(g, {orologio});
            ++misure[QLatin1String(cosa)];
            if (colonne.size() != 5) {
                difetti
                    << QStringLiteral("the clock at %1 not read as four figures and a colon: %2 runs of ink").arg(ora).arg(colonne.size());
                continue;
            }
            const int prima = colonne[2].first - colonne[1].second - 1, dopo = colonne[3].first - colonne[2].second - 1;
            if (qEnvironmentVariableIsSet("CORVANA_IMPAGINAZIONE_TRACCIA"))
                qInfo("the clock at %s: minutes %d px, seconds %d px from the colon", qPrintable(ora), prima, dopo);
            if (std::max(prima, dopo) >= bianco || std::abs(prima - dopo) > 2)
                difetti << QStringLiteral("the clock at %1 not read as one time: its minutes %2 px before the colon, its seconds %3 px "
                                          "after it (less than a blank, %4 px, and as far either side within 2 px)")
                               .arg(ora)
                               .arg(prima)
                               .arg(dopo)
                               .arg(bianco);
        }
    p.TempoCorrente = tempo;
    p.MinutoGara = minuto;
    p.AggiornaSchermo();
    return difetti;
}

QStringList BandiereInColonna(Wait* w, std::map<QString, int>& misure) {
    QStringList difetti;
    std::map<int, std::vector<int>> righe;  // the left edge of a row's first flag: the rows
    for (int r = 1; r <= 12; ++r) {
        QLabel* nome = w->campo(QStringLiteral("Label1_%1").arg(r));
        if (!nome || nome->text().isEmpty()) continue;
        std::vector<QRect> bandiere;
        for (Immagine* f : {w->Flag[static_cast<size_t>(r)], w->Flag[static_cast<size_t>(r + 12)]})
            if (test::impaginazione::Visibile(f, w) && !f->pixmap().isNull()) bandiere.push_back(test::DoveDisegnata(f, w));
        static const char* const kQuante[] = {"a row of the match's summary with no flag", "a row of the match's summary with one flag",
                                              "a row of the match's summary with two flags"};
        ++misure[QLatin1String(kQuante[bandiere.size()])];
        if (qEnvironmentVariableIsSet("CORVANA_IMPAGINAZIONE_TRACCIA"))
            for (const QRect& f : bandiere) qInfo("the summary's row %d: a flag at %s", r, qPrintable(test::impaginazione::Riquadro(f)));
        if (bandiere.empty()) continue;
        const auto prima =
            std::min_element(bandiere.begin(), bandiere.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
        righe[prima->left()].push_back(r);
    }
    if (righe.size() > 1) {
        QStringList dove;
        for (const auto& [x, quali] : righe) {
            QStringList n;
            for (int r : quali) n << QString::number(r);
            dove << QStringLiteral("rows %1 at %2").arg(n.join(u','), QString::number(x));
        }
        difetti << QStringLiteral("the flags of the player table not in one column: their rows start at %1")
                       .arg(dove.join(QStringLiteral("; ")));
    }
    return difetti;
}

QStringList Difetti(QWidget* s, QWidget* desk, const SchermoDaLeggere& r, test::ConteggioTabelle* tabelle) {
    test::Elabora();
    QStringList d = test::DifettiImpaginazione(s, tabelle);
    if (r.lineeSfondo) d << test::TestiSulleLinee(s);
    d << test::PulsantiSulleLinee(s) << test::FigureSulleLinee(s) << test::PannelliVuoti(s);
    d << DidascalieDiverse(s) << DidascalieIllegibili(s);
    if (!r.barreStirate) d << test::BarreDiStelleNonTagliate(s);
    if (r.controlli) d << r.controlli(s);
    const char* titolo = r.titolo;
    if (titolo && !test::MostraTitolo(s, QString::fromUtf8(titolo)))
        d << QStringLiteral("no title \"%1\" at the top of the screen").arg(QString::fromUtf8(titolo));
    if (s->parentWidget() == desk && !desk->rect().contains(s->geometry()))
        d << QStringLiteral("the screen (%1,%2 %3x%4) runs past the desk (%5x%6)")
                 .arg(s->x())
                 .arg(s->y())
                 .arg(s->width())
                 .arg(s->height())
                 .arg(desk->width())
                 .arg(desk->height());
    // a window of its own over the game stays inside the game's window
    if (s->isWindow()) d << test::FuoriDallaFinestra(s, desk->window());
    // its tooltips readable, a cut caption's on hover
    d << test::DifettiSuggerimenti(s);
    d << ListeFuoriRotella(s);
    return d;
}

}  // namespace corvana::impaginazione
