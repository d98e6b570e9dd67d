#pragma once
// Single facts about a player, a club or a competition, read by id or code.
// Every getter reads afresh (nothing is cached) and returns a Valore: Empty
// when no row has that id or code, Null when the field holds nothing,
// otherwise the stored value. None of them writes.
#include "platform/base/Data.h"
#include "platform/db/Valore.h"

#include <QString>

namespace corvana {

// Players of the loaded career (Giocatori_), by Id.
Valore LeggiCognomeGiocatore(const Valore& id);
Valore LeggiPosizioneGiocatore(const Valore& id);
Valore LeggiEtaGiocatore(const Valore& id);
Valore LeggiRuoloGiocatore(const Valore& id);
Valore LeggiForzaGiocatore(const Valore& id);
Valore LeggiSquadraGiocatore(const Valore& id);
Valore LeggiStatoGiocatore(const Valore& id);
Valore LeggiSpecGiocatore(const Valore& id);
Valore LeggiNascitaGiocatore(const Valore& id);
// Full path of the player's portrait: the installation folder,
// "Graphics/Portrait/", the first two letters of `foto`, "/" and `foto`.
// An empty text when the player has no photo or does not exist.
QString LeggiFotoGiocatore(const Valore& id);
// The player's picture as the screens show it, relative to the installation
// folder: his own photo "Graphics/Players/<id>.jpg" when that file exists,
// else his portrait when its file exists, else an empty text.
QString FotoGiocatore(const Valore& id);

// Clubs of the loaded career (Squadre_), by Id.
Valore LeggiSerieSquadra(const Valore& id);
Valore LeggiLogoSquadra(const Valore& id);
Valore LeggiStatoSquadra(const Valore& id);
Valore LeggiNomeSquadra(const Valore& id);
Valore LeggiCittaSquadra(const Valore& id);         // a Null town reads as ""
Valore LeggiNomeCompletoSquadra(const Valore& id);  // "Squadra Citta", as stored
Valore LeggiAllenatoreSquadra(const Valore& id);
Valore LeggiMagliaSquadra(const Valore& id);  // jersey code of GRAPHICS\JERSEY

// Competitions, from the base database's T_serie.
Valore LeggiDescrizioneSerie(const QString& codice);
Valore LeggiCampoNeutro(const QString& codice);  // "S" on neutral ground
Valore LeggiTipoGioco(const QString& codice);    // round caption, "%" = round number
Valore LeggiLimiteStranieri(const QString& codice);
// The competition's logo file (LOGO_BL) from the save database's T_SERIE.
Valore LeggiLogoSerie(const QString& codice);

// The text of a speciality letter (exact, case-sensitive); Empty otherwise.
Valore DescriviSpecialita(const QString& lettera);

// Share of the season still to be played, by the month of the earliest
// unplayed game: Sep–Oct 11/11 … July 6/11, August Empty; 5/11 when every
// game has been played.
Valore CalcolaFrazioneStagione(int slotCarriera);
// The date of the earliest game still to play (PF < 1), Empty when none is
// left: through the index of those games, whatever the seasons behind.
Valore PrimaDataNonGiocata();
// Whether any game is still to play (PF < 1), its date set or not.
bool RestaDaGiocare();
// The date of the latest played Serie A game, Empty when none: walked back
// from the latest played game, not through Serie A's seasons.
Valore UltimaDataGiocataSerieA();
Valore CalcolaFrazioneStagione();  // the loaded career

// The latest played date of the loaded career's calendar, every competition
// counted (an invalid date when nothing was played).
Data UltimaDataGiocata();

}  // namespace corvana
