/*
 * Keeps the list of loaded libraries and resolves references between them. A library stores its
 * dependencies as GUIDs, and a variable path names one by its position, as in "[0].speed": the key
 * gives an index, the index a GUID, and the GUID is looked up among the loaded libraries. A
 * dependency therefore resolves only while it is registered. Disposal is announced once, to the
 * library's own handlers and then to an event shared by all libraries.
 */
#include "script/document/ScriptLibrary.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"

namespace VeskScript {

namespace {
// Holds plain pointers and owns nothing, so a library must be unregistered before it is freed:
// FindLoaded reads the GUID of each entry it passes.
Engine::PerWorld<std::vector<ScriptLibrary*>> loaded;
}

void ScriptLibrary::RegisterLoaded(ScriptLibrary* library) {
  if (library && std::find(loaded->begin(), loaded->end(), library) == loaded->end()) loaded->push_back(library);
}

void ScriptLibrary::UnregisterLoaded(ScriptLibrary* library) { std::erase(*loaded, library); }

ScriptLibrary* ScriptLibrary::FindLoaded(const Engine::Guid& guid) {
  for (ScriptLibrary* library : *loaded)
    if (library->guid == guid) return library;
  return nullptr;
}

int ScriptLibrary::AddDisposed(LibraryDelegate handler) {
  // The id is what RemoveDisposed later searches for; counting up keeps it distinct from earlier
  // ones.
  int id = nextDisposedId_++;
  disposed_.emplace_back(id, std::move(handler));
  return id;
}

void ScriptLibrary::RemoveDisposed(int id) {
  std::erase_if(disposed_, [id](const auto& entry) { return entry.first == id; });
}

void ScriptLibrary::RaiseDisposed() {
  if (disposedRaised_) return;
  // Set before any handler runs, so a handler that raises disposal again returns at once instead
  // of recursing.
  disposedRaised_ = true;
  // A handler may unsubscribe: walk a copy.
  auto handlers = disposed_;
  for (auto& [id, handler] : handlers) handler(*this);
  LibraryDisposed().Raise(*this);
}

ScriptLibrary::Event& ScriptLibrary::LibraryDisposed() {
  static Event event;
  return event;
}

void ScriptLibrary::AddLibraryDependency(const ScriptLibrary& library) {
  // Adding a known library again changes nothing, so the positions that keys refer to stay put.
  if (DependencyIndex(library.guid) < 0) libraryDependencies.push_back(library.guid);
}

void ScriptLibrary::AddLibraryDependency(const ScriptLibrary* library) {
  if (!library) throw Engine::ArgumentNullException("library");
  AddLibraryDependency(*library);
}

void ScriptLibrary::SetLibraryDependencies(const std::vector<const ScriptLibrary*>* libraries) {
  if (!libraries) throw Engine::ArgumentNullException("libraries");
  libraryDependencies.clear();
  // Duplicates collapse, so positions can differ from the input: A, A, B stores B at index 1.
  for (const ScriptLibrary* library : *libraries) AddLibraryDependency(library);
}

int ScriptLibrary::GetLibraryDependencyIndex(const ScriptLibrary* library) const {
  if (!library) throw Engine::ArgumentNullException("library");
  return DependencyIndex(library->guid);
}

int ScriptLibrary::ReleaseRef() {
  // The count never goes below zero; the new count is returned so the caller can see when it
  // reaches zero.
  if (refCount_ == 0) throw Engine::InvalidOperationException("Unable to release when reference count is zero.");
  return --refCount_;
}

void ScriptLibrary::AddInstancedFunction(ScriptFunction* function) {
  if (std::ranges::find(instancedFunctions_, function) == instancedFunctions_.end())
    instancedFunctions_.push_back(function);
}

ScriptLibrary* ScriptLibrary::FindLibraryDependency(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < libraryDependencies.size()) {
    const Engine::Guid& dependency = libraryDependencies[static_cast<std::size_t>(index)];
    if (ScriptLibrary* found = FindLoaded(dependency)) return found;
    const std::string message = "[VeskScript] Unable to find library dependency (in library: " + Name() +
                                ") with guid: " + dependency.ToString();
    Debug::LogError(message);
    Debug::LogException(Engine::Exception(message));
    return nullptr;
  }
  std::string context = scriptName_ ? "script [" + *scriptName_ + "]" : "library [" + Name() + "]";
  Debug::LogError("[VeskScript] Unable to find library dependency with index " + std::to_string(index) + " in " +
                  context);
  return nullptr;
}

ScriptLibrary* ScriptLibrary::FindLibraryByKey(std::string_view key) {
  if (key.size() > 2 && key.front() == '[') {
    // Strips the brackets: "[12]" becomes "12". The size test above refuses "[]", which has no
    // number inside.
    if (auto index = Engine::TryParseInt(key.substr(1, key.size() - 2))) return FindLibraryDependency(*index);
  }
  Debug::LogWarning("Invalid library key: " + std::string(key));
  return nullptr;
}

std::shared_ptr<IScriptVariable> ScriptLibrary::FindVariable(std::string_view path) {
  std::size_t dot = path.find('.');
  if (dot == std::string_view::npos) {
    auto it = variables.find(path);
    return it == variables.end() ? nullptr : it->second;
  }
  // Each prefix is resolved by the library reached so far: in "[0].[1].speed" the index 1 counts
  // in the dependencies of the first library found.
  ScriptLibrary* library = FindLibraryByKey(path.substr(0, dot));
  if (!library) return nullptr;
  auto variable = library->FindVariable(path.substr(dot + 1));
  // A private variable is returned across a reference only if it belongs to this very library, as
  // when dependencies lead back to it.
  if (variable && variable->IsPrivate() && variable->Library() != this) return nullptr;
  return variable;
}

// Follows the same path as FindVariable but does not look at privacy, so it can be true where
// FindVariable gives null.
bool ScriptLibrary::VariableExists(std::string_view path) {
  std::size_t dot = path.find('.');
  if (dot == std::string_view::npos) return variables.find(path) != variables.end();
  ScriptLibrary* library = FindLibraryByKey(path.substr(0, dot));
  return library && library->VariableExists(path.substr(dot + 1));
}

}  // namespace VeskScript
