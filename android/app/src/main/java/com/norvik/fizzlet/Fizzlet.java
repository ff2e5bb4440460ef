package com.norvik.fizzlet;

import android.util.Log;

// The analytics class the game reports its events to; here they go to the log.
public final class Fizzlet {
  private Fizzlet() {}

  public static void onEvent(String event, String param, int value) {
    Log.i("Fizzlet", event + " " + param + "=" + value);
  }
}
