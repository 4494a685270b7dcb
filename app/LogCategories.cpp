// The logging categories of the program's diagnostic traces.
#include "app/LogCategories.h"

// A user has no use for the traces; a developer asks for them by rule.
Q_LOGGING_CATEGORY(lcStartup, "quelvar.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFtp, "quelvar.ftp", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUpdate, "quelvar.update", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDemo, "quelvar.demo", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPrint, "quelvar.print", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMathml, "quelvar.mathml", QtInfoMsg)
