/*
 * Tests the nodes that create shuffled collections and draw from them, first for their error
 * messages and then for the values drawn. ShuffleRun wires a create node, a get-next node and a
 * probe into one script, runs the create node once and triggers the get-next node by hand for each
 * draw. Some tests also check that port types follow the connected input, which is settled before
 * the script runs.
 */
#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/runtime/TypeFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "script/bindings/nodes/UtilityLibraryNodesTest.h"
#include "script/exec/Script.h"
#include "script/testing/ScriptTestNodes.h"

namespace Utils::ScriptingNodes {
namespace {

using namespace UtilityNodesTesting;

// Each case leaves the output empty, takes neither branch and logs its own message. The reversed
// range has both limits set, 6 above 3, while the other three leave the required port unset.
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
  // Creates the stage at once, because Make adds its nodes to it.
  ShuffleRun() : script_(false, false, ::Engine::Guid::NewGuid(), "Shuffle", "Shuffle") {
    script_.CreateNewStage();
    stage_ = script_.GetStage(0);
  }
  // Builds the graph around a create node of the given type and returns that node so that a test
  // can set its inputs. Call it before Draw or Next, which use the pointers stored here.
  template <class Create>
  Create& Make() {
    auto* create = stage_->CreateNode<Create>();
    // The collection lives while the flow after the create node runs.
    auto* hold = stage_->CreateNode<VeskScriptTest::WaitAction>();
    // Far more frames than the few updates a test makes, so the wait does not end between draws.
    hold->frames = 1000;
    create->onFinished.AddAction(hold);
    next_ = stage_->CreateNode<ShuffledCollectionGetNext>();
    // The get-next node is linked by data alone. It is not an action of the create node's
    // onFinished, so it runs when Draw executes it.
    next_->collection.SetBoundPort(&create->collection);
    probe_ = stage_->CreateNode<ProbeAction>();
    probe_->value.SetBoundPort(&next_->next);
    // The probe runs after the get-next node has finished and so reads the value just drawn.
    next_->onFinished.AddAction(probe_);
    create_ = create;
    return *create;
  }
  // Runs the create node once, so all draws come from the same collection and its cycles can be
  // observed. The result is shorter than `draws` if a draw never reached the probe, which is why
  // tests check its size.
  std::vector<::Engine::Value> Draw(int draws) {
    script_.Activate(0);
    create_->ExecuteNow(script_, nullptr);
    std::vector<::Engine::Value> out;
    for (int i = 0; i < draws; ++i) {
      // The log is static and shared by all probes; clearing it here ensures that the entry read
      // below belongs to this draw.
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
  // This and the node pointers below do not own anything; they point to what was created through
  // script_ and are valid as long as it lives.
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
    // The element type is already known before anything has run.
    EXPECT_EQ(&::Engine::TypeOf<int32_t>(), &run.Next().next.OutputType());
    // Equal limits give a collection of the one value 3, which may then repeat.
    for (const auto& v : run.Draw(4)) EXPECT_EQ(::Engine::Value(3), v);
  }
  {
    ShuffleRun run;
    auto& create = run.Make<CreateShuffledIntCollectionScriptAction>();
    create.rangeMinimum.SetDefault(3);
    create.rangeMaximum.SetDefault(6);
    // The maximum is exclusive, so 3 to 6 holds 3, 4 and 5, and six draws make two full cycles.
    auto drawn = run.Draw(6);
    ASSERT_EQ(6u, drawn.size());
    std::set<int32_t> first, second;
    // Three draws can fill a set of three values only if none repeats, so comparing sets proves
    // one draw each without fixing the order.
    for (int i = 0; i < 3; ++i) first.insert(*drawn[i].TryGet<int32_t>());
    for (int i = 3; i < 6; ++i) second.insert(*drawn[i].TryGet<int32_t>());
    EXPECT_EQ((std::set<int32_t>{3, 4, 5}), first);
    EXPECT_EQ((std::set<int32_t>{3, 4, 5}), second);
    // Covers the step from one cycle to the next too: the fourth value must differ from the third.
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(drawn[i] == drawn[i - 1]);
  }
}

TEST_F(UtilityLibraryNodesTest, ArraysOfTextsGiveATextCollectionWithATextOutput) {
  ShuffleRun run;
  auto& create = run.Make<CreateShuffledCollectionScriptAction>();
  create.array.SetDefaultValue(::Engine::Value::From(std::vector<std::string>{"cat", "dog"}));
  // Setting the default array is enough for the node to choose its collection type, and the output
  // port takes on the same type.
  EXPECT_EQ(&::Engine::TypeOf<Collections::ShuffledStringCollection>(), create.ChosenCollectionType());
  EXPECT_EQ(&::Engine::TypeOf<Collections::ShuffledStringCollection>(), &create.collection.OutputType());
  // The next node learns the element type from the collection type feeding it.
  run.Next().OnModified();
  EXPECT_EQ(&::Engine::TypeOf<std::string>(), &run.Next().next.OutputType());
  // Two cycles of two values.
  auto drawn = run.Draw(4);
  ASSERT_EQ(4u, drawn.size());
  std::set<std::string> seen;
  for (const auto& v : drawn) seen.insert(*v.AsString());
  EXPECT_EQ((std::set<std::string>{"cat", "dog"}), seen);
  // Two values without duplicates alternate.
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(drawn[i] == drawn[i - 1]);
}

TEST_F(UtilityLibraryNodesTest, ArraysOfSceneObjectsGiveASceneObjectCollection) {
  auto* cat = ::Engine::GameObject::Create("Cat");
  auto* dog = ::Engine::GameObject::Create("Dog");
  {
    // Fed by an output typed as an array of scene objects, holding two of them.
    UtilityNodesTest::SceneObjectsSource source;
    // Declared after `source`, so it is destroyed first, while the port that its create node is
    // bound to still exists.
    ShuffleRun run;
    auto& create = run.Make<CreateShuffledCollectionScriptAction>();
    // Gives the port its array type explicitly; the ValueList set below is a general list of
    // values.
    source.objects.ChangeType(&::Engine::TypeFactory::ArrayOf(::Engine::TypeOf<::Engine::GameObject>()));
    auto list = std::make_shared<::Engine::ValueList>();
    list->push_back(::Engine::ObjectValue(cat));
    list->push_back(::Engine::ObjectValue(dog));
    source.objects.SetValue(::Engine::Value(list));
    create.array.SetBoundPort(&source.objects);
    // Makes the node look at its newly bound input and choose the collection type.
    create.OnModified();
    ASSERT_NE(nullptr, create.ChosenCollectionType());
    EXPECT_NE(std::string::npos,
              create.ChosenCollectionType()->fullName.find("ShuffledGameObjectCollection"));
    EXPECT_EQ(create.ChosenCollectionType(), &create.collection.OutputType());
    // Has to follow the create node's OnModified, since the element type is derived from the type
    // of create.collection.
    run.Next().OnModified();
    EXPECT_EQ(&::Engine::TypeOf<::Engine::GameObject>(), &run.Next().next.OutputType());
    std::vector<std::string> drawn;
    for (const auto& v : run.Draw(4)) {
      auto* object = ::Engine::ObjectOf<::Engine::GameObject>(v);
      // Stops the test before a value that is not a live scene object would be dereferenced for
      // its name.
      ASSERT_NE(nullptr, object);
      drawn.push_back(object->name());
    }
    ASSERT_EQ(4u, drawn.size());
    EXPECT_EQ((std::set<std::string>{"Cat", "Dog"}), std::set<std::string>(drawn.begin(), drawn.end()));
    for (int i = 1; i < 4; ++i) EXPECT_NE(drawn[i], drawn[i - 1]);
  }
  ::Engine::DestroyImmediate(cat);
  ::Engine::DestroyImmediate(dog);
}

}  // namespace
}  // namespace Utils::ScriptingNodes
