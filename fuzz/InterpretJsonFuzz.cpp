// Learning-event texts as the interpreter reads them before they become database rows: any text,
// any numbers. Bad events are skipped; no crash, no undefined conversion of a number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "records/database/InterpretJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  VeskData::NullDataLog log;
  VeskData::InterpretJson interpreter(log);
  interpreter.parse_json(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
