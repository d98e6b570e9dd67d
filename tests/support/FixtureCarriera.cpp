/*
 * Builds a small career the way the game builds one: process state reset and random seed 1, a
 * small base database unless the built one is used, the game's start-up, the context set for one
 * career slot, then the career tables, the UTENTI row, the T_SERIE copy and, with the sample, its
 * rows in one transaction. Every row helper ends in inserisciIn, which writes only the named
 * columns, and unisci lays a call's columns over default column lists. A temporary trigger records
 * player updates for later reading, conta and valore read back for assertions, and destruction
 * calls ChiudiDatabase then ResetStato.
 */
#include "support/FixtureCarriera.h"

#include "career/Avvio.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Schema.h"
#include "platform/base/Casuale.h"
#include "platform/base/Stato.h"
#include "platform/files/Percorsi.h"

namespace corvana::test {

namespace {

// Overrides (and additions) by column name, any case.
Campi unisci(Campi base, const Campi& altri) {
    // Each override replaces the value of every base column whose name matches it ignoring case,
    // keeping the base's spelling of the name; one that matches none is appended. Example: base
    // {Stato ITA}, altri {stato GRE, Extra 1} gives {Stato GRE, Extra 1}.
    for (const auto& [nome, v] : altri) {
        bool trovato = false;
        for (auto& [n, valore] : base) {
            if (n.compare(nome, Qt::CaseInsensitive) == 0) {
                valore = v;
                trovato = true;
            }
        }
        if (!trovato) base.emplace_back(nome, v);
    }
    return base;
}

// Default club row; Logo pads the id to three digits, so id 21 gives L021.gif and id 443 gives
// L443.gif, and Luogo takes the club name, e.g. Palazzetto Aquile.
Campi campiSquadra(int id, const QString& nome, const QString& citta, const QString& serie) {
    Campi c{{"Id", id},
            {"Squadra", nome},
            {"Citta", citta},
            {"Serie", serie},
            {"Stato", "ITA"},
            {"Logo", QStringLiteral("L%1.gif").arg(id, 3, 10, QLatin1Char('0'))},
            {"Maglia", "BLU"},
            {"Coach", QStringLiteral("Allenatore %1").arg(id)},
            {"Soldi", 1000.0},
            {"Capienza", 3000},
            {"Luogo", QStringLiteral("Palazzetto %1").arg(nome)},
            {"Prezzo", 20},
            {"Prezzograd", 15},
            {"Prezzodist", 10},
            {"Prezzopart", 30}};
    // Standing and money counters all start at 0.
    for (const char* n : {"Posizione", "Vinte", "Perse", "VinteF", "PERSEF", "PF", "PS", "PFF", "PSF", "Entrate", "Uscite"})
        c.emplace_back(QString::fromLatin1(n), 0);
    return c;
}

// Table and column names go into the SQL text, values only as ? parameters bound in the same order
// as the names.
void inserisciIn(Database& db, const QString& tabella, const Campi& campi) {
    QStringList nomi, segni;
    Parametri p;
    for (const auto& [n, v] : campi) {
        nomi << n;
        segni << QStringLiteral("?");
        p.push_back(v);
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabella, nomi.join(u','), segni.join(u',')), p);
}

}  // namespace

// Nome is an empty string rather than NULL; every column of ColonneStatistiche and each listed
// flag starts at 0.
Campi FixtureCarriera::CampiGiocatore(int id, int squadra, const QString& ruolo, double forza) {
    Campi c{{"Id", id},         {"Squadra", squadra}, {"Posiz", 0},     {"Cognome", QStringLiteral("Giocatore %1").arg(id)},
            {"Nome", ""},       {"Ruolo", ruolo},     {"Stato", "ITA"}, {"Forza", forza},
            {"Forma", 100},     {"Eta", 25},          {"Anno", 1982},   {"cm", 200},
            {"kg", 95},         {"Stipendio", 200.0}, {"Durata", 1},    {"EtaMax", 35},
            {"Nascita", "ITA"}, {"Nazionale", "ITA"}};
    for (const QString& s : ColonneStatistiche()) c.emplace_back(s, 0);
    for (const char* n : {"Giovane", "Mercato", "Cedibile", "RO", "SqPrestito", "Ritiro", "Nascosto", "TIPOINF", "TERAPIA"})
        c.emplace_back(QString::fromLatin1(n), 0);
    return c;
}

FixtureCarriera::FixtureCarriera() : FixtureCarriera(Opzioni{}) {}

FixtureCarriera::FixtureCarriera(Opzioni opzioni) : opzioni_(opzioni), cartella_(opzioni.baseCostruita) {
    // Resetting before seeding makes each fixture start from the same process state and the same
    // random sequence.
    ResetStato();
    ImpostaSeme(1);
    // The small base must exist on disk before the start-up on the next line opens it.
    if (!opzioni_.baseCostruita) creaBase();
    AvviaGioco();  // creates DATA/CORVANA.sav and opens both databases as the game does
    Contesto& c = ctx();
    c.SlotCarriera = opzioni_.slot;
    c.IdSquadraUtente = opzioni_.squadraUtente;
    c.CarrieraAttiva = true;
    c.TipoCarriera = QStringLiteral("C");
    c.NomeAllenatore = QStringLiteral("Bianchi Sandro");

    // Throw-away files: no need to wait for the disk.
    sav().script(QStringLiteral("PRAGMA main.synchronous = OFF; PRAGMA base.synchronous = OFF; PRAGMA main.journal_mode = MEMORY"));
    base().script(QStringLiteral("PRAGMA synchronous = OFF"));

    Database& db = sav();
    // Everything from here to conferma() is written in one transaction on the save connection.
    Transazione t(db);
    CreaTabelleCarriera(db, opzioni_.slot);
    db.exec(QStringLiteral("INSERT INTO UTENTI (ID, GIOCATORE, SQUADRA, ALLENAMENTO, SALVA, TIPO) VALUES (?, ?, ?, 0, '', 'C')"),
            {opzioni_.slot, c.NomeAllenatore, opzioni_.squadraUtente});
    // SELECT * copies by column position, so main.T_SERIE and base.T_serie need the same columns
    // in the same order.
    db.exec(QStringLiteral("INSERT INTO main.T_SERIE SELECT * FROM base.T_serie"));
    if (opzioni_.esempio) riempiEsempio();
    t.conferma();
}

// The databases are closed before the state reset, the reverse of construction.
FixtureCarriera::~FixtureCarriera() {
    ChiudiDatabase();
    ResetStato();
}

Database& FixtureCarriera::sav() { return DbSav(); }
Database& FixtureCarriera::base() { return DbBas(); }
void FixtureCarriera::creaBase() {
    auto db = Database::apri(cartella_.file(QStringLiteral("DATA/BASE.vrn")), PasswordGioco(), true);
    db->script(QStringLiteral("PRAGMA synchronous = OFF"));
    Transazione t(*db);
    // Every base table is created even without the sample, so esempio false leaves them empty
    // rather than missing.
    for (const DefTabella& d : TabelleBase()) CreaTabella(*db, d);
    if (opzioni_.esempio) {
        const QList<QStringList> serie{
            {"A", "Serie A", "A.gif", "SerieA.gif", "N", "%^ Giornata"},
            {"A2", "Serie A2", "A2.gif", "SerieA2.gif", "N", "%^ Giornata"},
            {"B2A", "Serie B2 - Girone A", "B2.gif", "SerieB2.gif", "N", "%^ Giornata"},
            {"C1A", "Serie C1 - Girone A", "C1.gif", "SerieC1.gif", "N", "%^ Giornata"},
            {"FRIE", "Amichevole", "Frie.gif", "Amichevole.gif", "N", "Amichevole"},
            {"CIQ", "Coppa Italia - Quarti", "CI.gif", "CoppaItalia.gif", "S", "Quarti di Finale"},
            {"EU1A", "Coppa dei Club Europei - Prima fase, Girone A", "EU.gif", "Eurolega.gif", "N", "%^ Giornata"}};
        // LIMITESTRA is 0 for the EU1A and FRIE competitions and 1 for the others.
        for (const QStringList& s : serie)
            inserisciIn(*db, QStringLiteral("T_serie"),
                        {{"ID", s[0]},
                         {"DESCRIZIONE", s[1]},
                         {"LOGO", s[2]},
                         {"LOGO_BL", s[3]},
                         {"NEUTRO", s[4]},
                         {"TIPOGIO", s[5]},
                         {"LIMITESTRA", s[0] == QLatin1String("EU1A") || s[0] == QLatin1String("FRIE") ? 0 : 1}});
        // Each triple is the Valore, Formula and Descr of a STATI row.
        const QList<QStringList> stati{{"ITA", "I", "ITA"}, {"USA", "X", "ING"}, {"SEN", "X", "AFR"}, {"SWE", "C", "SCA"},
                                       {"GRE", "C", "EST"}, {"ESP", "C", "SPA"}, {"RUS", "X", "SLA"}};
        for (const QStringList& s : stati)
            inserisciIn(*db, QStringLiteral("Tab_Base"), {{"Chiave", "STATI"}, {"Valore", s[0]}, {"Formula", s[1]}, {"Descr", s[2]}});
        inserisciIn(*db, QStringLiteral("Tab_Base"), {{"Chiave", "INFO"}, {"Valore", "1"}, {"Formula", "Distorsione alla caviglia"}});
        inserisciIn(*db, QStringLiteral("Tab_Base"), {{"Chiave", "NAZIO"}, {"Valore", "2008"}, {"Formula", "OLIM"}});
        const QList<QStringList> nomi{{"Mario", "Rossi", "ITA"},
                                      {"Luca", "Bianchi", "ITA"},
                                      {"Paolo", "Verdi", "ITA"},
                                      {"Lars", "Svensson", "SCA"},
                                      {"Amadou", "Diallo", "AFR"}};
        for (const QStringList& n : nomi)
            inserisciIn(*db, QStringLiteral("GIOVANI_BASE"), {{"Nome", n[0]}, {"CogNome", n[1]}, {"Tipo", n[2]}});

        struct S {
            int id;
            const char* nome;
            const char* citta;
            const char* serie;
            const char* stato;
            double soldi;
        };
        const S squadre[]{{3, "Aquile", "Bologna", "A", "ITA", 5000},   {4, "Delfini", "Napoli", "A", "ITA", 4000},
                          {21, "Falchi", "Pavia", "A2", "ITA", 1500},   {443, "Lupi", "Lecco", "C1A", "ITA", 500},
                          {591, "Orsi", "Sondrio", "DALT", "ITA", 300}, {601, "Titani", "Atene", "EU", "GRE", 6000},
                          {901, "Italia", "", "NAZ_EU_HI", "ITA", 0},   {995, "Svincolati", "", "SVIN", "ITA", 0},
                          {999, "Liberi", "", "SVIN", "ITA", 0}};
        // Stato and Soldi replace the ITA and 1000 defaults of campiSquadra; club 3 gets Soldi
        // 5000.
        for (const S& s : squadre)
            inserisciIn(*db, QStringLiteral("SQUADRE_BASE"),
                        unisci(campiSquadra(s.id, s.nome, s.citta, s.serie), {{"Stato", s.stato}, {"Soldi", s.soldi}}));

        struct G {
            int id, squadra, posiz;
            const char* ruolo;
            double forza;
            const char* stato;
        };
        const G giocatori[]{
            {1, 3, 1, "PM", 820, "ITA"},   {2, 3, 2, "G", 780, "ITA"},     {3, 3, 3, "AP", 760, "USA"},    {4, 3, 4, "AG", 740, "ITA"},
            {5, 3, 5, "C", 800, "SEN"},    {6, 3, 6, "G/AP", 700, "ITA"},  {7, 4, 1, "PM", 750, "ITA"},    {8, 4, 2, "G", 730, "ITA"},
            {9, 4, 3, "AG", 720, "ITA"},   {10, 4, 13, "C", 900, "ITA"},   {11, 21, 1, "PM", 680, "ITA"},  {12, 21, 2, "AP", 660, "ITA"},
            {13, 21, 3, "C", 640, "ITA"},  {14, 443, 1, "G", 610, "ITA"},  {15, 443, 2, "AG", 600, "ITA"}, {16, 601, 1, "PM", 800, "GRE"},
            {17, 601, 2, "C", 820, "GRE"}, {18, 591, 1, "AP", 590, "ITA"}, {19, 999, 0, "G", 650, "USA"},  {20, 995, 0, "AG", 620, "ITA"}};
        // Nascita follows Stato while Nazionale keeps its ITA default: player 3 is Stato USA,
        // Nascita USA, Nazionale ITA.
        for (const G& g : giocatori)
            inserisciIn(
                *db, QStringLiteral("GIOCATORI_BASE"),
                unisci(CampiGiocatore(g.id, g.squadra, g.ruolo, g.forza), {{"Posiz", g.posiz}, {"Stato", g.stato}, {"Nascita", g.stato}}));
    }
    t.conferma();
}

void FixtureCarriera::riempiEsempio() {
    Database& db = sav();
    // The career tables take the base rows whole, by column position, so with baseCostruita the
    // real clubs, players and Tab_Base rows come across.
    db.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM base.SQUADRE_BASE").arg(tab(TabSquadre)));
    db.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM base.GIOCATORI_BASE").arg(tab(TabGiocatori)));
    db.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM base.Tab_Base").arg(tab(TabImpostazioni)));
    impostazione(QStringLiteral("BATCH"), QStringLiteral("RIGE"));
    // With user club 3, this first game gives V 1, P 0, Vista 3; the last two calls pass no score
    // and stay unplayed.
    partita(QStringLiteral("2007-09-20"), QStringLiteral("FRIE"), 3, 21, 90, 60);
    partita(QStringLiteral("2007-10-07"), QStringLiteral("A"), 3, 4, 80, 70);
    partita(QStringLiteral("2007-10-14"), QStringLiteral("A"), 4, 3, 75, 72);
    partita(QStringLiteral("2007-10-21"), QStringLiteral("A"), 3, 4);
    partita(QStringLiteral("2007-12-02"), QStringLiteral("A"), 4, 3);
    const QString staff = tab(TabStaff);
    // Scelto 1 marks the four hired staff, 0 the candidate Conti Piero.
    inserisci(staff, {{"Tipo", "GM"}, {"Nome", "Galli Marco"}, {"stelle", 3}, {"Scelto", 1}});
    inserisci(staff, {{"Tipo", "FISIO"}, {"Nome", "Fabbri Luigi"}, {"stelle", 2}, {"Scelto", 1}});
    inserisci(staff, {{"Tipo", "PREP"}, {"Nome", "Pace Andrea"}, {"stelle", 4}, {"Scelto", 1}});
    inserisci(staff, {{"Tipo", "VICE"}, {"Nome", "Villa Carlo"}, {"stelle", 1}, {"Scelto", 1}});
    inserisci(staff, {{"Tipo", "GM"}, {"Nome", "Conti Piero"}, {"stelle", 5}, {"Scelto", 0}});
}

void FixtureCarriera::inserisci(const QString& tabella, const Campi& campi) { inserisciIn(sav(), tabella, campi); }

void FixtureCarriera::squadra(int id, const QString& nome, const QString& citta, const QString& serie, const Campi& altri) {
    inserisci(tab(TabSquadre), unisci(campiSquadra(id, nome, citta, serie), altri));
}

void FixtureCarriera::giocatore(int id, int squadra, const QString& ruolo, double forza, const Campi& altri) {
    inserisci(tab(TabGiocatori), unisci(CampiGiocatore(id, squadra, ruolo, forza), altri));
}

void FixtureCarriera::partita(const QString& data, const QString& serie, int casa, int ospiti, int pf, int ps, const Campi& altri) {
    // A game counts as played only when pf is non-zero, so ps alone never scores it; a played tie
    // sets neither V nor P.
    const bool giocata = pf != 0;
    const int utente = opzioni_.squadraUtente;
    // Vista is the user's club id when it plays on either side, else 0: with user 3, 4 against 3
    // gives Vista 3 and 21 against 443 gives 0; Gio is 1 unless altri sets it.
    Campi c{{"Data", data},
            {"Gio", 1},
            {"Serie", serie},
            {"Casa", casa},
            {"Ospiti", ospiti},
            {"V", giocata && pf > ps ? 1 : 0},
            {"P", giocata && pf < ps ? 1 : 0},
            {"PF", pf},
            {"PS", ps},
            {"Vista", casa == utente || ospiti == utente ? utente : 0}};
    inserisci(tab(TabCalendario), unisci(c, altri));
}

void FixtureCarriera::sorvegliaGiocatori(int primo, int ultimo) {
    Database& db = sav();
    // The temp table outlives the call on this connection; IF NOT EXISTS lets the method be called
    // again, and the DELETE drops ids recorded under an earlier watch.
    db.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS riscritti (Id INTEGER)"));
    db.exec(QStringLiteral("DELETE FROM temp.riscritti"));
    // The trigger is dropped and made again so the new range replaces the old one.
    db.exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.sorveglia_giocatori"));
    // The trigger fires after every UPDATE of a row whose old Id lies in the inclusive range,
    // whether or not a value changed; inserts and deletes are not recorded.
    db.exec(QStringLiteral("CREATE TEMP TRIGGER sorveglia_giocatori AFTER UPDATE ON main.%1 WHEN old.Id BETWEEN %2 AND %3 "
                           "BEGIN INSERT INTO riscritti VALUES (old.Id); END")
                .arg(tab(TabGiocatori))
                .arg(primo)
                .arg(ultimo));
}

std::vector<int> FixtureCarriera::giocatoriRiscritti() {
    std::vector<int> ids;
    // The trigger adds one row per update, so DISTINCT and ORDER BY give each id once in
    // increasing order.
    Cursore c = sav().query(QStringLiteral("SELECT DISTINCT Id FROM temp.riscritti ORDER BY Id"));
    while (c.next()) ids.push_back(c.valore(0).toInt());
    return ids;
}

void FixtureCarriera::impostazione(const QString& chiave, const Valore& valore, const Valore& formula, const Valore& descr) {
    // A Valore for which vuoto() holds is stored as NULL; any other is stored as its text, so 5
    // becomes '5'.
    inserisci(tab(TabImpostazioni), {{"Chiave", chiave},
                                     {"Valore", valore.vuoto() ? Valore::null() : Valore(valore.toString())},
                                     {"Formula", formula.vuoto() ? Valore::null() : Valore(formula.toString())},
                                     {"Descr", descr.vuoto() ? Valore::null() : Valore(descr.toString())}});
}

void FixtureCarriera::ritratto(const QString& cartella, const QString& nome) {
    cartella_.scrivi(QStringLiteral("Graphics/Portrait/%1/%2").arg(cartella, nome), QByteArray());
    SvuotaCacheFile();
}

// The condition goes after WHERE as written, and p binds its ? marks: conta(t, "Squadra = ?", {3})
// runs SELECT count(*) FROM t WHERE Squadra = ?; an empty condition counts every row.
long long FixtureCarriera::conta(const QString& tabella, const QString& condizione, const Parametri& p) {
    const QString sql = QStringLiteral("SELECT count(*) FROM %1").arg(tabella) +
                        (condizione.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condizione);
    return sav().scalar(sql, p).toLong();
}

Valore FixtureCarriera::valore(const QString& sql, const Parametri& p) { return sav().scalar(sql, p); }

}  // namespace corvana::test
