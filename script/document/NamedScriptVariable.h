#pragma once
// What every library and stage variable keeps besides its value: its name and folder path, the
// editor's nice name and tooltip, its library, the local and public flags and the cached display
// text "name (short type)" with " *private*" for a private variable. A local (and a global)
// variable stays public.
#include <optional>
#include <string>

#include "script/document/IScriptVariable.h"

namespace VeskScript {

class NamedScriptVariable : public IScriptVariable, public IHierarchyItem {
 public:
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
  bool IsPrivate() const override { return !IsPublic(); }
  ScriptLibrary* Library() const override { return library_; }
  void SetLibrary(ScriptLibrary* library) override { library_ = library; }
  std::string LibraryPath() const override;

  std::string HierarchyText() const override { return ToString(); }
  std::optional<std::string> HierarchyPath() const override { return variablePath_; }
  std::optional<std::string> HierarchyTooltip() const override { return variableTooltip_; }
  // Ignored for a global variable; an empty path becomes none; the library is marked modified.
  void MoveInHierarchy(const std::optional<std::string>& newPath) override;

 protected:
  // ArgumentNullException ("variableName") without a name.
  NamedScriptVariable(std::optional<std::string> name, std::optional<std::string> path, bool isLocal);
  // The name, path, flags and library of a copy; tooltip and nice name are not copied.
  void CopyNamingTo(NamedScriptVariable& copy, ScriptLibrary* library) const;

 private:
  ScriptLibrary* library_ = nullptr;
  bool isLocal_;
  bool isPublic_ = true;
  std::string variableName_;
  std::optional<std::string> variablePath_;
  std::optional<std::string> variableTooltip_;
  std::optional<std::string> variableNiceName_;
  mutable std::optional<std::string> textRepresentation_;
};

}  // namespace VeskScript
