/*
 * Shows and hides the overlay's parts, each skipped when its reference is empty. Init hides all
 * three, and the finger puts itself away when its move ends.
 */
#include "activities/rhyme_matching/image_play/ImagePlayUI.h"

#include "platform/anim/TweenShortcuts.h"

namespace ImagePlay {

void ImagePlayUI::Init() {
  if (fx) fx->SetActive(false);
  HideFinishButton();
  if (finger) finger->SetActive(false);
}

void ImagePlayUI::ShowTutorial(Engine::Vector3 from, Engine::Vector3 to) {
  if (!finger) return;
  // Ends a move still running, so that two moves don't pull the finger at once.
  HideTutorial();
  finger->SetActive(true);
  // Both ends get the same shift, so by default a start at (0, 60) puts the finger at (50, 10).
  finger->transform()->SetLocalPosition(from + FingerPosShift);
  Engine::Ref<Engine::GameObject> hand = finger;
  Engine::TweenLocalMove(finger->transform(), to + FingerPosShift, FingerDuration)
      .SetEase(Engine::Ease::InOutQuart)
      .OnComplete([hand] {
        if (hand) hand->SetActive(false);
      });
}

void ImagePlayUI::HideTutorial() {
  if (!finger) return;
  Engine::Tweens::Kill(finger->transform());
  finger->SetActive(false);
}

void ImagePlayUI::ClearFX(Engine::Vector3 position) {
  if (!fx) return;
  fx->transform()->SetLocalPosition(position);
  // Off and on again restarts the effect even if an earlier fill left it active.
  fx->SetActive(false);
  fx->SetActive(true);
}

void ImagePlayUI::ShowFinishButton() {
  if (finishButton) finishButton->gameObject()->SetActive(true);
}

void ImagePlayUI::HideFinishButton() {
  if (finishButton) finishButton->gameObject()->SetActive(false);
}

}  // namespace ImagePlay
