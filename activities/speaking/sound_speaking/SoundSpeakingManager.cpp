/*
 * Runs a sound-speaking exercise from the check of its row to the outro. Awake takes the exercise,
 * hands the steps their host and reads the row; a refused row makes Start and Update return at
 * once. The intro's callback opens step 1. After that Update watches step 1's flag to open step 2,
 * whose callbacks lead back to step 1, or on to the keyword display, the sentence step and the
 * finale. The display is used twice, and Open must come before GameStart both times. Callbacks
 * that return to the manager test a reference to it first, so a late one does nothing once it is
 * gone.
 */
#include "activities/speaking/sound_speaking/SoundSpeakingManager.h"

#include <algorithm>

#include "activities/speaking/sound_speaking/SoundSpeakBlocks.h"
#include "activities/speaking/sound_speaking/SoundSpeakStep1.h"
#include "activities/speaking/sound_speaking/SoundSpeakStep2.h"
#include "activities/speaking/sound_speaking/SoundSpeakText.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/routines/CoroutineHandler.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/ExerciseType.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/runtime/Text.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;
using Lessons::ExerciseType;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace SoundSpeaking {

// ---- keyword display ----

void SoundSpeakStep3::Open(const SoundSpeakingDataManager* data, bool particle, float wait,
                           std::function<void()> done) {
  // Hiding the object first ends a Run still waiting from an earlier showing, which would
  // otherwise go on with the new wait and callback.
  gameObject()->SetActive(false);
  dataManager = data;
  withParticle = particle;
  completeWaitDuration = wait;
  onComplete = std::move(done);
  if (completeParticle) completeParticle->gameObject()->SetActive(false);
  gameObject()->SetActive(true);
  // The object is now active but shows no slot. The keywords appear only when GameStart runs, so
  // Open can be called well ahead of it.
  deactiveObj();
}

// Needs Open first: that sets the data Run reads and activates the object the routine runs on.
void SoundSpeakStep3::GameStart() { StartRoutine(Run()); }

Engine::Routine SoundSpeakStep3::Run() {
  if (!dataManager) co_return;
  const std::string folder = SoundSpeakingDataManager::soundFileBundleName;
  EngineExtension::PlayOneShotSound(dataManager->AppearToySfx(), folder, SoundManager::FindIndex());
  const auto& keywords = dataManager->Keyword_text_dc();
  // One or two keywords use the pair, three use the set of three. The slot, text and animator
  // lists are matched by index, and a keyword beyond the last slot is not shown.
  bool two = keywords.size() <= 2;
  auto& objects = two ? Objects_2 : Objects_3;
  auto& texts = two ? Objects_2_Text : Objects_3_Text;
  auto& anims = two ? Objects_2_Anim : Objects_3_Anim;
  for (size_t i = 0; i < keywords.size() && i < objects.size(); ++i) {
    if (i < texts.size() && texts[i]) texts[i]->SetText(keywords[i]);
    if (objects[i]) objects[i]->SetActive(true);
    if (i < anims.size() && anims[i]) anims[i]->SetTrigger("Appear");
  }
  // Time already spent on the particle wait comes off the total, so completeWaitDuration counts
  // from the start of the run. The finale's 5.5 seconds become 1.1 before the particles and 4.4
  // after; the first showing, without particles, waits its full 4. A total under 1.1 gives a
  // second wait of zero.
  float waited = 0;
  if (withParticle) {
    co_await Engine::WaitForSeconds(1.1f);
    waited = 1.1f;
    EngineExtension::PlayOneShotSound(dataManager->ActivityCompleteSfx(), folder, 0.7f,
                                      SoundManager::FindIndex());
    if (completeParticle) {
      completeParticle->gameObject()->SetActive(true);
      completeParticle->Play(true);
    }
  }
  co_await Engine::WaitForSeconds(std::max(completeWaitDuration - waited, 0.0f));
  if (onComplete) onComplete();
}

// Clears both sets, whichever was in use, and skips empty references.
void SoundSpeakStep3::deactiveObj() {
  for (auto* set : {&Objects_2, &Objects_3})
    for (auto& o : *set)
      if (o) o->SetActive(false);
}

// ---- the manager ----

SoundSpeakingManager::SoundSpeakingManager()
    : ActivityManager(SoundSpeakingDataManager::soundFileBundleName, "SoundSpeaking") {}

// Gathers the row's faults and returns whether the exercise may play. A missing row returns early
// because the later checks read its data.
bool SoundSpeakingManager::ReadRow() {
  if (!data_.LoadExerciseData(exerciseID)) {
    Require(false, "row exists");
    return false;
  }
  RowChecks need = data_.Checks();
  need(soundSpeakStep_1 && soundSpeakStep_2 && soundSpeakStep_3 && soundSpeakStep_4,
       "the scene's four steps");
  // Every keyword fits the scene's blanks and blocks and has a blank to fill.
  const auto& words = data_.Keyword_text_dc();
  // One flag for the whole row: the first keyword that does not fit turns it false and it stays
  // so.
  bool fits = true;
  for (size_t k = 0; k < words.size(); ++k) {
    // The exception list may be shorter than the keyword list; a keyword without an entry has no
    // trailing part. The trailing part takes no blank: "cake" with a trailing "e" needs three, and
    // with "cake" itself as the trailing part it has none left and the row is refused.
    std::string trailing =
        k < data_.Exception().size() ? SoundSpeakText::PlainText(data_.Exception()[k]) : "";
    int blanks = SoundSpeakText::BlankCount(words[k], trailing);
    // A keyword with no phoneme list gives null here, which fails the check below and is not
    // dereferenced.
    const auto* phonemes = k < data_.Phoneme_text().size() ? &data_.Phoneme_text()[k] : nullptr;
    fits = fits && blanks >= 1 && blanks <= blankSlots && phonemes &&
           static_cast<int>(phonemes->size()) <= blockSlots;
    // The block's width divided by the width of one letter gives the letters it must hold,
    // compared with the scene's limit of three.
    if (phonemes)
      for (const auto& p : *phonemes)
        fits = fits && static_cast<int>(
                           SoundSpeakText::BlockWidth(SoundSpeakText::PlainText(Engine::Strings::Trim(p))) /
                           SoundSpeakText::BlockWidthPerLetter) <= lettersPerBlock;
  }
  need(fits, "every keyword with a blank, within the scene's blanks and blocks");
  need(!data_.Block_image().empty(), "block pictures");
  return Accept(need);
}

// The host is handed out before the row is read, so the steps have it whatever the row turns out
// to be. A refused row returns before an idle timer exists.
void SoundSpeakingManager::Awake() {
  RegisterInstance();
  CommonDataCollectionManager::UnitOpen();
  if (LessonRoot::Present())
    TakeExercise();
  else
    SetUpAlone(static_cast<int>(ExerciseType::sound_speaking_activity),
               Orvane::MasterTableSoundSpeakActivity::GetDic() != nullptr);
  BindBack({.stopsGauge = false});
  HandHost();
  if (!ReadRow()) return;
  // Outside the tutorial the idle timer is made here but paused at once, so it is not already
  // counting when the intro begins.
  if (!ExerciseTutorial::Tutorial()) {
    CreateIdleTimer({}, {}, {}, 0, kStepOneSounds);
    ExerciseTutorial::Pause();
  }
}

void SoundSpeakingManager::Start() {
  if (refused()) return;
  const auto& seq = data_.sequenceData();
  StartSequence(SequenceManager::CharacterIndex::kivo, seq.introText, seq.outroTexts, seq.introSoundPath,
                seq.outroSound, [self = Engine::Ref<SoundSpeakingManager>(this)] {
                  if (self) self->OnGamePlayStart();
                });
}

void SoundSpeakingManager::OnDisable() {
  StopAllRoutines();
  SoundManager::AllStop();
}

// Step 1 reports a finished word by raising IsNext. Lowering it right after step 2 opens makes
// that happen once per word, and IsClear keeps step 2 shut after the last keyword.
void SoundSpeakingManager::Update() {
  if (refused() || !soundSpeakStep_1 || !soundSpeakStep_2) return;
  if (soundSpeakStep_1->IsNext && !soundSpeakStep_2->IsClear) {
    OnGameStep2();
    soundSpeakStep_1->IsNext = false;
  }
}

void SoundSpeakingManager::OnGamePlayStart() {
  auto* step = soundSpeakStep_1.Get();
  // Handed over before Open, so the trailing parts are in place when the step starts.
  if (!data_.Exception().empty()) step->SetExceptionPhoneme(data_.Exception());
  Engine::Ref<SoundSpeakingManager> self = this;
  // The last argument starts the music, so it begins when step 1 calls back and not with the
  // intro.
  step->Open(exerciseID, data_.Keyword_text_dc(), data_.Question_audio(), data_.Block_image(),
             data_.Connection_image(), data_.Phoneme_text(), data_.Phoneme_audio(),
             data_.soundSpeakingData()->Step1InstructionAudio,
             data_.soundSpeakingData()->Step1InstructionAudioDc, data_.AllBlockAppearSfx(),
             data_.BlankBlockAppearSfx(), data_.BlockAppearSfx(), data_.CorrectSfx1(), data_.CorrectSfx2(),
             data_.WrongSfx(), data_.Affordance_sfx(), [self] {
               if (self) self->OnPlayBGM();
             });
}

// Runs before the row check that demands the four steps, hence the null tests. Step 3 gets no
// host: it runs its routine on itself and reports through its callback.
void SoundSpeakingManager::HandHost() {
  if (soundSpeakStep_1) {
    soundSpeakStep_1->host = this;
    if (soundSpeakStep_1->blocksMgr) soundSpeakStep_1->blocksMgr->host = this;
  }
  if (soundSpeakStep_2) soundSpeakStep_2->host = this;
  if (soundSpeakStep_4) soundSpeakStep_4->host = this;
}

// The app's one routine host outlives the steps' hidden objects and the scene.
Engine::MonoBehaviour* SoundSpeakingManager::Routines() const { return CoroutineHandler::Instance(); }

// The three callbacks in order: go back to step 1 for the next keyword; hide the bridge and
// prepare the keyword display; start that display a second later. The second must come before the
// third, because GameStart relies on what Open has set.
void SoundSpeakingManager::OnGameStep2() {
  Engine::Ref<SoundSpeakingManager> self = this;
  // Started on the app's routine host and not on step 2, whose object is still hidden at the first
  // opening.
  CoroutineHandler::Instance()->StartRoutine(soundSpeakStep_2->Open(
      &data_,
      [self] {
        if (self) self->OnGameStep1Next();
      },
      [self] {
        if (!self) return;
        self->soundSpeakStep_1->ActiveBridge(false);
        self->OnGameStep3Open();
      },
      [self] {
        if (!self) return;
        EngineExtension::WaitForSeconds(self.Get(), 1, [self] {
          if (self) self->OnGameStep3Start();
        });
      }));
}

void SoundSpeakingManager::OnGameStep1Next() {
  if (soundSpeakStep_1) soundSpeakStep_1->NextStageKeyword();
}

void SoundSpeakingManager::OnGameStep3Open() {
  Engine::Ref<SoundSpeakingManager> self = this;
  soundSpeakStep_3->Open(&data_, false, 4, [self] {
    if (self) self->OnGameStep4();
  });
}

// The slots outlast the display's own run: its 4-second wait ends and opens step 4, and the slots
// go at 6 seconds, about 2 seconds into the sentence step.
void SoundSpeakingManager::OnGameStep3Start() {
  soundSpeakStep_3->GameStart();
  Engine::Ref<SoundSpeakStep3> step = soundSpeakStep_3;
  EngineExtension::WaitForSeconds(this, 6, [step] {
    if (step) step->deactiveObj();
  });
}

void SoundSpeakingManager::OnGameStep4() {
  Engine::Ref<SoundSpeakingManager> self = this;
  StartRoutine(soundSpeakStep_4->Open(exerciseID, &data_, [self] {
    if (self) self->OnFinalyStep();
  }));
}

// Opens and starts the display in one go, with particles. Nothing hides the slots afterwards, so
// the keywords stay visible under the outro.
void SoundSpeakingManager::OnFinalyStep() {
  Engine::Ref<SoundSpeakingManager> self = this;
  soundSpeakStep_3->Open(&data_, true, 5.5f, [self] {
    if (self) self->FinishWithOutro();
  });
  soundSpeakStep_3->GameStart();
}

void SoundSpeakingManager::OnPlayBGM() {
  SoundManager::Stop(MusicChannel);
  // The names are copied into the delayed call, which therefore does not touch the manager when it
  // runs.
  std::string bgm = data_.BGM();
  std::string folder = soundFolder();
  EngineExtension::WaitForSeconds(
      this, 0.1f, [bgm, folder] { EngineExtension::PlaySound(bgm, folder, 0.5f, true, MusicChannel); });
}

}  // namespace SoundSpeaking
