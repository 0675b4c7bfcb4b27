#pragma once
// Test fixture of the message client: the message-server fixture and a launcher request of the signed-in
// account. Its construction and set-up are defined once, in WebRequestManagerTest.cpp, rather than
// built again in each test file.
#include <gtest/gtest.h>

#include "engine/state/CommonGlobalStateData.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/Runtime.h"
#include "services/servers/LoopbackHttpServer.h"
#include "web/MessageServerTest.h"
#include "web/messages/DataCollectionMessages.h"
#include "web/messages/GlobalAuthMessages.h"
#include "web/messages/LauncherMessages.h"
#include "web/messages/VersionMessages.h"

using FaultKind = Peers::MessageServerPeer::FaultKind;
using Fault = Peers::MessageServerPeer::Fault;

class WebRequestManagerTest : public MessageServerTest {
 protected:
  WebRequestManagerTest();
  ~WebRequestManagerTest() override;
  void SetUp() override;

  // A launcher request of the signed-in account (a token record).
  static GALauncherRewardListReq RewardListRequest() {
    GALauncherRewardListReq request;
    request.accessToken = CommonGlobalStateData::accessToken();
    request.accountType = 1;
    request.profId = "p-1";
    return request;
  }
};
