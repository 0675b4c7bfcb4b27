#pragma once
// Automatic layout: elements report minimum, preferred and flexible sizes; layout groups place
// and size their children from them; size fitters size their own rectangle. Everything under a
// root canvas is laid out once a frame while the components are enabled, and at once through
// LayoutRebuilder. A layout group switched off leaves its children where they are.
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextGenerator.h"

namespace Engine {

class RectTransform;

class LayoutElementSource {
 public:
  virtual ~LayoutElementSource() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  // -1: no opinion (for minimum and preferred sizes).
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
  // Switched on (the layout system asks instead of casting).
  virtual bool layoutSourceEnabled() const { return true; }
  virtual bool ignoresLayout() const { return false; }
};

class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual bool layoutControllerEnabled() const { return true; }
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // Size fitters act on their own rectangle, before the groups of the same object.
  virtual bool controlsSelf() const { return false; }
};

// Overrides the sizes an object's other components report, or takes it out of layout.
class LayoutElement : public Behaviour, public LayoutElementSource {
 public:
  bool ignoreLayout = false;
  float minWidthValue = -1, minHeightValue = -1, preferredWidthValue = -1, preferredHeightValue = -1;
  float flexibleWidthValue = -1, flexibleHeightValue = -1;
  int priority = 1;

  float minWidth() const override { return minWidthValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return priority; }
  bool layoutSourceEnabled() const override { return enabled(); }
  bool ignoresLayout() const override { return enabled() && ignoreLayout; }
};

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public LayoutElementSource, public LayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }
  void CalculateLayoutInputHorizontal() override;
  bool layoutSourceEnabled() const override { return enabled(); }
  bool layoutControllerEnabled() const override { return enabled(); }

  RectTransform* rectTransform() const;
  // Active children that take part in layout, in sibling order.
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void CollectChildren();
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;
  void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;

  std::vector<RectTransform*> rectChildren_;
  float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true, childForceExpandHeight = true;
  bool childControlWidth = true, childControlHeight = true;
  bool childScaleWidth = false, childScaleHeight = false;
  bool reverseArrangement = false;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  void SetCellsAlongAxis(int axis);
};

class ContentSizeFitter : public Behaviour, public LayoutController {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  bool controlsSelf() const override { return true; }
  bool layoutControllerEnabled() const override { return enabled(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(int axis);
};

class LayoutUtility {
 public:
  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  // Minimum, preferred (at least the minimum) and flexible size along an axis, in one pass.
  static Sizes GetSizes(const RectTransform* rect, int axis);
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
  static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
  static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
};

class LayoutRebuilder {
 public:
  // Lays out the subtree of `layoutRoot` now.
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
  // Layout runs every frame; kept for callers that ask for it.
  static void MarkLayoutForRebuild(RectTransform*) {}
  // The outermost enabled layout groups and size fitters below (or on) `root`: everything the
  // layout can move lies in their subtrees, so a frame lays out only these.
  static std::vector<RectTransform*> ControlledRoots(const Transform* root);
  // True while any layout group or size fitter is enabled.
  static bool AnyControllers();
};

}  // namespace Engine
