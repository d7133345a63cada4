// What the capture controls do when the user changes them: the switches, pop-ups, combo boxes
// and colour wells, the text handler of the watched fields, the clip state refresh, and the one
// revalidation that keeps the field colours and the take command current.
#include "AppDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <iterator>

#include "capture/controller/FieldColor.h"

namespace {

// What every capture control action does after its own change: a new preview, then the field
// colours, the clip state and the take command brought up to date.
void previewAndRevalidate(AppDelegate &c)
{
    c.setPreview();
    c.revalidateControls();
}

// The glow and override switches stay off while the mouse switch is off.
void keepOffWithoutMouse(const QCheckBox *mouseSwitch, QCheckBox *clicked)
{
    if (!mouseSwitch->isChecked())
        clicked->setChecked(false);
}

} // namespace

void AppDelegate::mouse1Clicked(QObject *)
{
    if (!mouseButton1->isChecked()) {
        glowButton1->setChecked(false);
        overrideButton1->setChecked(false);
    }
    previewAndRevalidate(*this);
}

void AppDelegate::override1Clicked(QObject *)
{
    keepOffWithoutMouse(mouseButton1, overrideButton1);
    previewAndRevalidate(*this);
}

void AppDelegate::glow1Clicked(QObject *)
{
    keepOffWithoutMouse(mouseButton1, glowButton1);
    previewAndRevalidate(*this);
}

void AppDelegate::mousePopSelected(QObject *)
{
    previewAndRevalidate(*this);
}

void AppDelegate::glowPopSelected(QObject *)
{
    previewAndRevalidate(*this);
}

// A size picked from a combo box's list is checked as a typed one is.
void AppDelegate::size1aChanged(QObject *)
{
    previewAndRevalidate(*this);
}

void AppDelegate::size1bChanged(QObject *)
{
    previewAndRevalidate(*this);
}

void AppDelegate::size1cChanged(QObject *)
{
    previewAndRevalidate(*this);
}

void AppDelegate::color1aSelected(QObject *)
{
    previewAndRevalidate(*this);
}

void AppDelegate::color1bSelected(QObject *)
{
    previewAndRevalidate(*this);
}

void AppDelegate::color1dSelected(QObject *)
{
    previewAndRevalidate(*this);
}

void AppDelegate::startPopup1Selected(QObject *)
{
    previewAndRevalidate(*this);
}

void AppDelegate::color1cSelected(QObject *)
{
    previewAndRevalidate(*this);
}

void AppDelegate::clipButton1Clicked(QObject *)
{
    previewAndRevalidate(*this);
}

void AppDelegate::controlTextDidChange(QObject *field)
{
    const QObject *watched[]
        = {sizeCombobox1a, sizeCombobox1b, sizeCombobox1c, xField1,     yField1,
           fileField1,     pointField1a,   pointField1b,   sizeField1a, sizeField1b};
    if (std::find(std::begin(watched), std::end(watched), field) == std::end(watched))
        return;
    // Typing a file name makes no new capture. Keystrokes that arrive together share one
    // rebuild, so typing never waits for more than one preview.
    if (field != fileField1)
        requestPreview();
    revalidateControls();
}

void AppDelegate::revalidateControls()
{
    // Each field is checked as it is when typed in, whichever control changed.
    const struct
    {
        QWidget *field;
        bool valid;
    } checks[] = {
        {sizeCombobox1a, validateFill()},
        {sizeCombobox1b, validateGlow()},
        {sizeCombobox1c, validateShadow()},
        {xField1, validatePostion(xField1->text())},
        {yField1, validatePostion(yField1->text())},
        {fileField1, validateName4(fileField1->text(), 1)},
    };
    for (const auto &check : checks)
        setFieldTextColor(check.field, check.valid);
    validateClip(); // colours the four clip fields
    validateTakeScreenshot(); // shows or hides the file name's warning
}

void AppDelegate::validateClip()
{
    const bool usable = canClip();
    invalidView4->setVisible(!usable && clipButton1->isChecked());
    setMenuItemEnabled(presetAdd, usable);
    addButton1->setEnabled(usable);
}
