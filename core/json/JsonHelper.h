#pragma once
// Lets the engine's field-by-field JSON serializer read and write a top-level array, through a record
// of one member, Items: the text is {"Items":[...]}.
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/Reflection.h"

namespace Common {

class JsonHelper {
 public:
  template <class T>
  struct Wrapper {
    std::vector<T> Items;
    VESK_RECORD(Wrapper, Items)
  };

  template <class T>
  static std::vector<T> FromJson(std::string_view json) {
    return Engine::JsonUtility::FromJson<Wrapper<T>>(json).Items;
  }
  template <class T>
  static std::string ToJson(std::vector<T> array, bool prettyPrint = false) {
    Wrapper<T> wrapper;
    wrapper.Items = std::move(array);
    return Engine::JsonUtility::ToJson(wrapper, prettyPrint);
  }
};

}  // namespace Common
