// What the structural equality of trees looks at, kept without a copy of the tree.
#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class Node_Object;

// The record of a tree as it stood: for each node, in pre-order, what
// EqualTrees compares (type, sign, child count, the leaf texts and the few
// flags of other types). Step loops keep earlier trees to compare later
// ones with; a record costs one array where a copy costs a node, a text
// record and a link set per node, and it equals a tree exactly when
// EqualTrees would find the tree equal to a copy made at the time.
class TreeShape
{
public:
    TreeShape() = default;
    // The record of a copy of tree and its descendants (not its following
    // siblings); a null tree, or one of no copied type, gives an empty record.
    explicit TreeShape(const Node_Object *tree);
    // The same record, made with room for a tree of like's size (the tree
    // a loop fed before this one, say; null: a line of school algebra).
    TreeShape(const Node_Object *tree, const TreeShape *like);
    // A record that goes hands its buffers on to the next one made. Inline:
    // most records that go were moved from and have nothing to give, and
    // the call cost more than the test.
    ~TreeShape()
    {
        if (entries.capacity() != 0)
            GiveRoom();
    }
    TreeShape(const TreeShape &) = default;
    TreeShape(TreeShape &&) noexcept = default;
    TreeShape &operator=(const TreeShape &) = default;
    TreeShape &operator=(TreeShape &&) noexcept = default;
    // The record of tree as the step checks compare trees: each container
    // of one part (brackets, a sum, an undefined holder) gives way to that
    // part with their two signs multiplied, and the minus sign of each
    // factor of a product, quotient or fraction goes to that node. Two trees
    // that differ only in what tidying changes have equal records.
    // Its NodeCount is not kept.
    static TreeShape Untidied(const Node_Object *tree);
    // The same, made from a record of the tree (not an untidied one): a
    // check that compares only now and then keeps the plain record, which
    // other loops of the pass can share, and untidies it when it compares.
    static TreeShape Untidied(const TreeShape &record);
    bool IsEmpty() const { return empty; }
    // Every number of the recorded tree had a value not below zero and a
    // text of digits and points alone, so re-reading the numbers' values
    // from their texts (Node_Object::UpdateValuesRecursive, which a problem's new
    // line does to the line it copies) leaves the tree as recorded. False
    // for an empty record and for an untidied one.
    bool SurvivesValueUpdate() const;
    // A copy of the recorded tree had the tree's own shape: every container's
    // count field and linked children were the children a copy keeps.
    bool CopiedWhole() const { return linksAsCopied; }

    // EqualTrees of the recorded tree and tree.
    bool Equals(const Node_Object *tree) const;
    // EqualTrees of the two recorded trees.
    bool operator==(const TreeShape &other) const;
    // earlier.Equals(the tree this record was made of, as it stood then),
    // without the tree: one walk where Equals and a new record take two.
    bool SameTreeAs(const TreeShape &earlier) const;
    // The number of nodes of the recorded tree, leaves' parts included.
    int NodeCount() const { return nodes; }
    // A short picture of the recorded tree for a log: each node's sign and
    // type name, a leaf's text, the parts in brackets ("null" for an empty
    // record; nodes deeper than twelve levels show as "...").
    QString Sketch() const;

private:
    // Letters and most numbers are this short: their text is kept in the
    // entry itself, and only a longer one goes to the record's text buffer.
    static constexpr int kShortText = 4;
    // Plain data, zeroed when it is taken: a record fills each entry where
    // it stands, with no call per entry.
    struct Entry
    {
        int type;
        int childCount; // the node's own count field
        int chain;      // the children linked below it (none for a leaf)
        int flag;       // a literal's special mark, a radical's shown index
        // An int, not a char: an entry without padding compares as its bytes.
        int sign;
        // A leaf's text, a function's name: in shortText (the rest zero)
        // when it has at most kShortText characters, else a stretch of texts.
        int textStart;
        int textLength;
        ushort shortText[kShortText];
    };
    struct Pool;
    // The spare buffers of this thread; null once they are gone.
    static Pool *ThreadPool();
    // Buffers for a new record with room for this many entries and text
    // characters, those of a record gone when there are any.
    void TakeRoom(std::size_t entryRoom, std::size_t textRoom);
    // Hands the entries' buffer to this thread's spare ones, if they take it.
    void GiveRoom();
    // Leaves a new entry's bytes as they are: the room of a record is
    // made in one step and each entry zeroed when it is taken, where a
    // growing buffer built each entry one by one twice over.
    template <typename Item>
    struct LeftAsIs : std::allocator<Item>
    {
        template <typename Other>
        struct rebind
        {
            using other = LeftAsIs<Other>;
        };
        LeftAsIs() = default;
        template <typename Other>
        LeftAsIs(const LeftAsIs<Other> &) noexcept
        {
        }
        template <typename Into, typename... Args>
        void construct(Into *place, Args &&...args)
        {
            if constexpr (sizeof...(Args) == 0)
                ::new (static_cast<void *>(place)) Into;
            else
                ::new (static_cast<void *>(place)) Into(std::forward<Args>(args)...);
        }
    };
    using Entries = std::vector<Entry, LeftAsIs<Entry>>;
    // Room for twice the entries beyond the filled ones.
    void GrowEntries();
    // The next entry, all zero.
    Entry &NextEntry();
    // The next entry, with node's type and sign.
    Entry &NewEntry(const Node_Object *node);
    // Drops the room beyond the filled entries: a record is done.
    void EndRecord() { entries.resize(filled); }
    // The text and mark of a number or a letter, for Append and Record alike.
    void FillNumberOrLetter(Entry &entry, const Node_Object *node);
    void NoteValue(const Node_Object *node);
    void Append(const Node_Object *node);
    void AppendText(Entry &entry, const ushort *text, int length);
    void AppendLongText(Entry &entry, const ushort *text, int length);
    void AppendText(Entry &entry, const QString &text);
    const ushort *TextOf(const Entry &entry) const;
    bool TextIs(const Entry &entry, const QString &text) const;
    void Record(const Node_Object *node);
    void RecordUntidied(const Node_Object *node);
    void CopyUntidied(const TreeShape &record, std::size_t &index);
    bool Matches(const Node_Object *node, std::size_t &index) const;
    QString SketchFrom(std::size_t &index, int depth) const;

    // Room beyond the filled entries while the record is made.
    Entries entries;
    std::size_t filled = 0;
    std::vector<ushort> texts;
    bool empty = true;
    // Every recorded container's count field and linked children were its
    // copied children (not kept for an untidied record).
    bool linksAsCopied = false;
    // A recorded number had a value below zero (set for every untidied
    // record, which SurvivesValueUpdate does not answer for).
    bool negativeValue = false;
    int nodes = 0;
};
