#pragma once
// The question shown before a download when the device is on a mobile network and the user has
// not allowed mobile data. The screen that asks it sits above the lesson flow and the root object;
// it installs it in each world. Without one nothing is asked and the caller goes on as closed.
#include <functional>
#include <memory>
#include <string>

class IWifiPopup {
 public:
  virtual ~IWifiPopup() = default;
  // Shows the question: `onOptions` when the user opens the network options, `onClose` when the
  // question is closed.
  virtual void Show(std::function<void()> onOptions, std::function<void()> onClose) = 0;
  // The same question with `text` in place of the screen's own wording.
  virtual void ShowText(const std::string& text, std::function<void()> onOptions,
                        std::function<void()> onClose) {
    (void)text;
    Show(std::move(onOptions), std::move(onClose));
  }

  // The installed question of this world, or none.
  static IWifiPopup* Current();
  static void Install(std::shared_ptr<IWifiPopup> popup);
};
