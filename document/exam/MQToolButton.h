// A tool button that reports its place in the list that holds it, so that rows renumber when one
// goes.
#pragma once

#include <QToolButton>

#include <vector>

class QAbstractButton;

class MQToolButton : public QToolButton
{
    Q_OBJECT
public:
    // list is the owner's list of the row controls (not owned).
    MQToolButton(const std::vector<QAbstractButton *> *list, QWidget *parent);
    // The button's place in its list; -1 when it is not in it.
    int Index() const;

signals:
    void clicked(int index);

private slots:
    void buttonPressed();

private:
    const std::vector<QAbstractButton *> *list;
};
