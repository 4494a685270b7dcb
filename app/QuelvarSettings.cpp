// The per-user settings store, always at the same place for every part.
#include "app/QuelvarSettings.h"

#include <QtGlobal>

#include <cstdlib>

// Opens the native per-user settings under one fixed pair of names, so stores built separately
// with the same group reach the same keys. WriteSetting takes a plain QSettings and compares
// before it writes. SelfTest uses two stores in turn, the first destroyed before the second opens.
const char *const QuelvarSettings::OrganizationName = "Quelvar Software";
const char *const QuelvarSettings::ApplicationName = "Quelvar";

QuelvarSettings::QuelvarSettings(const QString &group)
    : QSettings(QSettings::NativeFormat, QSettings::UserScope,
                QString::fromLatin1(OrganizationName), QString::fromLatin1(ApplicationName))
{
    if (!group.isNull())
        beginGroup(group);
}

QuelvarSettings::~QuelvarSettings() = default;

void WriteSetting(QSettings &settings, const QString &key, const QVariant &value)
{
    if (settings.contains(key)) {
        QVariant stored = settings.value(key);
        // A backend may hand back text where a number was stored: "5" against an int 5 differs in
        // type, is converted to 5 and then matches. If the conversion fails, control falls through
        // to the write.
        if (stored.userType() == value.userType() || stored.convert(value.userType())) {
            if (stored == value)
                return;
        }
    }
    settings.setValue(key, value);
}

namespace {
QString RandomHexText()
{
    // Two draws of the C generator, seeded at start-up.
    const unsigned first = static_cast<unsigned>(std::rand());
    const unsigned second = static_cast<unsigned>(std::rand());
    // Padding each draw to eight digits keeps the length at 16: 255 and 1 give "000000ff00000001".
    return QString::asprintf("%08x%08x", first, second);
}
} // namespace

int QuelvarSettings::SelfTest()
{
    qWarning("TEST 1: test writing then reading works ok");
    const QString key = RandomHexText();
    const QString value = RandomHexText();
    qWarning("    Writing to the registry in the NEW way");
    qWarning("        test_key = %s  /  test_val = %s", qPrintable(key), qPrintable(value));
    {
        QuelvarSettings store(QStringLiteral("Scratch"));
        qWarning("        filename = %s", qPrintable(store.fileName()));
        store.setValue(key, value);
    }
    qWarning("    Reading from registry in the NEW way");
    QString read;
    {
        QuelvarSettings store(QStringLiteral("Scratch"));
        // A missing key reads as empty text, which cannot equal the 16-digit value.
        read = store.value(key, QString()).toString();
    }
    if (read != value) {
        qWarning("ERROR: read '%s', expected '%s'", qPrintable(read), qPrintable(value));
        return 1;
    }
    qWarning("        val = %s", qPrintable(read));
    qWarning("    PASS");
    qWarning("ALL TEST PASS -- OK");
    return 0;
}
