/*
 * Plays the stem and nature writing scene with simulated touches and stepped frames, and checks
 * its coverage arithmetic and row parsing directly. The fixture opens a page, fixes the random
 * seed and reaches the running game through the manager's instance; the tests then poll it with
 * StepUntil until a word can be chosen or a letter painted. Broken content is tried at two levels:
 * the scene must refuse the row, and the row data class must throw. Tests that open the scene
 * first assert that the fixture has loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/reading_writing/stem_nature_writing/StemNatureWriting.h"
#include "activities/reading_writing/stem_nature_writing/StemNatureWritingScene.h"
#include "activities/reading_writing/writing_frame/WritingSceneTest.h"
#include "engine/device/VeskCamera.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "masterdata/zentri/ZentriTables.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonGaugeCountCountingUI;

namespace StemNatureWriting {
namespace {

using ActivityTest::StepUntil;
using Engine::Color;
using Engine::Vector2;

// Leads to the stem table; the folder test below pairs it with the page of the nature table.
constexpr const char* kStemPage = "vaz_activities_p101";

// The static helpers use the manager without a null check, so they are for use after Open has
// succeeded.
class StemNatureWritingTest : public WritingTest::WritingSceneWorld {
 protected:
  StemNatureWritingTest() : WritingSceneWorld(RegisterScene, false) {}

  static StemNatureWritingManager* M() { return StemNatureWritingManager::Instance(); }
  // Taps on the cars count only in the Play step with the colliders on. The first car's collider
  // stands for both.
  static bool Choosing() {
    return M()->stateMachine.Current() == WritingStep::Play &&
           M()->KeywordTrain->keywordTrainCarViews[0]->collider->enabled();
  }
  // Finds a car by whether it holds the answer, not by its side; null when no car matches.
  static KeywordTrainCarView* Car(bool correct) {
    for (auto& car : M()->KeywordTrain->keywordTrainCarViews)
      if (car->IsCorrect() == correct) return car.Get();
    return nullptr;
  }
  static bool Painting() { return M()->Painting->IsShowing() && M()->Painting->IsTouchable; }
  // One stroke begun inside the paint area, then row by row over all of it, in steps smaller
  // than the brush.
  static void PaintAll() {
    Vector2 c = ActivityTest::At(M()->Painting->gameObject());
    // 165 reaches a little past 160, half the sheet's side, so the border is covered as well. The
    // span of 330 in steps of 22 gives 16 rows of 16 points.
    const float half = 165, step = 22;
    Engine::Input::TouchDown(0, {c.x - 100, c.y - 100});
    Engine::Runtime::Step(ActivityTest::kFrame);
    bool right = true;
    // Flipping `right` after each row makes the path snake: a row starts on the side where the
    // last one ended, instead of jumping back across the sheet.
    for (float y = -half; y <= half; y += step, right = !right)
      for (float x = -half; x <= half; x += step) {
        Engine::Input::TouchMove(0, {c.x + (right ? x : -x), c.y + y});
        // Every move gets a frame of its own, so the brush meets each point and not just the last
        // one.
        Engine::Runtime::Step(ActivityTest::kFrame);
      }
    Engine::Input::TouchUp(0);
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
  // The marks of the stroke, saved as a PNG and read back: paint only where the letter is.
  static void ExpectPaintOnlyInside(char letter) {
    auto* plane = M()->Painting->Plane.Get();
    auto png = plane->bodyTexture->EncodeToPNG();
    // The size is a placeholder, since LoadImage gives the texture the size of the PNG.
    auto back = Engine::Texture2D::Create(2, 2);
    ASSERT_TRUE(back->LoadImage(png));
    const auto* masks = plane->Masks(letter);
    int inside = 0, outside = 0;
    for (int y = 0; y < kHighTextureLength; ++y)
      for (int x = 0; x < kHighTextureLength; ++x) {
        Color p = back->GetPixel(x, y);
        // White is the bare sheet: a pixel is paint as soon as one of its three channels is 0.9 or
        // less.
        bool paint = !(p.r > 0.9f && p.g > 0.9f && p.b > 0.9f);
        // The mask is transparent where the letter is, so a low alpha means inside.
        bool inLetter = masks->high->GetPixel(x, y).a < 0.9f;
        (inLetter ? inside : outside) += paint;
      }
    // Without a minimum inside the letter, an empty picture would pass the check for no paint
    // outside it.
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0);
  }
  void Open(const std::string& page) {
    ActivityTest::OpenPage(page);
    // Seeded after the page has opened, so the random draws from this point on repeat from run to
    // run.
    Engine::Random::InitState(5);
    ASSERT_NE(M(), nullptr);
    // The message is evaluated only on failure, so front() is not called on an empty list. A
    // failed ASSERT ends Open alone; the calling test goes on.
    ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  }
};

// Each round makes one wrong and one right tap, and each tap leaves one record. The three rounds
// therefore end with six records, as painting adds none.
TEST_F(StemNatureWritingTest, EachWordIsChosenOnTheTrainAndPaintedLetterByLetterThenTheOutro) {
  ASSERT_TRUE(loaded);
  Open(kStemPage);
  ASSERT_EQ(M()->RoundCount, 3);
  std::vector<std::string> answers;
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(StepUntil(Choosing, 40)) << round;
    answers.push_back(M()->answer.keyword);
    // While a word is being chosen the square picture is visible and the full one, second in the
    // list, is not.
    EXPECT_TRUE(M()->Questions->questionViews[0]->renderer->enabled());
    EXPECT_FALSE(M()->Questions->questionViews[1]->renderer->enabled());
    // A wrong car: its record, then taps again.
    size_t records = events.records.size();
    ActivityTest::Tap(ActivityTest::At(Car(false)->gameObject()));
    ASSERT_EQ(events.records.size(), records + 1);
    EXPECT_NE(events.records.back().find("\"isCorrect\":false"), std::string::npos) << events.records.back();
    // The wrong tap switches the choice off for a while, so the right car is tapped only once the
    // cars accept taps again.
    ASSERT_TRUE(StepUntil(Choosing, 10));
    ActivityTest::Tap(ActivityTest::At(Car(true)->gameObject()));
    // lineUp counts the rounds from 1, so round 0 is recorded as 1.
    EXPECT_NE(events.records.back().find("\"lineUp\":" + std::to_string(round + 1) + ",\"randomInfo\":["),
              std::string::npos);
    EXPECT_NE(events.records.back().find("\"answer\":\"" + answers.back() + "\",\"isCorrect\":true"),
              std::string::npos)
        << events.records.back();
    for (size_t letter = 0; letter < answers.back().size(); ++letter) {
      ASSERT_TRUE(StepUntil(Painting, 20)) << round << " " << letter;
      // The index counts from 0 and moves on when a letter is finished.
      ASSERT_EQ(M()->Painting->LetterIndex(), static_cast<int>(letter));
      if (letter == 0) {
        // Each car of the train is a copy with the word's letter and, but for the last, its chain.
        const auto& cars = M()->AlphabetTrain->carViews;
        ASSERT_EQ(cars.size(), answers.back().size());
        for (size_t i = 0; i < cars.size(); ++i) {
          EXPECT_EQ(cars[i]->letter->text, std::string(1, answers.back()[i])) << answers.back();
          EXPECT_TRUE(cars[i]->letter->transform()->IsChildOf(cars[i]->transform()));
          EXPECT_EQ(cars[i]->chain->activeSelf(), i + 1 < cars.size()) << i;
          // The car templates are used in turn.
          const auto& templates = M()->AlphabetTrain->carTemplates;
          ASSERT_EQ(templates.size(), 2u);
          EXPECT_EQ(cars[i]->GetComponent<Engine::SpriteRenderer>()->sprite,
                    templates[i % 2]->GetComponent<Engine::SpriteRenderer>()->sprite)
              << i;
        }
      }
      PaintAll();
      EXPECT_GE(M()->Painting->Measures().back(), M()->Painting->CompletePercent());
      // Has to come before the wait below, after which the sheet has moved on to the next letter
      // and the marks are no longer those of this one.
      if (round == 0 && letter == 0) ExpectPaintOnlyInside(answers.back()[0]);
      // Holds for the last letter too, because the index then reaches the word's length: for "sun"
      // it ends at 3.
      ASSERT_TRUE(
          StepUntil([&] { return M()->Painting->LetterIndex() == static_cast<int>(letter) + 1; }, 10));
      EXPECT_TRUE(M()->AlphabetTrain->carViews[letter]->completed);
    }
    ASSERT_TRUE(StepUntil(
        [&] {
          return static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount() == round + 1;
        },
        15))
        << round;
  }
  // Sorting makes the comparison independent of the order in which the words came up.
  std::sort(answers.begin(), answers.end());
  EXPECT_EQ(answers, (std::vector<std::string>{"fan", "map", "sun"}));
  EXPECT_TRUE(StepUntil(
      [&] {
        return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
      },
      20));
  EXPECT_EQ(events.records.size(), 6u);
  // A sound or picture that cannot be found shows up as a log line and not as a failed step, so
  // the collected log is searched for both messages.
  for (auto& line : logs) {
    EXPECT_EQ(line.find("not load Resources"), std::string::npos) << line;
    EXPECT_EQ(line.find("not found Sprite"), std::string::npos) << line;
  }
}

// At every screen shape the word cars stand on the rails, never drawn over them, and the sheet
// stands clear above the cars; the rails run past both edges of the screen.
TEST_F(StemNatureWritingTest, TheWordCarsStandOnTheRailsClearOfTheSheetAtEveryShape) {
  ASSERT_TRUE(loaded);
  // Lives until the test ends, an early return from a failed ASSERT included, so the changed
  // resolution does not reach later tests.
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    // Set before the page opens, because the height of the sheet is worked out from the screen
    // while the scene is being built.
    Engine::Screen::SetResolution(width, height);
    Open(kStemPage);
    ASSERT_TRUE(StepUntil(Choosing, 40)) << width;
    auto* rails = M()->railWayObject->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(rails, nullptr);
    const auto railBox = ActivityTest::ScreenBoxOf(rails);
    // A screen box holds left, bottom, right and top, in that order. The rails must reach both
    // edges of the screen.
    EXPECT_TRUE(railBox[0] <= 0 && railBox[2] >= static_cast<float>(width))
        << "rails end on the screen at " << width;
    const auto sheet = ActivityTest::ScreenBoxOf(M()->Painting->gameObject());
    for (auto& car : M()->KeywordTrain->keywordTrainCarViews) {
      auto* picture = car->GetComponent<Engine::SpriteRenderer>();
      ASSERT_NE(picture, nullptr);
      const auto carBox = ActivityTest::ScreenBoxOf(picture);
      const auto& name = car->gameObject()->name();
      // Together with the next check this pins the rails' top to a narrow band: at most half a
      // pixel above the car's lower edge and at most 8 pixels below it.
      EXPECT_LE(railBox[3], carBox[1] + 0.5f) << name << " is drawn over the rails at " << width;
      EXPECT_GE(railBox[3], carBox[1] - 8) << name << " floats above the rails at " << width;
      // The sheet's lower edge must be level with the car's upper edge or higher.
      EXPECT_GE(sheet[1], carBox[3]) << "the sheet covers " << name << " at " << width;
    }
  }
}

TEST_F(StemNatureWritingTest, TheFittedCamerasTakeTheManagersSizes) {
  ASSERT_TRUE(loaded);
  Open(kStemPage);
  auto fitted = Engine::FindObjectsOfType<VeskCamera>();
  // Without this an empty list would let the loop below pass with nothing compared.
  ASSERT_FALSE(fitted.empty());
  for (auto* camera : fitted)
    EXPECT_FLOAT_EQ(camera->GetComponent<Engine::Camera>()->orthographicSize,
                    VeskCamera::SizeSetter::Calculate(M()->minCameraSize, M()->maxCameraSize));
}

TEST_F(StemNatureWritingTest, AThresholdAboveTheFullLetterIsLoweredToIt) {
  ASSERT_TRUE(loaded);
  Open(kStemPage);
  // Out of reach for this letter: the measure's total starts at one, so a filled letter of 150
  // cells gives 150 / 151, or 99 percent. It is raised before any letter is shown.
  M()->Painting->completePercents.fill(100);
  ASSERT_TRUE(StepUntil(Choosing, 40));
  ActivityTest::Tap(ActivityTest::At(Car(true)->gameObject()));
  ASSERT_TRUE(StepUntil(Painting, 20));
  const auto* masks = M()->Painting->Plane->Masks(M()->answer.keyword[0]);
  // Computes the letter's full coverage from the painting's own masks and first brush colour, so
  // the expected value follows the letter art instead of a fixed number.
  const int full = FullCoverage(masks->high->GetPixels(), kHighTextureLength,
                                M()->Painting->Plane->maskLowColors, M()->Painting->brushColors[0]);
  EXPECT_LT(full, 100);
  EXPECT_EQ(M()->Painting->CompletePercent(), full);
  EXPECT_TRUE(std::any_of(logs.begin(), logs.end(),
                          [](auto& l) { return l.find("lowered to") != std::string::npos; }));
}

TEST_F(StemNatureWritingTest, EachTypeSpeaksFromItsOwnFolder) {
  ASSERT_TRUE(loaded);
  for (auto [page, folder] : {std::pair{kStemPage, "Sounds_zentri2_stem_writing"},
                              std::pair{"vaz_activities_p102", "Sounds_zentri2_nature_writing"}}) {
    Open(page);
    EXPECT_EQ(M()->soundFolder(), folder) << page;
    // Loading another scene drops the activity, so the next page starts with a new manager.
    Engine::SceneManager::LoadScene("Blank");
    Step();
  }
}

TEST_F(StemNatureWritingTest, TheMeasureCountsLetterCellsNotNearWhite) {
  // A mask of 32 by 32 cells whose first `letterCells` are transparent and so belong to the
  // letter.
  auto cells = [](int letterCells) {
    std::vector<Color> mask(32 * 32, Color::white());
    for (int i = 0; i < letterCells; ++i) mask[static_cast<size_t>(i)].a = 0;
    return mask;
  };
  // Paint also fills from the first cell on, so it overlaps the letter first. With 100 letter
  // cells and 300 painted ones, 200 fall outside the letter.
  auto painted = [](int count, Color paint) {
    std::vector<Color> body(32 * 32, Color::white());
    for (int i = 0; i < count; ++i) body[static_cast<size_t>(i)] = paint;
    return body;
  };
  struct Case {
    int letterCells, paintedCells;
    Color paint;
    int percent;
  };
  const Color red{0.9f, 0.2f, 0.2f, 1}, nearWhite{0.95f, 0.95f, 0.95f, 1};
  // The percentage is painted letter cells * 100 / (letter cells + 1), rounded half to even: 199
  // of 199 is exactly 99.5 and becomes 100, while 150 of 150 is 99.3 and stays at 99. The extra
  // one also keeps a mask without letter cells from dividing by zero.
  const std::vector<Case> cases = {
      {150, 150, red, 99},       // the total starts at 1
      {199, 199, red, 100},      //
      {100, 50, red, 50},        // 50 / 101 = 49.5, to even
      {100, 100, nearWhite, 0},  // near white is no paint
      {100, 300, red, 99},       // paint beside the letter does not count
      {0, 10, red, 0},           // no letter cells
  };
  for (const auto& c : cases)
    EXPECT_EQ(MeasureCoverage(painted(c.paintedCells, c.paint), cells(c.letterCells)).percent, c.percent)
        << c.letterCells << " " << c.paintedCells;
  // A hard-edged square letter fully painted measures its cells over the total.
  std::vector<Color> high(64 * 64, Color::white());
  for (int y = 16; y < 48; ++y)
    for (int x = 16; x < 48; ++x) high[static_cast<size_t>(y * 64 + x)].a = 0;
  auto low = ResizePixels(high, 64, 64, 32, 32);
  int n = 0;
  // The letter's cells are counted in the reduced mask instead of being taken as 16 by 16, because
  // the reduction may blend cells along the square's edge.
  for (auto& m : low) n += m.a < 0.9f;
  EXPECT_EQ(FullCoverage(high, 64, low, red), static_cast<int>(std::nearbyint(n * 100.0f / (n + 1))));
  // The reduction keeps a plain picture plain and reaches the far corner's neighbour.
  std::vector<Color> plain(64 * 64, red);
  for (auto& p : ResizePixels(plain, 64, 64, 32, 32)) EXPECT_NEAR(p.r, red.r, 1e-5f);
}

TEST_F(StemNatureWritingTest, BrokenRowsAreRefused) {
  ASSERT_TRUE(loaded);
  struct Case {
    std::string sql;
    std::string failed;
  };
  // Each change breaks a single rule, and `failed` is a piece of the message that names it.
  const std::vector<Case> cases = {
      {"UPDATE zentri2_stem_writing SET sound_effect = 'a;b;c;d;e'",
       "SoundEffect count is 5, expect count is 6"},
      {"UPDATE zentri2_stem_writing SET keyword = 'Sun;fan;map'", "keywords of letters 'a' to 'z'"},
      {"UPDATE zentri2_stem_writing SET keyword = 'sun', keyword_audio = 'sw_sun', keyword_image = "
       "'sw_sun_img'",
       "the row before for a row of one keyword"},
      {"UPDATE zentri2_stem_writing SET guidance_audio = 'sw_tap_the_word'",
       "guidanceAudio count is 1, expect count is 2"},
      {"UPDATE zentri2_stem_writing SET guidance_sentence = guidance_sentence || ';Tap again.'",
       "guidanceSentence count is 3, expect count is 2"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentri2StemWriting>(
        "zentri2_stem_writing", c.sql));
    ActivityTest::OpenScene("Stem_Nature_Writing", 101, 10001);
    // A refused row still gets a manager; the refusal is a state that it reports.
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(M()->refused()) << c.sql;
    bool named = false;
    // The row may fail other checks as well, so the message is looked for among all of them.
    for (auto& f : M()->failedChecks()) named = named || f.find(c.failed) != std::string::npos;
    EXPECT_TRUE(named) << c.sql << ": " << M()->failedChecks().front();
    // Two seconds of frames without an entered state show that the activity stays stopped and is
    // not merely slow to start.
    StepSeconds(2);
    EXPECT_TRUE(M()->stateMachine.Entered().empty());
    Engine::SceneManager::LoadScene("Blank");
    Step();
  }
  // A one-keyword row plays with the row before it supplying the other car.
  ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentri2StemWriting>(
      "zentri2_stem_writing",
      "DELETE FROM zentri2_stem_writing WHERE zentri2_stem_writing_mid = 10000; "
      "INSERT INTO zentri2_stem_writing SELECT 10000, version, keyword, keyword_audio, keyword_image, "
      "sound_bg, "
      "sound_correct, sound_wrong, sound_effect, guidance_sentence, guidance_audio, intro_sentence, "
      "intro_sentence_audio, outro_sentence, outro_sentence_audio FROM zentri2_stem_writing WHERE "
      "zentri2_stem_writing_mid = 10001; "
      "UPDATE zentri2_stem_writing SET keyword = 'sun', keyword_audio = 'sw_sun', keyword_image = "
      "'sw_sun_img' "
      "WHERE zentri2_stem_writing_mid = 10001"));
  // Row 10000 was copied from 10001 before the latter was cut to one word, so it still holds other
  // keywords and can lend one.
  ActivityTest::OpenScene("Stem_Nature_Writing", 101, 10001);
  ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  ASSERT_TRUE(StepUntil(Choosing, 40));
  EXPECT_EQ(M()->answer.keyword, "sun");
  // One car carries "sun" and the other the word taken from the row before.
  EXPECT_EQ(M()->KeywordTrain->Shown().size(), 2u);
}

// Building the row data checks the count rules in order and throws the invalid-count error at the
// first one broken; more pictures than words break none.
TEST(StemNatureWritingRows, TheRowDataChecksTheCountRulesInOrder) {
  // A row that breaks no rule, with one picture more than it has words. Every case below starts
  // from it.
  MasterInfoDTO good;
  good.keyword = {"sun", "fan"};
  good.keywordAudio = {"a_sun", "a_fan"};
  good.keywordImage = {"i_sun", "i_fan", "i_extra"};
  good.soundEffect = {"0", "1", "2", "3", "4", "5"};
  good.guidanceSentence = {"Tap the word.", "Write the word."};
  good.guidanceAudio = {"g0", "g1"};
  StemNatureWritingData data(good);
  ASSERT_EQ(data.keywords.size(), 2u);
  // Pictures are matched to words by position, and the surplus "i_extra" is left unused.
  EXPECT_EQ(data.keywords[1].image, "i_fan");
  // Sounds are told apart only by their place in the list; this one is the sixth entry.
  EXPECT_EQ(data.SoundData.completeWritingAlphabet, "5");
  EXPECT_EQ(data.NarrationData.writeTheWordWithYourFinger.sentence, "Write the word.");
  struct Case {
    std::function<void(MasterInfoDTO&)> change;
    std::string message;
  };
  // The first two cases break two rules each, and the message shows which is checked first:
  // keyword audio before sound effects, and sound effects before guidance audio.
  const std::vector<Case> cases = {
      {[](MasterInfoDTO& d) {
         d.keywordAudio.pop_back();
         d.soundEffect.pop_back();
       },
       "Keyword count is 2, KeywordAudio count is 1"},
      {[](MasterInfoDTO& d) {
         d.soundEffect.push_back("6");
         d.guidanceAudio.pop_back();
       },
       "SoundEffect count is 7, expect count is 6"},
      {[](MasterInfoDTO& d) { d.guidanceSentence.push_back("Again."); },
       "guidanceSentence count is 3, expect count is 2"},
      {[](MasterInfoDTO& d) { d.guidanceAudio.clear(); }, "guidanceAudio count is 0, expect count is 2"},
  };
  for (const auto& c : cases) {
    // Each case changes a fresh copy, so the changes do not add up.
    auto row = good;
    c.change(row);
    try {
      StemNatureWritingData broken(row);
      // Reached only if the constructor did not throw. An exception of another type is not caught
      // by this handler and fails the test by itself.
      ADD_FAILURE() << c.message;
    } catch (const StemNatureWritingData::MasterDataInvalidCountException& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace StemNatureWriting
