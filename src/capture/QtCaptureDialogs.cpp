/*
 * Builds the print, warning, open and save panels from Qt widgets and lays a text view out on a
 * printer. Each panel is set up first and then handed to one runner function, whose result decides
 * what follows: printing, a chosen path or nothing. The runner comes in through qtCaptureDialogs,
 * so the way a panel is shown can be replaced without touching its setup.
 */
#include "capture/CaptureDialogs.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <memory>

namespace capture {

namespace {

// Qt takes the patterns from between the parentheses, separated by spaces: the types png and tif
// give "(*.png *.tif)".
QString typeFilter(const QStringList &types)
{
    QStringList patterns;
    for (const QString &type : types)
        patterns << QStringLiteral("*.") + type;
    return QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' ')));
}

class QtDialogs : public CaptureDialogs
{
public:
    explicit QtDialogs(PanelRunner runPanel) : m_runPanel(std::move(runPanel)) { }

    void print(QWidget *parent, QPrinter &printer, QTextEdit &view) override
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowModality(Qt::ApplicationModal);
        // The dialog stores the accepted choices in the printer, so the page size must not be read
        // before this point.
        if (m_runPanel(dialog) == QDialog::Accepted)
            printView(printer, view);
    }

    void warn(QWidget *parent, const QString &message) override
    {
        QMessageBox box(QMessageBox::Warning, QString(), message, QMessageBox::Ok, parent);
        // Without this, a message that looks like markup, for instance through a file name, would
        // be shown formatted instead of literally.
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        m_runPanel(box);
    }

    std::optional<QString> chooseFileToOpen(QWidget *parent, const QString &startFolder,
                                            const QString &title, const QString &message,
                                            const QStringList &types) override
    {
        QFileDialog dialog(parent, title, startFolder);
        dialog.setWindowModality(Qt::ApplicationModal);
        // Qt wants this option set before the other properties.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::ReadOnly); // no new folders
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setNameFilter(typeFilter(types));
        if (!message.isEmpty())
            dialog.setLabelText(QFileDialog::LookIn, message);
        if (m_runPanel(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    std::optional<QString> chooseFileToSave(QWidget *parent, const QString &startFolder,
                                            const QString &title, const QString &message,
                                            const QString &defaultName,
                                            const QString &extension) override
    {
        QFileDialog dialog(parent, title, startFolder);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(typeFilter({extension}));
        // Completes a typed name that has no suffix: with png, "desk" becomes "desk.png", while
        // "desk.old" stays as it is.
        dialog.setDefaultSuffix(extension);
        dialog.selectFile(defaultName + QLatin1Char('.') + extension);
        if (!message.isEmpty())
            dialog.setLabelText(QFileDialog::LookIn, message);
        if (m_runPanel(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

private:
    PanelRunner m_runPanel;
};

} // namespace

bool printView(QPrinter &printer, const QTextEdit &view)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the printable area's top-left corner.
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    // The font, margin and page size set below go to a copy, so the view on screen keeps its own
    // layout.
    const std::unique_ptr<QTextDocument> document(view.document()->clone());
    document->setDefaultFont(view.font());
    // Makes the layout measure text at the printer's resolution, the unit of the page size; at
    // screen resolution the text would come out far too small.
    document->documentLayout()->setPaintDevice(&printer);
    document->setDocumentMargin(0);
    document->setPageSize(page);
    const int pages = std::max(1, document->pageCount());
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            printer.newPage();
        // The document is one tall strip cut into page heights: with pages 3000 high, index 2
        // shows 6000 to 9000, moved up by 6000.
        const QRectF shown(QPointF(0, index * page.height()), page);
        painter.save();
        painter.translate(0, -shown.top());
        document->drawContents(&painter, shown);
        painter.restore();
    }
    return painter.end();
}

std::shared_ptr<CaptureDialogs> qtCaptureDialogs(PanelRunner runPanel)
{
    // An empty runner could not be called, so the dialog's own modal loop takes its place.
    if (!runPanel)
        runPanel = [](QDialog &panel) { return panel.exec(); };
    return std::make_shared<QtDialogs>(std::move(runPanel));
}

} // namespace capture
