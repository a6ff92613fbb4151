#include "windows_shell.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace shell {
namespace {

std::wstring Wide(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

const wchar_t* OrNull(const std::wstring& text)
{
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

void WindowsShell::Execute(const Request& request)
{
    const std::wstring operation = Wide(request.operation);
    const std::wstring file = Wide(request.file);
    const std::wstring parameters = Wide(request.parameters);
    ShellExecuteW(reinterpret_cast<HWND>(request.owner), OrNull(operation), file.c_str(),
                  OrNull(parameters), nullptr, request.show == ShowCommand::Restore ? SW_RESTORE : SW_SHOW);
}

} // namespace shell
