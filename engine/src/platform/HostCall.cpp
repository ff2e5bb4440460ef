// Host calls: the shared entry point and the table of native handlers used on the desktop and
// in tests.
#include "engine/platform/HostCall.h"

#include <algorithm>

namespace pc {

HostCalls& HostCalls::shared() {
  static HostCalls instance;
  return instance;
}

void HostCalls::setBackend(HostCallBackend* backend) { backend_ = backend; }

bool HostCalls::call(const std::string& className, const std::string& name, const std::string& signature,
                     const HostArgs& args) {
  if (!backend_) return false;
  return backend_->call(HostMethod{className, name, signature}, args);
}

void HostCallTable::registerMethod(const HostMethod& method, Handler handler) {
  for (auto& [known, existing] : handlers_) {
    if (known == method) {
      existing = std::move(handler);
      return;
    }
  }
  handlers_.emplace_back(method, std::move(handler));
}

bool HostCallTable::call(const HostMethod& method, const HostArgs& args) {
  const Handler* handler = nullptr;
  for (const auto& [known, candidate] : handlers_) {
    if (known == method) handler = &candidate;
  }
  // Recorded before the handler runs, so a handler that calls the host again is logged after it.
  if (kept_ > 0) {
    if (calls_.size() >= kept_)
      calls_.erase(calls_.begin(), calls_.begin() + std::max<std::size_t>(1, kept_ / 2));
    calls_.push_back(Call{method, args, handler != nullptr});
  }
  if (!handler) return false;
  // A copy: the handler may register methods and so move the table under us.
  Handler run = *handler;
  run(args);
  return true;
}

}  // namespace pc
