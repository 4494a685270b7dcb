// Steps of the polynomial factoring dispatcher on a harness's last line, as the Factor command
// takes them.
#include "support/FactoringSteps.h"

#include "app/PackageValues.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/FactoringRules.h"
#include "simplify/StepContext.h"
#include "support/StepHarness.h"

namespace {

// Applies polynomial factoring to a harness's last line, one step at a time or repeatedly. Step
// picks the node to factor inside the harness's Transform and reports whether a line was added;
// Run repeats it until that fails or this limit is reached, so rules that keep finding changes
// cannot loop forever.
constexpr int kMostSteps = 12;

bool IsRelationRoot(const Node_Object *root)
{
    return root && root->Category() == NodeCategory::Relation;
}

} // namespace

namespace FactoringSteps {

// The state is written to the sum's mark only while the problem has a single line. On later lines
// the mark is left as the earlier steps set it, and state has no effect.
bool Step(StepHarness &harness, int state)
{
    const bool first = harness.problem.LastIndex() == 0;
    return harness.Transform([state, first](StepContext &context, Node_Object *&root) {
        FactoringRules rules(&context);
        const bool relation = IsRelationRoot(root);
        Node_Object *top = relation ? root->firstChild : root;
        Node_Object *node = top;
        while (node->type == NodeType::Parenthesis && node->firstChild)
            node = node->firstChild;
        // Decided before the rules run, while node still points where the unwrapping left it.
        // Under a relation or inside parentheses the root must stay, or the surrounding node would
        // be lost.
        const bool whole = node == top;
        if (first && node->type == NodeType::Plus)
            node->mark = static_cast<NodeMark>(state);
        bool changed = false;
        if (node->type == NodeType::Plus)
            RunFactoringMethods(rules, node, changed);
        else
            FactorPolynomial(rules, node, changed);
        // The rules relink what they replace; only a new root is taken over.
        if (whole && !relation)
            root = node;
        return changed;
    });
}

QStringList Run(StepHarness &harness, int state)
{
    for (int i = 0; i < kMostSteps && Step(harness, state); ++i) {
    }
    return harness.Lines();
}

} // namespace FactoringSteps

// The old value is copied in the initialiser list, before the body overwrites it. Settings of the
// same key must therefore end in reverse order, as nested scopes do.
PackageFlagSetting::PackageFlagSetting(const QString &key, bool on)
    : key(key), saved(PackageValues().value(key))
{
    PackageValues()[key] = on;
}

PackageFlagSetting::~PackageFlagSetting()
{
    PackageValues()[key] = saved;
}
