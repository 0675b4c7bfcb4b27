/*
 * Brings the master-data file onto the device by one of two routines and then loads it. The bundle
 * route ends in OnBundleFinished or OnBundleFailed, called by the manager; the web route treats
 * the digest list and the download as optional steps and falls through to LoadFile even when they
 * fail. Exceptions from loading are caught here and become message boxes. The flag, the route
 * choice, the time-out and the services are shared through one per-world state, so services and
 * route must be set before Initialize.
 */
#include "masterdata/loader/MasterDataLoader.h"

#include <cctype>
#include <exception>
#include <filesystem>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "masterdata/loader/MasterData.h"
#include "masterdata/loader/MasterDataHashList.h"
#include "platform/device/Files.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Md5.h"
#include "platform/runtime/PerWorld.h"

namespace {

struct LoaderState {
  bool useAssetbundle = true;
  bool isLoaded = false;
  int hashListTimeoutSeconds = 10;
  MasterDataServices services;
};
Engine::PerWorld<LoaderState> state;

// The detail goes on a second, smaller line: "Failed" and "timed out" give
// "Failed\n<size=24>(timed out)</size>".
constexpr std::string_view kDetailFormat = "{0}\n<size=24>({1})</size>";

// Letters, digits, '_', '-' and '.' pass, so no path separator can get into the file name; the
// first character may not be '.'.
bool IsPlainNamePart(std::string_view text) {
  if (text.empty() || text.front() == '.') return false;
  for (unsigned char c : text)
    if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

// The local file's digest; empty when there is no file or it cannot be read (so it is fetched).
std::string LocalDigest(const std::string& path) {
  try {
    return CommonExtension::CalculateMD5FromFile(path);
  } catch (const std::exception& e) {
    Debug::LogException(e);
    return {};
  }
}

}  // namespace

bool MasterDataLoader::IsLoaded() { return state->isLoaded; }
void MasterDataLoader::SetIsLoaded(bool loaded) { state->isLoaded = loaded; }
bool MasterDataLoader::UseAssetbundle() { return state->useAssetbundle; }
void MasterDataLoader::SetUseAssetbundle(bool use) { state->useAssetbundle = use; }
void MasterDataLoader::SetServices(MasterDataServices services) { state->services = std::move(services); }
void MasterDataLoader::SetHashListTimeout(int seconds) { state->hashListTimeoutSeconds = seconds; }

void MasterDataLoader::Initialize(std::string_view serverPhase) {
  std::string phase = ChangePhase(serverPhase);
  Debug::Log("######### MasterDataLoader Initialize phase : " + phase);
  if (UseAssetbundle())
    StartRoutine(LoadAssetBundle(phase));
  else
    StartRoutine(LoadWebServer(phase));
}

std::string MasterDataLoader::ChangePhase(std::string_view serverPhase) {
  // "prod" becomes "online", "merrowby_embed" stays as it is, and "../embed" reaches the check
  // below and is refused.
  if (serverPhase.find("embed") == std::string_view::npos) return "online";
  // The phase comes from the message server and ends up in a file path.
  if (!IsPlainNamePart(serverPhase)) {
    Debug::LogErrorFormat("MasterDataLoader refuses the phase : {0}", serverPhase);
    return "online";
  }
  return std::string(serverPhase);
}

Engine::Routine MasterDataLoader::LoadAssetBundle(std::string phase) {
  Debug::Log("MasterDataLoader LoadAssetBundle");
  std::shared_ptr<IMasterDataBundleManager> manager = state->services.bundleManager;
  if (!manager) {
    OnBundleFinished(phase);
    co_return;
  }
  while (!manager->IsReady()) co_await Engine::WaitForSeconds(0.2f);
  // The failure callback holds the manager weakly, so a manager that stores the callback does not
  // keep itself alive. If it is gone by then, the box shows no detail.
  std::weak_ptr<IMasterDataBundleManager> weak = manager;
  manager->StartDownloadAssetbundle(
      "MasterData", [phase] { OnBundleFinished(phase); },
      [weak] {
        auto manager = weak.lock();
        OnBundleFailed(manager ? manager->ErrorMessage() : std::string());
      });
}

void MasterDataLoader::OnBundleFinished(const std::string& phase) {
  try {
    // When the load throws, SetIsLoaded is not reached and the flag keeps its value.
    SetIsLoaded(Orvane::MasterData().LoadAssetbundle(phase));
  } catch (const std::exception& e) {
    Debug::LogException(e);
    ShowRestartBox("POPUP_FILE_DOESNOT_EXIST", e.what());
  }
}

void MasterDataLoader::OnBundleFailed(const std::string& error) {
  Debug::LogErrorFormat("MasterData assetbundle downlading is failed with {0}.", error);
  std::string message = CommonExtension::ToLocalizedText("DNS_FAILURE");
  if (!error.empty()) message = Engine::Format(kDetailFormat, message, error);
  // Tested after the detail was added, because a full disk replaces the whole network message:
  // "write failed: Disk full" shows only the storage text.
  if (error.find("Disk full") != std::string::npos)
    message = CommonExtension::ToLocalizedText("STORAGE_CAPACITY");
  // The function is copied into the box's callback, so a later SetServices does not change what
  // this box does.
  auto restart = state->services.restartApplication;
  MessageBoxPopup::ShowMessageBox(message, [restart] {
    if (restart) restart();
  });
}

Engine::Routine MasterDataLoader::LoadWebServer(std::string phase) {
  Debug::Log("MasterDataLoader LoadWebServer");
  // A copy, so that the routine keeps the same services across its waits.
  MasterDataServices services = state->services;
  std::optional<std::string> address;
  if (services.masterDataDownloadUri) address = services.masterDataDownloadUri();
  if (!address) co_return;

  std::string fileName = Orvane::MasterData::FileName(phase);
  std::string filePath = Orvane::MasterData::FilePath(phase);
  std::string hashUrl = Engine::Format("{0}/master_data_hash.txt", *address);
  std::string fileUrl = Engine::Format("{0}/{1}", *address, fileName);
  Debug::Log(hashUrl);

  // Shared with the signer's callback, which may come after this routine has ended.
  auto answer = std::make_shared<std::optional<std::vector<std::string>>>();
  if (!(services.isOfflineMode && services.isOfflineMode())) {
    if (services.signUrls) {
      services.signUrls({hashUrl, fileUrl},
                        [answer](std::vector<std::string> urls) { *answer = std::move(urls); });
      // A signer that answers during the call needs no wait. The reference to answer stays valid
      // because the local lives in the suspended routine's frame.
      if (!answer->has_value()) co_await Engine::WaitUntil([&answer] { return answer->has_value(); });
      // With fewer than two URLs the unsigned addresses stay in use.
      if ((*answer)->size() >= 2) {
        hashUrl = (**answer)[0];
        fileUrl = (**answer)[1];
      }
    }

    auto hashRequest = Engine::WebRequest::Get(hashUrl);
    // Without a limit a server that never answers would hold the intro for good.
    hashRequest.SetTimeout(state->hashListTimeoutSeconds);
    co_await hashRequest.Send();
    Orvane::MasterDataHashList hashes;
    if (hashRequest.Result() == Engine::WebRequestResult::Success) {
      hashes = Orvane::MasterDataHashList::Parse(hashRequest.Text());
    } else {
      Debug::Log("MasterDataLoader LoadWebServer hashRequest");
      // The list stays empty after this, so nothing is looked up successfully below and the file
      // on the device is loaded.
      ShowNetworkBox(hashRequest.Error());
    }

    std::optional<std::string> listed = hashes.Find(fileName);
    // Compared exactly: a listed digest in upper case never matches, so the file is fetched.
    if (listed && LocalDigest(filePath) != *listed) {
      auto fileRequest = Engine::WebRequest::Get(fileUrl);
      co_await fileRequest.Send();
      if (fileRequest.Result() != Engine::WebRequestResult::Success) {
        ShowNetworkBox(fileRequest.Error());
      } else {
        // A cut or altered download must not replace a good file.
        std::string digest = Engine::Md5::Hex(fileRequest.Data());
        // Letter case is ignored here, unlike in the comparison above, so a list in upper case
        // still accepts a correct download.
        if (!Orvane::MasterDataHashList::SameDigest(digest, *listed)) {
          Debug::LogErrorFormat("MasterData download {0} has MD5 {1}, listed {2}", fileName, digest, *listed);
          ShowNetworkBox(Engine::Format("{0}: MD5 {1} != {2}", fileName, digest, *listed));
        } else {
          // A failed write is reported but does not end the routine; LoadFile still runs.
          try {
            Engine::Files::CreateDirectory(std::filesystem::path(filePath).parent_path());
            Engine::Files::ReplaceAtomically(filePath, fileRequest.Data());
          } catch (const std::exception& e) {
            Debug::LogException(e);
            ShowNetworkBox(e.what());
          }
        }
      }
    }
  }
  // Reached offline, with an unlisted or unchanged file, and after a failed or refused download
  // alike.
  LoadFile(phase);
}

void MasterDataLoader::LoadFile(const std::string& phase) {
  std::string path = Orvane::MasterData::FilePath(phase);
  if (!Engine::Files::FileExists(path)) {
    Debug::LogErrorFormat("not found MasterData : {0}", path);
    return;
  }
  try {
    SetIsLoaded(Orvane::MasterData().Load(phase));
  } catch (const std::exception& e) {
    Debug::LogException(e);
    ShowRestartBox("POPUP_FILE_DOESNOT_EXIST", e.what());
  }
}

void MasterDataLoader::ShowRestartBox(std::string_view message, std::string_view detail) {
  auto restart = state->services.restartApplication;
  MessageBoxPopup::ShowMessageBox(
      Engine::Format(kDetailFormat, CommonExtension::ToLocalizedText(message), detail), [restart] {
        if (restart) restart();
      });
}

void MasterDataLoader::ShowNetworkBox(std::string_view error) {
  // No callback: the box only informs, because the routine goes on to the local file.
  MessageBoxPopup::ShowMessageBox(
      Engine::Format(kDetailFormat, CommonExtension::ToLocalizedText("DNS_FAILURE"), error), nullptr);
}
