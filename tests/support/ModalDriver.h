// Plays the user on the program's modal dialogs in tests, one dialog after the other.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace TestSupport {
// Watches the active modal widget. When it is of the class of the next
// planned step, the step's action runs on it; an action that returns false
// runs again a moment later (it waits for the dialog to get ready).
class ModalDriver : public QObject
{
public:
    using Action = std::function<bool(QWidget *dialog)>;

    ModalDriver();
    void Then(const QByteArray &className, Action action);
    // Every planned step has run.
    bool Finished() const { return steps_.isEmpty(); }

private:
    void Tick();

    struct Step
    {
        QByteArray className;
        Action action;
    };
    QList<Step> steps_;
    QTimer timer_;
};
} // namespace TestSupport
