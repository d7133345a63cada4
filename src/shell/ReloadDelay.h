#pragma once

// The preview refresh of the toolbar's reload item follows the tick of the Screenshot menu's
// reload items.
namespace shell {

enum class ReloadDelay : int {
    Now = 0,
    FiveSeconds = 5000,
    TenSeconds = 10000,
};

// "Now" ticked wins, then "after 5 seconds"; otherwise (the 10-second item ticked, or none)
// the refresh comes after 10 seconds.
ReloadDelay reloadDelay(bool nowTicked, bool fiveSecondsTicked);

constexpr int milliseconds(ReloadDelay delay)
{
    return static_cast<int>(delay);
}

} // namespace shell
