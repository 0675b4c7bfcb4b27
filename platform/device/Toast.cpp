#include "platform/device/Toast.h"

#include <mutex>

namespace Engine {

namespace {
std::mutex mutex;
std::optional<std::string> current;
std::vector<std::string> history;
}  // namespace

void Toast::Show(std::string text, Length) {
  std::lock_guard lock(mutex);
  history.push_back(text);
  current = std::move(text);
}

void Toast::Cancel() {
  std::lock_guard lock(mutex);
  current.reset();
}

std::optional<std::string> Toast::Current() {
  std::lock_guard lock(mutex);
  return current;
}

std::vector<std::string> Toast::History() {
  std::lock_guard lock(mutex);
  return history;
}

void Toast::Reset() {
  std::lock_guard lock(mutex);
  current.reset();
  history.clear();
}

}  // namespace Engine
