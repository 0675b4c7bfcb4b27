// The built sample dashboard's handwriting pages list and show the folder's writing photos from its
// record cache, offline.
#include "sample/tools/SampleDashboardTest.h"

#include <algorithm>
#include <set>

#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingGalleryItem.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/Photo.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/handwriting/WritingAnalysis.h"
#include "dashboard/data/configuration/HandwritingItemConfig.h"
#include "dashboard/data/configuration/PhonemeConfigRegistry.h"
#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "platform/assets/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sample/tools/SamplePortfolio.h"

namespace VazDashboard {
namespace {

TEST_F(SampleDashboardTest, TheHandwritingPagesShowTheFoldersPhotosOffline) {
  // The file keys are kept in sets, so the order in which the page lists its photos does not
  // matter. The wait below compares a list's length with this set's size, which works as long as
  // no two photos share a key.
  std::set<std::string> expected;
  for (const auto& photo : SamplePortfolio::Photos()) expected.insert(photo.fileKey);

  // The writing page, then its portfolio tab: a tile for each item, the three photos listed.
  root->Handwriting().NavigateToPrewritingAnalysisPage();
  StepFrames(2);
  auto page = root->Handwriting().WritingAnalysisPage();
  ASSERT_TRUE(page->IsVisible());
  ASSERT_TRUE(Idle());
  Tap(dynamic_cast<Engine::Component*>(page->TabBar()->Items().at(1)->View()));
  auto portfolio = root->Handwriting().WritingPortfolioPage();
  ASSERT_TRUE(portfolio->IsVisible());
  ASSERT_TRUE(StepUntilDone([&] { return portfolio->WritingScores().size() == expected.size(); }));
  ASSERT_TRUE(Idle());
  std::set<std::string> listed, items;
  for (const auto& score : portfolio->WritingScores()) {
    EXPECT_EQ(score->ProfileID, SampleRecords::kProfileId);
    EXPECT_EQ(score->ActivityID, SamplePortfolio::kActivityId);
    // A score without a file key is listed as "?", which makes the comparison below fail with a
    // readable difference instead of throwing here.
    listed.insert(score->PhotoRecordID.FileKey.value_or("?"));
  }
  EXPECT_EQ(listed, expected);
  // Hidden tiles are skipped, so the comparison covers just the items a user could tap.
  for (const auto& tile : portfolio->ItemPresenters())
    if (tile->IsVisible()) items.insert(tile->ID().value_or("?"));
  // These two ids are written out here and again in the loop below; a change to the items in the
  // sample photos has to be made in both places.
  EXPECT_EQ(items, (std::set<std::string>{"20005", "20010"}));
  EXPECT_TRUE(NoErrorShown());

  // Each item's gallery shows its photos' thumbnails, and a tap the full photo.
  for (const char* item : {"20005", "20010"}) {
    SCOPED_TRACE(item);
    // The conversion to std::string makes this compare characters. `item` is a const char*, and
    // two such pointers would compare by address.
    const auto count = std::count_if(SamplePortfolio::Photos().begin(), SamplePortfolio::Photos().end(),
                                     [&](const auto& photo) { return std::string(photo.itemId) == item; });
    // As a tap on the item's tile does.
    const auto activity = dashboard->handwritingConfigRegistry->Get(SamplePortfolio::kActivityId);
    ASSERT_NE(activity, nullptr);
    auto config = std::find_if(activity->Items().begin(), activity->Items().end(),
                               [&](const auto& i) { return i.ID() == item; });
    // The iterator is dereferenced in the next statement, so an item missing from the activity has
    // to stop the test here.
    ASSERT_NE(config, activity->Items().end());
    // make_shared copies the config, so the page gets an object of its own and not a pointer into
    // the activity's list.
    root->Handwriting().NavigateToHandwritingGalleryPage(
        SamplePortfolio::kActivityId, std::make_shared<Configuration::HandwritingItemConfig>(*config));
    StepFrames(2);
    auto gallery = root->Handwriting().HandwritingGalleryPage();
    ASSERT_TRUE(gallery->IsVisible());
    EXPECT_EQ(gallery->ItemID(), item);
    ASSERT_TRUE(StepUntilDone([&] {
      return std::count_if(gallery->ItemPresenters().begin(), gallery->ItemPresenters().end(),
                           [](const auto& t) { return t->IsVisible(); }) == count;
    }));
    ASSERT_TRUE(Idle());
    // This walks the whole presenter list without looking at visibility, so a hidden presenter
    // would need a thumbnail as well.
    for (const auto& shown : gallery->ItemPresenters()) {
      auto* view = dynamic_cast<HandwritingGalleryItemView*>(shown->View());
      ASSERT_NE(view->image->sprite(), nullptr);
      // The width tells the two pictures apart: a thumbnail is 160 wide and the full photo 640, so
      // a gallery that loaded full photos would fail here.
      EXPECT_EQ(view->image->sprite()->texture()->width(), 160);
    }
    auto photo = root->Handwriting().PhotoPopup();
    auto* photoView = dynamic_cast<PhotoView*>(photo->View());
    ASSERT_NE(photoView, nullptr);
    Tap(dynamic_cast<HandwritingGalleryItemView*>(gallery->ItemPresenters()[0]->View())->itemButton);
    // The popup being visible is not enough: the line after reads the sprite's texture, so the
    // wait also holds until the picture has been set.
    ASSERT_TRUE(StepUntilDone([&] { return photo->IsVisible() && photoView->image->sprite(); }));
    auto texture = photoView->image->sprite()->texture();
    EXPECT_EQ(std::pair(texture->width(), texture->height()), std::pair(640, 480));
    // The popup is closed so that the next item's gallery is opened and tapped without a photo
    // over it.
    Tap(photoView->closeButton);
    EXPECT_TRUE(NoErrorShown());
  }
}

}  // namespace
}  // namespace VazDashboard
