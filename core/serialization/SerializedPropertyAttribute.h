#pragma once
// The serializers' marking of a member, as a record lists it:
//   VESK_FIELDS(Rec, void, (score, Utils::SerializedPropertyAttribute("Score").SetSerializeWhenEmpty(false)))
// It gives the member another serialized name, makes it write-only or read-only for the serializers,
// or lets the writer omit it when it is empty.
#include <optional>
#include <string>

#include "platform/runtime/Reflection.h"

namespace Utils {

class SerializedPropertyAttribute {
 public:
  SerializedPropertyAttribute() = default;
  explicit SerializedPropertyAttribute(std::string name) { mark_.name = std::move(name); }

  // The serialized name; absent means the member's own name.
  const std::optional<std::string>& Name() const { return mark_.name; }
  bool AllowSerialize() const { return mark_.allowSerialize; }
  bool AllowDeserialize() const { return mark_.allowDeserialize; }
  bool SerializeWhenEmpty() const { return mark_.serializeWhenEmpty; }
  SerializedPropertyAttribute& SetAllowSerialize(bool value) { return mark_.allowSerialize = value, *this; }
  SerializedPropertyAttribute& SetAllowDeserialize(bool value) {
    return mark_.allowDeserialize = value, *this;
  }
  SerializedPropertyAttribute& SetSerializeWhenEmpty(bool value) {
    return mark_.serializeWhenEmpty = value, *this;
  }

  operator const ::Engine::SerializedProperty&() const { return mark_; }  // NOLINT: used as a marking

 private:
  ::Engine::SerializedProperty mark_;
};

}  // namespace Utils
