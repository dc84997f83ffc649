/*
 * Reads a builder page's layout from the window's "builder" content and runs the drag-and-drop
 * board every builder shares. `readBuilderLayout` checks every key and control reference and turns
 * them into a `BuilderLayout` while the page is being built. `BuilderPage` then wires the mouse
 * events of each piece array and the option clicks. A drag centres the piece on the pointer. A
 * drop on the board snaps the piece to the nearest free slot, and a drop elsewhere may send it
 * back to its pile or home. `SlotState` holds one piece kind per slot, 0 when empty. Locking pages
 * write it and disable the piece on each drop. Recounting pages rebuild it from every piece's
 * position. Choosing a target resets the board before the subclass shows the target.
 */
#include "builderpage.h"

#include "frame/pointers.h"
#include "platform/color.h"
#include "platform/content.h"
#include "platform/contentreader.h"
#include "platform/random.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <initializer_list>

namespace quillon {

namespace {

const QString kOptions = QStringLiteral("Option1");
const QString kLabels = QStringLiteral("Label7");

// Reads the "builder" object of a window's content; every fault names the file, the line and the field.
class BuilderReader : public ql::ContentReader {
public:
    explicit BuilderReader(const ql::WindowContent& content)
        : ql::ContentReader(content, QStringLiteral("builder")), content_(content)
    {
    }

    // Any number of twips: corners and offsets may lie outside the window.
    ql::Twips twips(const QJsonValue& v, const QString& field) const { return static_cast<ql::Twips>(number(v, field)); }

    // [x, y] in twips.
    std::pair<ql::Twips, ql::Twips> pair(const QJsonValue& v, const QString& field) const
    {
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != 2)
            fail(field, QStringLiteral("not [Left, Top]"));
        return {twips(a[0], field), twips(a[1], field)};
    }

    // "Shape1(3)" or "Shape1", which must be a control of the window.
    ControlRef control(const QJsonValue& v, const QString& field) const
    {
        // The optional index has at most five digits, and anything above 32767 is refused so that
        // it fits an `int16_t`. A name with no index refers to the control itself, with
        // `kNoIndex`.
        static const QRegularExpression key(QStringLiteral(R"(^([A-Za-z_][A-Za-z0-9_]*)(?:\((\d{1,5})\))?$)"));
        const QRegularExpressionMatch m = key.match(text(v, field));
        if (!m.hasMatch() || (m.hasCaptured(2) && m.captured(2).toInt() > 32767))
            fail(field, QStringLiteral("\"%1\" is not a control name").arg(v.toString()));
        ControlRef ref{m.captured(1), m.hasCaptured(2) ? static_cast<int16_t>(m.captured(2).toInt()) : ql::kNoIndex};
        requireControl(field, ref);
        return ref;
    }

    void requireControl(const QString& field, const ControlRef& ref) const
    {
        // Each reference is checked against the window's own content, so a misnamed control is
        // reported where it is read.
        if (!content_.find(ql::controlKey(ref.name, ref.index)))
            fail(field, QStringLiteral("%1 is not a control of the window").arg(ql::controlKey(ref.name, ref.index)));
    }

private:
    const ql::WindowContent& content_;
};

std::vector<SlotCorner> readSlots(const BuilderReader& r, const QJsonValue& v, const QString& window, int depth);

PieceArray readPieces(const BuilderReader& r, const QJsonValue& v, const QString& field)
{
    if (!v.isObject())
        r.fail(field, QStringLiteral("not an object"));
    const QJsonObject o = v.toObject();
    r.onlyKeys(o, field, {"array", "last", "designed", "kind", "kinds", "pile", "home", "homeFirst", "offset"});
    PieceArray p;
    p.array = r.text(r.required(o, field, "array"), field + QStringLiteral(".array"));
    // `last` is the highest index of the array, so the array has `last + 1` pieces.
    p.last = static_cast<int16_t>(r.whole(r.required(o, field, "last"), field + QStringLiteral(".last"), 0, 32767));
    p.designed = o.value(QLatin1String("designed")).toBool(false);
    if (o.contains(QLatin1String("designed")) && !o.value(QLatin1String("designed")).isBool())
        r.fail(field + QStringLiteral(".designed"), QStringLiteral("not true or false"));
    // Exactly one of `kind` and `kinds` must be present.
    if (o.contains(QLatin1String("kind")) == o.contains(QLatin1String("kinds")))
        r.fail(field, QStringLiteral("give either \"kind\" or \"kinds\""));
    if (o.contains(QLatin1String("kind"))) {
        // A single kind is shared by every piece of the array, as `pieceKind` shows.
        p.kinds.push_back(static_cast<int16_t>(r.whole(o.value(QLatin1String("kind")), field + QStringLiteral(".kind"), 1, 32767)));
    } else {
        const QJsonArray kinds = o.value(QLatin1String("kinds")).toArray();
        if (kinds.size() != p.last + 1)
            r.fail(field + QStringLiteral(".kinds"), QStringLiteral("needs one kind for each of the %1 pieces").arg(p.last + 1));
        for (const QJsonValue& k : kinds)
            p.kinds.push_back(static_cast<int16_t>(r.whole(k, field + QStringLiteral(".kinds"), 1, 32767)));
    }
    // A "pile" is an offset from the bank where every piece returns. A "home" gives each piece `i`
    // its own control, `homeFirst + i`, with an optional offset from it.
    if (o.contains(QLatin1String("pile")) == o.contains(QLatin1String("home")))
        r.fail(field, QStringLiteral("give either \"pile\" or \"home\""));
    if (o.contains(QLatin1String("pile"))) {
        std::tie(p.pileLeft, p.pileTop) = r.pair(o.value(QLatin1String("pile")), field + QStringLiteral(".pile"));
    } else {
        p.home = r.text(o.value(QLatin1String("home")), field + QStringLiteral(".home"));
        // The upper bound keeps `homeFirst + last` within 32767.
        p.homeFirst = static_cast<int16_t>(r.whole(o.value(QLatin1String("homeFirst")), field + QStringLiteral(".homeFirst"), 0, 32767 - p.last));
        if (o.contains(QLatin1String("offset")))
            std::tie(p.pileLeft, p.pileTop) = r.pair(o.value(QLatin1String("offset")), field + QStringLiteral(".offset"));
        for (int16_t i = 0; i <= p.last; ++i)
            r.requireControl(field + QStringLiteral(".home"), {p.home, static_cast<int16_t>(p.homeFirst + i)});
    }
    r.requireControl(field + QStringLiteral(".array"), {p.array, 0});
    // Designed arrays must already hold every element from 1 to `last`. Other arrays have only
    // element 0, and `Form_Load` loads their copies.
    if (p.designed) {
        for (int16_t i = 1; i <= p.last; ++i)
            r.requireControl(field + QStringLiteral(".designed"), {p.array, i});
    }
    return p;
}

// The slots: a list of corners, a grid rule, or another builder's slots moved by an offset.
std::vector<SlotCorner> readSlots(const BuilderReader& r, const QJsonValue& v, const QString& window, int depth)
{
    const QString field = QStringLiteral("slots");
    std::vector<SlotCorner> corners;
    if (v.isArray()) {
        for (const QJsonValue& corner : v.toArray()) {
            const auto [left, top] = r.pair(corner, field);
            corners.push_back({left, top});
        }
    } else if (v.isObject() && v.toObject().contains(QLatin1String("grid"))) {
        const QJsonObject o = v.toObject();
        r.onlyKeys(o, field, {"grid"});
        const QJsonObject g = o.value(QLatin1String("grid")).toObject();
        const QString gf = field + QStringLiteral(".grid");
        r.onlyKeys(g, gf, {"left", "top", "step", "columns", "count"});
        const ql::Twips left = r.twips(r.required(g, gf, "left"), gf + QStringLiteral(".left"));
        const ql::Twips top = r.twips(r.required(g, gf, "top"), gf + QStringLiteral(".top"));
        const ql::Twips step = r.twips(r.required(g, gf, "step"), gf + QStringLiteral(".step"));
        const int columns = r.whole(r.required(g, gf, "columns"), gf + QStringLiteral(".columns"), 1, 1000);
        const int count = r.whole(r.required(g, gf, "count"), gf + QStringLiteral(".count"), 1, 1000);
        // Place p: column p mod columns, row p div columns, no gap between places.
        for (int p = 0; p < count; ++p)
            corners.push_back({left + step * static_cast<float>(p % columns), top + step * static_cast<float>(p / columns)});
    } else if (v.isObject() && v.toObject().contains(QLatin1String("like"))) {
        const QJsonObject o = v.toObject();
        r.onlyKeys(o, field, {"like", "offset"});
        const QString other = r.text(o.value(QLatin1String("like")), field + QStringLiteral(".like"));
        // Self-reference is refused directly. Longer cycles, such as A like B like A, end when
        // `depth` passes 4.
        if (other == window || depth > 4)
            r.fail(field + QStringLiteral(".like"), QStringLiteral("names itself"));
        const auto [dx, dy] = r.pair(r.required(o, field, "offset"), field + QStringLiteral(".offset"));
        const ql::WindowContent& otherContent = ql::windowContent(other);
        if (otherContent.builder.isEmpty())
            r.fail(field + QStringLiteral(".like"), QStringLiteral("%1 has no builder").arg(other));
        const BuilderReader otherReader(otherContent);
        // The other window's slots are read with its own reader, so its faults name its own file.
        // Offsets add up along a chain of "like" references.
        for (SlotCorner c : readSlots(otherReader, otherContent.builder.value(field), other, depth + 1))
            corners.push_back({c.left + dx, c.top + dy});
    } else {
        r.fail(field, QStringLiteral("not a list of corners, a grid or a \"like\""));
    }
    if (corners.empty())
        r.fail(field, QStringLiteral("no slots"));
    return corners;
}

} // namespace

void builderContentFault(const QString& window, const QString& field, const QString& what)
{
    // The fault is reported through the window's builder reader, so it names the same file as the
    // layout faults.
    ql::ContentReader(ql::windowContent(window), QStringLiteral("builder")).fail(field, what);
}

BuilderLayout readBuilderLayout(const QString& window) { return readBuilderLayout(ql::windowContent(window)); }

BuilderLayout readBuilderLayout(const ql::WindowContent& content)
{
    const QString& window = content.name;
    const QJsonObject& o = content.builder;
    const BuilderReader r(content);
    if (o.isEmpty())
        r.fail(QStringLiteral("builder"), QStringLiteral("is missing"));
    // Keys are checked at the top level, with an empty field path.
    r.onlyKeys(o, {}, {"board", "bank", "pieces", "slotSize", "slots", "hides", "draw", "drawFirst", "drawTimer",
                   "instruction", "instructionEnd", "targets"});
    BuilderLayout l;
    l.board = r.control(r.required(o, {}, "board"), QStringLiteral("board"));
    l.bank = r.control(r.required(o, {}, "bank"), QStringLiteral("bank"));
    const QJsonValue pieces = r.required(o, {}, "pieces");
    if (!pieces.isArray() || pieces.toArray().isEmpty())
        r.fail(QStringLiteral("pieces"), QStringLiteral("not a list of piece arrays"));
    for (qsizetype i = 0; i < pieces.toArray().size(); ++i)
        l.pieces.push_back(readPieces(r, pieces.toArray().at(i), QStringLiteral("pieces[%1]").arg(i)));
    l.slotSize = r.twips(r.required(o, {}, "slotSize"), QStringLiteral("slotSize"));
    l.corners = readSlots(r, r.required(o, {}, "slots"), window, 0);
    const QJsonValue hides = r.required(o, {}, "hides");
    if (!hides.isArray())
        r.fail(QStringLiteral("hides"), QStringLiteral("not a list of labels"));
    for (const QJsonValue& h : hides.toArray())
        l.hides.push_back(r.control(h, QStringLiteral("hides")));
    l.draw = static_cast<int16_t>(r.whole(r.required(o, {}, "draw"), QStringLiteral("draw"), 1, 1000));
    if (o.contains(QLatin1String("drawFirst")))
        l.drawFirst = static_cast<int16_t>(r.whole(o.value(QLatin1String("drawFirst")), QStringLiteral("drawFirst"), 0, 1000));
    // Every option that may be drawn at start, `Option1(drawFirst)` to `Option1(drawFirst + draw -
    // 1)`, must exist.
    for (int16_t k = 0; k < l.draw; ++k)
        r.requireControl(QStringLiteral("draw"), {kOptions, static_cast<int16_t>(l.drawFirst + k)});
    if (o.contains(QLatin1String("drawTimer"))) {
        l.drawTimer = r.text(o.value(QLatin1String("drawTimer")), QStringLiteral("drawTimer"));
        r.requireControl(QStringLiteral("drawTimer"), {l.drawTimer, ql::kNoIndex});
    }
    l.instruction = r.text(r.required(o, {}, "instruction"), QStringLiteral("instruction"));
    if (o.contains(QLatin1String("instructionEnd")))
        l.instructionEnd = r.text(o.value(QLatin1String("instructionEnd")), QStringLiteral("instructionEnd"));
    // The instruction text is written into `Label7(0)` by `chooseTarget`.
    r.requireControl(QStringLiteral("instruction"), {kLabels, 0});
    if (o.contains(QLatin1String("targets"))) {
        const QJsonValue targets = o.value(QLatin1String("targets"));
        if (!targets.isArray())
            r.fail(QStringLiteral("targets"), QStringLiteral("not a list"));
        l.targets = targets.toArray();
        // Options `0` to `n - 1` must exist and option `n` must not. Together these tie the count
        // of targets to the count of options.
        for (int16_t i = 0; i < static_cast<int16_t>(l.targets.size()); ++i)
            r.requireControl(QStringLiteral("targets"), {kOptions, i});
        if (content.find(ql::controlKey(kOptions, static_cast<int16_t>(l.targets.size()))))
            r.fail(QStringLiteral("targets"), QStringLiteral("one entry is needed for each option"));
    }
    return l;
}

BuilderPage::BuilderPage(QString className, BuilderVariant variant, OffBoard offBoard)
    : PageWindow(className), variant_(variant), offBoard_(offBoard), layout_(readBuilderLayout(className))
{
    // One zero per slot, so every slot starts empty.
    SlotState.assign(layout_.corners.size(), 0);
    for (int g = 0; g < static_cast<int>(layout_.pieces.size()); ++g) {
        const QString& array = layout_.pieces[static_cast<size_t>(g)].array;
        // The group index is captured in each handler, so the same `Piece` lookup works for every
        // array.
        on(array + QStringLiteral("_MouseMove"), [this, g](int16_t i, const ql::MouseArgs& a) { pieceMouseMove(g, i, a); });
        on(array + QStringLiteral("_MouseUp"), [this, g](int16_t i, const ql::MouseArgs&) { pieceMouseUp(g, i); });
    }
    onIndexed(kOptions + QStringLiteral("_Click"), [this](int16_t i) { chooseTarget(i); });
    if (!layout_.drawTimer.isEmpty())
        onPlain(layout_.drawTimer + QStringLiteral("_Timer"), [this] {
            // The timer is disabled right after drawing, so the target is drawn only once.
            drawStartingTarget();
            timer(layout_.drawTimer).setEnabled(false);
        });
}

ql::Control& BuilderPage::pieceControl(Piece p)
{
    return control(layout_.pieces[static_cast<size_t>(p.group)].array, p.index);
}

int16_t BuilderPage::pieceKind(Piece p) const
{
    const std::vector<int16_t>& kinds = layout_.pieces[static_cast<size_t>(p.group)].kinds;
    // A single kind applies to every index of the array. Otherwise the index selects its own kind.
    return kinds.size() == 1 ? kinds[0] : kinds[static_cast<size_t>(p.index)];
}

std::vector<BuilderPage::Piece> BuilderPage::allPieces() const
{
    std::vector<Piece> out;
    for (int g = 0; g < static_cast<int>(layout_.pieces.size()); ++g)
        for (int16_t i = 0; i <= layout_.pieces[static_cast<size_t>(g)].last; ++i)
            out.push_back({g, i});
    return out;
}

TwipsBox BuilderPage::boxOf(const ql::Control& c) const { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

void BuilderPage::Form_Load()
{
    PageWindow::Form_Load();
    shape(QStringLiteral("Shape4")).setBackColor(ql::RGB(128, 128, 255));
    shape(QStringLiteral("Shape4")).setBorderColor(ql::RGB(128, 128, 255));
    showBar(BarPicture::BlueNoArrow);
    // The copies lie stacked on the pile, each array's copy i brought to the front in turn.
    int16_t last = 0;
    for (const PieceArray& p : layout_.pieces)
        last = std::max(last, p.designed ? int16_t(0) : p.last);
    // Copies are loaded by index, across every array in turn, and each is brought to the front.
    // For example, arrays with last 3 and 1 load A1, B1, A2, A3, leaving A3 on top.
    for (int16_t i = 1; i <= last; ++i) {
        for (const PieceArray& p : layout_.pieces) {
            if (p.designed || i > p.last)
                continue;
            ql::Control& copy = loadElement(p.array, i);
            copy.setVisible(true);
            copy.ZOrder(0);
        }
    }
    // Subclass placement runs after every copy is loaded, so it can reach all the pieces.
    setUpPieces();
    // Without a timer the starting target is drawn at once. With one, the draw waits for its first
    // tick.
    if (layout_.drawTimer.isEmpty())
        drawStartingTarget();
    else
        timer(layout_.drawTimer).setEnabled(true);
}

void BuilderPage::drawStartingTarget()
{
    ql::Randomize();
    const int k = ql::RandomChoice(layout_.draw);
    // One of the `draw` options, counted from `drawFirst`, is set to chosen.
    option(kOptions, static_cast<int16_t>(layout_.drawFirst + k)).setValue(true);
}

void BuilderPage::navButtonClicked(int16_t index)
{
    // Only buttons 1 and 4 act here. Any other index does nothing.
    if (index == 1)
        Check();
    else if (index == 4)
        StartAgain();
}

void BuilderPage::hideVerdicts()
{
    for (const ControlRef& h : layout_.hides)
        control(h.name, h.index).setVisible(false);
}

void BuilderPage::placePiece(Piece p, ql::Twips left, ql::Twips top)
{
    pieceControl(p).Move(left, top);
    pieceMoved(p);
}

void BuilderPage::sendBack(Piece p)
{
    const PieceArray& a = layout_.pieces[static_cast<size_t>(p.group)];
    // An array with no home uses the pile, offset from the bank control. One with a home goes to
    // its own home element, offset the same way.
    if (a.home.isEmpty()) {
        const ql::Control& bank = control(layout_.bank.name, layout_.bank.index);
        placePiece(p, bank.Left() + a.pileLeft, bank.Top() + a.pileTop);
    } else {
        const ql::Control& home = control(a.home, static_cast<int16_t>(a.homeFirst + p.index));
        placePiece(p, home.Left() + a.pileLeft, home.Top() + a.pileTop);
    }
}

void BuilderPage::emptyBoard()
{
    for (Piece p : allPieces()) {
        sendBack(p);
        // Locking pages disabled each piece when it landed, so the pieces must be re-enabled to be
        // dragged again.
        if (variant_ == BuilderVariant::Locking)
            pieceControl(p).setEnabled(true);
    }
    // The state is cleared after every piece has been sent back, so neither variant keeps a slot's
    // old kind.
    std::fill(SlotState.begin(), SlotState.end(), 0);
}

void BuilderPage::chooseTarget(int16_t index)
{
    // The target is stored before the board is reset and the target shown, so `showTarget` and a
    // later `Check` see the new choice.
    recordTarget(index);
    hideVerdicts();
    emptyBoard();
    showTarget(index);
    // The instruction is built as the fixed text, the option's caption, then the optional end
    // text.
    label(kLabels, 0).setCaption(layout_.instruction + option(kOptions, index).Caption() + layout_.instructionEnd);
}

void BuilderPage::StartAgain()
{
    hideVerdicts();
    emptyBoard();
}

void BuilderPage::copyTargetDisplay(int16_t index)
{
    // Each target row owns `Label8(index)` and two `Label9` elements, `2 * index` and `2 * index +
    // 1`. These are copied into `Label7(10)`, `Label7(11)` and `Label7(12)` respectively.
    label(kLabels, 10).setCaption(label(QStringLiteral("Label8"), index).Caption());
    label(kLabels, 12).setCaption(label(QStringLiteral("Label9"), static_cast<int16_t>(2 * index + 1)).Caption());
    label(kLabels, 11).setCaption(label(QStringLiteral("Label9"), static_cast<int16_t>(2 * index)).Caption());
}

void BuilderPage::showVerdict(ql::Label& verdict, bool right, const QString& rightText, const QString& wrongText)
{
    // The colour and the text follow the same flag, and the label is made visible only after both
    // are set.
    verdict.setForeColor(ql::QBColor(right ? 9 : 12));
    verdict.setCaption(right ? rightText : wrongText);
    verdict.setVisible(true);
}

void BuilderPage::pieceMouseMove(int group, int16_t index, const ql::MouseArgs& args)
{
    const Piece p{group, index};
    ql::Control& c = pieceControl(p);
    // A page that raises on drag shows the pointer and brings the piece to the front before moving
    // it. Other pages only show the pointer, after the move.
    if (raisesOnDrag()) {
        showHandPointer(*this);
        c.ZOrder(0);
    }
    if (args.Button == ql::LeftButton) {
        // Adding the pointer offset and taking half the width puts the piece's centre under the
        // pointer. The same is done for the height.
        const double left = double(c.Left()) + args.X - double(c.Width()) / 2;
        c.setLeft(static_cast<float>(left));
        const double top = double(c.Top()) + args.Y - double(c.Height()) / 2;
        c.setTop(static_cast<float>(top));
        pieceMoved(p);
    }
    if (!raisesOnDrag())
        showHandPointer(*this);
}

bool BuilderPage::liesOn(Piece p, int slot)
{
    const ql::Control& c = pieceControl(p);
    const SlotCorner& s = layout_.corners[static_cast<size_t>(slot)];
    // The same formula snaps the piece in `pieceMouseUp`, so this exact comparison holds only for
    // pieces snapped there. For example, corner (1000, 500), slot size 240 and a piece 300 wide
    // give a Left of 970.
    const float left = static_cast<float>(double(s.left) - (double(c.Width()) - layout_.slotSize) / 2);
    const float top = static_cast<float>(double(s.top) - (double(c.Height()) - layout_.slotSize) / 2);
    return c.Left() == left && c.Top() == top;
}

void BuilderPage::recount()
{
    const std::vector<Piece> pieces = allPieces();
    for (size_t i = 0; i < SlotState.size(); ++i) {
        SlotState[i] = 0;
        // When several pieces lie on one slot, the last in `allPieces` order sets the slot's kind.
        for (Piece p : pieces)
            if (liesOn(p, static_cast<int>(i)))
                SlotState[i] = pieceKind(p);
    }
}

int BuilderPage::filledSlots(int first, int last) const
{
    int n = 0;
    // The range is inclusive and stops at the last slot, so a range past the end counts only the
    // slots that exist.
    for (int i = first; i <= last && i < static_cast<int>(SlotState.size()); ++i)
        n += SlotState[static_cast<size_t>(i)] != 0;
    return n;
}

void BuilderPage::pieceMouseUp(int group, int16_t index)
{
    const Piece p{group, index};
    ql::Control& c = pieceControl(p);
    const ql::Control& board = control(layout_.board.name, layout_.board.index);
    if (overlapsBoard(boxOf(c), boxOf(board))) {
        // -1 means no free slot was found, and the piece then stays where it was dropped.
        NearestSlot = nearestFreeSlot(layout_.corners, SlotState, c.Left(), c.Top());
        if (NearestSlot > -1) {
            const SlotCorner& s = layout_.corners[static_cast<size_t>(NearestSlot)];
            // Centred on the slot: a piece of the slot's size takes its Left and Top.
            placePiece(p, static_cast<float>(double(s.left) - (double(c.Width()) - layout_.slotSize) / 2),
                       static_cast<float>(double(s.top) - (double(c.Height()) - layout_.slotSize) / 2));
            // Locking pages record the kind here and disable the piece, so it stays fixed until
            // `emptyBoard`.
            if (variant_ == BuilderVariant::Locking) {
                SlotState[static_cast<size_t>(NearestSlot)] = pieceKind(p);
                c.setEnabled(false);
            }
        }
    } else if (offBoard_ != OffBoard::Stays) {
        sendBack(p);
    }
    // Recounting pages rebuild the state after every drop, so pieces moved off a slot free it.
    if (variant_ == BuilderVariant::Recounting)
        recount();
    // Any move invalidates a shown verdict, so the verdicts are hidden.
    hideVerdicts();
}

} // namespace quillon
