// One displayed and editable expression: a line of a problem, a wizard input, a scratch tree.
#pragma once

#include "expr/Frame.h"
#include "expr/LineOrigin.h"
#include "expr/LineStep.h"
#include "expr/NodePool.h"
#include "expr/SizeRecord.h"
#include "expr/edit/KeyInput.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

class LineHost;
class LineStyle;
class Node_Object;
class QPainter;
class Symbol_Object;

// The line owns its expression tree (root), the snapshot, the clipboard copy,
// the wrapping copy, the shared minus glyph and its explanation steps. The
// cursor and selection fields are references into those trees.
class Tree_Object : public Frame
{
public:
    // A line at (x, y). Without a root the expression is the empty line: one
    // undefined operator with the text " ". A given root is taken over: the
    // line becomes the owner of all its nodes and the cursor goes into it.
    Tree_Object(int x, int y, LineStyle *style, LineHost *host, Node_Object *root);
    ~Tree_Object() override;
    // A pass copies its line for every step and trial and drops most of the
    // copies again: their memory is recycled as the nodes' is.
    static void *operator new(std::size_t size) { return NodePool::Allocate(size); }
    static void operator delete(void *memory, std::size_t size) { NodePool::Release(memory, size); }

    // --- The line and its page -------------------------------------------
    // The line is the current line of its page's problem.
    bool IsActive() const;
    // The ways up to the main window: its font and colour tables.
    QFont NodeFont(int entry) const;
    QColor NodePenColor(int entry) const;
    QColor NodeTextColor() const;
    // With a page and update set, the page redraws the line.
    void Repaint(bool update);
    // The minus glyph drawn in front of every '-' node of the line. Made
    // when first asked for: the engine makes many lines it never draws.
    Symbol_Object *MinusGlyph();

    // --- Display ---------------------------------------------------------
    // Measures the whole line and takes the geometry it needs.
    void Measure() override;
    // Moves the frame; with a root the nodes are arranged from (x, y).
    void MoveTo(int x, int y) override;
    // Fills the selection and paints the expression at the line's origin.
    void Paint(QPainter *painter) override;
    // Puts the cursor where the click at (x, y) falls.
    void ClickAt(int x, int y) override;
    // Switches the main window's selection actions after a selection change.
    void SelectionChanged(int, int) override;
    // Selects the items whose boxes meet the dragged rectangle.
    void SelectInRect(bool update, QRect rectangle);
    // Highlights the target of explanation step `step` of the explained
    // line on line, for a panel placed as given; the whole line when that
    // step is missing.
    static void HighlightStepTarget(Tree_Object *explained, Tree_Object *line, int step,
                                    PanelPlacement placement);
    // Shows node as selected on line, with its minus or plus sign as asked.
    static void HighlightNode(Node_Object *node, Tree_Object *line, bool markMinus, bool markPlus);
    // The walks of the whole line over its items, operator signs and minus
    // glyphs, at size level 0, keeping their running values in the line.
    void MeasureRow(Node_Object *node);
    void ArrangeRow(Node_Object *node, int x, int baseline);
    void PaintRow(Node_Object *node, QPainter *painter, int x, int baseline);
    // Paints the expression with (x, y) as the left end of its baseline.
    void PaintAt(QPainter *painter, int x, int y);
    // Paint for the page's view: what lies beyond the exposed rectangle (in
    // the painter's coordinates) left or right is passed over, so a key on a
    // long line costs what can be seen. Painting done for its marks and
    // positions (selection, step highlights, printing) paints everything.
    void PaintExposed(QPainter *painter, const QRect &exposed);
    // An empty placeholder before a negative term, left behind where the
    // cursor was, goes away.
    void DropLeadingPlaceholder();
    // The cursor to the end of the line's last item.
    void PlaceCursorAtEnd();
    // The cursor to the end of the last item of item (a row of a system).
    void PlaceCursorAtEnd(Node_Object *item);

    // --- Link operations -------------------------------------------------
    // ReplaceBy plus cursor care: the cursor follows a replaced leaf or box
    // into its replacement. With deleteOld only old itself is deleted.
    void ReplaceNode(Node_Object *old, Node_Object *replacement, bool deleteOld);
    // Deletes a subtree that is no longer linked into the line, after the
    // line has forgotten every reference into it; a cursor inside it goes
    // into heir (or the root when heir is null).
    void ReleaseSubtree(Node_Object *node, Node_Object *heir);
    // The line's whole expression becomes tree, a tree linked nowhere else
    // whose nodes the line owns. Unlike a part replaced inside the line, the
    // new expression keeps its own sign: -3/4 put over the empty line stays
    // negative. The old expression goes with all its nodes; a cursor in it
    // goes into tree.
    void TakeTree(Node_Object *tree);
    // Empties the selection and clears all marks of the line.
    void ClearMarks();
    // Clears the marks of a subtree; for the root also the selection state.
    void ClearMarksBelow(Node_Object *node);
    // Marks a whole subtree selected.
    void MarkSubtree(Node_Object *node);
    // A selection that the edit actions can work on: both ends selected.
    bool HasSelection();
    // Keeps a deep copy of the expression and its cursor node for undo.
    void TakeSnapshot();
    // Copies the selection ends of another tree of the same shape onto this one.
    void MapSelectionFrom(Node_Object *node, Node_Object *other);

    // --- Selection, clipboard and insertion commands -----------------------
    // The selection ends from the marks below node; called with the root.
    void SelectRange(Node_Object *node);
    // Prepares the selection start for deletion by Backspace.
    void AdjustSelectionStart();
    // Places the cursor after a mouse selection and takes placeholders at
    // the ends out of it.
    void FinishMouseSelection();
    // The type code of the smallest node holding the whole selection below
    // node (the root when null); 0 for none.
    int SelectionTopType(Node_Object *node = nullptr);
    // The selection below node holds no set symbol.
    bool SelectionValid(Node_Object *node);
    // The internal clipboard becomes a copy of the selection (message 70
    // when the selection cannot be copied).
    void CopySelectionToClipboard();
    // Inserts a copy of the internal clipboard's tree at the cursor or over
    // the selection.
    void PasteTree();
    // Editor commands 1 to 40 of the toolbar and the Insert menu.
    void InsertObject(int code);
    // Puts a copy of the selection into the new node (taken over) in place
    // of the selection: into its first part with selectionFirst, else its last.
    void WrapSelection(Node_Object *node, bool selectionFirst);
    // A product whose first factor is negative carries the minus itself.
    void NormalizeProductSigns(Node_Object *node);
    // Switches the main window's Cut and Copy for the line's selection.
    void UpdateSelectionActions();

    // --- Cursor ----------------------------------------------------------
    // Puts the cursor at the start of the first node of a subtree that can hold it.
    void PlaceCursorIn(Node_Object *node);
    // Puts the cursor on the first empty placeholder of a subtree.
    void CursorToPlaceholder(Node_Object *node, bool &found);
    // The cursor lies in the subtree (also when the line has no cursor node).
    bool CursorWithin(Node_Object *node) const;
    // The cursor stands at the very start or the very end of its line.
    bool IsCursorAtLineEdge();
    // The cursor stands at the very start of its line (before a minus
    // written in front of it).
    bool IsCursorAtLineStart();
    // The subtree holds a comma literal.
    bool ContainsCommaLiteral(Node_Object *node) const;
    // Puts the cursor node's position at its end or start.
    void SetCursorAtEdge(bool atEnd);
    // Whether the cursor stands at the end of its node (the root takes the
    // cursor when there is none).
    bool IsCursorAtEnd();
    // The current node follows the cursor: a leaf's parent, else the node.
    void UpdateCursorLeftNode();
    // The root, or in a system the equation that holds the cursor.
    void FindCurrentLine();
    // One step left or right through the tree; select is the keyboard
    // selection's variant.
    void MoveCursorLeft(bool select);
    void MoveCursorRight(bool select);
    // Between the parts of fractions, logarithms, powers, radicals, the
    // equations of a system and the rows of a matrix.
    void MoveCursorUp();
    void MoveCursorDown();
    // From a composite cursor node into its first part, at its end or start.
    void MoveCursorToEnd();
    void MoveCursorToStart();
    // End and Home; with Alt the end or start of the current part only.
    void MoveCursorToLineEnd(KeyInput key);
    void MoveCursorToLineStart(KeyInput key);
    // Typing the closing bracket of kind 0 '(', 1 '[', 2 '{' with the cursor
    // at the end of such a bracket's content leaves the bracket; true when
    // the cursor moved.
    bool StepOverClosingBracket(int kind);
    // The cursor to the end of the last node below subtree (the cursor
    // node when subtree is null).
    void CursorToEndDeep(Node_Object *subtree);
    // The top of the part that holds node: the node just below the innermost
    // fraction, radical, bracket, power, logarithm, absolute value, function
    // or matrix row, else the root.
    Node_Object *TopOfPart(Node_Object *node);

    // --- Keys ------------------------------------------------------------
    // One key press: what concerns the whole line, then the cursor node.
    void HandleKey(KeyInput key);
    // The comma while a topic wizard owns the page: dropped on the right
    // side of an equation, else handled as any key.
    void TypeComma(KeyInput key);
    // Backspace, Delete, Tab and Backtab; other keys go to the cursor node.
    void HandleEditingKey(KeyInput key);
    // Moves a selection end off a factor written next to its neighbour
    // without a multiplication sign, before the selection is deleted.
    void TrimSelectionEnds();
    // After Shift with a selection key: the selection ends from the marks.
    void CompleteKeySelection();
    // The insertion logic for a key that the node under the cursor passed on.
    // False when a refusal put a copy of the line back in place of the tree:
    // no node the caller held is left, and none may be touched.
    bool InsertInput(KeyInput key);
    // A minus typed on the empty operand of a sum, product or division.
    void NegateEmptyOperand(Node_Object *placeholder);
    // A new operator or relation of the type code placed at the cursor;
    // codes without such a node insert nothing. False when the line was put
    // back after a refusal, as for InsertInput.
    bool MakeRelationSymbol(int type);
    // The key rule for operands typed side by side: when node stands in an
    // undefined operator holding exactly two operands, the pair becomes a
    // product. True when there was no pair or the product was made; false
    // when a refusal put the line back (node is then gone).
    bool JoinPairAsProduct(Node_Object *node);
    // L(R(a, b), c), a second relation typed after a first, becomes R(a, L(b, c)).
    void NestDoubleInequality();
    // Takes ownership of a new structure (bracket, fraction, power, radical,
    // function, logarithm, mixed number, matrix, line list) and puts it at
    // the cursor; a node that cannot go there is destroyed. False when the
    // line was put back after a refusal, as for InsertInput.
    bool InsertStructure(Node_Object *node);
    // A leaf standing alone as a line gets an undefined operator above it.
    void WrapLoneOperand();

    // --- Insertion primitives --------------------------------------------
    // Places a new node at the cursor by precedence; true when the node was
    // not used (the caller destroys it), false when it is in the tree.
    bool InsertAtCursor(Node_Object *node);
    // Settles the current node after an insertion; true when it refused
    // (message 4) and node is left where it was put.
    bool RemoveCurrent(Node_Object *node);
    // The current node rises one level above its parent operator.
    void RaiseCurrent();
    // Links operand into container beside the cursor's child.
    void AppendOperand(Node_Object *operand, Node_Object *container);
    // Links a new placeholder into container as AppendOperand does; a minus
    // typed before it (nextTermNegative) becomes its sign.
    void AppendPlaceholder(Node_Object *container);
    // The current node is an undefined operator: node takes its place and its operands.
    void FillUndefined(Node_Object *node);
    // A new undefined holder takes slot's place, then node fills it; true
    // when it refused (node not used).
    bool WrapForInsert(Node_Object *slot, Node_Object *node);

    // --- Tidying ---------------------------------------------------------
    // Checks and cleans the subtree in node before anything is computed from
    // it; false, after a message, when the expression is incomplete.
    bool Tidy(Node_Object *&node);
    // Removes redundant brackets and containers and moves minus signs
    // outward; returns what now stands in node's place (null when removed).
    Node_Object *TidyParentheses(Node_Object *node, bool keepTop);
    // The same; sets changed when the tidy took a container away, added one
    // or moved a sign, and leaves it as it is otherwise.
    Node_Object *TidyParentheses(Node_Object *node, bool keepTop, bool &changed);
    // Puts a division sign that stands directly in a product into brackets.
    void BracketDivisionsInProducts(Node_Object *&node);
    // Editor commands 31, 32, 33: one, two or three lines.
    void SetLineCount(int command);

    // --- Fields, in declaration order ------------------------------------
    LineHost *host;   // not owned; null for scratch trees and lines of no page
    LineStyle *style; // not owned; may be null
    SizeRecord size;
    Node_Object *snapshot = nullptr; // owned until the undo ring takes it
    Node_Object *snapshotCursor = nullptr;
    bool snapshotAtEnd = false;
    bool clickPending = false;
    bool selecting = false;
    Node_Object *selectionStart = nullptr;
    Node_Object *selectionEnd = nullptr;
    Node_Object *clipboard = nullptr; // owned
    QRect selectionRect;              // dragged with the mouse
    QRect selectionBounds;            // bounding rectangle of the selected nodes
    QPoint clickPoint;
    Node_Object *root = nullptr; // owned: the expression
    Node_Object *currentNode = nullptr;
    Node_Object *cursorNode = nullptr;
    int reservedInt1 = 0;
    int reservedInt2 = 0;
    int margin = 1;
    int itemGap = 1;
    int runX = 0;
    int runBaseline = 0;
    // Mixed from every box, sign and node of the latest measuring: a
    // measuring that found the same boxes leaves the last placing standing.
    quint64 layoutSignature = 0;
    // Where the latest placing put the line's baseline, and the layout
    // signature it placed; zero once anything put nodes elsewhere.
    int placedX = 0;
    int placedBaseline = 0;
    quint64 placedSignature = 0;
    // While PaintExposed paints: the columns of the page that are exposed.
    int paintLeft = 0;
    int paintRight = 0;
    bool paintBounded = false;
    int runWidth = 0;
    int runAscent = 0;
    int runDescent = 0;
    int maxAscent = 0;
    int maxDescent = 0;
    int itemCount = 0;
    int stepLevel = 0;
    bool selectionMarked = false;  // deleting the selection also removes the minus in front
    bool nextTermNegative = false; // '-' was typed: the next new term is negative
    bool reservedFlag = false;
    bool deleteAgain = false;
    bool replacingSelection = false;
    // Set by every refusal of the insertion primitives, so that an
    // insertion refused deep in the settling, after the tree was already
    // changed, can put the line back.
    bool insertionRefused = false;
    Node_Object *wrapCopy = nullptr; // owned while the selection is wrapped
    Node_Object *currentLine = nullptr;
    bool printing = false;
    Node_Object *dragAnchor = nullptr;
    // How this line was obtained from the previous one, step by step.
    std::vector<std::unique_ptr<LineStep>> explanations;
    LineOrigin origin; // the command that made the line, for the worksheet file
    // While a pass works on a subtree cut out of this line: the subtree's
    // old parent and old previous sibling, so that steps recorded on it find
    // their place in the line. Both null otherwise.
    Node_Object *detachedParent = nullptr;
    Node_Object *detachedPrevious = nullptr;

private:
    std::unique_ptr<Symbol_Object> minusGlyph; // see MinusGlyph

    // Line-start and line-end positions of the current line.
    void CursorToLineEdge(bool atEnd);
    void FindSnapshotCursor(Node_Object *node, Node_Object *copy);
    // Forgets every reference of the line to a node that is about to be
    // deleted; a cursor on it goes into the replacement, or into the root.
    void DropReferencesTo(Node_Object *node, Node_Object *replacement);
    // The only child takes the node's place and the node alone is deleted.
    Node_Object *Dissolve(Node_Object *node, bool childKeepsSign);
    // Dissolve with the signs multiplied: −(−x) is x, −(x) is −x.
    Node_Object *DissolveSigned(Node_Object *node);
    // A new pair of parentheses takes the node's place and sign; the node goes inside.
    Node_Object *BracketAround(Node_Object *node);
    // A new empty line after or before the cursor's line: the expression
    // becomes a system, or the system gets one more line.
    void AddSystemLine();
    // The cursor onto a line of a system: an empty line itself, else its end.
    void PlaceCursorOnLine(Node_Object *line);

    // The steps of InsertAtCursor. Each that returns a bool returns what
    // InsertAtCursor does: true when node was not used.
    // A new line for a system that holds a relation while the cursor's line
    // is none, or a system meeting a relation with systems switched off:
    // true after the message.
    bool RefusesSystemLine(Node_Object *node);
    // node is a line list: the expression becomes a system, or the system
    // gets a new empty line.
    bool InsertSystemLine(Node_Object *node);
    // A second relation the current line does not take: true after the message.
    bool RefusesSecondRelation(Node_Object *node);
    // The caret stands between two factors written side by side: the
    // invisible multiplication goes first. True when the insertion then
    // started again, with its result in unused; a fraction, radical or power
    // moves the cursor onto the left factor's end instead.
    bool StartedAgainBetweenFactors(Node_Object *node, bool &unused);
    // node takes the cursor node's place and the cursor node goes inside.
    bool PlaceAboveCursor(Node_Object *node, Node_Object *cursor, bool atEnd);
    // node goes beside the current node: it splits the part at the cursor,
    // wraps the current node or takes it in.
    bool PlaceBesideCurrent(Node_Object *node, Node_Object *cursor, Node_Object *current,
                            bool atEnd);
    bool SplitAtCursor(Node_Object *node, Node_Object *cursor, bool atEnd);
    // node takes the current node in as its child, at the root (atRoot) or
    // in the current node's place.
    bool AdoptCurrent(Node_Object *node, Node_Object *current, bool atRoot);
    // node continues the current node: only a new placeholder goes in.
    bool ContinueCurrent(Node_Object *current, bool atEnd);

    // One turn of the TidyParentheses walk: the node that now stands in the
    // place, and whether the walk goes on with it.
    struct TidyTurn
    {
        Node_Object *node = nullptr;
        bool goOn = false;
    };
    // The steps of TidyParentheses, with its keepTop and changed.
    // A node of two or more children: each child is tidied, and the minus of
    // a factor goes to its product or fraction.
    Node_Object *TidyChildren(Node_Object *node, bool keepTop, bool &changed);
    // A bracket around a container.
    TidyTurn TidyBracket(Node_Object *node, bool keepTop, bool &changed);
    // The same, for a bracket that has a parent.
    TidyTurn TidyBracketInPlace(Node_Object *node, bool keepTop, bool &changed);
    // Every other node of one child, a bracket around a leaf included.
    TidyTurn TidyLoneChild(Node_Object *node, bool keepTop, bool &changed);
};
