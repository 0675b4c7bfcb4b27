/*
 * Plays the paint bucket scene in a simulated world: a test loads a table row, opens a page, drags
 * pictures between screen points and steps frames until a flag of the manager or the mascot tells
 * that a stage is over. The row must be loaded before the page opens, because the manager reads
 * and checks it while it wakes. Results are read from the manager and its pictures, and from the
 * fixture's recorded events and root calls. Two tests repeat this at several screen shapes, and
 * the last one checks the plain rule functions without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "activities/colour/onecolor/OneColorScene.h"
#include "activities/colour/onecolor/ZentriOneColorGame.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "lessons/LessonTablesTest.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/HtmlColor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace ZentriExerciseOneColor {
namespace {

using ActivityTest::StepUntil;
using Manager = ZentriOneColorGameManager;
using Row = std::map<std::string, std::string>;
constexpr int kKey = 10001;

// A row for exercise type 25 that passes the manager's checks, as column name to text, with lists
// joined by semicolons. Objects, sounds and narrations belong together by position: the second
// picture is "ball", with the sound "ball" and the narration "A red ball.". Tests that need a bad
// row change one column of a copy.
Row SingleRow() {
  return {{"onecolor_titlecolor", "red"},
          {"onecolor_colorname", "#FF0000"},
          {"onecolor_object", "apple;ball;car;hat"},
          {"result_audio", "apple;ball;car;hat"},
          {"complete_audio_narration", "A red apple.;A red ball.;A red car.;A red hat."},
          {"onecolor_pallet", "red;white;black;gray"},
          {"sound_BG", "bg"},
          {"sound_allert", "allert"},
          {"sound_4obj", "four"},
          {"sound_shake", "shake"},
          {"intro_sentence", "Dip the pictures in the paint!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well painted!"},
          {"outro_sentence_audio", "outro"}};
}

// The same for exercise type 26, whose columns have other names, such as close_sentence for the
// outro. The colour to paint with is the last entry of the colour list, so here it is "orange"
// with "#FFA500"; the palette has an order of its own.
Row MixRow() {
  return {{"zentri_paintbucket_mix_color", "red;yellow;orange"},
          {"zentri_paintbucket_mix_color_code", "#FF0000;#FFFF00;#FFA500"},
          {"zentri_paintbucket_mix_object", "apple;ball;car;hat"},
          {"zentri_paintbucket_mix_object_audio", "apple;ball;car;hat"},
          {"complete_audio_narration", "An orange apple.;An orange ball.;An orange car.;An orange hat."},
          {"zentri_paintbucket_mix_color_pallet", "orange;red;yellow"},
          {"sound_BG", "bg"},
          {"sound_allert", "allert"},
          {"sound_4obj", "four"},
          {"sound_shake", "shake"},
          {"intro_sentence", "Now dip the pictures!"},
          {"intro_sentence_audio", "intro"},
          {"close_sentence", "Great mixing!"},
          {"close_sentence_audio", "outro"}};
}

class OneColorTest : public Engine::TestWorld {
 protected:
  OneColorTest() { Prepare(); }

  // Kept apart from the constructor so that a test can loop: it calls SetUp and then this again to
  // get a new world, with the recorders attached anew and the earlier calls dropped.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    Engine::SceneManager::RegisterScene("Zentri_Exercise_MixedColor", [](Engine::Scene) {});
    // The sounds go under both bundles because the scene mixes them: the mascot takes the alert,
    // shake and prompt sounds from the single bundle in either exercise, but the picture sounds
    // from the bundle of the current exercise type.
    for (const char* bundle : {kSingleBundle, kMixBundle})
      for (const char* name : {"intro", "bg", "allert", "four", "shake", "zentri_voice/kivo_lets_paint",
                               "apple", "apple_red", "apple_orange"})
        ActivityTest::Voice(std::string(bundle) + "/" + name, 0.3f);
    ActivityTest::RecordInto(events);
    calls.clear();
    // One lesson with two pages that share the key 10001: p25 opens exercise type 25 and p26 type
    // 26, so the page chosen decides which of the two tables is read.
    LessonTables::Load(LessonTables::Lesson("vaz_one_a") +
                       LessonTables::Page("p25", "vaz_one_a", 1, "zentri_paint_bucket_single", 25, kKey) +
                       LessonTables::Page("p26", "vaz_one_a", 2, "zentri_paint_bucket_mix", 26, kKey));
    ActivityTest::LoadLaunchedScenes();
    ActivityTest::RecordRootCalls(calls);
  }
  void LoadSingle(const Row& row = SingleRow()) {
    // A failed ASSERT returns from this helper alone; the calling test runs on and fails again at
    // its own checks of the manager.
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriPaintBucketSgle>(
        install.Folder().Path() + "/master.db", "zentri_paint_bucket_sgle", {kKey}, row, 1));
  }
  void LoadMix(const Row& row = MixRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriPaintBucketMix>(
        install.Folder().Path() + "/master.db", "zentri_paint_bucket_mix", {kKey}, row, 1));
  }
  static Manager* M() { return Manager::Instance(); }
  // Plain pointers in the order of the row's objects, so index 0 is "apple" and 3 is "hat". They
  // belong to the open scene: fetch them again after a page or scene has been loaded.
  static std::vector<ZentriOneColorDragImage*> Pictures() {
    std::vector<ZentriOneColorDragImage*> out;
    for (auto& p : M()->kivo->dragImageList) out.push_back(p.Get());
    return out;
  }
  // Coloured pictures are left out because they stay paused for good; counting them would keep
  // this false from the first dip on.
  static bool AllFree() {
    for (auto* p : Pictures())
      if (!p->Colored() && p->DragPause()) return false;
    return true;
  }
  // A drop is judged by a ray through the pointer, so the target of a drag has to be the bucket's
  // place projected to screen pixels.
  static Engine::Vector2 BucketOnScreen() {
    auto* bucket = Engine::GameObject::Find("Bucket");
    auto p = Engine::Camera::main()->WorldToScreenPoint(bucket->transform()->position());
    return {p.x, p.y};
  }
  void OpenAndPlay(const std::string& page = "p25") {
    ActivityTest::OpenPage(page);
    // A fixed seed makes the random prompt intervals the same in each run.
    Engine::Random::InitState(11);
    ASSERT_NE(M(), nullptr);
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    ASSERT_TRUE(StepUntil([] { return M()->kivo->introDone; }, 40));
  }
  // Dragged onto the bucket; waits until the dip has run to its end.
  void Dip(ZentriOneColorDragImage* picture) {
    ActivityTest::Drag(ActivityTest::At(picture->gameObject()), BucketOnScreen());
    // The picture counts as coloured from the release itself, long before the dip's animation is
    // over, so this holds straight after the drag.
    ASSERT_TRUE(picture->Colored()) << picture->thisImageName;
    // Both conditions are needed. The release sets doNothingNow to true at once, while the
    // uncoloured pictures stay paused until late in the dip; the flag then goes false and returns
    // to true in the dip's last step. The dip's waits add up to 8.4 seconds.
    ASSERT_TRUE(StepUntil([] { return M()->doNothingNow && AllFree(); }, 20)) << picture->thisImageName;
  }
  static std::string RecordPrefix(const std::string& word, bool isCorrect) {
    (void)isCorrect;
    // Just the start of a record, up to the opening of its line: the points of the drawn line
    // aren't fixed, so the verdict at the record's end is searched for separately.
    return "{\"interactedWord\":\"" + word + "\",\"line\":[";
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(OneColorTest, FourDipsColourThePicturesAndTheFinaleLeadsToTheOutro) {
  LoadSingle();
  ActivityTest::OpenPage("p25");
  Engine::Random::InitState(11);
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
  EXPECT_EQ(M()->TitleColor(), "red");
  EXPECT_EQ(M()->MainColor(), (Engine::Color{1, 0, 0, 1}));
  auto pictures = Pictures();
  ASSERT_EQ(pictures.size(), 4u);
  // No drag before the intro stage ends.
  ActivityTest::Drag(ActivityTest::At(pictures[0]->gameObject()), BucketOnScreen());
  EXPECT_FALSE(pictures[0]->Colored());
  EXPECT_TRUE(events.records.empty());
  ASSERT_TRUE(StepUntil([] { return M()->kivo->introDone; }, 40));
  EXPECT_EQ(pictures[0]->thisImageName, "apple");
  EXPECT_EQ(pictures[3]->thisImageName, "hat");
  // The colour sign shows the title colour only.
  EXPECT_TRUE(Engine::GameObject::Find("ColorSign")->transform()->Find("red")->gameObject()->activeSelf());
  EXPECT_FALSE(Engine::GameObject::Find("ColorSign")->transform()->Find("blue")->gameObject()->activeSelf());
  events.audio.clear();

  ActivityTest::Drag(ActivityTest::At(pictures[0]->gameObject()), BucketOnScreen());
  ASSERT_TRUE(pictures[0]->Colored());
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0].rfind(RecordPrefix("apple", true), 0), 0u) << events.records[0];
  EXPECT_NE(events.records[0].find("],\"isCorrect\":true}"), std::string::npos) << events.records[0];
  // The manager counts inside the drop event, so the count is already 1 while the dip has barely
  // begun.
  EXPECT_EQ(M()->gameCount, 1);
  // While the dip runs, no other picture takes a drag.
  ActivityTest::Drag(ActivityTest::At(pictures[1]->gameObject()), BucketOnScreen());
  EXPECT_FALSE(pictures[1]->Colored());
  ASSERT_TRUE(StepUntil([] { return M()->doNothingNow && AllFree(); }, 20));
  // The mascot reports the narration 4.9 seconds after the drop (1.4 + 0.6 + 2.9), which falls
  // within the dip just waited for.
  EXPECT_TRUE(ActivityTest::Has(events.audio, "A red apple."));
  EXPECT_TRUE(pictures[0]->transform()->GetChild(0)->gameObject()->activeSelf());
  // A coloured picture never takes another drag.
  ActivityTest::Drag(ActivityTest::At(pictures[0]->gameObject()), BucketOnScreen());
  EXPECT_EQ(M()->gameCount, 1);

  // After the fourth release no uncoloured picture is left to hold the helper's wait, so that wait
  // can end early; the rest of the dip then plays under the wait for isAchieved below.
  for (int i = 1; i < 4; ++i) Dip(pictures[i]);
  EXPECT_TRUE(M()->IsGemeFinish());
  EXPECT_EQ(M()->gameCount, 4);
  // The three refused drags above, before the intro's end, during a dip and on a coloured picture,
  // are not counted, else this would be 7.
  EXPECT_EQ(M()->DragNDropCount(), 4);
  // The finale names each picture in the list's order, then the outro.
  ASSERT_TRUE(StepUntil([] { return M()->isAchieved; }, 60));
  ASSERT_TRUE(StepUntil([this] { return ActivityTest::Has(events.texts, "Well painted!"); }, 5));
  // Dips report whole sentences such as "A red apple.", the finale the bare picture names, so
  // picking out the names leaves the finale's order alone.
  std::vector<std::string> named;
  for (auto& a : events.audio)
    if (a == "apple" || a == "ball" || a == "car" || a == "hat") named.push_back(a);
  EXPECT_EQ(named, (std::vector<std::string>{"apple", "ball", "car", "hat"}));
  EXPECT_TRUE(M()->isAchieved);
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  EXPECT_EQ(events.records.size(), 4u);
  EXPECT_TRUE(events.closes.empty());
}

// The paint bucket is drawn, full of the row's paint, and stands with the mascot right of the
// panel, all of it on the screen, at the shapes of phones and tablets.
TEST_F(OneColorTest, TheBucketAndTheMascotAreDrawnBesideThePanelOnEveryScreen) {
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    SetUp();
    Prepare();
    // Set before the page opens, because the dip works out the scale of its plane from the screen
    // size once, when it wakes.
    Engine::Screen::SetResolution(width, height);
    LoadSingle();
    OpenAndPlay();
    auto* camera = Engine::Camera::main();
    auto* bucket = Engine::GameObject::Find("Bucket")->GetComponent<Engine::SpriteRenderer>();
    ASSERT_TRUE(bucket && bucket->sprite) << "the bucket has no picture at " << width;
    auto* kivo = M()->kivo->GetComponentInChildren<Engine::SpriteRenderer>();
    ASSERT_TRUE(kivo && kivo->sprite) << "the mascot has no picture at " << width;
    auto panel = ActivityTest::ScreenBoxOf(Engine::GameObject::Find("Panel"));
    auto b = ActivityTest::ScreenBoxOf(bucket), k = ActivityTest::ScreenBoxOf(kivo);
    for (auto [what, r] : {std::pair{"the bucket", b}, std::pair{"the mascot", k}}) {
      EXPECT_GE(r[0], panel[2]) << what << " over the panel at " << width;
      EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[2] <= static_cast<float>(width) &&
                  r[3] <= static_cast<float>(height))
          << what << " cut off at " << width;
    }
    // The mascot may reach into the bucket's box by a twentieth of its width: with a bucket from
    // 600 to 700, its right edge may lie at 605 at most.
    EXPECT_LE(k[2], b[0] + 0.05f * (b[2] - b[0])) << "the mascot stands in the bucket at " << width;
    // The paint at the rim, in the row's colour.
    Engine::Compositor screen(width, height);
    screen.RenderScreen();
    auto picture = Engine::Texture2D::Create(2, 2);
    ASSERT_TRUE(picture->LoadImage(screen.EncodeToPNG()));
    // The liquid's height gives the rim, the bucket its middle. The projected point is used
    // directly as a pixel position, which works because the compositor has the screen's own width
    // and height.
    const float rimY = Engine::GameObject::Find("Liquid")->transform()->position().y;
    auto rim = camera->WorldToScreenPoint(
        {bucket->transform()->position().x, rimY, bucket->transform()->position().z});
    auto paint = picture->GetPixel(static_cast<int>(rim.x), static_cast<int>(rim.y));
    EXPECT_TRUE(paint.r > 0.8f && paint.g < 0.3f && paint.b < 0.3f)
        << "no red paint in the bucket at " << width << ": " << paint.r << " " << paint.g << " " << paint.b;
    // The wire handle stands up over the rim, not hidden behind it: the highest dark line over the
    // bucket's middle lies well above the rim.
    auto bottom = camera->WorldToScreenPoint(
        {bucket->transform()->position().x, bucket->bounds().min().y, bucket->transform()->position().z});
    // Scans upwards from the rim to the top of the bucket's box and keeps the last dark pixel
    // found. If there is none, the handle's top stays at the rim and the check below fails.
    float handleTop = rim.y;
    for (int y = static_cast<int>(rim.y); y < height && y <= static_cast<int>(b[3]); ++y) {
      auto c = picture->GetPixel(static_cast<int>(rim.x), y);
      if (c.r + c.g + c.b < 1.0f) handleTop = static_cast<float>(y);
    }
    // A quarter of the distance from the bucket's bottom to its rim: with the bottom at 100 and
    // the rim at 300, the handle has to reach 350.
    EXPECT_GE(handleTop - rim.y, 0.25f * (rim.y - bottom.y)) << "the bucket's handle is hidden at " << width;
  }
  // The resolution is static state, so it is set back for the tests that follow.
  Engine::Screen::SetResolution(1000, 500);
}

// The wooden panel is as high as what it holds: its four pictures, in two rows, and the palette
// under them leave no empty band in it, at every shape; the first picture is clear of the back
// button.
TEST_F(OneColorTest, ThePanelIsFilledByItsPicturesAndPaletteOnEveryScreen) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    SetUp();
    Prepare();
    Engine::Screen::SetResolution(width, height);
    LoadSingle();
    OpenAndPlay();
    auto panel = ActivityTest::ScreenBoxOf(Engine::GameObject::Find("Panel"));
    // Boxes are left, bottom, right, top; the filled bands from the top down.
    std::vector<std::array<float, 4>> bands;
    for (auto* picture : Pictures()) bands.push_back(ActivityTest::ScreenBoxOf(picture->gameObject()));
    auto palette = ActivityTest::ScreenBoxOf(Engine::GameObject::Find("Swatch0"));
    bands.push_back(palette);
    // Sorted by top edge, highest first, so that the walk below meets the bands from the panel's
    // top downwards.
    std::sort(bands.begin(), bands.end(), [](const auto& a, const auto& b) { return a[3] > b[3]; });
    const float panelHeight = panel[3] - panel[1];
    float above = panel[3];
    for (const auto& band : bands) {
      // Above is the lowest bottom edge met so far. With a panel from 0 to 400, the limit is 60: a
      // first picture from 220 to 380 leaves 20, its neighbour in the same row gives 220 - 380,
      // which is negative and passes, and a second row topping out at 200 leaves 20 again.
      EXPECT_LE(above - band[3], 0.15f * panelHeight) << "an empty band in the panel at " << width;
      EXPECT_TRUE(band[0] >= panel[0] - 1 && band[2] <= panel[2] + 1) << "out of the panel at " << width;
      above = std::min(above, band[1]);
    }
    EXPECT_LE(above - panel[1], 0.15f * panelHeight) << "the panel's lower part is empty at " << width;
    auto back = ActivityTest::ScreenBoxOf(M()->backButton->gameObject());
    // Either is enough: the panel starts to the right of the button, or its top lies below the
    // button's bottom edge.
    EXPECT_TRUE(panel[0] >= back[2] || panel[3] <= back[1])
        << "the panel lies under the back button at " << width;
  }
}

TEST_F(OneColorTest, ADropBesideTheBucketReturnsThePictureAndIsRecordedWrong) {
  LoadSingle();
  OpenAndPlay();
  auto* apple = Pictures()[0];
  auto home = ActivityTest::At(apple->gameObject());
  // A point high on the screen, away from the bucket, so that the release counts as a miss.
  ActivityTest::Drag(home, {home.x + 60, 480});
  EXPECT_FALSE(apple->Colored());
  EXPECT_FALSE(apple->DragPause());
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0].rfind(RecordPrefix("apple", false), 0), 0u);
  EXPECT_NE(events.records[0].find("\"isCorrect\":false}"), std::string::npos) << events.records[0];
  EXPECT_EQ(M()->gameCount, 0);
  // A miss is counted and recorded as a drag, but it leaves gameCount alone, since that grows only
  // through the drop event.
  EXPECT_EQ(M()->DragNDropCount(), 1);
  EXPECT_TRUE(apple->thisImage->enabled());
  EXPECT_EQ(apple->popUpObj->localPosition(), apple->defaultPos);
  // The copy keeps its image after a miss, resting where it draws nothing on the screen.
  EXPECT_TRUE(apple->popUpObImage->enabled());
  EXPECT_EQ(ActivityTest::InkedPixels(apple->popUpObImage.Get()), 0);
  // The same picture dips afterwards.
  Dip(apple);
  EXPECT_EQ(M()->gameCount, 1);
}

TEST_F(OneColorTest, IdlePromptsComeTenSecondsInThenFiveToFifteenApart) {
  LoadSingle();
  ActivityTest::OpenPage("p25");
  Engine::Random::InitState(3);
  ASSERT_FALSE(M()->refused());
  auto* alert = Pictures()[0]->alertIamgeObj.Get();
  // The manager's clock starts with the scene: the first blink at 10 s.
  float first = -1;
  // Stepped frame by frame to measure when the alert first shows; first stays at -1 and fails the
  // check if it doesn't show within 12 seconds.
  for (float t = 0; t < 12; t += ActivityTest::kFrame) {
    if (alert->activeSelf()) {
      first = t;
      break;
    }
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
  EXPECT_NEAR(first, 10, 0.1f);
  // The manager draws the next interval from 5 to 15 in the same frame that starts the blink; the
  // margins allow for frame steps.
  EXPECT_GE(M()->timmer, 4.9f);
  EXPECT_LE(M()->timmer, 15.1f);
  // The first prompt after a drag: 5 s after its release.
  ASSERT_TRUE(StepUntil([] { return M()->kivo->introDone; }, 40));
  // A blink ends after 0.8 seconds (0.3 on, 0.2 off, 0.3 on). Without this wait, one still running
  // would be taken for the prompt after the drag.
  ASSERT_TRUE(StepUntil([alert] { return !alert->activeSelf(); }, 2));
  auto home = ActivityTest::At(Pictures()[1]->gameObject());
  ActivityTest::Drag(home, {home.x + 60, 480});
  float after = -1;
  for (float t = 0; t < 8; t += ActivityTest::kFrame) {
    if (alert->activeSelf()) {
      after = t;
      break;
    }
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
  EXPECT_NEAR(after, 5, 0.25f);
  // Held while a drag is in the air.
  M()->doNothingNow = false;
  // While the flag is false, each update puts the clock back to 5, so 30 seconds pass without
  // bringing a prompt closer.
  StepSeconds(30);
  EXPECT_FLOAT_EQ(M()->timmer, 5);
}

TEST_F(OneColorTest, AfterTheMixTheSceneTakesTheLastColourAndStartsAtOnce) {
  LoadMix();
  // The mixed-colour scene fades into this one with the mix exercise current.
  ActivityTest::OpenScene(kSceneName, 26, kKey);
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
  EXPECT_EQ(M()->exerciseType, 26);
  EXPECT_EQ(M()->TitleColor(), "orange");
  EXPECT_EQ(M()->MainColor(), *Engine::TryParseHtmlColor("#FFA500"));
  EXPECT_EQ(M()->content.palette, (std::vector<std::string>{"orange", "red", "yellow"}));
  EXPECT_EQ(Pictures()[0]->assetLoadPath, "paintbucket_mix");
  EXPECT_EQ(M()->ActivityBundle(), std::string(kMixBundle));
  // The intro stage runs without waiting for the frame's intro.
  ASSERT_TRUE(StepUntil([] { return M()->kivo->introDone; }, 12));
  EXPECT_FALSE(M()->introEnded());
}

TEST_F(OneColorTest, RefusedRowsPlayNothingAndLeaveOnlyTheBackButton) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // Each case spoils one column of a good row. More than one check may fail, as five pictures also
  // outnumber the four sounds, so the test looks for the expected name among the failed checks
  // instead of comparing the whole list.
  for (auto& c : std::vector<Case>{
           {"onecolor_object", "apple;ball;car", "four pictures"},
           {"onecolor_object", "apple;ball;car;hat;cup", "four pictures"},
           {"result_audio", "apple;ball", "a sound for every picture"},
           {"complete_audio_narration", "A red apple.", "a narration for every picture"},
           {"onecolor_colorname", "#GG0000", "a colour text that parses"},
           {"onecolor_colorname", "", "a colour text that parses"},
           {"onecolor_titlecolor", "", "a title colour"},
       }) {
    SetUp();
    Prepare();
    Row row = SingleRow();
    row[c.column] = c.value;
    LoadSingle(row);
    ActivityTest::OpenPage("p25");
    ASSERT_NE(M(), nullptr) << c.value;
    ASSERT_TRUE(M()->refused()) << c.value;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.value;
    // Longer than the 10 seconds to the first idle prompt, which shows that a refused scene
    // doesn't prompt either.
    StepSeconds(12);
    EXPECT_FALSE(M()->kivo->introDone) << c.value;
    EXPECT_TRUE(events.audio.empty()) << c.value;
    // Tapped twice to show that leaving is handled once.
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.value;
    EXPECT_EQ(calls, std::vector<std::string>{"back"}) << c.value;
  }
}

TEST_F(OneColorTest, BackDuringPlayLeavesOnceAndAReloadedSceneKeepsOneSetOfHandlers) {
  LoadSingle();
  OpenAndPlay();
  // The three listeners are the manager, the dip and the mascot.
  EXPECT_EQ(OneColorDropEvent::Count(), 3u);
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
  Engine::SceneManager::LoadScene(kSceneName);
  StepFrames(2);
  // The handler list is static and outlives a scene. The old listeners must take themselves out
  // when destroyed, or the reload would leave six and each drop would be counted twice.
  EXPECT_EQ(OneColorDropEvent::Count(), 3u);
}

TEST(OneColorRulesTest, PlaneScaleWaveColoursAndPicturePaths) {
  struct Scale {
    float w, h, scale;
  };
  // 16:9 gives 0.245, narrower screens such as 1024x768 (1.33) give 0.21, and wider ones such as
  // 1000x500 (2.0) give 0.265.
  for (auto& c : std::vector<Scale>{{1920, 1080, 0.245f},
                                    {1280, 720, 0.245f},
                                    {1024, 768, 0.21f},
                                    {1000, 500, 0.265f},
                                    {2436, 1125, 0.265f},
                                    {1600, 1000, 0.21f}})
    EXPECT_FLOAT_EQ(PlaneScaleFor(c.w, c.h), c.scale) << c.w << "x" << c.h;
  EXPECT_EQ(WaveColorIndex("red"), 0);
  EXPECT_EQ(WaveColorIndex("green"), 4);
  EXPECT_EQ(WaveColorIndex("orange"), 5);
  EXPECT_EQ(WaveColorIndex("brown"), 10);
  // Names match by exact case, and an unknown or empty one gives -1.
  EXPECT_EQ(WaveColorIndex("Red"), -1);
  EXPECT_EQ(WaveColorIndex(""), -1);
  EXPECT_EQ(PicturePaths("ZentriOneColor", 10001, "red", "apple"),
            (std::vector<std::string>{"ZentriOneColor10001/g_img_color_red_apple1",
                                      "ZentriOneColor10001/g_img_color_red_apple2",
                                      "ZentriOneColor10001/g_img_color_red_apple3"}));
}

}  // namespace
}  // namespace ZentriExerciseOneColor
