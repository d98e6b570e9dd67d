/*
 * Builds newspaper-style articles about the user's series at fixed season phases and posts each
 * phase's articles once a season. PreparaConfrontoSquadre and PreparaGiocatoriSerie read the clubs
 * and players of a series into plain vectors. Each phase builder takes its own copies through
 * filtra and ordina and picks clubs or players by position in the sorted copy. It writes sentences
 * into a Testo, which returns no article when no sentence was added. ArticoliRassegna chooses
 * builders by phase number; PubblicaRassegnaStampa checks a stored season marker, inserts the news
 * and writes the marker in one transaction.
 */
#include "clubupdate/RassegnaStampa.h"

#include "aftermath/Vincitore.h"
#include "core/Contesto.h"
#include "core/Impostazioni.h"
#include "core/Letture.h"
#include "core/News.h"
#include "league/Classifica.h"
#include "matchday/AgganciGiornata.h"
#include "platform/db/Database.h"
#include "prematch/InfoPrePartita.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

namespace corvana {

namespace {

// Line break used between the article's rows; Testo::riga and Testo::fine both test for this exact
// two-character ending.
const QString aCapo = QStringLiteral("\r\n");

// Name lookups by id, turned into text; the articles call these for every club, coach or player
// they mention.
QString club(int id) { return LeggiNomeCompletoSquadra(id).toString(); }
QString coach(int id) { return LeggiAllenatoreSquadra(id).toString(); }
QString cognome(int id) { return LeggiCognomeGiocatore(id).toString(); }

// Prefix test on the series code, ignoring case, so "b1a" matches "B1".
bool inizia(const QString& s, const char* p) { return s.startsWith(QLatin1String(p), Qt::CaseInsensitive); }
// Whole-text comparison ignoring case, used for series codes, nationality and roles.
bool uguale(const QString& s, const char* p) { return s.compare(QLatin1String(p), Qt::CaseInsensitive) == 0; }
// True when `s` equals any listed code, ignoring case; an empty list gives false.
bool unoDi(const QString& s, std::initializer_list<const char*> valori) {
    return std::any_of(valori.begin(), valori.end(), [&](const char* v) { return uguale(s, v); });
}

// An article as it is written: sentences appended in turn, each counted, so
// an article whose rows gave no sentence after its opening is not posted. A
// sentence that follows another on the same line is parted from it by a blank.
struct Testo {
    // The title is set at construction; the body text grows through apri and frase.
    QString titolo, testo;
    // Counts only frase calls, so an opening written with apri alone still leaves fine returning
    // nothing.
    int frasi = 0;
    // Opening text: appended as is, with no spacing and no count.
    void apri(const QString& s) { testo += s; }
    void frase(const QString& s) {
        // A blank is added only when both sides touch without whitespace, so a sentence starting
        // with " " or following aCapo gets no extra space.
        if (!testo.isEmpty() && !testo.back().isSpace() && !s.isEmpty() && !s.front().isSpace()) testo += u' ';
        testo += s;
        ++frasi;
    }
    // Ends the current row unless the text is empty or already ends in aCapo, so repeated calls
    // add only one break.
    void riga() {
        if (!testo.isEmpty() && !testo.endsWith(aCapo)) testo += aCapo;
    }
    std::optional<ArticoloStampa> fine() {
        // No sentence means no article, whatever apri wrote.
        if (frasi == 0) return std::nullopt;
        while (testo.endsWith(aCapo)) testo.chop(aCapo.size());
        // Trailing breaks have been removed, so the body never ends with aCapo.
        return ArticoloStampa{titolo, testo};
    }
};

// A copy ordered by `prima` (true when a comes before b), equal keys by id.
template <class T, class F>
std::vector<T> ordina(std::vector<T> v, F chiave) {
    // The key is compared ascending; a descending order is obtained by negating the key. Equal
    // keys fall back to ascending Id, so the result does not depend on input order.
    std::stable_sort(v.begin(), v.end(), [&](const T& a, const T& b) {
        const auto ka = chiave(a), kb = chiave(b);
        if (ka != kb) return ka < kb;
        return a.Id < b.Id;
    });
    return v;
}

// Keeps input order, so a list sorted before filtering stays sorted.
template <class T, class P>
std::vector<T> filtra(const std::vector<T>& v, P tieni) {
    std::vector<T> r;
    std::copy_if(v.begin(), v.end(), std::back_inserter(r), tieni);
    return r;
}

// Per-game figures in real division; a player without games has none.
double perGara(int totale, int gare) { return gare > 0 ? 1.0 * totale / gare : 0.0; }

// ---- phase 0 -------------------------------------------------------------------

std::optional<ArticoloStampa> avvioStagione(const QString& serie) {
    // Already sorted by falling Media, so index 0 is the strongest squad.
    const auto squadre = PreparaConfrontoSquadre(serie);  // strongest first
    // Ascending Media: the weakest squad comes first.
    const auto deboli = ordina(squadre, [](const SquadraConfronto& s) { return s.Media; });
    Testo t{QStringLiteral("La nuova stagione ai blocchi partenza"), {}};
    t.apri(QStringLiteral("L'avvio della stagione di serie ") + DescriviSerie(serie) + QStringLiteral(" si presenta molto interessante."));
    // The sentence names six clubs by index, so it is skipped in a smaller series; the opening
    // alone then gives no article.
    if (squadre.size() >= 6) {
        const auto n = [&](size_t i) { return club(squadre[i].Id); };
        t.frase(QStringLiteral(" Tra le compagini in lizza per la parte alta della classifica sembrano avere qualcosa in più ") + n(0) +
                ", " + n(1) + ", " + n(2) + " e " + n(3) + ", " + "con le possibili outsider " + n(4) + " e " + n(5) +
                QStringLiteral(" che potranno farsi notare soprattutto nella fase dei Playoff.") + aCapo);
    }
    // Three weakest needed, indices 0 to 2.
    if (deboli.size() >= 3)
        t.frase(QStringLiteral(" In coda, il mercato estivo non ha lasciato molte aspettative alla tifoseria della ") + club(deboli[0].Id) +
                " ma neppure " + club(deboli[1].Id) + " e " + club(deboli[2].Id) +
                QStringLiteral(" sembrano avere un organico adatto a questi livelli."));
    return t.fine();
}

std::optional<ArticoloStampa> protagonisti(const QString& serie) {
    // Negated Forza gives strongest first, ties by player id.
    const auto tutti = ordina(PreparaGiocatoriSerie(serie), [](const GiocatoreSerie& g) { return -g.Forza; });
    Testo t{QStringLiteral("Scopriamo insieme i protagonisti della stagione"), {}};
    t.apri(QStringLiteral("Andiamo alla scoperta dei giocatori chiave che parteciperanno a questa stagione di serie ") +
           DescriviSerie(serie) + "." + aCapo);
    // The young player is sought among everybody, before the cut.
    const auto giovani = filtra(tutti, [](const GiocatoreSerie& g) { return g.Eta <= 21 && uguale(g.Stato, "ITA"); });
    // The strongest 21, everybody level with the 21st included.
    std::vector<GiocatoreSerie> migliori = tutti;
    if (tutti.size() >= 21) {
        const double soglia = tutti[20].Forza;
        migliori = filtra(tutti, [soglia](const GiocatoreSerie& g) { return g.Forza >= soglia; });
    }
    // The first match is the strongest player of that role group, because filtra keeps the Forza
    // order.
    const auto regista = filtra(migliori, [](const GiocatoreSerie& g) { return unoDi(g.Ruolo, {"PM", "PM/G"}); });
    const auto tiratore = filtra(migliori, [](const GiocatoreSerie& g) { return unoDi(g.Ruolo, {"G", "G/AP", "AP", "AP/AG"}); });
    // Both roles are needed because the sentence names one of each.
    if (!regista.empty() && !tiratore.empty()) {
        const GiocatoreSerie &pm = regista.front(), &g = tiratore.front();
        t.frase(QStringLiteral("La regia di ") + cognome(pm.Id) + QStringLiteral(" sarà sicuramente un arma importante per la ") +
                club(pm.Squadra) + QStringLiteral(", e sicuramente non ci sarà da stupirsi") +
                QStringLiteral(" nello scorrere il tabellino dei punti realizzati di ") + cognome(g.Id) + " terminale offensivo della " +
                club(g.Squadra) + "." + aCapo);
    }
    // Tallest first among the strongest; equal heights go to the lower id.
    const auto alti = ordina(migliori, [](const GiocatoreSerie& g) { return -g.Cm; });
    if (!alti.empty()) {
        const GiocatoreSerie& a = alti.front();
        t.frase(QStringLiteral("Chi invece si farà sicuramente notare sotto le plance sarà ") + cognome(a.Id) + " che con i suoi " +
                QString::number(a.Cm) + QStringLiteral("cm assicura rimbalzi e garanzie nell'area colorata della ") + club(a.Squadra) +
                "." + aCapo);
    }
    // Strongest young Italian, since giovani was filtered from the Forza-sorted list.
    if (!giovani.empty()) {
        const GiocatoreSerie& y = giovani.front();
        t.frase(QStringLiteral("Tra i giovani, grande attesa per ") + cognome(y.Id) + ", il " + QString::number(y.Eta) +
                QStringLiteral("enne giocatore della ") + club(y.Squadra) +
                QStringLiteral(" avrà sicuramente gli occhi puntati addosso, e in questa stagione dovrà confermare i suoi progressi."));
    }
    return t.fine();
}

// ---- phases 1 and 2 --------------------------------------------------------------

std::optional<ArticoloStampa> primaFase(const QString& serie) {
    const auto squadre = PreparaConfrontoSquadre(serie);
    // Largest Delt first. Example: For 10 and Pos 2 give Delt 8, a club placed well above its
    // squad's strength rank.
    const auto sopra = ordina(squadre, [](const SquadraConfronto& s) { return -s.Delt; });
    // Smallest Delt first: the clubs placed furthest below their squad's rank.
    const auto sotto = ordina(squadre, [](const SquadraConfronto& s) { return s.Delt; });
    // Lowest For + Pos first. Example: For 0 with Pos 1 (sum 1) comes before For 2 with Pos 0 (sum
    // 2).
    const auto migliori = ordina(squadre, [](const SquadraConfronto& s) { return s.For + s.Pos; });
    const auto peggiori = ordina(squadre, [](const SquadraConfronto& s) { return -(s.For + s.Pos); });
    Testo t{QStringLiteral("La stagione conclude la sua prima fase"), {}};
    // Every sentence below reads indices 0 and 1 of each list, so fewer than two clubs gives no
    // article.
    if (squadre.size() < 2) return std::nullopt;
    t.frase(QStringLiteral("Al giro di boa della serie ") + DescriviSerie(serie) +
            QStringLiteral(" non ci sono dubbi sul giudicare eccellenti le prestazioni di ") + club(sopra[0].Id) + " e " +
            club(sopra[1].Id) + QStringLiteral(" che hanno superato ogni più rosea aspettativa del precampionato.") + aCapo);
    t.frase(QStringLiteral("Altrettanto non possono pensare i tifosi della ") + club(sotto[0].Id) +
            QStringLiteral(" che si aspettavano una squadra molto più competitiva, insieme alla ") + club(sotto[1].Id) +
            QStringLiteral(" che non ha sicuramente brillato fin qui.") + aCapo);
    t.frase(QStringLiteral("Per il proseguo del campionato, sembra che la squadra da temere rimanga comunque la ") + club(migliori[0].Id) +
            " seguita dalla " + club(migliori[1].Id) + "," + " mentre in fondo alla classifica " + club(peggiori[0].Id) + " e " +
            club(peggiori[1].Id) + " non possono certo dormire sonni tranquilli.");
    return t.fine();
}

std::optional<ArticoloStampa> playout(const QString& serie) {
    // Only series whose code starts with B1 or B2, ignoring case, have play-outs here.
    if (!inizia(serie, "B1") && !inizia(serie, "B2")) return std::nullopt;
    // Clubs placed beyond eighth; the sorts below work only on them.
    const auto zona = filtra(PreparaConfrontoSquadre(serie), [](const SquadraConfronto& s) { return s.Pos > 8; });
    Testo t{QStringLiteral("Prendono il via i Playout"), {}};
    t.apri(QStringLiteral("Diamo uno sguardo ai playout di questa stagione per la serie ") + DescriviSerie(serie) + "." + aCapo);
    const auto sotto = ordina(zona, [](const SquadraConfronto& s) { return s.Delt; });
    // Largest For + Pos first, that is weakest by squad and place together; on equal sums the
    // weaker squad (higher For) comes first.
    const auto candidate = ordina(zona, [](const SquadraConfronto& s) { return std::make_pair(-(s.For + s.Pos), -s.For); });
    const auto sopra = ordina(zona, [](const SquadraConfronto& s) { return -s.Delt; });
    if (!sotto.empty())
        t.frase(
            QStringLiteral("Ci si trova sicuramente sbalorditi, nel vedere la presenza della ") + club(sotto[0].Id) +
            QStringLiteral(", partita con ben altri propositi per questa stagione, e costretta alla post-season per garantirsi un posto "
                           "nella categoria anche per la prossima stagione.") +
            aCapo);
    // Three candidates are needed because the sentence names indices 0 to 2.
    if (candidate.size() >= 3)
        t.frase(QStringLiteral("Sulla carta, le due squadre candidate alla retrocessione sembrerebbero proprio la ") +
                club(candidate[0].Id) + " e la " + club(candidate[1].Id) + ", ma anche la " + club(candidate[2].Id) + " di coach " +
                coach(candidate[2].Id) + QStringLiteral(" non si è espressa molto bene soprattutto nella seconda metà di campionato.") +
                aCapo);
    if (!sopra.empty())
        t.frase(QStringLiteral("Incognita da non tenere in secondo piano, il talento della ") + club(sopra[0].Id) +
                QStringLiteral(" che, nonostante non abbia conquistato i playoff, ha mostrato grande talento tra i suoi giocatori."));
    return t.fine();
}

// ---- phases 3 to 6 ---------------------------------------------------------------

std::optional<ArticoloStampa> playoff(const QString& serie, int fase) {
    // Phase 3 covers every series but A, and phase 4 covers A alone, so each series gets one
    // play-off article.
    if (fase == 3 && uguale(serie, "A")) return std::nullopt;
    if (fase == 4 && !uguale(serie, "A")) return std::nullopt;
    // In A2 at phase 3 the eight are places 2 to 9; elsewhere they are places up to 8.
    const bool a2 = fase == 3 && uguale(serie, "A2");
    const auto otto =
        filtra(PreparaConfrontoSquadre(serie), [a2](const SquadraConfronto& s) { return a2 ? s.Pos >= 2 && s.Pos <= 9 : s.Pos <= 8; });
    Testo t{QStringLiteral("I Playoff al via"), {}};
    t.apri(QStringLiteral("Il campionato entra nella sua fase più emozionante, ed i playoff di serie ") + DescriviSerie(serie) +
           QStringLiteral(" prendono il via.") + aCapo);
    // After this check every list below has at least one club, which makes the [0] reads safe.
    if (otto.empty()) return std::nullopt;
    const auto campo = ordina(otto, [](const SquadraConfronto& s) { return s.Pos; });
    // Lowest For + Pos first, and on equal sums the stronger squad (lower For).
    const auto favorite = ordina(otto, [](const SquadraConfronto& s) { return std::make_pair(s.For + s.Pos, s.For); });
    const auto riscossa = ordina(otto, [](const SquadraConfronto& s) { return s.Delt; });
    const auto sorpresa = ordina(otto, [](const SquadraConfronto& s) { return -s.Delt; });
    t.frase(QStringLiteral("Il fattore campo rimane da sempre un grosso vantaggio, ed è per questo che la ") + club(campo[0].Id) +
            QStringLiteral(" ha molte probabilità di arrivare fino in fondo.") + aCapo);
    if (favorite.size() >= 2)
        t.frase(QStringLiteral("Per il gioco espresso e per l'organico a disposizione gli occhi resteranno puntati costantemente sulle "
                               "prestazioni della ") +
                club(favorite[0].Id) + " e della " + club(favorite[1].Id) +
                QStringLiteral(" sicure protagoniste di questa fine stagione."));
    // Starts a new row before the next sentence, because the favourites' sentence has no closing
    // aCapo.
    t.riga();
    t.frase(QStringLiteral("Ci si attende inoltre una riscossa, dopo la stagione incerta, della ") + club(riscossa[0].Id) +
            QStringLiteral(" mentre la conquista insperata dei playoff da parte della ") + club(sorpresa[0].Id) +
            QStringLiteral(" potrebbe essere l'arma in più per coach ") + coach(sorpresa[0].Id) +
            QStringLiteral(" che non avrà nulla da perdere sul campo."));
    return t.fine();
}

std::optional<ArticoloStampa> migliori(const QString& serie) {
    const auto tutti = PreparaGiocatoriSerie(serie);
    // More than 20 games, so every per-game division below has a non-zero divisor.
    const auto presenti = filtra(tutti, [](const GiocatoreSerie& g) { return g.PG > 20; });
    // Young Italians ranked by VAL per game, highest first.
    const auto giovani = ordina(filtra(presenti, [](const GiocatoreSerie& g) { return g.Eta <= 21 && uguale(g.Stato, "ITA"); }),
                                [](const GiocatoreSerie& g) { return -perGara(g.VAL, g.PG); });
    // Each ranking negates the average so the highest comes first; equal averages go to the lower
    // id.
    const auto punti = ordina(presenti, [](const GiocatoreSerie& g) { return -perGara(g.PT, g.PG); });
    const auto rimbalzi = ordina(presenti, [](const GiocatoreSerie& g) { return -perGara(g.RI, g.PG); });
    const auto assist = ordina(presenti, [](const GiocatoreSerie& g) { return -perGara(g.A, g.PG); });
    Testo t{QStringLiteral("Analizziamo insieme i migliori della stagione"), {}};
    t.apri(QStringLiteral("Parecchi gli spunti che emergono guardando le prestazioni dei giocatori della serie ") + DescriviSerie(serie) +
           QStringLiteral(" di quest'anno.") + aCapo);
    // The figures shown are the whole part of the average (22.8 reads 22).
    if (!punti.empty()) {
        const GiocatoreSerie& g = punti.front();
        t.frase(QStringLiteral("All'unanimità si può considerare ") + cognome(g.Id) + " (" + club(g.Squadra) +
                QStringLiteral(") come il miglior giocatore del campionato, con la bellezza di oltre ") + QString::number(g.PT / g.PG) +
                " punti di media a partita.");
    }
    if (!rimbalzi.empty()) {
        const GiocatoreSerie& g = rimbalzi.front();
        t.frase(QStringLiteral("Scontata la leadership sotto le plance per ") + cognome(g.Id) + " colonna della " + club(g.Squadra) +
                QStringLiteral(" che in parecchie occasioni ha visto la doppia cifra nella casella delle carambole."));
    }
    if (!assist.empty()) {
        const GiocatoreSerie& g = assist.front();
        // The coach named is the coach of the assist leader's club.
        t.frase(QStringLiteral("Una nota di merito a coach ") + coach(g.Squadra) +
                QStringLiteral(" che ha saputo dare le giuste indicazioni per la perfetta regia di ") + cognome(g.Id) +
                QStringLiteral(" che ha guidato il gioco offensivo della ") + club(g.Squadra) + " superando la media di " +
                QString::number(g.A / g.PG) + " assist per gara.");
    }
    if (!giovani.empty()) {
        const GiocatoreSerie& g = giovani.front();
        t.frase(QStringLiteral("Splendida stagione per il giovane ") + cognome(g.Id) + ", il " + QString::number(g.Eta) +
                QStringLiteral("enne giocatore della ") + club(g.Squadra) +
                QStringLiteral(" è un sicuro talento del campionato, e presto lo vedremo a livelli ancora più alti."));
    }
    return t.fine();
}

std::optional<ArticoloStampa> delusioni(const QString& serie) {
    // Only A and A2 get this article.
    if (!uguale(serie, "A") && !uguale(serie, "A2")) return std::nullopt;
    // First place outside the play-offs: ninth in A, tenth in A2, matching the eight play-off
    // places of each.
    const int primoFuori = uguale(serie, "A") ? 9 : 10;
    const auto fuori = filtra(PreparaConfrontoSquadre(serie), [primoFuori](const SquadraConfronto& s) { return s.Pos >= primoFuori; });
    // Stops before the [0] reads below.
    if (fuori.empty()) return std::nullopt;
    // Best-placed club outside the play-offs first.
    const auto alto = ordina(fuori, [](const SquadraConfronto& s) { return s.Pos; });
    // Last-placed club first; indices 0 and 1 are the two relegated clubs.
    const auto basso = ordina(fuori, [](const SquadraConfronto& s) { return -s.Pos; });
    Testo t{QStringLiteral("Le delusioni del campionato"), {}};
    t.apri(QStringLiteral("E' il momento di parlare anche delle grandi deluse delle stagione di serie ") + DescriviSerie(serie) +
           QStringLiteral(" appena conclusa.") + aCapo);
    t.frase(QStringLiteral("La mancanza di gioco di squadra espresso dalla ") + club(alto[0].Id) +
            QStringLiteral(" ha inciso in modo inequivocabile sul risultato finale, e da una squadra che sognava quantomeno i playoff ci "
                           "siamo ritrovati ad una in continua lotta per la zona salvezza della classifica.") +
            aCapo);
    if (basso.size() >= 2) {
        // The wording depends on Delt. Example: Delt −3 is below −2, so the first text is chosen
        // for a club placed well under its squad's rank.
        t.frase(QStringLiteral("La ") + club(basso[0].Id) + QStringLiteral(" si ritrova retrocessa, ") +
                (basso[0].Delt < -2 ? QStringLiteral("ma probabilmente qualcosa in più ce lo si poteva aspettare,")
                                    : QStringLiteral("ma già da inizio campionato la squadra sapeva che quest'anno sarebbe stato difficile "
                                                     "conquistare la salvezza,")) +
                QStringLiteral(" e la stessa sorte e capitata alla ") + club(basso[1].Id) + ", " +
                (basso[1].Delt < -2 ? QStringLiteral("con una rosa che le poteva garantire una salvezza sicura.")
                                    : QStringLiteral("con una rosa che lasciava poco spazio ad altri obiettivi.")));
    }
    // Index 2 is praised only when it finished above its squad's rank (Delt at least 1); index 3
    // below needs Delt at least 2.
    if (basso.size() >= 3 && basso[2].Delt > 0) {
        t.riga();
        t.frase(QStringLiteral("Complimenti invece alla formazione guidata da ") + coach(basso[2].Id) + ", la " + club(basso[2].Id) +
                QStringLiteral(" era data da molti per spacciata, con poche speranze di permanenza nella serie, invece l'anno prossimo la "
                               "ritroveremo qui ai blocchi di partenza."));
    }
    if (basso.size() >= 4 && basso[3].Delt > 1) {
        t.riga();
        t.frase(QStringLiteral("Una nota positiva anche dalla ") + club(basso[3].Id) + " di coach " + coach(basso[3].Id) +
                QStringLiteral(" destinato a lottare fino in fondo, ha vinto la sua personale battaglia per la salvezza."));
    }
    return t.fine();
}

// The marker of a phase posted this season.
QString inizioStagione() { return InizioStagioneConfronto(DbSav()).iso(); }

// A phase counts as posted when a settings row holds key RASSEGNA, the phase number as Valore and
// this season's start as Formula; an empty scalar means no row.
bool giaPubblicata(int fase) {
    return !DbSav()
                .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Chiave = 'RASSEGNA' AND Valore = ? AND Formula = ? LIMIT 1")
                            .arg(TabImpostazioni()),
                        {QString::number(fase), inizioStagione()})
                .isEmpty();
}

}  // namespace

// Example: "B1A" gives "B1 girone A", and "A2" gives "A2". Any code longer than two characters
// takes its last character as the group.
QString DescriviSerie(const QString& codice) {
    QString r = codice.left(2);
    if (codice.size() > 2) r += QStringLiteral(" girone ") + codice.right(1);
    return r;
}

std::vector<SquadraConfronto> PreparaConfrontoSquadre(const QString& serie) {
    std::vector<SquadraConfronto> r;
    // The inner join leaves out clubs without players; Media is the average Forza of the club's
    // players.
    Cursore c = DbSav().query(QStringLiteral("SELECT S.Id, AVG(G.Forza), S.Posizione FROM %1 S JOIN %2 G ON G.Squadra = S.Id "
                                             "WHERE S.Serie = ? GROUP BY S.Id, S.Posizione")
                                  .arg(TabSquadre(), TabGiocatori()),
                              {serie});
    while (c.next()) r.push_back({c.valore(0).toInt(), c.valore(1).toDouble(), 0, c.valore(2).toInt(), 0});
    // Strongest average first, equal averages by club id, so For is deterministic.
    r = ordina(std::move(r), [](const SquadraConfronto& s) { return -s.Media; });
    for (size_t i = 0; i < r.size(); ++i) {
        // For is the club's index in this order: 0 for the strongest squad.
        r[i].For = static_cast<int>(i);
        // Example: For 5 and Pos 2 give Delt 3, placed three steps above its squad's rank.
        r[i].Delt = r[i].For - r[i].Pos;
    }
    return r;
}

std::vector<GiocatoreSerie> PreparaGiocatoriSerie(const QString& serie) {
    std::vector<GiocatoreSerie> r;
    // Rows come in id order; the builders re-sort their own copies.
    Cursore c = DbSav().query(QStringLiteral("SELECT G.Id, G.Squadra, G.Stato, G.Ruolo, G.Eta, G.cm, G.Forza, G.PG, G.PT, G.RI, G.A, G.VAL "
                                             "FROM %1 G JOIN %2 S ON S.Id = G.Squadra WHERE S.Serie = ? ORDER BY G.Id")
                                  .arg(TabGiocatori(), TabSquadre()),
                              {serie});
    while (c.next())
        r.push_back({c.valore(0).toInt(), c.valore(1).toInt(), c.valore(2).toString(), c.valore(3).toString(), c.valore(4).toInt(),
                     c.valore(5).toInt(), c.valore(6).toDouble(), c.valore(7).toInt(), c.valore(8).toInt(), c.valore(9).toInt(),
                     c.valore(10).toInt(), c.valore(11).toInt()});
    return r;
}

std::vector<ArticoloStampa> ArticoliRassegna(int fase) {
    std::vector<ArticoloStampa> r;
    // The series is always the user's club's series.
    const QString serie = LeggiSerieSquadra(ctx().IdSquadraUtente).toString();
    // The press writes about the leagues only (not a national team's pool).
    if (!SerieCampionato(serie)) return r;
    // Drops a builder's empty result, so the vector holds only finished articles.
    const auto aggiungi = [&r](std::optional<ArticoloStampa> a) {
        if (a) r.push_back(std::move(*a));
    };
    switch (fase) {
    case 0:
        aggiungi(avvioStagione(serie));
        aggiungi(protagonisti(serie));
        break;
    case 1:
        aggiungi(primaFase(serie));
        break;
    case 2:
        aggiungi(playout(serie));
        break;
    case 3:
    case 4:
        aggiungi(playoff(serie, fase));
        break;
    case 5:
        aggiungi(migliori(serie));
        break;
    case 6:
        aggiungi(delusioni(serie));
        break;
    default:
        break;
    }
    return r;
}

void PubblicaRassegnaStampa(int fase) {
    // The range check comes before the database query, so an unknown phase never touches the
    // settings table.
    if (fase < 0 || fase > 6 || giaPubblicata(fase)) return;
    const auto articoli = ArticoliRassegna(fase);
    // No marker is written when there are no articles, so a later call in the same phase can still
    // post.
    if (articoli.empty()) return;
    // The news rows and the marker go in one transaction, committed by conferma after all of them.
    Transazione t(DbSav());
    for (const ArticoloStampa& a : articoli) InserisciNews(17, a.Titolo, a.Testo, QStringLiteral("Rassegna Stampa"));
    // Same key, phase text and season start that giaPubblicata queries.
    AggiungiImpostazione(QStringLiteral("RASSEGNA"), QString::number(fase), inizioStagione());
    t.conferma();
}

void CollegaRassegnaStampa() {
    // Both hooks call the same function, so whichever one fires first posts the phase and the
    // marker blocks the other.
    agganciGiornata().rassegnaStampa = [](int fase) { PubblicaRassegnaStampa(fase); };
    ImpostaRassegnaStampa([](int fase) { PubblicaRassegnaStampa(fase); });
}

}  // namespace corvana
