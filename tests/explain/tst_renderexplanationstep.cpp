// Printing an explanation step: its HTML in a rich-text document, pictures where their tags stand.
#include "explain/Explanation.h"
#include "explain/RenderExplanationStep.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/TreeText.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// The pen colour given to the painter in Render. The tests find a drawn picture by looking for
// this red in the image.
const QColor kPictureColor(200, 0, 0);

bool IsPictureColor(QRgb pixel)
{
    // Allows for some smoothing at the edges of strokes: one fifth white mixed into the red gives
    // about (211, 51, 51), which still counts. White fails on green and blue, black fails on red.
    return qAlpha(pixel) == 255 && qRed(pixel) >= 150 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// Rows of the image holding pixels of the picture colour.
QList<int> PictureRows(const QImage &image)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsPictureColor(image.pixel(x, y))) {
                // Each row is added once and in rising order, so first() is the top row of the
                // picture and last() the bottom one.
                rows << y;
                break;
            }
    return rows;
}

// What one rendering gives: the size the function returned and the pixels it drew.
struct Rendered
{
    QSize size;
    QImage image;
};

Rendered Render(Tree_Object *line, int step, int maximumWidth = 400)
{
    Rendered result;
    // The image has a fixed size, and drawing outside it is cut off. The returned size does not
    // depend on it and may be larger.
    result.image = QImage(500, 400, QImage::Format_ARGB32);
    result.image.fill(Qt::white);
    QPainter painter(&result.image);
    painter.setPen(kPictureColor);
    int x = 20;
    int y = 20;
    result.size = RenderExplanationStep(line, step, x, y, &painter, maximumWidth);
    return result;
}

} // namespace

class TestRenderExplanationStep : public QObject
{
    Q_OBJECT

private slots:
    void missingStepRendersNothing();
    void picturesAppearWhereTheirTagsStand_data();
    void picturesAppearWhereTheirTagsStand();
    void stepWithoutPicturesShowsText();
    void widthIsLimited();
};

// Three ways to have no step: index 0 on a line without explanations, a negative index, and no
// line at all. Each must give the size 0 by 0.
void TestRenderExplanationStep::missingStepRendersNothing()
{
    auto line = TreeText::Line(QStringLiteral("+Value 2"));
    const Rendered rendered = Render(line.get(), 0);
    QCOMPARE(rendered.size, QSize(0, 0));
    QCOMPARE(Render(line.get(), -1).size, QSize(0, 0));
    QCOMPARE(Render(nullptr, 0).size, QSize(0, 0));
}

void TestRenderExplanationStep::picturesAppearWhereTheirTagsStand_data()
{
    // clang-format off
    QTest::addColumn<bool>("pictureFirst");
    QTest::newRow("picture in the first paragraph") << true;
    QTest::newRow("picture in the last paragraph") << false;
    // clang-format on
}

void TestRenderExplanationStep::picturesAppearWhereTheirTagsStand()
{
    QFETCH(bool, pictureFirst);
    auto line = TreeText::Line(QStringLiteral("+Plus(+Value 2, +Multiply(+Value 3, +Literal x))"));
    auto step = std::make_unique<Explanation>(line->root);
    // The tag has to be placed in the HTML by the caller; its position there decides where the
    // picture is drawn.
    const QString tag = step->AddNodeImage(line->root);
    // Six paragraphs of text push the picture well away from the middle of the step, to one side
    // or the other.
    const QString filler = QStringLiteral("<p>Some words of the step.</p>").repeated(6);
    step->html = QStringLiteral("<center>") +
                 (pictureFirst ? QStringLiteral("<p>%1</p>").arg(tag) + filler
                               : filler + QStringLiteral("<p>%1</p>").arg(tag)) +
                 QStringLiteral("</center>");
    // The line takes over the step here and the local pointer becomes null, so the HTML must be
    // complete before this.
    line->explanations.push_back(std::move(step));

    const Rendered rendered = Render(line.get(), 0);
    QVERIFY(rendered.size.width() > 0);
    QVERIFY(rendered.size.height() > 100);
    const QList<int> rows = PictureRows(rendered.image);
    // Checked before first() and last() are called, since both need a list that is not empty.
    QVERIFY2(!rows.isEmpty(), "the picture was not drawn");
    // The drawing starts at y = 20, so a step 200 high has its middle at row 120.
    const int middle = 20 + rendered.size.height() / 2;
    if (pictureFirst)
        QVERIFY(rows.last() < middle);
    else
        QVERIFY(rows.first() > middle);
}

void TestRenderExplanationStep::stepWithoutPicturesShowsText()
{
    auto line = TreeText::Line(QStringLiteral("+Value 2"));
    auto step = std::make_unique<Explanation>(line->root);
    step->html = QStringLiteral("<center><p>See the <a href = \"#EQUATION\">equation</a>.</p>"
                                "</center>");
    line->explanations.push_back(std::move(step));
    const Rendered rendered = Render(line.get(), 0);
    QVERIFY(rendered.size.width() > 0);
    // Text and links must not take on the painter's red pen, or the rows found in the picture test
    // could come from words.
    QVERIFY(PictureRows(rendered.image).isEmpty());
    // The frame is drawn around the text.
    QCOMPARE(rendered.image.pixel(20 + rendered.size.width() / 2, 20), qRgb(0, 0, 0));
}

void TestRenderExplanationStep::widthIsLimited()
{
    auto line = TreeText::Line(QStringLiteral("+Value 2"));
    auto step = std::make_unique<Explanation>(line->root);
    step->html = QStringLiteral("<p>%1</p>").arg(QStringLiteral("many words ").repeated(40));
    line->explanations.push_back(std::move(step));
    const Rendered narrow = Render(line.get(), 0, 150);
    // The 80 words do not fit on one line of 150, so the step fills the permitted width exactly.
    QCOMPARE(narrow.size.width(), 150);
    // Wider than the image, which does no harm because just the size is checked. The same words
    // need fewer lines at this width, hence the smaller height.
    const Rendered wide = Render(line.get(), 0, 2000);
    QVERIFY(wide.size.width() > 150);
    QVERIFY(wide.size.height() < narrow.size.height());
}

QTEST_MAIN(TestRenderExplanationStep)
#include "tst_renderexplanationstep.moc"
