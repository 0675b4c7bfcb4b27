/*
 * Runs one round of the game as a chain of coroutines. Awake gathers the scene's parts and checks
 * the master row; Start plays the intro, whose callback leads through TapPhase, MittenSetUp and
 * Tutorial to gameStart and the Start event. From then on GetMittenReport counts the mittens
 * given, and the one that reaches the number of kittens raises End and leads to the outro 2 s
 * later. The later steps read masterInfo_ without testing it, which holds because Start does not
 * begin the chain when the row is missing or refused.
 */
#include "activities/counting/kittens_mittens/NumberKsMsGameManager.h"

#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/kittens_mittens/NumberKsMsKitten.h"
#include "activities/counting/kittens_mittens/NumberKsMsMitten.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

namespace ZentriExerciseNumbersKittensMittens {

using ZentriExerciseCommon::eCursorType;

namespace {
// Gives an empty string for an index past the end. A narration list shorter than its sound list
// therefore plays the sound and reports no text.
const std::string& At(const std::vector<std::string>& list, size_t i) {
  static const std::string none;
  return i < list.size() ? list[i] : none;
}
std::string TextOf(const std::optional<std::string>& column) { return column.value_or(""); }

}  // namespace

NumberKsMsGameManager::NumberKsMsGameManager()
    : ActivityManager("Sounds_zentri_counting", "NumberKsMsGameManager") {}

void NumberKsMsGameManager::Awake() {
  RegisterInstance();
  // The search includes inactive kittens, which MittenSetUp may only switch on later. Each needs
  // its host before it wakes, because its Awake reads the meow sounds through it.
  for (auto* kitten : Engine::FindObjectsOfType<NumberKsMsKitten>(true)) kitten->host = this;
  TakeExercise();
  cursor = Engine::FindObjectOfType<ZentriExerciseCommon::Cursor>(true);
  if (introMitten && !mittenMaterial.empty())
    if (auto* renderer = introMitten->GetComponent<Engine::MeshRenderer>())
      renderer->SetSharedMaterial(EngineExtension::GetRandom(mittenMaterial));
  allMittens.clear();
  for (auto* slot : Engine::FindObjectsOfType<NumberKsMsMitten>(true)) allMittens.emplace_back(slot);
  countDataCollection_ = GetComponent<::CountDataCollection>();
  if (countingTextPanel) countingText = countingTextPanel->GetComponentInChildren<Engine::Text>(true);
  auto row = ReadRow<Orvane::MasterTableZentriCounting>();
  // Without a row masterInfo_ stays empty and Start does nothing.
  if (!row) return;
  masterInfo_ = *row;
  // The checks guard later unchecked reads: front() of CorrectAnswerAudio and material indices 0
  // to 3. Guidance entry 0 is the tap hint and entry 1 the dragging instruction.
  RowChecks need;
  need(row->GuidanceAudio.size() >= 2 && row->GuidanceSentence.size() >= 2,
       "two GuidanceAudio and GuidanceSentence");
  need(!row->CorrectAnswerAudio.empty(), "one CorrectAnswerAudio");
  need(mittenMaterial.size() >= 4, "four mitten materials");
  Accept(need);
}

void NumberKsMsGameManager::Start() {
  if (refused() || !masterInfo_) return;
  Engine::Ref<NumberKsMsGameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::rusk, TextOf(masterInfo_->IntroSentence),
                masterInfo_->CloseSentence, TextOf(masterInfo_->IntroSentenceAudio),
                masterInfo_->CloseSentenceAudio, [self] {
                  if (self) self->SequenceCallBack();
                });
}

void NumberKsMsGameManager::PlayOnZero(const std::string& sound, const std::string& text,
                                       Action onComplete) const {
  if (!text.empty()) CommonDataCollectionManager::AudioPlayed(text);
  EngineExtension::PlayOneShotSound(sound, soundBundleName, 0, std::move(onComplete));
}

// The music shares channel 0 with the one-shots of PlayOnZero.
void NumberKsMsGameManager::SequenceCallBack() {
  StartRoutine(TapPhase());
  EngineExtension::PlaySound(TextOf(masterInfo_->Bgm), soundBundleName, true, 0);
}

Engine::Routine NumberKsMsGameManager::TapPhase() {
  co_await Engine::NextFrame();
  // Zero shows the hint on the first pass of the loop; a later game gives the child 5 s to tap
  // unprompted.
  float hintTimer = *isFirstGame ? 0.0f : 5.0f;
  Engine::Animator* hint = clickUI ? clickUI->GetComponent<Engine::Animator>() : nullptr;
  while (!tapped_) {
    if (Engine::Input::GetMouseButtonDown(0)) {
      Engine::RaycastHit hit;
      auto* camera = Engine::Camera::main();
      // Only the collider the ray reports counts, so a press on something in front of the mitten
      // is logged as a false hit.
      if (camera && Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()), hit,
                                             1000, Engine::AllLayers)) {
        if (introMitten && hit.collider->gameObject() == introMitten.Get()) {
          tapped_ = true;
          PlayOnZero(TextOf(masterInfo_->ObjectAudio), "mitten");
          auto* t = introMitten->transform();
          // The tween's callback runs later, so it holds a Ref in case the mitten is gone by then.
          Engine::Ref<Engine::Transform> mitten = t;
          Engine::TweenScale(t, t->localScale() * 1.3f, 0.5f)
              .SetEase(Engine::Ease::OutBack)
              .OnComplete([mitten] {
                if (mitten)
                  Engine::TweenScale(mitten.Get(), Engine::Vector3::one(), 0.5f)
                      .SetEase(Engine::Ease::InBack);
              });
          Engine::Ref<NumberKsMsGameManager> self = this;
          // The swell and shrink take 0.5 s each, so the mitten is back at scale one before it is
          // hidden at 1.5 s.
          EngineExtension::WaitForSeconds(this, 1.5f, [self] {
            if (!self) return;
            self->PlayOnZero(TextOf(self->masterInfo_->StartsoundAudio));
            if (self->introMitten) self->introMitten->SetActive(false);
          });
          break;
        }
        Debug::Log(Engine::Format("False hit is : [{0}]", hit.collider->gameObject()->name()));
      }
    }
    // Presses that miss do not reset the timer, so the hint still comes on time.
    hintTimer -= Engine::Time::deltaTime();
    if (hintTimer <= 0) {
      if (clickUI) {
        // Its fingertip on the mitten's upper half, its palm below and beside, at any shape of screen.
        if (auto* camera = Engine::Camera::main(); camera && introMitten)
          clickUI->transform()->SetPosition(
              camera->WorldToScreenPoint(introMitten->transform()->position() + Engine::Vector3{0, 0.6f, 0}));
        clickUI->SetActive(true);
      }
      if (hint) hint->SetTrigger("fadein");
      PlayOnZero(At(masterInfo_->GuidanceAudio, 0), At(masterInfo_->GuidanceSentence, 0));
      Engine::Ref<Engine::Animator> fading = hint;
      // Fades after 2 s, well before the next hint at 5 s. It runs apart from the loop, so the
      // hint also fades when the tap has come meanwhile.
      EngineExtension::WaitForSeconds(this, 2, [fading] {
        if (fading) fading->SetTrigger("fadeout");
      });
      hintTimer = 5;
    }
    co_await Engine::NextFrame();
  }
  co_await Engine::NextFrame();
  StartRoutine(MittenSetUp());
}

Engine::Routine NumberKsMsGameManager::MittenSetUp() {
  std::vector<int> colours;
  int kittens = kittenParty ? kittenParty->childCount() : 0;
  for (int i = 0; i < kittens; ++i) {
    kittenParty->GetChild(i)->gameObject()->SetActive(true);
    // The first four kittens bring each colour once and further ones a random colour. Five kittens
    // give 0, 1, 2, 3 and one repeat; the upper bound 4 is excluded.
    colours.push_back(i < 4 ? i : Engine::Random::Range(0, 4));
  }
  CommonExtension::Shuffle(colours);
  // Stops at the number of kittens, which is also the length of colours, so spare slots stay
  // without a new mitten and the index stays in range.
  for (int j = 0; mittenParty && j < mittenParty->childCount() && j < kittens; ++j) {
    auto* slot = mittenParty->GetChild(j);
    if (mittenTemplate) {
      auto* mitten = mittenTemplate->Instantiate(slot);
      if (auto* renderer = mitten->GetComponent<Engine::MeshRenderer>())
        renderer->SetSharedMaterial(mittenMaterial[static_cast<size_t>(colours[static_cast<size_t>(j)])]);
    }
    if (slot->childCount() > 0) slot->GetChild(0)->gameObject()->SetActive(true);
  }
  co_await Engine::WaitForSeconds(0.5f);
  // The tutorial runs alongside the spoken instruction and does not wait for it to end.
  StartRoutine(Tutorial());
  PlayOnZero(At(masterInfo_->GuidanceAudio, 1), At(masterInfo_->GuidanceSentence, 1));
}

Engine::Routine NumberKsMsGameManager::Tutorial() {
  co_await Engine::NextFrame();
  // When the hand is skipped, for a later game or a missing part, play still starts below.
  if (*isFirstGame && cursor && mittenParty && kittenParty && mittenParty->childCount() > 0 &&
      kittenParty->childCount() > 0) {
    auto* slot = mittenParty->GetChild(Engine::Random::Range(0, mittenParty->childCount()));
    auto* kitten = kittenParty->GetChild(Engine::Random::Range(0, kittenParty->childCount()));
    // The hand travels while its image is off, so it first appears already over the slot.
    cursor->Move(slot->position(), 0.5f);
    co_await Engine::WaitForSeconds(0.5f);
    cursor->image->SetEnabled(true);
    co_await Engine::WaitForSeconds(0.5f);
    // Aims at the mouth bone, or at the kitten's own position if the model has none.
    auto* mouth = EngineExtension::FindTrasnform(kitten, "Bone_mouth_under");
    cursor->Move((mouth ? mouth : kitten)->position(), 1);
    // One second of travel and half a second of rest on the kitten.
    co_await Engine::WaitForSeconds(1.5f);
    cursor->image->SetEnabled(false);
  }
  // Set before the event is raised, so listeners already find the game started.
  gameStart = true;
  GameStartOrEnd.Raise(GameState::Start);
}

void NumberKsMsGameManager::Update() {
  if (allMittens.empty() || !gameStart) return;
  randomAnimCount -= Engine::Time::deltaTime();
  if (randomAnimCount > 0) return;
  randomAnimCount = 5;
  auto& slot = allMittens[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(allMittens.size())))];
  if (!slot) return;
  auto* t = slot->transform();
  // The scale is read before the swell and restored afterwards, so a slot that is not at scale one
  // keeps its own size.
  Engine::Vector3 scale = t->localScale();
  Engine::Ref<Engine::Transform> pulsing = t;
  Engine::TweenScale(t, scale * 1.2f, 0.5f).SetEase(Engine::Ease::OutBack).OnComplete([pulsing, scale] {
    if (pulsing) Engine::TweenScale(pulsing.Get(), scale, 0.5f).SetEase(Engine::Ease::InBack);
  });
}

// Needs to be called once per mitten given, since it alone advances the count. With five kittens
// the fifth call makes 5 < 5 false and ends the game.
void NumberKsMsGameManager::GetMittenReport() {
  PlayOnZero(masterInfo_->CorrectAnswerAudio.front());
  // Passes the count before it is raised: the first mitten gives ShowCount(0), which shows "1"
  // with colour and sound 0.
  StartRoutine(ShowCount(collectedMittens));
  ++collectedMittens;
  Debug::Log(Engine::Format("Collected mittens : [{0}]", collectedMittens));
  int kittens = kittenParty ? kittenParty->childCount() : 0;
  if (collectedMittens < kittens) return;
  Debug::Log("Game Finish");
  GameStartOrEnd.Raise(GameState::End);
  Engine::Ref<NumberKsMsGameManager> self = this;
  EngineExtension::WaitForSeconds(this, 2, [self] {
    if (self) self->GameEndSequence();
  });
}

Engine::Routine NumberKsMsGameManager::ShowCount(int n) {
  co_await Engine::WaitForSeconds(0.5f);
  if (countingTextPanel) countingTextPanel->SetActive(true);
  if (countingText) {
    countingText->SetText(std::to_string(n + 1));
    // A count beyond the colour list keeps the colour shown before.
    if (n < static_cast<int>(countColor.size())) countingText->SetColor(countColor[static_cast<size_t>(n)]);
  }
  // The number is already on the panel by now; only its voice is left out.
  if (n >= static_cast<int>(masterInfo_->CompleteAudio.size())) {
    Debug::LogError("Out of argument with xml");
    co_return;
  }
  // The panel is hidden when the sound completes, by which time it may be gone, hence the Ref.
  Engine::Ref<Engine::GameObject> panel = countingTextPanel;
  PlayOnZero(masterInfo_->CompleteAudio[static_cast<size_t>(n)],
             At(masterInfo_->CompleteAudioNarration, static_cast<size_t>(n)), [panel] {
               if (panel) panel->SetActive(false);
             });
}

void NumberKsMsGameManager::GameEndSequence() {
  *isFirstGame = false;
  FinishWithOutro();
}

}  // namespace ZentriExerciseNumbersKittensMittens
