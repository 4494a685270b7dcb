// The rich-text view of explanations and definitions, with pictures private to the view.
#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QTextBrowser>

// The formula pictures that a text refers to as "IMAGE1", "IMAGE2" .. are
// registered in the view itself, so two views never see each other's
// pictures. A link click is reported, never followed.
class ExplainBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit ExplainBrowser(QWidget *parent, const QColor &background = QColor(Qt::white));
    ~ExplainBrowser() override;

    void SetBackground(const QColor &background);
    // Registers an image under name; a null image withdraws the name.
    void SetImage(const QString &name, const QImage &image);
    // The registered image of a name; a null image for none.
    QImage Image(const QString &name) const;
    QStringList ImageNames() const;
    // The size the text takes when nothing is cut off.
    int ContentsWidth() const;
    int ContentsHeight() const;
    // Lays the text out at the width its view will have. A view that is
    // not laid out yet does so only when shown; measured before then, the
    // text would wrap at whatever width the view had at its birth.
    void LayOutAt(int width);
    // The width of the widest line when nothing but the wrap column
    // breaks the lines; the text is left laid out at that width.
    int UnwrappedWidth();

    // Last mouse position over the text, in contents coordinates.
    int mouseX = 0;
    int mouseY = 0;

signals:
    // The anchor of a clicked link; for a glossary link "#" + its key.
    void linkClicked(const QString &link);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void RememberMouse(const QPoint &position);

    QMap<QString, QImage> images;
};
