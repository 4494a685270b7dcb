// The floating panel on a page that shows one glossary definition.
#pragma once

#include <QFrame>

#include <memory>

class DefinitionTexts;
class ExplainBrowser;
class ExplainTree;
class Paper;
class QImage;
class QPushButton;

namespace Ui {
class DefinitionWidget;
}

// Opened from a glossary link of an explanation panel, on the page's
// viewport; each panel has its own texts object, so its pictures are
// numbered from "IMAGE1".
class DefinitionWidget : public QFrame
{
    Q_OBJECT
public:
    DefinitionWidget(Paper *owner, QWidget *parent);
    ~DefinitionWidget() override;

    // Shows the definition of a link target ("#TERM" or "TERM").
    void ShowDefinition(const QString &link);
    // A definition picture painted into a transparent image, its origin
    // placed so that it sits on the text's baseline.
    static QImage PictureImage(ExplainTree *picture);

    // --- Fields, in declaration order ------------------------------------
    ExplainBrowser *browser; // owned (a child, deleted first)
    Paper *owner;            // not owned; may be null
    DefinitionTexts *texts;  // owned
    QPushButton *closeButton;

private slots:
    void ClosePressed();

private:
    std::unique_ptr<Ui::DefinitionWidget> form;
};
