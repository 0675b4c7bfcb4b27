/*
 * Builds picture names from keywords and compares names byte by byte.
 */
#include "activities/rhyme_matching/shadow_match/ShadowMatchReHelper.h"

#include <algorithm>
#include <cctype>

std::string ShadowMatchReHelper::PictureName(const std::string& keyword) {
  std::string name;
  for (char c : keyword)
    if (c != '\'' && c != ' ') name += c;
  return name;
}

bool ShadowMatchReHelper::SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values, which a plain char may hold, hence the
           // casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
