#pragma once
// The three loading pieces of a book scene. `BookLoader` registers the book's content bundles
// with the asset loader and, once the book data asset exists, hands it to the book controller.
// `BookAssetLoader` gathers the page templates (and the shared closing page) into that asset.
// `BookLastPage` serves the closing page's buttons: it reports the unit closed and ends the
// activity through the launcher's callback. The launch state itself is BookLaunchState.
#include <memory>
#include <vector>

#include "books/reader/BookAsset.h"
#include "books/reader/BookLaunchState.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace VeskBook2::Books {

class Book;
class BookAssetLoader;

class BookLoader : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kCommonBundle = "BookPageCommon";
  Engine::Ref<Book> book;
  Engine::Ref<BookAssetLoader> assetLoader;
  Engine::Ref<Engine::GameObject> debugUI;
  Engine::Ref<Engine::Text> BookNumberText;
  bool IsLoading() const { return isLoading_; }

 protected:
  void Awake() override;
  void Start() override { StartRoutine(Loading()); }

 private:
  Engine::Routine Loading();
  bool isLoading_ = true;
};

class BookAssetLoader : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kEndPage = "BookPageCommon/Pages/PageEnd";
  const std::shared_ptr<Assets::BookAsset>& BookAsset() const { return bookAsset_; }
  // The page templates of `path` (a bundle of that name when bundles are in use, else the
  // built-in resources) and the closing page.
  static std::shared_ptr<Assets::BookAsset> Gather(const std::string& path);

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Assets::BookAsset> bookAsset_;
};

class BookLastPage : public Engine::MonoBehaviour {
 public:
  static bool AbleBackButton() { return BookLaunchState::Current().ableBackButton; }
  static void SetAbleBackButton(bool able) { BookLaunchState::Current().ableBackButton = able; }
  // Bound to the closing page's buttons; `option` goes to the launcher's handler.
  void LastPageClick(bool option);

 protected:
  void Start() override { SetAbleBackButton(true); }
};

}  // namespace VeskBook2::Books
