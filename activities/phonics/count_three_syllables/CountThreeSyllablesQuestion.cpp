/*
 * Shows the current word in its syllable slots and plays it: the word once on appearing, then
 * syllable by syllable with a clap. The manager fills the panel with Initialize and awaits the
 * appear, syllable and out routines in turn; a tap on the sound button or a slot starts the
 * syllable routine again. The routines work from the panel's copy of the question, so Initialize
 * must come first.
 */
#include "activities/phonics/count_three_syllables/CountThreeSyllablesQuestion.h"

#include "engine/debug/Debug.h"
#include "lessons/widgets/ExerciseTutorial.h"

using Lessons::ExerciseTutorial;

namespace CountThreeSyllables {

void CountThreeSyllablesQuestion::Awake() {
  syllableButtons.clear();
  skeletonGraphics.clear();
  // A missing button or figure still gets an entry, so both lists keep the indexes of
  // syllableTexts, which PlaySyllableSound relies on for the figures.
  for (auto& text : syllableTexts) {
    syllableButtons.emplace_back(text ? text->GetComponent<Engine::Button>() : nullptr);
    auto* figure = text ? text->GetComponentInChildren<Engine::SkeletonGraphic>(true) : nullptr;
    if (!figure) Debug::LogError("skeletonGraphics is null.");
    skeletonGraphics.emplace_back(figure);
  }
  animator = GetComponent<Engine::Animator>();
  if (!animator) Debug::LogError("animator is null.");
  soundBtnAnimator = soundBtn ? soundBtn->GetComponent<Engine::Animator>() : nullptr;
  if (!soundBtnAnimator) Debug::LogError("soundBtnAnimator is null.");

  Engine::Ref<CountThreeSyllablesQuestion> self = this;
  auto replay = [self] {
    if (self) self->StartRoutine(self->PlaySyllableSound());
  };
  if (soundBtn) soundBtn->onClick.AddListener(replay);
  for (auto& button : syllableButtons)
    if (button) button->onClick.AddListener(replay);
}

void CountThreeSyllablesQuestion::Start() {
  manager_ = CountThreeSyllablesManager::Instance();
  if (!manager_) Debug::LogError("manager is null.");
  SetEnableButton(false);
}

void CountThreeSyllablesQuestion::Initialize(const CountThreeSyllablesManager::QuestionData& question) {
  questionData_ = question;
  for (int k = 0; k < static_cast<int>(syllableTexts.size()); ++k) {
    auto& text = syllableTexts[k];
    if (!text) continue;
    // syllableCount is one less than the number of syllables, hence `<=`: for "apple" it is 1, and
    // slots 0 and 1 show "ap" and "ple" while slot 2 is switched off.
    bool shown = k <= question.syllableCount && k < static_cast<int>(question.syllableList.size());
    text->gameObject()->SetActive(shown);
    if (!shown) continue;
    text->SetText(question.syllableList[k]);
    text->SetColor(textIdleColor);
  }
}

void CountThreeSyllablesQuestion::PlayAnimation(const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void CountThreeSyllablesQuestion::SetEnableButton(bool enabled) {
  if (soundBtn) soundBtn->SetInteractable(enabled);
  for (auto& button : syllableButtons)
    if (button) button->SetInteractable(enabled);
}

Engine::Routine CountThreeSyllablesQuestion::AppearQuestion() {
  if (!manager_) co_return;
  manager_->PlayEffect(SFXIndex::Keyword_Appear);
  PlayAnimation("Appear");
  co_await Engine::WaitForSeconds(1.0f);
  PlayAnimation("Sound");
  Activities::ActivityBase::ShowText(questionData_.keyword);
  co_await manager_->SayAndWait(questionData_.keyword, questionData_.keywordSoundPath);
}

// Each syllable takes 0.3 + 0.4 + 0.5 = 1.2 s, so a three-syllable word takes 3.6 s. The waits are
// fixed, and the syllable's sound is not awaited. isPlaying_ makes a call during a running pass
// return at once, so repeated taps do not overlap.
Engine::Routine CountThreeSyllablesQuestion::PlaySyllableSound() {
  if (isPlaying_ || !manager_) co_return;
  isPlaying_ = true;
  int slots = static_cast<int>(syllableTexts.size());
  for (int i = 0; i < slots && i <= questionData_.syllableCount; ++i) {
    if (i >= static_cast<int>(questionData_.syllableSoundPath.size())) break;
    // Counts as a touch, so the idle wait starts again with each syllable.
    ExerciseTutorial::OnTouch();
    if (soundBtnAnimator) soundBtnAnimator->SetTrigger("Pressed");
    manager_->Say(questionData_.syllableList[i], questionData_.syllableSoundPath[i]);
    co_await Engine::WaitForSeconds(0.3f);

    if (syllableTexts[i]) syllableTexts[i]->SetColor(textSoundColor);
    manager_->PlayEffect(SFXIndex::Clap);
    if (i < static_cast<int>(skeletonGraphics.size()) && skeletonGraphics[i])
      skeletonGraphics[i]->animationState().SetAnimation(0, "clap", false);
    co_await Engine::WaitForSeconds(0.4f);

    if (syllableTexts[i]) syllableTexts[i]->SetColor(textIdleColor);
    if (soundBtnAnimator) soundBtnAnimator->SetTrigger("Normal");
    co_await Engine::WaitForSeconds(0.5f);
  }
  isPlaying_ = false;
}

Engine::Routine CountThreeSyllablesQuestion::PlayOutFlow() {
  // Stops at syllableCount, so the figures of the slots this word leaves unused are not animated.
  for (int k = 0; k < static_cast<int>(skeletonGraphics.size()) && k <= questionData_.syllableCount; ++k)
    if (skeletonGraphics[k]) skeletonGraphics[k]->animationState().SetAnimation(0, "out", false);
  co_await Engine::WaitForSeconds(0.5f);
  PlayAnimation("Out");
  co_await Engine::WaitForSeconds(0.5f);
}

}  // namespace CountThreeSyllables
