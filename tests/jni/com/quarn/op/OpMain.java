package com.quarn.op;

import java.util.ArrayList;
import java.util.List;

// The host activity of the JNI test: loads the game's library, records every call the game
// makes and answers the way a phone's host does — a finished purchase from a store thread of
// its own, a sign-in at once, and Back on the title by closing the game.
public final class OpMain {
  static {
    System.load(System.getProperty("petchain.library"));
  }

  private static final List<String> calls = new ArrayList<>();
  // Back on the title closes the game, as a phone's host does; a test may only record it.
  public static boolean closeOnBack = true;

  public static native void paySucc(String productId);

  public static native void signSucc();

  public static native void exitApp();

  // The calls recorded since the last time, one "name(arguments)" each; clears the record.
  public static synchronized String[] takeCalls() {
    String[] taken = calls.toArray(new String[0]);
    calls.clear();
    return taken;
  }

  // Also used by the analytics class.
  public static synchronized void record(String call) {
    calls.add(call);
  }

  public static boolean callOnBackPressed() {
    record("callOnBackPressed()");
    if (closeOnBack) exitApp();
    return true;
  }

  public static void callLaunchPurchaseFlow(String productId) throws InterruptedException {
    record("callLaunchPurchaseFlow(" + productId + ")");
    Thread store = new Thread(() -> paySucc(productId), "store");
    store.start();
    store.join();
  }

  public static void callSignin() {
    record("callSignin()");
    signSucc();
  }

  public static void callSubmitRankInfo(String board, int score) {
    record("callSubmitRankInfo(" + board + "," + score + ")");
  }

  public static void callToMore() {
    record("callToMore()");
  }

  public static void callViewInMarket() {
    record("callViewInMarket()");
  }

  public static void callShare() {
    record("callShare()");
  }

  public static void callRank() {
    record("callRank()");
  }

  public static void callSignOut() {
    record("callSignOut()");
  }

  public static void callToRate() {
    record("callToRate()");
  }
}
