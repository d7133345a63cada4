// The action binder: user signals reach the named slot with the control as sender; code that
// sets a control fires nothing; bad wiring is reported.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include "shell/ActionBinder.h"
#include "shell/OutletBinder.h"
#include "views/ColorWell.h"

namespace {

// Logs the slot and the sender in call order, so a test can compare the whole sequence at once.
// Q_OBJECT makes the slots findable by name, and as the class lives in a .cpp file, the moc output
// is included at the end.
class Recorder : public QObject
{
    Q_OBJECT

public:
    QList<std::pair<QString, QObject *>> calls;
    // Outside the sliders' ranges used here, so a slot that never ran cannot look like a value.
    int sliderValue = -1;

public slots:
    void clicked1(QObject *sender) { calls.append({QStringLiteral("clicked1"), sender}); }
    void picked(QObject *sender) { calls.append({QStringLiteral("picked"), sender}); }
    void typed(QObject *sender) { calls.append({QStringLiteral("typed"), sender}); }
    void moved(QObject *sender)
    {
        // Reads the value during the call, which is what a real action would see. Wire only
        // sliders to this slot: for another sender the cast gives null.
        sliderValue = qobject_cast<QSlider *>(sender)->value();
        calls.append({QStringLiteral("moved"), sender});
    }
    void endOfAlert_contextInfo10(QObject *sender)
    {
        calls.append({QStringLiteral("end"), sender});
    }
};

// Taken as the parts between colons, "endOfAlert::contextInfo10:" gives endOfAlert, an empty part
// and contextInfo10. Empty parts vanish and the rest are joined with an underscore, so any run of
// trailing colons leaves a single keyword unchanged.
TEST(SelectorNames, DropColonsAndJoinLaterKeywords)
{
    const std::pair<const char *, const char *> cases[] = {
        {"takeScreenshot:", "takeScreenshot"},
        {"back7Clicked:", "back7Clicked"},
        {"endOfAlert::contextInfo10:", "endOfAlert_contextInfo10"},
        {"imageResize:newSize:", "imageResize_newSize"},
        {"exportImages1:::::", "exportImages1"},
        {"", ""},
    };
    for (const auto &[selector, slot] : cases)
        EXPECT_EQ(shell::slotNameForSelector(QLatin1String(selector)), QLatin1String(slot))
            << selector;
}

class Binding : public ::testing::Test
{
protected:
    // Makes a control the way an interface file delivers it: a named child of the root with its
    // selector in the "action" property. Call it before bindActions(), which reads that property.
    // The root owns the control.
    template<class T>
    T *control(const char *name, const char *selector)
    {
        auto *widget = new T(&root);
        widget->setObjectName(QLatin1String(name));
        widget->setProperty("action", QLatin1String(selector));
        return widget;
    }

    QWidget root;
    Recorder recorder;
};

TEST_F(Binding, UserSignalsReachTheSlotWithTheSender)
{
    auto *button = control<QPushButton>("b", "clicked1:");
    auto *box = control<QCheckBox>("c", "clicked1:");
    auto *popup = control<QComboBox>("p", "picked:");
    popup->addItems({"one", "two"});
    auto *field = control<QLineEdit>("f", "typed:");
    auto *well = control<ColorWell>("w", "picked:");
    auto *item = new QAction(&root);
    item->setProperty("action", QStringLiteral("endOfAlert::contextInfo10:"));

    ASSERT_TRUE(shell::bindActions({&root}, &recorder).isEmpty());
    button->click();
    box->click();
    // Qt emits activated and textEdited for user input and not for changes made by code, so the
    // test emits them itself to play the user.
    emit popup->activated(1);
    emit field->textEdited(QStringLiteral("x"));
    well->chooseColor(Qt::red);
    item->trigger();

    // One entry for each gesture, in order. The check box's click also toggles it, yet it must
    // give one call and not two.
    const QList<std::pair<QString, QObject *>> expected = {
        {"clicked1", button}, {"clicked1", box}, {"picked", popup},
        {"typed", field},     {"picked", well},  {"end", item},
    };
    EXPECT_EQ(recorder.calls, expected);
}

// Code that changes a control must not run its action.
TEST_F(Binding, ProgrammaticChangesFireNothing)
{
    auto *box = control<QCheckBox>("c", "clicked1:");
    auto *popup = control<QComboBox>("p", "picked:");
    auto *field = control<QLineEdit>("f", "typed:");
    auto *well = control<ColorWell>("w", "picked:");
    auto *slider = control<QSlider>("s", "moved:");
    auto *item = new QAction(&root);
    item->setCheckable(true);
    item->setProperty("action", QStringLiteral("clicked1:"));
    ASSERT_TRUE(shell::bindActions({&root}, &recorder).isEmpty());

    // These calls make Qt emit change signals such as toggled, currentIndexChanged, textChanged
    // and valueChanged. An action bound to one of those would run here.
    box->setChecked(true);
    popup->addItems({"one", "two"});
    popup->setCurrentIndex(1);
    field->setText(QStringLiteral("typed by code"));
    well->setColor(Color {0, 0, 1, 1});
    slider->setValue(40);
    item->setChecked(true);
    // Gives a queued call the chance to arrive before the list is found empty.
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.calls.isEmpty());
}

// The colour well's button click opens the dialog; only the chosen colour is the action.
TEST_F(Binding, ColourWellActsOnItsOwnSignalOnly)
{
    auto *well = control<ColorWell>("w", "picked:");
    ASSERT_TRUE(shell::bindActions({&root}, &recorder).isEmpty());
    emit well->colorChosen();
    ASSERT_EQ(recorder.calls.size(), 1);
    EXPECT_EQ(recorder.calls.first().first, QStringLiteral("picked"));
}

// The slider's action sees the value the user moved it to.
TEST_F(Binding, SliderActionSeesTheNewValue)
{
    auto *slider = control<QSlider>("s", "moved:");
    slider->setRange(0, 100);
    slider->setSingleStep(5);
    slider->setValue(50);
    ASSERT_TRUE(shell::bindActions({&root}, &recorder).isEmpty());
    // One step up from 50 is 55. Qt emits actionTriggered before value() changes, so a slot run
    // directly from that signal would still read 50.
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Lets a call that was put off until the value is set arrive.
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.calls.size(), 1);
    EXPECT_EQ(recorder.sliderValue, 55);
}

// Two different faults: a button whose slot does not exist, and a plain widget that has no user
// signal to bind. Both are reported, so the first does not end the binding.
TEST_F(Binding, BadWiringIsReportedByName)
{
    control<QPushButton>("lonely", "noSuchSlot:");
    auto *plain = new QWidget(&root);
    plain->setObjectName(QStringLiteral("plain"));
    plain->setProperty("action", QStringLiteral("clicked1:"));
    const QStringList errors = shell::bindActions({&root}, &recorder);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors.at(0).contains(QLatin1String("lonely")));
    // The message gives the full slot signature looked for, with the sender parameter.
    EXPECT_TRUE(errors.at(0).contains(QLatin1String("noSuchSlot(QObject*)")));
    EXPECT_TRUE(errors.at(1).contains(QLatin1String("plain")));
}

TEST(Outlets, MissingAndMistypedOutletsAreNamed)
{
    QWidget root;
    auto *field = new QLineEdit(&root);
    field->setObjectName(QStringLiteral("xField1"));
    shell::OutletBinder binder({&root});
    QLineEdit *found = nullptr;
    QComboBox *mistyped = nullptr;
    QLabel *missing = nullptr;
    binder.bind("xField1", found);
    // The same name is bound again through a pointer of another type. The pointer's type sets the
    // expected kind, so this one stays null and is reported.
    binder.bind("xField1", mistyped);
    binder.bind("statusLabel1", missing);
    EXPECT_EQ(found, field);
    EXPECT_EQ(mistyped, nullptr);
    EXPECT_EQ(missing, nullptr);
    const QStringList errors = binder.errors();
    // Errors keep the order of the bind() calls; the successful first one adds none.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors.at(0), QStringLiteral("outlet xField1 is a QLineEdit, expected a QComboBox"));
    EXPECT_EQ(errors.at(1),
              QStringLiteral("outlet statusLabel1 is missing from the interface files"));
}

} // namespace

#include "ActionBinderTest.moc"
