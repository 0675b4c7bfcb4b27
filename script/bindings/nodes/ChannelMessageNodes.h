#pragma once
// Named messages with up to three arguments, two ways:
//   channels        process-wide broadcast groups; a broadcast reaches every listener of its message
//                   name, then every listener of all the channel's messages, inside the caller;
//   script messages addressed to the scripts of one scene object or one script component, which
//                   hand them to the script-message events of their current stage.
// A scene object's components that take script messages implement IScriptMessageReceiver; the
// sending nodes find them with the object's component queries. Call RegisterChannelMessageNodes()
// before reading a script that names these nodes or holds channel values.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneTypes.h"
#include "script/bindings/nodes/FlowUtilityActions.h"
#include "script/exec/ScriptEvent.h"
#include "script/exec/ScriptFixedTypePorts.h"

namespace VeskScript {

class Script;
class ScriptStage;
class ScriptChannel;

// The argument array of a message; a null pointer where a message carries none.
using MessageArgs = std::vector<Engine::Value>;

class IChannelListener {
 public:
  virtual ~IChannelListener() = default;
  virtual void OnMessageReceived(ScriptChannel& channel, const std::string& messageName,
                                 const MessageArgs* args) = 0;
};

class ScriptChannel {
 public:
  explicit ScriptChannel(std::string name) : channelName(std::move(name)) {}
  ScriptChannel(const ScriptChannel&) = delete;
  ScriptChannel& operator=(const ScriptChannel&) = delete;

  // ---- registry: channels live for the rest of the process ----
  static ScriptChannel* Find(std::string_view name);
  static ScriptChannel& FindOrCreate(std::string_view name);
  static int32_t ChannelCount();
  static std::vector<std::string> ChannelNames();
  static std::vector<ScriptChannel*> Channels();
  // The channel as a script value ("[CHN:name]" in script texts), and back; null for other values.
  static Engine::Value ToValue(ScriptChannel& channel);
  static ScriptChannel* FromValue(const Engine::Value& value);

  const std::string& Name() const { return channelName; }
  const std::string& ToString() const { return channelName; }
  // Counted, not a plain flag: a broadcast from inside a listener ends while the outer delivery
  // still runs, and that one's lists must stay locked until it ends.
  bool IsBroadcasting() const { return receiving_ > 0; }

  // Adding or removing while a message is being delivered is an error; the lists stay unchanged.
  void AddListener(IChannelListener& listener);
  void AddListener(IChannelListener& listener, const std::string& messageName);
  void RemoveListener(IChannelListener& listener);
  void RemoveListener(IChannelListener& listener, const std::string& messageName);
  void RemoveListenerFromAll(IChannelListener& listener);
  // For a listener that is going away: removed from every list even during a delivery, and skipped
  // by the deliveries still running.
  void ForgetListener(IChannelListener& listener);

  void Broadcast(const std::string& messageName) { BroadcastMessage(messageName, nullptr); }
  void Broadcast(const std::string& messageName, const MessageArgs& args) {
    BroadcastMessage(messageName, &args);
  }
  // Message-name listeners in subscription order, then listeners of all messages. Each delivery
  // walks its own copy of the lists, so a broadcast from inside a listener leaves the outer one whole.
  void BroadcastMessage(const std::string& messageName, const MessageArgs* args);

  int ListenerCount(const std::string& messageName) const;
  int AllListenerCount() const { return allListeners ? static_cast<int>(allListeners->size()) : 0; }

  VESK_TYPE_FACTS(ScriptChannel) {}

 private:
  void RefuseWhileReceiving(bool adding) const;
  bool Forgotten(IChannelListener* listener) const;

  // A list is replaced, never changed in place: a delivery keeps the lists it started with.
  using ListenerList = std::shared_ptr<const std::vector<IChannelListener*>>;
  static void Add(ListenerList& list, IChannelListener* listener);
  static void Drop(ListenerList& list, IChannelListener* listener);

  std::string channelName;
  std::map<std::string, ListenerList, std::less<>> messageListeners;
  ListenerList allListeners;
  int receiving_ = 0;
  std::vector<IChannelListener*> forgotten_;
};

// What a scene object's script component does with a script message: true when its script took it.
// Refuses (false) when the component's script cannot take events.
class IScriptMessageReceiver {
 public:
  virtual ~IScriptMessageReceiver() = default;
  virtual bool ReceiveScriptMessage(const std::string& messageName, const MessageArgs& args) = 0;
};

namespace scriptmessages {
// The stage's SendScriptMessage: every script-message event of the stage, all of them; true when any
// took it.
bool SendToStage(ScriptStage& stage, const std::string& messageName, const MessageArgs& args);
// The script's SendMessage: to its current stage, when it has one and can receive events; else false.
bool SendToScript(Script* script, const std::string& messageName, const MessageArgs& args);
// The receivers among the object's components, in the order the object lists them.
std::vector<IScriptMessageReceiver*> ReceiversOf(const Engine::GameObject& object);
}  // namespace scriptmessages

// ---- nodes ----

class ChannelBroadcastScriptAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(ChannelBroadcastScriptAction)
  void OnExecuted() override;
  ScriptChannel* ChannelValue() const { return ScriptChannel::FromValue(channel.GetValue()); }
  std::string MessageNameValue() const { return messageName.GetValue(); }

  FixedTypeInputPort channel{Engine::TypeOf<ScriptChannel>()};
  InPort<std::string> messageName{std::string("OnMessage")};
  InPort<Engine::Value> arg1;
  InPort<Engine::Value> arg2;
  InPort<Engine::Value> arg3;

  VESK_FIELDS(ChannelBroadcastScriptAction, ScriptAction,
              (channel, ScriptPortAttribute("channel", "The channel to broadcast to."),
               StrictStringAttribute()),
              (messageName, ScriptPortAttribute("messageName", "The name of the message to broadcast."),
               StrictStringAttribute()),
              (arg1, ScriptPortAttribute("arg1", "The first argument."), AllowNullAttribute()),
              (arg2, ScriptPortAttribute("arg2", "The second argument."), AllowNullAttribute()),
              (arg3, ScriptPortAttribute("arg3", "The third argument."), AllowNullAttribute()))
  VESK_TYPE_FACTS(ChannelBroadcastScriptAction);
};

namespace messageevents {
// Writes the k-th argument output from element k-1 of the array when it is an instance of the k-th
// type port's type (any object when unset), none otherwise; `args` gets the array as received.
template <class Event>
void FillArguments(Event& event, const MessageArgs* received);
void RetypeArguments(FixedTypeInputPort* types[3], DynamicOutputPort* outputs[3]);
}  // namespace messageevents

#define VESK_MESSAGE_ARGUMENT_PORTS                                 \
  FixedTypeInputPort arg1Type{Engine::Value::TypeDescriptorType()}; \
  FixedTypeInputPort arg2Type{Engine::Value::TypeDescriptorType()}; \
  FixedTypeInputPort arg3Type{Engine::Value::TypeDescriptorType()}; \
  DynamicOutputPort arg1;                                           \
  DynamicOutputPort arg2;                                           \
  DynamicOutputPort arg3;                                           \
  OutPort<Engine::Value> args;

#define VESK_MESSAGE_ARGUMENT_FIELDS                                                                         \
  (arg1Type, ScriptPortAttribute("arg1Type", "The type of the first argument."), AllowNullAttribute()),      \
      (arg2Type, ScriptPortAttribute("arg2Type", "The type of the second argument."), AllowNullAttribute()), \
      (arg3Type, ScriptPortAttribute("arg3Type", "The type of the third argument."), AllowNullAttribute()),  \
      (arg1, ScriptPortAttribute("arg1", "The first argument.")),                                            \
      (arg2, ScriptPortAttribute("arg2", "The second argument.")),                                           \
      (arg3, ScriptPortAttribute("arg3", "The third argument.")),                                            \
      (args, ScriptPortAttribute("args", "The argument array."))

class ChannelMessageScriptEvent : public ScriptEvent, public IChannelListener {
 public:
  VESK_SCRIPT_NODE(ChannelMessageScriptEvent)
  ~ChannelMessageScriptEvent() override;
  void OnModified() override;
  void OnInit(bool stageLevel) override;
  void OnDeinit(bool stageLevel) override;
  // Ends the subscription, so no broadcast reaches a disposed node.
  void OnDisposing() override;
  void OnMessageReceived(ScriptChannel& channel, const std::string& messageName,
                         const MessageArgs* args) override;
  ScriptChannel* ChannelValue() const { return ScriptChannel::FromValue(channel.GetValue()); }
  std::string MessageNameValue() const { return messageName.GetValue(); }
  ScriptChannel* SubscribedChannel() const { return tmpChannel; }

  FixedTypeInputPort channel{Engine::TypeOf<ScriptChannel>()};
  InPort<std::string> messageName{std::string("OnMessage")};
  VESK_MESSAGE_ARGUMENT_PORTS

  VESK_FIELDS(ChannelMessageScriptEvent, ScriptEvent,
              (channel, ScriptPortAttribute("channel", "The channel to subscribe to."),
               StrictStringAttribute()),
              (messageName, ScriptPortAttribute("messageName", "The message name to listen for."),
               StrictStringAttribute()),
              VESK_MESSAGE_ARGUMENT_FIELDS)
  VESK_TYPE_FACTS(ChannelMessageScriptEvent);

 private:
  void EndSubscription();
  ScriptChannel* tmpChannel = nullptr;
  std::optional<std::string> tmpMessageName;
};

class ScriptMessageScriptEvent : public ScriptEvent, public IScriptMessageEvent {
 public:
  VESK_SCRIPT_NODE(ScriptMessageScriptEvent)
  ScriptMessageScriptEvent();
  void OnModified() override;
  // True when the name is this event's, even when the event was busy and did not fire again.
  bool Invoke(const std::string& name, const MessageArgs& arguments) override;

  InPort<std::string> messageName{std::string("OnMessage")};
  VESK_MESSAGE_ARGUMENT_PORTS

  VESK_FIELDS(ScriptMessageScriptEvent, ScriptEvent,
              (messageName, ScriptPortAttribute("messageName", "The message name to listen for."),
               StrictStringAttribute()),
              VESK_MESSAGE_ARGUMENT_FIELDS)
  VESK_TYPE_FACTS(ScriptMessageScriptEvent);
};

class SendMessageToGameObjectScriptAction : public BranchScriptAction {
 public:
  VESK_SCRIPT_NODE(SendMessageToGameObjectScriptAction)
  void OnExecuted() override;

  FixedTypeInputPort gameObject{Engine::TypeOf<Engine::GameObject>()};
  InPort<std::string> messageName{std::string("OnMessage")};
  InPort<Engine::Value> arg1;
  InPort<Engine::Value> arg2;
  InPort<Engine::Value> arg3;

  VESK_FIELDS(SendMessageToGameObjectScriptAction, BranchScriptAction,
              (gameObject,
               ScriptPortAttribute("gameObject",
                                   "The game object whose ScriptComponents receive the message.")),
              (messageName, ScriptPortAttribute("messageName", "The name of the message to send."),
               StrictStringAttribute()),
              (arg1, ScriptPortAttribute("arg1", "The first argument."), AllowNullAttribute()),
              (arg2, ScriptPortAttribute("arg2", "The second argument."), AllowNullAttribute()),
              (arg3, ScriptPortAttribute("arg3", "The third argument."), AllowNullAttribute()))
  VESK_TYPE_FACTS(SendMessageToGameObjectScriptAction);
};

// `scriptComponent` takes a scene component that implements IScriptMessageReceiver (the script
// component does; the node library sits below it).
class SendMessageToScriptComponentScriptAction : public BranchScriptAction {
 public:
  VESK_SCRIPT_NODE(SendMessageToScriptComponentScriptAction)
  void OnExecuted() override;

  FixedTypeInputPort scriptComponent{Engine::TypeOf<Engine::Component>()};
  InPort<std::string> messageName{std::string("OnMessage")};
  InPort<Engine::Value> arg1;
  InPort<Engine::Value> arg2;
  InPort<Engine::Value> arg3;

  VESK_FIELDS(SendMessageToScriptComponentScriptAction, BranchScriptAction,
              (scriptComponent,
               ScriptPortAttribute("scriptComponent",
                                   "The ScriptComponent whose script the event nodes will be invoked on.")),
              (messageName, ScriptPortAttribute("messageName", "The name of the message to send."),
               StrictStringAttribute()),
              (arg1, ScriptPortAttribute("arg1", "The first argument."), AllowNullAttribute()),
              (arg2, ScriptPortAttribute("arg2", "The second argument."), AllowNullAttribute()),
              (arg3, ScriptPortAttribute("arg3", "The third argument."), AllowNullAttribute()))
  VESK_TYPE_FACTS(SendMessageToScriptComponentScriptAction);
};

// Broadcasts from outside scripts; its operations are meant to be wired to scene events. Each looks
// the channel up without creating it and does nothing when it does not exist.
class ScriptChannelBroadcast : public Engine::MonoBehaviour {
 public:
  static constexpr const char* MenuPath = "VeskScript/Channel Broadcast";
  std::string channelName = "channel";
  std::string messageName = "OnMessage";

  void BroadcastToChannel();
  void BroadcastToChannel(int32_t argument);
  void BroadcastToChannel(float argument);
  void BroadcastToChannel(const std::string& argument);
  void BroadcastToChannel(const MessageArgs& arguments);
  void BroadcastMessage(const MessageArgs& args);

 private:
  void Send(const MessageArgs* args);
};

// Registers the node classes and the channel's value form in script texts.
void RegisterChannelMessageNodes();

}  // namespace VeskScript
