// DesktopHost: what the host activity does on a phone, done on the desktop. It answers the
// game's host calls (OpJni) with native handlers on the host-call table:
//
// - the store: a purchase is approved at once, declined, or asked about on standard input
//   (on a thread of its own, so the game keeps running); an approved purchase comes back
//   through OpJni::paySucc like the phone's store answer, and a declined one is never reported;
// - analytics events are appended as JSON lines to "analytics.jsonl" in the data folder;
// - Back on the title closes the game (through OpJni::exitApp);
// - more games, the market page and rating open a URL in the browser (xdg-open, the URL handed
//   over as one argument, never through a shell); sign-in succeeds at once; the rest log a line.
//
//   pc::HostCallTable table;
//   pc::HostCalls::shared().setBackend(&table);
//   DesktopHost host(table, {.store = StoreMode::Ask});
//
// Handlers run on the main thread; only an Ask question waits on a thread of its own.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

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
  // Asks whether to buy the product; runs on the question's own thread. "" = a prompt on
  // standard input ("y" approves; anything else, or the end of input, declines).
  std::function<bool(const std::string& productId)> ask;
};

class DesktopHost {
 public:
  DesktopHost(pc::HostCallTable& table, DesktopHostOptions options);
  // Waits for a question still open (a stdin prompt gives up within a tenth of a second).
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // True while an Ask question waits for its answer.
  bool questionOpen() const { return questionOpen_; }
  const std::string& analyticsPath() const { return analyticsPath_; }

 private:
  void registerStore(pc::HostCallTable& table);
  void registerAnalytics(pc::HostCallTable& table);
  void registerOthers(pc::HostCallTable& table);
  void purchase(const std::string& productId);
  void writeEvent(const std::string& event, const std::string& param, int value);
  void open(const std::string& url);
  bool promptOnStdin(const std::string& productId);

  DesktopHostOptions options_;
  std::string analyticsPath_;
  bool analyticsFailed_ = false;
  std::thread question_;
  std::atomic<bool> questionOpen_{false};
  std::atomic<bool> closing_{false};
};
