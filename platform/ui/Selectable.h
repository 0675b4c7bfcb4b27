#pragma once
// The base of the controls the user presses (buttons, toggles, sliders, scrollbars): the
// interactable flag and the visual transitions on normal, highlighted, pressed, selected and
// disabled. Every value change of a control has a form that tells no listener.
#include <memory>
#include <string>

#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/ui/Canvas.h"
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
  // Process-wide, not per world: it is set once as that layer loads, and a reset must keep it.
  using AnimationTransition = void (*)(Selectable& selectable, SelectionState state);
  static AnimationTransition animationTransition;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Follows the canvas groups above, which may switch interaction off or on at any time; true
  // when that changed the state shown.
  bool FollowInteractable();
  // Applies the look of a state.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void RefreshState(bool instant = false);
  // References into the copied hierarchy point at the copies.

 private:
  bool interactable_ = true;
  bool pointerDown_ = false, pointerInside_ = false, hasSelection_ = false;
  SelectionState shown_ = SelectionState::Normal;
  bool lastInteractable_ = true;
  // Asked at each update.
  mutable CanvasGroupChain groupsAbove_;
};

}  // namespace Engine
