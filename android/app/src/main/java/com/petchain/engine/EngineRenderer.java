package com.petchain.engine;

import android.opengl.GLSurfaceView;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

// The engine's renderer: the GL thread's side of the game. A surface created (again after a
// lost context) and resized, and one frame step per drawn frame with the time since the last.
public final class EngineRenderer implements GLSurfaceView.Renderer {
  private final String packagePath;
  private final String dataFolder;
  private boolean pathsGiven;
  private long lastFrameNanos;

  public EngineRenderer(String packagePath, String dataFolder) {
    this.packagePath = packagePath;
    this.dataFolder = dataFolder;
  }

  @Override
  public void onSurfaceCreated(GL10 unused, EGLConfig config) {
    if (!pathsGiven) {
      EngineNative.nativeSetPaths(packagePath, dataFolder);
      pathsGiven = true;
    }
    // The size comes with onSurfaceChanged; the first call starts the game on the title.
    EngineNative.nativeInit(0, 0);
    lastFrameNanos = System.nanoTime();
  }

  @Override
  public void onSurfaceChanged(GL10 unused, int width, int height) {
    EngineNative.nativeResize(width, height);
  }

  @Override
  public void onDrawFrame(GL10 unused) {
    long now = System.nanoTime();
    EngineNative.nativeRender((now - lastFrameNanos) / 1e9);
    lastFrameNanos = now;
  }
}
