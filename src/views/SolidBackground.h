#pragma once

#include <QWidget>

#include "toolkit/Color.h"

namespace views {

// A background that paints the area asked for in one fixed colour, replacing what was there
// (a transparent colour clears it).
class SolidBackground : public QWidget
{
    Q_OBJECT

public:
    const Color &color() const { return m_color; }

protected:
    SolidBackground(const Color &color, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

private:
    const Color m_color;
};

} // namespace views
