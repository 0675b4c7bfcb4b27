#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/common/ActivityContractTest.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/reading_writing/prewriting_trace/TraceGame.h"
#include "activities/reading_writing/prewriting_trace/TraceScene.h"
#include "activities/reading_writing/trace_parts/TraceButtons.h"
#include "activities/reading_writing/trace_parts/TraceDragTest.h"
#include "activities/reading_writing/trace_parts/TraceUploadTest.h"
#include "engine/sound/SoundManager.h"
#include "masterdata/tables/MasterTables.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace Zentri {
namespace {

using ActivityTest::StepUntil;
using Engine::Vector2;

constexpr const char* kPage = "vaz_activities_p035";
// The row with the written word instead of cards.
constexpr const char* kWordLesson = "vaz_zentri_lesson_01";
constexpr const char* kWordPage = "vaz_zentri_l01_p02";

TEST(TraceWordTextSizeTest, ThePlateFollowsThePictureWidthAndTheWordLength) {
  struct Case {
    float width;
    const char* word;
    float plate;
  };
  for (const auto& c : {
           Case{256, "sun", 384},
           Case{256, "moon", 512},
           Case{256, "rabbit", 640},
           Case{300, "moon", 768},
           Case{300, "cat", 640},
           Case{300, "turtle", 896},
           // From 512 on the width is halved before it is measured.
           Case{511, "moon", 768},
           Case{512, "moon", 512},
           Case{520, "moon", 768},
           Case{1100, "butterfly", 896},
           // Letters, not bytes: five letters in six bytes, three in five.
           Case{300, "na\xC3\xAFve", 768},
           Case{256, "\xC3\xA9t\xC3\xA9", 384},
       }) {
    const auto size = TraceGameManager::WordTextSize(c.width, c.word);
    EXPECT_EQ(size.x, c.plate) << c.width << " " << c.word;
    EXPECT_EQ(size.y, 256) << c.width << " " << c.word;
  }
}

class TraceGameTest : public Engine::TestWorld {
 protected:
  TraceGameTest() {
    ActivityTest::PrepareScenes(RegisterTraceScene);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    loaded = ActivityTest::LoadSampleMasterData();
    root.Install();
  }

  static TraceGameManager* M() { return TraceGameManager::Instance(); }
  // The touch space is the screen, centred.
  static Vector2 Screen(Vector2 p) { return {p.x + 500, p.y + 250}; }
  static bool Ready(int stroke, int mode) {
    return M() && M()->arrow->State() == 0 && M()->Index() == stroke && M()->arrow->Mode() == mode;
  }
  // The stroke's points, each inner one passed by a little, as a finger goes on.
  static std::vector<Vector2> Overshoot(std::vector<Vector2> points) {
    for (size_t i = points.size() - 1; i-- > 1;) {
      Vector2 d = points[i] - points[i - 1];
      points[i] = points[i] + d * (2 / d.magnitude());
    }
    return points;
  }
  void TraceStroke(int stroke, int mode) {
    ASSERT_TRUE(StepUntil([&] { return Ready(stroke, mode); }, 30)) << stroke << " " << mode;
    TraceTest::DragAlong(Overshoot(M()->StrokePoints(stroke)), Screen, 10, 2);
  }
  void TraceEveryStroke() {
    for (int mode = 0; mode < 2; ++mode)
      for (int stroke = 0; stroke <= M()->IndexMax(); ++stroke)
        ASSERT_NO_FATAL_FAILURE(TraceStroke(stroke, mode));
  }
  static Engine::RectTransform* PanelChild(int i) {
    return M()->wordPannel->transform()->GetChild(i)->GetComponent<Engine::RectTransform>();
  }
  // The records of segments, as JSON texts, and how many of them say `key`.
  int RecordsWith(const std::string& key) const {
    int n = 0;
    for (auto& r : events.records) n += r.find(key) != std::string::npos;
    return n;
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  bool loaded = false;
};

TEST_F(TraceGameTest, BothModesTraceEveryStrokeThenTheCardsLeadToTheOutro) {
  ASSERT_TRUE(loaded);
  root.ClearPage("vaz_zentri_sampler_lesson_01", kPage);
  ActivityTest::OpenPage(kPage);
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  EXPECT_EQ(M()->IndexMax(), 1);
  ASSERT_EQ(M()->StrokePoints(0).size(), 5u);
  EXPECT_EQ(M()->StrokePoints(0).front(), (Vector2{0, 120}));
  ASSERT_EQ(M()->StrokePoints(1).size(), 3u);

  for (int mode = 0; mode < 2; ++mode)
    for (int stroke = 0; stroke < 2; ++stroke) {
      size_t before = events.records.size();
      TraceStroke(stroke, mode);
      const size_t segments = M()->StrokePoints(stroke).size() - 1;
      ASSERT_EQ(events.records.size() - before, segments) << "stroke " << stroke << " mode " << mode;
      const std::string type = "\"traceType\":" + std::to_string(mode + 1);
      for (size_t i = before; i < events.records.size(); ++i) {
        EXPECT_NE(events.records[i].find("\"tracingOutcome\":1"), std::string::npos) << events.records[i];
        EXPECT_NE(events.records[i].find(type), std::string::npos) << events.records[i];
        EXPECT_NE(events.records[i].find("\"index\":" + std::to_string(i - before) + ","), std::string::npos)
            << events.records[i];
      }
    }
  EXPECT_EQ(events.records[0].rfind("{\"index\":0,\"startPoint\":{\"x\":0,\"y\":120},\"line\":[", 0), 0u)
      << events.records[0];
  // Only the free mode's lines stay.
  EXPECT_GT(M()->arrow->loadPointManager->lineParent2->childCount(), 0);
  // Every point passed stays hidden, also those of the short stroke 1, passed while they still popped in.
  ActivityTest::StepUntil([] { return false; }, 1);
  for (int stroke = 0; stroke < 2; ++stroke)
    for (auto& dot : M()->pointManager->GetList(stroke))
      EXPECT_EQ(dot->transform()->localScale().x, 0) << stroke;

  ASSERT_TRUE(StepUntil([] { return M()->AbleCardClick(); }, 20));
  // The photo's frame is put away before the cards.
  EXPECT_FALSE(M()->capture->gameObject()->activeSelf());
  events.records.clear();
  ActivityTest::Tap(ActivityTest::At(M()->phonicsCards[0]->gameObject()), 5);
  EXPECT_EQ(M()->doneButton->transform()->localScale().x, 0);
  ActivityTest::Tap(ActivityTest::At(M()->phonicsCards[1]->gameObject()), 15);
  ASSERT_TRUE(StepUntil([] { return M()->doneButton->transform()->localScale().x > 0.9f; }, 3));
  ActivityTest::Tap(ActivityTest::At(M()->phonicsCards[0]->gameObject()), 5);
  EXPECT_EQ(events.records, (std::vector<std::string>{R"({"interactedWord":"kite","inReview":false})",
                                                      R"({"interactedWord":"kid","inReview":false})",
                                                      R"({"interactedWord":"kite","inReview":true})"}));
  EXPECT_TRUE(ActivityTest::Has(events.audio, "kid"));
  EXPECT_FALSE(M()->phonicsCards[2]->gameObject()->activeSelf());
  ActivityTest::Tap(ActivityTest::At(M()->doneButton->gameObject()), 2);
  EXPECT_TRUE(M()->Finished());
  EXPECT_TRUE(StepUntil(
      [&] {
        return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
      },
      15));
}

// Each sample picture shows the way of its strokes: the guide picture is drawn all along every
// segment between two dots, and the picture under it is drawn there too.
TEST_F(TraceGameTest, EveryStrokeOfTheSamplePicturesRunsAlongADrawnGuide) {
  ASSERT_TRUE(loaded);
  for (const char* page : {kPage, kWordPage}) {
    ActivityTest::OpenPage(page);
    ASSERT_NE(M(), nullptr);
    ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
    ASSERT_GE(M()->IndexMax(), 1) << page;
    for (auto* image : {M()->word.Get(), M()->wordBase.Get()}) {
      ASSERT_TRUE(image->sprite() && image->sprite()->texture())
          << page << " " << image->gameObject()->name();
      const auto& texture = image->sprite()->texture();
      const auto size = image->rectTransform()->sizeDelta();
      for (int stroke = 0; stroke <= M()->IndexMax(); ++stroke) {
        const auto p = M()->StrokePoints(stroke);
        for (size_t i = 0; i + 1 < p.size(); ++i)
          for (float f : {0.25f, 0.5f, 0.75f}) {
            const Vector2 at = p[i] + (p[i + 1] - p[i]) * f;
            const auto c = texture->GetPixelBilinear(at.x / size.x + 0.5f, at.y / size.y + 0.5f);
            EXPECT_GT(c.a, 0.5f) << page << " " << image->gameObject()->name() << ": stroke " << stroke
                                 << " has no guide between dots " << i << " and " << i + 1;
          }
      }
    }
  }
}

// The background picture fills the screen at the shapes of a phone and of a tablet.
TEST_F(TraceGameTest, TheBackgroundFillsTheScreenAtEveryShape) {
  ASSERT_TRUE(loaded);
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    ActivityTest::OpenPage(kPage);
    ASSERT_NE(M(), nullptr);
    ActivityTest::StepUntil([] { return false; }, 0.5f);
    ASSERT_TRUE(M()->background->sprite()) << width;
    auto [left, bottom, right, top] = ActivityTest::ScreenBoxOf(M()->background->gameObject());
    EXPECT_TRUE(left <= 1 && bottom <= 1 && right >= width - 1 && top >= height - 1)
        << width << "x" << height << ": " << left << ".." << right << ", " << bottom << ".." << top;
    // In its own shape, not stretched to the screen's: the sky's sun stays round.
    auto texture = M()->background->sprite()->texture();
    ASSERT_TRUE(texture && texture->height() > 0);
    EXPECT_NEAR((right - left) / (top - bottom),
                static_cast<float>(texture->width()) / static_cast<float>(texture->height()), 0.02f)
        << width << "x" << height;
  }
}

// The written word's plate is sized by the word's picture and length, the picture by the row's kind.
TEST_F(TraceGameTest, TheWordPanelAndThePictureAreSizedByTheRow) {
  ASSERT_TRUE(loaded);
  struct Case {
    const char* word;
    int pictureWidth, pictureHeight;
    const char* label;
    Vector2 plate, wordImage, picture;
  };
  for (const auto& c : {
           Case{"sun", 100, 50, "prewriting_shape", {384, 256}, {200, 100}, {400, 400}},
           Case{"butterfly", 300, 64, "prewriting_line", {896, 256}, {600, 128}, {800, 400}},
       }) {
    auto texture = Engine::Texture2D::Create(c.pictureWidth, c.pictureHeight);
    Engine::Resources::Register(std::string("Trace_10002/word_") + c.word,
                                Engine::Sprite::FromTexture(texture));
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentriTrace>(
        "zentri_trace", std::string("UPDATE zentri_trace SET additional_words = '") + c.word +
                            "', word_text_image = 'word_" + c.word + "', prewriting_lable = '" + c.label +
                            "' WHERE zentri_trace_mid = 10002"));
    ActivityTest::OpenPage(kWordPage);
    ASSERT_NE(M(), nullptr);
    ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
    EXPECT_EQ(PanelChild(0)->sizeDelta(), c.plate) << c.word;
    EXPECT_EQ(PanelChild(1)->sizeDelta(), c.wordImage) << c.word;
    auto* picture = PanelChild(1)->GetComponent<Engine::Image>();
    ASSERT_TRUE(picture->sprite());
    EXPECT_EQ(picture->sprite()->rect().width, c.pictureWidth) << c.word;
    for (auto* image : {M()->word.Get(), M()->wordBase.Get(), M()->wordEffect.Get()})
      EXPECT_EQ(image->rectTransform()->sizeDelta(), c.picture)
          << c.word << " " << image->gameObject()->name();
    EXPECT_EQ(M()->charTransform[0]->sizeDelta(), c.picture) << c.word;
  }
}

// The traced picture is photographed and uploaded, not saved; the word is shown once the photo's
// frame is put away.
TEST_F(TraceGameTest, TheTracedPictureIsUploadedBeforeTheWordIsShown) {
  ASSERT_TRUE(loaded);
  TraceTest::SignedInUploads uploads;
  root.ClearPage(kWordLesson, kWordPage);
  ActivityTest::OpenPage(kWordPage);
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  // The lines go into the picture's group once it has been shown.
  ASSERT_TRUE(StepUntil([] { return Ready(0, 0); }, 30));
  EXPECT_EQ(M()->charTransform[0]->parent(), M()->objTransform.Get());
  ASSERT_NO_FATAL_FAILURE(TraceEveryStroke());
  ASSERT_TRUE(StepUntil([] { return M()->capture->root->activeSelf(); }, 10));
  EXPECT_FALSE(M()->wordPannel->activeSelf());
  ASSERT_TRUE(StepUntil([] { return M()->wordPannel->activeSelf(); }, 10));
  EXPECT_FALSE(M()->capture->gameObject()->activeSelf());
  EXPECT_TRUE(M()->capture->screenshot->lastSavedPath().empty());
  ASSERT_TRUE(uploads.WaitForPhotos(1));
  const auto photo = uploads.peer.Photos().front();
  EXPECT_EQ(photo.profileId, "p-1");
  EXPECT_EQ(photo.activityId, "prewriting");
  EXPECT_EQ(photo.itemId, "10002");
  EXPECT_EQ(uploads.peer.Violations(), std::vector<std::string>{});
  EXPECT_TRUE(StepUntil(
      [&] {
        return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
      },
      15));
  EXPECT_EQ(uploads.peer.Photos().size(), 1u);
  // Without cards the outro comes by itself and the back button stays.
  EXPECT_TRUE(M()->Finished());
  EXPECT_TRUE(M()->backButton->gameObject()->activeSelf());
}

TEST_F(TraceGameTest, TheGuidedModeTakesTheLastPointAtSeventyPercent) {
  ASSERT_TRUE(loaded);
  root.ClearPage("vaz_zentri_sampler_lesson_01", kPage);
  ActivityTest::OpenPage(kPage);
  ASSERT_TRUE(StepUntil([] { return Ready(0, 0); }, 30));
  auto p = M()->StrokePoints(0);
  // Up to 65 % of the last segment: three points taken, the last segment still open.
  Vector2 short65 = p[3] + (p[4] - p[3]) * 0.65f;
  TraceTest::DragAlong(Overshoot({p[0], p[1], p[2], p[3], short65}), Screen, 10, 0, false);
  EXPECT_EQ(events.records.size(), 3u);
  EXPECT_EQ(M()->arrow->Step(), 3);
  Vector2 at75 = p[3] + (p[4] - p[3]) * 0.75f;
  Engine::Input::TouchMove(0, Screen(at75));
  Step();
  EXPECT_EQ(events.records.size(), 4u);
  EXPECT_EQ(M()->arrow->Step(), 4);
  // Lifted before the next event: a new touch near the line's end finishes the stroke.
  Engine::Input::TouchUp(0);
  Step();
  EXPECT_EQ(M()->Index(), 0);
  Engine::Input::TouchDown(0, Screen(at75));
  Step();
  Engine::Input::TouchUp(0);
  EXPECT_TRUE(StepUntil([] { return Ready(1, 0); }, 10));
}

TEST_F(TraceGameTest, TheFreeModeFailsAfterFourteenPiecesAndRollsTheLineBack) {
  ASSERT_TRUE(loaded);
  root.ClearPage("vaz_zentri_sampler_lesson_01", kPage);
  ActivityTest::OpenPage(kPage);
  for (int stroke = 0; stroke < 2; ++stroke) TraceStroke(stroke, 0);
  ASSERT_TRUE(StepUntil([] { return Ready(0, 1); }, 30));
  auto* line = M()->arrow->loadPointManager.Get();
  EXPECT_EQ(line->Thickness(), 62);
  EXPECT_TRUE(line->DonePoints().empty());
  auto p = M()->StrokePoints(0);
  events.records.clear();
  // Point 0, then a zigzag beside the stroke that never reaches point 1.
  std::vector<Vector2> zigzag{p[0]};
  for (int i = 1; i <= 16; ++i) zigzag.push_back(p[0] + Vector2{i % 2 == 0 ? -50.0f : 50.0f, -2.0f * i});
  TraceTest::DragAlong(zigzag, Screen, 200, 0);
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"tracingOutcome\":0,\"traceType\":2"), std::string::npos)
      << events.records[0];
  EXPECT_EQ(M()->arrow->Step(), 1);
  EXPECT_EQ(line->PointCount(), line->GetLastPoint() + 1);
  EXPECT_FALSE(M()->arrow->IsClick());
}

TEST_F(TraceGameTest, BrokenTraceTexturesAndRowsAreRefused) {
  ASSERT_TRUE(loaded);
  // A gap in stroke numbers, and a row that names a texture that is not there.
  auto gap = Engine::Texture2D::Create(8, 8);
  std::vector<Engine::Color32> pixels(64, Engine::Color32(255, 255, 255, 255));
  pixels[9] = Engine::Color32(0, 0, 0, 255);
  pixels[20] = Engine::Color32(0, 2, 0, 255);
  gap->SetPixels32(pixels);
  gap->Apply();
  Engine::Resources::Register("Trace_10001/gap_data", gap);
  for (const std::string sql :
       {"UPDATE zentri_trace SET resource_path = 'gap_data;trace_base;trace_picture;trace_effect'",
        "UPDATE zentri_trace SET resource_path = 'missing;trace_base;trace_picture;trace_effect'",
        "UPDATE zentri_trace SET sound_effect = 'a;b'", "UPDATE zentri_trace SET paint_color = '#3C8DDC'"}) {
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentriTrace>("zentri_trace", sql));
    ActivityTest::OpenPage(kPage);
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(M()->refused()) << sql;
  }
}

// A row without effect sounds says so and plays silent effects; a row without its trace texture
// says so and cannot be traced.
TEST_F(TraceGameTest, MissingEffectSoundsAndTraceTextureAreLogged) {
  ASSERT_TRUE(loaded);
  struct Case {
    const char* sql;
    const char* log;
    bool refused;
  };
  for (const auto& c : {
           Case{"UPDATE zentri_trace SET sound_effect = ''", "table.SoundEffect is null", false},
           Case{"UPDATE zentri_trace SET resource_path = ';trace_base;trace_picture;trace_effect'",
                "table.ResourcePath[0] is null", true},
       }) {
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentriTrace>("zentri_trace", c.sql));
    Engine::LogCapture logs;
    ActivityTest::OpenPage(kPage);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(logs.Count(Engine::LogType::Error, c.log), 1) << c.sql;
    EXPECT_EQ(M()->refused(), c.refused) << c.sql;
    if (c.refused) continue;
    root.ClearPage("vaz_zentri_sampler_lesson_01", kPage);
    ASSERT_NO_FATAL_FAILURE(TraceStroke(0, 0));
    EXPECT_TRUE(StepUntil([] { return Ready(1, 0); }, 30));
  }
}

// A card whose picture entry is empty keeps its image and says so; a card sound that does not load
// leaves the card silent.
TEST_F(TraceGameTest, ACardWithoutItsPictureKeepsItsImageAndIsLogged) {
  ASSERT_TRUE(loaded);
  auto kid = Engine::Sprite::FromTexture(Engine::Texture2D::Create(8, 8));
  Engine::Resources::Register("Trace_10001/kid", kid);
  ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentriTrace>(
      "zentri_trace",
      "UPDATE zentri_trace SET additional_words_resource_path = ';kid', "
      "additional_words_audio = 'no_such_card;card_kid' WHERE zentri_trace_mid = 10001"));
  Engine::LogCapture logs;
  ActivityTest::OpenPage(kPage);
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  EXPECT_EQ(logs.Count(Engine::LogType::Error, "table.AdditionalWordsResourcePath is null"), 1);
  // No picture is looked for under the empty name.
  EXPECT_EQ(logs.Count(Engine::LogType::Error, "Trace_10001/"), 0);
  auto* first = M()->phonicsCards[0]->transform()->GetChild(0)->GetComponent<Engine::Image>();
  auto* second = M()->phonicsCards[1]->transform()->GetChild(0)->GetComponent<Engine::Image>();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->sprite(), nullptr);
  EXPECT_EQ(second->sprite(), kid);
}

// Each row's first colour unreadable: refused.
// Five idle seconds after the arrow has faded in pulse the base effect along the scene's curve for
// 2 s; a touch stops the idle timer and puts an effect under the finger, which goes when it lifts.
TEST_F(TraceGameTest, IdleSecondsPulseTheBaseEffectAndATouchCarriesAnEffect) {
  ASSERT_TRUE(loaded);
  root.ClearPage("vaz_zentri_sampler_lesson_01", kPage);
  ActivityTest::OpenPage(kPage);
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(StepUntil([] { return Ready(0, 0); }, 30));
  auto* arrow = M()->arrow.Get();
  ASSERT_TRUE(StepUntil([&] { return arrow->TimeAdd(); }, 1));
  float peak = 0;
  bool stood = false;
  EXPECT_FALSE(StepUntil([&] { return arrow->baseEffect->color().a > 0; }, 4.8f));
  ASSERT_TRUE(StepUntil(
      [&] {
        peak = std::max(peak, arrow->baseEffect->color().a);
        stood = stood || !arrow->TimeAdd();
        return peak > 0.3f;
      },
      1.5f));
  EXPECT_TRUE(stood);
  // The pulse ends back at the curve's end, and the idle timer runs again.
  ASSERT_TRUE(StepUntil([&] { return arrow->TimeAdd(); }, 2.5f));
  EXPECT_NEAR(arrow->baseEffect->color().a, 0, 0.01f);

  const auto start = M()->StrokePoints(0).front();
  Engine::Input::TouchDown(0, Screen(start));
  Engine::Runtime::Step(0.1f);
  ASSERT_TRUE(arrow->IsClick());
  EXPECT_FALSE(arrow->TimeAdd());
  ASSERT_NE(arrow->EffectObject(), nullptr);
  EXPECT_TRUE(arrow->EffectObject()->activeSelf());
  Engine::Ref<Engine::GameObject> effect = arrow->EffectObject();
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(0.1f);
  EXPECT_EQ(arrow->EffectObject(), nullptr);
  EXPECT_TRUE(arrow->TimeAdd());
  EXPECT_TRUE(effect);
  ActivityTest::StepUntil([] { return false; }, 2.1f);
  EXPECT_FALSE(effect);
}

// The scene's back button (its own trace back button) stops every sound at once, reports the unit
// closed with "back", leaves once and stays non-interactable.
TEST_F(TraceGameTest, TheBackButtonStopsTheSoundsReportsOnceAndLeaves) {
  ASSERT_TRUE(loaded);
  ActivityTest::OpenPage(kPage);
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }, 30));
  auto* own = M()->backButton->GetComponent<TraceBackButton>();
  ASSERT_NE(own, nullptr);
  SoundManager::Play(Engine::AudioClip::Create("long", 20000, 1, 1000), true, 1, 0);
  ASSERT_TRUE(SoundManager::FindAudioSource(0)->isPlaying());
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_FALSE(SoundManager::FindAudioSource(0)->isPlaying());
  EXPECT_FALSE(M()->backButton->interactable());
  own->BackButtonClicked();
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
}

struct Contract {
  using Manager = TraceGameManager;
  static constexpr const char* page = kPage;
  static void RegisterScenes() { RegisterTraceScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableZentriTrace>("zentri_trace",
                                                                          "paint_color = 'blue?;#FFFFFF'");
  }
};

}  // namespace
}  // namespace Zentri

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(ZentriTrace, ActivityContractTest, Zentri::Contract);
}  // namespace ActivityTest
