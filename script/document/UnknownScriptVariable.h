#pragma once
// The placeholder for a variable whose declared type was not found when its line was read. It keeps
// the type name text so that the line is written back unchanged, holds its value untyped, and
// narrows its value type (never widens it) when a port of a more specific type binds it.
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Value.h"
#include "script/document/NamedScriptVariable.h"

namespace VeskScript {

class UnknownScriptVariable : public NamedScriptVariable {
 public:
  // ArgumentNullException ("variableName") without a name.
  UnknownScriptVariable(std::string typeName, std::optional<std::string> variableName,
                        std::optional<std::string> variablePath, bool isLocal);

  const Engine::TypeInfo& InputType() const override { return *valueType_; }
  Engine::Value GetValue() const override { return value_; }
  void SetValue(const Engine::Value& value) override;
  std::string GetValueString() const override;
  // Its value type starts again as the universal object type.
  std::shared_ptr<IScriptVariable> CreateCopy(ScriptLibrary* library) const override;

  const std::string& InputTypeName() const { return typeName_; }
  // Takes `type` when it is more specific than the present value type; otherwise nothing changes.
  // The cached display text is not refreshed.
  void ChangeInputType(const Engine::TypeInfo* type);

 private:
  std::string typeName_;
  Engine::Value value_;
  const Engine::TypeInfo* valueType_;
};

}  // namespace VeskScript
