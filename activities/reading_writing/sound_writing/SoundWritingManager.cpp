#include "activities/reading_writing/sound_writing/SoundWritingManager.h"

#include "activities/reading_writing/sound_writing/SoundWritingPlayback.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/scene/Runtime.h"

using Lessons::SequenceManager;

namespace SoundWriting {

using Engine::Vector3;

SoundWritingManager::SoundWritingManager()
    : ActivityManager(SoundWritingDataInfo::soundFileBundleName, "SoundWriting") {}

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
  TakeExercise();
  BindBack();
  isTutorial = !IsClear();
  Initialize();
}

bool SoundWritingManager::Initialize() {
  auto row = ReadRow<Orvane::MasterTableSoundWritingActivity>();
  if (!row) return false;
  Activities::RowChecks need;
  need(static_cast<bool>(soundWritingDepth01 && soundWritingDepth02 && soundWritingDepth03 &&
                         soundWritingDepth01->kivo && soundWritingDepth03->freeWriting),
       "the scene's panels and character");
  CheckSoundWritingRow(need, *row, Capacity());
  if (!Accept(need)) return false;
  data_ = MakeSoundWritingData(*row, exerciseID);
  return true;
}

void SoundWritingManager::Start() {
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
  const auto& row = *Orvane::MasterTableSoundWritingActivity::GetInfo(exerciseID);
  StartSequence(SequenceManager::CharacterIndex::rusk, row.IntroSentence, row.OutroSentence,
                row.IntroSentenceAudio, row.OutroSentenceAudio, [self] {
                  if (self) self->OnGamePlayOpening();
                });
}

void SoundWritingManager::Update() {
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
  soundWritingDepth01->Open(data_.KivoSmileEffect(), data_.KivoJumpEffect(), data_.NarrationTapLand(),
                            data_.bgm, data_.keywordValue, data_.keywordBoxImg);
}

void SoundWritingManager::OnCompleteNextPhase02(int keywordIndex) {
  currPhase = SoundWritingPhase::Jumping;
  soundWritingDepth01->JumpKivo();
  StartRoutine(OpenKeyboardLater(keywordIndex));
}

Engine::Routine SoundWritingManager::OpenKeyboardLater(int keywordIndex) {
  co_await Engine::WaitForSeconds(3);
  currPhase = SoundWritingPhase::PHASE2;
  auto i = static_cast<size_t>(keywordIndex);
  soundWritingDepth02->Open(isTutorial, currentLand, keywordIndex, data_.keywordValue[i], data_.keywordImg[i],
                            data_.keywordAudios[i], data_.keywordChars[i], data_.keywordCharsImg[i],
                            data_.keywordCharsAudios[i], data_.TypingEffect(), data_.WrongTypingEffect(),
                            data_.wrongSound, data_.NarrationTyping(), data_.NarrationTypingAffordance());
}

void SoundWritingManager::OnCompleteNextPhase03(int keywordIndex) {
  currPhase = SoundWritingPhase::PHASE3;
  auto i = static_cast<size_t>(keywordIndex);
  soundWritingDepth03->Open(isTutorial, keywordIndex, data_.keywordValue[i], data_.keywordImg[i],
                            data_.keywordAudios[i], data_.keywordChars[i], data_.keywordCharsAudios[i],
                            data_.NarrationFreeWriting(), data_.PencilEffect(), data_.TrashEffect());
}

void SoundWritingManager::OnCompleteNextPhase01(int keywordIndex) {
  currPhase = SoundWritingPhase::MoveUp;
  soundWritingDepth01->TurnKivo();
  soundWritingDepth01->LandOpenBox(keywordIndex);
  soundWritingDepth02->Close();
  soundWritingDepth03->Close();
  soundWritingDepth01->Counting();
  Engine::Ref<SoundWritingManager> self = this;
  soundWritingDepth01->NextUpMove([self] {
    if (!self) return;
    if (self->soundWritingDepth01->IsClearLand()) {
      self->currPhase = SoundWritingPhase::ENDING;
      self->soundWritingDepth01->EndJump([self] {
        if (!self) return;
        PlayOnce(
            self->data_.CompleteEffect(),
            [self] {
              if (self) self->Finish();
            },
            0);
      });
    } else {
      self->currPhase = SoundWritingPhase::PHASE1;
      ++self->currentLand;
    }
  });
}

void SoundWritingManager::Finish() {
  currPhase = SoundWritingPhase::FINISH;
  FinishWithOutro();
}

}  // namespace SoundWriting
