#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "activities/colour/coloring_toss/ColoringToss.h"
#include "activities/colour/colouringplay/NumbersCardFlipPlay.h"
#include "activities/colour/colouringplay/NumbersCardFlipScene.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/state/ExerciseLaunch.h"
#include "masterdata/zentri/ZentriTables.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Resources.h"
#include "platform/device/PhotoGallery.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "tests/peers/TestInstall.h"

using Lessons::ContentRowLookup;
using Lessons::ExerciseLaunch;

namespace Zentri {
namespace {

using ActivityTest::StepUntil;
using Manager = NumbersColoringPlayManager;
using Row = std::map<std::string, std::string>;
constexpr int kKey = 10003;

Row NumbersRow(const std::string& numbers = "3;4") {
  return {{"lesson_title", numbers},
          {"numbers_sound", "three;count_three;four;count_four"},
          {"sound_text", "three;one two three;four;one two three four"},
          {"sound_sfx", "flip"},
          {"sound_BG", "bg"},
          {"intro_sentence", "Let's count!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well counted!"},
          {"outro_sentence_audio", "outro"}};
}

// `count` places one beside the other.
std::shared_ptr<Engine::TemplateAsset> Places(int count) {
  return std::make_shared<Engine::TemplateAsset>("Places", [count](Engine::Transform* parent) {
    auto* root = Engine::GameObject::Create("Root", parent);
    for (int i = 0; i < count; ++i)
      Engine::GameObject::Create("Point", root->transform())
          ->transform()
          ->SetLocalPosition({-120.0f + 40.0f * static_cast<float>(i), 10.0f * static_cast<float>(i), 0});
    return root;
  });
}

std::shared_ptr<Engine::Texture2D> Filled(Engine::Color color, int n = 8) {
  auto texture = Engine::Texture2D::Create(n, n);
  texture->SetPixels(std::vector<Engine::Color>(static_cast<size_t>(n * n), color));
  texture->Apply();
  return texture;
}

// The colouring's pictures: paint materials showing red, and outlines that cover nothing.
void HandPictures(int count = 3) {
  std::vector<std::shared_ptr<Engine::Material>> materials;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  for (int i = 0; i < count; ++i) {
    auto material = Engine::Material::Create("Coloring/Body");
    material->SetTexture("_MainTex", Filled({1, 0, 0, 1}));
    materials.push_back(material);
    sprites.push_back(Engine::Sprite::FromTexture(Filled({0, 0, 0, 0})));
  }
  Colouring::ColoringToss::Hand(materials, sprites);
}

class NumbersCardFlipTest : public Engine::TestWorld {
 protected:
  NumbersCardFlipTest() {
    ActivityTest::PrepareScenes(RegisterNumbersColoringPlayScene);
    ContentRowLookup::Use<Orvane::MasterTableZentriNumbersColoring>("MasterTableZentriNumbersColoring");
    // The colouring scene the page opens; the test hands its pictures over as it does.
    Engine::SceneManager::RegisterScene("Exercise_NumbersColoring", [](Engine::Scene) {});
    Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
    for (const char* name : {"three", "count_three", "four", "count_four", "flip", "bg", "intro",
                             "common_alarm", "coloring/coloring_screenshot_01"})
      ActivityTest::Voice(std::string(Manager::Sound) + "/" + name, 0.3f);
    ActivityTest::Voice("Sounds_common/outro", 0.3f);
    for (int side = 0; side < 2; ++side)
      Engine::Resources::Register(Engine::Format("Numbers_Coloring{0}/Root{1}", kKey, side),
                                  Places(side == 0 ? 3 : 4));
    for (int n : {3, 4})
      Engine::Resources::Register(Manager::FrontSpritePath(kKey, n),
                                  Engine::Sprite::FromTexture(Filled({1, 1, 1, 1})));
    Engine::PhotoGallery::SetRoot(install.Folder().Path() + "/Gallery");
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_numbers_a") +
                       LessonTables::Page("p79", "vaz_numbers_a", 1, "zentri_numbers_coloring", 79, kKey));
    ActivityTest::LoadLaunchedScenes();
    ActivityTest::RecordRootCalls(calls);
    sink = Engine::Log::AddSink([this](const Engine::LogEntry& e) { logs.push_back(e.message); });
  }
  ~NumbersCardFlipTest() override {
    Engine::Log::RemoveSink(sink);
    Colouring::ColoringToss::ResetData();
  }
  void LoadRows(const std::vector<std::pair<int, Row>>& rows) {
    ASSERT_TRUE(ActivityTest::LoadRows<Orvane::MasterTableZentriNumbersColoring>(
        install.Folder().Path() + "/master.db", "zentri_numbers_coloring", rows.front().second, rows, 1));
  }
  void LoadRow(const Row& row = NumbersRow()) { LoadRows({{kKey, row}}); }
  // The page opens the colouring, which hands its pictures to the play scene.
  void OpenFromColouring() {
    ActivityTest::OpenPage("p79");
    Engine::Random::InitState(5);
    HandOver();
  }
  static void HandOver() {
    HandPictures();
    Colouring::ColoringToss::LoadLevel(Manager::SceneName);
    Step();
    ASSERT_NE(M(), nullptr);
  }
  void OpenAndPlay() {
    OpenFromColouring();
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }, 30));
  }
  static Manager* M() { return Manager::Instance(); }
  static void TapOn(Engine::GameObject* object) { ActivityTest::Tap(ActivityTest::At(object)); }
  // Taps the face and waits until its turn has ended.
  static void TapAndTurn(Engine::GameObject* face) {
    TapOn(face);
    ASSERT_EQ(M()->state, Manager::GameState::play) << face->name();
    ASSERT_TRUE(StepUntil([] { return M()->state == Manager::GameState::wait; }, 10)) << face->name();
  }
  bool Logged(const std::string& text) const {
    for (auto& l : logs)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
  std::vector<std::string> logs;
  int sink = 0;
};

TEST_F(NumbersCardFlipTest, FourTapsShowDoneWhichTurnsBothCardsCapturesAndEndsWithTheOutro) {
  LoadRow();
  OpenAndPlay();
  EXPECT_EQ(M()->LeftNumber(), 3);
  EXPECT_EQ(M()->RightNumber(), 4);
  EXPECT_FALSE(M()->doneButton->gameObject()->activeSelf());
  EXPECT_TRUE(M()->backButton->gameObject()->activeSelf());
  auto* backL = M()->BackOf(3);
  auto* backR = M()->BackOf(4);
  EXPECT_FALSE(backL->activeSelf());
  // Each face says its word and turns; the front's glow stays on until its back turns back.
  struct TapCase {
    std::function<Engine::GameObject*()> face;
    std::string word;
    bool leftShowsBack, rightShowsBack, leftGlow;
  };
  const std::vector<TapCase> taps = {
      {[] { return M()->cardLeft.Get(); }, "three", true, false, true},
      {[backL] { return backL; }, "one two three", false, false, false},
      {[] { return M()->cardRight.Get(); }, "four", false, true, false},
      {[backR] { return backR; }, "one two three four", false, false, false},
  };
  for (size_t i = 0; i < taps.size(); ++i) {
    SCOPED_TRACE(taps[i].word);
    TapAndTurn(taps[i].face());
    ASSERT_EQ(events.records.size(), i + 1);
    EXPECT_EQ(events.records[i], "{\"interactedWord\":\"" + taps[i].word + "\",\"inReview\":false}");
    EXPECT_TRUE(ActivityTest::Has(events.audio, taps[i].word));
    EXPECT_EQ(M()->isColoringShow, (std::vector<bool>{taps[i].leftShowsBack, taps[i].rightShowsBack}));
    EXPECT_EQ(backL->activeSelf(), taps[i].leftShowsBack);
    EXPECT_EQ(M()->cardLeft->activeSelf(), !taps[i].leftShowsBack);
    EXPECT_EQ(backR->activeSelf(), taps[i].rightShowsBack);
    EXPECT_EQ(M()->outglowLeft->activeSelf(), taps[i].leftGlow);
    EXPECT_FALSE(M()->doneButton->gameObject()->activeSelf());
  }
  Step();
  EXPECT_TRUE(M()->isClear);
  EXPECT_TRUE(M()->doneButton->gameObject()->activeSelf());
  // A later tap is in review.
  TapAndTurn(M()->cardRight.Get());
  EXPECT_EQ(events.records.back(), "{\"interactedWord\":\"four\",\"inReview\":true}");
  // Done turns only the left card, which shows its front.
  TapOn(M()->doneButton->gameObject());
  EXPECT_EQ(M()->state, Manager::GameState::none);
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  EXPECT_FALSE(M()->outglowRight->activeSelf());
  ASSERT_TRUE(StepUntil([] { return M()->isColoringShow[0]; }, 5));
  EXPECT_TRUE(backL->activeSelf());
  EXPECT_TRUE(backR->activeSelf());
  ASSERT_TRUE(StepUntil([this] { return ActivityTest::Has(events.texts, "Well counted!"); }, 20));
  EXPECT_FALSE(M()->capture->screenshot->lastSavedPath().empty());
  EXPECT_EQ(events.records.size(), 5u);
  EXPECT_TRUE(events.closes.empty());
  EXPECT_TRUE(calls.empty());
}

TEST_F(NumbersCardFlipTest, TapsThatDoNotCountChangeNothing) {
  LoadRow();
  OpenAndPlay();
  TapAndTurn(M()->cardLeft.Get());
  // The right front while the left card shows its back.
  const auto audio = events.audio.size();
  TapOn(M()->cardRight.Get());
  EXPECT_EQ(M()->state, Manager::GameState::wait);
  EXPECT_EQ(M()->afforCount, (std::vector<int>{1, 0}));
  EXPECT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.audio.size(), audio);
  EXPECT_TRUE(M()->cardRight->activeSelf());
  // A tap while the card speaks only sets the idle timer back.
  TapOn(M()->BackOf(3));
  ASSERT_EQ(M()->state, Manager::GameState::play);
  M()->timer = 3;
  TapOn(M()->BackOf(3));
  EXPECT_LT(M()->timer, 1);
  EXPECT_EQ(M()->afforCount, (std::vector<int>{2, 0}));
  EXPECT_EQ(events.records.size(), 2u);
}

TEST_F(NumbersCardFlipTest, BackIsReportedOnceAndGoesBack) {
  LoadRow();
  OpenAndPlay();
  TapOn(M()->backButton->gameObject());
  TapOn(M()->backButton->gameObject());
  EXPECT_EQ(events.closes, (std::vector<std::string>{"back"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"back"}));
}

TEST_F(NumbersCardFlipTest, BrokenRowsAreRefusedWithTheirCheckAndOnlyBackWorks) {
  struct Case {
    int key;
    std::string numbers;
    std::string check;
  };
  const std::vector<Case> cases = {
      {kKey, "0;4", "left number 0 has a card back"},
      {kKey, "3;11", "right number 11 has a card back"},
      {kKey, "3", "right number 0 has a card back"},
      // No places for this exercise's characters.
      {10004, "3;4", "7 character places"},
      {10009, "", "row exists"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.check);
    LoadRows({{kKey, NumbersRow(c.key == kKey ? c.numbers : "3;4")}, {10004, NumbersRow()}});
    events = {};
    calls.clear();
    logs.clear();
    ExerciseLaunch::Open(ExerciseInfo(0, 79, c.key, 1));
    // Each case is a visit of its own, as the loading scene opens it.
    CommonDataCollectionManager::UnitOpen();
    HandOver();
    ASSERT_TRUE(M()->refused());
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << M()->failedChecks()[0];
    EXPECT_TRUE(Logged(Engine::Format("check failed \"{0}\", key {1}", c.check, c.key)));
    if (c.key == 10009) {
      EXPECT_TRUE(Logged("MasterTableZentriNumbersColoring is null"));
    }
    StepSeconds(6);
    EXPECT_FALSE(M()->introEnded());
    EXPECT_TRUE(M()->characters.empty());
    TapOn(M()->cardLeft.Get());
    EXPECT_TRUE(events.records.empty());
    EXPECT_EQ(M()->afforCount, (std::vector<int>{0, 0}));
    TapOn(M()->backButton->gameObject());
    EXPECT_EQ(events.closes, (std::vector<std::string>{"back"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"back"}));
    Engine::SceneManager::LoadScene("Blank");
    Step();
  }
}

TEST_F(NumbersCardFlipTest, CharactersSitOnTheBacksOfTheirNumbersAtTheFirstPlaces) {
  LoadRow();
  OpenAndPlay();
  ASSERT_EQ(M()->characters.size(), 7u);
  ASSERT_EQ(M()->objPointList.size(), 7u);
  for (size_t j = 0; j < 7; ++j) {
    auto* item = M()->characters[j].Get();
    EXPECT_EQ(item->transform()->parent(), M()->BackOf(j < 3 ? 3 : 4)->transform()) << j;
    EXPECT_EQ(item->transform()->localPosition(), M()->objPointList[j]) << j;
    EXPECT_EQ(item->color->rectTransform()->sizeDelta(), (Engine::Vector2{120, 120})) << j;
    EXPECT_EQ(item->index, 0);
    // Picture 0, through a material of each character's own.
    EXPECT_NE(item->color->material, (*Colouring::ColoringToss::TossMaterials())[0]);
    EXPECT_EQ(item->color->material->GetTexture("_MainTex"),
              (*Colouring::ColoringToss::TossMaterials())[0]->GetTexture("_MainTex"));
    for (size_t k = 0; k < j; ++k) EXPECT_NE(item->color->material, M()->characters[k]->color->material);
  }
}

TEST_F(NumbersCardFlipTest, TheSampleNumbersRowPlaysWithTheBuiltInCardsAndPlaces) {
  ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
  ExerciseLaunch::Open(ExerciseInfo(0, 79, 10001, 1));
  HandOver();
  ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
  EXPECT_EQ(M()->characters.size(), 5u);
  for (auto* front : {M()->cardLeft.Get(), M()->cardRight.Get()})
    EXPECT_TRUE(front->GetComponent<Engine::Image>()->sprite()) << front->name();
  EXPECT_EQ(M()->soundTextFront, (std::vector<std::string>{"two", "three"}));
  EXPECT_FALSE(Logged(" is null"));
}

TEST(NumbersCardFlipRulesTest, CharacterSizesAndFrontSpritesByExercise) {
  const std::vector<std::pair<int, Engine::Vector2>> sizes = {
      {10001, {300, 230}}, {10002, {150, 150}}, {10003, {120, 120}}, {10004, {110, 110}},
      {10005, {100, 90}},  {10006, {0, 0}},     {10000, {0, 0}}};
  for (auto& [exercise, size] : sizes) EXPECT_EQ(Manager::CharacterSizes(exercise), size) << exercise;
  const std::vector<std::tuple<int, int, std::string>> fronts = {{10003, 9, "Numbers_Coloring10003/card_09"},
                                                                 {10003, 10, "Numbers_Coloring10003/card_10"},
                                                                 {10001, 1, "Numbers_Coloring10001/card_01"}};
  for (auto& [exercise, number, path] : fronts) EXPECT_EQ(Manager::FrontSpritePath(exercise, number), path);
  // Swap angles: a face straight ahead of the camera turns over at the edge.
  EXPECT_NEAR(Manager::SwapAngle({0, 0, 0}, {0, 0, -10}), 90, 1e-3);
  EXPECT_NEAR(Manager::SwapAngle({-100, 0, 0}, {0, 0, -10}), 45, 1e-3);
  EXPECT_NEAR(Manager::SwapAngle({100, 0, 0}, {0, 0, -10}), 135, 1e-3);
  EXPECT_NEAR(Manager::SwapAngle({5, 0, 0}, {0, 0, 0}), 270, 1e-3);
}

TEST_F(NumbersCardFlipTest, BothFrontsOfTenAndMoreTakeTheTwoDigitSprite) {
  LoadRow(NumbersRow("10;3"));
  for (int side = 0; side < 2; ++side)
    Engine::Resources::Register(Engine::Format("Numbers_Coloring{0}/Root{1}", kKey, side),
                                Places(side == 0 ? 10 : 3));
  auto ten = Engine::Sprite::FromTexture(Filled({1, 1, 1, 1}));
  Engine::Resources::Register("Numbers_Coloring10003/card_10", ten);
  OpenAndPlay();
  EXPECT_EQ(M()->cardLeft->GetComponent<Engine::Image>()->sprite(), ten);
  EXPECT_FALSE(Logged("card_010"));
}

TEST_F(NumbersCardFlipTest, AMissingCountingSoundTurnsTheCardBackAfterTwoSeconds) {
  Row row = NumbersRow();
  row["numbers_sound"] = "three;gone;four;count_four";
  LoadRow(row);
  OpenAndPlay();
  EXPECT_TRUE(Logged("gone is null"));
  TapAndTurn(M()->cardLeft.Get());
  TapOn(M()->BackOf(3));
  ASSERT_EQ(M()->state, Manager::GameState::play);
  EXPECT_EQ(events.records.back(), "{\"interactedWord\":\"one two three\",\"inReview\":false}");
  // 2 s and the turn.
  ASSERT_TRUE(StepUntil([] { return M()->state == Manager::GameState::wait; }, 3));
  EXPECT_FALSE(M()->isColoringShow[0]);
  EXPECT_TRUE(M()->cardLeft->activeSelf());
}

TEST_F(NumbersCardFlipTest, PromptsComeAfterFiveIdleSecondsAndPulseTheCardToTapNext) {
  LoadRow();
  OpenAndPlay();
  auto* front = M()->cardLeft.Get();
  // From a quiet start: no pulse running, the idle time and the silent prompt not yet used.
  StepSeconds(1);
  M()->ResetTimer();
  M()->isFirstAffor = false;
  StepSeconds(4.5f);
  EXPECT_EQ(front->transform()->localScale(), Engine::Vector3::one());
  EXPECT_FALSE(M()->isFirstAffor);
  ASSERT_TRUE(StepUntil([front] { return front->transform()->localScale().x < 0.999f; }, 1.5f));
  EXPECT_TRUE(M()->isFirstAffor);
  // Tapped, the front's pulse stops at scale 1.
  TapOn(front);
  EXPECT_EQ(front->transform()->localScale(), Engine::Vector3::one());
  ASSERT_TRUE(StepUntil([] { return M()->state == Manager::GameState::wait; }, 10));
  EXPECT_FALSE(M()->isFirstAffor);
  // Left count 1: the back of 3 and the left glow pulse next.
  auto* back = M()->BackOf(3);
  ASSERT_TRUE(StepUntil([back] { return back->transform()->localScale().x < 0.999f; }, 6));
  EXPECT_LT(M()->outglowLeft->transform()->localScale().x, 0.999f);
  EXPECT_TRUE(M()->isFirstAffor);
}

TEST_F(NumbersCardFlipTest, LeavingKillsOnlyTheSceneTweensAndClearsTheHandOver) {
  LoadRow();
  auto* kept = Engine::GameObject::Create("KeptFrame");
  Engine::DontDestroyOnLoad(kept);
  auto keptTween = Engine::TweenLocalMoveX(kept->transform(), 100, 60);
  OpenAndPlay();
  auto sceneTween = Engine::TweenLocalMoveX(M()->cardRight->transform(), 100, 60);
  Engine::SceneManager::LoadScene("Blank");
  Step();
  EXPECT_EQ(M(), nullptr);
  EXPECT_TRUE(keptTween.IsPlaying());
  EXPECT_FALSE(sceneTween.IsActive());
  EXPECT_FALSE(Colouring::ColoringToss::TossMaterials().has_value());
}

TEST_F(NumbersCardFlipTest, TheTurnedCardShowsTheChildsPaintOnTheScreen) {
  LoadRow();
  OpenAndPlay();
  TapAndTurn(M()->cardLeft.Get());
  StepFrames(2);
  auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  // The first character of the back of 3, its centre on the screen.
  auto centre = ActivityTest::At(M()->characters[0]->color->gameObject());
  auto paint = shot->GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
  EXPECT_GT(paint.r, 0.8f);
  EXPECT_LT(paint.g, 0.3f);
  EXPECT_LT(paint.b, 0.3f);
  // The right card still shows its white front.
  auto right = ActivityTest::At(M()->cardRight.Get());
  auto front = shot->GetPixel(static_cast<int>(right.x), static_cast<int>(right.y));
  EXPECT_GT(front.g, 0.8f);
  const auto png = install.Folder().Path() + "/play.png";
  Engine::ScreenCapture::CaptureScreenshot(png);
  EXPECT_TRUE(std::filesystem::exists(png));
}

}  // namespace
}  // namespace Zentri
