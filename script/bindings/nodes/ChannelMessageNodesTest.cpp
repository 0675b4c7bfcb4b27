/*
 * Checks channels, the nodes that send and receive over them, and script messages by comparing
 * text logs of what arrived, in what order and with which arguments. Recording listeners log a
 * broadcast the moment it reaches them, while event nodes start a flow whose ReadArgumentsAction
 * logs the event's outputs. A typical case therefore builds nodes and sets their ports, activates
 * the script, sends, calls Update so the flow can run, and then compares. The fixture owns the
 * scripts and gives each channel a name prefixed with the running test's name, because channels
 * and the static logs outlive a single test.
 */
#include "script/bindings/nodes/ChannelMessageNodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/WorldTest.h"
#include "script/document/ScriptUtility.h"
#include "script/document/ScriptWriter.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptRuntimeResolver.h"
#include "script/exec/ScriptStage.h"
#include "script/testing/ScriptTestNodes.h"

namespace ChannelMessageTest {

using namespace VeskScript;
using VeskScriptTest::TestEvent;
using VeskScriptTest::WaitAction;

// Strings are quoted so that types stay apart in a log: the text 5 prints as '5' and the integer 5
// as 5. Lists recurse, so an array of 5 and two nulls prints as [5,none,none]. A value of some
// other type prints as a question mark.
std::string Text(const Engine::Value& value) {
  if (value.IsNull()) return "none";
  if (const std::string* text = value.AsString()) return "'" + *text + "'";
  if (const int32_t* number = value.TryGet<int32_t>()) return std::to_string(*number);
  if (const float* number = value.TryGet<float>()) return std::to_string(*number);
  if (auto* list = value.AsList()) {
    std::string out = "[";
    for (size_t i = 0; i < list->size(); ++i) out += (i ? "," : "") + Text((*list)[i]);
    return out + "]";
  }
  return "?";
}

// Keeps a null pointer and an empty vector apart, as "no array" and "[]". The two are different
// results: Broadcast(name) delivers a null pointer, while Broadcast(name, MessageArgs{}) delivers
// an empty array.
std::string Text(const MessageArgs* args) {
  if (!args) return "no array";
  std::string out = "[";
  for (size_t i = 0; i < args->size(); ++i) out += (i ? "," : "") + Text((*args)[i]);
  return out + "]";
}

// Records what reaches it, and runs `during` inside the first receipt.
class RecordingListener : public IChannelListener {
 public:
  // The log is held by reference, so several listeners can write into one vector and show their
  // relative order. The vector has to outlive the listener.
  RecordingListener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void OnMessageReceived(ScriptChannel&, const std::string& messageName, const MessageArgs* args) override {
    // Logged before the hook runs, so whatever a nested broadcast logs comes after the receipt
    // that caused it.
    log_.push_back(name_ + ":" + messageName + ":" + Text(args));
    if (during) {
      // The hook is moved out and cleared before it is called, so a broadcast made inside it can
      // reach this listener again without running it a second time. The explicit null is needed
      // because a moved-from std::function has no specified content.
      auto once = std::move(during);
      during = nullptr;
      once();
    }
  }
  // Used up by the first receipt; a test that needs it for several broadcasts assigns it again
  // before each one.
  std::function<void()> during;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// Writes what the message event in `source` holds on its argument outputs while the flow runs.
class ReadArgumentsAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(ReadArgumentsAction)
  static std::vector<std::string>& Log() {
    // One log shared by all instances and kept for the life of the process, which is why SetUp
    // clears it.
    static std::vector<std::string> log;
    return log;
  }
  void OnExecuted() override {
    // Looked up by ID on this action's own stage each time it runs, so the event must be on the
    // same stage. If the node is missing or of another type, both casts give null, nothing is
    // logged and the action still finishes.
    ScriptNode* node = Stage()->FindNode(source);
    if (auto* channelEvent = dynamic_cast<ChannelMessageScriptEvent*>(node)) Read(*channelEvent);
    if (auto* messageEvent = dynamic_cast<ScriptMessageScriptEvent*>(node)) Read(*messageEvent);
    SetAsDone();
  }
  // A template because the two event classes get their argument ports from a macro and not from a
  // common base that declares them.
  template <class Event>
  void Read(Event& event) {
    Log().push_back(tag + ":" + Text(event.arg1.GetValue()) + "," + Text(event.arg2.GetValue()) + "," +
                    Text(event.arg3.GetValue()) + " args " + Text(event.args.GetValue()));
  }
  std::string tag;
  // ID of the event node to read; Receiving sets it after creating both nodes.
  uint64_t source = 0;
  VESK_FIELDS(ReadArgumentsAction, ScriptAction)
};

// A channel event that notes in Log() when a broadcast reaches it.
class OrderedChannelEvent : public ChannelMessageScriptEvent {
 public:
  VESK_SCRIPT_NODE(OrderedChannelEvent)
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  void OnMessageReceived(ScriptChannel& channel, const std::string& messageName,
                         const MessageArgs* args) override {
    // Written during the broadcast itself, before the base class handles the message, so this log
    // shows delivery order no matter when the scripts are updated later.
    Log().push_back(tag);
    ChannelMessageScriptEvent::OnMessageReceived(channel, messageName, args);
  }
  std::string tag;
  VESK_FIELDS(OrderedChannelEvent, ChannelMessageScriptEvent)
};

// A scene component that takes script messages for one script, as a script component does.
class MessageReceiverComponent : public Engine::MonoBehaviour, public IScriptMessageReceiver {
 public:
  bool ReceiveScriptMessage(const std::string& messageName, const MessageArgs& args) override {
    // Recorded before the script is asked, so a message the script refuses still shows up in
    // `received`.
    received.push_back(messageName + ":" + Text(&args));
    return scriptmessages::SendToScript(script, messageName, args);
  }
  // Not owned. It may stay null, in which case SendToScript gives false and the component reports
  // the message as not taken.
  Script* script = nullptr;
  std::vector<std::string> received;
};

// Owns the scripts of a test and builds the usual event-plus-reader flows. Tests that call Dispose
// on a script themselves must also take it out of scripts_, since TearDown disposes whatever is
// left there.
class ChannelMessageNodesTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    Engine::TestWorld::SetUp();
    // The node types are registered before a test creates or parses nodes, and
    // RegisterChannelMessageNodes also supplies the [CHN:name] value form that the parsing tests
    // read.
    VeskScriptTest::RegisterScriptTestNodes();
    RegisterChannelMessageNodes();
    ScriptNodeFactory::Register<ReadArgumentsAction>();
    ScriptNodeFactory::Register<OrderedChannelEvent>();
    ScriptRuntimeResolver::Install();
    ReadArgumentsAction::Log().clear();
    // Channels live for the process: every test takes names of its own.
    prefix_ = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  void TearDown() override {
    // Scripts are disposed while the world still exists. Disposing also ends the subscriptions of
    // their channel events, which matters because the channels stay on after the test.
    for (auto& script : scripts_) script->Dispose();
    scripts_.clear();
    Engine::TestWorld::TearDown();
  }
  // Channel("Order") yields the running test's name followed by Order, so listeners and counts of
  // one test do not show up in another.
  ScriptChannel& Channel(const std::string& name) { return ScriptChannel::FindOrCreate(prefix_ + name); }
  Script& NewScript() {
    // Held through unique_ptr so that the returned reference stays valid when a later NewScript
    // call makes the vector grow.
    scripts_.push_back(std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Msg", "Msg"));
    scripts_.back()->CreateNewStage();
    return *scripts_.back();
  }
  // Stage 0 is the one NewScript creates.
  static ScriptStage& StageOf(Script& script) { return *script.GetStage(0); }
  // An event of type T in a new script whose flow reads its arguments under `tag`.
  template <class T>
  T& Receiving(Script& script, const std::string& tag) {
    auto& event = *StageOf(script).CreateNode<T>();
    auto& read = *StageOf(script).CreateNode<ReadArgumentsAction>();
    read.tag = tag;
    // Ties the reader to this event by ID, so several events can share a stage and each reader
    // still logs its own one.
    read.source = event.ID();
    event.onEvent.AddAction(&read);
    return event;
  }
  template <class T = ChannelMessageScriptEvent>
  T& Listening(Script& script, ScriptChannel& channel, const std::string& name, const std::string& tag) {
    auto& event = Receiving<T>(script, tag);
    // Has to be `if constexpr`: ChannelMessageScriptEvent has no `tag`, so with a plain `if` the
    // assignment would not compile for the default T.
    if constexpr (std::is_same_v<T, OrderedChannelEvent>) event.tag = tag;
    // Channel and name are set before the script is activated, because the event subscribes when
    // its stage starts and not when a port changes hands here.
    event.channel.SetDefaultValue(ScriptChannel::ToValue(channel));
    event.messageName.SetDefaultValue(std::string(name));
    return event;
  }

  std::string prefix_;
  std::vector<std::unique_ptr<Script>> scripts_;
};

// ---- channels ----

TEST_F(ChannelMessageNodesTest, RegistryFindsCreatesAndReadsChannelTexts) {
  // Compared as a difference, since channels made by tests that ran earlier in the process are
  // still counted.
  const int before = ScriptChannel::ChannelCount();
  const std::string name = prefix_ + "Score";
  EXPECT_EQ(nullptr, ScriptChannel::Find(name));
  ScriptChannel& made = ScriptChannel::FindOrCreate(name);
  EXPECT_EQ(&made, &ScriptChannel::FindOrCreate(name));
  EXPECT_EQ(&made, ScriptChannel::Find(name));
  EXPECT_EQ(nullptr, ScriptChannel::Find(name + " "));  // names compare exactly
  EXPECT_EQ(before + 1, ScriptChannel::ChannelCount());
  EXPECT_EQ(name, made.ToString());
  auto names = ScriptChannel::ChannelNames();
  EXPECT_NE(names.end(), std::find(names.begin(), names.end(), name));

  // A script text names a channel trimmed of white space; the value is written back by name.
  Engine::Value read = ScriptUtility::ParseValue(nullptr, nullptr, "channel", "[CHN:  " + name + " ]",
                                                 &Engine::TypeOf<ScriptChannel>(), false, false);
  EXPECT_EQ(&made, ScriptChannel::FromValue(read));
  // SerializeValue returns an optional; the fallback text turns a missing result into a readable
  // mismatch instead of an exception.
  EXPECT_EQ("[CHN:" + name + "]", ScriptUtility::SerializeValue(read, nullptr).value_or("(none)"));
  // No channel of this name has been made yet, so reading the text must create it, unlike Find,
  // which gave null for an unknown name above.
  Engine::Value fresh = ScriptUtility::ParseValue(nullptr, nullptr, "channel", "[CHN:" + name + "Other]",
                                                  &Engine::TypeOf<ScriptChannel>(), false, false);
  // An assertion rather than an expectation, because the next line dereferences the pointer.
  ASSERT_NE(nullptr, ScriptChannel::FromValue(fresh));
  EXPECT_EQ(name + "Other", ScriptChannel::FromValue(fresh)->Name());
}

TEST_F(ChannelMessageNodesTest, NodeBlocksNameTheirChannelAndLoadTheFormerClassName) {
  const std::string name = prefix_ + "Text";
  struct Case {
    const char* type;
    const char* loadsAs;
    // Fragments looked for one after another in the written text. The channel appears here without
    // padding, although the source text puts spaces around its name.
    std::vector<std::string> keys;  // in the order they are written
  };
  const std::vector<Case> cases = {
      {"VeskScript.ChannelSendMessageScriptAction",
       "VeskScript.ChannelBroadcastScriptAction",
       {"\"channel\":", "[CHN:" + name + "]", "\"messageName\":\"Score\"", "\"arg1\"", "\"onFinished\""}},
      {"VeskScript.ChannelMessageScriptEvent",
       "VeskScript.ChannelMessageScriptEvent",
       {"\"channel\":", "[CHN:" + name + "]", "\"messageName\":\"Score\"", "\"arg1Type\"", "\"arg3Type\"",
        "\"onEvent\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Script& script = NewScript();
    // For the first case the source uses the class name ChannelSendMessageScriptAction, which must
    // load as ChannelBroadcastScriptAction and be written under that name.
    auto node = ScriptNode::Parse(StageOf(script),
                                  std::string("{\n\t\"id\":7,\n\t\"type\":\"") + c.type +
                                      "\",\n\t\"channel\":[CHN: " + name +
                                      " ],\n\t\"messageName\":\"Score\",\n\t\"position\":[X:1 Y:1]\n}\n",
                                  false);
    ASSERT_NE(nullptr, node);
    std::ostringstream out;
    ScriptWriter writer(out);
    node->Serialize(writer, true);
    const std::string text = out.str();
    EXPECT_NE(std::string::npos, text.find(std::string("\"type\":\"") + c.loadsAs + "\"")) << text;
    size_t at = 0;
    for (const std::string& key : c.keys) {
      // Each search starts where the previous fragment was found, which checks the order as well
      // as the presence. On a miss `at` stays where it was, so one absent fragment does not make
      // the later ones fail too.
      size_t found = text.find(key, at);
      EXPECT_NE(std::string::npos, found) << key << "\n" << text;
      if (found != std::string::npos) at = found;
    }
    // What was written reads back as the same channel.
    auto again = ScriptNode::Parse(StageOf(script), text, false);
    ASSERT_NE(nullptr, again);
    ScriptChannel* channel = nullptr;
    // Only one of the two casts succeeds for a given case, since the cases cover one action and
    // one event.
    if (auto* send = dynamic_cast<ChannelBroadcastScriptAction*>(again.get())) channel = send->ChannelValue();
    if (auto* event = dynamic_cast<ChannelMessageScriptEvent*>(again.get())) channel = event->ChannelValue();
    EXPECT_EQ(ScriptChannel::Find(name), channel);
  }
  // Rules out that the comparisons in the loop passed with null on both sides.
  EXPECT_NE(nullptr, ScriptChannel::Find(name));
}

TEST_F(ChannelMessageNodesTest, BroadcastReachesNamedListenersThenListenersOfAll) {
  std::vector<std::string> log;
  RecordingListener a("a", log), b("b", log), all("all", log), both("both", log);
  ScriptChannel& channel = Channel("Order");
  // Sets up one list for "Score" holding a, b, both and one list for all messages holding all,
  // both; the repeated calls add nothing. A "Score" broadcast then logs a, b, both, all, both, so
  // `both` is reached twice, once per list.
  channel.AddListener(a, "Score");
  channel.AddListener(b, "Score");
  channel.AddListener(b, "Score");  // once only
  channel.AddListener(all);
  channel.AddListener(all);
  channel.AddListener(both);
  channel.AddListener(both, "Score");

  struct Case {
    std::string message;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"Score",
       {"a:Score:no array", "b:Score:no array", "both:Score:no array", "all:Score:no array",
        "both:Score:no array"}},
      {"score", {"all:score:no array", "both:score:no array"}},  // names are case-sensitive
  };
  for (const Case& c : cases) {
    log.clear();
    channel.Broadcast(c.message);
    EXPECT_EQ(c.expected, log) << c.message;
  }

  log.clear();
  // Takes `both` out of the "Score" list only; its entry in the all-messages list remains and
  // produces the last line expected below. RemoveListenerFromAll, by contrast, removes `all` from
  // every list it is in.
  channel.RemoveListener(both, "Score");
  channel.RemoveListener(a, "Missing");  // no list: nothing happens
  channel.RemoveListenerFromAll(all);
  channel.Broadcast("Score", MessageArgs{Engine::Value(int32_t{5})});
  EXPECT_EQ((std::vector<std::string>{"a:Score:[5]", "b:Score:[5]", "both:Score:[5]"}), log);
}

TEST_F(ChannelMessageNodesTest, ListenerListsCannotChangeDuringReceipt) {
  ScriptChannel& channel = Channel("Locked");
  std::vector<std::string> log;
  RecordingListener first("first", log), other("other", log);
  const std::string added = "Not allowed to add listener during channel message receival!";
  const std::string removed = "Not allowed to remove listener during channel message receival!";
  struct Case {
    const char* name;
    std::function<void()> change;
    // Refers to one of the two message strings declared above, which outlive the table.
    const std::string& error;
  };
  const std::vector<Case> cases = {
      {"add to all", [&] { channel.AddListener(other); }, added},
      {"add to name", [&] { channel.AddListener(other, "M"); }, added},
      {"remove from all", [&] { channel.RemoveListener(first); }, removed},
      {"remove from name", [&] { channel.RemoveListener(first, "M"); }, removed},
      {"remove everywhere", [&] { channel.RemoveListenerFromAll(first); }, removed},
  };
  // Needed before the cases run: without this subscription no receipt would happen and the hook
  // would not be called.
  channel.AddListener(first, "M");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string caught;
    // Set anew for each case because a receipt uses it up. The exception is caught inside the
    // hook, so the broadcast itself ends normally and the checks below see the state after an
    // ordinary delivery.
    first.during = [&] {
      try {
        c.change();
      } catch (const Engine::InvalidOperationException& error) {
        caught = error.what();
      }
    };
    channel.Broadcast("M");
    EXPECT_EQ(c.error, caught);
    EXPECT_FALSE(channel.IsBroadcasting());
    // The refused changes left no trace: `first` is still listed once under "M" and nobody was
    // added to the all-messages list.
    EXPECT_EQ(1, channel.ListenerCount("M"));
    EXPECT_EQ(0, channel.AllListenerCount());
  }
}

TEST_F(ChannelMessageNodesTest, NestedBroadcastLeavesTheOuterDeliveryWhole) {
  ScriptChannel& channel = Channel("Nested");
  std::vector<std::string> log;
  RecordingListener first("first", log), second("second", log), third("third", log);
  channel.AddListener(first, "Outer");
  channel.AddListener(second, "Outer");
  channel.AddListener(third);
  std::string caught;
  // Runs while "Outer" is being delivered to `first`. Nobody listens to "Inner" by name, so that
  // broadcast reaches just `third`, through the all-messages list.
  first.during = [&] {
    channel.Broadcast("Inner");
    // The inner delivery has ended, the outer one still runs: the lists stay locked.
    EXPECT_TRUE(channel.IsBroadcasting());
    try {
      channel.RemoveListener(second, "Outer");
    } catch (const Engine::InvalidOperationException& error) {
      caught = error.what();
    }
  };
  channel.Broadcast("Outer");
  // `third` appears twice: for "Inner" in the middle of the outer delivery, and for "Outer" at its
  // end. `second` still gets "Outer" after the inner broadcast is over, so the nested one did not
  // cut the outer one short.
  EXPECT_EQ((std::vector<std::string>{"first:Outer:no array", "third:Inner:no array", "second:Outer:no array",
                                      "third:Outer:no array"}),
            log);
  EXPECT_EQ("Not allowed to remove listener during channel message receival!", caught);
  EXPECT_FALSE(channel.IsBroadcasting());
  // The refused removal left both `first` and `second` subscribed.
  EXPECT_EQ(2, channel.ListenerCount("Outer"));
}

TEST_F(ChannelMessageNodesTest, ListenerErrorEndsTheBroadcastAndReachesTheBroadcaster) {
  ScriptChannel& channel = Channel("Failing");
  std::vector<std::string> log;
  RecordingListener first("first", log), second("second", log);
  channel.AddListener(first);
  channel.AddListener(second);
  // `first` logs its receipt and then throws, so `second` is not reached and the exception leaves
  // through Broadcast.
  first.during = [] { throw std::runtime_error("listener failure"); };
  EXPECT_THROW(channel.Broadcast("M"), std::runtime_error);
  // The count of running deliveries must go down even when one ends by an exception; otherwise the
  // lists would stay locked and the removal below would throw.
  EXPECT_FALSE(channel.IsBroadcasting());
  EXPECT_EQ(std::vector<std::string>{"first:M:no array"}, log);
  channel.RemoveListener(first);  // unlocked again
  log.clear();
  channel.Broadcast("M");
  EXPECT_EQ(std::vector<std::string>{"second:M:no array"}, log);
}

// ---- channel nodes ----

TEST_F(ChannelMessageNodesTest, ScriptsReceiveInActivationOrderWithTypedArguments) {
  ScriptChannel& channel = Channel("Game");
  // Created first but activated second. The expected order puts "earlier" in front, which shows
  // that activation, where events subscribe, decides the order and not creation.
  Script& later = NewScript();
  Script& earlier = NewScript();
  auto& laterEvent = Listening<OrderedChannelEvent>(later, channel, "Score", "later");
  Listening<OrderedChannelEvent>(earlier, channel, "Score", "earlier");
  // Makes the first argument of this event accept strings only. The port is changed from code, so
  // OnModified is called by hand, and both happen before the script is activated.
  laterEvent.arg1Type.SetDefaultValue(Engine::Value::OfType(Engine::TypeOf<std::string>()));
  laterEvent.OnModified();
  // Writes into the same log as the ordered events, so one comparison covers the named listeners
  // and the listener of all messages together.
  RecordingListener all("all", OrderedChannelEvent::Log());
  earlier.Activate(0);
  later.Activate(0);
  channel.AddListener(all);

  struct Case {
    const char* name;
    const MessageArgs* args;
    std::string earlierRead;
    std::string laterRead;
  };
  const MessageArgs five{Engine::Value(int32_t{5}), Engine::Value(), Engine::Value()};
  const MessageArgs words{Engine::Value(std::string("hi")), Engine::Value(int32_t{2})};
  const MessageArgs empty;
  const std::vector<Case> cases = {
      // "later" wants text first: an integer there reads as none.
      {"five", &five, "earlier:5,none,none args [5,none,none]", "later:none,none,none args [5,none,none]"},
      {"no array", nullptr, "earlier:none,none,none args none", "later:none,none,none args none"},
      {"empty array", &empty, "earlier:none,none,none args []", "later:none,none,none args []"},
      {"short array", &words, "earlier:'hi',2,none args ['hi',2]", "later:'hi',2,none args ['hi',2]"},
  };
  // Trace of "five": the first element is an integer, so "earlier", with no type set, reads 5,
  // while "later", which wants a string, reads none. The `args` output is [5,none,none] for both,
  // as the type filter applies to the single outputs and not to the array. In "short array" the
  // third element does not exist and reads as none.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrderedChannelEvent::Log().clear();
    ReadArgumentsAction::Log().clear();
    channel.BroadcastMessage("Score", c.args);
    EXPECT_EQ((std::vector<std::string>{"earlier", "later", "all:Score:" + Text(c.args)}),
              OrderedChannelEvent::Log());
    // "earlier" is updated first, which fits the order in which the two reads are expected.
    earlier.Update(0.016f);
    later.Update(0.016f);
    EXPECT_EQ((std::vector<std::string>{c.earlierRead, c.laterRead}), ReadArgumentsAction::Log());
  }
  // The channel outlives this local listener, so the pointer must not be left in its list.
  channel.RemoveListener(all);
}

TEST_F(ChannelMessageNodesTest, ChannelEventsListenOnlyWhileTheirStageIsActive) {
  ScriptChannel& channel = Channel("Stage");
  Script& script = NewScript();
  auto& event = Listening(script, channel, "Ping", "event");
  // Sent before activation, when the event is not yet subscribed.
  channel.Broadcast("Ping");
  EXPECT_EQ(0, channel.ListenerCount("Ping"));
  script.Activate(0);
  EXPECT_EQ(1, channel.ListenerCount("Ping"));
  EXPECT_EQ(&channel, event.SubscribedChannel());
  script.Deactivate();
  EXPECT_EQ(0, channel.ListenerCount("Ping"));
  // Sent while the script is inactive. The empty log after the next activation and update shows
  // that such a broadcast is dropped and not kept for later.
  channel.Broadcast("Ping");
  script.Activate(0);
  script.Update(0.016f);
  EXPECT_TRUE(ReadArgumentsAction::Log().empty());
  channel.Broadcast("Ping");
  script.Update(0.016f);
  EXPECT_EQ(1u, ReadArgumentsAction::Log().size());
}

TEST_F(ChannelMessageNodesTest, ChannelEventNeedsANameAndStaysSilentWithoutAChannel) {
  ScriptChannel& channel = Channel("Setup");
  Script& script = NewScript();
  auto& unnamed = Listening(script, channel, "", "unnamed");
  auto& channelless = Receiving<ChannelMessageScriptEvent>(script, "channelless");
  Engine::LogCapture log;
  // Two rounds show that the missing name is reported once per activation and not just the first
  // time.
  for (int activation = 0; activation < 2; ++activation) {
    script.Activate(0);
    script.Deactivate();
  }
  EXPECT_EQ(2, log.Count(Engine::LogType::Error, "ChannelMessageScriptEvent needs message name set."));
  // Counts errors of any text. As it equals the count of the name error, the event without a
  // channel logged none.
  EXPECT_EQ(2, log.Count(Engine::LogType::Error));
  EXPECT_EQ(0, channel.ListenerCount(""));
  EXPECT_EQ(nullptr, unnamed.SubscribedChannel());
  EXPECT_EQ(nullptr, channelless.SubscribedChannel());
}

TEST_F(ChannelMessageNodesTest, SubscriptionEndsWhenItsNodeIsDisposed) {
  ScriptChannel& channel = Channel("Dispose");
  Script& script = NewScript();
  Listening(script, channel, "Bye", "event");
  script.Activate(0);
  ASSERT_EQ(1, channel.ListenerCount("Bye"));
  // Disposed and removed in one go, so that TearDown does not dispose it again. `script` refers to
  // the destroyed object from the next line on and must not be used.
  scripts_.back()->Dispose();
  scripts_.pop_back();
  EXPECT_EQ(0, channel.ListenerCount("Bye"));
  // Would call into a destroyed node if the channel still held its pointer.
  channel.Broadcast("Bye");

  // A node taken out of a running stage.
  Script& editing = NewScript();
  auto& removed = Listening(editing, channel, "Bye", "removed");
  editing.Activate(0);
  ASSERT_EQ(1, channel.ListenerCount("Bye"));
  // Only the node goes away here while its script keeps running, so the subscription has to end
  // through the node's own disposal and not through deactivation.
  StageOf(editing).RemoveNode(removed);
  EXPECT_EQ(0, channel.ListenerCount("Bye"));
  channel.Broadcast("Bye");
  editing.Update(0.016f);
  EXPECT_TRUE(ReadArgumentsAction::Log().empty());

  // A node disposed by an earlier listener of the same broadcast is skipped.
  std::vector<std::string> log;
  RecordingListener killer("killer", log), after("after", log);
  channel.AddListener(killer, "Bye");
  Script& doomed = NewScript();
  Listening(doomed, channel, "Bye", "doomed");
  doomed.Activate(0);
  channel.AddListener(after);
  // `killer` and the event of `doomed`; the two events from above are already gone.
  ASSERT_EQ(2, channel.ListenerCount("Bye"));
  // Runs inside the delivery, before the event of `doomed` has had its turn. The running delivery
  // still has that event in its list, so it must be skipped there, while `after` is still reached.
  // The script must be the last one in scripts_ for back() to hit it, which holds as `doomed` was
  // created last.
  killer.during = [&] {
    scripts_.back()->Dispose();
    scripts_.pop_back();
  };
  channel.Broadcast("Bye");
  EXPECT_EQ((std::vector<std::string>{"killer:Bye:no array", "after:Bye:no array"}), log);
  EXPECT_EQ(1, channel.ListenerCount("Bye"));
  channel.RemoveListenerFromAll(killer);
  channel.RemoveListenerFromAll(after);
}

TEST_F(ChannelMessageNodesTest, BroadcastNodeSendsThreeArgumentsOrNoArray) {
  ScriptChannel& channel = Channel("Node");
  std::vector<std::string> log;
  RecordingListener listener("l", log);
  channel.AddListener(listener);
  Script& script = NewScript();
  auto& event = *StageOf(script).CreateNode<TestEvent>();
  auto& send = *StageOf(script).CreateNode<ChannelBroadcastScriptAction>();
  // The listener takes all messages, so the table can vary the name without subscribing again.
  event.onEvent.AddAction(&send);
  EXPECT_EQ("OnMessage", send.MessageNameValue());
  script.Activate(0);

  struct Case {
    const char* name;
    bool withChannel;
    std::string message;
    Engine::Value arg1, arg2, arg3;
    std::vector<std::string> expected;
  };
  // One argument is enough for an array of three with null in the unused places; with three nulls
  // no array is sent. An empty name or an unset channel sends nothing.
  const std::vector<Case> cases = {
      {"first only", true, "Go", Engine::Value(int32_t{5}), {}, {}, {"l:Go:[5,none,none]"}},
      {"third only", true, "Go", {}, {}, Engine::Value(std::string("x")), {"l:Go:[none,none,'x']"}},
      {"none", true, "Go", {}, {}, {}, {"l:Go:no array"}},
      {"no name", true, "", Engine::Value(int32_t{5}), {}, {}, {}},
      {"no channel", false, "Go", Engine::Value(int32_t{5}), {}, {}, {}},
  };
  Engine::LogCapture capture;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    send.channel.SetDefaultValue(c.withChannel ? ScriptChannel::ToValue(channel) : Engine::Value());
    send.messageName.SetDefaultValue(c.message);
    send.arg1.SetDefaultValue(c.arg1);
    send.arg2.SetDefaultValue(c.arg2);
    send.arg3.SetDefaultValue(c.arg3);
    EXPECT_EQ(c.withChannel ? &channel : nullptr, send.ChannelValue());
    ASSERT_TRUE(event.Fire());
    script.Update(0.016f);
    EXPECT_EQ(c.expected, log);
    // The action finishes even when it sent nothing, so the flow is not held up and the event is
    // free for the next case.
    EXPECT_FALSE(event.IsBusy());
  }
  // The capture spans the whole table: a missing name or channel on this node is passed over
  // without an error.
  EXPECT_EQ(0, capture.Count(Engine::LogType::Error));
  channel.RemoveListener(listener);
}

TEST_F(ChannelMessageNodesTest, BroadcastComponentNeverCreatesAChannel) {
  auto* object = Engine::GameObject::Create("Button");
  auto* broadcast = object->AddComponent<ScriptChannelBroadcast>();
  EXPECT_EQ("channel", broadcast->channelName);
  EXPECT_EQ("OnMessage", broadcast->messageName);
  broadcast->channelName = prefix_ + "Unused";
  const int before = ScriptChannel::ChannelCount();
  // No channel has this name yet, so the call must do nothing. The count is taken after setting
  // the name and compared after both calls, one with and one without an argument.
  broadcast->BroadcastToChannel(int32_t{3});
  broadcast->BroadcastToChannel();
  EXPECT_EQ(before, ScriptChannel::ChannelCount());
  EXPECT_EQ(nullptr, ScriptChannel::Find(broadcast->channelName));

  ScriptChannel& channel = Channel("Used");
  broadcast->channelName = channel.Name();
  broadcast->messageName = "Pressed";
  std::vector<std::string> log;
  RecordingListener listener("l", log);
  channel.AddListener(listener);
  broadcast->BroadcastToChannel();
  broadcast->BroadcastToChannel(int32_t{3});
  broadcast->BroadcastToChannel(std::string("go"));
  broadcast->BroadcastToChannel(MessageArgs{Engine::Value(int32_t{1}), Engine::Value(int32_t{2})});
  // An empty array given explicitly arrives as [] and is not turned into "no array", as happens
  // for the call without arguments.
  broadcast->BroadcastMessage(MessageArgs{});
  EXPECT_EQ((std::vector<std::string>{"l:Pressed:no array", "l:Pressed:[3]", "l:Pressed:['go']",
                                      "l:Pressed:[1,2]", "l:Pressed:[]"}),
            log);
  channel.RemoveListener(listener);
}

// ---- script messages ----

TEST_F(ChannelMessageNodesTest, MessageToAnObjectReachesEveryReceiverInOrder) {
  auto* target = Engine::GameObject::Create("Target");
  auto* first = target->AddComponent<MessageReceiverComponent>();
  auto* second = target->AddComponent<MessageReceiverComponent>();
  Script& firstScript = NewScript();
  Script& secondScript = NewScript();
  first->script = &firstScript;
  second->script = &secondScript;
  // This event listens for another name, so the first script does not take "Hit".
  Receiving<ScriptMessageScriptEvent>(firstScript, "first").messageName.SetDefaultValue(std::string("Other"));
  auto& matching = Receiving<ScriptMessageScriptEvent>(secondScript, "second");
  matching.messageName.SetDefaultValue(std::string("Hit"));
  firstScript.Activate(0);
  secondScript.Activate(0);

  Script& sender = NewScript();
  auto& event = *StageOf(sender).CreateNode<TestEvent>();
  auto& send = *StageOf(sender).CreateNode<SendMessageToGameObjectScriptAction>();
  auto& onTrue = *StageOf(sender).CreateNode<WaitAction>();
  auto& onFalse = *StageOf(sender).CreateNode<WaitAction>();
  event.onEvent.AddAction(&send);
  send.onTrue.AddAction(&onTrue);
  send.onFalse.AddAction(&onFalse);
  // The object has two receivers: the first one refuses and the second one takes the message. The
  // true path is expected because one taker is enough, and both `received` logs are filled because
  // a refusal does not stop the sending.
  send.gameObject.SetDefaultValue(Engine::ObjectValue(target));
  send.messageName.SetDefaultValue(std::string("Hit"));
  send.arg2.SetDefaultValue(Engine::Value(int32_t{4}));
  sender.Activate(0);

  ASSERT_TRUE(event.Fire());
  sender.Update(0.016f);
  EXPECT_EQ(1, onTrue.starts);
  EXPECT_EQ(0, onFalse.starts);
  EXPECT_EQ(std::vector<std::string>{"Hit:[none,4,none]"}, first->received);
  EXPECT_EQ(std::vector<std::string>{"Hit:[none,4,none]"}, second->received);
  // The receiving flow belongs to another script than the sender, so that script needs an update
  // of its own before its reader has logged.
  secondScript.Update(0.016f);
  EXPECT_EQ(std::vector<std::string>{"second:none,4,none args [none,4,none]"}, ReadArgumentsAction::Log());

  // Without arguments a script message carries an empty array.
  sender.Update(0.016f);
  // Further updates let the sender's flow, WaitAction included, run on before the event is fired
  // again.
  sender.Update(0.016f);
  ReadArgumentsAction::Log().clear();
  send.arg2.SetDefaultValue(Engine::Value());
  ASSERT_TRUE(event.Fire());
  sender.Update(0.016f);
  secondScript.Update(0.016f);
  EXPECT_EQ(std::vector<std::string>{"second:none,none,none args []"}, ReadArgumentsAction::Log());
  // Start counts add up over the test: one from the first firing and one from this one.
  EXPECT_EQ(2, onTrue.starts);

  // A script that cannot take events refuses.
  secondScript.SetCanReceiveEvents(false);
  EXPECT_FALSE(second->ReceiveScriptMessage("Hit", MessageArgs{}));
}

TEST_F(ChannelMessageNodesTest, SendingNodesReportFailuresOnTheirFalsePath) {
  auto* bare = Engine::GameObject::Create("Bare");
  auto* target = Engine::GameObject::Create("Target");
  auto* receiver = target->AddComponent<MessageReceiverComponent>();
  Script& receiving = NewScript();
  receiver->script = &receiving;
  Receiving<ScriptMessageScriptEvent>(receiving, "r");
  receiving.Activate(0);

  Script& sender = NewScript();
  auto& event = *StageOf(sender).CreateNode<TestEvent>();
  auto& toObject = *StageOf(sender).CreateNode<SendMessageToGameObjectScriptAction>();
  auto& toComponent = *StageOf(sender).CreateNode<SendMessageToScriptComponentScriptAction>();
  auto& objectTrue = *StageOf(sender).CreateNode<WaitAction>();
  auto& objectFalse = *StageOf(sender).CreateNode<WaitAction>();
  auto& componentTrue = *StageOf(sender).CreateNode<WaitAction>();
  auto& componentFalse = *StageOf(sender).CreateNode<WaitAction>();
  // With no frames to wait, each path ends within the one update of a case, and the event is idle
  // again at its end.
  for (WaitAction* wait : {&objectTrue, &objectFalse, &componentTrue, &componentFalse}) wait->frames = 0;
  // One firing runs both sending nodes, so each case checks them side by side with the same
  // message name.
  event.onEvent.AddAction(&toObject);
  event.onEvent.AddAction(&toComponent);
  toObject.onTrue.AddAction(&objectTrue);
  toObject.onFalse.AddAction(&objectFalse);
  toComponent.onTrue.AddAction(&componentTrue);
  toComponent.onFalse.AddAction(&componentFalse);
  sender.Activate(0);

  struct Case {
    const char* name;
    Engine::GameObject* object;
    // Null leaves the port unset. A component that is no IScriptMessageReceiver, such as the
    // transform in "no receivers", gives the same error as an unset port.
    Engine::Component* component;
    std::string message;
    bool objectTaken;
    bool componentTaken;
    // The complete set of errors for the case. "nobody listens" has none: a message that no event
    // takes leads to the false path without being logged.
    std::vector<std::string> errors;
  };
  const std::vector<Case> cases = {
      {"taken", target, receiver, "OnMessage", true, true, {}},
      {"nobody listens", target, receiver, "Unheard", false, false, {}},
      {"unset",
       nullptr,
       nullptr,
       "OnMessage",
       false,
       false,
       {"Could not send message to specific game object, game object has not been set.",
        "Could not send message to specific script component, script component has not been set."}},
      {"no receivers",
       bare,
       bare->transform(),
       "OnMessage",
       false,
       false,
       {"Could not send message to game object Bare, no ScriptComponents found on the game object.",
        "Could not send message to specific script component, script component has not been set."}},
      {"no name",
       target,
       receiver,
       "",
       false,
       false,
       {"Could not send message to game object Target, message name not specified.",
        "Could not send message to specific script component for game object Target, message name not "
        "specified."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toObject.gameObject.SetDefaultValue(c.object ? Engine::ObjectValue(c.object) : Engine::Value());
    toComponent.scriptComponent.SetDefaultValue(c.component ? Engine::ObjectValue(c.component)
                                                            : Engine::Value());
    toObject.messageName.SetDefaultValue(c.message);
    toComponent.messageName.SetDefaultValue(c.message);
    // The counts keep growing across the cases, so each case compares the increase: exactly one
    // path per node may have started.
    const int before[] = {objectTrue.starts, objectFalse.starts, componentTrue.starts, componentFalse.starts};
    Engine::LogCapture log;
    ASSERT_TRUE(event.Fire());
    sender.Update(0.016f);
    receiving.Update(0.016f);
    EXPECT_EQ(c.objectTaken ? 1 : 0, objectTrue.starts - before[0]);
    EXPECT_EQ(c.objectTaken ? 0 : 1, objectFalse.starts - before[1]);
    EXPECT_EQ(c.componentTaken ? 1 : 0, componentTrue.starts - before[2]);
    EXPECT_EQ(c.componentTaken ? 0 : 1, componentFalse.starts - before[3]);
    // The total together with one match for each text means that no further error was logged.
    EXPECT_EQ(static_cast<int>(c.errors.size()), log.Count(Engine::LogType::Error));
    for (const std::string& error : c.errors) EXPECT_EQ(1, log.Count(Engine::LogType::Error, error)) << error;
    EXPECT_FALSE(event.IsBusy());
  }
}

TEST_F(ChannelMessageNodesTest, BusyMessageEventTakesTheMessageWithoutFiringAgain) {
  Script& script = NewScript();
  auto& event = *StageOf(script).CreateNode<ScriptMessageScriptEvent>();
  auto& wait = *StageOf(script).CreateNode<WaitAction>();
  // Keeps the flow running over several updates, so the event is still busy when the second
  // message comes.
  wait.frames = 3;
  event.onEvent.AddAction(&wait);
  script.Activate(0);
  const MessageArgs first{Engine::Value(int32_t{1})};
  const MessageArgs second{Engine::Value(int32_t{2})};
  EXPECT_TRUE(scriptmessages::SendToScript(&script, "OnMessage", first));
  script.Update(0.016f);
  EXPECT_TRUE(event.IsBusy());
  // Taking a message and firing are separate: the name matches, so the result is true, although
  // the running flow is not started again.
  EXPECT_TRUE(scriptmessages::SendToScript(&script, "OnMessage", second));
  EXPECT_FALSE(scriptmessages::SendToScript(&script, "onmessage", second));
  EXPECT_EQ("2", Text(event.arg1.GetValue()));  // the outputs hold the newer values
  // More updates than the wait has frames, so the flow can end. A single start afterwards shows
  // that the second message was not queued to fire later.
  for (int frame = 0; frame < 4; ++frame) script.Update(0.016f);
  EXPECT_EQ(1, wait.starts);
  EXPECT_FALSE(scriptmessages::SendToScript(nullptr, "OnMessage", first));
}

// A script takes a message into its current stage only, while it can receive events; the stage
// finds message events added after it first gathered them.
TEST_F(ChannelMessageNodesTest, AScriptHandsMessagesToItsCurrentStage) {
  Script& script = NewScript();
  // The script now has stage 0, which holds the events below, and an empty stage 1.
  script.CreateNewStage();
  Receiving<ScriptMessageScriptEvent>(script, "hit").messageName.SetDefaultValue(std::string("Hit"));
  const MessageArgs args{Engine::Value(int32_t{7})};
  EXPECT_FALSE(script.SendMessage("Hit", args));  // not running: no current stage
  script.Activate(0);
  EXPECT_TRUE(script.SendMessage("Hit", args));
  EXPECT_FALSE(script.SendMessage("Miss", args));
  // Added while the stage is running and after it has already handled messages. The same name was
  // refused just before, so the result changes because of this node alone.
  Receiving<ScriptMessageScriptEvent>(script, "late").messageName.SetDefaultValue(std::string("Miss"));
  EXPECT_TRUE(script.SendMessage("Miss", args));
  script.Update(0.016f);
  EXPECT_EQ((std::vector<std::string>{"hit:7,none,none args [7]", "late:7,none,none args [7]"}),
            ReadArgumentsAction::Log());

  script.SetCanReceiveEvents(false);
  EXPECT_FALSE(script.SendMessage("Hit", args));
  // Switched back on so that the refusal below comes from the new current stage and not from this
  // setting.
  script.SetCanReceiveEvents(true);
  script.NavigateToStage(1);  // a stage without message events
  EXPECT_FALSE(script.SendMessage("Hit", args));
}

}  // namespace ChannelMessageTest
