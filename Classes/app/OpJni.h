// OpJni: the game's only way to its host — the store, more games, the market page, sharing,
// sign-in, the leaderboard and analytics — and the host's way back.
//
// Each operation calls one static method of the host class "com/quarn/op/OpMain" by name and
// signature through pc::HostCalls (JNI on Android, native handlers on the desktop); a method the
// host lacks is skipped. Nothing comes back from a call: the host answers later through
// signSucc, paySucc or exitApp, from any thread, and the answer is run on the main thread at the
// start of the next frame.
//
//   OpJni::callLaunchPurchaseFlow(skuIdArr[2]);
//   OpJni::onEvent("win_level", "level_id", 12);
//   // ... the host, on its own thread:  OpJni::paySucc("com.dovra.pet.coins3");
#pragma once

#include <string>

class OpJni {
 public:
  static constexpr const char* kHostClass = "com/quarn/op/OpMain";

  // --- calls to the host ---
  static void callOnBackPressed();
  static void callToMore();
  static void callToMarket();
  static void callShare();
  static void callRank();
  static void callSignIn();
  static void callSignOut();
  static void callToRate();
  static void callSubmitRankInfo(const std::string& board, int score);
  static void callLaunchPurchaseFlow(const std::string& productId);
  static void onEvent(const std::string& event, const std::string& param, int value);

  // --- the host's answers; callable from any thread ---
  // Sign-in succeeded: sets _isConnSucc.
  static void signSucc();
  // A purchase of `productId` finished: its coins are credited (BuyGoldData::buySucc).
  static void paySucc(const std::string& productId);
  // The host closes the game: the director's main loop ends.
  static void exitApp();

  // Set once the host reported a successful sign-in; main thread.
  static bool _isConnSucc;
};
