// The numbered user messages and their translated texts.
#include "app/MessageCatalogue.h"

#include "app/PackageValues.h"

#include <QCoreApplication>

// Turns a message number into the text for the user, in the language of the installed translators.
// MessageText is the outer step: it gets the text from MessageCatalogueText and, at developer
// level, puts the number in front. MessageCatalogueText first handles the node type range and then
// a large switch; a few numbers are forwarded to another one through MessageText, so the two
// functions call each other. Questions that warn of a loss end with the shared sentence of
// ContinueQuestionText. No text is cached here, so a newly installed translator takes effect at
// the next call.
QString ContinueQuestionText()
{
    // The sentence is a translation unit of its own, so the messages that append it share one
    // translation. The caller supplies the separator in front of it, a blank or a line break.
    return QCoreApplication::translate("MessageBox", "Do you wish to continue?");
}

// Returns the catalogue's text as it is, or with the number in brackets when the package value
// level-devel is true: message 43 becomes "[43] Can not divide by zero." For an unknown number the
// plain result is empty but the developer form is the bracketed number and a blank, so a caller
// that tests for a missing text has to ask MessageCatalogueText.
QString MessageText(int code)
{
    // The two-argument arg() below fills both places in one pass, so a %1 or %2 that the message
    // itself might contain is not taken for a place to fill.
    const QString text = MessageCatalogueText(code);
    // Developers read the code in front of every message to find its source.
    if (PackageValues()[QStringLiteral("level-devel")].toBool())
        return QStringLiteral("[%1] %2").arg(QString::number(code), text);
    return text;
}

// Gives the text without its number. Forwarded messages are the exception: they pass through
// MessageText and bring the number of their target along at developer level. The result is a null
// QString when the code is in neither the node type range nor the switch.
QString MessageCatalogueText(int code)
{
    // Both ends of the range count as node type messages. The test comes before the switch, so a
    // case added below for a number in this range would not be reached.
    if (code >= kFirstNodeTypeMessage && code <= kLastNodeTypeMessage) {
        // 10000 + a node type code: that kind of object is switched off here.
        if (code == kFirstNodeTypeMessage + 9)
            return QCoreApplication::translate(
                "MessageBox", "This version of Quelvar does not support radicals.");
        // The offset from the first number of the range is the node type: 9 is the radical above,
        // 12 the logarithm here. A further type with a sentence of its own needs a test in this
        // place, before the general answer.
        if (code == kFirstNodeTypeMessage + 12)
            return QCoreApplication::translate(
                "MessageBox", "This version of Quelvar does not support logarithms.");
        // The other node types get the general sentence of case 46. Because the call goes through
        // MessageText, at developer level the number asked for is followed by a second one,
        // "[46]", which shows where the text is kept. The recursion ends there, as case 46 returns
        // a literal.
        return MessageText(46);
    }
    // Qt looks the texts up by the context "MessageBox", the English literal and, where given, the
    // note. They have to stay literals, because Qt's extraction tool reads them from the source. A
    // changed letter, blank or line break makes a new key: existing translations no longer match,
    // and the English text appears until they are updated. The numbers 1 to 280 all have a case;
    // callers know a message by its number, so an existing number must keep its meaning.
    switch (code) {
    case 1:
        return QCoreApplication::translate("MessageBox", "Digit expected.");
    case 2:
        return QCoreApplication::translate("MessageBox", "An operator is not allowed here.");
    case 3:
        return QCoreApplication::translate("MessageBox",
                                           "An operator is not allowed inside numbers.");
    case 4:
        return QCoreApplication::translate("MessageBox",
                                           "The equality symbol is not allowed here.");
    case 5:
        return QCoreApplication::translate("MessageBox",
                                           "Please, enter an equation or an expression.");
    case 6:
        return QCoreApplication::translate("MessageBox",
                                           "Please, enter an equation or an inequality.");
    case 7:
        return QCoreApplication::translate("MessageBox", "Empty parameter is not allowed.");
    case 8:
        return QCoreApplication::translate("MessageBox", "Please, enter the worksheet name.");
    // The limit is part of the wording: eight entries are in order, the ninth is one too many. No
    // number is passed in, so this text and the limit of the code that counts the entries have to
    // change together.
    case 9:
        return QCoreApplication::translate(
            "MessageBox", "More than eight expressions/equations are not allowed.");
    // One equality symbol is the limit here, while case 12 permits two inequality symbols, since a
    // double inequality needs both. So x = 2 = y breaks this rule, 1 < x < 5 is in order, and 1 <
    // x < 5 < y breaks the rule of case 12.
    case 10:
        return QCoreApplication::translate("MessageBox",
                                           "More than one equality symbol is not allowed.");
    case 11:
        return QCoreApplication::translate("MessageBox", "This symbol is not allowed here.");
    case 12:
        return QCoreApplication::translate("MessageBox",
                                           "More than two inequality symbols are not allowed.");
    case 13:
        return QCoreApplication::translate("MessageBox",
                                           "An equation cannot be multiplied or divided by zero.");
    // Forwards to case 215 instead of repeating the literal, so the wording has one home. At
    // developer level the result is "[14] [215] Can not insert the operator here.", with the
    // number that was raised first and the place of the text second.
    case 14:
        return MessageText(215);
    case 15:
        return QCoreApplication::translate("MessageBox", "Equal to not assigned.");
    // Not every number is an error; cases 16 and 17 report outcomes. The system x + y = 2, x - y =
    // 0 has the one solution x = 1, y = 1 and is independent. The system x + y = 2, 2x + 2y = 4
    // has the same line twice and is dependent. The remaining outcome, no solution at all, is in
    // case 223, and with advice in case 102.
    case 16:
        return QCoreApplication::translate(
            "MessageBox", "The given system of equations is consistent and independent.");
    case 17:
        return QCoreApplication::translate(
            "MessageBox", "The given system of equations is consistent and dependent.");
    case 18:
        return QCoreApplication::translate("MessageBox",
                                           "Currently unable to solve this inequality.");
    // Cases 19 and 20 have the same English texts as cases 115 and 116. Equal context, text and
    // note make one key, so each pair shares its translation; the separate numbers still let a
    // developer tell the messages apart.
    case 19:
        return QCoreApplication::translate("MessageBox", "The original solution is valid.");
    case 20:
        return QCoreApplication::translate("MessageBox", "The original solution is not valid.");
    case 21:
        return QCoreApplication::translate("MessageBox",
                                           "Unable to solve exponential inequalities.");
    case 22:
        return QCoreApplication::translate("MessageBox",
                                           "Currently unable to solve radical inequalities.");
    case 23:
        return QCoreApplication::translate("MessageBox", "Unable to solve equations of this type.");
    case 24:
        return QCoreApplication::translate("MessageBox",
                                           "All equations must contain one or more variables.");
    // The same sentence as case 24, and again one translation for both. Rewording one of them
    // alone would split the key in two and leave the new half untranslated.
    case 25:
        return QCoreApplication::translate("MessageBox",
                                           "All equations must contain one or more variables.");
    case 26:
        return QCoreApplication::translate("MessageBox", "Unable to solve non-linear systems.");
    case 27:
        return QCoreApplication::translate("MessageBox",
                                           "Unable to solve a system of inequalities.");
    case 28:
        return QCoreApplication::translate("MessageBox",
                                           "Currently unable to solve inequalities of this type.");
    case 29:
        return QCoreApplication::translate("MessageBox",
                                           "Unable to solve non-linear double inequalities.");
    case 30:
        return QCoreApplication::translate(
            "MessageBox", "Unable to solve non-linear absolute value inequalities.");
    case 31:
        return QCoreApplication::translate(
            "MessageBox", "Only systems of equations or inequalities can be solved.");
    // Cramer's rule divides by the determinant of the coefficients, so zero rules it out without
    // telling which kind of system it is. For x + y = 2 and 2x + 2y = 4 it is 1 * 2 - 1 * 2 = 0
    // and the system is dependent; with 5 in place of 4 it is inconsistent. The adjacent literals
    // form one string and one key, and the blank at the end of a piece keeps the words apart.
    case 32:
        return QCoreApplication::translate(
            "MessageBox", "Can not solve this system using Cramer's rule when\nthe discriminant is "
                          "zero. The system is dependent or\ninconsistent. Try substitution or "
                          "elimination method\nto find out which is the case.");
    case 33:
        return QCoreApplication::translate(
            "MessageBox",
            "Unable to solve this system using elimination method.\nTry another method.");
    case 34:
        return QCoreApplication::translate("MessageBox",
                                           "Unable to solve this system. Try substitution method.");
    // Three equations in x and y alone are an example: two independent ones already fix both
    // unknowns.
    case 35:
        return QCoreApplication::translate("MessageBox",
                                           "There are more equations than variables to solve for.");
    case 36:
        return QCoreApplication::translate("MessageBox",
                                           "This is not a system of equations or inequalities.");
    // Three equations are still within the limit of this text, a fourth exceeds it. As in case 9,
    // the number is in the wording and not in an argument.
    case 37:
        return QCoreApplication::translate(
            "MessageBox", "Currently unable to solve systems of more than three equations.");
    case 38:
        return QCoreApplication::translate(
            "MessageBox", "Unable to solve a system of equations with absolute value.");
    case 39:
        return QCoreApplication::translate(
            "MessageBox", "A system can consist of equations only, or inequalities only.");
    case 40:
        return QCoreApplication::translate(
            "MessageBox", "Unable to solve inequalities with symbolic coefficients.");
    // The second line here and in case 42 tells the user that the solution process has been
    // stopped. Fetching the text does not bring that about, so these numbers fit a place where the
    // caller really gives up.
    case 41:
        return QCoreApplication::translate(
            "MessageBox", "Unable to simplify properly.\nThe solution process has been stopped.");
    case 42:
        return QCoreApplication::translate(
            "MessageBox", "The solution set is missing.\nThe solution process has been stopped.");
    case 43:
        return QCoreApplication::translate("MessageBox", "Can not divide by zero.");
    case 44:
        return QCoreApplication::translate("MessageBox",
                                           "The given system has already been solved.");
    case 45:
        return QCoreApplication::translate("MessageBox", "Further solution is not possible.");
    // This text also serves the node types without a sentence of their own, through the forward at
    // the top of the function. Rewording it for one use changes the other as well.
    case 46:
        return QCoreApplication::translate("MessageBox", "Further simplification is not possible.");
    // Cases 47 to 49 name the limits of a logarithm. Its argument must be positive, because no
    // power of a positive base gives zero or less. A negative base is refused, and so is base 1,
    // because 1 to any power is 1 and could not give, say, 8. With base 2 the same 8 gives 3.
    case 47:
        return QCoreApplication::translate(
            "MessageBox", "The logarithmic function is only defined for positive values.");
    case 48:
        return QCoreApplication::translate("MessageBox",
                                           "The base of a logarithm can not be negative.");
    case 49:
        return QCoreApplication::translate("MessageBox",
                                           "The base of a logarithm can not be equal to 1.");
    // The messages about a selection are full sentences, not one sentence with a place for the
    // noun. In languages with gender and case the words around the noun change with it, and a
    // whole sentence leaves the translator free to make them agree. A new kind of selection
    // therefore needs a case of its own.
    case 50:
        return QCoreApplication::translate("MessageBox", "Your selection is not a decimal number.");
    case 51:
        return QCoreApplication::translate("MessageBox",
                                           "Your selection is not a numerical fraction.");
    case 52:
        return QCoreApplication::translate("MessageBox",
                                           "Your selection is not a logarithmic equation.");
    case 53:
        return QCoreApplication::translate("MessageBox",
                                           "Your selection is not an exponential equation.");
    case 54:
        return QCoreApplication::translate("MessageBox",
                                           "Your selection is not an improper fraction.");
    case 55:
        return QCoreApplication::translate("MessageBox", "Your selection is not a mixed number.");
    case 56:
        return QCoreApplication::translate("MessageBox",
                                           "Your selection does not contain a radical.");
    case 57:
        return QCoreApplication::translate(
            "MessageBox", "Your selection does not contain a fractional exponent.");
    // Meant for a power such as x^(-1/2): the fraction alone would give a square root, but the
    // minus sign also moves it into a denominator.
    case 58:
        return QCoreApplication::translate(
            "MessageBox", "Can not convert an exponent with a negative power into a radical.");
    case 59:
        return QCoreApplication::translate("MessageBox", "Your selection is not an expression.");
    case 60:
        return QCoreApplication::translate("MessageBox", "Your selection is not a term.");
    case 61:
        return QCoreApplication::translate("MessageBox", "You did not select a power.");
    case 62:
        return QCoreApplication::translate(
            "MessageBox", "Powers can be distributed\nover a term or fraction only.");
    case 63:
        return QCoreApplication::translate(
            "MessageBox", "Your selection does not contain\nfractions that can be added.");
    case 64:
        return QCoreApplication::translate("MessageBox",
                                           "The transformation you chose did not change the term.");
    case 65:
        return QCoreApplication::translate(
            "MessageBox", "Your selection does not contain\nfractions that can be multiplied.");
    case 66:
        return QCoreApplication::translate(
            "MessageBox", "Your selection does not contain\nfractions that can be divided.");
    case 67:
        return QCoreApplication::translate("MessageBox", "Your selection is not a fraction.");
    case 68:
        return QCoreApplication::translate(
            "MessageBox",
            "Unable to expand your selection.\nSelect a term or an exponentiated expression.");
    case 69:
        return QCoreApplication::translate("MessageBox", "Your selection is not parentheses.");
    case 70:
        return QCoreApplication::translate("MessageBox", "Your selection is not valid.");
    case 71:
        return QCoreApplication::translate("MessageBox", "Your selection is not a radical.");
    case 72:
        return QCoreApplication::translate(
            "MessageBox", "Your selection is neither an exponentiated expression nor a term.");
    case 73:
        return QCoreApplication::translate("MessageBox", "You did not select a fraction.");
    case 74:
        return QCoreApplication::translate("MessageBox",
                                           "This operation can only be applied on a set of terms.");
    // Reports a transformation without effect, as case 64 does. That text speaks of the term and
    // this one of the selected expression, so the choice between them depends on what was
    // selected.
    case 75:
        return QCoreApplication::translate(
            "MessageBox",
            "The transformation you chose did not have\nany effect on the selected expression.");
    case 76:
        return QCoreApplication::translate("MessageBox",
                                           "Your selection is not an integer or a decimal number.");
    case 77:
        return QCoreApplication::translate(
            "MessageBox", "Your selection is not a number represented in scientific notation.");
    case 78:
        return QCoreApplication::translate("MessageBox", "Your selection is not an inequality.");
    case 79:
        return QCoreApplication::translate("MessageBox",
                                           "Your selection is not expressed in interval notation.");
    case 80:
        return QCoreApplication::translate("MessageBox", "Can not convert to an inequality.");
    case 81:
        return QCoreApplication::translate("MessageBox", "Can only evaluate expression.");
    case 82:
        return QCoreApplication::translate("MessageBox",
                                           "Only numeric expressions can be evaluated.");
    case 83:
        return QCoreApplication::translate(
            "MessageBox", "This operation can only be performed on equations and inequalities.");
    // Asks for exactly two equations, whereas case 100 is content with a system of equations of
    // any size. For a system of three equations this is the fitting refusal and case 100 is not.
    case 84:
        return QCoreApplication::translate(
            "MessageBox", "This transformation can only be applied\nto a system of two equations.");
    case 85:
        return QCoreApplication::translate("MessageBox", "The left side is not a term.");
    case 86:
        return QCoreApplication::translate("MessageBox",
                                           "This operation can only be performed on an equation.");
    case 87:
        return QCoreApplication::translate("MessageBox",
                                           "The left side of the equation must be an expression.");
    case 88:
        return QCoreApplication::translate("MessageBox",
                                           "The right side of the equation must be equal to zero.");
    case 89:
        return QCoreApplication::translate(
            "MessageBox", "The quadratic formula can not be\napplied to this equation.");
    case 90:
        return QCoreApplication::translate(
            "MessageBox", "The left side of the equation does not contain a radical.");
    case 91:
        return QCoreApplication::translate(
            "MessageBox", "The right side of the equation does not contain a radical.");
    case 92:
        return QCoreApplication::translate(
            "MessageBox", "The left side of the equation does not contain an exponent.");
    case 93:
        return QCoreApplication::translate(
            "MessageBox", "The right side of the equation does not contain an exponent.");
    case 94:
        return QCoreApplication::translate("MessageBox",
                                           "The left side does not contain variable terms.");
    case 95:
        return QCoreApplication::translate("MessageBox",
                                           "The right side does not contain variable terms.");
    case 96:
        return QCoreApplication::translate("MessageBox",
                                           "The left side does not contain constant terms.");
    case 97:
        return QCoreApplication::translate("MessageBox",
                                           "The right side does not contain variable terms.");
    // Has the same text as case 88 and so the same translation. The two numbers remain distinct at
    // developer level, where the bracketed prefix shows which one was raised.
    case 98:
        return QCoreApplication::translate("MessageBox",
                                           "The right side of the equation must be equal to zero.");
    // The equation x = 5 - y meets the condition, because it can be put in place of x in the other
    // equation. The equation x + y = 5 does not until one variable stands alone on its side.
    case 99:
        return QCoreApplication::translate(
            "MessageBox",
            "One of the variables must be explicitly expressed\nin one of the equations.");
    case 100:
        return QCoreApplication::translate(
            "MessageBox", "This transformation can only be applied\nto a system of equations.");
    case 101:
        return QCoreApplication::translate(
            "MessageBox", "Currently unable to solve these simultaneous equations.");
    // Two translations joined by a blank. The first is the very text of case 223, so it uses that
    // translation; the second adds the way to the graph. The blank is outside both keys, so a
    // translation cannot lose it, but each half must read as a complete sentence. The button name
    // quoted in the second half has to follow the button's caption if that changes.
    case 102:
        return QCoreApplication::translate("MessageBox", "The given system is inconsistent.") +
               QLatin1Char(' ') +
               QCoreApplication::translate(
                   "MessageBox", "In order to graph the equations, please\ndouble-click on the "
                                 "original problem and click on 'Graph All' button.");
    case 103:
        return QCoreApplication::translate(
            "MessageBox",
            "Numeric overflow has occurred.\nTry solving it with real arithmetics on.");
    // A root of index n is the power 1/n, so index 0 would mean a division by zero.
    case 104:
        return QCoreApplication::translate("MessageBox",
                                           "The root index can not be equal to zero.");
    // Covers 0^0 as well as negative powers, where 0^-1 would be 1/0. An exponent above zero is in
    // order: 0^2 is 0.
    case 105:
        return QCoreApplication::translate(
            "MessageBox", "Exponentiating zero by a non-positive exponent is not allowed.");
    // A decimal exponent loses the fraction that decides whether a real root exists. (-8)^(1/3) is
    // -2, but 0.333 is 333/1000, and the even denominator asks for an even root of a negative
    // number. Hence the advice to change to integer arithmetic, the reverse of case 103, which
    // sends the user to real arithmetic after an overflow.
    case 106:
        return QCoreApplication::translate(
            "MessageBox", "Can not exponentiate negative base with a decimal exponent.\nChange the "
                          "arithmetic representation to 'Integer' and then resolve.");
    case 107:
        return QCoreApplication::translate("MessageBox",
                                           "The leftmost interval is a valid solution set.");
    case 108:
        return QCoreApplication::translate("MessageBox",
                                           "The leftmost interval is not a valid solution set.");
    case 109:
        return QCoreApplication::translate("MessageBox", "Unable to check all real solutions.");
    case 110:
        return QCoreApplication::translate(
            "MessageBox",
            "It is possible that some subsets\nof R do not belong to the solution set.");
    case 111:
        return QCoreApplication::translate("MessageBox", "There are no solutions to check.");
    case 112:
        return QCoreApplication::translate("MessageBox", "Unable to check complex solutions.");
    case 113:
        return QCoreApplication::translate("MessageBox", "Solution check is not applicable.");
    case 114:
        return QCoreApplication::translate("MessageBox", "All the solutions have been checked.");
    case 115:
        return QCoreApplication::translate("MessageBox", "The original solution is valid.");
    case 116:
        return QCoreApplication::translate("MessageBox", "The original solution is not valid.");
    case 117:
        return QCoreApplication::translate("MessageBox", "There are more solutions to check.");
    case 118:
        return QCoreApplication::translate("MessageBox", "There is no variable on the left side.");
    // A flat graph has one axis for each of two variables, so x + y = 3 can be drawn and x + y + z
    // = 3 cannot.
    case 119:
        return QCoreApplication::translate(
            "MessageBox",
            "Unable to graph equations or inequalities\nwith more than two variables.");
    case 120:
        return QCoreApplication::translate(
            "MessageBox", "Unable to graph equations or inequalities\ncontaining complex numbers.");
    case 121:
        return QCoreApplication::translate("MessageBox",
                                           "Only equations and inequalities can be graphed.");
    case 122:
        return QCoreApplication::translate("MessageBox",
                                           "This logarithmic equation can not be graphed.");
    case 123:
        return QCoreApplication::translate("MessageBox",
                                           "This trigonometric equation can not be graphed.");
    // Cases 124, 125 and 205 begin with the same words, but 124 adds the advice to solve the
    // equation first. Cases 125 and 205 are identical letter for letter and share one translation.
    // Case 206 says much the same in other words and is therefore a key of its own.
    case 124:
        return QCoreApplication::translate(
            "MessageBox", "Unable to place this equation into graphable form.\nTry solving it "
                          "first, and then graphing the solution.");
    case 125:
        return QCoreApplication::translate("MessageBox",
                                           "Unable to place this equation into graphable form.");
    // Two equal points leave the slope (y2 - y1) / (x2 - x1) as 0 / 0: any line through (1, 2)
    // fits when that point is given twice. The points (1, 2) and (3, 6) give 4 / 2 = 2.
    case 126:
        return QCoreApplication::translate("MessageBox",
                                           "Please, make sure you enter two different points.");
    case 127:
        return QCoreApplication::translate(
            "MessageBox",
            "The equation needs to be expressed using\nx and y as the only variables.");
    case 128:
        return QCoreApplication::translate("MessageBox",
                                           "The equation you have entered is not a line.");
    case 129:
        return QCoreApplication::translate("MessageBox", "Please, enter the equation of a line.");
    case 130:
        return QCoreApplication::translate("MessageBox", "Please, enter two equations of a line.");
    case 131:
        return QCoreApplication::translate("MessageBox",
                                           "The points entered do not define a parabola.");
    case 132:
        return QCoreApplication::translate(
            "MessageBox",
            "Please, enter an equation of the form y = k or x = k, where k is a numeric value.");
    case 133:
        return QCoreApplication::translate("MessageBox",
                                           "Please, enter the equation of a parabola.");
    // Positive excludes zero along with the negative values, since a circle of radius 0 is a mere
    // point. Case 249 states the same rule for the diameter and is translated separately.
    case 134:
        return QCoreApplication::translate("MessageBox",
                                           "The radius of a circle must be a positive number.");
    case 135:
        return QCoreApplication::translate("MessageBox", "Please, enter the equation of a circle.");
    case 136:
        return QCoreApplication::translate("MessageBox",
                                           "Please, enter the value of the variable.");
    case 137:
        return QCoreApplication::translate("MessageBox",
                                           "Please, enter a function with one variable.");
    case 138:
        return QCoreApplication::translate(
            "MessageBox",
            "Can not find the range of a function for which\nthe inverse function does not exist.");
    case 139:
        return QCoreApplication::translate("MessageBox", "Please, enter different function names.");
    case 140:
        return QCoreApplication::translate(
            "MessageBox", "Unable to find composition of functions in more than one "
                          "variable.\nPlease enter the functions in one variable.");
    case 141:
        return QCoreApplication::translate("MessageBox",
                                           "The inverse of this function does not exist.");
    case 142:
        return QCoreApplication::translate("MessageBox", "Please, fill in all input boxes.");
    // The bounds 1 and 10 are fixed in the sentence and not filled in through arg() as in case
    // 171. The check that raises this message has to use the same two numbers.
    case 143:
        return QCoreApplication::translate("MessageBox",
                                           "Please, enter a number between 1 and 10.");
    case 144:
        return QCoreApplication::translate("MessageBox",
                                           "Please, enter the value of the variable correctly.");
    case 145:
        return QCoreApplication::translate("MessageBox",
                                           "Variables do not match. Please enter the value of\nthe "
                                           "variables in the function to be evaluated.");
    case 146:
        return QCoreApplication::translate("MessageBox",
                                           "Please, enter an equation with at least one variable.");
    case 147:
        return QCoreApplication::translate("MessageBox", "Please, enter an equation.");
    case 148:
        return QCoreApplication::translate("MessageBox",
                                           "Please, enter a function of the form f(x) or f(x,y).");
    // The points (1, 2) and (1, 3) give two values of y for x = 1 and lead to this text. The
    // points (1, 2) and (3, 2) lead to case 150, because one y may belong to several x. Cases 195
    // and 196 state the same two outcomes without the reason.
    case 149:
        return QCoreApplication::translate("MessageBox",
                                           "This relation is not a function because there are\ntwo "
                                           "different values of y for the same value of x.");
    case 150:
        return QCoreApplication::translate("MessageBox",
                                           "This relation is a function because each value of "
                                           "x\nhas exactly one corresponding value of y.");
    case 151:
        return QCoreApplication::translate("MessageBox",
                                           "These points do not determine an ellipse.");
    // The four texts up to case 155 cover the axes of an ellipse, first alone and then against
    // each other. With a minor axis of 6 and a major axis of 4 both lengths are acceptable but
    // their relation is not. Case 153 puts that from the side of the minor axis and case 155 from
    // the side of the major one, so the caller can name the value to be corrected.
    case 152:
        return QCoreApplication::translate("MessageBox",
                                           "The length of the minor axis can not be negative.");
    case 153:
        return QCoreApplication::translate("MessageBox",
                                           "The minor axis should be shorter than the major axis.");
    case 154:
        return QCoreApplication::translate("MessageBox",
                                           "The length of the major axis can not be negative.");
    case 155:
        return QCoreApplication::translate(
            "MessageBox",
            "The length of the major axis should be\ngreater than the length of the minor axis.");
    case 156:
        return QCoreApplication::translate("MessageBox", "Please, enter the known values.");
    case 157:
        return QCoreApplication::translate("MessageBox",
                                           "Data is not sufficient to calculate other details.");
    case 158:
        return QCoreApplication::translate("MessageBox",
                                           "The value of an angle must be greater than zero.");
    case 159:
        return QCoreApplication::translate("MessageBox",
                                           "The length of a side must be greater than zero.");
    case 160:
        return QCoreApplication::translate("MessageBox",
                                           "The values entered are incorrect. Please check them.");
    // The sum is inserted after the translation, so cases 161 and 162 share one key and differ in
    // the argument, "pi" for radians and "180" for degrees. A translator may move %1 within the
    // sentence but has to keep it, or arg() finds no place to fill. The note explains the
    // placeholder to the translator and is part of the key, so it must stay identical in both
    // cases.
    case 161:
        return QCoreApplication::translate(
                   "MessageBox",
                   "The sum of the three angles is not equal to %1.\nPlease enter valid values for "
                   "angle A and angle B.",
                   "NOTE: %1 is an angle value (e.g. 'pi', '180', '90', etc.).")
            .arg(QStringLiteral("pi"));
    // The form of case 161 for degrees. Angles of 50, 60 and 80 are an example: they add up to 190
    // instead of 180.
    case 162:
        return QCoreApplication::translate(
                   "MessageBox",
                   "The sum of the three angles is not equal to %1.\nPlease enter valid values for "
                   "angle A and angle B.",
                   "NOTE: %1 is an angle value (e.g. 'pi', '180', '90', etc.).")
            .arg(QStringLiteral("180"));
    case 163:
        return QCoreApplication::translate("MessageBox", "Angle must be less than 90 degrees.");
    // Cases 164 to 169 are three sentences, for sine, cosine and tangent, each filled once with A
    // and once with B. The function name is part of the literal, so six messages need three
    // translations. This one reads "Sin A must be greater than zero."
    case 164:
        return QCoreApplication::translate("MessageBox", "Sin %1 must be greater than zero.",
                                           "NOTE: %1 is the name of the angle ('A', 'B', etc.)")
            .arg(QStringLiteral("A"));
    case 165:
        return QCoreApplication::translate("MessageBox", "Sin %1 must be greater than zero.",
                                           "NOTE: %1 is the name of the angle ('A', 'B', etc.)")
            .arg(QStringLiteral("B"));
    case 166:
        return QCoreApplication::translate("MessageBox", "Cos %1 must be greater than zero.",
                                           "NOTE: %1 is the name of the angle ('A', 'B', etc.)")
            .arg(QStringLiteral("A"));
    case 167:
        return QCoreApplication::translate("MessageBox", "Cos %1 must be greater than zero.",
                                           "NOTE: %1 is the name of the angle ('A', 'B', etc.)")
            .arg(QStringLiteral("B"));
    case 168:
        return QCoreApplication::translate("MessageBox", "Tan %1 must be greater than zero.",
                                           "NOTE: %1 is the name of the angle ('A', 'B', etc.)")
            .arg(QStringLiteral("A"));
    case 169:
        return QCoreApplication::translate("MessageBox", "Tan %1 must be greater than zero.",
                                           "NOTE: %1 is the name of the angle ('A', 'B', etc.)")
            .arg(QStringLiteral("B"));
    case 170:
        return QCoreApplication::translate("MessageBox",
                                           "Currently unable to find the domain of this function.");
    // The first argument goes to %1 and the second to %2, whichever order the translation puts
    // them in. Cases 171 and 172 share the key and differ in the upper limit, 180 or 90 degrees.
    // The corresponding limits in radians are in cases 218 and 219.
    case 171:
        return QCoreApplication::translate("MessageBox", "The angle should be between %1 and %2.",
                                           "NOTE: %1 and %2 are two angles.")
            .arg(QStringLiteral("0"), QStringLiteral("180"));
    case 172:
        return QCoreApplication::translate("MessageBox", "The angle should be between %1 and %2.",
                                           "NOTE: %1 and %2 are two angles.")
            .arg(QStringLiteral("0"), QStringLiteral("90"));
    // Three known values fix the fourth, as in the proportion 2 / 3 = 4 / x, where x is 6. A
    // fourth entry could contradict the other three.
    case 173:
        return QCoreApplication::translate(
            "MessageBox",
            "You can enter only three values.\nThe remaining one will be calculated.");
    case 174:
        return QCoreApplication::translate("MessageBox",
                                           "Negative percentages can not be calculated.");
    case 175:
        return QCoreApplication::translate("MessageBox",
                                           "Please, enter another pair of corresponding angles.");
    case 176:
        return QCoreApplication::translate("MessageBox",
                                           "Please, enter two sets of corresponding angles.");
    // Here 180 is part of the literal, unlike in cases 161 and 162, so there is no form for
    // radians. Two angles are enough to break the rule: 100 and 90 already add up to 190.
    case 177:
        return QCoreApplication::translate(
            "MessageBox", "The sum of the angles of a triangle cannot be more than 180.");
    case 178:
        return QCoreApplication::translate("MessageBox",
                                           "Please, enter a pair of corresponding sides.");
    case 179:
        return QCoreApplication::translate(
            "MessageBox", "Please, enter the hypotenuses and a pair of corresponding sides.");
    case 180:
        return QCoreApplication::translate("MessageBox", "Please, input all the values.");
    case 181:
        return QCoreApplication::translate(
            "MessageBox",
            "An angle or a side can not be negative.\nPlease enter a positive value.");
    case 182:
        return QCoreApplication::translate("MessageBox",
                                           "The expression is not in the required format.");
    case 183:
        return QCoreApplication::translate("MessageBox",
                                           "An expression can not contain more than one variable.");
    case 184:
        return QCoreApplication::translate("MessageBox",
                                           "The expression does not contain any variables.");
    // Cases 185 to 190 name the conditions for synthetic division one at a time, so that the user
    // learns which of them failed. Dividing x^2 + 5x + 6 by x + 2 meets them all. A divisor x^2 +
    // 1 is not linear (185), a plain x lacks the non-zero number (186), and 2x + 1 has the leading
    // coefficient 2 (190). A dividend 3x + 1 has degree 1 (188).
    case 185:
        return QCoreApplication::translate(
            "MessageBox", "In order to apply synthetic division,\nthe divisor should be linear.");
    case 186:
        return QCoreApplication::translate(
            "MessageBox", "In order to apply synthetic division,\nthe divisor should be the "
                          "sum\nof a variable and a non-zero number.");
    case 187:
        return QCoreApplication::translate("MessageBox", "The dividend must be a polynomial.");
    case 188:
        return QCoreApplication::translate("MessageBox",
                                           "The degree of the dividend should be greater than 1.");
    case 189:
        return QCoreApplication::translate(
            "MessageBox",
            "Can not apply synthetic division,\nsince there is a fractional coefficient present.");
    case 190:
        return QCoreApplication::translate("MessageBox",
                                           "In order to apply synthetic division,\nthe "
                                           "denominator's leading coefficient must be 1.");
    case 191:
        return QCoreApplication::translate("MessageBox",
                                           "Can not find the domain of exponential functions.");
    case 192:
        return QCoreApplication::translate("MessageBox",
                                           "Can not find the domain of trigonometric functions.");
    case 193:
        return QCoreApplication::translate("MessageBox",
                                           "Can not find the domain of this function.");
    case 194:
        return QCoreApplication::translate("MessageBox",
                                           "Can not find the domain of nested functions.");
    case 195:
        return QCoreApplication::translate("MessageBox", "This relation is not a function.");
    case 196:
        return QCoreApplication::translate("MessageBox", "This relation is a function.");
    case 197:
        return QCoreApplication::translate("MessageBox",
                                           "Can not find the perfect square trinomial.");
    case 198:
        return QCoreApplication::translate(
            "MessageBox",
            "The expression you entered is not a polynomial.\nPlease enter a polynomial.");
    case 199:
        return QCoreApplication::translate("MessageBox", "Please, enter a polynomial.");
    case 200:
        return QCoreApplication::translate("MessageBox", "This step cannot be edited.");
    // The three refusals of an explanation differ in what the user can do next. Case 201 points to
    // the solve buttons, case 202 offers no way on, and case 203 asks for a report, so that number
    // belongs to failures of the program itself.
    case 201:
        return QCoreApplication::translate(
            "MessageBox", "Can not provide explanations for user-generated transformations.\nTo "
                          "see explanations, please use one of the solve buttons.");
    case 202:
        return QCoreApplication::translate(
            "MessageBox", "Since this is a manipulated step, no explanation could be generated.");
    case 203:
        return QCoreApplication::translate(
            "MessageBox", "This explanation could not be generated.\nPlease, report it as a bug.");
    case 204:
        return QCoreApplication::translate(
            "MessageBox", "Unable to detect printer. Please check if your printer is attached.");
    case 205:
        return QCoreApplication::translate("MessageBox",
                                           "Unable to place this equation into graphable form.");
    case 206:
        return QCoreApplication::translate("MessageBox",
                                           "This equation can not be put in graphable form.");
    case 207:
        return QCoreApplication::translate(
            "MessageBox", "Congratulations! You have simplified the problem correctly.");
    case 208:
        return QCoreApplication::translate("MessageBox", "Unable to load the demo menu.");
    case 209:
        return QCoreApplication::translate("MessageBox", "The solution set will be updated.");
    case 210:
        return QCoreApplication::translate("MessageBox", "Number too long.");
    case 211:
        return QCoreApplication::translate("MessageBox", "Double decimal point not allowed.");
    case 212:
        return QCoreApplication::translate("MessageBox", "A decimal point is expected.");
    case 213:
        return QCoreApplication::translate("MessageBox",
                                           "The composition of two functions can only be found.");
    case 214:
        return QCoreApplication::translate("MessageBox", "Please, enter only two functions.");
    case 215:
        return QCoreApplication::translate("MessageBox", "Can not insert the operator here.");
    case 216:
        return QCoreApplication::translate("MessageBox", "Only numeric values can be entered.");
    case 217:
        return QCoreApplication::translate(
            "MessageBox",
            "Please, enter either the angle value or\nthe trigonometric function value.");
    // The counterpart of case 171 in radians: 180 degrees are pi, written as 3.14, and case 219
    // has half of that, 1.57, for 90 degrees. The bounds are rounded words for the user and lie
    // slightly below the true values, so a check must not take its limits from here. The English
    // sentence differs from that of case 171 and is translated separately.
    case 218:
        return QCoreApplication::translate("MessageBox",
                                           "The value of angle should be between %1 and %2.",
                                           "NOTE: %1 and %2 are two values.")
            .arg(QStringLiteral("0"), QStringLiteral("3.14"));
    case 219:
        return QCoreApplication::translate("MessageBox",
                                           "The value of angle should be between %1 and %2.",
                                           "NOTE: %1 and %2 are two values.")
            .arg(QStringLiteral("0"), QStringLiteral("1.57"));
    case 220:
        return QCoreApplication::translate("MessageBox",
                                           "Can not graph absolute value inequalities.");
    case 221:
        return QCoreApplication::translate("MessageBox", "This problem has already been solved.");
    case 222:
        return QCoreApplication::translate(
            "MessageBox", "This is a dependent solution.\nCan not be solved further.");
    case 223:
        return QCoreApplication::translate("MessageBox", "The given system is inconsistent.");
    // Checking for updates, downloading and installing have a text each, cases 224 to 226, so the
    // message tells how far the update got. The first two point to the Internet connection, which
    // both steps depend on; the third does not mention it.
    case 224:
        return QCoreApplication::translate("MessageBox",
                                           "An error occurred while checking for updates.\nPlease "
                                           "check your Internet connection or try again later.");
    case 225:
        return QCoreApplication::translate("MessageBox",
                                           "An error occurred while downloading.\nPlease check "
                                           "your Internet connection or try again later.");
    case 226:
        return QCoreApplication::translate(
            "MessageBox", "An Error occurred while installing updates.\nPlease try again later.");
    case 227:
        return QCoreApplication::translate(
            "MessageBox", "For changes to take effect, you will\nneed to restart the program.");
    case 228:
        return QCoreApplication::translate("MessageBox", "No updates available.");
    case 229:
        return QCoreApplication::translate("MessageBox",
                                           "Unable to find the range of this function.");
    case 230:
        return QCoreApplication::translate("MessageBox",
                                           "Unable to find the inverse of this function.");
    case 231:
        return QCoreApplication::translate("MessageBox",
                                           "Unable to open help. Please contact support.");
    // Cases 232 to 235 are two sentences, for sine and cosine, each filled with angle A or B and
    // the limits 0 and 1. This one reads "The value of sin A can be between 0 and 1 (excluding
    // both values)." The ends are left out because sine and cosine reach them at 0 and 90 degrees,
    // which are not acute angles.
    case 232:
        return QCoreApplication::translate(
                   "MessageBox",
                   "The value of sin %1 can be between %2 and %3 (excluding both values).",
                   "NOTE: %1 is the name of the angle, %2 and %3 are two values.")
            .arg(QStringLiteral("A"), QStringLiteral("0"), QStringLiteral("1"));
    case 233:
        return QCoreApplication::translate(
                   "MessageBox",
                   "The value of cos %1 can be between %2 and %3 (excluding both values).",
                   "NOTE: %1 is the name of the angle, %2 and %3 are two values.")
            .arg(QStringLiteral("A"), QStringLiteral("0"), QStringLiteral("1"));
    case 234:
        return QCoreApplication::translate(
                   "MessageBox",
                   "The value of sin %1 can be between %2 and %3 (excluding both values).",
                   "NOTE: %1 is the name of the angle, %2 and %3 are two values.")
            .arg(QStringLiteral("B"), QStringLiteral("0"), QStringLiteral("1"));
    case 235:
        return QCoreApplication::translate(
                   "MessageBox",
                   "The value of cos %1 can be between %2 and %3 (excluding both values).",
                   "NOTE: %1 is the name of the angle, %2 and %3 are two values.")
            .arg(QStringLiteral("B"), QStringLiteral("0"), QStringLiteral("1"));
    // The tangent of an acute angle has a lower limit but no upper one, as it grows without bound
    // towards 90 degrees. So the sentence has no %2 and %3 as in case 232. Cases 168 and 169 put
    // the same rule in other words and have their own translation.
    case 236:
        return QCoreApplication::translate("MessageBox", "The value of tan %1 should be positive.",
                                           "NOTE: %1 is the name of the angle.")
            .arg(QStringLiteral("A"));
    case 237:
        return QCoreApplication::translate("MessageBox", "The value of tan %1 should be positive.",
                                           "NOTE: %1 is the name of the angle.")
            .arg(QStringLiteral("B"));
    case 238:
        return QCoreApplication::translate(
            "MessageBox", "The points entered do not form a vertical or horizontal parabola.");
    // Recommends the same two methods as case 32 but gives no reason and does not say that the
    // system is dependent or inconsistent. It suits a caller that cannot tell why the rule failed.
    case 239:
        return QCoreApplication::translate("MessageBox",
                                           "Can not solve this system using Cramer's rule.\nPlease "
                                           "try substitution or elimination method.");
    case 240:
        return QCoreApplication::translate("MessageBox", "A matrix is not allowed here.");
    // Addition needs equal dimensions, so a 2 x 3 and a 3 x 2 matrix lead here. Multiplication, in
    // case 243, compares the columns of the left matrix with the rows of the right one; the same
    // two matrices pass that test and give a 2 x 2 product.
    case 241:
        return QCoreApplication::translate("MessageBox",
                                           "Can not add matrices of different dimensions.");
    case 242:
        return QCoreApplication::translate("MessageBox",
                                           "Can not add matrices and scalars together.");
    case 243:
        return QCoreApplication::translate("MessageBox",
                                           "Matrix dimensions do not match for multiplication.");
    // Cases 244 and 245 refuse a matrix for its shape, case 247 for its values. A 2 x 3 matrix has
    // neither determinant nor inverse. The square matrix with the rows 1 2 and 2 4 has a
    // determinant, but it is 1 * 4 - 2 * 2 = 0, and so there is no inverse.
    case 244:
        return QCoreApplication::translate("MessageBox",
                                           "The determinant of non-square matrix is not defined.");
    case 245:
        return QCoreApplication::translate("MessageBox",
                                           "The inverse of a non-square matrix is not defined.");
    case 246:
        return QCoreApplication::translate(
            "MessageBox", "Please compute the inverse of a matrix in a separate worksheet.");
    case 247:
        return QCoreApplication::translate("MessageBox", "The matrix is not invertible.");
    // Adds f(x,y,z) to the forms listed in case 148. The caller has to pick the number that
    // matches the count of variables it accepts, because the list is fixed in the wording.
    case 248:
        return QCoreApplication::translate(
            "MessageBox", "Please, enter a function of the form f(x), f(x,y) or f(x,y,z).");
    case 249:
        return QCoreApplication::translate("MessageBox",
                                           "The diameter of a circle must be a positive number.");
    // The one case in the switch that chooses its wording by a package value, read anew at each
    // call. One number thus stands for two texts with two translations. The menu path and the
    // option name quoted in the long text have to match those in the preferences, or the user
    // cannot follow the advice.
    case 250:
        // The long text points to the preference that lifts the restriction.
        if (PackageValues()[QStringLiteral("editor/advanced")].toBool())
            return QCoreApplication::translate(
                "MessageBox", "Basic editor does not allow placement of complex expressions in "
                              "exponent.\nPlease change Preferences|Editor to 'Advanced'.");
        // The line break at the end belongs to the key and to the result, so whatever a caller
        // appends starts on a new line.
        return QCoreApplication::translate(
            "MessageBox", "Complex expressions can not be placed in the exponent.\n");
    // Cases 251 to 257 speak of the limits of this version of the program and not of mathematics,
    // like the texts for radicals and logarithms at the top of the function. Whether a limit
    // applies is for the caller to decide; no package value is consulted for these texts.
    case 251:
        return QCoreApplication::translate(
            "MessageBox", "This version of Quelvar does not support complex numbers.");
    case 252:
        return QCoreApplication::translate(
            "MessageBox", "This version of Quelvar does not support double inequalities.");
    case 253:
        return QCoreApplication::translate(
            "MessageBox", "This version of Quelvar does not support systems of equations.");
    case 254:
        return QCoreApplication::translate(
            "MessageBox", "This version of Quelvar can not solve absolute value inequalities.");
    case 255:
        return QCoreApplication::translate(
            "MessageBox",
            "This version of Quelvar does not support literals inside absolute value.");
    case 256:
        return QCoreApplication::translate(
            "MessageBox", "This version of Quelvar can not solve quadratic equations.");
    case 257:
        return QCoreApplication::translate(
            "MessageBox", "This version of Quelvar can not solve quadratic inequalities.");
    case 258:
        return QCoreApplication::translate("MessageBox", "Unable to solve matrix equations.");
    case 259:
        return QCoreApplication::translate("MessageBox", "Unable to solve matrix inequalities.");
    case 260:
        return QCoreApplication::translate(
            "MessageBox", "Can not solve a system of equations containing matrices.");
    // The points (0, 0), (1, 1) and (2, 2) all lie on y = x. A line meets a circle or a parabola
    // in at most two points, so three points on one line cannot define such a curve.
    case 261:
        return QCoreApplication::translate(
            "MessageBox",
            "Please, make sure the three points you enter do not lie on one same line.");
    case 262:
        return QCoreApplication::translate(
            "MessageBox",
            "Quelvar does not currently solve this problem.\nPlease verify that the problem is "
            "mathematically valid.\nThe answer generation will not proceed.");
    case 263:
        return QCoreApplication::translate(
            "MessageBox",
            "Currently unable to solve systems containing\ndouble inequalities and equations.");
    case 264:
        return QCoreApplication::translate(
            "MessageBox",
            "Currently unable to graph systems containing\ndouble inequalities and equations.");
    // Cases 265 to 267 bring their own question, worded for the outcome: nothing changed, correct
    // or incorrect. They do without ContinueQuestionText, because a No here declines another try
    // and does not call off an action that has been announced.
    case 265:
        return QCoreApplication::translate(
            "MessageBox",
            "You have not manipulated the step.\nDo you want to try manipulating it?");
    case 266:
        return QCoreApplication::translate(
            "MessageBox",
            "Your manipulation is correct.\nDo you want to try another manipulation?");
    case 267:
        return QCoreApplication::translate(
            "MessageBox", "Your manipulation is incorrect.\nDo you want to retry?");
    // A statement and the shared question, joined by a line break: "You will lose the old
    // problem." and below it "Do you wish to continue?". The note tells the translator that a
    // question follows and is part of the key. A Yes/No box such as that of MessageBox::Ask suits
    // these messages; a plain OK button would not answer them.
    case 268:
        return QCoreApplication::translate(
                   "MessageBox", "You will lose the old problem.",
                   "NOTE: this message will be complemented with 'Do you wish to continue?'.") +
               QLatin1Char('\n') + ContinueQuestionText();
    // MessageBox::Confirm can silence a question after a Yes until ResetConfirmations brings it
    // back, and RememberConfirmation is given the number to do so. Reusing the number of such a
    // question for another text could therefore carry an old answer over to a question the user
    // has not seen.
    case 269:
        return QCoreApplication::translate(
                   "MessageBox",
                   "If you change the visibility you will need to resolve the problem.",
                   "NOTE: this message will be complemented with 'Do you wish to continue?'.") +
               QLatin1Char('\n') + ContinueQuestionText();
    // The blank keeps statement and question on one line. Cases 271 and 272 add what the deletion
    // is for, resolving or graphing, and put the question on a second line. The separators are
    // outside the keys, so the layout can change without touching a translation.
    case 270:
        return QCoreApplication::translate(
                   "MessageBox", "All the steps will be deleted.",
                   "NOTE: this message will be complemented with 'Do you wish to continue?'.") +
               QLatin1Char(' ') + ContinueQuestionText();
    case 271:
        return QCoreApplication::translate(
                   "MessageBox", "All the steps will be deleted before resolving.",
                   "NOTE: this message will be complemented with 'Do you wish to continue?'.") +
               QLatin1Char('\n') + ContinueQuestionText();
    case 272:
        return QCoreApplication::translate(
                   "MessageBox", "All the steps will be deleted before graphing.",
                   "NOTE: this message will be complemented with 'Do you wish to continue?'.") +
               QLatin1Char('\n') + ContinueQuestionText();
    case 273:
        return QCoreApplication::translate(
                   "MessageBox",
                   "If you change the variable, you will need to resolve the problem.",
                   "NOTE: this message will be complemented with 'Do you wish to continue?'.") +
               QLatin1Char('\n') + ContinueQuestionText();
    case 274:
        return QCoreApplication::translate(
                   "MessageBox",
                   "If you edit the original expression all the steps will be removed.",
                   "NOTE: this message will be complemented with 'Do you wish to continue?'.") +
               QLatin1Char('\n') + ContinueQuestionText();
    // Three translations make up this text, with two separators between them. It fills three
    // lines, as the first part has a line break of its own and the question follows the deletion
    // warning after a blank. That warning is the difference from case 276.
    case 275:
        return QCoreApplication::translate("MessageBox",
                                           "A copy of the current step will be created,\nso that "
                                           "you can enter your own transformation.") +
               QLatin1Char('\n') +
               QCoreApplication::translate("MessageBox", "All subsequent steps will be deleted.") +
               QLatin1Char(' ') + ContinueQuestionText();
    // Begins with the same key as case 275 but leaves out the deletion warning, so it fits a step
    // that has none after it. The question follows on the line of the second half of the sentence.
    case 276:
        return QCoreApplication::translate("MessageBox",
                                           "A copy of the current step will be created,\nso that "
                                           "you can enter your own transformation.") +
               QLatin1Char(' ') + ContinueQuestionText();
    case 277:
        return QCoreApplication::translate("MessageBox",
                                           "Unable to graph expressions involving matrices.");
    case 278:
        return QCoreApplication::translate(
            "MessageBox", "Do you want to remove the current worksheet from the workspace?");
    // With several worksheets open, case 278 fits; it is a question in itself and gets nothing
    // appended. For the last one this text states the wider consequence, the closing of the
    // workspace, and needs the shared question to become answerable.
    case 279:
        return QCoreApplication::translate(
                   "MessageBox", "Removing the last worksheet will close the workspace.",
                   "NOTE: this message will be complemented with 'Do you wish to continue?'.") +
               QLatin1Char('\n') + ContinueQuestionText();
    case 280:
        return QCoreApplication::translate(
            "MessageBox", "Would you like to change the number of decimal places of the result?");
    // Numbers without a case, such as 0, a negative one or 281, leave the switch here and reach
    // the common return after it.
    default:
        break;
    }
    // A null string, for which isEmpty() is true, tells the caller that there is no such message;
    // a box showing it would be blank. A new message needs a case above, and its literal an entry
    // in the translation files, or it appears in English in every language.
    return QString();
}
