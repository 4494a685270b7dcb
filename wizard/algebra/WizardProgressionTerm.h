// The base of the progression topics that find a term from values typed into a row of boxes: the
// n-th term and the interpolation wizards, each in an arithmetic and a geometric twin.
#pragma once

#include "wizard/algebra/WizardProgression.h"

#include <QList>

#include <memory>
#include <vector>

class InputBox;
class ProgressionRecord;

// What one twin differs in from the other: its class, which is the
// translation context of its texts, its topic title and whether its
// progression is geometric.
struct ProgressionTwin
{
    const char *context;
    const char *title; // untranslated, as QT_TRANSLATE_NOOP gives it
    bool geometric;

    QString TranslatedTitle() const;
    QString OriginalTitle() const;
};

// One box of a form: the name of the child of "values" that keeps its
// text, and its place on the page.
struct TermBox
{
    const char *name;
    int x;
    int y;
};

// What the form of a topic is: its boxes in the order they are made,
// saved, read back and printed, the order Tab walks them in, and the box
// the first key goes to.
struct TermForm
{
    std::vector<TermBox> boxes;
    std::vector<int> tabOrder; // positions in boxes
    int typingBox;             // a position in boxes
};

// The boxes, their checks of completeness, focus, saving, reading and
// clearing, and the twin's title and solver record are the same for every
// such topic and read from its form and twin; each topic supplies its
// checks, texts, first line and stages.
class WizardProgressionTerm : public WizardProgression
{
    Q_OBJECT
public:
    // The form's boxes made and placed, the solve actions as they allow.
    WizardProgressionTerm(WizardType topic, Paper *page, Data *problem, const ProgressionTwin &twin,
                          const TermForm &form);
    ~WizardProgressionTerm() override;

    // The boxes in the form's order.
    QList<InputBox *> Boxes() const;
    // The solver record of the twin.
    ProgressionRecord *Record() const;
    // The twin's topic title, translated in its class's context.
    QString Title() const override;
    // The solve actions on while every box holds text.
    void Refresh() override;
    void CreateInputs() override;
    void PlaceInputs() override;
    void FocusFirstValueBox() override;
    // "values" with one child a box, named as the form says.
    void WriteValues(QDomDocument &document, QDomElement &element) override;
    // The children of "values", by position whatever their names.
    void ReadValues(const QDomElement &element) override;
    void ClearInputs() override;

    // --- Fields, in declaration order ----------------------------------------
    const ProgressionTwin &twin;
    const TermForm &form;
    const bool geometric;
    QList<InputBox *> boxes; // children of the page's viewport

protected:
    // The box texts as nodes, each on a scratch line of holders, in the
    // form's order.
    std::vector<Node_Object *> BoxNodes(std::vector<std::unique_ptr<Tree_Object>> &holders) const;
};

// A twin of a term topic: the topic's class made with the twin's record,
// and the titles the catalogue shows and stores read from it.
template <class Topic, const ProgressionTwin &twinRecord>
class ProgressionTwinOf : public Topic
{
public:
    ProgressionTwinOf(WizardType topic, Paper *page, Data *problem)
        : Topic(topic, page, problem, twinRecord)
    {
    }
    static QString getTranslatedTopic(WizardType) { return twinRecord.TranslatedTitle(); }
    static QString getOriginalTopic(WizardType) { return twinRecord.OriginalTitle(); }
};
