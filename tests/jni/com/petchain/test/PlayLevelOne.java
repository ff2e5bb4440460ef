package com.petchain.test;

import com.petchain.engine.EngineNative;
import com.quarn.op.OpMain;
import java.io.IOException;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;

// Plays level 1 from the title to the win dialog through the game's native entries alone, as a
// phone's host does: the package and data folder handed in, the surface created and resized,
// one frame step per drawn frame, touches with pointer ids, Back, pause and resume, and a second
// surface after a lost context. What happens is read from the calls the game makes to its host.
public final class PlayLevelOne {
  private static final int WIDTH = 720;
  private static final int HEIGHT = 1280;
  private static final double FRAME = 1.0 / 60;
  private static final List<String> seen = new ArrayList<>();

  public static void main(String[] args) throws IOException {
    if (args.length != 1) throw new IllegalArgumentException("usage: PlayLevelOne PACKAGE");
    OpMain.closeOnBack = false; // Back on the title is answered by recording it only
    // A fresh player: a data folder of its own (left in the temporary folder for a look after).
    String data = Files.createTempDirectory("petchain-jni-").toString();
    EngineNative.nativeSetPaths(args[0], data);
    EngineNative.nativeInit(WIDTH, HEIGHT);
    EngineNative.nativeResize(WIDTH, HEIGHT);
    run(2);

    check(EngineNative.nativeKeyDown(EngineNative.KEYCODE_BACK), "Back is handled");
    check(!EngineNative.nativeKeyDown(24), "a volume key is left to the system");
    run(0.1);
    check(seen.contains("callOnBackPressed()"), "Back on the title asks the host");

    tap(360, 576); // Play
    run(2);
    tap(510, 200); // level 1 on the map of a fresh player
    run(1);
    // Back closes the start dialog, Back on the map goes to the title, Back there asks the host.
    for (int i = 0; i < 3; ++i) {
      EngineNative.nativeKeyDown(EngineNative.KEYCODE_BACK);
      run(2);
    }
    check(seen.stream().filter("callOnBackPressed()" ::equals).count() == 2, "Back goes dialog, map, title");

    tap(360, 576);
    run(2);
    tap(510, 200);
    run(1);
    tap(360, 310); // start
    check(awaitCall("onEvent(into_level,level_id,1)", 3), "level 1 starts");
    run(3); // the objective banner goes and the board takes input

    // The bottom row is green: a chain along it wins. Cancelled, it makes no move.
    drag(5, false, 60, 240, 160, 240, 260, 240);
    run(6); // longer than a winning move takes to be reported
    check(!seen.contains("onEvent(win_level,level_id,1)"), "a cancelled chain makes no move");
    drag(0, true, 60, 240, 160, 240, 260, 240);
    check(awaitCall("onEvent(win_level,level_id,1)", 6), "the chain wins level 1");
    check(awaitCall("onEvent(max_unlock_level,max_unlock_level,1)", 5),
        "the win dialog stores the unlock of level 2");

    EngineNative.nativeOnPause();
    run(1);
    EngineNative.nativeOnResume();
    EngineNative.nativeInit(WIDTH, HEIGHT); // a new GL context
    run(1);
    System.out.println("PlayLevelOne: level 1 won through JNI; host calls: " + seen);
  }

  private static void run(double seconds) {
    for (int i = 0; i < Math.round(seconds / FRAME); ++i) step();
  }

  private static void step() {
    EngineNative.nativeRender(FRAME);
    for (String call : OpMain.takeCalls()) seen.add(call);
  }

  private static boolean awaitCall(String call, double seconds) {
    for (int i = 0; i < Math.round(seconds / FRAME) && !seen.contains(call); ++i) step();
    return seen.contains(call);
  }

  // Design points (origin bottom-left) to surface pixels (origin top-left).
  private static float px(float x) { return x; }

  private static float py(float y) { return HEIGHT - y; }

  private static void tap(float x, float y) {
    EngineNative.nativeTouchesBegin(0, px(x), py(y));
    step();
    EngineNative.nativeTouchesEnd(0, px(x), py(y));
    step();
  }

  // Presses at the first point and moves through the others in five steps each, one frame a
  // step; then lifts the finger, or has the touch cancelled.
  private static void drag(int pointer, boolean lift, float... points) {
    float x = points[0], y = points[1];
    EngineNative.nativeTouchesBegin(pointer, px(x), py(y));
    step();
    for (int p = 2; p + 1 < points.length; p += 2) {
      for (int s = 1; s <= 5; ++s) {
        float sx = x + (points[p] - x) * s / 5, sy = y + (points[p + 1] - y) * s / 5;
        EngineNative.nativeTouchesMove(new int[] {pointer}, new float[] {px(sx)}, new float[] {py(sy)});
        step();
      }
      x = points[p];
      y = points[p + 1];
    }
    if (lift) {
      EngineNative.nativeTouchesEnd(pointer, px(x), py(y));
    } else {
      EngineNative.nativeTouchesCancel(new int[] {pointer}, new float[] {px(x)}, new float[] {py(y)});
    }
    step();
  }

  private static void check(boolean holds, String what) {
    if (holds) {
      System.out.println("ok: " + what);
      return;
    }
    System.out.println("FAILED: " + what + "; host calls so far: " + seen);
    System.exit(1);
  }
}
