#pragma once
// One interest of the first-run wizard's interest chooser: an icon, a selection mark and the
// interest's name, which a press marks or unmarks.
#include <functional>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

class VAZInterestItem : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Image> selectImage;
  Engine::Ref<Engine::Text> itemText;
  int index = 0;
  std::string textKey;
  std::string iconImagePath;
  std::function<void(int)> onClickAction;

  void Init(int idx, std::string iconPath, std::string key);
  void UpdateItem();
  void SetSelect(bool selected);
  void OnClickItem();
  bool IsSelected() const;
};

}  // namespace ProfilesUi
