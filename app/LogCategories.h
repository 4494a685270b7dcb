// The logging categories of the program's diagnostic traces.
#pragma once

#include <QLoggingCategory>

// Debug lines of these categories are off unless QT_LOGGING_RULES turns them
// on (for instance "quelvar.*.debug=true"); their warnings always show. The
// output a development action exists to print (the settings self-test, the
// list of confirmations) is not a trace and goes to Qt's warning channel.
Q_DECLARE_LOGGING_CATEGORY(lcStartup) // "quelvar.startup": options, level, languages
Q_DECLARE_LOGGING_CATEGORY(lcFtp)     // "quelvar.ftp": the exam server's file dialog
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)  // "quelvar.update": update check and downloads
Q_DECLARE_LOGGING_CATEGORY(lcDemo)    // "quelvar.demo": the tutor movies
Q_DECLARE_LOGGING_CATEGORY(lcPrint)   // "quelvar.print": printing
Q_DECLARE_LOGGING_CATEGORY(lcMathml)  // "quelvar.mathml": documents built from MathML
