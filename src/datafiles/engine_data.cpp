/*
 * Turns a certification and a rating code into one rating type; Cert 5 with Rating 4 gives 2, not
 * 7.
 */
#include "datafiles/engine_data.h"

int RatingTypeOf(int cert, int rating)
{
    switch (cert) {
    case 3:
        return 1;
    case 4:
        return 5;
    case 5:
        return 2;
    case 6:
        return 3;
    case 7:
        return 4;
    case 8:
        return 8;
    default:
        break;
    }
    if (rating == 4)
        return 7;
    if (rating == 2)
        return 6;
    return 0;
}
