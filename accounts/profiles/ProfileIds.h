#pragma once
// Ids that come from server answers and shared files name files and folders: only non-empty
// texts of ASCII letters, digits, '-' and '_' are taken, so none can reach outside its folder.
#include <string_view>

namespace ProfileIds {

bool IsValid(std::string_view id);

}  // namespace ProfileIds
