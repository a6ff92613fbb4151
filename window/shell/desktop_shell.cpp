#include "platform_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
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

// Internet Explorer has no place here: this desktop's web browser stands in,
// as Debian's alternatives name it, or else whatever opens addresses. It is
// started directly with the address as its one argument, never through a
// command interpreter, so no text is ever read as a command.
void PlatformShell::OpenSiteExplorer(std::uintptr_t, std::string_view address)
{
    QString browser = QStandardPaths::findExecutable(QStringLiteral("x-www-browser"));
    if (browser.isEmpty())
        browser = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!browser.isEmpty())
        QProcess::startDetached(browser, {Text(address)});
}

} // namespace shell
