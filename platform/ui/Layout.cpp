#include "platform/ui/Layout.h"
#include "platform/runtime/FastCast.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

namespace {

// The enabled layout controllers, by the object they are on.
struct Controllers {
  std::vector<Behaviour*> all;
};
PerWorld<Controllers> controllers;

void Register(Behaviour* controller) { controllers->all.push_back(controller); }
void Unregister(Behaviour* controller) { std::erase(controllers->all, controller); }

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

bool IgnoresLayout(const RectTransform* rect) {
  GameObject* g = rect->gameObject();
  for (int i = 0; i < g->componentCount(); ++i)
    if (auto* source = FastCast<LayoutElementSource>(g->GetComponentAt(i)); source && source->ignoresLayout())
      return true;
  return false;
}

// The value of the highest-priority source that has one (>= 0), as the layout system decides.
float LayoutProperty(const RectTransform* rect, float (LayoutElementSource::*get)() const, float fallback) {
  if (!rect) return 0;
  float value = fallback;
  int priority = std::numeric_limits<int>::min();
  GameObject* g = rect->gameObject();
  for (int i = 0; i < g->componentCount(); ++i) {
    Component* c = g->GetComponentAt(i);
    auto* source = FastCast<LayoutElementSource>(c);
    if (!source || !source->layoutSourceEnabled() || source->ignoresLayout()) continue;
    float v = (source->*get)();
    if (v < 0) continue;
    int p = source->layoutPriority();
    if (p > priority) {
      priority = p;
      value = v;
    } else if (p == priority && v > value) {
      value = v;
    }
  }
  return value;
}

}  // namespace

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform* rect, int axis) {
  Sizes out;
  if (!rect) return out;
  int pMin = std::numeric_limits<int>::min(), pPref = pMin, pFlex = pMin;
  GameObject* g = rect->gameObject();
  for (int i = 0; i < g->componentCount(); ++i) {
    auto* source = FastCast<LayoutElementSource>(g->GetComponentAt(i));
    if (!source || !source->layoutSourceEnabled() || source->ignoresLayout()) continue;
    int p = source->layoutPriority();
    auto take = [p](float v, float& value, int& priority) {
      if (v < 0) return;
      if (p > priority) {
        priority = p;
        value = v;
      } else if (p == priority && v > value) {
        value = v;
      }
    };
    take(axis == 0 ? source->minWidth() : source->minHeight(), out.min, pMin);
    take(axis == 0 ? source->preferredWidth() : source->preferredHeight(), out.preferred, pPref);
    take(axis == 0 ? source->flexibleWidth() : source->flexibleHeight(), out.flexible, pFlex);
  }
  out.preferred = std::max(out.min, out.preferred);
  return out;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return LayoutProperty(rect, axis == 0 ? &LayoutElementSource::minWidth : &LayoutElementSource::minHeight,
                        0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  float min = GetMinSize(rect, axis);
  float preferred = LayoutProperty(
      rect, axis == 0 ? &LayoutElementSource::preferredWidth : &LayoutElementSource::preferredHeight, 0);
  return std::max(min, preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return LayoutProperty(
      rect, axis == 0 ? &LayoutElementSource::flexibleWidth : &LayoutElementSource::flexibleHeight, 0);
}

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::CollectChildren() {
  rectChildren_.clear();
  for (Transform* child : transform()->children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (rect && rect->gameObject()->activeInHierarchy() && !IgnoresLayout(rect))
      rectChildren_.push_back(rect);
  }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int anchor = static_cast<int>(childAlignment);
  return axis == 0 ? (anchor % 3) * 0.5f : (anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  float available = Axis(rectTransform()->rect().size(), axis);
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
  if (!child) return;
  child->SetAnchorMin(Vector2(0, 1));
  child->SetAnchorMax(Vector2(0, 1));
  Vector2 a = child->anchoredPosition();
  Vector2 size = child->sizeDelta();
  Vector2 pivot = child->pivot();
  if (axis == 0)
    a.x = pos + size.x * pivot.x;
  else
    a.y = -pos - size.y * (1 - pivot.y);
  child->SetAnchoredPosition(a);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
  if (!child) return;
  child->SetAnchorMin(Vector2(0, 1));
  child->SetAnchorMax(Vector2(0, 1));
  Vector2 delta = child->sizeDelta();
  if (axis == 0)
    delta.x = size;
  else
    delta.y = size;
  child->SetSizeDelta(delta);
  SetChildAlongAxis(child, axis, pos);
}

namespace {

struct ChildSizes {
  float min, preferred, flexible;
};

ChildSizes GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand) {
  ChildSizes s{};
  if (!controlSize) {
    s.min = Axis(child->sizeDelta(), axis);
    s.preferred = s.min;
    s.flexible = 0;
  } else {
    auto sizes = LayoutUtility::GetSizes(child, axis);
    s.min = sizes.min;
    s.preferred = sizes.preferred;
    s.flexible = sizes.flexible;
  }
  if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  bool alongOtherAxis = isVertical != (axis == 1);
  std::size_t n = rectChildren_.size();
  for (std::size_t i = 0; i < n; ++i) {
    ChildSizes s = GetChildSizes(rectChildren_[i], axis, controlSize, forceExpand);
    if (alongOtherAxis) {
      totalMin = std::max(s.min + combinedPadding, totalMin);
      totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing;
      totalPreferred += s.preferred + spacing;
      totalFlexible += s.flexible;
    }
  }
  if (!alongOtherAxis && n > 0) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  RectTransform* self = rectTransform();
  if (!self) return;
  float size = Axis(self->rect().size(), axis);
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  std::vector<RectTransform*> children = rectChildren_;
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  if (alongOtherAxis) {
    float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : children) {
      ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
      float required = std::clamp(innerSize, s.min, s.flexible > 0 ? size : s.preferred);
      float start = GetStartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        float offsetInCell = (required - Axis(child->sizeDelta(), axis)) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding.left : padding.top;
  float itemFlexibleMultiplier = 0;
  float surplus = size - totalPreferred_[axis];
  if (surplus > 0) {
    if (totalFlexible_[axis] == 0)
      pos = GetStartOffset(axis,
                           totalPreferred_[axis] - (axis == 0 ? padding.horizontal() : padding.vertical()));
    else
      itemFlexibleMultiplier = surplus / totalFlexible_[axis];
  }
  float minMaxLerp = 0;
  if (totalMin_[axis] != totalPreferred_[axis])
    minMaxLerp = std::clamp((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]), 0.0f, 1.0f);
  for (RectTransform* child : children) {
    ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
    float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - Axis(child->sizeDelta(), axis)) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    pos += childSize + spacing;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}

namespace {

// Columns and rows the grid uses for `count` cells in `width`.
void GridShape(const GridLayoutGroup& g, int count, float width, int& columns, int& rows) {
  if (g.constraint == GridLayoutGroup::Constraint::FixedColumnCount) {
    columns = std::max(1, g.constraintCount);
    rows = (count + columns - 1) / columns;
  } else if (g.constraint == GridLayoutGroup::Constraint::FixedRowCount) {
    rows = std::max(1, g.constraintCount);
    columns = (count + rows - 1) / rows;
  } else {
    float inner = width - g.padding.horizontal() + g.spacing.x + 0.001f;
    columns = std::max(1, static_cast<int>(std::floor(inner / (g.cellSize.x + g.spacing.x))));
    rows = (count + columns - 1) / columns;
  }
  columns = std::max(columns, 1);
  rows = std::max(rows, 0);
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(rectChildren_.size());
  int minColumns, preferredColumns;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount;
  } else if (constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = (count + constraintCount - 1) / std::max(1, constraintCount);
  } else {
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  auto width = [&](int columns) {
    return padding.horizontal() + (cellSize.x + spacing.x) * columns - spacing.x;
  };
  SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(rectChildren_.size());
  int columns, rows;
  GridShape(*this, count, rectTransform()->rect().width, columns, rows);
  float h = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
  SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  int count = static_cast<int>(rectChildren_.size());
  if (axis == 0) {
    for (RectTransform* child : rectChildren_) {
      child->SetAnchorMin(Vector2(0, 1));
      child->SetAnchorMax(Vector2(0, 1));
      child->SetSizeDelta(cellSize);
    }
    return;
  }
  Rect r = rectTransform()->rect();
  int columns, rows;
  GridShape(*this, count, r.width, columns, rows);
  int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  int cellsX = startAxis == Axis::Horizontal ? columns : (count + rows - 1) / std::max(rows, 1);
  int cellsY = startAxis == Axis::Horizontal ? (count + columns - 1) / columns : rows;
  cellsX = std::min(cellsX, count);
  cellsY = std::min(cellsY, count);
  Vector2 required((cellSize.x + spacing.x) * cellsX - spacing.x,
                   (cellSize.y + spacing.y) * cellsY - spacing.y);
  Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (startAxis == Axis::Horizontal) {
      x = i % std::max(cellsX, 1);
      y = i / std::max(cellsX, 1);
    } else {
      x = i / std::max(cellsY, 1);
      y = i % std::max(cellsY, 1);
    }
    if (cornerX == 1) x = cellsX - 1 - x;
    if (cornerY == 1) y = cellsY - 1 - y;
    SetChildAlongAxis(rectChildren_[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
    SetChildAlongAxis(rectChildren_[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  auto* rect = dynamic_cast<RectTransform*>(transform());
  if (!rect || mode == FitMode::Unconstrained) return;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                        : LayoutUtility::GetPreferredSize(rect, axis);
  rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

namespace {

template <class F>
void PostOrder(Transform* t, F&& f) {
  if (!t->gameObject()->activeInHierarchy()) return;
  for (Transform* child : t->children()) PostOrder(child, f);
  f(t);
}

template <class F>
void PreOrder(Transform* t, F&& f) {
  if (!t->gameObject()->activeInHierarchy()) return;
  f(t);
  for (Transform* child : t->children()) PreOrder(child, f);
}

void CalculateInputs(Transform* root, int axis) {
  PostOrder(root, [axis](Transform* t) {
    GameObject* g = t->gameObject();
    for (int i = 0; i < g->componentCount(); ++i) {
      auto* source = FastCast<LayoutElementSource>(g->GetComponentAt(i));
      if (!source || !source->layoutSourceEnabled()) continue;
      if (axis == 0)
        source->CalculateLayoutInputHorizontal();
      else
        source->CalculateLayoutInputVertical();
    }
  });
}

void Control(Transform* root, int axis) {
  PreOrder(root, [axis](Transform* t) {
    GameObject* g = t->gameObject();
    LayoutController* found[8];
    int count = 0;
    for (int i = 0; i < g->componentCount() && count < 8; ++i)
      if (auto* controller = FastCast<LayoutController>(g->GetComponentAt(i));
          controller && controller->layoutControllerEnabled())
        found[count++] = controller;
    for (int pass = 0; pass < 2; ++pass)
      for (int i = 0; i < count; ++i) {
        if (found[i]->controlsSelf() != (pass == 0)) continue;
        if (axis == 0)
          found[i]->SetLayoutHorizontal();
        else
          found[i]->SetLayoutVertical();
      }
  });
}

}  // namespace

void LayoutGroup::OnEnable() { Register(this); }
void LayoutGroup::OnDisable() { Unregister(this); }
void ContentSizeFitter::OnEnable() { Register(this); }
void ContentSizeFitter::OnDisable() { Unregister(this); }

bool LayoutRebuilder::AnyControllers() { return controllers.Exists() && !controllers->all.empty(); }

std::vector<RectTransform*> LayoutRebuilder::ControlledRoots(const Transform* root) {
  std::vector<RectTransform*> roots;
  if (!controllers.Exists()) return roots;
  const auto& all = controllers->all;
  std::unordered_set<const GameObject*> held;
  for (Behaviour* c : all) held.insert(c->gameObject());
  auto controlled = [&](const GameObject* g) { return held.count(g) > 0; };
  for (Behaviour* c : all) {
    // The outermost controller on the way up to `root`; none when `root` is not above.
    Transform* top = nullptr;
    bool below = false;
    for (Transform* t = c->transform(); t; t = t->parent()) {
      if (t == c->transform() || controlled(t->gameObject())) top = t;
      if (t == root) {
        below = true;
        break;
      }
    }
    auto* rect = dynamic_cast<RectTransform*>(top);
    if (below && rect && std::find(roots.begin(), roots.end(), rect) == roots.end()) roots.push_back(rect);
  }
  return roots;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
  if (!layoutRoot || !layoutRoot->IsAlive()) return;
  CalculateInputs(layoutRoot, 0);
  Control(layoutRoot, 0);
  CalculateInputs(layoutRoot, 1);
  Control(layoutRoot, 1);
}

}  // namespace Engine
