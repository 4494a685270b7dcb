// The worksheet's step-by-step explanation panel over a page.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class ExplainBrowser;
class ExplainTree;
class Paper;
class QImage;
class QPushButton;
class QVBoxLayout;
class Tree_Object;

namespace Ui {
class ExplainWidget;
}

// Shows one explanation step of a line at a time, highlights the step's
// target in the line (and in the line it starts from), and places itself
// beside the lines or between them. Paging wraps round at both ends.
class ExplainWidget : public QWidget
{
    Q_OBJECT
public:
    // The panel of line's steps; previousLine and stepSource may be null.
    // parent is the page's viewport.
    ExplainWidget(Paper *page, Tree_Object *previousLine, Tree_Object *line,
                  Tree_Object *stepSource, QWidget *parent);
    ~ExplainWidget() override;

    // Shows step `current`; prefix goes above the first step only and is
    // kept for paging.
    void ShowStep(const QString &prefix);
    // Highlights the step's target and places the panel.
    void Reposition();
    // Withdraws the shown step's pictures and puts a fresh browser in place.
    void ResetBrowser();
    // Where a picture's origin goes in its image: on the text's baseline,
    // lower for pictures with brackets or descenders.
    static int BaselineOffset(ExplainTree *picture);
    // A step picture painted into a transparent image.
    static QImage PictureImage(ExplainTree *picture);
    // The number of steps of the explained line.
    int StepCount() const;

    // --- Fields, in declaration order ------------------------------------
    Tree_Object *line;
    Tree_Object *previousLine;
    Tree_Object *stepSource;
    QPushButton *nextButton;
    QPushButton *previousButton;
    QPushButton *closeButton;
    Paper *page;
    ExplainBrowser *browser;
    int current = 0;
    int anchorX = 0;
    QVBoxLayout *mainLayout;
    bool placedBelow = false;

public slots:
    void CloseClicked();
    void PrevClicked();
    void NextClicked();

private:
    // Moves to step `step` and shows it.
    void Page(int step);
    void FitWidth();
    void FitHeight();
    // A panel larger than the page's view shows whole is cut to it; its
    // browser then scrolls.
    void FitView();
    void ConnectBrowser();
    QColor Background() const;

    QString prefixText;
    std::unique_ptr<Ui::ExplainWidget> form;
};
