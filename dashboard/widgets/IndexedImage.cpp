/*
 * Shows one image of a list by fading. The presenter turns an index or a fraction into a
 * selection, the view stores it as target alphas, and Update moves the current alphas there.
 */
#include "dashboard/widgets/IndexedImage.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

void IndexedImagePresenter::SelectImageByIndex(int index) {
  int count = View ? View->ImageCount() : 0;
  imageIndex = std::clamp(index, -1, count);
  if (View) View->SetImageIndex(index);
}

void IndexedImagePresenter::SelectImageByPercentage(float fraction) {
  if (!View) return;
  if (int count = View->ImageCount(); count > 0) {
    float step = 1.0f / static_cast<float>(count);
    // With 4 images the step is 0.25, so 0.6 gives 2. A fraction of 1 gives 4 and is held at 3.
    imageIndex = std::clamp(static_cast<int>(std::floor(fraction / step)), 0, count - 1);
  }
  View->SetImageIndex(imageIndex);
}

void IndexedImageView::Awake() {
  currentAlpha.assign(images.size(), 0.0f);
  desiredAlpha.assign(images.size(), 0.0f);
  Apply();
}

// An index outside the list, such as -1, fades out every image.
void IndexedImageView::SetImageIndex(int index) {
  for (std::size_t i = 0; i < desiredAlpha.size(); ++i)
    desiredAlpha[i] = static_cast<int>(i) == index ? 1.0f : 0.0f;
}

void IndexedImageView::Update() {
  // The speed is alpha per second, independent of frame rate.
  float step = imageFadeSpeed * Engine::Time::deltaTime();
  for (std::size_t i = 0; i < currentAlpha.size(); ++i)
    currentAlpha[i] = Engine::Mathf::MoveTowards(currentAlpha[i], desiredAlpha[i], step);
  Apply();
}

void IndexedImageView::Apply() {
  for (std::size_t i = 0; i < images.size() && i < currentAlpha.size(); ++i) {
    if (!images[i]) continue;
    auto c = images[i]->color();
    c.a = currentAlpha[i];
    images[i]->SetColor(c);
  }
}

}  // namespace VazDashboard
