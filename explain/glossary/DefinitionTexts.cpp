// The glossary's translation context; here the acronyms that explanation texts share.
#include "explain/glossary/DefinitionTexts.h"

QString DefinitionTexts::LcdAcronym()
{
    return tr("LCD", "NOTE: 'LCD' is the acronym for 'Least Common Denominator'. Please use the "
                     "corresponding acronym for your language.");
}

QString DefinitionTexts::LcmAcronym()
{
    return tr("LCM", "NOTE: 'LCM' is the acronym for 'Least Common Multiple'. Please use the "
                     "corresponding acronym for your language.");
}
