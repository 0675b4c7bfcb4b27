#pragma once
// The launch-link manager ("UrlSchemeManager", kept for the whole process): the message the app
// was launched or resumed with, the table of the family's apps, and opening another app (or its
// store page). Launch messages can carry account tokens: nothing here logs them.
//
// The platform's URL-scheme plug-in hands out the launch message ("GetLauncherMessage"); the
// manager takes it when it is created and at every resume after its start, and then raises
// sendMassage with it.
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Signal.h"

// The family's apps by their key in the app-identification table.
VESK_ENUM(IdentificationType, int, Launcher = 0, Hoplark = 1, Updater = 2, Rhyme = 3, Zentri = 4, Books = 5,
          Songs = 6)

struct IdentificationInfo {
  IdentificationType identificationType = IdentificationType::Launcher;
  std::string identification;
  std::string googlePlayUri;
  std::string appStoreUri;
  int useApp = 0;
};

class UrlSchemeManager : public Engine::MonoBehaviour {
 public:
  std::vector<IdentificationInfo> identificationInfos;
  Engine::Signal<const std::string&> sendMassage;
  bool started = false;

  // The live manager, or none.
  static UrlSchemeManager* Instance();
  // What the platform's plug-in holds now; empty without the plug-in.
  static std::string GetLauncherMessage();

  // The current launch message; it outlives a restart of the root object.
  static std::string& Message();
  static void ClearMessage() { Message().clear(); }

  void SetIdentificationInfos();
  std::optional<IdentificationInfo> GetIdentificationInfo(IdentificationType type) const;
  bool HasInstalled(IdentificationType type) const;
  static bool HasInstalled(const std::optional<IdentificationInfo>& info);
  bool UseApplication(IdentificationType type) const;
  bool OpenApplication(IdentificationType type, const std::string& message) const;
  static bool OpenLauncher(const std::optional<IdentificationInfo>& info, const std::string& message);

 protected:
  void Awake() override;
  void Start() override { started = true; }
  void OnApplicationPause(bool paused) override;
};
