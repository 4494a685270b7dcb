// One problem of a problem set or an exam outside its page.
#include "document/exam/ExamProblem.h"

#include "expr/Node_Object.h"

namespace {

// Keeps the trees, texts and flags of one problem in a record that owns every tree it holds.
// Copying goes through Copy and CopyAll, so two records never share a node. Assignment builds a
// full copy first, empties the target with Clear and swaps the contents in, and the destructor
// ends in Clear too. AppendAnswer keeps the answers and their six flag lists in step, while
// graphAnswers has no flags of its own.
Node_Object *Copy(const Node_Object *tree)
{
    if (!tree)
        return nullptr;
    Node_Object *copy = tree->CloneSubtree();
    // The copy stands alone: no link may lead to the parent or neighbours of the source tree.
    copy->parent = copy->previous = copy->next = nullptr;
    return copy;
}

std::vector<Node_Object *> CopyAll(const std::vector<Node_Object *> &trees)
{
    // Null entries stay null, so index i names the same answer in both records.
    std::vector<Node_Object *> copies;
    copies.reserve(trees.size());
    for (const Node_Object *tree : trees)
        copies.push_back(Copy(tree));
    return copies;
}

// A tree counts as empty when it is null or its root has no children.
bool HasContent(const Node_Object *tree)
{
    return tree && tree->childCount > 0;
}

} // namespace

ExamProblem::ExamProblem() = default;

ExamProblem::ExamProblem(const ExamProblem &source)
    : name(source.name), description(source.description), question(Copy(source.question)),
      answers(CopyAll(source.answers)), graphAnswers(CopyAll(source.graphAnswers)),
      keepValueChecked(source.keepValueChecked), graphChecked(source.graphChecked),
      graphPicture(source.graphPicture), numberLine(source.numberLine),
      numberLineChanged(source.numberLineChanged), answerVisible(source.answerVisible),
      correct(source.correct), answered(source.answered)
{
}

ExamProblem &ExamProblem::operator=(const ExamProblem &source)
{
    if (this != &source) {
        // The copy is made before Clear, so the old contents stay whole if copying throws. After
        // the swaps the temporary holds no trees, and its destructor deletes nothing that is now
        // ours.
        ExamProblem copy(source);
        Clear();
        std::swap(name, copy.name);
        std::swap(description, copy.description);
        std::swap(question, copy.question);
        std::swap(answers, copy.answers);
        std::swap(graphAnswers, copy.graphAnswers);
        std::swap(keepValueChecked, copy.keepValueChecked);
        std::swap(graphChecked, copy.graphChecked);
        std::swap(graphPicture, copy.graphPicture);
        std::swap(numberLine, copy.numberLine);
        std::swap(numberLineChanged, copy.numberLineChanged);
        std::swap(answerVisible, copy.answerVisible);
        correct = copy.correct;
        answered = copy.answered;
    }
    return *this;
}

ExamProblem::~ExamProblem()
{
    Clear();
}

bool ExamProblem::IsEmpty() const
{
    if (!name.isEmpty() || !description.isEmpty() || HasContent(question))
        return false;
    for (const Node_Object *answer : answers) {
        if (HasContent(answer))
            return false;
    }
    return true;
}

void ExamProblem::AppendAnswer(Node_Object *answer, bool picture, bool graph, bool keep, bool line,
                               bool lineChanged, bool visible)
{
    // One push per list keeps entry i of each flag list with answers[i].
    answers.push_back(answer);
    graphPicture.push_back(picture);
    graphChecked.push_back(graph);
    keepValueChecked.push_back(keep);
    numberLine.push_back(line);
    numberLineChanged.push_back(lineChanged);
    answerVisible.push_back(visible);
}

void ExamProblem::Clear()
{
    Node_Object::DeleteSubtree(question);
    // Without the reset, a later Clear, such as the destructor's, would delete the question twice.
    question = nullptr;
    for (Node_Object *tree : answers)
        Node_Object::DeleteSubtree(tree);
    for (Node_Object *tree : graphAnswers)
        Node_Object::DeleteSubtree(tree);
    answers.clear();
    graphAnswers.clear();
    keepValueChecked.clear();
    graphChecked.clear();
    graphPicture.clear();
    numberLine.clear();
    numberLineChanged.clear();
    answerVisible.clear();
    correct = answered = -1;
}
