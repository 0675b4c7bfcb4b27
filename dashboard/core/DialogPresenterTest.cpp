/*
 * Drives the real presenters and views in a scene by tapping at screen positions. The fixture
 * builds a page layer, a modal layer and a dialog; each test presents popups through the
 * navigation service and checks the answers, which objects are active and the texts. The last test
 * also runs tasks through UITask, so that the busy indicator and the error popup appear by
 * themselves, and counts text-coloured pixels in screenshots.
 */
#include "dashboard/core/ActivityIndicator.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/ErrorInformation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "dashboard/core/UITask.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizationDatabase.h"
#include "platform/render/Compositor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSceneTest.h"
#include "tests/peers/TempFolder.h"

namespace VazDashboard {
namespace {

// Each position serves both to place a button and to tap it, so the two can't drift apart.
constexpr Engine::Vector2 kConfirm{100, -100}, kCancel{-100, -100}, kClose{200, 150};

// Members are declared in order of dependence: the navigation service holds a raw pointer to the
// stack, and the dialog one to the navigation service. Destruction runs in reverse, so each goes
// before what it points to.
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
    // It must be owned by a shared_ptr, because a request passes shared_from_this to the
    // navigation service.
    dialog = std::make_shared<DialogPresenter>(dialogView, navigation.get());
    // No request is pending yet, so this hides the view and answers nobody.
    dialog->Hide();
    Step();  // the view wires its buttons when it starts
  }
  // Texts start at the same place, (0, 150) in their parent; a test that measures pixels moves
  // them apart.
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

// One presenter serves all the requests here, so each round also shows that the previous Hide
// cleared the pending request; if it hadn't, the next ConfirmAsync would throw.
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
  // The list ends with a second yes after two noes, which shows that the listeners are added again
  // by each Show and that an old no doesn't stick.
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

// Both forms of request are refused while one is pending, whichever form that one had.
TEST_F(DialogPresenterTest, ASecondRequestWhilePendingFails) {
  auto first = dialog->ConfirmAsync();
  try {
    dialog->ConfirmAsync();
    ADD_FAILURE();
  } catch (const Engine::Exception& e) {
    // The text is compared exactly, so this copy and the message in CheckNotPending must change
    // together.
    EXPECT_STREQ(e.what(),
                 "A confirmation dialog task was requested but it's still awaitingthe result of the previous "
                 "request.");
  }
  EXPECT_THROW(dialog->Confirm([](bool) {}), Engine::Exception);
  EXPECT_FALSE(first.IsCompleted());  // the pending request is untouched
  Tap(kConfirm);
  EXPECT_TRUE(first.Result());
}

// The first yes leaves result true in the presenter. The second request gets no tap: the other
// popup makes the navigation service hide the dialog, and Hide delivers whatever result holds. The
// answer is no only because ConfirmAsync set result back to false.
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

  // This only fills the texts; the popup appears with PresentModal.
  popup->PresentError(UserError("No camera", "Allow the camera in settings."));
  navigation->PresentModal(popup);
  EXPECT_EQ(view->title->text(), "No camera");
  EXPECT_EQ(view->message->text(), "Allow the camera in settings.");
  Tap(kClose);
  EXPECT_FALSE(view->gameObject()->activeSelf());
  EXPECT_TRUE(popup->IsVisible());  // the view hid itself
  popup->PresentError(UserError("Full", "No space left."));
  // The presenter still counts itself as visible here, yet presenting it again must bring back the
  // view that the close button hid.
  navigation->PresentModal(popup);
  EXPECT_TRUE(view->gameObject()->activeSelf());
  EXPECT_EQ(view->title->text(), "Full");
}

// Screen pixels within a text's rectangle in (nearly) its colour.
int InkPixels(const Engine::Texture2D& screen, Engine::Text* text) {
  Engine::Vector3 corners[4];
  // Corner 0 is used as the lower bound and corner 2 as the upper bound of the rectangle in both
  // directions.
  text->rectTransform()->GetWorldCorners(corners);
  auto ink = text->color();
  int count = 0;
  for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y)
    for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
      // A text partly off the screen is counted by its visible part; GetPixel is not asked for
      // anything outside the picture.
      if (x < 0 || y < 0 || x >= screen.width() || y >= screen.height()) continue;
      auto c = screen.GetPixel(x, y);
      // The three channel differences are added and alpha is ignored. For white ink, a pixel of
      // 0.96 in each channel differs by 0.12 and counts; one of 0.94 differs by 0.18 and doesn't,
      // so blended glyph edges mostly drop out.
      if (std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) < 0.15f) ++count;
    }
  return count;
}

// A page under the busy indicator, the error popup of a failed task, and the dialog, each saved
// as a picture whose text rectangles hold their texts' ink (and none once the texts are cleared).
TEST_F(DialogPresenterTest, ThePageUnderTheIndicatorTheErrorPopupAndTheDialogShowTheirTexts) {
  // Holds only the two keys of the unknown error, which the failing task below ends up with.
  auto db = std::make_shared<Localization::Internal::LocalizationDatabase>();
  db->SetLocalized("ERROR_UNKNOWN_TITLE", "Error");
  db->SetLocalized("ERROR_UNKNOWN_MESSAGE", "An unknown error occurred.");
  Localization::Localization::SetDB(db);
  // White differs from the panel colour by 0.82 + 0.75 + 0.61 = 2.18, far over the limit in
  // InkPixels, so a bare panel counts as no ink.
  const Engine::Color panel{0.18f, 0.25f, 0.39f, 1}, ink{1, 1, 1, 1}, dark{0.1f, 0.1f, 0.13f, 1};
  auto style = [&](Engine::Text* text) {
    text->SetColor(ink);
    text->SetFontSize(28);
  };

  auto* page = MakeImage("Page", {0, 0}, {1000, 500}, pages);
  page->SetColor(Engine::Color{0.98f, 0.66f, 0.15f, 1});
  auto* pageTitle = MakeText("PageTitle", page->transform());
  pageTitle->SetColor(dark);
  pageTitle->SetFontSize(28);
  pageTitle->SetText("Weekly report");

  auto* veil = MakeImage("Indicator", {0, 0}, {1000, 500});
  veil->SetColor(Engine::Color{0, 0, 0, 0.5f});
  auto* busy = MakeText("BusyText", veil->transform());
  // Moved down from the 150 that MakeText gives, to keep clear of the page's title.
  busy->rectTransform()->SetAnchoredPosition({0, -150});
  style(busy);
  busy->SetText("Loading...");
  auto indicator =
      std::make_shared<ActivityIndicatorPresenter>(veil->gameObject()->AddComponent<ActivityIndicatorView>());
  indicator->Hide();

  auto* errorRoot = MakeImage("Error", {0, 0}, {700, 350});
  errorRoot->SetColor(panel);
  auto* errorView = errorRoot->gameObject()->AddComponent<ErrorInformationView>();
  errorView->title = MakeText("Title", errorRoot->transform());
  // Title and message lie 50 apart and are 40 high, so their rectangles don't overlap and neither
  // can count the other's ink. The dialog below uses the same distances.
  errorView->title->rectTransform()->SetAnchoredPosition({0, 100});
  errorView->message =
      Rect("Message", errorRoot->transform(), {0, 50}, {600, 40})->gameObject()->AddComponent<Engine::Text>();
  style(errorView->title.Get());
  style(errorView->message.Get());
  errorView->closeButton = MakeButton("Close", kClose, errorRoot->transform());
  auto errorPopup = std::make_shared<ErrorInformationPresenter>(errorView);
  errorPopup->Hide();

  dialogView->gameObject()->AddComponent<Engine::Image>()->SetColor(panel);
  dialogView->GetComponent<Engine::RectTransform>()->SetSizeDelta({700, 350});
  dialogView->title->rectTransform()->SetAnchoredPosition({0, 100});
  style(dialogView->title.Get());
  dialogView->message->rectTransform()->SetAnchoredPosition({0, 50});
  style(dialogView->message.Get());
  Step();

  UITask::SetActivityIndicator(indicator);
  // Stands in for the app's error display: fill the popup first, then present it. The lambda
  // captures this test's locals by reference, which is why it is taken out of UITask at the end.
  UITask::SetErrorDialogDisplayer([&](const UserError& error) {
    errorPopup->PresentError(error);
    navigation->PresentModal(errorPopup);
  });
  Peers::TempFolder shots;
  const std::filesystem::path folder = shots.Path();
  // Takes a picture twice, with the texts and with them emptied. The first must have more than 30
  // ink pixels in each rectangle and the second none, which proves that the ink came from the
  // texts and not from the background. The texts are put back afterwards for the checks that
  // follow.
  auto shoot = [&](const char* name, std::vector<Engine::Text*> texts) {
    Step();
    auto screen = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    Engine::ScreenCapture::CaptureScreenshot((folder / name).string());
    for (auto* text : texts) EXPECT_GT(InkPixels(*screen, text), 30) << name << ": " << text->text();
    // The ink is the texts' own.
    std::vector<std::string> kept;
    for (auto* text : texts) kept.push_back(text->text()), text->SetText("");
    Step();
    auto blank = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // The failure message uses the kept copy, since the text itself is empty at this moment.
      EXPECT_EQ(InkPixels(*blank, texts[i]), 0) << name << ": " << kept[i];
      texts[i]->SetText(kept[i]);
    }
  };

  // The task stays unfinished until SetResult, which holds the indicator on screen for the
  // picture.
  Engine::TaskCompletionSource<> pending;
  ToUITask(pending.Task()).WithActivityIndicator().FireAndForgetAsync();
  shoot("dashboard_busy.png", {busy});
  pending.SetResult();
  // The indicator may take some frames to go, so up to 100 steps are allowed before the check.
  for (int i = 0; i < 100 && veil->gameObject()->activeSelf(); ++i) Step();
  EXPECT_FALSE(veil->gameObject()->activeSelf());

  auto failing =
      ToUITask(Engine::Task<>::FromException(std::make_exception_ptr(std::runtime_error("offline"))));
  failing.FireAndForgetAsync();
  for (int i = 0; i < 100 && !errorView->gameObject()->activeSelf(); ++i) Step();
  ASSERT_TRUE(errorView->gameObject()->activeSelf());
  EXPECT_EQ(errorView->title->text(), "Error");
  // A search from position 0 that returns 0 means "starts with". The whole text can't be compared,
  // because ErrorMessageMapper appends the exception's text in a debug build or the editor.
  EXPECT_EQ(errorView->message->text().rfind("An unknown error occurred.", 0), 0u);
  shoot("dashboard_error.png", {errorView->title.Get(), errorView->message.Get()});

  dialog->SetTitle("Download?");
  dialog->SetMessage("Use mobile data?");
  auto answer = dialog->ConfirmAsync();
  // Presenting the dialog closed the error popup, which nobody had dismissed.
  EXPECT_FALSE(errorView->gameObject()->activeSelf());
  shoot("dashboard_dialog.png", {dialogView->title.Get(), dialogView->message.Get()});
  Tap(kCancel);
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_FALSE(answer.Result());
  for (auto* name : {"dashboard_busy.png", "dashboard_error.png", "dashboard_dialog.png"})
    EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  UITask::SetActivityIndicator(nullptr);
  UITask::SetErrorDialogDisplayer(nullptr);
}

}  // namespace
}  // namespace VazDashboard
