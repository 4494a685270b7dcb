// Term orders and term groups: the orders that factoring tries on a sum, and applying one.
#pragma once

#include <QString>
#include <QStringList>

class FactoringRules;
class Node_Object;

// Reorders the sum's terms in place: digit d at position i brings the term
// now at position d (from 1) to position i. Terms are moved, never copied;
// changed tells whether the order differs from the identity.
void ApplyTermOrder(Node_Object *sum, const QString &order, bool &changed);
// The orders to try for as many terms as base has characters: every order
// for up to three, the fixed tables for four to six, none otherwise.
void TermOrders(QStringList &list, const QString &base);
// Every ordering of rest behind prefix.
void GeneratePermutations(const QString &prefix, QString rest, QStringList &list);
// The 30 orders of the 3+2+1 grouping.
void ThreeTwoOneOrders(QStringList &list);
// The sum becomes a sum of bracketed groups of consecutive terms, one digit
// of sizes per group (a group of one term holds the term itself); sum
// follows the new sum. The digits must add up to the number of terms.
void GroupTermsBySizes(FactoringRules &rules, Node_Object *&sum, const QString &sizes);
