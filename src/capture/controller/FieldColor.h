#pragma once

class QWidget;

// The text colour of a checked field: black while its value is valid, red while not. An
// editable combo box is coloured through its edit field.
void setFieldTextColor(QWidget *field, bool valid);
