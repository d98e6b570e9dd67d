/*
 * Holds the fixed tables of bands and classes that the market filters choose from, and turns
 * ticked rows into captions and SQL. Each filter is a vector of ticks indexed like the table rows,
 * top to bottom; entries past the end of a short vector count as unticked. The condition builders
 * write '?' placeholders and append their values to the caller's Parametri in the same order. The
 * returned text must therefore sit in the query where those values fall.
 */
#include "market/FiltriMercato.h"

#include <QStringList>

namespace corvana {

namespace {

// Of the three families' values, family `f`'s.
template <typename T>
const T& diFamiglia(FamigliaFasce f, const T& forza, const T& eta, const T& stipendio) {
    // Stipendio is the fallback, so any value outside the first two enumerators also selects the
    // salary entry.
    switch (f) {
    case FamigliaFasce::Forza:
        return forza;
    case FamigliaFasce::Eta:
        return eta;
    case FamigliaFasce::Stipendio:
        break;
    }
    return stipendio;
}

struct DatiFamiglia {
    QString campo, titolo, nessuna, aperto;  // field, refusal title, caption for nothing, open-top prefix
    // Must equal the top band's alto. DidascaliaFasce recognises a choice that reaches the top
    // band by comparing the two.
    QString altoCima;                        // the top band's upper mark
    QString sottoSolo, sopraSolo;            // captions of the bottom band or the top band alone
};

const DatiFamiglia& dati(FamigliaFasce f) {
    static const DatiFamiglia forza{
        QStringLiteral("G.Forza"), QStringLiteral("Selezione Forza"), QStringLiteral("Qualsiasi"), QStringLiteral("sopra "),
        QStringLiteral("901"),     QStringLiteral("sotto 650"),       QStringLiteral("sopra 900")};
    static const DatiFamiglia eta{
        QStringLiteral("G.Eta"), QString::fromUtf8("Selezione Età"), QStringLiteral("Tutte"),   QStringLiteral("oltre "),
        QStringLiteral("32"),    QStringLiteral("sotto 20"),         QStringLiteral("oltre 31")};
    static const DatiFamiglia stipendio{QStringLiteral("ROUND(G.Stipendio * 36)"),
                                        QStringLiteral("Selezione Stipendio"),
                                        QStringLiteral("Qualsiasi"),
                                        QStringLiteral("oltre "),
                                        QStringLiteral("401k"),
                                        QStringLiteral("sotto 100k"),
                                        QStringLiteral("oltre 400k")};
    return diFamiglia(f, forza, eta, stipendio);
}

// Shared by every two-ended strength and age band; "%1" becomes the field.
const QString kTra = QStringLiteral("%1 BETWEEN ? AND ?");

}  // namespace

const std::vector<Fascia>& Fasce(FamigliaFasce f) {
    // Strength and age bands include both ends, as the dialogs name them
    // ("850 - 900" and "800 - 850" both hold 850).
    static const std::vector<Fascia> forza{
        {QStringLiteral("+ 900"), QStringLiteral("%1 > ?"), {900}, QStringLiteral("901"), QStringLiteral("901")},
        {QStringLiteral("850 - 900"), kTra, {850, 900}, QStringLiteral("900"), QStringLiteral("850")},
        {QStringLiteral("800 - 850"), kTra, {800, 850}, QStringLiteral("850"), QStringLiteral("800")},
        {QStringLiteral("750 - 800"), kTra, {750, 800}, QStringLiteral("800"), QStringLiteral("750")},
        {QStringLiteral("700 - 750"), kTra, {700, 750}, QStringLiteral("750"), QStringLiteral("700")},
        {QStringLiteral("650 - 700"), kTra, {650, 700}, QStringLiteral("700"), QStringLiteral("650")},
        {QStringLiteral("- 650"), QStringLiteral("%1 < ?"), {650}, QStringLiteral("0"), QStringLiteral("0")}};
    // Age bands are disjoint whole-year ranges. The top and bottom bands of each family carry
    // equal alto and basso marks, which DidascaliaFasce relies on to tell a lone edge band.
    static const std::vector<Fascia> eta{
        {QStringLiteral("+ 31"), QStringLiteral("%1 > ?"), {31}, QStringLiteral("32"), QStringLiteral("32")},
        {QStringLiteral("da 29 a 31"), kTra, {29, 31}, QStringLiteral("31"), QStringLiteral("29")},
        {QStringLiteral("da 26 a 28"), kTra, {26, 28}, QStringLiteral("28"), QStringLiteral("26")},
        {QStringLiteral("da 23 a 25"), kTra, {23, 25}, QStringLiteral("25"), QStringLiteral("23")},
        {QStringLiteral("da 20 a 22"), kTra, {20, 22}, QStringLiteral("22"), QStringLiteral("20")},
        {QStringLiteral("- 20"), QStringLiteral("%1 < ?"), {20}, QStringLiteral("0"), QStringLiteral("0")}};
    // Salary bands meet without a gap: each runs up to, not including, the
    // next band's figure, so 400,000 a year is "oltre 400k".
    static const std::vector<Fascia> stipendio{
        {QStringLiteral("oltre 400k"), QStringLiteral("%1 >= ?"), {400000}, QStringLiteral("401k"), QStringLiteral("401k")},
        {QStringLiteral("da 300k a 400k"),
         QStringLiteral("(%1 >= ? AND %1 < ?)"),
         {300000, 400000},
         QStringLiteral("400k"),
         QStringLiteral("300k")},
        {QStringLiteral("da 200k a 300k"),
         QStringLiteral("(%1 >= ? AND %1 < ?)"),
         {200000, 300000},
         QStringLiteral("300k"),
         QStringLiteral("200k")},
        {QStringLiteral("da 100k a 200k"),
         QStringLiteral("(%1 >= ? AND %1 < ?)"),
         {100000, 200000},
         QStringLiteral("200k"),
         QStringLiteral("100k")},
        {QStringLiteral("sotto 100k"), QStringLiteral("%1 < ?"), {100000}, QStringLiteral("0"), QStringLiteral("0")}};
    return diFamiglia(f, forza, eta, stipendio);
}

QString TitoloFasce(FamigliaFasce f) { return dati(f).titolo; }
QString NessunaFascia(FamigliaFasce f) { return dati(f).nessuna; }

// Fails once a tick follows a gap after an earlier tick. Example: [no, yes, yes, no] passes; [yes,
// no, yes] fails. An empty vector passes.
bool FasceContigue(const std::vector<bool>& spuntate) {
    bool iniziata = false, finita = false;
    for (bool s : spuntate) {
        if (s && finita) return false;
        if (s) iniziata = true;
        if (!s && iniziata) finita = true;
    }
    return true;
}

// Expects a choice FasceContigue accepts. alto comes from the first ticked band and basso from the
// last. Example: ticking "da 26 a 28" and "da 23 a 25" gives "da 23 a 28". Ticking "+ 900" and
// "850 - 900" gives alto "901", the top mark, so the caption is "sopra 850".
QString DidascaliaFasce(FamigliaFasce f, const std::vector<bool>& spuntate) {
    const std::vector<Fascia>& fasce = Fasce(f);
    const DatiFamiglia& d = dati(f);
    QString alto, basso;
    for (size_t i = 0; i < fasce.size() && i < spuntate.size(); ++i) {
        if (!spuntate[i]) continue;
        if (alto.isEmpty()) alto = fasce[i].alto;
        basso = fasce[i].basso;
    }
    if (alto.isEmpty()) return d.nessuna;
    if (alto != basso) return alto == d.altoCima ? d.aperto + basso : QStringLiteral("da ") + basso + QStringLiteral(" a ") + alto;
    // A single middle band has different marks and was handled above. Equal marks here mean the
    // top band alone ("sopra 900") or the bottom band alone ("sotto 650").
    return basso == d.altoCima ? d.sopraSolo : d.sottoSolo;
}

const std::vector<Classe>& Classi(FamigliaClassi f) {
    static const std::vector<Classe> ruoli{
        {QStringLiteral("PM"), QStringLiteral("PM"), {QStringLiteral("PM"), QStringLiteral("PM/G")}},
        {QStringLiteral("G"), QStringLiteral("G"), {QStringLiteral("G"), QStringLiteral("PM/G"), QStringLiteral("G/AP")}},
        {QStringLiteral("AP"), QStringLiteral("AP"), {QStringLiteral("AP"), QStringLiteral("G/AP"), QStringLiteral("AP/AG")}},
        {QStringLiteral("AG"), QStringLiteral("AG"), {QStringLiteral("AG"), QStringLiteral("AP/AG"), QStringLiteral("AG/C")}},
        {QStringLiteral("C"), QStringLiteral("C"), {QStringLiteral("C"), QStringLiteral("AG/C")}}};
    static const std::vector<Classe> nazionalita{{QStringLiteral("Italiano"), QStringLiteral("ITA"), {QStringLiteral("I")}},
                                                 {QStringLiteral("Comunitario"), QStringLiteral("COM"), {QStringLiteral("C")}},
                                                 {QStringLiteral("Extracomunitario"), QStringLiteral("EXT"), {QStringLiteral("X")}}};
    // Role classes include the mixed codes, so a "PM/G" player matches both PM and G. Nationality
    // codes are matched against the Formula of the STATI settings rows.
    return f == FamigliaClassi::Ruolo ? ruoli : nazionalita;
}

QString DidascaliaClassi(FamigliaClassi f, const std::vector<bool>& spuntate) {
    const std::vector<Classe>& classi = Classi(f);
    QStringList pezzi, tutti;
    for (size_t i = 0; i < classi.size(); ++i) {
        tutti << classi[i].pezzo;
        if (i < spuntate.size() && spuntate[i]) pezzi << classi[i].pezzo;
    }
    // With nothing ticked, the caption lists every class, e.g. "PM+G+AP+AG+C".
    return (pezzi.isEmpty() ? tutti : pezzi).join(u'+');
}

namespace {

// "?, ?, ?" for the codes of the ticked classes, their values appended.
QString segniClassi(FamigliaClassi f, const std::vector<bool>& spuntate, Parametri& p) {
    // Each ticked class adds one placeholder per code. Ticking PM and G lists "PM/G" twice, which
    // leaves the IN test's result unchanged.
    QStringList segni;
    const std::vector<Classe>& classi = Classi(f);
    for (size_t i = 0; i < classi.size() && i < spuntate.size(); ++i) {
        if (!spuntate[i]) continue;
        for (const QString& c : classi[i].codici) {
            segni << QStringLiteral("?");
            p.push_back(c);
        }
    }
    return segni.join(QStringLiteral(", "));
}

// Ticked bands are ORed inside one pair of parentheses. Example: "850 - 900" and "800 - 850" give
// "(G.Forza BETWEEN ? AND ? OR G.Forza BETWEEN ? AND ?)" with values 850, 900, 800, 850. The
// salary form uses "%1" twice, and arg fills both.
QString fasce(FamigliaFasce f, const std::vector<bool>& spuntate, Parametri& p) {
    QStringList parti;
    const std::vector<Fascia>& v = Fasce(f);
    for (size_t i = 0; i < v.size() && i < spuntate.size(); ++i) {
        if (!spuntate[i]) continue;
        parti << v[i].condizione.arg(dati(f).campo);
        for (int x : v[i].valori) p.push_back(x);
    }
    return parti.isEmpty() ? QString() : u'(' + parti.join(QStringLiteral(" OR ")) + u')';
}

}  // namespace

// Conditions are added in a fixed order (roles, nationality, strength, salary, age), and each
// builder appends its values to p as it goes, so text order and parameter order stay aligned.
QString CondizioniFiltri(const FiltriMercato& f, const QString& tabellaImpostazioni, Parametri& p) {
    QStringList c;
    const QString ruoli = segniClassi(FamigliaClassi::Ruolo, f.ruoli, p);
    if (!ruoli.isEmpty()) c << QStringLiteral("G.Ruolo IN (%1)").arg(ruoli);
    const QString classi = segniClassi(FamigliaClassi::Nazionalita, f.nazionalita, p);
    if (!classi.isEmpty())
        c << QStringLiteral("EXISTS (SELECT 1 FROM %1 T WHERE T.Chiave = 'STATI' AND T.Valore = G.Stato AND T.Formula IN (%2))")
                 .arg(tabellaImpostazioni, classi);
    // Strength, salary, age: the loop's order, not the enum's, decides where these values land in
    // p.
    for (const auto& [famiglia, scelta] : {std::pair{FamigliaFasce::Forza, &f.forza}, std::pair{FamigliaFasce::Stipendio, &f.stipendio},
                                           std::pair{FamigliaFasce::Eta, &f.eta}}) {
        const QString s = fasce(famiglia, *scelta, p);
        if (!s.isEmpty()) c << s;
    }
    return c.join(QStringLiteral(" AND "));
}

}  // namespace corvana
