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
    // Makes the panel at least height high (to stand beside the cells it
    // explains), as far as the page's view allows.
    void GrowTo(int height);
    // The height asked for by GrowTo; 0 when the text alone sizes the panel.
    int GrownTo() const { return leastHeight; }

    // --- Fields, in declaration order ------------------------------------
    QPushButton *nextButton;
    QPushButton *previousButton;
    QPushButton *closeButton;
    ExplainBrowser *browser;
    Paper *page;
    QVBoxLayout *mainLayout;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QColor Colour(int entry) const;
    // Sizes the panel to its text, but never beyond what the page's view
    // shows whole; the text then scrolls in the browser.
    void Fit();

    std::unique_ptr<Ui::ExplanationWidget> form;
    int textWidth = 0;
    int leastHeight = 0;
};
