#include "platform_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace shell {
namespace {

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

void PlatformShell::OpenSiteDefault(std::uintptr_t, std::string_view address)
{
    QDesktopServices::openUrl(QUrl(Text(address)));
}

// The program is started directly with the address as its one argument,
// never through a command interpreter, so no text is ever read as a command.
void PlatformShell::OpenSiteExplorer(std::uintptr_t, std::string_view address)
{
    QProcess::startDetached(QStringLiteral("iexplore"), {Text(address)});
}

} // namespace shell
