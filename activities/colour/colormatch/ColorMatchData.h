#pragma once
// The colour-match road's content: the colours with their parking lots and keyword trucks, the
// sounds and narrations built from a `zentri_color_match` row, the row's and the map's checks, and
// the laying of the trucks and destinations of both rounds.
#include <map>
#include <string>
#include <vector>

#include "activities/colour/colormatch/ColorMatchGraph.h"
#include "activities/common/RowChecks.h"
#include "masterdata/zentri/coloring/ColoringTables.h"

namespace ColorMatch {

struct CarMasterData {
  std::string keyword, spriteLeft, spriteRight, audio;
  friend bool operator==(const CarMasterData&, const CarMasterData&) = default;
};

struct ColorMasterData {
  std::string name, parkingLotImage, audio;
  std::vector<CarMasterData> cars;
  // Whether this colour lists `car` (all four texts equal).
  bool Lists(const CarMasterData& car) const;
};

struct SoundMasterData {
  std::string correct, wrong, carDriving, carDisapper, background;
};

struct NarrationMasterData {
  std::string sentence, audio;
};

enum class Narration { DRAG_TRUCK_TO_STATION = 0, DRAG_TRUCK = 1, ROUND_ONE = 2, ROUND_TWO = 3 };
enum class Round { ONE = 0, TWO = 1 };

inline constexpr int kNarrationCount = 4;
inline constexpr int kRoundTotalCount = 2;

struct MasterData {
  // Colours in row order (the key of each is its name).
  std::vector<ColorMasterData> ColorDataList;
  std::map<Narration, NarrationMasterData> Narrations;
  SoundMasterData SoundData;
  int keywordCount = 0;

  const ColorMasterData* Find(const std::string& name) const;
};

// The row's needs: the per-colour lists as long as the colour list, each colour's four truck lists
// of one length and at least two trucks, two effect sounds, the four narrations and the frame columns.
Activities::RowChecks CheckRow(const Orvane::MasterInfoZentriColorMatch& row);

// The content of a row that passed CheckRow.
MasterData BuildMasterData(const Orvane::MasterInfoZentriColorMatch& row);

// The map's needs for k colours: nodes, and k start nodes per round, k parking lots and k road signs.
Activities::RowChecks CheckMap(const RoadGraph& graph, int k);

struct RandomInfo {
  std::vector<std::string> left;
  std::vector<std::string> right;
};

struct TruckPlan {
  Node* node = nullptr;
  int colorIndex = 0;
  CarMasterData car;
  bool isLeft = false;
};

struct DestinationPlan {
  Node* node = nullptr;
  int colorIndex = 0;
};

struct RoundPlan {
  std::vector<TruckPlan> trucks;
  std::vector<DestinationPlan> destinations;  // round one: parking lots, round two: road signs
  RandomInfo randomInfo;
};

// Lays both rounds on a checked map: shuffled start nodes and destinations, one truck per colour
// and round, the two trucks of a colour of different cars; a truck is on the left when its pixel x
// is left of half the screen width. Round two's second keyword and second sign name swap lists.
std::array<RoundPlan, 2> LayPieces(const RoadGraph& graph, const MasterData& data, int screenWidth);

// The rounds' count: RoundIdx −1 before the first round, 0 and 1 during them, 2 once both are done;
// a round ends with its k-th correct arrival, the gauge counts 2k in all.
class RoundCount {
 public:
  explicit RoundCount(int keywordCount) : k_(keywordCount) {}
  int RoundIdx() const { return roundIdx_; }
  int GaugeLimit() const { return 2 * k_; }
  int ArrivedThisRound() const { return arrived_; }
  // The next round; true when both rounds are done (the outro follows).
  bool GoToNextRound();
  // One correct arrival counted; true when it ends the round.
  bool CountArrival();

 private:
  int k_;
  int roundIdx_ = -1;
  int arrived_ = 0;
};

inline constexpr int kAffordanceNarrationTotalCount = 3;

// The affordance prompt's count after one more prompt, and whether that prompt is spoken (the first
// three are; later ones are silent pauses of the same length).
bool AffordancePromptIsSpoken(int& affordanceNarrationCount);

// The destination of the round that stands on exactly `node`, or null.
const DestinationPlan* FindDestinationPiece(const RoundPlan& round, const Node* node);

}  // namespace ColorMatch
