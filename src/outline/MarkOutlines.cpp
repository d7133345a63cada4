#include "outline/OutlineSteps.h"

// Group 3: the check marks (shapes 0 to 3) and the X marks (shapes 4 to 7).
// Each list is sent as it stands, in order: repeated first edges and segments of length 0
// belong to the outlines. The close-path that ends every outline is not listed.

namespace outline {
namespace {

// check mark with flat-cut ends and a flat foot
constexpr Step shape0[] = {M(0.2f, 0),     L(0, 0.35f), L(0.2f, 0.35f), L(0.3125, 0.15f),
                           L(0.8f, 0.85f), L(1, 0.85f), L(0.4f, 0),     L(0.2f, 0)};
// check mark with slanted ends and a pointed foot
constexpr Step shape1[] = {M(0.3f, 0),       L(0, 0.35f), L(0.125, 0.475f), L(0.29f, 0.29f),
                           L(0.865f, 0.99f), L(1, 0.85f), L(0.3f, 0)};
// brush-stroke check mark, the long stroke curved
constexpr Step shape2[] = {M(0.4f, 0),
                           L(0, 0.35f),
                           L(0.125, 0.45f),
                           L(0.325f, 0.275f),
                           C(0.875, 0.95f, 0.55f, 0.645f, 0.55f, 0.665f),
                           L(1, 0.85f),
                           C(0.4f, 0, 0.6f, 0.55f, 0.42f, 0.1f)};
// check mark with rounded ends
constexpr Step shape3[] = {M(0, 0.5),
                           L(0.3f, 0.1f),
                           L(0.965f, 0.84f),
                           C(0.85f, 0.95f, 1, 0.9f, 0.9f, 0.98f),
                           L(0.315f, 0.365f),
                           L(0.145f, 0.6f),
                           C(0, 0.5, 0.075f, 0.625, 0.005f, 0.59f)};
// thick X
constexpr Step shape4[]
    = {M(0.2f, 0), L(0, 0.2f),   L(0.3f, 0.5), L(0, 0.8f), L(0.2f, 1),   L(0.5, 0.7f), L(0.8f, 1),
       L(1, 0.8f), L(0.7f, 0.5), L(1, 0.2f),   L(0.8f, 0), L(0.5, 0.3f), L(0.2f, 0)};
// thin X
constexpr Step shape5[]
    = {M(0.1f, 0), L(0, 0.1f),   L(0.4f, 0.5), L(0, 0.9f), L(0.1f, 1),   L(0.5, 0.6f), L(0.9f, 1),
       L(1, 0.9f), L(0.6f, 0.5), L(1, 0.1f),   L(0.9f, 0), L(0.5, 0.4f), L(0.1f, 0)};
// thin X with rounded ends
constexpr Step shape6[] = {M(0.15f, 0.05f),
                           L(0.5, 0.4f),
                           L(0.85f, 0.05f),
                           C(0.95f, 0.15f, 0.9f, 0, 1, 0.1f),
                           L(0.6f, 0.5),
                           L(0.95f, 0.85f),
                           C(0.85f, 0.95f, 1, 0.9f, 0.9f, 1),
                           L(0.5, 0.6f),
                           L(0.15f, 0.95f),
                           C(0.05f, 0.85f, 0.1f, 1, 0, 0.9f),
                           L(0.4f, 0.5),
                           L(0.05f, 0.15f),
                           C(0.15f, 0.05f, 0, 0.1f, 0.1f, 0)};
// thick X with rounded ends
constexpr Step shape7[] = {M(0.25, 0.05f),
                           L(0.5, 0.3f),
                           L(0.75, 0.05f),
                           C(0.95f, 0.25, 0.85f, 0, 1, 0.15f),
                           L(0.7f, 0.5),
                           L(0.95f, 0.75),
                           C(0.75, 0.95f, 1, 0.85f, 0.85f, 1),
                           L(0.5, 0.7f),
                           L(0.25, 0.95f),
                           C(0.05f, 0.75, 0.15f, 1, 0, 0.85f),
                           L(0.3f, 0.5),
                           L(0.05f, 0.25),
                           C(0.25, 0.05f, 0, 0.15f, 0.15f, 0)};

constexpr FixedOutline outlines[] = {
    {0, shape0}, {1, shape1}, {2, shape2}, {3, shape3},
    {4, shape4}, {5, shape5}, {6, shape6}, {7, shape7},
};

} // namespace

std::span<const FixedOutline> markOutlines()
{
    return outlines;
}

} // namespace outline
