#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include <any>
#include <filesystem>

#include "core/compression/Deflate.h"
#include "core/crypto/CRC.h"
#include "core/crypto/HashUtils.h"
#include "core/crypto/HexUtils.h"
#include "core/io/ByteRange.h"
#include "core/io/Stream.h"
#include "core/json/Json.h"
#include "core/screen/ScreenDistribution.h"
#include "core/storage/StorageHelper.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/ObjectValue.h"

namespace Utils::ScriptingNodes {

namespace {

template <class T>
::Engine::Value BoxAs(std::shared_ptr<T> object) {
  if (!object) return {};
  return ::Engine::Value::Box(std::static_pointer_cast<void>(object), ::Engine::TypeOf<T>());
}

template <class T>
std::shared_ptr<T> UnboxAs(const ::Engine::Value& value) {
  const ::Engine::BoxedObject* boxed = value.AsObject();
  if (!boxed || boxed->type != &::Engine::TypeOf<T>() || !boxed->Object()) return nullptr;
  return std::shared_ptr<T>(boxed->ptr, static_cast<T*>(boxed->Object()));
}

// The port's bytes without a copy when they come from a typed port or the default.
const Bytes& BytesOf(const VeskScript::TypedInputPort<Bytes>& port, Bytes& holder) {
  if (auto* linked = port.Port()) return linked->Value();
  if (port.HasDefaultValue()) return port.DefaultValue();
  holder = port.GetValue();
  return holder;
}

// An empty byte port counts as none.
const Bytes& RequiredBytes(const VeskScript::TypedInputPort<Bytes>& port, Bytes& holder, const char* name) {
  const Bytes& bytes = BytesOf(port, holder);
  if (bytes.empty()) throw ::Engine::ArgumentNullException(name);
  return bytes;
}

// An empty text port counts as none too.
const std::string& RequiredText(const std::string& text, const char* name) {
  if (text.empty()) throw ::Engine::ArgumentNullException(name);
  return text;
}

// The storage input, or a node error naming the port.
std::shared_ptr<IO::IStorage> StorageOf(ScriptAction& node, const FixedTypeInputPort& port,
                                        const char* name) {
  auto storage = UnboxStorage(port.GetValue());
  if (!storage) node.LogError(std::string("The input '") + name + "' has not been set.");
  return storage;
}

std::shared_ptr<IO::IStorageEntry> EntryOf(ScriptAction& node, const FixedTypeInputPort& port) {
  auto entry = UnboxEntry(port.GetValue());
  if (!entry) node.LogError("The input 'entry' has not been set.");
  return entry;
}

std::shared_ptr<Collections::IShuffledCollection> CollectionOf(ScriptAction& node,
                                                               const FixedTypeInputPort& port) {
  auto collection = UnboxCollection(port.GetValue());
  if (!collection) node.LogError("The input port \"collection\" is null!");
  return collection;
}

Bytes Copy(const IO::ByteData& data) { return data ? *data : Bytes{}; }

// Inflates at most MaxNodeDataSize bytes; past it an InvalidDataException and no result.
Bytes InflateCapped(std::span<const uint8_t> data, int expectedSize) {
  auto input = IO::MemoryStream::ReadOnly(data);
  auto inflater = IO::Compression::Deflate::CreateDecompressionStream(input);
  Bytes out;
  out.reserve(
      static_cast<size_t>(std::min<int64_t>(expectedSize < 1 ? 8192 : expectedSize, MaxNodeDataSize)));
  std::vector<uint8_t> chunk(64 * 1024);
  for (;;) {
    size_t read = inflater->Read(chunk);
    if (read == 0) break;
    if (static_cast<int64_t>(out.size() + read) > MaxNodeDataSize)
      throw ::Engine::InvalidDataException("The decompressed data is larger than " +
                                           std::to_string(MaxNodeDataSize) + " bytes.");
    out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(read));
  }
  return out;
}

// Fills the value's own instance from the JSON text; a value that is no object cannot be filled.
void PopulateValue(const std::string& json, const ::Engine::Value& value, bool optimized) {
  const ::Engine::BoxedObject* boxed = value.AsObject();
  if (!boxed || !boxed->Object())
    throw ::Engine::ArgumentException("Only an object's members can be read from JSON.", "obj");
  Json::Populate(json, *boxed->type, boxed->Object(), nullptr, optimized);
}

// A dynamic value of the element at `data`, of type `type`.
::Engine::Value ElementValue(const void* data, const ::Engine::TypeInfo& type) {
  return ::Engine::Value::FromTyped(data, type);
}

// The elements of an array value, each as a dynamic value.
std::vector<::Engine::Value> ElementsOf(const ::Engine::Value& array) {
  std::vector<::Engine::Value> out;
  if (auto* list = array.AsList()) return std::vector<::Engine::Value>(list->begin(), list->end());
  const ::Engine::TypeInfo* type = array.Type();
  if (!type || !type->list || !type->element) return out;
  void* data = const_cast<void*>(array.Data());
  size_t size = type->list->size(data);
  out.reserve(size);
  for (size_t i = 0; i < size; ++i) out.push_back(ElementValue(type->list->at(data, i), *type->element));
  return out;
}

template <class T>
std::vector<T> TypedElements(const std::vector<::Engine::Value>& values) {
  std::vector<T> out;
  out.reserve(values.size());
  for (const auto& v : values) out.push_back(VeskScript::ports::FromValue<T>(v));
  return out;
}

::Engine::Value FromAny(const std::any& value) {
  if (auto* v = std::any_cast<int>(&value)) return *v;
  if (auto* v = std::any_cast<float>(&value)) return *v;
  if (auto* v = std::any_cast<std::string>(&value)) return *v;
  if (auto* v = std::any_cast<::Engine::Value>(&value)) return *v;
  return {};
}

// The element type a collection type hands out.
const ::Engine::TypeInfo& ElementTypeOf(const ::Engine::TypeInfo* collectionType) {
  if (collectionType == &::Engine::TypeOf<Collections::ShuffledFloatCollection>())
    return ::Engine::TypeOf<float>();
  if (collectionType == &::Engine::TypeOf<Collections::ShuffledIntCollection>())
    return ::Engine::TypeOf<int32_t>();
  if (collectionType == &::Engine::TypeOf<Collections::ShuffledStringCollection>())
    return ::Engine::TypeOf<std::string>();
  return ::Engine::TypeOf<::Engine::Value>();
}

VeskScript::ScriptNodeAttribute NodeAttribute(const char* path, const char* description) {
  return VeskScript::ScriptNodeAttribute(std::string("Actions/Utils/") + path, std::string(description));
}

}  // namespace

::Engine::Value BoxStorage(std::shared_ptr<IO::IStorage> storage) { return BoxAs(std::move(storage)); }
::Engine::Value BoxEntry(std::shared_ptr<IO::IStorageEntry> entry) { return BoxAs(std::move(entry)); }
::Engine::Value BoxCollection(std::shared_ptr<Collections::IShuffledCollection> collection) {
  if (auto ints = std::dynamic_pointer_cast<Collections::ShuffledIntCollection>(collection))
    return BoxAs(ints);
  if (auto floats = std::dynamic_pointer_cast<Collections::ShuffledFloatCollection>(collection))
    return BoxAs(floats);
  if (auto texts = std::dynamic_pointer_cast<Collections::ShuffledStringCollection>(collection))
    return BoxAs(texts);
  return BoxAs(std::move(collection));
}
std::shared_ptr<IO::IStorage> UnboxStorage(const ::Engine::Value& value) {
  return UnboxAs<IO::IStorage>(value);
}
std::shared_ptr<IO::IStorageEntry> UnboxEntry(const ::Engine::Value& value) {
  return UnboxAs<IO::IStorageEntry>(value);
}
std::shared_ptr<Collections::IShuffledCollection> UnboxCollection(const ::Engine::Value& value) {
  if (auto ints = UnboxAs<Collections::ShuffledIntCollection>(value)) return ints;
  if (auto floats = UnboxAs<Collections::ShuffledFloatCollection>(value)) return floats;
  if (auto texts = UnboxAs<Collections::ShuffledStringCollection>(value)) return texts;
  return UnboxAs<Collections::IShuffledCollection>(value);
}

bool IsInsideAppFolders(const std::string& path) {
  // Links and ".." are followed first, so neither leads out.
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
  if (error) return false;
  std::vector<std::string> roots = {::Engine::Application::PersistentDataPath(),
                                    ::Engine::Application::TemporaryCachePath()};
  for (const auto& dir : ::Engine::Application::ExternalFilesDirs()) roots.push_back(dir.path);
  for (const auto& root : roots)
    if (!root.empty() && ::Engine::Files::IsInside(resolved, root)) return true;
  return false;
}

// ---- CRC ----

void CRCCallComputeCRC32_0::OnExecuted() {
  result = CRC::ComputeCRC32(std::string_view(text.GetValue()));
  SetAsDone();
}

void CRCCallComputeCRC32_1::OnExecuted() {
  Bytes holder;
  result = CRC::ComputeCRC32(std::span<const uint8_t>(BytesOf(data, holder)));
  SetAsDone();
}

void CRCCallComputeCRC32_2::OnExecuted() {
  Bytes holder;
  const Bytes& bytes = BytesOf(data, holder);
  result = bytes.empty()
               ? 0u
               : CRC::ComputeCRC32(std::span<const uint8_t>(bytes), offset.GetValue(), count.GetValue());
  SetAsDone();
}

void CRCCallComputeFileCRC32::OnExecuted() {
  const std::string path = filePath.GetValue();
  uint32_t crc = 0;
  if (!path.empty() && !IsInsideAppFolders(path)) {
    LogError("The file '" + path + "' is outside the app's folders.");
  } else if (!path.empty() && ::Engine::Files::FileExists(path)) {
    if (::Engine::Files::FileSize(path) > static_cast<uint64_t>(MaxNodeDataSize))
      LogError("The file '" + path + "' is larger than " + std::to_string(MaxNodeDataSize) + " bytes.");
    else
      crc = CRC::ComputeCRC32(std::span<const uint8_t>(::Engine::Files::ReadAllBytes(path)));
  }
  result = crc;
  SetAsDone();
}

// ---- compression ----

void CompressionCallCompress0::OnExecuted() {
  Bytes holder;
  result = IO::Compression::Deflate::Compress(RequiredBytes(data, holder, "data"), level.GetValue());
  SetAsDone();
}

void CompressionCallCompress1::OnExecuted() {
  Bytes holder;
  result = IO::Compression::Deflate::Compress(RequiredBytes(data, holder, "data"), offset.GetValue(),
                                              count.GetValue(), level.GetValue());
  SetAsDone();
}

void CompressionCallDecompress0::OnExecuted() {
  Bytes holder;
  result = InflateCapped(RequiredBytes(data, holder, "data"), expectedSize.GetValue());
  SetAsDone();
}

void CompressionCallDecompress1::OnExecuted() {
  Bytes holder;
  const Bytes& bytes = RequiredBytes(data, holder, "data");
  result =
      InflateCapped(IO::CheckedRange(std::span<const uint8_t>(bytes), offset.GetValue(), count.GetValue()),
                    expectedSize.GetValue());
  SetAsDone();
}

// ---- hashes ----

#define UTILS_HASH_BODIES(Name)                                                                           \
  void HashUtilsCallCompute##Name##_0::OnExecuted() {                                                     \
    const std::string value = text.GetValue();                                                            \
    result = HashUtils::Compute##Name(std::string_view(RequiredText(value, "text")));                     \
    SetAsDone();                                                                                          \
  }                                                                                                       \
  void HashUtilsCallCompute##Name##_1::OnExecuted() {                                                     \
    Bytes holder;                                                                                         \
    result = HashUtils::Compute##Name(std::span<const uint8_t>(RequiredBytes(buffer, holder, "buffer"))); \
    SetAsDone();                                                                                          \
  }                                                                                                       \
  void HashUtilsCallCompute##Name##_2::OnExecuted() {                                                     \
    Bytes holder;                                                                                         \
    result = HashUtils::Compute##Name(std::span<const uint8_t>(RequiredBytes(buffer, holder, "buffer")),  \
                                      offset.GetValue(), count.GetValue());                               \
    SetAsDone();                                                                                          \
  }
UTILS_HASH_BODIES(SHA1)
UTILS_HASH_BODIES(SHA256)
UTILS_HASH_BODIES(SHA512)
#undef UTILS_HASH_BODIES

// ---- hexadecimal text ----

void HexUtilsCallBytesToHex::OnExecuted() {
  Bytes holder;
  result = HexUtils::BytesToHex(RequiredBytes(bytes, holder, "bytes"));
  SetAsDone();
}

void HexUtilsCallHexToBytes::OnExecuted() {
  const std::string value = hex.GetValue();
  result = HexUtils::HexToBytes(RequiredText(value, "hex"));
  SetAsDone();
}

// ---- storage ----

void IStorageGetCount::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  result = store ? store->Count() : 0;
  SetAsDone();
}

void IStorageGetIsModified::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  if (store && store->IsModified())
    ExecuteOnTrue();
  else
    ExecuteOnFalse();
}

void IStorageGetTotalSize::OnExecuted() {
  if (auto store = StorageOf(*this, storage, "storage")) result = store->TotalSize();
  SetAsDone();
}

void IStorageCallClear::OnExecuted() {
  if (auto store = StorageOf(*this, storage, "storage")) store->Clear();
  SetAsDone();
}

void IStorageCallContainsKey::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  if (store && store->ContainsKey(key.GetValue()))
    ExecuteOnTrue();
  else
    ExecuteOnFalse();
}

void IStorageCallGetByteData::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  result = store ? Copy(store->GetByteData(key.GetValue())) : Bytes{};
  SetAsDone();
}

void IStorageCallGetEntry::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  auto found = store ? store->GetEntry(key.GetValue()) : nullptr;
  entry = BoxEntry(found);
  if (found)
    ExecuteOnTrue();
  else
    ExecuteOnFalse();
}

void IStorageCallGetStringData::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  result = store ? store->GetStringData(key.GetValue()).value_or(std::string()) : std::string();
  SetAsDone();
}

void IStorageCallRemoveKey::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  if (store && store->RemoveKey(key.GetValue()))
    ExecuteOnTrue();
  else
    ExecuteOnFalse();
}

void IStorageCallSave::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  if (store && store->Save())
    ExecuteOnTrue();
  else
    ExecuteOnFalse();
}

void IStorageCallSetByteData0::OnExecuted() {
  if (auto store = StorageOf(*this, storage, "storage"))
    store->SetByteData(key.GetValue(), secure, data.GetValue());
  SetAsDone();
}

void IStorageCallSetByteData1::OnExecuted() {
  if (auto store = StorageOf(*this, storage, "storage"))
    store->SetByteData(key.GetValue(), secure, data.GetValue(), offset.GetValue(), count.GetValue());
  SetAsDone();
}

void IStorageCallSetData::OnExecuted() {
  if (auto store = StorageOf(*this, storage, "storage")) {
    ::Engine::Value value = data.GetValue();
    if (value.IsNull()) throw ::Engine::ArgumentNullException("data");
    const ::Engine::BoxedObject* boxed = value.AsObject();
    if (boxed)
      store->SetData(key.GetValue(), secure, boxed->Object(), *boxed->type);
    else
      store->SetData(key.GetValue(), secure, value.Data(), *value.Type());
  }
  SetAsDone();
}

void IStorageCallSetStringData::OnExecuted() {
  if (auto store = StorageOf(*this, storage, "storage"))
    store->SetStringData(key.GetValue(), secure, text.GetValue());
  SetAsDone();
}

void IStorageCallTryGetByteData::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  IO::ByteData found;
  bool ok = store && store->TryGetByteData(key.GetValue(), found);
  data = ok ? Copy(found) : Bytes{};
  if (ok)
    ExecuteOnTrue();
  else
    ExecuteOnFalse();
}

void IStorageCallTryGetStringData::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  std::string found;
  bool ok = store && store->TryGetStringData(key.GetValue(), found);
  data = ok ? found : std::string();
  if (ok)
    ExecuteOnTrue();
  else
    ExecuteOnFalse();
}

// ---- storage entries ----

void IStorageEntryGetCRC::OnExecuted() {
  auto found = EntryOf(*this, entry);
  result = found ? found->CRC() : 0u;
  SetAsDone();
}

void IStorageEntryGetIsSecured::OnExecuted() {
  auto found = EntryOf(*this, entry);
  if (found && found->IsSecured())
    ExecuteOnTrue();
  else
    ExecuteOnFalse();
}

void IStorageEntryGetKey::OnExecuted() {
  auto found = EntryOf(*this, entry);
  result = found ? found->Key() : std::string();
  SetAsDone();
}

void IStorageEntryGetLastModified::OnExecuted() {
  auto found = EntryOf(*this, entry);
  result = found ? found->LastModified() : ::Engine::DateTime::MinValue();
  SetAsDone();
}

void IStorageEntryGetLastModifiedUtc::OnExecuted() {
  auto found = EntryOf(*this, entry);
  result = found ? found->LastModifiedUtc() : ::Engine::DateTime::MinValue();
  SetAsDone();
}

void IStorageEntryGetSize::OnExecuted() {
  auto found = EntryOf(*this, entry);
  result = found ? found->Size() : 0;
  SetAsDone();
}

void StorageHelperCallMergeStorages::OnExecuted() {
  auto from = UnboxStorage(source.GetValue());
  auto to = UnboxStorage(destination.GetValue());
  if (from && to)
    IO::StorageHelper::MergeStorages(*from, *to, saveDestination);
  else if (!from && !to)
    LogError("The inputs 'source' and 'destination' have not been set.");
  else if (!from)
    LogError("The input 'source' has not been set.");
  else
    LogError("The input 'destination' has not been set.");
  SetAsDone();
}

// ---- JSON ----

void JsonGetEnableLogging::OnExecuted() {
  result = Json::EnableLogging();
  SetAsDone();
}

void JsonSetEnableLogging::OnExecuted() {
  Json::SetEnableLogging(enableLogging);
  SetAsDone();
}

void JsonCallDeserialize::OnModified() {
  const ::Engine::TypeInfo* chosen = type.GetDefaultValue().AsTypeDescriptor();
  obj.ChangeType(chosen ? chosen : &::Engine::TypeOf<::Engine::Value>());
  BranchScriptAction::OnModified();
}

void JsonCallDeserialize::OnExecuted() {
  const ::Engine::TypeInfo* chosen = type.GetValue().AsTypeDescriptor();
  std::shared_ptr<void> made = chosen && chosen->make.fn ? chosen->make() : nullptr;
  if (made && Json::TryDeserialize(json.GetValue(), *chosen, made.get(), nullptr, optimized)) {
    obj = ::Engine::Value::FromTyped(made.get(), *chosen);
    ExecuteOnTrue();
  } else {
    obj = ::Engine::Value();
    ExecuteOnFalse();
  }
}

void JsonCallDeserialize2::OnExecuted() {
  ::Engine::Value target = obj.GetValue();
  if (target.IsNull())
    LogError("The input 'obj' has not been set!");
  else
    PopulateValue(json.GetValue(), target, optimized);
  SetAsDone();
}

void JsonCallSerialize::OnExecuted() {
  ::Engine::Value value = obj.GetValue();
  if (value.IsNull()) {
    result = std::string("null");
  } else if (const ::Engine::BoxedObject* boxed = value.AsObject()) {
    result = Json::Serialize(boxed->Object(), *boxed->type, nullptr, optimized);
  } else {
    result = Json::Serialize(value.Data(), *value.Type(), nullptr, optimized);
  }
  SetAsDone();
}

// ---- shuffled collections ----

void CreateShuffledCollectionScriptAction::OnModified() {
  collectionType_ = nullptr;
  const ::Engine::TypeInfo* fed = VeskScript::dynamicports::FedType(array);
  if (fed && fed->element && (fed->list || fed->IsArray())) {
    const ::Engine::TypeInfo* element = fed->element;
    if (element == &::Engine::TypeOf<float>())
      collectionType_ = &::Engine::TypeOf<Collections::ShuffledFloatCollection>();
    else if (element == &::Engine::TypeOf<int32_t>())
      collectionType_ = &::Engine::TypeOf<Collections::ShuffledIntCollection>();
    else if (element == &::Engine::TypeOf<std::string>())
      collectionType_ = &::Engine::TypeOf<Collections::ShuffledStringCollection>();
    else
      collectionType_ = &::Engine::TypeOf<Collections::IShuffledCollection>();
  }
  collection.ChangeType(collectionType_ ? collectionType_
                                        : &::Engine::TypeOf<Collections::IShuffledCollection>());
  ScriptAction::OnModified();
}

void CreateShuffledCollectionScriptAction::OnExecuted() {
  ::Engine::Value value = array.GetValue();
  if (value.IsNull()) {
    LogError("The input port \"array\" is null!");
    return SetAsDone();
  }
  std::vector<::Engine::Value> elements = ElementsOf(value);
  const bool duplicates = allowDuplicates;
  // Without a type known when the node was set up, the elements' own type decides.
  const ::Engine::TypeInfo* chosen = collectionType_;
  if (!chosen && value.Type() && value.Type()->element) {
    const ::Engine::TypeInfo* element = value.Type()->element;
    if (element == &::Engine::TypeOf<float>())
      chosen = &::Engine::TypeOf<Collections::ShuffledFloatCollection>();
    if (element == &::Engine::TypeOf<int32_t>())
      chosen = &::Engine::TypeOf<Collections::ShuffledIntCollection>();
    if (element == &::Engine::TypeOf<std::string>())
      chosen = &::Engine::TypeOf<Collections::ShuffledStringCollection>();
  }
  std::shared_ptr<Collections::IShuffledCollection> made;
  if (chosen == &::Engine::TypeOf<Collections::ShuffledFloatCollection>())
    made = std::make_shared<Collections::ShuffledFloatCollection>(TypedElements<float>(elements), duplicates);
  else if (chosen == &::Engine::TypeOf<Collections::ShuffledIntCollection>())
    made = std::make_shared<Collections::ShuffledIntCollection>(TypedElements<int32_t>(elements), duplicates);
  else if (chosen == &::Engine::TypeOf<Collections::ShuffledStringCollection>())
    made = std::make_shared<Collections::ShuffledStringCollection>(TypedElements<std::string>(elements),
                                                                   duplicates);
  else
    made =
        std::make_shared<Collections::ShuffledCollection<::Engine::Value>>(std::move(elements), duplicates);
  collection = BoxCollection(std::move(made));
  SetAsDone();
}

void CreateShuffledIntCollectionScriptAction::OnExecuted() {
  collection = BoxCollection(
      std::make_shared<Collections::ShuffledIntCollection>(rangeMinimum.GetValue(), rangeMaximum.GetValue()));
  SetAsDone();
}

void ResetShuffledCollection::OnExecuted() {
  if (auto found = CollectionOf(*this, collection)) found->Reset();
  SetAsDone();
}

void ShuffledCollectionGetNext::OnModified() {
  const ::Engine::TypeInfo* fed = VeskScript::dynamicports::FedType(collection);
  next.ChangeType(&ElementTypeOf(fed));
  ScriptAction::OnModified();
}

void ShuffledCollectionGetNext::OnExecuted() {
  if (auto found = CollectionOf(*this, collection)) next = FromAny(found->NextValue());
  SetAsDone();
}

// ---- spreading across the screen ----

namespace {
// The scene objects of the `objects` input; an unset input is an argument error.
std::vector<::Engine::GameObject*> SceneObjectsOf(const ::Engine::Value& objects) {
  if (objects.IsNull()) throw ::Engine::ArgumentNullException("objects");
  std::vector<::Engine::GameObject*> out;
  for (const ::Engine::Value& element : ElementsOf(objects))
    out.push_back(::Engine::ObjectOf<::Engine::GameObject>(element));
  return out;
}

::Engine::Camera* CameraOf(const FixedTypeInputPort& port) {
  ::Engine::Camera* camera = ::Engine::ObjectOf<::Engine::Camera>(port.GetValue());
  return camera ? camera : ::Engine::Camera::main();
}
}  // namespace

void DistributeTransformsEvenlyScriptAction::OnExecuted() {
  std::vector<::Engine::Transform*> transforms;
  for (::Engine::GameObject* object : SceneObjectsOf(objects.GetValue()))
    transforms.push_back(::Engine::IsAlive(object) ? object->transform() : nullptr);
  Utils::Engine::ScreenDistribution::ScreenDistribution::DistributeEvenlyOnScreen(
      std::span<::Engine::Transform* const>(transforms), CameraOf(camera));
  SetAsDone();
}

void DistributeCollidersEvenlyScriptAction::OnExecuted() {
  std::vector<::Engine::Collider*> colliders;
  for (::Engine::GameObject* object : SceneObjectsOf(objects.GetValue())) {
    ::Engine::Collider* collider = nullptr;
    if (::Engine::IsAlive(object)) {
      collider = object->GetComponent<::Engine::Collider>();
      if (!collider) collider = object->GetComponentInChildren<::Engine::Collider>();
    }
    if (!collider) {
      LogError("Can't distribute objects evenly on screen properly with help from colliders, object " +
               (::Engine::IsAlive(object) ? object->name() : std::string("null")) + " has no collider.");
      continue;
    }
    colliders.push_back(collider);
  }
  Utils::Engine::ScreenDistribution::ScreenDistribution::DistributeEvenlyOnScreen(
      std::span<::Engine::Collider* const>(colliders), CameraOf(camera));
  SetAsDone();
}

// ---- node attributes ----

#define UTILS_FACTS(Self, path, description)                \
  void Self::VeskDescribeType(::Engine::TypeFacts& facts) { \
    facts.attributes.Add(NodeAttribute(path, description)); \
  }

UTILS_FACTS(CRCCallComputeCRC32_0, "CRC/CRC Compute CRC-32 #1",
            "Computes the CRC-32 of a text's UTF-8 bytes.")
UTILS_FACTS(CRCCallComputeCRC32_1, "CRC/CRC Compute CRC-32 #2", "Computes the CRC-32 of bytes.")
UTILS_FACTS(CRCCallComputeCRC32_2, "CRC/CRC Compute CRC-32 #3", "Computes the CRC-32 of a range of bytes.")
UTILS_FACTS(CRCCallComputeFileCRC32, "CRC/CRC Compute File CRC-32",
            "Computes the CRC-32 of a file's content.")
UTILS_FACTS(CompressionCallCompress0, "Compression/Compression Compress #1",
            "Compresses bytes to raw deflate data.")
UTILS_FACTS(CompressionCallCompress1, "Compression/Compression Compress #2",
            "Compresses a range of bytes to raw deflate data.")
UTILS_FACTS(CompressionCallDecompress0, "Compression/Compression Decompress #1", "Inflates raw deflate data.")
UTILS_FACTS(CompressionCallDecompress1, "Compression/Compression Decompress #2",
            "Inflates a range of raw deflate data.")
UTILS_FACTS(HashUtilsCallComputeSHA1_0, "HashUtils/HashUtils Compute SHA-1 #1",
            "Computes the SHA-1 digest of a text.")
UTILS_FACTS(HashUtilsCallComputeSHA1_1, "HashUtils/HashUtils Compute SHA-1 #2",
            "Computes the SHA-1 digest of bytes.")
UTILS_FACTS(HashUtilsCallComputeSHA1_2, "HashUtils/HashUtils Compute SHA-1 #3",
            "Computes the SHA-1 digest of a range of bytes.")
UTILS_FACTS(HashUtilsCallComputeSHA256_0, "HashUtils/HashUtils Compute SHA-256 #1",
            "Computes the SHA-256 digest of a text.")
UTILS_FACTS(HashUtilsCallComputeSHA256_1, "HashUtils/HashUtils Compute SHA-256 #2",
            "Computes the SHA-256 digest of bytes.")
UTILS_FACTS(HashUtilsCallComputeSHA256_2, "HashUtils/HashUtils Compute SHA-256 #3",
            "Computes the SHA-256 digest of a range of bytes.")
UTILS_FACTS(HashUtilsCallComputeSHA512_0, "HashUtils/HashUtils Compute SHA-512 #1",
            "Computes the SHA-512 digest of a text.")
UTILS_FACTS(HashUtilsCallComputeSHA512_1, "HashUtils/HashUtils Compute SHA-512 #2",
            "Computes the SHA-512 digest of bytes.")
UTILS_FACTS(HashUtilsCallComputeSHA512_2, "HashUtils/HashUtils Compute SHA-512 #3",
            "Computes the SHA-512 digest of a range of bytes.")
UTILS_FACTS(HexUtilsCallBytesToHex, "HexUtils/HexUtils Bytes To Hex", "Writes bytes as hexadecimal text.")
UTILS_FACTS(HexUtilsCallHexToBytes, "HexUtils/HexUtils Hex To Bytes", "Reads bytes from hexadecimal text.")
UTILS_FACTS(IStorageGetCount, "IO/IStorage/Get/Get IStorage Count",
            "Gets the number of entries of a storage.")
UTILS_FACTS(IStorageGetIsModified, "IO/IStorage/Get/Get IStorage IsModified",
            "Branches on whether a storage has unsaved changes.")
UTILS_FACTS(IStorageGetTotalSize, "IO/IStorage/Get/Get IStorage TotalSize",
            "Gets the total size of a storage.")
UTILS_FACTS(IStorageCallClear, "IO/IStorage/IStorage Clear", "Removes every entry of a storage.")
UTILS_FACTS(IStorageCallContainsKey, "IO/IStorage/IStorage Contains Key",
            "Branches on whether a storage has an entry of the key.")
UTILS_FACTS(IStorageCallGetByteData, "IO/IStorage/IStorage Get Byte Data",
            "Gets the bytes of a storage entry.")
UTILS_FACTS(IStorageCallGetEntry, "IO/IStorage/IStorage Get Entry",
            "Gets a storage entry; true when it exists.")
UTILS_FACTS(IStorageCallGetStringData, "IO/IStorage/IStorage Get String Data",
            "Gets the data of a storage entry as UTF-8 text.")
UTILS_FACTS(IStorageCallRemoveKey, "IO/IStorage/IStorage Remove Key",
            "Removes a storage entry; branches on whether one was removed.")
UTILS_FACTS(IStorageCallSave, "IO/IStorage/IStorage Save", "Saves a storage; branches on the result.")
UTILS_FACTS(IStorageCallSetByteData0, "IO/IStorage/IStorage Set Byte Data #1", "Stores bytes under a key.")
UTILS_FACTS(IStorageCallSetByteData1, "IO/IStorage/IStorage Set Byte Data #2",
            "Stores a range of bytes under a key.")
UTILS_FACTS(IStorageCallSetData, "IO/IStorage/IStorage Set Data",
            "Stores a value as compact JSON text under a key.")
UTILS_FACTS(IStorageCallSetStringData, "IO/IStorage/IStorage Set String Data",
            "Stores a text as UTF-8 under a key.")
UTILS_FACTS(IStorageCallTryGetByteData, "IO/IStorage/IStorage Try Get Byte Data",
            "Gets the bytes of a storage entry; true when found.")
UTILS_FACTS(IStorageCallTryGetStringData, "IO/IStorage/IStorage Try Get String Data",
            "Gets the data of a storage entry as UTF-8 text; true when found.")
UTILS_FACTS(IStorageEntryGetCRC, "IO/IStorageEntry/Get/Get IStorageEntry CRC",
            "Gets the CRC-32 of a storage entry.")
UTILS_FACTS(IStorageEntryGetIsSecured, "IO/IStorageEntry/Get/Get IStorageEntry IsSecured",
            "Branches on whether a storage entry is secured.")
UTILS_FACTS(IStorageEntryGetKey, "IO/IStorageEntry/Get/Get IStorageEntry Key",
            "Gets the key of a storage entry.")
UTILS_FACTS(IStorageEntryGetLastModified, "IO/IStorageEntry/Get/Get IStorageEntry LastModified",
            "Gets the local time of a storage entry's last change.")
UTILS_FACTS(IStorageEntryGetLastModifiedUtc, "IO/IStorageEntry/Get/Get IStorageEntry LastModifiedUtc",
            "Gets the UTC time of a storage entry's last change.")
UTILS_FACTS(IStorageEntryGetSize, "IO/IStorageEntry/Get/Get IStorageEntry Size",
            "Gets the data size of a storage entry.")
UTILS_FACTS(StorageHelperCallMergeStorages, "IO/StorageHelper/StorageHelper Merge Storages",
            "Copies the newer entries of one storage into another.")
UTILS_FACTS(JsonGetEnableLogging, "Json/Get/Get Json EnableLogging", "Gets whether the JSON serializer logs.")
UTILS_FACTS(JsonSetEnableLogging, "Json/Set/Set Json EnableLogging", "Sets whether the JSON serializer logs.")
UTILS_FACTS(JsonCallDeserialize, "Json/Json Deserialize #1", "Reads a new object of a type from JSON text.")
UTILS_FACTS(JsonCallDeserialize2, "Json/Json Deserialize #2", "Reads JSON text into an existing object.")
UTILS_FACTS(JsonCallSerialize, "Json/Json Serialize", "Writes a value as JSON text.")
UTILS_FACTS(CreateShuffledCollectionScriptAction, "Shuffle/Create Shuffled Collection",
            "Creates a collection that hands out the elements of an array in random order.")
UTILS_FACTS(CreateShuffledIntCollectionScriptAction, "Shuffle/Create Shuffled Int Collection",
            "Creates a collection that hands out the integers of a range in random order.")
UTILS_FACTS(ResetShuffledCollection, "Shuffle/Reset Shuffled Collection",
            "Starts a new cycle of a shuffled collection.")
UTILS_FACTS(ShuffledCollectionGetNext, "Shuffle/Shuffled Collection Get Next",
            "Draws the next element of a shuffled collection.")
UTILS_FACTS(DistributeCollidersEvenlyScriptAction, "ScreenDistribution/Distribute Colliders Evenly",
            "Spreads objects evenly across the screen, taking their colliders' widths into account.")
UTILS_FACTS(DistributeTransformsEvenlyScriptAction, "ScreenDistribution/Distribute Transforms Evenly",
            "Spreads objects evenly across the screen.")
#undef UTILS_FACTS

void RegisterUtilityLibraryNodes() {
  using VeskScript::ScriptNodeFactory;
  ScriptNodeFactory::Register<CRCCallComputeCRC32_0>();
  ScriptNodeFactory::Register<CRCCallComputeCRC32_1>();
  ScriptNodeFactory::Register<CRCCallComputeCRC32_2>();
  ScriptNodeFactory::Register<CRCCallComputeFileCRC32>();
  ScriptNodeFactory::Register<CompressionCallCompress0>();
  ScriptNodeFactory::Register<CompressionCallCompress1>();
  ScriptNodeFactory::Register<CompressionCallDecompress0>();
  ScriptNodeFactory::Register<CompressionCallDecompress1>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA1_0>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA1_1>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA1_2>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA256_0>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA256_1>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA256_2>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA512_0>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA512_1>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA512_2>();
  ScriptNodeFactory::Register<HexUtilsCallBytesToHex>();
  ScriptNodeFactory::Register<HexUtilsCallHexToBytes>();
  ScriptNodeFactory::Register<IStorageGetCount>();
  ScriptNodeFactory::Register<IStorageGetIsModified>();
  ScriptNodeFactory::Register<IStorageGetTotalSize>();
  ScriptNodeFactory::Register<IStorageCallClear>();
  ScriptNodeFactory::Register<IStorageCallContainsKey>();
  ScriptNodeFactory::Register<IStorageCallGetByteData>();
  ScriptNodeFactory::Register<IStorageCallGetEntry>();
  ScriptNodeFactory::Register<IStorageCallGetStringData>();
  ScriptNodeFactory::Register<IStorageCallRemoveKey>();
  ScriptNodeFactory::Register<IStorageCallSave>();
  ScriptNodeFactory::Register<IStorageCallSetByteData0>();
  ScriptNodeFactory::Register<IStorageCallSetByteData1>();
  ScriptNodeFactory::Register<IStorageCallSetData>();
  ScriptNodeFactory::Register<IStorageCallSetStringData>();
  ScriptNodeFactory::Register<IStorageCallTryGetByteData>();
  ScriptNodeFactory::Register<IStorageCallTryGetStringData>();
  ScriptNodeFactory::Register<IStorageEntryGetCRC>();
  ScriptNodeFactory::Register<IStorageEntryGetIsSecured>();
  ScriptNodeFactory::Register<IStorageEntryGetKey>();
  ScriptNodeFactory::Register<IStorageEntryGetLastModified>();
  ScriptNodeFactory::Register<IStorageEntryGetLastModifiedUtc>();
  ScriptNodeFactory::Register<IStorageEntryGetSize>();
  ScriptNodeFactory::Register<StorageHelperCallMergeStorages>();
  ScriptNodeFactory::Register<JsonGetEnableLogging>();
  ScriptNodeFactory::Register<JsonSetEnableLogging>();
  ScriptNodeFactory::Register<JsonCallDeserialize>();
  ScriptNodeFactory::Register<JsonCallDeserialize2>();
  ScriptNodeFactory::Register<JsonCallSerialize>();
  ScriptNodeFactory::Register<DistributeCollidersEvenlyScriptAction>();
  ScriptNodeFactory::Register<DistributeTransformsEvenlyScriptAction>();
  ScriptNodeFactory::Register<CreateShuffledCollectionScriptAction>();
  ScriptNodeFactory::Register<CreateShuffledIntCollectionScriptAction>();
  ScriptNodeFactory::Register<ResetShuffledCollection>();
  ScriptNodeFactory::Register<ShuffledCollectionGetNext>();
}

}  // namespace Utils::ScriptingNodes
