// The phoneme page's tiles and the phoneme information popup, through frames and taps on the
// dashboard's own view templates; the schedule through the root's own service and file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/phonemes/PhonemeItem.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/data/configuration/HandwritingItemConfig.h"
#include "dashboard/data/configuration/PhonemeConfig.h"
#include "dashboard/data/configuration/PhonemeModel.h"
#include "dashboard/data/phonemes/PhonemeSchedulerService.h"
#include "dashboard/data/phonemes/PhonemeStatisticsModel.h"
#include "dashboard/data/phonemes/PhonemeStatisticsRepository.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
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
#include "engine/localization/Localization.h"
#include "platform/device/Application.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "records/database/OfflineDataCollection.h"
#include "tests/peers/TempFolder.h"

namespace VazDashboard {
namespace {

namespace Stats = Repository::PhonemeStatistics;
using Configuration::PhonemeConfig;

// Gives the same name for any profile and no picture, so nothing in these tests depends on who the
// child is.
class Names : public Repository::Profile::IProfileDataProvider {
 public:
  std::string GetProfileName(const std::string&) override { return "Mina"; }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string&) override { return nullptr; }
};

// Builds a phoneme with a single grapheme. Square brackets in a keyword mark the letters to
// highlight, as in "c[a]t".
std::shared_ptr<PhonemeConfig> Phoneme(const char* ipa, const char* grapheme,
                                       std::vector<std::string> keywords = {}, bool underline = false) {
  PhonemeConfig::Fields fields;
  fields.ipa = ipa;
  fields.representativeGraphemes = {grapheme};
  fields.exampleKeywords = std::move(keywords);
  fields.underlineGrapheme = underline;
  return PhonemeConfig::Construct(fields);
}

// Answers at once with a completed task, so no test has to release a query. Each answer is a new
// model filled from the phonemes present at that moment; what is added later shows only after
// another query.
class Statistics : public Stats::IPhonemeStatisticsRepository {
 public:
  Engine::Task<Stats::Statistics> GetAsync(const std::string& profileID, bool) override {
    asked.push_back(profileID);
    auto model = std::make_shared<Model::PhonemeStatisticsModel>(profileID);
    model->Phonemes = phonemes;
    return Engine::Task<Stats::Statistics>::FromResult(model);
  }
  // The order of the calls matters: it stands for the configuration's order, which the page falls
  // back on when values tie.
  void Add(std::shared_ptr<PhonemeConfig> config, float strength, float weakness) {
    Model::PhonemeModel phoneme(std::move(config));
    phoneme.Strength = strength;
    phoneme.Weakness = weakness;
    phonemes.push_back(phoneme);
  }
  std::vector<Model::PhonemeModel> phonemes;
  std::vector<std::string> asked;
};

// Runs the whole dashboard in a host scene and puts a phoneme page over the test's own statistics
// on top of it. A test adds its phonemes first, then calls MakePage, then taps and reads the
// views.
class PhonemePagesTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    OpenHostScene();
    VazDashboardInstance::RegisterTemplate();
    Open();
  }
  // Separate from SetUp so that a test can destroy the dashboard and open it again, with the
  // template registered just once. It also renews the two raw pointers, which dangle after a
  // destroy.
  void Open() {
    VazDashboardInstance::Show(std::make_shared<Names>(),
                               std::make_shared<::VeskData::OfflineDataCollection>(), nullptr, nullptr,
                               false);
    Step();
    dashboard = VazDashboardInstance::Instance();
    ASSERT_NE(dashboard, nullptr);
    root = dashboard->Root().get();
    // The page takes its profile from this live value, so "p1" is the id the first query carries.
    root->ProfileInformationRepository()->ProfileID()->PostValue("p1");
  }
  void TearDown() override {
    // The page is let go before the dashboard whose view and item pool it was built with; the
    // restart test keeps the same order.
    page.reset();
    VazDashboardInstance::Destroy();
    DashboardTest::TearDown();
  }
  // Uses the root's real views, profile id and tile pool, with only the statistics replaced.
  // Showing the page triggers the query, so phonemes must be added before this call; the frames
  // after it let the tiles appear.
  void MakePage() {
    page = std::make_shared<PhonemeAnalysisPresenter>(
        root->Context().Views()->Resolve<PhonemeAnalysisPresenter, IPhonemeAnalysisView>(),
        root->ProfileInformationRepository()->ProfileID(), statistics, root->PhonemeItemPool());
    dashboard->Navigation()->PushAndReset(page);
    StepFrames(3);
  }
  // Goes through touch input instead of calling the handler, so the target must really be
  // reachable on screen. The step beforehand lets pending layout settle before the corners are
  // read. Corners 0 and 2 are opposite, so their mean is the centre: (100, 50) and (300, 150) give
  // a touch at (200, 100).
  static void Tap(Engine::Component* target) {
    ASSERT_NE(target, nullptr);
    Step();
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(target->transform())->GetWorldCorners(corners);
    Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Engine::Input::TouchUp(0);
    StepFrames(3);
  }
  PhonemeAnalysisView* PageView() const { return dynamic_cast<PhonemeAnalysisView*>(page->View()); }
  // The index is the place in the row, not the phoneme: after a change of order the same index can
  // mean another tile. An index past the end throws from at().
  PhonemeItemView* Tile(std::size_t i) const {
    return dynamic_cast<PhonemeItemView*>(page->Items().at(i)->View());
  }
  Presentation::PhonemeAnalysis::PhonemeInformationView* PopupView() const {
    return dynamic_cast<Presentation::PhonemeAnalysis::PhonemeInformationView*>(
        root->Analysis().PhonemeInformationPopup()->View());
  }
  // Reads the tiles' visible symbols from left to right. These are the graphemes, so the phoneme
  // "k" with grapheme "c" appears as "c".
  std::vector<std::string> Order() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < page->Items().size(); ++i) out.push_back(Tile(i)->symbolText->text());
    return out;
  }
  std::shared_ptr<IPresenter> Modal() const { return dashboard->Navigation()->ActiveModal(); }

  // Belongs to the fixture, not to the dashboard, so its phonemes outlive a restart within a test.
  std::shared_ptr<Statistics> statistics = std::make_shared<Statistics>();
  Dashboard* dashboard = nullptr;
  Ioc::CompositionRoot* root = nullptr;
  std::shared_ptr<PhonemeAnalysisPresenter> page;
};

// By strength the row is c (1.0), b and f (0.5 each), d (0.49). By weakness it is d (1.0), b and f
// (0.2 each), c (0). The pair b and f ties in both modes, so an unstable sort could swap them.
TEST_F(PhonemePagesTest, TilesFollowStrengthThenWeaknessInAStableOrderWithoutANewRequest) {
  statistics->Add(Phoneme("b", "b"), 0.5f, 0.2f);
  statistics->Add(Phoneme("k", "c"), 1.0f, 0.0f);
  statistics->Add(Phoneme("d", "d"), 0.49f, 1.0f);
  statistics->Add(Phoneme("f", "f"), 0.5f, 0.2f);  // ties keep the configuration's order
  MakePage();
  EXPECT_EQ(statistics->asked, std::vector<std::string>{"p1"});
  EXPECT_EQ(Order(), (std::vector<std::string>{"c", "b", "f", "d"}));
  auto* b = Tile(1);
  // The bar is scaled vertically by the strength itself, so 0.5 fills half of it. Exactly half
  // already takes the upper colour, while 0.49 on the last tile takes the lower one.
  EXPECT_FLOAT_EQ(b->correctBarTransform->localScale().y, 0.5f);
  EXPECT_EQ(b->correctBarImage->color(), b->unpperFiftyPercentColorStrengths);
  EXPECT_EQ(Tile(3)->correctBarImage->color(), Tile(3)->underFiftyPercentColor);  // just below half
  EXPECT_TRUE(b->correctBarTransform->gameObject()->activeSelf());
  EXPECT_FALSE(b->incorrectBarTransform->gameObject()->activeSelf());
  EXPECT_EQ(PageView()->proficientText->text(), Localization::Localization::LT("PROFICIENT"));

  // One toggle switches the order, the bar shown on each tile and the caption together.
  Tap(PageView()->strengthsToggle);
  EXPECT_TRUE(page->OrderByIncorrect());
  EXPECT_EQ(Order(), (std::vector<std::string>{"d", "b", "f", "c"}));
  EXPECT_TRUE(Tile(0)->incorrectBarTransform->gameObject()->activeSelf());
  EXPECT_FALSE(Tile(0)->correctBarTransform->gameObject()->activeSelf());
  EXPECT_EQ(PageView()->proficientText->text(), Localization::Localization::LT("NEEDS_REMEDIATION"));
  EXPECT_TRUE(PageView()->onLabel->activeSelf());
  // Still a single query: the new order is made from the statistics the page already holds.
  EXPECT_EQ(statistics->asked.size(), 1u);

  // A profile change while shown asks again.
  root->ProfileInformationRepository()->ProfileID()->PostValue("p2");
  StepFrames(3);
  EXPECT_EQ(statistics->asked.back(), "p2");
}

// All values are zero, so every comparison is a tie and both modes must leave the order as it was
// added.
TEST_F(PhonemePagesTest, WithoutPractiseEveryBarIsEmptyAndTheOrderIsTheConfigurationsInBothModes) {
  for (const char* g : {"m", "n", "p"}) statistics->Add(Phoneme(g, g), 0, 0);
  MakePage();
  EXPECT_EQ(Order(), (std::vector<std::string>{"m", "n", "p"}));
  EXPECT_FLOAT_EQ(Tile(0)->correctBarTransform->localScale().y, 0.0f);
  EXPECT_EQ(Tile(0)->correctBarImage->color(), Tile(0)->underFiftyPercentColor);
  Tap(PageView()->strengthsToggle);
  EXPECT_EQ(Order(), (std::vector<std::string>{"m", "n", "p"}));
}

// With no tile there is no size to hand to the popup, so its close area must keep the 1920 by 1080
// it has in the template.
TEST_F(PhonemePagesTest, NoPhonemesRenderNoTilesAndPassNoBlockSize) {
  MakePage();
  EXPECT_TRUE(page->Items().empty());
  auto* block = dynamic_cast<Engine::RectTransform*>(PopupView()->closeButton1->transform());
  EXPECT_EQ(block->sizeDelta(), (Engine::Vector2{1920, 1080}));
}

// Twelve tiles give the row something to scroll. The handlers are invoked directly with no frame
// in between, so the position read is exactly what the handler set: one width to the left for the
// right button, and back to the start for the left one.
TEST_F(PhonemePagesTest, ThePagingButtonsMoveTheRowByOneViewportWidth) {
  for (int i = 0; i < 12; ++i) statistics->Add(Phoneme("x", std::to_string(i).c_str()), 0, 0);
  MakePage();
  auto* content = PageView()->phonemeItemScroll->content.Get();
  const float width = PageView()->phonemeItemViewport->rect().width;
  // Measured as each press lands, before the scroll view's own limits apply.
  const float start = content->localPosition().x;
  PageView()->rightButton->onClick.Invoke();
  EXPECT_FLOAT_EQ(content->localPosition().x, start - width);
  PageView()->leftButton->onClick.Invoke();
  EXPECT_FLOAT_EQ(content->localPosition().x, start);
}

// The first phoneme has strength 0.8 and the other five tie at 0.5, so the tiles run a, b, c, d,
// e, f: tile 0 is the leftmost and tile 5, "f", the last.
TEST_F(PhonemePagesTest,
       ATappedTileOpensThePopupBesideItWithHighlightedKeywordsAndClosingClearsTheHighlight) {
  statistics->Add(Phoneme("\u00e6", "a", {"c[a]t", "h[a]t", "[a]pple"}, true), 0.8f, 0.1f);
  for (const char* g : {"b", "c", "d", "e", "f"}) statistics->Add(Phoneme(g, g), 0.5f, 0.5f);
  MakePage();
  auto popup = root->Analysis().PhonemeInformationPopup();
  auto* popupView = PopupView();
  // The first tile lies left of the popup's centre: the window opens to its right.
  Tap(Tile(0)->phonemeButton);
  EXPECT_EQ(Modal(), popup);
  EXPECT_TRUE(Tile(0)->Highlighted());
  // A pivot x of 0 makes the position the window's left edge, so the window starts 30 units right
  // of the tile. For the last tile the pivot is 1 and the right edge ends 30 units left of it.
  EXPECT_EQ(popupView->windowTransform->pivot(), (Engine::Vector2{0, 0.5f}));
  EXPECT_FLOAT_EQ(popupView->windowTransform->position().x, Tile(0)->WorldPosition().x + 30);
  EXPECT_EQ(popupView->ipaText->text(), "[ \u00e6 ]");
  EXPECT_EQ(popupView->graphemeText->text(), "a");
  EXPECT_TRUE(popupView->underline->activeSelf());
  // Each keyword gets its own line with a dot in front, and each bracketed part becomes a colour
  // tag, so "c[a]t" loses its brackets and shows a blue "a".
  EXPECT_EQ(popupView->keywordsText->text(),
            "\u00b7 c<color=\"#0000FF\">a</color>t\n\u00b7 h<color=\"#0000FF\">a</color>t\n"
            "\u00b7 <color=\"#0000FF\">a</color>pple");
  // The popup shows a copy of the tile's icon inside its window; closing must remove it, or copies
  // would pile up with every opening.
  ASSERT_NE(popupView->IconCopy(), nullptr);
  EXPECT_EQ(popupView->IconCopy()->transform()->parent(), popupView->windowTransform);

  // A picture is saved only when the environment names a folder for it; the checks do not depend
  // on it.
  if (const char* kept = std::getenv("DASHBOARD_SHOT_DIR"))
    Engine::ScreenCapture::CaptureScreenshot(
        (std::filesystem::path(kept) / "phoneme_tiles_popup.png").string());

  Tap(popupView->closeButton2);
  EXPECT_FALSE(Tile(0)->Highlighted());
  EXPECT_FALSE(popupView->gameObject()->activeSelf());
  EXPECT_EQ(popupView->IconCopy(), nullptr);

  // The last tile lies right of the centre: the window opens to its left.
  Tap(Tile(5)->phonemeButton);
  EXPECT_EQ(popupView->windowTransform->pivot(), (Engine::Vector2{1, 0.5f}));
  EXPECT_FLOAT_EQ(popupView->windowTransform->position().x, Tile(5)->WorldPosition().x - 30);
  EXPECT_EQ(popupView->ipaText->text(), "[ f ]");
  // "f" was made without keywords, so the text left by the first phoneme must be cleared, not
  // kept.
  EXPECT_EQ(popupView->keywordsText->text(), "");

  // Leaving the page hides the popup.
  root->NavigateToHomePage();
  StepFrames(3);
  EXPECT_FALSE(popup->IsVisible());
}

// Two restarts are needed: the first shows that adding reaches the file, the second that removing
// does too.
TEST_F(PhonemePagesTest, TheScheduleIsKeptForTheProfileInItsFileAcrossARestart) {
  statistics->Add(Phoneme("\u00e6", "a", {"c[a]t"}), 0.8f, 0.1f);
  MakePage();
  auto* popupView = PopupView();
  Tap(Tile(0)->phonemeButton);
  EXPECT_TRUE(popupView->addToScheduleButton->gameObject()->activeSelf());
  EXPECT_FALSE(popupView->alreadyScheduledText->activeSelf());
  Tap(popupView->addToScheduleButton);
  EXPECT_FALSE(popupView->addToScheduleButton->gameObject()->activeSelf());
  EXPECT_TRUE(popupView->alreadyScheduledText->activeSelf());
  EXPECT_TRUE(popupView->removeFromScheduleButton->gameObject()->activeSelf());
  // The tile's own model is updated with the schedule, so the page need not query again to know
  // it.
  EXPECT_TRUE(page->Items()[0]->Model()->IsScheduled);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Engine::Application::PersistentDataPath()) /
                                      "PhonemeScheduler.dat"));

  // After this the earlier view pointer is dead, which is why the popup is looked up afresh
  // further down.
  page.reset();
  VazDashboardInstance::Destroy();
  Step();
  Open();
  auto service = root->PhonemeSchedulerService();
  // The new root's service can know this only from the file. The entry is kept per profile, so
  // "p2" must not see what "p1" scheduled.
  EXPECT_TRUE(service->IsPhonemeScheduled("p1", "\u00e6"));
  EXPECT_FALSE(service->IsPhonemeScheduled("p2", "\u00e6"));

  // These statistics never consult the schedule, so the flag is set by hand; without it the
  // reopened popup would have no reason to offer removal.
  statistics->phonemes[0].IsScheduled = true;  // as the records' repository reads it from the service
  MakePage();
  Tap(Tile(0)->phonemeButton);
  Tap(PopupView()->removeFromScheduleButton);
  EXPECT_TRUE(PopupView()->addToScheduleButton->gameObject()->activeSelf());
  page.reset();
  VazDashboardInstance::Destroy();
  Step();
  Open();
  EXPECT_FALSE(root->PhonemeSchedulerService()->IsPhonemeScheduled("p1", "\u00e6"));
}

}  // namespace
}  // namespace VazDashboard
