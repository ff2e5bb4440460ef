// EditorServer: the editor's web server. It listens on 127.0.0.1 only, serves the page from its
// web folder and a small JSON API over the one resource folder it was given:
//
//   GET  /api/levels                 the levels that have a file
//   GET  /api/levels/N               level N's document (404 when it has none)
//   PUT  /api/levels/N               saves a document as level N's file, in the shipped layout
//   POST /api/check/N                the linter's problems of a document as level N, placed on cells
//   POST /api/preview/N              the board as the game draws it: a PNG and its cell centres
//   GET  /api/palette                every code the palette offers, drawn by the game
//   POST /api/ratings                the bot plays a document {"level","doc","plays","persona","seed"}
//   GET  /api/ratings/ID             its progress, then its result
//   POST /api/play/N                 opens the desktop game on the document, or says why not
//
// Levels are addressed by number only; every request body is bounded; a write from a page of
// another origin is refused, so no other web page the designer has open can change a level.
//
//   editor::ServerOptions options{.resourceFolder = "Resources", .port = 8765};
//   editor::EditorServer server(options);
//   server.run();   // until stop()
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace editor {

struct ServerOptions {
  std::string resourceFolder;        // read and written
  std::vector<std::string> lookups;  // searched after it for everything else (pictures, tables)
  int port = 8765;                   // 0: any free port
  std::string self;                  // this program, started again for previews and ratings
  int jobs = 2;                      // worker processes of a rating
};

class EditorServer {
 public:
  explicit EditorServer(ServerOptions options);
  ~EditorServer();
  // Binds and serves until stop(); false with a message on standard error when it cannot bind.
  bool run();
  void stop();
  int port() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace editor
