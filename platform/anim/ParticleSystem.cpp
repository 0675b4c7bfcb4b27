#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/runtime/WalkCopy.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Engine {

namespace {

struct EnabledParticleSystems {
  std::vector<ParticleSystem*> enabled;
  std::optional<ScopedHook> update;  // from the first enable on
};

PerWorld<EnabledParticleSystems> state;

std::vector<ParticleSystem*>& Enabled() { return state->enabled; }

}  // namespace

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (auto* s : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*s);
}

void ParticleSystem::OnEnable() {
  if (!state->update)
    state->update.emplace(FramePhase::Update, [] {
      if (!ParticleSystem::UpdateAll(Time::deltaTime())) DrawActivity::Quiet();
    });
  Enabled().push_back(this);
  if (main.playOnAwake && !playing_) Play(false);
}

void ParticleSystem::OnDisable() {
  std::erase(Enabled(), this);
  playing_ = emitting_ = paused_ = false;
  time_ = elapsed_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& s) {
    if (s.paused_) {
      s.paused_ = false;
      s.playing_ = true;
      return;
    }
    if (s.playing_ && s.emitting_) return;
    s.playing_ = true;
    s.emitting_ = true;
    s.time_ = 0;
    s.elapsed_ = 0;
    ++s.plays_;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem& s) {
    s.emitting_ = false;
    s.paused_ = false;
    // Emitted particles would live on; none are simulated, so both forms stop at once.
    (void)behavior;
    s.playing_ = false;
    s.time_ = 0;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& s) {
    if (!s.playing_) return;
    s.playing_ = false;
    s.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& s) {
    if (!s.emitting_) s.playing_ = false;
  });
}

void ParticleSystem::Advance(float dt) {
  if (!playing_) return;
  float step = dt * main.simulationSpeed;
  elapsed_ += step;
  float active = elapsed_ - main.startDelay;
  if (active < 0) return;
  if (main.loop) {
    time_ = main.duration > 0 ? std::fmod(active, main.duration) : 0;
    return;
  }
  time_ = std::min(active, main.duration);
  if (active >= main.duration) emitting_ = false;
  if (active >= main.duration + main.startLifetime) {
    playing_ = false;
    time_ = 0;
  }
}

bool ParticleSystem::UpdateAll(float deltaTime) {
  // Over a copy: systems may be enabled and disabled meanwhile. A stopped system has nothing to
  // advance: it is passed over before the activity checks.
  bool any = false;
  for (ParticleSystem* s : WalkCopy<ParticleSystem>(Enabled()))
    if (s->IsAlive() && s->playing_ && ActiveAndEnabled(*s)) {
      any = true;
      s->Advance(deltaTime);
    }
  return any;
}

}  // namespace Engine
