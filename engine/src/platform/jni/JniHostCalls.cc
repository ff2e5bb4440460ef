// The JNI host-call backend.
#include "JniHostCalls.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace pc {
namespace {

enum class JniType { Int, Bool, String, Void, Other };

// Reads one type at `pos` of a method signature and moves past it.
JniType readType(const std::string& sig, std::size_t& pos) {
  if (pos >= sig.size()) return JniType::Other;
  const char c = sig[pos++];
  switch (c) {
    case 'I':
      return JniType::Int;
    case 'Z':
      return JniType::Bool;
    case 'V':
      return JniType::Void;
    // A class name runs to the ';', and the position moves past it. Without a ';' the position
    // stays just behind the 'L', and the result fits no argument.
    case 'L': {
      const std::size_t end = sig.find(';', pos);
      if (end == std::string::npos) return JniType::Other;
      const std::string name = sig.substr(pos, end - pos);
      pos = end + 1;
      return name == "java/lang/String" ? JniType::String : JniType::Other;
    }
    // The element type is read only to move past it, so "[I" counts as one parameter, not two. No
    // host value matches an array.
    case '[':
      readType(sig, pos);
      return JniType::Other;
    default:
      return JniType::Other;  // B C S J F D: not used by the host methods
  }
}

struct Signature {
  std::vector<JniType> params;
  JniType result = JniType::Other;
  bool valid = false;
};

// Splits a method signature into parameter types and a result. "(ILjava/lang/String;)V" gives Int
// and String with result Void, and is valid because the position ends at 22, the length of the
// text. A missing ')' or anything after the result leaves `valid` false.
Signature parse(const std::string& sig) {
  Signature s;
  if (sig.empty() || sig[0] != '(') return s;
  std::size_t pos = 1;
  while (pos < sig.size() && sig[pos] != ')') s.params.push_back(readType(sig, pos));
  if (pos >= sig.size()) return s;
  ++pos;
  s.result = readType(sig, pos);
  s.valid = pos == sig.size();
  return s;
}

// Void and Other match no value, so a signature with such a parameter is turned down before any
// JNI call.
bool matches(JniType type, const HostValue& value) {
  switch (type) {
    case JniType::Int:
      return std::holds_alternative<int>(value);
    case JniType::Bool:
      return std::holds_alternative<bool>(value);
    case JniType::String:
      return std::holds_alternative<std::string>(value);
    default:
      return false;
  }
}

// The JNIEnv of this thread, attaching it when the VM does not know it yet.
JNIEnv* environment(JavaVM* vm, bool& attached) {
  // `attached` turns true only when this call did the attaching; the caller then owes the detach.
  attached = false;
  void* env = nullptr;
  const jint state = vm->GetEnv(&env, JNI_VERSION_1_4);
  if (state == JNI_OK) return static_cast<JNIEnv*>(env);
  if (state != JNI_EDETACHED) return nullptr;
  JNIEnv* attachedEnv = nullptr;
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attachedEnv), nullptr) != JNI_OK) return nullptr;
  attached = true;
  return attachedEnv;
}

// Tells whether an exception was pending and clears it. Most JNI functions must not be called
// while one is pending, so this runs between the steps of a call.
bool clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

}  // namespace

void JniHostCalls::resolveClasses(JNIEnv* env, const std::vector<std::string>& classNames) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const std::string& name : classNames) {
    // A name already held is skipped; a second global reference would overwrite the first and leak
    // it.
    if (classes_.count(name)) continue;
    jclass local = env->FindClass(name.c_str());
    // The exception is tested first so that it is cleared even when the class is null; otherwise
    // the next FindClass would run with it pending.
    if (clearException(env) || !local) {
      log("Host: the host class %s is not there; its calls are looked up on each call", name.c_str());
      continue;
    }
    // A local reference dies with the native call and belongs to one thread. The global one can be
    // used later from any thread.
    classes_[name] = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
  }
}

// The lock covers only the lookup, so it is not held while Java code runs. The reference stays
// usable afterwards because resolveClasses() only adds entries.
jclass JniHostCalls::resolved(const std::string& className) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = classes_.find(className);
  return it == classes_.end() ? nullptr : it->second;
}

// Checks the arguments before touching the VM, then finds class and method, converts, calls and
// cleans up. True means the Java method was invoked, even if it threw; its result is dropped.
bool JniHostCalls::call(const HostMethod& method, const HostArgs& args) {
  const Signature sig = parse(method.signature);
  bool argsFit = sig.valid && sig.params.size() == args.size();
  for (std::size_t i = 0; argsFit && i < args.size(); ++i) argsFit = matches(sig.params[i], args[i]);
  if (!argsFit) {
    log("Host: skipped %s.%s%s: the arguments do not fit the signature", method.className.c_str(),
        method.name.c_str(), method.signature.c_str());
    return false;
  }

  bool attached = false;
  JNIEnv* env = vm_ ? environment(vm_, attached) : nullptr;
  if (!env) return false;
  bool called = false;
  jclass global = resolved(method.className);
  jclass cls = global ? global : env->FindClass(method.className.c_str());
  if (cls && !clearException(env)) {
    jmethodID id = env->GetStaticMethodID(cls, method.name.c_str(), method.signature.c_str());
    if (id && !clearException(env)) {
      std::vector<jvalue> values(args.size());
      std::vector<jstring> strings;
      bool stringsMade = true;
      for (std::size_t i = 0; i < args.size(); ++i) {
        if (const int* n = std::get_if<int>(&args[i])) values[i].i = *n;
        if (const bool* b = std::get_if<bool>(&args[i])) values[i].z = *b ? JNI_TRUE : JNI_FALSE;
        if (const std::string* text = std::get_if<std::string>(&args[i])) {
          jstring s = env->NewStringUTF(text->c_str());
          if (!s) stringsMade = false;
          strings.push_back(s);
          values[i].l = s;
        }
      }
      // If a string could not be made, the method is not called at all, rather than called with a
      // null in its place.
      if (stringsMade) {
        // JNI has a separate call function for each kind of result, and the one used must agree
        // with the signature.
        switch (sig.result) {
          case JniType::Void:
            env->CallStaticVoidMethodA(cls, id, values.data());
            break;
          case JniType::Bool:
            env->CallStaticBooleanMethodA(cls, id, values.data());
            break;
          case JniType::Int:
            env->CallStaticIntMethodA(cls, id, values.data());
            break;
          default: {
            jobject result = env->CallStaticObjectMethodA(cls, id, values.data());
            if (result) env->DeleteLocalRef(result);
            break;
          }
        }
        called = true;
        if (clearException(env))
          log("Host: %s.%s threw; the exception was cleared", method.className.c_str(), method.name.c_str());
      }
      // Covers the exception left by a failed string creation, when no call was made.
      clearException(env);
      for (jstring s : strings) {
        if (s) env->DeleteLocalRef(s);
      }
    }
  }
  // A failed class or method lookup leaves its exception pending and skips the blocks above, so it
  // is cleared here, before returning to Java or detaching.
  clearException(env);
  // Only a class found for this call is released; the global reference belongs to `classes_` and
  // serves later calls.
  if (cls && !global) env->DeleteLocalRef(cls);
  // A thread that was already attached stays so, since its other code may still use its
  // environment. This comes last because the releases above need `env`.
  if (attached) vm_->DetachCurrentThread();
  return called;
}

}  // namespace pc
