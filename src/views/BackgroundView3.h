#pragma once

#include <QWidget>

// A background painted in one fixed colour.
class BackgroundView3 : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundView3(QWidget *parent = nullptr);
};
