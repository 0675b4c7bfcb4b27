/*
 * Lets a child drag a lettered buoy onto a drop point and settles what happens after the drop. The
 * manager sets the letters and whether they are right, opens touching, and is told of every drop
 * that is judged. A right buoy disappears and its letters go through the drop point to the ship, a
 * wrong one fades out and comes back at home, and one dropped elsewhere glides back. While a wrong
 * buoy fades, the manager's shared stop flag holds up the other buoys too.
 */
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeBuoy.h"

#include <utility>

#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeShip.h"
#include "platform/anim/TweenShortcuts.h"

namespace RhymeAnalzingWord2to3Phoneme {

using Manager = RhymeAnalyzingWord2to3PhonemeGameManager;

void RhymeAnalyzingWord2to3PhonemeBuoy::Awake() {
  // Measures the home position in the drag parent's space by moving there and back with the world
  // position kept. The glide home needs it, since the buoy is still under the drag parent then.
  if (dragParent && originalParent) {
    transform()->SetParent(dragParent.Get(), true);
    defaultPos = transform()->localPosition();
    transform()->SetParent(originalParent.Get(), true);
  }
  transform()->SetAsFirstSibling();
  drag_ = Activities::DragPieceFor(this, &RhymeAnalyzingWord2to3PhonemeBuoy::OnPointerDown,
                                   &RhymeAnalyzingWord2to3PhonemeBuoy::OnBeginDrag,
                                   &RhymeAnalyzingWord2to3PhonemeBuoy::OnDrop);
  drag_->settings.returnHomeOnTap = false;
  drag_->settings.dragParent = dragParent;
  drag_->dropTest = Activities::DropOnComponent<RhymeAnalyzingWord2to3PhonemeDropPoint>();
  // Closed until the manager allows touching.
  drag_->ableTouch = false;
}

void RhymeAnalyzingWord2to3PhonemeBuoy::Start() {
  instance_ = Manager::Instance();
  if (!instance_) return;
  masterInfo = instance_->MasterInfo();
  soundBundleName = instance_->SoundBundleName();
}

void RhymeAnalyzingWord2to3PhonemeBuoy::Initialization(bool isCorrect, std::string letters,
                                                       std::string letterAudioPath) {
  phonemeText = std::move(letters);
  isCorrectBuoy = isCorrect;
  phonemeAudioPath = std::move(letterAudioPath);
  if (testText) testText->SetText(phonemeText);
  transform()->SetAsFirstSibling();
  // A buoy placed correctly was switched off, so a new round has to switch it on again.
  gameObject()->SetActive(true);
}

void RhymeAnalyzingWord2to3PhonemeBuoy::SetByTestMode(bool isOn) {
  if (testText) testText->gameObject()->SetActive(isOn);
}

void RhymeAnalyzingWord2to3PhonemeBuoy::SetAbleTouch(bool able) {
  if (drag_) drag_->ableTouch = able;
}

void RhymeAnalyzingWord2to3PhonemeBuoy::OnPointerDown() {
  // The stored manager is set only in Start, so an earlier press looks it up directly.
  auto* manager = instance_ ? instance_.Get() : Manager::Instance();
  if (!manager || !manager->MayListen()) return;
  if (touchAnim) touchAnim->SetTrigger("touch");
  manager->PlayVoice(phonemeAudioPath);
  Manager::ReportAudio(phonemeText);
}

void RhymeAnalyzingWord2to3PhonemeBuoy::OnBeginDrag() {
  if (!instance_ || instance_->IsAllStopInteraction()) return;
  // A buoy caught while it glides home follows the finger from where it is.
  Engine::Tweens::Kill(transform());
  instance_->StartLineDataCollection();
}

void RhymeAnalyzingWord2to3PhonemeBuoy::GoHome() {
  // The order matters: the home position is local to the original parent, so the parent is changed
  // first.
  transform()->SetParent(originalParent.Get(), false);
  transform()->SetLocalPosition(kHome);
}

void RhymeAnalyzingWord2to3PhonemeBuoy::OnDrop(Engine::GameObject* target) {
  if (!instance_) return;
  // A drop that lands while everything is stopped goes straight home and is not recorded.
  if (instance_->IsAllStopInteraction()) return GoHome();
  auto* point = target ? target->GetComponent<RhymeAnalyzingWord2to3PhonemeDropPoint>() : nullptr;
  Engine::Ref<RhymeAnalyzingWord2to3PhonemeBuoy> self = this;
  if (point && isCorrectBuoy) {
    // Goes home before it is hidden, so that it is already in place when the next round shows it.
    GoHome();
    gameObject()->SetActive(false);
    instance_->PlayEffect(EffectIndex::Correct);
    point->GetBuoy(phonemeText);
    instance_->RhymeAnalyzingWord2to3PhonemeDataCollection(phonemeText, true);
    return;
  }
  if (point) {
    if (missParticle) missParticle->Play();
    instance_->PlayEffect(EffectIndex::Wrong);
    // Nothing may be dragged during the one-second fade. The stop is lifted in the callback, once
    // the buoy is back home and starts to reappear.
    instance_->SetAllStopInteraction(true);
    // Keeps the world position, so the buoy fades out where it was dropped.
    transform()->SetParent(originalParent.Get(), true);
    FadeImages(0, 1.0f, [self] {
      if (!self) return;
      self->transform()->SetLocalPosition(kHome);
      self->FadeImages(1, 0.5f, {});
      if (self->instance_) self->instance_->SetAllStopInteraction(false);
    });
    instance_->RhymeAnalyzingWord2to3PhonemeDataCollection(phonemeText, false);
    return;
  }
  Engine::Tweens::Kill(transform());
  // The glide runs under the drag parent for half a second, and only at its end is the buoy handed
  // back to its original parent.
  Engine::TweenLocalMove(transform(), defaultPos, 0.5f).OnComplete([self] {
    if (self) self->GoHome();
  });
  instance_->RhymeAnalyzingWord2to3PhonemeDataCollection(phonemeText, false);
}

void RhymeAnalyzingWord2to3PhonemeBuoy::FadeImages(float alpha, float duration,
                                                   std::function<void()> onLastDone) {
  // The callback must run once, so it is tied to the last image that exists. Empty entries at the
  // end of the list would otherwise swallow it.
  Engine::Image* last = nullptr;
  for (auto& image : buoyImages)
    if (image) last = image.Get();
  if (!last) {
    // With no image to fade the callback still runs, or the stop set after a wrong drop would
    // never be lifted.
    if (onLastDone) onLastDone();
    return;
  }
  for (auto& image : buoyImages) {
    if (!image) continue;
    auto tween = Engine::TweenFade(image.Get(), alpha, duration);
    if (image.Get() == last && onLastDone) tween.OnComplete(std::move(onLastDone));
  }
}

void RhymeAnalyzingWord2to3PhonemeDropPoint::GetBuoy(const std::string& correctAnswer) {
  if (ship) ship->GetCorrectBuoy(index, correctAnswer);
}

}  // namespace RhymeAnalzingWord2to3Phoneme
