#pragma once

#include "shell.h"

namespace shell {

// The shell of the platform the program was built for: windows_shell.cpp on
// Windows, desktop_shell.cpp on other desktops.
class PlatformShell final : public Shell {
public:
    void OpenSiteDefault(std::uintptr_t owner, std::string_view address) override;
    void OpenSiteExplorer(std::uintptr_t owner, std::string_view address) override;
};

} // namespace shell
