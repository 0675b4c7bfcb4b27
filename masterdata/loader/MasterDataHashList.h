#pragma once
// The content server's list of master-data digests ("{0}/master_data_hash.txt"): one entry per
// line, fields split at TAB, the first field a file name and the second its MD5 digest as hex.
// Lines with fewer than two fields are skipped; a name listed twice keeps its first digest.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Orvane {

class MasterDataHashList {
 public:
  static MasterDataHashList Parse(std::string_view text);

  // The listed digest of `fileName`; none when the list has no line for it.
  std::optional<std::string> Find(std::string_view fileName) const;
  bool Empty() const { return digests_.empty(); }

  // Two hex digests name the same bytes: same length, digits equal ignoring letter case.
  static bool SameDigest(std::string_view a, std::string_view b);

 private:
  std::unordered_map<std::string, std::string> digests_;
};

}  // namespace Orvane
