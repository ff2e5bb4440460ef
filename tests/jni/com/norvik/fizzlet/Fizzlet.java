package com.norvik.fizzlet;

import com.quarn.op.OpMain;

// The host's analytics class in the JNI test: records each event with the activity's calls.
public final class Fizzlet {
  public static void onEvent(String event, String param, int value) {
    OpMain.record("onEvent(" + event + "," + param + "," + value + ")");
  }
}
