#include "dashboard/core/DialogPresenter.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

namespace VazDashboard {
namespace {

constexpr Engine::Vector2 kConfirm{100, -100}, kCancel{-100, -100}, kClose{200, 150};

class DialogPresenterTest : public Engine::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    pages = Rect("Pages", canvas->transform(), {0, 0}, {1000, 500})->transform();
    modals = Rect("Modals", canvas->transform(), {0, 0}, {1000, 500})->transform();
    stack = std::make_unique<ViewStackService>(pages, nullptr);
    navigation = std::make_unique<NavigationService>(stack.get(), modals);

    auto* root = Rect("Dialog", canvas->transform(), {0, 0}, {1000, 500});
    dialogView = root->gameObject()->AddComponent<DialogView>();
    dialogView->title = MakeText("Title", root->transform());
    dialogView->message = MakeText("Message", root->transform());
    dialogView->confirmButton = MakeButton("Confirm", kConfirm, root->transform());
    dialogView->confirmText = MakeText("ConfirmText", dialogView->confirmButton->transform());
    dialogView->cancelButton = MakeButton("Cancel", kCancel, root->transform());
    dialogView->closeButton = MakeButton("Close", kClose, root->transform());
    dialog = std::make_shared<DialogPresenter>(dialogView, navigation.get());
    dialog->Hide();
    Step();  // the view wires its buttons when it starts
  }
  Engine::Text* MakeText(const char* name, Engine::Transform* parent) {
    return Rect(name, parent, {0, 150}, {400, 40})->gameObject()->AddComponent<Engine::Text>();
  }
  Engine::Button* MakeButton(const char* name, Engine::Vector2 at, Engine::Transform* parent) {
    return MakeImage(name, at, {80, 60}, parent)->gameObject()->AddComponent<Engine::Button>();
  }
  // Another popup presented over the dialog.
  std::shared_ptr<ActivityIndicatorPresenter> OtherPopup() {
    auto* view = Rect("Other", canvas->transform(), {0, 0}, {10, 10})
                     ->gameObject()
                     ->AddComponent<ActivityIndicatorView>();
    return std::make_shared<ActivityIndicatorPresenter>(view);
  }

  Engine::Transform* pages = nullptr;
  Engine::Transform* modals = nullptr;
  std::unique_ptr<ViewStackService> stack;
  std::unique_ptr<NavigationService> navigation;
  DialogView* dialogView = nullptr;
  std::shared_ptr<DialogPresenter> dialog;
};

TEST_F(DialogPresenterTest, EachButtonAnswersOnceWhenTapped) {
  dialog->SetTitle("Download?");
  dialog->SetMessage("Use mobile data?");
  dialog->SetConfirmText("Yes");
  EXPECT_EQ(dialogView->title->text(), "Download?");
  EXPECT_EQ(dialogView->confirmText->text(), "Yes");

  struct Case {
    Engine::Vector2 tap;
    bool answer;
  };
  for (auto [tap, answer] :
       {Case{kConfirm, true}, Case{kCancel, false}, Case{kClose, false}, Case{kConfirm, true}}) {
    auto task = dialog->ConfirmAsync();
    EXPECT_TRUE(dialogView->gameObject()->activeSelf());
    EXPECT_EQ(dialogView->transform()->parent(), modals);
    Tap(tap);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), answer);
    EXPECT_FALSE(dialogView->gameObject()->activeSelf());
  }

  std::vector<bool> answers;
  dialog->Confirm([&](bool yes) { answers.push_back(yes); });
  Tap(kConfirm);
  Tap(kConfirm);  // hidden now: no second answer
  EXPECT_EQ(answers, (std::vector<bool>{true}));
}

TEST_F(DialogPresenterTest, ASecondRequestWhilePendingFails) {
  auto first = dialog->ConfirmAsync();
  try {
    dialog->ConfirmAsync();
    ADD_FAILURE();
  } catch (const Engine::Exception& e) {
    EXPECT_STREQ(e.what(),
                 "A confirmation dialog task was requested but it's still awaitingthe result of the previous "
                 "request.");
  }
  EXPECT_THROW(dialog->Confirm([](bool) {}), Engine::Exception);
  EXPECT_FALSE(first.IsCompleted());  // the pending request is untouched
  Tap(kConfirm);
  EXPECT_TRUE(first.Result());
}

TEST_F(DialogPresenterTest, ADialogClosedByAnotherPopupAnswersNoEvenAfterAnEarlierYes) {
  auto yes = dialog->ConfirmAsync();
  Tap(kConfirm);
  EXPECT_TRUE(yes.Result());
  auto closed = dialog->ConfirmAsync();
  navigation->PresentModal(OtherPopup());
  ASSERT_TRUE(closed.IsCompleted());
  EXPECT_FALSE(closed.Result());
}

TEST_F(DialogPresenterTest, TheErrorPopupShowsItsTextsAndClosesItself) {
  auto* root = Rect("Error", canvas->transform(), {0, 0}, {1000, 500});
  auto* view = root->gameObject()->AddComponent<ErrorInformationView>();
  view->title = MakeText("Title", root->transform());
  view->message = MakeText("Message", root->transform());
  view->closeButton = MakeButton("Close", kClose, root->transform());
  auto popup = std::make_shared<ErrorInformationPresenter>(view);
  Step();

  popup->PresentError(UserError("No camera", "Allow the camera in settings."));
  navigation->PresentModal(popup);
  EXPECT_EQ(view->title->text(), "No camera");
  EXPECT_EQ(view->message->text(), "Allow the camera in settings.");
  Tap(kClose);
  EXPECT_FALSE(view->gameObject()->activeSelf());
  EXPECT_TRUE(popup->IsVisible());  // the view hid itself
  popup->PresentError(UserError("Full", "No space left."));
  navigation->PresentModal(popup);
  EXPECT_TRUE(view->gameObject()->activeSelf());
  EXPECT_EQ(view->title->text(), "Full");
}

}  // namespace
}  // namespace VazDashboard
