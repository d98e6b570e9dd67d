// The match engine's sample clubs and scripted draws, shared with the engine
// tests so that the reference match closed here is the engine's own.
#include "engine/FixtureGara.cpp"
