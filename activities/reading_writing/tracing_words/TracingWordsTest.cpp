#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "activities/common/ActivityContractTest.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "activities/reading_writing/trace_parts/TraceDragTest.h"
#include "activities/reading_writing/trace_parts/TraceSceneParts.h"
#include "activities/reading_writing/tracing_words/TracingWords.h"
#include "activities/reading_writing/tracing_words/TracingWordsScene.h"
#include "appbase/services/FakeChildProfileTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "masterdata/tables/MasterTables.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/net/HttpTransfer.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/servers/HandwritingServicePeer.h"
#include "tests/peers/TempFolder.h"
#include "tests/peers/TestInstall.h"

namespace TracingWords {
namespace {

using ActivityTest::StepUntil;
using Engine::Vector2;
using Engine::Vector3;

constexpr const char* kPage = "vaz_activities_p093";
constexpr const char* kLesson = "vaz_zentri_sampler_lesson_02";

TEST(TracingWordsRulesTest, TheHandleAnswersATouchByItsDistanceToTheTarget) {
  struct Case {
    int step, length;
    float distance;
    HandleAnswer answer;
  };
  const Case cases[] = {
      {0, 4, 0.39f, {true, HandleAct::Reached}},  // the first touch inks only near the start
      {0, 4, 0.45f, {false, HandleAct::Reached}}, {0, 4, 1.0f, {false, HandleAct::None}},
      {0, 4, 1.6f, {false, HandleAct::Missed}},   {2, 4, 0.49f, {true, HandleAct::Reached}},
      {2, 4, 0.5f, {true, HandleAct::None}},      {2, 4, 1.5f, {true, HandleAct::None}},
      {2, 4, 1.51f, {true, HandleAct::Missed}},   {4, 4, 0.2f, {true, HandleAct::Finished}},
      {0, 0, 0.3f, {true, HandleAct::Finished}},  // a one-point stroke ends at the first touch
  };
  for (const auto& c : cases)
    EXPECT_EQ(Handle(c.step, c.length, c.distance), c.answer) << c.step << " " << c.distance;
}

TEST(TracingWordsRulesTest, APressIsTakenNearTheLastInkOrTheTarget) {
  struct Case {
    bool ink;
    int step;
    float toLast, toTarget;
    PressAct act;
  };
  const Case cases[] = {
      {false, 0, 0, 0.39f, PressAct::Take},    {false, 0, 0, 0.4f, PressAct::Reset},
      {true, 0, 3, 0.2f, PressAct::Take},      {true, 2, 0.39f, 3, PressAct::Take},
      {true, 2, 0.4f, 0.1f, PressAct::Ignore},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Press(c.ink, c.step, c.toLast, c.toTarget), c.act) << c.toLast << c.toTarget;
  EXPECT_FALSE(AddsInkPoint(0.3f, false));
  EXPECT_TRUE(AddsInkPoint(0.31f, false));
  EXPECT_TRUE(AddsInkPoint(0, true));
}

TEST(TracingWordsRulesTest, ViewsAndLettersOfAWord) {
  EXPECT_EQ(ViewLetters(3), (std::vector<int>{}));
  EXPECT_EQ(ViewLetters(4), (std::vector<int>{1, 3}));
  EXPECT_EQ(ViewLetters(6), (std::vector<int>{1, 4}));
  EXPECT_EQ(ViewLetters(7), (std::vector<int>{1, 4, 6}));
  EXPECT_EQ(LettersOf("ice-cream"), "icecream");
  EXPECT_EQ(LettersOf("a_b c1"), "abc1");
}

class TracingWordsLetterTest : public Engine::TestWorld {};

TEST_F(TracingWordsLetterTest, EveryLetterTemplateHasEvenStrokesInTheLoaderLayout) {
  RegisterLetterTemplates();
  auto* parent = Activities::SceneKit::Canvas("Canvas")->transform();
  for (char c = 'a'; c <= 'z'; ++c) {
    auto shape = LetterStrokes(c);
    ASSERT_TRUE(shape) << c;
    for (auto& s : shape->strokes) {
      ASSERT_FALSE(s.empty()) << c;
      for (size_t i = 1; i < s.size(); ++i)
        EXPECT_LE(Vector2::Distance(s[i - 1], s[i]), LetterBox::pointGap + 0.5f) << c;
      // Within the letter's box, so that its drawn band is whole (a descender not cut off).
      for (auto p : s)
        EXPECT_TRUE(std::abs(p.x) <= LetterBox::width / 2 + 0.5f &&
                    std::abs(p.y) <= LetterBox::height / 2 + 0.5f)
            << c << " at " << p.x << ", " << p.y;
    }
    auto asset =
        Engine::Resources::Load<Engine::TemplateAsset>(std::string("gr_tracing_words_alphabet/gr_") + c);
    ASSERT_TRUE(asset) << c;
    auto parts = ReadLetter(asset->Instantiate(parent)->transform());
    EXPECT_TRUE(parts.Agrees()) << c;
    EXPECT_EQ(parts.strokes.size(), shape->strokes.size()) << c;
    EXPECT_TRUE(parts.shadow) << c;
  }
  EXPECT_FALSE(LetterStrokes('1'));
  EXPECT_FALSE(LetterStrokes('A'));
}

// The o's ring is drawn from its drawn path: its sides bend less than half a texel of its
// picture away from the round ring through its points; the path follows the traced strokes.
TEST_F(TracingWordsLetterTest, TheRingOfTheOIsDrawnRound) {
  for (char c = 'a'; c <= 'z'; ++c) {
    auto shape = LetterStrokes(c);
    ASSERT_TRUE(shape) << c;
    ASSERT_EQ(shape->drawn.size(), shape->strokes.size()) << c;
    for (size_t s = 0; s < shape->strokes.size(); ++s) {
      EXPECT_LT(Vector2::Distance(shape->drawn[s].front(), shape->strokes[s].front()), 0.5f) << c;
      EXPECT_LT(Vector2::Distance(shape->drawn[s].back(), shape->strokes[s].back()), 0.5f) << c;
    }
  }
  auto shape = LetterStrokes('o');
  ASSERT_TRUE(shape);
  ASSERT_EQ(shape->drawn.size(), 1u);
  const auto& ring = shape->drawn[0];
  ASSERT_GE(ring.size(), 4u);
  EXPECT_LT(Vector2::Distance(ring.front(), ring.back()), 0.5f);
  Vector2 centre{};
  for (size_t i = 1; i < ring.size(); ++i)
    centre = centre + ring[i] * (1.0f / static_cast<float>(ring.size() - 1));
  const float radius = Vector2::Distance(centre, ring[0]);
  ASSERT_GT(radius, 50);
  for (size_t i = 1; i < ring.size(); ++i) {
    EXPECT_NEAR(Vector2::Distance(centre, ring[i]), radius, 0.5f) << i;
    EXPECT_GT(Vector2::Distance(centre, (ring[i - 1] + ring[i]) * 0.5f), radius - 2) << "side " << i;
  }
}

// Every letter's outline blends into the clear ground around it and into its dark rim: no fully
// drawn texel stands beside a clear one, nor a light one beside a fully dark one, so that the
// letter drawn large keeps smooth edges.
TEST_F(TracingWordsLetterTest, EveryLetterOutlineHasSmoothEdges) {
  RegisterLetterTemplates();
  auto* parent = Activities::SceneKit::Canvas("Canvas")->transform();
  for (char c = 'a'; c <= 'z'; ++c) {
    auto asset =
        Engine::Resources::Load<Engine::TemplateAsset>(std::string("gr_tracing_words_alphabet/gr_") + c);
    ASSERT_TRUE(asset) << c;
    auto* image = asset->Instantiate(parent)->GetComponent<Engine::Image>();
    ASSERT_TRUE(image && image->sprite() && image->sprite()->texture()) << c;
    const auto& texture = *image->sprite()->texture();
    const int w = texture.width(), h = texture.height();
    int blended = 0, steps = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const auto here = texture.GetPixel(x, y);
        if (here.a > 0.02f && here.a < 0.98f) ++blended;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const auto there = texture.GetPixel(nx, ny);
            // Drawn against clear, or the light inside against the dark rim (both drawn).
            if (here.a >= 0.98f && there.a == 0) ++steps;
            if (here.a >= 0.98f && there.a >= 0.98f && here.r > 0.96f && there.r < 0.25f) ++steps;
          }
      }
    EXPECT_EQ(steps, 0) << c;
    EXPECT_GT(blended, 20) << c;
  }
}

// Loading reads each letter's strokes, guides, shadow and masks by name; a guide before any stroke
// stops the loading there, the broken letter keeping its (empty) maps and later letters unloaded.
TEST_F(TracingWordsLetterTest, LoadingAWordReadsItsLettersAndStopsAtABrokenOne) {
  using Engine::GameObject;
  auto* word = GameObject::Create("Word")->transform();
  auto letter = [&](const std::vector<std::string>& names) {
    auto* l = GameObject::Create("Letter", word)->transform();
    for (const auto& name : names) GameObject::Create(name, l);
    return l;
  };
  auto* first = letter({"Stroke_0", "Stroke_1", "line_0", "line_1", "Shadow", "Mask", "Mask", "Other"});
  for (int i = 0; i < 3; ++i) GameObject::Create("p" + std::to_string(i), first->GetChild(0));
  GameObject::Create("p0", first->GetChild(1));
  letter({"line_0", "Stroke_0", "Mask"});
  letter({"Stroke_0", "line_0", "Mask"});

  auto* strokes = GameObject::Create("Strokes")->AddComponent<TracingWordsStrokeManager>();
  strokes->LoadPoint(word);
  EXPECT_EQ(strokes->GetLetterMax(), 2);
  EXPECT_EQ(strokes->GetStrokeMax(0), 2);
  EXPECT_EQ(strokes->GetPointList(0, 0).size(), 3u);
  EXPECT_EQ(strokes->GetPointList(0, 1).size(), 1u);
  EXPECT_EQ(strokes->GetCurrentDrawParent(0, 0), first->GetChild(5));
  EXPECT_EQ(strokes->GetCurrentDrawParent(0, 1), first->GetChild(6));
  EXPECT_EQ(strokes->GetCurrentShadowParent(0), first->GetChild(4));
  ASSERT_TRUE(strokes->GetTutorialStartPosition(0));
  EXPECT_EQ(strokes->GetTutorialStartPosition(0)->size(), 4u);
  // The broken letter: its maps exist, empty; the letter after it was never read.
  EXPECT_EQ(strokes->GetStrokeMax(1), 0);
  ASSERT_TRUE(strokes->GetTutorialStartPosition(1));
  EXPECT_TRUE(strokes->GetTutorialStartPosition(1)->empty());
  EXPECT_FALSE(strokes->GetTutorialStartPosition(2));
}

// A traced letter, rendered and saved as a PNG, shows ink only inside its strokes' masks.
TEST_F(TracingWordsLetterTest, ATracedLetterSavedAsAPngHasInkOnlyInsideItsMasks) {
  auto* canvas = Activities::SceneKit::Canvas("Canvas");
  // The letter alone, without the theme's backdrop.
  if (auto* backdrop = canvas->transform()->Find("ThemeBackdrop")) backdrop->gameObject()->SetActive(false);
  auto* letter = BuildLetter('t', canvas->transform())->transform();
  letter->SetLocalScale({0.5f, 0.5f, 1});
  letter->GetComponent<Engine::Image>()->SetEnabled(false);
  auto parts = ReadLetter(letter);
  ASSERT_EQ(parts.masks.size(), 2u);
  auto* writingObject = Activities::SceneKit::Rect("Writing", canvas->transform());
  auto* writing = writingObject->gameObject()->AddComponent<TracingWordsWritingManager>();
  auto* point = TraceScenes::Plain("Point", writingObject, {}, {64, 64}, {1, 0, 0, 1});
  point->gameObject()->SetActive(false);
  writing->loadPoint = point->gameObject();
  int stroke = 0;
  writing->currentDrawParent = [&] { return parts.masks[static_cast<size_t>(stroke)].Get(); };
  writing->currentShadowParent = [&] { return parts.shadow.Get(); };
  auto shape = *LetterStrokes('t');
  for (stroke = 0; stroke < 2; ++stroke) {
    const auto& points = parts.strokes[static_cast<size_t>(stroke)];
    for (int k = 0; k < points->childCount(); ++k) writing->SetPoint(WorldOf(points->GetChild(k)));
    // A finger that runs far off the stroke: its ink stays under the stroke's mask.
    writing->SetPoint(WorldOf(points->GetChild(0)) + Vector3{2.5f, 1.2f, 0});
    writing->SetPoint(WorldOf(points->GetChild(0)) + Vector3{-2.5f, -1.4f, 0}, true);
    writing->SavePoint();
    writing->CleanPoint();
    writing->CleanDrawParent();
    writing->CleanShadowParent();
  }
  Engine::Runtime::Step(0.1f);
  const int w = Engine::Screen::width(), h = Engine::Screen::height();
  Engine::Compositor compositor(w, h);
  compositor.Clear({0, 0, 0, 0});
  compositor.RenderScene();
  Peers::TempFolder folder;
  const auto file = folder / "letter.png";
  {
    auto png = compositor.EncodeToPNG();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto picture = Engine::Texture2D::Create(2, 2);
  ASSERT_TRUE(picture->LoadImage(bytes));
  ASSERT_EQ(picture->width(), w);

  // Distance of a picture pixel to the nearest stroke, in template units: the letter is drawn at
  // half size on a canvas scaled to the screen.
  const float unit = 0.5f * canvas->scaleFactor();
  auto toStroke = [&](int x, int y) {
    Vector2 p{(x + 0.5f - w / 2.0f) / unit, (y + 0.5f - h / 2.0f) / unit};
    float best = 1e9f;
    for (auto& s : shape.strokes)
      for (size_t i = 0; i + 1 < s.size(); ++i) {
        Vector2 ab = s[i + 1] - s[i];
        float t = std::clamp(Vector2::Dot(p - s[i], ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
        best = std::min(best, Vector2::Distance(p, s[i] + ab * t));
      }
    return best;
  };
  int ink = 0, outside = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto c = picture->GetPixel(x, y);
      if (c.r < 0.5f || c.a < 0.5f || c.g > 0.3f) continue;
      ++ink;
      // The mask band is 52 units wide each side; its texels are 4 units.
      if (toStroke(x, y) > 52 + 8) ++outside;
    }
  EXPECT_GT(ink, 500);
  EXPECT_EQ(outside, 0);
}

class TracingWordsGameTest : public Engine::TestWorld {
 protected:
  TracingWordsGameTest() {
    ActivityTest::PrepareScenes(RegisterTracingWordsScene);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    loaded = ActivityTest::LoadSampleMasterData();
    root.Install();
  }
  static TracingWordsManager* M() { return TracingWordsManager::Instance(); }
  static bool Ready() {
    return M() && M()->arrow->IsReady() && !M()->arrow->Running() && !M()->IsScroll() &&
           !M()->scrollManager->IsAutoScrolling();
  }
  static std::vector<Vector2> StrokeOnScreen() {
    std::vector<Vector2> out;
    for (auto& p : M()->arrow->StrokePoints()) out.push_back(WorldToScreen(WorldOf(p.Get())));
    return out;
  }
  void Open() {
    root.ClearPage(kLesson, kPage);
    ActivityTest::OpenPage(kPage);
  }
  // Traces the armed stroke from its first point to its last.
  void TraceStroke() {
    ASSERT_TRUE(StepUntil(Ready, 30));
    TraceTest::DragAlong(
        StrokeOnScreen(), [](Vector2 p) { return p; }, 15, 0);
  }
  // Traces every stroke of every word; the strokes traced.
  int TraceEveryWord() {
    int strokes = 0;
    for (int word = 0; word < static_cast<int>(M()->Keywords().size()); ++word) {
      if (!StepUntil(Ready, 40)) return -1;
      while (M()->ClearCount() == word && strokes < 60) {
        TraceStroke();
        ++strokes;
      }
    }
    return strokes;
  }
  int RecordsWith(const std::string& key) const {
    return static_cast<int>(
        std::count_if(events.records.begin(), events.records.end(),
                      [&](const std::string& r) { return r.find(key) != std::string::npos; }));
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  bool loaded = false;
};

TEST_F(TracingWordsGameTest, EveryStrokeOfEveryWordTracedLeadsThroughBakingAndReviewToTheOutro) {
  ASSERT_TRUE(loaded);
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  EXPECT_EQ(M()->ReviewPlates().size(), 2u);
  EXPECT_TRUE(M()->reviewStage->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FALSE(M()->reviewStage->GetChild(1)->gameObject()->activeSelf());
  const auto order = M()->RandomIndex();
  int strokes = 0, expectedRecords = 0;
  bool scrolled = false;
  for (int word = 0; word < 2; ++word) {
    ASSERT_TRUE(StepUntil(Ready, 40)) << word;
    const auto text = M()->CurrentWord();
    EXPECT_EQ(text, M()->Keywords()[static_cast<size_t>(order[static_cast<size_t>(word)])]);
    EXPECT_TRUE(ActivityTest::Has(events.texts, text));
    while (M()->ClearCount() == word) {
      const int points = static_cast<int>(M()->arrow->StrokePoints().size());
      expectedRecords += points - 1;
      ASSERT_NO_FATAL_FAILURE(TraceStroke()) << text << " stroke " << strokes;
      ++strokes;
      if (M()->scrollManager->CurrentCount() > 0) scrolled = true;
      ASSERT_LT(strokes, 40);
    }
  }
  EXPECT_EQ(strokes, 5 + 7);  // cat: 1 + 2 + 2; frog: 2 + 2 + 1 + 2
  EXPECT_TRUE(scrolled);
  EXPECT_EQ(RecordsWith("\"tracingOutcome\":0"), 0);
  EXPECT_EQ(RecordsWith("\"tracingOutcome\":1"), expectedRecords);
  EXPECT_EQ(RecordsWith("\"stepCompleted\":1") + RecordsWith("\"stepCompleted\":2"), expectedRecords);
  EXPECT_EQ(
      events.records.front().rfind(
          "{\"interactedWord\":\"" + M()->Keywords()[static_cast<size_t>(order[0])] + "\",\"index\":1,", 0),
      0u)
      << events.records.front();

  ASSERT_TRUE(StepUntil([] { return M()->Finished(); }, 60));
  EXPECT_TRUE(M()->Reviewing());
  ASSERT_EQ(M()->DrawSpaces().size(), 2u);
  // Each word's picture was saved (the review's framed picture is not).
  ASSERT_TRUE(M()->capture && M()->capture->screenshot);
  EXPECT_FALSE(M()->capture->screenshot->lastSavedPath().empty());
  // Each word sits on its plate, its ink baked.
  for (size_t i = 0; i < 2; ++i)
    EXPECT_EQ(M()->DrawSpaces()[i]->parent()->parent(), M()->ReviewPlates()[i].Get());
  EXPECT_TRUE(StepUntil(
      [&] {
        return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
      },
      20));
}

// Each word's picture goes to the handwriting service when online; none when offline, and never the
// review's framed picture.
TEST_F(TracingWordsGameTest, WordPicturesAreUploadedOnlyOnline) {
  ASSERT_TRUE(loaded);
  Peers::HandwritingServicePeer peer;
  // What the test sets is put back however it ends.
  struct Restore {
    Zentri::CaptureUploadSettings saved = Zentri::CaptureUploadSettings::Current();
    ~Restore() {
      *CommonGlobalStateData::IsOfflineMode = false;
      IChildProfile::Install(nullptr);
      CommonGlobalStateData::accessToken().clear();
      Zentri::CaptureUploadSettings::Current() = saved;
      Engine::HttpTransfer::SetExtraCaFile("");
    }
  } restore;
  Engine::HttpTransfer::SetExtraCaFile(peer.CaFile());
  Zentri::CaptureUploadSettings::Current().handwritingEndpoint = peer.BaseUrl();
  CommonGlobalStateData::accessToken() = peer.Token();
  FakeChildProfile::Install()->profile = [] {
    AppProfile profile;
    profile.profile_ID = "p-1";
    return std::optional<AppProfile>(profile);
  };
  for (bool offline : {true, false}) {
    *CommonGlobalStateData::IsOfflineMode = offline;
    Open();
    ASSERT_NE(M(), nullptr);
    ASSERT_EQ(TraceEveryWord(), 12);
    ASSERT_TRUE(StepUntil([] { return M()->Finished(); }, 60));
    if (!offline) {
      EXPECT_TRUE(ActivityTest::WaitUntil([&] { return peer.Photos().size() >= 2; }));
    }
    ActivityTest::StepUntil([] { return false; }, 2);
    EXPECT_EQ(peer.Photos().size(), offline ? 0u : 2u) << offline;
  }
  EXPECT_EQ(peer.Violations(), std::vector<std::string>{});
}

TEST_F(TracingWordsGameTest, PressesFarFromTheStartAndTouchesFarFromTheTarget) {
  ASSERT_TRUE(loaded);
  Open();
  ASSERT_TRUE(StepUntil(Ready, 40));
  auto stroke = StrokeOnScreen();
  ASSERT_GE(stroke.size(), 3u);
  auto* arrow = M()->arrow.Get();
  const Vector2 start = stroke.front();
  // A press 0.45 from the start (still on the handle) is refused and the handle goes back.
  Engine::Input::TouchDown(0, start + Vector2{45, 0});
  Engine::Runtime::Step(0.1f);
  EXPECT_FALSE(arrow->IsClick());
  EXPECT_LT(Vector2::Distance(WorldToScreen(WorldOf(arrow->transform())), start), 1);
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(0.1f);
  // A press 0.35 from it is taken; two points reached, then the finger runs off.
  TraceTest::DragAlong(
      {start + Vector2{35, 0}, stroke[0], stroke[1], stroke[2]}, [](Vector2 p) { return p; }, 15, 0, false);
  EXPECT_TRUE(arrow->IsClick());
  // Targets closer than the reach to the finger count too.
  const int step = arrow->Step();
  EXPECT_GE(step, 3);
  const int inkBefore = M()->writingManager->PointCount();
  const size_t records = events.records.size();
  Engine::Input::TouchMove(0, stroke[2] + Vector2{0, 120});
  Engine::Runtime::Step(0.1f);
  Engine::Input::TouchMove(0, stroke[2] + Vector2{0, 240});
  Engine::Runtime::Step(0.1f);
  ASSERT_EQ(events.records.size(), records + 1);
  EXPECT_NE(events.records.back().find("\"index\":" + std::to_string(step) + ","), std::string::npos)
      << events.records.back();
  EXPECT_NE(events.records.back().find("\"tracingOutcome\":0"), std::string::npos);
  EXPECT_FALSE(arrow->IsClick());
  // The ink since the last reached target is gone.
  EXPECT_LE(M()->writingManager->PointCount(), inkBefore + 1);
  EXPECT_EQ(M()->writingManager->PointCount() - 1, M()->writingManager->GetLastPoint());
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(0.1f);
  // Pressing again near the last ink goes on; far from it is ignored.
  auto last = WorldToScreen(WorldOf(M()->writingManager->PointLast()->transform()));
  Engine::Input::TouchDown(0, last + Vector2{0, 45});
  Engine::Runtime::Step(0.1f);
  EXPECT_FALSE(arrow->IsClick());
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(0.1f);
  Engine::Input::TouchDown(0, last + Vector2{0, 20});
  Engine::Runtime::Step(0.1f);
  EXPECT_TRUE(arrow->IsClick());
}

TEST_F(TracingWordsGameTest, RowsWithoutALetterTemplateOrWithUnequalListsAreRefused) {
  ASSERT_TRUE(loaded);
  for (const char* change :
       {"question_keyword = 'cat;fr0g'", "question_keyword = 'cat;Frog'",
        "question_image = 'tracing_words/cat'", "sound_effect = 'a;b;c'", "close_sentence = 'Well done!'"}) {
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentriTracingWords>(
        "zentri_tracing_words", std::string("UPDATE zentri_tracing_words SET ") + change));
    Open();
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(M()->refused()) << change;
  }
  // A template out of the loader's layout: a guide line before any stroke.
  Engine::Resources::Register("gr_tracing_words_alphabet/gr_c",
                              std::make_shared<Engine::TemplateAsset>("gr_c", [](Engine::Transform* parent) {
                                auto* letter = Activities::SceneKit::Rect("gr_c", parent);
                                Activities::SceneKit::Rect("line0", letter);
                                Activities::SceneKit::Rect("Stroke0", letter);
                                return letter->gameObject();
                              }));
  ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentriTracingWords>(
      "zentri_tracing_words", "UPDATE zentri_tracing_words SET version = version"));
  Open();
  ASSERT_NE(M(), nullptr);
  EXPECT_TRUE(M()->refused());
  RegisterLetterTemplates();
}

TEST_F(TracingWordsGameTest, APictureOrSpokenWordThatDoesNotLoadKeepsItsPlace) {
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentriTracingWords>(
      "zentri_tracing_words",
      "UPDATE zentri_tracing_words SET question_image = 'missing/cat;tracing_words/frog', "
      "zentri_tracing_words_object_audio = 'tw_cat;tw_missing'"));
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  ASSERT_EQ(M()->KeywordImages().size(), 2u);
  EXPECT_FALSE(M()->KeywordImages()[0]);
  EXPECT_TRUE(M()->KeywordImages()[1]);
  ASSERT_EQ(M()->KeywordSounds().size(), 2u);
  EXPECT_TRUE(M()->KeywordSounds()[0]);
  EXPECT_FALSE(M()->KeywordSounds()[1]);
  EXPECT_EQ(TraceEveryWord(), 12);
  EXPECT_TRUE(StepUntil([] { return M()->Finished(); }, 60));
}

// Without a touch the handle shows the first letter's strokes in one run and comes back to its
// first point.
// Zoomed in, the drawn letters of the first view lie wholly on the screen at the shapes a child's
// phone or tablet has, none under the back button: every point of their strokes, with the band
// drawn around it, is inside the screen and off the button.
TEST_F(TracingWordsGameTest, TheZoomedInLettersFitTheScreenBesideTheBackButton) {
  ASSERT_TRUE(loaded);
  // How far the letter's drawn band reaches beyond its strokes, in letter units.
  constexpr float kBand = 60;
  struct Shape {
    float width, height;
  };
  // The test world's own screen again, however the test ends.
  struct Restore {
    ~Restore() { Engine::Screen::SetResolution(1000, 500); }
  } restore;
  for (auto [width, height] : {Shape{1920, 1080}, Shape{1440, 1080}, Shape{2340, 1080}}) {
    Engine::Screen::SetResolution(static_cast<int>(width), static_cast<int>(height));
    Open();
    ASSERT_TRUE(StepUntil(Ready, 40)) << width;
    auto* space = M()->StrokeManager()->transform();
    const int shown = std::min(3, space->childCount());
    ASSERT_GT(shown, 0);
    const auto back = ActivityTest::ScreenBoxOf(M()->backButton->gameObject());
    for (int i = 0; i < shown; ++i) {
      auto* letter = space->GetChild(i);
      for (int s = 0; s < letter->childCount(); ++s) {
        auto* stroke = letter->GetChild(s);
        if (stroke->name().rfind("Stroke", 0) != 0) continue;
        const auto box = ActivityTest::ScreenBoxOf(stroke->gameObject());
        const float reach = kBand * (box[2] - box[0]) / LetterBox::width;
        for (int k = 0; k < stroke->childCount(); ++k) {
          const auto at = ActivityTest::At(stroke->GetChild(k)->gameObject());
          EXPECT_TRUE(at.x - reach >= 0 && at.x + reach <= width && at.y - reach >= 0 &&
                      at.y + reach <= height)
              << width << "x" << height << ": letter " << i << " runs off the screen at " << at.x << ", "
              << at.y;
          EXPECT_TRUE(at.x - reach >= back[2] || at.x + reach <= back[0] || at.y + reach <= back[1] ||
                      at.y - reach >= back[3])
              << width << "x" << height << ": letter " << i << " lies under the back button at " << at.x
              << ", " << at.y;
        }
      }
    }
  }
}

// A word longer than its zoomed-in view ("frog") shows no letter cut at the screen's edge at any
// shape: before and after the glide to its last letter, every drawn letter lies wholly on the
// screen, and the word is whole again once it is done.
TEST_F(TracingWordsGameTest, NoLetterOfALongWordStandsCutAtTheScreenEdge) {
  ASSERT_TRUE(loaded);
  constexpr float kBand = 60;
  struct Restore {
    ~Restore() { Engine::Screen::SetResolution(1000, 500); }
  } restore;
  auto drawnLetters = [](float width, float height, const std::string& when) {
    auto* space = M()->StrokeManager()->transform();
    int drawn = 0;
    for (int i = 0; i < space->childCount(); ++i) {
      auto* letter = space->GetChild(i);
      if (!letter->gameObject()->activeInHierarchy()) continue;
      ++drawn;
      for (int s = 0; s < letter->childCount(); ++s) {
        auto* stroke = letter->GetChild(s);
        if (stroke->name().rfind("Stroke", 0) != 0) continue;
        const auto box = ActivityTest::ScreenBoxOf(stroke->gameObject());
        const float reach = kBand * (box[2] - box[0]) / LetterBox::width;
        for (int k = 0; k < stroke->childCount(); ++k) {
          const auto at = ActivityTest::At(stroke->GetChild(k)->gameObject());
          EXPECT_TRUE(at.x - reach >= 0 && at.x + reach <= width)
              << width << "x" << height << " " << when << ": letter " << i << " is cut at x " << at.x;
        }
      }
    }
    return drawn;
  };
  for (auto [width, height] :
       {std::pair{1920.0f, 1080.0f}, std::pair{1440.0f, 1080.0f}, std::pair{2340.0f, 1080.0f}}) {
    Engine::Screen::SetResolution(static_cast<int>(width), static_cast<int>(height));
    Open();
    for (int word = 0; word < 2; ++word) {
      ASSERT_TRUE(StepUntil(Ready, 40));
      if (M()->CurrentWord() == "frog") break;
      while (M()->ClearCount() == word) TraceStroke();
    }
    ASSERT_TRUE(StepUntil(Ready, 40));
    ASSERT_EQ(M()->CurrentWord(), "frog");
    const int word = M()->ClearCount();
    // The view's three letters at least; the fourth only where it stands wholly on the screen.
    EXPECT_GE(drawnLetters(width, height, "zoomed in"), 3);
    while (M()->LetterCount() < 3) TraceStroke();
    ASSERT_TRUE(StepUntil(Ready, 40));
    EXPECT_GE(drawnLetters(width, height, "after the glide"), 1);
    EXPECT_TRUE(M()->StrokeManager()->transform()->GetChild(3)->gameObject()->activeInHierarchy());
    Engine::Ref<Engine::Transform> space = M()->StrokeManager()->transform();
    while (M()->ClearCount() == word) TraceStroke();
    EXPECT_TRUE(StepUntil(
        [&] {
          for (int i = 0; i < space->childCount(); ++i)
            if (!space->GetChild(i)->gameObject()->activeSelf()) return false;
          return true;
        },
        10));
  }
}

// The background's sun is drawn at the screen's shape, so that it stays round, and stands wholly
// on the screen clear of the score counter and the back button at every shape.
TEST_F(TracingWordsGameTest, TheBackgroundsSunIsRoundAndClearOfTheCounter) {
  ASSERT_TRUE(loaded);
  struct Restore {
    ~Restore() { Engine::Screen::SetResolution(1000, 500); }
  } restore;
  for (auto [width, height] :
       {std::pair{1920.0f, 1080.0f}, std::pair{1440.0f, 1080.0f}, std::pair{2340.0f, 1080.0f}}) {
    Engine::Screen::SetResolution(static_cast<int>(width), static_cast<int>(height));
    Open();
    ASSERT_TRUE(StepUntil(Ready, 40)) << width;
    auto* background = Engine::GameObject::Find("Canvas/Background");
    ASSERT_TRUE(background);
    auto* image = background->GetComponent<Engine::Image>();
    ASSERT_TRUE(image && image->sprite());
    const auto box = ActivityTest::ScreenBoxOf(background);
    const auto picture = image->sprite()->rect();
    // As many screen pixels per picture pixel across as up.
    const float across = (box[2] - box[0]) / picture.width, up = (box[3] - box[1]) / picture.height;
    EXPECT_NEAR(across / up, 1, 0.01f) << width << "x" << height;
    // The sun's glow in screen pixels.
    const float unit = (box[3] - box[1]) / background->GetComponent<Engine::RectTransform>()->sizeDelta().y;
    const Vector2 sun{box[2] - kSunFromTopRight.x * unit, box[3] - kSunFromTopRight.y * unit};
    const float glow = (box[3] - box[1]) / 8;
    EXPECT_TRUE(sun.x - glow >= 0 && sun.x + glow <= width && sun.y - glow >= 0 && sun.y + glow <= height)
        << width << "x" << height << ": the sun at " << sun.x << ", " << sun.y;
    for (auto* object : {M()->countingUI->gameObject(), M()->backButton->gameObject()}) {
      const auto other = ActivityTest::ScreenBoxOf(object);
      EXPECT_TRUE(sun.x + glow <= other[0] || sun.x - glow >= other[2] || sun.y + glow <= other[1] ||
                  sun.y - glow >= other[3])
          << width << "x" << height << ": the sun under " << object->name();
    }
  }
}

TEST_F(TracingWordsGameTest, TheTutorialRunShowsTheFirstLetter) {
  ASSERT_TRUE(loaded);
  Open();
  ASSERT_TRUE(StepUntil(Ready, 40));
  ASSERT_TRUE(StepUntil([] { return M()->arrow->Running(); }, 15));
  EXPECT_FALSE(M()->arrow->ArrowCollider());
  ASSERT_TRUE(StepUntil([] { return !M()->arrow->Running(); }, 30));
  EXPECT_TRUE(M()->arrow->ArrowCollider());
  auto start = M()->StrokeManager()->GetStartPointPosition(0, 0);
  EXPECT_LT(Vector3::Distance(WorldOf(M()->arrow->transform()), start), 0.01f);
  EXPECT_TRUE(ActivityTest::Has(events.audio, "Follow the dots with your finger.") ||
              ActivityTest::Has(events.audio, "Trace the line."));
}

// The glide after three letters ends by running the manager's end-of-glide callbacks, which arm
// the next letter; a callback added there runs with it.
TEST_F(TracingWordsGameTest, TheGlideToTheNextLettersRunsTheEndOfGlideCallbacks) {
  ASSERT_TRUE(loaded);
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_EQ(M()->ActionAfterScroll.size(), 1u);
  int ran = 0, letterThen = -1;
  M()->ActionAfterScroll.push_back([&] {
    ++ran;
    letterThen = M()->LetterCount();
  });
  // Only a word of four letters or more glides: the strokes are traced until its glide starts.
  for (int strokes = 0; !M()->IsScroll() && ran == 0 && strokes < 40; ++strokes)
    ASSERT_NO_FATAL_FAILURE(TraceStroke());
  ASSERT_TRUE(StepUntil([&] { return ran > 0; }, 10));
  ASSERT_EQ(ran, 1);
  // AfterScroll ran first: the fourth letter is armed.
  EXPECT_EQ(letterThen, 3);
  EXPECT_EQ(M()->scrollManager->CurrentCount(), 1);
  EXPECT_TRUE(StepUntil(Ready, 10));
  EXPECT_EQ(M()->StrokeCount(), 0);
}

struct Contract {
  using Manager = TracingWordsManager;
  static constexpr const char* page = kPage;
  static void RegisterScenes() { RegisterTracingWordsScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableZentriTracingWords>("zentri_tracing_words",
                                                                                 "sound_effect = 'a;b;c'");
  }
};

}  // namespace
}  // namespace TracingWords

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(TracingWords, ActivityContractTest, TracingWords::Contract);
}  // namespace ActivityTest
