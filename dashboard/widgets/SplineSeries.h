#pragma once
// A graph series drawn as a smooth line through the points' column centres, optionally running
// on to the plot's edges towards the neighbouring periods' values, with tappable dots on chosen
// points; on new data the line glides to its new shape. LineSegment builds the line's strip
// from a centripetal Catmull-Rom spline through its control points.
#include <memory>
#include <vector>

#include "dashboard/widgets/Graph.h"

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

class ISplineView : public virtual IGraphDataView {
 public:
  virtual void SetThickness(float thickness) = 0;
  virtual void SetSubdivisions(int subdivisions) = 0;
  virtual void SetNormalizedControlPoints(const std::vector<Engine::Vector2>& points,
                                          const std::vector<int>& highlightedIndices) = 0;
};

class SplinePresenter : public BasePresenter<ISplineView>, public IGraphDataPresenter {
 public:
  SplinePresenter(ISplineView* view, std::shared_ptr<IPool<GraphDotPresenter>> dotsPool)
      : BasePresenter(view), dotsPool(std::move(dotsPool)) {}
  int AddOnValueClicked(ValueClicked handler) override { return valueClicked.Add(std::move(handler)); }
  void RemoveOnValueClicked(int id) override { valueClicked.Remove(id); }
  void PresentData(float min, float max, const GraphDataModel& model) override;
  void SetColor(Engine::Color color) override;
  const std::vector<std::shared_ptr<GraphDotPresenter>>& Dots() const { return graphDotPresenters; }
  // The control points of a model: the data points with the steering points at both ends.
  static std::vector<Engine::Vector2> ControlPoints(float min, float max, const GraphDataModel& model);

 private:
  std::shared_ptr<IPool<GraphDotPresenter>> dotsPool;
  std::vector<std::shared_ptr<GraphDotPresenter>> graphDotPresenters;
  ValueClickedEvent valueClicked;
};

class SplineView : public BaseView, public ISplineView {
  DASHBOARD_PRESENTER_TYPE(SplinePresenter)
 public:
  Engine::Ref<LineSegment> line;
  float interpolationSpeed = 1;
  std::vector<Engine::Vector2> currentControlPoints, desiredControlPoints;

  Engine::Color Color() const override;
  void SetColor(Engine::Color color) override;
  void SetHighlightPoints(const std::vector<IGraphDotView*>& dots) override;
  void SetThickness(float thickness) override;
  void SetSubdivisions(int subdivisions) override;
  void SetNormalizedControlPoints(const std::vector<Engine::Vector2>& points,
                                  const std::vector<int>& highlightedIndices) override;

 protected:
  void Update() override;

 private:
  std::vector<int> highlightedControlPointIndices;
  std::vector<HeldView<IGraphDotView>> highlightDots;
};

}  // namespace VazDashboard
