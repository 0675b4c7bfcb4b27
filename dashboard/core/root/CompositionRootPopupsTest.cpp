// The root's dialog and speech player popups and the handwriting gallery over the portfolio.
#include "dashboard/core/root/RootWidgetsTest.h"

#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/speech/SpeechPlayer.h"
#include "dashboard/core/StringExtensions.h"
#include "engine/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

TEST_F(RootWidgetsTest, DialogAndSpeechPlayerAreSlotsAndThePlayerHasTwoWaveforms) {
  auto dialogPopup = root->Dialog();
  ASSERT_NE(dialogPopup, nullptr);
  EXPECT_EQ(dialogPopup, root->Dialog());
  auto player = root->SpeechPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player, root->SpeechPlayer());
  ASSERT_NE(player->ModelWaveform(), nullptr);
  ASSERT_NE(player->ChildWaveform(), nullptr);
  EXPECT_NE(player->ModelWaveform()->View(), player->ChildWaveform()->View());
  root->NavigateToSpeechPlayer(Record());
  root->NavigateToSpeechPlayer(Record());
  EXPECT_EQ(Modal(), player);
}

TEST_F(RootWidgetsTest, ThePortfolioOpensTheGalleryOfAnItemOverItselfAndBackReturns) {
  auto item = std::make_shared<Configuration::HandwritingItemConfig>();
  item->id = "letter_a";
  item->label = "HANDWRITING_LETTER_A";
  Configuration::HandwritingActivityConfig::Fields letters;
  letters.id = "letters";
  letters.items = {*item};
  dashboard->handwritingConfigRegistry->SetEntries({Configuration::HandwritingActivityConfig::Construct(letters)});
  root->NavigateToWritingPortfolio();
  Step();
  root->WritingPortfolioPage()->Item_OnClick(item);
  Step();
  auto gallery = root->HandwritingGalleryPage();
  ASSERT_NE(gallery, nullptr);
  EXPECT_TRUE(gallery->IsVisible());
  EXPECT_EQ(gallery->ActivityID(), "letters");
  EXPECT_EQ(gallery->ItemID(), "letter_a");
  auto* galleryView = dynamic_cast<HandwritingGalleryView*>(gallery->View());
  ASSERT_NE(galleryView, nullptr);
  std::string description;
  StringExtensions::TryFormat(Localization::Localization::LT("HANDWRITING_GALLERY_DESCRIPTION_TEXT"), description,
                              Localization::Localization::LT("HANDWRITING_LETTER_A"));
  EXPECT_EQ(galleryView->descriptionText->text(), description);
  EXPECT_EQ(ContractOf(gallery->TakePhotoItem()), "photo");
  EXPECT_EQ(std::shared_ptr<IPool<HandwritingGalleryItemPresenter>>(root->HandwritingGalleryItemPool()),
            gallery->ItemPool());
  EXPECT_EQ(gallery->Dialog(), root->Dialog());
  // Pushed: the navigation bar keeps the portfolio marked and the back button returns to it.
  EXPECT_EQ(Active(), root->WritingPortfolioPage());
  ASSERT_TRUE(dashboard->backButton->gameObject()->activeSelf());
  dashboard->backButton->onClick.Invoke();
  Step();
  EXPECT_FALSE(gallery->IsVisible());
  EXPECT_TRUE(root->WritingPortfolioPage()->IsVisible());

  // A second visit is the same gallery with the new item.
  item->id = "letter_b";
  root->NavigateToHandwritingGalleryPage("letters", item);
  EXPECT_EQ(root->HandwritingGalleryPage(), gallery);
  EXPECT_EQ(gallery->ItemID(), "letter_b");
  EXPECT_THROW(root->NavigateToHandwritingGalleryPage("letters", nullptr), Engine::ArgumentNullException);
}

}  // namespace VazDashboard
