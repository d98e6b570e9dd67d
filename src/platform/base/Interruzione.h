#pragma once
// The game is closing while an action waits for the person (a question, the
// live match): the action is abandoned. It is thrown through the action so
// that the action's transaction rolls back, and caught where the person
// started it. Not an error: it is no std::exception, so no error handler
// shows it as one.

namespace corvana {

struct Interruzione {};

}  // namespace corvana
