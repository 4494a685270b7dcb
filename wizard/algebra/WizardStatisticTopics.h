// The seven statistics topics: mean, median, mode, range, standard deviation, variance and
// variation.
#pragma once

#include "wizard/algebra/WizardStatistic.h"

// Each topic supplies its title, its first line and its stages; the base
// appends what they answer. Titles are translated in the topic's context.

class WizardStatisticMean : public WizardStatistic
{
    Q_OBJECT
public:
    using WizardStatistic::WizardStatistic;
    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    QString Title() const override;
    Tree_Object *BuildFirstStep(int x, int y, NodePtrList values) override;
};

// The median, mode and range topics sort the values first, then simplify
// the list once where its values need it, then build their stage.
class WizardStatisticMedian : public WizardStatistic
{
    Q_OBJECT
public:
    using WizardStatistic::WizardStatistic;
    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    QString Title() const override;
    void ResetResults() override;
    Tree_Object *BuildFirstStep(int x, int y, NodePtrList values) override;
    Tree_Object *NextSolutionStep() override;

    int stepCounter = 0;
};

class WizardStatisticMode : public WizardStatistic
{
    Q_OBJECT
public:
    using WizardStatistic::WizardStatistic;
    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    QString Title() const override;
    void ResetResults() override;
    Tree_Object *BuildFirstStep(int x, int y, NodePtrList values) override;
    Tree_Object *NextSolutionStep() override;

    int stepCounter = 0;
};

class WizardStatisticRange : public WizardStatistic
{
    Q_OBJECT
public:
    using WizardStatistic::WizardStatistic;
    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    QString Title() const override;
    void ResetResults() override;
    Tree_Object *BuildFirstStep(int x, int y, NodePtrList values) override;
    Tree_Object *NextSolutionStep() override;

    int stepCounter = 0;
};

// The mean first; each time a stage's last line is final the next stage's
// formula follows (variance, then square root, then the ratio).
class WizardStatisticStdDev : public WizardStatistic
{
    Q_OBJECT
public:
    using WizardStatistic::WizardStatistic;
    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    QString Title() const override;
    void ResetResults() override;
    Tree_Object *BuildFirstStep(int x, int y, NodePtrList values) override;
    Tree_Object *NextSolutionStep() override;

    int stepCounter = 0;
    // Right sides of final lines in the problem; cleared with the lines.
    Node_Object *meanValue = nullptr;
    Node_Object *varianceValue = nullptr;
};

class WizardStatisticVariance : public WizardStatistic
{
    Q_OBJECT
public:
    using WizardStatistic::WizardStatistic;
    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    QString Title() const override;
    void ResetResults() override;
    Tree_Object *BuildFirstStep(int x, int y, NodePtrList values) override;
    Tree_Object *NextSolutionStep() override;

    int stepCounter = 0;
};

class WizardStatisticVariation : public WizardStatistic
{
    Q_OBJECT
public:
    using WizardStatistic::WizardStatistic;
    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    QString Title() const override;
    void ResetResults() override;
    Tree_Object *BuildFirstStep(int x, int y, NodePtrList values) override;
    Tree_Object *NextSolutionStep() override;
    void ShowFinalMessage() override;

    int stepCounter = 0;
    Node_Object *meanValue = nullptr;
    Node_Object *varianceValue = nullptr;
    Node_Object *stdDevValue = nullptr;
    // The mean is 0: the solution ends at the standard deviation.
    bool undefined = false;
};
