// JniHostCalls: the host-call backend of the Android build (and of JVM tests on the desktop).
// Each call looks the static method up by class, name and signature through JNI, converts the
// arguments by the signature (I = int, Z = bool, Ljava/lang/String; = text), calls it and
// releases every local reference. A class or method that cannot be found, or arguments that do
// not match the signature, skip the call (pending Java exceptions are cleared).
//
//   pc::JniHostCalls host(vm);                  // the JavaVM* handed to JNI_OnLoad
//   pc::HostCalls::shared().setBackend(&host);
//
// Calls may come from any thread: a thread the VM does not know is attached for the call.
#pragma once

#include <jni.h>

#include "engine/platform/HostCall.h"

namespace pc {

class JniHostCalls : public HostCallBackend {
 public:
  explicit JniHostCalls(JavaVM* vm) : vm_(vm) {}
  bool call(const HostMethod& method, const HostArgs& args) override;

 private:
  JavaVM* vm_;
};

}  // namespace pc
