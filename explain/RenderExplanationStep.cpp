// Printing of one explanation step: its HTML with its formula pictures, framed and numbered.
#include "explain/RenderExplanationStep.h"

#include "explain/DrawLabelBox.h"
#include "explain/ExplainTree.h"
#include "explain/Explanation.h"
#include "expr/Tree_Object.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// Picture k of the step, painted with the pen into a transparent image.
QImage PictureImage(ExplainTree *picture, const QPen &pen)
{
    picture->EnsureLaidOut();
    picture->originX = 5;
    picture->originY = picture->size.ascent + 2;
    picture->Layout();
    QImage image(picture->size.width + 5, picture->size.ascent + picture->size.descent,
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(pen);
    // The picture's top goes to the image's top, so that neither its lowest
    // rows nor a tall picture, which its layout moves down, are cut off.
    painter.translate(0, -picture->bounds.top());
    picture->Paint(&painter);
    return image;
}

} // namespace

QSize RenderExplanationStep(Tree_Object *line, int step, int &x, int &y, QPainter *painter,
                            int maximumWidth)
{
    if (!line || !painter || step < 0 || step >= static_cast<int>(line->explanations.size()))
        return QSize(0, 0);
    Explanation *explanation = Explanation::Of(line, static_cast<size_t>(step));

    // The document lives for this call only, with its images.
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    document.setDefaultStyleSheet(QStringLiteral("a { color: #000000; text-decoration: none; }"));
    const int pictures =
        std::min(explanation->pictureCount, static_cast<int>(explanation->pictures.size()));
    for (int k = 1; k <= pictures; ++k) {
        const QImage image =
            PictureImage(explanation->pictures[static_cast<size_t>(k - 1)].get(), painter->pen());
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("IMAGE%1").arg(k)),
                             image);
    }
    document.setHtml(explanation->html);

    // The natural width of the text, within the page's width.
    const int natural = static_cast<int>(std::ceil(document.idealWidth()));
    const int width = std::max(0, std::min(natural, maximumWidth));
    document.setTextWidth(width);
    const int height = static_cast<int>(std::ceil(document.size().height()));

    painter->save();
    painter->setPen(QPen(Qt::black));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(x, y, width, height);
    DrawLabelBox(x, y, QString::number(step + 1), painter);
    painter->translate(x, y);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.palette.setColor(QPalette::Link, Qt::black);
    context.palette.setColor(QPalette::LinkVisited, Qt::black);
    document.documentLayout()->draw(painter, context);
    painter->restore();
    return QSize(width, height);
}
