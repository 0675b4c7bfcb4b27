/*
 * Creates number labels over world positions and builds up an equation from two stored addends.
 * AddNumber fills the addends in order and shows the first, and ShowCalcText later extends that
 * same text step by step with sounds from the host. Zero stands for an empty addend, and
 * ResetAddingText has to clear both before a new attempt.
 */
#include "activities/stem/log_bridge/AdditionCountingPanel.h"

#include "activities/common/ActivityBase.h"
#include "activities/common/SceneKit.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace Addition {

namespace Kit = Activities::SceneKit;

void AdditionCountingPanel::ShowNumber(int number, Engine::Vector3 worldPos) {
  auto* parent = labels ? labels.Get() : transform();
  auto* label = Kit::Text("Number", parent, {}, {80, 60});
  label->alignment = Engine::TextAnchor::MiddleCenter;
  label->SetColor({0.3f, 0.18f, 0.08f, 1});
  // The panel is on the screen's canvas: a label stands at the main camera's screen point.
  if (auto* camera = Engine::Camera::main()) {
    auto screen = camera->WorldToScreenPoint(worldPos);
    label->transform()->SetPosition({screen.x, screen.y, 0});
  }
  label->SetText(std::to_string(number));
  label->SetFontSize(44);
}

int AdditionCountingPanel::labelCount() const {
  auto* parent = labels ? labels.Get() : transform();
  int n = 0;
  // Inactive children are skipped because HideAllNumbers switches labels off before destroying
  // them, so the count drops at once even if they are still attached.
  for (int i = 0; i < parent->childCount(); ++i) n += parent->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

void AdditionCountingPanel::HideAllNumbers() {
  auto* parent = labels ? labels.Get() : transform();
  // Goes from the last child to the first, so the remaining indices stay valid if a child leaves
  // the list.
  for (int i = parent->childCount() - 1; i >= 0; --i) {
    auto* child = parent->GetChild(i)->gameObject();
    child->SetActive(false);
    Engine::Destroy(child);
  }
}

void AdditionCountingPanel::ResetAddingText() {
  firstNumber = secondNumber = 0;
  if (addingText) addingText->SetText("");
}

void AdditionCountingPanel::AddNumber(int addingNumber) {
  // Fills the first empty slot; a third number is ignored until a reset. After 3 and then 4 the
  // text still reads "3", as the second addend appears in ShowCalcText.
  if (firstNumber == 0)
    firstNumber = addingNumber;
  else if (secondNumber == 0)
    secondNumber = addingNumber;
  ShowFirstNumber();
}

void AdditionCountingPanel::ShowFirstNumber() {
  if (!addingText) {
    Debug::LogWarning("No text component pz add");
    return;
  }
  if (firstNumber == 0) {
    ResetAddingText();
    return;
  }
  addingText->SetText(Engine::Format(addFormat_0, firstNumber));
  Activities::ActivityBase::ShowText(addingText->text());
}

Engine::Routine AdditionCountingPanel::ShowCalcText(std::function<void()> onCorrect) {
  auto* m = host.Get();
  if (!m) co_return;
  // The addends are copied before the waits, so a reset in between can't change the sum being
  // spoken. With 3 and 4 the text grows from "3" through "3 + ", "3 + 4" and "3 + 4 = " to "3 + 4
  // = 7".
  int a = firstNumber, b = secondNumber;
  auto append = [this](const std::string& more) {
    if (addingText) addingText->SetText(Engine::Format(addFormat_1, addingText->text(), more));
  };
  const auto& math = m->gameInfo->MathAudio;
  ShowFirstNumber();
  co_await Engine::WaitForSeconds(0.9f);
  append(" + ");
  m->Sfx(math.size() > 0 ? math[0] : std::string());
  co_await Engine::WaitForSeconds(0.9f);
  append(std::to_string(b));
  m->Sfx(m->NumberSound(b), true);
  co_await Engine::WaitForSeconds(0.9f);
  append(" = ");
  m->Sfx(math.size() > 1 ? math[1] : std::string());
  co_await Engine::WaitForSeconds(0.9f);
  append(std::to_string(a + b));
  m->Sfx(m->NumberSound(a + b), true);
  // The callback must not clear the equation right away, since the text is read once more below.
  // FinishAdding respects this by waiting a second first.
  if (onCorrect) onCorrect();
  if (addingText) Activities::ActivityBase::ShowText(addingText->text());
}

}  // namespace Addition
