/*
 * Runs the activity as a chain of callbacks: the opening sequence starts the word step, whose end
 * opens the play step, whose end leads to the outro. Awake settles which exercise is played and
 * whether it is a tutorial; Start then turns the row's columns into clips and texts held in the
 * manager's fields. The steps receive those fields as arguments when they open, so the fields must
 * be filled by then.
 */
#include "activities/counting/cow_farm/CowFarmManager.h"

#include "activities/counting/cow_farm/CowFarmPlayManager.h"
#include "activities/counting/cow_farm/CowFarmWordStudy.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/loader/MasterData.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace CowFarmCounting {

namespace {
constexpr const char* kFolder = "Sounds_zentri_counting";
constexpr int kVendingType = 31;
// An absent column becomes an empty name, which Clip turns into a null clip.
std::string TextOf(const std::optional<std::string>& column) { return column.value_or(""); }
}  // namespace

// The id is in place before Awake, so a run without the app has a row to look up.
CowFarmManager::CowFarmManager() : ActivityManager(kFolder, "CowFarmManager") { exerciseID = 20003; }

std::shared_ptr<Engine::AudioClip> CowFarmManager::Clip(const std::string& name) const {
  if (name.empty()) return nullptr;
  return ::Resources::Load<Engine::AudioClip>(std::string(kFolder) + "/" + name);
}

void CowFarmManager::Awake() {
  RegisterInstance();
  BindBack();
  if (!LessonRoot::Present()) {
    // Run by itself: its own master data and exercise, a listener and the sound service.
    if (!Orvane::MasterTableZentriCounting::GetDic()) Orvane::MasterData().LoadAssetbundle("online");
    TakeOwnExercise(kVendingType);
    if (Engine::FindObjectsOfType<Engine::AudioListener>().empty())
      gameObject()->AddComponent<Engine::AudioListener>();
    if (!SoundManager::Instance()) {
      gameObject()->AddComponent<Engine::AudioSource>();
      gameObject()->AddComponent<SoundManager>();
    }
  } else {
    TakeExercise();
  }
  // An empty lesson id forces the tutorial on; otherwise the launch data decides.
  isTutorial = GlobalStateData::vaz_lesson_mid->empty() ? true : launch().tutorial;
}

void CowFarmManager::Start() {
  auto row = exerciseID != 0 ? Orvane::MasterTableZentriCounting::GetInfo(exerciseID) : nullptr;
  // The callbacks hold a Ref and test it, because they may fire after the manager is gone.
  Engine::Ref<CowFarmManager> self = this;
  auto startWordStudy = [self] {
    if (self) self->StartWordStudy();
  };
  // Without a row the steps still run, with null clips and no count texts.
  if (!row) {
    StartSequence(SequenceManager::CharacterIndex::rusk, "", {}, "", {}, startWordStudy);
    return;
  }
  // Both GuidanceAudio entries are indexed below without a further check. A refused row ends Start
  // here, before the sequence begins.
  RowChecks need;
  need(row->GuidanceAudio.size() >= 2, "two GuidanceAudio");
  need(row->EffectsAudio.size() >= 3, "three EffectsAudio");
  if (!Accept(need)) return;
  // startWordStudy must not fire until Start has filled the fields below, since StartWordStudy
  // reads them at that moment.
  StartSequence(SequenceManager::CharacterIndex::rusk, TextOf(row->IntroSentence), row->CloseSentence,
                TextOf(row->IntroSentenceAudio), row->CloseSentenceAudio, startWordStudy);
  if (auto bgm = Clip(TextOf(row->Bgm))) EngineExtension::PlaySound(bgm, true, 0);
  tapNarr = Clip(row->GuidanceAudio[0]);
  countNarr = Clip(row->GuidanceAudio[1]);
  // Sizing by cowMaxCount leaves gaps as null or empty. With two CompleteAudio entries the third
  // cow has a null clip, so the play step shows and speaks no number for it; entries beyond the
  // maximum are ignored.
  cowCountAudio.assign(static_cast<size_t>(cowMaxCount), nullptr);
  cowCountAudioString.assign(static_cast<size_t>(cowMaxCount), "");
  for (size_t i = 0; i < static_cast<size_t>(cowMaxCount); ++i) {
    if (i < row->CompleteAudio.size()) cowCountAudio[i] = Clip(row->CompleteAudio[i]);
    if (i < row->CompleteAudioNarration.size()) cowCountAudioString[i] = row->CompleteAudioNarration[i];
  }
  if (!row->CorrectAnswerAudio.empty()) correctSound = Clip(row->CorrectAnswerAudio.front());
  wrongSound = Clip(TextOf(row->WrongAnswerAudio));
  objectAudio = Clip(TextOf(row->ObjectAudio));
  objectAudioString = TextOf(row->ObjectImage);
  startAudio = Clip(TextOf(row->StartsoundAudio));
  // A clip that is null is still pushed, so that indexes keep matching the row.
  for (const auto& effect : row->EffectsAudio) effectAudio.push_back(Clip(effect));
}

void CowFarmManager::StartWordStudy() {
  if (!wordStudy) return;
  Engine::Ref<CowFarmManager> self = this;
  wordStudy->Open(
      [self] {
        if (self) self->StartPlay();
      },
      isTutorial, objectAudio, objectAudioString, tapNarr);
}

void CowFarmManager::StartPlay() {
  if (!playManager) return;
  Engine::Ref<CowFarmManager> self = this;
  playManager->Open(
      [self] {
        if (self) self->Outtro();
      },
      isTutorial, cowCountAudioString, cowCountAudio, effectAudio.empty() ? nullptr : effectAudio.front(),
      correctSound, wrongSound, countNarr);
}

void CowFarmManager::Outtro() { FinishWithOutro(); }

// A pick of 0 plays startAudio, while 1 and 2 play the effects at those indexes; effect 0 is left
// to the opening of the play step. Without startAudio nothing plays at all.
void CowFarmManager::playMooSound() {
  if (!startAudio) return;
  int pick = Engine::Random::Range(0, 3);
  auto clip =
      pick == 0
          ? startAudio
          : (pick < static_cast<int>(effectAudio.size()) ? effectAudio[static_cast<size_t>(pick)] : nullptr);
  if (clip) EngineExtension::PlayOneShotSound(clip, 0);
}

}  // namespace CowFarmCounting
