/*
 * Turns a table row into the game's content and lays out both rounds from it. The order matters:
 * CheckRow and CheckMap come first, because BuildMasterData and LayPieces index parallel lists by
 * colour and rely on the lengths those checks establish. LayPieces then gives one plan per round,
 * in which a colour is known by its index in ColorDataList. RoundCount and the small helpers below
 * keep the counts and look up a plan's pieces.
 */
#include "activities/colour/colormatch/ColorMatchData.h"

#include <algorithm>
#include <utility>

#include "activities/common/Shuffles.h"
#include "platform/runtime/Random.h"

namespace ColorMatch {

namespace {

// Keeps empty parts: "a,b" gives two, "a," gives "a" and an empty one, and an empty text gives one
// empty part. The result therefore has at least one element.
std::vector<std::string> SplitComma(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(',', start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

}  // namespace

bool ColorMasterData::Lists(const CarMasterData& car) const {
  return std::find(cars.begin(), cars.end(), car) != cars.end();
}

// The pointer leads into ColorDataList and holds until that vector changes.
const ColorMasterData* MasterData::Find(const std::string& name) const {
  for (const auto& c : ColorDataList)
    if (c.name == name) return &c;
  return nullptr;
}

Activities::RowChecks CheckRow(const Orvane::MasterInfoZentriColorMatch& row) {
  Activities::RowChecks need;
  size_t k = row.MatchColor.size();
  need(k > 0, "colours");
  need(row.MatchParkingImage.size() == k, "a parking-lot image per colour");
  need(row.MatchColorAudio.size() == k, "a colour sound per colour");
  bool lists = true;
  // The call stands left of && so that it runs and records its own failure even when an earlier
  // list has failed.
  lists = need(row.MatchKeyword.size() == k, "a keyword list per colour") && lists;
  lists = need(row.MatchTruckImageL.size() == k, "a left truck image list per colour") && lists;
  lists = need(row.MatchTruckImageR.size() == k, "a right truck image list per colour") && lists;
  lists = need(row.MatchKeywordAudio.size() == k, "a keyword sound list per colour") && lists;
  // The loop indexes all four lists up to k, so it may run only when they all have that length.
  if (lists) {
    for (size_t i = 0; i < k; ++i) {
      size_t n = SplitComma(row.MatchKeyword[i]).size();
      need(SplitComma(row.MatchTruckImageL[i]).size() == n && SplitComma(row.MatchTruckImageR[i]).size() == n &&
               SplitComma(row.MatchKeywordAudio[i]).size() == n,
           "each colour's truck lists of one length");
      // LayPieces takes round one's truck away before it picks for round two, so a colour with a
      // single truck would have none left.
      need(n >= 2, "two trucks per colour");
    }
  }
  // Sorting a copy puts equal names side by side: red, blue, red becomes blue, red, red, and the
  // pair is found.
  std::vector<std::string> names = row.MatchColor;
  std::sort(names.begin(), names.end());
  need(std::adjacent_find(names.begin(), names.end()) == names.end(), "distinct colour names");
  need(row.SoundEffect.size() == 2, "two effect sounds");
  need(row.IntroSentence.size() >= kNarrationCount && row.IntroSentenceAudio.size() == row.IntroSentence.size(),
       "four narrations with their sounds");
  need.FrameColumns(row.OpeningSentence.value_or(""), row.OpeningSentenceAudio.value_or(""), row.CloseSentence,
                    row.CloseSentenceAudio);
  return need;
}

// Index i means the same colour in every column, and j the same truck in the four split lists. The
// plain indexing depends on CheckRow's equal lengths.
MasterData BuildMasterData(const Orvane::MasterInfoZentriColorMatch& row) {
  MasterData data;
  data.keywordCount = static_cast<int>(row.MatchColor.size());
  for (size_t i = 0; i < row.MatchColor.size(); ++i) {
    ColorMasterData colour{row.MatchColor[i], row.MatchParkingImage[i], row.MatchColorAudio[i], {}};
    auto keywords = SplitComma(row.MatchKeyword[i]), left = SplitComma(row.MatchTruckImageL[i]),
         right = SplitComma(row.MatchTruckImageR[i]), audio = SplitComma(row.MatchKeywordAudio[i]);
    for (size_t j = 0; j < keywords.size(); ++j) colour.cars.push_back({keywords[j], left[j], right[j], audio[j]});
    data.ColorDataList.push_back(std::move(colour));
  }
  data.SoundData = {row.SoundGood.value_or(""), row.SoundWrong.value_or(""), row.SoundEffect.at(0),
                    row.SoundEffect.at(1), row.SoundBg.value_or("")};
  for (size_t i = 0; i < row.IntroSentence.size(); ++i)
    data.Narrations[static_cast<Narration>(i)] = {row.IntroSentence[i], row.IntroSentenceAudio.at(i)};
  return data;
}

// The counts must match exactly, so a map with spare starts or destinations fails as well.
Activities::RowChecks CheckMap(const RoadGraph& graph, int k) {
  Activities::RowChecks need;
  auto count = [&](const std::vector<Node*>& set) { return static_cast<int>(set.size()); };
  need(!graph.nodes.empty(), "map nodes");
  need(count(graph.CarStartRoundOneNodes) == k, "a round-one start per colour");
  need(count(graph.CarStartRoundTwoNodes) == k, "a round-two start per colour");
  need(count(graph.ParkingLotPath) == k, "a parking lot per colour");
  need(count(graph.RoadSignPath) == k, "a road sign per colour");
  return need;
}

namespace {

// Greatest y first; the stable sort keeps entries of equal height in colour order.
std::vector<std::string> TopDown(std::vector<std::pair<float, std::string>> entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> names;
  for (auto& e : entries) names.push_back(std::move(e.second));
  return names;
}

}  // namespace

// Colour i takes node i of the shuffled list, so chance lies in the node order and the truck pick
// while the plans stay in colour order. The random draws happen in a fixed sequence; reordering
// them changes what a given seed lays.
std::array<RoundPlan, 2> LayPieces(const RoadGraph& graph, const MasterData& data, int screenWidth) {
  std::array<RoundPlan, 2> plans;
  const auto& colours = data.ColorDataList;
  std::map<size_t, CarMasterData> picked;
  const std::vector<Node*>* starts[2] = {&graph.CarStartRoundOneNodes, &graph.CarStartRoundTwoNodes};
  for (int r = 0; r < 2; ++r) {
    auto nodes = Activities::Shuffled(*starts[r]);
    std::vector<std::pair<float, std::string>> keywords;
    for (size_t i = 0; i < nodes.size() && i < colours.size(); ++i) {
      std::vector<CarMasterData> cars = colours[i].cars;
      if (r == 1) {
        auto at = picked.find(i);
        if (at != picked.end()) std::erase(cars, at->second);
      }
      // Reached in round two when all of a colour's trucks equal the one picked before. Later
      // trucks then move up in the list, so colorIndex, not the position, tells the colour.
      if (cars.empty()) continue;
      CarMasterData car = cars[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(cars.size())))];
      if (r == 0) picked[i] = car;
      // With a width of 1000 the border is 500: x 100 is left, x 500 already right.
      bool isLeft = nodes[i]->pixelPos.x < static_cast<float>(screenWidth / 2);
      plans[r].trucks.push_back({nodes[i], static_cast<int>(i), car, isLeft});
      keywords.emplace_back(nodes[i]->pixelPos.y, car.keyword);
    }
    plans[r].randomInfo.left = TopDown(std::move(keywords));
  }
  const std::vector<Node*>* destinations[2] = {&graph.ParkingLotPath, &graph.RoadSignPath};
  for (int r = 0; r < 2; ++r) {
    auto nodes = Activities::Shuffled(*destinations[r]);
    std::vector<std::pair<float, std::string>> names;
    for (size_t i = 0; i < nodes.size() && i < colours.size(); ++i) {
      plans[r].destinations.push_back({nodes[i], static_cast<int>(i)});
      names.emplace_back(nodes[i]->pixelPos.y, colours[i].name);
    }
    plans[r].randomInfo.right = TopDown(std::move(names));
  }
  auto& second = plans[1].randomInfo;
  // Left a, b, c and right red, blue, green become a, blue, c and red, b, green.
  if (second.left.size() > 1 && second.right.size() > 1) std::swap(second.left[1], second.right[1]);
  return plans;
}

// The index runs -1, 0, 1, 2 and then stays at 2, where further calls keep returning true.
bool RoundCount::GoToNextRound() {
  arrived_ = 0;
  if (roundIdx_ < kRoundTotalCount) ++roundIdx_;
  return roundIdx_ > 1;
}

// Equality makes the true come once a round: with k = 3 the arrivals give false, false, true, and
// a fourth gives false.
bool RoundCount::CountArrival() {
  if (roundIdx_ < 0 || roundIdx_ > 1) return false;
  ++arrived_;
  return arrived_ == k_;
}

bool AffordancePromptIsSpoken(int& affordanceNarrationCount) {
  ++affordanceNarrationCount;
  return affordanceNarrationCount <= kAffordanceNarrationTotalCount;
}

// Compares addresses, not positions; the result points into the given round's destinations.
const DestinationPlan* FindDestinationPiece(const RoundPlan& round, const Node* node) {
  for (const auto& d : round.destinations)
    if (d.node == node) return &d;
  return nullptr;
}

}  // namespace ColorMatch
