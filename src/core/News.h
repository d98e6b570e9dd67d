#pragma once
// The user's inbox: every notice of the club's offices, the staff, the press
// and the federation arrives as one row of the career's News_.
#include <QString>

#include <cstdint>

namespace corvana {

class Database;

// Posts a news item of type 1–17. The item gets the next sequence number,
// the date of the career's last played game (the season's start date before
// any game), the caller's sender or else the type's default sender (the
// staff's names for types 5, 6, 7, 8, 12, 13 and 16), and is unread except
// for types 14 and 16. In national-team mode injuries and recoveries
// (types 5 and 6) are not posted.
void InserisciNews(int tipo, const QString& oggetto, const QString& descrizione, const QString& mittente = {});
// The greatest sequence number of the news table `tabella`, each read as a
// number (Val: a text by its leading number, Null as 0); 0 when it has none.
int64_t UltimoProgNews(Database& db, const QString& tabella);

// The reminders of a new season, each posted with its type's own sender:
// sign the sponsors, the technical sponsor and the TV rights, check the
// merchandise production, set the training programme.
enum class Promemoria { Sponsor, SponsorTecnico, DirittiTV, Merchandising, Allenamenti };
void InserisciPromemoria(Promemoria p);
// The default sender of a news type (empty for a type outside 1–17).
QString MittenteNews(int tipo);

}  // namespace corvana
