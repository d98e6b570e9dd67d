/*
 * Records a competition winner in the roll of honour, posts a news item about it and opens the
 * winner's screen. RegistraVincitore writes the roll row through ScriviAlbo inside a transaction
 * and calls MostraVincitore only when that row is new. MostraVincitore does not take the club as
 * input: it reads the latest roll row for the code, then the club and its players, and builds the
 * screen's parameters. The press-review hook is set once from outside through
 * ImpostaRassegnaStampa and is used only for the Supercoppa.
 */
#include "aftermath/Vincitore.h"

#include "core/Agganci.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/News.h"
#include "core/Porte.h"

#include <QVariantList>

namespace corvana {

namespace {
// A hook, set by the wiring: not state, no reset.
std::function<void(int)>& rassegna() {
    // A function-local static, so the hook exists before any caller sets it and stays empty until
    // ImpostaRassegnaStampa runs.
    static std::function<void(int)> f;
    return f;
}
}  // namespace

void ImpostaRassegnaStampa(std::function<void(int fase)> pubblica) { rassegna() = std::move(pubblica); }
bool RassegnaStampaImpostata() { return static_cast<bool>(rassegna()); }

// The table is built once; an unknown code yields a default TitoloVincitore whose empty Titolo
// makes MostraVincitore return false.
TitoloVincitore TitoloDaCodice(const QString& codice) {
    static const QHash<QString, TitoloVincitore> titoli{
        {"A", {"Campione d'Italia", "Graphics/Competizioni/Blank_A1.gif", " è Campione d'Italia"}},
        {"SUP", {"Vincitrice Supercoppa", "Graphics/Competizioni/Blank_Sup.gif", " ha vinto la Supercoppa"}},
        {"EUR", {"Vincitrice Coppa dei Club Europei", "Graphics/Competizioni/Blank_EU.gif", " ha vinto la Coppa dei Club Europei"}},
        {"ULE", {"Vincitrice Trofeo Continentale", "Graphics/Competizioni/Blank_UL.gif", " ha vinto il Trofeo Continentale"}},
        {"CI", {"Vincitrice Coppa di Lega", "Graphics/Competizioni/Blank_F8.gif", " ha vinto la Coppa di Lega"}},
        {"CB", {"Vincitrice Coppa Serie B", "Graphics/Competizioni/Blank_CB.gif", " ha vinto la Coppa Serie B"}},
        {"F4", {"Vincitrice Final Four Serie A2", "Graphics/Competizioni/Blank_F4.gif", " ha vinto la Final Four Serie A2"}},
        {"NAEU", {"Vincitrice Campionato Europeo", "Graphics/Competizioni/Blank_Europei.gif", " ha vinto il Campionato Europeo"}},
        {"NAMO", {"Vincitrice Campionato Mondiale", "Graphics/Competizioni/Blank_Mondiali.gif", " ha vinto il Campionato Mondiale"}},
        {"NAOL", {"Vincitrice Torneo Olimpico", "Graphics/Competizioni/Blank_Olimpiadi.gif", " ha vinto il Torneo Olimpico"}}};
    return titoli.value(codice);
}

// Only the Supercoppa's season is shown one year on from its roll year; every other code shows the
// year as stored.
int ScartoAnnoAlbo(const QString& codice) { return codice == QLatin1String("SUP") ? 1 : 0; }

// One roll row per code and year: if one already exists, nothing is written and false is returned,
// so a repeated call cannot credit a second winner.
bool ScriviAlbo(const QString& codice, const QString& anno, int idSquadra) {
    Database& db = DbSav();
    const QString albo = TabAlbo();
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie = ? AND Anno = ? LIMIT 1").arg(albo), {codice, anno}).isEmpty())
        return false;
    // PLAYER is 1 only for the user's club and NULL for everyone else.
    const Valore player = idSquadra == ctx().IdSquadraUtente ? Valore(1) : Valore::null();
    db.exec(QStringLiteral("INSERT INTO %1 (Id, Serie, Anno, PLAYER) VALUES (?, ?, ?, ?)").arg(albo), {idSquadra, codice, anno, player});
    return true;
}

// The screen is shown only for a newly written row, so calling this again for the same code and
// year neither adds news nor reopens the screen.
bool RegistraVincitore(const QString& codice, const QString& anno, int idSquadra) {
    Database& db = DbSav();
    Transazione t(db);
    const bool nuovo = ScriviAlbo(codice, anno, idSquadra);
    if (nuovo) MostraVincitore(codice);
    t.conferma();
    return nuovo;
}

bool MostraVincitore(const QString& codice) {
    const TitoloVincitore titolo = TitoloDaCodice(codice);
    if (titolo.Titolo.isEmpty()) return false;
    Database& db = DbSav();
    Transazione t(db);
    int id = 0;
    QString anno;
    {
        // The newest row by Anno, then by rowid, which is not necessarily the row just written if
        // a later year is already on the roll.
        Cursore c = db.query(
            QStringLiteral("SELECT Id, Anno FROM %1 WHERE Serie = ? ORDER BY Anno DESC, rowid DESC LIMIT 1").arg(TabAlbo()), {codice});
        if (!c.next()) return false;
        id = c.valore(0).toInt();
        anno = c.valore(1).toString();
    }
    QString coach, nome, citta;
    {
        Cursore c = db.query(QStringLiteral("SELECT Coach, Squadra, Citta FROM %1 WHERE Id = ? LIMIT 1").arg(TabSquadre()), {id});
        if (!c.next()) return false;
        coach = c.valore(0).toString();
        nome = c.valore(1).toString();
        citta = c.valore(2).toString();
    }
    // For the Supercoppa the press-review hook runs with phase 0 before the news is posted.
    if (codice == QLatin1String("SUP")) ChiamaAggancio("rassegnaStampa (albo)", rassegna(), 0);

    const QString squadra = nome + u' ' + citta;
    // The news line joins the club name, its city and the title's ending, e.g. "<Squadra> <Citta>
    // è Campione d'Italia".
    InserisciNews(11, titolo.Titolo, squadra + titolo.Finale);

    ParametriSchermo par;
    par[QStringLiteral("Codice")] = codice;
    par[QStringLiteral("Titolo")] = titolo.Titolo;
    par[QStringLiteral("Trofeo")] = titolo.Trofeo;
    bool numero = false;
    // A numeric year gets the code's offset, so a Supercoppa row with Anno "7" shows "Stagione 8";
    // a non-numeric year is shown unchanged.
    const int annoAlbo = anno.toInt(&numero);
    par[QStringLiteral("Stagione")] = QStringLiteral("Stagione ") + (numero ? QString::number(annoAlbo + ScartoAnnoAlbo(codice)) : anno);
    par[QStringLiteral("IdSquadra")] = id;
    par[QStringLiteral("Coach")] = coach;
    par[QStringLiteral("Squadra")] = squadra;
    par[QStringLiteral("BandieraSquadra")] = QStringLiteral("Graphics/Flags/") + LeggiStatoSquadra(id).toString() + QStringLiteral(".ico");
    par[QStringLiteral("LogoSquadra")] = QStringLiteral("Graphics/Loghi/") + LeggiLogoSquadra(id).toString();
    QVariantList giocatori;
    {
        // At most 15 of the club's players, ordered by Posiz and then by Id.
        Cursore c =
            db.query(QStringLiteral("SELECT Id, Stato, Nascita, Ruolo, Cognome FROM %1 WHERE Squadra = ? ORDER BY Posiz, Id LIMIT 15")
                         .arg(TabGiocatori()),
                     {id});
        while (c.next()) {
            QVariantMap g;
            const QString stato = c.valore(1).toString(), nascita = c.valore(2).toString();
            g[QStringLiteral("Id")] = c.valore(0).toInt();
            g[QStringLiteral("Ruolo")] = c.valore(3).toString();
            g[QStringLiteral("Nome")] = c.valore(4).toString();
            g[QStringLiteral("Bandiera")] = QStringLiteral("Graphics/Flags/") + stato + QStringLiteral(".ico");
            // A player born elsewhere shows his birth country's flag beside his nationality's.
            if (!nascita.isEmpty() && nascita.compare(stato, Qt::CaseInsensitive) != 0)
                g[QStringLiteral("BandieraNascita")] = QStringLiteral("Graphics/Flags/") + nascita + QStringLiteral(".ico");
            giocatori.append(g);
        }
    }
    par[QStringLiteral("Giocatori")] = giocatori;
    // The transaction is committed before the screen opens; an early return above skips this
    // commit.
    t.conferma();
    PortaSch().apri(QStringLiteral("AlboVincitore"), par);
    return true;
}

}  // namespace corvana
