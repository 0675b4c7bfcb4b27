#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class AudioSourceTest : public TestWorld {
 protected:
  static std::shared_ptr<AudioClip> Clip(float seconds, float value = 0.5f, int rate = 1000) {
    return AudioClip::FromSamples("c", std::vector<float>(static_cast<size_t>(seconds * rate), value), 1,
                                  rate);
  }
  AudioSource* NewSource() {
    auto* go = GameObject::Create("sound");
    auto* s = go->AddComponent<AudioSource>();
    s->playOnAwake = false;
    return s;
  }
};

TEST_F(AudioSourceTest, ClipPlaysForExactlyItsLengthUnlessLooping) {
  auto* source = NewSource();
  source->clip = Clip(0.25f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  StepFrames(2, 0.1f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.2f, 1e-4);
  Step(0.04f);
  EXPECT_TRUE(source->isPlaying());
  Step(0.01f);
  EXPECT_FALSE(source->isPlaying());
  source->loop = true;
  source->Play();
  StepFrames(5, 0.1f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.0f, 1e-4);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPauseSeekAndVolume) {
  auto* source = NewSource();
  source->PlayOneShot(Clip(0.15f));
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->clip);
  source->Pause();
  StepFrames(3);
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  Step();
  EXPECT_TRUE(source->isPlaying());
  Step();
  EXPECT_FALSE(source->isPlaying());
  source->clip = Clip(1.0f);
  source->SetTime(0.75f);
  EXPECT_EQ(source->timeSamples(), 750);
  source->SetVolume(3);
  EXPECT_EQ(source->volume(), 2.0f);
  source->SetVolume(-1);
  EXPECT_EQ(source->volume(), 0.0f);
}

class CollectingOutput : public AudioOutput {
 public:
  int sampleRate() const override { return 1000; }
  void Write(std::span<const float> stereo) override {
    samples.insert(samples.end(), stereo.begin(), stereo.end());
  }
  std::vector<float> samples;
};

TEST_F(AudioSourceTest, MixerGroupsAndSnapshotTransitionsScaleTheMix) {
  auto output = std::make_shared<CollectingOutput>();
  AudioSystem::SetOutput(output);
  auto mixer = AudioMixer::Create("Main");
  auto* music = mixer->AddGroup("Music");
  auto* quiet = mixer->AddSnapshot("Quiet", {{"Music/Volume", -20.0f}});
  mixer->AddSnapshot("Normal", {{"Music/Volume", 0.0f}});
  EXPECT_EQ(mixer->FindMatchingGroups("music").size(), 1u);
  EXPECT_EQ(mixer->FindMatchingGroups("").size(), 2u);
  auto* source = NewSource();
  source->clip = Clip(10.0f, 0.5f);
  source->outputAudioMixerGroup = music;
  source->Play();
  Step(0.1f);
  ASSERT_EQ(output->samples.size(), 200u);
  EXPECT_FLOAT_EQ(output->samples[0], 0.5f);
  quiet->TransitionTo(1.0f);
  StepFrames(5, 0.1f);
  float db = 0;
  ASSERT_TRUE(mixer->GetFloat("Music/Volume", db));
  EXPECT_NEAR(db, -10.0f, 0.01f);
  StepFrames(6, 0.1f);
  ASSERT_TRUE(mixer->GetFloat("Music/Volume", db));
  EXPECT_FLOAT_EQ(db, -20.0f);
  output->samples.clear();
  Step(0.1f);
  EXPECT_NEAR(output->samples[0], 0.05f, 1e-4);
  source->mute = true;
  output->samples.clear();
  Step(0.1f);
  EXPECT_FLOAT_EQ(output->samples[0], 0.0f);
  EXPECT_FALSE(mixer->SetFloat("Nope", 1));
  EXPECT_TRUE(mixer->SetFloat("Music/Volume", 0));
  mixer->FindSnapshot("Quiet")->TransitionTo(0);
  ASSERT_TRUE(mixer->GetFloat("Music/Volume", db));
  EXPECT_EQ(db, 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakeAndListeners) {
  auto* go = GameObject::Create("auto");
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>();
  source->clip = Clip(1.0f);
  EXPECT_FALSE(source->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  int before = AudioListener::ActiveCount();
  go->AddComponent<AudioListener>();
  EXPECT_EQ(AudioListener::ActiveCount(), before + 1);
}

}  // namespace
}  // namespace Engine
