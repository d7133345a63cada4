// The introduction window: paging through its twenty pages, the don't-show box and closing.
#include "AppDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "shell/Bundle.h"
#include "shell/IntroductionPages.h"
#include "shell/Localized.h"
#include "store/PreferenceSlots.h"

void AppDelegate::showIntroductionPage(qint64 page, const QColor &badgeColor)
{
    const std::optional<shell::IntroductionPage> row = shell::introductionPage(page);
    if (!row)
        return;
    // A picture missing from the bundle leaves the view empty.
    const QImage picture = shell::bundleImage(row->picture);
    if (picture.isNull())
        introView7->clear();
    else
        introView7->setPixmap(QPixmap::fromImage(picture));
    introductionPage = page;
    introductionLabel7->setText(
        shell::introductionText(localized(row->textKey), row->nameArguments, appName));
    const Picture badge
        = roundCorners7(stringImage7(QString::number(page), badgeColor), QSizeF(16, 16));
    countView7->setPixmap(QPixmap::fromImage(badge.image));
}

namespace {

// Shows the page a turn leads to and sets the paging buttons it changes; no turn, no change.
void turnPage(AppDelegate &c, const std::optional<shell::PageTurn> &turn)
{
    if (!turn)
        return;
    c.showIntroductionPage(turn->page, shell::badgeColor(turn->badge).toQColor());
    if (turn->backEnabled)
        c.backButton7->setEnabled(*turn->backEnabled);
    if (turn->forwardEnabled)
        c.forwardButton7->setEnabled(*turn->forwardEnabled);
}

} // namespace

void AppDelegate::back7Clicked(QObject *)
{
    turnPage(*this, shell::turnBack(introductionPage));
}

void AppDelegate::forward7Clicked(QObject *)
{
    turnPage(*this, shell::turnForward(introductionPage));
}

void AppDelegate::dontshowClicked(QObject *sender)
{
    // The stored switch changes at once; the switch list in memory stays as it is, since every
    // later reader takes switch 02 from the table again.
    const auto *box = qobject_cast<QCheckBox *>(sender);
    const bool on = (box ? box : noshowButton7)->checkState() == Qt::Checked;
    generalCheckbox02p->setChecked(on);
    saveData2(store::switchText(on), store::switchField(store::GeneralSwitch::NoIntroduction));
}

void AppDelegate::introductionWillClose(QObject *)
{
    setMenuItemEnabled(appQuicktour, true);
}
