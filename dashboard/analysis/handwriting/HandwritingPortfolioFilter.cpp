/*
 * Turns clicks on the view's two buttons into picker sessions, and the picked rows into two
 * observable values, period and category. A button raises a view event, the presenter opens the
 * shared picker with a row count, the current index, a title and two callbacks, and the selection
 * callback stores the index, publishes the value, updates the view's text and hides the picker.
 * Handlers are added in the constructor rather than in Show, and the destructor must remove them
 * because they capture the presenter.
 */
#include "dashboard/analysis/handwriting/HandwritingPortfolioFilter.h"

#include "core/logging/Logging.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
#include "dashboard/analysis/handwriting/IHandwritingActivityItemView.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UITask.h"
#include "dashboard/widgets/Label.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

using Localization::Localization;
using Model::TimePeriod;

}  // namespace VazDashboard

namespace VazDashboard {

// ---- Filter ----

HandwritingPortfolioFilterPresenter::HandwritingPortfolioFilterPresenter(
    IHandwritingPortfolioFilterView* view,
    std::shared_ptr<Configuration::IHandwritingConfigRegistry> registry,
    INavigationService* navigationService, std::shared_ptr<ItemPickerPresenter> picker)
    : BasePresenter(view),
      handwritingConfigRegistry(std::move(registry)),
      navigationService(navigationService),
      period(std::make_shared<Model::Data::MutableLiveData<Engine::TimeSpan>>(Engine::TimeSpan::FromDays(7))),
      category(std::make_shared<Model::Data::MutableLiveData<std::optional<std::string>>>(std::nullopt)),
      picker(std::move(picker)),
      periods{
          std::make_shared<TimePeriod>(Engine::TimeSpan::FromDays(HandwritingPortfolioPresenter::RecentDays),
                                       TimePeriod::NewTextID),
          std::make_shared<TimePeriod>(Engine::TimeSpan::FromDays(AllDays), TimePeriod::AllTextID)} {
  // Category() hands this object out as a shared pointer, so it can outlive the presenter; the
  // destructor has to unsubscribe with the same object and method pair.
  category->ValueChanged().Subscribe({this, &HandwritingPortfolioFilterPresenter::Category_ValueChanged});
  if (view) {
    periodSubscription = view->AddPeriodFilterClicked([this] { View_PeriodFilterClicked(); });
    categorySubscription = view->AddCategoryFilterClicked([this] { View_CategoryFilterClicked(); });
  }
  // The parameter of the same name was moved from in the initializer list and is empty now, so
  // this-> is needed to reach the member.
  if (this->picker) this->picker->SelectItem(0);
}

HandwritingPortfolioFilterPresenter::~HandwritingPortfolioFilterPresenter() {
  category->ValueChanged().Unsubscribe({this, &HandwritingPortfolioFilterPresenter::Category_ValueChanged});
  if (auto* view = TypedView()) {
    // An id exists only if the constructor was given a view, and that view may be gone by now, so
    // both are checked.
    if (periodSubscription) view->RemovePeriodFilterClicked(*periodSubscription);
    if (categorySubscription) view->RemoveCategoryFilterClicked(*categorySubscription);
  }
}

void HandwritingPortfolioFilterPresenter::Show() {
  BasePresenter::Show();
  if (auto* view = TypedView()) view->SetProgramText(Localization::LT(SelectProgramTextID));
}

void HandwritingPortfolioFilterPresenter::Category_ValueChanged(const std::optional<std::string>& id) {
  // Only the registry's warning for an unknown id matters here.
  if (id && handwritingConfigRegistry) (void)handwritingConfigRegistry->Get(*id);
}

void HandwritingPortfolioFilterPresenter::View_PeriodFilterClicked() {
  auto* view = TypedView();
  // The category filter uses the same picker, so count, index, title and callbacks are passed anew
  // at each opening.
  OpenPicker(
      picker, navigationService, static_cast<int>(periods.size()), selectedPeriodIndex,
      view ? view->DatePickerLocalizedTitleTextDate() : "",
      [this](int i, const std::shared_ptr<IPresenter>& row) {
        if (i >= 0 && i < static_cast<int>(periods.size()))
          BindPickerRow(picker, i, row, periods[static_cast<std::size_t>(i)]->Text());
      },
      [this](int i, const std::shared_ptr<IPresenter>&) { PeriodPicker_ItemSelected(i); });
}

// Row 0 publishes 3 days and row 1 publishes AllDays, 10000 days. Another index, such as -1 or 2,
// returns before anything changes and leaves the picker as it is.
void HandwritingPortfolioFilterPresenter::PeriodPicker_ItemSelected(int index) {
  if (index < 0 || index >= static_cast<int>(periods.size())) return;
  selectedPeriodIndex = index;
  const auto& chosen = periods[static_cast<std::size_t>(index)];
  period->SetValue(chosen->TimeSpan());
  if (auto* view = TypedView()) view->SetPeriodText(chosen->Text());
  if (picker) picker->Hide();
}

void HandwritingPortfolioFilterPresenter::View_CategoryFilterClicked() {
  if (!handwritingConfigRegistry) return;
  auto* view = TypedView();
  OpenPicker(
      picker, navigationService, static_cast<int>(handwritingConfigRegistry->EntriesPlusAll().size()),
      selectedCategoryIndex, view ? view->DatePickerLocalizedTitleTextCategory() : "",
      [this](int i, const std::shared_ptr<IPresenter>& row) {
        // The list is fetched again for each row, while the count was taken when the picker
        // opened; the test below covers a list that has become shorter since.
        const auto& entries = handwritingConfigRegistry->EntriesPlusAll();
        if (i >= 0 && i < static_cast<int>(entries.size()))
          BindPickerRow(picker, i, row, Localization::LT(entries[static_cast<std::size_t>(i)]->Title()));
      },
      [this](int i, const std::shared_ptr<IPresenter>&) { CategoryPicker_ItemSelected(i); });
}

// Publishes the picked entry's id and shows its localized title. Without a registry, or with an
// index outside the list, the former choice stays.
void HandwritingPortfolioFilterPresenter::CategoryPicker_ItemSelected(int index) {
  if (!handwritingConfigRegistry) return;
  const auto& entries = handwritingConfigRegistry->EntriesPlusAll();
  if (index < 0 || index >= static_cast<int>(entries.size())) return;
  selectedCategoryIndex = index;
  const auto& entry = entries[static_cast<std::size_t>(index)];
  category->SetValue(entry->ID());
  if (auto* view = TypedView()) view->SetProgramText(Localization::LT(entry->Title()));
  if (picker) picker->Hide();
}

void HandwritingPortfolioFilterView::SetPeriodText(const std::string& text) {
  if (periodText) periodText->SetText(text);
}

void HandwritingPortfolioFilterView::SetProgramText(const std::string& text) {
  if (programText) programText->SetText(text);
}

// Each button gets one listener that relays to an event, on which presenters add and remove their
// handlers by id. An unassigned button is skipped.
void HandwritingPortfolioFilterView::Awake() {
  if (periodButton) periodButton->onClick.AddListener([this] { periodClicked.Raise(); });
  if (programButton) programButton->onClick.AddListener([this] { categoryClicked.Raise(); });
}

}  // namespace VazDashboard
