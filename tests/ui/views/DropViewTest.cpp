// The drop area: its picture, the drag answers, and its general helpers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>

#include "shell/Bundle.h"
#include "views/dropView.h"

namespace {

// The caller owns the data and must keep it alive while events built from it are in use, because
// drag events hold only a pointer to it.
std::unique_ptr<QMimeData> fileDrag(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// The text looks like a path but no URL list is set, so a view that guessed paths from plain text
// would wrongly accept this drag.
std::unique_ptr<QMimeData> textDrag()
{
    auto data = std::make_unique<QMimeData>();
    data->setText(QStringLiteral("/tmp/not-a-file-drag"));
    return data;
}

// This drag does carry a URL, but not a local file, which separates a check for URLs from a check
// for files.
std::unique_ptr<QMimeData> webDrag()
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl(QStringLiteral("https://example.org/a.png"))});
    return data;
}

// The enter and move flags are true only if the event was accepted and its action was copy. The
// drop keeps the two apart, since its action has a meaning only when the drop was accepted.
struct DragAnswers
{
    bool enterAccepted, moveAccepted, dropAccepted;
    Qt::DropAction dropAction;
};

// Plays a whole drag synchronously: enter, move, drop. The order matters, as QApplication passes
// the move and the drop to the widget that accepted the enter. Each event is first marked as not
// accepted, so a true answer can come only from its handling. All three offer copy, move and link,
// which leaves the choice of action open.
DragAnswers drag(dropView &view, const QMimeData *data)
{
    const QPoint inside(10, 10);
    QDragEnterEvent enter(inside, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data,
                          Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QCoreApplication::sendEvent(&view, &enter);
    QDragMoveEvent move(inside, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data,
                        Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(false);
    QCoreApplication::sendEvent(&view, &move);
    QDropEvent drop(QPointF(inside), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data,
                    Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QCoreApplication::sendEvent(&view, &drop);
    return {enter.isAccepted() && enter.dropAction() == Qt::CopyAction,
            move.isAccepted() && move.dropAction() == Qt::CopyAction, drop.isAccepted(),
            drop.dropAction()};
}

// Each test gets its own temporary folder holding a single file, and QTemporaryDir removes it with
// its contents when the fixture is destroyed. The file has a picture's suffix but plain text
// inside, so tests can tell whether code goes by the name or by the content.
class DropArea : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        file = folder.filePath(QStringLiteral("shot.png"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The bytes reach the disk when the local QFile is destroyed at the end of SetUp, before
        // the test body reads the file.
        out.write("not really a picture");
    }

    QTemporaryDir folder;
    QString file;
};

TEST_F(DropArea, AcceptsFileDragsWithCopyAndLeavesTheFilesAlone)
{
    dropView view;
    view.resize(100, 100);
    EXPECT_TRUE(view.acceptDrops());
    EXPECT_TRUE(view.dropStatus());
    // Taken before the first drag, so that the comparison at the end covers every case in the
    // loop.
    const QDateTime modified = QFileInfo(file).lastModified();

    struct Case
    {
        const char *name;
        std::unique_ptr<QMimeData> data;
        bool canDrop;
        DragAnswers expected;
    };
    // The third row shows that the drop status affects the last step alone: with it off, enter and
    // move are still accepted as copy and only the drop is refused. The last two rows have the
    // status on, so their refusal comes from the data.
    Case cases[] = {
        {"one file", fileDrag({file}), true, {true, true, true, Qt::CopyAction}},
        {"file and folder",
         fileDrag({file, folder.path()}),
         true,
         {true, true, true, Qt::CopyAction}},
        {"refused at the drop", fileDrag({file}), false, {true, true, false, Qt::CopyAction}},
        {"text only", textDrag(), true, {false, false, false, Qt::CopyAction}},
        {"web address", webDrag(), true, {false, false, false, Qt::CopyAction}},
    };
    for (Case &c : cases) {
        // The view is shared by all rows, so the status is set anew each time; otherwise the
        // refusal of the third row would carry over to the ones after it.
        view.changeDropstatus(c.canDrop);
        const DragAnswers answers = drag(view, c.data.get());
        EXPECT_EQ(answers.enterAccepted, c.expected.enterAccepted) << c.name;
        EXPECT_EQ(answers.moveAccepted, c.expected.moveAccepted) << c.name;
        EXPECT_EQ(answers.dropAccepted, c.expected.dropAccepted) << c.name;
        if (answers.dropAccepted) {
            EXPECT_EQ(answers.dropAction, Qt::CopyAction) << c.name;
        }
    }

    // Nothing was read, moved or changed.
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("not really a picture"));
    EXPECT_EQ(QFileInfo(file).lastModified(), modified);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList {"shot.png"});
}

TEST_F(DropArea, AnswersOfTheDragSteps)
{
    // A new view agrees to drops before any status is set. Switching the status off changes the
    // answer of prepareForDragOperation but not that of draggingEntered, which stays at copy, and
    // switching it on again restores the first answer.
    dropView view;
    EXPECT_EQ(view.draggingEntered(), Qt::CopyAction);
    EXPECT_EQ(view.draggingUpdated(), Qt::CopyAction);
    EXPECT_TRUE(view.prepareForDragOperation());
    EXPECT_TRUE(view.performDragOperation());
    EXPECT_FALSE(view.wantsPeriodicDraggingUpdates());
    view.changeDropstatus(false);
    EXPECT_FALSE(view.prepareForDragOperation());
    EXPECT_EQ(view.draggingEntered(), Qt::CopyAction);
    view.changeDropstatus(true);
    EXPECT_TRUE(view.prepareForDragOperation());
}

TEST_F(DropArea, PictureIsLoadedWhenWokenAndStretchedOverTheView)
{
    dropView view;
    EXPECT_TRUE(view.picture().isNull());
    // A new view has a null picture; it gets one from this call, so the call must come before the
    // rendering below.
    view.awakeFromNib();
    const QImage source = shell::bundleImage(QStringLiteral("dropboxImage"));
    ASSERT_FALSE(source.isNull());
    ASSERT_FALSE(view.picture().isNull());

    // Twice as wide and half as high as the picture: stretched more across than down.
    const QSize size(source.width() * 2, source.height() / 2);
    view.resize(size);
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    // An opaque green ground also makes the alpha comparison strict: if the picture were blended
    // over it, the clear parts would come out with alpha 255 where the expected image has 0.
    target.fill(qRgba(0, 255, 0, 255));
    view.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
    const QImage expected = source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QColor a = target.pixelColor(x, y), b = expected.pixelColor(x, y);
            // Two smooth scalings need not agree on every pixel, so a difference of up to 40 of
            // 255 in alpha or red is tolerated.
            if (std::abs(a.alpha() - b.alpha()) > 40 || std::abs(a.red() - b.red()) > 40)
                ++differing;
        }
    }
    // At most about 2 percent of the pixels may differ more than that: a 400 x 100 target has
    // 40000 pixels, so fewer than 800.
    EXPECT_LT(differing, size.width() * size.height() / 50);
    // The picture replaces the pixels: where it is clear, so is the view, no green left.
    bool green = false;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            green = green || target.pixel(x, y) == qRgba(0, 255, 0, 255);
    EXPECT_FALSE(green);
}

TEST_F(DropArea, WithoutAPictureNothingIsDrawn)
{
    // awakeFromNib is not called here, so the view has no picture. The empty render flags leave
    // out the window background as well, so the green could be changed only by the view's own
    // painting.
    dropView view;
    view.resize(20, 20);
    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(qRgba(0, 255, 0, 255));
    view.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(target.pixel(10, 10), qRgba(0, 255, 0, 255));
}

// A folder counts as a package when it holds an AppRun that is an executable file, directly or
// through a link. Packages are directories only if the second argument is true; other folders are
// directories either way, while files, missing paths and the empty path never are.
TEST_F(DropArea, PathDirectoryTest)
{
    const QString plain = folder.filePath(QStringLiteral("plain"));
    const QString app = folder.filePath(QStringLiteral("Tool.AppDir"));
    const QString notApp = folder.filePath(QStringLiteral("NotApp"));
    ASSERT_TRUE(QDir().mkpath(plain));
    ASSERT_TRUE(QDir().mkpath(app));
    ASSERT_TRUE(QDir().mkpath(notApp));
    QFile launcher(app + QStringLiteral("/AppRun"));
    ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
    launcher.write("#!/bin/sh\n");
    launcher.close();
    // The execute bit makes Tool.AppDir a package. Without it the folder would be like NotApp
    // below, whose AppRun is a plain file, and the row expecting false for it would fail.
    launcher.setPermissions(launcher.permissions() | QFileDevice::ExeOwner);
    QFile plainRun(notApp + QStringLiteral("/AppRun"));
    ASSERT_TRUE(plainRun.open(QIODevice::WriteOnly));
    plainRun.close();
    // AppDirs often hold AppRun as a link to the program inside.
    const QString linked = folder.filePath(QStringLiteral("Linked.AppDir"));
    ASSERT_TRUE(QDir().mkpath(linked));
    // The link points at the executable made above, so the folder counts as a package only if the
    // check follows links to their target.
    ASSERT_TRUE(QFile::link(app + QStringLiteral("/AppRun"), linked + QStringLiteral("/AppRun")));
    const QString folderRun = folder.filePath(QStringLiteral("FolderRun"));
    // Here AppRun is itself a folder. Folders normally carry the execute bit too, so testing that
    // bit alone would take this one for a package.
    ASSERT_TRUE(QDir().mkpath(folderRun + QStringLiteral("/AppRun")));

    struct Case
    {
        QString path;
        bool packages, expected;
    };
    const Case cases[] = {
        {QString(), true, false},
        {QString(), false, false},
        {plain, true, true},
        {plain, false, true},
        {app, true, true},
        {app, false, false}, // a file package counts only when asked
        {linked, true, true},
        {linked, false, false},
        {notApp, false, true},
        {folderRun, false, true},
        {file, true, false},
        {file, false, false},
        {folder.filePath(QStringLiteral("missing")), true, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dropView::isPathDirectory(c.path, c.packages), c.expected)
            << c.path.toStdString() << " packages " << c.packages;
}

TEST_F(DropArea, GeneralHelpers)
{
    // The space and the percent sign must come back as typed; a path left in URL encoding would
    // show %20 and %25 in their place.
    EXPECT_EQ(dropView::convertPath(QUrl::fromLocalFile(QStringLiteral("/tmp/a b/c%d.png"))),
              QStringLiteral("/tmp/a b/c%d.png"));

    // The fixture's file exists but holds no picture, and it gives the same zero size as a missing
    // file, so callers cannot tell the two apart by the result.
    EXPECT_EQ(dropView::getImageSize(file), QSizeF(0, 0));
    EXPECT_EQ(dropView::getImageSize(folder.filePath(QStringLiteral("missing.png"))), QSizeF(0, 0));
    const QString png = folder.filePath(QStringLiteral("real.png"));
    // The pixels are left unset because only the size is measured. The suffix makes QImage choose
    // the PNG format.
    ASSERT_TRUE(QImage(37, 21, QImage::Format_ARGB32).save(png));
    EXPECT_EQ(dropView::getImageSize(png), QSizeF(37, 21));

    // The picture keeps its fractional size while the pixels are cut down to whole numbers: 10.7 x
    // 5.2 gives 10 x 5, where rounding would give 11 across. Pixel (9, 4) is the last one, so the
    // fill reaches the far corner with its alpha intact.
    const Picture filled = dropView::createColorImage(QSizeF(10.7, 5.2), QColor(10, 20, 30, 128));
    EXPECT_EQ(filled.size, QSizeF(10.7, 5.2));
    EXPECT_EQ(filled.image.size(), QSize(10, 5));
    EXPECT_EQ(filled.image.pixelColor(9, 4).alpha(), 128);
}

} // namespace
