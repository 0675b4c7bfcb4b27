/*
 * Checks the mouse axes over a run of frames, then the sensitivity and the rejected names. The
 * cases share one world and build on each other, so their order matters.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class InputTest : public TestWorld {
 protected:
  InputTest() { Input::Install(); }
};

TEST_F(InputTest, MouseAxesGiveThePointersMovementThisFrame) {
  // Gives the first case a known start: (130, 90) minus (100, 100) is the expected (30, -10).
  Input::MouseMove({100, 100});
  Step();
  struct Case {
    const char* what;
    void (*inject)();
    float x, y;  // in pixels
  };
  for (auto [what, inject, x, y] : {
           Case{"mouse moved",
                [] {
                  Input::MouseMove({130, 90});
                },
                30, -10},
           Case{"mouse still", [] {}, 0, 0},
           Case{"finger down: no delta yet",
                [] {
                  Input::TouchDown(0, {500, 500});
                },
                0, 0},
           Case{"finger moved",
                [] {
                  Input::TouchMove(0, {480, 540});
                },
                -20, 40},
           // While a finger is down, the mouse's own movement does not count.
           Case{"finger still, mouse moved",
                [] {
                  // The held finger puts the mouse back at its own position, so the jump to (0, 0)
                  // never shows.
                  Input::MouseMove({0, 0});
                },
                0, 0},
           Case{"second finger moves",
                [] {
                  // Finger 1 lands behind finger 0, which still drives the axes: 490 - 480 = 10.
                  Input::TouchDown(1, {10, 10});
                  Input::TouchMove(0, {490, 540});
                },
                10, 0},
       }) {
    inject();
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), x * 0.1f) << what;
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), y * 0.1f) << what;
  }
  Input::SetAxisSensitivity("Mouse X", 2);
  // From 490 to 500 is 10 pixels, doubled to 20 by the new sensitivity; Y has not moved.
  Input::TouchMove(0, {500, 540});
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 20);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0);
  EXPECT_THROW(Input::GetAxis("Horizontal"), ArgumentException);
  EXPECT_THROW(Input::GetAxis("mouse x"), ArgumentException);
}

}  // namespace
}  // namespace Engine
