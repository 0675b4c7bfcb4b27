/*
 * Splits the filter into a view interface, a presenter that holds the choice and a scene view with
 * the label and button. Taps go from the button through the view's event to the presenter, which
 * writes the text back through the interface. The choice is read through the LiveData that
 * Proficiency() returns and changed through the picker or SelectItem.
 */
#pragma once
// The proficiency filter of the reading portfolio: all, new, practised or proficient keywords,
// chosen in the item picker.
#include <array>
#include <memory>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/base/Proficiency.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/ViewEvent.h"

namespace VazDashboard {

class IProficiencyFilterView : public virtual IView {
 public:
  virtual int AddClicked(std::function<void()> handler) = 0;
  virtual std::string PickerTitle() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

// The localized text of a proficiency.
std::string ProficiencyText(Model::Proficiency proficiency);

class ProficiencyFilterPresenter : public BasePresenter<IProficiencyFilterView> {
 public:
  // The array order is the picker's row order, and a row number indexes straight into it. All has
  // to stay first, since selectedIndex starts at 0 and the live value starts as All.
  static constexpr std::array<Model::Proficiency, 4> proficiencies{
      Model::Proficiency::All, Model::Proficiency::Exposed, Model::Proficiency::Practiced,
      Model::Proficiency::Proficient};
  ProficiencyFilterPresenter(IProficiencyFilterView* view, INavigationService* navigationService,
                             std::shared_ptr<ItemPickerPresenter> picker);
  // Hands out the presenter's own object under its LiveData type, so whoever holds it sees later
  // confirmations too.
  std::shared_ptr<Model::Data::LiveData<Model::Proficiency>> Proficiency() const { return proficiency; }
  // Only the offered values; others are ignored.
  void SelectItem(Model::Proficiency value);
  void Open();

 private:
  void Confirm(int index);
  // A raw pointer that the presenter doesn't delete; when it is null, Open still fills the picker
  // but doesn't present it.
  INavigationService* navigationService;
  std::shared_ptr<ItemPickerPresenter> picker;
  std::shared_ptr<Model::Data::MutableLiveData<Model::Proficiency>> proficiency;
  int selectedIndex = 0;
};

class ProficiencyFilterView : public BaseView, public IProficiencyFilterView {
  DASHBOARD_PRESENTER_TYPE(ProficiencyFilterPresenter)
 public:
  Engine::Ref<Engine::Text> titleLabel;
  Engine::Ref<Engine::Button> button;
  std::string pickerTitleTextID;
  int AddClicked(std::function<void()> handler) override { return clicked.Add(std::move(handler)); }
  std::string PickerTitle() const override { return pickerTitleTextID; }
  void SetText(const std::string& text) override;

 protected:
  void Awake() override;

 private:
  ViewEvent clicked;
};

}  // namespace VazDashboard
