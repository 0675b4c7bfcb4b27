/*
 * Runs the block step one keyword at a time: the blanks appear, then the draggable blocks, then
 * the keyword is heard and dragging is unlocked. Each stage starts the next through a callback or
 * a short wait, from BridgeAniFinish through BlankAniFinish and BlockAppearFinish to
 * BlockAppearCompleteAction. A finished word comes back through WordCollect, which moves
 * currentKeywordIndex on and later raises IsNext; NextStageKeyword enters the chain again at the
 * blanks. The callbacks hold a Ref to the step and test it first, since the step may be gone by
 * the time a sound or wait ends.
 */
#include "activities/speaking/sound_speaking/SoundSpeakStep1.h"

#include "activities/speaking/sound_speaking/SoundSpeakDataCollection.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/EventSystem.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;

namespace SoundSpeaking {

namespace {

// An index outside the list gives a shared empty string, so a per-keyword list may be shorter than
// the keyword list: index 2 of a two-entry list reads as empty. The result is a reference and
// lasts only as long as the entry it points to.
const std::string& At(const std::vector<std::string>& list, int i) {
  static const std::string none;
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : none;
}

void PlayStepSound(const std::string& sound, std::function<void()> done = {}) {
  EngineExtension::PlayOneShotSound(sound, kStepOneSounds, SoundManager::FindIndex(), std::move(done));
}

void Select(Engine::GameObject* object) {
  if (auto* system = Engine::EventSystem::current()) system->SetSelectedGameObject(object);
}

}  // namespace

void SoundSpeakStep1::Awake() {
  OnMessage("BridgeAniFinish", [this] { BridgeAniFinish(); });
}

void SoundSpeakStep1::OnDisable() { StopAllRoutines(); }

const std::string& SoundSpeakStep1::Keyword() const { return At(Keyword_texts, currentKeywordIndex); }
const std::string& SoundSpeakStep1::KeywordSound() const {
  return At(Keyword_AudioList, currentKeywordIndex);
}

void SoundSpeakStep1::SetIdleActions() {
  if (auto* tutorial = ExerciseTutorial::Tutorial()) {
    Engine::Ref<SoundSpeakStep1> self = this;
    tutorial->SetOnTutorial([self] {
      if (self) self->TutorialPlay();
    });
    tutorial->SetOnAffordance([self] {
      if (self) self->AffordancePlay();
    });
  }
}

void SoundSpeakStep1::Open(int mid, std::vector<std::string> keywords, std::vector<std::string> keywordSounds,
                           std::vector<std::string> blockImages, std::vector<std::string> connectionImages,
                           Lists phonemes, Lists phonemeSounds, std::string instruction,
                           std::string instructionText, std::string allBlocks, std::string blanks,
                           std::string block, std::string right, std::string complete, std::string wrong,
                           std::string prompt, Action music) {
  Keyword_texts = std::move(keywords);
  Keyword_AudioList = std::move(keywordSounds);
  Block_image = std::move(blockImages);
  Connection_image = std::move(connectionImages);
  Phoneme_text = std::move(phonemes);
  Phoneme_audio = std::move(phonemeSounds);
  exerciseMid = mid;
  step1_instruction_audio = std::move(instruction);
  step1_instruction_audio_dc = std::move(instructionText);
  AllBlockAppearSfx = std::move(allBlocks);
  BlankBlockAppearSfx = std::move(blanks);
  BlockAppearSfx = std::move(block);
  CorrectSfx1 = std::move(right);
  CorrectSfx2 = std::move(complete);
  WrongSfx = std::move(wrong);
  Affordance_sfx = std::move(prompt);
  OnPlayBGM = std::move(music);
  affordanceSfxCount.Reset();
  isClear = false;
  PlayStepSound(AllBlockAppearSfx);
  if (bridgeAni) bridgeAni->SetTrigger("complete");
  if (countingUI) {
    countingUI->StopGuageCount();
    countingUI->PlayGuageCount();
    countingUI->countLimit = static_cast<int>(Keyword_texts.size());
  }
  if (playButton) {
    // Cleared first, so that opening the step again leaves one listener on the button instead of
    // adding another.
    playButton->onClick.RemoveAllListeners();
    Engine::Ref<SoundSpeakStep1> self = this;
    playButton->onClick.AddListener([self] {
      if (self) self->KeywordAudioPlay();
    });
  }
  SetIdleActions();
  SetPlayLock(false);
  // The index is not reset in Open; it comes from WordCollect, which puts it back to 0 after the
  // last word.
  if (auto* m = host.Get()) m->Records().Begin(currentKeywordIndex);
  // Without a bridge animation the blanks follow at once.
  if (!bridgeAni) BridgeAniFinish();
}

Engine::MonoBehaviour* SoundSpeakStep1::Routines() const {
  auto* m = host.Get();
  return m ? m->Routines() : nullptr;
}

void SoundSpeakStep1::OpenBlanks() {
  if (!blocksBlankMgr) return;
  // Set before the row opens, because the trailing block is laid out as part of Open. A keyword
  // without an entry passes an empty text, which also replaces the one left by the keyword before.
  blocksBlankMgr->SetExceptionPhoneme(At(Keyword_Exception, currentKeywordIndex));
  Engine::Ref<SoundSpeakStep1> self = this;
  blocksBlankMgr->Open(exerciseMid, Keyword(), [self] {
    if (self) self->BlankAniFinish();
  });
}

void SoundSpeakStep1::BridgeAniFinish() {
  PlayStepSound(BlankBlockAppearSfx);
  Engine::Ref<SoundSpeakStep1> self = this;
  EngineExtension::WaitForSeconds(this, 0.1f, [self] {
    if (!self) return;
    if (self->blocksBlankMgr)
      self->blocksBlankMgr->SetExceptionPhoneme(At(self->Keyword_Exception, self->currentKeywordIndex));
    if (self->blocksBlankMgr)
      self->blocksBlankMgr->Open(self->exerciseMid, self->Keyword(), [self] {
        if (self) self->BlankAniFinish();
      });
  });
}

void SoundSpeakStep1::BlankAniFinish() {
  Engine::Ref<SoundSpeakStep1> self = this;
  EngineExtension::WaitForSeconds(Routines(), 1, [self] {
    if (!self || !self->blocksMgr) return;
    // One index picks the keyword, its sound and its phoneme lists, so these have to run in
    // parallel. Where a phoneme list has no entry, an empty one is handed over.
    size_t k = static_cast<size_t>(self->currentKeywordIndex);
    self->blocksMgr->Open(
        self->Keyword(), self->KeywordSound(),
        k < self->Phoneme_text.size() ? self->Phoneme_text[k] : std::vector<std::string>{}, self->Block_image,
        self->Connection_image,
        k < self->Phoneme_audio.size() ? self->Phoneme_audio[k] : std::vector<std::string>{},
        [self] {
          if (self) self->WordCollect();
        },
        self->BlockAppearSfx, self->CorrectSfx1, self->CorrectSfx2, self->WrongSfx, self->Affordance_sfx,
        [self] {
          if (self) self->BlockAppearFinish();
        });
  });
}

void SoundSpeakStep1::BlockAppearFinish() {
  Engine::Ref<SoundSpeakStep1> self = this;
  EngineExtension::WaitForSeconds(this, 0.5f, [self] {
    if (!self) return;
    // isPlayOnce is set when WordCollect moves on to a further keyword, so the instruction is
    // spoken before the first word and left out for those after it.
    if (!self->isPlayOnce) {
      CommonDataCollectionManager::AudioPlayed(self->step1_instruction_audio_dc);
      PlayStepSound(self->step1_instruction_audio, [self] {
        if (self) self->BlockAppearCompleteAction();
      });
    } else {
      self->BlockAppearCompleteAction();
    }
  });
}

void SoundSpeakStep1::BlockAppearCompleteAction() {
  // Later keywords pass through here too; the flag keeps them from starting the music again.
  if (!isPlayBGM) {
    isPlayBGM = true;
    if (OnPlayBGM) OnPlayBGM();
  }
  if (playButton) {
    // The button stays selected but cannot be pressed while the word sounds; the callback undoes
    // both before it opens the lock.
    Select(playButton->gameObject());
    playButton->SetInteractable(false);
  }
  CommonDataCollectionManager::AudioPlayed(Keyword());
  Engine::Ref<SoundSpeakStep1> self = this;
  PlayStepSound(KeywordSound(), [self] {
    if (!self) return;
    if (self->playButton) self->playButton->SetInteractable(true);
    Select(nullptr);
    self->SetPlayLock(true);
    // Reset before resuming, so that idle time counts from the moment the child can act and not
    // from before the pause.
    ExerciseTutorial::ResetTimer();
    ExerciseTutorial::Resume();
  });
}

void SoundSpeakStep1::KeywordAudioPlay() {
  // Ignored while the step is locked or a block's sound is playing. Closing the lock just below
  // also turns away a second call until the word has ended.
  if (!isPlaying || (blocksMgr && blocksMgr->IsSoundPlayed())) return;
  SetPlayLock(false);
  if (playButton) {
    playButton->SetInteractable(false);
    Select(playButton->gameObject());
  }
  CommonDataCollectionManager::AudioPlayed(Keyword());
  Engine::Ref<SoundSpeakStep1> self = this;
  PlayStepSound(KeywordSound(), [self] {
    if (!self) return;
    Select(nullptr);
    if (self->playButton) self->playButton->SetInteractable(true);
    self->SetPlayLock(true);
  });
}

void SoundSpeakStep1::WordCollect() {
  // With three keywords, indexes 0 and 1 move on to 1 and 2, while at 2 the word was the last, so
  // the index returns to 0 and isClear is set. The size is cast before the subtraction, so an
  // empty list gives -1 and takes the last-word branch.
  if (currentKeywordIndex < static_cast<int>(Keyword_texts.size()) - 1) {
    if (countingUI) countingUI->Counting(true, {});
    ++currentKeywordIndex;
    SetPlayLock(false);
    ExerciseTutorial::ResetTimer();
    ExerciseTutorial::Pause();
    isPlayOnce = true;
  } else {
    currentKeywordIndex = 0;
    isClear = true;
    if (countingUI) countingUI->Counting(true, {});
  }
  Engine::Ref<SoundSpeakStep1> self = this;
  EngineExtension::WaitForSeconds(this, 1.5f, [self] {
    if (!self) return;
    self->IsNext = true;
    // The row is captured by itself, so hiding it does not depend on the step still being there.
    // It happens one second after IsNext, 2.5 seconds after the word was completed.
    Engine::Ref<SoundSpeakBlockBlankMgr> blanks = self->blocksBlankMgr;
    EngineExtension::WaitForSeconds(self->Routines(), 1, [blanks] {
      if (blanks) blanks->SetBlockActive(false);
    });
  });
}

// Expects WordCollect to have moved the index already, since both the new record and the blanks
// are taken from it.
void SoundSpeakStep1::NextStageKeyword() {
  SetIdleActions();
  SetPlayLock(false);
  PlayStepSound(BlankBlockAppearSfx);
  Engine::Ref<SoundSpeakStep1> self = this;
  EngineExtension::WaitForSeconds(this, 0.1f, [self] {
    if (!self) return;
    if (auto* m = self->host.Get()) m->Records().Begin(self->currentKeywordIndex);
    self->OpenBlanks();
  });
}

void SoundSpeakStep1::ActiveBridge(bool on) {
  if (bridgeTrans) bridgeTrans->SetActive(on);
}

// True unlocks. The drag handlers and isPlaying change together, so the keyword button and the
// blocks are open or closed at the same time.
void SoundSpeakStep1::SetPlayLock(bool open) {
  if (blocksMgr) blocksMgr->OnEnableDragHandlers(open);
  isPlaying = open;
}

void SoundSpeakStep1::TutorialPlay() { StartRoutine(Tutorial()); }

// Shows a drag with the hand while the blocks are locked and the idle timer is paused. Each wait
// equals the length of the tween before it (0.5, 0.75 and 0.5 seconds, 1.75 in all), so the two
// have to be changed together or the movements overlap.
Engine::Routine SoundSpeakStep1::Tutorial() {
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Pause();
  SetPlayLock(false);
  CommonDataCollectionManager::AudioPlayed(step1_instruction_audio_dc);
  PlayStepSound(step1_instruction_audio);
  if (tutorialHand && blocksMgr && blocksBlankMgr) {
    auto* hand = tutorialHand->transform();
    hand->SetPosition(blocksMgr->GetRandomBlockPos());
    // Placed and shrunk to nothing before it is activated, so the hand does not show at its old
    // place or size.
    hand->SetLocalScale({0, 0, 0});
    tutorialHand->gameObject()->SetActive(true);
    tutorialHand->SetInteger("type", 1);
    Engine::TweenScale(hand, 1.0f, 0.5f).SetEase(Engine::Ease::OutBack);
    co_await Engine::WaitForSeconds(0.5f);
    Engine::TweenMove(hand, blocksBlankMgr->GetRandomBlankBlockPos(), 0.75f).SetEase(Engine::Ease::OutQuad);
    co_await Engine::WaitForSeconds(0.75f);
    Engine::TweenScale(hand, 0.0f, 0.5f).SetEase(Engine::Ease::InBack);
    co_await Engine::WaitForSeconds(0.5f);
    tutorialHand->gameObject()->SetActive(false);
  }
  // Outside the branch, so the lock and the timer are released even when there is no hand or row
  // to show.
  SetPlayLock(true);
  ExerciseTutorial::Resume();
}

void SoundSpeakStep1::AffordancePlay() {
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Pause();
  // Next only chooses which sound goes with the prompt; the blocks show theirs either way, and the
  // play lock is left as it is.
  if (affordanceSfxCount.Next()) {
    CommonDataCollectionManager::AudioPlayed(step1_instruction_audio_dc);
    PlayStepSound(step1_instruction_audio);
  } else {
    PlayStepSound(Affordance_sfx);
  }
  if (blocksMgr) blocksMgr->BlockAffordance();
  ExerciseTutorial::Resume();
}

}  // namespace SoundSpeaking
