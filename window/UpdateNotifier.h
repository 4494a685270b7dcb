// The question whether to download a new version or more demo movies.
#pragma once

#include <QDialog>

namespace Ui {
class UpdateNotifier;
}

// The program caption, " - " and word: the title of every update dialog
// and message.
QString UpdateDialogTitle(const QString &word);

class UpdateNotifier : public QDialog
{
    Q_OBJECT
public:
    // withCheckBox: offer "Don't show this message again.". The text is
    // shown as plain text, whatever the server put in it.
    UpdateNotifier(const QString &text, bool withCheckBox, QWidget *parent = nullptr);
    ~UpdateNotifier() override;

    QString Question() const;
    QString Hint() const;

signals:
    void Update();
    void SetAutoUpdate(bool on);

public slots:
    void onYesPress();
    void onNoPress();
    void onCheckPress();

private:
    Ui::UpdateNotifier *ui;
};
