/*
 * Counts a label towards its latest number. SetText only stores the target and speed, Update moves
 * the current number each frame, and Render writes it rounded.
 */
#include "dashboard/widgets/NumberLabelView.h"

#include <cmath>

#include "dashboard/widgets/Label.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

void NumberLabelView::SetText(const std::string& text) {
  auto number = Engine::TryParseFloat(text);
  if (!number) {
    ShowText(text);
    return;
  }
  desiredNumber = *number;
  // Going from 10 to 40 in 1 second gives 30 per second. A new number arriving midway starts from
  // the value reached so far.
  numberUpdateSpeed = std::fabs(desiredNumber - currentNumber) / valueUpdateTime;
}

void NumberLabelView::Update() {
  if (desiredNumber == currentNumber) return;
  currentNumber =
      Engine::Mathf::MoveTowards(currentNumber, desiredNumber, numberUpdateSpeed * Engine::Time::deltaTime());
  Render();
}

void NumberLabelView::Render() {
  // Halves go to the even neighbour: 2.5 shows 2 and 3.5 shows 4.
  ShowText(std::to_string(static_cast<long long>(RoundHalfEven(currentNumber))));
}

}  // namespace VazDashboard
