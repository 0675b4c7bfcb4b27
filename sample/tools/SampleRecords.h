#pragma once
// The learning records of the sample dashboard folder: one child's four weeks of study on two
// programs, ending at a given time, written through the records database's own logging.
#include <cstdint>
#include <string>

namespace SampleRecords {

// The child whose records the folder holds.
inline constexpr const char* kProfileId = "sample-child";
inline constexpr const char* kUserId = "sample-account";
inline constexpr const char* kAppId = "lumeno";
inline constexpr int kDays = 28;

// Makes `<dataFolder>/external/lumeno_vaz.sqlite` (the app's records file for that data folder)
// afresh, seeded from the seed tables in `resourcesFolder`, with study that ends before `nowMs`
// (Unix milliseconds). Throws on a failure.
void Make(const std::string& dataFolder, const std::string& resourcesFolder, int64_t nowMs);

}  // namespace SampleRecords
