/*
 * Implements the store's dialogs with Qt widgets and picks a starting folder for documents. The
 * text prompt and the folder chooser block in a nested event loop and return an optional that is
 * empty on cancel. The question opens, returns at once and delivers its answer later through a
 * callback. Opening and revealing a folder make the same file manager request and differ only in
 * the view they ask for. The class has no fields, so nothing is carried from one call to the next.
 */
#include "store/StoreDialogs.h"

#include "store/FileManagerRequest.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace store {

namespace {

// The result codes of the two buttons of a question.
constexpr int firstButtonCode = 1000;
constexpr int secondButtonCode = 1001;

class QtDialogs : public StoreDialogs
{
public:
    // Accepting an empty field returns an empty string, while cancelling returns nullopt, so
    // callers must test the optional and not the text.
    std::optional<QString> askText(QWidget *parent, const QString &prompt,
                                   const QString &defaultText, const QString &informative,
                                   const QString &acceptTitle, const QString &cancelTitle) override
    {
        QDialog dialog(parent);
        dialog.setWindowModality(Qt::ApplicationModal);
        auto *layout = new QVBoxLayout(&dialog);
        auto *message = new QLabel(prompt, &dialog);
        // Without this QLabel guesses the format, and a prompt holding something like "<b>" would
        // be rendered as markup instead of shown as typed.
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        layout->addWidget(message);
        if (!informative.isEmpty()) {
            auto *detail = new QLabel(informative, &dialog);
            detail->setTextFormat(Qt::PlainText);
            layout->addWidget(detail);
        }
        auto *field = new QLineEdit(defaultText, &dialog);
        field->setFixedSize(200, 24);
        layout->addWidget(field);
        auto *buttons = new QDialogButtonBox(&dialog);
        // Being the default button, it lets Enter in the text field accept the dialog.
        buttons->addButton(acceptTitle, QDialogButtonBox::AcceptRole)->setDefault(true);
        buttons->addButton(cancelTitle, QDialogButtonBox::RejectRole);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(buttons);
        // With the default text selected, the first key typed replaces it.
        field->selectAll();
        // The dialog lives on the stack and owns its child widgets, so the field can still be read
        // after exec() returns.
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return field->text();
    }

    std::optional<QString> chooseFolder(QWidget *parent, const QString &startFolder,
                                        const QString &title, const QString &message,
                                        bool canCreateFolders) override
    {
        QFileDialog dialog(parent, title, startFolder);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        // ReadOnly is what takes folder creation out of Qt's own dialog, hence the inverted flag.
        dialog.setOption(QFileDialog::ReadOnly, !canCreateFolders);
        dialog.setFileMode(QFileDialog::Directory);
        if (!message.isEmpty())
            dialog.setLabelText(QFileDialog::LookIn, message);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // Normalises the chosen path, so "/home/a//b/" comes back as "/home/a/b".
        return QDir::cleanPath(dialog.selectedFiles().constLast());
    }

    // Returns before the user has answered. The box is therefore on the heap and deletes itself on
    // closing, and whatever the callback captures must still be valid by then.
    void askQuestion(QWidget *window, const QString &message, const QString &firstTitle,
                     const QString &secondTitle, std::function<void(int)> answered) override
    {
        auto *box = new QMessageBox(QMessageBox::Warning, QString(), message, QMessageBox::NoButton,
                                    window);
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        QPushButton *first = box->addButton(firstTitle, QMessageBox::AcceptRole);
        QPushButton *second = box->addButton(secondTitle, QMessageBox::RejectRole);
        box->setDefaultButton(first);
        // Escape and the close box now count as the second button, so dismissing the question
        // reports 1001.
        box->setEscapeButton(second);
        // finished() comes once, for a button, Escape and the close box alike.
        QObject::connect(box, &QMessageBox::finished, box, [box, first, answered] {
            // The clicked button is compared because the result finished() carries is an opaque
            // value for buttons with custom titles.
            answered(box->clickedButton() == first ? firstButtonCode : secondButtonCode);
        });
        box->open();
    }

    void openFolder(QWidget *window, const QString &path, std::function<void()> failed) override
    {
        showInFileManager(path, FolderView::Opened, window, &QDesktopServices::openUrl,
                          std::move(failed));
    }

    void revealFolder(QWidget *window, const QString &path, std::function<void()> failed) override
    {
        showInFileManager(path, FolderView::Selected, window, &QDesktopServices::openUrl,
                          std::move(failed));
    }
};

} // namespace

std::shared_ptr<StoreDialogs> qtStoreDialogs()
{
    return std::make_shared<QtDialogs>();
}

// Only the last documents location is considered. When there is none, or it is not an existing
// folder, the home folder is returned without trying the earlier ones.
QString documentsFolder()
{
    const QStringList folders
        = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (!folders.isEmpty() && QFileInfo(folders.constLast()).isDir())
        return folders.constLast();
    return QDir::homePath();
}

} // namespace store
