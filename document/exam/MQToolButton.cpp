// A tool button that reports its place in the list that holds it.
#include "document/exam/MQToolButton.h"

#include <algorithm>

MQToolButton::MQToolButton(const std::vector<QAbstractButton *> *list, QWidget *parent)
    : QToolButton(parent), list(list)
{
    connect(this, &QAbstractButton::clicked, this, &MQToolButton::buttonPressed);
}

int MQToolButton::Index() const
{
    const auto found = std::find(list->begin(), list->end(), this);
    return found == list->end() ? -1 : int(found - list->begin());
}

void MQToolButton::buttonPressed()
{
    emit clicked(Index());
}
