<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
</context>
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
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 already exists.
Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>The document nests its elements more than %1 levels deep. No document the program writes does, so it is damaged and cannot be read.</source>
        <translation>The document nests its elements more than %1 levels deep. No document the program writes does, so it is damaged and cannot be read.</translation>
    </message>
    <message>
        <source>It asks for %1 answers per problem; at most %2 are possible.</source>
        <translation>It asks for %1 answers per problem; at most %2 are possible.</translation>
    </message>
    <message>
        <source>It holds more than %1 pages.</source>
        <translation>It holds more than %1 pages.</translation>
    </message>
    <message>
        <source>Its page &apos;%1&apos; asks for more than %2 lines and steps.</source>
        <translation>Its page &apos;%1&apos; asks for more than %2 lines and steps.</translation>
    </message>
    <message>
        <source>Its problem &apos;%1&apos; has more than %2 answers.</source>
        <translation>Its problem &apos;%1&apos; has more than %2 answers.</translation>
    </message>
    <message>
        <source>It asks for more than %1 lines and steps in all.</source>
        <translation>It asks for more than %1 lines and steps in all.</translation>
    </message>
    <message>
        <source>This exam does not say where scores go, so your score cannot be sent. Please ask your teacher for a new copy of the exam.</source>
        <translation>This exam does not say where scores go, so your score cannot be sent. Please ask your teacher for a new copy of the exam.</translation>
    </message>
    <message>
        <source>No e-mail program could be started for your question.
Please write to %1.</source>
        <translation>No e-mail program could be started for your question.
Please write to %1.</translation>
    </message>
    <message>
        <source>The exam cannot be deciphered: the file is damaged or was altered.</source>
        <translation>The exam cannot be deciphered: the file is damaged or was altered.</translation>
    </message>
    <message>
        <source>It is not a well-formed document: %1 (line %2, column %3).</source>
        <translation>It is not a well-formed document: %1 (line %2, column %3).</translation>
    </message>
</context>
<context>
    <name>ApplicationDialogTitle</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Import Workspace</source>
        <translation>Import Workspace</translation>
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
    <message>
        <source>Looking for updates...</source>
        <translation>Looking for updates...</translation>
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
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 Workspace</source>
        <translation>%1 Workspace</translation>
    </message>
    <message>
        <source>%1 Exam</source>
        <translation>%1 Exam</translation>
    </message>
    <message>
        <source>%1 Problem Set</source>
        <translation>%1 Problem Set</translation>
    </message>
    <message>
        <source>%1 Problem Template</source>
        <translation>%1 Problem Template</translation>
    </message>
    <message>
        <source>MathML Presentation</source>
        <translation>MathML Presentation</translation>
    </message>
    <message>
        <source>All %1 Files</source>
        <translation>All %1 Files</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>All Files</translation>
    </message>
    <message>
        <source>%1 Features</source>
        <comment>NOTE: %1 represents the program&apos;s name.</comment>
        <translation>%1 Features</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Unnamed Exam</source>
        <translation>Unnamed Exam</translation>
    </message>
    <message>
        <source>Unnamed Template</source>
        <translation>Unnamed Template</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF Document</translation>
    </message>
</context>
<context>
    <name>DefinitionTexts</name>
    <message>
        <source>&lt;p&gt;Angle is the figure formed by two lines&lt;/p&gt;&lt;p&gt;diverging from a common point.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Angle is the figure formed by two lines&lt;/p&gt;&lt;p&gt;diverging from a common point.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The base of a power is the number or expression&lt;/p&gt;&lt;p&gt;that is multiplied by itself.&lt;/p&gt;&lt;p&gt;In the power %1 the base is %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression and %2 is &apos;x&apos;.</comment>
        <translation>&lt;p&gt;The base of a power is the number or expression&lt;/p&gt;&lt;p&gt;that is multiplied by itself.&lt;/p&gt;&lt;p&gt;In the power %1 the base is %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Binomial is a polynomial consisting of two terms.&lt;/p&gt;&lt;p&gt;The following is an example of a binomial:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a binomial expression.</comment>
        <translation>&lt;p&gt;Binomial is a polynomial consisting of two terms.&lt;/p&gt;&lt;p&gt;The following is an example of a binomial:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To check a solution means to substitute it&lt;/p&gt;&lt;p&gt;for the variable in the original equation&lt;/p&gt;&lt;p&gt;and simplify both sides. The solution is correct&lt;/p&gt;&lt;p&gt;when the result is a true statement such as %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;0 = 0&apos;.</comment>
        <translation>&lt;p&gt;To check a solution means to substitute it&lt;/p&gt;&lt;p&gt;for the variable in the original equation&lt;/p&gt;&lt;p&gt;and simplify both sides. The solution is correct&lt;/p&gt;&lt;p&gt;when the result is a true statement such as %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Circle is the set of all points in a plane&lt;/p&gt;&lt;p&gt;that lie at the same distance from one fixed point,&lt;/p&gt;&lt;p&gt;the centre of the circle.&lt;/p&gt;&lt;p&gt;The equation&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;describes the circle of radius %2&lt;/p&gt;&lt;p&gt;whose centre is the point %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation, %2 is &apos;r&apos; and %3 is &apos;(A, B)&apos;.</comment>
        <translation>&lt;p&gt;Circle is the set of all points in a plane&lt;/p&gt;&lt;p&gt;that lie at the same distance from one fixed point,&lt;/p&gt;&lt;p&gt;the centre of the circle.&lt;/p&gt;&lt;p&gt;The equation&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;describes the circle of radius %2&lt;/p&gt;&lt;p&gt;whose centre is the point %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Coefficient is the numerical factor of a term.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Coefficient is the numerical factor of a term.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;For example:&lt;/p&gt;&lt;p&gt;%1 the coefficient of %2 is %3&lt;/p&gt;&lt;p&gt;%4 the coefficient of %5 is %6&lt;/p&gt;</source>
        <comment>NOTE: %1 and %4 are only empty steps, do not change them. %2 is &apos;-3xy&apos;, %3 is &apos;-3&apos;, %5 is &apos;abc&apos; and %6 is &apos;1&apos;.</comment>
        <translation>&lt;p&gt;For example:&lt;/p&gt;&lt;p&gt;%1 the coefficient of %2 is %3&lt;/p&gt;&lt;p&gt;%4 the coefficient of %5 is %6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Completing the square is the process&lt;/p&gt;&lt;p&gt;of finding the number required&lt;/p&gt;&lt;p&gt;to make a polynomial a perfect square trinomial&lt;/p&gt;&lt;p&gt;(i.e. a trinomial that can be expressed&lt;/p&gt;&lt;p&gt;as the square of a binomial).&lt;/p&gt;&lt;p&gt;For example, if we add %1 to %2,&lt;/p&gt;&lt;p&gt;the resulting trinomial %3&lt;/p&gt; &lt;p&gt;can be expressed as a perfect square (complete square).&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;3&apos;, %2, %3 and %4 are expressions.</comment>
        <translation>&lt;p&gt;Completing the square is the process&lt;/p&gt;&lt;p&gt;of finding the number required&lt;/p&gt;&lt;p&gt;to make a polynomial a perfect square trinomial&lt;/p&gt;&lt;p&gt;(i.e. a trinomial that can be expressed&lt;/p&gt;&lt;p&gt;as the square of a binomial).&lt;/p&gt;&lt;p&gt;For example, if we add %1 to %2,&lt;/p&gt;&lt;p&gt;the resulting trinomial %3&lt;/p&gt; &lt;p&gt;can be expressed as a perfect square (complete square).&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The complex conjugate of a complex number %1&lt;/p&gt;&lt;p&gt;is the complex number %2:&lt;/p&gt;&lt;p&gt;it has the same real part&lt;/p&gt;&lt;p&gt;and the opposite imaginary part.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are expressions.</comment>
        <translation>&lt;p&gt;The complex conjugate of a complex number %1&lt;/p&gt;&lt;p&gt;is the complex number %2:&lt;/p&gt;&lt;p&gt;it has the same real part&lt;/p&gt;&lt;p&gt;and the opposite imaginary part.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Complex fraction is a fraction whose numerator,&lt;/p&gt;&lt;p&gt;denominator, or both contain a fraction.&lt;/p&gt;&lt;p&gt;The following is an example of a complex fraction:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;Complex fraction is a fraction whose numerator,&lt;/p&gt;&lt;p&gt;denominator, or both contain a fraction.&lt;/p&gt;&lt;p&gt;The following is an example of a complex fraction:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Complex number is a number of the form %1,&lt;/p&gt;&lt;p&gt;where %2 and %3 are real numbers&lt;/p&gt;&lt;p&gt;and %4 is the imaginary unit, the square root of %5.&lt;/p&gt;&lt;p&gt;The following is an example of a complex number:&lt;/p&gt;&lt;p&gt;%6.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %6 are expressions, %2 is &apos;a&apos;, %3 is &apos;b&apos;, %4 is &apos;i&apos; and %5 is &apos;(-1)&apos;.</comment>
        <translation>&lt;p&gt;Complex number is a number of the form %1,&lt;/p&gt;&lt;p&gt;where %2 and %3 are real numbers&lt;/p&gt;&lt;p&gt;and %4 is the imaginary unit, the square root of %5.&lt;/p&gt;&lt;p&gt;The following is an example of a complex number:&lt;/p&gt;&lt;p&gt;%6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Constant is a quantity whose value does not change.&lt;/p&gt;&lt;p&gt;Every number is a constant, for example&lt;/p&gt;&lt;p&gt;%1, %2 and %3.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are numbers.</comment>
        <translation>&lt;p&gt;Constant is a quantity whose value does not change.&lt;/p&gt;&lt;p&gt;Every number is a constant, for example&lt;/p&gt;&lt;p&gt;%1, %2 and %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Coordinates are the numbers that give the position of a point.&lt;/p&gt;&lt;p&gt;In the plane a point has two coordinates:&lt;/p&gt;&lt;p&gt;the x-coordinate is its distance from the y-axis&lt;/p&gt;&lt;p&gt;(positive to the right, negative to the left) and&lt;/p&gt;&lt;p&gt;the y-coordinate is its distance from the x-axis&lt;/p&gt;&lt;p&gt;(positive above, negative below).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Coordinates are the numbers that give the position of a point.&lt;/p&gt;&lt;p&gt;In the plane a point has two coordinates:&lt;/p&gt;&lt;p&gt;the x-coordinate is its distance from the y-axis&lt;/p&gt;&lt;p&gt;(positive to the right, negative to the left) and&lt;/p&gt;&lt;p&gt;the y-coordinate is its distance from the x-axis&lt;/p&gt;&lt;p&gt;(positive above, negative below).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The cube of a number is the number&lt;/p&gt;&lt;p&gt;used three times as a factor,&lt;/p&gt;&lt;p&gt;that is, the number raised to the power 3.&lt;/p&gt;&lt;p&gt;%1 is the cube of %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression and %2 is &apos;x&apos;.</comment>
        <translation>&lt;p&gt;The cube of a number is the number&lt;/p&gt;&lt;p&gt;used three times as a factor,&lt;/p&gt;&lt;p&gt;that is, the number raised to the power 3.&lt;/p&gt;&lt;p&gt;%1 is the cube of %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The degree of a term is the sum of the exponents&lt;/p&gt;&lt;p&gt;of its variables. The degree of a polynomial&lt;/p&gt;&lt;p&gt;is the highest degree of its terms.&lt;/p&gt;&lt;p&gt;The degree of %1 is %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression and %2 is a number.</comment>
        <translation>&lt;p&gt;The degree of a term is the sum of the exponents&lt;/p&gt;&lt;p&gt;of its variables. The degree of a polynomial&lt;/p&gt;&lt;p&gt;is the highest degree of its terms.&lt;/p&gt;&lt;p&gt;The degree of %1 is %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Denominator is the part of a fraction&lt;/p&gt;&lt;p&gt;below the fraction bar: the number or expression&lt;/p&gt;&lt;p&gt;by which the numerator is divided.&lt;/p&gt;&lt;p&gt;The denominator of %1 is %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are expressions.</comment>
        <translation>&lt;p&gt;Denominator is the part of a fraction&lt;/p&gt;&lt;p&gt;below the fraction bar: the number or expression&lt;/p&gt;&lt;p&gt;by which the numerator is divided.&lt;/p&gt;&lt;p&gt;The denominator of %1 is %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To distribute means to apply an operation&lt;/p&gt;&lt;p&gt;to each part of a sum or of a product separately.&lt;/p&gt;&lt;p&gt;Multiplication distributes over addition:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;and a power distributes over a product:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are equations.</comment>
        <translation>&lt;p&gt;To distribute means to apply an operation&lt;/p&gt;&lt;p&gt;to each part of a sum or of a product separately.&lt;/p&gt;&lt;p&gt;Multiplication distributes over addition:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;and a power distributes over a product:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Dividend is the number or expression&lt;/p&gt;&lt;p&gt;that is divided by another one.&lt;/p&gt;&lt;p&gt;In %1 the dividend is %2 and the divisor is %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression, %2 is &apos;a&apos; and %3 is &apos;b&apos;.</comment>
        <translation>&lt;p&gt;Dividend is the number or expression&lt;/p&gt;&lt;p&gt;that is divided by another one.&lt;/p&gt;&lt;p&gt;In %1 the dividend is %2 and the divisor is %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Divisor is the number or expression&lt;/p&gt;&lt;p&gt;by which another one is divided.&lt;/p&gt;&lt;p&gt;In %1 the divisor is %2 and the dividend is %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression, %2 is &apos;b&apos; and %3 is &apos;a&apos;.</comment>
        <translation>&lt;p&gt;Divisor is the number or expression&lt;/p&gt;&lt;p&gt;by which another one is divided.&lt;/p&gt;&lt;p&gt;In %1 the divisor is %2 and the dividend is %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Ellipse is the set of all points in a plane&lt;/p&gt;&lt;p&gt;for which the sum of the distances&lt;/p&gt;&lt;p&gt;to two fixed points (the foci) is the same.&lt;/p&gt;&lt;p&gt;With positive numbers m and n its equation can be written as&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;Ellipse is the set of all points in a plane&lt;/p&gt;&lt;p&gt;for which the sum of the distances&lt;/p&gt;&lt;p&gt;to two fixed points (the foci) is the same.&lt;/p&gt;&lt;p&gt;With positive numbers m and n its equation can be written as&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Equation is a statement that two expressions are equal,&lt;/p&gt;&lt;p&gt;written with the equal sign between them.&lt;/p&gt;&lt;p&gt;The following is an example of an equation:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;Equation is a statement that two expressions are equal,&lt;/p&gt;&lt;p&gt;written with the equal sign between them.&lt;/p&gt;&lt;p&gt;The following is an example of an equation:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To evaluate an expression means to find its value&lt;/p&gt;&lt;p&gt;by carrying out the operations it contains.&lt;/p&gt;</source>
        <translation>&lt;p&gt;To evaluate an expression means to find its value&lt;/p&gt;&lt;p&gt;by carrying out the operations it contains.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To expand an expression means to remove its brackets&lt;/p&gt;&lt;p&gt;by multiplying out its products and powers&lt;/p&gt;&lt;p&gt;and to write it as a sum of terms.&lt;/p&gt;&lt;p&gt;For example:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are equations.</comment>
        <translation>&lt;p&gt;To expand an expression means to remove its brackets&lt;/p&gt;&lt;p&gt;by multiplying out its products and powers&lt;/p&gt;&lt;p&gt;and to write it as a sum of terms.&lt;/p&gt;&lt;p&gt;For example:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A variable is said to be explicitly expressed if:&lt;/p&gt;</source>
        <translation>&lt;p&gt;A variable is said to be explicitly expressed if:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 - it is &apos;alone&apos; on one side of an equation and&lt;/p&gt;&lt;p&gt;%2 - it is not present on the other side of the equation.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are only empty spaces, do not change them.</comment>
        <translation>&lt;p&gt;%1 - it is &apos;alone&apos; on one side of an equation and&lt;/p&gt;&lt;p&gt;%2 - it is not present on the other side of the equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the following equation variable %1 is explicitly expressed:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;x&apos; and %2 is an equation.</comment>
        <translation>&lt;p&gt;In the following equation variable %1 is explicitly expressed:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A numerical coefficient in a term is said to be explicitly expressed if:&lt;/p&gt;</source>
        <translation>&lt;p&gt;A numerical coefficient in a term is said to be explicitly expressed if:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 - it is the only numerical factor within the term and&lt;/p&gt; &lt;p&gt;%2 - it is placed in front of all variable factors&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are only empty spaces, do not change them.</comment>
        <translation>&lt;p&gt;%1 - it is the only numerical factor within the term and&lt;/p&gt; &lt;p&gt;%2 - it is placed in front of all variable factors&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the following examples numerical coefficients are explicitly expressed:&lt;/p&gt;&lt;p&gt;%1, %2, %3&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are coefficient expressions.</comment>
        <translation>&lt;p&gt;In the following examples numerical coefficients are explicitly expressed:&lt;/p&gt;&lt;p&gt;%1, %2, %3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A power is written in explicit form&lt;/p&gt;&lt;p&gt;when its exponent is written as a product,&lt;/p&gt;&lt;p&gt;so that the power shows as a power of a power,&lt;/p&gt;&lt;p&gt;for example as a square:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are equations.</comment>
        <translation>&lt;p&gt;A power is written in explicit form&lt;/p&gt;&lt;p&gt;when its exponent is written as a product,&lt;/p&gt;&lt;p&gt;so that the power shows as a power of a power,&lt;/p&gt;&lt;p&gt;for example as a square:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Exponent is the number written above and to the right&lt;/p&gt;&lt;p&gt;of the base of a power. A whole exponent tells&lt;/p&gt;&lt;p&gt;how many times the base is used as a factor.&lt;/p&gt;&lt;p&gt;In %1 the exponent is %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression and %2 is &apos;5&apos;.</comment>
        <translation>&lt;p&gt;Exponent is the number written above and to the right&lt;/p&gt;&lt;p&gt;of the base of a power. A whole exponent tells&lt;/p&gt;&lt;p&gt;how many times the base is used as a factor.&lt;/p&gt;&lt;p&gt;In %1 the exponent is %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Exponential equation is an equation&lt;/p&gt;&lt;p&gt;in which the variable appears in an exponent.&lt;/p&gt;&lt;p&gt;The following is an example of an exponential equation:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;Exponential equation is an equation&lt;/p&gt;&lt;p&gt;in which the variable appears in an exponent.&lt;/p&gt;&lt;p&gt;The following is an example of an exponential equation:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To exponentiate means to raise a number or expression,&lt;/p&gt;&lt;p&gt;the base, to a power: for a whole exponent,&lt;/p&gt;&lt;p&gt;to multiply the base by itself&lt;/p&gt;&lt;p&gt;as many times as the exponent says.&lt;/p&gt;</source>
        <translation>&lt;p&gt;To exponentiate means to raise a number or expression,&lt;/p&gt;&lt;p&gt;the base, to a power: for a whole exponent,&lt;/p&gt;&lt;p&gt;to multiply the base by itself&lt;/p&gt;&lt;p&gt;as many times as the exponent says.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Expression is a combination of numbers, variables&lt;/p&gt;&lt;p&gt;and operations (addition, subtraction, multiplication,&lt;/p&gt;&lt;p&gt;division, powers and roots) that stands for a value.&lt;/p&gt;&lt;p&gt;Unlike an equation, an expression has no equal sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Expression is a combination of numbers, variables&lt;/p&gt;&lt;p&gt;and operations (addition, subtraction, multiplication,&lt;/p&gt;&lt;p&gt;division, powers and roots) that stands for a value.&lt;/p&gt;&lt;p&gt;Unlike an equation, an expression has no equal sign.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Factors are the numbers or expressions&lt;/p&gt;&lt;p&gt;that are multiplied together to form a product.&lt;/p&gt;&lt;p&gt;The factors of %1 are %2, %3 and %4.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2, %3 and %4 are expressions.</comment>
        <translation>&lt;p&gt;Factors are the numbers or expressions&lt;/p&gt;&lt;p&gt;that are multiplied together to form a product.&lt;/p&gt;&lt;p&gt;The factors of %1 are %2, %3 and %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To factor a number or an expression means&lt;/p&gt;&lt;p&gt;to write it as a product of its factors.&lt;/p&gt;&lt;p&gt;For example:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are equations.</comment>
        <translation>&lt;p&gt;To factor a number or an expression means&lt;/p&gt;&lt;p&gt;to write it as a product of its factors.&lt;/p&gt;&lt;p&gt;For example:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;False statement is a relation that is never true,&lt;/p&gt;&lt;p&gt;whatever values its variables take, for example %1.&lt;/p&gt;&lt;p&gt;An equation that simplifies to a false statement&lt;/p&gt;&lt;p&gt;has no solution.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;False statement is a relation that is never true,&lt;/p&gt;&lt;p&gt;whatever values its variables take, for example %1.&lt;/p&gt;&lt;p&gt;An equation that simplifies to a false statement&lt;/p&gt;&lt;p&gt;has no solution.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Fraction %1 is the quotient of two numbers or expressions,&lt;/p&gt;&lt;p&gt;written one above the other with a fraction bar between them.&lt;/p&gt;&lt;p&gt;The denominator %2 can not be equal to zero.&lt;/p&gt;&lt;p&gt;The following is another example of a fraction:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 are expressions and %2 is &apos;b&apos;.</comment>
        <translation>&lt;p&gt;Fraction %1 is the quotient of two numbers or expressions,&lt;/p&gt;&lt;p&gt;written one above the other with a fraction bar between them.&lt;/p&gt;&lt;p&gt;The denominator %2 can not be equal to zero.&lt;/p&gt;&lt;p&gt;The following is another example of a fraction:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Greatest Common Factor (GCF) of a sequence of terms&lt;/p&gt;&lt;p&gt;is the largest term that divides&lt;/p&gt;&lt;p&gt;each of them exactly.&lt;/p&gt;&lt;p&gt;For example, the GCF of:&lt;/p&gt;&lt;p&gt;%1 and %2&lt;/p&gt;&lt;p&gt;is %3.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are expressions.</comment>
        <translation>&lt;p&gt;The Greatest Common Factor (GCF) of a sequence of terms&lt;/p&gt;&lt;p&gt;is the largest term that divides&lt;/p&gt;&lt;p&gt;each of them exactly.&lt;/p&gt;&lt;p&gt;For example, the GCF of:&lt;/p&gt;&lt;p&gt;%1 and %2&lt;/p&gt;&lt;p&gt;is %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An equation is in graphable form&lt;/p&gt;&lt;p&gt;when it is written in a form that %1 can draw,&lt;/p&gt;&lt;p&gt;such as the standard equation of a line or a circle.&lt;/p&gt;&lt;p&gt;For example, the equation&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;in graphable form is the circle&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of the program, %2 and %3 are equations.</comment>
        <translation>&lt;p&gt;An equation is in graphable form&lt;/p&gt;&lt;p&gt;when it is written in a form that %1 can draw,&lt;/p&gt;&lt;p&gt;such as the standard equation of a line or a circle.&lt;/p&gt;&lt;p&gt;For example, the equation&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;in graphable form is the circle&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Horizontal: Parallel to the horizon.&lt;/p&gt;&lt;p&gt;A horizontal line is parallel to the x-axis;&lt;/p&gt;&lt;p&gt;all its points have the same y-coordinate,&lt;/p&gt;&lt;p&gt;so its equation has the form y = c.&lt;/p&gt;</source>
        <comment>NOTE: &apos;Parallel&apos; refers to a &apos;line&apos; so take this into account to define the gender.</comment>
        <translation>&lt;p&gt;Horizontal: Parallel to the horizon.&lt;/p&gt;&lt;p&gt;A horizontal line is parallel to the x-axis;&lt;/p&gt;&lt;p&gt;all its points have the same y-coordinate,&lt;/p&gt;&lt;p&gt;so its equation has the form y = c.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Hyperbola is the set of all points in a plane&lt;/p&gt;&lt;p&gt;for which the difference of the distances&lt;/p&gt;&lt;p&gt;to two fixed points (the foci) is the same.&lt;/p&gt;&lt;p&gt;With positive numbers m and n its equation can be written as&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;(its branches open to the left and to the right) or&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;(its branches open upwards and downwards).&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are equations.</comment>
        <translation>&lt;p&gt;Hyperbola is the set of all points in a plane&lt;/p&gt;&lt;p&gt;for which the difference of the distances&lt;/p&gt;&lt;p&gt;to two fixed points (the foci) is the same.&lt;/p&gt;&lt;p&gt;With positive numbers m and n its equation can be written as&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;(its branches open to the left and to the right) or&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;(its branches open upwards and downwards).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The imaginary unit %1 is the number&lt;/p&gt;&lt;p&gt;whose square is equal to %2.&lt;/p&gt;&lt;p&gt;It is not a real number: the square of a real number&lt;/p&gt;&lt;p&gt;is never negative.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;i&apos; and %2 is &apos;(-(1))&apos;.</comment>
        <translation>&lt;p&gt;The imaginary unit %1 is the number&lt;/p&gt;&lt;p&gt;whose square is equal to %2.&lt;/p&gt;&lt;p&gt;It is not a real number: the square of a real number&lt;/p&gt;&lt;p&gt;is never negative.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Inequality is a statement that compares two expressions&lt;/p&gt;&lt;p&gt;with one of the signs %1&lt;/p&gt;&lt;p&gt;in place of the equal sign.&lt;/p&gt;&lt;p&gt;The following is an example of an inequality:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the list of inequality signs and %2 is an inequality.</comment>
        <translation>&lt;p&gt;Inequality is a statement that compares two expressions&lt;/p&gt;&lt;p&gt;with one of the signs %1&lt;/p&gt;&lt;p&gt;in place of the equal sign.&lt;/p&gt;&lt;p&gt;The following is an example of an inequality:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Integers are the whole numbers:&lt;/p&gt;&lt;p&gt;the positive whole numbers, zero&lt;/p&gt;&lt;p&gt;and the negative whole numbers:&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;</source>
        <comment>NOTE: %1 is the list of integers.</comment>
        <translation>&lt;p&gt;Integers are the whole numbers:&lt;/p&gt;&lt;p&gt;the positive whole numbers, zero&lt;/p&gt;&lt;p&gt;and the negative whole numbers:&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Least Common Multiple (%1) of a sequence of terms&lt;/p&gt;&lt;p&gt;is the smallest term that can be divided&lt;/p&gt;&lt;p&gt;by each of them exactly.&lt;/p&gt;&lt;p&gt;For example, the %2 of:&lt;/p&gt;&lt;p&gt;%3 and %4&lt;/p&gt;&lt;p&gt;is %5.&lt;/p&gt;&lt;p&gt;The Least Common Denominator (%6) is the %7 of all the denominators.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the Least Common Multiple acronym. %3, %4 and %5 are expressions. %6 and %7 are the Least Common Denominator acronym.</comment>
        <translation>&lt;p&gt;The Least Common Multiple (%1) of a sequence of terms&lt;/p&gt;&lt;p&gt;is the smallest term that can be divided&lt;/p&gt;&lt;p&gt;by each of them exactly.&lt;/p&gt;&lt;p&gt;For example, the %2 of:&lt;/p&gt;&lt;p&gt;%3 and %4&lt;/p&gt;&lt;p&gt;is %5.&lt;/p&gt;&lt;p&gt;The Least Common Denominator (%6) is the %7 of all the denominators.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The leading coefficient of a polynomial&lt;/p&gt;&lt;p&gt;is the coefficient of its term of highest degree,&lt;/p&gt;&lt;p&gt;the first term when the polynomial is written&lt;/p&gt;&lt;p&gt;in descending powers of its variable.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The leading coefficient of a polynomial&lt;/p&gt;&lt;p&gt;is the coefficient of its term of highest degree,&lt;/p&gt;&lt;p&gt;the first term when the polynomial is written&lt;/p&gt;&lt;p&gt;in descending powers of its variable.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Like factors are factors with the same base.&lt;/p&gt;&lt;p&gt;They can be combined into one power&lt;/p&gt;&lt;p&gt;by adding their exponents.&lt;/p&gt;&lt;p&gt;%1 and %2 are like factors.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are expressions.</comment>
        <translation>&lt;p&gt;Like factors are factors with the same base.&lt;/p&gt;&lt;p&gt;They can be combined into one power&lt;/p&gt;&lt;p&gt;by adding their exponents.&lt;/p&gt;&lt;p&gt;%1 and %2 are like factors.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Like terms are terms that contain the same variables&lt;/p&gt;&lt;p&gt;raised to the same powers; they differ&lt;/p&gt;&lt;p&gt;at most in their numerical coefficients&lt;/p&gt;&lt;p&gt;and can be combined by adding the coefficients.&lt;/p&gt;&lt;p&gt;%1 and %2 are like terms.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are expressions.</comment>
        <translation>&lt;p&gt;Like terms are terms that contain the same variables&lt;/p&gt;&lt;p&gt;raised to the same powers; they differ&lt;/p&gt;&lt;p&gt;at most in their numerical coefficients&lt;/p&gt;&lt;p&gt;and can be combined by adding the coefficients.&lt;/p&gt;&lt;p&gt;%1 and %2 are like terms.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A straight line is the graph of a linear equation&lt;/p&gt;&lt;p&gt;in two variables. Every line that is not vertical&lt;/p&gt;&lt;p&gt;has an equation of the form&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;where a is its slope and b is its y-intercept.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;A straight line is the graph of a linear equation&lt;/p&gt;&lt;p&gt;in two variables. Every line that is not vertical&lt;/p&gt;&lt;p&gt;has an equation of the form&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;where a is its slope and b is its y-intercept.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Literal is a letter that stands for a number.&lt;/p&gt;&lt;p&gt;In %1 the literal is %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Literal is a letter that stands for a number.&lt;/p&gt;&lt;p&gt;In %1 the literal is %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Monomial is a polynomial consisting of one term:&lt;/p&gt;&lt;p&gt;a number, a variable, or a product of a number&lt;/p&gt;&lt;p&gt;and variables with whole non-negative exponents.&lt;/p&gt;&lt;p&gt;The following is an example of a monomial:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;Monomial is a polynomial consisting of one term:&lt;/p&gt;&lt;p&gt;a number, a variable, or a product of a number&lt;/p&gt;&lt;p&gt;and variables with whole non-negative exponents.&lt;/p&gt;&lt;p&gt;The following is an example of a monomial:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Non-linear equation is an equation that is not linear:&lt;/p&gt;&lt;p&gt;a variable appears in it with an exponent other than 1,&lt;/p&gt;&lt;p&gt;in a denominator, under a radical or in a function.&lt;/p&gt;&lt;p&gt;The following is an example of a non-linear equation:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;Non-linear equation is an equation that is not linear:&lt;/p&gt;&lt;p&gt;a variable appears in it with an exponent other than 1,&lt;/p&gt;&lt;p&gt;in a denominator, under a radical or in a function.&lt;/p&gt;&lt;p&gt;The following is an example of a non-linear equation:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numerator is the part of a fraction&lt;/p&gt;&lt;p&gt;above the fraction bar: the number or expression&lt;/p&gt;&lt;p&gt;that is divided by the denominator.&lt;/p&gt;&lt;p&gt;The numerator of %1 is %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are expressions.</comment>
        <translation>&lt;p&gt;Numerator is the part of a fraction&lt;/p&gt;&lt;p&gt;above the fraction bar: the number or expression&lt;/p&gt;&lt;p&gt;that is divided by the denominator.&lt;/p&gt;&lt;p&gt;The numerator of %1 is %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Parabola is the set of all points in a plane&lt;/p&gt;&lt;p&gt;at the same distance from a fixed point (the focus)&lt;/p&gt;&lt;p&gt;and from a fixed line (the directrix);&lt;/p&gt;&lt;p&gt;it is the graph of a quadratic function.&lt;/p&gt;&lt;p&gt;The parabola&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;has its vertex at the point (-a, b).&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;Parabola is the set of all points in a plane&lt;/p&gt;&lt;p&gt;at the same distance from a fixed point (the focus)&lt;/p&gt;&lt;p&gt;and from a fixed line (the directrix);&lt;/p&gt;&lt;p&gt;it is the graph of a quadratic function.&lt;/p&gt;&lt;p&gt;The parabola&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;has its vertex at the point (-a, b).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Perfect square is a number or an expression&lt;/p&gt;&lt;p&gt;that is the square of another number or expression.&lt;/p&gt;&lt;p&gt;For example, %1 is the square of 5&lt;/p&gt;&lt;p&gt;and %2 is a perfect square.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are expressions.</comment>
        <translation>&lt;p&gt;Perfect square is a number or an expression&lt;/p&gt;&lt;p&gt;that is the square of another number or expression.&lt;/p&gt;&lt;p&gt;For example, %1 is the square of 5&lt;/p&gt;&lt;p&gt;and %2 is a perfect square.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A point of the plane is given&lt;/p&gt;&lt;p&gt;by an ordered pair of coordinates %1.&lt;/p&gt;&lt;p&gt;The point %2 lies %3 units to the right of the y-axis&lt;/p&gt;&lt;p&gt;and %4 units above the x-axis.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;(x,y)&apos;, %2 is &apos;(2,3)&apos;, %3 is &apos;2&apos; and %4 is &apos;3&apos;.</comment>
        <translation>&lt;p&gt;A point of the plane is given&lt;/p&gt;&lt;p&gt;by an ordered pair of coordinates %1.&lt;/p&gt;&lt;p&gt;The point %2 lies %3 units to the right of the y-axis&lt;/p&gt;&lt;p&gt;and %4 units above the x-axis.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Polynomial is a sum of terms, each of them a number&lt;/p&gt;&lt;p&gt;or a product of a number and variables&lt;/p&gt;&lt;p&gt;with whole non-negative exponents.&lt;/p&gt;&lt;p&gt;The following is an example of a polynomial:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;Polynomial is a sum of terms, each of them a number&lt;/p&gt;&lt;p&gt;or a product of a number and variables&lt;/p&gt;&lt;p&gt;with whole non-negative exponents.&lt;/p&gt;&lt;p&gt;The following is an example of a polynomial:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Power is a product of equal factors,&lt;/p&gt;&lt;p&gt;written as a base with an exponent.&lt;/p&gt;&lt;p&gt;The power %1 is the base a&lt;/p&gt;&lt;p&gt;used five times as a factor.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;Power is a product of equal factors,&lt;/p&gt;&lt;p&gt;written as a base with an exponent.&lt;/p&gt;&lt;p&gt;The power %1 is the base a&lt;/p&gt;&lt;p&gt;used five times as a factor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Prime number is a whole number greater than %1&lt;/p&gt;&lt;p&gt;that can be divided exactly only by %2 and by itself.&lt;/p&gt;&lt;p&gt;The first prime numbers are %3, ...&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are &apos;1&apos; and %3 is a list of prime numbers.</comment>
        <translation>&lt;p&gt;Prime number is a whole number greater than %1&lt;/p&gt;&lt;p&gt;that can be divided exactly only by %2 and by itself.&lt;/p&gt;&lt;p&gt;The first prime numbers are %3, ...&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product is the result of multiplying&lt;/p&gt;&lt;p&gt;numbers or expressions, its factors.&lt;/p&gt;&lt;p&gt;The following are examples of products:&lt;/p&gt;&lt;p&gt;%1, %2, %3.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are expressions.</comment>
        <translation>&lt;p&gt;Product is the result of multiplying&lt;/p&gt;&lt;p&gt;numbers or expressions, its factors.&lt;/p&gt;&lt;p&gt;The following are examples of products:&lt;/p&gt;&lt;p&gt;%1, %2, %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Quadratic equation is an equation of the second degree:&lt;/p&gt;&lt;p&gt;it can be written so that one side is zero&lt;/p&gt;&lt;p&gt;and the highest power of the variable on the other side is 2.&lt;/p&gt;&lt;p&gt;The following is an example of a quadratic equation:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;Quadratic equation is an equation of the second degree:&lt;/p&gt;&lt;p&gt;it can be written so that one side is zero&lt;/p&gt;&lt;p&gt;and the highest power of the variable on the other side is 2.&lt;/p&gt;&lt;p&gt;The following is an example of a quadratic equation:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Radical expression is a mathematical expression&lt;/p&gt;&lt;p&gt;containing at least one radical sign.&lt;/p&gt;&lt;p&gt;The following is an example of a radical expression:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;Radical expression is a mathematical expression&lt;/p&gt;&lt;p&gt;containing at least one radical sign.&lt;/p&gt;&lt;p&gt;The following is an example of a radical expression:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The index of a radical is the small number&lt;/p&gt;&lt;p&gt;written over the radical sign; it tells which root is taken.&lt;/p&gt;&lt;p&gt;The index of %1 is %2.&lt;/p&gt;&lt;p&gt;A square root has the index 2, which is usually not written.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression and %2 is &apos;3&apos;.</comment>
        <translation>&lt;p&gt;The index of a radical is the small number&lt;/p&gt;&lt;p&gt;written over the radical sign; it tells which root is taken.&lt;/p&gt;&lt;p&gt;The index of %1 is %2.&lt;/p&gt;&lt;p&gt;A square root has the index 2, which is usually not written.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Radical equation is an equation&lt;/p&gt;&lt;p&gt;in which the variable appears under a radical sign.&lt;/p&gt;&lt;p&gt;The following is an example of a radical equation:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;Radical equation is an equation&lt;/p&gt;&lt;p&gt;in which the variable appears under a radical sign.&lt;/p&gt;&lt;p&gt;The following is an example of a radical equation:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Radicand is the number or expression&lt;/p&gt;&lt;p&gt;under the radical sign.&lt;/p&gt;&lt;p&gt;The radicand of %1 is %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression and %2 is &apos;a&apos;.</comment>
        <translation>&lt;p&gt;Radicand is the number or expression&lt;/p&gt;&lt;p&gt;under the radical sign.&lt;/p&gt;&lt;p&gt;The radicand of %1 is %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Rational number is any number that can be written in the form&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;where %2 and %3 are integers and %4 is not equal to zero.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression containing a rational number. %2 is &apos;a&apos; and %3 and %4 are &apos;b&apos;.</comment>
        <translation>&lt;p&gt;Rational number is any number that can be written in the form&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;where %2 and %3 are integers and %4 is not equal to zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Rational expression is any expression&lt;/p&gt;&lt;p&gt;that evaluates into a rational number.&lt;/p&gt;&lt;p&gt;The following are examples of a rational number&lt;/p&gt;&lt;p&gt;and a rational expression:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt; &lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are expressions.</comment>
        <translation>&lt;p&gt;Rational expression is any expression&lt;/p&gt;&lt;p&gt;that evaluates into a rational number.&lt;/p&gt;&lt;p&gt;The following are examples of a rational number&lt;/p&gt;&lt;p&gt;and a rational expression:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt; &lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To rationalize the denominator of a fraction means&lt;/p&gt;&lt;p&gt;to rewrite the fraction so that its denominator&lt;/p&gt;&lt;p&gt;contains no radical (or no imaginary unit),&lt;/p&gt;&lt;p&gt;by multiplying its numerator and its denominator&lt;/p&gt;&lt;p&gt;by the same suitable expression.&lt;/p&gt;</source>
        <translation>&lt;p&gt;To rationalize the denominator of a fraction means&lt;/p&gt;&lt;p&gt;to rewrite the fraction so that its denominator&lt;/p&gt;&lt;p&gt;contains no radical (or no imaginary unit),&lt;/p&gt;&lt;p&gt;by multiplying its numerator and its denominator&lt;/p&gt;&lt;p&gt;by the same suitable expression.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Real numbers are all the numbers that can be written&lt;/p&gt;&lt;p&gt;as decimals: the rational numbers together with&lt;/p&gt;&lt;p&gt;the irrational numbers, such as the square root of 2 or pi.&lt;/p&gt;&lt;p&gt;Each real number is a point of the number line.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Real numbers are all the numbers that can be written&lt;/p&gt;&lt;p&gt;as decimals: the rational numbers together with&lt;/p&gt;&lt;p&gt;the irrational numbers, such as the square root of 2 or pi.&lt;/p&gt;&lt;p&gt;Each real number is a point of the number line.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The real part of a complex number&lt;/p&gt;&lt;p&gt;is its term without the imaginary unit.&lt;/p&gt;&lt;p&gt;%1 is the real part of %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are expressions.</comment>
        <translation>&lt;p&gt;The real part of a complex number&lt;/p&gt;&lt;p&gt;is its term without the imaginary unit.&lt;/p&gt;&lt;p&gt;%1 is the real part of %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The reciprocal of a number %1,&lt;/p&gt;&lt;p&gt;where %2 is not equal to %3, is the number %4:&lt;/p&gt;&lt;p&gt;the number whose product with it is 1.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %4 are expressions, %2 is &apos;x&apos; and %3 is &apos;0&apos;.</comment>
        <translation>&lt;p&gt;The reciprocal of a number %1,&lt;/p&gt;&lt;p&gt;where %2 is not equal to %3, is the number %4:&lt;/p&gt;&lt;p&gt;the number whose product with it is 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The n-th root %1 of a number&lt;/p&gt;&lt;p&gt;is the number that gives %2&lt;/p&gt;&lt;p&gt;when it is raised to the power n.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression and %2 is &apos;a&apos;.</comment>
        <translation>&lt;p&gt;The n-th root %1 of a number&lt;/p&gt;&lt;p&gt;is the number that gives %2&lt;/p&gt;&lt;p&gt;when it is raised to the power n.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To simplify an expression means to rewrite it&lt;/p&gt;&lt;p&gt;in an equal but simpler form, by carrying out&lt;/p&gt;&lt;p&gt;its operations, combining like terms&lt;/p&gt;&lt;p&gt;and reducing its fractions.&lt;/p&gt;</source>
        <translation>&lt;p&gt;To simplify an expression means to rewrite it&lt;/p&gt;&lt;p&gt;in an equal but simpler form, by carrying out&lt;/p&gt;&lt;p&gt;its operations, combining like terms&lt;/p&gt;&lt;p&gt;and reducing its fractions.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The slope of a line tells how steep it is:&lt;/p&gt;&lt;p&gt;it is the change of y divided by the change of x&lt;/p&gt;&lt;p&gt;between any two points of the line.&lt;/p&gt;&lt;p&gt;A rising line has a positive slope,&lt;/p&gt;&lt;p&gt;a horizontal line the slope zero.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The slope of a line tells how steep it is:&lt;/p&gt;&lt;p&gt;it is the change of y divided by the change of x&lt;/p&gt;&lt;p&gt;between any two points of the line.&lt;/p&gt;&lt;p&gt;A rising line has a positive slope,&lt;/p&gt;&lt;p&gt;a horizontal line the slope zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve an equation or an inequality means&lt;/p&gt;&lt;p&gt;to find all the values of its variable&lt;/p&gt;&lt;p&gt;that make it a true statement.&lt;/p&gt;</source>
        <translation>&lt;p&gt;To solve an equation or an inequality means&lt;/p&gt;&lt;p&gt;to find all the values of its variable&lt;/p&gt;&lt;p&gt;that make it a true statement.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square of a number is the number&lt;/p&gt;&lt;p&gt;multiplied by itself,&lt;/p&gt;&lt;p&gt;that is, the number raised to the power 2.&lt;/p&gt;&lt;p&gt;%1 is the square of %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression and %2 is &apos;a&apos;.</comment>
        <translation>&lt;p&gt;The square of a number is the number&lt;/p&gt;&lt;p&gt;multiplied by itself,&lt;/p&gt;&lt;p&gt;that is, the number raised to the power 2.&lt;/p&gt;&lt;p&gt;%1 is the square of %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Term is a number, a variable, or a product or quotient&lt;/p&gt;&lt;p&gt;of numbers and variables. In a sum the terms are&lt;/p&gt;&lt;p&gt;the parts separated by plus and minus signs.&lt;/p&gt;&lt;p&gt;The following are examples of terms:&lt;/p&gt;&lt;p&gt;%1, %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are expressions.</comment>
        <translation>&lt;p&gt;Term is a number, a variable, or a product or quotient&lt;/p&gt;&lt;p&gt;of numbers and variables. In a sum the terms are&lt;/p&gt;&lt;p&gt;the parts separated by plus and minus signs.&lt;/p&gt;&lt;p&gt;The following are examples of terms:&lt;/p&gt;&lt;p&gt;%1, %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Trinomial is a polynomial consisting of three terms.&lt;/p&gt;&lt;p&gt;The following is an example of a trinomial:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;Trinomial is a polynomial consisting of three terms.&lt;/p&gt;&lt;p&gt;The following is an example of a trinomial:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;True statement is a relation that is always true,&lt;/p&gt;&lt;p&gt;whatever values its variables take, for example %1.&lt;/p&gt;&lt;p&gt;An equation that simplifies to a true statement&lt;/p&gt;&lt;p&gt;is satisfied by every value of its variable.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;True statement is a relation that is always true,&lt;/p&gt;&lt;p&gt;whatever values its variables take, for example %1.&lt;/p&gt;&lt;p&gt;An equation that simplifies to a true statement&lt;/p&gt;&lt;p&gt;is satisfied by every value of its variable.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Variable is a letter that stands for&lt;/p&gt;&lt;p&gt;an unknown or changing number.&lt;/p&gt;&lt;p&gt;Variables are usually written as letters such as %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a list of letters.</comment>
        <translation>&lt;p&gt;Variable is a letter that stands for&lt;/p&gt;&lt;p&gt;an unknown or changing number.&lt;/p&gt;&lt;p&gt;Variables are usually written as letters such as %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertical means perpendicular to the horizon.&lt;/p&gt;&lt;p&gt;A vertical line is parallel to the y-axis;&lt;/p&gt;&lt;p&gt;all its points have the same x-coordinate,&lt;/p&gt;&lt;p&gt;so its equation has the form x = c.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vertical means perpendicular to the horizon.&lt;/p&gt;&lt;p&gt;A vertical line is parallel to the y-axis;&lt;/p&gt;&lt;p&gt;all its points have the same x-coordinate,&lt;/p&gt;&lt;p&gt;so its equation has the form x = c.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An x-intercept of a graph is a point&lt;/p&gt;&lt;p&gt;where the graph meets the x-axis.&lt;/p&gt;&lt;p&gt;Its y-coordinate is %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;0&apos;.</comment>
        <translation>&lt;p&gt;An x-intercept of a graph is a point&lt;/p&gt;&lt;p&gt;where the graph meets the x-axis.&lt;/p&gt;&lt;p&gt;Its y-coordinate is %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A y-intercept of a graph is a point&lt;/p&gt;&lt;p&gt;where the graph meets the y-axis.&lt;/p&gt;&lt;p&gt;Its x-coordinate is %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;0&apos;.</comment>
        <translation>&lt;p&gt;A y-intercept of a graph is a point&lt;/p&gt;&lt;p&gt;where the graph meets the y-axis.&lt;/p&gt;&lt;p&gt;Its x-coordinate is %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zero product theorem: when the product&lt;/p&gt;&lt;p&gt;of two numbers %1 and %2 is zero,&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;then at least one of them is zero:&lt;/p&gt;&lt;p&gt;%4 or %5.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;a&apos;, %2 is &apos;b&apos;, %3 is &apos;ab = 0&apos;, %4 is &apos;a = 0&apos; and %5 is &apos;b = 0&apos;.</comment>
        <translation>&lt;p&gt;Zero product theorem: when the product&lt;/p&gt;&lt;p&gt;of two numbers %1 and %2 is zero,&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;then at least one of them is zero:&lt;/p&gt;&lt;p&gt;%4 or %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Acute angle is an angle&lt;/p&gt;&lt;p&gt;that is smaller than %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is 90 degrees.</comment>
        <translation>&lt;p&gt;Acute angle is an angle&lt;/p&gt;&lt;p&gt;that is smaller than %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Right triangle is a triangle&lt;/p&gt;&lt;p&gt;with one angle of %1 (a right angle).&lt;/p&gt;&lt;p&gt;The side opposite the right angle is the hypotenuse,&lt;/p&gt;&lt;p&gt;the other two sides are the legs.&lt;/p&gt;</source>
        <comment>NOTE: %1 is 90 degrees.</comment>
        <translation>&lt;p&gt;Right triangle is a triangle&lt;/p&gt;&lt;p&gt;with one angle of %1 (a right angle).&lt;/p&gt;&lt;p&gt;The side opposite the right angle is the hypotenuse,&lt;/p&gt;&lt;p&gt;the other two sides are the legs.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse trigonometric functions&lt;/p&gt;&lt;p&gt;arcsin, arccos and arctan give back the angle&lt;/p&gt;&lt;p&gt;whose sine, cosine or tangent is a given number.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The inverse trigonometric functions&lt;/p&gt;&lt;p&gt;arcsin, arccos and arctan give back the angle&lt;/p&gt;&lt;p&gt;whose sine, cosine or tangent is a given number.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;arcsin is the inverse function of the sine function.&lt;/p&gt;&lt;p&gt;This means that if %1 is a value between %2 and %3, then&lt;/p&gt;&lt;p&gt;arcsin(sin %4) = %5 and sin(arcsin %6) = %7&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;x&apos;, %2 is 0 degrees, %3 is 90 degrees and %4, %5, %6 and %7 are &apos;x&apos;.</comment>
        <translation>&lt;p&gt;arcsin is the inverse function of the sine function.&lt;/p&gt;&lt;p&gt;This means that if %1 is a value between %2 and %3, then&lt;/p&gt;&lt;p&gt;arcsin(sin %4) = %5 and sin(arcsin %6) = %7&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;arccos is the inverse function of the cosine function.&lt;/p&gt;&lt;p&gt;This means that if %1 is a value between %2 and %3, then&lt;/p&gt;&lt;p&gt;arccos(cos %4) = %5 and cos(arccos %6) = %7&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;x&apos;, %2 is 0 degrees, %3 is 90 degrees and %4, %5, %6 and %7 are &apos;x&apos;.</comment>
        <translation>&lt;p&gt;arccos is the inverse function of the cosine function.&lt;/p&gt;&lt;p&gt;This means that if %1 is a value between %2 and %3, then&lt;/p&gt;&lt;p&gt;arccos(cos %4) = %5 and cos(arccos %6) = %7&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;arctan is the inverse function of the tangent function.&lt;/p&gt;&lt;p&gt;This means that if %1 is a value between %2 and %3, then&lt;/p&gt;&lt;p&gt;arctan(tan %4) = %5 and tan(arctan %6) = %7&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;x&apos;, %2 is 0 degrees, %3 is 90 degrees and %4, %5, %6 and %7 are &apos;x&apos;.</comment>
        <translation>&lt;p&gt;arctan is the inverse function of the tangent function.&lt;/p&gt;&lt;p&gt;This means that if %1 is a value between %2 and %3, then&lt;/p&gt;&lt;p&gt;arctan(tan %4) = %5 and tan(arctan %6) = %7&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Linear equation is an equation of the first degree.&lt;/p&gt;&lt;p&gt;It can be written in the form %1,&lt;/p&gt;&lt;p&gt;where %2 and %3 are numbers, %2 not equal to zero,&lt;/p&gt;&lt;p&gt;and %4 is the variable.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;mx + c = 0&apos;, %2 is &apos;m&apos;, %3 is &apos;c&apos; and %4 is &apos;x&apos;.</comment>
        <translation>&lt;p&gt;Linear equation is an equation of the first degree.&lt;/p&gt;&lt;p&gt;It can be written in the form %1,&lt;/p&gt;&lt;p&gt;where %2 and %3 are numbers, %2 not equal to zero,&lt;/p&gt;&lt;p&gt;and %4 is the variable.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Mixed number is a whole number and a proper fraction&lt;/p&gt;&lt;p&gt;written side by side; it stands for their sum.&lt;/p&gt;&lt;p&gt;The mixed number %1 is %2 plus three fifths.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a mixed number and %2 is &apos;2&apos;.</comment>
        <translation>&lt;p&gt;Mixed number is a whole number and a proper fraction&lt;/p&gt;&lt;p&gt;written side by side; it stands for their sum.&lt;/p&gt;&lt;p&gt;The mixed number %1 is %2 plus three fifths.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Linear inequality is an inequality of the first degree:&lt;/p&gt;&lt;p&gt;its variable appears only with the exponent 1.&lt;/p&gt;&lt;p&gt;The following is an example of a linear inequality:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an inequality.</comment>
        <translation>&lt;p&gt;Linear inequality is an inequality of the first degree:&lt;/p&gt;&lt;p&gt;its variable appears only with the exponent 1.&lt;/p&gt;&lt;p&gt;The following is an example of a linear inequality:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Non-linear inequality is an inequality that is not linear:&lt;/p&gt;&lt;p&gt;its variable appears with an exponent other than 1,&lt;/p&gt;&lt;p&gt;in a denominator, under a radical or in a function.&lt;/p&gt;&lt;p&gt;The following is an example of a non-linear inequality:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an inequality.</comment>
        <translation>&lt;p&gt;Non-linear inequality is an inequality that is not linear:&lt;/p&gt;&lt;p&gt;its variable appears with an exponent other than 1,&lt;/p&gt;&lt;p&gt;in a denominator, under a radical or in a function.&lt;/p&gt;&lt;p&gt;The following is an example of a non-linear inequality:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Diameter of a circle is a straight line segment&lt;/p&gt;&lt;p&gt;that passes through the centre&lt;/p&gt;&lt;p&gt;and has both its ends on the circle.&lt;/p&gt;&lt;p&gt;Its length is twice the radius.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Diameter of a circle is a straight line segment&lt;/p&gt;&lt;p&gt;that passes through the centre&lt;/p&gt;&lt;p&gt;and has both its ends on the circle.&lt;/p&gt;&lt;p&gt;Its length is twice the radius.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sequence is an ordered list of numbers,&lt;/p&gt;&lt;p&gt;its terms: the first term, the second term, and so on.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sequence is an ordered list of numbers,&lt;/p&gt;&lt;p&gt;its terms: the first term, the second term, and so on.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An arithmetic progression is a sequence for which&lt;/p&gt;&lt;p&gt;the difference between any two successive terms&lt;/p&gt;&lt;p&gt;in the sequence is a constant.&lt;/p&gt;&lt;p&gt;Specifically, given the arithmetic progression&lt;/p&gt;&lt;p&gt; %1 &lt;/p&gt;&lt;p&gt;the difference between any two consecutive&lt;/p&gt;&lt;p&gt;terms will be a constant:&lt;/p&gt;&lt;p&gt; %2. &lt;/p&gt;&lt;p&gt;This constant %3 is called the&lt;/p&gt;&lt;p&gt;arithmetic distance of the progression.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are expressions and %3 is &apos;d&apos;.</comment>
        <translation>&lt;p&gt;An arithmetic progression is a sequence for which&lt;/p&gt;&lt;p&gt;the difference between any two successive terms&lt;/p&gt;&lt;p&gt;in the sequence is a constant.&lt;/p&gt;&lt;p&gt;Specifically, given the arithmetic progression&lt;/p&gt;&lt;p&gt; %1 &lt;/p&gt;&lt;p&gt;the difference between any two consecutive&lt;/p&gt;&lt;p&gt;terms will be a constant:&lt;/p&gt;&lt;p&gt; %2. &lt;/p&gt;&lt;p&gt;This constant %3 is called the&lt;/p&gt;&lt;p&gt;arithmetic distance of the progression.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A geometric progression is a sequence for which&lt;/p&gt;&lt;p&gt;the ratio between any two successive terms&lt;/p&gt;&lt;p&gt;in the sequence is a constant.&lt;/p&gt;&lt;p&gt;Specifically, given the geometric progression&lt;/p&gt;&lt;p&gt; %1 &lt;/p&gt;&lt;p&gt;the ratio between any two consecutive&lt;/p&gt;&lt;p&gt;terms will be a constant:&lt;/p&gt;&lt;p&gt; %2. &lt;/p&gt;&lt;p&gt;This constant %3 is called the&lt;/p&gt;&lt;p&gt;geometric ratio of the progression.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are expressions and %3 is &apos;r&apos;.</comment>
        <translation>&lt;p&gt;A geometric progression is a sequence for which&lt;/p&gt;&lt;p&gt;the ratio between any two successive terms&lt;/p&gt;&lt;p&gt;in the sequence is a constant.&lt;/p&gt;&lt;p&gt;Specifically, given the geometric progression&lt;/p&gt;&lt;p&gt; %1 &lt;/p&gt;&lt;p&gt;the ratio between any two consecutive&lt;/p&gt;&lt;p&gt;terms will be a constant:&lt;/p&gt;&lt;p&gt; %2. &lt;/p&gt;&lt;p&gt;This constant %3 is called the&lt;/p&gt;&lt;p&gt;geometric ratio of the progression.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The mean (average) of a data set&lt;/p&gt;&lt;p&gt;is the sum of its values&lt;/p&gt;&lt;p&gt;divided by the number of values.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The mean (average) of a data set&lt;/p&gt;&lt;p&gt;is the sum of its values&lt;/p&gt;&lt;p&gt;divided by the number of values.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The median of a data set is its middle value&lt;/p&gt;&lt;p&gt;when the values are arranged in order.&lt;/p&gt;&lt;p&gt;For an even number of values it is the mean&lt;/p&gt;&lt;p&gt;of the two middle values.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The median of a data set is its middle value&lt;/p&gt;&lt;p&gt;when the values are arranged in order.&lt;/p&gt;&lt;p&gt;For an even number of values it is the mean&lt;/p&gt;&lt;p&gt;of the two middle values.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The mode of a data set is the value&lt;/p&gt;&lt;p&gt;that occurs most often. A data set&lt;/p&gt;&lt;p&gt;can have more than one mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The mode of a data set is the value&lt;/p&gt;&lt;p&gt;that occurs most often. A data set&lt;/p&gt;&lt;p&gt;can have more than one mode.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The range of a data set is the difference&lt;/p&gt;&lt;p&gt;between its largest and its smallest value.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The range of a data set is the difference&lt;/p&gt;&lt;p&gt;between its largest and its smallest value.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The standard deviation of a data set measures&lt;/p&gt;&lt;p&gt;how far its values typically lie from the mean.&lt;/p&gt;&lt;p&gt;It is the square root of the variance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The standard deviation of a data set measures&lt;/p&gt;&lt;p&gt;how far its values typically lie from the mean.&lt;/p&gt;&lt;p&gt;It is the square root of the variance.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variance of a data set is the mean&lt;/p&gt;&lt;p&gt;of the squares of the differences&lt;/p&gt;&lt;p&gt;between each value and the mean of the set.&lt;/p&gt;&lt;p&gt;For a sample, the sum of these squares is divided&lt;/p&gt;&lt;p&gt;by one less than the number of values.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The variance of a data set is the mean&lt;/p&gt;&lt;p&gt;of the squares of the differences&lt;/p&gt;&lt;p&gt;between each value and the mean of the set.&lt;/p&gt;&lt;p&gt;For a sample, the sum of these squares is divided&lt;/p&gt;&lt;p&gt;by one less than the number of values.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The coefficient of variation of a data set&lt;/p&gt;&lt;p&gt;is its standard deviation divided by its mean,&lt;/p&gt;&lt;p&gt;often written as a percentage. It compares the spread&lt;/p&gt;&lt;p&gt;of data sets whose values differ in size.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The coefficient of variation of a data set&lt;/p&gt;&lt;p&gt;is its standard deviation divided by its mean,&lt;/p&gt;&lt;p&gt;often written as a percentage. It compares the spread&lt;/p&gt;&lt;p&gt;of data sets whose values differ in size.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Data set is a collection of values&lt;/p&gt;&lt;p&gt;gathered by measuring, counting or observing,&lt;/p&gt;&lt;p&gt;for example the test scores of a class.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Data set is a collection of values&lt;/p&gt;&lt;p&gt;gathered by measuring, counting or observing,&lt;/p&gt;&lt;p&gt;for example the test scores of a class.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LCD</source>
        <comment>NOTE: &apos;LCD&apos; is the acronym for &apos;Least Common Denominator&apos;. Please use the corresponding acronym for your language.</comment>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCM</source>
        <comment>NOTE: &apos;LCM&apos; is the acronym for &apos;Least Common Multiple&apos;. Please use the corresponding acronym for your language.</comment>
        <translation>LCM</translation>
    </message>
</context>
<context>
    <name>DefinitionWidget</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>DocumentTransfer</name>
    <message>
        <source>The address is not complete.</source>
        <translation>The address is not complete.</translation>
    </message>
</context>
<context>
    <name>EnabledFeaturesDialog</name>
    <message>
        <source>Enabled Features</source>
        <translation>Enabled Features</translation>
    </message>
    <message>
        <source>Usage levels</source>
        <translation>Usage levels</translation>
    </message>
    <message>
        <source>All features</source>
        <translation>All features</translation>
    </message>
    <message>
        <source>Neither show steps nor explanations</source>
        <translation>Neither show steps nor explanations</translation>
    </message>
    <message>
        <source>Do not show final solution</source>
        <translation>Do not show final solution</translation>
    </message>
    <message>
        <source>Disable &apos;Transformation&apos; menu</source>
        <extracomment>NOTE: Make sure that &apos;Transformation&apos; is translated the same way as it was in the MENU Context</extracomment>
        <translation>Disable &apos;Transformation&apos; menu</translation>
    </message>
    <message>
        <source>Other options</source>
        <extracomment>NOTE: Title for the &quot;other options&quot; group of options.</extracomment>
        <translation>Other options</translation>
    </message>
    <message>
        <source>Enable saving files</source>
        <translation>Enable saving files</translation>
    </message>
    <message>
        <source>Enable printing</source>
        <translation>Enable printing</translation>
    </message>
    <message>
        <source>Enable saving settings</source>
        <translation>Enable saving settings</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ExamGradeReportEmail</name>
    <message>
        <source>Teacher:</source>
        <translation>Teacher:</translation>
    </message>
    <message>
        <source>Exam:</source>
        <translation>Exam:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Student:</translation>
    </message>
    <message>
        <source>Student score:</source>
        <translation>Student score:</translation>
    </message>
    <message>
        <source>Date of submission:</source>
        <translation>Date of submission:</translation>
    </message>
</context>
<context>
    <name>ExamPublisher</name>
    <message>
        <source>%1 FTP password for %2@%3</source>
        <translation>%1 FTP password for %2@%3</translation>
    </message>
</context>
<context>
    <name>ExplainWidget</name>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>ExplanationAbsoluteValue</name>
    <message>
        <source>&lt;p&gt;In order to calculate the modulus (absolute value)&lt;/p&gt;&lt;p&gt;of a &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex number&lt;/a&gt; %1,&lt;/p&gt;&lt;p&gt;we need to apply the following formula:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following equation &apos;A + B*&apos;img&apos;&apos;, %2 represents the following equation &apos;A + Bi = sqrt( A^2 + B^2 )&apos;.</comment>
        <translation>&lt;p&gt;In order to calculate the modulus (absolute value)&lt;/p&gt;&lt;p&gt;of a &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex number&lt;/a&gt; %1,&lt;/p&gt;&lt;p&gt;we need to apply the following formula:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#ABSOLUTE&quot;&gt;absolute value&lt;/a&gt; of a &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is the product of the absolute values of its factors,&lt;/p&gt;&lt;p&gt;and every power of the &lt;a href = &quot;#IMAGINARY_UNIT&quot;&gt;imaginary unit&lt;/a&gt; %1&lt;/p&gt;&lt;p&gt;has the absolute value 1:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the imaginary unit &apos;i&apos;, %2 represents the following equation &apos;|A*i^q| = |A|&apos; or &apos;|(A*i)^q| = |A|^q&apos;.</comment>
        <translation>&lt;p&gt;The &lt;a href = &quot;#ABSOLUTE&quot;&gt;absolute value&lt;/a&gt; of a &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is the product of the absolute values of its factors,&lt;/p&gt;&lt;p&gt;and every power of the &lt;a href = &quot;#IMAGINARY_UNIT&quot;&gt;imaginary unit&lt;/a&gt; %1&lt;/p&gt;&lt;p&gt;has the absolute value 1:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to apply the following definition&lt;/p&gt;&lt;p&gt;of the &lt;a href = &quot;#ABSOLUTE&quot;&gt;absolute&lt;/a&gt; value of a number:&lt;/p&gt;&lt;p&gt;%1, if %2&lt;/p&gt;&lt;p&gt;%3, if %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following equation &apos;|x|=x&apos;, %2 represents the following equation &apos;x&gt;=0&apos;, %3 represents the following equation &apos;-x&apos; and %4 represents the following equation &apos;x&lt;0&apos;.</comment>
        <translation>&lt;p&gt;We need to apply the following definition&lt;/p&gt;&lt;p&gt;of the &lt;a href = &quot;#ABSOLUTE&quot;&gt;absolute&lt;/a&gt; value of a number:&lt;/p&gt;&lt;p&gt;%1, if %2&lt;/p&gt;&lt;p&gt;%3, if %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; an absolute value &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;of the form %1,&lt;/p&gt;&lt;p&gt;we should consider the following two cases:&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following equation &apos;|a|=b&apos;</comment>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; an absolute value &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;of the form %1,&lt;/p&gt;&lt;p&gt;we should consider the following two cases:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;case 1: %1,&lt;/p&gt;&lt;p&gt;case 2: %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following equation &apos;a=b&apos; and %2 represents the following equation &apos;-(a)=b&apos;.</comment>
        <translation>&lt;p&gt;case 1: %1,&lt;/p&gt;&lt;p&gt;case 2: %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; an absolute value &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;of the form %1,&lt;/p&gt;&lt;p&gt;we should consider the following four cases:&lt;/p&gt;&lt;p&gt;case 1: %2,&lt;/p&gt;&lt;p&gt;case 2: %3,&lt;/p&gt;&lt;p&gt;case 3: %4,&lt;/p&gt;&lt;p&gt;case 4: %5.&lt;/p&gt;&lt;p&gt;However, since case 1 is equal to case 4&lt;/p&gt;&lt;p&gt;and case 2 is equal to case 3,&lt;/p&gt;&lt;p&gt;we only consider cases 1 and 3.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following equation &apos;|a| = |b|&apos;, %2 represents the following equation &apos;a = b&apos;, %3 represents the following equation &apos;a = -(b)&apos;, %4 represents the following equation &apos;-(a) = b&apos; and %5 represents the following equation &apos;-(a) = -(b)&apos;.</comment>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; an absolute value &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;of the form %1,&lt;/p&gt;&lt;p&gt;we should consider the following four cases:&lt;/p&gt;&lt;p&gt;case 1: %2,&lt;/p&gt;&lt;p&gt;case 2: %3,&lt;/p&gt;&lt;p&gt;case 3: %4,&lt;/p&gt;&lt;p&gt;case 4: %5.&lt;/p&gt;&lt;p&gt;However, since case 1 is equal to case 4&lt;/p&gt;&lt;p&gt;and case 2 is equal to case 3,&lt;/p&gt;&lt;p&gt;we only consider cases 1 and 3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationAuxiliary</name>
    <message>
        <source>&lt;p&gt;The following are such factors:&lt;/p&gt;</source>
        <translation>&lt;p&gt;The following are such factors:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following are such terms:&lt;/p&gt;</source>
        <translation>&lt;p&gt;The following are such terms:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to get rid of &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; parentheses.&lt;/p&gt;&lt;p&gt;If there is a negative sign in front of it,&lt;/p&gt;&lt;p&gt;each &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; within the expression changes sign.&lt;/p&gt;&lt;p&gt;Otherwise, the expression remains unchanged.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to get rid of &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; parentheses.&lt;/p&gt;&lt;p&gt;If there is a negative sign in front of it,&lt;/p&gt;&lt;p&gt;each &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; within the expression changes sign.&lt;/p&gt;&lt;p&gt;Otherwise, the expression remains unchanged.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, there are no negative expressions.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, there are no negative expressions.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;In our example, the following %n terms will change sign:&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;In our example, the following %n term will change sign:&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;In our example, the following %n terms will change sign:&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;In this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; we need to transform&lt;/p&gt;&lt;p&gt;some unlike &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; into &lt;a href = &quot;#LIKE_FACTORS&quot;&gt;like factors&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying one or more of the following transformations:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;or by rearranging factors within some of the terms.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity &apos;-(&apos;exp&apos;)^(2*N) = &apos;exp&apos;^(2*N)&apos;, %2 represents the following identity &apos;-(&apos;exp&apos;)^(2*N-1) = -&apos;exp&apos;^(2*N-1)&apos; and %3 represents &apos;-(&apos;exp&apos;)*-(&apos;exp&apos;) = &apos;exp&apos;*&apos;exp&apos;&apos;.</comment>
        <translation>&lt;p&gt;In this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; we need to transform&lt;/p&gt;&lt;p&gt;some unlike &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; into &lt;a href = &quot;#LIKE_FACTORS&quot;&gt;like factors&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying one or more of the following transformations:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;or by rearranging factors within some of the terms.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; we need to transform&lt;/p&gt;&lt;p&gt;some unlike &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; into &lt;a href = &quot;#LIKE_TERMS&quot;&gt;like terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying one or more of the following transformations:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;or by rearranging factors within some of the terms.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity &apos;-(&apos;exp&apos;)^(2*N) = &apos;exp&apos;^(2*N)&apos;, %2 represents the following identity &apos;-(&apos;exp&apos;)^(2*N-1) = -&apos;exp&apos;^(2*N-1)&apos; and %3 represents &apos;-(&apos;exp&apos;)*-(&apos;exp&apos;) = &apos;exp&apos;*&apos;exp&apos;&apos;.</comment>
        <translation>&lt;p&gt;In this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; we need to transform&lt;/p&gt;&lt;p&gt;some unlike &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; into &lt;a href = &quot;#LIKE_TERMS&quot;&gt;like terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying one or more of the following transformations:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;or by rearranging factors within some of the terms.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationCheckSolution</name>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#CHECK&quot;&gt;check&lt;/a&gt; the solution,&lt;/p&gt;&lt;p&gt;we first need to substitute it into the original &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, %1 will be replaced by %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of the variable and %2 the value of the variable.</comment>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#CHECK&quot;&gt;check&lt;/a&gt; the solution,&lt;/p&gt;&lt;p&gt;we first need to substitute it into the original &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, %1 will be replaced by %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#CHECK&quot;&gt;check&lt;/a&gt; the solution,&lt;/p&gt;&lt;p&gt;we first need to substitute it into the original system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#CHECK&quot;&gt;check&lt;/a&gt; the solution,&lt;/p&gt;&lt;p&gt;we first need to substitute it into the original system.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %1 will be replace by %2&lt;/p&gt;&lt;p&gt;and variable %3 will be replace by %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 are the name of variables and %2 and %4 the value of those variables.</comment>
        <translation>&lt;p&gt;In our example, &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %1 will be replace by %2&lt;/p&gt;&lt;p&gt;and variable %3 will be replace by %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %1 will be replace by %2,&lt;/p&gt;&lt;p&gt;variable %3 will be replaced by %4 and&lt;/p&gt;&lt;p&gt;variable %5 will be replaced by %6.&lt;/p&gt;</source>
        <comment>NOTE: %1, %3 and %5 are the name of variables and %2, %4 and %6 the value of those variables.</comment>
        <translation>&lt;p&gt;In our example, &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %1 will be replace by %2,&lt;/p&gt;&lt;p&gt;variable %3 will be replaced by %4 and&lt;/p&gt;&lt;p&gt;variable %5 will be replaced by %6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Multiple solutions need to be &lt;a href = &quot;#CHECK&quot;&gt;checked&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In order to check %1,&lt;/p&gt;&lt;p&gt;we first need to substitute it into the original &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %2 will be replaced by %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a phrase like &apos;the first solution&apos;, translated in context &apos;ExplanationGeneral&apos;. %2 is the name of the variable and %3 is the value of the variable.</comment>
        <translation>&lt;p&gt;Multiple solutions need to be &lt;a href = &quot;#CHECK&quot;&gt;checked&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In order to check %1,&lt;/p&gt;&lt;p&gt;we first need to substitute it into the original &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %2 will be replaced by %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#CHECK&quot;&gt;check&lt;/a&gt; which solution intervals are valid,&lt;/p&gt;&lt;p&gt;we first need to choose a value from the leftmost interval&lt;/p&gt;&lt;p&gt;and substitute it in the original &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %1 will be replaced by %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of the variable and %2 is the value of the variable.</comment>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#CHECK&quot;&gt;check&lt;/a&gt; which solution intervals are valid,&lt;/p&gt;&lt;p&gt;we first need to choose a value from the leftmost interval&lt;/p&gt;&lt;p&gt;and substitute it in the original &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %1 will be replaced by %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This is the preliminary solution&lt;/p&gt;&lt;p&gt;for the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We still need to verify if it is the actual solution&lt;/p&gt;&lt;p&gt;of the given inequality.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This is the preliminary solution&lt;/p&gt;&lt;p&gt;for the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We still need to verify if it is the actual solution&lt;/p&gt;&lt;p&gt;of the given inequality.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;This is the preliminary solution&lt;/p&gt;&lt;p&gt;for the given %n &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We still need to verify if it is the actual solution&lt;/p&gt;&lt;p&gt;of the given equations.&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of equations, you should remove the &apos;%n&apos; and use &apos;equations&apos; or &apos;equation&apos;.</comment>
        <translation>
            <numerusform>&lt;p&gt;This is the preliminary solution&lt;/p&gt;&lt;p&gt;for the given &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We still need to verify if it is the actual solution&lt;/p&gt;&lt;p&gt;of the given equation.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;This is the preliminary solution&lt;/p&gt;&lt;p&gt;for the given %n &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We still need to verify if it is the actual solution&lt;/p&gt;&lt;p&gt;of the given equations.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;This is the preliminary solution set&lt;/p&gt;&lt;p&gt;for the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We still need to verify if all of its elements&lt;/p&gt;&lt;p&gt;are actual solutions of the given inequality.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This is the preliminary solution set&lt;/p&gt;&lt;p&gt;for the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We still need to verify if all of its elements&lt;/p&gt;&lt;p&gt;are actual solutions of the given inequality.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;This is the preliminary solution set&lt;/p&gt;&lt;p&gt;for the given %n &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We still need to verify if all of its elements&lt;/p&gt;&lt;p&gt;are actual solutions of the given equations.&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of equations, you should remove the &apos;%n&apos; and use &apos;equations&apos; or &apos;equation&apos;.</comment>
        <translation>
            <numerusform>&lt;p&gt;This is the preliminary solution set&lt;/p&gt;&lt;p&gt;for the given &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We still need to verify if all of its elements&lt;/p&gt;&lt;p&gt;are actual solutions of the given equation.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;This is the preliminary solution set&lt;/p&gt;&lt;p&gt;for the given %n &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We still need to verify if all of its elements&lt;/p&gt;&lt;p&gt;are actual solutions of the given equations.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to start the solution &lt;a href = &quot;#CHECK&quot;&gt;check&lt;/a&gt; process,&lt;/p&gt;&lt;p&gt;we first copy the given &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to start the solution &lt;a href = &quot;#CHECK&quot;&gt;check&lt;/a&gt; process,&lt;/p&gt;&lt;p&gt;we first copy the given &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to start the solution &lt;a href = &quot;#CHECK&quot;&gt;check&lt;/a&gt; process,&lt;/p&gt;&lt;p&gt;we first copy the given set of &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to start the solution &lt;a href = &quot;#CHECK&quot;&gt;check&lt;/a&gt; process,&lt;/p&gt;&lt;p&gt;we first copy the given set of &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to start the solution &lt;a href = &quot;#CHECK&quot;&gt;check&lt;/a&gt; process,&lt;/p&gt;&lt;p&gt;we first copy the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to start the solution &lt;a href = &quot;#CHECK&quot;&gt;check&lt;/a&gt; process,&lt;/p&gt;&lt;p&gt;we first copy the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value is rejected:&lt;/p&gt;&lt;p&gt;it is not a solution of the original &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The value is rejected:&lt;/p&gt;&lt;p&gt;it is not a solution of the original &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value %1 is rejected:&lt;/p&gt;&lt;p&gt;it is not a solution of the original &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the value that was substituted for the variable.</comment>
        <translation>&lt;p&gt;The value %1 is rejected:&lt;/p&gt;&lt;p&gt;it is not a solution of the original &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;After the substitution a logarithm has an argument&lt;/p&gt;&lt;p&gt;that is zero or negative:&lt;/p&gt;&lt;p&gt;the logarithm has no value there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;After the substitution a logarithm has an argument&lt;/p&gt;&lt;p&gt;that is zero or negative:&lt;/p&gt;&lt;p&gt;the logarithm has no value there.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;After the substitution a &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; is zero,&lt;/p&gt;&lt;p&gt;and we can not divide by zero.&lt;/p&gt;</source>
        <translation>&lt;p&gt;After the substitution a &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; is zero,&lt;/p&gt;&lt;p&gt;and we can not divide by zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;After the substitution an even root has a negative radicand:&lt;/p&gt;&lt;p&gt;it has no real value.&lt;/p&gt;</source>
        <translation>&lt;p&gt;After the substitution an even root has a negative radicand:&lt;/p&gt;&lt;p&gt;it has no real value.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;After the substitution the two sides have different values:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the relation of the two values, such as 1 = -1.</comment>
        <translation>&lt;p&gt;After the substitution the two sides have different values:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value is not a real number:&lt;/p&gt;&lt;p&gt;the two cases of an &lt;a href = &quot;#ABSOLUTE&quot;&gt;absolute&lt;/a&gt; value&lt;/p&gt;&lt;p&gt;hold for real numbers only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The value is not a real number:&lt;/p&gt;&lt;p&gt;the two cases of an &lt;a href = &quot;#ABSOLUTE&quot;&gt;absolute&lt;/a&gt; value&lt;/p&gt;&lt;p&gt;hold for real numbers only.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; %1&lt;/p&gt;&lt;p&gt;has no real solution:&lt;/p&gt;&lt;p&gt;an even power of a real number is never negative.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the equation, such as x^2 = -4.</comment>
        <translation>&lt;p&gt;The &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; %1&lt;/p&gt;&lt;p&gt;has no real solution:&lt;/p&gt;&lt;p&gt;an even power of a real number is never negative.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationConvert</name>
    <message>
        <source>&lt;p&gt;%1 is an irrational number.&lt;/p&gt;&lt;p&gt;Therefore, it has infinitely many decimal places.&lt;/p&gt;&lt;p&gt;Since we can not write all of them,&lt;/p&gt;&lt;p&gt;we approximate its real value&lt;/p&gt;&lt;p&gt;using 8 decimal places.&lt;/p&gt;&lt;p&gt;That is why we substitute %2 for %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 are either &apos;pi&apos; or &apos;e&apos; symbol and %2 is decimal representation of &apos;pi&apos; or &apos;e&apos; respectively.</comment>
        <translation>&lt;p&gt;%1 is an irrational number.&lt;/p&gt;&lt;p&gt;Therefore, it has infinitely many decimal places.&lt;/p&gt;&lt;p&gt;Since we can not write all of them,&lt;/p&gt;&lt;p&gt;we approximate its real value&lt;/p&gt;&lt;p&gt;using 8 decimal places.&lt;/p&gt;&lt;p&gt;That is why we substitute %2 for %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to convert this non-repeating decimal&lt;/p&gt;&lt;p&gt;into a &lt;a href = &quot;#RATIONAL&quot;&gt;rational&lt;/a&gt; number.&lt;/p&gt;&lt;p&gt;We do this by rewriting the number as a &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;whose &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; is the number after the decimal point&lt;/p&gt;&lt;p&gt;and whose &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; is %1,&lt;/p&gt;&lt;p&gt;where n is the number of decimal places.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following expression &apos;10^n&apos;.</comment>
        <translation>&lt;p&gt;We need to convert this non-repeating decimal&lt;/p&gt;&lt;p&gt;into a &lt;a href = &quot;#RATIONAL&quot;&gt;rational&lt;/a&gt; number.&lt;/p&gt;&lt;p&gt;We do this by rewriting the number as a &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;whose &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; is the number after the decimal point&lt;/p&gt;&lt;p&gt;and whose &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; is %1,&lt;/p&gt;&lt;p&gt;where n is the number of decimal places.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to evaluate a &lt;a href = &quot;#MIXED_NUMBER&quot;&gt;mixed number&lt;/a&gt; of the form&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;we need to apply the following identity:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following equation &apos;A*(B/C)&apos;, %2 represents the following equation &apos;A*(B/C) = (A*C + B)/C&apos;.</comment>
        <translation>&lt;p&gt;In order to evaluate a &lt;a href = &quot;#MIXED_NUMBER&quot;&gt;mixed number&lt;/a&gt; of the form&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;we need to apply the following identity:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 radians are equivalent to 180 degrees.</source>
        <comment>NOTE: %1 represents a number.</comment>
        <translation>%1 radians are equivalent to 180 degrees.</translation>
    </message>
    <message>
        <source>&lt;p&gt;An improper &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; can be written as a &lt;a href = &quot;#MIXED_NUMBER&quot;&gt;mixed number&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where A is the whole part of the quotient N/C and B its remainder.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following equation &apos;N/C = A*(B/C)&apos;.</comment>
        <translation>&lt;p&gt;An improper &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; can be written as a &lt;a href = &quot;#MIXED_NUMBER&quot;&gt;mixed number&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where A is the whole part of the quotient N/C and B its remainder.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A number in scientific notation is written as %1,&lt;/p&gt;&lt;p&gt;a number M with one non-zero digit before the decimal point&lt;/p&gt;&lt;p&gt;times a power of ten.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following expression &apos;M*10^n&apos;.</comment>
        <translation>&lt;p&gt;A number in scientific notation is written as %1,&lt;/p&gt;&lt;p&gt;a number M with one non-zero digit before the decimal point&lt;/p&gt;&lt;p&gt;times a power of ten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A number in scientific notation %1&lt;/p&gt;&lt;p&gt;is written in standard notation by moving the decimal point of M&lt;/p&gt;&lt;p&gt;n places to the right (to the left for a negative n).&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following expression &apos;M*10^n&apos;.</comment>
        <translation>&lt;p&gt;A number in scientific notation %1&lt;/p&gt;&lt;p&gt;is written in standard notation by moving the decimal point of M&lt;/p&gt;&lt;p&gt;n places to the right (to the left for a negative n).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationEquation</name>
    <message>
        <source>&lt;p&gt;Since the right side of this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; is equal to zero,&lt;/p&gt;&lt;p&gt;we can get rid of the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;a/&gt;&lt;/p&gt;&lt;p&gt;on the left side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the right side of this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; is equal to zero,&lt;/p&gt;&lt;p&gt;we can get rid of the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;a/&gt;&lt;/p&gt;&lt;p&gt;on the left side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#RADICAL_EQUATION&quot;&gt;radical equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to isolate the most &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt; &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#RADICAL_EQUATION&quot;&gt;radical equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to isolate the most &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt; &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to move all the &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; to the left side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to move all the &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; to the left side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; a system of &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by using the elimination method,&lt;/p&gt;&lt;p&gt;we need to group all the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; on one side,&lt;/p&gt;&lt;p&gt;and all the &lt;a href = &quot;#CONSTANT&quot;&gt;constant&lt;/a&gt; terms&lt;/p&gt;&lt;p&gt;on the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; a system of &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by using the elimination method,&lt;/p&gt;&lt;p&gt;we need to group all the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; on one side,&lt;/p&gt;&lt;p&gt;and all the &lt;a href = &quot;#CONSTANT&quot;&gt;constant&lt;/a&gt; terms&lt;/p&gt;&lt;p&gt;on the other side of the equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to bring this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; to &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to move all the &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; to the left side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to bring this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; to &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to move all the &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; to the left side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to bring this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; to &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to move all the &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; to the left side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to bring this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; to &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to move all the &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; to the left side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#LINEAR&quot;&gt;linear equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to group all the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; on one side,&lt;/p&gt;&lt;p&gt;and all the &lt;a href = &quot;#CONSTANT&quot;&gt;constant&lt;/a&gt; terms on the other side&lt;/p&gt;&lt;p&gt;of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#LINEAR&quot;&gt;linear equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to group all the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; on one side,&lt;/p&gt;&lt;p&gt;and all the &lt;a href = &quot;#CONSTANT&quot;&gt;constant&lt;/a&gt; terms on the other side&lt;/p&gt;&lt;p&gt;of the equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#LINEAR&quot;&gt;linear&lt;/a&gt; &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to group all the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; on one side,&lt;/p&gt;&lt;p&gt;and all the &lt;a href = &quot;#CONSTANT&quot;&gt;constant&lt;/a&gt; terms on the other side&lt;/p&gt;&lt;p&gt;of the inequality.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#LINEAR&quot;&gt;linear&lt;/a&gt; &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to group all the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; on one side,&lt;/p&gt;&lt;p&gt;and all the &lt;a href = &quot;#CONSTANT&quot;&gt;constant&lt;/a&gt; terms on the other side&lt;/p&gt;&lt;p&gt;of the inequality.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that a term changes sign when it &apos;moves&apos;&lt;/p&gt;&lt;p&gt;from one side of the equation to the other.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notice that a term changes sign when it &apos;moves&apos;&lt;/p&gt;&lt;p&gt;from one side of the equation to the other.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that a term changes sign when it &apos;moves&apos;&lt;/p&gt;&lt;p&gt;from one side of the inequality to the other.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notice that a term changes sign when it &apos;moves&apos;&lt;/p&gt;&lt;p&gt;from one side of the inequality to the other.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to remove equivalent &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that are found on both sides of this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to remove equivalent &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that are found on both sides of this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to remove equivalent &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that are found on both sides of this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to remove equivalent &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that are found on both sides of this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;In our example, there are %n such terms:&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of terms.</comment>
        <translation>
            <numerusform>&lt;p&gt;In our example, there is %n such term:&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;In our example, there are %n such terms:&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to get rid of all the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominators&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to get rid of all the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominators&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In an &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;, the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is commonly written on the left side.&lt;/p&gt;&lt;p&gt;This can be done by switching the sides of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In an &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;, the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is commonly written on the left side.&lt;/p&gt;&lt;p&gt;This can be done by switching the sides of the equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In an &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;, the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is commonly written on the left side.&lt;/p&gt;&lt;p&gt;This can be done by switching the sides of the inequality.&lt;/p&gt;&lt;p&gt;Notice that the inequality sign has changed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In an &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;, the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is commonly written on the left side.&lt;/p&gt;&lt;p&gt;This can be done by switching the sides of the inequality.&lt;/p&gt;&lt;p&gt;Notice that the inequality sign has changed.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this &lt;a href = &quot;#LINEAR&quot;&gt;linear equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to isolate the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; on the left side.&lt;/p&gt;&lt;p&gt;The first step in this procedure&lt;/p&gt;&lt;p&gt;consists of &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt;&lt;/p&gt;&lt;p&gt;the left side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In this &lt;a href = &quot;#LINEAR&quot;&gt;linear equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to isolate the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; on the left side.&lt;/p&gt;&lt;p&gt;The first step in this procedure&lt;/p&gt;&lt;p&gt;consists of &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt;&lt;/p&gt;&lt;p&gt;the left side of the equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this &lt;a href = &quot;#LINEAR_INEQUALITY&quot;&gt;linear inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to isolate the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; on the left side.&lt;/p&gt;&lt;p&gt;The first step in this procedure&lt;/p&gt;&lt;p&gt;consists of &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt;&lt;/p&gt;&lt;p&gt;the left side of the inequality.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In this &lt;a href = &quot;#LINEAR_INEQUALITY&quot;&gt;linear inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to isolate the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; on the left side.&lt;/p&gt;&lt;p&gt;The first step in this procedure&lt;/p&gt;&lt;p&gt;consists of &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt;&lt;/p&gt;&lt;p&gt;the left side of the inequality.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to isolate the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in this &lt;a href = &quot;#LINEAR&quot;&gt;linear&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to get rid of the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; that multiplies it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to isolate the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in this &lt;a href = &quot;#LINEAR&quot;&gt;linear&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to get rid of the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; that multiplies it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to isolate the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in this &lt;a href = &quot;#LINEAR&quot;&gt;linear&lt;/a&gt; &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to get rid of the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; that multiplies it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to isolate the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in this &lt;a href = &quot;#LINEAR&quot;&gt;linear&lt;/a&gt; &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to get rid of the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; that multiplies it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This can be accomplished&lt;/p&gt;&lt;p&gt;if both sides are divided by %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;This can be accomplished&lt;/p&gt;&lt;p&gt;if both sides are divided by %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that the inequality sign has changed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notice that the inequality sign has changed.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to make the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; positive,&lt;/p&gt;&lt;p&gt;we need to change the signs&lt;/p&gt;&lt;p&gt;of both sides of the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to make the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; positive,&lt;/p&gt;&lt;p&gt;we need to change the signs&lt;/p&gt;&lt;p&gt;of both sides of the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to make the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; positive,&lt;/p&gt;&lt;p&gt;we need to change the signs&lt;/p&gt;&lt;p&gt;of both sides of the &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Notice that the inequality sign has changed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to make the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; positive,&lt;/p&gt;&lt;p&gt;we need to change the signs&lt;/p&gt;&lt;p&gt;of both sides of the &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Notice that the inequality sign has changed.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to solve this &lt;a href = &quot;#NONLINEAR_INEQUALITY&quot;&gt;non-linear inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we will apply the zero product theorem.&lt;/p&gt;&lt;p&gt;That means that each &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in the original inequality&lt;/p&gt;&lt;p&gt;needs to be set to zero.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to solve this &lt;a href = &quot;#NONLINEAR_INEQUALITY&quot;&gt;non-linear inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we will apply the zero product theorem.&lt;/p&gt;&lt;p&gt;That means that each &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in the original inequality&lt;/p&gt;&lt;p&gt;needs to be set to zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;After these equations are solved,&lt;/p&gt;&lt;p&gt;we can determine the solution intervals&lt;/p&gt;&lt;p&gt;of the original inequality.&lt;/p&gt;</source>
        <translation>&lt;p&gt;After these equations are solved,&lt;/p&gt;&lt;p&gt;we can determine the solution intervals&lt;/p&gt;&lt;p&gt;of the original inequality.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, that will produce&lt;/p&gt;&lt;p&gt;one new equation that can be solved.&lt;/p&gt;&lt;p&gt;After this equation is solved,&lt;/p&gt;&lt;p&gt;we can determine the solution intervals&lt;/p&gt;&lt;p&gt;of the original inequality.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, that will produce&lt;/p&gt;&lt;p&gt;one new equation that can be solved.&lt;/p&gt;&lt;p&gt;After this equation is solved,&lt;/p&gt;&lt;p&gt;we can determine the solution intervals&lt;/p&gt;&lt;p&gt;of the original inequality.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to solve this &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we will apply the zero product theorem.&lt;/p&gt;&lt;p&gt;That means that each &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in the original equation&lt;/p&gt;&lt;p&gt;needs to be set to zero.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to solve this &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we will apply the zero product theorem.&lt;/p&gt;&lt;p&gt;That means that each &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in the original equation&lt;/p&gt;&lt;p&gt;needs to be set to zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; needs to be isolated.&lt;/p&gt;&lt;p&gt;This is accomplished&lt;/p&gt;&lt;p&gt;when both sides are &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by the &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt; of the variable&apos;s &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;which in our example, is equal to %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;In this &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; needs to be isolated.&lt;/p&gt;&lt;p&gt;This is accomplished&lt;/p&gt;&lt;p&gt;when both sides are &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by the &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt; of the variable&apos;s &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;which in our example, is equal to %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that since we exponentiated a simplified &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;with an even &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;two distinct solutions have been created.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notice that since we exponentiated a simplified &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;with an even &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;two distinct solutions have been created.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that since we exponentiated a simplified &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;with an even &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;two solutions should have been created.&lt;/p&gt;&lt;p&gt;However, since we are exponentiating number %1,&lt;/p&gt;&lt;p&gt;only one solution is created.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;0&apos;.</comment>
        <translation>&lt;p&gt;Notice that since we exponentiated a simplified &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;with an even &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;two solutions should have been created.&lt;/p&gt;&lt;p&gt;However, since we are exponentiating number %1,&lt;/p&gt;&lt;p&gt;only one solution is created.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that since we exponentiated a simplified &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;with an odd &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;only one solution has been created.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notice that since we exponentiated a simplified &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;with an odd &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;only one solution has been created.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This &lt;a href = &quot;#EXPONENTIAL_EQUATION&quot;&gt;exponential equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;can be rewritten as a non exponential one&lt;/p&gt;&lt;p&gt;because the &lt;a href = &quot;#BASE&quot;&gt;bases&lt;/a&gt; on both sides are equal.&lt;/p&gt;&lt;p&gt;That means &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt;&lt;/p&gt;&lt;p&gt;%1 and %2 can now be equated.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 represent the exponents, variable names or numbers.</comment>
        <translation>&lt;p&gt;This &lt;a href = &quot;#EXPONENTIAL_EQUATION&quot;&gt;exponential equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;can be rewritten as a non exponential one&lt;/p&gt;&lt;p&gt;because the &lt;a href = &quot;#BASE&quot;&gt;bases&lt;/a&gt; on both sides are equal.&lt;/p&gt;&lt;p&gt;That means &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt;&lt;/p&gt;&lt;p&gt;%1 and %2 can now be equated.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We can get rid of the negative sign on the left side,&lt;/p&gt;&lt;p&gt;since the right side is equal to zero.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We can get rid of the negative sign on the left side,&lt;/p&gt;&lt;p&gt;since the right side is equal to zero.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt; - %n terms %2 will be moved to the right side.&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of terms, it is used only to differentiate between singular and plural. Do NOT include it in the translation (remove it) and translate for example &quot;- term &apos;%2&apos; will be moved...&quot; or &quot; - terms &apos;%2&apos; will be moved...&quot;. %2 is a list of terms (expressions). The symbol &apos;-&apos; is used to itemize (there can be other similar strings after or before this one), do not remove this symbol.</comment>
        <translation>
            <numerusform>&lt;p&gt; - %n term %2 will be moved to the right side.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt; - %n terms %2 will be moved to the right side.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt; - %n terms %2 will be moved to the left side.&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of terms, it is used only to differentiate between singular and plural. Do NOT include it in the translation (remove it) and translate for example &quot;- term &apos;%2&apos; will be moved...&quot; or &quot; - terms &apos;%2&apos; will be moved...&quot;. %2 is a list of terms (expressions). The symbol &apos;-&apos; is used to itemize (there can be other similar strings after or before this one), do not remove this symbol.</comment>
        <translation>
            <numerusform>&lt;p&gt; - %n term %2 will be moved to the left side.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt; - %n terms %2 will be moved to the left side.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;These %n points determine %2 intervals on the number &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of points and %2 is the number of intervals (points + 1).</comment>
        <translation>
            <numerusform>&lt;p&gt;This %n point determines %2 intervals on the number &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;These %n points determine %2 intervals on the number &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;The two sides of this &lt;a href = &quot;#EXPONENTIAL_EQUATION&quot;&gt;exponential equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have equal &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt; but different &lt;a href = &quot;#BASE&quot;&gt;bases&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Powers of different positive bases are equal&lt;/p&gt;&lt;p&gt;only when the exponent %1 is equal to zero.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the exponent, an expression.</comment>
        <translation>&lt;p&gt;The two sides of this &lt;a href = &quot;#EXPONENTIAL_EQUATION&quot;&gt;exponential equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have equal &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt; but different &lt;a href = &quot;#BASE&quot;&gt;bases&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Powers of different positive bases are equal&lt;/p&gt;&lt;p&gt;only when the exponent %1 is equal to zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to equate the &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt;&lt;/p&gt;&lt;p&gt;of this &lt;a href = &quot;#EXPONENTIAL_EQUATION&quot;&gt;exponential equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we write both of its sides as powers of the same &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to equate the &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt;&lt;/p&gt;&lt;p&gt;of this &lt;a href = &quot;#EXPONENTIAL_EQUATION&quot;&gt;exponential equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we write both of its sides as powers of the same &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both sides of this &lt;a href = &quot;#EXPONENTIAL_EQUATION&quot;&gt;exponential equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have been divided by the same powers,&lt;/p&gt;&lt;p&gt;so that the powers of each &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; stand on one side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Both sides of this &lt;a href = &quot;#EXPONENTIAL_EQUATION&quot;&gt;exponential equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have been divided by the same powers,&lt;/p&gt;&lt;p&gt;so that the powers of each &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; stand on one side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We subtract the right side from both sides,&lt;/p&gt;&lt;p&gt;so that the right side becomes zero.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We subtract the right side from both sides,&lt;/p&gt;&lt;p&gt;so that the right side becomes zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both sides of the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have been multiplied by %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a number.</comment>
        <translation>&lt;p&gt;Both sides of the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have been multiplied by %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both sides of the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have been divided by %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a number.</comment>
        <translation>&lt;p&gt;Both sides of the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have been divided by %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both sides are numbers and the relation between them holds:&lt;/p&gt;&lt;p&gt;the statement is true.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Both sides are numbers and the relation between them holds:&lt;/p&gt;&lt;p&gt;the statement is true.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both sides are numbers and the relation between them does not hold:&lt;/p&gt;&lt;p&gt;the statement is false.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Both sides are numbers and the relation between them does not hold:&lt;/p&gt;&lt;p&gt;the statement is false.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the left side of this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; is equal to zero,&lt;/p&gt;&lt;p&gt;we can get rid of the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;&lt;/p&gt;&lt;p&gt;on the right side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the left side of this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; is equal to zero,&lt;/p&gt;&lt;p&gt;we can get rid of the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;&lt;/p&gt;&lt;p&gt;on the right side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the right side of this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; is equal to zero&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; on the left side is negative,&lt;/p&gt;&lt;p&gt;we can get rid of the denominator&lt;/p&gt;&lt;p&gt;if the &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; changes its sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the right side of this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; is equal to zero&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; on the left side is negative,&lt;/p&gt;&lt;p&gt;we can get rid of the denominator&lt;/p&gt;&lt;p&gt;if the &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; changes its sign.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the left side of this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; is equal to zero&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; on the right side is negative,&lt;/p&gt;&lt;p&gt;we can get rid of the denominator&lt;/p&gt;&lt;p&gt;if the &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; changes its sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the left side of this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; is equal to zero&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; on the right side is negative,&lt;/p&gt;&lt;p&gt;we can get rid of the denominator&lt;/p&gt;&lt;p&gt;if the &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; changes its sign.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the right side of this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; is equal to zero&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; on the left side is positive,&lt;/p&gt;&lt;p&gt;we can get rid of the denominator.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the right side of this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; is equal to zero&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; on the left side is positive,&lt;/p&gt;&lt;p&gt;we can get rid of the denominator.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the left side of this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; is equal to zero&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; on the right side is positive,&lt;/p&gt;&lt;p&gt;we can get rid of the denominator.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the left side of this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; is equal to zero&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; on the right side is positive,&lt;/p&gt;&lt;p&gt;we can get rid of the denominator.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#NONLINEAR_INEQUALITY&quot;&gt;non-linear inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to move all the &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; to the left side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#NONLINEAR_INEQUALITY&quot;&gt;non-linear inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to move all the &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; to the left side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to group the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; on the left side&lt;/p&gt;&lt;p&gt;and the other terms on the right side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to group the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; on the left side&lt;/p&gt;&lt;p&gt;and the other terms on the right side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#NONLINEAR_INEQUALITY&quot;&gt;non-linear inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to group the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; on the left side&lt;/p&gt;&lt;p&gt;and the other terms on the right side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#NONLINEAR_INEQUALITY&quot;&gt;non-linear inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to group the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; on the left side&lt;/p&gt;&lt;p&gt;and the other terms on the right side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This point determines %1 intervals on the number &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;2&apos;.</comment>
        <translation>&lt;p&gt;This point determines %1 intervals on the number &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationEvaluate</name>
    <message>
        <source>&lt;p&gt;In this &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;, the &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; %1&lt;/p&gt;&lt;p&gt;has been divided by the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; %2.&lt;/p&gt;</source>
        <comment>NOTE:%1 represents &apos;a&apos; and %2 &apos;b&apos; in the following equation &apos;a/b&apos;</comment>
        <translation>&lt;p&gt;In this &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;, the &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; %1&lt;/p&gt;&lt;p&gt;has been divided by the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The base %1 has been &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; %2.&lt;/p&gt;</source>
        <comment>NOTE:%1 represents &apos;a&apos; and %2 &apos;b&apos; in the following equation &apos;a^b&apos;</comment>
        <translation>&lt;p&gt;The base %1 has been &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zero is neither positive nor negative,&lt;/p&gt;&lt;p&gt;so its minus sign is dropped: %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following equation &apos;-0 = 0&apos;</comment>
        <translation>&lt;p&gt;Zero is neither positive nor negative,&lt;/p&gt;&lt;p&gt;so its minus sign is dropped: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to evaluate this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;each &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; is replaced by the value it is given.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to evaluate this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;each &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; is replaced by the value it is given.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This numerical &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; has been evaluated.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This numerical &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; has been evaluated.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationExpand</name>
    <message>
        <source>&lt;p&gt;We need to arrange this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; for expansion.&lt;/p&gt;&lt;p&gt;Commonly, the non-expandable &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; is written first.&lt;/p&gt;&lt;p&gt;In our example, the factor is %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to arrange this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; for expansion.&lt;/p&gt;&lt;p&gt;Commonly, the non-expandable &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; is written first.&lt;/p&gt;&lt;p&gt;In our example, the factor is %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to start &lt;a href = &quot;#EXPAND&quot;&gt;expanding&lt;/a&gt; this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by multiplying its first two &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; (two &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;).&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to start &lt;a href = &quot;#EXPAND&quot;&gt;expanding&lt;/a&gt; this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by multiplying its first two &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; (two &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#EXPAND&quot;&gt;expand&lt;/a&gt; this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by multiplying two &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#EXPAND&quot;&gt;expand&lt;/a&gt; this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by multiplying two &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to start &lt;a href= &quot;#EXPAND&quot;&gt;expanding&lt;/a&gt; this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by multiplying its first two &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt;&lt;/p&gt;&lt;p&gt;(a term and an &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;).&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to start &lt;a href= &quot;#EXPAND&quot;&gt;expanding&lt;/a&gt; this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by multiplying its first two &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt;&lt;/p&gt;&lt;p&gt;(a term and an &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#EXPAND&quot;&gt;expand&lt;/a&gt; this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by multiplying a term and an &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#EXPAND&quot;&gt;expand&lt;/a&gt; this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by multiplying a term and an &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; distributive property will be used:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;The following &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; distributive property will be used:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the resulting expression&lt;/p&gt;&lt;p&gt;will consist of %1 terms:&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the resulting expression&lt;/p&gt;&lt;p&gt;will consist of %1 terms:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is a product of %2 and %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a phrase like &apos;the first term&apos;, that is translated in context &apos;ExplanationGeneral&apos;. %2 and %3 are expression containing the factors to be multiplied.</comment>
        <translation>&lt;p&gt;%1 is a product of %2 and %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; a &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; a &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#CUBE&quot;&gt;cube&lt;/a&gt; a &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#CUBE&quot;&gt;cube&lt;/a&gt; a &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#EXPONENT&quot;&gt;exponentiate&lt;/a&gt; the &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#EXPONENT&quot;&gt;exponentiate&lt;/a&gt; the &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor once.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor once.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor twice.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor twice.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor three times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor three times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor four times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor four times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor five times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor five times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor six times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor six times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor seven times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor seven times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor eight times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor eight times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor nine times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor nine times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#EXPAND&quot;&gt;expand&lt;/a&gt; a &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in which the &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; is an &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;with more than two &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;First, we write the base as a factor&lt;/p&gt;&lt;p&gt;as many times as its &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#EXPAND&quot;&gt;expand&lt;/a&gt; a &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in which the &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; is an &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;with more than two &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;First, we write the base as a factor&lt;/p&gt;&lt;p&gt;as many times as its &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to multiply these &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomials&lt;/a&gt; faster,&lt;/p&gt;&lt;p&gt;we can apply the difference of two &lt;a href = &quot;#SQUARE&quot;&gt;squares&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity &apos;A^2 - B^2 = (A - B)*(A + B)&apos;</comment>
        <translation>&lt;p&gt;In order to multiply these &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomials&lt;/a&gt; faster,&lt;/p&gt;&lt;p&gt;we can apply the difference of two &lt;a href = &quot;#SQUARE&quot;&gt;squares&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor %3 times.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an empty space, do not remove it. %2 is an expression representing the base term.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 base %2 will be repeated as a factor %3 times.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationFactorize</name>
    <message>
        <source>&lt;p&gt;%1 Prime number %2 goes into %3 %4 times.&lt;/p&gt;</source>
        <comment>NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number expressions and %4 is a number counting the times that %2 goes into %3.</comment>
        <translation>&lt;p&gt;%1 Prime number %2 goes into %3 %4 times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; an &lt;a href = &quot;#INTEGER&quot;&gt;integer&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we divide it repeatedly&lt;/p&gt;&lt;p&gt;by the ascending sequence of &lt;a href = &quot;#PRIME&quot;&gt;prime&lt;/a&gt; numbers %1&lt;/p&gt;&lt;p&gt;for as long as it remains the &lt;a href = &quot;#DIVIDEND&quot;&gt;dividend&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;The number of times each prime goes into the integer&lt;/p&gt;&lt;p&gt;becomes the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; of that prime.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a sequence of numbers like &apos;(1, 3, 5, ...)&apos;</comment>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; an &lt;a href = &quot;#INTEGER&quot;&gt;integer&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we divide it repeatedly&lt;/p&gt;&lt;p&gt;by the ascending sequence of &lt;a href = &quot;#PRIME&quot;&gt;prime&lt;/a&gt; numbers %1&lt;/p&gt;&lt;p&gt;for as long as it remains the &lt;a href = &quot;#DIVIDEND&quot;&gt;dividend&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;The number of times each prime goes into the integer&lt;/p&gt;&lt;p&gt;becomes the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; of that prime.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; the &lt;a href = &quot;#GREATEST_COMMON_FACTOR&quot;&gt;GCF&lt;/a&gt; (Greatest Common Factor).&lt;/p&gt;&lt;p&gt;The resulting &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; is a &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; of the GCF&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; divided by the GCF.&lt;/p&gt;&lt;p&gt;In our example, the GCF is equal to %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; the &lt;a href = &quot;#GREATEST_COMMON_FACTOR&quot;&gt;GCF&lt;/a&gt; (Greatest Common Factor).&lt;/p&gt;&lt;p&gt;The resulting &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; is a &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; of the GCF&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; divided by the GCF.&lt;/p&gt;&lt;p&gt;In our example, the GCF is equal to %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to rewrite this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; as a complete square,&lt;/p&gt;&lt;p&gt;we need to make the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; of %1&lt;/p&gt;&lt;p&gt;be equal to %2, by &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; out the actual coefficient.&lt;/p&gt;&lt;p&gt;In our example, coefficient %3 was factored from the expression&lt;/p&gt;&lt;p&gt;containing %4 &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression, %2 is &apos;1&apos;, %3 is a sub-expression of %1, and %4 is another expression.</comment>
        <translation>&lt;p&gt;In order to rewrite this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; as a complete square,&lt;/p&gt;&lt;p&gt;we need to make the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; of %1&lt;/p&gt;&lt;p&gt;be equal to %2, by &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; out the actual coefficient.&lt;/p&gt;&lt;p&gt;In our example, coefficient %3 was factored from the expression&lt;/p&gt;&lt;p&gt;containing %4 &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; a &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to arrange its &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that &lt;a href = &quot;#DEGREE&quot;&gt;degrees&lt;/a&gt; are in descending order.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; a &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to arrange its &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that &lt;a href = &quot;#DEGREE&quot;&gt;degrees&lt;/a&gt; are in descending order.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that the leading term has been made positive&lt;/p&gt;&lt;p&gt;by inverting the trinomial&apos;s sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notice that the leading term has been made positive&lt;/p&gt;&lt;p&gt;by inverting the trinomial&apos;s sign.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The leading &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; has been made positive&lt;/p&gt;&lt;p&gt;by inverting the &lt;a ref = &quot;#TRINOMIAL&quot;&gt;trinomial&apos;s&lt;/a&gt; sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The leading &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; has been made positive&lt;/p&gt;&lt;p&gt;by inverting the &lt;a ref = &quot;#TRINOMIAL&quot;&gt;trinomial&apos;s&lt;/a&gt; sign.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; a &lt;a href = &quot;#QUADRATIC&quot;&gt;quadratic&lt;/a&gt; &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;&lt;/p&gt;&lt;p&gt;of the following form:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;we first have to make the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in the first &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; &lt;a href = &quot;#EXPLICIT_POWER&quot;&gt;explicit&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; a &lt;a href = &quot;#QUADRATIC&quot;&gt;quadratic&lt;/a&gt; &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;&lt;/p&gt;&lt;p&gt;of the following form:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;we first have to make the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in the first &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; &lt;a href = &quot;#EXPLICIT_POWER&quot;&gt;explicit&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt; by grouping.&lt;/p&gt;&lt;p&gt;The first step in this process&lt;/p&gt;&lt;p&gt;consists of splitting the middle &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; into two terms.&lt;/p&gt;&lt;p&gt;In our example, %1 has been split into %2 and %3.&lt;/p&gt;&lt;p&gt;Notice that now, there is a common &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;&lt;/p&gt;&lt;p&gt;between the first two and the last two terms.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression and %2 and %3 are part of this expression.</comment>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt; by grouping.&lt;/p&gt;&lt;p&gt;The first step in this process&lt;/p&gt;&lt;p&gt;consists of splitting the middle &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; into two terms.&lt;/p&gt;&lt;p&gt;In our example, %1 has been split into %2 and %3.&lt;/p&gt;&lt;p&gt;Notice that now, there is a common &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;&lt;/p&gt;&lt;p&gt;between the first two and the last two terms.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt; by grouping.&lt;/p&gt;&lt;p&gt;The first step in this process&lt;/p&gt;&lt;p&gt;consists of rearranging &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt; by grouping.&lt;/p&gt;&lt;p&gt;The first step in this process&lt;/p&gt;&lt;p&gt;consists of rearranging &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to rewrite it as a difference of two &lt;a href = &quot;#SQUARE&quot;&gt;squares&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to rewrite it as a difference of two &lt;a href = &quot;#SQUARE&quot;&gt;squares&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;so that the first two and the last two terms&lt;/p&gt;&lt;p&gt;become factorable &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;so that the first two and the last two terms&lt;/p&gt;&lt;p&gt;become factorable &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;so that the first three terms&lt;/p&gt;&lt;p&gt;can be rewritten as a &lt;a href = &quot;#PERFECT_SQUARE&quot;&gt;perfect square&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;so that the first three terms&lt;/p&gt;&lt;p&gt;can be rewritten as a &lt;a href = &quot;#PERFECT_SQUARE&quot;&gt;perfect square&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;so that the first three and the last two terms&lt;/p&gt;&lt;p&gt;become factorable &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;so that the first three and the last two terms&lt;/p&gt;&lt;p&gt;become factorable &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;so that the first three and the last three terms&lt;/p&gt;&lt;p&gt;become factorable &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;so that the first three and the last three terms&lt;/p&gt;&lt;p&gt;become factorable &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to independently factor&lt;/p&gt;&lt;p&gt;the first two and the last two &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;This creates two new terms&lt;/p&gt;&lt;p&gt;that contain a common &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to independently factor&lt;/p&gt;&lt;p&gt;the first two and the last two &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;This creates two new terms&lt;/p&gt;&lt;p&gt;that contain a common &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to independently factor&lt;/p&gt;&lt;p&gt;the first three and the last two &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;This creates two new terms&lt;/p&gt;&lt;p&gt;that contain a common &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to independently factor&lt;/p&gt;&lt;p&gt;the first three and the last two &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;This creates two new terms&lt;/p&gt;&lt;p&gt;that contain a common &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The first step in this procedure&lt;/p&gt;&lt;p&gt;consists of factoring &lt;/p&gt;&lt;p&gt;the first three &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; as a square of binomial:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;The first step in this procedure&lt;/p&gt;&lt;p&gt;consists of factoring &lt;/p&gt;&lt;p&gt;the first three &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; as a square of binomial:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The first step in this procedure&lt;/p&gt;&lt;p&gt;consists of factoring a &lt;a href = &quot;#GCF&quot;&gt;GCF&lt;/a&gt; out the first three &lt;a href = &quot;#TERMS&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Notice that the GCF %1&lt;/p&gt;&lt;p&gt;is itself a &lt;a href = &quot;#PERFECT_SQUARE&quot;&gt;perfect square&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;and the second &lt;a href = &quot;FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; can be converted into one,&lt;/p&gt;&lt;p&gt;by applying the following formula:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the GCF term and %2 is an expression.</comment>
        <translation>&lt;p&gt;The first step in this procedure&lt;/p&gt;&lt;p&gt;consists of factoring a &lt;a href = &quot;#GCF&quot;&gt;GCF&lt;/a&gt; out the first three &lt;a href = &quot;#TERMS&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Notice that the GCF %1&lt;/p&gt;&lt;p&gt;is itself a &lt;a href = &quot;#PERFECT_SQUARE&quot;&gt;perfect square&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;and the second &lt;a href = &quot;FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; can be converted into one,&lt;/p&gt;&lt;p&gt;by applying the following formula:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to apply the following &lt;a href = &quot;#QUADRATIC&quot;&gt;quadratic&lt;/a&gt; formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are quadratic expressions.</comment>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to apply the following &lt;a href = &quot;#QUADRATIC&quot;&gt;quadratic&lt;/a&gt; formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a difference of two &lt;a href = &quot;#SQUARE&quot;&gt;squares&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to rearrange the expression,&lt;/p&gt;&lt;p&gt;so that the first &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; becomes positive.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a difference of two &lt;a href = &quot;#SQUARE&quot;&gt;squares&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to rearrange the expression,&lt;/p&gt;&lt;p&gt;so that the first &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; becomes positive.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a difference of two &lt;a href = &quot;#CUBE&quot;&gt;cubes&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to rearrange the expression,&lt;/p&gt;&lt;p&gt;so that the first &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; becomes positive.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a difference of two &lt;a href = &quot;#CUBE&quot;&gt;cubes&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to rearrange the expression,&lt;/p&gt;&lt;p&gt;so that the first &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; becomes positive.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a difference of two &lt;a href = &quot;#POWER&quot;&gt;powers&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to rearrange the expression,&lt;/p&gt;&lt;p&gt;so that the first &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; becomes positive.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a difference of two &lt;a href = &quot;#POWER&quot;&gt;powers&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to rearrange the expression,&lt;/p&gt;&lt;p&gt;so that the first &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; becomes positive.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to make the first &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; positive,&lt;/p&gt;&lt;p&gt;we need to rearrange the expression.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to make the first &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; positive,&lt;/p&gt;&lt;p&gt;we need to rearrange the expression.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a difference of two &lt;a href = &quot;#SQUARE&quot;&gt;squares&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to make squares &lt;a href = &quot;#EXPLICIT_POWER&quot;&gt;explicit&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a difference of two &lt;a href = &quot;#SQUARE&quot;&gt;squares&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to make squares &lt;a href = &quot;#EXPLICIT_POWER&quot;&gt;explicit&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a difference of two &lt;a href = &quot;#CUBE&quot;&gt;cubes&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to make cubes &lt;a href = &quot;#EXPLICIT_POWER&quot;&gt;explicit&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a difference of two &lt;a href = &quot;#CUBE&quot;&gt;cubes&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to make cubes &lt;a href = &quot;#EXPLICIT_POWER&quot;&gt;explicit&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a sum of two &lt;a href = &quot;#CUBE&quot;&gt;cubes&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to make cubes &lt;a href = &quot;#EXPLICIT_POWER&quot;&gt;explicit&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a sum of two &lt;a href = &quot;#CUBE&quot;&gt;cubes&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to make cubes &lt;a href = &quot;#EXPLICIT_POWER&quot;&gt;explicit&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a difference of two &lt;a href = &quot;#POWER&quot;&gt;powers&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to make powers &lt;a href = &quot;#EXPLICIT_POWER&quot;&gt;explicit&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a difference of two &lt;a href = &quot;#POWER&quot;&gt;powers&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to make powers &lt;a href = &quot;#EXPLICIT_POWER&quot;&gt;explicit&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following rule will be applied:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;The following rule will be applied:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to arrange its &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in the standard expansion order:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression</comment>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to arrange its &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in the standard expansion order:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#CUBE&quot;&gt;cube&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to arrange its &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in the standard expansion order:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression</comment>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#CUBE&quot;&gt;cube&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to arrange its &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in the standard expansion order:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to arrange its &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in the standard expansion order:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to arrange its &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in the standard expansion order:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to make %1 and %2&lt;/p&gt;&lt;p&gt;in the following expression &lt;a href = &quot;#EXPLICIT_VARIABLE&quot;&gt;explicit&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;A&apos;, %2 is &apos;B&apos; and %3 is an expression</comment>
        <translation>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to make %1 and %2&lt;/p&gt;&lt;p&gt;in the following expression &lt;a href = &quot;#EXPLICIT_VARIABLE&quot;&gt;explicit&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#CUBE&quot;&gt;cube&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to make %1 and %2 in the following expression &lt;a href = &quot;#EXPLICIT_VARIABLE&quot;&gt;explicit&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;A&apos;, %2 is &apos;B&apos; and %3 is an expression</comment>
        <translation>&lt;p&gt;Before &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#CUBE&quot;&gt;cube&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to make %1 and %2 in the following expression &lt;a href = &quot;#EXPLICIT_VARIABLE&quot;&gt;explicit&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;by applying the following rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;by applying the following rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#CUBE&quot;&gt;cube&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;by applying the following rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#CUBE&quot;&gt;cube&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;by applying the following rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying the following rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying the following rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A sum of two &lt;a href = &quot;#SQUARE&quot;&gt;squares&lt;/a&gt; of the form %1&lt;/p&gt;&lt;p&gt;can be &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factored&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when the &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; %2 that would complete the square of a &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is a perfect square itself.&lt;/p&gt;&lt;p&gt;We need to add and subtract that term,&lt;/p&gt;&lt;p&gt;so that the whole &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; becomes a difference of two squares.&lt;/p&gt;&lt;p&gt;In our example, term %2 is equal to %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are expressions and %3 is the value of %2.</comment>
        <translation>&lt;p&gt;A sum of two &lt;a href = &quot;#SQUARE&quot;&gt;squares&lt;/a&gt; of the form %1&lt;/p&gt;&lt;p&gt;can be &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factored&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when the &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; %2 that would complete the square of a &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is a perfect square itself.&lt;/p&gt;&lt;p&gt;We need to add and subtract that term,&lt;/p&gt;&lt;p&gt;so that the whole &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; becomes a difference of two squares.&lt;/p&gt;&lt;p&gt;In our example, term %2 is equal to %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt; of the form %1&lt;/p&gt;&lt;p&gt;can further be &lt;a href = &quot;FACTOR_VERB&quot;&gt;factored&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when the &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; that would complete the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of the trinomial %2&lt;/p&gt;&lt;p&gt;is a perfect square itself.&lt;/p&gt;&lt;p&gt;We need to add and subtract that term&lt;/p&gt;&lt;p&gt;from the original trinomial.&lt;/p&gt;&lt;p&gt;This will later allow us to factor the whole &lt;a href=&quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a difference of two squares.&lt;/p&gt;&lt;p&gt;In our example, term %3 is equal to %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression, %2 is &apos;(A*B)&apos;, %3 is &apos;A*B&apos; and %4 is the value of A*B.</comment>
        <translation>&lt;p&gt;A &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt; of the form %1&lt;/p&gt;&lt;p&gt;can further be &lt;a href = &quot;FACTOR_VERB&quot;&gt;factored&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when the &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; that would complete the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of the trinomial %2&lt;/p&gt;&lt;p&gt;is a perfect square itself.&lt;/p&gt;&lt;p&gt;We need to add and subtract that term&lt;/p&gt;&lt;p&gt;from the original trinomial.&lt;/p&gt;&lt;p&gt;This will later allow us to factor the whole &lt;a href=&quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a difference of two squares.&lt;/p&gt;&lt;p&gt;In our example, term %3 is equal to %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to group positive &lt;a href = &quot;#LIKE_TERMS&quot;&gt;like terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in this &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt; together,&lt;/p&gt;&lt;p&gt;so that they can be combined more easily in the next step.&lt;/p&gt;&lt;p&gt;Notice that the last negative &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; is left alone.&lt;/p&gt;&lt;p&gt;In our example, the following two terms&lt;/p&gt;&lt;p&gt;have been grouped together:&lt;/p&gt;&lt;p&gt;%1, %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are two expressions.</comment>
        <translation>&lt;p&gt;We need to group positive &lt;a href = &quot;#LIKE_TERMS&quot;&gt;like terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in this &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt; together,&lt;/p&gt;&lt;p&gt;so that they can be combined more easily in the next step.&lt;/p&gt;&lt;p&gt;Notice that the last negative &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; is left alone.&lt;/p&gt;&lt;p&gt;In our example, the following two terms&lt;/p&gt;&lt;p&gt;have been grouped together:&lt;/p&gt;&lt;p&gt;%1, %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to combine &lt;a href = &quot;#LIKE_TERMS&quot;&gt;like terms&lt;/a&gt; that are grouped together.&lt;/p&gt;&lt;p&gt;That will enable us to rewrite the first three &lt;a href = &quot;TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;and the whole &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; as a difference of two squares.&lt;/p&gt;&lt;p&gt;In our example, the following two terms&lt;/p&gt;&lt;p&gt;have been combined:&lt;/p&gt;&lt;p&gt;%1, %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are two expressions.</comment>
        <translation>&lt;p&gt;We need to combine &lt;a href = &quot;#LIKE_TERMS&quot;&gt;like terms&lt;/a&gt; that are grouped together.&lt;/p&gt;&lt;p&gt;That will enable us to rewrite the first three &lt;a href = &quot;TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;and the whole &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; as a difference of two squares.&lt;/p&gt;&lt;p&gt;In our example, the following two terms&lt;/p&gt;&lt;p&gt;have been combined:&lt;/p&gt;&lt;p&gt;%1, %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;so that the first three, the next two and the last term&lt;/p&gt;&lt;p&gt;can be read as a &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;so that the first three, the next two and the last term&lt;/p&gt;&lt;p&gt;can be read as a &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to independently factor&lt;/p&gt;&lt;p&gt;the first three and the last three &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;This creates two new terms&lt;/p&gt;&lt;p&gt;that contain a common &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to independently factor&lt;/p&gt;&lt;p&gt;the first three and the last three &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;This creates two new terms&lt;/p&gt;&lt;p&gt;that contain a common &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we group its first three, its next two&lt;/p&gt;&lt;p&gt;and its last &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we group its first three, its next two&lt;/p&gt;&lt;p&gt;and its last &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The common &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; of the next two &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;has been factored out,&lt;/p&gt;&lt;p&gt;so that the three groups read as a &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The common &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; of the next two &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;has been factored out,&lt;/p&gt;&lt;p&gt;so that the three groups read as a &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#CONSTANT&quot;&gt;constant&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; have been grouped together,&lt;/p&gt;&lt;p&gt;so that the &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; can be factored&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#QUADRATIC&quot;&gt;quadratic&lt;/a&gt; &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The &lt;a href = &quot;#CONSTANT&quot;&gt;constant&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; have been grouped together,&lt;/p&gt;&lt;p&gt;so that the &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; can be factored&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#QUADRATIC&quot;&gt;quadratic&lt;/a&gt; &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; with the same power of the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; have been grouped together,&lt;/p&gt;&lt;p&gt;so that the &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; reads&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#QUADRATIC&quot;&gt;quadratic&lt;/a&gt; &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; with the same power of the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; have been grouped together,&lt;/p&gt;&lt;p&gt;so that the &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; reads&lt;/p&gt;&lt;p&gt;as a &lt;a href = &quot;#QUADRATIC&quot;&gt;quadratic&lt;/a&gt; &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; has been &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factored&lt;/a&gt; completely:&lt;/p&gt;&lt;p&gt;every common &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; has been taken out&lt;/p&gt;&lt;p&gt;and every factor that can be factored further has been.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; has been &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factored&lt;/a&gt; completely:&lt;/p&gt;&lt;p&gt;every common &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; has been taken out&lt;/p&gt;&lt;p&gt;and every factor that can be factored further has been.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 Prime number %2 goes into %3 once.&lt;/p&gt;</source>
        <comment>NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number expressions.</comment>
        <translation>&lt;p&gt;%1 Prime number %2 goes into %3 once.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 Prime number %2 goes into %3 twice.&lt;/p&gt;</source>
        <comment>NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number expressions.</comment>
        <translation>&lt;p&gt;%1 Prime number %2 goes into %3 twice.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 Prime number %2 goes into %3 three times.&lt;/p&gt;</source>
        <comment>NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number expressions.</comment>
        <translation>&lt;p&gt;%1 Prime number %2 goes into %3 three times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 Prime number %2 goes into %3 four times.&lt;/p&gt;</source>
        <comment>NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number expressions.</comment>
        <translation>&lt;p&gt;%1 Prime number %2 goes into %3 four times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 Prime number %2 goes into %3 five times.&lt;/p&gt;</source>
        <comment>NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number expressions.</comment>
        <translation>&lt;p&gt;%1 Prime number %2 goes into %3 five times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 Prime number %2 goes into %3 six times.&lt;/p&gt;</source>
        <comment>NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number expressions.</comment>
        <translation>&lt;p&gt;%1 Prime number %2 goes into %3 six times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 Prime number %2 goes into %3 seven times.&lt;/p&gt;</source>
        <comment>NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number expressions.</comment>
        <translation>&lt;p&gt;%1 Prime number %2 goes into %3 seven times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 Prime number %2 goes into %3 eight times.&lt;/p&gt;</source>
        <comment>NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number expressions.</comment>
        <translation>&lt;p&gt;%1 Prime number %2 goes into %3 eight times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 Prime number %2 goes into %3 nine times.&lt;/p&gt;</source>
        <comment>NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number expressions.</comment>
        <translation>&lt;p&gt;%1 Prime number %2 goes into %3 nine times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying the difference of two &lt;a href = &quot;#SQUARE&quot;&gt;squares&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying the difference of two &lt;a href = &quot;#SQUARE&quot;&gt;squares&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying the difference of two &lt;a href = &quot;#CUBE&quot;&gt;cubes&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying the difference of two &lt;a href = &quot;#CUBE&quot;&gt;cubes&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying the sum of two &lt;a href = &quot;#CUBE&quot;&gt;cubes&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying the sum of two &lt;a href = &quot;#CUBE&quot;&gt;cubes&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying the difference of two &lt;a href = &quot;#POWER&quot;&gt;powers&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying the difference of two &lt;a href = &quot;#POWER&quot;&gt;powers&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying the sum of two &lt;a href = &quot;#POWER&quot;&gt;powers&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation.</comment>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factor&lt;/a&gt; this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by applying the sum of two &lt;a href = &quot;#POWER&quot;&gt;powers&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationFraction</name>
    <message>
        <source>&lt;p&gt;We need to get rid of all the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominators&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to get rid of all the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominators&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This can be achieved&lt;/p&gt;&lt;p&gt;by multiplying both the left and the right side&lt;/p&gt;&lt;p&gt;by the &lt;a href = &quot;#LEAST_COMMON_DENOMINATOR&quot;&gt;Least Common Denominator&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, the &lt;a href = &quot;#LCD&quot;&gt;LCD&lt;/a&gt; is equal to %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a number or a multiplication with numbers.</comment>
        <translation>&lt;p&gt;This can be achieved&lt;/p&gt;&lt;p&gt;by multiplying both the left and the right side&lt;/p&gt;&lt;p&gt;by the &lt;a href = &quot;#LEAST_COMMON_DENOMINATOR&quot;&gt;Least Common Denominator&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, the &lt;a href = &quot;#LCD&quot;&gt;LCD&lt;/a&gt; is equal to %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Any &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; which has&lt;/p&gt;&lt;p&gt;its &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; equal to 0 is equal to 0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Any &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; which has&lt;/p&gt;&lt;p&gt;its &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; equal to 0 is equal to 0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>NUM</source>
        <comment>NOTE: it refers to the numerator of a fraction, and is used in a formula like &apos;NUM/1 = NUM&apos;. Please translate it to an appropiate way, depending on your language, and try to use no more than 3 or 4 letters.</comment>
        <translation>NUM</translation>
    </message>
    <message>
        <source>&lt;p&gt;Any &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; which has&lt;/p&gt;&lt;p&gt;its &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; equal to 1&lt;/p&gt;&lt;p&gt;is equal to its &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In other words:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Any &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; which has&lt;/p&gt;&lt;p&gt;its &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; equal to 1&lt;/p&gt;&lt;p&gt;is equal to its &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In other words:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the numerator is equal to %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a number or a variable.</comment>
        <translation>&lt;p&gt;In our example, the numerator is equal to %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we have negative numerator,&lt;/p&gt;&lt;p&gt;negative denominator and negative fraction&lt;/p&gt;&lt;p&gt;so our fraction becomes negative.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, we have negative numerator,&lt;/p&gt;&lt;p&gt;negative denominator and negative fraction&lt;/p&gt;&lt;p&gt;so our fraction becomes negative.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we have negative numerator,&lt;/p&gt;&lt;p&gt;positive denominator and negative fraction.&lt;/p&gt;&lt;p&gt;Two negative signs will be reduced,&lt;/p&gt;&lt;p&gt;so our fraction becomes positive.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, we have negative numerator,&lt;/p&gt;&lt;p&gt;positive denominator and negative fraction.&lt;/p&gt;&lt;p&gt;Two negative signs will be reduced,&lt;/p&gt;&lt;p&gt;so our fraction becomes positive.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we have positive numerator,&lt;/p&gt;&lt;p&gt;negative denominator and negative fraction.&lt;/p&gt;&lt;p&gt;Two negative signs will be reduced,&lt;/p&gt;&lt;p&gt;so our fraction becomes positive.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, we have positive numerator,&lt;/p&gt;&lt;p&gt;negative denominator and negative fraction.&lt;/p&gt;&lt;p&gt;Two negative signs will be reduced,&lt;/p&gt;&lt;p&gt;so our fraction becomes positive.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we have negative numerator,&lt;/p&gt;&lt;p&gt;negative denominator and positive fraction.&lt;/p&gt;&lt;p&gt;Two negative signs will be reduced,&lt;/p&gt;&lt;p&gt;so our fraction becomes positive.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, we have negative numerator,&lt;/p&gt;&lt;p&gt;negative denominator and positive fraction.&lt;/p&gt;&lt;p&gt;Two negative signs will be reduced,&lt;/p&gt;&lt;p&gt;so our fraction becomes positive.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we have negative numerator,&lt;/p&gt;&lt;p&gt;positive denominator and positive fraction&lt;/p&gt;&lt;p&gt;so our fraction becomes negative.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, we have negative numerator,&lt;/p&gt;&lt;p&gt;positive denominator and positive fraction&lt;/p&gt;&lt;p&gt;so our fraction becomes negative.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we have positive numerator,&lt;/p&gt;&lt;p&gt;negative denominator and positive fraction&lt;/p&gt;&lt;p&gt;so our fraction becomes negative.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, we have positive numerator,&lt;/p&gt;&lt;p&gt;negative denominator and positive fraction&lt;/p&gt;&lt;p&gt;so our fraction becomes negative.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to combine the signs of the &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; itself,&lt;/p&gt;&lt;p&gt;its &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; and its &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to combine the signs of the &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; itself,&lt;/p&gt;&lt;p&gt;its &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; and its &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to convert this &lt;a href = &quot;#COMPLEX_FRACTION&quot;&gt;complex fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;into a division problem&lt;/p&gt;&lt;p&gt;by replacing the main fraction line&lt;/p&gt;&lt;p&gt;with the division symbol:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity A/B = &apos;A/B&apos;</comment>
        <translation>&lt;p&gt;We need to convert this &lt;a href = &quot;#COMPLEX_FRACTION&quot;&gt;complex fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;into a division problem&lt;/p&gt;&lt;p&gt;by replacing the main fraction line&lt;/p&gt;&lt;p&gt;with the division symbol:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to perform a division by multiplying&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#DIVIDEND&quot;&gt;dividend&lt;/a&gt; with the &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt; of the &lt;a href = &quot;#DIVISOR&quot;&gt;divisor&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to perform a division by multiplying&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#DIVIDEND&quot;&gt;dividend&lt;/a&gt; with the &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt; of the &lt;a href = &quot;#DIVISOR&quot;&gt;divisor&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to reduce this &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;to the lowest &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;This is done by dividing out those &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that appear both in the &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and in the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, this is the common factor:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a number, the common factor.</comment>
        <translation>&lt;p&gt;We need to reduce this &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;to the lowest &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;This is done by dividing out those &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that appear both in the &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and in the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, this is the common factor:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to make the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; of this &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; &lt;a href = &quot;#REAL&quot;&gt;real&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to make the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; of this &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; &lt;a href = &quot;#REAL&quot;&gt;real&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If both the &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; and the denominator&lt;/p&gt;&lt;p&gt;are multiplied by the &lt;a href = &quot;#IMAGINARY_UNIT&quot;&gt;imaginary unit&lt;/a&gt; %1,&lt;/p&gt;&lt;p&gt;the resulting denominator will no longer be &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;i&apos; (the imaginary symbol)</comment>
        <translation>&lt;p&gt;If both the &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; and the denominator&lt;/p&gt;&lt;p&gt;are multiplied by the &lt;a href = &quot;#IMAGINARY_UNIT&quot;&gt;imaginary unit&lt;/a&gt; %1,&lt;/p&gt;&lt;p&gt;the resulting denominator will no longer be &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If both the numerator and the denominator are multiplied&lt;/p&gt;&lt;p&gt;by the &lt;a href = &quot;#COMPLEX_CONJUGATE&quot;&gt;complex conjugate&lt;/a&gt; of the denominator,&lt;/p&gt;&lt;p&gt;the resulting denominator will no longer be &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;If both the numerator and the denominator are multiplied&lt;/p&gt;&lt;p&gt;by the &lt;a href = &quot;#COMPLEX_CONJUGATE&quot;&gt;complex conjugate&lt;/a&gt; of the denominator,&lt;/p&gt;&lt;p&gt;the resulting denominator will no longer be &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#RATIONALIZE&quot;&gt;rationalize&lt;/a&gt; the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by removing &lt;a href = &quot;#RADICAL&quot;&gt;radicals&lt;/a&gt; from it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#RATIONALIZE&quot;&gt;rationalize&lt;/a&gt; the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by removing &lt;a href = &quot;#RADICAL&quot;&gt;radicals&lt;/a&gt; from it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; has been multiplied&lt;/p&gt;&lt;p&gt;by the same radical expression as the denominator.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; has been multiplied&lt;/p&gt;&lt;p&gt;by the same radical expression as the denominator.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the denominator contains one radical &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;It needs to be multiplied by a &apos;complementary&apos; radical&lt;/p&gt;&lt;p&gt;that makes all the &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt; in the base&lt;/p&gt;&lt;p&gt;divisible by the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;The numerator has been multiplied by the same radical.&lt;/p&gt;&lt;p&gt;The following groups will create a &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that can be removed from the radical:&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the denominator contains one radical &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;It needs to be multiplied by a &apos;complementary&apos; radical&lt;/p&gt;&lt;p&gt;that makes all the &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt; in the base&lt;/p&gt;&lt;p&gt;divisible by the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;The numerator has been multiplied by the same radical.&lt;/p&gt;&lt;p&gt;The following groups will create a &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that can be removed from the radical:&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;In our example, the denominator contains %n radical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of radical terms.</comment>
        <translation>
            <numerusform>&lt;p&gt;In our example, the denominator contains %n radical &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;In our example, the denominator contains %n radical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;It needs to be multiplied by an &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that completes the &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; on the left side&lt;/p&gt;&lt;p&gt;of the difference of two &lt;a href = &quot;#CUBE&quot;&gt;cubes&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;It needs to be multiplied by an &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that completes the &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; on the left side&lt;/p&gt;&lt;p&gt;of the difference of two &lt;a href = &quot;#CUBE&quot;&gt;cubes&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;It needs to be multiplied by an &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that completes the &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; on the left side&lt;/p&gt;&lt;p&gt;of the difference of two &lt;a href = &quot;#SQUARE&quot;&gt;squares&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the expression: A^2 - B^2 = (A - B)*(A + B). &apos;It&apos; refers to &apos;the denominator&apos;.</comment>
        <translation>&lt;p&gt;It needs to be multiplied by an &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that completes the &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; on the left side&lt;/p&gt;&lt;p&gt;of the difference of two &lt;a href = &quot;#SQUARE&quot;&gt;squares&lt;/a&gt; rule:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to rewrite this &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in standard &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt; number notation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to rewrite this &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in standard &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt; number notation.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationGeneral</name>
    <message>
        <source>the first solution</source>
        <translation>the first solution</translation>
    </message>
    <message>
        <source>the second solution</source>
        <translation>the second solution</translation>
    </message>
    <message>
        <source>the third solution</source>
        <translation>the third solution</translation>
    </message>
    <message>
        <source>the fourth solution</source>
        <translation>the fourth solution</translation>
    </message>
    <message>
        <source>the fifth solution</source>
        <translation>the fifth solution</translation>
    </message>
    <message>
        <source>the sixth solution</source>
        <translation>the sixth solution</translation>
    </message>
    <message>
        <source>the seventh solution</source>
        <translation>the seventh solution</translation>
    </message>
    <message>
        <source>the eighth solution</source>
        <translation>the eighth solution</translation>
    </message>
    <message>
        <source>the ninth solution</source>
        <translation>the ninth solution</translation>
    </message>
    <message>
        <source>the first term</source>
        <translation>the first term</translation>
    </message>
    <message>
        <source>the second term</source>
        <translation>the second term</translation>
    </message>
    <message>
        <source>the third term</source>
        <translation>the third term</translation>
    </message>
    <message>
        <source>the fourth term</source>
        <translation>the fourth term</translation>
    </message>
    <message>
        <source>the fifth term</source>
        <translation>the fifth term</translation>
    </message>
    <message>
        <source>the sixth term</source>
        <translation>the sixth term</translation>
    </message>
    <message>
        <source>the seventh term</source>
        <translation>the seventh term</translation>
    </message>
    <message>
        <source>the eighth term</source>
        <translation>the eighth term</translation>
    </message>
    <message>
        <source>the ninth term</source>
        <translation>the ninth term</translation>
    </message>
    <message>
        <source>the first row</source>
        <translation>the first row</translation>
    </message>
    <message>
        <source>the second row</source>
        <translation>the second row</translation>
    </message>
    <message>
        <source>the third row</source>
        <translation>the third row</translation>
    </message>
    <message>
        <source>the fourth row</source>
        <translation>the fourth row</translation>
    </message>
    <message>
        <source>the fifth row</source>
        <translation>the fifth row</translation>
    </message>
    <message>
        <source>the sixth row</source>
        <translation>the sixth row</translation>
    </message>
    <message>
        <source>the seventh row</source>
        <translation>the seventh row</translation>
    </message>
    <message>
        <source>the eighth row</source>
        <translation>the eighth row</translation>
    </message>
    <message>
        <source>the ninth row</source>
        <translation>the ninth row</translation>
    </message>
    <message>
        <source>the first column</source>
        <translation>the first column</translation>
    </message>
    <message>
        <source>the second column</source>
        <translation>the second column</translation>
    </message>
    <message>
        <source>the third column</source>
        <translation>the third column</translation>
    </message>
    <message>
        <source>the fourth column</source>
        <translation>the fourth column</translation>
    </message>
    <message>
        <source>the fifth column</source>
        <translation>the fifth column</translation>
    </message>
    <message>
        <source>the sixth column</source>
        <translation>the sixth column</translation>
    </message>
    <message>
        <source>the seventh column</source>
        <translation>the seventh column</translation>
    </message>
    <message>
        <source>the eighth column</source>
        <translation>the eighth column</translation>
    </message>
    <message>
        <source>the ninth column</source>
        <translation>the ninth column</translation>
    </message>
    <message>
        <source>the first element</source>
        <translation>the first element</translation>
    </message>
    <message>
        <source>the second element</source>
        <translation>the second element</translation>
    </message>
    <message>
        <source>the third element</source>
        <translation>the third element</translation>
    </message>
    <message>
        <source>the fourth element</source>
        <translation>the fourth element</translation>
    </message>
    <message>
        <source>the fifth element</source>
        <translation>the fifth element</translation>
    </message>
    <message>
        <source>the sixth element</source>
        <translation>the sixth element</translation>
    </message>
    <message>
        <source>the seventh element</source>
        <translation>the seventh element</translation>
    </message>
    <message>
        <source>the eighth element</source>
        <translation>the eighth element</translation>
    </message>
    <message>
        <source>the ninth element</source>
        <translation>the ninth element</translation>
    </message>
    <message>
        <source>the first place</source>
        <translation>the first place</translation>
    </message>
    <message>
        <source>the second place</source>
        <translation>the second place</translation>
    </message>
    <message>
        <source>the third place</source>
        <translation>the third place</translation>
    </message>
    <message>
        <source>the fourth place</source>
        <translation>the fourth place</translation>
    </message>
    <message>
        <source>the fifth place</source>
        <translation>the fifth place</translation>
    </message>
    <message>
        <source>the sixth place</source>
        <translation>the sixth place</translation>
    </message>
    <message>
        <source>the seventh place</source>
        <translation>the seventh place</translation>
    </message>
    <message>
        <source>the eighth place</source>
        <translation>the eighth place</translation>
    </message>
    <message>
        <source>the ninth place</source>
        <translation>the ninth place</translation>
    </message>
    <message>
        <source>its first coefficient</source>
        <comment>NOTE: &apos;its&apos; refers to &apos;the row&apos;</comment>
        <translation>its first coefficient</translation>
    </message>
    <message>
        <source>its second coefficient</source>
        <comment>NOTE: &apos;its&apos; refers to &apos;the row&apos;</comment>
        <translation>its second coefficient</translation>
    </message>
    <message>
        <source>its third coefficient</source>
        <comment>NOTE: &apos;its&apos; refers to &apos;the row&apos;</comment>
        <translation>its third coefficient</translation>
    </message>
    <message>
        <source>its fourth coefficient</source>
        <comment>NOTE: &apos;its&apos; refers to &apos;the row&apos;</comment>
        <translation>its fourth coefficient</translation>
    </message>
    <message>
        <source>its fifth coefficient</source>
        <comment>NOTE: &apos;its&apos; refers to &apos;the row&apos;</comment>
        <translation>its fifth coefficient</translation>
    </message>
    <message>
        <source>its sixth coefficient</source>
        <comment>NOTE: &apos;its&apos; refers to &apos;the row&apos;</comment>
        <translation>its sixth coefficient</translation>
    </message>
    <message>
        <source>its seventh coefficient</source>
        <comment>NOTE: &apos;its&apos; refers to &apos;the row&apos;</comment>
        <translation>its seventh coefficient</translation>
    </message>
    <message>
        <source>its eighth coefficient</source>
        <comment>NOTE: &apos;its&apos; refers to &apos;the row&apos;</comment>
        <translation>its eighth coefficient</translation>
    </message>
    <message>
        <source>its ninth coefficient</source>
        <comment>NOTE: &apos;its&apos; refers to &apos;the row&apos;</comment>
        <translation>its ninth coefficient</translation>
    </message>
    <message>
        <source>the ones column</source>
        <translation>the ones column</translation>
    </message>
    <message>
        <source>the tens column</source>
        <translation>the tens column</translation>
    </message>
    <message>
        <source>the hundreds column</source>
        <translation>the hundreds column</translation>
    </message>
    <message>
        <source>the thousands column</source>
        <translation>the thousands column</translation>
    </message>
    <message>
        <source>the ten thousands column</source>
        <translation>the ten thousands column</translation>
    </message>
    <message>
        <source>the hundred thousands column</source>
        <translation>the hundred thousands column</translation>
    </message>
    <message>
        <source>the millions column</source>
        <translation>the millions column</translation>
    </message>
    <message>
        <source>the ten millions column</source>
        <translation>the ten millions column</translation>
    </message>
    <message>
        <source>the hundred millions column</source>
        <translation>the hundred millions column</translation>
    </message>
    <message>
        <source>the tenths column</source>
        <translation>the tenths column</translation>
    </message>
    <message>
        <source>the hundredths column</source>
        <translation>the hundredths column</translation>
    </message>
    <message>
        <source>the thousandths column</source>
        <translation>the thousandths column</translation>
    </message>
    <message>
        <source>the ten thousandths column</source>
        <translation>the ten thousandths column</translation>
    </message>
    <message>
        <source>the hundred thousandths column</source>
        <translation>the hundred thousandths column</translation>
    </message>
    <message>
        <source>the millionths column</source>
        <translation>the millionths column</translation>
    </message>
    <message>
        <source>the ten millionths column</source>
        <translation>the ten millionths column</translation>
    </message>
    <message>
        <source>the hundred millionths column</source>
        <translation>the hundred millionths column</translation>
    </message>
    <message>
        <source>the thousands millionths column</source>
        <translation>the thousands millionths column</translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ones</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 ones from 0 ones.&apos; or &apos;We need to subtract 3 hundreds from 5 hundreds.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; one</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; tens</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 ones from 0 ones.&apos; or &apos;We need to subtract 3 hundreds from 5 hundreds.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ten</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; tens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundreds</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 ones from 0 ones.&apos; or &apos;We need to subtract 3 hundreds from 5 hundreds.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundred</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundreds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; thousands</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 ones from 0 ones.&apos; or &apos;We need to subtract 3 hundreds from 5 hundreds.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; thousand</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; thousands</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ten-thousands</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 ones from 0 ones.&apos; or &apos;We need to subtract 3 hundreds from 5 hundreds.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ten-thousand</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ten-thousands</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundred-thousands</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 ones from 0 ones.&apos; or &apos;We need to subtract 3 hundreds from 5 hundreds.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundred-thousand</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundred-thousands</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; millions</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 ones from 0 ones.&apos; or &apos;We need to subtract 3 hundreds from 5 hundreds.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; million</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; millions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ten-millions</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 ones from 0 ones.&apos; or &apos;We need to subtract 3 hundreds from 5 hundreds.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ten-million</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ten-millions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundred-millions</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 ones from 0 ones.&apos; or &apos;We need to subtract 3 hundreds from 5 hundreds.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundred-million</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundred-millions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; tenths</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 tenths from 0 tenths.&apos; or &apos;We need to subtract 3 hundred-millionths from 5 hundred-millionths.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; tenth</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; tenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundredths</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 tenths from 0 tenths.&apos; or &apos;We need to subtract 3 hundred-millionths from 5 hundred-millionths.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundredth</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundredths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; thousandths</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 tenths from 0 tenths.&apos; or &apos;We need to subtract 3 hundred-millionths from 5 hundred-millionths.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; thousandth</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; thousandths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ten-thousandths</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 tenths from 0 tenths.&apos; or &apos;We need to subtract 3 hundred-millionths from 5 hundred-millionths.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ten-thousandth</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ten-thousandths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundred-thousandths</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 tenths from 0 tenths.&apos; or &apos;We need to subtract 3 hundred-millionths from 5 hundred-millionths.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundred-thousandth</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundred-thousandths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; millionths</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 tenths from 0 tenths.&apos; or &apos;We need to subtract 3 hundred-millionths from 5 hundred-millionths.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; millionth</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; millionths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ten-millionths</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 tenths from 0 tenths.&apos; or &apos;We need to subtract 3 hundred-millionths from 5 hundred-millionths.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ten-millionth</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; ten-millionths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundred-millionths</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 tenths from 0 tenths.&apos; or &apos;We need to subtract 3 hundred-millionths from 5 hundred-millionths.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundred-millionth</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; hundred-millionths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; thousand-millionths</source>
        <comment>NOTE: This is used for explaining the process of subtracting numbers. Typically, the explanation will show: &apos;We need to subtract 9 tenths from 0 tenths.&apos; or &apos;We need to subtract 3 hundred-millionths from 5 hundred-millionths.&apos;</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; thousand-millionth</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; thousand-millionths</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is equal to %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the variable name and %2 is the value of the variable.</comment>
        <translation>&lt;p&gt;%1 is equal to %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is equal to %2 and&lt;/p&gt;&lt;p&gt;%3 is equal to %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 are variables names and %2 and %4 are the value of the variables.</comment>
        <translation>&lt;p&gt;%1 is equal to %2 and&lt;/p&gt;&lt;p&gt;%3 is equal to %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is equal to %2,&lt;/p&gt;&lt;p&gt;%3 is equal to %4 and&lt;/p&gt;&lt;p&gt;%5 is equal to %6.&lt;/p&gt;</source>
        <comment>NOTE: %1, %3 and %5 are variables names and %2, %4 and %6 are the value of the variables.</comment>
        <translation>&lt;p&gt;%1 is equal to %2,&lt;/p&gt;&lt;p&gt;%3 is equal to %4 and&lt;/p&gt;&lt;p&gt;%5 is equal to %6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>the first &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;</source>
        <translation>the first &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;</translation>
    </message>
    <message>
        <source>the second &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;</source>
        <translation>the second &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;</translation>
    </message>
    <message>
        <source>the third &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;</source>
        <translation>the third &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;</translation>
    </message>
    <message>
        <source>the %1th &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;</source>
        <translation>the %1th &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;</translation>
    </message>
    <message>
        <source>the first equation</source>
        <translation>the first equation</translation>
    </message>
    <message>
        <source>the second equation</source>
        <translation>the second equation</translation>
    </message>
    <message>
        <source>the third equation</source>
        <translation>the third equation</translation>
    </message>
    <message>
        <source>the %1th equation</source>
        <translation>the %1th equation</translation>
    </message>
    <message>
        <source>the %1th solution</source>
        <translation>the %1th solution</translation>
    </message>
    <message>
        <source>the %1th term</source>
        <translation>the %1th term</translation>
    </message>
    <message>
        <source>the %1th row</source>
        <translation>the %1th row</translation>
    </message>
    <message>
        <source>the %1th column</source>
        <translation>the %1th column</translation>
    </message>
    <message>
        <source>the %1th element</source>
        <translation>the %1th element</translation>
    </message>
    <message>
        <source>the %1th place</source>
        <translation>the %1th place</translation>
    </message>
    <message>
        <source>its %1th coefficient</source>
        <comment>NOTE: &apos;its&apos; refers to &apos;the row&apos;</comment>
        <translation>its %1th coefficient</translation>
    </message>
    <message>
        <source>the %1th column before decimal point</source>
        <translation>the %1th column before decimal point</translation>
    </message>
    <message>
        <source>the %1th column after decimal point</source>
        <translation>the %1th column after decimal point</translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; in the %1th column before decimal point</source>
        <comment>NOTE: %n is a digit and %1 is the column position.</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; in the %1th column before decimal point</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; in the %1th column before decimal point</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; in the %1th column</source>
        <comment>NOTE: %n is a digit and %1 is the column position.</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; in the %1th column</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; in the %1th column</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; in the %1th column after decimal point</source>
        <comment>NOTE: %n is a digit and %1 is the column position.</comment>
        <translation>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; in the %1th column after decimal point</numerusform>
            <numerusform>&lt;font color=#d10000&gt;&lt;b&gt;%n&lt;/b&gt;&lt;/font&gt; in the %1th column after decimal point</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;The following rule is applied:&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;</source>
        <comment>NOTE: %1 is a formula</comment>
        <translation>&lt;p&gt;The following rule is applied:&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationGraph</name>
    <message>
        <source>&lt;p&gt;We need to rewrite the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of this &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in a &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;. </source>
        <translation>&lt;p&gt;We need to rewrite the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of this &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in a &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;. </translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to rewrite the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of this &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in a &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;. </source>
        <translation>&lt;p&gt;We need to rewrite the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of this &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in a &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;. </translation>
    </message>
    <message>
        <source>&lt;p&gt;This can be accomplished by &lt;a href = &quot;#SIMPLIFY&quot;&gt;simplifying&lt;/a&gt; the left side&lt;/p&gt;&lt;p&gt;and making the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; on the right side &lt;a href = &quot;#EXPLICIT_COEFFICIENT&quot;&gt;explicit&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This can be accomplished by &lt;a href = &quot;#SIMPLIFY&quot;&gt;simplifying&lt;/a&gt; the left side&lt;/p&gt;&lt;p&gt;and making the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; on the right side &lt;a href = &quot;#EXPLICIT_COEFFICIENT&quot;&gt;explicit&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 the coefficient of the variable term is equal to %2&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 the coefficient of the variable term is equal to %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 and the constant term is equal to %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 and the constant term is equal to %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 the constant term is equal to %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 the constant term is equal to %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to rearrange the left side of this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that the &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; containing the same &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;&lt;/p&gt;&lt;p&gt;are placed together and in descending order.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to rearrange the left side of this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that the &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; containing the same &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;&lt;/p&gt;&lt;p&gt;are placed together and in descending order.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to rearrange the left side of this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that the &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; containing the same &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;&lt;/p&gt;&lt;p&gt;are placed together and in descending order.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to rearrange the left side of this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that the &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; containing the same &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;&lt;/p&gt;&lt;p&gt;are placed together and in descending order.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 and the last term is &lt;a href = &quot;#CONSTANT&quot;&gt;constant&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents an empty space (and should NOT be changed)</comment>
        <translation>&lt;p&gt;%1 and the last term is &lt;a href = &quot;#CONSTANT&quot;&gt;constant&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to complete the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; in %1,&lt;/p&gt;&lt;p&gt;we first need to explicitly group all the %2 &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;The rest of the terms remain ungrouped.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to complete the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; in %1,&lt;/p&gt;&lt;p&gt;we first need to explicitly group all the %2 &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;The rest of the terms remain ungrouped.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to complete the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; in %1 and %2,&lt;/p&gt;&lt;p&gt;we first need to explicitly group all the %3 and all the %4 &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;The rest of the terms remain ungrouped.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to complete the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; in %1 and %2,&lt;/p&gt;&lt;p&gt;we first need to explicitly group all the %3 and all the %4 &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;The rest of the terms remain ungrouped.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to rewrite this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to rewrite this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to rewrite this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to rewrite this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;in standard &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to make the leading %1 and %2 &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;free of the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;by &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; them out.&lt;/p&gt;</source>
        <comment>NOTE: %1 is variable &apos;x&apos; and %2 is variable &apos;y&apos;.</comment>
        <translation>&lt;p&gt;in standard &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to make the leading %1 and %2 &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;free of the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;by &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; them out.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;in standard &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to make the leading %1 &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;free of &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;by &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; it out.&lt;/p&gt;</source>
        <comment>NOTE: %1 is variable &apos;x&apos; or variable &apos;y&apos;.</comment>
        <translation>&lt;p&gt;in standard &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to make the leading %1 &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;free of &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;by &lt;a href = &quot;#FACTOR_VERB&quot;&gt;factoring&lt;/a&gt; it out.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 coefficient %2 was factored from the &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; containing %3 terms&lt;/p&gt;</source>
        <comment>NOTE: %1 is only an empty space, do not change it. %2 is an expression and %3 is the name of the variable &apos;x&apos; or &apos;y&apos;.</comment>
        <translation>&lt;p&gt;%1 coefficient %2 was factored from the &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; containing %3 terms&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 coefficient %2 was factored from the &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; containing %3 terms&lt;/p&gt;</source>
        <comment>NOTE: %1 is only an empty space, do not change it. %2 is an expression and %3 is the name of the variable &apos;y&apos;.</comment>
        <translation>&lt;p&gt;%1 coefficient %2 was factored from the &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; containing %3 terms&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to complete the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in an &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; of the form:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;we need to rewrite the second &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; and simultaneously&lt;/p&gt;&lt;p&gt;add and subtract the second square term, as shown below:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;&lt;p&gt;This will make the first three terms in the above expression&lt;/p&gt;&lt;p&gt;a &lt;a href = &quot;#COMPLETE_SQUARE&quot;&gt;complete square&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are expressions.</comment>
        <translation>&lt;p&gt;In order to complete the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in an &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; of the form:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;we need to rewrite the second &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; and simultaneously&lt;/p&gt;&lt;p&gt;add and subtract the second square term, as shown below:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;&lt;p&gt;This will make the first three terms in the above expression&lt;/p&gt;&lt;p&gt;a &lt;a href = &quot;#COMPLETE_SQUARE&quot;&gt;complete square&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is added and subtracted in the expression containing %2 terms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 is added and subtracted in the expression containing %2 terms.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The first three &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; in the parenthesized &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;&lt;/p&gt;&lt;p&gt;can now be rewritten as the &lt;a href = &quot;#COMPLETE_SQUARE&quot;&gt;complete square&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by using the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt; formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The first three &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; in the parenthesized &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;&lt;/p&gt;&lt;p&gt;can now be rewritten as the &lt;a href = &quot;#COMPLETE_SQUARE&quot;&gt;complete square&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by using the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; of &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt; formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that the fourth term in the parenthesized expression remains unchanged.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notice that the fourth term in the parenthesized expression remains unchanged.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to rewrite this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in standard &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to move all the numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; to its right side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to rewrite this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in standard &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to move all the numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; to its right side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to rewrite this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in standard &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to move all the numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; to its right side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to rewrite this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in standard &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to move all the numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; to its right side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to solve this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; for %1,&lt;/p&gt;&lt;p&gt;we need to move all the numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;to its right side.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of the variable.</comment>
        <translation>&lt;p&gt;In order to solve this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; for %1,&lt;/p&gt;&lt;p&gt;we need to move all the numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;to its right side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to solve this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; for %1,&lt;/p&gt;&lt;p&gt;we need to move all the numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;to its right side.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of the variable.</comment>
        <translation>&lt;p&gt;In order to solve this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; for %1,&lt;/p&gt;&lt;p&gt;we need to move all the numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;to its right side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the following term&lt;/p&gt;&lt;p&gt;is moved to the right side:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;In our example, the following term&lt;/p&gt;&lt;p&gt;is moved to the right side:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the following %1 terms&lt;/p&gt;&lt;p&gt;are moved to the right side:&lt;/p&gt;</source>
        <comment>NOTE: %1 is the number of terms. After this text, the list of terms will be displayed.</comment>
        <translation>&lt;p&gt;In our example, the following %1 terms&lt;/p&gt;&lt;p&gt;are moved to the right side:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to rewrite this &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that the &lt;a href = &quot;#LINE&quot;&gt;linear&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is isolated on the left side of the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.</source>
        <translation>&lt;p&gt;We need to rewrite this &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that the &lt;a href = &quot;#LINE&quot;&gt;linear&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is isolated on the left side of the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to rewrite this &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that the &lt;a href = &quot;#LINE&quot;&gt;linear&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is isolated on the left side of the &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.</source>
        <translation>&lt;p&gt;We need to rewrite this &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that the &lt;a href = &quot;#LINE&quot;&gt;linear&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is isolated on the left side of the &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the linear term is equal to %1,&lt;/p&gt;&lt;p&gt;this parabola will be vertical.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the linear term is equal to %1,&lt;/p&gt;&lt;p&gt;this parabola will be vertical.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the linear term is equal to %1,&lt;/p&gt;&lt;p&gt;this parabola will be horizontal.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the linear term is equal to %1,&lt;/p&gt;&lt;p&gt;this parabola will be horizontal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the linear term contains %1,&lt;/p&gt;&lt;p&gt;this parabola will be vertical.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the linear term contains %1,&lt;/p&gt;&lt;p&gt;this parabola will be vertical.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the linear term contains %1,&lt;/p&gt;&lt;p&gt;this parabola will be horizontal.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the linear term contains %1,&lt;/p&gt;&lt;p&gt;this parabola will be horizontal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to make the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; positive,&lt;/p&gt;&lt;p&gt;we need to change signs on both sides of the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to make the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; positive,&lt;/p&gt;&lt;p&gt;we need to change signs on both sides of the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to make the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; positive,&lt;/p&gt;&lt;p&gt;we need to change signs on both sides of the &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to make the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; positive,&lt;/p&gt;&lt;p&gt;we need to change signs on both sides of the &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Identical &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; multiplying the &lt;a href = &quot;#SQUARE&quot;&gt;squared&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;indicate that this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; represents a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Identical &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; multiplying the &lt;a href = &quot;#SQUARE&quot;&gt;squared&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;indicate that this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; represents a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Identical &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; multiplying the &lt;a href = &quot;#SQUARE&quot;&gt;squared&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;indicate that this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; represents a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Identical &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; multiplying the &lt;a href = &quot;#SQUARE&quot;&gt;squared&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;indicate that this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; represents a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to get rid of the square term coefficients,&lt;/p&gt;&lt;p&gt;we need to multiply the equation by their &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt;&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;In order to get rid of the square term coefficients,&lt;/p&gt;&lt;p&gt;we need to multiply the equation by their &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt;&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Positive &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; multiplying the &lt;a href = &quot;#SQUARE&quot;&gt;squared&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;indicate that this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; represents an &lt;a href = &quot;#ELLIPSE&quot;&gt;ellipse&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Positive &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; multiplying the &lt;a href = &quot;#SQUARE&quot;&gt;squared&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;indicate that this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; represents an &lt;a href = &quot;#ELLIPSE&quot;&gt;ellipse&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Positive &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; multiplying the &lt;a href = &quot;#SQUARE&quot;&gt;squared&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;indicate that this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; represents an &lt;a href = &quot;#ELLIPSE&quot;&gt;ellipse&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Positive &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; multiplying the &lt;a href = &quot;#SQUARE&quot;&gt;squared&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;indicate that this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; represents an &lt;a href = &quot;#ELLIPSE&quot;&gt;ellipse&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A negative &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; multiplying a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;indicate that this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; represents a &lt;a href = &quot;#HYPERBOLA&quot;&gt;hyperbola&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A negative &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; multiplying a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;indicate that this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; represents a &lt;a href = &quot;#HYPERBOLA&quot;&gt;hyperbola&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A negative &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; multiplying a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;indicate that this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; represents a &lt;a href = &quot;#HYPERBOLA&quot;&gt;hyperbola&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A negative &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; multiplying a &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;indicate that this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; represents a &lt;a href = &quot;#HYPERBOLA&quot;&gt;hyperbola&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to make the numerical term on the right side equal to %1,&lt;/p&gt;&lt;p&gt;we need to multiply the equation by its &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt;&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;1&apos; and %2 is an expression.</comment>
        <translation>&lt;p&gt;In order to make the numerical term on the right side equal to %1,&lt;/p&gt;&lt;p&gt;we need to multiply the equation by its &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt;&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to group together the numerical &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt;&lt;/p&gt;&lt;p&gt;multiplying the same &lt;a href = &quot;#SQUARE&quot;&gt;squared&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to group together the numerical &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt;&lt;/p&gt;&lt;p&gt;multiplying the same &lt;a href = &quot;#SQUARE&quot;&gt;squared&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 - coefficient multiplying the first square term is %2,&lt;/p&gt;&lt;p&gt;%3 - coefficient multiplying the second square term is %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 are only empty spaces, do not change them. %2 and %4 are expressions.</comment>
        <translation>&lt;p&gt;%1 - coefficient multiplying the first square term is %2,&lt;/p&gt;&lt;p&gt;%3 - coefficient multiplying the second square term is %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to rewrite this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that the numerical &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; &lt;a href = &quot;#DIVIDE&quot;&gt;divide&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;rather than multiply the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to rewrite this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that the numerical &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; &lt;a href = &quot;#DIVIDE&quot;&gt;divide&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;rather than multiply the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to rewrite this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that the numerical &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; &lt;a href = &quot;#DIVIDE&quot;&gt;divide&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;rather than multiply the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to rewrite this &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that the numerical &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; &lt;a href = &quot;#DIVIDE&quot;&gt;divide&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;rather than multiply the &lt;a href = &quot;#SQUARE&quot;&gt;square&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following rule is applied:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt; of %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression, %2 is the reciprocal value (&apos;B&apos;) of %3 (&apos;A&apos;).</comment>
        <translation>&lt;p&gt;The following rule is applied:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt; of %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 - the reciprocal of the numerical coefficient,&lt;/p&gt;&lt;p&gt;%2 %3 multiplying the first square term is equal to %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 - the reciprocal of the numerical coefficient,&lt;/p&gt;&lt;p&gt;%2 %3 multiplying the first square term is equal to %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 - the reciprocal of the numerical coefficient,&lt;/p&gt;&lt;p&gt;%2 %3 multiplying the second square term is equal to %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 - the reciprocal of the numerical coefficient,&lt;/p&gt;&lt;p&gt;%2 %3 multiplying the second square term is equal to %4.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;%1 the first %n terms contains variable %3,&lt;/p&gt;</source>
        <comment>NOTE: %1 represents an empty space (and should NOT be changed), %n is the number of like terms and %3 is the name of the variable (&quot;x&quot; or &quot;y&quot;)</comment>
        <translation>
            <numerusform>&lt;p&gt;%1 the first %n term contains variable %3,&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;%1 the first %n terms contains variable %3,&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;%1 the next %n terms contain variable %3&lt;/p&gt;</source>
        <comment>NOTE: %1 represents an empty space (and should NOT be changed), %n is the number of like terms and %3 is the name of the variable (&quot;x&quot; or &quot;y&quot;)</comment>
        <translation>
            <numerusform>&lt;p&gt;%1 the next %n term contains variable %3&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;%1 the next %n terms contain variable %3&lt;/p&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExplanationInequality</name>
    <message>
        <source>&lt;p&gt;If we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; any number to an even &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we obtain a number that is greater or equal to zero.&lt;/p&gt;&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is the entire set of &lt;a href = &quot;#REAL&quot;&gt;real numbers&lt;/a&gt; %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the real numbers symbol.</comment>
        <translation>&lt;p&gt;If we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; any number to an even &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we obtain a number that is greater or equal to zero.&lt;/p&gt;&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is the entire set of &lt;a href = &quot;#REAL&quot;&gt;real numbers&lt;/a&gt; %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; any number to an even &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we obtain a number which is greater or equal to zero.&lt;/p&gt;&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; is:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;If we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; any number to an even &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we obtain a number which is greater or equal to zero.&lt;/p&gt;&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; is:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; any positive or negative number to an even &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt; &lt;p&gt;we obtain a number which is greater than zero.&lt;/p&gt;&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is the entire set of negative and positive &lt;a href = &quot;#REAL&quot;&gt;real numbers&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In other words, the only number that does not belong&lt;/p&gt;&lt;p&gt;to the solution set of the given inequality is&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the expression &apos;x = 0&apos;.</comment>
        <translation>&lt;p&gt;If we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; any positive or negative number to an even &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt; &lt;p&gt;we obtain a number which is greater than zero.&lt;/p&gt;&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is the entire set of negative and positive &lt;a href = &quot;#REAL&quot;&gt;real numbers&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In other words, the only number that does not belong&lt;/p&gt;&lt;p&gt;to the solution set of the given inequality is&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; any number to an even &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we obtain a number which is greater or equal to zero.&lt;/p&gt;&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; is the empty set, %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the empty set symbol.</comment>
        <translation>&lt;p&gt;If we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; any number to an even &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we obtain a number which is greater or equal to zero.&lt;/p&gt;&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; is the empty set, %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; a positive number to an odd &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we obtain a positive number;&lt;/p&gt;&lt;p&gt;if we exponentiate a negative number to an odd number,&lt;/p&gt;&lt;p&gt;we obtain a negative number.&lt;/p&gt;&lt;p&gt;Zero exponentiated to any exponent is equal to zero.&lt;/p&gt;</source>
        <translation>&lt;p&gt;If we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; a positive number to an odd &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we obtain a positive number;&lt;/p&gt;&lt;p&gt;if we exponentiate a negative number to an odd number,&lt;/p&gt;&lt;p&gt;we obtain a negative number.&lt;/p&gt;&lt;p&gt;Zero exponentiated to any exponent is equal to zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is the set of &lt;a href = &quot;#REAL&quot;&gt;real numbers&lt;/a&gt;&lt;p&gt;&lt;p&gt;which are greater or equal to zero.&lt;/p&gt;</source>
        <translation>&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is the set of &lt;a href = &quot;#REAL&quot;&gt;real numbers&lt;/a&gt;&lt;p&gt;&lt;p&gt;which are greater or equal to zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is the set of positive &lt;a href = &quot;#REAL&quot;&gt;real numbers&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is the set of positive &lt;a href = &quot;#REAL&quot;&gt;real numbers&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is the set of negative &lt;a href = &quot;#REAL&quot;&gt;real numbers&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is the set of negative &lt;a href = &quot;#REAL&quot;&gt;real numbers&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is the set of &lt;a href = &quot;#REAL&quot;&gt;real numbers&lt;/a&gt;&lt;/p&gt;&lt;p&gt;which are less or equal to zero.&lt;/p&gt;</source>
        <translation>&lt;p&gt;That is why the solution to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is the set of &lt;a href = &quot;#REAL&quot;&gt;real numbers&lt;/a&gt;&lt;/p&gt;&lt;p&gt;which are less or equal to zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to solve these simultaneous &lt;a href = &quot;#INEQUALITY&quot;&gt;inequalities&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to write them as two separate inequalities,&lt;/p&gt;&lt;p&gt;and find the values of %1 that satisfy both of them.&lt;p&gt;</source>
        <comment>NOTE: %1 is the variable name.</comment>
        <translation>&lt;p&gt;In order to solve these simultaneous &lt;a href = &quot;#INEQUALITY&quot;&gt;inequalities&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to write them as two separate inequalities,&lt;/p&gt;&lt;p&gt;and find the values of %1 that satisfy both of them.&lt;p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Solving this inequality is equivalent to finding all values&lt;/p&gt;&lt;p&gt;of %1 that simultaneously satisfy the inequalities:&lt;/p&gt;&lt;p&gt;%2 and %3.&lt;/p&gt;&lt;p&gt;The only number satisfying both conditions is %4.&lt;/p&gt;&lt;p&gt;That is why the inequality is reduced to an equality.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the variable name, %2, %3 are inequalities and %4 is a number.</comment>
        <translation>&lt;p&gt;Solving this inequality is equivalent to finding all values&lt;/p&gt;&lt;p&gt;of %1 that simultaneously satisfy the inequalities:&lt;/p&gt;&lt;p&gt;%2 and %3.&lt;/p&gt;&lt;p&gt;The only number satisfying both conditions is %4.&lt;/p&gt;&lt;p&gt;That is why the inequality is reduced to an equality.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Solving the double-sided inequality&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;is equivalent to finding all the values of %2&lt;/p&gt;&lt;p&gt;that satisfy %3 and %4 at the same time.&lt;/p&gt;&lt;p&gt;Since there is no number %5 that is&lt;/p&gt;&lt;p&gt;greater than %6 and smaller than %7 at the same time,&lt;/p&gt;&lt;p&gt;then the given inequality has no solution.&lt;/p&gt;&lt;p&gt;We use the symbol %8 to denote the empty set.&lt;/p&gt;</source>
        <comment>NOTE: %1, %3 and %4, %2 and %5 are variable names, %6 and %7 are numbers.</comment>
        <translation>&lt;p&gt;Solving the double-sided inequality&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;is equivalent to finding all the values of %2&lt;/p&gt;&lt;p&gt;that satisfy %3 and %4 at the same time.&lt;/p&gt;&lt;p&gt;Since there is no number %5 that is&lt;/p&gt;&lt;p&gt;greater than %6 and smaller than %7 at the same time,&lt;/p&gt;&lt;p&gt;then the given inequality has no solution.&lt;/p&gt;&lt;p&gt;We use the symbol %8 to denote the empty set.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have already found the solution to the &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;,&lt;/p&gt; &lt;p&gt;but since we want to represent the solution&lt;/p&gt;&lt;p&gt;in interval notation, we have changed it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We have already found the solution to the &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;,&lt;/p&gt; &lt;p&gt;but since we want to represent the solution&lt;/p&gt;&lt;p&gt;in interval notation, we have changed it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When working with a double-sided &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we write the numbers in the order &apos;smallest to largest&apos;.&lt;/p&gt;&lt;p&gt;When we switch the order of the numbers in this way, we also&lt;/p&gt;&lt;p&gt;change the inequality symbols in order to preserve the relationship.&lt;/p&gt;</source>
        <translation>&lt;p&gt;When working with a double-sided &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we write the numbers in the order &apos;smallest to largest&apos;.&lt;/p&gt;&lt;p&gt;When we switch the order of the numbers in this way, we also&lt;/p&gt;&lt;p&gt;change the inequality symbols in order to preserve the relationship.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 %2 symbol is replaced by %3 and&lt;/p&gt;&lt;p&gt;%4 %5 symbol is replaced by %6.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %4 are empty spaces. %2, %3, %5 and %6 are inequality symbols (&lt;, &gt;, etc.).</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 %2 symbol is replaced by %3 and&lt;/p&gt;&lt;p&gt;%4 %5 symbol is replaced by %6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 such that the value of %2 is either &lt;br&gt;greater than or equal to %3 or &lt;br&gt;smaller than or equal to %4</source>
        <comment>NOTE: %1 and %2 are &apos;A&apos;, %3 is &apos;B&apos; and %4 is &apos;-B&apos;.</comment>
        <translation>%1 such that the value of %2 is either &lt;br&gt;greater than or equal to %3 or &lt;br&gt;smaller than or equal to %4</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>%1 such that the value of %2 is found in the closed interval %3</source>
        <comment>NOTE: %1 and %2 are &apos;A&apos;, %3 is &apos;[-B,B]&apos;.</comment>
        <translation>%1 such that the value of %2 is found in the closed interval %3</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>%1 such that the value of %2 is either &lt;br&gt;greater than %3 or smaller than %4</source>
        <comment>NOTE: %1 and %2 are &apos;A&apos;, %3 is &apos;B&apos; and %4 is &apos;-B&apos;.</comment>
        <translation>%1 such that the value of %2 is either &lt;br&gt;greater than %3 or smaller than %4</translation>
    </message>
    <message>
        <source>%1 such that the value of %2 is found in the open interval %3</source>
        <comment>NOTE: %1 and %2 are &apos;A&apos;, %3 is &apos;(-B,B)&apos;.</comment>
        <translation>%1 such that the value of %2 is found in the open interval %3</translation>
    </message>
    <message>
        <source>&lt;p&gt;An inequality of the form&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;can be interpreted as:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;and this statement is equivalent to these inequalities:&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;&lt;p&gt;%5&lt;/p&gt;</source>
        <translation>&lt;p&gt;An inequality of the form&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;can be interpreted as:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;and this statement is equivalent to these inequalities:&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;&lt;p&gt;%5&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;and that is why we split the given&lt;/p&gt;&lt;p&gt;absolute value inequality into the following inequalities:&lt;/p&gt;</source>
        <translation>&lt;p&gt;and that is why we split the given&lt;/p&gt;&lt;p&gt;absolute value inequality into the following inequalities:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Solving this system of inequalities&lt;/p&gt;&lt;p&gt;is equivalent to finding all values of %1&lt;/p&gt;&lt;p&gt;that simultaneously satisfy the inequalities:&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;Solving this system of inequalities&lt;/p&gt;&lt;p&gt;is equivalent to finding all values of %1&lt;/p&gt;&lt;p&gt;that simultaneously satisfy the inequalities:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The only number satisfying&lt;/p&gt;&lt;p&gt;all conditions is %1.&lt;/p&gt;&lt;p&gt;That is why the system is reduced to&lt;/p&gt;&lt;p&gt;such a simple equation.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a number.</comment>
        <translation>&lt;p&gt;The only number satisfying&lt;/p&gt;&lt;p&gt;all conditions is %1.&lt;/p&gt;&lt;p&gt;That is why the system is reduced to&lt;/p&gt;&lt;p&gt;such a simple equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since %1 must be greater than %2 and less than %3,&lt;/p&gt;&lt;p&gt;we can write the given system&lt;/p&gt;&lt;p&gt;as one single inequality:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a variable name, %2 and %3 are numbers and %4 is an inequality.</comment>
        <translation>&lt;p&gt;Since %1 must be greater than %2 and less than %3,&lt;/p&gt;&lt;p&gt;we can write the given system&lt;/p&gt;&lt;p&gt;as one single inequality:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every number satisfying %1&lt;/p&gt;&lt;p&gt;also satisfies all the other conditions.&lt;/p&gt;&lt;p&gt;Therefore, the system is reduced&lt;/p&gt;&lt;p&gt;to a single inequality:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are inequalities.</comment>
        <translation>&lt;p&gt;Every number satisfying %1&lt;/p&gt;&lt;p&gt;also satisfies all the other conditions.&lt;/p&gt;&lt;p&gt;Therefore, the system is reduced&lt;/p&gt;&lt;p&gt;to a single inequality:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;These inequalities have conflicting requirements&lt;/p&gt;&lt;p&gt;and since, for example, %1 can not be both&lt;/p&gt;&lt;p&gt;less than %2 and greater than %3,&lt;/p&gt;&lt;p&gt;the answer is the empty set.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a variable name, %2 is a number and %3 is an inequality.</comment>
        <translation>&lt;p&gt;These inequalities have conflicting requirements&lt;/p&gt;&lt;p&gt;and since, for example, %1 can not be both&lt;/p&gt;&lt;p&gt;less than %2 and greater than %3,&lt;/p&gt;&lt;p&gt;the answer is the empty set.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;These inequalities have conflicting requirements&lt;/p&gt;&lt;p&gt;and since, for example, %1 can not be both&lt;/p&gt;&lt;p&gt;equal to %2 and equal to %3,&lt;/p&gt;&lt;p&gt;the answer is the empty set.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a variable name, %2 and %3 are numbers.</comment>
        <translation>&lt;p&gt;These inequalities have conflicting requirements&lt;/p&gt;&lt;p&gt;and since, for example, %1 can not be both&lt;/p&gt;&lt;p&gt;equal to %2 and equal to %3,&lt;/p&gt;&lt;p&gt;the answer is the empty set.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;These inequalities have conflicting requirements&lt;/p&gt;&lt;p&gt;and since, for example, %1 can not be both&lt;/p&gt;&lt;p&gt;less than %2 and equal to %3,&lt;/p&gt;&lt;p&gt;the answer is the empty set.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a variable name, %2 and %3 are numbers.</comment>
        <translation>&lt;p&gt;These inequalities have conflicting requirements&lt;/p&gt;&lt;p&gt;and since, for example, %1 can not be both&lt;/p&gt;&lt;p&gt;less than %2 and equal to %3,&lt;/p&gt;&lt;p&gt;the answer is the empty set.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;These inequalities have conflicting requirements&lt;/p&gt;&lt;p&gt;and since, for example, %1 can not be both&lt;/p&gt;&lt;p&gt;greater than %2 and equal to %3,&lt;/p&gt;&lt;p&gt;the answer is the empty set.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a variable name, %2 and %3 are numbers.</comment>
        <translation>&lt;p&gt;These inequalities have conflicting requirements&lt;/p&gt;&lt;p&gt;and since, for example, %1 can not be both&lt;/p&gt;&lt;p&gt;greater than %2 and equal to %3,&lt;/p&gt;&lt;p&gt;the answer is the empty set.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;These inequalities have conflicting requirements&lt;/p&gt;&lt;p&gt;and since, for example, %1 can not be&lt;/p&gt;&lt;p&gt;greater than %2, less than %3 and equal to %4,&lt;/p&gt;&lt;p&gt;the answer is the empty set.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a variable name, %2, %3 and %4 are numbers.</comment>
        <translation>&lt;p&gt;These inequalities have conflicting requirements&lt;/p&gt;&lt;p&gt;and since, for example, %1 can not be&lt;/p&gt;&lt;p&gt;greater than %2, less than %3 and equal to %4,&lt;/p&gt;&lt;p&gt;the answer is the empty set.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This is the solution set&lt;/p&gt;&lt;p&gt;to the given &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This is the solution set&lt;/p&gt;&lt;p&gt;to the given &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#ABSOLUTE&quot;&gt;absolute value&lt;/a&gt; of a number&lt;/p&gt;&lt;p&gt;is always greater than or equal to zero.&lt;/p&gt;&lt;p&gt;Thus, no value of the variable satisfies the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The &lt;a href = &quot;#ABSOLUTE&quot;&gt;absolute value&lt;/a&gt; of a number&lt;/p&gt;&lt;p&gt;is always greater than or equal to zero.&lt;/p&gt;&lt;p&gt;Thus, no value of the variable satisfies the equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the &lt;a href = &quot;#ABSOLUTE&quot;&gt;absolute value&lt;/a&gt; of any number&lt;/p&gt;&lt;p&gt;is always greater than or equal to zero,&lt;/p&gt;&lt;p&gt;then the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; holds for every real number.&lt;/p&gt;&lt;p&gt;In other words, the solution set is equal to&lt;/p&gt;&lt;p&gt;the set of real numbers, %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the Reals symbol &apos;R&apos;.</comment>
        <translation>&lt;p&gt;Since the &lt;a href = &quot;#ABSOLUTE&quot;&gt;absolute value&lt;/a&gt; of any number&lt;/p&gt;&lt;p&gt;is always greater than or equal to zero,&lt;/p&gt;&lt;p&gt;then the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; holds for every real number.&lt;/p&gt;&lt;p&gt;In other words, the solution set is equal to&lt;/p&gt;&lt;p&gt;the set of real numbers, %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have found both the solutions to %1&lt;/p&gt;&lt;p&gt;and the points where the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; is not defined.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;We have found both the solutions to %1&lt;/p&gt;&lt;p&gt;and the points where the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; is not defined.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This point determines %1 intervals on the number &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;2&apos;.</comment>
        <translation>&lt;p&gt;This point determines %1 intervals on the number &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to determine which of these intervals&lt;/p&gt;&lt;p&gt;form the solution set of the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to determine which of these intervals&lt;/p&gt;&lt;p&gt;form the solution set of the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following is the solution set&lt;/p&gt;&lt;p&gt;to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The following is the solution set&lt;/p&gt;&lt;p&gt;to the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the final solution&lt;/p&gt;&lt;p&gt;to the given system of simultaneous &lt;a href = &quot;#INEQUALITY&quot;&gt;inequalities&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to include all the values of %1 that satisfy both inequalities.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the final solution&lt;/p&gt;&lt;p&gt;to the given system of simultaneous &lt;a href = &quot;#INEQUALITY&quot;&gt;inequalities&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to include all the values of %1 that satisfy both inequalities.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An even root has a real value only where its radicand is not negative.&lt;/p&gt;&lt;p&gt;The solution keeps only the values of %1&lt;/p&gt;&lt;p&gt;for which every even root of the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; is real.&lt;/p&gt;</source>
        <translation>&lt;p&gt;An even root has a real value only where its radicand is not negative.&lt;/p&gt;&lt;p&gt;The solution keeps only the values of %1&lt;/p&gt;&lt;p&gt;for which every even root of the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; is real.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An even root has a real value only where its radicand is not negative.&lt;/p&gt;&lt;p&gt;The solution keeps only the values of %1&lt;/p&gt;&lt;p&gt;for which every even root of the given &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; is real.&lt;/p&gt;</source>
        <translation>&lt;p&gt;An even root has a real value only where its radicand is not negative.&lt;/p&gt;&lt;p&gt;The solution keeps only the values of %1&lt;/p&gt;&lt;p&gt;for which every even root of the given &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; is real.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;These %n points determine %2 intervals on the number &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of points and %2 is the number of intervals (points + 1).</comment>
        <translation>
            <numerusform>&lt;p&gt;This %n point determines %2 intervals on the number &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;These %n points determine %2 intervals on the number &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;This line does not change the solution set&lt;/p&gt;&lt;p&gt;of the other lines, so it is left out.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This line does not change the solution set&lt;/p&gt;&lt;p&gt;of the other lines, so it is left out.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Only one line is left,&lt;/p&gt;&lt;p&gt;so it is written on its own.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Only one line is left,&lt;/p&gt;&lt;p&gt;so it is written on its own.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; has a value only where its &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; is not 0,&lt;/p&gt;&lt;p&gt;a logarithm only where its argument is positive and its &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; is positive and not 1,&lt;/p&gt;&lt;p&gt;and an even root only where its &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt; is not negative.&lt;/p&gt;&lt;p&gt;The solution keeps only the values of %1&lt;/p&gt;&lt;p&gt;for which the given &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; has a value.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; has a value only where its &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; is not 0,&lt;/p&gt;&lt;p&gt;a logarithm only where its argument is positive and its &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; is positive and not 1,&lt;/p&gt;&lt;p&gt;and an even root only where its &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt; is not negative.&lt;/p&gt;&lt;p&gt;The solution keeps only the values of %1&lt;/p&gt;&lt;p&gt;for which the given &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; has a value.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; has a value only where its &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; is not 0,&lt;/p&gt;&lt;p&gt;a logarithm only where its argument is positive and its &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; is positive and not 1,&lt;/p&gt;&lt;p&gt;and an even root only where its &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt; is not negative.&lt;/p&gt;&lt;p&gt;The solution keeps only the values of %1&lt;/p&gt;&lt;p&gt;for which the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; has a value.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; has a value only where its &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; is not 0,&lt;/p&gt;&lt;p&gt;a logarithm only where its argument is positive and its &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; is positive and not 1,&lt;/p&gt;&lt;p&gt;and an even root only where its &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt; is not negative.&lt;/p&gt;&lt;p&gt;The solution keeps only the values of %1&lt;/p&gt;&lt;p&gt;for which the given &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt; has a value.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationLCMGCF</name>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#LCD&quot;&gt;%1&lt;/a&gt; is constructed by multiplying&lt;/p&gt;&lt;p&gt;all the &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; that appear in any of the given &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;&lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt; to the largest &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the &apos;Least Common Multiple&apos; acronym. For example, the LCM of 2^2 * 3, 5 * 3^2 and 2^4 is 5 * 3^2 * 2^4: every factor that appears, with its largest exponent.</comment>
        <translation>&lt;p&gt;The &lt;a href = &quot;#LCD&quot;&gt;%1&lt;/a&gt; is constructed by multiplying&lt;/p&gt;&lt;p&gt;all the &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; that appear in any of the given &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;&lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt; to the largest &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, all the factors are:</source>
        <translation>&lt;p&gt;In our example, all the factors are:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore, the %1 is equal to %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the &apos;Least Common Multiple&apos; acronym and %2 represents a number.</comment>
        <translation>&lt;p&gt;Therefore, the %1 is equal to %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the only factor is %1.&lt;/p&gt;&lt;p&gt;Therefore, the %2 is equal to %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 represent numbers. %2 is the &apos;Least Common Multiple&apos; acronym.</comment>
        <translation>&lt;p&gt;In our example, the only factor is %1.&lt;/p&gt;&lt;p&gt;Therefore, the %2 is equal to %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#GCF&quot;&gt;GCF&lt;/a&gt; is constructed by multiplying&lt;/p&gt;&lt;p&gt;all the &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; that are common to all the given &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;&lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt; to the smallest &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: &apos;GCF&apos; is the acronym for &apos;Greatest Common Factor&apos;. For example, the GCF of 2^3 * 3 and 2^5 * 5 is 2^3: the common factor 2 with its smallest exponent.</comment>
        <translation>&lt;p&gt;The &lt;a href = &quot;#GCF&quot;&gt;GCF&lt;/a&gt; is constructed by multiplying&lt;/p&gt;&lt;p&gt;all the &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; that are common to all the given &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;&lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt; to the smallest &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the following factors are common&lt;/p&gt;&lt;p&gt;to all the given expressions:</source>
        <translation>&lt;p&gt;In our example, the following factors are common&lt;/p&gt;&lt;p&gt;to all the given expressions:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore, the GCF is equal to %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a number.</comment>
        <translation>&lt;p&gt;Therefore, the GCF is equal to %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, no factor is common to all the given expressions.&lt;p&gt;Therefore, the GCF is equal to %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a number.</comment>
        <translation>&lt;p&gt;In our example, no factor is common to all the given expressions.&lt;p&gt;Therefore, the GCF is equal to %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, only the factor %1 is common to all the given expressions.&lt;/p&gt;&lt;p&gt;Therefore, the GCF is equal to %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 represent numbers.</comment>
        <translation>&lt;p&gt;In our example, only the factor %1 is common to all the given expressions.&lt;/p&gt;&lt;p&gt;Therefore, the GCF is equal to %2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationLog</name>
    <message>
        <source>&lt;p&gt;%1 and the common base is %2&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a white space and %2 represents a number.</comment>
        <translation>&lt;p&gt;%1 and the common base is %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We can rewrite the logarithm of a &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; as&lt;/p&gt;&lt;p&gt;the sum of logarithms with the same base,&lt;/p&gt;&lt;p&gt;by using the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity &apos;lob_b(T1*T2)=log_b(T1)+log_b(T2)&apos;</comment>
        <translation>&lt;p&gt;We can rewrite the logarithm of a &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; as&lt;/p&gt;&lt;p&gt;the sum of logarithms with the same base,&lt;/p&gt;&lt;p&gt;by using the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We can rewrite the logarithm of a quotient as&lt;/p&gt;&lt;p&gt;the difference of two logarithms with the same base,&lt;/p&gt;&lt;p&gt;by using the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity &apos;lob_b(T1/T2)=log_b(T1)-log_b(T2)&apos;</comment>
        <translation>&lt;p&gt;We can rewrite the logarithm of a quotient as&lt;/p&gt;&lt;p&gt;the difference of two logarithms with the same base,&lt;/p&gt;&lt;p&gt;by using the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We can rewrite the logarithm of a power&lt;/p&gt;&lt;p&gt;by using the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity &apos;lob_b(a^n)=n*log_b(a)&apos;</comment>
        <translation>&lt;p&gt;We can rewrite the logarithm of a power&lt;/p&gt;&lt;p&gt;by using the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We can rewrite the &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt;&lt;/p&gt;&lt;p&gt;of a number and a logarithm as a single logarithm&lt;/p&gt;&lt;p&gt;by using the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity &apos;n*log_b(a)=lob_b(a^n)&apos;</comment>
        <translation>&lt;p&gt;We can rewrite the &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt;&lt;/p&gt;&lt;p&gt;of a number and a logarithm as a single logarithm&lt;/p&gt;&lt;p&gt;by using the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We evaluate the logarithmic function.&lt;/p&gt;&lt;p&gt;In other words, we substitute %1 for %2,&lt;/p&gt;&lt;p&gt;in such a way that %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the variable &apos;C&apos;, %2 represents the equation &apos;log_a(b)&apos; and %3 represents the equation &apos;a^c=b&apos;</comment>
        <translation>&lt;p&gt;We evaluate the logarithmic function.&lt;/p&gt;&lt;p&gt;In other words, we substitute %1 for %2,&lt;/p&gt;&lt;p&gt;in such a way that %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If we apply the definition of logarithm,&lt;/p&gt;&lt;p&gt;we can see that&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;since&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;&lt;p&gt;Notice that this is true for every positive value of a.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the equation &apos;log_a(a)=1&apos; and %2 represents the equation &apos;a^1=a&apos;</comment>
        <translation>&lt;p&gt;If we apply the definition of logarithm,&lt;/p&gt;&lt;p&gt;we can see that&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;since&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;&lt;p&gt;Notice that this is true for every positive value of a.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We can rewrite the sum of logarithms&lt;/p&gt;&lt;p&gt;with same base, as a single logarithm&lt;/p&gt;&lt;p&gt;by using the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following equation &apos;log_b(T1)+log_b(T2)=lob_b(T1*T2)&apos;.</comment>
        <translation>&lt;p&gt;We can rewrite the sum of logarithms&lt;/p&gt;&lt;p&gt;with same base, as a single logarithm&lt;/p&gt;&lt;p&gt;by using the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We can rewrite the difference of two logarithms&lt;/p&gt;&lt;p&gt;with same base, as a single logarithm&lt;/p&gt;&lt;p&gt;by using the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following equation &apos;log_b(T1)-log_b(T2)=lob_b(T1/T2)&apos;.</comment>
        <translation>&lt;p&gt;We can rewrite the difference of two logarithms&lt;/p&gt;&lt;p&gt;with same base, as a single logarithm&lt;/p&gt;&lt;p&gt;by using the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to solve this &lt;a href = &quot;EXPONENTIAL_EQUATION&quot;&gt;exponential equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to use that:&lt;/p&gt;&lt;p&gt;%1 is equivalent to %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the equation &apos;a^c=b&apos; and %2 represents the equation &apos;log_a(b)=c&apos;.</comment>
        <translation>&lt;p&gt;In order to solve this &lt;a href = &quot;EXPONENTIAL_EQUATION&quot;&gt;exponential equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to use that:&lt;/p&gt;&lt;p&gt;%1 is equivalent to %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to solve this logarithmic &lt;a href = &quot;EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt; &lt;p&gt;we need to use that:&lt;/p&gt;&lt;p&gt;%1 is equivalent to %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the equation &apos;log_a(b)=c&apos; and %2 represents the equation &apos;a^c=b&apos;.</comment>
        <translation>&lt;p&gt;In order to solve this logarithmic &lt;a href = &quot;EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt; &lt;p&gt;we need to use that:&lt;/p&gt;&lt;p&gt;%1 is equivalent to %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the logarithm of b to the base a&lt;/p&gt;&lt;p&gt;is the exponent to which a must be raised to give b,&lt;/p&gt;&lt;p&gt;the following identity holds:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the identity &apos;a^(log_a(b))=b&apos;</comment>
        <translation>&lt;p&gt;Since the logarithm of b to the base a&lt;/p&gt;&lt;p&gt;is the exponent to which a must be raised to give b,&lt;/p&gt;&lt;p&gt;the following identity holds:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We group the logarithms with the same base by their signs,&lt;/p&gt;&lt;p&gt;so that the logarithms of each group can be combined&lt;/p&gt;&lt;p&gt;into a single logarithm.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We group the logarithms with the same base by their signs,&lt;/p&gt;&lt;p&gt;so that the logarithms of each group can be combined&lt;/p&gt;&lt;p&gt;into a single logarithm.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A power of a positive &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is always greater than zero.&lt;/p&gt;&lt;p&gt;Thus, no value of the variable satisfies the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A power of a positive &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is always greater than zero.&lt;/p&gt;&lt;p&gt;Thus, no value of the variable satisfies the equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to solve this exponential &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we take the logarithm to the &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; a of both sides.&lt;/p&gt;&lt;p&gt;For a base between 0 and 1 the logarithm reverses the order:&lt;/p&gt;&lt;p&gt;%1 is equivalent to %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the inequality &apos;a^c&gt;b&apos; and %2 represents the inequality &apos;c&lt;log_a(b)&apos;.</comment>
        <translation>&lt;p&gt;In order to solve this exponential &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we take the logarithm to the &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; a of both sides.&lt;/p&gt;&lt;p&gt;For a base between 0 and 1 the logarithm reverses the order:&lt;/p&gt;&lt;p&gt;%1 is equivalent to %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to solve this exponential &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we take the logarithm to the &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; a of both sides.&lt;/p&gt;&lt;p&gt;For a base greater than 1 the logarithm keeps the order:&lt;/p&gt;&lt;p&gt;%1 is equivalent to %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the inequality &apos;a^c&gt;b&apos; and %2 represents the inequality &apos;c&gt;log_a(b)&apos;.</comment>
        <translation>&lt;p&gt;In order to solve this exponential &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we take the logarithm to the &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; a of both sides.&lt;/p&gt;&lt;p&gt;For a base greater than 1 the logarithm keeps the order:&lt;/p&gt;&lt;p&gt;%1 is equivalent to %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A power of a positive &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is always greater than zero.&lt;/p&gt;&lt;p&gt;Thus, every &lt;a href = &quot;#REAL&quot;&gt;real number&lt;/a&gt; satisfies the &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A power of a positive &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is always greater than zero.&lt;/p&gt;&lt;p&gt;Thus, every &lt;a href = &quot;#REAL&quot;&gt;real number&lt;/a&gt; satisfies the &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A power of a positive &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is always greater than zero.&lt;/p&gt;&lt;p&gt;Thus, no value of the variable satisfies the &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A power of a positive &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is always greater than zero.&lt;/p&gt;&lt;p&gt;Thus, no value of the variable satisfies the &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The bases of these logarithms are powers of one number.&lt;/p&gt;&lt;p&gt;We write each logarithm to that base&lt;/p&gt;&lt;p&gt;by using the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity &apos;log_(b^n)(a)=log_b(a^(1/n))&apos;</comment>
        <translation>&lt;p&gt;The bases of these logarithms are powers of one number.&lt;/p&gt;&lt;p&gt;We write each logarithm to that base&lt;/p&gt;&lt;p&gt;by using the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationMatrixAdd</name>
    <message>
        <source>&lt;p&gt;In order to add matrices,&lt;/p&gt;&lt;p&gt;we need to add corresponding entries together.&lt;/p&gt;&lt;p&gt;For the entry in %1 and %2, we add %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a phrase like &apos;the first row&apos;, translated in context &apos;ExplanationGeneral&apos;. %2 is a phrase like &apos;the second column&apos;, translated in context &apos;ExplanationGeneral&apos;. %3 is the matrix value in this place.</comment>
        <translation>&lt;p&gt;In order to add matrices,&lt;/p&gt;&lt;p&gt;we need to add corresponding entries together.&lt;/p&gt;&lt;p&gt;For the entry in %1 and %2, we add %3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationMatrixDetSimplify</name>
    <message>
        <source>&lt;p&gt;The determinant of a %1 by %2 matrix is the entry&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the matrix dimension (in this case is &apos;1&apos;x&apos;1&apos;)</comment>
        <translation>&lt;p&gt;The determinant of a %1 by %2 matrix is the entry&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The determinant of a %1 by %2 matrix %3&lt;/p&gt;&lt;p&gt;is equal to %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the matrix dimension (in this case &apos;2&apos;x&apos;2&apos;). %3 is the matrix and %4 is the determinant.</comment>
        <translation>&lt;p&gt;The determinant of a %1 by %2 matrix %3&lt;/p&gt;&lt;p&gt;is equal to %4.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationMatrixInverseCheck</name>
    <message>
        <source>&lt;p&gt;In order to verify the result is the inverse,&lt;/p&gt;&lt;p&gt;we multiply the original matrix by it.&lt;/p&gt;&lt;p&gt;This product should be equal to the identity matrix.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to verify the result is the inverse,&lt;/p&gt;&lt;p&gt;we multiply the original matrix by it.&lt;/p&gt;&lt;p&gt;This product should be equal to the identity matrix.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationMatrixInverseDivide</name>
    <message>
        <source>&lt;p&gt;We divide %1 by %2 %3&lt;/p&gt;&lt;p&gt;in order to have entry %4 in the (%5,%6) position.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a string like &quot;the first row&quot;, translated in context &apos;ExplanationGeneral&apos;. %2 is a string like &quot;its second coefficient&quot;, translated in context &apos;ExplanationGeneral&apos;. %3 is the coefficient&apos;s value, %4 is &quot;1&quot;, and %5 and %6 are the coefficient position in the matrix. An example of the string could be: &quot;We divide the first row by its second coefficient 8 in order to have entry 1 in the (2,3) position.&quot;.</comment>
        <translation>&lt;p&gt;We divide %1 by %2 %3&lt;/p&gt;&lt;p&gt;in order to have entry %4 in the (%5,%6) position.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationMatrixInverseEnd</name>
    <message>
        <source>&lt;p&gt;Now that the left-hand side of the diagram&lt;/p&gt;&lt;p&gt;shows the identity matrix, the matrix on the right&lt;/p&gt;&lt;p&gt;is the inverse of the given matrix.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Now that the left-hand side of the diagram&lt;/p&gt;&lt;p&gt;shows the identity matrix, the matrix on the right&lt;/p&gt;&lt;p&gt;is the inverse of the given matrix.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationMatrixInverseMoveRow</name>
    <message>
        <source>&lt;p&gt;We move %1 up to %2&lt;/p&gt;&lt;p&gt;in order to have a non-zero entry in position (%3,%4).&lt;/p&gt;&lt;p&gt;In our example, the non-zero entry is %5.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a phrase like &apos;the first row&apos;, translated in context &apos;ExplanationGeneral&apos;. %2 is a phrase like &apos;the first place&apos;, translated in context &apos;ExplanationGeneral&apos;. %3 and %4 are the positions (in numbers) where to place the non-zero entry. %1 is the expression of the moved entry. The first line is read like &apos;We move the third row up to the first place&apos;.</comment>
        <translation>&lt;p&gt;We move %1 up to %2&lt;/p&gt;&lt;p&gt;in order to have a non-zero entry in position (%3,%4).&lt;/p&gt;&lt;p&gt;In our example, the non-zero entry is %5.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationMatrixInverseSubtract</name>
    <message>
        <source>&lt;p&gt;In order to make a %1 entry appear in position (%2,%3)&lt;/p&gt;&lt;p&gt;we multiply %4 by %5 and subtract it from %6.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;0&apos;. %2 and %3 are the position (in numbers) where to place the &apos;0&apos;. %4 is a phrase like &apos;the first row&apos;, translated in context &apos;ExplanationGeneral&apos;. %5 is a coefficient value. %6 is a phrase like &apos;the second row&apos;, translated in context &apos;ExplanationGeneral&apos;. </comment>
        <translation>&lt;p&gt;In order to make a %1 entry appear in position (%2,%3)&lt;/p&gt;&lt;p&gt;we multiply %4 by %5 and subtract it from %6.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationMatrixMulMatrix</name>
    <message>
        <source>&lt;p&gt;The result of multiplying a matrix with %1 rows and %2 columns&lt;/p&gt;&lt;p&gt;by a matrix with %3 rows and %4 columns&lt;/p&gt;&lt;p&gt;is a new matrix with %5 rows and %6 columns.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the number of rows of a matrix and %2 is the number of columns of this matrix. %3 is the number of rows of another matrix and %4 is the number of columns of this other matrix. %5 is the number of rows of the resulting matrix and %6 is the number of columns of this resulting matrix. </comment>
        <translation>&lt;p&gt;The result of multiplying a matrix with %1 rows and %2 columns&lt;/p&gt;&lt;p&gt;by a matrix with %3 rows and %4 columns&lt;/p&gt;&lt;p&gt;is a new matrix with %5 rows and %6 columns.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to obtain the entry (%1,%2) of the new matrix&lt;/p&gt;&lt;p&gt;we need to add the products of the respective elements of:&lt;/p&gt;&lt;p&gt;%3 of the first matrix and&lt;/p&gt;&lt;p&gt;%4 of the second matrix.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the element position in the matrix. %3 is a phrase like &apos;the first row&apos;, translated in context &apos;ExplanationGeneral&apos;. %4 is a phrase like &apos;the second column&apos;, translated in context &apos;ExplanationGeneral&apos;.</comment>
        <translation>&lt;p&gt;In order to obtain the entry (%1,%2) of the new matrix&lt;/p&gt;&lt;p&gt;we need to add the products of the respective elements of:&lt;/p&gt;&lt;p&gt;%3 of the first matrix and&lt;/p&gt;&lt;p&gt;%4 of the second matrix.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationMatrixMulScalar</name>
    <message>
        <source>&lt;p&gt;In order to multiply a matrix by a scalar,&lt;/p&gt;&lt;p&gt;we need to multiply every entry by the scalar.&lt;/p&gt;&lt;p&gt;This entry is obtained by multiplying %1 by %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a scalar number and %2 is a matrix element.</comment>
        <translation>&lt;p&gt;In order to multiply a matrix by a scalar,&lt;/p&gt;&lt;p&gt;we need to multiply every entry by the scalar.&lt;/p&gt;&lt;p&gt;This entry is obtained by multiplying %1 by %2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationMatrixPower</name>
    <message>
        <source>&lt;p&gt;A square matrix to the power 0&lt;/p&gt;&lt;p&gt;is the identity matrix of the same size.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A square matrix to the power 0&lt;/p&gt;&lt;p&gt;is the identity matrix of the same size.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to compute the square of a matrix&lt;/p&gt;&lt;p&gt;we need to multiply it by itself twice.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to compute the square of a matrix&lt;/p&gt;&lt;p&gt;we need to multiply it by itself twice.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to compute the cube of a matrix&lt;/p&gt;&lt;p&gt;we need to multiply it by itself 3 times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to compute the cube of a matrix&lt;/p&gt;&lt;p&gt;we need to multiply it by itself 3 times.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationMatrixSimplify</name>
    <message>
        <source>&lt;p&gt;In order to find the opposite of a matrix,&lt;/p&gt;&lt;p&gt;we need to change the sign of every entry.&lt;/p&gt;&lt;p&gt;In our example, entry %1 is changed into %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are expressions.</comment>
        <translation>&lt;p&gt;In order to find the opposite of a matrix,&lt;/p&gt;&lt;p&gt;we need to change the sign of every entry.&lt;/p&gt;&lt;p&gt;In our example, entry %1 is changed into %2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationMultiply</name>
    <message>
        <source>&lt;p&gt;In our example, the above transformation has been applied once.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the above transformation has been applied once.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the above transformation has been applied twice.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the above transformation has been applied twice.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the above transformation has been applied three times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the above transformation has been applied three times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the above transformation has been applied four times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the above transformation has been applied four times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the above transformation has been applied five times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the above transformation has been applied five times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the above transformation has been applied six times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the above transformation has been applied six times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the above transformation has been applied seven times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the above transformation has been applied seven times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the above transformation has been applied eight times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the above transformation has been applied eight times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the above transformation has been applied nine times.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the above transformation has been applied nine times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the above transformation has been applied %1 times.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the number of times and it is greater than 9 (&apos;ten times&apos;, &apos;fifteen times&apos;, etc.).</comment>
        <translation>&lt;p&gt;In our example, the above transformation has been applied %1 times.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numerical &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; in this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have been multiplied.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Numerical &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; in this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have been multiplied.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Terms that contain &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; 0 can be replaced by 0.&lt;/p&gt;&lt;p&gt;In other words: %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the expression &apos;0*A = 0&apos;.</comment>
        <translation>&lt;p&gt;Terms that contain &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; 0 can be replaced by 0.&lt;/p&gt;&lt;p&gt;In other words: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Number %1 as a &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;, does not need to be &lt;a href = &quot;#EXPLICIT_COEFFICIENT&quot;&gt;explicitly&lt;/a&gt; written.&lt;/p&gt;&lt;p&gt;In other words: %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;1&apos; and %2 is the expression &apos;1*A = A&apos;.</comment>
        <translation>&lt;p&gt;Number %1 as a &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;, does not need to be &lt;a href = &quot;#EXPLICIT_COEFFICIENT&quot;&gt;explicitly&lt;/a&gt; written.&lt;/p&gt;&lt;p&gt;In other words: %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to get rid of parentheses in this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;All the negative &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; will change sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to get rid of parentheses in this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;All the negative &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; will change sign.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we do not have any negative factors.&lt;/p&gt;&lt;p&gt;The sign of the term will not change.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, we do not have any negative factors.&lt;/p&gt;&lt;p&gt;The sign of the term will not change.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;In our example, we have %n negative factors.&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of negative factors.</comment>
        <translation>
            <numerusform>&lt;p&gt;In our example, we have %n negative factor.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;In our example, we have %n negative factors.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;The sign of the term will not change,&lt;/p&gt;&lt;p&gt;since there is an even number of negative factors.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The sign of the term will not change,&lt;/p&gt;&lt;p&gt;since there is an even number of negative factors.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The sign of the term will change,&lt;/p&gt;&lt;p&gt;since there is an odd number of negative factors.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The sign of the term will change,&lt;/p&gt;&lt;p&gt;since there is an odd number of negative factors.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to convert all &lt;a href = &quot;#RADICAL&quot;&gt;radicals&lt;/a&gt; in this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;into exponential notation (with &lt;a href = &quot;#FRACTION&quot;&gt;fractional&lt;/a&gt; &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt;).&lt;/p&gt;&lt;p&gt;This is necessary because we cannot combine radicals&lt;/p&gt;&lt;p&gt;that have different &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;indexes&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to convert all &lt;a href = &quot;#RADICAL&quot;&gt;radicals&lt;/a&gt; in this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;into exponential notation (with &lt;a href = &quot;#FRACTION&quot;&gt;fractional&lt;/a&gt; &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt;).&lt;/p&gt;&lt;p&gt;This is necessary because we cannot combine radicals&lt;/p&gt;&lt;p&gt;that have different &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;indexes&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to combine all &lt;a href = &quot;#RADICAND&quot;&gt;radicands&lt;/a&gt; in this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;under one &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; sign.&lt;/p&gt;&lt;p&gt;This is possible, because all the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;indexes&lt;/a&gt; are equal.&lt;/p&gt;&lt;p&gt;In our example, the common index is %1&lt;/p&gt;&lt;p&gt;and the following radicands will be combined:&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the index of the radical.</comment>
        <translation>&lt;p&gt;We need to combine all &lt;a href = &quot;#RADICAND&quot;&gt;radicands&lt;/a&gt; in this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;under one &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; sign.&lt;/p&gt;&lt;p&gt;This is possible, because all the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;indexes&lt;/a&gt; are equal.&lt;/p&gt;&lt;p&gt;In our example, the common index is %1&lt;/p&gt;&lt;p&gt;and the following radicands will be combined:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to perform a multiplication.&lt;/p&gt;&lt;p&gt;The following rules are applied:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the expression &apos;A/B * C = (A*C)/B&apos; and %2 is the expression &apos;A/B * C/D = (A*C)/(B*D)&apos;.</comment>
        <translation>&lt;p&gt;We need to perform a multiplication.&lt;/p&gt;&lt;p&gt;The following rules are applied:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to perform a multiplication.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to perform a multiplication.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in the new &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; are:&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in the new &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; are:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that all non-fraction factors&lt;/p&gt;&lt;p&gt;are placed in the numerator.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notice that all non-fraction factors&lt;/p&gt;&lt;p&gt;are placed in the numerator.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The only factor in the new &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; is:&lt;/p&gt;</source>
        <translation>&lt;p&gt;The only factor in the new &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; is:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The factors in the new &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; are:&lt;/p&gt;</source>
        <translation>&lt;p&gt;The factors in the new &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; are:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; are commonly written first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; are commonly written first.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to organize this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;into groups of &lt;a href = &quot;#LIKE_FACTORS&quot;&gt;like factors&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;so we can combine them easier.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to organize this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;into groups of &lt;a href = &quot;#LIKE_FACTORS&quot;&gt;like factors&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;so we can combine them easier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following are like factors:&lt;/p&gt;</source>
        <translation>&lt;p&gt;The following are like factors:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to combine &lt;a href = &quot;#LIKE_FACTORS&quot;&gt;like factors&lt;/a&gt; in this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by adding up all the &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and copying the &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;No exponent implies the value of 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to combine &lt;a href = &quot;#LIKE_FACTORS&quot;&gt;like factors&lt;/a&gt; in this &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by adding up all the &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and copying the &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;No exponent implies the value of 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numerical &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; will be multiplied.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Numerical &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; will be multiplied.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to multiply the &lt;a href = &quot;#BASE&quot;&gt;bases&lt;/a&gt; of these &lt;a href = &quot;#POWER&quot;&gt;powers&lt;/a&gt;&lt;/p&gt;&lt;p&gt;under one &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;This is possible, because all the exponents are equal.&lt;/p&gt;&lt;p&gt;In our example, the common exponent is %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the exponent.</comment>
        <translation>&lt;p&gt;We need to multiply the &lt;a href = &quot;#BASE&quot;&gt;bases&lt;/a&gt; of these &lt;a href = &quot;#POWER&quot;&gt;powers&lt;/a&gt;&lt;/p&gt;&lt;p&gt;under one &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;This is possible, because all the exponents are equal.&lt;/p&gt;&lt;p&gt;In our example, the common exponent is %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationPlus</name>
    <message>
        <source>&lt;p&gt;Complex &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; are commonly written last.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Complex &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; are commonly written last.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;a href = &quot;#TERM&quot;&gt;Terms&lt;/a&gt; containing functions are commonly written first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;a href = &quot;#TERM&quot;&gt;Terms&lt;/a&gt; containing functions are commonly written first.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zeros in this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have been added.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zeros in this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have been added.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; in this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have been added.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; in this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have been added.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>first group</source>
        <translation>first group</translation>
    </message>
    <message>
        <source>second group</source>
        <translation>second group</translation>
    </message>
    <message>
        <source>third group</source>
        <translation>third group</translation>
    </message>
    <message>
        <source>fourth group</source>
        <translation>fourth group</translation>
    </message>
    <message>
        <source>fifth group</source>
        <translation>fifth group</translation>
    </message>
    <message>
        <source>sixth group</source>
        <translation>sixth group</translation>
    </message>
    <message>
        <source>seventh group</source>
        <translation>seventh group</translation>
    </message>
    <message>
        <source>eighth group</source>
        <translation>eighth group</translation>
    </message>
    <message>
        <source>ninth group</source>
        <translation>ninth group</translation>
    </message>
    <message>
        <source>%1th group</source>
        <comment>NOTE: %1 is the place of the group.</comment>
        <translation>%1th group</translation>
    </message>
    <message>
        <source>&lt;p&gt;Simple numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; are commonly written last.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Simple numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; are commonly written last.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to organize this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;into groups of &lt;a href = &quot;#LIKE_TERMS&quot;&gt;like terms&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;so we can combine them easier.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to organize this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;into groups of &lt;a href = &quot;#LIKE_TERMS&quot;&gt;like terms&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;so we can combine them easier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; are commonly written last.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; are commonly written last.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;There are %n groups of like terms:&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of groups.</comment>
        <translation>
            <numerusform>&lt;p&gt;There is %n group of like terms:&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;There are %n groups of like terms:&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to combine &lt;a href = &quot;#LIKE_TERMS&quot;&gt;like terms&lt;/a&gt; in this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by adding up all numerical &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and copying the &lt;a href = &quot;#LITERAL&quot;&gt;literal&lt;/a&gt; part, if any.&lt;/p&gt;&lt;p&gt;No numerical coefficient implies value of 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to combine &lt;a href = &quot;#LIKE_TERMS&quot;&gt;like terms&lt;/a&gt; in this &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by adding up all numerical &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and copying the &lt;a href = &quot;#LITERAL&quot;&gt;literal&lt;/a&gt; part, if any.&lt;/p&gt;&lt;p&gt;No numerical coefficient implies value of 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numerical &apos;like&apos; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; will be added.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Numerical &apos;like&apos; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; will be added.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to group &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; together.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to group &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; together.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;In our example, there are %n such terms:&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of terms.</comment>
        <translation>
            <numerusform>&lt;p&gt;In our example, there is %n such term:&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;In our example, there are %n such terms:&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to add &lt;a href = &quot;#FRACTION&quot;&gt;fractions&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to add &lt;a href = &quot;#FRACTION&quot;&gt;fractions&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;This example involves %n terms.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the number of terms.</comment>
        <translation>
            <numerusform>&lt;p&gt;This example involves %n term.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;This example involves %n terms.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Note that %n non-fractional &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; are treated&lt;/p&gt;&lt;p&gt;as fractions with &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; equal to %2.</source>
        <translation>
            <numerusform>&lt;p&gt;Note that %n non-fractional &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; is treated&lt;/p&gt;&lt;p&gt;as fractions with &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; equal to %2.</numerusform>
            <numerusform>&lt;p&gt;Note that %n non-fractional &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; are treated&lt;/p&gt;&lt;p&gt;as fractions with &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; equal to %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#LCD&quot;&gt;%1&lt;/a&gt; is equal to:&lt;/p&gt;</source>
        <comment>NOTE: %1 is the &apos;Least Common Denominator&apos; acronym.</comment>
        <translation>&lt;p&gt;The &lt;a href = &quot;#LCD&quot;&gt;%1&lt;/a&gt; is equal to:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationPower</name>
    <message>
        <source>&lt;p&gt;This is a special case of exponentiation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This is a special case of exponentiation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This is a special case of exponentiation.&lt;/p&gt;&lt;p&gt;The following rule is applied:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is greater than %3.&lt;/p&gt;</source>
        <comment>NOTE: %2 is &apos;A&apos; and %3 is &apos;0&apos;</comment>
        <translation>&lt;p&gt;This is a special case of exponentiation.&lt;/p&gt;&lt;p&gt;The following rule is applied:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is greater than %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This is a special case of &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; simplification.&lt;/p&gt;&lt;p&gt;The following rule is applied:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is not equal to %3.&lt;/p&gt;</source>
        <comment>NOTE: %2 is &apos;A&apos; and %3 is &apos;0&apos;</comment>
        <translation>&lt;p&gt;This is a special case of &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; simplification.&lt;/p&gt;&lt;p&gt;The following rule is applied:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is not equal to %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; a negative &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by a &lt;a href = &quot;#FRACTION&quot;&gt;fractional&lt;/a&gt; &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; that has an even &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and an odd &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;, the base becomes positive.&lt;/p&gt;&lt;p&gt;The sign of the &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; does not change.&lt;/p&gt;</source>
        <translation>&lt;p&gt;When we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; a negative &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by a &lt;a href = &quot;#FRACTION&quot;&gt;fractional&lt;/a&gt; &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; that has an even &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and an odd &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;, the base becomes positive.&lt;/p&gt;&lt;p&gt;The sign of the &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; does not change.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; a negative &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by an even &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;, the base becomes positive.&lt;/p&gt;&lt;p&gt;The sign of the &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; does not change.&lt;/p&gt;</source>
        <translation>&lt;p&gt;When we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; a negative &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by an even &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;, the base becomes positive.&lt;/p&gt;&lt;p&gt;The sign of the &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; does not change.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; a negative &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by an odd &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;, the base becomes positive.&lt;/p&gt;&lt;p&gt;The sign of the &lt;a href = &quot;#FACTOR&quot;&gt;factor&lt;/a&gt; also changes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;When we &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; a negative &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by an odd &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;, the base becomes positive.&lt;/p&gt;&lt;p&gt;The sign of the &lt;a href = &quot;#FACTOR&quot;&gt;factor&lt;/a&gt; also changes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the base is equal to %2 and&lt;/p&gt;&lt;p&gt;%3 the exponent is equal to %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 are only empty spaces, do not remove them. %2 and %4 are the base and exponent values.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the base is equal to %2 and&lt;/p&gt;&lt;p&gt;%3 the exponent is equal to %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; the &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; the &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#EVALUATE&quot;&gt;evaluate&lt;/a&gt; a &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by multiplying the &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; by itself&lt;/p&gt;&lt;p&gt;as many times as the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; indicates.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#EVALUATE&quot;&gt;evaluate&lt;/a&gt; a &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by multiplying the &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; by itself&lt;/p&gt;&lt;p&gt;as many times as the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; indicates.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>In our example, base %1 will be multiplied by itself once.</source>
        <translation>In our example, base %1 will be multiplied by itself once.</translation>
    </message>
    <message>
        <source>In our example, base %1 will be multiplied by itself twice.</source>
        <translation>In our example, base %1 will be multiplied by itself twice.</translation>
    </message>
    <message>
        <source>In our example, base %1 will be multiplied by itself three times.</source>
        <translation>In our example, base %1 will be multiplied by itself three times.</translation>
    </message>
    <message>
        <source>In our example, base %1 will be multiplied by itself four times.</source>
        <translation>In our example, base %1 will be multiplied by itself four times.</translation>
    </message>
    <message>
        <source>In our example, base %1 will be multiplied by itself five times.</source>
        <translation>In our example, base %1 will be multiplied by itself five times.</translation>
    </message>
    <message>
        <source>In our example, base %1 will be multiplied by itself six times.</source>
        <translation>In our example, base %1 will be multiplied by itself six times.</translation>
    </message>
    <message>
        <source>In our example, base %1 will be multiplied by itself seven times.</source>
        <translation>In our example, base %1 will be multiplied by itself seven times.</translation>
    </message>
    <message>
        <source>In our example, base %1 will be multiplied by itself eight times.</source>
        <translation>In our example, base %1 will be multiplied by itself eight times.</translation>
    </message>
    <message>
        <source>In our example, base %1 will be multiplied by itself nine times.</source>
        <translation>In our example, base %1 will be multiplied by itself nine times.</translation>
    </message>
    <message>
        <source>In our example, base %1 will be multiplied by itself %2 times.</source>
        <comment>NOTE: %1 is the base of the power and %2 is the number of times and it is greater than 9 (&apos;ten times&apos;, &apos;fifteen times&apos;, etc.)..</comment>
        <translation>In our example, base %1 will be multiplied by itself %2 times.</translation>
    </message>
    <message>
        <source>&lt;p&gt;This &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; is not &lt;a href = &quot;#REAL&quot;&gt;real&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We need to separate the &lt;a href = &quot;#REAL_PART&quot;&gt;real part&lt;/a&gt;&lt;/p&gt;&lt;p&gt;from the &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt; one.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; is not &lt;a href = &quot;#REAL&quot;&gt;real&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We need to separate the &lt;a href = &quot;#REAL_PART&quot;&gt;real part&lt;/a&gt;&lt;/p&gt;&lt;p&gt;from the &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt; one.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now, only the second &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; is complex.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Now, only the second &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; is complex.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#DISTRIBUTE&quot;&gt;distribute&lt;/a&gt; the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;&lt;/p&gt;&lt;p&gt;over each &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; in the &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#DISTRIBUTE&quot;&gt;distribute&lt;/a&gt; the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;&lt;/p&gt;&lt;p&gt;over each &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; in the &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 exponent %2 is distributed&lt;/p&gt;&lt;p&gt;%3 over each factor of %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a white space, %2 represents the pow, %3 represents a white space and %4 represents the base.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 exponent %2 is distributed&lt;/p&gt;&lt;p&gt;%3 over each factor of %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#DISTRIBUTE&quot;&gt;distribute&lt;/a&gt; the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;&lt;/p&gt;&lt;p&gt;over the &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; of the &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#DISTRIBUTE&quot;&gt;distribute&lt;/a&gt; the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;&lt;/p&gt;&lt;p&gt;over the &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; of the &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the numerator is equal to %2,&lt;/p&gt;&lt;p&gt;%3 the denominator is equal to %4 and&lt;/p&gt;&lt;p&gt;%5 the exponent is equal to %6.&lt;/p&gt;</source>
        <comment>NOTE: %1, %3 and %5 represent white spaces, %2 represents the numerator of the base,%4 represents the denominator of the base and %6 represents the pow.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the numerator is equal to %2,&lt;/p&gt;&lt;p&gt;%3 the denominator is equal to %4 and&lt;/p&gt;&lt;p&gt;%5 the exponent is equal to %6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to make negative &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; positive.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to make negative &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; positive.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to make the negative part of the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; positive.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to make the negative part of the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; positive.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When we have a complex &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;&lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt; by an even &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we can &lt;a href = &quot;#EXPAND&quot;&gt;expand&lt;/a&gt; it in a stepwise manner&lt;/p&gt; &lt;p&gt;by using the following formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following equation &apos;(A + B)^(2*N) = ((A + B)^2)^N&apos;</comment>
        <translation>&lt;p&gt;When we have a complex &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;&lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt; by an even &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we can &lt;a href = &quot;#EXPAND&quot;&gt;expand&lt;/a&gt; it in a stepwise manner&lt;/p&gt; &lt;p&gt;by using the following formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 the binomial is equal to %2 and&lt;/p&gt;&lt;p&gt;%3 is equal to %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents an empty space, %2 represents the binomial expression, %3 represents the variable &apos;N&apos; and %4 represents the value of &apos;N&apos;.</comment>
        <translation>&lt;p&gt;%1 the binomial is equal to %2 and&lt;/p&gt;&lt;p&gt;%3 is equal to %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When the &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; is equal to -1&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&apos;s&lt;/a&gt; &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; is even,&lt;/p&gt;&lt;p&gt;the exponent can be partially simplified.&lt;/p&gt;&lt;p&gt;From the definition&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;we can derive the following rule:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following equation &apos;(-1)^(1/2) = &apos;img&apos;&apos;, %2 represents the following equation (-1)^(1/(2*N)) = &apos;img&apos;^(1/N).</comment>
        <translation>&lt;p&gt;When the &lt;a href = &quot;#BASE&quot;&gt;base&lt;/a&gt; is equal to -1&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&apos;s&lt;/a&gt; &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; is even,&lt;/p&gt;&lt;p&gt;the exponent can be partially simplified.&lt;/p&gt;&lt;p&gt;From the definition&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;we can derive the following rule:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to rewrite a &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt; &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;by using the &lt;a href = &quot;#IMAGINARY_UNIT&quot;&gt;imaginary unit&lt;/a&gt; %1.&lt;/p&gt;&lt;p&gt;The following rule has been applied:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the imaginary symbol &apos;i&apos; and %2 represents the following equation &apos;(-1)^(N/2) = &apos;img&apos;&apos;</comment>
        <translation>&lt;p&gt;We need to rewrite a &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt; &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;by using the &lt;a href = &quot;#IMAGINARY_UNIT&quot;&gt;imaginary unit&lt;/a&gt; %1.&lt;/p&gt;&lt;p&gt;The following rule has been applied:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An even &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt; is never negative,&lt;/p&gt;&lt;p&gt;so the absolute value bars can be dropped:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following equation &apos;|A|^(2*N) = A^(2*N)&apos;</comment>
        <translation>&lt;p&gt;An even &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt; is never negative,&lt;/p&gt;&lt;p&gt;so the absolute value bars can be dropped:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to write this &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt; as a &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; of powers,&lt;/p&gt;&lt;p&gt;one for each &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; of its &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to write this &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt; as a &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; of powers,&lt;/p&gt;&lt;p&gt;one for each &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; of its &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationRoot</name>
    <message>
        <source>&lt;p&gt;The base %1 has been &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by the &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt; of the &lt;a href = &quot;#ROOT&quot;&gt;root&lt;/a&gt; index %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the base and %2 represents the exponent.</comment>
        <translation>&lt;p&gt;The base %1 has been &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by the &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt; of the &lt;a href = &quot;#ROOT&quot;&gt;root&lt;/a&gt; index %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; needs to be isolated.&lt;/p&gt;&lt;p&gt;This is accomplished&lt;/p&gt;&lt;p&gt;when both sides are &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by the &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; index,&lt;/p&gt;&lt;p&gt;which in our example, is equal to %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;In this &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; needs to be isolated.&lt;/p&gt;&lt;p&gt;This is accomplished&lt;/p&gt;&lt;p&gt;when both sides are &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by the &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; index,&lt;/p&gt;&lt;p&gt;which in our example, is equal to %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When the &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt; is negative&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt; is odd,&lt;/p&gt;&lt;p&gt;we can make the radicand positive&lt;/p&gt;&lt;p&gt;if we also change the sign of the radical.&lt;/p&gt;</source>
        <translation>&lt;p&gt;When the &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt; is negative&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt; is odd,&lt;/p&gt;&lt;p&gt;we can make the radicand positive&lt;/p&gt;&lt;p&gt;if we also change the sign of the radical.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the radicand is equal to %2 and&lt;/p&gt;&lt;p&gt;%3 the radical index is equal to %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 represent white spaces and %2 represents the radicand and %4 represents the radical in this example.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the radicand is equal to %2 and&lt;/p&gt;&lt;p&gt;%3 the radical index is equal to %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; is not &lt;a href = &quot;#REAL&quot;&gt;real&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We need to separate the &lt;a href = &quot;#REAL_PART&quot;&gt;real part&lt;/a&gt; from the &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt; one.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; is not &lt;a href = &quot;#REAL&quot;&gt;real&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We need to separate the &lt;a href = &quot;#REAL_PART&quot;&gt;real part&lt;/a&gt; from the &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt; one.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now, only the second &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; is complex.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Now, only the second &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; is complex.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to rewrite a &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt; &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;by using the &lt;a href = &quot;#IMAGINARY_UNIT&quot;&gt;imaginary unit&lt;/a&gt; %1.&lt;/p&gt;&lt;p&gt;The following rule has been applied:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity &apos;(-1)^1/2 = &apos;img&apos;&apos;.</comment>
        <translation>&lt;p&gt;We need to rewrite a &lt;a href = &quot;#COMPLEX_NUMBER&quot;&gt;complex&lt;/a&gt; &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;by using the &lt;a href = &quot;#IMAGINARY_UNIT&quot;&gt;imaginary unit&lt;/a&gt; %1.&lt;/p&gt;&lt;p&gt;The following rule has been applied:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When the &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt; is equal to %1&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt; is even,&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; can be partially simplified.&lt;/p&gt;&lt;p&gt;From the definition %2&lt;/p&gt;&lt;p&gt;we can derive the following rule:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents &apos;-1&apos;, %2 represents the following identity &apos;(-1)^1/2 = &apos;img&apos;&apos; and %3 represents (-1)^2N = &apos;img&apos;^N.</comment>
        <translation>&lt;p&gt;When the &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt; is equal to %1&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt; is even,&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; can be partially simplified.&lt;/p&gt;&lt;p&gt;From the definition %2&lt;/p&gt;&lt;p&gt;we can derive the following rule:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; the imaginary unit.&lt;/p&gt;&lt;p&gt;First, we need to &lt;a href = &quot;#DIVIDEND&quot;&gt;divide&lt;/a&gt; &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; %1 by %2&lt;/p&gt;&lt;p&gt;and find the remainder.&lt;/p&gt;&lt;p&gt;In our example, the remainder is %3,&lt;/p&gt;&lt;p&gt;so we can apply the following rule:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiate&lt;/a&gt; the imaginary unit.&lt;/p&gt;&lt;p&gt;First, we need to &lt;a href = &quot;#DIVIDEND&quot;&gt;divide&lt;/a&gt; &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; %1 by %2&lt;/p&gt;&lt;p&gt;and find the remainder.&lt;/p&gt;&lt;p&gt;In our example, the remainder is %3,&lt;/p&gt;&lt;p&gt;so we can apply the following rule:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to place the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;&lt;/p&gt;&lt;p&gt;under the &lt;a href = &quot;#RADICAL&quot;&gt;root&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to place the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;&lt;/p&gt;&lt;p&gt;under the &lt;a href = &quot;#RADICAL&quot;&gt;root&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the absence of an &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;index&lt;/a&gt; in the root&lt;/p&gt;&lt;p&gt;implies a square root, we commonly&lt;/p&gt;&lt;p&gt;don&apos;t write the 2 in the index.&lt;/p&gt;&lt;p&gt;Therefore, the index 2 is removed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the absence of an &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;index&lt;/a&gt; in the root&lt;/p&gt;&lt;p&gt;implies a square root, we commonly&lt;/p&gt;&lt;p&gt;don&apos;t write the 2 in the index.&lt;/p&gt;&lt;p&gt;Therefore, the index 2 is removed.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to combine two &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical indexes&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to combine two &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical indexes&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the given expression contains&lt;/p&gt;&lt;p&gt;both &lt;a href = &quot;#ROOT&quot;&gt;roots&lt;/a&gt; and &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we will try to write it using only exponents.&lt;/p&gt;&lt;p&gt;We will apply the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity &apos;nth-root(A)=A^(1/n)&apos;</comment>
        <translation>&lt;p&gt;Since the given expression contains&lt;/p&gt;&lt;p&gt;both &lt;a href = &quot;#ROOT&quot;&gt;roots&lt;/a&gt; and &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we will try to write it using only exponents.&lt;/p&gt;&lt;p&gt;We will apply the following property:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that the absence of an &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;index&lt;/a&gt; in the root&lt;/p&gt;&lt;p&gt;is equivalent to the existence of a 2.&lt;/p&gt;&lt;p&gt;In other words,&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity &apos;sqrt(A)=sqrt(A)&apos;.</comment>
        <translation>&lt;p&gt;Notice that the absence of an &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;index&lt;/a&gt; in the root&lt;/p&gt;&lt;p&gt;is equivalent to the existence of a 2.&lt;/p&gt;&lt;p&gt;In other words,&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to remove &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; from the &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;&lt;/p&gt;&lt;p&gt;we need to rewrite them as &lt;a href = &quot;#PRODUCT&quot;&gt;products&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that their &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt; become &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;rather than &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;This can be done by applying&lt;/p&gt;&lt;p&gt;the product law of exponents &apos;in reverse&apos;:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity &apos;A^(B+C) = A^B * A^C&apos;</comment>
        <translation>&lt;p&gt;In order to remove &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; from the &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;&lt;/p&gt;&lt;p&gt;we need to rewrite them as &lt;a href = &quot;#PRODUCT&quot;&gt;products&lt;/a&gt;&lt;/p&gt;&lt;p&gt;so that their &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt; become &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;&lt;/p&gt;&lt;p&gt;rather than &lt;a href = &quot;#EXPRESSION&quot;&gt;expressions&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;This can be done by applying&lt;/p&gt;&lt;p&gt;the product law of exponents &apos;in reverse&apos;:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, one factor is converted&lt;/p&gt;&lt;p&gt;into the following product:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a factors product.</comment>
        <translation>&lt;p&gt;In our example, one factor is converted&lt;/p&gt;&lt;p&gt;into the following product:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;In our example, %n factors are converted into the following products:&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of factors. There are at least two products listed after this string</comment>
        <translation>
            <numerusform>&lt;p&gt;In our example, %n factor is converted into the following products:&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;In our example, %n factors are converted into the following products:&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to remove a &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; from the &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to rewrite it as the &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; of two factors.&lt;/p&gt;&lt;p&gt;The first new factor will have an &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that is evenly divisible by the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, that factor is:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a factor of the radicand.</comment>
        <translation>&lt;p&gt;In order to remove a &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; from the &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to rewrite it as the &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; of two factors.&lt;/p&gt;&lt;p&gt;The first new factor will have an &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that is evenly divisible by the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, that factor is:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to remove certain &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; from the&lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to rewrite them as the &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; of two factors.&lt;/p&gt;&lt;p&gt;The first factor in such a product will have an &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that is evenly divisible by the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;which means that we will be able to remove it from the radical.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to remove certain &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; from the&lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to rewrite them as the &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; of two factors.&lt;/p&gt;&lt;p&gt;The first factor in such a product will have an &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that is evenly divisible by the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;which means that we will be able to remove it from the radical.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;In our example, %n such factors are present:&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of factors.</comment>
        <translation>
            <numerusform>&lt;p&gt;In our example, %n such factor is present:&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;In our example, %n such factors are present:&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;All the &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; that can be removed from the &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;&lt;/p&gt;&lt;p&gt;need to be grouped at the beginning of the &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;All the &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt; that can be removed from the &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;&lt;/p&gt;&lt;p&gt;need to be grouped at the beginning of the &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;In our example, there are %n such factors:&lt;/p&gt;</source>
        <comment>NOTE: %1 is the number of factors.</comment>
        <translation>
            <numerusform>&lt;p&gt;In our example, there is %n such factor:&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;In our example, there are %n such factors:&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#DISTRIBUTE&quot;&gt;distribute&lt;/a&gt; the &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; sign&lt;/p&gt;&lt;p&gt;over each &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; in the &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#DISTRIBUTE&quot;&gt;distribute&lt;/a&gt; the &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; sign&lt;/p&gt;&lt;p&gt;over each &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factor&lt;/a&gt; in the &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt; %1&lt;/p&gt;&lt;p&gt;is distributed over each factor of %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 represent numbers.</comment>
        <translation>&lt;p&gt;In our example, the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt; %1&lt;/p&gt;&lt;p&gt;is distributed over each factor of %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to &lt;a href = &quot;#DISTRIBUTE&quot;&gt;distribute&lt;/a&gt; the &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; sign&lt;/p&gt;&lt;p&gt;over the &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; and the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; of the &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We need to &lt;a href = &quot;#DISTRIBUTE&quot;&gt;distribute&lt;/a&gt; the &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; sign&lt;/p&gt;&lt;p&gt;over the &lt;a href = &quot;#NUMERATOR&quot;&gt;numerator&lt;/a&gt; and the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; of the &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the numerator is equal to %2,&lt;/p&gt;&lt;p&gt;%3 the denominator is equal to %4 and&lt;/p&gt;&lt;p&gt;%5 the &lt;a href = &quot;RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt; is equal to %6.&lt;/p&gt;</source>
        <comment>NOTE: %1, %3 and %5 represent white spaces and %2, %4 and %6 represent numbers.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the numerator is equal to %2,&lt;/p&gt;&lt;p&gt;%3 the denominator is equal to %4 and&lt;/p&gt;&lt;p&gt;%5 the &lt;a href = &quot;RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt; is equal to %6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We can &lt;a href = &quot;#SIMPLIFY&quot;&gt;simplify&lt;/a&gt; a &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by removing the &lt;a href = &quot;#GCF&quot;&gt;GCF&lt;/a&gt;&lt;/p&gt;&lt;p&gt;between the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; in the &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We can &lt;a href = &quot;#SIMPLIFY&quot;&gt;simplify&lt;/a&gt; a &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by removing the &lt;a href = &quot;#GCF&quot;&gt;GCF&lt;/a&gt;&lt;/p&gt;&lt;p&gt;between the &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; in the &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the exponent in the radicand is equal to %2,&lt;/p&gt;</source>
        <comment>NOTE: %1 is an empty space. %2 is the radicand. This string continues with other items, and that&apos;s why there&apos;s a comma at the end and not a period.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the exponent in the radicand is equal to %2,&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We can &lt;a href = &quot;#SIMPLIFY&quot;&gt;simplify&lt;/a&gt; a &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by removing the &lt;a href = &quot;#GCF&quot;&gt;GCF&lt;/a&gt;&lt;/p&gt;&lt;p&gt;between the &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt; in the &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We can &lt;a href = &quot;#SIMPLIFY&quot;&gt;simplify&lt;/a&gt; a &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by removing the &lt;a href = &quot;#GCF&quot;&gt;GCF&lt;/a&gt;&lt;/p&gt;&lt;p&gt;between the &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt; in the &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and the &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;radical index&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the exponents in the radicand are equal to</source>
        <comment>NOTE: %1 is an empty space. This sentences will be completed with the list of exponents.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the exponents in the radicand are equal to</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 the radical index is equal to %2 and&lt;/p&gt;&lt;p&gt;%3 the greatest common factor is equal to %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 are empty spaces. %2 and %4 are the values of the radical index and the GCF respectively.</comment>
        <translation>&lt;p&gt;%1 the radical index is equal to %2 and&lt;/p&gt;&lt;p&gt;%3 the greatest common factor is equal to %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the &lt;a href = &quot;#GCF&quot;&gt;GCF&lt;/a&gt; is equal to the radical index,&lt;/p&gt;&lt;p&gt;we can completely remove the radical sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the &lt;a href = &quot;#GCF&quot;&gt;GCF&lt;/a&gt; is equal to the radical index,&lt;/p&gt;&lt;p&gt;we can completely remove the radical sign.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the &lt;a href = &quot;#GCF&quot;&gt;GCF&lt;/a&gt; is even,&lt;/p&gt;&lt;p&gt;a base that may be negative keeps its &lt;a href = &quot;#ABSOLUTE&quot;&gt;absolute value&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;an even root is never negative.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the &lt;a href = &quot;#GCF&quot;&gt;GCF&lt;/a&gt; is even,&lt;/p&gt;&lt;p&gt;a base that may be negative keeps its &lt;a href = &quot;#ABSOLUTE&quot;&gt;absolute value&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;an even root is never negative.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; can be written as a &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt;&lt;/p&gt;&lt;p&gt;whose &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; is the reciprocal of its index:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity &apos;nth-root(A)=A^(1/n)&apos;</comment>
        <translation>&lt;p&gt;A &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; can be written as a &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt;&lt;/p&gt;&lt;p&gt;whose &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; is the reciprocal of its index:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt; whose &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; is a fraction&lt;/p&gt;&lt;p&gt;can be written as a &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the following identity &apos;A^(m/n)=nth-root(A^m)&apos;</comment>
        <translation>&lt;p&gt;A &lt;a href = &quot;#POWER&quot;&gt;power&lt;/a&gt; whose &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt; is a fraction&lt;/p&gt;&lt;p&gt;can be written as a &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; raised to the power of its &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;index&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is equal to its &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A &lt;a href = &quot;#RADICAL&quot;&gt;radical&lt;/a&gt; raised to the power of its &lt;a href = &quot;#RADICAL_INDEX&quot;&gt;index&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is equal to its &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt; %1 is a perfect square:&lt;/p&gt;&lt;p&gt;(&amp;radic;(%2) %3 &amp;radic;(%4))&lt;sup&gt;2&lt;/sup&gt; = %2 + %4 %3 2&amp;radic;(%2&amp;middot;%4) = %1.&lt;/p&gt;&lt;p&gt;Its square root is &amp;radic;(%2) %3 &amp;radic;(%4), which is not negative.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the radicand, %3 a sign, %2 and %4 the radicands of the two new square roots.</comment>
        <translation>&lt;p&gt;The &lt;a href = &quot;#RADICAND&quot;&gt;radicand&lt;/a&gt; %1 is a perfect square:&lt;/p&gt;&lt;p&gt;(&amp;radic;(%2) %3 &amp;radic;(%4))&lt;sup&gt;2&lt;/sup&gt; = %2 + %4 %3 2&amp;radic;(%2&amp;middot;%4) = %1.&lt;/p&gt;&lt;p&gt;Its square root is &amp;radic;(%2) %3 &amp;radic;(%4), which is not negative.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A half under a square root is written &amp;radic;(2n)/2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A half under a square root is written &amp;radic;(2n)/2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationSystemEquations</name>
    <message>
        <source>&lt;p&gt;Since some of the equations in the given system&lt;/p&gt;&lt;p&gt;do not contain all three variables,&lt;/p&gt;&lt;p&gt;it is helpful to reorder the equations&lt;/p&gt;&lt;p&gt;in such a way that the initial equations&lt;/p&gt;&lt;p&gt;contain the least number of variables.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since some of the equations in the given system&lt;/p&gt;&lt;p&gt;do not contain all three variables,&lt;/p&gt;&lt;p&gt;it is helpful to reorder the equations&lt;/p&gt;&lt;p&gt;in such a way that the initial equations&lt;/p&gt;&lt;p&gt;contain the least number of variables.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 contains only variable %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 contains only variable %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 contains only variables</source>
        <comment>NOTE: this string will be completed with the list of variables. That&apos;s why there&apos;s no end-point or &lt;/p&gt; symbol.</comment>
        <translation>&lt;p&gt;%1 contains only variables</translation>
    </message>
    <message>
        <source>&lt;p&gt;We reorder the equations, placing the solved equations first.&lt;/p&gt;&lt;p&gt;In our example, the equation %1 is already solved.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt;We reorder the equations, placing the solved equations first.&lt;/p&gt;&lt;p&gt;In our example, the equation %1 is already solved.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We reorder variables in alphabetical order&lt;/p&gt;&lt;p&gt;in order to make it easier to decide&lt;/p&gt;&lt;p&gt;which variable we are going to eliminate first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We reorder variables in alphabetical order&lt;/p&gt;&lt;p&gt;in order to make it easier to decide&lt;/p&gt;&lt;p&gt;which variable we are going to eliminate first.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Finally, we reorder the solutions so that they show in alphabetical order.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Finally, we reorder the solutions so that they show in alphabetical order.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The given system of equations is consistent.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The given system of equations is consistent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Equations that have an &lt;a href = &quot;#EXPLICIT_VARIABLE&quot;&gt;explicitly&lt;/a&gt; expressed&lt;/p&gt;&lt;p&gt;variable are commonly written first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Equations that have an &lt;a href = &quot;#EXPLICIT_VARIABLE&quot;&gt;explicitly&lt;/a&gt; expressed&lt;/p&gt;&lt;p&gt;variable are commonly written first.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to eliminate %1 in %2,&lt;/p&gt;&lt;p&gt;we need to substitute the right side of %3&lt;/p&gt;&lt;p&gt;for %4 in %5.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a variable (x, y, a, b, etc.). %2 is a phrase like &apos;the first equation&apos;, that is translated in context &apos;ExplanationGeneral&apos;. %3 is a phrase like &apos;the second equation&apos;, that is translated in context &apos;ExplanationGeneral&apos;. %4 is a variable (x, y, a, b, etc.). %5 is a phrase like &apos;the first equation&apos;, that is translated in context &apos;ExplanationGeneral&apos;. </comment>
        <translation>&lt;p&gt;In order to eliminate %1 in %2,&lt;/p&gt;&lt;p&gt;we need to substitute the right side of %3&lt;/p&gt;&lt;p&gt;for %4 in %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, all instances of %1 in %2&lt;/p&gt;&lt;p&gt;will be replaced by:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of a variable (like &apos;x&apos;, or &apos;y&apos;, etc.). %2 is a string like &apos;the second equation&apos;, translated in context &apos;ExplanationGeneral&apos;. %3 is an expression that will substitute the variable.</comment>
        <translation>&lt;p&gt;In our example, all instances of %1 in %2&lt;/p&gt;&lt;p&gt;will be replaced by:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; in the first &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have been exchanged&lt;/p&gt;&lt;p&gt;in order to match the order of the variable terms&lt;/p&gt;&lt;p&gt;in the second equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notice that the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; in the first &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;have been exchanged&lt;/p&gt;&lt;p&gt;in order to match the order of the variable terms&lt;/p&gt;&lt;p&gt;in the second equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to eliminate &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %1 from this system,&lt;/p&gt;&lt;p&gt;we first need to rewrite it so that&lt;/p&gt;&lt;p&gt;the sum of the variable&apos;s &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt;&lt;/p&gt;&lt;p&gt;becomes equal to zero.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of the variable.</comment>
        <translation>&lt;p&gt;In order to eliminate &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %1 from this system,&lt;/p&gt;&lt;p&gt;we first need to rewrite it so that&lt;/p&gt;&lt;p&gt;the sum of the variable&apos;s &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt;&lt;/p&gt;&lt;p&gt;becomes equal to zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We can &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this system&lt;/p&gt;&lt;p&gt;by adding both &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In other words, a system of the form:&lt;/p&gt;&lt;p&gt; LS1 = RS1 &lt;/p&gt;&lt;p&gt; LS2 = RS2 &lt;/p&gt;&lt;p&gt;will be rewritten as:&lt;/p&gt;&lt;p&gt; LS1 = RS1 &lt;/p&gt;&lt;p&gt; LS1 + LS2 = RS1 + RS2 &lt;/p&gt;&lt;p&gt;where LS and RS are respective left and right sides&lt;/p&gt;&lt;p&gt;of the original equations.&lt;/p&gt;&lt;p&gt;This procedure enables us to eliminate&lt;/p&gt;&lt;p&gt;one of the &lt;a href = &quot;#VARIABLE&quot;&gt;variables&lt;/a&gt; in the second equation.&lt;/p&gt;</source>
        <comment>NOTE: LS and RS stand for &apos;Left Side&apos; and &apos;Right Side&apos; (of the equation) respectively. Please translate L, S and R to the corresponding initial letter in your language.</comment>
        <translation>&lt;p&gt;We can &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this system&lt;/p&gt;&lt;p&gt;by adding both &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In other words, a system of the form:&lt;/p&gt;&lt;p&gt; LS1 = RS1 &lt;/p&gt;&lt;p&gt; LS2 = RS2 &lt;/p&gt;&lt;p&gt;will be rewritten as:&lt;/p&gt;&lt;p&gt; LS1 = RS1 &lt;/p&gt;&lt;p&gt; LS1 + LS2 = RS1 + RS2 &lt;/p&gt;&lt;p&gt;where LS and RS are respective left and right sides&lt;/p&gt;&lt;p&gt;of the original equations.&lt;/p&gt;&lt;p&gt;This procedure enables us to eliminate&lt;/p&gt;&lt;p&gt;one of the &lt;a href = &quot;#VARIABLE&quot;&gt;variables&lt;/a&gt; in the second equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;LS1 = RS1&lt;/p&gt;&lt;p&gt;LS2 = RS2&lt;/p&gt;&lt;p&gt;LS3 = RS3&lt;/p&gt;</source>
        <comment>NOTE: LS and RS stand for &apos;Left Side&apos; and &apos;Right Side&apos; (of the equation) respectively. Please translate L, S and R to the corresponding initial letter in your language.</comment>
        <translation>&lt;p&gt;LS1 = RS1&lt;/p&gt;&lt;p&gt;LS2 = RS2&lt;/p&gt;&lt;p&gt;LS3 = RS3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The given system of equations is inconsistent.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The given system of equations is inconsistent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since there are more variables than equations, the system is dependent.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since there are more variables than equations, the system is dependent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; - the first equation is multiplied by %1&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt; - the first equation is multiplied by %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; - the second equation is multiplied by %1&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt; - the second equation is multiplied by %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; - the third equation is multiplied by %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression.</comment>
        <translation>&lt;p&gt; - the third equation is multiplied by %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notice that:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 - no variable term, implies the coefficient of the term is %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 - no variable term, implies the coefficient of the term is %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 - no numerical coefficient of a variable term implies the coefficient is %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 - no numerical coefficient of a variable term implies the coefficient is %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We can &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this system&lt;/p&gt;&lt;p&gt;by adding both &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We can &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; this system&lt;/p&gt;&lt;p&gt;by adding both &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In other words, a system of the form:&lt;/p&gt;%1&lt;p&gt;will be rewritten as:&lt;/p&gt;%2&lt;p&gt;where LS and RS are the respective left and right sides&lt;/p&gt;&lt;p&gt;of the original equations.&lt;/p&gt;&lt;p&gt;The procedure enables us to eliminate&lt;/p&gt;&lt;p&gt;one of the variables in the first equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In other words, a system of the form:&lt;/p&gt;%1&lt;p&gt;will be rewritten as:&lt;/p&gt;%2&lt;p&gt;where LS and RS are the respective left and right sides&lt;/p&gt;&lt;p&gt;of the original equations.&lt;/p&gt;&lt;p&gt;The procedure enables us to eliminate&lt;/p&gt;&lt;p&gt;one of the variables in the first equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In other words, a system of the form:&lt;/p&gt;%1&lt;p&gt;will be rewritten as:&lt;/p&gt;%2&lt;p&gt;where LS and RS are the respective left and right sides&lt;/p&gt;&lt;p&gt;of the original equations.&lt;/p&gt;&lt;p&gt;The procedure enables us to eliminate&lt;/p&gt;&lt;p&gt;one of the variables in the second equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In other words, a system of the form:&lt;/p&gt;%1&lt;p&gt;will be rewritten as:&lt;/p&gt;%2&lt;p&gt;where LS and RS are the respective left and right sides&lt;/p&gt;&lt;p&gt;of the original equations.&lt;/p&gt;&lt;p&gt;The procedure enables us to eliminate&lt;/p&gt;&lt;p&gt;one of the variables in the second equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In other words, a system of the form:&lt;/p&gt;%1&lt;p&gt;will be rewritten as:&lt;/p&gt;%2&lt;p&gt;where LS and RS are the respective left and right sides&lt;/p&gt;&lt;p&gt;of the original equations.&lt;/p&gt;&lt;p&gt;The procedure enables us to eliminate&lt;/p&gt;&lt;p&gt;one of the variables in the third equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In other words, a system of the form:&lt;/p&gt;%1&lt;p&gt;will be rewritten as:&lt;/p&gt;%2&lt;p&gt;where LS and RS are the respective left and right sides&lt;/p&gt;&lt;p&gt;of the original equations.&lt;/p&gt;&lt;p&gt;The procedure enables us to eliminate&lt;/p&gt;&lt;p&gt;one of the variables in the third equation.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;In order to create an &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;containing only %n &lt;a href = &quot;#VARIABLE&quot;&gt;variables&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to substitute the right side of %2&lt;/p&gt;&lt;p&gt;for %3 in %4.&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of variables. %2 is a phrase like &apos;the first equation&apos;, that is translated in context &apos;ExplanationGeneral&apos;. %3 is a variable.%4 is a phrase like &apos;the second equation&apos;, that is translated in context &apos;ExplanationGeneral&apos;. </comment>
        <translation>
            <numerusform>&lt;p&gt;In order to create an &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;containing only %n &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to substitute the right side of %2&lt;/p&gt;&lt;p&gt;for %3 in %4.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;In order to create an &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;containing only %n &lt;a href = &quot;#VARIABLE&quot;&gt;variables&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to substitute the right side of %2&lt;/p&gt;&lt;p&gt;for %3 in %4.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;Since we reached an invalid equation,&lt;/p&gt;&lt;p&gt;there are no values of (%1) that satisfy the equations.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the list of variables in the system of equations.</comment>
        <translation>&lt;p&gt;Since we reached an invalid equation,&lt;/p&gt;&lt;p&gt;there are no values of (%1) that satisfy the equations.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>In our example, the invalid equation is %1.&lt;/p&gt;</source>
        <translation>In our example, the invalid equation is %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; a system of two &lt;a href = &quot;#LINEAR&quot;&gt;linear equations&lt;/a&gt;&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;we need to apply the following Cramer&apos;s rule:&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; a system of two &lt;a href = &quot;#LINEAR&quot;&gt;linear equations&lt;/a&gt;&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;we need to apply the following Cramer&apos;s rule:&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; a system of three &lt;a href = &quot;#LINEAR&quot;&gt;linear&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;we may apply the following rule, known as Cramer&apos;s rule:&lt;/p&gt;&lt;p&gt;%4,&lt;/p&gt;&lt;p&gt;%5,&lt;/p&gt;&lt;p&gt;%6.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; a system of three &lt;a href = &quot;#LINEAR&quot;&gt;linear&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;we may apply the following rule, known as Cramer&apos;s rule:&lt;/p&gt;&lt;p&gt;%4,&lt;/p&gt;&lt;p&gt;%5,&lt;/p&gt;&lt;p&gt;%6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt; of the system have been put in another order,&lt;/p&gt;&lt;p&gt;so that they can be solved one after the other.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt; of the system have been put in another order,&lt;/p&gt;&lt;p&gt;so that they can be solved one after the other.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;LS1 + LS2 = RS1 + RS2&lt;/p&gt;&lt;p&gt;LS2 = RS2&lt;/p&gt;&lt;p&gt;LS3 = RS3&lt;/p&gt;</source>
        <comment>NOTE: LS and RS stand for &apos;Left Side&apos; and &apos;Right Side&apos; (of the equation) respectively. Please translate L, S and R to the corresponding initial letter in your language.</comment>
        <translation>&lt;p&gt;LS1 + LS2 = RS1 + RS2&lt;/p&gt;&lt;p&gt;LS2 = RS2&lt;/p&gt;&lt;p&gt;LS3 = RS3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;LS1 + LS3 = RS1 + RS3&lt;/p&gt;&lt;p&gt;LS2 = RS2&lt;/p&gt;&lt;p&gt;LS3 = RS3&lt;/p&gt;</source>
        <comment>NOTE: LS and RS stand for &apos;Left Side&apos; and &apos;Right Side&apos; (of the equation) respectively. Please translate L, S and R to the corresponding initial letter in your language.</comment>
        <translation>&lt;p&gt;LS1 + LS3 = RS1 + RS3&lt;/p&gt;&lt;p&gt;LS2 = RS2&lt;/p&gt;&lt;p&gt;LS3 = RS3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;LS1 = RS1&lt;/p&gt;&lt;p&gt;LS2 + LS1 = RS2 + RS1&lt;/p&gt;&lt;p&gt;LS3 = RS3&lt;/p&gt;</source>
        <comment>NOTE: LS and RS stand for &apos;Left Side&apos; and &apos;Right Side&apos; (of the equation) respectively. Please translate L, S and R to the corresponding initial letter in your language.</comment>
        <translation>&lt;p&gt;LS1 = RS1&lt;/p&gt;&lt;p&gt;LS2 + LS1 = RS2 + RS1&lt;/p&gt;&lt;p&gt;LS3 = RS3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;LS1 = RS1&lt;/p&gt;&lt;p&gt;LS2 + LS3 = RS2 + RS3&lt;/p&gt;&lt;p&gt;LS3 = RS3&lt;/p&gt;</source>
        <comment>NOTE: LS and RS stand for &apos;Left Side&apos; and &apos;Right Side&apos; (of the equation) respectively. Please translate L, S and R to the corresponding initial letter in your language.</comment>
        <translation>&lt;p&gt;LS1 = RS1&lt;/p&gt;&lt;p&gt;LS2 + LS3 = RS2 + RS3&lt;/p&gt;&lt;p&gt;LS3 = RS3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;LS1 = RS1&lt;/p&gt;&lt;p&gt;LS2 = RS2&lt;/p&gt;&lt;p&gt;LS3 + LS1 = RS3 + RS1&lt;/p&gt;</source>
        <comment>NOTE: LS and RS stand for &apos;Left Side&apos; and &apos;Right Side&apos; (of the equation) respectively. Please translate L, S and R to the corresponding initial letter in your language.</comment>
        <translation>&lt;p&gt;LS1 = RS1&lt;/p&gt;&lt;p&gt;LS2 = RS2&lt;/p&gt;&lt;p&gt;LS3 + LS1 = RS3 + RS1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;LS1 = RS1&lt;/p&gt;&lt;p&gt;LS2 = RS2&lt;/p&gt;&lt;p&gt;LS3 + LS2 = RS3 + RS2&lt;/p&gt;</source>
        <comment>NOTE: LS and RS stand for &apos;Left Side&apos; and &apos;Right Side&apos; (of the equation) respectively. Please translate L, S and R to the corresponding initial letter in your language.</comment>
        <translation>&lt;p&gt;LS1 = RS1&lt;/p&gt;&lt;p&gt;LS2 = RS2&lt;/p&gt;&lt;p&gt;LS3 + LS2 = RS3 + RS2&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplanationTrigonometry</name>
    <message>
        <source>The trigonometric function has been evaluated.</source>
        <translation>The trigonometric function has been evaluated.</translation>
    </message>
</context>
<context>
    <name>ExplanationWidget</name>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>FlashControl</name>
    <message>
        <source>This tutor is a Flash movie. It needs the Flash Player control, which this system does not have, so it can not be played here.

%1</source>
        <translation>This tutor is a Flash movie. It needs the Flash Player control, which this system does not have, so it can not be played here.

%1</translation>
    </message>
</context>
<context>
    <name>FtpFileDialog</name>
    <message>
        <source>Ftp file dialog</source>
        <translation>Ftp file dialog</translation>
    </message>
    <message>
        <source>&amp;Remote Path:</source>
        <translation>&amp;Remote Path:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Last Modified</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Upload</translation>
    </message>
    <message>
        <source>File &amp;type:</source>
        <translation>File &amp;type:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>FTP Error</source>
        <translation>FTP Error</translation>
    </message>
</context>
<context>
    <name>FtpInfoDialog</name>
    <message>
        <source>Choose host to connect to</source>
        <translation>Choose host to connect to</translation>
    </message>
    <message>
        <source>&amp;Ftp host:</source>
        <translation>&amp;Ftp host:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Username:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FtpSession</name>
    <message>
        <source>The host name %1 is not valid.</source>
        <translation>The host name %1 is not valid.</translation>
    </message>
    <message>
        <source>Names and passwords with line breaks cannot be sent to the server.</source>
        <translation>Names and passwords with line breaks cannot be sent to the server.</translation>
    </message>
    <message>
        <source>Not logged in.</source>
        <translation>Not logged in.</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>arcsin</source>
        <translation>arcsin</translation>
    </message>
    <message>
        <source>arccos</source>
        <translation>arccos</translation>
    </message>
    <message>
        <source>arctan</source>
        <translation>arctan</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <source>The network module could not be loaded: %1</source>
        <translation>The network module could not be loaded: %1</translation>
    </message>
</context>
<context>
    <name>ImportOldProblemsDialog</name>
    <message>
        <source>Import problems</source>
        <translation>Import problems</translation>
    </message>
    <message>
        <source>The old worksheet contains lots of problems.
Please select range of problems you wish to import.</source>
        <translation>The old worksheet contains lots of problems.
Please select range of problems you wish to import.</translation>
    </message>
    <message>
        <source>SELECT A RANGE</source>
        <translation>SELECT A RANGE</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <comment>NOTE: This text is part of the main menu.</comment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>NOTE: This text is part of the main menu.</comment>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>NOTE: This text is part of the main menu.</comment>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Solution</source>
        <comment>NOTE: This text is part of the main menu.</comment>
        <translation>&amp;Solution</translation>
    </message>
    <message>
        <source>&amp;Transformation</source>
        <comment>NOTE: This text is part of the main menu.</comment>
        <translation>&amp;Transformation</translation>
    </message>
    <message>
        <source>E&amp;xam</source>
        <comment>NOTE: This text is part of the main menu.</comment>
        <translation>E&amp;xam</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>NOTE: This text is part of the main menu.</comment>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>MenuEdit</name>
    <message>
        <source>Pre&amp;ferences</source>
        <translation>Pre&amp;ferences</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>CTRL+Z</source>
        <translation>CTRL+Z</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>CTRL+Y</source>
        <translation>CTRL+Y</translation>
    </message>
    <message>
        <source>Redo the last action</source>
        <translation>Redo the last action</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>CTRL+X</source>
        <translation>CTRL+X</translation>
    </message>
    <message>
        <source>Cut selection to clipboard</source>
        <translation>Cut selection to clipboard</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>CTRL+C</source>
        <translation>CTRL+C</translation>
    </message>
    <message>
        <source>Copy selection to clipboard</source>
        <translation>Copy selection to clipboard</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>CTRL+V</source>
        <translation>CTRL+V</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Paste from clipboard</translation>
    </message>
</context>
<context>
    <name>MenuExam</name>
    <message>
        <source>&amp;Instantiate problem template...</source>
        <translation>&amp;Instantiate problem template...</translation>
    </message>
    <message>
        <source>Instantiate a problem template</source>
        <translation>Instantiate a problem template</translation>
    </message>
    <message>
        <source>I&amp;mport problems...</source>
        <translation>I&amp;mport problems...</translation>
    </message>
    <message>
        <source>Import problems from an existing problem set</source>
        <translation>Import problems from an existing problem set</translation>
    </message>
    <message>
        <source>Previe&amp;w exam</source>
        <translation>Previe&amp;w exam</translation>
    </message>
    <message>
        <source>Preview the non-editable version of the current exam</source>
        <translation>Preview the non-editable version of the current exam</translation>
    </message>
    <message>
        <source>&amp;Generate student exam</source>
        <translation>&amp;Generate student exam</translation>
    </message>
    <message>
        <source>Generate non-editable exam for students</source>
        <translation>Generate non-editable exam for students</translation>
    </message>
    <message>
        <source>&amp;Publish student exam</source>
        <translation>&amp;Publish student exam</translation>
    </message>
    <message>
        <source>Publish the current exam for students via ftp</source>
        <translation>Publish the current exam for students via ftp</translation>
    </message>
    <message>
        <source>&amp;Take exam</source>
        <translation>&amp;Take exam</translation>
    </message>
    <message>
        <source>Take an exam</source>
        <translation>Take an exam</translation>
    </message>
    <message>
        <source>&amp;Send score</source>
        <translation>&amp;Send score</translation>
    </message>
    <message>
        <source>Send scores to your teacher</source>
        <translation>Send scores to your teacher</translation>
    </message>
</context>
<context>
    <name>MenuFile</name>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>New &amp;worksheet</source>
        <translation>New &amp;worksheet</translation>
    </message>
    <message>
        <source>CTRL+N</source>
        <translation>CTRL+N</translation>
    </message>
    <message>
        <source>Create a new worksheet</source>
        <translation>Create a new worksheet</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>&amp;Workspace</translation>
    </message>
    <message>
        <source>CTRL+SHIFT+W</source>
        <translation>CTRL+SHIFT+W</translation>
    </message>
    <message>
        <source>Create a new workspace</source>
        <translation>Create a new workspace</translation>
    </message>
    <message>
        <source>&amp;Exam problem set</source>
        <translation>&amp;Exam problem set</translation>
    </message>
    <message>
        <source>CTRL+SHIFT+E</source>
        <translation>CTRL+SHIFT+E</translation>
    </message>
    <message>
        <source>Create a new set of problems</source>
        <translation>Create a new set of problems</translation>
    </message>
    <message>
        <source>Problem &amp;template</source>
        <translation>Problem &amp;template</translation>
    </message>
    <message>
        <source>CTRL+SHIFT+T</source>
        <translation>CTRL+SHIFT+T</translation>
    </message>
    <message>
        <source>Create a new set of problem templates</source>
        <translation>Create a new set of problem templates</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>CTRL+O</source>
        <translation>CTRL+O</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Close the current workspace</source>
        <translation>Close the current workspace</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>CTRL+S</source>
        <translation>CTRL+S</translation>
    </message>
    <message>
        <source>Save the current file</source>
        <translation>Save the current file</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Save the current file specifying the name</source>
        <translation>Save the current file specifying the name</translation>
    </message>
    <message>
        <source>Export worksheet as MathML</source>
        <translation>Export worksheet as MathML</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>Import problems from %1 version 2.1.</source>
        <translation>Import problems from %1 version 2.1.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>CTRL+P</source>
        <translation>CTRL+P</translation>
    </message>
    <message>
        <source>Print the current file</source>
        <translation>Print the current file</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>&amp;Enabled features...</source>
        <translation>&amp;Enabled features...</translation>
    </message>
    <message>
        <source>Edit the list of enabled features</source>
        <translation>Edit the list of enabled features</translation>
    </message>
</context>
<context>
    <name>MenuHelp</name>
    <message>
        <source>Welcome page</source>
        <translation>Welcome page</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formulas</translation>
    </message>
    <message>
        <source>Tutors</source>
        <comment>NOTE: This menu entry refers to mathematic Tutorials that the user can download from a web-site. It doesn&apos;t refers to &quot;Teachers&quot;.</comment>
        <translation>Tutors</translation>
    </message>
</context>
<context>
    <name>MenuSolution</name>
    <message>
        <source>Solve for</source>
        <translation>Solve for</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Others...</source>
        <translation>Others...</translation>
    </message>
    <message>
        <source>Solve step</source>
        <translation>Solve step</translation>
    </message>
    <message>
        <source>Show the next step of the solution process</source>
        <translation>Show the next step of the solution process</translation>
    </message>
    <message>
        <source>Solve all</source>
        <translation>Solve all</translation>
    </message>
    <message>
        <source>Solve the entire solution process at once</source>
        <translation>Solve the entire solution process at once</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Show the next step of the graphing process</source>
        <translation>Show the next step of the graphing process</translation>
    </message>
    <message>
        <source>Graph all</source>
        <translation>Graph all</translation>
    </message>
    <message>
        <source>Graph the problem at once</source>
        <translation>Graph the problem at once</translation>
    </message>
    <message>
        <source>Check solution</source>
        <translation>Check solution</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explain</translation>
    </message>
    <message>
        <source>Show an explanation for the selected step</source>
        <translation>Show an explanation for the selected step</translation>
    </message>
    <message>
        <source>Check your work</source>
        <translation>Check your work</translation>
    </message>
    <message>
        <source>Solve the problem by yourself</source>
        <translation>Solve the problem by yourself</translation>
    </message>
</context>
<context>
    <name>MenuTransformation</name>
    <message>
        <source>E&amp;xpressions</source>
        <comment>NOTE: Appears under menu Transformation</comment>
        <translation>E&amp;xpressions</translation>
    </message>
    <message>
        <source>E&amp;quations/Inequalities</source>
        <comment>NOTE: Appears under menu Transformation</comment>
        <translation>E&amp;quations/Inequalities</translation>
    </message>
    <message>
        <source>&amp;System of equations</source>
        <comment>NOTE: Appears under menu Transformation</comment>
        <translation>&amp;System of equations</translation>
    </message>
</context>
<context>
    <name>MenuTransformationEquationsInequalities</name>
    <message>
        <source>&amp;Remove</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities</comment>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>&amp;Apply quadratic formula</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities</comment>
        <translation>&amp;Apply quadratic formula</translation>
    </message>
    <message>
        <source>&amp;Zero product theorem</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities</comment>
        <translation>&amp;Zero product theorem</translation>
    </message>
    <message>
        <source>&amp;Switch sides</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities</comment>
        <translation>&amp;Switch sides</translation>
    </message>
    <message>
        <source>&amp;Equate exponents</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities</comment>
        <translation>&amp;Equate exponents</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities</comment>
        <translation>&amp;Convert</translation>
    </message>
</context>
<context>
    <name>MenuTransformationEquationsInequalitiesConvert</name>
    <message>
        <source>&amp;Exponential to log equation</source>
        <comment>NOTE: Change from exponential expression to logarithmic expression. Appears under menu Transformation | Equations/Inequalities | Convert</comment>
        <translation>&amp;Exponential to log equation</translation>
    </message>
    <message>
        <source>&amp;Log to exponential equation</source>
        <comment>NOTE: Change from logarithmic expression to exponential expression. Appears under menu Transformation | Equations/Inequalities | Convert</comment>
        <translation>&amp;Log to exponential equation</translation>
    </message>
    <message>
        <source>&amp;to Interval notation</source>
        <comment>NOTE: Change the expression from inequality to interval notation. Appears under menu Transformation | Equations/Inequalities | Convert</comment>
        <translation>&amp;to Interval notation</translation>
    </message>
    <message>
        <source>&amp;to Inequalities</source>
        <comment>NOTE: Change the expression from interval notation to inequality. Appears under menu Transformation | Equations/Inequalities | Convert</comment>
        <translation>&amp;to Inequalities</translation>
    </message>
</context>
<context>
    <name>MenuTransformationEquationsInequalitiesMove</name>
    <message>
        <source>&amp;variable terms to the right side</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities | Move</comment>
        <translation>&amp;variable terms to the right side</translation>
    </message>
    <message>
        <source>&amp;variable terms to the left side</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities | Move</comment>
        <translation>&amp;variable terms to the left side</translation>
    </message>
    <message>
        <source>&amp;constant terms to the right side</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities | Move</comment>
        <translation>&amp;constant terms to the right side</translation>
    </message>
    <message>
        <source>&amp;constant terms to the left side</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities | Move</comment>
        <translation>&amp;constant terms to the left side</translation>
    </message>
</context>
<context>
    <name>MenuTransformationEquationsInequalitiesRemove</name>
    <message>
        <source>&amp;common terms</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities | Remove</comment>
        <translation>&amp;common terms</translation>
    </message>
    <message>
        <source>&amp;denominators</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities | Remove</comment>
        <translation>&amp;denominators</translation>
    </message>
    <message>
        <source>&amp;variable&apos;s coefficient</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities | Remove</comment>
        <translation>&amp;variable&apos;s coefficient</translation>
    </message>
    <message>
        <source>&amp;radical from left side</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities | Remove</comment>
        <translation>&amp;radical from left side</translation>
    </message>
    <message>
        <source>&amp;radical from right side</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities | Remove</comment>
        <translation>&amp;radical from right side</translation>
    </message>
    <message>
        <source>&amp;exponent from left side</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities | Remove</comment>
        <translation>&amp;exponent from left side</translation>
    </message>
    <message>
        <source>&amp;exponent from right side</source>
        <comment>NOTE: Appears under menu Transformation | Equations/Inequalities | Remove</comment>
        <translation>&amp;exponent from right side</translation>
    </message>
</context>
<context>
    <name>MenuTransformationExpressions</name>
    <message>
        <source>&amp;Combine</source>
        <comment>NOTE: Appears under menu Transformation | Expressions</comment>
        <translation>&amp;Combine</translation>
    </message>
    <message>
        <source>&amp;Distribute power</source>
        <comment>NOTE: Appears under menu Transformation | Expressions</comment>
        <translation>&amp;Distribute power</translation>
    </message>
    <message>
        <source>&amp;Fraction</source>
        <comment>NOTE: Appears under menu Transformation | Expressions</comment>
        <translation>&amp;Fraction</translation>
    </message>
    <message>
        <source>E&amp;xpand</source>
        <comment>NOTE: Appears under menu Transformation | Expressions</comment>
        <translation>E&amp;xpand</translation>
    </message>
    <message>
        <source>F&amp;actor</source>
        <comment>NOTE: Appears under menu Transformation | Expressions</comment>
        <translation>F&amp;actor</translation>
    </message>
    <message>
        <source>Factor com&amp;pletely</source>
        <comment>NOTE: Appears under menu Transformation | Expressions</comment>
        <translation>Factor com&amp;pletely</translation>
    </message>
    <message>
        <source>&amp;Eliminate</source>
        <comment>NOTE: Appears under menu Transformation | Expressions</comment>
        <translation>&amp;Eliminate</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <comment>NOTE: Appears under menu Transformation | Expressions</comment>
        <translation>Con&amp;vert</translation>
    </message>
    <message>
        <source>Evalua&amp;te</source>
        <comment>NOTE: Appears under menu Transformation | Expressions</comment>
        <translation>Evalua&amp;te</translation>
    </message>
    <message>
        <source>&amp;LCM</source>
        <comment>NOTE: Appears under menu Transformation | Expressions</comment>
        <translation>&amp;LCM</translation>
    </message>
    <message>
        <source>&amp;GCF</source>
        <comment>NOTE: Appears under menu Transformation | Expressions</comment>
        <translation>&amp;GCF</translation>
    </message>
</context>
<context>
    <name>MenuTransformationExpressionsCombine</name>
    <message>
        <source>&amp;Terms</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Combine</comment>
        <translation>&amp;Terms</translation>
    </message>
    <message>
        <source>&amp;Factors</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Combine</comment>
        <translation>&amp;Factors</translation>
    </message>
    <message>
        <source>&amp;Powers</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Combine</comment>
        <translation>&amp;Powers</translation>
    </message>
</context>
<context>
    <name>MenuTransformationExpressionsConvert</name>
    <message>
        <source>&amp;Decimal to fraction</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Convert</comment>
        <translation>&amp;Decimal to fraction</translation>
    </message>
    <message>
        <source>&amp;Fraction to decimal</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Convert</comment>
        <translation>&amp;Fraction to decimal</translation>
    </message>
    <message>
        <source>&amp;Improper to mixed fraction</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Convert</comment>
        <translation>&amp;Improper to mixed fraction</translation>
    </message>
    <message>
        <source>&amp;Mixed to improper fraction</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Convert</comment>
        <translation>&amp;Mixed to improper fraction</translation>
    </message>
    <message>
        <source>to S&amp;cientific notation</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Convert</comment>
        <translation>to S&amp;cientific notation</translation>
    </message>
    <message>
        <source>to S&amp;tandard notation</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Convert</comment>
        <translation>to S&amp;tandard notation</translation>
    </message>
    <message>
        <source>&amp;Radical to power</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Convert</comment>
        <translation>&amp;Radical to power</translation>
    </message>
    <message>
        <source>&amp;Power to radical</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Convert</comment>
        <translation>&amp;Power to radical</translation>
    </message>
</context>
<context>
    <name>MenuTransformationExpressionsEliminate</name>
    <message>
        <source>&amp;Parentheses</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Eliminate</comment>
        <translation>&amp;Parentheses</translation>
    </message>
    <message>
        <source>Special &amp;cases</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Eliminate</comment>
        <translation>Special &amp;cases</translation>
    </message>
    <message>
        <source>&amp;Radicals</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Eliminate</comment>
        <translation>&amp;Radicals</translation>
    </message>
    <message>
        <source>Negative po&amp;wers</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Eliminate</comment>
        <translation>Negative po&amp;wers</translation>
    </message>
    <message>
        <source>Negative &amp;base sign</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Eliminate</comment>
        <translation>Negative &amp;base sign</translation>
    </message>
    <message>
        <source>Negative num/denom &amp;sign</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Eliminate</comment>
        <translation>Negative num/denom &amp;sign</translation>
    </message>
</context>
<context>
    <name>MenuTransformationExpressionsFraction</name>
    <message>
        <source>&amp;Add / Subtract</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Fraction</comment>
        <translation>&amp;Add / Subtract</translation>
    </message>
    <message>
        <source>&amp;Multiply</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Fraction</comment>
        <translation>&amp;Multiply</translation>
    </message>
    <message>
        <source>&amp;Divide</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Fraction</comment>
        <translation>&amp;Divide</translation>
    </message>
    <message>
        <source>&amp;Reduce</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Fraction</comment>
        <translation>&amp;Reduce</translation>
    </message>
    <message>
        <source>Rationali&amp;ze</source>
        <comment>NOTE: Appears under menu Transformation | Expressions | Fraction</comment>
        <translation>Rationali&amp;ze</translation>
    </message>
</context>
<context>
    <name>MenuTransformationSystemsEquations</name>
    <message>
        <source>Apply &amp;Cramer&apos;s rule</source>
        <comment>NOTE: Appears under menu Transformation | Systems of equations</comment>
        <translation>Apply &amp;Cramer&apos;s rule</translation>
    </message>
    <message>
        <source>&amp;Switch equations</source>
        <comment>NOTE: Appears under menu Transformation | Systems of equations</comment>
        <translation>&amp;Switch equations</translation>
    </message>
    <message>
        <source>&amp;Add equations</source>
        <comment>NOTE: Appears under menu Transformation | Systems of equations</comment>
        <translation>&amp;Add equations</translation>
    </message>
    <message>
        <source>S&amp;ubstitute variable</source>
        <comment>NOTE: Appears under menu Transformation | Systems of equations</comment>
        <translation>S&amp;ubstitute variable</translation>
    </message>
    <message>
        <source>&amp;Multiply equation by</source>
        <comment>NOTE: Appears under menu Transformation | Systems of equations</comment>
        <translation>&amp;Multiply equation by</translation>
    </message>
    <message>
        <source>&amp;Divide equation by</source>
        <comment>NOTE: Appears under menu Transformation | Systems of equations</comment>
        <translation>&amp;Divide equation by</translation>
    </message>
</context>
<context>
    <name>MenuView</name>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Toolbars</translation>
    </message>
    <message>
        <source>Reset toolbars</source>
        <translation>Reset toolbars</translation>
    </message>
    <message>
        <source>Status &amp;bar</source>
        <translation>Status &amp;bar</translation>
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
    <message>
        <source>The matrix is not invertible since its determinant is 0.
Would you like to calculate the determinant?
</source>
        <translation>The matrix is not invertible since its determinant is 0.
Would you like to calculate the determinant?
</translation>
    </message>
    <message>
        <source>The function provided is stated as a function of the variable %1,
yet symbolic constants are also present.
Therefore the domain of the function may not be determined.</source>
        <translation>The function provided is stated as a function of the variable %1,
yet symbolic constants are also present.
Therefore the domain of the function may not be determined.</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>Solve</source>
        <extracomment>NOTE: title of the dialog where the user selects the variable to solve for.</extracomment>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Solve for</source>
        <extracomment>NOTE: label of the dialog where the user selects the variable to solve for.</extracomment>
        <translation>Solve for</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>The expression is too large.</source>
        <translation>The expression is too large.</translation>
    </message>
    <message>
        <source>Unknown type &apos;%1&apos;</source>
        <translation>Unknown type &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Enter the number by which you wish to multiply or divide the FIRST equation.</source>
        <translation>Enter the number by which you wish to multiply or divide the FIRST equation.</translation>
    </message>
    <message>
        <source>Error pasting expression.

%2.</source>
        <translation>Error pasting expression.

%2.</translation>
    </message>
    <message>
        <source>Step #</source>
        <translation>Step #</translation>
    </message>
    <message>
        <source>STEP %1</source>
        <translation>STEP %1</translation>
    </message>
    <message>
        <source>The expression nests more than %1 levels deep</source>
        <translation>The expression nests more than %1 levels deep</translation>
    </message>
    <message>
        <source>The explanation visibility level is None: only the answer is shown, so there are no steps to explain.
Choose another level with the visibility button to see the steps and their explanations.</source>
        <translation>The explanation visibility level is None: only the answer is shown, so there are no steps to explain.
Choose another level with the visibility button to see the steps and their explanations.</translation>
    </message>
    <message>
        <source>Unreadable number &apos;%1&apos;</source>
        <translation>Unreadable number &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The character %1 can not be read and has been left out</source>
        <comment>NOTE: %1 is the character in single quotes.</comment>
        <translation>The character %1 can not be read and has been left out</translation>
    </message>
    <message>
        <source>The characters %1 can not be read and have been left out</source>
        <comment>NOTE: %1 lists the characters, each in single quotes.</comment>
        <translation>The characters %1 can not be read and have been left out</translation>
    </message>
</context>
<context>
    <name>PlainFtpConsent</name>
    <message>
        <source>The FTP server %1 does not offer an encrypted connection: your user name, your password and the exam would be sent unprotected.
Connect without encryption?</source>
        <translation>The FTP server %1 does not offer an encrypted connection: your user name, your password and the exam would be sent unprotected.
Connect without encryption?</translation>
    </message>
</context>
<context>
    <name>PreferencesColorPanel</name>
    <message>
        <source>Normal font:</source>
        <comment>NOTE: label to select the text and numbers color.</comment>
        <translation>Normal font:</translation>
    </message>
    <message>
        <source>Operator font:</source>
        <comment>NOTE: label to select the operators color.</comment>
        <translation>Operator font:</translation>
    </message>
    <message>
        <source>Current editable step:</source>
        <comment>NOTE: label to select the color of the selected expression (solve step) being edited.</comment>
        <translation>Current editable step:</translation>
    </message>
    <message>
        <source>Correct edited step:</source>
        <comment>NOTE: label to select the color of the expression that was correctly edited.</comment>
        <translation>Correct edited step:</translation>
    </message>
    <message>
        <source>Focused step background:</source>
        <comment>NOTE: label to select the background color of the focused expression.</comment>
        <translation>Focused step background:</translation>
    </message>
    <message>
        <source>Explanation window:</source>
        <comment>NOTE: label to select the explanations window base color.</comment>
        <translation>Explanation window:</translation>
    </message>
    <message>
        <source>Explanation shadow:</source>
        <comment>NOTE: label to select the explanations window shadow color.</comment>
        <translation>Explanation shadow:</translation>
    </message>
    <message>
        <source>Explanation arrows:</source>
        <comment>NOTE: label to select the explanation arrows color.</comment>
        <translation>Explanation arrows:</translation>
    </message>
    <message>
        <source>Explanation selection:</source>
        <comment>NOTE: label to select the background color used to indicate the selected expression part that is being explained.</comment>
        <translation>Explanation selection:</translation>
    </message>
    <message>
        <source>Definition window:</source>
        <comment>NOTE: label to select the background color of definitions window.</comment>
        <translation>Definition window:</translation>
    </message>
    <message>
        <source>Font and Steps</source>
        <translation>Font and Steps</translation>
    </message>
    <message>
        <source>Explanation and Selection</source>
        <translation>Explanation and Selection</translation>
    </message>
    <message>
        <source>Available Color Themes</source>
        <translation>Available Color Themes</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Default</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classic</translation>
    </message>
    <message>
        <source>&amp;Black &amp;&amp; White</source>
        <comment>NOTE: &apos;&amp;&amp;&apos; means &apos;and&apos;. This can be changed by the translation of &apos;and&apos; or can be kept as &apos;&amp;&amp;&apos;.</comment>
        <translation>&amp;Black &amp;&amp; White</translation>
    </message>
    <message>
        <source>B&amp;lue</source>
        <translation>B&amp;lue</translation>
    </message>
    <message>
        <source>&amp;Neon</source>
        <translation>&amp;Neon</translation>
    </message>
    <message>
        <source>Color Preferences</source>
        <translation>Color Preferences</translation>
    </message>
</context>
<context>
    <name>PreferencesEditorPanel</name>
    <message>
        <source>Basic vs. Advanced Editing</source>
        <translation>Basic vs. Advanced Editing</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Basic: allow only simple expression in exponent</source>
        <translation>Basic: allow only simple expression in exponent</translation>
    </message>
    <message>
        <source>Advanced: allow complex expressions in exponent</source>
        <translation>Advanced: allow complex expressions in exponent</translation>
    </message>
    <message>
        <source>Editor preferences</source>
        <translation>Editor preferences</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>%1 - Preferences</source>
        <comment>NOTE: %1 is the program&apos;s name.</comment>
        <translation>%1 - Preferences</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>PrintSetup</name>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Title</translation>
    </message>
    <message>
        <source>Print &amp;Explanation</source>
        <translation>Print &amp;Explanation</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Print range</translation>
    </message>
    <message>
        <source>All worksheets</source>
        <translation>All worksheets</translation>
    </message>
    <message>
        <source>Current worksheet</source>
        <translation>Current worksheet</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Large fonts</source>
        <translation>Large fonts</translation>
    </message>
    <message>
        <source>Normal fonts</source>
        <translation>Normal fonts</translation>
    </message>
    <message>
        <source>Small fonts</source>
        <translation>Small fonts</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>O&amp;ptions</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>%1 - Print setup</source>
        <translation>%1 - Print setup</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Print to PDF</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF Document</translation>
    </message>
    <message>
        <source>The printer %1 could not be started.</source>
        <translation>The printer %1 could not be started.</translation>
    </message>
    <message>
        <source>The printout could not be written to %1.</source>
        <translation>The printout could not be written to %1.</translation>
    </message>
</context>
<context>
    <name>ProblemPaper</name>
    <message>
        <source>Please choose the correct answer for &apos;%1&apos;.</source>
        <translation>Please choose the correct answer for &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Enter the problem description here.</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the problem description here.</translation>
    </message>
    <message>
        <source>More than one of its answers is marked as the correct one; a problem has one correct answer.</source>
        <translation>More than one of its answers is marked as the correct one; a problem has one correct answer.</translation>
    </message>
</context>
<context>
    <name>ProblemPaperZero</name>
    <message>
        <source>Enter the exam title here.</source>
        <translation>Enter the exam title here.</translation>
    </message>
    <message>
        <source>Enter the exam introduction here.</source>
        <translation>Enter the exam introduction here.</translation>
    </message>
    <message>
        <source>Default number of answers per problem:</source>
        <translation>Default number of answers per problem:</translation>
    </message>
</context>
<context>
    <name>ProblemTemplatePaper</name>
    <message>
        <source>Enter the problem description here.</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the problem description here.</translation>
    </message>
    <message>
        <source>%1: ranges &quot;%2&quot;, excluded &quot;%3&quot;</source>
        <comment>NOTE: %1 is a variable, %2 and %3 are texts of the range table.</comment>
        <translation>%1: ranges &quot;%2&quot;, excluded &quot;%3&quot;</translation>
    </message>
    <message>
        <source>These rows of the range table of %1 hold invalid text and cannot be saved. The first wrong character of each is underlined in red.</source>
        <comment>NOTE: %1 is the worksheet&apos;s name.</comment>
        <translation>These rows of the range table of %1 hold invalid text and cannot be saved. The first wrong character of each is underlined in red.</translation>
    </message>
    <message>
        <source>These rows of the range table of %1 are for variables its expression does not have, and cannot be saved.</source>
        <comment>NOTE: %1 is the worksheet&apos;s name.</comment>
        <translation>These rows of the range table of %1 are for variables its expression does not have, and cannot be saved.</translation>
    </message>
    <message>
        <source>%1 has no expression, so the rows of its range table belong to no variable and cannot be saved. Enter the expression first.</source>
        <comment>NOTE: %1 is the worksheet&apos;s name.</comment>
        <translation>%1 has no expression, so the rows of its range table belong to no variable and cannot be saved. Enter the expression first.</translation>
    </message>
    <message>
        <source>in row %1 (%2) %3</source>
        <comment>NOTE: %1 is a row number, %2 a variable, %3 why its range text can not be read.</comment>
        <translation>in row %1 (%2) %3</translation>
    </message>
    <message>
        <source>there is no expression, so its variables have nothing to stand in and no problem can be made of it.</source>
        <translation>there is no expression, so its variables have nothing to stand in and no problem can be made of it.</translation>
    </message>
</context>
<context>
    <name>QHttp_Proxy</name>
    <message>
        <source>No score server is set.</source>
        <translation>No score server is set.</translation>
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
    <name>RangeTable</name>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Numeric range</source>
        <translation>Numeric range</translation>
    </message>
    <message>
        <source>Excluded variable values</source>
        <translation>Excluded variable values</translation>
    </message>
    <message>
        <source>the numeric range &quot;%1&quot; can not be read from its character %2 on: %3</source>
        <comment>NOTE: %1 is a range text, %2 a position in it, %3 the reason.</comment>
        <translation>the numeric range &quot;%1&quot; can not be read from its character %2 on: %3</translation>
    </message>
    <message>
        <source>Row %1 (%2): %3</source>
        <comment>NOTE: %1 is a row number, %2 a variable, %3 why its range text can not be read.</comment>
        <translation>Row %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>SelectLCMGCFDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>LCM</source>
        <comment>NOTE: LCM means &apos;Least Common Multiple&apos;</comment>
        <translation>LCM</translation>
    </message>
    <message>
        <source>GCF</source>
        <comment>NOTE: GCF means &apos;Greatest Common Factor&apos;</comment>
        <translation>GCF</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Select an option</source>
        <extracomment>NOTE: &apos;Select&apos; is in imperative mood, and should be translated accordingly.</extracomment>
        <translation>Select an option</translation>
    </message>
</context>
<context>
    <name>SelectMatrixDimensionDialog</name>
    <message>
        <source>Select matrix dimensions</source>
        <translation>Select matrix dimensions</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Number of rows</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Number of columns</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
</context>
<context>
    <name>SolnSettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Solve quadratic equations by:</source>
        <translation>Solve quadratic equations by:</translation>
    </message>
    <message>
        <source>Factoring</source>
        <translation>Factoring</translation>
    </message>
    <message>
        <source>Completing the square</source>
        <translation>Completing the square</translation>
    </message>
    <message>
        <source>Quadratic formula</source>
        <translation>Quadratic formula</translation>
    </message>
    <message>
        <source>Solve system of equations using:</source>
        <translation>Solve system of equations using:</translation>
    </message>
    <message>
        <source>Elimination</source>
        <translation>Elimination</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <source>Cramer&apos;s Rule</source>
        <translation>Cramer&apos;s Rule</translation>
    </message>
    <message>
        <source>Smart choice</source>
        <translation>Smart choice</translation>
    </message>
    <message>
        <source>&amp;Arithmetics:</source>
        <translation>&amp;Arithmetics:</translation>
    </message>
    <message>
        <source>Real (use decimal numbers)</source>
        <translation>Real (use decimal numbers)</translation>
    </message>
    <message>
        <source>Integer (use fractions instead of decimal numbers)</source>
        <translation>Integer (use fractions instead of decimal numbers)</translation>
    </message>
    <message>
        <source>&amp;Inequality solution notation:</source>
        <translation>&amp;Inequality solution notation:</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Inequality</source>
        <translation>Inequality</translation>
    </message>
    <message>
        <source>A&amp;ngle units:</source>
        <translation>A&amp;ngle units:</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Degrees</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>Show graph after solution</source>
        <translation>Show graph after solution</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>NOTE: Button to accept the settings changes.</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>NOTE: Button to cancel the settings changes.</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>NOTE: Button to restore settings to the default values.</comment>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Welcome Page</source>
        <translation>Welcome Page</translation>
    </message>
    <message>
        <source>Get Free
Technical Support</source>
        <translation>Get Free
Technical Support</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>New worksheet</source>
        <translation>New worksheet</translation>
    </message>
    <message>
        <source>Open worksheet</source>
        <translation>Open worksheet</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Ask us a question</source>
        <translation>Ask us a question</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <comment>NOTE: &apos;this&apos; refers to the &apos;Welcome Page&apos;. Take this into account when defining the gender in your own language.</comment>
        <translation>Don&apos;t show this again</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>StringVectorSelector</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>StudentIdDialog</name>
    <message>
        <source>&amp;Student identification:</source>
        <translation>&amp;Student identification:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Take exam: %1</source>
        <comment>NOTE: %1 is the exam&apos;s title.</comment>
        <translation>Take exam: %1</translation>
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
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TestAnswerTable</name>
    <message>
        <source>Answer %1 is not in interval notation.</source>
        <translation>Answer %1 is not in interval notation.</translation>
    </message>
    <message>
        <source>Answer %1 is not in inequality notation.</source>
        <translation>Answer %1 is not in inequality notation.</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>NOTE: this &apos;and&apos; connects the number of answers.</extracomment>
        <translation>and</translation>
    </message>
    <message>
        <source>are not in interval notation.</source>
        <extracomment>NOTE: this string is added to the list of number of answers.</extracomment>
        <translation>are not in interval notation.</translation>
    </message>
    <message>
        <source>are not in inequality notation.</source>
        <translation>are not in inequality notation.</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Answers:</translation>
    </message>
    <message>
        <source>select the correct answer</source>
        <extracomment>NOTE: &apos;Select&apos; is in imperative mood, and should be translated accordingly.</extracomment>
        <translation>select the correct answer</translation>
    </message>
</context>
<context>
    <name>TestPropertiesDialog</name>
    <message>
        <source>Generate student exam</source>
        <translation>Generate student exam</translation>
    </message>
    <message>
        <source>Teacher information</source>
        <translation>Teacher information</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Username:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>Remember username and password.</source>
        <translation>Remember username and password.</translation>
    </message>
    <message>
        <source>Other options</source>
        <translation>Other options</translation>
    </message>
    <message>
        <source>Show scores to student.</source>
        <translation>Show scores to student.</translation>
    </message>
    <message>
        <source>Allow student to save.</source>
        <translation>Allow student to save.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Score &amp;server:</source>
        <translation>Score &amp;server:</translation>
    </message>
    <message>
        <source>The server that checks your account and mails you the scores of your students, as your school gave it: a host name, with a port if it needs one</source>
        <translation>The server that checks your account and mails you the scores of your students, as your school gave it: a host name, with a port if it needs one</translation>
    </message>
    <message>
        <source>Please enter the score server that your school gave you: the scores of your students are sent there.</source>
        <translation>Please enter the score server that your school gave you: the scores of your students are sent there.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the address of a score server. Enter a host name, with a port if it needs one, for example scores.example.org:8080.</source>
        <translation>&apos;%1&apos; is not the address of a score server. Enter a host name, with a port if it needs one, for example scores.example.org:8080.</translation>
    </message>
</context>
<context>
    <name>ToolbarAdvanced</name>
    <message>
        <source>Advanced toolbar</source>
        <translation>Advanced toolbar</translation>
    </message>
    <message>
        <source>Insert the imaginary unit &apos;i&apos;</source>
        <translation>Insert the imaginary unit &apos;i&apos;</translation>
    </message>
    <message>
        <source>Insert the real number &apos;e&apos;</source>
        <translation>Insert the real number &apos;e&apos;</translation>
    </message>
    <message>
        <source>Insert the real number &apos;pi&apos;</source>
        <translation>Insert the real number &apos;pi&apos;</translation>
    </message>
    <message>
        <source>Insert log</source>
        <translation>Insert log</translation>
    </message>
    <message>
        <source>Insert ln</source>
        <translation>Insert ln</translation>
    </message>
    <message>
        <source>Insert sin</source>
        <translation>Insert sin</translation>
    </message>
    <message>
        <source>Insert cos</source>
        <translation>Insert cos</translation>
    </message>
    <message>
        <source>Insert tan</source>
        <translation>Insert tan</translation>
    </message>
    <message>
        <source>Insert &apos;less than or equal to&apos; symbol</source>
        <translation>Insert &apos;less than or equal to&apos; symbol</translation>
    </message>
    <message>
        <source>Insert &apos;less than&apos; symbol</source>
        <translation>Insert &apos;less than&apos; symbol</translation>
    </message>
    <message>
        <source>Insert &apos;greater than or equal to&apos; symbol</source>
        <translation>Insert &apos;greater than or equal to&apos; symbol</translation>
    </message>
    <message>
        <source>Insert &apos;greater than&apos; symbol</source>
        <translation>Insert &apos;greater than&apos; symbol</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>CTRL+/</source>
        <translation>CTRL+/</translation>
    </message>
    <message>
        <source>Insert a division symbol</source>
        <translation>Insert a division symbol</translation>
    </message>
    <message>
        <source>Less than or equal to</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>CTRL+,</source>
        <translation>CTRL+,</translation>
    </message>
    <message>
        <source>Insert a &apos;less than or equal to&apos; symbol</source>
        <translation>Insert a &apos;less than or equal to&apos; symbol</translation>
    </message>
    <message>
        <source>Greater than or equal to</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>CTRL+.</source>
        <translation>CTRL+.</translation>
    </message>
    <message>
        <source>Insert a &apos;greater than or equal to&apos; symbol</source>
        <translation>Insert a &apos;greater than or equal to&apos; symbol</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>CTRL+&lt;</source>
        <translation>CTRL+&lt;</translation>
    </message>
    <message>
        <source>Insert a &apos;less than&apos; symbol</source>
        <translation>Insert a &apos;less than&apos; symbol</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>CTRL+&gt;</source>
        <translation>CTRL+&gt;</translation>
    </message>
    <message>
        <source>Insert a &apos;greater than&apos; symbol</source>
        <translation>Insert a &apos;greater than&apos; symbol</translation>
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
    <message>
        <source>Insert new ( )</source>
        <translation>Insert new ( )</translation>
    </message>
    <message>
        <source>Insert new { }</source>
        <translation>Insert new { }</translation>
    </message>
    <message>
        <source>Insert new [ ]</source>
        <translation>Insert new [ ]</translation>
    </message>
    <message>
        <source>Insert selection in ( )</source>
        <translation>Insert selection in ( )</translation>
    </message>
    <message>
        <source>Insert selection in { }</source>
        <translation>Insert selection in { }</translation>
    </message>
    <message>
        <source>Insert selection in [ ]</source>
        <translation>Insert selection in [ ]</translation>
    </message>
    <message>
        <source>Make selection the numerator of a fraction</source>
        <comment>NOTE: action: insert a new fraction and put the selected expression as numerator.</comment>
        <translation>Make selection the numerator of a fraction</translation>
    </message>
    <message>
        <source>Make selection the denominator of a fraction</source>
        <comment>NOTE: action: insert a new fraction and put the selected expression as denominator.</comment>
        <translation>Make selection the denominator of a fraction</translation>
    </message>
    <message>
        <source>Make selection the base of an exponent</source>
        <comment>NOTE: action: insert a power object and put the selected expression as base.</comment>
        <translation>Make selection the base of an exponent</translation>
    </message>
    <message>
        <source>Exponentiate selection</source>
        <comment>NOTE: action: insert a power object and put the selected expression as exponent.</comment>
        <translation>Exponentiate selection</translation>
    </message>
    <message>
        <source>Mixed number</source>
        <translation>Mixed number</translation>
    </message>
    <message>
        <source>CTRL+-</source>
        <translation>CTRL+-</translation>
    </message>
    <message>
        <source>Insert a mixed number template</source>
        <translation>Insert a mixed number template</translation>
    </message>
    <message>
        <source>New fraction</source>
        <translation>New fraction</translation>
    </message>
    <message>
        <source>CTRL+F</source>
        <translation>CTRL+F</translation>
    </message>
    <message>
        <source>Insert a new fraction template</source>
        <translation>Insert a new fraction template</translation>
    </message>
    <message>
        <source>New power</source>
        <translation>New power</translation>
    </message>
    <message>
        <source>CTRL+6</source>
        <translation>CTRL+6</translation>
    </message>
    <message>
        <source>Insert a new power template</source>
        <translation>Insert a new power template</translation>
    </message>
    <message>
        <source>New root</source>
        <translation>New root</translation>
    </message>
    <message>
        <source>CTRL+R</source>
        <translation>CTRL+R</translation>
    </message>
    <message>
        <source>Insert a new root template</source>
        <translation>Insert a new root template</translation>
    </message>
    <message>
        <source>Make root</source>
        <translation>Make root</translation>
    </message>
    <message>
        <source>CTRL+K</source>
        <translation>CTRL+K</translation>
    </message>
    <message>
        <source>Put the selection under a root symbol</source>
        <translation>Put the selection under a root symbol</translation>
    </message>
    <message>
        <source>New absolute value</source>
        <translation>New absolute value</translation>
    </message>
    <message>
        <source>CTRL+H</source>
        <translation>CTRL+H</translation>
    </message>
    <message>
        <source>Insert a new absolute value template</source>
        <translation>Insert a new absolute value template</translation>
    </message>
    <message>
        <source>Make absolute value</source>
        <translation>Make absolute value</translation>
    </message>
    <message>
        <source>CTRL+SHIFT+H</source>
        <translation>CTRL+SHIFT+H</translation>
    </message>
    <message>
        <source>Put the selection inside an absolute value symbol</source>
        <translation>Put the selection inside an absolute value symbol</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>CTRL+M</source>
        <translation>CTRL+M</translation>
    </message>
    <message>
        <source>Insert a matrix template</source>
        <translation>Insert a matrix template</translation>
    </message>
    <message>
        <source>Det</source>
        <translation>Det</translation>
    </message>
    <message>
        <source>CTRL+D</source>
        <translation>CTRL+D</translation>
    </message>
    <message>
        <source>Insert a determinant</source>
        <translation>Insert a determinant</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Subscript</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Add a subscript to a variable</source>
        <translation>Add a subscript to a variable</translation>
    </message>
    <message>
        <source>CTRL+L</source>
        <translation>CTRL+L</translation>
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
    <message>
        <source>None - Show only the answer</source>
        <translation>None - Show only the answer</translation>
    </message>
    <message>
        <source>Low - Show a few steps</source>
        <translation>Low - Show a few steps</translation>
    </message>
    <message>
        <source>Medium - Show standard steps</source>
        <translation>Medium - Show standard steps</translation>
    </message>
    <message>
        <source>High - Show many steps</source>
        <translation>High - Show many steps</translation>
    </message>
    <message>
        <source>All - Show every step</source>
        <translation>All - Show every step</translation>
    </message>
    <message>
        <source>&amp;Wizard</source>
        <translation>&amp;Wizard</translation>
    </message>
    <message>
        <source>CTRL+A</source>
        <translation>CTRL+A</translation>
    </message>
    <message>
        <source>Open the wizards interface</source>
        <translation>Open the wizards interface</translation>
    </message>
    <message>
        <source>Teachers Manual</source>
        <translation>Teachers Manual</translation>
    </message>
    <message>
        <source>Students Manual</source>
        <translation>Students Manual</translation>
    </message>
    <message>
        <source>Live Math Help</source>
        <translation>Live Math Help</translation>
    </message>
    <message>
        <source>Get Live Math Help</source>
        <translation>Get Live Math Help</translation>
    </message>
    <message>
        <source>Only available in English</source>
        <translation>Only available in English</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technical Support</translation>
    </message>
    <message>
        <source>Contact Technical Support</source>
        <translation>Contact Technical Support</translation>
    </message>
</context>
<context>
    <name>UpdateCheckerDialog</name>
    <message>
        <source>Update</source>
        <comment>NOTE: Title for the update download window.</comment>
        <translation>Update</translation>
    </message>
    <message>
        <source>Looking for updates. Please wait...</source>
        <translation>Looking for updates. Please wait...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>UpdateNotifier</name>
    <message>
        <source>Update</source>
        <comment>NOTE: Title for the update download window.</comment>
        <translation>Update</translation>
    </message>
    <message>
        <source>A new version of %1 (%2) is available.
Would you like to download it now?</source>
        <comment>NOTE: %1 represents the program name and %2 represents the new version&apos;s number.</comment>
        <translation>A new version of %1 (%2) is available.
Would you like to download it now?</translation>
    </message>
    <message>
        <source>More tutors are available. Would you like to download them now?</source>
        <translation>More tutors are available. Would you like to download them now?</translation>
    </message>
    <message>
        <source>Downloading the latest tutors.
Please wait...</source>
        <translation>Downloading the latest tutors.
Please wait...</translation>
    </message>
    <message>
        <source>Downloading the latest version.
Please wait...</source>
        <translation>Downloading the latest version.
Please wait...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Request aborted</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The installer was saved as:
%1
It is a Windows program, which this system can not start.</source>
        <translation>The installer was saved as:
%1
It is a Windows program, which this system can not start.</translation>
    </message>
    <message>
        <source>You will need to close the application before installing the updates.
Do you wish to continue?</source>
        <translation>You will need to close the application before installing the updates.
Do you wish to continue?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Don&apos;t show this message again.</translation>
    </message>
    <message>
        <source>You can check for updates in the future using
&apos;Check for updates&apos; button under the Help menu.</source>
        <comment>NOTE: 
 represents an end of line.</comment>
        <translation>You can check for updates in the future using
&apos;Check for updates&apos; button under the Help menu.</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>Select a topic</source>
        <comment>NOTE: &apos;Select&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Select a topic</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>%1 - Wizards</source>
        <comment>NOTE: %1 is the program&apos;s name.</comment>
        <translation>%1 - Wizards</translation>
    </message>
    <message>
        <source>Chapter View</source>
        <translation>Chapter View</translation>
    </message>
    <message>
        <source>Alphabetical View</source>
        <translation>Alphabetical View</translation>
    </message>
</context>
<context>
    <name>WizardBasicOps</name>
    <message>
        <source>Please, enter terms in only one line.</source>
        <translation>Please, enter terms in only one line.</translation>
    </message>
    <message>
        <source>This operation should have two arguments.</source>
        <translation>This operation should have two arguments.</translation>
    </message>
    <message>
        <source>Please, enter two numbers.</source>
        <translation>Please, enter two numbers.</translation>
    </message>
    <message>
        <source>Exponents must be decimal numbers.</source>
        <translation>Exponents must be decimal numbers.</translation>
    </message>
    <message>
        <source>The arguments contain forbidden operators.</source>
        <translation>The arguments contain forbidden operators.</translation>
    </message>
    <message>
        <source>Negative numbers are not allowed.</source>
        <translation>Negative numbers are not allowed.</translation>
    </message>
    <message>
        <source>Please, enter valid numbers.</source>
        <translation>Please, enter valid numbers.</translation>
    </message>
    <message>
        <source>STEP</source>
        <comment>NOTE: used to enumerate simplification steps in basic division when solution is printed.</comment>
        <translation>STEP</translation>
    </message>
</context>
<context>
    <name>WizardBasicOpsAddNumbers</name>
    <message>
        <source>Add numbers</source>
        <comment>NOTE: Title of the wizard.</comment>
        <translation>Add numbers</translation>
    </message>
    <message>
        <source>Enter the numbers that you wish to add</source>
        <comment>NOTE: Sub-title of the wizard. &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the numbers that you wish to add</translation>
    </message>
</context>
<context>
    <name>WizardBasicOpsAddNumbersExplanation</name>
    <message>
        <source>&lt;p&gt;In order to add the given numbers,&lt;/p&gt;&lt;p&gt;we write the augend (%1)&lt;/p&gt;&lt;p&gt;and the addend (%2)&lt;/p&gt;&lt;p&gt;such that their respective digits&lt;/p&gt;&lt;p&gt;of equal weight are aligned&lt;/p&gt;&lt;p&gt;(ones under ones, tens under tens, etc.).&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the augend and %2 represents the addend.</comment>
        <translation>&lt;p&gt;In order to add the given numbers,&lt;/p&gt;&lt;p&gt;we write the augend (%1)&lt;/p&gt;&lt;p&gt;and the addend (%2)&lt;/p&gt;&lt;p&gt;such that their respective digits&lt;/p&gt;&lt;p&gt;of equal weight are aligned&lt;/p&gt;&lt;p&gt;(ones under ones, tens under tens, etc.).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The addition process proceeds from right to left,&lt;/p&gt;&lt;p&gt;adding the digits which appear&lt;/p&gt;&lt;p&gt;in each respective column.&lt;/p&gt;&lt;p&gt;If the sum of the added digits is greater than 9,&lt;/p&gt;&lt;p&gt;we carry the excess value&lt;/p&gt;&lt;p&gt;into the next column to the left.&lt;/p&gt;&lt;p&gt;The result of the addition is displayed&lt;/p&gt;&lt;p&gt;below the horizontal line.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The addition process proceeds from right to left,&lt;/p&gt;&lt;p&gt;adding the digits which appear&lt;/p&gt;&lt;p&gt;in each respective column.&lt;/p&gt;&lt;p&gt;If the sum of the added digits is greater than 9,&lt;/p&gt;&lt;p&gt;we carry the excess value&lt;/p&gt;&lt;p&gt;into the next column to the left.&lt;/p&gt;&lt;p&gt;The result of the addition is displayed&lt;/p&gt;&lt;p&gt;below the horizontal line.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We finally write the result&lt;/p&gt;&lt;p&gt;of the given sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We finally write the result&lt;/p&gt;&lt;p&gt;of the given sum.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We start by adding %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a phrase like &apos;the ones column&apos;, translated in context &apos;ExplanationGeneral&apos;.</comment>
        <translation>&lt;p&gt;We start by adding %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now we add %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a phrase like &apos;the tenths column&apos;, translated in context &apos;ExplanationGeneral&apos;.</comment>
        <translation>&lt;p&gt;Now we add %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If the sum of the digits is larger than 9,&lt;/p&gt;&lt;p&gt;we only place the ones digit of the sum under the line&lt;/p&gt;&lt;p&gt;and carry 1 to the next column on the left.&lt;/p&gt;</source>
        <translation>&lt;p&gt;If the sum of the digits is larger than 9,&lt;/p&gt;&lt;p&gt;we only place the ones digit of the sum under the line&lt;/p&gt;&lt;p&gt;and carry 1 to the next column on the left.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we have only one digit: %1&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a digit to add.</comment>
        <translation>&lt;p&gt;In our example, we have only one digit: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we have:&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, we have:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore, we place the %1 in %2&lt;/p&gt;&lt;p&gt;and carry the %3 by placing it&lt;/p&gt;&lt;p&gt;on top of %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a result digit of the sum, %2 is a phrase like &apos;the tenths column&apos;, translated in context &apos;ExplanationGeneral&apos;. %3 represents the carry digit of the sum and %4 is a phrase like &apos;the tenths column&apos;, translated in context &apos;ExplanationGeneral&apos;. </comment>
        <translation>&lt;p&gt;Therefore, we place the %1 in %2&lt;/p&gt;&lt;p&gt;and carry the %3 by placing it&lt;/p&gt;&lt;p&gt;on top of %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore, we place the %1 in %2&lt;/p&gt;&lt;p&gt;and the %3 in %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a result digit of the sum, %2 is a phrase like &apos;the tenths column&apos;, translated in context &apos;ExplanationGeneral&apos;. %3 represents a result digit of the sum and %4 is a phrase like &apos;the tenths column&apos;, translated in context &apos;ExplanationGeneral&apos;.</comment>
        <translation>&lt;p&gt;Therefore, we place the %1 in %2&lt;/p&gt;&lt;p&gt;and the %3 in %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore, we place the %1 in %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a result digit of the sum and %2 is a phrase like &apos;the tenths column&apos;, translated in context &apos;ExplanationGeneral&apos;.</comment>
        <translation>&lt;p&gt;Therefore, we place the %1 in %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Then, we add digits that appear&lt;/p&gt;&lt;p&gt;in the same column, from right to left.&lt;/p&gt;&lt;p&gt;If the sum of the column digits is larger than 9,&lt;/p&gt;&lt;p&gt;we place the ones digit of the sum under the line&lt;/p&gt;&lt;p&gt;and carry 1 to the next column on the left.&lt;/p&gt;&lt;p&gt;The sum of the given numbers is displayed&lt;/p&gt;&lt;p&gt;below the horizontal line.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Then, we add digits that appear&lt;/p&gt;&lt;p&gt;in the same column, from right to left.&lt;/p&gt;&lt;p&gt;If the sum of the column digits is larger than 9,&lt;/p&gt;&lt;p&gt;we place the ones digit of the sum under the line&lt;/p&gt;&lt;p&gt;and carry 1 to the next column on the left.&lt;/p&gt;&lt;p&gt;The sum of the given numbers is displayed&lt;/p&gt;&lt;p&gt;below the horizontal line.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardBasicOpsDivideNumbers</name>
    <message>
        <source>Divide numbers</source>
        <comment>NOTE: Title of the wizard.</comment>
        <translation>Divide numbers</translation>
    </message>
    <message>
        <source>Number of decimal places:</source>
        <translation>Number of decimal places:</translation>
    </message>
    <message>
        <source>Enter the dividend and the divisor</source>
        <comment>NOTE: Sub-title of the wizard. &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the dividend and the divisor</translation>
    </message>
    <message>
        <source>Cannot divide by zero.</source>
        <translation>Cannot divide by zero.</translation>
    </message>
</context>
<context>
    <name>WizardBasicOpsDivideNumbersExplanation</name>
    <message>
        <source>&lt;p&gt;We subtract %1 minus %2 and&lt;/p&gt;&lt;p&gt;write the result, %3 in the diagram.&lt;/p&gt;&lt;p&gt;Observe that no minus sign is drawn in&lt;/p&gt;&lt;p&gt;the diagram for this subtraction.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 represent intermediate results numbers and %3 represents the result of subtracting the two previous numbers.</comment>
        <translation>&lt;p&gt;We subtract %1 minus %2 and&lt;/p&gt;&lt;p&gt;write the result, %3 in the diagram.&lt;/p&gt;&lt;p&gt;Observe that no minus sign is drawn in&lt;/p&gt;&lt;p&gt;the diagram for this subtraction.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We finally write the result&lt;/p&gt;&lt;p&gt;of the given division.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We finally write the result&lt;/p&gt;&lt;p&gt;of the given division.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to divide the given numbers we write both of them,&lt;/p&gt;&lt;p&gt;%1 (dividend)&lt;/p&gt;&lt;p&gt;and %2 (divisor),&lt;/p&gt;&lt;p&gt;side by side, as shown in the diagram.&lt;/p&gt;&lt;p&gt;The resulting quotient will be written above the dividend.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the dividend and %2 the divisor.</comment>
        <translation>&lt;p&gt;In order to divide the given numbers we write both of them,&lt;/p&gt;&lt;p&gt;%1 (dividend)&lt;/p&gt;&lt;p&gt;and %2 (divisor),&lt;/p&gt;&lt;p&gt;side by side, as shown in the diagram.&lt;/p&gt;&lt;p&gt;The resulting quotient will be written above the dividend.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;As we begin to divide the given numbers, we first make certain&lt;/p&gt;&lt;p&gt;that the divisor is an integer. If we multiply the&lt;/p&gt;&lt;p&gt;divisor by some number in order to convert it to an integer,&lt;/p&gt;&lt;p&gt;then we must also multiply the dividend by that same number.&lt;/p&gt;</source>
        <translation>&lt;p&gt;As we begin to divide the given numbers, we first make certain&lt;/p&gt;&lt;p&gt;that the divisor is an integer. If we multiply the&lt;/p&gt;&lt;p&gt;divisor by some number in order to convert it to an integer,&lt;/p&gt;&lt;p&gt;then we must also multiply the dividend by that same number.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this example, if we multiply by %1 we obtain:&lt;/p&gt;&lt;p&gt;%2 for the divisor and&lt;/p&gt;&lt;p&gt;%3 for the dividend.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a power of ten number, %2 represents a multiplication equation &apos;a*b=c&apos; where &apos;a&apos;,&apos;b&apos; and &apos;c&apos; were replaced by the divisor, %1 and the result of this multiplication respectively, %3 represents a multiplication equation &apos;a*b=c&apos; where &apos;a&apos;,&apos;b&apos; and &apos;c&apos; were replaced by the dividend, %1 and the result of this multiplication respectively.</comment>
        <translation>&lt;p&gt;In this example, if we multiply by %1 we obtain:&lt;/p&gt;&lt;p&gt;%2 for the divisor and&lt;/p&gt;&lt;p&gt;%3 for the dividend.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Notice that multiplying the dividend by %1&lt;/p&gt;&lt;p&gt;is equivalent to adding %n zeros at the end of %2,&lt;/p&gt;&lt;p&gt;which leads us to %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a power of ten number, %n represents a number, %2 represents the divisor and %3 represents the divisor multiplied by %1.</comment>
        <translation>
            <numerusform>&lt;p&gt;Notice that multiplying the dividend by %1&lt;/p&gt;&lt;p&gt;is equivalent to adding %n zero at the end of %2,&lt;/p&gt;&lt;p&gt;which leads us to %3.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;Notice that multiplying the dividend by %1&lt;/p&gt;&lt;p&gt;is equivalent to adding %n zeros at the end of %2,&lt;/p&gt;&lt;p&gt;which leads us to %3.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Notice that multiplying the dividend by %1&lt;/p&gt;&lt;p&gt;is equivalent to moving the decimal point&lt;/p&gt;&lt;p&gt;%n places to the right in %3&lt;/p&gt;&lt;p&gt;and then adding %4 zeros at the end of %5,&lt;/p&gt;&lt;p&gt;which leads us to %6.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a power of ten number, %n represents a number, %3 represents the divisor and %4 represents a number, %5 represents an intermediate result of multiply the divisor by %1 and %6 represents the divisor multiplied by %1.</comment>
        <translation>
            <numerusform>&lt;p&gt;Notice that multiplying the dividend by %1&lt;/p&gt;&lt;p&gt;is equivalent to moving the decimal point&lt;/p&gt;&lt;p&gt;%n place to the right in %3&lt;/p&gt;&lt;p&gt;and then adding %4 zeros at the end of %5,&lt;/p&gt;&lt;p&gt;which leads us to %6.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;Notice that multiplying the dividend by %1&lt;/p&gt;&lt;p&gt;is equivalent to moving the decimal point&lt;/p&gt;&lt;p&gt;%n places to the right in %3&lt;/p&gt;&lt;p&gt;and then adding %4 zeros at the end of %5,&lt;/p&gt;&lt;p&gt;which leads us to %6.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Notice that multiplying the dividend by %1&lt;/p&gt;&lt;p&gt;is equivalent to moving the decimal point&lt;/p&gt;&lt;p&gt;%n places to the right in %3&lt;/p&gt;&lt;p&gt;which changes it to %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a power of ten number, %n represents a number of places, %3 represents the dividend and %4 represents an intermediate result number in multiplying the dividend by %1.</comment>
        <translation>
            <numerusform>&lt;p&gt;Notice that multiplying the dividend by %1&lt;/p&gt;&lt;p&gt;is equivalent to moving the decimal point&lt;/p&gt;&lt;p&gt;%n place to the right in %3&lt;/p&gt;&lt;p&gt;which changes it to %4.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;Notice that multiplying the dividend by %1&lt;/p&gt;&lt;p&gt;is equivalent to moving the decimal point&lt;/p&gt;&lt;p&gt;%n places to the right in %3&lt;/p&gt;&lt;p&gt;which changes it to %4.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;That is why the diagram shows %1 and %2&lt;/p&gt;&lt;p&gt;instead of showing the given numbers %3 and %4.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 represent the divisor and the dividend multiplied by a power of ten and %3, %4 represent the orignal values of the divisor and the dividend.</comment>
        <translation>&lt;p&gt;That is why the diagram shows %1 and %2&lt;/p&gt;&lt;p&gt;instead of showing the given numbers %3 and %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We divide %1 divided by %2,&lt;/p&gt;&lt;p&gt;and write the final result above %3.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 represent the divisor and the dividend multiplied by a power of ten and %3 represent the divisor multiplied by a power of ten.</comment>
        <translation>&lt;p&gt;We divide %1 divided by %2,&lt;/p&gt;&lt;p&gt;and write the final result above %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Finally, we divide %1 divided by %2,&lt;/p&gt;&lt;p&gt;and write the final result above %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 represent the divisor and the dividend multiplied by a power of ten and %3 represents the result of the division of the two previous numbers.</comment>
        <translation>&lt;p&gt;Finally, we divide %1 divided by %2,&lt;/p&gt;&lt;p&gt;and write the final result above %3.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;The fact that we have used all the digits&lt;/p&gt;&lt;p&gt;of the dividend does not indicate&lt;/p&gt;&lt;p&gt;that the division process has finished.&lt;/p&gt;&lt;p&gt;In fact, we need to give the result&lt;/p&gt;&lt;p&gt;correct to %n decimal places.&lt;/p&gt;&lt;p&gt;We start this part of the process by placing&lt;/p&gt;&lt;p&gt;the decimal point in the quotient.&lt;/p&gt;</source>
        <comment>NOTE: %n represents the number of decimal places required in the final result of the division.</comment>
        <translation>
            <numerusform>&lt;p&gt;The fact that we have used all the digits&lt;/p&gt;&lt;p&gt;of the dividend does not indicate&lt;/p&gt;&lt;p&gt;that the division process has finished.&lt;/p&gt;&lt;p&gt;In fact, we need to give the result&lt;/p&gt;&lt;p&gt;correct to %n decimal place.&lt;/p&gt;&lt;p&gt;We start this part of the process by placing&lt;/p&gt;&lt;p&gt;the decimal point in the quotient.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;The fact that we have used all the digits&lt;/p&gt;&lt;p&gt;of the dividend does not indicate&lt;/p&gt;&lt;p&gt;that the division process has finished.&lt;/p&gt;&lt;p&gt;In fact, we need to give the result&lt;/p&gt;&lt;p&gt;correct to %n decimal places.&lt;/p&gt;&lt;p&gt;We start this part of the process by placing&lt;/p&gt;&lt;p&gt;the decimal point in the quotient.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to go on performing the division,&lt;/p&gt;&lt;p&gt;we need to add a decimal point in the quotient.&lt;/p&gt;&lt;p&gt;This is because the next digit of the dividend&lt;/p&gt;&lt;p&gt;that we need to use, %1, is the first digit after the decimal point.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a dividend digit.</comment>
        <translation>&lt;p&gt;In order to go on performing the division,&lt;/p&gt;&lt;p&gt;we need to add a decimal point in the quotient.&lt;/p&gt;&lt;p&gt;This is because the next digit of the dividend&lt;/p&gt;&lt;p&gt;that we need to use, %1, is the first digit after the decimal point.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We want to choose the minimum number of digits&lt;/p&gt;&lt;p&gt;from the dividend (%1)&lt;/p&gt;&lt;p&gt;such that the divisor (%2) is smaller&lt;/p&gt;&lt;p&gt;than the number formed by these digits.&lt;/p&gt;&lt;p&gt;Here, however, the dividend is the smaller number,&lt;/p&gt;&lt;p&gt;so we choose the entire dividend (%3).&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the dividend.</comment>
        <translation>&lt;p&gt;We want to choose the minimum number of digits&lt;/p&gt;&lt;p&gt;from the dividend (%1)&lt;/p&gt;&lt;p&gt;such that the divisor (%2) is smaller&lt;/p&gt;&lt;p&gt;than the number formed by these digits.&lt;/p&gt;&lt;p&gt;Here, however, the dividend is the smaller number,&lt;/p&gt;&lt;p&gt;so we choose the entire dividend (%3).&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;We need to choose the minimum number of digits&lt;/p&gt;&lt;p&gt;from the dividend (%1)&lt;/p&gt;&lt;p&gt;such that the divisor (%2) is smaller&lt;/p&gt;&lt;p&gt;than the number formed by these digits.&lt;/p&gt;&lt;p&gt;In our example, we must choose %n digits,&lt;/p&gt;&lt;p&gt;giving us the number %4.&lt;/p&gt;</source>
        <comment>NOTE: %n represents a number of digits and %2 represents a number (a part of the dividend).</comment>
        <translation>
            <numerusform>&lt;p&gt;We need to choose the minimum number of digits&lt;/p&gt;&lt;p&gt;from the dividend (%1)&lt;/p&gt;&lt;p&gt;such that the divisor (%2) is smaller&lt;/p&gt;&lt;p&gt;than the number formed by these digits.&lt;/p&gt;&lt;p&gt;In our example, we must choose %n digit,&lt;/p&gt;&lt;p&gt;giving us the number %4.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;We need to choose the minimum number of digits&lt;/p&gt;&lt;p&gt;from the dividend (%1)&lt;/p&gt;&lt;p&gt;such that the divisor (%2) is smaller&lt;/p&gt;&lt;p&gt;than the number formed by these digits.&lt;/p&gt;&lt;p&gt;In our example, we must choose %n digits,&lt;/p&gt;&lt;p&gt;giving us the number %4.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;Since %1 is larger than %2,&lt;/p&gt;&lt;p&gt;we place a %3 above the %4&lt;/p&gt;&lt;p&gt;as the next digit in our quotient.&lt;/p&gt;&lt;p&gt;This zero means that %5 does not go into %6.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %5 represent the divisor, %2 and %6 represents a number (a part of the dividend), %3 is &apos;0&apos; (zero) and %4 represents the dividend.</comment>
        <translation>&lt;p&gt;Since %1 is larger than %2,&lt;/p&gt;&lt;p&gt;we place a %3 above the %4&lt;/p&gt;&lt;p&gt;as the next digit in our quotient.&lt;/p&gt;&lt;p&gt;This zero means that %5 does not go into %6.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;We find that %1 goes into %2 no more than %n times&lt;/p&gt;&lt;p&gt;(%4 is greater than %5, however&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the divisor, %2 represents a number (a part of the dividend), %3 represents a number of times, %4 represents a multiplication equation &apos;a*b=c&apos; where &apos;a&apos;,&apos;b&apos; and &apos;c&apos; were replaced by %1, %2 and %3 respectively and %5 represents a number (a part of the dividend). The unclosed &apos;(&apos; will be closed in other text that will be shown with this.</comment>
        <translation>
            <numerusform>&lt;p&gt;We find that %1 goes into %2 no more than %n time&lt;/p&gt;&lt;p&gt;(%4 is greater than %5, however&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;We find that %1 goes into %2 no more than %n times&lt;/p&gt;&lt;p&gt;(%4 is greater than %5, however&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is less than or equal to %2),&lt;/p&gt;&lt;p&gt;so we place a %3 above the %4&lt;/p&gt;&lt;p&gt;as the first digit in our quotient.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a multiplication equation &apos;a*b=c&apos; where &apos;a&apos;,&apos;b&apos; and &apos;c&apos; were replaced by the divisor, a number and the result of this multiplication respectively, %2 represents a number(a part of the dividend), %3 represents the result digit calculated in this explained step and %4 represents the dividend. This text continues after other text, that&apos;s why there is only a &apos;)&apos; and not the corresponding &apos;(&apos;.</comment>
        <translation>&lt;p&gt;%1 is less than or equal to %2),&lt;/p&gt;&lt;p&gt;so we place a %3 above the %4&lt;/p&gt;&lt;p&gt;as the first digit in our quotient.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is less than or equal to %2),&lt;/p&gt;&lt;p&gt;so we place a %3 above the %4&lt;/p&gt;&lt;p&gt;as the next digit in our quotient.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a multiplication equation &apos;a*b=c&apos; where &apos;a&apos;,&apos;b&apos; and &apos;c&apos; were replaced by the divisor, a number and the result of this multiplication respectively, %2 represents a number(a part of the dividend), %3 represents the result digit calculated in this explained step and %4 represents the dividend. This text continues after other text, that&apos;s why there is only a &apos;)&apos; and not the corresponding &apos;(&apos;.</comment>
        <translation>&lt;p&gt;%1 is less than or equal to %2),&lt;/p&gt;&lt;p&gt;so we place a %3 above the %4&lt;/p&gt;&lt;p&gt;as the next digit in our quotient.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have already discovered that %1&lt;/p&gt;&lt;p&gt;goes into %2 no more than %3 times.&lt;/p&gt;&lt;p&gt;We now calculate that %4,&lt;/p&gt;&lt;p&gt;so we place %5 underneath %6. Now we&lt;/p&gt;&lt;p&gt;must find the difference between %7 and %8.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the divisor, %2 represents a number (a part of the dividend), %3 represents a number of times, %4 represents a multiplication equation &apos;a*b=c&apos; where &apos;a&apos;,&apos;b&apos; and &apos;c&apos; were replaced by %1, %2 and %3 respectively and %5 represents a result digit, %6 represents a intermediate result digit, %7 represents a intermediate result digit and %8 represents a result digit.</comment>
        <translation>&lt;p&gt;We have already discovered that %1&lt;/p&gt;&lt;p&gt;goes into %2 no more than %3 times.&lt;/p&gt;&lt;p&gt;We now calculate that %4,&lt;/p&gt;&lt;p&gt;so we place %5 underneath %6. Now we&lt;/p&gt;&lt;p&gt;must find the difference between %7 and %8.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since we have used all the digits of the divisor,&lt;/p&gt;&lt;p&gt;we add a 0 next to the last remainder, %1.&lt;/p&gt;&lt;p&gt;We are ready to divide this new number, %2,&lt;/p&gt;&lt;p&gt;by the divisor, %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the las remainder, %2 represents a number(a part of the dividend), %3 represents the divisor.</comment>
        <translation>&lt;p&gt;Since we have used all the digits of the divisor,&lt;/p&gt;&lt;p&gt;we add a 0 next to the last remainder, %1.&lt;/p&gt;&lt;p&gt;We are ready to divide this new number, %2,&lt;/p&gt;&lt;p&gt;by the divisor, %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to go on performing the division.&lt;/p&gt;&lt;p&gt;We place the next unused digit of the dividend,&lt;/p&gt;&lt;p&gt;which in our example, is the number %1,&lt;/p&gt;&lt;p&gt;next to the result of the last subtraction,&lt;/p&gt;&lt;p&gt;which in our example, is the number %2.&lt;/p&gt;&lt;p&gt;Now we are ready to go on with the division process,&lt;/p&gt;&lt;p&gt;that consists of dividing the number %3&lt;/p&gt;&lt;p&gt;by the divisor %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a number(a part of the dividend), %2 represents the result of the las subtraction, %3 represents a number(a part of the dividend), %4 represents the divisor.</comment>
        <translation>&lt;p&gt;We need to go on performing the division.&lt;/p&gt;&lt;p&gt;We place the next unused digit of the dividend,&lt;/p&gt;&lt;p&gt;which in our example, is the number %1,&lt;/p&gt;&lt;p&gt;next to the result of the last subtraction,&lt;/p&gt;&lt;p&gt;which in our example, is the number %2.&lt;/p&gt;&lt;p&gt;Now we are ready to go on with the division process,&lt;/p&gt;&lt;p&gt;that consists of dividing the number %3&lt;/p&gt;&lt;p&gt;by the divisor %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to divide the given numbers, we first make certain&lt;/p&gt;&lt;p&gt;that the divisor is an integer. If we multiply the&lt;/p&gt;&lt;p&gt;divisor by some number in order to convert it to an integer,&lt;/p&gt;&lt;p&gt;then we must also multiply the dividend by that same number.&lt;/p&gt;&lt;p&gt;In our example, if we multiply by %1 we obtain:&lt;/p&gt;&lt;p&gt;%2 for the divisor and&lt;/p&gt;&lt;p&gt;%3 for the dividend.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a power of ten number, %2 represents a multiplication equation &apos;a*b=c&apos; where &apos;a&apos;,&apos;b&apos; and &apos;c&apos; were replaced by the divisor, %1 and the result of this multiplication respectively, %3 represents a multiplication equation &apos;a*b=c&apos; where &apos;a&apos;,&apos;b&apos; and &apos;c&apos; were replaced by the dividend, %1 and the result of this multiplication respectively.</comment>
        <translation>&lt;p&gt;In order to divide the given numbers, we first make certain&lt;/p&gt;&lt;p&gt;that the divisor is an integer. If we multiply the&lt;/p&gt;&lt;p&gt;divisor by some number in order to convert it to an integer,&lt;/p&gt;&lt;p&gt;then we must also multiply the dividend by that same number.&lt;/p&gt;&lt;p&gt;In our example, if we multiply by %1 we obtain:&lt;/p&gt;&lt;p&gt;%2 for the divisor and&lt;/p&gt;&lt;p&gt;%3 for the dividend.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;That is why the diagram shows %1 and %2&lt;/p&gt;&lt;p&gt;instead of showing the given numbers %3 and %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 represent the divisor and the dividend multiplied by a power of ten and %3 and %4 represent the orginal values of the divisor and the dividend.</comment>
        <translation>&lt;p&gt;That is why the diagram shows %1 and %2&lt;/p&gt;&lt;p&gt;instead of showing the given numbers %3 and %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Finally, we divide %1 divided by %2,&lt;/p&gt;&lt;p&gt;and write the final result above %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the dividend, %2 represents the divisor and %3 represents the result of the division.</comment>
        <translation>&lt;p&gt;Finally, we divide %1 divided by %2,&lt;/p&gt;&lt;p&gt;and write the final result above %3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardBasicOpsMultiplyNumbers</name>
    <message>
        <source>Multiply numbers</source>
        <comment>NOTE: Title of the wizard.</comment>
        <translation>Multiply numbers</translation>
    </message>
    <message>
        <source>Enter the numbers that you wish to multiply</source>
        <comment>NOTE: Sub-title of the wizard. &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the numbers that you wish to multiply</translation>
    </message>
</context>
<context>
    <name>WizardBasicOpsMultiplyNumbersExplanation</name>
    <message>
        <source>&lt;p&gt;In order to multiply the given numbers&lt;/p&gt;&lt;p&gt;we write the multiplicand (%1)&lt;/p&gt;&lt;p&gt;and the multiplier (%2)&lt;/p&gt;&lt;p&gt;as shown in the diagram.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the multiplicand and %2 represents the multiplier.</comment>
        <translation>&lt;p&gt;In order to multiply the given numbers&lt;/p&gt;&lt;p&gt;we write the multiplicand (%1)&lt;/p&gt;&lt;p&gt;and the multiplier (%2)&lt;/p&gt;&lt;p&gt;as shown in the diagram.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The multiplication process consists of multiplying&lt;/p&gt;&lt;p&gt;the multiplicand by each of the digits in the multiplier&lt;/p&gt;&lt;p&gt;and writing each multiplication result on a separate line.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The multiplication process consists of multiplying&lt;/p&gt;&lt;p&gt;the multiplicand by each of the digits in the multiplier&lt;/p&gt;&lt;p&gt;and writing each multiplication result on a separate line.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The multiplication result produced by any given digit in&lt;/p&gt;&lt;p&gt;the multiplier is written such that the least significant&lt;/p&gt;&lt;p&gt;digit of that result is right-aligned with the digit of the&lt;/p&gt;&lt;p&gt;multiplier used for that multiplication.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The multiplication result produced by any given digit in&lt;/p&gt;&lt;p&gt;the multiplier is written such that the least significant&lt;/p&gt;&lt;p&gt;digit of that result is right-aligned with the digit of the&lt;/p&gt;&lt;p&gt;multiplier used for that multiplication.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lastly, to obtain the product, we add the multiplication results.&lt;/p&gt;</source>
        <comment>NOTE: this explanation is shown when all intermediate results (digit multiplications) are added to get the final result.</comment>
        <translation>&lt;p&gt;Lastly, to obtain the product, we add the multiplication results.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The result of the product of the given numbers&lt;/p&gt;&lt;p&gt;is displayed below the second horizontal line.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The result of the product of the given numbers&lt;/p&gt;&lt;p&gt;is displayed below the second horizontal line.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We finally write the result&lt;/p&gt;&lt;p&gt;of the given multiplication.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We finally write the result&lt;/p&gt;&lt;p&gt;of the given multiplication.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We are going to calculate final result by adding intermediate results.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We are going to calculate final result by adding intermediate results.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 times %2 equals %3,&lt;/p&gt;&lt;p&gt;plus %4 that we carried equals %5.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2, %3, %4, and %5 are digits.</comment>
        <translation>&lt;p&gt;%1 times %2 equals %3,&lt;/p&gt;&lt;p&gt;plus %4 that we carried equals %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 times %2 equals %3.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are digits.</comment>
        <translation>&lt;p&gt;%1 times %2 equals %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since %1 is greater than %2,&lt;/p&gt;&lt;p&gt;we will have to carry the %3.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are digits.</comment>
        <translation>&lt;p&gt;Since %1 is greater than %2,&lt;/p&gt;&lt;p&gt;we will have to carry the %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We start by adding %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a column position.</comment>
        <translation>&lt;p&gt;We start by adding %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now we add %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a column position.</comment>
        <translation>&lt;p&gt;Now we add %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Note that the absence of a digit in&lt;/p&gt;&lt;p&gt;one position should be treated&lt;/p&gt;&lt;p&gt;as if there were a zero in that position.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Note that the absence of a digit in&lt;/p&gt;&lt;p&gt;one position should be treated&lt;/p&gt;&lt;p&gt;as if there were a zero in that position.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we have:&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, we have:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If the sum of the digits is larger than 9,&lt;/p&gt;&lt;p&gt;we only place the ones digit of the sum under&lt;/p&gt;&lt;p&gt;the line and carry 1 to the next column on the left.&lt;/p&gt;</source>
        <translation>&lt;p&gt;If the sum of the digits is larger than 9,&lt;/p&gt;&lt;p&gt;we only place the ones digit of the sum under&lt;/p&gt;&lt;p&gt;the line and carry 1 to the next column on the left.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore, we place the %1 in %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a digit, %2 is a phrase like &apos;the first column&apos;, translated in context &apos;ExplanationGeneral&apos;.</comment>
        <translation>&lt;p&gt;Therefore, we place the %1 in %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore, we place the %1 in %2&lt;/p&gt;&lt;p&gt;and the %3 in %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 represent two digits, %2 and %4 are a phrase like &apos;the first column&apos;, translated in context &apos;ExplanationGeneral&apos;.</comment>
        <translation>&lt;p&gt;Therefore, we place the %1 in %2&lt;/p&gt;&lt;p&gt;and the %3 in %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore, we place the %1 in %2&lt;/p&gt;&lt;p&gt;and carry the %3 by placing it&lt;/p&gt;&lt;p&gt;on top of %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 represent two digits, %2 and %4 are a phrase like &apos;the first column&apos;, translated in context &apos;ExplanationGeneral&apos;.</comment>
        <translation>&lt;p&gt;Therefore, we place the %1 in %2&lt;/p&gt;&lt;p&gt;and carry the %3 by placing it&lt;/p&gt;&lt;p&gt;on top of %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the place&lt;/p&gt;&lt;p&gt;where the decimal point goes,&lt;/p&gt;&lt;p&gt;we need to add the number of decimal places&lt;/p&gt;&lt;p&gt;of the multiplicand and the multiplier.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the place&lt;/p&gt;&lt;p&gt;where the decimal point goes,&lt;/p&gt;&lt;p&gt;we need to add the number of decimal places&lt;/p&gt;&lt;p&gt;of the multiplicand and the multiplier.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 has one decimal place and&lt;/p&gt;&lt;p&gt;%2 has %n decimal places.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the multiplicand, %2 represents the multiplier and %n represents the number of decimal digits of the multiplier.</comment>
        <translation>
            <numerusform>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 has one decimal place and&lt;/p&gt;&lt;p&gt;%2 has %n decimal place.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 has one decimal place and&lt;/p&gt;&lt;p&gt;%2 has %n decimal places.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 has %2 decimal places and&lt;/p&gt;&lt;p&gt;%3 has %n decimal places.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the multiplicand, %2 represents the number of decimal digits of the multiplicand (it is not 1), %3 represents the multiplier and %n represents the number of decimal digits of the multiplier.</comment>
        <translation>
            <numerusform>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 has %2 decimal places and&lt;/p&gt;&lt;p&gt;%3 has %n decimal place.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 has %2 decimal places and&lt;/p&gt;&lt;p&gt;%3 has %n decimal places.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Therefore, our result will have %1 + %2 = %n&lt;/p&gt;&lt;p&gt;decimal places.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %n represents the sum equation &apos;a+b=c&apos; where &apos;a&apos;,&apos;b&apos; and &apos;c&apos; were replaced by the number of decimal digits of the multiplicand, the number of decimal digits of the multiplicand and their sum respectively.</comment>
        <translation>
            <numerusform>&lt;p&gt;Therefore, our result will have %1 + %2 = %n&lt;/p&gt;&lt;p&gt;decimal place.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;Therefore, our result will have %1 + %2 = %n&lt;/p&gt;&lt;p&gt;decimal places.&lt;/p&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardBasicOpsSubtractNumbers</name>
    <message>
        <source>Subtract numbers</source>
        <comment>NOTE: Title of the wizard.</comment>
        <translation>Subtract numbers</translation>
    </message>
    <message>
        <source>Enter the numbers that you wish to subtract</source>
        <comment>NOTE: Sub-title of the wizard. &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the numbers that you wish to subtract</translation>
    </message>
</context>
<context>
    <name>WizardBasicOpsSubtractNumbersExplanation</name>
    <message>
        <source>&lt;p&gt;In order to subtract %1&lt;/p&gt;&lt;p&gt;when %2 is smaller than %3,&lt;/p&gt;&lt;p&gt;we need to apply the following identity:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;&lt;p&gt;In our example, we rewrite&lt;/p&gt;&lt;p&gt;%5&lt;/p&gt;&lt;p&gt;as&lt;/p&gt;&lt;p&gt;%6.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the subtraction equation &apos;a-b&apos;, %2 represents the &apos;a&apos; in the above equation, %3 represents the &apos;b&apos; in the above equation, %4 represents the following identity &apos;a-b=-(b-a)&apos; and %5 and %6 represent the substitution of &apos;a&apos; and &apos;b&apos; by the specific example values in the above equation.</comment>
        <translation>&lt;p&gt;In order to subtract %1&lt;/p&gt;&lt;p&gt;when %2 is smaller than %3,&lt;/p&gt;&lt;p&gt;we need to apply the following identity:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;&lt;p&gt;In our example, we rewrite&lt;/p&gt;&lt;p&gt;%5&lt;/p&gt;&lt;p&gt;as&lt;/p&gt;&lt;p&gt;%6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the second number does not have&lt;/p&gt;&lt;p&gt;any digit in %1,&lt;/p&gt;&lt;p&gt;we simply move the %2 to the result.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a column position ([ones, tenths...]) and %2 represents a result digit.</comment>
        <translation>&lt;p&gt;Since the second number does not have&lt;/p&gt;&lt;p&gt;any digit in %1,&lt;/p&gt;&lt;p&gt;we simply move the %2 to the result.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since %1 is greater than %2,&lt;/p&gt;&lt;p&gt;we subtract %3&lt;/p&gt;&lt;p&gt;and place the result, %4,&lt;/p&gt;&lt;p&gt;in %5.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a minuend digit, %2 represents a subtrahend digit, %3 represents the subtraction equation &apos;a-b&apos; where &apos;a&apos; and &apos;b&apos; are %1 and %2 values respectively,%4 represents a result digit and %5 represents the column position of %4 in the diagram, like &apos;the tens column&apos; translated in &apos;ExplanationGeneral&apos;.</comment>
        <translation>&lt;p&gt;Since %1 is greater than %2,&lt;/p&gt;&lt;p&gt;we subtract %3&lt;/p&gt;&lt;p&gt;and place the result, %4,&lt;/p&gt;&lt;p&gt;in %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since %1 is equal to %2,&lt;/p&gt;&lt;p&gt;we subtract %3&lt;/p&gt;&lt;p&gt;and place the result, %4,&lt;/p&gt;&lt;p&gt;in %5.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a minuend digit, %2 represents a subtrahend digit, %3 represents the subtraction equation &apos;a-b&apos; where &apos;a&apos; and &apos;b&apos; are %1 and %2 values respectively,%4 represents a result digit and %5 represents the column position of %4 in the diagram, like &apos;the tens column&apos; translated in &apos;ExplanationGeneral&apos;.</comment>
        <translation>&lt;p&gt;Since %1 is equal to %2,&lt;/p&gt;&lt;p&gt;we subtract %3&lt;/p&gt;&lt;p&gt;and place the result, %4,&lt;/p&gt;&lt;p&gt;in %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to subtract %1&lt;/p&gt;&lt;p&gt;from %2.&lt;/p&gt;&lt;p&gt;Since %3 is smaller than %4,&lt;/p&gt;&lt;p&gt;we must begin a borrowing process.&lt;/p&gt;</source>
        <comment>NOTE: %1 represent a subtrahend digit and a column position in the diagram([ones, tens...]), %2 represents a minuend digit and a column position in the diagram([ones, tens...]), %3 represents a minuend digit and %4 represents a subtrahend digit.</comment>
        <translation>&lt;p&gt;We need to subtract %1&lt;/p&gt;&lt;p&gt;from %2.&lt;/p&gt;&lt;p&gt;Since %3 is smaller than %4,&lt;/p&gt;&lt;p&gt;we must begin a borrowing process.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to have %1,&lt;/p&gt;&lt;p&gt;we borrow %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 represent a column position in the diagram, like &apos;10 tenths&apos;.  %2 is the column exactly before the %1 column.</comment>
        <translation>&lt;p&gt;In order to have %1,&lt;/p&gt;&lt;p&gt;we borrow %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this case, we have %1.&lt;/p&gt;&lt;p&gt;Therefore, we must extend the borrowing process&lt;/p&gt;&lt;p&gt;to %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 represent a column position in the diagram, like &apos;the tenths column&apos;.  %2 is the column exactly before the %1 column.</comment>
        <translation>&lt;p&gt;In this case, we have %1.&lt;/p&gt;&lt;p&gt;Therefore, we must extend the borrowing process&lt;/p&gt;&lt;p&gt;to %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we borrow %1,&lt;/p&gt;&lt;p&gt;which leaves us %2&lt;/p&gt;&lt;p&gt;and gives us %3.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 represent column positions in the diagram, like &apos;5 tenths&apos; or &apos;8 hundreds&apos;. </comment>
        <translation>&lt;p&gt;In our example, we borrow %1,&lt;/p&gt;&lt;p&gt;which leaves us %2&lt;/p&gt;&lt;p&gt;and gives us %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We are not ready to subtract %1 minus %2, yet.&lt;/p&gt;&lt;p&gt;We need to go on with the borrowing process.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a minuend digit and %2 represents a subtrahend digit.</comment>
        <translation>&lt;p&gt;We are not ready to subtract %1 minus %2, yet.&lt;/p&gt;&lt;p&gt;We need to go on with the borrowing process.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;we cross out the %1 in %2,&lt;/p&gt;&lt;p&gt;leave a %3 in %4 and finally&lt;/p&gt;&lt;p&gt;place a %5 in %6&lt;/p&gt;&lt;p&gt;(this is because %7 = %8).&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a minuend digit,%2, %4, %6, %7 and %8 represent column positions in the diagram, like &apos;the ones column&apos; translated in &apos;ExplanationGeneral&apos;. %3 and %5 represent digits.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;we cross out the %1 in %2,&lt;/p&gt;&lt;p&gt;leave a %3 in %4 and finally&lt;/p&gt;&lt;p&gt;place a %5 in %6&lt;/p&gt;&lt;p&gt;(this is because %7 = %8).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We finally write the result&lt;/p&gt;&lt;p&gt;of the given subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We finally write the result&lt;/p&gt;&lt;p&gt;of the given subtraction.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Note that the minus sign in the answer, %1,&lt;/p&gt;&lt;p&gt;appears because in the first step&lt;/p&gt;&lt;p&gt;we rewrote %2 as %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents a digit, %2 represents the subtraction equation &apos;a-b&apos; with specific example values substituted in &apos;a&apos; and &apos;b&apos; and %3 represents the equivalent equation -(b-a) with specific example values substituted in &apos;a&apos; and &apos;b&apos; too.</comment>
        <translation>&lt;p&gt;Note that the minus sign in the answer, %1,&lt;/p&gt;&lt;p&gt;appears because in the first step&lt;/p&gt;&lt;p&gt;we rewrote %2 as %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to subtract %1&lt;/p&gt;&lt;p&gt;when %2 is less than %3,&lt;/p&gt;&lt;p&gt;we need to apply the following identity:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;&lt;p&gt;In our example, we rewrite&lt;/p&gt;&lt;p&gt;%5&lt;/p&gt;&lt;p&gt;as&lt;/p&gt;&lt;p&gt;%6.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the subtraction equation &apos;a-b&apos;,%2 represents the &apos;a&apos; in the above equation,%3 represents the &apos;b&apos; in the above equation,%4 represents the following identity &apos;a-b=-(b-a)&apos; and %5 and %6 represent the substitution of &apos;a&apos; and &apos;b&apos; by the specific example values in the above equation.</comment>
        <translation>&lt;p&gt;In order to subtract %1&lt;/p&gt;&lt;p&gt;when %2 is less than %3,&lt;/p&gt;&lt;p&gt;we need to apply the following identity:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;&lt;p&gt;In our example, we rewrite&lt;/p&gt;&lt;p&gt;%5&lt;/p&gt;&lt;p&gt;as&lt;/p&gt;&lt;p&gt;%6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to subtract the given numbers,&lt;/p&gt;&lt;p&gt;we write the minuend (%1)&lt;/p&gt;&lt;p&gt;and the subtrahend (%2)&lt;/p&gt;&lt;p&gt;in such a way that their respective digits&lt;/p&gt;&lt;p&gt;of equal weight are aligned&lt;/p&gt;&lt;p&gt;(ones under ones, tens under tens, etc.).&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the minuend and %2 represents the subtrahend.</comment>
        <translation>&lt;p&gt;In order to subtract the given numbers,&lt;/p&gt;&lt;p&gt;we write the minuend (%1)&lt;/p&gt;&lt;p&gt;and the subtrahend (%2)&lt;/p&gt;&lt;p&gt;in such a way that their respective digits&lt;/p&gt;&lt;p&gt;of equal weight are aligned&lt;/p&gt;&lt;p&gt;(ones under ones, tens under tens, etc.).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The subtraction process proceeds from right to left,&lt;/p&gt;&lt;p&gt;subtracting the bottom digit from the top digit&lt;/p&gt;&lt;p&gt;in each respective column.&lt;/p&gt;&lt;p&gt;If the bottom digit is greater than the top digit,&lt;/p&gt;&lt;p&gt;we must begin a borrowing process&lt;/p&gt;&lt;p&gt;in order to be able to perform the subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The subtraction process proceeds from right to left,&lt;/p&gt;&lt;p&gt;subtracting the bottom digit from the top digit&lt;/p&gt;&lt;p&gt;in each respective column.&lt;/p&gt;&lt;p&gt;If the bottom digit is greater than the top digit,&lt;/p&gt;&lt;p&gt;we must begin a borrowing process&lt;/p&gt;&lt;p&gt;in order to be able to perform the subtraction.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The result of the subtraction&lt;/p&gt;&lt;p&gt;is displayed below the horizontal line.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The result of the subtraction&lt;/p&gt;&lt;p&gt;is displayed below the horizontal line.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardCircle</name>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Point on the circle</source>
        <translation>Point on the circle</translation>
    </message>
    <message>
        <source>Endpoints of a diameter</source>
        <translation>Endpoints of a diameter</translation>
    </message>
    <message>
        <source>Enter the equation of a circle</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the equation of a circle</translation>
    </message>
    <message>
        <source>Point 1</source>
        <translation>Point 1</translation>
    </message>
    <message>
        <source>Point 2</source>
        <translation>Point 2</translation>
    </message>
    <message>
        <source>Point 3</source>
        <translation>Point 3</translation>
    </message>
    <message>
        <source>This equation is not the equation of a circle:
only the point (%1, %2) satisfies it, since its radius would be 0.</source>
        <comment>NOTE: %1 and %2 are the coordinates of the point.</comment>
        <translation>This equation is not the equation of a circle:
only the point (%1, %2) satisfies it, since its radius would be 0.</translation>
    </message>
    <message>
        <source>This equation is not the equation of a circle:
no point satisfies it, since a sum of two squares can not be equal to %1.</source>
        <comment>NOTE: %1 is the negative number the squares would add up to.</comment>
        <translation>This equation is not the equation of a circle:
no point satisfies it, since a sum of two squares can not be equal to %1.</translation>
    </message>
</context>
<context>
    <name>WizardCircleCenterDiameterExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when its center and diameter are known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the center of the circle&lt;/p&gt;&lt;p&gt;and %3 is its radius.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula, %2 is the center point and %3 is the radius.</comment>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when its center and diameter are known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the center of the circle&lt;/p&gt;&lt;p&gt;and %3 is its radius.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The radius can be found by dividing the diameter by 2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The radius can be found by dividing the diameter by 2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the radius is equal to %2&lt;/p&gt;&lt;p&gt;%3 (since the diameter is equal to %4)&lt;/p&gt;&lt;p&gt;%5 and the center is equal to %6.&lt;/p&gt;</source>
        <comment>NOTE: %1, %3 and %5 are spacers, %2 is the radius, %4 is the diameter and %6 is the center point.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the radius is equal to %2&lt;/p&gt;&lt;p&gt;%3 (since the diameter is equal to %4)&lt;/p&gt;&lt;p&gt;%5 and the center is equal to %6.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardCircleCenterPointExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when its center and a &lt;a href = &quot;#POINT&quot;&gt;point&lt;/a&gt; on the circle are known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the center of the circle&lt;/p&gt;&lt;p&gt;and %3 is any point on the circle.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula, %2 is the center point and %3 is the point on the circle.</comment>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when its center and a &lt;a href = &quot;#POINT&quot;&gt;point&lt;/a&gt; on the circle are known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the center of the circle&lt;/p&gt;&lt;p&gt;and %3 is any point on the circle.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the center is equal to %2&lt;/p&gt;&lt;p&gt;%3 and the point on the circle is %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 are spacers, %2 is the center point and %4 is the point on the circle.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the center is equal to %2&lt;/p&gt;&lt;p&gt;%3 and the point on the circle is %4.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardCircleCenterRadiusExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when its center and radius are known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the center of the circle&lt;/p&gt;&lt;p&gt;and %3 is its radius.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula, %2 is the center point and %3 is the radius.</comment>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when its center and radius are known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the center of the circle&lt;/p&gt;&lt;p&gt;and %3 is its radius.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the radius is equal to %2&lt;/p&gt;&lt;p&gt;%3 and the center is equal to %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 are spacers, %2 is the radius and %4 is the center point.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the radius is equal to %2&lt;/p&gt;&lt;p&gt;%3 and the center is equal to %4.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardCircleEndPointsDiameterExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when two &lt;a href = &quot;#ENDPOINT&quot;&gt;endpoints&lt;/a&gt; of a diameter are known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 and %3 are the endpoints of the diameter.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula, %2 and %3 are the endpoints.</comment>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when two &lt;a href = &quot;#ENDPOINT&quot;&gt;endpoints&lt;/a&gt; of a diameter are known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 and %3 are the endpoints of the diameter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 %2 and %3 are the endpoints of the diameter.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a spacer, %2 and %3 are the endpoints.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 %2 and %3 are the endpoints of the diameter.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardCircleFindCenterExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the center of the given &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; needs to be expressed in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the center of the given &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; needs to be expressed in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Once the &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt; is in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;the center %2 can be read directly from&lt;/p&gt;&lt;p&gt;the circle &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula of a circle and %2 is the center point.</comment>
        <translation>&lt;p&gt;Once the &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt; is in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;the center %2 can be read directly from&lt;/p&gt;&lt;p&gt;the circle &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the center point is equal to&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the center point.</comment>
        <translation>&lt;p&gt;In our example, the center point is equal to&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Note that both %1 and %2 &lt;a href = &quot;#COORDINATE&quot;&gt;coordinates&lt;/a&gt; change sign&lt;/p&gt;&lt;p&gt;because of the negative sign that precedes them&lt;/p&gt;&lt;p&gt;in the standard circle equation.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the names of the coordinates.</comment>
        <translation>&lt;p&gt;Note that both %1 and %2 &lt;a href = &quot;#COORDINATE&quot;&gt;coordinates&lt;/a&gt; change sign&lt;/p&gt;&lt;p&gt;because of the negative sign that precedes them&lt;/p&gt;&lt;p&gt;in the standard circle equation.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardCircleFindRadiusExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the radius of the given &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; needs to be expressed in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the radius of the given &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt;&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; needs to be expressed in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Once the &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt; is written in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;the radius is given by the square root of the&lt;/p&gt;&lt;p&gt;&lt;a href = &quot;#CONSTANT&quot;&gt;constant&lt;/a&gt; on the right side of the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula of a circle.</comment>
        <translation>&lt;p&gt;Once the &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt; is written in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;the radius is given by the square root of the&lt;/p&gt;&lt;p&gt;&lt;a href = &quot;#CONSTANT&quot;&gt;constant&lt;/a&gt; on the right side of the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the radius is equal to %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the radius.</comment>
        <translation>&lt;p&gt;In our example, the radius is equal to %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardCircleThreePointsExplanation</name>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt; can be written as&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;where %2 is the center of the circle,&lt;/p&gt;&lt;p&gt;%3 is its radius and&lt;/p&gt;&lt;p&gt;%4 represents any point on the circle.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula, %2 is the center point, %3 is the radius and %4 is a point.</comment>
        <translation>&lt;p&gt;The &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt; can be written as&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;where %2 is the center of the circle,&lt;/p&gt;&lt;p&gt;%3 is its radius and&lt;/p&gt;&lt;p&gt;%4 represents any point on the circle.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We know three %1 pairs&lt;/p&gt;&lt;p&gt;through which the circle passes.&lt;/p&gt;&lt;p&gt;Therefore, we write these three equations.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a point.</comment>
        <translation>&lt;p&gt;We know three %1 pairs&lt;/p&gt;&lt;p&gt;through which the circle passes.&lt;/p&gt;&lt;p&gt;Therefore, we write these three equations.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt; can be written as&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the center of the circle,&lt;/p&gt;&lt;p&gt;%3 is its radius and&lt;/p&gt;&lt;p&gt;%4 represents any point on the circle.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula, %2 is the center point, %3 is the radius and %4 is a point.</comment>
        <translation>&lt;p&gt;The &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt; can be written as&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the center of the circle,&lt;/p&gt;&lt;p&gt;%3 is its radius and&lt;/p&gt;&lt;p&gt;%4 represents any point on the circle.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This means the equation is completely determined&lt;/p&gt;&lt;p&gt;by the values of %1, %2 and %3.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are the names of the unknowns.</comment>
        <translation>&lt;p&gt;This means the equation is completely determined&lt;/p&gt;&lt;p&gt;by the values of %1, %2 and %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of the &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt; passing through three points,&lt;/p&gt;&lt;p&gt;we need to substitute&lt;/p&gt;&lt;p&gt;%1 for %2,&lt;/p&gt;&lt;p&gt;%3 for %4 and&lt;/p&gt;&lt;p&gt;%5 for %6,&lt;/p&gt;&lt;p&gt;and &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; the resulting system of three equations in &lt;a href = &quot;#VARIABLE&quot;&gt;variables&lt;/a&gt; %7, %8 and %9.&lt;/p&gt;</source>
        <comment>NOTE: %1, %3 and %5 are point names, %2, %4 and %6 their values, %7, %8 and %9 the names of the unknowns.</comment>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of the &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt; passing through three points,&lt;/p&gt;&lt;p&gt;we need to substitute&lt;/p&gt;&lt;p&gt;%1 for %2,&lt;/p&gt;&lt;p&gt;%3 for %4 and&lt;/p&gt;&lt;p&gt;%5 for %6,&lt;/p&gt;&lt;p&gt;and &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; the resulting system of three equations in &lt;a href = &quot;#VARIABLE&quot;&gt;variables&lt;/a&gt; %7, %8 and %9.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to solve the system,&lt;/p&gt;&lt;p&gt;we first reduce the second equation to the first one&lt;/p&gt;&lt;p&gt;to calculate the values of %1 and %2,&lt;/p&gt;&lt;p&gt;then we replace the calculated values of %3 and %4&lt;/p&gt;&lt;p&gt;in the third equation to obtain the value of %5.&lt;/p&gt;</source>
        <comment>NOTE: %1 to %5 are the names of the unknowns.</comment>
        <translation>&lt;p&gt;In order to solve the system,&lt;/p&gt;&lt;p&gt;we first reduce the second equation to the first one&lt;/p&gt;&lt;p&gt;to calculate the values of %1 and %2,&lt;/p&gt;&lt;p&gt;then we replace the calculated values of %3 and %4&lt;/p&gt;&lt;p&gt;in the third equation to obtain the value of %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Finally we substitute the values of %1, %2 and %3 in the general circle equation,&lt;/p&gt;&lt;p&gt;to obtain the final equation of the circle.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are the names of the unknowns.</comment>
        <translation>&lt;p&gt;Finally we substitute the values of %1, %2 and %3 in the general circle equation,&lt;/p&gt;&lt;p&gt;to obtain the final equation of the circle.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have a system of three &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in variables %1, %2 and %3.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are the names of the unknowns.</comment>
        <translation>&lt;p&gt;We have a system of three &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in variables %1, %2 and %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since %1, %2 and %3 are present with&lt;/p&gt;&lt;p&gt;the same &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; in all three equations,&lt;/p&gt;&lt;p&gt;subtracting any two equations from each other&lt;/p&gt;&lt;p&gt;produces one linear equation in variables %4 and %5.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are the squares of the unknowns, %4 and %5 two unknowns.</comment>
        <translation>&lt;p&gt;Since %1, %2 and %3 are present with&lt;/p&gt;&lt;p&gt;the same &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; in all three equations,&lt;/p&gt;&lt;p&gt;subtracting any two equations from each other&lt;/p&gt;&lt;p&gt;produces one linear equation in variables %4 and %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we subtract&lt;/p&gt;&lt;p&gt;the third equation from the first one and&lt;/p&gt;&lt;p&gt;the third equation from the second one&lt;/p&gt;&lt;p&gt;and obtain these two linear equations:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;&lt;p&gt;In subsequent steps of this solution, we will&lt;/p&gt;&lt;p&gt;solve the above 2x2 system of linear equations.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the two linear equations.</comment>
        <translation>&lt;p&gt;In our example, we subtract&lt;/p&gt;&lt;p&gt;the third equation from the first one and&lt;/p&gt;&lt;p&gt;the third equation from the second one&lt;/p&gt;&lt;p&gt;and obtain these two linear equations:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;&lt;p&gt;In subsequent steps of this solution, we will&lt;/p&gt;&lt;p&gt;solve the above 2x2 system of linear equations.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now that we know the values of %1 and %2&lt;/p&gt;&lt;p&gt;we substitute them into the third &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in order to find the value of %3.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are the names of the unknowns.</comment>
        <translation>&lt;p&gt;Now that we know the values of %1 and %2&lt;/p&gt;&lt;p&gt;we substitute them into the third &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;in order to find the value of %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;, the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; needs to be isolated.&lt;/p&gt;&lt;p&gt;This is accomplished when both sides are &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt; by&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt; of the variable&apos;s &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;which in our example is equal to %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the exponent.</comment>
        <translation>&lt;p&gt;In this &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;, the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; needs to be isolated.&lt;/p&gt;&lt;p&gt;This is accomplished when both sides are &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt; by&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt; of the variable&apos;s &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;which in our example is equal to %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that since we exponentiated a &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; with an even &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;two distinct solutions should have been created.&lt;/p&gt;&lt;p&gt;However, since %1 represents the radius of the circle,&lt;/p&gt;&lt;p&gt;which is always a positive value,&lt;/p&gt;&lt;p&gt;we only keep the positive solution.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of the radius.</comment>
        <translation>&lt;p&gt;Notice that since we exponentiated a &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; with an even &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;two distinct solutions should have been created.&lt;/p&gt;&lt;p&gt;However, since %1 represents the radius of the circle,&lt;/p&gt;&lt;p&gt;which is always a positive value,&lt;/p&gt;&lt;p&gt;we only keep the positive solution.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We mentioned that the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt; can be written as&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Now that we know the values of %2, %3 and %4&lt;/p&gt;&lt;p&gt;we substitute them into the circle equation.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula, %2, %3 and %4 are the names of the unknowns.</comment>
        <translation>&lt;p&gt;We mentioned that the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#CIRCLE&quot;&gt;circle&lt;/a&gt; can be written as&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Now that we know the values of %2, %3 and %4&lt;/p&gt;&lt;p&gt;we substitute them into the circle equation.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardEllipse</name>
    <message>
        <source>Foci</source>
        <translation>Foci</translation>
    </message>
    <message>
        <source>Point on the ellipse</source>
        <translation>Point on the ellipse</translation>
    </message>
    <message>
        <source>Endpoints of the major axis</source>
        <translation>Endpoints of the major axis</translation>
    </message>
    <message>
        <source>Length of the minor axis (2b)</source>
        <translation>Length of the minor axis (2b)</translation>
    </message>
    <message>
        <source>Endpoints of the minor axis</source>
        <translation>Endpoints of the minor axis</translation>
    </message>
    <message>
        <source>Length of the major axis (2a)</source>
        <translation>Length of the major axis (2a)</translation>
    </message>
    <message>
        <source>Center of the ellipse</source>
        <translation>Center of the ellipse</translation>
    </message>
    <message>
        <source>Lengths of the major and minor axes</source>
        <translation>Lengths of the major and minor axes</translation>
    </message>
    <message>
        <source>Major axis (2a)</source>
        <translation>Major axis (2a)</translation>
    </message>
    <message>
        <source>Minor axis (2b)</source>
        <translation>Minor axis (2b)</translation>
    </message>
</context>
<context>
    <name>WizardEllipseAxesLengthsCenterExplanation</name>
    <message>
        <source>&lt;p&gt;Therefore:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Therefore:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardEllipseEndpointsMajorAxisExplanation</name>
    <message>
        <source>&lt;p&gt;In our example, the length of the minor axis is %1, so %2 = %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the length, %2 the name of the semiminor axis and %3 its value.</comment>
        <translation>&lt;p&gt;In our example, the length of the minor axis is %1, so %2 = %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We also need to find values of %1 and %2, by using the following equations:&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;%4,&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the names of the center&apos;s coordinates, %3, %4 and %5 the formulas.</comment>
        <translation>&lt;p&gt;We also need to find values of %1 and %2, by using the following equations:&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;%4,&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardEllipseEndpointsMinorAxisExplanation</name>
    <message>
        <source>&lt;p&gt;In our example, the length of the major axis is %1, so %2 = %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the length, %2 the name of the semimajor axis and %3 its value.</comment>
        <translation>&lt;p&gt;In our example, the length of the major axis is %1, so %2 = %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We also need to find values of %1 and %2, by using the following equations:&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;%4,&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the names of the center&apos;s coordinates, %3, %4 and %5 the formulas.</comment>
        <translation>&lt;p&gt;We also need to find values of %1 and %2, by using the following equations:&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;%4,&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardEllipseExplanation</name>
    <message>
        <source>&lt;p&gt;The formula of an &lt;a href = &quot;#ELLIPSE&quot;&gt;ellipse&lt;/a&gt; centered at point %1&lt;/p&gt;&lt;p&gt;whose foci lie on a &lt;a href = &quot;#HORIZONTAL&quot;&gt;horizontal&lt;/a&gt; &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; is as follows:&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;where %3 and %4 are the lengths of the respective semimajor and semiminor axis.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the center point, %2 the formula, %3 and %4 the names of the semi-axes.</comment>
        <translation>&lt;p&gt;The formula of an &lt;a href = &quot;#ELLIPSE&quot;&gt;ellipse&lt;/a&gt; centered at point %1&lt;/p&gt;&lt;p&gt;whose foci lie on a &lt;a href = &quot;#HORIZONTAL&quot;&gt;horizontal&lt;/a&gt; &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; is as follows:&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;where %3 and %4 are the lengths of the respective semimajor and semiminor axis.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The formula of an &lt;a href = &quot;#ELLIPSE&quot;&gt;ellipse&lt;/a&gt; centered at point %1&lt;/p&gt;&lt;p&gt;whose foci lie on a &lt;a href = &quot;#VERTICAL&quot;&gt;vertical&lt;/a&gt; &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; is as follows:&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;where %3 and %4 are the lengths of the respective semimajor and semiminor axis.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the center point, %2 the formula, %3 and %4 the names of the semi-axes.</comment>
        <translation>&lt;p&gt;The formula of an &lt;a href = &quot;#ELLIPSE&quot;&gt;ellipse&lt;/a&gt; centered at point %1&lt;/p&gt;&lt;p&gt;whose foci lie on a &lt;a href = &quot;#VERTICAL&quot;&gt;vertical&lt;/a&gt; &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; is as follows:&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;where %3 and %4 are the lengths of the respective semimajor and semiminor axis.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardEllipseFociPointExplanation</name>
    <message>
        <source>&lt;p&gt;We need to find the values of %1 and %2.&lt;/p&gt;&lt;p&gt;We first find %3 by using the following formula:&lt;/p&gt;&lt;p&gt;%4,&lt;/p&gt;&lt;p&gt;where %5 and %6 are foci, %7 is the length of the semimajor axis&lt;/p&gt;&lt;p&gt;and %8 represents a point on the ellipse.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2, %3 and %7 are the names of the semi-axes, %4 the formula, %5 and %6 the foci and %8 a point.</comment>
        <translation>&lt;p&gt;We need to find the values of %1 and %2.&lt;/p&gt;&lt;p&gt;We first find %3 by using the following formula:&lt;/p&gt;&lt;p&gt;%4,&lt;/p&gt;&lt;p&gt;where %5 and %6 are foci, %7 is the length of the semimajor axis&lt;/p&gt;&lt;p&gt;and %8 represents a point on the ellipse.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;and point %1 lies on the ellipse.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the point.</comment>
        <translation>&lt;p&gt;and point %1 lies on the ellipse.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following formula holds for every ellipse:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the length of the semimajor axis,&lt;/p&gt;&lt;p&gt;%3 is the length of the semiminor axis and&lt;/p&gt;&lt;p&gt;%4 is half the distance between foci.&lt;/p&gt;&lt;p&gt;We have just found the value of %5,&lt;/p&gt;&lt;p&gt;and the value of %6 can be found&lt;/p&gt;&lt;p&gt;by subtracting the x-coordinates of both foci,&lt;/p&gt;&lt;p&gt;and dividing by 2.&lt;/p&gt;&lt;p&gt;Therefore, we use the above formula to find the value of %7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The following formula holds for every ellipse:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the length of the semimajor axis,&lt;/p&gt;&lt;p&gt;%3 is the length of the semiminor axis and&lt;/p&gt;&lt;p&gt;%4 is half the distance between foci.&lt;/p&gt;&lt;p&gt;We have just found the value of %5,&lt;/p&gt;&lt;p&gt;and the value of %6 can be found&lt;/p&gt;&lt;p&gt;by subtracting the x-coordinates of both foci,&lt;/p&gt;&lt;p&gt;and dividing by 2.&lt;/p&gt;&lt;p&gt;Therefore, we use the above formula to find the value of %7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following formula holds for every ellipse:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the length of the semimajor axis,&lt;/p&gt;&lt;p&gt;%3 is the length of the semiminor axis and&lt;/p&gt;&lt;p&gt;%4 is half the distance between foci.&lt;/p&gt;&lt;p&gt;We have just found the value of %5,&lt;/p&gt;&lt;p&gt;and the value of %6 can be found&lt;/p&gt;&lt;p&gt;by subtracting the y-coordinates of both foci,&lt;/p&gt;&lt;p&gt;and dividing by 2.&lt;/p&gt;&lt;p&gt;Therefore, we use the above formula to find the value of %7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The following formula holds for every ellipse:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the length of the semimajor axis,&lt;/p&gt;&lt;p&gt;%3 is the length of the semiminor axis and&lt;/p&gt;&lt;p&gt;%4 is half the distance between foci.&lt;/p&gt;&lt;p&gt;We have just found the value of %5,&lt;/p&gt;&lt;p&gt;and the value of %6 can be found&lt;/p&gt;&lt;p&gt;by subtracting the y-coordinates of both foci,&lt;/p&gt;&lt;p&gt;and dividing by 2.&lt;/p&gt;&lt;p&gt;Therefore, we use the above formula to find the value of %7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now that we have found the values of %1 and %2,&lt;/p&gt;&lt;p&gt;we need to find the values of %3 and %4:&lt;/p&gt;&lt;p&gt;%5,&lt;/p&gt;&lt;p&gt;%6.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the squares of the semi-axes, %3 and %4 the names of the center&apos;s coordinates, %5 and %6 their formulas.</comment>
        <translation>&lt;p&gt;Now that we have found the values of %1 and %2,&lt;/p&gt;&lt;p&gt;we need to find the values of %3 and %4:&lt;/p&gt;&lt;p&gt;%5,&lt;/p&gt;&lt;p&gt;%6.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardFunctions</name>
    <message>
        <source>or</source>
        <translation>or</translation>
    </message>
    <message>
        <source>Relation points</source>
        <comment>NOTE: option: allows to enter the points that are in the relation.</comment>
        <translation>Relation points</translation>
    </message>
    <message>
        <source>Relation expression</source>
        <comment>NOTE: option: allows to enter a function that represents the relation.</comment>
        <translation>Relation expression</translation>
    </message>
    <message>
        <source>Select an option</source>
        <comment>NOTE: &apos;Select&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Select an option</translation>
    </message>
    <message>
        <source>Enter the number of points</source>
        <translation>Enter the number of points</translation>
    </message>
    <message>
        <source>Enter the equation that you wish to classify</source>
        <translation>Enter the equation that you wish to classify</translation>
    </message>
    <message>
        <source>Enter the function to be evaluated</source>
        <translation>Enter the function to be evaluated</translation>
    </message>
    <message>
        <source>Enter the function whose domain you wish to find</source>
        <translation>Enter the function whose domain you wish to find</translation>
    </message>
    <message>
        <source>Enter the function whose range you wish to find</source>
        <translation>Enter the function whose range you wish to find</translation>
    </message>
    <message>
        <source>Enter the two functions to be added</source>
        <translation>Enter the two functions to be added</translation>
    </message>
    <message>
        <source>Enter the two functions to be subtracted</source>
        <translation>Enter the two functions to be subtracted</translation>
    </message>
    <message>
        <source>Enter the two functions to be multiplied</source>
        <translation>Enter the two functions to be multiplied</translation>
    </message>
    <message>
        <source>Enter the two functions to be divided</source>
        <translation>Enter the two functions to be divided</translation>
    </message>
    <message>
        <source>Enter the two functions that you wish to compose</source>
        <translation>Enter the two functions that you wish to compose</translation>
    </message>
    <message>
        <source>Enter the function whose inverse you wish to find</source>
        <translation>Enter the function whose inverse you wish to find</translation>
    </message>
    <message>
        <source>Enter the two functions</source>
        <translation>Enter the two functions</translation>
    </message>
    <message>
        <source>The given relation is a function.</source>
        <translation>The given relation is a function.</translation>
    </message>
    <message>
        <source>The given relation is not a function.</source>
        <translation>The given relation is not a function.</translation>
    </message>
    <message>
        <source>Please, enter the function as f(x) = ..., with its name and its variable on the left.</source>
        <comment>NOTE: f(x) is the form of the function&apos;s name and variable; the dots stand for the expression.</comment>
        <translation>Please, enter the function as f(x) = ..., with its name and its variable on the left.</translation>
    </message>
    <message>
        <source>The even root of a negative number is imaginary:
the given value is not in the domain of the function.</source>
        <translation>The even root of a negative number is imaginary:
the given value is not in the domain of the function.</translation>
    </message>
</context>
<context>
    <name>WizardFunctionsAddExplanation</name>
    <message>
        <source>&lt;p&gt;In order to add two functions,&lt;/p&gt;&lt;p&gt;we need to add their respective right hand-sides.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to add two functions,&lt;/p&gt;&lt;p&gt;we need to add their respective right hand-sides.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardFunctionsCompositionExplanation</name>
    <message>
        <source>&lt;p&gt;Functions %1 and %2 can be composed by applying&lt;/p&gt;&lt;p&gt;function %3 to the right hand-side of function %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 are the outer function&apos;s name, %2 and %4 the inner one&apos;s.</comment>
        <translation>&lt;p&gt;Functions %1 and %2 can be composed by applying&lt;/p&gt;&lt;p&gt;function %3 to the right hand-side of function %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In other words, we substitute %1 for variable %2&lt;/p&gt;&lt;p&gt;on the left hand-side of %3 and&lt;/p&gt;&lt;p&gt;%4 for variable %5 on the right hand-side of %6.&lt;/p&gt;&lt;p&gt;Finally, we simplify the right hand side.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %4 are the inner function&apos;s sides, %2 and %5 the variable, %3 and %6 the outer function.</comment>
        <translation>&lt;p&gt;In other words, we substitute %1 for variable %2&lt;/p&gt;&lt;p&gt;on the left hand-side of %3 and&lt;/p&gt;&lt;p&gt;%4 for variable %5 on the right hand-side of %6.&lt;/p&gt;&lt;p&gt;Finally, we simplify the right hand side.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardFunctionsDivideExplanation</name>
    <message>
        <source>&lt;p&gt;In order to divide two functions,&lt;/p&gt;&lt;p&gt;we need to divide their respective right hand-sides.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to divide two functions,&lt;/p&gt;&lt;p&gt;we need to divide their respective right hand-sides.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardFunctionsDomainExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the domain of a function,&lt;/p&gt;&lt;p&gt;we need to find all the values of %1 that&lt;/p&gt;&lt;p&gt;make the &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; on the right side of the function valid.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the variable.</comment>
        <translation>&lt;p&gt;In order to find the domain of a function,&lt;/p&gt;&lt;p&gt;we need to find all the values of %1 that&lt;/p&gt;&lt;p&gt;make the &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; on the right side of the function valid.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;At this point we will find the values of %1 that&lt;/p&gt;&lt;p&gt;make the &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; on the right side of the function valid.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the variable.</comment>
        <translation>&lt;p&gt;At this point we will find the values of %1 that&lt;/p&gt;&lt;p&gt;make the &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; on the right side of the function valid.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The logarithmic function is defined only for positive values.&lt;/p&gt;&lt;p&gt;In our example, we must make sure that %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the condition.</comment>
        <translation>&lt;p&gt;The logarithmic function is defined only for positive values.&lt;/p&gt;&lt;p&gt;In our example, we must make sure that %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we need to discard those values of %1 that&lt;/p&gt;&lt;p&gt;make the expression inside the even &lt;a href = &quot;#ROOT&quot;&gt;root&lt;/a&gt; be negative&lt;/p&gt;&lt;p&gt;(since the even root of a negative number is &lt;a href = &quot;#IMAGINARY_UNIT&quot;&gt;imaginary&lt;/a&gt;).&lt;/p&gt;&lt;p&gt;Therefore, we will &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; the following &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the variable and %2 is the inequality.</comment>
        <translation>&lt;p&gt;In our example, we need to discard those values of %1 that&lt;/p&gt;&lt;p&gt;make the expression inside the even &lt;a href = &quot;#ROOT&quot;&gt;root&lt;/a&gt; be negative&lt;/p&gt;&lt;p&gt;(since the even root of a negative number is &lt;a href = &quot;#IMAGINARY_UNIT&quot;&gt;imaginary&lt;/a&gt;).&lt;/p&gt;&lt;p&gt;Therefore, we will &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; the following &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we need to discard those values of %1 that&lt;/p&gt;&lt;p&gt;make the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; of the &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; equal to zero&lt;/p&gt;&lt;p&gt;(since division by zero is not allowed).&lt;/p&gt;&lt;p&gt;Therefore, we will &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; the following &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the variable and %2 is the equation.</comment>
        <translation>&lt;p&gt;In our example, we need to discard those values of %1 that&lt;/p&gt;&lt;p&gt;make the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; of the &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; equal to zero&lt;/p&gt;&lt;p&gt;(since division by zero is not allowed).&lt;/p&gt;&lt;p&gt;Therefore, we will &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; the following &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Note that only some of these intervals are valid solutions.&lt;/p&gt;&lt;p&gt;We still have to discard those intervals that&lt;/p&gt;&lt;p&gt;do not belong to the solution set of the &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Note that only some of these intervals are valid solutions.&lt;/p&gt;&lt;p&gt;We still have to discard those intervals that&lt;/p&gt;&lt;p&gt;do not belong to the solution set of the &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We still need to check whether other parts of&lt;/p&gt;&lt;p&gt;the right-side of the given function are valid.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We still need to check whether other parts of&lt;/p&gt;&lt;p&gt;the right-side of the given function are valid.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This is the domain of the given function.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This is the domain of the given function.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have already found the domain of the given function,&lt;/p&gt;&lt;p&gt;but since we want to represent the result in the interval notation&lt;/p&gt;&lt;p&gt;we have converted the result into interval notation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We have already found the domain of the given function,&lt;/p&gt;&lt;p&gt;but since we want to represent the result in the interval notation&lt;/p&gt;&lt;p&gt;we have converted the result into interval notation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have already found the range of the given function,&lt;/p&gt;&lt;p&gt;but since we want to represent the result in the interval notation&lt;/p&gt;&lt;p&gt;we have converted the result into interval notation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We have already found the range of the given function,&lt;/p&gt;&lt;p&gt;but since we want to represent the result in the interval notation&lt;/p&gt;&lt;p&gt;we have converted the result into interval notation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;While we solved for the inverse, an even &lt;a href = &quot;#ROOT&quot;&gt;root&lt;/a&gt; of the given function&lt;/p&gt;&lt;p&gt;was equal to the other side of the equation, and then both sides were squared.&lt;/p&gt;&lt;p&gt;An even root is never negative, so that side can not be negative either:&lt;/p&gt;&lt;p&gt;the values of %1 that make it negative are not in the range.&lt;/p&gt;&lt;p&gt;Therefore, we will &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; the following &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the variable and %2 is the inequality.</comment>
        <translation>&lt;p&gt;While we solved for the inverse, an even &lt;a href = &quot;#ROOT&quot;&gt;root&lt;/a&gt; of the given function&lt;/p&gt;&lt;p&gt;was equal to the other side of the equation, and then both sides were squared.&lt;/p&gt;&lt;p&gt;An even root is never negative, so that side can not be negative either:&lt;/p&gt;&lt;p&gt;the values of %1 that make it negative are not in the range.&lt;/p&gt;&lt;p&gt;Therefore, we will &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; the following &lt;a href = &quot;#INEQUALITY&quot;&gt;inequality&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardFunctionsEvaluateExplanation</name>
    <message>
        <source>&lt;p&gt;We evaluate a function by substituting the given values for all the &lt;a href = &quot;#VARIABLE&quot;&gt;variables&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;on both sides of the function, and then simplifying the right hand-side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We evaluate a function by substituting the given values for all the &lt;a href = &quot;#VARIABLE&quot;&gt;variables&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;on both sides of the function, and then simplifying the right hand-side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 all the instances of variable %2 were replaced by %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a spacer, %2 is the variable and %3 is its value.</comment>
        <translation>&lt;p&gt;%1 all the instances of variable %2 were replaced by %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; on the right side of the function is not valid for the given value:&lt;/p&gt;</source>
        <translation>&lt;p&gt;The &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; on the right side of the function is not valid for the given value:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;it makes the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; of the &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; equal to zero&lt;/p&gt;&lt;p&gt;(since division by zero is not allowed).&lt;/p&gt;</source>
        <translation>&lt;p&gt;it makes the &lt;a href = &quot;#DENOMINATOR&quot;&gt;denominator&lt;/a&gt; of the &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt; equal to zero&lt;/p&gt;&lt;p&gt;(since division by zero is not allowed).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;it makes the expression inside the even &lt;a href = &quot;#ROOT&quot;&gt;root&lt;/a&gt; be negative&lt;/p&gt;&lt;p&gt;(since the even root of a negative number is &lt;a href = &quot;#IMAGINARY_UNIT&quot;&gt;imaginary&lt;/a&gt;).&lt;/p&gt;</source>
        <translation>&lt;p&gt;it makes the expression inside the even &lt;a href = &quot;#ROOT&quot;&gt;root&lt;/a&gt; be negative&lt;/p&gt;&lt;p&gt;(since the even root of a negative number is &lt;a href = &quot;#IMAGINARY_UNIT&quot;&gt;imaginary&lt;/a&gt;).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;it makes the argument of the logarithm zero or negative&lt;/p&gt;&lt;p&gt;(since the logarithmic function is defined only for positive values).&lt;/p&gt;</source>
        <translation>&lt;p&gt;it makes the argument of the logarithm zero or negative&lt;/p&gt;&lt;p&gt;(since the logarithmic function is defined only for positive values).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore, %1 is not in the domain of the function,&lt;/p&gt;&lt;p&gt;and %2 is undefined.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the given value and %2 the function at that value, f(2).</comment>
        <translation>&lt;p&gt;Therefore, %1 is not in the domain of the function,&lt;/p&gt;&lt;p&gt;and %2 is undefined.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardFunctionsInverseExplanation</name>
    <message>
        <source>&lt;p&gt;The next step in finding the inverse function&lt;/p&gt;&lt;p&gt;consists of solving the equation&lt;/p&gt;&lt;p&gt;for the original function variable %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 represents the variable name.</comment>
        <translation>&lt;p&gt;The next step in finding the inverse function&lt;/p&gt;&lt;p&gt;consists of solving the equation&lt;/p&gt;&lt;p&gt;for the original function variable %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the inverse of a given function,&lt;/p&gt;&lt;p&gt;we first need to replace its left hand-side with a new &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, we substitute %1 for %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the new variable and %2 is the function&apos;s left side.</comment>
        <translation>&lt;p&gt;In order to find the inverse of a given function,&lt;/p&gt;&lt;p&gt;we first need to replace its left hand-side with a new &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, we substitute %1 for %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the very first step of the solution process&lt;/p&gt;&lt;p&gt;we substituted %1 for %2.&lt;/p&gt;&lt;p&gt;Therefore, %3 on the left side of the equation&lt;/p&gt;&lt;p&gt;is actually %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the new variable, %2 the function&apos;s left side, %3 its variable and %4 the inverse&apos;s left side.</comment>
        <translation>&lt;p&gt;In the very first step of the solution process&lt;/p&gt;&lt;p&gt;we substituted %1 for %2.&lt;/p&gt;&lt;p&gt;Therefore, %3 on the left side of the equation&lt;/p&gt;&lt;p&gt;is actually %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Finally, we choose to substitute variable %1 for variable %2.&lt;/p&gt;&lt;p&gt;Note that you do not need to include this step in the solution process;&lt;/p&gt;&lt;p&gt;we are including it just because we are seeking the inverse of a function&lt;/p&gt;&lt;p&gt;known as %3 so we wish to end up with %4,&lt;/p&gt;&lt;p&gt;but you can use any unique variable when working with functional notation.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the new variable, %2 the function&apos;s variable, %3 the function&apos;s left side and %4 the inverse&apos;s left side.</comment>
        <translation>&lt;p&gt;Finally, we choose to substitute variable %1 for variable %2.&lt;/p&gt;&lt;p&gt;Note that you do not need to include this step in the solution process;&lt;/p&gt;&lt;p&gt;we are including it just because we are seeking the inverse of a function&lt;/p&gt;&lt;p&gt;known as %3 so we wish to end up with %4,&lt;/p&gt;&lt;p&gt;but you can use any unique variable when working with functional notation.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardFunctionsMultiplyExplanation</name>
    <message>
        <source>&lt;p&gt;In order to multiply two functions,&lt;/p&gt;&lt;p&gt;we need to multiply their respective right hand-sides.&lt;/p&gt;&lt;p&gt;Note that parentheses need to be placed around the right hand-sides,&lt;/p&gt;&lt;p&gt;for the operation to be correct.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to multiply two functions,&lt;/p&gt;&lt;p&gt;we need to multiply their respective right hand-sides.&lt;/p&gt;&lt;p&gt;Note that parentheses need to be placed around the right hand-sides,&lt;/p&gt;&lt;p&gt;for the operation to be correct.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardFunctionsRangeExplanation</name>
    <message>
        <source>&lt;p&gt;Finding the range of a function is equivalent&lt;/p&gt;&lt;p&gt;to finding the domain of its inverse&lt;/p&gt;&lt;p&gt;(if the inverse function exists).&lt;/p&gt;&lt;p&gt;In order to find the inverse of a given function,&lt;/p&gt;&lt;p&gt;we first need to replace its right hand-side with a new &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, we substitute %1 for %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the new variable and %2 is the function&apos;s left side.</comment>
        <translation>&lt;p&gt;Finding the range of a function is equivalent&lt;/p&gt;&lt;p&gt;to finding the domain of its inverse&lt;/p&gt;&lt;p&gt;(if the inverse function exists).&lt;/p&gt;&lt;p&gt;In order to find the inverse of a given function,&lt;/p&gt;&lt;p&gt;we first need to replace its right hand-side with a new &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, we substitute %1 for %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This is the range of the given function.&lt;/p&gt;&lt;p&gt;Note that the found domain of the inverse function:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;is the range of the original function:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the inverse function and %2 is the function.</comment>
        <translation>&lt;p&gt;This is the range of the given function.&lt;/p&gt;&lt;p&gt;Note that the found domain of the inverse function:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;is the range of the original function:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardFunctionsRelationExplanation</name>
    <message>
        <source>&lt;p&gt;Relation is a function when a unique value of %1 coordinate&lt;/p&gt;&lt;p&gt;corresponds to each value of other coordinates.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the variable.</comment>
        <translation>&lt;p&gt;Relation is a function when a unique value of %1 coordinate&lt;/p&gt;&lt;p&gt;corresponds to each value of other coordinates.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the above statement is true,&lt;/p&gt;&lt;p&gt;so the given relationship is also a function.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the above statement is true,&lt;/p&gt;&lt;p&gt;so the given relationship is also a function.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the above statement is false,&lt;/p&gt;&lt;p&gt;so the given relationship is not a function.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the above statement is false,&lt;/p&gt;&lt;p&gt;so the given relationship is not a function.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardFunctionsSubtractExplanation</name>
    <message>
        <source>&lt;p&gt;In order to subtract two functions,&lt;/p&gt;&lt;p&gt;we need to subtract their respective right hand-sides.&lt;/p&gt;&lt;p&gt;Note that parentheses need to be placed around the right hand-sides,&lt;/p&gt;&lt;p&gt;for the operation to be correct.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to subtract two functions,&lt;/p&gt;&lt;p&gt;we need to subtract their respective right hand-sides.&lt;/p&gt;&lt;p&gt;Note that parentheses need to be placed around the right hand-sides,&lt;/p&gt;&lt;p&gt;for the operation to be correct.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardGeometryTrigonometry</name>
    <message>
        <source>Enter an angle</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter an angle</translation>
    </message>
</context>
<context>
    <name>WizardGeometryTrigonometryComplementExplanation</name>
    <message>
        <source>&lt;p&gt;The complement of an &lt;a href = &quot;#ACUTE_ANGLE&quot;&gt;acute angle&lt;/a&gt; %1&lt;/p&gt;&lt;p&gt;is the angle %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the angle&apos;s name, and %2 is the angle&apos;s value (including the &apos;º&apos; symbol if it corresponds).</comment>
        <translation>&lt;p&gt;The complement of an &lt;a href = &quot;#ACUTE_ANGLE&quot;&gt;acute angle&lt;/a&gt; %1&lt;/p&gt;&lt;p&gt;is the angle %2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardGeometryTrigonometryRightTriangles</name>
    <message>
        <source>Select the options</source>
        <comment>NOTE: &apos;Select&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Select the options</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Select the values that you wish to calculate</source>
        <comment>NOTE: &apos;Select&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Select the values that you wish to calculate</translation>
    </message>
    <message>
        <source>Side %1</source>
        <comment>NOTE: %1 is the side&apos;s name</comment>
        <translation>Side %1</translation>
    </message>
    <message>
        <source>Angle %1</source>
        <comment>NOTE: %1 is the angle&apos;s name</comment>
        <translation>Angle %1</translation>
    </message>
    <message>
        <source>Enter the known values</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the known values</translation>
    </message>
    <message>
        <source>angle &lt;b&gt;A&lt;/b&gt;</source>
        <translation>angle &lt;b&gt;A&lt;/b&gt;</translation>
    </message>
    <message>
        <source>angle &lt;b&gt;B&lt;/b&gt;</source>
        <translation>angle &lt;b&gt;B&lt;/b&gt;</translation>
    </message>
    <message>
        <source>angle &lt;b&gt;C&lt;/b&gt;</source>
        <translation>angle &lt;b&gt;C&lt;/b&gt;</translation>
    </message>
    <message>
        <source>side &lt;b&gt;a&lt;/b&gt;</source>
        <translation>side &lt;b&gt;a&lt;/b&gt;</translation>
    </message>
    <message>
        <source>side &lt;b&gt;b&lt;/b&gt;</source>
        <translation>side &lt;b&gt;b&lt;/b&gt;</translation>
    </message>
    <message>
        <source>side &lt;b&gt;c&lt;/b&gt;</source>
        <translation>side &lt;b&gt;c&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WizardGeometryTrigonometryRightTrianglesExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the value of %1 when &lt;a href = &quot;#ANGLE&quot;&gt;angle&lt;/a&gt; %2 is known,&lt;/p&gt;&lt;p&gt;we need to substitute the value of angle %3 in %4.&lt;/p&gt;&lt;p&gt;In our example, the value of angle %5 is %6.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %4 are f(X), where f can be &apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos; and &apos;X&apos; is an angle (&apos;A&apos; or &apos;B&apos;). %2, %3 and %5 are the angle&apos;s name (&apos;A&apos; or &apos;B&apos;); %6 is the angle&apos;s value. </comment>
        <translation>&lt;p&gt;In order to find the value of %1 when &lt;a href = &quot;#ANGLE&quot;&gt;angle&lt;/a&gt; %2 is known,&lt;/p&gt;&lt;p&gt;we need to substitute the value of angle %3 in %4.&lt;/p&gt;&lt;p&gt;In our example, the value of angle %5 is %6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the value of %1 when the side %2 and side %3 are known,&lt;/p&gt;&lt;p&gt;we need to employ the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %2 and %3 are side names (&apos;a&apos;, &apos;b&apos; or &apos;c&apos;) and %4 is an expression to calculate the value of %1.</comment>
        <translation>&lt;p&gt;In order to find the value of %1 when the side %2 and side %3 are known,&lt;/p&gt;&lt;p&gt;we need to employ the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the value of %1 when angle %2 is known,&lt;/p&gt;&lt;p&gt;we first need to find the value of angle %3.&lt;/p&gt;&lt;p&gt;This can be done by using the sum of angles of a triangle formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %2 is another angle&apos;s name. %3 is the same angle&apos;s name than in %1. %4 is the expression &apos;A + B + C = 180&apos;</comment>
        <translation>&lt;p&gt;In order to calculate the value of %1 when angle %2 is known,&lt;/p&gt;&lt;p&gt;we first need to find the value of angle %3.&lt;/p&gt;&lt;p&gt;This can be done by using the sum of angles of a triangle formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the value of %1 when leg %2 and leg %3 are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of the hypotenuse.&lt;/p&gt;&lt;p&gt;This can be done by using Pythagoras&apos;s Theorem:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %2 and %3 are legs&apos; names. %4 is the Pythagoras equation.</comment>
        <translation>&lt;p&gt;In order to calculate the value of %1 when leg %2 and leg %3 are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of the hypotenuse.&lt;/p&gt;&lt;p&gt;This can be done by using Pythagoras&apos;s Theorem:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the value of %1 when the hypotenuse and leg %2 are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of leg %3.&lt;/p&gt;&lt;p&gt;This can be done by using Pythagoras&apos;s Theorem:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %2 is a leg&apos;s name. %3 is another leg&apos;s name. %4 is the Pythagoras equation.</comment>
        <translation>&lt;p&gt;In order to calculate the value of %1 when the hypotenuse and leg %2 are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of leg %3.&lt;/p&gt;&lt;p&gt;This can be done by using Pythagoras&apos;s Theorem:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the value of %1 when leg %2 and the hypotenuse are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of leg %3.&lt;/p&gt;&lt;p&gt;This can be done by using Pythagoras&apos;s Theorem:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %2 is a leg&apos;s name. %3 is another leg&apos;s name. %4 is the Pythagoras equation.</comment>
        <translation>&lt;p&gt;In order to calculate the value of %1 when leg %2 and the hypotenuse are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of leg %3.&lt;/p&gt;&lt;p&gt;This can be done by using Pythagoras&apos;s Theorem:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the value of %1 when leg %2 and %3 are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of the hypotenuse.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %2 is a leg&apos;s name. %3 is g(Y), where g is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and Y is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). g is different from f and Y is different from X. %4 is an expression.</comment>
        <translation>&lt;p&gt;In order to calculate the value of %1 when leg %2 and %3 are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of the hypotenuse.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the value of %1 when the hypotenuse and %2 are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of leg %3.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %2 is g(Y), where g is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and Y is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). g is different from f and X is different from Y. %3 is a leg&apos;s name. %4 is an expression.</comment>
        <translation>&lt;p&gt;In order to calculate the value of %1 when the hypotenuse and %2 are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of leg %3.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the value of %1&lt;/p&gt;&lt;p&gt;when the value of %2 is known,&lt;/p&gt;&lt;p&gt;we first need to find the value of %3.&lt;/p&gt;&lt;p&gt;This can be done by using the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of sine called &lt;a href = &quot;#ARCSIN&quot;&gt;arcsine&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are variables&apos; names. %4 is an expression to calculate the value of %3.</comment>
        <translation>&lt;p&gt;In order to calculate the value of %1&lt;/p&gt;&lt;p&gt;when the value of %2 is known,&lt;/p&gt;&lt;p&gt;we first need to find the value of %3.&lt;/p&gt;&lt;p&gt;This can be done by using the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of sine called &lt;a href = &quot;#ARCSIN&quot;&gt;arcsine&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the value of %1&lt;/p&gt;&lt;p&gt;when the value of %2 is known,&lt;/p&gt;&lt;p&gt;we first need to find the value of %3.&lt;/p&gt;&lt;p&gt;This can be done by using the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of cosine called &lt;a href = &quot;#ARCCOS&quot;&gt;arccosine&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are variables&apos; names. %4 is an expression to calculate the value of %3.</comment>
        <translation>&lt;p&gt;In order to calculate the value of %1&lt;/p&gt;&lt;p&gt;when the value of %2 is known,&lt;/p&gt;&lt;p&gt;we first need to find the value of %3.&lt;/p&gt;&lt;p&gt;This can be done by using the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of cosine called &lt;a href = &quot;#ARCCOS&quot;&gt;arccosine&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the value of %1&lt;/p&gt;&lt;p&gt;when the value of %2 is known,&lt;/p&gt;&lt;p&gt;we first need to find the value of %3.&lt;/p&gt;&lt;p&gt;This can be done by using the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of tangent called &lt;a href = &quot;#ARCTAN&quot;&gt;arctangent&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are variables&apos; names. %4 is an expression to calculate the value of %3.</comment>
        <translation>&lt;p&gt;In order to calculate the value of %1&lt;/p&gt;&lt;p&gt;when the value of %2 is known,&lt;/p&gt;&lt;p&gt;we first need to find the value of %3.&lt;/p&gt;&lt;p&gt;This can be done by using the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of tangent called &lt;a href = &quot;#ARCTAN&quot;&gt;arctangent&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the length of the hypotenuse of a right triangle&lt;/p&gt;&lt;p&gt;when the lengths of the two legs are known,&lt;/p&gt;&lt;p&gt;we need to employ Pythagoras&apos;s Theorem:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the Pythagoras equation.</comment>
        <translation>&lt;p&gt;In order to calculate the length of the hypotenuse of a right triangle&lt;/p&gt;&lt;p&gt;when the lengths of the two legs are known,&lt;/p&gt;&lt;p&gt;we need to employ Pythagoras&apos;s Theorem:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the length of one leg of a right triangle&lt;/p&gt;&lt;p&gt;when the lengths of the other leg and the hypotenuse are known,&lt;/p&gt;&lt;p&gt;we need to employ Pythagoras&apos;s Theorem:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the Pythagoras equation.</comment>
        <translation>&lt;p&gt;In order to calculate the length of one leg of a right triangle&lt;/p&gt;&lt;p&gt;when the lengths of the other leg and the hypotenuse are known,&lt;/p&gt;&lt;p&gt;we need to employ Pythagoras&apos;s Theorem:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the length of the hypotenuse of a right triangle&lt;/p&gt;&lt;p&gt;when %1 and the hypotenuse are known,&lt;/p&gt;&lt;p&gt;we need to employ the following formula:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %2 is an expression.</comment>
        <translation>&lt;p&gt;In order to calculate the length of the hypotenuse of a right triangle&lt;/p&gt;&lt;p&gt;when %1 and the hypotenuse are known,&lt;/p&gt;&lt;p&gt;we need to employ the following formula:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the length of the hypotenuse of a right triangle&lt;/p&gt;&lt;p&gt;when %1 and leg %2 are known,&lt;/p&gt;&lt;p&gt;we need to employ the following formula:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %2 is a leg&apos;s name (&apos;a&apos;, &apos;b&apos; or &apos;c&apos;) and %3 is an expression.</comment>
        <translation>&lt;p&gt;In order to calculate the length of the hypotenuse of a right triangle&lt;/p&gt;&lt;p&gt;when %1 and leg %2 are known,&lt;/p&gt;&lt;p&gt;we need to employ the following formula:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the length of one leg of a right triangle&lt;/p&gt;&lt;p&gt;when %1 and the hypotenuse are known,&lt;/p&gt;&lt;p&gt;we need to employ the following formula:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %3 is an expression.</comment>
        <translation>&lt;p&gt;In order to calculate the length of one leg of a right triangle&lt;/p&gt;&lt;p&gt;when %1 and the hypotenuse are known,&lt;/p&gt;&lt;p&gt;we need to employ the following formula:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the length of one leg of a right triangle&lt;/p&gt;&lt;p&gt;when %1 and leg %2 are known,&lt;/p&gt;&lt;p&gt;we need to employ the following formula:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %3 is a leg&apos;s name (&apos;a&apos;, &apos;b&apos; or &apos;c&apos;) and %4 is an expression.</comment>
        <translation>&lt;p&gt;In order to calculate the length of one leg of a right triangle&lt;/p&gt;&lt;p&gt;when %1 and leg %2 are known,&lt;/p&gt;&lt;p&gt;we need to employ the following formula:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the value of leg %1&lt;/p&gt;&lt;p&gt;when %2 and the hypotenuse are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of leg %3.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a leg&apos;s name. %2 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %3 is another leg&apos;s name. %4 is an expression.</comment>
        <translation>&lt;p&gt;In order to calculate the value of leg %1&lt;/p&gt;&lt;p&gt;when %2 and the hypotenuse are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of leg %3.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the value of leg %1&lt;/p&gt;&lt;p&gt;when %2 and leg %3 are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of the hypotenuse.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a leg&apos;s name. %2 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %3 is another leg&apos;s name. %4 is an expression.</comment>
        <translation>&lt;p&gt;In order to calculate the value of leg %1&lt;/p&gt;&lt;p&gt;when %2 and leg %3 are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of the hypotenuse.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the value of hypotenuse&lt;/p&gt;&lt;p&gt;when %1 and leg %2 are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of leg %3.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %2 is a leg&apos;s name. %3 is another leg&apos;s name. %4 is an expression.</comment>
        <translation>&lt;p&gt;In order to calculate the value of hypotenuse&lt;/p&gt;&lt;p&gt;when %1 and leg %2 are known,&lt;/p&gt;&lt;p&gt;we first need to find the value of leg %3.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the value of the hypotenuse&lt;/p&gt;&lt;p&gt;when the value of angle %1 is known&lt;/p&gt;&lt;p&gt;we first need to calculate the value of %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %2 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;).</comment>
        <translation>&lt;p&gt;In order to calculate the value of the hypotenuse&lt;/p&gt;&lt;p&gt;when the value of angle %1 is known&lt;/p&gt;&lt;p&gt;we first need to calculate the value of %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the value of leg %1,&lt;/p&gt;&lt;p&gt;when the value of angle %2 is known&lt;/p&gt;&lt;p&gt;we first need to calculate the value of %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the leg&apos;s name, %2 is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %3 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;).</comment>
        <translation>&lt;p&gt;In order to calculate the value of leg %1,&lt;/p&gt;&lt;p&gt;when the value of angle %2 is known&lt;/p&gt;&lt;p&gt;we first need to calculate the value of %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the value of angle %1,&lt;/p&gt;&lt;p&gt;when the value of angle %2 is known,&lt;/p&gt;&lt;p&gt;we can find the value of angle %3 by applying&lt;/p&gt;&lt;p&gt;the sum of angles of a triangle formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are angles&apos; name (like &apos;A&apos;, &apos;B&apos;, etc.). %4 is the expression &apos;A + B + C = 180&apos;.</comment>
        <translation>&lt;p&gt;In order to find the value of angle %1,&lt;/p&gt;&lt;p&gt;when the value of angle %2 is known,&lt;/p&gt;&lt;p&gt;we can find the value of angle %3 by applying&lt;/p&gt;&lt;p&gt;the sum of angles of a triangle formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the measure of one &lt;a href = &quot;#ACUTE&quot;&gt;acute&lt;/a&gt; angle&lt;/p&gt;&lt;p&gt;of a right triangle when its sine is known,&lt;/p&gt;&lt;p&gt;we need to employ the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of sine called &lt;a href = &quot;#ARCSIN&quot;&gt;arcsine&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the sin-arcsin expression.</comment>
        <translation>&lt;p&gt;In order to calculate the measure of one &lt;a href = &quot;#ACUTE&quot;&gt;acute&lt;/a&gt; angle&lt;/p&gt;&lt;p&gt;of a right triangle when its sine is known,&lt;/p&gt;&lt;p&gt;we need to employ the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of sine called &lt;a href = &quot;#ARCSIN&quot;&gt;arcsine&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the measure of one &lt;a href = &quot;#ACUTE&quot;&gt;acute&lt;/a&gt; angle&lt;/p&gt;&lt;p&gt;of a right triangle when its cosine is known,&lt;/p&gt;&lt;p&gt;we need to employ the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of cosine called &lt;a href = &quot;#ARCCOS&quot;&gt;arccosine&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the cos-arccos expression.</comment>
        <translation>&lt;p&gt;In order to calculate the measure of one &lt;a href = &quot;#ACUTE&quot;&gt;acute&lt;/a&gt; angle&lt;/p&gt;&lt;p&gt;of a right triangle when its cosine is known,&lt;/p&gt;&lt;p&gt;we need to employ the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of cosine called &lt;a href = &quot;#ARCCOS&quot;&gt;arccosine&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the measure of one &lt;a href = &quot;#ACUTE&quot;&gt;acute&lt;/a&gt; angle&lt;/p&gt;&lt;p&gt;of a right triangle when its tangent is known,&lt;/p&gt;&lt;p&gt;we need to employ the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of tangent called &lt;a href = &quot;#ARCTAN&quot;&gt;arctangent&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the tan-arctan expression.</comment>
        <translation>&lt;p&gt;In order to calculate the measure of one &lt;a href = &quot;#ACUTE&quot;&gt;acute&lt;/a&gt; angle&lt;/p&gt;&lt;p&gt;of a right triangle when its tangent is known,&lt;/p&gt;&lt;p&gt;we need to employ the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of tangent called &lt;a href = &quot;#ARCTAN&quot;&gt;arctangent&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the measure of %1,&lt;/p&gt;&lt;p&gt;when we know the value of %2&lt;/p&gt;&lt;p&gt;we first need to calculate the value of angle %3.&lt;/p&gt;&lt;p&gt;This can be done by using the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of sine called &lt;a href = &quot;#ARCSIN&quot;&gt;arcsine&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a leg&apos;s name. %2 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an anlge&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %3 is an angle&apos;s name. %5 is the sin-arcsin expression.</comment>
        <translation>&lt;p&gt;In order to find the measure of %1,&lt;/p&gt;&lt;p&gt;when we know the value of %2&lt;/p&gt;&lt;p&gt;we first need to calculate the value of angle %3.&lt;/p&gt;&lt;p&gt;This can be done by using the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of sine called &lt;a href = &quot;#ARCSIN&quot;&gt;arcsine&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the measure of %1,&lt;/p&gt;&lt;p&gt;when we know the value of %2&lt;/p&gt;&lt;p&gt;we first need to calculate the value of angle %3.&lt;/p&gt;&lt;p&gt;This can be done by using the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of cosine called &lt;a href = &quot;#ARCCOS&quot;&gt;arccosine&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a leg&apos;s name. %2 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an anlge&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %3 is an angle&apos;s name. %5 is the cos-arccos expression.</comment>
        <translation>&lt;p&gt;In order to find the measure of %1,&lt;/p&gt;&lt;p&gt;when we know the value of %2&lt;/p&gt;&lt;p&gt;we first need to calculate the value of angle %3.&lt;/p&gt;&lt;p&gt;This can be done by using the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of cosine called &lt;a href = &quot;#ARCCOS&quot;&gt;arccosine&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the measure of %1,&lt;/p&gt;&lt;p&gt;when we know the value of %2&lt;/p&gt;&lt;p&gt;we first need to calculate the value of angle %3.&lt;/p&gt;&lt;p&gt;This can be done by using the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of tangent called &lt;a href = &quot;#ARCTAN&quot;&gt;arctangent&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a leg&apos;s name. %2 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos; or &apos;tan&apos;) and X is an anlge&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %3 is an angle&apos;s name. %5 is the tan-arctan expression.</comment>
        <translation>&lt;p&gt;In order to find the measure of %1,&lt;/p&gt;&lt;p&gt;when we know the value of %2&lt;/p&gt;&lt;p&gt;we first need to calculate the value of angle %3.&lt;/p&gt;&lt;p&gt;This can be done by using the &lt;a href = &quot;#INV_TRIG&quot;&gt;inverse trigonometric&lt;/a&gt; function&lt;/p&gt;&lt;p&gt;of tangent called &lt;a href = &quot;#ARCTAN&quot;&gt;arctangent&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the measure of %1,&lt;/p&gt;&lt;p&gt;when the values of the hypotenuse and leg %2 are known,&lt;/p&gt;&lt;p&gt;we first need to calculate the value of %3.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a leg&apos;s name, %2 is another leg&apos;s name. %3 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos;, etc.) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %4 is an expression to calculate %3.</comment>
        <translation>&lt;p&gt;In order to find the measure of %1,&lt;/p&gt;&lt;p&gt;when the values of the hypotenuse and leg %2 are known,&lt;/p&gt;&lt;p&gt;we first need to calculate the value of %3.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the measure of %1,&lt;/p&gt;&lt;p&gt;when the values of leg %2 and the hypotenuse are known,&lt;/p&gt;&lt;p&gt;we first need to calculate the value of %3.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a leg&apos;s name, %2 is another leg&apos;s name. %3 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos;, etc.) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %4 is an expression to calculate %3.</comment>
        <translation>&lt;p&gt;In order to find the measure of %1,&lt;/p&gt;&lt;p&gt;when the values of leg %2 and the hypotenuse are known,&lt;/p&gt;&lt;p&gt;we first need to calculate the value of %3.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the measure of %1,&lt;/p&gt;&lt;p&gt;when the values of leg %2 and leg %3 are known,&lt;/p&gt;&lt;p&gt;we first need to calculate the value of %4.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %3 are legs&apos; names. %4 is f(X), where f is a trigonometric function (&apos;sin&apos;, &apos;cos&apos;, etc.) and X is an angle&apos;s name (&apos;A&apos;, &apos;B&apos; or &apos;C&apos;). %5 is an expression to calculate %4.</comment>
        <translation>&lt;p&gt;In order to find the measure of %1,&lt;/p&gt;&lt;p&gt;when the values of leg %2 and leg %3 are known,&lt;/p&gt;&lt;p&gt;we first need to calculate the value of %4.&lt;/p&gt;&lt;p&gt;This can be done by using the following formula:&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now that we found the value of %1,&lt;/p&gt;&lt;p&gt;we are ready to find the measure of angle %2&lt;/p&gt;&lt;p&gt;by applying the inverse trigonometric function&lt;/p&gt;&lt;p&gt;&lt;a href = &quot;#ARCSIN&quot;&gt;arcsine&lt;/a&gt; to each side of the equation.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometry function (&apos;sin&apos;) and X is an angle&apos;s name (&apos;B&apos;). %2 is an angle&apos;s name (&apos;B&apos;).</comment>
        <translation>&lt;p&gt;Now that we found the value of %1,&lt;/p&gt;&lt;p&gt;we are ready to find the measure of angle %2&lt;/p&gt;&lt;p&gt;by applying the inverse trigonometric function&lt;/p&gt;&lt;p&gt;&lt;a href = &quot;#ARCSIN&quot;&gt;arcsine&lt;/a&gt; to each side of the equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now that we found the value of %1,&lt;/p&gt;&lt;p&gt;we are ready to find the measure of angle %2&lt;/p&gt;&lt;p&gt;by applying the inverse trigonometric function&lt;/p&gt;&lt;p&gt;&lt;a href = &quot;#ARCCOS&quot;&gt;arccosine&lt;/a&gt; to each side of the equation.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometry function (&apos;cos&apos;) and X is an angle&apos;s name (&apos;B&apos;). %2 is an angle&apos;s name (&apos;B&apos;).</comment>
        <translation>&lt;p&gt;Now that we found the value of %1,&lt;/p&gt;&lt;p&gt;we are ready to find the measure of angle %2&lt;/p&gt;&lt;p&gt;by applying the inverse trigonometric function&lt;/p&gt;&lt;p&gt;&lt;a href = &quot;#ARCCOS&quot;&gt;arccosine&lt;/a&gt; to each side of the equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now that we found the value of %1,&lt;/p&gt;&lt;p&gt;we are ready to find the measure of angle %2&lt;/p&gt;&lt;p&gt;by applying the inverse trigonometric function&lt;/p&gt;&lt;p&gt;&lt;a href = &quot;#ARCTAN&quot;&gt;arctangent&lt;/a&gt; to each side of the equation.&lt;/p&gt;</source>
        <comment>NOTE: %1 is f(X), where f is a trigonometry function (&apos;tan&apos;) and X is an angle&apos;s name (&apos;B&apos;). %2 is an angle&apos;s name (&apos;B&apos;).</comment>
        <translation>&lt;p&gt;Now that we found the value of %1,&lt;/p&gt;&lt;p&gt;we are ready to find the measure of angle %2&lt;/p&gt;&lt;p&gt;by applying the inverse trigonometric function&lt;/p&gt;&lt;p&gt;&lt;a href = &quot;#ARCTAN&quot;&gt;arctangent&lt;/a&gt; to each side of the equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In other words, we will use the following identity:&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;where %2 is an acute angle.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an equation and %2 is an angle&apos;s name (&apos;B&apos;).</comment>
        <translation>&lt;p&gt;In other words, we will use the following identity:&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;where %2 is an acute angle.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Therefore,&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are equations relating a trigonometric function with an angle.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Therefore,&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We proceed by substituting the given values&lt;/p&gt;&lt;p&gt;into the formula.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We proceed by substituting the given values&lt;/p&gt;&lt;p&gt;into the formula.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;, the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; needs to be isolated.&lt;/p&gt;&lt;p&gt;This is accomplished when both sides are &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by the &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt; of the variable&apos;s &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;which in this example is equal to:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the variable&apos;s exponent.</comment>
        <translation>&lt;p&gt;In this &lt;a href = &quot;#NON_LINEAR&quot;&gt;non-linear&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;, the &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; needs to be isolated.&lt;/p&gt;&lt;p&gt;This is accomplished when both sides are &lt;a href = &quot;#EXPONENTIATE&quot;&gt;exponentiated&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by the &lt;a href = &quot;#RECIPROCAL&quot;&gt;reciprocal&lt;/a&gt; of the variable&apos;s &lt;a href = &quot;#EXPONENT&quot;&gt;exponent&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;which in this example is equal to:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that %1 has two distinct solutions,&lt;/p&gt;&lt;p&gt;%2 and %3.&lt;/p&gt;&lt;p&gt;We will consider only the positive solution&lt;/p&gt;&lt;p&gt;since %4 stands for the length of a side of a triangle.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression. %2 and %3 are other expressions, solutions of %1. %4 is a variable&apos;s name.</comment>
        <translation>&lt;p&gt;Notice that %1 has two distinct solutions,&lt;/p&gt;&lt;p&gt;%2 and %3.&lt;/p&gt;&lt;p&gt;We will consider only the positive solution&lt;/p&gt;&lt;p&gt;since %4 stands for the length of a side of a triangle.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardGeometryTrigonometrySimilarity</name>
    <message>
        <source>Select a rule</source>
        <comment>NOTE: &apos;Select&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Select a rule</translation>
    </message>
    <message>
        <source>Angle - angle similarity</source>
        <translation>Angle - angle similarity</translation>
    </message>
    <message>
        <source>Hypotenuse - leg similarity</source>
        <translation>Hypotenuse - leg similarity</translation>
    </message>
    <message>
        <source>Side - angle - side similarity</source>
        <translation>Side - angle - side similarity</translation>
    </message>
    <message>
        <source>Side - side - side similarity</source>
        <translation>Side - side - side similarity</translation>
    </message>
    <message>
        <source>Each side of a triangle must be shorter than the other two sides together.
Please check the values.</source>
        <translation>Each side of a triangle must be shorter than the other two sides together.
Please check the values.</translation>
    </message>
    <message>
        <source>A leg of a right triangle must be shorter than its hypotenuse.
Please check the values.</source>
        <translation>A leg of a right triangle must be shorter than its hypotenuse.
Please check the values.</translation>
    </message>
</context>
<context>
    <name>WizardGeometryTrigonometrySimilarityExplanation</name>
    <message>
        <source>&lt;p&gt;Therefore, the given triangles are similar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Therefore, the given triangles are similar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore, the given triangles are not similar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Therefore, the given triangles are not similar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two triangles are similar if their respective angles are equal.&lt;/p&gt;&lt;p&gt;Notice that since the sum of the interior angles in any triangle&lt;/p&gt;&lt;p&gt;is equal to %1, we only need to check whether&lt;/p&gt;&lt;p&gt;two pairs of angles are equal.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;180º&apos;.</comment>
        <translation>&lt;p&gt;Two triangles are similar if their respective angles are equal.&lt;/p&gt;&lt;p&gt;Notice that since the sum of the interior angles in any triangle&lt;/p&gt;&lt;p&gt;is equal to %1, we only need to check whether&lt;/p&gt;&lt;p&gt;two pairs of angles are equal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 is equal to %2 and&lt;/p&gt;&lt;p&gt;%3 is equal to %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 is equal to %2 and&lt;/p&gt;&lt;p&gt;%3 is equal to %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 is equal to %2 and&lt;/p&gt;&lt;p&gt;%3 is not equal to %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 is equal to %2 and&lt;/p&gt;&lt;p&gt;%3 is not equal to %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 is not equal to %2 and&lt;/p&gt;&lt;p&gt;%3 is equal to %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 is not equal to %2 and&lt;/p&gt;&lt;p&gt;%3 is equal to %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 is not equal to %2 and&lt;/p&gt;&lt;p&gt;%3 is not equal to %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 is not equal to %2 and&lt;/p&gt;&lt;p&gt;%3 is not equal to %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two triangles are similar if the ratio of their respective sides are equivalent.&lt;/p&gt;&lt;p&gt;In the case of a right triangle, it is enough to check just one&lt;/p&gt;&lt;p&gt;identity involving the hypotenuse and one pair of legs:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Two triangles are similar if the ratio of their respective sides are equivalent.&lt;/p&gt;&lt;p&gt;In the case of a right triangle, it is enough to check just one&lt;/p&gt;&lt;p&gt;identity involving the hypotenuse and one pair of legs:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two triangles are similar if the ratios of their respective&lt;/p&gt;&lt;p&gt;sides are equivalent. We can determine the similarity by&lt;/p&gt;&lt;p&gt;checking the following two identities:&lt;/p&gt;&lt;p&gt;%1 and %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are equations.</comment>
        <translation>&lt;p&gt;Two triangles are similar if the ratios of their respective&lt;/p&gt;&lt;p&gt;sides are equivalent. We can determine the similarity by&lt;/p&gt;&lt;p&gt;checking the following two identities:&lt;/p&gt;&lt;p&gt;%1 and %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since all the ratios are equivalent to each other,&lt;/p&gt;&lt;p&gt;therefore the triangles are similar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since all the ratios are equivalent to each other,&lt;/p&gt;&lt;p&gt;therefore the triangles are similar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the ratios are not equivalent to each other,&lt;/p&gt;&lt;p&gt;therefore the triangles are not similar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the ratios are not equivalent to each other,&lt;/p&gt;&lt;p&gt;therefore the triangles are not similar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The third angles are %1 = %2 and %3 = %4,&lt;/p&gt;&lt;p&gt;so the two triangles do not have the same angles.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 are the names of the third angles, %2 and %4 their sizes.</comment>
        <translation>&lt;p&gt;The third angles are %1 = %2 and %3 = %4,&lt;/p&gt;&lt;p&gt;so the two triangles do not have the same angles.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The third angles are %1 = %2 and %3 = %4,&lt;/p&gt;&lt;p&gt;so both triangles have the angles %5, %6 and %7,&lt;/p&gt;&lt;p&gt;paired otherwise than given: %8.&lt;/p&gt;&lt;p&gt;Therefore, the given triangles are similar.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %3 are the names of the third angles, %2 and %4 their sizes; %5, %6 and %7 are the three sizes; %8 lists the angles that are equal.</comment>
        <translation>&lt;p&gt;The third angles are %1 = %2 and %3 = %4,&lt;/p&gt;&lt;p&gt;so both triangles have the angles %5, %6 and %7,&lt;/p&gt;&lt;p&gt;paired otherwise than given: %8.&lt;/p&gt;&lt;p&gt;Therefore, the given triangles are similar.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardGeometryTrigonometrySupplementExplanation</name>
    <message>
        <source>&lt;p&gt;For any &lt;a href = &quot;#ANGLE&quot;&gt;angle&lt;/a&gt; %1 between %2 and %3,&lt;/p&gt;&lt;p&gt;the supplement of %4 is %5.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %4 are angle&apos;s name, %2 and %3 are angles&apos; values (e.g. &apos;0º&apos;, &apos;180º&apos;, &apos;3.14&apos;, etc.).</comment>
        <translation>&lt;p&gt;For any &lt;a href = &quot;#ANGLE&quot;&gt;angle&lt;/a&gt; %1 between %2 and %3,&lt;/p&gt;&lt;p&gt;the supplement of %4 is %5.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardGraphingPointsCurves</name>
    <message>
        <source>Add a new point</source>
        <comment>NOTE: the button adds another point to the list of points.</comment>
        <translation>Add a new point</translation>
    </message>
    <message>
        <source>Remove this point</source>
        <comment>NOTE: the button removes the selected point.</comment>
        <translation>Remove this point</translation>
    </message>
    <message>
        <source>Enter the points</source>
        <translation>Enter the points</translation>
    </message>
    <message>
        <source>Enter the equation</source>
        <translation>Enter the equation</translation>
    </message>
</context>
<context>
    <name>WizardLine</name>
    <message>
        <source>Slope</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>List of points:</translation>
    </message>
    <message>
        <source>Enter the line equation</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the line equation</translation>
    </message>
    <message>
        <source>Enter the points</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the points</translation>
    </message>
    <message>
        <source>Enter two line equations</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter two line equations</translation>
    </message>
    <message>
        <source>Enter all values before solving or graphing the problem.</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter all values before solving or graphing the problem.</translation>
    </message>
    <message>
        <source>Add a new point</source>
        <comment>NOTE: the button adds a row for one more point.</comment>
        <translation>Add a new point</translation>
    </message>
    <message>
        <source>Remove this point</source>
        <comment>NOTE: the button removes the last row of points.</comment>
        <translation>Remove this point</translation>
    </message>
</context>
<context>
    <name>WizardLineDetermineIfHorizontalExplanation</name>
    <message>
        <source>&lt;p&gt;In order to determine whether the given &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; is &lt;a href = &quot;#HORIZONTAL&quot;&gt;horizontal&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to try to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; the line &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; for %1.&lt;/p&gt;&lt;p&gt;Once %2 is &lt;a href = &quot;#EXPLICIT&quot;&gt;explicitly&lt;/a&gt; expressed on the left side of the equation,&lt;/p&gt;&lt;p&gt;we need to determine if &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %3 appears on its right side.&lt;/p&gt;&lt;p&gt;If it does, the line is not horizontal. Otherwise it is.&lt;/p&gt;&lt;p&gt;If the line equation can not be solved for %4,&lt;/p&gt;&lt;p&gt;that also tells us that the line is not horizontal.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2 and %4 are the variable solved for, %3 the other variable.</comment>
        <translation>&lt;p&gt;In order to determine whether the given &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; is &lt;a href = &quot;#HORIZONTAL&quot;&gt;horizontal&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to try to &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; the line &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; for %1.&lt;/p&gt;&lt;p&gt;Once %2 is &lt;a href = &quot;#EXPLICIT&quot;&gt;explicitly&lt;/a&gt; expressed on the left side of the equation,&lt;/p&gt;&lt;p&gt;we need to determine if &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %3 appears on its right side.&lt;/p&gt;&lt;p&gt;If it does, the line is not horizontal. Otherwise it is.&lt;/p&gt;&lt;p&gt;If the line equation can not be solved for %4,&lt;/p&gt;&lt;p&gt;that also tells us that the line is not horizontal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every &lt;a href = &quot;#HORIZONTAL&quot;&gt;horizontal&lt;/a&gt; line can be written in the form %1&lt;/p&gt;&lt;p&gt;where %2 is any real number.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the form y = k and %2 the name k.</comment>
        <translation>&lt;p&gt;Every &lt;a href = &quot;#HORIZONTAL&quot;&gt;horizontal&lt;/a&gt; line can be written in the form %1&lt;/p&gt;&lt;p&gt;where %2 is any real number.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the equation of our line is&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;therefore it is horizontal.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the line&apos;s equation.</comment>
        <translation>&lt;p&gt;Since the equation of our line is&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;therefore it is horizontal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the equation of our line is&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;therefore it is not horizontal.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the line&apos;s equation.</comment>
        <translation>&lt;p&gt;Since the equation of our line is&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;therefore it is not horizontal.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardLineDetermineIfParallelExplanation</name>
    <message>
        <source>&lt;p&gt;Since %1 is equal to %2,&lt;/p&gt;&lt;p&gt;the given lines are parallel.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the names of the two slopes.</comment>
        <translation>&lt;p&gt;Since %1 is equal to %2,&lt;/p&gt;&lt;p&gt;the given lines are parallel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since %1 is not equal to %2,&lt;/p&gt;&lt;p&gt;the given lines are not parallel.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the names of the two slopes.</comment>
        <translation>&lt;p&gt;Since %1 is not equal to %2,&lt;/p&gt;&lt;p&gt;the given lines are not parallel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two &lt;a href = &quot;#LINE&quot;&gt;lines&lt;/a&gt; are parallel if their &lt;a href = &quot;#SLOPE&quot;&gt;slopes&lt;/a&gt; are equal.&lt;/p&gt;</source>
        <comment>NOTE: a paragraph without placeholders.</comment>
        <translation>&lt;p&gt;Two &lt;a href = &quot;#LINE&quot;&gt;lines&lt;/a&gt; are parallel if their &lt;a href = &quot;#SLOPE&quot;&gt;slopes&lt;/a&gt; are equal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to make the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; in the &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; &lt;a href = &quot;#EXPLICIT&quot;&gt;explicit&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to convert it to this form:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope and %3 is the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula y = mx + b, %2 the name of the slope and %3 the name of the y-intercept.</comment>
        <translation>&lt;p&gt;In order to make the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; in the &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; &lt;a href = &quot;#EXPLICIT&quot;&gt;explicit&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to convert it to this form:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope and %3 is the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We start this process by &lt;a href = &quot;#SOLVE&quot;&gt;solving&lt;/a&gt; both equations for %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of the variable y.</comment>
        <translation>&lt;p&gt;We start this process by &lt;a href = &quot;#SOLVE&quot;&gt;solving&lt;/a&gt; both equations for %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt; are already in the form&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope and %3 is the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Therefore, we can check whether %4 is equal to %5.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula y = mx + b, %2 and %3 the names of the slope and the y-intercept, %4 and %5 the names of the two slopes.</comment>
        <translation>&lt;p&gt;In our example, &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt; are already in the form&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope and %3 is the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Therefore, we can check whether %4 is equal to %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now that both &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt; are in the form %1,&lt;/p&gt;&lt;p&gt;we can check whether %2 is equal to %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the form y = mx + b, %2 and %3 the names of the two slopes.</comment>
        <translation>&lt;p&gt;Now that both &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt; are in the form %1,&lt;/p&gt;&lt;p&gt;we can check whether %2 is equal to %3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardLineDetermineIfPerpendicularExplanation</name>
    <message>
        <source>&lt;p&gt;Since %1 is equal to -1,&lt;/p&gt;&lt;p&gt;the given lines are perpendicular.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the product of the two slopes.</comment>
        <translation>&lt;p&gt;Since %1 is equal to -1,&lt;/p&gt;&lt;p&gt;the given lines are perpendicular.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since %1 is not equal to -1,&lt;/p&gt;&lt;p&gt;the given lines are not perpendicular.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the product of the two slopes.</comment>
        <translation>&lt;p&gt;Since %1 is not equal to -1,&lt;/p&gt;&lt;p&gt;the given lines are not perpendicular.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two &lt;a href = &quot;#LINE&quot;&gt;lines&lt;/a&gt; are perpendicular&lt;/p&gt;&lt;p&gt;if the &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; of their &lt;a href = &quot;#SLOPE&quot;&gt;slopes&lt;/a&gt; is equal to -1.&lt;/p&gt;</source>
        <comment>NOTE: a paragraph without placeholders.</comment>
        <translation>&lt;p&gt;Two &lt;a href = &quot;#LINE&quot;&gt;lines&lt;/a&gt; are perpendicular&lt;/p&gt;&lt;p&gt;if the &lt;a href = &quot;#PRODUCT&quot;&gt;product&lt;/a&gt; of their &lt;a href = &quot;#SLOPE&quot;&gt;slopes&lt;/a&gt; is equal to -1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to make the slope in the line &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt; &lt;a href = &quot;#EXPLICIT&quot;&gt;explicit&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to convert them to this form :&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope and %3 is the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We start this process by solving both equations for %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula y = mx + b, %2 and %3 the names of the slope and the y-intercept, %4 the name of the variable y.</comment>
        <translation>&lt;p&gt;In order to make the slope in the line &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt; &lt;a href = &quot;#EXPLICIT&quot;&gt;explicit&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to convert them to this form :&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope and %3 is the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We start this process by solving both equations for %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt; are already in the form&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope and %3 is the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Therefore, we can check whether %4 is equal to -1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula y = mx + b, %2 and %3 the names of the slope and the y-intercept, %4 the product of the two slopes.</comment>
        <translation>&lt;p&gt;In our example, &lt;a href = &quot;#EQUATION&quot;&gt;equations&lt;/a&gt; are already in the form&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope and %3 is the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Therefore, we can check whether %4 is equal to -1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; are &lt;a href = &quot;#EXPLICIT&quot;&gt;explicitly&lt;/a&gt; expressed,&lt;/p&gt;&lt;p&gt;we can check whether %1 is equal to -1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the product of the two slopes.</comment>
        <translation>&lt;p&gt;Since the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; are &lt;a href = &quot;#EXPLICIT&quot;&gt;explicitly&lt;/a&gt; expressed,&lt;/p&gt;&lt;p&gt;we can check whether %1 is equal to -1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A &lt;a href = &quot;#VERTICAL&quot;&gt;vertical&lt;/a&gt; line has an infinite &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;so no product of slopes can tell whether it is perpendicular to another line.&lt;/p&gt;&lt;p&gt;A vertical line is perpendicular exactly to the &lt;a href = &quot;#HORIZONTAL&quot;&gt;horizontal&lt;/a&gt; lines,&lt;/p&gt;&lt;p&gt;whose slope is equal to 0.&lt;/p&gt;</source>
        <comment>NOTE: a paragraph without placeholders.</comment>
        <translation>&lt;p&gt;A &lt;a href = &quot;#VERTICAL&quot;&gt;vertical&lt;/a&gt; line has an infinite &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;so no product of slopes can tell whether it is perpendicular to another line.&lt;/p&gt;&lt;p&gt;A vertical line is perpendicular exactly to the &lt;a href = &quot;#HORIZONTAL&quot;&gt;horizontal&lt;/a&gt; lines,&lt;/p&gt;&lt;p&gt;whose slope is equal to 0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since one line is vertical and the other is horizontal,&lt;/p&gt;&lt;p&gt;the given lines are perpendicular.&lt;/p&gt;</source>
        <comment>NOTE: a paragraph without placeholders.</comment>
        <translation>&lt;p&gt;Since one line is vertical and the other is horizontal,&lt;/p&gt;&lt;p&gt;the given lines are perpendicular.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since one line is vertical and the other is not horizontal,&lt;/p&gt;&lt;p&gt;the given lines are not perpendicular.&lt;/p&gt;</source>
        <comment>NOTE: a paragraph without placeholders.</comment>
        <translation>&lt;p&gt;Since one line is vertical and the other is not horizontal,&lt;/p&gt;&lt;p&gt;the given lines are not perpendicular.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardLineDetermineIfVerticalExplanation</name>
    <message>
        <source>&lt;p&gt;Every &lt;a href = &quot;#VERTICAL&quot;&gt;vertical&lt;/a&gt; line can be written in the form %1&lt;/p&gt;&lt;p&gt;where %2 is any real number.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the form x = k and %2 the name k.</comment>
        <translation>&lt;p&gt;Every &lt;a href = &quot;#VERTICAL&quot;&gt;vertical&lt;/a&gt; line can be written in the form %1&lt;/p&gt;&lt;p&gt;where %2 is any real number.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the equation of our line is&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;therefore it is vertical.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the line&apos;s equation.</comment>
        <translation>&lt;p&gt;Since the equation of our line is&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;therefore it is vertical.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the equation of our line is&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;therefore it is not vertical.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the line&apos;s equation.</comment>
        <translation>&lt;p&gt;Since the equation of our line is&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;therefore it is not vertical.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardLineDistanceTwoPointsExplanation</name>
    <message>
        <source>&lt;p&gt;In order to calculate the distance between two &lt;a href = &quot;#POINT&quot;&gt;points&lt;/a&gt;&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the distance formula.</comment>
        <translation>&lt;p&gt;In order to calculate the distance between two &lt;a href = &quot;#POINT&quot;&gt;points&lt;/a&gt;&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardLineEvaluateExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the y-coordinate of a point given its x-coodinate,&lt;/p&gt;&lt;p&gt;we need to substitute the given value for %1 in the line &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;and then &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; for %2.&lt;/p&gt;&lt;p&gt;In our example, we substitute %3 for %4 in the equation&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %4 are the name of the variable x, %2 that of y, %3 the given value and %5 the line&apos;s equation.</comment>
        <translation>&lt;p&gt;In order to find the y-coordinate of a point given its x-coodinate,&lt;/p&gt;&lt;p&gt;we need to substitute the given value for %1 in the line &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;and then &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; for %2.&lt;/p&gt;&lt;p&gt;In our example, we substitute %3 for %4 in the equation&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the x-coordinate of a point given its y-coodinate,&lt;/p&gt;&lt;p&gt;we need to substitute the given value for %1 in the line &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;and then &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; for %2.&lt;/p&gt;&lt;p&gt;In our example, we substitute %3 for %4 in the equation&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %4 are the name of the variable y, %2 that of x, %3 the given value and %5 the line&apos;s equation.</comment>
        <translation>&lt;p&gt;In order to find the x-coordinate of a point given its y-coodinate,&lt;/p&gt;&lt;p&gt;we need to substitute the given value for %1 in the line &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;and then &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; for %2.&lt;/p&gt;&lt;p&gt;In our example, we substitute %3 for %4 in the equation&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We still need to find another unknown coordinate.&lt;/p&gt;&lt;p&gt;Therefore, we write the equation of the given line.&lt;/p&gt;</source>
        <comment>NOTE: a paragraph without placeholders.</comment>
        <translation>&lt;p&gt;We still need to find another unknown coordinate.&lt;/p&gt;&lt;p&gt;Therefore, we write the equation of the given line.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We conclude that point %1 is the point&lt;/p&gt;&lt;p&gt;whose x-coordinate is equal to %2&lt;/p&gt;&lt;p&gt;and belongs to equation %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the point found, %2 its given x coordinate and %3 the line&apos;s equation.</comment>
        <translation>&lt;p&gt;We conclude that point %1 is the point&lt;/p&gt;&lt;p&gt;whose x-coordinate is equal to %2&lt;/p&gt;&lt;p&gt;and belongs to equation %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We conclude that point %1 is the point&lt;/p&gt;&lt;p&gt;whose y-coordinate is equal to %2&lt;/p&gt;&lt;p&gt;and belongs to equation %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the point found, %2 its given y coordinate and %3 the line&apos;s equation.</comment>
        <translation>&lt;p&gt;We conclude that point %1 is the point&lt;/p&gt;&lt;p&gt;whose y-coordinate is equal to %2&lt;/p&gt;&lt;p&gt;and belongs to equation %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Before graphing the equation of the given line&lt;/p&gt;&lt;p&gt;we first need to write it.&lt;/p&gt;</source>
        <comment>NOTE: a paragraph without placeholders.</comment>
        <translation>&lt;p&gt;Before graphing the equation of the given line&lt;/p&gt;&lt;p&gt;we first need to write it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Point %1 does not belong to equation %2:&lt;/p&gt;&lt;p&gt;when we substitute its coordinates in the equation, we get&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;which is not true.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the given point, %2 the line&apos;s equation and %3 the equation with the point&apos;s coordinates substituted.</comment>
        <translation>&lt;p&gt;Point %1 does not belong to equation %2:&lt;/p&gt;&lt;p&gt;when we substitute its coordinates in the equation, we get&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;which is not true.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardLineFindSlopeExplanation</name>
    <message>
        <source>&lt;p&gt;In order to make the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; in the &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; &lt;a href = &quot;#EXPLICIT&quot;&gt;explicit&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to convert it to this form:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope and %3 is the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula y = mx + b, %2 the name of the slope and %3 the name of the y-intercept.</comment>
        <translation>&lt;p&gt;In order to make the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; in the &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; &lt;a href = &quot;#EXPLICIT&quot;&gt;explicit&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to convert it to this form:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope and %3 is the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A missing %1 variable indicates that the slope is infinite&lt;/p&gt;&lt;p&gt;and that the line is parallel to the y-axis.&lt;/p&gt;&lt;p&gt;In our example, the slope %2 is infinite.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of the variable y and %2 the name of the slope.</comment>
        <translation>&lt;p&gt;A missing %1 variable indicates that the slope is infinite&lt;/p&gt;&lt;p&gt;and that the line is parallel to the y-axis.&lt;/p&gt;&lt;p&gt;In our example, the slope %2 is infinite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The slope is the numerical coefficient multiplying the %1 variable.&lt;/p&gt;&lt;p&gt;In our example, %2 is equal to %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of the variable x, %2 the name of the slope and %3 its value.</comment>
        <translation>&lt;p&gt;The slope is the numerical coefficient multiplying the %1 variable.&lt;/p&gt;&lt;p&gt;In our example, %2 is equal to %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We start this process by &lt;a href = &quot;#SOLVE&quot;&gt;solving&lt;/a&gt; the equation for %1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of the variable y.</comment>
        <translation>&lt;p&gt;We start this process by &lt;a href = &quot;#SOLVE&quot;&gt;solving&lt;/a&gt; the equation for %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the given &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; equation has no %1 variable,&lt;/p&gt;&lt;p&gt;in order to find its slope we will put it in the form %2.&lt;/p&gt;&lt;p&gt;We start this process by &lt;a href = &quot;#SOLVE&quot;&gt;solving&lt;/a&gt; the equation for %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of the variable y, %2 the form x = k and %3 the name of the variable x.</comment>
        <translation>&lt;p&gt;Since the given &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; equation has no %1 variable,&lt;/p&gt;&lt;p&gt;in order to find its slope we will put it in the form %2.&lt;/p&gt;&lt;p&gt;We start this process by &lt;a href = &quot;#SOLVE&quot;&gt;solving&lt;/a&gt; the equation for %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; of the form %1 is a &lt;a href = &quot;#VERTICAL&quot;&gt;vertical&lt;/a&gt; line.&lt;/p&gt;&lt;p&gt;Therefore, we say that it has no slope&lt;/p&gt;&lt;p&gt;or that its slope is equal to %2.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the form x = k and %2 the infinity sign.</comment>
        <translation>&lt;p&gt;Every &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; of the form %1 is a &lt;a href = &quot;#VERTICAL&quot;&gt;vertical&lt;/a&gt; line.&lt;/p&gt;&lt;p&gt;Therefore, we say that it has no slope&lt;/p&gt;&lt;p&gt;or that its slope is equal to %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; has the form %1:&lt;/p&gt;&lt;p&gt;it is a &lt;a href = &quot;#VERTICAL&quot;&gt;vertical&lt;/a&gt; line, parallel to the y-axis.&lt;/p&gt;&lt;p&gt;Two of its points have the same x, so the slope %2 would be a division by zero:&lt;/p&gt;&lt;p&gt;the slope of a vertical line is undefined.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the form x = k and %2 the name of the slope.</comment>
        <translation>&lt;p&gt;The &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; has the form %1:&lt;/p&gt;&lt;p&gt;it is a &lt;a href = &quot;#VERTICAL&quot;&gt;vertical&lt;/a&gt; line, parallel to the y-axis.&lt;/p&gt;&lt;p&gt;Two of its points have the same x, so the slope %2 would be a division by zero:&lt;/p&gt;&lt;p&gt;the slope of a vertical line is undefined.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardLineMidpointExplanation</name>
    <message>
        <source>&lt;p&gt;We need to calculate the midpoint of two &lt;a href = &quot;#POINT&quot;&gt;points&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by computing the averages of the x and y &lt;a href = &quot;#COORDINATE&quot;&gt;coordinates&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;To calculate the x-coordinate, we employ the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;and to calculate the y-coordinate, we employ the following formula:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the formulas of the midpoint&apos;s x and y coordinates.</comment>
        <translation>&lt;p&gt;We need to calculate the midpoint of two &lt;a href = &quot;#POINT&quot;&gt;points&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by computing the averages of the x and y &lt;a href = &quot;#COORDINATE&quot;&gt;coordinates&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;To calculate the x-coordinate, we employ the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;and to calculate the y-coordinate, we employ the following formula:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardLineParallelThroughPointExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of the &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; passing through a &lt;a href = &quot;#POINT&quot;&gt;point&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;that is parallel to another line,&lt;/p&gt;&lt;p&gt;we first need to find the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; of the other line.&lt;/p&gt;&lt;p&gt;That can be done by converting it into &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula y = mx + b and %2 the name of the slope.</comment>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of the &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; passing through a &lt;a href = &quot;#POINT&quot;&gt;point&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;that is parallel to another line,&lt;/p&gt;&lt;p&gt;we first need to find the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; of the other line.&lt;/p&gt;&lt;p&gt;That can be done by converting it into &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since slopes of parallel lines are the same,&lt;/p&gt;&lt;p&gt;we can then use the point-slope formula&lt;/p&gt;&lt;p&gt;to find the equation of the required line.&lt;/p&gt;</source>
        <comment>NOTE: a paragraph without placeholders.</comment>
        <translation>&lt;p&gt;Since slopes of parallel lines are the same,&lt;/p&gt;&lt;p&gt;we can then use the point-slope formula&lt;/p&gt;&lt;p&gt;to find the equation of the required line.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, term %1 will be moved to the left side.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the term that moves.</comment>
        <translation>&lt;p&gt;In our example, term %1 will be moved to the left side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that a term changes sign when it &apos;moves&apos;&lt;/p&gt;&lt;p&gt;from one side of the equation to the other.&lt;/p&gt;</source>
        <comment>NOTE: a paragraph without placeholders.</comment>
        <translation>&lt;p&gt;Notice that a term changes sign when it &apos;moves&apos;&lt;/p&gt;&lt;p&gt;from one side of the equation to the other.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the &lt;a href = &quot;#LINE&quot;&gt;lines&lt;/a&gt; are parallel, the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; of the required line&lt;/p&gt;&lt;p&gt;will be the same as the slope of the given line.&lt;/p&gt;</source>
        <comment>NOTE: a paragraph without placeholders.</comment>
        <translation>&lt;p&gt;Since the &lt;a href = &quot;#LINE&quot;&gt;lines&lt;/a&gt; are parallel, the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; of the required line&lt;/p&gt;&lt;p&gt;will be the same as the slope of the given line.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since we know the &lt;a href = &quot;#POINT&quot;&gt;point&lt;/a&gt; through which the required line is passing,&lt;/p&gt;&lt;p&gt;the point-slope &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; can be used:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope of the line.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the point-slope formula and %2 the name of the slope.</comment>
        <translation>&lt;p&gt;Since we know the &lt;a href = &quot;#POINT&quot;&gt;point&lt;/a&gt; through which the required line is passing,&lt;/p&gt;&lt;p&gt;the point-slope &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; can be used:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope of the line.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 slope %2 is equal to %3&lt;/p&gt;&lt;p&gt;%4 and the given point is equal to %5.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %4 are indents, %2 the name of the slope, %3 its value and %5 the given point.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 slope %2 is equal to %3&lt;/p&gt;&lt;p&gt;%4 and the given point is equal to %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The absence of &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %1 on the right side of the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;indicates that the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; is infinite&lt;/p&gt;&lt;p&gt;(and the &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; is parallel to the y-axis).&lt;/p&gt;&lt;p&gt;In such a case the required line equation becomes:&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;where %3 is the x-&lt;a href = &quot;#COORDINATE&quot;&gt;coordinate&lt;/a&gt; of the given point.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of the variable x, %2 the form x = x1 and %3 the name of the point&apos;s x coordinate.</comment>
        <translation>&lt;p&gt;The absence of &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %1 on the right side of the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;&lt;/p&gt;&lt;p&gt;indicates that the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; is infinite&lt;/p&gt;&lt;p&gt;(and the &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; is parallel to the y-axis).&lt;/p&gt;&lt;p&gt;In such a case the required line equation becomes:&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;where %3 is the x-&lt;a href = &quot;#COORDINATE&quot;&gt;coordinate&lt;/a&gt; of the given point.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardLinePerpendicularThroughPointExplanation</name>
    <message>
        <source>&lt;p&gt;Since the &lt;a href = &quot;#LINE&quot;&gt;lines&lt;/a&gt; need to be perpendicular,&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; of the required line is given by the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope of the given line.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula m2 = -1/m1 and %2 the name of the given line&apos;s slope.</comment>
        <translation>&lt;p&gt;Since the &lt;a href = &quot;#LINE&quot;&gt;lines&lt;/a&gt; need to be perpendicular,&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; of the required line is given by the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope of the given line.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of the &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; passing through a &lt;a href = &quot;#POINT&quot;&gt;point&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;that is perpendicular to another line,&lt;/p&gt;&lt;p&gt;we first have to find the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; of the other line.&lt;/p&gt;&lt;p&gt;That can be done by converting it into &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula y = mx + b and %2 the name of the slope.</comment>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of the &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; passing through a &lt;a href = &quot;#POINT&quot;&gt;point&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;that is perpendicular to another line,&lt;/p&gt;&lt;p&gt;we first have to find the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; of the other line.&lt;/p&gt;&lt;p&gt;That can be done by converting it into &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the slope.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since slopes of perpendicular lines are related by %1&lt;p&gt;we can then use the point-slope formula&lt;/p&gt;&lt;p&gt;to find the equation of the required line.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the formula m1 = -1/m2.</comment>
        <translation>&lt;p&gt;Since slopes of perpendicular lines are related by %1&lt;p&gt;we can then use the point-slope formula&lt;/p&gt;&lt;p&gt;to find the equation of the required line.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, term %1 will be moved to the left side.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the term that moves.</comment>
        <translation>&lt;p&gt;In our example, term %1 will be moved to the left side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that a term changes sign when it &apos;moves&apos;&lt;/p&gt;&lt;p&gt;from one side of the equation to the other.&lt;/p&gt;</source>
        <comment>NOTE: a paragraph without placeholders.</comment>
        <translation>&lt;p&gt;Notice that a term changes sign when it &apos;moves&apos;&lt;/p&gt;&lt;p&gt;from one side of the equation to the other.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the slope of the original line %2 = %3&lt;/p&gt;&lt;p&gt;%4 the slope of the required line %5 = %6,&lt;/p&gt;&lt;p&gt;%7 which means that the line is parallel to the y-axis.&lt;/p&gt;</source>
        <comment>NOTE: %1, %4 and %7 are indents, %2 and %5 the names of the two slopes, %3 and %6 their values.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the slope of the original line %2 = %3&lt;/p&gt;&lt;p&gt;%4 the slope of the required line %5 = %6,&lt;/p&gt;&lt;p&gt;%7 which means that the line is parallel to the y-axis.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 the slope of the original line %2 = %3&lt;/p&gt;&lt;p&gt;%4 the slope of the required line %5 = %6,&lt;/p&gt;&lt;p&gt;%7 which means that the line is parallel to the y-axis.&lt;/p&gt;</source>
        <comment>NOTE: %1, %4 and %7 are indents, %2 and %5 the names of the two slopes, %3 and %6 their values.</comment>
        <translation>&lt;p&gt;%1 the slope of the original line %2 = %3&lt;/p&gt;&lt;p&gt;%4 the slope of the required line %5 = %6,&lt;/p&gt;&lt;p&gt;%7 which means that the line is parallel to the y-axis.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since we know the &lt;a href = &quot;#POINT&quot;&gt;point&lt;/a&gt; through which the required line is passing,&lt;/p&gt;&lt;p&gt;the point-slope equation can be used:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the point-slope formula.</comment>
        <translation>&lt;p&gt;Since we know the &lt;a href = &quot;#POINT&quot;&gt;point&lt;/a&gt; through which the required line is passing,&lt;/p&gt;&lt;p&gt;the point-slope equation can be used:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 the slope of the original line %2 = %3&lt;/p&gt;&lt;p&gt;%4 the slope of the required line %5 = %6,&lt;/p&gt;&lt;p&gt;%7 and the given point is equal to %8.&lt;/p&gt;</source>
        <comment>NOTE: %1, %4 and %7 are indents, %2 and %5 the names of the two slopes, %3 and %6 their values, %8 the given point.</comment>
        <translation>&lt;p&gt;%1 the slope of the original line %2 = %3&lt;/p&gt;&lt;p&gt;%4 the slope of the required line %5 = %6,&lt;/p&gt;&lt;p&gt;%7 and the given point is equal to %8.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 the slope of the original line %2 = %3&lt;/p&gt;&lt;p&gt;%4 the slope of the required line %5 = %6&lt;/p&gt;</source>
        <comment>NOTE: %1 and %4 are indents, %2 and %5 the names of the two slopes, %3 and %6 their values.</comment>
        <translation>&lt;p&gt;%1 the slope of the original line %2 = %3&lt;/p&gt;&lt;p&gt;%4 the slope of the required line %5 = %6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the given line is already in the point-slope form,&lt;/p&gt;&lt;p&gt;its slope (%1) is the numeric &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; multiplying the x &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the name of the given line&apos;s slope.</comment>
        <translation>&lt;p&gt;Since the given line is already in the point-slope form,&lt;/p&gt;&lt;p&gt;its slope (%1) is the numeric &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; multiplying the x &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardLinePointSlopeExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#POINT&quot;&gt;point&lt;/a&gt;-&lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to employ the following identity:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the line slope and %3 is&lt;/p&gt;&lt;p&gt;a point through which the line passes.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the point-slope formula, %2 the name of the slope and %3 the name of the point.</comment>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#POINT&quot;&gt;point&lt;/a&gt;-&lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to employ the following identity:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the line slope and %3 is&lt;/p&gt;&lt;p&gt;a point through which the line passes.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardLineSlopeLineTwoPointsExplanation</name>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; of the &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; passing through two points&lt;/p&gt;&lt;p&gt;is calculated by using the following formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the slope formula.</comment>
        <translation>&lt;p&gt;The &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; of the &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; passing through two points&lt;/p&gt;&lt;p&gt;is calculated by using the following formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardLineThroughTwoPointsExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of the &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; that passes through two &lt;a href = &quot;#POINT&quot;&gt;points&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to use the point-slope formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;However, since we don&apos;t know the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; (&lt;b&gt;m&lt;/b&gt;),&lt;/p&gt;&lt;p&gt;we need to replace it with the slope formula:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;&lt;p&gt;This gives us the final formula for the line passing through two points:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the point-slope formula, %2 the slope formula and %3 the two-point formula.</comment>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of the &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; that passes through two &lt;a href = &quot;#POINT&quot;&gt;points&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to use the point-slope formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;However, since we don&apos;t know the &lt;a href = &quot;#SLOPE&quot;&gt;slope&lt;/a&gt; (&lt;b&gt;m&lt;/b&gt;),&lt;/p&gt;&lt;p&gt;we need to replace it with the slope formula:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;&lt;p&gt;This gives us the final formula for the line passing through two points:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; need to be &lt;a href = &quot;#SIMPLIFY&quot;&gt;simplified&lt;/a&gt; first.&lt;/p&gt;</source>
        <comment>NOTE: a paragraph without placeholders.</comment>
        <translation>&lt;p&gt;Numerical &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt; need to be &lt;a href = &quot;#SIMPLIFY&quot;&gt;simplified&lt;/a&gt; first.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since %1 and %2 are equal, the line is vertical.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the names of the two x coordinates.</comment>
        <translation>&lt;p&gt;Since %1 and %2 are equal, the line is vertical.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardLineXInterceptExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercept&lt;/a&gt; of a given &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to substitute %1 for %2 in the line &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;and then &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; for %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the value 0, %2 the variable replaced by it and %3 the variable solved for.</comment>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercept&lt;/a&gt; of a given &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to substitute %1 for %2 in the line &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;and then &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; for %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; %1 is parallel to the x-axis,&lt;/p&gt;&lt;p&gt;there is no &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercept&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the line&apos;s equation.</comment>
        <translation>&lt;p&gt;Since &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; %1 is parallel to the x-axis,&lt;/p&gt;&lt;p&gt;there is no &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercept&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since %1 is the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of the x-axis,&lt;/p&gt;&lt;p&gt;all the values of %2 are &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercepts&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the line&apos;s equation and %2 the name of the variable x.</comment>
        <translation>&lt;p&gt;Since %1 is the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of the x-axis,&lt;/p&gt;&lt;p&gt;all the values of %2 are &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercepts&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This is the &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercept&lt;/a&gt; of the given line.&lt;/p&gt;</source>
        <comment>NOTE: a paragraph without placeholders.</comment>
        <translation>&lt;p&gt;This is the &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercept&lt;/a&gt; of the given line.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardLineYInterceptExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt; of a given &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to substitute %1 for %2 in the line &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;and then &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; for %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the value 0, %2 the variable replaced by it and %3 the variable solved for.</comment>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt; of a given &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to substitute %1 for %2 in the line &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;and then &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; for %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; %1 is parallel to the y-axis,&lt;/p&gt;&lt;p&gt;there is no &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the line&apos;s equation.</comment>
        <translation>&lt;p&gt;Since &lt;a href = &quot;#LINE&quot;&gt;line&lt;/a&gt; %1 is parallel to the y-axis,&lt;/p&gt;&lt;p&gt;there is no &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since %1 is the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of the y-axis,&lt;/p&gt;&lt;p&gt;all the values of %2 are &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercepts&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the line&apos;s equation and %2 the name of the variable y.</comment>
        <translation>&lt;p&gt;Since %1 is the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of the y-axis,&lt;/p&gt;&lt;p&gt;all the values of %2 are &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercepts&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This is the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt; of the given line.&lt;/p&gt;</source>
        <comment>NOTE: a paragraph without placeholders.</comment>
        <translation>&lt;p&gt;This is the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt; of the given line.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardObject</name>
    <message>
        <source>Line</source>
        <comment>NOTE: Wizard chapter name.</comment>
        <translation>Line</translation>
    </message>
    <message>
        <source>Parabola</source>
        <comment>NOTE: Wizard chapter name.</comment>
        <translation>Parabola</translation>
    </message>
    <message>
        <source>Circle</source>
        <comment>NOTE: Wizard chapter name.</comment>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <comment>NOTE: Wizard chapter name.</comment>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Graphing</source>
        <comment>NOTE: Wizard chapter name.</comment>
        <translation>Graphing</translation>
    </message>
    <message>
        <source>Basic Operations with Numbers</source>
        <comment>NOTE: Wizard chapter name.</comment>
        <translation>Basic Operations with Numbers</translation>
    </message>
    <message>
        <source>Pre Algebra</source>
        <comment>NOTE: Wizard chapter name.</comment>
        <translation>Pre Algebra</translation>
    </message>
    <message>
        <source>Polynomials</source>
        <comment>NOTE: Wizard chapter name.</comment>
        <translation>Polynomials</translation>
    </message>
    <message>
        <source>Functions</source>
        <comment>NOTE: Wizard chapter name.</comment>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Sequences</source>
        <comment>NOTE: Wizard chapter name.</comment>
        <translation>Sequences</translation>
    </message>
    <message>
        <source>Geometry and Trigonometry</source>
        <comment>NOTE: Wizard chapter name.</comment>
        <translation>Geometry and Trigonometry</translation>
    </message>
    <message>
        <source>Geometry</source>
        <comment>NOTE: Wizard chapter name.</comment>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>NOTE: Wizard chapter name.</comment>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Midpoint of a line joining two points</source>
        <translation>Midpoint of a line joining two points</translation>
    </message>
    <message>
        <source>Distance between two points</source>
        <translation>Distance between two points</translation>
    </message>
    <message>
        <source>Slope of the line joining two points</source>
        <translation>Slope of the line joining two points</translation>
    </message>
    <message>
        <source>Line equation - two points</source>
        <translation>Line equation - two points</translation>
    </message>
    <message>
        <source>Point-slope line equation</source>
        <translation>Point-slope line equation</translation>
    </message>
    <message>
        <source>x-intercept of a line</source>
        <translation>x-intercept of a line</translation>
    </message>
    <message>
        <source>y-intercept of a line</source>
        <translation>y-intercept of a line</translation>
    </message>
    <message>
        <source>Find the slope of a line</source>
        <translation>Find the slope of a line</translation>
    </message>
    <message>
        <source>Determine if a line is horizontal</source>
        <translation>Determine if a line is horizontal</translation>
    </message>
    <message>
        <source>Determine if a line is vertical</source>
        <translation>Determine if a line is vertical</translation>
    </message>
    <message>
        <source>Determine if two lines are parallel</source>
        <translation>Determine if two lines are parallel</translation>
    </message>
    <message>
        <source>Determine if two lines are perpendicular</source>
        <translation>Determine if two lines are perpendicular</translation>
    </message>
    <message>
        <source>Parallel line passing through a point</source>
        <translation>Parallel line passing through a point</translation>
    </message>
    <message>
        <source>Perpendicular line passing through a point</source>
        <translation>Perpendicular line passing through a point</translation>
    </message>
    <message>
        <source>Evaluate a linear equation</source>
        <translation>Evaluate a linear equation</translation>
    </message>
    <message>
        <source>Equation of a parabola using its vertex and focus</source>
        <translation>Equation of a parabola using its vertex and focus</translation>
    </message>
    <message>
        <source>Equation of a parabola using its vertex and directrix</source>
        <translation>Equation of a parabola using its vertex and directrix</translation>
    </message>
    <message>
        <source>Equation of a parabola using its focus and directrix</source>
        <translation>Equation of a parabola using its focus and directrix</translation>
    </message>
    <message>
        <source>Vertex of a parabola</source>
        <translation>Vertex of a parabola</translation>
    </message>
    <message>
        <source>Focus of a parabola</source>
        <translation>Focus of a parabola</translation>
    </message>
    <message>
        <source>Directrix of a parabola</source>
        <translation>Directrix of a parabola</translation>
    </message>
    <message>
        <source>Axis of symmetry of a parabola</source>
        <translation>Axis of symmetry of a parabola</translation>
    </message>
    <message>
        <source>x-intercept(s) of a parabola</source>
        <translation>x-intercept(s) of a parabola</translation>
    </message>
    <message>
        <source>y-intercept(s) of a parabola</source>
        <translation>y-intercept(s) of a parabola</translation>
    </message>
    <message>
        <source>Equation of a parabola passing through 3 points</source>
        <translation>Equation of a parabola passing through 3 points</translation>
    </message>
    <message>
        <source>Equation of a parabola using its vertex and a point</source>
        <translation>Equation of a parabola using its vertex and a point</translation>
    </message>
    <message>
        <source>Determine if a parabola opens up, down, left or right</source>
        <translation>Determine if a parabola opens up, down, left or right</translation>
    </message>
    <message>
        <source>Equation of a circle using its center and radius</source>
        <translation>Equation of a circle using its center and radius</translation>
    </message>
    <message>
        <source>Equation of a circle using its center and diameter</source>
        <translation>Equation of a circle using its center and diameter</translation>
    </message>
    <message>
        <source>Equation of a circle using its center and point on the circle</source>
        <translation>Equation of a circle using its center and point on the circle</translation>
    </message>
    <message>
        <source>Equation of a circle using the endpoints of a diameter</source>
        <translation>Equation of a circle using the endpoints of a diameter</translation>
    </message>
    <message>
        <source>Radius of a circle</source>
        <translation>Radius of a circle</translation>
    </message>
    <message>
        <source>Center of a circle</source>
        <translation>Center of a circle</translation>
    </message>
    <message>
        <source>Equation of a circle passing through 3 points</source>
        <translation>Equation of a circle passing through 3 points</translation>
    </message>
    <message>
        <source>Equation of ellipse using foci and a point on the ellipse</source>
        <translation>Equation of ellipse using foci and a point on the ellipse</translation>
    </message>
    <message>
        <source>Equation of ellipse using end points of major axis and length of minor axis</source>
        <translation>Equation of ellipse using end points of major axis and length of minor axis</translation>
    </message>
    <message>
        <source>Equation of ellipse using end points of minor axis and length of major axis</source>
        <translation>Equation of ellipse using end points of minor axis and length of major axis</translation>
    </message>
    <message>
        <source>Equation of ellipse using axes lengths and center</source>
        <translation>Equation of ellipse using axes lengths and center</translation>
    </message>
    <message>
        <source>Evaluate a function</source>
        <translation>Evaluate a function</translation>
    </message>
    <message>
        <source>Find the domain of a function</source>
        <translation>Find the domain of a function</translation>
    </message>
    <message>
        <source>Find the range of a function</source>
        <translation>Find the range of a function</translation>
    </message>
    <message>
        <source>Add functions</source>
        <translation>Add functions</translation>
    </message>
    <message>
        <source>Subtract functions</source>
        <translation>Subtract functions</translation>
    </message>
    <message>
        <source>Multiply functions</source>
        <translation>Multiply functions</translation>
    </message>
    <message>
        <source>Divide functions</source>
        <translation>Divide functions</translation>
    </message>
    <message>
        <source>Compose functions</source>
        <translation>Compose functions</translation>
    </message>
    <message>
        <source>Find the inverse of a function</source>
        <translation>Find the inverse of a function</translation>
    </message>
    <message>
        <source>Determine if a relation is a function</source>
        <translation>Determine if a relation is a function</translation>
    </message>
    <message>
        <source>Calculate ratios</source>
        <translation>Calculate ratios</translation>
    </message>
    <message>
        <source>Calculate proportions</source>
        <translation>Calculate proportions</translation>
    </message>
    <message>
        <source>Calculate percentages</source>
        <translation>Calculate percentages</translation>
    </message>
    <message>
        <source>Conversion of units</source>
        <translation>Conversion of units</translation>
    </message>
    <message>
        <source>Find the supplement of an angle</source>
        <translation>Find the supplement of an angle</translation>
    </message>
    <message>
        <source>Find the complement of an angle</source>
        <translation>Find the complement of an angle</translation>
    </message>
    <message>
        <source>Check the similarity of triangles</source>
        <translation>Check the similarity of triangles</translation>
    </message>
    <message>
        <source>Solve right triangles</source>
        <translation>Solve right triangles</translation>
    </message>
    <message>
        <source>Degree of a polynomial</source>
        <translation>Degree of a polynomial</translation>
    </message>
    <message>
        <source>Leading coefficient of a polynomial</source>
        <translation>Leading coefficient of a polynomial</translation>
    </message>
    <message>
        <source>Type of polynomial (monomial, binomial, trinomial, etc.)</source>
        <translation>Type of polynomial (monomial, binomial, trinomial, etc.)</translation>
    </message>
    <message>
        <source>Completing the square</source>
        <translation>Completing the square</translation>
    </message>
    <message>
        <source>Synthetic division</source>
        <translation>Synthetic division</translation>
    </message>
    <message>
        <source>Graph points and curves</source>
        <translation>Graph points and curves</translation>
    </message>
    <message>
        <source>Long division</source>
        <translation>Long division</translation>
    </message>
</context>
<context>
    <name>WizardOptionDialog</name>
    <message>
        <source>Select an option</source>
        <extracomment>NOTE: &apos;Select&apos; is in imperative mood, and should be translated accordingly.</extracomment>
        <translation>Select an option</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Major axis parallel to x-axis</source>
        <translation>Major axis parallel to x-axis</translation>
    </message>
    <message>
        <source>Major axis parallel to y-axis</source>
        <translation>Major axis parallel to y-axis</translation>
    </message>
    <message>
        <source>Minor axis parallel to x-axis</source>
        <translation>Minor axis parallel to x-axis</translation>
    </message>
    <message>
        <source>Minor axis parallel to y-axis</source>
        <translation>Minor axis parallel to y-axis</translation>
    </message>
    <message>
        <source>Vertical parabola</source>
        <translation>Vertical parabola</translation>
    </message>
    <message>
        <source>Horizontal parabola</source>
        <translation>Horizontal parabola</translation>
    </message>
</context>
<context>
    <name>WizardParabola</name>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>Vertex</translation>
    </message>
    <message>
        <source>Point on the parabola</source>
        <translation>Point on the parabola</translation>
    </message>
    <message>
        <source>Enter the equation of the directrix</source>
        <translation>Enter the equation of the directrix</translation>
    </message>
    <message>
        <source>Point 1</source>
        <translation>Point 1</translation>
    </message>
    <message>
        <source>Point 2</source>
        <translation>Point 2</translation>
    </message>
    <message>
        <source>Point 3</source>
        <translation>Point 3</translation>
    </message>
    <message>
        <source>Enter the equation of a parabola</source>
        <translation>Enter the equation of a parabola</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
</context>
<context>
    <name>WizardParabolaDetermineHowOpensExplanation</name>
    <message>
        <source>&lt;p&gt;In order to determine whether a vertical &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; of the form&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;opens up or down, we need to evaluate&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; of the leading term&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;&lt;p&gt;If this coefficient is positive, then the parabola opens up;&lt;/p&gt;&lt;p&gt;if it is negative, it opens down.&lt;/p&gt;&lt;p&gt;In our example, %3 = %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to determine whether a vertical &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; of the form&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;opens up or down, we need to evaluate&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; of the leading term&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;&lt;p&gt;If this coefficient is positive, then the parabola opens up;&lt;/p&gt;&lt;p&gt;if it is negative, it opens down.&lt;/p&gt;&lt;p&gt;In our example, %3 = %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to determine whether an horizontal &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; of the form&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;opens toward right or left, we need to evaluate&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; of the leading term&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;&lt;p&gt;If this coefficient is positive, then the parabola opens toward right;&lt;/p&gt;&lt;p&gt;if it is negative, it opens toward left.&lt;/p&gt;&lt;p&gt;In our example, %3 = %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to determine whether an horizontal &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; of the form&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;opens toward right or left, we need to evaluate&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; of the leading term&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;&lt;p&gt;If this coefficient is positive, then the parabola opens toward right;&lt;/p&gt;&lt;p&gt;if it is negative, it opens toward left.&lt;/p&gt;&lt;p&gt;In our example, %3 = %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore, the parabola opens up.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Therefore, the parabola opens up.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore, the parabola opens down.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Therefore, the parabola opens down.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore, the parabola opens toward right.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Therefore, the parabola opens toward right.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore, the parabola opens toward left.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Therefore, the parabola opens toward left.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardParabolaFindAxisExplanation</name>
    <message>
        <source>&lt;p&gt;The axis of symmetry of a vertical &lt;a href=&quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is a &lt;a href=&quot;#VERTICAL&quot;&gt;vertical&lt;/a&gt; &lt;a href=&quot;#LINE&quot;&gt;line&lt;/a&gt; and therefore has the form&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;where %2 is the x-coordinate of the vertex of the parabola.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The axis of symmetry of a vertical &lt;a href=&quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is a &lt;a href=&quot;#VERTICAL&quot;&gt;vertical&lt;/a&gt; &lt;a href=&quot;#LINE&quot;&gt;line&lt;/a&gt; and therefore has the form&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;where %2 is the x-coordinate of the vertex of the parabola.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The axis of symmetry of a horizontal &lt;a href=&quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is a &lt;a href=&quot;#HORIZONTAL&quot;&gt;horizontal&lt;/a&gt; &lt;a href=&quot;#LINE&quot;&gt;line&lt;/a&gt; and therefore has the form&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;where %2 is the y-coordinate of the vertex of the parabola.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The axis of symmetry of a horizontal &lt;a href=&quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;is a &lt;a href=&quot;#HORIZONTAL&quot;&gt;horizontal&lt;/a&gt; &lt;a href=&quot;#LINE&quot;&gt;line&lt;/a&gt; and therefore has the form&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;where %2 is the y-coordinate of the vertex of the parabola.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Once the parabola equation is in its standard form&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;we know that %2 represents the vertex of the parabola.&lt;/p&gt;&lt;p&gt;In our example, %3 = %4, therefore the equation of&lt;p&gt;&lt;p&gt;the axis of symmetry of the parabola is&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Once the parabola equation is in its standard form&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;we know that %2 represents the vertex of the parabola.&lt;/p&gt;&lt;p&gt;In our example, %3 = %4, therefore the equation of&lt;p&gt;&lt;p&gt;the axis of symmetry of the parabola is&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardParabolaFindDirectrixExplanation</name>
    <message>
        <source>&lt;p&gt;The directrix of a vertical &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that is written in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 represents the vertex of a parabola,&lt;/p&gt;&lt;p&gt;can be written as:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The directrix of a vertical &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that is written in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 represents the vertex of a parabola,&lt;/p&gt;&lt;p&gt;can be written as:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The directrix of an horizontal &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that is written in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 represents the vertex of a parabola,&lt;/p&gt;&lt;p&gt;can be written as:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The directrix of an horizontal &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that is written in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 represents the vertex of a parabola,&lt;/p&gt;&lt;p&gt;can be written as:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardParabolaFindFocusExplanation</name>
    <message>
        <source>&lt;p&gt;The focus of a vertical &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that is written in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 represents the vertex of a parabola,&lt;/p&gt;&lt;p&gt;can be written as:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The focus of a vertical &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that is written in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 represents the vertex of a parabola,&lt;/p&gt;&lt;p&gt;can be written as:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The focus of an horizontal &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that is written in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 represents the vertex of a parabola,&lt;/p&gt;&lt;p&gt;can be written as:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The focus of an horizontal &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;that is written in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 represents the vertex of a parabola,&lt;/p&gt;&lt;p&gt;can be written as:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardParabolaFindVertexExplanation</name>
    <message>
        <source>&lt;p&gt;We can read the vertex directly from the equation.&lt;/p&gt;&lt;p&gt;Given the standard &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of the &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;the vertex is equal to %2.&lt;/p&gt;&lt;p&gt;In our example, the vertex is equal to %3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We can read the vertex directly from the equation.&lt;/p&gt;&lt;p&gt;Given the standard &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of the &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;the vertex is equal to %2.&lt;/p&gt;&lt;p&gt;In our example, the vertex is equal to %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that the &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercept&lt;/a&gt; becomes positive because of&lt;/p&gt;&lt;p&gt;the minus sign preceding it in the standard parabola equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notice that the &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercept&lt;/a&gt; becomes positive because of&lt;/p&gt;&lt;p&gt;the minus sign preceding it in the standard parabola equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that the &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercept&lt;/a&gt; becomes negative because of&lt;/p&gt;&lt;p&gt;the minus sign preceding it in the standard parabola equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notice that the &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercept&lt;/a&gt; becomes negative because of&lt;/p&gt;&lt;p&gt;the minus sign preceding it in the standard parabola equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt; becomes positive because of&lt;/p&gt;&lt;p&gt;the minus sign preceding it in the standard parabola equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notice that the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt; becomes positive because of&lt;/p&gt;&lt;p&gt;the minus sign preceding it in the standard parabola equation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Notice that the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt; becomes negative because of&lt;/p&gt;&lt;p&gt;the minus sign preceding it in the standard parabola equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notice that the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt; becomes negative because of&lt;/p&gt;&lt;p&gt;the minus sign preceding it in the standard parabola equation.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardParabolaFindXInterceptExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercept&lt;/a&gt; of the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to substitute the value 0 for %1.&lt;/p&gt;&lt;p&gt;If the parabola is vertical,&lt;/p&gt;&lt;p&gt;there can be 0, 1, or 2 x-intercepts.&lt;/p&gt;&lt;p&gt;If the parabola is horizontal,&lt;/p&gt;&lt;p&gt;there is always a single x-intercept.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercept&lt;/a&gt; of the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to substitute the value 0 for %1.&lt;/p&gt;&lt;p&gt;If the parabola is vertical,&lt;/p&gt;&lt;p&gt;there can be 0, 1, or 2 x-intercepts.&lt;/p&gt;&lt;p&gt;If the parabola is horizontal,&lt;/p&gt;&lt;p&gt;there is always a single x-intercept.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the parabola is vertical.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the parabola is vertical.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the parabola is horizontal.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the parabola is horizontal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; has only one solution,&lt;/p&gt;&lt;p&gt;the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; has a single &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercept&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; has only one solution,&lt;/p&gt;&lt;p&gt;the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; has a single &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercept&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; has two different solutions,&lt;/p&gt;&lt;p&gt;the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; has two &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercepts&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; has two different solutions,&lt;/p&gt;&lt;p&gt;the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; has two &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercepts&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the discriminant of this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; is negative,&lt;/p&gt;&lt;p&gt;the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; has no &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercepts&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the discriminant of this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; is negative,&lt;/p&gt;&lt;p&gt;the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; has no &lt;a href = &quot;#XINTERCEPT&quot;&gt;x-intercepts&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardParabolaFindYInterceptExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt; of the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to substitute the value 0 for %1.&lt;/p&gt;&lt;p&gt;If the parabola is horizontal, there can be 0, 1, or 2 y-intercepts.&lt;/p&gt;&lt;p&gt;If the parabola is vertical, there is always a single y-intercept.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt; of the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to substitute the value 0 for %1.&lt;/p&gt;&lt;p&gt;If the parabola is horizontal, there can be 0, 1, or 2 y-intercepts.&lt;/p&gt;&lt;p&gt;If the parabola is vertical, there is always a single y-intercept.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the parabola is vertical.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the parabola is vertical.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the parabola is horizontal.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the parabola is horizontal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; has only one solution,&lt;/p&gt;&lt;p&gt;the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; has a single &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; has only one solution,&lt;/p&gt;&lt;p&gt;the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; has a single &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercept&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; has two different solutions,&lt;/p&gt;&lt;p&gt;the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; has two &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercepts&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; has two different solutions,&lt;/p&gt;&lt;p&gt;the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; has two &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercepts&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the discriminant of this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; is negative,&lt;/p&gt;&lt;p&gt;the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; has no &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercepts&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Since the discriminant of this &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; is negative,&lt;/p&gt;&lt;p&gt;the given &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; has no &lt;a href = &quot;#YINTERCEPT&quot;&gt;y-intercepts&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardParabolaFocusDirectrixExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when its focus and its directrix are known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the focus of the parabola&lt;/p&gt;&lt;p&gt;and %3 is the equation of its directrix.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when its focus and its directrix are known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the focus of the parabola&lt;/p&gt;&lt;p&gt;and %3 is the equation of its directrix.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the focus is equal to %2&lt;/p&gt;&lt;p&gt;%3 and the equation of directrix is equal to %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the focus is equal to %2&lt;/p&gt;&lt;p&gt;%3 and the equation of directrix is equal to %4.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardParabolaGraphableFormExplanation</name>
    <message>
        <source>&lt;p&gt;The equation already has the form of a parabola:&lt;/p&gt;&lt;p&gt;a square of the variable shifted by the vertex, plus a number.&lt;/p&gt;&lt;p&gt;We only write the fraction %1&lt;/p&gt;&lt;p&gt;as a coefficient multiplying the square, %2,&lt;/p&gt;&lt;p&gt;which gives the equation of the parabola in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the square over a number and %2 the same term as a coefficient times the square.</comment>
        <translation>&lt;p&gt;The equation already has the form of a parabola:&lt;/p&gt;&lt;p&gt;a square of the variable shifted by the vertex, plus a number.&lt;/p&gt;&lt;p&gt;We only write the fraction %1&lt;/p&gt;&lt;p&gt;as a coefficient multiplying the square, %2,&lt;/p&gt;&lt;p&gt;which gives the equation of the parabola in &lt;a href = &quot;#GRAPHABLE_FORM&quot;&gt;graphable form&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardParabolaThreePointsExplanation</name>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a vertical &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; can be written as&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;This means the equation is completely determined by the values of %2, %3 and %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a vertical &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; can be written as&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;This means the equation is completely determined by the values of %2, %3 and %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the equation of a vertical parabola passing through three points,&lt;/p&gt;&lt;p&gt;we need to substitute %1 for the points&apos; coordinates,&lt;/p&gt;&lt;p&gt;and &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; the resulting system of three &lt;a href = &quot;#LINEAR&quot;&gt;linear&lt;/a&gt; equations&lt;/p&gt;&lt;p&gt;in &lt;a href = &quot;#VARIABLE&quot;&gt;variables&lt;/a&gt; %2, %3 and %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the equation of a vertical parabola passing through three points,&lt;/p&gt;&lt;p&gt;we need to substitute %1 for the points&apos; coordinates,&lt;/p&gt;&lt;p&gt;and &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; the resulting system of three &lt;a href = &quot;#LINEAR&quot;&gt;linear&lt;/a&gt; equations&lt;/p&gt;&lt;p&gt;in &lt;a href = &quot;#VARIABLE&quot;&gt;variables&lt;/a&gt; %2, %3 and %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a horizontal &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; can be written as&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;This means the equation is completely determined by the values of &lt;b&gt;a&lt;/b&gt;, &lt;b&gt;b&lt;/b&gt; and &lt;b&gt;c&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a horizontal &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt; can be written as&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;This means the equation is completely determined by the values of &lt;b&gt;a&lt;/b&gt;, &lt;b&gt;b&lt;/b&gt; and &lt;b&gt;c&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the equation of an horizontal parabola passing through three points,&lt;/p&gt;&lt;p&gt;we need to substitute %1 for the points&apos; coordinates,&lt;/p&gt;&lt;p&gt;and &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; the resulting system of three &lt;a href = &quot;#LINEAR&quot;&gt;linear&lt;/a&gt; equations&lt;/p&gt;&lt;p&gt;in &lt;a href = &quot;#VARIABLE&quot;&gt;variables&lt;/a&gt; %2, %3 and %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the equation of an horizontal parabola passing through three points,&lt;/p&gt;&lt;p&gt;we need to substitute %1 for the points&apos; coordinates,&lt;/p&gt;&lt;p&gt;and &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; the resulting system of three &lt;a href = &quot;#LINEAR&quot;&gt;linear&lt;/a&gt; equations&lt;/p&gt;&lt;p&gt;in &lt;a href = &quot;#VARIABLE&quot;&gt;variables&lt;/a&gt; %2, %3 and %4.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardParabolaVertexDirectrixExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when its vertex and its directrix are known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the vertex of the parabola&lt;/p&gt;&lt;p&gt;and %3 is the equation of its directrix.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when its vertex and its directrix are known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the vertex of the parabola&lt;/p&gt;&lt;p&gt;and %3 is the equation of its directrix.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the vertex is equal to %2&lt;/p&gt;&lt;p&gt;%3 and the equation of directrix is equal to %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the vertex is equal to %2&lt;/p&gt;&lt;p&gt;%3 and the equation of directrix is equal to %4.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardParabolaVertexFocusExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when its vertex and its focus are known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the focus of the parabola&lt;/p&gt;&lt;p&gt;and %3 is its vertex.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;&lt;/p&gt;&lt;p&gt;when its vertex and its focus are known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the focus of the parabola&lt;/p&gt;&lt;p&gt;and %3 is its vertex.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the focus is equal to %2&lt;/p&gt;&lt;p&gt;%3 and the vertex is equal to %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the focus is equal to %2&lt;/p&gt;&lt;p&gt;%3 and the vertex is equal to %4.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardParabolaVertexPointExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;passing through a &lt;a href = &quot;#POINT&quot;&gt;point&lt;/a&gt; when its vertex is known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the vertex of the parabola&lt;/p&gt;&lt;p&gt;and %3 is the point.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the &lt;a href = &quot;#EQUATION&quot;&gt;equation&lt;/a&gt; of a &lt;a href = &quot;#PARABOLA&quot;&gt;parabola&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;passing through a &lt;a href = &quot;#POINT&quot;&gt;point&lt;/a&gt; when its vertex is known,&lt;/p&gt;&lt;p&gt;we need to use the following formula:&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;where %2 is the vertex of the parabola&lt;/p&gt;&lt;p&gt;and %3 is the point.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the vertex is equal to %2&lt;/p&gt;&lt;p&gt;%3 and the point is equal to %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the vertex is equal to %2&lt;/p&gt;&lt;p&gt;%3 and the point is equal to %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now that we have found the value of %1,&lt;/p&gt;&lt;p&gt;all we need to do is substitute it in the equation:&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;where %3 is the vertex.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Now that we have found the value of %1,&lt;/p&gt;&lt;p&gt;all we need to do is substitute it in the equation:&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;where %3 is the vertex.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the vertex is equal to %2&lt;/p&gt;&lt;p&gt;%3 and %4 is equal to %5.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 the vertex is equal to %2&lt;/p&gt;&lt;p&gt;%3 and %4 is equal to %5.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardPolynomial</name>
    <message>
        <source>Enter a polynomial</source>
        <translation>Enter a polynomial</translation>
    </message>
</context>
<context>
    <name>WizardPolynomialCompleteSquareExplanation</name>
    <message>
        <source>&lt;p&gt;In order to &lt;a href = &quot;#COMPLETE_SQUARE&quot;&gt;complete the square&lt;/a&gt;&lt;/p&gt;&lt;p&gt;we first rewrite the given &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt; as&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;by factoring out %2,&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; of %3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to &lt;a href = &quot;#COMPLETE_SQUARE&quot;&gt;complete the square&lt;/a&gt;&lt;/p&gt;&lt;p&gt;we first rewrite the given &lt;a href = &quot;#BINOMIAL&quot;&gt;binomial&lt;/a&gt; as&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;by factoring out %2,&lt;/p&gt;&lt;p&gt;the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt; of %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to convert an &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; of the form&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;into a &lt;a href = &quot;#PERFECT_SQUARE&quot;&gt;perfect square&lt;/a&gt; &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to rewrite the second &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; as&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;and also add the square of %3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to convert an &lt;a href = &quot;#EXPRESSION&quot;&gt;expression&lt;/a&gt; of the form&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;into a &lt;a href = &quot;#PERFECT_SQUARE&quot;&gt;perfect square&lt;/a&gt; &lt;a href = &quot;#TRINOMIAL&quot;&gt;trinomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to rewrite the second &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; as&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;and also add the square of %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Note that the original expression is not equivalent&lt;/p&gt;&lt;p&gt;to the resulting perfect square trinomial,&lt;/p&gt;&lt;p&gt;because we had to add %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Note that the original expression is not equivalent&lt;/p&gt;&lt;p&gt;to the resulting perfect square trinomial,&lt;/p&gt;&lt;p&gt;because we had to add %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardPolynomialDegreeExplanation</name>
    <message>
        <source>&lt;p&gt;In order to determine the &lt;a href = &quot;#DEGREE&quot;&gt;degree&lt;/a&gt; of the given polynomial,&lt;/p&gt;&lt;p&gt;we will first simplify it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to determine the &lt;a href = &quot;#DEGREE&quot;&gt;degree&lt;/a&gt; of the given polynomial,&lt;/p&gt;&lt;p&gt;we will first simplify it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;a href = &quot;#DEGREE&quot;&gt;degree&lt;/a&gt; of a &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt; is the highest degree of any of its &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;The degree of an individual term is the sum of the &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt; of its non-numerical &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, the highest degree term is %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The &lt;a href = &quot;#DEGREE&quot;&gt;degree&lt;/a&gt; of a &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt; is the highest degree of any of its &lt;a href = &quot;#TERM&quot;&gt;terms&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;The degree of an individual term is the sum of the &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt; of its non-numerical &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, the highest degree term is %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The degree is found by adding up the following %1 exponent values: %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The degree is found by adding up the following %1 exponent values: %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The degree is determined by the exponent: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The degree is determined by the exponent: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Therefore the degree of the given polynomial is equal to %1.&lt;/p&gt;&lt;p&gt;Note that the absence of an exponent in a factor indicates the value of 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Therefore the degree of the given polynomial is equal to %1.&lt;/p&gt;&lt;p&gt;Note that the absence of an exponent in a factor indicates the value of 1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardPolynomialLeadingCoefficientExplanation</name>
    <message>
        <source>&lt;p&gt;In order to determine the &lt;a href = &quot;#LEADING_COEFF&quot;&gt;leading coefficient&lt;/a&gt; of the given polynomial,&lt;/p&gt;&lt;p&gt;we will first simplify it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to determine the &lt;a href = &quot;#LEADING_COEFF&quot;&gt;leading coefficient&lt;/a&gt; of the given polynomial,&lt;/p&gt;&lt;p&gt;we will first simplify it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To find the &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&apos;s&lt;/a&gt; leading &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to determine the highest &lt;a href = &quot;#DEGREE&quot;&gt;degree&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;The degree of an individual term is the sum of the &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt; of its &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, the highest degree term is %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;To find the &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&apos;s&lt;/a&gt; leading &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficient&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to determine the highest &lt;a href = &quot;#DEGREE&quot;&gt;degree&lt;/a&gt; &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;The degree of an individual term is the sum of the &lt;a href = &quot;#EXPONENT&quot;&gt;exponents&lt;/a&gt; of its &lt;a href = &quot;#FACTOR_NOUN&quot;&gt;factors&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, the highest degree term is %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Because there is no numerical coefficient multiplying the highest degree term,&lt;/p&gt;&lt;p&gt;the polynomial&apos;s leading coefficient is equal to %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Because there is no numerical coefficient multiplying the highest degree term,&lt;/p&gt;&lt;p&gt;the polynomial&apos;s leading coefficient is equal to %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The numerical &lt;a href = &quot;#CONSTANT&quot;&gt;constant&lt;/a&gt; %1 multiplying the term&lt;/p&gt;&lt;p&gt;is the polynomial&apos;s leading coefficient.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The numerical &lt;a href = &quot;#CONSTANT&quot;&gt;constant&lt;/a&gt; %1 multiplying the term&lt;/p&gt;&lt;p&gt;is the polynomial&apos;s leading coefficient.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardPolynomialLongDivision</name>
    <message>
        <source>Please, use only one variable in your polynomials.</source>
        <comment>NOTE: error message.</comment>
        <translation>Please, use only one variable in your polynomials.</translation>
    </message>
    <message>
        <source>Please, input polynomials in only one line.</source>
        <comment>NOTE: error message.</comment>
        <translation>Please, input polynomials in only one line.</translation>
    </message>
    <message>
        <source>The main operator should be division.</source>
        <comment>NOTE: error message.</comment>
        <translation>The main operator should be division.</translation>
    </message>
    <message>
        <source>Division should have two arguments.</source>
        <comment>NOTE: error message.</comment>
        <translation>Division should have two arguments.</translation>
    </message>
    <message>
        <source>The input expressions must be sums of monomials.</source>
        <comment>NOTE: error message.</comment>
        <translation>The input expressions must be sums of monomials.</translation>
    </message>
    <message>
        <source>Enter the dividend and the divisor.</source>
        <comment>NOTE: error message. &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the dividend and the divisor.</translation>
    </message>
    <message>
        <source>Coefficients must be integer numbers.</source>
        <comment>NOTE: error message.</comment>
        <translation>Coefficients must be integer numbers.</translation>
    </message>
    <message>
        <source>Exponents must be integer numbers.</source>
        <comment>NOTE: error message.</comment>
        <translation>Exponents must be integer numbers.</translation>
    </message>
    <message>
        <source>The arguments contain forbidden operators.</source>
        <comment>NOTE: error message.</comment>
        <translation>The arguments contain forbidden operators.</translation>
    </message>
    <message>
        <source>The numbers are too large: coefficients must be below 2147483648 and exponents at most 100.</source>
        <comment>NOTE: error message.</comment>
        <translation>The numbers are too large: coefficients must be below 2147483648 and exponents at most 100.</translation>
    </message>
    <message>
        <source>Cannot simplify this expressions to polynomials. Please, let us know of this problem.</source>
        <translation>Cannot simplify this expressions to polynomials. Please, let us know of this problem.</translation>
    </message>
    <message>
        <source>Cannot divide by zero.</source>
        <translation>Cannot divide by zero.</translation>
    </message>
    <message>
        <source>This division is too large to be computed exactly.</source>
        <translation>This division is too large to be computed exactly.</translation>
    </message>
    <message>
        <source>Enter the dividend and the divisor</source>
        <comment>NOTE: Sub-title of the wizard. &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the dividend and the divisor</translation>
    </message>
    <message>
        <source>STEP</source>
        <comment>NOTE: used to enumerate simplification steps in long division when solution is printed.</comment>
        <translation>STEP</translation>
    </message>
</context>
<context>
    <name>WizardPolynomialLongDivisionExplanation</name>
    <message>
        <source>&lt;p&gt;In order to divide the given polynomials&lt;/p&gt;&lt;p&gt;we write the &lt;a href=&quot;#DIVIDEND&quot;&gt;dividend&lt;/a&gt; %1&lt;/p&gt;&lt;p&gt;and the &lt;a href=&quot;#DIVISOR&quot;&gt;divisor&lt;/a&gt; %2&lt;/p&gt;&lt;p&gt;side by side as shown in this diagram.&lt;/p&gt;&lt;p&gt;The resulting quotient will be written&lt;/p&gt;&lt;p&gt;above the &lt;a href=&quot;#DIVIDEND&quot;&gt;dividend&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to divide the given polynomials&lt;/p&gt;&lt;p&gt;we write the &lt;a href=&quot;#DIVIDEND&quot;&gt;dividend&lt;/a&gt; %1&lt;/p&gt;&lt;p&gt;and the &lt;a href=&quot;#DIVISOR&quot;&gt;divisor&lt;/a&gt; %2&lt;/p&gt;&lt;p&gt;side by side as shown in this diagram.&lt;/p&gt;&lt;p&gt;The resulting quotient will be written&lt;/p&gt;&lt;p&gt;above the &lt;a href=&quot;#DIVIDEND&quot;&gt;dividend&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We finally write the quotient %1 in the following form:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We finally write the quotient %1 in the following form:&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We first need to simplify the fraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We first need to simplify the fraction.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Before performing the long division&lt;/p&gt;&lt;p&gt;we need to make sure both polynomials&lt;/p&gt;&lt;p&gt;are written in standard form:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;We explicitly write terms with 0 coefficients,&lt;/p&gt;&lt;p&gt;to make the long division process easier.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Before performing the long division&lt;/p&gt;&lt;p&gt;we need to make sure both polynomials&lt;/p&gt;&lt;p&gt;are written in standard form:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;We explicitly write terms with 0 coefficients,&lt;/p&gt;&lt;p&gt;to make the long division process easier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find the %1 term of the resulting&lt;/p&gt;&lt;p&gt;quotient polynomial we need to divide the&lt;/p&gt;&lt;p&gt;remainder&apos;s leading term by the&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#DIVISOR&quot;&gt;divisor&lt;/a&gt;&apos;s leading term.&lt;/p&gt;&lt;p&gt;In our example, we obtain %2&lt;/p&gt;&lt;p&gt;by dividing %3 by %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a term in the result (like &apos;3x^2&apos;, &apos;8x&apos;, &apos;5&apos;, etc.). %2 is the same term than %1. %3 is a term in the remainder and %4 is a term in the divisor.</comment>
        <translation>&lt;p&gt;In order to find the %1 term of the resulting&lt;/p&gt;&lt;p&gt;quotient polynomial we need to divide the&lt;/p&gt;&lt;p&gt;remainder&apos;s leading term by the&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#DIVISOR&quot;&gt;divisor&lt;/a&gt;&apos;s leading term.&lt;/p&gt;&lt;p&gt;In our example, we obtain %2&lt;/p&gt;&lt;p&gt;by dividing %3 by %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to multiply the %1 term&lt;/p&gt;&lt;p&gt;of the quotient polynomial by the &lt;a href=&quot;#DIVISOR&quot;&gt;divisor&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We multiply the %2 term of the &lt;a href=&quot;#DIVISOR&quot;&gt;divisor&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by the term in the quotient that we just found.&lt;/p&gt;&lt;p&gt;In our example, we obtain %3&lt;/p&gt;&lt;p&gt;by multiplying the %4 term of the &lt;a href=&quot;#DIVISOR&quot;&gt;divisor&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by %5.&lt;/p&gt;</source>
        <comment>NOTE: %1 is a term (like &apos;3x^2&apos;, &apos;5&apos;, etc.). %2 is a term in the divisor (like &apos;2x&apos;, etc.). %3 is the term resulting from the product of %1 and %2. %4 is the same term than %2 and %5 is the same term than %1.</comment>
        <translation>&lt;p&gt;We need to multiply the %1 term&lt;/p&gt;&lt;p&gt;of the quotient polynomial by the &lt;a href=&quot;#DIVISOR&quot;&gt;divisor&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;We multiply the %2 term of the &lt;a href=&quot;#DIVISOR&quot;&gt;divisor&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by the term in the quotient that we just found.&lt;/p&gt;&lt;p&gt;In our example, we obtain %3&lt;/p&gt;&lt;p&gt;by multiplying the %4 term of the &lt;a href=&quot;#DIVISOR&quot;&gt;divisor&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We are going to subtract polynomial %1&lt;/p&gt;&lt;p&gt;from polynomial %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We are going to subtract polynomial %1&lt;/p&gt;&lt;p&gt;from polynomial %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we subtract %1 from %2 to obtain %3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, we subtract %1 from %2 to obtain %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Remove the 0 terms from the result.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Remove the 0 terms from the result.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 = %2,&lt;/p&gt;&lt;p&gt;%3 = %4,&lt;/p&gt;&lt;p&gt;%5 = %6 and&lt;/p&gt;&lt;p&gt;%7 = %8.&lt;/p&gt;</source>
        <comment>%1, %3, %5 and %7 are variable names,and %2, %4, %6 and %8 are values.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1 = %2,&lt;/p&gt;&lt;p&gt;%3 = %4,&lt;/p&gt;&lt;p&gt;%5 = %6 and&lt;/p&gt;&lt;p&gt;%7 = %8.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;%3 and&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</source>
        <comment>NOTE: %1, %2, %3 and %4 are the enumeration of the quotient.</comment>
        <translation>&lt;p&gt;In our example,&lt;/p&gt;&lt;p&gt;%1,&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;%3 and&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardPolynomialSynDivision</name>
    <message>
        <source>Enter the dividend and the divisor</source>
        <translation>Enter the dividend and the divisor</translation>
    </message>
</context>
<context>
    <name>WizardPolynomialSyntheticDivisionExplanation</name>
    <message>
        <source>&lt;p&gt;Before performing the synthetic division&lt;/p&gt;&lt;p&gt;we need to make sure the polynomial is written in standard form&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Before performing the synthetic division&lt;/p&gt;&lt;p&gt;we need to make sure the polynomial is written in standard form&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the polynomial was first simplified.&lt;/p&gt;&lt;p&gt;We also explicitly wrote terms with 0 coefficients,&lt;/p&gt;&lt;p&gt;to make the synthetic division process easier.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the polynomial was first simplified.&lt;/p&gt;&lt;p&gt;We also explicitly wrote terms with 0 coefficients,&lt;/p&gt;&lt;p&gt;to make the synthetic division process easier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, we explicitly write terms with 0 coefficients,&lt;/p&gt;&lt;p&gt;to make the synthetic division process easier.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, we explicitly write terms with 0 coefficients,&lt;/p&gt;&lt;p&gt;to make the synthetic division process easier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, the polynomial was simplified.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In our example, the polynomial was simplified.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Synthetic division is used to test if a particular value is a zero of a &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, the &apos;tested zero&apos; is equal to %1.&lt;/p&gt;&lt;p&gt;This number is placed in the leftmost top corner.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Synthetic division is used to test if a particular value is a zero of a &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, the &apos;tested zero&apos; is equal to %1.&lt;/p&gt;&lt;p&gt;This number is placed in the leftmost top corner.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;There are three rows of numbers present in the synthetic division &apos;calculation table&apos;.&lt;/p&gt;&lt;p&gt;The first row represents all the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; of the &lt;a href = &quot;#DIVIDEND&quot;&gt;dividend&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, these are:&lt;/p&gt;&lt;p&gt;</source>
        <translation>&lt;p&gt;There are three rows of numbers present in the synthetic division &apos;calculation table&apos;.&lt;/p&gt;&lt;p&gt;The first row represents all the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; of the &lt;a href = &quot;#DIVIDEND&quot;&gt;dividend&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;In our example, these are:&lt;/p&gt;&lt;p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Note that if a particular &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; doesn&apos;t exist, its coefficient is explicitly recorded as &lt;b&gt;0&lt;/b&gt;,&lt;/p&gt;&lt;p&gt;and if a coefficient doesn&apos;t exist, it is explicitly recorded as &lt;b&gt;1&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Note that if a particular &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; doesn&apos;t exist, its coefficient is explicitly recorded as &lt;b&gt;0&lt;/b&gt;,&lt;/p&gt;&lt;p&gt;and if a coefficient doesn&apos;t exist, it is explicitly recorded as &lt;b&gt;1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Note that if a particular &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; doesn&apos;t exist, its coefficient is explicitly recorded as &lt;b&gt;0&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Note that if a particular &lt;a href = &quot;#TERM&quot;&gt;term&lt;/a&gt; doesn&apos;t exist, its coefficient is explicitly recorded as &lt;b&gt;0&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Note that if a particular coefficient doesn&apos;t exist, it is explicitly recorded as &lt;b&gt;1&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Note that if a particular coefficient doesn&apos;t exist, it is explicitly recorded as &lt;b&gt;1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value in the second row represents the product of the third row number&lt;/p&gt;&lt;p&gt;found in the previous column, and the polynomial&apos;s tested zero.&lt;/p&gt;&lt;p&gt;The item in the first column of the second row is always a zero, since there is no &apos;previous column&apos;.&lt;/p&gt;&lt;p&gt;Finally, each value on the third row is the sum of the other two values on that same column.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Each value in the second row represents the product of the third row number&lt;/p&gt;&lt;p&gt;found in the previous column, and the polynomial&apos;s tested zero.&lt;/p&gt;&lt;p&gt;The item in the first column of the second row is always a zero, since there is no &apos;previous column&apos;.&lt;/p&gt;&lt;p&gt;Finally, each value on the third row is the sum of the other two values on that same column.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Once the entire third row is calculated, we can interpret its values as follows:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Once the entire third row is calculated, we can interpret its values as follows:&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt; &lt;b&gt;-&lt;/b&gt; the first %n values are the coefficients of the resulting &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;:</source>
        <comment>NOTE: &apos;&lt;b&gt;-&lt;/b&gt;&apos; is a bullet, please, don&apos;t remove it. %n is the number of values. This string will be completed with the list of values after the &apos;:&apos;, that&apos;s why there&apos;s no end-point and &apos;&lt;/p&gt;&apos;.</comment>
        <translation>
            <numerusform>&lt;p&gt; &lt;b&gt;-&lt;/b&gt; the first %n value is the coefficients of the resulting &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;:</numerusform>
            <numerusform>&lt;p&gt; &lt;b&gt;-&lt;/b&gt; the first %n values are the coefficients of the resulting &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;:</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 Note that the degree of the resulting polynomial is one less than the original dividend.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 Note that the degree of the resulting polynomial is one less than the original dividend.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; &lt;b&gt;-&lt;/b&gt; the last value %1, is the remainder which indicates that the tested zero is indeed a zero of the polynomial,&lt;/p&gt;&lt;p&gt;%2 since there is no remaining fractional part.&lt;/p&gt;</source>
        <comment>NOTE: &apos;&lt;b&gt;-&lt;/b&gt;&apos; is a bullet, please, don&apos;t remove it. %1 is a value and %2 is a white space, please, don&apos;t remove it.</comment>
        <translation>&lt;p&gt; &lt;b&gt;-&lt;/b&gt; the last value %1, is the remainder which indicates that the tested zero is indeed a zero of the polynomial,&lt;/p&gt;&lt;p&gt;%2 since there is no remaining fractional part.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; &lt;b&gt;-&lt;/b&gt; the last value %1, is the remainder and will become the dividend of the remainder fraction.&lt;/p&gt;</source>
        <comment>NOTE: &apos;&lt;b&gt;-&lt;/b&gt;&apos; is a bullet, please, don&apos;t remove it. %1 is a value.</comment>
        <translation>&lt;p&gt; &lt;b&gt;-&lt;/b&gt; the last value %1, is the remainder and will become the dividend of the remainder fraction.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To obtain the final result we need to delete all the &lt;a href = &quot;#TERMS&quot;&gt;terms&lt;/a&gt; with zero coefficient&lt;/p&gt;&lt;p&gt; and delete all the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; whose value is equal to &lt;b&gt;1&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;To obtain the final result we need to delete all the &lt;a href = &quot;#TERMS&quot;&gt;terms&lt;/a&gt; with zero coefficient&lt;/p&gt;&lt;p&gt; and delete all the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; whose value is equal to &lt;b&gt;1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To obtain the final result we need to delete all the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; whose value is equal to &lt;b&gt;1&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;To obtain the final result we need to delete all the &lt;a href = &quot;#COEFFICIENT&quot;&gt;coefficients&lt;/a&gt; whose value is equal to &lt;b&gt;1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To obtain the final result we need to delete all the &lt;a href = &quot;#TERMS&quot;&gt;terms&lt;/a&gt; with zero coefficient.&lt;/p&gt;</source>
        <translation>&lt;p&gt;To obtain the final result we need to delete all the &lt;a href = &quot;#TERMS&quot;&gt;terms&lt;/a&gt; with zero coefficient.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardPolynomialTypeExplanation</name>
    <message>
        <source>&lt;p&gt;In order to determine the type of the given &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we will first simplify it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to determine the type of the given &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we will first simplify it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The given &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt; has a single term;&lt;/p&gt;&lt;p&gt;therefore we call it a monomial.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The given &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt; has a single term;&lt;/p&gt;&lt;p&gt;therefore we call it a monomial.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The given &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt; has two terms;&lt;/p&gt;&lt;p&gt;therefore we call it a binomial.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The given &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt; has two terms;&lt;/p&gt;&lt;p&gt;therefore we call it a binomial.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The given &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt; has three terms;&lt;/p&gt;&lt;p&gt;therefore we call it a trinomial.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The given &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt; has three terms;&lt;/p&gt;&lt;p&gt;therefore we call it a trinomial.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The given &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt; has more than three terms.&lt;/p&gt;&lt;p&gt;For such polynomials we do not use special names.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The given &lt;a href = &quot;#POLYNOMIAL&quot;&gt;polynomial&lt;/a&gt; has more than three terms.&lt;/p&gt;&lt;p&gt;For such polynomials we do not use special names.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardPreAlgebra</name>
    <message>
        <source>Enter the known values</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the known values</translation>
    </message>
    <message>
        <source>% of</source>
        <comment>NOTE: This expression is part of a phrase like &apos;10 % of 50 = 5&apos;. You should only translate the word &apos;of&apos; in this context.</comment>
        <translation>% of</translation>
    </message>
    <message>
        <source>Enter two values before solving or graphing.</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter two values before solving or graphing.</translation>
    </message>
    <message>
        <source>Enter three values before solving or graphing.</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter three values before solving or graphing.</translation>
    </message>
    <message>
        <source>Enter both values before solving or graphing.</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter both values before solving or graphing.</translation>
    </message>
</context>
<context>
    <name>WizardPreAlgebraConvertUnits</name>
    <message>
        <source>centimeters (cm)</source>
        <translation>centimeters (cm)</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>feet</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>kilometers (km)</source>
        <translation>kilometers (km)</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>miles</translation>
    </message>
    <message>
        <source>millimeters (mm)</source>
        <translation>millimeters (mm)</translation>
    </message>
    <message>
        <source>meters (m)</source>
        <translation>meters (m)</translation>
    </message>
    <message>
        <source>yards</source>
        <translation>yards</translation>
    </message>
    <message>
        <source>grams (g)</source>
        <translation>grams (g)</translation>
    </message>
    <message>
        <source>kilograms (kg)</source>
        <translation>kilograms (kg)</translation>
    </message>
    <message>
        <source>milligrams (mg)</source>
        <translation>milligrams (mg)</translation>
    </message>
    <message>
        <source>ounces</source>
        <translation>ounces</translation>
    </message>
    <message>
        <source>pounds</source>
        <translation>pounds</translation>
    </message>
    <message>
        <source>days</source>
        <translation>days</translation>
    </message>
    <message>
        <source>hours (h)</source>
        <translation>hours (h)</translation>
    </message>
    <message>
        <source>minutes (min)</source>
        <translation>minutes (min)</translation>
    </message>
    <message>
        <source>seconds (s)</source>
        <translation>seconds (s)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>NOTE: this is the first option in the units comboBox that indicates that the user must select a unit.</comment>
        <translation>Select</translation>
    </message>
    <message>
        <source>Convert</source>
        <comment>NOTE: label placed before the first unit (&apos;Convert&apos; .... &apos;to&apos; ....).</comment>
        <translation>Convert</translation>
    </message>
    <message>
        <source>to</source>
        <comment>NOTE: label placed between the first and second units (&apos;Convert&apos; .... &apos;to&apos; ....).</comment>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>WizardPreAlgebraConvertUnitsExplanation</name>
    <message>
        <source>centimeters</source>
        <translation>centimeters</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>centimeter</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>feet</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>foot</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>kilometers</source>
        <translation>kilometers</translation>
    </message>
    <message>
        <source>kilometer</source>
        <translation>kilometer</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>miles</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mile</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>millimeters</translation>
    </message>
    <message>
        <source>millimeter</source>
        <translation>millimeter</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>meters</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>meter</translation>
    </message>
    <message>
        <source>yards</source>
        <translation>yards</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>yard</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grams</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gram</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilograms</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogram</translation>
    </message>
    <message>
        <source>milligrams</source>
        <translation>milligrams</translation>
    </message>
    <message>
        <source>miligram</source>
        <translation>miligram</translation>
    </message>
    <message>
        <source>ounces</source>
        <translation>ounces</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>ounce</translation>
    </message>
    <message>
        <source>pounds</source>
        <translation>pounds</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>pound</translation>
    </message>
    <message>
        <source>days</source>
        <translation>days</translation>
    </message>
    <message>
        <source>day</source>
        <translation>day</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>second</source>
        <translation>second</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 %2 equals %3 %4.&lt;/p&gt;&lt;p&gt;In order to find out how many %5 there are in %6 %7,&lt;/p&gt;&lt;p&gt;we need to multiply %8 by %9.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the number 1 and %2 the unit converted from, in the singular; %3 is the factor and %4 the unit converted to: &apos;1 centimeter equals 0.0328 feet.&apos;. %5 is the unit converted to, %6 the quantity and %7 its unit: &apos;how many feet there are in 15.5 centimeters&apos;. %8 is the quantity and %9 the factor: &apos;multiply 15.5 by 0.0328&apos;.</comment>
        <translation>&lt;p&gt;%1 %2 equals %3 %4.&lt;/p&gt;&lt;p&gt;In order to find out how many %5 there are in %6 %7,&lt;/p&gt;&lt;p&gt;we need to multiply %8 by %9.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardPreAlgebraPercentageExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find out what percent of %1 is %2,&lt;/p&gt;&lt;p&gt;we need to divide %3 by %4 and multiply the result by %5.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are values between 0 and 100. %3 is equal to %1 and %4 is equal to $2. %5 is 100.</comment>
        <translation>&lt;p&gt;In order to find out what percent of %1 is %2,&lt;/p&gt;&lt;p&gt;we need to divide %3 by %4 and multiply the result by %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 represents some percentage of %2, which we need to find.&lt;/p&gt;&lt;p&gt;In order to do this, we need to divide %3 by %4 and multiply the result by %5.&lt;/p&gt;</source>
        <comment>NOTE: %1 is any real value, %2 is an whole number between 0 and 100, the percentage that %1 is of the value to find. For example, with 10 and 50: 10 represents 50 percent of some value; dividing 10 by 50 and multiplying by 100 gives it (20). %3 is equal to %1, %4 is equal to %2 and %5 is 100.</comment>
        <translation>&lt;p&gt;%1 represents some percentage of %2, which we need to find.&lt;/p&gt;&lt;p&gt;In order to do this, we need to divide %3 by %4 and multiply the result by %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to find out what is %1 percent of %2,&lt;/p&gt;&lt;p&gt;we need to multiply the two numbers and divide the result by %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are values less than or equal to 100 and grater than or equal to 0, and %3 is 100.</comment>
        <translation>&lt;p&gt;In order to find out what is %1 percent of %2,&lt;/p&gt;&lt;p&gt;we need to multiply the two numbers and divide the result by %3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardPreAlgebraProportionExplanation</name>
    <message>
        <source>&lt;p&gt;In order to make a valid proportion,&lt;/p&gt;&lt;p&gt;we need to replace the unknown value with a &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %1&lt;/p&gt;&lt;p&gt;and then &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; for it.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the variable name (&apos;x&apos;).</comment>
        <translation>&lt;p&gt;In order to make a valid proportion,&lt;/p&gt;&lt;p&gt;we need to replace the unknown value with a &lt;a href = &quot;#VARIABLE&quot;&gt;variable&lt;/a&gt; %1&lt;/p&gt;&lt;p&gt;and then &lt;a href = &quot;#SOLVE&quot;&gt;solve&lt;/a&gt; for it.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardPreAlgebraRatioExplanation</name>
    <message>
        <source>&lt;p&gt;In order to calculate a ratio&lt;/p&gt;&lt;p&gt;we will first convert the entered values&lt;/p&gt;&lt;p&gt;into a &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by replacing the division sign by a fraction line.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to calculate a ratio&lt;/p&gt;&lt;p&gt;we will first convert the entered values&lt;/p&gt;&lt;p&gt;into a &lt;a href = &quot;#FRACTION&quot;&gt;fraction&lt;/a&gt;&lt;/p&gt;&lt;p&gt;by replacing the division sign by a fraction line.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardProgression</name>
    <message>
        <source>Progression Wizard</source>
        <translation>Progression Wizard</translation>
    </message>
</context>
<context>
    <name>WizardProgressionArithmeticInterpolation</name>
    <message>
        <source>Find the nth term of an arithmetic progression using interpolation</source>
        <translation>Find the nth term of an arithmetic progression using interpolation</translation>
    </message>
    <message>
        <source>Enter the values for:</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the values for:</translation>
    </message>
    <message>
        <source>and</source>
        <comment>NOTE: This &apos;and&apos; is joining variables &apos;a&apos; and &apos;n&apos;.</comment>
        <translation>and</translation>
    </message>
    <message>
        <source>Please enter a value (ak) for the k-th sequence term.</source>
        <comment>NOTE: error message: the k-th term can&apos;t be empty.</comment>
        <translation>Please enter a value (ak) for the k-th sequence term.</translation>
    </message>
    <message>
        <source>Please enter a value (am) for the m-th sequence term.</source>
        <comment>NOTE: error message: the m-th term can&apos;t be empty.</comment>
        <translation>Please enter a value (am) for the m-th sequence term.</translation>
    </message>
    <message>
        <source>Please enter a value (k) for the index of the k-th term.</source>
        <comment>NOTE: error message: the index k can&apos;t be empty.</comment>
        <translation>Please enter a value (k) for the index of the k-th term.</translation>
    </message>
    <message>
        <source>Please enter a natural value (k) for the index of the k-th term.</source>
        <comment>NOTE: error message: the index k can&apos;t be a fraction, a decimal or a negative number.</comment>
        <translation>Please enter a natural value (k) for the index of the k-th term.</translation>
    </message>
    <message>
        <source>Please enter a value (m) for the index of the m-th term.</source>
        <comment>NOTE: error message: the index m can&apos;t be empty.</comment>
        <translation>Please enter a value (m) for the index of the m-th term.</translation>
    </message>
    <message>
        <source>Please enter a natural value (m) for the index of the m-th term.</source>
        <comment>NOTE: error message: the index m can&apos;t be a fraction, a decimal or a negative number.</comment>
        <translation>Please enter a natural value (m) for the index of the m-th term.</translation>
    </message>
    <message>
        <source>Please enter a value (n) for the index of the term you want to calculate.</source>
        <comment>NOTE: error message: the index of the term to be calculated can&apos;t be empty.</comment>
        <translation>Please enter a value (n) for the index of the term you want to calculate.</translation>
    </message>
    <message>
        <source>Please enter a natural value (n) for the index of the term you want to calculate.</source>
        <comment>NOTE: error message: the index of the term to be calculated can&apos;t be a fraction, a decimal or a negative number.</comment>
        <translation>Please enter a natural value (n) for the index of the term you want to calculate.</translation>
    </message>
    <message>
        <source>Please enter two different values for %1 and %2.</source>
        <comment>NOTE: %1 is &apos;k&apos; and %2 is &apos;m&apos;.</comment>
        <translation>Please enter two different values for %1 and %2.</translation>
    </message>
</context>
<context>
    <name>WizardProgressionArithmeticInterpolationExplanation</name>
    <message>
        <source>&lt;p&gt;The general term of an &lt;a href=&quot;#ARITHPROG&quot;&gt;arithmetic progression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;can be found by applying the following formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Therefore, we can find the value of %2&lt;/p&gt;&lt;p&gt;by first finding %3 and then finding %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the arithmetic equation, %2 is &quot;an&quot;, %3 is &quot;d&quot; and %4 is &quot;a1&quot;.</comment>
        <translation>&lt;p&gt;The general term of an &lt;a href=&quot;#ARITHPROG&quot;&gt;arithmetic progression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;can be found by applying the following formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Therefore, we can find the value of %2&lt;/p&gt;&lt;p&gt;by first finding %3 and then finding %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If we apply the above formula to %1 and %2, we obtain&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;&lt;p&gt;If we subtract these two equations we obtain:&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;&lt;p&gt;Therefore, we can find %6 by applying the following formula:&lt;/p&gt;&lt;p&gt;%7.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &quot;k&quot;, %2 is &quot;m&quot;, %3, %4, %5 and %7 are equations, and %6 is &quot;d&quot;.</comment>
        <translation>&lt;p&gt;If we apply the above formula to %1 and %2, we obtain&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;&lt;p&gt;If we subtract these two equations we obtain:&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;&lt;p&gt;Therefore, we can find %6 by applying the following formula:&lt;/p&gt;&lt;p&gt;%7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now that the value of %1 is known,&lt;/p&gt;&lt;p&gt;we can apply the general formula,&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;in order to find the value of %3.&lt;/p&gt;&lt;p&gt;We will explicitly write %4 as:&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &quot;d&quot;, %2 is the arithmetic equation,%3 is &quot;a1&quot;, %4 is &quot;a1&quot;, and %5 is an equation.</comment>
        <translation>&lt;p&gt;Now that the value of %1 is known,&lt;/p&gt;&lt;p&gt;we can apply the general formula,&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;in order to find the value of %3.&lt;/p&gt;&lt;p&gt;We will explicitly write %4 as:&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We can finally find %1 by applying the general formula&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We can finally find %1 by applying the general formula&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardProgressionArithmeticNTerm</name>
    <message>
        <source>Find the nth term of an arithmetic progression</source>
        <translation>Find the nth term of an arithmetic progression</translation>
    </message>
    <message>
        <source>Please, enter a value (a1) for the first term of the sequence.</source>
        <comment>NOTE: error message.</comment>
        <translation>Please, enter a value (a1) for the first term of the sequence.</translation>
    </message>
    <message>
        <source>You must enter a value for the distance (d) between terms.</source>
        <comment>NOTE: error message.</comment>
        <translation>You must enter a value for the distance (d) between terms.</translation>
    </message>
    <message>
        <source>You must enter a value (n) for the index of the term you want to calculate.</source>
        <comment>NOTE: error message: the index of the term to be calculated can&apos;t be empty.</comment>
        <translation>You must enter a value (n) for the index of the term you want to calculate.</translation>
    </message>
    <message>
        <source>You must enter a natural value (n) for the index of the term you want to calculate.</source>
        <comment>NOTE: error message: the index of the term to be calculated can&apos;t be a fraction or a decimal number.</comment>
        <translation>You must enter a natural value (n) for the index of the term you want to calculate.</translation>
    </message>
    <message>
        <source>Enter the values for:</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the values for:</translation>
    </message>
    <message>
        <source>and</source>
        <comment>NOTE: This &apos;and&apos; is joining variables &apos;d&apos; and &apos;n&apos;.</comment>
        <translation>and</translation>
    </message>
    <message>
        <source>(where %1</source>
        <comment>NOTE: %1 is &apos;a&apos;. The fact that there is only an opening parenthesis is not an error, so don&apos;t include the closing parenthesis when translating.</comment>
        <translation>(where %1</translation>
    </message>
</context>
<context>
    <name>WizardProgressionArithmeticNTermExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the nth term of an &lt;a href=&quot;#ARITHPROG&quot;&gt;arithmetic progression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;we need to apply the following formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the nth term of an &lt;a href=&quot;#ARITHPROG&quot;&gt;arithmetic progression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;we need to apply the following formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardProgressionClassify</name>
    <message>
        <source>Determine if a progression is arithmetic, geometric or neither</source>
        <translation>Determine if a progression is arithmetic, geometric or neither</translation>
    </message>
    <message>
        <source>Add value</source>
        <translation>Add value</translation>
    </message>
    <message>
        <source>Remove value</source>
        <translation>Remove value</translation>
    </message>
    <message>
        <source>The sequence must have at least 3 values.</source>
        <translation>The sequence must have at least 3 values.</translation>
    </message>
    <message>
        <source>Please enter a value for position %1.</source>
        <translation>Please enter a value for position %1.</translation>
    </message>
    <message>
        <source>Enter the values of the sequence:</source>
        <translation>Enter the values of the sequence:</translation>
    </message>
    <message>
        <source>Values of the sequence:</source>
        <translation>Values of the sequence:</translation>
    </message>
    <message>
        <source>The given sequence is not an arithmetic progression.
Continue to see if it is a geometric progression.</source>
        <translation>The given sequence is not an arithmetic progression.
Continue to see if it is a geometric progression.</translation>
    </message>
    <message>
        <source>This sequence is not a Geometric Progression</source>
        <translation>This sequence is not a Geometric Progression</translation>
    </message>
    <message>
        <source>Since the sequence contains a zero term, this is not a geometric progression.</source>
        <translation>Since the sequence contains a zero term, this is not a geometric progression.</translation>
    </message>
    <message>
        <source>This sequence is an Arithmetic Progression with distance = %1.</source>
        <translation>This sequence is an Arithmetic Progression with distance = %1.</translation>
    </message>
    <message>
        <source>This sequence is a Geometric Progression with ratio = %1.</source>
        <translation>This sequence is a Geometric Progression with ratio = %1.</translation>
    </message>
    <message>
        <source>This sequence is neither an Arithmetic Progression nor a Geometric Progression.</source>
        <translation>This sequence is neither an Arithmetic Progression nor a Geometric Progression.</translation>
    </message>
</context>
<context>
    <name>WizardProgressionClassifyExplanation</name>
    <message>
        <source>&lt;p&gt;In order to determine if the given &lt;a href=&quot;#SEQUENCE&quot;&gt;sequence&lt;/a&gt; is a&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#GEOMPROG&quot;&gt;geometric progression&lt;/a&gt;, we need to verify if the ratio&lt;/p&gt;&lt;p&gt;between any two consecutive terms is constant.&lt;/p&gt;&lt;p&gt;In this first step, we define&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression defining de distance (like &apos;d = a2/a1&apos;). </comment>
        <translation>&lt;p&gt;In order to determine if the given &lt;a href=&quot;#SEQUENCE&quot;&gt;sequence&lt;/a&gt; is a&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#GEOMPROG&quot;&gt;geometric progression&lt;/a&gt;, we need to verify if the ratio&lt;/p&gt;&lt;p&gt;between any two consecutive terms is constant.&lt;/p&gt;&lt;p&gt;In this first step, we define&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to determine if the given &lt;a href=&quot;#SEQUENCE&quot;&gt;sequence&lt;/a&gt; is an&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#ARITHPROG&quot;&gt;arithmetic progression&lt;/a&gt;, we need to verify if the difference&lt;/p&gt;&lt;p&gt;between any two consecutive terms is constant.&lt;/p&gt;&lt;p&gt;In this first step, we define&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression defining de distance (like &apos;d = a2 - a1&apos;). </comment>
        <translation>&lt;p&gt;In order to determine if the given &lt;a href=&quot;#SEQUENCE&quot;&gt;sequence&lt;/a&gt; is an&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#ARITHPROG&quot;&gt;arithmetic progression&lt;/a&gt;, we need to verify if the difference&lt;/p&gt;&lt;p&gt;between any two consecutive terms is constant.&lt;/p&gt;&lt;p&gt;In this first step, we define&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to find the ratio between&lt;/p&gt;&lt;p&gt;the last two terms of the given &lt;a href=&quot;#SEQUENCE&quot;&gt;sequence&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression defining de distance (like &apos;d = a2/a1&apos;). </comment>
        <translation>&lt;p&gt;We need to find the ratio between&lt;/p&gt;&lt;p&gt;the last two terms of the given &lt;a href=&quot;#SEQUENCE&quot;&gt;sequence&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We need to find the difference between&lt;/p&gt;&lt;p&gt;the last two terms of the given &lt;a href=&quot;#SEQUENCE&quot;&gt;sequence&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression defining de distance (like &apos;d = a2 - a1&apos;). </comment>
        <translation>&lt;p&gt;We need to find the difference between&lt;/p&gt;&lt;p&gt;the last two terms of the given &lt;a href=&quot;#SEQUENCE&quot;&gt;sequence&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If %1 turns out to be equal to the originally defined ratio %2,&lt;/p&gt;&lt;p&gt;the given sequence is a &lt;a href=&quot;#GEOMPROG&quot;&gt;geometric progression&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Otherwise, the given sequence is not a geometric progression.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the variable&apos;s name &apos;d&apos; and %2 is the variable&apos;s name &apos;d_1&apos;.</comment>
        <translation>&lt;p&gt;If %1 turns out to be equal to the originally defined ratio %2,&lt;/p&gt;&lt;p&gt;the given sequence is a &lt;a href=&quot;#GEOMPROG&quot;&gt;geometric progression&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Otherwise, the given sequence is not a geometric progression.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If %1 turns out to be equal to the originally defined difference %2,&lt;/p&gt;&lt;p&gt;the given sequence is an &lt;a href=&quot;#ARITHPROG&quot;&gt;arithmetic progression&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Otherwise, the given sequence is not an arithmetic progression.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the variable&apos;s name &apos;d&apos; and %2 is the variable&apos;s name &apos;d_1&apos;.</comment>
        <translation>&lt;p&gt;If %1 turns out to be equal to the originally defined difference %2,&lt;/p&gt;&lt;p&gt;the given sequence is an &lt;a href=&quot;#ARITHPROG&quot;&gt;arithmetic progression&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Otherwise, the given sequence is not an arithmetic progression.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now we need to find&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression defining de distance (like &apos;d = a2/a1&apos;). </comment>
        <translation>&lt;p&gt;Now we need to find&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now we need to find&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <comment>NOTE: %1 is an expression defining de distance (like &apos;d = a2 - a1&apos;). </comment>
        <translation>&lt;p&gt;Now we need to find&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If %1 turns out to be equal to&lt;/p&gt;&lt;p&gt;the originally defined ratio %2,&lt;/p&gt;&lt;p&gt;we can continue by verifying the ratio&lt;/p&gt;&lt;p&gt;between the next two consecutive terms.&lt;/p&gt;&lt;p&gt;Otherwise, verification will stop because&lt;/p&gt;&lt;p&gt;the &lt;a href=&quot;#SEQUENCE&quot;&gt;sequence&lt;/a&gt; is not a &lt;a href=&quot;#GEOMPROG&quot;&gt;geometric progression&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the variable&apos;s name &apos;d&apos; and %2 is the variable&apos;s name &apos;d_1&apos;.</comment>
        <translation>&lt;p&gt;If %1 turns out to be equal to&lt;/p&gt;&lt;p&gt;the originally defined ratio %2,&lt;/p&gt;&lt;p&gt;we can continue by verifying the ratio&lt;/p&gt;&lt;p&gt;between the next two consecutive terms.&lt;/p&gt;&lt;p&gt;Otherwise, verification will stop because&lt;/p&gt;&lt;p&gt;the &lt;a href=&quot;#SEQUENCE&quot;&gt;sequence&lt;/a&gt; is not a &lt;a href=&quot;#GEOMPROG&quot;&gt;geometric progression&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If %1 turns out to be equal to&lt;/p&gt;&lt;p&gt;the originally defined difference %2,&lt;/p&gt;&lt;p&gt;we can continue by verifying the difference&lt;/p&gt;&lt;p&gt;between the next two consecutive terms.&lt;/p&gt;&lt;p&gt;Otherwise, verification will stop because&lt;/p&gt;&lt;p&gt;the &lt;a href=&quot;#SEQUENCE&quot;&gt;sequence&lt;/a&gt; is not an &lt;a href=&quot;#ARITHPROG&quot;&gt;arithmetic progression&lt;/a&gt;.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the variable&apos;s name &apos;d&apos; and %2 is the variable&apos;s name &apos;d_1&apos;.</comment>
        <translation>&lt;p&gt;If %1 turns out to be equal to&lt;/p&gt;&lt;p&gt;the originally defined difference %2,&lt;/p&gt;&lt;p&gt;we can continue by verifying the difference&lt;/p&gt;&lt;p&gt;between the next two consecutive terms.&lt;/p&gt;&lt;p&gt;Otherwise, verification will stop because&lt;/p&gt;&lt;p&gt;the &lt;a href=&quot;#SEQUENCE&quot;&gt;sequence&lt;/a&gt; is not an &lt;a href=&quot;#ARITHPROG&quot;&gt;arithmetic progression&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardProgressionGeometricInterpolation</name>
    <message>
        <source>Find the nth term of a geometric progression using interpolation</source>
        <translation>Find the nth term of a geometric progression using interpolation</translation>
    </message>
    <message>
        <source>Enter the values for:</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the values for:</translation>
    </message>
    <message>
        <source>and</source>
        <comment>NOTE: This &apos;and&apos; is joining variables &apos;a&apos; and &apos;n&apos;.</comment>
        <translation>and</translation>
    </message>
    <message>
        <source>You must enter a value (ak) for the k-th sequence term.</source>
        <comment>NOTE: error message: the k-th term can&apos;t be empty.</comment>
        <translation>You must enter a value (ak) for the k-th sequence term.</translation>
    </message>
    <message>
        <source>You must enter a value (am) for the m-th sequence term.</source>
        <comment>NOTE: error message: the m-th term can&apos;t be empty.</comment>
        <translation>You must enter a value (am) for the m-th sequence term.</translation>
    </message>
    <message>
        <source>You must enter a value (k) for the index of the k-th term.</source>
        <comment>NOTE: error message: the index k can&apos;t be empty.</comment>
        <translation>You must enter a value (k) for the index of the k-th term.</translation>
    </message>
    <message>
        <source>You must enter a natural value (k) for the index of the k-th term.</source>
        <comment>NOTE: error message: the index k can&apos;t be a fraction, a decimal or a negative number.</comment>
        <translation>You must enter a natural value (k) for the index of the k-th term.</translation>
    </message>
    <message>
        <source>You must enter a value (m) for the index of the m-th term.</source>
        <comment>NOTE: error message: the index m can&apos;t be empty.</comment>
        <translation>You must enter a value (m) for the index of the m-th term.</translation>
    </message>
    <message>
        <source>You must enter a natural value (m) for the index of the m-th term.</source>
        <comment>NOTE: error message: the index m can&apos;t be a fraction, a decimal or a negative number.</comment>
        <translation>You must enter a natural value (m) for the index of the m-th term.</translation>
    </message>
    <message>
        <source>You must enter a value (n) for the index of the term you want to calculate.</source>
        <comment>NOTE: error message: the index of the term to be calculated can&apos;t be empty.</comment>
        <translation>You must enter a value (n) for the index of the term you want to calculate.</translation>
    </message>
    <message>
        <source>You must enter a natural value (n) for the index of the term you want to calculate.</source>
        <comment>NOTE: error message: the index of the term to be calculated can&apos;t be a fraction, a decimal or a negative number.</comment>
        <translation>You must enter a natural value (n) for the index of the term you want to calculate.</translation>
    </message>
    <message>
        <source>Please, enter two different values for %1 and %2.</source>
        <comment>NOTE: %1 is &apos;k&apos; and %2 is &apos;m&apos;.</comment>
        <translation>Please, enter two different values for %1 and %2.</translation>
    </message>
    <message>
        <source>If one term is zero, all the terms will be zero.</source>
        <comment>NOTE: error message: a geometric progression with a zero term.</comment>
        <translation>If one term is zero, all the terms will be zero.</translation>
    </message>
    <message>
        <source>Two terms of different signs an even number of places apart
have no real common ratio: it would be an even root of a negative number.</source>
        <comment>NOTE: error message: two terms of a geometric progression with different signs, m - k even.</comment>
        <translation>Two terms of different signs an even number of places apart
have no real common ratio: it would be an even root of a negative number.</translation>
    </message>
</context>
<context>
    <name>WizardProgressionGeometricInterpolationExplanation</name>
    <message>
        <source>&lt;p&gt;The general term of a &lt;a href=&quot;#GEOMPROG&quot;&gt;geometric progression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;can be found by applying the following formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Therefore, we can find the value of %2&lt;/p&gt;&lt;p&gt;by first finding %3 and then finding %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 is the arithmetic equation, %2 is &quot;an&quot;, %3 is &quot;d&quot; and %4 is &quot;a1&quot;.</comment>
        <translation>&lt;p&gt;The general term of a &lt;a href=&quot;#GEOMPROG&quot;&gt;geometric progression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;can be found by applying the following formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Therefore, we can find the value of %2&lt;/p&gt;&lt;p&gt;by first finding %3 and then finding %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If we apply the above formula to %1 and %2, we obtain&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;&lt;p&gt;If we divide these two equations we obtain:&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;&lt;p&gt;Therefore, we can find %6 by applying the following formula:&lt;/p&gt;&lt;p&gt;%7.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &quot;k&quot;, %2 is &quot;m&quot;, %3, %4, %5 and %7 are equations, and %6 is &quot;d&quot;.</comment>
        <translation>&lt;p&gt;If we apply the above formula to %1 and %2, we obtain&lt;/p&gt;&lt;p&gt;%3,&lt;/p&gt;&lt;p&gt;%4.&lt;/p&gt;&lt;p&gt;If we divide these two equations we obtain:&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;&lt;p&gt;Therefore, we can find %6 by applying the following formula:&lt;/p&gt;&lt;p&gt;%7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now that the value of %1 is known,&lt;/p&gt;&lt;p&gt;we can apply the general formula,&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;in order to find the value of %3.&lt;/p&gt;&lt;p&gt;We will explicitly write %4 as:&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &quot;d&quot;, %2 is the arithmetic equation,%3 is &quot;a1&quot;, %4 is &quot;a1&quot;, and %5 is an equation.</comment>
        <translation>&lt;p&gt;Now that the value of %1 is known,&lt;/p&gt;&lt;p&gt;we can apply the general formula,&lt;/p&gt;&lt;p&gt;%2,&lt;/p&gt;&lt;p&gt;in order to find the value of %3.&lt;/p&gt;&lt;p&gt;We will explicitly write %4 as:&lt;/p&gt;&lt;p&gt;%5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We can finally find %1 by applying the general formula&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We can finally find %1 by applying the general formula&lt;/p&gt;&lt;p&gt;%2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since %1 is even, the root has a second real value:&lt;/p&gt;&lt;p&gt;%2 = -%3 is a common ratio as well.&lt;/p&gt;&lt;p&gt;With it, the general formula&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;&lt;p&gt;gives the second value of %5.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &quot;m - k&quot;, %2 is &quot;d&quot;, %3 is the ratio found first, %4 is an equation and %5 is &quot;an&quot;.</comment>
        <translation>&lt;p&gt;Since %1 is even, the root has a second real value:&lt;/p&gt;&lt;p&gt;%2 = -%3 is a common ratio as well.&lt;/p&gt;&lt;p&gt;With it, the general formula&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;&lt;p&gt;gives the second value of %5.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardProgressionGeometricNTerm</name>
    <message>
        <source>Find the nth term of a geometric progression</source>
        <translation>Find the nth term of a geometric progression</translation>
    </message>
    <message>
        <source>You must enter a value (a1) for the first term in the sequence.</source>
        <comment>NOTE: error message.</comment>
        <translation>You must enter a value (a1) for the first term in the sequence.</translation>
    </message>
    <message>
        <source>You must enter a value (d) for the ratio between terms.</source>
        <comment>NOTE: error message.</comment>
        <translation>You must enter a value (d) for the ratio between terms.</translation>
    </message>
    <message>
        <source>The ratio (d) can&apos;t be zero.</source>
        <comment>NOTE: error message.</comment>
        <translation>The ratio (d) can&apos;t be zero.</translation>
    </message>
    <message>
        <source>You must enter a value (n) for the index of the term you want to calculate.</source>
        <comment>NOTE: error message: the index of the term to be calculated can&apos;t be empty.</comment>
        <translation>You must enter a value (n) for the index of the term you want to calculate.</translation>
    </message>
    <message>
        <source>You must enter a natural value (n) for the index of the term you want to calculate.</source>
        <comment>NOTE: error message: the index of the term to be calculated can&apos;t be a fraction or a decimal number.</comment>
        <translation>You must enter a natural value (n) for the index of the term you want to calculate.</translation>
    </message>
    <message>
        <source>Numeric overflow has occurred. Try with a smaller value.</source>
        <comment>NOTE: error message.</comment>
        <translation>Numeric overflow has occurred. Try with a smaller value.</translation>
    </message>
    <message>
        <source>Enter the values for: </source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the values for: </translation>
    </message>
    <message>
        <source>and</source>
        <comment>NOTE: This &apos;and&apos; is joining variables &apos;d&apos; and &apos;n&apos;.</comment>
        <translation>and</translation>
    </message>
    <message>
        <source>(where %1</source>
        <comment>NOTE: %1 is &apos;a&apos;. The fact that there is only an opening parenthesis is not an error, so don&apos;t include the closing parenthesis when translating.</comment>
        <translation>(where %1</translation>
    </message>
</context>
<context>
    <name>WizardProgressionGeometricNTermExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the nth term of a &lt;a href=&quot;#GEOMPROG&quot;&gt;geometric progression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;we need to apply the following formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the nth term of a &lt;a href=&quot;#GEOMPROG&quot;&gt;geometric progression&lt;/a&gt;&lt;/p&gt;&lt;p&gt;we need to apply the following formula:&lt;/p&gt;&lt;p&gt;%1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardSelectionWidget</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message numerus="yes">
        <source>There are %n related worksheets from which you can use data for new worksheet.
Please select empty worksheet if you do not want to use the data.</source>
        <comment>NOTE: %n is the number of worksheets</comment>
        <translation>
            <numerusform>There is %n related worksheet from which you can use data for new worksheet.
Please select empty worksheet if you do not want to use the data.</numerusform>
            <numerusform>There are %n related worksheets from which you can use data for new worksheet.
Please select empty worksheet if you do not want to use the data.</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty Worksheet</source>
        <translation>Empty Worksheet</translation>
    </message>
</context>
<context>
    <name>WizardStatistic</name>
    <message>
        <source>Add new data point</source>
        <translation>Add new data point</translation>
    </message>
    <message>
        <source>Remove this data point</source>
        <translation>Remove this data point</translation>
    </message>
    <message>
        <source>The sample must have at least 2 values.</source>
        <translation>The sample must have at least 2 values.</translation>
    </message>
    <message>
        <source>Enter the sample values:</source>
        <comment>NOTE: &apos;Enter&apos; is in imperative mood, and should be translated accordingly.</comment>
        <translation>Enter the sample values:</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>WizardStatisticExplanation</name>
    <message>
        <source>&lt;center&gt;&lt;p&gt;The value %1 has been simplified to value %2.&lt;/p&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;p&gt;The value %1 has been simplified to value %2.&lt;/p&gt;&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>WizardStatisticMean</name>
    <message>
        <source>Mean of a data set</source>
        <translation>Mean of a data set</translation>
    </message>
</context>
<context>
    <name>WizardStatisticMeanExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the mean %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to add up all the values and divide the sum&lt;/p&gt;&lt;p&gt;by the number of values in the data set.&lt;/p&gt;&lt;p&gt;In our example, there are %2 elements in the data set.&lt;/p&gt;</source>
        <comment>%1 is &quot;m&quot;, %2 is the number of values in the data set.</comment>
        <translation>&lt;p&gt;In order to find the mean %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we need to add up all the values and divide the sum&lt;/p&gt;&lt;p&gt;by the number of values in the data set.&lt;/p&gt;&lt;p&gt;In our example, there are %2 elements in the data set.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardStatisticMedian</name>
    <message>
        <source>Median of a data set</source>
        <translation>Median of a data set</translation>
    </message>
</context>
<context>
    <name>WizardStatisticMedianExplanation</name>
    <message>
        <source>&lt;p&gt;In order to calculate the &lt;a href=&quot;#MEDIAN&quot;&gt;median&lt;/a&gt; %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to sort the sample values.&lt;/p&gt;&lt;p&gt;Then, depending on the number of values, we can find the median.&lt;/p&gt;</source>
        <comment>NOTE: &apos;sort&apos; refers to putting the values in ascending order.</comment>
        <translation>&lt;p&gt;In order to calculate the &lt;a href=&quot;#MEDIAN&quot;&gt;median&lt;/a&gt; %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to sort the sample values.&lt;/p&gt;&lt;p&gt;Then, depending on the number of values, we can find the median.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the &lt;a href=&quot;#MEDIAN&quot;&gt;median&lt;/a&gt; %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;sample values need to be in order, as they are in this case.&lt;/p&gt;&lt;p&gt;Then, depending on the number of values, we can find the median.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to calculate the &lt;a href=&quot;#MEDIAN&quot;&gt;median&lt;/a&gt; %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;sample values need to be in order, as they are in this case.&lt;/p&gt;&lt;p&gt;Then, depending on the number of values, we can find the median.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If the sample has an odd number of values,&lt;/p&gt;&lt;p&gt;then the median %1 value is the one in the middle of the sample;&lt;/p&gt;&lt;p&gt;if the sample has an even number of values,&lt;/p&gt;&lt;p&gt;then the median value is the &lt;a href=&quot;#MEAN&quot;&gt;mean&lt;/a&gt;&lt;/p&gt;&lt;p&gt;of the two values in the middle of the sample.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &apos;M&apos;.</comment>
        <translation>&lt;p&gt;If the sample has an odd number of values,&lt;/p&gt;&lt;p&gt;then the median %1 value is the one in the middle of the sample;&lt;/p&gt;&lt;p&gt;if the sample has an even number of values,&lt;/p&gt;&lt;p&gt;then the median value is the &lt;a href=&quot;#MEAN&quot;&gt;mean&lt;/a&gt;&lt;/p&gt;&lt;p&gt;of the two values in the middle of the sample.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, there are %1 values&lt;/p&gt;&lt;p&gt;and %2 is an odd number.&lt;/p&gt;&lt;p&gt;Therefore, the median is the value in the middle: %3.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the number of values. %3 is the median value.</comment>
        <translation>&lt;p&gt;In our example, there are %1 values&lt;/p&gt;&lt;p&gt;and %2 is an odd number.&lt;/p&gt;&lt;p&gt;Therefore, the median is the value in the middle: %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In our example, there are %1 values&lt;/p&gt;&lt;p&gt;and %2 is an even number.&lt;/p&gt;&lt;p&gt;Therefore, the median is the mean of %3 and %4.&lt;/p&gt;</source>
        <comment>NOTE: %1 and %2 are the number of values. %3 and %4 are 2 numbers.</comment>
        <translation>&lt;p&gt;In our example, there are %1 values&lt;/p&gt;&lt;p&gt;and %2 is an even number.&lt;/p&gt;&lt;p&gt;Therefore, the median is the mean of %3 and %4.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardStatisticMode</name>
    <message>
        <source>Mode of a data set</source>
        <translation>Mode of a data set</translation>
    </message>
</context>
<context>
    <name>WizardStatisticModeExplanation</name>
    <message>
        <source>&lt;p&gt;It is easier to calculate the &lt;a href=&quot;#MODE&quot;&gt;mode&lt;/a&gt; %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;if we first sort the sample values.&lt;/p&gt;</source>
        <comment>NOTE: &apos;sort&apos; refers to putting the values in ascending order.</comment>
        <translation>&lt;p&gt;It is easier to calculate the &lt;a href=&quot;#MODE&quot;&gt;mode&lt;/a&gt; %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;if we first sort the sample values.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;It is easier to calculate the &lt;a href=&quot;#MODE&quot;&gt;mode&lt;/a&gt; %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;when sample values are in order, as they are in this case.&lt;/p&gt;</source>
        <translation>&lt;p&gt;It is easier to calculate the &lt;a href=&quot;#MODE&quot;&gt;mode&lt;/a&gt; %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;when sample values are in order, as they are in this case.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The mode %1 is the list of values that occur more often in the sample.&lt;/p&gt;</source>
        <comment>%1 is &quot;M&quot;.</comment>
        <translation>&lt;p&gt;The mode %1 is the list of values that occur more often in the sample.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;In our example, there are %n values that occur more often.&lt;/p&gt;</source>
        <comment>NOTE: %n is the number of values.</comment>
        <translation>
            <numerusform>&lt;p&gt;In our example, there is %n value that occur more often.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;In our example, there are %n values that occur more often.&lt;/p&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardStatisticRange</name>
    <message>
        <source>Range of a data set</source>
        <translation>Range of a data set</translation>
    </message>
</context>
<context>
    <name>WizardStatisticRangeExplanation</name>
    <message>
        <source>&lt;p&gt;In order to calculate the &lt;a href=&quot;#RANGE&quot;&gt;range&lt;/a&gt; %1 of the sample,&lt;/p&gt;&lt;p&gt;we first need to sort the sample values.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &quot;R&quot;. &apos;sort&apos; refers to putting the values in ascending order.</comment>
        <translation>&lt;p&gt;In order to calculate the &lt;a href=&quot;#RANGE&quot;&gt;range&lt;/a&gt; %1 of the sample,&lt;/p&gt;&lt;p&gt;we first need to sort the sample values.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to calculate the &lt;a href=&quot;#RANGE&quot;&gt;range&lt;/a&gt; %1 of the sample,&lt;/p&gt;&lt;p&gt;sample values need to be in order, as they are in this case.&lt;/p&gt;</source>
        <comment>%1 is &quot;R&quot;.</comment>
        <translation>&lt;p&gt;In order to calculate the &lt;a href=&quot;#RANGE&quot;&gt;range&lt;/a&gt; %1 of the sample,&lt;/p&gt;&lt;p&gt;sample values need to be in order, as they are in this case.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Since the values are already in ascending order,&lt;/p&gt;&lt;p&gt;we can find the range %1 as the difference between&lt;/p&gt;&lt;p&gt;the last and the first value.&lt;/p&gt;</source>
        <comment>NOTE: %1 is &quot;R&quot;.</comment>
        <translation>&lt;p&gt;Since the values are already in ascending order,&lt;/p&gt;&lt;p&gt;we can find the range %1 as the difference between&lt;/p&gt;&lt;p&gt;the last and the first value.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardStatisticStdDev</name>
    <message>
        <source>Standard Deviation of a data set</source>
        <translation>Standard Deviation of a data set</translation>
    </message>
</context>
<context>
    <name>WizardStatisticStdDevExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href=&quot;#STD_DEVIATION&quot;&gt;standard deviation&lt;/a&gt; %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to calculate its &lt;a href=&quot;#VARIANCE&quot;&gt;variance&lt;/a&gt; %2,&lt;/p&gt;&lt;p&gt;and in order to calculate the variance&lt;/p&gt;&lt;p&gt;we first need to calculate the &lt;a href=&quot;#MEAN&quot;&gt;mean&lt;/a&gt; %3.&lt;/p&gt;</source>
        <comment>%1 is &quot;S&quot;, %2 is &quot;V&quot; and %3 is &quot;m&quot;.</comment>
        <translation>&lt;p&gt;In order to find the &lt;a href=&quot;#STD_DEVIATION&quot;&gt;standard deviation&lt;/a&gt; %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to calculate its &lt;a href=&quot;#VARIANCE&quot;&gt;variance&lt;/a&gt; %2,&lt;/p&gt;&lt;p&gt;and in order to calculate the variance&lt;/p&gt;&lt;p&gt;we first need to calculate the &lt;a href=&quot;#MEAN&quot;&gt;mean&lt;/a&gt; %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now that we know the value of the variance %1,&lt;/p&gt;&lt;p&gt;we can calculate the standard deviation %2&lt;/p&gt;&lt;p&gt;by applying the following formula:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</source>
        <comment>%1 is &quot;V&quot;, %2 is &quot;S&quot; and %3 is the standard deviation formula.</comment>
        <translation>&lt;p&gt;Now that we know the value of the variance %1,&lt;/p&gt;&lt;p&gt;we can calculate the standard deviation %2&lt;/p&gt;&lt;p&gt;by applying the following formula:&lt;/p&gt;&lt;p&gt;%3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardStatisticVariance</name>
    <message>
        <source>Variance of a data set</source>
        <translation>Variance of a data set</translation>
    </message>
</context>
<context>
    <name>WizardStatisticVarianceExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href=&quot;#VARIANCE&quot;&gt;variance&lt;/a&gt; %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to calculate its &lt;a href=&quot;#MEAN&quot;&gt;mean&lt;/a&gt; %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In order to find the &lt;a href=&quot;#VARIANCE&quot;&gt;variance&lt;/a&gt; %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to calculate its &lt;a href=&quot;#MEAN&quot;&gt;mean&lt;/a&gt; %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now that we know the value of the mean %1,&lt;/p&gt;&lt;p&gt;we can calculate the variance %2&lt;/p&gt;&lt;p&gt;by applying the following formula:&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;&lt;p&gt;where %4 represents the sample values,&lt;/p&gt;&lt;p&gt;and %5 is the number of values in the sample.&lt;/p&gt;</source>
        <comment>%1 is &quot;m&quot;, %2 is &quot;V&quot;, %3 is the variation formula, %4 is &quot;sk&quot; and %5 is &quot;n&quot;.</comment>
        <translation>&lt;p&gt;Now that we know the value of the mean %1,&lt;/p&gt;&lt;p&gt;we can calculate the variance %2&lt;/p&gt;&lt;p&gt;by applying the following formula:&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;&lt;p&gt;where %4 represents the sample values,&lt;/p&gt;&lt;p&gt;and %5 is the number of values in the sample.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WizardStatisticVariation</name>
    <message>
        <source>Variation of a data set</source>
        <translation>Variation of a data set</translation>
    </message>
    <message>
        <source>The coefficient of variation is undefined,
since the mean of the data set is equal to 0.</source>
        <translation>The coefficient of variation is undefined,
since the mean of the data set is equal to 0.</translation>
    </message>
</context>
<context>
    <name>WizardStatisticVariationExplanation</name>
    <message>
        <source>&lt;p&gt;In order to find the &lt;a href=&quot;#VARIATION&quot;&gt;coefficient of variation&lt;/a&gt; %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to calculate its &lt;a href=&quot;#MEAN&quot;&gt;mean&lt;/a&gt; %2,&lt;/p&gt;&lt;p&gt;then calculate its &lt;a href=&quot;#VARIANCE&quot;&gt;variance&lt;/a&gt; %3,&lt;/p&gt;&lt;p&gt;then calculate its &lt;a href=&quot;#STD_DEVIATION&quot;&gt;standard deviation&lt;/a&gt; %4,&lt;/p&gt;&lt;p&gt;and finally find the coefficient of variation %5.&lt;/p&gt;</source>
        <comment>%1 is &quot;CV&quot;, %2 is &quot;m&quot;, %3 is &quot;V&quot;, %4 is &quot;S&quot; and %5 is &quot;CV&quot;.</comment>
        <translation>&lt;p&gt;In order to find the &lt;a href=&quot;#VARIATION&quot;&gt;coefficient of variation&lt;/a&gt; %1 of a &lt;a href=&quot;#DATA_SET&quot;&gt;data set&lt;/a&gt;,&lt;/p&gt;&lt;p&gt;we first need to calculate its &lt;a href=&quot;#MEAN&quot;&gt;mean&lt;/a&gt; %2,&lt;/p&gt;&lt;p&gt;then calculate its &lt;a href=&quot;#VARIANCE&quot;&gt;variance&lt;/a&gt; %3,&lt;/p&gt;&lt;p&gt;then calculate its &lt;a href=&quot;#STD_DEVIATION&quot;&gt;standard deviation&lt;/a&gt; %4,&lt;/p&gt;&lt;p&gt;and finally find the coefficient of variation %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now that we know the value of the standard deviation %1,&lt;/p&gt;&lt;p&gt;we can calculate the coefficient of variation %2&lt;/p&gt;&lt;p&gt;by applying the following formula:&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <comment>%1 is &quot;S&quot;, %2 is &quot;CV&quot; and %3 is the variation formula.</comment>
        <translation>&lt;p&gt;Now that we know the value of the standard deviation %1,&lt;/p&gt;&lt;p&gt;we can calculate the coefficient of variation %2&lt;/p&gt;&lt;p&gt;by applying the following formula:&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The coefficient of variation %1 is the standard deviation %2&lt;/p&gt;&lt;p&gt;divided by the mean %3.&lt;/p&gt;&lt;p&gt;In our example the mean is equal to 0,&lt;/p&gt;&lt;p&gt;and a number can not be divided by zero:&lt;/p&gt;&lt;p&gt;the coefficient of variation of this data set is undefined.&lt;/p&gt;</source>
        <comment>%1 is &quot;CV&quot;, %2 is &quot;S&quot; and %3 is &quot;m&quot;.</comment>
        <translation>&lt;p&gt;The coefficient of variation %1 is the standard deviation %2&lt;/p&gt;&lt;p&gt;divided by the mean %3.&lt;/p&gt;&lt;p&gt;In our example the mean is equal to 0,&lt;/p&gt;&lt;p&gt;and a number can not be divided by zero:&lt;/p&gt;&lt;p&gt;the coefficient of variation of this data set is undefined.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
