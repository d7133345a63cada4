// The standard menu items keep the platform's own behaviour; here that is Qt's. They carry no
// action in the interface files, so they are connected once, here, by outlet.
#include "AppDelegate.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QStyle>
#include <QToolBar>

#include "shell/EditCommands.h"
#include "shell/PrintSettings.h"

namespace {

QList<QWidget *> shownWindows()
{
    QList<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isWindow())
            shown << widget;
    }
    return shown;
}

void onFocusedField(QAction *item, void (*command)(QLineEdit *))
{
    QObject::connect(item, &QAction::triggered, item, [command] {
        if (QLineEdit *field = shell::focusedLineEdit(QApplication::focusWidget()))
            command(field);
    });
}

// The About box: the name and version beside the application's icon. A message box is only as
// wide as its text, and the window manager would cut the title in its bar down to a few
// letters: the box keeps room for the title in a bold face beside the bar's icon and buttons.
void showAboutBox(QWidget *window, const QString &name, const QString &version)
{
    QMessageBox box(QMessageBox::NoIcon, name, QStringLiteral("%1 %2").arg(name, version),
                    QMessageBox::Ok, window);
    const QIcon icon = box.windowIcon();
    box.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int titleRoom = QFontMetrics(titleFont).horizontalAdvance(name) + 6 * bar;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

} // namespace

void AppDelegate::connectStandardActions()
{
    // Application menu.
    connect(appAbout, &QAction::triggered, this,
            [this] { showAboutBox(window, appName, appVersion); });
    connect(appHideapp, &QAction::triggered, this, [] {
        for (QWidget *shown : shownWindows())
            shown->showMinimized();
    });
    connect(appQuit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    // File menu.
    connect(fileClose, &QAction::triggered, this, [] {
        if (QWidget *active = QApplication::activeWindow())
            active->close();
    });
    connect(filePrintsetup, &QAction::triggered, this, [this] {
        QPageSetupDialog dialog(&shell::sharedPrinter(), window);
        dialog.exec();
    });

    // Edit menu, on the focused text field.
    onFocusedField(editUndo, [](QLineEdit *field) { field->undo(); });
    onFocusedField(editRedo, [](QLineEdit *field) { field->redo(); });
    onFocusedField(editCut, [](QLineEdit *field) { field->cut(); });
    onFocusedField(editCopy, [](QLineEdit *field) { field->copy(); });
    onFocusedField(editPaste, [](QLineEdit *field) { field->paste(); });
    onFocusedField(editPastematch, [](QLineEdit *field) { field->paste(); });
    onFocusedField(editDelete, [](QLineEdit *field) { field->del(); });
    onFocusedField(editSelectall, [](QLineEdit *field) { field->selectAll(); });
    onFocusedField(editTransupper, [](QLineEdit *field) {
        shell::changeSelectionCase(field, shell::CaseChange::Upper);
    });
    onFocusedField(editTranslower, [](QLineEdit *field) {
        shell::changeSelectionCase(field, shell::CaseChange::Lower);
    });
    onFocusedField(editTranscapital, [](QLineEdit *field) {
        shell::changeSelectionCase(field, shell::CaseChange::Capitalize);
    });

    // Toolbar menu: Show Toolbar follows the toolbar's visibility.
    if (auto *toolbar = window->findChild<QToolBar *>(QStringLiteral("toolbar"))) {
        connect(toolbarShow, &QAction::triggered, toolbar, &QToolBar::setVisible);
        connect(toolbar, &QToolBar::visibilityChanged, toolbarShow, &QAction::setChecked);
    }

    // Window menu.
    connect(windowMinimize, &QAction::triggered, this, [] {
        if (QWidget *active = QApplication::activeWindow())
            active->showMinimized();
    });
    connect(windowZoom, &QAction::triggered, this, [] {
        if (QWidget *active = QApplication::activeWindow())
            active->setWindowState(active->windowState() ^ Qt::WindowMaximized);
    });
    connect(windowBringfront, &QAction::triggered, this, [] {
        for (QWidget *shown : shownWindows())
            shown->raise();
    });
}
