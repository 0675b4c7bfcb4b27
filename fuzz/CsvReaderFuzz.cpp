// The CSV reader on arbitrary bytes; the first byte picks the delimiter and the switches.
#include <cstddef>
#include <cstdint>

#include "core/csv/CSVReader.h"
#include "core/csv/CSVWriter.h"
#include "platform/runtime/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  uint8_t options = data[0];
  auto stream = Utils::IO::MemoryStream::ReadOnly(std::span(data + 1, size - 1));
  try {
    Utils::Serialization::CSVReader reader(&stream, true);
    const char delimiters[] = {',', ';', '\t', ' '};
    reader.SetDelimiter(delimiters[options & 3]);
    reader.SetIgnoreEmptyLines(options & 4);
    reader.SetIgnoreErrors(options & 8);
    if (options & 16) {
      while (auto field = reader.ReadField()) {
      }
      reader.MoveToNextRecord();
    }
    auto records = reader.ReadToEnd();
    if (records) {
      Utils::IO::MemoryStream out;
      Utils::Serialization::CSVWriter writer(&out, true);
      writer.SetDelimiter(delimiters[options & 3]);
      writer.WriteRecords(*records);
    }
  } catch (const Engine::Exception&) {
  }
  return 0;
}
