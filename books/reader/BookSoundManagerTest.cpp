/*
 * Plays short generated clips through the channel manager and checks which channel each gets, then
 * runs a clip fade frame by frame. The fixture builds the sound manager and the book object and
 * steps once, so a test begins with free channels. Channel tests rely on the number PlayClip
 * returns, which depends on the calls made earlier in the same test. Fade tests make their own
 * source and object, because a fade destroys the object it was given.
 */
#include "books/reader/BookSoundManager.h"

#include <gtest/gtest.h>

#include "engine/sound/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace VeskBook2 {
namespace {

class BookSoundManagerTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    auto* sounds = Engine::GameObject::Create("SoundManager");
    sounds->AddComponent<Engine::AudioSource>();
    sounds->AddComponent<SoundManager>();
    Engine::GameObject::Create("Book")->AddComponent<BookSoundManager>();
    // Lets Start run and free the channels; until then their flags read busy.
    Step();
  }
  static std::shared_ptr<Engine::AudioClip> Clip(float seconds) {
    // One channel at 1000 samples a second makes a sample a millisecond: Clip(0.5f) has 500.
    return Engine::AudioClip::Create("clip", static_cast<int>(seconds * 1000), 1, 1000);
  }
};

TEST_F(BookSoundManagerTest, LowestFreeChannelIsTaken) {
  EXPECT_EQ(BookSoundManager::PlayClip(Clip(5), 0.5f), 0);
  EXPECT_EQ(BookSoundManager::PlayClip(Clip(5), 0.5f), 1);
  EXPECT_EQ(BookSoundManager::PlayClip(Clip(5), 0.5f), 2);
  // Channels 1 and 2 are still playing, so the next search must go back to 0 instead of on to 3.
  BookSoundManager::StopSound(0);
  EXPECT_TRUE(BookSoundManager::IsFree(0));
  EXPECT_EQ(BookSoundManager::PlayClip(Clip(5), 0.5f), 0);
  EXPECT_EQ(SoundManager::FindAudioSource(0)->isPlaying(), true);
}

TEST_F(BookSoundManagerTest, AllBusyReplacesChannelZero) {
  std::vector<std::shared_ptr<Engine::AudioClip>> clips;
  for (int i = 0; i < BookSoundManager::kChannels; ++i) {
    clips.push_back(Clip(5));
    EXPECT_EQ(BookSoundManager::PlayClip(clips.back(), 0), i);
  }
  auto last = Clip(5);
  EXPECT_EQ(BookSoundManager::PlayClip(last, 0), 0);
  EXPECT_EQ(SoundManager::FindAudioSource(0)->clip, last);
  BookSoundManager::StopSoundAll();
  for (int i = 0; i < BookSoundManager::kChannels; ++i) EXPECT_TRUE(BookSoundManager::IsFree(i));
}

TEST_F(BookSoundManagerTest, ChannelWhoseSoundEndedIsFreeAgain) {
  EXPECT_EQ(BookSoundManager::PlayClip(Clip(0.5f), 0), 0);
  EXPECT_EQ(BookSoundManager::PlayClip(Clip(5), 0), 1);
  // The half-second clip is over and the five-second one is not. Nobody called StopSound, so
  // channel 0's flag is still busy and it is offered again only because its source stopped.
  StepSeconds(1);
  EXPECT_FALSE(SoundManager::FindAudioSource(0)->isPlaying());
  EXPECT_EQ(BookSoundManager::PlayClip(Clip(5), 0), 0);
  EXPECT_EQ(BookSoundManager::PlayClip(Clip(5), 0), 2);
}

TEST_F(BookSoundManagerTest, FadeFollowsTheClip) {
  auto* object = Engine::GameObject::Create("Fade");
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->clip = Clip(10);
  auto* fade = object->AddComponent<BookSoundFade>();
  // With a 10 s clip and a 1 s fade the volume rises until 1 s, holds until 9 s and then falls: at
  // 9.5 s it is 1 - (9.5 - 9) / 1 = 0.5.
  fade->SetFade(source, 3, object, 1);
  EXPECT_EQ(source->volume(), 0);
  struct Case {
    float until, volume;
  };
  float t = 0;
  for (auto [until, volume] : {Case{0.5f, 0.5f}, Case{1.0f, 1}, Case{9.0f, 1}, Case{9.5f, 0.5f}}) {
    // The time carries over from case to case, and the small margin keeps float rounding from
    // adding a frame.
    for (; t < until - 1e-4f; t += 0.1f) Step(0.1f);
    EXPECT_NEAR(source->volume(), volume, 0.02f) << until;
  }
  Engine::Ref<Engine::GameObject> held(object);
  // Reaches about 9.9 s, still inside the clip; the next 0.2 s pass its end, where the fade
  // destroys the object.
  StepSeconds(0.4f, 0.1f);
  EXPECT_TRUE(held);
  StepSeconds(0.2f, 0.1f);
  EXPECT_FALSE(held);
}

TEST_F(BookSoundManagerTest, StopSoundByMask) {
  auto make = [&](int type) {
    auto* object = Engine::GameObject::Create("Fade");
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->clip = Clip(10);
    object->AddComponent<BookSoundFade>()->SetFade(source, type, object, 1);
    return object;
  };
  // Mask 2 shares a bit with type 3 (binary 11) but not with type 4 (binary 100).
  Engine::Ref<Engine::GameObject> three(make(3)), four(make(4));
  three->GetComponent<BookSoundFade>()->StopSound(2);
  four->GetComponent<BookSoundFade>()->StopSound(2);
  Step();
  EXPECT_FALSE(three);
  EXPECT_TRUE(four);
}

}  // namespace
}  // namespace VeskBook2
