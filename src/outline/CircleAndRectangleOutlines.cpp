#include "outline/OutlineSteps.h"

// Group 0: the circle, the pies, the half disc, the rectangle and the rounded rectangles.
// Each list is sent as it stands, in order: repeated first edges and segments of length 0
// belong to the outlines. The close-path that ends every outline is not listed.

namespace outline {
namespace {

// circle
constexpr Step shape0[] = {Acw(0.5, 0.5, 0, 0.1)};
// quarter pie, the upper right quadrant
constexpr Step shape1[] = {M(0.5, 0.5), Accw(0.5, 0.5, 0, 90)};
// right half disc
constexpr Step shape2[] = {Acw(0.5, 0.5, 90, 270)};
// three-quarter pie, the upper right quadrant cut out
constexpr Step shape3[] = {M(0.5, 0.5), Accw(0.5, 0.5, 90, 360)};
// rectangle
constexpr Step shape4[] = {M(0, 0), L(0, 1), L(1, 1), L(1, 0), L(0, 0)};
// rectangle with tight rounded corners
constexpr Step shape5[] = {M(0.8f, 0),
                           L(0.2f, 0),
                           C(0, 0.2f, 0, 0, 0, 0),
                           L(0, 0.8f),
                           C(0.2f, 1, 0, 1, 0, 1),
                           L(0.8f, 1),
                           C(1, 0.8f, 1, 1, 1, 1),
                           L(1, 0.2f),
                           C(0.8f, 0, 1, 0, 1, 0)};
// rounded rectangle, small corners
constexpr Step shape6[] = {M(0.8f, 0),
                           L(0.2f, 0),
                           C(0, 0.2f, 0.1f, 0, 0, 0.1f),
                           L(0, 0.8f),
                           C(0.2f, 1, 0, 0.9f, 0.1f, 1),
                           L(0.8f, 1),
                           C(1, 0.8f, 0.9f, 1, 1, 0.9f),
                           L(1, 0.2f),
                           C(0.8f, 0, 1, 0.1f, 0.9f, 0)};
// rounded rectangle, medium corners
constexpr Step shape7[] = {M(0.7f, 0),
                           L(0.3f, 0),
                           C(0, 0.3f, 0.15f, 0, 0, 0.15f),
                           L(0, 0.7f),
                           C(0.3f, 1, 0, 0.85f, 0.15f, 1),
                           L(0.7f, 1),
                           C(1, 0.7f, 0.85f, 1, 1, 0.85f),
                           L(1, 0.3f),
                           C(0.7f, 0, 1, 0.15f, 0.85f, 0)};
// rounded rectangle, large corners
constexpr Step shape8[] = {M(0.6f, 0),
                           L(0.4f, 0),
                           C(0, 0.4f, 0.2f, 0, 0, 0.2f),
                           L(0, 0.6f),
                           C(0.4f, 1, 0, 0.8f, 0.2f, 1),
                           L(0.6f, 1),
                           C(1, 0.6f, 0.8f, 1, 1, 0.8f),
                           L(1, 0.4f),
                           C(0.6f, 0, 1, 0.2f, 0.8f, 0)};
// upright rounded rectangle, the middle 60 % of the width
constexpr Step shape9[] = {M(0.6f, 0),
                           L(0.4f, 0),
                           C(0.2f, 0.2f, 0.3f, 0, 0.2f, 0.1f),
                           L(0.2f, 0.8f),
                           C(0.4f, 1, 0.2f, 0.9f, 0.3f, 1),
                           L(0.6f, 1),
                           C(0.8f, 0.8f, 0.7f, 1, 0.8f, 0.9f),
                           L(0.8f, 0.2f),
                           C(0.6f, 0, 0.8f, 0.1f, 0.7f, 0)};
// flat rounded rectangle, the middle 60 % of the height
constexpr Step shape10[] = {M(0.8f, 0.2f),
                            L(0.2f, 0.2f),
                            C(0, 0.4f, 0.1f, 0.2f, 0, 0.3f),
                            L(0, 0.6f),
                            C(0.2f, 0.8f, 0, 0.7f, 0.1f, 0.8f),
                            L(0.8f, 0.8f),
                            C(1, 0.6f, 0.9f, 0.8f, 1, 0.7f),
                            L(1, 0.4f),
                            C(0.8f, 0.2f, 1, 0.3f, 0.9f, 0.2f)};

constexpr FixedOutline outlines[] = {
    {0, shape0}, {1, shape1}, {2, shape2}, {3, shape3}, {4, shape4},   {5, shape5},
    {6, shape6}, {7, shape7}, {8, shape8}, {9, shape9}, {10, shape10},
};

} // namespace

std::span<const FixedOutline> circleAndRectangleOutlines()
{
    return outlines;
}

} // namespace outline
