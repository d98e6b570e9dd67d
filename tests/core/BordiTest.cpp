// Every handler of the game's runs behind its edge by construction: read
// from the sources, a handler is connected only through the edge's one way
// (Collega, Rinvia: platform/ui/Bordo.h), never by Qt's own connect, single
// shot, timeout call or queued call, nor by what connects it inside Qt (an
// action added to a menu with its handler, a shortcut made with its handler,
// a future's continuation, a slot named by SLOT or SIGNAL, which a dialog's
// open(receiver, member) takes); and a class that overrides an event
// handler of Qt's is built on ConBordo, which runs its every event, and what
// its filters see, behind the edge, and overrides neither event() nor
// eventFilter() itself, nor, on a scroll area, a handler of what its
// viewport sees (Qt hands those to it past its event()). A dialog's
// accept(), reject() or done() that does anything is on ConBordo<QDialog>
// too (Qt calls them on Escape and on the window's close); any other
// function of Qt's a class of the game's overrides is one Qt calls where no
// edge is known to stand. An override without the word override does not
// compile (-Werror=suggest-override, the top CMakeLists.txt:
// Bordi.AnEventHandlerOverriddenWithoutOverrideDoesNotCompile), so the check
// reads each by that word. It reads the code alone, without its comments and
// the text of its literals.
//
// Each way round the edge is tried on a source built to take it
// (tests/core/bordi, compiled as the game's code is): read beside the
// game's sources, the check names every line of it marked "// flagged", and
// no other. The exceptions are named below, with their reasons.
#include "support/Supporto.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool InIdentificatore(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// A source's code alone: every comment, and the text of every literal (a
// string, a raw string, a character), blanked, each line kept, so that a
// line number still points at the source and nothing written in a comment
// or a text reads as code, nor hides the code after it.
QString SoloCodice(const QString& testo) {
    QString t = testo;
    const qsizetype n = t.size();
    const auto vuota = [&t](qsizetype da, qsizetype a) {
        for (qsizetype k = da; k < a; ++k)
            if (t[k] != u'\n') t[k] = u' ';
    };
    const auto at = [&t, n](qsizetype k) { return k < n ? t[k] : QChar(); };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = t[i];
        if (c == u'/' && at(i + 1) == u'/') {
            // a line comment, on to the next line when its line ends in a backslash
            qsizetype j = i + 2;
            while (j < n && !(t[j] == u'\n' && t[j - 1] != u'\\' && !(t[j - 1] == u'\r' && at(j - 2) == u'\\'))) ++j;
            vuota(i, j);
            i = j;
        } else if (c == u'/' && at(i + 1) == u'*') {
            const qsizetype fine = t.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype j = fine < 0 ? n : fine + 2;
            vuota(i, j);
            i = j;
        } else if (c == u'"' || c == u'\'') {
            // a string or a character, up to its closing quote (or its line's end)
            qsizetype j = i + 1;
            while (j < n && t[j] != c && t[j] != u'\n') j += t[j] == u'\\' ? 2 : 1;
            j = std::min(j, n);
            vuota(i + 1, j);
            i = j + 1;
        } else if (InIdentificatore(c) && c.isDigit()) {
            // a number, its digit separators with it (1'000)
            qsizetype j = i + 1;
            while (j < n && (InIdentificatore(t[j]) || t[j] == u'.' || t[j] == u'\'' ||
                             ((t[j] == u'+' || t[j] == u'-') && QStringLiteral("eEpP").contains(t[j - 1]))))
                ++j;
            i = j;
        } else if (InIdentificatore(c)) {
            qsizetype j = i + 1;
            while (j < n && InIdentificatore(t[j])) ++j;
            static const QStringList grezze = {"R", "u8R", "uR", "UR", "LR"};
            if (at(j) == u'"' && grezze.contains(t.mid(i, j - i))) {
                // a raw string: R"delimiter( ... )delimiter"
                const qsizetype aperta = t.indexOf(u'(', j + 1);
                const QString chiusura = aperta < 0 ? QString() : u')' + t.mid(j + 1, aperta - j - 1) + u'"';
                const qsizetype fine = aperta < 0 ? -1 : t.indexOf(chiusura, aperta + 1);
                const qsizetype ultima = fine < 0 ? n : fine + chiusura.size() - 1;
                vuota(j + 1, ultima);
                i = ultima + 1;
            } else {
                i = j;  // a prefix (u8, L) leaves its literal to the next turn
            }
        } else {
            ++i;
        }
    }
    return t;
}

struct Sorgente {
    QString nome;    // from the source tree's root: src/…, or tests/core/bordi/… for a source built to take the edge
    QString codice;  // SoloCodice
};

Sorgente LeggiSorgente(const QString& percorso, const QString& nome) {
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
    return {nome, SoloCodice(QString::fromUtf8(f.readAll()))};
}

const QString& RadiceSorgenti() {
    static const QString radice = corvana::test::SorgenteProgetto() + QStringLiteral("src/");
    return radice;
}

const std::vector<Sorgente>& SorgentiDelGioco() {
    static const std::vector<Sorgente> r = [] {
        std::vector<Sorgente> s;
        for (QDirIterator it(RadiceSorgenti(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString nome = it.next();
            s.push_back(LeggiSorgente(nome, nome.mid(corvana::test::SorgenteProgetto().size())));
        }
        return s;
    }();
    return r;
}

int Riga(const QString& testo, qsizetype dove) { return static_cast<int>(testo.left(dove).count(u'\n')) + 1; }

// What the check found: where, and why it bypasses the edge.
struct Rilievo {
    QString file;
    int riga;
    QString perche;
};

std::ostream& operator<<(std::ostream& os, const Rilievo& r) {
    return os << r.file.toStdString() << ':' << r.riga << ": " << r.perche.toStdString();
}

// The closing bracket of the one open at `aperta` (an index past the end if none).
qsizetype Chiusa(const QString& codice, qsizetype aperta) {
    int livello = 0;
    for (qsizetype k = aperta; k < codice.size(); ++k) {
        const QChar c = codice[k];
        if (c == u'(' || c == u'[' || c == u'{') ++livello;
        else if ((c == u')' || c == u']' || c == u'}') && --livello == 0) return k;
    }
    return codice.size();
}

// How many arguments the call whose bracket opens at `aperta` is given.
int Argomenti(const QString& codice, qsizetype aperta) {
    const qsizetype chiusa = Chiusa(codice, aperta);
    if (codice.mid(aperta + 1, chiusa - aperta - 1).trimmed().isEmpty()) return 0;
    int n = 1, livello = 0;
    for (qsizetype k = aperta + 1; k < chiusa; ++k) {
        const QChar c = codice[k];
        if (c == u'(' || c == u'[' || c == u'{') ++livello;
        else if (c == u')' || c == u']' || c == u'}') --livello;
        else if (c == u',' && livello == 0) ++n;
    }
    return n;
}

// A class's head and body's brace: its name, and its bases if it has any.
const QRegularExpression& TestaDiClasse() {
    static const QRegularExpression classe(QStringLiteral(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(:\s*([^{;]+))?\{)"));
    return classe;
}

// The edge's one way itself: Collega and Rinvia connect through Qt, and
// ConBordo overrides event() and eventFilter() to run the rest behind it.
const QString kBordo = QStringLiteral("src/platform/ui/Bordo.h");

// Every call that has Qt run a handler of the game's with no edge.
std::vector<Rilievo> LegatureSenzaBordo(const std::vector<Sorgente>& sorgenti) {
    // Each way, by the name it is called by (its first capture), and how
    // many arguments it takes before one is the handler Qt connects (-1:
    // whatever it is given).
    static const struct {
        QRegularExpression chiamata;
        int argomenti;
        QString perche;
    } vie[] = {
        // Qt's own ways to connect and call later
        {QRegularExpression(QStringLiteral(R"(\b(connect|singleShot|callOnTimeout|invokeMethod|connectSlotsByName)\b)")), -1,
         QStringLiteral(" with no edge: connect through Collega, or call later through Rinvia (platform/ui/Bordo.h)")},
        // a slot or signal named by its text, which Qt connects where it is
        // handed (a dialog's open, a menu's action, a shortcut)
        {QRegularExpression(QStringLiteral(R"(\b(SLOT|SIGNAL)\s*\()")), -1,
         QStringLiteral("(): a handler named by its text is connected by Qt with no edge: connect the signal through Collega")},
        // a future's continuations, run by Qt when the future ends
        {QRegularExpression(QStringLiteral(R"(\b(then|onFailed|onCanceled)\s*\()")), -1,
         QStringLiteral("(): a future's continuation is run by Qt with no edge: connect its watcher's signal through Collega")},
        // an action given more than itself or its text
        {QRegularExpression(QStringLiteral(R"(\b(addAction)\s*\()")), 1,
         QStringLiteral("() given more than the action or its text connects what it is given with no edge: add the action alone "
                        "and connect its triggered through Collega")},
        // a shortcut given more than its keys and its parent
        {QRegularExpression(QStringLiteral(R"(\b(QShortcut)\s*(>\s*)?(\w+\s*)?[({])")), 2,
         QStringLiteral(" given more than its keys and its parent connects what it is given with no edge: connect its activated "
                        "through Collega")},
    };
    std::vector<Rilievo> r;
    for (const Sorgente& s : sorgenti) {
        if (s.nome == kBordo) continue;
        // a class's head, up to its body's brace, names its bases: no call
        std::vector<std::pair<qsizetype, qsizetype>> teste;
        for (auto m = TestaDiClasse().globalMatch(s.codice); m.hasNext();) {
            const auto c = m.next();
            teste.emplace_back(c.capturedStart(), c.capturedEnd());
        }
        const auto inTesta = [&teste](qsizetype dove) {
            return std::any_of(teste.begin(), teste.end(), [dove](const auto& t) { return dove >= t.first && dove < t.second; });
        };
        for (const auto& via : vie)
            for (auto m = via.chiamata.globalMatch(s.codice); m.hasNext();) {
                const auto c = m.next();
                if (inTesta(c.capturedStart()) || (via.argomenti >= 0 && Argomenti(s.codice, c.capturedEnd() - 1) <= via.argomenti))
                    continue;
                r.push_back({s.nome, Riga(s.codice, c.capturedStart()), c.captured(1) + via.perche});
            }
    }
    return r;
}

// Qt's handlers of an object's own events, which its event() calls (and so
// ConBordo's, behind the edge).
const QSet<QString>& GestoriDegliEventi() {
    static const QSet<QString> g = [] {
        QSet<QString> s;
        for (const QString& n :
             QStringLiteral("mousePressEvent|mouseReleaseEvent|mouseDoubleClickEvent|mouseMoveEvent|wheelEvent|keyPressEvent|"
                            "keyReleaseEvent|focusInEvent|focusOutEvent|enterEvent|leaveEvent|paintEvent|moveEvent|resizeEvent|"
                            "closeEvent|contextMenuEvent|tabletEvent|actionEvent|dragEnterEvent|dragMoveEvent|dragLeaveEvent|"
                            "dropEvent|showEvent|hideEvent|changeEvent|timerEvent|childEvent|customEvent|inputMethodEvent")
                 .split(u'|'))
            s.insert(n);
        return s;
    }();
    return g;
}

// Qt's scroll areas, and the handlers their viewport's events reach: a
// filter of Qt's own hands those to the area's viewportEvent(), which calls
// them past the area's event(), and so past ConBordo's edge.
const QSet<QString> kAreeDiScorrimento = {"QAbstractScrollArea", "QScrollArea",  "QAbstractItemView", "QListView",    "QListWidget",
                                          "QTableView",          "QTableWidget", "QTreeView",         "QTreeWidget",  "QColumnView",
                                          "QHeaderView",         "QUndoView",    "QTextEdit",         "QTextBrowser", "QPlainTextEdit",
                                          "QGraphicsView",       "QMdiArea",     "QChartView"};
const QSet<QString> kDallaVista = {"resizeEvent",           "paintEvent",     "mousePressEvent",  "mouseReleaseEvent",
                                   "mouseDoubleClickEvent", "mouseMoveEvent", "contextMenuEvent", "wheelEvent",
                                   "dragEnterEvent",        "dragMoveEvent",  "dragLeaveEvent",   "dropEvent"};

// What every other handler runs through: only the edge and the application
// object override them.
const QSet<QString> kPropri = {"event", "eventFilter", "notify"};

// A dialog's answer: Qt calls them on Escape and on the window's close, from
// the dialog's own event(); Qt's own dialogs (a message box, a file dialog)
// also from their buttons, which they connect themselves.
const QSet<QString> kRisposte = {"accept", "reject", "done"};

// A function a class overrides.
struct Sostituito {
    QString nome;
    qsizetype dove;
    bool vuoto;  // defined where it is declared, with nothing in its body
};

// The functions declared `override` or `final` between `da` and `a` (a
// class's body), but those of the classes in `annidate` (defined inside it).
std::vector<Sostituito> Sostituiti(const QString& codice, qsizetype da, qsizetype a,
                                   const std::vector<std::pair<qsizetype, qsizetype>>& annidate) {
    static const QRegularExpression parola(QStringLiteral(R"(\b(override|final)\b)"));
    std::vector<Sostituito> r;
    qsizetype ultimo = -1;  // `override final` names one function once
    for (auto m = parola.globalMatch(codice, da); m.hasNext();) {
        const auto c = m.next();
        if (c.capturedStart() >= a) break;
        if (std::any_of(annidate.begin(), annidate.end(),
                        [&](const auto& k) { return c.capturedStart() >= k.first && c.capturedStart() < k.second; }))
            continue;
        // back over the qualifiers to the parameters' closing bracket, then to the name
        qsizetype k = c.capturedStart();
        const auto indietro = [&] {
            while (k > 0 && codice[k - 1].isSpace()) --k;
        };
        QString nome;
        for (;;) {
            indietro();
            if (k > 0 && codice[k - 1] == u'&') {
                --k;
                continue;
            }
            qsizetype inizio = k;
            while (inizio > 0 && InIdentificatore(codice[inizio - 1])) --inizio;
            const QString w = codice.mid(inizio, k - inizio);
            if (w == QLatin1String("const") || w == QLatin1String("volatile") || w == QLatin1String("noexcept") ||
                w == QLatin1String("override") || w == QLatin1String("final")) {
                k = inizio;
                continue;
            }
            if (k == 0 || codice[k - 1] != u')') break;  // not a function (a class declared final)
            int livello = 0;
            qsizetype p = k - 1;
            for (; p >= 0; --p) {
                if (codice[p] == u')') ++livello;
                else if (codice[p] == u'(' && --livello == 0) break;
            }
            k = std::max<qsizetype>(p, 0);
            indietro();
            qsizetype n0 = k;
            while (n0 > 0 && InIdentificatore(codice[n0 - 1])) --n0;
            nome = codice.mid(n0, k - n0);
            if (nome == QLatin1String("noexcept")) {  // noexcept(...): on to the parameters
                k = n0;
                nome.clear();
                continue;
            }
            qsizetype t = n0;
            while (t > 0 && codice[t - 1].isSpace()) --t;
            if (t > 0 && codice[t - 1] == u'~') nome.prepend(u'~');
            k = n0;
            break;
        }
        if (nome.isEmpty() || k == ultimo) continue;
        ultimo = k;
        // what follows the declaration: a body, or nothing here
        qsizetype f = c.capturedEnd();
        static const QRegularExpression dopo(QStringLiteral(R"(\G\s*(?:(?:override|final)\b\s*)*)"));
        f = dopo.match(codice, f).capturedEnd();
        bool vuoto = false;
        if (f < codice.size() && codice[f] == u'{') vuoto = codice.mid(f + 1, Chiusa(codice, f) - f - 1).trimmed().isEmpty();
        r.push_back({nome, k, vuoto});
    }
    return r;
}

// The bases in a class's list, each by its name without its namespace;
// ConBordo's with what it is built over: "ConBordo<QDialog>".
QStringList Basi(const QString& lista) {
    QStringList r;
    int livello = 0;
    QString base;
    const auto aggiungi = [&r](QString b) {
        static const QRegularExpression accesso(QStringLiteral(R"(^((public|protected|private|virtual)\s+)*)"));
        b = b.trimmed().remove(accesso);
        const qsizetype angolo = b.indexOf(u'<');
        QString nome = (angolo < 0 ? b : b.left(angolo)).section(QStringLiteral("::"), -1).trimmed();
        if (angolo >= 0 && nome == QLatin1String("ConBordo"))
            nome += u'<' + b.mid(angolo + 1, b.lastIndexOf(u'>') - angolo - 1).section(QStringLiteral("::"), -1).trimmed() + u'>';
        r << nome;
    };
    for (const QChar c : lista) {
        if (c == u'<') ++livello;
        else if (c == u'>') --livello;
        if (c == u',' && livello == 0) {
            aggiungi(base);
            base.clear();
        } else {
            base += c;
        }
    }
    aggiungi(base);
    return r;
}

// Every class that overrides a handler of Qt's with no edge known to stand
// before it. `classi`, when given, counts the classes read.
std::vector<Rilievo> ClassiSenzaBordo(const std::vector<Sorgente>& sorgenti, int* classi = nullptr) {
    static const QRegularExpression virtuale(QStringLiteral(R"(\bvirtual\b[^;{}()]*?(~?\b\w+)\s*\()"));
    static const QRegularExpression sostituisce(QStringLiteral(R"(^[^;{=]*\b(override|final)\b)"));
    static const QRegularExpression diQt(QStringLiteral(R"(^Q[A-Z]\w*$)"));
    // The classes that may override event() or eventFilter(), or notify(), and why.
    const struct {
        const char* file;
        const char* classe;
        const char* perche;
    } eccezioni[] = {
        {"src/platform/ui/Bordo.h", "ConBordo", "the edge itself: its event() and eventFilter() run every other handler behind it"},
        {"src/app/Applicazione.h", "Applicazione",
         "the application object: its event() takes the request to end the game, its notify() is the last catch of an error that "
         "passed a handler with no edge"},
    };
    struct Classe {
        QString file;
        int riga;
        QStringList basi;
        std::vector<Sostituito> sostituiti;
        const QString* codice;
    };
    // by name: two files may each define a class of the same name of their own
    QMultiHash<QString, Classe> tutte;
    // the functions the game's own classes declare virtual (not as overrides
    // of Qt's): a class overriding one of them overrides the game's
    QSet<QString> delGioco;
    for (const Sorgente& s : sorgenti) {
        for (auto m = virtuale.globalMatch(s.codice); m.hasNext();) {
            const auto c = m.next();
            const QString nome = c.captured(1);
            const qsizetype chiusa = Chiusa(s.codice, c.capturedEnd() - 1);
            if (!sostituisce.match(s.codice.mid(chiusa + 1, 200)).hasMatch() && !GestoriDegliEventi().contains(nome) &&
                !kPropri.contains(nome) && !kRisposte.contains(nome))
                delGioco.insert(nome);
        }
        struct Trovata {
            QString nome;
            qsizetype inizio, corpo, fine;
            QString basi;
        };
        std::vector<Trovata> trovate;
        for (auto m = TestaDiClasse().globalMatch(s.codice); m.hasNext();) {
            const auto c = m.next();
            trovate.push_back({c.captured(1), c.capturedStart(), c.capturedEnd(), Chiusa(s.codice, c.capturedEnd() - 1), c.captured(3)});
        }
        for (const Trovata& t : trovate) {
            if (t.basi.isEmpty()) continue;
            std::vector<std::pair<qsizetype, qsizetype>> annidate;
            for (const Trovata& u : trovate)
                if (u.inizio > t.corpo && u.inizio < t.fine) annidate.emplace_back(u.inizio, u.fine);
            tutte.insert(t.nome,
                         {s.nome, Riga(s.codice, t.inizio), Basi(t.basi), Sostituiti(s.codice, t.corpo, t.fine, annidate), &s.codice});
        }
    }
    if (classi) *classi = static_cast<int>(tutte.size());
    // What a class is built over, through the game's classes it is built on:
    // Qt's (a Qt class, or ConBordo), and ConBordo's own base ("QDialog"), empty when not on ConBordo.
    QHash<QString, std::pair<bool, QString>> visti;
    std::function<std::pair<bool, QString>(const QString&, int)> costruita = [&](const QString& nome, int profondita) {
        if (const auto it = visti.constFind(nome); it != visti.constEnd()) return *it;
        std::pair<bool, QString> r{false, {}};
        if (profondita < 20)
            for (auto k = tutte.constFind(nome); k != tutte.constEnd() && k.key() == nome; ++k)
                for (const QString& b : k->basi) {
                    if (b.startsWith(QLatin1String("ConBordo<"))) r = {true, b.mid(9).chopped(1)};
                    else if (diQt.match(b).hasMatch()) r.first = true;
                    else if (const auto sotto = costruita(b, profondita + 1); sotto.first) {
                        r.first = true;
                        if (r.second.isEmpty()) r.second = sotto.second;
                    }
                }
        visti.insert(nome, r);
        return r;
    };
    // Whether a class is a scroll area of Qt's, or of the game's built on one.
    std::function<bool(const QString&, int)> scorre = [&](const QString& nome, int profondita) {
        if (kAreeDiScorrimento.contains(nome)) return true;
        if (profondita < 20)
            for (auto k = tutte.constFind(nome); k != tutte.constEnd() && k.key() == nome; ++k)
                for (const QString& b : k->basi)
                    if (scorre(b, profondita + 1)) return true;
        return false;
    };
    std::vector<Rilievo> r;
    for (auto it = tutte.constBegin(); it != tutte.constEnd(); ++it) {
        const Classe& k = it.value();
        if (k.sostituiti.empty()) continue;
        bool eccezione = false;
        for (const auto& e : eccezioni) eccezione = eccezione || (k.file == QLatin1String(e.file) && it.key() == QLatin1String(e.classe));
        if (eccezione) continue;
        const auto [diQtOBordo, bordo] = costruita(it.key(), 0);
        for (const Sostituito& f : k.sostituiti) {
            const auto rileva = [&](const QString& perche) {
                r.push_back(
                    {k.file, Riga(*k.codice, f.dove), it.key() + QStringLiteral(" overrides ") + f.nome + QStringLiteral("(): ") + perche});
            };
            if (f.nome.startsWith(u'~') || delGioco.contains(f.nome)) continue;
            if (kPropri.contains(f.nome)) {
                rileva(QStringLiteral("a class built on ConBordo overrides evento() and filtra()"));
            } else if (GestoriDegliEventi().contains(f.nome)) {
                if (bordo.isEmpty()) rileva(QStringLiteral("its class is not built on ConBordo"));
                else if (kDallaVista.contains(f.nome) && scorre(bordo, 0))
                    rileva(QStringLiteral("a scroll area's viewport hands it its events past ConBordo's edge: take them in a "
                                          "filter of the viewport's (filtra)"));
            } else if (kRisposte.contains(f.nome)) {
                if (f.vuoto) continue;  // does nothing: nothing to let out
                if (bordo.isEmpty())
                    rileva(QStringLiteral("Qt calls it on Escape and on the window's close with no edge: build the dialog on "
                                          "ConBordo<QDialog>"));
                else if (bordo != QLatin1String("QDialog"))
                    rileva(QStringLiteral("Qt's own dialog calls it from its buttons, which it connects itself, with no edge: "
                                          "build on ConBordo<QDialog>"));
            } else if (diQtOBordo) {
                rileva(QStringLiteral("Qt calls it where no edge is known to stand: run its work from a handler behind its edge"));
            }
        }
    }
    return r;
}

}  // namespace

TEST(Bordi, NoHandlerIsConnectedButThroughTheEdge) {
    EXPECT_GT(SorgentiDelGioco().size(), 300u);
    for (const Rilievo& r : LegatureSenzaBordo(SorgentiDelGioco())) ADD_FAILURE() << r;
}

TEST(Bordi, EveryClassThatHandlesItsOwnEventsIsBuiltOnTheEdge) {
    int classi = 0;
    for (const Rilievo& r : ClassiSenzaBordo(SorgentiDelGioco(), &classi)) ADD_FAILURE() << r;
    EXPECT_GT(classi, 100);
}

// A line comment whose line ends in a backslash goes on over the next line:
// an opening of a block comment there hides none of the code after it. (It
// cannot stand in a source built to take the edge: -Wall warns of it, and
// the game's sources compile with warnings as errors.)
TEST(Bordi, ALineCommentJoinedToTheNextLineHidesNoCodeAfterIt) {
    const QString testo = QStringLiteral("// the folder C:\\\n/* still the line comment\nQObject::connect(a, b);\n// */\n");
    std::vector<int> righe;
    for (const Rilievo& r : LegatureSenzaBordo({{QStringLiteral("prova.cpp"), SoloCodice(testo)}})) righe.push_back(r.riga);
    EXPECT_EQ(righe, std::vector<int>{3});
}

namespace {

// A source built to take the edge one way, each line the check must name
// marked "// flagged" (tests/core/bordi).
struct Aggirato {
    const char* nome;
    const char* file;
    const char* come;
};

void PrintTo(const Aggirato& a, std::ostream* os) { *os << a.file << " (" << a.come << ')'; }

const Aggirato kAggirati[] = {
    {"ADialogsAnswerThatWorks", "DialogoCheLavora.cpp",
     "a plain dialog's accept, reject and done doing work; Qt's own dialog's done on ConBordo"},
    {"AMenusActionWithItsHandler", "AzioneConGestore.cpp",
     "addAction given a lambda, a member function, a receiver and slot, on a menu, a tool bar and a widget"},
    {"AConnectAfterATextThatLooksLikeAComment", "ConnectDopoUnTesto.cpp",
     "raw connects after strings, raw strings, characters and comments that hold /*, */, // and quotes"},
    {"AShortcutWithItsHandler", "ScorciatoiaConGestore.cpp", "QShortcut made with a lambda, a member function or a slot"},
    {"AFuturesContinuation", "Continuazione.cpp", "QFuture::then, onFailed and onCanceled"},
    {"ADialogOpenedWithItsSlot", "AperturaConSlot.cpp", "a message box's and a file dialog's open(receiver, member)"},
    {"AnotherFunctionOfQtsOverridden", "AltroDiQt.cpp", "Qt functions with no edge before them: sizeHint, nativeEvent, viewportEvent"},
    {"AScrollAreasViewportsHandlers", "AreaDiScorrimento.cpp",
     "the handlers of the viewport's events on ConBordo over a scroll area of Qt's, or of the game's"},
};

class Aggirati : public ::testing::TestWithParam<Aggirato> {};

TEST_P(Aggirati, TheCheckNamesEveryLineThatTakesTheEdgeAndNoOther) {
    const QString file = QStringLiteral("tests/core/bordi/") + QLatin1String(GetParam().file);
    const QString percorso = corvana::test::SorgenteProgetto() + file;
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
    const QStringList righe = QString::fromUtf8(f.readAll()).split(u'\n');
    std::vector<int> attese;
    for (int i = 0; i < righe.size(); ++i)
        if (righe[i].endsWith(QLatin1String("// flagged"))) attese.push_back(i + 1);
    ASSERT_FALSE(attese.empty()) << "no line of " << file.toStdString() << " is marked";
    // read as if it were one of the game's sources, beside them
    std::vector<Sorgente> sorgenti = SorgentiDelGioco();
    sorgenti.push_back(LeggiSorgente(percorso, file));
    std::vector<Rilievo> rilievi = LegatureSenzaBordo(sorgenti);
    for (Rilievo& r : ClassiSenzaBordo(sorgenti)) rilievi.push_back(std::move(r));
    std::vector<int> trovate;
    std::string detto;
    for (const Rilievo& r : rilievi) {
        ASSERT_EQ(r.file, file) << r;  // the game's own sources are clean
        trovate.push_back(r.riga);
        std::ostringstream riga;
        riga << r;
        detto += "\n  " + riga.str();
    }
    std::sort(trovate.begin(), trovate.end());
    trovate.erase(std::unique(trovate.begin(), trovate.end()), trovate.end());
    EXPECT_EQ(trovate, attese) << "found:" << detto;
}

INSTANTIATE_TEST_SUITE_P(Bordi, Aggirati, ::testing::ValuesIn(kAggirati),
                         [](const ::testing::TestParamInfo<Aggirato>& i) { return std::string(i.param.nome); });

}  // namespace
