#pragma once
// The loose documents that JSON read without a target type gives: JsonArray for arrays, JsonObject for
// objects (entries in the order of the text). Both are ordinary lists and dictionaries for the writer.
// Typed getters read one element leniently with a caller's default; Get and TryGet re-read it as a
// typed value through its compact JSON text.
#include <memory>
#include <string>

#include "core/json/Json.h"
#include "platform/runtime/Value.h"

namespace Utils {

class JsonObject;

// A fixed-length array of values: elements can be replaced but the array never grows or shrinks.
class JsonArray : public Engine::ValueList {
 public:
  static constexpr bool veskFixedSize = true;

  JsonArray() = default;
  explicit JsonArray(std::vector<Engine::Value> items);
  const Engine::TypeInfo& ListType() const override { return Engine::TypeOf<JsonArray>(); }

  int Length() const { return static_cast<int>(size()); }
  int Count() const { return Length(); }
  // ArgumentOutOfRangeException("index") outside 0..Count-1.
  const Engine::Value& Item(int index) const;
  void SetItem(int index, Engine::Value value);
  // The collection operations that would change the length fail with NotSupportedException.
  [[noreturn]] void Add(const Engine::Value&);
  [[noreturn]] void Clear();
  [[noreturn]] void Insert(int, const Engine::Value&);
  [[noreturn]] void Remove(const Engine::Value&);
  [[noreturn]] void RemoveAt(int);
  bool IsFixedSize() const { return true; }
  bool IsReadOnly() const { return false; }
  bool IsSynchronized() const { return false; }
  bool Contains(const Engine::Value& value) const { return IndexOf(value) >= 0; }
  int IndexOf(const Engine::Value& value) const;
  // Copies every element to target[index...]; failures as the collection's CopyTo.
  void CopyTo(std::vector<Engine::Value>* target, int index) const;

  bool GetBool(int index, bool defaultValue = false) const;
  int32_t GetInt(int index, int32_t defaultValue = 0) const;
  uint32_t GetUInt(int index, uint32_t defaultValue = 0) const;
  int64_t GetLong(int index, int64_t defaultValue = 0) const;
  float GetFloat(int index, float defaultValue = 0) const;
  double GetDouble(int index, double defaultValue = 0) const;
  // Null for an absent element.
  std::optional<std::string> GetString(int index,
                                       std::optional<std::string> defaultValue = std::nullopt) const;
  std::shared_ptr<JsonArray> GetArray(int index, std::shared_ptr<JsonArray> defaultValue = nullptr) const;
  std::shared_ptr<JsonObject> GetObject(int index, std::shared_ptr<JsonObject> defaultValue = nullptr) const;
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
};

// A dictionary from text to values, in insertion order, with exact key comparison.
class JsonObject : public Engine::ValueMap {
 public:
  using Engine::ValueMap::ValueMap;
  JsonObject() = default;
  explicit JsonObject(int capacity) { reserve(static_cast<std::size_t>(capacity)); }
  const Engine::TypeInfo& MapType() const override { return Engine::TypeOf<JsonObject>(); }

  bool GetBool(std::string_view key, bool defaultValue = false) const;
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  uint32_t GetUInt(std::string_view key, uint32_t defaultValue = 0) const;
  int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  double GetDouble(std::string_view key, double defaultValue = 0) const;
  // The default for a missing key; null for a key holding null.
  std::optional<std::string> GetString(std::string_view key,
                                       std::optional<std::string> defaultValue = std::nullopt) const;
  std::shared_ptr<JsonArray> GetArray(std::string_view key,
                                      std::shared_ptr<JsonArray> defaultValue = nullptr) const;
  std::shared_ptr<JsonObject> GetObject(std::string_view key,
                                        std::shared_ptr<JsonObject> defaultValue = nullptr) const;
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
    const auto& type = Engine::TypeOf<T>();
    if (!json || (*json == "null" && type.valueType)) {
      type.zero(&result);
      return false;
    }
    return Json::TryDeserialize(*json, result, nullptr, true);
  }
  // The value under `key`, or null.
  const Engine::Value* Find(std::string_view key) const { return ValueMap::TryGet(key); }

  // The whole object written compactly and read back as a T.
  template <class T>
  bool TryConvert(T& result) const {
    return Json::TryDeserialize(Json::Serialize(*this, nullptr, true), result, nullptr, true);
  }
};

}  // namespace Utils
