// Host calls: the game reaches its host (the Android activity, or the desktop host) by calling a
// static host method named by class, method name and JNI-style signature. A backend answers the
// lookup: on Android the JNI backend finds the method through a JNIEnv; on the desktop a table of
// native handlers registered under the same triple. A lookup that fails skips the call.
//
//   pc::HostCalls::shared().call("com/quarn/op/OpMain", "callShare", "()V", {});
//   pc::HostCalls::shared().call("com/quarn/op/OpMain", "onEvent",
//   "(Ljava/lang/String;Ljava/lang/String;I)V",
//                                {std::string("win_level"), std::string("level_id"), 12});
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace pc {

using HostValue = std::variant<int, bool, std::string>;
using HostArgs = std::vector<HostValue>;

struct HostMethod {
  std::string className, name, signature;
  bool operator==(const HostMethod&) const = default;
};

class HostCallBackend {
 public:
  virtual ~HostCallBackend() = default;
  // Calls the method; false when it cannot be found (the call is then skipped).
  virtual bool call(const HostMethod& method, const HostArgs& args) = 0;
};

class HostCalls {
 public:
  static HostCalls& shared();
  void setBackend(HostCallBackend* backend);  // not owned; null = every call is skipped
  HostCallBackend* backend() const { return backend_; }
  bool call(const std::string& className, const std::string& name, const std::string& signature,
            const HostArgs& args);

 private:
  HostCallBackend* backend_ = nullptr;
};

// The desktop (and test) backend: native handlers registered by method; every call, handled or
// not, is recorded so tests can assert what the game asked of its host. The record is bounded: at
// most keptCalls() calls, the older half dropped when it is full (0 records nothing: the game).
class HostCallTable : public HostCallBackend {
 public:
  using Handler = std::function<void(const HostArgs&)>;
  void registerMethod(const HostMethod& method, Handler handler);
  bool call(const HostMethod& method, const HostArgs& args) override;
  struct Call {
    HostMethod method;
    HostArgs args;
    bool handled;
  };
  const std::vector<Call>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  static constexpr std::size_t kKeptCalls = 4096;
  void setKeptCalls(std::size_t kept) { kept_ = kept; }
  std::size_t keptCalls() const { return kept_; }

 private:
  std::vector<std::pair<HostMethod, Handler>> handlers_;
  std::vector<Call> calls_;
  std::size_t kept_ = kKeptCalls;
};

}  // namespace pc
