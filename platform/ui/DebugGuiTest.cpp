#include "platform/ui/DebugGui.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

struct Panel : MonoBehaviour, GuiHandler {
  int presses = 0;
  Rect window{10, 10, 200, 100};
  void OnGUI() override {
    window = DebugGui::Window(0, window, [this](int) {
      DebugGui::Label(Rect(5, 20, 100, 20), "fps 60");
      if (DebugGui::Button(Rect(5, 50, 80, 30), "Close")) ++presses;
      DebugGui::DragWindow();
    });
  }
};

class DebugGuiTest : public TestWorld {};

TEST_F(DebugGuiTest, RecordsWhatItDrawsAndPressesButtons) {
  Screen::SetResolution(800, 600);
  DebugGui::Install();
  auto* panel = GameObject::Create("debug")->AddComponent<Panel>();
  Step();
  const auto& commands = DebugGui::commands();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, GuiCommand::Kind::Window);
  EXPECT_EQ(commands[1].text, "fps 60");
  EXPECT_EQ(commands[2].rect, Rect(15, 60, 80, 30));
  // A tap on the button (GUI y runs down: screen y = 600 - 70).
  Input::TouchDown(0, {40, 530});
  Input::TouchUp(0);
  StepFrames(2);
  EXPECT_EQ(panel->presses, 1);
  // A drag elsewhere in the window moves it.
  Input::TouchDown(0, {150, 580});
  Step();
  Input::TouchMove(0, {170, 570});
  Step();
  Input::TouchUp(0);
  Step();
  EXPECT_EQ(panel->window, Rect(30, 20, 200, 100));
  EXPECT_EQ(panel->presses, 1);
  EXPECT_GT(GuiStyle{}.CalcSize("fps 60").x, 20);
}

}  // namespace
}  // namespace Engine
