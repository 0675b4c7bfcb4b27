// The BPack deserializer on arbitrary bytes: untyped, typed into a record, and in place.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/bpack/BPack.h"

namespace {

VESK_ENUM(Kind, uint8_t, A = 1, B = 2)

struct Node {
  int32_t value = 0;
  std::string name;
  std::shared_ptr<Node> next;
  std::vector<Node> children;
  VESK_RECORD(Node, value, name, next, children)
};

struct Target {
  bool flag = false;
  char16_t letter = 0;
  int16_t small = 0;
  uint32_t count = 0;
  int64_t big = 0;
  double precise = 0;
  Engine::Decimal price;
  Engine::DateTime when;
  Kind kind = Kind::A;
  std::optional<float> maybe;
  std::vector<std::string> names;
  std::map<std::string, int> scores;
  Node node;
  Engine::Value any;
  VESK_RECORD(Target, flag, letter, small, count, big, precise, price, when, kind, maybe, names, scores, node,
              any)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  try {
    Engine::Value v = Utils::BPack::Deserialize(bytes);
    if (!v.IsNull()) Utils::BPack::Serialize(v);
  } catch (const Engine::Exception&) {
  }
  try {
    Target t = Utils::BPack::Deserialize<Target>(bytes);
    Utils::BPack::Serialize(t);
  } catch (const Engine::Exception&) {
  }
  try {
    Target t;
    t.names = {"x"};
    Utils::BPack::Deserialize(bytes, t);
  } catch (const Engine::Exception&) {
  }
  return 0;
}
