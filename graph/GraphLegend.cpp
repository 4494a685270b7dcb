// The graph window's legend: one toggle button per drawn relation, all of one width.
#include "graph/GraphData.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/Legend.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLayout>

// Rebuilds the legend from the current line: old buttons go, a system gets one button for each of
// its lines, a single relation or product gets one, and all are set to the widest. A button's id
// is the index of its relation, and the same index picks its colour, so the ids must follow the
// order of the lines. In the solution view the line comes from GraphableFirstLine instead of the
// graph root. Without a line the method returns early and the old buttons stay.
void GraphData::BuildLegend()
{
    // The buttons keep typeset copies; the line goes at the end.
    std::unique_ptr<Tree_Object> line =
        InSolutionView()
            ? GraphableFirstLine()
            : std::make_unique<Tree_Object>(0, 0, nullptr, nullptr,
                                            GraphRoot() ? GraphRoot()->CloneSubtree() : nullptr);
    Node_Object *relations = line ? line->root : nullptr;
    if (!relations)
        return;
    const bool system = relations->type == NodeType::Forest;
    if (relations->Category() == NodeCategory::Relation || relations->type == NodeType::Multiply ||
        system)
        legendPanel->show();
    // buttons() returns a list of its own, so taking a button out of the group does not disturb
    // the loop.
    for (QAbstractButton *old : legendButtons->buttons()) {
        legendButtons->removeButton(old);
        delete old;
    }
    legendCount = 0;
    auto add = [&](Node_Object *relation, int id) {
        auto *button = new Legend(relation, legendGroup, ColourAt(id));
        legendGroup->layout()->addWidget(button);
        legendButtons->addButton(button, id);
        ++legendCount;
    };
    if (system) {
        int i = 0;
        for (Node_Object *l = relations->firstChild; l; l = l->next, ++i)
            add(l, i);
    } else if (relations->Category() == NodeCategory::Relation ||
               relations->type == NodeType::Multiply) {
        add(relations, 0);
    }
    // All widths are measured before the first is fixed: 60, 85 and 70 become 85 each.
    const QList<Legend *> buttons = LegendButtons();
    int widest = 0;
    for (Legend *button : buttons)
        widest = std::max(widest, button->width());
    for (Legend *button : buttons)
        button->setFixedWidth(widest);
}
