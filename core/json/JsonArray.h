#pragma once
// The loose documents that JSON read without a target type gives: JsonArray for arrays, JsonObject for
// objects (entries in the order of the text). Both are ordinary lists and dictionaries for the writer.
// Typed getters read one element leniently with a caller's default; Get and TryGet re-read it as a
// typed value through its compact JSON text.
#include <memory>
#include <string>

#include "core/collections/SyncRoot.h"
#include "core/json/Json.h"
#include "core/serialization/DocumentGetters.h"
#include "platform/runtime/Value.h"

namespace Utils {

class JsonArray;
class JsonObject;

// JSON's part of the typed getters: bools come from bools, numbers and texts; numbers from bools,
// numbers, characters and texts; arrays, objects and dates give the default.
struct JsonConversions {
  using Array = JsonArray;
  using Object = JsonObject;
  template <class T>
  static bool Convert(const ::Engine::Value& item, T& out) {
    ::Engine::TypeKind kind = item.GetKind();
    if constexpr (std::is_same_v<T, bool>) {
      if (!item.IsString() && kind != ::Engine::TypeKind::Bool && !item.IsNumber()) return false;
    } else {
      if (!::Engine::IsScalarKind(kind) || kind == ::Engine::TypeKind::DateTime) return false;
    }
    return item.ConvertTo(out);
  }
};

// A fixed-length array of values: elements can be replaced but the array never grows or shrinks.
// The typed getters (GetInt(index, default)...) fail for an index out of range, whatever the default.
class JsonArray : public ::Engine::ValueList, public DocumentGetters<JsonArray, int, JsonConversions> {
 public:
  static constexpr bool veskFixedSize = true;

  JsonArray() = default;
  explicit JsonArray(std::vector<::Engine::Value> items);
  const ::Engine::TypeInfo& ListType() const override { return ::Engine::TypeOf<JsonArray>(); }

  int Length() const { return static_cast<int>(size()); }
  int Count() const { return Length(); }
  // ArgumentOutOfRangeException("index") outside 0..Count-1.
  const ::Engine::Value& Item(int index) const;
  void SetItem(int index, ::Engine::Value value);
  // The collection operations that would change the length fail with NotSupportedException.
  [[noreturn]] void Add(const ::Engine::Value&);
  [[noreturn]] void Clear();
  [[noreturn]] void Insert(int, const ::Engine::Value&);
  [[noreturn]] void Remove(const ::Engine::Value&);
  [[noreturn]] void RemoveAt(int);
  bool IsFixedSize() const { return true; }
  bool IsReadOnly() const { return false; }
  bool IsSynchronized() const { return false; }
  // The lock offered to callers that share the array between threads; the array never takes it.
  std::mutex& SyncRootObject() const { return syncRoot_.Get(); }
  bool Contains(const ::Engine::Value& value) const { return IndexOf(value) >= 0; }
  int IndexOf(const ::Engine::Value& value) const;
  // Copies every element to target[index...]; failures as the collection's CopyTo.
  void CopyTo(std::vector<::Engine::Value>* target, int index) const;

  // The element in compact JSON ("null" for an absent one).
  std::string GetJson(int index) const;
  template <class T>
  T Get(int index, T = T()) const {
    return Json::Deserialize<T>(GetJson(index), nullptr, true);
  }
  template <class T>
  bool TryGet(int index, T& result) const {
    return Json::TryDeserialize(GetJson(index), result, nullptr, true);
  }

 private:
  friend class DocumentGetters<JsonArray, int, JsonConversions>;
  const ::Engine::Value* Lookup(int index) const { return &Item(index); }

  mutable Collections::SyncRoot syncRoot_;
};

// A dictionary from text to values, in insertion order, with exact key comparison. The typed getters
// (GetInt(key, default)...) give the default for a missing key.
class JsonObject : public ::Engine::ValueMap,
                   public DocumentGetters<JsonObject, std::string_view, JsonConversions> {
 public:
  using ::Engine::ValueMap::ValueMap;
  JsonObject() = default;
  explicit JsonObject(int capacity) { reserve(static_cast<std::size_t>(capacity)); }
  const ::Engine::TypeInfo& MapType() const override { return ::Engine::TypeOf<JsonObject>(); }

  // Null for a missing key.
  std::optional<std::string> GetJson(std::string_view key) const;
  template <class T>
  T Get(std::string_view key, T defaultValue = T()) const {
    auto json = GetJson(key);
    return json ? Json::Deserialize<T>(*json, nullptr, true) : defaultValue;
  }
  template <class T>
  bool TryGet(std::string_view key, T& result) const {
    auto json = GetJson(key);
    const auto& type = ::Engine::TypeOf<T>();
    if (!json || (*json == "null" && type.valueType)) {
      type.zero(&result);
      return false;
    }
    return Json::TryDeserialize(*json, result, nullptr, true);
  }
  // The value under `key`, or null.
  const ::Engine::Value* Find(std::string_view key) const { return ValueMap::TryGet(key); }

  // The whole object written compactly and read back as a T.
  template <class T>
  bool TryConvert(T& result) const {
    return Json::TryDeserialize(Json::Serialize(*this, nullptr, true), result, nullptr, true);
  }

 private:
  friend class DocumentGetters<JsonObject, std::string_view, JsonConversions>;
  const ::Engine::Value* Lookup(std::string_view key) const { return Find(key); }
};

}  // namespace Utils
