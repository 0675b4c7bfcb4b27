#pragma once
// Test helper of the activity frame: a fresh world with the frame's template, a sound manager,
// exact-length voices as resources, the root object's operations and the learning events
// recorded, and a stand-in activity that drives the frame as the activities do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/progress/StorageDataController.h"
#include "lessons/state/Exercises.h"
#include "lessons/state/FakeLearningEventsTest.h"
#include "lessons/state/LessonRoot.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace Lessons {

// The activity of the tests: sets the frame up when it starts and counts its game starts.
class TestActivity : public Engine::MonoBehaviour {
 public:
  int gameStarts = 0;
  SequenceManager::Texts outroTexts{"Great!", "Super!"};
  SequenceManager::Texts outroSounds{"outro_a", "outro_b"};
  std::string introText = "Find the cat!";
  std::string introSound = "intro";

 protected:
  void Start() override {
    Engine::Ref<TestActivity> self = this;
    SequenceManager::SetSequence(SequenceManager::CharacterIndex::kivo, introText, outroTexts, "Sounds_test",
                                 "Sounds_common", introSound, outroSounds, [self] {
                                   if (self) ++self->gameStarts;
                                 });
  }
};

class FrameTest : public Engine::TestWorld {
 protected:
  FrameTest() {
    SequenceManager::RegisterTemplate();
    auto* sounds = Engine::GameObject::Create("SoundManager");
    sounds->AddComponent<Engine::AudioSource>();
    sounds->AddComponent<SoundManager>();
    Voice("Sounds_test/intro", 1.0f);
    Voice("Sounds_common/outro_a", 1.0f);
    Voice("Sounds_common/outro_b", 1.0f);
    Voice("Sounds_common/common_learn_end_fanfare", 2.0f);
  }

  static void Voice(const std::string& path, float seconds) {
    Engine::Resources::Register(path,
                                Engine::AudioClip::Create(path, static_cast<int>(seconds * 1000), 1, 1000));
  }

  // A root object whose operations are recorded in `calls`; `lastPage` answers CheckLastActivity.
  void InstallRoot() {
    auto& root = LessonRoot::Current();
    root.present = true;
    store = std::make_unique<Lessons::StorageDataController>("p-1");
    root.dataController = [this] { return store.get(); };
    root.clearExercise = [this](LessonRoot::Action done) {
      calls.push_back("clear");
      if (done) done();
    };
    root.checkLastActivity = [this] { return lastPage; };
    root.goToNextActivity = [this] { calls.push_back("next"); };
    root.isAdaptiveActivity = [this] { return adaptive; };
    root.gotoAdaptiveActivity = [this] { calls.push_back("adaptive"); };
    root.showRewardPopup = [this](std::function<void(bool)> answer) {
      calls.push_back("reward");
      rewardAnswer = std::move(answer);
    };
    root.repeatExercise = [this] { calls.push_back("repeat"); };
    root.lessonClearExercise = [this] { calls.push_back("lessonClear"); };
    root.clearCurriculum = [this](bool back) { calls.push_back(back ? "curriculum:back" : "curriculum"); };
    root.showDailySystemPopup = [this](LessonRoot::Action done) {
      calls.push_back("daily");
      if (done) done();
    };
    root.beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
    root.reloadCurrentScene = [this] { calls.push_back("reload"); };
    root.stopDelayAction = [this] { calls.push_back("stopDelay"); };
  }

  // The page's visit is open, as the loading scene leaves it.
  TestActivity* StartActivity() {
    events->visitOpen = true;
    auto* activity = Engine::GameObject::Create("Activity")->AddComponent<TestActivity>();
    Step();
    return activity;
  }
  static SequenceManager* Frame() { return SequenceManager::Instance(); }
  static float BubbleScale() { return Frame()->bubbleImage->transform()->localScale().x; }
  static float CharacterX() { return Frame()->charImage->transform()->localPosition().x; }
  static bool ButtonsShown() { return Frame()->nextButton->transform()->localScale().x > 0.99f; }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

  Peers::TestInstall install;
  // The frame's texts, audio, unit opens and closes in order.
  std::shared_ptr<FakeLearningEvents> events = FakeLearningEvents::Install();
  std::vector<std::string>& heard = events->heard;
  std::vector<std::string> calls;
  std::unique_ptr<Lessons::StorageDataController> store;
  std::function<void(bool)> rewardAnswer;
  bool lastPage = false;
  bool adaptive = false;
};

}  // namespace Lessons
