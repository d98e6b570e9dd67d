/*
 * Parses the manifest text into Voce entries, one per non-empty line. Each line is split into
 * tokens with Spezza. The cartella and dimensione directives set the folder and default size for
 * the entries that follow them. The tokens after an entry's kind and name are sorted by their
 * first character or shape into caption, pictogram, variants, size or key=value parameters.
 */
#include "Manifesto.h"

#include <QFile>
#include <QRegularExpression>

namespace corvana::assets {
namespace {

// Splits a line into tokens; double quotes keep blanks (also after key=).
bool Spezza(const QString& riga, QStringList& out) {
    QString cur;
    bool virgolette = false, haToken = false;
    for (QChar c : riga) {
        if (c == u'"') {
            // A quote that opens a token is kept as the marker char 1. In key="a b" the quote
            // comes mid-token, so no marker is added and the token is key=a b.
            if (!virgolette && !haToken) cur += QChar(1);  // marks a quoted token
            virgolette = !virgolette;
            haToken = true;
            continue;
        }
        // '#' starts a comment only at the start of a token, e.g. colore=#fff keeps its colour but
        // a standalone #fff ends the line.
        if (!virgolette && !haToken && c == u'#') break;  // '#' inside a token is a colour
        if (!virgolette && c.isSpace()) {
            if (haToken) out << cur;
            cur.clear();
            haToken = false;
            continue;
        }
        cur += c;
        haToken = true;
    }
    // An unclosed quote fails the whole line.
    if (virgolette) return false;
    if (haToken) out << cur;
    return true;
}

// Accepts only digit strings "WxH" with both sides in 1..4096: "0x10" and "5000x10" fail.
bool Dimensione(const QString& t, QSize& s) {
    static const QRegularExpression re(QStringLiteral("^(\\d+)x(\\d+)$"));
    auto m = re.match(t);
    if (!m.hasMatch()) return false;
    s = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    return s.width() > 0 && s.height() > 0 && s.width() <= 4096 && s.height() <= 4096;
}

}  // namespace

// Inserts the suffix before the last dot: "a.b.gif" gives "a.b_giu.gif", and "ok" with no dot
// gives "ok_giu".
QString NomeVariante(const QString& nome, const QString& suffisso) {
    const int punto = nome.lastIndexOf(u'.');
    if (punto < 0) return nome + suffisso;
    return nome.left(punto) + suffisso + nome.mid(punto);
}

bool Manifesto::leggi(const QString& percorso, Manifesto& m, QString& errore) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) {
        errore = QStringLiteral("cannot read %1").arg(percorso);
        return false;
    }
    return analizza(QString::fromUtf8(f.readAll()), m, errore);
}

// Stops at the first bad line; entries from earlier lines stay appended to m.
bool Manifesto::analizza(const QString& testo, Manifesto& m, QString& errore) {
    QString cartella;
    QSize dimensione;
    const QStringList righe = testo.split(u'\n');
    for (int n = 0; n < righe.size(); ++n) {
        QStringList t;
        auto sbaglia = [&](const QString& perche) {
            errore = QStringLiteral("line %1: %2: %3").arg(n + 1).arg(perche, righe[n].trimmed());
            return false;
        };
        if (!Spezza(righe[n], t)) return sbaglia(QStringLiteral("unclosed quote"));
        if (t.isEmpty()) continue;
        // The marker is removed from the kind token and from an empty "" token. Other quoted
        // tokens keep it so the loop below treats them as captions.
        for (QString& x : t)
            if (x.startsWith(QChar(1)) && (x.size() == 1 || &x == &t[0])) x = x.mid(1);
        if (t[0] == u"cartella") {
            if (t.size() != 2) return sbaglia(QStringLiteral("cartella takes one folder"));
            cartella = t[1];
            // Backslashes become slashes and trailing slashes are dropped, so "Graphics\Button\"
            // gives "Graphics/Button".
            cartella.replace(u'\\', u'/');
            while (cartella.endsWith(u'/')) cartella.chop(1);
            continue;
        }
        if (t[0] == u"dimensione") {
            if (t.size() != 2 || !Dimensione(t[1], dimensione)) return sbaglia(QStringLiteral("bad size"));
            continue;
        }
        // An entry needs at least a kind and a name.
        if (t.size() < 2) return sbaglia(QStringLiteral("an entry needs a kind and a name"));
        Voce v;
        v.tipo = t[0];
        v.cartella = cartella;
        v.nome = t[1];
        v.dimensione = dimensione;
        v.riga = n + 1;
        // A name with ".." or a leading '/' is refused here, as the same directives never apply to
        // it.
        if (v.nome.contains(QStringLiteral("..")) || v.nome.startsWith(u'/'))
            return sbaglia(QStringLiteral("the name must stay inside its folder"));
        for (int i = 2; i < t.size(); ++i) {
            const QString& x = t[i];
            QSize s;
            if (x.startsWith(QChar(1))) {
                // Only a second quoted caption is an error; a second unquoted word is reported
                // below as an unexpected token.
                if (!v.testo.isEmpty()) return sbaglia(QStringLiteral("two captions"));
                v.testo = x.mid(1);
            } else if (x.startsWith(u'@')) v.simbolo = x.mid(1);
            else if (x.startsWith(u'+')) v.varianti << x.mid(1);
            else if (Dimensione(x, s)) v.dimensione = s;
            else if (x.contains(u'=') && !x.startsWith(u'=')) {
                // Splits at the first '=', so a=b=c stores key a with value b=c; a token starting
                // with '=' is not a parameter.
                const int k = x.indexOf(u'=');
                v.param.insert(x.left(k), x.mid(k + 1));
            } else if (v.testo.isEmpty()) v.testo = x;
            else return sbaglia(QStringLiteral("unexpected token '%1'").arg(x));
        }
        // Sounds, texts and actions are the kinds allowed to have no size.
        if (!v.dimensione.isValid() && v.tipo != u"suono" && v.tipo != u"testo" && v.tipo != u"azione")
            return sbaglia(QStringLiteral("no size"));
        m.voci.push_back(std::move(v));
    }
    return true;
}

}  // namespace corvana::assets
