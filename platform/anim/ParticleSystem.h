#pragma once
// Particle effects as timing: play and stop (with the child systems), whether they are playing,
// their duration, looping and start colour. No particles are simulated; a system that does not
// loop plays for its duration plus its particles' lifetime and then stops. Colours (the start
// colour, colour over lifetime) are kept as data for the app and its tests.
#include "platform/runtime/Gradient.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemGradientMode {
  Color = 0,
  Gradient = 1,
  TwoColors = 2,
  TwoGradients = 3,
  RandomColor = 4
};

// A colour given as one colour, a gradient, two colours or two gradients (a particle picks
// between them), or a gradient read at random (RandomColor).
struct MinMaxGradient {
  MinMaxGradient() = default;
  MinMaxGradient(Color c) : color(c) {}
  MinMaxGradient(Engine::Gradient g) : mode(ParticleSystemGradientMode::Gradient), gradient(std::move(g)) {}
  MinMaxGradient(Color min, Color max)
      : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}
  MinMaxGradient(Engine::Gradient min, Engine::Gradient max)
      : mode(ParticleSystemGradientMode::TwoGradients),
        gradientMin(std::move(min)),
        gradientMax(std::move(max)) {}

  ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
  Color color = Color::white();
  Color colorMin = Color::white(), colorMax = Color::white();
  Engine::Gradient gradient, gradientMin, gradientMax;
};

class ParticleSystem : public Behaviour {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    float startLifetime = 5;
    MinMaxGradient startColor;
    float startSize = 1;
    float simulationSpeed = 1;
    bool playOnAwake = true;
    int maxParticles = 1000;
  };
  MainModule main;
  struct ColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;
  };
  ColorOverLifetimeModule colorOverLifetime;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emitting or with particles still alive.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  // Seconds into the current cycle.
  float time() const { return time_; }
  // Times Play was called (tests read it).
  int playCount() const { return plays_; }

  // Advances every playing system (the frame loop calls it); false when none plays.
  static bool UpdateAll(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Advance(float dt);
  template <class F>
  void ForTree(bool withChildren, F&& f);
  bool playing_ = false, emitting_ = false, paused_ = false;
  float time_ = 0, elapsed_ = 0;
  int plays_ = 0;
};

}  // namespace Engine
