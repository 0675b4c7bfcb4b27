/*
 * Carries named messages between scripts, either through channels shared by name or straight to
 * the script components of an object. A channel keeps raw listener pointers and delivers
 * synchronously, so an event node subscribes on stage-level init and must let go before it is
 * destroyed. The broadcast node hands the channel optional arguments; the receiving event copies
 * them to its typed outputs and then raises its event. Listener lists are replaced, not edited, so
 * a running delivery keeps walking the list it started with.
 */
#include "script/bindings/nodes/ChannelMessageNodes.h"

#include <algorithm>

#include "platform/runtime/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "script/document/ScriptNodeAttribute.h"
#include "script/document/ScriptUtility.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptRuntimeResolver.h"
#include "script/exec/ScriptStage.h"

namespace VeskScript {

// ---- channel registry ----

namespace {

// Allocated once and not freed, so channels can still be used while other statics are being
// destroyed. Nothing erases an entry, so a pointer to a registered channel stays valid.
// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<ScriptChannel>, std::less<>>& Registry() {
  static auto* channels = new std::map<std::string, std::shared_ptr<ScriptChannel>, std::less<>>();
  return *channels;
}

// The result is a view into text and must not outlive it. "  News\n" gives "News"; white space
// alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const char* space = " \t\r\n\f\v";
  auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(space);
  return text.substr(first, last - first + 1);
}

void AddOnce(std::vector<IChannelListener*>& list, IChannelListener* listener) {
  if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

}  // namespace

ScriptChannel* ScriptChannel::Find(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second.get();
}

ScriptChannel& ScriptChannel::FindOrCreate(std::string_view name) {
  if (ScriptChannel* found = Find(name)) return *found;
  auto channel = std::make_shared<ScriptChannel>(std::string(name));
  ScriptChannel& made = *channel;
  Registry().emplace(std::string(name), std::move(channel));
  return made;
}

int32_t ScriptChannel::ChannelCount() { return static_cast<int32_t>(Registry().size()); }

std::vector<std::string> ScriptChannel::ChannelNames() {
  std::vector<std::string> names;
  for (const auto& [name, channel] : Registry()) names.push_back(name);
  return names;
}

std::vector<ScriptChannel*> ScriptChannel::Channels() {
  std::vector<ScriptChannel*> channels;
  for (const auto& [name, channel] : Registry()) channels.push_back(channel.get());
  return channels;
}

Engine::Value ScriptChannel::ToValue(ScriptChannel& channel) {
  auto it = Registry().find(channel.Name());
  // Comparing addresses, not just names, keeps a separate channel that shares a registered name
  // from being boxed as the registered one.
  if (it != Registry().end() && it->second.get() == &channel) return BoxReference(it->second);
  // A channel outside the registry: the value does not keep it alive.
  return BoxReference(std::shared_ptr<ScriptChannel>(std::shared_ptr<void>(), &channel));
}

ScriptChannel* ScriptChannel::FromValue(const Engine::Value& value) {
  return UnboxReference<ScriptChannel>(value).get();
}

// ---- listeners ----

void ScriptChannel::Add(ListenerList& list, IChannelListener* listener) {
  // A list holds a listener at most once, so subscribing twice does not deliver twice. A null list
  // means that nobody has subscribed yet.
  if (list && std::find(list->begin(), list->end(), listener) != list->end()) return;
  auto grown = list ? std::make_shared<std::vector<IChannelListener*>>(*list)
                    : std::make_shared<std::vector<IChannelListener*>>();
  grown->push_back(listener);
  list = std::move(grown);
}

void ScriptChannel::Drop(ListenerList& list, IChannelListener* listener) {
  if (!list || std::find(list->begin(), list->end(), listener) == list->end()) return;
  // The old vector stays intact for a broadcast that still holds it. If A, B and C are being
  // called and A makes the channel forget B, the new list is A, C, while the delivery walks A, B,
  // C and skips B through Forgotten.
  auto shrunk = std::make_shared<std::vector<IChannelListener*>>(*list);
  shrunk->erase(std::remove(shrunk->begin(), shrunk->end(), listener), shrunk->end());
  list = std::move(shrunk);
}

// Guards the ordinary add and remove calls: they throw during a delivery, even for a list that is
// not being walked. ForgetListener does not ask.
void ScriptChannel::RefuseWhileReceiving(bool adding) const {
  if (!IsBroadcasting()) return;
  throw Engine::InvalidOperationException(
      adding ? "Not allowed to add listener during channel message receival!"
             : "Not allowed to remove listener during channel message receival!");
}

void ScriptChannel::AddListener(IChannelListener& listener) {
  RefuseWhileReceiving(true);
  Add(allListeners, &listener);
}

void ScriptChannel::AddListener(IChannelListener& listener, const std::string& messageName) {
  RefuseWhileReceiving(true);
  Add(messageListeners[messageName], &listener);
}

void ScriptChannel::RemoveListener(IChannelListener& listener) {
  RefuseWhileReceiving(false);
  Drop(allListeners, &listener);
}

void ScriptChannel::RemoveListener(IChannelListener& listener, const std::string& messageName) {
  RefuseWhileReceiving(false);
  auto it = messageListeners.find(messageName);
  if (it != messageListeners.end()) Drop(it->second, &listener);
}

void ScriptChannel::RemoveListenerFromAll(IChannelListener& listener) {
  RefuseWhileReceiving(false);
  Drop(allListeners, &listener);
  for (auto& [name, list] : messageListeners) Drop(list, &listener);
}

// Lets go even in the middle of a delivery, as a destructor needs, since an exception leaving one
// ends the program. Dropping from the lists covers later broadcasts; the note in forgotten_ covers
// those already running, whose lists may still hold the pointer.
void ScriptChannel::ForgetListener(IChannelListener& listener) {
  Drop(allListeners, &listener);
  for (auto& [name, list] : messageListeners) Drop(list, &listener);
  if (IsBroadcasting()) AddOnce(forgotten_, &listener);
}

bool ScriptChannel::Forgotten(IChannelListener* listener) const {
  return !forgotten_.empty() && std::find(forgotten_.begin(), forgotten_.end(), listener) != forgotten_.end();
}

int ScriptChannel::ListenerCount(const std::string& messageName) const {
  auto it = messageListeners.find(messageName);
  // An unknown name, a null list and an emptied list all count as 0. Listeners in allListeners are
  // not included.
  return it == messageListeners.end() || !it->second ? 0 : static_cast<int>(it->second->size());
}

// Calls the listeners of this message name first, then those of allListeners; one that is in both
// lists is called twice.
void ScriptChannel::BroadcastMessage(const std::string& messageName, const MessageArgs* args) {
  // The lists as they are now: a broadcast from inside a listener, or a listener forgotten meanwhile,
  // cannot change what this delivery walks.
  ListenerList named;
  auto found = messageListeners.find(messageName);
  if (found != messageListeners.end()) named = found->second;
  const ListenerList all = allListeners;

  // Its destructor also runs when a listener throws, so the channel does not stay closed to
  // AddListener. With one broadcast nested in another, receiving_ goes 1, 2, 1, 0, and forgotten_
  // is cleared only at 0, because the outer delivery may still reach a forgotten pointer.
  struct Receiving {
    ScriptChannel& channel;
    ~Receiving() {
      if (--channel.receiving_ == 0) channel.forgotten_.clear();
    }
  } receiving{*this};
  ++receiving_;
  // Forgotten is asked just before each call, since an earlier listener may have destroyed this
  // one; it compares the pointer without following it.
  if (named)
    for (IChannelListener* listener : *named)
      if (!Forgotten(listener)) listener->OnMessageReceived(*this, messageName, args);
  if (all)
    for (IChannelListener* listener : *all)
      if (!Forgotten(listener)) listener->OnMessageReceived(*this, messageName, args);
}

// ---- script messages ----

namespace scriptmessages {

bool SendToStage(ScriptStage& stage, const std::string& messageName, const MessageArgs& args) {
  return stage.SendScriptMessage(messageName, args);
}

bool SendToScript(Script* script, const std::string& messageName, const MessageArgs& args) {
  return script ? script->SendMessage(messageName, args) : false;
}

std::vector<IScriptMessageReceiver*> ReceiversOf(const Engine::GameObject& object) {
  return object.GetComponents<IScriptMessageReceiver>();
}

}  // namespace scriptmessages

// ---- node facts ----

namespace {

void Describe(Engine::TypeFacts& facts, const char* path, const char* description) {
  facts.attributes.Add(ScriptNodeAttribute(path, description));
}

// The three arguments as an array, or none when all three are none.
std::optional<MessageArgs> ArgumentsOf(const InPort<Engine::Value>& a, const InPort<Engine::Value>& b,
                                       const InPort<Engine::Value>& c) {
  MessageArgs values{a.GetValue(), b.GetValue(), c.GetValue()};
  // One set argument is enough to keep all three, so positions hold: none, 5, none arrives with 5
  // in second place.
  for (const Engine::Value& value : values)
    if (!value.IsNull()) return values;
  return std::nullopt;
}

}  // namespace

void ChannelBroadcastScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  ScriptNodeAttribute attribute("Actions/VeskScript/Channels/Channel Broadcast",
                                "Broadcasts a message in a specified channel.");
  attribute.OldClassFullName = "VeskScript.ChannelSendMessageScriptAction";
  facts.attributes.Add(attribute);
}
void ChannelMessageScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  Describe(facts, "Events/VeskScript/Channel Message Event",
           "An event that occurs when a message is received in a specified channel.");
}
void ScriptMessageScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  Describe(facts, "Events/VeskScript/Script Message Event",
           "An event that occurs when a message is received on a specified script component.");
}
void SendMessageToGameObjectScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(
      ScriptNodeAttribute("Actions/VeskScript/Script/Send Message To GameObject", std::nullopt));
}
void SendMessageToScriptComponentScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  Describe(
      facts, "Actions/VeskScript/Script/Send Message To ScriptComponent",
      "Send message to a specific ScriptComponent. Returns true if the ScriptComponent received the event.");
}

void RegisterChannelMessageNodes() {
  ScriptNodeFactory::Register<ChannelBroadcastScriptAction>();
  ScriptNodeFactory::Register<ChannelMessageScriptEvent>();
  ScriptNodeFactory::Register<ScriptMessageScriptEvent>();
  ScriptNodeFactory::Register<SendMessageToGameObjectScriptAction>();
  ScriptNodeFactory::Register<SendMessageToScriptComponentScriptAction>();
  ScriptRuntimeResolver::SetChannelForms(
      [](std::string_view name) {
        // Reading a name creates the channel if needed, so scripts that name the same one share
        // it, whichever is read first. " SampleChannel " and "SampleChannel" are equal after
        // trimming.
        return ScriptChannel::ToValue(ScriptChannel::FindOrCreate(Trimmed(name)));
      },
      [](const Engine::Value& value) -> std::optional<std::string> {
        // The channel SampleChannel is written as "[CHN:SampleChannel]".
        if (ScriptChannel* channel = ScriptChannel::FromValue(value)) return "[CHN:" + channel->Name() + "]";
        return std::nullopt;
      });
}

// ---- broadcast node ----

void ChannelBroadcastScriptAction::OnExecuted() {
  // With no channel or an empty name nothing is sent, yet the node still finishes. Otherwise the
  // listeners have run before SetAsDone is called.
  if (ScriptChannel* target = ChannelValue()) {
    const std::string name = messageName.GetValue();
    if (!name.empty()) {
      std::optional<MessageArgs> arguments = ArgumentsOf(arg1, arg2, arg3);
      target->BroadcastMessage(name, arguments ? &*arguments : nullptr);
    }
  }
  SetAsDone();
}

// ---- message events ----

namespace {
const Engine::TypeInfo& DeclaredType(const FixedTypeInputPort& port) {
  // The type comes from the port's default value. If none is set there, Value stands for any type.
  const Engine::TypeInfo* type = port.GetDefaultValue().AsTypeDescriptor();
  return type ? *type : Engine::TypeOf<Engine::Value>();
}

bool IsInstanceOf(const Engine::Value& value, const Engine::TypeInfo& type) {
  if (value.IsNull()) return false;
  if (&type == &Engine::TypeOf<Engine::Value>()) return true;
  const Engine::TypeInfo* own = value.Type();
  return own && (own == &type || own->IsAssignableTo(type));
}
}  // namespace

namespace messageevents {

void RetypeArguments(FixedTypeInputPort* types[3], DynamicOutputPort* outputs[3]) {
  for (size_t k = 0; k < 3; ++k) outputs[k]->ChangeType(&DeclaredType(*types[k]));
}

template <class Event>
void FillArguments(Event& event, const MessageArgs* received) {
  const FixedTypeInputPort* types[] = {&event.arg1Type, &event.arg2Type, &event.arg3Type};
  DynamicOutputPort* outputs[] = {&event.arg1, &event.arg2, &event.arg3};
  // Each output is set for each message, so nothing from the previous one lingers. If 5 and "a"
  // arrive and the declared types are int32_t, int32_t and Value, arg1 becomes 5, arg2 is none
  // because a string is not an integer, and arg3 is none because only two values came.
  for (size_t k = 0; k < 3; ++k) {
    Engine::Value value;
    if (received && received->size() > k && IsInstanceOf((*received)[k], DeclaredType(*types[k])))
      value = (*received)[k];
    outputs[k]->SetValue(value);
  }
  // args carries the full list, including values beyond the third and those that failed the type
  // check. An empty message gives an empty list, a null one gives none.
  if (received) {
    Engine::Value list = Engine::Value::NewList();
    list.AsList()->assign(received->begin(), received->end());
    event.args.SetValue(list);
  } else {
    event.args.SetValue(Engine::Value());
  }
}

// FillArguments is defined in this source file, so code elsewhere can link only to the versions
// instantiated here; another event type would need its own line.
template void FillArguments(ChannelMessageScriptEvent&, const MessageArgs*);
template void FillArguments(ScriptMessageScriptEvent&, const MessageArgs*);

}  // namespace messageevents

void ChannelMessageScriptEvent::OnModified() {
  FixedTypeInputPort* types[] = {&arg1Type, &arg2Type, &arg3Type};
  DynamicOutputPort* outputs[] = {&arg1, &arg2, &arg3};
  messageevents::RetypeArguments(types, outputs);
  ScriptEvent::OnModified();
}

void ScriptMessageScriptEvent::OnModified() {
  FixedTypeInputPort* types[] = {&arg1Type, &arg2Type, &arg3Type};
  DynamicOutputPort* outputs[] = {&arg1, &arg2, &arg3};
  messageevents::RetypeArguments(types, outputs);
  ScriptEvent::OnModified();
}

// The channel holds a bare pointer to this node, so it has to be off the lists before the memory
// goes. After OnDisposing this does nothing, as tmpChannel is already null.
ChannelMessageScriptEvent::~ChannelMessageScriptEvent() { EndSubscription(); }

void ChannelMessageScriptEvent::OnInit(bool stageLevel) {
  ScriptEvent::OnInit(stageLevel);
  if (!stageLevel) {
    tmpChannel = nullptr;
    tmpMessageName.reset();
    return;
  }
  // Channel and name are remembered because the ports may give other values later: a node that
  // subscribed under "Ping" must be removed from "Ping" even if its name port now says "Pong".
  tmpChannel = ChannelValue();
  tmpMessageName = messageName.GetValue();
  if (!tmpChannel) return;
  if (tmpMessageName->empty()) {
    // Cleared so that OnDeinit sees there is no subscription to undo.
    tmpMessageName.reset();
    LogError("ChannelMessageScriptEvent needs message name set.");
    return;
  }
  tmpChannel->AddListener(*this, *tmpMessageName);
}

void ChannelMessageScriptEvent::OnDeinit(bool stageLevel) {
  if (tmpChannel && tmpMessageName) {
    // A stage left from inside a delivery still lets go, or the channel would keep a node that may
    // be disposed next.
    if (tmpChannel->IsBroadcasting())
      tmpChannel->ForgetListener(*this);
    else
      tmpChannel->RemoveListener(*this, *tmpMessageName);
    tmpMessageName.reset();
  }
  tmpChannel = nullptr;
  ScriptEvent::OnDeinit(stageLevel);
}

void ChannelMessageScriptEvent::EndSubscription() {
  if (tmpChannel) tmpChannel->ForgetListener(*this);
  tmpChannel = nullptr;
  tmpMessageName.reset();
}

void ChannelMessageScriptEvent::OnDisposing() {
  EndSubscription();
  ScriptEvent::OnDisposing();
}

void ChannelMessageScriptEvent::OnMessageReceived(ScriptChannel&, const std::string&,
                                                  const MessageArgs* received) {
  messageevents::FillArguments(*this, received);
  OnEventOccured();
}

ScriptMessageScriptEvent::ScriptMessageScriptEvent() {
  // The types must be fixed on the ports, as DeclaredType reads only the default and would miss a
  // bound value.
  arg1Type.SetAllowBindings(false);
  arg2Type.SetAllowBindings(false);
  arg3Type.SetAllowBindings(false);
}

bool ScriptMessageScriptEvent::Invoke(const std::string& name, const MessageArgs& arguments) {
  // Names are compared exactly, against the port's present value. True means that this event took
  // the message, which the sending side uses to choose its branch.
  if (name != messageName.GetValue()) return false;
  messageevents::FillArguments(*this, &arguments);
  OnEventOccured();
  return true;
}

// ---- sending nodes ----

void SendMessageToGameObjectScriptAction::OnExecuted() {
  auto* object = Engine::ObjectOf<Engine::GameObject>(gameObject.GetValue());
  if (!Engine::IsAlive(object)) {
    LogError("Could not send message to specific game object, game object has not been set.");
    return ExecuteOnFalse();
  }
  const std::vector<IScriptMessageReceiver*> receivers = scriptmessages::ReceiversOf(*object);
  if (receivers.empty()) {
    LogError("Could not send message to game object " + object->name() +
             ", no ScriptComponents found on the game object.");
    return ExecuteOnFalse();
  }
  const std::string name = messageName.GetValue();
  if (name.empty()) {
    LogError("Could not send message to game object " + object->name() + ", message name not specified.");
    return ExecuteOnFalse();
  }
  bool taken = false;
  for (IScriptMessageReceiver* receiver : receivers) {
    MessageArgs arguments = ArgumentsOf(arg1, arg2, arg3).value_or(MessageArgs{});
    // The call stands left of ||, so each receiver gets the message even after another has taken
    // it. Results of true, then false still lead to ExecuteOnTrue.
    taken = receiver->ReceiveScriptMessage(name, arguments) || taken;
  }
  taken ? ExecuteOnTrue() : ExecuteOnFalse();
}

void SendMessageToScriptComponentScriptAction::OnExecuted() {
  auto* component = Engine::ObjectOf<Engine::Component>(scriptComponent.GetValue());
  // The liveness test comes first, so the cast is not tried on a destroyed component. A component
  // that is not a message receiver ends in the same error as one that is not set.
  auto* receiver = Engine::IsAlive(component) ? dynamic_cast<IScriptMessageReceiver*>(component) : nullptr;
  if (!receiver) {
    LogError("Could not send message to specific script component, script component has not been set.");
    return ExecuteOnFalse();
  }
  const std::string name = messageName.GetValue();
  if (name.empty()) {
    const std::string owner = component->gameObject() ? component->gameObject()->name() : std::string();
    LogError("Could not send message to specific script component for game object " + owner +
             ", message name not specified.");
    return ExecuteOnFalse();
  }
  MessageArgs arguments = ArgumentsOf(arg1, arg2, arg3).value_or(MessageArgs{});
  receiver->ReceiveScriptMessage(name, arguments) ? ExecuteOnTrue() : ExecuteOnFalse();
}

// ---- broadcast component ----

void ScriptChannelBroadcast::Send(const MessageArgs* args) {
  // Find, not FindOrCreate: sending to a channel that does not exist yet does nothing and leaves
  // the registry as it was.
  if (ScriptChannel* channel = ScriptChannel::Find(channelName)) channel->BroadcastMessage(messageName, args);
}

// With null the event node sets args to none; an empty MessageArgs given to the overload below
// makes it an empty list instead.
void ScriptChannelBroadcast::BroadcastToChannel() { Send(nullptr); }
void ScriptChannelBroadcast::BroadcastToChannel(int32_t argument) {
  const MessageArgs args{Engine::Value(argument)};
  Send(&args);
}
void ScriptChannelBroadcast::BroadcastToChannel(float argument) {
  const MessageArgs args{Engine::Value(argument)};
  Send(&args);
}
void ScriptChannelBroadcast::BroadcastToChannel(const std::string& argument) {
  const MessageArgs args{Engine::Value(argument)};
  Send(&args);
}
void ScriptChannelBroadcast::BroadcastToChannel(const MessageArgs& arguments) { Send(&arguments); }
void ScriptChannelBroadcast::BroadcastMessage(const MessageArgs& args) { Send(&args); }

}  // namespace VeskScript
