#pragma once

// The fixed outlines as data: each step holds fractions of the placing rectangle, y upwards.
// Fractions written with an f suffix are single-precision constants widened to double; all
// others are double-precision values. Internal to the outline library.

#include <QtGlobal>

#include <span>

namespace outline {

enum class Op : quint8 { Move, Line, Curve, ArcClockwise, ArcCounterClockwise };

struct Step
{
    Op op;
    // Move, Line: x, y. Curve: end x, y, first control x, y, second control x, y.
    // Arcs: centre x, y, start angle, end angle (degrees); the radius is always half the
    // rectangle's smaller side.
    double v[6];
};

constexpr Step M(double x, double y)
{
    return {Op::Move, {x, y, 0, 0, 0, 0}};
}

constexpr Step L(double x, double y)
{
    return {Op::Line, {x, y, 0, 0, 0, 0}};
}

constexpr Step C(double ex, double ey, double c1x, double c1y, double c2x, double c2y)
{
    return {Op::Curve, {ex, ey, c1x, c1y, c2x, c2y}};
}

constexpr Step Acw(double cx, double cy, double startAngle, double endAngle)
{
    return {Op::ArcClockwise, {cx, cy, startAngle, endAngle, 0, 0}};
}

constexpr Step Accw(double cx, double cy, double startAngle, double endAngle)
{
    return {Op::ArcCounterClockwise, {cx, cy, startAngle, endAngle, 0, 0}};
}

struct FixedOutline
{
    qint64 shape;
    std::span<const Step> steps;
};

// The fixed outlines of each group, in ascending shape order. Group 1 (the regular polygons)
// and the pentagram of group 4 are computed instead.
std::span<const FixedOutline> circleAndRectangleOutlines(); // group 0
std::span<const FixedOutline> arrowOutlines(); // group 2
std::span<const FixedOutline> markOutlines(); // group 3
std::span<const FixedOutline> symbolOutlines(); // group 4

} // namespace outline
