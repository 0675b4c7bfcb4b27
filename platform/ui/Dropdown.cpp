#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace Engine {

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
  if (options.empty())
    v = 0;
  else
    v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  if (v == value_) {
    RefreshShownValue();
    return;
  }
  value_ = v;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& items) {
  options.insert(options.end(), items.begin(), items.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  const OptionData* shown =
      value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
  if (Text* caption = captionText.Get()) caption->SetText(shown ? shown->text : std::string());
  if (Image* image = captionImage.Get()) {
    image->SetSprite(shown ? shown->image : nullptr);
    image->SetEnabled(shown && shown->image);
  }
}

void Dropdown::Show() {
  if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable() || !templateRect) return;
  GameObject* list = Instantiate(templateRect->gameObject(), transform(), false);
  list->SetName("Dropdown List");
  list->SetActive(true);
  list_ = Ref<GameObject>(list);
  Transform* item = list->transform()->FindDescendant("Item");
  if (!item) return;
  Transform* content = item->parent();
  items_.clear();
  for (std::size_t i = 0; i < options.size(); ++i) {
    GameObject* copy = Instantiate(item->gameObject(), content, false);
    copy->SetName("Item " + std::to_string(i) + ": " + options[i].text);
    copy->SetActive(true);
    auto* toggle = copy->GetComponent<Toggle>();
    if (auto* label = copy->GetComponentInChildren<Text>()) label->SetText(options[i].text);
    if (!toggle) continue;
    toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
    Ref<Dropdown> self(this);
    int index = static_cast<int>(i);
    toggle->onValueChanged.AddListener([self, index](bool on) {
      if (!self || !on) return;
      self->SetValue(index);
      self->Hide();
    });
    items_.push_back(Ref<Toggle>(toggle));
  }
  item->gameObject()->SetActive(false);
}

void Dropdown::Hide() {
  if (GameObject* list = list_.Get()) Destroy(list);
  list_ = nullptr;
  items_.clear();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

}  // namespace Engine
