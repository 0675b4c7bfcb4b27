/*
 * Checks actor event nodes together with the script, stage and actor that deliver to them. Most
 * tests build a small script, activate a stage, send events by name or by number, and call Update
 * so that the started flow reaches the probe, whose records Probed returns. The send actions, a
 * round trip through text, and edits of a stage or its actors are covered as well.
 */
#include "script/bindings/ActorEventScriptNodes.h"

#include <gtest/gtest.h>

#include "platform/runtime/Log.h"
#include "script/bindings/ScriptActorFixtureTest.h"
#include "script/bindings/ScriptActorLink.h"

namespace VeskScriptActorTest {
namespace {

class ActorEventNodesTest : public ActorWorld {};

TEST_F(ActorEventNodesTest, ASingleEventNodeMatchesNameAndActor) {
  struct Case {
    const char* label;
    const char* configuredActor;  // none when null
    const char* sender;
    const char* sent;
    bool fires;
  };
  const Case cases[] = {
      {"any actor, same name", nullptr, "window", "Open", true},
      {"any actor, other name", nullptr, "door", "Close", false},
      {"names compare exactly", nullptr, "door", "open", false},
      {"its own actor", "door", "door", "Open", true},
      {"another actor", "door", "window", "Open", false},
  };
  // Each case gets a script of its own, so no node or busy flow carries over; the probe records
  // are shared and therefore cleared at the end.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto script = MakeScript("S", {"door", "window"});
    auto& node =
        AddEvent(Stage(*script), "Open", c.configuredActor ? script->FindActor(c.configuredActor) : nullptr);
    script->Activate(0);
    auto sender = script->FindActor(c.sender);
    // True in the refused cases too: the actor reports that the script received the event, not
    // that a node took it.
    EXPECT_TRUE(sender->SendEvent(c.sent, Engine::Value(7)));
    EXPECT_EQ(c.fires, node.IsBusy());
    script->Update(0.1f);
    ASSERT_EQ(c.fires ? 1u : 0u, Probed().size());
    if (c.fires) {
      EXPECT_EQ(c.sender, Probed()[0].actor);
      EXPECT_EQ(7, Probed()[0].argInt);
      // One integer argument fills all three outputs: 7, 7.0 and the raw value 7.
      EXPECT_EQ(7.0f, Probed()[0].argFloat);
      EXPECT_EQ(Engine::Value(7), Probed()[0].raw);
    }
    Probed().clear();
  }
}

// The numbered route consults the mask of numbers that single-event nodes are filed under, and an
// any-event node alone leaves it empty. The name route has no such gate for this node.
TEST_F(ActorEventNodesTest, TheAnyEventNodeCatchesEveryNameButNumberedOnesOnlyBesideASingleEventNode) {
  auto script = MakeScript("S", {"door"});
  AddAnyEvent(Stage(*script));
  script->Activate(0);
  auto door = script->FindActor("door");
  // No single-event node: the mask is empty and the numbered route tells nobody.
  EXPECT_TRUE(door->SendEvent(ScriptActorEvents::ActorTriggerEnterIndex, Engine::Value(1)));
  script->Update(0.1f);
  EXPECT_TRUE(Probed().empty());
  // By name the same event gets through.
  door->SendEvent("OnTriggerEnter");
  script->Update(0.1f);
  ASSERT_EQ(1u, Probed().size());
  EXPECT_EQ("OnTriggerEnter", Probed()[0].name);
  EXPECT_EQ("door", Probed()[0].actor);
}

// Three nodes but two records: the stay event passes over the exit node and reaches first the stay
// node, then the any-event node.
TEST_F(ActorEventNodesTest, NumberedEventsReachTheNodesFiledUnderTheirIndexAndEveryAnyEventNode) {
  auto script = MakeScript("S", {"door"});
  AddEvent(Stage(*script), "OnTriggerStay");
  AddEvent(Stage(*script), "OnTriggerExit");
  AddAnyEvent(Stage(*script));
  script->Activate(0);
  auto door = script->FindActor("door");
  door->SendEvent(ScriptActorEvents::ActorTriggerStayIndex, 2, 2.5f, Engine::Value("x"));
  // Bits 4 and 3 give 16 + 8 = 24, one bit for each single-event node; the any-event node adds
  // none.
  EXPECT_EQ((uint64_t{1} << 4) | (uint64_t{1} << 3), Stage(*script).ActorEventMask());
  script->Update(0.1f);
  ASSERT_EQ(2u, Probed().size());
  EXPECT_EQ("", Probed()[0].name);  // the single-event node has no name output
  EXPECT_EQ(2, Probed()[0].argInt);
  EXPECT_EQ(2.5f, Probed()[0].argFloat);
  EXPECT_EQ("OnTriggerStay", Probed()[1].name);
  EXPECT_EQ(Engine::Value("x"), Probed()[1].raw);
}

// A stage files its nodes under the numbers known at the moment it groups them. Wave has none
// then, so its later number 5 finds no node, while its name still does.
TEST_F(ActorEventNodesTest, ANameNumberedAfterTheStageGroupedItsNodesIsNotNumberedThere) {
  auto script = MakeScript("S", {"door"});
  AddEvent(Stage(*script), "Wave");
  script->Activate(0);
  auto door = script->FindActor("door");
  door->SendEvent("Other");  // the stage groups its nodes now
  int wave = ScriptActorEvents::AddExtraEvent("Wave");
  ASSERT_EQ(5, wave);
  door->SendEvent(wave, Engine::Value());
  script->Update(0.1f);
  EXPECT_TRUE(Probed().empty());
  door->SendEvent("Wave");
  script->Update(0.1f);
  EXPECT_EQ(1u, Probed().size());
}

// False comes from a script that does not receive at all; an unmatched name on a receiving script
// still gives true.
TEST_F(ActorEventNodesTest, OnlyTheCurrentStageOfAnActiveScriptThatReceivesEventsIsTold) {
  auto script = MakeScript("S", {"door"});
  script->CreateNewStage();
  auto& first = AddEvent(Stage(*script, 0), "Open");
  auto& second = AddEvent(Stage(*script, 1), "Open");
  auto door = script->FindActor("door");
  EXPECT_FALSE(door->SendEvent("Open"));  // not active: no current stage
  script->Activate(1);
  EXPECT_TRUE(door->SendEvent("Open"));
  // Both stages listen for Open, so the busy flags show that the activated stage, index 1, was
  // offered the event and stage 0 was not.
  EXPECT_FALSE(first.IsBusy());
  EXPECT_TRUE(second.IsBusy());
  // Lets the second node finish, or the IsBusy check further down would see the old flow.
  script->Update(0.1f);
  script->SetCanReceiveEvents(false);
  EXPECT_FALSE(door->SendEvent("Open"));
  EXPECT_FALSE(script->SendActorEvent(*door, std::string_view("Open"), 0, 0, {}));
  EXPECT_FALSE(second.IsBusy());
  script->SetCanReceiveEvents(true);
  // True whether or not a node took it.
  EXPECT_TRUE(door->SendEvent("Nobody listens"));
  EXPECT_TRUE(script->SendActorEvent(*door, ScriptActorEvents::ActorCreatedIndex, 0, 0, {}));
}

TEST_F(ActorEventNodesTest, ABusyEventNodeTakesTheNewArgumentsIntoItsFlowAndStillAccepts) {
  auto script = MakeScript("S", {"door"});
  // The flow has to outlast the first update, because the test needs to send again while the node
  // is busy.
  auto& node = AddEvent(Stage(*script), "Open", nullptr, 2);
  script->Activate(0);
  auto door = script->FindActor("door");
  EXPECT_TRUE(
      Stage(*script).SendActorEvent(*door, std::string_view("Open"), 1, 1.5f, Engine::Value("first")));
  script->Update(0.1f);  // the flow now waits
  ASSERT_TRUE(node.IsBusy());
  EXPECT_TRUE(
      Stage(*script).SendActorEvent(*door, std::string_view("Open"), 2, 2.5f, Engine::Value("second")));
  EXPECT_EQ(2, node.argumentInt.Value());
  // Four more updates let the waiting flow reach the probe. It then reads the ports, which hold 2,
  // 2.5 and second instead of 1, 1.5 and first.
  for (int i = 0; i < 4; ++i) script->Update(0.1f);
  ASSERT_EQ(1u, Probed().size());  // one flow only
  EXPECT_EQ(2, Probed()[0].argInt);
  EXPECT_EQ(2.5f, Probed()[0].argFloat);
  EXPECT_EQ(Engine::Value("second"), Probed()[0].raw);
  EXPECT_FALSE(node.IsBusy());
}

TEST_F(ActorEventNodesTest, SendActionsDeliverTheirArgumentsAndAlwaysFinish) {
  struct Case {
    const char* label;
    bool second;  // #2 with its three ports, else #1 with one argument
    const char* name;
    Engine::Value argument;
    int32_t argInt;
    float argFloat;
    size_t delivered;
    int32_t wantInt;
    float wantFloat;
    Engine::Value wantRaw;
  };
  // With #1 one argument is spread over the outputs: 4 gives integer 4 and float 4.0, while 0.5
  // gives integer 0. Hit;3 stays one name, so the node listening for Hit does not match it. #2
  // sends its values unchanged, with a null raw value because its raw port is not set.
  const Case cases[] = {
      {"#1 with the integer 4", false, "Hit", Engine::Value(4), 0, 0, 1, 4, 4.0f, Engine::Value(4)},
      {"#1 with a float", false, "Hit", Engine::Value(0.5f), 0, 0, 1, 0, 0.5f, Engine::Value(0.5f)},
      {"#1 splits nothing without a link", false, "Hit;3", Engine::Value(), 0, 0, 0, 0, 0, Engine::Value()},
      {"#2 exactly its three values", true, "Hit", Engine::Value(), 4, 0.5f, 1, 4, 0.5f, Engine::Value()},
      {"#1 with no name sends nothing", false, "", Engine::Value(4), 0, 0, 0, 0, 0, Engine::Value()},
      {"#2 with no name sends nothing", true, "", Engine::Value(), 4, 0.5f, 0, 0, 0, Engine::Value()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto script = MakeScript("S", {"door"});
    ScriptStage& stage = Stage(*script);
    auto door = script->FindActor("door");
    AddEvent(stage, "Hit");
    auto& start = *stage.CreateNode<VeskScriptTest::TestEvent>();
    ScriptAction* action = nullptr;
    if (c.second) {
      auto& send = *stage.CreateNode<ActorSendEventScriptAction2>();
      send.actor.SetDefault(BoxReference(door));
      send.eventName.SetDefault(c.name);
      send.argumentInt.SetDefault(c.argInt);
      send.argumentFloat.SetDefault(c.argFloat);
      action = &send;
    } else {
      auto& send = *stage.CreateNode<ActorSendEventScriptAction>();
      send.actor.SetDefault(BoxReference(door));
      send.eventName.SetDefault(c.name);
      send.argument.SetDefault(c.argument);
      action = &send;
    }
    start.onEvent.AddAction(action);
    script->Activate(0);
    start.Fire();
    // Two flows have to run: the one holding the action, and the one its event starts.
    for (int i = 0; i < 3; ++i) script->Update(0.1f);
    EXPECT_FALSE(start.IsBusy());  // the action finished
    ASSERT_EQ(c.delivered, Probed().size());
    if (c.delivered) {
      EXPECT_EQ(c.wantInt, Probed()[0].argInt);
      EXPECT_EQ(c.wantFloat, Probed()[0].argFloat);
      EXPECT_EQ(c.wantRaw, Probed()[0].raw);
    }
    Probed().clear();
  }
}

// The actor port is left null, so OnExecuted skips the send and goes straight to SetAsDone;
// otherwise start would stay busy.
TEST_F(ActorEventNodesTest, ASendActionWithoutAnActorFinishes) {
  auto script = MakeScript("S", {"door"});
  ScriptStage& stage = Stage(*script);
  auto& start = *stage.CreateNode<VeskScriptTest::TestEvent>();
  auto& send = *stage.CreateNode<ActorSendEventScriptAction>();
  send.eventName.SetDefault("Hit");
  start.onEvent.AddAction(&send);
  script->Activate(0);
  start.Fire();
  script->Update(0.1f);
  EXPECT_FALSE(start.IsBusy());
  EXPECT_EQ(nullptr, send.ActorValue());
  EXPECT_EQ("Hit", send.EventNameValue());
}

// The actor is written as rooms/door but found as door, both by FindActor and by the reference in
// the node's actor port.
TEST_F(ActorEventNodesTest, NodesReadFromTextFindTheirActorAndCatchItsEvents) {
  const std::string text =
      "<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n"
      "<actor name=\"rooms/door\">\n"
      "<library>\n"
      "</library>\n"
      "<stage index=0 name=\"Main\">\n"
      "{\n\t\"id\":1,\n\t\"type\":\"VeskScript.ActorEventScriptEvent\",\n\t\"actor\":[ACTOR:door],\n"
      "\t\"eventName\":\"Open\",\n\t\"onEvent\":\"\",\n\t\"position\":[X:0 Y:0]\n}\n"
      "</stage>\n"
      "</script>\n";
  auto source = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "S", "S");
  ASSERT_TRUE(source->Parse(text));
  // The checks run on the copy, so the node's port has to name the copy's own door, not the one in
  // source.
  auto script = source->MakeACopy();
  auto door = script->FindActor("door");
  ASSERT_TRUE(door);
  auto* node = dynamic_cast<ActorEventScriptEvent*>(Stage(*script).FindNode(1));
  ASSERT_TRUE(node);
  EXPECT_EQ(door, node->ActorValue());
  EXPECT_EQ("Open", node->EventNameValue());
  script->Activate(0);
  // The stage is asked directly because its answer depends on a match: Open is taken, Close
  // refused.
  EXPECT_TRUE(Stage(*script).SendActorEvent(*door, std::string_view("Open"), 0, 0, {}));
  EXPECT_FALSE(Stage(*script).SendActorEvent(*door, std::string_view("Close"), 0, 0, {}));
  std::string written = script->SerializeToString();
  SCOPED_TRACE(written);
  // Written and read again, the node names the new script's actor.
  auto reread = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "R", "R");
  ASSERT_TRUE(reread->Parse(written));
  auto* again = dynamic_cast<ActorEventScriptEvent*>(Stage(*reread).FindNode(1));
  ASSERT_TRUE(again);
  // Compared with the reread script's actor, since a reference to the first script's door would be
  // a different object.
  EXPECT_EQ(reread->FindActor("door"), again->ActorValue());
}

// The first send makes the stage gather its nodes, so the removal has to make that result stale;
// otherwise the removed node would still be offered events.
TEST_F(ActorEventNodesTest, EditingTheStageGathersItsNodesAgain) {
  auto script = MakeScript("S", {"door"});
  ScriptStage& stage = Stage(*script);
  auto& stay = AddEvent(stage, "OnTriggerStay");
  script->Activate(0);
  auto door = script->FindActor("door");
  EXPECT_TRUE(stage.SendActorEvent(*door, ScriptActorEvents::ActorTriggerStayIndex, 0, 0, {}));
  script->Update(0.1f);
  // The only filed node goes: its index is refused, by number and by name alike.
  stage.RemoveNode(stay);
  EXPECT_FALSE(stage.SendActorEvent(*door, ScriptActorEvents::ActorTriggerStayIndex, 0, 0, {}));
  EXPECT_FALSE(stage.SendActorEvent(*door, std::string_view("OnTriggerStay"), 0, 0, {}));
  EXPECT_EQ(0u, stage.ActorEventMask());
  // A node added later is found.
  AddEvent(stage, "OnTriggerExit");
  EXPECT_TRUE(stage.SendActorEvent(*door, ScriptActorEvents::ActorTriggerExitIndex, 0, 0, {}));
}

}  // namespace
TEST_F(ActorEventNodesTest, RemovingAnActorClearsTheInputsThatNamedIt) {
  auto script = MakeScript("S", {"door", "gate"});
  ScriptStage& stage = Stage(*script);
  auto& toDoor = *stage.CreateNode<ActorSendEventScriptAction>();
  auto& toGate = *stage.CreateNode<ActorSendEventScriptAction>();
  toDoor.actor.SetDefault(BoxReference(script->FindActor("door")));
  toGate.actor.SetDefault(BoxReference(script->FindActor("gate")));
  script->RemoveActor("door");
  EXPECT_TRUE(toDoor.actor.GetValue().IsNull());
  // The other action's port still names gate, so removing door clears the port that held it and
  // leaves this one alone.
  EXPECT_EQ(script->FindActor("gate"), UnboxReference<ScriptActor>(toGate.actor.GetValue()));
}

}  // namespace VeskScriptActorTest
