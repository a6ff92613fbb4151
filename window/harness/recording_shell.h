#pragma once

#include "shell.h"

#include <QList>
#include <QTest>

#include <string>

// One request for the website, as the shell was asked it.
struct SiteRequest {
    enum class Way { Default, Explorer };
    Way way;
    std::uintptr_t owner;
    std::string address;

    bool operator==(const SiteRequest&) const = default;
};

// Lets a failed comparison say which requests differ.
inline char* toString(const SiteRequest& r)
{
    return QTest::toString(QStringLiteral("%1(owner %2, %3)")
                               .arg(r.way == SiteRequest::Way::Default ? "OpenSiteDefault" : "OpenSiteExplorer")
                               .arg(r.owner)
                               .arg(QString::fromStdString(r.address)));
}

// A shell that keeps every request instead of opening anything.
class RecordingShell final : public shell::Shell {
public:
    void OpenSiteDefault(std::uintptr_t owner, std::string_view address) override
    {
        requests.append({SiteRequest::Way::Default, owner, std::string(address)});
    }
    void OpenSiteExplorer(std::uintptr_t owner, std::string_view address) override
    {
        requests.append({SiteRequest::Way::Explorer, owner, std::string(address)});
    }

    QList<SiteRequest> requests;
};
