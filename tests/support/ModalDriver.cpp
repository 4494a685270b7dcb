// Plays the user on the program's modal dialogs in tests, one dialog after the other.
#include "support/ModalDriver.h"

#include <QApplication>
#include <QWidget>

namespace TestSupport {
ModalDriver::ModalDriver()
{
    connect(&timer_, &QTimer::timeout, this, &ModalDriver::Tick);
    timer_.start(10);
}

void ModalDriver::Then(const QByteArray &className, Action action)
{
    steps_ << Step{className, std::move(action)};
}

void ModalDriver::Tick()
{
    if (steps_.isEmpty())
        return;
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible() || !dialog->inherits(steps_.first().className.constData()))
        return;
    // The step leaves the list first: its action may open the next dialog.
    Step step = steps_.takeFirst();
    if (!step.action(dialog))
        steps_.prepend(step);
}
} // namespace TestSupport
