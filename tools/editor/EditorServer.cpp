/*
 * Serves the level editor's page and its JSON interface over HTTP on 127.0.0.1. Most handlers
 * check the level number and the document first; previews, ratings and plays then write the
 * document into a fresh scratch folder and hand it to a child process, while a save goes to the
 * level folder itself. The handlers share one State, whose mutex guards its counter, maps and
 * palette, and each Rating has its own mutex, shared with the thread that reads its child. run()
 * must store the bound port before it listens, because the host check compares with it.
 */
#include "EditorServer.h"

#include <httplib.h>
#include <stdlib.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

#include "ChildProcess.h"
#include "LevelCheck.h"
#include "LevelFolder.h"
#include "LevelText.h"
#include "Palette.h"

namespace fs = std::filesystem;

namespace editor {
namespace {

constexpr std::size_t kMaxBody = 256 * 1024;  // a 9 x 64 board with every key is far below this
constexpr int kMaxPlays = 5000;
constexpr Json::Int64 kMaxSeed = Json::Int64(1) << 40;  // play i uses seed + i: far from overflowing
constexpr std::size_t kKeptPreviews = 16;
constexpr int kRunningRatings = 2;        // at once: each keeps `jobs` worker processes busy
constexpr std::size_t kKeptRatings = 16;  // finished ones, for the page to read
constexpr const char* kLevelRoute = R"((\d{1,4}))";

std::string readFile(const fs::path& path) {
  // A file that cannot be opened reads as empty text; preview() relies on this to notice a missing
  // picture.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string jsonText(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Json::writeString(builder, value);
}

void reply(httplib::Response& res, int status, const Json::Value& body) {
  res.status = status;
  res.set_content(jsonText(body), "application/json");
}

void fail(httplib::Response& res, int status, const std::string& message) {
  Json::Value body;
  body["error"] = message;
  reply(res, status, body);
}

// A private folder under TMPDIR for the copies the checks, previews, ratings and plays read.
fs::path makeScratch() {
  std::string pattern = (fs::temp_directory_path() / "petchain-editor-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` holds the real path afterwards. The folder is
  // open to its owner alone.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder under " + pattern);
  return pattern;
}

// One run of the bot, held jointly by the map, the handlers and its reader thread. The atomics can
// be read without the mutex, which lets pruneRatings and the progress reply look without waiting
// for the reader.
struct Rating {
  std::atomic<int> done{0}, total{0};
  std::atomic<bool> finished{false};
  std::mutex mutex;  // guards result, error and child
  Json::Value result;
  std::string error;
  std::unique_ptr<ChildProcess> child;  // gone once the bot has ended
  std::thread reader;

  void cancel() {
    std::lock_guard lock(mutex);
    // The reader drops the child when it has ended, so the lock keeps it from going between the
    // test and the signal. This just sends the signal: the reader notices the end later and marks
    // the rating finished.
    if (child) child->kill();
  }
};

}  // namespace

struct EditorServer::State {
  ServerOptions options;
  LevelFolder folder;
  fs::path scratch;
  httplib::Server http;
  std::mutex mutex;  // guards the counters and maps below, and the linter's scratch file
  int nextId = 1;
  std::map<int, std::string> previews;  // id -> PNG bytes, the newest kept
  std::map<int, std::shared_ptr<Rating>> ratings;
  Json::Value palette;  // drawn once, on first use

  // Members are set up in the order they are declared, so `options` must stay above `folder`,
  // which is built from it.
  explicit State(ServerOptions o) : options(std::move(o)), folder(options.resourceFolder), scratch(makeScratch()) {}

  ~State() {
    // Each reader is signalled and joined before the scratch folder goes, since it still removes
    // its own copy there, and since destroying a joinable thread would end the program. The map is
    // walked without the lock, so no handler may be running by now.
    for (auto& [id, rating] : ratings) {
      rating->cancel();
      if (rating->reader.joinable()) rating->reader.join();
    }
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
  }

  // The folders a child reads the edited level from: its own copy first, then the editor's.
  std::vector<std::string> foldersWith(const fs::path& copy) const { return {copy.string(), options.resourceFolder}; }

  // The linter's problems of a text as level `level`; the caller holds `mutex`.
  std::vector<CellProblem> check(int level, const std::string& text) const {
    return LevelCheck(scratch / "check", foldersWith(folder.root())).run(level, text);
  }

  // Writes the document as level `level` into a fresh folder of the scratch space.
  fs::path copyOf(int level, const Json::Value& doc, const char* purpose) {
    int id;
    {
      // The lock covers the number alone, not the file work. Folders, previews and ratings draw
      // from one counter, so a preview made in "preview-7" may get the picture id 8.
      std::lock_guard lock(mutex);
      id = nextId++;
    }
    const fs::path copy = scratch / (std::string(purpose) + "-" + std::to_string(id));
    const fs::path file = copy / LevelFolder::relativePath(level);
    fs::create_directories(file.parent_path());
    // The unnamed stream is closed at the end of this statement, so a child started afterwards
    // reads the complete file.
    std::ofstream(file, std::ios::binary) << formatLevel(doc);
    return copy;
  }

  // Drops finished ratings beyond the newest few; returns how many still run. The caller holds
  // `mutex`.
  int pruneRatings() {
    int running = 0;
    std::size_t finished = 0;
    for (const auto& [id, rating] : ratings) {
      if (rating->finished) {
        ++finished;
      } else {
        ++running;
      }
    }
    // Ids grow and the map is ordered, so the walk starts at the oldest. With 18 finished ratings,
    // the two finished ones with the lowest ids go and running ones are stepped over.
    for (auto it = ratings.begin(); it != ratings.end() && finished > kKeptRatings;) {
      if (!it->second->finished) {
        ++it;
        continue;
      }
      // A thread must be joined before its Rating is erased. The wait is short because `finished`
      // is the last thing the reader sets, and it cannot deadlock because the reader does not take
      // State's mutex.
      if (it->second->reader.joinable()) it->second->reader.join();
      it = ratings.erase(it);
      --finished;
    }
    return running;
  }

  // Runs `petchain-editor preview` on a folder (removed afterwards) and keeps its picture: the
  // reply's "png" names it, "status" is the HTTP status to answer with.
  Json::Value preview(int level, const fs::path& copy, bool asSetUp = false) {
    const fs::path png = copy / "preview.png";
    std::vector<std::string> argv{options.self, "preview", "--level", std::to_string(level), "--out", png.string()};
    if (asSetUp) argv.push_back("--as-set-up");
    for (const std::string& folder : foldersWith(copy)) argv.insert(argv.end(), {"--resources", folder});
    ChildProcess child(argv);
    // Only the last line of the output counts as the child's reply; earlier ones are read and
    // dropped.
    std::string line, last;
    while (child.readLine(line)) last = line;
    const int status = child.wait();
    Json::Value result;
    std::string error;
    const bool answered = parseJson(last, result, error) && result.isObject();
    // The picture lies inside the copy, so it must be read before the folder is removed. A bad
    // exit status or reply leaves it empty, which leads to the 500 below.
    const std::string picture = status == 0 && answered ? readFile(png) : "";
    std::error_code ignored;
    fs::remove_all(copy, ignored);
    // Tested before the empty picture, so a level the child itself turned down is answered with
    // the child's own message.
    if (answered && result.isMember("error")) {
      result["status"] = 422;  // the level itself cannot be shown
      return result;
    }
    if (picture.empty()) {
      Json::Value failure;
      failure["error"] = "the preview failed: " + child.errors().substr(0, 400);
      failure["status"] = 500;
      return failure;
    }
    // Taken only now: the child ran without the lock, so other requests could go on meanwhile.
    // Callers must not hold it.
    std::lock_guard lock(mutex);
    const int id = nextId++;
    // The loop below drops the lowest id, which is the oldest picture; its address then answers
    // 404.
    previews[id] = picture;
    while (previews.size() > kKeptPreviews) previews.erase(previews.begin());
    result["png"] = "/api/previews/" + std::to_string(id);
    result["status"] = 200;
    return result;
  }
};

EditorServer::EditorServer(ServerOptions options) : state_(std::make_unique<State>(std::move(options))) {
  // The handlers keep a reference to this State. It lives on the heap behind `state_`, so its
  // address stays the same for as long as the server does.
  State& s = *state_;
  httplib::Server& http = s.http;
  // httplib answers a larger body with 413 before a handler sees it.
  http.set_payload_max_length(kMaxBody);

  // Only requests addressed to this server by its own name are answered (a page elsewhere may
  // point a name of its own at 127.0.0.1), and a write must come from the editor's own page.
  http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    // Read at each request and not once here, because with port 0 the number is unknown until
    // run() has bound the socket.
    const std::string port = std::to_string(this->port());
    auto local = [&port](const std::string& host) { return host == "127.0.0.1:" + port || host == "localhost:" + port; };
    if (!local(req.get_header_value("Host"))) {
      fail(res, 403, "requests for another host are refused");
      return httplib::Server::HandlerResponse::Handled;
    }
    const std::string origin = req.get_header_value("Origin");
    if (req.method == "GET" || !req.has_header("Origin") || (origin.rfind("http://", 0) == 0 && local(origin.substr(7))))
      return httplib::Server::HandlerResponse::Unhandled;
    fail(res, 403, "requests from " + origin.substr(0, 100) + " are refused");
    return httplib::Server::HandlerResponse::Handled;
  });

  for (const char* page : {"index.html", "editor.js", "editor.css"}) {
    const std::string name = page;
    const std::string type = name.ends_with(".js") ? "text/javascript" : name.ends_with(".css") ? "text/css" : "text/html";
    http.Get(name == "index.html" ? "/" : "/" + name, [name, type](const httplib::Request&, httplib::Response& res) {
      // Read from disk for each request, so a changed page shows at the next reload.
      res.set_content(readFile(fs::path(PETCHAIN_EDITOR_WEB_DIR) / name), type);
    });
  }

  http.Get("/api/levels", [&s](const httplib::Request&, httplib::Response& res) {
    Json::Value body;
    body["levels"] = Json::arrayValue;
    for (int level : s.folder.levels()) body["levels"].append(level);
    body["folder"] = fs::absolute(s.folder.root()).string();
    reply(res, 200, body);
  });

  // The level number of a route; false (replied) when it is no level.
  auto levelOf = [](const httplib::Request& req, httplib::Response& res, int& level) {
    // The route lets through one to four digits, so stoi can neither throw nor overflow here.
    level = std::stoi(req.matches[1]);
    if (!LevelFolder::validLevel(level)) {
      fail(res, 404, "there is no level " + std::to_string(level) + " (levels are 1 to 9999)");
      return false;
    }
    return true;
  };
  // The body of a request as a level document; false (replied) when it is none.
  auto documentOf = [](const std::string& body, httplib::Response& res, Json::Value& doc) {
    std::string error;
    if (parseLevel(body, doc, error)) return true;
    fail(res, 400, error);
    return false;
  };

  // `levelOf` is captured by copy because it is a local of the constructor, gone when the first
  // request comes.
  http.Get(std::string("/api/levels/") + kLevelRoute, [&s, levelOf](const httplib::Request& req, httplib::Response& res) {
    int level;
    if (!levelOf(req, res, level)) return;
    const std::optional<std::string> text = s.folder.read(level);
    if (!text) return fail(res, 404, "level " + std::to_string(level) + " has no file");
    Json::Value body, doc;
    std::string error;
    // 422 tells a file that exists but does not parse from a missing one, which gets 404.
    if (!parseLevel(*text, doc, error)) return fail(res, 422, "level " + std::to_string(level) + ": " + error);
    body["level"] = level;
    body["doc"] = doc;
    reply(res, 200, body);
  });

  http.Put(std::string("/api/levels/") + kLevelRoute,
           [&s, levelOf, documentOf](const httplib::Request& req, httplib::Response& res) {
             int level;
             Json::Value doc;
             if (!levelOf(req, res, level) || !documentOf(req.body, res, doc)) return;
             // The file gets the formatted document, not the request's own text, so the page's
             // spacing does not reach it.
             const std::string text = formatLevel(doc);
             std::string error;
             // The level is saved before it is checked: problems do not prevent a save, they are
             // just counted in the reply.
             if (!s.folder.write(level, text, error)) return fail(res, 500, error);
             Json::Value body;
             body["saved"] = LevelFolder::relativePath(level);
             std::lock_guard lock(s.mutex);
             body["problems"] = static_cast<int>(s.check(level, text).size());
             reply(res, 200, body);
           });

  http.Post(std::string("/api/check/") + kLevelRoute,
            [&s, levelOf, documentOf](const httplib::Request& req, httplib::Response& res) {
              int level;
              Json::Value doc;
              if (!levelOf(req, res, level) || !documentOf(req.body, res, doc)) return;
              // The checks share one scratch folder, so they run one at a time; other handlers
              // that need the lock wait meanwhile.
              std::lock_guard lock(s.mutex);
              Json::Value body;
              body["problems"] = toJson(s.check(level, formatLevel(doc)));
              reply(res, 200, body);
            });

  http.Post(std::string("/api/preview/") + kLevelRoute,
            [&s, levelOf, documentOf](const httplib::Request& req, httplib::Response& res) {
              int level;
              Json::Value doc;
              if (!levelOf(req, res, level) || !documentOf(req.body, res, doc)) return;
              // No lock is held here, since copyOf and preview each take it themselves and a
              // std::mutex cannot be locked twice by one thread.
              Json::Value result = s.preview(level, s.copyOf(level, doc, "preview"));
              const int status = result["status"].asInt();
              // The status steers the HTTP answer and is not part of the body sent to the page.
              result.removeMember("status");
              reply(res, status, result);
            });

  http.Get(R"(/api/previews/(\d{1,9}))", [&s](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(s.mutex);
    // Nine digits at most, so the number fits an int.
    const auto found = s.previews.find(std::stoi(req.matches[1]));
    if (found == s.previews.end()) return fail(res, 404, "no such preview");
    res.set_content(found->second, "image/png");
  });

  http.Get("/api/palette", [&s](const httplib::Request&, httplib::Response& res) {
    {
      // The braces end the lock before preview() takes it again. Two requests that come before the
      // first drawing is kept each draw one, and the later result stays.
      std::lock_guard lock(s.mutex);
      if (!s.palette.isNull()) return reply(res, 200, s.palette);
    }
    Json::Value palette = paletteEntries();
    const Json::Value drawn = s.preview(kPaletteLevel, s.copyOf(kPaletteLevel, paletteLevel(), "palette"), true);
    // A failure is not kept, so the next request tries to draw again.
    if (drawn.isMember("error")) return fail(res, 500, drawn["error"].asString());
    for (const char* key : {"png", "cells", "width", "height"}) palette[key] = drawn[key];
    std::lock_guard lock(s.mutex);
    s.palette = palette;
    reply(res, 200, palette);
  });

  http.Post("/api/ratings", [&s](const httplib::Request& req, httplib::Response& res) {
    Json::Value request;
    std::string error;
    if (!parseJson(req.body, request, error) || !request.isObject())
      return fail(res, 400, "a rating request is {\"level\", \"doc\", \"plays\", \"persona\", \"seed\"}");
    // A field that is missing or of the wrong type turns into a value the tests below refuse, so
    // they alone word the replies.
    const int level = request["level"].isInt() ? request["level"].asInt() : 0;
    const int plays = request["plays"].isInt() ? request["plays"].asInt() : 0;
    const std::string persona = request["persona"].isString() ? request["persona"].asString() : "";
    // A missing seed means 1, while one that is no whole number becomes -1 and is refused. The
    // choice yields a temporary, which the reference keeps alive.
    const Json::Value& seedValue = request.isMember("seed") ? request["seed"] : Json::Value(1);
    const Json::Int64 seed = seedValue.isInt64() ? seedValue.asInt64() : -1;
    if (!LevelFolder::validLevel(level)) return fail(res, 400, "the level must be 1 to 9999");
    if (plays < 1 || plays > kMaxPlays) return fail(res, 400, "plays must be 1 to " + std::to_string(kMaxPlays));
    // The persona goes on into the child's arguments, so only these three names pass.
    if (persona != "random" && persona != "greedy" && persona != "careful")
      return fail(res, 400, "the persona must be random, greedy or careful");
    if (seed < 0 || seed > kMaxSeed)
      return fail(res, 400, "the seed must be a whole number from 0 to " + std::to_string(kMaxSeed));
    Json::Value doc;
    // The document is turned back into text so that the same parser judges it as in the other
    // routes.
    if (!parseLevel(jsonText(request["doc"]), doc, error)) return fail(res, 400, error);
    {
      std::lock_guard lock(s.mutex);
      // Old ratings are dropped here and nowhere else before shutdown, so a finished one stays
      // readable until new requests push it out.
      if (s.pruneRatings() >= kRunningRatings)
        return fail(res, 429, "two ratings are running already: wait for one, or stop it");
    }

    const fs::path copy = s.copyOf(level, doc, "rating");
    std::vector<std::string> argv{s.options.self, "rate",     "--level", std::to_string(level), "--plays",
                                  std::to_string(plays), "--persona", persona, "--seed", std::to_string(seed),
                                  "--jobs", std::to_string(s.options.jobs)};
    for (const std::string& folder : s.foldersWith(copy)) argv.insert(argv.end(), {"--resources", folder});
    auto rating = std::make_shared<Rating>();
    rating->total = plays;
    // A child that did not start needs no case of its own: readLine gives false at once, wait
    // gives -1, and the reader marks the rating as failed.
    rating->child = std::make_unique<ChildProcess>(argv);
    // The thread holds its own share of the Rating, so the object outlives its place in the map.
    // The plain pointer to the child stays good because this thread alone resets it.
    rating->reader = std::thread([rating, copy, child = rating->child.get()] {
      std::string line, ignored;
      Json::Value result;
      while (child->readLine(line)) {
        int done = 0, total = 0;
        // "progress 40 200" sets `done` to 40. The second number just proves the line complete,
        // since `total` was set from the request.
        if (std::sscanf(line.c_str(), "progress %d %d", &done, &total) == 2) {
          rating->done = done;
        } else if (line.rfind("result ", 0) == 0) {
          // Seven characters are the length of "result ". If several such lines came, the last
          // would stand; other lines are ignored.
          parseJson(line.substr(7), result, ignored);
        }
      }
      // The child reads its level from `copy`, so it must have ended before the folder is removed.
      const int status = child->wait();
      std::error_code kept;
      fs::remove_all(copy, kept);
      std::lock_guard lock(rating->mutex);
      rating->result = result;
      // A rating stopped by cancel() ends here too, because a killed child gives -1; it is then
      // shown as failed. The error text must be taken before the child is dropped.
      if (status != 0 || result.isNull())
        rating->error = "the bot stopped before it had played them all: " + child->errors().substr(0, 400);
      rating->child.reset();  // its pipes closed
      // Set last and under the lock, so whoever sees it true while holding the mutex also sees the
      // final result and error.
      rating->finished = true;
    });
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.ratings[id] = rating;
    Json::Value body;
    body["id"] = id;
    // 202 because the bot is still at work: the page asks again with this id.
    reply(res, 202, body);
  });

  http.Get(R"(/api/ratings/(\d{1,9}))", [&s](const httplib::Request& req, httplib::Response& res) {
    std::shared_ptr<Rating> rating;
    {
      std::lock_guard lock(s.mutex);
      const auto found = s.ratings.find(std::stoi(req.matches[1]));
      if (found == s.ratings.end()) return fail(res, 404, "no such rating");
      // Sharing the pointer lets State's lock go before the rating's is taken, and keeps the
      // object alive if it is pruned meanwhile.
      rating = found->second;
    }
    Json::Value body;
    body["done"] = rating->done.load();
    body["total"] = rating->total.load();
    // Under this lock the state, the error and the result belong together; the two counters above
    // may be slightly older.
    std::lock_guard lock(rating->mutex);
    body["state"] = !rating->finished ? "running" : rating->error.empty() ? "done" : "failed";
    if (!rating->error.empty()) body["error"] = rating->error;
    if (rating->finished && rating->error.empty()) body["result"] = rating->result;
    reply(res, 200, body);
  });

  http.Delete(R"(/api/ratings/(\d{1,9}))", [&s](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(s.mutex);
    const auto found = s.ratings.find(std::stoi(req.matches[1]));
    if (found == s.ratings.end()) return fail(res, 404, "no such rating");
    // The rating's lock is taken inside State's. The reader takes only the former, so the two
    // cannot block each other. The entry stays in the map, and its state remains "running" until
    // the reader is through.
    found->second->cancel();
    Json::Value body;
    body["stopped"] = true;
    reply(res, 200, body);
  });

  http.Post(std::string("/api/play/") + kLevelRoute,
            [&s, levelOf, documentOf](const httplib::Request& req, httplib::Response& res) {
              int level;
              Json::Value doc;
              if (!levelOf(req, res, level) || !documentOf(req.body, res, doc)) return;
              const char* display = std::getenv("DISPLAY");
              const char* wayland = std::getenv("WAYLAND_DISPLAY");
              // An empty variable counts as unset, and either of the two is enough.
              if ((!display || !*display) && (!wayland || !*wayland))
                return fail(res, 409, "there is no display to open the game on (DISPLAY is not set)");
              // This copy is not removed after the start, because the game reads it while it runs;
              // it goes with the scratch folder.
              const fs::path copy = s.copyOf(level, doc, "play");
              // The data folder lies inside the copy, so each play starts with one of its own.
              std::vector<std::string> argv{PETCHAIN_GAME_EXE, "--level", std::to_string(level), "--data-dir",
                                            (copy / "progress").string()};
              for (const std::string& folder : s.foldersWith(copy)) argv.insert(argv.end(), {"--resources", folder});
              std::string error;
              // Success means that the program was started; how it fares afterwards is not
              // reported.
              if (!startDetached(argv, error)) return fail(res, 500, error);
              Json::Value body;
              body["started"] = true;
              reply(res, 200, body);
            });
}

// Defined here, where State is complete, as the unique_ptr needs for its deletion.
EditorServer::~EditorServer() = default;

bool EditorServer::run() {
  httplib::Server& http = state_->http;
  int port = state_->options.port;
  if (port == 0) {
    // Port 0 asks the system for a free port, and a negative result means that none could be
    // bound.
    port = http.bind_to_any_port("127.0.0.1");
  } else if (!http.bind_to_port("127.0.0.1", port)) {
    port = -1;
  }
  if (port < 0) {
    // The options still hold the port that was asked for, so the message names that and not -1.
    std::fprintf(stderr, "petchain-editor: cannot listen on 127.0.0.1:%d\n", state_->options.port);
    return false;
  }
  // Must be stored before listening starts, or the host check would refuse each request.
  state_->options.port = port;
  std::printf("petchain-editor: http://127.0.0.1:%d/ (levels of %s)\n", port,
              fs::absolute(state_->folder.root()).c_str());
  // The next call does not return while the server runs, and output to a pipe is buffered, so
  // without the flush a program waiting for this line would not get it.
  std::fflush(stdout);
  return http.listen_after_bind();
}

// Makes listen_after_bind return, and run() with it, so it has to be called from outside that
// blocked call.
void EditorServer::stop() { state_->http.stop(); }

int EditorServer::port() const { return state_->options.port; }

}  // namespace editor
