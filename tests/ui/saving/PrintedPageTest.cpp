// The print command's page, printed to a real PDF file and read back with poppler's pdftotext:
// only the view's text, no page number, no margin beyond the printable area.
#include "capture/CaptureDialogs.h"

#include <QFont>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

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
