#pragma once
// Text outlines in several directions: `outLineLevel` × 4 shadow copies of the text, evenly
// round a circle of radius `outlineSize`, drawn under the text, the first straight above it.
#include "platform/ui/Graphic.h"

namespace VeskUI {

class UITextOutline : public Engine::Shadow {
 public:
  static constexpr int LevelStep = 4;
  static constexpr int AngleOfCircle = 360;

  float OutLineSize() const { return outlineSize; }
  void SetOutLineSize(float size) { outlineSize = size; }
  int OutLineLevel() const { return outLineLevel; }
  void SetOutLineLevel(int level) { outLineLevel = level; }

  void ModifyMesh(Engine::VertexHelper& vh) override;
  // The offset for `degrees` (clockwise from straight up).
  Engine::Vector2 SetOutlinePosition(float degrees) const;

  float outlineSize = 1;
  int outLineLevel = 1;
};

}  // namespace VeskUI

namespace Common {

// Marks a serialized colour list that the editor shows as HTML colour codes; nothing at run time.
struct ColorHtmlPropertyAttribute {};

}  // namespace Common
