// Where the real file panels start while the stored folder is the unset "0": in the Documents
// folder, even when the working folder holds a file of that name.
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "capture/CaptureDialogs.h"
#include "store/StoreDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The folders the file panels showed as they came up, each then cancelled.
struct ShownPanels
{
    QStringList folders;

    void record(QDialog &panel)
    {
        const auto *files = qobject_cast<QFileDialog *>(&panel);
        folders << (files ? files->directory().absolutePath() : QStringLiteral("(no file panel)"));
    }

    // Runs the capture panels: each is cancelled at once.
    capture::PanelRunner runner()
    {
        return [this](QDialog &panel) {
            record(panel);
            return int(QDialog::Rejected);
        };
    }

    // The store's panels run modally by themselves: the next one is cancelled once it is up.
    void cancelNextModal()
    {
        QTimer::singleShot(0, [this] {
            if (auto *panel = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                record(*panel);
                panel->reject();
            }
        });
    }
};

// Makes a temporary folder the working folder while it lives.
class WorkingFolder
{
public:
    WorkingFolder() : m_before(QDir::currentPath()) { QDir::setCurrent(m_folder.path()); }
    ~WorkingFolder() { QDir::setCurrent(m_before); }
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QString m_before;
};

using UnsetFolderPanels = apptest::LaunchedTest;

TEST_F(UnsetFolderPanels, StartInDocumentsThoughTheWorkingFolderHoldsAFileNamedZero)
{
    const WorkingFolder working;
    QFile zero(working.path() + QStringLiteral("/0"));
    ASSERT_TRUE(zero.open(QIODevice::WriteOnly));
    zero.close();
    const QString documents = QDir::homePath() + QStringLiteral("/Documents");
    ASSERT_TRUE(QFileInfo(documents).isDir());

    ShownPanels panels;
    d().installedCaptureDialogs = capture::qtCaptureDialogs(panels.runner());
    d().installedStoreDialogs = store::qtStoreDialogs();
    const struct
    {
        const char *name;
        std::function<void()> open;
    } flows[] = {
        {"the destination chooser from File > Open",
         [&] {
             panels.cancelNextModal();
             d().fileOpen->trigger();
         }},
        {"the destination chooser from the select button",
         [&] {
             panels.cancelNextModal();
             d().selectButton1->click();
         }},
        {"the open-picture panel", [&] { d().openFile1(); }},
        {"the export panel",
         [&] {
             d().FileExport1();
             d().next3Clicked(d().nextButton3);
             // The save panel comes a moment after the sheet has gone.
             apptest::waitFor([&] { return !panels.folders.isEmpty(); });
         }},
    };
    for (const auto &flow : flows) {
        SCOPED_TRACE(flow.name);
        // Every stored folder unset, as a fresh preferences table holds them.
        d().preferenceArray = QStringList(100, QStringLiteral("0"));
        panels.folders.clear();
        flow.open();
        EXPECT_EQ(panels.folders.join(u'|').toStdString(), documents.toStdString());
    }
}

} // namespace
