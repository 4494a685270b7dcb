// The catalogue messages the program names in code; each value is the message's catalogue code.
#pragma once

// Shown with ShowError or posted to a problem; MessageText gives the text.
enum MessageCode : int {
    kNoMessage = 0,
    kDigitExpected = 1,
    kOperatorNotAllowed = 2,
    kOperatorInsideNumber = 3,
    kRelationNotAllowed = 4,
    kEnterEquationOrExpression = 5,
    kEnterEquation = 6,
    kEmptyParameter = 7,
    kEnterWorksheetName = 8,
    kTooManyLines = 9,
    kSecondEquality = 10,
    kSymbolNotAllowed = 11,
    kTooManyInequalities = 12,
    kOperatorInsideName = 14,
    kDivisionByZero = 43,
    kNotANumericalFraction = 51,
    kSelectionNotValid = 70,
    kNumericOverflow = 103,
    kNumberTooLong = 210,
    kDoubleDecimalPoint = 211,
    kCannotInsertOperator = 215,
    kMatrixNotAllowed = 240,
    kNonSquareDeterminant = 244,
    kComplexExponent = 250,
    kNoDoubleInequality = 252,
    kNoSystem = 253,
    kNoLiteralInAbs = 255,
};
