#pragma once
// Opening a web link in whatever the platform offers for it (a browser, the app store). The
// game only hands links over; where they go is the platform's business.

#include <string_view>

namespace outpost::engine {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(std::string_view link) = 0;
};

}  // namespace outpost::engine
