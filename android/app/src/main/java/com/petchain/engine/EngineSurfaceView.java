package com.petchain.engine;

import android.content.Context;
import android.opengl.GLSurfaceView;
import android.view.KeyEvent;
import android.view.MotionEvent;

// The GL surface the game draws on. Touches and keys are handed to the GL thread (queueEvent),
// where every native entry runs.
public final class EngineSurfaceView extends GLSurfaceView {
  public EngineSurfaceView(Context context, String packagePath, String dataFolder) {
    super(context);
    setEGLContextClientVersion(2);
    setEGLConfigChooser(8, 8, 8, 8, 0, 8); // the clipping node draws through a stencil
    setPreserveEGLContextOnPause(true);
    setRenderer(new EngineRenderer(packagePath, dataFolder));
    setFocusableInTouchMode(true);
  }

  @Override
  public boolean onTouchEvent(MotionEvent event) {
    final int count = event.getPointerCount();
    final int[] ids = new int[count];
    final float[] xs = new float[count];
    final float[] ys = new float[count];
    for (int i = 0; i < count; ++i) {
      ids[i] = event.getPointerId(i);
      xs[i] = event.getX(i);
      ys[i] = event.getY(i);
    }
    final int index = event.getActionIndex();
    final int id = event.getPointerId(index);
    final float x = event.getX(index), y = event.getY(index);
    switch (event.getActionMasked()) {
      case MotionEvent.ACTION_DOWN:
      case MotionEvent.ACTION_POINTER_DOWN:
        queueEvent(() -> EngineNative.nativeTouchesBegin(id, x, y));
        return true;
      case MotionEvent.ACTION_MOVE:
        queueEvent(() -> EngineNative.nativeTouchesMove(ids, xs, ys));
        return true;
      case MotionEvent.ACTION_UP:
      case MotionEvent.ACTION_POINTER_UP:
        queueEvent(() -> EngineNative.nativeTouchesEnd(id, x, y));
        return true;
      case MotionEvent.ACTION_CANCEL:
        queueEvent(() -> EngineNative.nativeTouchesCancel(ids, xs, ys));
        return true;
      default:
        return super.onTouchEvent(event);
    }
  }

  @Override
  public boolean onKeyDown(int keyCode, KeyEvent event) {
    if (keyCode != KeyEvent.KEYCODE_BACK && keyCode != KeyEvent.KEYCODE_MENU)
      return super.onKeyDown(keyCode, event);
    queueEvent(() -> EngineNative.nativeKeyDown(keyCode));
    return true;
  }

  @Override
  public void onPause() {
    queueEvent(EngineNative::nativeOnPause);
    super.onPause();
  }

  @Override
  public void onResume() {
    super.onResume();
    queueEvent(EngineNative::nativeOnResume);
  }
}
