#pragma once
// The handling of the version answer: it settles the service region. A region chosen before is
// reused; when the stored one is no longer offered it is forgotten and the choice is made again:
// a single offered region is taken, otherwise the region popup pings every region and lets the
// user pick. Regions whose addresses are not https (unless plain http is allowed) are left out.
// The chosen region's addresses become the message client's for the rest of the run.
//
// The root object subscribes to `versionCheckEnd` and passes the answer here together with its
// own continuation, which runs once the region is settled.
#include <functional>
#include <string>
#include <vector>

#include "web/messages/VersionMessages.h"

class RegionChoice {
 public:
  // The preference key of the chosen region's name (kept without integrity entries).
  static constexpr const char* kStoredRegionKey = "CURRENT_REGION";

  using Finish = std::function<void(const regionURL& region, const std::string& phase)>;

  // `codeName` is the answer's result-code name, or "Error" when the exchange failed (then
  // `phase` holds the error text).
  static void HandleVersionAnswer(const std::string& codeName, const std::string& phase,
                                  const std::vector<regionURL>& regions, Finish finish);
  // Stores the phase under SERVER_PHASE, points the message client at the region and sets its
  // phase, then calls `finish`.
  static void FinishWithRegion(const regionURL& region, const std::string& phase, const Finish& finish);
  // The regions whose message-server and data-collection addresses may be used.
  static std::vector<regionURL> UsableRegions(const std::vector<regionURL>& regions);
};
