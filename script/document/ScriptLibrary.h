#pragma once
// The parts of a script library that values and variables stand on: its name, GUID, read-only flag,
// ordered dependency list and modified mark. A member of a dependency is named "[index].name" in
// script texts. The library document (its reader, writer and tables) builds on this.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/TextAsset.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Guid.h"
#include "script/document/IScriptVariable.h"
#include "script/document/ScriptFolder.h"
#include "script/document/ScriptVariableClass.h"
#include "script/document/TypeExtensions.h"

namespace VeskScript {

class Script;
class ScriptFunction;

class ScriptLibrary {
 public:
  using LibraryDelegate = std::function<void(ScriptLibrary&)>;
  // Handlers of one library event, each raised with the library; a handler may unsubscribe.
  class Event {
   public:
    int Add(LibraryDelegate handler) {
      handlers_.emplace_back(++nextId_, std::move(handler));
      return nextId_;
    }
    void Remove(int id) {
      std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void Raise(ScriptLibrary& library) const {
      auto handlers = handlers_;
      for (auto& [id, handler] : handlers) handler(library);
    }

   private:
    std::vector<std::pair<int, LibraryDelegate>> handlers_;
    int nextId_ = 0;
  };

  ScriptLibrary(Engine::Guid guid, std::string name, bool readOnly = false)
      : guid(guid), name_(std::move(name)), isReadOnly(readOnly) {}
  // A library destroyed without being disposed still tells its Disposed handlers.
  virtual ~ScriptLibrary() { RaiseDisposed(); }
  ScriptLibrary(const ScriptLibrary&) = delete;
  ScriptLibrary& operator=(const ScriptLibrary&) = delete;

  // The Disposed event: raised once, when the library's owner disposes it. Returns an id for
  // RemoveDisposed.
  int AddDisposed(LibraryDelegate handler);
  void RemoveDisposed(int id);
  // Raises Disposed, then the static LibraryDisposed.
  void RaiseDisposed();
  // Raised when the library's disposal begins, and around every parse or copy of its content.
  Event disposing;
  Event beforeParsing;
  Event afterParsing;
  // Raised for every library that is disposed.
  static Event& LibraryDisposed();
  // Raises Disposing once, before the library's content goes.
  void RaiseDisposing() {
    if (disposingRaised_) return;
    disposingRaised_ = true;
    disposing.Raise(*this);
  }

  // The name of the library's text asset while it has a live one, else its stored name.
  std::string Name() const {
    auto asset = TextAsset();
    return asset ? asset->name() : name_;
  }
  // The asset the library was read from, held weakly as an engine reference: a destroyed asset
  // reads as none.
  std::shared_ptr<Engine::TextAsset> TextAsset() const {
    auto asset = internalAsset_.lock();
    return asset && !asset->IsDestroyed() ? asset : nullptr;
  }
  void SetTextAsset(const std::shared_ptr<Engine::TextAsset>& asset) { internalAsset_ = asset; }
  // The name of the script whose internal library this is; none for a library file.
  const std::optional<std::string>& ScriptName() const { return scriptName_; }
  void SetScriptName(std::optional<std::string> scriptName) { scriptName_ = std::move(scriptName); }

  // Set by the library's disposal; a disposed library keeps its dependency list but no members.
  bool IsDisposed() const { return isDisposed_; }
  void MarkDisposed() { isDisposed_ = true; }
  // Function bodies read but not yet parsed: set by a parse, taken by its PostParse.
  bool HasPendingBodies() const { return pendingBodies_; }
  void SetPendingBodies(bool pending) { pendingBodies_ = pending; }

  void SetModified() {
    if (!isReadOnly) modified_ = true;
  }
  // Changed since loaded or saved, or never saved: a library without a live asset has no file yet.
  bool IsModified() const { return modified_ || !TextAsset(); }
  // The stored mark alone, which edits set and a save clears.
  bool IsMarkedModified() const { return modified_; }
  void ClearModified() { modified_ = false; }

  // The position of a library in the dependency list; -1 when it is not listed.
  int DependencyIndex(const Engine::Guid& library) const {
    for (std::size_t i = 0; i < libraryDependencies.size(); ++i)
      if (libraryDependencies[i] == library) return static_cast<int>(i);
    return -1;
  }

  // The owning script of an internal library; null for a library file.
  Script* parentScript = nullptr;
  bool isEditorLib = false;
  bool IsEditorLib() const { return isEditorLib; }

  // Variables by bare name; a path "[n].name" reaches dependency n (a loaded library).
  std::shared_ptr<IScriptVariable> FindVariable(std::string_view path);
  bool VariableExists(std::string_view path);
  // This library's own variables whose value can feed an input of `type`, in map order as they
  // stand at the call; a private one only when `asker` is this library.
  std::vector<std::shared_ptr<IScriptVariable>> GetVariablesWithInput(const Engine::TypeInfo& type,
                                                                      const ScriptLibrary* asker) const {
    std::vector<std::shared_ptr<IScriptVariable>> out;
    for (const auto& [name, variable] : variables)
      if ((variable->IsPublic() || asker == this) && TypeExtensions::Accepts(type, variable->InputType()))
        out.push_back(variable);
    return out;
  }
  std::vector<std::string> GetVariableNamesWithInput(const Engine::TypeInfo& type,
                                                     const ScriptLibrary* asker) const {
    std::vector<std::string> out;
    for (const auto& variable : GetVariablesWithInput(type, asker)) out.push_back(variable->Name());
    return out;
  }
  // This library's own variables of that class (or a class derived from it), in map order as they
  // stand at the call; a private one only when `asker` is this library.
  std::vector<std::shared_ptr<IScriptVariable>> GetVariablesWithType(const ScriptVariableClass& variableClass,
                                                                     const ScriptLibrary* asker) const {
    std::vector<std::shared_ptr<IScriptVariable>> out;
    for (const auto& [name, variable] : variables)
      if ((variable->IsPublic() || asker == this) && variableClass.Contains(*variable))
        out.push_back(variable);
    return out;
  }
  std::vector<std::string> GetVariableNamesWithType(const ScriptVariableClass& variableClass,
                                                    const ScriptLibrary* asker) const {
    std::vector<std::string> out;
    for (const auto& variable : GetVariablesWithType(variableClass, asker)) out.push_back(variable->Name());
    return out;
  }
  // The dependency at `index`, found among the loaded libraries; null (with an error) when absent.
  ScriptLibrary* FindLibraryDependency(int index);
  // "[n]" to the dependency n; null with a warning for any other key.
  ScriptLibrary* FindLibraryByKey(std::string_view key);
  void AddLibraryDependency(const ScriptLibrary& library);
  // Appends the library unless listed; ArgumentNullException "library" for none.
  void AddLibraryDependency(const ScriptLibrary* library);
  // The list becomes these libraries, each once, in order; ArgumentNullException "libraries" for none.
  void SetLibraryDependencies(const std::vector<const ScriptLibrary*>* libraries);
  void ClearLibraryDependencies() { libraryDependencies.clear(); }
  // The library's position in the dependency list, -1 when absent; ArgumentNullException "library".
  int GetLibraryDependencyIndex(const ScriptLibrary* library) const;

  // Users of the library count themselves in and out.
  int AddRef() { return ++refCount_; }
  // InvalidOperationException "Unable to release when reference count is zero." below one.
  int ReleaseRef();
  bool IsReferenced() const { return refCount_ > 0; }

  // When the library was last loaded, copied or written (UTC); the minimum date before that.
  const Engine::DateTime& LoadDate() const { return loadDate_; }
  void UpdateLoadDate() { loadDate_ = Engine::DateTime::UtcNow(); }

  // The loaded libraries by GUID, which dependency paths resolve against (the manager fills it).
  static void RegisterLoaded(ScriptLibrary* library);
  static void UnregisterLoaded(ScriptLibrary* library);
  static ScriptLibrary* FindLoaded(const Engine::Guid& guid);

  Engine::Guid guid;
  std::vector<Engine::Guid> libraryDependencies;
  std::map<std::string, std::shared_ptr<IScriptVariable>, std::less<>> variables;
  // The functions in file order; their document side lives with the execution layer.
  std::vector<std::shared_ptr<ScriptFunction>> functions;
  // The authoring editor's folder trees of the variables and of the functions.
  VariableScriptFolder variableRoot;
  FunctionScriptFolder functionRoot;

  // Running copies of functions made for this script's call nodes (not owned); each copy adds
  // itself when made and removes itself when disposed, and is listed once.
  const std::vector<ScriptFunction*>& InstancedFunctions() const { return instancedFunctions_; }
  void AddInstancedFunction(ScriptFunction* function);
  void RemoveInstancedFunction(ScriptFunction* function) { std::erase(instancedFunctions_, function); }
  void ClearInstancedFunctions() { instancedFunctions_.clear(); }

 private:
  std::string name_;
  std::weak_ptr<Engine::TextAsset> internalAsset_;
  std::optional<std::string> scriptName_;
  bool modified_ = false;
  bool isDisposed_ = false;
  bool pendingBodies_ = false;
  std::vector<std::pair<int, LibraryDelegate>> disposed_;
  int nextDisposedId_ = 1;
  bool disposedRaised_ = false;
  bool disposingRaised_ = false;
  std::vector<ScriptFunction*> instancedFunctions_;
  int refCount_ = 0;
  Engine::DateTime loadDate_ = Engine::DateTime::MinValue();

 public:
  bool isReadOnly;
};

}  // namespace VeskScript
