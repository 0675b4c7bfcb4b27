#pragma once
// One interest of the create and edit forms: its name on the looks "none" and "select" (the
// latter may be missing) and its picture on "icon". Without a callback it only displays;
// otherwise a press flips it and reports (interest number, selected).
#include <functional>
#include <map>
#include <string>

#include "platform/scene/GameObject.h"

namespace ProfilesUi {

class VAZInterestIcon : public Engine::MonoBehaviour {
 public:
  using OnClick = std::function<void(int, bool)>;

  Engine::Ref<Engine::GameObject> none, select;
  bool isSelected = false;
  int index = 0;

  void SetIcon(int interestIndex, const std::string& name, const std::string& image, OnClick onClick,
               bool selected);
  void SelectButton();

  // The selection of a form: the interest number's text to the number.
  static void UpdateSelection(std::map<std::string, int>& selection, int number, bool selected);
  // An icon template under `parent` ("InterestIcon" with "none", "select", their "Text", and "icon").
  static VAZInterestIcon* MakeTemplate(Engine::Transform* parent);

 private:
  void ShowLooks();
  OnClick onClick_;
};

}  // namespace ProfilesUi
