#include "platform/device/Toast.h"

#include <mutex>

#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {
struct Shown {
  std::optional<std::string> current;
  std::vector<std::string> history;
};
// Any thread may show a toast.
struct Toasts {
  std::mutex mutex;
  Shown shown;
};
PerWorld<Toasts> toasts;

template <class F>
auto Locked(F&& f) {
  auto held = toasts.Share();
  std::lock_guard lock(held->mutex);
  return f(held->shown);
}
}  // namespace

void Toast::Show(std::string text, Length) {
  Locked([&](Shown& s) {
    s.history.push_back(text);
    s.current = std::move(text);
  });
}

void Toast::Cancel() {
  Locked([](Shown& s) { s.current.reset(); });
}

std::optional<std::string> Toast::Current() {
  return Locked([](Shown& s) { return s.current; });
}

std::vector<std::string> Toast::History() {
  return Locked([](Shown& s) { return s.history; });
}

}  // namespace Engine
