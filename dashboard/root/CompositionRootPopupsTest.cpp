// The root's dialog and speech player popups, the shared popups pooled items reach, and the
// handwriting gallery over the portfolio.
#include "dashboard/root/RootWidgetsTest.h"

#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingGalleryItem.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/Photo.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ReadingPortfolio.h"
#include "dashboard/analysis/speech/ClipPlayback.h"
#include "dashboard/analysis/speech/SpeechPlayerNavigator.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/StringExtensions.h"
#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/configuration/PhonemeConfig.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "engine/localization/Localization.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

// Each popup is asked for twice and must come back as the same object. The player's two waveforms
// are the opposite case: they need separate views, or the child's recording would be drawn over
// the model's.
TEST_F(RootWidgetsTest, DialogAndSpeechPlayerAreSlotsAndThePlayerHasTwoWaveforms) {
  auto dialogPopup = root->Home().Dialog();
  ASSERT_NE(dialogPopup, nullptr);
  EXPECT_EQ(dialogPopup, root->Home().Dialog());
  auto player = root->Speech().SpeechPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player, root->Speech().SpeechPlayer());
  ASSERT_NE(player->ModelWaveform(), nullptr);
  ASSERT_NE(player->ChildWaveform(), nullptr);
  EXPECT_NE(player->ModelWaveform()->View(), player->ChildWaveform()->View());
  // Opening the player twice in a row must still leave that one player as the modal, not a second
  // instance.
  root->Speech().NavigateToSpeechPlayer(Record());
  root->Speech().NavigateToSpeechPlayer(Record());
  EXPECT_EQ(Modal(), player);
}

// Goes through the whole path: a registered activity, the portfolio page, a click on an item, the
// gallery, and the back button. It then enters the gallery again directly, to show that one page
// object serves different items.
TEST_F(RootWidgetsTest, ThePortfolioOpensTheGalleryOfAnItemOverItselfAndBackReturns) {
  auto item = std::make_shared<Configuration::HandwritingItemConfig>();
  item->id = "letter_a";
  item->label = "HANDWRITING_LETTER_A";
  Configuration::HandwritingActivityConfig::Fields letters;
  letters.id = "letters";
  // The item is copied into the activity here, so changing item->id further down does not change
  // what the registry holds.
  letters.items = {*item};
  dashboard->handwritingConfigRegistry->SetEntries(
      {Configuration::HandwritingActivityConfig::Construct(letters)});
  // The portfolio has to be the active page before the click, since the gallery is pushed on top
  // of it and the back button must find it underneath.
  root->Handwriting().NavigateToWritingPortfolio();
  Step();
  root->Handwriting().WritingPortfolioPage()->Item_OnClick(item);
  Step();
  auto gallery = root->Handwriting().HandwritingGalleryPage();
  ASSERT_NE(gallery, nullptr);
  EXPECT_TRUE(gallery->IsVisible());
  // The click passes only the item, so the activity's id has to be found from the registered
  // configuration: "letter_a" is listed under "letters".
  EXPECT_EQ(gallery->ActivityID(), "letters");
  EXPECT_EQ(gallery->ItemID(), "letter_a");
  auto* galleryView = dynamic_cast<HandwritingGalleryView*>(gallery->View());
  ASSERT_NE(galleryView, nullptr);
  // The expected text is built from the same localized template and label that the gallery should
  // use, so the test does not depend on the wording of a language.
  std::string description;
  StringExtensions::TryFormat(Localization::Localization::LT("HANDWRITING_GALLERY_DESCRIPTION_TEXT"),
                              description, Localization::Localization::LT("HANDWRITING_LETTER_A"));
  EXPECT_EQ(galleryView->descriptionText->text(), description);
  EXPECT_EQ(ContractOf(gallery->TakePhotoItem()), "photo");
  EXPECT_EQ(std::shared_ptr<IPool<HandwritingGalleryItemPresenter>>(root->HandwritingGalleryItemPool()),
            gallery->ItemPool());
  // The gallery shares the home module's dialog and does not get one of its own.
  EXPECT_EQ(gallery->Dialog(), root->Home().Dialog());
  // Pushed: the navigation bar keeps the portfolio marked and the back button returns to it.
  EXPECT_EQ(Active(), root->Handwriting().WritingPortfolioPage());
  // Checked before the click is invoked, because Invoke runs the listeners directly and would not
  // show that the button was hidden from the user.
  ASSERT_TRUE(dashboard->backButton->gameObject()->activeSelf());
  dashboard->backButton->onClick.Invoke();
  Step();
  EXPECT_FALSE(gallery->IsVisible());
  EXPECT_TRUE(root->Handwriting().WritingPortfolioPage()->IsVisible());

  // A second visit is the same gallery with the new item.
  item->id = "letter_b";
  // The registry's copy still says "letter_a", so reading "letter_b" back shows that the gallery
  // takes its item from the argument and replaces the one from the first visit.
  root->Handwriting().NavigateToHandwritingGalleryPage("letters", item);
  EXPECT_EQ(root->Handwriting().HandwritingGalleryPage(), gallery);
  EXPECT_EQ(gallery->ItemID(), "letter_b");
  // A missing item is refused with an exception and does not open an empty gallery.
  EXPECT_THROW(root->Handwriting().NavigateToHandwritingGalleryPage("letters", nullptr),
               Engine::ArgumentNullException);
}

// Items from the pools do not own popups. Each one borrowed here is made to open its popup, and
// the modal that appears must be the single object the module holds.
TEST_F(RootWidgetsTest, PooledItemsReachTheSharedPopups) {
  WordModels words{std::make_shared<Model::WordStatisticsModel>("cat", 3, 2, 1, 2, 1, true, 1, false)};
  auto group = root->KeywordGroupListItemPool()->Borrow();
  EXPECT_EQ(std::shared_ptr<IPool<LabelPresenter>>(root->LabelPool()), group->LabelPool());
  EXPECT_EQ(group->AddScheduler(), root->Analysis().KeywordSchedulerAddPresenter());
  EXPECT_EQ(group->RemoveScheduler(), root->Analysis().KeywordSchedulerRemovePresenter());
  // The flag picks the popup: true opens the one that adds words to the schedule, false, as used
  // for the keyword item below, the one that removes them. The one word in the list must arrive in
  // the popup.
  group->Reschedule(words, true);
  EXPECT_EQ(Modal(), root->Analysis().KeywordSchedulerAddPresenter());
  EXPECT_EQ(root->Analysis().KeywordSchedulerAddPresenter()->Words().size(), 1u);

  auto keyword = root->KeywordItemsPool()->Borrow();
  EXPECT_EQ(keyword->AddScheduler(), root->Analysis().KeywordSchedulerAddPresenter());
  keyword->Reschedule(words, false);
  EXPECT_EQ(Modal(), root->Analysis().KeywordSchedulerRemovePresenter());

  auto phoneme = root->PhonemeItemPool()->Borrow();
  EXPECT_EQ(phoneme->Information(), root->Analysis().PhonemeInformationPopup());
  Configuration::PhonemeConfig::Fields fields;
  // Only the field this test needs is filled in. The item has to have its model before its
  // information is opened.
  fields.ipa = "a";
  phoneme->SetModel(std::make_shared<Model::PhonemeModel>(Configuration::PhonemeConfig::Construct(fields)));
  phoneme->OpenInformation();
  EXPECT_EQ(Modal(), root->Analysis().PhonemeInformationPopup());

  auto speech = root->SpeechAnalysisItemPool()->Borrow();
  speech->SetModel(std::make_shared<Model::SpeechAnalysis::SpeechScoreModel>(Record()));
  speech->PlayButton_Clicked();
  EXPECT_EQ(Modal(), root->Speech().SpeechPlayer());
  // The record is optional and is dereferenced on the next line, so an empty one must stop the
  // test here.
  ASSERT_TRUE(root->Speech().SpeechPlayer()->Record().has_value());
  EXPECT_EQ(root->Speech().SpeechPlayer()->Record()->Sentence, "I like cats.");

  auto photo = root->HandwritingGalleryItemPool()->Borrow();
  // A null photo still opens the popup, and it is the handwriting module's shared one.
  photo->ShowPhoto(nullptr);
  EXPECT_EQ(Modal(), root->Handwriting().PhotoPopup());
}

}  // namespace VazDashboard
