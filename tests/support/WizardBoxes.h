// Plays the user on a wizard's form: its input boxes in Tab order, typed into as keys, with the
// wizard's Add button pressed for a box that is not there yet.
#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class InputBox;
class Paper;
class QPushButton;
class WizardObject;

namespace TestSupport {
// The wizard's input boxes in its focus chain's order.
QList<InputBox *> WizardBoxes(const WizardObject &wizard);
// The page's last visible button whose text holds "Add"; null when none.
QPushButton *AddButton(const Paper &page);
// Types each text into the box of its place in Tab order (the box is
// cleared first); a box that is not there yet is added by the Add button,
// pressed at most once a text. afterAdd, when given, runs after each press.
// Stops early when no Add button is left.
void FillWizardBoxes(Paper &page, const WizardObject &wizard, const QStringList &texts,
                     const std::function<void()> &afterAdd = {});
} // namespace TestSupport
