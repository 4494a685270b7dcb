// A text box on a page that shows a grey prompt while it is empty and unfocused.
#pragma once

#include <QString>
#include <QTextEdit>

class Paper;

// Used for problem descriptions, exam titles and introductions. The owner
// places and sizes it and calls FitToText when the text changes.
class DefaultTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    // A box on the page's viewport with the prompt defaultText (may be empty).
    DefaultTextEdit(Paper *page, const QString &defaultText);

    // Fixes the height to the text's paragraphs (and the least height, when
    // set); the width stays the box's minimum width.
    void FitToText();
    QString DefaultText() const { return defaultText; }
    // The prompt drawn now: empty while the box has the focus.
    QString ShownText() const { return shownText; }

    bool hasMinimumHeight = false;
    int minimumHeight = 0;

public slots:
    void selectionChangedSlot();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void SetBackground(const QColor &color);

    QString defaultText;
    QString shownText;
    Paper *page; // not owned
};
