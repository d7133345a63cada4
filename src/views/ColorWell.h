#pragma once

#include <QColor>
#include <QPushButton>

#include "toolkit/Color.h"

// A colour well: a button that shows its colour and lets the user choose another in the colour
// dialog. The colour is kept as calibrated RGB doubles with alpha; QColor appears only to draw
// and to talk to the dialog. colorChosen() is the user's signal: it fires only after the user
// has picked a colour, never when code sets one.
class ColorWell : public QPushButton
{
    Q_OBJECT
    Q_CLASSINFO("userSignal", "colorChosen()")
    // The colour an interface file gives the well; setting it does not signal.
    Q_PROPERTY(QColor wellColor READ qColor WRITE setWellColor)

public:
    explicit ColorWell(QWidget *parent = nullptr);

    Color color() const { return m_color; }
    void setColor(const Color &color);
    QColor qColor() const { return m_color.toQColor(); }
    void setWellColor(const QColor &color) { setColor(Color::fromQColor(color)); }

    // Whether the colour dialog offers the opacity control (the shared colour panel setting).
    static void setShowsAlpha(bool shows);
    static bool showsAlpha();

    // Takes a colour as if the user had picked it in the dialog: stores it and signals.
    void chooseColor(const QColor &color);

signals:
    void colorChosen();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openDialog();

    Color m_color {1, 1, 1, 1};
};
