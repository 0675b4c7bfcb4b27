#pragma once
// A label that counts up or down to each new number it is given, for the graphs' keyword labels and
// the statistics tiles.
#include <string>

#include "dashboard/widgets/Label.h"

namespace VazDashboard {

// Counts to each new number over `valueUpdateTime` seconds; other texts show unchanged.
class NumberLabelView : public LabelView {
 public:
  float valueUpdateTime = 1;
  float desiredNumber = 0, currentNumber = 0, numberUpdateSpeed = 0;
  void SetText(const std::string& text) override;

 protected:
  void Start() override { Render(); }
  void Update() override;

 private:
  void Render();
};

}  // namespace VazDashboard
