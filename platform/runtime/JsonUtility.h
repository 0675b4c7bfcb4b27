#pragma once
// The engine's field-by-field JSON serializer: a record's public, serialized fields (numbers, bools,
// texts, enums as numbers, lists and nested records) by name; dictionaries, properties, nullables and
// dynamic values are not part of its form and are skipped. The top level is always a record.
//
//   std::string text = Engine::JsonUtility::ToJson(settings);          // {"volume":3,"name":"a"}
//   auto back = Engine::JsonUtility::FromJson<Settings>(text);
//
// Reading is by name and lenient about missing fields (they keep their value); text that is not JSON,
// or a field of the wrong shape, fails with ArgumentException.
#include <string>
#include <string_view>

#include "platform/runtime/Reflection.h"

namespace Engine {

class JsonUtility {
 public:
  static std::string ToJson(const void* record, const TypeInfo& type, bool prettyPrint = false);
  // Fills `record`, leaving fields the text does not name as they are.
  static void FromJsonOverwrite(std::string_view json, const TypeInfo& type, void* record);

  template <class T>
  static std::string ToJson(const T& record, bool prettyPrint = false) {
    return ToJson(&record, TypeOf<T>(), prettyPrint);
  }
  template <class T>
  static T FromJson(std::string_view json) {
    auto made = TypeOf<T>().make();
    FromJsonOverwrite(json, TypeOf<T>(), made.get());
    return std::move(*static_cast<T*>(made.get()));
  }
  template <class T>
  static void FromJsonOverwrite(std::string_view json, T& record) {
    FromJsonOverwrite(json, TypeOf<T>(), &record);
  }
};

}  // namespace Engine
