// The "Information" tab of a problem set or exam: its title, its introduction and the default
// number of answers.
#pragma once

#include "document/Paper.h"

class DefaultTextEdit;
class QGroupBox;
class QLabel;
class QSpinBox;

// Its content travels in the attributes of the workspace root, not as a
// page element. Editable while a teacher edits a problem set; an exam shows
// title and introduction in labels.
class ProblemPaperZero : public Paper
{
    Q_OBJECT
public:
    ProblemPaperZero(QWidget *parent, PageWindow *window, bool editable);

    void UpdateActions() override;
    void NewProblem() override;
    // Title page content is not a page element.
    void SaveXml(QDomDocument &document, QDomElement &parent) override;

    void SetTitle(const QString &text);
    void SetIntroduction(const QString &text);
    QString Title() const;
    QString Introduction() const;
    // Shows n without taking it as the user's change: neither the package
    // value nor the window's count nor the saved flag change.
    void SetAnswerCount(int n);
    int AnswerCount() const { return answerCount; }
    // Places the boxes one under the other and sizes the contents.
    void Layout();
    // Title and introduction in the boxes' places; the print settings are
    // not consulted, and the page has no steps to explain.
    void Print(QPainter &painter, QPrinter &printer, PrintSetup &setup) override;
    void PrintWithExplanations(QPainter &painter, QPrinter &printer, PrintSetup &setup) override;

    QSpinBox *answerSpin = nullptr;
    QGroupBox *answerBox = nullptr;
    DefaultTextEdit *titleEdit = nullptr;
    DefaultTextEdit *introEdit = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *introLabel = nullptr;

public slots:
    void titleChanged();
    void introChanged();
    void answerCountChanged(int newValue);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void drawContents(QPainter *painter, int cx, int cy, int cw, int ch) override;
    void contentsMousePressEvent(QMouseEvent *event) override;
    void contentsMouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // A change of title or introduction: fitted, laid out, the workspace changed.
    void TextChanged(DefaultTextEdit *box);

    int answerCount = 0;
    bool loadingCount = false;
};
