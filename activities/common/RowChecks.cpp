/*
 * Collects the text of each need that fails, so one pass over a row can report them all.
 */
#include "activities/common/RowChecks.h"

namespace Activities {

bool RowChecks::operator()(bool holds, std::string_view check) {
  if (!holds) failed_.emplace_back(check);
  return holds;
}

// Neither need stops the other. Two empty outro lists are equal in length and pass.
void RowChecks::FrameColumns(std::string_view introText, std::string_view introSound, size_t outroTexts,
                             size_t outroSounds) {
  (*this)(!introText.empty() && !introSound.empty(), "an intro text and sound");
  (*this)(outroTexts == outroSounds, "outro lists of equal length");
}

}  // namespace Activities
