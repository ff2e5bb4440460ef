// The library's entry points for the Java side: loading, and the start-up and pause/resume
// calls of our engine's Java renderer (com.petchain.engine.EngineRenderer).
#include <jni.h>

#include "JniHostCalls.h"
#include "app/AppDelegate.h"
#include "engine/core/Director.h"
#include "engine/platform/Backends.h"
#include "engine/platform/HostCall.h"

namespace {

void sendFocus(pc::InputEvent::Kind kind) {
  pc::InputEvent event{};
  event.kind = kind;
  pc::Director::shared().handleInput(event);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  // Host calls find the activity's static methods through this VM from now on.
  static pc::JniHostCalls host(vm);
  pc::HostCalls::shared().setBackend(&host);
  return JNI_VERSION_1_4;
}

// Each time the renderer's surface is created: the first time starts the game; later times
// (the context was lost and the surface made again) only tell the game it is back.
JNIEXPORT void JNICALL Java_com_petchain_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                          jint height) {
  // The game starts on the title screen.
  AppDelegate::surfaceCreated(width, height, nullptr);
}

JNIEXPORT void JNICALL Java_com_petchain_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass) {
  sendFocus(pc::InputEvent::Kind::FocusLost);
}

JNIEXPORT void JNICALL Java_com_petchain_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass) {
  sendFocus(pc::InputEvent::Kind::FocusGained);
}

}  // extern "C"
