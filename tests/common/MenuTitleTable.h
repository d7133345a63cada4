#pragma once

#include <span>

// Every menu and menu item outlet with the key of its title, in the order the titles are set.
namespace shelltest {

struct KeyCase
{
    const char *outlet;
    const char *key;
};

std::span<const KeyCase> menuTitleTable();

} // namespace shelltest
