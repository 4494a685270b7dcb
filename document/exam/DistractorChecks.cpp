// Distractors that give the correct answer away: set answers whose roots the correct answer
// shares with every other answer, that hold the correct answer's whole set, or that all lie
// inside it.
#include "document/exam/DistractorChecks.h"

#include "expr/Node_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"

#include <QString>

#include <cmath>

namespace DistractorChecks {

namespace {

// One part of a set answer: an interval, or a listed number as [a, a].
struct Piece
{
    double low = 0;
    double high = 0;
    bool lowClosed = true;
    bool highClosed = true;

    bool operator==(const Piece &other) const
    {
        return low == other.low && high == other.high && lowClosed == other.lowClosed &&
               highClosed == other.highClosed;
    }
    bool IsInterval() const { return low < high; }
    // The other part lies inside this one.
    bool Holds(const Piece &other) const
    {
        const bool fromBelow =
            low < other.low || (low == other.low && (lowClosed || !other.lowClosed));
        const bool fromAbove =
            high > other.high || (high == other.high && (highClosed || !other.highClosed));
        return fromBelow && fromAbove;
    }
};

double Value(Node_Object *node)
{
    return node->EvaluateSigned(QString(), 0.0);
}

// A number, whatever its form (3/2, 2^1/2, ∞); letters have no value here.
bool IsNumber(Node_Object *node)
{
    return !Node_Object::ContainsType(node, NodeType::Literal) && !std::isnan(Value(node));
}

// The elements of a bracket's contents: a comma list's, or the one it holds.
std::vector<Node_Object *> Elements(Node_Object *content)
{
    std::vector<Node_Object *> elements;
    if (!content)
        return elements;
    if (!IsCommaList(content)) {
        elements.push_back(content);
        return elements;
    }
    for (Node_Object *element = content->firstChild; element;
         element = element->next ? element->next->next : nullptr)
        elements.push_back(element);
    return elements;
}

bool ReadBracket(Node_Object *bracket, std::vector<Piece> &pieces)
{
    if (IsSetBraces(bracket)) {
        for (Node_Object *element : Elements(bracket->firstChild)) {
            if (!IsNumber(element))
                return false;
            Piece point;
            point.low = point.high = Value(element);
            pieces.push_back(point);
        }
        return true;
    }
    if (!IsIntervalBracket(bracket))
        return false;
    const std::vector<Node_Object *> bounds = Elements(bracket->firstChild);
    if (bounds.size() != 2 || !IsNumber(bounds.front()) || !IsNumber(bounds.back()))
        return false;
    const auto *shape = static_cast<const Par_Object *>(bracket);
    Piece interval;
    interval.low = Value(bounds.front());
    interval.high = Value(bounds.back());
    interval.lowClosed = shape->open == '[';
    interval.highClosed = shape->close == ']';
    pieces.push_back(interval);
    return true;
}

// The parts of x ∈ S, x ∈ I1 ∪ I2 or x ∈ ∅ (none); false for any other answer.
bool ReadPieces(Node_Object *answer, std::vector<Piece> &pieces)
{
    pieces.clear();
    if (!answer || !IsMembershipAnswer(answer))
        return false;
    if (IsEmptySetAnswer(answer))
        return true;
    Node_Object *set = answer->firstChild->next->next;
    for (Node_Object *part = set; part; part = part->next) {
        if (IsType(part, NodeType::Literal))
            continue; // the union
        if (!IsType(part, NodeType::Parenthesis) || !ReadBracket(part, pieces))
            return false;
    }
    return true;
}

bool HasInterval(const std::vector<Piece> &pieces)
{
    for (const Piece &piece : pieces) {
        if (piece.IsInterval())
            return true;
    }
    return false;
}

bool Lists(const std::vector<Piece> &pieces, const Piece &wanted)
{
    for (const Piece &piece : pieces) {
        if (piece == wanted)
            return true;
    }
    return false;
}

// The intervals of an answer lie apart, so each part of the inner set lies
// inside one part of the outer set when the outer set holds it.
bool SetHolds(const std::vector<Piece> &outer, const std::vector<Piece> &inner)
{
    for (const Piece &part : inner) {
        bool held = false;
        for (const Piece &around : outer)
            held = held || around.Holds(part);
        if (!held)
            return false;
    }
    return true;
}

} // namespace

bool HoldsCorrectSet(Node_Object *correct, Node_Object *candidate)
{
    std::vector<Piece> key;
    std::vector<Piece> set;
    if (!ReadPieces(correct, key) || !HasInterval(key) || !ReadPieces(candidate, set))
        return false;
    return SetHolds(set, key);
}

bool AllInsideCorrectSet(Node_Object *correct, const std::vector<Node_Object *> &others)
{
    std::vector<Piece> key;
    if (!ReadPieces(correct, key) || !HasInterval(key))
        return false;
    int inside = 0;
    for (Node_Object *other : others) {
        if (!other)
            continue;
        std::vector<Piece> set;
        if (!ReadPieces(other, set) || !SetHolds(key, set))
            return false;
        ++inside;
    }
    return inside >= 2;
}

bool SameSet(Node_Object *one, Node_Object *other)
{
    std::vector<Piece> first;
    std::vector<Piece> second;
    if (!ReadPieces(one, first) || !ReadPieces(other, second) || first.size() != second.size())
        return false;
    for (const Piece &piece : first) {
        if (!Lists(second, piece))
            return false;
    }
    for (const Piece &piece : second) {
        if (!Lists(first, piece))
            return false;
    }
    return true;
}

bool SharesAPartWithAll(Node_Object *correct, const std::vector<Node_Object *> &others)
{
    std::vector<Piece> key;
    if (!ReadPieces(correct, key) || key.empty() || HasInterval(key))
        return false;
    std::vector<std::vector<Piece>> sets;
    for (Node_Object *other : others) {
        if (!other)
            continue;
        std::vector<Piece> set;
        // An answer of another form shares nothing with the set.
        if (!ReadPieces(other, set))
            return false;
        sets.push_back(set);
    }
    if (sets.empty())
        return false;
    for (const Piece &part : key) {
        bool everywhere = true;
        for (const std::vector<Piece> &set : sets)
            everywhere = everywhere && Lists(set, part);
        if (everywhere)
            return true;
    }
    return false;
}

} // namespace DistractorChecks
