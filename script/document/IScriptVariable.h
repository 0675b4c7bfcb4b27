#pragma once
// What ports, the value codec and the document readers and writers see of any script variable,
// and of any item of an authoring editor's folder view.
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"

namespace VeskScript {

class ScriptLibrary;

class IHierarchyItem {
 public:
  virtual ~IHierarchyItem() = default;
  virtual std::string HierarchyText() const = 0;
  virtual std::optional<std::string> HierarchyPath() const = 0;
  virtual std::optional<std::string> HierarchyTooltip() const = 0;
  virtual void MoveInHierarchy(const std::optional<std::string>& newPath) = 0;
};

class IScriptVariable {
 public:
  virtual ~IScriptVariable() = default;
  virtual std::string ToString() const = 0;
  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;
  virtual const std::optional<std::string>& NiceName() const = 0;
  virtual void SetNiceName(std::optional<std::string> niceName) = 0;
  virtual const std::optional<std::string>& Path() const = 0;
  virtual void SetPath(std::optional<std::string> path) = 0;
  virtual std::string FullPath() const = 0;
  virtual const std::optional<std::string>& TooltipText() const = 0;
  virtual void SetTooltipText(std::optional<std::string> tooltip) = 0;
  virtual bool IsGlobal() const = 0;
  virtual bool IsLocal() const = 0;
  virtual bool IsReadOnly() const = 0;
  virtual bool IsPublic() const = 0;
  virtual void SetIsPublic(bool isPublic) = 0;
  virtual bool IsPrivate() const = 0;
  virtual ScriptLibrary* Library() const = 0;
  virtual void SetLibrary(ScriptLibrary* library) = 0;
  virtual std::string LibraryPath() const = 0;
  virtual const Engine::TypeInfo& InputType() const = 0;
  virtual Engine::Value GetValue() const = 0;
  virtual void SetValue(const Engine::Value& value) = 0;
  virtual std::string GetValueString() const = 0;
  virtual std::shared_ptr<IScriptVariable> CreateCopy(ScriptLibrary* library) const = 0;
};

}  // namespace VeskScript

template <>
struct Engine::TypeDescription<VeskScript::IScriptVariable> {
  static void Describe(Engine::TypeFacts& facts) { facts.category = Engine::TypeCategory::Interface; }
};
