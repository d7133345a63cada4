/*
 * Fills and selects pop-up menus, lists the check boxes and shows status messages for the store's
 * controller code. A failure message passes from its key through showFailureText() to
 * showStatus(), and a timer then hides it.
 */
#include "store/controller/StoreControls.h"

#include "AppDelegate.h"
#include "shell/Localized.h"
#include "toolkit/FileOps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace store {

void setFolderPopup(QComboBox *popup, const QString &folder, const QString &otherTitle)
{
    // Drops the items of an earlier call, so the folder stays item 0 and the other entry item 1.
    popup->clear();
    popup->setIconSize(QSize(16, 16));
    const QFileIconProvider icons;
    popup->addItem(icons.icon(QFileInfo(folder)), toolkit::getlastpath(folder));
    popup->addItem(otherTitle);
    popup->setCurrentIndex(0);
}

QList<QCheckBox *> generalCheckboxes(const AppDelegate &c)
{
    return {c.generalCheckbox01p, c.generalCheckbox02p, c.generalCheckbox03p, c.generalCheckbox04p,
            c.generalCheckbox05p, c.generalCheckbox06p, c.generalCheckbox07p, c.generalCheckbox08p,
            c.generalCheckbox09p, c.generalCheckbox10p, c.generalCheckbox11p, c.generalCheckbox12p};
}

void selectClamped(QComboBox *popup, int index)
{
    // An empty pop-up has no valid index: the bounds below would be 0 and -1.
    if (popup->count() == 0)
        return;
    // With three items, a stored 7 selects item 2 and a stored -1 selects item 0.
    popup->setCurrentIndex(qBound(0, index, popup->count() - 1));
}

void showStatus(QLabel *label, const QString &text, double red, double green, double blue)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgbF(float(red), float(green), float(blue)));
    label->setPalette(palette);
    // Keeps characters such as < in the text from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->show();
}

void showFailureMessage(AppDelegate &controller, const QString &key)
{
    showFailureText(controller, localized(key));
}

void showFailureText(AppDelegate &controller, const QString &text)
{
    constexpr int failureMessageMs = 4000;
    showStatus(controller.statusLabel1, text, 1, 0, 0);
    // The controller is the timer's context object, so the call is dropped if the controller is
    // destroyed first.
    QTimer::singleShot(failureMessageMs, &controller, &AppDelegate::hideStatus1a);
}

} // namespace store
