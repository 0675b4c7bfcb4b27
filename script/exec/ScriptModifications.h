#pragma once
// Edits of libraries in an authoring host and their propagation to the documents that use them.
//
// ScriptLibraryEdits holds a library's edit operations (create, remove, rename and move variables
// and functions) and the modified chain function -> library -> script, whose hooks fire once per
// document until its flag is cleared. ScriptModifications is the registry of documents open for
// editing and passes changes on to them. Only an authoring host registers documents or installs
// hooks; in the app the registry stays empty, so a change reaches only the script that owns the
// edited library.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/Reflection.h"

namespace VeskScript {

class IScriptVariable;
class Script;
class ScriptFunction;
class ScriptLibrary;
class ScriptNode;
class ScriptStage;

// A node that uses a library function and follows its changes (a call node re-reads its ports).
class IFunctionChangeReceiver {
 public:
  virtual ~IFunctionChangeReceiver() = default;
  virtual void OnFunctionChanged(ScriptFunction& function) = 0;
  virtual void OnRenamedFunction(ScriptFunction& function) = 0;
  virtual void OnFunctionRemoved(ScriptFunction& function) = 0;
};

class ScriptModifications {
 public:
  using ScriptDelegate = std::function<void(Script&)>;
  using LibraryDelegate = std::function<void(ScriptLibrary&)>;
  using LoadAllScriptsDelegate = std::function<void()>;

  // Registering twice lists a document twice. The lists are null while empty. A registered document
  // leaves the registry by itself when it is disposed.
  static void AddLoadedLibrary(ScriptLibrary& library);
  static void RemoveLoadedLibrary(ScriptLibrary& library);
  static void AddLoadedScript(Script& script);
  static void RemoveLoadedScript(Script& script);
  // The handlers of the documents' Disposed events.
  static void Library_Disposed(ScriptLibrary& library) { RemoveLoadedLibrary(library); }
  static void Script_Disposed(Script& script) { RemoveLoadedScript(script); }
  static const std::vector<ScriptLibrary*>* LoadedLibraries();
  static const std::vector<Script*>* LoadedScripts();

  static void OnModified(Script& script);
  static void OnModified(ScriptLibrary& library);
  // Calls the host's load-all hook; an error of it is logged and swallowed.
  static void MakeSureScriptsAreLoaded();

  static void UpdatedFunction(ScriptFunction& function);
  static void RenamedFunction(ScriptFunction& function);
  static void RemoveFunction(ScriptFunction& function);
  static void UpdatedVariable(IScriptVariable& variable);
  static void RemoveVariable(IScriptVariable& variable);
  static void ReimportedScript(Script& script);
  static void ReimportedLibrary(ScriptLibrary& library);
  // Every registered library's nodes bind again to the members of other libraries they name.
  static void ResolveLibraryLinks();

  static void SetOnScriptModified(ScriptDelegate hook);
  static void SetOnLibraryModified(LibraryDelegate hook);
  static void SetOnScriptReimported(ScriptDelegate hook);
  static void SetOnLibraryReimported(LibraryDelegate hook);
  static void SetLoadAllScripts(LoadAllScriptsDelegate hook);

  // Receivers of a library.
  static void OnVariableChanged(ScriptLibrary& library, IScriptVariable& variable);
  static void OnVariableRemoved(ScriptLibrary& library, IScriptVariable& variable);
  static void OnFunctionChanged(ScriptLibrary& library, ScriptFunction& function);
  static void OnRenamedFunction(ScriptLibrary& library, ScriptFunction& function);
  static void OnFunctionRemoved(ScriptLibrary& library, ScriptFunction& function);
  static void OnLibraryReimport(ScriptLibrary& library, ScriptLibrary& reimported);
  // Receivers of a script: its stages, then its internal library.
  static void OnVariableChanged(Script& script, IScriptVariable& variable);
  static void OnVariableRemoved(Script& script, IScriptVariable& variable);
  static void OnFunctionChanged(Script& script, ScriptFunction& function);
  static void OnRenamedFunction(Script& script, ScriptFunction& function);
  static void OnFunctionRemoved(Script& script, ScriptFunction& function);
  static void OnLibraryReimport(Script& script, ScriptLibrary& reimported);
};

class ScriptLibraryEdits {
 public:
  // False when read-only, and inside the authoring editor while play mode is on.
  static bool CanEdit(const ScriptLibrary& library);

  // Null when the library cannot be edited, the name is taken, or the name could not be written
  // back (empty, or holding a double quote, a "/" or a line break).
  static std::shared_ptr<IScriptVariable> CreateVariable(ScriptLibrary& library, const Engine::TypeInfo& type,
                                                         std::string_view path, std::string_view name, bool isPublic);
  template <class T>
  static std::shared_ptr<IScriptVariable> CreateVariable(ScriptLibrary& library, std::string_view path,
                                                         std::string_view name, bool isPublic) {
    return CreateVariable(library, Engine::TypeOf<T>(), path, name, isPublic);
  }
  static void RemoveVariable(ScriptLibrary& library, std::string_view name);
  static void RenameVariable(ScriptLibrary& library, IScriptVariable& variable, std::string_view newName);
  static void MoveVariable(ScriptLibrary& library, IScriptVariable& variable, std::string_view newPath);

  // A new function with its entry event at (100, 100) when that node class is registered.
  static ScriptFunction* CreateFunction(ScriptLibrary& library, std::string_view path, std::string_view name,
                                        bool isPublic);
  static void RemoveFunction(ScriptLibrary& library, std::string_view name);
  static void RenameFunction(ScriptLibrary& library, ScriptFunction& function, std::string_view newName);
  static void MoveFunction(ScriptLibrary& library, ScriptFunction& function, std::string_view newPath);

  // After an authoring host edited a node of one of the library's function bodies: a parameter,
  // return or event-port node rebuilds the function's signature, and the change is passed on.
  static void OnEditedNode(ScriptLibrary& library, ScriptNode& node);

  // The modified chain: each document's hook fires when it becomes modified.
  static void SetModified(ScriptLibrary& library);
  static void SetModified(ScriptFunction& function);
};

}  // namespace VeskScript
