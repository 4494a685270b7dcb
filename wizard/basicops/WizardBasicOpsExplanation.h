// The explanation records of the column-arithmetic wizards, the names of their columns, and the
// printed opening and final texts of each operation.
#pragma once

#include "explain/Explanation.h"
#include "wizard/basicops/BasicOpsStep.h"

#include <QString>

// The base of the four operations' explanation classes; each class is the
// translation context of its operation's texts. A wizard makes a fresh
// record for one text (a popup page or a printed paragraph), reads its
// html and deletes it: the builders keep nothing between calls. The texts
// are HTML: paragraph groups in "<center>", numbers in red bold (Red), no
// glossary links and no formula pictures.
class WizardBasicOpsExplanation : public Explanation
{
    Q_OBJECT
public:
    // No target: the record belongs to no line.
    WizardBasicOpsExplanation();
    ~WizardBasicOpsExplanation() override;

    // "<font color=#d10000><b>" + text + "</b></font>".
    static QString Red(const QString &text);
    // "<center>" + text + "</center>".
    static QString Centre(const QString &text);

    // Cells an operation may keep while it writes a text; none of the
    // addition's texts uses it.
    DigitList cells;
};

// The name of a column: kind 3 (a decimal column) "the tenths column" ..,
// any other kind "the ones column" ..; past the ninth column the general
// forms, which say "before decimal point" when pointFlag is set.
QString ColumnPhraseByKind(int kind, int n, bool pointFlag);

// The column left of column n of kind (3 decimal, 4 integer): integer n to
// integer n + 1, decimal n ≥ 2 to decimal n − 1, the tenths to the ones.
void ColumnLeftOf(int kind, int n, int &leftKind, int &leftN);

// The name of the column of an addition column step (kind 3 or 4) and its
// position n (1 the tenths or the ones; repeat steps are not columns of
// their own, a repeat step names its column); other kinds give n = 0 and
// the name of column 0. pointFlag: either operand of the list's first
// step has a point.
QString StepColumnPhrase(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step, int *n,
                         bool *pointFlag);

// The printed opening (which 1) or final (which 2) paragraph of the
// operation whose letter is given ('S' addition, 'R' subtraction, 'M'
// multiplication, 'D' division) into explanation's html; any other letter
// or which leaves it as it was.
void BuildPrintedExplanation(char letter, const BasicOpsSteps &steps, int which,
                             WizardBasicOpsExplanation *explanation);
