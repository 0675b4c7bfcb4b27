// The built sample dashboard's phoneme page's tiles play their sounds, and its speech pages, with no
// speech service, say so once.
#include "sample/tools/SampleDashboardTest.h"

#include <algorithm>

#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/phonemes/PhonemeItem.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/UITask.h"
#include "dashboard/core/UserError.h"
#include "dashboard/data/configuration/PhonemeConfigRegistry.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"

namespace VazDashboard {
namespace {

// The clips are checked in the registry before the page opens, so a phoneme without sound is
// reported by its IPA and not as a silent tile later. One tile is then followed through the popup
// to the audio source.
TEST_F(SampleDashboardTest, ThePhonemePageListsTheChildsPhonemesAndTheirSoundsPlay) {
  for (const auto& phoneme : dashboard->phonemeConfigRegistry->GetAll()) {
    // A missing clip ends the test because the next line dereferences it, while an empty clip is
    // only noted and the loop goes on to the other phonemes.
    ASSERT_NE(phoneme->AudioClip(), nullptr) << phoneme->IPA();
    EXPECT_GT(phoneme->AudioClip()->samples(), 0) << phoneme->IPA();
  }
  root->Analysis().NavigateToPhonemeAnalysisPage();
  StepFrames(2);
  auto page = root->Analysis().PhonemeAnalysisPage();
  ASSERT_TRUE(page->IsVisible());
  const auto phonemes = dashboard->phonemeConfigRegistry->GetAll().size();
  // The tiles are waited for until there is one for each registry entry; the checks below read the
  // list and its first tile.
  ASSERT_TRUE(StepUntilDone([&] { return page->Items().size() == phonemes; }));
  // The sample child has practised some of them.
  EXPECT_TRUE(std::any_of(page->Items().begin(), page->Items().end(),
                          [](const auto& tile) { return tile->Model() && tile->Model()->Strength > 0; }));

  auto popup = root->Analysis().PhonemeInformationPopup();
  auto* popupView = dynamic_cast<Presentation::PhonemeAnalysis::PhonemeInformationView*>(popup->View());
  ASSERT_NE(popupView, nullptr);
  int played = 0;
  // The listener goes on before the tap, so the count starts at 0 and one press must bring it to
  // exactly 1; a press handled twice would give 2.
  popupView->AddOnPlayAudio([&] { ++played; });
  Tap(dynamic_cast<PhonemeItemView*>(page->Items()[0]->View())->phonemeButton);
  ASSERT_TRUE(popup->IsVisible());
  Tap(popupView->playAudioButton);
  EXPECT_EQ(played, 1);
  // The event alone would not show that sound started, so the audio source itself is asked too.
  EXPECT_TRUE(popupView->audioSource->isPlaying());
  EXPECT_TRUE(NoErrorShown());
}

TEST_F(SampleDashboardTest, WithoutTheSpeechServiceTheSpeechPagesShowOneErrorAndNoRecordings) {
  int errors = 0;
  auto shown = UITask::ErrorDialogDisplayer();
  // The displayer is wrapped, not replaced: each error is counted and then passed on to the
  // earlier displayer, if there was one. The check below that an error is on screen depends on
  // that.
  UITask::SetErrorDialogDisplayer([&errors, shown](const UserError& error) {
    ++errors;
    if (shown) shown(error);
  });
  root->Speech().NavigateToSpeechAnalysisPage();
  StepFrames(2);
  auto page = root->Speech().SpeechAnalysisPage();
  ASSERT_TRUE(page->IsVisible());
  ASSERT_TRUE(Idle());
  Tap(dynamic_cast<Engine::Component*>(page->TabBar()->Items().at(1)->View()));
  ASSERT_TRUE(page->SpeechPortfolio()->IsVisible());
  ASSERT_TRUE(Idle());
  // Extra frames give a late second error time to arrive before the count is compared. The count
  // runs from before the first navigation, so it covers both the analysis page and its portfolio
  // tab.
  StepFrames(5);
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(NoErrorShown());
  EXPECT_TRUE(page->SpeechPortfolio()->Items().empty());
  // The wrapper refers to the local `errors`, so it must not stay installed after this test
  // returns.
  UITask::SetErrorDialogDisplayer(shown);
}

}  // namespace
}  // namespace VazDashboard
