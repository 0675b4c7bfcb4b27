/*
 * Blinks the guide line of the rect whose turn it is and puts the finished painting on its rect.
 * The host's index picks the rect. Both effects run as routines over several frames, so they check
 * their references again after each wait.
 */
#include "activities/colour/colouring/ColorsColoringBoard.h"

#include "activities/colour/colouring/ColoringHost.h"

namespace Zentri {

void ColorsColoringRect::ShowGuideLine() {
  if (blink_) StopRoutine(blink_);
  blink_ = StartRoutine(DelayShowGuideLine());
}

// The routine is stopped first, or its next step could show the line again.
void ColorsColoringRect::HideGuideLine() {
  if (blink_) StopRoutine(blink_);
  blink_ = {};
  if (guideLine) guideLine->gameObject()->SetActive(false);
}

// With Repeat 2 and a delay of 0.5 the line is on at 0, off at 0.5, on at 1, off at 1.5 and on
// from 2 seconds.
Engine::Routine ColorsColoringRect::DelayShowGuideLine() {
  auto show = [this](bool on) {
    if (guideLine) guideLine->gameObject()->SetActive(on);
  };
  show(true);
  for (int i = 0; i < Repeat; ++i) {
    co_await Engine::WaitForSeconds(GuideLineDelay);
    show(false);
    co_await Engine::WaitForSeconds(GuideLineDelay);
    show(true);
  }
  blink_ = {};
}

std::vector<Engine::Ref<Engine::Image>> ColorsColoringRects::FindGuideLines() const {
  std::vector<Engine::Ref<Engine::Image>> lines;
  // An empty item still adds an entry, so that positions in the result match those in `items`.
  for (auto& item : items) lines.push_back(item ? item->guideLine : Engine::Ref<Engine::Image>{});
  return lines;
}

std::vector<Engine::Vector3> ColorsColoringRects::FindPoses() const {
  std::vector<Engine::Vector3> poses;
  for (auto& item : items) poses.push_back(item ? item->transform()->localPosition() : Engine::Vector3{});
  return poses;
}

ColorsColoringRect* ColorsColoringRects::Current() const {
  auto* m = host.Get();
  // The index equals the item count once the last rect is done, and there is then no current rect.
  if (!m || m->index < 0 || m->index >= static_cast<int>(items.size())) return nullptr;
  return items[static_cast<size_t>(m->index)].Get();
}

void ColorsColoringRects::DisplayAffordance() {
  for (auto& item : items)
    if (item) item->HideGuideLine();
  if (auto* current = Current()) current->ShowGuideLine();
}

void ColorsColoringRects::ApplyMaterial(std::shared_ptr<Engine::Material> material) {
  auto* m = host.Get();
  if (!m) return;
  // The index is taken now, since the host may move on to the next rect while the routine waits.
  StartRoutine(DelayApplyMaterial(m->index, std::move(material)));
}

Engine::Routine ColorsColoringRects::DelayApplyMaterial(int i, std::shared_ptr<Engine::Material> material) {
  if (i < 0 || i >= static_cast<int>(items.size()) || !items[static_cast<size_t>(i)]) co_return;
  Engine::Ref<Engine::RawImage> image = items[static_cast<size_t>(i)]->rawImage;
  if (!image) co_return;
  image->SetTexture(nullptr);
  co_await Engine::WaitForEndOfFrame();
  if (!image) co_return;
  image->material = material;
  co_await Engine::WaitForEndOfFrame();
  if (!image) co_return;
  image->gameObject()->SetActive(false);
  co_await Engine::WaitForEndOfFrame();
  if (image) image->gameObject()->SetActive(true);
}

}  // namespace Zentri
