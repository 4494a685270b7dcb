// The logging categories of the program's diagnostic traces.
#pragma once

#include <QLoggingCategory>

// Debug lines of these categories are off unless QT_LOGGING_RULES turns them
// on (for instance "quelvar.*.debug=true"); their warnings always show.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)  // "quelvar.startup": options, level, languages
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // "quelvar.settings": the settings self-test
Q_DECLARE_LOGGING_CATEGORY(lcFtp)      // "quelvar.ftp": the exam server's file dialog
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)   // "quelvar.update": update check and downloads
Q_DECLARE_LOGGING_CATEGORY(lcDemo)     // "quelvar.demo": the tutor movies
Q_DECLARE_LOGGING_CATEGORY(lcPrint)    // "quelvar.print": printing
Q_DECLARE_LOGGING_CATEGORY(lcMathml)   // "quelvar.mathml": documents built from MathML
