#include "accounts/sync/UserDataSaver.h"

namespace Common {

void UserDataSaver::Save(std::vector<Profile>, std::function<void()> onDone) {
  if (onDone) onDone();
}

}  // namespace Common
