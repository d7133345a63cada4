#pragma once

#include "AppDelegate.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

#include "views/displayView.h"

#include <gtest/gtest.h>

namespace capturetest {

// One launch of the application on a fresh data home, through the real interface files.
class CaptureApp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::freshDataHome();
        const QStringList errors = d.loadInterface();
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        d.applicationWillFinishLaunching();
        d.applicationDidFinishLaunching();
    }

    // The text colour a field shows (an editable combo box through its edit field).
    static QColor textColour(QWidget *field)
    {
        if (auto *box = qobject_cast<QComboBox *>(field))
            field = box->lineEdit();
        return field->palette().color(QPalette::Text);
    }

    // Types the text as an edit would, then tells the controller.
    void type(QWidget *field, const QString &text)
    {
        if (auto *box = qobject_cast<QComboBox *>(field))
            box->setEditText(text);
        else
            qobject_cast<QLineEdit *>(field)->setText(text);
        d.controlTextDidChange(field);
    }

    // Puts a marker picture into the preview pane; true afterwards while it is still shown,
    // i.e. no preview was made since.
    void markPreview()
    {
        QImage image(3, 3, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        marker = Picture::fromImage(image);
        d.displayview->setImage(marker);
    }
    bool previewUnchanged() const { return d.displayview->myImage().image == marker.image; }

    AppDelegate d;
    Picture marker;
};

} // namespace capturetest
