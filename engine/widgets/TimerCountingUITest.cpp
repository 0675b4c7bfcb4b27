#include "engine/widgets/TimerCountingUI.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/sound/SoundManager.h"
#include "engine/widgets/NumberCounter.h"
#include "engine/widgets/TimerCountCountingUI.h"
#include "platform/runtime/Format.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"

namespace {

class CountingWidgetsTest : public Engine::TestWorld {
 protected:
  template <class T>
  T* Widget() {
    auto* go = Engine::GameObject::Create("Widget");
    go->SetActive(false);
    auto* widget = go->AddComponent<T>();
    return widget;
  }
  static Engine::Text* NewText(const char* name) {
    return Engine::GameObject::Create(name)->AddComponent<Engine::Text>();
  }
  static std::shared_ptr<Engine::AudioClip> Clip() { return Engine::AudioClip::Create("tick", 500, 1, 1000); }
};

TEST_F(CountingWidgetsTest, ClockTextsAreTheTwoDigitFormatOfMinutesAndSeconds) {
  auto* minute = NewText("Minute");
  auto* second = NewText("Second");
  for (float seconds : {0.0f, 0.4f, 9.99f, 59.5f, 60.0f, 125.2f, 5999.0f, 6000.0f, 61234.5f, -3.5f, -75.0f}) {
    TimerCountingUI::ShowTime(seconds, minute, second);
    EXPECT_EQ(minute->text(), Engine::Format("{0:00}", static_cast<int>(seconds / 60.0f))) << seconds;
    EXPECT_EQ(second->text(), Engine::Format("{0:00}", static_cast<int>(std::fmod(seconds, 60.0f))))
        << seconds;
  }
}

TEST_F(CountingWidgetsTest, ClockShowsMinutesAndSecondsAndTurnsItsHand) {
  auto* clock = Widget<TimerCountingUI>();
  clock->Minute = NewText("Minute");
  clock->Second = NewText("Second");
  clock->SecondHands = Engine::GameObject::Create("Hand")->transform();
  clock->gameObject()->SetActive(true);
  EXPECT_EQ(clock->Minute->text(), "00");
  EXPECT_EQ(clock->endTime, 6000.0f);
  clock->PlayTimer();
  StepSeconds(1.0f, 0.25f);
  EXPECT_NEAR(clock->SecondHands->localEulerAngles().z, 360.0f - 36.0f, 0.01f);
  clock->time = 125.2f;
  Step(0.5f);
  EXPECT_EQ(clock->Minute->text(), "02");
  EXPECT_EQ(clock->Second->text(), "05");
  clock->PauseTimer();
  Step(10.0f);
  EXPECT_NEAR(clock->time, 125.7f, 1e-3f);
  EXPECT_EQ(clock->Second->text(), "05");

  // At the end the finish callback runs once and the texts keep the last running frame.
  int finished = 0;
  clock->onFinish = [&] { ++finished; };
  clock->time = 5999.5f;
  clock->PlayTimer();
  Step(0.4f);
  StepFrames(3, 0.4f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(clock->isPlaying);
  EXPECT_EQ(clock->Minute->text(), "99");
  EXPECT_EQ(clock->Second->text(), "59");
  clock->StopTimer();
  EXPECT_EQ(clock->time, 0.0f);
  EXPECT_EQ(clock->Minute->text(), "00");
  EXPECT_EQ(clock->SecondHands->localRotation(), Engine::Quaternion::identity());
}

TEST_F(CountingWidgetsTest, CountClockEndsAtItsLimitAndIgnoresCountsWhenStopped) {
  auto* sounds = Engine::GameObject::Create("SoundManager");
  sounds->AddComponent<Engine::AudioSource>();
  sounds->AddComponent<SoundManager>();
  auto* clock = Widget<TimerCountCountingUI>();
  clock->CountText = NewText("Count");
  auto* sliderObject = Engine::GameObject::Create("Slider");
  clock->TimerSlider = sliderObject->AddComponent<Engine::Slider>();
  int sliderEvents = 0;
  clock->TimerSlider->onValueChanged.AddListener([&](float) { ++sliderEvents; });
  auto* particles = Engine::GameObject::Create("Particles")->AddComponent<Engine::ParticleSystem>();
  particles->main.duration = 0.5f;
  clock->particleSystem = particles;
  clock->audioClip = Clip();
  clock->gameObject()->SetActive(true);
  clock->SetEndTime(10);
  clock->SetCountLimit(3);

  int completed = 0;
  clock->Counting(true, [&] { ++completed; });
  EXPECT_EQ(clock->GetCurrCount(), 0);
  clock->PlayTimer();
  Step(5.0f);
  EXPECT_FLOAT_EQ(clock->TimerSlider->value(), 0.5f);
  EXPECT_EQ(sliderEvents, 0);

  int finished = 0;
  clock->onFinish = [&] { ++finished; };
  for (int i = 0; i < 3; ++i) clock->Counting(i == 0, [&] { ++completed; });
  EXPECT_EQ(clock->CountText->text(), "03");
  EXPECT_TRUE(particles->isPlaying());
  EXPECT_TRUE(SoundManager::FindAudioSource(0)->isPlaying());
  EXPECT_EQ(completed, 0);
  Step(0.1f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(clock->isPlaying);
  clock->Counting(false, [&] { ++completed; });
  EXPECT_EQ(clock->GetCurrCount(), 3);
  StepSeconds(0.6f);
  EXPECT_EQ(completed, 3);
  EXPECT_EQ(finished, 1);

  clock->StopTimer();
  EXPECT_EQ(clock->GetCurrCount(), 0);
  EXPECT_EQ(clock->CountText->text(), "00");
  EXPECT_EQ(clock->TimerSlider->value(), 0.0f);
  EXPECT_EQ(sliderEvents, 0);
}

TEST_F(CountingWidgetsTest, NumberCounterShowsTwoDigitsAndPlaysItsChange) {
  auto* sounds = Engine::GameObject::Create("SoundManager");
  sounds->AddComponent<Engine::AudioSource>();
  sounds->AddComponent<SoundManager>();
  auto* counter = Widget<Common::NumberCounter>();
  auto* label = Engine::GameObject::Create("Label", counter->transform())->AddComponent<Engine::Text>();
  auto* particles = Engine::GameObject::Create("Particles")->AddComponent<Engine::ParticleSystem>();
  particles->main.duration = 0.5f;
  counter->particleSystem = particles;
  counter->audioClip = Clip();
  counter->gameObject()->SetActive(true);
  ASSERT_EQ(counter->text.Get(), label);

  struct Case {
    int value;
    const char* shown;
  };
  int completed = 0;
  for (auto c : {Case{7, "07"}, Case{-3, "-03"}, Case{123, "123"}}) {
    counter->Set(c.value, false, [&] { ++completed; });
    EXPECT_EQ(label->text(), c.shown);
  }
  StepSeconds(1.0f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(SoundManager::FindAudioSource(0)->isPlaying());

  counter->Set(4, true, [&] { ++completed; });
  EXPECT_EQ(SoundManager::FindAudioSource(0)->clip, counter->audioClip);
  EXPECT_TRUE(SoundManager::FindAudioSource(0)->isPlaying());
  EXPECT_TRUE(particles->isPlaying());
  StepSeconds(0.3f);
  EXPECT_EQ(completed, 0);
  StepSeconds(0.3f);
  EXPECT_EQ(completed, 1);
}

}  // namespace
