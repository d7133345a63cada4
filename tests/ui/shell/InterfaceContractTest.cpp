// The interface files against the controller: every outlet exists with the kind the controller
// expects, every action names a controller slot, the program's views are made as themselves,
// and the items, tags and ticks the interface files set are there.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMetaMethod>
#include <QSet>
#include <QTabWidget>
#include <QToolBar>

#include "AppDelegate.h"
#include "shell/ActionBinder.h"
#include "shell/Bundle.h"
#include "shell/InterfaceLoader.h"
#include "views/ProgramViews.h"

namespace {

// Each name stands for ":/ui/<name>.ui". A new interface file has to be added here, or the tests
// on this fixture will not see its objects.
const char *const interfaceFiles[] = {"MainWindow", "Preferences",  "Export",    "Countdown",
                                      "Marker",     "Introduction", "Gradation", "Search"};

// Loads every interface file with the program's views registered; the roots are owned by the
// fixture.
class InterfaceFiles : public ::testing::Test
{
protected:
    // Loads in a fixed order: bundle, view classes, files. A failed ASSERT in SetUp also keeps the
    // test body from running, so the tests can count on a full set of roots.
    void SetUp() override
    {
        shell::initBundle();
        // Registered before the first file is loaded, so that the loader can make the program's
        // own classes by name.
        for (const views::ViewClass &viewClass : views::programViewClasses())
            shell::registerViewClass(QLatin1String(viewClass.name), viewClass.make);
        shell::InterfaceLoader loader;
        QStringList errors;
        for (const char *file : interfaceFiles) {
            QWidget *root = loader.loadInterface(
                QStringLiteral(":/ui/%1.ui").arg(QLatin1String(file)), errors);
            // The error list is shared by the whole loop, so the message can also hold what
            // earlier files reported.
            ASSERT_NE(root, nullptr)
                << file << ": " << errors.join(QLatin1Char('\n')).toStdString();
            // The unique_ptr takes over the bare pointer from the loader, and the widget is
            // deleted with the fixture.
            roots.emplace_back(root);
        }
    }

    // Gives the first match in the order of the files, or null. A second object with the same name
    // would stay hidden behind the first, which is why ObjectNamesAreUnique matters to the other
    // tests.
    QObject *find(const QString &name) const
    {
        for (const auto &root : roots) {
            // findChild() searches descendants and not the widget itself, and several outlets,
            // such as the windows, may be roots.
            if (root->objectName() == name)
                return root.get();
            if (QObject *child = root->findChild<QObject *>(name))
                return child;
        }
        return nullptr;
    }

    // The roots with their descendants at every depth. This includes unnamed objects and the ones
    // Qt creates inside its own widgets, so callers have to filter what they do not mean.
    QList<QObject *> allObjects() const
    {
        QList<QObject *> objects;
        for (const auto &root : roots) {
            objects << root.get();
            objects << root->findChildren<QObject *>();
        }
        return objects;
    }

    // One root for each interface file, in the order of interfaceFiles.
    std::vector<std::unique_ptr<QWidget>> roots;
};

// Holds bare pointers, so both texts must outlive the list: use literals or static storage.
struct Outlet
{
    const char *name;
    // The exact class name, upper and lower case included, as the object's meta-object reports it.
    const char *className;
};

// Joins a written table with names that share a kind or follow a pattern. An outlet added to the
// controller needs an entry here to be checked.
QList<Outlet> expectedOutlets()
{
    // Names whose kind has to be written out one by one. Sub-menus are listed as QMenu and not as
    // the QAction that opens them, because the name belongs to the menu.
    QList<Outlet> outlets = {
        // windows and sheet contents
        {"window", "QMainWindow"},
        {"gradationWindow", "QWidget"},
        {"searchWindow", "BackView1"},
        {"introductionWindow", "BackView1"},
        {"delayWindow4", "BackgroundView3"},
        {"markerWindow5", "BackgroundView3"},
        {"accessoryView1p", "QWidget"},
        {"accessoryView3", "QWidget"},
        // main window views
        {"backgroundview10", "BackgroundView10"},
        {"displayview", "displayView"},
        {"parentView1", "QWidget"},
        {"leftView1", "QWidget"},
        {"middleView1", "QWidget"},
        {"rightView1", "QWidget"},
        // main window controls
        {"mouseButton1", "QCheckBox"},
        {"overrideButton1", "QCheckBox"},
        {"glowButton1", "QCheckBox"},
        {"writeButton1", "QCheckBox"},
        {"clipButton1", "QCheckBox"},
        {"delayButton1", "QCheckBox"},
        {"selectButton1", "QPushButton"},
        {"showButton1", "QPushButton"},
        {"addButton1", "QPushButton"},
        {"deleteButton1", "QPushButton"},
        {"cursorPButton1", "QComboBox"},
        {"glowPButton1", "QComboBox"},
        {"startPButton1", "QComboBox"},
        {"delayPButton1", "QComboBox"},
        {"formatPButton1", "QComboBox"},
        {"compressPButton1", "QComboBox"},
        {"scalePButton1", "QComboBox"},
        {"presetPButton1", "QComboBox"},
        {"sizeCombobox1a", "QComboBox"},
        {"sizeCombobox1b", "QComboBox"},
        {"sizeCombobox1c", "QComboBox"},
        {"colorButton1a", "ColorWell"},
        {"colorButton1b", "ColorWell"},
        {"colorButton1c", "ColorWell"},
        {"colorButton1d", "ColorWell"},
        {"pointField1a", "QLineEdit"},
        {"pointField1b", "QLineEdit"},
        {"sizeField1a", "QLineEdit"},
        {"sizeField1b", "QLineEdit"},
        {"xField1", "QLineEdit"},
        {"yField1", "QLineEdit"},
        {"fileField1", "QLineEdit"},
        {"pathControl1", "QLineEdit"},
        {"displayField1", "QLineEdit"},
        {"invalidView1", "QLabel"},
        {"invalidView2", "QLabel"},
        {"invalidView4", "QLabel"},
        {"statusLabel1", "QLabel"},
        {"positionLabel1", "QLabel"},
        // preferences sheet
        {"tabView1p", "QTabWidget"},
        {"openBox1p", "QGroupBox"},
        {"exportBox1p", "QGroupBox"},
        {"cursorBox1p", "QGroupBox"},
        {"exportingBox1p", "QGroupBox"},
        {"boxLabel1p", "QLabel"},
        {"boxLabel2p", "QLabel"},
        {"boxLabel3p", "QLabel"},
        {"warnLabel3p", "QLabel"},
        {"exportingLabel1p", "QLabel"},
        {"exportingLabel2p", "QLabel"},
        {"compressLabel2p", "QLabel"},
        {"somechangesLabel1", "QLabel"},
        {"openField1p", "QLineEdit"},
        {"destField2p", "QLineEdit"},
        {"cursorField3p", "QLineEdit"},
        {"systempopup1p", "QComboBox"},
        {"systempopup2p", "QComboBox"},
        {"systempopup3p", "QComboBox"},
        {"exportPopup1p", "QComboBox"},
        {"defaultButton1p", "QPushButton"},
        {"defaultButton2p", "QPushButton"},
        {"dismissButton1p", "QPushButton"},
        {"closeButton1p", "QPushButton"},
        {"saveButton1p", "QPushButton"},
        {"compressSlider2p", "QSlider"},
        // export sheet
        {"exportPopup3", "QComboBox"},
        {"compressSlider3", "QSlider"},
        {"compressLabel3", "QLabel"},
        {"accessoryLabel3a", "QLabel"},
        {"accessoryLabel3b", "QLabel"},
        {"accessoryLabel3c", "QLabel"},
        {"cancelButton3", "QPushButton"},
        {"nextButton3", "QPushButton"},
        // countdown, marker and introduction
        {"countview", "countView"},
        {"abortLabel4", "QLabel"},
        {"markview", "markView"},
        {"introView7", "QLabel"},
        {"introductionLabel7", "QLabel"},
        {"countView7", "QLabel"},
        {"backButton7", "QPushButton"},
        {"forwardButton7", "QPushButton"},
        {"noshowButton7", "QCheckBox"},
        // toolbar items
        {"preferencesToolbar", "QAction"},
        {"saveshotToolbar", "QAction"},
        {"reloadToolbar", "QAction"},
        // menus and the items that hold sub-menus
        {"fileMenu", "QMenu"},
        {"editMenu", "QMenu"},
        {"presetMenu", "QMenu"},
        {"markerMenu", "QMenu"},
        {"screenshotMenu", "QMenu"},
        {"toolbarMenu", "QMenu"},
        {"windowMenu", "QMenu"},
        {"helpMenu", "QMenu"},
        {"editFind", "QMenu"},
        {"editSpelling", "QMenu"},
        {"editSubstitute", "QMenu"},
        {"editTransform", "QMenu"},
        {"editSpeech", "QMenu"},
        {"markerColors", "QMenu"},
    };
    // Plain menu items, expected to be QAction. Their number enters the total checked in
    // EveryOutletExistsWithItsKind, so adding or removing one changes that total too.
    static const char *const menuItems[] = {
        "appAbout",
        "appPreferences",
        "appQuicktour",
        "appSavesettings",
        "appLoadsettings",
        "appDefaultsettings",
        "appServices",
        "appHideapp",
        "appHideothers",
        "appShowall",
        "appQuit",
        "fileNew",
        "fileOpen",
        "fileClose",
        "fileSave",
        "fileSaveAs",
        "fileExport",
        "filePrintsetup",
        "filePrint",
        "editUndo",
        "editRedo",
        "editCut",
        "editCopy",
        "editPaste",
        "editPastematch",
        "editDelete",
        "editSelectall",
        "editFindfind",
        "editFindreplace",
        "editFindnext",
        "editFindprev",
        "editFinduseselect",
        "editFindjump",
        "editSpellshow",
        "editSpellcheckdoc",
        "editSpellcheckspell",
        "editSpellcheckgrammar",
        "editSpellcorrect",
        "editSubstshow",
        "editSubstsmartcopy",
        "editSubstsmartquotes",
        "editSubstsmartdashes",
        "editSubstsmartlinks",
        "editSubstdata",
        "editSubsttext",
        "editTransupper",
        "editTranslower",
        "editTranscapital",
        "editSpeechstart",
        "editSpeechstop",
        "presetAdd",
        "presetDelete",
        "presetRename",
        "markerShow",
        "markerHide",
        "markerColor0",
        "markerColor1",
        "markerColor2",
        "markerColor3",
        "markerColor4",
        "screenshotPosition",
        "screenshotReload0",
        "screenshotReload1",
        "screenshotReload2",
        "screenshotTake",
        "toolbarShow",
        "toolbarCustomize",
        "windowMinimize",
        "windowZoom",
        "windowFocus",
        "windowShow",
        "windowBringfront",
        "helpUserguide",
        "helpSupport",
    };
    for (const char *item : menuItems)
        outlets.append(Outlet {item, "QAction"});
    static const char *const mainLabels[]
        = {"titleLabel1a", "titleLabel1b", "titleLabel1c", "titleLabel1d", "titleLabel1e"};
    for (const char *label : mainLabels)
        outlets.append(Outlet {label, "QLabel"});
    // Static because the outlets keep pointers into these byte arrays. With a local list those
    // pointers would dangle as soon as the function returned.
    static const QList<QByteArray> labelNames = [] {
        QList<QByteArray> names;
        // Eleven names, label1a to label1k.
        for (char c = 'a'; c <= 'k'; ++c)
            names << QByteArray("label1") + c;
        // Padded to two digits: 1 gives generalCheckbox01p and 12 gives generalCheckbox12p.
        for (int n = 1; n <= 12; ++n)
            names << QByteArray("generalCheckbox") + QByteArray::number(n).rightJustified(2, '0')
                    + "p";
        return names;
    }();
    // Iterates by const reference, so constData() points into the static list itself and not into
    // a copy that ends with the loop step.
    for (const QByteArray &name : labelNames)
        outlets.append(
            Outlet {name.constData(), name.startsWith("label") ? "QLabel" : "QCheckBox"});
    return outlets;
}

// Looks up each expected name across the loaded files and compares kinds, then checks the number
// of menu items as a guard on the list itself.
TEST_F(InterfaceFiles, EveryOutletExistsWithItsKind)
{
    const QList<Outlet> outlets = expectedOutlets();
    // 6 submenu items and 74 plain items make the menu's 80 item outlets.
    int menuItemOutlets = 0;
    for (const Outlet &outlet : outlets) {
        QObject *object = find(QLatin1String(outlet.name));
        // Stops here on a missing object, since the next line reads through the pointer.
        ASSERT_NE(object, nullptr) << outlet.name;
        // className() names the most derived class, so a subclass does not pass for its base: an
        // outlet listed as QWidget must be a plain QWidget.
        EXPECT_STREQ(object->metaObject()->className(), outlet.className) << outlet.name;
        const QString name = QLatin1String(outlet.name);
        // Leaves out the eight top-level menus, whose names end in "Menu", and the three toolbar
        // actions. Names such as toolbarShow only begin with the word and are still counted.
        if (!name.endsWith(QLatin1String("Menu")) && !name.endsWith(QLatin1String("Toolbar"))
            && (qobject_cast<QAction *>(object) || qobject_cast<QMenu *>(object)))
            ++menuItemOutlets;
    }
    // 74 + 6 = 80. An item dropped from the list would go unnoticed by the loop, but not by this
    // count.
    EXPECT_EQ(menuItemOutlets, 80);
}

// The controller's outlets and find() both look objects up by name, so a name used twice, even in
// two different files, would make the result depend on search order.
TEST_F(InterfaceFiles, ObjectNamesAreUnique)
{
    QSet<QString> seen;
    for (QObject *object : allObjects()) {
        const QString name = object->objectName();
        // Skips names that may repeat: empty ones, the "qt_" names Qt gives to parts of its own
        // widgets, and separators.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))
            || name == QLatin1String("separator"))
            continue;
        // Does not stop at the first clash, so one run lists them all.
        EXPECT_FALSE(seen.contains(name)) << name.toStdString() << " appears twice";
        seen.insert(name);
    }
}

// Goes from the files to the controller: whatever carries an "action" property must lead to a slot
// that exists. Whether it is the right slot is left to the next test.
TEST_F(InterfaceFiles, EveryActionNamesAControllerSlot)
{
    // The static meta-object is enough to look slots up, so no controller has to be created.
    const QMetaObject &controller = AppDelegate::staticMetaObject;
    int actions = 0;
    for (QObject *object : allObjects()) {
        // The property is invalid on objects that never set it, which passes over labels, layouts
        // and the like.
        const QVariant action = object->property("action");
        if (!action.isValid())
            continue;
        ++actions;
        const QString selector = action.toString();
        // The closing colon marks a selector with an argument, matching the one QObject pointer
        // the slots take.
        EXPECT_TRUE(selector.endsWith(QLatin1Char(':'))) << selector.toStdString();
        // Builds the signature as the meta-object spells it: "takeScreenshot:" becomes
        // "takeScreenshot(QObject*)". The lookup compares text, so a space before the star would
        // find nothing.
        const QByteArray slot
            = (shell::slotNameForSelector(selector) + QStringLiteral("(QObject*)")).toLatin1();
        const int index = controller.indexOfSlot(slot.constData());
        // indexOfSlot() gives -1 for an unknown slot, and the method read below needs a valid
        // index.
        ASSERT_GE(index, 0) << object->objectName().toStdString() << " -> " << slot.constData();
        // Private and protected slots have an index as well, so the access is checked separately.
        EXPECT_EQ(controller.method(index).access(), QMetaMethod::Public) << slot.constData();
    }
    // Without this the test would pass if the property were lost or renamed in the files.
    EXPECT_GT(actions, 0);
}

// Controls and items with the selector the controller's operations expect.
TEST_F(InterfaceFiles, ActionsAreWiredAsTheControllerExpects)
{
    // Catches a control wired to an existing but wrong slot, which the test above lets through.
    // The pairs are written out because the selectors follow no single rule: screenshotReload2
    // goes with reload20Screenshot: and clipButton1 with clipButton1Clicked:.
    const std::pair<const char *, const char *> wiring[] = {
        {"backButton7", "back7Clicked:"},
        {"forwardButton7", "forward7Clicked:"},
        {"noshowButton7", "dontshowClicked:"},
        {"preferencesToolbar", "toolPreferencesClicked:"},
        {"saveshotToolbar", "toolSaveShotClicked:"},
        {"reloadToolbar", "toolReloadClicked:"},
        {"appPreferences", "preferencesApp:"},
        {"appQuicktour", "quicktourApp:"},
        {"appSavesettings", "savesettingsApp:"},
        {"appLoadsettings", "loadsettingsApp:"},
        {"appDefaultsettings", "defaultsettingsApp:"},
        {"fileOpen", "openDocument:"},
        {"fileExport", "exportFile:"},
        {"filePrint", "printDocument:"},
        {"presetAdd", "addPreset:"},
        {"presetDelete", "deletePreset:"},
        {"presetRename", "renamePreset:"},
        {"markerShow", "showMarker:"},
        {"markerHide", "hideMarker:"},
        {"markerColor0", "color0Marker:"},
        {"markerColor4", "color4Marker:"},
        {"screenshotPosition", "positionScreenshot:"},
        {"screenshotReload0", "reload0Screenshot:"},
        {"screenshotReload1", "reload1Screenshot:"},
        {"screenshotReload2", "reload20Screenshot:"},
        {"screenshotTake", "takeScreenshot:"},
        {"windowFocus", "focusWindow:"},
        {"windowShow", "showWindow:"},
        {"helpSupport", "supportHelp:"},
        {"helpUserguide", "userguideHelp:"},
        {"mouseButton1", "mouse1Clicked:"},
        {"overrideButton1", "override1Clicked:"},
        {"glowButton1", "glow1Clicked:"},
        {"cursorPButton1", "mousePopSelected:"},
        {"glowPButton1", "glowPopSelected:"},
        {"sizeCombobox1a", "size1aChanged:"},
        {"sizeCombobox1b", "size1bChanged:"},
        {"sizeCombobox1c", "size1cChanged:"},
        {"colorButton1a", "color1aSelected:"},
        {"colorButton1b", "color1bSelected:"},
        {"colorButton1c", "color1cSelected:"},
        {"colorButton1d", "color1dSelected:"},
        {"startPButton1", "startPopup1Selected:"},
        {"clipButton1", "clipButton1Clicked:"},
        {"presetPButton1", "presetPopup1Selected:"},
        {"addButton1", "add1Clicked:"},
        {"deleteButton1", "delete1Clicked:"},
        {"selectButton1", "select1Clicked:"},
        {"showButton1", "show1Clicked:"},
        {"formatPButton1", "format1Selected:"},
        {"compressPButton1", "compress1Selected:"},
        {"systempopup1p", "systempop1pSelected:"},
        {"systempopup2p", "systempop2pSelected:"},
        {"systempopup3p", "systempop3pSelected:"},
        {"defaultButton1p", "default1pClicked:"},
        {"defaultButton2p", "default2pClicked:"},
        {"dismissButton1p", "dismiss1pClicked:"},
        {"compressSlider2p", "compress2pChanged:"},
        {"closeButton1p", "close1pClicked:"},
        {"saveButton1p", "save1pClicked:"},
        {"exportPopup3", "export3Selected:"},
        {"compressSlider3", "compress3Changed:"},
        {"cancelButton3", "cancel3Clicked:"},
        {"nextButton3", "next3Clicked:"},
    };
    for (const auto &[name, selector] : wiring) {
        QObject *object = find(QLatin1String(name));
        ASSERT_NE(object, nullptr) << name;
        // A missing property reads as an empty string, so a control without wiring fails here too.
        EXPECT_EQ(object->property("action").toString(), QLatin1String(selector)) << name;
    }
    // Standard items keep Qt's behaviour and switches read at use carry no action.
    for (const char *name : {"appQuit", "appAbout", "editCopy", "windowMinimize", "toolbarShow",
                             "writeButton1", "delayButton1", "delayPButton1", "scalePButton1"}) {
        QObject *object = find(QLatin1String(name));
        ASSERT_NE(object, nullptr) << name;
        // isValid() is stricter than comparing with an empty string: an "action" property that is
        // present but empty would still be valid and fail.
        EXPECT_FALSE(object->property("action").isValid()) << name;
    }
}

// Each registered class must appear at least once in the files under its own name. A class that is
// registered but unused, or one that was replaced by its base class when the file was loaded,
// fails.
TEST_F(InterfaceFiles, ProgramViewsAreMadeAsThemselves)
{
    QSet<QString> made;
    for (QObject *object : allObjects())
        made.insert(QLatin1String(object->metaObject()->className()));
    for (const views::ViewClass &viewClass : views::programViewClasses())
        EXPECT_TRUE(made.contains(QLatin1String(viewClass.name))) << viewClass.name;
}

TEST_F(InterfaceFiles, ToolbarItemsCarryTheirTags)
{
    // In toolbar order, so each tag is also the item's position.
    const std::pair<const char *, int> items[]
        = {{"preferencesToolbar", 0}, {"saveshotToolbar", 1}, {"reloadToolbar", 2}};
    auto *window = qobject_cast<QMainWindow *>(find(QStringLiteral("window")));
    ASSERT_NE(window, nullptr);
    auto *toolbar = window->findChild<QToolBar *>();
    ASSERT_NE(toolbar, nullptr);
    // Stops on another count, because the loop below reads positions 0 to 2.
    ASSERT_EQ(toolbar->actions().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QAction *action = toolbar->actions().at(i);
        EXPECT_EQ(action->objectName(), QLatin1String(items[i].first));
        // A missing tag also converts to 0, which is the right answer for the first item. The flag
        // tells a real 0 from a tag that is not there.
        bool ok = false;
        EXPECT_EQ(action->property("tag").toInt(&ok), items[i].second);
        EXPECT_TRUE(ok);
    }
    // Save shot starts disabled; the settings check enables it.
    EXPECT_TRUE(toolbar->actions().at(0)->isEnabled());
    EXPECT_FALSE(toolbar->actions().at(1)->isEnabled());
    EXPECT_TRUE(toolbar->actions().at(2)->isEnabled());
}

TEST_F(InterfaceFiles, ItemsAndTicksTheInterfaceSets)
{
    // Returns the texts in list order. A missing box is reported inside and gives an empty list,
    // so the check for empty lists further down cannot pass unnoticed on a wrong name. ASSERT
    // cannot be used here, as it needs a function that returns nothing.
    auto items = [this](const char *name) {
        QStringList texts;
        auto *box = qobject_cast<QComboBox *>(find(QLatin1String(name)));
        EXPECT_NE(box, nullptr) << name;
        if (box) {
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        }
        return texts;
    };
    // Compared as whole lists, so the order of the items counts as well as their texts.
    EXPECT_EQ(items("scalePButton1"), QStringList({"1x", "2x", "3x", "4x"}));
    EXPECT_EQ(items("exportPopup3"),
              QStringList({"BMP", "GIF", "JPEG", "JPEG 2000", "PNG", "TIFF"}));
    // The lists the start-up and the catalogues fill come empty, so that each item's index
    // is its position in those lists.
    for (const char *name :
         {"delayPButton1", "formatPButton1", "compressPButton1", "sizeCombobox1a", "sizeCombobox1b",
          "sizeCombobox1c", "cursorPButton1", "glowPButton1", "startPButton1", "presetPButton1"})
        EXPECT_TRUE(items(name).isEmpty()) << name;

    // True only for an action that exists, can be checked and is checked. The other cases return
    // false after reporting what is wrong.
    auto ticked = [this](const char *name) {
        auto *action = qobject_cast<QAction *>(find(QLatin1String(name)));
        EXPECT_NE(action, nullptr) << name;
        EXPECT_TRUE(action && action->isCheckable()) << name;
        return action && action->isChecked();
    };
    // Each tick adds 1, so a sum of 1 means exactly one choice is set in the group. Zero would
    // show no choice, and 2 would show two at once.
    int reloadTicks = 0, colourTicks = 0;
    for (const char *name : {"screenshotReload0", "screenshotReload1", "screenshotReload2"})
        reloadTicks += ticked(name);
    for (const char *name :
         {"markerColor0", "markerColor1", "markerColor2", "markerColor3", "markerColor4"})
        colourTicks += ticked(name);
    EXPECT_EQ(reloadTicks, 1);
    EXPECT_EQ(colourTicks, 1);
    EXPECT_TRUE(ticked("markerColor0")); // the crosshair starts red

    auto *tabs = qobject_cast<QTabWidget *>(find(QStringLiteral("tabView1p")));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 2);
}

// The layout views the middle-view centring relies on: left and right at the edges of the
// parent, the middle one free of the layout so that its origin can be set.
TEST_F(InterfaceFiles, MiddleViewFloatsBetweenItsNeighbours)
{
    auto *parent = qobject_cast<QWidget *>(find(QStringLiteral("parentView1")));
    ASSERT_NE(parent, nullptr);
    for (const char *name : {"leftView1", "middleView1", "rightView1"}) {
        auto *view = qobject_cast<QWidget *>(find(QLatin1String(name)));
        ASSERT_NE(view, nullptr);
        // The direct parent has to match, because a child's origin is measured in its parent's
        // coordinates. With a container in between, the three positions could not be compared.
        EXPECT_EQ(view->parentWidget(), parent) << name;
    }
    ASSERT_NE(parent->layout(), nullptr);
    // indexOf() gives -1 for a widget the layout does not manage. At least 0 therefore means
    // placed by the layout, and below 0 means free.
    EXPECT_GE(parent->layout()->indexOf(qobject_cast<QWidget *>(find(QStringLiteral("leftView1")))),
              0);
    EXPECT_GE(
        parent->layout()->indexOf(qobject_cast<QWidget *>(find(QStringLiteral("rightView1")))), 0);
    // If the layout held the middle view, its next pass would overwrite an origin set by code.
    EXPECT_LT(
        parent->layout()->indexOf(qobject_cast<QWidget *>(find(QStringLiteral("middleView1")))), 0);
}

// The controller binds all of it, with no error.
TEST(Interface, ControllerLoadsAndBindsEverything)
{
    AppDelegate delegate;
    const QStringList errors = delegate.loadInterface();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    // Three outlets from different windows as a sample that the pointers were really set, beyond
    // the empty error list.
    EXPECT_NE(delegate.window, nullptr);
    EXPECT_NE(delegate.noshowButton7, nullptr);
    EXPECT_NE(delegate.markview, nullptr);
}

} // namespace
