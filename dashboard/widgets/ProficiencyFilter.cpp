/*
 * A tap on the button raises the view's event, the presenter fills the item picker with one row
 * per entry of proficiencies, and a confirmed row becomes both the live value and the button's
 * text. A picker choice and a call to SelectItem both end in Confirm, so the selected row, the
 * value and the label change together.
 */
#include "dashboard/widgets/ProficiencyFilter.h"

#include "dashboard/core/BasePresenter.h"
#include "engine/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

using Localization::Localization;

}  // namespace VazDashboard

namespace VazDashboard {

// New and values outside the enumerators leave the switch and get the last text; it is Exposed,
// not New, that takes READ_ANALYSIS_PROGRESS_NEW.
std::string ProficiencyText(Model::Proficiency proficiency) {
  switch (proficiency) {
    case Model::Proficiency::All:
      return Localization::LT("ALL");
    case Model::Proficiency::Proficient:
      return Localization::LT("READ_ANALYSIS_PROGRESS_LONG");
    case Model::Proficiency::Practiced:
      return Localization::LT("READ_ANALYSIS_PROGRESS_SHORT");
    case Model::Proficiency::Exposed:
      return Localization::LT("READ_ANALYSIS_PROGRESS_NEW");
    case Model::Proficiency::New:
      break;
  }
  return Localization::LT("New");
}

ProficiencyFilterPresenter::ProficiencyFilterPresenter(IProficiencyFilterView* view,
                                                       INavigationService* navigationService,
                                                       std::shared_ptr<ItemPickerPresenter> picker)
    : BasePresenter(view),
      navigationService(navigationService),
      picker(std::move(picker)),
      proficiency(
          std::make_shared<Model::Data::MutableLiveData<Model::Proficiency>>(Model::Proficiency::All)) {
  // The first label is set by hand because nothing has been confirmed yet; it matches the starting
  // value All.
  if (view) {
    view->AddClicked([this] { Open(); });
    view->SetText(ProficiencyText(Model::Proficiency::All));
  }
}

void ProficiencyFilterPresenter::Open() {
  if (!picker) return;
  picker->PresentItems(
      static_cast<int>(proficiencies.size()),
      [this](int i, const std::shared_ptr<IPresenter>& row) {
        if (i < 0 || i >= static_cast<int>(proficiencies.size())) return;
        BindPickerRow(picker, i, row, ProficiencyText(proficiencies[static_cast<std::size_t>(i)]));
      },
      [this](int i, const std::shared_ptr<IPresenter>&) { Confirm(i); });
  // Starts from the last confirmed row: after a choice of Practiced, reopening selects row 2.
  picker->SelectItem(selectedIndex);
  if (navigationService) navigationService->PresentModal(picker);
  if (auto* view = TypedView()) picker->SetTitle(view->PickerTitle());
}

void ProficiencyFilterPresenter::Confirm(int index) {
  if (index < 0 || index >= static_cast<int>(proficiencies.size())) return;
  selectedIndex = index;
  auto value = proficiencies[static_cast<std::size_t>(index)];
  // selectedIndex is already updated here, so a subscriber that opens the picker again gets the
  // new row.
  proficiency->SetValue(value);
  if (auto* view = TypedView()) view->SetText(ProficiencyText(value));
  if (picker) picker->Hide();
}

void ProficiencyFilterPresenter::SelectItem(Model::Proficiency value) {
  // Practiced, for instance, matches at i = 2. Going through Confirm also hides the picker.
  for (std::size_t i = 0; i < proficiencies.size(); ++i)
    if (proficiencies[i] == value) Confirm(static_cast<int>(i));
}

void ProficiencyFilterView::SetText(const std::string& text) {
  if (titleLabel) titleLabel->SetText(text);
}

void ProficiencyFilterView::Awake() {
  if (button) button->onClick.AddListener([this] { clicked.Raise(); });
}

}  // namespace VazDashboard
