/*
 * Deals one question's letters to the four characters and steers them until the question is left.
 * OnPlayStart draws and shuffles the letters, then Appear shows the characters, lets them talk in
 * turn and opens both input and clock. The hint and the tutorial each close input, play, and open
 * it again. All three go through OnEnableDragHandlers, which keeps the idle timer in step with the
 * input. dataManager must be set before the first deal.
 */
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelQuestion.h"

#include <memory>
#include <utility>

#include "activities/common/Shuffles.h"
#include "activities/phonics/consonant_short_vowel/CNSVDataCollection.h"
#include "activities/phonics/consonant_short_vowel/CNSVFerrisWheel.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Random.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;

namespace {

void PlayOnce(const ConsonantsAndShortVowelData* data, const std::string& sound,
              std::function<void()> onEnd = {}) {
  EngineExtension::PlayOneShotSound(sound, data ? data->soundFileBundleName : std::string(),
                                    SoundManager::FindIndex(), std::move(onEnd));
}

}  // namespace

// True means the letter must not join the list. c and k are tested both ways round because either
// may already be there: once c is dealt, a drawn k is refused.
bool ConsonantsAndShortVowelQuestion::CheckDuplicateException(
    const std::vector<ConsonantsAndShortVowelData::Letter>& list, const std::string& letter) {
  for (auto& entry : list) {
    if (entry->letter == letter) return true;
    if (entry->letter == "c" && letter == "k") return true;
    if (entry->letter == "k" && letter == "c") return true;
  }
  return false;
}

void ConsonantsAndShortVowelQuestion::OnPlayStart(int index, TimerState timerState) {
  onTimerState = std::move(timerState);
  ready_ = false;
  Activities::Shuffle(fennixIndex);
  if (onTimerState) onTimerState(false);

  currentQuestion = dataManager->letterQuestions[index];
  std::vector<ConsonantsAndShortVowelData::Letter> list{currentQuestion};
  const auto& wrong = dataManager->WrongLetter();
  // The last wrong letter is never drawn.
  int drawable = static_cast<int>(wrong.size()) - 1;
  // Starts from the asked letter and draws until there are four. A refused draw is repeated
  // without limit; this ends because the manager accepts a row only after EnoughWrongLetters has
  // passed it.
  while (list.size() <= 3) {
    auto drawn = wrong[Engine::Random::Range(0, drawable)];
    while (CheckDuplicateException(list, drawn->letter)) drawn = wrong[Engine::Random::Range(0, drawable)];
    list.push_back(drawn);
  }
  Activities::Shuffle(list);
  Activities::Shuffle(list);
  Activities::Shuffle(fennixIndex);
  letters_.clear();
  Engine::Ref<ConsonantsAndShortVowelQuestion> self = this;
  for (size_t i = 0; i < 4 && i < fennixs.size(); ++i) {
    // Just one character can match, since duplicates were refused. Its place is where the
    // tutorial's hand sets off.
    if (list[i]->letter == currentQuestion->letter)
      currentQuestionPos = fennixs[i]->transform()->localPosition();
    fennixs[i]->InitFennix(fennixIndex[i], list[i], dataManager,
                           [self](bool enable, const std::string& skin) {
                             // A character passes a skin name along with the switch, and the
                             // character wearing that skin is left as it is.
                             if (self) self->OnEnableDragHandlers(enable, skin);
                           });
    letters_.push_back(list[i]->letter);
  }
  CNSVDataCollection::Instance().SetRandomInfo(letters_);
  StartRoutine(Appear());
}

Engine::Routine ConsonantsAndShortVowelQuestion::Appear() {
  OnEnableDragHandlers(false, "");
  CommonDataCollectionManager::AudioPlayed(dataManager->InstructionSentence());
  PlayOnce(dataManager, dataManager->SfxAppearAudio());
  for (size_t i = 0; i < fennixs.size(); ++i) fennixs[i]->Appear(0.25f * i);
  // The last character starts at 0.75 s and its 0.5 s entrance ends at 1.25 s, so the talk begins
  // with all four in view.
  co_await Engine::WaitForSeconds(1.25f);
  // Awaiting each Talk before the next keeps the letter sounds apart.
  for (auto& fennix : fennixs) co_await fennix->Talk();
  OnEnableDragHandlers(true, "");
  ready_ = true;
  if (onTimerState) onTimerState(true);
}

// The delay grows with the character's index: 0 sends all off together, 0.2 would start them at 0,
// 0.2, 0.4 and 0.6 s.
void ConsonantsAndShortVowelQuestion::Exit(float duration) {
  ready_ = false;
  for (size_t i = 0; i < fennixs.size(); ++i) fennixs[i]->Exit(duration * i);
}

// Switches the handlers of all characters except the one wearing skinName, so one can go on with
// its drag while the rest are locked. An empty name exempts no character that wears a skin.
void ConsonantsAndShortVowelQuestion::OnEnableDragHandlers(bool enable, const std::string& skinName) {
  for (auto& fennix : fennixs)
    if (fennix && fennix->FennixSkinName() != skinName)
      if (auto* handler = fennix->FennixDragHandler()) handler->SetEnabled(enable);
  ExerciseTutorial::ResetTimer();
  if (enable)
    ExerciseTutorial::Resume();
  else
    ExerciseTutorial::Pause();
}

void ConsonantsAndShortVowelQuestion::Affordance() { StartRoutine(AffordanceFlow()); }

Engine::Routine ConsonantsAndShortVowelQuestion::AffordanceFlow() {
  // While Next() holds, the hint is the spoken sentence; after that it is a plain sound effect.
  if (affordanceCount.Next()) {
    CommonDataCollectionManager::AudioPlayed(dataManager->AffordanceSentence());
    PlayOnce(dataManager, dataManager->AffordanceSentenceAudio());
  } else {
    PlayOnce(dataManager, dataManager->SfxAffodanceAudio());
  }
  OnEnableDragHandlers(false, "");
  for (auto& fennix : fennixs) fennix->Affordance();
  // As long as the 0.7 the scene gives "affodence_01", so input stays closed while the characters
  // move.
  co_await Engine::WaitForSeconds(0.7f);
  OnEnableDragHandlers(true, "");
}

void ConsonantsAndShortVowelQuestion::TutorialPlay() { StartRoutine(TutorialFlow()); }

Engine::Routine ConsonantsAndShortVowelQuestion::TutorialFlow() {
  OnEnableDragHandlers(false, "");
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Pause();
  // Both flags go up before the sound and the hand start, so an end that comes early is not
  // overwritten.
  isTutorialAudioPlaying = isTutorialAniPlaying = true;
  Engine::Ref<ConsonantsAndShortVowelQuestion> self = this;
  CommonDataCollectionManager::AudioPlayed(dataManager->InstructionSentence());
  PlayOnce(dataManager, dataManager->InstructionSentenceAudio(), [self] {
    if (self) self->isTutorialAudioPlaying = false;
  });
  if (tutorialHand) {
    Engine::Transform* hand = tutorialHand->transform();
    hand->SetLocalScale(Engine::Vector3::zero());
    // The hand and the characters share one parent, so the stored local position fits the hand
    // unchanged.
    hand->SetLocalPosition(currentQuestionPos);
    hand->gameObject()->SetActive(true);
    tutorialHand->SetInteger("type", 1);
    Engine::Ref<Engine::Transform> held = hand;
    // Grow, travel, shrink: 0.5 + 0.75 + 0.5 = 1.75 s.
    auto seq = Engine::Tweens::CreateSequence();
    seq.Append(Engine::TweenScale(hand, 1.0f, 0.5f).SetEase(Engine::Ease::OutBack));
    seq.Append(Engine::TweenLocalMove(hand, seatPos, 0.75f).SetEase(Engine::Ease::OutQuad));
    seq.Append(Engine::TweenScale(hand, 0.0f, 0.5f).SetEase(Engine::Ease::InBack));
    seq.SetTarget(hand, [held] { return static_cast<bool>(held); });
    seq.OnComplete([self, held] {
      if (held) held->gameObject()->SetActive(false);
      ExerciseTutorial::Resume();
      if (self) self->isTutorialAniPlaying = false;
    });
  } else {
    // With no hand, the wait below is for the sound alone.
    isTutorialAniPlaying = false;
  }
  // Sound and hand may end in either order; input opens after the later one.
  Engine::WaitUntil finished(
      [self] { return !self || (!self->isTutorialAudioPlaying && !self->isTutorialAniPlaying); });
  co_await finished;
  OnEnableDragHandlers(true, "");
}
