// Any text through the script value codec for each registered value type. The first byte chooses the
// expected type, the rest is the value text. No input may crash; a result that holds no text, written,
// read and written again, gives the same text (an empty array or list aside: "()" reads as none).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/runtime/TypeFactory.h"
#include "platform/runtime/Value.h"
#include "platform/runtime/ValueTypes.h"
#include "script/document/ScriptTypeRegister.h"
#include "script/document/ScriptUtility.h"

namespace {

const std::vector<const Engine::TypeInfo*>& Types() {
  static const std::vector<const Engine::TypeInfo*> types = [] {
    using Engine::TypeOf;
    std::vector<const Engine::TypeInfo*> t = {
        &TypeOf<bool>(),
        &TypeOf<char16_t>(),
        &TypeOf<uint8_t>(),
        &TypeOf<int16_t>(),
        &TypeOf<uint16_t>(),
        &TypeOf<int32_t>(),
        &TypeOf<uint32_t>(),
        &TypeOf<int64_t>(),
        &TypeOf<uint64_t>(),
        &TypeOf<double>(),
        &TypeOf<Engine::Decimal>(),
        &TypeOf<Engine::DateTime>(),
        &TypeOf<std::string>(),
        &TypeOf<Engine::Value>(),
        &TypeOf<Engine::TimeSpan>(),
        &TypeOf<Engine::Vector2>(),
        &TypeOf<Engine::Vector3>(),
        &TypeOf<Engine::Quaternion>(),
        &Engine::Value::TypeDescriptorType(),
    };
    t.push_back(&Engine::TypeFactory::ArrayOf(TypeOf<int32_t>()));
    t.push_back(&Engine::TypeFactory::ArrayOf(TypeOf<std::string>()));
    t.push_back(&Engine::TypeFactory::ListOf(TypeOf<int64_t>()));
    t.push_back(&Engine::TypeFactory::ListOf(TypeOf<double>()));
    return t;
  }();
  return types;
}

// Texts do not round-trip by design (a backslash before n reads back as a line feed).
bool HoldsText(const Engine::Value& value) {
  if (value.IsString()) return true;
  const Engine::BoxedObject* o = value.AsObject();
  if (!o) return false;
  const Engine::TypeInfo* type = o->type;
  return type->element && type->element->kind == Engine::TypeKind::String;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  Fuzz::Input in(data, size);
  const auto& types = Types();
  const Engine::TypeInfo* type = types[in.Byte() % types.size()];
  std::string text(Fuzz::Input::Text(in.Rest()));
  Engine::Value value =
      VeskScript::ScriptUtility::ParseValue(nullptr, nullptr, "fuzz", text, type, false, false);
  if (value.IsNull() || HoldsText(value)) return 0;
  auto first = VeskScript::ScriptUtility::SerializeValue(value, nullptr);
  // An empty array or list writes "()", which the format reads as no value.
  if (!first || *first == "()") return 0;
  const Engine::TypeInfo* own = value.Type();
  Engine::Value again =
      VeskScript::ScriptUtility::ParseValue(nullptr, nullptr, "fuzz", *first, own, false, false);
  auto second = VeskScript::ScriptUtility::SerializeValue(again, nullptr);
  if (!second || *second != *first) std::abort();
  return 0;
}
