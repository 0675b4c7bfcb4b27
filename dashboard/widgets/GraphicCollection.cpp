/*
 * Turns data into plot shares and lets a group of graphics follow one. Each override applies the
 * change to the collection first and then to the listed graphics, skipping empty references.
 */
#include "dashboard/widgets/GraphicCollection.h"

#include "dashboard/widgets/IGraphData.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

// Without a column count the number of points is used. With 7 columns and a start of 0, point 1
// gets (1 + 0.5) / 7, about 0.214. At least one column is needed.
float ColumnCentre(const GraphDataModel& model, int k) {
  int columns = model.ColumnCount != 0 ? model.ColumnCount : static_cast<int>(model.DataPoints.size());
  float w = 1.0f / static_cast<float>(columns);
  return w * (static_cast<float>(k + model.StartAtColumnIndex) + 0.5f);
}

// Values outside the range are held at 0 or 1.
float PlotHeight(float min, float max, float value) { return Engine::Mathf::InverseLerp(min, max, value); }

void GraphicCollection::SetColor(Engine::Color c) {
  Graphic::SetColor(c);
  for (Engine::Graphic* graphic : graphics)
    if (graphic) graphic->SetColor(c);
}

void GraphicCollection::SetMaterial(std::shared_ptr<Engine::Material> m) {
  Graphic::SetMaterial(m);
  for (Engine::Graphic* graphic : graphics)
    if (graphic) graphic->SetMaterial(m);
}

void GraphicCollection::CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale,
                                       bool useAlpha, bool useRGB) {
  Graphic::CrossFadeColor(target, duration, ignoreTimeScale, useAlpha, useRGB);
  for (Engine::Graphic* graphic : graphics)
    if (graphic) graphic->CrossFadeColor(target, duration, ignoreTimeScale, useAlpha, useRGB);
}

void GraphicCollection::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // Its own fade without the colour fade's pass to the graphics, which get theirs below.
  Engine::Color target = rendererColor();
  target.a = alpha;
  // Named with its class to bypass the override above, and fades alpha only.
  Graphic::CrossFadeColor(target, duration, ignoreTimeScale, true, false);
  for (Engine::Graphic* graphic : graphics)
    if (graphic) graphic->CrossFadeAlpha(alpha, duration, ignoreTimeScale);
}

}  // namespace VazDashboard
