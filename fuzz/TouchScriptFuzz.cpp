// Touch scripts as the binary reads them from its --touch-script file: a script or a clear error
// naming the line, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/tools/TouchScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  std::string error;
  auto script = TouchScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!script && error.empty()) __builtin_trap();
  return 0;
}
