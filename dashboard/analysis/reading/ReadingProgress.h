#pragma once
// The reading page's progress tab: how many of the child's keywords are new (exposed, never
// quizzed), in short-term memory (practised) and in long-term memory (proficient), their total and
// a pie of the three, over all programs and all time. A detail button beside each count asks the
// page to open the portfolio on that group.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dashboard/analysis/reading/KeywordsProficiencyItem.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/base/Proficiency.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/programdetail/KeywordsProficiencySummarizer.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Task.h"

namespace Engine {
class Text;
}

namespace VazDashboard {

class PieChart;

class IReadingProgressView : public virtual IView {
 public:
  // Raised with Exposed, Practiced or Proficient by the new, short-term and long-term buttons.
  virtual int AddDetailClicked(std::function<void(Model::Proficiency)> handler) = 0;
  virtual void RemoveDetailClicked(int id) = 0;
  virtual int AddInfoClicked(std::function<void(Model::Proficiency)> handler) = 0;
  virtual void RemoveInfoClicked(int id) = 0;
  virtual void SetChartValues(int newCount, int shortTermCount, int longTermCount) = 0;
  virtual void SetNewKeywordCount(const std::string& text) = 0;
  virtual void SetShortTermKeywordCount(const std::string& text) = 0;
  virtual void SetLongTermKeywordCount(const std::string& text) = 0;
  virtual void SetTotalKeywordCount(const std::string& text) = 0;
};

class ReadingProgressPresenter : public BasePresenter<IReadingProgressView> {
 public:
  ReadingProgressPresenter(IReadingProgressView* view, ProfileIDValue liveProfileID,
                           std::shared_ptr<Services::IKeywordsProficiencySummarizer> summarizer);
  ~ReadingProgressPresenter() override;

  // Handlers of the detail buttons; the reading page adds one while it is shown.
  int AddDetailButtonAction(std::function<void(Model::Proficiency)> handler) {
    return detailButtonActionForAnalysisPresenter.AddListener(std::move(handler));
  }
  void RemoveDetailButtonAction(int id) { detailButtonActionForAnalysisPresenter.RemoveListener(id); }
  const Model::ProfileProgramID& Key() const { return profileProgramID; }

  // Loads the counts each time.
  void Show() override;
  void Hide() override;
  // The three counts one after another; the view is written after the third.
  Engine::Task<> Refresh();

 private:
  void Profile_ValueChanged(const std::string& profileID);
  void Present(int newCount, int shortTermCount, int longTermCount);

  ProfileIDValue liveProfileID;
  std::shared_ptr<Services::IKeywordsProficiencySummarizer> summarizer;
  Model::ProfileProgramID profileProgramID;
  Engine::UIEvent<Model::Proficiency> detailButtonActionForAnalysisPresenter;
  std::optional<int> detailSubscription;
  bool profileSubscribed = false;
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

class ReadingProgressView : public BaseView, public IReadingProgressView {
  DASHBOARD_PRESENTER_TYPE(ReadingProgressPresenter)
 public:
  KeywordsProficiencyItem newKeywordsItem, shortTermKeywordsItem, longTermKeywordsItem;
  Engine::Ref<Engine::Text> totalKeywordCountLabel;
  Engine::Ref<PieChart> pieChart;

  int AddDetailClicked(std::function<void(Model::Proficiency)> handler) override {
    return detailClicked.AddListener(std::move(handler));
  }
  void RemoveDetailClicked(int id) override { detailClicked.RemoveListener(id); }
  int AddInfoClicked(std::function<void(Model::Proficiency)> handler) override {
    return infoClicked.AddListener(std::move(handler));
  }
  void RemoveInfoClicked(int id) override { infoClicked.RemoveListener(id); }
  void SetChartValues(int newCount, int shortTermCount, int longTermCount) override;
  void SetNewKeywordCount(const std::string& text) override;
  void SetShortTermKeywordCount(const std::string& text) override;
  void SetLongTermKeywordCount(const std::string& text) override;
  void SetTotalKeywordCount(const std::string& text) override;

 protected:
  void Awake() override;

 private:
  Engine::UIEvent<Model::Proficiency> detailClicked, infoClicked;
};

}  // namespace VazDashboard
