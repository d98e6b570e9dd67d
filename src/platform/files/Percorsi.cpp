#include "platform/files/Percorsi.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcessEnvironment>

namespace corvana {

namespace {

// The installation folder: set by the start (or a test's folder, which puts
// it back), no reset.
QString& cartella() {
    static QString c;
    return c;
}

struct Elenco {
    QDateTime modificata;          // the folder's time when listed
    qint64 letta = 0;              // when it was listed (ms since the epoch)
    QHash<QString, QString> nomi;  // lower case → name on disk
};

// Each listing is checked against its folder's time when read: no reset.
QHash<QString, Elenco>& cache() {
    static QHash<QString, Elenco> c;
    return c;
}

// The entry of `dir` whose name equals `nome` without regard to case.
QString trova(const QString& dir, const QString& nome) {
    const QFileInfo info(dir);
    if (!info.isDir()) return {};
    Elenco& e = cache()[dir];
    const QString chiave = nome.toLower();
    // A folder's time moves by the clock's ticks: a name written in the tick
    // of the listing leaves it unchanged. While the listing is that young, a
    // name it lacks is looked for again on the disk.
    const bool giovane = e.letta - e.modificata.toMSecsSinceEpoch() < 2000;
    if (e.modificata != info.lastModified() || e.nomi.isEmpty() || (giovane && !e.nomi.contains(chiave))) {
        e.modificata = info.lastModified();
        e.letta = QDateTime::currentMSecsSinceEpoch();
        e.nomi.clear();
        const QStringList voci = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& v : voci) e.nomi.insert(v.toLower(), v);
    }
    return e.nomi.value(chiave);
}

QStringList parti(const QString& relativo) {
    QString r = relativo;
    r.replace(u'\\', u'/');
    return r.split(u'/', Qt::SkipEmptyParts);
}

}  // namespace

QString PercorsoGioco() { return cartella(); }

void ImpostaPercorsoGioco(const QString& c) {
    QString p = QDir::cleanPath(QDir(c).absolutePath());
    if (!p.endsWith(u'/')) p += u'/';
    cartella() = p;
}

QString CartellaInstallazione(const QString& cartellaEseguibile) {
    const QString env = qEnvironmentVariable("CORVANA_DIR");
    return env.isEmpty() ? cartellaEseguibile : env;
}

QString RisolviFile(const QString& relativo, const QString& radice) {
    QString dir = radice.isEmpty() ? cartella() : radice;
    if (dir.endsWith(u'/')) dir.chop(1);
    const QStringList p = parti(relativo);
    if (p.isEmpty() || dir.isEmpty()) return {};
    for (int i = 0; i < p.size() - 1; ++i) {
        const QString n = trova(dir, p[i]);
        if (n.isEmpty()) return {};
        dir += u'/' + n;
    }
    const QString ultimo = p.last();
    QString n = trova(dir, ultimo);
    if (n.isEmpty()) {
        const QString lower = ultimo.toLower();
        for (const char* ext : {".gif", ".jpg", ".ico", ".jpeg", ".bmp"}) {
            if (lower.endsWith(QLatin1String(ext))) {
                n = trova(dir, ultimo.left(ultimo.lastIndexOf(u'.')) + QStringLiteral(".png"));
                break;
            }
        }
    }
    if (n.isEmpty() || !QFileInfo(dir + u'/' + n).isFile()) return {};
    return dir + u'/' + n;
}

QString PercorsoFile(const QString& relativo) {
    QString dir = cartella();
    if (dir.endsWith(u'/')) dir.chop(1);
    const QStringList p = parti(relativo);
    for (int i = 0; i < p.size(); ++i) {
        const QString n = trova(dir, p[i]);
        dir += u'/' + (n.isEmpty() ? p[i] : n);
    }
    return dir;
}

QStringList ElencaFile(const QString& cartellaRelativa, const QString& filtro) {
    const QString dir = PercorsoFile(cartellaRelativa);
    QDir d(dir);
    d.setNameFilters({filtro});
    d.setFilter(QDir::Files);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    return d.entryList();
}

void SvuotaCacheFile() { cache().clear(); }

QStringList LeggiRigheBrevi(const QString& percorso, int righe, qint64 massimo) {
    const QFileInfo info(percorso);
    if (!info.isFile() || info.size() > massimo) return {};
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Read no more than the size allowed, whatever the file became meanwhile.
    QString testo = QString::fromUtf8(f.read(massimo));
    testo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    testo.replace(u'\r', u'\n');
    QStringList r = testo.split(u'\n');
    if (testo.endsWith(u'\n')) r.removeLast();
    if (r.size() > righe) r.erase(r.begin() + righe, r.end());
    return r;
}

}  // namespace corvana
