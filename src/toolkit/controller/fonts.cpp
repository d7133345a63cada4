// The controller's button titles and the bundle font.
#include "AppDelegate.h"

#include "shell/Bundle.h"
#include "toolkit/ButtonTitle.h"
#include "toolkit/Fonts.h"

#include <QAbstractButton>

void AppDelegate::setButtonText(const QColor &color, const QString &fontName, double size,
                                QAbstractButton *button)
{
    // Without a button there is nothing to style, so null is skipped before the dereference.
    if (button)
        toolkit::styleButtonTitle(*button, color, fontName, size);
}

std::optional<QFont> AppDelegate::fontFromBundle_withHeight(const QString &name, double height,
                                                            const QString &type)
{
    const QString path = shell::bundleResourcePath(name, type);
    // An empty path means the bundle gave no file for this name and type; the caller then gets an
    // empty optional and no font file is read.
    if (path.isEmpty())
        return {};
    return toolkit::fontFromFile(path, height);
}
