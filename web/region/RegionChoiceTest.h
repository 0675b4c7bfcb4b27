#pragma once
// Test fixture of the region choice: the message-server fixture, the regions of the peer, and the
// region the choice finishes with. Its construction and set-up are defined once, in
// RegionChoiceTest.cpp.
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Preferences.h"
#include "platform/scene/SceneManager.h"
#include "web/MessageServerTest.h"
#include "web/region/RegionChoice.h"
#include "web/region/RegionSelectionPopup.h"

class RegionChoiceTest : public MessageServerTest {
 protected:
  RegionChoiceTest();
  ~RegionChoiceTest() override;
  void SetUp() override;

  regionURL Region(const std::string& name) {
    return regionURL{name, peer.RegionUri(name), peer.DataCollectionUri(name)};
  }
  // Hands the answer to the region choice and records the region it finishes with.
  void Handle(const std::string& code, std::vector<regionURL> regions, const std::string& phase = "stage") {
    RegionChoice::HandleVersionAnswer(code, phase, regions,
                                      [this](const regionURL& region, const std::string& p) {
                                        chosen = region;
                                        chosenPhase = p;
                                      });
    Settle();
  }
  static std::string Stored() { return Engine::Preferences::GetString(RegionChoice::kStoredRegionKey); }
  static bool PopupLoaded() { return Engine::SceneManager::IsSceneLoaded(RegionSelectionPopup::kSceneName); }

  std::optional<regionURL> chosen;
  std::string chosenPhase;
};
