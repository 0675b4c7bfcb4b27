/*
 * Leads the activity from phase to phase. Awake checks the exercise's row against the scene and
 * loads it, Start connects the panels and plays the intro, and its end opens the island panel.
 * Each panel then reports the keyword index back: tap, jump, keyboard, free writing and climb
 * follow one another until the islands are done, and the final jump leads to the outro. currPhase
 * decides which panel gets updates, and the index picks the word's entry in the loaded lists.
 */
#include "activities/reading_writing/sound_writing/SoundWritingManager.h"

#include "activities/reading_writing/sound_writing/SoundWritingPlayback.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseType.h"
#include "lessons/state/LessonRoot.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseType;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace SoundWriting {

using Engine::Vector3;

SoundWritingManager::SoundWritingManager()
    : ActivityManager(SoundWritingDataInfo::soundFileBundleName, "SoundWriting") {}

// Initialize calls this even when a panel is missing, hence the null tests; the counts of a
// missing panel keep their defaults.
SceneCapacity SoundWritingManager::Capacity() const {
  SceneCapacity scene;
  if (soundWritingDepth01) {
    scene.islands = soundWritingDepth01->wordLands.size();
    scene.jumpSets = soundWritingDepth01->jumpPathList.size();
    scene.heightMarkers = soundWritingDepth01->nextDepth01Pos.size();
  }
  if (soundWritingDepth02) {
    scene.letterSlots = soundWritingDepth02->alphabets.size();
    scene.keys = soundWritingDepth02->keyboardElements.size();
  }
  return scene;
}

void SoundWritingManager::Awake() {
  RegisterInstance();
  BindBack();
  if (LessonRoot::Present()) {
    TakeExercise();
    // The prompts are for an exercise that is not yet clear. IsClear is asked after TakeExercise
    // has taken the exercise over.
    isTutorial = !IsClear();
  } else {
    // On its own: its own exercise of the scene's row, with the tutorial's prompts.
    SetUpAlone(static_cast<int>(ExerciseType::sound_writing_activity),
               Orvane::MasterTableSoundWritingActivity::GetDic() != nullptr);
  }
  CommonDataCollectionManager::UnitOpen();
  Initialize();
}

bool SoundWritingManager::Initialize() {
  auto row = ReadRow<Orvane::MasterTableSoundWritingActivity>();
  if (!row) return false;
  Activities::RowChecks need;
  // Later code uses these references without testing them, so a scene that lacks one has to be
  // refused here.
  need(static_cast<bool>(soundWritingDepth01 && soundWritingDepth02 && soundWritingDepth03 &&
                         soundWritingDepth01->kivo && soundWritingDepth03->freeWriting),
       "the scene's panels and character");
  CheckSoundWritingRow(need, *row, Capacity());
  if (!Accept(need)) return false;
  return SoundWritingDataManager::Instance().LoadSoundWritingData(exerciseID);
}

void SoundWritingManager::Start() {
  // Awake drops Initialize's result, so a refusal is asked for again here, before a panel is
  // touched.
  if (refused()) return;
  Engine::Ref<SoundWritingManager> self = this;
  soundWritingDepth01->OnClickNextStage = [self](int i) {
    if (self) self->OnCompleteNextPhase02(i);
  };
  soundWritingDepth02->OnNextPhaseAction = [self](int i) {
    if (self) self->OnCompleteNextPhase03(i);
  };
  soundWritingDepth02->OnRecord = [self](const Data& record) {
    if (self) self->LogRecord(record);
  };
  soundWritingDepth03->OnNextPhaseAction = [self](int i) {
    if (self) self->OnCompleteNextPhase01(i);
  };
  const auto& seq = SoundWritingDataManager::Instance().sequenceData;
  // Comes after the callbacks are set, since the end of the intro opens the first panel.
  StartSequence(static_cast<SequenceManager::CharacterIndex>(seq.characterIndex), seq.introText,
                seq.outroTexts, seq.introSoundPath, seq.outroSound, [self] {
                  if (self) self->OnGamePlayOpening();
                });
}

void SoundWritingManager::Update() {
  // In the phases between panels no DepthUpdate runs. After a refused row the phase stays NONE, so
  // panels that may be missing are not reached.
  switch (currPhase) {
    case SoundWritingPhase::PHASE1:
      soundWritingDepth01->DepthUpdate();
      break;
    case SoundWritingPhase::PHASE2:
      soundWritingDepth02->DepthUpdate();
      break;
    case SoundWritingPhase::PHASE3:
      soundWritingDepth03->DepthUpdate();
      break;
    default:
      break;
  }
}

void SoundWritingManager::OnLeaving() { SoundManager::AllStop(); }

void SoundWritingManager::OnGamePlayOpening() {
  currPhase = SoundWritingPhase::PHASE1;
  // Runs once, after the intro. Later islands return to PHASE1 without opening this panel again.
  soundWritingDepth01->Open(data().KivoSmileEffect(), data().KivoJumpEffect(), data().NarrationTapLand(),
                            data().bgm, data().keywordValue, data().keywordBoxImg);
}

void SoundWritingManager::OnCompleteNextPhase02(int keywordIndex) {
  currPhase = SoundWritingPhase::Jumping;
  soundWritingDepth01->JumpKivo();
  StartRoutine(OpenKeyboardLater(keywordIndex));
}

Engine::Routine SoundWritingManager::OpenKeyboardLater(int keywordIndex) {
  // A fixed wait, not tied to the landing: a jump lasting longer than 3 seconds would still be
  // under way when the keyboard opens.
  co_await Engine::WaitForSeconds(3);
  currPhase = SoundWritingPhase::PHASE2;
  auto i = static_cast<size_t>(keywordIndex);
  // The same index reads every list, so the lists must stay parallel. It is not checked here.
  soundWritingDepth02->Open(isTutorial, currentLand, keywordIndex, data().keywordValue[i],
                            data().keywordImg[i], data().keywordAudios[i], data().keywordChars[i],
                            data().keywordCharsImg[i], data().keywordCharsAudios[i], data().TypingEffect(),
                            data().WrongTypingEffect(), data().wrongSound, data().NarrationTyping(),
                            data().NarrationTypingAffordance());
}

// The keyboard panel is not closed at this point; OnCompleteNextPhase01 closes both word panels.
void SoundWritingManager::OnCompleteNextPhase03(int keywordIndex) {
  currPhase = SoundWritingPhase::PHASE3;
  auto i = static_cast<size_t>(keywordIndex);
  soundWritingDepth03->Open(isTutorial, keywordIndex, data().keywordValue[i], data().keywordImg[i],
                            data().keywordAudios[i], data().keywordChars[i], data().keywordCharsAudios[i],
                            data().NarrationFreeWriting(), data().PencilEffect(), data().TrashEffect());
}

void SoundWritingManager::OnCompleteNextPhase01(int keywordIndex) {
  currPhase = SoundWritingPhase::MoveUp;
  soundWritingDepth01->TurnKivo();
  soundWritingDepth01->LandOpenBox(keywordIndex);
  soundWritingDepth02->Close();
  soundWritingDepth03->Close();
  soundWritingDepth01->Counting();
  Engine::Ref<SoundWritingManager> self = this;
  // The next step waits for the climb to end. Until then the phase is MoveUp, so no panel is
  // updated.
  soundWritingDepth01->NextUpMove([self] {
    if (!self) return;
    if (self->soundWritingDepth01->IsClearLand()) {
      self->currPhase = SoundWritingPhase::ENDING;
      self->soundWritingDepth01->EndJump([self] {
        if (!self) return;
        // Finish hangs on the end of this sound, played on channel 0. With an empty sound name
        // PlayOnce calls back at once, so the activity still ends.
        PlayOnce(
            self->data().CompleteEffect(),
            [self] {
              if (self) self->Finish();
            },
            0);
      });
    } else {
      self->currPhase = SoundWritingPhase::PHASE1;
      // Counts from 1 and rises only when another island follows, so it stays put on the last one.
      ++self->currentLand;
    }
  });
}

void SoundWritingManager::Finish() {
  currPhase = SoundWritingPhase::FINISH;
  FinishWithOutro();
}

}  // namespace SoundWriting
