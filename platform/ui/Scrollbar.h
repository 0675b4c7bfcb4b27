#pragma once
// A scrollbar: a value from 0 to 1 (optionally in steps) shown by a handle of a given size
// along its direction, and set by dragging the handle.
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Engine {

class Scrollbar : public Selectable,
                  public IDragHandler,
                  public IBeginDragHandler,
                  public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  using ScrollEvent = UIEvent<float>;

  ScrollEvent onValueChanged;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;

  float value() const;
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float size() const { return size_; }
  void SetSize(float v);
  int numberOfSteps() const { return steps_; }
  void SetNumberOfSteps(int steps);

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 protected:
  void OnCloned(const CloneMap& map) override { onValueChanged.OnCloned(map); }

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  float value_ = 0, size_ = 0.2f;
  int steps_ = 0;
  Vector2 offset_;
};

}  // namespace Engine
