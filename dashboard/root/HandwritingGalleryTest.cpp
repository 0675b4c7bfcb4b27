// The handwriting gallery, the photo view and the photo capture page on the dashboard's own
// templates, over photos kept by the handwriting service (a loopback peer), the device's camera
// and album through the Android plug-in's stand-in, and a settable carrier network.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingGalleryItem.h"
#include "dashboard/analysis/handwriting/Photo.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/ErrorInformation.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/configuration/HandwritingItemConfig.h"
#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/Dashboard.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "engine/device/MediaPlugin.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizationDatabase.h"
#include "platform/assets/Texture2D.h"
#include "platform/device/AndroidStandIn.h"
#include "platform/device/Files.h"
#include "platform/device/PhotoGallery.h"
#include "platform/device/Reachability.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/net/HttpTransfer.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "records/database/OfflineDataCollection.h"
#include "services/servers/HandwritingServicePeer.h"
#include "speech/handwriting/VeskHandwriting.h"

namespace VazDashboard {
namespace {

using Localization::Localization;

// Drives the gallery, the photo popup and the capture page with touches, scrolls and stepped
// frames, then checks presenters, views and the requests the service peer saw. SetUp connects a
// handwriting client to the peer and shows the dashboard for the profile "kid". A gallery test
// seeds records, calls Open and waits with Loaded, because batches arrive over many frames. The
// fixture's `records` and `keys` keep the seeding order that tiles are compared with, and
// `onCellular` decides the network kind. The profile provider gives empty names and no pictures.
class Names : public Repository::Profile::IProfileDataProvider {
 public:
  std::string GetProfileName(const std::string&) override { return {}; }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string&) override { return nullptr; }
};

// A PNG of one colour.
std::string Png(int width, int height, Engine::Color color) {
  auto texture = Engine::Texture2D::Create(width, height);
  std::vector<Engine::Color> pixels(static_cast<std::size_t>(width * height), color);
  texture->SetPixels(pixels);
  texture->Apply();
  auto bytes = texture->EncodeToPNG();
  // PNG data contains zero bytes, so the string is built from a range; building it from a
  // character pointer would stop at the first zero.
  return std::string(bytes.begin(), bytes.end());
}

// Red climbs 0.015 per photo and starts over after 40: photo 0 has 0.2, photo 39 has 0.785 and
// photo 40 has 0.2 again.
Engine::Color Shade(int i) { return {0.2f + 0.015f * static_cast<float>(i % 40), 0.5f, 0.9f, 1}; }

class HandwritingGalleryTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    texts = std::make_shared<::Localization::Internal::LocalizationDatabase>();
    // The {0} is filled with the item's label or with a size. For item 20005 the label key
    // LABEL_20005 gives "five", so the gallery's description reads "Number words: five".
    texts->SetLocalized("HANDWRITING_GALLERY_DESCRIPTION_TEXT", "Photos of {0}");
    texts->SetLocalized("HANDWRITING_GALLERY_DESCRIPTION_TEXT_KEYWORD_NUMBERS", "Number words: {0}");
    texts->SetLocalized("LABEL_20005", "five");
    texts->SetLocalized(HandwritingGalleryPresenter::MessageFormatID, "Download {0} MB over mobile data?");
    texts->SetLocalized(HandwritingGalleryPresenter::ConfirmTextID, "Download");
    Localization::SetDB(texts);
    Engine::AndroidStandIn::Install();
    VeskMedia::Android::MediaPlugin::RegisterThisImplementation();
    // The source reads the flag whenever it is called, so a test changes the network by setting
    // `onCellular` and stepping frames, without injecting anything again.
    Engine::Reachability::InjectSource([this] {
      return onCellular ? Engine::NetworkReachability::ReachableViaCarrierDataNetwork
                        : Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    });
    // The setting is static and outlives the fixture. It has to name the peer's CA file before the
    // first HTTPS request, and TearDown empties it again.
    Engine::HttpTransfer::SetExtraCaFile(peer.CaFile());
    // The first callback asks the peer for its token on each call instead of keeping a copy. The
    // second returns a task that is already finished, so it adds no waiting.
    client = std::make_shared<VeskHandwritingModule::VeskHandwriting>(
        peer.BaseUrl(), [this] { return std::optional<std::string>(peer.Token()); },
        [] { return Engine::Task<>::FromResult(std::optional<std::string>("t")); });
    OpenHostScene();
    VazDashboardInstance::RegisterTemplate();
    VazDashboardInstance::Show(std::make_shared<Names>(),
                               std::make_shared<::VeskData::OfflineDataCollection>(), nullptr, client, false);
    Step();
    dashboard = VazDashboardInstance::Instance();
    // A fatal failure leaves SetUp before the pointer is used. GoogleTest then skips the test body
    // but still runs TearDown.
    ASSERT_NE(dashboard, nullptr);
    // A borrowed pointer: the dashboard holds the root, so it must not be used after TearDown has
    // called Destroy.
    root = dashboard->Root().get();
    // Has to match the profileId that AddRecords gives its photos, or the gallery would have no
    // records to list.
    dashboard->SetProfileID("kid");
    StepFrames(2);
  }
  void TearDown() override {
    // Waits for running work to end before the dashboard is destroyed, so that no load comes back
    // to pages that are gone. A missing indicator counts as finished.
    StepUntilDone([] {
      auto indicator = UITask::ActivityIndicator();
      return !indicator || !indicator->IsVisible();
    });
    StepFrames(3);
    VazDashboardInstance::Destroy();
    // The CA file and the network source are process-wide; left in place, they would carry over
    // into the next test.
    Engine::HttpTransfer::SetExtraCaFile("");
    Engine::Reachability::UseHost();
    DashboardTest::TearDown();
  }

  // Touches the middle of the target, halfway between two opposite corners: (100, 200) and (300,
  // 260) give (200, 230). The touch goes through the input system, so a covered or scrolled-away
  // button is not hit. A null target ends only Tap itself; the calling test goes on with a
  // recorded failure.
  static void Tap(Engine::Component* target) {
    ASSERT_NE(target, nullptr);
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(target->transform())->GetWorldCorners(corners);
    Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    // Press and release fall in different frames, so the event system sees the press before it
    // ends.
    Step();
    Engine::Input::TouchUp(0);
    StepFrames(2);
  }

  // Photos of "20005" of "keywords" on the service, each with its own thumbnail and size.
  void AddRecords(int count, const std::string& item = "20005") {
    for (int i = 0; i < count; ++i) {
      Peers::HandwritingServicePeer::Photo photo;
      // The number runs on over several calls: after AddRecords(3) the keys end in 0 to 2 and the
      // next call starts at 3, which keeps every key unique within a test.
      photo.fileKey = "writing/kid/" + item + "-" + std::to_string(records) + ".png";
      photo.profileId = "kid";
      photo.activityId = "keywords";
      photo.itemId = item;
      photo.bytes = Png(96, 64, Shade(records));
      // The announced size has nothing to do with the real bytes: 96 by 64 pixels take far less
      // than 262144. A download size shown to the user can therefore only come from this metadata.
      photo.metadataJson = "{\"VeskHandwriting.ImageSize\":262144}";  // a quarter MiB, as the service says
      keys.push_back(photo.fileKey);
      // The photo is 96 by 64 and its thumbnail 48 by 32, so a test can tell from a texture's size
      // which of the two is shown.
      peer.AddPhoto(photo, Png(48, 32, Shade(records)));
      ++records;
    }
  }
  // Enters through the module's own navigation, which sets activity, item and description before
  // the page is pushed. The two frames only start the load, so callers still have to wait for the
  // tiles.
  std::shared_ptr<HandwritingGalleryPresenter> Open(const std::string& item = "20005") {
    auto config = std::make_shared<Configuration::HandwritingItemConfig>();
    config->id = item;
    config->label = "LABEL_" + item;
    root->Handwriting().NavigateToHandwritingGalleryPage("keywords", config);
    StepFrames(2);
    return root->Handwriting().HandwritingGalleryPage();
  }
  // Counts visible tiles, which can be fewer than the presenters: a record without a thumbnail
  // keeps its presenter but stays hidden.
  static int Visible(const HandwritingGalleryPresenter& gallery) {
    return static_cast<int>(std::count_if(gallery.ItemPresenters().begin(), gallery.ItemPresenters().end(),
                                          [](const auto& tile) { return tile->IsVisible(); }));
  }
  static HandwritingGalleryView* ViewOf(const HandwritingGalleryPresenter& gallery) {
    return dynamic_cast<HandwritingGalleryView*>(gallery.View());
  }
  // Placeholders make up for missing tiles in the first seven cells: 7 active with no tile, 5 with
  // two visible tiles and none once a full batch is shown.
  static int Placeholders(const HandwritingGalleryPresenter& gallery) {
    int n = 0;
    for (Engine::GameObject* placeholder : ViewOf(gallery)->defaultItem)
      n += placeholder->activeSelf() ? 1 : 0;
    return n;
  }
  // The records behind the tiles, each once.
  static std::set<std::string> TiledKeys(const HandwritingGalleryPresenter& gallery) {
    std::set<std::string> tiled;
    for (const auto& tile : gallery.ItemPresenters()) {
      EXPECT_TRUE(tile->WritingScore());
      // EXPECT_TRUE records the failure but does not stop, so a tile without a score has to be
      // skipped before it is dereferenced.
      if (!tile->WritingScore()) continue;
      // insert reports false in `second` for a key already present, which is how a record with two
      // tiles is caught. Records without a key share "?", so a second one of those fails as well.
      EXPECT_TRUE(tiled.insert(tile->WritingScore()->PhotoRecordID.FileKey.value_or("?")).second)
          << "two tiles for " << tile->WritingScore()->PhotoRecordID.FileKey.value_or("?");
    }
    return tiled;
  }
  void ScrollToTop(const HandwritingGalleryPresenter& gallery) {
    auto* view = ViewOf(gallery);
    view->scrollRect->SetVerticalNormalizedPosition(1);
    StepFrames(2);
    // Reports the position to the view by hand too, since a list that did not move may raise no
    // scroll event.
    view->OnScrolled(1);
  }
  // Scrolls up, then into the bottom zone of the list.
  void ScrollToEnd(const HandwritingGalleryPresenter& gallery) {
    auto* view = ViewOf(gallery);
    // Going to the top first makes the next move a real arrival in the bottom zone; a list already
    // at 0 would not change its position.
    ScrollToTop(gallery);
    view->scrollRect->SetVerticalNormalizedPosition(0);
    StepFrames(2);
    view->OnScrolled(0);  // the list may be too short to scroll
    StepFrames(2);
  }
  // Batches of thumbnails over HTTPS take a while on a busy machine: up to a minute.
  template <class P>
  static bool StepUntil(P done) {
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         std::chrono::steady_clock::now() < until;) {
      // Checked before the first step, so a condition that already holds costs no frame.
      if (done()) return true;
      Step();
      // A short pause between frames leaves processor time to the threads that serve and fetch the
      // pictures.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One last look after the deadline, for a condition that the final step has just met.
    return done();
  }
  // Both conditions are needed: the right number of tiles could show while the batch is still
  // running, and the indicator is also hidden before a load starts. The number must match exactly,
  // so one tile too many runs into the timeout and fails.
  bool Loaded(const HandwritingGalleryPresenter& gallery, int tiles) {
    return StepUntil([&] { return Visible(gallery) == tiles && !UITask::ActivityIndicator()->IsVisible(); });
  }
  DialogView* DialogViewOf() { return dynamic_cast<DialogView*>(root->Home().Dialog()->View()); }
  bool ErrorShown() {
    return StepUntilDone([&] {
      // The popup is recognised by the type of the active modal. With no modal, or with another
      // one such as the dialog, the cast gives null and the wait goes on.
      auto modal = dashboard->Navigation()->ActiveModal();
      return std::dynamic_pointer_cast<ErrorInformationPresenter>(modal) && modal->IsVisible();
    });
  }
  int Uploads() {
    int n = 0;
    // A comparison adds 1 or 0, so this counts upload requests that reached the peer, not photos
    // that were stored.
    for (const auto& path : peer.RequestPaths()) n += path == "/v1/writing/upload";
    return n;
  }
  // A picture file on the device for the camera or album to hand back.
  std::string DevicePicture(const std::string& name, int width, int height) {
    // The path lies under the gallery's root folder, which may not exist yet. Writing the same
    // name again replaces the file, so each picture gets a name of its own.
    const auto path = Engine::PhotoGallery::Root() / name;
    std::filesystem::create_directories(path.parent_path());
    const auto png = Png(width, height, {0.9f, 0.3f, 0.2f, 1});
    Engine::Files::WriteAllBytes(path.string(), std::vector<uint8_t>(png.begin(), png.end()));
    return path.string();
  }

  std::shared_ptr<::Localization::Internal::LocalizationDatabase> texts;
  // Declared before the client, whose token callback reads it. Members are destroyed in reverse
  // order, so the fixture lets go of the client first.
  Peers::HandwritingServicePeer peer;
  std::shared_ptr<VeskHandwritingModule::VeskHandwriting> client;
  Dashboard* dashboard = nullptr;
  Ioc::CompositionRoot* root = nullptr;
  // Starts on the local network; a test that wants the download question has to switch over before
  // the batch in question is loaded.
  std::atomic<bool> onCellular{false};
  // Counts the records seeded over all AddRecords calls; it picks the number in the file key and
  // the shade.
  int records = 0;
  // File keys in seeding order, which is also the order expected of the tiles.
  std::vector<std::string> keys;
};

// ---- Gallery ----

TEST_F(HandwritingGalleryTest, BatchesOfTwentyFollowTheEndOfTheListAndEveryRecordGetsOneTile) {
  AddRecords(45);
  auto gallery = Open();
  ASSERT_TRUE(gallery->IsVisible());
  ASSERT_TRUE(Loaded(*gallery, 20));
  // The list of records is complete at once; only the tiles come in batches. Cursor counts the
  // records already handed to a batch, here 20 of 45.
  EXPECT_EQ(gallery->WritingScores().size(), 45u);
  EXPECT_EQ(gallery->Cursor(), 20);
  EXPECT_EQ(Placeholders(*gallery), 0);
  // The take-photo tile is the first cell.
  auto* view = ViewOf(*gallery);
  auto* first = dynamic_cast<Engine::Component*>(gallery->TakePhotoItem()->View());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(view->descriptionText->text(), "Number words: five");

  // The second batch is full and the third holds what is left: 20 + 20 + 5 = 45.
  for (int expected : {40, 45}) {
    ScrollToEnd(*gallery);
    ASSERT_TRUE(Loaded(*gallery, expected)) << expected;
    EXPECT_EQ(gallery->Cursor(), expected);
  }
  // The cursor already stands at 45 of 45, so another arrival at the end has to add nothing. The
  // extra frames give a mistaken load the time to show itself.
  ScrollToEnd(*gallery);
  StepFrames(5);
  EXPECT_EQ(gallery->ItemPresenters().size(), 45u);
  EXPECT_EQ(TiledKeys(*gallery), std::set<std::string>(keys.begin(), keys.end()));
  // Thumbnails in record order.
  for (std::size_t i = 0; i < gallery->ItemPresenters().size(); ++i)
    EXPECT_EQ(gallery->ItemPresenters()[i]->WritingScore()->PhotoRecordID.FileKey, keys[i]) << i;
  EXPECT_FALSE(root->Home().Dialog()->IsVisible());
  EXPECT_TRUE(peer.Violations().empty());
}

TEST_F(HandwritingGalleryTest, AThumbnailTheServiceLacksStaysHiddenAndPlaceholdersFillSevenCells) {
  AddRecords(3);
  peer.SetMissingThumbnail(keys[1]);
  auto gallery = Open();
  // Two visible tiles out of three records: a thumbnail the service does not have is not an error,
  // and the batch still completes.
  ASSERT_TRUE(Loaded(*gallery, 2));
  EXPECT_EQ(gallery->ItemPresenters().size(), 3u);
  EXPECT_FALSE(gallery->ItemPresenters()[1]->IsVisible());
  // Seven cells less the two visible tiles. The hidden tile does not count as filled, or only 4
  // placeholders would be left.
  EXPECT_EQ(Placeholders(*gallery), 5);
  EXPECT_EQ(dashboard->Navigation()->ActiveModal(), nullptr);
  auto* tile = dynamic_cast<HandwritingGalleryItemView*>(gallery->ItemPresenters()[0]->View());
  ASSERT_NE(tile->image->sprite(), nullptr);
  EXPECT_EQ(tile->image->sprite()->texture()->width(), 48);
}

TEST_F(HandwritingGalleryTest, TheDescriptionKeyFollowsTheKeywordItem) {
  struct Case {
    const char* activity;
    const char* item;
    const char* key;
  } cases[] = {{"keywords", "20001", "HANDWRITING_GALLERY_DESCRIPTION_TEXT_KEYWORD_COLORS"},
               {"keywords", "20005", "HANDWRITING_GALLERY_DESCRIPTION_TEXT_KEYWORD_NUMBERS"},
               {"keywords", "20010", "HANDWRITING_GALLERY_DESCRIPTION_TEXT_KEYWORD_SHAPES"},
               {"keywords", "a", "HANDWRITING_GALLERY_DESCRIPTION_TEXT_KEYWORD_ALPHABET"},
               {"letters", "20005", "HANDWRITING_GALLERY_DESCRIPTION_TEXT"}};
  // Taken without navigating, so nothing is loaded; SetActivityData alone has to decide the key.
  auto gallery = root->Handwriting().HandwritingGalleryPage();
  for (const auto& c : cases) {
    // The activity is decisive before the item: 20005 gives the numbers key under "keywords" and
    // the plain key under "letters".
    gallery->SetActivityData(c.activity, c.item);
    EXPECT_EQ(gallery->ItemDescriptionFormatTextFormat(), c.key) << c.activity << "/" << c.item;
  }
}

TEST_F(HandwritingGalleryTest, OnMobileDataEachBatchAsksAndADeclinedBatchAsksAgain) {
  AddRecords(25);
  onCellular = true;
  StepFrames(2);
  auto gallery = Open();
  ASSERT_TRUE(StepUntilDone([&] { return root->Home().Dialog()->IsVisible(); }));
  // The size covers the batch, not the list: 20 of the 25 records at 262144 bytes make 5242880,
  // and divided by 1048576 that is 5.00.
  auto* dialog = DialogViewOf();
  // Twenty photos of a quarter MiB each.
  EXPECT_EQ(dialog->message->text(), "Download 5.00 MB over mobile data?");
  EXPECT_EQ(dialog->confirmText->text(), "Download");
  // While the question waits for an answer no work is running, so the indicator has to be gone.
  EXPECT_FALSE(UITask::ActivityIndicator()->IsVisible());

  // Reaching the end while the question waits changes nothing.
  ScrollToEnd(*gallery);
  EXPECT_EQ(dashboard->Navigation()->ActiveModal(), root->Home().Dialog());

  Tap(dialog->cancelButton);
  StepFrames(3);
  // A declined batch leaves no trace: no tiles, the cursor back at 0 and all seven placeholders.
  // That is what lets the same batch be asked for again.
  EXPECT_TRUE(gallery->ItemPresenters().empty());
  EXPECT_EQ(gallery->Cursor(), 0);
  EXPECT_EQ(Placeholders(*gallery), 7);

  // The list is empty and cannot really scroll, so the retry rests on the position that
  // ScrollToEnd reports by hand.
  ScrollToEnd(*gallery);
  ASSERT_TRUE(StepUntilDone([&] { return root->Home().Dialog()->IsVisible(); }));
  Tap(DialogViewOf()->confirmButton);
  ASSERT_TRUE(Loaded(*gallery, 20));

  // The photos of the next batch are not on the device either; once on Wi-Fi nobody asks.
  onCellular = false;
  StepFrames(2);
  ScrollToEnd(*gallery);
  ASSERT_TRUE(Loaded(*gallery, 25));
  EXPECT_FALSE(root->Home().Dialog()->IsVisible());
  EXPECT_EQ(TiledKeys(*gallery).size(), 25u);
}

TEST_F(HandwritingGalleryTest, OnMobileDataABatchAlreadyOnTheDeviceDoesNotAsk) {
  auto gallery = Open();
  ASSERT_TRUE(Loaded(*gallery, 0));
  Engine::PhotoGallery::QueuePick(
      {Engine::GalleryPick::Outcome::Picked, DevicePicture("g.png", 120, 80), ""});
  Tap(dynamic_cast<HandwritingGalleryItemView*>(gallery->TakePhotoItem()->View())->itemButton);
  ASSERT_TRUE(Loaded(*gallery, 1));
  // Leaves the page so that Open has to load the record afresh, this time on the carrier network.
  root->NavigateToHomePage();
  StepFrames(2);
  onCellular = true;
  StepFrames(2);
  gallery = Open();
  // Waits for the record list first, so that the tile counted afterwards belongs to this second
  // load.
  ASSERT_TRUE(StepUntilDone([&] { return gallery->WritingScores().size() == 1; }));
  ASSERT_TRUE(Loaded(*gallery, 1));
  // The photo was taken on this device, so showing it again needs no download and therefore no
  // question.
  EXPECT_FALSE(root->Home().Dialog()->IsVisible());
}

TEST_F(HandwritingGalleryTest, LeavingWhileTheQuestionWaitsEndsTheLoad) {
  AddRecords(2);
  onCellular = true;
  StepFrames(2);
  auto gallery = Open();
  ASSERT_TRUE(StepUntilDone([&] { return root->Home().Dialog()->IsVisible(); }));
  root->NavigateToHomePage();
  StepFrames(2);
  EXPECT_FALSE(gallery->IsVisible());
  // The page is already gone. Confirming this late must not bring the load back, so the gallery
  // has to stay without tiles.
  Tap(DialogViewOf()->confirmButton);
  StepFrames(5);
  EXPECT_TRUE(gallery->ItemPresenters().empty());
}

TEST_F(HandwritingGalleryTest, AFailedBatchGivesItsTilesBackAndShowsTheError) {
  AddRecords(2);
  // A thumbnail that is no picture fails the batch.
  Peers::HandwritingServicePeer::Photo broken{"writing/kid/broken.png", "kid", "keywords", "20005",
                                              Png(8, 8, {1, 1, 1, 1}),  "{}"};
  // The bytes arrive but cannot be decoded. Unlike a missing thumbnail, which only hides its own
  // tile, this undoes the whole batch, the two good records included.
  peer.AddPhoto(broken, "not a picture");
  auto gallery = Open();
  ASSERT_TRUE(ErrorShown());
  StepFrames(3);
  EXPECT_TRUE(gallery->ItemPresenters().empty());
  EXPECT_EQ(gallery->Cursor(), 0);
  EXPECT_EQ(Placeholders(*gallery), 7);
}

TEST_F(HandwritingGalleryTest, ATapOnAThumbnailShowsTheFullPhotoWhichIsFreedOnClose) {
  AddRecords(2);
  auto gallery = Open();
  ASSERT_TRUE(Loaded(*gallery, 2));
  auto photo = root->Handwriting().PhotoPopup();
  auto* photoView = dynamic_cast<PhotoView*>(photo->View());
  ASSERT_NE(photoView, nullptr);

  // Keeps a reference to the texture after the popup has dropped it, so that IsDestroyed can still
  // be asked.
  std::shared_ptr<Engine::Texture2D> shown;
  for (int i = 0; i < 2; ++i) {
    auto* tile = dynamic_cast<HandwritingGalleryItemView*>(gallery->ItemPresenters()[i]->View());
    Tap(tile->itemButton);
    ASSERT_TRUE(StepUntilDone([&] { return photo->IsVisible() && photoView->image->sprite(); })) << i;
    auto texture = photoView->image->sprite()->texture();
    // 96 by 64 is the full photo; the 48 by 32 thumbnail would mean that the popup shows the
    // tile's own picture.
    EXPECT_EQ(std::pair(texture->width(), texture->height()), std::pair(96, 64));
    if (shown) {
      EXPECT_TRUE(shown->IsDestroyed());
    }
    shown = texture;
    Tap(photoView->closeButton);
    EXPECT_FALSE(photo->IsVisible());
    EXPECT_TRUE(shown->IsDestroyed());
    EXPECT_EQ(photoView->image->sprite(), nullptr);
  }
}

TEST_F(HandwritingGalleryTest, ANewPhotoGetsItsTileAsTheShownBatchesSay) {
  AddRecords(45);
  auto gallery = Open();
  ASSERT_TRUE(Loaded(*gallery, 20));
  auto* takePhoto = dynamic_cast<HandwritingGalleryItemView*>(gallery->TakePhotoItem()->View());

  // One full batch shown: every record from the 21st on comes with the new photo.
  Engine::PhotoGallery::QueuePick(
      {Engine::GalleryPick::Outcome::Picked, DevicePicture("a.png", 120, 80), ""});
  Tap(takePhoto->itemButton);
  // 20 tiles shown, 25 records still waiting and 1 new photo make 46, all brought in by a single
  // capture.
  ASSERT_TRUE(Loaded(*gallery, 46));
  EXPECT_EQ(gallery->WritingScores().size(), 46u);
  EXPECT_EQ(gallery->Cursor(), 46);
  EXPECT_EQ(Uploads(), 1);
  EXPECT_EQ(TiledKeys(*gallery).size(), 46u);
  // The new record comes after all older ones, so its tile is the last.
  auto* newest = dynamic_cast<HandwritingGalleryItemView*>(gallery->ItemPresenters().back()->View());
  ASSERT_NE(newest->image->sprite(), nullptr);

  // A cancelled capture does nothing.
  Tap(takePhoto->itemButton);
  StepFrames(5);
  EXPECT_EQ(gallery->WritingScores().size(), 46u);
  EXPECT_EQ(dashboard->Navigation()->ActiveModal(), nullptr);
}

TEST_F(HandwritingGalleryTest, APhotoTakenMidListLeavesTheNextBatchToTheRecordsWithoutATile) {
  AddRecords(45);
  auto gallery = Open();
  ASSERT_TRUE(Loaded(*gallery, 20));
  ScrollToEnd(*gallery);
  ASSERT_TRUE(Loaded(*gallery, 40));

  Engine::PhotoGallery::QueuePick(
      {Engine::GalleryPick::Outcome::Picked, DevicePicture("b.png", 120, 80), ""});
  // The take-photo tile is the first cell; after scrolling to the end it would be out of reach of
  // the touch.
  ScrollToTop(*gallery);
  Tap(dynamic_cast<HandwritingGalleryItemView*>(gallery->TakePhotoItem()->View())->itemButton);
  ASSERT_TRUE(Loaded(*gallery, 41));
  // The new photo is the 46th record but gets the 41st tile, ahead of the five records that still
  // wait for theirs.
  EXPECT_EQ(gallery->ItemPresenters().back()->WritingScore(), gallery->WritingScores().back());

  ScrollToEnd(*gallery);
  // 41 tiles and the five waiting records make 46. The batch has to pass over the new photo, which
  // would otherwise get a second tile.
  ASSERT_TRUE(Loaded(*gallery, 46));
  EXPECT_EQ(TiledKeys(*gallery).size(), 46u);
  ScrollToEnd(*gallery);
  StepFrames(5);
  EXPECT_EQ(gallery->ItemPresenters().size(), 46u);
}

TEST_F(HandwritingGalleryTest, ACameraWithoutPermissionShowsTheError) {
  AddRecords(1);
  auto gallery = Open();
  ASSERT_TRUE(Loaded(*gallery, 1));
  Engine::PhotoGallery::QueuePick({Engine::GalleryPick::Outcome::Failed, "", "Missing camera permission."});
  Tap(dynamic_cast<HandwritingGalleryItemView*>(gallery->TakePhotoItem()->View())->itemButton);
  ASSERT_TRUE(ErrorShown());
  // A failed capture adds no record and sends no upload; the error popup is its only effect.
  EXPECT_EQ(gallery->WritingScores().size(), 1u);
  EXPECT_EQ(Uploads(), 0);
}

TEST_F(HandwritingGalleryTest, TheGalleryDrawsItsTextAndPictures) {
  AddRecords(3);
  auto gallery = Open();
  ASSERT_TRUE(Loaded(*gallery, 3));
  StepFrames(3);
  auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_NE(shot, nullptr);
  // Optional: with the variable set to a path, the screenshot is also written there for a look by
  // eye. The checks below run either way.
  if (const char* out = std::getenv("LUMENO_GALLERY_PNG")) {
    auto png = shot->EncodeToPNG();
    Engine::Files::WriteAllBytes(out, png);
  }
  // The first thumbnail's colour shows at its tile's centre.
  auto* tile = dynamic_cast<HandwritingGalleryItemView*>(gallery->ItemPresenters()[0]->View());
  Engine::Vector3 corners[4];
  static_cast<Engine::RectTransform*>(tile->transform())->GetWorldCorners(corners);
  const auto centre = shot->GetPixel(static_cast<int>((corners[0].x + corners[2].x) / 2),
                                     static_cast<int>((corners[0].y + corners[2].y) / 2));
  const auto want = Shade(0);
  // Each channel may be off by 0.05, about 13 of 255 levels, which allows for scaling and colour
  // rounding. That is wider than the 0.015 between neighbouring shades.
  EXPECT_NEAR(centre.r, want.r, 0.05f);
  EXPECT_NEAR(centre.g, want.g, 0.05f);
  EXPECT_NEAR(centre.b, want.b, 0.05f);
}

// ---- Photo capture ----

TEST_F(HandwritingGalleryTest, TheCapturePageShowsTakenAndPickedPicturesAndTheirFailures) {
  root->Handwriting().NavigateToPhotoCapture();
  StepFrames(2);
  auto page = root->Handwriting().PhotoCapturePage();
  ASSERT_TRUE(page->IsVisible());
  EXPECT_EQ(page->PageId(), Presentation::Enums::PageId::PhotoCapture);
  auto* view = dynamic_cast<PhotoCaptureView*>(page->View());
  ASSERT_NE(view, nullptr);
  // Reads both previews as one: they must hold the same sprite, and (0, 0) stands for none. The
  // expectation runs at each poll, so the two may not differ even between frames.
  auto previewSize = [&]() -> std::pair<int, int> {
    auto sprite = view->photoPreviewImage->sprite();
    EXPECT_EQ(sprite, view->albumPreviewImage->sprite());
    return sprite ? std::pair(sprite->texture()->width(), sprite->texture()->height()) : std::pair(0, 0);
  };

  // Each picture has its own size, so the size alone tells which pick is on show.
  Engine::PhotoGallery::QueuePick({Engine::GalleryPick::Outcome::Picked, DevicePicture("c.png", 40, 30), ""});
  Tap(view->cameraCaptureButton);
  ASSERT_TRUE(StepUntilDone([&] { return previewSize() == std::pair(40, 30); }));

  Engine::PhotoGallery::QueuePick({Engine::GalleryPick::Outcome::Picked, DevicePicture("d.png", 20, 50), ""});
  Tap(view->albumCaptureButton);
  ASSERT_TRUE(StepUntilDone([&] { return previewSize() == std::pair(20, 50); }));

  // A cancelled pick and a picked file that is gone clear the previews.
  Tap(view->albumCaptureButton);
  ASSERT_TRUE(StepUntilDone([&] { return previewSize() == std::pair(0, 0); }));
  // A fresh picture comes first, so that the later return to (0, 0) is a change caused by the lost
  // file and not left over from the cancelled pick.
  Engine::PhotoGallery::QueuePick({Engine::GalleryPick::Outcome::Picked, DevicePicture("e.png", 20, 50), ""});
  Tap(view->albumCaptureButton);
  ASSERT_TRUE(StepUntilDone([&] { return previewSize() == std::pair(20, 50); }));
  Engine::PhotoGallery::QueuePick(
      {Engine::GalleryPick::Outcome::Picked, (Engine::PhotoGallery::Root() / "gone.png").string(), ""});
  Tap(view->albumCaptureButton);
  ASSERT_TRUE(StepUntilDone([&] { return previewSize() == std::pair(0, 0); }));

  Engine::PhotoGallery::QueuePick({Engine::GalleryPick::Outcome::Failed, "", "Missing camera permission."});
  Tap(view->cameraCaptureButton);
  ASSERT_TRUE(ErrorShown());
  EXPECT_FALSE(page->IsVisible());  // the error popup took the modal place
  EXPECT_EQ(view->photoPreviewImage->sprite(), nullptr);
}

TEST_F(HandwritingGalleryTest, CancelHidesTheCapturePageAndPresentingAgainListensOnce) {
  root->Handwriting().NavigateToPhotoCapture();
  StepFrames(2);
  auto page = root->Handwriting().PhotoCapturePage();
  auto* view = dynamic_cast<PhotoCaptureView*>(page->View());
  // The page is presented a second time after this cancel, which is when a handler attached once
  // more would show.
  Tap(view->cancelButton);
  EXPECT_FALSE(page->IsVisible());
  root->Handwriting().NavigateToPhotoCapture();
  StepFrames(2);
  ASSERT_TRUE(page->IsVisible());
  // One pick per tap: a second handler would ask the plug-in twice and fail the second call.
  Engine::PhotoGallery::QueuePick({Engine::GalleryPick::Outcome::Picked, DevicePicture("f.png", 10, 10), ""});
  Tap(view->cameraCaptureButton);
  ASSERT_TRUE(StepUntilDone([&] { return view->photoPreviewImage->sprite() != nullptr; }));
  StepFrames(3);
  // The page is still the active modal, so no error popup from a second, failing call has pushed
  // it aside.
  EXPECT_EQ(dashboard->Navigation()->ActiveModal(), page);
}

}  // namespace
}  // namespace VazDashboard
