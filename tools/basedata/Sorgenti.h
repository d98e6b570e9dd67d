#pragma once
// Reading the readable sources of the base data: UTF-8 text tables with one
// record a line, fields separated by ';', a header line naming the fields,
// and '#' comment lines.
#include <QHash>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace corvana::basedata {

// A fault in the sources or in what they would produce, with the file and
// line where it lies.
class ErroreSorgenti : public std::runtime_error {
public:
    explicit ErroreSorgenti(const QString& messaggio) : std::runtime_error(messaggio.toStdString()) {}
    QString messaggio() const { return QString::fromUtf8(what()); }
};

struct RigaCsv {
    int linea = 0;
    QStringList campi;
};

class TabellaCsv {
public:
    // Reads `file`; with `colonne` given, the header must name them (any
    // order) and every record must have as many fields as the header.
    static TabellaCsv leggi(const QString& file, const QStringList& colonne = {});

    const std::vector<RigaCsv>& righe() const { return righe_; }
    QString campo(const RigaCsv& r, const QString& colonna) const;
    int intero(const RigaCsv& r, const QString& colonna) const;  // fails when not a whole number
    int interoOpzionale(const RigaCsv& r, const QString& colonna, int seVuoto) const;
    [[noreturn]] void errore(const RigaCsv& r, const QString& testo) const;
    QString file() const { return file_; }

private:
    QString file_;
    QHash<QString, int> indici_;
    std::vector<RigaCsv> righe_;
};

}  // namespace corvana::basedata
