package com.petchain.engine;

// The renderer's side of start-up in the JNI test: what the engine's Java renderer calls each
// time its drawing surface is created.
public final class EngineRenderer {
  private static native void nativeInit(int width, int height);

  public static void onSurfaceCreated(int width, int height) {
    nativeInit(width, height);
  }
}
