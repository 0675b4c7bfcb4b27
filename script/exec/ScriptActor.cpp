/*
 * Binds named actors to the links that stand for them in the world and carries their events to the
 * nodes of a script's stage. An event travels by name or by number: ScriptActor::SendEvent checks
 * that the script can receive it, and the stage then calls the nodes it has gathered. The numbered
 * way uses a table and a 64-bit mask, so it can skip events that no node is set up for. Links are
 * also kept under their actor names, so scripts and links can appear in either order. Binding and
 * unbinding send events themselves, so flows can run in the middle of both.
 */
#include "script/exec/ScriptActor.h"

#include <algorithm>
#include <map>

#include "engine/debug/Debug.h"
#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptStage.h"

namespace VeskScript {

// ---- numbered events ----

namespace {
auto& extraEvents = detail::extraActorEvents;

// Being constexpr lets the index constants below be computed at compile time. An unknown name
// gives -1.
constexpr int LookUpShared(std::string_view name) {
  for (int i = 0; i < ScriptActorEvents::SharedCount; ++i)
    if (name == ScriptActorEvents::SharedEvents[i]) return i;
  return -1;
}

// The links registered under actor names, with the link's object as it was at registration, so
// that a link whose object has since been destroyed can be told apart without asking it.
struct RegisteredLink {
  IActorLink* link = nullptr;
  Engine::Ref<Engine::GameObject> object;
  // Tells a link that had no object from one whose object is gone, since the reference tests as
  // empty in both cases.
  bool isSceneObject = false;
};
// The transparent comparison lets a string_view be looked up without building a string.
Engine::PerWorld<std::map<std::string, RegisteredLink, std::less<>>> registeredActors;

void ThrowForName(std::string_view actorName) {
  if (actorName.empty()) throw Engine::ArgumentException("The actor name cannot be null or empty.", "actorName");
}
}  // namespace

// With constinit these are ready before dynamic initialization, so other static objects can read
// them at startup.
constinit const int ScriptActorEvents::ActorCreatedIndex = LookUpShared(ScriptActorEvents::ActorCreated);
constinit const int ScriptActorEvents::ActorDestroyIndex = LookUpShared(ScriptActorEvents::ActorDestroy);
constinit const int ScriptActorEvents::ActorTriggerEnterIndex = LookUpShared(ScriptActorEvents::ActorTriggerEnter);
constinit const int ScriptActorEvents::ActorTriggerExitIndex = LookUpShared(ScriptActorEvents::ActorTriggerExit);
constinit const int ScriptActorEvents::ActorTriggerStayIndex = LookUpShared(ScriptActorEvents::ActorTriggerStay);

// Shared events take the first numbers and extra events follow. If there were 10 shared events,
// the extra event at position 2 would have index 12.
int ScriptActorEvents::GetIndex(std::string_view name) {
  int shared = LookUpShared(name);
  if (shared >= 0) return shared;
  const auto& extra = *extraEvents;
  for (std::size_t i = 0; i < extra.size(); ++i)
    if (extra[i] == name) return SharedCount + static_cast<int>(i);
  return -1;
}

const std::string* ScriptActorEvents::GetName(int index) {
  if (index < 0 || index >= SharedExtraCount()) return nullptr;
  if (index < SharedCount) {
    // Built once on first use, because callers get a pointer to a std::string that has to outlive
    // the call.
    static const std::vector<std::string> shared(std::begin(SharedEvents), std::end(SharedEvents));
    return &shared[static_cast<std::size_t>(index)];
  }
  // Do not keep this pointer across AddExtraEvent, which appends to the same container.
  return &(*extraEvents)[static_cast<std::size_t>(index - SharedCount)];
}

int ScriptActorEvents::AddExtraEvent(std::string_view name) {
  // The limit matches the stage's event mask, which has one bit for each index.
  if (SharedExtraCount() >= MaxEvents) {
    Debug::LogError("Unable to support over 64 built-in events!");
    return -1;
  }
  if (LookUpShared(name) >= 0) {
    Debug::LogError("Already contains shared event with name: " + std::string(name));
    return -1;
  }
  auto& extra = *extraEvents;
  if (std::find(extra.begin(), extra.end(), name) != extra.end()) {
    Debug::LogError("Already contains extra event with name: " + std::string(name));
    return -1;
  }
  // Read before the append: the old count is the index the new event gets.
  int index = SharedExtraCount();
  extra.emplace_back(name);
  return index;
}

// ---- the actor ----

void ScriptActor::MoveInHierarchy(const std::optional<std::string>& newPath) {
  // An empty path is stored as no path, so later code has one case to test.
  path_ = newPath && !newPath->empty() ? newPath : std::nullopt;
  if (script_) script_->SetModified();
}

bool ScriptActor::Register(IActorLink* actorLink) {
  if (!actorLink) throw Engine::ArgumentNullException("actorLink", "The actor link cannot be null.");
  // The first link keeps the actor. A second registration, even by the same link, is refused until
  // Unregister releases it.
  if (actorLink_) {
    Debug::LogWarning("A script actor with the name [" + name_ + "] has been registered more than once.",
                      actorLink->ActorObject());
    return false;
  }
  actorLink_ = actorLink;
  Engine::GameObject* object = actorLink->ActorObject();
  gameObject_ = object;
  transform_ = object ? object->transform() : nullptr;
  // Sent after the link, object and transform are set, so flows started by the event see a bound
  // actor.
  SendEvent(ScriptActorEvents::ActorCreated);
  return true;
}

bool ScriptActor::Unregister(IActorLink* actorLink) {
  // No link owns an unbound actor: unbinding one with none would send it a false "OnDestroy".
  if (!actorLink || actorLink != actorLink_) {
    Debug::LogWarning("Attempted to unregister actor link without ownership.",
                      actorLink ? actorLink->ActorObject() : nullptr);
    return false;
  }
  actorLink_ = nullptr;
  gameObject_ = nullptr;
  transform_ = nullptr;
  // The binding is cleared first, so flows started by this event find the actor without link,
  // object or transform.
  SendEvent(ScriptActorEvents::ActorDestroy);
  return true;
}

// Gives nodes a number in both forms: the integer 3 becomes 3 and 3.0, and the float 2.6 becomes 3
// and 2.6. Text, null and other types give 0 and 0.
void ScriptActor::DeriveArguments(const Engine::Value& argument, int32_t& argumentInt, float& argumentFloat) {
  if (const auto* i = argument.TryGet<int32_t>()) {
    argumentInt = *i;
    argumentFloat = static_cast<float>(*i);
  } else if (const auto* f = argument.TryGet<float>()) {
    argumentInt = Engine::RoundToInt(*f);
    argumentFloat = *f;
  } else {
    argumentInt = 0;
    argumentFloat = 0;
  }
}

void ScriptActor::SplitArgument(std::string_view& eventName, Engine::Value& argument) {
  // The last semicolon splits, so "Open;Door;3" becomes the event "Open;Door" with the integer 3.
  // Without a semicolon neither parameter changes.
  std::size_t split = eventName.rfind(';');
  if (split == std::string_view::npos) return;
  std::string_view text = eventName.substr(split + 1);
  eventName = eventName.substr(0, split);
  // The integer is tried first, so "3" stays an integer while "2.5" becomes a float. Text with a
  // comma is not tried as a float.
  if (auto i = Engine::TryParseInt(text)) {
    argument = *i;
  } else if (auto f = text.find(',') == std::string_view::npos ? Engine::TryParseFloat(text) : std::nullopt) {
    argument = *f;
  } else {
    argument = std::string(text);
  }
}

bool ScriptActor::SendEvent(std::string_view eventName, const Engine::Value& argument, bool nameCanIncludeArgument) {
  // The name is split just when no argument was given. With an explicit argument, a semicolon
  // stays part of the event name.
  if (argument.IsNull() && nameCanIncludeArgument && eventName.find(';') != std::string_view::npos) {
    Engine::Value split;
    SplitArgument(eventName, split);
    int32_t i = 0;
    float f = 0;
    DeriveArguments(split, i, f);
    return SendEvent(eventName, i, f, split);
  }
  int32_t i = 0;
  float f = 0;
  DeriveArguments(argument, i, f);
  return SendEvent(eventName, i, f, argument);
}

bool ScriptActor::SendEvent(std::string_view eventName, int32_t argumentInt, float argumentFloat,
                            const Engine::Value& argumentRaw) {
  if (!script_) return false;
  ScriptStage* stage = script_->CurrentStage();
  if (!stage || !script_->CanReceiveEvents()) return false;
  try {
    stage->SendActorEvent(*this, eventName, argumentInt, argumentFloat, argumentRaw);
    // True means that the stage took the event without an exception, not that a node accepted it;
    // the stage's own result is dropped.
    return true;
  } catch (const std::exception& e) {
    Debug::LogError("Exception when sending actor event! ActorName: " + name_ + "  EventName: " + std::string(eventName));
    Debug::LogException(e);
    return false;
  }
}

bool ScriptActor::SendEvent(int eventIndex, const Engine::Value& argument) {
  int32_t i = 0;
  float f = 0;
  DeriveArguments(argument, i, f);
  return SendEvent(eventIndex, i, f, argument);
}

namespace {
// The error paths of the numbered send, kept out of its hot path.
[[gnu::cold, gnu::noinline]] bool ReportBadIndex(const std::string& actorName, int eventIndex) {
  Debug::LogError("Exception when sending shared actor event! ActorName: " + actorName +
                  "  SharedEventIndex: " + std::to_string(eventIndex));
  return false;
}
[[gnu::cold, gnu::noinline]] bool ReportIndexedFailure(const std::string& actorName, int eventIndex,
                                                       const std::exception& e) {
  const std::string* name = ScriptActorEvents::GetName(eventIndex);
  Debug::LogError("Exception when sending shared actor event! ActorName: " + actorName +
                  "  EventName: " + (name ? *name : std::string()));
  Debug::LogException(e);
  return false;
}
}  // namespace

// As an unsigned number a negative index is very large, so one comparison sends both ends of the
// range to the slower check. If there were 10 shared events, 4 would pass at once, while -1 would
// go on to be reported.
bool ScriptActor::SendEvent(int eventIndex, int32_t argumentInt, float argumentFloat, const Engine::Value& argumentRaw) {
  if (!script_) return false;
  // The shared indices are always numbered; only a higher one needs the count.
  if (static_cast<unsigned>(eventIndex) >= static_cast<unsigned>(ScriptActorEvents::SharedCount) &&
      (eventIndex < 0 || eventIndex >= ScriptActorEvents::SharedExtraCount()))
    return ReportBadIndex(name_, eventIndex);
  ScriptStage* stage = script_->CurrentStage();
  if (!stage || !script_->CanReceiveEvents()) return false;
  // A refused event returns true, the same as a delivered one: the actor could receive events, so
  // the send itself did not fail.
  if (stage->RefusesActorEventIndex(eventIndex)) return true;
  return DeliverIndexedEvent(*stage, eventIndex, argumentInt, argumentFloat, argumentRaw);
}

bool ScriptActor::DeliverIndexedEvent(ScriptStage& stage, int eventIndex, int32_t argumentInt, float argumentFloat,
                                      const Engine::Value& argumentRaw) {
  try {
    stage.SendActorEvent(*this, eventIndex, argumentInt, argumentFloat, argumentRaw);
    return true;
  } catch (const std::exception& e) {
    return ReportIndexedFailure(name_, eventIndex, e);
  }
}

bool ScriptActor::SendEventToAllLinks(std::string_view eventName) {
  if (actorLink_) return actorLink_->SendEvent(eventName, Engine::Value());
  // Passing false keeps a semicolon in the name as it is, where the sending function could
  // otherwise split off an argument.
  return SendEvent(eventName, Engine::Value(), false);
}

bool ScriptActor::SendEventToAllLinks(std::string_view eventName, const Engine::Value& argument) {
  // A bound link takes over the sending. The actor sends to its own script directly just when no
  // link is bound.
  if (actorLink_) return actorLink_->SendEvent(eventName, argument);
  return SendEvent(eventName, argument, false);
}

bool ScriptActor::SendEventToAllLinks(std::string_view eventName, int32_t argumentInt, float argumentFloat,
                                      const Engine::Value& argumentRaw) {
  if (actorLink_) return actorLink_->SendEvent(eventName, argumentInt, argumentFloat, argumentRaw);
  return SendEvent(eventName, argumentInt, argumentFloat, argumentRaw);
}

// ---- the stage's dispatch ----

void ScriptStage::CollectActorEvents() {
  // Runs on the first send after the gathered nodes were forgotten. The table object is kept and
  // refilled.
  actorEventsCollected_ = true;
  if (!actorEvents_) actorEvents_ = std::make_unique<ActorEventTable>();
  ActorEventTable& table = *actorEvents_;
  table.eventNodes.clear();
  table.anyEventNodes.clear();
  for (const auto& node : scriptNodes_) {
    auto* receiver = dynamic_cast<IActorEventNode*>(node.get());
    // Nodes that catch any event are kept apart, because they have no single event name to file
    // them under.
    if (!receiver) continue;
    (receiver->CatchesAnyEvent() ? table.anyEventNodes : table.eventNodes).push_back(receiver);
  }
  if (table.eventNodes.empty()) return;
  actorEventMask_ = 0;
  // Starts with an empty list for each event known now, so nothing from an earlier gathering
  // remains.
  table.byIndex.assign(static_cast<std::size_t>(ScriptActorEvents::SharedExtraCount()), {});
  for (IActorEventNode* receiver : table.eventNodes) {
    int index = ScriptActorEvents::GetIndex(receiver->ConfiguredEventName());
    // A node whose event has no number is left out of the index, but stays in eventNodes and is
    // still reached by name.
    if (index < 0) continue;
    table.byIndex[static_cast<std::size_t>(index)].push_back(receiver);
    // Index 5 sets bit 5, which adds 32 to the mask. Several nodes on one event share the bit.
    actorEventMask_ |= uint64_t{1} << (index & 63);
  }
}

bool ScriptStage::SendActorEvent(ScriptActor& actor, std::string_view eventName, int32_t argumentInt,
                                 float argumentFloat, const Engine::Value& argumentRaw) {
  if (!actorEventsCollected_) CollectActorEvents();
  // The nodes' lists are copied: a flow may edit the stage, which forgets the gathered nodes.
  std::vector<IActorEventNode*> single = actorEvents_->eventNodes;
  std::vector<IActorEventNode*> any = actorEvents_->anyEventNodes;
  // Nodes take a pointer to a std::string, so the view is turned into one that lives through both
  // loops.
  std::string name(eventName);
  bool accepted = false;
  // The call stands on the right of |=, so each node is called even after an earlier one accepted.
  for (IActorEventNode* node : single)
    accepted |= node->OnActorEvent(actor, &name, argumentInt, argumentFloat, argumentRaw);
  for (IActorEventNode* node : any)
    accepted |= node->OnActorEvent(actor, &name, argumentInt, argumentFloat, argumentRaw);
  return accepted;
}

bool ScriptStage::DispatchIndexedActorEvent(ScriptActor& actor, int eventIndex, int32_t argumentInt,
                                            float argumentFloat, const Engine::Value& argumentRaw) {
  if (!actorEventsCollected_) CollectActorEvents();
  // The mask also guards the table: an event added after the nodes were gathered has no list in
  // byIndex, and its clear bit stops the lookup.
  if (eventIndex < 0 || eventIndex >= ScriptActorEvents::SharedExtraCount() ||
      !(actorEventMask_ & (uint64_t{1} << (eventIndex & 63))))
    return false;
  // Copied for the same reason as in the named send: a flow may cause the table to be refilled
  // during the loops.
  std::vector<IActorEventNode*> single = actorEvents_->byIndex[static_cast<std::size_t>(eventIndex)];
  std::vector<IActorEventNode*> any = actorEvents_->anyEventNodes;
  const std::string* name = ScriptActorEvents::GetName(eventIndex);
  bool accepted = false;
  // These nodes get a null name because the table has already matched the event. The ones that
  // catch any event still get the name, as it is their way to tell events apart.
  for (IActorEventNode* node : single)
    accepted |= node->OnActorEvent(actor, nullptr, argumentInt, argumentFloat, argumentRaw);
  for (IActorEventNode* node : any) accepted |= node->OnActorEvent(actor, name, argumentInt, argumentFloat, argumentRaw);
  return accepted;
}

// ---- the script's side ----

bool Script::SendActorEvent(ScriptActor& actor, std::string_view eventName, int32_t argumentInt, float argumentFloat,
                            const Engine::Value& argumentRaw) {
  // Unlike ScriptActor::SendEvent, this lets exceptions from the nodes reach the caller.
  if (!currentStage_ || !canReceiveEvents_) return false;
  currentStage_->SendActorEvent(actor, eventName, argumentInt, argumentFloat, argumentRaw);
  return true;
}

bool Script::SendActorEvent(ScriptActor& actor, int eventIndex, int32_t argumentInt, float argumentFloat,
                            const Engine::Value& argumentRaw) {
  if (!currentStage_ || !canReceiveEvents_) return false;
  currentStage_->SendActorEvent(actor, eventIndex, argumentInt, argumentFloat, argumentRaw);
  return true;
}

// No value means that another link holds the name. An empty list means that the link was
// registered but no loaded script has such an actor yet.
std::optional<std::vector<std::shared_ptr<ScriptActor>>> Script::RegisterActor(std::string_view actorName,
                                                                              IActorLink* actorLink) {
  ThrowForName(actorName);
  if (!actorLink) throw Engine::ArgumentNullException("actorLink", "The actor link cannot be null.");
  auto& links = *registeredActors;
  auto found = links.find(actorName);
  if (found != links.end()) {
    const RegisteredLink& held = found->second;
    // A link whose object was destroyed gives up its name without unregistering. A link that had
    // no object keeps the name until UnregisterActor.
    bool destroyed = held.isSceneObject && !held.object;
    if (!destroyed) {
      Debug::LogWarning("An actor with the name [" + std::string(actorName) + "] has been registered more than once.",
                        actorLink->ActorObject());
      return std::nullopt;
    }
  }
  Engine::GameObject* object = actorLink->ActorObject();
  // Stored before any actor is bound, so a flow started by the binding can already find the link
  // by name.
  links[std::string(actorName)] = RegisteredLink{actorLink, object, object != nullptr};
  std::vector<std::shared_ptr<ScriptActor>> bound;
  // Binding sends an event, whose flow could load or drop scripts: walk a copy.
  std::vector<Script*> scripts = LoadedScripts();
  for (Script* script : scripts) {
    // An earlier event may have dropped this script, so its pointer is looked up in the current
    // list before it is used.
    if (std::find(LoadedScripts().begin(), LoadedScripts().end(), script) == LoadedScripts().end()) continue;
    if (auto actor = script->FindActor(actorName)) {
      actor->Register(actorLink);
      bound.push_back(std::move(actor));
    }
  }
  return bound;
}

void Script::UnregisterActor(std::string_view actorName, IActorLink* actorLink) {
  ThrowForName(actorName);
  if (!actorLink) throw Engine::ArgumentNullException("actorLink", "The actor link cannot be null.");
  auto& links = *registeredActors;
  auto found = links.find(actorName);
  // Just the link that holds the name can release it. A link that was replaced after its object
  // was destroyed returns here and leaves the new one in place.
  if (found == links.end() || found->second.link != actorLink) return;
  // Erased before the actors are unbound, so a flow started by their destroy event no longer finds
  // the link.
  links.erase(found);
  std::vector<Script*> scripts = LoadedScripts();
  for (Script* script : scripts) {
    if (std::find(LoadedScripts().begin(), LoadedScripts().end(), script) == LoadedScripts().end()) continue;
    if (auto actor = script->FindActor(actorName)) actor->Unregister(actorLink);
  }
}

IActorLink* Script::FindRegisteredActorLink(std::string_view actorName) {
  auto& links = *registeredActors;
  auto found = links.find(actorName);
  return found == links.end() ? nullptr : found->second.link;
}

void Script::BindRegisteredLink(const std::shared_ptr<ScriptActor>& actor) {
  // Serves actors that appear after their link was registered, and does nothing outside play mode.
  if (!Engine::Application::isPlaying()) return;
  IActorLink* link = FindRegisteredActorLink(actor->Name());
  if (!link) return;
  actor->Register(link);
  // The link is told after Register, so it meets an actor that already has its object and
  // transform.
  link->ActorConnect(actor);
}

}  // namespace VeskScript
