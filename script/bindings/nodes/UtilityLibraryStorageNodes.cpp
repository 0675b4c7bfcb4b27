/*
 * Implements the nodes that read, change, save and clear a key-value storage from a script. Every
 * node first resolves its `storage` input through StorageOf, which logs an unset port on the node
 * and returns null. Without a storage the work is skipped and the flow goes on, by SetAsDone or by
 * the false path. Nodes that both give a value and branch write the output before they branch,
 * because the next actions may read it at once.
 */
#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include "platform/runtime/Errors.h"
#include "script/bindings/nodes/UtilityLibraryNodeGroups.h"

namespace Utils::ScriptingNodes {

namespace {

// The storage input, or a node error naming the port.
std::shared_ptr<IO::IStorage> StorageOf(ScriptAction& node, const FixedTypeInputPort& port,
                                        const char* name) {
  // The returned shared pointer keeps the storage alive while the node works on it, and null tells
  // the caller to skip the work.
  auto storage = UnboxStorage(port.GetValue());
  if (!storage) node.LogError(std::string("The input '") + name + "' has not been set.");
  return storage;
}

// Gives the node bytes of its own. A null ByteData becomes an empty array, so an absent key and an
// entry of no bytes look alike to the caller.
Bytes Copy(const IO::ByteData& data) { return data ? *data : Bytes{}; }

}  // namespace

// ---- storage ----

void IStorageGetCount::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  result = store ? store->Count() : 0;
  SetAsDone();
}

void IStorageGetIsModified::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  // The null test comes first, so a missing storage reads as unmodified and takes the false path.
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
  // An absent key gives empty bytes without an error. Scripts that must tell absent from empty use
  // the try node, which branches.
  result = store ? Copy(store->GetByteData(key.GetValue())) : Bytes{};
  SetAsDone();
}

void IStorageCallGetEntry::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  auto found = store ? store->GetEntry(key.GetValue()) : nullptr;
  // Set before the branch and also when nothing was found, so an entry from an earlier run does
  // not remain on the output.
  entry = BoxEntry(found);
  if (found)
    ExecuteOnTrue();
  else
    ExecuteOnFalse();
}

void IStorageCallGetStringData::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  // An absent key and a missing storage both end as an empty text; the second also logs an error.
  result = store ? store->GetStringData(key.GetValue()).value_or(std::string()) : std::string();
  SetAsDone();
}

void IStorageCallRemoveKey::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  // True means that an entry was really removed. An absent key and a missing storage both go to
  // the false path.
  if (store && store->RemoveKey(key.GetValue()))
    ExecuteOnTrue();
  else
    ExecuteOnFalse();
}

void IStorageCallSave::OnExecuted() {
  auto store = StorageOf(*this, storage, "storage");
  // The false path covers a failed save as well as an unset storage.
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
  // Stores `count` bytes starting at `offset`: from wxyz, offset 1 and count 2 store xy. A range
  // past the end, such as offset 3 and count 2, raises an argument error for `count` and stores
  // nothing.
  if (auto store = StorageOf(*this, storage, "storage"))
    store->SetByteData(key.GetValue(), secure, data.GetValue(), offset.GetValue(), count.GetValue());
  SetAsDone();
}

void IStorageCallSetData::OnExecuted() {
  if (auto store = StorageOf(*this, storage, "storage")) {
    ::Engine::Value value = data.GetValue();
    // Thrown before the type pointer is dereferenced below. The exception leaves the method, so
    // SetAsDone is not reached on this path.
    if (value.IsNull()) throw ::Engine::ArgumentNullException("data");
    // SetData needs the address of the object and its type. A boxed value carries both in its box,
    // so the object inside is passed rather than the box; other values pass their own data and
    // type. The local `value` holds what these pointers refer to until SetData returns. A record
    // with stars 3 and level A1 is stored as {"stars":3,"level":"A1"}.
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
  // The short circuit keeps TryGetByteData from running on a null storage, in which case `found`
  // stays null.
  bool ok = store && store->TryGetByteData(key.GetValue(), found);
  // On failure the output is cleared rather than left at the value of an earlier run.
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
  // `found` is used just when the call succeeded, so the text on the false path is empty whatever
  // the call left in it.
  data = ok ? found : std::string();
  if (ok)
    ExecuteOnTrue();
  else
    ExecuteOnFalse();
}

// ---- node attributes ----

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

void RegisterUtilityStorageNodes() {
  using VeskScript::ScriptNodeFactory;
  // One line per node class of this group; a class that is added above must be added here too.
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
}

}  // namespace Utils::ScriptingNodes
