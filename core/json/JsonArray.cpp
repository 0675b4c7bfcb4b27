#include "core/json/JsonArray.h"

#include "core/serialization/ValueListAccess.h"
#include "platform/runtime/Errors.h"

namespace Utils {

using Engine::Value;

namespace {

// Every typed getter converts inside a guard: what does not convert gives the default.
template <class T>
T Number(const Value& v, T defaultValue) {
  if (v.IsNull()) return T{};
  auto k = v.GetKind();
  if (k == Value::Kind::List || k == Value::Kind::Dictionary || k == Value::Kind::Object ||
      k == Value::Kind::DateTime)
    return defaultValue;
  T out{};
  try {
    return v.ConvertTo(out) ? out : defaultValue;
  } catch (const std::exception&) {
    return defaultValue;
  }
}

bool Bool(const Value& v, bool defaultValue) {
  if (v.IsNull()) return false;
  if (!v.IsString() && v.GetKind() != Value::Kind::Bool && !v.IsNumber()) return defaultValue;
  bool out = false;
  return v.ConvertTo(out) ? out : defaultValue;
}

std::optional<std::string> Text(const Value& v) {
  if (v.IsNull()) return std::nullopt;
  return v.ToString();
}

}  // namespace

JsonArray::JsonArray(std::vector<Value> items)
    : ValueList(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end())) {}

const Value& JsonArray::Item(int index) const {
  if (index < 0 || index >= Length())
    throw Engine::ArgumentOutOfRangeException("index", std::to_string(index));
  return (*this)[static_cast<std::size_t>(index)];
}

void JsonArray::SetItem(int index, Value value) {
  Item(index);
  (*this)[static_cast<std::size_t>(index)] = std::move(value);
}

void JsonArray::Add(const Value&) { throw Engine::NotSupportedException("Collection was of a fixed size."); }
void JsonArray::Clear() { throw Engine::NotSupportedException("Collection was of a fixed size."); }
void JsonArray::Insert(int, const Value&) {
  throw Engine::NotSupportedException("Collection was of a fixed size.");
}
void JsonArray::Remove(const Value&) {
  throw Engine::NotSupportedException("Collection was of a fixed size.");
}
void JsonArray::RemoveAt(int) { throw Engine::NotSupportedException("Collection was of a fixed size."); }

int JsonArray::IndexOf(const Value& value) const { return IndexOfValue(*this, value); }

void JsonArray::CopyTo(std::vector<Value>* target, int index) const { CopyValuesTo(*this, target, index); }

bool JsonArray::GetBool(int index, bool d) const { return Bool(Item(index), d); }
int32_t JsonArray::GetInt(int index, int32_t d) const { return Number(Item(index), d); }
uint32_t JsonArray::GetUInt(int index, uint32_t d) const { return Number(Item(index), d); }
int64_t JsonArray::GetLong(int index, int64_t d) const { return Number(Item(index), d); }
float JsonArray::GetFloat(int index, float d) const { return Number(Item(index), d); }
double JsonArray::GetDouble(int index, double d) const { return Number(Item(index), d); }
std::optional<std::string> JsonArray::GetString(int index, std::optional<std::string>) const {
  return Text(Item(index));
}

std::shared_ptr<JsonArray> JsonArray::GetArray(int index, std::shared_ptr<JsonArray> d) const {
  auto p = std::dynamic_pointer_cast<JsonArray>(Item(index).ListPtr());
  return p ? p : d;
}

std::shared_ptr<JsonObject> JsonArray::GetObject(int index, std::shared_ptr<JsonObject> d) const {
  auto p = std::dynamic_pointer_cast<JsonObject>(Item(index).MapPtr());
  return p ? p : d;
}

std::string JsonArray::GetJson(int index) const { return Json::Serialize(Item(index), nullptr, true); }

bool JsonObject::GetBool(std::string_view key, bool d) const {
  auto* v = Find(key);
  return v ? Bool(*v, d) : d;
}
int32_t JsonObject::GetInt(std::string_view key, int32_t d) const {
  auto* v = Find(key);
  return v ? Number(*v, d) : d;
}
uint32_t JsonObject::GetUInt(std::string_view key, uint32_t d) const {
  auto* v = Find(key);
  return v ? Number(*v, d) : d;
}
int64_t JsonObject::GetLong(std::string_view key, int64_t d) const {
  auto* v = Find(key);
  return v ? Number(*v, d) : d;
}
float JsonObject::GetFloat(std::string_view key, float d) const {
  auto* v = Find(key);
  return v ? Number(*v, d) : d;
}
double JsonObject::GetDouble(std::string_view key, double d) const {
  auto* v = Find(key);
  return v ? Number(*v, d) : d;
}
std::optional<std::string> JsonObject::GetString(std::string_view key, std::optional<std::string> d) const {
  auto* v = Find(key);
  return v ? Text(*v) : d;
}
std::shared_ptr<JsonArray> JsonObject::GetArray(std::string_view key, std::shared_ptr<JsonArray> d) const {
  auto* v = Find(key);
  auto p = v ? std::dynamic_pointer_cast<JsonArray>(v->ListPtr()) : nullptr;
  return p ? p : d;
}
std::shared_ptr<JsonObject> JsonObject::GetObject(std::string_view key, std::shared_ptr<JsonObject> d) const {
  auto* v = Find(key);
  auto p = v ? std::dynamic_pointer_cast<JsonObject>(v->MapPtr()) : nullptr;
  return p ? p : d;
}
std::optional<std::string> JsonObject::GetJson(std::string_view key) const {
  auto* v = Find(key);
  if (!v) return std::nullopt;
  return Json::Serialize(*v, nullptr, true);
}

}  // namespace Utils
