/*
 * Fills a scrolling gallery with a tile per writing record, in batches, and adds photos taken with
 * the camera. Show renews the cancellation token, fetches the records and tiles the first batch;
 * reaching the end of the list tiles more. Requests are awaited through a helper that delivers on
 * the main thread and gives up once the token is canceled. Suspended page work holds the presenter
 * weakly. Two lists run in parallel: itemPresenters holds the tiles, and tileRecords holds, at the
 * same position, each tile's index into writingScores.
 */
#include "dashboard/analysis/handwriting/HandwritingGalleryItem.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/core/IPoolExtensions.h"
#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/SizeUnit.h"
#include "dashboard/core/StorageSizeUtil.h"
#include "dashboard/core/StringExtensions.h"
#include "dashboard/core/TransformExtensions.h"
#include "dashboard/core/UITask.h"
#include "engine/localization/Localization.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "web/rest/api/IWebAPIError.h"
#include "web/rest/api/WebAPIException.h"
#include "web/rest/transport/WebException.h"

namespace VazDashboard {

using Localization::Localization;
using Model::WritingPortfolio::Score;

}  // namespace VazDashboard

namespace VazDashboard {
namespace {

// The task's outcome on the main thread, or a cancellation as soon as the token is canceled, so a
// suspended caller never waits on a request nobody will answer.
template <class T>
Engine::Task<T> OnMainThread(Engine::Task<T> task, Engine::CancellationToken token) {
  // The source completes once, and the Try calls ignore a second outcome. If the token is canceled
  // while a result is still queued for the main thread, the caller sees the cancellation and the
  // queued result is dropped.
  Engine::TaskCompletionSource<T> out;
  // Registered for the life of the source, so the cancellation arrives even when the request is
  // dropped unanswered; the page cancels its source whenever it hides or goes.
  auto registration = token.Register([out] { out.TrySetCanceled(); });
  registration.Release();
  // Held weakly: a request ending after the world is gone must not be the one that frees its queue.
  std::weak_ptr<Engine::SynchronizationContext> weakQueue =
      Threading::MainThreadScheduler::EngineSynchronizationContext();
  task.ContinueWith([out, weakQueue](Engine::Task<T> done) {
    // Canceled already: nobody waits for the outcome.
    if (out.Task().IsCompleted()) return;
    auto finish = [out, done]() mutable {
      if (done.IsCanceled())
        out.TrySetCanceled();
      else if (done.IsFaulted())
        out.TrySetException(done.Exception());
      else if constexpr (std::is_void_v<T>)
        out.TrySetResult();
      else
        out.TrySetResult(done.Result());
    };
    // On the main thread the outcome is delivered at once, without a trip through the queue. From
    // another thread it is posted, and if the queue is gone it is dropped.
    if (Threading::MainThreadScheduler::IsOnMainThread()) {
      finish();
      return;
    }
    if (auto queue = weakQueue.lock()) queue->Post(std::move(finish));
  });
  return out.Task();
}

// A web-service answer "not found".
bool IsNotFound(const std::exception_ptr& error) {
  // An exception_ptr cannot be inspected directly, so it is thrown again to find its type. The
  // service's own error and the transport's error both carry a status; any other exception counts
  // as something else than "not found".
  try {
    std::rethrow_exception(error);
  } catch (const VeskWeb::WebAPIException& e) {
    return e.Error() && e.Error()->StatusCode() == 404;
  } catch (const VeskWeb::WebException& e) {
    return e.StatusCode() == 404;
  } catch (...) {
    return false;
  }
}

// The texture goes first, because it is reached through the sprite. Used for a replaced image and
// for a sprite that arrives after its tile is gone or has moved on to another load.
void DestroySprite(const std::shared_ptr<Engine::Sprite>& sprite) {
  if (!sprite) return;
  if (sprite->texture()) sprite->texture()->Destroy();
  sprite->Destroy();
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

// ---- Tiles ----

HandwritingGalleryItemPresenter::~HandwritingGalleryItemPresenter() { Unsubscribe(); }

int HandwritingGalleryItemPresenter::AddOnClick(
    std::function<void(HandwritingGalleryItemPresenter&)> handler) {
  // The id is raised before it is stored, so the id returned is the one in the list, and removing
  // a handler does not free its id for another.
  onClick.emplace_back(++nextClickId, std::move(handler));
  return nextClickId;
}

void HandwritingGalleryItemPresenter::RemoveOnClick(int id) {
  std::erase_if(onClick, [id](const auto& entry) { return entry.first == id; });
}

void HandwritingGalleryItemPresenter::Show() {
  BasePresenter::Show();
  auto* view = TypedView();
  // One subscription to the view at a time: a second Show without a Hide would otherwise report
  // each click twice.
  if (!view || viewClick) return;
  viewClick = view->AddOnClick([this] {
    // Loops over a copy, so a handler may add or remove handlers, its own included, without
    // upsetting the loop.
    auto handlers = onClick;
    for (auto& [id, handler] : handlers)
      if (handler) handler(*this);
  });
}

void HandwritingGalleryItemPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void HandwritingGalleryItemPresenter::OnViewDestroyed() {
  // The id belonged to the view's event, so it is dropped without a call to the view that is going
  // away.
  viewClick.reset();
  BasePresenter::OnViewDestroyed();
}

void HandwritingGalleryItemPresenter::Unsubscribe() {
  if (!viewClick) return;
  if (auto* view = TypedView()) view->RemoveOnClick(*viewClick);
  viewClick.reset();
}

// Loads a small picture in two steps: the photo record first, then a sprite from that record's
// thumbnail path. The tile is hidden at the start and shown once a sprite is there, so a missing
// record or picture leaves it hidden. Each call raises the load counter, which makes any earlier
// call on the same tile stale.
Engine::Task<> HandwritingGalleryItemPresenter::PresentThumbnailAsync(Score record,
                                                                      Engine::CancellationToken token) {
  if (!record) co_return;
  const int load = ++loads;
  Hide();
  writingScore = record;
  photoRecord = nullptr;
  exception = nullptr;
  // Locals stand in for the members from here on, because the tile may be destroyed while the
  // coroutine is suspended.
  std::weak_ptr<HandwritingGalleryItemPresenter> weak = weak_from_this();
  auto photos = photoService;
  auto sprites = spriteCreator;
  if (!photos || !sprites) co_return;
  // Only while the tile is alive and this is still its latest load.
  auto current = [&weak, load]() {
    // A pooled tile can be given a new record while an old request runs. If load 1 is waiting when
    // load 2 starts, the counter is 2, so load 1 gets null here and leaves the tile alone.
    auto self = weak.lock();
    return self && self->loads == load ? self : nullptr;
  };
  try {
    auto thumbnail = co_await OnMainThread(photos->GetThumbnailRecordAsync(record->PhotoRecordID), token);
    if (auto self = current()) {
      self->photoRecord = thumbnail;
    } else {
      co_return;
    }
    if (!thumbnail) co_return;
    auto sprite = co_await OnMainThread(sprites->Create(thumbnail->ThumbnailLocation().Path()), token);
    auto self = current();
    if (!self) {
      // Nobody took this sprite, so it is destroyed here rather than left behind.
      DestroySprite(sprite);
      co_return;
    }
    if (sprite) {
      if (auto* view = self->TypedView()) view->SetImage(sprite);
      self->Show();
    }
  } catch (const Engine::OperationCanceledException&) {
    // Caught before the general handler, so that a cancellation is not kept as the tile's load
    // error.
    throw;
  } catch (...) {
    auto error = std::current_exception();
    // A picture the service does not have is an ordinary outcome: the tile stays hidden and the
    // rest of the batch is not failed by it.
    if (IsNotFound(error)) co_return;
    // The stored error makes Item_OnClick choose the thumbnail load again instead of the full
    // photo.
    if (auto self = current()) self->exception = error;
    throw;
  }
}

// Opens the full picture for a tile whose thumbnail record has been loaded. The full record
// replaces the thumbnail's record, and its path then gives the sprite.
Engine::Task<> HandwritingGalleryItemPresenter::PresentPhotoAsync(Engine::CancellationToken token) {
  if (!photoRecord) {
    Engine::Log::Warning("Called PresentPhotoAsync but PhotoRecord is null.");
    co_return;
  }
  std::weak_ptr<HandwritingGalleryItemPresenter> weak = weak_from_this();
  auto photos = photoService;
  auto sprites = spriteCreator;
  if (!photos || !sprites) co_return;
  // The id is copied before the first wait; after that the tile is reached only through a fresh
  // lock.
  const auto id = photoRecord->ID();
  auto full = co_await OnMainThread(photos->GetPhotoRecordAsync(id), token);
  if (auto self = weak.lock()) {
    self->photoRecord = full;
  } else {
    co_return;
  }
  if (!full) co_return;
  auto sprite = co_await OnMainThread(sprites->Create(full->PhotoLocation().Path()), token);
  auto self = weak.lock();
  if (!self) {
    DestroySprite(sprite);
    co_return;
  }
  if (sprite) self->ShowPhoto(sprite);
}

void HandwritingGalleryItemView::SetImage(std::shared_ptr<Engine::Sprite> sprite) {
  if (!image) return;
  // The view owns its sprite. The new one is set before the old one is destroyed, so the image
  // does not point at a destroyed sprite, and setting the same sprite again keeps it alive.
  auto old = image->sprite();
  image->SetSprite(sprite);
  image->SetEnabled(sprite != nullptr);
  if (old && old != sprite) DestroySprite(old);
}

void HandwritingGalleryItemView::Awake() {
  if (itemButton) itemButton->onClick.AddListener([this] { clicked.Raise(); });
}

// ---- Gallery ----

HandwritingGalleryPresenter::HandwritingGalleryPresenter(
    IHandwritingGalleryView* view, std::shared_ptr<Services::IMediaCaptureService> mediaCaptureService,
    std::shared_ptr<HandwritingGalleryItemPresenter::PhotoService> photoService,
    std::shared_ptr<HandwritingGalleryItemPresenter> takePhotoItem,
    std::shared_ptr<IPool<HandwritingGalleryItemPresenter>> itemPool, ProfileIDValue selectedProfileID,
    std::shared_ptr<Services::ICellularNetworkDetector> cellularNetworkDetector,
    std::shared_ptr<DialogPresenter> confirmationDialog)
    : BasePresenter(view),
      mediaCaptureService(std::move(mediaCaptureService)),
      photoService(std::move(photoService)),
      takePhotoItem(std::move(takePhotoItem)),
      itemPool(std::move(itemPool)),
      selectedProfileID(std::move(selectedProfileID)),
      cellularNetworkDetector(std::move(cellularNetworkDetector)),
      confirmationDialog(std::move(confirmationDialog)) {
  // The camera tile is placed once and is not part of itemPresenters. Later layouts move the other
  // tiles to the end of the container, which leaves this one in front.
  if (view && this->takePhotoItem) view->DisplayItems({this->takePhotoItem->TypedView()}, 0);
}

HandwritingGalleryPresenter::~HandwritingGalleryPresenter() {
  // Handlers go first, then the token is canceled, which ends the requests still being awaited.
  Unsubscribe();
  Dispose();
}

void HandwritingGalleryPresenter::Dispose() {
  if (cts) cts->Cancel();
}

void HandwritingGalleryPresenter::OnViewDestroyed() {
  Dispose();
  // The id is useless once the view's event is gone. The subscribed flag stays set, so the camera
  // tile and profile handlers are still removed later by Unsubscribe.
  endOfListId.reset();
  BasePresenter::OnViewDestroyed();
}

void HandwritingGalleryPresenter::RenewToken() {
  if (cts) cts->Cancel();
  cts = std::make_shared<Engine::CancellationTokenSource>();
  // A canceled batch finds a different token when it ends and leaves this flag alone, so it has to
  // be cleared here, or the end of the list would stay blocked.
  batchRunning = false;
}

// Chooses the text that PresentItemDescription formats, so it has to run first. The item id
// matters only for the "keywords" activity: there, three ids have their own text and every other
// id gets the alphabet text. For example, "20005" gives the numbers text, but the same id under
// another activity gives the general one.
void HandwritingGalleryPresenter::SetActivityData(const std::string& activity, const std::string& item) {
  activityID = activity;
  itemID = item;
  descriptionKey = "HANDWRITING_GALLERY_DESCRIPTION_TEXT";
  if (activityID != "keywords") return;
  if (itemID == "20001")
    descriptionKey = "HANDWRITING_GALLERY_DESCRIPTION_TEXT_KEYWORD_COLORS";
  else if (itemID == "20005")
    descriptionKey = "HANDWRITING_GALLERY_DESCRIPTION_TEXT_KEYWORD_NUMBERS";
  else if (itemID == "20010")
    descriptionKey = "HANDWRITING_GALLERY_DESCRIPTION_TEXT_KEYWORD_SHAPES";
  else
    descriptionKey = "HANDWRITING_GALLERY_DESCRIPTION_TEXT_KEYWORD_ALPHABET";
}

void HandwritingGalleryPresenter::PresentItemDescription(const std::string& itemText) {
  std::string text;
  StringExtensions::TryFormat(Localization::LT(descriptionKey), text, itemText);
  if (auto* view = TypedView()) view->SetDescriptionText(text);
}

void HandwritingGalleryPresenter::Show() {
  BasePresenter::Show();
  // The flag guards only the subscriptions. The records are fetched again on every Show.
  if (!subscribed) {
    if (takePhotoItem) takePhotoClick = takePhotoItem->AddOnClick([this](auto&) { TakePhotoItem_OnClick(); });
    if (selectedProfileID)
      selectedProfileID->ValueChanged().Subscribe(
          {this, &HandwritingGalleryPresenter::ProfileID_ValueChanged});
    if (auto* view = TypedView())
      endOfListId = view->AddEndOfListReached([this] { View_EndOfListReached(); });
    subscribed = true;
  }
  if (takePhotoItem) takePhotoItem->Show();
  RefreshImageRecords();
}

void HandwritingGalleryPresenter::Hide() {
  BasePresenter::Hide();
  // Canceled before the tiles go back, so that loads still running end instead of filling tiles
  // that have returned to the pool.
  if (cts) cts->Cancel();
  batchRunning = false;
  cursor = 0;
  ReturnAllTiles();
  if (takePhotoItem) takePhotoItem->Hide();
  Unsubscribe();
}

void HandwritingGalleryPresenter::Unsubscribe() {
  if (!subscribed) return;
  if (takePhotoItem && takePhotoClick) takePhotoItem->RemoveOnClick(*takePhotoClick);
  if (selectedProfileID)
    selectedProfileID->ValueChanged().Unsubscribe(
        {this, &HandwritingGalleryPresenter::ProfileID_ValueChanged});
  if (auto* view = TypedView(); view && endOfListId) view->RemoveEndOfListReached(*endOfListId);
  takePhotoClick.reset();
  endOfListId.reset();
  subscribed = false;
}

void HandwritingGalleryPresenter::RefreshImageRecords() {
  // Loads for the records shown before end here.
  RenewToken();
  cursor = 0;
  writingScores.clear();
  ReturnAllTiles();
  // Drawn once with no tiles, so the placeholders fill the page while the records are on their
  // way.
  UpdateDefaultPlaceholderItems();
  PresentImagesForItem();
}

// Needs the token source that RefreshImageRecords has just renewed.
void HandwritingGalleryPresenter::PresentImagesForItem() {
  if (!photoService) return;
  auto token = cts->Token();
  std::weak_ptr<HandwritingGalleryPresenter> weak = weak_from_this();
  auto records =
      OnMainThread(photoService->GetWritingScoresAsync(ProfileID(), activityID, itemID, token), token);
  // Blocks batches from the end of the list until the records and the first batch are finished.
  batchRunning = true;
  // The lambda captures nothing and takes its state as parameters. A coroutine keeps its
  // parameters in its own frame, whereas captures would die with this temporary lambda while the
  // coroutine is still suspended.
  auto chain = [](std::weak_ptr<HandwritingGalleryPresenter> weak, Engine::Task<Scores> records,
                  Engine::CancellationToken token) -> Engine::Task<> {
    auto scores = co_await records;
    auto self = weak.lock();
    if (!self || token.IsCancellationRequested()) co_return;
    self->AssignWritingScores(scores);
    auto first = self->CreateListItemsAsync(self->UntiledRecords(0, BatchSize), token);
    // Released before the wait, so that a suspended load does not keep the page alive.
    self.reset();
    co_await first;
  }(weak, std::move(records), token);
  auto ended = chain.ContinueWith([weak, token](Engine::Task<> done) {
    auto self = weak.lock();
    // Only the batch that belongs to the current token may clear the flag. After a refresh a late
    // old batch would otherwise open the way for a second one beside the new.
    if (self && self->cts && self->cts->Token() == token) self->batchRunning = false;
    done.Wait();
  });
  ToUITask(ended).WithActivityIndicator().FireAndForgetAsync();
}

void HandwritingGalleryPresenter::AssignWritingScores(const Scores& records) {
  writingScores = records;
  for (std::size_t i = 0; i < writingScores.size(); ++i) {
    const auto& record = writingScores[i];
    const std::string time =
        record ? Engine::DateTime::FromUnixTimeMilliseconds(record->CreateTime).ToString() : std::string();
    Engine::Log::Info("Date Time[" + time + "][" + std::to_string(i) + "]");
  }
}

// Picks up to count record indexes, from the given index on, that have no tile yet. With five
// records and tiles for 0 and 1, asking from 0 for two gives 2 and 3. A negative start counts as
// 0, and a count of 0 or less gives nothing.
std::vector<int> HandwritingGalleryPresenter::UntiledRecords(int from, int count) const {
  std::vector<int> records;
  for (int i = std::max(from, 0);
       i < static_cast<int>(writingScores.size()) && static_cast<int>(records.size()) < count; ++i)
    if (std::find(tileRecords.begin(), tileRecords.end(), i) == tileRecords.end()) records.push_back(i);
  return records;
}

void HandwritingGalleryPresenter::View_EndOfListReached() {
  // Nothing happens while a batch runs, before the first refresh, or once there are as many tiles
  // as records.
  if (batchRunning || !cts || cursor >= static_cast<int>(writingScores.size())) return;
  // Searches from the start rather than from the cursor, because a new photo may have been tiled
  // ahead of older records, leaving a gap.
  auto records = UntiledRecords(0, BatchSize);
  if (records.empty()) return;
  StartListItems(std::move(records), true);
}

void HandwritingGalleryPresenter::StartListItems(std::vector<int> records, bool withIndicator) {
  auto token = cts->Token();
  std::weak_ptr<HandwritingGalleryPresenter> weak = weak_from_this();
  batchRunning = true;
  auto batch = [](std::weak_ptr<HandwritingGalleryPresenter> weak, std::vector<int> records,
                  Engine::CancellationToken token) -> Engine::Task<> {
    // The short delay normally lets the scroll callback return before tiles are added to the list
    // being scrolled. A canceled token ends the batch here.
    co_await OnMainThread(Engine::Task<>::Delay(std::chrono::milliseconds(1)), token);
    auto self = weak.lock();
    if (!self) co_return;
    auto created = self->CreateListItemsAsync(std::move(records), token);
    self.reset();
    co_await created;
  }(weak, std::move(records), token);
  auto ended = batch.ContinueWith([weak, token](Engine::Task<> done) {
    auto self = weak.lock();
    if (self && self->cts && self->cts->Token() == token) self->batchRunning = false;
    done.Wait();
  });
  auto task = ToUITask(ended);
  if (withIndicator) task.WithActivityIndicator();
  task.FireAndForgetAsync();
}

// Answers yes without asking when the device is not on a cellular network, when there is nothing
// to download, or when no service or dialog is set. Otherwise the answer is the user's. The
// indexes must be valid positions in writingScores.
Engine::Task<bool> HandwritingGalleryPresenter::ShouldProceedWithDownloadAsync(
    const std::vector<int>& records, Engine::CancellationToken token) {
  if (!cellularNetworkDetector || !cellularNetworkDetector->IsOnCellularNetwork() || !photoService)
    return Engine::Task<>::FromResult(true);
  Scores batch;
  for (int i : records) batch.push_back(writingScores[static_cast<std::size_t>(i)]);
  const int64_t size = photoService->GetTotalDownloadSize(batch);
  if (size == 0 || !confirmationDialog) return Engine::Task<>::FromResult(true);
  std::string message;
  StringExtensions::TryFormat(Localization::LT(MessageFormatID), message,
                              StorageSizeUtil::ToSize(size, SizeUnit::MB));
  // This is a plain function, not a coroutine, so an exception from the dialog is turned into a
  // failed task by hand; the caller then sees it at its co_await.
  try {
    confirmationDialog->SetMessage(message);
    confirmationDialog->SetConfirmText(Localization::LT(ConfirmTextID));
    return OnMainThread(confirmationDialog->ConfirmAsync(), token);
  } catch (...) {
    return Engine::Task<>::FromException<bool>(std::current_exception());
  }
}

Engine::Task<> HandwritingGalleryPresenter::CreateListItemsAsync(std::vector<int> records,
                                                                 Engine::CancellationToken token) {
  if (records.empty()) co_return;
  std::weak_ptr<HandwritingGalleryPresenter> weak = weak_from_this();
  auto indicator = UITask::ActivityIndicator();
  const bool indicatorVisible = indicator && indicator->IsVisible();
  // The activity indicator is taken away before the user may be asked, and comes back only if it
  // was visible before and the answer was yes.
  if (indicator) indicator->Hide();
  const bool proceed = co_await ShouldProceedWithDownloadAsync(records, token);
  auto self = weak.lock();
  // After a refusal the cursor stays as it was, so reaching the end of the list again repeats the
  // question.
  if (!self || !proceed) co_return;
  if (indicatorVisible && indicator) indicator->Show();

  auto loaded = self->LoadThumbnailsAsync(std::move(records), token);
  self.reset();
  co_await loaded;
  self = weak.lock();
  if (!self || token.IsCancellationRequested()) co_return;
  self->UpdateDefaultPlaceholderItems();
  // Counts tiles, not a position in the records: tiles for records 0, 1 and 4 give a cursor of 3.
  self->cursor = static_cast<int>(self->tileRecords.size());
}

// Gives each record a tile before any picture arrives, then waits for all the loads together.
// Adding the tiles first keeps UntiledRecords from offering the same records to another batch.
Engine::Task<> HandwritingGalleryPresenter::LoadThumbnailsAsync(std::vector<int> records,
                                                                Engine::CancellationToken token) {
  std::weak_ptr<HandwritingGalleryPresenter> weak = weak_from_this();
  // Records that got a tile meanwhile (a photo taken while this batch asked) keep it.
  std::erase_if(records, [&](int i) {
    return i >= static_cast<int>(writingScores.size()) ||
           std::find(tileRecords.begin(), tileRecords.end(), i) != tileRecords.end();
  });
  std::vector<std::shared_ptr<HandwritingGalleryItemPresenter>> tiles;
  std::vector<Engine::Task<>> loads;
  for (int i : records) {
    if (!itemPool) break;
    auto tile = itemPool->Borrow();
    AddTile(i, tile);
    tiles.push_back(tile);
    loads.push_back(tile->PresentThumbnailAsync(writingScores[static_cast<std::size_t>(i)], token));
  }
  // From here on the page may be gone: it is reached only through `weak`.
  try {
    co_await OnMainThread(Engine::Task<>::WhenAll(std::move(loads)), token);
  } catch (const Engine::OperationCanceledException&) {
    // The page that canceled the token also returns the tiles, so they are not returned from here.
    throw;
  } catch (...) {
    // A failed batch gives its tiles back; its records are asked for again at the next end.
    if (auto failed = weak.lock())
      if (!token.IsCancellationRequested()) {
        for (auto& tile : tiles) failed->ReturnTile(tile);
        failed->UpdateDefaultPlaceholderItems();
      }
    throw;
  }
}

void HandwritingGalleryPresenter::AddTile(int record,
                                          const std::shared_ptr<HandwritingGalleryItemPresenter>& tile) {
  // Keeps the tiles in record order, whatever order they are added in. With tiles for records 0, 1
  // and 4, record 2 goes to position 2 in both lists, giving 0, 1, 2, 4.
  auto at = std::upper_bound(tileRecords.begin(), tileRecords.end(), record);
  const auto index = at - tileRecords.begin();
  tileRecords.insert(at, record);
  itemPresenters.insert(itemPresenters.begin() + index, tile);
  std::weak_ptr<HandwritingGalleryPresenter> weak = weak_from_this();
  // One handler per tile: a tile borrowed again drops the handler of its last use.
  tile->RemoveOnClick(tileClick[tile.get()]);
  // The handler holds the page weakly, because a pooled tile may outlive it.
  tileClick[tile.get()] = tile->AddOnClick([weak](HandwritingGalleryItemPresenter& clicked) {
    if (auto self = weak.lock()) self->Item_OnClick(clicked);
  });
}

void HandwritingGalleryPresenter::ReturnTile(const std::shared_ptr<HandwritingGalleryItemPresenter>& tile) {
  auto it = std::find(itemPresenters.begin(), itemPresenters.end(), tile);
  // A tile no longer in the list has been given back already; stopping here keeps it from entering
  // the pool twice.
  if (it == itemPresenters.end()) return;
  const auto index = it - itemPresenters.begin();
  itemPresenters.erase(it);
  // Both lists lose the same position, or every later tile would be matched with the wrong record.
  tileRecords.erase(tileRecords.begin() + index);
  if (itemPool) itemPool->Return(tile);
}

void HandwritingGalleryPresenter::ReturnAllTiles() {
  if (itemPool) IPoolExtensions::Union(*itemPool, 0, itemPresenters);
  // Also empties the lists when there is no pool to take the tiles.
  itemPresenters.clear();
  tileRecords.clear();
}

// Lays out the tiles again and fills up with placeholders. Hidden tiles do not count: were
// DefaultPhotoCount 6, four visible tiles would leave two placeholders and eight would leave none,
// since the number is not allowed below zero.
void HandwritingGalleryPresenter::UpdateDefaultPlaceholderItems() {
  std::vector<IHandwritingGalleryItemView*> views;
  int visible = 0;
  for (const auto& tile : itemPresenters) {
    views.push_back(tile->TypedView());
    visible += tile->IsVisible() ? 1 : 0;
  }
  if (auto* view = TypedView()) view->DisplayItems(views, std::max(0, DefaultPhotoCount - visible));
}

void HandwritingGalleryPresenter::Item_OnClick(HandwritingGalleryItemPresenter& tile) {
  if (!cts) return;
  auto token = cts->Token();
  // After a failed thumbnail load the click repeats that load with the tile's own record;
  // otherwise it opens the full photo.
  auto task = tile.Exception() ? tile.PresentThumbnailAsync(tile.WritingScore(), token)
                               : tile.PresentPhotoAsync(token);
  ToUITask(task).WithActivityIndicator().FireAndForgetAsync();
}

// Runs capture, save and tiling in turn, all under the token current at the click, so a refresh or
// leaving the page ends the chain at its next wait.
void HandwritingGalleryPresenter::TakePhotoItem_OnClick() {
  if (!mediaCaptureService || !photoService || !cts) return;
  auto token = cts->Token();
  std::weak_ptr<HandwritingGalleryPresenter> weak = weak_from_this();
  auto chain = [](std::weak_ptr<HandwritingGalleryPresenter> weak, VeskMedia::MediaTask media,
                  Engine::CancellationToken token) -> Engine::Task<> {
    auto file = EnsureNotCanceled(co_await OnMainThread(std::move(media), token));
    auto self = weak.lock();
    if (!self) co_return;
    auto saved = self->SavePhotoAsync(file, token);
    self.reset();
    co_await saved;
    self = weak.lock();
    if (!self) co_return;
    // SavePhotoAsync has appended the new record, so n - 1 is its index. Were BatchSize 20 and n
    // now 23, a cursor of 20 would ask for the untiled records among 20 to 22, and any other
    // cursor for record 22 alone.
    const int n = static_cast<int>(self->writingScores.size());
    auto created =
        self->CreateListItemsAsync(self->cursor == BatchSize ? self->UntiledRecords(BatchSize, n - BatchSize)
                                                             : self->UntiledRecords(n - 1, 1),
                                   token);
    self.reset();
    co_await created;
  }(weak, mediaCaptureService->CapturePictureWithCamera(), token);
  ToUITask(chain).FireAndForgetAsync();
}

// A missing file and an empty path are treated alike, so the code after this has a path to work
// with.
VeskMedia::MediaFile HandwritingGalleryPresenter::EnsureNotCanceled(
    std::optional<VeskMedia::MediaFile> file) {
  // The user cancelled: the chain ends silently.
  if (!file || file->Path().empty()) throw Engine::OperationCanceledException("The capture was cancelled.");
  return std::move(*file);
}

Engine::Task<std::string> HandwritingGalleryPresenter::SavePhotoAsync(VeskMedia::MediaFile file,
                                                                      Engine::CancellationToken token) {
  std::error_code error;
  // This overload reports failure through the error code instead of throwing. The photo is then
  // saved with its size left empty, not as 0.
  const auto bytes = std::filesystem::file_size(file.Path(), error);
  auto record = Model::WritingPortfolio::WritingScoreModel::CreateLocalScore(
      ProfileID(), activityID, itemID,
      error ? std::optional<int64_t>() : std::optional<int64_t>(static_cast<int64_t>(bytes)), std::nullopt);
  // Appended before the wait, so the caller finds the record at the end of the list once the save
  // is done.
  writingScores.push_back(record);
  auto photos = photoService;
  const std::string path = file.Path();
  co_await OnMainThread(photos->AddPhotoAsync(record, path), token);
  co_return path;
}

// ---- View ----

void HandwritingGalleryView::SetDescriptionText(const std::string& text) {
  if (descriptionText) descriptionText->SetText(text);
}

// Tiles first, placeholders after them. Each object is moved to the end in turn, which gives the
// order of the lists, and null entries are skipped.
void HandwritingGalleryView::DisplayItems(const std::vector<IHandwritingGalleryItemView*>& items,
                                          int placeholders) {
  Engine::Transform* parent = content ? content.Get() : transform();
  for (auto* item : items) {
    if (!item) continue;
    item->SetParent(parent);
    if (auto* component = dynamic_cast<Engine::Component*>(item)) component->transform()->SetAsLastSibling();
  }
  for (Engine::GameObject* placeholder : defaultItem) {
    if (!placeholder) continue;
    // All placeholders are switched off first, so that a smaller number than last time leaves none
    // of the earlier ones showing.
    placeholder->SetActive(false);
    placeholder->transform()->SetAsLastSibling();
  }
  for (int i = 0; i < placeholders && i < static_cast<int>(defaultItem.size()); ++i)
    if (defaultItem[static_cast<std::size_t>(i)]) defaultItem[static_cast<std::size_t>(i)]->SetActive(true);
}

void HandwritingGalleryView::OnScrolled(float verticalNormalizedPosition) {
  const bool below = verticalNormalizedPosition < endOfScrollRectThreshold;
  // Reports a crossing, not a position. Were the threshold 0.1, positions 0.3, 0.05, 0.02 would
  // raise the event once, at 0.05; the list must go back to 0.1 or above before it can be raised
  // again.
  if (below == isAtEndOfScrollRect) return;
  if (below) endOfList.Raise();
  isAtEndOfScrollRect = below;
}

void HandwritingGalleryView::Awake() {
  if (scrollRect)
    scrollRect->onValueChanged.AddListener([this](Engine::Vector2 position) { OnScrolled(position.y); });
}

}  // namespace VazDashboard
