// The XHTML page with MathML that a worksheet exports: ruled paper with one formula per shown line.
#include "document/files/XhtmlExport.h"

#include "app/LogCategories.h"

#include <QBuffer>
#include <QDebug>
#include <QDomElement>
#include <QDomNodeList>
#include <QImage>
#include <QTextStream>

QString XhtmlExport::EscapeXmlText(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return escaped;
}

QString XhtmlExport::ShownLabel(const QString &label)
{
    QString shown = label;
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    return shown;
}

QByteArray XhtmlExport::RulePng()
{
    QImage image(1, 25, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 24, qRgb(0xdc, 0xdc, 0xf0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QDomDocument XhtmlExport::Page(const QString &title, const QString &language,
                               const QDomDocument &mathml)
{
    QString text;
    text += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    text += QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1 plus MathML 2.0//EN\" "
                           "\"http://www.w3.org/Math/DTD/MathML2/xhtml-math11-f.dtd\">\n");
    text += QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"") +
            EscapeXmlText(language) + QStringLiteral("\">\n<head>\n<title>");
    text += EscapeXmlText(title);
    text += QStringLiteral("</title>\n<style type=\"text/css\">\n");
    text +=
        QStringLiteral(".paper { margin: 0; padding: 0; background: url('data:image/png;base64,") +
        QString::fromLatin1(RulePng().toBase64()) + QStringLiteral("'); }\n");
    text += QStringLiteral(".margin { min-height: 100%; position: absolute; margin-left: 2.5em; "
                           "padding-left: 2em; border-left:solid #c80000 1px; }\n");
    // No CSS display: a browser that lays MathML out itself turns a "math"
    // made an ordinary block into one row per child. Each formula carries
    // display="block" instead, only as wide as its content, so that it
    // stays at the margin like the worksheet's lines. Fences and
    // determinant bars stretch only in a font with a math table.
    text += QStringLiteral(
        "math { margin-top: 6ex; margin-bottom: 2ex; font-size: 1.5em; white-space: nowrap; "
        "width: max-content; "
        "font-family: \"STIX Two Math\", \"DejaVu Math TeX Gyre\", \"Cambria Math\", math; }\n");
    // A browser that leaves columnalign aside centres every cell: a
    // system's equations are kept at the left by a rule of the page.
    text += QStringLiteral("mtable[columnalign=\"left\"] > mtr > mtd { text-align: left; }\n");
    text += QStringLiteral("</style>\n</head>\n<body class=\"paper\">\n<div class=\"margin\">\n");
    const QDomNodeList formulas = mathml.elementsByTagName(QStringLiteral("math"));
    for (int i = 0; i < formulas.size(); ++i) {
        QDomElement block = formulas.at(i).cloneNode(true).toElement();
        block.setAttribute(QStringLiteral("display"), QStringLiteral("block"));
        QString formula;
        QTextStream stream(&formula);
        block.save(stream, 4);
        stream.flush();
        text += QStringLiteral("<p>") + formula + QStringLiteral("</p>");
    }
    text += QStringLiteral("\n</div>\n</body>\n</html>");

    QDomDocument page;
    QString message;
    int row = 0;
    int column = 0;
    if (!page.setContent(text, false, &message, &row, &column)) {
        qCWarning(lcMathml).noquote() << QStringLiteral("Set content error ") + message +
                                             QStringLiteral(" Line: ") + QString::number(row) +
                                             QStringLiteral(" Col: ") + QString::number(column);
        return QDomDocument();
    }
    return page;
}
