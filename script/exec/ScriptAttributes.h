#pragma once
// The attributes node classes put on their ports and stored settings, read through the platform's
// member markings: (port, VeskScript::ScriptPortAttribute("value", "The value")). The node
// attribute itself lives with the type register (script/document/ScriptNodeAttribute.h).
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"

namespace VeskScript {

struct ScriptPortAttribute : Engine::Attribute {
  std::string Name;
  std::string Description;
  bool IsVisible = true;
  ScriptPortAttribute(std::string name, std::string description)
      : Name(std::move(name)), Description(std::move(description)) {}
};

// A plain member the node block stores, under `CustomName` (the member's name when empty); not
// written while it equals `DontSerializeWhenValue`.
struct ScriptPropertyAttribute : Engine::Attribute {
  std::optional<std::string> CustomName;
  Engine::Value DontSerializeWhenValue;
  ScriptPropertyAttribute() = default;
  explicit ScriptPropertyAttribute(std::optional<std::string> customName, Engine::Value skipValue = {})
      : CustomName(std::move(customName)), DontSerializeWhenValue(std::move(skipValue)) {}
};

// The characters an author may type into a name port.
struct StrictStringAttribute final : Engine::Attribute {
  bool AllowLetters = true;
  bool AllowNumbers = true;
  bool AllowSpecial = false;
  bool AllowSpace = false;
  bool AllowControl = false;
  bool OnlyAsciiLetters = true;
  std::optional<std::u16string> ExtraCharacters;
  std::optional<std::u16string> ExcludeCharacters;

  StrictStringAttribute() = default;
  StrictStringAttribute(bool letters, bool numbers, bool special, bool space, bool control)
      : AllowLetters(letters),
        AllowNumbers(numbers),
        AllowSpecial(special),
        AllowSpace(space),
        AllowControl(control) {}
  std::vector<char16_t> GetAllowedCharacters() const;
};

// The types offered for a type port.
struct TypeFilterAttribute final : Engine::Attribute {
  bool OnlyEnums = false;
  const Engine::TypeInfo* SubclassType = nullptr;
  bool IncludeSubclassType = false;
  bool AllowArrayTypes = true;
  bool TypeMatch(const Engine::TypeInfo& type) const;
};

// A number port that must be at least 0, or at least 1 without zero.
struct AllowOnlyPositiveAttribute final : Engine::Attribute {
  bool allowZero = true;
  AllowOnlyPositiveAttribute() = default;
  explicit AllowOnlyPositiveAttribute(bool zero) : allowZero(zero) {}
};

struct AllowNullAttribute final : Engine::Attribute {};
struct EnumMaskAttribute final : Engine::Attribute {};
struct GameObjLayerAttribute final : Engine::Attribute {};
// On a static class: its initialisation runs when the type register collects (the class also sets
// the platform's initializeWhenCollected fact, which is what the register reads).
struct InitializeWithScriptAttribute final : Engine::Attribute {};
struct WriteableVarOnlyAttribute final : Engine::Attribute {};
struct ComponentTypeAttribute final : Engine::Attribute {};

}  // namespace VeskScript
