#pragma once

#include <cstdint>
#include <string_view>

namespace shell {

// The two ways the program asks the platform's shell to show its website.
// Both are fire-and-forget: nothing is reported back, and a failure changes
// nothing in the program. `owner` is the asking window's native handle.
class Shell {
public:
    virtual ~Shell() = default;

    // The user's default handler of https addresses opens the address.
    virtual void OpenSiteDefault(std::uintptr_t owner, std::string_view address) = 0;

    // A web browser is started on the address: Internet Explorer on Windows.
    virtual void OpenSiteExplorer(std::uintptr_t owner, std::string_view address) = 0;
};

} // namespace shell
