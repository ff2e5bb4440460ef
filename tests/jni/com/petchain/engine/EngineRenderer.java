package com.petchain.engine;

// The renderer's side of start-up in the JNI test: what the engine's Java renderer calls each
// time its drawing surface is created, and when the activity pauses and resumes.
public final class EngineRenderer {
  private static native void nativeInit(int width, int height);

  private static native void nativeOnPause();

  private static native void nativeOnResume();

  public static void onSurfaceCreated(int width, int height) {
    nativeInit(width, height);
  }

  public static void onPause() {
    nativeOnPause();
  }

  public static void onResume() {
    nativeOnResume();
  }
}
