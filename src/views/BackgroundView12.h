#pragma once

#include <QWidget>

// A background filled with a linear colour gradient.
class BackgroundView12 : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundView12(QWidget *parent = nullptr);
};
