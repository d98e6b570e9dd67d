#include "app/screens/impaginazione/Carriera.h"
#include "aftermath/Merchandising.h"
#include "aftermath/Vincitore.h"
#include "app/screens/impaginazione/Schermi.h"
#include "app/screens/impaginazione/Soglie.h"
#include "career/CreazioneCarriera.h"
#include "club/GestioneStaff.h"
#include "club/Palazzetto.h"
#include "club/ProduzioneMerchandising.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Profilo.h"
#include "core/SquadreRiservate.h"
#include "engine/Partita.h"
#include "frame/RiepilogoGara.h"
#include "market/Contratti.h"
#include "market/Mercato.h"
#include "market/Offerta.h"
#include "platform/base/Data.h"
#include "platform/base/Formato.h"
#include "platform/base/Numeri.h"
#include "platform/db/Database.h"
#include "squad/Rosa.h"
#include "stats/FigureStatistiche.h"
#include "stats/StoriaSquadra.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

namespace corvana::impaginazione {

namespace {

// The row of `sql` (read from the base, or the save) whose first column is
// the widest in the game's font, its columns as texts.
QStringList PiuLargo(Database& base, const QString& sql) {
    const QFontMetrics fm(QApplication::font());
    QStringList largo{QString()};
    for (Cursore c = base.query(sql); c.next();) {
        if (fm.horizontalAdvance(c.valore(0).toString()) <= fm.horizontalAdvance(largo[0])) continue;
        largo.clear();
        for (int k = 0; k < c.colonne(); ++k) largo << c.valore(k).toString();
    }
    return largo;
}

// The place in `testi` of the widest in the game's font.
qsizetype PiuLargoDi(const QStringList& testi) {
    const QFontMetrics fm(QApplication::font());
    const auto largo = std::max_element(
        testi.begin(), testi.end(), [&](const QString& a, const QString& b) { return fm.horizontalAdvance(a) < fm.horizontalAdvance(b); });
    return largo - testi.begin();
}

// The number of the career's tables in the save `sav` (its last career's).
QString NumeroCarriera(Database& sav) {
    QString n;
    Cursore c = sav.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'Squadre%'"));
    static const QRegularExpression carriera(QStringLiteral("^Squadre_(\\d+)$"));
    while (c.next())
        if (const auto m = carriera.match(c.valore(0).toString()); m.hasMatch()) n = m.captured(1);
    return n;
}

// The highest strength a player reaches: a strength bar at all its stars.
constexpr double kForzaPiuAlta = 989;

// Records the state `s` the career now holds, in place of one of its kind
// made before.
void RegistraStato(StatoLargo s) {
    std::vector<StatoLargo>& stati = StatiLarghi();
    stati.erase(std::remove_if(stati.begin(), stati.end(), [&](const StatoLargo& k) { return k.cosa == s.cosa; }), stati.end());
    stati.push_back(std::move(s));
}

}  // namespace

// The season in the installation folder `cartella` filled with the base's
// longest names and the widest figures. The clubs take in turn the name and
// town of the base's club of the widest name and town, of the widest name
// alone and of the widest town alone, the user's club the last of the three
// (his home friendly is played in the widest town); every other player has
// the widest surname and first name of a player, the others the widest surname alone
// (each pair as one player of the base has it); every arena, coach and
// national team is the widest of the base. Every shooting percentage is 100%;
// the best player of another Serie A club of the widest name and town is
// transfer-listed at the highest strength, at a club of twelve players; the
// user's club has four pending negotiations, each for a player of its own. The load
// screen lists a second career beside this one, of the base's club of the
// widest name and town, its coach of the longest name the new career takes.
void NomiPiuLunghi(const QString& cartella) {
    StatiLarghi().clear();
    auto base = Database::apri(cartella + QStringLiteral("DATA/BASE.vrn"), PasswordGioco());
    auto sav = Database::apri(cartella + QStringLiteral("DATA/CORVANA.sav"), PasswordGioco());
    const QString n = NumeroCarriera(*sav);
    ASSERT_FALSE(n.isEmpty());
    const auto tab = [&](const TabellaDiCarriera& t) { return t(n.toInt()); };
    const QString club = QStringLiteral("FROM SQUADRE_BASE WHERE Id < 900 AND Serie NOT LIKE 'NAZ%'");
    const QStringList nomeCitta = PiuLargo(*base, QStringLiteral("SELECT Squadra || ' ' || Citta, Squadra, Citta, Id ") + club);
    const QStringList nome = PiuLargo(*base, QStringLiteral("SELECT Squadra, Squadra, Citta ") + club);
    const QStringList citta = PiuLargo(*base, QStringLiteral("SELECT Citta, Squadra, Citta ") + club);
    CittaPiuLarga() = citta[0];
    const QString luogo = PiuLargo(*base, QStringLiteral("SELECT Luogo ") + club)[0];
    const QString coach = PiuLargo(*base, QStringLiteral("SELECT Coach ") + club)[0];
    const QString nazione = PiuLargo(*base, QStringLiteral("SELECT Squadra FROM SQUADRE_BASE WHERE Serie LIKE 'NAZ%'"))[0];
    const QStringList giocatore = PiuLargo(*base, QStringLiteral("SELECT Cognome || ' ' || Nome, Cognome, Nome FROM GIOCATORI_BASE"));
    const QStringList cognome = PiuLargo(*base, QStringLiteral("SELECT Cognome, Cognome, Nome FROM GIOCATORI_BASE"));
    ASSERT_EQ(nomeCitta.size(), 4);
    ASSERT_EQ(citta.size(), 3);
    ASSERT_EQ(giocatore.size(), 3);
    Database& db = *sav;
    for (int terzo : {0, 1, 2}) {
        const QStringList& c = terzo == 0 ? nomeCitta : terzo == 1 ? nome : citta;
        db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Citta = ?, Luogo = ?, Coach = ? WHERE Id < 900 AND Serie NOT LIKE 'NAZ%' "
                               "AND Id % 3 = ?")
                    .arg(tab(TabSquadre)),
                {c[1], c[2], luogo, coach, terzo});
    }
    // the coach's club of the base's widest town, named as the base's club there
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Citta = ? WHERE Id = ?").arg(tab(TabSquadre)), {citta[1], citta[2], kClub});
    for (int pari : {0, 1}) {
        const QStringList& g = pari ? cognome : giocatore;
        db.exec(QStringLiteral("UPDATE %1 SET Cognome = ?, Nome = ? WHERE Id % 2 = ?").arg(tab(TabGiocatori)), {g[1], g[2], pari});
    }
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = ? WHERE Serie LIKE 'NAZ%'").arg(tab(TabSquadre)), {nazione});
    // its coach of the longest name the new career takes: the widest coach over and over
    QString allenatore = coach;
    while (allenatore.size() < kLunghezzaNomeAllenatore) allenatore += u' ' + coach;
    db.exec(QStringLiteral("INSERT INTO UTENTI (GIOCATORE, SQUADRA, ALLENAMENTO, SALVA, TIPO) "
                           "SELECT ?, ?, ALLENAMENTO, SALVA, TIPO FROM UTENTI WHERE ID = ?"),
            {NomeAllenatoreValido(allenatore), nomeCitta[3].toInt(), n.toInt()});
    for (const TabellaDiCarriera& t : {TabGiocatori, TabGiocatoriCoppe})
        db.exec(QStringLiteral("UPDATE %1 SET S2 = T2, S3 = T3, TLS = TLT").arg(tab(t)));
    // the strongest player of another Serie A club of the widest name and
    // town, at the highest strength, transfer-listed, his club at twelve
    const int migliore =
        db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Forza DESC, Id LIMIT 1").arg(tab(TabGiocatori)),
                  {kClubPiuLargo})
            .toInt();
    db.exec(QStringLiteral("UPDATE %1 SET Mercato = 1, Forza = ? WHERE Id = ?").arg(tab(TabGiocatori)), {kForzaPiuAlta, migliore});
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = 995 WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = ? AND Id <> ? ORDER BY Forza, Id "
                           "LIMIT max(0, (SELECT count(*) FROM %1 WHERE Squadra = ?) - 12))")
                .arg(tab(TabGiocatori)),
            {kClubPiuLargo, migliore, kClubPiuLargo});
    RegistraStato({QStringLiteral("a player transfer-listed at a club short of players"),
                   {QStringLiteral("Mercato")},
                   {nomeCitta[0] + SegniAffare(TipoAffare::CedibileScambio)}});
    // four negotiations: the next strongest players of other Serie A clubs, each for a player of the user's
    const QString mercato = tab(TabMercato);
    db.exec(QStringLiteral("DELETE FROM %1").arg(mercato));
    db.exec(QStringLiteral("INSERT INTO %1 (Giocatore1, Giocatore2, conguaglio, Settimane) "
                           "SELECT A.Id, (SELECT Id FROM %2 WHERE Squadra = ? ORDER BY Forza, Id LIMIT 1), 99999, 2 FROM %2 A "
                           "JOIN %3 S ON S.Id = A.Squadra WHERE S.Serie = 'A' AND A.Squadra <> ? AND A.Id <> ? ORDER BY A.Forza DESC, A.Id "
                           "LIMIT 4")
                .arg(mercato, tab(TabGiocatori), tab(TabSquadre)),
            {kClub, kClub, migliore});
    RegistraStato(
        {QStringLiteral("a negotiation with a player in exchange"),
         {QStringLiteral("Offerte")},
         {QStringLiteral("+ ") +
          db.scalar(QStringLiteral("SELECT Cognome FROM %1 WHERE Id = (SELECT Giocatore2 FROM %2 LIMIT 1)").arg(tab(TabGiocatori), mercato))
              .toString()}});
}

namespace {

// The widest salary a row of the game's tables holds: five figures of
// thousands, as the base's salaries reach, each figure a nine.
constexpr double kStipendioPiuLargo = 99999;

// The most a club holds, thousands of euro: the most the game lets it offer
// (kOffertaMassima; no club holds more). The club's money reads widest as a
// debt as deep, with its sign.
constexpr double kCassaPiuLarga = kOffertaMassima / 1000;

// The most an offer books, thousands of euro: the widest amount typed,
// rounded to whole thousands as the market keeps it (a pending offer's
// money, the fee of a transfer the user made).
const double kOffertaPiuLarga = static_cast<double>(CLng(kCassaPiuLarga));

// The contracts' amounts at the most their draws give (thousands of euro,
// as club/ContrattiStagione.cpp draws them for a club of Serie A, whose
// league multiplier is the highest): a sponsor's contract and its league,
// Final Eight, play-off and European premiums; a TV's league and Italian
// cup, play-off and European amounts a game; the technical sponsor's
// contract and win premium. A staff candidate at the most stars.
constexpr double kSponsorContratto = 500, kSponsorCampionato = 1000, kSponsorCoppa = 2000, kSponsorPlayoff = 5000, kSponsorCoppe = 8000;
constexpr int kSponsorPosizione = 14;  // the lowest place a sponsor's league premium asks for
constexpr double kTVCampionato = 80, kTVPlayoff = 160, kTVCoppe = 200;
constexpr double kTecnicoContratto = 200, kTecnicoVittoria = 10;
constexpr int kStelleStaff = 5;

// A build at which a player of the highest strength has a skill of each
// column of his card (passing on the left, rebounds on the right) drawn at
// all the stars of its bar, and at four figures: a playmaker and guard of
// forty, 230 cm and 125 kg, a passer.
const DatiProfilo kStelleDelleAbilita{QStringLiteral("PM/G"), 40, 230, 125, QStringLiteral("A"), kForzaPiuAlta};

// The widest a player's points, valuation, rebounds and assists a game
// reach: two figures.
constexpr double kMediaPiuLarga = 22.2;

// The ways the game's screens write an amount of `migliaia` thousands of
// euro: as money ("1.234.000 €"), as thousands ("1.234.000"), in euro
// ("1.234.000", "1.234.000€", "1.234.000 €").
QStringList ComeSoldi(double migliaia) {
    const QString euro = FormatoNumero(migliaia * 1000);
    return {FormatoSoldi(migliaia), FormatoNumero(migliaia) + QStringLiteral(".000"), euro, euro + QStringLiteral("€"),
            euro + QStringLiteral(" €")};
}

}  // namespace

// The season in the installation folder `cartella` with every figure its
// screens show at the widest the game gives it, each kind of them in
// CifreLarghe() (its floor in Soglie.cpp).
//
// A player's season: the first player of every club (in the line-up's
// order) has the widest season a player has, in the league and the cups:
// 48 games (two figures), points, valuation, rebounds and assists at two
// figures a game (22.2, a season's total of four), minutes at 40, steals,
// turnovers, blocks and fouls drawn at one (2.2), so that his club's
// together stay at the figures a club's reach (three of valuation and
// minutes a game, two of the rest); fouls at the five that send him off,
// his grade at the top one (10), his shooting whole (100%); his last game
// with the user's club is the widest a player has (as PartitaPiuLarga's).
// Every game played has a score of three figures, each side a hundred
// points more (every margin, and so every standing, as it was); the
// transfer-listed best player and the first of every club have the highest
// strength a player reaches, at all the stars of a strength bar, the
// listed one's price five figures of thousands; the user's first player has
// the build that draws two of his skills, one in each column of his card,
// at all the stars of their bars and at four figures (kStelleDelleAbilita).
//
// The money (the club's, the ledger's and the merchandising's apart,
// SoldiPiuLarghi): every player of the user's club and the first of every
// other is paid the widest salary; every pending offer of the user's, and
// every transfer's fee, is the most an offer books; every contract on offer
// is at the most its draw gives, every staff candidate at the most stars;
// the arena's works in progress are the largest order, at its cost and its
// weeks.
void CifrePiuLarghe(const QString& cartella) {
    auto sav = Database::apri(cartella + QStringLiteral("DATA/CORVANA.sav"), PasswordGioco());
    Database& db = *sav;
    const QString n = NumeroCarriera(db);
    ASSERT_FALSE(n.isEmpty());
    const auto tab = [&](const TabellaDiCarriera& t) { return t(n.toInt()); };
    const QString primi = QStringLiteral("(SELECT (SELECT Id FROM %1 G WHERE G.Squadra = S.Squadra ORDER BY Posiz, Id LIMIT 1) FROM %1 S "
                                         "GROUP BY Squadra)")
                              .arg(tab(TabGiocatori));
    constexpr int kPartite = 48;
    const auto aPartita = [](double media) { return std::floor(media * kPartite); };
    for (const TabellaDiCarriera& t : {TabGiocatori, TabGiocatoriCoppe})
        db.exec(QStringLiteral("UPDATE %1 SET PG = ?1, PT = ?2, VAL = ?2, A = ?2, RI = ?2, MINU = ?3, PR = ?4, PP = ?4, ST = ?4, FS = ?4, "
                               "F = ?5, VOTO = ?6, T2 = ?2, S2 = ?2, T3 = ?2, S3 = ?2, TLT = ?2, TLS = ?2 WHERE Id IN %2")
                    .arg(tab(t), primi),
                {kPartite, aPartita(kMediaPiuLarga), aPartita(40), aPartita(2.2), aPartita(5), aPartita(10)});
    db.exec(
        QStringLiteral("UPDATE %1 SET PT = 60, VAL = 60, MINU = 40, A = 22, RI = 22, PR = 2, PP = 2, ST = 2, FS = 2, F = 5, VOTO = 10, "
                       "S2 = 10, T2 = 22, S3 = 10, T3 = 20, TLS = 10, TLT = 10 WHERE rowid IN (SELECT max(rowid) FROM %1 WHERE Id IN %2 "
                       "GROUP BY Id)")
            .arg(tab(TabGiocatoriCarriera), primi));
    db.exec(QStringLiteral("UPDATE %1 SET PF = PF + 100, PS = PS + 100 WHERE PF <> 0 OR PS <> 0").arg(tab(TabCalendario)));
    db.exec(QStringLiteral("UPDATE %1 SET Forza = ?1 WHERE Id IN %2 OR Id = (SELECT Id FROM %1 WHERE Mercato = 1 ORDER BY Forza DESC, "
                           "Id LIMIT 1)")
                .arg(tab(TabGiocatori), primi),
            {kForzaPiuAlta});
    db.exec(QStringLiteral("UPDATE %1 SET Ruolo = ?, Eta = ?, cm = ?, kg = ?, spec = ? WHERE Id = (SELECT Id FROM %1 WHERE Squadra = ? "
                           "ORDER BY Posiz, Id LIMIT 1)")
                .arg(tab(TabGiocatori)),
            {kStelleDelleAbilita.ruolo, kStelleDelleAbilita.eta, kStelleDelleAbilita.cm, kStelleDelleAbilita.kg, kStelleDelleAbilita.spec,
             kClub});
    std::vector<CifraLarga>& cifre = CifreLarghe();
    cifre.clear();
    cifre.push_back({QStringLiteral("the widest averages of a season"), {}, {FormatoNumero(kMediaPiuLarga, 1)}});
    const ValoriAttributi abilita = CalcolaProfilo(kStelleDelleAbilita);
    cifre.push_back({QStringLiteral("the skills at four figures and all their stars"),
                     {QStringLiteral("DatiGioc")},
                     {QString::number(abilita[0]), QString::number(abilita[5])}});

    // the players' contracts
    db.exec(QStringLiteral("UPDATE %1 SET Stipendio = ? WHERE Id IN %2 OR Squadra = ?").arg(tab(TabGiocatori), primi),
            {kStipendioPiuLargo, kClub});
    const int rosa = db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(tab(TabGiocatori)), {kClub}).toInt();
    cifre.push_back({QStringLiteral("the players' widest salaries"),
                     {QStringLiteral("Contratti"), QStringLiteral("RinnContratti")},
                     {FormatoNumero(StipendioAnnuo(kStipendioPiuLargo)), FormatoNumero(StipendioAnnuo(kStipendioPiuLargo * rosa))}});

    // the market's offers and the fees they book
    db.exec(QStringLiteral("UPDATE %1 SET conguaglio = ?").arg(tab(TabMercato)), {kOffertaPiuLarga});
    db.exec(QStringLiteral("UPDATE %1 SET Cifra = ?").arg(tab(TabTrasferimenti)), {kOffertaPiuLarga});
    cifre.push_back({QStringLiteral("the widest amount offered"), {QStringLiteral("Mercato")}, {FormatoNumero(kOffertaMassima)}});
    cifre.push_back({QStringLiteral("the most an offer books"),
                     {QStringLiteral("Offerte"), QStringLiteral("Trasferimenti"), QStringLiteral("DatiTeam")},
                     ComeSoldi(kOffertaPiuLarga)});

    // the contracts on offer, and the staff's
    const auto righe = [&](const TabellaDiCarriera& t) { return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(tab(t))).toInt(); };
    ASSERT_EQ(righe(TabSponsor), 8);
    ASSERT_EQ(righe(TabTv), 5);
    ASSERT_EQ(righe(TabTecnico), 5);
    db.exec(QStringLiteral("UPDATE %1 SET base_inc = ?, camp_inc = ?, camp_pos = ?, fina_inc = ?, play_inc = ?, copp_inc = ?")
                .arg(tab(TabSponsor)),
            {kSponsorContratto, kSponsorCampionato, kSponsorPosizione, kSponsorCoppa, kSponsorPlayoff, kSponsorCoppe});
    db.exec(QStringLiteral("UPDATE %1 SET Campionato = ?1, ITALIA = ?1, PlayOff = ?2, Coppe = ?3").arg(tab(TabTv)),
            {kTVCampionato, kTVPlayoff, kTVCoppe});
    db.exec(QStringLiteral("UPDATE %1 SET contratto = ?, Vittoria = ?").arg(tab(TabTecnico)), {kTecnicoContratto, kTecnicoVittoria});
    // the pool of candidates, four of each role (as the game draws it), at the most stars, named as the user's coach
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Scelto = 0").arg(tab(TabStaff)));
    const QString allenatore = db.scalar(QStringLiteral("SELECT Coach FROM %1 WHERE Id = ?").arg(tab(TabSquadre)), {kClub}).toString();
    for (int ruolo = 1; ruolo <= 4; ++ruolo)
        for (int k = 0; k < 4; ++k)
            db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Nome, stelle, Scelto) VALUES (?, ?, ?, 0)").arg(tab(TabStaff)),
                    {CodiceRuoloStaff(ruolo), allenatore, kStelleStaff});
    QStringList contratti{QString::number(kSponsorPosizione), QStringLiteral("Contratto: ") + FormatoSoldi(CompensoStaff(kStelleStaff))};
    for (double d : {kSponsorContratto, kSponsorCampionato, kSponsorCoppa, kSponsorPlayoff, kSponsorCoppe, kTVCampionato, kTVPlayoff,
                     kTVCoppe, kTecnicoContratto, kTecnicoVittoria})
        contratti << ComeSoldi(d);
    cifre.push_back({QStringLiteral("the contracts on offer at the most their draws give"),
                     {QStringLiteral("Sponsor"), QStringLiteral("DirittiTV"), QStringLiteral("Tecnico"), QStringLiteral("StaffChange")},
                     contratti});

    // the arena's works
    db.exec(QStringLiteral("DELETE FROM %1").arg(tab(TabLavori)));
    db.exec(QStringLiteral("INSERT INTO %1 (Posti, Importo, Settimane) VALUES (?, ?, ?)").arg(tab(TabLavori)),
            {kMassimoLavori, CostoLavori(kMassimoLavori), kMassimoLavori / kPassoLavori});
    cifre.push_back({QStringLiteral("the largest works"),
                     {QStringLiteral("Palazzetto")},
                     {FormatoNumero(kMassimoLavori), FormatoNumero(CostoLavori(kMassimoLavori)) + QStringLiteral(".000"),
                      QStringLiteral("Settimane al termine dei lavori: %1").arg(kMassimoLavori / kPassoLavori)}});

    // the scores: the results of the next season's first round (see
    // CifrePiuLargheNuovaStagione), the live match and its summary
    cifre.push_back({QStringLiteral("the results' scores at three figures"),
                     {QStringLiteral("Risultati")},
                     {QString::number(kPuntiPiuLarghi), QString::number(kPuntiPiuLarghi - 1)}});
    cifre.push_back({QStringLiteral("the widest game's points"),
                     {QStringLiteral("Gara"), QStringLiteral("RiepilogoGara")},
                     {QString::number(kPuntiPiuLarghi)}});
}

// The club's money, the season's ledger and the merchandising's at their
// widest as the season's summary waits (the days to the last final moved
// them): every club in debt by the most a club holds; the ledger books
// each kind the season booked, income and expenses apart, at twelve figures
// of euro, its expenses together the most a club holds and the season's
// loss as wide as each income; each article made for the most a club holds
// at its cheapest lot, the largest, the first two unsold (their balance a
// loss as wide), the other two sold for as much.
void SoldiPiuLarghi() {
    Database& db = DbSav();
    // the clubs' money
    db.exec(QStringLiteral("UPDATE %1 SET Soldi = ?").arg(TabSquadre()), {-kCassaPiuLarga});
    CifreLarghe().push_back(
        {QStringLiteral("the club's money in debt by the most a club holds"),
         {QStringLiteral("Finanze"), QStringLiteral("Mercato"), QStringLiteral("CambiaSquadra"), QStringLiteral("Scrivania")},
         ComeSoldi(-kCassaPiuLarga),
         true});

    // the ledger, in whole euro: each income as wide as the loss, the
    // expenses shared evenly (the last one the rest)
    const QString finanze = TabFinanze();
    const auto tipi = [&](const char* segno) {
        QStringList t;
        for (Cursore c = db.query(
                 QStringLiteral("SELECT DISTINCT Tipo FROM %1 WHERE Importo %2 0 ORDER BY Tipo").arg(finanze, QLatin1String(segno)));
             c.next();)
            t << c.valore(0).toString();
        return t;
    };
    const QStringList entrate = tipi(">"), uscite = tipi("<");
    // twelve figures each: the most a club holds shared among no more than nine
    ASSERT_TRUE(!entrate.isEmpty() && entrate.size() <= 8 && !uscite.isEmpty() && uscite.size() <= 9)
        << entrate.size() << " kinds of income, " << uscite.size() << " of expenses";
    const qint64 tutto = static_cast<qint64>(kOffertaMassima);
    const qint64 entrata = tutto / (entrate.size() + 1), uscita = tutto / uscite.size();
    db.exec(QStringLiteral("DELETE FROM %1").arg(finanze));
    for (const QString& t : entrate)
        db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Importo) VALUES (?, ?)").arg(finanze), {t, entrata / 1000.0});
    for (qsizetype k = 0; k < uscite.size(); ++k)
        db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Importo) VALUES (?, ?)").arg(finanze),
                {uscite[k], -(k + 1 < uscite.size() ? uscita : tutto - uscita * (uscite.size() - 1)) / 1000.0});
    const qint64 totaleEntrate = entrata * entrate.size();
    CifreLarghe().push_back({QStringLiteral("the season's ledger at twelve figures"),
                             {QStringLiteral("Finanze")},
                             {FormatoNumero(entrata), FormatoNumero(uscita), FormatoNumero(tutto - uscita * (uscite.size() - 1)),
                              FormatoNumero(totaleEntrate), FormatoNumero(tutto)}});
    CifreLarghe().push_back({QStringLiteral("the season's loss"), {QStringLiteral("Finanze")}, {FormatoNumero(totaleEntrate - tutto)}});

    // the merchandising, in whole euro and pieces
    const QString merch = TabMerch();
    const auto euro = [](qint64 e) { return FormatoNumero(static_cast<double>(e)) + QStringLiteral(" €"); };
    QStringList articoli;
    db.exec(QStringLiteral("DELETE FROM %1").arg(merch));
    for (int a = 1; a <= kArticoli; ++a) {
        // the largest lot, as its panel's caption reads it
        const LottoMerchandising lotto = LottoProduzione(a, kLotti);
        articoli << QString::number(lotto.quantita) + QStringLiteral(" per ") + FormatoNumero(lotto.costo()) + QStringLiteral("€");
        const qint64 unitario = static_cast<qint64>(lotto.costoUnitario);
        const qint64 prodotti = tutto / unitario, costo = prodotti * unitario;
        db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Segno, Importo, Qta) VALUES (?, 'C', ?, ?)").arg(merch),
                {QString::number(a), static_cast<double>(costo), static_cast<double>(prodotti)});
        articoli << FormatoNumero(static_cast<double>(prodotti)) << euro(costo);
        if (a <= 2) {
            articoli << euro(-costo);
            continue;
        }
        const qint64 prezzo = static_cast<qint64>(PrezzoArticolo(a)), venduti = tutto / prezzo;
        db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Segno, Importo, Qta) VALUES (?, 'R', ?, ?)").arg(merch),
                {QString::number(a), static_cast<double>(venduti * prezzo), static_cast<double>(venduti)});
        articoli << FormatoNumero(static_cast<double>(venduti)) << euro(venduti * prezzo)
                 << FormatoNumero(static_cast<double>(prodotti - venduti));
    }
    CifreLarghe().push_back({QStringLiteral("the merchandising at the most a club holds"), {QStringLiteral("Merchandising")}, articoli});
}

// The next season's desk with the user's club's money at its widest again
// (the season's end and the new season's first days moved it), and the
// first round of every league played, each game at the widest score: the
// home side at the points of the widest game, the away side one less.
void CifrePiuLargheNuovaStagione() {
    Database& db = DbSav();
    db.exec(QStringLiteral("UPDATE %1 SET Soldi = ? WHERE Id = ?").arg(TabSquadre()), {-kCassaPiuLarga, ctx().IdSquadraUtente});
    db.exec(QStringLiteral("UPDATE %1 SET PF = ?, PS = ? WHERE Gio = 1 AND (Serie IN ('A', 'A2') OR Serie LIKE 'B1_' OR Serie LIKE "
                           "'B2_' OR Serie LIKE 'C1_')")
                .arg(TabCalendario()),
            {kPuntiPiuLarghi, kPuntiPiuLarghi - 1});
}

namespace {

// The columns of a player's row the season end's states change, as they are
// put back.
const QStringList kColonneStati{"Squadra", "Stato", "Nascita", "EtaMax", "RO", "Mercato", "SqPrestito", "DATAINF", "TIPOINF", "TERAPIA"};

// The states of a player's contract the contracts' screen and the market's
// own players show by a lock and its tooltip, as the season end's states
// give them to the user's first five players in turn.
struct StatoDelContratto {
    StatoContratto stato;
    const char* cosa;
};
const StatoDelContratto kStatiDelContratto[] = {
    {StatoContratto::Ritiro, "a player who retires at his contract's end"},
    {StatoContratto::Vincolato, "a player bound to the club for a season"},
    {StatoContratto::Offerta, "an offer for a player of the user's"},
    {StatoContratto::RichiestaPrestito, "a loan request for a player of the user's"},
    {StatoContratto::InPrestito, "a player on loan at the user's club"},
};

}  // namespace

StatiPiuLarghi::StatiPiuLarghi() { fai(); }

void StatiPiuLarghi::fai() {
    Database& db = DbSav();
    const QString g = TabGiocatori();
    const int u = ctx().IdSquadraUtente;
    std::vector<int> rosa;
    for (Cursore c = db.query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Posiz, Id").arg(g), {u}); c.next();)
        rosa.push_back(c.valore(0).toInt());
    ASSERT_GE(rosa.size(), 6u) << "the user's players";
    const auto primo = [&](int squadra) {
        return db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Posiz, Id LIMIT 1").arg(g), {squadra}).toInt();
    };
    const int inPrestito = primo(kClubDeiPrestiti);
    const int prestato =
        db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Posiz DESC, Id DESC LIMIT 1").arg(g), {kClubDeiPrestiti})
            .toInt();
    // the first player of every other club
    QList<int> primi;
    for (Cursore c = db.query(QStringLiteral("SELECT DISTINCT Squadra FROM %1 WHERE Squadra <> ?").arg(g), {u}); c.next();)
        primi << primo(c.valore(0).toInt());

    // every changed row as it was
    QList<int> cambiati = primi;
    cambiati << inPrestito << prestato;
    for (size_t k = 0; k < 6; ++k) cambiati << rosa[k];
    for (int id : cambiati) {
        Cursore c = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE Id = ?").arg(kColonneStati.join(QStringLiteral(", ")), g), {id});
        ASSERT_TRUE(c.next()) << id;
        Parametri valori;
        for (int k = 0; k < c.colonne(); ++k) valori.push_back(c.valore(k));
        valori.push_back(id);
        prima_.push_back(std::move(valori));
    }

    // The first player of the user's: of an extra-EU nation and born in
    // another, both of no other player of the user's club (his two flags on
    // the club's lists his alone), on loan from the other club, retiring at
    // his contract's end (at his age, his skills' build's); the next four
    // bound for a season, asked for, asked for on loan, on loan. The other
    // club's last player the user's, lent out to it.
    QSet<QString> altre;
    for (Cursore c = db.query(QStringLiteral("SELECT Stato, Nascita FROM %1 WHERE Squadra = ? AND Id <> ?").arg(g), {u, rosa[0]});
         c.next();)
        altre << c.valore(0).toString() << c.valore(1).toString();
    QString extracomunitario, nascita;
    for (Cursore c = DbBas().query(QStringLiteral("SELECT Valore, Formula FROM Tab_Base WHERE Chiave = 'STATI' ORDER BY Valore"));
         c.next();) {
        const QString stato = c.valore(0).toString();
        if (altre.contains(stato)) continue;
        if (extracomunitario.isEmpty() && c.valore(1).toString() == QLatin1String("X")) extracomunitario = stato;
        else if (nascita.isEmpty()) nascita = stato;
    }
    ASSERT_FALSE(extracomunitario.isEmpty() || nascita.isEmpty());
    db.exec(QStringLiteral("UPDATE %1 SET Stato = ?, Nascita = ?, SqPrestito = ?, EtaMax = Eta WHERE Id = ?").arg(g),
            {extracomunitario, nascita, kClubDeiPrestiti, rosa[0]});
    db.exec(QStringLiteral("UPDATE %1 SET RO = 99 WHERE Id = ?").arg(g), {rosa[1]});
    db.exec(QStringLiteral("UPDATE %1 SET Mercato = ? WHERE Id = ?").arg(g), {kClubDeiPrestiti, rosa[2]});
    db.exec(QStringLiteral("UPDATE %1 SET Mercato = ?1, SqPrestito = ?1 WHERE Id = ?2").arg(g), {kClubDeiPrestiti, rosa[3]});
    db.exec(QStringLiteral("UPDATE %1 SET SqPrestito = ? WHERE Id = ?").arg(g), {kClubDeiPrestiti, rosa[4]});
    db.exec(QStringLiteral("UPDATE %1 SET SqPrestito = ? WHERE Id = ?").arg(g), {u, prestato});
    // the other club's first player listed for loan
    db.exec(QStringLiteral("UPDATE %1 SET Mercato = 2 WHERE Id = ?").arg(g), {inPrestito});

    // Six players of the user's club and the first of every other club
    // injured, of the injury the game names widest, back in a few weeks.
    const QStringList infortunio = PiuLargo(
        db,
        QStringLiteral("SELECT Formula || ' (' || (5 * Valore) || 'gg.)', Valore FROM %1 WHERE Chiave = 'INFO'").arg(TabImpostazioni()));
    ASSERT_EQ(infortunio.size(), 2) << "the game's injuries";
    const Data rientro = ctx().DataCorrente.piuGiorni(20);
    QList<int> infortunati = primi;
    for (size_t k = 0; k < 6; ++k) infortunati << rosa[k];
    for (int id : infortunati)
        db.exec(QStringLiteral("UPDATE %1 SET DATAINF = ?, TIPOINF = ?, TERAPIA = 0 WHERE Id = ?").arg(g),
                {rientro.iso(), infortunio[1].toInt(), id});

    const QString club = LeggiNomeCompletoSquadra(kClubDeiPrestiti).toString();
    RegistraStato({QStringLiteral("an injured player's return on his card"),
                   {QStringLiteral("DatiGioc")},
                   {QStringLiteral("attualmente infortunato (rientro previsto %1)").arg(rientro.testo())}});
    RegistraStato({QStringLiteral("an injured player's return beside his name"),
                   {QStringLiteral("Rosa"), QStringLiteral("DatiTeam"), QStringLiteral("Mercato")},
                   {QStringLiteral("Infortunato fino al ") + rientro.testo()}});
    RegistraStato({QStringLiteral("an injured player in the infirmary"), {QStringLiteral("Infortuni")}, {infortunio[0], rientro.testo()}});
    RegistraStato(
        {QStringLiteral("a player on loan on his card"), {QStringLiteral("DatiGioc")}, {QStringLiteral("In prestito da: ") + club}});
    RegistraStato({QStringLiteral("a player lent out on the loans' list"), {QStringLiteral("Contratti")}, {club}});
    RegistraStato({QStringLiteral("a player of two nations on his club's lists"),
                   {QStringLiteral("Rosa"), QStringLiteral("DatiTeam"), QStringLiteral("Contratti"), QStringLiteral("Infortuni")},
                   {},
                   false,
                   {nascita + QStringLiteral(".ico")}});
    RegistraStato({QStringLiteral("an extra-EU player on his cards"),
                   {QStringLiteral("DatiGioc"), QStringLiteral("Carriera")},
                   {QStringLiteral("Extracomunitario"), QStringLiteral("Giocatore Extracomunitario")}});
    for (const StatoDelContratto& s : kStatiDelContratto)
        RegistraStato({QLatin1String(s.cosa), {QStringLiteral("Contratti"), QStringLiteral("Mercato")}, {DidascaliaStato(s.stato)}});
    RegistraStato({QStringLiteral("a player listed for loan"), {QStringLiteral("Mercato")}, {club + SegniAffare(TipoAffare::Prestito)}});
}

StatiPiuLarghi::~StatiPiuLarghi() {
    try {
        for (const Parametri& valori : prima_)
            DbSav().exec(
                QStringLiteral("UPDATE %1 SET %2 = ? WHERE Id = ?").arg(TabGiocatori(), kColonneStati.join(QStringLiteral(" = ?, "))),
                valori);
    } catch (const ErroreDb& e) {
        ADD_FAILURE() << "the season end's states not put back: " << e.what();
    }
}

bool TorneoConvocato() {
    return DbSav()
               .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra BETWEEN ? AND ?").arg(TabGiocatori()),
                       {kPrimaNazionale, kUltimaNazionale})
               .toInt() > 0;
}

void IndisponibiliDellEstate() {
    Database& db = DbSav();
    const QString g = TabGiocatori();
    const Data rientro = ctx().DataCorrente.piuGiorni(60);
    // a club's players past its twelve
    db.exec(
        QStringLiteral("UPDATE %1 SET DATAINF = ?, TIPOINF = 1, TERAPIA = 0 WHERE Id IN (SELECT G.Id FROM %1 G WHERE G.Squadra < 900 AND "
                       "(SELECT count(*) FROM %1 H WHERE H.Squadra = G.Squadra AND (H.Posiz < G.Posiz OR (H.Posiz = G.Posiz AND "
                       "H.Id < G.Id))) >= 12)")
            .arg(g),
        {rientro.iso()});
    // a national team of the tournament, its twelve called: one more, a free agent
    std::vector<int> nazionali, liberi;
    for (Cursore c = db.query(QStringLiteral("SELECT DISTINCT Squadra FROM %1 WHERE Squadra BETWEEN ? AND ? ORDER BY Squadra").arg(g),
                              {kPrimaNazionale, kUltimaNazionale});
         c.next();)
        nazionali.push_back(c.valore(0).toInt());
    for (Cursore c =
             db.query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? AND (Ritiro = 0 OR Ritiro IS NULL) ORDER BY Id LIMIT ?").arg(g),
                      {kSvincolatiOfferti, static_cast<int>(nazionali.size())});
         c.next();)
        liberi.push_back(c.valore(0).toInt());
    ASSERT_EQ(liberi.size(), nazionali.size()) << "free agents for the national teams";
    for (size_t k = 0; k < nazionali.size(); ++k)
        db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, SqPrestito = 0, Posiz = 13, DATAINF = ?, TIPOINF = 1, TERAPIA = 0 WHERE Id = ?")
                    .arg(g),
                {nazionali[k], rientro.iso(), liberi[k]});
    RegistraStato({QStringLiteral("an unavailable player before the match"),
                   {QStringLiteral("PrePartita")},
                   {QStringLiteral("Infortunato fino al ") + rientro.testo()}});
}

void StoriePiuLarghe() {
    Database& db = DbSav();
    const QString storico = TabSquadreStorico(), albo = TabAlbo();
    const int anno = AnnoUltimaData() - 1;
    // a European cup's widest round short of the final's win
    const std::vector<std::pair<QString, QString>> turni{{"EU", "EU1A"}, {"EU", "EU2A"},  {"EU", "EUQU"}, {"EU", "EUF2"},
                                                         {"EU", "EUF1"}, {"UL", "ULP16"}, {"UL", "ULP8"}, {"UL", "ULP4"}};
    QStringList testi;
    for (const auto& [coppa, piaz] : turni) testi << TestoCoppaEuropea(coppa, piaz);
    const qsizetype largo = PiuLargoDi(testi);
    const QString europa = testi[largo], turno = turni[static_cast<size_t>(largo)].second;
    const auto stagione = [&](int id, const std::vector<std::pair<QString, QString>>& righe) {
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Id = ? AND Anno = ?").arg(storico), {id, anno});
        for (const auto& [comp, piaz] : righe)
            db.exec(QStringLiteral("INSERT INTO %1 (Id, Anno, Comp, piaz) VALUES (?, ?, ?, ?)").arg(storico), {id, anno, comp, piaz});
    };
    const int u = ctx().IdSquadraUtente;
    // the user's club relegated from a B1 group through the play-out, the
    // Trofeo Continentale's winner (the last of the seven trophies' places),
    // with every cup of its season
    stagione(u, {{QStringLiteral("B1A"), QStringLiteral("16")},
                 {QStringLiteral("OUT"), QStringLiteral("R")},
                 {QStringLiteral("UL"), QStringLiteral("WIN")}});
    for (const char* coppa : {"CI", "F4", "CB"})
        db.exec(QStringLiteral("INSERT INTO %1 (Id, Serie, Anno, Player) VALUES (?, ?, ?, 0)").arg(albo),
                {u, QLatin1String(coppa), QString::number(anno)});
    db.exec(QStringLiteral("INSERT INTO %1 (Id, Serie, Anno, Player) VALUES (?, 'SUP', ?, 0)").arg(albo),
            {u, QString::number(anno - ScartoAnnoAlbo(QStringLiteral("SUP")))});
    // the other club promoted from the same group through the play-off, at
    // the European cup's widest round
    stagione(kClubDeiPrestiti,
             {{QStringLiteral("B1A"), QStringLiteral("1")}, {QStringLiteral("OFF"), QStringLiteral("WIN")}, {turno.left(2), turno}});
    RegistraStato({QStringLiteral("a club relegated, and a European cup won, in its history"),
                   {QStringLiteral("DatiTeam")},
                   {QStringLiteral("Playout - Retrocessione"), TestoCoppaEuropea(QStringLiteral("UL"), QStringLiteral("WIN"))}});
    RegistraStato({QStringLiteral("a club promoted, at a European cup's widest round, in its history"),
                   {QStringLiteral("DatiTeam")},
                   {QStringLiteral("Playoff - Promozione"), europa}});
    RegistraStato(
        {QStringLiteral("a club in a league's group in its history"), {QStringLiteral("DatiTeam")}, {QStringLiteral("Serie B1 Gir. A")}});
    // a foreign club's: no record of a league
    RegistraStato(
        {QStringLiteral("a club without a league's record in its history"), {QStringLiteral("DatiTeam")}, {QStringLiteral("n.d.")}});
}

// The live match `p` at the end of its widest game, each figure at the
// most figures the engine gives it: every player of both sides 40 minutes,
// five fouls, two steals, two turnovers and two fouls drawn; the first four
// two figures of shots made and taken, of points, assists and rebounds, and
// two blocks, the bench a valuation below zero; the last of the bench
// injured in the game. So each side has three figures of points and
// valuation, two of every other count but its blocks, and its free throws
// whole (100%).
void PartitaPiuLarga(Partita& p) {
    RegistraStato({QStringLiteral("a player injured in the game"), {QStringLiteral("Gara")}, {QStringLiteral("✚")}});
    for (int lato : {0, 12}) {
        for (int k = 1; k <= 12; ++k) {
            RigaGara& r = p.TabellaGara[static_cast<size_t>(lato + k)];
            if (!r.Presente) continue;
            const double d = k <= 4 ? 1 : 0;
            r.S2 = 10 * d;
            r.T2 = 22 * d;
            r.S3 = 10 * d;
            r.T3 = 20 * d;
            r.TLS = r.TLT = 10 * d;
            r.pt = r.PuntiDaCanestri();
            r.Min = 40;
            r.A = r.RI = 22 * d;
            r.ST = 2 * d;
            r.PR = r.PP = r.Fs = 2;
            r.F = 5;
            r.VAL = k <= 4 ? 60 : -12;
            r.ptScritto = r.valScritto = true;
            r.InfortunatoInGara = 0;
        }
        for (int k = 12; k >= 1; --k)
            if (RigaGara& r = p.TabellaGara[static_cast<size_t>(lato + k)]; r.Presente) {
                r.InfortunatoInGara = 1;
                break;
            }
        const double punti = p.Totali(lato).pt;
        (lato == 0 ? p.PuntiCasa : p.PuntiOspiti) = punti;
        for (double& q : p.Quarti[lato == 0 ? 0 : 1]) q = punti / 4;
    }
}

void BandiereDiOgniRiga(RiepilogoGara& r) {
    RigaRiepilogo& due = r.righe[0];
    RigaRiepilogo& nessuna = r.righe[1];
    ASSERT_FALSE(due.vuota || nessuna.vuota) << "the summary's first two rows";
    for (Cursore c = DbBas().query(QStringLiteral("SELECT Valore FROM Tab_Base WHERE Chiave = 'STATI' ORDER BY Valore")); c.next();)
        if (const QString f = QStringLiteral("Graphics\\Flags\\%1.ico").arg(c.valore(0).toString()); f != due.bandiera) {
            due.bandieraNascita = f;
            break;
        }
    ASSERT_FALSE(due.bandieraNascita.isEmpty()) << "a second nation in the base";
    nessuna.bandiera.clear();
    nessuna.bandieraNascita.clear();
}

}  // namespace corvana::impaginazione
