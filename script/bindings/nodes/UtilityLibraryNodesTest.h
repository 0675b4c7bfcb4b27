#pragma once
// The fixture of the utility node tests: a node run from an event with its inputs set, what it
// gives read from a probe, over an app data folder of its own with a storage of two entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/crypto/HexUtils.h"
#include "core/storage/LocalFileStorage.h"
#include "script/bindings/nodes/UtilityLibraryNodes.h"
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
  void OnExecuted() override;
  std::string name;
  VeskScript::InPort<::Engine::Value> value;
  VESK_FIELDS(ProbeAction, VeskScript::ScriptAction, (value, VeskScript::ScriptPortAttribute("value", "")))
};

// Holds scene objects on an output that can be typed as an array of them.
class SceneObjectsSource : public VeskScript::ScriptAction {
 public:
  VESK_SCRIPT_NODE(SceneObjectsSource)
  void OnExecuted() override { SetAsDone(); }
  VeskScript::DynamicOutputPort objects;
  VESK_FIELDS(SceneObjectsSource, VeskScript::ScriptAction,
              (objects, VeskScript::ScriptPortAttribute("objects", "")))
};

}  // namespace UtilityNodesTest

namespace Utils::ScriptingNodes::UtilityNodesTesting {

using UtilityNodesTest::ProbeAction;
using UtilityNodesTest::Progress;

inline Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline ::Engine::Value V(const Bytes& bytes) { return ::Engine::Value::From(bytes); }
inline std::string Hex(const Bytes& bytes) { return HexUtils::BytesToHex(bytes); }

// A readable form of a port value: "none", hexadecimal for bytes, the key for an entry.
std::string Show(const ::Engine::Value& value);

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
  void SetUp() override;
  void TearDown() override;

  ::Engine::Value Store() const { return BoxStorage(store_); }
  ::Engine::Value Entry(const std::string& key) const { return BoxEntry(store_->GetEntry(key)); }

  // Runs the case in a fresh script and checks what it gives.
  void Check(const Case& c);

  Peers::TempFolder folder_;
  std::string storePath_;
  std::shared_ptr<IO::LocalFileStorage> store_;
};

// The node type registered under T's name. Looked up rather than taken from TypeOf<T>(), whose
// reflection of the node would be compiled again in every test file.
template <class T>
const ::Engine::TypeInfo* N() {
  return ::Engine::TypeRegistry::Find(::Engine::reflection::QualifiedName<T>());
}

inline const std::string kAbcCrc = "891568578";  // 0x352441C2
inline const std::string kAbcSha1 = "a9993e364706816aba3e25717850c26c9cd0d89d";
inline const std::string kAbcSha256 = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

}  // namespace Utils::ScriptingNodes::UtilityNodesTesting
