#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/common/ActivityContractTest.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/reading_writing/rhyme_trace/RhymeTrace.h"
#include "activities/reading_writing/rhyme_trace/RhymeTraceScene.h"
#include "activities/reading_writing/trace_parts/TraceButtons.h"
#include "activities/reading_writing/trace_parts/TraceDragTest.h"
#include "activities/reading_writing/trace_parts/TraceUploadTest.h"
#include "engine/sound/SoundManager.h"
#include "lessons/character/EquipmentManager.h"
#include "masterdata/tables/MasterTables.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace Rhyme {
namespace {

using ActivityTest::StepUntil;
using Engine::Vector2;

constexpr const char* kPage = "vaz_activities_p066";
constexpr const char* kLesson = "vaz_rhyme_sampler_lesson_02";

class RhymeTraceTest : public Engine::TestWorld {
 protected:
  RhymeTraceTest() {
    ActivityTest::PrepareScenes(RegisterTraceScene);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    loaded = ActivityTest::LoadSampleMasterData();
    root.Install();
  }

  static TraceGameManager* M() { return TraceGameManager::Instance(); }
  static Vector2 Screen(Vector2 p) { return {p.x + 500, p.y + 250}; }
  static bool Ready(int stroke, GameStage stage) {
    return M() && M()->Stage() == stage && M()->arrow->CanTouch() && M()->NowStroke() == stroke &&
           M()->NowPoint() == 0 && M()->PointActive(stroke, 0);
  }
  static std::vector<Vector2> Overshoot(std::vector<Vector2> points) {
    for (size_t i = points.size() - 1; i-- > 1;) {
      Vector2 d = points[i] - points[i - 1];
      points[i] = points[i] + d * (2 / d.magnitude());
    }
    return points;
  }
  void Trace(int stroke, GameStage stage) {
    ASSERT_TRUE(StepUntil([&] { return Ready(stroke, stage); }, 30)) << stroke;
    TraceTest::DragAlong(Overshoot(M()->StrokePoints(stroke)), Screen, 10, 1);
  }

  static int CharacterState() {
    auto* animator = M()->CharacterAnimator();
    return animator ? animator->GetInteger("state") : -1;
  }
  static std::string CharacterStateName() {
    auto* animator = M()->CharacterAnimator();
    return animator ? animator->CurrentStateName() : std::string();
  }
  static bool ShadowShown() {
    return M()->Character()->transform()->GetChild(0)->GetChild(1)->gameObject()->activeSelf();
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  bool loaded = false;
};

TEST_F(RhymeTraceTest, BothPassesTraceEveryStrokeThenTheGoalAndTheOutro) {
  ASSERT_TRUE(loaded);
  root.ClearPage(kLesson, kPage);
  ActivityTest::OpenPage(kPage);
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  ASSERT_EQ(M()->MaxStroke(), 2);
  for (auto stage : {GameStage::Paint1, GameStage::Paint2})
    for (int stroke = 0; stroke < 2; ++stroke) {
      size_t before = events.records.size();
      Trace(stroke, stage);
      const size_t n = M()->StrokePoints(stroke).size();
      ASSERT_EQ(events.records.size() - before, n - 1) << stroke;
      for (size_t i = before; i < events.records.size(); ++i) {
        auto& r = events.records[i];
        EXPECT_NE(r.find("\"tracingOutcome\":1,\"traceType\":" +
                         std::string(stage == GameStage::Paint1 ? "1" : "2")),
                  std::string::npos)
            << r;
        // The first pass counts from the segment's start, the second from the point reached.
        size_t index = i - before + (stage == GameStage::Paint1 ? 0 : 1);
        EXPECT_EQ(r.rfind("{\"index\":" + std::to_string(index) + ",", 0), 0u) << r;
      }
      if (stage == GameStage::Paint1 && stroke == 1) {
        // The first pass's lines are wiped under the cover before the second pass.
        ASSERT_TRUE(StepUntil([] { return M()->Stage() == GameStage::Paint2; }, 10));
        EXPECT_TRUE(M()->DrawManager().DrawDic().empty());
      }
    }
  ASSERT_TRUE(StepUntil([] { return M()->Stage() == GameStage::Finish; }, 5));
  EXPECT_TRUE(StepUntil(
      [&] {
        return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
      },
      15));
}

// The character comes in as the row's template, rides the arrow in state 1 (set when it arrives,
// when it is made again for a stroke and when the finger lifts) and cheers in state 2, turned round.
TEST_F(RhymeTraceTest, TheCharacterRidesTheArrowInStateOneAndCheersInStateTwo) {
  ASSERT_TRUE(loaded);
  root.ClearPage(kLesson, kPage);
  ActivityTest::OpenPage(kPage);
  ASSERT_NE(M(), nullptr);
  Trace(0, GameStage::Paint1);
  EXPECT_EQ(M()->Character(), nullptr);
  // The last stroke of the first pass, the finger kept on the screen.
  ASSERT_TRUE(StepUntil([&] { return Ready(1, GameStage::Paint1); }, 30));
  TraceTest::DragAlong(Overshoot(M()->StrokePoints(1)), Screen, 10, 1, false);
  // Coming in: large on the cover, its shadow hidden, in the template's own state.
  ASSERT_TRUE(StepUntil([] { return M()->Character() != nullptr; }, 5));
  EXPECT_EQ(M()->Character()->transform()->parent(), M()->baseBG->transform());
  EXPECT_GT(M()->Character()->transform()->localScale().x, 490);
  EXPECT_FALSE(ShadowShown());
  EXPECT_EQ(CharacterState(), 0);
  // The finger lifted: state 1; and once more at the end of the entrance.
  Engine::Input::TouchUp(0);
  Step();
  EXPECT_EQ(CharacterState(), 1);
  M()->CharacterAnimator()->SetInteger("state", 0);
  ASSERT_TRUE(StepUntil([] { return M()->Stage() == GameStage::Paint2; }, 5));
  EXPECT_EQ(CharacterState(), 1);
  Engine::Ref<Engine::GameObject> first = M()->Character();
  EXPECT_EQ(first->transform()->parent(), M()->arrow->arrowTr.Get());
  EXPECT_EQ(first->transform()->localScale(), (Engine::Vector3{250, 250, 250}));
  EXPECT_EQ(first->transform()->localPosition(), (Engine::Vector3{0, 0, -100}));
  EXPECT_TRUE(ShadowShown());
  // The arrow under it stays as the first pass's fade left it: there, with alpha 1 of 255.
  EXPECT_TRUE(M()->arrow->sprite->gameObject()->activeSelf());
  EXPECT_LE(M()->arrow->sprite->color().a, 1.5f / 255);
  Step();
  EXPECT_EQ(CharacterStateName(), "Ride");

  // A lifted finger puts it back in state 1; pressing and dragging leave the state alone.
  ASSERT_TRUE(StepUntil([] { return Ready(0, GameStage::Paint2); }, 10));
  const auto p = M()->StrokePoints(0);
  ASSERT_EQ(p.size(), 3u);
  M()->CharacterAnimator()->SetInteger("state", 0);
  TraceTest::DragAlong({p[0], p[1]}, Screen, 10, 0, false);
  EXPECT_EQ(M()->NowPoint(), 2);
  EXPECT_EQ(CharacterState(), 0);
  Engine::Input::TouchUp(0);
  Step();
  EXPECT_EQ(CharacterState(), 1);

  // Between strokes it leaves, and a new one is made on the arrow for the next stroke.
  TraceTest::DragAlong({p[1], p[2]}, Screen, 10, 1);
  ASSERT_EQ(M()->NowStroke(), 1);
  ASSERT_TRUE(StepUntil([&] { return !first; }, 2));
  EXPECT_EQ(M()->Character(), nullptr);
  ASSERT_TRUE(StepUntil([] { return M()->Character() != nullptr; }, 5));
  EXPECT_EQ(M()->Character()->transform()->parent(), M()->arrow->arrowTr.Get());
  EXPECT_EQ(M()->Character()->transform()->localScale(), (Engine::Vector3{250, 250, 250}));
  EXPECT_EQ(CharacterState(), 1);

  // A dressed character: its skinned meshes take the finish shader a frame after the finish.
  auto* body = M()->Character()->transform()->GetChild(0)->GetChild(0);
  auto* skin = Engine::GameObject::Create("Skin");
  skin->transform()->SetParent(body, false);
  auto* mesh = skin->AddComponent<Lessons::SkinnedMeshPart>();
  mesh->SetSharedMaterial(Engine::Material::Create("Character/Plain"));
  auto* equipment = body->gameObject()->AddComponent<Lessons::EquipmentManager>();
  Step();
  equipment->baseSkinndeMesh = {mesh};
  ASSERT_NE(M()->characterShader, nullptr);

  // The finger lifted after the last point leaves the celebration alone.
  Trace(1, GameStage::Paint2);
  ASSERT_EQ(M()->Stage(), GameStage::Finish);
  EXPECT_EQ(CharacterState(), 2);
  EXPECT_NEAR(M()->Character()->transform()->localEulerAngles().y, 180, 0.01f);
  Step();
  EXPECT_EQ(CharacterStateName(), "Cheer");
  EXPECT_EQ(mesh->material()->shader, M()->characterShader);
}

// At the finish the picture is photographed and uploaded, not saved, and the outro waits for it.
TEST_F(RhymeTraceTest, TheFinishedPictureIsUploadedBeforeTheOutro) {
  ASSERT_TRUE(loaded);
  TraceTest::SignedInUploads uploads;
  root.ClearPage(kLesson, kPage);
  ActivityTest::OpenPage(kPage);
  ASSERT_NE(M(), nullptr);
  for (auto stage : {GameStage::Paint1, GameStage::Paint2})
    for (int stroke = 0; stroke < 2; ++stroke) Trace(stroke, stage);
  ASSERT_EQ(M()->Stage(), GameStage::Finish);
  ASSERT_TRUE(StepUntil([] { return M()->capture->root->activeSelf(); }, 5));
  EXPECT_FALSE(ActivityTest::Has(events.texts, "Well done!") ||
               ActivityTest::Has(events.texts, "Great job!"));
  EXPECT_TRUE(StepUntil(
      [&] {
        return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
      },
      15));
  EXPECT_TRUE(M()->capture->screenshot->lastSavedPath().empty());
  ASSERT_TRUE(uploads.WaitForPhotos(1));
  const auto photo = uploads.peer.Photos().front();
  EXPECT_EQ(photo.profileId, "p-1");
  EXPECT_EQ(photo.activityId, "rhyme");
  EXPECT_EQ(photo.itemId, "10001");
  EXPECT_EQ(uploads.peer.Violations(), std::vector<std::string>{});
}

// A missing music file is named in the log like every other missing resource; the play goes on.
TEST_F(RhymeTraceTest, AMissingMusicIsLoggedAndThePlayGoesOn) {
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableRhymeTracing>(
      "rhyme_tracing", "UPDATE rhyme_tracing SET sound_bg = 'no_such_music'"));
  std::vector<std::string> logs;
  int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) { logs.push_back(e.message); });
  root.ClearPage(kLesson, kPage);
  ActivityTest::OpenPage(kPage);
  Engine::Log::RemoveSink(sink);
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  EXPECT_NE(std::find(logs.begin(), logs.end(), "no_such_music is null !"), logs.end());
  EXPECT_TRUE(StepUntil([] { return Ready(0, GameStage::Paint1); }, 30));
}

// A row without a character is traced to the end with the hidden arrow.
TEST_F(RhymeTraceTest, WithoutACharacterBothPassesStillEnd) {
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableRhymeTracing>(
      "rhyme_tracing", "UPDATE rhyme_tracing SET arrow = ''"));
  root.ClearPage(kLesson, kPage);
  ActivityTest::OpenPage(kPage);
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  for (auto stage : {GameStage::Paint1, GameStage::Paint2})
    for (int stroke = 0; stroke < 2; ++stroke) {
      ASSERT_NO_FATAL_FAILURE(Trace(stroke, stage)) << stroke;
      EXPECT_EQ(M()->Character(), nullptr);
    }
  EXPECT_EQ(M()->Stage(), GameStage::Finish);
}

TEST_F(RhymeTraceTest, TheSecondPassFailsAfterFourteenPiecesAndRollsBackToThePointReached) {
  ASSERT_TRUE(loaded);
  root.ClearPage(kLesson, kPage);
  ActivityTest::OpenPage(kPage);
  for (int stroke = 0; stroke < 2; ++stroke) Trace(stroke, GameStage::Paint1);
  ASSERT_TRUE(StepUntil([] { return Ready(0, GameStage::Paint2); }, 30));
  events.records.clear();
  auto p = M()->StrokePoints(0);
  std::vector<Vector2> zigzag{p[0]};
  // Beside the stroke, never within reach of point 1.
  for (int i = 1; i <= 16; ++i) zigzag.push_back(p[0] + Vector2{i % 2 == 0 ? 40.0f : 100.0f, -3.0f * i - 50});
  TraceTest::DragAlong(zigzag, Screen, 200, 0);
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"tracingOutcome\":0,\"traceType\":2"), std::string::npos)
      << events.records[0];
  EXPECT_EQ(M()->NowPoint(), 1);
  EXPECT_EQ(M()->DrawManager().GetCountDifference(0), 0);
  EXPECT_FALSE(M()->arrow->touch);
}

TEST_F(RhymeTraceTest, TexturesWithMissingOrRepeatedOrdersOrOnePointStrokesAreRefused) {
  ASSERT_TRUE(loaded);
  auto picture = [](std::vector<std::array<int, 4>> points) {
    auto texture = Engine::Texture2D::Create(8, 8);
    std::vector<Engine::Color32> pixels(64, Engine::Color32(255, 255, 255, 255));
    for (auto& q : points)
      pixels[static_cast<size_t>(q[1] * 8 + q[0])] =
          Engine::Color32(0, static_cast<uint8_t>(q[2]), static_cast<uint8_t>(q[3]), 255);
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
  };
  Engine::Resources::Register("Trace10001/missing_order", picture({{1, 1, 0, 0}, {2, 1, 0, 2}}));
  Engine::Resources::Register("Trace10001/repeated_order", picture({{1, 1, 0, 0}, {2, 1, 0, 0}}));
  Engine::Resources::Register("Trace10001/one_point", picture({{1, 1, 0, 0}, {2, 1, 0, 1}, {5, 5, 1, 0}}));
  for (const char* name : {"missing_order", "repeated_order", "one_point"}) {
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableRhymeTracing>(
        "rhyme_tracing", std::string("UPDATE rhyme_tracing SET resource_path = '") + name +
                             ";rt_base;rt_bg;rt_line;rt_pulse'"));
    ActivityTest::OpenPage(kPage);
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(M()->refused()) << name;
  }
}

// Ten idle seconds in a pass pulse the base effect with the alpha the scene's curve gives.
TEST_F(RhymeTraceTest, TheIdlePulseFollowsTheScenesCurve) {
  ASSERT_TRUE(loaded);
  root.ClearPage(kLesson, kPage);
  ActivityTest::OpenPage(kPage);
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(StepUntil([] { return Ready(0, GameStage::Paint1); }, 30));
  M()->curve = Engine::AnimationCurve::Constant(0, 1, 0.25f);
  // A first touch on the arrow: from then on the idle prompt is the pulse, not the demonstration.
  ActivityTest::Tap(ActivityTest::At(M()->arrow->arrowTr->gameObject()));
  EXPECT_FALSE(StepUntil([] { return M()->baseEffect->color().a > 0; }, 9.5f));
  ASSERT_TRUE(StepUntil([] { return M()->baseEffect->color().a > 0; }, 1));
  EXPECT_NEAR(M()->baseEffect->color().a, 0.25f, 1e-4f);
}

// The background picture covers the whole screen at the shapes of phones and tablets: no bare
// band above, below or beside it.
TEST_F(RhymeTraceTest, TheBackgroundPictureFillsEveryScreenShape) {
  ASSERT_TRUE(loaded);
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    root.ClearPage(kLesson, kPage);
    ActivityTest::OpenPage(kPage);
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(StepUntil([] { return M()->imageBg->sprite() != nullptr; }, 5)) << width;
    auto [left, bottom, right, top] = ActivityTest::ScreenBoxOf(M()->imageBg->gameObject());
    EXPECT_LE(left, 0.5f) << width << " x " << height;
    EXPECT_LE(bottom, 0.5f) << width << " x " << height;
    EXPECT_GE(right, static_cast<float>(width) - 0.5f) << width << " x " << height;
    EXPECT_GE(top, static_cast<float>(height) - 0.5f) << width << " x " << height;
  }
  Engine::Screen::SetResolution(1000, 500);
}

// The scene's back button (its own trace back button) stops every sound at once, reports the unit
// closed with "back", leaves once and stays non-interactable.
TEST_F(RhymeTraceTest, TheBackButtonStopsTheSoundsReportsOnceAndLeaves) {
  ASSERT_TRUE(loaded);
  ActivityTest::OpenPage(kPage);
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }, 30));
  auto* own = M()->backButton->GetComponent<Rhyme::TraceBackButton>();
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
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymeTracing>("rhyme_tracing",
                                                                           "sound_effect = 'a;b;c'");
  }
};

}  // namespace
}  // namespace Rhyme

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(RhymeTrace, ActivityContractTest, Rhyme::Contract);
}  // namespace ActivityTest
