// A check box that reports its place in the list that holds it.
#include "document/exam/MQCheckBox.h"

#include <algorithm>

MQCheckBox::MQCheckBox(const std::vector<QAbstractButton *> *list, const QString &text,
                       QWidget *parent)
    : QCheckBox(text, parent), list(list)
{
    connect(this, &QAbstractButton::toggled, this, qOverload<bool>(&MQCheckBox::setChecked));
}

int MQCheckBox::Index() const
{
    const auto found = std::find(list->begin(), list->end(), this);
    return found == list->end() ? -1 : int(found - list->begin());
}

void MQCheckBox::setChecked(bool on)
{
    QAbstractButton::setChecked(on);
    emit setChecked(Index(), on);
}
