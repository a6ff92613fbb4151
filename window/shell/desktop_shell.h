#pragma once

#include "shell.h"

namespace shell {

// The shell's two requests done with the desktop's own means: an address is
// opened by the default handler, a program is started directly, never through
// a command interpreter, so no text is ever read as a command.
class DesktopShell final : public Shell {
public:
    void Execute(const Request& request) override;
};

} // namespace shell
