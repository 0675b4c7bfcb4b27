#pragma once
// Every piece of the state that the scenes share, under one name: the engine helpers' part
// (CommonGlobalStateData), the edition (AppEdition), the user's options (AppSettings), the
// session (SessionState) and the current play (PlayState). A reader includes the piece it reads.
#include "appbase/state/AppEdition.h"
#include "appbase/state/AppSettings.h"
#include "appbase/state/PlayState.h"
#include "appbase/state/SessionState.h"
#include "engine/state/CommonGlobalStateData.h"

class GlobalStateData : public CommonGlobalStateData,
                        public AppEdition,
                        public AppSettings,
                        public SessionState,
                        public PlayState {
 public:
  template <class T>
  using Value = Engine::PerWorld<T>;
};
