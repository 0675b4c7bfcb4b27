#pragma once
// The table from GUIDs to the engine objects that scripts name: persistent objects ("[OBJ:guid]")
// and scene objects ("[SOBJ:guid]"), the latter one object per reference GUID or, by index, the
// elements of a set (index -1 is the single object). A scene's reference database fills it when
// the scene starts and clears it when it goes. Objects are held as Values (weak handles for scene
// objects). Per world; main thread only. A GUID text that is no GUID is a FormatException.
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/runtime/Guid.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"

namespace VeskScript {

class ScriptReferences {
 public:
  // One record of a reference database.
  struct RefObject {
    std::string guid;
    int32_t index = -1;
    Engine::Value obj;
  };

  class SceneRef {
   public:
    void Register(int32_t index, Engine::Value object);
    void Unregister(int32_t index);
    bool TryFindObject(int32_t index, Engine::Value& object) const;
    void Clear();
    bool HasIndexMap() const { return objects_.has_value(); }

   private:
    Engine::Value singleObject_;
    std::optional<std::map<int32_t, Engine::Value>> objects_;
  };

  static void RegisterPersistantObjects(const std::vector<RefObject>& objects);
  static void RegisterPersistantObject(const Engine::Guid& guid, Engine::Value object);
  static void RegisterSceneObjects(const std::vector<RefObject>& objects);
  static void RegisterSceneObject(const Engine::Guid& guid, int32_t index, Engine::Value object);
  static void UnregisterSceneObject(const Engine::Guid& guid, int32_t index);
  static void UnregisterSceneReference(const Engine::Guid& guid);
  static void Clear();

  // The registered object even when it has been destroyed. When none is registered: inside an
  // authoring editor the codec's host hook (ScriptUtility::GetObjectByGUID), else null.
  static Engine::Value FindPersistentObject(const Engine::Guid& guid,
                                            const Engine::TypeInfo* expected = nullptr);
  static Engine::Value FindPersistentObject(std::string_view guid,
                                            const Engine::TypeInfo* expected = nullptr);
  // True only for a live object.
  static bool TryFindPersistentObject(const Engine::Guid& guid, Engine::Value& object,
                                      const Engine::TypeInfo* expected = nullptr);
  static bool TryFindPersistentObject(std::string_view guid, Engine::Value& object,
                                      const Engine::TypeInfo* expected = nullptr);
  static Engine::Value FindSceneObject(const Engine::Guid& guid, int32_t index = -1);
  static Engine::Value FindSceneObject(std::string_view guid, int32_t index = -1);
  static bool TryFindSceneObject(const Engine::Guid& guid, int32_t index, Engine::Value& object);
  static bool TryFindSceneObject(std::string_view guid, int32_t index, Engine::Value& object);
  // The single object (index -1).
  static bool TryFindSceneObject(const Engine::Guid& guid, Engine::Value& object);
  static bool TryFindSceneObject(std::string_view guid, Engine::Value& object);
  // The GUID's entry, for inspection; null when there is none.
  static const SceneRef* FindSceneRef(const Engine::Guid& guid);
};

}  // namespace VeskScript
