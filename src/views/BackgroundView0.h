#pragma once

#include <QWidget>

// A background painted in one fixed colour.
class BackgroundView0 : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundView0(QWidget *parent = nullptr);
};
