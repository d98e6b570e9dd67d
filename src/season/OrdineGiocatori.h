#pragma once
// The players table kept grouped by club.
//
// A club's players are stored wherever they were first written: after a few
// seasons of transfers, youths and retirements each club's dozen players lie
// on a dozen different pages of the table, and every line-up or statistics
// update of a day dirties (and the daily commit writes) several times the
// pages a fresh career does. Once a season the rows are written again in
// club order, so a club's players share a few pages.
//
// Nothing the game does follows the table's stored order: every read that
// needs an order among players uses their Id, which the rewrite keeps, with
// every value of every row.
namespace corvana {

// Rewrites the career's players table in (Squadra, Id) order, in the caller's
// transaction. The rows' rowids change; their columns do not.
void RiordinaGiocatori();

}  // namespace corvana
