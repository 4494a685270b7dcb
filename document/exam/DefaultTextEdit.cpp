// A text box on a page that shows a grey prompt while it is empty and unfocused.
#include "document/exam/DefaultTextEdit.h"

#include "document/PageWindow.h"
#include "document/Paper.h"

#include <QPainter>
#include <QTextDocument>

// The prompt is never part of the document: defaultText keeps it and shownText holds what
// paintEvent may draw. Focus changes and FitToText switch shownText between the prompt and
// nothing, so toPlainText returns only what was typed.
DefaultTextEdit::DefaultTextEdit(Paper *page, const QString &defaultText)
    : QTextEdit(page->viewport()), defaultText(defaultText), shownText(defaultText), page(page)
{
    setAcceptRichText(false);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    SetBackground(Qt::white);
    connect(this, &QTextEdit::selectionChanged, this, &DefaultTextEdit::selectionChangedSlot);
}

void DefaultTextEdit::SetBackground(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, color);
    setPalette(colours);
}

void DefaultTextEdit::FitToText()
{
    // Counts paragraphs, not wrapped lines: three paragraphs with a line spacing of 15 give 3 · 15
    // + 8 = 53.
    int height = fontMetrics().lineSpacing() * document()->blockCount() + 8;
    if (hasMinimumHeight && height <= minimumHeight)
        height = minimumHeight;
    const int width = minimumWidth();
    // Equal minimum and maximum sizes fix the box, so a layout cannot stretch it. The width is
    // carried over from the current minimum width.
    setMinimumSize(width, height);
    setMaximumSize(width, height);
    resize(width, height);
    // The prompt is held back only while the box is both empty and focused.
    shownText = toPlainText().isEmpty() && hasFocus() ? QString() : defaultText;
}

void DefaultTextEdit::selectionChangedSlot()
{
    viewport()->update();
}

void DefaultTextEdit::focusInEvent(QFocusEvent *event)
{
    // The editor's own handling still runs, or the caret would not show.
    QTextEdit::focusInEvent(event);
    // The prompt disappears as soon as the caret enters, before anything is typed.
    if (toPlainText().isEmpty())
        shownText.clear();
    if (page && page->mainWindow)
        SetBackground(page->mainWindow->ColorEntry(4));
    if (page)
        page->viewport()->update();
    viewport()->update();
}

void DefaultTextEdit::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    // Text that was typed stays; only an empty box gets its prompt back.
    if (toPlainText().isEmpty())
        shownText = defaultText;
    SetBackground(Qt::white);
    viewport()->update();
}

void DefaultTextEdit::paintEvent(QPaintEvent *event)
{
    // The editor paints first, since its background would otherwise cover the prompt.
    QTextEdit::paintEvent(event);
    if (!toPlainText().isEmpty() || shownText.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(Qt::gray);
    painter.setFont(font());
    // The vertical position is the text's baseline, so the font's ascent is added to keep the
    // prompt inside the top edge.
    painter.drawText(10, QFontMetrics(font()).ascent() + 1, shownText);
}

void DefaultTextEdit::mouseMoveEvent(QMouseEvent *event)
{
    QTextEdit::mouseMoveEvent(event);
    // Repaints the whole viewport as the mouse moves, so the prompt and the selection are drawn
    // afresh during a drag.
    viewport()->update();
}
