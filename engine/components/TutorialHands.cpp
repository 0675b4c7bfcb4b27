#include "engine/components/TutorialHands.h"

#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace {

// The marker's picture and the text of its first child stay invisible.
void HideMarker(Engine::Transform* marker) {
  if (!marker) return;
  if (auto* image = marker->GetComponent<Engine::Image>()) image->SetEnabled(false);
  if (marker->childCount() > 0)
    if (auto* text = marker->GetChild(0)->GetComponent<Engine::Text>()) text->SetEnabled(false);
}

}  // namespace

void TutorialHands::Awake() {
  if (hand) handImage = hand->GetComponent<Engine::Image>();
  if (handImage) handImage->SetColor({1, 1, 1, 0});
  HideMarker(startObject.Get());
  HideMarker(destinationObject.Get());
}

void TutorialHands::Initialize(Engine::Transform* startTransform, Engine::Transform* destination,
                               float ajdustY) {
  if (startTransform && startObject) {
    startObject->SetParent(startTransform, false);
    startObject->SetLocalPosition({0, 0, 0});
  }
  if (destination && destinationObject) {
    destinationObject->SetParent(destination, false);
    destinationObject->SetLocalPosition({0, ajdustY, 0});
  }
  if (hand && startObject) {
    hand->SetParent(startObject.Get(), false);
    hand->SetLocalPosition({0, 0, 0});
  }
}

void TutorialHands::StartTutorial(std::function<void()> callback) {
  if (!hand || !handImage || !startObject || !destinationObject) return;
  startObject->SetParent(transform(), true);
  destinationObject->SetParent(transform(), true);
  hand->gameObject()->SetActive(true);
  Engine::Ref<TutorialHands> self = this;
  Engine::TweenFade(handImage.Get(), 1, 0.5f).SetOwner(this).OnComplete([self, callback] {
    if (!self) return;
    self->hand->SetParent(self->destinationObject.Get(), true);
    Engine::TweenLocalMove(self->hand.Get(), {0, 0, 0}, 0.75f)
        .SetDelay(0.25f)
        .SetOwner(self.Get())
        .OnComplete([self, callback] {
          if (!self) return;
          Engine::TweenFade(self->handImage.Get(), 0, 0.5f)
              .SetDelay(0.25f)
              .SetOwner(self.Get())
              .OnComplete([self, callback] {
                if (!self) return;
                self->hand->SetParent(self->startObject.Get(), false);
                self->hand->SetLocalPosition({0, 0, 0});
                self->hand->gameObject()->SetActive(false);
                if (callback) callback();
              });
        });
  });
}

void TutorialHands::OnDestroy() {
  // Only the hand's own tweens: stopping every tween would also freeze what outlives this scene
  // (the loading overlay, popups, the root's fades) half-way.
  Engine::Tweens::KillByOwner(this);
  if (handImage) Engine::Tweens::Kill(handImage.Get());
  if (hand) Engine::Tweens::Kill(hand.Get());
}
