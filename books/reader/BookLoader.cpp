/*
 * Takes a book scene from its launch to a loaded book and out again. BookLoader::Awake registers
 * the bundles, BookAssetLoader::Awake gathers the pages, and the Loading routine waits for that
 * result before handing it to the book. BookLastPage ends the activity through the same launch
 * state.
 */
#include "books/reader/BookLoader.h"

#include "appbase/state/GlobalStateData.h"
#include "books/reader/AssetLoader.h"
#include "books/reader/Book.h"
#include "content/bundles/AssetbundleManager.h"
#include "engine/debug/Debug.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/resources/Resources.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/tables/CatalogueTables.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;

namespace VeskBook2::Books {

namespace {

constexpr int kBookExercise = 11;

// Bundles are looked up by lower-case name, so "BookPageCommon" is requested as "bookpagecommon".
// An empty name gives null without a lookup.
std::shared_ptr<Engine::AssetBundle> LoadedBundle(const std::string& name) {
  if (name.empty()) return nullptr;
  return AssetBundleManager::AssetbundleManager::GetAssetBundle(Engine::Strings::ToLower(name));
}

}  // namespace

void BookLoader::Awake() {
  LoadingPopup::Show({});
  if (debugUI) debugUI->SetActive(Engine::Log::IsEnabled());
  const auto& name = BookLaunchState::Current().bookName;
  Assets::AssetLoader::AddAssetBundle(LoadedBundle(name));
  // A book shown with another book's pages needs that book's bundle too.
  if (auto source = PageSourceName(name); source != name)
    Assets::AssetLoader::AddAssetBundle(LoadedBundle(source));
  Assets::AssetLoader::AddAssetBundle(LoadedBundle(kCommonBundle));
}

Engine::Routine BookLoader::Loading() {
  co_await Engine::WaitUntil([this] { return assetLoader && assetLoader->BookAsset(); });
  auto asset = assetLoader->BookAsset();
  if (book) {
    co_await book->LoadAsync(asset);
    // The book may be gone after the wait, so the reference is tested again.
    if (book) book->SetLessonTuto(!BookLaunchState::Current().clearBook);
    isLoading_ = false;
  }
  if (Engine::Log::IsEnabled() && BookNumberText) BookNumberText->SetText(asset->DisplayName());
  co_await Engine::NextFrame();
}

std::shared_ptr<Assets::BookAsset> BookAssetLoader::Gather(const std::string& path) {
  auto asset = std::make_shared<Assets::BookAsset>();
  for (auto& page : ::Resources::LoadAll<Engine::TemplateAsset>(path)) asset->pages.push_back(page);
  // The closing page goes in last, which makes the highest page index the one that counts as the
  // end of the book.
  if (auto end = ::Resources::Load<Engine::TemplateAsset>(kEndPage))
    asset->pages.push_back(end);
  else
    Debug::LogError(Engine::Format("##################### Book page END :[{0}]", std::string(kEndPage)));
  asset->SetDisplayName(path);
  return asset;
}

void BookAssetLoader::Awake() {
  const auto& exercise = *GlobalStateData::exerciseInfo;
  // For another exercise type bookAsset_ stays null, and BookLoader::Loading goes on waiting.
  if (exercise.exerciseType != kBookExercise) return;
  auto row = Orvane::MasterTableBooks::GetInfo(exercise.exerciseID);
  std::string path = row ? row->FileName.value_or("") : "";
  bookAsset_ = Gather(PageSourceName(path));
}

void BookLastPage::LastPageClick(bool option) {
  auto& launch = BookLaunchState::Current();
  auto* book = Book::Instance();
  if (!launch.ableBackButton || (book && book->IsDragging())) return;
  if (*CommonGlobalStateData::appIdentificationMid != "Books") {
    // With 10 pages the unit counts as done only if MaxPage() is 9; otherwise it is reported as
    // back and the launcher's handler is not called.
    bool reachedLast = Book::MaxPage() == Book::PageCount() - 1;
    CommonDataCollectionManager::UnitClose(reachedLast ? CommonDataCollectionManager::ButtonType::done
                                                       : CommonDataCollectionManager::ButtonType::back);
    if (launch.doneCheck && reachedLast)
      launch.doneCheck(option);
    else
      LessonRoot::BeforeSceneChange();
  } else {
    LessonRoot::BeforeSceneChange();
  }
  // Cleared after the first accepted press, so a second one cannot report the unit closed again.
  launch.ableBackButton = false;
}

}  // namespace VeskBook2::Books
