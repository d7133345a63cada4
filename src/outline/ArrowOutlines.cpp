#include "outline/OutlineSteps.h"

// Group 2: the arrows.
// Each list is sent as it stands, in order: repeated first edges and segments of length 0
// belong to the outlines. The close-path that ends every outline is not listed.

namespace outline {
namespace {

// up arrow, head as wide as the rectangle, shaft half as wide
constexpr Step shape0[] = {M(0.25, 0),  L(0.25, 0.55f), L(0, 0.55f), L(0.5, 1),
                           L(1, 0.55f), L(0.75, 0.55f), L(0.75, 0),  L(0.25, 0)};
// up arrow, narrower head and shaft
constexpr Step shape1[] = {M(0.5, 1),   L(0.15f, 0.5), L(0.35f, 0.5), L(0.35f, 0),
                           L(0.65f, 0), L(0.65f, 0.5), L(0.85f, 0.5), L(0.5, 1)};
// up arrow with swept-back barbs
constexpr Step shape2[] = {M(0.5, 1),   L(0.15f, 0.4f),  L(0.35f, 0.45f), L(0.35f, 0),
                           L(0.65f, 0), L(0.65f, 0.45f), L(0.85f, 0.4f),  L(0.5, 1)};
// arrow to the upper right, wide shaft
constexpr Step shape3[] = {M(1, 1),    L(0.3f, 0.9f), L(0.5, 0.7f),  L(0, 0.2f),
                           L(0.2f, 0), L(0.7f, 0.5),  L(0.9f, 0.3f), L(1, 1)};
// arrow to the upper right, wide shaft, longer head
constexpr Step shape4[] = {M(1, 1),    L(0.2f, 0.8f),   L(0.45f, 0.65f), L(0, 0.2f),
                           L(0.2f, 0), L(0.65f, 0.45f), L(0.8f, 0.2f),   L(1, 1)};
// arrow to the upper right, narrow shaft
constexpr Step shape5[] = {M(1, 1),    L(0.45f, 0.8f), L(0.6f, 0.7f),  L(0, 0.1f),
                           L(0.1f, 0), L(0.7f, 0.6f),  L(0.8f, 0.45f), L(1, 1)};
// arrow to the upper right, narrow shaft, longer head
constexpr Step shape6[] = {M(1, 1),    L(0.35f, 0.7f), L(0.5, 0.6f),   L(0, 0.1f),
                           L(0.1f, 0), L(0.6f, 0.5),   L(0.7f, 0.35f), L(1, 1)};
// down arrow with a chevron head
constexpr Step shape7[] = {M(0.35f, 1), L(0.35f, 0.45f), L(0.15f, 0.65f), L(0, 0.5),   L(0.5, 0),
                           L(1, 0.5),   L(0.85f, 0.65f), L(0.65f, 0.45f), L(0.65f, 1), L(0.35f, 1)};
// bent arrow: along the top from the left edge, then down; square corner
constexpr Step shape8[] = {M(0, 1),       L(0.8f, 1),    L(0.8f, 0.4f), L(1, 0.4f), L(0.7f, 0),
                           L(0.4f, 0.4f), L(0.6f, 0.4f), L(0.6f, 0.8f), L(0, 0.8f), L(0, 1)};
// bent arrow as (2, 8) with rounded corners
constexpr Step shape9[]
    = {M(0, 1),       L(0.2f, 1),    C(0.8f, 0.4f, 0.8f, 1, 0.8f, 0.4f),    L(1, 0.4f), L(0.7f, 0),
       L(0.4f, 0.4f), L(0.6f, 0.4f), C(0.2f, 0.8f, 0.6f, 0.4f, 0.6f, 0.8f), L(0, 0.8f), L(0, 1)};
// U-turn arrow: a band from the right edge along the bottom, up the left side and back along the
// top to a head pointing right
constexpr Step shape10[] = {M(1, 0),
                            L(0.2f, 0),
                            C(0, 0.2f, 0.1f, 0, 0, 0.1f),
                            L(0, 0.7f),
                            C(0.2f, 0.9f, 0, 0.8f, 0.1f, 0.9f),
                            L(0.65f, 0.9f),
                            L(0.65f, 1),
                            L(1, 0.8f),
                            L(0.65f, 0.6f),
                            L(0.65f, 0.7f),
                            L(0.3f, 0.7f),
                            C(0.2f, 0.6f, 0.25, 0.7f, 0.2f, 0.65f),
                            L(0.2f, 0.3f),
                            C(0.3f, 0.2f, 0.2f, 0.25, 0.25, 0.2f),
                            L(1, 0.2f)};
// loop arrow: as (2, 10), with the lower end of the band turned up the right side
constexpr Step shape11[] = {M(0.8f, 0),
                            L(0.2f, 0),
                            C(0, 0.2f, 0.1f, 0, 0, 0.1f),
                            L(0, 0.7f),
                            C(0.2f, 0.9f, 0, 0.8f, 0.1f, 0.9f),
                            L(0.65f, 0.9f),
                            L(0.65f, 1),
                            L(1, 0.8f),
                            L(0.65f, 0.6f),
                            L(0.65f, 0.7f),
                            L(0.3f, 0.7f),
                            C(0.2f, 0.6f, 0.25, 0.7f, 0.2f, 0.65f),
                            L(0.2f, 0.3f),
                            C(0.3f, 0.2f, 0.2f, 0.25, 0.25, 0.2f),
                            L(0.7f, 0.2f),
                            C(0.8f, 0.3f, 0.75, 0.2f, 0.8f, 0.25),
                            L(0.8f, 0.55f),
                            L(1, 0.55f),
                            L(1, 0.2f),
                            C(0.8f, 0, 1, 0.1f, 0.9f, 0)};
// zigzag arrow pointing down
constexpr Step shape12[]
    = {M(0.4f, 1),    L(0.28f, 0.5),  L(0.535f, 0.5), L(0.45f, 0.25),  L(0.3f, 0.25), L(0.45f, 0),
       L(0.8f, 0.25), L(0.65f, 0.25), L(0.8f, 0.7f),  L(0.535f, 0.7f), L(0.6f, 1),    L(0.4f, 1)};
// stepped arrow: down from the top left, across to the right, down to the head
constexpr Step shape13[]
    = {M(0, 1),       L(0, 0.5),     L(0.55f, 0.5),  L(0.55f, 0.2f),  L(0.45f, 0.2f), L(0.625, 0),
       L(0.8f, 0.2f), L(0.7f, 0.2f), L(0.7f, 0.65f), L(0.15f, 0.65f), L(0.15f, 1),    L(0, 1)};
// curved arrow rising from the lower left and bending down to a separate triangular head at the
// lower right
constexpr Step shape14[] = {M(1, 0),
                            L(0.9f, 0.5),
                            L(0.5, 0.1f),
                            L(1, 0),
                            L(0.9f, 0.5),
                            M(0, 0),
                            C(0.8f, 0.4f, 0, 0.25, 0.4f, 0.5),
                            L(0.6f, 0.2f),
                            C(0, 0, 0.3f, 0.35f, 0, 0.15f)};
// curved arrow rising to the upper right, with a notched tail
constexpr Step shape15[] = {M(1, 0.825f),
                            L(0.7f, 0.95f),
                            L(0.75, 0.85f),
                            C(0, 0, 0.375, 0.85f, 0, 0.425f),
                            L(0.225f, 0.15f),
                            L(0.4f, 0),
                            C(0.8f, 0.75, 0.4f, 0.375, 0.6f, 0.75),
                            L(0.85f, 0.65f),
                            L(1, 0.825f)};
// U-turn arrow: a half ring open at the top, head pointing up at its right end
constexpr Step shape16[] = {M(0.825f, 0.95f),
                            L(0.65f, 0.65f),
                            L(0.775f, 0.65f),
                            C(0.3875f, 0.35f, 0.775f, 0.5, 0.58125f, 0.35f),
                            C(0.1f, 0.65f, 0.24375f, 0.35f, 0.1f, 0.5),
                            L(0, 0.65f),
                            C(0.4375, 0.25, 0, 0.45f, 0.21875, 0.25),
                            C(0.875, 0.65f, 0.65625, 0.25, 0.875, 0.45f),
                            L(1, 0.65f)};
// four-way arrow: four arrows pointing up, down, left and right from an open centre
constexpr Step shape17[] = {
    M(0.5, 1),         L(0.35f, 0.825f),  L(0.425f, 0.825f), L(0.425f, 0.6f),   L(0.575f, 0.6f),
    L(0.575f, 0.825f), L(0.65f, 0.825f),  L(0.5, 1),         L(0.35f, 0.825f),  M(0.5, 0),
    L(0.35f, 0.175f),  L(0.425f, 0.175f), L(0.425f, 0.4f),   L(0.575f, 0.4f),   L(0.575f, 0.175f),
    L(0.65f, 0.175f),  L(0.5, 0),         L(0.35f, 0.175f),  M(0.4f, 0.575f),   L(0.175f, 0.575f),
    L(0.175f, 0.65f),  L(0, 0.5),         L(0.175f, 0.35f),  L(0.175f, 0.425f), L(0.4f, 0.425f),
    L(0.4f, 0.575f),   L(0.175f, 0.575f), M(0.6f, 0.575f),   L(0.825f, 0.575f), L(0.825f, 0.65f),
    L(1, 0.5),         L(0.825f, 0.35f),  L(0.825f, 0.425f), L(0.6f, 0.425f),   L(0.6f, 0.575f),
    L(0.825f, 0.575f)};
// thin arrow pointing right
constexpr Step shape18[] = {M(1, 0.5),    L(0.75, 0.575f), L(0.75, 0.525f), L(0, 0.525f),
                            L(0, 0.475f), L(0.75, 0.475f), L(0.75, 0.425f), L(1, 0.5)};
// fork arrow: up arrow with a branch curving off to the right
constexpr Step shape19[] = {M(0.5, 1),
                            L(0.375, 0.8f),
                            L(0.45f, 0.8f),
                            L(0.45f, 0),
                            L(0.55f, 0),
                            L(0.55f, 0.4f),
                            C(0.7f, 0.55f, 0.55f, 0.425f, 0.625, 0.55f),
                            L(0.8f, 0.55f),
                            L(0.8f, 0.475f),
                            L(1, 0.6f),
                            L(0.8f, 0.725f),
                            L(0.8f, 0.65f),
                            L(0.7f, 0.65f),
                            C(0.55f, 0.55f, 0.625, 0.65f, 0.55f, 0.585f),
                            L(0.55f, 0.8f),
                            L(0.625, 0.8f),
                            L(0.5, 1)};
// two opposed arrows: pointing right below, pointing left above
constexpr Step shape20[]
    = {M(0, 0.125),     L(0.6f, 0.125), L(0.6f, 0),      L(0.9f, 0.225f), L(0.6f, 0.45f),
       L(0.6f, 0.325f), L(0, 0.325f),   L(0, 0.125),     L(0.6f, 0.125),  M(1, 0.875),
       L(0.4f, 0.875),  L(0.4f, 1),     L(0.1f, 0.775f), L(0.4f, 0.55f),  L(0.4f, 0.675f),
       L(1, 0.675f),    L(1, 0.875)};
// arrow pointing right behind two bars
constexpr Step shape21[]
    = {M(0, 0.65f),     L(0, 0.35f),    L(0.1f, 0.35f),  L(0.1f, 0.65f),  L(0, 0.65f),
       L(0, 0.35f),     M(0.2f, 0.65f), L(0.2f, 0.35f),  L(0.3f, 0.35f),  L(0.3f, 0.65f),
       L(0.2f, 0.65f),  L(0.2f, 0.35f), M(0.4f, 0.65f),  L(0.4f, 0.35f),  L(0.65f, 0.35f),
       L(0.65f, 0.15f), L(1, 0.5),      L(0.65f, 0.85f), L(0.65f, 0.65f), L(0.4f, 0.65f)};

constexpr FixedOutline outlines[] = {
    {0, shape0},   {1, shape1},   {2, shape2},   {3, shape3},   {4, shape4},   {5, shape5},
    {6, shape6},   {7, shape7},   {8, shape8},   {9, shape9},   {10, shape10}, {11, shape11},
    {12, shape12}, {13, shape13}, {14, shape14}, {15, shape15}, {16, shape16}, {17, shape17},
    {18, shape18}, {19, shape19}, {20, shape20}, {21, shape21},
};

} // namespace

std::span<const FixedOutline> arrowOutlines()
{
    return outlines;
}

} // namespace outline
