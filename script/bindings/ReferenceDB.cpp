/*
 * Puts the tables that scenes store for their scripts into the shared ScriptReferences registry
 * and takes them out again. Initialize joins the per-world list of awake databases, registers both
 * tables and then loads the libraries. OnDestroy leaves that list, clears the registry and fills
 * it again from the databases still listed, so the list must be right before the refill starts.
 * AddSceneReference and RemoveSceneReference change table and registry together, while
 * CleanReferences changes only the tables.
 */
#include "script/bindings/ReferenceDB.h"

#include <algorithm>

#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"

namespace VeskScript {

namespace {
// The databases awake in this world, in waking order.
Engine::PerWorld<std::vector<ReferenceDB*>> awake;

// An entry whose GUID text does not parse costs a warning and nothing more; the entries after it
// are still registered. The index is passed on for scene objects only.
void Register(const std::vector<ScriptReferences::RefObject>& entries, bool persistent) {
  for (const auto& entry : entries) {
    auto guid = Engine::Guid::TryParse(entry.guid);
    if (!guid) {
      Engine::Log::Warning("A script reference with the GUID text \"" + entry.guid + "\" is skipped.");
      continue;
    }
    if (persistent)
      ScriptReferences::RegisterPersistantObject(*guid, entry.obj);
    else
      ScriptReferences::RegisterSceneObject(*guid, entry.index, entry.obj);
  }
}
}  // namespace

// Runs on waking and again whenever another database goes. The playing state is read anew at each
// call, so a refill outside play leaves the assets out. An absent table is skipped.
void ReferenceDB::RegisterTables() const {
  if (Engine::Application::isPlaying() && referencedObjects) Register(*referencedObjects, true);
  if (referencedSceneObjects) Register(*referencedSceneObjects, false);
}

void ReferenceDB::Initialize() {
  // Without this guard a second call would list the database twice and register and load
  // everything again.
  if (isInitialized_) return;
  if (hideFlags() != Engine::HideFlags::HideInHierarchy) SetHideFlags(Engine::HideFlags::HideInHierarchy);
  if (gameObject()->hideFlags() != Engine::HideFlags::HideInHierarchy)
    gameObject()->SetHideFlags(Engine::HideFlags::HideInHierarchy);
  isInitialized_ = true;
  awake->push_back(this);
  RegisterTables();
  LoadLibraries();
}

void ReferenceDB::OnDestroy() {
  auto& list = *awake;
  // Must come before the refill below, or the tables of the database that is going would be
  // registered once more.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // Emptying the whole registry would strip the scripts of scenes still loaded of their
  // references; it keeps no owner per entry, so it is made again from the databases still awake.
  ScriptReferences::Clear();
  for (const ReferenceDB* other : list) other->RegisterTables();
}

void ReferenceDB::LoadLibraries() {
  if (Engine::Application::isPlaying() && referencedLibraries) ScriptManager::LoadLibraries(*referencedLibraries);
}

int ReferenceDB::FindPersistentIndex(std::string_view guid) const {
  if (!referencedObjects) return -1;
  for (std::size_t i = 0; i < referencedObjects->size(); ++i)
    if ((*referencedObjects)[i].guid == guid) return static_cast<int>(i);
  return -1;
}

// GUID and index must both match, because one GUID may have several entries: with (a, -1) and (a,
// 2) stored, asking for (a, 0) gives -1.
int ReferenceDB::FindSceneIndex(std::string_view guid, int32_t index) const {
  if (!referencedSceneObjects) return -1;
  for (std::size_t i = 0; i < referencedSceneObjects->size(); ++i) {
    const auto& entry = (*referencedSceneObjects)[i];
    if (entry.index == index && entry.guid == guid) return static_cast<int>(i);
  }
  return -1;
}

bool ReferenceDB::AddSceneReference(const Engine::Guid& guid, int32_t index, Engine::Value object) {
  bool changed = false;
  const int at = FindSceneIndex(guid, index);
  if (at < 0) {
    // The longer copy is complete before emplace destroys the old vector. An absent table counts
    // as empty and becomes one of length 1.
    auto& table = referencedSceneObjects.emplace(
        ResizeArray(referencedSceneObjects.value_or(std::vector<RefObject>{}), referencedSceneObjects ? referencedSceneObjects->size() + 1 : 1));
    // The object is copied here because it is moved away only in the registration at the end.
    table.back() = MakeRef(guid, object, index);
    changed = true;
  } else if (auto& entry = (*referencedSceneObjects)[static_cast<std::size_t>(at)]; entry.obj != object) {
    entry.obj = object;
    changed = true;
  }
  ScriptReferences::RegisterSceneObject(guid, index, std::move(object));
  return changed;
}

bool ReferenceDB::RemoveSceneReference(const Engine::Guid& guid, int32_t index) {
  const int at = FindSceneIndex(guid, index);
  // A pair that is not in the table leaves the registry alone too.
  if (at < 0) return false;
  ScriptReferences::UnregisterSceneObject(guid, index);
  referencedSceneObjects = RemoveElement(*referencedSceneObjects, at);
  return true;
}

bool ReferenceDB::CleanReferences(const std::optional<std::vector<Engine::Guid>>& sceneGuids) {
  bool changed = false;
  auto keep = [&](std::optional<std::vector<RefObject>>& table, auto&& keeps) {
    if (!table) return;
    std::vector<RefObject> kept;
    for (auto& entry : *table)
      if (keeps(entry)) kept.push_back(entry);
    // Entries are only ever dropped, so an equal size proves that nothing changed and the table
    // can stay.
    if (kept.size() != table->size()) {
      table = std::move(kept);
      changed = true;
    }
  };
  keep(referencedObjects, [](const RefObject& entry) { return !entry.obj.IsNull(); });
  keep(referencedSceneObjects, [&](const RefObject& entry) {
    if (entry.obj.IsNull()) return false;
    // Without a list the GUID text is not even parsed, so an unreadable one stays; with a list it
    // is dropped. An empty list drops every scene entry.
    if (!sceneGuids) return true;
    auto guid = Engine::Guid::TryParse(entry.guid);
    return guid && std::find(sceneGuids->begin(), sceneGuids->end(), *guid) != sceneGuids->end();
  });
  return changed;
}

}  // namespace VeskScript
