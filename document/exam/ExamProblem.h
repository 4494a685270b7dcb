// One problem of a problem set or an exam outside its page: name, description, question, answers
// and their flags.
#pragma once

#include <QString>

#include <vector>

class Node_Object;

// The record owns its trees, which belong to no line; a copy copies them
// deeply. The six flag lists have one entry per answer, in answer order.
class ExamProblem
{
public:
    ExamProblem();
    ExamProblem(const ExamProblem &source);
    ExamProblem &operator=(const ExamProblem &source);
    ~ExamProblem();

    // Nothing the teacher wrote: no name, no description, an empty question
    // and only empty answers. Flags, indexes and graph answers do not count.
    bool IsEmpty() const;
    // Appends an answer (taken over) with its six flags.
    void AppendAnswer(Node_Object *answer, bool graphPicture, bool graphChecked,
                      bool keepValueChecked, bool numberLine, bool numberLineChanged,
                      bool answerVisible);
    // Deletes every tree and empties every list; the indexes become -1.
    void Clear();

    QString name;
    QString description;
    Node_Object *question = nullptr;
    std::vector<Node_Object *> answers;
    std::vector<Node_Object *> graphAnswers;
    std::vector<bool> keepValueChecked;
    std::vector<bool> graphChecked;
    std::vector<bool> graphPicture;
    std::vector<bool> numberLine;
    std::vector<bool> numberLineChanged;
    std::vector<bool> answerVisible;
    int correct = -1;  // the correct answer; -1 for none
    int answered = -1; // the answer the student chose; -1 for none
};
