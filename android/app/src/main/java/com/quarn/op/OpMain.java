package com.quarn.op;

import android.app.Activity;
import android.content.Intent;
import android.net.Uri;
import android.os.Bundle;
import android.util.Log;
import com.petchain.engine.EngineSurfaceView;

// The host activity: loads the game's library, shows the engine's GL surface and answers the
// game's static host calls. The store, sign-in and sharing services are the host's own; here
// each is a log line or an intent, and a purchase is never reported as finished.
public final class OpMain extends Activity {
  static {
    System.loadLibrary("petchain"); // JNI_OnLoad resolves this class and Fizzlet here
  }

  private static OpMain current;
  private EngineSurfaceView view;

  public static native void paySucc(String productId);

  public static native void signSucc();

  public static native void exitApp();

  @Override
  protected void onCreate(Bundle saved) {
    super.onCreate(saved);
    current = this;
    // The package's own APK holds the resources under assets/; the store lives in files/.
    view = new EngineSurfaceView(this, getApplicationInfo().sourceDir, getFilesDir().getAbsolutePath());
    setContentView(view);
  }

  @Override
  protected void onPause() {
    super.onPause();
    view.onPause();
  }

  @Override
  protected void onResume() {
    super.onResume();
    view.onResume();
  }

  public static boolean callOnBackPressed() {
    if (current != null) current.runOnUiThread(current::finish);
    return true;
  }

  public static void callLaunchPurchaseFlow(String productId) {
    Log.i("OpMain", "purchase " + productId + ": no store in this build");
  }

  public static void callViewInMarket() {
    if (current == null) return;
    Uri page = Uri.parse("market://details?id=" + current.getPackageName());
    current.startActivity(new Intent(Intent.ACTION_VIEW, page));
  }

  public static void callShare() { Log.i("OpMain", "share"); }

  public static void callToMore() { Log.i("OpMain", "more games"); }

  public static void callRank() { Log.i("OpMain", "rank"); }

  public static void callSignin() { Log.i("OpMain", "sign in"); }

  public static void callSignOut() { Log.i("OpMain", "sign out"); }

  public static void callToRate() { callViewInMarket(); }

  public static void callSubmitRankInfo(String board, int score) {
    Log.i("OpMain", "rank " + board + " " + score);
  }
}
