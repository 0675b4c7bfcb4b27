#pragma once
// What the balloon-pop managers share: the lanes, the pooled balloons and their waiting queue,
// the spoken prompt, the reminder's start and stop, the hint hand's hiding and the end of play.
// `T` is the manager itself (its single instance); it gives the number of questions and its
// reminder routine.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/counting/balloon/Balloon.h"
#include "activities/counting/balloon/BalloonLanes.h"
#include "activities/counting/balloon/CountIndicator.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseBalloonPop {

// A balloon back under `lane` at its origin, unturned and unscaled.
void PlaceUnder(Balloon* balloon, Engine::Transform* lane);

template <class T>
class AbstractBalloonPopManager : public Activities::ActivityManager<T>, public IBalloonPopManager {
  using Base = Activities::ActivityManager<T>;

 public:
  using Row = Orvane::MasterInfoZentriBalloonPop;
  using Action = Activities::ActivityBase::Action;
  static constexpr float tutorialHandFadeAnimTime = 1.033f;
  static constexpr float tutorialHandTouchAnimTime = 0.367f;
  static constexpr const char* SoundBundlePath = "Sounds_zentri_balloon_pop";

  // Set in the scene.
  float startMinTime = 0.5f, startMaxTime = 1.5f;
  int LimitOfWaitingBalloons = 1;
  std::shared_ptr<Engine::TemplateAsset> balloonTemplate, handTemplate;
  std::vector<Engine::Ref<Engine::Transform>> parents;

  std::vector<Engine::Ref<Balloon>> balloons;
  std::vector<Engine::Ref<Balloon>> waitingBalloons;
  Engine::Ref<Engine::GameObject> handObj;
  int prevParentIndex = 0;
  std::optional<Row> info;
  Engine::Ref<CountIndicator> countIndicator;
  std::shared_ptr<Engine::AudioClip> correctSfx;
  int currentCount = 0;
  bool isCleared = false, inTutorial = false, clickedInTutorial = false, isPlayingCorrectSound = false;
  bool isComplete = false;

  // A popped or risen balloon: to a lane by the lane rule, reset, hidden and queued.
  void BalloonReachedTop(Balloon* balloon) override {
    PlaceUnder(balloon, GetRandomParent());
    balloon->ResetSpeed();
    balloon->StopMove();
    waitingBalloons.emplace_back(balloon);
  }

  // Reported as audio played, then played on channel 1.
  void PlaySoundForDataCollection(const std::string& sound, Action onComplete = {}) {
    Base::ReportAudio(sound);
    EngineExtension::PlaySound(sound, SoundBundlePath, false, 1, std::move(onComplete));
  }

 protected:
  using Base::Base;

  // How many questions the play asks; the spawner ends once they are answered.
  virtual int QuestionCount() const = 0;
  // The reminder, started after each question but the last.
  virtual Engine::Routine Affordance() = 0;

  void Awake() override {
    Base::RegisterInstance();
    Base::TakeExercise();
    Base::BindBack(typename Base::BackRule{});
    countIndicator = Base::template GetComponent<CountIndicator>();
  }

  void OnDestroy() override {
    SoundManager::AllStop();
    Base::OnDestroy();
  }

  void OnLeaving() override {
    SoundManager::AllStop();
    Base::StopAllRoutines();
  }

  // A balloon of `item` made from the template under lane 0, answering to this manager.
  void AddBalloon(int item) {
    auto* balloon = balloonTemplate->Instantiate(parents[0].Get())->template GetComponent<Balloon>();
    if (!balloon) return;
    balloon->manager = this;
    balloon->Init(item);
    balloons.emplace_back(balloon);
  }

  Engine::Transform* GetRandomParent() {
    int lane = BalloonLanes::NextLane(static_cast<int>(parents.size()), prevParentIndex);
    prevParentIndex = lane;
    return parents[lane].Get();
  }

  void EnrollBalloonToWaitings(Balloon* balloon) {
    PlaceUnder(balloon, GetRandomParent());
    waitingBalloons.emplace_back(balloon);
  }

  // Launches the first waiting balloon, after a random pause, each time at least
  // LimitOfWaitingBalloons wait. `endsWhileWaiting`: the last answer ends it at once, else at its
  // next pass (after one more launch).
  Engine::Routine StartMoveIfShowingBalloonsLessThanLimit(bool endsWhileWaiting) {
    auto done = [this] { return currentCount >= QuestionCount(); };
    for (;;) {
      if (done()) co_return;
      Engine::WaitUntil enoughWaiting([this, done, endsWhileWaiting] {
        return (endsWhileWaiting && done()) ||
               static_cast<int>(waitingBalloons.size()) >= LimitOfWaitingBalloons;
      });
      co_await enoughWaiting;
      if (endsWhileWaiting) {
        Engine::WaitUntil anyWaiting([this, done] { return done() || !waitingBalloons.empty(); });
        co_await anyWaiting;
        if (done()) co_return;
      }
      co_await Engine::WaitForSeconds(Engine::Random::Range(startMinTime, startMaxTime));
      // The last answer may come during the pause: nothing is launched after it.
      if (endsWhileWaiting && done()) co_return;
      if (!waitingBalloons.empty()) {
        Engine::Ref<Balloon> next = waitingBalloons.front();
        waitingBalloons.erase(waitingBalloons.begin());
        if (next) next->StartMove();
      }
    }
  }

  void StartAffordance() {
    StopAffordance();
    affordance_ = Base::StartRoutine(Affordance());
  }

  void StopAffordance() {
    if (affordance_.IsRunning()) Base::StopRoutine(affordance_);
  }

  // The hand's loop stops; the hand fades out (unless it is out already) and leaves the balloon.
  void HideTutorialHand() {
    if (handLoop_.IsRunning()) Base::StopRoutine(handLoop_);
    if (!handObj) return;
    if (auto* animator = handObj->template GetComponent<Engine::Animator>()) {
      auto state = animator->GetCurrentAnimatorStateInfo(0);
      if (!state.IsName("init") && !state.IsName("touch_fade_out")) animator->SetTrigger("fadeout");
    }
    auto* hand = handObj->transform();
    if (hand->parent()) hand->SetParent(hand->parent()->parent(), true);
  }

  // A wrong tap: a random wrong sound on channel 2 and the balloon sent up fast.
  void Wrong(Balloon* balloon) {
    EngineExtension::PlaySound(EngineExtension::GetRandom(info->WrongAnswerAudio), SoundBundlePath, false, 2);
    balloon->Failed();
  }

  // Where the main camera shows the balloon (the origin without a camera).
  static Engine::Vector3 ScreenPoint(Balloon* balloon) {
    if (auto* camera = Engine::Camera::main())
      return camera->WorldToScreenPoint(balloon->transform()->position());
    return {};
  }

  // Every sound and routine stops, the back button hides and the outro follows in 1 s.
  void EndPlay(std::optional<Activities::ActivityBase::Texts> outro) {
    SoundManager::AllStop();
    StopAffordance();
    if (handLoop_.IsRunning()) Base::StopRoutine(handLoop_);
    if (Base::backButton) Base::backButton->gameObject()->SetActive(false);
    Lessons::SequenceManager::S_Outro(std::move(outro), 1.0f);
    isComplete = true;
  }

  Engine::RoutineHandle affordance_, handLoop_;
  bool popDone_ = false;
};

}  // namespace ZentriExerciseBalloonPop
