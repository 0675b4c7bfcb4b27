#pragma once
// A graphic that draws nothing and passes its colour, material and fades on to a list of graphics,
// so several parts of a widget change colour as one.
#include <memory>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/Label.h"
#include "platform/input/UIEvent.h"
#include "platform/ui/Graphic.h"

namespace VazDashboard {

// Applies its colour, material and fades to its graphics as well; draws nothing itself.
class GraphicCollection : public Engine::Graphic {
 public:
  std::vector<Engine::Ref<Engine::Graphic>> graphics;
  void SetColor(Engine::Color c) override;
  void SetMaterial(std::shared_ptr<Engine::Material> m) override;
  void CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                      bool useRGB) override;
  using Engine::Graphic::CrossFadeColor;
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) override;

 protected:
  void OnPopulateMesh(Engine::VertexHelper& vh) override { vh.Clear(); }
};

}  // namespace VazDashboard
