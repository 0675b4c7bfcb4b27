#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityHat.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityManager.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityPotion.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityPotionGroup.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityScene.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LearningEvents.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenPoint.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonGaugeCountCountingUI;

namespace PhonemeIdentity {
namespace {

using ActivityTest::StepUntil;
using ActivityTest::Voice;
using Engine::GameObject;

constexpr const char* kFolder = "Sounds_rhyme_phoneme_identity/";

// Six words make one group. These all belong to the single target phoneme, while the twelve wrong
// words hold two groups, the first six for /s/ and the last six for /m/.
const std::vector<std::string> kWords{"cat", "cup", "cow", "kite", "key", "cake"};
const std::vector<std::string> kWrong{"sun",  "sock", "sea", "seal", "soap", "sand",
                                      "moon", "map",  "mop", "milk", "mug",  "mat"};

// Builds a list column: cat and cup with the prefix w_ become "w_cat;w_cup". The separator is put
// before each item but the first, so none trails at the end.
std::string Join(const std::vector<std::string>& items, const std::string& prefix = "") {
  std::string out;
  for (auto& item : items) out += (out.empty() ? "" : ";") + prefix + item;
  return out;
}

// A row that passes every check, with one phoneme of six words, two wrong groups of six and five
// effect sounds. Tests copy it and change single columns, so the list lengths here must keep
// agreeing with each other.
std::map<std::string, std::string> SampleRow() {
  return {{"pa_letter", "/k/"},
          {"pa_audio", "pa_k"},
          {"keyword", Join(kWords)},
          {"keyword_audio", Join(kWords, "w_")},
          {"keyword_image", Join(kWords, "i_")},
          {"wrong_answer", Join(kWrong)},
          {"wrong_pa_letter", "/s/;/m/"},
          {"wrong_pa_audio", "pa_s;pa_m"},
          {"wrong_answer_audio", Join(kWrong, "w_")},
          {"wrong_answer_img", Join(kWrong, "i_")},
          {"sound_bgm", "bgm"},
          {"sfx_audio", "fx_success;fx_wrong;fx_unused;fx_spawn;fx_end"},
          {"intro_text", "Find the sound!"},
          {"intro_audio", "intro"},
          {"instruction_text", "Which starts with /k/?"},
          {"instruction_audio", "instruction"},
          {"affordance_text", "Try again!"},
          {"affordance_audio", "hint"},
          {"outro_sentence", "Great!"},
          {"outro_sentence_audio", "outro"}};
}

using ActivityTest::Events;

class PhonemeIdentityTest : public Engine::TestWorld {
 protected:
  PhonemeIdentityTest() { Prepare(); }

  // Kept apart from the constructor so that a test can run the whole preparation again for another
  // case.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScenes);
    // Each voice is given a length of its own, as the flow waits for sounds to end; the times
    // stepped in the tests depend on these lengths.
    for (const char* name : {"intro", "instruction", "hint", "pa_k", "pa_s", "pa_m", "fx_success", "fx_wrong",
                             "fx_spawn", "fx_end", "bgm"})
      Voice(kFolder + std::string(name), 1.0f);
    for (auto* list : {&kWords, &kWrong})
      for (auto& word : *list) Voice(kFolder + ("w_" + word), 1.0f);
    Voice("Sounds_common/outro", 1.0f);
    Voice("Sounds_common/common_learn_end_fanfare", 2.0f);
    // The two levels read their pictures from different folders, so every word's picture is
    // registered in both.
    for (const char* folder : {"rh01_phoneme_identity_common/", "rh02_phoneme_identity_common/"})
      for (auto* list : {&kWords, &kWrong})
        for (auto& word : *list)
          Engine::Resources::Register(folder + ("i_" + word),
                                      Engine::Sprite::FromTexture(Engine::Texture2D::Create(4, 4)));
    ActivityTest::RecordInto(events);
    // The last number of a page is its content row: p1 opens row 10001 for level one and p2 opens
    // row 10101 for level two.
    LessonTables::Load(LessonTables::Lesson("vaz_rhyme_a") +
                       LessonTables::Page("p1", "vaz_rhyme_a", 1, "rhyme_pa_pidentity", 108, 10001) +
                       LessonTables::Page("p2", "vaz_rhyme_a", 1, "rhyme_pa_pidentity", 108, 10101));
    ActivityTest::LoadLaunchedScenes();
  }

  // Stores the same content under both row numbers, so that the level is the one thing that
  // differs between the pages. A failed assertion in here leaves only this helper, not the test
  // that called it.
  void LoadRows(const std::map<std::string, std::string>& row) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymePaPidentity>(
        install.Folder().Path() + "/master.db", "rhyme_pa_pidentity", {10001, 10101}, row, 2));
  }

  void Open(const char* page = "p1") { ActivityTest::OpenPage(page); }

  static PhonemeIdentityManager* Manager() { return PhonemeIdentityManager::Instance(); }
  static std::vector<PhonemeIdentityPotion*> Pieces() {
    std::vector<PhonemeIdentityPotion*> out;
    for (auto& p : Manager()->potionGroup->potions) out.push_back(p.Get());
    return out;
  }
  // Gives the first piece of the wanted kind in group order. With false that is one of three wrong
  // pieces, and it is null if no piece matches.
  static PhonemeIdentityPotion* Piece(bool answer) {
    for (auto* p : Pieces())
      if (p->potionInfo.isAnswer == answer) return p;
    return nullptr;
  }
  // The group switches touch for all pieces together, so the first piece speaks for the rest.
  static bool Playing() { return Manager()->hat->IsTouch && Pieces()[0]->AbleTouch; }

  static void Drag(Engine::Component* piece, Engine::Vector2 to) {
    ActivityTest::Drag(ActivityTest::At(piece->gameObject()), to);
  }
  static Engine::Vector2 HatPoint() { return ActivityTest::At(GameObject::Find("Canvas/Hat/DropSpace")); }

  Peers::TestInstall install;
  Events events;
};

TEST_F(PhonemeIdentityTest, ARunOfThreeRightDropsReportsEachStepAndEndsWithTheOutro) {
  LoadRows(SampleRow());
  // A fixed seed makes the draw of words and places the same on each run.
  Engine::Random::InitState(5);
  Open();
  auto* manager = Manager();
  ASSERT_NE(manager, nullptr);
  ASSERT_FALSE(manager->refused());
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), kSceneLevelOne);
  ASSERT_TRUE(StepUntil(Playing));
  EXPECT_EQ(events.audio, (std::vector<std::string>{"Find the sound!", "Which starts with /k/?"}));
  // Every round: one answer word and three distinct wrong words of the other groups.
  auto words = manager->potionGroup->CurrentPotionsKeyword();
  // A set drops duplicates, so a size of four proves that no word appears twice.
  EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 4u);
  EXPECT_EQ(std::count_if(words.begin(), words.end(),
                          [](auto& w) { return std::find(kWords.begin(), kWords.end(), w) != kWords.end(); }),
            1);

  auto* answer = Piece(true);
  // The answers are drawn in advance: round n asks for entry n of the pool.
  const std::string question = manager->answerPool[0].keyword;
  EXPECT_EQ(answer->potionInfo.keyword, question);
  Drag(answer, HatPoint());
  ASSERT_EQ(events.records.size(), 1u);
  std::string randomInfo;
  // Rebuilds the quoted list in piece order, for example "sun","cat","map","mop", because the
  // record must name the choices as they lay on the screen.
  for (auto& w : words) randomInfo += (randomInfo.empty() ? "\"" : ",\"") + w + "\"";
  const std::string& record = events.records[0];
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. The drag path that follows depends on the sampling, hence only the record's head and
  // tail are compared.
  EXPECT_EQ(record.rfind("{\"lineUp\":1,\"question\":\"" + question + "\",\"randomInfo\":[" + randomInfo +
                             "],\"line\":[{\"x\":",
                         0),
            0u)
      << record;
  EXPECT_NE(record.find("}],\"answer\":\"" + question + "\",\"isCorrect\":true}"), std::string::npos)
      << record;
  // The piece lands in the hat's point; the landing ends the round.
  ASSERT_TRUE(StepUntil([&] { return manager->IsDone; }, 3));
  // The piece is moved under the point and hidden rather than destroyed, so it can be used again
  // in the next round.
  EXPECT_EQ(answer->transform()->parent(), manager->hat->point->transform());
  EXPECT_FALSE(answer->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return manager->RoundIdx == 1; }, 10));
  // Once the drop is right, the target phoneme is reported first and its word second; these are
  // the last two entries before the next round speaks.
  EXPECT_EQ(std::vector<std::string>(events.audio.end() - 2, events.audio.end()),
            (std::vector<std::string>{"/k/", question}));

  for (int round = 1; round < 3; ++round) {
    // Touch is off between rounds, so a drag sent before this wait would be ignored.
    ASSERT_TRUE(StepUntil(Playing)) << round;
    EXPECT_EQ(Piece(true)->potionInfo.keyword, manager->answerPool[round].keyword);
    Drag(Piece(true), HatPoint());
    ASSERT_TRUE(StepUntil([&] { return manager->RoundIdx == round + 1; }, 10)) << round;
  }
  EXPECT_EQ(events.records.size(), 3u);
  // The line-up number counts from one, while RoundIdx counts from zero.
  EXPECT_NE(events.records[2].find("\"lineUp\":3"), std::string::npos);
  EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(manager->countingUI.Get())->GetCurrCount(), 3);
  ASSERT_TRUE(StepUntil([] { return !GameObject::Find("Canvas/BackButton"); }, 3));
  // The outro must not start as soon as the back button goes. Nothing may be said after 0.9
  // seconds, and the line must then come exactly once.
  StepSeconds(0.9f);
  EXPECT_EQ(std::count(events.texts.begin(), events.texts.end(), "Great!"), 0);
  ASSERT_TRUE(
      StepUntil([&] { return std::count(events.texts.begin(), events.texts.end(), "Great!") == 1; }, 5));
}

TEST_F(PhonemeIdentityTest, WrongDropsAreRecordedAndTheRoundGoesOn) {
  LoadRows(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Playing));
  auto* wrong = Piece(false);
  // Taken before the drag, to compare with where the piece comes to rest.
  Engine::Vector3 home = wrong->transform()->position();
  Drag(wrong, HatPoint());
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"answer\":\"" + wrong->potionInfo.keyword + "\",\"isCorrect\":false}"),
            std::string::npos);
  // The first piece is locked too, whichever piece was dropped: all of them wait while the wrong
  // one goes home.
  EXPECT_FALSE(Pieces()[0]->AbleTouch);
  // Faded out, back home, faded in; then every piece takes touches again.
  ASSERT_TRUE(StepUntil(Playing, 3));
  EXPECT_NEAR((wrong->transform()->position() - home).magnitude(), 0, 0.5f);
  EXPECT_FALSE(Manager()->IsDone);

  // Beside the hat: recorded as wrong, no wrong sound, flown back home.
  Drag(wrong, {100, 100});
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"isCorrect\":false}"), std::string::npos);
  ASSERT_TRUE(StepUntil(Playing, 3));
  EXPECT_NEAR((wrong->transform()->position() - home).magnitude(), 0, 0.5f);
  // Neither kind of wrong drop moves the round on.
  EXPECT_EQ(Manager()->RoundIdx, 0);
}

TEST_F(PhonemeIdentityTest, TouchingAWrongPieceSaysItsGroupsPhonemeThenItsWord) {
  LoadRows(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Playing));
  auto* wrong = Piece(false);
  // Drops the intro and the instruction, so that the list holds only what the touch causes.
  events.audio.clear();
  auto at = *Engine::ScreenPointOf(wrong->gameObject());
  Engine::Input::TouchDown(0, at);
  Engine::Input::TouchUp(0);
  // Two voices of one second each fit into this time, with half a second to spare.
  StepSeconds(2.5f);
  // Whole-number division finds the group: index 4 gives 0 and so /s/, index 7 gives 1 and so /m/.
  int group = wrong->potionInfo.index / 6;
  EXPECT_EQ(events.audio, (std::vector<std::string>{group == 0 ? "/s/" : "/m/", wrong->potionInfo.keyword}));
  // A touch without a drag is not an attempt at an answer.
  EXPECT_TRUE(events.records.empty());
}

TEST_F(PhonemeIdentityTest, IdleFirstShowsTheTutorialThenHintsThreeTimesThenAnimatesOnly) {
  LoadRows(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Playing));
  auto said = [&](const char* text) { return std::count(events.audio.begin(), events.audio.end(), text); };
  // Half a second beyond ten seconds of idling. The instruction is then heard for the second time,
  // the first being the one that opened the round.
  StepSeconds(10.5f);
  EXPECT_EQ(said("Which starts with /k/?"), 2);
  EXPECT_TRUE(GameObject::Find("Canvas/Group/Hand") != nullptr);
  ASSERT_TRUE(StepUntil(Playing, 10));
  // A touch clears the tutorial: idle prompts are hints from now on.
  auto at = *Engine::ScreenPointOf(Piece(false)->gameObject());
  Engine::Input::TouchDown(0, at);
  Engine::Input::TouchUp(0);
  StepFrames(2);
  // Touch goes off while a hint runs and comes back after it, which marks the edges of each hint.
  // The spoken line is counted 1, 2, 3 and 3 times, so the fourth hint only moves.
  for (int hint = 1; hint <= 4; ++hint) {
    ASSERT_TRUE(StepUntil([&] { return !Playing(); }, 12)) << hint;
    ASSERT_TRUE(StepUntil(Playing, 3)) << hint;
    EXPECT_EQ(said("Try again!"), std::min(hint, 3)) << hint;
  }
  // The count stops at its limit and does not go on to four.
  EXPECT_EQ(Manager()->potionGroup->affordanceCount, 3);
}

TEST_F(PhonemeIdentityTest, LevelTwoIsChosenByTheRowAndTakesItsLook) {
  LoadRows(SampleRow());
  Open("p2");
  auto* manager = Manager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), kSceneLevelTwo);
  EXPECT_TRUE(manager->Look().bookPieces);
  EXPECT_STREQ(manager->Look().pictureFolder, "rh02_phoneme_identity_common");
  ASSERT_TRUE(StepUntil(Playing));
  // In level two the hat uses the animator on its own object, the box.
  EXPECT_EQ(manager->hat->animator.Get(), manager->hat->GetComponent<Engine::Animator>());
  Drag(Piece(true), HatPoint());
  ASSERT_TRUE(StepUntil([&] { return manager->IsDone; }, 3));
  // One more frame lets the animator enter the state its trigger asked for.
  Step();
  EXPECT_EQ(manager->hat->animator->CurrentStateName(), "Success");
  struct Case {
    int row;
    bool parrot, books;
    const char* folder;
    float lift;
  };
  // The rows on either side of each limit: books begin at 10100, but the second picture folder and
  // the raised hand only at 10101.
  for (auto& c : {Case{10099, true, false, "rh01_phoneme_identity_common", 0},
                  Case{10100, false, true, "rh01_phoneme_identity_common", 0},
                  Case{10101, false, true, "rh02_phoneme_identity_common", 100}}) {
    auto look = PhonemeIdentityLook::For(c.row);
    EXPECT_EQ(look.parrotHat, c.parrot) << c.row;
    EXPECT_EQ(look.bookPieces, c.books) << c.row;
    EXPECT_STREQ(look.pictureFolder, c.folder);
    EXPECT_EQ(look.handLift, c.lift) << c.row;
  }
}

// In both levels: at the foot of level two's box, at the hat's brim in level one.
TEST_F(PhonemeIdentityTest, TheParrotShowsItsPictureAndHopsWhenTheSpeakerSpeaks) {
  auto picture = Engine::Sprite::FromTexture(Engine::Texture2D::Create(4, 4));
  // Registered before any page opens, so that the figure can find it when the scene is built.
  Engine::Resources::Register(kParrotPicture, picture);
  LoadRows(SampleRow());
  for (const char* page : {"p1", "p2"}) {
    Open(page);
    ASSERT_TRUE(StepUntil(Playing)) << page;
    auto* parrot = GameObject::Find("Canvas/Hat/Parrot");
    ASSERT_NE(parrot, nullptr) << page;
    auto* image = parrot->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->enabled()) << page;
    EXPECT_EQ(image->sprite(), picture) << page;
    EXPECT_FALSE(image->raycastTarget);
    if (std::string(page) == "p2") {
      // Clear of the box's middle, where the books land.
      auto box = ActivityTest::ScreenBoxOf(parrot);
      Engine::Vector2 middle = ActivityTest::At(GameObject::Find("Canvas/Hat/DropSpace"));
      // The box holds left, bottom, right and top, so the point is clear of it as soon as it lies
      // beyond any one side.
      EXPECT_TRUE(middle.x < box[0] || middle.x > box[2] || middle.y < box[1] || middle.y > box[3]);
      // Wholly on the screen.
      EXPECT_TRUE(box[0] >= 0 && box[1] >= 0 && box[2] <= static_cast<float>(Engine::Screen::width()) &&
                  box[3] <= static_cast<float>(Engine::Screen::height()))
          << box[0] << ", " << box[1] << " to " << box[2] << ", " << box[3];
    }
    const float home = parrot->transform()->localPosition().y;
    Manager()->hat->OnClickSpeakerButton();
    // A quarter of a second falls in the middle of the hop; the later check finds the figure back
    // on its starting height, so hops do not add up.
    StepSeconds(0.25f);
    EXPECT_GT(parrot->transform()->localPosition().y, home + 10) << page;
    StepSeconds(1.5f);
    EXPECT_NEAR(parrot->transform()->localPosition().y, home, 0.01f) << page;
  }
}

TEST_F(PhonemeIdentityTest, AMissingPictureIsLoggedAndTheRoundStillStarts) {
  auto row = SampleRow();
  // No picture is registered under these names, so the wrong pieces get none, while the answer's
  // column is untouched and still finds its own.
  row["wrong_answer_img"] = Join(kWrong, "none_");
  LoadRows(row);
  Open();
  ASSERT_TRUE(StepUntil(Playing));
  EXPECT_EQ(Piece(false)->keywordImage->sprite(), nullptr);
  EXPECT_NE(Piece(true)->keywordImage->sprite(), nullptr);
}

TEST_F(PhonemeIdentityTest, RowsThatDoNotFitTheCountsAreRefused) {
  struct Case {
    std::map<std::string, std::string> changes;
    const char* check;
  };
  // The first case uses both phonemes as targets and leaves a single wrong group; its other lists
  // are lengthened to suit two targets. The remaining cases each break one column.
  for (auto& c : std::vector<Case>{
           {{{"pa_letter", "/k/;/s/"},
             {"pa_audio", "pa_k;pa_s"},
             {"instruction_text", "a;b"},
             {"instruction_audio", "a;b"},
             {"affordance_audio", "a;b"},
             {"wrong_pa_letter", "/s/"},
             {"wrong_pa_audio", "pa_s"},
             {"keyword", Join(kWords) + ";" + Join(kWords)},
             {"keyword_audio", Join(kWords) + ";" + Join(kWords)},
             {"keyword_image", Join(kWords) + ";" + Join(kWords)}},
            "a wrong group left"},
           {{{"sfx_audio", "a;b;c;d"}}, "five effect sounds"},
           {{{"keyword", "cat;cup"}}, "the words of every phoneme"},
           {{{"wrong_answer_audio", "x"}}, "the words of every wrong group"},
           {{{"pa_letter", ""}}, "a target phoneme"},
           {{{"intro_audio", ""}}, "an intro text and sound"},
           {{{"outro_sentence_audio", "a;b"}}, "outro lists of equal length"},
       }) {
    // Each case needs its sounds, scenes and lesson set up again before its own row is loaded.
    SetUp();
    Prepare();
    auto row = SampleRow();
    for (auto& [column, value] : c.changes) row[column] = value;
    LoadRows(row);
    Open();
    auto* manager = Manager();
    ASSERT_NE(manager, nullptr) << c.check;
    ASSERT_TRUE(manager->refused()) << c.check;
    auto& failed = manager->failedChecks();
    // One broken column may fail several checks, so the expected one is looked for among them.
    EXPECT_NE(std::find(failed.begin(), failed.end(), c.check), failed.end()) << c.check;
    // Long enough for an intro to have been heard, had the refused page played one.
    StepSeconds(10);
    EXPECT_TRUE(events.audio.empty()) << c.check;
    // A refused page must still let the child leave.
    auto at = *Engine::ScreenPointOf(GameObject::Find("Canvas/BackButton"));
    Engine::Input::TouchDown(0, at);
    Engine::Input::TouchUp(0);
    StepFrames(2);
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.check;
  }
}

}  // namespace
}  // namespace PhonemeIdentity
