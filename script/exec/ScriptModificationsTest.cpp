/*
 * Exercises edits of script libraries and stages, and how news of them travels to the documents
 * that use them. The tests build libraries and scripts in memory or parse small texts, edit them
 * through ScriptLibraryEdits, Script or ScriptStage, then look at names, folder trees, bindings
 * and hook counts. Function changes are observed through probe nodes placed in stages, which note
 * what they are told. The registry, the hooks, the loaded libraries and the editor and play flags
 * are process-wide, so the fixture resets most of them after a test and a test undoes the rest
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <sstream>
#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptTypeRegister.h"
#include "script/document/ScriptVariableClass.h"
#include "script/document/ScriptWriter.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNodes.h"
#include "script/exec/ScriptModifications.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScriptTest {

// Records the function changes it is told of, as "what:function".
class FunctionChangeProbe : public ScriptAction, public VeskScript::IFunctionChangeReceiver {
 public:
  VESK_SCRIPT_NODE(FunctionChangeProbe)
  void OnExecuted() override { SetAsDone(); }
  // The name is read at the moment of the call, so a rename is noted under the new name: Inner
  // renamed to Inner2 gives "renamed:Inner2".
  void OnFunctionChanged(VeskScript::ScriptFunction& f) override { heard.push_back("changed:" + f.Name()); }
  void OnRenamedFunction(VeskScript::ScriptFunction& f) override { heard.push_back("renamed:" + f.Name()); }
  void OnFunctionRemoved(VeskScript::ScriptFunction& f) override { heard.push_back("removed:" + f.Name()); }
  // Grows with each notice and is never emptied by the probe; a test clears it between steps when
  // it wants to see the next notice alone.
  std::vector<std::string> heard;
  VESK_FIELDS(FunctionChangeProbe, ScriptAction)
};

}  // namespace VeskScriptTest

namespace VeskScript {
namespace {

using VeskScriptTest::FunctionChangeProbe;
using Heard = std::vector<std::string>;

// Shared by the tests' libraries and the dependency line of ParseUser, so that a library built
// with this guid and registered as loaded is the one the parsed script binds to.
const char* kLibGuid = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";

// Gives the script one stage at once, because the tests go straight to Stages()[0] or GetStage(0).
std::unique_ptr<Script> NewScript(const std::string& name) {
  auto script = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), name, name);
  script->CreateNewStage();
  return script;
}

// The pointer is for looking only: the node belongs to the stage, so the script or function
// holding that stage must outlive its use.
FunctionChangeProbe* AddProbe(ScriptStage& stage) { return stage.CreateNode<FunctionChangeProbe>(); }

// A script depending on the library kLibGuid, with `libraryLines` in its internal library and one
// record node (ids from 1) bound to each variable path; null when it cannot be read.
std::unique_ptr<Script> ParseUser(const std::string& libraryLines, const std::vector<std::string>& bound) {
  // For bound = {"[0].own", "mine"} the stage gets node 1 with the input [VAR:[0].own] and node 2
  // with [VAR:mine]. "[0]" picks the first dependency, here the only one, while a bare name is
  // looked up in the script's own library.
  std::string text =
      std::string("<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n<library>\n<dependency guid=") +
      kLibGuid + ">\n" + libraryLines + "</library>\n<stage index=0 name=\"Main\">\n";
  for (std::size_t i = 0; i < bound.size(); ++i)
    text += "{\n\t\"id\":" + std::to_string(i + 1) +
            ",\n\t\"type\":\"VeskScriptTest.RecordAction\",\n\t\"in\":[VAR:" + bound[i] +
            "],\n\t\"position\":[X:0 Y:0]\n}\n";
  text += "</stage>\n</script>\n";
  // The library with kLibGuid must already be registered as loaded when a bound path starts with
  // "[0]", since the callers expect the binding to be there as soon as this returns.
  auto script = std::make_unique<Script>(false, false, Engine::Guid::Empty(), "User", "User");
  return script->Parse(text) ? std::move(script) : nullptr;
}

// Puts the process-wide state back to that of the app (outside the editor, playing), so that a
// test can rely on it and set just what differs.
class ScriptModificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stage text names its nodes by type string, so the node classes have to be known before
    // anything is parsed.
    VeskScriptTest::RegisterScriptTestNodes();
    ScriptNodeFactory::Register<FunctionChangeProbe>();
  }
  void TearDown() override {
    // The list is fetched anew on each pass because it turns null when its last entry goes, which
    // is also what ends the loop. A document listed twice is simply met again.
    while (auto* list = ScriptModifications::LoadedLibraries())
      ScriptModifications::RemoveLoadedLibrary(*list->front());
    while (auto* list = ScriptModifications::LoadedScripts())
      ScriptModifications::RemoveLoadedScript(*list->front());
    // The hooks capture locals of the test body by reference. Those are gone by now, so a hook
    // left in place would write to dead variables when a later test edits something.
    ScriptModifications::SetOnScriptModified(nullptr);
    ScriptModifications::SetOnLibraryModified(nullptr);
    ScriptModifications::SetOnLibraryReimported(nullptr);
    ScriptModifications::SetLoadAllScripts(nullptr);
    Engine::Application::SetIsEditor(false);
    // Application and ScriptDebugger each have their own play flag. The library and stage edits
    // here are stopped through the debugger's flag, while Script::CanEdit follows the
    // application's, hence the opposite values.
    Engine::Application::SetIsPlaying(true);
    ScriptDebugger::SetIsPlaying(false);
  }
};

TEST_F(ScriptModificationsTest, VariablePathsAndNames) {
  ScriptLibrary library(Engine::Guid::NewGuid(), "Lib");
  struct Case {
    const char* path;
    const char* name;
    bool made;
    // The folder expected after creation, compared only for rows that make a variable; nullopt
    // means filed at the top, with no folder.
    std::optional<std::string> filed;
  };
  // Creation drops the empty parts of a path: "/a//b/" becomes "a/b" and "//" leaves nothing. The
  // rows share one library and depend on their order, as the fourth is refused because the first
  // already took "speed", even though its folder differs.
  const Case cases[] = {
      {"/a//b/", "speed", true, "a/b"},
      {"", "plain", true, std::nullopt},
      {"//", "slashes", true, std::nullopt},
      {"a", "speed", false, std::nullopt},  // taken
      {"", "with\"quote", false, std::nullopt},
      {"", "with/slash", false, std::nullopt},
      {"", "", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto variable = ScriptLibraryEdits::CreateVariable<float>(library, c.path, c.name, false);
    ASSERT_EQ(c.made, variable != nullptr);
    // A refused row ends here, before the null pointer would be used.
    if (!variable) continue;
    EXPECT_EQ(c.filed, variable->Path());
    EXPECT_EQ(&library, variable->Library());
    EXPECT_FALSE(variable->IsPublic());
    EXPECT_FALSE(variable->IsLocal());
    EXPECT_EQ(variable, library.FindVariable(c.name));
  }
  auto speed = library.FindVariable("speed");
  // Moving stores the path as given, unlike creation, which would have turned the same text into
  // "a/b". An empty path still clears the folder.
  ScriptLibraryEdits::MoveVariable(library, *speed, "/a//b/");
  EXPECT_EQ("/a//b/", speed->Path().value_or("none"));
  ScriptLibraryEdits::MoveVariable(library, *speed, "");
  EXPECT_FALSE(speed->Path().has_value());
  ScriptLibraryEdits::RenameVariable(library, *speed, "plain");  // taken: refused
  EXPECT_EQ("speed", speed->Name());
  ScriptLibraryEdits::RenameVariable(library, *speed, "pace");
  // The lookup must follow the rename both ways: the new name finds the same object and the old
  // one finds nothing.
  EXPECT_EQ(speed, library.FindVariable("pace"));
  EXPECT_EQ(nullptr, library.FindVariable("speed"));
  ScriptLibraryEdits::RemoveVariable(library, "pace");
  EXPECT_EQ(nullptr, library.FindVariable("pace"));

  // The third argument makes the library read-only. The name is free and valid, so the flag alone
  // causes the refusal.
  ScriptLibrary readOnly(Engine::Guid::NewGuid(), "Master", true);
  EXPECT_EQ(nullptr, ScriptLibraryEdits::CreateVariable<int32_t>(readOnly, "", "x", true));
}

TEST_F(ScriptModificationsTest, FunctionsAreMadeAndEditedOnlyWhereTheLibraryMayChange) {
  // Play mode blocks edits only inside the editor, so the second half of this test would prove
  // nothing without this.
  Engine::Application::SetIsEditor(true);
  ScriptLibrary library(Engine::Guid::Parse(kLibGuid), "Lib");
  ScriptFunction* function = ScriptLibraryEdits::CreateFunction(library, "/Tools//", "Sum", true);
  ASSERT_NE(nullptr, function);
  EXPECT_EQ("Tools", function->Path().value_or(""));
  // A function made by an edit has its body ready, so the stage can be used right away.
  EXPECT_FALSE(function->HasPendingBody());
  EXPECT_EQ(function, ScriptLibraryText::FindFunction(library, "Sum"));
  EXPECT_TRUE(library.IsModified());
  // The body starts with the function's entry event when that node class is registered.
  if (ScriptTypeRegister::FindNodeType("VeskScript.FunctionEntryScriptEvent", false)) {
    ASSERT_EQ(1, function->Stage().NodeCount());
    EXPECT_EQ((Engine::Vector2{100.0f, 100.0f}), function->Stage().Nodes()[0]->Position());
  } else {
    EXPECT_EQ(0, function->Stage().NodeCount());
  }
  // The existing Sum lies in Tools and this one would lie at the top; a name is unique in the
  // whole library, not per folder.
  EXPECT_EQ(nullptr, ScriptLibraryEdits::CreateFunction(library, "", "Sum", true));
  EXPECT_EQ(nullptr, ScriptLibraryEdits::CreateFunction(library, "", "Bad\"Name", true));

  // The written library reads back with the function under its folder.
  std::string text = ScriptLibraryText::SerializeToString(library);
  // Folder and name are written as one string joined by "/", which is why a name may not contain
  // that character: it would come back as a folder.
  EXPECT_NE(std::string::npos, text.find("<function name=\"Tools/Sum\" public=\"1\">"));
  ScriptLibrary read(Engine::Guid::Empty(), "Read");
  ASSERT_TRUE(ScriptLibraryText::ParseText(read, text));
  // Found by the bare name again, so reading has split "Tools/Sum" into its folder and its name.
  ASSERT_NE(nullptr, ScriptLibraryText::FindFunction(read, "Sum"));

  // In play mode nothing is created or removed; renaming and moving test only the read-only flag.
  ScriptDebugger::SetIsPlaying(true);
  EXPECT_FALSE(ScriptLibraryEdits::CanEdit(library));
  EXPECT_EQ(nullptr, ScriptLibraryEdits::CreateFunction(library, "", "Other", true));
  // Removal returns nothing, so a refusal shows only in the function still being found.
  ScriptLibraryEdits::RemoveFunction(library, "Sum");
  EXPECT_EQ(function, ScriptLibraryText::FindFunction(library, "Sum"));
  ScriptLibraryEdits::RenameFunction(library, *function, "Total");
  EXPECT_EQ("Total", function->Name());
  // The body's stage carries the function's name too, and a rename has to change both.
  EXPECT_EQ("Total", function->Stage().StageName());
  ScriptLibraryEdits::MoveFunction(library, *function, "Math//Old");
  // As with variables, a move keeps the path untouched, double slash included.
  EXPECT_EQ("Math//Old", function->Path().value_or(""));
  ScriptDebugger::SetIsPlaying(false);
  // The same call that was refused above now works, and it must use the new name.
  ScriptLibraryEdits::RemoveFunction(library, "Total");
  EXPECT_EQ(nullptr, ScriptLibraryText::FindFunction(library, "Total"));

  ScriptLibrary readOnly(Engine::Guid::NewGuid(), "Master", true);
  EXPECT_EQ(nullptr, ScriptLibraryEdits::CreateFunction(readOnly, "", "F", true));
}

TEST_F(ScriptModificationsTest, EditsKeepTheFolderTreesInStep) {
  Engine::Application::SetIsEditor(true);
  ScriptLibrary library(Engine::Guid::Parse(kLibGuid), "Lib");
  using VariableList = std::vector<std::shared_ptr<IScriptVariable>>;
  using FunctionList = std::vector<std::shared_ptr<ScriptFunction>>;
  auto speed = ScriptLibraryEdits::CreateVariable<float>(library, "/a//b/", "speed", true);
  ASSERT_NE(nullptr, speed);
  // The trees are a second record of where things lie, beside each item's own path, so every kind
  // of edit has to update both. The lookup uses the tidied path "a/b".
  EXPECT_EQ(VariableList{speed}, library.variableRoot.GetAllItemsInFolder("a/b", false));
  ScriptLibraryEdits::MoveVariable(library, *speed, "c");
  EXPECT_EQ(VariableList{speed}, library.variableRoot.GetAllItemsInFolder("c", false));
  // A move has to take the item out of its old folder as well; otherwise it would be listed twice.
  EXPECT_EQ(VariableList{}, library.variableRoot.GetAllItemsInFolder("a/b", false));
  ScriptLibraryEdits::RenameVariable(library, *speed, "pace");
  EXPECT_EQ(VariableList{speed}, library.variableRoot.GetAllItemsInFolder("c", false));
  ScriptLibraryEdits::RemoveVariable(library, "pace");
  // Asked from the top with subfolders included, so an entry left behind in "c" would show up
  // here.
  EXPECT_EQ(VariableList{}, library.variableRoot.GetAllItemsInFolder(std::nullopt, true));

  ScriptFunction* sum = ScriptLibraryEdits::CreateFunction(library, "Tools/", "Sum", true);
  ASSERT_NE(nullptr, sum);
  EXPECT_TRUE(sum->IsParsed());
  FunctionList filed = library.functionRoot.GetAllItemsInFolder("Tools", false);
  ASSERT_EQ(1u, filed.size());
  // The tree shares ownership of the function, while the edit call returned a plain pointer; both
  // must mean the same object.
  EXPECT_EQ(sum, filed[0].get());
  ScriptLibraryEdits::MoveFunction(library, *sum, "Math");
  EXPECT_EQ(FunctionList{}, library.functionRoot.GetAllItemsInFolder("Tools", false));
  ASSERT_EQ(1u, library.functionRoot.GetAllItemsInFolder("Math", false).size());

  // A library read inside the editor files what it reads; emptying it empties the trees.
  ScriptLibraryEdits::CreateVariable<float>(library, "Ui", "width", true);
  // Written before Sum is removed, so the text still holds Math/Sum and Ui/width for the read
  // below, whatever happens to the source library.
  std::string text = ScriptLibraryText::SerializeToString(library);
  ScriptLibraryEdits::RemoveFunction(library, "Sum");
  EXPECT_EQ(FunctionList{}, library.functionRoot.GetAllItemsInFolder(std::nullopt, true));
  ScriptLibrary read(Engine::Guid::Empty(), "Read");
  ASSERT_TRUE(ScriptLibraryText::ParseText(read, text));
  EXPECT_EQ(1u, read.functionRoot.GetAllItemsInFolder("Math", false).size());
  EXPECT_EQ(1u, read.variableRoot.GetAllItemsInFolder("Ui", false).size());
  ScriptLibraryText::CleanUp(read);
  EXPECT_EQ(FunctionList{}, read.functionRoot.GetAllItemsInFolder(std::nullopt, true));
  EXPECT_EQ(VariableList{}, read.variableRoot.GetAllItemsInFolder(std::nullopt, true));
}

TEST_F(ScriptModificationsTest, StageLocalVariablesAreEditedLikeLibraryOnes) {
  using VariableList = std::vector<std::shared_ptr<IScriptVariable>>;
  Engine::Application::SetIsEditor(true);
  auto script = NewScript("Owner");
  ScriptStage& stage = *script->Stages()[0];
  // Only the debugger's flag changes between the refused call and the ones that succeed below.
  ScriptDebugger::SetIsPlaying(true);  // the editor in play mode makes nothing
  EXPECT_EQ(nullptr, stage.CreateVariable(Engine::TypeOf<float>(), "", "speed"));
  ScriptDebugger::SetIsPlaying(false);
  auto speed = stage.CreateVariable(Engine::TypeOf<float>(), "/a//b/", "speed");
  auto pace = stage.CreateVariable(Engine::TypeOf<float>(), "", "pace");
  ASSERT_NE(nullptr, speed);
  ASSERT_NE(nullptr, pace);
  // The call takes no visibility argument: a stage variable is local, and public from the start.
  EXPECT_TRUE(speed->IsLocal());
  EXPECT_TRUE(speed->IsPublic());
  EXPECT_EQ(VariableList{speed}, stage.VariableRoot().GetAllItemsInFolder("a/b", false));

  stage.MoveVariable(*speed, "/c//");
  // The stage follows the library's rule: creation tidies the path, a move keeps it as given.
  EXPECT_EQ("/c//", speed->Path().value_or("none"));
  EXPECT_EQ(VariableList{}, stage.VariableRoot().GetAllItemsInFolder("a/b", false));
  stage.RenameVariable(*speed, "pace");  // taken
  EXPECT_EQ("speed", speed->Name());
  stage.RenameVariable(*speed, "rate");
  EXPECT_EQ(speed, stage.FindVariable("rate"));
  EXPECT_EQ(nullptr, stage.FindVariable("speed"));

  stage.RemoveVariable("rate");
  EXPECT_EQ(nullptr, stage.FindVariable("rate"));
  // Just pace is left, so the removed variable was also taken from the tree after having been both
  // moved and renamed.
  EXPECT_EQ(VariableList{pace}, stage.VariableRoot().GetAllItemsInFolder(std::nullopt, true));

  // A copy files its variables in its own tree.
  ScriptStage copy(script.get(), 0, stage.StageName());
  stage.CopyTo(copy);
  EXPECT_NE(nullptr, copy.FindVariable("pace"));
  EXPECT_EQ(1u, copy.VariableRoot().GetAllItemsInFolder(std::nullopt, true).size());
}

TEST_F(ScriptModificationsTest, LibrariesTellOfParsingAndDisposal) {
  Heard heard;
  ScriptLibrary source(Engine::Guid::Parse(kLibGuid), "Source");
  ScriptLibraryEdits::CreateFunction(source, "", "F", true);
  std::string text = ScriptLibraryText::SerializeToString(source);
  auto read = std::make_unique<ScriptLibrary>(Engine::Guid::Empty(), "Read");
  ScriptLibrary* raw = read.get();
  // Counting functions at the moment of the event shows whether it came before or after the
  // content changed.
  auto count = [](ScriptLibrary& l) { return std::to_string(l.functions.size()); };
  read->beforeParsing.Add([&](ScriptLibrary& l) { heard.push_back("before:" + count(l)); });
  read->afterParsing.Add([&](ScriptLibrary& l) { heard.push_back("after:" + count(l)); });
  read->disposing.Add([&](ScriptLibrary&) { heard.push_back("disposing"); });
  read->AddDisposed([&](ScriptLibrary&) { heard.push_back("disposed"); });
  // This event is shared by all libraries, so the handler lets through just the one under test.
  // The address is kept separately because the owning pointer is reset before the list is checked.
  int id = ScriptLibrary::LibraryDisposed().Add([&](ScriptLibrary& l) {
    if (&l == raw) heard.push_back("static");
  });
  ASSERT_TRUE(ScriptLibraryText::ParseText(*read, text));
  // The target already holds one function, so "before:1" followed by "after:1" shows that copying
  // replaces the content instead of adding to it.
  ScriptLibraryText::CopyFrom(*read, source);
  // Raised by hand here: destroying the library gives only the disposed notices, first the
  // library's own and then the static one.
  read->RaiseDisposing();
  read.reset();
  // The handler refers to locals of this test and the event outlives them, so it has to be taken
  // off.
  ScriptLibrary::LibraryDisposed().Remove(id);
  EXPECT_EQ((Heard{"before:0", "after:1", "before:1", "after:1", "disposing", "disposed", "static"}), heard);

  // A script's own library is told when the script is disposed.
  auto script = NewScript("Owner");
  bool told = false;
  script->Library().disposing.Add([&](ScriptLibrary&) { told = true; });
  script->Dispose();
  EXPECT_TRUE(told);
}

TEST_F(ScriptModificationsTest, VariablesFitForAnInputAreListedAsTheyStandWhenWalked) {
  using Names = std::vector<std::string>;
  // The names are copied while the sequence is walked, so the result stays as it was even if the
  // library changes later.
  auto names = [](auto&& sequence) {
    Names out;
    for (const std::string& name : sequence) out.push_back(name);
    return out;
  };
  ScriptLibrary library(Engine::Guid::NewGuid(), "Lib");
  ScriptLibrary other(Engine::Guid::NewGuid(), "Other");
  ScriptLibraryEdits::CreateVariable<float>(library, "", "open", true);
  ScriptLibraryEdits::CreateVariable<float>(library, "", "hidden", false);
  ScriptLibraryEdits::CreateVariable<std::string>(library, "", "label", true);
  auto floats = library.GetVariableNamesWithInput(Engine::TypeOf<float>(), &other);
  // The second argument is the library that asks. Another library does not see the private
  // "hidden"; the owner, asked with below, does.
  EXPECT_EQ((Names{"open"}), names(floats));
  EXPECT_EQ((Names{"hidden", "open"}),
            names(library.GetVariableNamesWithInput(Engine::TypeOf<float>(), &library)));
  // A Value input accepts a variable of any type, so the string "label" joins the floats. The
  // names come in alphabetical order, not in order of creation.
  EXPECT_EQ((Names{"hidden", "label", "open"}),
            names(library.GetVariableNamesWithInput(Engine::TypeOf<Engine::Value>(), &library)));
  ScriptLibraryEdits::CreateVariable<float>(library, "", "added", true);
  // "added" was created last and still comes first, again by name.
  EXPECT_EQ((Names{"added", "open"}),
            names(library.GetVariableNamesWithInput(Engine::TypeOf<float>(), &other)));

  auto script = NewScript("Owner");
  ScriptStage& stage = *script->Stages()[0];
  stage.CreateVariable(Engine::TypeOf<int32_t>(), "", "count");
  stage.CreateVariable(Engine::TypeOf<std::string>(), "", "title");
  EXPECT_EQ((Names{"count"}), names(stage.GetVariableNamesWithInput(Engine::TypeOf<int32_t>())));
  EXPECT_EQ(2, std::ranges::distance(stage.GetVariablesWithInput(Engine::TypeOf<Engine::Value>())));
  EXPECT_EQ((Names{"title"}), stage.GetVariableNamesWithType(ScriptVariableClass::Typed<std::string>()));
  EXPECT_EQ(2u, stage.GetVariablesWithType(ScriptVariableClass::Any()).size());
  // The stage does have an int32_t variable, but it is a local one, so the global class does not
  // match it.
  EXPECT_TRUE(stage.GetVariablesWithType(ScriptVariableClass::Global<int32_t>()).empty());
}

TEST_F(ScriptModificationsTest, ModifiedHooksFireOncePerDocumentUntilSaved) {
  int libraryHooks = 0;
  int scriptHooks = 0;
  ScriptModifications::SetOnLibraryModified([&](ScriptLibrary&) { ++libraryHooks; });
  ScriptModifications::SetOnScriptModified([&](Script&) { ++scriptHooks; });
  ScriptLibrary library(Engine::Guid::NewGuid(), "Lib");
  // This edit marks the library and fires the hook. The three that follow find it marked already,
  // so the count stays at 1.
  ScriptFunction* function = ScriptLibraryEdits::CreateFunction(library, "", "F", true);
  ScriptLibraryEdits::CreateVariable<float>(library, "", "a", true);
  ScriptLibraryEdits::RenameFunction(library, *function, "G");
  function->Stage().CreateNode<VeskScriptTest::AddAction>();  // a body edit runs up the same chain
  EXPECT_EQ(1, libraryHooks);
  EXPECT_EQ(0, scriptHooks);
  std::ostringstream out;
  ScriptWriter writer(out);
  // With true as its last argument, writing clears the modified mark, which arms the hook for the
  // next edit.
  ScriptLibraryText::Serialize(library, writer, true);
  EXPECT_FALSE(library.IsMarkedModified());
  EXPECT_TRUE(library.IsModified());  // written, but there is no asset it was saved to
  ScriptLibraryEdits::CreateVariable<float>(library, "", "b", true);
  EXPECT_EQ(2, libraryHooks);

  // A script's internal library marks its script too, each once.
  auto script = NewScript("Owner");
  // Building the script and its stage may have marked it already. Writing it clears that, and the
  // counters are reset afterwards so that only the edits below are counted.
  script->Serialize(writer, true);
  libraryHooks = 0;
  scriptHooks = 0;
  ScriptLibraryEdits::CreateVariable<float>(script->Library(), "", "x", true);
  ScriptLibraryEdits::CreateFunction(script->Library(), "", "F", true);
  // Two edits, yet one call of each hook: the first edit marks the library and, through it, the
  // script, and the second finds both marked.
  EXPECT_EQ(1, libraryHooks);
  EXPECT_EQ(1, scriptHooks);
  EXPECT_TRUE(script->IsModified());
}

TEST_F(ScriptModificationsTest, RegistryListsExistOnlyWhileTheyHoldEntries) {
  ScriptLibrary library(Engine::Guid::NewGuid(), "Lib");
  EXPECT_EQ(nullptr, ScriptModifications::LoadedLibraries());
  ScriptModifications::AddLoadedLibrary(library);
  // Listed twice on purpose: it then takes two removals, one of them through the disposal handler,
  // to bring the list back to null.
  ScriptModifications::AddLoadedLibrary(library);
  ASSERT_NE(nullptr, ScriptModifications::LoadedLibraries());
  EXPECT_EQ(2u, ScriptModifications::LoadedLibraries()->size());
  ScriptModifications::RemoveLoadedLibrary(library);
  ScriptModifications::Library_Disposed(library);
  EXPECT_EQ(nullptr, ScriptModifications::LoadedLibraries());
  auto script = NewScript("S");
  ScriptModifications::AddLoadedScript(*script);
  ScriptModifications::Script_Disposed(*script);
  EXPECT_EQ(nullptr, ScriptModifications::LoadedScripts());
}

TEST_F(ScriptModificationsTest, DisposedDocumentsLeaveTheRegistryByThemselves) {
  auto library = std::make_unique<ScriptLibrary>(Engine::Guid::NewGuid(), "Lib");
  ScriptLibrary kept(Engine::Guid::NewGuid(), "Kept");
  ScriptModifications::AddLoadedLibrary(*library);
  ScriptModifications::AddLoadedLibrary(kept);
  // The library stands on both sides of kept, so its disposal has to remove every entry of it
  // without touching the one between.
  ScriptModifications::AddLoadedLibrary(*library);
  library.reset();
  ASSERT_NE(nullptr, ScriptModifications::LoadedLibraries());
  EXPECT_EQ(std::vector<ScriptLibrary*>{&kept}, *ScriptModifications::LoadedLibraries());
  // Unregistered by hand, its later disposal finds nothing to remove.
  ScriptModifications::RemoveLoadedLibrary(kept);
  EXPECT_EQ(nullptr, ScriptModifications::LoadedLibraries());
  // The event is raised by hand while nothing is registered; the list must stay null and the call
  // must not fail.
  kept.RaiseDisposed();
  EXPECT_EQ(nullptr, ScriptModifications::LoadedLibraries());

  auto first = NewScript("First");
  auto second = NewScript("Second");
  ScriptModifications::AddLoadedScript(*first);
  ScriptModifications::AddLoadedScript(*second);
  first->Dispose();
  ASSERT_NE(nullptr, ScriptModifications::LoadedScripts());
  EXPECT_EQ(std::vector<Script*>{second.get()}, *ScriptModifications::LoadedScripts());
  second.reset();  // destroyed without a Dispose of its own
  EXPECT_EQ(nullptr, ScriptModifications::LoadedScripts());
}

TEST_F(ScriptModificationsTest, AnEditedParameterReturnOrEventNodeRebuildsItsFunctionForItsUsers) {
  auto user = NewScript("User");
  FunctionChangeProbe* probe = AddProbe(*user->GetStage(0));
  ScriptModifications::AddLoadedScript(*user);
  // Not registered itself. The registry lists the documents that are told, not those that may
  // change, so its edits still reach the registered script.
  ScriptLibrary shared(Engine::Guid::NewGuid(), "Shared");
  ScriptFunction* open = ScriptLibraryEdits::CreateFunction(shared, "", "Open", true);
  ASSERT_NE(nullptr, open);
  auto* param = open->Stage().CreateNode<FuncIntParamScriptNode>();
  ASSERT_NE(nullptr, param);
  // Adding the node rebuilds the function at once and tells its users.
  ASSERT_EQ(1u, open->InputParameters().size());
  // Exactly one notice: creating the function told nobody, adding the parameter node did.
  EXPECT_EQ(Heard{"changed:Open"}, probe->heard);
  probe->heard.clear();
  // Setting a default on the node goes past the function, whose signature keeps the old name until
  // OnEditedNode is called.
  param->name.SetDefault("count");
  ASSERT_NE("count", open->InputParameters()[0].name);  // a later edit of the node is not seen yet

  ScriptLibraryEdits::OnEditedNode(shared, *param);
  ASSERT_EQ(1u, open->InputParameters().size());
  EXPECT_EQ("count", open->InputParameters()[0].name);
  EXPECT_EQ(Heard{"changed:Open"}, probe->heard);

  // Other nodes of the body, and nodes outside any function, change nothing.
  ASSERT_NE(nullptr, open->Entrypoint());
  param->name.SetDefault("renamed");
  // The parameter's name differs from the signature again, so a wrong rebuild would show as
  // "renamed" instead of "count". The entry event is not among the nodes that shape a signature.
  ScriptLibraryEdits::OnEditedNode(shared, *open->Entrypoint());
  // The probe sits in a script's stage, so it belongs to no function of this library.
  ScriptLibraryEdits::OnEditedNode(shared, *probe);
  EXPECT_EQ("count", open->InputParameters()[0].name);
  EXPECT_EQ(Heard{"changed:Open"}, probe->heard);

  // A return node edited in a function of a script's own library: only that script hears of it.
  auto owner = NewScript("Owner");
  FunctionChangeProbe* ownerProbe = AddProbe(*owner->GetStage(0));
  ScriptFunction* inner = ScriptLibraryEdits::CreateFunction(owner->Library(), "", "Inner", true);
  ASSERT_NE(nullptr, inner);
  auto* result = inner->Stage().CreateNode<FuncIntReturnScriptAction>();
  ASSERT_NE(nullptr, result);
  EXPECT_EQ(Heard{"changed:Inner"}, ownerProbe->heard);  // added: rebuilt and told at once
  ownerProbe->heard.clear();
  // The script passes the edit on to its internal library. It was never registered, yet it hears
  // the change, because an internal library always reaches its owner.
  owner->OnEditedNode(*result);
  EXPECT_EQ(1u, inner->ReturnPorts().size());
  EXPECT_EQ(Heard{"changed:Inner"}, ownerProbe->heard);
  EXPECT_EQ(Heard{"changed:Open"}, probe->heard);
}

TEST_F(ScriptModificationsTest, FunctionChangesReachTheDocumentsThatMayUseThem) {
  // Two registered scripts and a registered library, each with a probe.
  auto owner = NewScript("Owner");
  auto other = NewScript("Other");
  ScriptLibrary registered(Engine::Guid::NewGuid(), "Registered");
  // A library holds nodes only in the bodies of its functions, so its probe needs a function to
  // live in.
  ScriptFunction* inRegistered = ScriptLibraryEdits::CreateFunction(registered, "", "Holder", true);
  FunctionChangeProbe* ownerProbe = AddProbe(*owner->GetStage(0));
  FunctionChangeProbe* otherProbe = AddProbe(*other->GetStage(0));
  FunctionChangeProbe* libraryProbe = AddProbe(inRegistered->Stage());
  ScriptModifications::AddLoadedScript(*owner);
  ScriptModifications::AddLoadedScript(*other);
  ScriptModifications::AddLoadedLibrary(registered);
  int loads = 0;
  // Throwing from the hook checks that a failing host cannot keep the change from reaching the
  // documents.
  ScriptModifications::SetLoadAllScripts([&] {
    ++loads;
    throw std::runtime_error("host failure");
  });

  // A function of a script's internal library: only that script hears of it.
  ScriptFunction* internal = ScriptLibraryEdits::CreateFunction(owner->Library(), "", "Inner", true);
  ScriptLibraryEdits::RenameFunction(owner->Library(), *internal, "Inner2");
  EXPECT_EQ(Heard{"renamed:Inner2"}, ownerProbe->heard);
  EXPECT_TRUE(otherProbe->heard.empty());
  EXPECT_TRUE(libraryProbe->heard.empty());
  // An internal function can be used only by its owner, so there is no reason to have the host
  // load the other scripts.
  EXPECT_EQ(0, loads);

  // A standalone library's function: every registered document, after the host's load hook,
  // whose error is logged and swallowed.
  ownerProbe->heard.clear();
  ScriptLibrary shared(Engine::Guid::NewGuid(), "Shared");
  ScriptFunction* open = ScriptLibraryEdits::CreateFunction(shared, "", "Open", true);
  ScriptFunction* hidden = ScriptLibraryEdits::CreateFunction(shared, "", "Hidden", false);
  Engine::LogCapture log;
  ScriptModifications::UpdatedFunction(*open);
  ScriptModifications::UpdatedFunction(*hidden);
  // One load for each UpdatedFunction; creating the two functions asked for none.
  EXPECT_EQ(2, loads);
  // Both kinds are added up, so the test holds whichever of them the swallowed error is logged as.
  EXPECT_EQ(2, log.Count(Engine::LogType::Exception) + log.Count(Engine::LogType::Error));
  const Heard expected{"changed:Open", "removed:Hidden"};  // a private function is out of reach
  EXPECT_EQ(expected, ownerProbe->heard);
  EXPECT_EQ(expected, otherProbe->heard);
  EXPECT_EQ(expected, libraryProbe->heard);
  ScriptLibraryEdits::RemoveFunction(shared, "Open");
  // The name still arrives, so the receivers are told while the function exists.
  EXPECT_EQ("removed:Open", otherProbe->heard.back());
}

TEST_F(ScriptModificationsTest, RemovedLibraryVariablesLeaveTheNodesBoundToThem) {
  ScriptLibrary library(Engine::Guid::Parse(kLibGuid), "Lib");
  auto own = ScriptLibraryEdits::CreateVariable<float>(library, "", "own", true);
  // Has to come before ParseUser, or the dependency would not be found and "[0].own" would stay
  // unbound.
  ScriptLibrary::RegisterLoaded(&library);
  auto script = ParseUser("", {"[0].own"});
  ASSERT_NE(nullptr, script);
  auto* record = dynamic_cast<VeskScriptTest::RecordAction*>(script->GetStage(0)->FindNode(1));
  ASSERT_NE(nullptr, record);
  ASSERT_EQ(own, record->in.GetBoundVariable());
  // Unregistered, the script does not hear of it; registered, its binding goes.
  ScriptLibraryEdits::CreateVariable<float>(library, "", "spare", true);
  ScriptLibraryEdits::RemoveVariable(library, "spare");
  EXPECT_TRUE(record->in.HasVariableBound());
  ScriptModifications::AddLoadedScript(*script);
  // The script is now registered, so the removal reaches its stage and the input is released
  // instead of pointing at a variable the library no longer has.
  ScriptLibraryEdits::RemoveVariable(library, "own");
  EXPECT_FALSE(record->in.HasVariableBound());
  // The list of loaded libraries keeps the address of a local object, so it must be dropped before
  // the test ends.
  ScriptLibrary::UnregisterLoaded(&library);
}

TEST_F(ScriptModificationsTest, AVariableOutOfReachCountsAsRemovedForTheScript) {
  ScriptLibrary library(Engine::Guid::Parse(kLibGuid), "Lib");
  auto own = ScriptLibraryEdits::CreateVariable<float>(library, "", "own", true);
  ScriptLibrary::RegisterLoaded(&library);
  auto script =
      ParseUser("<variable name=\"mine\" type=\"System.Single\" default=\"0\">\n", {"[0].own", "mine"});
  ASSERT_NE(nullptr, script);
  // Node ids start at 1 in the order of the list: node 1 is bound to the library's variable, node
  // 2 to the script's own.
  auto* usesOther = dynamic_cast<VeskScriptTest::RecordAction*>(script->GetStage(0)->FindNode(1));
  auto* usesOwn = dynamic_cast<VeskScriptTest::RecordAction*>(script->GetStage(0)->FindNode(2));
  ASSERT_NE(nullptr, usesOther);
  ASSERT_NE(nullptr, usesOwn);
  ASSERT_TRUE(usesOther->in.HasVariableBound());
  ASSERT_TRUE(usesOwn->in.HasVariableBound());
  ScriptModifications::AddLoadedScript(*script);

  // A change that leaves the variable reachable changes nothing.
  ScriptModifications::UpdatedVariable(*own);
  EXPECT_TRUE(usesOther->in.HasVariableBound());
  // The script's own variable stays in reach when it turns private.
  auto mine = script->FindVariable("mine");
  ASSERT_NE(nullptr, mine);
  // Private means hidden from other libraries. The script asks from the library that owns "mine",
  // so the binding stays.
  mine->SetIsPublic(false);
  ScriptModifications::UpdatedVariable(*mine);
  EXPECT_TRUE(usesOwn->in.HasVariableBound());
  // Another library's variable turned private is out of reach: its binding goes.
  own->SetIsPublic(false);
  // Reach is checked when the update is passed on, and a variable that can no longer be used is
  // treated like a removed one.
  ScriptModifications::UpdatedVariable(*own);
  EXPECT_FALSE(usesOther->in.HasVariableBound());
  EXPECT_TRUE(usesOwn->in.HasVariableBound());
  ScriptLibrary::UnregisterLoaded(&library);
}

// The script's variable and function operations are its internal library's, and an authoring host
// may edit it only inside the editor while not playing.
TEST_F(ScriptModificationsTest, AScriptEditsItsInternalLibrary) {
  auto script = NewScript("Owner");
  EXPECT_FALSE(script->CanEdit());  // the app: playing, outside the authoring editor
  // The two flags are switched one at a time: outside the editor, in the editor while playing,
  // then in the editor while not playing, and only the last allows editing.
  Engine::Application::SetIsEditor(true);
  EXPECT_FALSE(script->CanEdit());  // the editor's play mode
  Engine::Application::SetIsPlaying(false);
  EXPECT_TRUE(script->CanEdit());
  Script readOnly(true, false, Engine::Guid::NewGuid(), "Master", "Master");
  // The flags are the same ones that let the other script be edited, so read-only alone decides.
  EXPECT_FALSE(readOnly.CanEdit());
  Engine::Application::SetIsPlaying(true);
  Engine::Application::SetIsEditor(false);
  EXPECT_FALSE(script->CanEdit());

  // Works although CanEdit has just returned false: creation follows the library's own rule, which
  // refuses read-only libraries and the editor's play mode, and neither applies here.
  auto speed = script->CreateVariable(Engine::TypeOf<float>(), "Move", "speed", true);
  ASSERT_NE(nullptr, speed);
  EXPECT_EQ(nullptr, script->CreateVariable(Engine::TypeOf<float>(), "", "speed", true));  // taken
  script->CreateVariable(Engine::TypeOf<int32_t>(), "", "count", false);
  EXPECT_EQ(2, script->VariableCount());
  EXPECT_EQ((std::vector<std::string>{"count", "speed"}), script->VariableNames());
  EXPECT_EQ(speed, script->FindVariable("speed"));
  EXPECT_TRUE(script->VariableExists("count"));
  EXPECT_EQ(std::vector<std::string>{"speed"},
            script->GetVariableNamesWithInput(Engine::TypeOf<float>(), nullptr));
  // Asked as the script's own library, so the private "count" is listed; the null asker below sees
  // public variables only and gets nothing.
  EXPECT_EQ((std::vector<std::string>{"count"}),
            script->GetVariableNamesWithType(ScriptVariableClass::Typed<int32_t>(), &script->Library()));
  EXPECT_TRUE(script->GetVariablesWithType(ScriptVariableClass::Typed<int32_t>(), nullptr).empty());

  ScriptFunction* run = script->CreateFunction("", "Run", true);
  ASSERT_NE(nullptr, run);
  EXPECT_EQ(run, script->FindFunction("Run"));
  EXPECT_EQ(1, script->FunctionCount());
  EXPECT_EQ(std::vector<std::string>{"Run"}, script->FunctionNames());
  EXPECT_EQ(nullptr, script->InvokeFunction("Missing", false, nullptr));
  // Run exists in the script's own library, but "[0]" points to a dependency and this script has
  // none, so the call gives null.
  EXPECT_EQ(nullptr, script->InvokeFunction("[0].Run", false, nullptr));
  script->RemoveFunction("Run");
  script->RemoveVariable("count");
  EXPECT_EQ(0, script->FunctionCount());
  EXPECT_EQ(std::vector<std::string>{"speed"}, script->VariableNames());
  EXPECT_TRUE(script->IsModified());

  // Read-only: nothing is made.
  EXPECT_EQ(nullptr, readOnly.CreateVariable(Engine::TypeOf<float>(), "", "x", true));
  EXPECT_EQ(nullptr, readOnly.CreateFunction("", "F", true));
}

}  // namespace
}  // namespace VeskScript
