// The built sample dashboard folder opened the way the app opens it, on a copy and without the
// network: the handwriting pages list and show the folder's writing photos from its record cache,
// the phoneme page's tiles play their sounds, and the speech pages, with no speech service, say so once.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/DialogPresenter.h"
#include "dashboard/core/UITask.h"
#include "dashboard/core/root/Dashboard.h"
#include "dashboard/data/PhonemeConfigRegistry.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Application.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "records/database/OfflineDataCollection.h"
#include "sample/tools/SamplePortfolio.h"
#include "sample/tools/SampleRecords.h"
#include "tests/peers/TempFolder.h"
#include "web/rest/connectivity/GlobalConnectivity.h"

namespace VazDashboard {
namespace {

namespace fs = std::filesystem;

class Names : public Repository::Profile::IProfileDataProvider {
 public:
  std::string GetProfileName(const std::string&) override { return "Vaz"; }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string&) override { return nullptr; }
};

class SampleDashboardTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    fs::copy(LUMENO_SAMPLE_DASHBOARD, copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Engine::ApplicationOptions options;
    options.dataFolder = copy.Path();
    Engine::Application::Configure(options);
    SQLite::Database master(LUMENO_SAMPLE_MASTER_DATA, SQLite::OPEN_READONLY);
    Orvane::MasterTableVazLessonPage::Load(master);
    VeskData::OfflineDataCollection::MainThreadInitialization();
    VeskWeb::GlobalConnectivity::Instance()->SetIsOfflineModeEnabled(true);

    Engine::Screen::SetResolution(1920, 1080);
    Engine::SceneManager::RegisterScene("Host", [](Engine::Scene) {
      auto* system = Engine::GameObject::Create("EventSystem");
      system->AddComponent<Engine::EventSystem>();
      system->AddComponent<Engine::StandaloneInputModule>();
    });
    Engine::SceneManager::LoadScene("Host");
    Step();
    VazDashboardInstance::RegisterTemplate();
    // As the app without a service address: no speech or handwriting client.
    VazDashboardInstance::Show(std::make_shared<Names>(), std::make_shared<VeskData::OfflineDataCollection>(),
                               nullptr, nullptr, false);
    Step();
    dashboard = VazDashboardInstance::Instance();
    ASSERT_NE(dashboard, nullptr);
    root = dashboard->Root().get();
    dashboard->SetProfileID(SampleRecords::kProfileId);
    StepFrames(2);
  }
  void TearDown() override {
    StepUntilDone([] {
      auto indicator = UITask::ActivityIndicator();
      return !indicator || !indicator->IsVisible();
    });
    StepFrames(3);
    VazDashboardInstance::Destroy();
    DashboardTest::TearDown();
  }
  static void Tap(Engine::Component* target) {
    ASSERT_NE(target, nullptr);
    Step();
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(target->transform())->GetWorldCorners(corners);
    Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Step();
    Engine::Input::TouchUp(0);
    StepFrames(2);
  }
  bool Idle() {
    return StepUntilDone([] {
      auto indicator = UITask::ActivityIndicator();
      return !indicator || !indicator->IsVisible();
    });
  }
  bool NoErrorShown() const {
    const auto& modal = dashboard->Navigation()->ActiveModal();
    return !std::dynamic_pointer_cast<ErrorInformationPresenter>(modal) || !modal->IsVisible();
  }

  Peers::TempFolder copy;
  Dashboard* dashboard = nullptr;
  Ioc::CompositionRoot* root = nullptr;
};

TEST_F(SampleDashboardTest, TheHandwritingPagesShowTheFoldersPhotosOffline) {
  std::set<std::string> expected;
  for (const auto& photo : SamplePortfolio::Photos()) expected.insert(photo.fileKey);

  // The writing page, then its portfolio tab: a tile for each item, the three photos listed.
  root->NavigateToPrewritingAnalysisPage();
  StepFrames(2);
  auto page = root->WritingAnalysisPage();
  ASSERT_TRUE(page->IsVisible());
  ASSERT_TRUE(Idle());
  Tap(dynamic_cast<Engine::Component*>(page->TabBar()->Items().at(1)->View()));
  auto portfolio = root->WritingPortfolioPage();
  ASSERT_TRUE(portfolio->IsVisible());
  ASSERT_TRUE(StepUntilDone([&] { return portfolio->WritingScores().size() == expected.size(); }));
  ASSERT_TRUE(Idle());
  std::set<std::string> listed, items;
  for (const auto& score : portfolio->WritingScores()) {
    EXPECT_EQ(score->ProfileID, SampleRecords::kProfileId);
    EXPECT_EQ(score->ActivityID, SamplePortfolio::kActivityId);
    listed.insert(score->PhotoRecordID.FileKey.value_or("?"));
  }
  EXPECT_EQ(listed, expected);
  for (const auto& tile : portfolio->ItemPresenters())
    if (tile->IsVisible()) items.insert(tile->ID().value_or("?"));
  EXPECT_EQ(items, (std::set<std::string>{"20005", "20010"}));
  EXPECT_TRUE(NoErrorShown());

  // Each item's gallery shows its photos' thumbnails, and a tap the full photo.
  for (const char* item : {"20005", "20010"}) {
    SCOPED_TRACE(item);
    const auto count = std::count_if(SamplePortfolio::Photos().begin(), SamplePortfolio::Photos().end(),
                                     [&](const auto& photo) { return std::string(photo.itemId) == item; });
    // As a tap on the item's tile does.
    const auto activity = dashboard->handwritingConfigRegistry->Get(SamplePortfolio::kActivityId);
    ASSERT_NE(activity, nullptr);
    auto config = std::find_if(activity->Items().begin(), activity->Items().end(),
                               [&](const auto& i) { return i.ID() == item; });
    ASSERT_NE(config, activity->Items().end());
    root->NavigateToHandwritingGalleryPage(SamplePortfolio::kActivityId,
                                           std::make_shared<Configuration::HandwritingItemConfig>(*config));
    StepFrames(2);
    auto gallery = root->HandwritingGalleryPage();
    ASSERT_TRUE(gallery->IsVisible());
    EXPECT_EQ(gallery->ItemID(), item);
    ASSERT_TRUE(StepUntilDone([&] {
      return std::count_if(gallery->ItemPresenters().begin(), gallery->ItemPresenters().end(),
                           [](const auto& t) { return t->IsVisible(); }) == count;
    }));
    ASSERT_TRUE(Idle());
    for (const auto& shown : gallery->ItemPresenters()) {
      auto* view = dynamic_cast<HandwritingGalleryItemView*>(shown->View());
      ASSERT_NE(view->image->sprite(), nullptr);
      EXPECT_EQ(view->image->sprite()->texture()->width(), 160);
    }
    auto photo = root->PhotoPopup();
    auto* photoView = dynamic_cast<PhotoView*>(photo->View());
    ASSERT_NE(photoView, nullptr);
    Tap(dynamic_cast<HandwritingGalleryItemView*>(gallery->ItemPresenters()[0]->View())->itemButton);
    ASSERT_TRUE(StepUntilDone([&] { return photo->IsVisible() && photoView->image->sprite(); }));
    auto texture = photoView->image->sprite()->texture();
    EXPECT_EQ(std::pair(texture->width(), texture->height()), std::pair(640, 480));
    Tap(photoView->closeButton);
    EXPECT_TRUE(NoErrorShown());
  }
}

TEST_F(SampleDashboardTest, ThePhonemePageListsTheChildsPhonemesAndTheirSoundsPlay) {
  for (const auto& phoneme : dashboard->phonemeConfigRegistry->GetAll()) {
    ASSERT_NE(phoneme->AudioClip(), nullptr) << phoneme->IPA();
    EXPECT_GT(phoneme->AudioClip()->samples(), 0) << phoneme->IPA();
  }
  root->NavigateToPhonemeAnalysisPage();
  StepFrames(2);
  auto page = root->PhonemeAnalysisPage();
  ASSERT_TRUE(page->IsVisible());
  const auto phonemes = dashboard->phonemeConfigRegistry->GetAll().size();
  ASSERT_TRUE(StepUntilDone([&] { return page->Items().size() == phonemes; }));
  // The sample child has practised some of them.
  EXPECT_TRUE(std::any_of(page->Items().begin(), page->Items().end(),
                          [](const auto& tile) { return tile->Model() && tile->Model()->Strength > 0; }));

  auto popup = root->PhonemeInformationPopup();
  auto* popupView = dynamic_cast<PhonemeInformationView*>(popup->View());
  ASSERT_NE(popupView, nullptr);
  int played = 0;
  popupView->AddOnPlayAudio([&] { ++played; });
  Tap(dynamic_cast<PhonemeItemView*>(page->Items()[0]->View())->phonemeButton);
  ASSERT_TRUE(popup->IsVisible());
  Tap(popupView->playAudioButton);
  EXPECT_EQ(played, 1);
  EXPECT_TRUE(popupView->audioSource->isPlaying());
  EXPECT_TRUE(NoErrorShown());
}

TEST_F(SampleDashboardTest, WithoutTheSpeechServiceTheSpeechPagesShowOneErrorAndNoRecordings) {
  int errors = 0;
  auto shown = UITask::ErrorDialogDisplayer();
  UITask::SetErrorDialogDisplayer([&errors, shown](const UserError& error) {
    ++errors;
    if (shown) shown(error);
  });
  root->NavigateToSpeechAnalysisPage();
  StepFrames(2);
  auto page = root->SpeechAnalysisPage();
  ASSERT_TRUE(page->IsVisible());
  ASSERT_TRUE(Idle());
  Tap(dynamic_cast<Engine::Component*>(page->TabBar()->Items().at(1)->View()));
  ASSERT_TRUE(page->SpeechPortfolio()->IsVisible());
  ASSERT_TRUE(Idle());
  StepFrames(5);
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(NoErrorShown());
  EXPECT_TRUE(page->SpeechPortfolio()->Items().empty());
  UITask::SetErrorDialogDisplayer(shown);
}

}  // namespace
}  // namespace VazDashboard
