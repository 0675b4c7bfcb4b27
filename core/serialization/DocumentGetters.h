#pragma once
// The typed getters that the JSON and BPack documents (arrays by index, objects by key) share. Each
// reads one stored value leniently: a missing key gives the caller's default, a stored null gives
// zero, false or a null text, and a value that does not convert gives the default; nothing is logged.
//
// `Self` (the document) gives `const ::Engine::Value* Lookup(Key) const`: the stored value, or null for a
// missing key; an index out of range fails there, before any conversion. `Conversions` is the
// format's part:
//   using Array = ...; using Object = ...;       // the format's document types
//   template <class T> static bool Convert(const ::Engine::Value& item, T& out);  // bool and numbers
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Value.h"

namespace Utils {

template <class Self, class Key, class Conversions>
class DocumentGetters {
 public:
  using Array = typename Conversions::Array;
  using Object = typename Conversions::Object;

  bool GetBool(Key key, bool defaultValue = false) const { return Converted(key, defaultValue); }
  int32_t GetInt(Key key, int32_t defaultValue = 0) const { return Converted(key, defaultValue); }
  uint32_t GetUInt(Key key, uint32_t defaultValue = 0) const { return Converted(key, defaultValue); }
  int64_t GetLong(Key key, int64_t defaultValue = 0) const { return Converted(key, defaultValue); }
  float GetFloat(Key key, float defaultValue = 0) const { return Converted(key, defaultValue); }
  double GetDouble(Key key, double defaultValue = 0) const { return Converted(key, defaultValue); }
  // The item's invariant text; null for a stored null, the default only for a missing key.
  std::optional<std::string> GetString(Key key,
                                       std::optional<std::string> defaultValue = std::nullopt) const {
    const ::Engine::Value* item = Find(key);
    if (!item) return defaultValue;
    if (item->IsNull()) return std::nullopt;
    return item->ToString();
  }
  // The item when it is the format's array (or derives from it), else the default.
  std::shared_ptr<Array> GetArray(Key key, std::shared_ptr<Array> defaultValue = nullptr) const {
    const ::Engine::Value* item = Find(key);
    auto array = item ? std::dynamic_pointer_cast<Array>(item->ListPtr()) : nullptr;
    return array ? array : defaultValue;
  }
  // The item when it is the format's object (or derives from it), else the default.
  std::shared_ptr<Object> GetObject(Key key, std::shared_ptr<Object> defaultValue = nullptr) const {
    const ::Engine::Value* item = Find(key);
    auto object = item ? std::dynamic_pointer_cast<Object>(item->MapPtr()) : nullptr;
    return object ? object : defaultValue;
  }

 protected:
  DocumentGetters() = default;
  ~DocumentGetters() = default;

 private:
  const ::Engine::Value* Find(Key key) const { return static_cast<const Self&>(*this).Lookup(key); }

  template <class T>
  T Converted(Key key, T defaultValue) const {
    const ::Engine::Value* item = Find(key);
    if (!item) return defaultValue;
    if (item->IsNull()) return T{};
    // Every conversion runs inside a guard: whatever fails gives the default.
    try {
      T out{};
      return Conversions::Convert(*item, out) ? out : defaultValue;
    } catch (const std::exception&) {
      return defaultValue;
    }
  }
};

}  // namespace Utils
