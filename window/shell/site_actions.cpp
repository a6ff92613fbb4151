/*
 * Words each way of showing the site as one request: the address opened itself, or passed to a
 * browser as parameter.
 */
#include "site_actions.h"

void OpenSiteDefault(shell::Shell& shell, std::uintptr_t owner, std::string_view siteAddress)
{
    shell.Execute({owner, "open", std::string(siteAddress), "", shell::ShowCommand::Show});
}

void OpenSiteExplorer(shell::Shell& shell, std::uintptr_t owner, std::string_view siteAddress)
{
    shell.Execute({owner, "", "iexplore", std::string(siteAddress), shell::ShowCommand::Restore});
}
