// The vocabulary size page and the partner sync popup.
#include "dashboard/core/IPresenter.h"
#include "dashboard/home/HoplarkSync.h"
#include "dashboard/home/VocabularySizeInfo.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ProgressPagesTest.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

namespace VazDashboard {

// The first half drives a page made by hand, whose answers the test gives in the order it wants;
// the second half opens the root's own page to reach the info popup.
TEST_F(ProgressPagesTest, VocabularySizeDrawsTheCurrentChildsCountsAndItsInfoButtonOpensThePopup) {
  auto answers = std::make_shared<VocabularyAnswers>();
  auto graph = root->Analysis().VocabularySizeGraph();
  auto page = std::make_shared<VocabularySizePresenter>(
      Resolve<VocabularySizePresenter, IVocabularySizeView, VocabularySizeView>(), profileID, answers, graph,
      [] {});
  page->Show();
  profileID->SetValue("p2");
  Settle();
  // Both requests are open at this point, which lets the answer for p1 arrive after p2 was chosen.
  EXPECT_EQ(answers->asked, (std::vector<std::string>{"p1", "p2"}));
  // Ten counts of 50 would be plain to see in the graph, so its staying empty proves that the late
  // answer for the former child was ignored.
  answers->Answer("p1",
                  std::make_shared<const Model::VocabularySizeModel>("p1", std::vector<int64_t>(10, 50)));
  Settle();
  EXPECT_TRUE(graph->GraphData().empty());
  // One count for each of the ten columns. The last is 0 and must still be drawn and highlighted
  // as a point, at index 9.
  const std::vector<int64_t> counts{40, 31, 25, 20, 12, 9, 5, 3, 1, 0};
  answers->Answer("p2", std::make_shared<const Model::VocabularySizeModel>("p2", counts));
  Settle();
  ASSERT_EQ(graph->GraphData().size(), 1u);
  const auto& series = graph->GraphData()[0];
  EXPECT_EQ(series.DataPoints, (std::vector<float>{40, 31, 25, 20, 12, 9, 5, 3, 1, 0}));
  EXPECT_EQ(series.HighlightPoints, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(series.ColumnCount, 10);
  EXPECT_EQ(series.StartAtColumnIndex, 0);
  EXPECT_FALSE(series.PreviousValue || series.NextValue);
  std::vector<std::string> labels;
  for (const auto& label : graph->HorizontalLabels()) labels.push_back(label->Text());
  // Only the two ends carry words; the six labels between them hold a single space each, which
  // makes eight labels for ten columns.
  EXPECT_EQ(labels, (std::vector<std::string>{"Short Term Memory", " ", " ", " ", " ", " ", " ",
                                              "Long Term Memory"}));
  page->Hide();

  root->Analysis().NavigateToVocabularySizePage();
  Settle();
  auto* view = dynamic_cast<VocabularySizeView*>(root->Analysis().VocabularySizePage()->TypedView());
  Tap(view->infoButton.Get());
  auto popup = std::dynamic_pointer_cast<VocabularySizeInfoPresenter>(dashboard->Navigation()->ActiveModal());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsVisible());
  Tap(dynamic_cast<VocabularySizeInfoView*>(popup->TypedView())->closeButton2.Get());
  EXPECT_FALSE(popup->IsVisible());
}

TEST_F(ProgressPagesTest, PartnerSyncStoresTheSwitchForTheSelectedChildAndShowsItOnReopening) {
  root->Home().NavigateToHoplarkSync();
  Settle();
  auto sync = std::dynamic_pointer_cast<HoplarkSyncPresenter>(dashboard->Navigation()->ActiveModal());
  ASSERT_NE(sync, nullptr);
  auto* view = dynamic_cast<HoplarkSyncView*>(sync->TypedView());
  EXPECT_FALSE(view->syncToggle->isOn());
  Tap(view->syncToggle.Get());
  Settle();
  // Read back through the repository and not from the switch, so this checks what was stored.
  auto stored = root->Reports().ProfileSettingsRepository()->GetProfileSettings("p1");
  ASSERT_TRUE(StepUntilDone([&] { return stored.IsCompleted(); }));
  EXPECT_TRUE(stored.Result()->HoplarkSync());
  Tap(view->closeButton1.Get());
  EXPECT_FALSE(view->gameObject()->activeSelf());

  root->Home().NavigateToHoplarkSync();
  Settle();
  auto again = std::dynamic_pointer_cast<HoplarkSyncPresenter>(dashboard->Navigation()->ActiveModal());
  ASSERT_NE(again, nullptr);
  // Each opening makes a new presenter, so the switch can be on here only because the stored
  // setting was loaded again.
  ASSERT_NE(again, sync);
  EXPECT_TRUE(dynamic_cast<HoplarkSyncView*>(again->TypedView())->syncToggle->isOn());
}

// The rule under test is that a change of the switch is saved for the child whose flag is on
// screen, which during a load is not yet the selected child.
TEST_F(ProgressPagesTest, PartnerSyncAcrossASwitchMidLoadSavesForTheChildWhoseFlagItShows) {
  auto settings = std::make_shared<SettingsAnswers>();
  auto* view = Resolve<HoplarkSyncPresenter, IHoplarkSyncView, HoplarkSyncView>();
  auto sync = std::make_shared<HoplarkSyncPresenter>(view, profileID, settings);
  sync->Show();
  Settle();
  profileID->SetValue("p2");
  Settle();
  EXPECT_EQ(settings->asked, (std::vector<std::string>{"p1", "p2"}));
  auto on = [](const std::string& id) {
    auto model = std::make_shared<Model::ProfileSettingsModel>(id);
    model->SetHoplarkSync(true);
    return model;
  };
  settings->Answer("p1", on("p1"));  // late: p2 is selected now
  Settle();
  EXPECT_FALSE(view->syncToggle->isOn());
  // The late answer for p1 says on, yet it neither moves the switch nor causes a save for either
  // child.
  EXPECT_TRUE(settings->saved.empty());

  settings->Answer("p2", on("p2"));
  Settle();
  EXPECT_TRUE(view->syncToggle->isOn());
  // The loaded flag moving the switch is stored again, same child, same value.
  EXPECT_EQ(settings->saved, (std::vector<std::pair<std::string, bool>>{{"p2", true}}));

  profileID->SetValue("p3");
  Settle();
  // The switch still shows the flag of p2 although p3 is selected, so turning it off is stored as
  // p2 off. Saving by the selected child would give p3 a value nobody chose for it.
  view->syncToggle->SetIsOn(false);  // while p3's flag is still loading
  EXPECT_EQ(settings->saved.back(), (std::pair<std::string, bool>{"p2", false}));
  // The switch is already off, so reading the missing settings as off does not move it and adds no
  // save.
  settings->Answer("p3", nullptr);  // nothing stored reads as off
  Settle();
  EXPECT_FALSE(view->syncToggle->isOn());
  view->syncToggle->SetIsOn(true);
  EXPECT_EQ(settings->saved.back(), (std::pair<std::string, bool>{"p3", true}));

  sync->Hide();
  view->syncToggle->SetIsOn(false);
  // The three saves are p2 on, p2 off and p3 on. A hidden popup no longer listens, so this last
  // change of the switch adds no fourth.
  EXPECT_EQ(settings->saved.size(), 3u);
}

}  // namespace VazDashboard
