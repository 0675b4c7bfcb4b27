// The speech progress tab's tiles and graph switch.
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/root/WeeklyPagesTest.h"
#include "platform/scene/GameObject.h"

namespace VazDashboard {

// One report for p1 serves the whole first part, so the steps build on each other: the tiles fill
// from it, the taps only switch what is shown, and the request count proves that nothing was
// loaded twice.
TEST_F(WeeklyPagesTest, SpeechTilesShowCountOrAccuracyByTheGraphButtonTappedAndEachShowBringsBackTheCount) {
  MakeSpeechProgress();
  speech->Show();
  ASSERT_TRUE(StepUntilDone([&] { return speechSource->Asked().size() == 1; }));
  EXPECT_EQ(speechSource->Asked()[0], "p1");
  // Weeks are given newest first. The first tile takes the newest week's count, 7, while the
  // second takes the lifetime count, 12, and not the older week's 2.
  speechSource->Answer("p1", speechSource->Report("p1", {{kMonday3, 7, 80.4f}, {kMonday27, 2, 55}}, 12, 75));
  ASSERT_TRUE(StepUntilDone([&] { return Shows(SpeechTile(0)->speechCountLabel, "7"); }));
  ASSERT_TRUE(StepUntilDone([&] { return Shows(SpeechTile(1)->speechCountLabel, "12"); }));
  // A week's Until is the day after its last: 8/3 plus seven days is 8/10, and the range names
  // 8/9.
  EXPECT_EQ(Dates(*root->Speech().SpeechAnalysisDateRange()), "8/3 - 8/9");

  auto* view = dynamic_cast<SpeechProgressView*>(speech->View());
  ASSERT_NE(view, nullptr);
  auto* countGraph = root->Speech().SpeechCountGraph()->View();
  auto* accuracyGraph = root->Speech().AccuracyGraph()->View();
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Active(SpeechTile(i)->speechCountContent));
    EXPECT_FALSE(Active(SpeechTile(i)->accuracyContent));
  }
  EXPECT_TRUE(root->Speech().SpeechCountGraph()->IsVisible());
  // The graph's view is moved under the tab's own content rectangle, so the parent tells which
  // graph the tab has taken in.
  EXPECT_EQ(ParentOf(countGraph), view->graphContent.Get());

  Tap(view->accuracyButton);
  // The newest week's 80.4 is shown as a whole number, with the percent sign in a label of its
  // own.
  ASSERT_TRUE(StepUntilDone([&] { return Shows(SpeechTile(0)->accuracyLabel, "80"); }));
  ASSERT_TRUE(StepUntilDone([&] { return Shows(SpeechTile(1)->accuracyLabel, "75"); }));
  EXPECT_TRUE(Shows(SpeechTile(0)->accuracyPercentageLabel, "%"));
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Active(SpeechTile(i)->speechCountContent));
    EXPECT_TRUE(Active(SpeechTile(i)->accuracyContent));
  }
  EXPECT_TRUE(root->Speech().AccuracyGraph()->IsVisible());
  EXPECT_FALSE(root->Speech().SpeechCountGraph()->IsVisible());
  EXPECT_EQ(ParentOf(accuracyGraph), view->graphContent.Get());
  EXPECT_EQ(speech->SelectedGraph(), SpeechProgressView::AccuracyGraphIndex);

  Tap(view->speechCountButton);
  EXPECT_TRUE(Active(SpeechTile(0)->speechCountContent));
  EXPECT_FALSE(Active(SpeechTile(0)->accuracyContent));
  EXPECT_TRUE(root->Speech().SpeechCountGraph()->IsVisible());
  EXPECT_FALSE(root->Speech().AccuracyGraph()->IsVisible());

  // Away on accuracy and back: the count again, and the same child is not loaded again.
  Tap(view->accuracyButton);
  // Accuracy is still selected when the tab is hidden, so the count seen after the next show must
  // come from a reset and not from an earlier tap.
  speech->Hide();
  EXPECT_FALSE(root->Speech().AccuracyGraph()->IsVisible());
  Tap(view->accuracyButton);  // hidden: nobody listens
  speech->Show();
  Settle();
  EXPECT_EQ(speech->SelectedGraph(), SpeechProgressView::SpeechCountGraphIndex);
  EXPECT_TRUE(Active(SpeechTile(0)->speechCountContent));
  EXPECT_FALSE(Active(SpeechTile(1)->accuracyContent));
  EXPECT_TRUE(root->Speech().SpeechCountGraph()->IsVisible());
  EXPECT_EQ(speechSource->Asked().size(), 1u);

  // A child chosen while the tab is hidden is loaded at the next show.
  speech->Hide();
  // Changing the child alone must not ask the source; the second request may appear only after the
  // show below.
  profileID->SetValue("p2");
  Settle();
  EXPECT_EQ(speechSource->Asked().size(), 1u);
  speech->Show();
  ASSERT_TRUE(StepUntilDone([&] { return speechSource->Asked().size() == 2; }));
  EXPECT_EQ(speechSource->Asked()[1], "p2");
}

TEST_F(WeeklyPagesTest, ATabWhoseViewIsGoneNoLongerFollowsTheChild) {
  MakeSpeechProgress();
  speech->Show();
  ASSERT_TRUE(StepUntilDone([&] { return speechSource->Asked().size() == 1; }));
  auto* view = dynamic_cast<SpeechProgressView*>(speech->View());
  ASSERT_NE(view, nullptr);
  // The view goes while its tab is still shown and Hide was not called, so the presenter has to
  // drop the view and its interest in the profile without that call.
  Engine::Destroy(view->gameObject());
  Settle();
  EXPECT_EQ(speech->View(), nullptr);
  profileID->SetValue("p2");
  Settle();
  // Had the tab still followed the child, p2 would have been a second request.
  EXPECT_EQ(speechSource->Asked().size(), 1u);
}

}  // namespace VazDashboard
