// A worksheet page with the right-triangle wizard, driven by its boxes, its options panel and the
// page's Solve commands.
#pragma once

#include "support/CountingPageWindow.h"
#include "support/EqualityCheck.h"
#include "support/MessageBoxRecorder.h"
#include "wizard/WizardFactoryFor.h"
#include "wizard/trigonometry/WizardGeometryTrigonometryRightTriangles.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class Paper;
class TrigOptions;

// The page is made as the chooser makes it, without a main window; message
// boxes are answered by the recorder, and every rewrite of the step engine
// is checked to keep its equation true (check; angles in degrees unless
// the sheet works in radians).
class RightTriangleSheet
{
public:
    using Wizard = WizardGeometryTrigonometryRightTriangles;
    using Quantity = Wizard::Quantity;

    // angleUnit: 0 degrees, 1 radians; visibility 0 None to 4 All.
    explicit RightTriangleSheet(int angleUnit = kAngleDegrees, int visibility = 2);
    ~RightTriangleSheet();
    RightTriangleSheet(const RightTriangleSheet &) = delete;
    RightTriangleSheet &operator=(const RightTriangleSheet &) = delete;

    // The quantities by their names in the worksheet file ("a", "sinA").
    static const QMap<QString, Quantity> &Names();
    // The box takes the text as if typed.
    void Enter(Quantity quantity, const QString &text);
    // "a=3,b=4": the boxes of the names take the texts, in that order.
    void Type(const QString &given);
    // "a=3,b=4": the values set directly, as the boxes or finished lines
    // would leave them.
    static void SetValues(Wizard *wizard, const QString &given);
    // The page's Solve and Solve all commands.
    void Solve();
    void SolveAll();
    // The options panel on the screen; null when none is.
    TrigOptions *Panel() const;
    // The texts of its check boxes, in order.
    QStringList PanelTexts() const;
    // Checks the boxes of the quantities and presses OK; false when no
    // panel or no such box was there. The panel is gone afterwards.
    bool Choose(const QList<Quantity> &quantities);
    // Presses the panel's Cancel.
    bool Cancel();
    // Every line written as TreeText, in order.
    QStringList Lines() const;
    int LineCount() const;
    // The texts of the message boxes shown so far; emptied by Forget.
    QStringList Messages() const;
    void Forget();
    // Solve until a press adds no line (at most limit presses); the number
    // of lines added.
    int SolveToEnd(int limit = 60);

    TestSupport::MessageBoxRecorder recorder;
    EqualityCheck check;
    CountingPageWindow window;
    WizardFactoryFor<Wizard> factory;
    std::unique_ptr<Paper> page;
    Wizard *wizard = nullptr;
};
