<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CachedTexts</name>
    <message>
        <source>Two sides</source>
        <translation>Dos lados</translation>
    </message>
    <message>
        <source>Two sides</source>
        <comment>NOTE: of a triangle.</comment>
        <translation>Dos catetos</translation>
    </message>
    <message numerus="yes">
        <source>%n side(s)</source>
        <translation>
            <numerusform>%Ln lado</numerusform>
            <numerusform>%Ln lados</numerusform>
        </translation>
    </message>
</context>
</TS>
