// A worksheet page with an angle or similar-triangles wizard, driven through the page's commands.
#pragma once

#include "support/CountingPageWindow.h"
#include "support/EqualityCheck.h"
#include "support/MessageBoxRecorder.h"
#include "wizard/WizardFactoryFor.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <memory>

class Paper;
class WizardData;

// The page is made as the chooser makes it (from data when there is some),
// without a main window; message boxes go to the recorder, and every
// rewrite of the step engine is checked to keep its equation true.
template <class W>
class GeometrySheet
{
public:
    // angleUnit: 0 degrees, 1 radians; visibility 0 None to 4 All.
    explicit GeometrySheet(int topic, int angleUnit = kAngleDegrees, int visibility = 2,
                           WizardData *data = nullptr);
    ~GeometrySheet();
    GeometrySheet(const GeometrySheet &) = delete;
    GeometrySheet &operator=(const GeometrySheet &) = delete;

    // The page's Simplify and Simplify all commands.
    void Solve();
    void SolveAll();
    // Every line as a teacher reads it (AnswerText), in order; only the
    // shown ones with shownOnly.
    QStringList Lines(bool shownOnly = false) const;
    int LineCount() const;
    // The texts of the message boxes shown so far; emptied by Forget.
    QStringList Messages() const;
    void Forget();
    // The page's element of a new workspace document.
    QDomElement Save(QDomDocument &document);
    // Reads the element into the page as opening a file does.
    bool Load(const QDomElement &element);

    TestSupport::MessageBoxRecorder recorder;
    EqualityCheck check;
    CountingPageWindow window;
    WizardFactoryFor<W> factory;
    std::unique_ptr<Paper> page;
    W *wizard = nullptr;
};
