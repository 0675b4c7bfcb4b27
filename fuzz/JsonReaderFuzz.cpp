// The JSON reader on arbitrary text: untyped, typed into a record, and populating, in both modes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json/Json.h"

namespace {

VESK_ENUM(Kind, int, A = 1, B = 2)

struct Inner {
  std::string name;
  std::vector<double> values;
  VESK_RECORD(Inner, name, values)
};

struct Target {
  bool flag = false;
  int8_t small = 0;
  uint16_t word = 0;
  int32_t number = 0;
  uint64_t big = 0;
  float ratio = 0;
  double precise = 0;
  std::string text;
  Kind kind = Kind::A;
  Engine::DateTime when;
  Engine::Decimal price;
  std::optional<int> maybe;
  std::vector<Inner> items;
  std::map<int, std::string> byNumber;
  Engine::OrderedMap<std::string, std::vector<int>> lists;
  std::shared_ptr<Inner> shared;
  Engine::Value any;
  VESK_RECORD(Target, flag, small, word, number, big, ratio, precise, text, kind, when, price, maybe, items,
              byNumber, lists, shared, any)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view json(reinterpret_cast<const char*>(data), size);
  for (bool optimized : {false, true}) {
    try {
      Engine::Value v = Utils::Json::Deserialize(json, nullptr, optimized);
      std::string again = Utils::Json::Serialize(v, nullptr, optimized);
      Utils::Json::Deserialize(again, nullptr, optimized);
    } catch (const Engine::Exception&) {
    }
    try {
      Target t = Utils::Json::Deserialize<Target>(json, nullptr, optimized);
      Utils::Json::Serialize(t, nullptr, !optimized);
    } catch (const Engine::Exception&) {
    }
    try {
      Target t;
      t.items.resize(2);
      Utils::Json::Deserialize(json, t, nullptr, optimized);
    } catch (const Engine::Exception&) {
    }
  }
  return 0;
}
