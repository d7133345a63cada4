#pragma once

#include <QWidget>

// A background painted in one fixed colour.
class BackgroundView5 : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundView5(QWidget *parent = nullptr);
};
