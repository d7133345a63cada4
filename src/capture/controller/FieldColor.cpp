/*
 * Shows a field's validity through its palette's text colour.
 */
#include "capture/controller/FieldColor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

void setFieldTextColor(QWidget *field, bool valid)
{
    if (auto *box = qobject_cast<QComboBox *>(field); box && box->lineEdit())
        field = box->lineEdit();
    if (!field)
        return;
    // Only the text entry changes in this copy, so the field's other colours stay.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, valid ? QColor(Qt::black) : QColor(Qt::red));
    field->setPalette(palette);
}
