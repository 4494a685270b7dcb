// The complex value of a tree at a complex value of its letter.
#pragma once

#include <QString>

#include <complex>

class Node_Object;

// The value of node with the letter name set to value and the imaginary
// unit i: roots and fractional powers take their principal value, except
// an odd root of a negative real number, which is the real root the steps
// read it as (∛(-8) = -2). NaN in both parts where node holds anything
// else (another letter, a function).
std::complex<double> ComplexValueOf(const Node_Object *node, const QString &name,
                                    std::complex<double> value);
