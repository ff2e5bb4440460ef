// JniHostCalls: the host-call backend of the Android build (and of JVM tests on the desktop).
// Each call looks the static method up by class, name and signature through JNI, converts the
// arguments by the signature (I = int, Z = bool, Ljava/lang/String; = text), calls it and
// releases every local reference. A class or method that cannot be found, or arguments that do
// not match the signature, skip the call (pending Java exceptions are cleared).
//
//   pc::JniHostCalls host(vm);                  // the JavaVM* handed to JNI_OnLoad
//   pc::HostCalls::shared().setBackend(&host);
//
// Calls may come from any thread: a thread the VM does not know is attached for the call. Such a
// thread finds only the system's classes, so the host classes are resolved once, while the
// library loads (JNI_OnLoad runs with the app's class loader), and kept as global references.
#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/HostCall.h"

namespace pc {

class JniHostCalls : public HostCallBackend {
 public:
  explicit JniHostCalls(JavaVM* vm) : vm_(vm) {}
  // Looks the classes up with `env` and keeps them; one that cannot be found is logged and the
  // calls to it are looked up again with each call (found only on the app's own threads).
  void resolveClasses(JNIEnv* env, const std::vector<std::string>& classNames);
  bool call(const HostMethod& method, const HostArgs& args) override;

 private:
  jclass resolved(const std::string& className) const;  // a global reference, or null
  JavaVM* vm_;
  mutable std::mutex mutex_;
  std::map<std::string, jclass> classes_;
};

}  // namespace pc
