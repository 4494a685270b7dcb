// The list of vertical asymptote positions handed to the plot, ended by end markers.
#include "graph/AsymptoteList.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "graph/Evaluator.h"
#include "graph/GraphReaders.h"
#include "graph/Plot.h"
#include "simplify/NodeValues.h"

#include <algorithm>
#include <cmath>

std::vector<double> NewAsymptoteList()
{
    return std::vector<double>(5, Plot::kNoAsymptote);
}

void GrowAsymptoteList(std::vector<double> &list)
{
    list.insert(list.end(), 5, Plot::kNoAsymptote);
}

void AppendAsymptote(std::vector<double> &list, double x)
{
    // The list counts as filled up to its first end marker, so entries must be written without
    // gaps.
    auto slot = std::find(list.begin(), list.end(), Plot::kNoAsymptote);
    if (slot == list.end()) {
        // Growing may move the vector's storage and invalidate slot, so the position is kept as an
        // index: a full list of 5 continues at index 5, the first new marker.
        const std::size_t used = list.size();
        GrowAsymptoteList(list);
        slot = list.begin() + std::ptrdiff_t(used);
    }
    *slot = x;
}

void ReadSolvedZeros(Node_Object *solved, std::vector<double> &list)
{
    if (!solved)
        return;
    if (solved->type == NodeType::Multiply) {
        // x ∈ {a, b, ...}: the separators between the numbers are skipped
        Node_Object *set = solved->lastChild;
        // An answer without a bracketed set, such as x ∈ ∅, adds nothing.
        if (!set || set->type != NodeType::Parenthesis || !set->firstChild)
            return;
        Node_Object *elements = set->firstChild;
        // A set of one element holds that element directly, without the product that carries the
        // commas.
        if (elements->type != NodeType::Multiply) {
            if (IsNumber(elements))
                AppendAsymptote(list, ConstantValue(elements));
            return;
        }
        for (Node_Object *e = elements->firstChild; e; e = e->next)
            if (IsNumber(e))
                AppendAsymptote(list, ConstantValue(e));
        return;
    }
    if (solved->Category() == NodeCategory::Relation) {
        Node_Object *right = solved->lastChild;
        if (right && right->type == NodeType::Parenthesis)
            right = right->firstChild;
        if (IsNumber(right)) {
            // Slot 0 is written directly, without a search for a free one, so the list must have
            // at least one slot.
            if (list.empty())
                GrowAsymptoteList(list);
            list[0] = ConstantValue(right);
        }
        return;
    }
    if (solved->type == NodeType::Forest)
        for (Node_Object *line = solved->firstChild; line; line = line->next)
            if (line->Category() == NodeCategory::Relation) {
                // In a system each relation gives one position, and a line whose right side is not
                // a number is passed over.
                Node_Object *right = line->lastChild;
                if (right && right->type == NodeType::Parenthesis)
                    right = right->firstChild;
                if (IsNumber(right))
                    AppendAsymptote(list, ConstantValue(right));
            }
}

namespace {

double RoundedZero(double x)
{
    // Halving may end at 2.9999999999, which becomes 3, and at -1e-12, which becomes -0 and then
    // 0.
    const double rounded = std::round(x * 1e9) / 1e9;
    return rounded == 0 ? 0 : rounded; // no -0
}

} // namespace

void AppendSignChanges(Evaluator &f, double from, double to, double step, std::vector<double> &list)
{
    // Written with negations so that a NaN step or bound also returns here.
    if (!(step > 0) || !(from < to))
        return;
    // From 0 to 1 with step 0.3 this gives 3, hence samples at 0, 0.3, 0.6 and 0.9.
    const int samples = int(std::floor((to - from) / step));
    bool previousGood = false;
    double previousX = from, previousY = 0;
    for (int i = 0; i <= samples; ++i) {
        // Computed from the index instead of by repeated addition, so rounding errors do not pile
        // up over a long range.
        const double x = from + i * step;
        double y = 0;
        if (!f.Evaluate(x, y) || !std::isfinite(y)) {
            // A sample without a finite value breaks the pair, so signs on the two sides of it are
            // not compared.
            previousGood = false;
            continue;
        }
        // A sample exactly on a zero is recorded at once; at the next sample previousY is 0, which
        // keeps the same zero from being listed twice.
        if (y == 0) {
            AppendAsymptote(list, RoundedZero(x));
        } else if (previousGood && previousY != 0 && (previousY < 0) != (y < 0)) {
            // Halving keeps one end on each side of the zero.
            double low = previousX, high = x, lowY = previousY;
            for (int round = 0; round < 200; ++round) {
                const double mid = (low + high) / 2;
                double midY = 0;
                // Once no double lies between the ends, mid equals one of them and the search is
                // finished, normally well before 200 rounds.
                if (mid == low || mid == high || !f.Evaluate(mid, midY) || !std::isfinite(midY))
                    break;
                // For x^2 - 2 between 1 and 2, mid 1.5 gives 0.25, unlike the sign at low, so high
                // becomes 1.5; mid 1.25 then gives -0.4375 and low becomes 1.25.
                if ((midY < 0) == (lowY < 0)) {
                    low = mid;
                    lowY = midY;
                } else {
                    high = mid;
                }
            }
            AppendAsymptote(list, RoundedZero((low + high) / 2));
        }
        previousGood = true;
        previousX = x;
        previousY = y;
    }
}
