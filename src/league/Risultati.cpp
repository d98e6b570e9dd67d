/*
 * Serves the results screen. It sorts series codes into league, play-out and play-off families,
 * sets the group-tab flags, builds titles, and loads the games of the latest played date.
 * CaricaRisultati may switch the code shown to group A, to the first row's series, or once to
 * Serie A, and it writes the season year into the shared context from the first game's date.
 * ContinuaRisultati picks the next screen from the code shown.
 */
#include "league/Risultati.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Porte.h"
#include "league/Classifica.h"
#include "platform/base/Data.h"
#include "platform/db/Database.h"

#include <QStringList>

namespace corvana {

namespace {

bool fineDi(const QString& s, const char* f) { return s.endsWith(QLatin1String(f), Qt::CaseInsensitive); }
bool contiene(const QString& s, const char* f) { return s.contains(QLatin1String(f), Qt::CaseInsensitive); }

bool codiceCampionato(const QString& s) {
    static const QStringList c{"A", "A2", "B1A", "B1B", "B2A", "B2B", "B2C", "B2D", "C1A", "C1B", "C1C", "C1D", "C1E", "C1F", "C1G", "C1H"};
    return c.contains(s, Qt::CaseInsensitive);
}
bool unoDiPlayout(const QString& s) {
    static const QStringList c{"B1O1", "B1O2", "B2O1", "B2O2"};
    return c.contains(s, Qt::CaseInsensitive);
}
bool codicePlayoff(const QString& s) {
    static const QStringList c{"QP",   "SP",   "FP",   "A2QP", "A2SP", "A2FP", "B1QP", "B1SP", "B1FP",
                               "B1RP", "B1XP", "B2QP", "B2SP", "B2FP", "C1QP", "C1SP", "C1FP"};
    return c.contains(s, Qt::CaseInsensitive);
}

struct Squadra {
    QString nome, citta, logo;
    int posizione = 0;
};
Squadra leggiSquadra(Database& db, int id) {
    Squadra s;
    Cursore q = db.query(QStringLiteral("SELECT Squadra, Citta, Logo, Posizione FROM %1 WHERE Id = ?").arg(TabSquadre()), {id});
    if (q.next()) {
        s.nome = q["Squadra"].toString();
        s.citta = q["Citta"].vuoto() ? QString() : q["Citta"].toString();
        s.logo = q["Logo"].vuoto() ? QString() : q["Logo"].toString();
        s.posizione = q["Posizione"].toInt();
    }
    return s;
}

}  // namespace

GironiSerie GironiRisultati(const QString& s) {
    GironiSerie g;
    // A B1 code ending in P, O1 or O2 sets no flag, while any code containing B2 or C1 sets its
    // flag.
    if (contiene(s, "B1")) g.B1 = !(fineDi(s, "P") || fineDi(s, "O1") || fineDi(s, "O2"));
    else if (contiene(s, "B2")) g.B2 = true;
    else if (contiene(s, "C1")) g.C1 = true;
    return g;
}

// Unlike GironiRisultati, a B1 code ending in P, O1 or O2 still sets B1 here.
GironiSerie GironiClassifica(const QString& s) {
    GironiSerie g;
    if (contiene(s, "B1")) g.B1 = true;
    else if (contiene(s, "B2")) g.B2 = true;
    else if (contiene(s, "C1")) g.C1 = true;
    return g;
}

QString TitoloRisultati(const QString& serie, const QString& descrizione, int gio) {
    // Example: "A" with "Serie A" and round 12 gives "Serie A 12 Giornata"; "B1QP" with round 3
    // gives "… Gara 3".
    if (codiceCampionato(serie)) return QStringLiteral("%1 %2 Giornata").arg(descrizione).arg(gio);
    if (codicePlayoff(serie)) return QStringLiteral("%1 Gara %2").arg(descrizione).arg(gio);
    // a single-game round (the final eight's) has no round number
    if (gio < 1) return descrizione;
    return QStringLiteral("%1 %2").arg(descrizione).arg(gio);
}

VistaRisultati CaricaRisultati(Database& db, const QString& serieRichiesta) {
    const QString cal = TabCalendario();
    const QString sq = TabSquadre();
    QString serie = serieRichiesta;
    // One fall-back to Serie A at most: a date when Serie A did not play either
    // shows an empty list.
    for (int tentativo = 0; tentativo < 2; ++tentativo) {
        VistaRisultati v;
        v.Serie = serie;
        v.Gironi = GironiRisultati(serie);
        QString girone;
        bool segueRighe = false;
        // B2 codes ending in P, O1 or O2, and C1 codes ending in P, read group A's games; any
        // other B2 or C1 code is its own group, and the shown code then follows the first row's
        // series.
        if (v.Gironi.B2 && (fineDi(serie, "P") || fineDi(serie, "O1") || fineDi(serie, "O2"))) girone = QStringLiteral("B2A");
        if (v.Gironi.C1 && fineDi(serie, "P")) girone = QStringLiteral("C1A");
        const bool vistaGirone = v.Gironi.B2 || v.Gironi.C1;
        if (vistaGirone && girone.isEmpty()) {
            girone = serie;
            segueRighe = true;
        }
        // Play-out codes read nothing and hand over to the play-out screen.
        if (unoDiPlayout(serie)) {
            v.Consegna = ConsegnaRisultati::Playout;
            return v;
        }
        // `ultima` is the latest date with a played game in the whole calendar, not only in this
        // series, so a series that did not play that day finds no rows.
        const QString ultima = QStringLiteral("(SELECT max(Data) FROM %1 WHERE PF > 0)").arg(cal);
        // The group query passes the group twice, as its own series and as the home club's group,
        // so play-off games hosted by its clubs come along.
        Cursore q =
            vistaGirone
                ? db.query(QStringLiteral("SELECT * FROM %1 WHERE Serie IN (?, 'B2QP', 'B2SP', 'B2FP') AND PF > 0 AND Casa IN "
                                          "(SELECT Id FROM %2 WHERE Serie = ?) AND Data = %3 ORDER BY rowid")
                               .arg(cal, sq, ultima),
                           {girone, girone})
                : db.query(QStringLiteral("SELECT * FROM %1 WHERE Serie = ? AND PF > 0 AND Data = %2 ORDER BY rowid").arg(cal, ultima),
                           {serie});
        while (q.next() && v.Righe.size() < 9) {
            RigaRisultato r;
            r.Casa = q["Casa"].toInt();
            r.Ospiti = q["Ospiti"].toInt();
            if (v.Righe.empty()) {
                const QString s = q["Serie"].toString();
                if (segueRighe) v.Serie = s;
                const Valore d = LeggiDescrizioneSerie(s);
                v.Titolo = TitoloRisultati(s, d.vuoto() ? s : d.toString(), q["Gio"].toInt());
                // The season year comes from the first game's date and is written into the shared
                // context.
                if (const auto data = Data::daIso(q["Data"].toString())) ctx().AnnoStagione = data->anno();
            }
            const Squadra c = leggiSquadra(db, r.Casa), o = leggiSquadra(db, r.Ospiti);
            r.NomeCasa = QStringLiteral("(%1) %2").arg(c.posizione).arg(c.nome);
            r.NomeOspiti = QStringLiteral("%1 (%2)").arg(o.nome).arg(o.posizione);
            r.CittaCasa = c.citta;
            r.CittaOspiti = o.citta;
            r.LogoCasa = c.logo;
            r.LogoOspiti = o.logo;
            r.UtenteCasa = r.Casa == ctx().IdSquadraUtente;
            r.UtenteOspiti = r.Ospiti == ctx().IdSquadraUtente;
            r.PF = q["PF"].toInt();
            r.PS = q["PS"].toInt();
            // An MVP line needs DesMvp to be neither null nor empty; otherwise Mvp stays 0 and the
            // MVP texts stay empty.
            if (!q["DesMvp"].vuoto() && !q["DesMvp"].toString().isEmpty()) {
                r.Mvp = q["MVP"].toInt();
                r.DesMvp = q["DesMvp"].toString();
                const Valore cog = LeggiCognomeGiocatore(r.Mvp), st = LeggiStatoGiocatore(r.Mvp), na = LeggiNascitaGiocatore(r.Mvp);
                r.NomeMvp = cog.vuoto() ? QString() : cog.toString();
                r.StatoMvp = st.vuoto() ? QString() : st.toString();
                r.NascitaMvp = na.vuoto() ? QString() : na.toString();
            }
            v.Righe.push_back(r);
        }
        if (!v.Righe.empty()) return v;
        // A group view with no game on that date hands over to the play-off bracket instead of
        // falling back to Serie A.
        if (vistaGirone) {
            v.Consegna = ConsegnaRisultati::TabPlayoff;
            return v;
        }
        // The second attempt, or Serie A itself, returns the empty view; otherwise the loop
        // retries once with "A".
        if (tentativo == 1 || serie.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0) return v;
        serie = QStringLiteral("A");
    }
    return {};
}

void ContinuaRisultati(const QString& S) {
    const auto tra = [&S](const QStringList& codici) { return codici.contains(S, Qt::CaseInsensitive); };
    // Order matters: a league code goes to the standings first, and any code matched by no list,
    // including every play-off code, opens the play-off bracket.
    if (SerieCampionato(S)) PortaSch().apri(QStringLiteral("ClassificaOld"), {{QStringLiteral("serie"), S}});
    else if (tra({"CIS", "CIQ", "CIF"})) PortaSch().apri(QStringLiteral("FinalEight"), {});
    else if (tra({"A24F", "A24S"})) PortaSch().apri(QStringLiteral("FinalFour"), {});
    else if (tra({"B1O1", "B1O2", "B2O1", "B2O2"})) PortaSch().apri(QStringLiteral("Playout"), {{QStringLiteral("serie"), S}});
    else PortaSch().apri(QStringLiteral("TabPlayoff"), {{QStringLiteral("serie"), S}});
}

}  // namespace corvana
