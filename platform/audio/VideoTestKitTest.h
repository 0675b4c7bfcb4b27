#pragma once
// What the video tests share: a world stepped in real time while the decoder works, an output that
// keeps the mix, and checks of a drawn colour and of a tone in the mix.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/GeneratedClipTest.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/WorldTest.h"

namespace Engine {

class CapturedOutput : public AudioOutput {
 public:
  void Write(std::span<const float> stereo) override {
    samples.insert(samples.end(), stereo.begin(), stereo.end());
  }
  std::vector<float> samples;
};

// Strength of `hz` in interleaved stereo `samples` at 48 kHz (left channel), 0 to about 0.5 for
// the test clips' tones.
inline double ToneStrength(std::span<const float> samples, double hz) {
  double s1 = 0, s2 = 0, coefficient = 2 * std::cos(2 * std::numbers::pi * hz / 48000);
  std::size_t n = samples.size() / 2;
  for (std::size_t i = 0; i < n; ++i) {
    double s0 = samples[2 * i] + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
  return n > 0 ? 2 * std::sqrt(std::max(0.0, power)) / static_cast<double>(n) : 0;
}

inline double Peak(std::span<const float> samples) {
  double peak = 0;
  for (float v : samples) peak = std::max(peak, static_cast<double>(std::fabs(v)));
  return peak;
}

class VideoTestWorld : public TestWorld {
 protected:
  static constexpr float kDt = 1.0f / 60;

  VideoPlayer* NewPlayer(int textureWidth = 32, int textureHeight = 18) {
    auto* p = GameObject::Create("video")->AddComponent<VideoPlayer>();
    p->playOnAwake = false;
    p->targetTexture = std::make_shared<RenderTexture>(textureWidth, textureHeight);
    p->prepareCompleted.Connect([this](VideoPlayer*) { events.push_back("prepared"); });
    p->started.Connect([this](VideoPlayer*) { events.push_back("started"); });
    p->loopPointReached.Connect([this](VideoPlayer*) { events.push_back("end"); });
    p->errorReceived.Connect([this](VideoPlayer*, const std::string& e) {
      events.push_back("error");
      error = e;
    });
    return p;
  }

  // Steps frames of kDt, giving the decoder a moment between them, until `done` or the wall
  // clock's limit.
  template <class F>
  bool StepUntil(F done, double seconds = 30) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Step(kDt);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  bool Has(const std::string& event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
  }
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

  // The centre pixel of the player's texture.
  static TestClips::Rgb Centre(const VideoPlayer& p) {
    auto px = p.targetTexture->pixels();
    int w = p.targetTexture->width(), h = p.targetTexture->height();
    std::size_t i = (static_cast<std::size_t>(h / 2) * w + w / 2) * 4;
    return {px[i], px[i + 1], px[i + 2]};
  }
  static bool Near(TestClips::Rgb a, TestClips::Rgb b, int tolerance = 14) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
  }

  std::vector<std::string> events;
  std::string error;
};

inline std::string RgbText(TestClips::Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

}  // namespace Engine
