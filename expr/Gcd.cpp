// Greatest common divisor of two integers by Euclid's algorithm.
#include "expr/Gcd.h"

#include <climits>
#include <cstdlib>

int Gcd(int a, int b)
{
    // The magnitudes are taken in a wider type: |INT_MIN| does not fit an int.
    long long x = std::llabs(static_cast<long long>(a));
    long long y = std::llabs(static_cast<long long>(b));
    if (x == 0)
        return y > INT_MAX ? INT_MAX : static_cast<int>(y);
    while (y != 0) {
        const long long remainder = x % y;
        x = y;
        y = remainder;
    }
    return x > INT_MAX ? INT_MAX : static_cast<int>(x);
}
