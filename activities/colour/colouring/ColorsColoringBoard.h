#pragma once
// The colours colouring board: rects coloured one after the other, each with its own target
// colour, mask, low mask, line art and a guide line that blinks when the rect's turn begins.
// Also the learning-record payloads of the numbers and shapes play scenes.
#include <memory>
#include <string>
#include <vector>
#include "activities/colour/colouring/ColoringHost.h"

#include "activities/colour/colouring/ColoringColors.h"
#include "platform/anim/Material.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Zentri {

using Colouring::ColoringPaletteColor;
using Colouring::PaintHost;

class ColorsColoringRect : public Engine::MonoBehaviour {
 public:
  int Repeat = 2;
  float GuideLineDelay = 0.5f;
  Engine::Ref<Engine::RectTransform> rectTransform;
  ColoringPaletteColor color = ColoringPaletteColor::Red;
  Engine::Ref<Engine::RawImage> rawImage;
  Engine::Ref<Engine::Image> line;
  Engine::Ref<Engine::Image> guideLine;
  std::shared_ptr<Engine::Texture2D> mask;
  std::shared_ptr<Engine::Texture2D> maskLow;

  void ShowGuideLine();
  void HideGuideLine();

 private:
  Engine::Routine DelayShowGuideLine();
  Engine::RoutineHandle blink_;
};

class ColorsColoringRects : public Engine::MonoBehaviour {
 public:
  // The colouring: handed by it when it loads the template.
  PaintHost host;
  std::vector<ColoringPaletteColor> colors;
  std::vector<Engine::Ref<ColorsColoringRect>> items;

  const std::vector<ColoringPaletteColor>& Colors() const { return colors; }
  const std::vector<Engine::Ref<ColorsColoringRect>>& Items() const { return items; }
  void Init() {}
  std::vector<Engine::Ref<Engine::Image>> FindGuideLines() const;
  std::vector<Engine::Vector3> FindPoses() const;
  // Every guide line hidden, the current rect's blinking.
  void DisplayAffordance();
  void ApplyRawImage() {}
  // The current rect shows its painting.
  void ApplyMaterial(std::shared_ptr<Engine::Material> material);
  ColorsColoringRect* Current() const;

 private:
  Engine::Routine DelayApplyMaterial(int i, std::shared_ptr<Engine::Material> material);
};

struct ColoringNumbersData {
  std::string interactedWord;
  bool inReview = false;
  VESK_RECORD(ColoringNumbersData, interactedWord, inReview)
};

struct ColoringShapeData {
  std::string interacted;
  bool inReview = false;
  VESK_RECORD(ColoringShapeData, interacted, inReview)
};

}  // namespace Zentri

namespace Colouring {
using Zentri::ColoringNumbersData;
using Zentri::ColoringShapeData;
using Zentri::ColorsColoringRect;
using Zentri::ColorsColoringRects;
}  // namespace Colouring
