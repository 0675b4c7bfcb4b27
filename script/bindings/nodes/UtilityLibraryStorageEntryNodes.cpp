/*
 * Implements the nodes that read one property of a storage entry, and the node that merges two
 * storages. The entry nodes fetch their input through EntryOf, which logs an unset port, and then
 * carry on with a neutral value, so the script's flow continues after the error. Nodes that give a
 * value end with SetAsDone, while the secured check picks one of two paths.
 */
#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include "core/storage/StorageHelper.h"
#include "platform/runtime/Errors.h"
#include "script/bindings/nodes/UtilityLibraryNodeGroups.h"

namespace Utils::ScriptingNodes {

namespace {

// Returns null after logging the error on the calling node, so callers must test the result before
// using it.
std::shared_ptr<IO::IStorageEntry> EntryOf(ScriptAction& node, const FixedTypeInputPort& port) {
  auto entry = UnboxEntry(port.GetValue());
  if (!entry) node.LogError("The input 'entry' has not been set.");
  return entry;
}

}  // namespace

// ---- storage entries ----

void IStorageEntryGetCRC::OnExecuted() {
  auto found = EntryOf(*this, entry);
  // Zero is given when no entry is set. For an entry holding the text abc the result is 891568578.
  result = found ? found->CRC() : 0u;
  SetAsDone();
}

void IStorageEntryGetIsSecured::OnExecuted() {
  auto found = EntryOf(*this, entry);
  // A missing entry takes the false path, the same as an unsecured one; the logged error is what
  // tells them apart.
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
  // DateTime::MinValue marks the missing entry here and in the UTC node below.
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
  // Merging needs both storages, so one missing input leaves the destination untouched. The
  // remaining branches pick one message naming exactly the ports that are unset, and the node
  // finishes in every case.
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

// ---- node attributes ----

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

void RegisterUtilityStorageEntryNodes() {
  using VeskScript::ScriptNodeFactory;
  // Registration is per type: a node class added to this group needs its own line here as well as
  // its UTILS_FACTS entry.
  ScriptNodeFactory::Register<IStorageEntryGetCRC>();
  ScriptNodeFactory::Register<IStorageEntryGetIsSecured>();
  ScriptNodeFactory::Register<IStorageEntryGetKey>();
  ScriptNodeFactory::Register<IStorageEntryGetLastModified>();
  ScriptNodeFactory::Register<IStorageEntryGetLastModifiedUtc>();
  ScriptNodeFactory::Register<IStorageEntryGetSize>();
  ScriptNodeFactory::Register<StorageHelperCallMergeStorages>();
}

}  // namespace Utils::ScriptingNodes
