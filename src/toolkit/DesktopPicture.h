#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The picture the running desktop shows behind its windows, as the desktop itself reports it.
namespace toolkit {

// The desktops whose picture setting can be asked for, each in its own way.
enum class DesktopKind { Unknown, Gnome, Cinnamon, Mate, Xfce, Kde };

// The desktop named by an XDG_CURRENT_DESKTOP value: a ":"-separated list, the first name
// known here decides (Budgie, Unity and Ubuntu keep their picture in GNOME's settings).
DesktopKind desktopKind(const QString &currentDesktops);

// A file path from a setting's text: a file URL or a plain path; nothing for an empty one or a
// URL of another scheme.
std::optional<QString> picturePathFromSetting(const QString &setting);

// The path of the main screen's desktop picture as the desktop of that kind reports it: GNOME,
// Cinnamon and MATE through gsettings, Xfce through xfconf-query, KDE from its Plasma
// configuration in the configuration folder. Nothing when the desktop reports none, its command
// is missing, fails or does not answer within a few seconds.
std::optional<QString> desktopPicture(DesktopKind kind, const QString &configFolder);

// The same for the running desktop (XDG_CURRENT_DESKTOP, the user's configuration folder).
std::optional<QString> currentDesktopPicture();

} // namespace toolkit
