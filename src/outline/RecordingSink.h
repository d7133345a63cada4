#pragma once

#include "outline/OutlineSink.h"

#include <QList>

// One command as an outline sent it, with its values untouched.
struct OutlineCommand
{
    enum Kind { Move, Line, Curve, Arc, Close };

    Kind kind = Close;
    QPointF point; // Move, Line, Curve: the end point; Arc: the centre
    QPointF control1, control2; // Curve only
    double radius = 0; // Arc only
    double startAngle = 0, endAngle = 0;
    bool clockwise = false;
};

// Keeps every command, so that the facts Qt's path would hide (segments of length 0, repeated
// first edges, the single close-path) can be checked.
class RecordingSink : public OutlineSink
{
public:
    void moveTo(QPointF point) override;
    void lineTo(QPointF point) override;
    void curveTo(QPointF end, QPointF control1, QPointF control2) override;
    void arc(QPointF centre, double radius, double startAngle, double endAngle,
             bool clockwise) override;
    void closePath() override;

    QList<OutlineCommand> commands;
};
