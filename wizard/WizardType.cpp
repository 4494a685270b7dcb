// The numbers older worksheets gave their wizards.
#include "wizard/WizardType.h"

#include <iterator>

namespace {

// Indexed by the old number. The old numbering had topics that were later
// folded into others (0 for them) and lacked the topics added since.
const WizardType legacyWizardNumbers[] = {
    WizardType(0),  WizardType(1),  WizardType(2),  WizardType(3),  WizardType(4),  WizardType(5),
    WizardType(6),  WizardType(7),  WizardType(8),  WizardType(9),  WizardType(10), WizardType(11),
    WizardType(12), WizardType(13), WizardType(14), WizardType(0),  WizardType(16), WizardType(17),
    WizardType(18), WizardType(19), WizardType(23), WizardType(24), WizardType(0),  WizardType(28),
    WizardType(30), WizardType(31), WizardType(32), WizardType(33), WizardType(0),  WizardType(35),
    WizardType(36), WizardType(37), WizardType(38), WizardType(0),  WizardType(39), WizardType(40),
    WizardType(41), WizardType(42), WizardType(43), WizardType(44), WizardType(45), WizardType(46),
    WizardType(47), WizardType(48), WizardType(0),  WizardType(49), WizardType(50), WizardType(51),
    WizardType(52), WizardType(0),  WizardType(53), WizardType(54), WizardType(55), WizardType(56),
    WizardType(0),  WizardType(57), WizardType(58), WizardType(59), WizardType(60), WizardType(61),
    WizardType(0),  WizardType(62)};

static_assert(std::size(legacyWizardNumbers) == 62, "old numbers run from 0 to 61");

} // namespace

WizardType wizardTypeFromNumber(const QString &text)
{
    bool number = false;
    // Digits only: a sign or a space is no old wizard number.
    for (const QChar c : text)
        if (!c.isDigit())
            return WizardNoTopic;
    const uint value = text.toUInt(&number, 10);
    if (!number || value >= std::size(legacyWizardNumbers))
        return WizardNoTopic;
    return legacyWizardNumbers[value];
}
