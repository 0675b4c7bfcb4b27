#pragma once
// Skeletal (2D bone) animation as data and its playback state: named animations with durations
// and timed events, skins by name, a set-up pose and a tint. Nothing is drawn; tracks keep exact
// times so that flows waiting for an animation's completion end when they should.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/scene/Signal.h"

namespace Engine {

struct SkeletonEventData {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  std::vector<SkeletonEventData> events;
};

struct SkeletonData {
  std::string name;
  std::vector<SkeletonAnimationData> animations;
  std::vector<std::string> skins{"default"};

  static std::shared_ptr<SkeletonData> Create(std::string name) {
    auto data = std::make_shared<SkeletonData>();
    data->name = std::move(name);
    return data;
  }
  SkeletonAnimationData& AddAnimation(std::string animationName, float duration);
  void AddSkin(std::string skinName) { skins.push_back(std::move(skinName)); }
  const SkeletonAnimationData* FindAnimation(std::string_view animationName) const;
  bool HasSkin(std::string_view skinName) const;
};

// The pose side: skin and tint (bones are not simulated).
class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<SkeletonData> data);
  const std::shared_ptr<SkeletonData>& data() const { return data_; }

  // ArgumentException for a skin the data does not have ("Skin not found: x").
  void SetSkin(std::string_view skinName);
  const std::string& skinName() const { return skin_; }
  void SetToSetupPose();
  void SetBonesToSetupPose() { ++setupPoses_; }
  void SetSlotsToSetupPose() { ++setupPoses_; }
  // Times the pose was reset (tests read it).
  int setupPoseCount() const { return setupPoses_; }

  float r = 1, g = 1, b = 1, a = 1;
  Color color() const { return {r, g, b, a}; }
  void SetColor(Color c) {
    r = c.r;
    g = c.g;
    b = c.b;
    a = c.a;
  }

 private:
  std::shared_ptr<SkeletonData> data_;
  std::string skin_ = "default";
  int setupPoses_ = 0;
};

class TrackEntry;
using TrackEntryHandler = std::function<void(TrackEntry&)>;

// One animation on one track.
class TrackEntry {
 public:
  int trackIndex = 0;
  std::string animationName;
  float animationEnd = 0;  // the animation's duration
  bool loop = false;
  float delay = 0;
  float trackTime = 0;  // seconds since the entry started (delay excluded)
  float timeScale = 1;

  // Each loop's end (and the end of an animation played once).
  Signal<TrackEntry&> Complete;
  Signal<TrackEntry&> Start;
  // The entry leaves its track (replaced, cleared, or played once and followed by nothing).
  Signal<TrackEntry&> End;
  Signal<TrackEntry&, const SkeletonEventData&> Event;

  bool IsComplete() const { return animationEnd <= 0 || trackTime >= animationEnd; }
  float AnimationTime() const;

 private:
  friend class AnimationState;
  bool started_ = false;
  bool ended_ = false;
  int completedLoops_ = 0;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<SkeletonData> data) : data_(std::move(data)) {}

  // Replaces the track's animation. ArgumentException for an animation the data does not have
  // ("Animation not found: x").
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
  // Queues after the track's last entry: `delay` <= 0 starts it at that entry's end plus `delay`.
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                           float delay = 0);
  std::shared_ptr<TrackEntry> SetEmptyAnimation(int trackIndex);
  void ClearTracks();
  void ClearTrack(int trackIndex);
  std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  void Update(float deltaTime);

  float timeScale = 1;
  // Every entry's events, after the entry's own.
  Signal<TrackEntry&> Start;
  Signal<TrackEntry&> Complete;
  Signal<TrackEntry&> End;
  Signal<TrackEntry&, const SkeletonEventData&> Event;

  const std::shared_ptr<SkeletonData>& data() const { return data_; }

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
    float queueClock = 0;  // seconds since the current entry started, for queued delays
  };
  std::shared_ptr<TrackEntry> MakeEntry(int trackIndex, std::string_view animationName, bool loop);
  Track& TrackAt(int trackIndex);
  void EndEntry(TrackEntry& entry);
  void StartEntry(TrackEntry& entry);
  void AdvanceEntry(TrackEntry& entry, float step);

  std::shared_ptr<SkeletonData> data_;
  std::vector<Track> tracks_;
};

}  // namespace Engine
