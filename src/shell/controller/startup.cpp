// The start-up driver: applicationWillFinishLaunching runs the whole start-up, one step after
// the other on the main thread, whatever the earlier steps achieved.
#include "AppDelegate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>

#include "shell/Bundle.h"
#include "shell/Localized.h"
#include "shell/PositionText.h"
#include "shell/StartupChoices.h"
#include "shell/WindowObserver.h"
#include "views/BackgroundView10.h"
#include "views/ColorWell.h"

#include "platform/PointerMonitor.h"

namespace {

// Adds items to a combo box's list; an editable box keeps the text it shows.
void appendItems(QComboBox *box, const QStringList &items)
{
    const QString text = box->currentText();
    box->addItems(items);
    if (box->isEditable())
        box->setEditText(text);
}

// The menu bar is the application's: its keys act from every window of it, not only from the
// main window (the Quick Tour opens with the focus). A window behind a sheet or a dialog still
// takes none, and a focused text field keeps its own editing keys.
void makeKeysApplicationWide(const QList<QAction *> &items)
{
    for (QAction *item : items) {
        item->setShortcutContext(Qt::ApplicationShortcut);
        if (const QMenu *menu = item->menu())
            makeKeysApplicationWide(menu->actions());
    }
}

} // namespace

void AppDelegate::applicationWillFinishLaunching()
{
    // The lists start empty: every loader below appends to them.
    windowArray.clear();
    preferenceArray.clear();
    checkboxArray.clear();
    cursorArray.clear();
    glowArray.clear();
    presetArray.clear();
    menuArray.clear();

    // The stored files found unusable from here to the end of the start-up are told together,
    // once it has finished.
    const store::UnusableFiles unusable;

    // Stored state: the application name, the app folder and the databases; the main window
    // placed and shown; the introduction unless general switch 02 is on. It comes before
    // everything that reads a preference slot or a general check box (the cursor pop-up, the
    // destination, the saved settings).
    screenOptions(true);

    // The menu and control titles, before the layout below measures them.
    makeNSMenu();
    makeNSControls();

    // The window title; the version is kept beside it.
    window->setWindowTitle(appName);
    appVersion = shell::bundleInfoValue(QStringLiteral("CFBundleVersion"));

    // The window notifications, only now that the stored state has placed the main window: the
    // placement itself never reaches the move and resize handlers, which would store it.
    registerWindowObservers();

    // The toolbar and its state list, which the validations at the end write into.
    toolbarItemState.clear();
    toolbarItemState.reserve(3);
    makeToolBar();

    // Text delegates: every edit of the ten watched fields reaches controlTextDidChange. Only
    // user edits count: code that sets a text does not run the handling.
    for (QLineEdit *field : {xField1, yField1}) {
        connect(field, &QLineEdit::textEdited, this,
                [this, field] { controlTextDidChange(field); });
    }
    for (QComboBox *box : {sizeCombobox1a, sizeCombobox1b, sizeCombobox1c}) {
        connect(box->lineEdit(), &QLineEdit::textEdited, this,
                [this, box] { controlTextDidChange(box); });
    }
    for (QLineEdit *field : {pointField1a, pointField1b, sizeField1a, sizeField1b, fileField1}) {
        connect(field, &QLineEdit::textEdited, this,
                [this, field] { controlTextDidChange(field); });
    }

    // The pointer monitor, which keeps mouseLocation for the shots and the position line.
    installPointerMonitor();

    // The cursor and glow choices; the folder cursors come from the cursors folder slot, which
    // the stored state has loaded.
    makeCursorPopup();
    makeGlowPopup();

    // The size lists; the editable boxes keep the sizes they show.
    appendItems(sizeCombobox1a, shell::glowSizeItems());
    appendItems(sizeCombobox1b, shell::wholeStepItems(15));
    appendItems(sizeCombobox1c, shell::wholeStepItems(10));

    // The corner choice of the clip region.
    makeStartPopup();

    // The countdown choice, its default item selected.
    appendItems(delayPButton1, shell::delayItems(localized));
    delayPButton1->setCurrentIndex(4);

    // The format and quality choices; the first items stay selected.
    appendItems(formatPButton1, shell::formatItems());
    appendItems(compressPButton1, shell::qualityItems());

    // The destination folder and the presets, read from their own files.
    loadDestination();
    populatePresets();

    // The colour dialog offers opacity.
    ColorWell::setShowsAlpha(true);

    // Check-box titles in white, in the system font at its size, before the layout measures
    // them.
    const QFont systemFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    for (QCheckBox *box : {noshowButton7, mouseButton1, overrideButton1, glowButton1, writeButton1,
                           clipButton1, delayButton1}) {
        setButtonText(QColor(Qt::white), systemFont.family(), systemFont.pointSizeF(), box);
    }

    // Background and layout, once the window has laid out what the steps before changed (the
    // path and its warning image, the check-box titles).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    backgroundview10->refresh();
    // The middle column is placed by hand, outside the row's layout: it is made as wide as its
    // filled pop-ups need before it is centred.
    middleView1->resize(std::max(middleView1->width(), middleView1->minimumSizeHint().width()),
                        middleView1->height());
    setMiddleViewPostion();

    // The first preview, after the layout and once the window is painted on the screen, so that
    // it fits the pane the window shows and pictures the window as it is.
    requestPaintedPreview();

    // The main window counts as open from here on (the stored state has shown it), before the
    // saved settings are applied to it.
    isWindowOpen = true;

    // The saved settings, loaded when general switch 07 says so, once every pop-up holds its
    // items so that the stored choices can be selected.
    if (fileExists(filePath6())) {
        if (generalCheckbox07p->checkState() == Qt::Checked)
            loadSettings();
        appLoadsettings->setEnabled(true);
    } else {
        appLoadsettings->setEnabled(false);
    }

    // The position line follows the pointer every tenth of a second.
    auto *positionTimer = new QTimer(this);
    positionTimer->setInterval(100);
    connect(positionTimer, &QTimer::timeout, this, &AppDelegate::moniterMousePosition);
    positionTimer->start();

    // Introduction page 1: the orange badge and the page text.
    introductionPage = 1;
    const Picture badge
        = roundCorners7(stringImage7(QStringLiteral("1"), QColor::fromRgbF(1.0f, 0.5f, 0.0f, 1.0f)),
                        QSizeF(16, 16));
    countView7->setPixmap(QPixmap::fromImage(badge.image));
    introductionLabel7->setText(localized(QStringLiteral("introductionDescript1")).arg(appName));

    // Tool tips, over the titles set above.
    addToolTips();

    // The preferences sheet opens on its first tab.
    tabView1p->setCurrentIndex(0);

    // The quick-tour key, then every menu key made application-wide.
    appQuicktour->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Q));
    makeKeysApplicationWide(window->menuBar()->actions());

    // No control has the keyboard focus.
    window->setFocus(Qt::OtherFocusReason);

    // Last, the field colours and the take command as the controls now stand, so that no step
    // above leaves the take command stale.
    revalidateControls();

    keepTheMenuReachable();
    unusableAtStart = unusable.found();
}

// The menu bar lives in the main window here, so closing that window would leave no way back.
// Where the desktop offers a tray, a tray icon keeps the window's show command and Quit; where
// it offers none, closing the main window quits unless a countdown is running (its shot is
// still to be taken).
void AppDelegate::keepTheMenuReachable()
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        auto *tray = new QSystemTrayIcon(QIcon(QStringLiteral(":/images/pointershot.png")), this);
        auto *menu = new QMenu(window);
        menu->addAction(windowShow);
        menu->addSeparator();
        menu->addAction(appQuit);
        tray->setContextMenu(menu);
        tray->setToolTip(appName);
        tray->show();
        return;
    }
    shell::WindowObserver::of(window)->observe(
        shell::WindowObserver::Notification::WillClose, [this] {
            if (!isDelayOpen)
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        });
}

void AppDelegate::applicationDidFinishLaunching()
{
    tellUnusableStoredFiles();
}

void AppDelegate::registerWindowObservers()
{
    using N = shell::WindowObserver::Notification;
    struct Row
    {
        QWidget *window;
        N notification;
        void (AppDelegate::*handler)(QObject *);
    };
    const Row rows[] = {
        {window, N::DidMove, &AppDelegate::windowDidMove},
        {window, N::WillStartLiveResize, &AppDelegate::windowWillResize},
        {window, N::DidEndLiveResize, &AppDelegate::windowDidEndLiveResize},
        {window, N::DidResize, &AppDelegate::windowDidReize},
        {window, N::WillClose, &AppDelegate::windowWillClose},
        {window, N::DidEnterFullScreen, &AppDelegate::windowDidEnterFullscreen},
        {window, N::WillExitFullScreen, &AppDelegate::windowWillExitFullscreen},
        {window, N::DidExitFullScreen, &AppDelegate::windowDidExitFullscreen},
        {gradationWindow, N::DidMove, &AppDelegate::gradationDidMove},
        {gradationWindow, N::DidEndLiveResize, &AppDelegate::gradationDidEndLiveResize},
        {gradationWindow, N::WillClose, &AppDelegate::gradationWillClose},
        {searchWindow, N::DidMove, &AppDelegate::searchDidMove},
        {searchWindow, N::DidEndLiveResize, &AppDelegate::searchDidEndLiveResize},
        {searchWindow, N::WillClose, &AppDelegate::searchWillClose},
        {introductionWindow, N::WillClose, &AppDelegate::introductionWillClose},
    };
    for (const Row &row : rows) {
        QWidget *observed = row.window;
        const auto handler = row.handler;
        shell::WindowObserver::of(observed)->observe(
            row.notification, [this, observed, handler] { (this->*handler)(observed); });
    }
}

void AppDelegate::installPointerMonitor()
{
    // Mouse moves and drags seen outside the application's own windows; the monitor lives as
    // long as the controller and is never removed.
    auto *monitor = new platform::PointerMonitor(this);
    connect(monitor, &platform::PointerMonitor::positionChanged, this,
            [this](QPointF location) { mouseLocation = location; });
}

void AppDelegate::moniterMousePosition()
{
    positionLabel1->setText(shell::pointerPositionText(mouseLocation));
}

void AppDelegate::windowDidBecomeKey(QObject *) { }
