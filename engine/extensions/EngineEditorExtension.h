#pragma once
// Checks of a behaviour's serialized fields. The assertion works only inside the engine's editor,
// which this platform never is, so it does nothing here. Field look-ups read a behaviour whose
// fields are listed for reflection.
#include <string_view>

#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"

class EngineEditorExtension {
 public:
  template <class B>
  static void AssertCheckNullWithSerializeFields(const B*) {}

  // The value of the field of that name (public or not); Null when the type lists no such field.
  template <class B>
  static Engine::Value FindSerializeField(const B* behaviour, std::string_view fieldName) {
    if constexpr (Engine::reflection::Reflected<B>) {
      if (!behaviour) return {};
      const Engine::MemberInfo* member = Engine::TypeOf<B>().FindMember(fieldName);
      if (!member || member->isProperty) return {};
      return Engine::Value::FromTyped(member->Address(behaviour), *member->type);
    } else {
      return {};
    }
  }
};
