// The rich-text view of explanations and definitions, with pictures private to the view.
#include "document/ExplainBrowser.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cmath>

ExplainBrowser::ExplainBrowser(QWidget *parent, const QColor &background) : QTextBrowser(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    document()->setDocumentMargin(0);
    document()->setDefaultStyleSheet(QStringLiteral("a { text-decoration: none; }"));
    setFont(QFont(QStringLiteral("Arial"), 12));
    SetBackground(background);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &link) { emit linkClicked(link.toString()); });
}

ExplainBrowser::~ExplainBrowser() = default;

void ExplainBrowser::SetBackground(const QColor &background)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
    viewport()->setAutoFillBackground(true);
}

void ExplainBrowser::SetImage(const QString &name, const QImage &image)
{
    if (image.isNull())
        images.remove(name);
    else
        images.insert(name, image);
    // The document keeps what it loaded once; it must see the change too.
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
}

QImage ExplainBrowser::Image(const QString &name) const
{
    return images.value(name);
}

QStringList ExplainBrowser::ImageNames() const
{
    return images.keys();
}

int ExplainBrowser::ContentsWidth() const
{
    return static_cast<int>(std::ceil(document()->idealWidth()));
}

int ExplainBrowser::ContentsHeight() const
{
    return static_cast<int>(std::ceil(document()->size().height()));
}

void ExplainBrowser::LayOutAt(int width)
{
    document()->setTextWidth(std::max(width, 1));
}

int ExplainBrowser::UnwrappedWidth()
{
    // Wider than any screen: only the wrap column and the paragraphs break lines.
    constexpr int kUnbounded = 1 << 16;
    LayOutAt(kUnbounded);
    const int width = ContentsWidth();
    LayOutAt(width);
    return width;
}

QVariant ExplainBrowser::loadResource(int type, const QUrl &name)
{
    // Pictures resolve only within this view; nothing is read from disk.
    if (type == QTextDocument::ImageResource) {
        const auto found = images.constFind(name.toString());
        if (found != images.constEnd())
            return *found;
        return QVariant();
    }
    return QTextBrowser::loadResource(type, name);
}

void ExplainBrowser::RememberMouse(const QPoint &position)
{
    mouseX = position.x() + horizontalScrollBar()->value();
    mouseY = position.y() + verticalScrollBar()->value();
}

void ExplainBrowser::mouseMoveEvent(QMouseEvent *event)
{
    RememberMouse(event->pos());
    QTextBrowser::mouseMoveEvent(event);
}

// A click arrives without a move when the pointer did not move before it;
// the page places the definition at the clicked link all the same.
void ExplainBrowser::mousePressEvent(QMouseEvent *event)
{
    RememberMouse(event->pos());
    QTextBrowser::mousePressEvent(event);
}
