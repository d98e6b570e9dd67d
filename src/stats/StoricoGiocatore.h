#pragma once
// One player's statistics stint by stint, as the player card and the player
// career screen read them: the scratch table TmpStoricoGiocatore holds every
// archived row of the player (season ends, changes of club, national-team
// tournaments) followed by this season's live league row and, when he has
// one, his live European-cup row, both with Progr 99999 so that they sort
// after every archived stint and group into one line.
namespace corvana {

constexpr int kProgrStagioneCorrente = 99999;

// Rebuilds TmpStoricoGiocatore (the columns of Giocatori_Storico_) for the
// player. `senzaStagioneCorrente` drops this season's live rows: the renewal
// screen opens the card after the season has been archived and before the
// live figures are reset, so the season would show twice. A player without a
// row keeps only his archived rows; a club without a row gives its stint an
// empty series code. A failure is thrown (ErroreDb).
void PreparaStoricoGiocatore(int idGiocatore, bool senzaStagioneCorrente);

}  // namespace corvana
