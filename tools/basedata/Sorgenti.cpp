/*
 * Parses ';'-separated UTF-8 text tables into a map from header name to field index and a list of
 * records that keep their line number in the file, then reads record fields by column name. leggi
 * must build the table first. campo, intero and interoOpzionale then look columns up in the
 * lowercase header map. Every failure goes through errore, which throws ErroreSorgenti naming the
 * file and the line.
 */
#include "Sorgenti.h"

#include <QFile>
#include <QFileInfo>

namespace corvana::basedata {

TabellaCsv TabellaCsv::leggi(const QString& file, const QStringList& colonne) {
    TabellaCsv t;
    t.file_ = file;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) throw ErroreSorgenti(QStringLiteral("Il file %1 non esiste o non si può leggere.").arg(file));
    const QString testo = QString::fromUtf8(f.readAll());
    // Splitting on '\n' and dropping a trailing '\r' below accepts both LF and CRLF files.
    const QStringList linee = testo.split(u'\n');
    bool intestazione = true;
    int nCampi = 0;
    for (int i = 0; i < linee.size(); ++i) {
        QString l = linee[i];
        if (l.endsWith(u'\r')) l.chop(1);
        // Blank and '#' lines are skipped before the header too, so the header is the first line
        // that is neither; only a '#' in the first column marks a comment.
        if (l.trimmed().isEmpty() || l.startsWith(u'#')) continue;
        QStringList campi = l.split(u';');
        for (QString& c : campi) c = c.trimmed();
        if (intestazione) {
            intestazione = false;
            nCampi = static_cast<int>(campi.size());
            // Names are stored lowercase, so column lookups ignore case; with a duplicate name,
            // insert keeps the later index.
            for (int c = 0; c < campi.size(); ++c) t.indici_.insert(campi[c].toLower(), c);
            for (const QString& c : colonne)
                if (!t.indici_.contains(c.toLower()))
                    throw ErroreSorgenti(QStringLiteral("%1: manca la colonna %2 nell'intestazione.").arg(QFileInfo(file).fileName(), c));
            continue;
        }
        // Header "a;b;c" with record "1;2" fails here with 2 fields instead of 3; the number given
        // is the 1-based line in the file, comment lines included.
        if (campi.size() != nCampi)
            throw ErroreSorgenti(QStringLiteral("%1, riga %2: %3 campi invece di %4.")
                                     .arg(QFileInfo(file).fileName())
                                     .arg(i + 1)
                                     .arg(campi.size())
                                     .arg(nCampi));
        t.righe_.push_back({i + 1, campi});
    }
    // Still true only when no header was found: an empty file or one of blanks and comments.
    if (intestazione) throw ErroreSorgenti(QStringLiteral("%1: il file è vuoto.").arg(QFileInfo(file).fileName()));
    return t;
}

QString TabellaCsv::campo(const RigaCsv& r, const QString& colonna) const {
    // -1 marks a column the header does not name.
    const int i = indici_.value(colonna.toLower(), -1);
    if (i < 0) errore(r, QStringLiteral("colonna %1 sconosciuta").arg(colonna));
    return r.campi[i];
}

int TabellaCsv::intero(const RigaCsv& r, const QString& colonna) const {
    bool ok = false;
    const int v = campo(r, colonna).toInt(&ok);
    if (!ok) errore(r, QStringLiteral("%1 non è un numero intero: \"%2\"").arg(colonna, campo(r, colonna)));
    return v;
}

int TabellaCsv::interoOpzionale(const RigaCsv& r, const QString& colonna, int seVuoto) const {
    // An empty field gives seVuoto; a non-empty one must still be a whole number.
    return campo(r, colonna).isEmpty() ? seVuoto : intero(r, colonna);
}

void TabellaCsv::errore(const RigaCsv& r, const QString& testo) const {
    throw ErroreSorgenti(QStringLiteral("%1, riga %2: %3").arg(QFileInfo(file_).fileName()).arg(r.linea).arg(testo));
}

}  // namespace corvana::basedata
