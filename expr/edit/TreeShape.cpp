// What the structural equality of trees looks at, kept without a copy of the tree.
#include "expr/edit/TreeShape.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

// The types a copy keeps: a copy leaves out a node of any other code, with
// its subtree, and counts the children it made.
bool Copied(const Node_Object *node)
{
    return node->type >= 1 && node->type < NodeType::Count;
}

// Buffers kept for more than this many entries or characters are freed
// instead: a record of a rare large tree does not stay behind.
constexpr std::size_t kLargestKept = 256;
// Spare buffers of each kind a thread keeps at most.
constexpr std::size_t kSpareBuffers = 16;

// The pool is gone at the thread's end; a record dropped after it frees its
// buffers itself.
thread_local bool poolGone = false;

template <typename Buffer>
void TakeSpare(std::vector<Buffer> &spare, Buffer &buffer)
{
    if (spare.empty())
        return;
    buffer = std::move(spare.back());
    spare.pop_back();
    buffer.clear();
}

template <typename Buffer>
void GiveSpare(std::vector<Buffer> &spare, Buffer &buffer)
{
    if (buffer.capacity() == 0 || buffer.capacity() > kLargestKept || spare.size() >= kSpareBuffers)
        return;
    spare.push_back(std::move(buffer));
}

int CountCopied(const Node_Object *node)
{
    int count = 1;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (Copied(child))
            count += CountCopied(child);
    }
    return count;
}

} // namespace

namespace {

// Copies a text of at most four characters into an entry's zeroed short
// text, character by character: nearly every leaf has one, and std::copy of
// a length only known here called memmove for each.
inline void CopyShortText(ushort *into, const ushort *text, int length)
{
    switch (length) {
    case 4:
        into[3] = text[3];
        [[fallthrough]];
    case 3:
        into[2] = text[2];
        [[fallthrough]];
    case 2:
        into[1] = text[1];
        [[fallthrough]];
    case 1:
        into[0] = text[0];
        [[fallthrough]];
    default:
        break;
    }
}

} // namespace

// The entry is new: its short text is all zero. Inline, as are the
// helpers below: a tree's leaves are most of its nodes, and a call for each
// cost more than filling its entry.
inline void TreeShape::AppendText(Entry &entry, const ushort *text, int length)
{
    static_assert(kShortText == 4, "CopyShortText takes at most four characters");
    entry.textLength = length;
    if (length <= kShortText) {
        CopyShortText(entry.shortText, text, length);
        return;
    }
    AppendLongText(entry, text, length);
}

// Out of line: few leaves have a longer text, and the buffer's insert inlined
// made the leaf helpers too large to inline themselves.
void TreeShape::AppendLongText(Entry &entry, const ushort *text, int length)
{
    entry.textStart = static_cast<int>(texts.size());
    texts.insert(texts.end(), text, text + length);
}

// constData, not utf16: a text read from raw data is not copied to end it.
inline void TreeShape::AppendText(Entry &entry, const QString &text)
{
    AppendText(entry, reinterpret_cast<const ushort *>(text.constData()), text.size());
}

// Out of line: nearly every record fits the room it was made with.
void TreeShape::GrowEntries()
{
    entries.resize(std::max<std::size_t>(32, 2 * entries.size()));
}

// The buffer stands ready beyond the filled entries: emplace_back was a call
// for each node, and the entry is zeroed in a few wide stores.
inline TreeShape::Entry &TreeShape::NextEntry()
{
    if (filled == entries.size())
        GrowEntries();
    Entry &entry = entries[filled++];
    std::memset(static_cast<void *>(&entry), 0, sizeof(Entry));
    return entry;
}

// Filled in place: the steps record a tree after nearly every pass.
inline TreeShape::Entry &TreeShape::NewEntry(const Node_Object *node)
{
    Entry &entry = NextEntry();
    entry.type = node->type;
    entry.sign = node->sign;
    return entry;
}

// A number's or a letter's text, and a letter's special mark.
inline void TreeShape::FillNumberOrLetter(Entry &entry, const Node_Object *node)
{
    if (node->type == NodeType::Literal) {
        auto *literal = static_cast<const Literal_Object *>(node);
        entry.flag = literal->special;
        AppendText(entry, literal->text);
    } else {
        AppendText(entry, static_cast<const Value_Object *>(node)->text);
    }
}

// Notes a number whose value is below zero (see SurvivesValueUpdate). Apart
// from FillNumberOrLetter, which Append shares and which grew too large to
// inline with it; without a branch, since nearly every value is zero or more.
inline void TreeShape::NoteValue(const Node_Object *node)
{
    negativeValue |=
        node->type == NodeType::Value && static_cast<const Value_Object *>(node)->value < 0;
}

// Kept in step with EqualTrees: a leaf's children are not compared, a
// composite's count field and its linked children are. The count fields are
// set by the caller. A short text goes into its entry, a longer one into
// one buffer of the record, in the order of the entries: a record is copied
// and dropped without touching a shared string.
void TreeShape::Append(const Node_Object *node)
{
    Entry &entry = NewEntry(node);
    auto *editable = const_cast<Node_Object *>(node);
    switch (node->type) {
    case NodeType::Literal:
    case NodeType::Value:
        FillNumberOrLetter(entry, node);
        break;
    case NodeType::Trig:
        AppendText(entry, editable->String());
        break;
    case NodeType::Root:
        entry.flag = editable->ShowLastChild();
        break;
    default:
        break;
    }
}

const ushort *TreeShape::TextOf(const Entry &entry) const
{
    return entry.textLength <= kShortText ? entry.shortText : texts.data() + entry.textStart;
}

// Value_Object::UpdateValue keeps a number's sign and text unless the value
// it ends with is below zero: that value is either the one the number had
// or the one read from its text, and a text of digits and points reads as
// zero or more. The texts are read here, from the record, rather than while
// it is made: few records are asked.
bool TreeShape::SurvivesValueUpdate() const
{
    if (empty || negativeValue)
        return false;
    for (const Entry &entry : entries) {
        if (entry.type != NodeType::Value)
            continue;
        const ushort *text = TextOf(entry);
        for (int i = 0; i < entry.textLength; ++i) {
            if (text[i] != '.' && static_cast<ushort>(text[i] - '0') > 9)
                return false;
        }
    }
    return true;
}

bool TreeShape::TextIs(const Entry &entry, const QString &text) const
{
    if (entry.textLength != text.size())
        return false;
    const ushort *own = TextOf(entry);
    const QChar *data = text.constData();
    for (int i = 0; i < entry.textLength; ++i) {
        if (own[i] != data[i].unicode())
            return false;
    }
    return true;
}

namespace {

// Two records are equal when their entries are equal field by field (a long
// text's start follows from the entries before it) and so are their text
// buffers. An entry has no padding, so equal runs of entries are equal runs
// of bytes: one memcmp where a loop compared each entry field by field (the
// step loops compare a whole record with the one before after nearly every
// pass).
template <typename Items>
bool SameItems(const Items &a, const Items &b)
{
    using Item = typename Items::value_type;
    static_assert(std::has_unique_object_representations_v<Item>,
                  "an item compared as bytes must have no padding");
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Item)) == 0);
}

} // namespace

// The step loops record a tree after nearly every pass and drop most
// records soon after: the buffer of one goes to the next, not back to the
// heap. Few records hold a long text: their text buffers are not kept.
struct TreeShape::Pool
{
    ~Pool() { poolGone = true; }
    std::vector<Entries> entries;
};

TreeShape::Pool *TreeShape::ThreadPool()
{
    if (poolGone)
        return nullptr;
    thread_local Pool pool;
    return &pool;
}

void TreeShape::TakeRoom(std::size_t entryRoom, std::size_t textRoom)
{
    if (Pool *pool = ThreadPool())
        TakeSpare(pool->entries, entries);
    // Room at once, for the entries to be filled in place.
    entries.resize(entryRoom);
    if (textRoom > 0)
        texts.reserve(textRoom);
}

void TreeShape::GiveRoom()
{
    if (Pool *pool = ThreadPool())
        GiveSpare(pool->entries, entries);
}

TreeShape::TreeShape(const Node_Object *tree) : TreeShape(tree, nullptr) {}

TreeShape::TreeShape(const Node_Object *tree, const TreeShape *like)
{
    if (!tree || !Copied(tree))
        return;
    empty = false;
    linksAsCopied = true;
    TakeRoom(like ? like->entries.size() + 8 : 32, like ? like->texts.size() : 0);
    Record(tree);
    EndRecord();
}

TreeShape TreeShape::Untidied(const Node_Object *tree)
{
    TreeShape shape;
    if (!tree || !Copied(tree))
        return shape;
    shape.empty = false;
    shape.negativeValue = true;
    // Room for a line of school algebra; a larger tree grows the buffers.
    shape.TakeRoom(32, 0);
    shape.RecordUntidied(tree);
    shape.EndRecord();
    return shape;
}

// The tree as its copy stands: the copy's count field is the number of
// children copied. The nodes are counted and the links checked on the way.
// The entry of a number or a letter is filled here rather than by Append:
// they are most of the nodes, and the call and the switch cost more than
// filling their entry.
void TreeShape::Record(const Node_Object *node)
{
    const int type = node->type;
    if (type == NodeType::Value || type == NodeType::Literal) {
        FillNumberOrLetter(NewEntry(node), node);
        NoteValue(node);
        ++nodes;
        // A copy keeps a leaf's children, which no comparison looks at.
        for (const Node_Object *child = node->firstChild; child; child = child->next) {
            if (Copied(child))
                nodes += CountCopied(child);
        }
        return;
    }
    // Every other type but these records only its type and sign (and,
    // below, its children).
    if (type == NodeType::Trig || type == NodeType::Root)
        Append(node);
    else
        NewEntry(node);
    ++nodes;
    if (CategoryOfType(type) == NodeCategory::Leaf) {
        for (const Node_Object *child = node->firstChild; child; child = child->next) {
            if (Copied(child))
                nodes += CountCopied(child);
        }
        return;
    }
    const std::size_t at = filled - 1;
    int copied = 0;
    int linked = 0;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        ++linked;
        if (!Copied(child))
            continue;
        ++copied;
        // Half the nodes of a line are numbers and letters without parts:
        // their entry is filled here, without a call each.
        if ((child->type == NodeType::Value || child->type == NodeType::Literal) &&
            !child->firstChild) {
            FillNumberOrLetter(NewEntry(child), child);
            NoteValue(child);
            ++nodes;
            continue;
        }
        Record(child);
    }
    Entry &entry = entries[at];
    entry.childCount = copied;
    entry.chain = copied;
    if (node->childCount != linked || linked != copied)
        linksAsCopied = false;
}

// The record of the copy after it was untidied bottom-up: the parts first,
// then the container of one part gives way, then a product takes the signs
// of its factors. A part is untidied before its container, so what stands
// in a dissolved container's place is never dissolved again, and a product
// standing there has taken its factors' signs already.
void TreeShape::RecordUntidied(const Node_Object *node)
{
    const bool leaf = node->Category() == NodeCategory::Leaf;
    int copied = 0;
    const Node_Object *only = nullptr;
    if (!leaf) {
        for (const Node_Object *child = node->firstChild; child; child = child->next) {
            if (Copied(child)) {
                ++copied;
                only = child;
            }
        }
    }
    if (copied == 1 && (node->type == NodeType::Parenthesis || node->type == NodeType::Plus ||
                        node->type == NodeType::Undefined)) {
        const std::size_t at = filled;
        RecordUntidied(only);
        entries[at].sign = node->sign == entries[at].sign ? '+' : '-';
        return;
    }
    Append(node);
    if (leaf)
        return;
    const std::size_t at = filled - 1;
    const bool takesSigns = node->type == NodeType::Multiply || node->type == NodeType::Dive ||
                            node->type == NodeType::Divide;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!Copied(child))
            continue;
        const std::size_t part = filled;
        RecordUntidied(child);
        if (takesSigns && entries[part].sign == '-') {
            entries[part].sign = '+';
            entries[at].sign = entries[at].sign == '-' ? '+' : '-';
        }
    }
    entries[at].childCount = copied;
    entries[at].chain = copied;
}

TreeShape TreeShape::Untidied(const TreeShape &record)
{
    TreeShape shape;
    if (record.empty)
        return shape;
    shape.empty = false;
    shape.negativeValue = true;
    shape.TakeRoom(record.entries.size(), record.texts.size());
    std::size_t index = 0;
    shape.CopyUntidied(record, index);
    shape.EndRecord();
    return shape;
}

// RecordUntidied read from a record: an entry's recorded children are the
// node's copied children (none for a leaf), and a container that gives way
// has no text, so the long texts stay in the order RecordUntidied appends
// them.
void TreeShape::CopyUntidied(const TreeShape &record, std::size_t &index)
{
    const Entry &source = record.entries[index++];
    const int copied = source.chain;
    if (copied == 1 && (source.type == NodeType::Parenthesis || source.type == NodeType::Plus ||
                        source.type == NodeType::Undefined)) {
        const std::size_t at = filled;
        CopyUntidied(record, index);
        entries[at].sign = source.sign == entries[at].sign ? '+' : '-';
        return;
    }
    const std::size_t at = filled;
    Entry &entry = NextEntry();
    entry.type = source.type;
    entry.sign = source.sign;
    entry.flag = source.flag;
    AppendText(entry, record.TextOf(source), source.textLength);
    const bool takesSigns = source.type == NodeType::Multiply || source.type == NodeType::Dive ||
                            source.type == NodeType::Divide;
    for (int child = 0; child < copied; ++child) {
        const std::size_t part = filled;
        CopyUntidied(record, index);
        if (takesSigns && entries[part].sign == '-') {
            entries[part].sign = '+';
            entries[at].sign = entries[at].sign == '-' ? '+' : '-';
        }
    }
    entries[at].childCount = copied;
    entries[at].chain = copied;
}

bool TreeShape::Matches(const Node_Object *node, std::size_t &index) const
{
    if (index >= entries.size())
        return false;
    const Entry &entry = entries[index++];
    if (entry.type != node->type || entry.sign != node->sign)
        return false;
    // Compared in place, as Append reads them: no text is copied.
    switch (node->type) {
    case NodeType::Literal: {
        auto *literal = static_cast<const Literal_Object *>(node);
        if (entry.flag != int(literal->special) || !TextIs(entry, literal->text))
            return false;
        break;
    }
    case NodeType::Value:
        if (!TextIs(entry, static_cast<const Value_Object *>(node)->text))
            return false;
        break;
    case NodeType::Trig:
        if (entry.flag != 0 || !TextIs(entry, const_cast<Node_Object *>(node)->String()))
            return false;
        break;
    case NodeType::Root:
        if (entry.flag != int(const_cast<Node_Object *>(node)->ShowLastChild()) ||
            entry.textLength != 0)
            return false;
        break;
    default:
        break;
    }
    if (node->Category() == NodeCategory::Leaf)
        return true;
    if (entry.childCount != node->childCount)
        return false;
    int chain = 0;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        ++chain;
    if (chain != entry.chain)
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!Matches(child, index))
            return false;
    }
    return true;
}

bool TreeShape::Equals(const Node_Object *tree) const
{
    if (!tree || empty)
        return !tree && empty;
    std::size_t index = 0;
    return Matches(tree, index) && index == entries.size();
}

bool TreeShape::operator==(const TreeShape &other) const
{
    return empty == other.empty && SameItems(entries, other.entries) &&
           SameItems(texts, other.texts);
}

// With the links as the copy's, Matches would walk the tree in the order the
// entries were recorded and compare each node's entry field by field.
bool TreeShape::SameTreeAs(const TreeShape &earlier) const
{
    return !empty && !earlier.empty && linksAsCopied && SameItems(entries, earlier.entries) &&
           SameItems(texts, earlier.texts);
}

QString TreeShape::Sketch() const
{
    if (empty)
        return QStringLiteral("null");
    std::size_t index = 0;
    return SketchFrom(index, 0);
}

QString TreeShape::SketchFrom(std::size_t &index, int depth) const
{
    const Entry &entry = entries[index++];
    QString text;
    if (depth > 12) {
        text = QStringLiteral("...");
    } else {
        text = QChar::fromLatin1(static_cast<char>(entry.sign)) + NodeTypeName(entry.type);
        if (CategoryOfType(entry.type) == NodeCategory::Leaf)
            text += QLatin1Char(' ') + QString::fromUtf16(TextOf(entry), entry.textLength);
    }
    QStringList parts;
    for (int child = 0; child < entry.chain; ++child)
        parts << SketchFrom(index, depth + 1);
    if (depth <= 12 && !parts.isEmpty())
        text += QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
    return text;
}
