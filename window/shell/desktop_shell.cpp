#include "desktop_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace shell {

void DesktopShell::Execute(const Request& request)
{
    const QString file = QString::fromStdString(request.file);
    if (request.operation == "open") {
        QDesktopServices::openUrl(QUrl(file));
    } else if (request.operation.empty()) {
        QStringList arguments;
        if (!request.parameters.empty())
            arguments << QString::fromStdString(request.parameters);
        QProcess::startDetached(file, arguments);
    }
}

} // namespace shell
