#pragma once

#include <QWidget>

// A background painted in one fixed colour.
class BackgroundView4 : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundView4(QWidget *parent = nullptr);
};
