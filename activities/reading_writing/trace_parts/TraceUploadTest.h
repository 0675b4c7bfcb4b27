#pragma once
// Test helper of the tracing games: a signed-in child whose photos go to a handwriting-service
// peer on 127.0.0.1. Everything it sets is put back when it goes.
#include <chrono>
#include <optional>
#include <thread>

#include "activities/common/ColoringScreenCapture.h"
#include "appbase/services/FakeChildProfileTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/net/HttpTransfer.h"
#include "platform/scene/Runtime.h"
#include "services/servers/HandwritingServicePeer.h"

namespace TraceTest {

class SignedInUploads {
 public:
  SignedInUploads() {
    Engine::HttpTransfer::SetExtraCaFile(peer.CaFile());
    Zentri::CaptureUploadSettings::Current().handwritingEndpoint = peer.BaseUrl();
    CommonGlobalStateData::accessToken() = peer.Token();
    *CommonGlobalStateData::IsOfflineMode = false;
    FakeChildProfile::Install()->profile = [] {
      AppProfile profile;
      profile.profile_ID = "p-1";
      return std::optional<AppProfile>(profile);
    };
  }
  ~SignedInUploads() {
    IChildProfile::Install(nullptr);
    CommonGlobalStateData::accessToken().clear();
    Zentri::CaptureUploadSettings::Current() = saved_;
    Engine::HttpTransfer::SetExtraCaFile("");
  }
  SignedInUploads(const SignedInUploads&) = delete;
  SignedInUploads& operator=(const SignedInUploads&) = delete;

  // Steps frames until the peer holds `count` photos. The upload runs on the network, not on the
  // frame clock, so this waits on the photos themselves; a minute without them is a failure.
  bool WaitForPhotos(size_t count) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (peer.Photos().size() < count) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      Engine::Runtime::Step(0.02f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  Peers::HandwritingServicePeer peer;

 private:
  Zentri::CaptureUploadSettings saved_ = Zentri::CaptureUploadSettings::Current();
};

}  // namespace TraceTest
