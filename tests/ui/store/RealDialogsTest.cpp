// The real dialogs behind the store's seam, driven by keys on the offscreen platform.
#include "store/StoreDialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Opens the real Qt dialogs and checks the codes and texts they hand back. The question returns at
// once and reports through a callback, so its test finds the box under the parent window, acts on
// it and then processes events. The text dialog blocks until it closes, so onModal() has to
// schedule the action before it opens. keyClick() sends the press and release straight to a
// widget, which needs no keyboard focus.
void keyClick(QWidget *widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Runs action on the next modal window that shows up.
void onModal(std::function<void(QWidget *)> action)
{
    // The zero timer fires once an event loop runs, which here is the loop of the dialog opened
    // next. The action is captured by value because it runs after this function has returned.
    QTimer::singleShot(0, [action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal)
            action(modal);
    });
}

TEST(RealDialogs, TheQuestionAnswersByButtonAndEscape)
{
    QWidget window;
    window.show();
    const struct
    {
        const char *name;
        std::function<void(QMessageBox *)> act;
        int code;
    } cases[] = {
        {"first button", [](QMessageBox *box) { box->buttons().at(0)->click(); }, 1000},
        {"second button",
         [](QMessageBox *box) {
             for (QAbstractButton *b : box->buttons())
                 if (b->text() == QLatin1String("Cancel"))
                     b->click();
         },
         1001},
        {"escape", [](QMessageBox *box) { keyClick(box, Qt::Key_Escape); }, 1001},
        {"close box", [](QMessageBox *box) { box->close(); }, 1001},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Neither of the two codes, so a callback that is not called fails the comparison.
        int answer = 0;
        store::qtStoreDialogs()->askQuestion(&window, QStringLiteral("Delete?"),
                                             QStringLiteral("Delete"), QStringLiteral("Cancel"),
                                             [&answer](int code) { answer = code; });
        // The box is looked up as a child of the window, which is why each turn needs the previous
        // box gone.
        auto *box = window.findChild<QMessageBox *>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        c.act(box);
        QCoreApplication::processEvents();
        EXPECT_EQ(answer, c.code);
        // processEvents() alone does not carry out deferred deletions here. Without this, a box
        // waiting to be deleted could be found again in the next turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(RealDialogs, TheTextDialogTellsCancelByItsResult)
{
    const struct
    {
        const char *name;
        std::function<void(QWidget *)> act;
        // An accepted empty field gives an empty text and Escape gives no value at all, so no
        // typed text, "ZZ1228BB" included, can be mistaken for a cancel.
        std::optional<QString> result;
    } cases[] = {
        {"accepted",
         [](QWidget *dialog) {
             QLineEdit *field = dialog->findChild<QLineEdit *>();
             field->setText(QStringLiteral("ZZ1228BB"));
             keyClick(field, Qt::Key_Return);
         },
         QStringLiteral("ZZ1228BB")},
        {"empty",
         [](QWidget *dialog) {
             QLineEdit *field = dialog->findChild<QLineEdit *>();
             field->clear();
             keyClick(field, Qt::Key_Return);
         },
         QString()},
        {"escape", [](QWidget *dialog) { keyClick(dialog, Qt::Key_Escape); }, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before askText(), which does not return until the dialog has been closed.
        onModal(c.act);
        const auto result = store::qtStoreDialogs()->askText(
            nullptr, QStringLiteral("Name?"), QStringLiteral("Preset"), QString(),
            QStringLiteral("Add"), QStringLiteral("Cancel"));
        EXPECT_EQ(result, c.result);
    }
}

} // namespace
