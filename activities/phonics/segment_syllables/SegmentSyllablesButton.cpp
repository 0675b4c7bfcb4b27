/*
 * Runs a syllable piece that says itself when tapped and is dragged onto the slot with the same
 * text. Awake() connects the drag component to the handlers here. A drop goes through OnDrop(),
 * which locks the floor's buttons, lets CheckCorrect() judge and record it, and starts DropFlow().
 * That routine either fills the slot and raises the manager's stage count or slides the piece
 * home, and then unlocks the buttons. CheckCorrect() hands the matched slot to DropFlow() through
 * `currentSyllable`, so it has to run first.
 */
#include "activities/phonics/segment_syllables/SegmentSyllablesButton.h"

#include <algorithm>

#include "activities/phonics/segment_syllables/SegmentSyllablesFloor.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesManager.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesPanel.h"
#include "engine/debug/Debug.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

using Lessons::ExerciseTutorial;

namespace SegmentSyllables {

// References that are already set are kept; the rest are looked up, and a missing one is mostly
// just logged, as later methods test for null. The order of the children counts: child 0 is the
// shadow and child 1 the button image.
void SegmentSyllablesButton::Awake() {
  if (!panel) panel = Engine::FindObjectOfType<SegmentSyllablesPanel>(true);
  if (!panel) Debug::LogError("panel is null.");
  if (!mainCanvas) mainCanvas = GetComponentInParent<Engine::Canvas>(true);
  if (mainCanvas && !graphicRaycaster)
    graphicRaycaster = mainCanvas->GetComponent<Engine::GraphicRaycaster>();
  if (!animator) animator = GetComponent<Engine::Animator>();
  if (!animator) Debug::LogError("animator is null.");
  if (!word) word = GetComponentInChildren<Engine::Text>(true);
  if (!word) Debug::LogError("word is null.");
  if (!shadow && transform()->childCount() > 0)
    shadow = transform()->GetChild(0)->GetComponent<Engine::Image>();
  if (!shadow) Debug::LogError("shadow is null.");
  if (!btnImage && transform()->childCount() > 1)
    btnImage = transform()->GetChild(1)->GetComponent<Engine::Image>();
  if (!btnImage) Debug::LogError("btnImage is null.");
  floor_ = GetComponentInParent<SegmentSyllablesFloor>(true);
  drag_ = GetComponent<Activities::DragPiece>();
  if (!drag_) drag_ = gameObject()->AddComponent<Activities::DragPiece>();
  // It moves on its own plane at depth 0, stays under its siblings, and takes its drop at the end of
  // the drag, judged by every label under it; its home is the local origin (ResetButton).
  drag_->settings.followZ = 0.0f;
  drag_->settings.raiseWhileDragging = false;
  drag_->settings.leaveOwnHitsOut = false;
  drag_->settings.returnHomeOnTap = false;
  drag_->settings.dropOn = Activities::DragPiece::Settings::DropMoment::EndDrag;
  // The handlers hold a Ref and test it before use, so they do nothing once the button is gone.
  Engine::Ref<SegmentSyllablesButton> self = this;
  drag_->onTap = [self](Activities::DragPiece&) {
    if (self) self->OnTap();
  };
  drag_->onBeginDrag = [self](Activities::DragPiece&) {
    if (self) self->OnBeginDrag();
  };
  drag_->onFollow = [self](Activities::DragPiece&) {
    if (self) self->OnFollow();
  };
  drag_->onDrop = [self](Activities::DragPiece&, Engine::GameObject*, const auto& hits) {
    if (self) self->OnDrop(hits);
  };
  // Must follow the creation of `drag_`, as SetAbleTouch() does nothing without it. The piece
  // stays locked until touch is enabled from elsewhere.
  SetAbleTouch(false);
}

void SegmentSyllablesButton::Start() {
  // Awake() does not look for the manager, so it has to be assigned from outside; checking here
  // leaves time for that.
  if (!manager) Debug::LogError("manager is null.");
}

// Locks the piece as well, so the caller has to enable touch again after giving it a new syllable.
void SegmentSyllablesButton::SetData(const std::string& syllable, const std::string& sound) {
  SetAbleTouch(false);
  if (word) word->SetText(syllable);
  audioPath = sound;
}

void SegmentSyllablesButton::SetTrigger(const std::string& trigger) {
  if (animator) animator->SetTrigger(trigger);
}

// Undoes what a right drop leaves behind: the transparent image, the hidden word and shadow, and
// the place over the slot. Touch is not changed.
void SegmentSyllablesButton::ResetButton() {
  if (btnImage) btnImage->SetColor(Engine::Color::white());
  if (word) word->gameObject()->SetActive(true);
  if (shadow) shadow->gameObject()->SetActive(true);
  transform()->SetLocalPosition({});
}

void SegmentSyllablesButton::SetAbleTouch(bool able) {
  if (drag_) drag_->ableTouch = able;
}

void SegmentSyllablesButton::OnTap() {
  if (!manager) return;
  ExerciseTutorial::OnTouch();
  SetTrigger("Play");
  manager->Say(Text(), audioPath);
}

void SegmentSyllablesButton::OnBeginDrag() {
  isDrag = true;
  ExerciseTutorial::OnTouch();
  if (shadow) shadow->gameObject()->SetActive(false);
}

// Runs while the piece follows the pointer. With the animator off, no animation can overwrite the
// piece during the drag; DropFlow() turns it on again in both outcomes.
void SegmentSyllablesButton::OnFollow() {
  ExerciseTutorial::ResetTimer();
  if (animator) animator->SetEnabled(false);
}

void SegmentSyllablesButton::OnDrop(const std::vector<Engine::RaycastResult>& hits) {
  if (!manager) return;
  // Locks the buttons before anything else, so no other piece can be moved while this drop plays
  // out. DropFlow() unlocks them at its end.
  if (Floor()) Floor()->SetEnableTouchButton(false, false);
  ExerciseTutorial::ResetTimer();
  isDrag = false;
  bool correct = CheckCorrect(hits);
  if (correct) manager->PlayEffect(6);
  StartRoutine(DropFlow(correct));
}

// The first label under the piece that is not its own decides, and later hits are ignored. With no
// such label the drop is wrong but goes unrecorded.
bool SegmentSyllablesButton::CheckCorrect(const std::vector<Engine::RaycastResult>& hits) {
  for (const auto& hit : hits) {
    auto* label = hit.gameObject ? hit.gameObject->GetComponent<Engine::Text>() : nullptr;
    // The piece's own hits are left in the list by the drag settings, so its own word must be
    // skipped or it would match itself.
    if (!label || label == word.Get()) continue;
    if (label->text() != Text()) {
      manager->SegmentSyllablesDataCollection(label->text(), Text(), false);
      return false;
    }
    Engine::Transform* slot = label->transform()->parent();
    // Child 2 of a slot is its cover, which a right drop hides. A matching slot whose cover is
    // already off is filled, so the drop is recorded and treated as wrong.
    bool covered = slot && slot->childCount() > 2 && slot->GetChild(2)->gameObject()->activeSelf();
    if (covered) currentSyllable = slot->gameObject();
    manager->SegmentSyllablesDataCollection(label->text(), Text(), covered);
    return covered;
  }
  return false;
}

// OnDrop() has checked the manager before starting this. A right drop takes 3.5 seconds: the cover
// goes at once, the syllable is said after 1 second, and 2.5 seconds later the buttons are
// unlocked and the stage counts up.
Engine::Routine SegmentSyllablesButton::DropFlow(bool isCorrect) {
  auto* m = manager.Get();
  SegmentSyllablesFloor* floor = Floor();
  if (isCorrect) {
    // The piece stays active where it was dropped and is merely invisible until ResetButton()
    // shows it again.
    if (btnImage) btnImage->SetColor({1, 1, 1, 0});
    if (word) word->gameObject()->SetActive(false);
    if (animator) animator->SetEnabled(true);
    Engine::Transform* slot = currentSyllable ? currentSyllable->transform() : nullptr;
    Engine::GameObject* cover = slot && slot->childCount() > 2 ? slot->GetChild(2)->gameObject() : nullptr;
    if (cover) cover->SetActive(false);
    m->PlayEffect(0);
    if (floor) floor->PlayAnimation("right_01", true, false);
    if (auto* fx = m->CorrectFX(); fx && slot) {
      Engine::Vector3 at = slot->position();
      fx->transform()->SetPosition({at.x, at.y, -2});
      fx->Play();
    }
    co_await Engine::WaitForSeconds(1.0f);
    if (slot) {
      if (auto* slotAnimator = slot->GetComponent<Engine::Animator>()) slotAnimator->SetTrigger("Play");
      if (auto* own = slot->GetComponentInChildren<Engine::Button>(true)) own->SetInteractable(true);
    }
    if (cover)
      if (auto* coverButton = cover->GetComponent<Engine::Button>()) {
        // The cover's button is switched off and loses its listeners, so from now on the slot
        // answers through its own button.
        coverButton->SetInteractable(false);
        coverButton->onClick.RemoveAllListeners();
      }
    m->Say(Text(), audioPath);
    co_await Engine::WaitForSeconds(2.5f);
    if (floor) floor->SetEnableTouchButton(true, false);
    m->StageCount += 1;
    co_return;
  }
  if (auto* fx = m->WrongFX()) {
    Engine::Vector3 at = transform()->position();
    fx->transform()->SetPosition({at.x, at.y, -2});
    fx->Play();
  }
  m->PlayEffect(1);
  if (floor) floor->PlayAnimation("wrong_01", true, false);
  // Home is the local origin, so the position is also the distance left. Each frame takes off ten
  // times the frame time: at 1/60 second a sixth, so 300 becomes 250, then about 208. The clamp
  // makes a frame longer than 0.1 second land on the origin instead of overshooting.
  while (transform()->localPosition().magnitude() > 1) {
    Engine::Vector3 at = transform()->localPosition();
    transform()->SetLocalPosition(at - at * std::clamp(Engine::Time::deltaTime() * 10, 0.0f, 1.0f));
    co_await Engine::NextFrame();
  }
  // The loop ends within 1 unit of home, and this closes the last gap exactly.
  transform()->SetLocalPosition({});
  if (animator) animator->SetEnabled(true);
  if (shadow) shadow->gameObject()->SetActive(true);
  if (floor) floor->SetEnableTouchButton(true, false);
}

}  // namespace SegmentSyllables
