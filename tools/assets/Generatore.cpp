/*
 * Turns the art definitions and the optional base database into the installation folder's
 * pictures, sounds and data files. Genera drives one run: it fingerprints the inputs and, if a
 * stamp file shows the same fingerprint and every file it lists still exists, it draws nothing.
 * Otherwise it loads the Arte definitions, draws the manifest entries through GeneraVoce, then
 * draws the club, jersey, flag and extra competition files from the tables LeggiBase reads. All
 * drawing goes through one Uscita, which collects the written paths and errors. The stamp is
 * rewritten last.
 */
#include "Generatore.h"
#include "Azioni.h"
#include "Disegni.h"
#include "Ritratti.h"
#include "Stile.h"
#include "Suoni.h"

#include "core/Contesto.h"
#include "platform/db/Database.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <algorithm>

namespace corvana::assets {

bool Arte::carica(const QString& cartellaDati, QString& errore) {
    const QDir d(cartellaDati);
    // The && chain loads the manifest, then flags, then jerseys; the first failure stops the chain
    // and leaves its own message in errore.
    return Manifesto::leggi(d.filePath(QStringLiteral("manifesto.txt")), manifesto, errore) &&
           bandiere.carica(d.filePath(QStringLiteral("bandiere.txt")), errore) &&
           maglie.carica(d.filePath(QStringLiteral("maglie.txt")), errore);
}

namespace {

// Rejects empty names and any name containing '/', '\', ':' or "..", so a name read from the
// database stays a single file name below its folder; "a..b.gif" is rejected as well.
bool NomeSicuro(const QString& nome) {
    return !nome.isEmpty() && !nome.contains(u'/') && !nome.contains(u'\\') && !nome.contains(QStringLiteral("..")) && !nome.contains(u':');
}

// Lists the base name first, then one name per variant suffix, e.g. "ok.gif" with varianti
// {"_giu"} gives "ok.gif", "ok_giu.gif".
QStringList TuttiINomi(const Voce& v) {
    QStringList nomi{v.nome};
    for (const QString& s : v.varianti) nomi << NomeVariante(v.nome, s);
    return nomi;
}

void GeneraVoce(const Voce& v, Uscita& out, QStringList& note) {
    const QString& t = v.tipo;
    // Prefixes the entry's folder unless it is empty, so entries placed before any cartella
    // directive land at the output root.
    auto salva = [&](const QImage& img, const QString& nome) {
        out.salvaImmagine(img, v.cartella.isEmpty() ? nome : v.cartella + u'/' + nome);
    };
    if (t == u"pulsante") {
        // Each button name is drawn on its own because StatoDaNome derives the drawn state from
        // that name.
        for (const QString& nome : TuttiINomi(v)) salva(Pulsante(v, StatoDaNome(nome)), nome);
        return;
    }
    if (t == u"competizione") {
        const QColor c = ColoreDa(v.valore(QStringLiteral("colore"), QStringLiteral("blu")));
        salva(LogoCompetizione(v.dimensione, v.testo, c, v.valore(QStringLiteral("titolo"))), v.nome);
        // Each competition also gets a 16x16 copy named with "_mini" and drawn without a title.
        salva(LogoCompetizione(QSize(16, 16), v.testo, c, {}), NomeVariante(v.nome, QStringLiteral("_mini")));
        return;
    }
    if (t == u"ritratti") {
        // Defaults to 40 portraits when n= is absent; a value that does not parse gives 0 and the
        // loop writes nothing.
        const int quanti = v.valore(QStringLiteral("n"), QStringLiteral("40")).toInt();
        for (int i = 1; i <= quanti; ++i) {
            // %2 fills in twice and the number is padded to three digits, e.g. cartella "X", nome
            // "bi", i=7 gives "X/bi/bi007.jpg".
            const QString file = QStringLiteral("%1/%2/%2%3.jpg").arg(v.cartella, v.nome).arg(i, 3, 10, QChar(u'0'));
            out.salvaJpeg(Ritratto(v.nome, i, v.dimensione), file);
        }
        return;
    }
    if (t == u"azione") {
        // An empty description marks an unknown action name; it becomes a note, not an error, and
        // no file is written.
        const QByteArray json = DescriviAzione(v.nome);
        if (json.isEmpty()) note << QStringLiteral("manifest line %1: unknown action %2").arg(v.riga).arg(v.nome);
        else out.salvaDati(json, v.cartella + u'/' + v.nome + QStringLiteral(".json"));
        return;
    }
    if (t == u"suono") {
        const int numero = v.valore(QStringLiteral("numero"), QStringLiteral("1")).toInt();
        // The length is kept within 1 to 120 seconds: a missing or unparsable value of 0 becomes
        // 1, and 500 becomes 120.
        const double secondi = std::clamp(v.valore(QStringLiteral("secondi"), QStringLiteral("25")).toDouble(), 1.0, 120.0);
        out.salvaDati(SuonoFolla(numero, secondi), v.cartella + u'/' + v.nome);
        return;
    }
    if (t == u"testo") {
        out.salvaDati(v.testo.toUtf8(), v.cartella + u'/' + v.nome);
        return;
    }
    // The remaining kinds each make one image, drawn once and saved under every name of the entry.
    QImage img;
    if (t == u"icona") img = Icona(v);
    else if (t == u"distintivo") img = Distintivo(v);
    else if (t == u"casella") img = Casella(v);
    else if (t == u"sfondo") img = Sfondo(v);
    else if (t == u"stelle") img = Stelle(v);
    else if (t == u"barra") img = Barra(v);
    else if (t == u"quarti") img = Quarti(v);
    else if (t == u"tabellone") img = Tabellone(v);
    else if (t == u"schede") img = Schede(v);
    else if (t == u"ruota") img = Ruota(v);
    else if (t == u"arena") img = Arena(v);
    else if (t == u"trofeo") img = Trofeo(v);
    else if (t == u"intestazione") img = Intestazione(v);
    else if (t == u"ombra") img = Ombra(v);
    else {
        // An unknown kind writes nothing and only adds a note, so one bad entry does not stop the
        // run.
        note << QStringLiteral("manifest line %1: unknown kind '%2'").arg(v.riga).arg(t);
        return;
    }
    for (const QString& nome : TuttiINomi(v)) salva(img, nome);
}

}  // namespace

// First pass: for each row, keeps the smallest caption size among its buttons, e.g. sizes 12 and
// 10 in row "menu" leave 10.
std::vector<Voce> VociDaDisegnare(const Manifesto& m) {
    // The buttons of a row (key fila=) write their captions at one size: the
    // smallest at which each of them fits alone.
    QHash<QString, double> corpi;
    for (const Voce& v : m.voci) {
        const QString fila = v.valore(QStringLiteral("fila"));
        // Only buttons that have a fila= key are measured; a size of 0 or less is ignored.
        const double c = v.tipo == u"pulsante" && !fila.isEmpty() ? CorpoDidascalia(v) : 0;
        if (c > 0) corpi[fila] = corpi.contains(fila) ? std::min(corpi[fila], c) : c;
    }
    // Works on a copy because the manifest stays const. Any entry whose fila= names a measured
    // row, button or not, gets corpo=, and it replaces a corpo= already written in the manifest.
    std::vector<Voce> voci = m.voci;
    for (Voce& v : voci)
        if (const auto it = corpi.constFind(v.valore(QStringLiteral("fila"))); it != corpi.constEnd())
            v.param.insert(QStringLiteral("corpo"), QString::number(*it));
    return voci;
}

void GeneraManifesto(const Arte& arte, Uscita& out, QStringList& note) {
    // Entries are drawn in manifest order, so a later entry with the same path writes over an
    // earlier one.
    for (const Voce& v : VociDaDisegnare(arte.manifesto)) GeneraVoce(v, out, note);
}

// Appends to d without clearing it. Requires SQUADRE_BASE, Tab_Base and T_serie; any exception
// from the database is turned into false with the path and message in errore.
bool LeggiBase(const QString& percorso, DatiBase& d, QString& errore) {
    try {
        auto db = Database::apri(percorso, PasswordGioco(), false);
        for (const QString& t : {QStringLiteral("SQUADRE_BASE"), QStringLiteral("Tab_Base"), QStringLiteral("T_serie")})
            if (!db->esisteTabella(t)) {
                errore = QStringLiteral("%1: table %2 is missing").arg(percorso, t);
                return false;
            }
        QSet<QString> stati;
        // Ordering by Id keeps club order, and therefore note order, the same from run to run.
        auto cur = db->query(QStringLiteral("SELECT Id, Squadra, Citta, Serie, Stato, Logo, Maglia FROM SQUADRE_BASE ORDER BY Id"));
        while (cur.next()) {
            DatiClub c;
            c.id = int(cur[QStringLiteral("Id")].toLong());
            c.squadra = cur[QStringLiteral("Squadra")].toString();
            c.citta = cur[QStringLiteral("Citta")].toString();
            c.serie = cur[QStringLiteral("Serie")].toString();
            // Nation codes are trimmed and upper-cased so " ita" and "ITA" count as one; empty
            // codes are not collected.
            c.stato = cur[QStringLiteral("Stato")].toString().trimmed().toUpper();
            c.logo = cur[QStringLiteral("Logo")].toString().trimmed();
            c.maglia = cur[QStringLiteral("Maglia")].toString().trimmed();
            if (!c.stato.isEmpty()) stati.insert(c.stato);
            d.club.push_back(c);
        }
        // Tab_Base rows keyed STATI add nation codes even when no club uses them.
        auto st =
            db->query(QStringLiteral("SELECT Valore FROM Tab_Base WHERE Chiave = ? ORDER BY rowid"), {Valore(QStringLiteral("STATI"))});
        while (st.next()) {
            const QString c = st[QStringLiteral("Valore")].toString().trimmed().toUpper();
            if (!c.isEmpty()) stati.insert(c);
        }
        // The player table is optional; its three code columns are merged into one distinct list.
        if (db->esisteTabella(QStringLiteral("GIOCATORI_BASE"))) {
            auto g = db->query(QStringLiteral("SELECT DISTINCT Stato FROM GIOCATORI_BASE UNION SELECT DISTINCT Nascita FROM GIOCATORI_BASE "
                                              "UNION SELECT DISTINCT Nazionale FROM GIOCATORI_BASE"));
            while (g.next()) {
                const QString c = g.valore(0).toString().trimmed().toUpper();
                if (!c.isEmpty()) stati.insert(c);
            }
        }
        // The set has no fixed order, so the codes are sorted before use.
        d.stati = QStringList(stati.begin(), stati.end());
        d.stati.sort();
        auto ts = db->query(QStringLiteral("SELECT LOGO_BL, DESCRIZIONE FROM T_serie ORDER BY rowid"));
        while (ts.next()) {
            const QString logo = ts[QStringLiteral("LOGO_BL")].toString().trimmed();
            if (logo.isEmpty()) continue;
            // Logos are deduplicated case-insensitively: the first spelling and its DESCRIZIONE
            // win, e.g. "Comp_A.png" then "comp_a.png" keeps only the first.
            if (!d.titoli.contains(logo.toLower())) {
                d.loghiCompetizioni << logo;
                d.titoli.insert(logo.toLower(), ts[QStringLiteral("DESCRIZIONE")].toString());
            }
        }
    } catch (const std::exception& e) {
        // Reached when the database cannot be opened or queried.
        errore = QStringLiteral("%1: %2").arg(percorso, QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Draws the files that depend on the base database. A club whose logo is unusable still has its
// jersey code checked.
void GeneraDaBase(const Arte& arte, const DatiBase& base, Uscita& out, QStringList& note) {
    QSet<QString> maglie;
    for (const DatiClub& c : base.club) {
        if (!NomeSicuro(c.logo)) {
            note << QStringLiteral("club %1: unusable Logo '%2', no logo drawn").arg(c.id).arg(c.logo);
        } else {
            ColoriMaglia colori = arte.maglie.colori(c.maglia);
            // The same logo file name is written at 60x34 under Loghi and at 31x18 under
            // Loghi/Small.
            out.salvaImmagine(LogoClub(c, colori, arte.bandiere, QSize(60, 34)), QStringLiteral("Graphics/Loghi/") + c.logo);
            out.salvaImmagine(LogoClub(c, colori, arte.bandiere, QSize(31, 18)), QStringLiteral("Graphics/Loghi/Small/") + c.logo);
        }
        // Usable jersey codes are upper-cased into a set, so clubs that share a code produce one
        // pair of files.
        if (!NomeSicuro(c.maglia)) note << QStringLiteral("club %1: unusable Maglia '%2'").arg(c.id).arg(c.maglia);
        else maglie.insert(c.maglia.toUpper());
    }
    QStringList codici(maglie.begin(), maglie.end());
    codici.sort();
    for (const QString& m : codici) {
        bool conosciuto = true;
        // Called only for its conosciuto flag; an unknown code is still drawn below.
        arte.maglie.colori(m, &conosciuto);
        if (!conosciuto) note << QStringLiteral("jersey code %1 has no colours; drawn in a colour of its own").arg(m);
        // Each code gets two files: disegna with false writes CODE.ICO, with true writes
        // CODE_H.ICO.
        out.salvaImmagine(arte.maglie.disegna(m, false), QStringLiteral("Graphics/JERSEY/%1.ICO").arg(m));
        out.salvaImmagine(arte.maglie.disegna(m, true), QStringLiteral("Graphics/JERSEY/%1_H.ICO").arg(m));
    }
    for (const QString& s : base.stati) {
        if (!NomeSicuro(s)) {
            note << QStringLiteral("unusable nation code '%1'").arg(s);
            continue;
        }
        // A nation without a flag design is still drawn, and a note records it.
        if (!arte.bandiere.conosce(s)) note << QStringLiteral("nation %1 has no flag design; drawn as a plain flag").arg(s);
        // Flag icons are written at 16 and at 48 pixels.
        out.salvaImmagine(arte.bandiere.disegnaIcona(s, 16), QStringLiteral("Graphics/Flags/%1.ico").arg(s));
        out.salvaImmagine(arte.bandiere.disegnaIcona(s, 48), QStringLiteral("Graphics/Flags_Big/%1.ico").arg(s));
    }
    // Competition logos named by the database but not drawn by the manifest.
    QSet<QString> noti;
    // Manifest competition names are lower-cased so the database logos they already cover are
    // skipped whatever their case.
    for (const Voce& v : arte.manifesto.voci)
        if (v.tipo == u"competizione") noti.insert(v.nome.toLower());
    for (const QString& logo : base.loghiCompetizioni) {
        if (noti.contains(logo.toLower())) continue;
        if (!NomeSicuro(logo)) {
            note << QStringLiteral("unusable competition logo '%1'").arg(logo);
            continue;
        }
        // The caption comes from the file name, e.g. "Comp_Coppa.png" gives "Comp_Coppa", then
        // "Coppa", drawn as "COPPA".
        QString sigla = QFileInfo(logo).completeBaseName();
        if (sigla.startsWith(QStringLiteral("Comp_"), Qt::CaseInsensitive)) sigla = sigla.mid(5);
        note << QStringLiteral("competition logo %1 is not in the manifest; drawn with its file name").arg(logo);
        // titoli holds every logo in loghiCompetizioni under its lower-case key, so each drawn
        // logo finds its first description.
        const QString titolo = base.titoli.value(logo.toLower());
        out.salvaImmagine(LogoCompetizione(QSize(50, 50), sigla.toUpper(), tavolozza::Grigio, titolo),
                          QStringLiteral("Graphics/Competizioni/") + logo);
        out.salvaImmagine(LogoCompetizione(QSize(16, 16), sigla.toUpper(), tavolozza::Grigio, titolo),
                          QStringLiteral("Graphics/Competizioni/") + NomeVariante(logo, QStringLiteral("_mini")));
    }
}

namespace {

// SHA-256 in hex of the tool signature, then the name and contents of each readable file directly
// in the data folder in name order, then the database contents. Files that cannot be opened are
// left out, and subfolders are not read.
QByteArray Impronta(const Opzioni& o) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(o.firmaStrumento.toUtf8());
    QDir d(o.dati);
    const QStringList file = d.entryList(QDir::Files, QDir::Name);
    for (const QString& f : file) {
        QFile x(d.filePath(f));
        if (x.open(QIODevice::ReadOnly)) {
            h.addData(f.toUtf8());
            h.addData(&x);
        }
    }
    QFile b(o.base);
    if (b.open(QIODevice::ReadOnly)) {
        // The "base" marker separates the database bytes from the data files; a missing database
        // adds nothing.
        h.addData(QByteArrayLiteral("base"));
        h.addData(&b);
    }
    return h.result().toHex();
}

}  // namespace

// Returns ok false only on load, output or stamp errors; everything else is a note.
Esito Genera(const Opzioni& o) {
    Esito e;
    const QByteArray impronta = Impronta(o);
    if (!o.timbro.isEmpty()) {
        // The stamp holds the inputs' fingerprint, then the files written.
        QFile t(o.timbro);
        bool uguale = false;
        if (t.open(QIODevice::ReadOnly)) {
            // The first line must equal the fingerprint, and each later non-empty line must name a
            // file that still exists under the output folder; one deleted output forces a full
            // redraw.
            const QList<QByteArray> righe = t.readAll().split('\n');
            uguale = !righe.isEmpty() && righe.first().trimmed() == impronta;
            for (qsizetype i = 1; uguale && i < righe.size(); ++i)
                if (!righe[i].isEmpty() && !QFileInfo::exists(o.uscita + u'/' + QString::fromUtf8(righe[i]))) uguale = false;
        }
        if (uguale) {
            e.saltato = true;
            t.close();
            // Touch the stamp so that the build sees it newer than its inputs.
            QFile w(o.timbro);
            // Opening in Append mode leaves the stamp's contents unchanged while its modification
            // time is set.
            if (w.open(QIODevice::Append)) w.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
            return e;
        }
    }
    Arte arte;
    QString errore;
    // A failed load returns before anything is drawn and leaves the stamp untouched.
    if (!arte.carica(o.dati, errore)) {
        e.ok = false;
        e.errori << errore;
        return e;
    }
    Uscita out(o.uscita);
    GeneraManifesto(arte, out, e.note);
    // A missing database is a note, not an error: the manifest files are still drawn and the stamp
    // is still written.
    if (QFileInfo::exists(o.base)) {
        DatiBase base;
        // A database that cannot be read leaves the fixed pictures in place.
        if (LeggiBase(o.base, base, errore)) GeneraDaBase(arte, base, out, e.note);
        else e.note << QStringLiteral("the base database cannot be read (%1): club logos, jerseys and flags are not drawn").arg(errore);
    } else {
        e.note << QStringLiteral("no base database at %1: club logos, jerseys and flags are not drawn").arg(o.base);
    }
    // Output errors make the run fail, so no new stamp is written and the next run redraws.
    e.errori << out.errori();
    e.file = int(out.scritti().size());
    if (!out.errori().isEmpty()) e.ok = false;
    if (!o.foglio.isEmpty()) {
        // The contact sheet is built from the files now under the output root; failing to save it
        // is only a note.
        const QImage f = FoglioProvini(out.radice());
        if (!f.save(o.foglio, "png")) e.note << QStringLiteral("cannot write the contact sheet %1").arg(o.foglio);
    }
    // QSaveFile replaces the stamp only when commit succeeds, so a failed write does not leave a
    // partial stamp.
    if (e.ok && !o.timbro.isEmpty()) {
        QSaveFile t(o.timbro);
        // The format is the fingerprint on the first line, then one written path per line, with a
        // final newline.
        const QByteArray testo = impronta + '\n' + out.scritti().join(u'\n').toUtf8() + '\n';
        if (!t.open(QIODevice::WriteOnly) || t.write(testo) < 0 || !t.commit()) {
            e.ok = false;
            e.errori << QStringLiteral("cannot write the stamp %1").arg(o.timbro);
        }
    }
    return e;
}

}  // namespace corvana::assets
