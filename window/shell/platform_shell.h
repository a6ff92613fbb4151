#pragma once

#ifdef _WIN32
#include "windows_shell.h"
using PlatformShell = shell::WindowsShell;
#else
#include "desktop_shell.h"
using PlatformShell = shell::DesktopShell;
#endif
