#pragma once
// A slider: a value between a minimum and a maximum (optionally whole numbers), shown by a fill
// and a handle along its direction, and set by dragging.
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  using SliderEvent = UIEvent<float>;

  SliderEvent onValueChanged;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;

  float minValue() const { return min_; }
  void SetMinValue(float v);
  float maxValue() const { return max_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  float value() const;
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 protected:
  void OnCloned(const CloneMap& map) override { onValueChanged.OnCloned(map); }

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(PointerEventData& e, const Camera* camera);
  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace Engine
