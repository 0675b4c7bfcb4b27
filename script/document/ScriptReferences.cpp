/*
 * Keeps the per-world table that turns a GUID into an engine object. Registration fills two maps,
 * one for persistent objects and one for scene references, and the lookups read them; the text
 * overloads parse the GUID and pass it on. A persistent object that is not registered can still
 * come from the authoring host, while a scene object that is not registered is just missing.
 * Registering again replaces without notice, so the last object given for a GUID, or for a GUID
 * and index, counts.
 */
#include "script/document/ScriptReferences.h"

#include "platform/device/Application.h"
#include "platform/runtime/PerWorld.h"
#include "script/document/ScriptUtility.h"

namespace VeskScript {

namespace {

struct Table {
  std::map<Engine::Guid, Engine::Value> persistentObjects;
  std::map<Engine::Guid, ScriptReferences::SceneRef> sceneReferences;
};

Engine::PerWorld<Table> table;

// A destroyed object's handle stays in the Value; it reads as null.
bool IsLive(const Engine::Value& object) { return !object.IsNull(); }

}  // namespace

// Index -1 goes to the single object and any other index to the map, so one reference can hold
// both; a second object at the same index replaces the first.
void ScriptReferences::SceneRef::Register(int32_t index, Engine::Value object) {
  if (index == -1) {
    singleObject_ = std::move(object);
    return;
  }
  // The map exists only while it has an element, which HasIndexMap reports.
  if (!objects_) objects_.emplace();
  (*objects_)[index] = std::move(object);
}

void ScriptReferences::SceneRef::Unregister(int32_t index) {
  if (index == -1) {
    singleObject_ = Engine::Value();
    return;
  }
  if (!objects_) return;
  objects_->erase(index);
  if (objects_->empty()) objects_.reset();
}

// Index -1 is found even when no single object was registered, with a null object, so true does
// not mean a live object. A missing index gives null and false.
bool ScriptReferences::SceneRef::TryFindObject(int32_t index, Engine::Value& object) const {
  if (index == -1) {
    object = singleObject_;
    return true;
  }
  if (objects_)
    if (auto it = objects_->find(index); it != objects_->end()) {
      object = it->second;
      return true;
    }
  object = Engine::Value();
  return false;
}

void ScriptReferences::SceneRef::Clear() {
  singleObject_ = Engine::Value();
  objects_.reset();
}

// Records go in one at a time: a GUID text that does not parse throws and leaves the earlier
// records registered. The index of a record is not used here.
void ScriptReferences::RegisterPersistantObjects(const std::vector<RefObject>& objects) {
  for (const auto& record : objects) RegisterPersistantObject(Engine::Guid::Parse(record.guid), record.obj);
}

void ScriptReferences::RegisterPersistantObject(const Engine::Guid& guid, Engine::Value object) {
  table->persistentObjects[guid] = std::move(object);
}

void ScriptReferences::RegisterSceneObjects(const std::vector<RefObject>& objects) {
  for (const auto& record : objects)
    RegisterSceneObject(Engine::Guid::Parse(record.guid), record.index, record.obj);
}

void ScriptReferences::RegisterSceneObject(const Engine::Guid& guid, int32_t index, Engine::Value object) {
  // The first object of a GUID creates its entry.
  table->sceneReferences[guid].Register(index, std::move(object));
}

void ScriptReferences::UnregisterSceneObject(const Engine::Guid& guid, int32_t index) {
  auto& refs = table->sceneReferences;
  // Looked up with find so that an unknown GUID makes no entry. The entry stays when its last
  // object goes; UnregisterSceneReference removes it.
  if (auto it = refs.find(guid); it != refs.end()) it->second.Unregister(index);
}

void ScriptReferences::UnregisterSceneReference(const Engine::Guid& guid) {
  auto& refs = table->sceneReferences;
  if (auto it = refs.find(guid); it != refs.end()) {
    it->second.Clear();
    refs.erase(it);
  }
}

void ScriptReferences::Clear() {
  Table& t = *table;
  t.persistentObjects.clear();
  for (auto& [guid, ref] : t.sceneReferences) ref.Clear();
  t.sceneReferences.clear();
}

Engine::Value ScriptReferences::FindPersistentObject(const Engine::Guid& guid,
                                                     const Engine::TypeInfo* expected) {
  const auto& objects = table->persistentObjects;
  auto it = objects.find(guid);
  // A registered null also ends the search here, without asking the host.
  if (it != objects.end()) return it->second;
  // Outside an authoring editor no host is asked for objects that were not registered.
  if (!Engine::Application::isEditor()) return {};
  return expected ? ScriptUtility::GetObjectByGUID(guid, expected) : ScriptUtility::GetObjectByGUID(guid);
}

Engine::Value ScriptReferences::FindPersistentObject(std::string_view guid,
                                                     const Engine::TypeInfo* expected) {
  return FindPersistentObject(Engine::Guid::Parse(guid), expected);
}

bool ScriptReferences::TryFindPersistentObject(const Engine::Guid& guid, Engine::Value& object,
                                               const Engine::TypeInfo* expected) {
  // A destroyed object is left in `object` although the answer is false.
  object = FindPersistentObject(guid, expected);
  return IsLive(object);
}

bool ScriptReferences::TryFindPersistentObject(std::string_view guid, Engine::Value& object,
                                               const Engine::TypeInfo* expected) {
  return TryFindPersistentObject(Engine::Guid::Parse(guid), object, expected);
}

Engine::Value ScriptReferences::FindSceneObject(const Engine::Guid& guid, int32_t index) {
  Engine::Value object;
  return TryFindSceneObject(guid, index, object) ? object : Engine::Value();
}

Engine::Value ScriptReferences::FindSceneObject(std::string_view guid, int32_t index) {
  return FindSceneObject(Engine::Guid::Parse(guid), index);
}

bool ScriptReferences::TryFindSceneObject(const Engine::Guid& guid, int32_t index, Engine::Value& object) {
  const auto& refs = table->sceneReferences;
  auto it = refs.find(guid);
  if (it == refs.end()) {
    object = Engine::Value();
    return false;
  }
  return it->second.TryFindObject(index, object);
}

bool ScriptReferences::TryFindSceneObject(std::string_view guid, int32_t index, Engine::Value& object) {
  return TryFindSceneObject(Engine::Guid::Parse(guid), index, object);
}

bool ScriptReferences::TryFindSceneObject(const Engine::Guid& guid, Engine::Value& object) {
  return TryFindSceneObject(guid, -1, object);
}

bool ScriptReferences::TryFindSceneObject(std::string_view guid, Engine::Value& object) {
  return TryFindSceneObject(Engine::Guid::Parse(guid), -1, object);
}

const ScriptReferences::SceneRef* ScriptReferences::FindSceneRef(const Engine::Guid& guid) {
  const auto& refs = table->sceneReferences;
  auto it = refs.find(guid);
  // Points into the table: valid until the entry is unregistered or the table cleared; registering
  // other GUIDs does not move it.
  return it == refs.end() ? nullptr : &it->second;
}

}  // namespace VeskScript
