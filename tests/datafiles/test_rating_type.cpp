#include "datafiles/engine_data.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

TEST(RatingType, CertFirstThenRating)
{
    struct Case {
        int cert;
        int rating;
        int type;
    };
    const Case cases[] = {
        {3, 1, 1}, {4, 1, 5}, {5, 1, 2},   {6, 1, 3},
        {7, 1, 4}, {8, 1, 8}, {3, 4, 1},   {8, 2, 8}, // a known Cert wins over the Rating
        {1, 4, 7}, {2, 2, 6}, {1, 3, 0},   {2, 1, 0},
        {0, 4, 7}, {9, 2, 6}, {-1, -1, 0}, // Certs outside 1..8 fall to the Rating too
    };
    for (const Case& c : cases)
        EXPECT_EQ(RatingTypeOf(c.cert, c.rating), c.type) << "Cert " << c.cert << ", Rating " << c.rating;
}

} // namespace TORVANE_UNITY_ID
} // namespace
