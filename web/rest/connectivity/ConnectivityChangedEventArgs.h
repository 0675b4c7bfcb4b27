#pragma once
// What a change of the connectivity monitor tells its subscribers.

namespace VeskWeb {

struct ConnectivityChangedEventArgs {
  bool IsConnected = false;  // the new value
};

}  // namespace VeskWeb
