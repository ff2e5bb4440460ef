package com.petchain.engine;

// The game's native entries, as the engine's renderer calls them: every call on the GL thread
// (EngineRenderer queues the view's input there). Plain Java, so the desktop's JVM test calls
// the very same declarations.
public final class EngineNative {
  public static final int KEYCODE_BACK = 4;
  public static final int KEYCODE_MENU = 82;

  private EngineNative() {}

  // The package (an APK, read through its assets/ entries, or a folder) and the player's data
  // folder, where the settings store is kept. Before the first surface.
  public static native void nativeSetPaths(String packagePath, String dataFolder);

  // The surface was created: the first time the game starts, later (a new GL context) the GL
  // resources are restored.
  public static native void nativeInit(int width, int height);

  public static native void nativeResize(int width, int height);

  // Runs the frames that fit in the seconds since the last frame, and draws.
  public static native void nativeRender(double elapsedSeconds);

  // Pixels, origin top-left; pointer ids as the motion event gives them.
  public static native void nativeTouchesBegin(int id, float x, float y);

  public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

  public static native void nativeTouchesEnd(int id, float x, float y);

  public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

  // True for the keys the game handles (Back and Menu).
  public static native boolean nativeKeyDown(int keyCode);

  public static native void nativeOnPause();

  public static native void nativeOnResume();
}
