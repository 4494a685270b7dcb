// One explanation step of a line: its target, its HTML text and its pictures.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class Node_Object;

class Explanation : public QObject
{
    Q_OBJECT
public:
    explicit Explanation(Node_Object *target);
    ~Explanation() override;

    bool highlightMinus = false; // the highlight includes the target's minus sign
    bool highlightPlus = false;  // the highlight includes the target's plus sign
    Node_Object *target;         // not owned; may be null
    QString html;
    QList<int> path;      // 1-based child positions from the target up to the root
    int pictureCount = 0; // number of formula pictures made so far
};
