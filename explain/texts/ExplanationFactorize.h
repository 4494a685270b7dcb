// Step texts of polynomial factoring: prime factors of an integer and the greatest common factor.
#pragma once

#include <QCoreApplication>

#include <vector>

class Explanation;

// A translation context with no instances; each builder writes the HTML of
// the step it is given.
class ExplanationFactorize
{
    Q_DECLARE_TR_FUNCTIONS(ExplanationFactorize)

public:
    ExplanationFactorize() = delete;

    // primes: ascending, each as often as it divides value.
    static void PrimeFactorization(Explanation &step, const std::vector<double> &primes,
                                   double value);
    // The target is the new product: the GCF is every factor but the last.
    static void FactorOutGCF(Explanation &step);
};
