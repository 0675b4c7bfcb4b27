/*
 * Declares the action nodes as classes of typed ports, with macros writing the parts that repeat.
 * A ScriptAction goes on through onFinished, while a BranchScriptAction also has onTrue and
 * onFalse. Objects pass from one node to the next as boxes: one node puts a storage, entry or
 * collection on its output port, and the next takes it in through a port of the matching type and
 * unboxes it. The type descriptions come first because the port members ask for the TypeInfo of
 * those types. The helper macros are undefined again before the end, so files that include this
 * header cannot use them.
 */
#pragma once
// Action nodes over the utility library: CRC-32, SHA digests, hexadecimal text, raw deflate, the
// keyed storage and its entries, merging storages, the JSON serializer and shuffled collections.
// Each reads its inputs, calls one library operation, writes its output and finishes; a missing
// storage, entry, source, destination, target object or collection is a node error, after which a
// branch node takes its false path. Call RegisterUtilityLibraryNodes() before reading a script
// that names them.
//
// Storages, entries and collections travel between ports as boxed objects of their interface types
// (Utils.IO.IStorage, Utils.IO.IStorageEntry, Utils.Collections.IShuffledCollection, or one of the
// typed collections): see BoxStorage and the other helpers below.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/ShuffledCollection.h"
#include "core/compression/CompressionLevel.h"
#include "core/storage/IStorage.h"
#include "platform/scene/SceneTypes.h"
#include "script/bindings/nodes/FlowUtilityActions.h"
#include "script/exec/ScriptEvent.h"
#include "script/exec/ScriptFixedTypePorts.h"

// A specialization has to be declared before the first use that would instantiate the general
// template. That is why these descriptions stand above the node classes, whose port initializers
// call TypeOf on the same types. Moving them below, or into a file that only some users include,
// would break that rule.
template <>
struct Engine::TypeDescription<Utils::IO::IStorage> {
  static void Describe(Engine::TypeFacts& facts) { facts.category = Engine::TypeCategory::Interface; }
};
template <>
struct Engine::TypeDescription<Utils::IO::IStorageEntry> {
  static void Describe(Engine::TypeFacts& facts) { facts.category = Engine::TypeCategory::Interface; }
};
// The common type of the collection ports: ResetShuffledCollection and ShuffledCollectionGetNext
// ask for this interface and not for one of the typed collections.
template <>
struct Engine::TypeDescription<Utils::Collections::IShuffledCollection> {
  static void Describe(Engine::TypeFacts& facts) { facts.category = Engine::TypeCategory::Interface; }
};
// A typed collection is described as sealed and as implementing IShuffledCollection. The second
// fact ties the output of CreateShuffledIntCollectionScriptAction, which has this type, to input
// ports that ask for the interface. A new typed collection needs a description like this one and a
// line in both BoxCollection and UnboxCollection.
template <>
struct Engine::TypeDescription<Utils::Collections::ShuffledIntCollection> {
  static void Describe(Engine::TypeFacts& facts) {
    facts.isSealed = true;
    facts.AddInterface<Utils::Collections::IShuffledCollection>();
  }
};
template <>
struct Engine::TypeDescription<Utils::Collections::ShuffledFloatCollection> {
  static void Describe(Engine::TypeFacts& facts) {
    facts.isSealed = true;
    facts.AddInterface<Utils::Collections::IShuffledCollection>();
  }
};
template <>
struct Engine::TypeDescription<Utils::Collections::ShuffledStringCollection> {
  static void Describe(Engine::TypeFacts& facts) {
    facts.isSealed = true;
    facts.AddInterface<Utils::Collections::IShuffledCollection>();
  }
};

namespace Utils::ScriptingNodes {

using Bytes = std::vector<uint8_t>;
using VeskScript::AllowOnlyPositiveAttribute;
using VeskScript::ArrayInputPort;
using VeskScript::BranchScriptAction;
using VeskScript::DynamicInputPort;
using VeskScript::DynamicOutputPort;
using VeskScript::FixedTypeInputPort;
using VeskScript::FixedTypeOutputPort;
using VeskScript::InPort;
using VeskScript::OutPort;
using VeskScript::ScriptAction;
using VeskScript::ScriptPortAttribute;

// Largest file the file CRC node reads and largest output a decompress node gives.
inline constexpr int64_t MaxNodeDataSize = int64_t{64} * 1024 * 1024;

::Engine::Value BoxStorage(std::shared_ptr<IO::IStorage> storage);
::Engine::Value BoxEntry(std::shared_ptr<IO::IStorageEntry> entry);
// The typed collections keep their own type; any other is boxed as the interface.
::Engine::Value BoxCollection(std::shared_ptr<Collections::IShuffledCollection> collection);
// The unboxing helpers return null when the value holds nothing or a box of some other type, so
// the caller has to test the result before using it. The pointer returned shares ownership with
// the box: changes made through it are seen by every holder of the same object.
std::shared_ptr<IO::IStorage> UnboxStorage(const ::Engine::Value& value);
std::shared_ptr<IO::IStorageEntry> UnboxEntry(const ::Engine::Value& value);
// Accepts a box of a typed collection as well as one of the interface, whichever BoxCollection
// made.
std::shared_ptr<Collections::IShuffledCollection> UnboxCollection(const ::Engine::Value& value);

// Whether `path` names a place inside the app's own folders (persistent data, temporary cache,
// external files).
bool IsInsideAppFolders(const std::string& path);

// Covers all nodes through six group functions, so a node added to an existing group is registered
// in that group's function, and only a new group needs a call added here.
void RegisterUtilityLibraryNodes();

// Opens every node class below. It declares OnExecuted, so each class needs a definition of its
// own or the program does not link. Self has to be the name of the enclosing class. The last
// semicolon is part of the macro, so its uses carry none.
#define UTILS_SCRIPT_NODE(Self) \
  VESK_SCRIPT_NODE(Self)        \
  void OnExecuted() override;   \
  VESK_TYPE_FACTS(Self);

// Makes the port's display name from the member's own name. Nodes whose display name differs from
// the member, such as result shown as "count", write ScriptPortAttribute out instead. Renaming a
// member therefore renames the port that is looked up by that name.
#define UTILS_PORT(name, description) ScriptPortAttribute(#name, description)
// Expands to two attributes with a comma between them, so in a field entry it fills two places:
// (offset, UTILS_POSITIVE(offset, "...")) turns into a member followed by its port attribute and
// the sign rule. The rule takes no upper limit, so it says nothing on whether offset plus count
// stays within the data.
#define UTILS_POSITIVE(name, description) \
  ScriptPortAttribute(#name, description), AllowOnlyPositiveAttribute()

// ---- CRC ----

class CRCCallComputeCRC32_0 : public ScriptAction {
 public:
  // The suffix tells the three CRC-32 forms apart: _0 takes text, _1 a whole byte array and _2 a
  // range of one.
  UTILS_SCRIPT_NODE(CRCCallComputeCRC32_0)
  InPort<std::string> text;
  // Unsigned, because a CRC-32 uses all 32 bits: values run up to 4,294,967,295, and a signed port
  // would show the upper half as negative numbers.
  OutPort<uint32_t> result;
  VESK_FIELDS(CRCCallComputeCRC32_0, ScriptAction,
              (text, UTILS_PORT(text, "The text whose UTF-8 bytes are summed.")),
              (result, UTILS_PORT(result, "The CRC-32 of the text.")))
};

class CRCCallComputeCRC32_1 : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(CRCCallComputeCRC32_1)
  ArrayInputPort<uint8_t> data;
  OutPort<uint32_t> result;
  VESK_FIELDS(CRCCallComputeCRC32_1, ScriptAction, (data, UTILS_PORT(data, "The bytes to sum.")),
              (result, UTILS_PORT(result, "The CRC-32 of the bytes.")))
};

// Sums part of an array without a node to cut it first. With offset 2 and count 3 the range is the
// bytes at index 2, 3 and 4, so the data must hold at least 5 bytes.
class CRCCallComputeCRC32_2 : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(CRCCallComputeCRC32_2)
  ArrayInputPort<uint8_t> data;
  InPort<int32_t> offset;
  InPort<int32_t> count;
  OutPort<uint32_t> result;
  VESK_FIELDS(CRCCallComputeCRC32_2, ScriptAction, (data, UTILS_PORT(data, "The bytes to sum.")),
              (offset, UTILS_POSITIVE(offset, "The first byte of the range.")),
              (count, UTILS_POSITIVE(count, "The number of bytes of the range.")),
              (result, UTILS_PORT(result, "The CRC-32 of the range.")))
};

// Works on a file by its path, with MaxNodeDataSize as the size limit: 64 * 1024 * 1024 =
// 67,108,864 bytes.
class CRCCallComputeFileCRC32 : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(CRCCallComputeFileCRC32)
  InPort<std::string> filePath;
  OutPort<uint32_t> result;
  // A result of 0 does not prove that the file is missing, since a CRC-32 can be 0 for real
  // content too; the CRC-32 of no bytes at all is 0.
  VESK_FIELDS(CRCCallComputeFileCRC32, ScriptAction,
              (filePath, UTILS_PORT(filePath, "The path of the file.")),
              (result, UTILS_PORT(result, "The CRC-32 of the file's content, 0 when there is no such file.")))
};

// ---- compression ----

class CompressionCallCompress0 : public ScriptAction {
 public:
  // The output is raw deflate, which has neither the header nor the checksum of the zlib and gzip
  // formats. A reader that expects one of those wrappers cannot take it as it is.
  UTILS_SCRIPT_NODE(CompressionCallCompress0)
  ArrayInputPort<uint8_t> data;
  // Starts at Level9, so a script that sets no level gets that one. The level is needed only here:
  // deflate data is read back the same way whichever level wrote it, and so the decompress nodes
  // have no such port.
  InPort<CompressionLevel> level{CompressionLevel::Level9};
  OutPort<Bytes> result;
  VESK_FIELDS(CompressionCallCompress0, ScriptAction, (data, UTILS_PORT(data, "The bytes to compress.")),
              (level, UTILS_PORT(level, "The compression level.")),
              (result, UTILS_PORT(result, "The raw deflate data.")))
};

// The range form of CompressionCallCompress0. The offset and count apply to the input bytes, and
// the result holds the compressed range alone, with no note of where it was taken from.
class CompressionCallCompress1 : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(CompressionCallCompress1)
  ArrayInputPort<uint8_t> data;
  InPort<int32_t> offset;
  InPort<int32_t> count;
  InPort<CompressionLevel> level{CompressionLevel::Level9};
  OutPort<Bytes> result;
  VESK_FIELDS(CompressionCallCompress1, ScriptAction, (data, UTILS_PORT(data, "The bytes to compress.")),
              (offset, UTILS_POSITIVE(offset, "The first byte of the range.")),
              (count, UTILS_POSITIVE(count, "The number of bytes of the range.")),
              (level, UTILS_PORT(level, "The compression level.")),
              (result, UTILS_PORT(result, "The raw deflate data.")))
};

class CompressionCallDecompress0 : public ScriptAction {
 public:
  // Takes what the compress nodes give. Data with a zlib or gzip header in front is not raw
  // deflate and has to lose that header first.
  UTILS_SCRIPT_NODE(CompressionCallDecompress0)
  ArrayInputPort<uint8_t> data;
  // Raw deflate does not store the length of the original data, so the script can pass it as a
  // hint. It is a starting capacity and no limit: a wrong guess costs memory or a regrowth, while
  // the largest output is set by MaxNodeDataSize.
  InPort<int32_t> expectedSize;
  OutPort<Bytes> result;
  VESK_FIELDS(CompressionCallDecompress0, ScriptAction, (data, UTILS_PORT(data, "The raw deflate data.")),
              (expectedSize, UTILS_PORT(expectedSize, "The starting capacity of the result.")),
              (result, UTILS_PORT(result, "The inflated bytes.")))
};

// Offset and count choose a range of the compressed input, not of the inflated result. This suits
// a block of deflate data that lies inside a larger array: with a 4-byte prefix in a 20-byte
// array, offset 4 and count 16 choose the block.
class CompressionCallDecompress1 : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(CompressionCallDecompress1)
  ArrayInputPort<uint8_t> data;
  InPort<int32_t> offset;
  InPort<int32_t> count;
  // Left without the positive rule that offset and count carry, because it is a hint on the
  // result's size and not part of the range.
  InPort<int32_t> expectedSize;
  OutPort<Bytes> result;
  VESK_FIELDS(CompressionCallDecompress1, ScriptAction, (data, UTILS_PORT(data, "The raw deflate data.")),
              (offset, UTILS_POSITIVE(offset, "The first byte of the range.")),
              (count, UTILS_POSITIVE(count, "The number of bytes of the range.")),
              (expectedSize, UTILS_PORT(expectedSize, "The starting capacity of the result.")),
              (result, UTILS_PORT(result, "The inflated bytes.")))
};

// ---- hashes ----

#define UTILS_HASH_NODES(Name, Label)                                                \
  class HashUtilsCallCompute##Name##_0 : public ScriptAction {                       \
   public:                                                                           \
    UTILS_SCRIPT_NODE(HashUtilsCallCompute##Name##_0)                                \
    InPort<std::string> text;                                                        \
    OutPort<Bytes> result;                                                           \
    VESK_FIELDS(HashUtilsCallCompute##Name##_0, ScriptAction,                        \
                (text, UTILS_PORT(text, "The text whose UTF-8 bytes are hashed.")),  \
                (result, UTILS_PORT(result, "The " Label " digest.")))               \
  };                                                                                 \
  class HashUtilsCallCompute##Name##_1 : public ScriptAction {                       \
   public:                                                                           \
    UTILS_SCRIPT_NODE(HashUtilsCallCompute##Name##_1)                                \
    ArrayInputPort<uint8_t> buffer;                                                  \
    OutPort<Bytes> result;                                                           \
    VESK_FIELDS(HashUtilsCallCompute##Name##_1, ScriptAction,                        \
                (buffer, UTILS_PORT(buffer, "The bytes to hash.")),                  \
                (result, UTILS_PORT(result, "The " Label " digest.")))               \
  };                                                                                 \
  class HashUtilsCallCompute##Name##_2 : public ScriptAction {                       \
   public:                                                                           \
    UTILS_SCRIPT_NODE(HashUtilsCallCompute##Name##_2)                                \
    ArrayInputPort<uint8_t> buffer;                                                  \
    InPort<int32_t> offset;                                                          \
    InPort<int32_t> count;                                                           \
    OutPort<Bytes> result;                                                           \
    VESK_FIELDS(HashUtilsCallCompute##Name##_2, ScriptAction,                        \
                (buffer, UTILS_PORT(buffer, "The bytes to hash.")),                  \
                (offset, UTILS_POSITIVE(offset, "The first byte of the range.")),    \
                (count, UTILS_POSITIVE(count, "The number of bytes of the range.")), \
                (result, UTILS_PORT(result, "The " Label " digest of the range.")))  \
  };
// Each use declares three classes, so the first gives HashUtilsCallComputeSHA1_0 for text, _1 for
// a whole buffer and _2 for a range. Label must be a string literal, since it is joined to its
// neighbours at compile time: "The " "SHA-1" " digest." The digests are raw bytes, 20 for SHA-1,
// 32 for SHA-256 and 64 for SHA-512; HexUtilsCallBytesToHex turns them into text.
UTILS_HASH_NODES(SHA1, "SHA-1")
UTILS_HASH_NODES(SHA256, "SHA-256")
UTILS_HASH_NODES(SHA512, "SHA-512")
#undef UTILS_HASH_NODES

// ---- hexadecimal text ----

class HexUtilsCallBytesToHex : public ScriptAction {
 public:
  // Writes the digits in the order of the bytes: 0x0a followed by 0xff gives "0aff". The leading
  // zero is kept, so the text is exactly twice as long as the data, and a SHA-256 digest takes 64
  // characters.
  UTILS_SCRIPT_NODE(HexUtilsCallBytesToHex)
  ArrayInputPort<uint8_t> bytes;
  OutPort<std::string> result;
  VESK_FIELDS(HexUtilsCallBytesToHex, ScriptAction, (bytes, UTILS_PORT(bytes, "The bytes to write.")),
              (result, UTILS_PORT(result, "Two lower-case hexadecimal digits per byte.")))
};

class HexUtilsCallHexToBytes : public ScriptAction {
 public:
  // The reverse of HexUtilsCallBytesToHex: "0AFF" and "0aff" both give the two bytes 10 and 255.
  // As case is lost on the way, turning the bytes back into text gives lower case whatever the
  // input was.
  UTILS_SCRIPT_NODE(HexUtilsCallHexToBytes)
  InPort<std::string> hex;
  OutPort<Bytes> result;
  VESK_FIELDS(HexUtilsCallHexToBytes, ScriptAction,
              (hex, UTILS_PORT(hex, "The hexadecimal text, of either case.")),
              (result, UTILS_PORT(result, "One byte per two digits.")))
};

// ---- storage ----

#define UTILS_STORAGE_PORT (storage, UTILS_PORT(storage, "The storage."))
// Stands for a whole field entry, parentheses included, as UTILS_STORAGE_PORT does. A class that
// uses it must therefore have a member called key, and one that uses the other a member called
// storage.
#define UTILS_KEY_PORT (key, UTILS_PORT(key, "The key of the entry."))

class IStorageGetCount : public BranchScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageGetCount)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  OutPort<int32_t> result;
  // The display name is given by hand, so the port is found as "count" although the member is
  // called result.
  VESK_FIELDS(IStorageGetCount, BranchScriptAction, UTILS_STORAGE_PORT,
              (result, ScriptPortAttribute("count", "The number of entries.")))
};

// Has no output port, so a script learns the answer only from the path that is taken.
class IStorageGetIsModified : public BranchScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageGetIsModified)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  VESK_FIELDS(IStorageGetIsModified, BranchScriptAction, UTILS_STORAGE_PORT)
};

class IStorageGetTotalSize : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageGetTotalSize)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  // 64 bits wide, unlike the 32-bit size of a single entry, because the sizes of many entries can
  // add up to more than 2,147,483,647.
  OutPort<int64_t> result;
  VESK_FIELDS(IStorageGetTotalSize, ScriptAction, UTILS_STORAGE_PORT,
              (result, ScriptPortAttribute("totalSize", "The total size of the storage.")))
};

class IStorageCallClear : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageCallClear)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  VESK_FIELDS(IStorageCallClear, ScriptAction, UTILS_STORAGE_PORT)
};

// Like IStorageGetIsModified it answers by its path alone. It tells an absent key from an entry
// that holds no data, which the plain get nodes cannot do.
class IStorageCallContainsKey : public BranchScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageCallContainsKey)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  InPort<std::string> key;
  VESK_FIELDS(IStorageCallContainsKey, BranchScriptAction, UTILS_STORAGE_PORT, UTILS_KEY_PORT)
};

// A plain action without a true or false path. An absent key and an entry of zero bytes both give
// an empty result, so a script that has to tell them apart needs a branch node.
class IStorageCallGetByteData : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageCallGetByteData)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  InPort<std::string> key;
  OutPort<Bytes> result;
  VESK_FIELDS(IStorageCallGetByteData, ScriptAction, UTILS_STORAGE_PORT, UTILS_KEY_PORT,
              (result, UTILS_PORT(result, "The entry's bytes, none when absent.")))
};

class IStorageCallGetEntry : public BranchScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageCallGetEntry)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  InPort<std::string> key;
  // Carries the boxed entry, made by BoxEntry, to the entry input of the nodes that read one
  // property each. It is none for an absent key, and those nodes report a missing entry as an
  // error, so they belong on the path where the entry was found.
  FixedTypeOutputPort entry{::Engine::TypeOf<IO::IStorageEntry>()};
  VESK_FIELDS(IStorageCallGetEntry, BranchScriptAction, UTILS_STORAGE_PORT, UTILS_KEY_PORT,
              (entry, UTILS_PORT(entry, "The entry, none when absent.")))
};

class IStorageCallGetStringData : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageCallGetStringData)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  InPort<std::string> key;
  OutPort<std::string> result;
  // The stored bytes are read as UTF-8, so this fits entries written as text. For other data, such
  // as a digest, IStorageCallGetByteData gives the bytes unchanged.
  VESK_FIELDS(IStorageCallGetStringData, ScriptAction, UTILS_STORAGE_PORT, UTILS_KEY_PORT,
              (result, UTILS_PORT(result, "The entry's data as UTF-8 text, none when absent.")))
};

class IStorageCallRemoveKey : public BranchScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageCallRemoveKey)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  InPort<std::string> key;
  VESK_FIELDS(IStorageCallRemoveKey, BranchScriptAction, UTILS_STORAGE_PORT, UTILS_KEY_PORT)
};

// Writing is a step of its own, apart from the set and remove nodes, so a script can make several
// changes and save them once. The branch lets it react to the outcome.
class IStorageCallSave : public BranchScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageCallSave)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  VESK_FIELDS(IStorageCallSave, BranchScriptAction, UTILS_STORAGE_PORT)
};

class IStorageCallSetByteData0 : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageCallSetByteData0)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  InPort<std::string> key;
  InPort<bool> secure;
  // A port for one whole Bytes value, where the CRC, hash and compression nodes use ArrayInputPort
  // for their bytes.
  InPort<Bytes> data;
  VESK_FIELDS(IStorageCallSetByteData0, ScriptAction, UTILS_STORAGE_PORT, UTILS_KEY_PORT,
              (secure, UTILS_PORT(secure, "Whether the entry is stored encrypted.")),
              (data, UTILS_PORT(data, "The bytes to store.")))
};

// Stores a range of the given bytes under the key. With 10 bytes, offset 4 and count 6 the entry
// holds the bytes at index 4 to 9, and reading it later starts at 0 again.
class IStorageCallSetByteData1 : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageCallSetByteData1)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  InPort<std::string> key;
  InPort<bool> secure;
  InPort<Bytes> data;
  InPort<int32_t> offset;
  InPort<int32_t> count;
  VESK_FIELDS(IStorageCallSetByteData1, ScriptAction, UTILS_STORAGE_PORT, UTILS_KEY_PORT,
              (secure, UTILS_PORT(secure, "Whether the entry is stored encrypted.")),
              (data, UTILS_PORT(data, "The bytes to store.")),
              (offset, UTILS_POSITIVE(offset, "The first byte of the range.")),
              (count, UTILS_POSITIVE(count, "The number of bytes of the range.")))
};

class IStorageCallSetData : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageCallSetData)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  InPort<std::string> key;
  InPort<bool> secure;
  // Accepts a dynamic value, so one node serves every type the serializer can write. What is
  // stored is JSON text: IStorageCallGetStringData reads it back as text, and not as the value
  // that went in.
  InPort<::Engine::Value> data;
  VESK_FIELDS(IStorageCallSetData, ScriptAction, UTILS_STORAGE_PORT, UTILS_KEY_PORT,
              (secure, UTILS_PORT(secure, "Whether the entry is stored encrypted.")),
              (data, UTILS_PORT(data, "The value stored as compact JSON text.")))
};

class IStorageCallSetStringData : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageCallSetStringData)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  InPort<std::string> key;
  InPort<bool> secure;
  InPort<std::string> text;
  VESK_FIELDS(IStorageCallSetStringData, ScriptAction, UTILS_STORAGE_PORT, UTILS_KEY_PORT,
              (secure, UTILS_PORT(secure, "Whether the entry is stored encrypted.")),
              (text, UTILS_PORT(text, "The text stored as UTF-8.")))
};

// The branching form of IStorageCallGetByteData. Its output is called data and not result, so a
// lookup by display name must use "data".
class IStorageCallTryGetByteData : public BranchScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageCallTryGetByteData)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  InPort<std::string> key;
  OutPort<Bytes> data;
  VESK_FIELDS(IStorageCallTryGetByteData, BranchScriptAction, UTILS_STORAGE_PORT, UTILS_KEY_PORT,
              (data, UTILS_PORT(data, "The entry's bytes, none when absent.")))
};

// The branching form of IStorageCallGetStringData, with its output called data as well. Text that
// is empty and text that is absent look the same on that port.
class IStorageCallTryGetStringData : public BranchScriptAction {
 public:
  UTILS_SCRIPT_NODE(IStorageCallTryGetStringData)
  FixedTypeInputPort storage{::Engine::TypeOf<IO::IStorage>()};
  InPort<std::string> key;
  OutPort<std::string> data;
  VESK_FIELDS(IStorageCallTryGetStringData, BranchScriptAction, UTILS_STORAGE_PORT, UTILS_KEY_PORT,
              (data, UTILS_PORT(data, "The entry's data as UTF-8 text, none when absent.")))
};

// ---- storage entries ----

#define UTILS_ENTRY_NODE(Self, Base, Type, Display, Description)              \
  class Self : public Base {                                                  \
   public:                                                                    \
    UTILS_SCRIPT_NODE(Self)                                                   \
    FixedTypeInputPort entry{::Engine::TypeOf<IO::IStorageEntry>()};          \
    OutPort<Type> result;                                                     \
    VESK_FIELDS(Self, Base, (entry, UTILS_PORT(entry, "The storage entry.")), \
                (result, ScriptPortAttribute(Display, Description)))          \
  };
// Each use makes one node that reads one property of an entry. Base chooses a plain or a branching
// node: IStorageEntryGetIsSecured is a branch and also puts its answer on the port. Type is a
// single macro argument, so a type with a bare comma, such as std::pair<int, int>, would be split
// in two. The display names, "cRC" among them, are what a lookup compares, so changing the
// spelling breaks it.
UTILS_ENTRY_NODE(IStorageEntryGetCRC, ScriptAction, uint32_t, "cRC", "The CRC-32 of the entry's data.")
UTILS_ENTRY_NODE(IStorageEntryGetIsSecured, BranchScriptAction, bool, "isSecured",
                 "Whether the entry is secured.")
UTILS_ENTRY_NODE(IStorageEntryGetKey, ScriptAction, std::string, "key", "The entry's key.")
UTILS_ENTRY_NODE(IStorageEntryGetLastModified, ScriptAction, ::Engine::DateTime, "lastModified",
                 "The local time of the entry's last change.")
UTILS_ENTRY_NODE(IStorageEntryGetLastModifiedUtc, ScriptAction, ::Engine::DateTime, "lastModifiedUtc",
                 "The UTC time of the entry's last change.")
UTILS_ENTRY_NODE(IStorageEntryGetSize, ScriptAction, int32_t, "size", "The size of the entry's data.")
#undef UTILS_ENTRY_NODE

class StorageHelperCallMergeStorages : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(StorageHelperCallMergeStorages)
  FixedTypeInputPort source{::Engine::TypeOf<IO::IStorage>()};
  // The two ports have the same type, so nothing stops a script from connecting them the wrong way
  // round. Entries travel from source to destination, and where both have a key the newer one
  // stays.
  FixedTypeInputPort destination{::Engine::TypeOf<IO::IStorage>()};
  // Off unless set: the merge then changes the destination in memory, and a later IStorageCallSave
  // is needed to keep the result.
  InPort<bool> saveDestination{false};
  VESK_FIELDS(StorageHelperCallMergeStorages, ScriptAction,
              (source, UTILS_PORT(source, "The storage whose entries are copied.")),
              (destination, UTILS_PORT(destination, "The storage that receives the newer entries.")),
              (saveDestination, UTILS_PORT(saveDestination, "Whether the destination is saved afterwards.")))
};

// ---- JSON ----

class JsonGetEnableLogging : public ScriptAction {
 public:
  // Takes no object to read from, since the switch belongs to the serializer itself. It is the one
  // that JsonSetEnableLogging changes, so a script that turns logging on for a while can read the
  // old setting here and put it back.
  UTILS_SCRIPT_NODE(JsonGetEnableLogging)
  OutPort<bool> result;
  VESK_FIELDS(JsonGetEnableLogging, ScriptAction,
              (result, ScriptPortAttribute("enableLogging", "Whether the serializer logs.")))
};

class JsonSetEnableLogging : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(JsonSetEnableLogging)
  InPort<bool> enableLogging;
  VESK_FIELDS(JsonSetEnableLogging, ScriptAction,
              (enableLogging, UTILS_PORT(enableLogging, "Whether the serializer logs.")))
};

// Makes a new object from the text, while JsonCallDeserialize2 fills one that exists already. As a
// branch it has a path for text that could not be read.
class JsonCallDeserialize : public BranchScriptAction {
 public:
  // The constructor below turns bindings off for the type port, so the type is set on the node
  // itself and cannot come from another node while the script runs. The type of obj depends on it
  // and has to be known before then.
  UTILS_SCRIPT_NODE(JsonCallDeserialize)
  JsonCallDeserialize() { type.SetAllowBindings(false); }
  // Overridden by the three nodes that have a dynamic output port, whose type follows from the
  // node's inputs and cannot be written into the class.
  void OnModified() override;
  InPort<std::string> json;
  // The value of this port is a type and not an instance: TypeDescriptorType is the type of type
  // values.
  FixedTypeInputPort type{::Engine::Value::TypeDescriptorType()};
  InPort<bool> optimized{false};
  DynamicOutputPort obj;
  VESK_FIELDS(JsonCallDeserialize, BranchScriptAction, (json, UTILS_PORT(json, "The JSON text.")),
              (type, UTILS_PORT(type, "The type of the object to read.")),
              (optimized, UTILS_PORT(optimized, "Whether the text is in the compact format.")),
              (obj, UTILS_PORT(obj, "The object read, none when the text could not be read.")))
};

// Has no output port, because the result is the object passed in, with its members changed. Other
// holders of that object see the change too. It is no branch either, so the script does not learn
// of unreadable text by a path.
class JsonCallDeserialize2 : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(JsonCallDeserialize2)
  InPort<std::string> json;
  InPort<::Engine::Value> obj;
  InPort<bool> optimized{false};
  VESK_FIELDS(JsonCallDeserialize2, ScriptAction, (json, UTILS_PORT(json, "The JSON text.")),
              (obj, UTILS_PORT(obj, "The object whose members are filled.")),
              (optimized, UTILS_PORT(optimized, "Whether the text is in the compact format.")))
};

class JsonCallSerialize : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(JsonCallSerialize)
  InPort<::Engine::Value> obj;
  // Off unless set, so white space is kept by default. The deserialize nodes have a port of the
  // same name, which has to agree with the form the text was written in.
  InPort<bool> optimized{false};
  OutPort<std::string> result;
  VESK_FIELDS(JsonCallSerialize, ScriptAction, (obj, UTILS_PORT(obj, "The value to write.")),
              (optimized, UTILS_PORT(optimized, "Whether all white space is left out.")),
              (result, UTILS_PORT(result, "The JSON text.")))
};

// ---- shuffled collections ----

class CreateShuffledCollectionScriptAction : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(CreateShuffledCollectionScriptAction)
  void OnModified() override;
  // The collection type chosen from what feeds `array`; null when none is known.
  const ::Engine::TypeInfo* ChosenCollectionType() const { return collectionType_; }
  // Dynamic because the elements can be of several types, and the type that feeds the port decides
  // which collection is made.
  DynamicInputPort array{true};
  // With the elements 1, 1 and 2 and duplicates off, a cycle gives 1 once and 2 once. With
  // duplicates on, the three positions are drawn, so 1 comes twice and may do so in a row.
  InPort<bool> allowDuplicates{false};
  DynamicOutputPort collection;
  VESK_FIELDS(
      CreateShuffledCollectionScriptAction, ScriptAction,
      (array, UTILS_PORT(array, "The elements to draw from.")),
      (allowDuplicates,
       UTILS_PORT(allowDuplicates,
                  "Without duplicates every distinct value comes once per cycle and never twice in a row; "
                  "with duplicates positions are drawn, so equal values may follow each other.")),
      (collection, UTILS_PORT(collection, "The new shuffled collection.")))

 private:
  // Stays null until a type is chosen, so users of ChosenCollectionType have to test it first. It
  // points to a TypeInfo that the node does not own.
  const ::Engine::TypeInfo* collectionType_ = nullptr;
};

// Needs no array, as the two ends describe the elements. From 0 to 5 the collection holds 0, 1, 2,
// 3 and 4; with both ends equal the range holds no integer.
class CreateShuffledIntCollectionScriptAction : public ScriptAction {
 public:
  UTILS_SCRIPT_NODE(CreateShuffledIntCollectionScriptAction)
  InPort<int32_t> rangeMinimum{0};
  InPort<int32_t> rangeMaximum;
  // Fixed, unlike the output of CreateShuffledCollectionScriptAction, because this node can only
  // make a collection of integers.
  FixedTypeOutputPort collection{::Engine::TypeOf<Collections::ShuffledIntCollection>()};
  VESK_FIELDS(CreateShuffledIntCollectionScriptAction, ScriptAction,
              (rangeMinimum, UTILS_PORT(rangeMinimum, "The smallest integer.")),
              (rangeMaximum, UTILS_PORT(rangeMaximum, "The end of the range, not included.")),
              (collection, UTILS_PORT(collection, "The new shuffled collection.")))
};

class ResetShuffledCollection : public ScriptAction {
 public:
  // Works on the shared object behind the box, so the reset is seen by every node that draws from
  // the same collection.
  UTILS_SCRIPT_NODE(ResetShuffledCollection)
  FixedTypeInputPort collection{::Engine::TypeOf<Collections::IShuffledCollection>()};
  VESK_FIELDS(ResetShuffledCollection, ScriptAction,
              (collection, UTILS_PORT(collection, "The collection to reset.")))
};

class ShuffledCollectionGetNext : public ScriptAction {
 public:
  // Drawing moves the collection on. Two of these nodes fed by the same collection take turns in
  // one sequence and do not each get a sequence of their own.
  UTILS_SCRIPT_NODE(ShuffledCollectionGetNext)
  void OnModified() override;
  FixedTypeInputPort collection{::Engine::TypeOf<Collections::IShuffledCollection>()};
  // The element type depends on the collection that is connected, for example integers from a
  // ShuffledIntCollection, so the port has no fixed type.
  DynamicOutputPort next;
  VESK_FIELDS(ShuffledCollectionGetNext, ScriptAction,
              (collection, UTILS_PORT(collection, "The collection to draw from.")),
              (next, UTILS_PORT(next, "The drawn element.")))
};

// ---- spreading across the screen ----
// `objects` takes a list of scene objects (a list value or a typed array of scene-object values).

class DistributeCollidersEvenlyScriptAction : public ScriptAction {
 public:
  // The objects port is a plain dynamic value because the list comes in two forms, a list value or
  // a typed array, which detail::ElementsOf turns into the same vector.
  UTILS_SCRIPT_NODE(DistributeCollidersEvenlyScriptAction)
  InPort<::Engine::Value> objects;
  FixedTypeInputPort camera{::Engine::TypeOf<::Engine::Camera>()};
  // AllowNullAttribute marks an unset camera as valid input and not as a missing one, which the
  // fall back to the main camera depends on.
  VESK_FIELDS(DistributeCollidersEvenlyScriptAction, ScriptAction,
              (objects,
               UTILS_PORT(objects, "The objects to spread, each with a collider of its own or below it.")),
              (camera, UTILS_PORT(camera, "The camera whose view is used; the main camera when none."),
               VeskScript::AllowNullAttribute()))
};

class DistributeTransformsEvenlyScriptAction : public ScriptAction {
 public:
  // Has the same ports as DistributeCollidersEvenlyScriptAction but asks for no collider, so it
  // also fits objects that have none.
  UTILS_SCRIPT_NODE(DistributeTransformsEvenlyScriptAction)
  InPort<::Engine::Value> objects;
  FixedTypeInputPort camera{::Engine::TypeOf<::Engine::Camera>()};
  VESK_FIELDS(DistributeTransformsEvenlyScriptAction, ScriptAction,
              (objects, UTILS_PORT(objects, "The objects to spread.")),
              (camera, UTILS_PORT(camera, "The camera whose view is used; the main camera when none."),
               VeskScript::AllowNullAttribute()))
};

#undef UTILS_STORAGE_PORT
#undef UTILS_KEY_PORT
#undef UTILS_POSITIVE
#undef UTILS_PORT
#undef UTILS_SCRIPT_NODE

}  // namespace Utils::ScriptingNodes
