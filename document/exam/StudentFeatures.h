// The student feature file: a package that switches features off for students.
#pragma once

#include <QByteArray>
#include <QString>

struct StudentFeatures
{
    // Cumulative: each level takes away what the ones before it take away.
    enum Level { AllFeatures, NoStepsNorExplanations, NoFinalSolution, NoTransformations };
    Level level = AllFeatures;
    bool saving = true;
    bool printing = true;
    bool saveSettings = true;
};

// The package document of the choice.
QByteArray StudentFeaturePackage(const StudentFeatures &features);
// Writes the sealed package to path; false (and nothing written) when the
// file cannot be written.
bool WriteStudentFeatureFile(const QString &path, const StudentFeatures &features);
