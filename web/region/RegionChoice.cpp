/*
 * Turns the answer to the version check into a message box or a settled region. A failed answer
 * ends in a box whose OK restarts the app or opens the market. Otherwise the usable regions are
 * compared with the stored name, and FinishWithRegion is reached directly or later from the
 * popup's save action. The continuation may therefore run before HandleVersionAnswer returns, long
 * after it, or not at all.
 */
#include "web/region/RegionChoice.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/device/Preferences.h"
#include "web/AppControl.h"
#include "web/WebRequestManager.h"
#include "web/WebServiceSettings.h"
#include "web/region/RegionSelectionPopup.h"

namespace {

void StoreRegion(const std::string& name) {
  Engine::Preferences::SetString(RegionChoice::kStoredRegionKey, name);
  Engine::Preferences::Save();
}

}  // namespace

// Both addresses have to pass, so https for messages with plain http for data collection still
// drops the region. The offered order is kept.
std::vector<regionURL> RegionChoice::UsableRegions(const std::vector<regionURL>& regions) {
  std::vector<regionURL> usable;
  for (const auto& region : regions) {
    if (WebServiceSettings::IsAllowedServiceAddress(region.URI) &&
        WebServiceSettings::IsAllowedServiceAddress(region.DataCollectionURI))
      usable.push_back(region);
    else
      Debug::LogErrorFormat("Region {0} left out: its addresses are not https", region.regionName);
  }
  return usable;
}

void RegionChoice::HandleVersionAnswer(const std::string& codeName, const std::string& phase,
                                       const std::vector<regionURL>& offered, Finish finish) {
  // Tested before the parse because "Error" marks a failed exchange and is not the name of a
  // result code.
  if (codeName == "Error") {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE_RECONNECT"),
                                    [] { IAppControl::ReStart(); });
    return;
  }
  auto code = Engine::EnumParse<ErrCode>(codeName);
  if (code == ErrCode::SYS_VERSION_UPGRADE_REQUIRED) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("NEW_VERSION"), [] {
      if (auto* control = IAppControl::Current()) control->OpenMarket();
    });
    return;
  }
  if (code != ErrCode::NONE) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(codeName),
                                    [] { IAppControl::ReStart(); });
    return;
  }

  // Filtering comes before the lookup, so a stored region whose addresses are refused counts as
  // not offered.
  auto regions = UsableRegions(offered);
  std::string stored = Engine::Preferences::GetString(kStoredRegionKey);
  auto found = std::find_if(regions.begin(), regions.end(),
                            [&](const regionURL& r) { return r.regionName == stored; });
  if (!stored.empty() && found != regions.end()) return FinishWithRegion(*found, phase, finish);
  // The account lives in the region chosen before: another one is not taken in its place. The
  // name stays stored, so the box comes back until the service offers the region again.
  if (!stored.empty() && !regions.empty()) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("COMMON_POPUP_NETWORK_REGION_ISSUE"),
                                    [] { IAppControl::ReStart(); });
    return;
  }
  // The name is stored before finishing, so the next start finds it and takes the stored branch
  // above.
  if (stored.empty() && regions.size() == 1) {
    StoreRegion(regions.front().regionName);
    return FinishWithRegion(regions.front(), phase, finish);
  }
  // Reached with nothing stored and no region or several, or with a stored name and an empty list.
  // The phase and the continuation are captured by value because the user confirms after this
  // function has returned.
  RegionSelectionPopup::Show(regions, [phase, finish](const regionURL& region) {
    StoreRegion(region.regionName);
    FinishWithRegion(region, phase, finish);
  });
}

void RegionChoice::FinishWithRegion(const regionURL& region, const std::string& phase, const Finish& finish) {
  ConfigPlayerPrefs::setString(CONFIGIDX::SERVER_PHASE, phase);
  // After the popup the client still holds the address of the last region pinged, so both
  // addresses are set here, before `finish` can send anything.
  if (auto* client = WebRequestManager::instance()) {
    client->SetUri(region.URI);
    client->SetDataCollectionUri(region.DataCollectionURI);
    client->phase = phase;
  }
  if (finish) finish(region, phase);
}
