#pragma once
// Controls the user presses: the selectable base (interactable flag, visual transitions on
// normal, highlighted, pressed, selected and disabled), buttons, toggles and their groups,
// sliders and scrollbars. Every value change has a form that tells no listener.
#include <memory>
#include <string>
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

class Image;
class RectTransform;
class Sprite;

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
  Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

struct AnimationTriggers {
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";
};

class Selectable : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable, and no canvas group above switches interaction off.
  bool IsInteractable() const;

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  AnimationTriggers animationTriggers;
  Ref<Graphic> targetGraphic;
  Image* image() const;

  SelectionState currentSelectionState() const;
  bool isPointerDown() const { return pointerDown_; }
  void Select();

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;

  // Plays the Animation transition of a state on the control's animator: the animation layer
  // (above this one) installs it when it loads. Without it the transition shows nothing.
  using AnimationTransition = void (*)(Selectable& selectable, SelectionState state);
  static AnimationTransition animationTransition;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Applies the look of a state.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void RefreshState(bool instant = false);
  // References into the copied hierarchy point at the copies.
  void OnCloned(const CloneMap& map) override { targetGraphic = map.Map(targetGraphic); }

 private:
  bool interactable_ = true;
  bool pointerDown_ = false, pointerInside_ = false, hasSelection_ = false;
  SelectionState shown_ = SelectionState::Normal;
  bool lastInteractable_ = true;
};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  using ButtonClickedEvent = UIEvent<>;
  ButtonClickedEvent onClick;

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  // What a tap does: onClick when active and interactable.
  void Press();

 protected:
  void OnCloned(const CloneMap& map) override {
    Selectable::OnCloned(map);
    onClick.RemoveAllListeners();
  }
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };
  using ToggleEvent = UIEvent<bool>;

  ToggleEvent onValueChanged;
  ToggleTransition toggleTransition = ToggleTransition::Fade;
  // Shown while on (the check mark).
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override {
    Selectable::OnCloned(map);
    graphic = map.Map(graphic);
    onValueChanged.RemoveAllListeners();
  }

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic(bool instant);
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

// At most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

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
  void OnCloned(const CloneMap& map) override {
    Selectable::OnCloned(map);
    fillRect = map.Map(fillRect);
    handleRect = map.Map(handleRect);
    onValueChanged.RemoveAllListeners();
  }

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(PointerEventData& e, const Camera* camera);
  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
};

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
  void OnCloned(const CloneMap& map) override {
    Selectable::OnCloned(map);
    handleRect = map.Map(handleRect);
    onValueChanged.RemoveAllListeners();
  }

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  float value_ = 0, size_ = 0.2f;
  int steps_ = 0;
  Vector2 offset_;
};

}  // namespace Engine
