#pragma once
// Small facts about value types that variables, ports and the value codec share.
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"

namespace VeskScript {

class TypeExtensions {
 public:
  // A new zero value for a value type; null for any other type and for no type.
  static Engine::Value GetDefaultValue(const Engine::TypeInfo* type);
  // Whether a place of type `target` takes a value of type `source`: the same type, the universal
  // object type, or a base or interface of it.
  static bool Accepts(const Engine::TypeInfo& target, const Engine::TypeInfo& source);
  // The value's own type is one `target` takes; null never is.
  static bool AcceptsValue(const Engine::TypeInfo& target, const Engine::Value& value);
};

}  // namespace VeskScript
