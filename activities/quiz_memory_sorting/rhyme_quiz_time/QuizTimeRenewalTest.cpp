/*
 * Plays the rhyme quiz scene with simulated drags and taps and checks what it speaks, shows and
 * records. The fixture writes a content row into a database, opens the scene with a fixed random
 * seed and steps frames until the manager reaches a wanted phase. Tests then read the manager's
 * own state to learn which keyword is asked, so they do not depend on the order of the rounds. A
 * test that uses LoadRow has to call it before Open, because the manager takes its row as it
 * wakes. Row parsing and the sound player are tested without playing a round.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/quiz_memory_sorting/rhyme_quiz_time/QuizTimeRenewalManager.h"
#include "activities/quiz_memory_sorting/rhyme_quiz_time/QuizTimeRenewalScene.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace QuizTimeRenewal {
namespace {

using ActivityTest::StepUntil;
using Manager = QuizTimeRenewalManager;
// LoadRow stores its data under this id. The picture paths and the lesson page use it as well,
// while the shipped-data test writes the same number into its SQL by hand.
constexpr int kKey = 10006;
constexpr const char* kFolder = "Sounds_rhyme_quiztime/";

// A row that passes the manager's checks: three keywords for three bottom blocks, picture, text
// and audio lists of equal length, and six effect sounds. Semicolons separate list items. Tests
// that need another row copy this one and replace single columns.
std::map<std::string, std::string> SampleRow() {
  return {{"keywordImage", "cat;hat;bat"},
          {"keywordText", "cat;hat;bat"},
          {"keywordAudio", "k_cat;k_hat;k_bat"},
          {"effect_sound", "e0;e1;e2;e3;e4;e5"},
          {"keyword_generation_limit", "null"},
          {"step1_instruction_audio", "step1"},
          {"step1_instruction_text", "Find the same picture."},
          {"step2_instruction_audio", "step2"},
          {"step2_instruction_text", "Tap the word."},
          {"bg_sound", "bgm"},
          {"intro_sentence", "Let's find rhymes!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class QuizTimeRenewalTest : public Engine::TestWorld {
 protected:
  QuizTimeRenewalTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name :
         {"intro", "k_cat", "k_hat", "k_bat", "e0", "e1", "e2", "e3", "e4", "e5", "step1", "step2", "bgm"})
      ActivityTest::Voice(kFolder + std::string(name), 0.5f);
    ActivityTest::RecordInto(events);
  }
  // A failed ASSERT in this helper ends the helper but not the test that called it, so the test
  // would go on to open the scene. Repeated calls write to the same database path, which lets one
  // test try several rows.
  void LoadRow(const std::map<std::string, std::string>& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymeQuiztimeRenew>(
        install.Folder().Path() + "/master.db", "rhyme_quiztime_renew", {kKey}, row, 1));
  }
  // On its own the scene plays row 10006.
  void Open() {
    // Seeded before the scene loads, so whatever it draws at random repeats from run to run. The
    // one step afterwards lets the manager wake; tests look at M() straight after this call.
    Engine::Random::InitState(5);
    Engine::SceneManager::LoadScene(kSceneName);
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
  static Manager* M() { return Manager::Instance(); }
  static Engine::Vector2 Screen(Engine::Vector3 world) {
    auto p = Engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // Refers to the manager's list at its current count, so the answer changes once a round is won;
  // tests copy the text when they need it later. After three rounds the count is 3, past the end
  // of the list, and this must not be called.
  static const KeywordData& Round() { return M()->keywordsPaths[M()->quizCount]; }
  static Block* BlockOf(const std::string& text) {
    for (auto& b : M()->bottomBlocks)
      if (b->GetKeywordData().text == text) return b.Get();
    return nullptr;
  }
  static Block* OtherBlock() {
    for (auto& b : M()->bottomBlocks)
      if (b->GetKeywordData().text != Round().text) return b.Get();
    return nullptr;
  }
  // Comparing the match with the wanted answer serves both cases. With cat asked and the buttons
  // hat and cat, ButtonOf(true) returns cat and ButtonOf(false) returns hat.
  static KeywordButton* ButtonOf(bool right) {
    for (auto& b : M()->keywordButtons)
      if ((b->GetKeywordData().text == Round().text) == right) return b.Get();
    return nullptr;
  }
  // Asks for the phase and the colliders together, since the phase alone does not show that a
  // block can be hit. It captures nothing, so it can be handed to StepUntil by name.
  static bool BlocksTouchable() {
    return M()->phase == Manager::Phase::SHOW_BLOCK &&
           std::all_of(M()->bottomBlocks.begin(), M()->bottomBlocks.end(),
                       [](auto& b) { return b->Ref()->Collider()->enabled(); });
  }
  static bool ButtonsTouchable() {
    return M()->phase == Manager::Phase::CORRECT_BLOCK &&
           std::all_of(M()->keywordButtons.begin(), M()->keywordButtons.end(),
                       [](auto& b) { return b->UIButton()->interactable(); });
  }
  // Both ends are projected through the main camera at the moment of the call, so the block and
  // the camera have to be at rest by then.
  static void DragOnto(Block* block, Engine::Vector3 to) {
    ActivityTest::Drag(Screen(block->transform()->position()), Screen(to));
  }
  static Engine::Vector3 Mark() { return M()->questionsMarkToPut->transform()->position(); }
  static void Tap(KeywordButton* button) { ActivityTest::Tap(ActivityTest::At(button->gameObject()), 1); }

  Peers::TestInstall install;
  ActivityTest::Events events;
};

TEST_F(QuizTimeRenewalTest, EachKeywordsBlockThenItsWordLeadsToTheOutro) {
  LoadRow();
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(M()->remainedNumberCounter->text->text(), "03");
  ASSERT_TRUE(StepUntil(BlocksTouchable));
  // Only the first round speaks the instruction, by its text.
  EXPECT_TRUE(ActivityTest::Has(events.audio, "Find the same picture."));
  auto* block = BlockOf(Round().text);
  ASSERT_NE(block, nullptr);
  std::vector<std::string> bottom;
  for (auto& b : M()->bottomBlocks) bottom.push_back(b->GetKeywordData().text);
  std::string first = Round().text;
  DragOnto(block, Mark());
  // The trace's own record, then the drop's.
  ASSERT_EQ(events.records.size(), 2u);
  // A backward search from position 0 can match at the very start alone, which makes this a prefix
  // test. The traced points that follow depend on the drag, so just the head and the tail of the
  // record are compared.
  EXPECT_EQ(events.records[1].rfind("{\"lineUp\":1,\"topImage\":\"" + first + "\",\"bottomImage\":[" +
                                        ActivityTest::Quoted(bottom) + "],\"line\":[",
                                    0),
            0u)
      << events.records[1];
  EXPECT_NE(events.records[1].find("\"wordInteracted\":\"" + first + "\",\"isCorrect\":true}"),
            std::string::npos);
  ASSERT_TRUE(StepUntil(ButtonsTouchable, 5));
  EXPECT_TRUE(ActivityTest::Has(events.audio, "Tap the word."));
  Tap(ButtonOf(true));
  ASSERT_EQ(events.records.size(), 3u);
  EXPECT_EQ(events.records[2],
            "{\"lineUp\":1,\"question\":\"" + first + "\",\"answer\":\"" + first + "\",\"isCorrect\":true}");
  // The predicate asks for the new count too, since BlocksTouchable alone says nothing about which
  // round the blocks belong to.
  ASSERT_TRUE(StepUntil([] { return M()->quizCount == 1 && BlocksTouchable(); }, 10));
  EXPECT_EQ(M()->remainedNumberCounter->text->text(), "02");
  // Rounds 1 and 2 follow the round 0 played above. Each ends when the count reaches round + 1, so
  // the loop leaves with the count at 3, the number of keywords.
  for (int round = 1; round < 3; ++round) {
    ASSERT_TRUE(StepUntil(BlocksTouchable, 5)) << round;
    DragOnto(BlockOf(Round().text), Mark());
    ASSERT_TRUE(StepUntil(ButtonsTouchable, 5)) << round;
    Tap(ButtonOf(true));
    ASSERT_TRUE(StepUntil([&] { return M()->quizCount == round + 1; }, 10)) << round;
  }
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 10));
  EXPECT_EQ(M()->remainedNumberCounter->text->text(), "00");
  EXPECT_EQ(events.goals, 1);
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "Find the same picture."), 1);
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 10));
}

// The empty place is drawn as large as the blocks a child drops on it, and the block that lands on
// it keeps its own size.
TEST_F(QuizTimeRenewalTest, TheMarkIsDrawnAsLargeAsABlockAndTheBlockOnItKeepsItsSize) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(BlocksTouchable));
  auto* block = BlockOf(Round().text);
  ASSERT_NE(block, nullptr);
  auto* face = block->transform()->Find("Face");
  ASSERT_NE(face, nullptr);
  auto* mark = M()->questionsMarkToPut->transform();
  ASSERT_NE(mark->GetComponent<Engine::MeshRenderer>(), nullptr);
  // Five percent of slack: a face 2 units wide accepts a mark of 1.9 or more.
  EXPECT_GE(mark->lossyScale().x, 0.95f * face->lossyScale().x);
  EXPECT_GE(mark->lossyScale().y, 0.95f * face->lossyScale().y);
  Engine::Vector3 size = block->transform()->lossyScale();
  DragOnto(block, Mark());
  ASSERT_TRUE(StepUntil(ButtonsTouchable, 5));
  EXPECT_NEAR(block->transform()->lossyScale().x, size.x, 1e-3f);
  EXPECT_NEAR(block->transform()->lossyScale().y, size.y, 1e-3f);
  // The block lies on the mark, over its picture.
  EXPECT_NEAR(block->transform()->position().x, Mark().x, 1e-3f);
  EXPECT_NEAR(block->transform()->position().y, Mark().y, 1e-3f);
}

// On a 4:3 screen the manager's camera fit moves the cameras; the blocks and the mark stay in sight
// and the round plays.
TEST_F(QuizTimeRenewalTest, OnANarrowScreenTheFittedCameraSeesTheBlocksAndTheMark) {
  int width = Engine::Screen::width(), height = Engine::Screen::height();
  // Set before Open, so the scene already wakes on the 4:3 screen; the last line of the test puts
  // the old size back.
  Engine::Screen::SetResolution(1440, 1080);
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(BlocksTouchable));
  auto* camera = Engine::Camera::main();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 18);
  std::vector<Engine::Vector3> places{Mark(), M()->upperBlock->transform()->position()};
  for (auto& b : M()->bottomBlocks) places.push_back(b->transform()->position());
  for (const auto& place : places) {
    auto p = camera->WorldToScreenPoint(place);
    // A point behind the camera can still project into the screen rectangle, so depth is checked
    // as well. The margins of five percent leave x between 72 and 1368 and y between 54 and 1026.
    EXPECT_GT(p.z, 0) << place.x << "," << place.y;
    EXPECT_GT(p.x, 0.05f * 1440) << place.x << "," << place.y;
    EXPECT_LT(p.x, 0.95f * 1440) << place.x << "," << place.y;
    EXPECT_GT(p.y, 0.05f * 1080) << place.x << "," << place.y;
    EXPECT_LT(p.y, 0.95f * 1080) << place.x << "," << place.y;
  }
  DragOnto(BlockOf(Round().text), Mark());
  EXPECT_TRUE(StepUntil(ButtonsTouchable, 5));
  Engine::Screen::SetResolution(width, height);
}

TEST_F(QuizTimeRenewalTest, TheKeywordsObjectShowsOverTheDimmedScreenUntilItsWordIsTapped) {
  // Each keyword's picture in a colour of its own.
  const std::map<std::string, Engine::Color32> colours{
      {"cat", {230, 40, 40, 255}}, {"hat", {40, 200, 60, 255}}, {"bat", {40, 80, 230, 255}}};
  // Registered before the scene opens, under the row's folder: cat becomes QuizTime10006/cat. A
  // flat picture of 64 equal pixels gives the same colour wherever the body is sampled.
  for (const auto& [word, colour] : colours) {
    auto texture = Engine::Texture2D::Create(8, 8);
    texture->SetPixels32(std::vector<Engine::Color32>(64, colour));
    texture->Apply();
    Engine::Resources::Register(Engine::Format("QuizTime{0}/{1}", kKey, word), texture);
  }
  LoadRow();
  Engine::LogCapture log;
  Open();
  ASSERT_TRUE(StepUntil(BlocksTouchable));
  std::string word = Round().text;
  DragOnto(BlockOf(word), Mark());
  auto* parent = M()->objectParentTr.Get();
  ASSERT_TRUE(
      StepUntil([&] { return M()->phase == Manager::Phase::CORRECT_BLOCK && parent->childCount() == 1; }, 5));
  EXPECT_EQ(log.Count(Engine::LogType::Error, "is not loaded"), 0);
  auto* shown = parent->children()[0]->gameObject();
  EXPECT_EQ(shown->name(), word);
  auto* animator = shown->GetComponent<Engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->runtimeAnimatorController(), M()->objectStartAnimController);
  EXPECT_EQ(animator->CurrentStateName(), "appearance_Animation");

  // Drawn over the dimming image in its own colour, where the main camera alone would show it dimmed.
  ASSERT_TRUE(M()->dimmedImage->gameObject()->activeSelf());
  Engine::Runtime::Step(ActivityTest::kFrame);
  Engine::Compositor frame(Engine::Screen::width(), Engine::Screen::height());
  frame.RenderScreen();
  // The object is seen by the object camera, yet its place is worked out with the main camera, so
  // this relies on both showing it at the same spot of the screen.
  Engine::Vector2 at = Screen(shown->transform()->Find("Body")->position());
  auto pixel = frame.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
  auto expected = colours.at(word);
  // A tolerance of 12 out of 255 allows for sampling and rounding: cat's red of 230 passes from
  // 218 to 242.
  EXPECT_NEAR(pixel.r, expected.r, 12) << word;
  EXPECT_NEAR(pixel.g, expected.g, 12) << word;
  EXPECT_NEAR(pixel.b, expected.b, 12) << word;

  ASSERT_TRUE(StepUntil(ButtonsTouchable, 5));
  Tap(ButtonOf(true));
  ASSERT_TRUE(StepUntil([] { return M()->quizCount == 1; }, 10));
  ASSERT_TRUE(StepUntil([&] { return parent->childCount() == 0; }, 5));
}

TEST_F(QuizTimeRenewalTest, OnItsOwnTheSceneMakesTheObjectsOfTheRowItLoadsAsItWakes) {
  // No table is loaded before the scene: the manager loads the shipped master data, which here
  // holds the scene's own row.
  ASSERT_EQ(Orvane::MasterTableRhymeQuiztimeRenew::GetDic(), nullptr);
  auto path = install.Folder().Path() + "/shipped.db";
  std::filesystem::copy_file(ActivityTest::PackagedSample(), path);
  {
    // The inner scope closes the database before its file is read back below, so the bytes hold
    // the finished changes.
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    // The sample's row 10001 becomes the scene's own row. The delete comes first: the update has
    // no WHERE, so with more rows left it would aim the same id at all of them.
    db.exec("DELETE FROM rhyme_quiztime_renew WHERE rhyme_quiztime_renew_mid <> 10001");
    db.exec("UPDATE rhyme_quiztime_renew SET rhyme_quiztime_renew_mid = 10006");
  }
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Registered under the name the manager loads its master data from, which is why it has to
  // happen before Open.
  Engine::Resources::Register("MasterData/master_data_online",
                              std::make_shared<Engine::TextAsset>("master_data_online", std::move(bytes)));
  Engine::LogCapture log;
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  ASSERT_TRUE(StepUntil(BlocksTouchable));
  std::string word = Round().text;
  DragOnto(BlockOf(word), Mark());
  auto* parent = M()->objectParentTr.Get();
  ASSERT_TRUE(
      StepUntil([&] { return M()->phase == Manager::Phase::CORRECT_BLOCK && parent->childCount() == 1; }, 5));
  EXPECT_EQ(log.Count(Engine::LogType::Error, "Prefab "), 0);
  EXPECT_EQ(parent->children()[0]->gameObject()->name(), word);
}

TEST_F(QuizTimeRenewalTest, IdleBlocksThenIdleButtonsSayTheirInstructionClipThreeTimesAtMost) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(BlocksTouchable));
  // A touch ends the hint hand; the blocks' own hints take over.
  ActivityTest::Tap({5, 5});
  // The count below is read after the whole stretch, so a fourth hint would show. Hints are
  // recorded by clip name, step1, while the instruction spoken at the start is recorded by its
  // text and does not count here.
  Engine::Runtime::StepFrames(600, ActivityTest::kFrame);
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "step1"), 3);
  DragOnto(BlockOf(Round().text), Mark());
  ASSERT_TRUE(StepUntil(ButtonsTouchable, 5));
  Engine::Runtime::StepFrames(600, ActivityTest::kFrame);
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "step2"), 3);
}

TEST_F(QuizTimeRenewalTest, AWrongBlockOrADropBesideTheMarkGoesBackAndAWrongWordStaysTappable) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(BlocksTouchable));
  auto* wrong = OtherBlock();
  Engine::Vector3 home = wrong->transform()->position();
  DragOnto(wrong, Mark());
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"isCorrect\":false}"), std::string::npos);
  EXPECT_LT((wrong->transform()->position() - home).magnitude(), 0.01f);
  // The right block dropped off the mark goes back too.
  auto* right = BlockOf(Round().text);
  Engine::Vector3 rightHome = right->transform()->position();
  // Five units to the side of the mark, so the drop misses it although the block is the right one.
  DragOnto(right, Mark() + Engine::Vector3{0, 0, 0} + Engine::Vector3{5, 0, 0});
  ASSERT_EQ(events.records.size(), 4u);
  EXPECT_NE(events.records[3].find("\"isCorrect\":false}"), std::string::npos);
  EXPECT_LT((right->transform()->position() - rightHome).magnitude(), 0.01f);
  EXPECT_EQ(M()->phase, Manager::Phase::SHOW_BLOCK);
  DragOnto(right, Mark());
  ASSERT_TRUE(StepUntil(ButtonsTouchable, 5));
  auto* wrongWord = ButtonOf(false);
  // Counted from here because the drags above have already added records. Two taps must add two
  // more, which shows that the wrong button still answers after the first.
  auto before = events.records.size();
  Tap(wrongWord);
  Tap(wrongWord);
  ASSERT_EQ(events.records.size(), before + 2);
  EXPECT_NE(events.records.back().find("\"lineUp\":1,"), std::string::npos);
  EXPECT_NE(events.records.back().find("\"isCorrect\":false}"), std::string::npos);
  EXPECT_TRUE(wrongWord->UIButton()->interactable());
  EXPECT_EQ(M()->quizCount, 0);
}

TEST_F(QuizTimeRenewalTest, BackLeavesOnlyThroughTheRootObject) {
  LoadRow();
  Open();
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_TRUE(events.closes.empty());
  std::vector<std::string> calls;
  ActivityTest::RecordRootCalls(calls);
  LessonTables::Load(LessonTables::Lesson("vaz_rhyme_a") +
                     LessonTables::Page("p67", "vaz_rhyme_a", 1, "rhyme_quiztime", 67, kKey));
  ActivityTest::OpenScene(kSceneName, 67, kKey);
  ASSERT_FALSE(M()->refused());
  // Two taps but one close: the second must not report leaving again.
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, (std::vector<std::string>{"back"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"back"}));
}

TEST_F(QuizTimeRenewalTest, RowsThatBreakANeedAreRefused) {
  struct Case {
    // The text looked up among the manager's failed checks, so rewording a check there means
    // changing it here.
    const char* check;
    std::map<std::string, std::string> changes;
  };
  // The first case shortens three lists together, so their lengths still agree and just the number
  // of keywords is short. Further down, bat stands alone where a pair joined by a bar is expected,
  // and cat barred from both hat and bat has no word left for the second button.
  const std::vector<Case> cases = {
      {"a keyword per bottom block",
       {{"keywordImage", "cat;hat"}, {"keywordText", "cat;hat"}, {"keywordAudio", "k_cat;k_hat"}}},
      {"keyword lists as long as the pictures", {{"keywordAudio", "k_cat;k_hat"}}},
      {"limits of two words", {{"keyword_generation_limit", "cat|hat;bat"}}},
      {"a second word per keyword", {{"keyword_generation_limit", "cat|hat;cat|bat"}}},
      {"six effect sounds", {{"effect_sound", "e0;e1;e2"}}},
  };
  for (const auto& c : cases) {
    auto row = SampleRow();
    for (auto& [column, value] : c.changes) row[column] = value;
    LoadRow(row);
    // Clears what the case before may have recorded, so the silence checked below belongs to this
    // row.
    events = {};
    Open();
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.check;
    Engine::Runtime::StepFrames(30, ActivityTest::kFrame);
    EXPECT_TRUE(events.audio.empty()) << c.check;
  }
}

TEST(QuizTimeRenewalRows, PrefabPathsAndLimits) {
  struct Case {
    std::string word;
    int mid;
    std::string path;
  };
  // Row 10006 turns three into 3 while row 10001 keeps the word, and seven stays a word on 10006,
  // so the digit is a special case. A blank and the two characters backslash and n each become an
  // underscore.
  for (const auto& c : std::vector<Case>{{"three", 10006, "QuizTime10006/KeywordPrefabs/3"},
                                         {"three", 10001, "QuizTime10001/KeywordPrefabs/three"},
                                         {"ice cream", 10001, "QuizTime10001/KeywordPrefabs/ice_cream"},
                                         {"big\\nhat", 10006, "QuizTime10006/KeywordPrefabs/big_hat"},
                                         {"seven", 10006, "QuizTime10006/KeywordPrefabs/seven"}})
    EXPECT_EQ(GetPrefabPath(Engine::Format("QuizTime{0}/", c.mid), c.word, c.mid), c.path) << c.word;
  // An empty list and the word null both mean no limits, given as no map at all and not as an
  // empty one.
  EXPECT_FALSE(MakeLimitKeywordDictionary({}));
  EXPECT_FALSE(MakeLimitKeywordDictionary({"null"}));
  auto map = MakeLimitKeywordDictionary({"cat|hat", "cat|bat"});
  ASSERT_TRUE(map);
  // A limit works in both directions: cat|hat puts hat under cat and cat under hat. Pairs that
  // share a word add up in the order given, and a word without limits has no entry.
  EXPECT_EQ(map->at("cat"), (std::vector<std::string>{"hat", "bat"}));
  EXPECT_EQ(map->at("hat"), (std::vector<std::string>{"cat"}));
  EXPECT_EQ(map->count("dog"), 0u);
}

TEST_F(QuizTimeRenewalTest, ALimitKeepsItsWordOffTheSecondButton) {
  auto row = SampleRow();
  row["keyword_generation_limit"] = "cat|hat";
  LoadRow(row);
  Open();
  ASSERT_FALSE(M()->refused());
  KeywordData cat;
  for (auto& k : M()->keywordsPaths)
    if (k.text == "cat") cat = k;
  // The second word is drawn at random, so one draw would prove little. With hat barred, bat is
  // the one word left to stand beside cat in all twenty draws.
  for (int i = 0; i < 20; ++i) {
    M()->SetKeywordButtonsData(cat);
    for (auto& b : M()->keywordButtons) EXPECT_NE(b->GetKeywordData().text, "hat");
  }
}

// Every player that starts adds its times to the named clip, so players sharing a clip play once per
// added event; a name no clip has adds nothing.
TEST_F(QuizTimeRenewalTest, SoundPlayersAddTheirTimesToTheNamedClipEachTimeTheyStart) {
  auto controller = Engine::AnimatorController::Create("wave");
  auto clip = Engine::AnimationClip::Create("wave_ani", 2);
  controller->AddLayer("Base Layer").AddState("Wave", clip);
  struct Case {
    std::string clipName;
    size_t events;
  };
  // The order of the cases matters, as one clip serves them all: the first player brings it to 2
  // events, the second adds its own 2 for 4, and the third names another clip and leaves 4.
  for (const auto& c : std::vector<Case>{{"wave_ani", 2}, {"wave_ani", 4}, {"other", 4}}) {
    auto* object = Engine::GameObject::Create("Speaker");
    auto* child = Engine::GameObject::Create("Model");
    child->transform()->SetParent(object->transform());
    // The animator sits on a child, so the player has to look below its own object to find the
    // clip.
    child->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
    auto* player = object->AddComponent<SoundPlayer>();
    // Set before the first step, because the player adds its events when it starts.
    player->aniClipName = c.clipName;
    player->playTime = {0.5f, 1.5f};
    Engine::Runtime::Step(ActivityTest::kFrame);
    EXPECT_EQ(clip->events().size(), c.events) << c.clipName;
  }
  for (const auto& e : clip->events()) EXPECT_EQ(e.functionName, "PlaySound");
  EXPECT_EQ(std::count_if(clip->events().begin(), clip->events().end(),
                          [](const Engine::AnimationEvent& e) { return e.time == 0.5f; }),
            2);
}

}  // namespace
}  // namespace QuizTimeRenewal
