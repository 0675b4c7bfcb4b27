#pragma once
// A toggle (on or off, its check mark shown while on) and the group that keeps at most one of
// its toggles on.
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/ui/Selectable.h"

namespace Engine {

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
  void OnCloned(const CloneMap& map) override { onValueChanged.OnCloned(map); }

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

}  // namespace Engine
