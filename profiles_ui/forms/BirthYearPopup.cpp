/*
 * Builds a one-wheel picker panel and carries its result back to whoever opened it. The yes button
 * asks the wheel to save, the wheel answers through onClickYes with its text, and the popup passes
 * that to the finish action before hiding itself. The year and month pickers differ only in panel
 * name and wheel type.
 */
#include "profiles_ui/forms/BirthYearPopup.h"

#include "activities/common/SceneKit.h"
#include "platform/scene/GameObject.h"

namespace ProfilesUi {

void BirthWheelPopup::Awake() {
  if (!scrollingCalendar)
    if (auto* container = transform()->Find("Panel/Container"))
      scrollingCalendar = container->gameObject()->GetComponent<SnapWheel>();
  if (!saveBtn)
    if (auto* yes = transform()->Find("Panel/Container/YesButton"))
      saveBtn = yes->gameObject()->GetComponent<Engine::Button>();
  // The callbacks capture this reference and test it, so they do nothing once it is empty.
  Engine::Ref<BirthWheelPopup> self(this);
  if (saveBtn)
    saveBtn->onClick.AddListener([self] {
      if (self) self->OnClickEvent(CLICK_EVENT::SAVE);
    });
  if (scrollingCalendar)
    scrollingCalendar->onClickYes = [self](const std::string& text) {
      if (self) self->OnClickSave(text);
    };
}

void BirthWheelPopup::Open(std::function<void(const std::string&)> finish) {
  // Replaces the action of an earlier Open; an empty one is allowed, and saving then just closes
  // the panel.
  birthEditFinish = std::move(finish);
  gameObject()->SetActive(true);
}

void BirthWheelPopup::OnClickSave(const std::string& text) {
  CalendarSaveFinish(text);
  Close();
}

void BirthWheelPopup::CalendarSaveFinish(const std::string& text) {
  if (birthEditFinish) birthEditFinish(text);
}

void BirthWheelPopup::OnClickEvent(CLICK_EVENT event) {
  if (event == CLICK_EVENT::SAVE && scrollingCalendar) scrollingCalendar->OnSaveYear();
}

template <class Popup, class Wheel>
Popup* BirthWheelPopup::Build(const std::string& name, Engine::Transform* parent) {
  namespace Kit = Activities::SceneKit;
  auto* root = Kit::Rect(name, parent, {}, {1000, 560});
  root->gameObject()->SetActive(false);
  auto* panel = Kit::Image("Panel", root, {}, {460, 540});
  auto* wheel = SnapWheel::Make<Wheel>("Container", panel->transform(), {0, 40}, {320, 400});
  // The button hangs under the wheel, and the names must stay as they are, because Awake finds
  // both by path.
  auto* yes = Kit::Button("YesButton", wheel->transform(), {0, -230}, {200, 60});
  Kit::Text("Text", yes->transform(), {}, {200, 60})->SetText("OK");
  return root->gameObject()->AddComponent<Popup>();
}

BirthYearPopup* BirthYearPopup::Make(Engine::Transform* parent) {
  return Build<BirthYearPopup, ScrollingCalendar>("BirthYear_Popup", parent);
}

BirthMonthPopup* BirthMonthPopup::Make(Engine::Transform* parent) {
  return Build<BirthMonthPopup, MonthScrollingCalendar>("BirthMonth_Popup", parent);
}

}  // namespace ProfilesUi
