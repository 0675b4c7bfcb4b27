#include "core/bpack/BPackObject.h"

#include "core/serialization/ValueListAccess.h"
#include "platform/runtime/Errors.h"

namespace Utils {

using Engine::Value;

namespace {

template <class T>
T Number(const Value& v, T defaultValue) {
  if (v.IsNull()) return T{};
  T out{};
  try {
    return v.ConvertTo(out) ? out : defaultValue;
  } catch (const std::exception&) {
    return defaultValue;
  }
}

std::optional<std::string> Text(const Value& v) {
  if (v.IsNull()) return std::nullopt;
  return v.ToString();
}

void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) throw Engine::ArgumentOutOfRangeException("index", std::to_string(index));
}

}  // namespace

BPackArray::BPackArray(int capacity) {
  if (capacity < 0) throw Engine::ArgumentOutOfRangeException("capacity", std::to_string(capacity));
  reserve(static_cast<std::size_t>(capacity));
}

BPackArray::BPackArray(std::vector<Value> items)
    : ValueList(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end())) {}

const Value& BPackArray::Item(int index) const {
  CheckIndex(index, Length());
  return (*this)[static_cast<std::size_t>(index)];
}

void BPackArray::SetItem(int index, Value value) {
  CheckIndex(index, Length());
  (*this)[static_cast<std::size_t>(index)] = std::move(value);
}

int BPackArray::Add(Value value) {
  push_back(std::move(value));
  return Length() - 1;
}

void BPackArray::Insert(int index, Value value) {
  if (index < 0 || index > Length())
    throw Engine::ArgumentOutOfRangeException("index", std::to_string(index));
  insert(begin() + index, std::move(value));
}

void BPackArray::RemoveAt(int index) {
  CheckIndex(index, Length());
  erase(begin() + index);
}

void BPackArray::Remove(const Value& value) {
  int at = IndexOf(value);
  if (at >= 0) RemoveAt(at);
}

int BPackArray::IndexOf(const Value& value) const { return IndexOfValue(*this, value); }

void BPackArray::CopyTo(std::vector<Value>* array, int index) const { CopyValuesTo(*this, array, index); }

bool BPackArray::GetBool(int i, bool d) const { return Number(Item(i), d); }
int32_t BPackArray::GetInt(int i, int32_t d) const { return Number(Item(i), d); }
uint32_t BPackArray::GetUInt(int i, uint32_t d) const { return Number(Item(i), d); }
int64_t BPackArray::GetLong(int i, int64_t d) const { return Number(Item(i), d); }
float BPackArray::GetFloat(int i, float d) const { return Number(Item(i), d); }
double BPackArray::GetDouble(int i, double d) const { return Number(Item(i), d); }
std::optional<std::string> BPackArray::GetString(int i, std::optional<std::string>) const {
  return Text(Item(i));
}

std::shared_ptr<BPackArray> BPackArray::GetArray(int i, std::shared_ptr<BPackArray> d) const {
  auto p = std::dynamic_pointer_cast<BPackArray>(Item(i).ListPtr());
  return p ? p : d;
}

std::shared_ptr<BPackObject> BPackArray::GetObject(int i, std::shared_ptr<BPackObject> d) const {
  auto p = std::dynamic_pointer_cast<BPackObject>(Item(i).MapPtr());
  return p ? p : d;
}

std::vector<uint8_t> BPackArray::GetPackedData(int i) const { return BPack::Serialize(Item(i)); }

bool BPackObject::GetBool(std::string_view key, bool d) const {
  auto* v = Find(key);
  return v ? Number(*v, d) : d;
}
int32_t BPackObject::GetInt(std::string_view key, int32_t d) const {
  auto* v = Find(key);
  return v ? Number(*v, d) : d;
}
uint32_t BPackObject::GetUInt(std::string_view key, uint32_t d) const {
  auto* v = Find(key);
  return v ? Number(*v, d) : d;
}
int64_t BPackObject::GetLong(std::string_view key, int64_t d) const {
  auto* v = Find(key);
  return v ? Number(*v, d) : d;
}
float BPackObject::GetFloat(std::string_view key, float d) const {
  auto* v = Find(key);
  return v ? Number(*v, d) : d;
}
double BPackObject::GetDouble(std::string_view key, double d) const {
  auto* v = Find(key);
  return v ? Number(*v, d) : d;
}
std::optional<std::string> BPackObject::GetString(std::string_view key, std::optional<std::string> d) const {
  auto* v = Find(key);
  return v ? Text(*v) : d;
}
std::shared_ptr<BPackArray> BPackObject::GetArray(std::string_view key, std::shared_ptr<BPackArray> d) const {
  auto* v = Find(key);
  auto p = v ? std::dynamic_pointer_cast<BPackArray>(v->ListPtr()) : nullptr;
  return p ? p : d;
}
std::shared_ptr<BPackObject> BPackObject::GetObject(std::string_view key,
                                                    std::shared_ptr<BPackObject> d) const {
  auto* v = Find(key);
  auto p = v ? std::dynamic_pointer_cast<BPackObject>(v->MapPtr()) : nullptr;
  return p ? p : d;
}
std::optional<std::vector<uint8_t>> BPackObject::GetPackedData(std::string_view key) const {
  auto* v = Find(key);
  if (!v) return std::nullopt;
  return BPack::Serialize(*v);
}

}  // namespace Utils
