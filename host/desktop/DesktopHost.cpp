/*
 * Answers on the desktop the calls the game would otherwise make into its Android activity and
 * analytics class. The constructor registers one handler per call in the table, keyed by class,
 * method and JNI signature, and the handlers read their arguments by position. A purchase is
 * settled by the store mode, at once or after a prompt on the running scene, then recorded, and if
 * approved passed back to the game through OpJni. Analytics events and purchase results share one
 * file of JSON lines, while links go through a check before a browser is started.
 */
#include "DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <thread>

#include "StorePrompt.h"
#include "app/OpJni.h"
#include "data/BuyGoldData.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"

extern char** environ;

namespace {

constexpr const char* kActivity = "com/quarn/op/OpMain";
constexpr const char* kAnalytics = "com/norvik/fizzlet/Fizzlet";

// Returns a reference into args, valid only as long as they are. A missing argument or one of
// another type gives the static empty string, which is static so that the reference outlives the
// call.
const std::string& textArg(const pc::HostArgs& args, std::size_t i) {
  static const std::string none;
  const std::string* text = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
  return text ? *text : none;
}

// The type must match exactly: text such as "5" is not converted but gives 0, as a missing
// argument does.
int intArg(const pc::HostArgs& args, std::size_t i) {
  const int* n = i < args.size() ? std::get_if<int>(&args[i]) : nullptr;
  return n ? *n : 0;
}

// A JSON string literal: quotes, backslashes and control characters escaped.
std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test, and
// it is case-sensitive. The required prefix also keeps the text from being taken as a command-line
// option by the program that gets it.
bool isWebUrl(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  for (const char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

// xdg-open with the URL as its one argument; the child is reaped on a thread of its own.
void openWithXdgOpen(const std::string& url) {
  std::string program = "xdg-open", argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns an error number, 0 meaning the child was started. Waiting for the child
  // here would hold up the frame until it exits.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    pc::log("cannot start xdg-open to open %s", url.c_str());
    return;
  }
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

// What the store shows for a product: its coins and the price of its row in the coin table.
struct Product {
  std::string name, price;
};

Product describe(const std::string& productId) {
  for (std::size_t i = 0; i < skuIdArr.size(); ++i) {
    if (skuIdArr[i] != productId) continue;
    // Row IDs count from 1 while the array counts from 0, so the product at index 2 has row 3.
    const BuyGold pack = BuyGoldData::SharedBuyGoldData()->GetBuyGoldByID(static_cast<int>(i) + 1);
    return {std::to_string(BuyGoldData::coinsForProduct(productId)) + " coins", "$ " + pack.priceText};
  }
  // An unknown product still gets a usable description: its own ID as the name and "?" as the
  // price.
  return {productId, "?"};
}

}  // namespace

// Only these exact lower-case words match; on anything else mode keeps its earlier value.
bool parseStoreMode(const std::string& text, StoreMode& mode) {
  if (text == "approve")
    mode = StoreMode::Approve;
  else if (text == "decline")
    mode = StoreMode::Decline;
  else if (text == "ask")
    mode = StoreMode::Ask;
  else
    return false;
  return true;
}

DesktopHost::DesktopHost(pc::HostCallTable& table, DesktopHostOptions options)
    : options_(std::move(options)) {
  // The default path is read once, here, so the writable folder must be set before the host is
  // built.
  analyticsPath_ = options_.analyticsPath.empty()
                       ? pc::FileUtils::shared().writableFolder() + "/analytics.jsonl"
                       : options_.analyticsPath;
  // The handlers capture this, so the table must not be called after the host is gone; runDesktop
  // detaches it from HostCalls first.
  registerStore(table);
  registerAnalytics(table);
  registerOthers(table);
}

DesktopHost::~DesktopHost() {
  // An open prompt's callback also captures this and must not run once the host is destroyed.
  if (question_) question_->forget();
}

void DesktopHost::registerStore(pc::HostCallTable& table) {
  table.registerMethod({kActivity, "callLaunchPurchaseFlow", "(Ljava/lang/String;)V"},
                       [this](const pc::HostArgs& args) { purchase(textArg(args, 0)); });
}

void DesktopHost::purchase(const std::string& productId) {
  switch (options_.store) {
    case StoreMode::Approve:
      answer(productId, true);
      return;
    case StoreMode::Decline:
      answer(productId, false);
      return;
    case StoreMode::Ask:
      ask(productId);
      return;
  }
}

void DesktopHost::ask(const std::string& productId) {
  // One prompt at a time: a second purchase is dropped with a log line, neither answered nor
  // recorded.
  if (question_) {
    pc::log("store: a purchase is still waiting for an answer; %s not started", productId.c_str());
    return;
  }
  pc::Scene* screen = pc::Director::shared().runningScene();
  if (!screen) {
    pc::log("store: nothing on screen to ask about %s", productId.c_str());
    // With no scene to hold the prompt, the purchase counts as declined.
    answer(productId, false);
    return;
  }
  const Product product = describe(productId);
  // productId is captured by copy, since the reference belongs to the call's arguments and the
  // player answers in a later frame.
  question_ = StorePrompt::create(product.name, product.price, [this, productId](bool buy) {
    // Cleared before answering, so that a new purchase is not refused as still waiting.
    question_ = nullptr;
    answer(productId, buy);
  });
  screen->addChild(question_, StorePrompt::kZOrder);
}

// The answer reaches the game the way the phone's store answers: through paySucc, which runs
// the credit at the start of the next frame.
void DesktopHost::answer(const std::string& productId, bool approved) {
  pc::log("store: %s %s", productId.c_str(), approved ? "approved" : "declined");
  writePurchase(productId, approved ? "approved" : "declined");
  // A declined purchase is only logged and recorded; nothing is called in the game.
  if (approved) OpJni::paySucc(productId);
}

void DesktopHost::registerAnalytics(pc::HostCallTable& table) {
  table.registerMethod(
      {kAnalytics, "onEvent", "(Ljava/lang/String;Ljava/lang/String;I)V"},
      [this](const pc::HostArgs& args) { writeEvent(textArg(args, 0), textArg(args, 1), intArg(args, 2)); });
}

void DesktopHost::writeEvent(const std::string& event, const std::string& param, int value) {
  writeLine("{\"time\":" + std::to_string(pc::wallClock().seconds) + ",\"event\":" + jsonString(event) +
            ",\"param\":" + jsonString(param) + ",\"value\":" + std::to_string(value) + "}");
}

// The "purchase" key in place of "event" tells these lines apart from analytics events in the same
// file.
void DesktopHost::writePurchase(const std::string& productId, const char* result) {
  writeLine("{\"time\":" + std::to_string(pc::wallClock().seconds) +
            ",\"purchase\":" + jsonString(productId) + ",\"price\":" + jsonString(describe(productId).price) +
            ",\"result\":" + jsonString(result) + "}");
}

void DesktopHost::writeLine(const std::string& line) {
  // Opened in append mode for each line, so earlier lines and earlier runs are kept.
  std::ofstream out(analyticsPath_, std::ios::app);
  out << line << "\n";
  // Flushing before the check brings out write errors, such as a full disk, that buffering would
  // hide. After a failure later lines are still tried, just without another message.
  out.flush();
  if (!out && !analyticsFailed_) {
    analyticsFailed_ = true;  // said once; the game goes on without analytics
    pc::log("analytics: cannot write %s", analyticsPath_.c_str());
  }
}

void DesktopHost::open(const std::string& url) {
  if (!isWebUrl(url)) {
    pc::log("not opening \"%s\": not a web address", url.c_str());
    return;
  }
  pc::log("opening %s", url.c_str());
  // A given openUrl replaces xdg-open and receives only addresses that passed the check.
  if (options_.openUrl) {
    options_.openUrl(url);
  } else {
    openWithXdgOpen(url);
  }
}

void DesktopHost::registerOthers(pc::HostCallTable& table) {
  table.registerMethod({kActivity, "callOnBackPressed", "()Z"}, [](const pc::HostArgs&) {
    pc::log("Back on the title: closing the game");
    OpJni::exitApp();
  });
  table.registerMethod({kActivity, "callToMore", "()V"},
                       [this](const pc::HostArgs&) { open(options_.moreGamesUrl); });
  table.registerMethod({kActivity, "callViewInMarket", "()V"},
                       [this](const pc::HostArgs&) { open(options_.marketUrl); });
  table.registerMethod({kActivity, "callToRate", "()V"},
                       [this](const pc::HostArgs&) { open(options_.marketUrl); });
  table.registerMethod({kActivity, "callShare", "()V"},
                       [](const pc::HostArgs&) { pc::log("share: nothing to share with on the desktop"); });
  table.registerMethod({kActivity, "callRank", "()V"},
                       [](const pc::HostArgs&) { pc::log("leaderboard: not on the desktop"); });
  table.registerMethod({kActivity, "callSignin", "()V"}, [](const pc::HostArgs&) {
    pc::log("sign-in: signed in");
    // Sign-in succeeds at once: the game is told from inside its own call, before that call
    // returns.
    OpJni::signSucc();
  });
  table.registerMethod({kActivity, "callSignOut", "()V"},
                       [](const pc::HostArgs&) { pc::log("sign-in: signed out"); });
  table.registerMethod({kActivity, "callSubmitRankInfo", "(Ljava/lang/String;I)V"},
                       [](const pc::HostArgs& args) {
                         pc::log("leaderboard %s: %d", textArg(args, 0).c_str(), intArg(args, 1));
                       });
}
