// The solving steps whose families are not written yet: each leaves the relation as it is.
#include "solve/EquationStages.h"

// Until its family is written, a step reports no change, so that the stage
// machine goes on with the next stage and ends the relation at the end of
// its path.

void RemoveEqualTerms(SolveScope &, Node_Object *&, const QString &, bool &) {}
void ClearDenominators(SolveScope &, Node_Object *&, const QString &, bool &) {}
void ExponentiateBothSides(SolveScope &, Node_Object *&, const QString &, bool &) {}
void FactorBothSides(SolveScope &, Node_Object *&, const QString &, bool &) {}
void DivideByCommonFactor(SolveScope &, Node_Object *&, const QString &, bool &) {}
void MakeBasesEqual(SolveScope &, Node_Object *&, const QString &, bool &) {}
void EquateExponents(SolveScope &, Node_Object *&, const QString &, bool &) {}
void SubtractRightSide(SolveScope &, Node_Object *&, const QString &, bool &) {}
void DivideByCoefficientStage(SolveScope &, Node_Object *&, const QString &, bool &) {}
void MoveNumbersRightStep(SolveScope &, Node_Object *&, const QString &, bool &) {}
void GatherLogTerms(SolveScope &, Node_Object *&, const QString &, bool &) {}
void LogToExponentialForm(SolveScope &, Node_Object *&, const QString &, bool &) {}
