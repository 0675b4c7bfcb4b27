/*
 * Turns the raw lists, letters and keys of addition rows into number ranges, choices and words.
 * Each function works only from its arguments and keeps no state, so they can be called in any
 * order. A pair of bounds in the wrong order throws InvalidDataException instead of reaching the
 * caller.
 */
#include "masterdata/zentri/stem/AdditionRules.h"

#include "platform/runtime/Errors.h"

namespace Orvane {

namespace {

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A missing text counts as empty, so it matches no kind letter.
std::string UpperCase(const std::optional<std::string>& text) {
  std::string upper = TextOrEmpty(text);
  for (char& c : upper) c = UpperCase(c);
  return upper;
}

}  // namespace

std::vector<NumberRange> AdditionGameRanges(const MasterInfoZentri2StemAddition& row) {
  std::vector<NumberRange> ranges;
  // Testing `i + 1` avoids subtracting from an unsigned size, which would wrap on an empty list;
  // {1, 5, 7} gives only 1 to 5.
  for (size_t i = 0; i + 1 < row.RandomRange.size(); i += 2) {
    NumberRange range{row.RandomRange[i], row.RandomRange[i + 1]};
    if (range.lowest > range.highest)
      throw Engine::InvalidDataException("Game " + std::to_string(i / 2) + " of the addition row " +
                                         std::to_string(row.Zentri2StemAdditionMid) +
                                         " has its lowest number above its highest.");
    ranges.push_back(range);
  }
  return ranges;
}

std::optional<AdditionGameKind> AdditionKind(const MasterInfoZentri2StemAddition& row) {
  std::string kind = UpperCase(row.Type);
  if (kind == "A") return AdditionGameKind::Addition;
  if (kind == "B") return AdditionGameKind::LogBridge;
  return std::nullopt;
}

bool IsCakeAddition(const MasterInfoZentri2StemAdditionQuiz& row) {
  return row.Zentri2StemAdditionQuizMid > 20000;
}

bool DrawsSumsAtRandom(const MasterInfoZentri2StemAdditionQuiz& row) { return UpperCase(row.Type) == "A"; }

NumberRange QuizSumRange(const MasterInfoZentri2StemAdditionQuiz& row) {
  // The size is tested first, so a short list is never indexed.
  if (row.NumberAnswer.size() < 2 || row.NumberAnswer[0] > row.NumberAnswer[1])
    throw Engine::InvalidDataException("The addition quiz row " +
                                       std::to_string(row.Zentri2StemAdditionQuizMid) +
                                       " does not hold a lowest and a highest sum.");
  return {row.NumberAnswer[0], row.NumberAnswer[1]};
}

NumberRange FirstAddendRange(const MasterInfoZentri2StemAdditionQuiz& row, int sum) {
  std::string kind = UpperCase(row.Type);
  bool fromTen = IsCakeAddition(row) || ((kind == "C" || kind == "D") && sum > 10);
  // Ending at `sum - 1` leaves at least 1 for the second addend. Kind "c" gives 10 to 14 for sum
  // 15 but 1 to 9 for sum 10; a cake row with sum 10 gives 10 to 9 and throws.
  NumberRange range{fromTen ? 10 : 1, sum - 1};
  if (range.lowest > range.highest)
    throw Engine::InvalidDataException("The sum " + std::to_string(sum) + " of the addition quiz row " +
                                       std::to_string(row.Zentri2StemAdditionQuizMid) +
                                       " leaves no first addend.");
  return range;
}

std::string NumberWord(std::string_view numberSound) {
  constexpr std::string_view cut = "zentri_voice/kivo_";
  // An entry that starts with the cut has an empty first piece, so the loop drops the cut and
  // looks again: "zentri_voice/kivo_seven" ends as "seven".
  while (!numberSound.empty()) {
    auto at = numberSound.find(cut);
    std::string_view piece = numberSound.substr(0, at);
    if (!piece.empty()) return std::string(piece);
    if (at == std::string_view::npos) break;
    numberSound.remove_prefix(at + cut.size());
  }
  return {};
}

}  // namespace Orvane
