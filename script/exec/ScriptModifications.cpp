/*
 * Keeps the nodes of script documents in step with the library variables and functions they refer
 * to, and carries out the library edits that cause such changes. An edit first alters the
 * library's own containers, and then, where nodes have to react, hands the member to a propagation
 * method. That method tells only the owning script if the member belongs to one; otherwise it goes
 * through the registered libraries and then the registered scripts. A script passes the news to
 * its stages and then to its internal library, whose function stages are walked the same way.
 * Documents are reached through the lists in the shared state, so one that isn't registered hears
 * nothing of a broadcast.
 */
#include "script/exec/ScriptModifications.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "engine/debug/Debug.h"
#include "platform/device/Application.h"
#include "platform/runtime/PerWorld.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptTypeRegister.h"
#include "script/document/ScriptUtility.h"
#include "script/document/ScriptVariable.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNodes.h"
#include "script/exec/ScriptManager.h"

namespace VeskScript {

namespace {

// The document lists hold raw pointers and own nothing, so an entry has to leave before its
// document is destroyed. Hooks may stay empty: each one is tested before it is called.
struct State {
  std::vector<ScriptLibrary*> loadedLibraries;
  std::vector<Script*> loadedScripts;
  // The Disposed subscription of each entry above, in the same order.
  std::vector<int> librarySubscriptions;
  std::vector<int> scriptSubscriptions;
  ScriptModifications::ScriptDelegate onScriptModified;
  ScriptModifications::LibraryDelegate onLibraryModified;
  ScriptModifications::ScriptDelegate onScriptReimported;
  ScriptModifications::LibraryDelegate onLibraryReimported;
  ScriptModifications::LoadAllScriptsDelegate loadAllScripts;
};

Engine::PerWorld<State> state;

template <class F>
void ForEachNode(ScriptStage& stage, F&& f) {
  // Copied first: a receiver may edit its stage.
  std::vector<std::shared_ptr<ScriptNode>> nodes = stage.Nodes();
  // The copied shared pointers also keep a node alive if an earlier callback takes it off the
  // stage. Such a node is still visited, while a node added during the walk is not.
  for (const auto& node : nodes) f(*node);
}

template <class F>
void ForEachFunctionStage(ScriptLibrary& library, F&& f) {
  // Holding copies here lets a callback add or remove library functions. The walk covers the
  // functions present at its start.
  std::vector<std::shared_ptr<ScriptFunction>> functions = library.functions;
  for (const auto& function : functions) f(function->Stage());
}

template <class F>
void TellFunctionNodes(ScriptStage& stage, F&& f) {
  ForEachNode(stage, [&](ScriptNode& node) {
    // The cast yields null for a node that doesn't implement the interface, so nodes with no
    // interest in function changes are passed over.
    if (auto* receiver = dynamic_cast<IFunctionChangeReceiver*>(&node)) f(*receiver);
  });
}

// Library members are written inside quotes, and "/" separates a folder path from the name.
bool WritableName(std::string_view name) {
  // "Speed" and "Max Speed" pass; an empty name, "a/b" and a name with a line break or a quote do
  // not.
  return !name.empty() && name.find_first_of("\"/\r\n") == std::string_view::npos;
}

// A copy of the list, so that a receiver may register or unregister documents.
template <class T>
std::vector<T*> Snapshot(const std::vector<T*>& list) {
  // Returning by value makes the copy. A document registered while the caller loops over it is not
  // visited in that round.
  return list;
}

}  // namespace

// ---- registry ----

void ScriptModifications::AddLoadedLibrary(ScriptLibrary& library) {
  State& s = *state;
  // Both lists grow together, which keeps index i of one matched to index i of the other.
  // Duplicates are not checked: a library added twice has two entries, and each removal takes out
  // one.
  s.loadedLibraries.push_back(&library);
  s.librarySubscriptions.push_back(
      library.AddDisposed([](ScriptLibrary& disposed) { Library_Disposed(disposed); }));
}

void ScriptModifications::RemoveLoadedLibrary(ScriptLibrary& library) {
  State& s = *state;
  auto it = std::find(s.loadedLibraries.begin(), s.loadedLibraries.end(), &library);
  if (it == s.loadedLibraries.end()) return;
  // The position is taken before the erase, which invalidates the iterator. The same index then
  // goes from both lists: dropping entry 1 of 3 moves entry 2 into slot 1 in each, so the pairs
  // still match. A library that isn't listed has already returned above.
  auto index = it - s.loadedLibraries.begin();
  library.RemoveDisposed(s.librarySubscriptions[index]);
  s.loadedLibraries.erase(it);
  s.librarySubscriptions.erase(s.librarySubscriptions.begin() + index);
}

void ScriptModifications::AddLoadedScript(Script& script) {
  State& s = *state;
  s.loadedScripts.push_back(&script);
  s.scriptSubscriptions.push_back(script.AddDisposed([](Script& disposed) { Script_Disposed(disposed); }));
}

void ScriptModifications::RemoveLoadedScript(Script& script) {
  State& s = *state;
  auto it = std::find(s.loadedScripts.begin(), s.loadedScripts.end(), &script);
  if (it == s.loadedScripts.end()) return;
  // Same pairing as for libraries: the index is needed twice, once to end the subscription and
  // once to erase it after the script's own entry is gone.
  auto index = it - s.loadedScripts.begin();
  script.RemoveDisposed(s.scriptSubscriptions[index]);
  s.loadedScripts.erase(it);
  s.scriptSubscriptions.erase(s.scriptSubscriptions.begin() + index);
}

// An empty registry is reported as null, so callers must test the pointer before looping.
// Otherwise it points at the live list, not a copy, and registering or removing a library during a
// loop over it can invalidate the iterators.
const std::vector<ScriptLibrary*>* ScriptModifications::LoadedLibraries() {
  return state->loadedLibraries.empty() ? nullptr : &state->loadedLibraries;
}

const std::vector<Script*>* ScriptModifications::LoadedScripts() {
  return state->loadedScripts.empty() ? nullptr : &state->loadedScripts;
}

void ScriptModifications::OnModified(Script& script) {
  if (state->onScriptModified) state->onScriptModified(script);
}

void ScriptModifications::OnModified(ScriptLibrary& library) {
  if (state->onLibraryModified) state->onLibraryModified(library);
}

// An exception from the hook is logged and goes no further, so a propagation that calls this still
// reaches the scripts that are registered by then. With no hook set, nothing happens.
void ScriptModifications::MakeSureScriptsAreLoaded() {
  if (!state->loadAllScripts) return;
  try {
    state->loadAllScripts();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogError("[VeskScript] Loading every script failed.");
  }
}

// ---- propagation ----

void ScriptModifications::UpdatedFunction(ScriptFunction& function) {
  // A function owned by a script concerns that script alone, so nothing is broadcast and no
  // scripts are loaded. For the rest, the script snapshot has to be taken after the loading step;
  // taken earlier, it would miss scripts registered by that step.
  if (Script* owner = function.GetScript()) return OnFunctionChanged(*owner, function);
  for (ScriptLibrary* library : Snapshot(state->loadedLibraries)) OnFunctionChanged(*library, function);
  MakeSureScriptsAreLoaded();
  for (Script* script : Snapshot(state->loadedScripts)) OnFunctionChanged(*script, function);
}

void ScriptModifications::RenamedFunction(ScriptFunction& function) {
  if (Script* owner = function.GetScript()) return OnRenamedFunction(*owner, function);
  for (ScriptLibrary* library : Snapshot(state->loadedLibraries)) OnRenamedFunction(*library, function);
  MakeSureScriptsAreLoaded();
  for (Script* script : Snapshot(state->loadedScripts)) OnRenamedFunction(*script, function);
}

void ScriptModifications::RemoveFunction(ScriptFunction& function) {
  if (Script* owner = function.GetScript()) return OnFunctionRemoved(*owner, function);
  for (ScriptLibrary* library : Snapshot(state->loadedLibraries)) OnFunctionRemoved(*library, function);
  MakeSureScriptsAreLoaded();
  for (Script* script : Snapshot(state->loadedScripts)) OnFunctionRemoved(*script, function);
}

void ScriptModifications::UpdatedVariable(IScriptVariable& variable) {
  ScriptLibrary* library = variable.Library();
  // A variable without a library, or in a library without a parent script, takes the broadcast
  // route below.
  if (library && library->parentScript) return OnVariableChanged(*library->parentScript, variable);
  for (ScriptLibrary* loaded : Snapshot(state->loadedLibraries)) OnVariableChanged(*loaded, variable);
  MakeSureScriptsAreLoaded();
  for (Script* script : Snapshot(state->loadedScripts)) OnVariableChanged(*script, variable);
}

void ScriptModifications::RemoveVariable(IScriptVariable& variable) {
  ScriptLibrary* library = variable.Library();
  // A local variable is announced no further than its own library, or the script that owns that
  // library. This branch comes first so that removing a local one never triggers the loading of
  // every script. With no library there is nobody to tell.
  if (variable.IsLocal()) {
    if (!library) return;
    if (library->parentScript)
      OnVariableRemoved(*library->parentScript, variable);
    else
      OnVariableRemoved(*library, variable);
    return;
  }
  if (library && library->parentScript) return OnVariableRemoved(*library->parentScript, variable);
  for (ScriptLibrary* loaded : Snapshot(state->loadedLibraries)) OnVariableRemoved(*loaded, variable);
  MakeSureScriptsAreLoaded();
  for (Script* script : Snapshot(state->loadedScripts)) OnVariableRemoved(*script, variable);
}

void ScriptModifications::ReimportedScript(Script& script) {
  if (state->onScriptReimported) state->onScriptReimported(script);
}

void ScriptModifications::ReimportedLibrary(ScriptLibrary& library) {
  // The reimported library isn't told about itself. Scripts are not loaded for this, so only those
  // already registered hear of it, and the hook runs last, when the documents have handled the
  // change.
  for (ScriptLibrary* loaded : Snapshot(state->loadedLibraries))
    if (loaded != &library) OnLibraryReimport(*loaded, library);
  for (Script* script : Snapshot(state->loadedScripts)) OnLibraryReimport(*script, library);
  if (state->onLibraryReimported) state->onLibraryReimported(library);
}

void ScriptModifications::ResolveLibraryLinks() {
  // Covers the function stages of registered libraries only; the stages of scripts are not walked
  // here.
  for (ScriptLibrary* library : Snapshot(state->loadedLibraries))
    ForEachFunctionStage(*library, [](ScriptStage& stage) {
      ForEachNode(stage, [](ScriptNode& node) {
        if (auto* link = dynamic_cast<ILibraryLinkNode*>(&node)) link->ResolveLibraryLink();
      });
    });
}

// Each setter replaces the previous hook, and passing an empty one switches the notification off.
void ScriptModifications::SetOnScriptModified(ScriptDelegate hook) {
  state->onScriptModified = std::move(hook);
}
void ScriptModifications::SetOnLibraryModified(LibraryDelegate hook) {
  state->onLibraryModified = std::move(hook);
}
void ScriptModifications::SetOnScriptReimported(ScriptDelegate hook) {
  state->onScriptReimported = std::move(hook);
}
void ScriptModifications::SetOnLibraryReimported(LibraryDelegate hook) {
  state->onLibraryReimported = std::move(hook);
}
void ScriptModifications::SetLoadAllScripts(LoadAllScriptsDelegate hook) {
  state->loadAllScripts = std::move(hook);
}

// ---- receivers ----

void ScriptModifications::OnVariableChanged(ScriptLibrary& library, IScriptVariable& variable) {
  // A private member of another library is out of reach from here: it counts as removed.
  if (variable.IsPrivate() && variable.Library() != &library) OnVariableRemoved(library, variable);
}

void ScriptModifications::OnVariableRemoved(ScriptLibrary& library, IScriptVariable& variable) {
  ForEachFunctionStage(library, [&](ScriptStage& stage) { stage.OnVariableRemoved(variable); });
}

void ScriptModifications::OnFunctionChanged(ScriptLibrary& library, ScriptFunction& function) {
  // A function that isn't public can be used only inside its own library. If library A makes a
  // function private, every node in library B gets OnFunctionRemoved, while in A the interested
  // nodes get OnFunctionChanged.
  const bool unreachable = !function.IsPublic() && function.Library() != &library;
  ForEachFunctionStage(library, [&](ScriptStage& stage) {
    if (unreachable)
      ForEachNode(stage, [&](ScriptNode& node) { node.OnFunctionRemoved(function); });
    else
      TellFunctionNodes(stage, [&](IFunctionChangeReceiver& node) { node.OnFunctionChanged(function); });
  });
}

void ScriptModifications::OnRenamedFunction(ScriptLibrary& library, ScriptFunction& function) {
  ForEachFunctionStage(library, [&](ScriptStage& stage) {
    TellFunctionNodes(stage, [&](IFunctionChangeReceiver& node) { node.OnRenamedFunction(function); });
  });
}

void ScriptModifications::OnFunctionRemoved(ScriptLibrary& library, ScriptFunction& function) {
  ForEachFunctionStage(library, [&](ScriptStage& stage) {
    // Removal goes to every node, not just to those with the change interface, because
    // OnFunctionRemoved is called on ScriptNode itself.
    ForEachNode(stage, [&](ScriptNode& node) { node.OnFunctionRemoved(function); });
  });
}

void ScriptModifications::OnLibraryReimport(ScriptLibrary& library, ScriptLibrary& reimported) {
  ForEachFunctionStage(library, [&](ScriptStage& stage) { stage.OnLibraryReimport(reimported); });
}

// The Script overloads hand over to the script's own methods, which come back to the ScriptLibrary
// overloads for the internal library. The argument type decides which way a call goes.
void ScriptModifications::OnVariableChanged(Script& script, IScriptVariable& variable) {
  script.OnVariableChanged(variable);
}
void ScriptModifications::OnVariableRemoved(Script& script, IScriptVariable& variable) {
  script.OnVariableRemoved(variable);
}
void ScriptModifications::OnFunctionChanged(Script& script, ScriptFunction& function) {
  script.OnFunctionChanged(function);
}
void ScriptModifications::OnRenamedFunction(Script& script, ScriptFunction& function) {
  script.OnRenamedFunction(function);
}
void ScriptModifications::OnFunctionRemoved(Script& script, ScriptFunction& function) {
  script.OnFunctionRemoved(function);
}
void ScriptModifications::OnLibraryReimport(Script& script, ScriptLibrary& reimported) {
  script.OnLibraryReimport(reimported);
}

// ---- a script's receivers: its stages in order, then its internal library ----

void Script::OnVariableChanged(IScriptVariable& variable) {
  // Only a loss of access matters here: a change to a public variable, or to one of the script's
  // own, passes without any call.
  if (variable.IsPrivate() && variable.Library() != &Library()) OnVariableRemoved(variable);
}

void Script::OnVariableRemoved(IScriptVariable& variable) {
  // Copied first: a receiver may edit the script.
  std::vector<ScriptStage*> stages;
  for (const auto& stage : Stages()) stages.push_back(stage.get());
  for (ScriptStage* stage : stages) stage->OnVariableRemoved(variable);
  ScriptModifications::OnVariableRemoved(Library(), variable);
}

void Script::OnFunctionChanged(ScriptFunction& function) {
  // Returning here keeps nodes from getting both a removal and a change. OnFunctionRemoved covers
  // the internal library too, so nothing is left out. Past this line the function is public or the
  // script's own, and the library overload's test comes out the same way.
  if (!function.IsPublic() && function.Library() != &Library()) return OnFunctionRemoved(function);
  for (const auto& stage : Stages())
    TellFunctionNodes(*stage, [&](IFunctionChangeReceiver& node) { node.OnFunctionChanged(function); });
  ScriptModifications::OnFunctionChanged(Library(), function);
}

void Script::OnRenamedFunction(ScriptFunction& function) {
  for (const auto& stage : Stages())
    TellFunctionNodes(*stage, [&](IFunctionChangeReceiver& node) { node.OnRenamedFunction(function); });
  ScriptModifications::OnRenamedFunction(Library(), function);
}

void Script::OnFunctionRemoved(ScriptFunction& function) {
  for (const auto& stage : Stages())
    ForEachNode(*stage, [&](ScriptNode& node) { node.OnFunctionRemoved(function); });
  ScriptModifications::OnFunctionRemoved(Library(), function);
}

void Script::OnLibraryReimport(ScriptLibrary& library) {
  for (const auto& stage : Stages()) stage->OnLibraryReimport(library);
  ScriptModifications::OnLibraryReimport(Library(), library);
}

// ---- library edits ----

bool ScriptLibraryEdits::CanEdit(const ScriptLibrary& library) {
  if (library.isReadOnly) return false;
  // Play mode blocks edits only in the editor: there, a playing session gives false, while outside
  // it only the read-only flag counts.
  return !(Engine::Application::isEditor() && ScriptDebugger::IsPlaying());
}

std::shared_ptr<IScriptVariable> ScriptLibraryEdits::CreateVariable(ScriptLibrary& library,
                                                                    const Engine::TypeInfo& type,
                                                                    std::string_view path,
                                                                    std::string_view name, bool isPublic) {
  if (!CanEdit(library) || !WritableName(name) || library.variables.find(name) != library.variables.end())
    return nullptr;
  auto variable =
      MakeTypedVariable(type, std::string(name), ScriptUtility::NormalisedPath(path, false), false);
  // Library and visibility are set before the variable is put in the map and the folder tree, so
  // whoever finds it there sees it complete. A refused edit, a bad name or a name already taken
  // gives null and changes nothing.
  variable->SetLibrary(&library);
  variable->SetIsPublic(isPublic);
  library.variables.emplace(std::string(name), variable);
  library.variableRoot.AddItem(variable->Path(), variable);
  SetModified(library);
  return variable;
}

void ScriptLibraryEdits::RemoveVariable(ScriptLibrary& library, std::string_view name) {
  if (!CanEdit(library)) return;
  auto it = library.variables.find(name);
  if (it == library.variables.end()) return;
  // This reference keeps the variable alive once the map and the tree have let go of it, since the
  // receivers below still need the object.
  std::shared_ptr<IScriptVariable> variable = it->second;
  library.variables.erase(it);
  library.variableRoot.RemoveItemFromAny(variable);
  ScriptModifications::RemoveVariable(*variable);
  SetModified(library);
}

void ScriptLibraryEdits::RenameVariable(ScriptLibrary& library, IScriptVariable& variable,
                                        std::string_view newName) {
  if (library.isReadOnly || !WritableName(newName) ||
      library.variables.find(newName) != library.variables.end())
    return;
  auto it = library.variables.find(variable.Name());
  // The entry must be this very object: another variable that merely shares the name is left
  // alone.
  if (it == library.variables.end() || it->second.get() != &variable) return;
  std::shared_ptr<IScriptVariable> held = it->second;
  // A map key can't be changed in place, so the entry is taken out and put back under the new
  // name. Going from "Speed" to "MaxSpeed" erases the first key, renames the held variable and
  // inserts the second. Renaming to the current name has already stopped at the test above, which
  // finds the variable itself.
  library.variables.erase(it);
  held->SetName(std::string(newName));
  library.variables.emplace(std::string(newName), held);
  SetModified(library);
}

void ScriptLibraryEdits::MoveVariable(ScriptLibrary& library, IScriptVariable& variable,
                                      std::string_view newPath) {
  if (library.isReadOnly) return;
  auto held = library.variables.find(variable.Name());
  // Only a variable this library really holds is refiled in the tree; a stranger gets the new path
  // but isn't added. The tree entry is removed before the path changes and added afterwards, so it
  // ends up under the new path. The map is untouched, which keeps the iterator valid.
  const bool filed = held != library.variables.end() && held->second.get() == &variable;
  if (filed) library.variableRoot.RemoveItemFromAny(held->second);
  variable.SetPath(ScriptUtility::NormalisedPath(newPath, true));
  if (filed) library.variableRoot.AddItem(variable.Path(), held->second);
  SetModified(library);
}

ScriptFunction* ScriptLibraryEdits::CreateFunction(ScriptLibrary& library, std::string_view path,
                                                   std::string_view name, bool isPublic) {
  if (!CanEdit(library) || !WritableName(name) || ScriptLibraryText::FindFunction(library, name))
    return nullptr;
  auto function = std::make_shared<ScriptFunction>(&library, std::string(name),
                                                   ScriptUtility::NormalisedPath(path, false), isPublic);
  library.functions.push_back(function);
  library.functionRoot.AddItem(function->Path(), function);
  // If no such node type is registered, the function is still created, just without an entry node.
  if (const auto* entry =
          ScriptTypeRegister::FindNodeType("VeskScript.FunctionEntryScriptEvent", library.IsEditorLib());
      entry && entry->type)
    function->Stage().CreateNode(*entry->type, Engine::Vector2{100.0f, 100.0f});
  function->MarkParsed();
  SetModified(library);
  // The library's list keeps ownership; the caller gets a plain pointer that must not outlive the
  // function.
  return function.get();
}

void ScriptLibraryEdits::RemoveFunction(ScriptLibrary& library, std::string_view name) {
  if (!CanEdit(library)) return;
  auto it = std::find_if(library.functions.begin(), library.functions.end(),
                         [&](const auto& function) { return function->Name() == name; });
  if (it == library.functions.end()) return;
  // Held until the end, because the next two lines drop the library's references. Receivers are
  // told before Dispose, so they see the function while it is still intact.
  std::shared_ptr<ScriptFunction> function = *it;
  library.functions.erase(it);
  library.functionRoot.RemoveItemFromAny(function);
  ScriptModifications::RemoveFunction(*function);
  function->Dispose();
  SetModified(library);
}

void ScriptLibraryEdits::RenameFunction(ScriptLibrary& library, ScriptFunction& function,
                                        std::string_view newName) {
  if (library.isReadOnly || !WritableName(newName) || ScriptLibraryText::FindFunction(library, newName))
    return;
  // The new name is set before the nodes are told, so a receiver that asks the function for its
  // name gets the new one.
  function.SetName(std::string(newName));
  SetModified(library);
  ScriptModifications::RenamedFunction(function);
}

void ScriptLibraryEdits::MoveFunction(ScriptLibrary& library, ScriptFunction& function,
                                      std::string_view newPath) {
  if (library.isReadOnly) return;
  // Matched by address, not by name, so only this exact function can be refiled.
  auto held = std::find_if(library.functions.begin(), library.functions.end(),
                           [&](const auto& listed) { return listed.get() == &function; });
  const bool filed = held != library.functions.end();
  if (filed) library.functionRoot.RemoveItemFromAny(*held);
  function.SetPath(ScriptUtility::NormalisedPath(newPath, true));
  if (filed) library.functionRoot.AddItem(function.Path(), *held);
  SetModified(library);
}

void ScriptLibraryEdits::OnEditedNode(ScriptLibrary&, ScriptNode& node) {
  ScriptStage* stage = node.Stage();
  ScriptFunction* function = stage ? stage->Function() : nullptr;
  if (!function) return;
  // Of the nodes in a function's stage, only parameter, return and event nodes lead to an update;
  // edits to others end here. The stage information is collected before the broadcast so that
  // receivers don't read the state from before the edit.
  if (!dynamic_cast<FuncParamScriptNode*>(&node) && !dynamic_cast<FuncReturnScriptAction*>(&node) &&
      !dynamic_cast<FuncEventScriptAction*>(&node))
    return;
  function->CollectStageInfo();
  ScriptModifications::UpdatedFunction(*function);
}

void ScriptLibraryEdits::SetModified(ScriptLibrary& library) {
  // The stored mark: a library without an asset always reads as modified, and its hook would
  // never fire.
  if (library.isReadOnly || library.IsMarkedModified()) return;
  // Of three edits in a row, the first sets the mark, marks the parent script and fires the hook;
  // the other two return above until the mark is cleared. Setting the mark before the hook also
  // means a hook that edits the library again doesn't come back here in a loop.
  library.SetModified();
  if (library.parentScript) library.parentScript->SetModified();
  ScriptModifications::OnModified(library);
}

void ScriptLibraryEdits::SetModified(ScriptFunction& function) {
  // A function without a library has nothing to mark, so the call does nothing.
  if (function.Library()) SetModified(*function.Library());
}

}  // namespace VeskScript
