/*
 * Fills controllers with layers, states, transitions and parameters, either by direct calls or
 * from a JSON file, and checks the result. Read parses the text, wraps the JSON objects in a
 * Reader that throws on a wrong kind of value, and feeds the same Add methods that code-built
 * controllers use. Clips and parameters are read ahead of the layers, since states look clips up
 * by name. Links between states are plain names that stay unresolved until Build, which reports
 * dangling ones as faults and does not throw. A static initializer at the end registers Read for
 * the file extension.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/assets/AssetImporter.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace Engine {

// The first state added becomes the default if none is named yet; the name must be copied there
// before it is moved into the state. States sit in a deque, so the returned reference survives
// later AddState calls.
AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, std::shared_ptr<AnimationClip> clip) {
  if (defaultState.empty()) defaultState = stateName;
  states.push_back({});
  states.back().name = std::move(stateName);
  states.back().motion = std::move(clip);
  return states.back();
}

// The transitions are a vector: finish setting up the returned reference before adding another
// one, which may move them.
AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
  anyStateTransitions.push_back({});
  anyStateTransitions.back().destinationState = std::move(destination);
  return anyStateTransitions.back();
}

AnimatorState* AnimatorControllerLayer::FindState(const std::string& stateName) {
  for (auto& state : states)
    if (state.name == stateName) return &state;
  return nullptr;
}

// The cast is sound because the non-const overload only searches and modifies nothing.
const AnimatorState* AnimatorControllerLayer::FindState(const std::string& stateName) const {
  return const_cast<AnimatorControllerLayer*>(this)->FindState(stateName);
}

int AnimatorControllerLayer::StateIndex(const std::string& stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

// The first layer gets weight 1 whatever is passed: AddLayer("Base", 0.3) on an empty controller
// yields 1, the same call for a second layer yields 0.3.
AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName, float defaultWeight) {
  layers.push_back({});
  layers.back().name = std::move(layerName);
  layers.back().defaultWeight = layers.size() == 1 ? 1 : defaultWeight;
  return layers.back();
}

void AnimatorController::AddParameter(std::string parameterName, AnimatorControllerParameterType type) {
  AnimatorControllerParameter parameter;
  parameter.name = std::move(parameterName);
  parameter.type = type;
  parameters.push_back(std::move(parameter));
}

// Points into the parameter vector, so the result is good only until the next AddParameter. With
// equal names the earliest one wins.
const AnimatorControllerParameter* AnimatorController::FindParameter(const std::string& parameterName) const {
  for (const auto& parameter : parameters)
    if (parameter.name == parameterName) return &parameter;
  return nullptr;
}

// Clips are compared by pointer: two states sharing one clip list it once, while two separate
// clips of the same name both appear.
std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  for (const auto& layer : layers)
    for (const auto& state : layer.states)
      if (state.motion && std::find(clips.begin(), clips.end(), state.motion) == clips.end())
        clips.push_back(state.motion);
  return clips;
}

// The flag is needed besides the name comparison: an empty parameter name equals the initial
// cached name, and would otherwise return the 0 placeholder without being hashed.
int AnimatorCondition::ParameterHash() const {
  if (!hashed_ || hashedName_ != parameter) {
    hashedName_ = parameter;
    hash_ = Animator::StringToHash(parameter);
    hashed_ = true;
  }
  return hash_;
}

// The flag is set up front, so a later call returns the first call's list, even if layers or
// parameters have changed since.
const std::vector<std::string>& AnimatorController::Build() {
  if (built_) return faults_;
  built_ = true;
  auto fault = [&](std::string text) {
    faults_.push_back("Animator controller '" + name() + "': " + std::move(text));
  };

  // One entry per parameter, at the same index. `used` means a transition tests the trigger;
  // `reaches` means at least one such transition ends in a state whose clip is longer than 0.
  struct Reach {
    bool used = false;
    bool reaches = false;
  };
  std::vector<Reach> triggers(parameters.size());

  for (const auto& layer : layers) {
    if (layer.states.empty()) {
      fault("layer '" + layer.name + "' has no state");
      // The layer's any-state transitions are skipped too, so a trigger tested only there is also
      // reported below as leading to no state.
      continue;
    }
    if (!layer.FindState(layer.defaultState))
      fault("layer '" + layer.name + "' has the missing default state '" + layer.defaultState + "'");
    auto check = [&](const std::string& from, const AnimatorStateTransition& transition) {
      const AnimatorState* to = transition.isExit ? layer.FindState(layer.defaultState)
                                                  : layer.FindState(transition.destinationState);
      // An exit without a target is not reported here, as the missing default state already was,
      // once for the layer.
      if (!to && !transition.isExit)
        fault("transition from '" + from + "' to the missing state '" + transition.destinationState + "'");
      for (const auto& condition : transition.conditions) {
        auto parameter = std::find_if(parameters.begin(), parameters.end(),
                                      [&](const auto& p) { return p.name == condition.parameter; });
        if (parameter == parameters.end()) {
          fault("transition from '" + from + "' tests the undeclared parameter '" + condition.parameter +
                "'");
          continue;
        }
        if (parameter->type != AnimatorControllerParameterType::Trigger) continue;
        Reach& reach = triggers[parameter - parameters.begin()];
        reach.used = true;
        // One good target is enough: a trigger leading to both a state without a clip and one with
        // a 1 second clip is no fault.
        if (to && to->length() > 0) reach.reaches = true;
      }
    };
    for (const auto& transition : layer.anyStateTransitions) check("Any State", transition);
    for (const auto& state : layer.states)
      for (const auto& transition : state.transitions) check(state.name, transition);
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].type != AnimatorControllerParameterType::Trigger) continue;
    if (!triggers[i].used)
      fault("trigger '" + parameters[i].name + "' leads to no state");
    else if (!triggers[i].reaches)
      fault("trigger '" + parameters[i].name + "' leads to no state with a clip length");
  }
  for (const auto& text : faults_) Log::Write(LogType::Error, text, true);
  return faults_;
}

AssetType AnimatorController::Type() const { return AssetType::AnimatorController; }

// Ends the life of the layers and states, and so of references obtained from AddLayer, AddState or
// FindState. A clip lives on while something else shares it.
void AnimatorController::ReleaseContent() {
  parameters.clear();
  layers.clear();
}

namespace {

using Json = nlohmann::json;

// Being noreturn, it lets the name lookups below end in a call to it without returning a value.
[[noreturn]] void Bad(const std::string& where, const std::string& what) {
  throw InvalidDataException("Animator controller file, " + where + ": " + what);
}

// Members of a JSON object, each of the kind asked for; absent ones keep their defaults.
class Reader {
 public:
  // Keeps a reference to the JSON object, which must outlive the reader; the location text is its
  // own copy and prefixes each error.
  Reader(const Json& object, std::string where) : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) Bad(where_, "not an object");
  }
  const std::string& where() const { return where_; }

  // `required` asks only that the member be present; an empty text passes.
  std::string Text(const char* key, bool required = false) const {
    const Json* v = Find(key, required);
    if (!v) return {};
    if (!v->is_string()) Bad(where_, std::string(key) + " is not a text");
    return v->get<std::string>();
  }
  float Number(const char* key, float fallback, bool nonNegative = false) const {
    const Json* v = Find(key, false);
    if (!v) return fallback;
    if (!v->is_number()) Bad(where_, std::string(key) + " is not a number");
    double d = v->get<double>();
    // The bound of 1e9 also keeps a later conversion to int in range, as done for parameter
    // defaults.
    if (!std::isfinite(d) || std::fabs(d) > 1e9 || (nonNegative && d < 0))
      Bad(where_, std::string(key) + " is out of range");
    return static_cast<float>(d);
  }
  bool Flag(const char* key, bool fallback) const {
    const Json* v = Find(key, false);
    if (!v) return fallback;
    if (!v->is_boolean()) Bad(where_, std::string(key) + " is not true or false");
    return v->get<bool>();
  }
  // The array's elements; none when absent.
  const Json& List(const char* key) const {
    // Static, so that the returned reference stays valid while the caller loops over it.
    static const Json empty = Json::array();
    const Json* v = Find(key, false);
    if (!v) return empty;
    if (!v->is_array()) Bad(where_, std::string(key) + " is not a list");
    return *v;
  }

 private:
  // A member written as null counts as present, so it fails the caller's kind check and does not
  // fall back to the default.
  const Json* Find(const char* key, bool required) const {
    auto it = object_.find(key);
    if (it == object_.end()) {
      if (required) Bad(where_, std::string(key) + " is missing");
      return nullptr;
    }
    return &*it;
  }
  const Json& object_;
  std::string where_;
};

AnimatorControllerParameterType ParameterType(const std::string& name, const std::string& where) {
  if (name == "Float") return AnimatorControllerParameterType::Float;
  if (name == "Int") return AnimatorControllerParameterType::Int;
  if (name == "Bool") return AnimatorControllerParameterType::Bool;
  if (name == "Trigger") return AnimatorControllerParameterType::Trigger;
  Bad(where, "unknown parameter type \"" + name + "\"");
}

AnimatorConditionMode ConditionMode(const std::string& name, const std::string& where) {
  static const std::pair<const char*, AnimatorConditionMode> modes[] = {
      {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
      {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
      {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
  for (auto [text, mode] : modes)
    if (name == text) return mode;
  Bad(where, "unknown condition mode \"" + name + "\"");
}

AnimatorStateTransition ReadTransition(const Json& json, const std::string& where) {
  Reader r(json, where);
  AnimatorStateTransition t;
  // Read before "to", because only a transition that is not an exit must name a destination.
  t.isExit = r.Flag("exit", false);
  t.destinationState = r.Text("to", !t.isExit);
  // Presence is tested apart from the value: an exit time of 0 still sets hasExitTime, whereas
  // leaving it out means no exit time at all.
  if (json.contains("exitTime")) t.AfterExitTime(r.Number("exitTime", 1, true));
  t.canTransitionToSelf = r.Flag("canTransitionToSelf", true);
  int n = 0;
  for (const Json& c : r.List("conditions")) {
    Reader cr(c, where + ", condition " + std::to_string(n++));
    t.AddCondition(ConditionMode(cr.Text("mode", true), cr.where()), cr.Number("threshold", 0),
                   cr.Text("parameter", true));
  }
  return t;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Read(std::string name, std::string_view text) {
  // With exceptions turned off the parser returns a discarded value for broken text, which becomes
  // the same exception type as the other errors.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) Bad(name, "not JSON");
  // Takes its own copy of the name, which the next line moves away; later messages use
  // top.where().
  Reader top(json, name);
  auto controller = Create(std::move(name));

  std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips;
  for (const Json& c : top.List("clips")) {
    // The map's size serves as the element's zero-based position, as each accepted clip adds one
    // entry and a duplicate throws.
    Reader r(c, top.where() + ", clip " + std::to_string(clips.size()));
    std::string clipName = r.Text("name", true);
    auto clip = AnimationClip::Create(clipName, r.Number("length", 0, true), r.Flag("loop", false));
    if (!clips.emplace(clipName, clip).second) Bad(r.where(), "a second clip \"" + clipName + "\"");
  }
  for (const Json& p : top.List("parameters")) {
    Reader r(p, top.where() + ", parameter " + std::to_string(controller->parameters.size()));
    std::string parameterName = r.Text("name", true);
    if (controller->FindParameter(parameterName))
      Bad(r.where(), "a second parameter \"" + parameterName + "\"");
    controller->AddParameter(parameterName, ParameterType(r.Text("type", true), r.where()));
    AnimatorControllerParameter& added = controller->parameters.back();
    // One number fills all three forms, whatever the type: 2.7 gives float 2.7, int 2 and bool
    // true; 0.5 gives int 0 but bool true. A bool default is therefore written as 0 or 1, since
    // JSON true is refused as not a number.
    float value = r.Number("default", 0);
    added.defaultFloat = value;
    added.defaultInt = static_cast<int>(value);
    added.defaultBool = value != 0;
  }
  for (const Json& l : top.List("layers")) {
    Reader r(l, top.where() + ", layer " + std::to_string(controller->layers.size()));
    AnimatorControllerLayer& layer = controller->AddLayer(r.Text("name", true), r.Number("weight", 1, true));
    // Must come before the states are added: if the member is absent this leaves the name empty,
    // and AddState then fills in the first state.
    layer.defaultState = r.Text("defaultState");
    for (const Json& s : r.List("states")) {
      Reader sr(s, r.where() + ", state " + std::to_string(layer.states.size()));
      std::string stateName = sr.Text("name", true);
      // Names must be unique within a layer only, since lookup by name stops at the first match.
      // Two layers may each have an "Idle".
      if (layer.FindState(stateName)) Bad(sr.where(), "a second state \"" + stateName + "\"");
      std::shared_ptr<AnimationClip> clip;
      // A missing or empty clip name gives a state without a clip, whose length is 0; a name not
      // in the clip list is an error.
      if (std::string clipName = sr.Text("clip"); !clipName.empty()) {
        auto it = clips.find(clipName);
        if (it == clips.end()) Bad(sr.where(), "unknown clip \"" + clipName + "\"");
        clip = it->second;
      }
      AnimatorState& state = layer.AddState(stateName, clip);
      state.speed = sr.Number("speed", 1);
      state.tag = sr.Text("tag");
      // Destinations are not looked up here, because a transition may name a state that comes
      // later in the list.
      int n = 0;
      for (const Json& t : sr.List("transitions"))
        state.transitions.push_back(ReadTransition(t, sr.where() + ", transition " + std::to_string(n++)));
    }
    int n = 0;
    for (const Json& t : r.List("anyState"))
      layer.anyStateTransitions.push_back(
          ReadTransition(t, r.where() + ", any-state transition " + std::to_string(n++)));
  }
  return controller;
}

namespace {

// Controller files come through the importer, from resource folders and bundles.
const bool controllerFilesRegistered =
    (AssetImporter::RegisterFormat(".controller", AssetType::AnimatorController,
                                   [](const std::string& name, std::vector<uint8_t> bytes) {
                                     // The bytes are viewed as text with an explicit length, so no
                                     // terminator is needed. The view is used only during the
                                     // call, while `bytes` is alive; an empty file fails as not
                                     // JSON.
                                     return AnimatorController::Read(
                                         name, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                                bytes.size()));
                                   }),
     true);

}  // namespace

}  // namespace Engine
