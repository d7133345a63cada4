// The introduction's page badge: the number on a square of one colour, cut to a disc.
#include "AppDelegate.h"

#include "shell/PageBadge.h"

Picture AppDelegate::stringImage7(const QString &text, const QColor &color)
{
    // The display font is made anew for every badge; without it the text system's usual face
    // draws the number.
    const std::optional<QFont> font = fontFromBundle_withHeight(
        QStringLiteral("Univercity"), shell::pageBadgeFontHeight, QStringLiteral("otf"));
    return shell::numberPicture(text, color, font);
}

Picture AppDelegate::roundCorners7(const Picture &picture, QSizeF radii)
{
    return shell::roundedPicture(picture, radii);
}
