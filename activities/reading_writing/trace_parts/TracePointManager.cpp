/*
 * Turns a grid of positions into dot objects and reveals them one stroke at a time. Positions are
 * filled in first, then CreatePoint makes hidden dots of scale 0 from them, and StartSetLine
 * starts a routine that pops in one stroke's dots and reports back when done. Lookups by stroke
 * and index read the same map of dots.
 */
#include "activities/reading_writing/trace_parts/TracePointManager.h"

#include "engine/sound/SoundManager.h"
#include "platform/scene/Transform.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Image.h"

namespace TraceParts {

void TracePointObject::StartIntro() {
  gameObject()->SetActive(true);
  Engine::TweenScale(transform(), 1.0f, 1.0f).SetEase(Engine::Ease::OutElastic);
}

void TracePointObject::OnDestroy() { Engine::Tweens::Kill(transform()); }

void TracePointManager::SetPointArray(int stroke, int point, float x, float y) {
  if (stroke < 0 || stroke >= kStrokes || point < 0 || point >= kPoints) return;
  pointArray_[static_cast<size_t>(stroke)][static_cast<size_t>(point)] = {x, y};
}

void TracePointManager::CreatePoint(int halfWidth, int halfHeight) {
  for (int s = 0; s < kStrokes; ++s) {
    auto& dots = pointDic_[s];
    const auto& row = pointArray_[static_cast<size_t>(s)];
    for (int i = 0; i < kPoints; ++i) {
      const auto at = row[static_cast<size_t>(i)];
      // An unset position is (0, 0), so that value ends the stroke: later entries in the row are
      // not looked at.
      if (at == Engine::Vector2{}) break;
      if (!pointObject) break;
      auto* dot = Engine::Instantiate(pointObject.Get(), transform());
      dot->transform()->SetLocalPosition({at.x - halfWidth, at.y - halfHeight, 0});
      if (auto* object = dot->GetComponent<TracePointObject>()) object->SetId(s);
      // A dot is an end if it is the first, sits in the grid's last column or is followed by an
      // unset position. The order of the tests matters: the column test keeps i + 1 inside the
      // row.
      bool end = i == 0 || i == kPoints - 1 || row[static_cast<size_t>(i + 1)] == Engine::Vector2{};
      int picture = 4;
      if (!end) {
        // An inner dot never repeats the picture of the one before it.
        do picture = Engine::Random::Range(0, 4);
        while (picture == rnadCheck_);
        // Remembered across strokes too, so a stroke's first inner dot also differs from the last
        // inner dot made before it.
        rnadCheck_ = picture;
      }
      if (auto* image = dot->GetComponent<Engine::Image>();
          image && static_cast<size_t>(picture) < pointSprite.size())
        image->SetSprite(pointSprite[static_cast<size_t>(picture)]);
      dot->transform()->SetLocalScale({0, 0, 0});
      dot->SetActive(false);
      dots.push_back(dot);
    }
  }
}

void TracePointManager::StartSetLine(int stroke, std::function<void()> act) {
  // Showing the same stroke again replays its dots but not its sound.
  if (stroke != soundId_) {
    soundId_ = stroke;
    if (clip_) SoundManager::PlayOneShot(clip_, 1.0f, 0);
  }
  StartRoutine(ShowLine(stroke, std::move(act)));
}

Engine::Routine TracePointManager::ShowLine(int stroke, std::function<void()> act) {
  auto it = pointDic_.find(stroke);
  if (it != pointDic_.end())
    for (auto& dot : it->second) {
      if (!dot) continue;
      if (auto* object = dot->GetComponent<TracePointObject>()) object->StartIntro();
      co_await Engine::WaitForSeconds(0.1f);
    }
  // This wait runs for a stroke without dots as well, so `act` is still called, about 0.5 s after
  // the start.
  co_await Engine::WaitForSeconds(0.5f);
  if (act) act();
  co_await Engine::NextFrame();
}

const std::vector<Engine::Ref<Engine::GameObject>>& TracePointManager::GetList(int stroke) const {
  // The result is a reference, so the empty list must outlive the call.
  static const std::vector<Engine::Ref<Engine::GameObject>> none;
  auto it = pointDic_.find(stroke);
  return it == pointDic_.end() ? none : it->second;
}

Engine::Vector3 TracePointManager::GetStartPosition(int stroke) const { return GetPointPosition(stroke, 0); }

Engine::Vector3 TracePointManager::GetPointPosition(int stroke, int index) const {
  const auto& dots = GetList(stroke);
  if (dots.empty() || index < 0 || static_cast<size_t>(index) >= dots.size() || !dots[static_cast<size_t>(index)])
    return {0, 0, -1};
  return dots[static_cast<size_t>(index)]->transform()->localPosition();
}

}  // namespace TraceParts
