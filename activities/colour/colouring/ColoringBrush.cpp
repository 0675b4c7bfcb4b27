/*
 * Moves the brushes with the finger, turns presses and releases into strokes, and loops the crayon
 * or eraser sound while a stroke is dragged. Update drives the stroke and Draw, called from drag
 * events, the sound; they share isSound, which is set between a press inside the area and the
 * release. The Zentri brush hooks into Update's three stroke moments to record the path.
 */
#include "activities/colour/colouring/ColoringBrush.h"

#include <algorithm>

#include "activities/colour/colouring/ColoringHost.h"
#include "activities/colour/colouring/ColoringPalette.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"

namespace Colouring {

void ColoringBrush::Awake() {
  soundCrayon = Engine::Resources::Load<Engine::AudioClip>(soundCrayonPath);
  soundEraser = Engine::Resources::Load<Engine::AudioClip>(soundEraserPath);
  if (!audioSource) audioSource = gameObject()->GetComponent<Engine::AudioSource>();
}

void ColoringBrush::DisplayBrush(bool show) {
  for (auto& b : brushes)
    if (b) b->gameObject()->SetActive(show);
}

void ColoringBrush::ApplyColor(Engine::Color color) {
  for (auto& b : brushes) {
    if (!b) continue;
    if (auto* r = b->gameObject()->GetComponent<Engine::SpriteRenderer>()) {
      if (!r->sharedMaterial()) r->SetMaterial(Engine::Material::Create("Sprites/Default"));
      r->material()->SetColor("_Color", color);
    }
  }
}

// The first brush stands for all, since Update gives them the same position. The bounds are
// strict: with a Limit of 5, 4.9 is inside and 5 is not.
bool ColoringBrush::IsInRect() const {
  if (brushes.empty() || !brushes[0]) return false;
  auto p = brushes[0]->localPosition();
  return p.x > -Limit && p.x < Limit && p.y > -Limit && p.y < Limit;
}

// Maps a screen point to the same fraction of the camera's view as it has in the area. In an area
// 800 wide, local x 200 gives 0.25 + 0.5 = 0.75; points beyond the edge are held at 0 or 1.
Engine::Vector3 ColoringBrush::FindPos(Engine::Vector2 screen) const {
  if (!rect || !brushCamera) return {};
  auto local = rect->InverseTransformPoint({screen.x, screen.y, 0});
  auto size = rect->rect();
  auto unit = [](float v) { return std::clamp((v + 0.5f) / 1.0f, 0.0f, 1.0f); };
  const float u = unit(local.x / size.width), v = unit(local.y / size.height);
  return brushCamera->ViewportToWorldPoint({u, v, 0});
}

void ColoringBrush::Update() {
  auto* m = host.Get();
  if (!m || !m->enablePaint) return;
  if (Engine::Input::GetMouseButton(0)) {
    auto p = FindPos({Engine::Input::mousePosition().x, Engine::Input::mousePosition().y});
    const float z = transform()->position().z;
    // The brushes move before IsInRect is asked below, so a press is judged where the finger is
    // now, not where the last stroke ended.
    for (auto& b : brushes)
      if (b) b->SetPosition({p.x, p.y, z});
    OnHeld();
  }
  if (m->enablePaint && Engine::Input::GetMouseButtonDown(0) && IsInRect()) {
    DisplayBrush(true);
    m->MouseButtonDown();
    isSound = true;
    OnStrokeStart();
  } else if (Engine::Input::GetMouseButtonUp(0)) {
    // A release is not tested against the area, so one that follows a press outside it is also
    // reported while painting is enabled.
    DisplayBrush(false);
    m->MouseButtonUp();
    isSound = false;
    OnRelease();
  }
}

void ColoringBrush::Draw() {
  auto* m = host.Get();
  // Drag events come in a stream; the isPlaying test keeps them from restarting the clip each
  // time.
  if (!m || !m->enablePaint || !audioSource || audioSource->isPlaying() || !IsInRect() || !isSound) return;
  auto* palette = m->Palette();
  audioSource->clip = palette && palette->index == 0 ? soundEraser : soundCrayon;
  audioSource->Play();
}

void ColoringBrush::DrawEnd() {
  if (audioSource) audioSource->Stop();
}

}  // namespace Colouring

namespace Zentri {

void ColoringBrush::OnStrokeStart() {
  lineCoordinates.clear();
  AddLineCoordinates();
  isDraging = true;
  increaseDragingTime = 0;
}

void ColoringBrush::OnRelease() {
  if (auto* m = host.Get()) {
    // The flag swallows a single release: it is cleared and that stroke is dropped unreported.
    if (m->IsSkipButtonUp)
      m->IsSkipButtonUp = false;
    else
      m->DataCollectionAction(lineCoordinates, false);
  }
  lineCoordinates.clear();
  isDraging = false;
}

void ColoringBrush::UpdateLineCoordinate() {
  if (!isDraging) return;
  increaseDragingTime += Engine::Time::deltaTime();
  // With frames of 0.03 s the seventh brings 0.21, a point is added, and the surplus 0.01 is
  // dropped.
  if (increaseDragingTime > lineRecordInterval) {
    AddLineCoordinates();
    increaseDragingTime = 0;
  }
}

void ColoringBrush::AddLineCoordinates() {
  if (brushes.empty() || !brushes[0]) return;
  auto p = brushes[0]->position();
  lineCoordinates.push_back(
      {static_cast<float>(Engine::RoundToInt(p.x)), static_cast<float>(Engine::RoundToInt(p.y))});
}

}  // namespace Zentri
