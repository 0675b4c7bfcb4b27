#pragma once
// Objects as bytes and Base64 text in a closed format: the JSON of a registered record type with
// the type's full name, {"type": name, "value": ...}. Reading never makes a type the program has
// not registered: an unknown type name, or text that is not this format, is an
// InvalidDataException; a stored object of another type than the one asked for is an invalid cast.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/InvalidCastException.h"
#include "dashboard/core/TypedObject.h"
#include "platform/runtime/Reflection.h"

namespace VazDashboard {

class IOUtil {
 public:
  static std::vector<std::uint8_t> ToByteArray(const void* value, const Engine::TypeInfo& type);
  template <class T>
  static std::vector<std::uint8_t> ToByteArray(const T& value) {
    return ToByteArray(&value, Engine::TypeOf<T>());
  }
  template <class T>
  static std::string ToBase64String(const T& value) {
    auto bytes = ToByteArray(value);
    return Base64(bytes);
  }

  static TypedObject FromByteArray(std::span<const std::uint8_t> bytes);
  // Null for a stored none.
  template <class T>
  static std::shared_ptr<T> FromByteArray(std::span<const std::uint8_t> bytes) {
    return As<T>(FromByteArray(bytes));
  }
  template <class T>
  static std::shared_ptr<T> FromBase64String(std::string_view text) {
    auto bytes = FromBase64(text);
    return FromByteArray<T>(bytes);
  }

  template <class T>
  static std::shared_ptr<T> As(const TypedObject& object) {
    if (!object.type) return nullptr;
    if (object.type != &Engine::TypeOf<T>())
      throw Ioc::InvalidCastException("Unable to cast object of type '" + object.type->fullName +
                                      "' to type '" + Engine::TypeOf<T>().fullName + "'.");
    return std::static_pointer_cast<T>(object.value);
  }

  static std::string Base64(std::span<const std::uint8_t> bytes);
  // InvalidDataException for text that is not Base64.
  static std::vector<std::uint8_t> FromBase64(std::string_view text);
};

}  // namespace VazDashboard
