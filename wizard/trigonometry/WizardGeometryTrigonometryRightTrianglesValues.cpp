// The right-triangle wizard's work on the values: the known ones put into a line, the inverse
// function that turns a ratio into its angle, and the numbers a finished line gives back.
#include "wizard/trigonometry/WizardGeometryTrigonometryRightTriangles.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Trig_Object.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/TreeSearch.h"
#include "wizard/trigonometry/WizardGeometryTrigonometryRightTrianglesExplanation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace {

using Wizard = WizardGeometryTrigonometryRightTriangles;
using Texts = WizardGeometryTrigonometryRightTrianglesExplanation;

bool IsLiteral(const Node_Object *node)
{
    return node && node->type == NodeType::Literal;
}

bool IsNumber(const Node_Object *node)
{
    return node && node->type == NodeType::Value;
}

bool IsFunction(const Node_Object *node)
{
    return node && node->type == NodeType::Trig;
}

// The literal that is a function's argument, directly or in one bracket.
const Literal_Object *ArgumentLetter(const Node_Object *function)
{
    const Node_Object *argument = function ? function->firstChild : nullptr;
    if (argument && argument->type == NodeType::Parenthesis)
        argument = argument->firstChild;
    return IsLiteral(argument) ? static_cast<const Literal_Object *>(argument) : nullptr;
}

// f(X) as the wizard's lines write it, for comparing.
std::unique_ptr<Tree_Object> RatioPattern(Wizard::Quantity ratio)
{
    auto holder = std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, nullptr);
    Tree_Object *line = holder.get();
    const int code = (ratio - Wizard::SinA) / 2;
    const QString angle =
        (ratio - Wizard::SinA) % 2 == 0 ? QStringLiteral("A") : QStringLiteral("B");
    auto *function = new Trig_Object(Wizard::TrigFunctionName(code), line, false);
    AppendChild(function,
                AppendChild(new Par_Object(0, line, false), new Literal_Object(angle, line, true)));
    Node_Object::DeleteSubtree(line->root);
    line->root = function;
    return holder;
}

} // namespace

bool WizardGeometryTrigonometryRightTriangles::IsSolvedLine(const Tree_Object *line)
{
    const Node_Object *root = line ? line->root : nullptr;
    if (!root || root->type != NodeType::Equal)
        return false;
    return (IsLiteral(root->firstChild) || IsFunction(root->firstChild)) &&
           IsNumber(root->lastChild);
}

// --- Putting the known values in ------------------------------------------------------

bool WizardGeometryTrigonometryRightTriangles::SubstituteKnownValues(Tree_Object *&line,
                                                                     StepContext *pass)
{
    Q_UNUSED(pass);
    // Angles (the right angle among them), sides, then ratios.
    static const Quantity kNames[] = {AngleA, AngleB, NoQuantity, SideA, SideB, SideC};
    Explanation *step = nullptr;
    for (const Quantity quantity : kNames) {
        // NoQuantity stands for the right angle C, always known.
        const double value = quantity == NoQuantity ? RightAngle() : values[quantity];
        const bool angle = quantity == AngleA || quantity == AngleB || quantity == NoQuantity;
        if (value > 0 && SubstituteName(quantity, value, line))
            NoteGivenValue(quantity == NoQuantity ? AngleLabel(QStringLiteral("C"))
                                                  : Label(quantity),
                           value, step, line, angle && problem->AngleUnit() == kAngleDegrees);
    }
    for (int ratio = SinA; ratio <= TanB; ++ratio) {
        const auto quantity = static_cast<Quantity>(ratio);
        if (Known(quantity) && SubstituteRatio(quantity, line))
            NoteGivenValue(Label(quantity), values[quantity], step, line);
    }
    return step == nullptr;
}

bool WizardGeometryTrigonometryRightTriangles::SubstituteName(Quantity quantity, double value,
                                                              Tree_Object *line)
{
    if (IsSolvedLine(line) || !line->root)
        return false;
    static const char *const kLetters[] = {"a", "b", "c", "A", "B"};
    const QString name =
        quantity == NoQuantity ? QStringLiteral("C") : QLatin1String(kLetters[quantity - SideA]);
    // The right side f(v) of f(X) = f(v) is all that a letter may reach
    // there: f(X) itself stays.
    Node_Object *right = line->root->lastChild;
    const bool rightOnly = IsFunction(right);
    Node_Object *scope = rightOnly ? right : line->root;
    OwnedNode before = Owned(scope->CloneSubtree());
    OwnedNode number = Owned(new Value_Object(value, line));
    SubstituteVariable(scope, number.get(), name);
    if (!rightOnly)
        line->root = scope;
    return !EqualTrees(scope, before.get());
}

bool WizardGeometryTrigonometryRightTriangles::SubstituteRatio(Quantity ratio, Tree_Object *line)
{
    if (IsSolvedLine(line) || !line->root)
        return false;
    OwnedNode number = Owned(new Value_Object(values[ratio], line));
    std::unique_ptr<Tree_Object> pattern = RatioPattern(ratio);
    bool changed = false;
    ReplaceMatchingSubtrees(line->root, number.get(), pattern->root, changed);
    return changed;
}

void WizardGeometryTrigonometryRightTriangles::ReplaceMatchingSubtrees(Node_Object *&node,
                                                                       const Node_Object *value,
                                                                       Node_Object *pattern,
                                                                       bool &found)
{
    found = false;
    if (!node)
        return;
    for (Node_Object *child = node->firstChild; child;) {
        bool below = false;
        ReplaceMatchingSubtrees(child, value, pattern, below);
        found = found || below;
        child = child->next;
    }
    // Only f(X) with the bare letter matches: sin(2*A) stays.
    if (EqualTrees(node, pattern)) {
        Node_Object *copy = value->CloneSubtree();
        copy->parent = copy->previous = copy->next = nullptr;
        node = ReplaceSubtree(node, copy);
        found = true;
    }
}

void WizardGeometryTrigonometryRightTriangles::NoteGivenValue(const QString &label, double value,
                                                              Explanation *&step, Tree_Object *line,
                                                              bool inDegrees)
{
    // One step a pass, listing the values in the order they went in.
    if (!step) {
        step = new WizardGeometryTrigonometryRightTrianglesExplanation(line->root);
        Texts::SubstituteValuesText(step);
        line->explanations.emplace_back(step);
    }
    Texts::GivenValueLine(step, label, value, inDegrees);
}

// --- The inverse function ----------------------------------------------------------------

bool WizardGeometryTrigonometryRightTriangles::ApplyInverseFunction(Tree_Object *&line,
                                                                    StepContext *pass)
{
    Node_Object *root = line ? line->root : nullptr;
    Node_Object *function = root ? root->firstChild : nullptr;
    if (!IsFunction(function) || !IsNumber(root->lastChild))
        return false;
    const Literal_Object *letter = ArgumentLetter(function);
    const QString x = letter ? letter->Text() : QString();
    const double v = Node_Object::NumericValue(root->lastChild);
    const QString name = function->String();
    int code = -1;
    double w = 0;
    if (name == QLatin1String("sin")) {
        code = 0;
        w = std::asin(v);
    } else if (name == QLatin1String("cos")) {
        code = 1;
        w = std::acos(v);
    } else if (name == QLatin1String("tan")) {
        code = 2;
        w = std::atan(v);
    }
    // A sine or cosine outside [-1, 1] has no angle.
    if (code < 0 || !std::isfinite(w) || (x != QLatin1String("A") && x != QLatin1String("B")))
        return false;
    // Degrees to two decimals, rounded: asin 0.6 gives 36.87.
    if (problem->AngleUnit() == kAngleDegrees)
        w = std::round(w * 180.0 / M_PI * 100.0) / 100.0;

    // The three pictures of the explanation, on lines of their own.
    const int left = page ? page->leftMargin : 60;
    LineStyle *style = page ? page->style : nullptr;
    Tree_Object identity(left, 500, style, page, nullptr);
    Tree_Object given(left, 500, style, page, nullptr);
    Tree_Object result(left, 500, style, page, nullptr);
    Tree_Object *picture = &identity;
    InverseIdentityEquation(code, code + 3, x, x, picture);
    picture = &given;
    FunctionValueEquation(code, x, QString::number(v, 'g', 6), picture);
    picture = &result;
    InverseValueEquation(code + 3, x, QString::number(v, 'g', 6), QString::number(w, 'g', 6),
                         picture);
    ShowAngleInDegrees(picture);
    Texts::AddInverseFunction(line, x, FunctionName(code), &identity, &given, &result);

    ReplaceSubtree(root->firstChild, new Literal_Object(x, line, true));
    ReplaceSubtree(root->lastChild, new Value_Object(w, line));
    ShowAngleInDegrees(line);
    // Shown at every visibility level, and finished.
    line->stepLevel = std::max(line->stepLevel, 5);
    root->done = true;
    pass->changed = true;
    found[x == QLatin1String("A") ? AngleA : AngleB] = true;
    return true;
}

void WizardGeometryTrigonometryRightTriangles::ShowAngleInDegrees(Tree_Object *line) const
{
    Node_Object *root = line ? line->root : nullptr;
    if (problem->AngleUnit() != kAngleDegrees || !root || root->type != NodeType::Equal)
        return;
    // The last side is the angle's value: X = w, and X = g(v) = w in the picture.
    Node_Object *value = root->lastChild;
    if (value && value->type == NodeType::Equal)
        value = value->lastChild;
    const Node_Object *angle = root->firstChild;
    const QString name =
        IsLiteral(angle) ? static_cast<const Literal_Object *>(angle)->Text() : QString();
    if (IsNumber(value) && (name == QLatin1String("A") || name == QLatin1String("B")))
        static_cast<Value_Object *>(value)->degrees = true;
}

// --- The values found -----------------------------------------------------------------------

namespace {

// The number a finished line's right side stands for. The solver leaves a
// root exact (b^2 = 75 ends at b = 5 * 3^(1/2)), and the next quantity's
// line needs that side's value all the same; a side holding a letter or a
// function (whose value would depend on the angle unit) has none: NaN.
double FinishedValue(const Node_Object *right)
{
    if (IsNumber(right))
        return Node_Object::NumericValue(right);
    if (!right || Node_Object::ContainsType(right, NodeType::Trig))
        return std::numeric_limits<double>::quiet_NaN();
    return const_cast<Node_Object *>(right)->EvaluateSigned(QString(), 0.0);
}

} // namespace

double WizardGeometryTrigonometryRightTriangles::TriangleValue(Quantity quantity) const
{
    const double missing = std::numeric_limits<double>::quiet_NaN();
    std::array<double, QuantityCount> v = values;
    v[quantity] = -1;
    const auto known = [&v](Quantity q) { return v[q] > 0; };
    // Radians per unit of the problem's angles.
    const double unit = problem->AngleUnit() == kAngleDegrees ? M_PI / 180.0 : 1.0;
    // Angle A in radians from the first thing that fixes it.
    double angle = missing;
    if (known(AngleA))
        angle = v[AngleA] * unit;
    else if (known(AngleB))
        angle = M_PI / 2 - v[AngleB] * unit;
    else if (known(SinA))
        angle = std::asin(v[SinA]);
    else if (known(CosA))
        angle = std::acos(v[CosA]);
    else if (known(TanA))
        angle = std::atan(v[TanA]);
    else if (known(SinB))
        angle = std::acos(v[SinB]);
    else if (known(CosB))
        angle = std::asin(v[CosB]);
    else if (known(TanB))
        angle = std::atan(1 / v[TanB]);
    else if (known(SideA) && known(SideC))
        angle = std::asin(v[SideA] / v[SideC]);
    else if (known(SideB) && known(SideC))
        angle = std::acos(v[SideB] / v[SideC]);
    else if (known(SideA) && known(SideB))
        angle = std::atan2(v[SideA], v[SideB]);
    if (!std::isfinite(angle) || angle <= 0 || angle >= M_PI / 2)
        return missing;
    // The hypotenuse from the first side known.
    double c = missing;
    if (known(SideC))
        c = v[SideC];
    else if (known(SideA))
        c = v[SideA] / std::sin(angle);
    else if (known(SideB))
        c = v[SideB] / std::cos(angle);
    switch (quantity) {
    case SinA:
    case CosB:
        return std::sin(angle);
    case SinB:
    case CosA:
        return std::cos(angle);
    case TanA:
        return std::tan(angle);
    case TanB:
        return 1 / std::tan(angle);
    case SideA:
        return c * std::sin(angle);
    case SideB:
        return c * std::cos(angle);
    case SideC:
        return c;
    case AngleA:
        return angle / unit;
    case AngleB:
        return (M_PI / 2 - angle) / unit;
    default:
        return missing;
    }
}

double WizardGeometryTrigonometryRightTriangles::UnroundedValue(Quantity quantity,
                                                                double lineValue) const
{
    const double exact = TriangleValue(quantity);
    if (!std::isfinite(exact))
        return lineValue;
    const double difference = std::fabs(exact - lineValue);
    // Nothing lost: the line's own number stays (0.6, not 0.6000000000000001).
    if (difference <= 1e-12 * std::max(1.0, std::fabs(lineValue)))
        return lineValue;
    // The step engine keeps eight decimals and nine digits; an angle found
    // by its inverse function is shown to two decimals in degrees.
    const bool angle = quantity == AngleA || quantity == AngleB;
    const double shown =
        angle && problem->AngleUnit() == kAngleDegrees ? 0.005 + 1e-9 : 1e-6 * std::max(1.0, exact);
    return difference <= shown ? exact : lineValue;
}

void WizardGeometryTrigonometryRightTriangles::RecordSolvedValue(Tree_Object *line)
{
    const Node_Object *root = line ? line->root : nullptr;
    if (!root || root->type != NodeType::Equal)
        return;
    const double value = FinishedValue(root->lastChild);
    if (!std::isfinite(value))
        return;
    const Node_Object *left = root->firstChild;
    if (IsLiteral(left)) {
        static const char *const kLetters[] = {"a", "b", "c", "A", "B"};
        const QString text = static_cast<const Literal_Object *>(left)->Text();
        for (int quantity = SideA; quantity <= AngleB; ++quantity)
            if (text == QLatin1String(kLetters[quantity - SideA]))
                values[static_cast<size_t>(quantity)] =
                    UnroundedValue(static_cast<Quantity>(quantity), value);
        return;
    }
    if (!IsFunction(left))
        return;
    const Literal_Object *letter = ArgumentLetter(left);
    const QString angle = letter ? letter->Text() : QString();
    if (angle != QLatin1String("A") && angle != QLatin1String("B"))
        return;
    const QString name = const_cast<Node_Object *>(left)->String();
    static const char *const kFunctions[] = {"sin", "cos", "tan"};
    for (int code = 0; code < 3; ++code) {
        if (name != QLatin1String(kFunctions[code]))
            continue;
        const auto ratio =
            static_cast<Quantity>(SinA + 2 * code + (angle == QLatin1String("B") ? 1 : 0));
        values[static_cast<size_t>(ratio)] = UnroundedValue(ratio, value);
    }
}
