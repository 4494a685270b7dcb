// Steps of the polynomial factoring dispatcher on a harness's last line, as the Factor command
// takes them.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class StepHarness;

namespace FactoringSteps {

// One call of the dispatcher on the line (or on the left side of its
// relation), starting at state when the sum has not gone beyond it; true
// when it added a line.
bool Step(StepHarness &harness, int state);
// Steps until one adds no line (at most a few); returns the lines written
// after the first.
QStringList Run(StepHarness &harness, int state);

} // namespace FactoringSteps

// Sets a package flag for the life of the object and puts the old value back.
class PackageFlagSetting
{
public:
    PackageFlagSetting(const QString &key, bool on);
    ~PackageFlagSetting();
    PackageFlagSetting(const PackageFlagSetting &) = delete;
    PackageFlagSetting &operator=(const PackageFlagSetting &) = delete;

private:
    QString key;
    QVariant saved;
};
