#pragma once
// A graph series drawn as a smooth line through the points' column centres, optionally running
// on to the plot's edges towards the neighbouring periods' values, with tappable dots on chosen
// points; on new data the line glides to its new shape. LineSegment builds the line's strip
// from a centripetal Catmull-Rom spline through its control points.
#include <memory>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/Label.h"
#include "platform/input/UIEvent.h"
#include "platform/ui/Graphic.h"

namespace VazDashboard {

class LineSegment : public Engine::Graphic {
 public:
  float Thickness() const { return m_Thickness; }
  void SetThickness(float value);
  int Subdivision() const { return m_Subdivision; }
  void SetSubdivision(int value);
  float SplineAlpha() const { return m_SplineAlpha; }
  void SetSplineAlpha(float value);
  const std::shared_ptr<Engine::Texture>& Texture() const { return m_Texture; }
  void SetTexture(std::shared_ptr<Engine::Texture> value);
  // In shares of the rectangle, from its bottom-left corner.
  const std::vector<Engine::Vector2>& Points() const { return m_Points; }
  void SetPoints(const std::vector<Engine::Vector2>& points);
  float TextureTiling() const { return m_TextureTiling; }
  void SetTextureTiling(float value);
  bool Clamp() const { return m_Clamp; }
  void SetClamp(bool value);

  std::shared_ptr<Engine::Texture> mainTexture() const override {
    return m_Texture ? m_Texture : defaultTexture();
  }
  // The bottom-left corner relative to the pivot.
  Engine::Vector2 BottomLeft() const;
  // The span from p1 to p2: `Subdivision` samples from p1 on, none at p2.
  std::vector<Engine::Vector2> CatmullRomSegment(Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 p2,
                                                 Engine::Vector2 p3) const;
  static float CatmullRomT(float t, Engine::Vector2 a, Engine::Vector2 b, float alpha);

 protected:
  void OnPopulateMesh(Engine::VertexHelper& vh) override;
  void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

 private:
  float m_Thickness = 2;
  int m_Subdivision = 10;
  float m_SplineAlpha = 0.5f;
  std::shared_ptr<Engine::Texture> m_Texture;
  std::vector<Engine::Vector2> m_Points;
  float m_TextureTiling = 100;
  bool m_Clamp = false;
};

}  // namespace VazDashboard
