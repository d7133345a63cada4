// The colour stops (red, green, blue, alpha, position, as text), picture sizes and angles of the
// six gradient views. A side left open takes the view's frame.
#include "views/GradientBackground.h"

namespace views::looks {

const GradientLook backgroundView1 {
    {
        {"28", "117", "223", "100", "0.000000"},
        {"28", "150", "223", "100", "0.451871"},
        {"115", "200", "223", "100", "1.000000"},
    },
    std::nullopt,
    std::nullopt,
    78,
};

const GradientLook backgroundView10 {
    {
        {"0", "0", "10", "100", "0.0f"},
        {"0", "0", "30", "100", "1.000000"},
    },
    std::nullopt,
    std::nullopt,
    0,
};

const GradientLook backgroundView11 {
    {
        {"255", "173", "0", "100", "0.000000"},
        {"255", "255", "0", "100", "1.000000"},
    },
    230.0,
    std::nullopt,
    0,
};

const GradientLook backgroundView12 {
    {
        {"127", "127", "127", "100", "0.000000"},
        {"0", "0", "0", "100", "0.75"},
        {"25", "25", "25", "100", "1.000000"},
    },
    6400.0,
    std::nullopt,
    270,
};

const GradientLook backgroundView13 {
    {
        {"181", "254", "1", "100", "0.0f"},
        {"105", "144", "1", "100", "1.000000"},
    },
    std::nullopt,
    std::nullopt,
    270,
};

const GradientLook backgroundView14 {
    {
        {"218", "236", "252", "100", "0.000000"},
        {"210", "234", "252", "100", "0.500405"},
        {"207", "233", "252", "100", "1.000000"},
    },
    356.0,
    6500.0,
    270,
};

} // namespace views::looks
