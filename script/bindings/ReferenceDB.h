#pragma once
// The hidden component a scene carries for its scripts: the assets and the scene objects they refer
// to by GUID, and the libraries they need. On waking it registers both tables with ScriptReferences
// (assets only while playing) and loads the libraries, so that scripts loaded afterwards in the scene
// resolve their references. When it goes, only its own entries leave the registry: the databases of
// the other scenes still loaded keep theirs. The editing operations are the authoring tools'.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/runtime/Guid.h"
#include "platform/runtime/Value.h"
#include "platform/scene/GameObject.h"
#include "script/document/ScriptReferences.h"
#include "script/exec/ScriptManager.h"

namespace VeskScript {

class ReferenceDB final : public Engine::MonoBehaviour {
 public:
  using RefObject = ScriptReferences::RefObject;
  using RefLibrary = ScriptManager::LibraryReference;

  static RefObject MakeRef(const Engine::Guid& guid, Engine::Value object, int32_t index = -1) {
    return {guid.ToString(), index, std::move(object)};
  }

  std::optional<std::vector<RefObject>> referencedObjects;       // assets; index -1
  std::optional<std::vector<RefObject>> referencedSceneObjects;  // scene objects by GUID and index
  std::optional<std::vector<RefLibrary>> referencedLibraries;

  void Awake() override { Initialize(); }
  void OnDestroy() override;

  // Runs once: hides the component and its object, registers the tables, loads the libraries.
  void Initialize();
  bool IsInitialized() const { return isInitialized_; }
  // While playing: ScriptManager::LoadLibraries with the list.
  void LoadLibraries();

  // The first entry whose GUID text is exactly the GUID's, else -1.
  int FindPersistentIndex(const Engine::Guid& guid) const { return FindPersistentIndex(guid.ToString()); }
  int FindPersistentIndex(std::string_view guid) const;
  int FindSceneIndex(const Engine::Guid& guid, int32_t index = -1) const {
    return FindSceneIndex(guid.ToString(), index);
  }
  int FindSceneIndex(std::string_view guid, int32_t index = -1) const;

  void SetPersistantReferences(std::optional<std::vector<RefObject>> objects) {
    referencedObjects = std::move(objects);
  }
  void SetReferencedLibraries(std::optional<std::vector<RefLibrary>> libraries) {
    referencedLibraries = std::move(libraries);
  }
  // Adds the entry or gives it the new object (true when the table changed); the object is
  // registered in every case. A found entry keeps its index.
  bool AddSceneReference(const Engine::Guid& guid, int32_t index, Engine::Value object);
  bool AddSceneReference(const Engine::Guid& guid, Engine::Value object) {
    return AddSceneReference(guid, -1, std::move(object));
  }
  bool RemoveSceneReference(const Engine::Guid& guid, int32_t index = -1);
  // Drops entries whose object is gone and, given a list, scene entries whose GUID is not in it.
  bool CleanReferences(const std::optional<std::vector<Engine::Guid>>& sceneGuids = std::nullopt);

  template <class T>
  static std::vector<T> ResizeArray(const std::vector<T>& array, std::size_t length) {
    std::vector<T> resized(array.begin(), array.begin() + static_cast<std::ptrdiff_t>(std::min(length, array.size())));
    resized.resize(length);
    return resized;
  }
  template <class T>
  static std::vector<T> RemoveElement(const std::vector<T>& array, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= array.size()) return array;
    std::vector<T> shorter = array;
    shorter.erase(shorter.begin() + position);
    return shorter;
  }

 private:
  void RegisterTables() const;

  bool isInitialized_ = false;
};

}  // namespace VeskScript
