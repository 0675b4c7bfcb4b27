/*
 * Leads the game from the intro to the outro through a chain of routines. Start checks the table
 * row, loads the clips and plays the intro, whose end calls SetInit. TouchPhase and TouchPrompt
 * then urge the child until the first owl reports its tap, and Entry brings in the second owl and
 * waits for a touch. BeginDragPhase sets tuto, which lets Update nudge an idle child, and the owls
 * report each landing in a nest until both are done.
 */
#include "activities/counting/owl_nest/OwlNestGameManager.h"

#include "activities/counting/owl_nest/OwlNestCharacter.h"
#include "activities/counting/owl_nest/OwlNestHand.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

namespace OwlNestCounting {

namespace {
constexpr const char* kFolder = "Sounds_zentri_counting";
constexpr float kOwlScale = 180;
std::string TextOf(const std::optional<std::string>& column) { return column.value_or(""); }
const std::string& At(const std::vector<std::string>& list, size_t i) {
  // Static because the function returns a reference, which must outlive the call. An index past
  // the end thus reads as an empty name.
  static const std::string none;
  return i < list.size() ? list[i] : none;
}
}  // namespace

OwlNestGameManager::OwlNestGameManager() : ActivityManager(kFolder, "OwlNestGameManager") {}

void OwlNestGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack(BackRule{SceneLevel::Zentri_Exercise_Numbers_OwlNest});
}

// The music and the wing sounds loop, and an owl ends its own only on landing in a nest, so
// leaving midway has to stop them here.
void OwlNestGameManager::OnLeaving() { SoundManager::AllStop(); }

bool OwlNestGameManager::CheckRow(const Orvane::MasterInfoZentriCounting& row) {
  RowChecks need;
  // Start indexes both narrations directly and SetInit uses both owls without a test, so a row or
  // scene lacking them must be refused here.
  need(row.CompleteAudio.size() >= 2 && row.CompleteAudioNarration.size() >= 2,
       "two CompleteAudio and CompleteAudioNarration");
  need(row.GuidanceAudio.size() >= 2 && row.GuidanceSentence.size() >= 2, "two guidance entries");
  need(!row.EffectsAudio.empty(), "one EffectsAudio");
  need(!row.CorrectAnswerAudio.empty(), "one CorrectAnswerAudio");
  need(owls[0] && owls[1], "two owls");
  return Accept(need);
}

OwlNestGameManager::Clip OwlNestGameManager::LoadClip(const std::string& name,
                                                      const std::string& label) const {
  Clip loaded =
      name.empty() ? nullptr : ::Resources::Load<Engine::AudioClip>(std::string(kFolder) + "/" + name);
  // An empty name and a failed load end alike: a logged error under the label, and null.
  if (!loaded) Debug::LogError(Engine::Format("{0} is null!", label));
  return loaded;
}

void OwlNestGameManager::Start() {
  source = GetComponent<Engine::AudioSource>();
  countDataCollectionManager = GetComponent<::CountDataCollection>();
  float w = rect ? rect->rect().width : 1000;
  // Measured from the left edge: with a width of 1000 the nests' x are -500 + 241 = -259 and -500
  // + 356 = -144.
  endPos[0] = {-w / 2 + 241, -162, -200};
  endPos[1] = {-w / 2 + 356, -113, -200};
  for (int i = 0; i < 2; ++i)
    if (auto* owl = owls[static_cast<size_t>(i)].Get()) {
      owl->startPos = startPos[static_cast<size_t>(i)];
      owl->endPos = endPos[static_cast<size_t>(i)];
      // Different ids let each owl stop its own wing sound without silencing the other.
      owl->soundId = i == 0 ? 99 : 98;
    }
  isTutorial = launch().tutorial;
  auto row = ReadRow<Orvane::MasterTableZentriCounting>();
  // With the row refused, the sequence is never started, so SetInit does not run and Update stays
  // idle because tuto is false.
  if (!row || !CheckRow(*row)) return;
  table = *row;
  const auto& r = *table;
  objectName = TextOf(r.ObjectImage);
  completeNarration = {r.CompleteAudioNarration[0], r.CompleteAudioNarration[1]};
  // The intro may end after this object is gone. The reference is tested in the callback, where a
  // plain this could not be.
  Engine::Ref<OwlNestGameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::tamsin, TextOf(r.IntroSentence), r.CloseSentence,
                TextOf(r.IntroSentenceAudio), r.CloseSentenceAudio, [self] {
                  if (self) self->SetInit();
                });
  clip[0] = LoadClip(TextOf(r.ObjectAudio), "table.ObjectAudio");
  answerClip[0] = LoadClip(At(r.CorrectAnswerAudio, 0), "table.CorrectAnswerAudio[0]");
  answerClip[1] = LoadClip(TextOf(r.WrongAnswerAudio), "table.WrongAnswerAudio");
  countClip[0] = LoadClip(At(r.CompleteAudio, 0), "table.CompleteAudio[0]");
  countClip[1] = LoadClip(At(r.CompleteAudio, 1), "table.CompleteAudio[1]");
  if (source) source->clip = LoadClip(TextOf(r.Bgm), "table.Bgm[1]");
  if (owls[0]) owls[0]->bgSound = LoadClip(TextOf(r.StartsoundAudio), "table.StartsoundAudio");
  if (owls[1]) owls[1]->bgSound = LoadClip(At(r.EffectsAudio, 0), "table.EffectsAudio[0]");
}

void OwlNestGameManager::SetInit() {
  // Only an owl in state 99 takes the opening tap, and only while touchTuto is set.
  owls[0]->state = 99;
  owls[0]->StartWingSound();
  owls[1]->state = 0;
  BGSoundStart();
  PlayTouchGuidSound();
  touchTuto = true;
  StartRoutine(TouchPhase());
}

// True for a press anywhere, on an owl or not.
bool OwlNestGameManager::touchBegan() const { return Engine::Input::GetMouseButtonDown(0); }

void OwlNestGameManager::PlayGuidance(size_t item) {
  if (!table) return;
  const std::string& sound = At(table->GuidanceAudio, item);
  if (!sound.empty()) EngineExtension::PlayOneShotSound(sound, kFolder, 1.0f, 0);
  // The sentence is reported even when the row has no sound for it.
  CommonDataCollectionManager::AudioPlayed(At(table->GuidanceSentence, item));
}

void OwlNestGameManager::PlayTouchGuidSound() { PlayGuidance(0); }
void OwlNestGameManager::PlayDragGuidSound() { PlayGuidance(1); }

Engine::Routine OwlNestGameManager::TouchPhase() {
  if (hand) hand->TutorialTouch(startPos[0]);
  for (;;) {
    co_await Engine::NextFrame();
    if (touchBegan()) break;
  }
  // Any press ends the hand's hint, whose loop runs while isTutorial holds. From here the voice
  // and the owl's pulse do the urging.
  isTutorial = false;
  StartRoutine(TouchPrompt());
}

// Runs without an end of its own, until TouchedOwl stops all routines.
Engine::Routine OwlNestGameManager::TouchPrompt() {
  float elapsed = 0;
  for (;;) {
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
    if (elapsed < affordanceTime) continue;
    elapsed = 0;
    // The counter limits only the voice, while the pulse comes each time. elapsed stands still
    // during the two-second pulse, so with the default 10 s the rounds are about 12 s apart.
    if (affordaceVoiceCount.Next()) PlayTouchGuidSound();
    co_await OwlAni();
  }
}

void OwlNestGameManager::TouchedOwl() {
  // Must come before Entry is started, or it would stop that too. It can cut OwlAni off mid-pulse,
  // so the timer and the scale are put back by hand.
  StopAllRoutines();
  aniTimer = 0;
  if (auto* owl = owls[static_cast<size_t>(owlNumber)].Get())
    owl->transform()->SetLocalScale(Engine::Vector3::one() * kOwlScale);
  CommonDataCollectionManager::AudioPlayed(objectName);
  PlayClip(clip[0], nullptr);
  if (owls[1]) owls[1]->StartWingSound();
  if (hand) hand->TutorialTouchStop();
  StartRoutine(Entry());
}

// The second owl sets off at 1 s and lands at about 2 s, the drag voice comes at 1.5 s and the
// wait for a touch begins at 2.5 s, after the landing.
Engine::Routine OwlNestGameManager::Entry() {
  // TouchPhase may have cleared the flag, so it is read from the launch again.
  isTutorial = launch().tutorial;
  co_await Engine::WaitForSeconds(1);
  if (owls[1]) owls[1]->StartGoToPositionLerp(startPos[1]);
  co_await Engine::WaitForSeconds(0.5f);
  PlayDragGuidSound();
  co_await Engine::WaitForSeconds(1);
  if (hand) hand->SetActiveHand(false);
  // From now on a press on an owl opens the drag phase at once, so the same press can already drag
  // it.
  waitsForTheDrag_ = true;
  if (isTutorial) {
    float elapsed = 0;
    // tuto ends the wait when an owl opened the phase itself. A replay skips the loop.
    while (!touchBegan() && !tuto) {
      elapsed += Engine::Time::deltaTime();
      if (elapsed >= affordanceTime) {
        elapsed = 0;
        PlayDragGuidSound();
        if (hand) {
          hand->gameObject()->SetActive(true);
          hand->TutorialDrag(startPos[0], endPos[1]);
        }
        // A touch during the hint ends the wait as well.
        for (float waited = 0; waited < 2 && !touchBegan() && !tuto; waited += Engine::Time::deltaTime())
          co_await Engine::NextFrame();
        // A press shows only in its own frame, so waiting one more frame below would lose it.
        if (touchBegan()) break;
      }
      co_await Engine::NextFrame();
    }
  }
  BeginDragPhase();
}

void OwlNestGameManager::BeginDragPhase() {
  // Both Entry and a pressed owl call this. A second run would set a held owl from 1 back to 0.
  if (tuto) return;
  waitsForTheDrag_ = false;
  for (auto& owl : owls)
    if (owl) owl->state = 0;
  tuto = true;
  // The drag prompts get a fresh count, whatever the touch prompts used up.
  affordaceVoiceCount.Reset();
}

bool OwlNestGameManager::BothDone() const { return owls[0] && owls[1] && owls[0]->done && owls[1]->done; }

void OwlNestGameManager::Update() {
  if (!tuto || BothDone()) return;
  bool still = true;
  for (const auto& owl : owls)
    if (owl && owl->state != 0) still = false;
  if (!still) {
    // Any owl held or in flight starts the idle time over.
    timer = 0;
    return;
  }
  timer += Engine::Time::deltaTime();
  if (timer <= affordanceTime) return;
  if (affordaceVoiceCount.Next()) PlayDragGuidSound();
  // Pulses the first owl that is not home yet.
  owlNumber = owls[0] && !owls[0]->done ? 0 : 1;
  StartRoutine(OwlAni());
  timer = 0;
  aniTimer = 0;
}

Engine::Routine OwlNestGameManager::OwlAni() {
  auto* owl = owls[static_cast<size_t>(owlNumber)].Get();
  while (aniTimer < 2) {
    aniTimer += Engine::Time::deltaTime();
    if (owl)
      owl->transform()->SetLocalScale(Engine::Vector3::one() * (curve.Evaluate(aniTimer * 0.5f) * kOwlScale));
    co_await Engine::NextFrame();
  }
  if (owl) owl->transform()->SetLocalScale(Engine::Vector3::one() * kOwlScale);
  // The idle time that ran during the pulse is dropped, so the next nudge is counted from its end.
  timer = 0;
  aniTimer = 0;
}

OwlNestGameManager::Clip OwlNestGameManager::GetAnswerClip(int index) const {
  return index >= 0 && index < 2 ? answerClip[static_cast<size_t>(index)] : nullptr;
}

void OwlNestGameManager::PlayClip(const Clip& sound, Engine::GameObject* countUI) {
  // Leaves before the display is shown, since without a sound no callback would hide it again.
  if (!sound) return Debug::LogError("sound is null");
  if (countUI) countUI->SetActive(true);
  Engine::Ref<Engine::GameObject> ui = countUI;
  SoundManager::PlayOneShot(sound, 1.0f, 0, [ui] {
    if (ui) ui->SetActive(false);
  });
}

void OwlNestGameManager::CountSoundPlay() {
  // The landing owl is already marked done, so the first landing gives 0 and the second 1,
  // whichever owl comes first.
  size_t i = BothDone() ? 1 : 0;
  CommonDataCollectionManager::AudioPlayed(completeNarration[i]);
  PlayClip(countClip[i], counts[i].Get());
}

void OwlNestGameManager::CheckFinish() {
  if (BothDone()) StartRoutine(EndRoutine());
}

Engine::Routine OwlNestGameManager::EndRoutine() {
  co_await Engine::WaitForSeconds(2);
  FinishWithOutro();
}

void OwlNestGameManager::BGSoundStart() {
  if (!source || !source->clip) return;
  source->loop = true;
  source->Play();
}

void OwlNestGameManager::BGSoundStop() {
  if (source) source->Stop();
}

void OwlNestGameManager::StartRecod() {
  if (countDataCollectionManager) countDataCollectionManager->StartDataCollection();
}

void OwlNestGameManager::StopRecod(bool value) {
  if (countDataCollectionManager) countDataCollectionManager->StopDataCollection(value);
}

}  // namespace OwlNestCounting
