/*
 * Splits the bar into a view that relays clicks and shows texts, and a presenter that owns the
 * choices. Other code observes the choices through Period() and Category(), which return the
 * LiveData base rather than the mutable type, while changes go through the two ItemSelected
 * methods. View and presenter are tied by integer handler ids: the Add methods return them and the
 * Remove methods take them back.
 */
#pragma once
// The filter bar of the handwriting portfolio: a period (new photos or all) and an activity,
// each chosen in the item picker, which narrow the tiles shown.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/base/TimePeriod.h"
#include "dashboard/data/configuration/HandwritingConfigRegistry.h"
#include "dashboard/data/handwriting/WritingPortfolioPhotoService.h"
#include "dashboard/data/handwriting/WritingScoreMapper.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ViewEvent.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VazDashboard {

// ---- Filter ----

class IHandwritingPortfolioFilterView : public virtual IView {
 public:
  virtual int AddPeriodFilterClicked(std::function<void()> handler) = 0;
  virtual void RemovePeriodFilterClicked(int id) = 0;
  virtual int AddCategoryFilterClicked(std::function<void()> handler) = 0;
  virtual void RemoveCategoryFilterClicked(int id) = 0;
  virtual void SetPeriodText(const std::string& text) = 0;
  virtual void SetProgramText(const std::string& text) = 0;
  virtual std::string DatePickerLocalizedTitleTextDate() const = 0;
  virtual std::string DatePickerLocalizedTitleTextCategory() const = 0;
};

class HandwritingPortfolioFilterPresenter : public BasePresenter<IHandwritingPortfolioFilterView> {
 public:
  static constexpr const char* SelectProgramTextID = "SPEECH_ANALYSIS_MENU_LEVEL";
  // At or above it every tile shows; below it only the tiles with a recent photo.
  static constexpr int AllDays = 10000;

  // A null view leaves both handler ids empty, and a null registry makes category clicks do
  // nothing. Click handlers are added here, so they do not depend on Show.
  HandwritingPortfolioFilterPresenter(
      IHandwritingPortfolioFilterView* view,
      std::shared_ptr<Configuration::IHandwritingConfigRegistry> handwritingConfigRegistry,
      INavigationService* navigationService, std::shared_ptr<ItemPickerPresenter> picker);
  ~HandwritingPortfolioFilterPresenter() override;

  std::shared_ptr<Model::Data::LiveData<Engine::TimeSpan>> Period() const { return period; }
  // An activity id, "all" or none.
  std::shared_ptr<Model::Data::LiveData<std::optional<std::string>>> Category() const { return category; }
  const std::array<std::shared_ptr<Model::TimePeriod>, 2>& Periods() const { return periods; }
  const std::shared_ptr<ItemPickerPresenter>& Picker() const { return picker; }
  INavigationService* Navigation() const { return navigationService; }

  void Show() override;
  void View_PeriodFilterClicked();
  void View_CategoryFilterClicked();
  void PeriodPicker_ItemSelected(int index);
  // An index outside EntriesPlusAll() is ignored. With 4 entries, 0 to 3 are accepted, and 4
  // leaves the category, the text and the picker as they are.
  void CategoryPicker_ItemSelected(int index);

 private:
  void Category_ValueChanged(const std::optional<std::string>& id);

  std::shared_ptr<Configuration::IHandwritingConfigRegistry> handwritingConfigRegistry;
  // Borrowed: it is not deleted here and must outlive this presenter.
  INavigationService* navigationService;
  std::shared_ptr<Model::Data::MutableLiveData<Engine::TimeSpan>> period;
  // Holds none until an entry is picked, which is a different state from holding the id of the
  // "all" entry.
  std::shared_ptr<Model::Data::MutableLiveData<std::optional<std::string>>> category;
  std::shared_ptr<ItemPickerPresenter> picker;
  // Positions in periods and in EntriesPlusAll(). They start at 0 and are passed along at the next
  // opening, so the picker is told the last choice.
  int selectedPeriodIndex = 0, selectedCategoryIndex = 0;
  // Index 0 is the recent span and index 1 the AllDays span. The array is filled in the .cpp
  // because RecentDays is declared in a header that itself includes this one.
  std::array<std::shared_ptr<Model::TimePeriod>, 2> periods;
  // Empty means not subscribed, so no id value has to be reserved for that.
  std::optional<int> periodSubscription, categorySubscription;
};

class HandwritingPortfolioFilterView : public BaseView, public IHandwritingPortfolioFilterView {
  DASHBOARD_PRESENTER_TYPE(HandwritingPortfolioFilterPresenter)
 public:
  // These references may be unset, so each use tests them first.
  Engine::Ref<Engine::Text> periodText;
  Engine::Ref<Engine::Text> programText;
  Engine::Ref<Engine::Button> periodButton;
  Engine::Ref<Engine::Button> programButton;
  // The period picker's title, then the category picker's.
  std::vector<std::string> localizedTextsForItemPickerTitle;

  int AddPeriodFilterClicked(std::function<void()> handler) override {
    return periodClicked.Add(std::move(handler));
  }
  void RemovePeriodFilterClicked(int id) override { periodClicked.Remove(id); }
  int AddCategoryFilterClicked(std::function<void()> handler) override {
    return categoryClicked.Add(std::move(handler));
  }
  void RemoveCategoryFilterClicked(int id) override { categoryClicked.Remove(id); }
  void SetPeriodText(const std::string& text) override;
  void SetProgramText(const std::string& text) override;
  std::string DatePickerLocalizedTitleTextDate() const override { return Title(0); }
  std::string DatePickerLocalizedTitleTextCategory() const override { return Title(1); }

 protected:
  void Awake() override;

 private:
  std::string Title(std::size_t i) const {
    // A short list gives an empty title: with one entry, Title(0) returns it and Title(1) returns
    // an empty string.
    return i < localizedTextsForItemPickerTitle.size() ? localizedTextsForItemPickerTitle[i] : std::string();
  }
  ViewEvent periodClicked, categoryClicked;
};

}  // namespace VazDashboard
