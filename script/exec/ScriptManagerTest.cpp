/*
 * Exercises loading, sharing, failed reads and unloading of masters with script and library texts
 * built in memory. LibraryText writes libraries that name each other's variable and function; the
 * LibraryLinkProbe inside records what its lookup found and how often it ran, while
 * ThrowingReadAction makes a read fail on demand. The manager's registry and the `armed` flag live
 * outside the fixture, so it resets both around each test. Tests that add hooks or handlers
 * referring to their own locals remove them before they end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptLimits.h"
#include "script/document/ScriptWriter.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNode.h"
#include "script/exec/ScriptManager.h"
#include "script/exec/ScriptModifications.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScriptTest {

// Looks up the function its `target` names in its own library whenever library links are resolved.
class LibraryLinkProbe : public ScriptAction, public VeskScript::ILibraryLinkNode {
 public:
  VESK_SCRIPT_NODE(LibraryLinkProbe)
  void OnExecuted() override { SetAsDone(); }
  // `found` is written anew on each call, so a retry can fill a link that was null before. Without
  // a library only the counter moves.
  void ResolveLibraryLink() override {
    ++resolves;
    if (Library()) found = VeskScript::ScriptLibraryText::FindFunction(*Library(), target.GetValue());
  }
  // Written as a dependency index and a function name: `[0].FromB` is FromB in the first
  // dependency of the probe's own library.
  InPort<std::string> target;
  // Not owned. It may outlast the target's library, which the unloading test relies on.
  VeskScript::ScriptFunction* found = nullptr;
  // Counts lookups that found nothing too, so tests compare differences rather than totals.
  int resolves = 0;
  VESK_FIELDS(LibraryLinkProbe, ScriptAction, (target, ScriptPortAttribute("target", "")))
};

// Its making fails while `armed` is set, as a node whose reading throws.
class ThrowingReadAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(ThrowingReadAction)
  ThrowingReadAction() {
    // Thrown from the constructor, so the failure comes while the parser is making the node and a
    // body is half read.
    if (armed) throw std::runtime_error("unreadable node");
  }
  void OnExecuted() override { SetAsDone(); }
  // One flag for all nodes and tests; TearDown clears it, or the next test's reads could fail.
  static inline bool armed = false;
  VESK_FIELDS(ThrowingReadAction, ScriptAction)
};

}  // namespace VeskScriptTest

namespace VeskScript {
namespace {

using VeskScriptTest::LibraryLinkProbe;
using VeskScriptTest::ThrowingReadAction;

// A and B are the pair that name each other, C is a spare identity for a third library or for one
// that must not be found.
const char* kGuidA = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
const char* kGuidB = "6fa459ea-ee8a-3ca4-894e-db77e160355e";
const char* kGuidC = "886313e1-3b8a-5372-9b90-0c9aee199e5d";
const char* kScriptGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

// The position line is appended directly, so `body` has to end with a comma and a newline.
std::string Block(const std::string& body) { return "{\n" + body + "\t\"position\":[X:0 Y:0]\n}\n"; }

// A library with the variable `own`, depending on `other`, whose function `name` records the
// other's variable `own` and probes the other's function `otherFunction`.
std::string LibraryText(const char* guid, const char* other, const std::string& name,
                        const std::string& otherFunction, const std::string& extraBlock = "") {
  // With a single dependency, index 0 means `other` in both blocks. LibraryText(kGuidA, kGuidB,
  // "FromA", "FromB") gives library A a function FromA with two nodes: one bound to B's `own`, one
  // probing B's FromB.
  return std::string("<library guid=") + guid + ">\n<dependency guid=" + other + ">\n" +
         "<variable name=\"own\" type=\"System.Single\" default=\"1\">\n<function name=\"" + name + "\">\n" +
         Block("\t\"id\":1,\n\t\"type\":\"VeskScriptTest.RecordAction\",\n\t\"in\":[VAR:[0].own],\n") +
         Block("\t\"id\":2,\n\t\"type\":\"VeskScriptTest.LibraryLinkProbe\",\n\t\"target\":\"[0]." +
               otherFunction + "\",\n") +
         extraBlock + "</function>\n</library>\n";
}

// Id 3 because LibraryText already uses 1 and 2; it is passed as the extra block and so lands
// inside the function body.
const std::string kThrowingBlock = Block("\t\"id\":3,\n\t\"type\":\"VeskScriptTest.ThrowingReadAction\",\n");

// One stage holding one node; an extra block goes into the same stage, so it raises the node count
// to 2.
std::string ScriptText(const std::string& extraBlock = "") {
  return std::string("<script guid=") + kScriptGuid + ">\n<stage index=0 name=\"Main\">\n" +
         Block("\t\"id\":1,\n\t\"type\":\"VeskScriptTest.AddAction\",\n") + extraBlock +
         "</stage>\n</script>\n";
}

std::shared_ptr<Engine::TextAsset> Asset(const std::string& name, const std::string& text) {
  return std::make_shared<Engine::TextAsset>(name, std::string_view(text));
}

Engine::Guid G(const char* text) { return Engine::Guid::Parse(text); }

// The first node of type T in the function's stage. Null has three causes: no such function, no
// such node, or a body that is not parsed yet.
template <class T>
T* NodeOf(ScriptLibrary& library, std::string_view function) {
  ScriptFunction* f = ScriptLibraryText::FindFunction(library, function);
  if (!f) return nullptr;
  for (const auto& node : f->Stage().Nodes())
    if (auto* typed = dynamic_cast<T*>(node.get())) return typed;
  return nullptr;
}

class ScriptManagerTest : public ::testing::Test {
 protected:
  // The node types must be known before a text names them, and the registry must be empty because
  // several tests count masters from zero.
  void SetUp() override {
    VeskScriptTest::RegisterScriptTestNodes();
    ScriptNodeFactory::Register<LibraryLinkProbe>();
    ScriptNodeFactory::Register<ThrowingReadAction>();
    ScriptManager::UnloadEverything();
  }
  // Both flags decide whether scene GUIDs are tracked, so they go back to the values the other
  // tests expect. UnloadEverything leaves the editor hooks installed; the hook test removes its
  // own.
  void TearDown() override {
    ThrowingReadAction::armed = false;
    ScriptManager::UnloadEverything();
    Engine::Application::SetIsEditor(false);
    ScriptDebugger::SetIsPlaying(false);
  }
};

TEST_F(ScriptManagerTest, ScriptsAreReadOncePerGuidAsReadOnlyMasters) {
  auto first = Asset("Hero", ScriptText());
  // Holds two nodes against one in `first`, so a count that stays 1 below shows this text was not
  // read.
  auto second = Asset("Other", ScriptText(Block("\t\"id\":2,\n\t\"type\":\"VeskScriptTest.AddAction\",\n")));
  Script* script = ScriptManager::GetOrLoadScript(G(kScriptGuid), first, false);
  ASSERT_NE(nullptr, script);
  EXPECT_TRUE(script->IsReadOnly());
  EXPECT_EQ("Hero", script->Name());
  EXPECT_EQ("Cached(Hero)", script->InstanceName());
  EXPECT_EQ(1, script->GetStage(0)->NodeCount());
  // Same GUID, other asset: the existing master comes back.
  EXPECT_EQ(script, ScriptManager::GetOrLoadScript(G(kScriptGuid), second, false));
  EXPECT_EQ(1, script->GetStage(0)->NodeCount());
  EXPECT_EQ(script, ScriptManager::FindScript(G(kScriptGuid)));
  // A component runs its own copy of the master.
  auto copy = script->MakeACopy("Hero 1");
  EXPECT_EQ(1, copy->GetStage(0)->NodeCount());
  // Different stage objects, so running the copy leaves the master's stage alone.
  EXPECT_NE(copy->GetStage(0), script->GetStage(0));

  // Without a live asset nothing is read or registered.
  auto destroyed = Asset("Gone", ScriptText());
  // The pointer is still held but the asset is destroyed, which is a separate case from the null
  // asset passed below.
  destroyed->Destroy();
  EXPECT_EQ(nullptr, ScriptManager::GetOrLoadScript(G(kGuidC), destroyed, false));
  EXPECT_EQ(nullptr, ScriptManager::GetOrLoadScript(G(kGuidC), nullptr, false));
  EXPECT_EQ(nullptr, ScriptManager::GetOrLoadLibrary(G(kGuidC), destroyed, false));
  EXPECT_EQ(1, ScriptManager::LoadedScriptCount());
  EXPECT_EQ(0, ScriptManager::LoadedLibraryCount());
}

TEST_F(ScriptManagerTest, LibrariesFillTheGuidTable) {
  // Library B is never loaded here and has no function Missing; an unresolved dependency does not
  // stop A from loading.
  auto asset = Asset("Tools", LibraryText(kGuidA, kGuidB, "Run", "Missing"));
  ScriptLibrary* library = ScriptManager::GetOrLoadLibrary(G(kGuidA), asset, false);
  ASSERT_NE(nullptr, library);
  EXPECT_TRUE(library->isReadOnly);
  EXPECT_EQ("Tools", library->Name());
  EXPECT_GT(library->LoadDate(), Engine::DateTime::MinValue());
  EXPECT_EQ(library, ScriptManager::FindLibrary(G(kGuidA)));
  EXPECT_EQ(library, ScriptLibrary::FindLoaded(G(kGuidA)));
  ASSERT_EQ(1u, library->functions.size());
  EXPECT_FALSE(library->functions[0]->HasPendingBody());
  // The second text has no functions, so reading it would have left the list empty instead of at
  // 1.
  EXPECT_EQ(library,
            ScriptManager::GetOrLoadLibrary(G(kGuidA), Asset("Again", "<library>\n</library>\n"), false));
  EXPECT_EQ(1u, library->functions.size());
}

// A library without a live asset has never been saved: it reads as modified whatever its stored
// mark says; one read from an asset takes the asset's name and is unmodified until edited.
TEST_F(ScriptManagerTest, ALibraryIsModifiedWhileItHasNoLiveAsset) {
  const std::string text = std::string("<library guid=") + kGuidA +
                           ">\n<variable name=\"own\" type=\"System.Single\" default=\"1\">\n"
                           "<function name=\"Run\">\n" +
                           Block("\t\"id\":1,\n\t\"type\":\"VeskScriptTest.AddAction\",\n") +
                           "</function>\n</library>\n";
  ScriptLibrary library(G(kGuidA), "Stored");
  EXPECT_TRUE(library.IsModified());
  // The stored mark is clear, so IsModified above answers true only because there is no asset.
  EXPECT_FALSE(library.IsMarkedModified());
  EXPECT_THROW(ScriptLibraryText::ParseTextAsset(library, nullptr), Engine::ArgumentNullException);
  // A destroyed asset is refused just like a null one.
  auto gone = Asset("Gone", text);
  gone->Destroy();
  EXPECT_THROW(ScriptLibraryText::ParseTextAsset(library, gone), Engine::ArgumentNullException);

  auto asset = Asset("Tools", text);
  // With preload the function is listed by its head but its body stays pending until PostParse.
  ASSERT_TRUE(ScriptLibraryText::ParseTextAsset(library, asset, /*preload=*/true));
  ASSERT_EQ(1u, library.functions.size());
  EXPECT_TRUE(library.functions[0]->HasPendingBody());
  ScriptLibraryText::PostParse(library);
  EXPECT_EQ(1, library.functions[0]->Stage().NodeCount());
  EXPECT_EQ("Tools", library.Name());
  // Now there is a live asset, and reading did not set the mark.
  EXPECT_FALSE(library.IsModified());

  // A copy takes the source's asset.
  ScriptLibrary copy(G(kGuidB), "Copy");
  ScriptLibraryText::CopyFrom(copy, library);
  EXPECT_EQ("Tools", copy.Name());
  EXPECT_FALSE(copy.IsModified());

  // An edit sets the mark although the asset is live; the Serialize call below clears it again.
  ScriptLibraryEdits::CreateVariable<float>(library, "", "added", true);
  EXPECT_TRUE(library.IsModified());
  std::ostringstream out;
  ScriptWriter writer(out);
  ScriptLibraryText::Serialize(library, writer, true);
  EXPECT_FALSE(library.IsModified());

  // Losing the asset turns the library modified again with the mark still clear, and the name
  // falls back from the asset's to the one given at construction.
  asset->Destroy();
  EXPECT_TRUE(library.IsModified());
  EXPECT_FALSE(library.IsMarkedModified());
  EXPECT_EQ("Stored", library.Name());
}

// PostParse finishes what a parse left pending, once: a second call resolves nothing, keeps the
// load date and the modified mark, and raises no AfterParsing.
TEST_F(ScriptManagerTest, ASecondPostParseDoesNothing) {
  ScriptLibrary library(G(kGuidA), "Tools");
  int afterParsing = 0;
  library.afterParsing.Add([&](ScriptLibrary&) { ++afterParsing; });
  ASSERT_TRUE(ScriptLibraryText::ParseText(library, LibraryText(kGuidA, kGuidB, "FromA", "FromB"), true));
  // The function itself is found, its stage is still empty.
  auto* probe = NodeOf<LibraryLinkProbe>(library, "FromA");
  EXPECT_EQ(nullptr, probe);  // the body waits
  EXPECT_EQ(0, afterParsing);
  ScriptLibraryText::PostParse(library);
  probe = NodeOf<LibraryLinkProbe>(library, "FromA");
  ASSERT_NE(nullptr, probe);
  EXPECT_EQ(1, afterParsing);
  // Taken after the first PostParse, since finishing already resolves links; the test needs only
  // that the number stays put.
  const int resolves = probe->resolves;
  const Engine::DateTime loaded = library.LoadDate();
  EXPECT_FALSE(loaded == Engine::DateTime::MinValue());
  // Set by hand, so that a second PostParse which reset the mark would be noticed.
  library.SetModified();
  ScriptLibraryText::PostParse(library);
  EXPECT_EQ(1, afterParsing);
  EXPECT_EQ(resolves, probe->resolves);
  EXPECT_TRUE(loaded == library.LoadDate());
  EXPECT_TRUE(library.IsMarkedModified());
  // A fresh read has its own PostParse.
  ASSERT_TRUE(ScriptLibraryText::ParseText(library, LibraryText(kGuidA, kGuidB, "FromA", "FromB")));
  EXPECT_EQ(2, afterParsing);
  EXPECT_FALSE(library.IsMarkedModified());
}

// A library file, once finished, lets every library of its kind retry its links: a read-only one
// the libraries the manager loaded, an editable one the libraries open for editing; a script's
// own library neither.
TEST_F(ScriptManagerTest, AFinishedLibraryFileLetsTheLibrariesOfItsKindRetryTheirLinks) {
  ScriptLibrary* loaded = ScriptManager::GetOrLoadLibrary(
      G(kGuidA), Asset("A", LibraryText(kGuidA, kGuidB, "FromA", "FromB")), false);
  ASSERT_NE(nullptr, loaded);
  ScriptLibrary editing(G(kGuidC), "Editing");
  ASSERT_TRUE(ScriptLibraryText::ParseText(editing, LibraryText(kGuidC, kGuidB, "FromC", "FromB")));
  // Puts the local library among those open for editing, the group that editable files are
  // expected to notify.
  ScriptModifications::AddLoadedLibrary(editing);
  auto* loadedProbe = NodeOf<LibraryLinkProbe>(*loaded, "FromA");
  auto* editingProbe = NodeOf<LibraryLinkProbe>(editing, "FromC");
  ASSERT_TRUE(loadedProbe && editingProbe);
  // Each row gives the extra lookups expected in either group: a read-only file adds 1 to the
  // loaded probe and 0 to the editing one, an editable file the reverse.
  struct Case {
    const char* what;
    bool readOnly, preload;
    int loadedRetries, editingRetries;
  } cases[] = {
      {"a read-only file", true, false, 1, 0},
      {"a read-only file, preloaded", true, true, 1, 0},
      {"an editable file", false, false, 0, 1},
      {"an editable file, preloaded", false, true, 0, 1},
  };
  for (const auto& c : cases) {
    // A new GUID each round keeps the file apart from A, B and C.
    ScriptLibrary file(Engine::Guid::NewGuid(), "File", c.readOnly);
    const int loadedBefore = loadedProbe->resolves, editingBefore = editingProbe->resolves;
    // The file is empty, so it has no links itself and a retry can only come from its being
    // finished.
    ASSERT_TRUE(ScriptLibraryText::ParseText(
        file, "<library guid=" + file.guid.ToString() + ">\n</library>\n", c.preload))
        << c.what;
    if (c.preload) {
      // Preloading alone must not trigger the retry; only the PostParse that follows does.
      EXPECT_EQ(loadedBefore, loadedProbe->resolves) << c.what;
      ScriptLibraryText::PostParse(file);
    }
    EXPECT_EQ(c.loadedRetries, loadedProbe->resolves - loadedBefore) << c.what;
    EXPECT_EQ(c.editingRetries, editingProbe->resolves - editingBefore) << c.what;
  }
  const int loadedBefore = loadedProbe->resolves, editingBefore = editingProbe->resolves;
  // Parsing a script must move neither counter.
  Script script(false, false, G(kScriptGuid), "Hero", "Hero");
  ASSERT_TRUE(script.Parse(ScriptText()));
  EXPECT_EQ(loadedBefore, loadedProbe->resolves);
  EXPECT_EQ(editingBefore, editingProbe->resolves);
  // `editing` is a local, so it leaves the shared list before it is destroyed.
  ScriptModifications::RemoveLoadedLibrary(editing);
}

// Disposal ends a library's use: the flag is set before Disposing, its members, instanced copies
// and asset go, its variables forget it, and its dependency list stays; Disposed and then the
// static LibraryDisposed follow. The manager disposes its libraries the same way.
TEST_F(ScriptManagerTest, ADisposedLibraryKeepsItsDependenciesButNoMembers) {
  std::vector<std::string> calls;
  // The event is static and the handler refers to the local `calls`, so the id is kept to remove
  // it at the end.
  const int everyLibrary = ScriptLibrary::LibraryDisposed().Add([&](ScriptLibrary& l) {
    calls.push_back("library disposed " + l.Name() + " " + std::to_string(l.libraryDependencies.size()) +
                    " " + std::to_string(l.functions.size()));
  });
  auto asset = Asset("Tools", LibraryText(kGuidA, kGuidB, "FromA", "FromB"));
  ScriptLibrary library(G(kGuidA), "Stored");
  ASSERT_TRUE(ScriptLibraryText::ParseTextAsset(library, asset));
  library.disposing.Add([&](ScriptLibrary& l) {
    calls.push_back(std::string("disposing ") + (l.IsDisposed() ? "1" : "0") + " " +
                    std::to_string(l.variables.size()));
  });
  library.AddDisposed([&](ScriptLibrary&) { calls.push_back("disposed"); });
  // Held by shared pointer so the variable survives the disposal and can be asked for its library
  // afterwards.
  std::shared_ptr<IScriptVariable> own = library.variables.at("own");
  ASSERT_EQ(&library, own->Library());
  ScriptFunction* function = library.functions[0].get();
  // Registers an instanced copy so that the empty list after disposal proves something.
  library.AddInstancedFunction(function);
  EXPECT_FALSE(library.IsDisposed());

  ScriptLibraryText::Dispose(library);
  EXPECT_TRUE(library.IsDisposed());
  EXPECT_EQ(std::vector<Engine::Guid>{G(kGuidB)}, library.libraryDependencies);
  EXPECT_TRUE(library.variables.empty());
  EXPECT_TRUE(library.functions.empty());
  EXPECT_TRUE(library.InstancedFunctions().empty());
  EXPECT_EQ(nullptr, own->Library());
  EXPECT_EQ(nullptr, library.TextAsset());
  EXPECT_EQ("Stored", library.Name());
  // The numbers trace the order: while disposing, the flag is 1 and 1 variable is left; by the
  // static event 1 dependency remains and 0 functions. The name is Stored because the asset has
  // already been dropped.
  EXPECT_EQ((std::vector<std::string>{"disposing 1 1", "disposed", "library disposed Stored 1 0"}), calls);

  calls.clear();
  ScriptLibrary* loaded = ScriptManager::GetOrLoadLibrary(
      G(kGuidC), Asset("C", LibraryText(kGuidC, kGuidB, "FromC", "FromB")), false);
  ASSERT_NE(nullptr, loaded);
  loaded->disposing.Add(
      [&](ScriptLibrary& l) { calls.push_back(std::string("disposing ") + (l.IsDisposed() ? "1" : "0")); });
  ScriptManager::UnloadEverything();
  // The name is C here because the manager builds a library with its asset's name, so dropping the
  // asset does not change it.
  EXPECT_EQ((std::vector<std::string>{"disposing 1", "library disposed C 1 0"}), calls);
  ScriptLibrary::LibraryDisposed().Remove(everyLibrary);
}

// Whichever comes first in the list refers forward to one whose text is not read yet, so the links
// work only if all heads are read before the bodies.
TEST_F(ScriptManagerTest, LibrariesThatUseEachOtherLoadInEitherOrder) {
  for (bool aFirst : {true, false}) {
    SCOPED_TRACE(aFirst ? "A first" : "B first");
    // Without this the second round would find both GUIDs registered and read nothing.
    ScriptManager::UnloadEverything();
    Engine::LogCapture log;
    ScriptManager::LibraryReference a{kGuidA, Asset("A", LibraryText(kGuidA, kGuidB, "FromA", "FromB"))};
    ScriptManager::LibraryReference b{kGuidB, Asset("B", LibraryText(kGuidB, kGuidA, "FromB", "FromA"))};
    std::vector<ScriptManager::LibraryReference> list = aFirst ? std::vector{a, b} : std::vector{b, a};
    ScriptManager::LoadLibraries(list);
    // A forward reference must not be reported as an error along the way.
    EXPECT_EQ(0, log.Count(Engine::LogType::Error));
    ScriptLibrary* libA = ScriptManager::FindLibrary(G(kGuidA));
    ScriptLibrary* libB = ScriptManager::FindLibrary(G(kGuidB));
    ASSERT_TRUE(libA && libB);
    for (auto [library, other, function, otherFunction] :
         {std::tuple{libA, libB, "FromA", "FromB"}, std::tuple{libB, libA, "FromB", "FromA"}}) {
      auto* record = NodeOf<VeskScriptTest::RecordAction>(*library, function);
      ASSERT_NE(nullptr, record);
      ASSERT_TRUE(record->in.HasVariableBound());
      // Compares addresses: the node must share the other library's variable, not hold an equal
      // copy.
      EXPECT_EQ(other->variables.at("own").get(), record->in.GetBoundVariable().get());
      auto* probe = NodeOf<LibraryLinkProbe>(*library, function);
      ASSERT_NE(nullptr, probe);
      EXPECT_EQ(ScriptLibraryText::FindFunction(*other, otherFunction), probe->found);
      // Needed besides the comparison above, which would also pass if both sides were null.
      EXPECT_NE(nullptr, probe->found);
    }
  }
}

TEST_F(ScriptManagerTest, CallNodesReachFunctionsOfLibrariesReadLater) {
  // Only A gets this call node. Its index 0 is A's one dependency, B, so it names a function that
  // is unread when A comes first.
  const std::string call =
      Block("\t\"id\":3,\n\t\"type\":\"VeskScript.ScriptFunctionNode\",\n\t\"function\":\"[0].FromB\",\n");
  for (bool aFirst : {true, false}) {
    SCOPED_TRACE(aFirst ? "A first" : "B first");
    ScriptManager::UnloadEverything();
    ScriptManager::LibraryReference a{kGuidA,
                                      Asset("A", LibraryText(kGuidA, kGuidB, "FromA", "FromB", call))};
    ScriptManager::LibraryReference b{kGuidB, Asset("B", LibraryText(kGuidB, kGuidA, "FromB", "FromA"))};
    std::vector<ScriptManager::LibraryReference> list = aFirst ? std::vector{a, b} : std::vector{b, a};
    ScriptManager::LoadLibraries(list);
    ScriptLibrary* libA = ScriptManager::FindLibrary(G(kGuidA));
    ScriptLibrary* libB = ScriptManager::FindLibrary(G(kGuidB));
    ASSERT_TRUE(libA && libB);
    auto* node = NodeOf<ScriptFunctionNode>(*libA, "FromA");
    ASSERT_NE(nullptr, node);
    // The node must hold B's own function object, found by the time the whole list is loaded.
    EXPECT_EQ(ScriptLibraryText::FindFunction(*libB, "FromB"), node->Function());
    EXPECT_NE(nullptr, node->Function());
  }
}

TEST_F(ScriptManagerTest, LoadLibrariesSkipsKnownGuidsAndMissingAssets) {
  ScriptManager::LibraryReference a{kGuidA, Asset("A", LibraryText(kGuidA, kGuidB, "FromA", "FromB"))};
  // Shares A's GUID but names its function Second, so finding FromA later shows that the first
  // entry won.
  ScriptManager::LibraryReference again{kGuidA, Asset("A2", LibraryText(kGuidA, kGuidB, "Second", "FromB"))};
  ScriptManager::LibraryReference missing{kGuidC, nullptr};
  std::vector list{a, again, missing};
  ScriptManager::LoadLibraries(list);
  EXPECT_EQ(1, ScriptManager::LoadedLibraryCount());
  ScriptLibrary* library = ScriptManager::FindLibrary(G(kGuidA));
  ASSERT_NE(nullptr, library);
  EXPECT_NE(nullptr, ScriptLibraryText::FindFunction(*library, "FromA"));
  EXPECT_EQ(nullptr, ScriptManager::FindLibrary(G(kGuidC)));
  // A later scene listing the same library reads nothing again.
  auto* record = NodeOf<VeskScriptTest::RecordAction>(*library, "FromA");
  std::vector later{again};
  ScriptManager::LoadLibraries(later);
  EXPECT_EQ(record, NodeOf<VeskScriptTest::RecordAction>(*library, "FromA"));
  EXPECT_EQ(1, ScriptManager::LoadedLibraryCount());
  // A GUID text that is no GUID raises the platform's format error once the others are read.
  std::vector bad{
      ScriptManager::LibraryReference{"not a guid", Asset("X", "<library>\n</library>\n")},
      ScriptManager::LibraryReference{kGuidB, Asset("B", LibraryText(kGuidB, kGuidA, "FromB", "FromA"))}};
  // The bad entry stands first, so B being fully read below shows that the loop went on past it.
  EXPECT_ANY_THROW(ScriptManager::LoadLibraries(bad));
  ScriptLibrary* b = ScriptManager::FindLibrary(G(kGuidB));
  ASSERT_NE(nullptr, b);
  EXPECT_FALSE(b->functions[0]->HasPendingBody());
  // A from the first list and B from this one; the bad entry left nothing behind.
  EXPECT_EQ(2, ScriptManager::LoadedLibraryCount());
}

TEST_F(ScriptManagerTest, AFailedReadLeavesNoMasterAndTheNextLoadTriesAgain) {
  // The name alone fills the permitted length, so the tag around it pushes the line over the
  // bound.
  const std::string longLine = "<variable name=\"" + std::string(ScriptLimits::MaxLineLength, 'x') + "\">\n";
  struct Case {
    const char* name;
    bool script;
    bool throws;
    std::string bad;
    std::string good;
  };
  // The long line follows the closing tag in both bound cases, which shows that the check covers
  // the whole text and not just the parsed block.
  const Case cases[] = {
      {"script read throws", true, true, ScriptText(kThrowingBlock), ScriptText()},
      {"script past a bound", true, false, ScriptText() + longLine, ScriptText()},
      {"library read throws", false, true, LibraryText(kGuidA, kGuidB, "F", "G", kThrowingBlock),
       LibraryText(kGuidA, kGuidB, "F", "G")},
      {"library past a bound", false, false, LibraryText(kGuidA, kGuidB, "F", "G") + longLine,
       LibraryText(kGuidA, kGuidB, "F", "G")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptManager::UnloadEverything();
    // Armed for every row, though only the rows that throw contain the node it affects.
    ThrowingReadAction::armed = true;
    const Engine::Guid guid = G(c.script ? kScriptGuid : kGuidA);
    auto bad = Asset("Bad", c.bad);
    // Returns const void* so that scripts and libraries can share the same null checks.
    auto load = [&](const std::shared_ptr<Engine::TextAsset>& asset) -> const void* {
      if (c.script) return ScriptManager::GetOrLoadScript(guid, asset, false);
      return ScriptManager::GetOrLoadLibrary(guid, asset, false);
    };
    {
      Engine::LogCapture log;
      if (c.throws) {
        EXPECT_THROW(load(bad), std::runtime_error);
      } else {
        EXPECT_EQ(nullptr, load(bad));
        // Refused with a single logged error naming the bound, not with an exception.
        EXPECT_EQ(1, log.Count(Engine::LogType::Error, "MaxLineLength"));
      }
    }
    EXPECT_EQ(nullptr, ScriptManager::FindScript(guid));
    EXPECT_EQ(nullptr, ScriptManager::FindLibrary(guid));
    // A library is also entered in this separate table, which the failed read has to leave as
    // well.
    EXPECT_EQ(nullptr, ScriptLibrary::FindLoaded(guid));
    EXPECT_EQ(0, ScriptManager::LoadedScriptCount() + ScriptManager::LoadedLibraryCount());
    ThrowingReadAction::armed = false;
    // Same GUID with a new asset: had the failed master stayed registered, it would be returned
    // here unread.
    EXPECT_NE(nullptr, load(Asset("Good", c.good)));
  }
}

// A's failure sits in a function body, so it strikes in the second pass, when B is registered but
// its body is still pending.
TEST_F(ScriptManagerTest, AFailingLibraryOfAListDoesNotStopTheOthers) {
  ThrowingReadAction::armed = true;
  std::vector list{
      ScriptManager::LibraryReference{
          kGuidA, Asset("A", LibraryText(kGuidA, kGuidB, "FromA", "FromB", kThrowingBlock))},
      ScriptManager::LibraryReference{kGuidB, Asset("B", LibraryText(kGuidB, kGuidA, "FromB", "FromA"))},
  };
  EXPECT_THROW(ScriptManager::LoadLibraries(list), std::runtime_error);
  EXPECT_EQ(nullptr, ScriptManager::FindLibrary(G(kGuidA)));
  EXPECT_EQ(nullptr, ScriptLibrary::FindLoaded(G(kGuidA)));
  ScriptLibrary* b = ScriptManager::FindLibrary(G(kGuidB));
  ASSERT_NE(nullptr, b);
  ASSERT_EQ(1u, b->functions.size());
  EXPECT_FALSE(b->functions[0]->HasPendingBody());
  // The record and the probe are both there, although the library they refer to is gone.
  EXPECT_EQ(2, b->functions[0]->Stage().NodeCount());
  // Mended, the library loads with the next scene and B's probe finds its function.
  ThrowingReadAction::armed = false;
  // B is already loaded and is skipped; only A is read. Finishing A makes the loaded libraries
  // retry their links, which fills B's probe.
  ScriptManager::LoadLibraries(list);
  ScriptLibrary* a = ScriptManager::FindLibrary(G(kGuidA));
  ASSERT_NE(nullptr, a);
  EXPECT_EQ(ScriptLibraryText::FindFunction(*a, "FromA"), NodeOf<LibraryLinkProbe>(*b, "FromB")->found);
}

// Masters that were also listed for editing must leave those lists on unloading, or the lists
// would point at freed objects.
TEST_F(ScriptManagerTest, UnloadedMastersLeaveTheEditRegistry) {
  auto libraryAsset = Asset("A", "<library guid=" + std::string(kGuidA) + ">\n</library>\n");
  auto scriptAsset = Asset("Hero", ScriptText());
  ScriptLibrary* library = ScriptManager::GetOrLoadLibrary(G(kGuidA), libraryAsset, false);
  Script* script = ScriptManager::GetOrLoadScript(G(kScriptGuid), scriptAsset, false);
  ASSERT_NE(nullptr, library);
  ASSERT_NE(nullptr, script);
  ScriptModifications::AddLoadedLibrary(*library);
  ScriptModifications::AddLoadedScript(*script);
  // One asset is destroyed while still held, the other loses its last owner; UnloadDestroyed has
  // to notice both.
  libraryAsset->Destroy();
  scriptAsset.reset();
  ScriptManager::UnloadDestroyed();
  EXPECT_EQ(nullptr, ScriptModifications::LoadedLibraries());
  EXPECT_EQ(nullptr, ScriptModifications::LoadedScripts());
}

TEST_F(ScriptManagerTest, MastersOfDestroyedAssetsAreUnloaded) {
  auto assetA = Asset("A", LibraryText(kGuidA, kGuidB, "FromA", "FromB"));
  auto assetB = Asset("B", LibraryText(kGuidB, kGuidA, "FromB", "FromA"));
  auto scriptAsset = Asset("Hero", ScriptText());
  // The list holds its own references to both library assets, so A has to be destroyed explicitly:
  // resetting assetA alone would not release it.
  std::vector list{ScriptManager::LibraryReference{kGuidA, assetA},
                   ScriptManager::LibraryReference{kGuidB, assetB}};
  ScriptManager::LoadLibraries(list);
  ASSERT_NE(nullptr, ScriptManager::GetOrLoadScript(G(kScriptGuid), scriptAsset, false));
  EXPECT_EQ((std::vector<std::string>{"- Select Library to load -", "A", "B"}),
            ScriptManager::GetAvailableLibraryNames());

  // With all assets alive this must remove nothing.
  ScriptManager::UnloadDestroyed();
  EXPECT_EQ(2, ScriptManager::LoadedLibraryCount());
  EXPECT_EQ(1, ScriptManager::LoadedScriptCount());

  ScriptLibrary* libB = ScriptManager::FindLibrary(G(kGuidB));
  // A raw pointer from B into A, taken while both are loaded, to be followed again after A is
  // unloaded.
  ScriptFunction* fromA = NodeOf<LibraryLinkProbe>(*libB, "FromB")->found;
  ASSERT_NE(nullptr, fromA);
  assetA->Destroy();
  scriptAsset.reset();  // released by its bundle
  ScriptManager::UnloadDestroyed();
  // B's node still points at A's function: an empty shell, not freed memory.
  EXPECT_EQ("FromA", fromA->Name());
  EXPECT_EQ(0, fromA->Stage().NodeCount());
  EXPECT_EQ(nullptr, ScriptManager::FindLibrary(G(kGuidA)));
  EXPECT_EQ(nullptr, ScriptLibrary::FindLoaded(G(kGuidA)));
  EXPECT_EQ(nullptr, ScriptManager::FindScript(G(kScriptGuid)));
  EXPECT_EQ(0, ScriptManager::LoadedScriptCount());
  ASSERT_EQ(1, ScriptManager::LoadedLibraryCount());
  // Indexes close up on unloading: B moves from 1 to 0.
  EXPECT_EQ(ScriptManager::FindLibrary(G(kGuidB)), ScriptManager::GetLibraryAtIndex(0));
  EXPECT_EQ((std::vector<std::string>{"- Select Library to load -", "B"}),
            ScriptManager::GetAvailableLibraryNames());
  EXPECT_EQ(nullptr, ScriptManager::GetLibraryAtIndex(-1));
  // One past the end, since a single library is left.
  EXPECT_EQ(nullptr, ScriptManager::GetLibraryAtIndex(1));

  ScriptManager::UnloadEverything();
  EXPECT_EQ(nullptr, ScriptLibrary::FindLoaded(G(kGuidB)));
  EXPECT_EQ(std::vector<std::string>{"- Select Library to load -"},
            ScriptManager::GetAvailableLibraryNames());
}

TEST_F(ScriptManagerTest, SceneReferenceGuidsAreKeptOnlyWhileAuthoring) {
  // Neither authoring nor playing at this point, so no GUID is handed out.
  EXPECT_EQ(Engine::Guid::Empty(), ScriptManager::GetNewSceneRefGUID());
  const Engine::Guid taken = G(kGuidC);
  EXPECT_TRUE(ScriptManager::RegisterSceneReferenceGUID(taken));
  // The repeat is accepted because nothing was stored the first time.
  EXPECT_TRUE(ScriptManager::RegisterSceneReferenceGUID(taken));

  Engine::Application::SetIsEditor(true);
  Engine::LogCapture log;
  Engine::Guid fresh = ScriptManager::GetNewSceneRefGUID();
  EXPECT_NE(Engine::Guid::Empty(), fresh);
  EXPECT_NE(fresh, ScriptManager::GetNewSceneRefGUID());
  // GetNewSceneRefGUID already recorded the GUID it returned, so registering it by hand is a
  // conflict.
  EXPECT_FALSE(ScriptManager::RegisterSceneReferenceGUID(fresh));
  EXPECT_EQ(1, log.Count(Engine::LogType::Error,
                         "[ScriptManager] A conflict in scene reference GUIDs found at " + fresh.ToString()));
  // Also proves that the two registrations made before authoring began were not remembered.
  EXPECT_TRUE(ScriptManager::RegisterSceneReferenceGUID(taken));
  ScriptManager::ReleaseSceneReferenceGUID(taken);
  // Would fail as a conflict if the release above had not removed the GUID.
  EXPECT_TRUE(ScriptManager::RegisterSceneReferenceGUID(taken));

  ScriptDebugger::SetIsPlaying(true);
  EXPECT_EQ(Engine::Guid::Empty(), ScriptManager::GetNewSceneRefGUID());
  // `fresh` is still on the list, but play mode suspends the check.
  EXPECT_TRUE(ScriptManager::RegisterSceneReferenceGUID(fresh));
}

TEST_F(ScriptManagerTest, EditorLoadingGoesThroughTheHostsHooks) {
  auto asset = Asset("A", LibraryText(kGuidA, kGuidB, "FromA", "FromB"));
  // The hook refers to the local `asset` and is therefore removed before the test ends.
  ScriptManager::SetFindTextAsset([&](const Engine::Guid&, bool& isEditorAsset) {
    isEditorAsset = true;
    return asset;
  });
  ScriptLibrary editable(G(kGuidB), "Editable");
  ScriptManager::SetGetOrLoadEditorLibrary([&](const Engine::Guid&) { return &editable; });
  // Outside the authoring editor nothing is asked.
  EXPECT_EQ(nullptr, ScriptManager::GetOrLoadLibraryInEditor(G(kGuidA), true));
  EXPECT_EQ(nullptr, ScriptManager::GetOrLoadScriptInEditor(G(kScriptGuid), true));
  EXPECT_EQ(nullptr, ScriptManager::FindEditorLibrary(G(kGuidA)));

  Engine::Application::SetIsEditor(true);
  EXPECT_EQ(&editable, ScriptManager::GetOrLoadLibraryInEditor(G(kGuidB), false));
  // An editable script is asked for and no hook for scripts is installed, so the answer is null.
  EXPECT_EQ(nullptr, ScriptManager::GetOrLoadScriptInEditor(G(kScriptGuid), false));
  ScriptLibrary* loaded = ScriptManager::GetOrLoadLibraryInEditor(G(kGuidA), true);
  ASSERT_NE(nullptr, loaded);
  EXPECT_TRUE(loaded->isReadOnly);
  // The flag set by the text asset hook has travelled through to the new library.
  EXPECT_TRUE(loaded->IsEditorLib());
  ScriptManager::SetFindTextAsset(nullptr);
  ScriptManager::SetGetOrLoadEditorLibrary(nullptr);
  // With the hook gone the asset passed on is null, yet A is found because it is already
  // registered. C was never loaded and gives null.
  EXPECT_EQ(loaded, ScriptManager::GetOrLoadLibraryInEditor(G(kGuidA), true));
  EXPECT_EQ(nullptr, ScriptManager::GetOrLoadLibraryInEditor(G(kGuidC), true));
  EXPECT_EQ(nullptr, ScriptManager::GetOrLoadLibraryInEditor(G(kGuidB), false));
}

}  // namespace
}  // namespace VeskScript
