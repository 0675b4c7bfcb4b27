#pragma once
// An audio mixer built by code: groups in a tree (each with a "<group>/Volume" level in dB),
// exposed float parameters, and snapshots of parameter values reached by timed transitions.
// Transitions and levels advance with the audio clock (AudioSystem).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"

namespace Engine {

class AudioMixer;

class AudioMixerGroup {
 public:
  const std::string& name() const { return name_; }
  AudioMixer* audioMixer() const { return mixer_; }
  AudioMixerGroup* parent() const { return parent_; }
  // The linear gain of this group and its parents (1 at 0 dB).
  float Gain() const;

 private:
  friend class AudioMixer;
  std::string name_;
  AudioMixer* mixer_ = nullptr;
  AudioMixerGroup* parent_ = nullptr;
};

class AudioMixerSnapshot {
 public:
  const std::string& name() const { return name_; }
  AudioMixer* audioMixer() const { return mixer_; }
  // Moves every parameter the snapshot holds to its value over `timeToReach` seconds.
  void TransitionTo(float timeToReach);

 private:
  friend class AudioMixer;
  std::string name_;
  AudioMixer* mixer_ = nullptr;
  std::map<std::string, float> values_;
};

class AudioMixer : public Asset {
 public:
  // A mixer with the group "Master".
  static std::shared_ptr<AudioMixer> Create(std::string name);
  AssetType Type() const override { return AssetType::Any; }
  ~AudioMixer() override;

  AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
  AudioMixerGroup* master() const { return groups_.front().get(); }
  // Groups whose path ("Master/Music") contains `subPath` (any case); every group for "".
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
  void ExposeParameter(std::string name, float value);

  AudioMixerSnapshot* AddSnapshot(std::string name, std::map<std::string, float> values);
  AudioMixerSnapshot* FindSnapshot(std::string_view name) const;

  // False for a parameter that is not exposed.
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;
  // Hands the parameter back to the snapshots.
  bool ClearFloat(std::string_view name);

  // Advances running transitions (called by the audio clock).
  void Advance(float seconds);

 private:
  explicit AudioMixer(std::string name) : Asset(std::move(name)) {}
  friend class AudioMixerSnapshot;
  void StartTransition(const AudioMixerSnapshot& snapshot, float seconds);

  struct Parameter {
    float value = 0;
    bool overridden = false;
    float from = 0, to = 0;
    float elapsed = 0, duration = 0;
    bool moving = false;
  };
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
  std::map<std::string, Parameter, std::less<>> parameters_;
};

}  // namespace Engine
