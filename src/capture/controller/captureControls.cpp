// What the capture controls do when the user changes them: the switches, pop-ups, combo boxes
// and colour wells, the text handler of the watched fields, and the clip state refresh.
#include "AppDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "capture/controller/FieldColor.h"

void AppDelegate::mouse1Clicked(QObject *)
{
    if (!mouseButton1->isChecked()) {
        glowButton1->setChecked(false);
        overrideButton1->setChecked(false);
    }
    setPreview();
}

namespace {

// The glow and override switches stay off while the mouse switch is off.
void keepOffWithoutMouse(const QCheckBox *mouseSwitch, QCheckBox *clicked)
{
    if (!mouseSwitch->isChecked())
        clicked->setChecked(false);
}

} // namespace

void AppDelegate::override1Clicked(QObject *)
{
    keepOffWithoutMouse(mouseButton1, overrideButton1);
    setPreview();
    validateTakeScreenshot();
}

void AppDelegate::glow1Clicked(QObject *)
{
    keepOffWithoutMouse(mouseButton1, glowButton1);
    setPreview();
    validateTakeScreenshot();
}

void AppDelegate::mousePopSelected(QObject *)
{
    setPreview();
}

void AppDelegate::glowPopSelected(QObject *)
{
    setPreview();
}

void AppDelegate::size1aChanged(QObject *)
{
    setPreview();
}

void AppDelegate::size1bChanged(QObject *)
{
    setPreview();
}

void AppDelegate::size1cChanged(QObject *)
{
    setPreview();
}

void AppDelegate::color1aSelected(QObject *)
{
    setPreview();
}

void AppDelegate::color1bSelected(QObject *)
{
    setPreview();
}

void AppDelegate::color1dSelected(QObject *)
{
    setPreview();
}

void AppDelegate::startPopup1Selected(QObject *)
{
    validateClip();
    setPreview();
    validateTakeScreenshot();
}

void AppDelegate::color1cSelected(QObject *)
{
    validateClip();
    setPreview();
}

void AppDelegate::clipButton1Clicked(QObject *)
{
    validateClip();
    setPreview();
}

void AppDelegate::controlTextDidChange(QObject *field)
{
    enum class Then { PreviewAndTake, TakeOnly, PreviewClipAndTake };
    struct Check
    {
        bool valid;
        Then then;
    };
    // Only the edited field's check runs.
    const auto check = [&]() -> std::optional<Check> {
        if (field == sizeCombobox1a)
            return Check {validateFill(), Then::PreviewAndTake};
        if (field == sizeCombobox1b)
            return Check {validateGlow(), Then::PreviewAndTake};
        if (field == sizeCombobox1c)
            return Check {validateShadow(), Then::PreviewAndTake};
        if (field == xField1)
            return Check {validatePostion(xField1->text()), Then::PreviewAndTake};
        if (field == yField1)
            return Check {validatePostion(yField1->text()), Then::PreviewAndTake};
        if (field == fileField1)
            return Check {validateName4(fileField1->text(), 1), Then::TakeOnly};
        if (field == pointField1a)
            return Check {validatePoint1a(), Then::PreviewClipAndTake};
        if (field == pointField1b)
            return Check {validatePoint1b(), Then::PreviewClipAndTake};
        if (field == sizeField1a)
            return Check {validateSize1a(), Then::PreviewClipAndTake};
        if (field == sizeField1b)
            return Check {validateSize1b(), Then::PreviewClipAndTake};
        return std::nullopt;
    }();
    if (!check)
        return;

    setFieldTextColor(qobject_cast<QWidget *>(field), check->valid);
    if (field == fileField1)
        invalidView2->setVisible(!check->valid);
    if (check->then != Then::TakeOnly)
        setPreview();
    if (check->then == Then::PreviewClipAndTake)
        validateClip();
    validateTakeScreenshot();
}

void AppDelegate::validateClip()
{
    const bool usable = canClip();
    invalidView4->setVisible(!usable && clipButton1->isChecked());
    setMenuItemEnabled(presetAdd, usable);
    addButton1->setEnabled(usable);
}
