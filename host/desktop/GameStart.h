// The one place the desktop host hands over to the game: the game's own command-line options,
// and the start of the game on the director the host has set up.
//
//   CLI::App app{"petchain"};
//   addGameStartOptions(app);   // --level N
//   CLI11_PARSE(app, argc, argv);
//   ...
//   startGame(director);        // launches the application object with the first scene
#pragma once

namespace CLI {
class App;
}
namespace pc {
class Director;
class Scene;
}  // namespace pc

// Adds "--level N": start straight in level N's play screen (progress and lives unchanged).
void addGameStartOptions(CLI::App& app);
// False, after saying so on standard error, when --level names a level that has no level file
// (the game would open an empty board that never ends). The resource folders must be set.
bool requestedLevelExists();

// The level whose play screen startGame() opens: the one asked for with --level, or 0 when the
// game starts on the title screen.
int openingLevel();

// The first scene: the play screen of `level` when it is 1 or more, else the title screen.
pc::Scene* firstScene(int level);

void startGame(pc::Director& director);
