/*
 * Converts the UTF-8 address to UTF-16 and passes it to ShellExecuteW, whose result is dropped.
 */
#include "platform_shell.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace shell {
namespace {

std::wstring Wide(std::string_view utf8)
{
    // MultiByteToWideChar fails on a zero length, so empty text returns early.
    if (utf8.empty())
        return {};
    // This call only measures; the explicit length is needed because a string_view may lack a
    // terminator.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

HWND Window(std::uintptr_t owner)
{
    return reinterpret_cast<HWND>(owner);
}

} // namespace

void PlatformShell::OpenSiteDefault(std::uintptr_t owner, std::string_view address)
{
    ShellExecuteW(Window(owner), L"open", Wide(address).c_str(), nullptr, nullptr, SW_SHOW);
}

void PlatformShell::OpenSiteExplorer(std::uintptr_t owner, std::string_view address)
{
    ShellExecuteW(Window(owner), nullptr, L"iexplore", Wide(address).c_str(), nullptr, SW_RESTORE);
}

} // namespace shell
