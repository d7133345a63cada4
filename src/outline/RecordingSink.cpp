/*
 * Turns each drawing call into one OutlineCommand appended to the public commands list, so the
 * list mirrors the call order exactly; fields that a command does not use stay at zero or at their
 * defaults.
 */
#include "outline/RecordingSink.h"

void RecordingSink::moveTo(QPointF point)
{
    commands.append({OutlineCommand::Move, point, {}, {}});
}

void RecordingSink::lineTo(QPointF point)
{
    commands.append({OutlineCommand::Line, point, {}, {}});
}

void RecordingSink::curveTo(QPointF end, QPointF control1, QPointF control2)
{
    commands.append({OutlineCommand::Curve, end, control1, control2});
}

void RecordingSink::arc(QPointF centre, double radius, double startAngle, double endAngle,
                        bool clockwise)
{
    commands.append({OutlineCommand::Arc, centre, {}, {}, radius, startAngle, endAngle, clockwise});
}

void RecordingSink::closePath()
{
    commands.append({OutlineCommand::Close, {}, {}, {}});
}
