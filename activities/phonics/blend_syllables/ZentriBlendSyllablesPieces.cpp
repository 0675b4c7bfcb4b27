/*
 * Plays the animations of the characters and tiles, speaks syllables and words, and judges where a
 * dragged character is let go. The controller is the hub: a tile's click, a character's press and
 * a drop on the stage each reach it with an index into its lists. A character gets its word
 * through Initialization, then runs on the drag callbacks set in Awake: a press speaks, the start
 * of a drag begins the path record, and a drop settles it on the stage or sends it home. Results
 * go to the manager, whose gate also decides whether dragging is open.
 */
#include "activities/phonics/blend_syllables/ZentriBlendSyllablesPieces.h"

#include <utility>

#include "activities/common/Feedback.h"
#include "activities/phonics/blend_syllables/ZentriBlendSyllablesGameManager.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"

namespace ZentriBlendSyllables {

using Activities::Trigger;

using State = ZentriBlendSyllablesAnimationController::FennixState;

// ---- animation controller ----

void ZentriBlendSyllablesAnimationController::Awake() { FennixModifyAlpha(0); }

void ZentriBlendSyllablesAnimationController::OnDestroy() { DeSetComplete(); }

// Clearing the tracks first drops whatever still runs or waits, so the new clip starts at once. An
// index out of range or an empty entry is passed over, so callers need no check of their own.
void ZentriBlendSyllablesAnimationController::PlayFennixAnimation(int fennixIndex,
                                                                  const std::string& animationName,
                                                                  bool loop) {
  if (fennixIndex < 0 || fennixIndex >= static_cast<int>(fennixAnimation.size())) return;
  auto& figure = fennixAnimation[fennixIndex];
  if (!figure) return;
  figure->animationState().ClearTracks();
  figure->animationState().SetAnimation(0, animationName, loop);
}

std::string ZentriBlendSyllablesAnimationController::CurrentAnimation(int fennixIndex) const {
  if (fennixIndex < 0 || fennixIndex >= static_cast<int>(fennixAnimation.size())) return {};
  auto& figure = fennixAnimation[fennixIndex];
  auto entry = figure ? figure->animationState().GetCurrent(0) : nullptr;
  return entry ? entry->animationName : std::string();
}

// isLoop matters for happy_01 alone: idle_01 repeats and the other states run once, whatever the
// caller passes.
void ZentriBlendSyllablesAnimationController::Fennix(int fennixIndex, FennixState state, bool isLoop) {
  switch (state) {
    case State::idle_01:
      return PlayFennixAnimation(fennixIndex, "idle_01", true);
    case State::idle_02:
      return PlayFennixAnimation(fennixIndex, "idle_02", false);
    case State::talk_01:
      return PlayFennixAnimation(fennixIndex, "talk_01", false);
    case State::happy_01:
      return PlayFennixAnimation(fennixIndex, "happy_01", isLoop);
    case State::wrong_01:
      return PlayFennixAnimation(fennixIndex, "wrong_01", false);
    case State::appear_02:
      // Turns all the figures opaque, not just this one; Awake made them clear.
      FennixModifyAlpha(1);
      // The clip name is spelled as the scene lists it for the figure, and the two have to match.
      return PlayFennixAnimation(fennixIndex, "apper_02", false);
    case State::exit_02:
      return PlayFennixAnimation(fennixIndex, "exit_02", false);
  }
}

void ZentriBlendSyllablesAnimationController::FennixModifyAlpha(float alpha) {
  for (auto& figure : fennixAnimation)
    if (figure) figure->SetColor({1, 1, 1, alpha});
}

// Null for a count other than 2, 3 or 4. BlendSyllables tests for that; QuestionAppear asks only
// for 2 to 4 and so needs no test.
const std::vector<Engine::Ref<Engine::Animator>>* ZentriBlendSyllablesAnimationController::BlocksFor(
    int count) const {
  switch (count) {
    case 2:
      return &twoSyllablesBlend;
    case 3:
      return &threeSyllablesBlend;
    case 4:
      return &fourSyllablesBlend;
    default:
      return nullptr;
  }
}

// The index counts within the set chosen by questionCount, so the count must be set first. With a
// count of 2, index 2 finds no tile and nothing happens.
void ZentriBlendSyllablesAnimationController::BlendSyllables(int index) {
  const auto* blocks = BlocksFor(questionCount);
  if (!blocks || index < 0 || index >= static_cast<int>(blocks->size())) return;
  Trigger((*blocks)[index], "blend");
}

void ZentriBlendSyllablesAnimationController::QuestionAppear() {
  // The trigger is the bare number, such as "3" for three syllables.
  if (questionAppear) questionAppear->SetTrigger(std::to_string(questionCount));
  // The question shows the blocks of its syllable count only (the other sets would cover them).
  for (int count = 2; count <= 4; ++count)
    for (auto& block : *BlocksFor(count))
      if (block) block->gameObject()->SetActive(count == questionCount);
}

// Makes a clip that completes give way to idle_01, which is how talk_01, wrong_01 and idle_02 come
// to rest without a timer. The old handlers go first, so a repeated call doesn't leave two on one
// figure.
void ZentriBlendSyllablesAnimationController::SetCompleteForIdle() {
  DeSetComplete();
  // 0 marks a figure without a handler, which DeSetComplete skips.
  completeHandlers_.assign(fennixAnimation.size(), 0);
  for (size_t i = 0; i < fennixAnimation.size(); ++i) {
    if (!fennixAnimation[i]) continue;
    Engine::Ref<ZentriBlendSyllablesAnimationController> self = this;
    int index = static_cast<int>(i);
    completeHandlers_[i] =
        fennixAnimation[i]->animationState().Complete.Connect([self, index](Engine::TrackEntry& entry) {
          // A looping idle hands back to itself: nothing to replace.
          if (self && !(entry.loop && entry.animationName == "idle_01")) self->Fennix(index, State::idle_01);
        });
  }
}

// Clears the list at the end, so a second call finds nothing to disconnect.
void ZentriBlendSyllablesAnimationController::DeSetComplete() {
  for (size_t i = 0; i < completeHandlers_.size() && i < fennixAnimation.size(); ++i)
    if (completeHandlers_[i] && fennixAnimation[i])
      fennixAnimation[i]->animationState().Complete.Disconnect(completeHandlers_[i]);
  completeHandlers_.clear();
}

// Per frame: the idle_02 clock runs on even while the turns are off, and the developer keys are polled.
void ZentriBlendSyllablesAnimationController::Update() {
  idleTimer += Engine::Time::deltaTime();
  // The clock is reset only when a turn is given. If the turns are switched on 8 seconds after the
  // last one, the next Update gives a turn at once; later ones are at least 5 seconds apart.
  if (idleTimer >= 5 && isIdle02Go && !fennixAnimation.empty()) {
    Fennix(Engine::Random::Range(0, static_cast<int>(fennixAnimation.size())), State::idle_02);
    idleTimer = 0;
  }
  // Developer keys, only while debug logging is on.
  if (Engine::Log::IsEnabled()) DebugKeys();
}

void ZentriBlendSyllablesAnimationController::DebugKeys() {
  using Engine::Input;
  using Engine::KeyCode;
  int count = static_cast<int>(fennixAnimation.size());
  if (Input::GetKeyDown(KeyCode::A) && count) Fennix(Engine::Random::Range(0, count), State::exit_02);
  if (Input::GetKeyDown(KeyCode::B) && count) Fennix(Engine::Random::Range(0, count), State::appear_02);
  // Changes the count only; the tiles on screen stay as they are until QuestionAppear runs.
  if (Input::GetKeyDown(KeyCode::S)) questionCount = 3;
  // These keys play tiles 0 to 3; one past the end of the current set is ignored by
  // BlendSyllables.
  const KeyCode blocks[] = {KeyCode::Q, KeyCode::W, KeyCode::E, KeyCode::R};
  for (int i = 0; i < 4; ++i)
    if (Input::GetKeyDown(blocks[i])) BlendSyllables(i);
}

// ---- syllable block ----

void ZentriBlendSyllablesSyllableObjects::Awake() {
  if (!button) button = GetComponent<Engine::Button>();
  Engine::Ref<ZentriBlendSyllablesSyllableObjects> self = this;
  if (button)
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
}

// Until this has supplied a sound path, a click on the tile does nothing.
void ZentriBlendSyllablesSyllableObjects::SetButtonFunction(
    const std::string& soundBundleName, const std::string& audioPath,
    ZentriBlendSyllablesAnimationController* animationController) {
  soundBundleName_ = soundBundleName;
  audioPath_ = audioPath;
  animationController_ = animationController;
}

void ZentriBlendSyllablesSyllableObjects::OnClick() {
  if (audioPath_.empty()) return;
  // A click while channel 0 still plays is dropped, not queued, so syllables don't talk over each
  // other; the tile's animation is skipped with it.
  if (auto* source = SoundManager::FindAudioSource(0); source && source->isPlaying()) return;
  if (animationController_) animationController_->BlendSyllables(index);
  EngineExtension::PlayOneShotSound("voice/" + audioPath_, soundBundleName_, 0);
}

// ---- character ----

void ZentriBlendSyllablesFennix::Awake() {
  // Where a failed drag flies back to, noted before a drag can move the character. The parent
  // noted next is its slot, to which ResetFennix returns it.
  defaultPos_ = transform()->localPosition();
  originalParent = transform()->parent();
  drag_ = GetComponent<Activities::DragPiece>();
  if (!drag_) drag_ = gameObject()->AddComponent<Activities::DragPiece>();
  // Its slot, not the character, is raised over the others; a tap leaves it where it stands.
  drag_->settings.raiseWhileDragging = false;
  drag_->settings.returnHomeOnTap = false;
  drag_->settings.dropOn = Activities::DragPiece::Settings::DropMoment::EndDrag;
  drag_->dropTest = Activities::DropOnComponent<ZentriBlendSyllablesDropoint>();
  // Closed until the manager opens it.
  drag_->gate = std::make_shared<Activities::DragGate>(Activities::DragGate{false, {}});
  Engine::Ref<ZentriBlendSyllablesFennix> self = this;
  drag_->onPress = [self](Activities::DragPiece&) {
    if (self) self->PlayStartFennix();
  };
  drag_->onBeginDrag = [self](Activities::DragPiece&) {
    if (self) self->OnBeginDrag();
  };
  drag_->onDrop = [self](Activities::DragPiece&, Engine::GameObject* target, const auto&) {
    if (self) self->OnDrop(target);
  };
}

void ZentriBlendSyllablesFennix::Start() {
  // Replaces the closed gate from Awake. The pointer is shared, so one change to the manager's
  // gate reaches each character holding it. _instance must be set by now, or the drag keeps its
  // closed gate.
  if (auto* manager = _instance.Get()) drag_->gate = manager->FennixGate();
}

void ZentriBlendSyllablesFennix::Initialization(const std::string& answerSet,
                                                const std::string& soundBundleName,
                                                const std::vector<std::string>& effects,
                                                ZentriBlendSyllablesAnimationController* controller) {
  // "true.word.sound": the flag, the word and its sound.
  size_t first = answerSet.find('.');
  // For "true.cat.cat_01" the dots are at 4 and 8, which gives the word "cat" and the sound
  // "cat_01". Further dots stay in the sound; without a second dot the sound is empty.
  size_t second = answerSet.find('.', first + 1);
  isCorrectFennix_ = answerSet.substr(0, first) == "true";
  answer_ = answerSet.substr(first + 1, second - first - 1);
  answerAudioPath = second == std::string::npos ? std::string() : answerSet.substr(second + 1);
  soundbundleName = soundBundleName;
  soundEffect = effects;
  animationController = controller;
  if (testText) testText->SetText(answer_);
  if (auto* picture = item ? item->GetComponent<Engine::Image>() : nullptr) {
    picture->SetSprite(Resources::Load<Engine::Sprite>("zentri_blend_syllables_common/" + answer_));
    // A word without a picture leaves the image disabled.
    picture->SetEnabled(picture->sprite() != nullptr);
  }
}

// A position past the end of the list is silent. OnDrop uses 1 for a right drop and 2 for a wrong
// one.
void ZentriBlendSyllablesFennix::PlayEffect(size_t position) const {
  if (position < soundEffect.size())
    EngineExtension::PlayOneShotSound(soundEffect[position], soundbundleName, 0);
}

// Tied to the press, not the drag, so a plain tap also lets the child hear the word.
void ZentriBlendSyllablesFennix::PlayStartFennix() {
  EngineExtension::PlayOneShotSound("voice/" + answerAudioPath, soundbundleName, 0);
  if (animationController) animationController->Fennix(index, State::talk_01);
}

// Undoes the reparenting of a right drop, which otherwise leaves the character under the stage. It
// ends at the centre of its slot.
void ZentriBlendSyllablesFennix::ResetFennix() {
  transform()->SetParent(originalParent.Get(), false);
  transform()->SetLocalPosition({});
}

void ZentriBlendSyllablesFennix::ActivateItemShadow(bool isOn) {
  if (item) item->SetActive(isOn);
  if (shadow) shadow->SetActive(isOn);
}

void ZentriBlendSyllablesFennix::OnBeginDrag() {
  if (shadow) shadow->SetActive(false);
  if (originalParent) originalParent->SetAsLastSibling();
  // The drag path of this drag goes into its record.
  if (auto* manager = _instance.Get()) manager->StartLineDataCollection();
}

void ZentriBlendSyllablesFennix::OnDrop(Engine::GameObject* stageHit) {
  auto* manager = _instance.Get();
  if (auto* stage = stageHit ? stageHit->GetComponent<ZentriBlendSyllablesDropoint>() : nullptr) {
    if (isCorrectFennix_) {
      // A flight home from an earlier miss may still be running and would pull the character off
      // the stage.
      Engine::Tweens::Kill(transform());
      transform()->SetParent(stage->DropTransform(), false);
      transform()->SetLocalPosition({});
      PlayEffect(1);
      if (animationController) {
        animationController->Fennix(index, State::happy_01, true);
        animationController->StageLightStart();
      }
      if (shadow) shadow->SetActive(false);
      if (manager) {
        manager->CorrectStep(index);
        manager->ZentriBlendSyllablesDataCollection(answer_, true);
      }
      return;
    }
    // Reached on the stage with the wrong word. A release off the stage skips this sound and clip
    // but shares the flight home below.
    PlayEffect(2);
    if (animationController) animationController->Fennix(index, State::wrong_01);
  }
  Engine::Tweens::Kill(transform());
  Engine::Ref<ZentriBlendSyllablesFennix> self = this;
  // The shadow comes back only once the character has landed, half a second later.
  Engine::TweenLocalMove(transform(), defaultPos_, 0.5f).OnComplete([self] {
    if (self && self->shadow) self->shadow->SetActive(true);
  });
  // Covers both a wrong word on the stage and a release off it.
  if (manager) manager->ZentriBlendSyllablesDataCollection(answer_, false);
}

}  // namespace ZentriBlendSyllables
