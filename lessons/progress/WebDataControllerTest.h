#pragma once
// The fixture of the web progress store tests: the message server peer with the lesson rows loaded,
// signed in, on profile "p-1".
#include "lessons/progress/ProgressStoresTest.h"
#include "web/FakeSignedInTest.h"
#include "web/MessageServerTest.h"

namespace Lessons {

namespace WebDataControllerTesting {

class WebProgressTest : public MessageServerTest {
 protected:
  void SetUp() override {
    MessageServerTest::SetUp();
    LessonTables::Load(Rows());
    SignIn();
    OwnChild();
    FakeCurrentProfile::Install("p-1");
  }
};

}  // namespace WebDataControllerTesting

}  // namespace Lessons
