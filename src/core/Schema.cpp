#include "core/Schema.h"

#include "core/Contesto.h"
#include "core/SquadreRiservate.h"
#include "platform/base/Orologio.h"
#include "platform/db/Database.h"

#include <QDateTime>

namespace corvana {

namespace {

QString tipoSql(const QString& tipo) {
    if (tipo == QLatin1String("TEXT")) return QStringLiteral("TEXT COLLATE NOCASE");
    if (tipo == QLatin1String("DATE")) return QStringLiteral("DATE");
    return tipo;
}

QString prefisso(const QString& schema) { return schema.isEmpty() ? QString() : schema + u'.'; }

using Colonne = std::vector<Colonna>;

Colonne operator+(Colonne a, const Colonne& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const QString I = QStringLiteral("INTEGER");
const QString R = QStringLiteral("REAL");
const QString T = QStringLiteral("TEXT");
const QString D = QStringLiteral("DATE");

// ---- column lists, each written once -------------------------------------

Colonne colStatistiche() {
    Colonne c;
    for (const QString& n : ColonneStatistiche()) c.push_back({n, I});
    return c;
}

// The player row. Positions 9-21, 30, 31, 36, 37 and 39 hold statistics:
// some archive merges sum the columns found there.
const Colonne& colGiocatori() {
    static const Colonne c{
        {"Id", I},        {"Squadra", I},  {"Posiz", I},   {"Cognome", T},   {"Nome", T},    {"Ruolo", T},   {"Stato", T},
        {"Forza", R},     {"Forma", I},    {"PG", I},      {"MINU", I},      {"PT", I},      {"VAL", I},     {"T2", I},
        {"S2", I},        {"T3", I},       {"S3", I},      {"TLT", I},       {"TLS", I},     {"A", I},       {"RI", I},
        {"PR", I},        {"Eta", I},      {"Anno", I},    {"cm", I},        {"kg", I},      {"foto", T},    {"spec", T},
        {"Stipendio", R}, {"Durata", I},   {"PP", I},      {"F", I},         {"EtaMax", I},  {"Giovane", I}, {"Mercato", I},
        {"Cedibile", I},  {"FS", I},       {"ST", I},      {"RO", I},        {"VOTO", I},    {"MVP", I},     {"SqPrestito", I},
        {"Ritiro", I},    {"Nascosto", I}, {"Nascita", T}, {"Nazionale", T}, {"DATAINF", D}, {"TIPOINF", I}, {"TERAPIA", I}};
    return c;
}

const Colonne& colGiocatoriCoppe() {
    static const Colonne c = Colonne{{"Id", I}} + colStatistiche();
    return c;
}

const Colonne& colSquadre() {
    static const Colonne c{{"Id", I},         {"Squadra", T},    {"Citta", T},      {"Serie", T},     {"Stato", T}, {"Logo", T},
                           {"Maglia", T},     {"Coach", T},      {"Soldi", R},      {"Capienza", I},  {"Luogo", T}, {"Prezzo", I},
                           {"Prezzograd", I}, {"Prezzodist", I}, {"Prezzopart", I}, {"Posizione", I}, {"Vinte", I}, {"Perse", I},
                           {"VinteF", I},     {"PERSEF", I},     {"PF", I},         {"PS", I},        {"PFF", I},   {"PSF", I},
                           {"Entrate", R},    {"Uscite", R}};
    return c;
}

const Colonne& colCalendario() {
    static const Colonne c{{"Data", D}, {"Gio", I}, {"Serie", T}, {"Casa", I},  {"Ospiti", I}, {"V", I},
                           {"P", I},    {"PF", I},  {"PS", I},    {"Vista", I}, {"MVP", I},    {"DesMvp", T}};
    return c;
}

const Colonne colAlbo{{"Id", I}, {"Serie", T}, {"Anno", T}, {"Player", I}};
const Colonne colCoppe{{"Id", I}, {"Compet", T}, {"Ita", I}, {"Scelto", I}};
const Colonne colFinanze{{"Tipo", T}, {"Importo", R}};
const Colonne colGiovani{{"Nome", T}, {"CogNome", T}, {"Tipo", T}};
const Colonne colLavori{{"Posti", I}, {"Importo", R}, {"Settimane", I}};
const Colonne colMercato{{"Giocatore1", I}, {"Giocatore2", I}, {"conguaglio", R}, {"Settimane", I}};
const Colonne colMerch{{"Tipo", T}, {"Segno", T}, {"Importo", R}, {"Qta", I}};
const Colonne colNews{{"prog", I}, {"Data", D}, {"Tipo", I}, {"Mittente", T}, {"Oggetto", T}, {"Descrizione", T}, {"letto", I}};
const Colonne colPlayoff{{"Serie", T}, {"Progr", I}, {"Casa", I}, {"Ospiti", I}, {"V", I}, {"P", I}, {"Passa", I}};
const Colonne colSponsor{{"Id", I},       {"base_inc", R}, {"camp_inc", R}, {"camp_pos", I},
                         {"play_inc", R}, {"fina_inc", R}, {"copp_inc", R}, {"Scelto", I}};
const Colonne colSquadreStorico{{"Id", I}, {"Anno", I}, {"Comp", T}, {"piaz", T}};
const Colonne colStaff{{"Tipo", T}, {"Nome", T}, {"stelle", I}, {"Scelto", I}};
const Colonne colStat{{"Chiave", T}, {"Data", D}, {"Valore", I}};
const Colonne colTattica{{"Offensivo", I}, {"tiro3punti", I}, {"difesa", T}};
const Colonne colTecnico{{"Id", I}, {"contratto", R}, {"Vittoria", R}, {"Scelto", I}};
const Colonne colTrasferimenti{{"Data", D}, {"Gioc", I}, {"Da", I}, {"A", I}, {"Cifra", R}};
const Colonne colTv{{"TV", I}, {"Campionato", R}, {"PlayOff", R}, {"Coppe", R}, {"ITALIA", R}, {"Scelto", I}};
const Colonne colTab{{"Chiave", T}, {"Valore", T}, {"Formula", T}, {"Descr", T}};
const Colonne colArbitri{{"Tipo", T}, {"Nome", T}};

// ---- indexes ----------------------------------------------------------------

const std::vector<Indice> idxGiocatori{{"PrimaryKey", {"Squadra", "Posiz", "Id"}}, {"SoloId", {"Id"}}};
// A career's players besides: the free players that may sign, strongest
// first, without the retired ones that pile up in kSvincolatiOfferti season
// after season. A query reaches it only by saying the same "Squadra IN (…)"
// (ElencoSvincolati).
const std::vector<Indice> idxGiocatoriCarriera{
    {"PrimaryKey", {"Squadra", "Posiz", "Id"}},
    {"SoloId", {"Id"}},
    {"Svincolati",
     {"Forza DESC", "Id"},
     false,
     QStringLiteral("Squadra IN (%1) AND (Ritiro = 0 OR Ritiro IS NULL)").arg(ElencoSvincolati())},
    // The players out on loan, by the club that lent them: a handful of rows.
    // Only a query that says "SqPrestito > 0" reaches them.
    {"Prestiti", {"SqPrestito"}, false, "SqPrestito > 0"}};
const std::vector<Indice> idxGiocatoriCoppe{{"PrimaryKey", {"Id"}}};
// The archive keeps every season: the season end reads one season's lines,
// by player, through the second index.
const std::vector<Indice> idxGiocatoriStorico{{"IndiceP", {"Id", "Progr"}}, {"Stagione", {"Anno", "Id"}}};
const std::vector<Indice> idxSquadre{{"SoloId", {"Id"}}};
// The name pools by group: a drawn name reads its group's rows, in their
// order, not every group's.
const std::vector<Indice> idxGiovani{{"Tipo", {"Tipo"}}};
// The settings rows by their key: a key's rows come in the order they were
// written, as a walk of the whole table gives them, and the rows of the
// other keys (the country rows a load writes back at the end, the season's
// notes) are not read. Partial, so that a read of the whole table never
// walks the index instead: only a condition on the key reaches it.
// The news by their sequence number: the next one is worked out at every
// news item, and the inbox lists them latest first.
const std::vector<Indice> idxNews{{"Prog", {"prog"}}};
// The transfer log by date: a month's moves are read by their date, not
// among every season's.
const std::vector<Indice> idxTrasferimenti{{"Data", {"Data"}}};
const std::vector<Indice> idxTab{{"Chiave", {"Chiave"}, false, "Chiave IS NOT NULL"}};
// The played games by date: the latest played date is read at every injury,
// news item and transfer. Only a query asking for "PF <> 0" can use it.
const std::vector<Indice> idxCalendario{{"PrimaryKey", {"Data"}},
                                        {"Calen_Key", {"Data", "Vista", "PF"}},
                                        {"Calen_Key_Bis", {"Data", "Vista", "PF", "Serie"}},
                                        {"Giocate", {"Data", "PF"}, false, "PF <> 0"},
                                        {"Serie", {"Serie"}},
                                        {"DaGiocare", {"PF", "Data"}, false, "PF = 0"},
                                        {"NonGiocate", {"Data"}, false, "PF < 1"},
                                        // The rows of a calendar being dealt, whose places still
                                        // hold placeholders (1000 + place; club ids are below):
                                        // a league's code alone reaches all its seasons.
                                        {"Segnaposto", {"Serie", "Casa"}, false, "Casa > 1000"},
                                        {"SegnapostoOspiti", {"Serie", "Ospiti"}, false, "Ospiti > 1000"}};

}  // namespace

// ---- definitions ------------------------------------------------------------

QStringList DefTabella::nomiColonne() const {
    QStringList r;
    for (const Colonna& c : colonne) r << c.nome;
    return r;
}

int DefTabella::posizione(const QString& colonna) const {
    for (size_t i = 0; i < colonne.size(); ++i)
        if (colonne[i].nome.compare(colonna, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

const QStringList& ColonneStatistiche() {
    static const QStringList s{"PG", "MINU", "PT", "VAL", "T2", "S2", "T3", "S3",   "TLT", "TLS",
                               "A",  "RI",   "PR", "PP",  "F",  "FS", "ST", "VOTO", "MVP"};
    return s;
}

QString SqlCreaTabella(const DefTabella& t, const QString& nome, const QString& schema) {
    QStringList cols;
    for (const Colonna& c : t.colonne) cols << c.nome + u' ' + tipoSql(c.tipo);
    const QString n = nome.isEmpty() ? t.nome : nome;
    return QStringLiteral("CREATE TABLE %1%2 (%3)").arg(prefisso(schema), n, cols.join(QStringLiteral(", ")));
}

namespace {
QString sqlIndice(const Indice& i, const QString& n, const QString& schema) {
    return QStringLiteral("CREATE %1INDEX %2%3 ON %4 (%5)%6")
        .arg(i.unico ? QStringLiteral("UNIQUE ") : QString(), prefisso(schema), NomeIndice(i.nome, n), n,
             i.colonne.join(QStringLiteral(", ")), i.dove.isEmpty() ? QString() : QStringLiteral(" WHERE ") + i.dove);
}
}  // namespace

QStringList SqlCreaIndici(const DefTabella& t, const QString& nome, const QString& schema) {
    const QString n = nome.isEmpty() ? t.nome : nome;
    QStringList r;
    for (const Indice& i : t.indici) r << sqlIndice(i, n, schema);
    return r;
}

QString SqlCreaIndice(const DefTabella& t, const QString& indice, const QString& nome, const QString& schema) {
    const QString n = nome.isEmpty() ? t.nome : nome;
    for (const Indice& i : t.indici)
        if (i.nome.compare(indice, Qt::CaseInsensitive) == 0) return sqlIndice(i, n, schema);
    return {};
}

QString SqlEliminaIndice(const QString& indice, const QString& nome, const QString& schema) {
    return QStringLiteral("DROP INDEX IF EXISTS %1%2").arg(prefisso(schema), NomeIndice(indice, nome));
}

void CreaTabella(Database& db, const DefTabella& t, const QString& nome, const QString& schema) {
    db.exec(SqlCreaTabella(t, nome, schema));
    for (const QString& s : SqlCreaIndici(t, nome, schema)) db.exec(s);
}

const DefTabella& TabellaTSerie() {
    static const DefTabella t{QStringLiteral("T_SERIE"),
                              {{"ID", "TEXT"},
                               {"DESCRIZIONE", "TEXT"},
                               {"LOGO", "TEXT"},
                               {"LOGO_BL", "TEXT"},
                               {"NEUTRO", "TEXT"},
                               {"TIPOGIO", "TEXT"},
                               {"LIMITESTRA", "INTEGER"}},
                              {}};
    return t;
}

const DefTabella& TabellaUtenti() {
    static const DefTabella t{QStringLiteral("UTENTI"),
                              {{"ID", "INTEGER PRIMARY KEY AUTOINCREMENT"},
                               {"GIOCATORE", "TEXT"},
                               {"SQUADRA", "INTEGER"},
                               {"ALLENAMENTO", "INTEGER"},
                               {"SALVA", "TEXT"},
                               {"TIPO", "TEXT"}},
                              {}};
    return t;
}

namespace {
const QString kFormatoSalvataggio = QStringLiteral("yyyy-MM-dd hh:mm:ss");
}

QString TimbroSalvataggio() { return Adesso().toString(kFormatoSalvataggio); }

void TimbraSalvataggio(int slot) { DbSav().exec(QStringLiteral("UPDATE UTENTI SET SALVA = ? WHERE ID = ?"), {TimbroSalvataggio(), slot}); }

QString TempoSalvataggio(const QString& salva) {
    QDateTime t = QDateTime::fromString(salva, kFormatoSalvataggio);
    // Careers stamped by earlier versions of the desk wrote day first.
    if (!t.isValid()) t = QDateTime::fromString(salva, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("dd/MM/yyyy hh.mm")) : salva;
}

const std::vector<DefTabella>& TabelleCarriera() {
    static const std::vector<DefTabella> v{
        // players and their statistics: every player of the world (club,
        // role, strength, form, contract, the season's figures in league and
        // national games, place in the line-up: Posiz), his season in the
        // European cups, a row a match for the user's players, and the
        // seasons archived at each season's end
        {"Giocatori_", colGiocatori(), idxGiocatoriCarriera, "GIOCATORI_BASE"},
        {"Giocatori_Coppe_", colGiocatoriCoppe(), idxGiocatoriCoppe, "GIOCATORI_COPPE_BASE"},
        {"Giocatori_Carriera_", colGiocatoriCoppe() + Colonne{{"Anno", I}, {"Serie", T}, {"Giornata", I}}, {}, {}},
        {"Giocatori_Storico_",
         colGiocatoriCoppe() + Colonne{{"Anno", I}, {"Serie", T}, {"Team", I}, {"Progr", I}},
         idxGiocatoriStorico,
         {}},
        // clubs, calendar and competitions: every club (league in Serie,
        // money in Soldi, arena and prices, the season's standings figures);
        // every game of the season, all competitions (PF and PS 0 until it is
        // played); the play-off series, the European cups' entrants, the
        // roll of honour, the clubs' archived seasons
        {"Squadre_", colSquadre(), idxSquadre, "SQUADRE_BASE"},
        {"Calendario_", colCalendario(), idxCalendario, "CALENDARIO18_BASE"},
        {"Playoff_", colPlayoff, {}, "PLAYOFF_BASE"},
        {"Coppe_", colCoppe, {}, "COPPE_BASE"},
        {"Albo_", colAlbo, {}, "ALBO_BASE"},
        {"Squadre_Storico_", colSquadreStorico, {}, "SQUADRE_STORICO_BASE"},
        // club business and inbox: the user's bookings of the season (a row
        // each, by kind), merchandising, arena works, the open negotiations,
        // dated figures (the crowds), the contracts on offer, staff, tactics,
        // the inbox and the transfers made
        {"Finanze_", colFinanze, {}, "FINANZE_BASE"},
        {"Merch_", colMerch, {}, "MERCH_BASE"},
        {"Lavori_", colLavori, {}, "LAVORI_BASE"},
        {"Mercato_", colMercato, {}, "MERCATO_BASE"},
        {"Stat_", colStat, {}, "STAT_BASE"},
        {"Sponsor_", colSponsor, {}, "SPONSOR_BASE"},
        {"Tecnico_", colTecnico, {}, "TECNICO_BASE"},
        {"TV_", colTv, {}, "TV_BASE"},
        {"Staff_", colStaff, {}, "STAFF_BASE"},
        {"Tattica_", colTattica, {}, "TATTICA_BASE"},
        {"News_", colNews, idxNews, "NEWS_BASE"},
        {"Trasferimenti_", colTrasferimenti, idxTrasferimenti, "TRASFERIMENTI_BASE"},
        // settings rows by Chiave, among them FINESTAGIONE (the season end's
        // marker), SQUADRA (the side the user manages in a national
        // tournament running), ARBITRO and MULTA (today's referees and
        // nationality fine), SER_V and SER_N (the user's longest runs of wins
        // and defeats)
        {"Tab_", colTab, idxTab, {}},
    };
    return v;
}

const std::vector<DefTabella>& TabelleBase() {
    // The templates carry the indexes of their career tables, so that the
    // base lookups by club and by id are keyed as well.
    static const std::vector<DefTabella> v{
        {"ALBO_BASE", colAlbo, {}},
        {"CALENDARIO18_BASE", colCalendario(), {}},
        {"CALENDARIO16_BASE", colCalendario(), {}},
        {"CALENDARIO14_BASE", colCalendario(), {}},
        {"CALENDARIO4_BASE", colCalendario(), {}},
        {"CALENDARIO6_BASE", colCalendario(), {}},
        {"CALENDARIO8_BASE", colCalendario(), {}},
        {"COPPE_BASE", colCoppe, {}},
        {"FINANZE_BASE", colFinanze, {}},
        {"GIOCATORI_BASE", colGiocatori(), idxGiocatori},
        {"GIOCATORI_COPPE_BASE", colGiocatoriCoppe(), {}},
        {"GIOVANI_BASE", colGiovani, idxGiovani},
        {"LAVORI_BASE", colLavori, {}},
        {"MERCATO_BASE", colMercato, {}},
        {"MERCH_BASE", colMerch, {}},
        {"NEWS_BASE", colNews, {}},
        {"PLAYOFF_BASE", colPlayoff, {}},
        {"SPONSOR_BASE", colSponsor, {}},
        {"SQUADRE_BASE", colSquadre(), idxSquadre},
        {"SQUADRE_STORICO_BASE", colSquadreStorico, {}},
        {"STAFF_BASE", colStaff, {}},
        {"STAT_BASE", colStat, {}},
        {"TATTICA_BASE", colTattica, {}},
        {"TECNICO_BASE", colTecnico, {}},
        {"TRASFERIMENTI_BASE", colTrasferimenti, {}},
        {"TV_BASE", colTv, {}},
        {"T_serie", TabellaTSerie().colonne, {}},
        {"Tab_Base", colTab, {}},
        {"Arbitri_Base", colArbitri, {}},
    };
    return v;
}

namespace {
const DefTabella* trova(const std::vector<DefTabella>& v, const QString& nome) {
    for (const DefTabella& t : v)
        if (t.nome.compare(nome, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}
}  // namespace

const DefTabella* TabellaBase(const QString& nome) { return trova(TabelleBase(), nome); }
const DefTabella* TabellaCarriera(const QString& stem) { return trova(TabelleCarriera(), stem); }

const DefTabella& TabellaDiCarriera::definizione() const {
    if (const DefTabella* t = TabellaCarriera(stem())) return *t;
    throw std::logic_error("tabella di carriera senza definizione: " + stem().toString().toStdString());
}

void CreaTabelleCarriera(Database& db, int slot, const QString& schema) {
    for (const DefTabella& t : TabelleCarriera()) CreaTabella(db, t, NomeTabella(t.nome, slot), schema);
}

}  // namespace corvana
