#include "core/json/JsonArray.h"

#include "core/serialization/ValueListAccess.h"
#include "platform/runtime/Errors.h"

namespace Utils {

using ::Engine::Value;

JsonArray::JsonArray(std::vector<Value> items)
    : ValueList(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end())) {}

const Value& JsonArray::Item(int index) const {
  if (index < 0 || index >= Length())
    throw ::Engine::ArgumentOutOfRangeException("index", std::to_string(index));
  return (*this)[static_cast<std::size_t>(index)];
}

void JsonArray::SetItem(int index, Value value) {
  Item(index);
  (*this)[static_cast<std::size_t>(index)] = std::move(value);
}

void JsonArray::Add(const Value&) { throw ::Engine::NotSupportedException("Collection was of a fixed size."); }
void JsonArray::Clear() { throw ::Engine::NotSupportedException("Collection was of a fixed size."); }
void JsonArray::Insert(int, const Value&) {
  throw ::Engine::NotSupportedException("Collection was of a fixed size.");
}
void JsonArray::Remove(const Value&) {
  throw ::Engine::NotSupportedException("Collection was of a fixed size.");
}
void JsonArray::RemoveAt(int) { throw ::Engine::NotSupportedException("Collection was of a fixed size."); }

int JsonArray::IndexOf(const Value& value) const { return IndexOfValue(*this, value); }

void JsonArray::CopyTo(std::vector<Value>* target, int index) const { CopyValuesTo(*this, target, index); }

std::string JsonArray::GetJson(int index) const { return Json::Serialize(Item(index), nullptr, true); }

std::optional<std::string> JsonObject::GetJson(std::string_view key) const {
  auto* v = Find(key);
  if (!v) return std::nullopt;
  return Json::Serialize(*v, nullptr, true);
}

}  // namespace Utils
