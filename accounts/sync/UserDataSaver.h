#pragma once
// Keeps the server's user data (lesson results, quick clips, favourites) of the given profiles on
// the device once the profiles are synchronised.
#include <functional>
#include <vector>

#include "web/messages/ProfileMessages.h"

namespace Common {

class UserDataSaver {
 public:
  static void Save(std::vector<Profile> profiles, std::function<void()> onDone);
};

}  // namespace Common
