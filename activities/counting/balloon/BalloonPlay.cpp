/*
 * Keeps balloons going round between the lanes and a waiting queue: AddBalloon makes and pools
 * them, EnrollBalloon queues them, LaunchWaitingBalloons starts the one at the front, and
 * RecycleBalloon puts it at the back again. The queue, the pool and the previous lane belong to
 * the caller and are changed through references. The other functions handle the hint hand, the
 * sounds and the end of play.
 */
#include "activities/counting/balloon/BalloonPlay.h"

#include <utility>

#include "activities/common/ActivityBase.h"
#include "activities/counting/balloon/BalloonLanes.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"

namespace ZentriExerciseBalloonPop {

void PlaceUnder(Balloon* balloon, Engine::Transform* lane) {
  auto* t = balloon->transform();
  t->SetParent(lane, false);
  t->SetLocalPosition({});
  t->SetLocalRotation(Engine::Quaternion::identity());
  t->SetLocalScale(Engine::Vector3::one());
}

Engine::Transform* NextLane(const LaneList& parents, int& prevParentIndex) {
  int lane = BalloonLanes::NextLane(static_cast<int>(parents.size()), prevParentIndex);
  prevParentIndex = lane;
  return parents[lane].Get();
}

void AddBalloon(const Engine::TemplateAsset& balloonTemplate, Engine::Transform* lane,
                IBalloonPopManager* manager, int item, BalloonList& balloons) {
  auto* balloon = balloonTemplate.Instantiate(lane)->GetComponent<Balloon>();
  if (!balloon) return;
  balloon->manager = manager;
  balloon->Init(item);
  balloons.emplace_back(balloon);
}

void EnrollBalloon(Balloon* balloon, const LaneList& parents, int& prevParentIndex, BalloonList& waiting) {
  PlaceUnder(balloon, NextLane(parents, prevParentIndex));
  waiting.emplace_back(balloon);
}

// The speed is drawn anew because Failed or SetPositionAsPercentage may have changed it, and the
// balloon is hidden before it joins the queue.
void RecycleBalloon(Balloon* balloon, const LaneList& parents, int& prevParentIndex, BalloonList& waiting) {
  PlaceUnder(balloon, NextLane(parents, prevParentIndex));
  balloon->ResetSpeed();
  balloon->StopMove();
  waiting.emplace_back(balloon);
}

// The queue and the values behind `fields` are held by reference across the waits, so they must
// outlive the routine. With a limit of 2 and four balloons waiting, three are launched and one
// stays until another joins it or the limit drops.
Engine::Routine LaunchWaitingBalloons(SpawnerFields fields, BalloonList& waiting, std::function<bool()> done,
                                      bool endsWhileWaiting) {
  for (;;) {
    if (done()) co_return;
    Engine::WaitUntil enoughWaiting([&fields, &waiting, &done, endsWhileWaiting] {
      return (endsWhileWaiting && done()) ||
             static_cast<int>(waiting.size()) >= fields.limitOfWaitingBalloons;
    });
    co_await enoughWaiting;
    if (endsWhileWaiting) {
      // A limit of 0 lets the first wait pass on an empty queue; this one holds until there is a
      // balloon to launch, so the pause starts from then.
      Engine::WaitUntil anyWaiting([&waiting, &done] { return done() || !waiting.empty(); });
      co_await anyWaiting;
      if (done()) co_return;
    }
    co_await Engine::WaitForSeconds(Engine::Random::Range(fields.startMinTime, fields.startMaxTime));
    // The last answer may come during the pause: nothing is launched after it.
    if (endsWhileWaiting && done()) co_return;
    // The queue may have changed during the pause, and a queued balloon may be gone: it is taken
    // out of the queue but not started.
    if (!waiting.empty()) {
      Engine::Ref<Balloon> next = waiting.front();
      waiting.erase(waiting.begin());
      if (next) next->StartMove();
    }
  }
}

void HideHand(Engine::GameObject* handObj) {
  if (!handObj) return;
  if (auto* animator = handObj->GetComponent<Engine::Animator>()) {
    auto state = animator->GetCurrentAnimatorStateInfo(0);
    if (!state.IsName("init") && !state.IsName("touch_fade_out")) animator->SetTrigger("fadeout");
  }
  auto* hand = handObj->transform();
  // The hand moves up to its parent's own parent and keeps its place in the world, so it fades
  // where it is while the balloon rises on.
  if (hand->parent()) hand->SetParent(hand->parent()->parent(), true);
}

void WrongTap(Balloon* balloon, const Orvane::MasterInfoZentriBalloonPop& row) {
  EngineExtension::PlaySound(EngineExtension::GetRandom(row.WrongAnswerAudio), kBalloonSounds, false, 2);
  balloon->Failed();
}

Engine::Vector3 ScreenPoint(Balloon* balloon) {
  if (auto* camera = Engine::Camera::main())
    return camera->WorldToScreenPoint(balloon->transform()->position());
  return {};
}

void PlayReported(const std::string& sound, std::function<void()> onComplete) {
  Activities::ActivityBase::ReportAudio(sound);
  EngineExtension::PlaySound(sound, kBalloonSounds, false, 1, std::move(onComplete));
}

void EndOfPlay(Engine::Button* backButton, std::optional<std::vector<std::string>> outro) {
  SoundManager::AllStop();
  if (backButton) backButton->gameObject()->SetActive(false);
  Lessons::SequenceManager::S_Outro(std::move(outro), 1.0f);
}

}  // namespace ZentriExerciseBalloonPop
