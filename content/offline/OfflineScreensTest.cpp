/*
 * Exercises the offline list, page and main screens against a small curriculum held in memory,
 * with some bundles downloaded and others only published. The fixture loads the tables and routes
 * lesson progress to its own store, so a test decides what is cleared by what it puts there. Tests
 * then create the screen objects they need and drive them with direct calls, button clicks and
 * stepped frames. The screens meet through shared state, such as the lesson session, the current
 * lesson state and the stored preferences, so that state is set before the object that reads it is
 * created.
 */
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "appbase/state/GlobalStateData.h"
#include "content/bundles/ContentServerTest.h"
#include "content/offline/OfflineMainManager.h"
#include "content/offline/OfflineMoreLessonListManager.h"
#include "content/offline/OfflineMoreLessonPageManager.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/KeywordPopup.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/map/MoreLessonListManager.h"
#include "lessons/map/MoreLessonPageManager.h"
#include "lessons/map/QSKNavi.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/tables/CurriculumTables.h"
#include "masterdata/tables/VazTables.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/servers/LoopbackHttpServer.h"
#include "web/FakeAppControlTest.h"

using Lessons::LessonRoot;

namespace {

using namespace AssetBundleManager;
using FaultKind = Peers::MessageServerPeer::FaultKind;

class OfflineScreensTest : public ContentServerTest {
 protected:
  // The base set-up comes first. After it the order is bundles, download, tables and progress
  // hooks, so a test starts with a finished download and loaded tables.
  void SetUp() override {
    ContentServerTest::SetUp();
    // A restart is only counted here, which lets a test check that one was asked for while the
    // test process goes on.
    FakeAppControl::Install()->reStartApplication = [this] { ++restarts; };
    for (const char* name :
         {"subtitles", "sounds_common", "thumb_rhyme", "thumb_zentri", "rhyme_a", "zentri_song"})
      AddBundle(name, 500);
    Publish();
    ASSERT_TRUE(StartManager());
    Manager::ClearDownloadList();
    // Four of the six published bundles are downloaded. thumb_rhyme and zentri_song stay missing
    // on purpose: the first makes the Rhyme app incomplete, the second shows that a song page does
    // not need its own bundle to be listed.
    for (const char* name : {"subtitles", "sounds_common", "thumb_zentri", "rhyme_a"})
      Manager::AddDownloadList(name, false);
    ASSERT_EQ(RunDownload(), "finished");

    // The database lives in memory and ends with this function, so all three tables have to be
    // loaded before it returns.
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE);
    db.exec(
        "CREATE TABLE vaz_lesson (vaz_lesson_mid TEXT, app_name TEXT, lesson_num_id TEXT, lesson_name TEXT, "
        "lesson_level INTEGER, layout_type INTEGER)");
    // The last column picks the layout, so the Zentri lesson with 4 opens as TYPE_4. The number
    // shown on the page is cut from lesson_num_id: "lesson_001" from its eighth character on gives
    // "001".
    db.exec(
        "INSERT INTO vaz_lesson VALUES ('vaz_rhyme_l1', 'Kivo Rhyme 1.1', 'lesson_012', 'Cats', 1, 1),"
        "('vaz_rhyme_l2', 'Kivo Rhyme 1.1', 'lesson_013', 'Dogs', 1, 1),"
        "('vaz_zentri_l1', 'Kivo Zentri.1', 'lesson_001', 'Count', 3, 4)");
    db.exec(
        "CREATE TABLE vaz_lesson_page (vaz_lesson_page_mid TEXT, vaz_lesson_mid TEXT, activity_identifier "
        "TEXT, "
        "content_open INTEGER, content_thumb TEXT, bundle TEXT, bundle_common TEXT)");
    // The first page of each lesson is written out because its activity and thumbnail matter to
    // the tests. The second Rhyme lesson is the one whose thumbnail lies in a bundle that was not
    // downloaded.
    db.exec(
        "INSERT INTO vaz_lesson_page VALUES ('vaz_rhyme_l1_p1', 'vaz_rhyme_l1', 'flash', 1, "
        "'thumb_zentri/a', "
        "'rhyme_a', ''),"
        "('vaz_rhyme_l2_p1', 'vaz_rhyme_l2', 'quiz', 1, 'Thumb_Rhyme/b', 'rhyme_a', ''),"
        "('vaz_zentri_l1_p1', 'vaz_zentri_l1', 'song', 1, 'thumb_zentri/c', 'zentri_song', '')");
    // Adds pages 2 to 9 of the Zentri lesson, with content_open 0 for page 9 alone. Together with
    // page 1 that makes nine rows and eight published pages, the number the page tests expect.
    for (int i = 2; i <= 9; ++i)
      db.exec("INSERT INTO vaz_lesson_page VALUES ('vaz_zentri_l1_p" + std::to_string(i) +
              "', 'vaz_zentri_l1', 'count', " + (i == 9 ? "0" : "1") + ", '', 'rhyme_a', '')");
    db.exec(
        "CREATE TABLE vaz_lesson_objectives (vaz_lesson_objectives_mid TEXT, version INTEGER, ko_kr TEXT, "
        "en_us TEXT, vi_vi TEXT, es_es TEXT, zh_cn TEXT, id_id TEXT)");
    db.exec(
        "INSERT INTO vaz_lesson_objectives (vaz_lesson_objectives_mid, en_us, ko_kr) VALUES "
        "('vaz_zentri_l1', 'Count to ten.', 'ten')");
    Orvane::MasterTableVazLesson::Load(db);
    Orvane::MasterTableVazLessonPage::Load(db);
    Orvane::MasterTableVazLessonObjectives::Load(db);
    // The page layouts shared with the online lesson page; the page fills them in the offline mode.
    Lessons::LessonPageTemplates::Register();
    *CommonGlobalStateData::IsOfflineMode = true;
    // Both hooks capture the fixture, so they may be called only while it lives. Progress is read
    // from and cleared in the same store, which lets a test see the effect of a debug button
    // through GetDataInfo.
    LessonRoot::Current().dataController = [this] { return &store; };
    LessonRoot::Current().clearExercise = [this](LessonRoot::Action done) {
      store.ClearContent(std::move(done));
    };
  }
  int restarts = 0;
  // Lesson progress by lesson id. A lesson that was never put here counts as not loaded yet, which
  // is different from a lesson put with an empty list of cleared pages.
  MemoryDataController store;
};

// Each app gives two entries, its title and then either its card grid or the placeholder. Rhyme
// therefore takes indexes 0 and 1, and Zentri 2 and 3.
TEST_F(OfflineScreensTest, AppsWithAMissingBundleShowTheDownloadPlaceholder) {
  auto* list = Engine::GameObject::Create("List")->AddComponent<OfflineMoreLessonListManager>();
  std::vector<std::string> names;
  for (auto* entry : list->LessonList()) names.push_back(entry->name());
  // Rhyme's second lesson lacks its thumbnail; Zentri's song page needs only its thumbnail.
  EXPECT_EQ(names, (std::vector<std::string>{"Kivo Rhyme 1.1_Title", "Kivo Rhyme 1.1_None",
                                             "Kivo Zentri.1_Title", "Kivo Zentri.1"}));
  // The entries are the lesson map's title and card grid and the download placeholder.
  const auto& entries = list->LessonList();
  auto* title = entries[2]->GetComponent<Lessons::MoreLessonTitleInfo>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->lessonTitle->text(), "Kivo Zentri.1");
  ASSERT_NE(entries[3]->GetComponent<Lessons::MoreLessonGridInfo>(), nullptr);
  // A card is found under the grid by its lesson id, so the object name is part of what this test
  // fixes.
  auto* card = entries[3]->transform()->Find("vaz_zentri_l1");
  ASSERT_NE(card, nullptr);
  auto* info = card->gameObject()->GetComponent<Lessons::MoreLessonListContentInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->lessonTitle->text(), "Count");
  EXPECT_NE(info->playButton.Get(), nullptr);
  auto* words = entries[1]->GetComponentInChildren<Engine::Text>();
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words->text(), "Download this in the settings to play it offline.");
  // Choosing an app hides the other entries and keeps them in the list, so four flags are still
  // expected and only the last two are true.
  list->ShowLessonList("Zentri");
  std::vector<bool> shown;
  for (auto* entry : list->LessonList()) shown.push_back(entry->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true}));
  // An app without lessons needs nothing; without the shared bundles nothing counts as stored.
  EXPECT_TRUE(OfflineMoreLessonListManager::CheckBundleDownload({}));
  // No page row names the subtitles bundle, yet removing it from the cache makes the second group
  // incomplete, although its own bundles were enough a moment ago.
  Manager::ClearCachedVersion("subtitles");
  EXPECT_FALSE(OfflineMoreLessonListManager::CheckBundleDownload(list->Groups()[1]));
}

// The stored text has five fields separated by slashes, one per level, and a field may carry a
// position after a bar. Level 3 writes the third field, which RememberedY reads back with the
// zero-based index 2.
TEST_F(OfflineScreensTest, ListPositionsAreRememberedPerLevel) {
  auto* list = Engine::GameObject::Create("List")->AddComponent<OfflineMoreLessonListManager>();
  auto zentri = *Orvane::MasterTableVazLesson::GetInfo("vaz_zentri_l1");
  // Starts from the default text so that the result does not depend on what an earlier screen
  // stored.
  ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_LESSONPOSTION, OfflineMainManager::kDefaultPositions);
  list->content->transform()->SetLocalPosition({0, 420.5f, 0});
  list->SetLessonListPos(zentri);
  std::string stored = ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_LESSONPOSTION);
  EXPECT_EQ(stored, "Kivo Rhyme 1.1/Kivo Zentri.1/Kivo Zentri.1|420.5/Kivo Sound.1/Kivo Read.1");
  EXPECT_FLOAT_EQ(OfflineMainManager::RememberedY(stored, 2), 420.5f);
  EXPECT_FLOAT_EQ(OfflineMainManager::RememberedY(stored, 1), 0);  // a placeholder field
  EXPECT_FLOAT_EQ(OfflineMainManager::RememberedY("", 0), 0);

  struct Case {
    const char* what;
    std::string before;
    int level;
  };
  // Each case has one reason to be refused, and the stored text must then stay exactly as it was.
  // Four fields are tried with level 1, which is a valid level, so only the field count can be the
  // cause. Levels 0 and 6 lie just outside 1 to 5.
  for (const auto& c :
       {Case{"four fields", "a/b/c/d", 1}, Case{"level 0", OfflineMainManager::kDefaultPositions, 0},
        Case{"level 6", OfflineMainManager::kDefaultPositions, 6}}) {
    ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_LESSONPOSTION, c.before);
    auto lesson = zentri;
    lesson.LessonLevel = c.level;
    list->SetLessonListPos(lesson);
    EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_LESSONPOSTION), c.before) << c.what;
  }
}

TEST_F(OfflineScreensTest, PagesLayOutByTheirType) {
  struct Case {
    const char* layout;
    int count;
    std::optional<float> height;
  };
  // The pairs sit on both sides of the count at which a layout grows: TYPE_1 has height 550 with 7
  // icons and 780 with 8, and TYPE_4 goes from 910 to 1385 between 10 and 11. TYPE_2 has no
  // computed height.
  for (const auto& c : {Case{"TYPE_1", 7, 550.0f}, Case{"TYPE_1", 8, 780.0f}, Case{"TYPE_4", 10, 910.0f},
                        Case{"TYPE_4", 11, 1385.0f}, Case{"TYPE_5", 9, 835.0f}, Case{"TYPE_5", 10, 1050.0f},
                        Case{"TYPE_2", 3, std::nullopt}})
    EXPECT_EQ(OfflineMoreLessonPageManager::LayoutHeight(c.layout, c.count), c.height) << c.layout << c.count;

  auto* page = Engine::GameObject::Create("Page")->AddComponent<OfflineMoreLessonPageManager>();
  page->LessonPageInitialization(*Orvane::MasterTableVazLesson::GetInfo("vaz_zentri_l1"), true);
  EXPECT_EQ(page->CurrentLayout(), "TYPE_4");
  EXPECT_EQ(page->FilledIcons(), 8);  // the unpublished page is left out
  EXPECT_EQ(page->GetLessonNumLocalization(), "COMMON_TITLE_LESSON_PAGE 001");
  // Opening a page also moves the shared lesson state, which other screens read.
  EXPECT_EQ(*GlobalStateData::currentLessonState, LessonState::MOREPAGE);
}

TEST_F(OfflineScreensTest, PageIconsAreFilledWithTheLessonsProgress) {
  // Progress is stored before the page opens, so the icons are filled during the call and no frame
  // has to be stepped. Only page 2 is cleared, which is the icon at index 1.
  store.Put({"vaz_zentri_l1", {"vaz_zentri_l1_p2"}, ""});
  auto* page = Engine::GameObject::Create("Page")->AddComponent<OfflineMoreLessonPageManager>();
  page->LessonPageInitialization(*Orvane::MasterTableVazLesson::GetInfo("vaz_zentri_l1"), true);
  auto* layout = page->CurrentPage();
  ASSERT_NE(layout, nullptr);
  // At least nine icons are needed for the loop to meet one that must be hidden; with exactly
  // eight it would prove nothing about the icons left over.
  ASSERT_GE(layout->exerciseIconList.size(), 9u);
  for (std::size_t i = 0; i < layout->exerciseIconList.size(); ++i)
    EXPECT_EQ(layout->exerciseIconList[i]->gameObject()->activeSelf(), i < 8) << i;
  EXPECT_EQ(layout->exerciseIconList[0]->exercisePageMid, "vaz_zentri_l1_p1");
  ASSERT_TRUE(layout->exerciseIconList[1]->clearIcon);
  EXPECT_TRUE(layout->exerciseIconList[1]->clearIcon->activeSelf());
  EXPECT_FALSE(layout->exerciseIconList[2]->clearIcon->activeSelf());
  // The transform is handed out as its base type, and the size exists only on the rectangle kind.
  auto* rect = dynamic_cast<Engine::RectTransform*>(layout->transform());
  ASSERT_NE(rect, nullptr);
  // Eight icons are within the first height step of TYPE_4, which reaches up to 10.
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, 910);

  // A lesson whose progress is not loaded yet fills its icons once it is.
  page->LessonPageInitialization(*Orvane::MasterTableVazLesson::GetInfo("vaz_rhyme_l1"), false);
  // The layout changes at once, but its icons wait for the progress. An empty page id on the first
  // icon shows that it has not been filled.
  auto* rhyme = page->CurrentPage();
  EXPECT_FALSE(layout->gameObject()->activeSelf());
  EXPECT_EQ(page->CurrentLayout(), "TYPE_1");
  EXPECT_EQ(rhyme->exerciseIconList[0]->exercisePageMid, "");
  // Frames pass before the progress arrives, so the waiting routine gets to run and find nothing.
  // The frames after Put let it notice the data and fill the icon.
  StepFrames(2);
  store.Put({"vaz_rhyme_l1", {}, ""});
  StepFrames(2);
  EXPECT_EQ(rhyme->exerciseIconList[0]->exercisePageMid, "vaz_rhyme_l1_p1");
  // The layout made before is kept and shown again.
  page->LessonPageInitialization(*Orvane::MasterTableVazLesson::GetInfo("vaz_zentri_l1"), false);
  // Comparing the pointers proves that the same object came back; a second TYPE_4 layout with
  // equal content would fail here.
  EXPECT_EQ(page->CurrentPage(), layout);
}

TEST_F(OfflineScreensTest, KeywordAndLessonInformationPopups) {
  auto* page = Engine::GameObject::Create("Page")->AddComponent<OfflineMoreLessonPageManager>();
  // This is a copy, so the keywords and colours set below reach the popup only through the
  // argument and leave the table and the page's own lesson alone.
  auto lesson = *Orvane::MasterTableVazLesson::GetInfo("vaz_zentri_l1");
  page->LessonPageInitialization(lesson, true);
  lesson.Keyword = {"one", "two"};
  lesson.ColorInfo = {"#FF0000"};
  page->OnClickedKeywordPopupButton(lesson);  // one colour only: no popup
  EXPECT_TRUE(KeywordPopup::keywordList->empty());
  // The popup needs two colour entries, and it counts them before it matters whether they can be
  // read. The first becomes the frame colour; the second cannot be parsed, so the lesson colour
  // keeps its default.
  lesson.ColorInfo = {"#FF0000", "not a colour"};
  page->OnClickedKeywordPopupButton(lesson);
  EXPECT_EQ(*KeywordPopup::keywordList, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(*KeywordPopup::frameColor, Engine::Color::red());
  EXPECT_EQ(*KeywordPopup::lessonColor, Engine::Color::black());  // the default stays

  // Takes no lesson: the texts come from the one the page was opened with.
  page->OnClickLessonInfo();
  EXPECT_EQ(Lessons::LessonInfoPopup::TitleString(), "Count");
  EXPECT_EQ(Lessons::LessonInfoPopup::LessonString(), "COMMON_TITLE_LESSON_PAGE 001");
  EXPECT_EQ(Lessons::LessonInfoPopup::BodyString(), "Count to ten.");
}

TEST_F(OfflineScreensTest, DebugButtonsClearTheActivityAndTheLesson) {
  bool logging = Engine::Log::IsEnabled();
  // The log has to be on before the main object is created, because the debug buttons are made
  // only then. The setting is shared by the whole process, so the old value is put back at the
  // end.
  Engine::Log::SetEnabled(true);
  Lessons::LessonSession::ChooseLesson("vaz_zentri_l1");
  auto* main = Engine::GameObject::Create("Main")->AddComponent<OfflineMainManager>();
  ASSERT_NE(main->debugButtons, nullptr);
  // Finds a button by name below the debug group and fires its click, so the listener wired by the
  // main screen is what runs.
  auto press = [main](const char* name) {
    main->debugButtons->transform()
        ->Find(name)
        ->gameObject()
        ->GetComponent<Engine::Button>()
        ->onClick.Invoke();
  };
  press("ClearButton");  // no last exercise: the lesson's first open page
  // The store had no entry for this lesson, so the press must have created one as well as marked
  // the page.
  ASSERT_NE(store.GetDataInfo("vaz_zentri_l1"), nullptr);
  EXPECT_TRUE(store.GetDataInfo("vaz_zentri_l1")->IsClearExercise("vaz_zentri_l1_p1"));

  store.Put({"vaz_rhyme_l1", {"vaz_rhyme_l1_p1"}, "vaz_rhyme_l1_p1"});  // a cleared Rhyme lesson
  press("PassLessonButton");
  // Passing a lesson takes effect after some time, so the clock is moved on before the result is
  // read.
  StepSeconds(1.2f);
  // The lesson looked up is the one after the lesson just put in the store, since the press is
  // expected to clear the next one.
  const LessonDataInfo* next = store.GetDataInfo("vaz_rhyme_l2");
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->IsClearExercise("vaz_rhyme_l2_p1"));
  Engine::Log::SetEnabled(logging);
}

TEST_F(OfflineScreensTest, TabsFollowTheCurriculum) {
  struct Case {
    const char* curriculum;
    int tab;
  };
  // Several curricula share a tab, and a name that is not known falls back to tab 0, the same as
  // Rhyme.
  for (const auto& c :
       {Case{"Rhyme", 0}, Case{"Zentri", 1}, Case{"Stem", 1}, Case{"Nature", 1}, Case{"Talk1", 2},
        Case{"Talk2", 2}, Case{"Sound", 3}, Case{"Read", 4}, Case{"Other", 0}})
    EXPECT_EQ(OfflineMainManager::GetCurriculumIndex(c.curriculum), c.tab) << c.curriculum;
  EXPECT_EQ(OfflineMainManager::GetCurriculumType(3), "Sound");
  // Tabs run from 0 to 4, so 5 is the first index without a curriculum and gives an empty name.
  EXPECT_EQ(OfflineMainManager::GetCurriculumType(5), "");
  EXPECT_EQ(OfflineMainManager::TabOfLesson("vaz_talk2_l3"), 2);
  EXPECT_EQ(OfflineMainManager::TabOfLesson("vaz_unknown"), 0);

  // One scroll step: the new position, the remembered one and the margin, then the expected move
  // and the position remembered afterwards.
  struct Move {
    float y, previous, margin;
    bool equalIsLower;
    int move;
    float after;
  };
  // With 500 remembered and margin 50, 400 is beyond 450 and gives 1, while 460 gives 0 and keeps
  // 500, so small steps add up until the margin is passed. At 500 or more the move is -1, except
  // that equalIsLower turns the equal position into 0.
  for (const auto& m : {Move{100, 500, 50, false, 1, 100}, Move{400, 500, 50, false, 1, 400},
                        Move{460, 500, 50, false, 0, 500}, Move{500, 500, 50, false, -1, 500},
                        Move{600, 500, 50, false, -1, 600}, Move{500, 500, 1, true, 0, 500},
                        Move{501, 500, 1, true, -1, 501}}) {
    // TabBarMove changes its second argument, and the case itself is constant, so it works on a
    // copy.
    float previous = m.previous;
    EXPECT_EQ(OfflineMainManager::TabBarMove(m.y, previous, m.margin, m.equalIsLower), m.move) << m.y;
    EXPECT_EQ(previous, m.after) << m.y;
  }
}

TEST_F(OfflineScreensTest, TheMainScreenSwitchesBetweenPageAndList) {
  bool logging = Engine::Log::IsEnabled();
  // Off before the main object is created, so that the check for missing debug buttons further
  // down holds.
  Engine::Log::SetEnabled(false);
  // The session is set first because the main screen takes its opening view, tab and lesson from
  // it.
  Lessons::LessonSession::ShowLessonPages();
  Lessons::LessonSession::ChooseLesson("vaz_zentri_l1");
  Engine::GameObject::Create("List")->AddComponent<OfflineMoreLessonListManager>();
  Engine::GameObject::Create("Page")->AddComponent<OfflineMoreLessonPageManager>();
  auto* main = Engine::GameObject::Create("Main")->AddComponent<OfflineMainManager>();
  // One frame lets the start-up code of the new objects run; the checks below depend on it.
  Step();
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_LESSONPOSTION),
            OfflineMainManager::kDefaultPositions);
  EXPECT_TRUE(main->pageShown);
  EXPECT_EQ(main->highlightedTab, 1);
  EXPECT_EQ(main->currentPageMid, "vaz_zentri_l1");
  main->OnClickLessonList(0);
  EXPECT_TRUE(main->listShown);
  EXPECT_FALSE(main->pageShown);
  EXPECT_EQ(*GlobalStateData::currentLessonState, LessonState::MORELESSON);
  // The restored list hides the tab bar, and the page's rule shows it again: the page is at its top.
  main->OnClickedNaviTabToggle(false);
  StepFrames(4);
  EXPECT_TRUE(main->tabBarShown);
  EXPECT_EQ(main->debugButtons, nullptr);  // the log is off
  Engine::Log::SetEnabled(logging);

  // The exit box's No brings the back button back after 0.1 seconds.
  main->OnClicked_backKeyBindingButton();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "POPUP_ASK_EXIT");
  EXPECT_FALSE(main->backButtonShown);
  MessageBoxPopup::ClickNoButton();
  // Only 0.05 of the 0.1 seconds have passed here, so the button must still be hidden. Three more
  // steps bring the total to 0.2 seconds.
  Step(0.05f);
  EXPECT_FALSE(main->backButtonShown);
  StepFrames(3, 0.05f);
  EXPECT_TRUE(main->backButtonShown);
  EXPECT_FALSE(*CommonGlobalStateData::block_button_click);
}

TEST_F(OfflineScreensTest, ALessonCardsStartButtonOpensItsOfflineLessonPage) {
  Lessons::LessonSession::ShowLessonList();
  auto* list = Engine::GameObject::Create("List")->AddComponent<OfflineMoreLessonListManager>();
  auto* page = Engine::GameObject::Create("Page")->AddComponent<OfflineMoreLessonPageManager>();
  auto* main = Engine::GameObject::Create("Main")->AddComponent<OfflineMainManager>();
  Step();
  ASSERT_TRUE(main->listShown);
  // Written after the first frame, since the main screen's start can itself store the default
  // positions.
  ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_LESSONPOSTION, OfflineMainManager::kDefaultPositions);
  list->content->transform()->SetLocalPosition({0, 120, 0});
  // The card's start button leads to the offline page only once this is installed, so it comes
  // before the click.
  InstallOfflineLessonPage();

  auto* card = Engine::GameObject::Create("Card")->AddComponent<Lessons::MoreLessonListContentInfo>();
  // The card is built by hand and needs its button before Initialization, which prepares the click
  // invoked below.
  card->playButton = Engine::GameObject::Create("playButton")->AddComponent<Engine::Button>();
  card->Initialization(*Orvane::MasterTableVazLesson::GetInfo("vaz_zentri_l1"), false);
  // This one click has to remember the list position, choose the lesson, open its page and make
  // the main screen swap its views. The checks below follow that chain.
  card->playButton->onClick.Invoke();

  EXPECT_EQ(*GlobalStateData::vaz_lesson_mid, "vaz_zentri_l1");
  EXPECT_EQ(*GlobalStateData::currentLessonState, LessonState::MOREPAGE);
  ASSERT_TRUE(page->CurrentLesson());
  EXPECT_EQ(page->CurrentLesson()->VazLessonMid, "vaz_zentri_l1");
  EXPECT_EQ(page->FilledIcons(), 8);
  EXPECT_TRUE(main->pageShown);
  EXPECT_FALSE(main->listShown);
  EXPECT_EQ(main->currentPageMid, "vaz_zentri_l1");
  // The position is stored as 120 in the third field because the lesson has level 3.
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_LESSONPOSTION),
            "Kivo Rhyme 1.1/Kivo Zentri.1/Kivo Zentri.1|120/Kivo Sound.1/Kivo Read.1");
}

// Covers the case with the log on; the case with the log off is checked in the test of the main
// screen.
TEST_F(OfflineScreensTest, DebugButtonsExistOnlyWhileLogging) {
  bool logging = Engine::Log::IsEnabled();
  Engine::Log::SetEnabled(true);
  auto* main = Engine::GameObject::Create("Main")->AddComponent<OfflineMainManager>();
  EXPECT_NE(main->debugButtons, nullptr);
  Engine::Log::SetEnabled(logging);
}

TEST_F(OfflineScreensTest, GoingOnlineNeedsANetwork) {
  auto* main = Engine::GameObject::Create("Main")->AddComponent<OfflineMainManager>();
  ConfigPlayerPrefs::setInt(CONFIGIDX::OFFLINE_MODE, 1);
  // An injected network state is followed by a poll so that the app sees the change before the
  // button is pressed.
  Engine::Reachability::Inject(Engine::NetworkReachability::NotReachable);
  Engine::Reachability::Poll();
  main->GoToOnlineMode();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "KIDSAPP_DASHBOARD_ONLINE_REQUIRED");
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::OFFLINE_MODE), 1);
  PressOk();
  Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Engine::Reachability::Poll();
  // Set-up may already have asked the version service, so the count is compared with this starting
  // value and not with a fixed number.
  std::size_t asked = peer.MessagesOf(1105).size();
  main->GoToOnlineMode();
  // The answer arrives over later frames, so the test steps until the restart is counted. The
  // offline flag must be cleared by then.
  ASSERT_TRUE(StepUntil([&] { return restarts == 1; }));
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::OFFLINE_MODE), 0);
  EXPECT_EQ(peer.MessagesOf(1105).size(), asked + 1) << "the version service was asked first";
  StepFrames(3);
  EXPECT_FALSE(Loaded(LoadingPopup::sceneName.c_str()));
}

// A network interface up and the services gone: asked once, the version service does not answer;
// the app says so and stays offline, where its lessons are.
TEST_F(OfflineScreensTest, GoingOnlineWithTheServicesUnreachableStaysOffline) {
  auto* main = Engine::GameObject::Create("Main")->AddComponent<OfflineMainManager>();
  ConfigPlayerPrefs::setInt(CONFIGIDX::OFFLINE_MODE, 1);
  struct Case {
    const char* what;
    std::function<void()> breakIt;
  };
  // The order matters: the error status repeats without limit, and stopping the server is not
  // undone, so that case comes last.
  for (const auto& [what, breakIt] : std::vector<Case>{
           {"an error status",
            [&] { peer.Inject({.kind = FaultKind::Status, .value = 503, .msgType = 1105, .times = -1}); }},
           {"no server", [&] { peer.Server().Stop(); }},
       }) {
    breakIt();
    std::size_t asked = peer.MessagesOf(1105).size();
    main->GoToOnlineMode();
    main->GoToOnlineMode();  // a second press while asking asks nothing more
    ASSERT_TRUE(WaitForBox()) << what;
    EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("OFFLINE_GO_ONLINE_UNREACHABLE")) << what;
    // At most one more message is allowed, not exactly one, because a stopped server receives
    // nothing at all.
    EXPECT_LE(peer.MessagesOf(1105).size(), asked + 1) << what;
    EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::OFFLINE_MODE), 1) << what;
    EXPECT_EQ(restarts, 0) << what;
    StepFrames(3);
    EXPECT_FALSE(Loaded(LoadingPopup::sceneName.c_str())) << what;
    // Closes the box before the next case, so that the next wait cannot be satisfied by the box of
    // this one.
    Tap("MessagePopupScene/Panel/OneButtonGroup/YesButton");
    Settle();
    EXPECT_FALSE(MessageBoxPopup::IsShowing()) << what;
  }
}

}  // namespace
