// The line wizard's inputs handed to a related new worksheet, and the ways back from a solution to
// the empty form.
#include "wizard/geometry/WizardLine.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/LineStep.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/geometry/LineTopics.h"
#include "wizard/geometry/LineTrees.h"

#include <QPushButton>

using namespace LineTopics;

// --- Handing the inputs over ------------------------------------------------------------------

WizardLine::WizardLine(WizardType topic, WizardData *data, Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    CreateInputs();
    if (data)
        RestoreFromWizardData(data);
    delete data;
    Refresh();
}

WizardData *WizardLine::CreateWizardData()
{
    auto *data = new WizardData(topic);
    auto add = [data](const InputBox *box) { WizardData::AddValue(data, BoxText(box)); };
    if (IsTwoPointTopic(topic)) {
        add(x1Box);
        add(y1Box);
        add(x2Box);
        add(y2Box);
    } else if (topic == WizardLinePointSlope) {
        add(x1Box);
        add(y1Box);
        add(slopeBox);
    } else if (IsPointLineTopic(topic)) {
        add(x1Box);
        add(y1Box);
    }
    Tree_Object *first = problem->FirstLine();
    if (InRange(topic, 6, 14) && first && first->root) {
        data->savedStep = first->root->CloneSubtree();
        Node_Object::ClearOwnerRecursive(data->savedStep);
    }
    return data;
}

bool WizardLine::CanReuseData(WizardType target)
{
    const bool pointGiven = !BoxText(x1Box).isEmpty() || !BoxText(y1Box).isEmpty();
    const Tree_Object *first = problem->FirstLine();
    // A new, empty typed line is an undefined placeholder.
    const bool lineTyped = first && first->root && first->root->type != NodeType::Undefined;
    if (IsTwoPointTopic(topic)) {
        if (IsTwoPointTopic(target))
            return pointGiven || !BoxText(x2Box).isEmpty() || !BoxText(y2Box).isEmpty();
        return (target == WizardLinePointSlope || IsPointLineTopic(target)) && pointGiven;
    }
    if (topic == WizardLinePointSlope) {
        if (IsTwoPointTopic(target) || IsPointLineTopic(target))
            return pointGiven;
        return target == WizardLinePointSlope && (pointGiven || !BoxText(slopeBox).isEmpty());
    }
    if (IsOneLineTopic(topic))
        return (IsOneLineTopic(target) || IsPointLineTopic(target)) && lineTyped;
    if (IsLinePairTopic(topic)) {
        if (!IsLinePairTopic(target) || !first || !first->root)
            return false;
        const Node_Object *system = first->root;
        if (system->type != NodeType::Forest || system->childCount != 2)
            return false;
        return !(system->firstChild->type == NodeType::Terminal &&
                 system->lastChild->type == NodeType::Terminal);
    }
    if (IsPointLineTopic(topic)) {
        if (IsPointTopic(target) || IsPointLineTopic(target)) {
            if (pointGiven)
                return true;
            return IsPointLineTopic(target) && lineTyped;
        }
        return IsOneLineTopic(target) && lineTyped;
    }
    return false;
}

void WizardLine::RestoreFromWizardData(WizardData *data)
{
    const int source = data->topic;
    auto text = [data](int index) {
        return index < data->values.size() ? data->values.at(index) : QString();
    };
    auto fill = [&text](InputBox *box, int index) {
        if (box)
            box->setText(text(index));
    };
    const bool fromPoints = IsTwoPointTopic(source);
    const bool fromPointSlope = source == WizardLinePointSlope;
    const bool fromPointLine = IsPointLineTopic(source);
    const bool fromLine = IsOneLineTopic(source);
    const bool fromPair = IsLinePairTopic(source);
    bool takeLine = false;
    if (IsTwoPointTopic(topic)) {
        if (fromPoints) {
            fill(x1Box, 0);
            fill(y1Box, 1);
            fill(x2Box, 2);
            fill(y2Box, 3);
        } else if (fromPointSlope || fromPointLine) {
            fill(x1Box, 0);
            fill(y1Box, 1);
        }
    } else if (topic == WizardLinePointSlope) {
        if (fromPoints || fromPointLine) {
            fill(x1Box, 0);
            fill(y1Box, 1);
        } else if (fromPointSlope) {
            fill(x1Box, 0);
            fill(y1Box, 1);
            fill(slopeBox, 2);
        }
    } else if (IsOneLineTopic(topic)) {
        takeLine = fromLine || fromPointLine;
    } else if (IsLinePairTopic(topic)) {
        takeLine = fromPair;
    } else if (IsPointLineTopic(topic)) {
        if (fromPoints || fromPointSlope || fromPointLine) {
            fill(x1Box, 0);
            fill(y1Box, 1);
        }
        takeLine = fromLine || fromPointLine;
    }
    Tree_Object *first = problem->FirstLine();
    if (!takeLine || !data->savedStep || !first)
        return;
    Node_Object *copy = data->savedStep->CloneSubtree();
    LineTrees::SetRoot(first, copy);
    first->Measure();
}

// --- Back to the empty form -------------------------------------------------------------------

void WizardLine::DropSolution(int from)
{
    if (page)
        page->CloseExplanation();
    problem->RemoveLinesFrom(from);
    SetSolved(false);
}

void WizardLine::ClearWorksheet()
{
    problem->RemoveLinesFrom(0);
    problem->currentIndex = -1;
    SetSolved(false);
    auto empty = [](InputBox *box) {
        if (box)
            box->clear();
    };
    if (IsTwoPointTopic(topic)) {
        empty(x1Box);
        empty(x2Box);
        empty(y1Box);
        empty(y2Box);
        if (x1Box)
            x1Box->setFocus();
    } else if (topic == WizardLinePointSlope) {
        empty(x1Box);
        empty(y1Box);
        empty(slopeBox);
        if (x1Box)
            x1Box->setFocus();
    } else if (InRange(topic, 6, 8)) {
        AppendEmptyLine(200);
    } else if (InRange(topic, 9, 10)) {
        AppendEmptyLine(150);
    } else if (IsLinePairTopic(topic)) {
        AppendTwoRowLine();
    } else if (IsPointLineTopic(topic)) {
        empty(x1Box);
        empty(y1Box);
        AppendEmptyLine(200);
        if (page) {
            if (page->mainWindow)
                page->mainWindow->RestartBlinkTimer();
            page->editable = true;
            page->UpdateContents();
        }
        if (x1Box)
            x1Box->setFocus();
    } else if (topic == WizardEvaluateLinearEquation) {
        for (int row = 0; row < xBoxes.size(); ++row) {
            empty(xBoxes.at(row));
            empty(yBoxes.at(row));
        }
        if (page)
            page->UpdateContents();
        if (removeButton)
            removeButton->hide();
        resultX.clear();
        resultY.clear();
        currentRow = -1;
        substitutionPending = true;
        tableShown = false;
        problem->RemoveLinesFrom(0);
        problem->currentIndex = -1;
        AppendEmptyLine(150);
        ResetWidgetPos();
        SetSolved(false);
    }
    Refresh();
}

bool WizardLine::ChangeVisibility()
{
    if (IsPointTopic(topic)) {
        if (!Paper::AskYesNo(page, kVisibilityResolve))
            return false;
        DropSolution(0);
        if (x1Box)
            x1Box->setFocus();
        return true;
    }
    if (problem->LastIndex() < 1)
        return true;
    if (!Paper::AskYesNo(page, kVisibilityResolve))
        return false;
    DropSolution(1);
    return true;
}

bool WizardLine::AllowSolutionChange()
{
    if (IsPointTopic(topic)) {
        if (!Paper::AskYesNo(page, kLoseOldProblem))
            return false;
        DropSolution(0);
        if (x1Box)
            x1Box->setFocus();
        return true;
    }
    if (topic != WizardEvaluateLinearEquation && problem->LastIndex() < 1)
        return true;
    if (!Paper::AskYesNo(page, kLoseOldProblem))
        return false;
    substitutionPending = true;
    tableShown = false;
    DropSolution(1);
    return true;
}

bool WizardLine::ConfirmClearSteps()
{
    const bool agreed = WizardObject::ConfirmClearSteps();
    Tree_Object *first = problem->FirstLine();
    if (agreed && first)
        while (!first->explanations.empty())
            first->explanations.pop_back();
    Refresh();
    return agreed;
}
