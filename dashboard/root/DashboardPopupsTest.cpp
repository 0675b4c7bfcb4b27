// The dashboard's popups: slots reused, report and information popups new each time.
#include "dashboard/root/DashboardEntryTest.h"

#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/home/DailyReport.h"
#include "dashboard/home/VocabularySizeInfo.h"
#include "dashboard/home/WeeklyReport.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/widgets/DeliverablesInfo.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/KeywordScheduler.h"

namespace VazDashboard {

// Opens popups one after another and compares the active modal's pointer. Slot popups must match
// the presenter their module holds, while a report must differ from the one before it.
TEST_F(DashboardEntryTest, SlotPopupsAreReusedAndReportAndInformationPopupsAreNewEachTime) {
  auto* dashboard = ShowDashboard();
  ASSERT_NE(dashboard, nullptr);
  auto root = dashboard->Root();
  // Asks the navigation service anew on each call, so it follows whatever popup was opened last.
  auto modal = [&] { return dashboard->Navigation()->ActiveModal(); };
  root->Analysis().NavigateToPhonemeInformation();
  auto phoneme = modal();
  EXPECT_EQ(phoneme, root->Analysis().PhonemeInformationPopup());
  // Another popup goes in between, so the second phoneme opening has to bring the first presenter
  // back instead of finding it still active.
  root->Handwriting().NavigateToPhotoCapture();
  root->Analysis().NavigateToPhonemeInformation();
  EXPECT_EQ(modal(), phoneme);

  root->WeeklyReportPopup(nullptr);
  auto weekly = modal();
  ASSERT_TRUE(std::dynamic_pointer_cast<WeeklyReportPresenter>(weekly));
  // The same null argument as before, so the new presenter cannot come from different input. The
  // variable weekly keeps the first one alive, so its address cannot be given to the second.
  root->WeeklyReportPopup(nullptr);
  EXPECT_NE(modal(), weekly);
  EXPECT_TRUE(std::dynamic_pointer_cast<WeeklyReportPresenter>(modal()));
  root->DailyReportPopup(Model::DailyReportCardModel::Empty());
  auto daily = std::dynamic_pointer_cast<DailyReportPresenter>(modal());
  ASSERT_TRUE(daily);
  EXPECT_TRUE(daily->Card().has_value());

  // The flag picks the slot: true opens the add presenter, false the remove presenter. They must
  // be two objects, or one would replace the other.
  root->Analysis().KeywordReschedulerPopup({}, true);
  EXPECT_EQ(modal(), root->Analysis().KeywordSchedulerAddPresenter());
  root->Analysis().KeywordReschedulerPopup({}, false);
  EXPECT_EQ(modal(), root->Analysis().KeywordSchedulerRemovePresenter());
  EXPECT_NE(root->Analysis().KeywordSchedulerAddPresenter(),
            root->Analysis().KeywordSchedulerRemovePresenter());

  // Screen time and recommended keywords share a presenter type, so the limits, 40 and 10, tell
  // them apart, and the keywords view is also checked by its contract.
  root->Home().NavigateToScreenTimeInformation();
  auto screenTime = std::dynamic_pointer_cast<GraphInformationPresenter>(modal());
  ASSERT_TRUE(screenTime);
  EXPECT_EQ(screenTime->Limit(), 40);
  root->Home().NavigateToRecommendedKeywordInformation();
  auto keywords = std::dynamic_pointer_cast<GraphInformationPresenter>(modal());
  ASSERT_TRUE(keywords);
  EXPECT_EQ(keywords->Limit(), 10);
  EXPECT_EQ(dynamic_cast<BaseView*>(keywords->View())->Contract(), "keywords");
  root->Analysis().NavigateToDeliverablesInfo();
  EXPECT_TRUE(std::dynamic_pointer_cast<DeliverablesInfoPresenter>(modal()));
  root->Analysis().VocabularySizeInfoPopup();
  EXPECT_TRUE(std::dynamic_pointer_cast<VocabularySizeInfoPresenter>(modal()));
  // Each popup is shown alone: the one before is hidden.
  EXPECT_FALSE(keywords->IsVisible());
  // The active modal is now the vocabulary size popup, opened last.
  EXPECT_TRUE(modal()->IsVisible());
}

}  // namespace VazDashboard
