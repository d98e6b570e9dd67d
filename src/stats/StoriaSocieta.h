#pragma once
// The club history page: the coach's career season by season with his titles
// and rating, the club's won-lost record at home, away and in all, the club
// records (appearances, points, results, crowd, takings), the runs of results
// and the board's verdict on the season.
#include <QString>
#include <array>
#include <vector>

namespace corvana {

// One coached season, as the career table shows it.
struct StagioneAllenatore {
    QString Anno;           // the season's closing year
    QString Team;           // the club's name and town
    QString Posizione;      // "Serie A, pos 5"; "" for a league code without a caption
    QString PlayOff;        // "Non disputati", "Quarti di Finale" ... ; "" without its row
    QString Coppe;          // "Coppa dei Club Europei - Top 16", "Non disputate"
    QString Nazion;         // "EURO - Campione", "MOND"; "" without a tournament
    QString Bandiera;       // the coached national team's flag; "" when he coached none
    bool Campione = false;  // national title: bold, highlight colour
};

// The coach's titles, in this order.
enum TrofeoAllenatore { Scud, ItaB, Ital, SuperC, FinalFour, Uleb, EuroCup, Euro, Europei, Mondiali, Olimpiadi, NumTrofeiAllenatore };

struct CarrieraAllenatore {
    std::vector<StagioneAllenatore> Stagioni;  // every coached season, oldest first
    std::array<int, NumTrofeiAllenatore> Trofei{};
    QString Valutazione = QStringLiteral("n.d.");  // "17.7": always a decimal point
    int VinteCasa = 0, PerseCasa = 0, VinteFuori = 0, PerseFuori = 0;
    QString RecordCasa, RecordFuori, RecordTot;  // "12V 8P"
};

// The coach's seasons from the roll of honour's coach rows (one league row
// per season), the titles counted over the whole career, the rating over
// every coached season, and the won-lost record of the user's club over
// every played game but friendlies.
CarrieraAllenatore CaricaCarrieraAllenatore();

struct RecordSocieta {
    QString Presenze, PresenzeAtt, Punti, PuntiAtt;
    QString BestCasa, WorstCasa, BestFuori, WorstFuori;
    QString HighSpett, HighIncasso;
};

// The records of the user's club: appearances and points of everyone who
// played for it (this season's league and cup figures with every archived
// season there), all-time and among the current players; the widest home
// and away margins of its played games; the record crowd and takings.
RecordSocieta CaricaRecordSocieta();

struct StrisceRisultati {
    QString AttV = QStringLiteral("0"), AttN = QStringLiteral("0");  // current run; "-" for the other kind
    QString HighV = QStringLiteral("0"), HighN = QStringLiteral("0");
};

// The current run of the user's club and the longest runs of wins and of
// defeats, the current one among them. Reads only: the records are written
// by the day that plays the club's games.
StrisceRisultati CaricaSerieRisultati();

// The board's sentence for a league place against the strength place
// (0 = not ranked); place 0 is the season not yet begun.
QString TestoDirigenza(int posizione, int rangoForza);
// The board's sentence for the user's club now; "" without its club row.
QString MessaggioDirigenza();

}  // namespace corvana
