/*
 * Deals a round's words to the pieces and acts on them together: locking, showing, animating and
 * recording their home positions. The manager passes in its pools; one answer and random wrong
 * words are chosen, shuffled and given out in piece order. Two help routines, started by the
 * tutorial widget's callbacks, show a hand moving to the speaker or play a hint animation. Both
 * pause the help timer and lock the pieces while they run, then undo this at the end, so an early
 * exit added between those steps would leave the game locked.
 */
#include "activities/phonics/phoneme_identity/PhonemeIdentityPotionGroup.h"

#include <algorithm>
#include <memory>

#include "activities/common/Feedback.h"
#include "activities/common/Shuffles.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityHat.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityPotion.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"

using Lessons::ExerciseTutorial;

namespace PhonemeIdentity {

void PhonemeIdentityPotionGroup::Awake() {
  if (!animator) animator = GetComponent<Engine::Animator>();
  potions.clear();
  for (auto* potion : GetComponentsInChildren<PhonemeIdentityPotion>()) potions.emplace_back(potion);
  // Home positions are recorded when this message arrives, not at waking, so they are those the
  // pieces have at that moment.
  OnMessage("SetPotionPos", [this] { SetPotionPos(); });
}

// The round's answer comes first and wrong words from randomly drawn groups fill the list up to
// the number of pieces. Entries are compared by kind, index and word together, so the same row
// entry is not dealt twice, while equal words at different indexes count as different.
void PhonemeIdentityPotionGroup::SetChoiceList(const Pool& answerPool, const WrongPool& wrongPool) {
  choiceIdxList.clear();
  choiceIdxList.push_back(answerPool.at(manager_->RoundIdx));
  std::vector<int> keys;
  // Group numbers can have a gap where the drawn phoneme's group was left out, so a random place
  // in this list is drawn and not a group number.
  for (const auto& [k, group] : wrongPool) keys.push_back(k);
  while (choiceIdxList.size() != potions.size()) {
    const Pool& group = wrongPool.at(keys[Engine::Random::Range(0, static_cast<int>(keys.size()))]);
    const PhonemeIdentityPotionInfo* pick = nullptr;
    do {
      pick = &group[Engine::Random::Range(0, static_cast<int>(group.size()))];
    } while (std::find(choiceIdxList.begin(), choiceIdxList.end(), *pick) != choiceIdxList.end());
    choiceIdxList.push_back(*pick);
  }
}

Engine::Routine PhonemeIdentityPotionGroup::InitializePotions(const Pool& answerPool,
                                                              const WrongPool& wrongPool) {
  SetChoiceList(answerPool, wrongPool);
  // Without this shuffle the first piece would carry the answer in every round.
  Activities::Shuffle(choiceIdxList);
  // Pieces are set up one after another, and Initialize waits a frame in each, so six pieces take
  // about six frames before the spawn animation is triggered.
  for (size_t i = 0; i < potions.size(); ++i)
    if (potions[i]) co_await potions[i]->Initialize(choiceIdxList[i]);
}

// The words follow the order of the pieces, as the list is kept as it was after the shuffle;
// DropFlow records them as the choices on offer.
std::vector<std::string> PhonemeIdentityPotionGroup::CurrentPotionsKeyword() const {
  std::vector<std::string> words;
  for (const auto& choice : choiceIdxList) words.push_back(choice.keyword);
  return words;
}

void PhonemeIdentityPotionGroup::SetPotionPos() {
  for (auto& potion : potions)
    if (potion) potion->SetPos();
}

void PhonemeIdentityPotionGroup::SetAniTrigger(const char* trigger) {
  Activities::Trigger(animator, trigger);
}

void PhonemeIdentityPotionGroup::SetAnimatorEnabled(bool enabled) {
  if (animator) animator->SetEnabled(enabled);
}

// The piece given as `except` keeps its current flag.
void PhonemeIdentityPotionGroup::SetAbleTouch(bool enable, const PhonemeIdentityPotion* except) {
  for (auto& potion : potions)
    if (potion && potion.Get() != except) potion->AbleTouch = enable;
}

// Works through the stored references, so it also reaches a piece that now hangs under the hat's
// point.
void PhonemeIdentityPotionGroup::SetActivePotions(bool enable) {
  for (auto& potion : potions)
    if (potion && potion->gameObject()->activeSelf() != enable) potion->gameObject()->SetActive(enable);
}

// Speaks the instruction again while the hand moves from a random piece to the speaker. The pieces
// open again when both the movement and the speech have ended.
Engine::Routine PhonemeIdentityPotionGroup::TutorialFlow() {
  auto* manager = manager_.Get();
  if (!manager || !tutoHand || potions.empty()) co_return;
  const auto& r = *manager->info;
  ExerciseTutorial::Pause();
  SetAbleTouch(false);
  auto ended = std::make_shared<bool>(false);
  manager->ReportAudio(r.InstructionText[manager->LessonIdx]);
  EngineExtension::PlayOneShotSound(r.InstructionAudio[manager->LessonIdx],
                                    PhonemeIdentityManager::SOUND_BUNDLE_NAME,
                                    static_cast<int>(SoundIndex::SFX), [ended] { *ended = true; });

  auto& piece = potions[Engine::Random::Range(0, static_cast<int>(potions.size()))];
  Engine::Transform* hand = tutoHand->transform();
  // The piece's and the speaker's local positions are used directly as the hand's, which fits as
  // long as their parents share one coordinate space.
  Engine::Vector3 start = piece ? piece->transform()->localPosition() : Engine::Vector3{};
  start.y += manager->Look().handLift;
  hand->SetLocalPosition(start);
  Engine::Vector3 speaker = manager->hat ? manager->hat->SpeakerPos() : Engine::Vector3{};
  Engine::Vector3 target{speaker.x, speaker.y, -300};
  tutoHand->SetActive(true);
  if (tutoHandAnimator) {
    tutoHandAnimator->SetTrigger("fadein");
    tutoHandAnimator->SetInteger("type", 2);
  }
  co_await Engine::WaitForSeconds(2.0f);
  // t gains 0.1 per second up to 0.4, so the hand travels for about 4 seconds, covering a growing
  // share of the remaining way. It travels towards z = -300 and is then set on the speaker's own
  // position, which also closes the distance left over.
  for (float t = 0; t < 0.4f;) {
    t += 0.1f * Engine::Time::deltaTime();
    Engine::Vector3 at = hand->localPosition();
    hand->SetLocalPosition(at + (target - at) * std::min(t, 1.0f));
    co_await Engine::NextFrame();
  }
  hand->SetLocalPosition(speaker);
  Engine::WaitUntil instructed([ended] { return *ended; });
  co_await instructed;
  if (tutoHandAnimator) tutoHandAnimator->SetTrigger("fadeout");
  co_await Engine::WaitForSeconds(1.0f);
  ExerciseTutorial::Resume();
  tutoHand->SetActive(false);
  // The colour is reset after the hand is hidden, so a tint or transparency left by the fade does
  // not carry over to its next showing.
  if (hand->childCount() > 0)
    if (auto* image = hand->GetChild(0)->GetComponent<Engine::Image>())
      image->SetColor(Engine::Color::white());
  SetAbleTouch(true);
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Resume();
}

Engine::Routine PhonemeIdentityPotionGroup::AffordanceFlow() {
  auto* manager = manager_.Get();
  if (!manager) co_return;
  const auto& r = *manager->info;
  ExerciseTutorial::Pause();
  SetAbleTouch(false);
  // The animator is off while the pieces are open, so it has to run again before "Affordance" is
  // triggered.
  SetAnimatorEnabled(true);
  // Starts as true so that the wait below ends at once when affordanceCount gives no turn to the
  // spoken hint; the animation plays either way.
  auto ended = std::make_shared<bool>(true);
  if (affordanceCount.Next()) {
    *ended = false;
    manager->ReportAudio(r.AffordanceText);
    EngineExtension::PlayOneShotSound(r.AffordanceAudio[manager->LessonIdx],
                                      PhonemeIdentityManager::SOUND_BUNDLE_NAME,
                                      static_cast<int>(SoundIndex::SFX), [ended] { *ended = true; });
  }
  SetAniTrigger("Affordance");
  Engine::WaitUntil spoken([ended] { return *ended; });
  co_await spoken;
  SetAniTrigger("AffordanceDone");
  // Leaves half a second for the closing animation before the animator is switched off and
  // dragging is allowed again.
  co_await Engine::WaitForSeconds(0.5f);
  SetAnimatorEnabled(false);
  SetAbleTouch(true);
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Resume();
}

}  // namespace PhonemeIdentity
