/*
 * Holds the checked operations of the two dynamic containers and their hand-over to BPack. Indexed
 * access passes one bounds check before it touches the underlying vector, while searching and
 * copying go to the shared value-list helpers. GetPackedData picks out one stored value and
 * serializes it alone; the header's Get and TryGet templates then decode those bytes as a T.
 */
#include "core/bpack/BPackObject.h"

#include "core/serialization/ValueListAccess.h"
#include "platform/runtime/Errors.h"

namespace Utils {

using ::Engine::Value;

namespace {

void CheckIndex(int index, int count) {
  if (index < 0 || index >= count)
    throw ::Engine::ArgumentOutOfRangeException("index", std::to_string(index));
}

}  // namespace

BPackArray::BPackArray(int capacity) {
  // A negative capacity would turn into a huge size_t in the cast below, so it is refused first.
  if (capacity < 0) throw ::Engine::ArgumentOutOfRangeException("capacity", std::to_string(capacity));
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
  // Length() itself is a valid index here, unlike in CheckIndex: inserting at 3 into a list of 3
  // appends.
  if (index < 0 || index > Length())
    throw ::Engine::ArgumentOutOfRangeException("index", std::to_string(index));
  insert(begin() + index, std::move(value));
}

void BPackArray::RemoveAt(int index) {
  CheckIndex(index, Length());
  erase(begin() + index);
}

void BPackArray::Remove(const Value& value) {
  int at = IndexOf(value);
  // A value that is not found leaves the list as it was.
  if (at >= 0) RemoveAt(at);
}

int BPackArray::IndexOf(const Value& value) const { return IndexOfValue(*this, value); }

void BPackArray::CopyTo(std::vector<Value>* array, int index) const { CopyValuesTo(*this, array, index); }

void BPackArray::CopyTo(const ::Engine::TypeInfo& arrayType, void* array, int index) const {
  CopyValuesTo(*this, arrayType, array, index);
}

BPackObject::BPackObject(int capacity) {
  if (capacity < 0) throw ::Engine::ArgumentOutOfRangeException("capacity", std::to_string(capacity));
  reserve(static_cast<std::size_t>(capacity));
}

std::vector<uint8_t> BPackArray::GetPackedData(int i) const { return BPack::Serialize(Item(i)); }

std::optional<std::vector<uint8_t>> BPackObject::GetPackedData(std::string_view key) const {
  auto* v = Find(key);
  // Only a missing key gives nullopt; a key that holds null goes on to Serialize.
  if (!v) return std::nullopt;
  return BPack::Serialize(*v);
}

}  // namespace Utils
