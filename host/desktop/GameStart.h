// The one place the desktop host hands over to the game: configure the director for it and
// run its first scene. Everything else in host/desktop is the same whatever game runs.
#pragma once

namespace pc {
class Director;
}

void startGame(pc::Director& director);
