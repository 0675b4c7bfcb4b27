#pragma once
// The dashboard's REST clients: the shared authorised base, and the learning-progress client that
// reads a profile's overall and weekly progress from the progress service.
#include "web/rest/api/BaseRestApi.h"

namespace VazDashboard::Web {

// Passes its arguments on unchecked.
class BaseRestApi : public VeskWeb::BaseRestApi {
 public:
  using VeskWeb::BaseRestApi::BaseRestApi;
};

}  // namespace VazDashboard::Web
