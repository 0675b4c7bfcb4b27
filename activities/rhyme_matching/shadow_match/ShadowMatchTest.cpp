/*
 * Plays the renewed shadow-matching game from page launch to review and checks what the child
 * would see, hear and have logged. The fixture registers half-second voices, a lesson with one
 * page and a recorder of events, then each test loads a content row and opens the page or the
 * scene. Tests act through simulated drags, taps and button clicks, and step the world until the
 * manager is ready, since input sent before a wall is playable would not be taken. Results are
 * read from the manager's state, the recorded events and the count of requests to leave the scene.
 */
#include "activities/rhyme_matching/shadow_match/ShadowMatchReGameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReCharacter.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReDragItem.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReQuestBar.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReReview.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReStage.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/Theme.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;
namespace Theme = EngineCore::UI::Theme;

namespace {

using ActivityTest::StepUntil;
using Manager = ShadowMatchReGameManager;
constexpr int kKey = 10001;
const std::vector<std::string> kWords{"cat", "bat", "dog", "frog", "sun", "bun"};

// A complete content row that the game accepts. The semicolon lists hold six entries each and pair
// by position, so "cat" goes with "s_cat"; a test that needs a bad row copies this one and changes
// one column.
std::map<std::string, std::string> Row() {
  return {{"sound_bgm", "bgm"},
          {"keyword_DC", "cat;bat;dog;frog;sun;bun"},
          {"keyword_path_DC", "a;b;c;d;e;f"},
          {"sound_keyword", "s_cat;s_bat;s_dog;s_frog;s_sun;s_bun"},
          {"instruction_sentence_audio", "narr_match_shadow"},
          {"instruction_sentence_text", "Find the shadows."},
          {"intro_sentence", "Whose shadow is it?"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

// Members are initialised before the constructor body runs, so the install and the recorder
// already exist when the body hooks them up and loads the lesson.
class ShadowMatchTest : public Engine::TestWorld {
 protected:
  ShadowMatchTest() {
    ActivityTest::PrepareScenes(ShadowMatchScene::RegisterScene);
    for (const char* name : {"bgm", "intro"})
      ActivityTest::Voice(std::string(Manager::soundPath) + "/" + name, 0.5f);
    for (auto* name : ShadowMatchReHelper::effectSounds)
      ActivityTest::Voice(std::string(Manager::soundPath) + "/" + name, 0.5f);
    // These names must equal the entries of sound_keyword in Row(), such as "s_cat" for "cat".
    for (auto& w : kWords) ActivityTest::Voice(std::string(Manager::soundPath) + "/s_" + w, 0.5f);
    // The outro is registered under the common sounds folder, unlike the other voices, which go
    // under the manager's own path.
    ActivityTest::Voice("Sounds_common/outro", 0.5f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_rhyme_a") +
                       LessonTables::Page("p64", "vaz_rhyme_a", 1, "rhyme_shadow_matching", 64, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Each request to change the scene is counted here, so a test can tell leaving once from
    // leaving twice or not at all.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { ++backs; };
    Lessons::LessonSession::SetTutorial(false);
  }
  // The row has to be in the table before the page opens, because the manager reads it on opening.
  // The function returns void since the ASSERT macros can only be used in such a function.
  void Open(const std::map<std::string, std::string>& row = Row()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymeShadowMatching>(
        install.Folder().Path() + "/master.db", "rhyme_shadow_matching", {kKey}, row, 1));
    ActivityTest::OpenPage("p64");
    // A fixed seed makes the random draws from here on the same in each run.
    Engine::Random::InitState(11);
    ASSERT_NE(M(), nullptr);
  }
  static Manager* M() { return Manager::Instance(); }
  static Engine::Vector2 At(const Engine::Transform* t) { return ActivityTest::At(t->gameObject()); }
  static ShadowMatchReDragItem* Item(int i) {
    return M()->questBar->images[static_cast<size_t>(i)]->GetComponent<ShadowMatchReDragItem>();
  }
  // Looks the frame up on the current wall, so a pointer from an earlier call belongs to the old
  // wall once the stage changes.
  static Engine::Transform* FramePicture(int j) {
    return ShadowMatchReStage::Part(M()->CurrentStage()->frames[static_cast<size_t>(j)].Get(), "keyword");
  }
  // Stepped until the current wall is in view and its pictures take drags.
  static bool StagePlayable() {
    return StepUntil(
        [] {
          // The stage can be chosen before its wall is active, so both are checked, the null test
          // first. A picture still flying back also counts as not ready.
          return M()->CurrentStage() && M()->CurrentStage()->gameObject()->activeInHierarchy() &&
                 M()->TouchAble && Item(0)->GetComponent<Engine::Image>()->enabled() && !Item(0)->isReturn();
        },
        20);
  }
  // Pictures and frames share their order: item 0 on frame 0 is a right drop, item 0 on frame 1 a
  // wrong one.
  static void DropOnFrame(int item, int frame) {
    ActivityTest::Drag(At(Item(item)->transform()), At(FramePicture(frame)));
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  int backs = 0;
};

// The pictures to drag stand on ground light enough for a dark one (a bat, about #292F33) to read
// at 4.5:1: the screen just beside each picture.
TEST_F(ShadowMatchTest, TheGroundBesideThePicturesToDragIsLightEnoughForADarkPicture) {
  Open();
  ASSERT_TRUE(StagePlayable());
  // The image has the size of the screen, so screen coordinates serve directly as pixel
  // coordinates below.
  Engine::Compositor frame(Engine::Screen::width(), Engine::Screen::height());
  frame.RenderScreen();
  // The sRGB curve is undone first, because relative luminance is a weighted sum of linear
  // channels, not of the stored values.
  auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  auto luminance = [&](Engine::Color32 c) {
    return 0.2126f * linear(c.r / 255.0f) + 0.7152f * linear(c.g / 255.0f) + 0.0722f * linear(c.b / 255.0f);
  };
  const float dark = luminance(Engine::Color32(0x29, 0x2F, 0x33, 255));
  for (int i = 0; i < 3; ++i) {
    auto [left, bottom, right, top] = ActivityTest::ScreenBoxOf(Item(i)->gameObject());
    // Samples six pixels outside the left and right edges at mid height, so the ground is measured
    // and not the picture itself.
    for (float x : {left - 6, right + 6}) {
      float ground = luminance(frame.GetPixel(static_cast<int>(x), static_cast<int>((bottom + top) / 2)));
      // The dark colour has a luminance of about 0.027, so the ground needs about 0.30 to pass:
      // 0.35 / 0.077 is roughly 4.5.
      EXPECT_GE((ground + 0.05f) / (dark + 0.05f), 4.5f) << "beside picture " << i;
    }
  }
}

// At the shapes of the phones and tablets a child holds, each frame's word is large and dark on its
// plate, and the plate lies under its frame, over neither the frame nor the pictures to drag; the
// character stands clear of every frame and plate, as it walks and while the wall is played.
TEST_F(ShadowMatchTest, TheFramesWordsReadLargeOnTheirPlatesAndTheCharacterCoversNoFrame) {
  Open();
  auto* person = M()->character->gameObject();
  struct Shape {
    int width, height;
  };
  const std::vector<Shape> shapes{{1920, 1080}, {1440, 1080}, {2340, 1080}};
  auto check = [&](const char* when) {
    for (auto [width, height] : shapes) {
      Engine::Screen::SetResolution(width, height);
      StepFrames(2);
      const std::string shape = std::to_string(width) + "x" + std::to_string(height);
      // Covers the frames of every wall, not only the current one.
      for (auto& stage : M()->stages)
        for (auto& frame : stage->frames) {
          auto* word = ShadowMatchReStage::Part(frame.Get(), "dim_Text")->GetComponent<Engine::Text>();
          auto* plate = ShadowMatchReStage::Part(frame.Get(), "LabelPlate")->gameObject();
          auto* picture = frame->transform()->Find("frame")->gameObject();
          // Font size times canvas scale gives the size in screen pixels: at a scale of 0.75, a
          // size of 54 gives 40.5 and passes, while 53 gives 39.75 and fails.
          EXPECT_GE(static_cast<float>(word->fontSize()) * word->canvas()->scaleFactor(), 40.0f) << shape;
          EXPECT_GE(Theme::ContrastRatio(word->EffectiveColor(), Theme::FillBehind(word)),
                    Theme::kReadableContrast)
              << shape;
          EXPECT_FALSE(ActivityTest::Overlap(plate, picture)) << shape << ": the plate over its frame";
          for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(ActivityTest::Overlap(plate, Item(i)->gameObject()))
                << shape << ": over picture " << i;
          EXPECT_FALSE(ActivityTest::Overlap(person, frame.Get()))
              << shape << " " << when << ": the character over a frame";
          EXPECT_FALSE(ActivityTest::Overlap(person, plate))
              << shape << " " << when << ": the character over a plate";
        }
    }
    // Puts the first resolution back, so the steps after this check do not run at the last shape
    // in the list.
    Engine::Screen::SetResolution(1920, 1080);
    StepFrames(2);
  };
  // The character walking, the walls not yet in view.
  ASSERT_TRUE(StepUntil(
      [] {
        return M()->CurrentStage() && !M()->CurrentStage()->gameObject()->activeInHierarchy() &&
               M()->questBar->images[0]->enabled();
      },
      20));
  // Unseen until it shows to walk, then hidden before the wall.
  auto* drawn = person->GetComponent<Engine::Image>();
  // The character is hidden by its alpha, so the drawn colour is tested here, not whether the
  // object is active.
  EXPECT_LT(drawn->color().a, 0.01f) << "the character before the round starts";
  ASSERT_TRUE(StepUntil([&] { return drawn->color().a > 0.99f; }, 10)) << "the character shows to walk";
  // The check itself steps eight frames, two for each of three shapes and two more at the end, so
  // the walk goes on while it is measured.
  check("walk");
  ASSERT_TRUE(StagePlayable());
  check("play");
  EXPECT_LT(drawn->color().a, 0.01f) << "the character has hidden before the wall";
}

// Four walls of three pictures give 12 drop records, and the six review taps bring the total to
// 18.
TEST_F(ShadowMatchTest, TwoRoundsOfTwoWallsThenTheReviewOfSixPicturesAndTheOutro) {
  Open();
  ASSERT_FALSE(M()->refused());
  for (int stage = 0; stage < 4; ++stage) {
    ASSERT_TRUE(StagePlayable()) << stage;
    auto words = M()->CurrentRandomInfo();
    for (int i = 0; i < 3; ++i) {
      // Drags can still be closed after the previous right drop, so each drop waits for them to
      // open again.
      ASSERT_TRUE(StepUntil([] { return M()->TouchAble; }, 3)) << stage << " " << i;
      std::string word = Item(i)->SpriteName;
      DropOnFrame(i, i);
      auto& record = events.records.back();
      // Searching backwards from position 0 can only match at the very start, so a result of 0
      // means the record begins with this text.
      EXPECT_EQ(record.rfind("{\"interactedWord\":\"" + word + "\",\"randomInfo\":[" +
                                 ActivityTest::Quoted(words) + "],\"coordinate\":{",
                             0),
                0u)
          << record;
      EXPECT_NE(record.find("\"imageMatched\":\"" + word + "\",\"isCorrect\":true}"), std::string::npos)
          << record;
      EXPECT_FALSE(ShadowMatchReStage::Part(M()->CurrentStage()->frames[static_cast<size_t>(i)].Get(),
                                            "keyword_shadow")
                       ->gameObject()
                       ->activeSelf());
      EXPECT_TRUE(ActivityTest::Has(events.texts, word));
      // The text is expected right after the drop, but the voice is reported later and so is
      // waited for.
      ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.audio, word); }, 2)) << word;
    }
    // The count runs on across walls and rounds: 3, 6, 9, then 12.
    EXPECT_EQ(M()->currentAnswerCount, 3 * (stage + 1));
  }
  EXPECT_EQ(events.records.size(), 12u);
  EXPECT_EQ(std::count(events.texts.begin(), events.texts.end(), "Find the shadows."), 1)
      << "instruction once";
  auto* review = M()->review.Get();
  for (int n = 0; n < 6; ++n) {
    // Shown() must be non-null before the tap below takes its position, so it is part of the wait.
    ASSERT_TRUE(StepUntil([&] { return M()->TouchAble && review->Shown(); }, 15)) << n;
    ActivityTest::Tap(ActivityTest::At(review->Shown()));
    EXPECT_EQ(events.records.back().rfind("{\"interactedWord\":\"", 0), 0u);
    EXPECT_EQ(events.records.size(), 13u + n);
  }
  // Time passes after the last tap so the review can close its dark overlay; the scene must still
  // not have been left.
  StepSeconds(2.5f);
  EXPECT_FALSE(review->darkObject->activeSelf());
  EXPECT_EQ(backs, 0);
}

TEST_F(ShadowMatchTest, AWrongFrameIsLoggedAndSoundedAndADropBetweenFramesOnlyFliesBack) {
  Open();
  ASSERT_TRUE(StagePlayable());
  DropOnFrame(0, 1);
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"isCorrect\":false}"), std::string::npos) << events.records[0];
  EXPECT_TRUE(ShadowMatchReStage::Part(M()->CurrentStage()->frames[1].Get(), "keyword_shadow")
                  ->gameObject()
                  ->activeSelf());
  // A wrong drop leaves drags open at once, even while the picture is still on its way back.
  EXPECT_TRUE(M()->TouchAble);
  ASSERT_TRUE(StepUntil([] { return !Item(0)->isReturn(); }, 5));
  // A local position of zero means the picture is home in its slot.
  EXPECT_NEAR(Item(0)->transform()->localPosition().magnitude(), 0, 1e-3);
  // The point lies between frames, so the drop is neither right nor wrong and the single record
  // from before stays the only one.
  ActivityTest::Drag(At(Item(1)->transform()), {350, 330});
  EXPECT_EQ(events.records.size(), 1u);
  EXPECT_EQ(M()->currentAnswerCount, 0);
}

// A tap on a bar picture is heard also while drags are not taken; a drag then is not.
TEST_F(ShadowMatchTest, TapsOnTheBarAreHeardWhileDragsAreClosed) {
  Open();
  ASSERT_TRUE(StagePlayable());
  // Closed by hand, as the manager would do it, so the tap and the drag below meet the same closed
  // state.
  M()->TouchAble = false;
  const size_t heard = events.audio.size();
  ActivityTest::Tap(At(Item(0)->transform()));
  ASSERT_EQ(events.audio.size(), heard + 1);
  EXPECT_EQ(events.audio.back(), Item(0)->SpriteName);
  DropOnFrame(0, 0);
  EXPECT_TRUE(events.records.empty());
  EXPECT_EQ(M()->currentAnswerCount, 0);
}

TEST_F(ShadowMatchTest, ARowWithoutSixKeywordsAndSoundsIsRefused) {
  struct Case {
    std::string column, value, check;
  };
  // Each case breaks one list and leaves the other columns valid, so the named check can be tied
  // to that column.
  for (const auto& c : {Case{"keyword_DC", "cat;bat;dog;frog;sun", "six keywords"},
                        Case{"sound_keyword", "s_cat", "six keyword sounds"}}) {
    auto row = Row();
    row[c.column] = c.value;
    // Both cases run in one fixture, so what the first one recorded is cleared before the second.
    events = {};
    Open(row);
    EXPECT_TRUE(M()->refused());
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check));
    StepSeconds(8);
    EXPECT_TRUE(events.records.empty());
  }
}

TEST_F(ShadowMatchTest, BackStopsEverySoundAtOnce) {
  Open();
  ASSERT_TRUE(StagePlayable());
  auto playing = [] {
    // Looks through channels 0 to 99 and skips those without a source.
    for (int channel = 0; channel < 100; ++channel)
      if (auto* source = SoundManager::FindAudioSource(channel); source && source->isPlaying()) return true;
    return false;
  };
  ASSERT_TRUE(playing()) << "the music plays";
  M()->backButton->onClick.Invoke();
  // No frame is stepped after the click, so the sounds must stop within the click handler itself.
  EXPECT_FALSE(playing());
  EXPECT_EQ(backs, 1);
}

TEST_F(ShadowMatchTest, WithoutItsRowTheSceneIsLeftAtOnce) {
  // The only row is stored under 10002 while the scene is opened for 10001, so the lookup finds
  // nothing.
  ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymeShadowMatching>(
      install.Folder().Path() + "/master.db", "rhyme_shadow_matching", {kKey + 1}, Row(), 1));
  ActivityTest::OpenScene(kShadowMatchScene, 64, kKey);
  ASSERT_NE(M(), nullptr);
  EXPECT_EQ(backs, 1);
  StepSeconds(3);
  // Still one after three more seconds: the request to leave is not repeated.
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(M()->introEnded());
}

}  // namespace
