// The host activity's answers (com.quarn.op.OpMain's native methods). They may come on any of
// the host's threads; OpJni hands them to the game's main thread.
#include <jni.h>

#include <string>

#include "app/OpJni.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_quarn_op_OpMain_signSucc(JNIEnv*, jclass) { OpJni::signSucc(); }

JNIEXPORT void JNICALL Java_com_quarn_op_OpMain_paySucc(JNIEnv* env, jclass, jstring productId) {
  if (!productId) return;  // no product, nothing to credit
  const char* chars = env->GetStringUTFChars(productId, nullptr);
  if (!chars) return;  // out of memory: the VM has an exception pending for the caller
  const std::string copy(chars);
  env->ReleaseStringUTFChars(productId, chars);
  OpJni::paySucc(copy);
}

JNIEXPORT void JNICALL Java_com_quarn_op_OpMain_exitApp(JNIEnv*, jclass) { OpJni::exitApp(); }

}  // extern "C"
