#pragma once
// The information pages of the settings: the version text of the about page, the open-source
// licence list (entries by app) and the licence detail page it opens.
#include <string>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {
class ContentSizeFitter;
class VerticalLayoutGroup;
}  // namespace Engine

namespace ProfilesUi {

// "Lumeno {version} " or, with a stored build number, "Lumeno {version} ({build})".
class VersionTextCheck : public Engine::MonoBehaviour {
 public:
  static std::string VersionText();

 protected:
  void Awake() override;
};

class OpenSourceLicensesManager : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::RectTransform> parentBg;
  std::vector<Engine::Ref<Engine::RectTransform>> itemList;

  // The entries shown in the app of that identification.
  static std::vector<int> ShownEntries(const std::string& appIdentificationMid, bool isLumenoVaz);

 protected:
  void Awake() override;
};

// One entry of the list: opens the detail page on its licence.
class OpenLicenseInfo : public Engine::MonoBehaviour {
 public:
  int pageIndex = 0;
  std::string title;

  void OnClickButton();

 protected:
  void Awake() override;
};

class OpenSourceInfoManager : public Engine::MonoBehaviour {
 public:
  static inline Engine::PerWorld<std::string> titleText;
  static inline Engine::PerWorld<int> itemIndex{0};

  Engine::Ref<Engine::Text> title;
  std::vector<Engine::Ref<Engine::GameObject>> itemList;

  static void SetInfo(std::string name, int index);

 protected:
  void Awake() override;
};

// The terms page of the settings: the agreements of the stored terms type in the UI language, one
// text each below the first one's title; the content is sized to the texts once laid out.
class TermsOfServiceSettings : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::RectTransform> textParent, content;
  Engine::Ref<Engine::Text> textPrefab;
  Engine::Ref<Engine::VerticalLayoutGroup> layoutGroup;
  Engine::Ref<Engine::ContentSizeFitter> fitter;
  int type = 0;
  float allTextSize = 0;
  float contentGap = 40;
  std::vector<Engine::Ref<Engine::Text>> rt;

 protected:
  void Start() override;

 private:
  Engine::Routine Relayout();
};

}  // namespace ProfilesUi
