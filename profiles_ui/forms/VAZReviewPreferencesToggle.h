#pragma once
// The four review preferences (listening, speaking, reading, writing), all on at the start; a
// press flips one. A list shorter than a skill's position reads that skill as on.
#include <vector>

#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/ChoiceLooks.h"

namespace ProfilesUi {

class VAZReviewPreferencesToggle : public Engine::MonoBehaviour {
 public:
  static constexpr int listening = 0, speaking = 1, reading = 2, writing = 3;

  std::vector<bool> current{true, true, true, true};
  ChoiceLooks noneObject, selectObject;

  void Apply(std::vector<bool> list);
  void OnClickButton(int position);
  void Display();
  // Whether any flag of `list` differs from the flag at its position here.
  bool isCorrectList(const std::vector<bool>& list) const;
  bool Listening() const { return Flag(listening); }
  bool Speaking() const { return Flag(speaking); }
  bool Reading() const { return Flag(reading); }
  bool Writing() const { return Flag(writing); }
  const std::vector<bool>& currentSelectPrefList() const { return current; }

 protected:
  void Awake() override;

 private:
  bool Flag(int position) const;
};

}  // namespace ProfilesUi
