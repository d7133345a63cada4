#pragma once

#include <QWidget>

#include "toolkit/Picture.h"

// The main window's preview pane: shows one picture, centred and unscaled (one point of the
// picture a point of the view). Parts beyond the pane are cut off; around a smaller picture
// the pane shows its own background.
class displayView : public QWidget
{
    Q_OBJECT

public:
    explicit displayView(QWidget *parent = nullptr);

    // Keeps the picture, replacing the one before, and redraws.
    void setImage(const Picture &picture);
    const Picture &myImage() const { return shown; }

    // The bottom-left origin, in the view's points, at which the picture is drawn.
    QPointF pictureOrigin() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Picture shown;
};
