#include "store/StoreDialogs.h"

#include "platform/Log.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace store {

namespace {

// The result codes of the two buttons of a question.
constexpr int firstButtonCode = 1000;
constexpr int secondButtonCode = 1001;

// Asks the desktop's file manager to show an item selected; false where no file manager
// answers on the session bus.
bool showItemInFileManager(const QString &path)
{
    const QString sender = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
    if (sender.isEmpty())
        return false;
    QProcess call;
    call.start(
        sender,
        {QStringLiteral("--session"), QStringLiteral("--print-reply"),
         QStringLiteral("--dest=org.freedesktop.FileManager1"),
         QStringLiteral("--type=method_call"), QStringLiteral("/org/freedesktop/FileManager1"),
         QStringLiteral("org.freedesktop.FileManager1.ShowItems"),
         QStringLiteral("array:string:") + QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded()),
         QStringLiteral("string:")});
    return call.waitForFinished(3000) && call.exitStatus() == QProcess::NormalExit
        && call.exitCode() == 0;
}

class QtDialogs : public StoreDialogs
{
public:
    std::optional<QString> askText(QWidget *parent, const QString &prompt,
                                   const QString &defaultText, const QString &informative,
                                   const QString &acceptTitle, const QString &cancelTitle) override
    {
        QDialog dialog(parent);
        dialog.setWindowModality(Qt::ApplicationModal);
        auto *layout = new QVBoxLayout(&dialog);
        auto *message = new QLabel(prompt, &dialog);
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
        buttons->addButton(acceptTitle, QDialogButtonBox::AcceptRole)->setDefault(true);
        buttons->addButton(cancelTitle, QDialogButtonBox::RejectRole);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(buttons);
        field->selectAll();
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
        dialog.setOption(QFileDialog::ReadOnly, !canCreateFolders);
        dialog.setFileMode(QFileDialog::Directory);
        if (!message.isEmpty())
            dialog.setLabelText(QFileDialog::LookIn, message);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return QDir::cleanPath(dialog.selectedFiles().constLast());
    }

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
        box->setEscapeButton(second);
        // finished() comes once, for a button, Escape and the close box alike.
        QObject::connect(box, &QMessageBox::finished, box, [box, first, answered] {
            answered(box->clickedButton() == first ? firstButtonCode : secondButtonCode);
        });
        box->open();
    }

    void openFolder(const QString &path) override
    {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            platform::logMessage(QStringLiteral("no file manager opened %1").arg(path));
    }

    void revealFolder(const QString &path) override
    {
        if (showItemInFileManager(path))
            return;
        // Without a file manager interface: show the parent folder instead.
        const QString parent = QFileInfo(path).absolutePath();
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(parent)))
            platform::logMessage(QStringLiteral("no file manager showed %1").arg(path));
    }
};

} // namespace

std::shared_ptr<StoreDialogs> qtStoreDialogs()
{
    return std::make_shared<QtDialogs>();
}

QString documentsFolder()
{
    const QStringList folders
        = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (!folders.isEmpty() && QFileInfo(folders.constLast()).isDir())
        return folders.constLast();
    return QDir::homePath();
}

} // namespace store
