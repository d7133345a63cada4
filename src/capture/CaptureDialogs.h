#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QTextEdit;
class QWidget;

namespace capture {

// The panels and dialogs of the print, open-picture and export commands, behind one small
// interface so that the flows run without modal loops (tests install their own). The
// controller holds one; qtCaptureDialogs() makes the real one.
class CaptureDialogs
{
public:
    virtual ~CaptureDialogs() = default;

    // The print panel for the printer, then the view printed on it. The answer is not used.
    virtual void print(QWidget *parent, QPrinter &printer, QTextEdit &view) = 0;

    // A warning alert with one button "OK", run modally.
    virtual void warn(QWidget *parent, const QString &message) = 0;

    // An open panel for one file of the types (extensions, in that order), starting in
    // startFolder. Nothing when cancelled; otherwise the chosen file.
    virtual std::optional<QString> chooseFileToOpen(QWidget *parent, const QString &startFolder,
                                                    const QString &title, const QString &message,
                                                    const QStringList &types)
        = 0;

    // A save panel that allows only the extension (shown), with new folders allowed, starting
    // in startFolder with the name field prefilled. Nothing unless the user chose OK.
    virtual std::optional<QString>
    chooseFileToSave(QWidget *parent, const QString &startFolder, const QString &title,
                     const QString &message, const QString &defaultName, const QString &extension)
        = 0;
};

// Runs a modal panel and gives its result code (QDialog::Accepted when the user chose OK).
using PanelRunner = std::function<int(QDialog &panel)>;

// The real panels, each run by runPanel; by default each is run modally (QDialog::exec).
std::shared_ptr<CaptureDialogs> qtCaptureDialogs(PanelRunner runPanel = {});

// Prints the view's text in the view's font through a painter on the printer, from the top
// left of the page's printable area, page by page (an empty text gives one blank page): no page
// numbers, no margins of its own. False when the printer cannot be painted on.
bool printView(QPrinter &printer, const QTextEdit &view);

} // namespace capture
