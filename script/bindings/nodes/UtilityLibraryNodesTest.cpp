#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/compression/Deflate.h"
#include "core/crypto/CRC.h"
#include "core/crypto/HashUtils.h"
#include "core/crypto/HexUtils.h"
#include "core/json/Json.h"
#include "core/storage/LocalFileStorage.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Log.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/Screen.h"
#include "platform/scene/TestWorld.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptTestNodes.h"
#include "tests/peers/TempFolder.h"

namespace UtilityNodesTest {

struct Progress {
  int stars = 0;
  std::string level;
  VESK_RECORD(Progress, stars, level)
};

// Keeps what `value` reads and, by name, that it ran.
class ProbeAction : public VeskScript::ScriptAction {
 public:
  VESK_SCRIPT_NODE(ProbeAction)
  static std::vector<std::pair<std::string, ::Engine::Value>>& Log() {
    static std::vector<std::pair<std::string, ::Engine::Value>> log;
    return log;
  }
  void OnExecuted() override {
    Log().emplace_back(name, value.GetValue());
    SetAsDone();
  }
  std::string name;
  VeskScript::InPort<::Engine::Value> value;
  VESK_FIELDS(ProbeAction, VeskScript::ScriptAction, (value, VeskScript::ScriptPortAttribute("value", "")))
};

}  // namespace UtilityNodesTest

namespace Utils::ScriptingNodes {
namespace {

namespace fs = std::filesystem;
using UtilityNodesTest::ProbeAction;
using UtilityNodesTest::Progress;
using VeskScript::ScriptNode;

Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }
::Engine::Value V(const Bytes& bytes) { return ::Engine::Value::From(bytes); }
std::string Hex(const Bytes& bytes) { return HexUtils::BytesToHex(bytes); }

// A readable form of a port value: "none", hexadecimal for bytes, the key for an entry.
std::string Show(const ::Engine::Value& value) {
  if (value.IsNull()) return "none";
  if (auto* bytes = value.As<Bytes>()) return bytes->empty() ? "none" : Hex(*bytes);
  if (auto entry = UnboxEntry(value)) return "entry:" + entry->Key();
  if (auto* text = value.AsString()) return text->empty() ? "none" : *text;
  return value.ToString();
}

// One node run from an event: its inputs by key, the output read (by display name) from a probe on
// onFinished, the path taken, and the error text expected in the log.
struct Case {
  std::string label;
  const ::Engine::TypeInfo* node;
  std::vector<std::pair<std::string, ::Engine::Value>> inputs;
  std::string output = {};
  std::string expected = {};
  std::string path = {};  // "onTrue", "onFalse" or "" for neither
  std::string error = {};
};

class UtilityLibraryNodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::Engine::ApplicationOptions options;
    options.dataFolder = folder_.Path() + "/app";
    ::Engine::Application::Configure(options);
    VeskScriptTest::RegisterScriptTestNodes();
    RegisterUtilityLibraryNodes();
    VeskScript::ScriptNodeFactory::Register<ProbeAction>();
    storePath_ = ::Engine::Application::PersistentDataPath() + "/nodes.save";
    store_ = std::make_shared<IO::LocalFileStorage>(storePath_);
    store_->SetStringData("alpha", false, "abc");
    store_->SetByteData("beta", false, B("\x0a\xff"));
  }
  void TearDown() override {
    if (store_) store_->Dispose();
    store_.reset();
    ::Engine::Application::Configure({});
    ::Engine::Application::SetIsEditor(false);
    VeskScript::ScriptDebugger::OnStop();
  }

  ::Engine::Value Store() const { return BoxStorage(store_); }
  ::Engine::Value Entry(const std::string& key) const { return BoxEntry(store_->GetEntry(key)); }

  // Runs the case in a fresh script and checks what it gives.
  void Check(const Case& c) {
    SCOPED_TRACE(c.label);
    ProbeAction::Log().clear();
    ::Engine::LogCapture log;
    VeskScript::Script script(false, false, ::Engine::Guid::NewGuid(), "Nodes", "Nodes");
    script.CreateNewStage();
    VeskScript::ScriptStage& stage = *script.GetStage(0);
    auto* event = stage.CreateNode<VeskScriptTest::TestEvent>();
    auto* node = dynamic_cast<VeskScript::ScriptAction*>(stage.CreateNode(*c.node));
    ASSERT_NE(nullptr, node);
    for (const auto& [key, value] : c.inputs) {
      VeskScript::InputPort* port = node->FindInputPort(key);
      ASSERT_NE(nullptr, port) << key;
      port->SetDefaultValue(value);
    }
    event->onEvent.AddAction(node);
    auto* finished = stage.CreateNode<ProbeAction>();
    finished->name = "onFinished";
    node->onFinished.AddAction(finished);
    if (!c.output.empty()) {
      VeskScript::OutputPort* out = nullptr;
      for (auto* port : node->OutputPorts())
        if (port->DisplayName() == c.output && !out) out = port;
      ASSERT_NE(nullptr, out) << c.output;
      finished->value.SetBoundPort(out);
    }
    if (auto* branch = dynamic_cast<VeskScript::BranchScriptAction*>(node)) {
      for (auto* port : {&branch->onTrue, &branch->onFalse}) {
        auto* probe = stage.CreateNode<ProbeAction>();
        probe->name = port == &branch->onTrue ? "onTrue" : "onFalse";
        port->AddAction(probe);
      }
    }
    script.Activate(0);
    ASSERT_TRUE(event->Fire());
    script.Update(0);
    EXPECT_FALSE(event->IsBusy());

    std::string path;
    std::string shown;
    for (const auto& [name, value] : ProbeAction::Log()) {
      if (name == "onFinished")
        shown = Show(value);
      else
        path += name;
    }
    EXPECT_EQ(c.path, path);
    if (!c.output.empty()) {
      EXPECT_EQ(c.expected, shown);
    }
    if (c.error.empty()) {
      EXPECT_EQ(0, log.Count(::Engine::LogType::Error) + log.Count(::Engine::LogType::Exception));
    } else {
      EXPECT_TRUE(log.Contains(c.error)) << c.error;
    }
  }

  Peers::TempFolder folder_;
  std::string storePath_;
  std::shared_ptr<IO::LocalFileStorage> store_;
};

template <class T>
const ::Engine::TypeInfo* N() {
  return &::Engine::TypeOf<T>();
}

const std::string kAbcCrc = "891568578";  // 0x352441C2
const std::string kAbcSha1 = "a9993e364706816aba3e25717850c26c9cd0d89d";
const std::string kAbcSha256 = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

TEST_F(UtilityLibraryNodesTest, ByteAndTextNodesGiveTheLibraryResults) {
  const Bytes abcd = B("abcd");
  const Bytes text = B("hello hello hello hello");
  const Bytes packed = IO::Compression::Deflate::Compress(text, CompressionLevel::Level9);
  Bytes framed = B("xx");
  framed.insert(framed.end(), packed.begin(), packed.end());
  const std::string sha512 = Hex(HashUtils::ComputeSHA512(std::string_view("abc")));
  const Case cases[] = {
      {"crc of no text", N<CRCCallComputeCRC32_0>(), {}, "result", "0"},
      {"crc of a text", N<CRCCallComputeCRC32_0>(), {{"text", "abc"}}, "result", kAbcCrc},
      {"crc of bytes", N<CRCCallComputeCRC32_1>(), {{"data", V(B("abc"))}}, "result", kAbcCrc},
      {"crc of no bytes", N<CRCCallComputeCRC32_1>(), {}, "result", "0"},
      {"crc of a range", N<CRCCallComputeCRC32_2>(), {{"data", V(abcd)}, {"count", 3}}, "result", kAbcCrc},
      {"crc of no bytes in range", N<CRCCallComputeCRC32_2>(), {}, "result", "0"},
      {"crc offset past the end",
       N<CRCCallComputeCRC32_2>(),
       {{"data", V(abcd)}, {"offset", 4}},
       "result",
       "0",
       "",
       "(Parameter 'offset')"},
      {"crc count past the end",
       N<CRCCallComputeCRC32_2>(),
       {{"data", V(abcd)}, {"count", 5}},
       "result",
       "0",
       "",
       "(Parameter 'count')"},
      {"compress", N<CompressionCallCompress0>(), {{"data", V(text)}}, "result", Hex(packed)},
      {"compress at level 1",
       N<CompressionCallCompress0>(),
       {{"data", V(text)}, {"level", ::Engine::Value::From(CompressionLevel::Level1)}},
       "result",
       Hex(IO::Compression::Deflate::Compress(text, CompressionLevel::Level1))},
      {"compress nothing", N<CompressionCallCompress0>(), {}, "result", "none", "", "(Parameter 'data')"},
      {"compress a range",
       N<CompressionCallCompress1>(),
       {{"data", V(abcd)}, {"offset", 1}, {"count", 2}},
       "result",
       Hex(IO::Compression::Deflate::Compress(B("bc"), CompressionLevel::Level9))},
      {"decompress with no expected size",
       N<CompressionCallDecompress0>(),
       {{"data", V(packed)}},
       "result",
       Hex(text)},
      {"decompress corrupt data",
       N<CompressionCallDecompress0>(),
       {{"data", V(B("\xff\xff\xff\xff"))}},
       "result",
       "none",
       "",
       "Exception executing a ScriptAction [CompressionCallDecompress0]!"},
      {"decompress a range",
       N<CompressionCallDecompress1>(),
       {{"data", V(framed)},
        {"offset", 2},
        {"count", static_cast<int32_t>(packed.size())},
        {"expectedSize", 4}},
       "result",
       Hex(text)},
      {"sha-1 of a text", N<HashUtilsCallComputeSHA1_0>(), {{"text", "abc"}}, "result", kAbcSha1},
      {"sha-1 of no text", N<HashUtilsCallComputeSHA1_0>(), {}, "result", "none", "", "(Parameter 'text')"},
      {"sha-1 of bytes", N<HashUtilsCallComputeSHA1_1>(), {{"buffer", V(B("abc"))}}, "result", kAbcSha1},
      {"sha-1 of no bytes",
       N<HashUtilsCallComputeSHA1_1>(),
       {},
       "result",
       "none",
       "",
       "(Parameter 'buffer')"},
      {"sha-1 of a range",
       N<HashUtilsCallComputeSHA1_2>(),
       {{"buffer", V(abcd)}, {"count", 3}},
       "result",
       kAbcSha1},
      {"sha-256 of a text", N<HashUtilsCallComputeSHA256_0>(), {{"text", "abc"}}, "result", kAbcSha256},
      {"sha-256 of bytes",
       N<HashUtilsCallComputeSHA256_1>(),
       {{"buffer", V(B("abc"))}},
       "result",
       kAbcSha256},
      {"sha-256 of a range",
       N<HashUtilsCallComputeSHA256_2>(),
       {{"buffer", V(abcd)}, {"count", 3}},
       "result",
       kAbcSha256},
      {"sha-256 of a range past the end",
       N<HashUtilsCallComputeSHA256_2>(),
       {{"buffer", V(abcd)}, {"offset", -1}},
       "result",
       "none",
       "",
       "(Parameter 'offset')"},
      {"sha-512 of a text", N<HashUtilsCallComputeSHA512_0>(), {{"text", "abc"}}, "result", sha512},
      {"sha-512 of bytes", N<HashUtilsCallComputeSHA512_1>(), {{"buffer", V(B("abc"))}}, "result", sha512},
      {"sha-512 of a range",
       N<HashUtilsCallComputeSHA512_2>(),
       {{"buffer", V(abcd)}, {"count", 3}},
       "result",
       sha512},
      {"bytes to hex", N<HexUtilsCallBytesToHex>(), {{"bytes", V(B("\x0a\xff"))}}, "result", "0aff"},
      {"no bytes to hex", N<HexUtilsCallBytesToHex>(), {}, "result", "none", "", "(Parameter 'bytes')"},
      {"upper-case hex", N<HexUtilsCallHexToBytes>(), {{"hex", "0AFF"}}, "result", "0aff"},
      {"lower-case hex", N<HexUtilsCallHexToBytes>(), {{"hex", "0aff"}}, "result", "0aff"},
      {"no hex", N<HexUtilsCallHexToBytes>(), {}, "result", "none", "", "(Parameter 'hex')"},
      {"odd hex",
       N<HexUtilsCallHexToBytes>(),
       {{"hex", "0af"}},
       "result",
       "none",
       "",
       "The hex length must be an even number."},
      {"bad hex",
       N<HexUtilsCallHexToBytes>(),
       {{"hex", "0g"}},
       "result",
       "none",
       "",
       "Invalid hex character: g"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(UtilityLibraryNodesTest, StorageAndEntryNodesReadAndBranch) {
  const std::string missing = "The input 'storage' has not been set.";
  const std::string noEntry = "The input 'entry' has not been set.";
  const ::Engine::Value s = Store();
  const Case cases[] = {
      {"count never branches", N<IStorageGetCount>(), {{"storage", s}}, "count", "2"},
      {"count without storage", N<IStorageGetCount>(), {}, "count", "0", "", missing},
      {"unsaved changes", N<IStorageGetIsModified>(), {{"storage", s}}, "result", "True", "onTrue"},
      {"modified without storage", N<IStorageGetIsModified>(), {}, "result", "False", "onFalse", missing},
      {"total size",
       N<IStorageGetTotalSize>(),
       {{"storage", s}},
       "totalSize",
       std::to_string(store_->TotalSize())},
      {"contains a key", N<IStorageCallContainsKey>(), {{"storage", s}, {"key", "alpha"}}, "", "", "onTrue"},
      {"lacks a key", N<IStorageCallContainsKey>(), {{"storage", s}, {"key", "gamma"}}, "", "", "onFalse"},
      {"contains without storage",
       N<IStorageCallContainsKey>(),
       {{"key", "alpha"}},
       "",
       "",
       "onFalse",
       missing},
      {"byte data", N<IStorageCallGetByteData>(), {{"storage", s}, {"key", "beta"}}, "result", "0aff"},
      {"absent byte data",
       N<IStorageCallGetByteData>(),
       {{"storage", s}, {"key", "gamma"}},
       "result",
       "none"},
      {"entry",
       N<IStorageCallGetEntry>(),
       {{"storage", s}, {"key", "alpha"}},
       "entry",
       "entry:alpha",
       "onTrue"},
      {"absent entry",
       N<IStorageCallGetEntry>(),
       {{"storage", s}, {"key", "gamma"}},
       "entry",
       "none",
       "onFalse"},
      {"entry without storage",
       N<IStorageCallGetEntry>(),
       {{"key", "alpha"}},
       "entry",
       "none",
       "onFalse",
       missing},
      {"string data", N<IStorageCallGetStringData>(), {{"storage", s}, {"key", "alpha"}}, "result", "abc"},
      {"absent string data",
       N<IStorageCallGetStringData>(),
       {{"storage", s}, {"key", "gamma"}},
       "result",
       "none"},
      {"try bytes",
       N<IStorageCallTryGetByteData>(),
       {{"storage", s}, {"key", "beta"}},
       "data",
       "0aff",
       "onTrue"},
      {"try absent bytes",
       N<IStorageCallTryGetByteData>(),
       {{"storage", s}, {"key", "gamma"}},
       "data",
       "none",
       "onFalse"},
      {"try text",
       N<IStorageCallTryGetStringData>(),
       {{"storage", s}, {"key", "alpha"}},
       "data",
       "abc",
       "onTrue"},
      {"try absent text",
       N<IStorageCallTryGetStringData>(),
       {{"storage", s}, {"key", "gamma"}},
       "data",
       "none",
       "onFalse"},
      {"remove absent key",
       N<IStorageCallRemoveKey>(),
       {{"storage", s}, {"key", "gamma"}},
       "",
       "",
       "onFalse"},
      {"entry crc", N<IStorageEntryGetCRC>(), {{"entry", Entry("alpha")}}, "cRC", kAbcCrc},
      {"crc without entry", N<IStorageEntryGetCRC>(), {}, "cRC", "0", "", noEntry},
      {"entry not secured", N<IStorageEntryGetIsSecured>(), {{"entry", Entry("alpha")}}, "", "", "onFalse"},
      {"secured without entry", N<IStorageEntryGetIsSecured>(), {}, "", "", "onFalse", noEntry},
      {"entry key", N<IStorageEntryGetKey>(), {{"entry", Entry("beta")}}, "key", "beta"},
      {"key without entry", N<IStorageEntryGetKey>(), {}, "key", "none", "", noEntry},
      {"entry size", N<IStorageEntryGetSize>(), {{"entry", Entry("alpha")}}, "size", "3"},
      {"size without entry", N<IStorageEntryGetSize>(), {}, "size", "0", "", noEntry},
      {"last change without entry",
       N<IStorageEntryGetLastModifiedUtc>(),
       {},
       "lastModifiedUtc",
       ::Engine::Value(::Engine::DateTime::MinValue()).ToString(),
       "",
       noEntry},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(UtilityLibraryNodesTest, StorageNodesChangeTheStorage) {
  const ::Engine::Value s = Store();
  Check(
      {"set bytes", N<IStorageCallSetByteData0>(), {{"storage", s}, {"key", "one"}, {"data", V(B("xyz"))}}});
  EXPECT_EQ("xyz", store_->GetStringData("one").value_or(""));
  Check({"set a range",
         N<IStorageCallSetByteData1>(),
         {{"storage", s}, {"key", "two"}, {"data", V(B("wxyz"))}, {"offset", 1}, {"count", 2}}});
  EXPECT_EQ("xy", store_->GetStringData("two").value_or(""));
  Check({"set a range past the end",
         N<IStorageCallSetByteData1>(),
         {{"storage", s}, {"key", "three"}, {"data", V(B("wxyz"))}, {"offset", 3}, {"count", 2}},
         "",
         "",
         "",
         "(Parameter 'count')"});
  EXPECT_FALSE(store_->ContainsKey("three"));
  Check({"set text", N<IStorageCallSetStringData>(), {{"storage", s}, {"key", "four"}, {"text", "héllo"}}});
  EXPECT_EQ("héllo", store_->GetStringData("four").value_or(""));
  Check({"set a record",
         N<IStorageCallSetData>(),
         {{"storage", s}, {"key", "five"}, {"data", ::Engine::Value::Box(Progress{3, "A1"})}}});
  EXPECT_EQ("{\"stars\":3,\"level\":\"A1\"}", store_->GetStringData("five").value_or(""));
  Check({"set no value",
         N<IStorageCallSetData>(),
         {{"storage", s}, {"key", "six"}},
         "",
         "",
         "",
         "(Parameter 'data')"});
  Check({"set with an empty key",
         N<IStorageCallSetStringData>(),
         {{"storage", s}, {"text", "x"}},
         "",
         "",
         "",
         "The key cannot be empty."});
  Check({"set without storage",
         N<IStorageCallSetStringData>(),
         {{"key", "seven"}, {"text", "x"}},
         "",
         "",
         "",
         "The input 'storage' has not been set."});
  Check({"remove a key", N<IStorageCallRemoveKey>(), {{"storage", s}, {"key", "one"}}, "", "", "onTrue"});
  EXPECT_FALSE(store_->ContainsKey("one"));
  Check({"save", N<IStorageCallSave>(), {{"storage", s}}, "", "", "onTrue"});
  EXPECT_FALSE(store_->IsModified());
  Check({"nothing to save any more", N<IStorageGetIsModified>(), {{"storage", s}}, "", "", "onFalse"});
  Check({"clear", N<IStorageCallClear>(), {{"storage", s}}});
  EXPECT_EQ(0, store_->Count());
}

TEST_F(UtilityLibraryNodesTest, MergeCopiesIntoTheDestinationOnlyWhenBothAreSet) {
  auto other =
      std::make_shared<IO::LocalFileStorage>(::Engine::Application::PersistentDataPath() + "/other.save");
  const ::Engine::Value s = Store();
  const ::Engine::Value d = BoxStorage(other);
  Check({"only a source",
         N<StorageHelperCallMergeStorages>(),
         {{"source", s}},
         "",
         "",
         "",
         "The input 'destination' has not been set."});
  Check({"only a destination",
         N<StorageHelperCallMergeStorages>(),
         {{"destination", d}},
         "",
         "",
         "",
         "The input 'source' has not been set."});
  Check({"neither",
         N<StorageHelperCallMergeStorages>(),
         {},
         "",
         "",
         "",
         "The inputs 'source' and 'destination' have not been set."});
  EXPECT_EQ(0, other->Count());
  Check({"both, saved",
         N<StorageHelperCallMergeStorages>(),
         {{"source", s}, {"destination", d}, {"saveDestination", true}}});
  EXPECT_EQ("abc", other->GetStringData("alpha").value_or(""));
  EXPECT_EQ(2, other->Count());
  EXPECT_FALSE(other->IsModified());
  other->Dispose();
}

TEST_F(UtilityLibraryNodesTest, JsonNodesWriteAndReadRegisteredTypes) {
  const ::Engine::Value progressType = ::Engine::Value::OfType(::Engine::TypeOf<Progress>());
  const Case cases[] = {
      {"serialize compact",
       N<JsonCallSerialize>(),
       {{"obj", ::Engine::Value::Box(Progress{2, "B"})}, {"optimized", true}},
       "result",
       "{\"stars\":2,\"level\":\"B\"}"},
      {"serialize a number", N<JsonCallSerialize>(), {{"obj", 5}}, "result", "5"},
      {"serialize nothing", N<JsonCallSerialize>(), {}, "result", "null"},
      {"deserialize a record",
       N<JsonCallDeserialize>(),
       {{"json", "{\"stars\":4}"}, {"type", progressType}},
       "result",
       "True",
       "onTrue"},
      {"deserialize bad text",
       N<JsonCallDeserialize>(),
       {{"json", "{\"stars\":"}, {"type", progressType}},
       "obj",
       "none",
       "onFalse"},
      {"deserialize without a type", N<JsonCallDeserialize>(), {{"json", "{}"}}, "obj", "none", "onFalse"},
      {"deserialize into nothing",
       N<JsonCallDeserialize2>(),
       {{"json", "{}"}},
       "",
       "",
       "",
       "The input 'obj' has not been set!"},
  };
  for (const Case& c : cases) Check(c);

  // The read object comes out typed, and a second read fills an existing one.
  VeskScript::Script script(false, false, ::Engine::Guid::NewGuid(), "Json", "Json");
  script.CreateNewStage();
  auto* read = script.GetStage(0)->CreateNode<JsonCallDeserialize>();
  read->type.SetDefaultValue(progressType);
  EXPECT_EQ(&::Engine::TypeOf<Progress>(), &read->obj.OutputType());
  auto progress = std::make_shared<Progress>(Progress{1, "C"});
  auto* fill = script.GetStage(0)->CreateNode<JsonCallDeserialize2>();
  fill->json.SetDefault("{\"level\":\"D\"}");
  fill->obj.SetDefault(::Engine::Value::Box(progress, ::Engine::TypeOf<Progress>()));
  script.Activate(0);
  fill->ExecuteNow(script, nullptr);
  EXPECT_EQ(1, progress->stars);
  EXPECT_EQ("D", progress->level);

  const bool before = Json::EnableLogging();
  Check({"logging off", N<JsonSetEnableLogging>(), {{"enableLogging", false}}});
  Check({"logging read", N<JsonGetEnableLogging>(), {}, "enableLogging", "False"});
  Check({"logging on", N<JsonSetEnableLogging>(), {{"enableLogging", true}}});
  EXPECT_TRUE(Json::EnableLogging());
  Json::SetEnableLogging(before);
}

TEST_F(UtilityLibraryNodesTest, ShuffleNodesReportMissingCollectionsAndReversedRanges) {
  const Case cases[] = {
      {"reversed range",
       N<CreateShuffledIntCollectionScriptAction>(),
       {{"rangeMinimum", 6}, {"rangeMaximum", 3}},
       "collection",
       "none",
       "",
       "The minimum value is greater than the maximum value."},
      {"no array",
       N<CreateShuffledCollectionScriptAction>(),
       {},
       "collection",
       "none",
       "",
       "The input port \"array\" is null!"},
      {"next of nothing",
       N<ShuffledCollectionGetNext>(),
       {},
       "next",
       "none",
       "",
       "The input port \"collection\" is null!"},
      {"reset nothing",
       N<ResetShuffledCollection>(),
       {},
       "",
       "",
       "",
       "The input port \"collection\" is null!"},
  };
  for (const Case& c : cases) Check(c);
}

// Draws `draws` values through a create node feeding a get-next node, in one script.
class ShuffleRun {
 public:
  ShuffleRun() : script_(false, false, ::Engine::Guid::NewGuid(), "Shuffle", "Shuffle") {
    script_.CreateNewStage();
    stage_ = script_.GetStage(0);
  }
  template <class Create>
  Create& Make() {
    auto* create = stage_->CreateNode<Create>();
    // The collection lives while the flow after the create node runs.
    auto* hold = stage_->CreateNode<VeskScriptTest::WaitAction>();
    hold->frames = 1000;
    create->onFinished.AddAction(hold);
    next_ = stage_->CreateNode<ShuffledCollectionGetNext>();
    next_->collection.SetBoundPort(&create->collection);
    probe_ = stage_->CreateNode<ProbeAction>();
    probe_->value.SetBoundPort(&next_->next);
    next_->onFinished.AddAction(probe_);
    create_ = create;
    return *create;
  }
  std::vector<::Engine::Value> Draw(int draws) {
    script_.Activate(0);
    create_->ExecuteNow(script_, nullptr);
    std::vector<::Engine::Value> out;
    for (int i = 0; i < draws; ++i) {
      ProbeAction::Log().clear();
      next_->ExecuteNow(script_, nullptr);
      script_.Update(0);
      if (!ProbeAction::Log().empty()) out.push_back(ProbeAction::Log().back().second);
    }
    return out;
  }
  ShuffledCollectionGetNext& Next() { return *next_; }

 private:
  VeskScript::Script script_;
  VeskScript::ScriptStage* stage_;
  VeskScript::ScriptAction* create_ = nullptr;
  ShuffledCollectionGetNext* next_ = nullptr;
  ProbeAction* probe_ = nullptr;
};

TEST_F(UtilityLibraryNodesTest, IntRangesDrawEachValueOncePerCycle) {
  {
    ShuffleRun run;
    auto& create = run.Make<CreateShuffledIntCollectionScriptAction>();
    create.rangeMinimum.SetDefault(3);
    create.rangeMaximum.SetDefault(3);
    EXPECT_EQ(&::Engine::TypeOf<int32_t>(), &run.Next().next.OutputType());
    for (const auto& v : run.Draw(4)) EXPECT_EQ(::Engine::Value(3), v);
  }
  {
    ShuffleRun run;
    auto& create = run.Make<CreateShuffledIntCollectionScriptAction>();
    create.rangeMinimum.SetDefault(3);
    create.rangeMaximum.SetDefault(6);
    auto drawn = run.Draw(6);
    ASSERT_EQ(6u, drawn.size());
    std::set<int32_t> first, second;
    for (int i = 0; i < 3; ++i) first.insert(*drawn[i].TryGet<int32_t>());
    for (int i = 3; i < 6; ++i) second.insert(*drawn[i].TryGet<int32_t>());
    EXPECT_EQ((std::set<int32_t>{3, 4, 5}), first);
    EXPECT_EQ((std::set<int32_t>{3, 4, 5}), second);
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(drawn[i] == drawn[i - 1]);
  }
}

TEST_F(UtilityLibraryNodesTest, ArraysOfTextsGiveATextCollectionWithATextOutput) {
  ShuffleRun run;
  auto& create = run.Make<CreateShuffledCollectionScriptAction>();
  create.array.SetDefaultValue(::Engine::Value::From(std::vector<std::string>{"cat", "dog"}));
  EXPECT_EQ(&::Engine::TypeOf<Collections::ShuffledStringCollection>(), create.ChosenCollectionType());
  EXPECT_EQ(&::Engine::TypeOf<Collections::ShuffledStringCollection>(), &create.collection.OutputType());
  // The next node learns the element type from the collection type feeding it.
  run.Next().OnModified();
  EXPECT_EQ(&::Engine::TypeOf<std::string>(), &run.Next().next.OutputType());
  auto drawn = run.Draw(4);
  ASSERT_EQ(4u, drawn.size());
  std::set<std::string> seen;
  for (const auto& v : drawn) seen.insert(*v.AsString());
  EXPECT_EQ((std::set<std::string>{"cat", "dog"}), seen);
  // Two values without duplicates alternate.
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(drawn[i] == drawn[i - 1]);
}

TEST_F(UtilityLibraryNodesTest, FileCrcReadsOnlySmallFilesInsideTheAppFolders) {
  const std::string inside = ::Engine::Application::PersistentDataPath() + "/abc.txt";
  ::Engine::Files::WriteAllText(inside, "abc");
  const std::string cached = ::Engine::Application::TemporaryCachePath() + "/abc.txt";
  ::Engine::Files::CreateDirectory(::Engine::Application::TemporaryCachePath());
  ::Engine::Files::WriteAllText(cached, "abc");
  const std::string outside = folder_ / "outside.txt";
  ::Engine::Files::WriteAllText(outside, "abc");
  const std::string big = ::Engine::Application::PersistentDataPath() + "/big.bin";
  ::Engine::Files::WriteAllText(big, "x");
  fs::resize_file(big, static_cast<uintmax_t>(MaxNodeDataSize) + 1);
  const std::string limit = ::Engine::Application::PersistentDataPath() + "/limit.bin";
  ::Engine::Files::WriteAllText(limit, "x");
  fs::resize_file(limit, static_cast<uintmax_t>(MaxNodeDataSize));
  const std::string sneaky = ::Engine::Application::PersistentDataPath() + "/../../outside.txt";
  const std::string linked = ::Engine::Application::PersistentDataPath() + "/link.txt";
  fs::create_symlink(outside, linked);

  const Case cases[] = {
      {"inside the data folder", N<CRCCallComputeFileCRC32>(), {{"filePath", inside}}, "result", kAbcCrc},
      {"inside the cache", N<CRCCallComputeFileCRC32>(), {{"filePath", cached}}, "result", kAbcCrc},
      {"missing inside", N<CRCCallComputeFileCRC32>(), {{"filePath", inside + ".gone"}}, "result", "0"},
      {"no path", N<CRCCallComputeFileCRC32>(), {}, "result", "0"},
      {"outside",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", outside}},
       "result",
       "0",
       "",
       "outside the app's folders"},
      {"climbing out",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", sneaky}},
       "result",
       "0",
       "",
       "outside the app's folders"},
      {"linked out",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", linked}},
       "result",
       "0",
       "",
       "outside the app's folders"},
      {"too large",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", big}},
       "result",
       "0",
       "",
       "is larger than 67108864"},
      {"at the limit",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", limit}},
       "result",
       std::to_string(CRC::ComputeCRC32(std::span<const uint8_t>(::Engine::Files::ReadAllBytes(limit))))},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(UtilityLibraryNodesTest, DecompressStopsPastTheSizeLimit) {
  const Bytes limit(static_cast<size_t>(MaxNodeDataSize), 0);
  const Bytes over(static_cast<size_t>(MaxNodeDataSize) + 1, 0);
  const Bytes packedLimit = IO::Compression::Deflate::Compress(limit, CompressionLevel::Level9);
  const Bytes packedOver = IO::Compression::Deflate::Compress(over, CompressionLevel::Level9);
  Check({"past the limit",
         N<CompressionCallDecompress0>(),
         {{"data", V(packedOver)}},
         "result",
         "none",
         "",
         "larger than 67108864 bytes"});
  Check({"range past the limit",
         N<CompressionCallDecompress1>(),
         {{"data", V(packedOver)}, {"count", static_cast<int32_t>(packedOver.size())}},
         "result",
         "none",
         "",
         "larger than 67108864 bytes"});

  // At the limit the whole data comes back.
  VeskScript::Script script(false, false, ::Engine::Guid::NewGuid(), "Inflate", "Inflate");
  script.CreateNewStage();
  auto* inflate = script.GetStage(0)->CreateNode<CompressionCallDecompress0>();
  auto* wait = script.GetStage(0)->CreateNode<VeskScriptTest::WaitAction>();
  wait->frames = 2;
  inflate->onFinished.AddAction(wait);
  inflate->data.SetDefault(packedLimit);
  script.Activate(0);
  inflate->ExecuteNow(script, nullptr);
  script.Update(0);
  EXPECT_EQ(limit, inflate->result.Value());
}

}  // namespace
}  // namespace Utils::ScriptingNodes

namespace Utils::ScriptingNodes {
namespace {

class UtilityScreenNodesTest : public ::Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    ::Engine::Screen::SetResolution(1920, 1080);
    VeskScriptTest::RegisterScriptTestNodes();
    RegisterUtilityLibraryNodes();
    script_ =
        std::make_unique<VeskScript::Script>(false, false, ::Engine::Guid::NewGuid(), "Screen", "Screen");
    script_->CreateNewStage();
    script_->Activate(0);
  }
  void TearDown() override {
    script_.reset();
    TestWorld::TearDown();
  }
  static ::Engine::Camera* MakeCamera(bool main) {
    auto* object = ::Engine::GameObject::Create("Camera");
    if (main) object->SetTag("MainCamera");
    auto* camera = object->AddComponent<::Engine::Camera>();
    camera->orthographic = true;
    object->transform()->SetPosition({0, 0, -10});
    return camera;
  }
  static ::Engine::GameObject* MakeAt(::Engine::Vector3 position, const char* name = "Item") {
    auto* object = ::Engine::GameObject::Create(name);
    object->transform()->SetPosition(position);
    return object;
  }
  static ::Engine::Value ListOf(const std::vector<::Engine::GameObject*>& objects) {
    auto list = std::make_shared<::Engine::ValueList>();
    for (auto* object : objects) list->push_back(::Engine::ObjectValue(object));
    return ::Engine::Value(list);
  }
  template <class T>
  void Run(const ::Engine::Value& objects, ::Engine::Camera* camera = nullptr) {
    auto* node = script_->GetStage(0)->CreateNode<T>();
    node->objects.SetDefault(objects);
    if (camera) node->camera.SetDefaultValue(::Engine::ObjectValue(camera));
    node->ExecuteNow(*script_, nullptr);
    EXPECT_FALSE(node->IsExecuting());
  }

  std::unique_ptr<VeskScript::Script> script_;
};

TEST_F(UtilityScreenNodesTest, TransformsSpreadEvenlyOverTheGivenOrMainCamera) {
  struct Case {
    bool mainCamera;
    bool givenCamera;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SetUp();
    ::Engine::Camera* camera = MakeCamera(c.mainCamera);
    std::vector<::Engine::GameObject*> objects{MakeAt({0, 0, 0}), MakeAt({0, 1, 2}), MakeAt({5, 2, 4})};
    Run<DistributeTransformsEvenlyScriptAction>(ListOf(objects), c.givenCamera ? camera : nullptr);
    const float expected[] = {0.25f, 0.5f, 0.75f};
    for (size_t i = 0; i < objects.size(); ++i) {
      ::Engine::Vector3 now = objects[i]->transform()->position();
      EXPECT_NEAR(expected[i], camera->WorldToViewportPoint(now).x, 1e-4f);
      EXPECT_NEAR(static_cast<float>(i), now.y, 1e-4f);
    }
    TearDown();
  }
}

TEST_F(UtilityScreenNodesTest, MissingObjectsCollidersAndCamerasAreReported) {
  ::Engine::LogCapture log;
  Run<DistributeTransformsEvenlyScriptAction>(::Engine::Value());
  EXPECT_TRUE(log.Contains("(Parameter 'objects')"));
  EXPECT_EQ(1, log.Count(::Engine::LogType::Error,
                         "Exception executing a ScriptAction [DistributeTransformsEvenly"));

  // No camera at all: the library says so and nothing moves.
  auto* lone = MakeAt({3, 0, 0});
  Run<DistributeTransformsEvenlyScriptAction>(ListOf({lone}));
  EXPECT_TRUE(
      log.Contains("Could not distribute transforms on screen - no camera found to retrieve screen from."));
  EXPECT_NEAR(3.0f, lone->transform()->position().x, 1e-4f);

  // An object without a collider is skipped; a collider below an object counts.
  ::Engine::Camera* camera = MakeCamera(true);
  auto* bare = MakeAt({1, 0, 0}, "Bare");
  auto* holder = MakeAt({0, 0, 0}, "Holder");
  auto* child = MakeAt({0, 0, 0}, "Child");
  child->transform()->SetParent(holder->transform());
  child->AddComponent<::Engine::BoxCollider>()->size = ::Engine::Vector3(1, 1, 1);
  Run<DistributeCollidersEvenlyScriptAction>(ListOf({bare, holder}));
  EXPECT_TRUE(
      log.Contains("Can't distribute objects evenly on screen properly with help from colliders, object Bare "
                   "has no collider."));
  EXPECT_NEAR(1.0f, bare->transform()->position().x, 1e-4f);
  EXPECT_NEAR(0.5f, camera->WorldToViewportPoint(child->transform()->position()).x, 1e-4f);
}

}  // namespace
}  // namespace Utils::ScriptingNodes
