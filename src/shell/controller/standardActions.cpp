// The standard menu items keep the platform's own behaviour; here that is Qt's. They carry no
// action in the interface files, so they are connected once, here, by outlet.
#include "AppDelegate.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPageSetupDialog>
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

} // namespace

void AppDelegate::connectStandardActions()
{
    // Application menu.
    connect(appAbout, &QAction::triggered, this, [this] {
        QMessageBox::about(window, appName, QStringLiteral("%1 %2").arg(appName, appVersion));
    });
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
