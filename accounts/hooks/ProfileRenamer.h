#pragma once
// The rename popup of the profile screens above, as the profile synchronisation asks for a new
// name when two profiles clash; installed by the screens in each world. Without it no name is
// asked for.
#include <functional>
#include <memory>
#include <string>

class IProfileRenamer {
 public:
  virtual ~IProfileRenamer() = default;
  // Asks for a new name for a profile and answers it, or the empty text after a cancel.
  virtual void RenameProfile(const std::string& previousName, std::function<void(std::string)> answer) = 0;

  // The installed renamer of this world, or none.
  static IProfileRenamer* Current();
  static void Install(std::shared_ptr<IProfileRenamer> renamer);
};
