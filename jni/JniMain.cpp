// The library's entry points for the Java side: loading, and the calls of our engine's Java
// renderer through com.petchain.engine.EngineNative — paths, surface, frames, touches, keys,
// pause and resume. Each converts its Java arguments and hands over to HostGlue.
#include <jni.h>

#include <string>

#include "HostGlue.h"
#include "JniHostCalls.h"
#include "engine/platform/HostCall.h"

namespace {

// The classes whose static methods the game calls (OpJni).
const std::vector<std::string> kHostClasses = {"com/quarn/op/OpMain", "com/norvik/fizzlet/Fizzlet"};

std::string text(JNIEnv* env, jstring value) {
  if (!value) return "";
  const char* chars = env->GetStringUTFChars(value, nullptr);
  if (!chars) return "";  // out of memory: the VM has an exception pending for the caller
  std::string copy(chars);
  env->ReleaseStringUTFChars(value, chars);
  return copy;
}

// Touches that move or are cancelled come as arrays of the pointers down, one entry each.
void touches(JNIEnv* env, pc::InputEvent::Kind phase, jintArray ids, jfloatArray xs, jfloatArray ys) {
  if (!ids || !xs || !ys) return;
  const jsize count = env->GetArrayLength(ids);
  if (env->GetArrayLength(xs) != count || env->GetArrayLength(ys) != count) return;
  jint* id = env->GetIntArrayElements(ids, nullptr);
  jfloat* x = env->GetFloatArrayElements(xs, nullptr);
  jfloat* y = env->GetFloatArrayElements(ys, nullptr);
  if (id && x && y)
    for (jsize i = 0; i < count; ++i) glue::touch(phase, id[i], x[i], y[i]);
  if (id) env->ReleaseIntArrayElements(ids, id, JNI_ABORT);
  if (x) env->ReleaseFloatArrayElements(xs, x, JNI_ABORT);
  if (y) env->ReleaseFloatArrayElements(ys, y, JNI_ABORT);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  // Host calls find the activity's static methods through this VM from now on.
  static pc::JniHostCalls host(vm);
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK)
    host.resolveClasses(env, kHostClasses);
  pc::HostCalls::shared().setBackend(&host);
  return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_petchain_engine_EngineNative_nativeSetPaths(JNIEnv* env, jclass,
                                                                            jstring package,
                                                                            jstring dataFolder) {
  glue::setPaths(text(env, package), text(env, dataFolder));
}

// Each time the renderer's surface is created: the first time starts the game; later times
// (the context was lost and the surface made again) restore the GL resources.
JNIEXPORT void JNICALL Java_com_petchain_engine_EngineNative_nativeInit(JNIEnv*, jclass, jint width,
                                                                        jint height) {
  glue::surfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_com_petchain_engine_EngineNative_nativeResize(JNIEnv*, jclass, jint width,
                                                                          jint height) {
  glue::surfaceChanged(width, height);
}

JNIEXPORT void JNICALL Java_com_petchain_engine_EngineNative_nativeRender(JNIEnv*, jclass, jdouble elapsed) {
  glue::drawFrame(elapsed);
}

JNIEXPORT void JNICALL Java_com_petchain_engine_EngineNative_nativeTouchesBegin(JNIEnv*, jclass, jint id,
                                                                                jfloat x, jfloat y) {
  glue::touch(pc::InputEvent::Kind::TouchBegan, id, x, y);
}

JNIEXPORT void JNICALL Java_com_petchain_engine_EngineNative_nativeTouchesEnd(JNIEnv*, jclass, jint id,
                                                                              jfloat x, jfloat y) {
  glue::touch(pc::InputEvent::Kind::TouchEnded, id, x, y);
}

JNIEXPORT void JNICALL Java_com_petchain_engine_EngineNative_nativeTouchesMove(JNIEnv* env, jclass,
                                                                               jintArray ids, jfloatArray xs,
                                                                               jfloatArray ys) {
  touches(env, pc::InputEvent::Kind::TouchMoved, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_petchain_engine_EngineNative_nativeTouchesCancel(JNIEnv* env, jclass,
                                                                                 jintArray ids,
                                                                                 jfloatArray xs,
                                                                                 jfloatArray ys) {
  touches(env, pc::InputEvent::Kind::TouchCancelled, ids, xs, ys);
}

JNIEXPORT jboolean JNICALL Java_com_petchain_engine_EngineNative_nativeKeyDown(JNIEnv*, jclass,
                                                                               jint keyCode) {
  return glue::keyDown(keyCode) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_petchain_engine_EngineNative_nativeOnPause(JNIEnv*, jclass) { glue::pause(); }

JNIEXPORT void JNICALL Java_com_petchain_engine_EngineNative_nativeOnResume(JNIEnv*, jclass) {
  glue::resume();
}

}  // extern "C"
