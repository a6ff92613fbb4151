#pragma once

#include "shell.h"

namespace shell {

// Hands each request to the Windows shell as it is.
class WindowsShell final : public Shell {
public:
    void Execute(const Request& request) override;
};

} // namespace shell
