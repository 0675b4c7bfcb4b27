#pragma once
// An entry of the list of the maker's other apps: when enabled it shows whether the app is
// installed (the completed icon tinted with `instolledColor`, else the download icon), and a
// press opens the app popup for its type and panel level.
#include "app/links/UrlSchemeManager.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

class AppContentsItem : public Engine::MonoBehaviour {
 public:
  IdentificationType appType = IdentificationType::Launcher;
  // 1-based index of the popup's panel variant.
  int level = 1;
  Engine::Color instolledColor{1, 1, 1, 1};
  Engine::Ref<Engine::GameObject> downIcon;
  Engine::Ref<Engine::GameObject> downCompleteIcon;
  bool isInstall = false;

  void UpdateContentsState();
  void OnClickItem();

 protected:
  void Awake() override;
  void OnEnable() override { UpdateContentsState(); }
};
