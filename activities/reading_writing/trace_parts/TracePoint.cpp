/*
 * Pops one tracing dot in and out by scaling it; the active flag changes at once, while the
 * animation still runs.
 */
#include "activities/reading_writing/trace_parts/TracePoint.h"

#include "platform/scene/Transform.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace TraceParts {

void TracePoint::SetSprite(int index) {
  auto* image = GetComponent<Engine::Image>();
  if (image && index >= 0 && static_cast<size_t>(index) < sprite.size())
    image->SetSprite(sprite[static_cast<size_t>(index)]);
}

void TracePoint::SetPoint() {
  gameObject()->SetActive(true);
  active_ = true;
  // Stops a shrink still under way, whose end would otherwise hide the dot just shown.
  Engine::Tweens::Kill(transform());
  Engine::TweenScale(transform(), 1.0f, 1.0f).SetEase(Engine::Ease::OutElastic);
}

void TracePoint::DeletePoint() {
  active_ = false;
  Engine::Tweens::Kill(transform());
  Engine::Ref<Engine::GameObject> object = gameObject();
  // The callback tests its reference because the object may be gone by then.
  Engine::TweenScale(transform(), 0.0f, 0.2f).SetEase(Engine::Ease::OutElastic).OnComplete([object] {
    if (object) object->SetActive(false);
  });
}

void TracePoint::OnDestroy() { Engine::Tweens::Kill(transform()); }

}  // namespace TraceParts
