// The worksheet page of one problem: it shows the problem's lines and reports to the user.
#pragma once

#include "expr/LineHost.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QScrollArea>
#include <QString>

class Data;
class DefinitionWidget;
class ExplainWidget;
class Tree_Object;
class LineStyle;
class PageWizard;

class Paper : public QScrollArea, public LineHost
{
    Q_OBJECT
public:
    // style: the main window whose fonts and colours the lines take.
    Paper(QWidget *parent, LineStyle *style);
    ~Paper() override;

    // --- The lines' host ---------------------------------------------------
    // Shows catalogue message code over the page; nothing for code 0 and
    // nothing while the page is busy.
    void ShowError(int code) override;
    // Redraws one line of this page's problem; lines of other problems are ignored.
    void UpdateProblem(Tree_Object *line) override;
    void UpdateView() override;
    void SetCaretVisible(bool visible) override;
    Data *Problem() const override;
    Tree_Object *CurrentLine() const override;
    bool ExplanationPanelOpen() const override;
    bool ExplanationShown() const override;
    void ExpectDigit() override;
    bool IsBusy() const override;
    bool SolveMode() const override;
    void SetEditable(bool editable) override;
    bool AskMatrixSize(bool square, int &rows, int &columns) override;

    // --- The explanation panel over the page ------------------------------
    // Moves the lines back, deletes the panel and forgets it.
    void CloseExplanation();
    // Moves the explained line and the lines after it down so that the
    // panel fits between the previous line and the explained one; without
    // a previous line the contents widen for the panel beside the line.
    void LayoutWithExplanation();
    // The normal spacing again.
    void LayoutWithoutExplanation();
    // Deletes the glossary definition view, if any.
    void ReleaseExplainView();

    // --- The contents: the scrolled canvas, larger than the viewport -------
    int ContentsX() const;
    int ContentsY() const;
    int ContentsWidth() const;
    int ContentsHeight() const;
    void ResizeContents(int width, int height);
    // Scrolls so that (x, y) of the contents is the viewport's top left.
    void SetContentsPos(int x, int y);
    // Places a widget of the viewport at (x, y) of the contents; it scrolls
    // with them.
    void AddChild(QWidget *child, int x, int y);
    void UpdateContents();

public slots:
    // A glossary link clicked in the explanation panel: opens its
    // definition beside the panel, in place of any open one.
    void LinkClicked(const QString &link);

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;

public:
    LineStyle *style; // not owned; may be null
    Data *data;                    // owned
    ExplainWidget *explainPanel = nullptr;      // owned while open
    DefinitionWidget *definitionView = nullptr; // owned while open
    int busy = 0; // while non-zero no message box is shown
    int topMargin = 100;
    int lineGap = 100;
    bool caretOn = true;
    bool editable = true;
    PageWizard *wizard = nullptr; // not owned
    QString worksheetName;
    bool digitExpected = false;
    bool solveMode = false;
    int leftMargin = 60;
    QSize contentsSize{0, 0};

private:
    // The scroll bars follow the contents and the viewport.
    void UpdateScrollRanges();
};
