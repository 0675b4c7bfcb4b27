#pragma once
// The brushes: their objects follow the finger over the painting area (mapped onto the brush
// camera's whole view) and the brush camera draws them into the current plane's paint target.
// A touch inside the area starts a stroke; every release reaches the manager. The Zentri brush
// also records each stroke's path, a point at the touch and one about every 0.2 s.
#include <memory>
#include <string>
#include <vector>
#include "activities/colour/colouring/ColoringHost.h"

#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Colouring {

// The Rhyme brush.
class ColoringBrush : public Engine::MonoBehaviour {
 public:
  // The colouring: handed by it when it wakes.
  PaintHost host;
  float Limit = 5;
  std::string soundCrayonPath = "Sounds_coloring/coloring/coloring_crayon_loop_01";
  std::string soundEraserPath = "Sounds_coloring/coloring/coloring_eraser_loop_01";
  std::shared_ptr<Engine::AudioClip> soundCrayon, soundEraser;
  Engine::Ref<Engine::AudioSource> audioSource;
  Engine::Ref<Engine::Canvas> mainCanvas;
  Engine::Ref<Engine::Camera> brushCamera;
  Engine::Ref<Engine::RectTransform> rect;
  std::vector<Engine::Ref<Engine::Transform>> brushes;
  bool isSound = false;

  void Init() { DisplayBrush(false); }
  void DisplayBrush(bool show);
  void ApplyColor(Engine::Color color);
  bool IsInRect() const;
  Engine::Vector3 FindPos(Engine::Vector2 screen) const;
  // The painting area's drag: the loop sound of the crayon or the eraser.
  void Draw();
  void DrawEnd();

 protected:
  void Awake() override;
  void Update() override;
  // The moments of a stroke: the finger held (after the brush moved), a stroke begun, a release.
  virtual void OnHeld() {}
  virtual void OnStrokeStart() {}
  virtual void OnRelease() {}
};

}  // namespace Colouring

namespace Zentri {

// The Zentri brush: the Rhyme brush's work, and each stroke's path recorded for the learning
// records, a point at the touch and one about every 0.2 s.
class ColoringBrush : public Colouring::ColoringBrush {
 public:
  float lineRecordInterval = 0.2f;
  std::vector<Engine::Vector2> lineCoordinates;
  bool isDraging = false;
  float increaseDragingTime = 0;

  // The painting area (the colours activity moves the brush to the current rect's area).
  void Rect(Engine::RectTransform* area) { rect = area; }
  void UpdateLineCoordinate();
  void AddLineCoordinates();

 protected:
  void OnHeld() override { UpdateLineCoordinate(); }
  void OnStrokeStart() override;
  void OnRelease() override;
};

}  // namespace Zentri

namespace Colouring {

// On the painting area: its drag events reach the brush's Draw.
class ColoringDrawArea : public Engine::MonoBehaviour, public Engine::IDragHandler {
 public:
  Engine::Ref<ColoringBrush> brush;
  void OnDrag(Engine::PointerEventData&) override {
    if (brush) brush->Draw();
  }
};

}  // namespace Colouring
