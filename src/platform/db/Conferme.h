#pragma once
// How many times rows of a database file were written for good, by any
// connection of the process: an outermost transaction's commit, or a
// statement run outside one, that changed rows of a file (Database, where
// it is counted, says how it sees them; a connection's temp tables are no
// file). A piece of work that read another count when it began has had
// part of its work written for good, and a failure now undoes only what
// came after.
namespace corvana {

unsigned long ScrittureConfermate();

}  // namespace corvana
