// The headless backend draws with the desktop's SdlRenderer (one implementation for both), but
// engine_headless does not link engine_sdl, so it compiles that source too. Both copies are the
// same code; a binary that links both libraries takes whichever the linker reaches first.
#include "sdl/SdlRenderer.cpp"
