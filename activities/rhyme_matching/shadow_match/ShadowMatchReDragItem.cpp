/*
 * Turns presses on a quest bar picture into drags, taps and matches. A DragPiece does the dragging
 * and calls back into the item, while the item's own pointer handlers note where the press began
 * and where it last was, which tells a tap from a longer move. A matching drop reveals the frame
 * and reports to the game through host, whose TouchAble gates new drags and matches. Drops and
 * taps both set isReturn_, and Update then glides the picture home.
 */
#include "activities/rhyme_matching/shadow_match/ShadowMatchReDragItem.h"

#include <algorithm>

#include "activities/rhyme_matching/shadow_match/ShadowMatchReGameManager.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReStage.h"
#include "engine/debug/Debug.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using Lessons::ExerciseTutorial;

namespace {
constexpr float kTapPixels = 10;
}  // namespace

void ShadowMatchReDragItem::Awake() {
  piece_ = GetComponent<Activities::DragPiece>();
  if (!piece_) piece_ = gameObject()->AddComponent<Activities::DragPiece>();
  // The frame pictures are named "keyword"; the bar's own pictures carry other names.
  piece_->dropTest = [](Engine::GameObject* hit) { return hit && hit->name() == "keyword"; };
  // Tap() starts the way home itself through isReturn_, so the piece must not do it as well.
  piece_->settings.returnHomeOnTap = false;
  Engine::Ref<ShadowMatchReDragItem> self = this;
  piece_->mayPress = [self](const Activities::DragPiece&) {
    auto* m = self ? self->host.Get() : nullptr;
    return m && m->TouchAble;
  };
  piece_->onBeginDrag = [self](Activities::DragPiece&) {
    if (self) self->OnBeginDrag();
  };
  piece_->onDrop = [self](Activities::DragPiece&, Engine::GameObject* keyword, const auto&) {
    if (self) self->OnDrop(keyword);
  };
  piece_->onTap = [self](Activities::DragPiece&) {
    if (self) self->Tap();
  };
}

void ShadowMatchReDragItem::OnPointerDown(Engine::PointerEventData& e) {
  tempMousePos_ = e.position;
  lastPos_ = e.position;
  auto* m = host.Get();
  // Same test as mayPress, so OnPointerUp picks up just the presses that the piece turned down.
  pressRefused_ = !(m && m->TouchAble);
}

void ShadowMatchReDragItem::OnPointerUp(Engine::PointerEventData& e) {
  // Taps on the bar's pictures are heard whatever TouchAble says; the piece takes only the others.
  if (!pressRefused_) return;
  pressRefused_ = false;
  // The limit is inclusive: a move of 6 across and 8 up measures 10 pixels and still counts as a
  // tap.
  if ((e.position - tempMousePos_).magnitude() <= kTapPixels) Tap();
}

void ShadowMatchReDragItem::OnDrag(Engine::PointerEventData& e) {
  lastPos_ = e.position;
  ExerciseTutorial::ResetTimer();
}

void ShadowMatchReDragItem::OnBeginDrag() {
  ExerciseTutorial::OnTouch();
  isReturn_ = false;
  // Later siblings draw on top, so the slot goes last to keep the dragged picture above the other
  // slots.
  if (transform()->parent()) transform()->parent()->SetAsLastSibling();
}

bool ShadowMatchReDragItem::IsRightAnswer() const {
  // Only SpriteName is stripped here; questSprite must already be a picture name, and OnDrop sets
  // it before asking.
  return ShadowMatchReHelper::SameName(ShadowMatchReHelper::PictureName(SpriteName), questSprite);
}

void ShadowMatchReDragItem::OnDrop(Engine::GameObject* keyword) {
  ExerciseTutorial::ResetTimer();
  auto* m = host.Get();
  if (keyword && m && m->TouchAble) {
    auto* picture = keyword->GetComponent<Engine::Image>();
    auto* name = keyword->GetComponent<ShadowMatchReFramePicture>();
    questSprite = name ? name->pictureName : "";
    auto* shadow =
        keyword->transform()->parent() ? keyword->transform()->parent()->Find("keyword_shadow") : nullptr;
    targetShadow = shadow ? shadow->gameObject() : nullptr;
    // A frame is solved once its shadow is inactive. One without a shadow object counts as solved
    // too, so a drop there takes the wrong-answer branch.
    bool solved = !targetShadow || !targetShadow->activeSelf();
    if (IsRightAnswer() && !solved) {
      // Hides the bar's copy but leaves the object active, so Update still carries it back to its
      // slot.
      if (auto* image = GetComponent<Engine::Image>()) image->SetEnabled(false);
      if (picture) picture->SetColor({1, 1, 1, 1});
      if (auto* animator = keyword->GetComponent<Engine::Animator>()) animator->SetTrigger("right");
      if (targetShadow) targetShadow->SetActive(false);
      auto* inner = keyword->transform()->parent();
      if (auto* right = inner ? inner->Find("right_Text") : nullptr) right->gameObject()->SetActive(true);
      auto* frameObject = inner ? inner->parent() : nullptr;
      if (frameObject)
        if (auto* glow = frameObject->GetComponentInChildren<Engine::ParticleSystem>(true)) glow->Stop();
      if (frameObject) m->ShowCorrectEffect(frameObject->position());
      m->AddAnswerCount();
      m->PlaySound(ShadowMatchReHelper::SoundType::Correct, 0);
      m->PlaySoundBySpriteLater(1, SpriteName);
      Activities::ActivityBase::ShowText(SpriteName);
    } else {
      m->TouchAble = true;
      m->PlaySound(ShadowMatchReHelper::SoundType::Wrong, 0);
    }
    m->ShadowMatchDataCollection(SpriteName, lastPos_.x, lastPos_.y, questSprite);
  } else if ((lastPos_ - tempMousePos_).magnitude() <= kTapPixels) {
    // Released off the frames or while TouchAble is off: a short move is still heard as a tap.
    Tap();
  }
  isReturn_ = true;
}

void ShadowMatchReDragItem::Tap() {
  Debug::Log(Engine::Format("{0}", (lastPos_ - tempMousePos_).magnitude()));
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("touch");
  if (auto* m = host.Get()) m->PlaySoundBySprite(SpriteName);
  isReturn_ = true;
}

void ShadowMatchReDragItem::Update() {
  if (!isReturn_) return;
  if (piece_ && piece_->isHeld()) return;
  float dt = Engine::Time::deltaTime();
  Engine::Vector3 at = transform()->localPosition();
  // Covers a share of the remaining way each frame: at dt 0.02, 10 percent of the offset and 20
  // percent of the scale gap. The cap at 1 keeps a long frame, such as dt 0.5, from overshooting.
  transform()->SetLocalPosition(at + (Engine::Vector3{} - at) * std::min(1.0f, 5 * dt));
  Engine::Vector3 s = transform()->localScale();
  transform()->SetLocalScale(s + (Engine::Vector3{1, 1, 1} - s) * std::min(1.0f, 10 * dt));
  if (transform()->localPosition() == Engine::Vector3{}) isReturn_ = false;
}
