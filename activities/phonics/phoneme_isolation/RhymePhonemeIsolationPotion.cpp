/*
 * Turns touches and drags of one potion into a spoken word, an answer or a trip home. The shared
 * drag piece calls OnPointerDown, OnBeginDrag and OnDrop, and each asks the manager's interaction
 * block first. OnDrop sorts a release into right, wrong or beside the hat and records it; a right
 * one goes on through CorrectState to the hat, which closes the round. A drop that finds the block
 * set is put back unrecorded.
 */
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationPotion.h"

#include <utility>

#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationHat.h"
#include "platform/anim/TweenShortcuts.h"

namespace RhymePhonemeIsolation {

using Manager = RhymePhonemeIsolationGameManager;

void RhymePhonemeIsolationPotion::Awake() {
  // Home is read before any drag, in the slot's local space, so every way back must restore
  // originalParent for it to fit.
  defaultPos = transform()->localPosition();
  if (!tempText) tempText = GetComponentInChildren<Engine::Text>(true);
  drag_ = Activities::DragPieceFor(this, &RhymePhonemeIsolationPotion::OnPointerDown,
                                   &RhymePhonemeIsolationPotion::OnBeginDrag,
                                   &RhymePhonemeIsolationPotion::OnDrop);
  drag_->settings.returnHomeOnTap = false;
  drag_->settings.dragParent = dragParent;
  // A dragged potion is held in front of the others.
  drag_->settings.followZ = -30.0f;
  drag_->dropTest = Activities::DropOnComponent<RhymePhonemeIsolationHat>();
  // Closed until SetAbleTouch opens it, so nothing can be dragged before the round is ready.
  drag_->ableTouch = false;
}

void RhymePhonemeIsolationPotion::Start() {
  manager_ = Manager::Instance();
  if (!manager_) return;
  masterInfo = manager_->MasterInfo();
  soundBundleName = manager_->SoundBundleName();
  if (tempText) tempText->SetEnabled(manager_->TestTextOnOff());
}

void RhymePhonemeIsolationPotion::SetPotionText(std::string text) {
  potionText = std::move(text);
  if (tempText) tempText->SetText(potionText);
}

void RhymePhonemeIsolationPotion::SetAbleTouch(bool able) {
  if (drag_) drag_->ableTouch = able;
}

void RhymePhonemeIsolationPotion::OnPointerDown() {
  if (!manager_ || manager_->AllInteractionBlock()) return;
  if (clickScaleAnim) clickScaleAnim->SetTrigger("scale");
  if (!manager_->level.levelTwo && touchEffect) touchEffect->Play();
  manager_->PlayVoice(audioPath);
  Manager::ReportAudio(potionText);
}

void RhymePhonemeIsolationPotion::OnBeginDrag() {
  if (!manager_ || manager_->AllInteractionBlock()) return;
  // A potion caught while it glides home follows the finger from where it is.
  Engine::Tweens::Kill(transform());
  manager_->StartLineDataCollection();
}

void RhymePhonemeIsolationPotion::OnDrop(Engine::GameObject* target) {
  if (!manager_) return;
  if (manager_->AllInteractionBlock()) {
    ResetSettings();
    return;
  }
  auto* hat = target ? target->GetComponent<RhymePhonemeIsolationHat>() : nullptr;
  Engine::Ref<RhymePhonemeIsolationPotion> self = this;
  // The answer is judged by index, not by word: thisPotionIndex must match the potion's place in
  // the manager's list.
  if (hat && hat->CorrectIndex_hat() == thisPotionIndex) {
    // Blocks at once, so no other potion can answer during the 0.65 s flight and the word that
    // follows.
    manager_->SetAllInteractionBlock(true);
    manager_->isAffordMonitoring = false;
    manager_->HatPostionControll(true);
    // Keeps the world position, so the flight starts at the drop point and ends at local zero, the
    // hat's landing point.
    transform()->SetParent(hatParent.Get(), true);
    Engine::Ref<RhymePhonemeIsolationHat> hatRef = hat;
    Engine::TweenLocalMove(transform(), {0, 0, 0}, 0.65f).OnComplete([self, hatRef] {
      if (self) self->StartRoutine(self->CorrectState(hatRef));
    });
    manager_->RhymeOnsetRimeDetectionDataCollection(potionText, true);
    return;
  }
  if (hat) {
    manager_->SetAllInteractionBlock(true);
    if (missEffect) missEffect->Play();
    manager_->PlaySfx(SfxIndex::Wrong);
    bool levelOne = !manager_->level.levelTwo;
    if (levelOne && touchEffect) touchEffect->gameObject()->SetActive(false);
    // It fades out where it was dropped, then comes back at home.
    transform()->SetParent(originalParent.Get(), true);
    // The jump home happens while the potion is invisible, after 1 s. The block lifts at that
    // moment, with the 0.5 s fade-in still running.
    FadeBody(0, 1.0f, [self, levelOne] {
      if (!self) return;
      self->transform()->SetLocalPosition(self->defaultPos);
      self->FadeBody(1, 0.5f, {});
      if (levelOne && self->touchEffect) self->touchEffect->gameObject()->SetActive(true);
      if (self->manager_) self->manager_->SetAllInteractionBlock(false);
    });
    manager_->RhymeOnsetRimeDetectionDataCollection(potionText, false);
    return;
  }
  Engine::Tweens::Kill(transform());
  transform()->SetParent(originalParent.Get(), true);
  Engine::TweenLocalMove(transform(), defaultPos, 0.5f);
  manager_->RhymeOnsetRimeDetectionDataCollection(potionText, false);
}

// The callback hangs on the last image that is set, so it runs once: with a, null, b it waits for
// b. With no image at all it runs immediately, otherwise a wrong drop would leave the block on.
void RhymePhonemeIsolationPotion::FadeBody(float alpha, float duration, std::function<void()> onLastDone) {
  Engine::Image* last = nullptr;
  for (auto& image : potionBodyImages)
    if (image) last = image.Get();
  if (!last) {
    if (onLastDone) onLastDone();
    return;
  }
  for (auto& image : potionBodyImages) {
    if (!image) continue;
    auto tween = Engine::TweenFade(image.Get(), alpha, duration);
    if (image.Get() == last && onLastDone) tween.OnComplete(std::move(onLastDone));
  }
}

Engine::Routine RhymePhonemeIsolationPotion::CorrectState(Engine::Ref<RhymePhonemeIsolationHat> hat) {
  if (!manager_) co_return;
  manager_->PlayVoice(audioPath);
  Manager::ReportAudio(potionText);
  // Word and effect share channel 0, so the word gets a second before the effect sounds.
  co_await Engine::WaitForSeconds(1.0f);
  manager_->PlaySfx(SfxIndex::Correct);
  if (hat) hat->GetCorrectPotion();
}

void RhymePhonemeIsolationPotion::ResetSettings() {
  Engine::Tweens::Kill(transform());
  transform()->SetParent(originalParent.Get(), false);
  transform()->SetLocalPosition(defaultPos);
  if (manager_ && manager_->level.levelTwo) AwakeScale();
}

void RhymePhonemeIsolationPotion::AwakeScale() { transform()->SetLocalScale({1, 1, 1}); }

}  // namespace RhymePhonemeIsolation
