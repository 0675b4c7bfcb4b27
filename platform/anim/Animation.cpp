/*
 * Plays named clips by advancing a clock per state and sending the clip's events to the game
 * object as messages. Enabled players join a shared list, which one PreLateUpdate hook walks with
 * the frame's delta time. Play, Stop and Advance meet in each state's `enabled` and `time`: an
 * enabled state is playing, and a stopped one is back at time 0.
 */
#include "platform/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Engine {

namespace {

struct EnabledAnimations {
  std::vector<Animation*> enabled;
  std::optional<ScopedHook> update;  // from the first enable on
};

PerWorld<EnabledAnimations> state;

std::vector<Animation*>& Enabled() { return state->enabled; }

}  // namespace

void Animation::AddClip(std::shared_ptr<AnimationClip> c, std::string name) {
  if (!c) return;
  // Replacing the clip of a known name keeps the state's time and enabled flag, so a playing state
  // carries on with the new clip.
  for (auto& s : states_)
    if (s.name == name) {
      s.clip = std::move(c);
      return;
    }
  AnimationClipState state;
  state.name = std::move(name);
  state.clip = std::move(c);
  states_.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
  std::erase_if(states_, [&](const AnimationClipState& s) { return s.name == name; });
}

// The pointer refers into `states_`, so don't keep it across AddClip or RemoveClip.
AnimationClipState* Animation::operator[](std::string_view name) {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animation::Play() {
  if (!clip) return false;
  // A state already stored under the clip's name is played as it stands, even if it holds another
  // clip.
  if (!(*this)[clip->name]) AddClip(clip, clip->name);
  return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
  AnimationClipState* target = (*this)[name];
  // Checked before anything changes, so a failed call leaves the current playback alone.
  if (!target || !isActiveAndEnabled()) return false;
  for (auto& s : states_) {
    if (&s == target) continue;
    s.enabled = false;
    s.time = 0;
  }
  target->enabled = true;
  target->time = 0;
  return true;
}

void Animation::Stop() {
  for (auto& s : states_) {
    s.enabled = false;
    s.time = 0;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationClipState* s = (*this)[name]) {
    s->enabled = false;
    s->time = 0;
  }
}

bool Animation::IsPlaying(std::string_view name) const {
  for (const auto& s : states_)
    if (s.name == name) return s.enabled;
  return false;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const AnimationClipState& s) { return s.enabled; });
}

void Animation::Advance(float deltaTime) {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    AnimationClipState& s = states_[i];
    if (!s.enabled || !s.clip) continue;
    WrapMode mode = s.wrapMode != WrapMode::Default ? s.wrapMode : wrapMode;
    bool loops = mode == WrapMode::Loop || mode == WrapMode::PingPong ||
                 (mode == WrapMode::Default && s.clip->isLooping);
    float from = s.time, length = s.clip->length;
    s.time += deltaTime * s.speed;
    std::string name = s.name;
    auto events = s.clip->events();
    // A looping state's time is not wrapped, so whole passes are counted from it. With length 1, a
    // step from 0.9 to 1.3 covers passes 0 and 1, and an event at 0.25 fires once, at 1.25.
    long firstLoop = loops && length > 0 ? static_cast<long>(std::floor(from / length)) : 0;
    long lastLoop = loops && length > 0 ? static_cast<long>(std::floor(s.time / length)) : 0;
    for (long loop = firstLoop; loop <= lastLoop; ++loop)
      for (const auto& e : events) {
        float at = static_cast<float>(loop) * length + e.time;
        // The start of the step is excluded so that an event isn't sent twice; the extra test lets
        // an event at time 0 fire on the first step.
        if ((at > from || (from == 0 && at == 0)) && at <= s.time)
          gameObject()->SendMessage(e.functionName, std::any(e), SendMessageOptions::DontRequireReceiver);
      }
    // Looked up again by name, because a receiver may have added or removed clips.
    AnimationClipState* again = (*this)[name];
    if (!again) return;
    // ClampForever stays enabled past its end, so it still counts as playing.
    if (!loops && again->time >= length && mode != WrapMode::ClampForever) {
      again->enabled = false;
      again->time = 0;
    }
  }
}

void Animation::OnEnable() {
  if (!state->update)
    state->update.emplace(FramePhase::PreLateUpdate, [] {
      if (!Animation::UpdateAll(Time::deltaTime())) DrawActivity::Quiet();
    });
  Enabled().push_back(this);
  if (playAutomatically && clip && !isPlaying()) Play();
}

void Animation::OnDisable() {
  std::erase(Enabled(), this);
  Stop();
}

bool Animation::UpdateAll(float deltaTime) {
  // A copy, since receivers may enable or disable players and so change the list during the walk;
  // each player is therefore checked just before it advances.
  auto players = Enabled();
  bool any = false;
  for (Animation* a : players)
    if (a->IsAlive() && a->isActiveAndEnabled() && a->isPlaying()) {
      any = true;
      a->Advance(deltaTime);
    }
  return any;
}

}  // namespace Engine
