// A check box that reports its place in the list that holds it, so that rows renumber when one
// goes.
#pragma once

#include <QCheckBox>

#include <vector>

class QAbstractButton;

class MQCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    // list is the owner's list of the row controls (not owned).
    MQCheckBox(const std::vector<QAbstractButton *> *list, const QString &text, QWidget *parent);
    // The box's place in its list; -1 when it is not in it.
    int Index() const;

public slots:
    // Sets the box and reports it with its place.
    void setChecked(bool on);

signals:
    void setChecked(int index, bool on);

private:
    const std::vector<QAbstractButton *> *list;
};
