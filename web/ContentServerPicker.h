#pragma once
// The content-server choice the server list offers, shown by a layer above the message client
// when one installs it; without one the list is fetched and the start goes on at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class IContentServerPicker {
 public:
  virtual ~IContentServerPicker() = default;
  // Shows the server names; calls onConfirm or onCancel (either may be empty) once chosen.
  virtual void ShowCdnPopup(std::vector<std::string> names, std::function<void()> onConfirm,
                            std::function<void()> onCancel) = 0;

  // The installed picker of this world, or none.
  static IContentServerPicker* Current();
  static void Install(std::shared_ptr<IContentServerPicker> picker);
};
