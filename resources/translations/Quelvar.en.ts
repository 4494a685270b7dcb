<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ApplicationDialogMessage</name>
    <message>
        <source>Error loading %1
%2</source>
        <translation>Error loading %1
%2</translation>
    </message>
    <message>
        <source>The English translation is not available</source>
        <comment>NOTE: please translate &apos;English&apos; by the current language</comment>
        <translation>The English translation is not available</translation>
    </message>
    <message>
        <source>Cannot open other instances of %1
while a test is being taken.</source>
        <translation>Cannot open other instances of %1
while a test is being taken.</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1:
%2</source>
        <translation>Cannot open the lock file %1:
%2</translation>
    </message>
</context>
<context>
    <name>ApplicationDialogTitle</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ApplicationInitialization</name>
    <message>
        <source>Loading packages...</source>
        <translation>Loading packages...</translation>
    </message>
    <message>
        <source>Loading actions...</source>
        <translation>Loading actions...</translation>
    </message>
    <message>
        <source>Building menus...</source>
        <translation>Building menus...</translation>
    </message>
    <message>
        <source>Building toolbars...</source>
        <translation>Building toolbars...</translation>
    </message>
    <message>
        <source>Loading settings...</source>
        <translation>Loading settings...</translation>
    </message>
</context>
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>Unnamed file</source>
        <translation>Unnamed file</translation>
    </message>
    <message>
        <source>Unnamed Workspace</source>
        <translation>Unnamed Workspace</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Do not show this message again.</source>
        <translation>Do not show this message again.</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>Do you wish to continue?</translation>
    </message>
    <message>
        <source>This version of Quelvar does not support radicals.</source>
        <translation>This version of Quelvar does not support radicals.</translation>
    </message>
    <message>
        <source>This version of Quelvar does not support logarithms.</source>
        <translation>This version of Quelvar does not support logarithms.</translation>
    </message>
    <message>
        <source>Digit expected.</source>
        <translation>Digit expected.</translation>
    </message>
    <message>
        <source>An operator is not allowed here.</source>
        <translation>An operator is not allowed here.</translation>
    </message>
    <message>
        <source>An operator is not allowed inside numbers.</source>
        <translation>An operator is not allowed inside numbers.</translation>
    </message>
    <message>
        <source>The equality symbol is not allowed here.</source>
        <translation>The equality symbol is not allowed here.</translation>
    </message>
    <message>
        <source>Please, enter an equation or an expression.</source>
        <translation>Please, enter an equation or an expression.</translation>
    </message>
    <message>
        <source>Please, enter an equation or an inequality.</source>
        <translation>Please, enter an equation or an inequality.</translation>
    </message>
    <message>
        <source>Empty parameter is not allowed.</source>
        <translation>Empty parameter is not allowed.</translation>
    </message>
    <message>
        <source>Please, enter the worksheet name.</source>
        <translation>Please, enter the worksheet name.</translation>
    </message>
    <message>
        <source>More than eight expressions/equations are not allowed.</source>
        <translation>More than eight expressions/equations are not allowed.</translation>
    </message>
    <message>
        <source>More than one equality symbol is not allowed.</source>
        <translation>More than one equality symbol is not allowed.</translation>
    </message>
    <message>
        <source>This symbol is not allowed here.</source>
        <translation>This symbol is not allowed here.</translation>
    </message>
    <message>
        <source>More than two inequality symbols are not allowed.</source>
        <translation>More than two inequality symbols are not allowed.</translation>
    </message>
    <message>
        <source>An equation cannot be multiplied or divided by zero.</source>
        <translation>An equation cannot be multiplied or divided by zero.</translation>
    </message>
    <message>
        <source>Equal to not assigned.</source>
        <translation>Equal to not assigned.</translation>
    </message>
    <message>
        <source>The given system of equations is consistent and independent.</source>
        <translation>The given system of equations is consistent and independent.</translation>
    </message>
    <message>
        <source>The given system of equations is consistent and dependent.</source>
        <translation>The given system of equations is consistent and dependent.</translation>
    </message>
    <message>
        <source>Currently unable to solve this inequality.</source>
        <translation>Currently unable to solve this inequality.</translation>
    </message>
    <message>
        <source>The original solution is valid.</source>
        <translation>The original solution is valid.</translation>
    </message>
    <message>
        <source>The original solution is not valid.</source>
        <translation>The original solution is not valid.</translation>
    </message>
    <message>
        <source>Unable to solve exponential inequalities.</source>
        <translation>Unable to solve exponential inequalities.</translation>
    </message>
    <message>
        <source>Currently unable to solve radical inequalities.</source>
        <translation>Currently unable to solve radical inequalities.</translation>
    </message>
    <message>
        <source>Unable to solve equations of this type.</source>
        <translation>Unable to solve equations of this type.</translation>
    </message>
    <message>
        <source>All equations must contain one or more variables.</source>
        <translation>All equations must contain one or more variables.</translation>
    </message>
    <message>
        <source>Unable to solve non-linear systems.</source>
        <translation>Unable to solve non-linear systems.</translation>
    </message>
    <message>
        <source>Unable to solve a system of inequalities.</source>
        <translation>Unable to solve a system of inequalities.</translation>
    </message>
    <message>
        <source>Currently unable to solve inequalities of this type.</source>
        <translation>Currently unable to solve inequalities of this type.</translation>
    </message>
    <message>
        <source>Unable to solve non-linear double inequalities.</source>
        <translation>Unable to solve non-linear double inequalities.</translation>
    </message>
    <message>
        <source>Unable to solve non-linear absolute value inequalities.</source>
        <translation>Unable to solve non-linear absolute value inequalities.</translation>
    </message>
    <message>
        <source>Only systems of equations or inequalities can be solved.</source>
        <translation>Only systems of equations or inequalities can be solved.</translation>
    </message>
    <message>
        <source>Can not solve this system using Cramer&apos;s rule when
the discriminant is zero. The system is dependent or
inconsistent. Try substitution or elimination method
to find out which is the case.</source>
        <translation>Can not solve this system using Cramer&apos;s rule when
the discriminant is zero. The system is dependent or
inconsistent. Try substitution or elimination method
to find out which is the case.</translation>
    </message>
    <message>
        <source>Unable to solve this system using elimination method.
Try another method.</source>
        <translation>Unable to solve this system using elimination method.
Try another method.</translation>
    </message>
    <message>
        <source>Unable to solve this system. Try substitution method.</source>
        <translation>Unable to solve this system. Try substitution method.</translation>
    </message>
    <message>
        <source>There are more equations than variables to solve for.</source>
        <translation>There are more equations than variables to solve for.</translation>
    </message>
    <message>
        <source>This is not a system of equations or inequalities.</source>
        <translation>This is not a system of equations or inequalities.</translation>
    </message>
    <message>
        <source>Currently unable to solve systems of more than three equations.</source>
        <translation>Currently unable to solve systems of more than three equations.</translation>
    </message>
    <message>
        <source>Unable to solve a system of equations with absolute value.</source>
        <translation>Unable to solve a system of equations with absolute value.</translation>
    </message>
    <message>
        <source>A system can consist of equations only, or inequalities only.</source>
        <translation>A system can consist of equations only, or inequalities only.</translation>
    </message>
    <message>
        <source>Unable to solve inequalities with symbolic coefficients.</source>
        <translation>Unable to solve inequalities with symbolic coefficients.</translation>
    </message>
    <message>
        <source>Unable to simplify properly.
The solution process has been stopped.</source>
        <translation>Unable to simplify properly.
The solution process has been stopped.</translation>
    </message>
    <message>
        <source>The solution set is missing.
The solution process has been stopped.</source>
        <translation>The solution set is missing.
The solution process has been stopped.</translation>
    </message>
    <message>
        <source>Can not divide by zero.</source>
        <translation>Can not divide by zero.</translation>
    </message>
    <message>
        <source>The given system has already been solved.</source>
        <translation>The given system has already been solved.</translation>
    </message>
    <message>
        <source>Further solution is not possible.</source>
        <translation>Further solution is not possible.</translation>
    </message>
    <message>
        <source>Further simplification is not possible.</source>
        <translation>Further simplification is not possible.</translation>
    </message>
    <message>
        <source>The logarithmic function is only defined for positive values.</source>
        <translation>The logarithmic function is only defined for positive values.</translation>
    </message>
    <message>
        <source>The base of a logarithm can not be negative.</source>
        <translation>The base of a logarithm can not be negative.</translation>
    </message>
    <message>
        <source>The base of a logarithm can not be equal to 1.</source>
        <translation>The base of a logarithm can not be equal to 1.</translation>
    </message>
    <message>
        <source>Your selection is not a decimal number.</source>
        <translation>Your selection is not a decimal number.</translation>
    </message>
    <message>
        <source>Your selection is not a numerical fraction.</source>
        <translation>Your selection is not a numerical fraction.</translation>
    </message>
    <message>
        <source>Your selection is not a logarithmic equation.</source>
        <translation>Your selection is not a logarithmic equation.</translation>
    </message>
    <message>
        <source>Your selection is not an exponential equation.</source>
        <translation>Your selection is not an exponential equation.</translation>
    </message>
    <message>
        <source>Your selection is not an improper fraction.</source>
        <translation>Your selection is not an improper fraction.</translation>
    </message>
    <message>
        <source>Your selection is not a mixed number.</source>
        <translation>Your selection is not a mixed number.</translation>
    </message>
    <message>
        <source>Your selection does not contain a radical.</source>
        <translation>Your selection does not contain a radical.</translation>
    </message>
    <message>
        <source>Your selection does not contain a fractional exponent.</source>
        <translation>Your selection does not contain a fractional exponent.</translation>
    </message>
    <message>
        <source>Can not convert an exponent with a negative power into a radical.</source>
        <translation>Can not convert an exponent with a negative power into a radical.</translation>
    </message>
    <message>
        <source>Your selection is not an expression.</source>
        <translation>Your selection is not an expression.</translation>
    </message>
    <message>
        <source>Your selection is not a term.</source>
        <translation>Your selection is not a term.</translation>
    </message>
    <message>
        <source>You did not select a power.</source>
        <translation>You did not select a power.</translation>
    </message>
    <message>
        <source>Powers can be distributed
over a term or fraction only.</source>
        <translation>Powers can be distributed
over a term or fraction only.</translation>
    </message>
    <message>
        <source>Your selection does not contain
fractions that can be added.</source>
        <translation>Your selection does not contain
fractions that can be added.</translation>
    </message>
    <message>
        <source>The transformation you chose did not change the term.</source>
        <translation>The transformation you chose did not change the term.</translation>
    </message>
    <message>
        <source>Your selection does not contain
fractions that can be multiplied.</source>
        <translation>Your selection does not contain
fractions that can be multiplied.</translation>
    </message>
    <message>
        <source>Your selection does not contain
fractions that can be divided.</source>
        <translation>Your selection does not contain
fractions that can be divided.</translation>
    </message>
    <message>
        <source>Your selection is not a fraction.</source>
        <translation>Your selection is not a fraction.</translation>
    </message>
    <message>
        <source>Unable to expand your selection.
Select a term or an exponentiated expression.</source>
        <translation>Unable to expand your selection.
Select a term or an exponentiated expression.</translation>
    </message>
    <message>
        <source>Your selection is not parentheses.</source>
        <translation>Your selection is not parentheses.</translation>
    </message>
    <message>
        <source>Your selection is not valid.</source>
        <translation>Your selection is not valid.</translation>
    </message>
    <message>
        <source>Your selection is not a radical.</source>
        <translation>Your selection is not a radical.</translation>
    </message>
    <message>
        <source>Your selection is neither an exponentiated expression nor a term.</source>
        <translation>Your selection is neither an exponentiated expression nor a term.</translation>
    </message>
    <message>
        <source>You did not select a fraction.</source>
        <translation>You did not select a fraction.</translation>
    </message>
    <message>
        <source>This operation can only be applied on a set of terms.</source>
        <translation>This operation can only be applied on a set of terms.</translation>
    </message>
    <message>
        <source>The transformation you chose did not have
any effect on the selected expression.</source>
        <translation>The transformation you chose did not have
any effect on the selected expression.</translation>
    </message>
    <message>
        <source>Your selection is not an integer or a decimal number.</source>
        <translation>Your selection is not an integer or a decimal number.</translation>
    </message>
    <message>
        <source>Your selection is not a number represented in scientific notation.</source>
        <translation>Your selection is not a number represented in scientific notation.</translation>
    </message>
    <message>
        <source>Your selection is not an inequality.</source>
        <translation>Your selection is not an inequality.</translation>
    </message>
    <message>
        <source>Your selection is not expressed in interval notation.</source>
        <translation>Your selection is not expressed in interval notation.</translation>
    </message>
    <message>
        <source>Can not convert to an inequality.</source>
        <translation>Can not convert to an inequality.</translation>
    </message>
    <message>
        <source>Can only evaluate expression.</source>
        <translation>Can only evaluate expression.</translation>
    </message>
    <message>
        <source>Only numeric expressions can be evaluated.</source>
        <translation>Only numeric expressions can be evaluated.</translation>
    </message>
    <message>
        <source>This operation can only be performed on equations and inequalities.</source>
        <translation>This operation can only be performed on equations and inequalities.</translation>
    </message>
    <message>
        <source>This transformation can only be applied
to a system of two equations.</source>
        <translation>This transformation can only be applied
to a system of two equations.</translation>
    </message>
    <message>
        <source>The left side is not a term.</source>
        <translation>The left side is not a term.</translation>
    </message>
    <message>
        <source>This operation can only be performed on an equation.</source>
        <translation>This operation can only be performed on an equation.</translation>
    </message>
    <message>
        <source>The left side of the equation must be an expression.</source>
        <translation>The left side of the equation must be an expression.</translation>
    </message>
    <message>
        <source>The right side of the equation must be equal to zero.</source>
        <translation>The right side of the equation must be equal to zero.</translation>
    </message>
    <message>
        <source>The quadratic formula can not be
applied to this equation.</source>
        <translation>The quadratic formula can not be
applied to this equation.</translation>
    </message>
    <message>
        <source>The left side of the equation does not contain a radical.</source>
        <translation>The left side of the equation does not contain a radical.</translation>
    </message>
    <message>
        <source>The right side of the equation does not contain a radical.</source>
        <translation>The right side of the equation does not contain a radical.</translation>
    </message>
    <message>
        <source>The left side of the equation does not contain an exponent.</source>
        <translation>The left side of the equation does not contain an exponent.</translation>
    </message>
    <message>
        <source>The right side of the equation does not contain an exponent.</source>
        <translation>The right side of the equation does not contain an exponent.</translation>
    </message>
    <message>
        <source>The left side does not contain variable terms.</source>
        <translation>The left side does not contain variable terms.</translation>
    </message>
    <message>
        <source>The right side does not contain variable terms.</source>
        <translation>The right side does not contain variable terms.</translation>
    </message>
    <message>
        <source>The left side does not contain constant terms.</source>
        <translation>The left side does not contain constant terms.</translation>
    </message>
    <message>
        <source>One of the variables must be explicitly expressed
in one of the equations.</source>
        <translation>One of the variables must be explicitly expressed
in one of the equations.</translation>
    </message>
    <message>
        <source>This transformation can only be applied
to a system of equations.</source>
        <translation>This transformation can only be applied
to a system of equations.</translation>
    </message>
    <message>
        <source>Currently unable to solve these simultaneous equations.</source>
        <translation>Currently unable to solve these simultaneous equations.</translation>
    </message>
    <message>
        <source>The given system is inconsistent.</source>
        <translation>The given system is inconsistent.</translation>
    </message>
    <message>
        <source>In order to graph the equations, please
double-click on the original problem and click on &apos;Graph All&apos; button.</source>
        <translation>In order to graph the equations, please
double-click on the original problem and click on &apos;Graph All&apos; button.</translation>
    </message>
    <message>
        <source>Numeric overflow has occurred.
Try solving it with real arithmetics on.</source>
        <translation>Numeric overflow has occurred.
Try solving it with real arithmetics on.</translation>
    </message>
    <message>
        <source>The root index can not be equal to zero.</source>
        <translation>The root index can not be equal to zero.</translation>
    </message>
    <message>
        <source>Exponentiating zero by a non-positive exponent is not allowed.</source>
        <translation>Exponentiating zero by a non-positive exponent is not allowed.</translation>
    </message>
    <message>
        <source>Can not exponentiate negative base with a decimal exponent.
Change the arithmetic representation to &apos;Integer&apos; and then resolve.</source>
        <translation>Can not exponentiate negative base with a decimal exponent.
Change the arithmetic representation to &apos;Integer&apos; and then resolve.</translation>
    </message>
    <message>
        <source>The leftmost interval is a valid solution set.</source>
        <translation>The leftmost interval is a valid solution set.</translation>
    </message>
    <message>
        <source>The leftmost interval is not a valid solution set.</source>
        <translation>The leftmost interval is not a valid solution set.</translation>
    </message>
    <message>
        <source>Unable to check all real solutions.</source>
        <translation>Unable to check all real solutions.</translation>
    </message>
    <message>
        <source>It is possible that some subsets
of R do not belong to the solution set.</source>
        <translation>It is possible that some subsets
of R do not belong to the solution set.</translation>
    </message>
    <message>
        <source>There are no solutions to check.</source>
        <translation>There are no solutions to check.</translation>
    </message>
    <message>
        <source>Unable to check complex solutions.</source>
        <translation>Unable to check complex solutions.</translation>
    </message>
    <message>
        <source>Solution check is not applicable.</source>
        <translation>Solution check is not applicable.</translation>
    </message>
    <message>
        <source>All the solutions have been checked.</source>
        <translation>All the solutions have been checked.</translation>
    </message>
    <message>
        <source>There are more solutions to check.</source>
        <translation>There are more solutions to check.</translation>
    </message>
    <message>
        <source>There is no variable on the left side.</source>
        <translation>There is no variable on the left side.</translation>
    </message>
    <message>
        <source>Unable to graph equations or inequalities
with more than two variables.</source>
        <translation>Unable to graph equations or inequalities
with more than two variables.</translation>
    </message>
    <message>
        <source>Unable to graph equations or inequalities
containing complex numbers.</source>
        <translation>Unable to graph equations or inequalities
containing complex numbers.</translation>
    </message>
    <message>
        <source>Only equations and inequalities can be graphed.</source>
        <translation>Only equations and inequalities can be graphed.</translation>
    </message>
    <message>
        <source>This logarithmic equation can not be graphed.</source>
        <translation>This logarithmic equation can not be graphed.</translation>
    </message>
    <message>
        <source>This trigonometric equation can not be graphed.</source>
        <translation>This trigonometric equation can not be graphed.</translation>
    </message>
    <message>
        <source>Unable to place this equation into graphable form.
Try solving it first, and then graphing the solution.</source>
        <translation>Unable to place this equation into graphable form.
Try solving it first, and then graphing the solution.</translation>
    </message>
    <message>
        <source>Unable to place this equation into graphable form.</source>
        <translation>Unable to place this equation into graphable form.</translation>
    </message>
    <message>
        <source>Please, make sure you enter two different points.</source>
        <translation>Please, make sure you enter two different points.</translation>
    </message>
    <message>
        <source>The equation needs to be expressed using
x and y as the only variables.</source>
        <translation>The equation needs to be expressed using
x and y as the only variables.</translation>
    </message>
    <message>
        <source>The equation you have entered is not a line.</source>
        <translation>The equation you have entered is not a line.</translation>
    </message>
    <message>
        <source>Please, enter the equation of a line.</source>
        <translation>Please, enter the equation of a line.</translation>
    </message>
    <message>
        <source>Please, enter two equations of a line.</source>
        <translation>Please, enter two equations of a line.</translation>
    </message>
    <message>
        <source>The points entered do not define a parabola.</source>
        <translation>The points entered do not define a parabola.</translation>
    </message>
    <message>
        <source>Please, enter an equation of the form y = k or x = k, where k is a numeric value.</source>
        <translation>Please, enter an equation of the form y = k or x = k, where k is a numeric value.</translation>
    </message>
    <message>
        <source>Please, enter the equation of a parabola.</source>
        <translation>Please, enter the equation of a parabola.</translation>
    </message>
    <message>
        <source>The radius of a circle must be a positive number.</source>
        <translation>The radius of a circle must be a positive number.</translation>
    </message>
    <message>
        <source>Please, enter the equation of a circle.</source>
        <translation>Please, enter the equation of a circle.</translation>
    </message>
    <message>
        <source>Please, enter the value of the variable.</source>
        <translation>Please, enter the value of the variable.</translation>
    </message>
    <message>
        <source>Please, enter a function with one variable.</source>
        <translation>Please, enter a function with one variable.</translation>
    </message>
    <message>
        <source>Can not find the range of a function for which
the inverse function does not exist.</source>
        <translation>Can not find the range of a function for which
the inverse function does not exist.</translation>
    </message>
    <message>
        <source>Please, enter different function names.</source>
        <translation>Please, enter different function names.</translation>
    </message>
    <message>
        <source>Unable to find composition of functions in more than one variable.
Please enter the functions in one variable.</source>
        <translation>Unable to find composition of functions in more than one variable.
Please enter the functions in one variable.</translation>
    </message>
    <message>
        <source>The inverse of this function does not exist.</source>
        <translation>The inverse of this function does not exist.</translation>
    </message>
    <message>
        <source>Please, fill in all input boxes.</source>
        <translation>Please, fill in all input boxes.</translation>
    </message>
    <message>
        <source>Please, enter a number between 1 and 10.</source>
        <translation>Please, enter a number between 1 and 10.</translation>
    </message>
    <message>
        <source>Please, enter the value of the variable correctly.</source>
        <translation>Please, enter the value of the variable correctly.</translation>
    </message>
    <message>
        <source>Variables do not match. Please enter the value of
the variables in the function to be evaluated.</source>
        <translation>Variables do not match. Please enter the value of
the variables in the function to be evaluated.</translation>
    </message>
    <message>
        <source>Please, enter an equation with at least one variable.</source>
        <translation>Please, enter an equation with at least one variable.</translation>
    </message>
    <message>
        <source>Please, enter an equation.</source>
        <translation>Please, enter an equation.</translation>
    </message>
    <message>
        <source>Please, enter a function of the form f(x) or f(x,y).</source>
        <translation>Please, enter a function of the form f(x) or f(x,y).</translation>
    </message>
    <message>
        <source>This relation is not a function because there are
two different values of y for the same value of x.</source>
        <translation>This relation is not a function because there are
two different values of y for the same value of x.</translation>
    </message>
    <message>
        <source>This relation is a function because each value of x
has exactly one corresponding value of y.</source>
        <translation>This relation is a function because each value of x
has exactly one corresponding value of y.</translation>
    </message>
    <message>
        <source>These points do not determine an ellipse.</source>
        <translation>These points do not determine an ellipse.</translation>
    </message>
    <message>
        <source>The length of the minor axis can not be negative.</source>
        <translation>The length of the minor axis can not be negative.</translation>
    </message>
    <message>
        <source>The minor axis should be shorter than the major axis.</source>
        <translation>The minor axis should be shorter than the major axis.</translation>
    </message>
    <message>
        <source>The length of the major axis can not be negative.</source>
        <translation>The length of the major axis can not be negative.</translation>
    </message>
    <message>
        <source>The length of the major axis should be
greater than the length of the minor axis.</source>
        <translation>The length of the major axis should be
greater than the length of the minor axis.</translation>
    </message>
    <message>
        <source>Please, enter the known values.</source>
        <translation>Please, enter the known values.</translation>
    </message>
    <message>
        <source>Data is not sufficient to calculate other details.</source>
        <translation>Data is not sufficient to calculate other details.</translation>
    </message>
    <message>
        <source>The value of an angle must be greater than zero.</source>
        <translation>The value of an angle must be greater than zero.</translation>
    </message>
    <message>
        <source>The length of a side must be greater than zero.</source>
        <translation>The length of a side must be greater than zero.</translation>
    </message>
    <message>
        <source>The values entered are incorrect. Please check them.</source>
        <translation>The values entered are incorrect. Please check them.</translation>
    </message>
    <message>
        <source>The sum of the three angles is not equal to %1.
Please enter valid values for angle A and angle B.</source>
        <comment>NOTE: %1 is an angle value (e.g. &apos;pi&apos;, &apos;180&apos;, &apos;90&apos;, etc.).</comment>
        <translation>The sum of the three angles is not equal to %1.
Please enter valid values for angle A and angle B.</translation>
    </message>
    <message>
        <source>Angle must be less than 90 degrees.</source>
        <translation>Angle must be less than 90 degrees.</translation>
    </message>
    <message>
        <source>Sin %1 must be greater than zero.</source>
        <comment>NOTE: %1 is the name of the angle (&apos;A&apos;, &apos;B&apos;, etc.)</comment>
        <translation>Sin %1 must be greater than zero.</translation>
    </message>
    <message>
        <source>Cos %1 must be greater than zero.</source>
        <comment>NOTE: %1 is the name of the angle (&apos;A&apos;, &apos;B&apos;, etc.)</comment>
        <translation>Cos %1 must be greater than zero.</translation>
    </message>
    <message>
        <source>Tan %1 must be greater than zero.</source>
        <comment>NOTE: %1 is the name of the angle (&apos;A&apos;, &apos;B&apos;, etc.)</comment>
        <translation>Tan %1 must be greater than zero.</translation>
    </message>
    <message>
        <source>Currently unable to find the domain of this function.</source>
        <translation>Currently unable to find the domain of this function.</translation>
    </message>
    <message>
        <source>The angle should be between %1 and %2.</source>
        <comment>NOTE: %1 and %2 are two angles.</comment>
        <translation>The angle should be between %1 and %2.</translation>
    </message>
    <message>
        <source>You can enter only three values.
The remaining one will be calculated.</source>
        <translation>You can enter only three values.
The remaining one will be calculated.</translation>
    </message>
    <message>
        <source>Negative percentages can not be calculated.</source>
        <translation>Negative percentages can not be calculated.</translation>
    </message>
    <message>
        <source>Please, enter another pair of corresponding angles.</source>
        <translation>Please, enter another pair of corresponding angles.</translation>
    </message>
    <message>
        <source>Please, enter two sets of corresponding angles.</source>
        <translation>Please, enter two sets of corresponding angles.</translation>
    </message>
    <message>
        <source>The sum of the angles of a triangle cannot be more than 180.</source>
        <translation>The sum of the angles of a triangle cannot be more than 180.</translation>
    </message>
    <message>
        <source>Please, enter a pair of corresponding sides.</source>
        <translation>Please, enter a pair of corresponding sides.</translation>
    </message>
    <message>
        <source>Please, enter the hypotenuses and a pair of corresponding sides.</source>
        <translation>Please, enter the hypotenuses and a pair of corresponding sides.</translation>
    </message>
    <message>
        <source>Please, input all the values.</source>
        <translation>Please, input all the values.</translation>
    </message>
    <message>
        <source>An angle or a side can not be negative.
Please enter a positive value.</source>
        <translation>An angle or a side can not be negative.
Please enter a positive value.</translation>
    </message>
    <message>
        <source>The expression is not in the required format.</source>
        <translation>The expression is not in the required format.</translation>
    </message>
    <message>
        <source>An expression can not contain more than one variable.</source>
        <translation>An expression can not contain more than one variable.</translation>
    </message>
    <message>
        <source>The expression does not contain any variables.</source>
        <translation>The expression does not contain any variables.</translation>
    </message>
    <message>
        <source>In order to apply synthetic division,
the divisor should be linear.</source>
        <translation>In order to apply synthetic division,
the divisor should be linear.</translation>
    </message>
    <message>
        <source>In order to apply synthetic division,
the divisor should be the sum
of a variable and a non-zero number.</source>
        <translation>In order to apply synthetic division,
the divisor should be the sum
of a variable and a non-zero number.</translation>
    </message>
    <message>
        <source>The dividend must be a polynomial.</source>
        <translation>The dividend must be a polynomial.</translation>
    </message>
    <message>
        <source>The degree of the dividend should be greater than 1.</source>
        <translation>The degree of the dividend should be greater than 1.</translation>
    </message>
    <message>
        <source>Can not apply synthetic division,
since there is a fractional coefficient present.</source>
        <translation>Can not apply synthetic division,
since there is a fractional coefficient present.</translation>
    </message>
    <message>
        <source>In order to apply synthetic division,
the denominator&apos;s leading coefficient must be 1.</source>
        <translation>In order to apply synthetic division,
the denominator&apos;s leading coefficient must be 1.</translation>
    </message>
    <message>
        <source>Can not find the domain of exponential functions.</source>
        <translation>Can not find the domain of exponential functions.</translation>
    </message>
    <message>
        <source>Can not find the domain of trigonometric functions.</source>
        <translation>Can not find the domain of trigonometric functions.</translation>
    </message>
    <message>
        <source>Can not find the domain of this function.</source>
        <translation>Can not find the domain of this function.</translation>
    </message>
    <message>
        <source>Can not find the domain of nested functions.</source>
        <translation>Can not find the domain of nested functions.</translation>
    </message>
    <message>
        <source>This relation is not a function.</source>
        <translation>This relation is not a function.</translation>
    </message>
    <message>
        <source>This relation is a function.</source>
        <translation>This relation is a function.</translation>
    </message>
    <message>
        <source>Can not find the perfect square trinomial.</source>
        <translation>Can not find the perfect square trinomial.</translation>
    </message>
    <message>
        <source>The expression you entered is not a polynomial.
Please enter a polynomial.</source>
        <translation>The expression you entered is not a polynomial.
Please enter a polynomial.</translation>
    </message>
    <message>
        <source>Please, enter a polynomial.</source>
        <translation>Please, enter a polynomial.</translation>
    </message>
    <message>
        <source>This step cannot be edited.</source>
        <translation>This step cannot be edited.</translation>
    </message>
    <message>
        <source>Can not provide explanations for user-generated transformations.
To see explanations, please use one of the solve buttons.</source>
        <translation>Can not provide explanations for user-generated transformations.
To see explanations, please use one of the solve buttons.</translation>
    </message>
    <message>
        <source>Since this is a manipulated step, no explanation could be generated.</source>
        <translation>Since this is a manipulated step, no explanation could be generated.</translation>
    </message>
    <message>
        <source>This explanation could not be generated.
Please, report it as a bug.</source>
        <translation>This explanation could not be generated.
Please, report it as a bug.</translation>
    </message>
    <message>
        <source>Unable to detect printer. Please check if your printer is attached.</source>
        <translation>Unable to detect printer. Please check if your printer is attached.</translation>
    </message>
    <message>
        <source>This equation can not be put in graphable form.</source>
        <translation>This equation can not be put in graphable form.</translation>
    </message>
    <message>
        <source>Congratulations! You have simplified the problem correctly.</source>
        <translation>Congratulations! You have simplified the problem correctly.</translation>
    </message>
    <message>
        <source>Unable to load the demo menu.</source>
        <translation>Unable to load the demo menu.</translation>
    </message>
    <message>
        <source>The solution set will be updated.</source>
        <translation>The solution set will be updated.</translation>
    </message>
    <message>
        <source>Number too long.</source>
        <translation>Number too long.</translation>
    </message>
    <message>
        <source>Double decimal point not allowed.</source>
        <translation>Double decimal point not allowed.</translation>
    </message>
    <message>
        <source>A decimal point is expected.</source>
        <translation>A decimal point is expected.</translation>
    </message>
    <message>
        <source>The composition of two functions can only be found.</source>
        <translation>The composition of two functions can only be found.</translation>
    </message>
    <message>
        <source>Please, enter only two functions.</source>
        <translation>Please, enter only two functions.</translation>
    </message>
    <message>
        <source>Can not insert the operator here.</source>
        <translation>Can not insert the operator here.</translation>
    </message>
    <message>
        <source>Only numeric values can be entered.</source>
        <translation>Only numeric values can be entered.</translation>
    </message>
    <message>
        <source>Please, enter either the angle value or
the trigonometric function value.</source>
        <translation>Please, enter either the angle value or
the trigonometric function value.</translation>
    </message>
    <message>
        <source>The value of angle should be between %1 and %2.</source>
        <comment>NOTE: %1 and %2 are two values.</comment>
        <translation>The value of angle should be between %1 and %2.</translation>
    </message>
    <message>
        <source>Can not graph absolute value inequalities.</source>
        <translation>Can not graph absolute value inequalities.</translation>
    </message>
    <message>
        <source>This problem has already been solved.</source>
        <translation>This problem has already been solved.</translation>
    </message>
    <message>
        <source>This is a dependent solution.
Can not be solved further.</source>
        <translation>This is a dependent solution.
Can not be solved further.</translation>
    </message>
    <message>
        <source>An error occurred while checking for updates.
Please check your Internet connection or try again later.</source>
        <translation>An error occurred while checking for updates.
Please check your Internet connection or try again later.</translation>
    </message>
    <message>
        <source>An error occurred while downloading.
Please check your Internet connection or try again later.</source>
        <translation>An error occurred while downloading.
Please check your Internet connection or try again later.</translation>
    </message>
    <message>
        <source>An Error occurred while installing updates.
Please try again later.</source>
        <translation>An Error occurred while installing updates.
Please try again later.</translation>
    </message>
    <message>
        <source>For changes to take effect, you will
need to restart the program.</source>
        <translation>For changes to take effect, you will
need to restart the program.</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>No updates available.</translation>
    </message>
    <message>
        <source>Unable to find the range of this function.</source>
        <translation>Unable to find the range of this function.</translation>
    </message>
    <message>
        <source>Unable to find the inverse of this function.</source>
        <translation>Unable to find the inverse of this function.</translation>
    </message>
    <message>
        <source>Unable to open help. Please contact support.</source>
        <translation>Unable to open help. Please contact support.</translation>
    </message>
    <message>
        <source>The value of sin %1 can be between %2 and %3 (excluding both values).</source>
        <comment>NOTE: %1 is the name of the angle, %2 and %3 are two values.</comment>
        <translation>The value of sin %1 can be between %2 and %3 (excluding both values).</translation>
    </message>
    <message>
        <source>The value of cos %1 can be between %2 and %3 (excluding both values).</source>
        <comment>NOTE: %1 is the name of the angle, %2 and %3 are two values.</comment>
        <translation>The value of cos %1 can be between %2 and %3 (excluding both values).</translation>
    </message>
    <message>
        <source>The value of tan %1 should be positive.</source>
        <comment>NOTE: %1 is the name of the angle.</comment>
        <translation>The value of tan %1 should be positive.</translation>
    </message>
    <message>
        <source>The points entered do not form a vertical or horizontal parabola.</source>
        <translation>The points entered do not form a vertical or horizontal parabola.</translation>
    </message>
    <message>
        <source>Can not solve this system using Cramer&apos;s rule.
Please try substitution or elimination method.</source>
        <translation>Can not solve this system using Cramer&apos;s rule.
Please try substitution or elimination method.</translation>
    </message>
    <message>
        <source>A matrix is not allowed here.</source>
        <translation>A matrix is not allowed here.</translation>
    </message>
    <message>
        <source>Can not add matrices of different dimensions.</source>
        <translation>Can not add matrices of different dimensions.</translation>
    </message>
    <message>
        <source>Can not add matrices and scalars together.</source>
        <translation>Can not add matrices and scalars together.</translation>
    </message>
    <message>
        <source>Matrix dimensions do not match for multiplication.</source>
        <translation>Matrix dimensions do not match for multiplication.</translation>
    </message>
    <message>
        <source>The determinant of non-square matrix is not defined.</source>
        <translation>The determinant of non-square matrix is not defined.</translation>
    </message>
    <message>
        <source>The inverse of a non-square matrix is not defined.</source>
        <translation>The inverse of a non-square matrix is not defined.</translation>
    </message>
    <message>
        <source>Please compute the inverse of a matrix in a separate worksheet.</source>
        <translation>Please compute the inverse of a matrix in a separate worksheet.</translation>
    </message>
    <message>
        <source>The matrix is not invertible.</source>
        <translation>The matrix is not invertible.</translation>
    </message>
    <message>
        <source>Please, enter a function of the form f(x), f(x,y) or f(x,y,z).</source>
        <translation>Please, enter a function of the form f(x), f(x,y) or f(x,y,z).</translation>
    </message>
    <message>
        <source>The diameter of a circle must be a positive number.</source>
        <translation>The diameter of a circle must be a positive number.</translation>
    </message>
    <message>
        <source>Basic editor does not allow placement of complex expressions in exponent.
Please change Preferences|Editor to &apos;Advanced&apos;.</source>
        <translation>Basic editor does not allow placement of complex expressions in exponent.
Please change Preferences|Editor to &apos;Advanced&apos;.</translation>
    </message>
    <message>
        <source>Complex expressions can not be placed in the exponent.
</source>
        <translation>Complex expressions can not be placed in the exponent.
</translation>
    </message>
    <message>
        <source>This version of Quelvar does not support complex numbers.</source>
        <translation>This version of Quelvar does not support complex numbers.</translation>
    </message>
    <message>
        <source>This version of Quelvar does not support double inequalities.</source>
        <translation>This version of Quelvar does not support double inequalities.</translation>
    </message>
    <message>
        <source>This version of Quelvar does not support systems of equations.</source>
        <translation>This version of Quelvar does not support systems of equations.</translation>
    </message>
    <message>
        <source>This version of Quelvar can not solve absolute value inequalities.</source>
        <translation>This version of Quelvar can not solve absolute value inequalities.</translation>
    </message>
    <message>
        <source>This version of Quelvar does not support literals inside absolute value.</source>
        <translation>This version of Quelvar does not support literals inside absolute value.</translation>
    </message>
    <message>
        <source>This version of Quelvar can not solve quadratic equations.</source>
        <translation>This version of Quelvar can not solve quadratic equations.</translation>
    </message>
    <message>
        <source>This version of Quelvar can not solve quadratic inequalities.</source>
        <translation>This version of Quelvar can not solve quadratic inequalities.</translation>
    </message>
    <message>
        <source>Unable to solve matrix equations.</source>
        <translation>Unable to solve matrix equations.</translation>
    </message>
    <message>
        <source>Unable to solve matrix inequalities.</source>
        <translation>Unable to solve matrix inequalities.</translation>
    </message>
    <message>
        <source>Can not solve a system of equations containing matrices.</source>
        <translation>Can not solve a system of equations containing matrices.</translation>
    </message>
    <message>
        <source>Please, make sure the three points you enter do not lie on one same line.</source>
        <translation>Please, make sure the three points you enter do not lie on one same line.</translation>
    </message>
    <message>
        <source>Quelvar does not currently solve this problem.
Please verify that the problem is mathematically valid.
The answer generation will not proceed.</source>
        <translation>Quelvar does not currently solve this problem.
Please verify that the problem is mathematically valid.
The answer generation will not proceed.</translation>
    </message>
    <message>
        <source>Currently unable to solve systems containing
double inequalities and equations.</source>
        <translation>Currently unable to solve systems containing
double inequalities and equations.</translation>
    </message>
    <message>
        <source>Currently unable to graph systems containing
double inequalities and equations.</source>
        <translation>Currently unable to graph systems containing
double inequalities and equations.</translation>
    </message>
    <message>
        <source>You have not manipulated the step.
Do you want to try manipulating it?</source>
        <translation>You have not manipulated the step.
Do you want to try manipulating it?</translation>
    </message>
    <message>
        <source>Your manipulation is correct.
Do you want to try another manipulation?</source>
        <translation>Your manipulation is correct.
Do you want to try another manipulation?</translation>
    </message>
    <message>
        <source>Your manipulation is incorrect.
Do you want to retry?</source>
        <translation>Your manipulation is incorrect.
Do you want to retry?</translation>
    </message>
    <message>
        <source>You will lose the old problem.</source>
        <comment>NOTE: this message will be complemented with &apos;Do you wish to continue?&apos;.</comment>
        <translation>You will lose the old problem.</translation>
    </message>
    <message>
        <source>If you change the visibility you will need to resolve the problem.</source>
        <comment>NOTE: this message will be complemented with &apos;Do you wish to continue?&apos;.</comment>
        <translation>If you change the visibility you will need to resolve the problem.</translation>
    </message>
    <message>
        <source>All the steps will be deleted.</source>
        <comment>NOTE: this message will be complemented with &apos;Do you wish to continue?&apos;.</comment>
        <translation>All the steps will be deleted.</translation>
    </message>
    <message>
        <source>All the steps will be deleted before resolving.</source>
        <comment>NOTE: this message will be complemented with &apos;Do you wish to continue?&apos;.</comment>
        <translation>All the steps will be deleted before resolving.</translation>
    </message>
    <message>
        <source>All the steps will be deleted before graphing.</source>
        <comment>NOTE: this message will be complemented with &apos;Do you wish to continue?&apos;.</comment>
        <translation>All the steps will be deleted before graphing.</translation>
    </message>
    <message>
        <source>If you change the variable, you will need to resolve the problem.</source>
        <comment>NOTE: this message will be complemented with &apos;Do you wish to continue?&apos;.</comment>
        <translation>If you change the variable, you will need to resolve the problem.</translation>
    </message>
    <message>
        <source>If you edit the original expression all the steps will be removed.</source>
        <comment>NOTE: this message will be complemented with &apos;Do you wish to continue?&apos;.</comment>
        <translation>If you edit the original expression all the steps will be removed.</translation>
    </message>
    <message>
        <source>A copy of the current step will be created,
so that you can enter your own transformation.</source>
        <translation>A copy of the current step will be created,
so that you can enter your own transformation.</translation>
    </message>
    <message>
        <source>All subsequent steps will be deleted.</source>
        <translation>All subsequent steps will be deleted.</translation>
    </message>
    <message>
        <source>Unable to graph expressions involving matrices.</source>
        <translation>Unable to graph expressions involving matrices.</translation>
    </message>
    <message>
        <source>Do you want to remove the current worksheet from the workspace?</source>
        <translation>Do you want to remove the current worksheet from the workspace?</translation>
    </message>
    <message>
        <source>Removing the last worksheet will close the workspace.</source>
        <comment>NOTE: this message will be complemented with &apos;Do you wish to continue?&apos;.</comment>
        <translation>Removing the last worksheet will close the workspace.</translation>
    </message>
    <message>
        <source>Would you like to change the number of decimal places of the result?</source>
        <translation>Would you like to change the number of decimal places of the result?</translation>
    </message>
</context>
<context>
    <name>Quelvar</name>
    <message>
        <source>Middle School</source>
        <translation>Middle School</translation>
    </message>
    <message>
        <source>Middle School
%1
for Teachers</source>
        <comment>NOTE: It is the complete application name. %1 is the application name and must be kept in a single line alone. Please use Upper-case for important words like in English. Do not remove the end-of-line marks (&apos;
&apos;). Change the lines order as needed in your language.</comment>
        <translation>Middle School
%1
for Teachers</translation>
    </message>
    <message>
        <source>Middle School
%1
for Students</source>
        <comment>NOTE: It is the complete application name. %1 is the application name and must be kept in a single line alone. Please use Upper-case for important words like in English. Do not remove the end-of-line marks (&apos;
&apos;). Change the lines order as needed in your language.</comment>
        <translation>Middle School
%1
for Students</translation>
    </message>
    <message>
        <source>High School</source>
        <translation>High School</translation>
    </message>
    <message>
        <source>High School
%1
for Teachers</source>
        <comment>NOTE: It is the complete application name. %1 is the application name and must be kept in a single line alone. Please use Upper-case for important words like in English. Do not remove the end-of-line marks (&apos;
&apos;). Change the lines order as needed in your language.</comment>
        <translation>High School
%1
for Teachers</translation>
    </message>
    <message>
        <source>High School
%1
for Students</source>
        <comment>NOTE: It is the complete application name. %1 is the application name and must be kept in a single line alone. Please use Upper-case for important words like in English. Do not remove the end-of-line marks (&apos;
&apos;). Change the lines order as needed in your language.</comment>
        <translation>High School
%1
for Students</translation>
    </message>
    <message>
        <source>College</source>
        <translation>College</translation>
    </message>
    <message>
        <source>College
%1
for Teachers</source>
        <comment>NOTE: It is the complete application name. %1 is the application name and must be kept in a single line alone. Please use Upper-case for important words like in English. Do not remove the end-of-line marks (&apos;
&apos;). Change the lines order as needed in your language.</comment>
        <translation>College
%1
for Teachers</translation>
    </message>
    <message>
        <source>College
%1
for Students</source>
        <comment>NOTE: It is the complete application name. %1 is the application name and must be kept in a single line alone. Please use Upper-case for important words like in English. Do not remove the end-of-line marks (&apos;
&apos;). Change the lines order as needed in your language.</comment>
        <translation>College
%1
for Students</translation>
    </message>
    <message>
        <source>%1
for Teachers</source>
        <comment>NOTE: It is the complete application name. %1 is the application name and must be kept in a single line alone. Please use Upper-case for important words like in English. Do not remove the end-of-line marks (&apos;
&apos;). Change the lines order as needed in your language.</comment>
        <translation>%1
for Teachers</translation>
    </message>
    <message>
        <source>%1
for Students</source>
        <comment>NOTE: It is the complete application name. %1 is the application name and must be kept in a single line alone. Please use Upper-case for important words like in English. Do not remove the end-of-line marks (&apos;
&apos;). Change the lines order as needed in your language.</comment>
        <translation>%1
for Students</translation>
    </message>
    <message>
        <source>for Teachers</source>
        <translation>for Teachers</translation>
    </message>
    <message>
        <source>for Students</source>
        <translation>for Students</translation>
    </message>
    <message>
        <source>Algebra Demo</source>
        <translation>Algebra Demo</translation>
    </message>
</context>
<context>
    <name>QuelvarPackages</name>
    <message>
        <source>Could not load package &apos;%1&apos;</source>
        <translation>Could not load package &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos; for reading:
%2</source>
        <translation>Could not open &apos;%1&apos; for reading:
%2</translation>
    </message>
    <message>
        <source>Corrupt package &apos;%1&apos;</source>
        <translation>Corrupt package &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Could not read package &apos;%1&apos;</source>
        <translation>Could not read package &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Fatal error loading packages</source>
        <translation>Fatal error loading packages</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Clear Problem</source>
        <translation>Clear Problem</translation>
    </message>
    <message>
        <source>Re&amp;name Problem</source>
        <translation>Re&amp;name Problem</translation>
    </message>
    <message>
        <source>&amp;Remove Problem</source>
        <translation>&amp;Remove Problem</translation>
    </message>
    <message>
        <source>Clear Worksheet</source>
        <translation>Clear Worksheet</translation>
    </message>
    <message>
        <source>Re&amp;name Worksheet</source>
        <translation>Re&amp;name Worksheet</translation>
    </message>
    <message>
        <source>&amp;Remove Worksheet</source>
        <translation>&amp;Remove Worksheet</translation>
    </message>
    <message>
        <source>Enter worksheet name</source>
        <translation>Enter worksheet name</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
</context>
<context>
    <name>ToolbarAdvanced</name>
    <message>
        <source>Advanced toolbar</source>
        <translation>Advanced toolbar</translation>
    </message>
</context>
<context>
    <name>ToolbarEditor</name>
    <message>
        <source>Editor toolbar</source>
        <translation>Editor toolbar</translation>
    </message>
</context>
<context>
    <name>ToolbarMath</name>
    <message>
        <source>Math toolbar</source>
        <translation>Math toolbar</translation>
    </message>
</context>
<context>
    <name>ToolbarStandard</name>
    <message>
        <source>Attn: Tech support question (%1 %2 version %3)</source>
        <comment>NOTE: %1 represents the program&apos;s level, %2 represents the program&apos;s name and %3 represents the version number.</comment>
        <translation>Attn: Tech support question (%1 %2 version %3)</translation>
    </message>
    <message>
        <source>Please describe your problem in as many details as possible. If you have already entered the problem, save it and attach the saved file to this email message - this will greatly improve the quality of our response. Thank you!</source>
        <comment>NOTE: this the technical support e-mail default body.</comment>
        <translation>Please describe your problem in as many details as possible. If you have already entered the problem, save it and attach the saved file to this email message - this will greatly improve the quality of our response. Thank you!</translation>
    </message>
    <message>
        <source>Standard toolbar</source>
        <translation>Standard toolbar</translation>
    </message>
</context>
</TS>
