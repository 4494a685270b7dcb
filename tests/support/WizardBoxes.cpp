// Plays the user on a wizard's form: its boxes in Tab order, typed into as keys, and its Add
// button.
#include "support/WizardBoxes.h"

#include "document/Paper.h"
#include "wizard/InputBox.h"
#include "wizard/WizardObject.h"

#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace TestSupport {

QList<InputBox *> WizardBoxes(const WizardObject &wizard)
{
    QList<InputBox *> boxes;
    for (const QPointer<QWidget> &widget : wizard.focusChain)
        if (auto *box = qobject_cast<InputBox *>(widget.data()))
            boxes << box;
    return boxes;
}

QPushButton *AddButton(const Paper &page)
{
    const QList<QPushButton *> buttons = page.findChildren<QPushButton *>();
    for (int i = buttons.size() - 1; i >= 0; --i)
        if (buttons.at(i)->isVisible() && buttons.at(i)->text().contains(QLatin1String("Add")))
            return buttons.at(i);
    return nullptr;
}

void FillWizardBoxes(Paper &page, const WizardObject &wizard, const QStringList &texts,
                     const std::function<void()> &afterAdd)
{
    int index = 0;
    int added = 0;
    while (index < texts.size()) {
        const QList<InputBox *> boxes = WizardBoxes(wizard);
        if (index >= boxes.size()) {
            // A button that adds no box must not keep the loop going.
            QPushButton *add = AddButton(page);
            if (!add || ++added > texts.size())
                return;
            QTest::mouseClick(add, Qt::LeftButton);
            if (afterAdd)
                afterAdd();
            continue;
        }
        InputBox *box = boxes.at(index);
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, texts.at(index));
        ++index;
    }
}

} // namespace TestSupport
