#pragma once
// The records of the files that the embedded editions share with the family's other apps, read
// through the fixed-schema record codec (its length checks refuse damaged or foreign files).
#include <string>

#include "appbase/state/SessionState.h"  // Session_Serializable, the shared session file
#include "platform/runtime/Reflection.h"

// The embedded editions' shared account information.
struct AccountInfo_Serializable {
  std::string accountId;
  std::string email;
  std::string accessToken;
  VESK_FIELDS(AccountInfo_Serializable, void, accountId, email, accessToken)
};
