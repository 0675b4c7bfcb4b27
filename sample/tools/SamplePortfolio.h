#pragma once
// The writing photos of the sample dashboard folder: three photos of the sample child's letter
// writing (drawn by code), their thumbnails, and the dashboard's record cache that lists them, so
// the handwriting portfolio and gallery open without the handwriting service.
#include <cstdint>
#include <string>
#include <vector>

namespace SamplePortfolio {

inline constexpr const char* kActivityId = "20001";

struct Photo {
  const char* itemId;   // the handwriting item the photo belongs to
  const char* fileKey;  // its name in the photo folder
  const char* letters;  // what the child wrote
  int daysAgo;          // when it was taken, before the make
};

// Upper-case letters twice (one of them new), lower-case letters once.
const std::vector<Photo>& Photos();

// Writes `<dataFolder>/files/WritingPortfolio.dat` and the photos under
// `<dataFolder>/files/WritingPortfolio/` afresh, dated before `nowMs`. Throws on a failure.
void Make(const std::string& dataFolder, int64_t nowMs);

}  // namespace SamplePortfolio
