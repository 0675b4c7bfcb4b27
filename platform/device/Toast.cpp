#include "platform/device/Toast.h"

#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {
struct Shown {
  std::optional<std::string> current;
  std::vector<std::string> history;
};
// Any thread may show a toast.
LockedPerWorld<Shown> toasts;
}  // namespace

void Toast::Show(std::string text, Length) {
  toasts.With([&](Shown& s) {
    s.history.push_back(text);
    s.current = std::move(text);
  });
}

void Toast::Cancel() {
  toasts.With([](Shown& s) { s.current.reset(); });
}

std::optional<std::string> Toast::Current() {
  return toasts.With([](Shown& s) { return s.current; });
}

std::vector<std::string> Toast::History() {
  return toasts.With([](Shown& s) { return s.history; });
}

}  // namespace Engine
