#pragma once
// The placeholder for a variable whose declared type was not found when its line was read. It keeps
// the type name text so that the line is written back unchanged, holds its value untyped, and
// narrows its value type (never widens it) when a port of a more specific type binds it.
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Value.h"
#include "script/document/IScriptVariable.h"

namespace VeskScript {

class UnknownScriptVariable : public IScriptVariable, public IHierarchyItem {
 public:
  // ArgumentNullException ("variableName") without a name.
  UnknownScriptVariable(std::string typeName, std::optional<std::string> variableName,
                        std::optional<std::string> variablePath, bool isLocal);

  std::string ToString() const override;
  const std::string& Name() const override { return variableName_; }
  void SetName(std::string name) override;
  const std::optional<std::string>& NiceName() const override { return variableNiceName_; }
  void SetNiceName(std::optional<std::string> niceName) override { variableNiceName_ = std::move(niceName); }
  const std::optional<std::string>& Path() const override { return variablePath_; }
  void SetPath(std::optional<std::string> path) override { variablePath_ = std::move(path); }
  std::string FullPath() const override;
  const std::optional<std::string>& TooltipText() const override { return variableTooltip_; }
  void SetTooltipText(std::optional<std::string> tooltip) override { variableTooltip_ = std::move(tooltip); }
  bool IsGlobal() const override { return false; }
  bool IsLocal() const override { return isLocal_; }
  bool IsReadOnly() const override { return false; }
  bool IsPublic() const override { return isPublic_; }
  void SetIsPublic(bool isPublic) override;
  bool IsPrivate() const override { return !isPublic_; }
  ScriptLibrary* Library() const override { return library_; }
  void SetLibrary(ScriptLibrary* library) override { library_ = library; }
  std::string LibraryPath() const override;
  const Engine::TypeInfo& InputType() const override { return *valueType_; }
  Engine::Value GetValue() const override { return value_; }
  void SetValue(const Engine::Value& value) override;
  std::string GetValueString() const override;
  std::shared_ptr<IScriptVariable> CreateCopy(ScriptLibrary* library) const override;

  std::string HierarchyText() const override { return ToString(); }
  std::optional<std::string> HierarchyPath() const override { return variablePath_; }
  std::optional<std::string> HierarchyTooltip() const override { return variableTooltip_; }
  void MoveInHierarchy(const std::optional<std::string>& newPath) override;

  const std::string& InputTypeName() const { return typeName_; }
  // Takes `type` when it is more specific than the present value type; otherwise nothing changes.
  void ChangeInputType(const Engine::TypeInfo* type);

 private:
  ScriptLibrary* library_ = nullptr;
  std::string typeName_;
  bool isLocal_;
  bool isPublic_ = true;
  std::string variableName_;
  std::optional<std::string> variablePath_;
  std::optional<std::string> variableTooltip_;
  std::optional<std::string> variableNiceName_;
  Engine::Value value_;
  const Engine::TypeInfo* valueType_;
  mutable std::optional<std::string> textRepresentation_;
};

}  // namespace VeskScript
