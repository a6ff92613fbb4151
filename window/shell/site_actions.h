#pragma once

#include "shell.h"

#include <string_view>

// Opens the site with the user's default handler of https addresses.
void OpenSiteDefault(shell::Shell& shell, std::uintptr_t owner, std::string_view siteAddress);

// Starts Internet Explorer on the site.
void OpenSiteExplorer(shell::Shell& shell, std::uintptr_t owner, std::string_view siteAddress);
