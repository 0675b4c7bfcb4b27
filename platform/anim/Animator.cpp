#include "platform/anim/Animator.h"

#include <zlib.h>

#include <cmath>
#include <optional>

#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/WalkCopy.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Selectable.h"

namespace Engine {

int Animator::StringToHash(std::string_view name) {
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
  return static_cast<int>(static_cast<uint32_t>(crc));
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
  int hash = Animator::StringToHash(stateName);
  return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

namespace {

struct EnabledAnimators {
  std::vector<Animator*> enabled;
  std::optional<ScopedHook> update;  // from the first enable on
};

PerWorld<EnabledAnimators> state;

std::vector<Animator*>& Enabled() { return state->enabled; }

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

Animator::Animator(const Animator& other)
    : Behaviour(other),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      speed(other.speed),
      controller_(other.controller_) {
  Rebind();
}

void Animator::OnEnable() {
  if (!state->update)
    state->update.emplace(FramePhase::PreLateUpdate, [] {
      if (!Animator::UpdateAll(Time::deltaTime())) DrawActivity::Quiet();
    });
  Enabled().push_back(this);
}

void Animator::OnDisable() {
  std::erase(Enabled(), this);
  if (keepAnimatorStateOnDisable) return;
  // The states start over at the next update; the parameters at once, so that what is set once it
  // is shown again (a trigger) is kept.
  rebindPending_ = true;
  ResetParameters();
}

bool Animator::UpdateAll(float deltaTime) {
  // Over a copy: animators may be enabled and disabled meanwhile. With none to advance, nothing
  // is animated.
  bool any = false;
  for (Animator* a : WalkCopy<Animator>(Enabled())) {
    if (!ActiveAndEnabled(*a)) continue;
    any = true;
    try {
      a->Update(deltaTime);
    } catch (const std::exception& e) {
      Log::Exception(e, "Animator " + a->name(), true);
    }
  }
  return any;
}

void Animator::Dispatch(const AnimationEvent& e) {
  if (eventReceiver) {
    eventReceiver(e);
    return;
  }
  if (gameObject())
    gameObject()->SendMessage(e.functionName, std::any(e), SendMessageOptions::RequireReceiver);
}

void Animator::set_runtimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  if (controller_) controller_->Build();
  Rebind();
}

void Animator::Rebind() {
  layers_.clear();
  started_ = false;
  ResetParameters();
  if (!controller_) return;
  for (const auto& data : controller_->layers) {
    Layer layer;
    layer.data = &data;
    layer.weight = data.defaultWeight;
    for (const auto& state : data.states) {
      layer.stateHashes.push_back(StringToHash(state.name));
      layer.fullHashes.push_back(StringToHash(data.name + "." + state.name));
    }
    layer.state = data.StateIndex(data.defaultState);
    layers_.push_back(std::move(layer));
  }
}

void Animator::ResetParameters() {
  ++parameterVersion_;
  parameters_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters) {
    float value = p.type == AnimatorControllerParameterType::Float  ? p.defaultFloat
                  : p.type == AnimatorControllerParameterType::Int  ? static_cast<float>(p.defaultInt)
                  : p.type == AnimatorControllerParameterType::Bool ? (p.defaultBool ? 1.0f : 0.0f)
                                                                    : 0.0f;
    parameters_.push_back({StringToHash(p.name), p.type, value});
  }
}

Animator::Parameter* Animator::FindParameter(int id, const char* operation) {
  for (auto& p : parameters_)
    if (p.hash == id) {
      ++parameterVersion_;  // found to be written
      return &p;
    }
  Log::Warning(
      std::string(operation) + ": the animator has no parameter with hash " + std::to_string(id) +
      (controller_ ? " in controller '" + controller_->name() + "'" : std::string(" (no controller)")));
  return nullptr;
}

const Animator::Parameter* Animator::FindParameter(int id) const {
  for (const auto& p : parameters_)
    if (p.hash == id) return &p;
  return nullptr;
}

void Animator::SetTrigger(int id) {
  if (auto* p = FindParameter(id, "SetTrigger")) p->value = 1;
}
void Animator::ResetTrigger(int id) {
  if (auto* p = FindParameter(id, "ResetTrigger")) p->value = 0;
}
void Animator::SetBool(int id, bool value) {
  if (auto* p = FindParameter(id, "SetBool")) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(int id) const {
  auto* p = FindParameter(id);
  return p && p->value != 0;
}
void Animator::SetInteger(int id, int value) {
  if (auto* p = FindParameter(id, "SetInteger")) p->value = static_cast<float>(value);
}
int Animator::GetInteger(int id) const {
  auto* p = FindParameter(id);
  return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(int id, float value) {
  if (auto* p = FindParameter(id, "SetFloat")) p->value = value;
}
float Animator::GetFloat(int id) const {
  auto* p = FindParameter(id);
  return p ? p->value : 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  for (int i = 0; i < layerCount(); ++i) {
    if (layer >= 0 && i != layer) continue;
    Layer& l = layers_[i];
    for (std::size_t s = 0; s < l.stateHashes.size(); ++s) {
      if (l.stateHashes[s] != stateNameHash && l.fullHashes[s] != stateNameHash) continue;
      int state = static_cast<int>(s);
      float length = l.data->states[s].length();
      float time =
          std::isinf(normalizedTime) ? (state == l.state && started_ ? l.time : 0) : normalizedTime * length;
      if (!started_) {
        l.state = state;
        l.time = time;
      } else if (state != l.state || !std::isinf(normalizedTime)) {
        Enter(i, state, time);
      }
      return;
    }
  }
  Log::Warning("Animator.Play: state " + std::to_string(stateNameHash) + " could not be found" +
               (controller_ ? " in controller '" + controller_->name() + "'" : std::string()));
}

bool Animator::HasState(int layer, int stateHash) const {
  if (layer < 0 || layer >= layerCount()) return false;
  for (std::size_t s = 0; s < layers_[layer].stateHashes.size(); ++s)
    if (layers_[layer].stateHashes[s] == stateHash || layers_[layer].fullHashes[s] == stateHash) return true;
  return false;
}

AnimatorStateInfo Animator::StateInfo(int layerIndex) const {
  AnimatorStateInfo info;
  const Layer& l = layers_[layerIndex];
  if (l.state < 0) return info;
  const AnimatorState& state = l.data->states[l.state];
  info.name = state.name;
  info.shortNameHash = l.stateHashes[l.state];
  info.fullPathHash = l.fullHashes[l.state];
  info.tagHash = StringToHash(state.tag);
  info.length = state.length();
  info.loop = state.motion && state.motion->isLooping;
  info.speed = state.speed;
  info.normalizedTime = info.length > 0 ? l.time / info.length : 0;
  return info;
}

void Animator::Enter(int layerIndex, int state, float time) {
  Layer& l = layers_[layerIndex];
  if (started_ && l.state >= 0) {
    auto info = StateInfo(layerIndex);
    for (auto& b : l.data->states[l.state].behaviours) b->OnStateExit(*this, info, layerIndex);
  }
  l.state = state;
  l.time = time;
  auto info = StateInfo(layerIndex);
  for (auto& b : l.data->states[state].behaviours) b->OnStateEnter(*this, info, layerIndex);
  if (layers_[layerIndex].state == state) FireEvents(layerIndex, time, time, true);
}

void Animator::FireEvents(int layerIndex, float from, float to, bool includeFrom) {
  const Layer& l = layers_[layerIndex];
  if ((!eventReceiver && !gameObject()) || l.state < 0 || (layerIndex > 0 && l.weight <= 0)) return;
  const AnimatorState& state = l.data->states[l.state];
  if (!state.motion || state.motion->events().empty()) return;
  int current = l.state;
  auto clip = state.motion;
  float length = clip->length;
  auto events = clip->events();  // a receiver may change the clip's list
  auto fires = [&](float at) { return (includeFrom ? at >= from : at > from) && at <= to; };
  if (!clip->isLooping || length <= 0) {
    for (const auto& e : events) {
      if (!fires(e.time)) continue;
      Dispatch(e);
      if (layers_[layerIndex].state != current) return;
    }
    return;
  }
  long firstLoop = static_cast<long>(std::floor(from / length));
  long lastLoop = static_cast<long>(std::floor(to / length));
  for (long loop = firstLoop; loop <= lastLoop; ++loop) {
    for (const auto& e : events) {
      float at = loop * length + e.time;
      if (!fires(at)) continue;
      Dispatch(e);
      if (layers_[layerIndex].state != current) return;
    }
  }
}

bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
  for (const auto& c : transition.conditions) {
    const Parameter* p = FindParameter(c.ParameterHash());
    if (!p) return false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        if (p->value == 0) return false;
        break;
      case AnimatorConditionMode::IfNot:
        if (p->value != 0) return false;
        break;
      case AnimatorConditionMode::Greater:
        if (!(p->value > c.threshold)) return false;
        break;
      case AnimatorConditionMode::Less:
        if (!(p->value < c.threshold)) return false;
        break;
      case AnimatorConditionMode::Equals:
        if (p->value != c.threshold) return false;
        break;
      case AnimatorConditionMode::NotEqual:
        if (p->value == c.threshold) return false;
        break;
    }
  }
  return true;
}

void Animator::ConsumeTriggers(const AnimatorStateTransition& transition) {
  ++parameterVersion_;
  for (const auto& c : transition.conditions) {
    int hash = c.ParameterHash();
    for (auto& p : parameters_)
      if (p.hash == hash && p.type == AnimatorControllerParameterType::Trigger) p.value = 0;
  }
}

bool Animator::TryTransition(int layerIndex) {
  Layer& l = layers_[layerIndex];
  // A controller's transitions are read as built, so only a parameter or the state can change the answer.
  if (l.quietState == l.state && l.quietVersion == parameterVersion_) return false;
  const AnimatorState& current = l.data->states[l.state];
  float normalized = current.length() > 0 ? l.time / current.length() : 1;
  auto take = [&](const AnimatorStateTransition& t, bool anyState) {
    if (t.conditions.empty() && !t.hasExitTime) return false;
    if (t.hasExitTime && normalized < t.exitTime) return false;
    if (!ConditionsHold(t)) return false;
    int to = t.isExit ? l.data->StateIndex(l.data->defaultState) : l.data->StateIndex(t.destinationState);
    if (to < 0) return false;
    if (anyState && to == l.state && !t.canTransitionToSelf) return false;
    ConsumeTriggers(t);
    Enter(layerIndex, to, 0);
    return true;
  };
  bool waitsForTime = false;
  for (const auto& t : l.data->anyStateTransitions) {
    if (take(t, true)) return true;
    waitsForTime = waitsForTime || t.hasExitTime;
  }
  for (const auto& t : current.transitions) {
    if (take(t, false)) return true;
    waitsForTime = waitsForTime || t.hasExitTime;
  }
  if (!waitsForTime) {
    l.quietState = l.state;
    l.quietVersion = parameterVersion_;
    l.quietData = &current;
  }
  return false;
}

void Animator::RebindKeepingParameters() {
  rebindPending_ = false;
  auto parameters = std::move(parameters_);
  Rebind();
  for (auto& p : parameters_)
    for (const auto& kept : parameters)
      if (kept.hash == p.hash && kept.type == p.type) p.value = kept.value;
  ++parameterVersion_;
}

void Animator::Start() {
  started_ = true;
  for (int i = 0; i < layerCount(); ++i)
    if (layers_[i].state >= 0) Enter(i, layers_[i].state, layers_[i].time);
}

void Animator::Update(float deltaTime) {
  if (rebindPending_ || !started_) [[unlikely]] {
    if (rebindPending_) RebindKeepingParameters();
    if (!controller_ || layers_.empty()) return;
    if (!started_) Start();
    UpdateLayers(0, deltaTime);
    return;
  }
  if (!controller_ || layers_.empty()) return;
  // Most layers are quiet in a state without clip events or behaviours: they only move on in
  // time. The first layer that is not goes the whole way, and so do the ones after it.
  for (int i = 0; i < layerCount(); ++i) {
    Layer& l = layers_[i];
    if (l.state < 0) continue;
    const AnimatorState* state = l.quietData;
    if (l.quietState != l.state || l.quietVersion != parameterVersion_ || !state->behaviours.empty() ||
        (state->motion && !state->motion->events().empty())) {
      UpdateLayers(i, deltaTime);
      return;
    }
    l.time += deltaTime * speed * state->speed;
  }
}

void Animator::UpdateLayers(int first, float deltaTime) {
  for (int i = first; i < layerCount(); ++i) {
    Layer& l = layers_[i];
    if (l.state < 0) continue;
    // A quiet layer keeps its state's data at hand.
    const AnimatorState* state = l.quietState == l.state && l.quietVersion == parameterVersion_
                                     ? l.quietData
                                     : &l.data->states[l.state];
    float from = l.time;
    l.time += deltaTime * speed * state->speed;
    // Most states' clips have no events: nothing to fire, and the layer stays as it is.
    if (l.time != from && state->motion && !state->motion->events().empty()) {
      FireEvents(i, from, l.time, false);
      if (layers_[i].state < 0) continue;
      state = &layers_[i].data->states[layers_[i].state];
    }
    // Most states have no behaviours: their information is made only for those that do.
    if (const auto& behaviours = state->behaviours; !behaviours.empty()) {
      auto info = StateInfo(i);
      for (auto& b : behaviours) b->OnStateUpdate(*this, info, i);
    }
    // One transition per layer and update keeps a loop of instant transitions from spinning. A
    // quiet layer stays so until a parameter or its state changes.
    if (const Layer& now = layers_[i]; now.quietState != now.state || now.quietVersion != parameterVersion_)
      TryTransition(i);
  }
}

std::string Animator::GetLayerName(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].data->name : std::string();
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int i = 0; i < layerCount(); ++i)
    if (layers_[i].data->name == layerName) return i;
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer > 0 && layer < layerCount()) layers_[layer].weight = weight;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return StateInfo(layer);
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
  if (layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return {};
  const auto& state = layers_[layer].data->states[layers_[layer].state];
  if (!state.motion) return {};
  return {{state.motion, 1}};
}

float Animator::CurrentClipLength(int layer) const {
  auto clips = GetCurrentAnimatorClipInfo(layer);
  return clips.empty() ? 0 : clips.front().clip->length;
}

std::string Animator::CurrentStateName(int layer) const { return GetCurrentAnimatorStateInfo(layer).name; }

namespace {

// A control's Animation transition: the trigger of the state is set on the control's animator
// (when that has it), after the triggers of the other states are reset.
void PlaySelectableTransition(Selectable& selectable, Selectable::SelectionState state) {
  auto* animator = selectable.gameObject()->GetComponent<Animator>();
  if (!animator || !animator->isActiveAndEnabled() || !animator->runtimeAnimatorController()) return;
  const AnimationTriggers& names = selectable.animationTriggers;
  const std::string* triggers[] = {&names.normalTrigger, &names.highlightedTrigger, &names.pressedTrigger,
                                   &names.selectedTrigger, &names.disabledTrigger};
  auto has = [&](const std::string& name) {
    return animator->runtimeAnimatorController()->FindParameter(name);
  };
  for (const std::string* t : triggers)
    if (has(*t)) animator->ResetTrigger(*t);
  if (has(*triggers[static_cast<int>(state)])) animator->SetTrigger(*triggers[static_cast<int>(state)]);
}

const bool selectableTransitionInstalled = (Selectable::animationTransition = PlaySelectableTransition, true);

}  // namespace

}  // namespace Engine
