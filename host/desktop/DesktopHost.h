// DesktopHost: what the host activity does on a phone, done on the desktop. It answers the
// game's host calls (OpJni) with native handlers on the host-call table:
//
// - the store: a purchase is approved at once, declined, or asked about in the game window
//   (StorePrompt: the product, its price, Buy / Cancel, over whatever is on screen); an
//   approved purchase comes back through OpJni::paySucc like the phone's store answer (on the
//   next frame), a declined one is never reported; every purchase and its answer is written to
//   the analytics file as a line {"time","purchase","price","result"};
// - analytics events are appended as JSON lines to "analytics.jsonl" in the data folder;
// - Back on the title closes the game (through OpJni::exitApp);
// - more games, the market page and rating open a URL in the browser (xdg-open, the URL handed
//   over as one argument, never through a shell); sign-in succeeds at once; the rest log a line.
//
//   pc::HostCallTable table;
//   pc::HostCalls::shared().setBackend(&table);
//   DesktopHost host(table, {.store = StoreMode::Ask});
//
// Handlers and the question run on the main thread.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/HostCall.h"

enum class StoreMode { Approve, Decline, Ask };

// "approve", "decline" or "ask"; false for anything else.
bool parseStoreMode(const std::string& text, StoreMode& mode);

struct DesktopHostOptions {
  StoreMode store = StoreMode::Approve;
  // Where the analytics lines go; "" = "analytics.jsonl" in the engine's data folder.
  std::string analyticsPath;
  std::string moreGamesUrl = "https://petchain.example/more-games";
  std::string marketUrl = "https://petchain.example/petchain";
  // Opens a URL; "" = xdg-open. Tests record instead.
  std::function<void(const std::string& url)> openUrl;
};

class StorePrompt;

class DesktopHost {
 public:
  DesktopHost(pc::HostCallTable& table, DesktopHostOptions options);
  // A question still open stays on screen but answers no one.
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // The open Ask question, or nullptr.
  StorePrompt* question() const { return question_; }
  bool questionOpen() const { return question_ != nullptr; }
  const std::string& analyticsPath() const { return analyticsPath_; }

 private:
  void registerStore(pc::HostCallTable& table);
  void registerAnalytics(pc::HostCallTable& table);
  void registerOthers(pc::HostCallTable& table);
  void purchase(const std::string& productId);
  void ask(const std::string& productId);
  void answer(const std::string& productId, bool approved);
  void writeEvent(const std::string& event, const std::string& param, int value);
  void writePurchase(const std::string& productId, const char* result);
  void writeLine(const std::string& line);
  void open(const std::string& url);

  DesktopHostOptions options_;
  std::string analyticsPath_;
  bool analyticsFailed_ = false;
  StorePrompt* question_ = nullptr;  // owned by the scene it is shown in
};
