#pragma once
// The dynamic document model of BPack: BPackObject (text keys to values, in insertion order) is what
// untyped reading gives for records and dictionaries; BPackArray (a list of values, each with its own
// structure) for untyped lists. Typed getters convert a stored value with the runtime's lenient rules
// and fall back to the caller's default; Get and TryGet re-read a value as a T through BPack bytes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/bpack/BPack.h"
#include "core/collections/SyncRoot.h"
#include "core/serialization/DocumentGetters.h"
#include "platform/runtime/Value.h"

namespace Utils {

class BPackArray;
class BPackObject;

// BPack's part of the typed getters: the runtime's general value conversion, whatever the stored kind.
struct BPackConversions {
  using Array = BPackArray;
  using Object = BPackObject;
  template <class T>
  static bool Convert(const ::Engine::Value& item, T& out) {
    return item.ConvertTo(out);
  }
};

// The typed getters (GetInt(index, default)...) fail for an index out of range, whatever the default.
class BPackArray : public ::Engine::ValueList, public DocumentGetters<BPackArray, int, BPackConversions> {
 public:
  BPackArray() = default;
  // ArgumentOutOfRangeException("capacity") below 0.
  explicit BPackArray(int capacity);
  explicit BPackArray(std::vector<::Engine::Value> items);
  const ::Engine::TypeInfo& ListType() const override { return ::Engine::TypeOf<BPackArray>(); }

  int Length() const { return static_cast<int>(size()); }
  int Count() const { return Length(); }
  // ArgumentOutOfRangeException("index") outside 0..Count-1.
  const ::Engine::Value& Item(int index) const;
  void SetItem(int index, ::Engine::Value value);
  int Add(::Engine::Value value);
  void Insert(int index, ::Engine::Value value);
  void RemoveAt(int index);
  void Remove(const ::Engine::Value& value);
  bool Contains(const ::Engine::Value& value) const { return IndexOf(value) >= 0; }
  int IndexOf(const ::Engine::Value& value) const;
  void Clear() { clear(); }
  bool IsReadOnly() const { return false; }
  bool IsFixedSize() const { return true; }
  bool IsSynchronized() const { return false; }
  // The lock offered to callers that share the array between threads; the array never takes it.
  std::mutex& SyncRootObject() const { return syncRoot_.Get(); }
  void CopyTo(std::vector<::Engine::Value>* array, int index) const;
  // Into any one-dimensional array (or list) of `arrayType`, element by element.
  void CopyTo(const ::Engine::TypeInfo& arrayType, void* array, int index) const;

  // The element alone as BPack bytes, packing preferred; a null element fails with SerializationException.
  std::vector<uint8_t> GetPackedData(int index) const;
  template <class T>
  T Get(int index, T = T()) const {
    return BPack::Deserialize<T>(GetPackedData(index));
  }
  template <class T>
  bool TryGet(int index, T& result) const {
    return BPack::TryDeserialize(GetPackedData(index), result);
  }

 private:
  friend class DocumentGetters<BPackArray, int, BPackConversions>;
  const ::Engine::Value* Lookup(int index) const { return &Item(index); }

  mutable Collections::SyncRoot syncRoot_;
};

// The typed getters (GetInt(key, default)...) give the default for a missing key.
class BPackObject : public ::Engine::ValueMap,
                    public DocumentGetters<BPackObject, std::string_view, BPackConversions> {
 public:
  BPackObject() = default;
  // ArgumentOutOfRangeException("capacity") below 0.
  explicit BPackObject(int capacity);
  explicit BPackObject(const ::Engine::ValueMap& other) : ::Engine::ValueMap(other) {}
  const ::Engine::TypeInfo& MapType() const override { return ::Engine::TypeOf<BPackObject>(); }

  const ::Engine::Value* Find(std::string_view key) const { return ValueMap::TryGet(key); }

  // Null for a missing key.
  std::optional<std::vector<uint8_t>> GetPackedData(std::string_view key) const;
  template <class T>
  T Get(std::string_view key, T defaultValue = T()) const {
    auto data = GetPackedData(key);
    return data ? BPack::Deserialize<T>(*data) : defaultValue;
  }
  template <class T>
  bool TryGet(std::string_view key, T& result) const {
    auto data = GetPackedData(key);
    if (!data) {
      ::Engine::TypeOf<T>().zero(&result);
      return false;
    }
    return BPack::TryDeserialize(*data, result);
  }
  // The whole object written with packing and read back as a T.
  template <class T>
  bool TryConvert(T& result) const {
    return BPack::TryDeserialize(BPack::Serialize(*this), result);
  }

 private:
  friend class DocumentGetters<BPackObject, std::string_view, BPackConversions>;
  const ::Engine::Value* Lookup(std::string_view key) const { return Find(key); }
};

}  // namespace Utils
