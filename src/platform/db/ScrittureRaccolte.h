#pragma once
// The file layer the game's connections open their files through: SQLite's
// own, except that the writes to a database file and to its rollback journal
// that follow one another (each starting where the one before ended) are
// gathered in memory and handed to the file in one write.
//
// A transaction writes every page it changes three times to the journal
// (page number, page, checksum) and once to the file, each a system call of
// its own; gathered, a run of them is one. The gathered bytes reach the file
// before any other operation on it (a read, its size, a sync, a truncation,
// a lock change, a file control, closing it) and before a write elsewhere in
// it, so whatever SQLite asks of the file sees them and the order of the
// writes is kept; an error of the gathered write is the answer of the
// operation that hands it over. SQLite syncs the journal before it changes
// a page of the database, so the journal is whole on disk before then, as
// before: the files after a crash are the same ones.
//
// The write-ahead log (`-wal`) is written as it comes, a commit being in the
// system's hands when it returns, except that each frame's header waits for
// the page that follows it: the frame is one write instead of two, made
// within the same call of SQLite that writes the frame.
//
// A run is handed over when it passes 64 KB. Memory-mapped reads are not
// offered (they would read around the gathered bytes).
//
// What this relies on: one connection reads and writes a database file.
// A checkpoint copies pages from the log into the file (gathered here) and
// then publishes how far it got in the log's shared memory, which SQLite
// writes directly, not through this layer; the gathered pages reach the file
// only at the checkpoint's next call on it (the sync or truncation that ends
// a whole checkpoint, or the release of its lock). A second connection
// reading the file in between would take pages from the file that are not
// there yet. The game opens one connection to its save at a time, and one
// process owns the save (start-up refuses a second game or simulator on the
// same DATA folder), so no other connection reads it during a checkpoint.

namespace corvana {

// The layer's name for sqlite3_open_v2 (registered on the first call, never
// as the default), or null if SQLite refused it: the default layer then.
const char* ScrittureRaccolte();

}  // namespace corvana
