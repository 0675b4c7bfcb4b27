// Container types made from type-name texts against a small registry, with values boxed into them.
// The first line is the type name; the rest are the bytes that choose lengths, keys and values. No input
// may crash, and no made container may hold more items or nest deeper than the limits allow.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/TypeFactory.h"
#include "platform/runtime/Value.h"

namespace {

// The values leave a gap on purpose of conversion: 1 to 3 name no member, so a number from
// RandomValue often matches neither Dark nor Light.
VESK_ENUM(Shade, uint8_t, Dark = 0, Light = 4)

struct Cell {
  int32_t count = 0;
  std::string label;
  Shade shade = Shade::Dark;
  std::vector<double> weights;
  VESK_RECORD(Cell, count, label, shade, weights)
};

// These limits are small enough for the input to pass them. Fill tries up to 79 items against 64,
// and four array dimensions of length 8 would need 4096.
constexpr Engine::TypeLimits kLimits{.maxItems = 64, .maxNesting = 4, .maxRank = 4};

void Check(bool ok) {
  if (!ok) std::abort();
}

// The first byte picks one of seven kinds, whatever the target type is, so many conversions are
// expected to fail and callers must cope with that. The largest shifted integer is 255 << 55,
// which still fits a positive int64_t.
Engine::Value RandomValue(Fuzz::Input& in) {
  switch (in.Byte() % 7) {
    case 0:
      return Engine::Value();
    case 1:
      return Engine::Value(static_cast<int8_t>(in.Byte()));
    case 2:
      return Engine::Value(static_cast<int64_t>(in.Byte()) << (in.Byte() % 56));
    case 3:
      return Engine::Value(static_cast<double>(in.Byte()) / 7.0);
    case 4:
      return Engine::Value(std::string(in.Byte() % 8, static_cast<char>('0' + in.Byte() % 10)));
    case 5:
      return Engine::Value(in.Byte() % 2 == 0);
    default: {
      auto list = Engine::Value::NewList();
      for (int i = in.Byte() % 4; i > 0; --i) list.AsList()->push_back(Engine::Value(in.Byte()));
      return list;
    }
  }
}

// Counts nested lists and dictionaries, taking the deeper of key and value. A list of lists of
// numbers gives 2. Any other kind gives 0 and ends the walk, even if it has an element type of its
// own.
int Depth(const Engine::TypeInfo& t) {
  if (t.kind != Engine::TypeKind::List && t.kind != Engine::TypeKind::Dictionary) return 0;
  int inner = 0;
  for (const Engine::TypeInfo* part : {t.element, t.key, t.value})
    if (part) inner = std::max(inner, Depth(*part));
  return inner + 1;
}

// Fills an instance in place and calls itself for items that took no random value. The caller
// starts at depth 1, so the guard stops the recursion after maxNesting levels.
void Fill(const Engine::TypeInfo& type, void* instance, Fuzz::Input& in, int depth) {
  if (depth > kLimits.maxNesting) return;
  if (type.list && type.IsArray()) {
    for (std::size_t i = 0, n = type.list->size(instance); i < n; ++i)
      RandomValue(in).ConvertTo(*type.element, type.list->at(instance, i));
  } else if (type.list && !type.list->fixedSize) {
    // Zero to 79 appends, so a long run meets the 64-item limit and has to leave through the
    // exception below.
    for (int i = in.Byte() % 80; i > 0; --i) {
      void* item = nullptr;
      try {
        item = type.list->append(instance);
      } catch (const Engine::ArgumentOutOfRangeException&) {
        break;  // the item limit
      } catch (const Engine::NotSupportedException&) {
        break;
      }
      // The item is already in the list when the conversion fails. It is then filled where it
      // lies: a container gets items of its own, a plain type gets one more random value.
      if (!RandomValue(in).ConvertTo(*type.element, item)) Fill(*type.element, item, in, depth + 1);
    }
  } else if (type.dict) {
    for (int i = in.Byte() % 80; i > 0; --i) {
      // Key and value are built outside the dictionary and live for one round only. A failed
      // conversion leaves them as make() built them, and they are still inserted.
      auto key = type.key->make();
      auto value = type.value->make();
      RandomValue(in).ConvertTo(*type.key, key.get());
      RandomValue(in).ConvertTo(*type.value, value.get());
      try {
        type.dict->insert(instance, key.get(), value.get());
      } catch (const Engine::ArgumentOutOfRangeException&) {
        break;
      }
    }
  } else {
    RandomValue(in).ConvertTo(type, instance);
  }
  // Also reached after a break, so every container that was filled is checked, nested ones
  // included.
  if (type.list) Check(type.list->size(instance) <= kLimits.maxItems);
  if (type.dict) Check(type.dict->size(instance) <= kLimits.maxItems);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  // Runs once per process, and must come before the first FromName so that no type is made under
  // other limits.
  static const bool setUp = [] {
    Engine::TypeFactory::SetLimits(kLimits);
    Engine::TypeOf<Cell>();
    Engine::TypeOf<Shade>();
    return true;
  }();
  (void)setUp;
  Fuzz::Input in(data, size);
  auto name = Fuzz::Input::Text(in.Part("\n"));
  const Engine::TypeInfo* type = nullptr;
  try {
    type = Engine::TypeFactory::FromName(name);
  } catch (const Engine::ArgumentOutOfRangeException&) {
    return 0;  // past a limit: the error is the answer
  } catch (const Engine::ArgumentException&) {
    return 0;
  }
  if (!type) return 0;
  Check(Depth(*type) <= kLimits.maxNesting);
  Check(type->ArrayRank() <= kLimits.maxRank);
  // Such types can be named but have no instances, so make() must throw. Returning normally is the
  // failure here.
  if (type->IsByRef() || type->IsPointer() || type->IsGenericDefinition()) {
    try {
      type->make();
      std::abort();  // names only
    } catch (const Engine::NotSupportedException&) {
    }
    return 0;
  }
  std::shared_ptr<void> instance;
  try {
    if (type->IsArray()) {
      std::vector<std::size_t> lengths;
      // One length from 0 to 8 for each dimension. A zero gives an empty array, and large products
      // are refused by the catch below.
      for (int d = 0; d < type->ArrayRank(); ++d) lengths.push_back(in.Byte() % 9);
      instance = Engine::TypeFactory::NewArray(*type, lengths);
    } else {
      instance = type->make();
    }
  } catch (const Engine::ArgumentOutOfRangeException&) {
    return 0;
  } catch (const Engine::NotSupportedException&) {
    return 0;
  }
  Fill(*type, instance.get(), in, 1);
  // Both forms are built from the same filled instance. The tree is then converted into a fresh
  // one, which is run for crashes only: the result is not compared.
  Engine::Value boxed = Engine::Value::FromTyped(instance.get(), *type);
  Engine::Value tree = Engine::Value::Tree(instance.get(), *type);
  auto back = type->make();
  tree.ConvertTo(*type, back.get());
  (void)boxed.ToString();
  return 0;
}
