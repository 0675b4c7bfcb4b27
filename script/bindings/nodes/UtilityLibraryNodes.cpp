/*
 * Boxes storages, entries and shuffled collections into script values, takes them out again, and
 * holds the helpers that the node groups share. Boxing records the type of T beside the object,
 * and unboxing accepts a box only when the recorded type is the one asked for, so both sides must
 * name the same type. The registration function at the end calls each group's own function in
 * turn.
 */
#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include <filesystem>

#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "script/bindings/nodes/UtilityLibraryNodeGroups.h"

// The nodes themselves live in one file per group (bytes, storage, JSON and shuffled collections,
// screen spreading); here are the boxing helpers and what the groups share.

namespace Utils::ScriptingNodes {

namespace {

template <class T>
::Engine::Value BoxAs(std::shared_ptr<T> object) {
  if (!object) return {};
  return ::Engine::Value::Box(std::static_pointer_cast<void>(object), ::Engine::TypeOf<T>());
}

// Gives a null pointer for a value that is no box, a box of another type or a box without an
// object. Types are compared by the address of their TypeInfo, so a box of a derived type does not
// count as one of its base.
template <class T>
std::shared_ptr<T> UnboxAs(const ::Engine::Value& value) {
  const ::Engine::BoxedObject* boxed = value.AsObject();
  if (!boxed || boxed->type != &::Engine::TypeOf<T>() || !boxed->Object()) return nullptr;
  // Shares ownership with the box while pointing at the T, so the object can outlive the value it
  // came from.
  return std::shared_ptr<T>(boxed->ptr, static_cast<T*>(boxed->Object()));
}

// A dynamic value of the element at `data`, of type `type`.
::Engine::Value ElementValue(const void* data, const ::Engine::TypeInfo& type) {
  return ::Engine::Value::FromTyped(data, type);
}

}  // namespace

namespace detail {

// The elements of an array value, each as a dynamic value.
std::vector<::Engine::Value> ElementsOf(const ::Engine::Value& array) {
  std::vector<::Engine::Value> out;
  if (auto* list = array.AsList()) return std::vector<::Engine::Value>(list->begin(), list->end());
  // Not a list value, so it must be a typed array, whose type supplies the size and element
  // functions. A value of any other kind gives an empty result, the same as an empty array.
  const ::Engine::TypeInfo* type = array.Type();
  if (!type || !type->list || !type->element) return out;
  void* data = const_cast<void*>(array.Data());
  size_t size = type->list->size(data);
  out.reserve(size);
  for (size_t i = 0; i < size; ++i) out.push_back(ElementValue(type->list->at(data, i), *type->element));
  return out;
}

VeskScript::ScriptNodeAttribute NodeAttribute(const char* path, const char* description) {
  return VeskScript::ScriptNodeAttribute(std::string("Actions/Utils/") + path, std::string(description));
}

}  // namespace detail

::Engine::Value BoxStorage(std::shared_ptr<IO::IStorage> storage) { return BoxAs(std::move(storage)); }
::Engine::Value BoxEntry(std::shared_ptr<IO::IStorageEntry> entry) { return BoxAs(std::move(entry)); }
::Engine::Value BoxCollection(std::shared_ptr<Collections::IShuffledCollection> collection) {
  if (auto ints = std::dynamic_pointer_cast<Collections::ShuffledIntCollection>(collection))
    return BoxAs(ints);
  if (auto floats = std::dynamic_pointer_cast<Collections::ShuffledFloatCollection>(collection))
    return BoxAs(floats);
  if (auto texts = std::dynamic_pointer_cast<Collections::ShuffledStringCollection>(collection))
    return BoxAs(texts);
  if (auto objects = std::dynamic_pointer_cast<Engine::Collections::ShuffledGameObjectCollection>(collection))
    return BoxAs(objects);
  return BoxAs(std::move(collection));
}
std::shared_ptr<IO::IStorage> UnboxStorage(const ::Engine::Value& value) {
  return UnboxAs<IO::IStorage>(value);
}
std::shared_ptr<IO::IStorageEntry> UnboxEntry(const ::Engine::Value& value) {
  return UnboxAs<IO::IStorageEntry>(value);
}
std::shared_ptr<Collections::IShuffledCollection> UnboxCollection(const ::Engine::Value& value) {
  // The typed collections are tried one by one because a box of ShuffledIntCollection fails the
  // exact match for the interface. This list has to keep step with the one in BoxCollection, or a
  // collection boxed there comes back as null here.
  if (auto ints = UnboxAs<Collections::ShuffledIntCollection>(value)) return ints;
  if (auto floats = UnboxAs<Collections::ShuffledFloatCollection>(value)) return floats;
  if (auto texts = UnboxAs<Collections::ShuffledStringCollection>(value)) return texts;
  if (auto objects = UnboxAs<Engine::Collections::ShuffledGameObjectCollection>(value)) return objects;
  return UnboxAs<Collections::IShuffledCollection>(value);
}

bool IsInsideAppFolders(const std::string& path) {
  // Links and ".." are followed first, so neither leads out.
  std::error_code error;
  // weakly_canonical also accepts a path whose last parts do not exist yet. With a root of
  // /data/app, the path /data/app/../x becomes /data/x and is outside.
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
  if (error) return false;
  std::vector<std::string> roots = {::Engine::Application::PersistentDataPath(),
                                    ::Engine::Application::TemporaryCachePath()};
  for (const auto& dir : ::Engine::Application::ExternalFilesDirs()) roots.push_back(dir.path);
  // An empty root names no folder, so it is skipped before the comparison.
  for (const auto& root : roots)
    if (!root.empty() && ::Engine::Files::IsInside(resolved, root)) return true;
  return false;
}

void RegisterUtilityLibraryNodes() {
  RegisterUtilityByteNodes();
  RegisterUtilityStorageNodes();
  RegisterUtilityStorageEntryNodes();
  RegisterUtilityJsonNodes();
  RegisterUtilityScreenNodes();
  RegisterUtilityShuffleNodes();
}

}  // namespace Utils::ScriptingNodes
