/*
 * Checks the register through its static interface: node classes and value types found by name,
 * the node lists, start-up of marked classes, and names written and read back. The small node
 * structs declare type facts, one rule's worth each, and the fixture registers them once for the
 * whole suite. Registration takes effect at Collect, so a test that counts messages opens its log
 * capture first and then collects. The node table and the type registry are shared by all tests
 * here and are not reset between them.
 */
#include "script/document/ScriptTypeRegister.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <stdexcept>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeFactory.h"
#include "platform/runtime/Value.h"
#include "platform/runtime/ValueTypes.h"

namespace ScriptTypeRegisterTestNodes {

// Carries no node attribute. Such a class is still found by name, with a null nodeAttr and no
// flags, but stays out of the node lists.
struct PlainNode {
  VESK_TYPE_FACTS(PlainNode) {}
};
// Sets every attribute field these tests look at: a path whose last part becomes the node name
// ("Branch"), a description, a former name, the ban on functions and a flag.
struct MenuNode {
  VESK_TYPE_FACTS(MenuNode) {
    VeskScript::ScriptNodeAttribute attr("Flow/Branch", "Chooses a way");
    attr.OldClassFullName = "Old.BranchNode";
    attr.AllowInFunctions = false;
    attr.Flags = VeskScript::NodeFlags::AllowOnlyOne;
    facts.attributes.Add(attr);
  }
};
// An empty path hides the class: lookup by its full name gives null even with editor nodes
// allowed.
struct HiddenNode {
  VESK_TYPE_FACTS(HiddenNode) { facts.attributes.Add(VeskScript::ScriptNodeAttribute("", "none")); }
};
// Its former name is another class's name.
struct ClashNode {
  VESK_TYPE_FACTS(ClashNode) {
    // No description at all, as opposed to an empty one; the node entry is expected to show it as
    // "".
    VeskScript::ScriptNodeAttribute attr("Flow/Clash", std::nullopt);
    attr.OldClassFullName = "ScriptTypeRegisterTestNodes.PlainNode";
    facts.attributes.Add(attr);
  }
};
// Registered as editor-only, so it is found only on request, and its path is listed under
// "Editor/".
struct EditorNode {
  VESK_TYPE_FACTS(EditorNode) {
    facts.attributes.Add(VeskScript::ScriptNodeAttribute("Debug/Watch", "Shows"));
  }
};

// Counts runs of StartUp's initialiser. Nothing sets it back to 0, so the test can tell a second
// run from the first.
inline int initialized = 0;
// Both facts are set here, the static class category and the mark, along with the initialiser that
// collection is expected to run.
struct StartUp {
  VESK_TYPE_FACTS(StartUp) {
    facts.category = Engine::TypeCategory::StaticClass;
    facts.initializeWhenCollected = true;
    facts.staticInitializer = [] { ++initialized; };
  }
};
// Its initialiser throws. Collect has to log that and carry on, since the test lets no exception
// through.
struct FailingStartUp {
  VESK_TYPE_FACTS(FailingStartUp) {
    facts.category = Engine::TypeCategory::StaticClass;
    facts.initializeWhenCollected = true;
    facts.staticInitializer = [] { throw std::runtime_error("start-up failed"); };
  }
};

}  // namespace ScriptTypeRegisterTestNodes

namespace VeskScript {
namespace {

using namespace ScriptTypeRegisterTestNodes;

class ScriptTypeRegisterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ScriptTypeRegister::RegisterNodeClass(Engine::TypeOf<PlainNode>());
    ScriptTypeRegister::RegisterNodeClass(Engine::TypeOf<MenuNode>());
    ScriptTypeRegister::RegisterNodeClass(Engine::TypeOf<HiddenNode>());
    ScriptTypeRegister::RegisterNodeClass(Engine::TypeOf<ClashNode>());
    ScriptTypeRegister::RegisterNodeClass(Engine::TypeOf<EditorNode>(), true);
    // The second registration of PlainNode is what raises the single duplicate error counted in
    // the first test.
    ScriptTypeRegister::RegisterNodeClass(Engine::TypeOf<PlainNode>());
  }
};

TEST_F(ScriptTypeRegisterTest, NodeClassesByNameAndFormerName) {
  // Must exist before Collect, because the messages counted below are logged while collecting.
  Engine::LogCapture log;
  ScriptTypeRegister::Collect();
  EXPECT_EQ(1,
            log.Count(Engine::LogType::Error,
                      "Duplicated script nodes found with full name: ScriptTypeRegisterTestNodes.PlainNode"));
  // Comes from ClashNode, whose former name is already PlainNode's full name.
  EXPECT_EQ(1, log.Count(Engine::LogType::Warning, "Unable to add node with OldClassFullName"));

  auto* menu = ScriptTypeRegister::FindNodeType("ScriptTypeRegisterTestNodes.MenuNode", false);
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ(&Engine::TypeOf<MenuNode>(), menu->type);
  // A former name leads to the same class as the present one, so old script texts still load.
  EXPECT_EQ(menu->type, ScriptTypeRegister::FindNodeType("Old.BranchNode", false)->type);
  auto* plain = ScriptTypeRegister::FindNodeType("ScriptTypeRegisterTestNodes.PlainNode", false);
  ASSERT_NE(nullptr, plain);
  // In the clash the class that really bears the name wins; ClashNode's claim to it is dropped.
  EXPECT_EQ(&Engine::TypeOf<PlainNode>(), plain->type);
  EXPECT_EQ(nullptr, plain->nodeAttr);
  EXPECT_EQ(nullptr, ScriptTypeRegister::FindNodeType("ScriptTypeRegisterTestNodes.HiddenNode", true));
  EXPECT_EQ(nullptr, ScriptTypeRegister::FindNodeType("ScriptTypeRegisterTestNodes.EditorNode", false));
  EXPECT_NE(nullptr, ScriptTypeRegister::FindNodeType("ScriptTypeRegisterTestNodes.EditorNode", true));

  EXPECT_EQ(NodeFlags::AllowOnlyOne, ScriptTypeRegister::GetNodeFlags(&Engine::TypeOf<MenuNode>()));
  EXPECT_EQ(NodeFlags::None, ScriptTypeRegister::GetNodeFlags(&Engine::TypeOf<PlainNode>()));
  EXPECT_THROW(ScriptTypeRegister::GetNodeFlags(nullptr), Engine::ArgumentNullException);

  // Keeps the returned order, so the comparisons below check the sorting as well as the content.
  auto paths = [](const std::vector<ScriptTypeRegister::NodeEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.nodePath);
    return out;
  };
  // PlainNode is absent for want of an attribute, HiddenNode for its empty path, and EditorNode
  // because editor nodes were not asked for.
  EXPECT_EQ(std::vector<std::string>({"Flow/Branch", "Flow/Clash"}),
            paths(ScriptTypeRegister::GetNodeEntries(false)));
  EXPECT_EQ(std::vector<std::string>({"Flow/Branch", "Flow/Clash", "Editor/Debug/Watch"}),
            paths(ScriptTypeRegister::GetNodeEntries(true)));
  // MenuNode drops out here because its AllowInFunctions is false.
  EXPECT_EQ(std::vector<std::string>({"Flow/Clash"}),
            paths(ScriptTypeRegister::GetFunctionNodeEntries(false)));
  auto entries = ScriptTypeRegister::GetStageNodeEntries(false);
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ("Branch", entries[0].nodeName);
  EXPECT_EQ("Chooses a way", entries[0].nodeDescription);
  EXPECT_EQ("", entries[1].nodeDescription);
}

TEST_F(ScriptTypeRegisterTest, MarkedStaticClassesInitialiseOnCollection) {
  // Both classes are touched before Collect, so that they exist as types when it runs.
  Engine::TypeOf<StartUp>();
  Engine::TypeOf<FailingStartUp>();
  Engine::LogCapture log;
  ScriptTypeRegister::Collect();
  EXPECT_EQ(1, initialized);
  EXPECT_EQ(1, log.Count(Engine::LogType::Exception, "start-up failed"));
  // Collecting again must not initialise again: the counter stays at 1.
  ScriptTypeRegister::Collect();
  EXPECT_EQ(1, initialized);
}

TEST_F(ScriptTypeRegisterTest, ValueTypesByScriptName) {
  const auto& int32 = Engine::TypeOf<int32_t>();
  struct Case {
    const char* name;
    const Engine::TypeInfo* type;
  };
  // A null type marks a name that must be refused: an unsupported generic, an open definition, an
  // unknown element or argument, broken brackets, or the backquote form. The space after the
  // dictionary's comma is allowed.
  const Case cases[] = {
      {"System.Int32", &int32},
      {"System.String", &Engine::TypeOf<std::string>()},
      {"System.Int32[]", &Engine::TypeFactory::ArrayOf(int32)},
      {"System.Collections.Generic.List<System.Int32>", &Engine::TypeFactory::ListOf(int32)},
      {"System.Collections.Generic.List<System.Int32>[]",
       &Engine::TypeFactory::ArrayOf(Engine::TypeFactory::ListOf(int32))},
      {"System.Collections.Generic.Dictionary<System.String, System.Int32>",
       &Engine::TypeFactory::DictionaryOf(Engine::TypeOf<std::string>(), int32)},
      {"System.Collections.Generic.List<System.Collections.Generic.List<System.Int32>>",
       &Engine::TypeFactory::ListOf(Engine::TypeFactory::ListOf(int32))},
      {"Engine.Vector3", &Engine::TypeOf<Engine::Vector3>()},
      {"System.Collections.Generic.HashSet<System.Int32>", nullptr},
      {"System.Collections.Generic.List<>", nullptr},
      {"System.Collections.Generic.List<Missing.Type>", nullptr},
      {"Missing.Type[]", nullptr},
      {"[]", nullptr},
      {"List>", nullptr},
      {"Missing.Type", nullptr},
      {"System.Collections.Generic.List`1", nullptr},
  };
  // Compares addresses, so a constructed type has to be one shared object however it was reached,
  // by name or through the factory.
  for (const auto& c : cases) EXPECT_EQ(c.type, ScriptTypeRegister::FindType(c.name, false)) << c.name;
  EXPECT_EQ(&Engine::TypeRegistry::ListDefinition(),
            ScriptTypeRegister::FindGenericType("System.Collections.Generic.List<>"));
  EXPECT_EQ(&Engine::TypeRegistry::DictionaryDefinition(),
            ScriptTypeRegister::FindGenericType("System.Collections.Generic.Dictionary<,>"));
  // The commas must match the definition's number of arguments; a list takes one.
  EXPECT_EQ(nullptr, ScriptTypeRegister::FindGenericType("System.Collections.Generic.List<,>"));

  // The type list holds named types only, though arrays and lists of them exist by now.
  ScriptTypeRegister::Collect();
  auto all = ScriptTypeRegister::AllTypes();
  EXPECT_NE(all.end(), std::find(all.begin(), all.end(), &int32));
  for (const Engine::TypeInfo* type : all)
    EXPECT_FALSE(type->IsArray() || type->IsConstructedGeneric()) << type->fullName;
}

// Ten array suffixes must pass and twenty must fail. The refusal is logged once for the whole
// name, not once for each level.
TEST_F(ScriptTypeRegisterTest, NamesDeeperThanTheLimitAreRefused) {
  std::string name = "System.Int32";
  for (int i = 0; i < 20; ++i) name += "[]";
  Engine::LogCapture log;
  EXPECT_EQ(nullptr, ScriptTypeRegister::FindType(name, false));
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "MaxNesting"));
  std::string ok = "System.Int32";
  for (int i = 0; i < 10; ++i) ok += "[]";
  EXPECT_NE(nullptr, ScriptTypeRegister::FindType(ok, false));
}

TEST_F(ScriptTypeRegisterTest, CanonicalNamesReadBack) {
  const auto& int32 = Engine::TypeOf<int32_t>();
  const Engine::TypeInfo* types[] = {
      &int32,
      &Engine::TypeFactory::ListOf(int32),
      &Engine::TypeFactory::ArrayOf(Engine::TypeFactory::ListOf(int32)),
      &Engine::TypeFactory::DictionaryOf(Engine::TypeOf<std::string>(), Engine::TypeFactory::ArrayOf(int32)),
      &Engine::TypeOf<bool>(),
  };
  // Each name has to lead back to the very same type object, which covers nesting both ways: an
  // array of lists and a dictionary holding arrays.
  for (const auto* type : types) {
    std::string name = ScriptTypeRegister::CanonicalName(*type);
    EXPECT_EQ(type, ScriptTypeRegister::FindType(name, false)) << name;
  }
  EXPECT_EQ("System.Collections.Generic.List<System.Int32>",
            ScriptTypeRegister::CanonicalName(Engine::TypeFactory::ListOf(int32)));
  // Open definitions are compared as text only, since FindType refuses their names.
  EXPECT_EQ("System.Collections.Generic.List<>",
            ScriptTypeRegister::CanonicalName(Engine::TypeRegistry::ListDefinition()));
  EXPECT_EQ("System.Collections.Generic.Dictionary<,>",
            ScriptTypeRegister::CanonicalName(Engine::TypeRegistry::DictionaryDefinition()));
}

}  // namespace
}  // namespace VeskScript
