// Carries a reply's download progress into the downloader's dialog.
#include "window/ProgressHelper.h"

#include "app/LogCategories.h"
#include "window/Downloader.h"

#include <climits>

ProgressHelper::ProgressHelper(Downloader *dialog, QObject *parent)
    : QObject(parent), dialog(dialog)
{
}

void ProgressHelper::read(qint64 done, qint64 total)
{
    qCDebug(lcUpdate, "Downloader: download progress: %lld / %lld", static_cast<long long>(done),
            static_cast<long long>(total));
    // Without a known size the bar only shows that something happens.
    if (total <= 0 || total > INT_MAX) {
        dialog->setRange(0, 0);
        return;
    }
    dialog->setMaximum(static_cast<int>(total));
    dialog->setValue(static_cast<int>(qMin(done, total)));
}
