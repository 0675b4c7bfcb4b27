/*
 * Holds the loaded script and library masters in per-world state: a vector owns each master and a
 * GUID map finds it. Loading puts an empty master into both, then reads text into it, and
 * Unregister undoes that when the read fails. Libraries are read in two steps, heads first and
 * function bodies second, so LoadLibraries can have a whole list registered before a body looks
 * for a neighbour. Vector and map must change together, since FindScript and FindLibrary read only
 * the map while counts, names and indexes come from the vector.
 */
#include "script/exec/ScriptManager.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/debug/Debug.h"
#include "platform/device/Application.h"
#include "platform/runtime/PerWorld.h"
#include "script/document/ScriptLibrary.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptRuntimeResolver.h"

namespace VeskScript {

bool ScriptTextWithinLimits(std::string_view text, bool countStages);

namespace {

// The entry holds the asset weakly, so being registered does not keep a text asset alive.
template <class T>
struct Entry {
  // Growth of the vector moves this pointer, not the master, so the raw pointers in the GUID maps
  // stay valid.
  std::unique_ptr<T> master;
  std::weak_ptr<Engine::TextAsset> asset;
};

struct State {
  std::vector<Entry<Script>> scripts;
  std::vector<Entry<ScriptLibrary>> libraries;
  // Raw pointers to masters owned by the vectors above: a map entry has to go no later than its
  // master, or a lookup would return freed memory.
  std::map<Engine::Guid, Script*> loadedScripts;
  std::map<Engine::Guid, ScriptLibrary*> loadedLibraries;
  std::vector<std::string> availableLibraryNames;
  // Must be cleared whenever `libraries` changes, or GetAvailableLibraryNames keeps returning the
  // old list.
  bool namesValid = false;
  std::vector<Engine::Guid> usedSceneRefGuids;
  ScriptManager::FindEditorScriptDelegate findEditorScript;
  ScriptManager::FindEditorScriptDelegate getOrLoadEditorScript;
  ScriptManager::FindEditorLibraryDelegate findEditorLibrary;
  ScriptManager::FindEditorLibraryDelegate getOrLoadEditorLibrary;
  ScriptManager::FindTextAssetDelegate findTextAsset;
  // Unloaded libraries and their functions, kept as empty shells: nodes of the remaining masters
  // and their copies may still point at them.
  std::vector<std::unique_ptr<ScriptLibrary>> retiredLibraries;
  std::vector<std::shared_ptr<ScriptFunction>> retiredFunctions;
};

Engine::PerWorld<State> state;

bool IsLive(const std::shared_ptr<Engine::TextAsset>& asset) { return asset && !asset->IsDestroyed(); }

// True in both cases of loss: the last owner let go, so lock() gives null, or the asset is still
// held but was destroyed.
bool IsGone(const std::weak_ptr<Engine::TextAsset>& asset) {
  auto held = asset.lock();
  return !IsLive(held);
}

bool EditingScenes() { return Engine::Application::isEditor() && !ScriptDebugger::IsPlaying(); }

// Makes an empty master and enters it in the vector, the GUID map and the table behind
// ScriptLibrary::FindLoaded. The caller has checked that the asset is live and the GUID free; a
// second master for one GUID would take over the map slot while the first stayed in the vector.
ScriptLibrary* NewLibrary(const Engine::Guid& guid, const std::shared_ptr<Engine::TextAsset>& asset,
                          bool isEditorLib) {
  // A scene's libraries may be read before any script is made: their values need the resolver.
  ScriptRuntimeResolver::Install();
  auto library = std::make_unique<ScriptLibrary>(guid, asset->name(), true);
  library->isEditorLib = isEditorLib;
  library->SetTextAsset(asset);
  // Taken before the move into the vector, which leaves `library` null.
  ScriptLibrary* raw = library.get();
  state->libraries.push_back({std::move(library), asset});
  state->namesValid = false;
  state->loadedLibraries[guid] = raw;
  ScriptLibrary::RegisterLoaded(raw);
  return raw;
}

// The order matters to listeners: the disposed flag is already set when Disposing is raised, yet
// the members are still there to look at. Dispose empties them last.
void DisposeLibrary(ScriptLibrary& library) {
  library.MarkDisposed();
  library.RaiseDisposing();
  ScriptLibrary::UnregisterLoaded(&library);
  ScriptLibraryText::Dispose(library);
}

// Takes a library out of the registry and frees it.
void Unregister(ScriptLibrary* library) {
  State& s = *state;
  auto it = std::find_if(s.libraries.begin(), s.libraries.end(),
                         [&](const auto& e) { return e.master.get() == library; });
  if (it == s.libraries.end()) return;
  // Moved out first, because erasing the entry would otherwise destroy the master that the
  // following lines still use.
  std::unique_ptr<ScriptLibrary> master = std::move(it->master);
  s.libraries.erase(it);
  auto byGuid = s.loadedLibraries.find(master->guid);
  if (byGuid != s.loadedLibraries.end() && byGuid->second == library) s.loadedLibraries.erase(byGuid);
  s.namesValid = false;
  // Copied before disposal empties the master's own list; these shared pointers are what carries
  // the functions over into retiredFunctions.
  std::vector<std::shared_ptr<ScriptFunction>> functions = master->functions;
  DisposeLibrary(*master);
  s.retiredFunctions.insert(s.retiredFunctions.end(), functions.begin(), functions.end());
  s.retiredLibraries.push_back(std::move(master));
}

// Unlike a library, a script leaves no shell: it is destroyed on return, so the caller's pointer
// is dead afterwards. Dispose runs once the registry no longer knows the script.
void Unregister(Script* script) {
  State& s = *state;
  auto it = std::find_if(s.scripts.begin(), s.scripts.end(),
                         [&](const auto& e) { return e.master.get() == script; });
  if (it == s.scripts.end()) return;
  std::unique_ptr<Script> master = std::move(it->master);
  s.scripts.erase(it);
  auto byGuid = s.loadedScripts.find(master->Guid());
  if (byGuid != s.loadedScripts.end() && byGuid->second == script) s.loadedScripts.erase(byGuid);
  master->Dispose();
}

// Reads the library's dependencies, variables and function heads; the bodies wait for PostParse.
// False for a text past a bound.
bool PreloadLibrary(ScriptLibrary& library, std::string_view text) {
  ScriptLibraryText::CleanUp(library);
  // Checked before the parser sees a line, so a text past a bound adds nothing to the library.
  if (!ScriptTextWithinLimits(text, false)) return false;
  ScriptLineReader reader(text);
  std::string_view line;
  while (reader.ReadLine(line)) {
    // Lines ahead of the library tag are skipped and only the first library block is read. A text
    // with no such tag leaves the library empty and still counts as read.
    if (line.starts_with("<library")) {
      ScriptLibraryText::Parse(library, reader);
      break;
    }
  }
  return true;
}

// The bodies parsed; a loaded library (read-only) then lets every loaded library retry its links.
void FinishLibrary(ScriptLibrary& library) { ScriptLibraryText::PostParse(library); }

}  // namespace

Script* ScriptManager::GetOrLoadScript(const Engine::Guid& guid,
                                       const std::shared_ptr<Engine::TextAsset>& asset, bool isEditorScript) {
  // A known GUID wins over the asset passed in, which is then not even looked at; new text is read
  // only after the old master is unloaded.
  if (Script* found = FindScript(guid)) return found;
  if (!IsLive(asset)) return nullptr;
  auto script =
      std::make_unique<Script>(true, isEditorScript, guid, asset->name(), "Cached(" + asset->name() + ")");
  Script* raw = script.get();
  state->scripts.push_back({std::move(script), asset});
  state->loadedScripts[guid] = raw;
  bool read = false;
  // A read that fails leaves no master: a half-read template would be copied into every
  // component, and the next load of a mended asset reads it again.
  try {
    read = raw->ParseTextAsset(asset);
  } catch (...) {
    // Frees the script, so `raw` must not be used past this point; the bare throw then passes on
    // the original exception.
    Unregister(raw);
    throw;
  }
  if (!read) {
    Unregister(raw);
    return nullptr;
  }
  return raw;
}

ScriptLibrary* ScriptManager::GetOrLoadLibrary(const Engine::Guid& guid,
                                               const std::shared_ptr<Engine::TextAsset>& asset,
                                               bool isEditorLib) {
  if (ScriptLibrary* found = FindLibrary(guid)) return found;
  if (!IsLive(asset)) return nullptr;
  // Both reading steps run back to back here. A body that names a library loaded later stays
  // unlinked until that library is finished and the loaded ones retry their links.
  ScriptLibrary* library = NewLibrary(guid, asset, isEditorLib);
  try {
    if (!PreloadLibrary(*library, asset->text())) {
      Unregister(library);
      return nullptr;
    }
    FinishLibrary(*library);
  } catch (...) {
    Unregister(library);
    throw;
  }
  return library;
}

// Two passes: for a list of A and B where A's body names B, the first pass registers both with
// their heads, so B is already there when the second parses A's body.
void ScriptManager::LoadLibraries(std::span<const LibraryReference> entries) {
  std::vector<ScriptLibrary*> preloaded;
  std::exception_ptr failure;
  for (const LibraryReference& entry : entries) {
    Engine::Guid guid;
    try {
      guid = Engine::Guid::Parse(entry.guid);
    } catch (...) {
      // Raised once the rest of the list is read, so no library of it stays half-read.
      if (!failure) failure = std::current_exception();
      continue;
    }
    // Also drops a GUID repeated within the list, since its first entry is registered by then.
    if (FindLibrary(guid) || !IsLive(entry.libAsset)) continue;
    ScriptLibrary* library = NewLibrary(guid, entry.libAsset, false);
    try {
      if (PreloadLibrary(*library, entry.libAsset->text())) {
        // The continue steps over the Unregister below, which is thus reached both by a text past
        // a bound and by an exception.
        preloaded.push_back(library);
        continue;
      }
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
    Unregister(library);
  }
  for (ScriptLibrary* library : preloaded) {
    // A library unregistered by an earlier failure of this list is not in the registry any more.
    if (FindLibrary(library->guid) != library) continue;
    try {
      FinishLibrary(*library);
    } catch (...) {
      if (!failure) failure = std::current_exception();
      Unregister(library);
    }
  }
  // Later failures are dropped; only the first one reaches the caller.
  if (failure) std::rethrow_exception(failure);
}

Script* ScriptManager::FindScript(const Engine::Guid& guid) {
  auto it = state->loadedScripts.find(guid);
  return it == state->loadedScripts.end() ? nullptr : it->second;
}

ScriptLibrary* ScriptManager::FindLibrary(const Engine::Guid& guid) {
  auto it = state->loadedLibraries.find(guid);
  return it == state->loadedLibraries.end() ? nullptr : it->second;
}

Script* ScriptManager::FindEditorScript(const Engine::Guid& guid) {
  return state->findEditorScript ? state->findEditorScript(guid) : nullptr;
}

ScriptLibrary* ScriptManager::FindEditorLibrary(const Engine::Guid& guid) {
  return state->findEditorLibrary ? state->findEditorLibrary(guid) : nullptr;
}

// Editable scripts come from the host's hook, read-only ones from the shared registry. With no
// text asset hook the asset is null, so only a master that is already loaded can be returned.
Script* ScriptManager::GetOrLoadScriptInEditor(const Engine::Guid& guid, bool isReadOnly) {
  if (!Engine::Application::isEditor()) return nullptr;
  if (!isReadOnly) return state->getOrLoadEditorScript ? state->getOrLoadEditorScript(guid) : nullptr;
  if (state->findTextAsset) {
    bool isEditorAsset = false;
    auto asset = state->findTextAsset(guid, isEditorAsset);
    return GetOrLoadScript(guid, asset, isEditorAsset);
  }
  return GetOrLoadScript(guid, nullptr, false);
}

ScriptLibrary* ScriptManager::GetOrLoadLibraryInEditor(const Engine::Guid& guid, bool isReadOnly) {
  if (!Engine::Application::isEditor()) return nullptr;
  if (!isReadOnly) return state->getOrLoadEditorLibrary ? state->getOrLoadEditorLibrary(guid) : nullptr;
  if (state->findTextAsset) {
    bool isEditorAsset = false;
    // Called on its own line because the hook writes isEditorAsset; as a nested argument it might
    // run after the flag had been read.
    auto asset = state->findTextAsset(guid, isEditorAsset);
    return GetOrLoadLibrary(guid, asset, isEditorAsset);
  }
  return GetOrLoadLibrary(guid, nullptr, false);
}

int ScriptManager::LoadedLibraryCount() { return static_cast<int>(state->libraries.size()); }

int ScriptManager::LoadedScriptCount() { return static_cast<int>(state->scripts.size()); }

// The heading shifts the list by one against GetLibraryAtIndex: with A and B loaded, A is name 1
// but library 0. The returned reference is to the cached list, which a later call may rebuild.
const std::vector<std::string>& ScriptManager::GetAvailableLibraryNames() {
  State& s = *state;
  if (!s.namesValid) {
    s.availableLibraryNames.clear();
    s.availableLibraryNames.push_back("- Select Library to load -");
    for (const auto& entry : s.libraries) s.availableLibraryNames.push_back(entry.master->Name());
    s.namesValid = true;
  }
  return s.availableLibraryNames;
}

ScriptLibrary* ScriptManager::GetLibraryAtIndex(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= state->libraries.size()) return nullptr;
  return state->libraries[static_cast<std::size_t>(index)].master.get();
}

Engine::Guid ScriptManager::GetNewSceneRefGUID() {
  if (!EditingScenes()) return Engine::Guid::Empty();
  auto& used = state->usedSceneRefGuids;
  Engine::Guid guid = Engine::Guid::NewGuid();
  while (std::find(used.begin(), used.end(), guid) != used.end()) guid = Engine::Guid::NewGuid();
  used.push_back(guid);
  return guid;
}

bool ScriptManager::RegisterSceneReferenceGUID(const Engine::Guid& guid) {
  // Nothing is tracked outside authoring, so there even a repeated GUID is accepted.
  if (!EditingScenes()) return true;
  auto& used = state->usedSceneRefGuids;
  if (std::find(used.begin(), used.end(), guid) != used.end()) {
    Debug::LogError("[ScriptManager] A conflict in scene reference GUIDs found at " + guid.ToString() +
                    ". Be aware that this might break scene references in different scenes using this GUID.");
    return false;
  }
  used.push_back(guid);
  return true;
}

void ScriptManager::ReleaseSceneReferenceGUID(const Engine::Guid& guid) {
  if (EditingScenes()) std::erase(state->usedSceneRefGuids, guid);
}

void ScriptManager::RefreshSceneReferences() {
  // Pointers are gathered before the calls, so a master registered during a refresh cannot upset a
  // walk over the vectors.
  std::vector<Script*> scripts;
  for (const auto& entry : state->scripts) scripts.push_back(entry.master.get());
  std::vector<ScriptLibrary*> libraries;
  for (const auto& entry : state->libraries) libraries.push_back(entry.master.get());
  for (Script* script : scripts) script->RefreshSceneReferences();
  for (ScriptLibrary* library : libraries) RefreshSceneReferences(*library);
}

void ScriptManager::ResolveLibraryLinks() {
  // Copied first: a node's binding may load another library.
  std::vector<ScriptLibrary*> libraries;
  for (const auto& entry : state->libraries) libraries.push_back(entry.master.get());
  for (ScriptLibrary* library : libraries) {
    // Skips a library unregistered during the walk. Reading its GUID is still valid, as Unregister
    // keeps the shell.
    if (FindLibrary(library->guid) != library) continue;
    for (const auto& function : library->functions) {
      // A body that still waits for PostParse has no nodes to bind.
      if (function->HasPendingBody()) continue;
      for (const auto& node : function->Stage().Nodes())
        if (auto* link = dynamic_cast<ILibraryLinkNode*>(node.get())) link->ResolveLibraryLink();
    }
  }
}

void ScriptManager::UnloadDestroyed() {
  State& s = *state;
  // Collected first and unregistered afterwards, because Unregister erases from the vectors
  // searched here.
  std::vector<ScriptLibrary*> libraries;
  std::vector<Script*> scripts;
  for (const auto& entry : s.libraries)
    if (IsGone(entry.asset)) libraries.push_back(entry.master.get());
  for (const auto& entry : s.scripts)
    if (IsGone(entry.asset)) scripts.push_back(entry.master.get());
  s.namesValid = false;
  for (ScriptLibrary* library : libraries) {
    Debug::Log("Unloaded destroyed library: " + library->Name());
    Unregister(library);
  }
  for (Script* script : scripts) {
    Debug::Log("Unloaded destroyed script: " + script->Name());
    Unregister(script);
  }
}

void ScriptManager::UnloadEverything() {
  State& s = *state;
  // The lists are moved out and the maps cleared before anything is disposed, so a listener that
  // looks up a master meanwhile finds none. The hooks and the scene reference GUIDs are kept.
  std::vector<Entry<Script>> scripts = std::move(s.scripts);
  s.scripts.clear();
  s.loadedScripts.clear();
  for (auto& entry : scripts) entry.master->Dispose();
  std::vector<Entry<ScriptLibrary>> libraries = std::move(s.libraries);
  s.libraries.clear();
  s.loadedLibraries.clear();
  for (auto& entry : libraries) DisposeLibrary(*entry.master);
  // From here on, pointers to functions of earlier unloaded libraries may dangle; the masters that
  // could hold them have been disposed above.
  s.retiredFunctions.clear();
  s.retiredLibraries.clear();
  s.namesValid = false;
}

// Passing nullptr to this or the setters below removes the hook, as the callers test for an empty
// function.
void ScriptManager::SetFindEditorScript(FindEditorScriptDelegate hook) {
  state->findEditorScript = std::move(hook);
}
void ScriptManager::SetGetOrLoadEditorScript(FindEditorScriptDelegate hook) {
  state->getOrLoadEditorScript = std::move(hook);
}
void ScriptManager::SetFindEditorLibrary(FindEditorLibraryDelegate hook) {
  state->findEditorLibrary = std::move(hook);
}
void ScriptManager::SetGetOrLoadEditorLibrary(FindEditorLibraryDelegate hook) {
  state->getOrLoadEditorLibrary = std::move(hook);
}
void ScriptManager::SetFindTextAsset(FindTextAssetDelegate hook) { state->findTextAsset = std::move(hook); }

}  // namespace VeskScript
