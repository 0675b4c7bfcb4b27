#pragma once
// What the in-scene profile bar and the move popup ask of the app above them: the partner
// dashboard and leaving for the launcher app. The app installs it at start-up in each world;
// without it those buttons do nothing.
#include <memory>
#include <string>

namespace ProfilesUi {

class IProfileBarHost {
 public:
  virtual ~IProfileBarHost() = default;
  // The dashboard popup, or its details behind the parental gate.
  virtual void OpenPartnerDashboard(bool details) = 0;
  // Offers leaving for the launcher with that text ("POPUP_UNFORESEEN_LAUNCHER" when it is missing).
  virtual void ShowMessageToOpenUrl(const std::string& message) = 0;
  // Opens the launcher app with an empty message.
  virtual void OpenLauncher() = 0;

  static IProfileBarHost* Current();
  static void Install(std::shared_ptr<IProfileBarHost> host);
};

}  // namespace ProfilesUi
