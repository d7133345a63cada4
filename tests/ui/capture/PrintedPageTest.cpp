// The print command's page, printed to a real PDF file and read back with poppler's pdftotext:
// only the view's text, no page number, no margin beyond the printable area.
#include "LaunchedApp.h"
#include "capture/CaptureDialogs.h"
#include "shell/PrintSettings.h"

#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Page
{
    QString text; // the words on the page
    int pages = 0;
    QRectF firstWord; // points, from the top left of the sheet
};

// pdftotext's word boxes (XHTML) of the file.
Page readBack(const QString &pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0)
        return {};
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    Page page;
    page.pages = int(out.count(QStringLiteral("<page ")));
    static const QRegularExpression word(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = word.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        if (page.text.isEmpty())
            page.firstWord = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                    QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        page.text += (page.text.isEmpty() ? QString() : QStringLiteral(" ")) + m.captured(5);
    }
    return page;
}

} // namespace

TEST(PrintedPage, CarriesOnlyTheTextFromTheTopLeftOfThePrintableArea)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir folder;
    const QMarginsF margins(36, 3, 36, 36); // points: the command's top margin of 3
    struct Case
    {
        const char *what;
        QString text;
        QString words;
    };
    const Case cases[] = {
        {"the empty text of the print command", QString(), QString()},
        {"a line, to show that text is read back", QStringLiteral("Hello"),
         QStringLiteral("Hello")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QPrinter printer(QPrinter::HighResolution);
        const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
        QFile::remove(pdf);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                                          QPageLayout::Point));
        QTextEdit view;
        view.setFont(QFont(QStringLiteral("Courier"), 12));
        view.setPlainText(c.text);
        ASSERT_TRUE(capture::printView(printer, view));

        const Page page = readBack(pdf);
        EXPECT_EQ(page.pages, 1);
        EXPECT_EQ(page.text.toStdString(), c.words.toStdString()); // no page number "1"
        if (!c.words.isEmpty()) {
            // The first line sits at the printable area's corner, not 2 cm (57 points) inside.
            EXPECT_NEAR(page.firstWord.left(), margins.left(), 3);
            EXPECT_NEAR(page.firstWord.top(), margins.top(), 6);
        }
    }
}

namespace {

// The print panel answered as a user would: OK (which applies the panel's settings, the
// output file among them, to the printer) or Cancel. Counts the panels shown.
struct PanelAnswer
{
    int shown = 0;
    bool accept = true;
    capture::PanelRunner runner()
    {
        return [this](QDialog &panel) {
            ++shown;
            EXPECT_NE(qobject_cast<QPrintDialog *>(&panel), nullptr);
            // Run modally as the program runs it: shown, then answered from its event loop.
            QTimer::singleShot(0, &panel, accept ? &QDialog::accept : &QDialog::reject);
            return panel.exec();
        };
    }
};

// A printer that writes a PDF file, on A4 with the given margins in points.
void printToPdf(QPrinter &printer, const QString &pdf, const QMarginsF &margins)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Point));
}

} // namespace

using PrintCommand = apptest::LaunchedTest;

// The whole print command behind the real print panel, its OK given: the page written is the
// one the painter prints, not the text view's own print-out with page numbers and margins.
TEST_F(PrintCommand, ThePanelsOkPrintsThePageFromTheTopLeftOfThePrintableArea)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir folder;
    const QMarginsF margins(36, 20, 36, 36); // points; the command sets the top one to 3
    QPrinter &shared = shell::sharedPrinter();
    const QPrinter::OutputFormat sharedFormat = shared.outputFormat();
    const QString sharedFile = shared.outputFileName();
    struct Case
    {
        const char *what;
        bool accept;
        QString text; // empty: the print command itself, which prints an empty text
        int pages;
        QString words;
    };
    const Case cases[] = {
        {"the print command, OK", true, QString(), 1, QString()},
        {"the print command, Cancel", false, QString(), 0, QString()},
        {"the panel printing a line", true, QStringLiteral("Hello"), 1, QStringLiteral("Hello")},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
        QFile::remove(pdf); // the panel would ask before replacing a file
        PanelAnswer answer;
        answer.accept = k.accept;
        const std::shared_ptr<capture::CaptureDialogs> panels
            = capture::qtCaptureDialogs(answer.runner());
        if (k.text.isEmpty()) {
            printToPdf(shared, pdf, margins);
            d().installedCaptureDialogs = panels;
            d().printPlain();
        } else {
            QPrinter printer(QPrinter::HighResolution);
            printToPdf(printer, pdf, QMarginsF(36, 3, 36, 36));
            QTextEdit view;
            view.setFont(QFont(QStringLiteral("Courier"), 12));
            view.setPlainText(k.text);
            panels->print(nullptr, printer, view);
        }
        EXPECT_EQ(answer.shown, 1);
        if (k.pages == 0) {
            EXPECT_FALSE(QFile::exists(pdf));
            continue;
        }
        ASSERT_TRUE(QFile::exists(pdf));
        const Page page = readBack(pdf);
        EXPECT_EQ(page.pages, k.pages);
        EXPECT_EQ(page.text.toStdString(), k.words.toStdString()); // no page number "1"
        if (!k.words.isEmpty()) {
            EXPECT_NEAR(page.firstWord.left(), 36, 3);
            EXPECT_NEAR(page.firstWord.top(), 3, 6);
        }
    }
    shared.setOutputFileName(sharedFile);
    shared.setOutputFormat(sharedFormat);
}
