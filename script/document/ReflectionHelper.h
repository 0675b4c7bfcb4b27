#pragma once
// The type notation of method declarations read and written by the reflection nodes:
// "Find<System.Int32:string>(int,System.Int32[.],list<int>&)": the method name, generic arguments
// in angle brackets joined by ':', parameter types in parentheses joined by ','. Short aliases name
// the common types ("int", "string", "object", "list", "dictionary" ...); "[]" and "[.]" are arrays
// of rank 1 and 2, '&' a by-reference and '*' a pointer type. Only registered types are named.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/MemberRegistry.h"
#include "platform/runtime/Reflection.h"

namespace VeskScript {

class ReflectionHelper {
 public:
  static std::string GetMethodDeclaration(const Engine::MethodInfo& method);
  // The bare method name; the parameter types are none without "(", the generic arguments none
  // without "<...>". A type that is not found stays null in its list (and is logged).
  static std::string GetMethodNameAndTypes(
      std::string_view declaration, bool allowEditorTypes,
      std::optional<std::vector<const Engine::TypeInfo*>>& parameterTypes,
      std::optional<std::vector<const Engine::TypeInfo*>>& genericArguments);
  static const Engine::TypeInfo* GetTypeFromStr(std::string_view text, bool allowEditorTypes);
  static std::vector<const Engine::TypeInfo*> GetTypeArrayFromStr(std::string_view text, char separator,
                                                                  bool allowEditorTypes);
  // Items at the separators outside angle and square brackets, trimmed.
  static std::vector<std::string_view> CustomTypeSplit(std::string_view text, char separator);
  static std::string TypeText(const Engine::TypeInfo& type);
};

}  // namespace VeskScript
