// The preferences file's decoder: InvalidDataException, or entries that encode and decode back to
// the same entries.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  std::vector<Engine::Preferences::Entry> entries;
  try {
    entries = Engine::Preferences::Decode({data, size});
  } catch (const Engine::InvalidDataException&) {
    return 0;
  }
  auto once = Engine::Preferences::Encode(entries);
  if (Engine::Preferences::Encode(Engine::Preferences::Decode(once)) != once) __builtin_trap();
  return 0;
}
