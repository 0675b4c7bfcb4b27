/*
 * Checks the row checks, the content built from a row, the laying of pieces and the round
 * counting, without a scene. The fixtures are one valid row and one three-colour map; tests take a
 * fresh copy and spoil it, or lay pieces on it under a set seed. Expected keyword and name lists
 * are worked out again from the plans' nodes, so the tests hold for whatever order the shuffle
 * gives.
 */
#include "activities/colour/colormatch/ColorMatchData.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/runtime/Random.h"

namespace ColorMatch {
namespace {

// A row that passes CheckRow, with three colours of two, two and three trucks. The uneven counts
// show that truck lists need equal lengths within a colour, not across colours.
Orvane::MasterInfoZentriColorMatch SampleRow() {
  Orvane::MasterInfoZentriColorMatch r;
  r.MatchColor = {"red", "blue", "green"};
  r.MatchParkingImage = {"parking_red", "parking_blue", "parking_green"};
  r.MatchColorAudio = {"red", "blue", "green"};
  r.MatchKeyword = {"apple,tomato", "whale,sky", "leaf,frog,pea"};
  r.MatchTruckImageL = {"apple_l,tomato_l", "whale_l,sky_l", "leaf_l,frog_l,pea_l"};
  r.MatchTruckImageR = {"apple_r,tomato_r", "whale_r,sky_r", "leaf_r,frog_r,pea_r"};
  r.MatchKeywordAudio = {"apple,tomato", "whale,sky", "leaf,frog,pea"};
  r.SoundGood = "good";
  r.SoundWrong = "wrong";
  r.SoundEffect = {"drive", "vanish"};
  r.SoundBg = "bg";
  r.IntroSentence = {"Drag the truck to the station.", "Drag the truck.", "Round one", "Round two"};
  r.IntroSentenceAudio = {"n0", "n1", "n2", "n3"};
  r.OpeningSentence = "Let's match the colours!";
  r.OpeningSentenceAudio = "opening";
  r.CloseSentence = {"Well done!"};
  r.CloseSentenceAudio = {"close"};
  return r;
}

TEST(ColorMatchDataTest, SampleRowBuildsColoursTrucksSoundsAndNarrations) {
  auto row = SampleRow();
  ASSERT_TRUE(CheckRow(row).ok());
  MasterData data = BuildMasterData(row);
  EXPECT_EQ(data.keywordCount, 3);
  ASSERT_EQ(data.ColorDataList.size(), 3u);
  EXPECT_EQ(data.ColorDataList[1].name, "blue");
  EXPECT_EQ(data.ColorDataList[1].parkingLotImage, "parking_blue");
  ASSERT_EQ(data.ColorDataList[2].cars.size(), 3u);
  // Index 1 of green's split lists: the second part of the keyword, left image, right image and
  // sound columns must end up in the same truck.
  EXPECT_EQ(data.ColorDataList[2].cars[1], (CarMasterData{"frog", "frog_l", "frog_r", "frog"}));
  EXPECT_TRUE(data.Find("green")->Lists({"pea", "pea_l", "pea_r", "pea"}));
  // One differing text, here the sound, is enough for the truck not to be listed.
  EXPECT_FALSE(data.Find("green")->Lists({"pea", "pea_l", "pea_r", "other"}));
  EXPECT_EQ(data.Find("pink"), nullptr);
  EXPECT_EQ(data.SoundData.carDriving, "drive");
  EXPECT_EQ(data.SoundData.carDisapper, "vanish");
  EXPECT_EQ(data.Narrations.at(Narration::ROUND_TWO).sentence, "Round two");
  EXPECT_EQ(data.Narrations.at(Narration::DRAG_TRUCK).audio, "n1");
}

// Spoils a valid row in one way per case and expects the named check among the failures. The names
// are compared as text, so rewording one in CheckRow means changing it here too.
TEST(ColorMatchDataTest, BrokenRowsAreRefusedWithTheirCheck) {
  using Mend = std::function<void(Orvane::MasterInfoZentriColorMatch&)>;
  struct Case {
    Mend mend;
    std::string check;
  };
  const std::vector<Case> cases = {
      {[](auto& r) { r.MatchColor.clear(); }, "colours"},
      {[](auto& r) { r.MatchParkingImage.pop_back(); }, "a parking-lot image per colour"},
      {[](auto& r) { r.MatchColorAudio.push_back("x"); }, "a colour sound per colour"},
      {[](auto& r) { r.MatchKeyword.pop_back(); }, "a keyword list per colour"},
      {[](auto& r) { r.MatchTruckImageR.pop_back(); }, "a right truck image list per colour"},
      {[](auto& r) { r.MatchTruckImageL[1] = "whale_l"; }, "each colour's truck lists of one length"},
      {[](auto& r) {
         // All four lists shrink together, which keeps their lengths equal at one, so the count of
         // trucks is what fails.
         r.MatchKeyword[0] = "apple";
         r.MatchTruckImageL[0] = "apple_l";
         r.MatchTruckImageR[0] = "apple_r";
         r.MatchKeywordAudio[0] = "apple";
       },
       "two trucks per colour"},
      {[](auto& r) { r.MatchColor[2] = "red"; }, "distinct colour names"},
      {[](auto& r) { r.SoundEffect = {"drive"}; }, "two effect sounds"},
      {[](auto& r) {
         // Sentence and sound go together: three of each still match, and the row fails for having
         // fewer than four. The next case covers four sentences with three sounds.
         r.IntroSentence.pop_back();
         r.IntroSentenceAudio.pop_back();
       },
       "four narrations with their sounds"},
      {[](auto& r) { r.IntroSentenceAudio.pop_back(); }, "four narrations with their sounds"},
  };
  for (const auto& c : cases) {
    auto row = SampleRow();
    c.mend(row);
    auto checks = CheckRow(row);
    EXPECT_FALSE(checks.ok()) << c.check;
    // Searches the failures instead of comparing the whole list, since one change can fail several
    // checks. Clearing MatchColor makes k 0, and then the per-colour lists of three no longer fit
    // either.
    EXPECT_NE(std::find(checks.failed().begin(), checks.failed().end(), c.check), checks.failed().end()) << c.check;
  }
  // An outro sentence without its sound must be refused too; the name of the failed check is left
  // open here.
  auto noOutro = SampleRow();
  noOutro.CloseSentenceAudio.clear();
  EXPECT_FALSE(CheckRow(noOutro).ok());
}

// Uses the same numbers for pixel and local position, so a test can reason about either from one
// pair.
SingleNode Stored(float px, float py, Engine::Color c) {
  SingleNode s;
  s.pixelPos = {px, py};
  s.localPos = {px, py};
  s.color = {c.r, c.g, c.b, c.a};
  return s;
}

// Eight different colours, which ThreeColourMap indexes by PieceColor. They must stay distinct, as
// a node's colour decides which kind of piece it carries.
ColorTable Table() {
  return {Engine::Color{0, 0, 0, 1}, Engine::Color{1, 0, 0, 1}, Engine::Color{0, 1, 0, 1}, Engine::Color{0, 0, 1, 1},
          Engine::Color{1, 1, 0, 1}, Engine::Color{0, 1, 1, 1}, Engine::Color{1, 0, 1, 1}, Engine::Color{1, 1, 1, 1}};
}

// Three rows of four nodes, with y growing by 100 a row. In the first row the round-one start is
// at (100, 100), the round-two start at (900, 110), the parking lot at (480, 120) and the road
// sign at (520, 130). Within a kind the heights differ by 100, so the top-down order has no ties.
RoadGraph ThreeColourMap() {
  auto t = Table();
  std::vector<SingleNode> s;
  for (int i = 0; i < 3; ++i) {
    float y = 100.0f + 100.0f * static_cast<float>(i);
    s.push_back(Stored(100, y, t[static_cast<size_t>(PieceColor::START_ROUND_ONE)]));
    s.push_back(Stored(900, y + 10, t[static_cast<size_t>(PieceColor::START_ROUND_TWO)]));
    s.push_back(Stored(480, y + 20, t[static_cast<size_t>(PieceColor::PARKING_LOT)]));
    s.push_back(Stored(520, y + 30, t[static_cast<size_t>(PieceColor::ROAD_SIGN)]));
  }
  return RoadGraph::Build(s, t);
}

TEST(ColorMatchDataTest, MapsNeedAStartAndDestinationsPerColour) {
  RoadGraph graph = ThreeColourMap();
  EXPECT_TRUE(CheckMap(graph, 3).ok());
  auto four = CheckMap(graph, 4);
  // The map has three of each kind, so asking for four fails both start counts, the parking lots
  // and the road signs, while the check for nodes still passes.
  EXPECT_EQ(four.failed().size(), 4u);
  RoadGraph empty = RoadGraph::Build({}, Table());
  auto none = CheckMap(empty, 3);
  // The node check runs first in CheckMap, so its name leads the list although the four counts
  // fail as well.
  EXPECT_EQ(none.failed().front(), "map nodes");
}

// Lays the pieces under twenty seeds and checks rules that must hold for any shuffle: a truck
// belongs to its colour, starts are not shared, the rounds use different trucks and the recorded
// lists follow the map's height.
TEST(ColorMatchDataTest, LayingGivesEachColourTwoKeywordsAndTopDownRecords) {
  MasterData data = BuildMasterData(SampleRow());
  RoadGraph graph = ThreeColourMap();
  for (int seed = 1; seed <= 20; ++seed) {
    Engine::Random::InitState(seed);
    auto plans = LayPieces(graph, data, 1000);
    for (int r = 0; r < 2; ++r) {
      ASSERT_EQ(plans[r].trucks.size(), 3u);
      ASSERT_EQ(plans[r].destinations.size(), 3u);
      std::set<Node*> nodes;
      for (const auto& t : plans[r].trucks) {
        nodes.insert(t.node);
        // The pointer difference is the truck's position in the vector. It equals the colour index
        // here because the sample leaves no colour without a truck.
        EXPECT_EQ(t.colorIndex, &t - plans[r].trucks.data());
        EXPECT_TRUE(data.ColorDataList[static_cast<size_t>(t.colorIndex)].Lists(t.car));
        EXPECT_EQ(t.isLeft, r == 0);  // round one starts at x 100, round two at x 900 of 1000
      }
      // The set drops repeats, so three entries mean that no two trucks start on the same node.
      EXPECT_EQ(nodes.size(), 3u);
    }
    // Holds because each sample colour has at least two different trucks and LayPieces removes the
    // first pick before the second. The seed is printed to make a failure repeatable.
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(plans[0].trucks[i].car, plans[1].trucks[i].car) << seed;
    // Records list from the top of the map (greatest pixel y) down.
    std::vector<std::string> left0;
    auto byY = plans[0].trucks;
    // A plain sort is enough, as no two starts of a round have the same height.
    std::sort(byY.begin(), byY.end(), [](const auto& a, const auto& b) { return a.node->pixelPos.y > b.node->pixelPos.y; });
    for (const auto& t : byY) left0.push_back(t.car.keyword);
    EXPECT_EQ(plans[0].randomInfo.left, left0);
    std::vector<std::string> right0;
    auto lots = plans[0].destinations;
    std::sort(lots.begin(), lots.end(), [](const auto& a, const auto& b) { return a.node->pixelPos.y > b.node->pixelPos.y; });
    for (const auto& d : lots) right0.push_back(data.ColorDataList[static_cast<size_t>(d.colorIndex)].name);
    EXPECT_EQ(plans[0].randomInfo.right, right0);
    // Round two: entry 1 of the two lists exchanged.
    std::vector<std::string> left1, right1;
    auto trucks1 = plans[1].trucks;
    std::sort(trucks1.begin(), trucks1.end(), [](const auto& a, const auto& b) { return a.node->pixelPos.y > b.node->pixelPos.y; });
    for (const auto& t : trucks1) left1.push_back(t.car.keyword);
    auto signs = plans[1].destinations;
    std::sort(signs.begin(), signs.end(), [](const auto& a, const auto& b) { return a.node->pixelPos.y > b.node->pixelPos.y; });
    for (const auto& d : signs) right1.push_back(data.ColorDataList[static_cast<size_t>(d.colorIndex)].name);
    // The same exchange is applied to the expected lists, so a keyword is expected among the names
    // and a name among the keywords.
    std::swap(left1[1], right1[1]);
    EXPECT_EQ(plans[1].randomInfo.left, left1);
    EXPECT_EQ(plans[1].randomInfo.right, right1);
  }
}

TEST(ColorMatchDataTest, TheSameSeedLaysTheSamePieces) {
  MasterData data = BuildMasterData(SampleRow());
  RoadGraph graph = ThreeColourMap();
  Engine::Random::InitState(5);
  auto a = LayPieces(graph, data, 1000);
  // The first laying has used up random numbers; without setting the seed again the second would
  // continue from there and could differ.
  Engine::Random::InitState(5);
  auto b = LayPieces(graph, data, 1000);
  for (int r = 0; r < 2; ++r)
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(a[r].trucks[i].node, b[r].trucks[i].node);
      EXPECT_EQ(a[r].trucks[i].car, b[r].trucks[i].car);
      EXPECT_EQ(a[r].destinations[i].node, b[r].destinations[i].node);
    }
}

// Walks the whole count for three colours: index -1 counts nothing, rounds 0 and 1 end on their
// third arrival, and at index 2 arrivals are refused again.
TEST(ColorMatchDataTest, ThreeColoursEndAfterSixArrivalsThreeARound) {
  RoundCount rounds(3);
  EXPECT_EQ(rounds.GaugeLimit(), 6);
  EXPECT_EQ(rounds.RoundIdx(), -1);
  EXPECT_FALSE(rounds.CountArrival());  // before the first round nothing counts
  EXPECT_FALSE(rounds.GoToNextRound());
  std::vector<bool> ends;
  for (int i = 0; i < 3; ++i) ends.push_back(rounds.CountArrival());
  EXPECT_EQ(ends, (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(rounds.GoToNextRound());
  EXPECT_EQ(rounds.RoundIdx(), 1);
  // Moving on has cleared the count, so the second round needs three arrivals of its own.
  EXPECT_EQ(rounds.ArrivedThisRound(), 0);
  ends.clear();
  for (int i = 0; i < 3; ++i) ends.push_back(rounds.CountArrival());
  EXPECT_EQ(ends, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(rounds.GoToNextRound());
  EXPECT_EQ(rounds.RoundIdx(), 2);
  EXPECT_FALSE(rounds.CountArrival());
}

// The count goes up before it is compared, so prompts one to three are spoken and the fourth and
// fifth are not.
TEST(ColorMatchDataTest, TheFirstThreeAffordancePromptsAreSpoken) {
  int count = 0;
  std::vector<bool> spoken;
  for (int i = 0; i < 5; ++i) spoken.push_back(AffordancePromptIsSpoken(count));
  EXPECT_EQ(spoken, (std::vector<bool>{true, true, true, false, false}));
}

TEST(ColorMatchDataTest, DestinationsAreFoundOnTheirVeryNode) {
  MasterData data = BuildMasterData(SampleRow());
  RoadGraph graph = ThreeColourMap();
  Engine::Random::InitState(3);
  auto plans = LayPieces(graph, data, 1000);
  // The loop takes references because the returned address is compared with the element itself; a
  // copied element would never match.
  for (const auto& d : plans[0].destinations) EXPECT_EQ(FindDestinationPiece(plans[0], d.node), &d);
  EXPECT_EQ(FindDestinationPiece(plans[0], plans[1].destinations[0].node), nullptr);  // a sign in round one
  Node copy = *plans[0].destinations[0].node;  // same place, another node
  EXPECT_EQ(FindDestinationPiece(plans[0], &copy), nullptr);
}

}  // namespace
}  // namespace ColorMatch
