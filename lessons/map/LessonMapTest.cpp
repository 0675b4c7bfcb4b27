/*
 * Drives the lesson map through its scene: the fixture fills the master data tables, puts fakes in
 * place of services and loads MainScene, then a test presses buttons or calls managers and reads
 * the resulting objects, texts and preferences. Much of the state is static (LessonSession,
 * LessonRoot, GlobalStateData, the installed fakes), so it has to be set before the scene load or
 * click that reads it. Scene work takes frames, which is why actions are followed by Settle, Step
 * or StepSeconds before the checks. The closing test covers plain rules and needs no scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "appbase/navigation/ProfileBar.h"
#include "appbase/services/AppServices.h"
#include "appbase/services/FakeBundleStoreTest.h"
#include "appbase/services/FakeChildProfileTest.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/launch/FakeDownloadQueueTest.h"
#include "lessons/launch/FakeLoadingSceneTest.h"
#include "lessons/learning/LearningManager.h"
#include "lessons/map/AllRewardsPopupManager.h"
#include "lessons/map/LessonCardFormat.h"
#include "lessons/map/MainManager.h"
#include "lessons/map/MainScene.h"
#include "lessons/map/MoreLessonPageManager.h"
#include "lessons/map/QSKNavi.h"
#include "lessons/map/SignedUrlRefresher.h"
#include "lessons/progress/StorageDataController.h"
#include "lessons/state/Exercises.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "tests/peers/TestInstall.h"
#include "web/FakeAccessTokenRefresherTest.h"

namespace Lessons {

namespace {

using namespace LessonTables;

// Starts a test on the lesson list in learn mode, for a child called Rainbowfish who has cleared
// and earned nothing. A test that needs other data loads its own tables on top of this start.
class LessonMapTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // Lesson vaz_rhyme_l1 has four pages but p4 is closed, so totals below read 3. The rewards
    // cover a gap in the ids, a thumbnail path with an extra folder and a missing thumbnail.
    Load(Lesson("vaz_rhyme_l1", 1, 10) + Lesson("vaz_rhyme_l2") + Page("p1", "vaz_rhyme_l1") +
         Page("p2", "vaz_rhyme_l1", 1, "song", 10, 1) + Page("p3", "vaz_rhyme_l1") +
         Page("p4", "vaz_rhyme_l1", 0) + Page("q1", "vaz_rhyme_l2") +
         "INSERT INTO vaz_reward (vaz_reward_mid, version, activity_id, program_name, season_id, episode_id, "
         "episode_image) VALUES "
         "(1, 1, 'vaz_ombrans_e1', 'Ombrans', 1, '1', 'vaz_thumbs_ombrans/e1.png'),"
         "(2, 1, 'vaz_stories_e1', 'Stories', 1, '1', 'vaz_thumbs_stories/deep/e1.png'),"
         "(5, 1, 'vaz_ombrans_e2', 'Ombrans', 1, '2', NULL);");
    // The lambda ignores the id it is given, so a lookup in this table finds the same row for
    // whichever page asks.
    ContentRowLookup::Register("MasterTableRhymePlay", [](int) {
      return std::optional<ContentRow>(ContentRow{2, ""});
    });
    // The callback only records the requested level; a launch is checked by reading `opened`.
    FakeLoadingScene::Install()->startLoadingQueue = [this](SceneLevel scene) { opened.push_back(scene); };
    FakeChildProfile::Install()->name = [] { return std::string("Rainbowfish"); };
    auto* root = Engine::GameObject::Create("Root");
    // Tests load MainScene again. The learning manager has to outlive the scene change, or
    // `learning` would point to a destroyed component.
    Engine::DontDestroyOnLoad(root);
    learning = root->AddComponent<LearningManager>();
    LessonRoot::Current().present = true;
    store = std::make_unique<StorageDataController>("p");
    store->Load({});
    // A function rather than a pointer is handed over, so the store is looked up at each call;
    // ownership stays with the fixture.
    LessonRoot::Current().dataController = [this] { return store.get(); };
    Step();
    // From here on the map is set going. The tables, fakes, root and store come before this
    // because the scene reads them as it starts.
    learning->OnProfileChanged();
    LessonSession::BeginPlay(PlayMode::Learn);
    MainScene::Register();
    Engine::SceneManager::LoadScene(MainScene::kName);
    Settle();
  }
  // Presses a button of the scene as a click does.
  void Press(const std::string& path) {
    // ASSERT_NE returns from this helper only, so after a wrong path the calling test carries on
    // with the failure recorded. Invoking onClick directly skips pointer input: whether a touch
    // would reach the button is not tested here.
    auto* go = Object(path);
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<Engine::Button>()->onClick.Invoke();
    Settle();
  }
  // Records a page of vaz_rhyme_l1 as cleared. ClearContent takes no page: it works on the lesson
  // and exercise the session holds, so both are chosen first. The lesson is fixed, so the helper
  // suits p1 to p4 but not q1. The empty action means nothing is called back.
  void ClearPage(const std::string& page) {
    LessonSession::ChooseLesson("vaz_rhyme_l1");
    LessonSession::SetCurrentExercise(ExerciseOfPage(page, ExerciseType::rhyme_play, 1, 1));
    store->ClearContent({});
  }

  // Members are destroyed in reverse order, so `install`, declared first, outlasts the store.
  Peers::TestInstall install;
  // Not owned: the component belongs to the "Root" object made in SetUp.
  LearningManager* learning = nullptr;
  std::unique_ptr<StorageDataController> store;
  std::vector<SceneLevel> opened;
};

TEST_F(LessonMapTest, ListOpensAtTheRecommendedLessonsTabAndACardOpensItsPage) {
  auto* map = MainManager::Instance();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->listScrollRect->gameObject()->activeSelf());
  auto* list = MoreLessonListManager::Instance();
  ASSERT_EQ(list->LessonList().size(), 2u);  // one level: its title and its grid
  EXPECT_EQ(list->LessonList()[0]->name(), "Kivo Rhyme 1_Title");
  EXPECT_EQ(list->LessonList()[1]->name(), "Kivo Rhyme 1");
  // Opening the map writes a default for each of the five entries, joined by slashes.
  // RememberedPosition, tested at the end, takes one such entry.
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::REMEMBERLESSON),
            "Kivo Rhyme 1.1/Kivo Zentri.1/Kivo Talk 1.1/Kivo Sound.1/Kivo Read.1");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::RECENT_PROFILE_NAME), "Rainbowfish");
  auto* grid = list->LessonList()[1]->GetComponent<MoreLessonGridInfo>();
  EXPECT_TRUE(grid->IsRecommandFirstandSecondCard());
  EXPECT_TRUE(grid->RecommandedLessonInfo()->recommandEffect->activeSelf());

  // Objects are found by name: the grid carries the level's name and the card its lesson id, so
  // renaming either breaks the paths used in these tests.
  Press("MainCanvas/LessonList/Content/Kivo Rhyme 1/vaz_rhyme_l1/playButton");
  EXPECT_EQ(*GlobalStateData::currentLessonState, LessonState::MOREPAGE);
  EXPECT_TRUE(map->pageScrollRect->gameObject()->activeSelf());
  EXPECT_FALSE(map->listScrollRect->gameObject()->activeSelf());
  auto* page = MoreLessonPageManager::Instance();
  EXPECT_EQ(page->gaugeText->text(), "0/3");
  auto* layout = page->CurrentPage();
  ASSERT_NE(layout, nullptr);
  // A slot of the layout may be null or switched off, so only active icons are counted: p1, p2 and
  // p3.
  int shown = 0;
  for (auto& icon : layout->exerciseIconList)
    if (icon && icon->gameObject()->activeSelf()) ++shown;
  EXPECT_EQ(shown, 3);
  // The second slot holds p2, the lesson's song page. The object's name joins the lesson id, the
  // activity identifier and a number.
  EXPECT_EQ(layout->exerciseIconList[1]->gameObject()->name(), "vaz_rhyme_l1_song_1");
  EXPECT_TRUE(layout->exerciseIconList[1]->icon[0]->activeSelf());
  // Each icon names its activity under its picture.
  auto nameOf = [this](const std::string& icon) {
    // A missing label yields a text that no activity has, so the comparison fails readably instead
    // of dereferencing null.
    auto* label = Object("MainCanvas/LessonPage/Content/TYPE_1/" + icon + "/NameBar/Name");
    return label ? label->GetComponent<Engine::Text>()->text() : std::string("(no label)");
  };
  EXPECT_EQ(nameOf("vaz_rhyme_l1_rhyme_play_10001"), "Play");
  EXPECT_EQ(nameOf("vaz_rhyme_l1_song_1"), "Song");

  // An icon launches its activity through the learning manager.
  Press("MainCanvas/LessonPage/Content/TYPE_1/vaz_rhyme_l1_rhyme_play_10001");
  // Comparing the whole vector also proves that one click launches once. The content id left in
  // the global exercise info is the page's, p1, not the number in the icon's name.
  EXPECT_EQ(opened, (std::vector<SceneLevel>{SceneLevel::Exercise_Match}));
  EXPECT_EQ(GlobalStateData::exerciseInfo->strContentID, "p1");
}

// The page's pictures asked for (services slow or down): the page says Loading in words until the
// answer, then shows its icons.
class HeldRefresher : public ISignedUrlRefresher {
 public:
  // Keeps the callback instead of calling it, so the test decides when the answer arrives.
  void UpdateSignedURL(std::vector<std::string>, std::function<void()> done) override {
    held = std::move(done);
  }
  std::function<void()> held;
};

TEST_F(LessonMapTest, APageWaitingForItsPicturesSaysLoadingInWords) {
  auto refresher = std::make_shared<HeldRefresher>();
  // Has to be in place before the click, because opening the page is what asks for the pictures.
  ISignedUrlRefresher::Install(refresher);
  Press("MainCanvas/LessonList/Content/Kivo Rhyme 1/vaz_rhyme_l1/playButton");
  auto* layout = MoreLessonPageManager::Instance()->CurrentPage();
  ASSERT_NE(layout, nullptr);
  ASSERT_NE(layout->loadingText, nullptr);
  EXPECT_TRUE(layout->loadingText->gameObject()->activeInHierarchy());
  EXPECT_EQ(layout->loadingText->text(), CommonExtension::ToLocalizedText("COMMON_LOADING"));
  // A text missing on both sides would pass the comparison above as two equal empty strings.
  EXPECT_FALSE(layout->loadingText->text().empty());
  // Calling an empty std::function throws, so the test stops here if the page never asked.
  ASSERT_TRUE(refresher->held);
  refresher->held();
  Step();
  EXPECT_FALSE(layout->loadingText->gameObject()->activeSelf());
  int shown = 0;
  for (auto& icon : layout->exerciseIconList)
    if (icon && icon->gameObject()->activeSelf()) ++shown;
  EXPECT_EQ(shown, 3);
  // The refresher is installed statically; left in, it would keep later pages waiting for an
  // answer that nobody gives.
  ISignedUrlRefresher::Install(nullptr);
}

// An icon's mark follows the exercise type its activity identifier names, whatever the page's
// content type says.
TEST_F(LessonMapTest, AnIconsMarkFollowsTheTypeItsActivityIdentifierNames) {
  struct Case {
    const char* identifier;
    int contentType;
    bool songMark, bookMark;
  };
  // "book" and "no_such_type" share content type 10 but differ in their marks, so the type number
  // cannot be what decides. An identifier that names no type shows neither mark.
  for (const auto& c : {Case{"song", 0, true, false}, Case{"book", 10, false, true},
                        Case{"rhyme_play", 11, false, false}, Case{"no_such_type", 10, false, false}}) {
    SCOPED_TRACE(c.identifier);
    auto* object = Engine::GameObject::Create("Icon");
    auto* icon = object->AddComponent<MoreLessonPageExerciseInfo>();
    // Slot 0 is the song mark and slot 1 the book mark; the checks below depend on that order. The
    // icon is built by hand here, so its parts are assigned before InitializeRestItems.
    for (int i = 0; i < 2; ++i) icon->icon.push_back(Engine::GameObject::Create("Mark"));
    icon->playIcon = Engine::GameObject::Create("Play")->AddComponent<Engine::Image>();
    LessonPageRow row;
    row.VazLessonPageMid = "P1";
    row.VazLessonMid = "vaz_rhyme_l1";
    row.ActivityIdentifier = c.identifier;
    row.ContentTypeMid = c.contentType;
    row.ContentOpen = 1;
    LessonDataInfo record;
    icon->InitializeRestItems(&row, &record, "red");
    EXPECT_EQ(icon->icon[0]->activeSelf(), c.songMark);
    EXPECT_EQ(icon->icon[1]->activeSelf(), c.bookMark);
  }
}

// A level of five lessons takes three rows of cards: its grid is as tall as they are, so the next
// level's title and cards lie below its last card, not over it.
TEST_F(LessonMapTest, EachGridIsAsTallAsItsRowsOfCards) {
  std::string rows;
  for (int i = 1; i <= 5; ++i) rows += Lesson("vaz_rhyme_l" + std::to_string(i));
  rows +=
      "INSERT INTO vaz_lesson (vaz_lesson_mid, app_name, lesson_num_id, lesson_name, lesson_level, "
      "layout_type, color_info, btn_color) VALUES ('vaz_rhyme_m1', 'Kivo Rhyme 2', 'Lesson 01', 'Next', 1, "
      "1, "
      "'#FFFFFF;#000000;#FF0000', 'a;b;c');\n";
  // The list on screen was built from the fixture's two lessons. Loading the scene again after the
  // tables builds it from the new ones.
  Load(rows);
  Engine::SceneManager::LoadScene(MainScene::kName);
  Settle();
  auto* list = MoreLessonListManager::Instance();
  // Two levels, each with a title followed by its grid: indexes 0 and 1 are the first level, 2 and
  // 3 the second.
  ASSERT_EQ(list->LessonList().size(), 4u);
  // GetWorldCorners fills the corners clockwise from the bottom left: 0 is bottom left, 1 top
  // left, 2 top right. Index 0 therefore gives the lower edge and index 1 the upper.
  auto bottomOf = [](Engine::Transform* t) {
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(t)->GetWorldCorners(corners);
    return corners[0].y;
  };
  auto topOf = [](Engine::Transform* t) {
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(t)->GetWorldCorners(corners);
    return corners[1].y;
  };
  auto* grid = list->LessonList()[1]->transform();
  // With two cards to a row, five cards need three rows of 270 and two gaps of 20: 850.
  EXPECT_FLOAT_EQ(static_cast<Engine::RectTransform*>(grid)->sizeDelta().y, 3 * 270 + 2 * 20);
  ASSERT_EQ(grid->childCount(), 5);
  // World y grows upwards, so a card stays inside while its lower edge is not below the grid's.
  // The half unit absorbs rounding in the world positions.
  for (auto* card : grid->children())
    EXPECT_GE(bottomOf(card) + 0.5f, bottomOf(grid)) << card->gameObject()->name();
  EXPECT_LE(topOf(list->LessonList()[2]->transform()), bottomOf(grid) + 0.5f);
}

TEST_F(LessonMapTest, ReturningFromAnActivityShowsThePageWithItsProgress) {
  ClearPage("p1");
  // Leaves the session as an activity does on its way back: pages to be shown, and of which
  // lesson. The map reads this when it starts, so it comes before LoadScene.
  LessonSession::ShowLessonPages();
  LessonSession::ChooseLesson("vaz_rhyme_l1");
  Engine::SceneManager::LoadScene(MainScene::kName);
  Settle();
  auto* page = MoreLessonPageManager::Instance();
  EXPECT_EQ(page->gaugeText->text(), "1/3");
  // The arrow travels 238 units over the whole bar; one page of three puts it at about 79.33.
  EXPECT_NEAR(page->lessonBarArrow->anchoredPosition().x, 238.0f / 3, 1e-3f);
  EXPECT_TRUE(page->CurrentPage()->exerciseIconList[0]->clearIcon->activeSelf());
  EXPECT_FALSE(page->CurrentPage()->exerciseIconList[2]->clearIcon->activeSelf());
}

TEST_F(LessonMapTest, RewardsPopupOpensFromTheBarAndFiltersByProgramme) {
  Tap("MainCanvas/NavigationBar/RewardButton");
  Settle();
  auto* popup = AllRewardsPopupManager::Instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(*GlobalStateData::isRewardsPopup);
  ASSERT_EQ(popup->Items().size(), 3u);  // ids 1, 2 and 5: a gap is no hole
  EXPECT_TRUE(popup->IsFirst());
  for (auto& item : popup->Items()) EXPECT_TRUE(item->isOpenImg->activeSelf());  // nothing earned
  EXPECT_EQ(popup->Items()[2]->subTitle->text(), "Season 1: Ep. 2");
  // The thumbnails' bundles, whose signed addresses are refreshed: the first segment of each path.
  EXPECT_THAT(popup->BundleNames(), testing::ElementsAre("vaz_thumbs_ombrans", "vaz_thumbs_stories", ""));
  // The first tab's label is white from the start; a tab's labels are coloured when it is chosen.
  EXPECT_EQ(popup->labelText[0]->color(), Engine::Color::white());
  EXPECT_EQ(popup->labelText[1]->color(), AllRewardsPopupManager::kUnselected);
  // Index 2 is ToggleType::Stories: item 0 belongs to Ombrans and is hidden, item 1 stays. Items
  // are switched off, not removed, so an index means the same reward under every tab.
  popup->SelectToggle(2);
  Settle();
  EXPECT_EQ(popup->labelText[2]->color(), Engine::Color::white());
  EXPECT_EQ(popup->labelText[0]->color(), AllRewardsPopupManager::kUnselected);
  EXPECT_FALSE(popup->Items()[0]->gameObject()->activeSelf());
  EXPECT_TRUE(popup->Items()[1]->gameObject()->activeSelf());
  popup->SelectToggle(0);
  EXPECT_TRUE(popup->Items()[0]->gameObject()->activeSelf());
  popup->OnClickCloseButton();
  Settle();
  EXPECT_FALSE(*GlobalStateData::isRewardsPopup);
  EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(AllRewardsPopupManager::kSceneName));
}

// Twenty rewards do not fit the panel: the list scrolls them into view.
TEST_F(LessonMapTest, TheRewardsListScrolls) {
  std::string rewards =
      "INSERT INTO vaz_reward (vaz_reward_mid, version, activity_id, program_name, season_id, episode_id) "
      "VALUES ";
  for (int id = 1; id <= 20; ++id)
    rewards += "(" + std::to_string(id) + ", 1, 'vaz_ombrans_e" + std::to_string(id) + "', 'Ombrans', 1, '" +
               std::to_string(id) + "')" + (id < 20 ? "," : ";");
  // Replaces the fixture's rewards with twenty of one programme. The map is not loaded again: the
  // popup reads the rewards when it opens.
  Load(Lesson("vaz_rhyme_l1", 1, 10) + Page("p1", "vaz_rhyme_l1") + rewards);
  Tap("MainCanvas/NavigationBar/RewardButton");
  Settle();
  auto* popup = AllRewardsPopupManager::Instance();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Items().size(), 20u);
  // The mean of two opposite corners' y, bottom left and top right, is the centre's height.
  auto centreY = [](Engine::Component* c) {
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
    return (corners[0].y + corners[2].y) / 2;
  };
  float top = centreY(popup->Items()[0].Get()), last = centreY(popup->Items()[19].Get());
  // The first item starts in the upper half of a screen 1080 high.
  EXPECT_GT(top, 540.0f);
  EXPECT_LT(top, 1080.0f);
  EXPECT_LT(last, 0.0f);  // below the screen until scrolled
  // The finger moves up from 300 to 900 in steps of 50, one frame each, so that the scroll view
  // sees a continuous drag and not one jump.
  Engine::Input::TouchDown(0, {960, 300});
  StepFrames(1);
  for (float y = 300; y <= 900; y += 50) {
    Engine::Input::TouchMove(0, {960, y});
    StepFrames(1);
  }
  Engine::Input::TouchUp(0);
  StepFrames(3);
  // The content follows the finger. Of the 600 units dragged more than 500 must arrive, which
  // allows for some loss at the start of the drag.
  EXPECT_GT(centreY(popup->Items()[19].Get()), last + 500.0f);
  // A tab puts the list back at its top.
  popup->SelectToggle(1);
  Settle();
  // All twenty rewards are Ombrans, so tab 1 hides none of them and item 0 can be compared with
  // its starting height.
  EXPECT_NEAR(centreY(popup->Items()[0].Get()), top, 1.0f);
}

TEST_F(LessonMapTest, TheRewardsPopupsInformationPanelOpensAndClosesFromItsButtons) {
  Tap("MainCanvas/NavigationBar/RewardButton");
  Settle();
  auto* popup = AllRewardsPopupManager::Instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->infoPopup->activeSelf());
  Tap("AllRewardsPopup/Panel/InfoButton");
  EXPECT_TRUE(popup->infoPopup->activeSelf());
  EXPECT_EQ(TextAt("AllRewardsPopup/Panel/Info/Title"), "How rewards work");
  Tap("AllRewardsPopup/Panel/Info/CloseInfoButton");
  EXPECT_FALSE(popup->infoPopup->activeSelf());
  EXPECT_TRUE(*GlobalStateData::isRewardsPopup);  // the popup itself stays
}

// The back key's button is drawn nowhere and takes no touch; the device's back key asks to exit,
// and "no" brings the key back after 0.1 s.
TEST_F(LessonMapTest, TheBackKeyAsksToExitThroughAHiddenButton) {
  auto* key = Object("MainCanvas/BackKeyButton");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->GetComponent<Engine::Graphic>(), nullptr);
  // The argument true includes inactive children, so a picture that is merely switched off would
  // be found as well.
  EXPECT_EQ(key->GetComponentInChildren<Engine::Graphic>(true), nullptr);
  // The qualified name is needed because the fixture's own Press(path) hides the base class's
  // Press for keys.
  PopupTest::Press(Engine::KeyCode::Escape);
  Settle();
  ASSERT_TRUE(MessageBoxPopup::IsShowing());
  EXPECT_TRUE(MessageBoxPopup::IsNoButtonExist());
  // While the question is open the key is off and button clicks are blocked, so a second press
  // cannot ask again.
  EXPECT_FALSE(key->activeSelf());
  EXPECT_TRUE(*CommonGlobalStateData::block_button_click);
  Tap("MessagePopupScene/Panel/TwoButtonGroup/NoButton");
  // 0.05 s ends before the delay of 0.1 s and the next 0.2 s runs past it. Steps of 0.01 s keep
  // one long frame from jumping the delay.
  StepSeconds(0.05f, 0.01f);
  EXPECT_FALSE(key->activeSelf());
  StepSeconds(0.2f, 0.01f);
  EXPECT_TRUE(key->activeSelf());
  EXPECT_FALSE(*CommonGlobalStateData::block_button_click);
  Settle();
  // The key works again.
  PopupTest::Press(Engine::KeyCode::Escape);
  Settle();
  EXPECT_TRUE(MessageBoxPopup::IsShowing());
  EXPECT_FALSE(key->activeSelf());
}

// The lesson map is a home scene: it puts the profile bar over itself when it starts.
TEST_F(LessonMapTest, TheMapShowsTheProfileBarAsAHomeScene) {
  std::vector<bool> shown;
  // Installed after the fixture has already loaded the map once, so only the load below is
  // recorded.
  ProfileBar::Install([&shown](bool isMainScene) { shown.push_back(isMainScene); });
  Engine::SceneManager::LoadScene(MainScene::kName);
  Settle();
  // The lambda refers to the local `shown`, so it is taken out before that vector goes away.
  ProfileBar::Install(nullptr);
  // One element: the bar is asked for exactly once, and as a main scene.
  EXPECT_EQ(shown, std::vector<bool>{true});
}

TEST_F(LessonMapTest, NavigationBarShortensTheNameAndFoldsItsMenu) {
  auto* bar = QSKNaviManager::Instance();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->profileNameText->text(), "Rainb...");
  // The argument does not decide the result: the name shown is the child profile's, shortened in
  // the same way.
  EXPECT_EQ(bar->GetProfileName("any"), "Rainb...");
  EXPECT_FALSE(bar->openMenuButton->activeSelf());
  Tap("MainCanvas/NavigationBar/MenuButton");
  Settle();
  EXPECT_TRUE(bar->openMenuButton->activeSelf());
  EXPECT_TRUE(bar->closeButton->gameObject()->activeSelf());
  Tap("MainCanvas/MenuBackground");
  Settle();
  EXPECT_FALSE(bar->openMenuButton->activeSelf());
  EXPECT_TRUE(bar->menuButton->gameObject()->activeSelf());
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::BGM_PLAY), 1);
  Tap("MainCanvas/NavigationBar/SoundButton");
  Settle();
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::BGM_PLAY), 0);
  EXPECT_TRUE(Object("MainCanvas/NavigationBar/SoundButton/SoundOff")->activeSelf());
  // The gear beside the music switch is the settings': it opens what the settings screens set,
  // and leaves the music as it was.
  int opened = 0;
  *QSKNaviManager::openSettings = [&opened] { ++opened; };
  // The handler is static and refers to the local counter, which hides the fixture's `opened`; it
  // is reset right after the tap.
  Tap("MainCanvas/NavigationBar/SettingsButton");
  Settle();
  *QSKNaviManager::openSettings = nullptr;
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::BGM_PLAY), 0);
}

TEST_F(LessonMapTest, DebugClearButtonsShowOnlyWhileLoggingIsOn) {
  auto* map = MainManager::Instance();
  ASSERT_NE(map, nullptr);
  EngineLoggerHandle{}.SetLogEnabled(false);
  // Switching the log does not update the buttons here, so CheckClearButton is called after each
  // switch.
  map->CheckClearButton();
  EXPECT_FALSE(map->TestLessonClear->activeSelf());
  EXPECT_FALSE(map->TestExerciseClear->activeSelf());
  EngineLoggerHandle{}.SetLogEnabled(true);
  map->CheckClearButton();
  EXPECT_TRUE(map->TestLessonClear->activeSelf());  // the list view
  EXPECT_FALSE(map->TestExerciseClear->activeSelf());
  Press("MainCanvas/LessonList/Content/Kivo Rhyme 1/vaz_rhyme_l1/playButton");
  // Opening the page has swapped the two buttons without a call from the test.
  EXPECT_FALSE(map->TestLessonClear->activeSelf());  // the page view
  EXPECT_TRUE(map->TestExerciseClear->activeSelf());
  EngineLoggerHandle{}.SetLogEnabled(false);
  map->CheckClearButton();
  EXPECT_FALSE(map->TestExerciseClear->activeSelf());
}

TEST_F(LessonMapTest, DebugActivityClearMarksTheFirstOpenPageAndRefillsThePage) {
  // Takes the place of the root's clearing: it chooses the lesson again, since the store works on
  // the session's lesson, and passes `done` on so that the map can refill the page.
  LessonRoot::Current().clearExercise = [this](LessonRoot::Action done) {
    LessonSession::ChooseLesson("vaz_rhyme_l1");
    store->ClearContent(std::move(done));
  };
  Press("MainCanvas/LessonList/Content/Kivo Rhyme 1/vaz_rhyme_l1/playButton");
  auto* map = MainManager::Instance();
  map->OnClickClearButton();
  Settle();
  EXPECT_EQ(MoreLessonPageManager::Instance()->gaugeText->text(), "1/3");
  // Two clicks with no frame between them: the second must already see p2 as cleared and go on to
  // p3, not clear p2 twice.
  map->OnClickClearButton();
  map->OnClickClearButton();
  Settle();
  auto* record = store->GetDataInfo("vaz_rhyme_l1");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->clearedExercises, (std::vector<std::string>{"p1", "p2", "p3"}));  // p4 is not open
  // Nothing left: nothing changes.
  map->OnClickClearButton();
  Settle();
  // Three pages are open and all are cleared, so a fourth click finds no candidate and must not
  // repeat one.
  EXPECT_EQ(store->GetDataInfo("vaz_rhyme_l1")->ClearExerciseCount(), 3);
}

TEST_F(LessonMapTest, DebugLessonClearPassesEveryOpenPageOfTheFirstUnclearedLesson) {
  std::vector<std::string> cleared;
  LessonRoot::Current().clearExercise = [this, &cleared](LessonRoot::Action done) {
    cleared.push_back(GlobalStateData::exerciseInfo->strContentID);
    store->ClearContent(std::move(done));
  };
  // Goes straight to the store and not through clearExercise, so p2 is cleared without appearing
  // in `cleared`.
  ClearPage("p2");
  auto* map = MainManager::Instance();
  map->OnClickPassLessonCheat();
  // The pass is given 2.5 s of frames to finish, and the checks below read only its final state.
  StepSeconds(2.5f);
  EXPECT_EQ(cleared, (std::vector<std::string>{"p1", "p3"}));  // p2 was cleared before
  EXPECT_TRUE(learning->isTestBuildReload);
}

TEST_F(LessonMapTest, AFailedQueueDownloadShowsTheFailureBoxWhoseOkRestarts) {
  auto queue = FakeDownloadQueue::Install();
  // A reference, not a copy: the slot is still empty now and is filled when the page controller
  // starts, so a copy would stay empty.
  auto& onFailed = queue->onFailed;
  int restarts = 0;
  LessonRoot::Current().reStartApplication = [&restarts] { ++restarts; };
  Engine::SceneManager::LoadScene(MainScene::kName);
  Settle();
  // The page controller starts with the page view.
  Press("MainCanvas/LessonList/Content/Kivo Rhyme 1/vaz_rhyme_l1/playButton");
  ASSERT_TRUE(static_cast<bool>(onFailed));
  struct Case {
    std::string error, text;
  };
  // An empty error gives the bare connection text, and "timeout" adds the raw error in small
  // print. "file not found" and "Disk full" choose a text of their own that does not quote the
  // error.
  for (const auto& c : {Case{"", "Cannot connect to the network."},
                        Case{"timeout", "Cannot connect to the network.\n<size=24>(timeout)</size>"},
                        Case{"file not found", "The learning data could not be loaded."},
                        Case{"Disk full", "There is not enough storage space."}}) {
    FakeBundleStore::Install()->errorMessage = [c] { return c.error; };
    onFailed();
    Settle();
    ASSERT_TRUE(MessageBoxPopup::IsShowing()) << c.error;
    EXPECT_EQ(*MessageBoxPopup::message, c.text);
    // Closes this case's box as well as confirming it, so the next case's IsShowing cannot be met
    // by a box left over.
    MessageBoxPopup::ClickYesButton();
    Settle();
  }
  // One restart for each of the four cases, whatever the error was.
  EXPECT_EQ(restarts, 4);
}

// Leaving the map ends what the page's layouts set up: the root's delayed action and the
// queue's start callback, online only.
TEST_F(LessonMapTest, APageLayoutLeftBehindStopsTheDelayedActionAndTheStartCallback) {
  for (bool offline : {false, true}) {
    auto queue = FakeDownloadQueue::Install();
    int stops = 0;
    LessonRoot::Current().stopDelayAction = [&stops] { ++stops; };
    auto* layout = Engine::GameObject::Create("Layout")->AddComponent<MoreLessonPageInfo>();
    // Lets the layout run a frame before it is destroyed.
    Step();
    // An empty lambda still makes the std::function non-empty, so its removal can be seen below.
    queue->onStarted = [] {};
    *CommonGlobalStateData::IsOfflineMode = offline;
    // Destroy takes effect at the end of the frame, hence the Step before the checks.
    Engine::Destroy(layout->gameObject());
    Step();
    EXPECT_EQ(stops, offline ? 0 : 1) << offline;
    // Online the callback must be gone, offline it must still be there, so the expected value is
    // `offline` itself.
    EXPECT_EQ(static_cast<bool>(queue->onStarted), offline) << offline;
    *CommonGlobalStateData::IsOfflineMode = false;
  }
}

TEST_F(LessonMapTest, TheBarRefreshesTheAccessTokenForTheDashboard) {
  CommonGlobalStateData::accessToken() = "old";
  EXPECT_EQ(QSKNaviManager::GetAccessToken(), "old");
  struct Case {
    bool success;
    ErrCode code;
    std::optional<std::string> token;
  };
  // The failing case hands over an empty string, yet the result must be no token at all: success
  // decides, not the text.
  for (const auto& c : {Case{true, ErrCode::NONE, "new"}, Case{false, ErrCode::UNKNOWN, std::nullopt}}) {
    FakeAccessTokenRefresher::Install()->refresh = [c](IAccessTokenRefresher::RefreshCallback done) {
      done(c.success, c.code, c.token.value_or(""));
    };
    auto task = QSKNaviManager::RefreshSession();
    // The fake answers inside the call, so the task is complete without a frame passing.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), c.token);
  }
  IAccessTokenRefresher::Install(nullptr);
  // With no refresher installed the task still completes, without a token, so a caller is not left
  // waiting.
  EXPECT_EQ(QSKNaviManager::RefreshSession().Result(), std::nullopt);
}

TEST(LessonMapRulesTest, NamesGaugesLayoutsAndPositions) {
  // Six characters stay whole; eleven are cut to the first five and three dots.
  for (auto [name, shown] : {std::pair{"Kivo12", "Kivo12"}, std::pair{"Rainbowfish", "Rainb..."}})
    EXPECT_EQ(QSKNaviManager::ShortName(name), shown);
  // 3 of 12 gives 238 * 3 / 12 = 59.5. A total of 0 gives 0 instead of a division by zero, and 13
  // of 12 stops at the bar's end.
  for (auto [cleared, total, x] :
       {std::tuple{3, 12, 59.5f}, std::tuple{12, 12, 238.0f}, std::tuple{0, 0, 0.0f}, std::tuple{5, 0, 0.0f},
        std::tuple{13, 12, 238.0f}})
    EXPECT_FLOAT_EQ(MoreLessonPageManager::GaugePosition(cleared, total), x) << cleared << "/" << total;
  // The pairs sit on either side of a step in height: TYPE_1 grows at the eighth icon, TYPE_4 at
  // the eleventh, TYPE_5 at the tenth. A layout without such a rule, TYPE_2, gives no height.
  for (auto [layout, n, h] :
       {std::tuple{"TYPE_1", 8, 780.0f}, std::tuple{"TYPE_1", 7, 550.0f}, std::tuple{"TYPE_4", 11, 1385.0f},
        std::tuple{"TYPE_4", 10, 910.0f}, std::tuple{"TYPE_5", 10, 1050.0f}, std::tuple{"TYPE_5", 9, 835.0f}})
    EXPECT_EQ(MoreLessonPageInfo::HeightFor(layout, n), h) << layout << n;
  EXPECT_FALSE(MoreLessonPageInfo::HeightFor("TYPE_2", 3));
  auto height = [](const std::string& name) { return name.ends_with("_Title") ? 100.0f : 600.0f; };
  // Entries .1 and .2 share a row and so a position. From .3 to .5 is one row further: 471 + 270 +
  // 20 = 761. The lambda stands in for measured heights, 100 for a title and 600 for a grid.
  for (auto [tab, entry, y] :
       {std::tuple{0, "Kivo Rhyme 1.1", 100.0f}, std::tuple{0, "Kivo Rhyme 1.2", 100.0f},
        std::tuple{0, "Kivo Rhyme 1.3", 471.0f}, std::tuple{0, "Kivo Rhyme 1.5", 761.0f},
        std::tuple{1, "Kivo Zentri STEM.1", 881.0f}, std::tuple{7, "x.1", 0.0f}})
    EXPECT_EQ(MainManager::RememberedPosition(tab, entry, height), y) << entry;
  // No position is not the same as position 0: tab 7 above answers 0, while tab 2 with an entry of
  // another programme answers nothing.
  EXPECT_FALSE(MainManager::RememberedPosition(2, "Kivo Rhyme 1.1", height));
  // Whole path segments are compared: ".." is refused at the start or in the middle, but "..b" is
  // an ordinary name. Absolute and empty paths are refused too.
  for (auto [path, safe] :
       {std::pair{"p-1/rec.wav", true}, std::pair{"../secret", false}, std::pair{"a/../../b", false},
        std::pair{"/etc/passwd", false}, std::pair{"", false}, std::pair{"a/..b", true}})
    EXPECT_EQ(QSKNaviManager::IsSafeContentPath(path), safe) << path;
  // The last pair of digits is alpha: hex 80 is 128, hence 128 / 255.
  EXPECT_EQ(ParseHtmlColor("#FF000080"), (Engine::Color{1, 0, 0, 128.0f / 255}));
  EXPECT_EQ(ParseHtmlColor("red"), Engine::Color::red());  // colour names, as the engine's parser reads them
  // Seven digits fit none of the hex forms.
  EXPECT_FALSE(ParseHtmlColor("#FF00000"));
  EXPECT_EQ(HtmlColorAt({"#000000"}, 2), Engine::Color::white());  // a short list
  // The words "not found" within a longer message are enough to choose this text.
  EXPECT_EQ(MoreLessonPageManager::DownloadFailureText("404 not found"),
            "The learning data could not be loaded.");
}

}  // namespace

}  // namespace Lessons
