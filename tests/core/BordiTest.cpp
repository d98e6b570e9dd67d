// Every handler of the game's runs behind its edge by construction: read
// from the sources, a handler is connected only through the edge's one way
// (Collega, Rinvia: platform/ui/Bordo.h), never by Qt's own connect, single
// shot, timeout call or queued call; and a class that overrides an event
// handler of Qt's is built on ConBordo, which runs its every event, and what
// its filters see, behind the edge, and overrides neither event() nor
// eventFilter() itself. The exceptions are named below, with their reasons.
#include "support/Supporto.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A file's text without its comments (each line kept, so that a line
// number still points at the source).
QString SenzaCommenti(const QString& testo) {
    static const QRegularExpression blocco(QStringLiteral(R"(/\*.*?\*/)"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression riga(QStringLiteral(R"(//[^\n]*)"));
    QString t = testo;
    for (auto m = blocco.globalMatch(testo); m.hasNext();) {
        const auto b = m.next();
        QString vuoto = b.captured();
        for (QChar& c : vuoto)
            if (c != u'\n') c = u' ';
        t.replace(b.capturedStart(), b.capturedLength(), vuoto);
    }
    return t.replace(riga, QString());
}

struct Sorgente {
    QString nome;   // from src/
    QString testo;  // without comments
};

std::vector<Sorgente> Sorgenti() {
    std::vector<Sorgente> r;
    const QString radice = corvana::test::SorgenteProgetto() + QStringLiteral("src/");
    for (QDirIterator it(radice, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString nome = it.next();
        QFile f(nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        r.push_back({nome.mid(radice.size()), SenzaCommenti(QString::fromUtf8(f.readAll()))});
    }
    return r;
}

int Riga(const QString& testo, qsizetype dove) { return static_cast<int>(testo.left(dove).count(u'\n')) + 1; }

// The edge's one way itself: Collega and Rinvia connect through Qt, and
// ConBordo overrides event() and eventFilter() to run the rest behind it.
const QString kBordo = QStringLiteral("platform/ui/Bordo.h");

}  // namespace

TEST(Bordi, NoHandlerIsConnectedButThroughTheEdge) {
    const QRegularExpression grezzo(QStringLiteral(R"(\b(connect|singleShot|callOnTimeout|invokeMethod)\s*\()"));
    const std::vector<Sorgente> sorgenti = Sorgenti();
    EXPECT_GT(sorgenti.size(), 300u);
    for (const Sorgente& s : sorgenti) {
        if (s.nome == kBordo) continue;
        for (auto m = grezzo.globalMatch(s.testo); m.hasNext();) {
            const auto c = m.next();
            ADD_FAILURE() << "src/" << s.nome.toStdString() << ':' << Riga(s.testo, c.capturedStart()) << ": "
                          << c.captured(1).toStdString()
                          << " with no edge: connect through Collega, or call later through Rinvia (platform/ui/Bordo.h)";
        }
    }
}

TEST(Bordi, EveryClassThatHandlesItsOwnEventsIsBuiltOnTheEdge) {
    // Qt's handlers of an object's own events, and the two every other runs through.
    const QString gestori = QStringLiteral(
        "event|eventFilter|notify|mousePressEvent|mouseReleaseEvent|mouseDoubleClickEvent|mouseMoveEvent|wheelEvent|keyPressEvent|"
        "keyReleaseEvent|focusInEvent|focusOutEvent|enterEvent|leaveEvent|paintEvent|moveEvent|resizeEvent|closeEvent|contextMenuEvent|"
        "tabletEvent|actionEvent|dragEnterEvent|dragMoveEvent|dragLeaveEvent|dropEvent|showEvent|hideEvent|changeEvent|timerEvent|"
        "childEvent|customEvent|inputMethodEvent|nativeEvent|viewportEvent");
    const QRegularExpression sostituito(QStringLiteral(R"(\b(%1)\s*\([^;{]*\)\s*(const\s*)?(override|final)\b)").arg(gestori));
    const QRegularExpression classe(QStringLiteral(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)"));
    // The classes that may override event() or eventFilter(), or notify(), and why.
    const struct {
        const char* file;
        const char* classe;
        const char* perche;
    } eccezioni[] = {
        {"platform/ui/Bordo.h", "ConBordo", "the edge itself: its event() and eventFilter() run every other handler behind it"},
        {"app/Applicazione.h", "Applicazione",
         "the application object: its event() takes the request to end the game, its notify() is the last catch of an error that "
         "passed a handler with no edge"},
    };
    struct Classe {
        QString file;
        int riga;
        QStringList basi;
        QStringList sostituiti;
    };
    // by name: two files may each define a class of the same name of their own
    QMultiHash<QString, Classe> classi;
    for (const Sorgente& s : Sorgenti())
        for (auto m = classe.globalMatch(s.testo); m.hasNext();) {
            const auto c = m.next();
            // the class's body, up to its closing brace
            qsizetype fine = c.capturedEnd();
            for (int livello = 1; livello > 0 && fine < s.testo.size(); ++fine)
                livello += s.testo[fine] == u'{' ? 1 : s.testo[fine] == u'}' ? -1 : 0;
            Classe k{s.nome, Riga(s.testo, c.capturedStart()), {}, {}};
            for (QString b : c.captured(2).split(u',')) {
                b = b.trimmed().remove(QRegularExpression(QStringLiteral(R"(^(public|protected|private|virtual)\s+)")));
                k.basi << b.section(u'<', 0, 0).section(QStringLiteral("::"), -1).trimmed() +
                              (b.contains(u'<') ? QStringLiteral("<") : QString());
            }
            const QString corpo = s.testo.mid(c.capturedEnd(), fine - c.capturedEnd());
            for (auto o = sostituito.globalMatch(corpo); o.hasNext();) k.sostituiti << o.next().captured(1);
            classi.insert(c.captured(1), k);
        }
    EXPECT_GT(classi.size(), 100);
    // Built on the edge: on ConBordo, or on a class of the game's built on it.
    QHash<QString, bool> conBordo;
    std::function<bool(const QString&, int)> costruitaSulBordo = [&](const QString& nome, int profondita) {
        if (const auto it = conBordo.constFind(nome); it != conBordo.constEnd()) return *it;
        bool si = false;
        if (profondita < 20)
            for (auto k = classi.constFind(nome); k != classi.constEnd() && k.key() == nome; ++k)
                for (const QString& b : k->basi) si = si || b == QLatin1String("ConBordo<") || costruitaSulBordo(b, profondita + 1);
        conBordo.insert(nome, si);
        return si;
    };
    for (auto it = classi.constBegin(); it != classi.constEnd(); ++it) {
        const Classe& k = it.value();
        if (k.sostituiti.isEmpty()) continue;
        bool eccezione = false;
        for (const auto& e : eccezioni) eccezione = eccezione || (k.file == QLatin1String(e.file) && it.key() == QLatin1String(e.classe));
        if (eccezione) continue;
        const std::string dove = "src/" + k.file.toStdString() + ':' + std::to_string(k.riga) + ": " + it.key().toStdString();
        for (const char* proprio : {"event", "eventFilter", "notify"})
            EXPECT_FALSE(k.sostituiti.contains(QLatin1String(proprio)))
                << dove << " overrides " << proprio << "(): a class built on ConBordo overrides evento() and filtra()";
        EXPECT_TRUE(costruitaSulBordo(it.key(), 0))
            << dove << " overrides " << k.sostituiti.join(QStringLiteral(", ")).toStdString() << " and is not built on ConBordo";
    }
}
