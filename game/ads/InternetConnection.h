#pragma once

namespace game {

// Internet reachability as the device reports it (adverts need it).
class InternetConnection {
  public:
    // True unless the platform reports the internet as not reachable.
    static bool HasConnection();
};

}  // namespace game
