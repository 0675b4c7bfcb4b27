/*
 * Moves the cup, the ice creams and Kesh, and turns touches on them into calls the game can act
 * on. An ice cream's drag callbacks report the start and the drop through onBeginDragEvent and
 * onCompleteDrag; the judging is left to whoever sets those. The cup and the ice creams reach the
 * sound folder through their game host and check it for null first. Set fills a piece before it is
 * shown, and the lock flags decide whether a touch counts.
 */
#include "activities/phonics/onset_rime_synthesis/OnsetRimeSythesisItems.h"

#include <algorithm>

#include "activities/common/Feedback.h"
#include "activities/phonics/onset_rime_synthesis/OnsetRimeSythesisGameManager.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace OnsetRimeSythesis {

using Activities::Trigger;

void OnsetRimeSythesisCupItem::Awake() {
  if (!animator) animator = GetComponent<Engine::Animator>();
  HideText();
  // The listener holds a reference and tests it at each click, so a click that comes after the cup
  // is gone does nothing.
  Engine::Ref<OnsetRimeSythesisCupItem> self = this;
  if (auto* button = GetComponent<Engine::Button>())
    button->onClick.AddListener([self] {
      if (self) self->OnClickButton();
    });
}

// Stores the question without showing it; ShowText and the triggers do that. The onset goes in
// front of the rime for the whole word: q "at" and a "c" give the question text "at" and the
// answer text "cat".
void OnsetRimeSythesisCupItem::Set(const std::string& q, const std::string& a, const std::string& k,
                                   const std::string& sound) {
  answer = a;
  keyword = k;
  soundPath = sound;
  if (questionText) questionText->SetText(q);
  if (answerText) answerText->SetText(a + q);
}

void OnsetRimeSythesisCupItem::ShowText() {
  if (questionText) questionText->gameObject()->SetActive(true);
  size_t shown = Engine::Utf8::Length(answer) == 2 ? 1 : 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i]) lines[i]->SetActive(i == shown);
}

void OnsetRimeSythesisCupItem::HideText() {
  if (questionText) questionText->gameObject()->SetActive(false);
  for (auto& line : lines)
    if (line) line->SetActive(false);
}

void OnsetRimeSythesisCupItem::PlaySuccess() {
  Trigger(animator, "Success");
  if (auto* manager = game.Get()) manager->PlayEffect(6);
}

void OnsetRimeSythesisCupItem::PlayApperText() {
  Trigger(textAnimator, "Apper");
  if (auto* manager = game.Get()) manager->PlayEffect(1);
}

// Reports the keyword as played before the sound starts, so the report does not depend on the
// sound finishing. Without a game the folder is empty.
void OnsetRimeSythesisCupItem::PlayKeywordSound(std::function<void()> onComplete) {
  CommonDataCollectionManager::AudioPlayed(keyword);
  auto* manager = game.Get();
  EngineExtension::PlaySound(soundPath, manager ? manager->soundFolder() : std::string(), false, 0,
                             std::move(onComplete));
}

void OnsetRimeSythesisCupItem::OnClickButton() {
  // The lock stops taps only; the game can still call PlayKeywordSound on a locked cup.
  if (!isLock) PlayKeywordSound({});
}

void OnsetRimeSythesisIcecreamItem::Awake() {
  if (!animator) animator = GetComponent<Engine::Animator>();
  // The place held at wake-up is the home GlideBack returns to, so the item must already stand in
  // its slot.
  startPos = transform()->localPosition();
  drag_ = GetComponent<Activities::DragPiece>();
  if (!drag_) drag_ = gameObject()->AddComponent<Activities::DragPiece>();
  drag_->dropTest = Activities::DropOnTag("touch");
  drag_->settings.returnHomeOnTap = false;
  Engine::Ref<OnsetRimeSythesisIcecreamItem> self = this;
  drag_->onBeginDrag = [self](Activities::DragPiece&) {
    if (!self) return;
    self->transform()->SetSiblingIndex(2);
    // Cleared at the start of each drag so that the first follow step sends "Move" once and later
    // steps of the same drag do not send it again.
    self->isMove = false;
    CommonDataCollectionManager::AudioPlayed(self->answer_);
    if (auto* manager = self->game.Get())
      EngineExtension::PlayOneShotSound(self->keywordSoundPath, manager->soundFolder(), 0);
    if (self->onBeginDragEvent) self->onBeginDragEvent(*self);
  };
  drag_->onFollow = [self](Activities::DragPiece&) {
    if (!self || self->isMove) return;
    self->isMove = true;
    if (self->animator) self->animator->SetTrigger("Move");
  };
  drag_->onDrop = [self](Activities::DragPiece&, Engine::GameObject* target, const auto&) {
    if (!self) return;
    if (self->animator) self->animator->SetTrigger("Idle");
    // The target is passed on as it came; a drop beside the cup reaches the game too and counts as
    // a wrong answer there.
    if (self->onCompleteDrag) self->onCompleteDrag(*self, target);
  };
}

void OnsetRimeSythesisIcecreamItem::Set(const std::string& answer, const std::string& soundPath) {
  answer_ = answer;
  keywordSoundPath = soundPath;
  if (text) text->SetText(answer);
}

// Keeps two things in step: the flag that isLock reports and the drag piece's ableTouch, which
// governs the dragging itself.
void OnsetRimeSythesisIcecreamItem::SetLock(bool locked) {
  isLock_ = locked;
  if (drag_) drag_->ableTouch = !locked;
}

Engine::Routine OnsetRimeSythesisIcecreamItem::GlideBack() {
  // Locked for the whole way back and the effect, so that no new drag moves the item while this
  // routine sets its position.
  SetLock(true);
  Engine::Vector3 from = transform()->localPosition();
  for (float t = 0; t < 0.1f;) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    // Moves by the share of 0.1 s that has passed: frames of 0.04 s give 40 %, 80 % and then 100
    // %, where the cap keeps 0.12 s from overshooting.
    transform()->SetLocalPosition(from + (startPos - from) * std::min(t / 0.1f, 1.0f));
  }
  transform()->SetLocalPosition(startPos);
  if (effect) {
    effect->gameObject()->SetActive(true);
    effect->Play();
  }
  co_await Engine::WaitForSeconds(0.9f);
  SetLock(false);
}

void OnsetRimeSythesisKeshAniCtrl::Awake() {
  if (!skeleton) skeleton = GetComponent<Engine::SkeletonGraphic>();
  Engine::Ref<OnsetRimeSythesisKeshAniCtrl> self = this;
  if (auto* button = GetComponent<Engine::Button>())
    button->onClick.AddListener([self] {
      if (self) self->PlayTouch();
    });
}

void OnsetRimeSythesisKeshAniCtrl::Start() { PlayAnimation("idle_01", true); }

void OnsetRimeSythesisKeshAniCtrl::PlayAnimation(const std::string& name, bool loop) {
  if (!skeleton) return;
  auto& state = skeleton->animationState();
  // Clearing first drops both the running animation and any idle still queued behind it, so a new
  // reaction starts at once.
  state.ClearTracks();
  state.SetAnimation(0, name, loop);
  // An animation played once hands back to the idle loop at its end.
  if (!loop) state.AddAnimation(0, "idle_01", true);
}

std::string OnsetRimeSythesisKeshAniCtrl::current() const {
  auto entry = skeleton ? skeleton->animationState().GetCurrent(0) : nullptr;
  return entry ? entry->animationName : std::string();
}

void OnsetRimeSythesisKeshAniCtrl::PlayTouch() {
  if (isLock) return;
  PlayAnimation("touch_02", false);
  if (touchClip) EngineExtension::PlayOneShotSound(touchClip, 0);
}

}  // namespace OnsetRimeSythesis
