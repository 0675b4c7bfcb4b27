#include "platform/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Errors.h"

namespace Engine {

SkeletonAnimationData& SkeletonData::AddAnimation(std::string animationName, float duration) {
  animations.push_back({std::move(animationName), std::max(0.0f, duration), {}});
  return animations.back();
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
  for (const auto& a : animations)
    if (a.name == animationName) return &a;
  return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skinName) const {
  return std::find(skins.begin(), skins.end(), skinName) != skins.end();
}

Skeleton::Skeleton(std::shared_ptr<SkeletonData> data) : data_(std::move(data)) {}

void Skeleton::SetSkin(std::string_view skinName) {
  if (!data_ || !data_->HasSkin(skinName))
    throw ArgumentException("Skin not found: " + std::string(skinName), "skinName");
  skin_ = std::string(skinName);
}

void Skeleton::SetToSetupPose() { ++setupPoses_; }

float TrackEntry::AnimationTime() const {
  if (animationEnd <= 0) return 0;
  if (loop) return std::fmod(trackTime, animationEnd);
  return std::min(trackTime, animationEnd);
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int trackIndex, std::string_view animationName,
                                                      bool loop) {
  if (trackIndex < 0) throw ArgumentOutOfRangeException("trackIndex", std::to_string(trackIndex));
  const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
  if (!animation && !animationName.empty())
    throw ArgumentException("Animation not found: " + std::string(animationName), "animationName");
  auto entry = std::make_shared<TrackEntry>();
  entry->trackIndex = trackIndex;
  entry->animationName = std::string(animationName);
  entry->animationEnd = animation ? animation->duration : 0;
  entry->loop = loop;
  return entry;
}

AnimationState::Track& AnimationState::TrackAt(int trackIndex) {
  if (static_cast<int>(tracks_.size()) <= trackIndex) tracks_.resize(trackIndex + 1);
  return tracks_[trackIndex];
}

void AnimationState::EndEntry(TrackEntry& entry) {
  if (entry.ended_) return;
  entry.ended_ = true;
  entry.End.Invoke(entry);
  End.Invoke(entry);
}

void AnimationState::StartEntry(TrackEntry& entry) {
  if (entry.started_) return;
  entry.started_ = true;
  entry.Start.Invoke(entry);
  Start.Invoke(entry);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, std::string_view animationName,
                                                         bool loop) {
  auto entry = MakeEntry(trackIndex, animationName, loop);
  Track& track = TrackAt(trackIndex);
  auto old = std::move(track.current);
  auto queued = std::move(track.queue);
  track.current = entry;
  track.queue.clear();
  track.queueClock = 0;
  if (old) EndEntry(*old);
  for (auto& q : queued) EndEntry(*q);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, std::string_view animationName,
                                                         bool loop, float delay) {
  auto entry = MakeEntry(trackIndex, animationName, loop);
  Track& track = TrackAt(trackIndex);
  const TrackEntry* last = !track.queue.empty() ? track.queue.back().get() : track.current.get();
  if (!last) {
    entry->delay = std::max(0.0f, delay);
    track.queueClock = 0;
    track.queue.push_back(entry);
    return entry;
  }
  float lastStart = !track.queue.empty() ? track.queue.back()->delay : 0;
  entry->delay = lastStart + (delay > 0 ? delay : std::max(0.0f, last->animationEnd + delay));
  track.queue.push_back(entry);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int trackIndex) {
  return SetAnimation(trackIndex, "", false);
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < trackCount(); ++i) ClearTrack(i);
  tracks_.clear();
}

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || trackIndex >= trackCount()) return;
  Track& track = tracks_[trackIndex];
  auto current = std::move(track.current);
  auto queued = std::move(track.queue);
  track = {};
  if (current) EndEntry(*current);
  for (auto& q : queued) EndEntry(*q);
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || trackIndex >= trackCount()) return nullptr;
  return tracks_[trackIndex].current;
}

void AnimationState::AdvanceEntry(TrackEntry& entry, float step) {
  float from = entry.trackTime;
  entry.trackTime += step;
  float to = entry.trackTime;
  const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(entry.animationName) : nullptr;
  float d = entry.animationEnd;
  if (animation && !animation->events.empty() && d > 0) {
    long first = entry.loop ? static_cast<long>(std::floor(from / d)) : 0;
    long last = entry.loop ? static_cast<long>(std::floor(to / d)) : 0;
    for (long loop = first; loop <= last; ++loop)
      for (const auto& e : animation->events) {
        float at = static_cast<float>(loop) * d + e.time;
        bool hit = (from == 0 && at == 0 && loop == 0) || (at > from && at <= to);
        if (!hit) continue;
        entry.Event.Invoke(entry, e);
        Event.Invoke(entry, e);
      }
  }
  int loops = d > 0 ? static_cast<int>(std::floor(to / d + 1e-6f)) : 1;
  if (!entry.loop) loops = std::min(loops, 1);
  while (entry.completedLoops_ < loops && !entry.ended_) {
    ++entry.completedLoops_;
    entry.Complete.Invoke(entry);
    Complete.Invoke(entry);
    if (!entry.loop) break;
  }
}

void AnimationState::Update(float deltaTime) {
  float dt = deltaTime * timeScale;
  for (int i = 0; i < trackCount(); ++i) {
    auto current = tracks_[i].current;
    float step = current ? dt * current->timeScale : dt;
    if (current) {
      StartEntry(*current);
      // Handlers may replace the entry: work on the one held here.
      AdvanceEntry(*current, step);
    }
    if (i >= trackCount()) break;
    Track& track = tracks_[i];
    if (track.current != current) continue;
    track.queueClock += step;
    if (track.queue.empty() || track.queueClock < track.queue.front()->delay) continue;
    auto next = track.queue.front();
    track.queue.erase(track.queue.begin());
    float over = track.queueClock - next->delay;
    for (auto& q : track.queue) q->delay -= next->delay;
    track.current = next;
    track.queueClock = 0;
    if (current) EndEntry(*current);
    if (track.current == next) {
      StartEntry(*next);
      if (over > 0) AdvanceEntry(*next, over);
      track.queueClock = over;
    }
  }
}

}  // namespace Engine
