#pragma once
// A drop-down list: a caption showing the chosen option and, when opened, a list made from its
// template with one toggle item per option; choosing an item sets the value and closes the list.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Engine {

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };
  using DropdownEvent = UIEvent<int>;

  std::vector<OptionData> options;
  Ref<Text> captionText;
  Ref<Image> captionImage;
  // The list's template: inactive, with a descendant named "Item" that carries a Toggle and a
  // Text below it.
  Ref<RectTransform> templateRect;
  DropdownEvent onValueChanged;

  int value() const { return value_; }
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& items);
  void ClearOptions();
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  // The open list's items in option order (empty when closed).
  const std::vector<Ref<Toggle>>& items() const { return items_; }

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;

 protected:
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override {
    list_ = nullptr;
    items_.clear();
    onValueChanged.OnCloned(map);
  }

 private:
  void Set(int v, bool notify);
  int value_ = 0;
  Ref<GameObject> list_;
  std::vector<Ref<Toggle>> items_;
};

}  // namespace Engine
