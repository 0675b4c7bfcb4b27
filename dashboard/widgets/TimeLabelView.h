#pragma once
// A label that counts to a number of minutes and shows it in hours and minutes, for the study-time
// graph's guide labels and tapped values.
#include <string>

#include "dashboard/widgets/Label.h"

namespace VazDashboard {

// A number of minutes, counted to over `valueUpdateTime` seconds, shown with the hour and
// minute units.
class TimeLabelView : public LabelView {
 public:
  float valueUpdateTime = 1;
  bool displayHours = true;
  float hoursUpdateSpeed = 0, minutesUpdateSpeed = 0;
  float desiredHours = 0, currentHours = 0, desiredMinutes = 0, currentMinutes = 0;
  void SetText(const std::string& text) override;
  // The text for whole hours and minutes as it is rendered.
  static std::string Format(bool displayHours, float hours, float minutes);

 protected:
  void Start() override { Render(); }
  void Update() override;

 private:
  void Render();
};

}  // namespace VazDashboard
