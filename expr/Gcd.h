// Greatest common divisor of two integers, shared by the division wizards and the expression model.
#pragma once

// The greatest common divisor of |a| and |b|: Gcd(0, b) = |b|, Gcd(a, 0) = |a|,
// Gcd(0, 0) = 0. A result that does not fit an int (only the magnitude of
// INT_MIN can) is INT_MAX.
int Gcd(int a, int b);
