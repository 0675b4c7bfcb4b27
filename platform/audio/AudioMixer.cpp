#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Errors.h"

namespace Engine {

namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string PathOf(const AudioMixerGroup* g) {
  std::string path = g->name();
  for (auto* p = g->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}
}  // namespace

float AudioMixerGroup::Gain() const {
  float gain = 1;
  for (const AudioMixerGroup* g = this; g; g = g->parent_) {
    float db = 0;
    if (g->mixer_ && g->mixer_->GetFloat(g->name_ + "/Volume", db))
      gain *= std::pow(10.0f, std::max(db, -80.0f) / 20.0f);
  }
  return gain;
}

void AudioMixerSnapshot::TransitionTo(float timeToReach) {
  if (mixer_) mixer_->StartTransition(*this, timeToReach);
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name)));
  mixer->AddGroup("Master");
  AudioSystem::Register(mixer);
  return mixer;
}

AudioMixer::~AudioMixer() = default;

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
  if (name.empty()) throw ArgumentNullException("name");
  if (!groups_.empty() && !parent) parent = master();
  auto group = std::make_unique<AudioMixerGroup>();
  group->name_ = std::move(name);
  group->mixer_ = this;
  group->parent_ = parent;
  parameters_[group->name_ + "/Volume"].value = 0;
  groups_.push_back(std::move(group));
  return groups_.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroup*> out;
  std::string wanted = Lower(subPath);
  for (const auto& g : groups_)
    if (Lower(PathOf(g.get())).find(wanted) != std::string::npos) out.push_back(g.get());
  return out;
}

void AudioMixer::ExposeParameter(std::string name, float value) {
  parameters_[std::move(name)].value = value;
}

AudioMixerSnapshot* AudioMixer::AddSnapshot(std::string name, std::map<std::string, float> values) {
  for (const auto& [param, v] : values)
    if (!parameters_.count(param))
      throw ArgumentException("The mixer has no parameter \"" + param + "\".", "values");
  auto snapshot = std::make_unique<AudioMixerSnapshot>();
  snapshot->name_ = std::move(name);
  snapshot->mixer_ = this;
  snapshot->values_ = std::move(values);
  snapshots_.push_back(std::move(snapshot));
  return snapshots_.back().get();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
  for (const auto& s : snapshots_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second.value = value;
  it->second.overridden = true;
  it->second.moving = false;
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  value = it->second.value;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second.overridden = false;
  return true;
}

void AudioMixer::StartTransition(const AudioMixerSnapshot& snapshot, float seconds) {
  for (const auto& [name, target] : snapshot.values_) {
    Parameter& p = parameters_[name];
    if (p.overridden) continue;
    p.from = p.value;
    p.to = target;
    p.elapsed = 0;
    p.duration = std::max(seconds, 0.0f);
    p.moving = true;
    if (p.duration == 0) {
      p.value = target;
      p.moving = false;
    }
  }
}

void AudioMixer::Advance(float seconds) {
  for (auto& [name, p] : parameters_) {
    if (!p.moving) continue;
    p.elapsed += seconds;
    float t = std::min(p.elapsed / p.duration, 1.0f);
    p.value = p.from + (p.to - p.from) * t;
    if (t >= 1) p.moving = false;
  }
}

}  // namespace Engine
