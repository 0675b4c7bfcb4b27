/*
 * Runs a row of characters through a round as coroutines that the caller awaits: the choices are
 * handed out, the train rolls in or out, and words are spoken singly or in turn. The loops share
 * fennixs, filled in Awake, and skip entries whose character is gone. The demonstration and the
 * idle prompt are started from here and run on their own; both pause the exercise timer while they
 * show, so a path added to them has to reach Resume.
 */
#include "activities/phonics/rhyme_detection/DetectionBottomTrain.h"

#include <algorithm>

#include "activities/phonics/rhyme_detection/DetectionFennix.h"
#include "activities/phonics/rhyme_detection/DetectionQuiz.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Runtime.h"

using Lessons::ExerciseTutorial;

namespace RhymeDetection {

void DetectionBottomTrain::Awake() {
  // Found anew on every copy: the copied fields would still name the first train's parts.
  Animator = GetComponent<Engine::Animator>();
  // Emptied first because a copied train arrives with the source train's list; appending would
  // leave it driving both sets.
  fennixs.clear();
  for (auto* fennix : GetComponentsInChildren<DetectionFennix>(true)) fennixs.emplace_back(fennix);
  auto* hand = transform()->Find("TutorialHand");
  tutorialHand = hand ? hand->GetComponent<Engine::Animator>() : nullptr;
  if (hand) hand->gameObject()->SetActive(false);
  TrainOut = false;
  OnMessage("DoneTrainOut", [this] { DoneTrainOut(); });
}

// Pairs by position and stops at the shorter list: two choices for three characters leave the
// third with its old data. The list is taken by value so that it outlives the frames spent
// waiting.
Engine::Routine DetectionBottomTrain::CreateQuiz(std::vector<KeywordData> choiceList) {
  for (size_t i = 0; i < fennixs.size() && i < choiceList.size(); ++i)
    if (fennixs[i]) {
      auto created = fennixs[i]->CreateQuiz(choiceList[i]);
      co_await created;
    }
}

// Without forceMove the manager's IsRoundStart picks the direction, and with no manager the train
// comes in. The wait is a fixed second, not the end of the animation; the end of leaving is told
// by TrainOut.
Engine::Routine DetectionBottomTrain::MoveFennixs(bool forceMove) {
  SetTireAnimationTrigger("Move");
  bool leaving = forceMove || (manager && !manager->IsRoundStart);
  if (Animator) Animator->SetTrigger(leaving ? "Out" : "In");
  co_await Engine::WaitForSeconds(1.0f);
}

Engine::Routine DetectionBottomTrain::PlaySound(DetectionFennix* fennix, float after) {
  // Held as a Ref because the character may be destroyed during the waits; it is tested again
  // before the return to idle. With the default `after` the call takes about 1 + 0.5 seconds plus
  // a frame.
  Engine::Ref<DetectionFennix> character = fennix;
  if (!character || !manager) co_return;
  character->SetAnimationTrigger("Sound");
  DetectionManager::ReportAudio(character->Data.keyword);
  manager->PlayOneShotSound(character->Data.audio, SoundIndex::Word);
  co_await Engine::WaitForSeconds(1.0f);
  if (character) character->SetAnimationTrigger("SoundToIdle");
  co_await Engine::NextFrame();
  co_await Engine::WaitForSeconds(after);
}

Engine::Routine DetectionBottomTrain::PlayAllSound() {
  for (size_t i = 0; i < fennixs.size(); ++i) co_await PlaySound(fennixs[i].Get(), 1.0f);
}

// SetCollider(true, b) leaves only b touchable, SetCollider(false, b) blocks b and frees the
// others, and SetCollider(false) blocks the whole row.
void DetectionBottomTrain::SetCollider(bool enabled, DetectionFennix* fennix) {
  for (auto& f : fennixs)
    if (f) f->SetCollider(!fennix || f.Get() == fennix ? enabled : !enabled);
}

void DetectionBottomTrain::SetFennixAnimationBool(bool value) {
  for (auto& f : fennixs)
    if (f) f->SetAnimatorBool(value);
}

void DetectionBottomTrain::SetTireAnimationTrigger(const char* trigger) {
  for (auto& f : fennixs)
    if (f) f->SetTireAnimationTrigger(trigger);
}

// Gives the first match in row order, or null when no character holds the answer, which
// TutorialFlow tests for.
DetectionFennix* DetectionBottomTrain::SearchAnswerFennix() const {
  for (auto& f : fennixs)
    if (f && f->Data.isAnswer) return f.Get();
  return nullptr;
}

std::vector<std::string> DetectionBottomTrain::Keywords() const {
  std::vector<std::string> words;
  // A lost character adds an empty word, so that positions still match fennixs.
  for (auto& f : fennixs) words.push_back(f ? f->Data.keyword : std::string());
  return words;
}

void DetectionBottomTrain::StartTutorial() { StartRoutine(TutorialFlow()); }
void DetectionBottomTrain::StartAffordance() { StartRoutine(AffordanceFlow()); }

Engine::Routine DetectionBottomTrain::TutorialFlow() {
  if (!manager) co_return;
  ExerciseTutorial::Pause();
  DetectionManager::ReportAudio(manager->InstructionInfoText);
  manager->PlayOneShotSound(manager->InstructionInfo, SoundIndex::Sfx);
  Engine::Ref<DetectionFennix> answer = SearchAnswerFennix();
  Engine::Ref<DetectionQuiz> quiz = manager->CurrentQuiz();
  // Cleared by now (or nothing to show): the timer runs on, so the idle prompts still come.
  if (ExerciseTutorial::IsCleared() || !tutorialHand || !answer || !answer->Fennix || !quiz || !quiz->blank) {
    ExerciseTutorial::Resume();
    co_return;
  }
  Engine::Transform* hand = tutorialHand->transform();
  Engine::Vector3 at = answer->Fennix->transform()->position();
  // Two steps: the world position puts the hand over the figure, then only the local z is
  // replaced, keeping the x and y that came out of the first step.
  hand->SetPosition({at.x, at.y, -10});
  Engine::Vector3 local = hand->localPosition();
  hand->SetLocalPosition({local.x, local.y, -100});
  hand->gameObject()->SetActive(true);
  tutorialHand->SetTrigger("fadein");
  tutorialHand->SetInteger("type", 2);
  co_await Engine::WaitForSeconds(2.0f);
  for (float elapsed = 0;;) {
    elapsed += Engine::Time::deltaTime();
    float t = elapsed / 3.0f;
    // The quiz may go away during the slide. Breaking out, rather than returning, still fades the
    // hand and resumes the timer.
    if (!quiz) break;
    Engine::Vector3 from = hand->position(), blank = quiz->blank->position();
    Engine::Vector3 to{blank.x, blank.y, from.z};
    // The start is read anew each frame, so t is a share of the distance left, not of the whole
    // path: the hand speeds up towards the blank. From t = 1 the share is capped, so it lands
    // exactly there before the loop ends.
    hand->SetPosition(from + (to - from) * std::min(1.0f, t));
    if (t > 1) break;
    co_await Engine::NextFrame();
  }
  tutorialHand->SetTrigger("fadeout");
  co_await Engine::WaitForSeconds(1.0f);
  ExerciseTutorial::Resume();
  hand->gameObject()->SetActive(false);
  if (hand->childCount() > 0)
    if (auto* image = hand->GetChild(0)->GetComponent<Engine::SpriteRenderer>())
      image->color = Engine::Color::white();
}

Engine::Routine DetectionBottomTrain::AffordanceFlow() {
  if (!manager) co_return;
  // Next() chooses between the spoken instruction and the plain prompt sound; the animation and
  // the two-second pause follow either way.
  if (manager->AffordanceCount.Next()) {
    DetectionManager::ReportAudio(manager->AffordanceInfoText);
    manager->PlayOneShotSound(manager->AffordanceInfo, SoundIndex::Sfx);
  } else if (!manager->AffordanceSound.empty()) {
    manager->PlayOneShotSound(manager->AffordanceSound, SoundIndex::Sfx);
  }
  ExerciseTutorial::Pause();
  if (Animator) Animator->SetTrigger("Affordance");
  co_await Engine::WaitForSeconds(2.0f);
  ExerciseTutorial::Resume();
}

}  // namespace RhymeDetection
