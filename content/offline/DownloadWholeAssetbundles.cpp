/*
 * Works out which bundles of the published lesson pages are not stored yet and decides what to do
 * about them. A request starts two routines side by side: one fills the shared download queue and
 * the list of missing names, the other watches the network until isCheckingDone is set. A missing
 * list leads to a size lookup, whose answer goes to the caller's callback or to a confirmation
 * box; an empty one is answered at once. Size lookups hold a shared Waiting record, so that
 * StopWaiting can answer early and a late result is dropped. The queue is global state: it is
 * emptied at the start of a request and kept filled only for the loading scene to download.
 */
#include "content/offline/DownloadWholeAssetbundles.h"

#include <algorithm>

#include "appbase/navigation/AppNavigator.h"
#include "appbase/state/GlobalStateData.h"
#include "content/bundles/AssetbundleCapacityManager.h"
#include "content/bundles/AssetbundleDownloadQueue.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/ContentNames.h"
#include "content/bundles/DeviceStorage.h"
#include "content/bundles/DownloadLogManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/SceneManager.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "web/AppControl.h"
#include "web/CurrentProfile.h"
#include "web/WebRequestManager.h"

namespace AssetBundleManager {

namespace {

// One pointer per world, set by Awake and cleared by OnDestroy. The static entry points go through
// it and must expect null.
Engine::PerWorld<DownloadWholeAssetbundles*> current{nullptr};

// The lookup needs the lower-case name: "Sounds_common" is looked up as "sounds_common".
bool Stored(const std::string& name) { return AssetbundleManager::IsCached(ContentNames::Lower(name)); }

// A bundle is fetched once however many pages name it, so it is counted once (names are stored
// lower-cased).
void CountOnce(std::vector<std::string>& total, const std::string& name) {
  // Compares lower-cased names but keeps the first spelling: after "Subtitles", a later
  // "subtitles" adds nothing.
  std::string lower = ContentNames::Lower(name);
  if (std::none_of(total.begin(), total.end(),
                   [&](const std::string& n) { return ContentNames::Lower(n) == lower; }))
    total.push_back(name);
}

}  // namespace

DownloadWholeAssetbundles* DownloadWholeAssetbundles::Instance() { return *current; }

void DownloadWholeAssetbundles::Awake() { *current = this; }

void DownloadWholeAssetbundles::OnDestroy() {
  // A newer component may have taken the slot in its Awake; the older one must not clear it when
  // it goes.
  if (*current == this) *current = nullptr;
}

void DownloadWholeAssetbundles::StopWaiting() {
  auto* self = *current;
  if (!self) return;
  // Ends the network watcher at its next pass.
  self->isCheckingDone = true;
  // The list is moved out before the callbacks run, because a callback may start a new request,
  // and that would change waiting_ in the middle of the loop.
  auto waiting = std::move(self->waiting_);
  self->waiting_.clear();
  for (auto& request : waiting)
    if (!request->answered) {
      // Marked before the callback, so that a size arriving later, or a second stop from inside
      // the callback, finds the request answered.
      request->answered = true;
      if (request->sizeCallback) request->sizeCallback(kUnknownSize);
    }
  LoadingPopup::Hide();
}

std::shared_ptr<DownloadWholeAssetbundles::Waiting> DownloadWholeAssetbundles::Wait(
    SizeCallback sizeCallback) {
  // Answered records are dropped here to keep the list short. Lookup callbacks that still hold one
  // keep it alive through their shared pointer.
  std::erase_if(waiting_, [](const auto& request) { return request->answered; });
  auto request = std::make_shared<Waiting>();
  request->sizeCallback = std::move(sizeCallback);
  waiting_.push_back(request);
  return request;
}

void DownloadWholeAssetbundles::GoToOffline() {
  // Does nothing without a live component, unlike GoToOffLineMode, which can be called at any
  // time.
  if (*current) GoToOffLineMode();
}

void DownloadWholeAssetbundles::StartCheckForDownload(DownloadType type, SizeCallback sizeCallback) {
  // Has to be reset before the watcher starts: with true left from the last request it would end
  // at once and guard nothing.
  isCheckingDone = false;
  StartRoutine(CheckingNetworkWhileConfirmDownload());
  StartRoutine(MakeListForDownload(type, std::move(sizeCallback)));
}

Engine::Routine DownloadWholeAssetbundles::MakeListForDownload(DownloadType type, SizeCallback sizeCallback) {
  LoadingPopup::Show(nullptr);
  auto& queue = AssetbundleDownloadQueue::Instance();
  // Clears what an earlier request queued, so the items added below belong to this request alone.
  queue.AllStopDownload();
  co_await Engine::WaitForSeconds(0.5f);

  // The first two lists collect for the next queue item and are emptied after each one;
  // totalBundles runs over the whole request and feeds the size lookup.
  std::vector<std::string> names, commonNames, totalBundles;
  // These go into commonNames before the page loop, so the first page that is queued carries them.
  for (const char* shared : {"Subtitles", "Sounds_common", "Clicker_Scene"})
    if (!Stored(shared)) {
      commonNames.push_back(shared);
      totalBundles.push_back(shared);
    }
  // Values 0 and 1 leave the fragment empty, which lets every open page through. rhyme = 2 gives
  // "rhyme" and keeps ids such as "vaz_rhyme_l1_p1".
  std::string fragment = static_cast<int>(type) > 1 ? std::string(Engine::EnumName(type)) : std::string();
  int counted = 0;
  int selected = 0;
  if (auto pages = Orvane::MasterTableVazLessonPage::GetDic()) {
    for (const auto& [id, page] : *pages) {
      if (page.ContentOpen != 1) continue;
      std::string pageId = page.VazLessonPageMid;
      if (!fragment.empty() && pageId.find(fragment) == std::string::npos) continue;
      ++selected;
      std::string thumb = page.ContentThumb.value_or("");
      if (!thumb.empty()) {
        // The bundle is the part before the first slash: "Thumb_Rhyme/p1" gives "thumb_rhyme".
        // Without a slash the whole text is taken.
        std::string bundle = ContentNames::Lower(thumb.substr(0, thumb.find('/')));
        if (!bundle.empty() && !Stored(bundle)) {
          names.push_back(bundle);
          CountOnce(totalBundles, bundle);
        }
      }
      // A song page brings its thumbnail only; what it added goes with the next queued item.
      if (page.ActivityIdentifier.value_or("") == "song") continue;
      for (const auto& bundle : page.Bundle)
        if (!bundle.empty() && !Stored(bundle)) {
          // The item's own list may repeat a bundle that an earlier item has, and only the total
          // is kept free of repeats. The later item then finds it stored when its turn comes.
          names.push_back(bundle);
          CountOnce(totalBundles, bundle);
        }
      for (const auto& bundle : page.BundleCommon)
        if (!bundle.empty() && !Stored(bundle)) {
          commonNames.push_back(bundle);
          CountOnce(totalBundles, bundle);
        }
      queue.AddItem(ContentNames::Lower(pageId), names, commonNames, false);
      names.clear();
      commonNames.clear();
      // Gives a frame back after every 51 queued pages, so a long table does not hold up the
      // screen. Skipped and song pages do not count.
      if (++counted >= 51) {
        co_await Engine::NextFrame();
        counted = 0;
      }
    }
  }
  // A curriculum with no lesson page has nothing of its own to fetch: its row is not shown.
  if (static_cast<int>(type) > 1 && selected == 0) {
    // The three shared bundles may be listed already; without this the request would report their
    // size instead of 0.
    totalBundles.clear();
  }
  Debug::LogFormat("######## total AddBundleList count : [{0}]", totalBundles.size());
  Debug::LogFormat("######## Call Download Queue count : [{0}]", queue.Count());

  // Nothing is missing. The offline check goes first, even if a callback was given; a callback
  // hears 0, and only a plain download request shows the box.
  if (totalBundles.empty()) {
    Debug::Log("######### All Asset bundle were already downloaded");
    isCheckingDone = true;
    if (type == DownloadType::checkoffline) {
      GoToOffline();
    } else if (sizeCallback) {
      sizeCallback(0);
    } else {
      LoadingPopup::Hide();
      MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("POPUP_DOWNLOAD_ALL_SUCCESS"),
                                      nullptr);
    }
    co_return;
  }
  // The request is answered here: its network watcher has nothing left to guard.
  if (type == DownloadType::checkoffline) {
    isCheckingDone = true;
    if (auto* app = AppNavigator::Instance()) app->NextSceneChange(SceneLevel::Settings_OfflineMode);
    // The offline check needed the list only to learn whether something is missing. The items are
    // dropped and the offline settings page opens instead.
    queue.AllStopDownload();
  } else if (sizeCallback) {
    auto request = Wait(std::move(sizeCallback));
    AssetbundleManager::CheckAllAssetbundleSize(
        totalBundles,
        [this, request](int64_t bytes) {
          if (request->answered) return;
          request->answered = true;
          isCheckingDone = true;
          // At least 1, since 0 already means that nothing is missing: a few kilobytes are
          // reported as one megabyte.
          request->sizeCallback(std::max(1, AssetbundleCapacityManager::ToMegabytes(bytes)));
          // A size query downloads nothing, so its items go. This comes after the callback and
          // would also drop items the callback had queued.
          AssetbundleDownloadQueue::Instance().AllStopDownload();
        },
        // No size: the asker hears so and no overlay is left waiting for it.
        [this, request] {
          if (request->answered) return;
          request->answered = true;
          isCheckingDone = true;
          LoadingPopup::Hide();
          request->sizeCallback(kUnknownSize);
          AssetbundleDownloadQueue::Instance().AllStopDownload();
        });
  } else {
    std::vector<std::string> copy = totalBundles;
    totalBundles.clear();
    // Without a callback the record serves only as a flag: after StopWaiting a late size opens no
    // confirmation box.
    auto request = Wait(nullptr);
    AssetbundleManager::CheckAllAssetbundleSize(
        copy,
        [this, copy, request](int64_t bytes) {
          if (request->answered) return;
          request->answered = true;
          // The queue stays filled on this path, because the loading scene downloads exactly these
          // items once the box is confirmed.
          Confirm(bytes, copy);
        },
        [this, request] {
          if (request->answered) return;
          request->answered = true;
          isCheckingDone = true;
          LoadingPopup::Hide();
          AssetbundleDownloadQueue::Instance().AllStopDownload();
          // A refused address has shown its box already.
          if (!MessageBoxPopup::IsShowing())
            MessageBoxPopup::ShowMessageBox(
                CommonExtension::ToLocalizedText("KIDSAPP_DASHBOARD_ONLINE_REQUIRED"), nullptr);
        });
  }
}

void DownloadWholeAssetbundles::Confirm(int64_t bytes, std::vector<std::string> bundles) {
  LoadingPopup::Hide();
  isCheckingDone = true;
  int megabytes = std::max(1, AssetbundleCapacityManager::ToMegabytes(bytes));
  int64_t free = DeviceStorage::FreeMegabytes();
  Debug::LogFormat("check whole assetbundle size [disk [{0}] / bundlsize [{1}]]", free, megabytes);
  // Equal is not enough: a need of 1 MB with 1 MB free is refused, and one with 2 MB free goes on.
  if (megabytes >= free) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("STORAGE_CAPACITY"), nullptr);
    return;
  }
  if (auto* log = DownloadLogManager::Instance()) log->MakeLogBundleSizeAndFiles(megabytes, bundles);
  std::string text = CommonExtension::ToLocalizedText("POP_UP_DOWNLOAD_CONTENT");
  // Replaces the first placeholder, three characters long, with the number; a text without one is
  // shown as it is.
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(megabytes));
  // OK loads the screen that works through the queue, over the current scene; declining empties
  // the queue again.
  MessageBoxPopup::ShowMessageBox(
      text, [] { Engine::SceneManager::LoadSceneAsync(kLoadingScene, Engine::LoadSceneMode::Additive); },
      [] { AssetbundleDownloadQueue::Instance().AllStopDownload(); });
}

// Looks once a frame until some path of the request sets isCheckingDone. Every path that answers
// has to set it, or this routine goes on and may show its box later.
Engine::Routine DownloadWholeAssetbundles::CheckingNetworkWhileConfirmDownload() {
  for (;;) {
    if (isCheckingDone) {
      Debug::Log("##### Network checking done.");
      co_return;
    }
    if (!WebRequestManager::IsNetwork()) {
      // Setting the flag here ends the loop at the next pass, so the box comes up once and not
      // every frame.
      isCheckingDone = true;
      Debug::Log("##### Dns Failed when checking download assetbundles.");
      MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("KIDSAPP_DASHBOARD_ONLINE_REQUIRED"),
                                      [] { LoadingPopup::Hide(); });
    }
    co_await Engine::NextFrame();
  }
}

// The ids and the mode flag are stored, and the lesson list chosen, before the restart, so that
// they are in place when the app comes up again.
void DownloadWholeAssetbundles::GoToOffLineMode() {
  // The ids the learning records carry now: the offline run stamps its events with them.
  ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_ACCID, CommonDataCollectionManager::AccID());
  ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_PROFILEID, ICurrentProfile::Id());
  ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_SESSIONID, CommonDataCollectionManager::SessioniD());
  ConfigPlayerPrefs::setInt(CONFIGIDX::OFFLINE_MODE, 1);
  Lessons::LessonSession::ShowLessonList();
  IAppControl::ReStart();
}

}  // namespace AssetBundleManager
