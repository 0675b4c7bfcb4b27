/*
 * Exercises the video screen in two ways. VideoScreenTest builds a small screen by hand and plays
 * a made-up 20 s clip on it, while VideoSceneTest loads the real scene with a decoded clip and
 * drives it through touches at pixel positions. In both, a video is handed over through
 * VideoDataStorage::videoInfo or by launching a song page, the screen is stepped until its player
 * plays, and the results are read from counters and lists that hooks in the fixture fill. The
 * launcher, its page and its finish come into play only in tests that call LaunchSongPage,
 * directly or through OpenSongPage. The hand-over has to be in place before the screen becomes
 * active.
 */
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "content/video/LanguageSetter.h"
#include "content/video/PlayingTimer.h"
#include "content/video/VideoController.h"
#include "content/video/VideoScene.h"
#include "content/video/VideoSetter.h"
#include "engine/popups/PopupSceneTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/launch/GoToExercise.h"
#include "lessons/state/FakeLearningEventsTest.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/tables/CatalogueTables.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/GeneratedClipTest.h"
#include "platform/device/Reachability.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

using Lessons::FakeLearningEvents;
using Lessons::GoToExercise;
using Lessons::LessonRoot;
using Lessons::VideoDataStorage;
using Lessons::VideoInfo;

namespace {

using namespace VeskMedia;

// A bare copy of the scene's state machine: the same "isOn" parameter and 0.3 s states, but no
// behaviours that move or fade anything. The 0.3 s length matters to the touch test, which taps
// once inside it and once after it.
std::shared_ptr<Engine::AnimatorController> ControlsAnimation() {
  auto controller = Engine::AnimatorController::Create("Controls");
  // No default is set here, whereas the scene's controller starts this parameter at true. So the
  // first touch on a hand-built screen shows the controls, and the first tap in the loaded scene
  // hides them.
  controller->AddParameter("isOn", Engine::AnimatorControllerParameterType::Bool);
  auto& layer = controller->AddLayer("Base");
  auto& hide = layer.AddState("Hide", Engine::AnimationClip::Create("hide", 0.3f));
  auto& show = layer.AddState("Show", Engine::AnimationClip::Create("show", 0.3f));
  hide.AddTransition("Show").AddCondition(Engine::AnimatorConditionMode::If, 0, "isOn");
  show.AddTransition("Hide").AddCondition(Engine::AnimatorConditionMode::IfNot, 0, "isOn");
  return controller;
}

// The video screen as the scene lays it out: the player with its picture under a canvas, the
// control layer beside it with its bars, next button, slider and language panel.
struct Screen {
  // The pointers only refer to objects in the tree under root and own nothing, so none may be used
  // once root is destroyed. languages stays null without language entries, and next stays null
  // without a next button.
  Engine::GameObject* root = nullptr;
  Engine::VideoPlayer* player = nullptr;
  VideoSetterBase* setter = nullptr;
  VideoController* controller = nullptr;
  SubtitleDisplayer* displayer = nullptr;
  LanguageSetter* languages = nullptr;
  Engine::Button* back = nullptr;
  Engine::Button* next = nullptr;
  Engine::Text* subText = nullptr;
  VideoTouch* touch = nullptr;
  VideoFader* fader = nullptr;

  // Player picks the setter under test, VideoSetter for lesson videos or VideoSetterSongs for the
  // song player. It is kept as a VideoSetterBase, so a cast back to VideoSetter holds only for a
  // screen built with that type.
  template <class Player>
  static Screen Build(bool withNextButton, std::vector<std::string> languageEntries = {},
                      std::shared_ptr<Engine::VideoClip> intro = nullptr) {
    Screen s;
    s.root = Engine::GameObject::Create("VideoScreen");
    // The tree stays inactive while it is put together, so the components start only when every
    // object and reference they may look for exists. Activating it earlier would start them with
    // the player, subtitle text or next button still unset.
    s.root->SetActive(false);
    s.root->AddComponent<Engine::Canvas>();
    auto* video = Engine::GameObject::Create("VideoPlayer", s.root->transform());
    s.player = video->AddComponent<Engine::VideoPlayer>();
    video->AddComponent<Engine::RawImage>();
    s.setter = video->AddComponent<Player>();
    auto* bar = Engine::GameObject::Create("Controller", s.root->transform());
    bar->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(ControlsAnimation());
    auto* under = Engine::GameObject::Create("UnderBar", bar->transform());
    Engine::GameObject::Create("PlayButton", under->transform())->AddComponent<Engine::Image>();
    Engine::GameObject::Create("RemainTime", under->transform())->AddComponent<Engine::Text>();
    Engine::GameObject::Create("AllTime", under->transform())->AddComponent<Engine::Text>();
    auto* sliderObject = Engine::GameObject::Create("Slider", under->transform());
    sliderObject->AddComponent<Engine::Slider>();
    sliderObject->AddComponent<VideoSlider>();
    auto* above = Engine::GameObject::Create("AboveTap", bar->transform());
    Engine::GameObject::Create("Title", above->transform())->AddComponent<Engine::Text>();
    s.back = Engine::GameObject::Create("BackButton", above->transform())->AddComponent<Engine::Button>();
    s.subText = Engine::GameObject::Create("SubText", bar->transform())->AddComponent<Engine::Text>();
    s.displayer = bar->AddComponent<SubtitleDisplayer>();
    // The displayer gets its player and text by reference here, just as the scene builder does it,
    // and both must be set before root is activated.
    s.displayer->vp = s.player;
    s.displayer->subText = s.subText;
    // The language controls exist only when a test asks for them. An empty list leaves the screen
    // without a LanguageSetter, which the playback tests do not need.
    if (!languageEntries.empty()) {
      s.languages = bar->AddComponent<LanguageSetter>();
      auto* setting = Engine::GameObject::Create("SettingButton", bar->transform());
      setting->AddComponent<Engine::Image>();
      s.languages->settingButton = setting->AddComponent<Engine::Button>();
      s.languages->onOffToggle =
          Engine::GameObject::Create("OnOff", bar->transform())->AddComponent<Engine::Toggle>();
      auto* panel = Engine::GameObject::Create("LanguagePanel", bar->transform());
      s.languages->languagePanel = panel;
      auto* group = Engine::GameObject::Create("Togglegroup", panel->transform());
      // Each entry is an object named after its language code with a "Toggle" child, the same
      // shape the scene builds. The entries keep the order of the list, so a test can address them
      // by child index.
      for (const auto& code : languageEntries) {
        auto* entry = Engine::GameObject::Create(code, group->transform());
        Engine::GameObject::Create("Toggle", entry->transform())->AddComponent<Engine::Toggle>();
      }
    }
    s.controller = bar->AddComponent<VideoController>();
    // Null for most tests, in which case the handed-over video plays at once. A clip set here
    // plays first, so it has to be in place before activation.
    s.controller->merrowbyClip = intro;
    s.fader = video->AddComponent<VideoFader>();
    if (withNextButton) {
      s.next = Engine::GameObject::Create("NextButton", bar->transform())->AddComponent<Engine::Button>();
      s.controller->nextBtn = s.next;
    }
    s.touch = Engine::GameObject::Create("Touch", s.root->transform())->AddComponent<VideoTouch>();
    // The screen comes to life on this line and takes up the hand-over. A test therefore calls
    // HandOver or LaunchSongPage before Build; a song player that finds no song goes back before
    // Build even returns.
    s.root->SetActive(true);
    return s;
  }
};

// Replaces the screen's ways out, which are going back, sending records and asking for the last
// page, with counters and lists that the tests read. Nothing leaves the process, and each test
// starts with fresh counts because gtest makes a new fixture object for it.
class VideoScreenTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::Reachability::Poll();
    *CommonGlobalStateData::appIdentificationMid = "Lumeno";
    // Leaving the screen is only counted, so the objects stay alive and a test can still inspect
    // them after the screen has gone back.
    VideoController::GoBack() = [this] { ++wentBack; };
    // The reference matters: the two assignments below must reach the shared hooks, and a copy
    // would leave the screen calling the old ones.
    auto& hooks = VideoRecordHooks::Current();
    hooks.sendLearningRecord = [this](const DataCollectionRhymeExerciseReq& r) { sent.push_back(r); };
    hooks.logPlayRecord = [this](const std::string& json) { played.push_back(json); };
    // lastPage is read when the question is asked, not here, so a test may set it any time before
    // the video ends.
    LessonRoot::Current().checkLastActivity = [this] { return lastPage; };
    // A clip without a file: 20 s long, 16 by 9, 30 frames a second. The timings in the tests
    // follow from the 20 s, for example 21 s of stepping to pass the end and 10 s for half.
    Engine::Resources::Register("song1/song1",
                                std::make_shared<Engine::VideoClip>("song1", 20.0, 16, 9, 30.0));
    // The row's version is 3 while HandOver passes 2 and the launched page gives 1, so a version
    // found in a record or in CurrentInfo shows which source it came from. The database lives only
    // until SetUp returns, so the table has to be loaded before that.
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(
        "CREATE TABLE songs (songs_mid INTEGER, version INTEGER, file_name TEXT, name TEXT, category TEXT, "
        "songs_content_open INTEGER, release_date TEXT, length TEXT, view_count INTEGER, customize TEXT);"
        "INSERT INTO songs (songs_mid, version, file_name, name) VALUES (501, 3, 'song1', 'Song One');");
    Orvane::MasterTableSongs::Load(db);
  }
  void TearDown() override {
    // Registered resources outlast a test, so the clip and both subtitle paths are removed here. A
    // subtitle left behind would make a later test find a language it expects to be missing.
    for (auto path : {"song1/song1", "song1/song1_us", "Subtitles/song1_kr"})
      Engine::Resources::Unregister(path);
    PopupTest::TearDown();
  }
  // The lesson video the launcher hands over.
  void HandOver(std::function<void(bool)> onComplete = nullptr,
                std::function<void()> onDataCollection = nullptr) {
    *VideoDataStorage::videoInfo =
        VideoInfo("song1", "Song One", 501, 2, std::move(onComplete), std::move(onDataCollection));
  }
  // Frames until the player plays (the loading popup comes first).
  bool WaitPlaying(const Screen& s) {
    // At most 200 frames, so a player that never starts gives false and a failed assertion instead
    // of an endless loop.
    for (int i = 0; i < 200 && !s.player->isPlaying(); ++i) Step();
    return s.player->isPlaying();
  }

  // A song page launched the way the lesson map launches it.
  void LaunchSongPage() {
    // The page's last argument, 501, is the songs_mid of the row loaded in SetUp. That link is how
    // the launcher gets from page "s1" to the file name "song1".
    LessonTables::Load(LessonTables::Lesson("vaz_rhyme_a") +
                       LessonTables::Page("s1", "vaz_rhyme_a", 1, "song", 10, 501));
    // The fake is installed before GoExercise so that it also catches what the launch itself
    // reports. The launcher then fills the hand-over, which a screen opened afterwards consumes.
    learning = FakeLearningEvents::Install();
    LessonRoot::Current().clearExercise = [this](LessonRoot::Action) { ++cleared; };
    launcher.GoExercise("s1");
  }

  GoToExercise launcher;
  std::shared_ptr<FakeLearningEvents> learning;  // the launcher's records, once a song page is launched
  // How often the launcher's finish asked the lesson to clear the exercise. It stays 0 unless
  // LaunchSongPage has set the hook.
  int cleared = 0;
  int wentBack = 0;
  bool lastPage = false;
  // The records the player sends itself. An empty list is a result too: it shows that the
  // launcher's own record took their place.
  std::vector<DataCollectionRhymeExerciseReq> sent;
  // The play records as JSON text, which are separate from the learning records in sent.
  std::vector<std::string> played;
};

TEST_F(VideoScreenTest, ALessonVideoWatchedToItsEndIsCompleteAndGoesBack) {
  std::vector<bool> completions;
  HandOver([&](bool done) { completions.push_back(done); });
  auto s = Screen::Build<VideoSetter>(false);
  ASSERT_TRUE(WaitPlaying(s));
  EXPECT_TRUE(VideoDataStorage::videoInfo->IsNullOrEmpty());  // consumed
  EXPECT_TRUE(static_cast<VideoSetter*>(s.setter)->IsPlayerView());
  // One second more than the clip's 20 s, so the end is passed whatever fraction of a frame the
  // start took.
  StepSeconds(21);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].isCompleted);
  EXPECT_DOUBLE_EQ(sent[0].exercisePercentage, 1.0);
  EXPECT_EQ(sent[0].version, 2);
  EXPECT_EQ(wentBack, 1);
  // The callback hears false although the record above says completed: without the launcher's next
  // step, the end of the video leaves by the same route as going back. The launcher tests below
  // get true.
  EXPECT_EQ(completions, std::vector<bool>{false});
  ASSERT_EQ(played.size(), 1u);
  EXPECT_NE(played[0].find("\"playingPercentage\":1"), std::string::npos);
  EXPECT_EQ(VideoDataStorage::videoPlayData->videoMid, 501);
  EXPECT_FALSE(s.player->isPlaying());
}

TEST_F(VideoScreenTest, TheBackButtonOfALessonVideoRecordsOnceAndWaitsForTheEnd) {
  HandOver();
  auto s = Screen::Build<VideoSetter>(false);
  ASSERT_TRUE(WaitPlaying(s));
  StepSeconds(10);
  // Ten of 20 s are played, so the recorded share should be near 0.5; the bounds of 0.4 and 0.6
  // leave room for the frames spent starting.
  s.back->onClick.Invoke();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(sent[0].isCompleted);
  EXPECT_GT(sent[0].exercisePercentage, 0.4);
  EXPECT_LT(sent[0].exercisePercentage, 0.6);
  EXPECT_FALSE(s.back->gameObject()->activeSelf());
  // Exit position in milliseconds.
  EXPECT_NEAR(static_cast<double>(VideoDataStorage::videoPlayData->exitPlayingSec), 10000, 200);
  // The press records and hides the button but does not leave yet. The 11 s stepped below carry
  // the video past its end, and only then is going back counted.
  EXPECT_EQ(wentBack, 0);
  StepSeconds(11);
  EXPECT_EQ(sent.size(), 1u);  // the end finds the records made
  EXPECT_EQ(wentBack, 1);
}

TEST_F(VideoScreenTest, TheLauncherOnTheLastPagePressesNextAtTheEnd) {
  *CommonGlobalStateData::appIdentificationMid = "Launcher";
  // Together with the "Launcher" id this selects the branch in which the end of the video finishes
  // the page by itself, without waiting for a press.
  lastPage = true;
  std::optional<bool> done;
  int launcherRecords = 0;
  HandOver([&](bool d) { done = d; }, [&] { ++launcherRecords; });
  auto s = Screen::Build<VideoSetter>(true);
  ASSERT_TRUE(WaitPlaying(s));
  StepSeconds(21);
  EXPECT_EQ(done, true);
  // The hand-over's data collection action runs once and sent stays empty, so the watch is
  // recorded by one side only.
  EXPECT_EQ(launcherRecords, 1);
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(s.next->gameObject()->activeSelf());
  EXPECT_EQ(wentBack, 0);
}

TEST_F(VideoScreenTest, TheLauncherShowsTheNextButtonWhenMorePagesFollow) {
  *CommonGlobalStateData::appIdentificationMid = "Launcher";
  std::optional<bool> done;
  HandOver([&](bool d) { done = d; });
  auto s = Screen::Build<VideoSetter>(true);
  ASSERT_TRUE(WaitPlaying(s));
  // Hidden while the video plays and shown at its end, when the controls come up with it. The
  // callback stays unset until the button is pressed, which is why done is an optional and not a
  // plain bool.
  EXPECT_FALSE(s.next->gameObject()->activeSelf());
  StepSeconds(21);
  EXPECT_TRUE(s.next->gameObject()->activeSelf());
  EXPECT_TRUE(s.controller->IsUiOn());
  EXPECT_FALSE(done.has_value());
  s.next->onClick.Invoke();
  EXPECT_EQ(done, true);
  EXPECT_TRUE(sent.empty());  // the launcher logs its own learning record
  EXPECT_EQ(played.size(), 1u);
}

TEST_F(VideoScreenTest, SongPlayer) {
  // No songs row has this id, so the song player finds nothing to play and goes back during Build.
  DataCollectionData::ExerciseID() = 999;
  auto missing = Screen::Build<VideoSetterSongs>(false);
  EXPECT_EQ(wentBack, 1);  // "No song information"
  EXPECT_FALSE(missing.player->isPlaying());
  // The first screen is removed and a frame run before the second is built, because both use the
  // same object names and names are how objects are found.
  Engine::Destroy(missing.root);
  Step();

  DataCollectionData::ExerciseID() = 501;
  std::vector<bool> completions;
  HandOver([&](bool d) { completions.push_back(d); });
  auto s = Screen::Build<VideoSetterSongs>(false);
  ASSERT_TRUE(WaitPlaying(s));
  StepSeconds(5);
  s.setter->RecordLog();
  s.setter->RecordLog();  // each time it is asked
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(VideoDataStorage::videoPlayData->exitPlayingSec, 5);  // whole seconds in the song player
  EXPECT_EQ(VideoDataStorage::videoPlayData->videoMid, 501);
  s.back->onClick.Invoke();
  EXPECT_EQ(wentBack, 2);
  // Two RecordLog calls and the back button make three completions. The first screen adds none,
  // since the hand-over was made after it. Likewise wentBack is 2: once for the missing song and
  // once for the button.
  EXPECT_EQ(completions.size(), 3u);
}

TEST_F(VideoScreenTest, ATouchWhileTheControlsAnimateIsIgnored) {
  HandOver();
  auto s = Screen::Build<VideoSetter>(false);
  ASSERT_TRUE(WaitPlaying(s));
  StepSeconds(1);
  Engine::PointerEventData e;
  s.touch->OnPointerDown(e);
  EXPECT_TRUE(s.controller->IsUiOn());
  // A single frame, far less than the 0.3 s of the show state, so the next touch falls inside the
  // animation and must change nothing. The 0.5 s stepped after that lets it finish, and the same
  // touch then hides the controls.
  Step();
  s.touch->OnPointerDown(e);  // the show animation still runs
  EXPECT_TRUE(s.controller->IsUiOn());
  StepSeconds(0.5f);
  s.touch->OnPointerDown(e);
  EXPECT_FALSE(s.controller->IsUiOn());
}

TEST_F(VideoScreenTest, TimeTextsAndTotalTime) {
  HandOver();
  auto s = Screen::Build<VideoSetter>(false);
  ASSERT_TRUE(WaitPlaying(s));
  s.controller->AnimateUI(true);
  // A little over three seconds, so the text is read clear of the moment it changes: 3.05 s is cut
  // to "0:03".
  StepSeconds(3.05f);
  auto* allTime = Engine::GameObject::Find("AllTime")->GetComponent<Engine::Text>();
  auto* remain = Engine::GameObject::Find("RemainTime")->GetComponent<Engine::Text>();
  EXPECT_EQ(allTime->text(), "0:20");
  EXPECT_EQ(remain->text(), "0:03");
  EXPECT_FLOAT_EQ(s.controller->TotalTime(), 20);
  auto* title = Engine::GameObject::Find("Title")->GetComponent<Engine::Text>();
  EXPECT_EQ(title->text(), "Song One");
}

TEST_F(VideoScreenTest, TheSceneLaysOutTheScreenAndPlaysWhatTheLauncherHandsOver) {
  VideoScene::Register();
  LaunchSongPage();
  ASSERT_EQ(VideoDataStorage::videoInfo->fileName, "song1");
  Engine::SceneManager::LoadScene(VideoScene::kSceneName);
  Step();
  auto* player = Engine::FindObjectOfType<Engine::VideoPlayer>();
  ASSERT_NE(player, nullptr);
  // The frames are counted here directly because WaitPlaying takes a hand-built Screen, and this
  // player was found in the loaded scene.
  for (int i = 0; i < 200 && !player->isPlaying(); ++i) Step();
  ASSERT_TRUE(player->isPlaying());
  auto* setter = Engine::FindObjectOfType<VideoSetter>();
  ASSERT_NE(setter, nullptr);
  const VideoInfo& info = setter->CurrentInfo();
  EXPECT_EQ(info.name, "Song One");
  EXPECT_EQ(info.contentId, 501);
  EXPECT_EQ(info.version, 1);  // the page's version
  EXPECT_FALSE(info.HasStreamingURL());
  // Consumed, keeping the launcher's record action.
  EXPECT_TRUE(VideoDataStorage::videoInfo->IsNullOrEmpty());
  // The file details are emptied when the screen takes them, but this action has to survive,
  // because the launcher's record is made through it when the child leaves.
  EXPECT_TRUE(VideoDataStorage::videoInfo->onDataCollection);
  StepSeconds(5);
  auto* title = Engine::GameObject::Find("Title")->GetComponent<Engine::Text>();
  EXPECT_EQ(title->text(), "Song One");
  Engine::GameObject::Find("BackButton")->GetComponent<Engine::Button>()->onClick.Invoke();
  // The launcher's own record replaces the player's, read from the play data the player left.
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(played.empty());
  EXPECT_NEAR(static_cast<double>(VideoDataStorage::videoPlayData->exitPlayingSec), 5000, 200);
  // Five of 20 s is a share of 0.25, so 0.2 is a lower bound with some slack for the start.
  EXPECT_GT(VideoDataStorage::videoPlayData->completionRate, 0.2);
  const auto& launcherRecords = learning->records;
  ASSERT_EQ(launcherRecords.size(), 1u);
  EXPECT_EQ(launcherRecords[0].first, "VideoDataCollection");
  // The expected number is taken from the stored play data rather than written as 5000, since the
  // exact millisecond depends on the frames. The check is that both sides report the same
  // position.
  EXPECT_NE(launcherRecords[0].second.find("\"videoLocation\":" +
                                           std::to_string(VideoDataStorage::videoPlayData->exitPlayingSec)),
            std::string::npos);
  EXPECT_EQ(learning->heard, std::vector<std::string>{"close:back"});
  EXPECT_EQ(cleared, 1);  // the song's finish, not done
}

TEST_F(VideoScreenTest, TheSongPlayerCallsTheLaunchersFinish) {
  // The song player looks its song up by this id, not by the page, so it is set to the same 501
  // that the launched page carries.
  DataCollectionData::ExerciseID() = 501;
  LaunchSongPage();
  auto s = Screen::Build<VideoSetterSongs>(false);
  ASSERT_TRUE(WaitPlaying(s));
  EXPECT_EQ(s.setter->CurrentInfo().fileName, "song1");
  StepSeconds(5);
  s.back->onClick.Invoke();
  EXPECT_EQ(sent.size(), 1u);  // the song player always sends its own record
  EXPECT_EQ(VideoDataStorage::videoPlayData->videoMid, 501);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(wentBack, 1);
}

TEST_F(VideoScreenTest, AnIntroClipPlaysBeforeTheVideo) {
  auto intro = std::make_shared<Engine::VideoClip>("intro", 2.0, 16, 9, 30.0);
  HandOver();
  auto s = Screen::Build<VideoSetter>(false, {}, intro);
  ASSERT_TRUE(WaitPlaying(s));
  EXPECT_EQ(s.player->clip, intro);
  // The intro lasts 2 s, so after 2.5 s the song has been running for at most about half a second.
  // A time under 1 s shows that it began at its start and did not carry on from the intro's
  // position.
  StepSeconds(2.5f);
  ASSERT_TRUE(s.player->isPlaying());
  EXPECT_EQ(s.player->clip->name(), "song1");
  EXPECT_LT(s.player->time(), 1.0);
  EXPECT_TRUE(sent.empty());  // the intro's end is not the video's
}

TEST_F(VideoScreenTest, PictureAndSoundFadeInAndOut) {
  HandOver();
  auto s = Screen::Build<VideoSetter>(false);
  ASSERT_TRUE(WaitPlaying(s));
  auto* picture = s.player->GetComponent<Engine::RawImage>();
  auto* sound = s.player->GetComponent<Engine::AudioSource>();
  // Halfway through the fade at the start, so brightness is expected near 0.5. The volume is
  // compared with the picture's red value because both follow the same fade.
  StepSeconds(0.5f);
  EXPECT_GT(picture->color().r, 0.3f);
  EXPECT_LT(picture->color().r, 0.7f);
  EXPECT_NEAR(sound->volume(), picture->color().r, 0.01f);
  StepSeconds(5);
  EXPECT_FLOAT_EQ(picture->color().r, 1);
  s.controller->ShowTotalTime();
  // 0.5 + 5 + 14 = 19.5 s of the 20 s clip, so the sound must already be on its way down.
  StepSeconds(14);  // half a second before the end
  EXPECT_LT(sound->volume(), 0.7f);
}

// Puts subtitle text where the screen looks for it without a file on disk. The path ends in the
// clip's name and a language code, and a path used here also belongs in TearDown's list or must be
// unregistered by the test.
void RegisterSubtitle(const std::string& path, const std::string& text) {
  Engine::Resources::Register(path, std::make_shared<Engine::TextAsset>("srt", std::string_view(text)));
}

TEST_F(VideoScreenTest, SubtitleLanguagesAndDisplay) {
  RegisterSubtitle(
      "song1/song1_us",
      "1\n00:00:01,000 --> 00:00:04,000\nHello\nthere\n\n2\n00:00:05,000 --> 00:00:08,000\nBye\n");
  // The Korean text lies under "Subtitles/" while the English one lies beside the clip, so both
  // places a subtitle can be found are covered. The entry is named "KR" and the path ends in "kr",
  // so the match must not depend on case.
  RegisterSubtitle("Subtitles/song1_kr", "1\n00:00:01,000 --> 00:00:04,000\nAnnyeong\n");
  HandOver();
  auto s = Screen::Build<VideoSetter>(false, {"jp", "KR", "us"});
  ASSERT_TRUE(WaitPlaying(s));
  auto* group = s.languages->languagePanel->transform()->Find("Togglegroup");
  EXPECT_FALSE(group->GetChild(0)->gameObject()->activeSelf());  // no Japanese text
  EXPECT_TRUE(group->GetChild(1)->gameObject()->activeSelf());
  EXPECT_TRUE(group->GetChild(2)->gameObject()->activeSelf());
  // The first entry is not an available language: none is chosen until the child picks one.
  EXPECT_EQ(s.languages->SelectedLanguage(), eLanguage::NONE);
  EXPECT_FALSE(s.languages->languagePanel->activeSelf());
  // Switching subtitles on is not enough: with no language chosen there is still nothing to show.
  // Both the switch and a language are needed.
  s.languages->onOffToggle->SetIsOn(true);
  EXPECT_FALSE(s.displayer->IsShowSubtitle());
  // The panel is still closed, so the search is told to include inactive objects; otherwise it
  // would not find the toggle.
  group->GetChild(2)->GetComponentInChildren<Engine::Toggle>(true)->SetIsOn(true);
  EXPECT_EQ(s.languages->SelectedLanguage(), eLanguage::US);
  EXPECT_TRUE(s.displayer->IsShowSubtitle());
  StepSeconds(1.5f);
  EXPECT_EQ(s.subText->text(), "Hello\nthere");
  EXPECT_GT(s.displayer->Alpha(), 0.9f);
  // 1.5 + 2.3 = 3.8 s, which is 0.2 s before the first block ends, so its words are more than half
  // faded. The next 1.5 s lead to 5.3 s, inside the second block, which starts at 5 s.
  StepSeconds(2.3f);  // fading out before 4 s
  EXPECT_LT(s.displayer->Alpha(), 0.5f);
  StepSeconds(1.5f);
  EXPECT_EQ(s.subText->text(), "Bye");
  s.languages->onOffToggle->SetIsOn(false);
  // Switching off clears the words at once instead of leaving them until the block's end.
  EXPECT_EQ(s.subText->text(), "");
  EXPECT_FALSE(s.displayer->IsShowSubtitle());
  s.languages->ClickSettingButton();
  EXPECT_TRUE(s.languages->languagePanel->activeSelf());
}

TEST_F(VideoScreenTest, NoSubtitlesHideTheSettingButton) {
  HandOver();
  auto s = Screen::Build<VideoSetter>(false, {"us"});
  ASSERT_TRUE(WaitPlaying(s));
  // The image is switched off and not the object. The button's sign is part of that image, so
  // nothing of it remains to be seen.
  EXPECT_FALSE(s.languages->settingButton->GetComponent<Engine::Image>()->enabled());
}

TEST_F(VideoScreenTest, PlayingTimerWatchedAll) {
  auto* go = Engine::GameObject::Create("Timer");
  auto* player = go->AddComponent<Engine::VideoPlayer>();
  player->clip = std::make_shared<Engine::VideoClip>("clip", 60.0, 16, 9, 30.0);
  auto* timer = go->AddComponent<PlayingTimer>();
  // 49 s of a 60 s clip do not count as watched, 50.5 s do, so the limit lies between the two.
  // 50.5 / 60 is about 0.84, within 0.05 of the 50 / 60 checked below.
  StepSeconds(49);
  EXPECT_FALSE(timer->IsWatchedAllVideo());
  StepSeconds(1.5f);
  EXPECT_TRUE(timer->IsWatchedAllVideo());
  EXPECT_NEAR(timer->Percent(), 50.0 / 60, 0.05);
  player->Pause();
  // The timer counts time spent playing, not time passed: two seconds of pause must leave it
  // exactly where it was.
  float at = timer->PlayingTime();
  StepSeconds(2);
  EXPECT_FLOAT_EQ(timer->PlayingTime(), at);
}

// ---- the scene as the app shows it, on a decoded clip ----

struct PixelBox {
  // Edges in screen pixels with y growing upwards from the lower edge, so the bottom bar starts at
  // y0 = 0 and the top strip ends at y1 = the screen's height.
  float x0, y0, x1, y1;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  bool Meets(const PixelBox& o) const {
    return x0 < o.x1 - 1 && o.x0 < x1 - 1 && y0 < o.y1 - 1 && o.y0 < y1 - 1;
  }
};

// Corners 0 and 2 are diagonal opposites, so they are enough to span the box, and taking the
// minimum and maximum makes their order irrelevant. The object must have a RectTransform, since
// the cast is not checked.
PixelBox BoxOf(const Engine::GameObject* go) {
  Engine::Vector3 c[4];
  static_cast<const Engine::RectTransform*>(go->transform())->GetWorldCorners(c);
  return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
          std::max(c[0].y, c[2].y)};
}

// Null both for a path that does not exist and for an object that is inactive itself or through a
// parent. Bars that have slid away are only transparent and moved, so they still count as shown
// here.
Engine::GameObject* Shown(const std::string& path) {
  auto* go = Engine::GameObject::Find(path);
  return go && go->activeInHierarchy() ? go : nullptr;
}

// A finger down at a point of the screen, and up a frame later.
void TouchAt(Engine::Vector2 at) {
  Engine::Input::TouchDown(0, at);
  Engine::Runtime::StepFrames(1, 0.05f);
  Engine::Input::TouchUp(0);
  // Two more frames after the release, so that the click has been handled before the caller checks
  // its effect.
  Engine::Runtime::StepFrames(2, 0.05f);
}

// The touch goes to whatever lies on top at that pixel, so a control that is covered or off the
// screen fails its test. A failed assertion ends only this helper, and the calling test goes on.
void TapCentre(const std::string& path) {
  auto* go = Shown(path);
  ASSERT_NE(go, nullptr) << path << " is not shown";
  auto box = BoxOf(go);
  TouchAt({(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2});
}

// Six seconds, a colour each, no sound: the frame clock moves the decoded video.
const std::vector<Engine::TestClips::Rgb> kSeconds{{220, 40, 40},  {40, 200, 60},  {40, 60, 220},
                                                   {230, 220, 40}, {200, 60, 200}, {40, 210, 210}};

std::string RgbText(Engine::TestClips::Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Adds a clip that is really decoded to the counters and the launcher of the base fixture.
// Decoding takes real time, so these tests advance with StepReal and StepRealUntil, which pause
// between frames.
class VideoSceneTest : public VideoScreenTest {
 protected:
  // The song page's clip decoded from an MP4 of `width` × `height`, with one subtitle block.
  void UseDecodedClip(int width, int height) {
    Engine::TestClips::ClipPlan plan;
    plan.width = width;
    plan.height = height;
    // One colour for each second, so the colour drawn tells which second is on show. The silent
    // tones are given the same count as the colours.
    plan.colours = kSeconds;
    plan.tones.assign(kSeconds.size(), 0);
    plan.audio = false;
    // The made-up clip from SetUp is taken out first, and the decoded one goes under the same
    // path, so the launcher and the songs table need no change.
    Engine::Resources::Unregister("song1/song1");
    Engine::Resources::Register("song1/song1",
                                Engine::VideoClip::FromFile(Engine::TestClips::Make(plan), "song1"));
    RegisterSubtitle("song1/song1_us", "1\n00:00:00,200 --> 00:00:05,000\nOld MacDonald\nhad a farm\n");
  }
  // The song page opened from its lesson page, stepped until it plays.
  Engine::VideoPlayer* OpenSongPage() {
    VideoScene::Register();
    LaunchSongPage();
    Engine::SceneManager::LoadScene(VideoScene::kSceneName);
    Step();
    Engine::VideoPlayer* player = nullptr;
    StepRealUntil([&] {
      // Looked up afresh on every frame, because the player exists only once the scene has loaded.
      // After a timeout the result can be null or a player that does not play, so callers assert
      // both.
      player = Engine::FindObjectOfType<Engine::VideoPlayer>();
      return player && player->isPlaying();
    });
    // The controls' hide animation, which holds taps back, is over by then.
    StepReal(0.4f);
    return player;
  }
  // Frames of `dt`, a moment for the decoder between them, until `done` (false after 20 s).
  template <class F>
  bool StepRealUntil(F done, float dt = 0.05f) {
    // The limit is real time while dt is the frame clock's time. The condition is checked before
    // each step, so one that already holds costs no frame.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Engine::Runtime::Step(dt);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  void StepReal(float seconds) {
    float left = seconds;
    // The countdown runs inside the condition, one subtraction before each frame of 0.05 s, so 1 s
    // is about twenty frames.
    StepRealUntil([&] { return (left -= 0.05f) < 0; });
  }
  // The centre pixel of what the player drew.
  static Engine::TestClips::Rgb Drawn(const Engine::VideoPlayer& p) {
    auto px = p.targetTexture->pixels();
    int w = p.targetTexture->width(), h = p.targetTexture->height();
    // Four bytes to a pixel, rows one after another. For a 64 by 36 picture the centre is (18 * 64
    // + 32) * 4 = byte 4736, and its first three bytes are red, green and blue.
    std::size_t i = (static_cast<std::size_t>(h / 2) * w + w / 2) * 4;
    return {px[i], px[i + 1], px[i + 2]};
  }
  static bool Near(Engine::TestClips::Rgb a, Engine::TestClips::Rgb b) {
    // Encoding shifts colours a little, so 20 in each channel is allowed. Any two colours in
    // kSeconds differ by far more in at least one channel, so they cannot be mistaken for each
    // other.
    return std::abs(a.r - b.r) <= 20 && std::abs(a.g - b.g) <= 20 && std::abs(a.b - b.b) <= 20;
  }
  // Every picture and word drawn now, with its box.
  static std::vector<std::pair<std::string, PixelBox>> DrawnGraphics() {
    std::vector<std::pair<std::string, PixelBox>> drawn;
    for (auto* g : Engine::FindObjectsOfType<Engine::Graphic>()) {
      // A graphic counts as drawn only if its own colour and its renderer's alpha together leave
      // something to see, which drops the transparent touch area. The next check drops the
      // contents of hidden bars, whose alpha sits on the group above them.
      if (!g->isActiveAndEnabled() || g->color().a * g->rendererColor().a <= 0.01f) continue;
      if (Engine::CanvasGroupsAbove(g).alpha <= 0.01f) continue;
      if (auto* text = dynamic_cast<Engine::Text*>(g); text && text->text().empty()) continue;
      drawn.emplace_back(g->gameObject()->name(), BoxOf(g->gameObject()));
    }
    return drawn;
  }
};

struct Shape {
  const char* name;
  int width, height;
};
// All are 1080 high and differ in width only, so limits taken from the height are the same on each
// of them.
const Shape kShapes[] = {{"16:9", 1920, 1080}, {"4:3", 1440, 1080}, {"19.5:9", 2340, 1080}};

TEST_F(VideoSceneTest, ThePictureKeepsItsShapeAndTheControlsAndSubtitlesLieWholeOnEveryScreen) {
  struct Clip {
    int width, height;
  };
  // The two clips are 16:9 and 4:3, so among the six pairs the picture sometimes fills the screen,
  // sometimes leaves bands above and below, and sometimes at the sides.
  for (auto clip : {Clip{64, 36}, Clip{48, 36}})
    for (const auto& shape : kShapes) {
      SCOPED_TRACE(std::string(shape.name) + " screen, clip " + std::to_string(clip.width) + " x " +
                   std::to_string(clip.height));
      Engine::Screen::SetResolution(shape.width, shape.height);
      UseDecodedClip(clip.width, clip.height);
      auto* player = OpenSongPage();
      ASSERT_TRUE(player && player->isPlaying());
      const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
      // The controls show from the start; the first subtitle fades in meanwhile.
      StepReal(0.6f);
      auto* controller = Engine::FindObjectOfType<VideoController>();
      ASSERT_TRUE(controller->IsUiOn());

      // The decoded pictures go into the texture the picture shows, at the clip's own shape.
      auto* picture = player->GetComponent<Engine::RawImage>();
      ASSERT_TRUE(player->targetTexture);
      EXPECT_EQ(picture->texture(), player->targetTexture);
      // The shapes are compared by cross multiplication, which stays in whole numbers. Both clips
      // are below the 1920 by 1080 limit, so the texture has the clip's own size.
      EXPECT_EQ(player->targetTexture->width() * clip.height, player->targetTexture->height() * clip.width);
      // The colour of the second played (or, just after a second's start, of the one before).
      auto second = static_cast<std::size_t>(player->time());
      ASSERT_LT(second, kSeconds.size());
      EXPECT_TRUE(Near(Drawn(*player), kSeconds[second]) ||
                  (second > 0 && Near(Drawn(*player), kSeconds[second - 1])))
          << RgbText(Drawn(*player)) << " at " << player->time() << " s";
      // As large as the screen allows, centred, its shape kept.
      auto shown = BoxOf(player->gameObject());
      EXPECT_NEAR(shown.width() / shown.height(), static_cast<float>(clip.width) / clip.height, 0.01f);
      EXPECT_TRUE(std::fabs(shown.width() - w) < 1.5f || std::fabs(shown.height() - h) < 1.5f);
      EXPECT_GE(shown.x0, -1);
      EXPECT_GE(shown.y0, -1);
      EXPECT_LE(shown.x1, w + 1);
      EXPECT_LE(shown.y1, h + 1);
      EXPECT_NEAR(shown.x0 + shown.x1, w, 1.5f);
      EXPECT_NEAR(shown.y0 + shown.y1, h, 1.5f);

      // Nothing drawn past the screen's edges.
      auto drawn = DrawnGraphics();
      for (const auto& [name, box] : drawn)
        EXPECT_TRUE(box.x0 >= -1 && box.y0 >= -1 && box.x1 <= w + 1 && box.y1 <= h + 1)
            << name << " runs past the edge: " << box.x0 << ", " << box.y0 << " to " << box.x1 << ", "
            << box.y1;
      // The bottom bar's controls side by side, the top strip's back button clear of the title's words.
      const char* row[] = {"PlayButton", "RemainTime", "Slider", "AllTime", "SettingButton"};
      for (std::size_t i = 0; i + 1 < std::size(row); ++i) {
        auto a = BoxOf(Shown(std::string("VideoCanvas/Screen/Controller/UnderBar/") + row[i]));
        auto b = BoxOf(Shown(std::string("VideoCanvas/Screen/Controller/UnderBar/") + row[i + 1]));
        // Each control must end before the next begins, with one pixel allowed for rounding.
        // Neighbours in order are enough, since that keeps the whole row apart.
        EXPECT_LE(a.x1, b.x0 + 1) << row[i] << " meets " << row[i + 1];
      }
      auto under = BoxOf(Shown("VideoCanvas/Screen/Controller/UnderBar"));
      auto above = BoxOf(Shown("VideoCanvas/Screen/Controller/AboveTap"));
      // The bars cover no more than a fifth of the screen's height each.
      EXPECT_LE(under.height(), h / 5);
      EXPECT_LE(above.height(), h / 5);
      EXPECT_NEAR(under.y0, 0, 1);
      EXPECT_NEAR(above.y1, h, 1);

      // The subtitle shows whole above the bottom bar, large enough to read from across a room.
      auto* words =
          Shown("VideoCanvas/Screen/Controller/Subtitles/SubtitleText")->GetComponent<Engine::Text>();
      EXPECT_EQ(words->text(), "Old MacDonald\nhad a farm");
      EXPECT_GT(words->rendererColor().a, 0.9f);
      EXPECT_EQ(words->truncatedFrom(), 0);
      auto plate = BoxOf(Shown("VideoCanvas/Screen/Controller/Subtitles/SubtitlePlate"));
      // In canvas units the plate's lower edge stands at 100 - 8 = 92 while the bar is 90 high, so
      // the gap is only two units.
      EXPECT_GE(plate.y0, under.y1 - 1);
      EXPECT_GE(plate.width(), 100);
      // Font sizes are in canvas units and the scale turns them into pixels. At 1080 the subtitle
      // needs 54 pixels, so its size of 40 calls for a scale of at least 1.35. The time text of 30
      // needs 37.8, which a scale of 1.26 already gives.
      float pixelsPerUnit = words->canvas()->rootCanvas()->scaleFactor();
      EXPECT_GE(static_cast<float>(words->fontSize()) * pixelsPerUnit, 0.05f * h);
      auto* remain = Shown("VideoCanvas/Screen/Controller/UnderBar/RemainTime")->GetComponent<Engine::Text>();
      EXPECT_GE(static_cast<float>(remain->fontSize()) * pixelsPerUnit, 0.035f * h);

      // Hidden again by a tap, the bars leave the picture and the subtitle moves down to the edge.
      TapCentre("VideoCanvas/Screen/Touch");
      StepReal(0.6f);
      EXPECT_FALSE(controller->IsUiOn());
      for (const auto& [name, box] : DrawnGraphics())
        EXPECT_TRUE(name != "PlayButton" && name != "BackButton" && name != "Slider")
            << name << " still shows";
      // under was measured while the bar was still up, so half its top edge is 45 canvas units.
      // The lowered plate stands at 22 - 8 = 14.
      EXPECT_LT(BoxOf(Shown("VideoCanvas/Screen/Controller/Subtitles/SubtitlePlate")).y0, under.y1 / 2);
      // Each round registers the subtitle again, so it is taken away here; the clip is taken away
      // inside UseDecodedClip.
      Engine::Resources::Unregister("song1/song1_us");
    }
  // The resolution outlives the test, so it is set back to the size that other tests reckon with.
  Engine::Screen::SetResolution(1920, 1080);
}

TEST_F(VideoSceneTest, TheControlBarPausesSeeksAndLeavesTheRealPlayer) {
  UseDecodedClip(64, 36);
  auto* player = OpenSongPage();
  ASSERT_TRUE(player && player->isPlaying());
  auto* controller = Engine::FindObjectOfType<VideoController>();
  const std::string bar = "VideoCanvas/Screen/Controller/UnderBar/";
  // A tap on the picture hides the bars off the screen, and the next brings them back.
  ASSERT_TRUE(controller->IsUiOn());
  TapCentre("VideoCanvas/Screen/Touch");
  StepReal(0.5f);
  EXPECT_FALSE(controller->IsUiOn());
  // The button can still be found because hiding leaves it active, so its place is checked: its
  // top edge has gone below the bottom of the screen.
  EXPECT_LT(BoxOf(Shown(bar + "PlayButton")).y1, 1);
  TapCentre("VideoCanvas/Screen/Touch");
  StepReal(0.5f);
  EXPECT_TRUE(player->isPlaying());
  ASSERT_TRUE(controller->IsUiOn());
  // The button shows what a press will do: sStop, the pause sign, while playing and sPlay while
  // paused.
  EXPECT_EQ(Shown(bar + "PlayButton")->GetComponent<Engine::Image>()->sprite(), controller->sStop);

  TapCentre(bar + "PlayButton");
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(Shown(bar + "PlayButton")->GetComponent<Engine::Image>()->sprite(), controller->sPlay);
  double pausedAt = player->time();
  StepReal(1.0f);
  EXPECT_DOUBLE_EQ(player->time(), pausedAt);
  EXPECT_NEAR(player->length(), 6, 0.15);
  EXPECT_EQ(TextAt(bar + "AllTime"),
            VideoController::ConvertToTimeText(static_cast<float>(player->length())));
  TapCentre(bar + "PlayButton");
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(Shown(bar + "PlayButton")->GetComponent<Engine::Image>()->sprite(), controller->sStop);

  // A tap three quarters along the slider seeks there; the picture of that second follows.
  auto along = BoxOf(Shown(bar + "Slider/HandleArea"));
  // The tap is measured along the handle's area, not the whole slider, because that area is
  // shorter by one handle's width and is what the values 0 to 1 map onto. 0.75 of 6 s is 4.5 s.
  TouchAt({along.x0 + 0.75f * along.width(), (along.y0 + along.y1) / 2});
  EXPECT_NEAR(player->time(), 4.5, 0.3);
  // The position jumps at once but the picture follows when it has been decoded, so the colour of
  // the fifth second is waited for. Another 0.3 s still ends before 5 s, hence "0:04" below.
  ASSERT_TRUE(StepRealUntil([&] { return Near(Drawn(*player), kSeconds[4]); })) << RgbText(Drawn(*player));
  StepReal(0.3f);
  EXPECT_EQ(TextAt(bar + "RemainTime"), "0:04");
  auto handle = BoxOf(Shown(bar + "Slider/HandleArea/Handle"));
  // The expected place is worked out from the current time at this moment, because the video has
  // played on since the tap.
  EXPECT_NEAR((handle.x0 + handle.x1) / 2,
              along.x0 + controller->CurrentTime() / controller->TotalTime() * along.width(), 4);

  // The subtitle choice opens over the bar and closes again.
  TapCentre(bar + "SettingButton");
  ASSERT_NE(Shown("VideoCanvas/Screen/Controller/LanguagePanel"), nullptr);
  EXPECT_NE(Shown("VideoCanvas/Screen/Controller/LanguagePanel/Togglegroup/us"), nullptr);
  EXPECT_EQ(Shown("VideoCanvas/Screen/Controller/LanguagePanel/Togglegroup/kr"), nullptr);
  // Over the bar's right end, whole on the screen, as tall as its one language.
  auto panel = BoxOf(Shown("VideoCanvas/Screen/Controller/LanguagePanel"));
  auto english = BoxOf(Shown("VideoCanvas/Screen/Controller/LanguagePanel/Togglegroup/us/Toggle"));
  auto underBar = BoxOf(Shown("VideoCanvas/Screen/Controller/UnderBar"));
  EXPECT_GE(panel.y0, underBar.y1 - 1);
  EXPECT_LE(panel.x1, 1920);
  EXPECT_LE(panel.y1, 1080);
  EXPECT_TRUE(english.x0 >= panel.x0 && english.x1 <= panel.x1 && english.y0 >= panel.y0 &&
              english.y1 <= panel.y1);
  // The gap under the only language must be smaller than one row. With one language the panel is
  // 112 + 50 + 12 = 174 units high; space kept for the four hidden ones would add 200.
  EXPECT_LT(english.y0 - panel.y0, english.height());
  TapCentre(bar + "SettingButton");
  EXPECT_EQ(Shown("VideoCanvas/Screen/Controller/LanguagePanel"), nullptr);

  // Played to its end, the screen records and leaves.
  ASSERT_TRUE(StepRealUntil([&] { return wentBack > 0; }));
  EXPECT_EQ(wentBack, 1);
  EXPECT_GT(VideoDataStorage::videoPlayData->completionRate, 0.2);
  EXPECT_LT(VideoDataStorage::videoPlayData->completionRate, 0.9);  // the skipped seconds do not count
}

TEST_F(VideoSceneTest, TheBackButtonLeavesWhereItIsDrawn) {
  UseDecodedClip(64, 36);
  auto* player = OpenSongPage();
  ASSERT_TRUE(player && player->isPlaying());
  TapCentre("VideoCanvas/Screen/Controller/AboveTap/BackButton");
  // The lesson player records and hands the leaving to the launcher's finish.
  EXPECT_EQ(learning->heard, std::vector<std::string>{"close:back"});
  EXPECT_EQ(cleared, 1);
  // The press also takes the button away, so a second tap cannot record or leave again.
  EXPECT_EQ(Shown("VideoCanvas/Screen/Controller/AboveTap/BackButton"), nullptr);
}

// The sample's own song (its made video, sound and subtitles) playing at every screen shape, once
// with its controls and once without, written as PNGs beside the scene walk's.
TEST_F(VideoSceneTest, TheSampleSongPlaysWithMovingPicturesAndSubtitlesAtEveryScreenShape) {
  ASSERT_TRUE(Engine::Resources::Load<Engine::VideoClip>("old_macdonald/old_macdonald"))
      << "the sample's videos are made with the sample content";
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // The row keeps the id 501, which LaunchSongPage asks for, but names the sample's files. The
  // launch therefore opens the sample song with no other change.
  db.exec(
      "CREATE TABLE songs (songs_mid INTEGER, version INTEGER, file_name TEXT, name TEXT, category TEXT, "
      "songs_content_open INTEGER, release_date TEXT, length TEXT, view_count INTEGER, customize TEXT);"
      "INSERT INTO songs (songs_mid, version, file_name, name) VALUES (501, 1, 'old_macdonald', "
      "'Old MacDonald Had a Farm');");
  Orvane::MasterTableSongs::Load(db);
  std::filesystem::path folder = LUMENO_SCREENS_DIR;
  std::filesystem::create_directories(folder);
  auto write = [&](const std::string& name) {
    // Captures the whole screen as last drawn, so it has to be called after the frames that bring
    // about the wanted state. An earlier picture of the same name is overwritten.
    auto png = Engine::ScreenCapture::CaptureScreenshotAsTexture()->EncodeToPNG();
    std::ofstream(folder / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  };
  for (const auto& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    Engine::Screen::SetResolution(shape.width, shape.height);
    auto* player = OpenSongPage();
    ASSERT_TRUE(player && player->isPlaying());
    std::string tag = shape.name;
    // A colon is not allowed in file names on every system, so "4:3" becomes "4x3".
    std::replace(tag.begin(), tag.end(), ':', 'x');
    // The first line is sung from 2 s on.
    ASSERT_TRUE(StepRealUntil([&] { return player->time() > 3.0; }));
    auto* words = Shown("VideoCanvas/Screen/Controller/Subtitles/SubtitleText")->GetComponent<Engine::Text>();
    EXPECT_EQ(words->text(), "Old MacDonald had a farm,\nE-I-E-I-O!");
    EXPECT_EQ(words->truncatedFrom(), 0);
    // Copied because the player goes on drawing into the same texture. A mere reference would show
    // the later picture on both sides of the comparison.
    std::vector<uint8_t> early(player->targetTexture->pixels().begin(),
                               player->targetTexture->pixels().end());
    write("video_song_" + tag + "_controls");
    TapCentre("VideoCanvas/Screen/Controller/UnderBar/SettingButton");
    write("video_song_" + tag + "_languages");
    // The language panel is closed before the tap that hides the controls, so the last picture
    // shows neither.
    TapCentre("VideoCanvas/Screen/Controller/UnderBar/SettingButton");
    TapCentre("VideoCanvas/Screen/Touch");
    ASSERT_TRUE(StepRealUntil([&] { return player->time() > 7.0; }));
    EXPECT_EQ(words->text(), "And on his farm he had a cow,\nE-I-E-I-O!");
    write("video_song_" + tag);
    // The picture moved on: the pixels of the cow where the house stood changed.
    auto later = player->targetTexture->pixels();
    ASSERT_EQ(later.size(), early.size());
    std::size_t changed = 0;
    // Goes pixel by pixel and ignores alpha. A pixel counts as changed when its three channel
    // differences add up to more than 48, so small encoding noise is left out.
    for (std::size_t i = 0; i + 3 < early.size(); i += 4)
      changed += std::abs(early[i] - later[i]) + std::abs(early[i + 1] - later[i + 1]) +
                     std::abs(early[i + 2] - later[i + 2]) >
                 48;
    // size / 4 is the number of pixels and a fiftieth of that is 2 %. For a 1280 by 720 picture,
    // more than 18432 pixels must have changed.
    EXPECT_GT(changed, early.size() / 4 / 50) << "the picture at 7 s is the one at 3 s";
    // Leaves the video scene before the next shape, so that the search for a player cannot find
    // the one from this round.
    Engine::SceneManager::LoadScene("Base");
    Step();
  }
  Engine::Screen::SetResolution(1920, 1080);
}

}  // namespace
