#pragma once
// Test scenes for the sound channels: silent clips of exact lengths and a manager on demand, and
// clips registered as built-in resources for sounds played by path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/sound/SoundManager.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

// A silent clip of exactly `seconds` (1000 frames a second).
inline std::shared_ptr<Engine::AudioClip> Clip(std::string name, float seconds) {
  return Engine::AudioClip::Create(std::move(name), static_cast<int>(seconds * 1000), 1, 1000);
}

class SoundManagerTest : public Engine::TestWorld {
 protected:
  // A manager on an object that already carries `presetSources` sources.
  SoundManager* MakeManager(int presetSources = 0) {
    auto* go = Engine::GameObject::Create("SoundManager");
    for (int i = 0; i < presetSources; ++i) go->AddComponent<Engine::AudioSource>();
    return go->AddComponent<SoundManager>();
  }
  std::shared_ptr<Engine::AudioClip> second = Clip("second", 1.0f);
  std::shared_ptr<Engine::AudioClip> twoSeconds = Clip("two", 2.0f);
};

// Sounds by resource path: clips registered as built-in resources.
class SoundByPathTest : public SoundManagerTest {
 protected:
  void SetUp() override {
    SoundManagerTest::SetUp();
    for (auto& [path, clip] : clips) Engine::Resources::Register(path, clip);
  }
  std::shared_ptr<Engine::AudioClip> button = Clip("sound_button", 1.0f);
  std::shared_ptr<Engine::AudioClip> voice = Clip("hello", 2.0f);
  std::vector<std::pair<std::string, std::shared_ptr<Engine::AudioClip>>> clips = {
      {"Sounds/sound_button", button}, {"Voice/hello", voice}, {"hello", voice}};
  Engine::LogCapture log;
};
