/*
 * Declares the popup's presenter, its view and the narrow interface through which a card is handed
 * in. The presenter keeps a copy of the card, the profile repository and a live level, and writes
 * to the view through three text setters. Closing runs the other way: the view offers an event,
 * and the presenter keeps the id of its handler so that it can remove it later.
 */
#pragma once
// The daily report popup: the child's level and lesson, then one message per activity category,
// most recent first, paged by a snap scroller under the progress line and the card's date.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/dailyreport/DailyReportCardModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/home/DailyReportCategory.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// Lives in the global namespace, hence the leading :: where the view names it.
class SnapScroller;

namespace VazDashboard {

// Whoever holds only this can hand over a card but cannot show or hide the popup.
class IDailyReportPresenter {
 public:
  virtual ~IDailyReportPresenter() = default;
  virtual void SetModel(const Model::DailyReportCardModel& card) = 0;
};

class IDailyReportView : public virtual IView {
 public:
  virtual int AddOnClose(std::function<void()> handler) = 0;
  virtual void RemoveOnClose(int id) = 0;
  virtual void SetLevelText(const std::string& text) = 0;
  virtual void SetSubtitle(const std::string& text) = 0;
  virtual void SetReportText(const std::vector<std::string>& messages) = 0;
};

class DailyReportPresenter : public BasePresenter<IDailyReportView>, public IDailyReportPresenter {
 public:
  // The id of a localized date pattern, not a pattern itself; SetModel looks it up each time.
  static constexpr const char* SubtitleDateFormatID = "DATE_FORMAT";
  static const std::vector<DailyReportCategory>& Categories();

  DailyReportPresenter(IDailyReportView* view,
                       std::shared_ptr<Repository::Profile::IProfileInformationRepository> profiles,
                       Repository::Profile::LiveValue<int> currentLevel);
  ~DailyReportPresenter() override;

  void SetModel(const Model::DailyReportCardModel& card) override;
  // The card shown; none before SetModel.
  const std::optional<Model::DailyReportCardModel>& Card() const { return model; }
  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

  // Static, as it needs only the card, the name and the localized texts, so it can be called
  // without a presenter or view.
  static std::vector<std::string> CreateReportTextList(const Model::DailyReportCardModel& card,
                                                       const std::string& profileName);

 private:
  void SetLevelLine();
  void OnLevelChanged(const int& level);
  void Unsubscribe();

  std::shared_ptr<Repository::Profile::IProfileInformationRepository> profileInformationRepository;
  Repository::Profile::LiveValue<int> currentLevel;
  std::optional<Model::DailyReportCardModel> model;
  // The number is never read; only ownership counts. Pending profile callbacks hold weak pointers
  // to it, so a shared copy kept elsewhere would make them believe the presenter still exists.
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
  // Meaningful only while subscribed is true, and set only if Show found a view.
  int closeID = -1;
  bool subscribed = false;
};

class DailyReportView : public BaseView, public IDailyReportView {
  DASHBOARD_PRESENTER_TYPE(DailyReportPresenter)
 public:
  Engine::Ref<Engine::Button> closeButton1, closeButton2, closeButton3, previousButton, nextButton;
  Engine::Ref<Engine::Text> levelText, subtitleText;
  // Label i shows message i, so the first one gets the level and lesson line and the others the
  // categories.
  std::vector<Engine::Ref<Engine::Text>> reportTexts;
  Engine::Ref<::SnapScroller> snapScroller;

  int AddOnClose(std::function<void()> handler) override { return onClose.AddListener(std::move(handler)); }
  void RemoveOnClose(int id) override { onClose.RemoveListener(id); }
  void SetLevelText(const std::string& text) override;
  void SetSubtitle(const std::string& text) override;
  void SetReportText(const std::vector<std::string>& messages) override;

 protected:
  void Start() override;

 private:
  Engine::UIEvent<> onClose;
};

}  // namespace VazDashboard
