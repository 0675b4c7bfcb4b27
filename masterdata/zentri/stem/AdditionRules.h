#pragma once
// How the addition rows of the STEM tables are read: the games and target ranges of the
// addition game, its kind letter, and the sums, addends and number words of the addition quiz.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/zentri/stem/StemTables.h"

namespace Orvane {

// A range of whole numbers, both ends included.
struct NumberRange {
  int lowest = 0;
  int highest = 0;
  bool operator==(const NumberRange&) const = default;
};

// One range per game: entries 2k and 2k+1 of `RandomRange` for game k, a last odd entry ignored,
// so the game count is the range count. InvalidDataException for a pair whose lowest number is
// above its highest.
std::vector<NumberRange> AdditionGameRanges(const MasterInfoZentri2StemAddition& row);

enum class AdditionGameKind { Addition, LogBridge };
// "A" the addition game, "B" the log-bridge game, compared upper-cased; none for any other text
// (the scene's own kind stays).
std::optional<AdditionGameKind> AdditionKind(const MasterInfoZentri2StemAddition& row);

// Keys above 20000 feed the cake addition activity, the others the renewed addition quiz.
bool IsCakeAddition(const MasterInfoZentri2StemAdditionQuiz& row);
// The renewed quiz draws its sums at random (kind "a" or "A"), otherwise takes them in order.
bool DrawsSumsAtRandom(const MasterInfoZentri2StemAdditionQuiz& row);
// The renewed quiz's lowest and highest sum (`NumberAnswer` 0 and 1). InvalidDataException when
// the row holds fewer than two numbers or the lowest is above the highest.
NumberRange QuizSumRange(const MasterInfoZentri2StemAdditionQuiz& row);
// The range the first addend of `sum` is drawn from: from 10 for the cake activity, and for the
// renewed quiz of kind "c" or "d" (either case) when the sum is above 10; from 1 otherwise; up to
// one below the sum. InvalidDataException when that range is empty.
NumberRange FirstAddendRange(const MasterInfoZentri2StemAdditionQuiz& row, int sum);
// The word a child says for a `NumberSound` entry: the first non-empty piece of the entry cut at
// "zentri_voice/kivo_"; empty when there is none.
std::string NumberWord(std::string_view numberSound);

}  // namespace Orvane
