// The explanation bubble that wizards place on their page.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class ExplainBrowser;
class ExplainNode;
class ExplainTree;
class Node_Object;
class Paper;
class QPainter;
class QPushButton;
class QVBoxLayout;
class Tree_Object;

namespace Ui {
class ExplanationWidget;
}

// The wizard owns the panel, connects its buttons to its own slots, sets
// its content for each step and paints the bubble behind it. The pictures
// of the content's lines are "IMAGE0", "IMAGE1" .., in the lines' order.
class ExplanationWidget : public QWidget
{
    Q_OBJECT
public:
    ExplanationWidget(Paper *page, QWidget *parent);
    ExplanationWidget(Paper *page, QWidget *parent, bool nextEnabled, bool previousEnabled);
    ~ExplanationWidget() override;

    // Shows html with one picture per line that has a picture.
    void SetContent(const QString &html, const QList<Tree_Object *> &lines);
    // The bubble and its shadow around the panel, on the page.
    void PaintBubble(QPainter *painter);
    // The box of a wizard line's node and its children; null for the types
    // that wizard lines do not hold (numbers show 6 significant digits).
    static ExplainNode *BuildBox(ExplainTree *picture, Node_Object *node);
    // Where a line picture's origin goes in its image.
    static int BaselineOffset(int ascent, int height);

    // --- Fields, in declaration order ------------------------------------
    QPushButton *nextButton;
    QPushButton *previousButton;
    QPushButton *closeButton;
    ExplainBrowser *browser;
    Paper *page;
    QVBoxLayout *mainLayout;

private:
    QColor Colour(int entry) const;

    std::unique_ptr<Ui::ExplanationWidget> form;
};
