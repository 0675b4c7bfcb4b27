/*
 * Turns the digest list's text into a lookup from file name to digest and compares digests. Parse
 * cuts views off the front of the text and copies only the two fields it keeps.
 */
#include "masterdata/loader/MasterDataHashList.h"

#include <cctype>

namespace Orvane {

MasterDataHashList MasterDataHashList::Parse(std::string_view text) {
  MasterDataHashList list;
  while (!text.empty()) {
    size_t end = text.find('\n');
    // On a last line without '\n', end is npos and substr takes all the rest.
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    std::string_view digest = line.substr(tab + 1);
    // Further fields are dropped: "a.bytes\t0123\tx" stores "0123".
    digest = digest.substr(0, digest.find('\t'));
    // emplace leaves an existing key alone, which keeps the first digest of a repeated name.
    list.digests_.emplace(std::string(line.substr(0, tab)), std::string(digest));
  }
  return list;
}

std::optional<std::string> MasterDataHashList::Find(std::string_view fileName) const {
  auto it = digests_.find(std::string(fileName));
  if (it == digests_.end()) return std::nullopt;
  return it->second;
}

bool MasterDataHashList::SameDigest(std::string_view a, std::string_view b) {
  // Two empty digests count as different, so a missing digest never confirms a file.
  if (a.size() != b.size() || a.empty()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace Orvane
