#include "toolkit/ButtonTitle.h"

#include "toolkit/Fonts.h"

#include <QAbstractButton>
#include <QPalette>

#include <cmath>

namespace toolkit {

void styleButtonTitle(QAbstractButton &button, const QColor &color, const QString &fontName,
                      double pointSize)
{
    QPalette palette = button.palette();
    const QColor &title = color;
    // Check boxes draw their title in the window text colour, push buttons in the button text
    // colour; both are set, in every state, so every button kind shows it.
    palette.setColor(QPalette::WindowText, title);
    palette.setColor(QPalette::ButtonText, title);
    button.setPalette(palette);

    if (!fontFamilyResolves(fontName) || !std::isfinite(pointSize) || pointSize <= 0)
        return;
    QFont font = button.font();
    const QFont named(fontName);
    font.setFamily(named.family());
    font.setWeight(named.weight());
    font.setStyle(named.style());
    font.setPointSizeF(pointSize);
    button.setFont(font);
}

} // namespace toolkit
