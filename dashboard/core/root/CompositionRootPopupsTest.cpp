// The root's dialog and speech player popups, the shared popups pooled items reach, and the
// handwriting gallery over the portfolio.
#include "dashboard/core/root/RootWidgetsTest.h"

#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingGalleryItem.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/Photo.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/phonemes/PhonemeItem.h"
#include "dashboard/analysis/reading/KeywordGroupListItem.h"
#include "dashboard/analysis/reading/ReadingPortfolioItem.h"
#include "dashboard/analysis/speech/ClipPlayback.h"
#include "dashboard/analysis/speech/SpeechPlayerNavigator.h"
#include "dashboard/analysis/speech/SpeechPortfolioItem.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPool.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/StringExtensions.h"
#include "dashboard/data/HandwritingActivityConfig.h"
#include "dashboard/data/HandwritingConfigRegistry.h"
#include "dashboard/data/HandwritingItemConfig.h"
#include "dashboard/data/IKeywordProficiencyGrouper.h"
#include "dashboard/data/IProgramProgressDetailDataSource.h"
#include "dashboard/data/ISpriteCreator.h"
#include "dashboard/data/MediaCaptureService.h"
#include "dashboard/data/PhonemeConfig.h"
#include "dashboard/data/PhonemeStatisticsModel.h"
#include "dashboard/data/PhonemeStatisticsRepository.h"
#include "dashboard/data/ProgramProgressDetailRepository.h"
#include "dashboard/data/SpeechAnalysisService.h"
#include "dashboard/data/SpeechScoreModel.h"
#include "dashboard/data/WritingPortfolioPhotoService.h"
#include "dashboard/data/WritingScoreMapper.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ProficiencyFilter.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/ViewEvent.h"
#include "engine/localization/Localization.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

// Checks the dialog, the speech player, the handwriting gallery and the popups opened by pooled
// items, all through one root. The checks mostly compare pointers: a getter called twice must give
// the same object, and the open modal must be that object. Where a page change matters, the test
// navigates, calls Step and only then reads the state. The gallery test follows the user's path
// from portfolio to gallery and back.
TEST_F(RootWidgetsTest, DialogAndSpeechPlayerAreSlotsAndThePlayerHasTwoWaveforms) {
  auto dialogPopup = root->Dialog();
  ASSERT_NE(dialogPopup, nullptr);
  EXPECT_EQ(dialogPopup, root->Dialog());
  auto player = root->SpeechPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player, root->SpeechPlayer());
  ASSERT_NE(player->ModelWaveform(), nullptr);
  ASSERT_NE(player->ChildWaveform(), nullptr);
  // Separate views keep the model's and the child's waveform from being drawn over each other.
  EXPECT_NE(player->ModelWaveform()->View(), player->ChildWaveform()->View());
  // Opening the player twice in a row must leave the same player as the modal, not a second one.
  root->NavigateToSpeechPlayer(Record());
  root->NavigateToSpeechPlayer(Record());
  EXPECT_EQ(Modal(), player);
}

// Goes from the portfolio into an item's gallery, back again, and then into the gallery for
// another item. The activity is registered before the first navigation, so the portfolio has it
// when it opens.
TEST_F(RootWidgetsTest, ThePortfolioOpensTheGalleryOfAnItemOverItselfAndBackReturns) {
  auto item = std::make_shared<Configuration::HandwritingItemConfig>();
  item->id = "letter_a";
  item->label = "HANDWRITING_LETTER_A";
  Configuration::HandwritingActivityConfig::Fields letters;
  letters.id = "letters";
  // The activity stores a copy of the item, so changing the ID on the original further down leaves
  // the registry as it is.
  letters.items = {*item};
  dashboard->handwritingConfigRegistry->SetEntries(
      {Configuration::HandwritingActivityConfig::Construct(letters)});
  root->NavigateToWritingPortfolio();
  Step();
  // The click passes only the item. That the gallery later reports "letters" shows that the
  // portfolio supplied the activity on its own.
  root->WritingPortfolioPage()->Item_OnClick(item);
  Step();
  auto gallery = root->HandwritingGalleryPage();
  ASSERT_NE(gallery, nullptr);
  EXPECT_TRUE(gallery->IsVisible());
  EXPECT_EQ(gallery->ActivityID(), "letters");
  EXPECT_EQ(gallery->ItemID(), "letter_a");
  // The description is a widget of the concrete view, so the test has to go past the view
  // interface to read it.
  auto* galleryView = dynamic_cast<HandwritingGalleryView*>(gallery->View());
  ASSERT_NE(galleryView, nullptr);
  std::string description;
  // The expected text is put together from the same localized template and label, so the check
  // does not depend on the wording of a language.
  StringExtensions::TryFormat(Localization::Localization::LT("HANDWRITING_GALLERY_DESCRIPTION_TEXT"),
                              description, Localization::Localization::LT("HANDWRITING_LETTER_A"));
  EXPECT_EQ(galleryView->descriptionText->text(), description);
  // The item for taking a photo has a view contract of its own, which sets it apart from the
  // pooled gallery items.
  EXPECT_EQ(ContractOf(gallery->TakePhotoItem()), "photo");
  EXPECT_EQ(std::shared_ptr<IPool<HandwritingGalleryItemPresenter>>(root->HandwritingGalleryItemPool()),
            gallery->ItemPool());
  EXPECT_EQ(gallery->Dialog(), root->Dialog());
  // Pushed: the navigation bar keeps the portfolio marked and the back button returns to it.
  EXPECT_EQ(Active(), root->WritingPortfolioPage());
  // The button must be active before its click is invoked by hand; Invoke calls the handlers
  // directly, so a hidden button would otherwise go unnoticed.
  ASSERT_TRUE(dashboard->backButton->gameObject()->activeSelf());
  dashboard->backButton->onClick.Invoke();
  Step();
  // Going back hides the gallery but does not discard it, as the second visit below shows.
  EXPECT_FALSE(gallery->IsVisible());
  EXPECT_TRUE(root->WritingPortfolioPage()->IsVisible());

  // A second visit is the same gallery with the new item.
  item->id = "letter_b";
  // No registered activity holds "letter_b", so the gallery must take the ID from the item it is
  // given.
  root->NavigateToHandwritingGalleryPage("letters", item);
  EXPECT_EQ(root->HandwritingGalleryPage(), gallery);
  EXPECT_EQ(gallery->ItemID(), "letter_b");
  // A null item is refused with an exception, so a caller has to have an item before it navigates.
  EXPECT_THROW(root->NavigateToHandwritingGalleryPage("letters", nullptr), Engine::ArgumentNullException);
}

// Pooled items carry no popups of their own. For each kind of item the test compares the popup it
// refers to, or the modal it opens, with the one the root hands out.
TEST_F(RootWidgetsTest, PooledItemsReachTheSharedPopups) {
  WordModels words{std::make_shared<Model::WordStatisticsModel>("cat", 3, 2, 1, 2, 1, true, 1, false)};
  // The group also draws its labels from the root's label pool, so labels are reused across
  // groups.
  auto group = root->KeywordGroupListItemPool()->Borrow();
  EXPECT_EQ(std::shared_ptr<IPool<LabelPresenter>>(root->LabelPool()), group->LabelPool());
  EXPECT_EQ(group->AddScheduler(), root->KeywordSchedulerAddPresenter());
  EXPECT_EQ(group->RemoveScheduler(), root->KeywordSchedulerRemovePresenter());
  // Runs the add path with one word; the popup must be the modal and hold exactly that word.
  group->Reschedule(words, true);
  EXPECT_EQ(Modal(), root->KeywordSchedulerAddPresenter());
  EXPECT_EQ(root->KeywordSchedulerAddPresenter()->Words().size(), 1u);

  auto keyword = root->KeywordItemsPool()->Borrow();
  EXPECT_EQ(keyword->AddScheduler(), root->KeywordSchedulerAddPresenter());
  // The same words with false must switch the modal to the remove popup, although the add popup
  // was opened just before.
  keyword->Reschedule(words, false);
  EXPECT_EQ(Modal(), root->KeywordSchedulerRemovePresenter());

  auto phoneme = root->PhonemeItemPool()->Borrow();
  EXPECT_EQ(phoneme->Information(), root->PhonemeInformationPopup());
  Configuration::PhonemeConfig::Fields fields;
  fields.ipa = "a";
  // The model is set before the popup is opened, since the information shown belongs to the item's
  // current phoneme.
  phoneme->SetModel(std::make_shared<Model::PhonemeModel>(Configuration::PhonemeConfig::Construct(fields)));
  phoneme->OpenInformation();
  EXPECT_EQ(Modal(), root->PhonemeInformationPopup());

  auto speech = root->SpeechAnalysisItemPool()->Borrow();
  speech->SetModel(std::make_shared<Model::SpeechAnalysis::SpeechScoreModel>(Record()));
  // Besides the modal, the sentence is compared, so a player opened without the item's record
  // would fail.
  speech->PlayButton_Clicked();
  EXPECT_EQ(Modal(), root->SpeechPlayer());
  ASSERT_TRUE(root->SpeechPlayer()->Record().has_value());
  EXPECT_EQ(root->SpeechPlayer()->Record()->Sentence, "I like cats.");

  auto photo = root->HandwritingGalleryItemPool()->Borrow();
  // Only the route to the shared photo popup is tested, so no picture is needed.
  photo->ShowPhoto(nullptr);
  EXPECT_EQ(Modal(), root->PhotoPopup());
}

}  // namespace VazDashboard
