/*
 * Checks how actors, links and scripts find each other and how events travel between them. Most
 * tests build scripts in code, start a link on an object, send an event and then update the
 * scripts, because the probe nodes record what they read only when a script's flow runs. Binding
 * an actor sends events of its own, so many tests update once and clear the probes before the send
 * they are about. The later tests cover trigger contacts, animation events, the look-at component
 * and a link that stays outside the registry.
 */
#include "script/bindings/ScriptActorLink.h"

#include <gtest/gtest.h>

#include "platform/anim/AnimTypes.h"
#include "platform/device/Application.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/ObjectValue.h"
#include "script/bindings/ScriptActorFixtureTest.h"
#include "script/bindings/ScriptActorLookAt.h"
#include "script/bindings/ScriptAnimationEventReceiver.h"

namespace VeskScriptActorTest {
namespace {

// Throws from the stage's dispatch, as a failing node would.
class ThrowingActorEvent final : public ScriptEvent, public IActorEventNode {
 public:
  VESK_SCRIPT_NODE(ThrowingActorEvent)
  bool CatchesAnyEvent() const override { return true; }
  std::string ConfiguredEventName() const override { return {}; }
  bool OnActorEvent(ScriptActor&, const std::string*, int32_t, float, const Engine::Value&) override {
    // The text is looked for in the log, to show that the cause is reported and not only the
    // failed send.
    throw std::runtime_error("node failure");
  }
  VESK_FIELDS(ThrowingActorEvent, ScriptEvent)
};

// A script-running component as the animation receiver sees one.
class FakeScriptHost final : public Engine::MonoBehaviour, public IActorEventScriptHost {
 public:
  bool HostEnabled() const override { return hostEnabled; }
  Script* HostScript() const override { return script; }
  bool hostEnabled = true;
  // Null stands for a component that has no script, which the receiver reports as an error.
  Script* script = nullptr;
};

class ScriptActorLinkTest : public ActorWorld {
 protected:
  // The base constructor has already registered the common test nodes, so only this extra one is
  // added.
  ScriptActorLinkTest() { ScriptNodeFactory::Register<ThrowingActorEvent>(); }

  // A link that has started (registered) on its own object.
  static ScriptActorLink* Link(const std::string& actorName, const char* objectName = "Door") {
    auto* object = Engine::GameObject::Create(objectName);
    auto* link = object->AddComponent<ScriptActorLink>();
    // The name must be set before Step, because Start runs there and registers under whatever name
    // it finds.
    link->SetActorName(actorName);
    Step();
    return link;
  }
  // An active script whose stage catches every actor event.
  static std::unique_ptr<Script> Listening(const std::string& name, const std::vector<std::string>& actors) {
    // The caller has to keep the script: its actors belong to it and leave their link when it is
    // disposed.
    auto script = MakeScript(name, actors);
    AddAnyEvent(Stage(*script));
    script->Activate(0);
    return script;
  }
  // One "actor:event" text per probe, in the order in which the flows ran.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& seen : Probed()) names.push_back(seen.actor + ":" + seen.name);
    return names;
  }
  // The scripts are updated in the given order, which fixes the order of the probes as well.
  static void RunAll(std::initializer_list<Script*> scripts) {
    for (Script* script : scripts) script->Update(0.1f);
  }
};

using Strings = std::vector<std::string>;

TEST_F(ScriptActorLinkTest, ActorPathsCopiesAndHierarchyMoves) {
  struct Case {
    const char* path;
    const char* name;
    const char* full;
  };
  // With an empty path the full path is the bare name, without a leading slash.
  for (const Case& c : {Case{"rooms/left", "door", "rooms/left/door"}, Case{"", "door", "door"}}) {
    auto script = MakeScript("S", {});
    auto actor = script->CreateActor(c.path, c.name);
    EXPECT_EQ(c.full, actor->FullPath());
    EXPECT_EQ(c.name, actor->ToString());
    EXPECT_EQ(c.name, actor->HierarchyText());
  }
  auto script = MakeScript("S", {"door"});
  auto door = script->FindActor("door");
  door->SetTooltipText("the front door");
  door->MoveInHierarchy(std::string("hall"));
  EXPECT_EQ("hall/door", door->FullPath());
  EXPECT_TRUE(script->IsModified());
  // An empty path is kept as no path at all, not as an empty text.
  door->MoveInHierarchy(std::string());
  EXPECT_FALSE(door->HierarchyPath());
  auto other = MakeScript("T", {});
  auto copy = door->CreateCopy(other.get());
  EXPECT_EQ(other.get(), copy->GetScript());
  EXPECT_EQ("door", copy->Name());
  // The tooltip set on the original does not come along; the name does.
  EXPECT_FALSE(copy->TooltipText());
  // The copy has no link and so no object. Component lookups then give null or an empty list, and
  // even GetOrAddComponent adds nothing.
  EXPECT_EQ(nullptr, copy->GetComponent<ScriptActorLink>());
  EXPECT_TRUE(copy->GetComponents<ScriptActorLink>().empty());
  EXPECT_EQ(nullptr, copy->GetOrAddComponent<ScriptActorLink>());
}

TEST_F(ScriptActorLinkTest, TheEventTableNumbersSharedAndExtraNames) {
  // The shared names take the indices 0 to 4, so the first extra name gets 5. Lookup is
  // case-sensitive and answers -1 for unknown names.
  EXPECT_EQ(0, ScriptActorEvents::GetIndex("OnCreated"));
  EXPECT_EQ(4, ScriptActorEvents::GetIndex("OnTriggerStay"));
  EXPECT_EQ(-1, ScriptActorEvents::GetIndex("ontriggerstay"));
  EXPECT_EQ(-1, ScriptActorEvents::GetIndex("Wave"));
  EXPECT_EQ(2, ScriptActorEvents::ActorTriggerEnterIndex);
  Engine::LogCapture log;
  struct Case {
    const char* name;
    int index;
    const char* error;
  };
  // The rows build on each other: the second "Wave" is refused because the first was accepted.
  // Refused names use up no index, so "Jump" gets 6.
  const Case cases[] = {
      {"Wave", 5, nullptr},
      {"Wave", -1, "Already contains extra event with name: Wave"},
      {"OnDestroy", -1, "Already contains shared event with name: OnDestroy"},
      {"Jump", 6, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each row, so that an error is counted only for the name that caused it.
    log.Clear();
    EXPECT_EQ(c.index, ScriptActorEvents::AddExtraEvent(c.name));
    EXPECT_EQ(c.error ? 1 : 0, log.Count(Engine::LogType::Error, c.error ? c.error : ""));
  }
  EXPECT_EQ(6, ScriptActorEvents::GetIndex("Jump"));
  EXPECT_EQ("Jump", *ScriptActorEvents::GetName(6));
  EXPECT_EQ("OnTriggerExit", *ScriptActorEvents::GetName(3));
  EXPECT_EQ(nullptr, ScriptActorEvents::GetName(-1));
  // Indices 0 to 6 are taken at this point, so 7 is the first one past the end.
  EXPECT_EQ(nullptr, ScriptActorEvents::GetName(7));
  // 59 extra names fill the 64; the next one is refused.
  for (int i = 2; i < 59; ++i) ASSERT_EQ(5 + i, ScriptActorEvents::AddExtraEvent("extra" + std::to_string(i)));
  // Five shared names and 59 extra ones: "Wave" and "Jump" hold 5 and 6, and the loop filled 7 (5
  // + 2) to 63 (5 + 58).
  EXPECT_EQ(64, ScriptActorEvents::SharedExtraCount());
  log.Clear();
  EXPECT_EQ(-1, ScriptActorEvents::AddExtraEvent("one too many"));
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "Unable to support over 64 built-in events!"));
}

TEST_F(ScriptActorLinkTest, SendingByNameSplitsAnArgumentOffTheName) {
  struct Case {
    const char* sent;
    const char* name;
    int32_t argInt;
    float argFloat;
    Engine::Value raw;
  };
  // The name is split at the last semicolon, as "A;B;7" shows. The rest is taken as an integer,
  // else as a float, else as text. The integer made from a float is rounded with halves going to
  // the even number: 2.5 gives 2 and 3.5 gives 4. A comma is no decimal point, so "1,5" stays
  // text. "Open;" carries an empty text, while "Open" carries a null value.
  const Case cases[] = {
      {"Open;3", "Open", 3, 3.0f, Engine::Value(3)},
      {"Open;2.5", "Open", 2, 2.5f, Engine::Value(2.5f)},
      {"Open;3.5", "Open", 4, 3.5f, Engine::Value(3.5f)},
      {"Open;1e2", "Open", 100, 100.0f, Engine::Value(100.0f)},
      {"Open;abc", "Open", 0, 0.0f, Engine::Value("abc")},
      {"Open;1,5", "Open", 0, 0.0f, Engine::Value("1,5")},
      {"A;B;7", "A;B", 7, 7.0f, Engine::Value(7)},
      {"Open;", "Open", 0, 0.0f, Engine::Value("")},
      {"Open", "Open", 0, 0.0f, Engine::Value()},
  };
  auto script = Listening("S", {"door"});
  auto door = script->FindActor("door");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    // Emptied for each row, so that exactly one probe belongs to the text just sent.
    Probed().clear();
    EXPECT_TRUE(door->SendEvent(c.sent));
    script->Update(0.1f);
    ASSERT_EQ(1u, Probed().size());
    EXPECT_EQ(c.name, Probed()[0].name);
    EXPECT_EQ(c.argInt, Probed()[0].argInt);
    EXPECT_EQ(c.argFloat, Probed()[0].argFloat);
    EXPECT_EQ(c.raw, Probed()[0].raw);
  }
  // A given argument keeps the name whole; numbers are boxed and derived.
  struct Given {
    Engine::Value argument;
    int32_t argInt;
    float argFloat;
  };
  // An int and a float yield both numbers, with 4.5 rounded to the even 4. The double 2.0 and the
  // text yield zeros, although the raw argument still arrives unchanged.
  for (const Given& g : {Given{Engine::Value(4.5f), 4, 4.5f}, Given{Engine::Value(-3), -3, -3.0f},
                         Given{Engine::Value(2.0), 0, 0.0f}, Given{Engine::Value("x"), 0, 0.0f}}) {
    Probed().clear();
    // The ";1" would be split off if no argument were given; here it stays part of the name.
    door->SendEvent("Open;1", g.argument);
    script->Update(0.1f);
    ASSERT_EQ(1u, Probed().size());
    EXPECT_EQ("Open;1", Probed()[0].name);
    EXPECT_EQ(g.argInt, Probed()[0].argInt);
    EXPECT_EQ(g.argFloat, Probed()[0].argFloat);
    EXPECT_EQ(g.argument, Probed()[0].raw);
  }
}

TEST_F(ScriptActorLinkTest, FailedSendsAreLoggedAndAnswerFalse) {
  Engine::LogCapture log;
  auto script = Listening("S", {"door"});
  auto door = script->FindActor("door");
  // The two values just outside the valid range, one at each end.
  for (int index : {-1, ScriptActorEvents::SharedExtraCount()}) {
    log.Clear();
    EXPECT_FALSE(door->SendEvent(index, Engine::Value()));
    // The message gives the index, since there is no name to go with it.
    EXPECT_EQ(1, log.Count(Engine::LogType::Error, "Exception when sending shared actor event! ActorName: door  "
                                                   "SharedEventIndex: " + std::to_string(index)));
  }
  auto failing = MakeScript("F", {"door"});
  // This node throws from the dispatch, so the send itself fails although the actor and the event
  // are valid.
  Stage(*failing).CreateNode<ThrowingActorEvent>();
  AddEvent(Stage(*failing), "OnCreated");  // so that the numbered route reaches the dispatch
  failing->Activate(0);
  auto failingDoor = failing->FindActor("door");
  log.Clear();
  EXPECT_FALSE(failingDoor->SendEvent("Boom"));
  // A failed send leaves two log entries: an error that names actor and event, and the exception
  // itself.
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "Exception when sending actor event! ActorName: door  EventName: Boom"));
  EXPECT_EQ(1, log.Count(Engine::LogType::Exception, "node failure"));
  log.Clear();
  // The index is valid this time, so the message can give the name that belongs to it.
  EXPECT_FALSE(failingDoor->SendEvent(ScriptActorEvents::ActorCreatedIndex, Engine::Value()));
  EXPECT_EQ(1, log.Count(Engine::LogType::Error,
                         "Exception when sending shared actor event! ActorName: door  EventName: OnCreated"));
  // The failing script goes on; so does the other one.
  EXPECT_TRUE(door->SendEvent("Open"));
}

TEST_F(ScriptActorLinkTest, RegisteringBindsTheActorOfThatNameInEveryLoadedScript) {
  auto first = Listening("A", {"door", "window"});
  auto second = Listening("B", {"door"});
  auto third = Listening("C", {"window"});
  // The scripts exist before the link starts, so it is the registration that has to find their
  // actors.
  ScriptActorLink* link = Link("door");
  RunAll({first.get(), second.get(), third.get()});
  // Binding sends "OnCreated" to the bound actor. The third script has no "door", and the "window"
  // of the first hears nothing.
  EXPECT_EQ((Strings{"door:OnCreated", "door:OnCreated"}), Names());
  ASSERT_EQ(2, link->RegisteredActorCount());
  auto door = first->FindActor("door");
  EXPECT_EQ(link, door->ActorLink());
  // The actor has no object of its own; object and transform come from its link.
  EXPECT_EQ(link->gameObject(), door->GameObject());
  EXPECT_EQ(link->transform(), door->Transform());
  EXPECT_TRUE(door->Exists());
  EXPECT_EQ(link, door->GetComponent<ScriptActorLink>());
  EXPECT_EQ(door, link->FindActorInScript(first.get()));
  EXPECT_EQ(second->FindActor("door"), link->FindActorInScript(second.get()));
  // The third script is loaded but has no actor of that name, so the link holds none for it.
  EXPECT_EQ(nullptr, link->FindActorInScript(third.get()));
  EXPECT_EQ(nullptr, link->FindActorInScript(nullptr));
  EXPECT_EQ(link, Script::FindRegisteredActorLink("door"));

  // Removes the "OnCreated" records, so that only the events of the destruction are compared.
  Probed().clear();
  Engine::Destroy(link->gameObject());
  // Destroy takes effect during the step, which is when the link unregisters.
  Step();
  RunAll({first.get(), second.get(), third.get()});
  // The event is still delivered although the actor has lost its link by the time the scripts run.
  EXPECT_EQ((Strings{"door:OnDestroy", "door:OnDestroy"}), Names());
  EXPECT_EQ(nullptr, door->ActorLink());
  EXPECT_FALSE(door->Exists());
  EXPECT_EQ(nullptr, door->GameObject());
  EXPECT_EQ(nullptr, Script::FindRegisteredActorLink("door"));
}

TEST_F(ScriptActorLinkTest, ASecondLiveLinkOfTheSameNameBindsNothing) {
  auto script = MakeScript("A", {"door"});
  ScriptActorLink* first = Link("door", "First");
  ScriptActorLink* second = Link("door", "Second");
  // The registration gave back no list at all, which differs from an empty list: sends through
  // this link would answer false.
  EXPECT_FALSE(second->RegisteredActors());
  EXPECT_EQ(0, second->RegisteredActorCount());
  EXPECT_EQ(first, script->FindActor("door")->ActorLink());
  // The second going away takes nothing with it.
  Engine::Destroy(second->gameObject());
  Step();
  // The second link also unregisters under "door" when it goes, but the name is held by the first,
  // so nothing is unbound.
  EXPECT_EQ(first, script->FindActor("door")->ActorLink());
  // With the holder gone the name is free, and the third link can take it and bind the actor.
  Engine::Destroy(first->gameObject());
  Step();
  ScriptActorLink* third = Link("door", "Third");
  EXPECT_EQ(1, third->RegisteredActorCount());
  EXPECT_EQ(third, script->FindActor("door")->ActorLink());
  // A link without a name stays out of the registry.
  ScriptActorLink* unnamed = Link("");
  // Start returns before it reaches the registry when the name is empty, so there is no list.
  EXPECT_FALSE(unnamed->RegisteredActors());
}

TEST_F(ScriptActorLinkTest, ScriptsReadOrCopiedLaterBindThemselvesWhilePlaying) {
  // Here the link comes first, so scripts that appear later have to look it up themselves.
  ScriptActorLink* link = Link("door");
  // Creating an actor binds nothing; only reading and copying do.
  auto source = MakeScript("A", {"door"});
  EXPECT_EQ(nullptr, source->FindActor("door")->ActorLink());
  auto copy = source->MakeACopy();
  auto copied = copy->FindActor("door");
  EXPECT_EQ(link, copied->ActorLink());
  auto parsed = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "P", "P");
  // The text comes from the bound copy, yet the parsed script binds an actor of its own to the
  // same link.
  ASSERT_TRUE(parsed->Parse(copy->SerializeToString()));
  EXPECT_EQ(link, parsed->FindActor("door")->ActorLink());
  // The copy and the parsed script; the source was built in code and is not among them.
  EXPECT_EQ(2, link->RegisteredActorCount());
  EXPECT_EQ(copied, link->FindActorInScript(copy.get()));
  // A disposed script's actors leave the link.
  copy->Dispose();
  EXPECT_EQ(1, link->RegisteredActorCount());
  // The test still holds the actor, so it outlives its script; it then has no script and refuses
  // to send.
  EXPECT_EQ(nullptr, copied->GetScript());
  EXPECT_FALSE(copied->SendEvent("Open"));

  // Outside play a copy does not look for links, even though the link for "door" is still
  // registered.
  Engine::Application::SetIsPlaying(false);
  auto offline = source->MakeACopy();
  EXPECT_EQ(nullptr, offline->FindActor("door")->ActorLink());
}

TEST_F(ScriptActorLinkTest, BindingRulesAndArgumentErrors) {
  auto script = MakeScript("A", {"door"});
  auto door = script->FindActor("door");
  ScriptActorLink* link = Link("door");
  // No script has an actor named "gate", so this link is registered but holds no actor.
  ScriptActorLink* other = Link("gate");
  EXPECT_THROW(door->Register(nullptr), Engine::ArgumentNullException);
  // An actor that is already bound keeps its link; a new one does not replace it.
  EXPECT_FALSE(door->Register(other));  // already bound
  // Only the link that the actor is bound to can release it.
  EXPECT_FALSE(door->Unregister(other));
  EXPECT_EQ(link, door->ActorLink());
  EXPECT_TRUE(door->Unregister(link));
  // The actor is free after the first call, so a repeated release answers false.
  EXPECT_FALSE(door->Unregister(link));
  // The names do not have to agree: binding an actor directly joins "door" to the link named
  // "gate".
  EXPECT_TRUE(door->Register(other));
  EXPECT_THROW(Script::RegisterActor("", link), Engine::ArgumentException);
  EXPECT_THROW(Script::RegisterActor("door", nullptr), Engine::ArgumentNullException);
  EXPECT_THROW(Script::UnregisterActor("", link), Engine::ArgumentException);
  // Unregistering a name under another link changes nothing.
  Script::UnregisterActor("door", other);
  // The registry entry and the actor's own binding are separate: "door" still names the first link
  // while the actor is bound to the other.
  EXPECT_EQ(link, Script::FindRegisteredActorLink("door"));
  EXPECT_EQ(other, door->ActorLink());
  // An unbound actor is not unbound again by no link: it hears no "OnDestroy".
  auto lone = Listening("B", {"attic"});
  // Runs whatever is pending before the probes are cleared, so that a later record could only come
  // from Unregister.
  lone->Update(0.1f);
  Probed().clear();
  // Null is accepted here and simply answers false, unlike in Register, which throws.
  EXPECT_FALSE(lone->FindActor("attic")->Unregister(nullptr));
  lone->Update(0.1f);
  EXPECT_TRUE(Probed().empty());
}

TEST_F(ScriptActorLinkTest, LinksSendToTheActorOfTheirNameInEveryBoundScript) {
  auto first = Listening("A", {"door"});
  auto second = Listening("B", {"door"});
  auto lone = Listening("C", {"door"});
  ScriptActorLink* link = Link("door");
  // The lone script's actor was bound as well; take it off the link so it stands alone.
  link->ActorDisconnect(lone->FindActor("door"));
  // Both sides have to be undone: ActorDisconnect only shortens the link's list, and Unregister
  // makes the actor forget the link.
  lone->FindActor("door")->Unregister(link);
  // Lets the events caused by binding and releasing run out, so that they do not mix with the
  // sends below.
  RunAll({first.get(), second.get(), lone.get()});
  Probed().clear();

  // Through either bound actor the event reaches both scripts, split by the link.
  EXPECT_TRUE(second->FindActor("door")->SendEventToAllLinks("Open;3"));
  RunAll({first.get(), second.get(), lone.get()});
  // Two and not three, because the lone actor is no longer in the list.
  ASSERT_EQ(2u, Probed().size());
  EXPECT_EQ("Open", Probed()[0].name);
  EXPECT_EQ(3, Probed()[1].argInt);
  Probed().clear();
  // With the numbers given separately the name is not split and the values arrive as they are.
  first->FindActor("door")->SendEventToAllLinks("Ring", 1, 0.25f, Engine::Value("bell"));
  RunAll({first.get(), second.get(), lone.get()});
  EXPECT_EQ((Strings{"door:Ring", "door:Ring"}), Names());
  EXPECT_EQ(0.25f, Probed()[0].argFloat);
  Probed().clear();

  // An unbound actor keeps the name whole and sends into its own script only.
  auto loneDoor = lone->FindActor("door");
  EXPECT_TRUE(loneDoor->SendEventToAllLinks("Open;3"));
  EXPECT_TRUE(loneDoor->SendEventToAllLinks("Knock", 2, 2.0f, Engine::Value()));
  RunAll({first.get(), second.get(), lone.get()});
  // The second event finds the any-event node still busy: it is taken into the same flow.
  ASSERT_EQ(1u, Probed().size());
  EXPECT_EQ("Knock", Probed()[0].name);
  Probed().clear();
  // Sent alone this time, so the event gets a flow of its own and its whole name can be read.
  loneDoor->SendEventToAllLinks("Open;3");
  lone->Update(0.1f);
  ASSERT_EQ(1u, Probed().size());
  EXPECT_EQ("Open;3", Probed()[0].name);
  EXPECT_EQ(0, Probed()[0].argInt);
  EXPECT_TRUE(Probed()[0].raw.IsNull());
}

TEST_F(ScriptActorLinkTest, LinkSendsNeedAListAndANumberedIndex) {
  // Without a name there is no list, and all three kinds of send answer false.
  ScriptActorLink* unnamed = Link("");
  EXPECT_FALSE(unnamed->SendEvent("Open", Engine::Value()));
  EXPECT_FALSE(unnamed->SendEvent("Open", 1, 1.0f, Engine::Value()));
  EXPECT_FALSE(unnamed->SendEvent(0, Engine::Value()));
  auto script = Listening("A", {"door"});
  ScriptActorLink* link = Link("door");
  // The link has an actor, so it is the index alone that makes these sends fail.
  for (int index : {-1, ScriptActorEvents::SharedExtraCount()}) EXPECT_FALSE(link->SendEvent(index, Engine::Value()));
  EXPECT_TRUE(link->SendEvent(ScriptActorEvents::ActorTriggerExitIndex, Engine::Value(2)));
  // The integer and the float are boxed and go the same way as any single argument.
  EXPECT_TRUE(link->SendEvent("Open", 5));
  EXPECT_TRUE(link->SendEvent("Open", 0.5f));
}

TEST_F(ScriptActorLinkTest, TriggerContactsGoOutAsNumberedEvents) {
  auto script = MakeScript("A", {"door"});
  AddEvent(Stage(*script), "OnTriggerEnter");
  script->Activate(0);
  auto any = MakeScript("B", {"door"});
  AddAnyEvent(Stage(*any));
  any->Activate(0);
  ScriptActorLink* link = Link("door");
  // Clears away "OnCreated", which the any-event node of the second script would otherwise have
  // recorded.
  RunAll({script.get(), any.get()});
  Probed().clear();
  // The link's object is a trigger volume; a kinematic ball moves into it, stays, and leaves.
  link->gameObject()->AddComponent<Engine::BoxCollider>()->isTrigger = true;
  auto* ball = Engine::GameObject::Create("Ball");
  // Starts well outside the box at the origin, so that the first step sees no contact.
  ball->transform()->SetPosition({5, 0, 0});
  auto* collider = ball->AddComponent<Engine::SphereCollider>();
  // A kinematic body is not moved by forces, so the ball is exactly where the test puts it.
  ball->AddComponent<Engine::Rigidbody>()->isKinematic = true;
  Step();
  // Close enough to the origin to overlap the box, so the next step reports the contact.
  ball->transform()->SetPosition({0.5f, 0, 0});
  Step();
  ball->transform()->SetPosition({5, 0, 0});
  Step();
  // The scripts run only after the whole pass, when the contacts have already been sent.
  RunAll({script.get(), any.get()});
  // The script with an enter node gets the enter; the one with only an any-event node nothing.
  ASSERT_EQ(1u, Probed().size());
  EXPECT_EQ("door", Probed()[0].actor);
  EXPECT_EQ(0, Probed()[0].argInt);
  EXPECT_EQ(0.0f, Probed()[0].argFloat);
  // The raw argument is the ball's collider, not the link's own.
  EXPECT_EQ(collider, Engine::ObjectOf<Engine::Collider>(Probed()[0].raw));
}

TEST_F(ScriptActorLinkTest, AnimationEventsReachTheLinkAndTheScriptComponents) {
  Engine::LogCapture log;
  auto first = Listening("A", {"door"});
  auto second = Listening("B", {"door"});
  // No link is named "this", so the actor of this script can be reached only through the component
  // that holds the script.
  auto hosted = Listening("H", {"this"});
  auto noThis = Listening("N", {"gate"});
  ScriptActorLink* link = Link("door");
  RunAll({first.get(), second.get(), hosted.get()});
  Probed().clear();

  auto* object = Engine::GameObject::Create("Dancer");
  auto* receiver = object->AddComponent<ScriptAnimationEventReceiver>();
  receiver->actorLink = link;
  Engine::AnimationEvent step(0, ScriptAnimationEventReceiver::MessageName, "Step");
  // Three different parameters are filled, so that a mix-up between name, integer and float would
  // show.
  step.intParameter = 1;
  step.floatParameter = 0.5f;
  EXPECT_TRUE(receiver->SendMessage(ScriptAnimationEventReceiver::MessageName, std::any(step)));
  RunAll({first.get(), second.get(), hosted.get()});
  // One probe for each script with a "door"; the hosted script gets nothing by this route.
  ASSERT_EQ(2u, Probed().size());
  for (const auto& seen : Probed()) {
    EXPECT_EQ("Step", seen.name);
    EXPECT_EQ(1, seen.argInt);
    EXPECT_EQ(0.5f, seen.argFloat);
    // The whole animation event travels as the raw argument, so a script can read more than the
    // three values.
    ASSERT_NE(nullptr, seen.raw.As<Engine::AnimationEvent>());
    EXPECT_EQ("Step", seen.raw.As<Engine::AnimationEvent>()->stringParameter);
  }
  EXPECT_EQ(0, log.Count(Engine::LogType::Error));

  // Components: every one on the object, or the one set.
  auto* withThis = object->AddComponent<FakeScriptHost>();
  withThis->script = hosted.get();
  object->AddComponent<FakeScriptHost>();  // without a script
  auto* disabled = object->AddComponent<FakeScriptHost>();
  disabled->hostEnabled = false;
  disabled->script = hosted.get();
  auto* withoutThis = object->AddComponent<FakeScriptHost>();
  withoutThis->script = noThis.get();
  // The link is taken away so that the event has to go to the components.
  receiver->actorLink = nullptr;
  receiver->sendToAllComponents = true;
  Probed().clear();
  receiver->SendAnimEvent(step);
  hosted->Update(0.1f);
  // Two components hold this script, but the disabled one is passed over, and without an error.
  ASSERT_EQ(1u, Probed().size());
  EXPECT_EQ("this", Probed()[0].actor);
  EXPECT_EQ(1, log.Count(Engine::LogType::Error,
                         "[VESKSCRIPT] Unable to handle animation event because a component does not contain a script."));
  EXPECT_EQ(1, log.Count(Engine::LogType::Error,
                         "[VESKSCRIPT] Unable to handle animation event because no actor by the name of 'this' could "
                         "be found in one of the components."));

  log.Clear();
  // Now there is neither a link nor a component nor the choice of all components, which is
  // reported as an error.
  receiver->sendToAllComponents = false;
  receiver->SendAnimEvent(step);
  EXPECT_EQ(1, log.Count(Engine::LogType::Error,
                         "[VESKSCRIPT] Unable to handle animation event without an actor link or a component set."));
  log.Clear();
  Probed().clear();
  // With one component named, the faulty ones on the same object are not looked at, so no error is
  // logged.
  receiver->scriptComponent = withThis;
  receiver->SendAnimEvent(step);
  hosted->Update(0.1f);
  EXPECT_EQ(1u, Probed().size());
  EXPECT_EQ(0, log.Count(Engine::LogType::Error));
}

TEST_F(ScriptActorLinkTest, LookAtTurnsTowardsItsTarget) {
  auto* object = Engine::GameObject::Create("Head");
  auto* look = object->AddComponent<ScriptActorLookAt>();
  auto* target = Engine::GameObject::Create("Target")->transform();
  // The target is 4 away along x while the object still faces along z, which gives the look point
  // (0, 0, 1) * 4 / 2 = (0, 0, 2).
  target->SetPosition({4, 0, 0});
  look->SetTarget(target);
  // Half the distance along the own forward direction.
  EXPECT_EQ(Engine::Vector3(0, 0, 2), look->LookPoint());
  // The turn is gradual, so it gets 30 frames and the check asks only for a direction close to x.
  StepFrames(30);
  Engine::Vector3 facing = object->transform()->forward();
  EXPECT_GT(facing.x, 0.9f);
  look->SetTarget(nullptr);
  Engine::Vector3 before = look->LookVelocity();
  Step();
  // Without a target the velocity is not dropped at once but shrinks to 0.8 of its value in a
  // step.
  EXPECT_EQ(before * 0.8f, look->LookVelocity());
  EXPECT_EQ(0.2f, look->RotationTime());
  look->SetRotateXY(true);
  EXPECT_TRUE(look->RotateXY());
}

// Binds one actor directly, outside the registry, and forwards sends to it unsplit (as a component
// that runs its own script binds its actor "this").
class DirectLink final : public IActorLink {
 public:
  explicit DirectLink(Engine::GameObject* object) : object_(object) {}
  std::string ActorName() const override { return "this"; }
  Engine::GameObject* ActorObject() const override { return object_; }
  void ActorConnect(const std::shared_ptr<ScriptActor>& actor) override { actor_ = actor; }
  // Only one actor is held, so it is released without checking which one is meant.
  void ActorDisconnect(const std::shared_ptr<ScriptActor>&) override { actor_.reset(); }
  void SendEvent(std::string_view eventName) override { SendEvent(eventName, Engine::Value()); }
  bool SendEvent(std::string_view eventName, const Engine::Value& argument) override {
    // Recorded before forwarding, so the list also shows sends made while no actor is connected.
    sent.emplace_back(eventName);
    // The false keeps a name such as "Open;3" whole. Without an actor the answer is false.
    return actor_ && actor_->SendEvent(eventName, argument, false);
  }
  bool SendEvent(std::string_view eventName, int32_t i, float f, const Engine::Value& raw) override {
    sent.emplace_back(eventName);
    return actor_ && actor_->SendEvent(eventName, i, f, raw);
  }
  std::vector<std::string> sent;

 private:
  Engine::GameObject* object_;
  std::shared_ptr<ScriptActor> actor_;
};

TEST_F(ScriptActorLinkTest, AnActorBoundDirectlySendsThroughItsOwnLinkOnly) {
  auto script = Listening("S", {"this"});
  auto self = script->FindActor("this");
  auto* object = Engine::GameObject::Create("Owner");
  DirectLink link(object);
  // Both directions are set by hand: Register tells the actor its link, and ActorConnect tells the
  // link its actor.
  EXPECT_TRUE(self->Register(&link));
  link.ActorConnect(self);
  EXPECT_EQ(nullptr, Script::FindRegisteredActorLink("this"));
  EXPECT_EQ(object, self->GameObject());
  script->Update(0.1f);
  Probed().clear();
  EXPECT_TRUE(self->SendEventToAllLinks("Open;3"));
  script->Update(0.1f);
  // The event went through the link exactly once and was not sent to the script a second time.
  EXPECT_EQ((Strings{"Open;3"}), link.sent);
  ASSERT_EQ(1u, Probed().size());
  EXPECT_EQ("Open;3", Probed()[0].name);
  EXPECT_EQ(0, Probed()[0].argInt);
  // A script read while the actor is bound directly stays unbound: only the registry binds.
  auto copy = script->MakeACopy();
  EXPECT_EQ(nullptr, copy->FindActor("this")->ActorLink());
  // The link is a local object, so the actor has to let go of it before the test ends.
  EXPECT_TRUE(self->Unregister(&link));
  EXPECT_FALSE(self->Exists());
}

}  // namespace
}  // namespace VeskScriptActorTest
