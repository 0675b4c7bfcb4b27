#pragma once
// The controller of a book scene: builds the pages from the book's data asset, keeps the
// current page and its neighbours loaded, shows the current page and the page a turn reveals
// through two off-screen page renderers, starts each page's game or narration, shows the
// navigation buttons, runs the idle turn hint, and reports the reading (a record per narrated
// page, the games' records, and the reading report when the scene goes). One per book scene.
//
// Pages are single: index 0 is the first page, PageCount() - 1 the closing page.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "books/reader/BookAnimator.h"
#include "books/reader/BookAsset.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "records/detail/LineDataCollection.h"

namespace VeskBook2::Pages {
class BookPage;
}
namespace VeskBook2::Narration {
class Narrator;
}
namespace VeskBook2::Game {
class BookGame;
}

namespace VeskBook2::Books {

VESK_ENUM(BookAction, int32_t, first = 0, next = 1, home = 2, pre = 3, repeat = 4, flip = 5)

class BookLastPage;
class BookPageTurnRegion;

class Book : public Engine::MonoBehaviour {
 public:
  static constexpr float ReferenceWidth = 2048, ReferenceHeight = 1152;
  static constexpr float TurnPageHintScreenX = 0.835f, TurnPageHintScreenY = 0.5f;

  // Renders one page into its texture while a page is placed in it.
  struct PageRenderer {
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::RectTransform> parent;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    Engine::Ref<Engine::RectTransform> currentPage;
    Engine::Ref<Engine::RectTransform> pageParent;

    bool IsActive() const { return camera && camera->enabled(); }
    std::shared_ptr<Engine::RenderTexture> Texture() const { return IsActive() ? renderTexture : nullptr; }
    void AddPage(Engine::RectTransform* page);
    void RemovePage();
    void Destroy();
  };

  // Set in the scene.
  Engine::Ref<BookAnimator> animator;
  Engine::Ref<Narration::Narrator> narrator;
  Engine::Ref<Engine::GameObject> touchSystem;
  bool allowInteractionWhileAnimating = false;
  float hintPageTurnInterval = 6, hintPageTurnDuration = 1;
  Engine::Ref<Engine::RectTransform> pageParent;
  PageRenderer currentPageRenderer, transitionPageRenderer;
  std::vector<Engine::Ref<Engine::Button>> navigationButtons;
  Engine::Ref<Engine::Button> nextButton;
  Engine::Ref<Engine::GameObject> backButton;
  Engine::Ref<Engine::Text> bookPageNumber;
  std::vector<Engine::Ref<BookPageTurnRegion>> regions;
  Engine::Ref<Engine::GameObject> loadingBlock;
  // Optional page mask: a Base64-encoded image shown on both renderers' parent raw images.
  std::shared_ptr<Engine::TextAsset> textureAsset;
  std::vector<Engine::Ref<Engine::RawImage>> WhiteRawImage;
  Engine::Ref<Engine::Image> WhiteImage;
  Engine::Ref<BookLastPage> lastPage;
  std::vector<Engine::Ref<Engine::RectTransform>> canvas;

  // State the games and the narrator read.
  bool isGame = false;
  bool isAutoPageCurl = false;
  bool lessonTuto = false;
  int currentPageIndex = 0;
  BookAction action = BookAction::first;

  static Book* Instance();
  static int PageCount();
  static int MaxPage();
  static const std::vector<Engine::Ref<Pages::BookPage>>& Pages();
  static float NarrationDuratioinTime();
  static void AddNarrationTime(float seconds);

  int CurrentPageIndex() const { return currentPageIndex; }
  // Clamps to the pages there are and updates them at once.
  void SetCurrentPageIndex(int index);
  bool IsDragging() const { return isDragging_; }
  bool LessonTuto() const { return lessonTuto; }
  void SetLessonTuto(bool value) { lessonTuto = value; }
  bool IsLastPage() const { return currentPageIndex + 1 == PageCount(); }
  bool IsHintRunning() const { return isTurnPageHint_; }

  // ArgumentNullException ("bookAsset").
  Engine::Routine LoadAsync(std::shared_ptr<Assets::BookAsset> bookAsset);
  void Load(const std::shared_ptr<Assets::BookAsset>& bookAsset);
  void Unload();
  Engine::Routine UpdatePagesAsync();
  void UpdatePages();

  void NextPage(bool async);
  void PreviousPage(bool async);
  void FirstPage(bool async);
  void SetTouchSystem(bool on);
  std::shared_ptr<Engine::Texture> GetCurrentTexture() const { return currentPageRenderer.Texture(); }
  std::shared_ptr<Engine::Texture> GetTransitionTexture() const { return transitionPageRenderer.Texture(); }
  std::shared_ptr<Engine::RenderTexture> GetCurrentRenderTexture() const {
    return currentPageRenderer.Texture();
  }

  void OnBeginRightPageDrag(Engine::Vector2 point, bool hint);
  void OnBeginLeftPageDrag(Engine::Vector2 point);
  void OnPageDrag(Engine::Vector2 point);
  void OnEndPageDrag();

  void ClickButton(int index);
  void AutoTurnPageBack();
  void AutoTurnPageFirst();
  void RepeatNarration();
  void AutoTurnPageFront();
  void RepeatPage();
  void OnClickRecommendButton();
  void RecommendAction(bool value);

  void BlockTouch(bool on);
  void BlockTouch2(bool on);
  void StartTurnPageHint();
  void StopTurnPageHint(bool abort);
  void StartNavigationButtonAni(bool show);
  void StartNextButtonAni(bool show);
  void BackButtonSetActive(bool active);
  void SetLastPageAbleButton(bool able);
  void SetWhiteImage(Engine::Color color);
  static void TurnButtonOff(Engine::Button* button);
  static void TurnButtonOn(Engine::Button* button);
  void StopCurrentPage();
  void ResetGame();
  bool CheckPostGame();
  void StartNarration();

  // Records from the games.
  void StartRecordingLine();
  void BookGameDataCollection(const std::string& activityType, int count, bool isCorrect,
                              Engine::Vector3 position = {});
  void BookRecordingDataCollection(const std::string& text, float seconds);
  void BookBookMagicPenDataCollection(const std::string& word);
  // The reading report (sent when the scene goes).
  void SendReadingReport();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CheckLastPage();
  void CheckPreGame();
  void HideNavigation() { StartNavigationButtonAni(false); }
  void ChangeIndex(int index, bool async);
  void PlaceTransition(int index);
  Game::BookGame* CurrentGame() const;
  Pages::BookPage* PageAt(int index) const;
  Engine::Routine NavigationButtonAni(bool show);
  Engine::Routine NextButtonAni(bool show);
  Engine::Routine LeaveAfterOneSecond();
  Engine::Routine LoadPageMask();
  void StepHint(float deltaTime);

  bool isDragging_ = false;
  bool isTurnPageHint_ = false;
  float pageTurnHintTimer_ = 0, nextPageTurnHintTimer_ = 0;
  double startExeciseTime_ = 0;
  Engine::RoutineHandle navigationRoutine_, nextButtonRoutine_;
  Engine::Ref<LineDataCollection> lineRecorder_;
};

}  // namespace VeskBook2::Books
