// The binary record codec of settings and save-folder files. The input is taken twice: as a whole
// file, and as a payload given a correct header and checksum, so the fuzzer reaches the field
// readers behind the CRC. A record that reads back re-encodes to the same bytes.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/OrderedMap.h"
#include "platform/runtime/RecordCodec.h"
#include "platform/runtime/Value.h"

namespace {

VESK_ENUM(Mode, uint8_t, Off = 0, On = 3)

struct Child {
  int16_t small = 0;
  std::shared_ptr<Child> next;
  VESK_RECORD(Child, small, next)
};

struct Stored {
  bool flag = false;
  uint8_t byte = 0;
  int32_t count = 0;
  uint64_t big = 0;
  float ratio = 0;
  double precise = 0;
  std::string name;
  std::vector<std::string> tags;
  std::vector<int64_t> numbers;
  Engine::OrderedMap<std::string, int32_t> scores;
  std::map<int32_t, std::string> names;
  std::optional<double> maybe;
  Mode mode = Mode::Off;
  Engine::DateTime when;
  Engine::Decimal price;
  Engine::Value extra;
  Child child;
  std::vector<Child> children;
  VESK_RECORD(Stored, flag, byte, count, big, ratio, precise, name, tags, numbers, scores, names, maybe, mode,
              when, price, extra, child, children)
};

template <class T>
void Put(std::vector<uint8_t>& out, T value) {
  uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

// A stored-record file around `payload`: "VRC1", version, fingerprint, length, CRC-32.
std::vector<uint8_t> Framed(std::span<const uint8_t> payload) {
  std::vector<uint8_t> file{'V', 'R', 'C', '1'};
  Put<uint32_t>(file, 1);
  Put<uint64_t>(file, Engine::RecordCodec::Fingerprint(Engine::TypeOf<Stored>()));
  Put<uint32_t>(file, static_cast<uint32_t>(payload.size()));
  Put<uint32_t>(file, static_cast<uint32_t>(crc32(0, payload.data(), static_cast<uInt>(payload.size()))));
  file.insert(file.end(), payload.begin(), payload.end());
  return file;
}

void DecodeAndCheck(std::span<const uint8_t> file) {
  Stored record;
  try {
    record = Engine::RecordCodec::Decode<Stored>(file);
  } catch (const Engine::Exception&) {
    return;
  }
  // Float NaN payloads and decimal scales may read in several forms: compare the second encoding.
  auto once = Engine::RecordCodec::Encode(record);
  auto twice = Engine::RecordCodec::Encode(Engine::RecordCodec::Decode<Stored>(once));
  if (once != twice) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  std::span<const uint8_t> bytes(data, size);
  DecodeAndCheck(bytes);
  try {
    Engine::RecordCodec::EncodedSize(bytes);
  } catch (const Engine::InvalidDataException&) {
  }
  DecodeAndCheck(Framed(bytes));
  return 0;
}
